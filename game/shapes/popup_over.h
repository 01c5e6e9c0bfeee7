#pragma once
// PopupOver: the popup that rescues a lost game for 100 coins of the coin balance. At most one copy
// lives, kept across scene loads on a layer of its own above the screens; while shown it is on the
// screen stack, so the back key closes it.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

/// The coin rescue popup (one per run).
class PopupOver : public Project::Game::Singleton<PopupOver> {
 public:
  static constexpr const char* kPath = "Prefabs/Popups/PopupOver";  ///< its template

  /// The one live popup.
  static inline Engine::Ref<PopupOver>& Instance = Project::Game::Singleton<PopupOver>::instance;
  /// Raised by a rescue through an advert (nothing in the game raises it).
  static inline Engine::Event<> OnRescueAdsSuccess;

  Engine::Ref<Engine::Object> needCoin;     ///< the notice that coins are short
  Engine::Ref<Engine::Object> gameOverObj;  ///< not read
  Engine::Ref<Engine::Text> coinText;       ///< the coin balance, kept current while shown
  Engine::Ref<Engine::Button> btnPay;       ///< the 100-coin rescue
  Engine::Ref<Engine::Text> txtPayReason;   ///< why the coin balance cannot pay it now

  /// Becomes the one live popup and survives scene loads, or gives way to an earlier one.
  void OnCreate() override;
  /// Hides the short-of-coins notice and shows the coin balance.
  void OnEnable() override;
  /// Hides itself once the lost game it was opened for is gone; the pay button follows the coin balance.
  void OnUpdate() override;
  /// Pays 100 coins, back to the game and the cross rescue; shows the notice when coins are short.
  void RescueCoin();
  /// Does nothing: this popup rescues for coins only (it shows no video button).
  void RescueAds();
  /// Closes the popup (click sound, touch test).
  void OnCloseButtonPressed();
  /// Shows the one popup (made from its template when none is live) and puts it on the stack.
  static void Show();

 private:
  // Takes the popup off the stack and away (or only hides it when it is not on top).
  void Close();
  // The coin balance and whether it pays the rescue.
  void ShowBalance();
};
