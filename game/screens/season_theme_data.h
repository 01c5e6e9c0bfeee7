#pragma once
// SeasonThemeData: the season table (data/seasons.json): which theme dresses the game on which days of
// the year. The first entry is the default theme; its dates are not read.
#include <memory>
#include <vector>

#include "game/screens/theme_data.h"

namespace Project::Game {

/// One period of the year and its theme.
struct TimeThemeDuration {
  int dayStart = 1;    ///< first day (day of month)
  int monthStart = 1;  ///< its month, 1 to 12
  int dayEnd = 1;      ///< last day (day of month)
  int monthEnd = 1;    ///< its month
  std::shared_ptr<const ThemeData> themeData;  ///< the theme of the period
};

/// The season table.
struct SeasonThemeData {
  std::vector<TimeThemeDuration> seasonTheme;  ///< the default first, then the periods in order
};

}  // namespace Project::Game
