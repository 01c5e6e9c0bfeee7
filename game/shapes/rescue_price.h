#pragma once
// RescuePrice: how a paid rescue shows its price: the balance that pays it (coins, or the reward
// balance) with what is in it, and, when the balance cannot pay, the button dimmed and out of reach with
// the reason, as the prop buttons do.
#include <cstdint>
#include <string>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Project::Game {

/// The look of a paid rescue's price.
class RescuePrice {
 public:
  /// What a price button shows for a balance.
  struct Look {
    std::string balance;     ///< the balance that pays and what is in it
    std::string reason;      ///< why the price cannot be paid now; empty when it can
    bool affordable = true;  ///< the balance covers the price
    friend bool operator==(const Look&, const Look&) = default;
  };

  /// The coin rescue (PopupOver) for this coin balance.
  static Look Coins(std::int32_t coins);
  /// The reward-balance rescue (Rescue) for this reward balance.
  static Look Reward(std::int32_t rewardBalance);
  /// Puts a look on a price button and its texts (each may be null): the button of an unaffordable
  /// price is dimmed and not interactable.
  static void Apply(const Look& look, Engine::Button* button, Engine::Text* balance, Engine::Text* reason);
};

}  // namespace Project::Game
