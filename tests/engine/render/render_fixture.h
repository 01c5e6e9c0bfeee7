#pragma once
// A runtime with an offscreen renderer and one canvas, for drawing tests.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/game_fixture.h"

namespace RenderTesting {

/// The background the fixture's renderer clears to.
inline constexpr Engine::Color kBackground{0, 0, 0, 1};

class RenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(renderer.Init(Engine::RenderMode::Offscreen));
    renderer.Install(rt);
    renderer.SetClearColor(kBackground);
    canvas = &NewCanvas("Canvas", 0);
  }

  /// A root object with a Canvas of that sort order.
  Engine::Object& NewCanvas(const std::string& name, int order) {
    Engine::Object& o = rt.ActiveScene().CreateObject(name);
    o.AddComponent<Engine::Canvas>().sortingOrder = order;
    return o;
  }

  /// A child with an Image of that colour, centred at (x, y) canvas units from the parent's centre.
  Engine::Image& AddImage(Engine::Object& parent, Engine::Color c, Engine::Vec2 size, Engine::Vec2 at = {}) {
    Engine::Object& o = parent.AddChild("image");
    o.sizeDelta = size;
    o.localPosition = {at.x, at.y, 0};
    Engine::Image& img = o.AddComponent<Engine::Image>();
    img.color = c;
    return img;
  }

  /// The colour at a screen-form canvas pixel of a fresh drawing.
  Engine::Color Pixel(int x, int y) {
    renderer.RenderFrame();
    return renderer.ReadPixel(x, y);
  }

  Engine::Runtime rt{TestSupport::TestConfig()};  // the game's canvas and fonts
  Engine::Renderer renderer;
  Engine::Object* canvas = nullptr;
};

/// Colours match within two levels per channel.
inline ::testing::AssertionResult Near(Engine::Color got, Engine::Color want) {
  auto close = [](float a, float b) { return std::fabs(a - b) <= 2.5f / 255.0f; };
  if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << got.r * 255 << ", " << got.g * 255 << ", " << got.b * 255
                                       << ") want (" << want.r * 255 << ", " << want.g * 255 << ", " << want.b * 255 << ")";
}

}  // namespace RenderTesting
