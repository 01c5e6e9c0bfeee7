#pragma once
// ThemeFiles: reads the season table (data/seasons.json) and the themes it names (data/themes/<name>.json).
// A broken file or entry is logged and left out; the table then still holds what could be read.
#include <memory>
#include <string>

#include "game/screens/season_theme_data.h"

namespace Project::Game {

/// Readers of the theme data.
class ThemeFiles {
 public:
  static constexpr const char* kSeasons = "seasons";  ///< the season table's resource name

  /// The season table from the shipped data; empty when it cannot be read (logged).
  static SeasonThemeData LoadSeasons();
  /// A season table from its JSON text, loading each named theme through LoadTheme.
  static SeasonThemeData ParseSeasons(const std::string& json);
  /// The theme of that name from data/themes/, or null (logged) for an unknown name or a broken file.
  static std::shared_ptr<const ThemeData> LoadTheme(const std::string& name);
  /// A theme from its JSON text; null (logged) when it is not a theme. A missing Japanese variant is the
  /// English one.
  static std::shared_ptr<const ThemeData> ParseTheme(const std::string& json);
  /// True for a theme name that is safe as a file name (letters, digits, '-' and '_').
  static bool IsThemeName(const std::string& name);
};

}  // namespace Project::Game
