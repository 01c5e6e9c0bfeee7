#pragma once
// Runtime: the engine instance. It owns the scenes, the handle table, the update list, the routine and
// invoke schedulers, the tweens and the frame clock, and runs one frame at a time in this fixed order:
//
//   1. input:        time advances; main-thread dispatcher drained; Input systems (pointer notices)
//   2. first frame:  OnStart of every live component that has not started
//   3. per frame:    OnUpdate of every started live component; then PostUpdate systems (physics, in
//                    fixed 1/60 s steps of game time: none, one or several per frame)
//   4. routines:     resumed routines whose wait is over (timed, next frame, until)
//   5. invokes:      due Invoke / InvokeRepeating calls, then delayed destroys
//   6. tweens:       every running tween advances
//   7. render:       Render systems
//   8. end of frame: routines waiting for the end of the frame
//   9. free:         objects and components destroyed during the frame are freed
//  10. scene load:   a requested scene replaces the active one
//
// Who owns what: the runtime owns its scenes and objects (objects own their children and components),
// the handle table, the schedulers, the tweens, the clock and its RuntimeContext: the program's
// EngineConfig, the event system, the physics world, the sprites, the key state and the sound output's
// state. Nothing of that is shared between runtimes. What stays one per process: SDL itself and its
// video and event queue, the font library (SDL2_ttf), the sound device (one output per
// process: the runtime that opened it holds it until it closes), the log, the main-thread dispatcher,
// the preference store (Prefs::Current), Application's notices, Random, Clock, the data folder of
// Resources, Renderer::Current and the text field holding the keyboard focus (a Ref: it reads empty
// from another runtime).
//
// A runtime is created explicitly (by main or a test fixture). Code that has no object at hand reaches
// the current runtime (Runtime::Current): the one running a frame, a hook or a scene load now, else the
// newest one alive. Components and objects use their own runtime.
//
// Who calls Step: in a window, FrameLoop (engine/render), one frame per display refresh with the real
// frame time (at most 0.1 s); it asks SecondsUntilDue when the screen is still, so it can sleep until
// the next timed routine or invoke. Headless runs and the automation driver step the fixed 1/60 s.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine_config.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/runtime_context.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"

namespace Engine {

class Component;
class Object;
class Scene;
class TweenManager;

/// Points in the frame where engine systems (input, physics, render) hook in.
enum class Phase { Input, PostUpdate, Render };

/// The engine instance and its frame loop.
class Runtime {
 public:
  /// A runtime for the program described by config (the engine defaults when none is given).
  explicit Runtime(EngineConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime running a frame or hook now, else the newest one alive, or null.
  static Runtime* Current();
  /// A number no other runtime of this process has had, so caches can tell a new runtime from an old one
  /// that happened to live at the same address.
  std::uint64_t serial() const { return serial_; }
  /// True while the runtime with that serial exists.
  static bool Exists(std::uint64_t serial);

  /// Runs one frame of dt seconds of unscaled time.
  void Step(double dt);
  /// Runs frames of the fixed step (1/60 s) n times.
  void StepFrames(int n);
  /// Adds a system called at a phase of every frame, in the order added.
  void AddSystem(Phase phase, std::function<void()> system);
  /// Real seconds from the start of the last frame until a routine, invoke, tween, first-frame hook or
  /// scene load next needs a frame: 0 when one needs the next frame, infinity when nothing waits.
  double SecondsUntilDue() const;

  /// The scene manager.
  SceneManager& scenes() { return sceneManager_; }
  /// The scene new objects go to.
  Scene& ActiveScene() { return *active_; }
  /// The scene of objects kept across loads.
  Scene& PersistentScene() { return *persistent_; }
  /// The tween manager.
  TweenManager& tweens() { return *tweens_; }
  /// The frame clock.
  TimeState& time() { return time_; }
  /// The handle table behind every Ref.
  HandleTable& handles() { return handles_; }

  /// The state of the engine's systems that this runtime owns.
  RuntimeContext& context() const { return *context_; }
  /// What the program told the engine about itself.
  const EngineConfig& config() const { return context_->config(); }
  /// The event system, or null until EventSystem::Install.
  EventSystem* events() const { return context_->events(); }
  /// The physics world.
  PhysicsWorld& physics() const { return context_->physics(); }
  /// The sprites and their atlas pages.
  SpriteStore& sprites() const { return context_->sprites(); }
  /// The key state.
  InputState& input() const { return context_->input(); }
  /// The sound output's state.
  AudioOutput& audio() const { return context_->audio(); }

  /// The first component of type T on an active object of a loaded scene, or null.
  template <class T>
  T* FindFirstObjectOfType() const;
  /// Every component of type T on active objects of the loaded scenes, in creation order.
  template <class T>
  std::vector<T*> FindObjectsOfType() const;
  /// Finds an object by root name or path ("Canvas/Board") in the loaded scenes.
  Object* FindObject(const std::string& path) const;

  /// Sends the focus notice to every live component.
  void BroadcastFocus(bool focused);
  /// Sends the pause notice to every live component.
  void BroadcastPause(bool paused);
  /// Sends the quit notice to every live component.
  void BroadcastQuit();

  /// Holds back creation hooks until the matching EndConstruction (nests).
  void BeginConstruction() { ++constructing_; }
  /// Runs the creation and enable hooks held back since the outermost BeginConstruction.
  void EndConstruction();

  // Internal: used by Object, Component and the awaitables.
  void RegisterComponent(Component& c);
  void DestroyComponent(Component& c);
  void DestroyObject(Object& o);
  void DestroyLater(Object& o, float delay);
  void Bury(std::unique_ptr<Object> o);
  void Bury(std::unique_ptr<Component> c);
  void RefreshComponent(Component& c);
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutinesOf(Handle owner);
  void AddInvoke(Component& owner, const std::string& name, double delay, double rate, std::function<void()> fn);
  void CancelInvoke(Handle owner, const std::string* name);
  bool IsInvoking(Handle owner, const std::string& name) const;

 private:
  friend class SceneManager;
  struct RoutineEntry {
    RoutineId id;
    Handle owner;
    Routine::Handle coro;
    bool stopped = false;
    bool running = false;
  };
  struct InvokeEntry {
    Handle owner;
    std::string name;
    double due;
    double rate;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
  };
  struct DelayedDestroy {
    Handle object;
    double due;
  };
  void RunStarts();
  void RunUpdates();
  void ResumeRoutines(bool endOfFrame);
  void Resume(RoutineEntry& e);
  void RunInvokes();
  void FreeDead();
  void LoadPendingScene();
  template <class F>
  void ForEachLive(F&& f) const;
  void MarkDead(Object& o);
  void RetireComponent(Component& c);
  static bool CanRun(const Component& c);
  bool Busy() const { return busy_ > 0 || constructing_ > 0; }

  std::unique_ptr<RuntimeContext> context_;  // first: freed last, after every object that reads it
  TimeState time_;
  HandleTable handles_;
  SceneManager sceneManager_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<TweenManager> tweens_;
  std::vector<Component*> components_;  // update list in creation order; null = destroyed
  std::vector<Component*> pendingCreation_;
  std::vector<std::unique_ptr<Object>> deadObjects_;
  std::vector<std::unique_ptr<Component>> deadComponents_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;  // stable addresses: resuming may start more
  std::vector<InvokeEntry> invokes_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::function<void()>> systems_[3];
  std::uint64_t serial_;
  RoutineId nextRoutineId_ = 1;
  int constructing_ = 0;
  int busy_ = 0;  // frames, scene loads, broadcasts and hooks in progress: a scene load now would free them
  bool compactComponents_ = false;
};

template <class F>
void Runtime::ForEachLive(F&& f) const {
  for (std::size_t i = 0, n = components_.size(); i < n; ++i)  // hooks may add components
    if (Component* c = components_[i]; c && c->isActiveAndEnabled()) f(*c);
}

template <class T>
T* Runtime::FindFirstObjectOfType() const {
  for (Component* c : components_)
    if (c && c->object().activeInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType() const {
  std::vector<T*> out;
  for (Component* c : components_)
    if (c && c->object().activeInHierarchy())
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  return out;
}

/// Holds back creation hooks for a scope (RAII form of Begin/EndConstruction).
class ConstructionScope {
 public:
  explicit ConstructionScope(Runtime& r) : r_(r) { r_.BeginConstruction(); }
  ~ConstructionScope() { r_.EndConstruction(); }
  ConstructionScope(const ConstructionScope&) = delete;
  ConstructionScope& operator=(const ConstructionScope&) = delete;

 private:
  Runtime& r_;
};

}  // namespace Engine
