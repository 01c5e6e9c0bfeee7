#pragma once
// LocalizationManager: picks the language once when created (the player's stored choice, else the
// device's), loads its file "strings-" + code, answers tag lookups, switches the language on request
// and announces the switch. A file that is missing or not well-formed gives the English one.
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "game/foundation/singleton.h"
#include "game/screens/langauge.h"

namespace Project::Game {

/// The texts of the current language; kept across scenes.
class LocalizationManager : public Singleton<LocalizationManager> {
 public:
  pugi::xml_document xDocLocalizedText;  ///< the loaded language file
  pugi::xml_node xEleRoot;               ///< its "Resources" element (empty when there is none)
  std::string currentLangCode;           ///< the language in use ("EN" ...)
  std::vector<Langauge> LanguageList;    ///< the languages of the language screen (setting)

  /// Raised with the new code after a switch.
  static inline Engine::Event<std::string> OnLanguageChangedEvent;

  /// Keeps itself across scenes; chooses and loads the language.
  void OnCreate() override;

  /// The "text" of the first "string" element named tag; none when the file, the root or the tag is missing.
  std::optional<std::string> GetLocalizedTextForTag(const std::string& tag) const;
  /// Loads the language of code (English when it has no file), stores it as the player's choice and
  /// announces it.
  void SetLanguage(const std::string& code);
  /// The language in use.
  const std::string& getCurrentLanguageCode() const { return currentLangCode; }
  /// The device language's code: the first of the table whose name the device language's name contains;
  /// "EN" for anything else.
  static std::string GetSystemLanguageCode();
  /// The same rule for a device language given by name ("Portuguese" -> "PT").
  static std::string CodeForLanguageName(const std::string& deviceLanguage);
  /// The English name of a language from its ISO 639 code ("pt" -> "Portuguese"); empty when unknown.
  static std::string LanguageNameOfIsoCode(const std::string& iso);
  /// The eleven languages of the game, in the table's order, each named in its own language.
  static std::vector<Langauge> DefaultLanguages();

  /// Text for tag in the current language, or english when there is no manager or no such tag (for texts
  /// that code composes, so they read the same in tests without a manager).
  static std::string Localized(const std::string& tag, const std::string& english);
  /// The same with "{0}" replaced by value (a number the code puts in).
  static std::string Localized(const std::string& tag, const std::string& english, const std::string& value);

 private:
  void Load(const std::string& code);
  void Index();

  // Tag -> text of the first element of that name (none: it had no "text").
  std::unordered_map<std::string, std::optional<std::string>> index_;
};

}  // namespace Project::Game
