#pragma once
// ScoreArt: paints the pictures of the score by code: the four praise titles in bold lettering with a
// gradient, a dark outline and a drop shadow; the gold "NEW BEST" banner; the rank badges; the glow
// behind a badge; the gold crown of the best score; the firework spark; the empty profile badge.
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace Project::Game {

/// The painted score pictures.
class ScoreArt {
 public:
  static constexpr const char* kNewBest = "score_new_best";        ///< the new-best banner
  static constexpr const char* kAura = "score_rank_aura";          ///< glow behind a rank badge
  static constexpr const char* kCrown = "score_crown";             ///< gold crown beside the best score
  static constexpr const char* kSpark = "score_spark";             ///< one firework spark
  static constexpr const char* kProfileBadge = "score_profile_badge";  ///< the profile badge's frame
  static constexpr int kRankCount = 12;                            ///< badges 0..11

  /// Paints every picture the library does not have yet.
  static void Register();
  /// The praise titles "Good", "Great", "Amazing", "Excellent", in that order, in the current language.
  static std::vector<const Engine::Sprite*> Titles();
  /// The new-best banner in the current language.
  static const Engine::Sprite* NewBest();
  /// The rank badges by rank index.
  static std::vector<const Engine::Sprite*> RankImages();
  /// Name of a praise title's picture.
  static std::string TitleName(const std::string& title);
};

}  // namespace Project::Game
