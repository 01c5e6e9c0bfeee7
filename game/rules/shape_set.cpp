/*
 * Turns catalogue JSON into a ShapeSet in a fixed order: shapes first, then a built-in shape 0 if
 * none was read, then the groups, lists and non-turning ids, which look shapes up by id. Unusable
 * text skips the reading and gets fixed names and empty lists instead. Both paths then make the
 * names of the start and band lists unique and add to each list the shapes it lacks. Groups and
 * list entries hold plain pointers into the set's deque of shapes, so shapes may be appended but
 * not moved or removed.
 */
#include "game/rules/shape_set.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "game/rules/shape_types.h"

namespace Project::Game::Rules {

using Json = nlohmann::json;

namespace {
constexpr int kMaxOffset = 9;  // a shape has to fit the 10 x 10 board
constexpr std::int32_t kMaxId = 100000;

// Writes out only on success, so a caller's default survives a rejected value. A number written as
// 1.0 is refused, because it is parsed as floating point.
bool ReadInt(const Json& j, std::int64_t lo, std::int64_t hi, std::int32_t& out) {
  if (!j.is_number_integer()) return false;
  // Non-negative integers are parsed as unsigned. Clamping them before the cast keeps 2^64 - 1
  // from turning into -1; the clamped value then fails the upper limit below.
  const std::int64_t v = j.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                      j.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                                : j.get<std::int64_t>();
  if (v < lo || v > hi) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

// A value that is no string gives the same empty result as an unknown name, so callers report both
// alike.
std::optional<std::int32_t> TypeOf(const Json& j) {
  return j.is_string() ? ShapeTypes::FromName(j.get<std::string>()) : std::nullopt;
}

std::string TypeName(std::int32_t type) { return std::string(ShapeTypes::Name(type)); }

// Must run once the blocks are complete: the geometry is computed here and does not follow later
// changes to them.
void StoreStartOffsets(ShapeRecord& s) {
  s.startOffsetX = s.blocks.empty() ? 0 : s.blocks.front().row;
  s.startOffsetY = s.blocks.empty() ? 0 : s.blocks.front().column;
  s.geometry = ShapeGeometry(s.blocks, s.startOffsetX, s.startOffsetY);
}
}  // namespace

const ShapeEntry* ShapeList::Find(std::int32_t blockID) const {
  for (const ShapeEntry& entry : entries)
    if (entry.BlockID == blockID) return &entry;
  return nullptr;
}

// Summed in 64 bits: 100001 possible ids at the top weight of 1000000 come to about 10^11, far
// past a 32-bit total.
std::int64_t ShapeList::TotalWeight() const {
  std::int64_t total = 0;
  for (const ShapeEntry& entry : entries)
    if (entry.spawnProbability > 0) total += entry.spawnProbability;
  return total;
}

// Reads one document into a set, reporting every problem with the source's name.
struct ShapeSet::Reader {
  // The set and the listener are borrowed, and the listener may be null.
  ShapeSet& set;
  std::string source;
  Listener* listener;

  void Error(const std::string& what) { set.Report(listener, source + ": " + what); }

  // One bad block rejects the whole shape, since leaving it out would make a different figure. On
  // false, out may already hold the blocks read so far, so the caller has to discard its record.
  bool ReadBlocks(const Json& j, const std::string& where, std::vector<BlockOffset>& out) {
    if (!j.is_array() || j.empty()) {
      Error(where + ": 'blocks' must be a non-empty list of [row, column] pairs");
      return false;
    }
    std::set<std::pair<int, int>> seen;
    for (const Json& b : j) {
      BlockOffset o;
      if (!b.is_array() || b.size() != 2 || !ReadInt(b[0], 0, kMaxOffset, o.row) ||
          !ReadInt(b[1], 0, kMaxOffset, o.column)) {
        Error(where + ": a block is not a [row, column] pair of whole numbers from 0 to 9");
        return false;
      }
      // A repeated cell would be counted twice in the geometry's BlockCount.
      if (!seen.insert({o.row, o.column}).second) {
        Error(where + ": block [" + std::to_string(o.row) + ", " + std::to_string(o.column) + "] is listed twice");
        return false;
      }
      out.push_back(o);
    }
    // The anchor is the first block, and the fit rule adds its row offset twice, so it must be in the top row.
    const int top = std::min_element(out.begin(), out.end(), [](auto a, auto b) { return a.row < b.row; })->row;
    // For [[1, 0], [0, 0]] the top row is 0 but the first block lies in row 1, so the shape is
    // refused.
    if (out.front().row != top) {
      Error(where + ": the first block must lie in the shape's top row");
      return false;
    }
    // Only a row offset of 0 added twice leaves the anchor block on the cell under it.
    if (top != 0) {
      Error(where + ": the shape's top row must be row 0");
      return false;
    }
    return true;
  }

  // The record is built in a local and stored only after every check has passed, so an early
  // return leaves the set as it was. Once the id is known, problems name the shape by it instead
  // of by its position.
  void ReadShape(const Json& s, std::size_t index) {
    std::string where = "shapes[" + std::to_string(index) + "]";
    if (!s.is_object()) return Error(where + " is not an object");
    ShapeRecord r;
    auto id = s.find("id");
    if (id == s.end() || !ReadInt(*id, 0, kMaxId, r.ShapeID))
      return Error(where + ": 'id' must be a whole number from 0 to 100000");
    where = "shape " + std::to_string(r.ShapeID);
    if (set.byId_.count(r.ShapeID)) return Error(where + ": the id is used twice; the later entry is left out");
    auto type = s.find("type");
    const std::optional<std::int32_t> typeId = type != s.end() ? TypeOf(*type) : std::nullopt;
    if (!typeId) return Error(where + ": 'type' is not a shape type name (shape1 ... shape9)");
    r.type = *typeId;
    auto blocks = s.find("blocks");
    // ReadBlocks reports its own failures; only an absent key still needs a message here.
    if (blocks == s.end() || !ReadBlocks(*blocks, where, r.blocks)) {
      if (blocks == s.end()) Error(where + ": 'blocks' is missing");
      return;
    }
    StoreStartOffsets(r);
    // The listener sees the local record, which is moved from right after, so it must not keep the
    // address it is given.
    if (listener) listener->OnShape(s, where, r);
    // The size before the append is the index the new record gets.
    set.byId_[r.ShapeID] = set.shapes_.size();
    set.shapes_.push_back(std::move(r));
  }

  void ReadShapes(const Json& doc) {
    auto shapes = doc.find("shapes");
    if (shapes == doc.end() || !shapes->is_array()) return Error("'shapes' is missing or not a list");
    for (std::size_t i = 0; i < shapes->size(); ++i) ReadShape((*shapes)[i], i);
  }

  // Needs the shapes already read, because orientations are resolved to records at once. Without
  // the key there are simply no groups, and no problem is reported. Bad orientations are dropped
  // one by one, and a group left with none is not stored.
  void ReadGroups(const Json& doc) {
    auto groups = doc.find("groups");
    if (groups == doc.end()) return;
    if (!groups->is_array()) return Error("'groups' is not a list");
    std::set<std::int32_t> done;
    for (std::size_t i = 0; i < groups->size(); ++i) {
      const Json& g = (*groups)[i];
      const std::string where = "groups[" + std::to_string(i) + "]";
      auto type = g.is_object() ? g.find("type") : g.end();
      const std::optional<std::int32_t> typeId =
          (g.is_object() && type != g.end()) ? TypeOf(*type) : std::nullopt;
      if (!typeId) {
        Error(where + ": 'type' is not a shape type name");
        continue;
      }
      // The type is claimed before its orientations are checked, so a later group of the same type
      // is left out even when the first one is dropped.
      if (!done.insert(*typeId).second) {
        Error(where + ": a second group of " + TypeName(*typeId) + " is left out");
        continue;
      }
      auto list = g.find("orientations");
      if (list == g.end() || !list->is_array()) {
        Error(where + ": 'orientations' must be a list of shape ids");
        continue;
      }
      ShapeGroup group{*typeId, {}};
      for (const Json& idj : *list) {
        std::int32_t id = -1;
        // A malformed id and an unknown one both end as a null record, so one test covers the two.
        const ShapeRecord* r = ReadInt(idj, 0, kMaxId, id) ? set.Find(id) : nullptr;
        if (!r) {
          Error(where + ": an orientation is not a known shape id");
          continue;
        }
        if (r->type != *typeId) {
          Error(where + ": shape " + std::to_string(id) + " is not of type " + TypeName(*typeId));
          continue;
        }
        if (std::find(group.orientations.begin(), group.orientations.end(), r) != group.orientations.end()) {
          Error(where + ": shape " + std::to_string(id) + " is listed twice");
          continue;
        }
        group.orientations.push_back(r);
      }
      if (!group.orientations.empty()) set.groups_.push_back(std::move(group));
    }
  }

  // A list entry is [id, weight]; a missing list takes every shape at weight 1.
  ShapeList ReadList(const Json* j, const std::string& where, const std::string& fallbackName) {
    ShapeList list;
    if (!j) {
      Error("'" + where + "' is missing; every shape gets weight 1 in it");
      list.name = fallbackName;
      // The loop variable is a reference, so the stored address is that of the record in the set,
      // not of a copy.
      for (const ShapeRecord& r : set.shapes_) list.entries.push_back({r.ShapeID, &r, 1});
      return list;
    }
    auto name = j->is_object() ? j->find("name") : j->end();
    if (j->is_object() && name != j->end() && name->is_string() && !name->get<std::string>().empty()) {
      list.name = name->get<std::string>();
    } else {
      Error(where + " has no name; it is called " + fallbackName);
      list.name = fallbackName;
    }
    auto weights = j->is_object() ? j->find("weights") : j->end();
    if (!j->is_object() || weights == j->end() || !weights->is_array()) {
      Error(where + ": 'weights' must be a list of [id, weight] pairs");
      // The list comes back empty but named; CompleteList later fills it.
      return list;
    }
    for (const Json& e : *weights) {
      std::int32_t id = -1, weight = 0;
      if (!e.is_array() || e.size() != 2 || !ReadInt(e[0], 0, kMaxId, id)) {
        Error(where + ": an entry is not an [id, weight] pair");
        continue;
      }
      const ShapeRecord* r = set.Find(id);
      if (!r) {
        Error(where + ": shape " + std::to_string(id) + " is not in the catalogue");
        continue;
      }
      // The first entry of an id wins, keeping ids unique within the list.
      if (list.Find(id)) {
        Error(where + ": shape " + std::to_string(id) + " is listed twice");
        continue;
      }
      // Checked last, so that a known shape with a bad weight stays in the list: [7, -3] becomes
      // shape 7 at weight 0.
      if (!ReadInt(e[1], 0, 1000000, weight)) {
        Error(where + ": the weight of shape " + std::to_string(id) +
              " is not a whole number from 0 to 1000000; it is 0");
        weight = 0;
      }
      list.entries.push_back({id, r, weight});
    }
    return list;
  }

  // The pointer refers into doc and is good only as long as doc lives.
  static const Json* Member(const Json& doc, const char* key) {
    auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
  }

  void ReadLists(const Json& doc) {
    set.shapeBlockList_ = ReadList(Member(doc, "shapeBlockList"), "shapeBlockList", "ShapeList_Default");
    set.shapeBlockListPlus_ =
        ReadList(Member(doc, "shapeBlockList_Plus"), "shapeBlockList_Plus", "ShapeList_DefaultPlus");
    const Json* bands = Member(doc, "listShapeList");
    if (bands && !bands->is_array()) {
      Error("'listShapeList' is not a list");
      bands = nullptr;
    }
    // Bands past the sixth are kept too; kBandCount is only a lower limit here.
    for (std::size_t k = 0; bands && k < bands->size(); ++k)
      set.listShapeList_.push_back(
          ReadList(&(*bands)[k], "listShapeList[" + std::to_string(k) + "]", "ShapeList_Band" + std::to_string(k)));
    if (set.listShapeList_.size() < kBandCount) {
      Error("'listShapeList' needs six score-band lists; the missing ones repeat the last one");
      // Given four bands, the fourth is copied as ShapeList_Band4 and ShapeList_Band5. Given none,
      // the first copy is taken from shapeBlockList_, which therefore has to be read before the
      // bands.
      while (set.listShapeList_.size() < kBandCount) {
        ShapeList copy = set.listShapeList_.empty() ? set.shapeBlockList_ : set.listShapeList_.back();
        copy.name = "ShapeList_Band" + std::to_string(set.listShapeList_.size());
        set.listShapeList_.push_back(std::move(copy));
      }
    }
    set.destructBlocks_ = ReadList(Member(doc, "destructBlocks"), "destructBlocks", "ShapeList_Change");
  }

  // The tray draw tells lists apart by name, so two lists with one name would never switch.
  void MakeNamesUnique() {
    std::set<std::string> names;
    // Order decides who keeps a name: the start lists come before the bands. The pointers into
    // listShapeList_ hold only while that vector does not grow.
    std::vector<ShapeList*> all{&set.shapeBlockList_, &set.shapeBlockListPlus_};
    for (auto& l : set.listShapeList_) all.push_back(&l);
    for (ShapeList* l : all) {
      if (names.insert(l->name).second) continue;
      std::string renamed = l->name;
      // The condition does the work: it tries suffixes from _2 upwards, and the insertion that
      // succeeds also reserves the name. Lists called A, A and A_2 end up as A, A_2 and A_2_2.
      for (int n = 2; !names.insert(renamed = l->name + "_" + std::to_string(n)).second; ++n) {
      }
      Error("two lists are called " + l->name + "; the later one is renamed " + renamed);
      l->name = renamed;
    }
  }

  // Each id must belong to a shape already in the set. An absent key leaves the list empty without
  // a problem.
  void ReadNonRotate(const Json& doc) {
    auto list = doc.find("nonRotateShapeID");
    if (list == doc.end()) return;
    if (!list->is_array()) return Error("'nonRotateShapeID' is not a list");
    for (const Json& j : *list) {
      std::int32_t id = -1;
      if (!ReadInt(j, 0, kMaxId, id) || !set.Find(id)) {
        Error("nonRotateShapeID: an entry is not a known shape id");
        continue;
      }
      set.nonRotateShapeID_.push_back(id);
    }
  }

  // Only reports; the set stays unchanged. A built-in shape 0 already counts for shape1, because
  // Parse adds it before this call.
  void CheckTypesCovered() {
    std::string missing;
    for (std::int32_t type = 0; type < ShapeTypes::kCount; ++type) {
      const bool found = std::any_of(set.shapes_.begin(), set.shapes_.end(),
                                     [type](const ShapeRecord& r) { return r.type == type; });
      if (!found) missing += (missing.empty() ? "" : ", ") + TypeName(type);
    }
    if (!missing.empty()) Error("no shape of the types " + missing);
  }
};

void ShapeSet::Report(Listener* listener, const std::string& message) {
  ++errors_;
  if (listener) listener->Problem(message);
}

// The pointer survives later appends, since push_back on a deque does not move existing elements;
// with a vector it could dangle.
const ShapeRecord* ShapeSet::Find(std::int32_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &shapes_[it->second];
}

int ShapeSet::IndexOf(std::int32_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? -1 : static_cast<int>(it->second);
}

// Call only when id 0 is absent, because the index entry is overwritten without a check. The block
// is appended, so after three shapes it sits at position 3.
void ShapeSet::AddBuiltInSingle() {
  ShapeRecord r;
  r.ShapeID = 0;
  r.type = 0;  // shape1
  r.blocks = {{0, 0}};
  StoreStartOffsets(r);
  byId_[0] = shapes_.size();
  shapes_.push_back(std::move(r));
  builtInSingle_ = true;
}

// Every id in every list keeps saved boards and trays restorable whatever band is active.
void ShapeSet::CompleteList(ShapeList& list, Listener* listener) {
  // Missing ids are gathered first, so a list yields one problem however many shapes it lacks.
  std::vector<std::int32_t> added;
  for (const ShapeRecord& r : shapes_)
    if (!list.Find(r.ShapeID)) {
      // Shape 0 is the fallback of every restore, so it must at least be drawable when a list is empty.
      const std::int32_t weight = (r.ShapeID == 0 && list.TotalWeight() == 0) ? 1 : 0;
      // An empty list gets shape 0 at weight 1 and the others at 0; a list that already has a
      // positive weight gets shape 0 at 0, leaving its draw odds unchanged.
      list.entries.push_back({r.ShapeID, &r, weight});
      added.push_back(r.ShapeID);
    }
  if (added.empty()) return;
  std::string ids;
  for (std::int32_t id : added) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  Report(listener, "shape list " + list.name + " lacks shapes " + ids + "; they are added with weight 0");
}

std::unique_ptr<ShapeSet> ShapeSet::Parse(std::string_view text, const std::string& source, Listener* listener) {
  std::unique_ptr<ShapeSet> set(new ShapeSet());
  Reader reader{*set, source, listener};
  // With exceptions switched off, a syntax error gives a discarded value instead of a throw.
  const Json doc = Json::parse(text.begin(), text.end(), nullptr, false);
  const bool usable = !doc.is_discarded() && doc.is_object();
  if (!usable) {
    reader.Error("not a JSON object; only the single block is available");
  } else {
    if (listener) listener->OnDocument(doc);
    reader.ReadShapes(doc);
  }
  // Has to be settled before groups and lists are read: they resolve ids immediately, and a
  // missing list takes every shape known at that moment.
  if (!set->Find(0)) {
    if (usable) reader.Error("shape 0 (the single block) is missing; a built-in one is used");
    set->AddBuiltInSingle();
  }
  if (usable) {
    reader.CheckTypesCovered();
    reader.ReadGroups(doc);
    reader.ReadLists(doc);
    reader.ReadNonRotate(doc);
  } else {
    // The names are the ones ReadList falls back to. The entries stay empty so that CompleteList
    // gives each list the single block at weight 1.
    set->shapeBlockList_.name = "ShapeList_Default";
    set->shapeBlockListPlus_.name = "ShapeList_DefaultPlus";
    for (std::size_t k = 0; k < kBandCount; ++k)
      set->listShapeList_.push_back({"ShapeList_Band" + std::to_string(k), {}});
    set->destructBlocks_.name = "ShapeList_Change";
    set->groups_.push_back({0, {set->Find(0)}});
    set->nonRotateShapeID_.push_back(0);
  }
  // Renaming comes before completion so that the problems reported below quote the final names.
  reader.MakeNamesUnique();
  set->CompleteList(set->shapeBlockList_, listener);
  set->CompleteList(set->shapeBlockListPlus_, listener);
  for (auto& l : set->listShapeList_) set->CompleteList(l, listener);
  set->CompleteList(set->destructBlocks_, listener);
  return set;
}

std::unique_ptr<ShapeSet> ShapeSet::Load(const std::string& path, Listener* listener) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (listener) listener->Problem("The shape catalogue " + path + " was not found; only the single block is available");
    std::unique_ptr<ShapeSet> set = Parse("", path, listener);
    // The not-found problem went straight to the listener because no set existed yet to count it,
    // so it is added here.
    ++set->errors_;
    return set;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, listener);
}

}  // namespace Project::Game::Rules
