#pragma once
// ScreenParts: the few building calls the game-over and rescue screens share: a sized child, a picture,
// a label and a pill button with its text.
#include <functional>
#include <string>

#include "engine/core/math_types.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Scenes {

/// Small builders for screen templates.
class ScreenParts {
 public:
  /// A child of the given size at a position (canvas units, y up from the parent's centre).
  static Engine::Object& Child(Engine::Object& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at);
  /// An image that takes no touches (sprite by name; none for a plain colour).
  static Engine::Image& Picture(Engine::Object& o, const char* sprite, Engine::Color color = {1, 1, 1, 1});
  /// A text, bold unless asked otherwise.
  static Engine::Text& Label(Engine::Object& o, const std::string& value, int size, Engine::Color color, bool bold = true);
  /// A pill button with its caption; the click runs onClick.
  static Engine::Button& Pill(Engine::Object& parent, const std::string& name, Engine::Vec2 size, Engine::Vec2 at,
                              const char* sprite, const std::string& caption, std::function<void()> onClick);
};

}  // namespace Scenes
