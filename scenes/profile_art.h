#pragma once
// ProfileArt: the rank ladder of the profile and its pictures: for each of the ten ranks a frame that
// rings the player's avatar and a rank emblem, in colours that climb from stone to radiant gold; also
// the bar's glint and the pencil of the rename buttons. Painted by code once.
#include <vector>

#include "game/leaderboard/load_data_user.h"

namespace Engine {
struct Sprite;
}

namespace Scenes {

/// The ranks and the profile's pictures.
class ProfileArt {
 public:
  static constexpr int kRanks = 10;                        ///< rungs of the ladder
  static constexpr const char* kGlint = "profile_glint";   ///< soft slanted shine
  static constexpr const char* kPencil = "profile_pencil"; ///< rename icon (white, tint it)
  static constexpr const char* kCheck = "profile_check";   ///< confirm icon (white, tint it)

  /// Paints every profile picture that is not there yet.
  static void Register();
  /// The rank ladder from 0 upward, with its pictures.
  static std::vector<Project::Game::LoadDataUser::RankData> RankLadder();
  /// The frame of rank i.
  static const Engine::Sprite* Frame(int i);
  /// The emblem of rank i.
  static const Engine::Sprite* Emblem(int i);
};

}  // namespace Scenes
