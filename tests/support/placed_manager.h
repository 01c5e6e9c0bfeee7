#pragma once
// Places a manager on an object of its own name in the active scene, as a scene of the game would: for
// tests that build only part of a scene and still reach a manager of it.
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace TestSupport {

template <class T>
T& PlaceManager(Engine::Runtime& rt) {
  return rt.ActiveScene().CreateObject(std::string(T::Name())).template AddComponent<T>();
}

}  // namespace TestSupport
