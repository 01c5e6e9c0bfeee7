#pragma once
// PushMessaging: the push-messaging stand-in of the cloud service. A listener subscribes to its two
// notices, a new registration token and a received message, which always arrive on the main thread.
// The first subscription registers the device: a token is made up and handed over on the next frame.
// Tests and tools deliver messages with Deliver. The token is never written to the log.
#include <functional>
#include <map>
#include <string>

namespace Services {

/// One push message as received.
struct PushMessage {
  std::string from;                         ///< the sender
  std::map<std::string, std::string> data;  ///< its data fields
};

/// The push-messaging service (named singleton, main thread).
class PushMessaging {
 public:
  /// Receives a new registration token.
  using TokenHandler = std::function<void(const std::string& token)>;
  /// Receives a message.
  using MessageHandler = std::function<void(const PushMessage& message)>;

  /// The service.
  static PushMessaging& Instance();

  /// Subscribes to both notices; returns the id to unsubscribe with.
  int Subscribe(TokenHandler onToken, MessageHandler onMessage);
  /// Removes a subscription (an unknown id is ignored).
  void Unsubscribe(int id);
  /// Queues a message for every subscriber; it arrives on the next frame.
  void Deliver(PushMessage message);
  /// The current registration token (empty before the first subscription).
  const std::string& Token() const { return token_; }
  /// Number of live subscriptions.
  std::size_t Subscribers() const { return handlers_.size(); }
  /// Forgets the token and every subscription (tests).
  void Reset();

 private:
  struct Handlers {
    TokenHandler onToken;
    MessageHandler onMessage;
  };
  void SendToken(int id);

  std::map<int, Handlers> handlers_;
  std::string token_;
  int nextId_ = 1;
  int generation_ = 0;  // notices queued before a Reset are dropped
};

}  // namespace Services
