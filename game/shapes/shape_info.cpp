#include "game/shapes/shape_info.h"

#include <string_view>

#include "engine/core/log.h"
#include "game/foundation/extentions.h"

namespace Project::Game {
namespace {
// Depth first, the object itself first; inactive objects and what lies under them are left out. The
// objects' own flags are read because, while a shape is being activated, its hooks run before the
// hierarchy below it is marked active.
void CollectActive(Engine::Object& o, std::vector<Engine::Object*>& out) {
  if (!o.activeSelf()) return;
  out.push_back(&o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) CollectActive(*o.Child(i), out);
}

// The holder counts as active when it and its parents up to the shape are; outside the shape, as the
// hierarchy says.
bool HolderActive(const Engine::Object& holder, const Engine::Object* shape) {
  for (const Engine::Object* o = &holder; o; o = o->parent()) {
    if (o == shape) return true;
    if (!o->activeSelf()) return false;
  }
  return holder.activeInHierarchy();
}

void ShowOnAll(const std::vector<Engine::Ref<Engine::Image>>& images, const Engine::Sprite* sprite) {
  for (const auto& image : images)
    if (image) image->sprite = sprite;
}
}  // namespace

void ShapeInfo::CreateBlockList() {
  ShapeBlocks.clear();
  shapeImageList.clear();
  Engine::Object* root = shapeList.get();
  if (!root || !HolderActive(*root, handle().serial != 0 ? &object() : nullptr)) return;
  std::vector<Engine::Object*> walk;
  CollectActive(*root, walk);
  for (Engine::Object* o : walk) {
    auto parts = Extentions::Split(o->name(), '-');
    if (parts.size() != 3) continue;
    ShapeBlocks.push_back(ShapeBlock{Engine::Ref<Engine::Object>(o), Extentions::TryParseInt(parts[1], 0),
                                     Extentions::TryParseInt(parts[2], 0)});
  }
  for (const ShapeBlock& b : ShapeBlocks) shapeImageList.emplace_back(b.block->GetComponent<Engine::Image>());
}

void ShapeInfo::InitShapeInfo() {
  startOffsetX = 0;
  startOffsetY = 0;
  CreateBlockList();
}

void ShapeInfo::ShapeStatus(const std::string& status) {
  const bool canUse = status == "CanUse";
  if (!canUse && status != "Can'tUse") return;
  const auto& looks = canUse ? originShapes : lockShapes;
  if (shapeIndex >= 0 && static_cast<std::size_t>(shapeIndex) < looks.size())
    ShowOnAll(shapeImageList, looks[static_cast<std::size_t>(shapeIndex)]);
  else
    Engine::LogError("Shape " + std::to_string(ShapeID) + " has no look for slot " + std::to_string(shapeIndex));
  canPlace = canUse;
}

void ShapeInfo::OnCreate() { CreateBlockList(); }

void ShapeInfo::OnEnable() {
  // Until its first activation a copy keeps the offsets stored in its template.
  if (activatedOnce_) return;
  activatedOnce_ = true;
  if (ShapeBlocks.empty()) return;
  firstBlock = ShapeBlocks.front();
  startOffsetX = firstBlock->rowID;
  startOffsetY = firstBlock->columnID;
}

}  // namespace Project::Game
