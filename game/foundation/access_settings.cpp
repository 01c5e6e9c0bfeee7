/*
 * Reads each setting from the preference store on every call and keeps no copy, so a change counts
 * from the next read. Stored values are checked as they are read, and a text size also before it
 * is stored. The setters for marks and text size then push the change to the display, while
 * reduced motion is only stored.
 */
#include "game/foundation/access_settings.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite_library.h"
#include "game/foundation/pref_keys.h"

namespace Project::Game {
namespace {
constexpr const char* kBlockSprites = "block_";  // the block pictures' name prefix

// An unknown stored value is left in the store, so the error is logged at each read.
bool ReadSwitch(const char* key) {
  const int v = Engine::Prefs::Current().GetInt(key, 0);
  if (v == 0 || v == 1) return v == 1;
  Engine::LogError(std::string("access settings: stored ") + key + " is " + std::to_string(v) + ", read as off");
  return false;
}

bool Offered(int percent) {
  return std::find(AccessSettings::kTextSizes.begin(), AccessSettings::kTextSizes.end(), percent) !=
         AccessSettings::kTextSizes.end();
}
}  // namespace

bool AccessSettings::Marks() { return ReadSwitch(PrefKeys::ColorBlindMarks); }

void AccessSettings::SetMarks(bool on) {
  // An unchanged choice skips the repaint.
  if (on == Marks()) return;
  Engine::Prefs::Current().SetInt(PrefKeys::ColorBlindMarks, on ? 1 : 0);
  Engine::SpriteLibrary::Repaint(kBlockSprites);
}

bool AccessSettings::ReducedMotion() { return ReadSwitch(PrefKeys::ReducedMotion); }

void AccessSettings::SetReducedMotion(bool on) { Engine::Prefs::Current().SetInt(PrefKeys::ReducedMotion, on ? 1 : 0); }

int AccessSettings::TextPercent() {
  const int v = Engine::Prefs::Current().GetInt(PrefKeys::TextSize, kTextSizes.front());
  if (Offered(v)) return v;
  Engine::LogError("access settings: stored text size " + std::to_string(v) + " % is not offered, read as 100 %");
  return kTextSizes.front();
}

void AccessSettings::SetTextPercent(int percent) {
  if (!Offered(percent)) {
    Engine::LogError("access settings: text size " + std::to_string(percent) + " % is not offered");
    return;
  }
  // Stored first, because ApplyTextSize reads the size back from the store.
  Engine::Prefs::Current().SetInt(PrefKeys::TextSize, percent);
  ApplyTextSize();
}

int AccessSettings::NextTextPercent(int percent) {
  const auto it = std::find(kTextSizes.begin(), kTextSizes.end(), percent);
  // 100 steps to 125, 125 to 150 and 150 back to 100; a size not in the list, such as 110, also
  // gives 100.
  if (it == kTextSizes.end() || it + 1 == kTextSizes.end()) return kTextSizes.front();
  return *(it + 1);
}

void AccessSettings::ApplyTextSize() {
  // Without a current runtime nothing is applied; 125 becomes a scale of 1.25.
  if (Engine::Runtime* rt = Engine::Runtime::Current())
    rt->context().SetTextScale(static_cast<float>(TextPercent()) / 100.0f);
}

}  // namespace Project::Game
