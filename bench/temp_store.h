#pragma once
// TempStore: a preference store file in a fresh temporary folder, removed with the folder at the end, so
// a benchmark measures real commits to a file and leaves nothing behind.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/prefs.h"

namespace Bench {

/// A store file of its own (in memory when no folder could be made: IsPersistent() tells).
class TempStore {
 public:
  explicit TempStore(const char* prefix) {
    std::string name = std::string("/tmp/") + prefix + "_XXXXXX";
    folder_ = mkdtemp(name.data()) ? name : "";
    store_.Open(folder_.empty() ? ":memory:" : folder_ + "/prefs.db");
  }
  ~TempStore() {
    store_.Close();
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;
  /// The store.
  Engine::Prefs& Store() { return store_; }

 private:
  std::string folder_;
  Engine::Prefs store_;
};

}  // namespace Bench
