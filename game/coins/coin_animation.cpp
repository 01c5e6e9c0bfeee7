/*
 * Shows a spend by handing it to the first pooled label that is not already rising.
 */
#include "game/coins/coin_animation.h"

#include "game/coins/coin_reduct_object.h"

namespace Project::Game {

void CoinAnimation::ReduceCoinText(std::int32_t coin, const Engine::Object& posTrans) {
  for (const auto& ref : coinTexts) {
    Engine::Object* entry = ref.get();
    CoinReductObject* label = entry ? entry->GetComponent<CoinReductObject>() : nullptr;
    if (!label || label->IsShowing()) continue;
    // Placed before the animation starts, because the label works out its end point from where it
    // stands.
    if (Engine::Object* moving = label->coinObject.get()) moving->SetWorldPosition(posTrans.WorldPosition());
    label->CoinAnimation(coin);
    return;
  }
}

}  // namespace Project::Game
