#pragma once
// LinkSettings: the web addresses the menus open (store pages, review page, about and privacy pages).
// They are settings of the build, read from data/settings.json; a missing or broken file leaves the
// defaults and says so in the log.
#include <string>

namespace Project::Game {

/// The addresses opened by the menus' link buttons.
class LinkSettings {
 public:
  std::string storeHost = "https://store.example.org";        ///< the app store's host
  std::string otherGamePackage = "org.example.blockpuzzle2";  ///< the maker's other game (settings' rate)
  std::string privacyHost = "https://blockpuzzle.example.org"; ///< host of the privacy-policy page
  std::string reviewURL = "https://store.example.org/store/apps/details?id=org.example.blockpuzzle";  ///< review page
  std::string aboutURL = "https://blockpuzzle.example.org/about/";  ///< about page

  /// The settings read once from data/settings.json (defaults where a value is missing).
  static const LinkSettings& Current();
  /// Reads the addresses from a settings document; keeps the defaults of missing or mistyped values.
  static LinkSettings FromJson(const std::string& text);

  /// The store's details page of a package ("/store/apps/details?id=..."), the identifier escaped.
  std::string StoreDetailsURL(const std::string& package) const;
  /// The privacy-policy page ("/privacy-policy/" on its host).
  std::string PrivacyURL() const;
};

}  // namespace Project::Game
