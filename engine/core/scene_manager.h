#pragma once
// SceneManager: scenes are registered by name with a builder; loading one happens at the end of the
// frame and destroys every object of the old scene except those kept across loads.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"

namespace Engine {

class Scene;
class Runtime;

/// Registers and loads scenes by name.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;
  explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}
  /// Registers (or replaces) the builder of a scene.
  void Register(const std::string& name, Builder builder);
  /// True when a scene of that name is registered.
  bool Has(const std::string& name) const { return builders_.count(name) != 0; }
  /// Asks for the scene to be loaded at the end of this frame; false for an unknown name.
  bool LoadScene(const std::string& name);
  /// The scene waiting to be loaded at the end of the frame, if any.
  const std::optional<std::string>& Pending() const { return pending_; }
  /// Loads a scene now (used at start-up, before the first frame); from a hook, it loads at the frame's end.
  bool LoadSceneNow(const std::string& name);
  /// Sent with the scene's name after it has been built.
  Event<std::string> sceneLoaded;

 private:
  friend class Runtime;
  Runtime& runtime_;
  std::map<std::string, Builder> builders_;
  std::optional<std::string> pending_;
};

}  // namespace Engine
