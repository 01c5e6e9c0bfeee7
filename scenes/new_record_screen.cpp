#include "scenes/new_record_screen.h"

#include "engine/core/ref.h"
#include "game/shapes/new_record_popup.h"
#include "game/shapes/score_art.h"
#include "scenes/scene_art.h"
#include "scenes/screen_parts.h"

namespace Scenes {
namespace {
using Project::Game::NewRecordPopup;
using P = ScreenParts;
}  // namespace

Engine::Prefab NewRecordScreen::Template() {
  return {"NewRecordPopup", [](Engine::Object& popup) {
            SceneArt::Register();
            Project::Game::ScoreArt::Register();
            popup.sizeDelta = {1080, 1920};
            P::Picture(popup, nullptr, {0.04f, 0.05f, 0.12f, 0.6f}).raycastTarget = true;
            auto& record = popup.AddComponent<NewRecordPopup>();
            Engine::Object& panel = P::Child(popup, "Panel", {760, 640}, {0, 60});
            P::Picture(panel, SceneArt::kPanel);
            P::Picture(P::Child(panel, "Crown", {128, 112}, {0, 200}), Project::Game::ScoreArt::kCrown);
            P::Label(P::Child(panel, "TitleText", {700, 100}, {0, 90}), "NEW RECORD!", 72, Engine::Color::Hex(0xf5c542));
            record.newRecordScore =
                &P::Label(P::Child(panel, "ScoreText", {700, 150}, {0, -40}), "0", 130, Engine::Color::Hex(0xf2f4ff));
            P::Pill(panel, "btn-close", {360, 120}, {0, -220}, SceneArt::kPillGreen, "OK",
                    [ref = Engine::Ref<NewRecordPopup>(&record)] {
                      if (NewRecordPopup* r = ref.get()) r->OnCloseButtonPressed();
                    });
          }};
}

}  // namespace Scenes
