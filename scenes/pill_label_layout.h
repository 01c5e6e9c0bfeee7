#pragma once
// PillLabelLayout: keeps a pill button's icon and label centred together as one group when the label's
// text or its drawn size changes (a new language, the text-size setting), within the room the pill has beside its icon.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace Scenes {

/// Lays out the icon and the label of a pill button.
class PillLabelLayout : public Engine::Component {
 public:
  Engine::Ref<Engine::Object> icon;  ///< the icon picture
  Engine::Ref<Engine::Text> label;   ///< the label
  float pillWidth = 0;               ///< the pill's width
  float iconSize = 0;                ///< the icon's side
  float gap = 20;                    ///< between icon and text

  /// Places icon and label for the label's current text.
  void Layout();
  /// Lays out again when the text has changed.
  void OnUpdate() override;

  /// The width the text is given in the group, at most the room beside the icon: an estimate from its
  /// length, or its measured width.
  static float TextWidth(const std::string& text, int fontSize, bool bold, float room, bool estimate);

 private:
  std::string laidOut_;
  int laidOutSize_ = 0;    // the drawn font size it was laid out for (the text-size setting changes it)
  std::string builtWith_;  // the text of the first layout (the English one of the template)
  bool built_ = false;
};

}  // namespace Scenes
