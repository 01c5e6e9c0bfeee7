#pragma once
// RotateShapeController: the two props bought with coins from the coin balance.
//
//  - The rotate prop: while it is on, a tap turns a tray shape to its next orientation. Turning is
//    free; placing a shape that differs from the one its slot held when the prop went on costs 20.
//    Switching the prop off puts every turned, unplaced shape back.
//  - The shape-change prop: for 24 coins the tray's shapes are replaced by shapes that fit somewhere.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/foundation/singleton.h"
#include "game/shapes/shape_block_list.h"
#include "game/shapes/shape_block_spawn.h"

namespace Project::Game {

class ShapeCatalogue;
class ShapeInfo;
class ShapeTemplate;

/// The rotate and shape-change props (scene singleton).
class RotateShapeController : public Singleton<RotateShapeController> {
 public:
  static constexpr int kSlotCount = 3;  ///< tray slots

  const ShapeTemplate* newRotateShape = nullptr;            ///< the template chosen last (turn or shape change)
  std::vector<const ShapeTemplate*> originShapes;           ///< every shape template, to find one by ShapeID
  ShapeBlockList destructBlocks;                            ///< the candidates of the shape-change prop
  std::array<Engine::Ref<Engine::Object>, 3> rotateObject;  ///< per-slot rotate icon
  std::vector<std::int32_t> nonRotateShapeID;               ///< ids of shapes that never turn (the squares)
  bool rotatedMode = false;                                 ///< the rotate prop is on
  std::vector<int> passShape;                               ///< slots whose shapes can turn (last test)
  std::array<std::int32_t, 3> rotateShapeID{
      -1, -1, -1};  ///< per slot, the id recorded when the prop went on or the tray was filled; -1 none
  Engine::Ref<Engine::Button> changeBlockFillBoard;  ///< the shape-change button, unavailable while rotating
  bool isActive = false;                             ///< the rotate button is in its on state
  std::vector<ShapeBlockSpawn> shapeDestruct;        ///< working copy of destructBlocks, shuffled at each use
  Engine::Ref<Engine::Object> rotateSymbol;          ///< where the rotation's price floats up
  Engine::Ref<Engine::Object> fillboardSymbol;       ///< where the shape change's price floats up
  Engine::Ref<Engine::Button> rotateButton;          ///< the rotate prop's button
  Engine::Ref<Engine::Button> destructButton;  ///< the other prop button, disabled with it when nothing fits

  /// Takes the templates, the shape-change candidates and the shapes that never turn from the catalogue.
  void UseCatalogue(const ShapeCatalogue& catalogue);
  /// Play starts: the working copy of the candidates is refilled in list order.
  void OnStart() override;

  /// The rotate button: switches the prop off (turned shapes go back) or on (with at least 20 coins).
  void ActiveRotateMode();
  /// The shape-change button: with at least 24 coins, pays and replaces the tray by fitting shapes.
  void DestructToRandomShape();
  /// A tap on a tray shape in rotate mode: turns it to its next orientation. The turn is free, but it is
  /// refused unless the balance covers 20 for every turned, unplaced shape it leaves (at least 20).
  void RotateShape(ShapeInfo* shape);
  /// A shape is released over a place where it fits: true when it may go there. A turned shape pays its
  /// 20 coins here; with fewer it is refused (it goes back to its slot and the price shows short).
  bool PayToPlace(const ShapeInfo& shape);
  /// Charges the 20 coins of a placed turned shape; false (and nothing taken) when the balance is short.
  bool ReduceCoinRotate();
  /// The tray's turned shapes that are not placed yet, each owing 20 coins when placed.
  int TurnedUnplacedCount() const;
  /// True from a paid shape change until its new shapes can be touched; a second press meanwhile is refused.
  bool ShapeChangeInProgress() const { return changingShapes_; }
  /// Shows or hides a slot's rotate icon and forgets the slot's recorded id.
  void TurnOffRotateShape(bool active, int index);
  /// Records the tray: each slot's ShapeID, or -1 for an empty slot.
  void AddOriginalShape();
  /// After a new tray shape while the prop is on: marks the turnable shapes and shows their icons.
  void RecheckRotate();
  /// The board status test's hand-over while the prop is on: switches it off when coins run short
  /// (shapes go back) or when only squares that fit nowhere lead the tray (shapes stay).
  void CheckContinueRotate();
  /// Sets rotateMode on every tray shape (false for the squares); returns the slots that can turn.
  std::vector<int> CheckShape();
  /// Puts a fresh copy of the recorded shape in every slot that has a record.
  void ResetToNonRotate();
  /// A new gameplay screen is wired in: the prop starts off and nothing is recorded.
  void NewBoard();

 private:
  bool NeverTurns(std::int32_t id) const;
  const ShapeTemplate* OriginShape(std::int32_t id) const;
  void SwitchOff(bool putBack);
  void ShowIcon(int slot, bool shown);
  void Float(std::int32_t price, const Engine::Ref<Engine::Object>& at);
  int TurnedAfter(const ShapeInfo& shape, const ShapeTemplate& next) const;

  bool changingShapes_ = false;      // a paid shape change whose new shapes are not touchable yet
  Engine::RoutineId changeSettle_ = 0;  // the routine that ends it, 0 when none
};

}  // namespace Project::Game
