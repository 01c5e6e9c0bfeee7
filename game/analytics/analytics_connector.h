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

/// The tracking operations (one stateless object).
class AnalyticsConnector {
 public:
  /// A tracking operation.
  using Operation = void (AnalyticsConnector::*)(Services::DependencyStatus);

  /// The single connector, made on first use.
  static AnalyticsConnector* Instance();
  /// Checks the service's dependencies, then runs operation on the main thread with the answer.
  static void Track(Operation operation);
  /// The rank name the level-end report compares with the stored "rank_name".
  static std::string RankNameForScore(std::int32_t score);

  void Tracking_StartGame(Services::DependencyStatus status);            ///< the menu's play button
  void Tracking_LevelStart(Services::DependencyStatus status);           ///< a game began (score of GlobalInternet)
  void Tracking_LevelEnd(Services::DependencyStatus status);             ///< a counted game ended
  void Tracking_Unlock_Achievement(Services::DependencyStatus status);   ///< the stored rank name
  void Tracking_ResumeGame(Services::DependencyStatus status);           ///< button "resume"
  void Tracking_PauseGame(Services::DependencyStatus status);            ///< button "pause"
  void Tracking_Reset(Services::DependencyStatus status);                ///< button "reset"
  void Tracking_Home(Services::DependencyStatus status);                 ///< button "home"
  void Tracking_Leaderboard(Services::DependencyStatus status);          ///< button "Leaderboard"
  void Tracking_Avatar(Services::DependencyStatus status);               ///< button "avatar"
  void Tracking_SoundOn(Services::DependencyStatus status);              ///< button "sound", status "True"
  void Tracking_SoundOff(Services::DependencyStatus status);             ///< button "sound", status "False"
  void Tracking_Spend_Currency(Services::DependencyStatus status);       ///< a paid prop: 10 or 12
  void Tracking_Rescue_Spend_Currency(Services::DependencyStatus status);///< the coin rescue: 100
  void Tracking_No_MoveCoin(Services::DependencyStatus status);          ///< the coin rescue pressed
  void Tracking_No_MoveReWard(Services::DependencyStatus status);        ///< a rescue carried out
  void Tracking_Removed_Block(Services::DependencyStatus status);        ///< an erase
  void Tracking_Earn_Currency(Services::DependencyStatus status);        ///< the shop's free coins
  void Tracking_BannerAd(Services::DependencyStatus status);             ///< a banner shown
  void Tracking_IntersAd(Services::DependencyStatus status);             ///< an interstitial finished
  void Tracking_RewardAd(Services::DependencyStatus status);             ///< a rewarded video's flow
  void Tracking_Rename(Services::DependencyStatus status);               ///< a completed rename
  /// A followed advert: its ad form with the result "click" (not through Track: it names the advert).
  void Tracking_AdClick(Services::DependencyStatus status, const std::string& adName, const std::string& position);

 private:
  AnalyticsConnector() = default;
  // The common start: false (logged) when unavailable; else collection is switched on.
  static bool Ready(Services::DependencyStatus status);
  static void ButtonForm(const std::string& name, std::optional<bool> status);
  static void SpendForm(std::int32_t amount);
  static void AdForm(const std::string& adName, const std::string& position);
  static void AdForm(const std::string& adName, const std::string& position, const std::string& result);
  // A counter incremented in the store; the new value.
  static std::int32_t AddToCounter(const char* key, std::int32_t amount);
};

}  // namespace Project::Game
