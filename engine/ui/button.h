#pragma once
// Button: a touchable element that raises onClick when pressed and released over it without a drag.
// Its tint multiplies the graphic's own colour: the pressed tint while held, the disabled tint while it
// or a canvas group above it is not interactable. A colour set on the graphic by someone else (a tween,
// the game) becomes the new base the tints apply to.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace Engine {

/// A clickable UI element.
class Button : public Component {
 public:
  bool interactable = true;                    ///< false: shows the disabled tint and takes no clicks
  Ref<Image> targetGraphic;                    ///< image to tint; empty: the object's own Image
  Color normalColor{1, 1, 1, 1};               ///< tint at rest
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};     ///< tint while held
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f}; ///< tint while not interactable
  Event<> onClick;                             ///< raised on a click

  /// Subscribes a click listener.
  void AddListener(std::function<void()> listener);
  /// Removes every click listener.
  void RemoveAllListeners();
  /// Interactable, and every canvas group above lets it be.
  bool IsInteractable() const;

  /// Buttons take pointer notices.
  bool HandlesPointer() const override { return true; }
  /// Shows the tint of the current state.
  void OnEnable() override;
  /// Follows changes of interactable (its own flag or a group's).
  void OnUpdate() override;
  /// Drops the pressed state.
  void OnDisable() override;
  /// Shows the pressed tint.
  void OnPointerDown(PointerEventData&) override;
  /// Back to the normal tint.
  void OnPointerUp(PointerEventData&) override;
  /// Raises onClick when interactable.
  void OnPointerClick(PointerEventData&) override;

 private:
  enum class State { None, Normal, Pressed, Disabled };
  Image* Graphic() const;
  State CurrentState() const;
  void Refresh();
  void Tint(Color tint);

  State shown_ = State::None;
  bool pressed_ = false;
  Ref<Image> tinted_;  // the graphic the last tint went to
  Color base_;         // its colour before our tint
  Color applied_;      // the colour we wrote
};

}  // namespace Engine
