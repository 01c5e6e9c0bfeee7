/*
 * Builds the language popup and the template for its buttons. Template paints missing flags into
 * the LocalizationManager's own list, lays out the panel with an empty two-column grid, and hands
 * SelectLanguage that grid and the button template. No language button is made here;
 * ButtonTemplate only wires the parts that a LanguageButton component refers to.
 */
#include "scenes/select_language_popup.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/screens/language_button.h"
#include "game/screens/localization_manager.h"
#include "game/screens/select_language.h"
#include "scenes/flag_art.h"
#include "scenes/ui_kit.h"

namespace Scenes {
namespace {
using namespace Project::Game;

// The widths fit together: two cells and the gap take 2 * 420 + 20 = 860 of the panel's 960.
constexpr Engine::Vec2 kCell{420, 130};
constexpr Engine::Vec2 kPanel{960, 1240};
constexpr float kGap = 20;  // between the two columns and between rows
constexpr Engine::Vec2 kFlag{84, 56};
}  // namespace

// The flag and check mark go on the pill's child named "Face", which the button kit has to
// provide. The flag starts without a sprite.
Engine::Prefab SelectLanguagePopup::ButtonTemplate() {
  return {"LanguageButton", [](Engine::Object& root) {
            root.sizeDelta = kCell;
            Engine::Button& pill = UiKit::SecondaryButton(root, "Pill", "", kCell);
            Engine::Object& face = *pill.object().Find("Face");
            auto& button = root.AddComponent<LanguageButton>();
            button.btnLanguage = &pill;
            button.FlagImage = &UiKit::Picture(face, "Flag", nullptr, kFlag, {-kCell.x / 2 + 24 + kFlag.x / 2, 0});
            Engine::Text& name = *UiKit::ButtonLabel(pill);
            name.fontSize = 42;
            name.alignment = Engine::TextAnchor::MiddleLeft;
            // Between the flag and the check mark.
            const float left = -kCell.x / 2 + 24 + kFlag.x + 16, right = kCell.x / 2 - 66;
            // The name box runs from left = -210 + 24 + 84 + 16 = -86 to right = 210 - 66 = 144,
            // so it is 230 wide and centred at 29. The check mark, centred at 170 and 46 wide,
            // begins at 147.
            name.object().sizeDelta.x = right - left;
            name.object().localPosition.x = (left + right) / 2;
            button.txtLanguageName = &name;
            button.checkMarkImage =
                &UiKit::Picture(face, "CheckMark", FlagArt::CheckMark(), {46, 46}, {kCell.x / 2 - 40, 0}).object();
          }};
}

// The flag loop works on references, so a painted flag stays in the manager's list and the next
// build skips it. Without a manager the popup is still built.
Engine::Prefab SelectLanguagePopup::Template() {
  return {"SelectLanguage", [](Engine::Object& screen) {
            // The flags of the languages on offer, painted the first time the screen is built.
            if (LocalizationManager* manager = LocalizationManager::FindExisting())
              for (Langauge& language : manager->LanguageList)
                if (!language.imgFlag) language.imgFlag = FlagArt::For(language.LangaugeCode);
            UiKit::Popup popup = UiKit::PopupPanel(screen, "LANGUAGE", kPanel);
            UiKit::Tag(popup.title, "txt-language");
            auto& select = screen.AddComponent<SelectLanguage>();
            if (popup.close) {
              // Clears any click already on the button, so that closing runs through
              // SelectLanguage alone.
              popup.close->RemoveAllListeners();
              UiKit::OnClick(*popup.close, select, &SelectLanguage::OnCloseButtonPressed);
            }
            // Room for six rows of two, 860 x 880; more than twelve languages need a larger area.
            Engine::Object& content =
                UiKit::Node(popup.body, "LanguageContent", {2 * kCell.x + kGap, 6 * kCell.y + 5 * kGap});
            auto& grid = content.AddComponent<Engine::GridLayout>();
            grid.cellSize = kCell;
            grid.spacing = {kGap, kGap};
            grid.constraintCount = 2;
            select.langaugeSelectionContent = &content;
            select.LangaugeButtonTemplate = ButtonTemplate();
          }};
}

}  // namespace Scenes
