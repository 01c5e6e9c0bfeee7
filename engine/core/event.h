#pragma once
// Event<Args...>: a class-wide change notice. Listeners subscribe and unsubscribe by token; an event
// raised from inside one of its own handlers is queued and sent after the current round.
#include <cstdint>
#include <deque>
#include <functional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace Engine {

/// A multicast notice carrying values.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  /// Adds a listener; keep the token to remove it.
  Token Subscribe(Handler h) {
    listeners_.push_back({++nextToken_, std::move(h)});
    return nextToken_;
  }
  /// Removes a listener (unknown tokens are ignored).
  void Unsubscribe(Token t) {
    for (auto& l : listeners_)
      if (l.token == t) l.token = 0;
    if (depth_ == 0) Compact();
  }
  /// Sends the values to every listener subscribed when the round starts.
  void Invoke(Args... args) {
    if (depth_ > 0) {
      queued_.emplace_back(args...);  // copies: a value passed by reference may be gone by the time it is sent
      return;
    }
    ++depth_;
    std::tuple<Args...> now(args...);
    Send(now);
    while (!queued_.empty()) {
      auto next = std::move(queued_.front());
      queued_.pop_front();
      Send(next);
    }
    --depth_;
    Compact();
  }
  /// Number of live listeners.
  std::size_t ListenerCount() const {
    std::size_t n = 0;
    for (auto& l : listeners_) n += l.token != 0;
    return n;
  }
  /// Removes every listener.
  void Clear() {
    for (auto& l : listeners_) l.token = 0;
    if (depth_ == 0) Compact();
  }

 private:
  struct Listener {
    Token token;
    Handler handler;
  };
  template <class Values>
  void Send(Values& values) {
    std::size_t n = listeners_.size();  // listeners added during the round wait for the next one
    for (std::size_t i = 0; i < n; ++i) {
      if (listeners_[i].token == 0) continue;
      Handler h = listeners_[i].handler;  // copy: the handler may unsubscribe itself
      std::apply(h, values);
    }
  }
  void Compact() {
    std::erase_if(listeners_, [](const Listener& l) { return l.token == 0; });
  }
  std::vector<Listener> listeners_;
  std::deque<std::tuple<std::decay_t<Args>...>> queued_;
  Token nextToken_ = 0;
  int depth_ = 0;
};

}  // namespace Engine
