#pragma once
// Renderer: draws the UI tree. Window mode opens a resizable SDL window (vsync asked for, never relied
// on, high DPI) with the 9:16 canvas letterboxed inside it, shows a frame only when its picture changed,
// and turns mouse, keyboard and window events into the UI's input.
// Offscreen mode draws into a software surface of the canvas size (the same pixels under every video
// driver); it draws only when a picture is asked for, which keeps headless runs fast. Screenshots always
// come from a software surface, so they compare byte for byte whichever mode is running. The window
// title, the canvas size and the font files come from the program's EngineConfig.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_config.h"
#include "engine/core/math_types.h"
#include "engine/render/draw_command.h"
#include "engine/render/letterbox.h"
#include "engine/render/window_input.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace Engine {

class Runtime;
class DrawExecutor;
class DrawListBuilder;
class FontSet;

/// Where the renderer draws.
enum class RenderMode { Window, Offscreen };

/// Draws the object tree each frame and takes screenshots.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// The most recently initialised renderer still alive, or null.
  static Renderer* Current();

  /// Opens the window (size in window points) or offscreen mode (its surface waits for a picture) for the
  /// program described by config; false (logged) on failure.
  bool Init(RenderMode mode, const EngineConfig& config, int windowWidth = 540, int windowHeight = 960);
  /// Init with the current runtime's configuration (the engine defaults without a runtime).
  bool Init(RenderMode mode, int windowWidth = 540, int windowHeight = 960);
  /// Adds the render system to the runtime's render phase (and the built-in sprites to its store).
  void Install(Runtime& runtime);
  /// Closes the window, surfaces, textures and fonts.
  void Shutdown();
  /// True between a successful Init and Shutdown.
  bool IsOpen() const { return open_; }
  /// The fonts texts are drawn with (null before Init), for measuring text as it will be drawn.
  FontSet* fonts() { return fonts_.get(); }
  /// The mode Init was called with.
  RenderMode mode() const { return mode_; }

  /// The draw list of the runtime's loaded scenes, in drawing order.
  static std::vector<DrawCommand> BuildDrawList(Runtime& runtime);
  /// Draws the current tree now (window: and shows it; offscreen: into the surface).
  void RenderFrame();
  /// Window: draws and shows the tree only when its picture differs from the one on screen or the window
  /// asked for a redraw (exposed, resized); true when it did. This is what the render phase calls.
  bool PresentIfChanged();
  /// Makes the next PresentIfChanged draw and show even an unchanged picture.
  void Invalidate() { redrawNeeded_ = true; }
  /// True when the last render phase showed a new picture (the next frame may well change it again).
  bool LastFrameChanged() const { return lastFrameChanged_; }
  /// Number of pictures shown in the window so far.
  std::uint64_t PresentCount() const { return presents_; }
  /// Seconds per refresh of the window's display (that of 60 Hz where the display reports no rate).
  double RefreshPeriod() const;
  /// True while the window is minimised or hidden: nothing drawn would be seen.
  bool IsHidden() const;
  /// The SDL window (null offscreen), for window calls the renderer does not wrap.
  SDL_Window* window() const { return window_; }
  /// Draws the current tree into a picture of the canvas size and writes it as PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& pngPath);
  /// The offscreen pixel at canvas pixel (x, y); redrawn first when a frame has passed since the last draw.
  Color ReadPixel(int x, int y);
  /// The colour behind everything (the theme's background; default #141833).
  void SetClearColor(Color c) { clearColor_ = c; }

  /// Handles pending window events; false once the window was closed.
  bool PumpEvents();
  /// Sleeps up to seconds until a window event comes, then handles it and any others pending; true when one came.
  bool WaitEvents(double seconds);
  /// True once the window was asked to close (PumpEvents reports it too).
  bool CloseRequested() const { return closed_; }
  /// The current fit of the canvas in the window's pixels (identity offscreen).
  const Letterbox& letterbox() const { return box_; }
  /// Window point (as SDL reports mouse positions) to screen-form canvas units.
  Vec2 WindowToCanvas(Vec2 windowPoint) const;

 private:
  bool OpenOffscreen();
  bool OpenWindow(int w, int h);
  void DrawOffscreen();
  void UpdateLetterbox();
  bool PictureChanged(const std::vector<DrawCommand>& list) const;
  void RememberPicture(const std::vector<DrawCommand>& list);

  EngineConfig config_;
  RenderMode mode_ = RenderMode::Offscreen;
  bool open_ = false;
  bool ttfStarted_ = false;
  bool videoStarted_ = false;
  bool offscreenStale_ = true;
  Color clearColor_ = Color::Hex(0x141833);
  SDL_Window* window_ = nullptr;
  SDL_Renderer* windowRenderer_ = nullptr;
  SDL_Surface* offscreenSurface_ = nullptr;
  SDL_Renderer* offscreenRenderer_ = nullptr;
  std::unique_ptr<FontSet> fonts_;
  std::unique_ptr<DrawExecutor> windowDraw_;
  std::unique_ptr<DrawExecutor> offscreenDraw_;
  std::unique_ptr<DrawListBuilder> builder_;
  Letterbox box_;
  // What the window shows now, to tell whether a frame changed anything.
  std::vector<DrawCommand> presented_;
  std::vector<unsigned> presentedPages_;
  int presentedW_ = 0, presentedH_ = 0;
  Color presentedClear_;
  bool redrawNeeded_ = true;
  bool closed_ = false;
  bool lastFrameChanged_ = false;
  std::uint64_t presents_ = 0;
  WindowInput input_;
  std::shared_ptr<Renderer*> self_;  // the render system reaches the renderer only while it lives
};

}  // namespace Engine
