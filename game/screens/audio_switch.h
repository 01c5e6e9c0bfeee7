#pragma once
// AudioSwitch: an on/off switch of the settings that stands for the sound or the music switch: a flip
// changes the stored switch, and a change made elsewhere (the pause popup's buttons) moves the switch.
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"

namespace Project::Game {

/// A settings switch bound to the sound or the music switch.
class AudioSwitch : public Engine::Component {
 public:
  /// Which switch it stands for.
  enum class Kind { Sound, Music };

  Kind kind = Kind::Sound;          ///< the switch it stands for
  Engine::Ref<Engine::Toggle> toggle; ///< the switch element

  /// Shows the stored switch and follows its changes.
  void OnEnable() override;
  /// Stops following.
  void OnDisable() override;

 private:
  bool Stored() const;
  void Flipped(bool on);
  Engine::Event<bool>& Notice() const;

  Engine::Event<bool>::Token listening_ = 0;
  Engine::Event<bool>::Token flips_ = 0;
};

}  // namespace Project::Game
