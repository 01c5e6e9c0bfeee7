#pragma once
// RotateShapeController: the rotate prop (turn tray shapes for coins) and the shape-change prop.
//
// Minimal form until the rotate prop is built: the tray record, the rotatable-slot test, the square
// rule of the board status hand-over and the two buttons that the spawner disables at game over.
// Coins, the buttons' own handlers, turning and the shape-change prop come with the prop itself.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

class ShapeCatalogue;
class ShapeInfo;

/// The rotate and shape-change props (scene singleton).
class RotateShapeController : public Singleton<RotateShapeController> {
 public:
  std::array<Engine::Ref<Engine::Object>, 3> rotateObject;  ///< per-slot rotate icon
  std::vector<std::int32_t> nonRotateShapeID;               ///< ids of shapes that never turn (the squares)
  bool rotatedMode = false;                                 ///< the rotate prop is on
  std::vector<int> passShape;                               ///< slots whose shapes can turn (last test)
  std::array<std::int32_t, 3> rotateShapeID{
      -1, -1, -1};                           ///< per slot, the id recorded when the prop went on or the tray was filled
  Engine::Ref<Engine::Button> rotateButton;  ///< the rotate prop's button
  Engine::Ref<Engine::Button> destructButton;  ///< the other prop button, disabled with it at game over

  /// Takes the shapes that never turn from the catalogue.
  void UseCatalogue(const ShapeCatalogue& catalogue);
  /// Records the tray: each slot's ShapeID, or -1 for an empty slot.
  void AddOriginalShape();
  /// After a new tray shape while the prop is on: marks the turnable shapes and shows their icons.
  void RecheckRotate();
  /// The board status test's hand-over while the prop is on (the square rule switches the prop off).
  void CheckContinueRotate();
  /// Shows or hides a slot's rotate icon and forgets the slot's recorded id.
  void TurnOffRotateShape(bool active, int index);
  /// Turns a tapped tray shape to its next orientation (minimal form: logged, the shape stays).
  void RotateShape(ShapeInfo* shape);
  /// Charges the coins of a turn once the turned shape is placed (minimal form: logged).
  void ReduceCoinRotate();
  /// Sets rotateMode on every tray shape (false for the squares); returns the slots that can turn.
  std::vector<int> CheckShape();

 private:
  bool NeverTurns(std::int32_t id) const;
};

}  // namespace Project::Game
