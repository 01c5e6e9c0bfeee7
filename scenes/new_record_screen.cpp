/*
 * Describes the new-record popup as a prefab: a name and a function that fills an empty object
 * with the panel, crown, score label and close button. The NewRecordPopup component receives the
 * score label and answers the close button.
 */
#include "scenes/new_record_screen.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "game/shapes/new_record_popup.h"
#include "game/shapes/score_art.h"
#include "game/screens/new_record_reference.h"
#include "scenes/ui_kit.h"

namespace Scenes {

Engine::Prefab NewRecordScreen::Template() {
  return {"NewRecordPopup", [](Engine::Object& popup) {
            // Registered inside the builder, so the crown can be found below whenever the template
            // is instantiated.
            Project::Game::ScoreArt::Register();
            popup.sizeDelta = {1080, 1920};
            auto& record = popup.AddComponent<Project::Game::NewRecordPopup>();
            UiKit::Popup kit = UiKit::PopupPanel(popup, "NEW RECORD!", {780, 760}, false);
            UiKit::Tag(kit.title, "txt-new-record");
            kit.title.color = UiKit::kGold;
            auto& look = popup.AddComponent<Project::Game::NewRecordReference>();  // the season's title and panel
            look.title = &kit.title;
            look.backGround = kit.panel.GetComponent<Engine::Image>();
            UiKit::Picture(kit.body, "Crown", Engine::SpriteLibrary::Find(Project::Game::ScoreArt::kCrown), {150, 131},
                           {0, 170});
            // The "0" is a placeholder; the component holds the label so that it can put the real
            // score there.
            record.newRecordScore = &UiKit::Label(kit.body, "ScoreText", "0", 140, UiKit::kText, {0, 10});
            record.newRecordScore->object().sizeDelta = {700, 160};
            // The button holds a Ref, so a press after the component is gone does nothing.
            UiKit::Tag(UiKit::PrimaryButton(kit.body, "btn-close", "GREAT!", {420, 140}, {0, -180}), "txt-great")
                .AddListener([ref = Engine::Ref<Project::Game::NewRecordPopup>(&record)] {
                  if (auto* r = ref.get()) r->OnCloseButtonPressed();
                });
          }};
}

}  // namespace Scenes
