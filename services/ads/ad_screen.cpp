#include "services/ads/ad_screen.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace Services {

void AdScreen::Begin() {
  if (parts.close) parts.close->AddListener([this] { Close(); });
  Refresh();
}

bool AdScreen::Close() {
  if (!Closable()) return false;
  return Leave();
}

bool AdScreen::Leave() {
  if (closed_) return false;
  closed_ = true;
  object().Destroy();
  if (onClose) onClose();
  return true;
}

void AdScreen::OnUpdate() {
  if (closed_) return;
  elapsed_ += Engine::Time::unscaledDeltaTime();
  if (grantAfter >= 0 && !granted_ && elapsed_ >= grantAfter) {
    granted_ = true;
    if (onGrant) onGrant();
  }
  Refresh();
  // As on a phone, the back key is the advert's while it is up: it closes it once the close button is
  // offered and does nothing before.
  if (Engine::Input::GetKeyDown("escape")) Close();
}

void AdScreen::Refresh() {
  if (parts.close) parts.close->object().SetActive(Closable());
  if (!parts.countdown) return;
  std::string line;
  if (grantAfter >= 0) {
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only when the time is up.
    const int left = static_cast<int>(std::ceil(grantAfter - elapsed_));
    line = granted_ ? "Reward granted" : "Reward in " + std::to_string(left < 0 ? 0 : left);
  } else if (!Closable()) {
    const int left = static_cast<int>(std::ceil(closeAfter - elapsed_));
    line = "You can close this in " + std::to_string(left);
  }
  if (parts.countdown->text != line) parts.countdown->text = line;
}

}  // namespace Services
