/*
 * Looks up the text of a tag and writes it to a label. Resolve does the lookup and the
 * placeholders; the object overloads find the label and forward to the label ones. SetTag instead
 * changes the tag kept by a LocalizedText, so the label goes on following it after a language
 * change.
 */
#include "game/screens/localization_extention.h"

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/screens/localization_manager.h"
#include "game/screens/localized_text.h"

namespace Project::Game {
namespace {
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // An empty search string matches at every position, so the loop below would never end.
  if (what.empty()) return;
  // The search resumes behind the inserted text, so a value holding its own placeholder ends:
  // "{0}" replaced by "{0}!" gives "{0}!".
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}
}  // namespace

std::string LocalizationExtention::Resolve(const std::string& tag, const std::vector<SpecialTagReplacer>& replacers) {
  const LocalizationManager* manager = LocalizationManager::FindExisting();
  std::string text = manager ? manager->GetLocalizedTextForTag(tag).value_or("") : "";
  // Later replacers also see what earlier ones inserted: "A" to "B", then "B" to "C", turns "AB"
  // into "CC".
  for (const SpecialTagReplacer& r : replacers) ReplaceAll(text, r.specialTag, r.replaceValue);
  return text;
}

void LocalizationExtention::SetLocalizedTextForTag(Engine::Text& label, const std::string& tag) {
  label.text = Resolve(tag);
}

void LocalizationExtention::SetLocalizedTextForTag(Engine::Text& label, const std::string& tag,
                                                   const std::vector<SpecialTagReplacer>& replacers) {
  label.text = Resolve(tag, replacers);
}

void LocalizationExtention::SetLocalizedTextForTag(Engine::Object& object, const std::string& tag,
                                                   const std::vector<SpecialTagReplacer>& replacers) {
  if (Engine::Text* label = object.GetComponent<Engine::Text>()) SetLocalizedTextForTag(*label, tag, replacers);
}

void LocalizationExtention::SetTag(Engine::Text& label, const std::string& tag) {
  LocalizedText* localized = label.object().GetComponent<LocalizedText>();
  if (!localized) return;
  localized->txtTag = tag;
  localized->Refill();
}

void LocalizationExtention::SetTag(Engine::Object& object, const std::string& tag) {
  if (Engine::Text* label = object.GetComponent<Engine::Text>()) SetTag(*label, tag);
}

void LocalizationExtention::SetText(Engine::Text& label, const std::string& text) { label.text = text; }

}  // namespace Project::Game
