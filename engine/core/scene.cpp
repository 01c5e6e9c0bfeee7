/*
 * Creates, finds and destroys a scene's root objects, which roots_ owns.
 */
#include "engine/core/scene.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Engine {

Scene::Scene(std::string name, Runtime& runtime) : name_(std::move(name)), runtime_(runtime) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name) {
  auto o = std::unique_ptr<Object>(new Object(std::move(name), runtime_));
  // Taken before the move into roots_ empties o.
  Object& ref = *o;
  o->scene_ = this;
  roots_.push_back(std::move(o));
  return ref;
}

Object* Scene::Find(std::string_view path) const { return Object::FindAmong(roots_, path); }

// Relies on each Destroy taking its object out of roots_; otherwise the loop would not end.
void Scene::DestroyAll() {
  while (!roots_.empty()) roots_.back()->Destroy();
}

}  // namespace Engine
