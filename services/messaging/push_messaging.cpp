/*
 * Keeps subscribers by id and hands them tokens and messages through tasks posted to the
 * main-thread dispatcher, never from within Subscribe or Deliver. Each task remembers the
 * generation it was queued in, and Reset raises that number so older tasks do nothing.
 */
#include "services/messaging/push_messaging.h"

#include <cstdio>
#include <random>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"

namespace Services {
namespace {
// A token like a real one: long and unguessable, and different on every install.
std::string MakeToken() {
  std::random_device device;
  std::string token;
  for (int i = 0; i < 8; ++i) {
    char part[9];
    // Zero padding makes each part exactly 8 digits, so the token has 64.
    std::snprintf(part, sizeof part, "%08x", device());
    token += part;
  }
  return token;
}
}  // namespace

PushMessaging& PushMessaging::Instance() {
  static PushMessaging service;
  return service;
}

int PushMessaging::Subscribe(TokenHandler onToken, MessageHandler onMessage) {
  const int id = nextId_++;
  handlers_[id] = Handlers{std::move(onToken), std::move(onMessage)};
  Engine::LogInfo("messaging: registered for push messages");
  if (token_.empty()) token_ = MakeToken();
  SendToken(id);
  return id;
}

void PushMessaging::Unsubscribe(int id) { handlers_.erase(id); }

void PushMessaging::SendToken(int id) {
  const int generation = generation_;
  Engine::MainThreadDispatcher::Post([this, id, generation] {
    if (generation != generation_) return;
    // Looked up on arrival, as the subscriber may have left since the task was queued.
    if (auto it = handlers_.find(id); it != handlers_.end() && it->second.onToken) it->second.onToken(token_);
  });
}

void PushMessaging::Deliver(PushMessage message) {
  Engine::LogInfo("messaging: message from " + message.from + " queued");
  const int generation = generation_;
  Engine::MainThreadDispatcher::Post([this, generation, message = std::move(message)] {
    if (generation != generation_) return;
    // A handler may unsubscribe while the message goes round.
    const std::map<int, Handlers> now = handlers_;
    // Iterates over the copy but checks the live map, so a handler removed midway is skipped and
    // one added midway misses this message.
    for (const auto& [id, h] : now)
      if (handlers_.count(id) && h.onMessage) h.onMessage(message);
  });
}

void PushMessaging::Reset() {
  handlers_.clear();
  token_.clear();
  // The id counter is not reset, so an old id cannot match a new subscription.
  ++generation_;
}

}  // namespace Services
