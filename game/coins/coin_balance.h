#pragma once
// CoinBalance: a label that shows the reward balance and counts up (or down) to each new value.
#include <cstdint>
#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"
#include "engine/core/component.h"

namespace Project::Game {

/// A reward-balance label.
class CoinBalance : public Engine::Component {
 public:
  static constexpr int kSteps = 50;  ///< a count-up shows 49 steps and then the new value

  Engine::Ref<Engine::Text> txtCoinBalance;  ///< the label

  /// Shows the current balance and follows it (each change counts up).
  void OnEnable() override;
  /// Stops following the balance.
  void OnDisable() override;
  /// Starts a count-up from the number in the label to newBalance (a running one gives way).
  void CountTo(std::int32_t newBalance);
  /// The label's number form: thousands grouped with ",", and 0 as an empty text.
  static std::string Format(std::int64_t value);
  /// The number a label shows, with its "," removed; 0 when it is not a number.
  static std::int32_t Parse(const std::string& text);

 private:
  Engine::Routine CountUp(std::int32_t from, std::int32_t to);

  Engine::Event<std::int32_t>::Token subscription_ = 0;
  Engine::RoutineId counting_ = 0;  // the running count-up, 0 when none
};

}  // namespace Project::Game
