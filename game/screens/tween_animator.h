#pragma once
// TweenAnimator: the animation state machine of a screen part, built from tweens. Each trigger name
// has a clip (a function that starts tweens on the object); setting a trigger stops what the animator
// was playing and starts that clip. The popup clips are "Open" (grow in with a springy overshoot and
// fade in) and "Close" (shrink and fade out); the backdrop clips are "FadeIn" and "FadeOut".
#include <functional>
#include <map>
#include <string>

#include "engine/core/component.h"

namespace Engine {
class Object;
}

namespace Project::Game {

/// Named tween clips on one object, started by trigger.
class TweenAnimator : public Engine::Component {
 public:
  using Clip = std::function<void(Engine::Object&)>;

  /// Seconds the popup takes to grow in.
  static constexpr float kOpenSeconds = 0.28f;
  /// Seconds the popup and its backdrop take to leave (shorter than the 0.2 s before a closed popup goes).
  static constexpr float kCloseSeconds = 0.18f;

  /// Adds (or replaces) the clip of a trigger; prepare, if given, puts the object in the clip's start pose.
  void AddClip(const std::string& trigger, Clip play, Clip prepare = {});
  /// True when the trigger has a clip.
  bool HasTrigger(const std::string& trigger) const { return clips_.count(trigger) != 0; }
  /// Stops what plays and starts the trigger's clip; false (nothing happens) for an unknown trigger.
  bool SetTrigger(const std::string& trigger);
  /// Puts the object in the start pose of the trigger's clip without playing it (no pose: nothing).
  void Prepare(const std::string& trigger);
  /// The last trigger set (empty before the first).
  const std::string& LastTrigger() const { return last_; }

  /// Gives an animator the popup clips "Open" and "Close" (adds a canvas group to fade the panel).
  static void AddPopupClips(TweenAnimator& animator);
  /// Gives an animator on a backdrop image the clips "FadeIn" (to shownAlpha) and "FadeOut".
  static void AddFadeClips(TweenAnimator& animator, float shownAlpha);

 private:
  struct Entry {
    Clip play;
    Clip prepare;
  };
  std::map<std::string, Entry> clips_;
  std::string last_;
};

}  // namespace Project::Game
