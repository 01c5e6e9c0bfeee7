#pragma once
// DataTutorialController: progress of the chest and eraser tutorials, kept across scene loads. The first
// copy registers itself in `instance`; any later copy removes its own object.
//
// Minimal form until the prop tutorials are built: the chest progress fields only.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// Tutorial progress (kept across scenes).
class DataTutorialController : public Engine::Component {
 public:
  /// The registered controller, or empty.
  static inline Engine::Ref<DataTutorialController> instance;

  std::int32_t countTimeGoldChest = 0;  ///< chests cleared off the board while their tutorial was incomplete
  bool completeChest = false;           ///< the chest has been claimed once ("Complete_Chest")

  /// Registers the first copy and keeps it across scenes; a later copy removes itself.
  void OnCreate() override;
  /// Loads the chest progress.
  void OnStart() override;
};

}  // namespace Project::Game
