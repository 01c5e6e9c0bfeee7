#pragma once
// ShapeCatalogue: the shape set of the game, read from the data file "shapes.json": the templates, the
// rotation groups, the weighted lists of the spawner (start lists, six score bands), the candidates of
// the shape-change prop and the shapes that never turn. The rules' reader (Rules::ShapeSet) reads the
// shapes, lists and groups, with its checks and fill-ins; this adds the looks (sprites) in the same pass
// and logs every problem in reading order.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/shape_set.h"
#include "game/shapes/shape_block_list.h"
#include "game/shapes/shape_template.h"
#include "game/shapes/type_data.h"

namespace Project::Game {

/// The loaded shape set.
class ShapeCatalogue {
 public:
  /// Number of score-band lists the spawner uses.
  static constexpr std::size_t kBandCount = 6;

  /// The catalogue of the game, read from "shapes.json" on first use; read again when the runtime whose
  /// sprites its looks use is gone.
  static const ShapeCatalogue& Main();
  /// Reads a catalogue from a data resource; a missing resource gives the built-in one-block catalogue.
  static std::unique_ptr<ShapeCatalogue> Load(const std::string& resourceName);
  /// Reads a catalogue from JSON text; source names the text in log lines.
  static std::unique_ptr<ShapeCatalogue> Parse(const std::string& text, const std::string& source);

  ShapeCatalogue(const ShapeCatalogue&) = delete;
  ShapeCatalogue& operator=(const ShapeCatalogue&) = delete;

  /// Number of problems found while reading (each was logged).
  int ErrorCount() const { return errors_; }
  /// Every template, in data order (addresses stay valid for the catalogue's life).
  const std::deque<ShapeTemplate>& Templates() const { return templates_; }
  /// The template with that id, or null.
  const ShapeTemplate* Find(std::int32_t id) const;
  /// The list used first in CLASSIC, TIMED and BLAST.
  const ShapeBlockList& shapeBlockList() const { return shapeBlockList_; }
  /// The list used first in ADVANCE and CHALLENGE.
  const ShapeBlockList& shapeBlockList_Plus() const { return shapeBlockListPlus_; }
  /// The score-band lists 0 to 5.
  const std::vector<ShapeBlockList>& listShapeList() const { return listShapeList_; }
  /// The candidates of the shape-change prop.
  const ShapeBlockList& destructBlocks() const { return destructBlocks_; }
  /// Ids of the shapes that never turn (the squares).
  const std::vector<std::int32_t>& nonRotateShapeID() const { return nonRotateShapeID_; }
  /// The rotation groups, orientations in clockwise order.
  const std::vector<TypeData>& listTypeData() const { return listTypeData_; }
  /// The same set as the rules read it (ids, blocks, lists) for the rules' tests of the board and the draw.
  const Rules::ShapeSet& rules() const { return *rules_; }

 private:
  ShapeCatalogue() = default;
  struct Looks;
  ShapeBlockList ListOf(const Rules::ShapeList& list) const;

  std::deque<ShapeTemplate> templates_;
  std::map<std::int32_t, std::size_t> byId_;
  ShapeBlockList shapeBlockList_;
  ShapeBlockList shapeBlockListPlus_;
  std::vector<ShapeBlockList> listShapeList_;
  ShapeBlockList destructBlocks_;
  std::vector<std::int32_t> nonRotateShapeID_;
  std::vector<TypeData> listTypeData_;
  std::unique_ptr<Rules::ShapeSet> rules_;
  int errors_ = 0;
};

}  // namespace Project::Game
