#pragma once
// GameInfo: the game description of the scene: the modes on offer and the store, review and about
// addresses. The values are scene data; the scene sets them before the first frame.
#include <string>
#include <vector>

#include "game/board/game_modes_info.h"
#include "game/foundation/singleton.h"

namespace Project::Game {

/// The game description (scene singleton).
class GameInfo : public Singleton<GameInfo> {
 public:
  std::vector<GameModesInfo> gameModesInfo;  ///< every mode entry, in screen order
  std::string ReviewURL_Google;              ///< the store page for reviews on Android
  std::string ReviewURL_iOS;                 ///< the same for iOS
  std::string AboutURL;                      ///< the about page
  /// The review page the options panel's rate button opens; set on the first frame.
  static inline std::string ReviewURL;

  /// The five modes, all offered, in enumerator order (the shipped game description).
  static std::vector<GameModesInfo> DefaultModes();
  /// The entry of a mode, or null when the description has none.
  const GameModesInfo* Find(GameMode mode) const;

  /// Sets ReviewURL to the Android review page.
  void OnStart() override;
};

}  // namespace Project::Game
