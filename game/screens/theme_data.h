#pragma once
// ThemeData: one theme as shipped in data/themes/: for each screen the sprites (painted sprite names, see
// ThemeArt) and the labels (language tags) it dresses. An empty name or tag leaves that element as the
// screen built it, so a theme changes only what it names. The screen records live inside LanguageData
// (LanguageData::LogoScene), apart from the scene components of the same names.
#include <string>
#include <vector>

namespace Project::Game {

/// One language variant of a theme: a record per screen.
struct LanguageData {
  /// The main menu's themed pictures.
  struct MenuScene {
    std::string title, backGround, playButton, privacyButton, rankingButton, shopButton;  ///< sprite names
  };

  /// The game screen's themed pictures and labels.
  struct GameplayScene {
    std::string pauseButton, backGround;           ///< sprite names
    std::string bestScore, currentScore;           ///< language tags
    std::vector<std::string> rankText;             ///< one tag per player rank, lowest first
    std::string boardBorder, spawnPlace, propPlace, rotateSprite, randomShapeSprite;  ///< sprite names
  };

  /// The logo scene's themed pictures.
  struct LogoScene {
    std::string backGround, title;  ///< sprite names
  };

  /// The pause popup's themed pictures.
  struct PausePopup {
    std::string resumeButton, homeButton, restartButton, soundOn, soundOff, rankingButton;  ///< sprite names
  };

  /// The shop's themed picture and labels.
  struct ShopScene {
    std::string backGround;                                      ///< sprite name
    std::string freeCoinText, freeClaimText, dailyGift, internetCheck;  ///< language tags
  };

  /// The profile popup's themed pictures.
  struct UserScreenPopup {
    std::string backGround, closeButton, changeNameButton, confirmNameButton;  ///< sprite names
  };

  /// The new-record popup's themed title and pictures.
  struct NewRecordPopup {
    std::string title;                   ///< language tag
    std::string backGround, closeButton;  ///< sprite names
  };

  /// The leaderboard popup's themed pictures and labels.
  struct LeaderboardPopup {
    std::string backGround, closeButton, reviewButton, restartButton, changeNameButton, confirmNameButton;  ///< sprites
    std::string internetCheck, replayText, closeText;  ///< language tags
  };

  /// The gift popup's themed pictures and labels.
  struct ClaimCoinPopup {
    std::string backGround, claimButton, closeButton;  ///< sprite names
    std::string title, claimText;                      ///< language tags
  };

  std::string language;  ///< a label ("English")
  MenuScene menuScene;
  GameplayScene gameplayScene;
  LogoScene logoScene;
  PausePopup pausePopup;
  ShopScene shopScene;
  UserScreenPopup userScreenPopup;
  NewRecordPopup newRecordPopup;
  LeaderboardPopup leaderBoardPopup;
  ClaimCoinPopup claimCoinPopup;
};

/// A theme: its name and its two language variants.
struct ThemeData {
  std::string themeName;  ///< the name in the season table and the debug selection
  LanguageData English;   ///< the variant of every language but Japanese
  LanguageData Japanese;  ///< the Japanese variant
};

}  // namespace Project::Game
