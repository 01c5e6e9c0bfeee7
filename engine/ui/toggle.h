#pragma once
// Toggle: an on/off switch. A click flips it and raises onValueChanged with the new value; the track
// takes the on or off colour and the knob slides to the right (on) or left (off) end.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace Engine {

class Image;
class Object;

/// An on/off switch element.
class Toggle : public Component {
 public:
  bool interactable = true;                     ///< false: takes no clicks
  Ref<Image> track;                             ///< coloured by the state
  Ref<Object> knob;                             ///< slides between the ends
  float knobTravel = 40;                        ///< knob x at "on" (and minus this at "off"), canvas units
  Color onColor = Color::Hex(0x2fbf71);         ///< track colour when on
  Color offColor = Color::Hex(0x4a5080);        ///< track colour when off
  Event<bool> onValueChanged;                   ///< raised with the new value after a change

  /// The current value.
  bool isOn() const { return isOn_; }
  /// Sets the value; raises onValueChanged when it changes.
  void SetIsOn(bool on);
  /// Sets the value and the look without raising anything (to show a stored setting).
  void SetIsOnWithoutNotify(bool on);

  /// Toggles take pointer notices.
  bool HandlesPointer() const override { return true; }
  /// Shows the current value.
  void OnEnable() override { Show(); }
  /// Flips the value.
  void OnPointerClick(PointerEventData&) override;

 private:
  void Show();
  bool isOn_ = false;
};

}  // namespace Engine
