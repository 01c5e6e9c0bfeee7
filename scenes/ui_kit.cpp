/*
 * Builds the shared widgets of the screens from engine objects: popups, raised buttons, labels,
 * coin counters, switches and layout groups. Node creates the objects, Label and Picture put a
 * text or image on one, and the larger builders combine these. Pill and icon buttons both come
 * from Raised, whose child names let ButtonLabel and ButtonIcon find the parts again later.
 * Builders that look up sprites by name register the art first, since the lookup needs the sprites
 * to be there. The returned references point into the object tree, so they are good for as long as
 * those objects live.
 */
#include "scenes/ui_kit.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/press_depth.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/screens/audio_manager.h"
#include "game/screens/input_manager.h"
#include "game/screens/popup_animation.h"
#include "game/screens/stack_manager.h"
#include "game/screens/tween_animator.h"
#include "game/screens/localized_text.h"
#include "scenes/pill_label_layout.h"
#include "scenes/scene_art.h"

namespace Scenes {
namespace {
using Engine::Color;
using Project::Game::Palette;
using Engine::Vec2;

// These names are lookup keys as well as labels: the builders create children under them, and
// FaceOf, ButtonLabel and ButtonIcon search for them.
constexpr const char* kFaceName = "Face";
constexpr const char* kLabelName = "Label";
constexpr const char* kIconName = "Icon";
constexpr float kTitleBand = 150;     // the panel's top band that holds the title
constexpr float kTitleSideRoom = 90;  // kept free at each end of the title: the close button's place

const Engine::Sprite* Sprite(const char* name) { return Engine::SpriteLibrary::Find(name); }

// A raised button: the base is the face's shape lying the depth lower, so it shows as a darker band
// under the face; a press moves the face down onto it. Both take touches, so the whole button does.
Engine::Button& Raised(Engine::Object& parent, const std::string& name, Vec2 size, Vec2 at, const ButtonStyle& style,
                       const char* faceSprite, const char* baseSprite) {
  UiKit::RegisterArt();
  Engine::Object& root = UiKit::Node(parent, name, size, at);
  // Face and base are each kBaseDepth shorter than the button and shifted half of it up and down,
  // so together they fill the full height and lie exactly kBaseDepth apart. The press depth set
  // below is that same distance.
  const Vec2 shape{size.x, size.y - UiKit::kBaseDepth};
  // The base is added before the face because later siblings are drawn on top.
  Engine::Object& baseObject = UiKit::Node(root, "Base", shape, {0, -UiKit::kBaseDepth / 2});
  auto& base = baseObject.AddComponent<Engine::Image>();
  base.sprite = Sprite(baseSprite);
  base.color = style.base;
  Engine::Object& faceObject = UiKit::Node(root, kFaceName, shape, {0, UiKit::kBaseDepth / 2});
  auto& face = faceObject.AddComponent<Engine::Image>();
  face.sprite = Sprite(faceSprite);
  face.color = style.face;
  auto& button = root.AddComponent<Engine::Button>();
  button.targetGraphic = &face;
  button.pressedColor = {0.9f, 0.9f, 0.92f, 1};
  button.disabledColor = {0.55f, 0.55f, 0.6f, 0.7f};
  auto& depth = root.AddComponent<Engine::PressDepth>();
  depth.face = &faceObject;
  depth.depth = UiKit::kBaseDepth;
  return button;
}

// Falls back to the button's own object when there is no "Face" child, so the result is usable for
// a button that Raised did not build.
Engine::Object& FaceOf(Engine::Button& button) {
  Engine::Object* face = button.object().Find(kFaceName);
  return face ? *face : button.object();
}
}  // namespace

// The three values of a style are the face, the darker base under it and the label, which also
// tints the icon.
ButtonStyle UiKit::Primary() { return {Palette::kEmerald, Color::Hex(0x1b7446), kText}; }
ButtonStyle UiKit::Secondary() { return {Palette::kIndigo, Color::Hex(0x2e3572), kText}; }
ButtonStyle UiKit::Danger() { return {Palette::kRuby, Color::Hex(0x8c2233), kText}; }
ButtonStyle UiKit::Reward() { return {kGold, Color::Hex(0xa87a14), Color::Hex(0x3a2a05)}; }
ButtonStyle UiKit::IconStyle() { return {Color::Hex(0x4a5299), Color::Hex(0x272d63), kText}; }

// Runs again for each popup, button, coin counter or switch that is built, so both Register calls
// must tolerate being repeated.
void UiKit::RegisterArt() {
  SceneArt::Register();
  KitArt::Register();
}

// Positions count from the parent's centre with y upwards, which is why the offsets in this code
// use half of the parent's size.
Engine::Object& UiKit::Node(Engine::Object& parent, const std::string& name, Vec2 size, Vec2 at) {
  Engine::Object& o = parent.AddChild(name);
  o.sizeDelta = size;
  o.localPosition = {at.x, at.y, 0};
  return o;
}

// A parent of zero width, such as a Column or Row, gives the label 1000 units. Callers needing
// another width set sizeDelta.x afterwards. The height follows the font: size 40 gives 56.
Engine::Text& UiKit::Label(Engine::Object& parent, const std::string& name, const std::string& text, int fontSize,
                           Color color, Vec2 at, bool bold) {
  // The rectangle is wide enough for the line; the parent's width when it has one.
  const float width = parent.sizeDelta.x > 0 ? parent.sizeDelta.x : 1000;
  return TextOn(Node(parent, name, {width, fontSize * 1.4f}, at), text, fontSize, color, bold);
}

Engine::Text& UiKit::TextOn(Engine::Object& o, const std::string& text, int fontSize, Color color, bool bold) {
  auto& label = o.AddComponent<Engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.bold = bold;
  // Without wrapping a long text stays on one line, so the box must be given room for its
  // translations.
  label.wrap = false;
  return label;
}

// Returns the same label so that the call can wrap Label in one expression. Each call adds another
// component, so tag a label once.
Engine::Text& UiKit::Tag(Engine::Text& label, const std::string& tag) {
  auto& localized = label.object().AddComponent<Project::Game::LocalizedText>();
  localized.txtTag = tag;
  return label;
}

// Does nothing for a button without a label, such as one from IconButton.
Engine::Button& UiKit::Tag(Engine::Button& button, const std::string& tag) {
  if (Engine::Text* label = ButtonLabel(button)) Tag(*label, tag);
  return button;
}

Engine::Image& UiKit::ImageOn(Engine::Object& o, const Engine::Sprite* sprite, Color color) {
  auto& image = o.AddComponent<Engine::Image>();
  image.sprite = sprite;
  image.color = color;
  // Decoration must not take touches, or an icon would block the button beneath it. Images that
  // should catch them, such as the backdrop, button faces and switch tracks, are therefore added
  // directly instead of through here.
  image.raycastTarget = false;
  return image;
}

Engine::Image& UiKit::Picture(Engine::Object& parent, const std::string& name, const Engine::Sprite* sprite, Vec2 size,
                              Vec2 at, Color color) {
  return ImageOn(Node(parent, name, size, at), sprite, color);
}

// Puts the backdrop and then the panel under the screen, in that order so the panel lies on top.
// Callers add their content to the returned body, whose origin is below the panel's centre.
UiKit::Popup UiKit::PopupPanel(Engine::Object& screen, const std::string& title, Vec2 panelSize, bool withClose) {
  RegisterArt();
  // The backdrop catches every touch outside the panel, so the screen below stays still.
  Engine::Object& lay = Node(screen, "BlackLay", {0, 0});
  auto& backdrop = lay.AddComponent<Engine::Image>();
  backdrop.color = kBackdrop;
  Project::Game::TweenAnimator::AddFadeClips(lay.AddComponent<Project::Game::TweenAnimator>(), kBackdrop.a);

  Engine::Object& panel = Node(screen, "WindowContent", panelSize);
  auto& panelImage = panel.AddComponent<Engine::Image>();
  panelImage.sprite = Sprite(SceneArt::kPanel);
  Project::Game::TweenAnimator::AddPopupClips(panel.AddComponent<Project::Game::TweenAnimator>());

  Engine::Text& titleText = Label(panel, "TitleText", title, 72, kText, {0, panelSize.y / 2 - kTitleBand / 2 - 10});
  // Clear of the close button at the top right (and of whatever a popup puts at the top left).
  titleText.object().sizeDelta.x = panelSize.x - 2 * kTitleSideRoom;
  Picture(panel, "TitleRule", nullptr, {panelSize.x - 160, 3}, {0, panelSize.y / 2 - kTitleBand - 6},
          Color::Hex(0x4a5290, 0.8f));
  // For a panel of 880 by 1300 the body is 800 by 1090, centred at -65. It spans -610 to 480,
  // which leaves 40 at the bottom and stays below the title rule at 494.
  Engine::Object& body = Node(panel, "Body", {panelSize.x - 80, panelSize.y - kTitleBand - 60}, {0, -kTitleBand / 2 + 10});

  Engine::Button* close = nullptr;
  if (withClose) {
    // The button is centred 34 in from the right edge with a radius of 52, so it sticks out 18
    // past the panel. It comes after the title and body so that it is drawn over them.
    close = &IconButton(panel, "btn-close", Icon::Close, 104, {panelSize.x / 2 - 34, panelSize.y / 2 - 30}, Danger());
    close->AddListener([] {
      // While touch is locked the press is dropped before the click sound, so a locked button
      // stays silent. The managers are fetched at press time and not when the popup is built.
      if (!Project::Game::InputManager::isTouchAvailable) return;
      Project::Game::AudioManager::Checked().PlayButtonClickSound();
      Project::Game::StackManager::Checked().OnCloseButtonPressed();
    });
  }

  auto& animation = screen.AddComponent<Project::Game::PopupAnimation>();
  animation.BlackLayImage = &backdrop;
  animation.WindowContent = &panel;
  // The close pointer is null when withClose is false, so callers must check it.
  return {screen, backdrop, panel, body, titleText, close, animation};
}

Engine::Button& UiKit::PillButton(Engine::Object& parent, const std::string& name, const std::string& label,
                                  const ButtonStyle& style, Vec2 size, Vec2 at, std::optional<Icon> icon) {
  // One missing dimension replaces both, so a caller cannot set the width alone and leave the
  // height to the default.
  if (size.x <= 0 || size.y <= 0) size = {560, kPillHeight};
  Engine::Button& button = Raised(parent, name, size, at, style, KitArt::kPillFace, KitArt::kPillBase);
  Engine::Object& face = FaceOf(button);
  // The font is 0.38 of the height, held between 30 and 64: a height of 60 gives 30 instead of 22,
  // and one of 200 gives 64 instead of 76.
  const int fontSize = static_cast<int>(std::clamp(size.y * 0.38f, 30.0f, 64.0f));
  // The icon and the text are centred together as one group: icon, gap, text.
  const float iconSize = std::min(size.y * 0.5f, 80.0f);
  Engine::Image* picture =
      icon ? &Picture(face, kIconName, KitArt::IconSprite(*icon), {iconSize, iconSize}, {}, style.label) : nullptr;
  Engine::Text& text = Label(face, kLabelName, label, fontSize, style.label, {0, 2});
  text.object().sizeDelta.x = size.x - 40;
  if (picture) {
    // The fields are filled before Layout runs, and it runs at once so that the group is placed as
    // soon as the button is built. A pill without an icon needs no such component.
    auto& layout = button.object().AddComponent<PillLabelLayout>();
    layout.icon = &picture->object();
    layout.label = &text;
    layout.pillWidth = size.x;
    layout.iconSize = iconSize;
    layout.Layout();
  }
  return button;
}

Engine::Button& UiKit::PrimaryButton(Engine::Object& parent, const std::string& name, const std::string& label,
                                     Vec2 size, Vec2 at, std::optional<Icon> icon) {
  return PillButton(parent, name, label, Primary(), size, at, icon);
}

Engine::Button& UiKit::SecondaryButton(Engine::Object& parent, const std::string& name, const std::string& label,
                                       Vec2 size, Vec2 at, std::optional<Icon> icon) {
  return PillButton(parent, name, label, Secondary(), size, at, icon);
}

Engine::Button& UiKit::IconButton(Engine::Object& parent, const std::string& name, Icon icon, float diameter, Vec2 at,
                                  const ButtonStyle& style) {
  if (diameter <= 0) diameter = kIconDiameter;
  // Round face and base: the button is the depth taller than it is wide.
  Engine::Button& button =
      Raised(parent, name, {diameter, diameter + kBaseDepth}, at, style, KitArt::kCircleFace, KitArt::kCircleBase);
  // At a diameter of 104 the icon is about 58 wide. The icon sprite is looked up after Raised,
  // which has registered the art by then.
  const float iconSize = diameter * 0.56f;
  Picture(FaceOf(button), kIconName, KitArt::IconSprite(icon), {iconSize, iconSize}, {0, 0}, style.label);
  return button;
}

// Null when the button has no label, so callers must test the result.
Engine::Text* UiKit::ButtonLabel(Engine::Button& button) {
  Engine::Object* label = FaceOf(button).Find(kLabelName);
  return label ? label->GetComponent<Engine::Text>() : nullptr;
}

Engine::Image* UiKit::ButtonIcon(Engine::Button& button) {
  Engine::Object* icon = FaceOf(button).Find(kIconName);
  return icon ? icon->GetComponent<Engine::Image>() : nullptr;
}

// At a height of 80 the capsule is 256 wide and the coin 73.6. The returned amount is the text to
// change when the balance does.
UiKit::Coins UiKit::CoinLabel(Engine::Object& parent, const std::string& name, std::int32_t value, Vec2 at, float height) {
  RegisterArt();
  const float width = height * 3.2f;
  Engine::Object& root = Node(parent, name, {width, height}, at);
  auto& capsule = root.AddComponent<Engine::Image>();
  capsule.sprite = Sprite(KitArt::kPillBase);
  capsule.color = Color::Hex(0x0e1230, 0.75f);
  capsule.raycastTarget = false;
  const float coinSize = height * 0.92f;
  Engine::Image& coin = Picture(root, "Coin", Sprite(SceneArt::kCoin), {coinSize, coinSize},
                                {-width / 2 + coinSize / 2 + 2, 0});
  // The number starts just after the coin, so it grows to the right as the balance does.
  const float textWidth = width - coinSize - 36;
  Engine::Text& amount = Label(root, "CoinText", std::to_string(value), static_cast<int>(height * 0.55f), kGold,
                               {-width / 2 + coinSize + 20 + textWidth / 2, 1});
  amount.object().sizeDelta.x = textWidth;
  amount.alignment = Engine::TextAnchor::MiddleLeft;
  return {root, amount, coin.object()};
}

Engine::Toggle& UiKit::Switch(Engine::Object& parent, const std::string& name, bool on, Vec2 at) {
  RegisterArt();
  const Vec2 size{128, 68};
  Engine::Object& root = Node(parent, name, size, at);
  auto& track = root.AddComponent<Engine::Image>();
  track.sprite = Sprite(KitArt::kPillBase);
  Engine::Object& knob = Node(root, "Knob", {56, 56});
  auto& knobImage = knob.AddComponent<Engine::Image>();
  knobImage.sprite = Sprite(KitArt::kCircleFace);
  knobImage.raycastTarget = false;
  auto& toggle = root.AddComponent<Engine::Toggle>();
  toggle.track = &track;
  toggle.knob = &knob;
  // This gives 30, which leaves the 56-wide knob 6 clear of the track's end: 64 - 30 - 28.
  toggle.knobTravel = (size.x - 56) / 2 - 6;
  // Set last, once the track and knob are connected to the toggle.
  toggle.SetIsOnWithoutNotify(on);
  return toggle;
}

// The switch keeps the plain name while its row gets "Row" appended, so a search for the name
// finds the object with the Toggle. In a row 700 wide the label covers -350 to 170 and the switch
// 216 to 344.
Engine::Toggle& UiKit::SwitchRow(Engine::Object& parent, const std::string& name, const std::string& label, bool on,
                                 float width, Vec2 at) {
  Engine::Object& row = Node(parent, name + "Row", {width, 110}, at);
  Engine::Text& text = Label(row, "Label", label, 52, kText, {-width / 2 + (width - 180) / 2, 0}, false);
  text.object().sizeDelta.x = width - 180;
  text.alignment = Engine::TextAnchor::MiddleLeft;
  return Switch(row, name, on, {width / 2 - 70, 0});
}

// The node has no size of its own, so a Label added directly to it takes the 1000-unit fallback
// width.
Engine::LinearLayout& UiKit::Column(Engine::Object& parent, const std::string& name, float spacing, Vec2 at) {
  auto& layout = Node(parent, name, {0, 0}, at).AddComponent<Engine::LinearLayout>();
  layout.vertical = true;
  layout.spacing = spacing;
  return layout;
}

Engine::LinearLayout& UiKit::Row(Engine::Object& parent, const std::string& name, float spacing, Vec2 at) {
  auto& layout = Node(parent, name, {0, 0}, at).AddComponent<Engine::LinearLayout>();
  layout.vertical = false;
  layout.spacing = spacing;
  return layout;
}

}  // namespace Scenes
