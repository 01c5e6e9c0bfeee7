#pragma once
// SocialSdk: the social-network SDK stand-in: an is-initialised query, initialisation whose completion
// arrives on the main thread a frame later, and the app-activation report, which it logs and counts.
#include <functional>

namespace Services {

/// The social-network SDK (named singleton, main thread).
class SocialSdk {
 public:
  /// The SDK.
  static SocialSdk& Instance();
  /// True once initialisation has completed.
  bool IsInitialized() const { return initialized_; }
  /// Starts initialisation; done runs on the main thread when it completes, on a later frame.
  void Init(std::function<void()> done);
  /// Reports that the app became active.
  void ActivateApp();
  /// Activations reported since the last Reset.
  int ActivateCount() const { return activations_; }
  /// Back to not initialised, no activations; a pending completion is dropped (tests).
  void Reset();

 private:
  bool initialized_ = false;
  int activations_ = 0;
  int generation_ = 0;
};

}  // namespace Services
