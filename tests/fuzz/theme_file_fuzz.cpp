// A season table or a theme file as a damaged install may hold it: the reader answers a table or a theme,
// or none (logged), and never throws or reads outside the data folder.
#include <cstdint>
#include <string>

#include "game/screens/theme_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)Project::Game::ThemeFiles::ParseSeasons(text);
  (void)Project::Game::ThemeFiles::ParseTheme(text);
  return 0;
}
