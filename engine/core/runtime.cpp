/*
 * Drives the scene tree frame by frame: Step moves the clocks, runs hooks, systems, routines,
 * invokes and tweens in a fixed order, then frees the dead and loads a requested scene. Components
 * enter through RegisterComponent, and RefreshComponent carries each one between enabled and
 * disabled. Destruction has two stages: hooks run and handles die at once, but memory stays until
 * FreeDead. Hooks can therefore add or destroy things in mid-walk: the component, routine and
 * invoke walks go by index up to a length taken at the start, and the lists are compacted later.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/scene.h"
#include "engine/core/tween.h"

namespace Engine {
namespace {
// Serials start at 1 and are not reused, so Exists can tell a destroyed runtime from a newer one
// at the same address.
std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
// The runtimes alive, oldest first, and the one whose frame, hook or scene load is running now.
std::vector<Runtime*>& Alive() {
  static std::vector<Runtime*> alive;
  return alive;
}
Runtime* g_running = nullptr;

// Refs check liveness inline against the current runtime's table.
void PublishHandles() {
  // Has to follow every change of g_running or of the list of runtimes; otherwise Refs would be
  // checked against the wrong table, or one that is gone.
  Runtime* rt = Runtime::Current();
  HandleTable::current = rt ? &rt->handles() : nullptr;
}

// Timed waits compare float sums of frame steps; this absorbs their rounding.
constexpr double kTimeEpsilon = 1e-7;

// Counts an engine walk or hook call in progress for its scope, and makes its runtime the current one
// meanwhile, so that the static facades reached from hooks find the runtime that called them.
class BusyScope {
 public:
  // Scopes nest: a hook that steps a second runtime makes that one current until its scope closes,
  // and then the first is current again.
  BusyScope(Runtime& rt, int& depth) : depth_(depth), previous_(g_running) {
    ++depth_;
    if (g_running != &rt) {
      g_running = &rt;
      PublishHandles();
    }
  }
  ~BusyScope() {
    --depth_;
    if (g_running != previous_) {
      g_running = previous_;
      PublishHandles();
    }
  }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  int& depth_;
  Runtime* previous_;
};
}  // namespace

Runtime::Runtime(EngineConfig config)
    : context_(std::make_unique<RuntimeContext>(std::move(config))), sceneManager_(*this), serial_(NextSerial()) {
  // Listed before the scenes are built, so that Current can already find this runtime while they
  // are constructed.
  Alive().push_back(this);
  PublishHandles();
  active_ = std::make_unique<Scene>("", *this);
  persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", *this);
  tweens_ = std::make_unique<TweenManager>();
}

Runtime::~Runtime() {
  {
    BusyScope busy(*this, busy_);  // the last hooks run with this runtime current
    active_->DestroyAll();
    persistent_->DestroyAll();
    for (auto& e : routines_)
      if (e->coro) e->coro.destroy();
    routines_.clear();
    tweens_->KillAll();
    FreeDead();
    active_.reset();
    persistent_.reset();
    tweens_.reset();
  }
  std::erase(Alive(), this);
  if (g_running == this) g_running = nullptr;
  PublishHandles();
}

bool Runtime::Exists(std::uint64_t serial) {
  for (const Runtime* rt : Alive())
    if (rt->serial_ == serial) return true;
  return false;
}

// Outside any frame or hook the newest runtime counts as current: with A made before B it is B,
// and A again once B is destroyed.
Runtime* Runtime::Current() {
  if (g_running) return g_running;
  const std::vector<Runtime*>& alive = Alive();
  return alive.empty() ? nullptr : alive.back();
}

// Systems of one phase run in the order they were added.
void Runtime::AddSystem(Phase phase, std::function<void()> system) {
  systems_[static_cast<int>(phase)].push_back(std::move(system));
}

// Real seconds the caller can wait before a frame has timed work: 0 means a frame is needed now,
// infinity that nothing timed is pending. At scale 0.5, an invoke 2 game seconds away gives 4.
// Update hooks, systems and posted actions are not considered.
double Runtime::SecondsUntilDue() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  // Game-time waits and tweens last longer in real time when the game runs slowed down, and for ever
  // when it stands still.
  const double scale = time_.EffectiveScale();
  if (sceneManager_.pending_ || tweens_->AnyMoving(scale > 0)) return 0;
  for (Component* c : components_)
    if (c && c->live_ && !c->started_) return 0;
  auto inGameTime = [&](double until) { return scale > 0 ? (until - time_.time) / scale : kNever; };
  double due = kNever;
  for (const auto& e : routines_) {
    if (!e->coro || e->stopped) continue;
    const auto& p = e->coro.promise();
    switch (p.wait) {
      case WaitKind::GameSeconds: due = std::min(due, inGameTime(p.until)); break;
      case WaitKind::RealSeconds: due = std::min(due, p.until - time_.unscaledTime); break;
      default: return 0;  // the next frame, the end of a frame, or a condition tested every frame
    }
  }
  for (const auto& e : invokes_)
    if (!e.cancelled) due = std::min(due, inGameTime(e.due));
  for (const auto& d : delayedDestroys_) due = std::min(due, inGameTime(d.due));
  return std::max(0.0, due);
}

void Runtime::StepFrames(int n) {
  for (int i = 0; i < n; ++i) Step(Time::kFixedStep);
}

void Runtime::Step(double dt) {
  BusyScope busy(*this, busy_);
  // The negated test also catches NaN, for which every comparison is false.
  if (!(dt >= 0) || !std::isfinite(dt)) dt = 0;  // game time never runs backwards or turns into NaN
  time_.frameCount++;
  time_.unscaledDeltaTime = static_cast<float>(dt);
  // Read once, so a hook that changes the time scale affects the next frame, not the rest of this
  // one. With dt 0.02 and scale 0.5, game time moves by 0.01 and unscaled time by 0.02.
  const double scale = time_.EffectiveScale();
  time_.deltaTime = static_cast<float>(dt * scale);
  time_.unscaledTime += dt;
  time_.time += dt * scale;

  MainThreadDispatcher::Drain();
  for (auto& s : systems_[static_cast<int>(Phase::Input)]) s();
  RunStarts();
  RunUpdates();
  for (auto& s : systems_[static_cast<int>(Phase::PostUpdate)]) s();
  ResumeRoutines(false);
  RunInvokes();
  tweens_->Update(time_.deltaTime, time_.unscaledDeltaTime);
  for (auto& s : systems_[static_cast<int>(Phase::Render)]) s();
  ResumeRoutines(true);
  // Runs after the frame's walks and hooks, so a raw pointer to something destroyed earlier in the
  // frame still points at valid memory until here.
  FreeDead();
  LoadPendingScene();
}

// Components added by an OnStart lie beyond n and start in the next frame; RunUpdates skips them
// until then. Setting started_ before the call keeps OnStart to one run, even if the component is
// later disabled and enabled again.
void Runtime::RunStarts() {
  for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->live_ || c->started_) continue;
    c->started_ = true;
    c->OnStart();
  }
}

void Runtime::RunUpdates() {
  for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_) c->OnUpdate();
  }
}

void Runtime::EndConstruction() {
  // Scopes nest when a builder instantiates another template: the inner end takes the count from 2
  // to 1 and returns, and only the outer one releases the hooks.
  if (--constructing_ > 0) return;
  std::vector<Component*> pending;
  // Swapped out first, because a creation hook may open a construction scope of its own and fill
  // the list again.
  pending.swap(pendingCreation_);
  for (Component* c : pending) RefreshComponent(*c);  // dead ones return at once; memory lives till frame end
}

void Runtime::RegisterComponent(Component& c) {
  c.handle_ = handles_.Add(&c);
  // Remembers the place in components_ so that RetireComponent can clear it without a search.
  // Handle and index must be set before RefreshComponent, whose hooks may start routines or
  // destroy the component.
  c.listIndex_ = components_.size();
  components_.push_back(&c);
  if (constructing_ > 0)
    pendingCreation_.push_back(&c);
  else
    RefreshComponent(c);
}

// Brings a component into line with its enabled flag and its object's active state. The first time
// both construction and activity allow it, OnCreate runs, followed by OnEnable if it is enabled;
// later calls act only when the live state changes. On an inactive object nothing happens, and
// OnCreate waits for a later refresh.
void Runtime::RefreshComponent(Component& c) {
  if (c.dead_) return;
  BusyScope busy(*this, busy_);
  Object& o = c.object();
  bool creating = !c.created_;
  if (creating) {
    if (constructing_ > 0 || !o.activeInHierarchy()) return;
    // Set before the hook, so that a refresh caused from inside OnCreate does not create the
    // component twice.
    c.created_ = true;
    c.OnCreate();
    if (c.dead_) return;
  }
  bool live = c.enabled_ && o.activeInHierarchy();
  if (live == c.live_) {
    // OnCreate may start routines and invokes and then switch the component or its object off.
    if (creating && !live) {
      StopRoutinesOf(c.handle_);
      CancelInvoke(c.handle_, nullptr);
    }
    return;
  }
  // Updated before the hooks, so one that switches the component again re-enters with the true
  // state.
  c.live_ = live;
  if (live) {
    c.OnEnable();
  } else {
    StopRoutinesOf(c.handle_);
    CancelInvoke(c.handle_, nullptr);
    c.OnDisable();
  }
}

// Enabled on an active object and past its creation hook: OnCreate may already start routines and
// invokes, before OnEnable has run.
bool Runtime::CanRun(const Component& c) {
  return !c.dead_ && c.created_ && c.enabled_ && c.object().activeInHierarchy();
}

void Runtime::RetireComponent(Component& c) {
  // Dead before its last hooks run, so that a hook destroying it (or its object) again is a no-op.
  c.dead_ = true;
  BusyScope busy(*this, busy_);
  if (c.live_) {
    c.live_ = false;
    StopRoutinesOf(c.handle_);
    CancelInvoke(c.handle_, nullptr);
    c.OnDisable();
  }
  // A component that was never active had no OnCreate, so it gets no OnDestroy either.
  if (c.created_) c.OnDestroy();
  // The slot is emptied rather than erased: walks in progress keep their indices, and FreeDead
  // closes the gaps.
  components_[c.listIndex_] = nullptr;
  compactComponents_ = true;
  // Released last, so Refs to the component still resolve during OnDisable and OnDestroy.
  handles_.Remove(c.handle_);
}

void Runtime::DestroyComponent(Component& c) {
  if (c.dead_) return;
  RetireComponent(c);
  auto& list = c.object_->components_;
  // Searched only after the hooks have run, since they may have changed the object's component
  // list.
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
  if (it == list.end()) return;
  Bury(std::move(*it));
  list.erase(it);
}

// Retires the object's own components, then each child subtree. The flags are set first, so
// destroying the object again from a hook does nothing, and the handle goes last, so Refs to it
// still resolve in its descendants' hooks. Index loops allow for hooks that append to either list.
void Runtime::MarkDead(Object& o) {
  o.dead_ = true;
  o.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < o.components_.size(); ++i)
    if (!o.components_[i]->dead_) RetireComponent(*o.components_[i]);
  for (std::size_t i = 0; i < o.children_.size(); ++i)
    if (!o.children_[i]->dead_) MarkDead(*o.children_[i]);
  handles_.Remove(o.handle_);
}

void Runtime::DestroyObject(Object& o) {
  if (o.dead_) return;
  MarkDead(o);
  // Leave the tree at once, so that searches and child counts no longer see the object.
  std::unique_ptr<Object> self = o.parent_ ? Object::TakeOut(o.parent_->children_, &o)
                                           : (o.scene_ ? Object::TakeOut(o.scene_->roots_, &o) : nullptr);
  if (self) Bury(std::move(self));
}

void Runtime::DestroyLater(Object& o, float delay) {
  // Holds a handle rather than a pointer, so an object destroyed before the delay ends is simply
  // skipped.
  delayedDestroys_.push_back({o.handle(), time_.time + delay});
}

void Runtime::Bury(std::unique_ptr<Object> o) { deadObjects_.push_back(std::move(o)); }
void Runtime::Bury(std::unique_ptr<Component> c) { deadComponents_.push_back(std::move(c)); }

void Runtime::FreeDead() {
  // Destructors may bury more, so each pass moves the lists into locals, which are freed at the
  // end of the pass, and repeats until nothing new arrives.
  while (!deadObjects_.empty() || !deadComponents_.empty()) {
    auto objects = std::move(deadObjects_);
    auto comps = std::move(deadComponents_);
    deadObjects_.clear();
    deadComponents_.clear();
  }
  if (compactComponents_) {
    std::erase(components_, nullptr);
    // Indices have shifted, so each is rewritten. This is why FreeDead must not run during a walk
    // over components_.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
    compactComponents_ = false;
  }
}

// Returns 0 when nothing was started. A valid id may belong to a routine that already finished
// during its first run.
RoutineId Runtime::StartRoutine(Component& owner, Routine routine) {
  if (!routine.Valid()) return 0;
  if (!CanRun(owner)) {
    LogError("A routine cannot start on '" + owner.object().name() + "': it is inactive or disabled");
    return 0;
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = owner.handle_;
  entry->coro = routine.Release();
  // Entries are held by pointer, so this one stays in place when the routine starts others and
  // routines_ grows.
  RoutineEntry* e = entry.get();
  routines_.push_back(std::move(entry));
  RoutineId id = e->id;
  Resume(*e);  // runs at once up to its first wait
  return id;
}

void Runtime::Resume(RoutineEntry& e) {
  BusyScope busy(*this, busy_);
  e.running = true;
  e.coro.resume();
  e.running = false;
  // A coroutine must not be destroyed while it runs, so a stop from inside only sets stopped and
  // the frame is freed here. Finished ones also need it, because they suspend at their end and
  // keep their frame.
  if (e.stopped || e.coro.done()) {
    e.coro.destroy();
    e.coro = {};
  }
}

void Runtime::StopRoutine(RoutineId id) {
  for (auto& e : routines_) {
    if (e->id != id || !e->coro) continue;
    e->stopped = true;
    if (!e->running) {
      e->coro.destroy();
      e->coro = {};
    }
  }
}

void Runtime::StopRoutinesOf(Handle owner) {
  for (auto& e : routines_) {
    if (!(e->owner == owner) || !e->coro) continue;
    e->stopped = true;
    if (!e->running) {
      e->coro.destroy();
      e->coro = {};
    }
  }
}

// Called twice a frame: with false after the updates and with true after rendering, which serves
// only end-of-frame waits. The other waits also need a later frame than the one they began in, so
// even a zero-second wait begun in frame 10 resumes in frame 11 at the earliest.
void Runtime::ResumeRoutines(bool endOfFrame) {
  const std::uint64_t frame = time_.frameCount;
  for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
    RoutineEntry& e = *routines_[i];
    if (!e.coro || e.running) continue;
    auto& p = e.coro.promise();
    bool due = false;
    switch (p.wait) {
      case WaitKind::EndOfFrame: due = endOfFrame; break;
      case WaitKind::NextFrame: due = !endOfFrame && frame > p.frame; break;
      // Ten steps of 0.1 add up to 0.9999999999999999; with the epsilon a wait until 1.0 still
      // ends on the tenth.
      case WaitKind::GameSeconds: due = !endOfFrame && frame > p.frame && time_.time >= p.until - kTimeEpsilon; break;
      case WaitKind::RealSeconds:
        due = !endOfFrame && frame > p.frame && time_.unscaledTime >= p.until - kTimeEpsilon;
        break;
      case WaitKind::Until:
        if (endOfFrame || frame <= p.frame || !p.predicate) break;
        e.running = true;  // the predicate may stop its own routine: its frame must outlive the call
        due = p.predicate();
        e.running = false;
        if (e.stopped) {
          e.coro.destroy();
          e.coro = {};
        }
        break;
      case WaitKind::None: due = !endOfFrame; break;
    }
    if (due && e.coro) Resume(e);  // the predicate may have stopped it
  }
  std::erase_if(routines_, [](auto& e) { return !e->coro && !e->running; });
}

void Runtime::AddInvoke(Component& owner, const std::string& name, double delay, double rate,
                        std::function<void()> fn) {
  if (!CanRun(owner)) return;
  invokes_.push_back({owner.handle_, name, time_.time + delay, rate, std::move(fn)});
}

// A null name cancels everything the owner has scheduled. Entries are only marked, so RunInvokes
// can be walking the list meanwhile.
void Runtime::CancelInvoke(Handle owner, const std::string* name) {
  for (auto& e : invokes_)
    if (e.owner == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool Runtime::IsInvoking(Handle owner, const std::string& name) const {
  for (auto& e : invokes_)
    if (!e.cancelled && e.owner == owner && e.name == name) return true;
  return false;
}

void Runtime::RunInvokes() {
  constexpr int kMaxCatchUp = 100;  // a long frame replays missed repeats, within reason
  for (std::size_t i = 0, n = invokes_.size(); i < n; ++i) {
    // Calls beyond the limit are not lost: due moves on only with each call, so the rest follow in
    // later frames.
    for (int k = 0; k < kMaxCatchUp; ++k) {
      InvokeEntry& e = invokes_[i];
      if (e.cancelled || !IsAlive(e.owner)) {
        e.cancelled = true;
        break;
      }
      if (time_.time < e.due - kTimeEpsilon) break;
      auto fn = e.fn;  // the call may add invokes and move the list
      // Settled before the call, as e may dangle after it. A negative rate runs once, and zero
      // runs once per frame, since the added 1e-9 is smaller than the epsilon. A positive rate
      // catches up: with due 1.0, rate 0.5 and time 2.2 it runs for 1.0, 1.5 and 2.0, and then
      // waits for 2.5.
      if (e.rate < 0)
        e.cancelled = true;
      else
        e.due = e.rate > 0 ? e.due + e.rate : time_.time + 1e-9;
      bool once = e.rate <= 0;
      fn();
      if (once) break;
    }
  }
  std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });

  for (std::size_t i = 0; i < delayedDestroys_.size();) {
    if (time_.time >= delayedDestroys_[i].due - kTimeEpsilon) {
      Handle h = delayedDestroys_[i].object;
      // Erased before Destroy, whose hooks may add delayed destroys; i stays put because the next
      // entry has moved into its place.
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
      if (auto* o = static_cast<Object*>(handles_.Get(h))) o->Destroy();
    } else {
      ++i;
    }
  }
}

void Runtime::LoadPendingScene() {
  if (!sceneManager_.pending_) return;
  BusyScope busy(*this, busy_);
  std::string name = *sceneManager_.pending_;
  // Cleared before any hook or builder runs, so a load requested by one of them is kept for the
  // end of the next frame.
  sceneManager_.pending_.reset();
  active_->DestroyAll();
  // Frees the old scene's objects before the new scene is built. The persistent scene is left
  // alone.
  FreeDead();
  active_ = std::make_unique<Scene>(name, *this);
  {
    ConstructionScope scope(*this);
    sceneManager_.builders_[name](*active_);
  }
  // The construction scope has closed by now, so listeners find components already created and
  // enabled, but OnStart comes only with the next Step.
  sceneManager_.sceneLoaded.Invoke(name);
}

// The active scene wins when both scenes hold the same path.
Object* Runtime::FindObject(const std::string& path) const {
  if (Object* o = active_->Find(path)) return o;
  return persistent_->Find(path);
}

void Runtime::BroadcastFocus(bool focused) {
  // Broadcasts can arrive outside Step, so the scope is what makes Refs and static facades in the
  // hooks resolve to this runtime.
  BusyScope busy(*this, busy_);
  ForEachLive([&](Component& c) { c.OnApplicationFocus(focused); });
}
void Runtime::BroadcastPause(bool paused) {
  BusyScope busy(*this, busy_);
  ForEachLive([&](Component& c) { c.OnApplicationPause(paused); });
}
void Runtime::BroadcastQuit() {
  BusyScope busy(*this, busy_);
  ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace Engine
