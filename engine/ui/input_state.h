#pragma once
// InputState: one runtime's key state by name ("escape" is the device back key, "space", "return",
// "a".."z", ...; names are case-blind). Changes are reported with SetKey at any time and take effect
// at the next BeginFrame (the event system's input phase); the "went down" / "went up" edges last for
// that one frame. A press and release between two frames shows both edges.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// Keys held and the edges of this frame.
class InputState {
 public:
  /// Reports that a key went down (true) or up (false); applied at the next BeginFrame.
  void SetKey(const std::string& name, bool down);
  /// True while the key is held.
  bool GetKey(const std::string& name) const;
  /// True during the frame in which the key went down.
  bool GetKeyDown(const std::string& name) const;
  /// True during the frame in which the key went up.
  bool GetKeyUp(const std::string& name) const;
  /// Clears last frame's edges and applies the reported changes in order.
  void BeginFrame();
  /// Forgets every key and every pending change.
  void Reset();

 private:
  struct Key {
    bool held = false;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
  };
  const Key* Find(const std::string& name) const;

  std::unordered_map<std::string, Key> keys_;
  std::vector<std::pair<std::string, bool>> pending_;
};

}  // namespace Engine
