/*
 * Builds the stay-or-quit screen as a prefab: the template pairs a name with a function that fills
 * the object it is given, and both buttons call methods of one QuitconfirmGame component placed on
 * that same object.
 */
#include "scenes/quit_confirm_popup.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/quitconfirm_game.h"
#include "scenes/ui_kit.h"

namespace Scenes {
using namespace Project::Game;

Engine::Prefab QuitConfirmPopup::Template() {
  return {"Quit-Confirm-Game", [](Engine::Object& screen) {
            // No close button: "stay" is the way back, besides the back key.
            UiKit::Popup popup = UiKit::PopupPanel(screen, "QUIT GAME?", {820, 560}, false);
            UiKit::Tag(popup.title, "txt-quit-game");
            // Added before the buttons are made, because both OnClick calls below bind to this
            // component.
            auto& quit = screen.AddComponent<QuitconfirmGame>();
            UiKit::Tag(UiKit::Label(popup.body, "Message", "Come back soon!", 46, UiKit::kTextDim, {0, 110}, false), "txt-come-back-soon");
            UiKit::OnClick(UiKit::Tag(UiKit::PrimaryButton(popup.body, "btn-stay", "STAY", {330, 150}, {-175, -80}), "txt-stay"), quit,
                    &QuitconfirmGame::OnStayButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::PillButton(popup.body, "btn-quit", "QUIT", UiKit::Danger(), {330, 150}, {175, -80}), "txt-quit"), quit,
                    &QuitconfirmGame::OnQuitButtonPressed);
          }};
}

}  // namespace Scenes
