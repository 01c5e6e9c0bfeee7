#pragma once
// ExtentionMethods: the two hooks the screen stack calls when a window comes and goes; they hand over
// to the window's PopupAnimation when it has one.
namespace Engine {
class Object;
}

namespace Project::Game {

/// Window load and removal hooks.
class ExtentionMethods {
 public:
  /// Plays the window's opening when it has a PopupAnimation and returns true; false otherwise.
  static bool OnWindowLoad(Engine::Object* window);
  /// Closes the window through its PopupAnimation and returns true; false (window untouched) otherwise.
  static bool OnWindowRemove(Engine::Object* window);
  /// Removes a window: through its PopupAnimation, or else by destroying it at once (none: nothing).
  static void RemoveWindow(Engine::Object* window);
};

}  // namespace Project::Game
