/*
 * Lets an automation script inspect and drive the local ad network, answering each command with
 * JSON. A handler first looks up the installed network and replies with an error when it is of
 * another kind. Otherwise it changes settings, closes the advert on screen or steps the game, then
 * answers with the network's own report. The two commands that cause notices step extra frames
 * first, so the report comes after their delivery.
 */
#include "services/ads/ads_commands.h"

#include <cmath>
#include <string>

#include "engine/automation/automation_driver.h"
#include "engine/core/runtime.h"
#include "services/ads/ad_screen.h"
#include "services/ads/local_ad_network.h"

namespace Services {
namespace {
using Json = nlohmann::json;

constexpr int kNoticeFrames = 2;  // a posted notice is handed over at the start of the next frame

Json Error(const std::string& message) { return {{"ok", false}, {"error", message}}; }

void Frames(int n) {
  // Without a current runtime nothing is stepped, yet Wait still ends because it counts its own
  // calls.
  if (Engine::Runtime* rt = Engine::Runtime::Current()) rt->StepFrames(n);
}

LocalAdNetwork* Network() { return LocalAdNetwork::Installed(); }

// An optional share from 0 to 1; false when the field is there and is not one.
bool Share(const Json& r, const char* key) {
  // A missing field passes, so "ads" without fields is a plain query.
  if (!r.contains(key)) return true;
  const Json& v = r[key];
  return v.is_number() && v.get<double>() >= 0 && v.get<double>() <= 1;
}

Json Ads(const Json& r) {
  LocalAdNetwork* network = Network();
  if (!network) return Error("the installed ad network is not the local one");
  // Both are checked before either is applied, so a refused command changes nothing.
  if (!Share(r, "fillRate")) return Error("fillRate must be a number from 0 to 1");
  if (!Share(r, "showFailureRate")) return Error("showFailureRate must be a number from 0 to 1");
  if (r.contains("fillRate")) network->SetFillRate(r["fillRate"].get<double>());
  if (r.contains("showFailureRate")) network->SetShowFailureRate(r["showFailureRate"].get<double>());
  return network->Report();
}

Json Close(const Json&) {
  LocalAdNetwork* network = Network();
  if (!network) return Error("the installed ad network is not the local one");
  AdScreen* screen = network->Showing();
  if (!screen) return Error("no advert is on screen");
  // The time left is rounded up: closeAfter 2 with 0.5 s elapsed leaves 1.5, reported as "2 s
  // left".
  if (!screen->Closable())
    return Error("the close button is not offered yet (" +
                 std::to_string(static_cast<int>(std::ceil(screen->closeAfter - screen->Elapsed()))) + " s left)");
  network->CloseShowing();
  Frames(kNoticeFrames);
  return network->Report();
}

Json Wait(const Json& r) {
  LocalAdNetwork* network = Network();
  if (!network) return Error("the installed ad network is not the local one");
  const int limit = r.value("frames", 900);
  // The count is cumulative, so a grant shows as a change from this value; rewards granted earlier
  // do not end the wait.
  const int before = network->RewardsGranted();
  int frames = 0;
  while (network->RewardsGranted() == before && frames < limit) {
    Frames(1);
    ++frames;
  }
  if (network->RewardsGranted() == before)
    return Error("no rewarded video granted within " + std::to_string(limit) + " frames");
  // The count rises at the grant itself, while the reward notice is only posted; these frames
  // deliver it.
  Frames(kNoticeFrames);
  Json answer = network->Report();
  answer["frames"] = frames + kNoticeFrames;
  return answer;
}
}  // namespace

void AdsCommands::Register() {
  Engine::AutomationDriver::AddCommand("ads", &Ads);
  Engine::AutomationDriver::AddCommand("ad_close", &Close);
  Engine::AutomationDriver::AddCommand("ad_wait", &Wait);
}

}  // namespace Services
