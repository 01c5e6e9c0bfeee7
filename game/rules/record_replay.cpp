/*
 * Drives a RulesGame through a record's actions. The constructor resumes the recorded start, Step
 * applies the action at next_ and then advances, and RunToEnd repeats Step until done(). Fail sets
 * failed_, which makes done() true, so later steps play nothing.
 */
#include "game/rules/record_replay.h"

#include <utility>

namespace Project::Game::Rules {

// Relies on the members' declaration order: record_ is filled first, its seed then starts stream_,
// and game_ draws from that stream.
RecordReplay::RecordReplay(const ShapeSet& set, GameRecord record)
    : record_(std::move(record)), stream_(record_.seed), game_(set, record_.mode, stream_) {
  game_.Resume(record_.board, record_.tray, record_.score, record_.list);
}

bool RecordReplay::Fail(const std::string& why) {
  failed_ = true;
  // next_ has not advanced yet, so a refused first action is reported as action 1.
  problem_ = "action " + std::to_string(next_ + 1) + ": " + why;
  return false;
}

bool RecordReplay::Place(const GameRecord::Action& a) {
  const BoardGrid::Plan* plan = game_.PlanOf(game_.tray()[static_cast<std::size_t>(a.slot)]);
  if (!plan) return Fail("slot " + std::to_string(a.slot) + " holds no shape");
  // Tries the legal anchors from the lowest bit up; anchors &= anchors - 1 drops the one just
  // tried, as binary 1100 becomes 1000.
  for (Bits anchors = game_.Anchors(a.slot); anchors; anchors &= anchors - 1) {
    const int anchor = BoardGrid::LowestBit(anchors);
    if (game_.board().Footprint(*plan, anchor) == a.cells) return game_.Play(a.slot, anchor).placed;
  }
  return Fail("the shape in slot " + std::to_string(a.slot) + " does not go on those cells");
}

bool RecordReplay::Step() {
  if (done()) return false;
  const GameRecord::Action& a = record_.actions[next_];
  switch (a.kind) {
    case GameRecord::Kind::Place:
      if (ended_) return Fail("a shape was placed after the game ended");
      if (!Place(a)) return false;
      break;
    case GameRecord::Kind::Prop:
      game_.SetSlot(a.slot, a.prop == GameRecord::Prop::Erase ? -1 : a.id);
      break;
    case GameRecord::Kind::Rescue:
      ended_ = false;  // a rescue makes the lost game a game again
      game_.ClearCells(a.cells, a.points, a.refill);
      break;
    case GameRecord::Kind::TimeOut:
    case GameRecord::Kind::Bomb:
      ended_ = true;
      break;
    // A claimed chest leaves board, tray and score alone; it only counts as played.
    case GameRecord::Kind::Chest:
      break;
  }
  ++next_;
  return true;
}

bool RecordReplay::RunToEnd() {
  while (!done())
    if (!Step()) return false;
  return !failed_;
}

}  // namespace Project::Game::Rules
