/*
 * Builds the mode popup from one table that pairs each mode with its caption and its SelectMode
 * handler. The builder walks the table from top to bottom, placing a button and a hint per row,
 * and each click calls the row's handler on the screen's SelectMode component.
 */
#include "scenes/select_mode_popup.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/screens/game_controller.h"
#include "game/screens/select_mode.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

struct ModeButton {
  GameMode mode;
  const char* label;
  void (SelectMode::*action)();
};

// Table order is screen order. A sixth mode also needs the content height (5 rows) and the first
// row's y (2 rows above the centre) changed.
constexpr ModeButton kModes[] = {
    {GameMode::CLASSIC, "CLASSIC", &SelectMode::OnClassicButtonPressed},
    {GameMode::TIMED, "TIMED", &SelectMode::OnTimedButtonPressed},
    {GameMode::BLAST, "BLAST", &SelectMode::OnBlastButtonPressed},
    {GameMode::ADVANCE, "ADVANCE", &SelectMode::OnAdvanceButtonPressed},
    {GameMode::CHALLENGE, "CHALLENGE", &SelectMode::OnHexaButtonPressed},
};
constexpr float kRowHeight = 200;
}  // namespace

Engine::Prefab SelectModePopup::Template() {
  return {"SelectMode", [](Engine::Object& screen) {
            UiKit::Popup popup = UiKit::PopupPanel(screen, "GAME MODES", {820, 1250});
            UiKit::Tag(popup.title, "txt-game-modes");
            auto& select = screen.AddComponent<SelectMode>();
            // Fixed rows, so that hiding a mode leaves the others where they are.
            Engine::Object& content = UiKit::Node(popup.body, "MainContent", {740, 5 * kRowHeight}, {0, -15});
            select.mainContent = &content;
            // Rows are centred at 400, 200, 0, -200 and -400. In each, the button sits 24 above
            // the centre and its hint 88 below the button, that is 64 below the row's centre.
            float y = 2 * kRowHeight;
            for (const ModeButton& m : kModes) {
              // Read while the screen is built, so the primary colour marks the mode in force at
              // that moment.
              const bool current = m.mode == GameController::gameMode();
              Engine::Button& button =
                  UiKit::PillButton(content, SelectMode::ButtonName(m.mode), m.label,
                                    current ? UiKit::Primary() : UiKit::Secondary(), {600, 130}, {0, y + 24});
              UiKit::Tag(button, SelectMode::ModeTag(m.mode));
              Engine::Text& hint =
                  UiKit::Label(button.object(), "Hint", SelectMode::ModeHint(m.mode), 32, UiKit::kTextDim, {0, -88}, false);
              hint.object().sizeDelta.x = 740;
              UiKit::Tag(hint, SelectMode::ModeTag(m.mode) + "-hint");
              // The action is copied because the click comes after the loop has ended; the Ref is
              // checked in case the component is gone by then.
              button.AddListener([ref = Engine::Ref<SelectMode>(&select), action = m.action] {
                if (SelectMode* s = ref.get()) (s->*action)();
              });
              y -= kRowHeight;
            }
          }};
}

}  // namespace Scenes
