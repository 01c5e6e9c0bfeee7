#include "game/screens/application_status.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace Project::Game {

void ApplicationStatus::OnCreate() {
  if (instance) {
    object().Destroy();
    return;
  }
  instance = this;
  object().DontDestroyOnLoad();
}

void ApplicationStatus::OnApplicationFocus(bool hasFocus) {
  Engine::LogInfo(std::string("focus call: ") + (focusCall ? "True" : "False"));
  if (!hasFocus || !focusCall) return;
  Engine::LogInfo("call invoke");
  focusCallback.Invoke();
}

}  // namespace Project::Game
