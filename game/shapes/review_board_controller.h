#pragma once
// ReviewBoardController: the press-and-hold control of the game-over screen that hides the panel so
// the player can look at the final board.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// The board-review control.
class ReviewBoardController : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> gameOver;  ///< the hidden panel while held; empty otherwise

  /// Takes presses and releases.
  bool HandlesPointer() const override { return true; }
  /// A press on the control hides the game-over panel (a second press while held changes nothing).
  void OnPointerDown(Engine::PointerEventData& data) override;
  /// The release shows the panel again.
  void OnPointerUp(Engine::PointerEventData& data) override;
};

}  // namespace Project::Game
