#pragma once
// Input: key state by name ("escape" is the device back key, "space", "return", "a".."z", ...; names
// are case-blind). The window and the automation driver report changes with SetKey at any time; they
// take effect in the next frame's input phase (run by the installed EventSystem), and the "went down" /
// "went up" edges last for that one frame. A press and release between two frames shows both edges.
#include <string>

namespace Engine {

/// Static key state read by game code.
class Input {
 public:
  /// Reports that a key went down (true) or up (false); applied in the next input phase.
  static void SetKey(const std::string& name, bool down);
  /// True while the key is held.
  static bool GetKey(const std::string& name);
  /// True during the frame in which the key went down.
  static bool GetKeyDown(const std::string& name);
  /// True during the frame in which the key went up.
  static bool GetKeyUp(const std::string& name);
  /// Clears last frame's edges and applies the reported changes in order (the input phase calls it).
  static void BeginFrame();
  /// Forgets every key and every pending change (a new runtime starts clean).
  static void Reset();
};

}  // namespace Engine
