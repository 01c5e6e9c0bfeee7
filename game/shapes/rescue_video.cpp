#include "game/shapes/rescue_video.h"

#include <memory>
#include <optional>

#include "game/ads/ad_manager.h"
#include "game/ads/ads_panel.h"
#include "game/foundation/delay_function_helper.h"
#include "game/screens/application_status.h"
#include "game/screens/localization_manager.h"

namespace Project::Game {
namespace {
// Coming back from the video must not start the interstitial of a return to the game.
constexpr float kFocusDelay = 1.5f;

// One video's outcome. The reward notice comes while the video is still up; the rescue waits for the close.
struct Outcome {
  bool earned = false;
  bool settled = false;
  bool focusTaken = false;   // the show switched the focus reaction off
  bool focusBefore = false;  // and this is what it was
  RescueVideo::Granted granted;
  RescueVideo::Refused refused;
};

void RestoreFocusLater(bool on) {
  DelayFunctionHelper::Checked().delayFunction(
      [on] {
        if (ApplicationStatus* status = ApplicationStatus::instance.get()) status->focusCall = on;
      },
      kFocusDelay);
}

void Settle(const std::shared_ptr<Outcome>& outcome, std::optional<RescueVideo::Refusal> refusal) {
  if (outcome->settled) return;
  outcome->settled = true;
  if (outcome->focusTaken) RestoreFocusLater(outcome->focusBefore);
  if (refusal) {
    if (outcome->refused) outcome->refused(*refusal);
  } else if (outcome->granted) {
    outcome->granted();
  }
}
}  // namespace

void RescueVideo::Play(Granted granted, Refused refused) {
  auto outcome = std::make_shared<Outcome>();
  outcome->granted = std::move(granted);
  outcome->refused = std::move(refused);
  auto succeeded = [outcome] { outcome->earned = true; };
  auto failed = [outcome] { Settle(outcome, Refusal::NoVideo); };
  auto shown = [outcome] {
    if (ApplicationStatus* status = ApplicationStatus::instance.get()) {
      outcome->focusTaken = true;
      outcome->focusBefore = status->focusCall;
      status->focusCall = false;
    }
  };
  auto closed = [outcome] {
    Settle(outcome, outcome->earned ? std::nullopt : std::optional<Refusal>(Refusal::LeftEarly));
  };
  AdManager::ShowRewardedAd(AdsPanel::FindExisting(), succeeded, failed, shown, closed, failed);
}

std::string RescueVideo::Reason(Refusal refusal) {
  switch (refusal) {
    case Refusal::NoVideo: return LocalizationManager::Localized("txt-no-video-now", "No video right now, try again soon");
    case Refusal::LeftEarly:
      return LocalizationManager::Localized("txt-watch-video-to-end", "Watch the video to the end to continue");
  }
  return {};
}

}  // namespace Project::Game
