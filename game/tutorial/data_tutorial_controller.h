#pragma once
// DataTutorialController: progress of the chest and eraser tutorials, kept across scene loads. The first
// copy registers itself in `instance`; any later copy removes its own object.
// Each tutorial shows its finger until the feature is used once: the chest at its first showing and once
// more after two chests went unclaimed in one app run; the eraser at most once per app run, and in later
// runs only counted ("EraserBlockTutorial" 2 .. 5) until SetUpDataTutorial arms it again.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// Tutorial progress (kept across scenes).
class DataTutorialController : public Singleton<DataTutorialController> {
 public:

  std::int32_t countTimeGoldChest = 0;  ///< chests cleared off the board while their tutorial was incomplete
  bool completeChest = false;           ///< the chest has been claimed once ("Complete_Chest")
  bool completeEraser = false;          ///< the eraser has been used once ("Complete_Eraser")
  bool singleEraserTutorial = false;    ///< the eraser tutorial has been considered in this app run

  /// Registers the first copy and keeps it across scenes; a later copy removes itself.
  void OnCreate() override;
  /// Loads the chest and eraser progress.
  void OnStart() override;
  /// A chest was put on the board: runs action (which points the finger at it) while the chest has
  /// never been claimed, at the first chest and once more after two chests were cleared unclaimed.
  void DataGoldChestTutorial(const std::function<void()>& action);
  /// The chest was claimed: the chest tutorial is complete and its finger goes.
  void CompleteChest();
  /// A blocked shape's erase is offered and affordable: runs action (which points the finger at it) when
  /// the eraser tutorial is armed, once per app run while the eraser was never used.
  void DataTutorialEraserHand(const std::function<void()>& action);
  /// The eraser has been used: the eraser tutorial is complete and its finger goes.
  void CompleteEraser();
};

}  // namespace Project::Game
