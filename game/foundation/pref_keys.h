#pragma once
// PrefKeys: every key the game keeps in the preference store, in one place, with the two text forms
// of yes/no values. Keys that depend on the mode are a prefix followed by the mode's enumerator name.
// The three leaderboard identity keys are settings of the leaderboard client and are not listed here.
#include <string>

#include "game/board/game_mode.h"

namespace Project::Game {

/// The stored keys and their yes/no conventions.
class PrefKeys {
 public:
  // Keys of the game itself, each with the value a read passes for an absent key.
  /// The saved game in progress of a mode (XML text; empty = none).
  static std::string GameProgress(GameMode mode);
  static constexpr const char* GameProgressDefault = "";                   ///< no saved game
  /// The best score of a mode (integer).
  static std::string BestScore(GameMode mode);
  static constexpr int BestScoreDefault = 0;
  /// The help of a mode has been handled (integer 0/1).
  static std::string IsHelpShown(GameMode mode);
  static constexpr int IsHelpShownDefault = 0;
  static constexpr const char* NewBestScore = "newBestScore";              ///< text "true"/"false"; absent = no
  static constexpr const char* NewRank = "newRank";                        ///< integer, the lifetime rank index
  static constexpr int NewRankDefault = 1;
  static constexpr const char* OldPlayer = "Old-Player";                   ///< text "True"/"False"
  static constexpr const char* OldPlayerDefault = "False";                 ///< as the game set-up reads it
  static constexpr const char* FirstTime = "first_time";                   ///< integer 0/1
  static constexpr int FirstTimeDefault = 0;
  static constexpr const char* GameOver = "Game_Over";                     ///< text "Over"/"Continue"; absent
  static constexpr const char* GameplayStatus = "Gameplay_Status";         ///< text "True"/"False"; absent
  static constexpr const char* ResetTime = "reset_time";                   ///< integer, finished games
  static constexpr int ResetTimeDefault = 0;
  static constexpr const char* TimePlay = "timeplay";                      ///< integer, finished games
  static constexpr int TimePlayDefault = 0;
  static constexpr const char* Coin = "Coin";                              ///< integer, the coins spent on props
  static constexpr int CoinDefault = 0;
  static constexpr const char* CoinBalance = "coinBalance";                ///< integer, the reward balance
  static constexpr int CoinBalanceDefault = 100;
  static constexpr const char* PropsType = "Props_type";                   ///< text "props_rotate"/"bomb"
  static constexpr const char* PropsTypeDefault = "";
  static constexpr const char* CompleteChest = "Complete_Chest";           ///< text "true"/"false"
  static constexpr const char* CompleteChestDefault = "false";
  static constexpr const char* CompleteEraser = "Complete_Eraser";         ///< text "true"/"false"
  static constexpr const char* CompleteEraserDefault = "false";
  static constexpr const char* GoldChestTutorial = "GoldChestTutorial";    ///< integer 0..3
  static constexpr int GoldChestTutorialDefault = 0;
  static constexpr const char* EraserBlockTutorial = "EraserBlockTutorial";///< integer 0..5
  static constexpr int EraserBlockTutorialDefault = 0;
  static constexpr const char* IsBasicHelpShown = "isBasicHelpShown";      ///< integer 0/1
  static constexpr int IsBasicHelpShownDefault = 0;
  static constexpr const char* IsSoundEnabled = "isSoundEnabled";          ///< integer, 1 = off
  static constexpr const char* IsMusicEnabled = "isMusicEnabled";          ///< integer, 1 = off
  static constexpr int IsSoundEnabledDefault = 0;                          ///< missing reads as 0: sound on
  static constexpr int IsMusicEnabledDefault = 0;                          ///< missing reads as 0: music on
  static constexpr const char* CurrentLangCode = "currentLangCode";        ///< text, absent = device language
  static constexpr const char* ColorBlindMarks = "colorBlindMarks";        ///< integer 0/1, 1 = marks on blocks
  static constexpr const char* ReducedMotion = "reducedMotion";            ///< integer 0/1, 1 = short fades
  static constexpr const char* TextSize = "textSize";                      ///< integer percent: 100, 125 or 150

  // Keys kept for the analytics reports.
  static constexpr const char* TotalReset = "total_reset";                 ///< integer
  static constexpr const char* TotalReplay = "total_replay";               ///< integer
  static constexpr const char* TotalGoldSpend = "total_gold_spend";        ///< integer
  static constexpr const char* TotalOfNoMove = "total_of_no_move";         ///< integer
  static constexpr const char* TotalGoldEarned = "total_gold_earned";      ///< integer
  static constexpr const char* TotalBlockRemoved = "total_block_removed";  ///< integer
  static constexpr const char* GoldEarn = "gold_earn";                     ///< integer
  static constexpr const char* TotalLevelCompleted = "total_level_completed";  ///< integer
  static constexpr const char* RewardType = "reward_type";                 ///< text
  static constexpr const char* Achievement = "achievement";                ///< text
  static constexpr const char* RankName = "rank_name";                     ///< text
  static constexpr const char* AdsId = "ads_id";                           ///< text

  /// Reads a "True"/"False" key (either case); an absent key gives defaultValue, unreadable text is logged and gives it too.
  static bool ReadTrueFalse(const std::string& key, bool defaultValue);
  /// The same with the default as stored text ("False"), parsed like a stored value.
  static bool ReadTrueFalse(const std::string& key, const char* defaultText);
  /// Writes a "True"/"False" key.
  static void WriteTrueFalse(const std::string& key, bool value);
  /// Reads a "true"/"false" key: only the exact text "true" counts as yes.
  static bool ReadLowerTrue(const std::string& key);
  /// Writes a "true"/"false" key.
  static void WriteLowerTrue(const std::string& key, bool value);
  /// The text-to-boolean parse of "True"/"False" keys (case-insensitive, surrounding space ignored).
  static bool ParseTrueFalse(const std::string& text, bool& out);
};

}  // namespace Project::Game
