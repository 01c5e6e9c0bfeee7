/*
 * Turns queued pointer reports into notices for one receiver per gesture. Process runs in the
 * input phase and replays the reports in order. HandleDown raycasts through the layers from the
 * top, climbs to the receiver and stores it in data_; later moves and the release go to that
 * receiver wherever the pointer is. down_ tells whether a gesture is running, and without it
 * moves, releases and cancels are ignored.
 */
#include "engine/ui/event_system.h"

#include <cmath>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/canvas_space.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/input_state.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {
bool IsRaycastTarget(const Object& o) {
  if (const Image* i = o.GetComponent<Image>(); i && i->enabled() && i->raycastTarget) return true;
  if (const Text* t = o.GetComponent<Text>(); t && t->enabled() && t->raycastTarget) return true;
  return false;
}

Affine2 LocalTransform(const Object& o) {
  return Affine2::TRS({o.localPosition.x, o.localPosition.y}, o.localEulerAngles.z, {o.localScale.x, o.localScale.y});
}

// The point is tested in the object's own space, so a rotated rectangle is hit where it is drawn.
bool Contains(const Object& o, const Affine2& m, Vec2 centred) {
  // This is the determinant of the matrix; near zero there is no usable inverse.
  if (std::fabs(m.a * m.d - m.b * m.c) < 1e-12f) return false;  // scaled to nothing
  Vec2 local = m.Inverse().Apply(centred);
  Vec2 size = o.Size();
  // The origin is the rectangle's centre, so a 100 by 40 rectangle is hit from -50 to 50 across
  // and -20 to 20 up, edges included.
  return std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2;
}

// Topmost target in o's subtree: later children draw over earlier ones and over o itself. Nested
// canvases that sort on their own are separate layers and are searched as such.
const Object* HitIn(const Object& o, const Affine2& parentToCanvas, Vec2 centred, bool layerRoot) {
  if (!o.activeInHierarchy()) return nullptr;
  if (const Canvas* c = o.GetComponent<Canvas>(); c && (!c->enabled() || (!layerRoot && c->overrideSorting)))
    return nullptr;  // hidden, or a layer of its own
  if (const CanvasGroup* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return nullptr;
  // Children are tested whatever the parent's own rectangle is, so a child that sticks out of its
  // parent can still be hit.
  Affine2 m = parentToCanvas * LocalTransform(o);
  for (std::size_t i = o.ChildCount(); i-- > 0;)
    if (const Object* hit = HitIn(*o.Child(i), m, centred, false)) return hit;
  return IsRaycastTarget(o) && Contains(o, m, centred) ? &o : nullptr;
}

bool TakesPointer(const Object& o) {
  for (std::size_t i = 0; i < o.ComponentCount(); ++i)
    if (const Component* c = o.ComponentAt(i); c->isActiveAndEnabled() && c->HandlesPointer()) return true;
  return false;
}

// Lets a press on a label inside a button reach the button when the label itself has no component
// that handles the pointer.
Object* ReceiverOf(Object* hit) {
  for (Object* o = hit; o; o = o->parent())
    if (TakesPointer(*o)) return o;
  return nullptr;
}

bool IsSelfOrAncestor(const Object* ancestor, const Object* o) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}
}  // namespace

EventSystem& EventSystem::Install(Runtime& rt) {
  // Returning early also keeps a second Process from being added to the input phase.
  if (EventSystem* es = rt.events()) return *es;
  EventSystem& es = rt.context().AdoptEvents(std::unique_ptr<EventSystem>(new EventSystem(rt)));
  // The runtime's context outlives its systems, so the reference stays good for every call.
  rt.AddSystem(Phase::Input, [&es] { es.Process(); });
  return es;
}

EventSystem* EventSystem::Current() {
  Runtime* rt = Runtime::Current();
  return rt ? rt->events() : nullptr;
}

void EventSystem::PointerDown(Vec2 screen) { queue_.push_back({Kind::Down, screen}); }
void EventSystem::PointerMove(Vec2 screen) { queue_.push_back({Kind::Move, screen}); }
void EventSystem::PointerUp(Vec2 screen) { queue_.push_back({Kind::Up, screen}); }
void EventSystem::PointerCancel() { queue_.push_back({Kind::Cancel, {}}); }

Object* EventSystem::Raycast(Vec2 screen) const {
  Vec2 centred = CanvasSpace::ScreenToCentred(screen, rt_.config().CanvasSize());
  std::vector<Canvas*> layers = DrawOrder::Layers(rt_);
  // Layers come bottom first, so the search runs backwards and the first hit is the topmost. The
  // test before the decrement ends the unsigned count at zero.
  for (std::size_t i = layers.size(); i-- > 0;) {
    const Object& root = layers[i]->object();
    const Object* parent = root.parent();
    // HitIn checks groups from the layer root downwards, so those above the root have to be
    // checked here.
    if (parent && !CanvasGroup::BlocksRaycastsAt(*parent)) continue;
    Affine2 above = parent ? parent->CanvasTransform() : Affine2{};
    if (const Object* hit = HitIn(root, above, centred, true)) return const_cast<Object*>(hit);
  }
  return nullptr;
}

// data_ outlives the gesture, so down_ decides whether its receiver still counts as pressed.
Object* EventSystem::Pressed() const { return down_ ? data_.pointerPress.get() : nullptr; }

void EventSystem::Process() {
  // Key changes are applied first, so pointer handlers already see this frame's keys.
  rt_.input().BeginFrame();
  // The reports are moved out because a handler may queue new ones, which would upset a loop over
  // queue_ itself.
  std::vector<Report> reports = std::move(queue_);
  queue_.clear();  // reports made by handlers wait for the next frame
  for (const Report& r : reports) {
    switch (r.kind) {
      case Kind::Down: HandleDown(r.position); break;
      case Kind::Move: HandleMove(r.position); break;
      case Kind::Up: HandleUp(r.position); break;
      case Kind::Cancel: HandleCancel(); break;
    }
  }
}

// The receiver is looked up again for each notice, so once it is gone the rest of the gesture is
// silently dropped. The second enabled check skips a component that an earlier handler switched
// off.
template <class Call>
void EventSystem::Send(Call call) {
  Object* receiver = data_.pointerPress.get();
  if (!receiver) return;
  // Collected first: a handler may add or remove components, or destroy the receiver.
  std::vector<Ref<Component>> handlers;
  for (std::size_t i = 0; i < receiver->ComponentCount(); ++i)
    if (Component* c = receiver->ComponentAt(i); c->isActiveAndEnabled() && c->HandlesPointer())
      handlers.emplace_back(c);
  for (Ref<Component>& h : handlers)
    if (Component* c = h.get(); c && c->isActiveAndEnabled()) call(*c);
}

void EventSystem::HandleDown(Vec2 p) {
  if (down_) return;  // one finger at a time
  down_ = true;
  data_ = PointerEventData{};
  data_.position = data_.pressPosition = p;
  Object* hit = Raycast(p);
  data_.pointerEnter = hit;
  Object* receiver = ReceiverOf(hit);
  data_.pointerPress = receiver;
  // A press anywhere but on the focused field's own object ends the editing, even a press that
  // hits nothing. This comes before the notice, so OnPointerDown handlers run with the old field
  // already deactivated.
  if (InputField* f = InputField::Focused(); f && &f->object() != receiver) f->DeactivateInputField();
  Send([this](Component& c) { c.OnPointerDown(data_); });
}

void EventSystem::HandleMove(Vec2 p) {
  if (!down_) return;
  data_.delta = p - data_.position;
  data_.position = p;
  data_.pointerEnter = Raycast(p);
  // Measured from the press point, not the last position: three moves of 4 units in one direction
  // start a drag on the third, at 12. Exactly 10 does not. Once set, dragging lasts until the
  // gesture ends, even if the pointer returns.
  if (!data_.dragging && (p - data_.pressPosition).Length() > kDragThreshold) {
    data_.dragging = true;
    Send([this](Component& c) { c.OnBeginDrag(data_); });
  }
  if (data_.dragging) Send([this](Component& c) { c.OnDrag(data_); });
}

void EventSystem::HandleUp(Vec2 p) {
  if (!down_) return;
  // A press at (0, 0) released at (20, 0) with no move between becomes a drag here, so it ends
  // with OnEndDrag and not with a click.
  if (!(p == data_.position)) {
    HandleMove(p);  // the release point counts as the last move
  } else {
    data_.delta = {};
    // The pointer has not moved, but the objects under it may have, so the click test below needs
    // a fresh raycast.
    data_.pointerEnter = Raycast(p);
  }
  // Cleared before the notices go out, so handlers that ask already find no press held.
  down_ = false;
  Send([this](Component& c) { c.OnPointerUp(data_); });
  // A click needs the release to be over the receiver or one of its descendants, such as the label
  // of a button.
  if (data_.dragging)
    Send([this](Component& c) { c.OnEndDrag(data_); });
  else if (IsSelfOrAncestor(data_.pointerPress.get(), data_.pointerEnter.get()))
    Send([this](Component& c) { c.OnPointerClick(data_); });
}

void EventSystem::HandleCancel() {
  if (!down_) return;
  // With the gesture closed, a release that still arrives later is ignored. data_ keeps the last
  // known position, as a cancel brings none.
  down_ = false;
  Send([this](Component& c) { c.OnPointerUp(data_); });
  if (data_.dragging) Send([this](Component& c) { c.OnEndDrag(data_); });
}

}  // namespace Engine
