#include "game/screens/link_settings.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/resources.h"

namespace Project::Game {
namespace {
constexpr const char* kFile = "settings.json";

// Letters, digits and "-._~" stand; everything else is percent-encoded, so a setting can never add a
// second query key or leave the page.
std::string EscapeQueryValue(const std::string& value) {
  std::string out;
  for (unsigned char c : value) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

void Take(const nlohmann::json& doc, const char* key, std::string& field) {
  if (auto it = doc.find(key); it != doc.end() && it->is_string()) field = it->get<std::string>();
}
}  // namespace

LinkSettings LinkSettings::FromJson(const std::string& text) {
  LinkSettings s;
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    Engine::LogError(std::string("Link settings: ") + kFile + " is not a JSON object; the default addresses stand");
    return s;
  }
  Take(doc, "storeHost", s.storeHost);
  Take(doc, "otherGamePackage", s.otherGamePackage);
  Take(doc, "privacyHost", s.privacyHost);
  Take(doc, "reviewURL", s.reviewURL);
  Take(doc, "aboutURL", s.aboutURL);
  return s;
}

const LinkSettings& LinkSettings::Current() {
  static const LinkSettings settings = [] {
    if (auto text = Engine::Resources::LoadText(kFile)) return FromJson(*text);
    return LinkSettings{};
  }();
  return settings;
}

std::string LinkSettings::StoreDetailsURL(const std::string& package) const {
  return storeHost + "/store/apps/details?id=" + EscapeQueryValue(package);
}

std::string LinkSettings::PrivacyURL() const { return privacyHost + "/privacy-policy/"; }

}  // namespace Project::Game
