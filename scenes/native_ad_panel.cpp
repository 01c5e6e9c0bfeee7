/*
 * Defines a prefab whose builder creates the advert card and hands the address of each part to the
 * NativeAdControl on the root. Pictures start without a sprite and texts start empty, ready for
 * that control to fill.
 */
#include "scenes/native_ad_panel.h"

#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/native_ad_control.h"
#include "scenes/scene_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
// Positions are measured from the card's centre, so its edges lie at x ±500 and y ±300. The
// 48-unit ad-choices logo at {460, 260} therefore ends 16 units inside the corner.
constexpr Engine::Vec2 kCard{1000, 600};

Engine::Image& Slot(Engine::Object& parent, const char* name, Engine::Vec2 size, Engine::Vec2 at) {
  Engine::Image& image = UiKit::Picture(parent, name, nullptr, size, at);
  // Advert pictures come in unknown proportions; this fits them inside the slot instead of
  // stretching them.
  image.preserveAspect = true;
  return image;
}
}  // namespace

Engine::Prefab NativeAdPanel::Template() {
  return {"NativeAd", [](Engine::Object& root) {
            // Registration sits inside the builder, so the sprites exist whenever the lookups
            // below run.
            UiKit::RegisterArt();
            SceneArt::Register();
            root.sizeDelta = kCard;
            auto& control = root.AddComponent<Project::Game::NativeAdControl>();
            // The visible parts hang under this child, so it can be switched off while the control
            // on the root stays active.
            Engine::Object& panel = UiKit::Node(root, "Panel", kCard);
            UiKit::Picture(panel, "Face", Engine::SpriteLibrary::Find(SceneArt::kPanel), kCard);
            control.panel = &panel;
            control.adIcon = &Slot(panel, "Icon", {150, 150}, {-400, 200});
            Engine::Text& headline = UiKit::Label(panel, "Headline", "", 52, UiKit::kText, {20, 225});
            // 640 wide around x 20 gives a left edge of -300, 25 units clear of the icon, which
            // ends at -325.
            headline.object().sizeDelta = {640, 70};
            headline.alignment = Engine::TextAnchor::MiddleLeft;
            control.headLine = &headline;
            Engine::Text& advertiser = UiKit::Label(panel, "Advertiser", "", 36, UiKit::kTextDim, {20, 165}, false);
            advertiser.object().sizeDelta = {640, 50};
            advertiser.alignment = Engine::TextAnchor::MiddleLeft;
            control.advertiser = &advertiser;
            control.adChoice = &Slot(panel, "AdChoices", {48, 48}, {460, 260});
            control.largeAd = &Slot(panel, "Image", {900, 230}, {0, -10});
            Engine::Object& action = UiKit::Node(panel, "CallToAction", {520, 110}, {0, -215});
            UiKit::Picture(action, "Face", Engine::SpriteLibrary::Find(KitArt::kPillFace), {520, 110}, {},
                           UiKit::Primary().face);
            control.callToAction = &UiKit::Label(action, "Text", "", 44, UiKit::kText);
            // A faint band of light; it lets touches through to the advert under it.
            control.flashTransform = &UiKit::Picture(panel, "Flash", nullptr, {50, kCard.y - 90}, {-400, 0},
                                                     Engine::Color{1, 1, 1, 0.10f})
                                          .object();
            // Tilted by 12 degrees, the 50 by 510 band covers about 155 by 509 units, so it still
            // fits the card's height.
            control.flashTransform->localEulerAngles = {0, 0, -12};
          }};
}

}  // namespace Scenes
