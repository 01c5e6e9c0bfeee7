/*
 * Keeps the one installed AdPresenter and supplies the plain one when there is none. Current
 * creates a PlainAdPresenter on first need, and Install swaps in another. The plain presenter
 * builds its screens and banners from coloured images and the Line helper, and hands back pointers
 * to the parts its caller has to drive.
 */
#include "services/ads/plain_ad_presenter.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Services {
namespace {
std::unique_ptr<AdPresenter>& Installed() {
  static std::unique_ptr<AdPresenter> presenter;
  return presenter;
}

Engine::Text& Line(Engine::Object& parent, const std::string& name, const std::string& text, int size, Engine::Vec2 at) {
  Engine::Object& o = parent.AddChild(name);
  o.sizeDelta = {1000, static_cast<float>(size) * 2};
  o.localPosition = {at.x, at.y, 0};
  auto& t = o.AddComponent<Engine::Text>();
  t.text = text;
  t.fontSize = size;
  t.bold = true;
  return t;
}
}  // namespace

AdPresenter& AdPresenter::Current() {
  // Also runs after Install was given null, so the reference returned always has a presenter
  // behind it.
  if (!Installed()) Installed() = std::make_unique<PlainAdPresenter>();
  return *Installed();
}

// The previous presenter is destroyed here, so a reference taken earlier from Current must not be
// used afterwards.
void AdPresenter::Install(std::unique_ptr<AdPresenter> presenter) { Installed() = std::move(presenter); }

AdScreenParts PlainAdPresenter::BuildScreen(Engine::Object& root, AdFormat, const HouseAd& ad) {
  root.AddComponent<Engine::Image>().color = Engine::Color::Hex(0x141833);
  Line(root, "Headline", ad.headline, 72, {0, 200});
  AdScreenParts parts;
  // Starts blank; the caller writes the remaining time through this pointer.
  parts.countdown = &Line(root, "Countdown", "", 48, {0, -200});
  Engine::Object& close = root.AddChild("btn-ad-close");
  close.sizeDelta = {140, 140};
  close.localPosition = {440, 820, 0};
  close.AddComponent<Engine::Image>().color = Engine::Color::Hex(0x2b3160);
  parts.close = &close.AddComponent<Engine::Button>();
  // A child of the button, so its zero position is relative to the button and not to the screen.
  Line(close, "X", "X", 64, {});
  return parts;
}

Engine::Button* PlainAdPresenter::BuildBanner(Engine::Object& strip, const HouseAd& ad) {
  strip.AddComponent<Engine::Image>().color = Engine::Color::Hex(0x2b3160);
  Line(strip, "Headline", ad.headline, 48, {});
  return nullptr;
}

NativeArt PlainAdPresenter::Art(const HouseAd&) { return {}; }

void PlainAdPresenter::Open(const HouseAd& ad, AdFormat format) {
  Engine::LogInfo("Local ad network: the " + AdFormatName(format) + " advert for " + ad.mode +
                  " was followed; no game is there to open it");
}

}  // namespace Services
