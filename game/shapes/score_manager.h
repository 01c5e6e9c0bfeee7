#pragma once
// ScoreManager: the running score of the game on the gameplay screen, the best score of the mode, the
// lifetime rank, and the animations of each move: the count-ups, the floating "+N", the praise title,
// the new-best banner with fireworks and the rank badge that flies to the profile badge.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The score of the game (scene singleton with its own creation hook).
class ScoreManager : public Singleton<ScoreManager> {
 public:
  std::vector<const Engine::Sprite*> linesTitle;  ///< praise titles: 0 "Good", 1 "Great", 2 "Amazing", 3 "Excellent"
  std::vector<const Engine::Sprite*> rankImages;  ///< rank badges by rank index
  Engine::Ref<Engine::Object> titleTransform;     ///< the praise title object
  Engine::Ref<Engine::Image> titleImage;          ///< the praise title picture
  Engine::Ref<Engine::Object> lastPos;            ///< where the rank badge flies to (the profile badge)
  const Engine::Sprite* bestScoreSprite = nullptr;///< picture of the new-best banner
  Engine::Ref<Engine::Object> newBestScore;       ///< the new-best banner
  Engine::Ref<Engine::Object> newRank;            ///< the rank badge of the rank-up (carries an image)
  Engine::Ref<Engine::Object> newRankAura;        ///< glow behind the badge
  Engine::Ref<Engine::Object> newRankParent;      ///< badge and glow, moved and scaled as one
  Engine::Ref<Engine::Text> txtScore;             ///< the running score
  Engine::Ref<Engine::Text> highScore;            ///< the best score of the mode
  Engine::Ref<Engine::Object> scoreAnimator;      ///< the floating "+N"
  Engine::Ref<Engine::Text> txtAnimatedText;      ///< the text of the floating "+N"
  std::int32_t Score = 0;                         ///< the running score of the game
  bool newBestBool = false;                       ///< the best has been beaten in this game
  std::int32_t bestAtStart = 0;                   ///< the mode's best when this game began (0: none stored)
  std::int32_t rankIndex = 1;                     ///< the next rank index to reach ("newRank")

  /// The only way the score changes: adds points, updates best score and rank, saves the game.
  void AddScore(std::int32_t scoreToAdd, bool doAnimate);
  /// Shows the praise title "Good", "Great", "Amazing" or "Excellent".
  void BreakLinesTitle(const std::string& title);
  /// The running score.
  std::int32_t GetScore() const { return Score; }
  /// Adds 10000 points with animation (nothing calls it).
  void CheatScore() { AddScore(10000, true); }
  /// The score text as the count-up shows a value: digits, and nothing at all for 0.
  static std::string FormatScore(std::int32_t value);

  /// Own creation hook: the stored rank and the best score of the mode.
  void OnCreate() override;
  /// Play starts: the banner flag of the game, fireworks off, the score shown.
  void OnStart() override;
  /// The development shortcut: Space held adds 1000 points a frame (only with --dev).
  void OnUpdate() override;

 private:
  Engine::Routine CountUp(Engine::Ref<Engine::Text> text, std::int32_t start, std::int32_t target);
  void ScoreAnimation(std::int32_t points);
  void TitleAnimation();
  void NewBestScore(const Engine::Sprite* picture, std::function<void()> then);
  void NewRank(const Engine::Sprite* picture, std::function<void()> then);
};

}  // namespace Project::Game
