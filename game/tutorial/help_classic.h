#pragma once
// HelpClassic: the basic-help overlay's moving hand. A second after the overlay first shows, the overlay
// fades in and the hand goes from the first tray slot to the board and back, again and again; the first
// slot's shape is drawn over the overlay meanwhile.
#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// The basic-help overlay (on the overlay object).
class HelpClassic : public Engine::Component {
 public:
  static constexpr const char* kBoardArea = "Board";  ///< the gameplay screen's child the hand goes to
  static constexpr float kStartDelay = 1.0f;          ///< seconds from the first frame to the hand

  Engine::Ref<Engine::Object> handImage;  ///< the hand picture
  Engine::Vec3 firstPosition{};           ///< the hand's stop over the first tray slot (world)
  Engine::Vec3 secondPosition{};          ///< the hand's stop over the board (world)
  /// The first stop, from the slot's centre (world units): the fingertip on the shape, the hand clear of the banner.
  Engine::Vec3 slotOffset{0.2f, 0.2f, 0};

  void OnStart() override;
  /// Leaves the first slot's shape drawn as before.
  void OnDisable() override;
  /// Takes the two stops, lifts the first slot's shape over the overlay, fades in and starts the loop.
  void StartHelp();
  /// One round: at the tray, 1 s later to the board over 1 s, 1 s later back over 0.5 s, again.
  void AnimateInLoop();

 private:
  Engine::Ref<Engine::Object> liftedShape_;  // the shape given its own drawing order
};

}  // namespace Project::Game
