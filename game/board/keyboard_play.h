#pragma once
// KeyboardPlay: the move played with keys. 1, 2 and 3 pick up the tray shape of that slot; the arrows
// move it over the board a cell at a time; Enter puts it down where the preview shows it; Escape takes
// it back to the tray (and is then no back key). The keys drive the same press, drag and release a
// finger makes, so the lift, the preview, the snapping and the placing are the mouse's own.
#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "game/board/drop_target.h"

namespace Project::Game {

class GamePlay;
class ShapeInfo;

/// The keyboard's hand on the tray (on the board screen, beside GamePlay).
class KeyboardPlay : public Engine::Component {
 public:
  /// A shape is held by the keys, until its release has been handled: Escape is not the back key then.
  bool HoldsShape() const { return held_; }
  /// Where the held shape's first block is over the board.
  DropTarget::Cell Cursor() const { return cursor_; }
  /// The keys of this frame.
  void OnUpdate() override;

  /// Picks up the shape of tray slot 0..2; false when there is none a tap could reach now.
  bool Pick(int slot);
  /// Moves the held shape by rows and columns (kept over the board).
  void Move(int rows, int columns);
  /// Puts the held shape down where its preview is; false (still held) when it shows none.
  bool Place();
  /// Sends the held shape back to its slot.
  void Return();

 private:
  GamePlay* Play() const;
  void Release(Engine::Vec2 at);
  void Follow();

  Engine::Ref<ShapeInfo> shape_;  // the shape the keys picked up
  bool held_ = false;       // a press made by the keys is down (or its release is on its way)
  bool releasing_ = false;  // the release has been sent
  DropTarget::Cell cursor_{};  // the board cell under the held shape's first block
  Engine::Vec2 rest_{};        // where the press went down: the shape's slot
  Engine::Vec2 finger_{};      // where the press is now
  int rows_ = 0, columns_ = 0;
  int rowSpan_ = 0, columnSpan_ = 0;       // the held shape's extent in cells from its first block
  int rowLead_ = 0, columnLead_ = 0;       // how far its blocks reach above and left of its first block
};

}  // namespace Project::Game
