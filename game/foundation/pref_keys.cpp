/*
 * Builds the per-mode keys and converts yes/no values to and from stored text. The two text forms
 * are read differently: one ignores case and surrounding space and falls back to a default, the
 * other compares exactly, so a key has to be read and written in the same form.
 */
#include "game/foundation/pref_keys.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"

namespace Project::Game {
namespace {
std::string Lower(std::string s) {
  // tolower is undefined for negative char values, hence the unsigned char parameter.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  // Blank text returns here, which keeps npos out of the length arithmetic below.
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

std::string PrefKeys::GameProgress(GameMode mode) { return "GameProgress" + GameModeName(mode); }
std::string PrefKeys::BestScore(GameMode mode) { return "BestScore_" + GameModeName(mode); }
std::string PrefKeys::IsHelpShown(GameMode mode) { return "isHelpShown_" + GameModeName(mode); }

bool PrefKeys::ParseTrueFalse(const std::string& text, bool& out) {
  const std::string t = Lower(Trim(text));
  // On failure out keeps its earlier value, so callers set their fallback before the call.
  if (t != "true" && t != "false") return false;
  out = (t == "true");
  return true;
}

bool PrefKeys::ReadTrueFalse(const std::string& key, bool defaultValue) {
  const Engine::Prefs& prefs = Engine::Prefs::Current();
  // Checked first so that a missing key is not logged as damaged.
  if (!prefs.HasKey(key)) return defaultValue;
  bool value = defaultValue;
  if (!ParseTrueFalse(prefs.GetString(key, ""), value)) {
    // A damaged value must not stop the game; the stored text is left as it is.
    Engine::LogError("Stored value of '" + key + "' is not True or False; using the default");
    return defaultValue;
  }
  return value;
}

bool PrefKeys::ReadTrueFalse(const std::string& key, const char* defaultText) {
  bool fallback = false;
  // A null or unreadable default text leaves fallback at false.
  ParseTrueFalse(defaultText ? defaultText : "", fallback);
  return ReadTrueFalse(key, fallback);
}

void PrefKeys::WriteTrueFalse(const std::string& key, bool value) {
  Engine::Prefs::Current().SetString(key, value ? "True" : "False");
}

// "True" reads as no here, so a key written by WriteTrueFalse needs ReadTrueFalse.
bool PrefKeys::ReadLowerTrue(const std::string& key) { return Engine::Prefs::Current().GetString(key, "") == "true"; }

void PrefKeys::WriteLowerTrue(const std::string& key, bool value) {
  Engine::Prefs::Current().SetString(key, value ? "true" : "false");
}

}  // namespace Project::Game
