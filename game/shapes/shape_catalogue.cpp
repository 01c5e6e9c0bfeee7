/*
 * Turns the JSON shape set into templates that carry sprites, and into lists and groups that point
 * at those templates. Parse hands the text to the rules' reader with a Looks listener, which
 * collects sprites by shape id during that pass. Afterwards it builds one template per shape
 * record, dresses it from the collected looks, and only then resolves the ids in lists and groups
 * to template pointers. Load adds the reading of a resource, and Main keeps one shared catalogue
 * tied to the runtime it was read under.
 */
#include "game/shapes/shape_catalogue.h"

#include "engine/core/runtime.h"

#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "engine/render/sprite_library.h"
#include "game/shapes/block_art.h"

namespace Project::Game {

using Json = nlohmann::json;

namespace {
constexpr std::size_t kSlotCount = 3;  // every template needs a look per tray slot

// The looks of one shape entry.
struct ShapeLooks {
  std::vector<const Engine::Sprite*> originShapes, lockShapes;
  const Engine::Sprite* blockImage = nullptr;
  const Engine::Sprite* brokenShape = nullptr;
};
}  // namespace

// Hears the rules' reader: logs and counts each problem, and reads the looks of the document and of each
// kept shape as the reader comes to them, so the log keeps the data's order.
struct ShapeCatalogue::Looks final : Rules::ShapeSet::Listener {
  // Borrowed from Parse, which owns the catalogue and keeps this listener on its stack for that
  // one call.
  ShapeCatalogue& cat;
  std::string source;
  const Engine::Sprite* defaultBlockImage = nullptr;
  const Engine::Sprite* defaultBroken = nullptr;
  const Engine::Sprite* defaultGrey = nullptr;
  std::vector<const Engine::Sprite*> defaultOrigin;
  std::vector<const Engine::Sprite*> defaultLock;
  // Filled by OnShape and read by Dress; a template id with no entry here gets the built-in look.
  std::map<std::int32_t, ShapeLooks> byId;

  Looks(ShapeCatalogue& c, std::string s) : cat(c), source(std::move(s)) {}

  void Problem(const std::string& message) override {
    ++cat.errors_;
    Engine::LogError(message);
  }

  void Error(const std::string& what) { Problem(source + ": " + what); }

  // Returns the fallback after reporting a value that is no string or names no known sprite. The
  // fallback may itself be null.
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

  // A value that is no list, or has under three entries, is rejected whole and the fallback list
  // used. Otherwise each bad entry falls back alone, to the default of the same slot. With a
  // three-entry fallback, a bad name at index 1 takes fallback[1], while one at index 3 becomes
  // null.
  std::vector<const Engine::Sprite*> SlotLooks(const Json& j, const std::string& where,
                                               const std::vector<const Engine::Sprite*>& fallback) {
    if (!j.is_array() || j.size() < kSlotCount) {
      Error(where + " needs a list of at least three sprite names");
      return fallback;
    }
    std::vector<const Engine::Sprite*> out;
    for (std::size_t i = 0; i < j.size(); ++i)
      out.push_back(SpriteOf(j[i], where + "[" + std::to_string(i) + "]", i < fallback.size() ? fallback[i] : nullptr));
    return out;
  }

  // Has to run before the first OnShape, which copies these defaults. They are all set before the
  // early returns, so a document without a usable "looks" object still has them.
  void OnDocument(const Json& doc) override {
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
    // Each key is optional, and the current default is passed as the fallback, so a bad value
    // leaves the built-in picture in place.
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

  // Each look the shape doesn't name comes from the document's defaults. The contains checks are
  // needed because s is const, and operator[] on a const Json must not be given a missing key.
  void OnShape(const Json& s, const std::string& where, const Rules::ShapeRecord& shape) override {
    ShapeLooks l;
    l.originShapes = s.contains("originShapes") ? SlotLooks(s["originShapes"], where + ".originShapes", defaultOrigin)
                                                : defaultOrigin;
    l.lockShapes =
        s.contains("lockShapes") ? SlotLooks(s["lockShapes"], where + ".lockShapes", defaultLock) : defaultLock;
    l.blockImage = s.contains("blockImage") ? SpriteOf(s["blockImage"], where + ".blockImage", defaultBlockImage)
                                            : defaultBlockImage;
    l.brokenShape =
        s.contains("brokenShape") ? SpriteOf(s["brokenShape"], where + ".brokenShape", defaultBroken) : defaultBroken;
    byId[shape.ShapeID] = std::move(l);
  }

  // The built-in single block (the data had none) wears the game's own colours.
  void BuiltInSingle(ShapeTemplate& t) const {
    const Engine::Sprite* blocked = Engine::SpriteLibrary::Find(BlockArt::kBlocked);
    t.originShapes = {Engine::SpriteLibrary::Find(BlockArt::kRuby), Engine::SpriteLibrary::Find(BlockArt::kEmerald),
                      Engine::SpriteLibrary::Find(BlockArt::kSapphire)};
    t.lockShapes = {blocked, blocked, blocked};
    t.blockImage = Engine::SpriteLibrary::Find(BlockArt::kSapphire);
    t.brokenShape = Engine::SpriteLibrary::Find(BlockArt::kBroken);
    t.greyShape = blocked;
  }

  // A shape the listener never heard of takes the fixed colours, not the document's defaults. The
  // grey look always comes from the document, since OnShape reads none per shape.
  void Dress(ShapeTemplate& t) const {
    auto it = byId.find(t.ShapeID);
    if (it == byId.end()) return BuiltInSingle(t);
    t.originShapes = it->second.originShapes;
    t.lockShapes = it->second.lockShapes;
    t.blockImage = it->second.blockImage;
    t.brokenShape = it->second.brokenShape;
    t.greyShape = defaultGrey;
  }
};

// byId_ holds positions in templates_, so an id resolves only once Parse has appended its
// template.
const ShapeTemplate* ShapeCatalogue::Find(std::int32_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &templates_[it->second];
}

// Keeps the order and weights of the entries. An id without a template stays in the list with a
// null shapeBlock.
ShapeBlockList ShapeCatalogue::ListOf(const Rules::ShapeList& list) const {
  ShapeBlockList out;
  out.name = list.name;
  for (const Rules::ShapeEntry& e : list.entries) out.ShapeBlocks.push_back({e.BlockID, Find(e.BlockID), e.spawnProbability});
  return out;
}

std::unique_ptr<ShapeCatalogue> ShapeCatalogue::Parse(const std::string& text, const std::string& source) {
  // Comes before the reader runs, because OnDocument looks up the BlockArt names in the sprite
  // library.
  BlockArt::Register();
  std::unique_ptr<ShapeCatalogue> cat(new ShapeCatalogue());
  Looks looks(*cat, source);
  // The listener is called back during this call, so its looks are complete when the loop below
  // dresses the templates.
  cat->rules_ = Rules::ShapeSet::Parse(text, source, &looks);
  const Rules::ShapeSet& set = *cat->rules_;
  for (const Rules::ShapeRecord& r : set.Shapes()) {
    ShapeTemplate t;
    t.ShapeID = r.ShapeID;
    t.shapeTypeID = static_cast<TypeID>(r.type);
    for (const Rules::BlockOffset& b : r.blocks) t.blocks.push_back({b.row, b.column});
    // Needs the blocks filled in first, as the stored offsets are taken from the first of them.
    t.StoreStartOffsets();
    looks.Dress(t);
    // The size before the append is the index the template is about to get: the first is stored
    // under 0, the second under 1.
    cat->byId_[t.ShapeID] = cat->templates_.size();
    cat->templates_.push_back(std::move(t));
  }
  // The lists and groups come after the loop because they resolve ids through Find, which would
  // return null for a template not yet added.
  cat->shapeBlockList_ = cat->ListOf(set.shapeBlockList());
  cat->shapeBlockListPlus_ = cat->ListOf(set.shapeBlockList_Plus());
  for (const Rules::ShapeList& band : set.listShapeList()) cat->listShapeList_.push_back(cat->ListOf(band));
  cat->destructBlocks_ = cat->ListOf(set.destructBlocks());
  cat->nonRotateShapeID_ = set.nonRotateShapeID();
  for (const Rules::ShapeGroup& g : set.groups()) {
    TypeData data{static_cast<TypeID>(g.type), {}};
    // The order of the orientations is kept, since rotation depends on their clockwise sequence.
    for (const Rules::ShapeRecord* r : g.orientations) data.shapeReferences.push_back(cat->Find(r->ShapeID));
    cat->listTypeData_.push_back(std::move(data));
  }
  return cat;
}

// Both outcomes end in Parse, so the caller gets a catalogue object even when the resource is
// missing.
std::unique_ptr<ShapeCatalogue> ShapeCatalogue::Load(const std::string& resourceName) {
  std::optional<std::string> text = Engine::Resources::LoadText(resourceName);
  if (!text) {
    Engine::LogError("The shape catalogue " + resourceName + " was not found; only the single block is available");
    return Parse("", resourceName);
  }
  return Parse(*text, resourceName);
}

// A reload destroys the previous catalogue, so references and template pointers obtained from it
// must not be kept beyond the runtime they were read under.
const ShapeCatalogue& ShapeCatalogue::Main() {
  static std::unique_ptr<ShapeCatalogue> main;
  static std::uint64_t owner = 0;
  // Its looks point into the sprites of the runtime that read it: read again once that one is gone.
  if (!main || !Engine::Runtime::Exists(owner)) {
    const Engine::Runtime* rt = Engine::Runtime::Current();
    main = Load("shapes.json");
    // The serial outlives the runtime object, so the check above can ask whether that runtime
    // still exists without touching a stale pointer.
    owner = rt ? rt->serial() : 0;
  }
  return *main;
}

}  // namespace Project::Game
