#pragma once
// TrayBuilder: builds the tray of a gameplay screen (the spawner with its three slots) and hands the
// catalogue's data to the shape managers, as a scene template would.
namespace Engine {
class Object;
}

namespace Project::Game {

class BlockShapeSpawner;
class ShapeCatalogue;

/// Builds the tray and wires the shape managers.
class TrayBuilder {
 public:
  static constexpr float kSlotSpacing = 360.0f;  ///< canvas units between slot centres
  static constexpr float kSlotSize = 340.0f;     ///< side of a slot's square
  /// Slot scale: a shape rests at BlockShapeSpawner::kTrayScale of it and is lifted to 1.5 of it, which
  /// then matches board cells 96 units wide at a pitch of 102 (the shapes' own block pitch).
  static constexpr float kSlotScale = 2.0f / 3.0f;

  /// Adds "Tray" under parent: the spawner with the catalogue's lists and three slots
  /// "ShapeContainer0..2" side by side, centred on the tray; returns the spawner.
  static BlockShapeSpawner& Build(Engine::Object& parent, const ShapeCatalogue& catalogue);
  /// Gives the catalogue's rotation groups and never-turning shapes to the scene's shape managers.
  static void WireShapeManagers(const ShapeCatalogue& catalogue);
};

}  // namespace Project::Game
