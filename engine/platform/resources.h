#pragma once
// Text files shipped in the data directory, found by name ("BoardTemplate", "strings-en", "art/board.svg").
// Names can come from saved or downloaded data, so a name that could leave the data directory is refused.
#include <optional>
#include <string>

namespace Engine {

class Resources {
 public:
  /// Sets the data directory that names are looked up in.
  static void SetDataDir(const std::string& dir);
  /// The data directory in use ("data" in the working folder until SetDataDir is called).
  static const std::string& DataDir();
  /// The text of <dir>/<name>, or else the first of <name>.xml, <name>.json, <name>.txt; nullopt when absent.
  static std::optional<std::string> LoadText(const std::string& name);
  /// True when LoadText(name) would find a file.
  static bool Exists(const std::string& name);
  /// The file LoadText(name) would read, or <dir>/<name> when there is none; empty for a refused name.
  static std::string DataPath(const std::string& name);
};

}  // namespace Engine
