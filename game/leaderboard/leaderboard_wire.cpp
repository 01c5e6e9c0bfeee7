/*
 * Builds the forms sent to the leaderboard service, posts them and carries what comes back into
 * the preferences. The stored secret and create key link the calls: UpdateFields picks its proof
 * from the store, and StoreRegistration or KeepAnsweredSecret changes what the next UpdateFields
 * will pick, so an answer has to be stored before the following update is built. StoreFetch saves
 * the player's name and avatar from a fetch, and MayRetry and OutcomeOf sort finished requests by
 * status.
 */
#include "game/leaderboard/leaderboard_wire.h"

#include <random>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/random.h"
#include "game/foundation/pref_keys.h"
#include "game/leaderboard/leaderboard_json.h"
#include "game/leaderboard/leaderboard_settings.h"
#include "game/screens/game_controller.h"

namespace Project::Game {

std::vector<Services::FormField> LeaderboardWire::QueryFields(std::int32_t id, const std::string& token) {
  return {{"num", std::to_string(kTopRows)}, {"id", std::to_string(id)}, {"sort_type", "desc"}, {"token", token}};
}

std::vector<Services::FormField> LeaderboardWire::UpdateFields(std::int32_t id, const std::string& name,
                                                               std::int32_t score, std::int32_t aid,
                                                               const std::string& token) {
  std::vector<Services::FormField> fields{{"id", std::to_string(id)},
                                          {"name", name},
                                          {"score", std::to_string(score)},
                                          {"aid", std::to_string(aid)},
                                          {"token", token}};
  const Engine::Prefs& prefs = Engine::Prefs::Current();
  // With id -1 the create key goes out even if a secret is still stored, since a registration has
  // no player yet for a secret to prove.
  if (id != -1 && prefs.HasKey(kSecretKey))
    fields.push_back({"secret", prefs.GetString(kSecretKey, "")});
  else
    fields.push_back({"create_key", CreateKey()});
  return fields;
}

std::string LeaderboardWire::CreateKey() {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  if (const std::string kept = prefs.GetString(kCreateKeyKey, ""); !kept.empty()) return kept;
  // The system's random source, not the game's seeded one: the key stands for the player on the service.
  std::random_device source("/dev/urandom");
  static const char* kHex = "0123456789abcdef";
  std::string key;
  // Four 32-bit words give 32 hex digits, top four bits first: the word 0x1a2b3c4d adds
  // "1a2b3c4d".
  for (int word = 0; word < 4; ++word) {
    const std::uint32_t bits = source();
    for (int shift = 28; shift >= 0; shift -= 4) key += kHex[(bits >> shift) & 15];
  }
  prefs.SetString(kCreateKeyKey, key);
  return key;
}

void LeaderboardWire::StoreRegistration(const NewUser& created, const std::string& idKey) {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  prefs.SetInt(idKey, created.newId);
  // Without a new secret the old one must go, or UpdateFields would send it with the new id
  // instead of the create key.
  if (created.secret.empty())
    prefs.DeleteKey(kSecretKey);  // a service without secrets: the first update claims one
  else
    prefs.SetString(kSecretKey, created.secret);
  Engine::LogInfo("Leaderboard: registered as player " + std::to_string(created.newId));
}

void LeaderboardWire::KeepAnsweredSecret(const std::string& body) {
  if (const std::optional<std::string> secret = LeaderboardJson::ReadSecret(body))
    Engine::Prefs::Current().SetString(kSecretKey, *secret);
}

std::shared_ptr<Services::HttpRequest> LeaderboardWire::Post(const std::string& url,
                                                             const std::vector<Services::FormField>& fields,
                                                             const Services::HttpOptions& options) {
  // The check comes before the form reaches the client, and a refusal is an ordinary failed
  // request, so callers can handle it like any other failure.
  if (!LeaderboardSettings::MayCarryToken(url))
    return Services::HttpRequest::Failed(url, "not sent: the token goes over https only, or plain http to this machine");
  return Services::HttpClient::Instance().PostForm(url, fields, options);
}

bool LeaderboardWire::Succeeded(const Services::HttpRequest& request, const std::string& what) {
  if (request.ok()) return true;
  Engine::LogError("Leaderboard: " + what + " failed (" + request.where() + "): " + request.error());
  return false;
}

bool LeaderboardWire::StoreFetch(const std::string& body, LeaderBoardData& data, bool& playerKnown,
                                 const std::string& nameKey, const std::string& avatarKey) {
  Engine::LogInfo(body);
  bool playerRead = false;
  if (!LeaderboardJson::FillLeaderBoard(body, data, &playerRead)) {
    Engine::LogError("Leaderboard: the fetch answer is not a leaderboard; the list stays empty");
    return false;
  }
  // Stays true once set: a later answer without a player row still stores data.player, which
  // FillLeaderBoard left with its earlier values. Until then false is returned, though data.users
  // may be filled.
  playerKnown = playerKnown || playerRead;
  if (!playerKnown) return false;
  Engine::Prefs::Current().SetString(nameKey, data.player.name);
  Engine::Prefs::Current().SetInt(avatarKey, data.player.avatarId);
  return true;
}

std::int32_t LeaderboardWire::BestScore() {
  return Engine::Prefs::Current().GetInt(PrefKeys::BestScore(GameController::gameMode()), PrefKeys::BestScoreDefault);
}

std::string LeaderboardWire::StoredOrDefaultName(const std::string& nameKey) {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  // Tests for the key, not for text, so a name stored as empty is returned as it is and not
  // replaced by a default.
  if (prefs.HasKey(nameKey)) return prefs.GetString(nameKey, "");
  const std::string name = "Player-" + std::to_string(Engine::Random::Range(0, 9999));
  prefs.SetString(nameKey, name);
  return name;
}

bool LeaderboardWire::MayRetry(const Services::HttpRequest& request) {
  // A status of zero or less counts as no answer. So a 503 may be sent again, while a 404 may not.
  const long status = request.status();
  // 422: the best rose faster than the service allows now; it allows more as time passes.
  return !request.ok() && (status <= 0 || status == 422 || status == 429 || status >= 500);
}

RenameOutcome LeaderboardWire::OutcomeOf(const Services::HttpRequest& request) {
  if (request.ok()) return RenameOutcome::Accepted;
  // A 422 therefore ends a rename as NotReached, and a 400 as Refused.
  return MayRetry(request) ? RenameOutcome::NotReached : RenameOutcome::Refused;
}

}  // namespace Project::Game
