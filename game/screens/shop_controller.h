#pragma once
// ShopController: the shop scene's controller. It runs the shop's free offer (50 coins for a rewarded
// video, offered again when the gift countdown ends), keeps a highlight pulsing on it, shows a notice
// while the device is offline and returns the player to the scene the shop was opened from.
#include <array>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

class PopupCoin;

/// The shop (scene singleton).
class ShopController : public Singleton<ShopController> {
 public:
  /// Seconds between the back press and the scene change.
  static constexpr float kBackDelay = 0.1f;
  /// The highlight's pulse: up to this opacity, down to the next, each over kFlashSeconds, then a pause.
  static constexpr float kFlashHigh = 0.6f, kFlashLow = 0.3f, kFlashSeconds = 0.5f, kFlashPause = 0.1f;

  Engine::Ref<PopupCoin> popupCoin;                       ///< the shop's coin popup
  Engine::Ref<Engine::Button> claimCoinButton;            ///< the free-coin button
  std::array<const Engine::Sprite*, 2> statusClaimImage{};  ///< the button's looks; the second after a claim
  Engine::Ref<Engine::Image> flashImage;                  ///< the pulsing highlight
  Engine::Ref<Engine::Object> internetCheck;              ///< the offline notice
  Engine::Ref<Engine::Object> textTime;                   ///< the gift countdown's text (may be unset)

  /// No focus reaction in the shop; starts the highlight, shows the notice when offline and the gift
  /// countdown in textTime.
  void OnStart() override;
  /// The back key (Escape) leaves the shop like its back button.
  void OnUpdate() override;

  /// The free-coin button: takes the press away and shows the rewarded video.
  void ClaimCoinButtonClick();
  /// The video paid: 50 coins through the popup, the button's second look, the reward's kind stored.
  void OnClaimCoinSuccess();
  /// Click sound; 0.1 s later back to the game or the menu, whichever opened the shop (neither: stay).
  void BackToMenu();
  /// One cycle of the highlight pulse; the next starts after it.
  void MovingFlash();
  /// Runs action seconds of real time from now on this controller (dropped when the shop goes).
  void Later(float seconds, std::function<void()> action);
};

}  // namespace Project::Game
