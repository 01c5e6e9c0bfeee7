#pragma once
// EngineConfig: the facts about the program that the engine must know but does not decide: what the
// window is called, where the store and the data live, how large the design canvas is and which fonts
// draw the text. The program fills one in (app/) and hands it to the runtime, which keeps it for the
// renderer and everything else that reads it (rt.config()).
#include <string>
#include <vector>

#include "engine/core/math_types.h"

namespace Engine {

/// One face of a font file (a collection file holds several, by index).
struct FontFile {
  std::string path;  ///< the file
  int index = 0;     ///< the face inside it
  friend bool operator==(const FontFile&, const FontFile&) = default;
};

/// A font that draws the glyphs the main faces lack (kana, hangul, han), in both weights.
struct FallbackFont {
  FontFile regular;  ///< for regular text
  FontFile bold;     ///< for bold text
  friend bool operator==(const FallbackFont&, const FallbackFont&) = default;
};

/// What the program tells the engine about itself.
struct EngineConfig {
  /// Title of the window.
  std::string windowTitle = "Engine";
  /// Folder name of the program's files in the user's data directory (the preference store lives there).
  std::string applicationName = "engine";
  /// Folder of the shipped data files (text resources, art).
  std::string dataDir = "data";
  /// Width of the design canvas in canvas units.
  float canvasWidth = 1080.0f;
  /// Height of the design canvas in canvas units.
  float canvasHeight = 1920.0f;
  /// World units the camera shows over the canvas height (the world origin is the canvas centre).
  float cameraWorldHeight = 10.0f;
  /// Font file of regular text.
  std::string regularFontPath;
  /// Font file of bold text (numbers and titles).
  std::string boldFontPath;
  /// Faces tried in order, glyph by glyph, for what the main faces cannot draw.
  std::vector<FallbackFont> fallbackFonts;

  /// The design canvas size in canvas units.
  Vec2 CanvasSize() const { return {canvasWidth, canvasHeight}; }
  /// Canvas units per world unit.
  float UnitsPerWorld() const { return cameraWorldHeight > 0 ? canvasHeight / cameraWorldHeight : 1.0f; }
};

}  // namespace Engine
