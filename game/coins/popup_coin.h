#pragma once
// PopupCoin: credits coins to the coin balance ("Coin"); the only place that adds to it.
//
// Minimal form until the rewards issue: SetPopupData shows or hides the panel (if there is one) and
// SetCoin credits the amount at once with a log line; the video claim, the count-up of the coin text
// and the flying coins come with the reward popup.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The coin reward popup (scene singleton).
class PopupCoin : public Singleton<PopupCoin> {
 public:
  Engine::Ref<Engine::Object> claimCoinPopup;  ///< the gift popup panel
  Engine::Ref<Engine::Text> titleText;         ///< popup title
  Engine::Ref<Engine::Text> coinNumText;       ///< amount shown in the popup
  std::int32_t coin = 0;                       ///< amount to credit; after crediting, the new balance
  bool getCoin = false;                        ///< a claim is in progress

  /// Shows amountCoin and name, and shows or hides the panel.
  void SetPopupData(bool active, const std::string& name, std::int32_t amountCoin);
  /// Sets the amount; "FreeCoin" and "CountDown" credit it to "Coin" now.
  void SetCoin(const std::string& status, std::int32_t amountCoin);
};

}  // namespace Project::Game
