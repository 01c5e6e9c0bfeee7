#include "game/analytics/push_messaging_listener.h"

#include "engine/core/log.h"
#include "services/messaging/push_messaging.h"

namespace Project::Game {

void PushMessagingListener::OnStart() {
  subscription_ = Services::PushMessaging::Instance().Subscribe(
      // The token identifies the device to the sender: it is not written anywhere.
      [](const std::string&) { Engine::LogInfo("Received Registration Token"); },
      [](const Services::PushMessage& message) { Engine::LogInfo("Received a new message from: " + message.from); });
}

void PushMessagingListener::OnDestroy() {
  if (subscription_) Services::PushMessaging::Instance().Unsubscribe(subscription_);
  subscription_ = 0;
}

}  // namespace Project::Game
