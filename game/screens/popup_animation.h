#pragma once
// PopupAnimation: the opening and closing of a popup. The panel ("WindowContent") grows in over a dark
// backdrop ("BlackLayImage") that fades in; on removal both leave and the popup is destroyed 0.2 s later
// (or only hidden). Without a panel or its animator the popup opens and closes without animation.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Image;
class Object;
}  // namespace Engine

namespace Project::Game {

class TweenAnimator;

/// Open and close transitions of a popup (on the popup's root object).
class PopupAnimation : public Engine::Component {
 public:
  /// Seconds between removal and destruction.
  static constexpr float kRemoveDelay = 0.2f;

  bool AnimateOnLoad = true;                      ///< play the opening animation
  bool AnimateOnDestroy = true;                   ///< play the closing animation
  bool DestroyOnRemove = true;                    ///< destroy after closing (else only hide)
  bool UseBackgroundFadeEffect = true;            ///< fade the backdrop in and out
  Engine::Ref<Engine::Image> BlackLayImage;       ///< the dark backdrop behind the popup
  Engine::Ref<Engine::Object> WindowContent;      ///< the popup's panel
  Engine::Ref<TweenAnimator> PopupAnimator;       ///< taken from WindowContent at creation
  Engine::Ref<TweenAnimator> BlackLayFadeAnimator;///< taken from BlackLayImage at creation

  /// Takes the animators and clears the flags that cannot work without them.
  void OnCreate() override;
  /// The popup was created: its opening plays on the next frame.
  void OnWindowAdded();
  /// Plays the opening ("Open", and "FadeIn" with the backdrop effect).
  void ShowStartAnimation();
  /// Plays the closing ("Close", "FadeOut"), then destroys the popup 0.2 s later or hides it now.
  void OnWindowRemove();
  /// Destroys the popup (the end of the closing).
  void OnRemoveTransitionComplete();
};

}  // namespace Project::Game
