#pragma once
// SoundButton: the on/off button of the sound effects. A press clicks and flips the switch; every change
// of the switch clicks (heard only when sound is now on) and shows the matching picture.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Project::Game {

/// The sound-effects switch button.
class SoundButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> btnSound;              ///< the button
  Engine::Ref<Engine::Image> btnSoundImage;          ///< its picture
  const Engine::Sprite* soundOnSprite = nullptr;     ///< shown while sound is on
  const Engine::Sprite* soundOffSprite = nullptr;    ///< shown while sound is off

  /// Listens again, and shows the current switch, when shown again after its first frame.
  void OnEnable() override;
  /// Listens to the sound switch, attaches the click and shows the current switch.
  void OnStart() override;
  /// Stops listening.
  void OnDisable() override;

 private:
  void Listen();
  void OnClick();
  void OnSoundStatusChanged(bool on);
  void Show(bool on);

  Engine::Event<bool>::Token listening_ = 0;
  bool firstFrameDone_ = false;
};

}  // namespace Project::Game
