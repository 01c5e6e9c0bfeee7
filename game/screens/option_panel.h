#pragma once
// OptionPanel: the row of option buttons (settings, shop, language, rate, messages, share).
#include "engine/core/component.h"

namespace Project::Game {

/// The option buttons.
class OptionPanel : public Engine::Component {
 public:
  /// Opens "Settings".
  void OnSettingsButtonPressed();
  /// Opens "Shop".
  void OnShopButtonPressed();
  /// Opens "SelectLanguage" (no touch check).
  void OnSelectLanguageButtonPressed();
  /// Opens the store's review page while the internet is reachable.
  void OnRateButtonPressed();
  /// Clicks only.
  void OnMessagesButtonPressed();
  /// Clicks only.
  void OnShareButtonPressed();
};

}  // namespace Project::Game
