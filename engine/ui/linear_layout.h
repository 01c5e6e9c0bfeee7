#pragma once
// LinearLayout: places the active children of its object one after another in a column (top down) or a
// row (left to right), each at its own rectangle size, with a fixed gap, the whole run centred on the
// object. A child whose size is 0 on the running axis takes no room there. It lays out every frame, and on
// demand right after children are added.
#include "engine/core/component.h"

namespace Engine {

/// Lays children out in one column or one row.
class LinearLayout : public Component {
 public:
  bool vertical = true;  ///< true: a column, top down; false: a row, left to right
  float spacing = 24;    ///< gap between neighbouring children, canvas units

  /// Places every active child now.
  void Layout();
  /// Length of the run along the axis: the children's sizes plus the gaps.
  float Extent() const;
  /// Lays out every frame (one pass over the children).
  void OnUpdate() override { Layout(); }
};

}  // namespace Engine
