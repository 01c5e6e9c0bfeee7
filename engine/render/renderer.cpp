#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/builtin_sprites.h"
#include "engine/render/draw_executor.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/font_set.h"
#include "engine/render/sprite_store.h"

namespace Engine {
namespace {

Renderer* g_current = nullptr;  // Renderer::Current

int Pixels(float canvasUnits) { return static_cast<int>(std::lround(canvasUnits)); }

}  // namespace

Renderer::Renderer() : builder_(std::make_unique<DrawListBuilder>()), self_(std::make_shared<Renderer*>(this)) {}

Renderer::~Renderer() {
  *self_ = nullptr;
  Shutdown();
}

Renderer* Renderer::Current() { return g_current; }

bool Renderer::Init(RenderMode mode, int windowWidth, int windowHeight) {
  const Runtime* rt = Runtime::Current();
  return Init(mode, rt ? rt->config() : EngineConfig{}, windowWidth, windowHeight);
}

bool Renderer::Init(RenderMode mode, const EngineConfig& config, int windowWidth, int windowHeight) {
  Shutdown();
  mode_ = mode;
  config_ = config;
  box_ = Letterbox(config_.CanvasSize());
  if (TTF_Init() != 0) LogError(std::string("text: cannot start SDL2_ttf: ") + TTF_GetError());
  else ttfStarted_ = true;
  fonts_ = std::make_unique<FontSet>(config_.regularFontPath, config_.boldFontPath);
  BuiltinSprites::Register();
  // Offscreen, the 8 MB surface is made when a picture is first asked for: most headless runs never draw.
  bool ok = mode == RenderMode::Window ? OpenWindow(windowWidth, windowHeight) : true;
  if (!ok) {
    Shutdown();
    return false;
  }
  open_ = true;
  g_current = this;
  return true;
}

bool Renderer::OpenOffscreen() {
  if (offscreenRenderer_) return true;
  offscreenSurface_ = SDL_CreateRGBSurfaceWithFormat(0, Pixels(config_.canvasWidth), Pixels(config_.canvasHeight), 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  if (offscreenSurface_) offscreenRenderer_ = SDL_CreateSoftwareRenderer(offscreenSurface_);
  if (!offscreenRenderer_) {
    LogError(std::string("render: cannot create the offscreen surface: ") + SDL_GetError());
    SDL_FreeSurface(offscreenSurface_);  // else a screenshot would save this blank surface as a success
    offscreenSurface_ = nullptr;
    return false;
  }
  offscreenDraw_ = std::make_unique<DrawExecutor>(offscreenRenderer_, *fonts_);
  offscreenStale_ = true;
  return true;
}

bool Renderer::OpenWindow(int w, int h) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    LogError(std::string("render: cannot start video: ") + SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  window_ = SDL_CreateWindow(config_.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    LogError(std::string("render: cannot open the window: ") + SDL_GetError());
    return false;
  }
  windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!windowRenderer_) windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!windowRenderer_) {
    LogError(std::string("render: cannot create the window renderer: ") + SDL_GetError());
    return false;
  }
  windowDraw_ = std::make_unique<DrawExecutor>(windowRenderer_, *fonts_);
  UpdateLetterbox();
  SDL_StopTextInput();  // the keyboard comes up only while a text field has the focus
  return true;
}

void Renderer::Shutdown() {
  windowDraw_.reset();
  offscreenDraw_.reset();
  fonts_.reset();
  if (offscreenRenderer_) SDL_DestroyRenderer(offscreenRenderer_);
  if (offscreenSurface_) SDL_FreeSurface(offscreenSurface_);
  if (windowRenderer_) SDL_DestroyRenderer(windowRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  offscreenRenderer_ = nullptr;
  offscreenSurface_ = nullptr;
  windowRenderer_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (ttfStarted_) TTF_Quit();
  videoStarted_ = ttfStarted_ = false;
  open_ = false;
  box_ = Letterbox(config_.CanvasSize());
  if (g_current == this) g_current = nullptr;
}

void Renderer::Install(Runtime& runtime) {
  BuiltinSprites::Register(runtime.sprites());
  std::weak_ptr<Renderer*> self = self_;
  runtime.AddSystem(Phase::Render, [self] {
    auto p = self.lock();
    if (!p || !*p || !(*p)->open_) return;
    Renderer& r = **p;
    r.offscreenStale_ = true;
    if (r.mode_ == RenderMode::Window) r.RenderFrame();
  });
}

std::vector<DrawCommand> Renderer::BuildDrawList(Runtime& runtime) {
  DrawListBuilder builder;
  return builder.Build(runtime);
}

void Renderer::RenderFrame() {
  if (mode_ == RenderMode::Offscreen || !windowDraw_) {
    DrawOffscreen();
    return;
  }
  UpdateLetterbox();
  static const std::vector<DrawCommand> kNothing;
  Runtime* rt = Runtime::Current();
  windowDraw_->Draw(rt ? builder_->Build(*rt) : kNothing, box_, clearColor_);
  SDL_RenderPresent(windowRenderer_);
}

void Renderer::DrawOffscreen() {
  if (!open_ || !OpenOffscreen()) return;
  static const std::vector<DrawCommand> kNothing;
  Runtime* rt = Runtime::Current();
  offscreenDraw_->Draw(rt ? builder_->Build(*rt) : kNothing, Letterbox(config_.CanvasSize()), clearColor_);
  offscreenStale_ = false;
}

bool Renderer::SaveScreenshot(const std::string& pngPath) {
  if (!open_) {
    LogError("render: no screenshot: the renderer is not open");
    return false;
  }
  DrawOffscreen();
  if (!offscreenSurface_ || IMG_SavePNG(offscreenSurface_, pngPath.c_str()) != 0) {
    LogError("render: cannot write screenshot '" + pngPath + "': " + IMG_GetError());
    return false;
  }
  return true;
}

Color Renderer::ReadPixel(int x, int y) {
  if (!open_ || x < 0 || y < 0 || x >= Pixels(config_.canvasWidth) || y >= Pixels(config_.canvasHeight)) return {0, 0, 0, 0};
  if (offscreenStale_ || !offscreenSurface_) DrawOffscreen();
  if (!offscreenSurface_) return {0, 0, 0, 0};
  SDL_LockSurface(offscreenSurface_);
  auto* row = static_cast<const Uint8*>(offscreenSurface_->pixels) + y * offscreenSurface_->pitch;
  Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
  SDL_UnlockSurface(offscreenSurface_);
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, offscreenSurface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void Renderer::UpdateLetterbox() {
  int w = 0, h = 0;
  if (windowRenderer_ && SDL_GetRendererOutputSize(windowRenderer_, &w, &h) == 0)
    box_ = Letterbox::Fit(w, h, config_.CanvasSize());
}

Vec2 Renderer::WindowToCanvas(Vec2 windowPoint) const {
  int ww = 0, wh = 0, pw = 0, ph = 0;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  if (windowRenderer_) SDL_GetRendererOutputSize(windowRenderer_, &pw, &ph);
  // High-DPI windows report the mouse in points while the renderer works in pixels.
  float kx = ww > 0 && pw > 0 ? static_cast<float>(pw) / ww : 1, ky = wh > 0 && ph > 0 ? static_cast<float>(ph) / wh : 1;
  return box_.ToCanvas({windowPoint.x * kx, windowPoint.y * ky});
}

bool Renderer::PumpEvents() {
  if (!window_) return true;
  UpdateLetterbox();
  return input_.Pump(*this);
}

}  // namespace Engine
