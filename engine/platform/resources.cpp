#include "engine/platform/resources.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace Engine {
namespace {
// One folder per process: the program's files on disk, set from its EngineConfig at start.
std::string& Dir() {
  static std::string dir = "data";
  return dir;
}

// A name stays inside the data directory: no parent steps, no absolute path, no Windows separators,
// and no NUL that would cut the path short when it reaches the C library.
bool IsSafeName(const std::string& name) {
  const bool safe = !name.empty() && name.front() != '/' && name.find("..") == std::string::npos &&
                    name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
  if (!safe) LogError("resources: refused resource name \"" + name + "\" (it could leave the data folder)");
  return safe;
}

std::string Join(const std::string& name) { return Dir() + "/" + name; }

// The first existing regular file among the lookup candidates of a safe name.
std::optional<std::string> Find(const std::string& name) {
  static const std::array<const char*, 4> kSuffixes = {"", ".xml", ".json", ".txt"};
  for (const char* suffix : kSuffixes) {
    const std::string path = Join(name + suffix);
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return std::nullopt;
}
}  // namespace

void Resources::SetDataDir(const std::string& dir) { Dir() = dir; }

const std::string& Resources::DataDir() { return Dir(); }

std::optional<std::string> Resources::LoadText(const std::string& name) {
  if (!IsSafeName(name)) return std::nullopt;
  const std::optional<std::string> path = Find(name);
  if (!path) return std::nullopt;  // a missing resource is a normal answer (callers fall back)
  std::ifstream in(*path, std::ios::binary);
  std::string text(std::istreambuf_iterator<char>(in), {});
  if (!in.is_open() || in.bad()) {
    LogError("resources: could not read " + *path);
    return std::nullopt;
  }
  return text;
}

bool Resources::Exists(const std::string& name) { return IsSafeName(name) && Find(name).has_value(); }

std::string Resources::DataPath(const std::string& name) {
  if (!IsSafeName(name)) return {};
  return Find(name).value_or(Join(name));
}

}  // namespace Engine
