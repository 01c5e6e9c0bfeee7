/*
 * Finds the attribution key when none is set, then connects with it on start and on every resume.
 */
#include "game/analytics/attribution_controller.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/platform/resources.h"
#include "services/attribution/attribution_service.h"

namespace Project::Game {
namespace {
std::string KeyFromSettings() {
  const nlohmann::json root = nlohmann::json::parse(Engine::Resources::LoadText("settings.json").value_or(""), nullptr, false);
  // Parsing with exceptions off turns malformed text into a discarded value, which fails
  // is_object. The contains test must come first, since indexing a const object by a missing key
  // is undefined.
  if (!root.is_object() || !root.contains("attribution") || !root["attribution"].is_object()) return "";
  const nlohmann::json& key = root["attribution"].value("apiKey", nlohmann::json());
  return key.is_string() ? key.get<std::string>() : "";
}
}  // namespace

void AttributionController::OnCreate() {
  Singleton<AttributionController>::OnCreate();
}

void AttributionController::OnStart() { Connect(); }

void AttributionController::OnApplicationPause(bool paused) {
  if (!paused) Connect();
}

void AttributionController::Connect() {
  // A key once found is kept; while it is empty, each connect reads the settings again.
  if (apiKey.empty()) apiKey = KeyFromSettings();
  Services::AttributionService::GetInstance(apiKey).AttributionConnect();
}

}  // namespace Project::Game
