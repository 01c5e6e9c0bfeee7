#pragma once
// AppSettings: the addresses a build points at, read from data/settings.json: the app store (its host,
// this game's package identifier, the developer identifier) and the host of the privacy-policy page. A
// missing or broken file, or a missing or mistyped entry, gets one log line and the default.
#include <string>

namespace Project::Game {

/// The build's outside addresses.
struct AppSettings {
  std::string storeHost = "https://store.example.org";  ///< scheme and host of the app store
  std::string packageId = "org.example.blockpuzzle";     ///< this game's store package identifier
  std::string developerId;                               ///< the developer's store identifier
  std::string privacyHost = "https://www.example.org";   ///< scheme and host of the privacy-policy page

  /// Reads settings.json from the data folder.
  static AppSettings Load();
  /// Reads settings from the text of a settings file; source names it in log lines.
  static AppSettings Parse(const std::string& text, const std::string& source);

  /// The store's page of this game ("/store/apps/details?id=...").
  std::string StoreDetailsUrl() const;
  /// The store's page of the developer ("/store/apps/dev?id=...").
  std::string DeveloperUrl() const;
  /// The privacy-policy page ("/privacy-policy/").
  std::string PrivacyPolicyUrl() const;
};

}  // namespace Project::Game
