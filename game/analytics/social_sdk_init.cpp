/*
 * Routes both start and resume through one step that either activates the SDK or initialises it
 * first.
 */
#include "game/analytics/social_sdk_init.h"

#include "engine/core/object.h"
#include "services/social/social_sdk.h"

namespace Project::Game {

void SocialSdkInit::OnCreate() {
  KeepAcrossScenes();
}

void SocialSdkInit::OnStart() { Activate(); }

void SocialSdkInit::OnApplicationPause(bool paused) {
  if (!paused) Activate();
}

void SocialSdkInit::Activate() {
  Services::SocialSdk& sdk = Services::SocialSdk::Instance();
  // The callback captures nothing, so it does not need this component alive.
  if (sdk.IsInitialized()) sdk.ActivateApp();
  else sdk.Init([] { Services::SocialSdk::Instance().ActivateApp(); });
}

}  // namespace Project::Game
