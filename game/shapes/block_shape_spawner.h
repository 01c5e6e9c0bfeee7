#pragma once
// BlockShapeSpawner: owns the tray of three slots. It draws shapes from the active catalogue list,
// fills and refills the tray, restores and writes the saved tray, runs the board status test that marks
// each tray shape usable or blocked and starts the game-over path when none fits, replaces slot shapes
// for the props and supports the first-play tutorial.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/singleton.h"
#include "game/rules/seeded_random.h"
#include "game/shapes/shape_block_list.h"

namespace Project::Game {

class ShapeCatalogue;
class ShapeInfo;
class ShapeTemplate;

/// The tray's manager (scene singleton with its own creation hook).
class BlockShapeSpawner : public Singleton<BlockShapeSpawner> {
 public:
  static constexpr int kSlotCount = 3;                      ///< slots of the tray
  /// Scale of a shape resting in its slot: small enough that a standing five-block line stays clear of
  /// the prop bar above the tray and the banner below it (a lifted shape keeps its own scale).
  static constexpr float kTrayScale = 0.84f;
  static constexpr Engine::Vec3 kSlideStart{800.0f, 0, 0};  ///< where a new shape starts, right of its slot
  static constexpr float kSlideSeconds = 0.3f;              ///< length of the slide into the slot
  static constexpr float kNewFillSettleSeconds = 0.3f;      ///< a shape change's new shape is touchable after this

  bool keepFilledAlways = false;                        ///< refill each slot as soon as it empties (BLAST, CHALLENGE)
  Engine::Prefab tutorialHand;                          ///< template of the tutorial's pointing finger
  const ShapeBlockList* shapeBlockList = nullptr;       ///< first list in CLASSIC, TIMED and BLAST
  const ShapeBlockList* shapeBlockList_Plus = nullptr;  ///< first list in ADVANCE and CHALLENGE
  std::vector<const ShapeBlockList*> listShapeList;     ///< the score-band lists 0 to 5
  const ShapeBlockList* ActiveShapeBlockModule = nullptr;               ///< the list shapes are drawn from now
  std::array<Engine::Ref<Engine::Object>, kSlotCount> ShapeContainers;  ///< the slots; a slot's only child is its shape
  std::vector<std::int32_t> shapeBlockProbabilityPool;   ///< the draw pool of shape ids, used from the front
  std::int32_t shapeBlockPoolCount = 1;                  ///< tickets per unit of weight
  std::int32_t forceUse = 0;                             ///< the slot of the current fill that gets a fitting shape
  Engine::Ref<Engine::Object> fingerHand;                ///< the live tutorial finger
  bool haveHand = false;                                 ///< the finger has been created
  bool haveData = false;                                 ///< a saved game supplied the tray
  std::vector<Engine::Ref<ShapeInfo>> respawnShapeList;  ///< tray shapes of the last board status test

  /// Points the three start and band lists at a catalogue's lists.
  void UseCatalogue(const ShapeCatalogue& catalogue);

  /// After a move: fills an empty tray, refills empty slots when keepFilledAlways, else re-tests the tray.
  void FillShapeContainer();
  /// Draws a shape into slot index (a fitting one when index is forceUse) and slides it in.
  void AddRandomShapeToContainer(int index);
  /// The board status test: marks each tray shape usable or blocked; starts game over when none fits.
  void CheckOnBoardShapeStatus();
  /// BLAST and CHALLENGE: a slot is empty until the move that emptied it brings its new shape.
  bool WaitsForRefill() const;
  /// The test after a turned shape settled: only blocked shapes are marked; never game over.
  void CheckShapeRotate();
  /// Picks the score band's list; a new list drops the rest of the pool when newProbShape.
  void CheckNewShapeModule(std::int32_t score, bool newProbShape);
  /// Rebuilds the draw pool from the active list's weights, shuffled.
  void CreateShapeBlockProbabilityList();
  /// The tray as saved-game text ("12,-1,5").
  std::string GetAllOnBoardShapeNames() const;
  /// Replaces slot index's shape by a turned copy of shape (rotate prop).
  void SetObjectRotate(const ShapeTemplate* shape, int index);
  /// Replaces slot index's shape, if it holds one, by a copy of shape (shape-change prop).
  void CreateNewFillShape(const ShapeTemplate* shape, int index);
  /// A lifted shape's blocks show blockImage when it can be placed, brokenShape otherwise.
  void SetImageBlock(ShapeInfo* shape);
  /// Restores the saved tray, if the board generator holds a saved game; sets up the tutorial tray.
  void SetupPreviousSessionShapes();
  /// Creates the entry with that id (or shape 0 when there is none) in a slot and slides it in.
  void CreateShapeWithID(Engine::Object* container, std::int32_t shapeID, int index);
  /// Kept for the erase prop, which calls it; slots are never compacted, so it changes nothing.
  void ReorderShapes();
  /// Empties the pool and the tray; during the tutorial the tray is restored again.
  void ClearPanelShape();
  /// Shows or hides the three slots.
  void CheckBlockPanelTutorial(bool first, bool second, bool third);
  /// Creates the tutorial finger once, at the middle slot.
  void CreateFinger();
  /// Removes the tutorial finger.
  void HideFinger();
  /// The finger's object; an empty one is made when there is none.
  Engine::Object* GetFingerHand();
  /// A routine that waits timer seconds of game time and then runs action (start it on a component).
  static Engine::Routine DelayFunction(float timer, std::function<void()> action);

  /// The shape resting in slot index, or null.
  ShapeInfo* ShapeInSlot(int index) const;
  /// The tray's shapes in slot order.
  std::vector<ShapeInfo*> TrayShapes() const;

  /// Restarts the tray's own draw stream from a seed: every pool, forced slot and draw of the game comes
  /// from it, so a record holding the seed draws the same shapes again (the game recorder seeds it).
  void SeedDraws(std::uint64_t seed) { draws_.Seed(seed); }

  /// Own creation hook: picks the start list of the mode (takes the game's catalogue when none is set).
  void OnCreate() override;
  /// First frame: the refill policy of the mode, then restore (0.2 s), pool (0.3 s) and fill (0.4 s).
  void OnStart() override;

 private:
  Engine::Object* Slot(int index) const;
  void FillAllSlots();
  void RefillEmptySlots();
  void AddShape(int index, bool mustFit);
  Engine::Object* DrawShape(Engine::Object& slot, bool mustFit);
  void Present(Engine::Object& copy, int index, bool slideIn);
  void PlaceCopy(Engine::Object& copy, int index);
  void RestoreTray(const std::string& text);
  void DrawUniformTray();
  bool TutorialRunning() const;
  void StartTutorialTray();

  Rules::SeededRandom draws_{0};  // the tray's draw stream (seeded at creation, then per game)
};

}  // namespace Project::Game
