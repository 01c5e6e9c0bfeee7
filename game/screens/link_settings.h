#pragma once
// LinkSettings: the web pages the in-game menus open: the store's review page of this game, the store
// page of the maker's other game, the about page and the privacy page. The store and privacy hosts are
// the build's AppSettings; the rest are further entries of data/settings.json. A missing or mistyped
// entry keeps its default.
#include <string>

#include "game/screens/app_settings.h"

namespace Project::Game {

/// The addresses opened by the menus' link buttons.
struct LinkSettings {
  AppSettings app;                                         ///< store and privacy hosts
  std::string otherGamePackage = "org.example.blockpuzzle2";  ///< the maker's other game (settings' rate)
  std::string reviewURL;                                   ///< review page; empty: this game's store page
  std::string aboutURL = "https://www.example.org/about/"; ///< about page

  /// Reads data/settings.json (defaults where it says nothing).
  static LinkSettings Load();
  /// Reads the menus' entries from a settings document over the build's settings app.
  static LinkSettings FromJson(const std::string& text, AppSettings app);

  /// The store's review page of this game.
  std::string ReviewURL() const;
  /// The store's page of the maker's other game, its identifier escaped.
  std::string OtherGameURL() const;
  /// The privacy-policy page.
  std::string PrivacyURL() const { return app.PrivacyPolicyUrl(); }
};

}  // namespace Project::Game
