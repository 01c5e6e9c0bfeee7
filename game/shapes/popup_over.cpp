/*
 * Sells a lost game back for coins. Show puts the popup up, OnEnable and OnUpdate keep its balance
 * and pay button current through RescuePrice, and RescueCoin takes the price, closes the popup and
 * hands control to the stack manager and then the board. The popup outlives scene changes, so
 * OnUpdate hides it as soon as no GameOver exists; otherwise it would stay up over an unrelated
 * screen.
 */
#include "game/analytics/analytics_connector.h"
#include "game/shapes/popup_over.h"

#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/runtime.h"
#include "game/board/game_play.h"
#include "game/coins/coin_controller.h"
#include "game/coins/coin_prices.h"
#include "game/screens/audio_manager.h"
#include "game/screens/extention_methods.h"
#include "game/screens/game_play_ui.h"
#include "game/screens/input_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/game_over.h"
#include "game/shapes/rescue_price.h"

using namespace Project::Game;

void PopupOver::OnCreate() {
  KeepAcrossScenes();
}

void PopupOver::OnEnable() {
  if (Engine::Object* notice = needCoin.get()) notice->SetActive(false);
  ShowBalance();
}

void PopupOver::OnUpdate() {
  if (!GameOver::FindExisting()) {
    object().SetActive(false);
    return;
  }
  ShowBalance();
}

void PopupOver::ShowBalance() {
  const std::int32_t coins = CoinController::Checked().GetCoin();
  if (Engine::Text* text = coinText.get()) text->text = std::to_string(coins);
  RescuePrice::Apply(RescuePrice::Coins(coins), btnPay.get(), nullptr, txtPayReason.get());
}

void PopupOver::RescueCoin() {
  // Sent before the coins are counted: a press without enough coins is reported too.
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_Rescue_Spend_Currency);
  AnalyticsConnector::Track(&AnalyticsConnector::Tracking_No_MoveCoin);
  CoinController& wallet = CoinController::Checked();
  Engine::LogInfo("Coin balance " + std::to_string(wallet.GetCoin()));
  GamePlay* play = GamePlay::FindExisting();
  // Only a lost game is rescued, and only as often as the game allows.
  if (!play || !play->isGameLost() || !play->isPaidRescueAvailable()) return;
  // The spend is test and payment in one, so it comes after the lost-game and limit checks: no
  // coins go for a rescue that cannot happen. On failure the popup stays open, and the notice
  // stays up until the next OnEnable.
  if (!wallet.TrySpendCoin(CoinPrices::CoinRescue)) {
    if (Engine::Object* notice = needCoin.get()) notice->SetActive(true);
    return;
  }
  ++play->TotalRescueDone;
  if (Engine::Text* text = coinText.get()) text->text = std::to_string(wallet.coin);
  if (GamePlayUI* ui = GamePlayUI::FindExisting()) ui->SetCoinText();
  Close();
  StackManager::Checked().ContinueGameplay();
  play->GameOverRescue();
}

void PopupOver::RescueAds() {}

void PopupOver::OnCloseButtonPressed() {
  if (!InputManager::isTouchAvailable) return;
  AudioManager::Checked().PlayButtonClickSound();
  Close();
}

void PopupOver::Close() {
  StackManager& stack = StackManager::Checked();
  // PopWindow is called without naming a window, so the top must be this popup first; otherwise
  // closing it would drop a different window from the stack.
  if (stack.PeekWindow() == &object()) {
    stack.PopWindow();
    ExtentionMethods::RemoveWindow(&object());  // shrinks away; the next Show makes a new one
  } else {
    object().SetActive(false);
  }
}

void PopupOver::Show() {
  // A copy that Close merely hid is used again; the template is instantiated only when no copy is
  // live.
  Engine::Object* shown = Instance ? &Instance->object() : Engine::Prefabs::Instantiate(kPath, nullptr);
  if (!shown) {
    Engine::LogError(std::string("No popup template '") + kPath + "'");
    return;
  }
  shown->SetActive(true);
  ExtentionMethods::OnWindowLoad(shown);  // grows in over its dim
  // On the stack, the back key closes it like any popup.
  if (StackManager* stack = StackManager::FindExisting()) stack->PushWindow(shown);
}
