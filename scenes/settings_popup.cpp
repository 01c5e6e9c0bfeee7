/*
 * Builds the settings popup: four switches, the text-size row, and a column of link buttons. Each
 * switch is handed to an AudioSwitch or AccessSwitch component on the toggle's own object, which
 * is told its kind and its toggle. The text-size button changes AccessSettings directly, while the
 * links call Settings, OptionPanel or StatisticsPanel.
 */
#include "scenes/settings_popup.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/foundation/access_settings.h"
#include "game/screens/access_switch.h"
#include "game/screens/audio_manager.h"
#include "game/screens/audio_switch.h"
#include "game/screens/input_manager.h"
#include "game/screens/option_panel.h"
#include "game/screens/settings.h"
#include "game/screens/statistics_panel.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

// The caption is not under the toggle but beside it, so the search goes up to the row and down to
// its "Label" child. If any link of that chain is missing, the row stays untagged and nothing else
// fails.
void TagRow(Engine::Toggle& toggle, const char* tag) {
  if (Engine::Object* row = toggle.object().parent())
    if (Engine::Object* label = row->Find("Label"))
      if (auto* text = label->GetComponent<Engine::Text>()) UiKit::Tag(*text, tag);
}

// The type of kind picks between the two overloads: an AudioSwitch::Kind comes here, an
// AccessSwitch::Kind goes to the one below.
void BindSwitch(Engine::Toggle& toggle, AudioSwitch::Kind kind, const char* tag) {
  TagRow(toggle, tag);
  auto& binding = toggle.object().AddComponent<AudioSwitch>();
  // Set after AddComponent has returned, so code that runs inside that call cannot rely on kind or
  // toggle.
  binding.kind = kind;
  binding.toggle = &toggle;
}

void BindSwitch(Engine::Toggle& toggle, AccessSwitch::Kind kind, const char* tag) {
  TagRow(toggle, tag);
  auto& binding = toggle.object().AddComponent<AccessSwitch>();
  binding.kind = kind;
  binding.toggle = &toggle;
}

std::string Percent(int percent) { return std::to_string(percent) + "%"; }

// The text-size row: its label, and a button that shows the size and steps to the next one.
void TextSizeRow(Engine::Object& body, float width, float y) {
  Engine::Object& row = UiKit::Node(body, "text-sizeRow", {width, 110}, {0, y});
  // With a width of 640 the label is 400 wide and centred at -120, so it ends at 80; the 200-wide
  // button is centred at 220 and begins at 120, which leaves a gap of 40.
  Engine::Text& text = UiKit::Label(row, "Label", "Text size", 52, UiKit::kText, {-width / 2 + (width - 240) / 2, 0}, false);
  text.object().sizeDelta.x = width - 240;
  text.alignment = Engine::TextAnchor::MiddleLeft;
  UiKit::Tag(text, "txt-text-size");
  Engine::Button& button = UiKit::SecondaryButton(row, "btn-text-size", Percent(AccessSettings::TextPercent()),
                                                  {200, 96}, {width / 2 - 100, 0});
  // Holds the caption through a Ref, checked on each click, so the size is still stored if the
  // caption is gone.
  button.AddListener([label = Engine::Ref<Engine::Text>(UiKit::ButtonLabel(button))] {
    // While touches are blocked the click does nothing at all: no sound and no change of size.
    if (!InputManager::isTouchAvailable) return;
    if (AudioManager* audio = AudioManager::FindExisting()) audio->PlayButtonClickSound();
    AccessSettings::SetTextPercent(AccessSettings::NextTextPercent(AccessSettings::TextPercent()));
    // Reads the setting back instead of reusing the computed step, so the button shows the value
    // actually in force.
    if (Engine::Text* t = label.get()) t->text = Percent(AccessSettings::TextPercent());
  });
}
}  // namespace

Engine::Prefab SettingsPopup::Template() {
  return {"Settings", [](Engine::Object& screen) {
            UiKit::Popup popup = UiKit::PopupPanel(screen, "SETTINGS", {820, 1600});
            UiKit::Tag(popup.title, "txt-settings");
            // Both components are added before the links, whose clicks are bound to them.
            auto& settings = screen.AddComponent<Settings>();
            auto& options = screen.AddComponent<OptionPanel>();
            const float width = 640;
            // The five setting rows step down by 115, from 590 to 130; the thin rule at 50 parts
            // them from the links.
            BindSwitch(UiKit::SwitchRow(popup.body, "switch-sound", "Sound", true, width, {0, 590}),
                       AudioSwitch::Kind::Sound, "txt-sound");
            BindSwitch(UiKit::SwitchRow(popup.body, "switch-music", "Music", true, width, {0, 475}),
                       AudioSwitch::Kind::Music, "txt-music");
            BindSwitch(UiKit::SwitchRow(popup.body, "switch-marks", "Colour-blind marks", false, width, {0, 360}),
                       AccessSwitch::Kind::Marks, "txt-colour-marks");
            BindSwitch(UiKit::SwitchRow(popup.body, "switch-motion", "Reduced motion", false, width, {0, 245}),
                       AccessSwitch::Kind::ReducedMotion, "txt-reduced-motion");
            TextSizeRow(popup.body, width, 130);
            UiKit::Picture(popup.body, "Rule", nullptr, {width, 3}, {0, 50}, Engine::Color::Hex(0x4a5290, 0.8f));

            Engine::LinearLayout& column = UiKit::Column(popup.body, "Links", 20, {0, -320});
            Engine::Object& links = column.object();
            const Engine::Vec2 size{560, 116};
            // Tag gives the button back, so the listener can be chained. Open is a plain static
            // function and needs no component of this screen.
            UiKit::Tag(UiKit::SecondaryButton(links, "btn-statistics", "STATISTICS", size), "txt-statistics")
                .AddListener(&StatisticsPanel::Open);
            UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(links, "btn-language", "LANGUAGE", size), "txt-language"),
                           settings, &Settings::OnSelectLanguageButtonPressed);
            // Two classes have an OnRateButtonPressed: RATE US runs the one of OptionPanel, MORE
            // GAMES the one of Settings. Keep the target and the method together when editing
            // these rows.
            UiKit::OnClick(UiKit::Tag(UiKit::PrimaryButton(links, "btn-rate", "RATE US", size, {}, Icon::Trophy), "txt-rate-us"), options,
                    &OptionPanel::OnRateButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(links, "btn-more-games", "MORE GAMES", size), "txt-more-games"), settings,
                    &Settings::OnRateButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(links, "btn-about", "ABOUT", size), "txt-about"), settings,
                           &Settings::OnAboutButtonPressed);
            // Last, once all five buttons are in the column.
            column.Layout();
          }};
}

}  // namespace Scenes
