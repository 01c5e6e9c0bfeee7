#pragma once
// LeaderboardWire: the request forms both leaderboard clients send, and what they share in handling
// the answers. Every request is a POST of an URL-encoded form whose fields come in a fixed order, every
// value as text. The token, the player's secret and the create key travel only in these bodies, which are
// never logged; the secret and the key live in the store as an app keeps a session token.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/leaderboard/leader_board_data.h"
#include "game/leaderboard/new_user.h"
#include "services/http/http_client.h"

namespace Project::Game {

/// How a rename ended.
enum class RenameOutcome {
  Accepted,  ///< the service took the name (or, before the player has an id, the device keeps it for the registration)
  Refused,   ///< the service answered no (a name it does not take)
  NotReached ///< no answer, or the service could not take it now (network, 429, 5xx)
};
/// Told how a rename ended; runs on the component the rename runs on.
using RenameDone = std::function<void(RenameOutcome)>;

/// The wire format of the leaderboard service.
class LeaderboardWire {
 public:
  /// Rows asked for by a fetch.
  static constexpr std::int32_t kTopRows = 20;
  /// Preference key of the player's secret on the service (its proof that a write is this player's).
  static constexpr const char* kSecretKey = "playerSecret";
  /// Preference key of this install's create key, made once: a registration sent again after a lost
  /// answer gets the same player and secret back, and a claim sent again the same secret.
  static constexpr const char* kCreateKeyKey = "createKey";

  /// The query: num, id, sort_type, token.
  static std::vector<Services::FormField> QueryFields(std::int32_t id, const std::string& token);
  /// The create-or-update: id, name, score, aid, token (id -1 creates a player), and then the stored
  /// secret when the player has one, else the create key (a registration, or the first update of a
  /// player from before secrets, which claims one).
  static std::vector<Services::FormField> UpdateFields(std::int32_t id, const std::string& name, std::int32_t score,
                                                       std::int32_t aid, const std::string& token);
  /// This install's create key: 128 random bits as hex, made and stored on first use.
  static std::string CreateKey();
  /// Stores a registration: the new id under idKey and its secret (none kept when the answer had none);
  /// logs the id only.
  static void StoreRegistration(const NewUser& created, const std::string& idKey);
  /// Stores the secret an answer to a create-or-update carries ("secret"), if it carries one. Never logs it.
  static void KeepAnsweredSecret(const std::string& body);
  /// Sends the form; an address that may not carry the token (plain http to another machine) is refused
  /// without sending and comes back failed.
  static std::shared_ptr<Services::HttpRequest> Post(const std::string& url, const std::vector<Services::FormField>& fields,
                                                     const Services::HttpOptions& options);
  /// True when the finished request succeeded; otherwise logs what failed (never the request's body).
  static bool Succeeded(const Services::HttpRequest& request, const std::string& what);
  /// The condition a routine waits on: the request is done, or the client it reports to is gone. (Kept
  /// in a named WaitUntil: g++ 12 frees a co_await temporary's heap-held predicate twice.)
  template <class Client>
  static std::function<bool()> Answered(const Services::HttpRequest& request, Engine::Ref<Client> client) {
    return [r = &request, client] { return r->done() || !client; };
  }
  /// Handles a fetch answer: logs it, fills data, and stores the player's name and avatar under the keys
  /// once some answer has given the player's row (else an empty row would wipe the name). True when
  /// they were stored.
  static bool StoreFetch(const std::string& body, LeaderBoardData& data, bool& playerKnown, const std::string& nameKey,
                         const std::string& avatarKey);
  /// The best score of the current mode ("BestScore_" + mode; 0 when absent).
  static std::int32_t BestScore();
  /// The stored name; when none is stored, a default "Player-N" is made and stored first, so the player
  /// keeps one name from the first start on.
  static std::string StoredOrDefaultName(const std::string& nameKey);
  /// True for a failure worth sending again later: no answer, 429 or a server error.
  static bool MayRetry(const Services::HttpRequest& request);
  /// How a finished rename request ended.
  static RenameOutcome OutcomeOf(const Services::HttpRequest& request);
};

}  // namespace Project::Game
