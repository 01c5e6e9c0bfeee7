/*
 * Runs the controller's banner, interstitial and rewarded video against the ad network. OnStart
 * initialises the network before loading the two full-screen kinds, while a banner is created only
 * on request. An interstitial request just records a wish that OnUpdate acts on once an ad is
 * loaded, whereas a rewarded video is shown or refused within the call itself. Network events come
 * back through lambdas that set the load flags or call the handlers, which run the stored
 * callbacks.
 */
#include "game/ads/ads_controller_base.h"

#include "engine/core/time.h"

namespace Project::Game {
namespace {
// Empties the slot before calling, so a callback that stores a new one in the same slot does not
// lose it, and a nested call cannot run the old one twice.
void RunOnce(AdsControllerBase::Callback& slot) {
  AdsControllerBase::Callback callback = std::move(slot);
  slot = nullptr;
  if (callback) callback();
}
}  // namespace

void AdsControllerBase::OnCreate() {
  _timeCounter += Engine::Time::deltaTime();
  Engine::Ref<AdsControllerBase>& slot = InstanceSlot();
  // The older copy is destroyed, not this one, so the settings of the newest scene's copy take
  // effect.
  if (AdsControllerBase* older = slot.get(); older && older != this) older->object().Destroy();
  slot = this;
  object().DontDestroyOnLoad();
}

void AdsControllerBase::OnStart() {
  Services::AdNetwork::Current().Initialize(appId, {});
  LoadInterstitialAds();
  LoadRewardAds();
}

Services::AdRequest AdsControllerBase::Request() const {
  Services::AdRequest request;
  request.testDevices = {"SIMULATOR"};
  return request;
}

void AdsControllerBase::ShowBannerAds() {
  LoadBanner();
  ShowBanner();
}

void AdsControllerBase::LoadBanner() {
  bannerView = Services::AdNetwork::Current().CreateBanner(idBannerUnit, Services::AdSize::Standard(),
                                                           Services::AdPosition::Bottom);
  bannerView->LoadAd(Request());
}

void AdsControllerBase::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void AdsControllerBase::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdsControllerBase::ShowInterstitialAds(const Callback&) {
  // The counter starts near zero, so requests in the first 120 s are ignored too. A refused
  // request does not reset it: one at 90 s is dropped, and one at 121 s is accepted and restarts
  // the count.
  if (_timeCounter <= kThrottle) return;
  _triggerShowInterstitialAds = true;
  _triggerTime = static_cast<float>(Engine::Time::time());
  _timeCounter = 0;
}

void AdsControllerBase::OnUpdate() {
  _timeCounter += Engine::Time::deltaTime();
  if (!_triggerShowInterstitialAds || !interstitial || !interstitial->IsLoaded()) return;
  // The wish stays pending while the ad loads and is settled on the first frame that finds it
  // loaded. For a wish at 200 s, an ad ready at 202.5 s is shown; one ready at 203 s is dropped
  // but stays loaded for the next wish.
  if (Engine::Time::time() - _triggerTime < kShowWithin) {
    interstitial->Show();
    LoadInterstitialAds();
  }
  _triggerShowInterstitialAds = false;
}

void AdsControllerBase::ShowRewardAds(const Callback& callBack, const Callback& failCallBack,
                                      const std::string& statusReward) {
  SetPanel(true);
  isWatchingAd = true;
  SetStatus("Loading . . .");
  onEarnReward = callBack;
  onFailReward = failCallBack;
  statusTextReward = statusReward;
  if (!_isLoadAdsFailed && _isLoadAdsSuccess && rewardedAd)
    rewardedAd->Show();
  else
    LoadAdFail();
  // Cleared before the next load starts, so that a result reported during LoadRewardAds is not
  // wiped.
  _isAdFinished = _isLoadAdsFailed = _isLoadAdsSuccess = false;
  LoadRewardAds();
}

void AdsControllerBase::ShowAdsNotReady() {
  SetPanel(true);
  SetStatus("Advertising is not ready");
}

void AdsControllerBase::LoadingPanelHide() { SetPanel(false); }

void AdsControllerBase::LoadInterstitialAds() {
  interstitial = Services::AdNetwork::Current().CreateInterstitial(idInterstitialUnit);
  // The lambdas hold a Ref and test it on each call, because a notice can arrive after this
  // controller has been destroyed.
  Engine::Ref<AdsControllerBase> self = this;
  interstitial->OnAdFailedToLoad = [self](const std::string&) {
    if (self) self->LoadAdFail();
  };
  interstitial->LoadAd(Request());
}

void AdsControllerBase::LoadRewardAds() {
  rewardedAd = Services::AdNetwork::Current().CreateRewarded(idAdReward);
  Engine::Ref<AdsControllerBase> self = this;
  rewardedAd->OnAdLoaded = [self] {
    if (self) self->_isLoadAdsSuccess = true;
  };
  rewardedAd->OnUserEarnedReward = [self](const Services::Reward&) {
    if (self) self->HandleUserEarnedReward();
  };
  rewardedAd->OnAdFailedToLoad = [self](const std::string&) {
    if (self) self->_isLoadAdsFailed = true;
  };
  rewardedAd->OnAdClosed = [self] {
    if (self) self->HandleRewardedAdClosed();
  };
  rewardedAd->LoadAd(Request());
}

void AdsControllerBase::LoadAdFail() {
  RunOnce(onFailReward);
  SetStatus("No ads to show");
}

void AdsControllerBase::HandleUserEarnedReward() {
  if (statusTextReward.empty())
    SetPanel(false);
  else
    SetStatus(statusTextReward);
  // Marks the video as rewarded, so the close that follows skips the no-reward branch in
  // HandleRewardedAdClosed.
  _isAdFinished = true;
  RunOnce(onEarnReward);
  SetPanel(false);
}

void AdsControllerBase::HandleRewardedAdClosed() {
  if (!_isAdFinished) {
    SetPanel(false);
    SetStatus("You just close the ad, there will be no reward");
    RunOnce(onFailReward);
  }
  isWatchingAd = false;
  if (ReloadsAfterClose()) LoadRewardAds();
}

void AdsControllerBase::SetStatus(const std::string& text) {
  if (Engine::Text* t = statusText.get()) t->text = text;
}

void AdsControllerBase::SetPanel(bool on) {
  if (Engine::Object* p = loadingPanel.get()) p->SetActive(on);
}

}  // namespace Project::Game
