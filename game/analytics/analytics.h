#pragma once
// Analytics: the catalogue of events the game reports: the names of every event, parameter and fixed
// value, and one builder per event form, which lays out the parameters in their fixed order and sends
// the event to the analytics service. It keeps no state.
#include <cstdint>
#include <optional>
#include <string>

namespace Project::Game {

/// The event catalogue and its builders (static only).
class Analytics {
 public:
  // Event names.
  static constexpr const char* TRACK_START_GAME = "START_GAME";
  static constexpr const char* TRACK_LEVEL_START = "level_start";
  static constexpr const char* TRACK_LEVEL_END = "level_completed";
  static constexpr const char* TRACK_UNLOCK = "unlock_achievement";
  static constexpr const char* TRACK_BUTTON = "BUTTON_TRACKING";
  static constexpr const char* TRACK_NOMOVE = "NO_MOVE";
  static constexpr const char* TRACK_AD_STATUS = "AD_STATUS";
  static constexpr const char* TRACK_EVT_RENAME = "EVT_RENAME";
  // Parameter names.
  static constexpr const char* PARAMS_SCREEN_NAME = "screen_name";
  static constexpr const char* PARAMS_BEST_SCORE = "best_score";
  static constexpr const char* VALUE_HIGHEST_SCORE = "highest_score";
  static constexpr const char* VALUE_TOTAL_LEVEL_COMPLETED = "total_level_completed";
  static constexpr const char* PARAMS_RANK_NAME = "rank_name";
  static constexpr const char* PARAMS_BUTTON_NAME = "name_button";
  static constexpr const char* PARAMS_USED_COUNT = "used_count";
  static constexpr const char* PARAMS_AVATAR_ID = "avatar";
  static constexpr const char* PARAMS_TOTAL_RESET = "total_reset";
  static constexpr const char* PARAMS_BUTTON_STATUS = "status";
  static constexpr const char* PARAMS_PROPS_TYPE = "Props_type";
  static constexpr const char* PARAMS_GOLD_SPEND = "gold_spend";
  static constexpr const char* PARAMS_TOTAL_GOLD_SPEND = "gold_spend";  ///< the same name as the amount
  static constexpr const char* PARAMS_REWARDS_TYPE = "reward_type";
  static constexpr const char* PARAMS_GOLD_EARN = "gold_earn";
  static constexpr const char* PARAMS_TOTAL_GOLD_EARNED = "total_gold_earned";
  static constexpr const char* PARAMS_NUMBER_OF_BLOCK = "number_of_block";
  static constexpr const char* PARAMS_TOTAL_BLOCK_REMOVED = "total_block_removed";
  static constexpr const char* PARAMS_NO_MOVE_TYPE = "no_move_type";
  static constexpr const char* PARAMS_TOTAL_NO_MOVE = "total_of_no_move";
  static constexpr const char* PARAMS_ACTION_NAME = "action_name";
  static constexpr const char* PARAMS_AD_POSITION = "status_ad_position";
  static constexpr const char* PARAMS_AD_ID = "status_ad_id";
  static constexpr const char* PARAMS_RESULT = "result";
  static constexpr const char* PARAMS_STATUS_INTERNET = "status_internet";
  static constexpr const char* PARAMS_NAME = "name";
  // Fixed values.
  static constexpr const char* VALUE_MAIN_MENU = "main_menu";
  static constexpr const char* VALUE_PLAY_SCREEN = "play_screen";
  static constexpr const char* VALUE_POS_BOTTOM = "bottom";
  static constexpr const char* VALUE_BANNER_ADS = "banner_ads";
  static constexpr const char* VALUE_INTERS_ADS = "inters_ads";
  static constexpr const char* VALUE_BTN_PAUSE = "pause";
  static constexpr const char* VALUE_BTN_RESUME = "resume";
  static constexpr const char* VALUE_BTN_SOUND = "sound";
  static constexpr const char* VALUE_BTN_RESET = "reset";
  static constexpr const char* VALUE_BTN_HOME = "home";
  static constexpr const char* VALUE_BTN_AVATAR = "avatar";
  static constexpr const char* VALUE_STATUS_TRUE = "1";
  static constexpr const char* VALUE_STATUS_FALSE = "0";
  static constexpr const char* VALUE_NO_STATUS = "null";

  /// "START_GAME" from the main menu.
  static void TrackingStartGame();
  /// "level_start" with the score as best score, on the play screen.
  static void TrackingLevelStart(std::int32_t score);
  /// "level_completed" with the score and the games completed so far.
  static void TrackingSetLevelEnd(std::int32_t score, std::int32_t totalLevelCompleted);
  /// "unlock_achievement" with a rank name.
  static void Tracking_unlock_achievement(const std::string& rank_name);
  /// A button event; status empty when absent, else "True"/"False".
  static void TrackingButton(const std::string& name, std::int32_t count, std::optional<bool> status,
                             std::int32_t avatar_id, std::int32_t total_reset);
  /// A spend event: the prop, the amount and then the running total, both named "gold_spend".
  static void Tracking_spend_virtual_currency(const std::string& Props_type, std::int32_t gold_spend,
                                              std::optional<bool> status, std::int32_t total_gold_spend);
  /// An earn event; afterwards the stored "reward_type" is emptied.
  static void Tracking_earn_vitural_currency(const std::string& reward_type, std::int32_t gold_earn,
                                             std::optional<bool> status, std::int32_t total_gold_earned);
  /// An erase event with the blocks removed and the running total.
  static void Tracking_REMOVE_BLOCK(std::int32_t number_of_block, std::optional<bool> status,
                                    std::int32_t total_block_removed);
  /// "NO_MOVE" with the rescue kind and the count of rescues.
  static void TrackingNoMove(const std::string& no_move_type, std::int32_t total_of_no_move, std::optional<bool> status);
  /// "AD_STATUS" for an advert; the internet flag as "1"/"0".
  static void TrackingAdStatus(const std::string& adName, const std::string& adsID, const std::string& position,
                               const std::string& result, bool internetStatus);
  /// "EVT_RENAME" with the rename flag as "True"/"False".
  static void TrackingEvtRename(bool name);

  /// The text of an optional yes/no status: "", "True" or "False".
  static std::string StatusText(std::optional<bool> status);
};

}  // namespace Project::Game
