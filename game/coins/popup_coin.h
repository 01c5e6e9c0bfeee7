#pragma once
// PopupCoin: credits coins to the coin balance ("Coin"); the only place that adds to it. It serves the
// free gift (the gift popup's claim, paid after a rewarded video), the bonus for four or more lines in
// one move, and the claim buttons outside play.
//
// The credit is stored the moment it is granted, before anything moves on screen, so closing the game
// during the advert's last seconds or the coins' flight keeps the coins. Then the coin counter counts
// up one coin at a time over about a second, and coin pictures fly from the popup to the counter.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

class ClaimCoinButton;
class FakeObjectFly;

/// The coin reward popup (scene singleton).
class PopupCoin : public Singleton<PopupCoin> {
 public:
  static constexpr std::int32_t kGiftCoins = 50;  ///< what the gift video pays
  static constexpr float kCountSeconds = 1.0f;    ///< the count-up of the counter, in all
  static constexpr float kNoticeSeconds = 2.5f;   ///< how long the popup says why a claim paid nothing
  static constexpr const char* kNoVideoText = "No video right now. Try again in a moment.";  ///< the video failed
  static constexpr const char* kClosedEarlyText = "Watch the video to the end to get the coins.";  ///< closed early

  Engine::Ref<Engine::Object> claimCoinPopup;   ///< the gift popup panel; may be empty (credit only)
  Engine::Ref<ClaimCoinButton> claimCoin;       ///< not read
  Engine::Ref<Engine::Object> x2Button;         ///< not read
  Engine::Ref<Engine::Button> buttonClaimCoin;  ///< the popup's claim button (starts the rewarded video)
  Engine::Ref<Engine::Text> titleText;          ///< popup title
  Engine::Ref<Engine::Text> coinNumText;        ///< amount shown in the popup
  Engine::Ref<FakeObjectFly> fakeObjectFly;     ///< the coin flight
  Engine::Ref<Engine::Object> firstPos;         ///< where flying coins start
  Engine::Ref<Engine::Object> lastPos;          ///< where flying coins land (the coin counter)
  Engine::Prefab coinTemplate;                  ///< one flying coin
  /// The counter that counts up; empty: the gameplay bar's (GamePlayUI::coinText).
  Engine::Ref<Engine::Text> coinText;
  Engine::Ref<Engine::Text> noticeText;         ///< says why a claim paid nothing; may be empty
  std::int32_t coin = 0;   ///< the amount to credit; after crediting, the new coin balance
  bool getCoin = false;    ///< a claim is in progress (from the video's request to its answer)

  /// Shows amountCoin and name, shows or hides the panel, and makes the claim pressable unless a claim
  /// is in progress.
  void SetPopupData(bool active, const std::string& name, std::int32_t amountCoin);
  /// coin = amountCoin; "FreeCoin" credits it and flies the coins; "CountDown" does the same and
  /// restarts the main gift countdown; any other status only sets coin.
  void SetCoin(const std::string& status, std::int32_t amountCoin);
  /// The claim button: a rewarded video, paying 50 coins when it grants.
  void SetCoinForButton();
  /// The popup's close button: the gift is declined; it is offered again 2 minutes later.
  void OnCloseButtonClick();
  /// The video answered without paying (it failed, or closed before its reward): the claim can be
  /// pressed again, and noticeText says why for a moment.
  void ClaimAgain(const std::string& why = {});

  /// Stores "Coin" + amount at once and returns the new balance (a grant that found no popup on screen
  /// still pays; SetCoin credits through it too).
  static std::int32_t CreditWithoutPopup(std::int32_t amount);

  /// True while the gift popup panel is on screen.
  bool PanelShown() const { return claimCoinPopup && claimCoinPopup->activeInHierarchy(); }
  /// True while the counter is counting up (whoever else keeps it on the stored balance waits).
  bool Counting() const;
  /// Coins credited by this popup that the counter has not counted up yet.
  std::int32_t PendingCount() const { return pendingSteps_; }

 private:
  void FlyCoin(std::int32_t credited);
  void AutoIncreaseCoin(std::int32_t credited);
  void CountOne();
  Engine::Text* Counter() const;

  std::int32_t pendingSteps_ = 0;  // steps of the count-up not run yet
};

}  // namespace Project::Game
