#include "engine/render/draw_list_builder.h"

#include <algorithm>
#include <numeric>

#include "engine/core/canvas_space.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Engine {
namespace {

// Same rule as Object::Size, computed top-down so the walk does not climb the tree for every object.
Vec2 ResolveSize(Vec2 own, Vec2 parent) { return {own.x != 0 ? own.x : parent.x, own.y != 0 ? own.y : parent.y}; }

// The largest rectangle of the sprite's proportions that fits in the area, centred.
Rect FitAspect(Rect area, const Sprite& s) {
  if (s.width <= 0 || s.height <= 0 || area.w <= 0 || area.h <= 0) return area;
  float k = std::min(area.w / s.width, area.h / s.height);
  float w = s.width * k, h = s.height * k;
  return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

// Horizontal and vertical fills cut the drawn area and the picture alike; false when nothing is left.
bool CutLinear(DrawCommand& c, FillMethod method, float amount, int origin) {
  float f = std::clamp(amount, 0.0f, 1.0f);
  if (f <= 0) return false;
  if (method == FillMethod::Horizontal) {
    if (origin == 1) {
      c.local.x += c.local.w * (1 - f);
      c.source.x += c.source.w * (1 - f);
    }
    c.local.w *= f;
    c.source.w *= f;
  } else {
    // y is up in local space and down on the page: the bottom of the area is the bottom of the picture.
    if (origin == 1) c.local.y += c.local.h * (1 - f);
    else c.source.y += c.source.h * (1 - f);
    c.local.h *= f;
    c.source.h *= f;
  }
  return true;
}

}  // namespace

const std::vector<DrawCommand>& DrawListBuilder::Build(Runtime& runtime) {
  commands_.clear();
  batchOf_.clear();
  batches_.clear();
  for (Scene* scene : {&runtime.ActiveScene(), &runtime.PersistentScene()})
    for (std::size_t i = 0; i < scene->RootCount(); ++i) WalkRoot(*scene->Root(i));
  Order();
  return sorted_.empty() ? commands_ : sorted_;
}

void DrawListBuilder::WalkRoot(Object& root) {
  Walk(root, Affine2{}, root.runtime().config().CanvasSize(), 1.0f, -1);
}

void DrawListBuilder::Walk(Object& o, const Affine2& parent, Vec2 parentSize, float alpha, int batch) {
  if (!o.activeSelf() || o.IsDestroyed()) return;
  for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
    Component* c = o.ComponentAt(i);
    if (auto* canvas = dynamic_cast<Canvas*>(c)) {
      if (!canvas->isActiveAndEnabled()) return;  // a switched-off canvas hides its subtree
      if (batch < 0 || canvas->overrideSorting) {
        batch = static_cast<int>(batches_.size());
        batches_.push_back({canvas->sortingOrder, static_cast<std::uint32_t>(batch)});
      }
    } else if (auto* group = dynamic_cast<CanvasGroup*>(c); group && group->isActiveAndEnabled()) {
      alpha *= group->alpha;
    }
  }
  if (alpha <= 0) return;
  Affine2 m = parent * Affine2::TRS({o.localPosition.x, o.localPosition.y}, o.localEulerAngles.z,
                                    {o.localScale.x, o.localScale.y});
  Vec2 size = ResolveSize(o.sizeDelta, parentSize);
  if (batch >= 0)
    for (std::size_t i = 0; i < o.ComponentCount(); ++i) {
      Component* c = o.ComponentAt(i);
      if (!c->isActiveAndEnabled()) continue;
      if (auto* img = dynamic_cast<Image*>(c)) AddImage(*img, m, size, alpha, batch);
      else if (auto* txt = dynamic_cast<Text*>(c)) AddText(*txt, m, size, alpha, batch);
    }
  for (std::size_t i = 0; i < o.ChildCount(); ++i) Walk(*o.Child(i), m, size, alpha, batch);
}

DrawCommand& DrawListBuilder::Emit(int batch) {
  batchOf_.push_back(batch);
  return commands_.emplace_back();
}

void DrawListBuilder::AddImage(const Image& img, const Affine2& m, Vec2 size, float alpha, int batch) {
  float a = img.color.a * alpha;
  if (a <= 0 || size.x == 0 || size.y == 0) return;
  DrawCommand c;
  c.transform = m;
  c.local = {-size.x / 2, -size.y / 2, size.x, size.y};
  c.sprite = img.sprite && img.sprite->page >= 0 ? img.sprite : nullptr;
  c.color = {img.color.r, img.color.g, img.color.b, a};
  if (c.sprite) {
    c.source = c.sprite->source;
    if (img.preserveAspect) c.local = FitAspect(c.local, *c.sprite);
  }
  switch (img.fillMethod) {
    case FillMethod::None:
      if (c.sprite && c.sprite->border > 0) c.kind = DrawKind::NineSlice;
      break;
    case FillMethod::Horizontal:
    case FillMethod::Vertical:
      if (!CutLinear(c, img.fillMethod, img.fillAmount, img.fillOrigin)) return;
      break;
    case FillMethod::Radial360:
      if (img.fillAmount <= 0) return;
      if (img.fillAmount < 1) {
        c.kind = DrawKind::Radial;
        c.fillAmount = img.fillAmount;
        c.fillOrigin = img.fillOrigin;
        c.fillClockwise = img.fillClockwise;
      }
      break;
  }
  batchOf_.push_back(batch);
  commands_.push_back(std::move(c));
}

void DrawListBuilder::AddText(const Text& txt, const Affine2& m, Vec2 size, float alpha, int batch) {
  float a = txt.color.a * alpha;
  if (a <= 0 || txt.text.empty() || txt.fontSize <= 0) return;
  DrawCommand& c = Emit(batch);
  c.kind = DrawKind::Text;
  c.transform = m;
  c.local = {-size.x / 2, -size.y / 2, size.x, size.y};
  c.color = {txt.color.r, txt.color.g, txt.color.b, a};
  c.text = txt.text;
  c.fontSize = txt.fontSize;
  c.alignment = txt.alignment;
  c.bold = txt.bold;
  c.wrap = txt.wrap;
  if (txt.shrinkToFit)
    c.minFontSize = txt.minFontSize > 0 ? std::min(txt.minFontSize, txt.fontSize) : std::max(1, txt.fontSize * 3 / 5);
}

// Canvases draw by sort order, ties in tree order; commands keep tree order inside a canvas.
void DrawListBuilder::Order() {
  sorted_.clear();
  auto before = [&](int x, int y) {
    const Batch &a = batches_[static_cast<std::size_t>(x)], &b = batches_[static_cast<std::size_t>(y)];
    return a.order != b.order ? a.order < b.order : a.seq < b.seq;
  };
  bool inOrder = true;
  for (std::size_t i = 1; i < batchOf_.size() && inOrder; ++i) inOrder = !before(batchOf_[i], batchOf_[i - 1]);
  if (inOrder) return;
  std::vector<std::size_t> index(commands_.size());
  std::iota(index.begin(), index.end(), std::size_t{0});
  std::stable_sort(index.begin(), index.end(), [&](std::size_t x, std::size_t y) { return before(batchOf_[x], batchOf_[y]); });
  sorted_.reserve(index.size());
  for (std::size_t i : index) sorted_.push_back(std::move(commands_[i]));
}

}  // namespace Engine
