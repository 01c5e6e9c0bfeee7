/*
 * Turns the current runtime's draw list into pixels, in an SDL window or in a software surface of
 * the canvas size. The window path builds the list, compares it with what was last shown, and only
 * then draws, presents and remembers it. The offscreen path opens its surface on first use and
 * redraws for a screenshot, a stale pixel read or an explicit frame. Both paths share one list
 * builder, the fonts and the clear colour, so Init has to succeed before either draws anything.
 */
#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstring>

#include "engine/core/canvas_space.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/builtin_sprites.h"
#include "engine/render/draw_executor.h"
#include "engine/render/draw_list_builder.h"
#include "engine/render/font_set.h"
#include "engine/render/sprite_store.h"
#include "engine/render/sprite_library.h"

namespace Engine {
namespace {

// Not owned: a successful Init sets it, and Shutdown clears it only if it still points at that
// renderer.
Renderer* g_current = nullptr;  // Renderer::Current

// Rounds to the nearest pixel. Surface creation and the bounds check in ReadPixel both use it, so
// they agree on the size of a fractional canvas.
int Pixels(float canvasUnits) { return static_cast<int>(std::lround(canvasUnits)); }

// True when a GL renderer draws through a software rasteriser (a machine or virtual display without a
// GPU driver): SDL's own software renderer then paints the same picture for about half the CPU.
bool DrawsThroughSoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Comparing six characters also accepts SDL's "opengles" and "opengles2" drivers.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  // Fetched through SDL, so nothing here links against GL; the call relies on the context SDL made
  // current when it created the renderer.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return false;
  constexpr unsigned int kGlRenderer = 0x1F01;
  const char* name = reinterpret_cast<const char*>(getString(kGlRenderer));
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (std::strstr(name, soft)) return true;
  return false;
}

}  // namespace

Renderer::Renderer() : builder_(std::make_unique<DrawListBuilder>()), self_(std::make_shared<Renderer*>(this)) {}

// The shared pointer is nulled before anything is torn down, so an installed render system finds
// null rather than a half-closed renderer.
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
  // Makes a second Init start from a closed state, whatever an earlier one left open.
  Shutdown();
  mode_ = mode;
  config_ = config;
  // Shutdown computed the box from the previous configuration, so it is computed again from the
  // new one.
  box_ = Letterbox(config_.CanvasSize());
  // A failure here is logged but does not fail Init; the flag stays false so that Shutdown skips
  // the matching TTF_Quit.
  if (TTF_Init() != 0) LogError(std::string("text: cannot start SDL2_ttf: ") + TTF_GetError());
  else ttfStarted_ = true;
  // Has to exist before OpenWindow, which hands *fonts_ to the draw executor.
  fonts_ = std::make_unique<FontSet>(config_.regularFontPath, config_.boldFontPath, config_.fallbackFonts);
  BuiltinSprites::Register();
  // Offscreen, the 8 MB surface is made when a picture is first asked for: most headless runs never draw.
  bool ok = mode == RenderMode::Window ? OpenWindow(windowWidth, windowHeight) : true;
  if (!ok) {
    // Releases whatever OpenWindow managed to create before it failed, such as video without a
    // window.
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
  // Set at once, so that a later failure in this function still gets its SDL_QuitSubSystem from
  // Shutdown.
  videoStarted_ = true;
  window_ = SDL_CreateWindow(config_.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    LogError(std::string("render: cannot open the window: ") + SDL_GetError());
    return false;
  }
  windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // A renderer the user chose (SDL_RENDER_DRIVER) is kept whatever it draws through.
  if (windowRenderer_ && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && DrawsThroughSoftwareGl(windowRenderer_)) {
    LogInfo("render: the GL driver rasterises in software; drawing with the software renderer, which costs less");
    SDL_DestroyRenderer(windowRenderer_);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the window's own framebuffer, not GL again
    windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // If the software renderer cannot be made, the slower GL one is better than none.
    if (!windowRenderer_) windowRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  }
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

// The order matters: executors go before the fonts and renderers they were built on, renderers
// before their surface or window, and the libraries last. Handles and flags are reset afterwards,
// so a repeated call does nothing harmful. The count of presents is kept.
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
  // Forgetting the last picture makes the first frame of a newly opened window draw in full.
  presented_.clear();
  presentedPages_.clear();
  redrawNeeded_ = true;
  closed_ = false;
  if (g_current == this) g_current = nullptr;
}

void Renderer::Install(Runtime& runtime) {
  BuiltinSprites::Register(runtime.sprites());
  // The system may outlive the renderer, so it holds only a weak reference. It checks open_ and
  // the mode on each run, so Install may come before Init.
  std::weak_ptr<Renderer*> self = self_;
  runtime.AddSystem(Phase::Render, [self] {
    auto p = self.lock();
    if (!p || !*p || !(*p)->open_) return;
    Renderer& r = **p;
    r.offscreenStale_ = true;
    if (r.mode_ == RenderMode::Window) r.PresentIfChanged();
  });
}

std::vector<DrawCommand> Renderer::BuildDrawList(Runtime& runtime) {
  DrawListBuilder builder;
  return builder.Build(runtime);
}

// Draws without comparing, but still remembers the picture, so a following PresentIfChanged skips
// an identical one.
void Renderer::RenderFrame() {
  if (mode_ == RenderMode::Offscreen || !windowDraw_) {
    DrawOffscreen();
    return;
  }
  UpdateLetterbox();
  static const std::vector<DrawCommand> kNothing;
  Runtime* rt = Runtime::Current();
  const std::vector<DrawCommand>& list = rt ? builder_->Build(*rt) : kNothing;
  windowDraw_->Draw(list, box_, clearColor_);
  SDL_RenderPresent(windowRenderer_);
  RememberPicture(list);
}

bool Renderer::PresentIfChanged() {
  // Cleared first, so that each early return below reports an unchanged frame.
  lastFrameChanged_ = false;
  if (mode_ != RenderMode::Window || !windowDraw_) return false;
  UpdateLetterbox();
  static const std::vector<DrawCommand> kNothing;
  Runtime* rt = Runtime::Current();
  const std::vector<DrawCommand>& list = rt ? builder_->Build(*rt) : kNothing;
  // An unchanged picture is not drawn again: with GL in software that redraw is most of an idle frame.
  if (!PictureChanged(list)) return false;
  windowDraw_->Draw(list, box_, clearColor_);
  SDL_RenderPresent(windowRenderer_);
  RememberPicture(list);
  lastFrameChanged_ = true;
  return true;
}

// The picture is the draw list, the pixels of the atlas pages it samples, the background and the
// window's size; equal inputs draw equal pixels.
bool Renderer::PictureChanged(const std::vector<DrawCommand>& list) const {
  // Cheap checks come first and the full list comparison last. Page versions are needed because a
  // sprite repainted in place changes pixels while the draw list stays equal.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(windowRenderer_, &w, &h);
  if (redrawNeeded_ || w != presentedW_ || h != presentedH_ || !(clearColor_ == presentedClear_)) return true;
  const int pages = SpriteLibrary::PageCount();
  // Also keeps the index in the loop below within presentedPages_.
  if (static_cast<std::size_t>(pages) != presentedPages_.size()) return true;
  for (int i = 0; i < pages; ++i)
    if (SpriteLibrary::PageVersion(i) != presentedPages_[static_cast<std::size_t>(i)]) return true;
  return list != presented_;
}

void Renderer::RememberPicture(const std::vector<DrawCommand>& list) {
  presented_ = list;
  presentedPages_.resize(static_cast<std::size_t>(SpriteLibrary::PageCount()));
  for (std::size_t i = 0; i < presentedPages_.size(); ++i) presentedPages_[i] = SpriteLibrary::PageVersion(static_cast<int>(i));
  SDL_GetRendererOutputSize(windowRenderer_, &presentedW_, &presentedH_);
  presentedClear_ = clearColor_;
  redrawNeeded_ = false;
  ++presents_;
}

double Renderer::RefreshPeriod() const {
  SDL_DisplayMode mode{};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return FramePacer::PeriodOf(0);
  return FramePacer::PeriodOf(mode.refresh_rate);
}

bool Renderer::IsHidden() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// Also serves screenshots in window mode. It passes a letterbox of the plain canvas size instead
// of box_, which follows the window, and leaves the remembered window picture alone.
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
  // Draws even when the surface is not stale, so changes made since the last frame are in the
  // picture.
  DrawOffscreen();
  if (!offscreenSurface_ || IMG_SavePNG(offscreenSurface_, pngPath.c_str()) != 0) {
    LogError("render: cannot write screenshot '" + pngPath + "': " + IMG_GetError());
    return false;
  }
  return true;
}

// Outside the canvas, or without a surface, the result is transparent black. The render phase
// marks the surface stale, so several reads within one frame share a single draw. A pixel
// 0xFF141833 gives red 20/255, about 0.078, and alpha 1.
Color Renderer::ReadPixel(int x, int y) {
  if (!open_ || x < 0 || y < 0 || x >= Pixels(config_.canvasWidth) || y >= Pixels(config_.canvasHeight)) return {0, 0, 0, 0};
  if (offscreenStale_ || !offscreenSurface_) DrawOffscreen();
  if (!offscreenSurface_) return {0, 0, 0, 0};
  SDL_LockSurface(offscreenSurface_);
  // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
  // before the cast to 32-bit pixels.
  auto* row = static_cast<const Uint8*>(offscreenSurface_->pixels) + y * offscreenSurface_->pitch;
  Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
  SDL_UnlockSurface(offscreenSurface_);
  Uint8 r, g, b, a;
  SDL_GetRGBA(p, offscreenSurface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Without a window renderer, or when the size query fails, the previous box stays in force.
void Renderer::UpdateLetterbox() {
  int w = 0, h = 0;
  if (windowRenderer_ && SDL_GetRendererOutputSize(windowRenderer_, &w, &h) == 0)
    box_ = Letterbox::Fit(w, h, config_.CanvasSize());
}

// A 540-point-wide window with 1080 pixels of output gives kx = 2, so x = 100 becomes pixel 200
// before the letterbox maps it. A size of zero falls back to a scale of 1.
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
  // Brought up to date before the events, so that mouse positions map through the window's current
  // size.
  UpdateLetterbox();
  // Once set, closed_ stays set until Shutdown, so later calls keep returning false.
  if (!input_.Pump(*this)) closed_ = true;
  if (input_.TakeRedrawRequest()) redrawNeeded_ = true;
  return !closed_;
}

bool Renderer::WaitEvents(double seconds) {
  if (!window_) return false;
  // The event taken by the wait is handled here; asking SDL only whether one is there would count its
  // own end-of-poll marker as an event and never wait.
  SDL_Event e;
  // Fractions of a millisecond are cut: 0.0167 s waits 16 ms, and 0.0005 s does not wait. Negative
  // values become 0, since SDL can take a negative timeout as waiting without limit.
  const int ms = seconds > 0 ? static_cast<int>(seconds * 1000) : 0;
  if (SDL_WaitEventTimeout(&e, ms) != 1) return false;
  UpdateLetterbox();
  if (!input_.Handle(e, *this)) closed_ = true;
  // Drains the rest of the queue and collects any redraw request. Its result can be ignored
  // because closed_ records a close.
  PumpEvents();
  return true;
}

}  // namespace Engine
