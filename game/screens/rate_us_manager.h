#pragma once
// RateUsManager: asks the store's in-app review service for its review sheet. The service alone decides
// whether a sheet shows; the game neither knows nor records whether the player rated.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/review/review_manager.h"

namespace Project::Game {

/// The in-app review button's manager (scene component).
class RateUsManager : public Engine::Component {
 public:
  std::unique_ptr<Services::ReviewManager> _reviewManager;  ///< the review service, made on first use
  std::optional<Services::ReviewInfo> _playReviewInfo;       ///< the ticket, from the request to the launch's end
  /// Makes the review service on first use (setting; none: the stand-in without a sheet).
  std::function<std::unique_ptr<Services::ReviewManager>()> makeReviewManager;

  /// The scene's review manager, or null.
  static RateUsManager* FindExisting();
  /// Starts the review routine: request, then (without an error) launch; a failed request stops silently.
  void StartReview();
  /// True while a review routine runs.
  bool Reviewing() const { return reviewing_; }

 private:
  Engine::Routine Review();
  bool reviewing_ = false;
};

}  // namespace Project::Game
