#pragma once
// RescueArt: the pictures of the rescue offers: the video mark of a rescue that plays a rewarded video.
#include "engine/render/sprite.h"

namespace Scenes {

/// Paints the rescue pictures once.
class RescueArt {
 public:
  static constexpr const char* kVideoMark = "rescue_video_mark";  ///< a film camera: "this plays a video"

  /// Registers the pictures; later calls do nothing.
  static void Register();
  /// The video mark (painted on first use).
  static const Engine::Sprite* VideoMark();
};

}  // namespace Scenes
