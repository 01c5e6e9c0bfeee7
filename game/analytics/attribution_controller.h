#pragma once
// AttributionController: connects the install-attribution service on its first frame and each time the
// app comes back from a pause (not when it goes into one). One per run: a later copy removes itself.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The attribution start-up (lives with its scene).
class AttributionController : public Singleton<AttributionController> {
 public:
  /// The service's API key (editor setting); empty reads "attribution"/"apiKey" of settings.json.
  std::string apiKey;

  /// Becomes the instance, or removes its object when another is alive.
  void OnCreate() override;
  /// Connects.
  void OnStart() override;
  /// Connects again when the app resumes.
  void OnApplicationPause(bool paused) override;

 private:
  void Connect();
};

}  // namespace Project::Game
