#pragma once
// DataTutorialController: progress of the chest and eraser tutorials, kept across scene loads. The first
// copy registers itself in `instance`; any later copy removes its own object.
//
// Minimal form until the prop tutorials are built: the chest progress fields, and the eraser
// tutorial's entry points, which show nothing yet.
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
  bool singleEraserTutorial = false;    ///< the eraser tutorial has been considered in this app run

  /// Registers the first copy and keeps it across scenes; a later copy removes itself.
  void OnCreate() override;
  /// Loads the chest progress.
  void OnStart() override;
  /// A chest was put on the board: runs action (which points the finger at it) while the chest has
  /// never been claimed, at the first chest and once more after two chests were cleared unclaimed.
  void DataGoldChestTutorial(const std::function<void()>& action);
  /// The chest was claimed: the chest tutorial is complete and its finger goes.
  void CompleteChest();
  /// A blocked shape's erase is offered and affordable: may run action, which points the finger at it
  /// (minimal form: the eraser tutorial is not built, so action never runs).
  void DataTutorialEraserHand(std::function<void()> action);
  /// The eraser has been used (minimal form: nothing to record yet).
  void CompleteEraser();
};

}  // namespace Project::Game
