#pragma once
// HouseAdLanding: where a followed house advert leads. Our house adverts advertise this game's own modes,
// so following one (its call to action) saves the game in play as a move would, then starts a game of the
// advertised mode; the tap is reported as a click on that advert.
#include <string>

#include "services/ads/ad_types.h"

namespace Project::Game {

/// Opens the mode a house advert advertises.
class HouseAdLanding {
 public:
  /// The player followed the advert of that format for the mode named mode ("TIMED"): reports the
  /// click, saves the game in play and starts a game of the mode (an unknown mode is logged and opens
  /// nothing).
  static void Open(const std::string& mode, Services::AdFormat format);
  /// Saves the game in play as after a move; false when there is none to keep (no game, a lost board, the
  /// first-play tutorial).
  static bool SaveGameInPlay();
};

}  // namespace Project::Game
