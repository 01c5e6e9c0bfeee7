/*
 * Turns the rotate prop's state, the two buttons and the coin balance into two Look values on
 * every update, and writes to the widgets only when a look differs from the one last shown.
 * RotateLook and ChangeLook depend on their arguments and the localized wording, and the order of
 * their tests decides which reason wins when several hold. The stored looks start with the caption
 * "?", so the first update writes both buttons.
 */
#include "game/shapes/prop_bar.h"

#include "game/coins/coin_controller.h"
#include "game/coins/coin_prices.h"
#include "game/screens/localization_manager.h"
#include "game/shapes/rotate_shape_controller.h"

namespace Project::Game {
namespace {
std::string NothingFits() { return LocalizationManager::Localized("txt-no-shape-fits", "No shape fits"); }

std::string Needs(std::int32_t price) {
  return LocalizationManager::Localized("txt-needs-coins", "Needs {0} coins", std::to_string(price));
}
}  // namespace

PropBar::Look PropBar::RotateLook(bool interactable, bool on, std::int32_t coins, int turned) {
  if (!interactable) return {NothingFits(), true, false, false};
  // Each turned shape pays when placed: the price turns red once the balance cannot pay for them all.
  const std::int64_t owed = std::int64_t{turned} * CoinPrices::PlaceRotated;
  if (on && owed > coins)
    return {LocalizationManager::Localized("txt-needs-coins-to-place", "Needs {0} coins to place", std::to_string(owed)),
            false, true, true};
  if (on) return {LocalizationManager::Localized("txt-tap-shape-to-turn", "Tap a shape to turn it"), false, false, true};
  // Reached only with the prop off. While it is on, the amount owed decides, so with no shape
  // turned the tap hint shows even below RotateNeeded.
  if (coins < CoinPrices::RotateNeeded) return {Needs(CoinPrices::RotateNeeded), false, true, false};
  return {LocalizationManager::Localized("txt-pay-when-placed", "Pay only when placed"), false, false, false};
}

PropBar::Look PropBar::ChangeLook(bool interactable, bool rotating, std::int32_t coins) {
  // Tested before interactable, so a button disabled during rotation gives this reason instead of
  // claiming that nothing fits.
  if (rotating) return {LocalizationManager::Localized("txt-stop-rotating-first", "Stop rotating first"), true, false, false};
  if (!interactable) return {NothingFits(), true, false, false};
  if (coins < CoinPrices::ShapeChange) return {Needs(CoinPrices::ShapeChange), false, true, false};
  return {LocalizationManager::Localized("txt-get-shapes-that-fit", "Get shapes that fit"), false, false, false};
}

void PropBar::OnUpdate() {
  const RotateShapeController* props = RotateShapeController::FindExisting();
  const bool on = props && props->isActive;
  const std::int32_t coins = CoinController::Checked().GetCoin();
  const Engine::Button* rotate = rotateButton.get();
  const Engine::Button* change = changeButton.get();
  const int turned = props ? props->TurnedUnplacedCount() : 0;
  const Look rotateLook = RotateLook(!rotate || rotate->interactable, on, coins, turned);
  const Look changeLook = ChangeLook(!change || change->interactable, on, coins);
  if (rotateLook != shownRotate_) {
    Apply(rotateLook, rotateCaption.get(), rotatePrice.get(), rotateGroup.get());
    if (Engine::Image* face = rotateFace.get()) face->color = rotateLook.on ? kOnFace : kOffFace;
    // Stored even if a widget was missing; one attached later keeps its old look until the next
    // change.
    shownRotate_ = rotateLook;
  }
  if (changeLook != shownChange_) {
    Apply(changeLook, changeCaption.get(), changePrice.get(), changeGroup.get());
    shownChange_ = changeLook;
  }
}

void PropBar::Apply(const Look& look, Engine::Text* caption, Engine::Text* price, Engine::CanvasGroup* group) {
  if (caption) caption->text = look.caption;
  if (price) price->color = look.priceShort ? kPriceShort : kPrice;
  if (group) group->alpha = look.dimmed ? kDimmedAlpha : 1.0f;
}

}  // namespace Project::Game
