#pragma once
// LeaderBoard: the leaderboard popup: the top 20 of the last fetch with medals for ranks 1 to 3, the
// player's own row, the badge the best score has earned, and the rename. It shows what the client
// fetched last and never fetches. Opened from the menu or the pause popup it can only be closed; at the
// end of a game it ends the saved game and offers a review and a new game instead.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/foundation/singleton.h"

namespace Engine {
class Button;
class Image;
class InputField;
class Object;
class Text;
}  // namespace Engine

namespace Project::Game {

class SetScoreLeaderBoard;

/// The leaderboard popup (scene singleton).
class LeaderBoard : public Singleton<LeaderBoard> {
 public:
  static constexpr std::size_t kRows = 20;        ///< rows of the list
  static constexpr std::size_t kBadges = 11;      ///< badges of the badge table
  static constexpr std::size_t kBars = 6;         ///< row bars, used in turn
  static constexpr const char* kRankNameKey = "rank_name";  ///< where the badge's name is stored
  static constexpr float kMenuShift = 200;        ///< the button group's left edge moves this far right...
  static constexpr float kGameEndShift = 75;      ///< ...or this far at the end of a game
  static constexpr float kBadgeWidth = 500;       ///< the badge's width...
  static constexpr float kBadgeHeight = 600;      ///< ...and height

  /// A badge of the table: its name and index in armorialSprites.
  struct Armorial {
    const char* name;   ///< stored under "rank_name"
    std::size_t index;  ///< in armorialSprites
  };

  Engine::Ref<Engine::Button> closeBtn;          ///< close
  Engine::Ref<Engine::Button> restartBtn;        ///< start a new game
  Engine::Ref<Engine::Button> renameBtn;         ///< start renaming
  Engine::Ref<Engine::InputField> playerNameInput;  ///< new name
  Engine::Ref<Engine::Button> okBtn;             ///< confirm the new name
  Engine::Ref<Engine::Image> armorialImageObj;   ///< rank badge
  std::array<Engine::Ref<SetScoreLeaderBoard>, kRows> userOnBoard;  ///< the rows, rank 1 first
  Engine::Ref<SetScoreLeaderBoard> player;       ///< the player's own row
  std::vector<const Engine::Sprite*> avatarSprites;           ///< avatars by number
  std::array<const Engine::Sprite*, 3> onTopSprites{};        ///< medals of ranks 1, 2, 3
  std::array<const Engine::Sprite*, kBadges> armorialSprites{};  ///< badges 0 to 10
  const Engine::Sprite* currentArmorialSprite = nullptr;      ///< the badge chosen last
  Engine::Ref<Engine::Object> newRecordPopupObj; ///< not used
  Engine::Ref<Engine::Object> contentLeaderBoard;  ///< container of the rows
  Engine::Ref<Engine::Object> reviewObject;      ///< review offer at the end of a game
  Engine::Ref<Engine::Object> userInfoGroup;     ///< own row and rename controls
  Engine::Ref<Engine::Object> groupButtonRect;   ///< the button group at the bottom
  std::array<const Engine::Sprite*, kBars> woodBarSprites{};  ///< row bars
  Engine::Ref<Engine::Object> internetCheck;     ///< the "no connection" message
  Engine::Ref<Engine::Text> renameMessage;       ///< why the last rename did not go through (empty otherwise)

  /// The badge a best score earns.
  static Armorial ArmorialFor(std::int32_t bestScore);
  /// Opens the popup in its end-of-game form (the ranking button of the game-over screen).
  static void ShowAtGameEnd();

  /// Fills the popup: list or connection message, row bars, badge.
  void Initialize();
  /// Shows or hides the connection message, the list and the own row with the rename controls.
  void ConditionInit(bool internet, bool contentLeader, bool userInfo);
  /// Fills the rows and the own row from the last fetch.
  void SetDataToLeaderBoardUI();
  /// Gives row i the bar i mod 6.
  void SetLeaderboardRowBarSprites();
  /// Shows the badge of the best score and stores its name.
  void SetArmorial();

  /// Shows the name field and its OK in place of the own row.
  void OnButtonRenamePressed();
  /// Confirms the typed name (an empty one changes nothing) and shows the own row again.
  void OnButtonOkayPressed();
  /// Closes the popup.
  void OnCloseButtonPressed();
  /// Starts a new game in place of the finished one.
  void OnRestartButtonPressed();

  /// First frame: the form for where it was opened, then Initialize.
  void OnStart() override;

 private:
  const Engine::Sprite* AvatarSprite(std::int32_t number) const;
  // The own row's name, and the player's row of the list when the player is in it.
  void ShowOwnName(const std::string& name);
  void ShowRenameField(bool shown);
};

}  // namespace Project::Game
