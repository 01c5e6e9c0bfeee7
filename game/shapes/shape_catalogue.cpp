/*
 * Turns JSON text into a catalogue of shapes, orientation groups and weighted lists that can be
 * used even when the text is bad: a problem is logged, counted in errors_ and answered with a
 * fallback or by leaving the entry out. Parse drives the Reader in a fixed order: default looks,
 * shapes, a built-in shape 0 if needed, then the parts that name shapes by id. Those parts keep
 * pointers into templates_, so no template may be added once they are read. At the end list names
 * are made unique and each list is filled up to hold all shapes. Main keeps one catalogue for the
 * running engine.
 */
#include "game/shapes/shape_catalogue.h"

#include "engine/core/runtime.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/sprite_library.h"
#include "game/shapes/block_art.h"

namespace Project::Game {

using Json = nlohmann::json;

namespace {
constexpr int kMaxOffset = 9;  // a shape has to fit the 10 x 10 board
constexpr std::int32_t kMaxId = 100000;
constexpr std::size_t kSlotCount = 3;  // every template needs a look per tray slot

// Leaves out untouched on failure, so callers can preset a value. The limits must fit 32 bits,
// since the cast relies on them. A number written with a fraction, even 3.0, is refused.
bool ReadInt(const Json& j, std::int64_t lo, std::int64_t hi, std::int32_t& out) {
  if (!j.is_number_integer()) return false;
  // An unsigned value too large for 64 signed bits is capped before the range test. So
  // 18446744073709551615 becomes 9223372036854775807 and is refused as too large, where a plain
  // cast would turn it into -1.
  const std::int64_t v = j.is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                      j.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                                : j.get<std::int64_t>();
  if (v < lo || v > hi) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}
}  // namespace

// Reads one document into a catalogue, logging every problem with the source's name.
struct ShapeCatalogue::Reader {
  ShapeCatalogue& cat;
  std::string source;
  const Engine::Sprite* defaultBlockImage = nullptr;
  const Engine::Sprite* defaultBroken = nullptr;
  const Engine::Sprite* defaultGrey = nullptr;
  std::vector<const Engine::Sprite*> defaultOrigin;
  std::vector<const Engine::Sprite*> defaultLock;

  // Returns nothing, so void readers can log and leave in one step with return Error(...).
  void Error(const std::string& what) {
    ++cat.errors_;
    Engine::LogError(source + ": " + what);
  }

  // Gives the fallback for a value that is not a string as well as for an unknown name. The result
  // can be null if the fallback is.
  const Engine::Sprite* SpriteOf(const Json& j, const std::string& where, const Engine::Sprite* fallback) {
    if (!j.is_string()) {
      Error(where + " is not a sprite name");
      return fallback;
    }
    const Engine::Sprite* s = Engine::SpriteLibrary::Find(j.get<std::string>());
    if (!s) {
      Error(where + " names the unknown sprite '" + j.get<std::string>() + "'");
      return fallback;
    }
    return s;
  }

  std::vector<const Engine::Sprite*> SlotLooks(const Json& j, const std::string& where,
                                               const std::vector<const Engine::Sprite*>& fallback) {
    // A list that is too short is replaced as a whole, while in a long enough list a bad name is
    // replaced alone, by the fallback of the same slot. Names past the third are kept too; a bad
    // one past the end of the fallback becomes null.
    if (!j.is_array() || j.size() < kSlotCount) {
      Error(where + " needs a list of at least three sprite names");
      return fallback;
    }
    std::vector<const Engine::Sprite*> out;
    for (std::size_t i = 0; i < j.size(); ++i)
      out.push_back(SpriteOf(j[i], where + "[" + std::to_string(i) + "]", i < fallback.size() ? fallback[i] : nullptr));
    return out;
  }

  // Sets the built-in looks first and then lets the document replace them one by one, so a partial
  // 'looks' is enough. It has to run before ReadShapes, which copies these defaults into the
  // templates.
  void ReadLooks(const Json& doc) {
    const Engine::Sprite* ruby = Engine::SpriteLibrary::Find(BlockArt::kRuby);
    const Engine::Sprite* emerald = Engine::SpriteLibrary::Find(BlockArt::kEmerald);
    const Engine::Sprite* sapphire = Engine::SpriteLibrary::Find(BlockArt::kSapphire);
    const Engine::Sprite* blocked = Engine::SpriteLibrary::Find(BlockArt::kBlocked);
    defaultOrigin = {ruby, emerald, sapphire};
    defaultLock = {blocked, blocked, blocked};
    defaultBlockImage = sapphire;
    defaultBroken = Engine::SpriteLibrary::Find(BlockArt::kBroken);
    defaultGrey = blocked;
    auto looks = doc.find("looks");
    if (looks == doc.end()) return;
    if (!looks->is_object()) return Error("'looks' is not an object");
    if (auto it = looks->find("originShapes"); it != looks->end())
      defaultOrigin = SlotLooks(*it, "looks.originShapes", defaultOrigin);
    if (auto it = looks->find("lockShapes"); it != looks->end())
      defaultLock = SlotLooks(*it, "looks.lockShapes", defaultLock);
    if (auto it = looks->find("blockImage"); it != looks->end())
      defaultBlockImage = SpriteOf(*it, "looks.blockImage", defaultBlockImage);
    if (auto it = looks->find("brokenShape"); it != looks->end())
      defaultBroken = SpriteOf(*it, "looks.brokenShape", defaultBroken);
    if (auto it = looks->find("greyShape"); it != looks->end())
      defaultGrey = SpriteOf(*it, "looks.greyShape", defaultGrey);
  }

  // On false, out may already hold some of the blocks, so the caller has to drop the template.
  bool ReadBlocks(const Json& j, const std::string& where, std::vector<ShapeTemplate::Offset>& out) {
    if (!j.is_array() || j.empty()) {
      Error(where + ": 'blocks' must be a non-empty list of [row, column] pairs");
      return false;
    }
    // A repeated cell refuses the whole shape, as insert reports false for a pair it already
    // holds.
    std::set<std::pair<int, int>> seen;
    for (const Json& b : j) {
      ShapeTemplate::Offset o;
      if (!b.is_array() || b.size() != 2 || !ReadInt(b[0], 0, kMaxOffset, o.rowID) ||
          !ReadInt(b[1], 0, kMaxOffset, o.columnID)) {
        Error(where + ": a block is not a [row, column] pair of whole numbers from 0 to 9");
        return false;
      }
      if (!seen.insert({o.rowID, o.columnID}).second) {
        Error(where + ": block [" + std::to_string(o.rowID) + ", " + std::to_string(o.columnID) + "] is listed twice");
        return false;
      }
      out.push_back(o);
    }
    // The anchor is the first block, and the fit rule adds its row offset twice, so it must be in the top row.
    int top = std::min_element(out.begin(), out.end(), [](auto a, auto b) { return a.rowID < b.rowID; })->rowID;
    // The list [[0,1],[1,0],[1,1]] passes: its first block is in row 0, the top row. [[1,0],[0,0]]
    // fails here, since row 0 is on top but the first block is in row 1. [[1,0],[2,0]] passes here
    // and fails the next test. Columns have no such rule.
    if (out.front().rowID != top) {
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

  // The template is built aside and joins the catalogue only at the end, so an early return leaves
  // no trace of it. An id counts as used only once its shape was accepted: if the first entry with
  // id 7 has bad blocks, a later good one with id 7 is taken.
  void ReadShape(const Json& s, std::size_t index) {
    std::string where = "shapes[" + std::to_string(index) + "]";
    if (!s.is_object()) return Error(where + " is not an object");
    ShapeTemplate t;
    auto id = s.find("id");
    if (id == s.end() || !ReadInt(*id, 0, kMaxId, t.ShapeID))
      return Error(where + ": 'id' must be a whole number from 0 to 100000");
    where = "shape " + std::to_string(t.ShapeID);
    if (cat.byId_.count(t.ShapeID)) return Error(where + ": the id is used twice; the later entry is left out");
    auto type = s.find("type");
    std::optional<TypeID> typeId =
        (type != s.end() && type->is_string()) ? TypeIDFromName(type->get<std::string>()) : std::nullopt;
    if (!typeId) return Error(where + ": 'type' is not a shape type name (shape1 ... shape9)");
    t.shapeTypeID = *typeId;
    auto blocks = s.find("blocks");
    if (blocks == s.end() || !ReadBlocks(*blocks, where, t.blocks)) {
      // ReadBlocks logs its own errors but is not called when the key is absent, so that case is
      // reported here.
      if (blocks == s.end()) Error(where + ": 'blocks' is missing");
      return;
    }
    t.StoreStartOffsets();
    t.originShapes = s.contains("originShapes") ? SlotLooks(s["originShapes"], where + ".originShapes", defaultOrigin)
                                                : defaultOrigin;
    t.lockShapes =
        s.contains("lockShapes") ? SlotLooks(s["lockShapes"], where + ".lockShapes", defaultLock) : defaultLock;
    t.blockImage = s.contains("blockImage") ? SpriteOf(s["blockImage"], where + ".blockImage", defaultBlockImage)
                                            : defaultBlockImage;
    t.brokenShape =
        s.contains("brokenShape") ? SpriteOf(s["brokenShape"], where + ".brokenShape", defaultBroken) : defaultBroken;
    // Unlike the other looks, the grey one has no setting per shape and comes from the defaults
    // alone.
    t.greyShape = defaultGrey;
    // The index is the size before the push, which is the place the template is about to take, so
    // these two lines must keep their order.
    cat.byId_[t.ShapeID] = cat.templates_.size();
    cat.templates_.push_back(std::move(t));
  }

  void ReadShapes(const Json& doc) {
    auto shapes = doc.find("shapes");
    if (shapes == doc.end() || !shapes->is_array()) return Error("'shapes' is missing or not a list");
    for (std::size_t i = 0; i < shapes->size(); ++i) ReadShape((*shapes)[i], i);
  }

  // Runs after ReadShapes, since orientations are resolved to templates by id. The order of the
  // ids is kept, a bad id is skipped alone, and a group left with no orientation is not stored.
  void ReadGroups(const Json& doc) {
    auto groups = doc.find("groups");
    if (groups == doc.end()) return;
    if (!groups->is_array()) return Error("'groups' is not a list");
    std::set<TypeID> done;
    for (std::size_t i = 0; i < groups->size(); ++i) {
      const Json& g = (*groups)[i];
      std::string where = "groups[" + std::to_string(i) + "]";
      // The end iterator stands in when the entry is not an object; the test below checks
      // is_object again before it touches the iterator.
      auto type = g.is_object() ? g.find("type") : g.end();
      std::optional<TypeID> typeId = (g.is_object() && type != g.end() && type->is_string())
                                         ? TypeIDFromName(type->get<std::string>())
                                         : std::nullopt;
      if (!typeId) {
        Error(where + ": 'type' is not a shape type name");
        continue;
      }
      // The type is marked as done before its orientations are read, so a group that fails below
      // still blocks a second group of the same type.
      if (!done.insert(*typeId).second) {
        Error(where + ": a second group of " + TypeIDName(*typeId) + " is left out");
        continue;
      }
      auto list = g.find("orientations");
      if (list == g.end() || !list->is_array()) {
        Error(where + ": 'orientations' must be a list of shape ids");
        continue;
      }
      TypeData data{*typeId, {}};
      for (const Json& idj : *list) {
        std::int32_t id = -1;
        // A number out of range and an unknown id both end as null and share one message.
        const ShapeTemplate* t = ReadInt(idj, 0, kMaxId, id) ? cat.Find(id) : nullptr;
        if (!t) {
          Error(where + ": an orientation is not a known shape id");
          continue;
        }
        if (t->shapeTypeID != *typeId) {
          Error(where + ": shape " + std::to_string(id) + " is not of type " + TypeIDName(*typeId));
          continue;
        }
        if (std::find(data.shapeReferences.begin(), data.shapeReferences.end(), t) != data.shapeReferences.end()) {
          Error(where + ": shape " + std::to_string(id) + " is listed twice");
          continue;
        }
        data.shapeReferences.push_back(t);
      }
      if (!data.shapeReferences.empty()) cat.listTypeData_.push_back(std::move(data));
    }
  }

  // A list entry is [id, weight]; a missing list takes every shape at weight 1.
  ShapeBlockList ReadList(const Json* j, const std::string& where, const std::string& fallbackName) {
    // There are two kinds of damage. A missing list gets all shapes at weight 1, so it can be
    // drawn from evenly. A list whose 'weights' cannot be read stays empty here and is filled by
    // CompleteList, where shape 0 gets weight 1 and the others 0.
    ShapeBlockList list;
    if (!j) {
      Error("'" + where + "' is missing; every shape gets weight 1 in it");
      list.name = fallbackName;
      for (const ShapeTemplate& t : cat.templates_) list.ShapeBlocks.push_back({t.ShapeID, &t, 1});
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
      return list;
    }
    for (const Json& e : *weights) {
      std::int32_t id = -1, weight = 0;
      if (!e.is_array() || e.size() != 2 || !ReadInt(e[0], 0, kMaxId, id)) {
        Error(where + ": an entry is not an [id, weight] pair");
        continue;
      }
      const ShapeTemplate* t = cat.Find(id);
      if (!t) {
        Error(where + ": shape " + std::to_string(id) + " is not in the catalogue");
        continue;
      }
      // The first entry of a shape wins, so its weight is not changed by a later one.
      if (list.Find(id)) {
        Error(where + ": shape " + std::to_string(id) + " is listed twice");
        continue;
      }
      // A bad weight costs the shape its chance in the draw but not its place in the list, so Find
      // still returns it.
      if (!ReadInt(e[1], 0, 1000000, weight)) {
        Error(where + ": the weight of shape " + std::to_string(id) +
              " is not a whole number from 0 to 1000000; it is 0");
        weight = 0;
      }
      list.ShapeBlocks.push_back({id, t, weight});
    }
    return list;
  }

  // Null means that the key is absent. A key with the JSON value null gives a pointer, so ReadList
  // treats it as a damaged list and not as a missing one.
  const Json* Member(const Json& doc, const char* key) {
    auto it = doc.find(key);
    return it == doc.end() ? nullptr : &*it;
  }

  void ReadLists(const Json& doc) {
    cat.shapeBlockList_ = ReadList(Member(doc, "shapeBlockList"), "shapeBlockList", "ShapeList_Default");
    cat.shapeBlockListPlus_ =
        ReadList(Member(doc, "shapeBlockList_Plus"), "shapeBlockList_Plus", "ShapeList_DefaultPlus");
    // A value of the wrong kind is handled as if the key were absent: the loop is skipped and the
    // fill below makes all bands.
    const Json* bands = Member(doc, "listShapeList");
    if (bands && !bands->is_array()) {
      Error("'listShapeList' is not a list");
      bands = nullptr;
    }
    for (std::size_t k = 0; bands && k < bands->size(); ++k)
      cat.listShapeList_.push_back(
          ReadList(&(*bands)[k], "listShapeList[" + std::to_string(k) + "]", "ShapeList_Band" + std::to_string(k)));
    if (cat.listShapeList_.size() < kBandCount) {
      Error("'listShapeList' needs six score-band lists; the missing ones repeat the last one");
      // With two lists given, bands 2 to 5 become copies of band 1, named ShapeList_Band2 to
      // ShapeList_Band5. With none given, band 0 copies the default list and the rest follow from
      // it. More lists than needed are kept. The copy is a value of its own, because push_back may
      // move the element it was taken from.
      while (cat.listShapeList_.size() < kBandCount) {
        ShapeBlockList copy = cat.listShapeList_.empty() ? cat.shapeBlockList_ : cat.listShapeList_.back();
        copy.name = "ShapeList_Band" + std::to_string(cat.listShapeList_.size());
        cat.listShapeList_.push_back(std::move(copy));
      }
    }
    cat.destructBlocks_ = ReadList(Member(doc, "destructBlocks"), "destructBlocks", "ShapeList_Change");
  }

  // The spawner tells lists apart by name, so two lists with one name would never switch.
  void MakeNamesUnique() {
    std::set<std::string> names;
    // The addresses stay good only while listShapeList_ does not grow, so this runs after the
    // bands are complete. The destruct list is not compared with the others.
    std::vector<ShapeBlockList*> all{&cat.shapeBlockList_, &cat.shapeBlockListPlus_};
    for (auto& l : cat.listShapeList_) all.push_back(&l);
    for (ShapeBlockList* l : all) {
      if (names.insert(l->name).second) continue;
      std::string renamed = l->name;
      // The loop header does all the work: it tries _2, _3 and so on until insert accepts a name.
      // Three lists called A end as A, A_2 and A_3, and the first one keeps its name.
      for (int n = 2; !names.insert(renamed = l->name + "_" + std::to_string(n)).second; ++n) {
      }
      Error("two lists are called " + l->name + "; the later one is renamed " + renamed);
      l->name = renamed;
    }
  }

  void ReadNonRotate(const Json& doc) {
    auto list = doc.find("nonRotateShapeID");
    if (list == doc.end()) return;
    if (!list->is_array()) return Error("'nonRotateShapeID' is not a list");
    for (const Json& j : *list) {
      std::int32_t id = -1;
      // A bad entry is skipped alone, so the rest of the ids still count.
      if (!ReadInt(j, 0, kMaxId, id) || !cat.Find(id)) {
        Error("nonRotateShapeID: an entry is not a known shape id");
        continue;
      }
      cat.nonRotateShapeID_.push_back(id);
    }
  }

  // Only reports: the gaps are gathered into one message and the catalogue is left as it is. It
  // runs after the built-in shape 0 is in place, so that block counts as a shape1.
  void CheckTypesCovered() {
    std::string missing;
    for (std::int32_t i = 0; i < kTypeIDCount; ++i) {
      auto type = static_cast<TypeID>(i);
      bool found = std::any_of(cat.templates_.begin(), cat.templates_.end(),
                               [type](const ShapeTemplate& t) { return t.shapeTypeID == type; });
      if (!found) missing += (missing.empty() ? "" : ", ") + TypeIDName(type);
    }
    if (!missing.empty()) Error("no shape of the types " + missing);
  }
};

// The map holds indexes because templates_ may move its elements while it grows. For the same
// reason a pointer from here should be kept only once all templates are in.
const ShapeTemplate* ShapeCatalogue::Find(std::int32_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &templates_[it->second];
}

// Expects that no shape 0 exists, since it overwrites the index of that id. It uses the built-in
// pictures even if the document sets its own 'looks'.
void ShapeCatalogue::AddFallbackSingle() {
  BlockArt::Register();
  ShapeTemplate t;
  t.ShapeID = 0;
  t.shapeTypeID = TypeID::shape1;
  t.blocks = {{0, 0}};
  t.StoreStartOffsets();
  const Engine::Sprite* blocked = Engine::SpriteLibrary::Find(BlockArt::kBlocked);
  t.originShapes = {Engine::SpriteLibrary::Find(BlockArt::kRuby), Engine::SpriteLibrary::Find(BlockArt::kEmerald),
                    Engine::SpriteLibrary::Find(BlockArt::kSapphire)};
  t.lockShapes = {blocked, blocked, blocked};
  t.blockImage = Engine::SpriteLibrary::Find(BlockArt::kSapphire);
  t.brokenShape = Engine::SpriteLibrary::Find(BlockArt::kBroken);
  t.greyShape = blocked;
  byId_[0] = templates_.size();
  templates_.push_back(std::move(t));
}

// Every id in every list keeps saved boards and trays restorable whatever band is active.
void ShapeCatalogue::CompleteList(ShapeBlockList& list) {
  // The added ids are gathered so that a list gives one log entry and one counted error, however
  // many shapes it lacks.
  std::vector<std::int32_t> added;
  for (const ShapeTemplate& t : templates_)
    if (!list.Find(t.ShapeID)) {
      // Shape 0 is the fallback of every restore, so it must at least be drawable when a list is empty.
      const std::int32_t weight = (t.ShapeID == 0 && list.TotalWeight() == 0) ? 1 : 0;
      // For shapes 0, 5 and 7, an empty list gets them with weights 1, 0 and 0. A list with only
      // shape 5 at weight 3 gets 0 and 7 at weight 0, so its draw stays as written.
      list.ShapeBlocks.push_back({t.ShapeID, &t, weight});
      added.push_back(t.ShapeID);
    }
  if (added.empty()) return;
  ++errors_;
  std::string ids;
  for (std::int32_t id : added) ids += (ids.empty() ? "" : ",") + std::to_string(id);
  Engine::LogError("shape list " + list.name + " lacks shapes " + ids + "; they are added with weight 0");
}

std::unique_ptr<ShapeCatalogue> ShapeCatalogue::Parse(const std::string& text, const std::string& source) {
  BlockArt::Register();
  std::unique_ptr<ShapeCatalogue> cat(new ShapeCatalogue());
  Reader reader{*cat, source, nullptr, nullptr, nullptr, {}, {}};
  // The last argument turns exceptions off: broken text gives a discarded value, which has to be
  // tested before doc is used.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    reader.Error("not a JSON object; only the single block is available");
  } else {
    reader.ReadLooks(doc);
    reader.ReadShapes(doc);
  }
  // Checked after the shapes and before anything that refers to them. Later steps can count on
  // Find(0), and adding the template here cannot upset a stored pointer.
  if (!cat->Find(0)) {
    if (!doc.is_discarded() && doc.is_object())
      reader.Error("shape 0 (the single block) is missing; a built-in one is used");
    cat->AddFallbackSingle();
  }
  if (!doc.is_discarded() && doc.is_object()) {
    // From here on templates_ no longer changes, so the groups and lists may keep addresses into
    // it.
    reader.CheckTypesCovered();
    reader.ReadGroups(doc);
    reader.ReadLists(doc);
    reader.ReadNonRotate(doc);
  } else {
    // Without a readable document the lists get only their names. CompleteList then puts shape 0
    // into each at weight 1, so a draw always gives the single block.
    cat->shapeBlockList_.name = "ShapeList_Default";
    cat->shapeBlockListPlus_.name = "ShapeList_DefaultPlus";
    for (std::size_t k = 0; k < kBandCount; ++k)
      cat->listShapeList_.push_back({"ShapeList_Band" + std::to_string(k), {}});
    cat->destructBlocks_.name = "ShapeList_Change";
    cat->listTypeData_.push_back({TypeID::shape1, {cat->Find(0)}});
    cat->nonRotateShapeID_.push_back(0);
  }
  // Renaming comes before the lists are completed, so the messages of CompleteList show the final
  // names.
  reader.MakeNamesUnique();
  cat->CompleteList(cat->shapeBlockList_);
  cat->CompleteList(cat->shapeBlockListPlus_);
  for (auto& l : cat->listShapeList_) cat->CompleteList(l);
  cat->CompleteList(cat->destructBlocks_);
  return cat;
}

// Does not return null for a missing resource: that case goes through Parse too and ends with the
// single-block catalogue.
std::unique_ptr<ShapeCatalogue> ShapeCatalogue::Load(const std::string& resourceName) {
  std::optional<std::string> text = Engine::Resources::LoadText(resourceName);
  if (!text) {
    Engine::LogError("The shape catalogue " + resourceName + " was not found; only the single block is available");
    return Parse("", resourceName);
  }
  return Parse(*text, resourceName);
}

const ShapeCatalogue& ShapeCatalogue::Main() {
  static std::unique_ptr<ShapeCatalogue> main;
  static std::uint64_t owner = 0;
  // Its looks point into the sprites of the runtime that read it: read again once that one is gone.
  if (!main || !Engine::Runtime::Exists(owner)) {
    const Engine::Runtime* rt = Engine::Runtime::Current();
    main = Load("shapes.json");
    // The serial is noted after the load and ties the catalogue to the runtime that is current
    // now, so later calls return it without reading again while that runtime exists.
    owner = rt ? rt->serial() : 0;
  }
  return *main;
}

}  // namespace Project::Game
