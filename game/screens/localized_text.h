#pragma once
// LocalizedText: sits on a translated label and fills it from its tag whenever it is shown or the
// language changes.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/screens/tag_replacer.h"

namespace Project::Game {

/// A label filled from the language file.
class LocalizedText : public Engine::Component {
 public:
  std::string txtTag;                  ///< the tag (setting)
  Engine::Ref<Engine::Text> thisText;  ///< the label on the same object
  std::vector<SpecialTagReplacer> replacers;  ///< placeholders of the text and their values, applied in order

  /// Takes the label of its own object.
  void OnCreate() override;
  /// Follows language changes and refills itself (at once when the texts are loaded, and 0.01 s later).
  void OnEnable() override;
  /// Stops following.
  void OnDisable() override;
  /// Sets the label from the tag; a tag of spaces only leaves the label as it is.
  void Refill();

 private:
  Engine::Event<std::string>::Token listening_ = 0;
};

}  // namespace Project::Game
