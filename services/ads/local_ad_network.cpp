/*
 * Simulates an ad network inside the game, from loading to showing, rewarding and following house
 * adverts. The network object makes banners, interstitials, rewarded videos and native loaders,
 * and each shares one Core (settings, random stream, counters) and owns a record whose status
 * string steers what it may do next. A load waits out its latency, rolls against the fill rate and
 * ends in Filled or Unfilled on the advert object. Full-screen formats then open an AdScreen,
 * whose callbacks update the record at once and post the listener's notice for later. A followed
 * advert passes through Core::Follow, whichever format it has.
 */
#include "services/ads/local_ad_network.h"

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/ad_presenter.h"
#include "services/ads/ad_screen.h"
#include "services/ads/local_ad_host.h"

namespace Services {

// Held by shared pointer from the network, the advert objects and pending callbacks, so a delayed
// answer still finds its state. Records are held weakly: one lasts as long as an advert object or
// callback using it.
struct LocalAdNetwork::Core {
  LocalAdSettings settings;
  std::mt19937 random;
  std::size_t nextHouseAd = 0;
  int rewardsGranted = 0;
  int clicks = 0;
  bool initialized = false;
  std::vector<std::weak_ptr<LocalAdRecord>> records;
  Engine::Ref<AdScreen> showing;

  // Certain outcomes draw nothing, so a fill rate of 0 or 1 leaves the stream as it was.
  bool Roll(double chance) {
    if (chance >= 1) return true;
    if (chance <= 0) return false;
    // The draw lies in [0, 1), so with a chance of 0.3 a draw of 0.29 succeeds and 0.3 fails.
    return std::uniform_real_distribution<double>(0, 1)(random) < chance;
  }
  // The player followed an advert: counted, then (on the main thread, after the notices already sent)
  // the presenter opens what it advertises.
  void Follow(LocalAdRecord& record, const HouseAd& ad, AdFormat format) {
    record.clicks++;
    clicks++;
    Engine::LogInfo("Local ad network: the " + AdFormatName(format) + " advert for " + ad.mode + " was followed");
    // The advert is captured by value, so opening it does not depend on the advert object still
    // existing when the posted call runs.
    Engine::MainThreadDispatcher::Post([ad, format] { AdPresenter::Current().Open(ad, format); });
  }
  // Hands out house adverts in turn: with three of them the indexes run 0, 1, 2, 0. The list must
  // not be empty, since its size is the divisor; the constructor sees to that. Failed loads do not
  // use up a turn.
  const HouseAd& NextHouseAd() { return settings.houseAds[nextHouseAd++ % settings.houseAds.size()]; }
  std::shared_ptr<LocalAdRecord> Record(AdFormat format, const std::string& unitId) {
    auto record = std::make_shared<LocalAdRecord>();
    record->format = format;
    record->unitId = unitId;
    // Records whose advert objects are gone are dropped here, when the next one is made; Report
    // merely skips them.
    records.erase(std::remove_if(records.begin(), records.end(), [](auto& w) { return w.expired(); }), records.end());
    records.push_back(record);
    return record;
  }
};

namespace {
using Core = LocalAdNetwork::Core;

// Without a host, which needs a runtime, the action is dropped: a load started then stays
// "loading" and gets no notice.
void Later(double seconds, std::function<void()> action) {
  if (LocalAdHost* host = LocalAdHost::Get()) host->After(seconds, std::move(action));
}

void Post(std::function<void()> action) { Engine::MainThreadDispatcher::Post(std::move(action)); }

// The full-screen advert above everything; onClose runs when the player closes it. Its call to action
// runs onLeave (the format's notice of the player leaving), closes it and follows the advert.
AdScreen* OpenScreen(const std::shared_ptr<Core>& corePtr, const std::shared_ptr<LocalAdRecord>& record,
                     AdFormat format, const HouseAd& ad, std::function<void()> onGrant, std::function<void()> onClose,
                     std::function<void()> onLeave = {}) {
  Core& core = *corePtr;
  LocalAdHost* host = LocalAdHost::Get();
  if (!host) return nullptr;
  Engine::Object& root = host->Layer().AddChild("AdScreen");
  AdScreen& screen = root.AddComponent<AdScreen>();
  screen.format = format;
  // A rewarded video grants and becomes closable at the same moment: with a rewardedDuration of
  // 10, both happen at 10 seconds. An interstitial keeps the negative grantAfter, which means no
  // reward.
  if (format == AdFormat::Rewarded) {
    screen.grantAfter = core.settings.rewardedDuration;
    screen.closeAfter = core.settings.rewardedDuration;
  } else {
    screen.closeAfter = core.settings.interstitialCloseDelay;
  }
  screen.onGrant = std::move(onGrant);
  screen.onClose = std::move(onClose);
  screen.parts = AdPresenter::Current().BuildScreen(root, format, ad);
  if (Engine::Button* action = screen.parts.action) {
    Engine::Ref<AdScreen> self = &screen;
    // The listener sits on a button inside the screen, so it refers to the screen through a Ref
    // and does nothing once that is gone. The shared pointers keep the core and record alive for
    // the click count.
    action->AddListener([self, corePtr, record, format, ad, onLeave = std::move(onLeave)] {
      AdScreen* s = self.get();
      if (!s) return;
      // The order decides what the listener hears: the leaving notice is posted before closing
      // posts its own, and Follow posts the opening of the advertised mode last. The click counts
      // only if Leave reports success.
      if (onLeave) onLeave();
      if (s->Leave()) corePtr->Follow(*record, ad, format);
    });
  }
  screen.Begin();
  core.showing = &screen;
  return &screen;
}

// Load and fill, shared by the formats: after the latency, either a house advert or "No fill".
template <class Self>
void StartLoad(const std::shared_ptr<Self>& self, AdFormat format) {
  // Works for any class with core, record, ad, Filled and Unfilled. A repeated load while one is
  // running or the advert is on screen is ignored; new, loaded, failed and shown adverts may load.
  LocalAdRecord& record = *self->record;
  if (record.status == "destroyed" || record.status == "loading" || record.status == "showing") return;
  record.status = "loading";
  // Capturing self keeps the advert object alive until the answer. Latency is read now but the
  // fill rate when the answer comes, so SetFillRate also affects loads already under way.
  Later(self->core->settings.Format(format).latency, [self, format] {
    LocalAdRecord& r = *self->record;
    if (r.status != "loading") return;  // destroyed meanwhile
    if (self->core->Roll(self->core->settings.Format(format).fillRate)) {
      self->ad = self->core->NextHouseAd();
      // Status is set before Filled runs, so a listener that checks IsLoaded or calls Show from
      // its loaded notice finds the advert ready. The failed branch keeps the same order, which
      // lets a listener load again at once.
      r.status = "loaded";
      r.headline = self->ad.headline;
      self->Filled();
    } else {
      r.status = "failed";
      self->Unfilled("No fill");
    }
  });
}

// A banner appears once it is both loaded and wanted, in either order: Show builds it if the
// advert is there, and Filled builds it if Show came first.
class LocalBanner : public BannerView, public std::enable_shared_from_this<LocalBanner> {
 public:
  LocalBanner(std::shared_ptr<Core> c, std::shared_ptr<LocalAdRecord> r, AdSize s, AdPosition p)
      : core(std::move(c)), record(std::move(r)), size(s), position(p) {}
  void LoadAd(const AdRequest&) override { StartLoad(shared_from_this(), AdFormat::Banner); }
  void SetPosition(AdPosition p) override {
    position = p;
    Place();
  }
  void Show() override {
    wanted = true;
    if (record->status == "loaded") Build();
  }
  void Hide() override {
    // Clearing this also stops a load still under way from bringing the banner up when it fills.
    wanted = false;
    record->visible = false;
    if (Engine::Object* o = strip.get()) o->SetActive(false);
  }
  void Destroy() override {
    // The "destroyed" status makes a pending load give up and keeps a later Show or LoadAd from
    // having any effect.
    record->status = "destroyed";
    Hide();
    if (Engine::Object* o = strip.get()) o->Destroy();
  }
  // Dropping the last reference without calling Destroy also takes the strip off the canvas.
  ~LocalBanner() override {
    if (Engine::Object* o = strip.get()) o->Destroy();
  }
  void Filled() {
    if (wanted) Build();
  }
  void Unfilled(const std::string&) {}  // a banner's failures are not reported

  std::shared_ptr<Core> core;
  std::shared_ptr<LocalAdRecord> record;
  HouseAd ad;

 private:
  void Build() {
    // The strip is built on first need; showing after a Hide switches the same object back on.
    // Without a host nothing is built and the banner stays invisible.
    if (!strip) {
      LocalAdHost* host = LocalAdHost::Get();
      if (!host) return;
      Engine::Object& o = host->Layer().AddChild("AdBanner");
      o.sizeDelta = {size.width, size.height};
      if (Engine::Button* action = AdPresenter::Current().BuildBanner(o, ad)) {
        // A weak pointer, because a strong one in the strip's own button would keep the banner
        // alive and its destructor, which removes the strip, from running.
        std::weak_ptr<LocalBanner> weak = weak_from_this();
        action->AddListener([weak] {
          if (auto self = weak.lock()) self->core->Follow(*self->record, self->ad, AdFormat::Banner);
        });
      }
      strip = &o;
    }
    strip->SetActive(true);
    record->visible = true;
    Place();
  }
  void Place() {
    if (Engine::Object* o = strip.get()) {
      // Distance from the canvas centre that puts the banner flush with the edge of the 1920-high
      // layer: a height of 150 gives (1920 - 150) / 2 = 885, so y is 885 at the top and -885 at
      // the bottom. Without a strip the position is just remembered until Build places it.
      const float y = (1920 - size.height) / 2;
      o->localPosition = {0, position == AdPosition::Bottom ? -y : y, 0};
    }
  }
  AdSize size;
  AdPosition position;
  bool wanted = false;
  Engine::Ref<Engine::Object> strip;
};

// Shows one loaded advert per load: Show moves the status on from "loaded", so another LoadAd is
// needed before the next Show.
class LocalInterstitial : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitial> {
 public:
  LocalInterstitial(std::shared_ptr<Core> c, std::shared_ptr<LocalAdRecord> r) : core(std::move(c)), record(std::move(r)) {}
  void LoadAd(const AdRequest&) override { StartLoad(shared_from_this(), AdFormat::Interstitial); }
  bool IsLoaded() const override { return record->status == "loaded"; }
  void Show() override {
    if (!IsLoaded()) {
      Engine::LogInfo("Local ad network: interstitial shown before it loaded");
      return;
    }
    auto self = shared_from_this();
    record->status = "showing";
    // There is no failed-to-show notice for an interstitial: a failed show closes at once, so whoever
    // waits for the close is answered.
    if (core->Roll(core->settings.Format(AdFormat::Interstitial).showFailureRate)) {
      record->status = "failed";
      Post([self] { self->Notify(self->OnAdClosed); });
      return;
    }
    // Posted before the screen is opened, so the opening notice is queued ahead of those the
    // screen's callbacks post.
    Post([self] { self->Notify(self->OnAdOpening); });
    OpenScreen(
        core, record, AdFormat::Interstitial, ad, {},
        [self] {
          // Leaving "showing" is what allows LoadAd again, and it happens before the closed
          // notice, so a listener may reload from there. The captured self keeps the advert alive
          // while its screen is up.
          self->record->status = "shown";
          Post([self] { self->Notify(self->OnAdClosed); });
        },
        [self] { Post([self] { self->Notify(self->OnAdLeavingApplication); }); });
  }
  void Destroy() override { record->status = "destroyed"; }
  void Filled() { Notify(OnAdLoaded); }
  void Unfilled(const std::string& message) {
    if (OnAdFailedToLoad) OnAdFailedToLoad(message);
  }
  // The status is checked on delivery, not when posting, so a notice queued before Destroy is
  // dropped as well.
  void Notify(const std::function<void()>& notice) const {
    if (notice && record->status != "destroyed") notice();
  }

  std::shared_ptr<Core> core;
  std::shared_ptr<LocalAdRecord> record;
  HouseAd ad;
};

// Unlike the interstitial, every refused or failed Show is answered through OnAdFailedToShow,
// including one made before loading.
class LocalRewarded : public RewardedAd, public std::enable_shared_from_this<LocalRewarded> {
 public:
  LocalRewarded(std::shared_ptr<Core> c, std::shared_ptr<LocalAdRecord> r) : core(std::move(c)), record(std::move(r)) {}
  void LoadAd(const AdRequest&) override { StartLoad(shared_from_this(), AdFormat::Rewarded); }
  bool IsLoaded() const override { return record->status == "loaded"; }
  void Show() override {
    auto self = shared_from_this();
    if (!IsLoaded()) {
      // Posted, not called directly, so the listener is not run from inside the caller's own Show.
      Post([self] { self->FailedToShow("The video has not loaded"); });
      return;
    }
    if (core->Roll(core->settings.Format(AdFormat::Rewarded).showFailureRate)) {
      record->status = "failed";
      Post([self] { self->FailedToShow("The video could not be shown"); });
      return;
    }
    record->status = "showing";
    Post([self] {
      if (self->OnAdOpening) self->OnAdOpening();
    });
    // No onLeave is passed, so following the advert brings the closed notice but no leaving
    // notice.
    OpenScreen(
        core, record, AdFormat::Rewarded, ad,
        [self] {
          // The count rises at the moment of the grant and the listener hears later; the "ad_wait"
          // command watches this count and then steps frames for the notice.
          self->core->rewardsGranted++;
          Post([self] {
            if (self->OnUserEarnedReward) self->OnUserEarnedReward(self->core->settings.reward);
          });
        },
        [self] {
          self->record->status = "shown";
          Post([self] {
            if (self->OnAdClosed) self->OnAdClosed();
          });
        });
  }
  void FailedToShow(const std::string& message) {
    if (OnAdFailedToShow) OnAdFailedToShow(message);
  }
  void Filled() {
    if (OnAdLoaded) OnAdLoaded();
  }
  void Unfilled(const std::string& message) {
    if (OnAdFailedToLoad) OnAdFailedToLoad(message);
  }

  std::shared_ptr<Core> core;
  std::shared_ptr<LocalAdRecord> record;
  HouseAd ad;
};

// A filled native advert that the game lays out itself: the getters supply texts and sprites, and
// registering the objects that display them makes those objects follow the advert when tapped.
class LocalNativeAd : public NativeAd, public std::enable_shared_from_this<LocalNativeAd> {
 public:
  LocalNativeAd(HouseAd a, NativeArt art, std::shared_ptr<Core> core, std::shared_ptr<LocalAdRecord> record)
      : ad_(std::move(a)), art_(art), core_(std::move(core)), record_(std::move(record)) {}
  const Engine::Sprite* GetIconTexture() const override { return art_.icon; }
  const Engine::Sprite* GetAdChoicesLogoTexture() const override { return art_.adChoices; }
  std::vector<const Engine::Sprite*> GetImageTextures() const override {
    // An advert without a picture gives an empty list, not a list holding null.
    if (!art_.image) return {};
    return {art_.image};
  }
  std::string GetHeadlineText() const override { return ad_.headline; }
  std::string GetAdvertiserText() const override { return ad_.advertiser; }
  std::string GetCallToActionText() const override { return ad_.callToAction; }
  // The ad-choices logo is about the advert, not part of it: a tap there follows nothing.
  bool RegisterAdChoicesLogoGameObject(Engine::Object& o) override { return Register(o, false); }
  bool RegisterAdvertiserTextGameObject(Engine::Object& o) override { return Register(o, true); }
  bool RegisterHeadlineTextGameObject(Engine::Object& o) override { return Register(o, true); }
  bool RegisterIconImageGameObject(Engine::Object& o) override { return Register(o, true); }
  bool RegisterCallToActionGameObject(Engine::Object& o) override { return Register(o, true); }

 private:
  // A registered part of the advert takes taps, and a tap follows the advert.
  bool Register(Engine::Object& o, bool follows) {
    registered_.emplace_back(&o);
    if (!follows) return true;
    // Text and images must accept raycasts for a tap to reach the button on the same object.
    if (auto* text = o.GetComponent<Engine::Text>()) text->raycastTarget = true;
    if (auto* image = o.GetComponent<Engine::Image>()) image->raycastTarget = true;
    Engine::Button* button = o.GetComponent<Engine::Button>();
    if (!button) button = &o.AddComponent<Engine::Button>();
    // The button does not keep the advert alive, so whoever received it must hold on to it; after
    // it is released, taps do nothing.
    std::weak_ptr<LocalNativeAd> weak = weak_from_this();
    button->AddListener([weak] {
      if (auto self = weak.lock()) self->core_->Follow(*self->record_, self->ad_, AdFormat::Native);
    });
    return true;
  }
  HouseAd ad_;
  NativeArt art_;
  std::shared_ptr<Core> core_;
  std::shared_ptr<LocalAdRecord> record_;
  std::vector<Engine::Ref<Engine::Object>> registered_;  // the advert's parts on screen
};

class LocalNativeLoader : public NativeAdLoader, public std::enable_shared_from_this<LocalNativeLoader> {
 public:
  LocalNativeLoader(std::shared_ptr<Core> c, std::shared_ptr<LocalAdRecord> r) : core(std::move(c)), record(std::move(r)) {}
  void LoadAd(const AdRequest&) override {
    if (record->status == "loaded" || record->status == "failed") record->status = "new";  // a loader loads again
    StartLoad(shared_from_this(), AdFormat::Native);
  }
  // Each fill makes a new advert object with its own copy of the house advert, so a later load
  // leaves earlier ones unchanged. They share the loader's record, where their clicks add up.
  void Filled() {
    if (OnNativeAdLoaded)
      OnNativeAdLoaded(std::make_shared<LocalNativeAd>(ad, AdPresenter::Current().Art(ad), core, record));
  }
  void Unfilled(const std::string& message) {
    if (OnAdFailedToLoad) OnAdFailedToLoad(message);
  }

  std::shared_ptr<Core> core;
  std::shared_ptr<LocalAdRecord> record;
  HouseAd ad;
};
}  // namespace

LocalAdNetwork::LocalAdNetwork(LocalAdSettings settings) : core_(std::make_shared<Core>()) {
  core_->settings = std::move(settings);
  // The fallback entry keeps NextHouseAd from dividing by zero when the settings list no house
  // adverts.
  if (core_->settings.houseAds.empty()) core_->settings.houseAds.push_back({"CLASSIC", "Block Puzzle", "Block Puzzle", "", "Play"});
  core_->random.seed(core_->settings.seed);
}

LocalAdNetwork* LocalAdNetwork::Installed() { return dynamic_cast<LocalAdNetwork*>(&AdNetwork::Current()); }

void LocalAdNetwork::Initialize(const std::string&, InitCallback done) {
  auto core = core_;
  // Captures the core and not the network, which may be gone before the answer. The wait is a
  // quarter of the banner latency: 0.8 s would give 0.2 s.
  Later(core_->settings.Format(AdFormat::Banner).latency / 4, [core, done] {
    core->initialized = true;
    if (done) done(core->settings.adapters);
  });
}

std::shared_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
  return std::make_shared<LocalBanner>(core_, core_->Record(AdFormat::Banner, unitId), size, position);
}

std::shared_ptr<InterstitialAd> LocalAdNetwork::CreateInterstitial(const std::string& unitId) {
  return std::make_shared<LocalInterstitial>(core_, core_->Record(AdFormat::Interstitial, unitId));
}

std::shared_ptr<RewardedAd> LocalAdNetwork::CreateRewarded(const std::string& unitId) {
  return std::make_shared<LocalRewarded>(core_, core_->Record(AdFormat::Rewarded, unitId));
}

std::shared_ptr<NativeAdLoader> LocalAdNetwork::CreateNativeLoader(const std::string& unitId) {
  return std::make_shared<LocalNativeLoader>(core_, core_->Record(AdFormat::Native, unitId));
}

std::string LocalAdNetwork::TestUnitId(AdFormat format) const {
  auto it = core_->settings.testUnits.find(format);
  return it == core_->settings.testUnits.end() ? "" : it->second;
}

const LocalAdSettings& LocalAdNetwork::settings() const { return core_->settings; }

void LocalAdNetwork::SetFillRate(double rate) {
  for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Native})
    core_->settings.formats[f].fillRate = rate;
}

void LocalAdNetwork::SetShowFailureRate(double rate) {
  // Banner and native adverts are left out because only the two full-screen formats roll for a
  // failed show.
  for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded}) core_->settings.formats[f].showFailureRate = rate;
}

int LocalAdNetwork::RewardsGranted() const { return core_->rewardsGranted; }

int LocalAdNetwork::Clicks() const { return core_->clicks; }

AdScreen* LocalAdNetwork::Showing() const { return core_->showing.get(); }

bool LocalAdNetwork::CloseShowing() {
  AdScreen* screen = Showing();
  return screen && screen->Close();
}

nlohmann::json LocalAdNetwork::Report() const {
  nlohmann::json ads = nlohmann::json::array();
  for (const auto& weak : core_->records) {
    auto r = weak.lock();
    // Adverts already released or destroyed are left out, though their clicks and rewards stay in
    // the totals.
    if (!r || r->status == "destroyed") continue;
    nlohmann::json item = {{"format", AdFormatName(r->format)}, {"unit", r->unitId}, {"status", r->status}};
    if (!r->headline.empty()) item["headline"] = r->headline;
    if (r->format == AdFormat::Banner) item["visible"] = r->visible;
    if (r->clicks > 0) item["clicks"] = r->clicks;
    ads.push_back(item);
  }
  // Stays null in the answer while no full-screen advert is up.
  nlohmann::json showing = nullptr;
  if (const AdScreen* s = Showing())
    showing = {{"format", AdFormatName(s->format)}, {"seconds", s->Elapsed()}, {"closable", s->Closable()},
               {"granted", s->Granted()}};
  return {{"initialized", core_->initialized}, {"ads", ads}, {"showing", showing},
          {"rewardsGranted", core_->rewardsGranted}, {"clicks", core_->clicks}};
}

}  // namespace Services
