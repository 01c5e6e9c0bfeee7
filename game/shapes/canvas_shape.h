#pragma once
// CanvasShape: while its object is enabled (an overlay such as a popup), the canvases inside the tray
// slots and the erase markers are switched off so that they do not draw over it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/canvas.h"

namespace Project::Game {

/// Hides the tray's own canvases while an overlay is up.
class CanvasShape : public Engine::Component {
 public:
  /// Switches off the first canvas of each filled tray slot and of each erase marker.
  void OnEnable() override;
  /// Switches the same canvases on again.
  void OnDisable() override;

 private:
  std::vector<Engine::Ref<Engine::Canvas>> switchedOff_;
};

}  // namespace Project::Game
