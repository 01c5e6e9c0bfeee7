#pragma once
// Prefabs (object templates): a named builder that fills a new object. Instantiating runs the builder
// with creation hooks held back, so components see every field the builder sets, as on a loaded template.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Engine {

class Object;

/// An object template: a name and the code that builds its contents.
struct Prefab {
  std::string name;                        ///< name of the created root object
  std::function<void(Object& root)> build; ///< adds components and children to the root
  /// True when the template can build something.
  explicit operator bool() const { return static_cast<bool>(build); }
};

/// Creates a copy of the template under parent (null: a root of the active scene).
Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);

/// Templates registered by path ("Prefabs/UIScreens/GameOver").
class Prefabs {
 public:
  /// Registers (or replaces) a template under a path.
  static void Register(const std::string& path, Prefab prefab);
  /// The template at a path, or an empty one.
  static const Prefab* Find(const std::string& path);
  /// Instantiates the template at a path; null (and a log line) when there is none.
  static Object* Instantiate(const std::string& path, Object* parent = nullptr);
  /// Every registered path, in order (a check that goes over every screen).
  static std::vector<std::string> Paths();
  /// Removes every registration (tests).
  static void Clear();
};

}  // namespace Engine
