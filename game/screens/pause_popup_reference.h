#pragma once
// PausePopupReference: points at the elements of the pause popup that the theme dresses; after dressing
// it gives the sound button the theme's on and off pictures.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/screens/sound_button.h"

namespace Project::Game {

/// The theme's view of the pause popup.
class PausePopupReference : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> resumeButton;        ///< resume button picture
  Engine::Ref<Engine::Image> homeButton;          ///< home button picture
  Engine::Ref<Engine::Image> restartButton;       ///< restart button picture
  const Engine::Sprite* soundButtonOn = nullptr;  ///< the sound-on picture (the theme may replace it)
  const Engine::Sprite* soundButtonOff = nullptr; ///< the sound-off picture (the theme may replace it)
  Engine::Ref<Engine::Image> rankingButton;       ///< leaderboard button picture
  Engine::Ref<SoundButton> soundButton;           ///< the popup's sound switch

  /// AddPausePopupTheme, then the sound pictures into the sound button.
  void OnStart() override;
};

}  // namespace Project::Game
