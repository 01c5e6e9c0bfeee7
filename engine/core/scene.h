#pragma once
// Scene: a named set of root objects. The runtime keeps the active scene and a persistent scene that
// holds objects kept across scene loads.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class Runtime;

/// A loaded scene and its root objects.
class Scene {
 public:
  Scene(std::string name, Runtime& runtime);
  ~Scene();
  /// The scene's name.
  const std::string& name() const { return name_; }
  /// Creates a new active root object.
  Object& CreateObject(std::string name);
  /// Number of live root objects.
  std::size_t RootCount() const { return roots_.size(); }
  /// Root object i.
  Object* Root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  /// The first root with that name; "a/b" searches down from it.
  Object* Find(std::string_view path) const;
  /// Destroys every root object (hooks run now; memory freed at the end of the frame).
  void DestroyAll();

 private:
  friend class Object;
  friend class Runtime;
  std::string name_;
  Runtime& runtime_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace Engine
