#pragma once
// AccessSwitch: an on/off switch of the settings bound to the colour-blind marks or to reduced motion:
// it shows the stored choice when it opens, and a flip stores the new one (with the click sound).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/toggle.h"

namespace Project::Game {

/// A settings switch bound to an access setting.
class AccessSwitch : public Engine::Component {
 public:
  /// Which setting it stands for.
  enum class Kind { Marks, ReducedMotion };

  Kind kind = Kind::Marks;             ///< the setting it stands for
  Engine::Ref<Engine::Toggle> toggle;  ///< the switch element

  /// Shows the stored setting and follows flips.
  void OnEnable() override;
  /// Stops following.
  void OnDisable() override;

 private:
  bool Stored() const;
  void Flipped(bool on);

  Engine::Event<bool>::Token flips_ = 0;
};

}  // namespace Project::Game
