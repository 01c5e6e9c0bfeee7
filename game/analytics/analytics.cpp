/*
 * Turns typed arguments into named parameter lists and hands them to the analytics service. Every
 * builder goes through Send, so logging and delivery live in one place. Optional statuses pass
 * through StatusText and are sent as text. The earn builder is the only one with a further effect:
 * it also writes to the stored preferences.
 */
#include "game/analytics/analytics.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/foundation/pref_keys.h"
#include "services/analytics/analytics_service.h"

namespace Project::Game {
namespace {
using Parameters = std::vector<Services::AnalyticsParameter>;

// Takes the list by value so it can be moved on to the service. The second log line shows only
// that LogEvent returned, not that the event was delivered.
void Send(const char* event, Parameters parameters) {
  Engine::LogInfo(std::string("Analytics: sending ") + event);
  Services::AnalyticsService::Current().LogEvent(event, std::move(parameters));
  Engine::LogInfo(std::string("Analytics: sent ") + event);
}

std::string TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

// Tests whether a status is present, not its value: an absent status gives an empty string, while
// a present false gives "False".
std::string Analytics::StatusText(std::optional<bool> status) { return status ? TrueFalse(*status) : std::string(); }

void Analytics::TrackingStartGame() { Send(TRACK_START_GAME, {{PARAMS_SCREEN_NAME, VALUE_MAIN_MENU}}); }

void Analytics::TrackingLevelStart(std::int32_t score) {
  Send(TRACK_LEVEL_START, {{PARAMS_BEST_SCORE, score}, {PARAMS_SCREEN_NAME, VALUE_PLAY_SCREEN}});
}

// The two VALUE_ constants serve as parameter names here, not as values.
void Analytics::TrackingSetLevelEnd(std::int32_t score, std::int32_t totalLevelCompleted) {
  Send(TRACK_LEVEL_END, {{VALUE_HIGHEST_SCORE, score}, {VALUE_TOTAL_LEVEL_COMPLETED, totalLevelCompleted}});
}

void Analytics::Tracking_unlock_achievement(const std::string& rank_name) {
  Send(TRACK_UNLOCK, {{PARAMS_RANK_NAME, rank_name}});
}

// The sending order differs from the argument order: ("sound", 3, false, 2, 0) goes out as
// name_button "sound", used_count 3, avatar 2, total_reset 0, status "False".
void Analytics::TrackingButton(const std::string& name, std::int32_t count, std::optional<bool> status,
                               std::int32_t avatar_id, std::int32_t total_reset) {
  Send(TRACK_BUTTON, {{PARAMS_BUTTON_NAME, name},
                      {PARAMS_USED_COUNT, count},
                      {PARAMS_AVATAR_ID, avatar_id},
                      {PARAMS_TOTAL_RESET, total_reset},
                      {PARAMS_BUTTON_STATUS, StatusText(status)}});
}

// Spend, earn and block-removal events share the event name BUTTON_TRACKING with real buttons, so
// only their parameter names tell them apart.
void Analytics::Tracking_spend_virtual_currency(const std::string& Props_type, std::int32_t gold_spend,
                                                std::optional<bool> status, std::int32_t total_gold_spend) {
  Send(TRACK_BUTTON, {{PARAMS_PROPS_TYPE, Props_type},
                      {PARAMS_GOLD_SPEND, gold_spend},
                      {PARAMS_TOTAL_GOLD_SPEND, total_gold_spend},
                      {PARAMS_BUTTON_STATUS, StatusText(status)}});
}

// Clears the stored reward type after sending, whichever type was passed in, so a caller that
// needs the stored value must read it first.
void Analytics::Tracking_earn_vitural_currency(const std::string& reward_type, std::int32_t gold_earn,
                                               std::optional<bool> status, std::int32_t total_gold_earned) {
  Send(TRACK_BUTTON, {{PARAMS_REWARDS_TYPE, reward_type},
                      {PARAMS_GOLD_EARN, gold_earn},
                      {PARAMS_TOTAL_GOLD_EARNED, total_gold_earned},
                      {PARAMS_BUTTON_STATUS, StatusText(status)}});
  // Reported once: a later earn without a new shop reward reads as a plain one.
  Engine::Prefs::Current().SetString(PrefKeys::RewardType, "");
}

void Analytics::Tracking_REMOVE_BLOCK(std::int32_t number_of_block, std::optional<bool> status,
                                      std::int32_t total_block_removed) {
  Send(TRACK_BUTTON, {{PARAMS_NUMBER_OF_BLOCK, number_of_block},
                      {PARAMS_TOTAL_BLOCK_REMOVED, total_block_removed},
                      {PARAMS_BUTTON_STATUS, StatusText(status)}});
}

void Analytics::TrackingNoMove(const std::string& no_move_type, std::int32_t total_of_no_move,
                               std::optional<bool> status) {
  Send(TRACK_NOMOVE, {{PARAMS_NO_MOVE_TYPE, no_move_type},
                      {PARAMS_TOTAL_NO_MOVE, total_of_no_move},
                      {PARAMS_BUTTON_STATUS, StatusText(status)}});
}

// The ad id comes before the position in the arguments but after it in the event. Both are
// strings, so swapping them at a call would still compile.
void Analytics::TrackingAdStatus(const std::string& adName, const std::string& adsID, const std::string& position,
                                 const std::string& result, bool internetStatus) {
  Send(TRACK_AD_STATUS, {{PARAMS_ACTION_NAME, adName},
                         {PARAMS_AD_POSITION, position},
                         {PARAMS_AD_ID, adsID},
                         {PARAMS_RESULT, result},
                         {PARAMS_STATUS_INTERNET, internetStatus ? VALUE_STATUS_TRUE : VALUE_STATUS_FALSE}});
}

// The parameter is a flag, so the event carries "True" or "False" and not the new name itself.
void Analytics::TrackingEvtRename(bool name) { Send(TRACK_EVT_RENAME, {{PARAMS_NAME, TrueFalse(name)}}); }

}  // namespace Project::Game
