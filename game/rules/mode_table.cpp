/*
 * A constant table searched from the top, by mode or by exact, case-sensitive name; Of and All
 * return references into it, which stay valid for the whole run.
 */
#include "game/rules/mode_table.h"

namespace Project::Game::Rules {
namespace {
// The flags follow ModeRules' field order: clock, bombs, refill of each slot, plus list.
constexpr std::array<ModeRules, 5> kModes{{
    {GameMode::CLASSIC, "CLASSIC", false, false, false, false},
    {GameMode::TIMED, "TIMED", true, false, false, false},
    {GameMode::BLAST, "BLAST", false, true, true, false},
    {GameMode::ADVANCE, "ADVANCE", false, false, false, true},
    {GameMode::CHALLENGE, "CHALLENGE", true, true, true, true},
}};
}  // namespace

const ModeRules& ModeTable::Of(GameMode mode) {
  for (const ModeRules& rules : kModes)
    if (rules.mode == mode) return rules;
  return kModes[0];
}

const std::array<ModeRules, 5>& ModeTable::All() { return kModes; }

std::optional<GameMode> ModeTable::FromName(std::string_view name) {
  for (const ModeRules& rules : kModes)
    if (name == rules.name) return rules.mode;
  return std::nullopt;
}

}  // namespace Project::Game::Rules
