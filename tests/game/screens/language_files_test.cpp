// The shipped language files: each is well-formed, has every tag of strings-en (and no other), keeps its
// placeholders, and translates every text that is a word.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "game/screens/localization_manager.h"

namespace Project::Game {
namespace {

std::map<std::string, std::string> Texts(const std::string& code, std::string& problem) {
  std::string lower = code;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const std::string path = std::string(BP_SOURCE_DATA_DIR) + "/strings-" + lower + ".xml";
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_file(path.c_str());
  std::map<std::string, std::string> texts;
  if (!parsed) problem = path + ": " + parsed.description();
  else if (!doc.child("Resources")) problem = path + ": no Resources root";
  for (pugi::xml_node s : doc.child("Resources").children("string")) {
    if (!texts.emplace(s.attribute("name").value(), s.attribute("text").value()).second)
      problem = path + ": the tag " + s.attribute("name").value() + " comes twice";
  }
  return texts;
}

// A text that is a word: three letters or more once its placeholders are taken out.
bool IsWord(std::string text) {
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}")) text.erase(at, 3);
  return std::count_if(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); }) >= 3;
}

// Words these languages really share with English, as their players see them elsewhere.
const std::set<std::pair<std::string, std::string>> kSameInBoth = {
    {"DE", "txt-shop"}, {"DE", "txt-version"}, {"FR", "txt-version"}, {"SV", "txt-version"}};

TEST(LanguageFiles, EveryLanguageHasEveryEnglishTagTranslatedWithItsPlaceholders) {
  std::string problem;
  const std::map<std::string, std::string> english = Texts("EN", problem);
  ASSERT_TRUE(problem.empty()) << problem;
  ASSERT_GT(english.size(), 50u);
  for (const Langauge& language : LocalizationManager::DefaultLanguages()) {
    if (language.LangaugeCode == "EN") continue;
    SCOPED_TRACE(language.LangaugeCode);
    const std::map<std::string, std::string> texts = Texts(language.LangaugeCode, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    for (const auto& [tag, text] : english) {
      SCOPED_TRACE(tag);
      const auto it = texts.find(tag);
      ASSERT_NE(it, texts.end()) << "missing";
      EXPECT_FALSE(it->second.empty());
      if (IsWord(text) && !kSameInBoth.count({language.LangaugeCode, tag})) {
        EXPECT_NE(it->second, text) << "not translated";
      }
      if (text.find("{0}") != std::string::npos) {
        EXPECT_NE(it->second.find("{0}"), std::string::npos) << it->second;
      }
    }
    for (const auto& [tag, text] : texts) EXPECT_TRUE(english.count(tag)) << tag << " is not an English tag";
  }
}

TEST(LanguageFiles, TheWordCheckSeesWordsAndNotNumbersOrSymbols) {
  EXPECT_TRUE(IsWord("PLAY"));
  EXPECT_TRUE(IsWord("Needs {0} coins"));
  EXPECT_FALSE(IsWord("OK"));
  EXPECT_FALSE(IsWord("{0}"));
  EXPECT_FALSE(IsWord("100 %"));
}

}  // namespace
}  // namespace Project::Game
