#include "game/coins/claim_coin_button.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "game/ads/ad_manager.h"
#include "game/coins/shake_chest.h"
#include "game/coins/timer_controller.h"
#include "game/screens/application_status.h"
#include "game/screens/audio_manager.h"

namespace Project::Game {
namespace {
bool InternetApp() {
  const ApplicationStatus* status = ApplicationStatus::instance.get();
  return status ? status->internetApp : Engine::Application::IsOnline();
}

bool GiftDue() {
  const TimerController* timer = TimerController::instance.get();
  return timer && !timer->stillCountDown;
}

bool VideoLoaded() {
  const AdManager* ads = AdManager::instance.get();
  return ads && ads->rewardAdLoaded;
}
}  // namespace

void ClaimCoinButton::OnStart() { Refresh(); }

void ClaimCoinButton::OnEnable() { Refresh(); }

void ClaimCoinButton::Refresh() {
  CheckButton();
  Follow();
  ShowChest(GiftDue());
}

void ClaimCoinButton::Follow() {
  TimerController* timer = TimerController::instance.get();
  if (!timer || listening_) return;
  // The countdowns outlive this button: the handler holds it weakly.
  listening_ = timer->endCountDown.Subscribe([self = Engine::Ref<ClaimCoinButton>(this)](bool ended) {
    if (ClaimCoinButton* button = self.get()) button->CallBackButton(ended);
  });
}

void ClaimCoinButton::OnDisable() {
  if (TimerController* timer = TimerController::instance.get()) timer->endCountDown.Unsubscribe(listening_);
  listening_ = 0;
}

void ClaimCoinButton::OnUpdate() {
  if (!recheckButton) return;
  timeRecheck -= Engine::Time::deltaTime();
  if (timeRecheck > 0) return;
  recheckButton = false;
  CheckButton();
}

void ClaimCoinButton::CheckButton() {
  if (InternetApp() && GiftDue()) {
    if (VideoLoaded()) {
      Engine::LogInfo("check Button Shop Complete");
      SetButtonStatus(true, 0);
    } else {
      Engine::LogInfo("Recheck Button Shop");
      SetButtonStatus(false, 1);
      recheckButton = true;
      timeRecheck = kRecheckSeconds;
    }
    return;
  }
  Engine::LogInfo(InternetApp() ? "still count down Shop" : "no internet Shop");
  SetButtonStatus(false, 1);
}

void ClaimCoinButton::CallBackButton(bool interact) {
  CheckButton();
  // Only ever takes the press away: a gift that became due is pressable once a video is there, as
  // CheckButton (and its look again in 2 s) decides, never without one.
  if (!interact)
    if (Engine::Button* button = claimCoinButton.get()) button->interactable = false;
  ShowChest(interact && GiftDue());
}

void ClaimCoinButton::RewardAnim(bool play) {
  if (play && alertChest)
    if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayOnShot(alertChest);
  ShowChest(play);
}

void ClaimCoinButton::SetButtonStatus(bool interactable, int picture) {
  Engine::Button* button = claimCoinButton.get();
  if (!button) return;
  button->interactable = interactable;
  // The shop shows its claim pictures on the button: the first while it can be pressed, the second not.
  const ShopController* shop = shopController.get();
  if (!shop) return;
  const Engine::Sprite* look = shop->statusClaimImage[picture == 0 ? 0 : 1];
  if (Engine::Image* face = button->targetGraphic.get(); face && look) face->sprite = look;
}

void ClaimCoinButton::ShowChest(bool open) {
  chestOpen_ = open;
  if (Engine::Image* image = chest.get())
    if (const Engine::Sprite* sprite = chestStatus[open ? 1 : 0]) image->sprite = sprite;
  // The rocking stands for the animated open chest: it runs while the chest is open.
  if (Engine::Object* animated = chestTransform.get())
    if (auto* shake = animated->GetComponent<ShakeChest>()) shake->SetEnabled(open);
}

}  // namespace Project::Game
