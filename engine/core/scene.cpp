#include "engine/core/scene.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace Engine {

Scene::Scene(std::string name, Runtime& runtime) : name_(std::move(name)), runtime_(runtime) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name) {
  auto o = std::unique_ptr<Object>(new Object(std::move(name), runtime_));
  Object& ref = *o;
  o->scene_ = this;
  roots_.push_back(std::move(o));
  return ref;
}

Object* Scene::Find(std::string_view path) const {
  std::string_view head = path, rest;
  if (auto slash = path.find('/'); slash != std::string_view::npos) {
    head = path.substr(0, slash);
    rest = path.substr(slash + 1);
  }
  for (auto& r : roots_) {
    if (r->name() != head) continue;
    if (rest.empty()) return r.get();
    if (Object* found = r->Find(rest)) return found;
  }
  return nullptr;
}

void Scene::DestroyAll() {
  while (!roots_.empty()) roots_.back()->Destroy();
}

}  // namespace Engine
