/*
 * Hands a window's opening and removal to its PopupAnimation; the bool result tells the caller
 * whether there was one. RemoveWindow relies on that false to know it must destroy the window
 * itself, so only one of the two ways runs.
 */
#include "game/screens/extention_methods.h"

#include "engine/core/object.h"
#include "game/screens/popup_animation.h"

namespace Project::Game {

bool ExtentionMethods::OnWindowLoad(Engine::Object* window) {
  PopupAnimation* animation = window ? window->GetComponent<PopupAnimation>() : nullptr;
  if (!animation) return false;
  animation->OnWindowAdded();
  return true;
}

bool ExtentionMethods::OnWindowRemove(Engine::Object* window) {
  PopupAnimation* animation = window ? window->GetComponent<PopupAnimation>() : nullptr;
  if (!animation) return false;
  animation->OnWindowRemove();
  return true;
}

void ExtentionMethods::RemoveWindow(Engine::Object* window) {
  if (window && !OnWindowRemove(window)) window->Destroy();
}

}  // namespace Project::Game
