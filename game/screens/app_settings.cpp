/*
 * Turns a JSON settings file into the store and privacy addresses. Load reads the text and hands
 * it to Parse, which starts from the struct's defaults and overwrites just the entries that hold a
 * text. The URL methods then join host, path and filtered identifier on each call.
 */
#include "game/screens/app_settings.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Project::Game {
namespace {
using Json = nlohmann::json;

void Read(const Json& object, const char* key, std::string& out, const std::string& source) {
  // A missing key keeps the default without a log line. This test must come before the indexing,
  // which is undefined for an absent key on a const JSON object.
  if (!object.is_object() || !object.contains(key)) return;
  const Json& value = object[key];
  if (value.is_string())
    out = value.get<std::string>();
  else
    Engine::LogError(source + ": '" + key + "' is not a text; keeping '" + out + "'");
}

// Identifiers go into a query: keep them to the characters store identifiers use.
std::string QueryValue(const std::string& value) {
  std::string out;
  // Other characters are dropped, not escaped: "a&b c" becomes "abc". The cast is needed because
  // isalnum is undefined for negative char values.
  for (char c : value)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-') out += c;
  return out;
}
}  // namespace

AppSettings AppSettings::Load() {
  const std::optional<std::string> text = Engine::Resources::LoadText("settings.json");
  if (!text) {
    Engine::LogError("settings.json: not found in the data folder; using the default addresses");
    return {};
  }
  return Parse(*text, "settings.json");
}

AppSettings AppSettings::Parse(const std::string& text, const std::string& source) {
  AppSettings settings;
  // With exceptions turned off, broken JSON comes back as a discarded value, tested next.
  const Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Engine::LogError(source + ": not a JSON object; using the default addresses");
    return settings;
  }
  if (root.contains("store")) {
    const Json& store = root["store"];
    // No return is needed here: Read ignores a non-object, so the three store defaults stay.
    if (!store.is_object()) Engine::LogError(source + ": 'store' is not an object; using the default store");
    Read(store, "host", settings.storeHost, source);
    Read(store, "packageId", settings.packageId, source);
    Read(store, "developerId", settings.developerId, source);
  }
  Read(root, "privacyHost", settings.privacyHost, source);
  return settings;
}

std::string AppSettings::StoreDetailsUrl() const {
  return storeHost + "/store/apps/details?id=" + QueryValue(packageId);
}

std::string AppSettings::DeveloperUrl() const { return storeHost + "/store/apps/dev?id=" + QueryValue(developerId); }

std::string AppSettings::PrivacyPolicyUrl() const { return privacyHost + "/privacy-policy/"; }

}  // namespace Project::Game
