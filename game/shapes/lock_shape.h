#pragma once
// LockShape: remembers whether a holder object currently has a child.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace Project::Game {

/// A holder that knows whether it is filled.
class LockShape : public Engine::Component {
 public:
  bool filled = false;                     ///< the holder had a child at the last check
  Engine::Ref<Engine::Object> _transform;  ///< the holder looked at

  /// filled = the holder has at least one child (meant to be bound to a scene event).
  void CheckChild();
};

}  // namespace Project::Game
