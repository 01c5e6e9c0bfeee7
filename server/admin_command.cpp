/*
 * Turns an operator's argument list into one store change or lookup, and returns the text and exit
 * code as a value. The arguments are checked before the store is touched, so a malformed command
 * changes nothing. A reset or a show that succeeds ends by reading the player back from the store.
 * Exit code 1 means the store has no such player, 2 a malformed command.
 */
#include "server/admin_command.h"

#include <climits>

#include "server/field_rules.h"

namespace Project::Service {
namespace {

AdminCommand::Outcome Wrong(const std::string& message) { return {2, "", message + " (see admin --help)\n"}; }

// The player's row after a change, as the board ranks it.
std::string Describe(LeaderboardStore& store, std::int32_t id) {
  const PlayerRow row = store.Query(0, id).player;
  return "player " + std::to_string(id) + ": name \"" + row.name + "\", score " + std::to_string(row.score) +
         ", rank " + std::to_string(row.rank) + "\n";
}

}  // namespace

const char* AdminCommand::Usage() {
  return "usage: blockpuzzle-leaderboard admin COMMAND (with the service's settings: --config FILE or the environment)\n"
         "  reset-score ID [SCORE]   sets player ID's best score to SCORE (0 when not given)\n"
         "  reset-name ID [NAME]     sets player ID's name to NAME (\"Player-ID\" when not given)\n"
         "  show ID                  prints player ID's name, score and rank\n";
}

AdminCommand::Outcome AdminCommand::Run(const std::vector<std::string>& arguments, LeaderboardStore& store) {
  if (arguments.empty()) return Wrong("admin: no command");
  const std::string& command = arguments[0];
  if (command == "--help" || command == "-h") return {0, Usage(), ""};
  if (arguments.size() < 2) return Wrong("admin " + command + ": no player id");
  const auto id = FieldRules::Integer(arguments[1], 1, INT32_MAX);
  if (!id) return Wrong("admin " + command + ": the player id must be a whole number from 1");
  const auto player = static_cast<std::int32_t>(*id);
  if (arguments.size() > 3) return Wrong("admin " + command + ": too many arguments");
  // Both stay empty for show, which is how the steps below tell a lookup from a reset.
  std::optional<std::string> name;
  std::optional<std::int32_t> score;
  if (command == "reset-score") {
    // A missing score is parsed as "0", taking the same path as a given one. The upper bound keeps
    // the cast below lossless.
    const auto given = FieldRules::Integer(arguments.size() > 2 ? arguments[2] : "0", 0, INT32_MAX);
    if (!given) return Wrong("admin reset-score: the score must be a whole number from 0 to 2147483647");
    score = static_cast<std::int32_t>(*given);
  } else if (command == "reset-name") {
    std::string why;
    // The default name is checked too; even "Player-2147483647", at 17 characters, fits the limit
    // of 24.
    name = FieldRules::NormalName(arguments.size() > 2 ? arguments[2] : "Player-" + std::to_string(player), &why);
    if (!name) return Wrong("admin reset-name: " + why);
  } else if (command != "show" || arguments.size() > 2) {
    return Wrong("admin: unknown command or arguments");
  }
  if ((name || score) && !store.Reset(player, name, score, WriteRules::NowMs()))
    return {1, "", "admin " + command + ": no player has id " + std::to_string(player) + "\n"};
  // Rank 0 is read as no such player; a reset has already learned that from Reset.
  if (!name && !score && store.Query(0, player).player.rank == 0)
    return {1, "", "admin show: no player has id " + std::to_string(player) + "\n"};
  return {0, Describe(store, player), ""};
}

}  // namespace Project::Service
