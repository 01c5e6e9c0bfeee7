/*
 * Runs one floating label, whose active flag doubles as its busy mark: set when the rise starts
 * and cleared when it ends.
 */
#include "game/coins/coin_reduct_object.h"

#include <string>

#include "engine/core/tweens.h"

namespace Project::Game {

void CoinReductObject::CoinAnimation(std::int32_t coin) {
  Engine::Object* label = coinObject.get();
  if (!label) return;
  if (Engine::Text* text = coinText.get()) text->text = std::to_string(coin);
  label->SetActive(true);
  Engine::Vec3 to = label->WorldPosition();
  to.y += kRise;
  // The tween may finish after the label is destroyed, so the callback checks a handle, not a raw
  // pointer.
  Engine::Ref<Engine::Object> ref(label);
  Engine::Tweens::Move(*label, to, kSeconds).SetEase(Engine::Ease::OutQuad).OnComplete([ref] {
    if (Engine::Object* o = ref.get()) o->SetActive(false);
  });
}

bool CoinReductObject::IsShowing() const {
  const Engine::Object* label = coinObject.get();
  return label && label->activeSelf();
}

}  // namespace Project::Game
