/*
 * Keeps a process-wide map from path to template and turns templates into live objects. The
 * path-based call looks a template up and passes it to the free Instantiate, which creates the
 * root and runs the builder inside one construction scope.
 */
#include "engine/core/prefab.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace Engine {
namespace {
std::map<std::string, Prefab>& Registry() {
  // Built on first use, so other files may register templates during their own static
  // initialisation.
  static std::map<std::string, Prefab> registry;
  return registry;
}
}  // namespace

Object& Instantiate(const Prefab& prefab, Object* parent) {
  Runtime& rt = *Runtime::Current();
  ConstructionScope scope(rt);
  Object& root = parent ? parent->AddChild(prefab.name) : rt.ActiveScene().CreateObject(prefab.name);
  if (prefab.build) prefab.build(root);
  return root;
}

std::vector<std::string> Prefabs::Paths() {
  std::vector<std::string> paths;
  for (const auto& entry : Registry()) paths.push_back(entry.first);
  return paths;
}

void Prefabs::Register(const std::string& path, Prefab prefab) { Registry()[path] = std::move(prefab); }

// The pointer stays good while other paths are registered, since map nodes do not move; Clear ends
// it.
const Prefab* Prefabs::Find(const std::string& path) {
  auto it = Registry().find(path);
  return it == Registry().end() ? nullptr : &it->second;
}

Object* Prefabs::Instantiate(const std::string& path, Object* parent) {
  const Prefab* p = Find(path);
  if (!p) {
    LogError("No template at '" + path + "'");
    return nullptr;
  }
  return &Engine::Instantiate(*p, parent);
}

void Prefabs::Clear() { Registry().clear(); }

}  // namespace Engine
