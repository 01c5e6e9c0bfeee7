#include "engine/ui/canvas_group.h"

#include "engine/core/object.h"
#include "engine/render/draw_context.h"

namespace Engine {
namespace {
// The group on this object, when it is switched on. Its own enabled flag is read rather than "live",
// so that groups already count while a scene is still being built.
const CanvasGroup* EnabledGroup(const Object& o) {
  const CanvasGroup* g = o.GetComponent<CanvasGroup>();
  return g && g->enabled() ? g : nullptr;
}
}  // namespace

float CanvasGroup::AlphaAt(const Object& o) {
  float a = 1.0f;
  for (const Object* p = &o; p; p = p->parent())
    if (const CanvasGroup* g = EnabledGroup(*p)) a *= g->alpha;
  return a;
}

bool CanvasGroup::InteractableAt(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (const CanvasGroup* g = EnabledGroup(*p); g && !g->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsAt(const Object& o) {
  for (const Object* p = &o; p; p = p->parent())
    if (const CanvasGroup* g = EnabledGroup(*p); g && !g->blocksRaycasts) return false;
  return true;
}

void CanvasGroup::ShapeSubtree(DrawContext& context) const {
  if (isActiveAndEnabled()) context.Fade(alpha);
}

}  // namespace Engine
