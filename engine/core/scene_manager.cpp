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
  runtime_.LoadPendingScene();
  return true;
}

}  // namespace Engine
