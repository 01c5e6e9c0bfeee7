#pragma once
// UiKit: the parts every screen is built from, in the game's one look (deep-blue panels, jewel-coloured
// raised buttons, gold for coins). A screen template reads as a short list of kit calls:
//
//   auto popup = UiKit::PopupPanel(screen, "PAUSED", {820, 900});      // backdrop, panel, title, btn-close
//   auto& column = UiKit::Column(popup.body, "Buttons", 36);
//   UiKit::PrimaryButton(column.object(), "btn-resume", "RESUME").AddListener(...);
//   UiKit::SecondaryButton(column.object(), "btn-home", "HOME", {}, {}, Icon::Home).AddListener(...);
//
// Positions are canvas units from the parent's centre, y up (the engine's convention). Buttons are named
// by the caller ("btn-" and what they do) so the automation driver's click finds them.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "game/foundation/palette.h"
#include "scenes/kit_art.h"

namespace Engine {
class Button;
class Image;
class LinearLayout;
class Object;
class Text;
class Toggle;
}  // namespace Engine

namespace Project::Game {
class PopupAnimation;
}

namespace Scenes {

/// The colours of a raised button.
struct ButtonStyle {
  Engine::Color face;   ///< the top of the button
  Engine::Color base;   ///< the darker band under it that a press sinks into
  Engine::Color label;  ///< text and icon
};

/// Builders of the shared screen parts.
class UiKit {
 public:
  // ---- The look ----
  static constexpr Engine::Color kText = Project::Game::Palette::kText;       ///< main text
  static constexpr Engine::Color kTextDim = Project::Game::Palette::kTextDim; ///< secondary text
  static constexpr Engine::Color kGold = Project::Game::Palette::kGold;       ///< coins, best score, rewards
  static constexpr Engine::Color kPanel = Project::Game::Palette::kPanel;     ///< panels
  static constexpr Engine::Color kBackdrop = Engine::Color::Hex(0x070914, 0.72f);  ///< dim behind popups
  static constexpr float kBaseDepth = 10;       ///< height of a button's darker base, canvas units
  static constexpr float kPillHeight = 150;     ///< default height of primary and secondary buttons
  static constexpr float kIconDiameter = 132;   ///< default size of icon buttons

  /// Emerald pill: the main action of a screen.
  static ButtonStyle Primary();
  /// Indigo pill: the other actions.
  static ButtonStyle Secondary();
  /// Ruby: leaving, quitting, closing.
  static ButtonStyle Danger();
  /// Gold: spending or earning coins.
  static ButtonStyle Reward();
  /// Icon buttons on the background.
  static ButtonStyle IconStyle();

  /// Paints the kit's sprites once (the screen templates call it; later calls cost nothing).
  static void RegisterArt();

  // ---- Plain parts ----
  /// An empty child of size at a position.
  static Engine::Object& Node(Engine::Object& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at = {});
  /// A one-line text child (bold by default), centred in its rectangle.
  static Engine::Text& Label(Engine::Object& parent, const std::string& name, const std::string& text, int fontSize,
                             Engine::Color color = kText, Engine::Vec2 at = {}, bool bold = true);
  /// A one-line text (bold by default) on an object that already has its rectangle.
  static Engine::Text& TextOn(Engine::Object& o, const std::string& text, int fontSize, Engine::Color color,
                              bool bold = true);
  /// Makes the label follow a tag of the language files (its text until then is the English one).
  static Engine::Text& Tag(Engine::Text& label, const std::string& tag);
  /// The same for a kit button's label.
  static Engine::Button& Tag(Engine::Button& button, const std::string& tag);
  /// A picture that lets touches through, on an object that already has its rectangle.
  static Engine::Image& ImageOn(Engine::Object& o, const Engine::Sprite* sprite, Engine::Color color = {1, 1, 1, 1});
  /// A picture child that lets touches through.
  static Engine::Image& Picture(Engine::Object& parent, const std::string& name, const Engine::Sprite* sprite,
                                Engine::Vec2 size, Engine::Vec2 at = {}, Engine::Color color = {1, 1, 1, 1});

  // ---- Popup ----
  /// What PopupPanel made.
  struct Popup {
    Engine::Object& root;                       ///< the screen object (fills the canvas)
    Engine::Image& backdrop;                    ///< "BlackLay": the dim that blocks touches to the screen below
    Engine::Object& panel;                      ///< "WindowContent": the panel that grows in
    Engine::Object& body;                       ///< the panel's area under the title, for the content
    Engine::Text& title;                        ///< the title text
    Engine::Button* close;                      ///< "btn-close" at the panel's top right, or null
    Project::Game::PopupAnimation& animation;   ///< the open and close transitions
  };
  /// Fills a screen with a popup: dim backdrop, panel with title and (when withClose) a close button
  /// that runs the stack's back handler with the click sound. The popup grows in when the stack opens it.
  static Popup PopupPanel(Engine::Object& screen, const std::string& title, Engine::Vec2 panelSize, bool withClose = true);

  // ---- Buttons ----
  /// A raised pill with a label (and an icon left of it): the face sinks into its base while pressed.
  static Engine::Button& PillButton(Engine::Object& parent, const std::string& name, const std::string& label,
                                    const ButtonStyle& style, Engine::Vec2 size = {}, Engine::Vec2 at = {},
                                    std::optional<Icon> icon = std::nullopt);
  /// The emerald pill (560 x 150 unless size is given).
  static Engine::Button& PrimaryButton(Engine::Object& parent, const std::string& name, const std::string& label,
                                       Engine::Vec2 size = {}, Engine::Vec2 at = {},
                                       std::optional<Icon> icon = std::nullopt);
  /// The indigo pill (560 x 150 unless size is given).
  static Engine::Button& SecondaryButton(Engine::Object& parent, const std::string& name, const std::string& label,
                                         Engine::Vec2 size = {}, Engine::Vec2 at = {},
                                         std::optional<Icon> icon = std::nullopt);
  /// A raised circle with an icon (132 across unless diameter is given; the base adds its depth below).
  static Engine::Button& IconButton(Engine::Object& parent, const std::string& name, Icon icon, float diameter = 0,
                                    Engine::Vec2 at = {}, const ButtonStyle& style = IconStyle());
  /// The text of a button made by the kit (null for an icon button).
  static Engine::Text* ButtonLabel(Engine::Button& button);
  /// The icon picture of a button made by the kit (null when it has none).
  static Engine::Image* ButtonIcon(Engine::Button& button);

  // ---- Coins, switches, layout ----
  /// What CoinLabel made.
  struct Coins {
    Engine::Object& root;    ///< the capsule
    Engine::Text& amount;    ///< the number, in gold
    Engine::Object& coin;    ///< the coin picture (where flying coins land)
  };
  /// A dark capsule with a gold coin and a number.
  static Coins CoinLabel(Engine::Object& parent, const std::string& name, std::int32_t value, Engine::Vec2 at = {},
                         float height = 96);
  /// An on/off switch (120 x 64), showing on.
  static Engine::Toggle& Switch(Engine::Object& parent, const std::string& name, bool on, Engine::Vec2 at = {});
  /// A labelled row of a settings list: the label at the left, the switch at the right.
  static Engine::Toggle& SwitchRow(Engine::Object& parent, const std::string& name, const std::string& label, bool on,
                                   float width, Engine::Vec2 at = {});
  /// A child that stacks its children top down with spacing between them, centred.
  static Engine::LinearLayout& Column(Engine::Object& parent, const std::string& name, float spacing,
                                      Engine::Vec2 at = {});
  /// A child that lines its children up left to right with spacing between them, centred.
  static Engine::LinearLayout& Row(Engine::Object& parent, const std::string& name, float spacing,
                                   Engine::Vec2 at = {});

  // ---- Wiring ----
  /// Calls target's action on every click while target lives (a destroyed target is skipped).
  template <class T>
  static void OnClick(Engine::Button& button, T& target, void (T::*action)()) {
    button.AddListener([ref = Engine::Ref<T>(&target), action] {
      if (T* t = ref.get()) (t->*action)();
    });
  }
};

}  // namespace Scenes
