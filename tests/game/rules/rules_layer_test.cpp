// The rules of the game stand alone: nothing in game/rules includes another part of the project, so a
// bot, a solver or a server builds on them without the engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

TEST(RulesLayer, TheRulesIncludeNothingElseOfTheProject) {
  const std::filesystem::path rules = std::filesystem::path(BP_SOURCE_DATA_DIR).parent_path() / "game" / "rules";
  ASSERT_TRUE(std::filesystem::is_directory(rules)) << rules;
  const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(rules)) {
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = m[2];
      if (m[1] == "<") {
        // Library headers only: none of the project's folders reached through the include path.
        for (const char* folder : {"engine/", "services/", "game/", "scenes/", "app/", "server/", "tools/"})
          EXPECT_NE(target.rfind(folder, 0), 0u) << entry.path().filename() << ":" << n << " " << line;
      } else {
        EXPECT_EQ(target.rfind("game/rules/", 0), 0u) << entry.path().filename() << ":" << n << " " << line;
      }
    }
  }
  EXPECT_GT(files, 0);
}
