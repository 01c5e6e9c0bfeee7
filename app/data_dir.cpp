#include "app/data_dir.h"

#include <SDL.h>

#include <filesystem>

#ifndef BP_DATA_FROM_BIN
#error "BP_DATA_FROM_BIN (the installed data folder relative to the installed program) comes from CMakeLists.txt"
#endif

namespace App {
namespace {
namespace fs = std::filesystem;

// A folder counts only when it holds the shape catalogue: a stray "data" folder beside the program
// (say in a shared bin folder) must not hide the real one.
constexpr const char* kMarker = "shapes.json";

bool HoldsData(const std::string& dir) {
  std::error_code ec;
  return fs::is_regular_file(fs::path(dir) / kMarker, ec);
}
}  // namespace

std::string ProgramDir() {
  // SDL reads the program's own path (/proc/self/exe on Linux) and needs no SDL_Init for it.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::string dir = base;
  SDL_free(base);
  return dir;
}

std::vector<std::string> DataDirCandidates(const std::string& programDir) {
  const fs::path base(programDir);
  return {(base / "data").lexically_normal().string(),
          (base / BP_DATA_FROM_BIN).lexically_normal().string()};
}

std::optional<std::string> FindDataDir(const std::string& programDir) {
  for (const std::string& dir : DataDirCandidates(programDir))
    if (HoldsData(dir)) return dir;
  return std::nullopt;
}

std::string MissingDataDirMessage(const std::string& programDir) {
  std::string tried;
  for (const std::string& dir : DataDirCandidates(programDir)) tried += (tried.empty() ? "" : " or ") + dir;
  return std::string("the game's data folder is missing (no ") + kMarker + " in " + tried + ")";
}

}  // namespace App
