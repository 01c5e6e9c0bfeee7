#pragma once
// TutorialFinger: one pulsing finger of the chest or eraser tutorial. Shown, it shrinks to its pulse
// size and pulses there until it is hidden.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "game/tutorial/type_status.h"

namespace Project::Game {

/// A tutorial finger (on each finger object).
class TutorialFinger : public Engine::Component {
 public:
  /// What a finger is for.
  struct fingerData {
    TypeStatus type = TypeStatus::BLOCK_TUTORIAL;
    std::int32_t fingerIndex = 0;  ///< its index in the controller's list when it was assigned
  };
  static constexpr float kPulseSmall = 0.85f;  ///< the pulse's small scale, of the finger's own
  static constexpr float kGrowSeconds = 0.5f;  ///< to the small scale when shown
  static constexpr float kPulseSeconds = 1.0f; ///< each leg of the pulse

  fingerData _fingerData;
  Engine::Ref<Engine::Object> _transform;  ///< its own object

  void OnCreate() override;
  /// Shown: the pulse starts from the finger's own scale.
  void OnEnable() override;
  /// Hidden: the pulse stops and the scale is the finger's own again.
  void OnDisable() override;
  /// A finger with its own drawing layer (over the board's later cells) shows only while the game is the
  /// screen in use, so no popup over the game has it on top.
  void OnUpdate() override;
  /// Sets what the finger is for.
  void SetData(std::int32_t index, TypeStatus type);
  /// Puts the finger on target: its child, at its position.
  void SetAppearFinger(Engine::Object* target);
  /// The pulse: to the small scale, then between it and the full scale for as long as the finger shows.
  void AnimationFinger();

 private:
  Engine::Vec3 ownScale_{1, 1, 1};
};

}  // namespace Project::Game
