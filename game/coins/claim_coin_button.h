#pragma once
// ClaimCoinButton: a button that offers the free coin gift with a chest picture. It can be pressed only
// while the gift is due (the main gift countdown has ended), the device is online and a rewarded video
// is loaded; without a video it looks again every 2 s. The chest is shut while the gift is counting
// down and stands open, rocking, while it is due.
#include <array>
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/screens/shop_controller.h"

namespace Project::Game {


/// The claim-coin button of the menus, the game bar and the shop.
class ClaimCoinButton : public Engine::Component {
 public:
  static constexpr float kRecheckSeconds = 2.0f;  ///< how soon a missing video is looked for again

  Engine::Ref<Engine::Button> claimCoinButton;    ///< the button
  Engine::Ref<Engine::Object> chestTransform;     ///< the chest that rocks while open (optional)
  Engine::Ref<ShopController> shopController;     ///< the shop whose claim pictures the button shows (optional)
  std::shared_ptr<Engine::AudioClip> alertChest;  ///< played when the chest is opened by RewardAnim
  std::array<const Engine::Sprite*, 2> chestStatus{};  ///< 0 closed chest, 1 open chest
  Engine::Ref<Engine::Image> chest;               ///< the chest picture
  bool recheckButton = false;                     ///< a video is looked for again when timeRecheck runs out
  float timeRecheck = 10;                         ///< seconds until then

  /// Sets the button up and follows the end and restart of the gift countdown.
  void OnStart() override;
  /// The same each time the button is shown again (a badge that was hidden while counting down).
  void OnEnable() override;
  /// Counts down to the next look for a video.
  void OnUpdate() override;
  /// Stops following the countdown.
  void OnDisable() override;
  /// Online, the gift due and a video loaded: pressable; otherwise not (and a video is looked for again
  /// in 2 s while the gift is due and none is loaded).
  void CheckButton();
  /// The countdown ended (true) or restarted (false): the button and the chest follow.
  void CallBackButton(bool interact);
  /// Opens (with its alert) or shuts the chest.
  void RewardAnim(bool play);
  /// True while the chest shows open.
  bool ChestOpen() const { return chestOpen_; }

 private:
  void SetButtonStatus(bool interactable, int picture);
  void ShowChest(bool open);
  void Follow();
  void Refresh();

  Engine::Event<bool>::Token listening_ = 0;
  bool chestOpen_ = false;
};

}  // namespace Project::Game
