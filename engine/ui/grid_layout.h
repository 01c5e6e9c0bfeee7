#pragma once
// GridLayout: places the active children of its object in cells, row by row from the top left of the
// object's rectangle. Each child gets the cell size as its rectangle and the cell centre as its local
// position (canvas units, y up; z is kept). It lays out every frame, and on demand right after cells
// are created.
#include "engine/core/component.h"
#include "engine/core/math_types.h"

namespace Engine {

/// Lays children out in a grid.
class GridLayout : public Component {
 public:
  Vec2 cellSize{100, 100};  ///< size of every cell
  Vec2 spacing{0, 0};       ///< gap between columns (x) and rows (y)
  int constraintCount = 0;  ///< fixed number of columns; 0 = as many as fit the width
  Vec2 padding{};           ///< space kept inside the left and right (x) and top and bottom (y) edges

  /// Places every active child now.
  void Layout();
  /// The number of columns the layout uses for the object's current width.
  int ColumnCount() const;
  /// Lays out every frame (cheap: one pass over the children).
  void OnUpdate() override { Layout(); }
};

}  // namespace Engine
