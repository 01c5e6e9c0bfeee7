#include "engine/core/scene_manager.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {

void SceneManager::Register(const std::string& name, Builder builder) {
  builders_[name] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    LogError("Scene '" + name + "' is not registered");
    return false;
  }
  pending_ = name;
  return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  if (!LoadScene(name)) return false;
  // From inside a frame, a load or a hook, the old scene's objects are still on the call stack: freeing
  // them now would pull memory from under the caller, so the load waits for the end of the frame.
  if (!runtime_.Busy()) runtime_.LoadPendingScene();
  return true;
}

}  // namespace Engine
