#pragma once
// AdManager: the only component that talks to the ad network. It owns one banner, one interstitial, one
// rewarded video and one native ad, asks for all four when it starts and keeps them loaded (a new
// interstitial or video after every show, a failed load again 2.5 s later). Screens use its static
// operations; before a full-screen advert the scene's AdsPanel cover is on for a second. From that cover
// until the advert has gone, game time stands still and the back key is the advert's, not the game's.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/foundation/game_context.h"
#include "game/foundation/singleton.h"
#include "services/ads/ad_network.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Project::Game {

class AdsPanel;

/// The adverts (one for the whole run; later copies remove themselves).
class AdManager : public Singleton<AdManager> {
 public:
  using Callback = std::function<void()>;

  /// The hold on game time from the cover of a full-screen advert until the advert has gone.
  static constexpr const char* kAdvertHold = "full-screen advert";

  // ---- Settings ----
  std::string Android_Banner_ID;          ///< ad unit of the banner
  std::string Android_InterstitialAd_ID;  ///< ad unit of the interstitial
  std::string Android_RewardedAd_ID;      ///< ad unit of the rewarded video
  std::string Android_NativeAd_ID;        ///< ad unit of the native ad
  std::string iOS_Banner_ID;              ///< carried, never read
  std::string iOS_InterstitialAd_ID;      ///< carried, never read
  std::string iOS_RewardedAd_ID;          ///< carried, never read
  std::string iOS_NativeAd_ID;            ///< carried, never read

  // ---- Class-wide state ----
  // The run's advert state, kept in the game context.
  static bool& useTestAd() { return GameContext::Current().useTestAd; }  ///< every request uses the test unit of its format
  static Callback& OnInterstitialAdFinished() { return GameContext::Current().onInterstitialAdFinished; }  ///< runs once when the interstitial on screen closes
  static Callback& OnRewardedAdSucceeded() { return GameContext::Current().onRewardedAdSucceeded; }  ///< runs once when the reward is earned
  static Callback& OnRewardedAdFailed() { return GameContext::Current().onRewardedAdFailed; }  ///< runs once when the video fails to load or show
  static Callback& OnRewardAdClosed() { return GameContext::Current().onRewardAdClosed; }  ///< runs once when the video closes

  // ---- Instance state ----
  std::shared_ptr<Services::BannerView> bannerView;          ///< the banner
  std::shared_ptr<Services::InterstitialAd> interstitialAd;  ///< the current interstitial
  std::shared_ptr<Services::RewardedAd> rewardedAd;          ///< the current rewarded video
  bool rewardAdLoaded = false;                               ///< a rewarded video may be offered
  std::shared_ptr<Services::NativeAd> unifiedNative;         ///< the last native ad delivered
  bool unifiedNativeAdLoaded = false;                        ///< a native ad waits for a panel
  Engine::Ref<AdsPanel> adsPanel;                            ///< the panel of the latest show call

  /// Shows the banner at the bottom and runs OnShow, if a manager and its banner exist; else nothing.
  static void ShowBannerAd(const Callback& OnShow);
  /// Shows an interstitial; OnFinished (may be empty) runs once: when it closes, or at once if none is loaded.
  static void ShowInterstitialAd(AdsPanel* panel, const Callback& OnFinished);
  /// Shows a rewarded video with its callbacks (each may be empty).
  static void ShowRewardedAd(AdsPanel* panel, const Callback& OnSucceeded, const Callback& OnFailed,
                             const Callback& OnShow, const Callback& OnClosed, const Callback& OnNotReady);
  /// True from the cover of an interstitial or rewarded video until it has closed or failed to show.
  static bool FullScreenAdUp();
  /// Fills a native-ad panel from the stored native ad and hands the ad to it.
  static void RetriveNativeAd(Engine::Image* adChoice, Engine::Image* adIcon, Engine::Image* largeImage,
                              Engine::Text* headLine, Engine::Text* advertiser, Engine::Text* callToAction);

  /// Creates the banner and loads it.
  void RequestBannerAd();
  /// Creates an interstitial and loads it.
  void RequestInterstitialAd();
  /// Creates a rewarded video and loads it.
  void RequestRewardedAd();
  /// Builds a native-ad loader and loads it.
  void RequestNativeAd();

  /// Registers, or removes this later copy.
  void OnCreate() override;
  /// Initialises the network and asks for the four formats.
  void OnStart() override;
  /// Game time runs again if an advert was up.
  void OnDestroy() override;

  /// Logs the state of each adapter (shared with AdNetworkInit).
  static void LogAdapters(const Services::AdapterStatusMap& adapters);

 private:
  enum class FullScreen { None, Interstitial, Rewarded };

  std::string UnitId(Services::AdFormat format) const;
  void BeginFullScreen(FullScreen kind);
  void EndFullScreen(FullScreen kind);
  void CoverOff() const;
  void InterstitialNotReady(const Callback& OnFinished);
  Engine::Routine Cover(Callback action);
  Engine::Routine DelayFunction(float seconds, Callback action);

  void HandleInterstitialAdLoaded();
  void HandleInterstitialAdFailedToLoad(const std::string& message);
  void HandleInterstitialAdOpened();
  void HandleInterstitialAdClosed();
  void HandleInterstitialAdLeavingApplication();
  void HandleRewardedAdLoaded();
  void HandleRewardedAdFailedToLoad(const std::string& message);
  void HandleRewardedAdOpening();
  void HandleRewardedAdFailedToShow(const std::string& message);
  void HandleUserEarnedReward(const Services::Reward& reward);
  void HandleRewardedAdClosed();
  void HandleUnifiedNativeAdLoaded(std::shared_ptr<Services::NativeAd> ad);
  void HandleNativeAdFailedToLoad(const std::string& message);

  std::shared_ptr<Services::NativeAdLoader> nativeLoader_;  // kept so its notices can still arrive
  bool kept_ = false;                                        // false on a copy that removed itself
  FullScreen fullScreen_ = FullScreen::None;                 // the advert being brought up or on screen
};

}  // namespace Project::Game
