#pragma once
// MusicButton: the on/off button of the background music. A press clicks and flips the switch; the
// picture follows every change while the button is shown.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Project::Game {

/// The music switch button.
class MusicButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> btnMusic;              ///< the button
  Engine::Ref<Engine::Image> btnMusicImage;          ///< its picture
  const Engine::Sprite* musicOnSprite = nullptr;     ///< shown while music is on
  const Engine::Sprite* musicOffSprite = nullptr;    ///< shown while music is off

  /// Listens to the music switch and shows its current state.
  void OnEnable() override;
  /// Attaches the click.
  void OnStart() override;
  /// Stops listening.
  void OnDisable() override;

 private:
  void OnClick();
  void Show(bool on);

  Engine::Event<bool>::Token listening_ = 0;
};

}  // namespace Project::Game
