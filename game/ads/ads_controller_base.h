#pragma once
// AdsControllerBase: a self-contained advert controller with its own waiting panel, status line and
// interstitial throttle, for scene buttons (the game's own flows use AdManager). AdsController and its
// near-copy AdExample are built on it; the newest copy of each takes over from an older one.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "services/ads/ad_network.h"

namespace Project::Game {

/// The shared body of AdsController and AdExample.
class AdsControllerBase : public Engine::Component {
 public:
  using Callback = std::function<void()>;
  static constexpr float kThrottle = 120;   ///< seconds between accepted interstitial requests
  static constexpr float kShowWithin = 3;   ///< an interstitial loaded later than this after the wish is dropped

  std::string appId;                ///< the network's application id (setting)
  std::string idInterstitialUnit;   ///< interstitial unit (setting)
  std::string idBannerUnit;         ///< banner unit (setting)
  std::string idAdReward;           ///< rewarded unit (setting)
  std::string testDeviceId;         ///< carried, not read

  std::shared_ptr<Services::InterstitialAd> interstitial;  ///< current interstitial
  std::shared_ptr<Services::BannerView> bannerView;         ///< current banner
  std::shared_ptr<Services::RewardedAd> rewardedAd;         ///< current rewarded video
  Engine::Ref<Engine::Object> loadingPanel;                 ///< the waiting panel
  Engine::Ref<Engine::Text> statusText;                     ///< status line on it
  Callback onEarnReward;                                    ///< of the video in progress
  Callback onFailReward;                                    ///< of the video in progress
  std::string statusTextReward;                             ///< shown after a reward; empty: the panel hides
  bool _isAdFinished = false;                               ///< the reward was earned
  bool _isLoadAdsFailed = false;                            ///< a video load failed
  bool _isLoadAdsSuccess = false;                           ///< a video loaded
  float _timeCounter = 0;                                   ///< seconds since the last accepted interstitial request
  bool _triggerShowInterstitialAds = false;                 ///< an interstitial is wanted
  float _triggerTime = 0;                                   ///< game time of the wish
  bool isWatchingAd = false;                                ///< a video is on screen

  /// Loads a banner, then shows it.
  void ShowBannerAds();
  /// Creates a standard banner at the bottom with idBannerUnit and loads it.
  void LoadBanner();
  /// Shows the banner.
  void ShowBanner();
  /// Hides the banner.
  void HideBanner();
  /// Wants an interstitial if more than 120 s passed since the last accepted request (callBack never runs).
  void ShowInterstitialAds(const Callback& callBack);
  /// Shows a rewarded video with the waiting panel; statusReward is shown after the reward.
  void ShowRewardAds(const Callback& callBack, const Callback& failCallBack, const std::string& statusReward);
  /// Waiting panel on: "Advertising is not ready".
  void ShowAdsNotReady();
  /// Waiting panel off.
  void LoadingPanelHide();
  /// Creates and loads a new interstitial.
  void LoadInterstitialAds();
  /// Creates and loads a new rewarded video.
  void LoadRewardAds();

  /// Takes over from an older copy and survives scene loads.
  void OnCreate() override;
  /// Initialises the network and loads an interstitial and a video.
  void OnStart() override;
  /// Counts time and shows a wanted interstitial once loaded.
  void OnUpdate() override;

 protected:
  /// The live-copy slot of the concrete class.
  virtual Engine::Ref<AdsControllerBase>& InstanceSlot() = 0;
  /// Whether a closed video loads the next one.
  virtual bool ReloadsAfterClose() const = 0;

 private:
  void LoadAdFail();
  void HandleUserEarnedReward();
  void HandleRewardedAdClosed();
  void SetStatus(const std::string& text);
  void SetPanel(bool on);
  Services::AdRequest Request() const;
};

}  // namespace Project::Game
