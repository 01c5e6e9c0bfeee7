#pragma once
// BuiltinSprites: the few plain UI sprites every screen uses, painted by code in the game's look.
//   ui_white  plain white 8 x 8 (tint it for flat rectangles)
//   ui_panel  rounded #2b3160 panel, 16 px corners, nine-slice
//   ui_pill   white rounded pill with a 4 px darker base, nine-slice (tint it)
//   ui_circle white circle (tint it)
//   ui_shadow soft dark shadow of a 16 px rounded panel, nine-slice; place it 20 px larger, behind

namespace Engine {

class SpriteStore;

/// Registers the built-in UI sprites.
class BuiltinSprites {
 public:
  /// Paints and registers in the current runtime's store every built-in sprite it lacks (none without a runtime).
  static void Register();
  /// Paints and registers in store every built-in sprite it lacks.
  static void Register(SpriteStore& store);
};

}  // namespace Engine
