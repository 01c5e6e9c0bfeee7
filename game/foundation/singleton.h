#pragma once
// Singleton<T>: how managers are found. `Instance()` returns the registered component, else the first
// active one in the loaded scenes; it never makes one. A manager is placed by the scene that needs it
// (or kept across scenes by the game's kept list), so a missing one is a fault to see, not to paper over.
//
// Three lifetimes are built on it:
//  - scene singleton, base hook: OnCreate registers the component or removes a duplicate's object;
//  - scene singleton with its own hook: the subclass overrides OnCreate and never calls the base, so
//    the instance is found by the search on first access and duplicates stay;
//  - kept singleton: the subclass's OnCreate calls KeepAcrossScenes().
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace Project::Game {

/// Generic base of the managers.
template <class T>
class Singleton : public Engine::Component {
 public:
  /// The registered instance, else the first active one in the loaded scenes; null when there is none,
  /// with one log line naming the missing manager. Never creates one.
  static T* Instance();
  /// The instance, for code that cannot work without it: a missing manager is named on stderr and stops
  /// the program (a scene that forgot to place it fails at once, in tests too).
  static T& Checked();
  /// True when an instance is registered and alive (does not search).
  static bool Exists() { return static_cast<bool>(instance); }
  /// As Instance() but silent: for code that also runs where the manager is legitimately absent.
  static T* FindExisting();
  /// The manager's class name ("GamePlay"), as the log lines name it.
  static std::string_view Name();

  /// Base creation hook: register, or destroy this duplicate's whole object.
  void OnCreate() override;

  /// The registered instance, or empty (a destroyed instance reads as empty).
  static inline Engine::Ref<T> instance;

 protected:
  /// Creation hook of the kept singletons: survive scene loads, and give way to an earlier copy.
  /// Returns false when this copy has destroyed itself.
  bool KeepAcrossScenes();

 private:
  /// The registered instance, else the first active one, which then becomes the registered one.
  static T* Search();
};

template <class T>
std::string_view Singleton<T>::Name() {
  // The compiler spells T out in this function's own name: "... [with T = Project::Game::GamePlay; ...]".
  std::string_view full = __PRETTY_FUNCTION__;
  const std::size_t from = full.find("T = ");
  if (from == std::string_view::npos) return "manager";
  full.remove_prefix(from + 4);
  full = full.substr(0, full.find_first_of(";]"));
  const std::size_t scope = full.rfind("::");
  return scope == std::string_view::npos ? full : full.substr(scope + 2);
}

template <class T>
T* Singleton<T>::Search() {
  if (T* live = instance.get()) return live;
  Engine::Runtime* rt = Engine::Runtime::Current();
  T* found = rt ? rt->FindFirstObjectOfType<T>() : nullptr;
  if (found) instance = found;
  return found;
}

template <class T>
T* Singleton<T>::Instance() {
  if (T* found = Search()) return found;
  Engine::LogError("Singleton: no " + std::string(Name()) + " in the loaded scenes (its scene or the kept list must place it)");
  return nullptr;
}

template <class T>
T& Singleton<T>::Checked() {
  if (T* found = Search()) return *found;
  const std::string line = "Singleton: no " + std::string(Name()) + " in the loaded scenes, and this code needs it";
  Engine::LogError(line);
  std::fprintf(stderr, "blockpuzzle: %s\n", line.c_str());  // logging may be off; the reason must not be
  std::abort();
}

template <class T>
T* Singleton<T>::FindExisting() {
  if (T* live = instance.get()) return live;
  Engine::Runtime* rt = Engine::Runtime::Current();
  return rt ? rt->FindFirstObjectOfType<T>() : nullptr;
}

template <class T>
void Singleton<T>::OnCreate() {
  T* self = static_cast<T*>(this);
  if (!instance) {
    instance = self;
  } else if (instance.get() != self) {
    object().Destroy();
  }
}

template <class T>
bool Singleton<T>::KeepAcrossScenes() {
  object().DontDestroyOnLoad();
  T* self = static_cast<T*>(this);
  T* kept = Search();
  if (!kept) instance = kept = self;
  if (kept != self) {
    object().Destroy();
    return false;
  }
  return true;
}

}  // namespace Project::Game
