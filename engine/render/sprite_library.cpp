/*
 * Forwards each static call to the sprite store of whichever runtime is current at that moment;
 * nothing is cached here, so a change of runtime switches the store. Calls that add sprites go
 * through StoreFor, which logs when there is no runtime, while the rest use Store and quietly
 * answer null, false or 0.
 */
#include "engine/render/sprite_library.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {
SpriteStore* Store() {
  Runtime* rt = Runtime::Current();
  return rt ? &rt->sprites() : nullptr;
}

// Additions need a home: without a runtime there is no store to keep the sprite alive.
SpriteStore* StoreFor(const std::string& name) {
  SpriteStore* st = Store();
  if (!st) LogError("sprites: no runtime to hold '" + name + "'");
  return st;
}
}  // namespace

const Sprite* SpriteLibrary::Find(const std::string& name) {
  SpriteStore* st = Store();
  return st ? st->Find(name) : nullptr;
}

const Sprite* SpriteLibrary::AddPainted(const std::string& name, int width, int height,
                                        std::function<void(SDL_Surface*)> paint) {
  SpriteStore* st = StoreFor(name);
  return st ? st->AddPainted(name, width, height, std::move(paint)) : nullptr;
}

int SpriteLibrary::Repaint(const std::string& prefix) {
  SpriteStore* st = Store();
  // A 0 can also mean that no painted name matched, so it does not reveal a missing runtime.
  return st ? st->Repaint(prefix) : 0;
}

const Sprite* SpriteLibrary::AddSurface(const std::string& name, SDL_Surface* surface) {
  SpriteStore* st = StoreFor(name);
  return st ? st->AddSurface(name, surface) : nullptr;
}

const Sprite* SpriteLibrary::LoadSvg(const std::string& name, const std::string& path, int width, int height) {
  SpriteStore* st = StoreFor(name);
  return st ? st->LoadSvg(name, path, width, height) : nullptr;
}

void SpriteLibrary::LoadSvgFolder(const std::string& dir) {
  // The folder stands in for the sprite name, so a missing runtime costs one log line, not one per
  // file.
  if (SpriteStore* st = StoreFor(dir)) st->LoadSvgFolder(dir);
}

bool SpriteLibrary::SetBorder(const std::string& name, float border) {
  SpriteStore* st = Store();
  return st && st->SetBorder(name, border);
}

int SpriteLibrary::PageCount() {
  SpriteStore* st = Store();
  return st ? st->PageCount() : 0;
}

SDL_Surface* SpriteLibrary::Page(int i) {
  SpriteStore* st = Store();
  return st ? st->Page(i) : nullptr;
}

unsigned SpriteLibrary::PageVersion(int i) {
  SpriteStore* st = Store();
  // Page versions start at 1 in the store, so 0 means no runtime or no such page.
  return st ? st->PageVersion(i) : 0;
}

}  // namespace Engine
