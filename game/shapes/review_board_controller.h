#pragma once
// ReviewBoardController: the press-and-hold control of the game-over screen that hides the panel so
// the player can look at the final board.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace Project::Game {

/// The board-review control.
class ReviewBoardController : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> gameOver;  ///< the hidden panel while held; empty otherwise
  Engine::Ref<Engine::Image> backdrop;   ///< the screen's dim, cleared while held so the board shows as it is

  /// Takes presses and releases.
  bool HandlesPointer() const override { return true; }
  /// A press on the control hides the game-over panel and the dim (a second press while held changes nothing).
  void OnPointerDown(Engine::PointerEventData& data) override;
  /// The release shows the panel (and the dim) again.
  void OnPointerUp(Engine::PointerEventData& data) override;

 private:
  float dim_ = 0;  // the dim's opacity before the press
};

}  // namespace Project::Game
