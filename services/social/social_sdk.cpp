/*
 * Keeps one process-wide flag, activation count and generation number; Init sets the flag from a
 * task posted to the main thread, and Reset turns tasks still waiting into no-ops.
 */
#include "services/social/social_sdk.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"

namespace Services {

SocialSdk& SocialSdk::Instance() {
  static SocialSdk sdk;
  return sdk;
}

void SocialSdk::Init(std::function<void()> done) {
  Engine::LogInfo("social: initialising");
  const int generation = generation_;
  Engine::MainThreadDispatcher::Post([this, generation, done = std::move(done)] {
    // A Reset since Init has raised generation_, so this task leaves the flag alone and drops
    // done.
    if (generation != generation_) return;
    initialized_ = true;
    Engine::LogInfo("social: initialised");
    if (done) done();
  });
}

void SocialSdk::ActivateApp() {
  ++activations_;
  Engine::LogInfo("social: app activated (" + std::to_string(activations_) + ")");
}

void SocialSdk::Reset() {
  initialized_ = false;
  activations_ = 0;
  ++generation_;
}

}  // namespace Services
