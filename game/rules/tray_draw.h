#pragma once
// TrayDraw: which shapes come into the tray. Shapes are drawn from the active list's pool of tickets (a
// shape's weight in tickets, shuffled, used from the front without replacement, so over one full pool
// every shape comes exactly as often as its weight). The active list follows the score band; a new band
// drops the rest of the pool. A fill of the empty tray makes slot 0 or slot 1 (equal chance) take a
// shape that fits the board, redrawing up to one pool's worth of tickets. The draws take the numbers
// from a RandomSource in a fixed order, so the game and a rules-only game draw alike from one source.
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/rules/mode_table.h"
#include "game/rules/random_source.h"
#include "game/rules/shape_set.h"

namespace Project::Game::Rules {

/// Answers whether a shape fits somewhere on the board now (for the forced slot of a fill).
class ShapeFit {
 public:
  virtual ~ShapeFit() = default;
  /// True when the shape fits with its anchor on some empty cell.
  virtual bool FitsAnywhere(const ShapeRecord& shape) const = 0;
};

/// The tickets of a draw pool, kept by whoever draws (the rules' own TrayDraw, or the game's tray).
class TicketPool {
 public:
  virtual ~TicketPool() = default;
  /// No ticket is left.
  virtual bool Empty() const = 0;
  /// Removes and returns the front ticket (a shape id).
  virtual std::int32_t Take() = 0;
  /// A fresh pool of the active list, shuffled (TrayDraw::MakePool).
  virtual void Rebuild(RandomSource& random) = 0;
};

/// The active list as one draw sees it.
class DrawCandidates {
 public:
  virtual ~DrawCandidates() = default;
  /// Tickets in one full pool of the list (its positive weights times the tickets per weight).
  virtual std::int64_t FullPoolSize() const = 0;
  /// The list has a shape for that ticket (a keeper may report one that has none).
  virtual bool Usable(std::int32_t id) const = 0;
  /// That shape fits somewhere on the board now.
  virtual bool FitsAnywhere(std::int32_t id) const = 0;
  /// The usable ids in list order (the last resort of a forced draw).
  virtual std::vector<std::int32_t> ListOrder() const = 0;
  /// The list has a usable single block (id 0), taken when the list has no weights.
  virtual bool HasSingle() const = 0;
};

/// The tray draw: active list, ticket pool and fills.
class TrayDraw {
 public:
  static constexpr int kSlotCount = 3;               ///< slots of the tray
  using Tray = std::array<std::int32_t, kSlotCount>;  ///< a shape id per slot, -1 for an empty slot

  /// One drawn shape.
  struct Drawn {
    std::int32_t id = -1;        ///< the shape id; -1 when there is no active list
    bool fromEmptyPool = false;  ///< the list has no weights: the single block was taken
  };

  /// The draw of a game in that mode, on the mode's start list, with no pool yet.
  TrayDraw(const ShapeSet& set, GameMode mode);

  /// Back to the state of a new game: the start list, no pool.
  void Restart();

  /// The list shapes are drawn from now.
  const ShapeList* ActiveList() const { return active_; }
  /// The tickets left in the pool, next first.
  std::vector<std::int32_t> Pool() const;
  /// Number of tickets left in the pool.
  std::size_t PoolSize() const { return pool_.size() - next_; }
  /// The slot of the last fill that had to get a fitting shape (0 or 1).
  int forceUse() const { return forceUse_; }

  /// The score band of a score (0 .. 5); none for exactly 30000, which keeps the active list.
  static std::optional<std::size_t> BandFor(std::int64_t score);
  /// Makes the score's band list the active one; a new list rebuilds the pool when newProbShape. True
  /// when the list changed.
  bool CheckNewShapeModule(std::int64_t score, bool newProbShape, RandomSource& random);
  /// Rebuilds the pool from the active list's weights and shuffles it.
  void CreateShapeBlockProbabilityList(RandomSource& random);
  /// Draws one shape; with mustFit, one that fits (see the class comment), else whatever comes.
  Drawn Draw(RandomSource& random, const ShapeFit* mustFit);
  /// Fills an empty tray: the forced slot, then slots 0, 1, 2 in order.
  void FillTray(Tray& tray, RandomSource& random, const ShapeFit& fit);
  /// The refill of the modes that refill each slot: a whole fill when every slot is empty, else a
  /// shape for each empty slot (none forced). True when something was drawn.
  bool RefillEmptySlots(Tray& tray, RandomSource& random, const ShapeFit& fit);
  /// The tray of a saved game with an empty tray: each slot a shape of the active list drawn uniformly
  /// (weights ignored, no fit test; the first number of each draw is discarded, the second used).
  void UniformTray(Tray& tray, RandomSource& random);

  /// The game's list shuffle: Fisher-Yates from the back with a generator seeded from the source.
  static void Shuffle(std::vector<std::int32_t>& list, RandomSource& random);
  /// A pool: each (id, weight) pair's id weight times ticketsPerWeight times, in list order, shuffled.
  static std::vector<std::int32_t> MakePool(const std::vector<std::pair<std::int32_t, std::int32_t>>& idWeights,
                                            std::int32_t ticketsPerWeight, RandomSource& random);
  /// One draw from any keeper's pool and list: tickets from the front, with mustFit redrawn until one
  /// fits, at most one pool's worth, then the list's first fitting shape, else the last ticket drawn.
  static Drawn DrawFrom(TicketPool& pool, const DrawCandidates& list, RandomSource& random, bool mustFit);
  /// The forced slot of a fill: slot 0 or 1, never 2.
  static int ForcedSlot(RandomSource& random) { return random.Range(0, 2); }
  /// The entry of a uniform draw among n (the first number is discarded, the second used).
  static int UniformPick(int n, RandomSource& random);

 private:
  // Divisor constants of the shuffle's remainders, by span: the same numbers as a division, far faster.
  struct Magic {
    std::uint64_t multiplier = 0;
    int shift = 0;
  };
  static void Shuffle(std::vector<std::int32_t>& list, RandomSource& random, std::vector<Magic>& magic);
  void Activate(const ShapeList* list);
  class OwnPool;
  class OwnList;

  const ShapeSet* set_;
  GameMode mode_;
  const ShapeList* active_ = nullptr;
  std::int64_t activeWeight_ = 0;   // the active list's TotalWeight
  std::vector<std::int32_t> pool_;  // positions in the active list (its ids are unique), shuffled
  std::size_t next_ = 0;            // the pool is used from the front
  int forceUse_ = 0;
  std::vector<Magic> magic_;
};

}  // namespace Project::Game::Rules
