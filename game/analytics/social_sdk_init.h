#pragma once
// SocialSdkInit: starts the social-network SDK and reports each activation of the app to it: on its
// first frame and each time the app comes back from a pause. Kept across scene loads; the first copy stays.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The social SDK start-up (kept across scenes).
class SocialSdkInit : public Singleton<SocialSdkInit> {
 public:

  /// Keeps the first copy across scene loads; a later copy removes its object.
  void OnCreate() override;
  /// Activates (initialising first when needed).
  void OnStart() override;
  /// Activates again when the app resumes.
  void OnApplicationPause(bool paused) override;

 private:
  void Activate();
};

}  // namespace Project::Game
