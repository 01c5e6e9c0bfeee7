#pragma once
// KeyFocus: keyboard reach for every screen. Tab moves a focus ring over the buttons and switches the
// player can press now (Shift+Tab goes back), in reading order; Enter presses the one in the ring as a
// click would. A control counts when a tap on its centre would reach it, so buttons under a popup's
// backdrop, switched off or greyed out are skipped, and a new screen needs no code of its own. While a
// press is held (the mouse, or a shape held by the keys) or a text field is being typed in, Tab and Enter
// wait and the ring hides.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"

namespace Engine {
class Image;
class Object;
class Scene;
}  // namespace Engine

namespace Scenes {

/// The focus ring and its keys (one per scene that opens screens).
class KeyFocus : public Engine::Component {
 public:
  static constexpr int kSortingOrder = 950;  ///< above the screens and the advert cover
  static constexpr float kMargin = 10;       ///< the ring's distance outside the control, canvas units

  /// Places the "KeyFocus" layer with its ring in a scene.
  static KeyFocus& Place(Engine::Scene& scene);

  /// The control in the ring, or null.
  Engine::Object* Focused() const { return focused_.get(); }
  /// Every control a tap could reach now, in reading order (top row first, left to right).
  std::vector<Engine::Object*> Reachable() const;
  /// Moves the ring to the next reachable control (or the previous one), round the list.
  void Step(bool backwards);
  /// Presses the control in the ring as a tap on its centre would; false when there is none.
  bool Press();

  /// Tab, Shift+Tab and Enter; the ring follows its control.
  void OnUpdate() override;

 private:
  bool CanReach(const Engine::Object& control) const;
  void ShowRing();

  Engine::Ref<Engine::Object> focused_;
  Engine::Ref<Engine::Image> ring_;
};

}  // namespace Scenes
