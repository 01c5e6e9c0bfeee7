#pragma once
// Input: the static face of the current runtime's key state (InputState, reached as rt.input()). Key
// names are case-blind ("escape" is the device back key, "space", "return", "a".."z", ...). The window
// and the automation driver report changes with SetKey at any time; they take effect in the next
// frame's input phase (run by the installed EventSystem), and the "went down" / "went up" edges last for
// that one frame. With no runtime, reports are dropped and every key reads as up.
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
  /// Forgets every key and every pending change of the current runtime.
  static void Reset();
};

}  // namespace Engine
