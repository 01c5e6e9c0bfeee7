#pragma once
// MenuArt: the pictures of the in-game menus that the kit does not have: the switched-off sound and
// music icons (the kit's icons crossed out, in the same stroke).

namespace Engine {
struct Sprite;
}

namespace Scenes {

/// Paints and finds the menus' own sprites.
class MenuArt {
 public:
  static constexpr const char* kSoundOff = "menu_icon_sound_off";  ///< speaker with a cross
  static constexpr const char* kMusicOff = "menu_icon_music_off";  ///< notes struck through

  /// Paints the sprites that are not there yet.
  static void Register();
  /// The sprite of that name, painted first if needed.
  static const Engine::Sprite* Find(const char* name);
};

}  // namespace Scenes
