#pragma once
// LocalizationExtention: the shortcuts screens use to fill a label from a tag, with placeholders
// replaced, or to change the tag a label follows.
#include <string>
#include <vector>

#include "game/screens/tag_replacer.h"

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace Project::Game {

/// Static shortcuts over LocalizationManager.
class LocalizationExtention {
 public:
  /// label = the tag's text; a missing tag (or no manager) empties the label.
  static void SetLocalizedTextForTag(Engine::Text& label, const std::string& tag);
  /// As above, then each replacer in list order replaces every occurrence of its tag in the text so far.
  static void SetLocalizedTextForTag(Engine::Text& label, const std::string& tag,
                                     const std::vector<SpecialTagReplacer>& replacers);
  /// The same on the object's label, if it has one.
  static void SetLocalizedTextForTag(Engine::Object& object, const std::string& tag,
                                     const std::vector<SpecialTagReplacer>& replacers = {});
  /// When the label's object has a LocalizedText: its tag becomes tag and it refills at once.
  static void SetTag(Engine::Text& label, const std::string& tag);
  /// The same for the object's label, if it has one.
  static void SetTag(Engine::Object& object, const std::string& tag);
  /// Sets the label's text as given, without lookup.
  static void SetText(Engine::Text& label, const std::string& text);

  /// The tag's text with the replacers applied in order; empty for a missing tag.
  static std::string Resolve(const std::string& tag, const std::vector<SpecialTagReplacer>& replacers = {});
};

}  // namespace Project::Game
