#pragma once
// RescueVideo: the rewarded video that pays for a free rescue (the game-over screen's continue and the
// Rescue popup's free rescue). The rescue comes only with a granted reward, and only once the video has
// closed, so that the player sees the board being cleared; a video that cannot be had, fails or is left
// early rescues nothing and says why.
#include <functional>
#include <string>

namespace Project::Game {

/// The free rescue's rewarded video.
class RescueVideo {
 public:
  /// Why a video brought no rescue.
  enum class Refusal {
    NoVideo,    ///< none was loaded, or it failed to show
    LeftEarly,  ///< it closed before its reward
  };
  using Granted = std::function<void()>;
  using Refused = std::function<void(Refusal)>;

  /// Seconds a refusal's notice stays on screen.
  static constexpr float kNoticeSeconds = 2.5f;

  /// Plays the video. Exactly one callback runs, once: granted after the rewarded video has closed,
  /// refused when it could not be had, failed, or closed without its reward.
  static void Play(Granted granted, Refused refused);
  /// The player's words for a refusal.
  static std::string Reason(Refusal refusal);
};

}  // namespace Project::Game
