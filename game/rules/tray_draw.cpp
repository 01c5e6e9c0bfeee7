#include "game/rules/tray_draw.h"

#include <algorithm>
#include <utility>

namespace Project::Game::Rules {
namespace {
constexpr std::int32_t kPoolCount = 1;  // tickets per unit of weight
}  // namespace

TrayDraw::TrayDraw(const ShapeSet& set, GameMode mode) : set_(&set), mode_(mode) { Restart(); }

void TrayDraw::Restart() {
  Activate(ModeTable::Of(mode_).startsOnPlusList ? &set_->shapeBlockList_Plus() : &set_->shapeBlockList());
  pool_.clear();
  next_ = 0;
  forceUse_ = 0;
}

void TrayDraw::Activate(const ShapeList* list) {
  active_ = list;
  activeWeight_ = list ? list->TotalWeight() : 0;
}

std::vector<std::int32_t> TrayDraw::Pool() const {
  std::vector<std::int32_t> ids;
  for (std::size_t i = next_; i < pool_.size(); ++i) ids.push_back(active_->entries[static_cast<std::size_t>(pool_[i])].BlockID);
  return ids;
}

std::optional<std::size_t> TrayDraw::BandFor(std::int64_t score) {
  if (score == 30000) return std::nullopt;  // exactly 30000 keeps whatever list is active
  if (score > 200000) return 5;
  if (score > 120000) return 4;
  if (score > 90000) return 3;
  if (score > 60000) return 2;
  if (score > 30000) return 1;
  return 0;
}

bool TrayDraw::CheckNewShapeModule(std::int64_t score, bool newProbShape, RandomSource& random) {
  const std::optional<std::size_t> band = BandFor(score);
  if (!band || *band >= set_->listShapeList().size()) return false;
  const ShapeList* next = &set_->listShapeList()[*band];
  // Lists are told apart by name, not by identity.
  if (active_ == next || (active_ && active_->name == next->name)) return false;
  Activate(next);
  if (newProbShape) CreateShapeBlockProbabilityList(random);
  return true;
}

void TrayDraw::Shuffle(std::vector<std::int32_t>& list, RandomSource& random) {
  std::vector<Magic> magic;
  Shuffle(list, random, magic);
}

namespace {
std::uint64_t MulHigh(std::uint64_t a, std::uint64_t b) {
  return static_cast<std::uint64_t>((static_cast<unsigned __int128>(a) * b) >> 64);
}
}  // namespace

void TrayDraw::Shuffle(std::vector<std::int32_t>& list, RandomSource& random, std::vector<Magic>& magic) {
  if (list.size() < 2) return;  // nothing to shuffle, and nothing is drawn from the source
  std::mt19937_64 generator(random.NextSeed());
  // The quotient r / d of a 64-bit r by a d below 2^32 is (t + ((r - t) >> 1)) >> (l - 1) with
  // t = high half of m * r, l = ceil(log2 d) and m = floor(2^64 (2^l - d) / d) + 1, exactly (Granlund and
  // Montgomery, "Division by invariant integers using multiplication"); the constants are kept per span.
  for (std::size_t d = std::max<std::size_t>(magic.size(), 2); d <= list.size(); ++d) {
    int l = 0;
    while ((std::uint64_t{1} << l) < d) ++l;
    const unsigned __int128 over = static_cast<unsigned __int128>((std::uint64_t{1} << l) - d) << 64;
    magic.resize(d + 1);
    magic[d] = {static_cast<std::uint64_t>(over / d) + 1, l - 1};
  }
  auto n = list.size();
  while (n > 1) {
    // RandomSource::RangeOf(generator, 0, n): a draw below 2^64 mod n is rejected; that bound is below n,
    // so only a draw below n needs it worked out.
    const std::uint64_t span = n;
    std::uint64_t r = generator();
    if (r < span) {
      const std::uint64_t threshold = (0 - span) % span;
      while (r < threshold) r = generator();
    }
    const Magic& m = magic[n];
    const std::uint64_t t = MulHigh(m.multiplier, r);
    const std::uint64_t k = r - ((t + ((r - t) >> 1)) >> m.shift) * span;
    --n;
    std::swap(list[static_cast<std::size_t>(k)], list[n]);
  }
}

void TrayDraw::CreateShapeBlockProbabilityList(RandomSource& random) {
  pool_.clear();
  next_ = 0;
  if (active_)
    for (std::size_t i = 0; i < active_->entries.size(); ++i)
      for (std::int64_t n = 0; n < std::int64_t{active_->entries[i].spawnProbability} * kPoolCount; ++n)
        pool_.push_back(static_cast<std::int32_t>(i));
  Shuffle(pool_, random, magic_);
}

// The rules' own pool: positions in the active list, used from the front through a cursor.
class TrayDraw::OwnPool final : public TicketPool {
 public:
  explicit OwnPool(TrayDraw& draw) : draw_(draw) {}
  bool Empty() const override { return draw_.next_ >= draw_.pool_.size(); }
  std::int32_t Take() override {
    return draw_.active_->entries[static_cast<std::size_t>(draw_.pool_[draw_.next_++])].BlockID;
  }
  void Rebuild(RandomSource& random) override { draw_.CreateShapeBlockProbabilityList(random); }

 private:
  TrayDraw& draw_;
};

// The active list; ids are unique in a list, so the pool's positions name its tickets.
class TrayDraw::OwnList final : public DrawCandidates {
 public:
  OwnList(const TrayDraw& draw, const ShapeFit* fit) : draw_(draw), fit_(fit) {}
  std::int64_t FullPoolSize() const override { return draw_.activeWeight_ * kPoolCount; }
  bool Usable(std::int32_t id) const override {
    const ShapeEntry* e = draw_.active_->Find(id);
    return e && e->shape;
  }
  bool FitsAnywhere(std::int32_t id) const override {
    const ShapeEntry* e = draw_.active_->Find(id);
    return fit_ && e && e->shape && fit_->FitsAnywhere(*e->shape);
  }
  std::vector<std::int32_t> ListOrder() const override {
    std::vector<std::int32_t> ids;
    for (const ShapeEntry& e : draw_.active_->entries)
      if (e.shape) ids.push_back(e.BlockID);
    return ids;
  }
  bool HasSingle() const override { return draw_.active_->Find(0) != nullptr; }

 private:
  const TrayDraw& draw_;
  const ShapeFit* fit_;
};

TrayDraw::Drawn TrayDraw::Draw(RandomSource& random, const ShapeFit* mustFit) {
  if (!active_) return {};
  // The tickets are positions in the active list, so the common case needs no search of the list.
  if (!mustFit && next_ < pool_.size()) {
    const ShapeEntry& entry = active_->entries[static_cast<std::size_t>(pool_[next_])];
    if (entry.shape) {
      ++next_;
      return {entry.BlockID, false};
    }
  }
  OwnPool pool(*this);
  const OwnList list(*this, mustFit);
  return DrawFrom(pool, list, random, mustFit != nullptr);
}

TrayDraw::Drawn TrayDraw::DrawFrom(TicketPool& pool, const DrawCandidates& list, RandomSource& random, bool mustFit) {
  // The forced-fit redraw is bounded by one whole pool's worth of draws.
  const std::int64_t bound = std::max<std::int64_t>(1, list.FullPoolSize());
  for (std::int64_t draws = 1;; ++draws) {
    if (pool.Empty()) pool.Rebuild(random);
    if (pool.Empty()) return {list.HasSingle() ? 0 : -1, true};
    const std::int32_t id = pool.Take();
    if (!list.Usable(id)) {
      if (draws >= bound) return {};
      continue;
    }
    if (!mustFit || list.FitsAnywhere(id)) return {id, false};
    if (draws >= bound) {
      // Nothing drawn fitted: the first entry of the list that fits, else the shape just drawn.
      for (std::int32_t candidate : list.ListOrder())
        if (list.FitsAnywhere(candidate)) return {candidate, false};
      return {id, false};
    }
  }
}

std::vector<std::int32_t> TrayDraw::MakePool(const std::vector<std::pair<std::int32_t, std::int32_t>>& idWeights,
                                             std::int32_t ticketsPerWeight, RandomSource& random) {
  std::vector<std::int32_t> pool;
  for (const auto& [id, weight] : idWeights)
    for (std::int64_t n = 0; n < std::int64_t{weight} * ticketsPerWeight; ++n) pool.push_back(id);
  Shuffle(pool, random);
  return pool;
}

int TrayDraw::UniformPick(int n, RandomSource& random) {
  random.Range(0, n);  // the first result of the draw is discarded, the second used
  return random.Range(0, n);
}

void TrayDraw::FillTray(Tray& tray, RandomSource& random, const ShapeFit& fit) {
  forceUse_ = ForcedSlot(random);
  for (int i = 0; i < kSlotCount; ++i)
    tray[static_cast<std::size_t>(i)] = Draw(random, i == forceUse_ ? &fit : nullptr).id;
}

bool TrayDraw::RefillEmptySlots(Tray& tray, RandomSource& random, const ShapeFit& fit) {
  const auto empty = std::count(tray.begin(), tray.end(), -1);
  if (empty == kSlotCount) {
    FillTray(tray, random, fit);
    return true;
  }
  for (std::int32_t& slot : tray)
    if (slot < 0) slot = Draw(random, nullptr).id;
  return empty > 0;
}

void TrayDraw::UniformTray(Tray& tray, RandomSource& random) {
  if (!active_ || active_->entries.empty()) return;
  const int n = static_cast<int>(active_->entries.size());
  for (std::int32_t& slot : tray) slot = active_->entries[static_cast<std::size_t>(UniformPick(n, random))].BlockID;
}

}  // namespace Project::Game::Rules
