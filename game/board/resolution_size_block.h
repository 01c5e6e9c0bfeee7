#pragma once
// ResolutionSizeBlock: adapts the cell template to the screen's aspect ratio before any cell of a normal
// board is created, from a table of cell sizes per reduced aspect ratio (data/device_sizes.json).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math_types.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"

namespace Engine {
class GridLayout;
}

namespace Project::Game {

/// The device-size table and its application to the cell template.
class ResolutionSizeBlock : public Engine::Component {
 public:
  /// One row of the table.
  struct ResolutionSize {
    Engine::Vec2 resolutionSize{};     ///< aspect ratio in lowest terms (9, 16)
    Engine::Vec2 sizeBlock_BG{};       ///< cell background size
    Engine::Vec2 sizeBlock_Content{};  ///< cell content, cover and hit-area size
    Engine::Vec2 sizeBlock_Gray{};     ///< kept with the table; nothing reads it
  };

  std::vector<ResolutionSize> resolutionSizes;  ///< the table
  Engine::Vec2 aspectRatio{};                   ///< the screen's reduced aspect ratio, set by CheckDeviceSize
  Engine::Ref<Engine::GridLayout> gridLayout;   ///< the board's grid layout
  ResolutionSize defaultSize;                   ///< used when no row matches
  /// Where the screen size in pixels comes from; the design canvas (1080 x 1920) unless set.
  std::function<Engine::Vec2()> screenSize = [] { return Engine::Vec2{1080, 1920}; };

  /// Applies the sizes for this screen to the template and the grid layout; returns the adjusted template
  /// (the template unchanged, and a log line, when the table has no usable size).
  Engine::Prefab CheckDeviceSize(const Engine::Prefab& blockTemplate);
  /// Greatest common divisor by Euclid's remainder loop (b = 0 gives a).
  static std::int32_t GreatesCommonDivisor(std::int32_t a, std::int32_t b);
  /// The row for a reduced aspect ratio: the first exact match, else defaultSize.
  const ResolutionSize& SizeFor(Engine::Vec2 ratio) const;
  /// Replaces the table and default from JSON text; false (logged, table unchanged) when unreadable.
  bool LoadTable(const std::string& json);
  /// Loads the table from a data resource ("device_sizes").
  bool LoadDeviceSizes(const std::string& resourceName = "device_sizes");
  /// Sets a cell's background, cover, filled image and hit-area sizes from a table row.
  static void ApplySizes(Engine::Object& cell, const ResolutionSize& size);

  /// Loads the shipped table when the scene set none.
  void OnCreate() override;
};

}  // namespace Project::Game
