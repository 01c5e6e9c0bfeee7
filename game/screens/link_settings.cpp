/*
 * Reads the game's outgoing links from settings text and builds the review and other-game
 * addresses from them. FromJson starts with the defaults and replaces only fields that are present
 * as text, so a damaged or partial file still gives usable settings. The URL methods then combine
 * these with the store values in app.
 */
#include "game/screens/link_settings.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Project::Game {
namespace {
// Letters, digits and "-._~" stand; everything else is percent-encoded, so a setting can never add a
// second query key or leave the page.
std::string EscapeQueryValue(const std::string& value) {
  std::string out;
  // Unsigned, so a UTF-8 byte such as 0xC3 prints as C3 and not as a sign-extended negative
  // number.
  for (unsigned char c : value) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      // The doubled percent sign prints one, then come two hex digits: a space (32) becomes %20.
      // With the terminator that exactly fills the four bytes.
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

void Take(const nlohmann::json& doc, const char* key, std::string& field) {
  const auto it = doc.find(key);
  if (it == doc.end()) return;
  if (it->is_string())
    field = it->get<std::string>();
  else
    Engine::LogError(std::string("Link settings: '") + key + "' is not text; the default stands");
}
}  // namespace

LinkSettings LinkSettings::FromJson(const std::string& text, AppSettings app) {
  LinkSettings s;
  s.app = std::move(app);
  // The false turns exceptions off: malformed text gives a discarded value, which fails the object
  // test below.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return s;  // the build's settings reader has said so already
  Take(doc, "otherGamePackage", s.otherGamePackage);
  Take(doc, "reviewURL", s.reviewURL);
  Take(doc, "aboutURL", s.aboutURL);
  return s;
}

LinkSettings LinkSettings::Load() {
  return FromJson(Engine::Resources::LoadText("settings.json").value_or(""), AppSettings::Load());
}

std::string LinkSettings::ReviewURL() const { return reviewURL.empty() ? app.StoreDetailsUrl() : reviewURL; }

std::string LinkSettings::OtherGameURL() const {
  return app.storeHost + "/store/apps/details?id=" + EscapeQueryValue(otherGamePackage);
}

}  // namespace Project::Game
