#pragma once
// GameRecord: everything needed to play one game again on the rules alone: where it started (board, tray,
// score, shape list; a resumed game starts where it was resumed), the seed of its own tray-draw stream and
// every action in order. Placements name their cells (not an anchor), so the record does not depend on how
// a shape's anchor is chosen; the tray draws after them come again from the seeded stream. The text form
// is versioned and read defensively: a record from outside (a damaged store, a reported game) is refused
// with a reason, never half read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/board_grid.h"
#include "game/rules/mode_table.h"
#include "game/rules/tray_draw.h"

namespace Project::Game::Rules {

/// One recorded game.
struct GameRecord {
  /// What an action was.
  enum class Kind : std::int32_t {
    Place = 0,    ///< a tray shape went onto cells
    Prop = 1,     ///< a prop changed a tray slot (rotate, shape change, erase)
    Rescue = 2,   ///< a rescue emptied cells (and scored)
    TimeOut = 3,  ///< the clock ran out
    Bomb = 4,     ///< a bomb's counter reached zero
    Chest = 5,    ///< the gold chest on the board was claimed
  };
  /// Which prop.
  enum class Prop : std::int32_t { Rotate = 0, Change = 1, Erase = 2 };
  /// One action.
  struct Action {
    Kind kind = Kind::Place;
    std::int32_t slot = -1;   ///< Place, Prop: the tray slot
    Bits cells = 0;           ///< Place: the cells filled; Rescue: the cells emptied
    std::int32_t id = -1;     ///< Prop: the shape now in the slot (-1: none); Bomb: the cell; Chest: coins
    std::int32_t points = 0;  ///< Rescue: points scored
    bool refill = false;      ///< Rescue: the tray was refilled after it, as after a move
    Prop prop = Prop::Rotate; ///< Prop: which
  };

  /// Version of the text form written by Text().
  static constexpr int kVersion = 1;
  /// Most actions a record may hold when read (far beyond any game played by hand).
  static constexpr std::size_t kMaxActions = 200000;

  GameMode mode = GameMode::CLASSIC;  ///< the mode
  std::uint64_t seed = 0;             ///< seed of the tray-draw stream, from the start
  Bits board = 0;                     ///< filled cells at the start
  TrayDraw::Tray tray{-1, -1, -1};    ///< the tray at the start (all -1 for a new game: it is drawn)
  std::int64_t score = 0;             ///< the score at the start
  std::string list;                   ///< the shape list in use at the start
  std::vector<Action> actions;        ///< every action, in order

  /// The record as text, one line per item.
  std::string Text() const;
  /// Reads a text written by Text(); none, with the reason in problem, for anything else.
  static std::optional<GameRecord> Parse(const std::string& text, std::string& problem);
  /// Cells as 32 hexadecimal digits.
  static std::string Hex(Bits bits);
  /// Reads 1 to 32 hexadecimal digits.
  static std::optional<Bits> ParseHex(const std::string& text);
};

}  // namespace Project::Game::Rules
