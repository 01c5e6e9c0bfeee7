/*
 * Builds UI scenes from screen coordinates and plays pointer gestures on them, handling one report
 * per frame. The boxes it makes carry an Image, which is what a raycast can hit.
 */
#include "tests/engine/ui/ui_scene.h"

#include "engine/core/canvas_space.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

using namespace Engine;

namespace UiTest {

Object& UiScene::MakeCanvas(const std::string& name, int sortingOrder, Object* parent, bool overrideSorting) {
  Object& o = parent ? parent->AddChild(name) : rt.ActiveScene().CreateObject(name);
  Canvas& c = o.AddComponent<Canvas>();
  c.sortingOrder = sortingOrder;
  c.overrideSorting = overrideSorting;
  return o;
}

Object& UiScene::Box(Object& parent, const std::string& name, Rect screen) {
  Object& o = parent.AddChild(name);
  Vec2 centre = CanvasSpace::ScreenToCentred({screen.x + screen.w / 2, screen.y + screen.h / 2});
  // A plain subtraction, so the box lands on the given screen rectangle only if no parent is
  // scaled or rotated.
  Vec2 local = centre - parent.CanvasPosition();
  o.localPosition = {local.x, local.y, 0};
  o.sizeDelta = {screen.w, screen.h};
  o.AddComponent<Image>();
  return o;
}

void UiScene::Gesture(const std::vector<Vec2>& points, std::optional<Vec2> release) {
  // Needs at least one point, since front and back of an empty vector are undefined.
  events.PointerDown(points.front());
  rt.StepFrames(1);
  for (std::size_t i = 1; i < points.size(); ++i) {
    events.PointerMove(points[i]);
    rt.StepFrames(1);
  }
  // Without a release point the pointer goes up where it last was.
  events.PointerUp(release.value_or(points.back()));
  rt.StepFrames(1);
}

}  // namespace UiTest
