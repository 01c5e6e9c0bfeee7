#include "game/screens/rate_us_manager.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Project::Game {

RateUsManager* RateUsManager::FindExisting() {
  Engine::Runtime* rt = Engine::Runtime::Current();
  return rt ? rt->FindFirstObjectOfType<RateUsManager>() : nullptr;
}

void RateUsManager::StartReview() {
  if (reviewing_) return;  // one sheet at a time: a second press while asking changes nothing
  StartRoutine(Review());
}

Engine::Routine RateUsManager::Review() {
  reviewing_ = true;
  if (!_reviewManager)
    _reviewManager = makeReviewManager ? makeReviewManager() : std::make_unique<Services::LocalReviewManager>();
  // The answers arrive later; the flags they set are shared, so a routine stopped with its object
  // leaves nothing behind that writes into it.
  auto answered = std::make_shared<std::optional<std::pair<Services::ReviewErrorCode, std::optional<Services::ReviewInfo>>>>();
  _reviewManager->RequestReviewFlow([answered](Services::ReviewErrorCode code, std::optional<Services::ReviewInfo> info) {
    *answered = std::pair{code, info};
  });
  Engine::WaitUntil requested{[answered] { return answered->has_value(); }};  // named: see WaitUntil
  co_await requested;
  const auto& [code, info] = **answered;
  if (code != Services::ReviewErrorCode::NoError || !info) {
    Engine::LogInfo("RateUs: review request failed (" + std::to_string(static_cast<int>(code)) + ")");
    reviewing_ = false;
    co_return;
  }
  _playReviewInfo = info;
  auto launched = std::make_shared<bool>(false);
  _reviewManager->LaunchReviewFlow(*_playReviewInfo, [launched] { *launched = true; });
  Engine::WaitUntil closed{[launched] { return *launched; }};
  co_await closed;
  _playReviewInfo.reset();
  reviewing_ = false;
}

}  // namespace Project::Game
