#pragma once
// LoadDataUser: the profile popup's data: the player's name, avatar, coins, best score of the current mode
// and rank on the rank ladder with its progress bar, and the glint that sweeps across the bar. It also
// holds the ladder for the gameplay screen, which reads the rank found as rankIndex.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math_types.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/foundation/singleton.h"

namespace Engine {
class Image;
class InputField;
class Object;
class Text;
}  // namespace Engine

namespace Project::Game {

class UserPopup;

/// The profile popup's data component (scene singleton).
class LoadDataUser : public Singleton<LoadDataUser> {
 public:
  /// One rung of the rank ladder.
  struct RankData {
    std::int32_t minScore = 0;                 ///< lowest best score of this rank
    std::int32_t maxScore = 0;                 ///< highest best score of this rank (the bar is full here)
    const Engine::Sprite* rankFrames = nullptr;  ///< frame picture around the avatar
    const Engine::Sprite* rankImages = nullptr;  ///< rank picture
    std::string rankName;                      ///< display name
    std::int32_t indexRank = 0;                ///< rank number reported as rankIndex
  };

  /// Seconds the bar's fill takes to reach the best score.
  static constexpr float kFillSeconds = 0.5f;
  static constexpr float kGlintSeconds = 2.0f;  ///< seconds of one glint sweep
  static constexpr float kGlintPause = 10.0f;   ///< seconds between the end of a sweep and the next
  static constexpr float kGlintFrom = -1.0f;    ///< world x where a sweep starts
  static constexpr float kGlintTo = 0.5f;       ///< world x where it ends

  Engine::Ref<Engine::Text> userRankName;        ///< rank name
  Engine::Ref<Engine::Text> userNamePopup;       ///< player name
  Engine::Ref<Engine::Text> userCoinPopup;       ///< coin balance
  Engine::Ref<Engine::Text> userBestScorePopup;  ///< "best/upper bound of the rank"
  Engine::Ref<Engine::Image> userAvatar;         ///< avatar on the menu
  Engine::Ref<Engine::Image> userAvatarPopup;    ///< avatar in the popup
  Engine::Ref<Engine::Image> userRank;           ///< rank frame
  Engine::Ref<Engine::Image> userRankPopup;      ///< rank picture
  Engine::Ref<Engine::Object> userAvatarNewBest; ///< new-best marker on the avatar (nothing switches it)
  std::int32_t rankIndex = 0;                    ///< indexRank of the player's rank, for the gameplay theme
  std::vector<const Engine::Sprite*> avatarList; ///< every avatar, each named by its number
  std::vector<RankData> rankDatas;               ///< the rank ladder, lowest first (the theme edits it in place)
  Engine::Ref<Engine::InputField> inputField;    ///< name editor
  Engine::Ref<Engine::Text> renameMessage;       ///< why the last rename did not go through (empty otherwise)
  Engine::Ref<UserPopup> userPopup;              ///< the avatar grid
  Engine::Ref<Engine::Object> flashTransform;    ///< glint over the rank bar
  Engine::Ref<Engine::Object> fillbarTranform;   ///< the rank bar's fill
  Engine::Vec3 originalPosFill{};                ///< world position of the fill on the first frame
  std::int32_t avatarID = 0;                     ///< the stored avatar number as last read

  /// Refreshes the whole popup: glint, name, best score, coins, avatar, rank.
  void LoadData();
  /// Shows the avatar of the stored number (the first avatar when none matches).
  void CheckAvatar();
  /// Finds the player's rung for the best score of the current mode and shows it with its bar.
  void CheckRank();
  /// Slides the fill from the rung's start to where best lies between its bounds.
  void SetFillbarBestScore(std::int32_t best, const RankData& rank);
  /// Shows the typed name and sends it to the service.
  void ChangeName();
  /// Shows the tapped avatar, sends its number to the service and moves the grid's highlight.
  void ChangeAvatar(const Engine::Sprite* sprite);
  /// Called by the scoring flow on a new best score and at a game's start; it has no effect.
  void NewBestScoreAvatar(bool value);

  /// The rung a best score falls in: the lowest whose bounds hold it; the last when it is at or past
  /// the ladder's top; none for an empty ladder or a score below every rung.
  static std::optional<std::size_t> FindRank(const std::vector<RankData>& ladder, std::int32_t best);
  /// The avatar number a sprite stands for (its name in decimal), or none when the name is not a number.
  static std::optional<std::int32_t> AvatarNumber(const Engine::Sprite* sprite);
  /// The best score of the current mode (0 when none is stored).
  static std::int32_t BestScore();

  /// Remembers where the fill sits, then refreshes.
  void OnStart() override;

 private:
  void MovingFlash();
  void ShowAvatar(const Engine::Sprite* sprite);
  void ShowRank(const RankData& rank, std::int32_t best);
  void MoveFillX(float x);
  void AnimateFillX(float x);
};

}  // namespace Project::Game
