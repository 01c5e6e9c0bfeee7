/*
 * Builds the popups that explain a mode and the overlay that teaches dragging. The mode popups
 * share one recipe: ModeHelp returns a template whose layout code runs only when the template is
 * applied to a screen, so Timed and Advance register their art up front, before handing it out.
 * AddBasicHelp instead builds straight into the screen it is given and leaves the overlay hidden.
 * In both cases a help component placed on the screen answers the button.
 */
#include "scenes/help_screens.h"

#include <string>

#include "engine/core/object.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/tutorial/help_classic.h"
#include "game/tutorial/help_popup.h"
#include "game/tutorial/in_game_help.h"
#include "scenes/scene_art.h"
#include "scenes/tutorial_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

struct Line {
  const char* tag;
  const char* english;
};

// A mode help popup: a picture, two short lines and a PLAY button that closes it.
Engine::Prefab ModeHelp(const char* name, const char* titleTag, const char* title, const char* picture, Line first,
                        Line second) {
  // The capture is by value because the lambda outlives this call. The copies are still bare
  // character pointers, so names, tags and texts must live as long as the template does; literals
  // and static constants do.
  return {name, [=](Engine::Object& screen) {
            UiKit::Popup popup = UiKit::PopupPanel(screen, title, {860, 900}, false);
            UiKit::Tag(popup.title, titleTag);
            auto& help = screen.AddComponent<HelpPopup>();
            UiKit::Picture(popup.body, "HelpPicture", Engine::SpriteLibrary::Find(picture), {170, 170}, {0, 220});
            // y grows upward from the middle of the body. The lines are centred at 50 and -80, so
            // at a height of 120 they span 110 to -10 and -20 to -140, above the button, whose top
            // is at -215.
            float y = 50;
            for (const Line& line : {first, second}) {
              Engine::Text& text = UiKit::Label(popup.body, std::string("Line-") + line.tag, line.english, 48,
                                                UiKit::kText, {0, y}, false);
              text.object().sizeDelta = {720, 120};
              text.wrap = true;
              UiKit::Tag(text, line.tag);
              y -= 130;
            }
            UiKit::OnClick(UiKit::Tag(UiKit::PrimaryButton(popup.body, "btn-help-play", "PLAY", {420, 150}, {0, -290}),
                                      "txt-help-play"),
                           help, &HelpPopup::OnCloseButtonPressed);
          }};
}
}  // namespace

Engine::Prefab HelpScreens::Timed() {
  UiKit::RegisterArt();
  return ModeHelp("Help-TimeMode", "txt-help-time-title", "TIME MODE", SceneArt::kClockIcon,
                  {"txt-help-time-clock", "Clear lines before the clock runs out"},
                  {"txt-help-time-adds", "Every line you clear adds time"});
}

Engine::Prefab HelpScreens::Advance() {
  TutorialArt::Register();
  return ModeHelp("Help-Advance-Mode", "txt-help-advance-title", "ADVANCE MODE", TutorialArt::kHand,
                  {"txt-help-advance-shapes", "Bigger shapes come to the tray"},
                  {"txt-help-advance-lines", "Fill rows and columns to clear them"});
}

void HelpScreens::AddBasicHelp(Engine::Object& screen) {
  TutorialArt::Register();
  Engine::Object& overlay = UiKit::Node(screen, "Help-Classic", {0, 0});
  auto& dim = overlay.AddComponent<Engine::Image>();
  dim.color = UiKit::kBackdrop;  // catches the touches: the game waits under it
  auto& group = overlay.AddComponent<Engine::CanvasGroup>();
  group.alpha = 0;  // fades in with the hand
  Engine::Text& drag = UiKit::Label(overlay, "HelpDrag", "Drag a shape onto the board", 58, UiKit::kText, {0, 840});
  drag.object().sizeDelta = {980, 90};
  UiKit::Tag(drag, "txt-help-drag");
  Engine::Text& clear = UiKit::Label(overlay, "HelpClear", "Fill a row or a column to clear it", 46, UiKit::kGold,
                                     {0, 755}, false);
  clear.object().sizeDelta = {980, 80};
  UiKit::Tag(clear, "txt-help-clear");
  auto& classic = overlay.AddComponent<HelpClassic>();
  Engine::Object& hand = Engine::Instantiate(TutorialArt::Finger(), &overlay);
  hand.SetActive(false);
  classic.handImage = &hand;
  // The component goes on the screen, not on the overlay it points to, so switching the overlay
  // off does not switch the component off with it.
  auto& help = screen.AddComponent<InGameHelp>();
  help.helpObject = &overlay;
  UiKit::OnClick(UiKit::Tag(UiKit::PrimaryButton(overlay, "btn-help-got-it", "GOT IT", {420, 140}, {0, 640}),
                            "txt-help-got-it"),
                 help, &InGameHelp::StopHelp);
  overlay.SetActive(false);
}

}  // namespace Scenes
