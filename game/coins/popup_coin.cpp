#include "game/coins/popup_coin.h"

#include <algorithm>
#include <climits>
#include <functional>

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "game/ads/rewarded_video_offers.h"
#include "game/coins/coin_controller.h"
#include "game/coins/fake_object_fly.h"
#include "game/coins/timer_controller.h"
#include "game/foundation/pref_keys.h"
#include "game/screens/audio_manager.h"
#include "game/screens/game_play_ui.h"

namespace Project::Game {
namespace {
std::int32_t StoredCoins() {
  if (CoinController* coins = CoinController::FindExisting()) return coins->GetCoin();
  return Engine::Prefs::Current().GetInt(PrefKeys::Coin, PrefKeys::CoinDefault);
}

// n steps at 0, 1/n, 2/n ... seconds of game time, several in one frame when they fall due together.
// It runs on the popup, so it ends with it.
Engine::Routine CountUp(std::int32_t steps, std::function<void()> step) {
  const double t0 = Engine::Time::time();
  for (std::int32_t k = 0; k < steps; ++k) {
    const double due = static_cast<double>(PopupCoin::kCountSeconds) * k / steps;
    while (Engine::Time::time() - t0 + 1e-6 < due) co_await Engine::NextFrame{};
    step();
  }
}

Engine::Routine NextFrameThen(std::function<void()> action) {
  co_await Engine::NextFrame{};
  action();
}
}  // namespace

void PopupCoin::SetPopupData(bool active, const std::string& name, std::int32_t amountCoin) {
  if (Engine::Text* t = coinNumText.get()) t->text = std::to_string(amountCoin);
  if (Engine::Text* t = titleText.get()) t->text = name;
  if (Engine::Object* panel = claimCoinPopup.get()) panel->SetActive(active);
  if (Engine::Text* notice = noticeText.get()) notice->object().SetActive(false);
  if (!getCoin)
    if (Engine::Button* claim = buttonClaimCoin.get()) claim->interactable = true;
}

void PopupCoin::SetCoin(const std::string& status, std::int32_t amountCoin) {
  coin = amountCoin;
  const bool gift = status == "CountDown";
  if (status != "FreeCoin" && !gift) return;
  const std::int32_t credited = std::max(0, amountCoin);
  // Stored now, before anything moves: the coins are the player's even if the game closes this frame.
  coin = CreditWithoutPopup(credited);
  pendingSteps_ += credited;
  const Engine::Ref<PopupCoin> self(this);
  StartRoutine(NextFrameThen([self, credited] {
    if (PopupCoin* popup = self.get()) popup->FlyCoin(credited);
  }));
  if (gift) TimerController::Checked().ResetCountDown();
}

std::int32_t PopupCoin::CreditWithoutPopup(std::int32_t amount) {
  const std::int64_t balance = std::int64_t{StoredCoins()} + std::max(0, amount);
  const auto stored = static_cast<std::int32_t>(std::min<std::int64_t>(balance, INT32_MAX));
  Engine::Prefs::Current().SetInt(PrefKeys::Coin, stored);
  Engine::LogInfo("Coins credited: " + std::to_string(amount) + ", balance " + std::to_string(stored));
  return stored;
}

void PopupCoin::FlyCoin(std::int32_t credited) {
  if (Engine::Object* panel = claimCoinPopup.get()) panel->SetActive(false);
  AutoIncreaseCoin(credited);
  // The pictures stand for the coins credited, not for the balance they make.
  if (FakeObjectFly* fly = fakeObjectFly.get())
    fly->ObjectFly(firstPos.get(), static_cast<float>(credited), coinTemplate, lastPos.get());
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayOnShot(audio->flyCoin);
  getCoin = false;
}

void PopupCoin::AutoIncreaseCoin(std::int32_t credited) {
  if (credited <= 0) return;
  const Engine::Ref<PopupCoin> self(this);
  StartRoutine(CountUp(credited, [self] {
    if (PopupCoin* popup = self.get()) popup->CountOne();
  }));
}

void PopupCoin::CountOne() {
  pendingSteps_ = std::max(0, pendingSteps_ - 1);
  Engine::Text* counter = Counter();
  if (!counter) return;
  // The count shows the stored balance less what it has still to count, whatever else wrote the
  // counter meanwhile (the bar's own refresh): a spend during the count shows at once, and the last
  // step lands on the stored balance.
  const std::int64_t shown = std::max<std::int64_t>(0, std::int64_t{StoredCoins()} - pendingSteps_);
  counter->text = std::to_string(shown);
}

bool PopupCoin::Counting() const { return pendingSteps_ > 0; }

Engine::Text* PopupCoin::Counter() const {
  if (Engine::Text* own = coinText.get()) return own;
  GamePlayUI* bar = GamePlayUI::FindExisting();
  return bar ? bar->coinText.get() : nullptr;
}

void PopupCoin::SetCoinForButton() {
  if (getCoin) return;  // one video per claim
  if (Engine::Button* claim = buttonClaimCoin.get()) claim->interactable = false;
  getCoin = true;
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
  RewardedVideoOffers::CoinPopupFreeCoins(buttonClaimCoin.get(), this);
}

void PopupCoin::ClaimAgain(const std::string& why) {
  getCoin = false;
  if (Engine::Button* claim = buttonClaimCoin.get()) claim->interactable = true;
  Engine::Text* notice = noticeText.get();
  if (!notice || why.empty()) return;
  notice->text = why;
  notice->object().SetActive(true);
  CancelInvoke("HideNotice");
  const Engine::Ref<Engine::Text> shown(notice);
  Invoke("HideNotice", kNoticeSeconds, [shown] {
    if (Engine::Text* t = shown.get()) t->object().SetActive(false);
  });
}

void PopupCoin::OnCloseButtonClick() {
  if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
  if (Engine::Object* panel = claimCoinPopup.get()) panel->SetActive(false);
  if (TimerController* timer = TimerController::instance.get()) timer->ResetCountDownExtra();
}

}  // namespace Project::Game
