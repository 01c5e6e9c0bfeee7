#pragma once
// SetScoreLeaderBoard: one row of the leaderboard popup: its bar, a medal or a rank number, the avatar,
// the name and the score.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/leaderboard/leaderboard_wire.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Project::Game {

/// A leaderboard row.
class SetScoreLeaderBoard : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> barBackground;  ///< the row's bar
  Engine::Ref<Engine::Image> topImage;       ///< medal of ranks 1 to 3
  Engine::Ref<Engine::Text> userRank;        ///< rank number
  Engine::Ref<Engine::Image> userAvatar;     ///< avatar
  Engine::Ref<Engine::Text> userName;        ///< name
  Engine::Ref<Engine::Text> userScore;       ///< score

  static constexpr std::size_t kNameLength = 16;  ///< code points of a name a row shows in full

  /// The name as a row shows it: a longer one is cut to fit its place and ends in an ellipsis.
  static std::string DisplayName(const std::string& name);
  /// DisplayName when it fits width in label's font; else the name cut by width, ending in an ellipsis.
  static std::string FitName(const std::string& name, const Engine::Text& label, float width);
  /// The gap kept between the end of a name and the start of its score.
  static constexpr float kNameScoreGap = 24;

  /// What the player reads when a rename did not go through.
  static std::string RefusalText(RenameOutcome outcome);

  /// Shows or hides the row.
  void StatusGameObject(bool shown);
  /// Sets the row's bar.
  void SetBackground(const Engine::Sprite* sprite);
  /// A medal row: the medal instead of the rank number, with avatar, name and score.
  void SetDataUserOnTop3(const Engine::Sprite* medal, const Engine::Sprite* avatar, const std::string& name,
                         std::int32_t score);
  /// A plain row: the rank number instead of a medal, with avatar, name and score.
  void SetDataUser(std::int32_t rank, const Engine::Sprite* avatar, const std::string& name, std::int32_t score);
  /// Rank, avatar, name and score, leaving shown what is shown.
  void SetDataPlayer(std::int32_t rank, const Engine::Sprite* avatar, const std::string& name, std::int32_t score);

 /// Shows a name in the row, cut so that it ends a gap before the score's digits.
  void ShowName(const std::string& name);
  /// The width the name may take: its rectangle, up to a gap before the score's digits.
  float NameRoom() const;

 private:
  void SetCommon(const Engine::Sprite* avatar, const std::string& name, std::int32_t score);
};

}  // namespace Project::Game
