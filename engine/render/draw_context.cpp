/*
 * Decides which builder layer the commands emitted through a drawing context afterwards go to.
 */
#include "engine/render/draw_context.h"

#include "engine/render/draw_list_builder.h"

namespace Engine {

void DrawContext::OpenLayer(int sortingOrder, bool overrideSorting) {
  if (layer_ < 0 || overrideSorting) layer_ = builder_.OpenLayer(sortingOrder);
}

}  // namespace Engine
