/*
 * Turns game moments into analytics events. Track copies the current game values, has the
 * analytics service check its dependencies, and passes the status and that copy to one tracking
 * operation when the answer arrives. Each operation goes through Ready first, then sends its event
 * through a shared form for buttons, spending or adverts, or by calling Analytics directly.
 * Running totals live in the preference store rather than in this class, and are raised just
 * before the event that carries them.
 */
#include "game/analytics/analytics_connector.h"

#include <array>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "game/analytics/analytics.h"
#include "game/analytics/global_internet.h"
#include "game/foundation/pref_keys.h"
#include "game/leaderboard/user_profile_manager.h"
#include "services/analytics/analytics_service.h"

namespace Project::Game {
namespace {
using Services::DependencyStatus;

constexpr const char* kPropsRotate = "props_rotate";
constexpr const char* kGoldChest = "gold_chest";
// These four amounts only feed the reports and the running totals; no code here takes coins from
// the player or grants them.
constexpr std::int32_t kRotateSpend = 10;
constexpr std::int32_t kOtherPropSpend = 12;
constexpr std::int32_t kRescueSpend = 100;
constexpr std::int32_t kGoldChestEarn = 50;

// Lower bounds, each inclusive; a score below the first is "Beginner".
constexpr std::array<std::pair<std::int32_t, const char*>, 10> kRanks{{
    {24000, "Novice"},
    {30000, "Rookie"},
    {60000, "Amateur"},
    {90000, "Semi-Pro"},
    {120000, "Professional"},
    {150000, "World Class"},
    {180000, "Legend"},
    {210000, "Champion"},
    {240000, "Grand Champion"},
    {270000, "Supreme Champion"},
}};

}  // namespace

// The local static is built once and lives until the program ends, so callers borrow the pointer
// and must not delete it.
AnalyticsConnector* AnalyticsConnector::Instance() {
  static AnalyticsConnector connector;
  return &connector;
}

TrackedValues TrackedValues::Now() {
  const Engine::Prefs& prefs = Engine::Prefs::Current();
  TrackedValues v;
  v.propsType = prefs.GetString(PrefKeys::PropsType, "");
  v.rewardType = prefs.GetString(PrefKeys::RewardType, "");
  v.goldEarn = prefs.GetInt(PrefKeys::GoldEarn, 0);
  v.rankName = prefs.GetString(PrefKeys::RankName, "");
  v.adsId = prefs.GetString(PrefKeys::AdsId, "");
  v.avatarId = UserProfileManager::GetUserAvatarId();
  v.score = GlobalInternet::score();
  v.rename = GlobalInternet::rename();
  // Already translated to text here: a stored result of 0 becomes "1", 1 becomes "0", and anything
  // else "null".
  v.adResult = GlobalInternet::EventStatusText();
  v.online = Engine::Application::IsOnline();
  return v;
}

void AnalyticsConnector::Track(Operation operation) {
  // Now() is evaluated while the lambda is being built, before the check starts, so the callback
  // owns its copy. The operation is a plain function pointer, so no object has to outlive the
  // check.
  Services::AnalyticsService::Current().CheckAndFixDependenciesAsync(
      [operation, values = TrackedValues::Now()](DependencyStatus status) { operation(status, values); });
}

// Walks the whole table without stopping, so the last bound reached wins; this works only while
// kRanks stays in ascending order. A score of 95000 passes 24000, 30000, 60000 and 90000 and ends
// as "Semi-Pro", while 23999 passes none.
std::string AnalyticsConnector::RankNameForScore(std::int32_t score) {
  const char* name = "Beginner";
  for (const auto& [bound, rank] : kRanks)
    if (score >= bound) name = rank;
  return name;
}

bool AnalyticsConnector::Ready(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    Engine::LogError(std::string("Dependency error: ") + Services::DependencyStatusName(status));
    return false;
  }
  // Repeated on every successful check, so collection is on before the calling operation sends its
  // event.
  Services::AnalyticsService::Current().SetAnalyticsCollectionEnabled(true);
  return true;
}

std::int32_t AnalyticsConnector::AddToCounter(const char* key, std::int32_t amount) {
  Engine::Prefs& prefs = Engine::Prefs::Current();
  // The sum is made in 64 bits because a 32-bit addition could overflow before the comparison sees
  // it: 2147483600 + 100 gives 2147483700, which is stored as 2147483647.
  const std::int64_t sum = std::int64_t{prefs.GetInt(key, 0)} + amount;
  // A counter that reached the top stays there rather than turning negative.
  const std::int32_t value = sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                             : static_cast<std::int32_t>(sum);
  prefs.SetInt(key, value);
  return value;
}

// All button reports share the TotalReset counter, whichever button they name: with 4 stored, a
// pause followed by a home press sends 5 and then 6. An empty status means the button has no
// on/off state.
void AnalyticsConnector::ButtonForm(const std::string& name, std::optional<bool> status, const TrackedValues& values) {
  const std::int32_t totalReset = AddToCounter(PrefKeys::TotalReset, 1);
  Analytics::TrackingButton(name, 1, status, values.avatarId, totalReset);
}

// Raises the stored total first because the event carries both this amount and the total including
// it.
void AnalyticsConnector::SpendForm(std::int32_t amount, const TrackedValues& values) {
  const std::int32_t total = AddToCounter(PrefKeys::TotalGoldSpend, amount);
  Analytics::Tracking_spend_virtual_currency(values.propsType, amount, std::nullopt, total);
}

void AnalyticsConnector::AdForm(const std::string& adName, const std::string& position, const TrackedValues& values) {
  AdForm(adName, position, values.adResult, values);
}

// Takes the result separately so that a caller can replace the snapshot's video outcome; the
// advert id and the online flag still come from the snapshot.
void AnalyticsConnector::AdForm(const std::string& adName, const std::string& position, const std::string& result,
                                const TrackedValues& values) {
  Analytics::TrackingAdStatus(adName, values.adsId, position, result, values.online);
}

void AnalyticsConnector::Tracking_StartGame(DependencyStatus status, const TrackedValues&) {
  if (Ready(status)) Analytics::TrackingStartGame();
}

void AnalyticsConnector::Tracking_LevelStart(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) Analytics::TrackingLevelStart(values.score);
}

// Compares the rank earned by the score with the rank name in the snapshot: 65000 gives "Amateur",
// so a stored "Rookie" starts the achievement report. That nested Track takes a fresh snapshot
// instead of passing on these values.
void AnalyticsConnector::Tracking_LevelEnd(DependencyStatus status, const TrackedValues& values) {
  if (!Ready(status)) return;
  const std::int32_t score = values.score;
  // The achievement report runs on its own check and is not waited for.
  if (values.rankName != RankNameForScore(score)) Track(&AnalyticsConnector::Tracking_Unlock_Achievement);
  const std::int32_t completed = AddToCounter(PrefKeys::TotalLevelCompleted, 1);
  Analytics::TrackingSetLevelEnd(score, completed);
}

void AnalyticsConnector::Tracking_Unlock_Achievement(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) Analytics::Tracking_unlock_achievement(values.rankName);
}

void AnalyticsConnector::Tracking_ResumeGame(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) ButtonForm(Analytics::VALUE_BTN_RESUME, std::nullopt, values);
}

void AnalyticsConnector::Tracking_PauseGame(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) ButtonForm(Analytics::VALUE_BTN_PAUSE, std::nullopt, values);
}

void AnalyticsConnector::Tracking_Reset(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) ButtonForm(Analytics::VALUE_BTN_RESET, std::nullopt, values);
}

void AnalyticsConnector::Tracking_Home(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) ButtonForm(Analytics::VALUE_BTN_HOME, std::nullopt, values);
}

void AnalyticsConnector::Tracking_Leaderboard(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) ButtonForm("Leaderboard", std::nullopt, values);
}

void AnalyticsConnector::Tracking_Avatar(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) ButtonForm(Analytics::VALUE_BTN_AVATAR, std::nullopt, values);
}

void AnalyticsConnector::Tracking_SoundOn(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) ButtonForm(Analytics::VALUE_BTN_SOUND, true, values);
}

// Sends the same button name as Tracking_SoundOn; only the status tells the two apart.
void AnalyticsConnector::Tracking_SoundOff(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) ButtonForm(Analytics::VALUE_BTN_SOUND, false, values);
}

// Only an exact match with "props_rotate" reports 10; any other type reports 12.
void AnalyticsConnector::Tracking_Spend_Currency(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) SpendForm(values.propsType == kPropsRotate ? kRotateSpend : kOtherPropSpend, values);
}

void AnalyticsConnector::Tracking_Rescue_Spend_Currency(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) SpendForm(kRescueSpend, values);
}

// Reads the no-move counter without raising it, from the store at the time the check answers and
// not from the snapshot. With 3 stored it sends 3, where Tracking_No_MoveReWard would store and
// send 4.
void AnalyticsConnector::Tracking_No_MoveCoin(DependencyStatus status, const TrackedValues&) {
  if (Ready(status))
    Analytics::TrackingNoMove("coin", Engine::Prefs::Current().GetInt(PrefKeys::TotalOfNoMove, 0), std::nullopt);
}

void AnalyticsConnector::Tracking_No_MoveReWard(DependencyStatus status, const TrackedValues&) {
  if (Ready(status)) Analytics::TrackingNoMove("reward", AddToCounter(PrefKeys::TotalOfNoMove, 1), std::nullopt);
}

// The first 1 is the count for this event; the last argument is the running total after adding it.
void AnalyticsConnector::Tracking_Removed_Block(DependencyStatus status, const TrackedValues&) {
  if (Ready(status)) Analytics::Tracking_REMOVE_BLOCK(1, std::nullopt, AddToCounter(PrefKeys::TotalBlockRemoved, 1));
}

// A gold chest counts as a fixed 50 and ignores goldEarn; other reward types use goldEarn. With
// 120 already earned, a chest sends an amount of 50 and a total of 170.
void AnalyticsConnector::Tracking_Earn_Currency(DependencyStatus status, const TrackedValues& values) {
  if (!Ready(status)) return;
  const std::string& rewardType = values.rewardType;
  const std::int32_t amount = rewardType == kGoldChest ? kGoldChestEarn : values.goldEarn;
  const std::int32_t total = AddToCounter(PrefKeys::TotalGoldEarned, amount);
  Analytics::Tracking_earn_vitural_currency(rewardType, amount, std::nullopt, total);
}

void AnalyticsConnector::Tracking_BannerAd(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) AdForm(Analytics::VALUE_BANNER_ADS, Analytics::VALUE_POS_BOTTOM, values);
}

void AnalyticsConnector::Tracking_IntersAd(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) AdForm(Analytics::VALUE_INTERS_ADS, "all_screen", values);
}

void AnalyticsConnector::Tracking_RewardAd(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) AdForm("reward_ads", "all_screen", values);
}

// The two extra parameters keep this from matching Operation, so the caller supplies the status
// itself.
void AnalyticsConnector::Tracking_AdClick(DependencyStatus status, const std::string& adName,
                                          const std::string& position, const TrackedValues& values) {
  if (Ready(status)) AdForm(adName, position, "click", values);
}

void AnalyticsConnector::Tracking_Rename(DependencyStatus status, const TrackedValues& values) {
  if (Ready(status)) Analytics::TrackingEvtRename(values.rename);
}

}  // namespace Project::Game
