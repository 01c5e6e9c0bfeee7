/*
 * Keeps one process-wide service object, which counts its connects and logs whether a key is set.
 */
#include "services/attribution/attribution_service.h"

#include "engine/core/log.h"

namespace Services {

AttributionService& AttributionService::GetInstance(const std::string& apiKey) {
  static AttributionService service;
  // Assigned on every call, so an empty key clears an earlier one.
  service.apiKey_ = apiKey;
  return service;
}

void AttributionService::AttributionConnect() {
  ++connects_;
  Engine::LogInfo(std::string("attribution: connect ") + (apiKey_.empty() ? "without an API key" : "with the API key") +
                  " (" + std::to_string(connects_) + ")");
}

}  // namespace Services
