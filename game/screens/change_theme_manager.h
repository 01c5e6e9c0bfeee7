#pragma once
// ChangeThemeManager: chooses the theme once per run from the season table by the day of the year, and
// its language variant by the game's language (Japanese gets the Japanese variant, every other language
// the English one; the variant's texts are language tags, so every language is themed). Each screen's
// reference holder hands itself over on its first frame and is dressed: its pictures and labels take the
// theme's, and an element the theme does not name keeps the screen's own look.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/foundation/singleton.h"
#include "game/screens/season_theme_data.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Project::Game {

class ClaimCoinPopupReference;
class GameplaySceneReference;
class LeaderboardReference;
class LogoSceneReference;
class MenuSceneReference;
class NewRecordReference;
class PausePopupReference;
class ShopSceneReference;
class UserScreenReference;

/// The theme of the run (kept across scenes).
class ChangeThemeManager : public Singleton<ChangeThemeManager> {
 public:
  SeasonThemeData seasonTheme;                  ///< the season table (setting: data/seasons.json)
  std::shared_ptr<const ThemeData> useTheme;    ///< the chosen theme (may be preset)
  const LanguageData* languageData = nullptr;   ///< the chosen variant, inside useTheme (may be preset)
  std::string debugLanguage = "English";        ///< the variant DebugTheme picks
  /// Paints the pictures of a theme by its name, run when a theme is chosen (set by the scene that places
  /// the manager: the pictures are drawn by the scenes' art).
  std::function<void(const std::string&)> paintTheme;

  /// Keeps itself across scenes (a later copy gives way), reads the season table when none is set and
  /// chooses the theme for the run's day (a preset theme stays) and its variant for the game's language;
  /// so the scene that places it can paint the theme's pictures before any screen is dressed.
  void OnCreate() override;
  /// Stops following the language.
  void OnDestroy() override;

  /// The theme for a calendar day: the last seasonal entry whose period holds the day, else the default
  /// entry's; null for an empty table. Logs the day of the year, entries skipped and the theme's name.
  static std::shared_ptr<const ThemeData> ChooseTheme(const SeasonThemeData& table, int year, int month, int day);
  /// The day of the year of a date (1 to 366), or 0 when the date does not exist in that year.
  static int DayOfYear(int year, int month, int day);
  /// The variant for a language code: "JA" the Japanese one, any other the English one (null without a theme).
  static const LanguageData* VariantFor(const ThemeData* theme, const std::string& code);

  /// Chooses the theme now for this day (what OnStart does with the run's day).
  void ChooseFor(int year, int month, int day);
  /// The chosen theme's name, or empty.
  std::string ThemeName() const { return useTheme ? useTheme->themeName : std::string(); }
  /// Debug selection: the theme of that name (last match wins), then DebugLanguage(debugLanguage).
  void DebugTheme(const std::string& name);
  /// Debug selection of the variant: "Japanese" the Japanese one, "Spanish" no change, else English.
  void DebugLanguage(const std::string& name);

  void AddLogoTheme(LogoSceneReference& ref);                     ///< dresses the logo scene
  void AddMenuTheme(MenuSceneReference& ref);                     ///< dresses the main menu
  void AddGameplayTheme(GameplaySceneReference& ref);             ///< dresses the game screen
  void AddRankNameTheme(GameplaySceneReference& ref);             ///< names the ranks of ref.rankDatas
  void AddShopTheme(ShopSceneReference& ref);                     ///< dresses the shop
  void AddPausePopupTheme(PausePopupReference& ref);              ///< dresses the pause popup
  void AddLeaderBoardPopupTheme(LeaderboardReference& ref);       ///< dresses the leaderboard popup
  void AddUserScreenPopupTheme(UserScreenReference& ref);         ///< dresses the profile popup
  void AddNewRecordPopupTheme(NewRecordReference& ref);           ///< dresses the new-record popup
  void AddClaimCoinPopupTheme(ClaimCoinPopupReference& ref);      ///< dresses the gift popup

  /// The sprite of a theme's picture name on image; an empty name or a missing image changes nothing.
  static void Dress(Engine::Image* image, const std::string& spriteName);
  /// The text of a theme's language tag on label (following language switches when the label is tagged).
  static void Dress(Engine::Text* label, const std::string& tag);

 private:
  void ChooseOnce();

  Engine::Event<std::string>::Token listening_ = 0;
};

}  // namespace Project::Game
