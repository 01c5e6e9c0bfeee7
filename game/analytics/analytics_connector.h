#pragma once
// AnalyticsConnector: one tracking operation per player action or game moment. A screen starts one
// with Track(&AnalyticsConnector::Tracking_...): the analytics service checks its dependencies and, once
// that completes on the main thread, the operation runs with the check's status. An operation that finds
// the service unavailable logs "Dependency error: {status}" and changes nothing; otherwise it turns
// collection on, updates its counters in the preference store and sends its event through Analytics.
#include <cstdint>
#include <optional>
#include <string>

#include "services/analytics/dependency_status.h"

namespace Project::Game {

/// The values a report reads that are not its own counters, taken when the action happens: the
/// readiness check answers later, by when another action may have changed them.
struct TrackedValues {
  std::string propsType;        ///< the stored "Props_type"
  std::string rewardType;       ///< the stored "reward_type"
  std::int32_t goldEarn = 0;    ///< the stored "gold_earn"
  std::string rankName;         ///< the stored "rank_name"
  std::string adsId;            ///< the stored "ads_id"
  std::int32_t avatarId = 0;    ///< the player's avatar number
  std::int32_t score = 0;       ///< GlobalInternet's score
  bool rename = false;          ///< GlobalInternet's rename flag
  std::string adResult;         ///< the result text of GlobalInternet's rewarded-video outcome
  bool online = false;          ///< the device's network reachability

  /// The values as they are now.
  static TrackedValues Now();
};

/// The tracking operations (stateless).
class AnalyticsConnector {
 public:
  /// A tracking operation, with the values taken when it was started (Now() when called directly). The
  /// operations keep no state, so they are plain functions (also callable through Instance()).
  using Operation = void (*)(Services::DependencyStatus, const TrackedValues&);

  /// The single connector, made on first use.
  static AnalyticsConnector* Instance();
  /// Checks the service's dependencies, then runs operation on the main thread with the answer.
  static void Track(Operation operation);
  /// The rank name the level-end report compares with the stored "rank_name".
  static std::string RankNameForScore(std::int32_t score);

  static void Tracking_StartGame(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());            ///< the menu's play button
  static void Tracking_LevelStart(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());           ///< a game began (score of GlobalInternet)
  static void Tracking_LevelEnd(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());             ///< a counted game ended
  static void Tracking_Unlock_Achievement(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());   ///< the stored rank name
  static void Tracking_ResumeGame(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());           ///< button "resume"
  static void Tracking_PauseGame(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());            ///< button "pause"
  static void Tracking_Reset(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());                ///< button "reset"
  static void Tracking_Home(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());                 ///< button "home"
  static void Tracking_Leaderboard(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());          ///< button "Leaderboard"
  static void Tracking_Avatar(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());               ///< button "avatar"
  static void Tracking_SoundOn(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());              ///< button "sound", status "True"
  static void Tracking_SoundOff(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());             ///< button "sound", status "False"
  static void Tracking_Spend_Currency(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());       ///< a paid prop: 10 or 12
  static void Tracking_Rescue_Spend_Currency(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());///< the coin rescue: 100
  static void Tracking_No_MoveCoin(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());          ///< the coin rescue pressed
  static void Tracking_No_MoveReWard(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());        ///< a rescue carried out
  static void Tracking_Removed_Block(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());        ///< an erase
  static void Tracking_Earn_Currency(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());        ///< the shop's free coins
  static void Tracking_BannerAd(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());             ///< a banner shown
  static void Tracking_IntersAd(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());             ///< an interstitial finished
  static void Tracking_RewardAd(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());             ///< a rewarded video's flow
  static void Tracking_Rename(Services::DependencyStatus status, const TrackedValues& values = TrackedValues::Now());               ///< a completed rename
  /// A followed advert: its ad form with the result "click" (not through Track: it names the advert).
  static void Tracking_AdClick(Services::DependencyStatus status, const std::string& adName, const std::string& position,
                               const TrackedValues& values = TrackedValues::Now());

 private:
  AnalyticsConnector() = default;
  // The common start: false (logged) when unavailable; else collection is switched on.
  static bool Ready(Services::DependencyStatus status);
  static void ButtonForm(const std::string& name, std::optional<bool> status, const TrackedValues& values);
  static void SpendForm(std::int32_t amount, const TrackedValues& values);
  static void AdForm(const std::string& adName, const std::string& position, const TrackedValues& values);
  static void AdForm(const std::string& adName, const std::string& position, const std::string& result,
                     const TrackedValues& values);
  // A counter incremented in the store; the new value.
  static std::int32_t AddToCounter(const char* key, std::int32_t amount);
};

}  // namespace Project::Game
