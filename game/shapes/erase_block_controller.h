#pragma once
// EraseBlockController: the erase prop. A tray shape that fits nowhere can be erased for 10 coins,
// which frees its slot. Each blocked slot shows a marker with a price badge that tells whether the
// player can afford it; touching the blocked shape (or its marker) erases it.
#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

class ShapeInfo;

/// The erase prop (scene singleton).
class EraseBlockController : public Singleton<EraseBlockController> {
 public:
  /// Seconds after an erase until the slots are tidied (they never move).
  static constexpr float kReorderSeconds = 0.2f;
  /// Seconds after an erase until the tray is tested against the board again.
  static constexpr float kRecheckSeconds = 0.3f;

  std::vector<Engine::Ref<Engine::Image>> eraseImage;  ///< the erase marker of each tray slot
  std::vector<Engine::Ref<Engine::Image>> bomImage;    ///< the price badge inside each marker
  std::vector<const Engine::Sprite*> originImage;      ///< badge looks: 0 affordable, 1 not affordable

  /// The shape of slot index fits nowhere: shows its marker and badge (not while the rotate prop is on).
  void NoMoveShape(int index);
  /// Erases the blocked shape of slot index for 10 coins; with fewer coins, while rotating, or when the
  /// shape fits the board by now (it is marked usable instead), nothing is charged or erased.
  void DestructShape(int index);
  /// Shows or hides slot index's marker.
  void ActiveButton(int index, bool active);
  /// Every marker that is shown takes the state active (so false hides them all; hidden ones stay hidden).
  void AllEraseImageCheck(bool active);
  /// The markers' objects.
  std::vector<Engine::Object*> GetTransformButton() const;
  /// Hides slot index's marker.
  void CanMoveShape(int index);

 private:
  Engine::Object* Marker(int index) const;
  void SetBadge(int index, bool affordable);
  bool FitsNow(ShapeInfo& shape);
};

}  // namespace Project::Game
