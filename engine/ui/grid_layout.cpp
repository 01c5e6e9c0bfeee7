#include "engine/ui/grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"

namespace Engine {

int GridLayout::ColumnCount() const {
  if (constraintCount > 0) return constraintCount;
  float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  float room = object().Size().x - 2 * padding.x + spacing.x;  // the last column needs no gap after it
  // A small margin so that a width that fits exactly is not lost to float rounding.
  return std::max(1, static_cast<int>(std::floor(room / step + 1e-4f)));
}

void GridLayout::Layout() {
  Object& self = object();
  Vec2 size = self.Size();
  int columns = ColumnCount();
  float left = -size.x / 2 + padding.x + cellSize.x / 2;
  float top = size.y / 2 - padding.y - cellSize.y / 2;
  int index = 0;
  for (std::size_t i = 0; i < self.ChildCount(); ++i) {
    Object& child = *self.Child(i);
    if (!child.activeSelf()) continue;
    int row = index / columns, column = index % columns;
    ++index;
    child.sizeDelta = cellSize;
    child.localPosition.x = left + static_cast<float>(column) * (cellSize.x + spacing.x);
    child.localPosition.y = top - static_cast<float>(row) * (cellSize.y + spacing.y);
  }
}

}  // namespace Engine
