#include "scenes/settings_popup.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/screens/audio_switch.h"
#include "game/screens/option_panel.h"
#include "game/screens/settings.h"
#include "game/screens/statistics_panel.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

void BindSwitch(Engine::Toggle& toggle, AudioSwitch::Kind kind, const char* tag) {
  if (Engine::Object* row = toggle.object().parent())
    if (Engine::Object* label = row->Find("Label"))
      if (auto* text = label->GetComponent<Engine::Text>()) UiKit::Tag(*text, tag);
  auto& binding = toggle.object().AddComponent<AudioSwitch>();
  binding.kind = kind;
  binding.toggle = &toggle;
}
}  // namespace

Engine::Prefab SettingsPopup::Template() {
  return {"Settings", [](Engine::Object& screen) {
            UiKit::Popup popup = UiKit::PopupPanel(screen, "SETTINGS", {820, 1220});
            UiKit::Tag(popup.title, "txt-settings");
            auto& settings = screen.AddComponent<Settings>();
            auto& options = screen.AddComponent<OptionPanel>();
            const float width = 640;
            BindSwitch(UiKit::SwitchRow(popup.body, "switch-sound", "Sound", true, width, {0, 400}),
                       AudioSwitch::Kind::Sound, "txt-sound");
            BindSwitch(UiKit::SwitchRow(popup.body, "switch-music", "Music", true, width, {0, 280}),
                       AudioSwitch::Kind::Music, "txt-music");
            UiKit::Picture(popup.body, "Rule", nullptr, {width, 3}, {0, 190}, Engine::Color::Hex(0x4a5290, 0.8f));

            Engine::LinearLayout& column = UiKit::Column(popup.body, "Links", 20, {0, -175});
            Engine::Object& links = column.object();
            const Engine::Vec2 size{560, 116};
            UiKit::Tag(UiKit::SecondaryButton(links, "btn-statistics", "STATISTICS", size), "txt-statistics")
                .AddListener(&StatisticsPanel::Open);
            UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(links, "btn-language", "LANGUAGE", size), "txt-language"),
                           settings, &Settings::OnSelectLanguageButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::PrimaryButton(links, "btn-rate", "RATE US", size, {}, Icon::Trophy), "txt-rate-us"), options,
                    &OptionPanel::OnRateButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(links, "btn-more-games", "MORE GAMES", size), "txt-more-games"), settings,
                    &Settings::OnRateButtonPressed);
            UiKit::OnClick(UiKit::Tag(UiKit::SecondaryButton(links, "btn-about", "ABOUT", size), "txt-about"), settings,
                           &Settings::OnAboutButtonPressed);
            column.Layout();
          }};
}

}  // namespace Scenes
