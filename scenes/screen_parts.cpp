/*
 * Small builders that return a reference to what they made, so the caller can adjust it further.
 * Child makes a sized object, Picture and Label put a component on an object that already exists,
 * and Pill combines them with a button.
 */
#include "scenes/screen_parts.h"

#include "engine/render/sprite_library.h"

namespace Scenes {

Engine::Object& ScreenParts::Child(Engine::Object& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at) {
  Engine::Object& o = parent.AddChild(name);
  o.sizeDelta = size;
  o.localPosition = {at.x, at.y, 0};
  return o;
}

Engine::Image& ScreenParts::Picture(Engine::Object& o, const char* sprite, Engine::Color color) {
  auto& image = o.AddComponent<Engine::Image>();
  image.sprite = sprite ? Engine::SpriteLibrary::Find(sprite) : nullptr;
  image.color = color;
  image.raycastTarget = false;
  return image;
}

Engine::Text& ScreenParts::Label(Engine::Object& o, const std::string& value, int size, Engine::Color color, bool bold) {
  auto& text = o.AddComponent<Engine::Text>();
  text.text = value;
  text.fontSize = size;
  text.color = color;
  text.bold = bold;
  text.wrap = false;
  return text;
}

Engine::Button& ScreenParts::Pill(Engine::Object& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at,
                                  const char* sprite, const std::string& caption, std::function<void()> onClick) {
  Engine::Object& o = Child(parent, name, size, at);
  // Picture turns touches off, so the pill turns them on again for its own image.
  Picture(o, sprite).raycastTarget = true;
  // For a 400 x 100 pill the caption box is 360 x 80, raised by 4, with font size 40; the cast
  // drops any fraction.
  Label(Child(o, "Caption", {size.x - 40, size.y - 20}, {0, 4}), caption, static_cast<int>(size.y * 0.4f),
        Engine::Color::Hex(0xf2f4ff));
  auto& button = o.AddComponent<Engine::Button>();
  button.AddListener(std::move(onClick));
  return button;
}

}  // namespace Scenes
