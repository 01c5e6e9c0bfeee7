#pragma once
// ShapeSet: the shape set of the game as the rules need it, read from the shape catalogue data
// ("shapes.json"): every shape's id, type and blocks, the rotation groups, the weighted lists of the tray
// draw (the two start lists, six score bands), the candidates of the shape-change prop and the shapes
// that never turn. Bad entries are reported and left out; whatever is missing is filled in so that a
// game can always draw and restore shapes (shape 0, the single block, is in every list; every shape id is
// in every list, with weight 0 where the data gave none). The pictures of the data ("looks") are not the
// rules' business: a Listener sees each entry as it is read and takes what else it needs.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/rules/shape_geometry.h"

namespace Project::Game::Rules {

/// One shape of the set.
struct ShapeRecord {
  std::int32_t ShapeID = 0;          ///< catalogue id (the list entries' BlockID)
  std::int32_t type = 0;             ///< shape type value (ShapeTypes)
  std::vector<BlockOffset> blocks;   ///< the blocks; the first (the anchor) lies in row 0
  std::int32_t startOffsetX = 0;     ///< stored row offset of the first block
  std::int32_t startOffsetY = 0;     ///< stored column offset of the first block
  ShapeGeometry geometry;            ///< the blocks' landing offsets under the fit rule
};

/// One weighted entry of a list.
struct ShapeEntry {
  std::int32_t BlockID = 0;            ///< shape id
  const ShapeRecord* shape = nullptr;  ///< the shape with that id
  std::int32_t spawnProbability = 0;   ///< tickets in the draw pool; 0 = never drawn from the pool
};

/// A named list of weighted shapes; lists are told apart by name.
struct ShapeList {
  std::string name;                  ///< the list's name
  std::vector<ShapeEntry> entries;   ///< the entries, in list order
  /// The first entry with that id, or null.
  const ShapeEntry* Find(std::int32_t blockID) const;
  /// Sum of the positive weights (one full draw pool at one ticket per weight).
  std::int64_t TotalWeight() const;
};

/// The orientations of one shape type, in rotation order.
struct ShapeGroup {
  std::int32_t type = 0;                         ///< shape type value
  std::vector<const ShapeRecord*> orientations;  ///< the orientations, clockwise
};

/// The loaded shape set.
class ShapeSet {
 public:
  /// Number of score-band lists.
  static constexpr std::size_t kBandCount = 6;

  /// Hears what the reader finds; every hook is optional.
  class Listener {
   public:
    virtual ~Listener() = default;
    /// A problem of the data, in the words of a log line (it was counted).
    virtual void Problem(const std::string& message) { (void)message; }
    /// The whole document, before its shapes are read (only when it is a JSON object).
    virtual void OnDocument(const nlohmann::json& document) { (void)document; }
    /// A valid shape entry just before it is kept; where names it in problems ("shape 12").
    virtual void OnShape(const nlohmann::json& entry, const std::string& where, const ShapeRecord& shape) {
      (void)entry, (void)where, (void)shape;
    }
  };

  /// Reads a set from the catalogue's JSON text; source names the text in problems.
  static std::unique_ptr<ShapeSet> Parse(std::string_view text, const std::string& source, Listener* listener = nullptr);
  /// Reads a set from a file; a missing file gives the built-in one-block set.
  static std::unique_ptr<ShapeSet> Load(const std::string& path, Listener* listener = nullptr);

  ShapeSet(const ShapeSet&) = delete;
  ShapeSet& operator=(const ShapeSet&) = delete;

  /// Number of problems found while reading.
  int ErrorCount() const { return errors_; }
  /// True when the data had no shape 0 and the built-in single block stands in.
  bool UsesBuiltInSingle() const { return builtInSingle_; }
  /// Every shape, in data order (addresses stay valid for the set's life).
  const std::deque<ShapeRecord>& Shapes() const { return shapes_; }
  /// The shape with that id, or null.
  const ShapeRecord* Find(std::int32_t id) const;
  /// Position of the shape with that id in Shapes(), or -1.
  int IndexOf(std::int32_t id) const;
  /// The list used first in CLASSIC, TIMED and BLAST.
  const ShapeList& shapeBlockList() const { return shapeBlockList_; }
  /// The list used first in ADVANCE and CHALLENGE.
  const ShapeList& shapeBlockList_Plus() const { return shapeBlockListPlus_; }
  /// The score-band lists 0 to 5.
  const std::vector<ShapeList>& listShapeList() const { return listShapeList_; }
  /// The candidates of the shape-change prop.
  const ShapeList& destructBlocks() const { return destructBlocks_; }
  /// Ids of the shapes that never turn.
  const std::vector<std::int32_t>& nonRotateShapeID() const { return nonRotateShapeID_; }
  /// The rotation groups.
  const std::vector<ShapeGroup>& groups() const { return groups_; }

 private:
  ShapeSet() = default;
  struct Reader;
  void AddBuiltInSingle();
  void CompleteList(ShapeList& list, Listener* listener);
  void Report(Listener* listener, const std::string& message);

  std::deque<ShapeRecord> shapes_;
  std::map<std::int32_t, std::size_t> byId_;
  ShapeList shapeBlockList_;
  ShapeList shapeBlockListPlus_;
  std::vector<ShapeList> listShapeList_;
  ShapeList destructBlocks_;
  std::vector<std::int32_t> nonRotateShapeID_;
  std::vector<ShapeGroup> groups_;
  int errors_ = 0;
  bool builtInSingle_ = false;
};

}  // namespace Project::Game::Rules
