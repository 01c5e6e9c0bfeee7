/*
 * Answers one automation request as JSON: an optional switch comes first, then the reported state,
 * so a single call can change the language and confirm it. A refused request returns "ok" false
 * with a reason and leaves the language alone.
 */
#include "game/screens/localization_automation.h"

#include "engine/automation/automation_driver.h"
#include "game/screens/localization_manager.h"

namespace Project::Game {

void LocalizationAutomation::Register() {
  using Json = nlohmann::json;
  Engine::AutomationDriver::AddCommand("language", [](const Json& r) -> Json {
    LocalizationManager* manager = LocalizationManager::FindExisting();
    if (!manager) return {{"ok", false}, {"error", "no language manager in this scene"}};
    if (r.contains("set")) {
      if (!r["set"].is_string() || r["set"].get<std::string>().empty())
        return {{"ok", false}, {"error", "'set' must be a language code such as \"JA\""}};
      manager->SetLanguage(r["set"].get<std::string>());
    }
    // Only entries marked available are listed; "set" is not checked against this list.
    Json offered = Json::array();
    for (const Langauge& l : manager->LanguageList)
      if (l.isAvailable) offered.push_back({{"code", l.LangaugeCode}, {"name", l.LanguageName}});
    return {{"ok", true},
            {"code", manager->getCurrentLanguageCode()},
            {"device", LocalizationManager::GetSystemLanguageCode()},
            {"languages", offered}};
  });
}

}  // namespace Project::Game
