/*
 * Lets the keyboard choose and press controls by asking the event system what a tap would hit. On
 * each update the focus is dropped if its control can no longer be reached, then Tab or Enter is
 * handled, and last the ring is shown or hidden. Step gathers the controls afresh every time, so
 * no list has to be kept in line with the screens. The focused control is the only state carried
 * between updates, besides the ring that Place makes.
 */
#include "scenes/key_focus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/painter.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "scenes/art_paint.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
constexpr const char* kRingSprite = "kit_focus_ring";
constexpr float kRowTolerance = 24;  // controls whose tops differ by less stand in one row

Engine::Vec2 Centre(const Engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// A tap usually lands on a picture or label inside a control, so the hit object's parents are
// searched too. A null object, meaning nothing was hit, gives false.
bool Within(const Engine::Object* o, const Engine::Object& root) {
  for (; o; o = o->parent())
    if (o == &root) return true;
  return false;
}

// A bright outline with rounded corners, nine-sliced so it fits pills and circles alike.
const Engine::Sprite* RingSprite() {
  // Both outlines finish their corner curve 44 pixels in (4 + 40 and 1 + 43), which matches the 44
  // passed as the border, so only straight edges are stretched.
  return ArtPaint::Sprite(kRingSprite, 128, 128, 44, [](Engine::Painter& p) {
    p.StrokeRoundedRect({4, 4, 120, 120}, 40, 10, Engine::Color::Hex(0xffe27a));
    p.StrokeRoundedRect({1, 1, 126, 126}, 43, 3, Engine::Color::Hex(0x141733, 0.8f));
  });
}

bool KeyDown(const char* a, const char* b = nullptr) {
  return Engine::Input::GetKeyDown(a) || (b && Engine::Input::GetKeyDown(b));
}
}  // namespace

KeyFocus& KeyFocus::Place(Engine::Scene& scene) {
  Engine::Object& layer = scene.CreateObject("KeyFocus");
  layer.sizeDelta = {1080, 1920};
  auto& canvas = layer.AddComponent<Engine::Canvas>();
  canvas.sortingOrder = kSortingOrder;
  auto& focus = layer.AddComponent<KeyFocus>();
  // The ring lies over its control on a higher canvas, so it must not take raycasts: CanReach
  // would then hit the ring instead of the control and the focus would be lost.
  Engine::Image& ring = UiKit::Picture(layer, "FocusRing", RingSprite(), {0, 0});
  ring.object().SetActive(false);
  focus.ring_ = &ring;
  return focus;
}

bool KeyFocus::CanReach(const Engine::Object& control) const {
  if (!control.activeInHierarchy()) return false;
  // Only a Button is asked whether it is interactable; a control without one goes on to the size
  // and raycast checks.
  if (const auto* button = control.GetComponent<Engine::Button>(); button && !button->IsInteractable()) return false;
  const Engine::Rect r = control.ScreenRect();
  if (r.w <= 0 || r.h <= 0) return false;
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  return events && Within(events->Raycast(Centre(r)), control);
}

std::vector<Engine::Object*> KeyFocus::Reachable() const {
  std::vector<Engine::Object*> controls;
  const Engine::Runtime& rt = object().runtime();
  for (Engine::Button* b : rt.FindObjectsOfType<Engine::Button>())
    if (b->isActiveAndEnabled() && CanReach(b->object())) controls.push_back(&b->object());
  for (Engine::Toggle* t : rt.FindObjectsOfType<Engine::Toggle>())
    if (t->isActiveAndEnabled() && CanReach(t->object())) controls.push_back(&t->object());
  std::stable_sort(controls.begin(), controls.end(), [](const Engine::Object* a, const Engine::Object* b) {
    const Engine::Rect ra = a->ScreenRect(), rb = b->ScreenRect();
    if (std::fabs(ra.y - rb.y) >= kRowTolerance) return ra.y < rb.y;
    return ra.x < rb.x;
  });
  return controls;
}

void KeyFocus::Step(bool backwards) {
  const std::vector<Engine::Object*> controls = Reachable();
  if (controls.empty()) {
    focused_ = nullptr;
    return;
  }
  const auto at = std::find(controls.begin(), controls.end(), focused_.get());
  const long n = static_cast<long>(controls.size());
  // Without a current control in the list, going forwards starts at the first and backwards at the
  // last. The next line wraps round both ends: with three controls, -1 becomes 2 and 3 becomes 0.
  // The index is signed so that -1 can exist, and the empty list has already returned, so n is
  // never zero.
  long i = at == controls.end() ? (backwards ? n - 1 : 0) : (at - controls.begin()) + (backwards ? -1 : 1);
  i = (i % n + n) % n;
  focused_ = controls[static_cast<std::size_t>(i)];
  Engine::LogInfo("focus: " + focused_->name());
}

bool KeyFocus::Press() {
  Engine::Object* control = focused_.get();
  Engine::EventSystem* events = Engine::EventSystem::Current();
  // Reach is tested again because a caller other than OnUpdate may hold a focus that a popup has
  // since covered.
  if (!control || !events || !CanReach(*control)) return false;
  // The same press and release a tap makes, so the control sounds and acts as it does for a finger.
  const Engine::Vec2 at = Centre(control->ScreenRect());
  events->PointerDown(at);
  events->PointerUp(at);
  return true;
}

void KeyFocus::OnUpdate() {
  // With no event system a press counts as held, so the keys do nothing and the ring stays hidden.
  const Engine::EventSystem* events = Engine::EventSystem::Current();
  // A text field being typed in keeps Tab and Enter (Enter ends its edit).
  const bool pressHeld = !events || events->IsPointerDown() || Engine::InputField::Focused();
  if (Engine::Object* control = focused_.get(); control && !CanReach(*control)) focused_ = nullptr;
  if (!pressHeld) {
    if (KeyDown("tab")) Step(Engine::Input::GetKey("left shift") || Engine::Input::GetKey("right shift"));
    else if (KeyDown("return", "keypad enter")) Press();
  }
  if (Engine::Image* ring = ring_.get()) {
    const bool show = focused_ && !pressHeld;
    ring->object().SetActive(show);
    if (show) ShowRing();
  }
}

void KeyFocus::ShowRing() {
  Engine::Image* ring = ring_.get();
  const Engine::Object* control = focused_.get();
  if (!ring || !control) return;
  const Engine::Rect r = control->ScreenRect();
  const Engine::Vec2 size = object().sizeDelta;
  Engine::Object& o = ring->object();
  o.sizeDelta = {r.w + 2 * kMargin, r.h + 2 * kMargin};
  // Turns a rectangle measured from the top left with y down into a position measured from the
  // layer's middle with y up. On a 1080 by 1920 layer, a control at (100, 200) sized 300 by 100
  // puts the ring at (-290, 710), sized 320 by 120.
  o.localPosition = {r.x + r.w / 2 - size.x / 2, size.y / 2 - (r.y + r.h / 2), 0};
}

}  // namespace Scenes
