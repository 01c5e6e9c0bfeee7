#include "game/ads/ad_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ads_panel.h"

namespace Project::Game {
namespace {
using Services::AdFormat;

// A slot is emptied before its callback runs, so a callback that arms the slot again keeps what it armed.
void RunOnce(AdManager::Callback& slot) {
  // A move alone does not promise an empty slot; the null assignment does, so a second notice
  // finds nothing to run.
  AdManager::Callback callback = std::move(slot);
  slot = nullptr;
  if (callback) callback();
}

// Callers may leave out any callback: an empty one is skipped.
void Run(const AdManager::Callback& callback) {
  if (callback) callback();
}

// Every request is built fresh with the network's defaults.
Services::AdRequest NewRequest() { return {}; }
}  // namespace

// ---- Creation and start-up ----

void AdManager::OnCreate() { kept_ = KeepAcrossScenes(); }

void AdManager::OnDestroy() {
  if (kept_) EndFullScreen(fullScreen_);
}

void AdManager::OnStart() {
  if (!kept_) return;
  // The requests below do not wait for the adapters: LogAdapters only logs their state.
  Services::AdNetwork::Current().Initialize("", &AdManager::LogAdapters);
  RequestBannerAd();
  RequestRewardedAd();
  RequestInterstitialAd();
  RequestNativeAd();
}

void AdManager::LogAdapters(const Services::AdapterStatusMap& adapters) {
  for (const auto& [name, state] : adapters) {
    if (state == Services::AdapterState::NotReady)
      Engine::LogInfo("Adapter: " + name + " not ready.");
    else if (state == Services::AdapterState::Ready)
      Engine::LogInfo("Adapter: " + name + " is initialized.");
  }
}

std::string AdManager::UnitId(AdFormat format) const {
  if (useTestAd()) return Services::AdNetwork::Current().TestUnitId(format);
  switch (format) {
    case AdFormat::Banner: return Android_Banner_ID;
    case AdFormat::Interstitial: return Android_InterstitialAd_ID;
    case AdFormat::Rewarded: return Android_RewardedAd_ID;
    case AdFormat::Native: return Android_NativeAd_ID;
  }
  return {};
}

// ---- Requests ----

void AdManager::RequestBannerAd() {
  // The old banner goes first, because the assignment below drops this manager's hold on it.
  if (bannerView) bannerView->Destroy();
  bannerView = Services::AdNetwork::Current().CreateBanner(
      UnitId(AdFormat::Banner), Services::AdSize::AdaptivePortrait(1080), Services::AdPosition::Bottom);
  bannerView->LoadAd(NewRequest());
}

void AdManager::RequestInterstitialAd() {
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd = Services::AdNetwork::Current().CreateInterstitial(UnitId(AdFormat::Interstitial));
  // The advert keeps these closures and may outlive the manager, so each one checks the Ref before
  // calling a handler.
  Engine::Ref<AdManager> self = this;
  interstitialAd->OnAdLoaded = [self] {
    if (self) self->HandleInterstitialAdLoaded();
  };
  interstitialAd->OnAdFailedToLoad = [self](const std::string& m) {
    if (self) self->HandleInterstitialAdFailedToLoad(m);
  };
  interstitialAd->OnAdOpening = [self] {
    if (self) self->HandleInterstitialAdOpened();
  };
  interstitialAd->OnAdClosed = [self] {
    if (self) self->HandleInterstitialAdClosed();
  };
  interstitialAd->OnAdLeavingApplication = [self] {
    if (self) self->HandleInterstitialAdLeavingApplication();
  };
  // Loading starts only after the handlers are set, so no notice of this load can be missed.
  interstitialAd->LoadAd(NewRequest());
}

void AdManager::RequestRewardedAd() {
  // The previous video is not destroyed: its notices still reach the handlers.
  rewardedAd = Services::AdNetwork::Current().CreateRewarded(UnitId(AdFormat::Rewarded));
  Engine::Ref<AdManager> self = this;
  rewardedAd->OnAdLoaded = [self] {
    if (self) self->HandleRewardedAdLoaded();
  };
  rewardedAd->OnAdFailedToLoad = [self](const std::string& m) {
    if (self) self->HandleRewardedAdFailedToLoad(m);
  };
  rewardedAd->OnAdOpening = [self] {
    if (self) self->HandleRewardedAdOpening();
  };
  rewardedAd->OnAdFailedToShow = [self](const std::string& m) {
    if (self) self->HandleRewardedAdFailedToShow(m);
  };
  rewardedAd->OnUserEarnedReward = [self](const Services::Reward& r) {
    if (self) self->HandleUserEarnedReward(r);
  };
  rewardedAd->OnAdClosed = [self] {
    if (self) self->HandleRewardedAdClosed();
  };
  rewardedAd->LoadAd(NewRequest());
}

void AdManager::RequestNativeAd() {
  // Only the loader is replaced. The advert in unifiedNative stays usable until a new one arrives.
  nativeLoader_ = Services::AdNetwork::Current().CreateNativeLoader(UnitId(AdFormat::Native));
  Engine::Ref<AdManager> self = this;
  nativeLoader_->OnNativeAdLoaded = [self](std::shared_ptr<Services::NativeAd> ad) {
    if (self) self->HandleUnifiedNativeAdLoaded(std::move(ad));
  };
  nativeLoader_->OnAdFailedToLoad = [self](const std::string& m) {
    if (self) self->HandleNativeAdFailedToLoad(m);
  };
  nativeLoader_->LoadAd(NewRequest());
  Engine::LogInfo("Request load ad native");
}

// ---- Show calls ----

bool AdManager::FullScreenAdUp() {
  const AdManager* self = instance.get();
  return self && self->fullScreen_ != FullScreen::None;
}

void AdManager::BeginFullScreen(FullScreen kind) {
  fullScreen_ = kind;
  Engine::Time::SetHold(kAdvertHold, true);
}

void AdManager::EndFullScreen(FullScreen kind) {
  if (kind == FullScreen::None || fullScreen_ != kind) return;
  fullScreen_ = FullScreen::None;
  Engine::Time::SetHold(kAdvertHold, false);
}

void AdManager::ShowBannerAd(const Callback& OnShow) {
  AdManager* self = instance.get();
  // Without a manager or a banner, OnShow is not called.
  if (!self || !self->bannerView) return;
  self->bannerView->SetPosition(Services::AdPosition::Bottom);
  self->bannerView->Show();
  Run(OnShow);
}

void AdManager::ShowInterstitialAd(AdsPanel* panel, const Callback& OnFinished) {
  AdManager* self = instance.get();
  if (!self) {
    // Without a manager nothing can load: answer as for an advert not ready, so the caller goes on.
    Engine::LogInfo("[AdManager] Interstitial is not ready yet");
    Run(OnFinished);
    return;
  }
  if (self->fullScreen_ != FullScreen::None) {
    // One full-screen advert at a time: the one under way keeps its cover and its callbacks.
    Engine::LogInfo("[AdManager] Interstitial not shown: an advert is on screen");
    Run(OnFinished);
    return;
  }
  self->adsPanel = panel;
  if (self->interstitialAd && self->interstitialAd->IsLoaded()) {
    self->BeginFullScreen(FullScreen::Interstitial);
    self->StartRoutine(self->Cover([self, OnFinished] {
      // The advert may have gone during the cover (replaced by a new request): then it is not ready.
      if (!self->interstitialAd || !self->interstitialAd->IsLoaded()) {
        self->EndFullScreen(FullScreen::Interstitial);
        self->InterstitialNotReady(OnFinished);
        return;
      }
      OnInterstitialAdFinished() = OnFinished;
      self->interstitialAd->Show();
    }));
    return;
  }
  self->InterstitialNotReady(OnFinished);
}

void AdManager::InterstitialNotReady(const Callback& OnFinished) {
  CoverOff();
  Engine::LogInfo("[AdManager] Interstitial is not ready yet");
  RequestInterstitialAd();
  Run(OnFinished);
}

void AdManager::ShowRewardedAd(AdsPanel* panel, const Callback& OnSucceeded, const Callback& OnFailed,
                               const Callback& OnShow, const Callback& OnClosed, const Callback& OnNotReady) {
  AdManager* self = instance.get();
  if (!self) {
    // Without a manager no video will ever load: the caller hears not-ready and then the failure.
    Engine::LogInfo("[AdManager] Rewarded ad is not ready yet");
    Run(OnNotReady);
    Run(OnFailed);
    return;
  }
  if (self->fullScreen_ != FullScreen::None) {
    // The advert under way keeps its callbacks; this caller hears that there is no video now.
    Engine::LogInfo("[AdManager] Rewarded ad not shown: an advert is on screen");
    Run(OnNotReady);
    Run(OnFailed);
    return;
  }
  self->adsPanel = panel;
  OnRewardedAdSucceeded() = OnSucceeded;
  OnRewardedAdFailed() = OnFailed;
  OnRewardAdClosed() = OnClosed;
  if (self->rewardedAd && self->rewardedAd->IsLoaded()) {
    self->BeginFullScreen(FullScreen::Rewarded);
    self->StartRoutine(self->Cover([self, OnShow] {
      if (!self->rewardedAd || !self->rewardedAd->IsLoaded()) {
        self->HandleRewardedAdFailedToShow("The video was replaced before it could be shown");
        return;
      }
      Run(OnShow);
      self->rewardedAd->Show();
    }));
    return;
  }
  Engine::LogInfo("[AdManager] Rewarded ad is not ready yet");
  self->CoverOff();
  Run(OnNotReady);
  // The caller hears at once that no video comes, so its button is offered again (a new video that
  // loads later would tell it nothing); the slot is empty, so a failed load does not answer twice.
  RunOnce(OnRewardedAdFailed());
  self->RequestRewardedAd();
}

// Copies the current native advert into the given elements, each of which may be null, and then
// registers their objects with the advert. The loaded flag is cleared even when there is no
// advert, so a caller polling it waits for the next load.
void AdManager::RetriveNativeAd(Engine::Image* adChoice, Engine::Image* adIcon, Engine::Image* largeImage,
                                Engine::Text* headLine, Engine::Text* advertiser, Engine::Text* callToAction) {
  AdManager* self = instance.get();
  if (!self) return;
  self->unifiedNativeAdLoaded = false;
  // This shared copy keeps the advert alive for the whole call.
  const std::shared_ptr<Services::NativeAd> ad = self->unifiedNative;
  if (!ad) return;
  if (adIcon) adIcon->sprite = ad->GetIconTexture();
  if (headLine) headLine->text = ad->GetHeadlineText();
  if (adChoice) adChoice->sprite = ad->GetAdChoicesLogoTexture();
  if (advertiser) advertiser->text = ad->GetAdvertiserText();
  if (callToAction) {
    std::string upper = ad->GetCallToActionText();
    // toupper needs a value in the unsigned char range, since a negative char is undefined. It
    // works byte by byte, so in the C locale only a to z change and multi-byte characters stay as
    // they are.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    callToAction->text = upper;
  }
  const auto images = ad->GetImageTextures();
  // An advert may come without images; the element then keeps its sprite.
  if (largeImage && !images.empty()) largeImage->sprite = images.front();
  if (adChoice) ad->RegisterAdChoicesLogoGameObject(adChoice->object());
  if (advertiser) ad->RegisterAdvertiserTextGameObject(advertiser->object());
  if (headLine) ad->RegisterHeadlineTextGameObject(headLine->object());
  if (adIcon) ad->RegisterIconImageGameObject(adIcon->object());
  if (callToAction) ad->RegisterCallToActionGameObject(callToAction->object());
}

// ---- Cover and delays ----

void AdManager::CoverOff() const {
  if (const AdsPanel* panel = adsPanel.get()) panel->SetCover(false);
}

// The cover and the network's retries run in real time: game time stands still under an advert and
// while the app is in the background.
Engine::Routine AdManager::Cover(Callback action) {
  if (const AdsPanel* panel = adsPanel.get()) panel->SetCover(true);
  co_await Engine::WaitForSecondsRealtime{1.0f};
  Run(action);
}

Engine::Routine AdManager::DelayFunction(float seconds, Callback action) {
  co_await Engine::WaitForSecondsRealtime{seconds};
  Run(action);
}

// ---- Notices ----

void AdManager::HandleInterstitialAdLoaded() {
  Engine::LogInfo("[AdManager] HandleInterstitialAdLoaded event load complete");
}

void AdManager::HandleInterstitialAdFailedToLoad(const std::string& message) {
  CoverOff();
  // A retry that comes due while an interstitial is up leaves it be (a new request would destroy the
  // one on screen, whose close a network may then not report): that advert's close asks for the next.
  StartRoutine(DelayFunction(2.5f, [this] {
    if (fullScreen_ != FullScreen::Interstitial) RequestInterstitialAd();
  }));
  Engine::LogInfo("[AdManager] HandleInterstitialAdFailedToLoad event received with message: " + message);
}

void AdManager::HandleInterstitialAdOpened() {
  Engine::LogInfo("[AdManager] HandleInterstitialAdOpened event received");
}

void AdManager::HandleInterstitialAdClosed() {
  Engine::LogInfo("[AdManager] HandleInterstitialAdClosed event received");
  EndFullScreen(FullScreen::Interstitial);
  CoverOff();
  RequestInterstitialAd();
  RunOnce(OnInterstitialAdFinished());
}

void AdManager::HandleInterstitialAdLeavingApplication() {
  Engine::LogInfo("[AdManager] HandleInterstitialAdLeavingApplication event received");
}

void AdManager::HandleRewardedAdLoaded() {
  Engine::LogInfo("[AdManager] HandleRewardedAdLoaded event received");
  rewardAdLoaded = true;
}

void AdManager::HandleRewardedAdFailedToLoad(const std::string& message) {
  Engine::LogInfo("[AdManager] HandleRewardedAdFailedToLoad event received with message: " + message);
  Callback failed = std::move(OnRewardedAdFailed());
  OnRewardedAdFailed() = nullptr;
  rewardAdLoaded = false;
  Run(failed);
  // The flag comes back before the new video has loaded, so a polling claim button wakes up 2.5 s
  // after a failure; pressing it early takes the not-ready path.
  StartRoutine(DelayFunction(2.5f, [this] {
    rewardAdLoaded = true;
    RequestRewardedAd();
  }));
}

void AdManager::HandleRewardedAdOpening() {
  Engine::LogInfo("[AdManager] HandleRewardedAdOpening event received");
}

void AdManager::HandleRewardedAdFailedToShow(const std::string& message) {
  Engine::LogInfo("[AdManager] HandleRewardedAdFailedToShow event received with message: " + message);
  // No video comes: the cover goes, the game runs again, the caller hears of it (and offers its
  // button again), and a new video is asked for in place of the spent one.
  CoverOff();
  EndFullScreen(FullScreen::Rewarded);
  RunOnce(OnRewardedAdFailed());
  rewardAdLoaded = false;
  RequestRewardedAd();
}

void AdManager::HandleUserEarnedReward(const Services::Reward& reward) {
  std::string amount = std::to_string(reward.amount);
  amount.erase(amount.find_last_not_of('0') + 1);
  if (!amount.empty() && amount.back() == '.') amount.pop_back();
  Engine::LogInfo("[AdManager] HandleRewardedAdRewarded event received for " + amount + " " + reward.type);
  RunOnce(OnRewardedAdSucceeded());
  CoverOff();
  RequestRewardedAd();
}

void AdManager::HandleRewardedAdClosed() {
  Engine::LogInfo("[AdManager] HandleRewardedAdClosed event received");
  EndFullScreen(FullScreen::Rewarded);
  CoverOff();
  RunOnce(OnRewardAdClosed());
  RequestRewardedAd();
}

void AdManager::HandleUnifiedNativeAdLoaded(std::shared_ptr<Services::NativeAd> ad) {
  Engine::LogInfo("[AdManager] HandleUnifiedNativeAdLoaded event received");
  // The advert is stored before the flag rises, so code that sees the flag finds the advert in
  // place.
  unifiedNative = std::move(ad);
  unifiedNativeAdLoaded = true;
}

void AdManager::HandleNativeAdFailedToLoad(const std::string& message) {
  // Only the flag falls. An advert loaded earlier stays in unifiedNative, and RetriveNativeAd can
  // still show it, as it does not check the flag.
  unifiedNativeAdLoaded = false;
  StartRoutine(DelayFunction(2.5f, [this] { RequestNativeAd(); }));
  Engine::LogInfo("[AdManager] HandleNativeAdFailedToLoad event received with message: " + message);
}

}  // namespace Project::Game
