/*
 * Describes the pause popup as a prefab whose function builds the panel each time it is run.
 * PausedScreen sits on the popup's root and answers the main buttons and the privacy link, while
 * the switches, gear and leaderboard buttons each carry their own controller component. The
 * builder's work is mostly wiring: it creates a control, tags its text for translation and binds
 * its click.
 */
#include "scenes/paused_popup.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/text.h"
#include "game/screens/music_button.h"
#include "game/screens/open_button_controller.h"
#include "game/screens/option_panel.h"
#include "game/screens/paused_screen.h"
#include "game/screens/sound_button.h"
#include "scenes/kit_art.h"
#include "scenes/menu_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

// The sound and music buttons show their switch; the gear opens the settings.
void BuildSwitches(Engine::Object& body, float y) {
  Engine::LinearLayout& row = UiKit::Row(body, "Switches", 48, {0, y});
  Engine::Button& sound = UiKit::IconButton(row.object(), "btn-sound", Icon::Sound);
  auto& soundButton = sound.object().AddComponent<SoundButton>();
  soundButton.btnSound = &sound;
  // The component gets the icon inside the button, not the button's background, together with the
  // two sprites it can show. The "on" sprite is the icon the button was built with; the "off" one
  // comes from MenuArt.
  soundButton.btnSoundImage = UiKit::ButtonIcon(sound);
  soundButton.soundOnSprite = KitArt::IconSprite(Icon::Sound);
  soundButton.soundOffSprite = MenuArt::Find(MenuArt::kSoundOff);

  // Wired the same way as the sound button, with its own component and sprites, so a change to one
  // usually belongs in both.
  Engine::Button& music = UiKit::IconButton(row.object(), "btn-music", Icon::Music);
  auto& musicButton = music.object().AddComponent<MusicButton>();
  musicButton.btnMusic = &music;
  musicButton.btnMusicImage = UiKit::ButtonIcon(music);
  musicButton.musicOnSprite = KitArt::IconSprite(Icon::Music);
  musicButton.musicOffSprite = MenuArt::Find(MenuArt::kMusicOff);

  Engine::Button& gear = UiKit::IconButton(row.object(), "btn-settings", Icon::Gear);
  // OptionPanel is added to the gear's own object, so the handler lives exactly as long as the
  // button that calls it.
  UiKit::OnClick(gear, gear.object().AddComponent<OptionPanel>(), &OptionPanel::OnSettingsButtonPressed);

  Engine::Button& ranking = UiKit::IconButton(row.object(), "btn-leaderboard", Icon::Trophy);
  UiKit::OnClick(ranking, ranking.object().AddComponent<OpenButtonController>(),
                 &OpenButtonController::OnLeaderboardButtonClick);
  // Runs after the last button is added, so that all four are counted when the row is arranged.
  row.Layout();
}
}  // namespace

Engine::Prefab PausedPopup::Template() {
  return {"Paused", [](Engine::Object& screen) {
            UiKit::Popup popup = UiKit::PopupPanel(screen, "PAUSED", {820, 1240});
            UiKit::Tag(popup.title, "txt-paused");
            // Placed on the root before the buttons, because each OnClick below needs it as its
            // target.
            auto& paused = screen.AddComponent<PausedScreen>();
            Engine::LinearLayout& column = UiKit::Column(popup.body, "Buttons", 30, {0, 150});
            Engine::Object& buttons = column.object();
            // Size and position are left empty here: the position comes from the column, and the
            // size is left to the kit.
            UiKit::OnClick(UiKit::Tag(UiKit::PrimaryButton(buttons, "btn-resume", "RESUME", {}, {}, Icon::Play), "txt-resume"), paused,
                    &PausedScreen::OnCloseButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(buttons, "btn-restart", "RESTART", {}, {}, Icon::Restart), "txt-restart"), paused,
                    &PausedScreen::OnResetButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(buttons, "btn-modes", "MODES", {}, {}, Icon::Modes), "txt-modes"), paused,
                    &PausedScreen::OnModesButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::PillButton(buttons, "btn-home", "HOME", UiKit::Danger(), {}, {}, Icon::Home), "txt-home"), paused,
                    &PausedScreen::OnHomeButtonPressed);
            // Has to follow the last button, or a later one would miss this arrangement.
            column.Layout();
            BuildSwitches(popup.body, -330);

            // A quiet text link: the policy is there for whoever looks for it.
            Engine::Text& link = UiKit::Label(popup.body, "btn-privacy", "Privacy policy", 38, UiKit::kTextDim,
                                              {0, -470}, false);
            link.object().sizeDelta.x = 420;
            // The link has no picture behind it, so the text itself must take the touches for the
            // Button added below. The width of 420 set above is therefore also the width of the
            // touch area.
            link.raycastTarget = true;
            UiKit::Tag(link, "txt-privacy-policy");
            UiKit::OnClick(link.object().AddComponent<Engine::Button>(), paused, &PausedScreen::OnPrivacyButtonPressed);
          }};
}

}  // namespace Scenes
