#pragma once
// EraseBlockController: the erase prop, which removes a tray shape that fits nowhere for coins.
//
// Minimal form until the erase prop is built: the per-slot markers that the board status test shows
// and hides. The price badge, the coins, the tutorial and the erase itself come with the prop.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The erase prop (scene singleton).
class EraseBlockController : public Singleton<EraseBlockController> {
 public:
  std::vector<Engine::Ref<Engine::Image>> eraseImage;  ///< the erase marker of each tray slot

  /// The shape of slot index fits nowhere: offers the erase (not while the rotate prop is on).
  void NoMoveShape(int index);
  /// Erases the blocked shape of slot index for coins (minimal form: logged, the shape stays).
  void DestructShape(int index);
  /// Shows or hides slot index's marker.
  void ActiveButton(int index, bool active);
  /// Every marker that is shown takes the state active (so false hides them all; hidden ones stay hidden).
  void AllEraseImageCheck(bool active);
  /// The markers' objects.
  std::vector<Engine::Object*> GetTransformButton() const;

 private:
  Engine::Object* Marker(int index) const;
};

}  // namespace Project::Game
