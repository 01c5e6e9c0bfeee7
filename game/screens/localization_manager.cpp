/*
 * Turns a language code into loaded texts and answers tag lookups from an index rather than
 * searching the XML each time. Creation and SetLanguage both go through Load, which renews the
 * document, its root and the index together. The index holds its own copies of the strings, while
 * xEleRoot points into the document and dies with its next reset. currentLangCode keeps the
 * requested code even when the English file supplied the texts.
 */
#include "game/screens/localization_manager.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/platform/resources.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {
namespace {

// Lower case, so that Load can compare the English name with a lowered one: "EN" becomes
// "strings-en" and counts as English.
constexpr const char* kFallbackCode = "en";

// The device languages, tried in this order, and the code each selects.
constexpr std::pair<const char*, const char*> kDeviceLanguages[] = {
    {"English", "EN"}, {"French", "FR"},     {"German", "DE"},  {"Italian", "IT"},
    {"Japanese", "JA"}, {"Korean", "KO"},    {"Portuguese", "PT"}, {"Russian", "RU"},
    {"Spanish", "ES"}, {"Swedish", "SV"},    {"Turkish", "TR"},
};

// ISO 639-1 codes of the device languages above.
constexpr std::pair<const char*, const char*> kIsoNames[] = {
    {"en", "English"}, {"fr", "French"},     {"de", "German"},  {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"},    {"pt", "Portuguese"}, {"ru", "Russian"},
    {"es", "Spanish"}, {"sv", "Swedish"},    {"tr", "Turkish"},
};

std::string Lower(std::string s) {
  // The unsigned char parameter matters, as std::tolower is undefined for the negative values a
  // plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Parses a language file; false (with the reason) when it is not well-formed or has no "Resources" root.
bool Parse(const std::string& text, pugi::xml_document& doc, std::string& problem) {
  const pugi::xml_parse_result result = doc.load_string(text.c_str());
  if (!result) {
    problem = std::string(result.description()) + " at offset " + std::to_string(result.offset);
    return false;
  }
  if (!doc.child("Resources")) {
    problem = "its root element is not \"Resources\"";
    return false;
  }
  return true;
}

}  // namespace

void LocalizationManager::OnCreate() {
  // An instance that is not kept reads no preference and loads no file.
  if (!KeepAcrossScenes()) return;
  Engine::Prefs& prefs = Engine::Prefs::Current();
  // The device's language is not stored here, so until a choice is saved each run asks the device
  // again.
  currentLangCode = prefs.HasKey(PrefKeys::CurrentLangCode) ? prefs.GetString(PrefKeys::CurrentLangCode, "")
                                                            : GetSystemLanguageCode();
  Load(currentLangCode);
}

// English steps in at two points: before parsing when the file is missing, and after it when the
// file is unusable. "JA" tries strings-ja, then strings-en; if neither serves, the document stays
// empty and lookups give none.
void LocalizationManager::Load(const std::string& code) {
  const std::string english = std::string("strings-") + kFallbackCode;
  std::string name = "strings-" + Lower(code);
  std::optional<std::string> text = Engine::Resources::LoadText(name);
  if (!text && name != english) {
    name = english;
    text = Engine::Resources::LoadText(english);
  }
  // The old texts go even when no new file was found, so a failed load never leaves the previous
  // language showing.
  xDocLocalizedText.reset();
  std::string problem;
  if (!text) {
    Engine::LogError("localization: no language file " + name + "; texts stay empty");
  } else if (!Parse(*text, xDocLocalizedText, problem)) {
    Engine::LogError("localization: " + name + " is not well-formed (" + problem + ")" +
                     (name != english ? "; the English texts are used" : "; texts stay empty"));
    // pugixml keeps the nodes it read before an error, and a file with the wrong root parses
    // completely, so either tree is dropped here.
    xDocLocalizedText.reset();
    const std::optional<std::string> fallback = name != english ? Engine::Resources::LoadText(english) : std::nullopt;
    if (fallback && !Parse(*fallback, xDocLocalizedText, problem)) {
      Engine::LogError("localization: strings-en is not well-formed either (" + problem + "); texts stay empty");
      xDocLocalizedText.reset();
    }
  }
  // This has to follow the last reset or parse, which invalidates older node handles. An empty
  // document gives a null node, which Index and the lookup take as no texts.
  xEleRoot = xDocLocalizedText.child("Resources");
  Index();
}

void LocalizationManager::Index() {
  // One walk in document order: the first element of each name decides, as a search from the top would.
  index_.clear();
  // A stack replaces recursion. Children are pushed last to first, so the first is popped first:
  // for a and b, a and everything under it are visited before b.
  std::vector<pugi::xml_node> pending;
  for (pugi::xml_node child = xEleRoot.last_child(); child; child = child.previous_sibling()) pending.push_back(child);
  while (!pending.empty()) {
    const pugi::xml_node node = pending.back();
    pending.pop_back();
    if (node.type() != pugi::node_element) continue;
    if (std::string_view(node.name()) == "string") {
      const pugi::xml_attribute tag = node.attribute("name");
      const pugi::xml_attribute value = node.attribute("text");
      // try_emplace keeps an existing entry, so the first element wins. One without "text" is
      // entered as none and still blocks a later duplicate that has it.
      if (tag) index_.try_emplace(tag.value(), value ? std::optional<std::string>(value.value()) : std::nullopt);
    }
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling()) pending.push_back(child);
  }
}

std::optional<std::string> LocalizationManager::GetLocalizedTextForTag(const std::string& tag) const {
  if (!xEleRoot) return std::nullopt;
  const auto it = index_.find(tag);
  // An unknown tag and an element without "text" both give none, but an empty "text" gives an
  // empty string, which value_or in the callers does not replace.
  return it == index_.end() ? std::nullopt : it->second;
}

void LocalizationManager::SetLanguage(const std::string& code) {
  // Listeners are told last, because a label refilling during Invoke must already find the new
  // texts and code.
  Load(code);
  Engine::Prefs::Current().SetString(PrefKeys::CurrentLangCode, code);
  currentLangCode = code;
  OnLanguageChangedEvent.Invoke(code);
}

std::string LocalizationManager::GetSystemLanguageCode() {
  // For example "pt" becomes "Portuguese" and then "PT"; an unknown code becomes an empty name and
  // ends as "EN".
  return CodeForLanguageName(LanguageNameOfIsoCode(Engine::Application::SystemLanguage()));
}

std::string LocalizationManager::CodeForLanguageName(const std::string& deviceLanguage) {
  // The name only has to occur somewhere, in the same case: "Portuguese (Brazil)" gives "PT". When
  // several occur, table order decides.
  for (const auto& [name, code] : kDeviceLanguages)
    if (!deviceLanguage.empty() && deviceLanguage.find(name) != std::string::npos) return code;
  return "EN";
}

std::string LocalizationManager::LanguageNameOfIsoCode(const std::string& iso) {
  const std::string lower = Lower(iso);
  for (const auto& [code, name] : kIsoNames)
    if (lower == code) return name;
  return {};
}

std::vector<Langauge> LocalizationManager::DefaultLanguages() {
  return {
      {"English", "EN"},  {"Français", "FR"},  {"Deutsch", "DE"},   {"Italiano", "IT"},
      {"日本語", "JA"},   {"한국어", "KO"},    {"Português", "PT"}, {"Русский", "RU"},
      {"Español", "ES"},  {"Svenska", "SV"},   {"Türkçe", "TR"},
  };
}

std::string LocalizationManager::Localized(const std::string& tag, const std::string& english,
                                           const std::string& value) {
  std::string text = Localized(tag, english);
  // The 3 is the length of "{0}". Moving on by value.size() keeps an inserted "{0}" from being
  // replaced again. The placeholder is filled in the English fallback too.
  for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size()))
    text.replace(at, 3, value);
  return text;
}

std::string LocalizationManager::Localized(const std::string& tag, const std::string& english) {
  const LocalizationManager* manager = FindExisting();
  if (!manager) return english;
  return manager->GetLocalizedTextForTag(tag).value_or(english);
}

}  // namespace Project::Game
