#pragma once
// PushMessagingListener: registers for push messages on its first frame and logs what arrives: that a
// registration token came (never the token itself) and the sender of each message.
#include "engine/core/component.h"

namespace Project::Game {

/// The push-message listener (lives with its scene).
class PushMessagingListener : public Engine::Component {
 public:
  /// Subscribes to the two push notices.
  void OnStart() override;
  /// Unsubscribes.
  void OnDestroy() override;

 private:
  int subscription_ = 0;
};

}  // namespace Project::Game
