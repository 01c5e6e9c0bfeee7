/*
 * Makes a uniquely named directory and deletes it through the error_code overload, so a failed
 * removal does not throw from the destructor.
 */
#include "tests/engine/platform/temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace Engine::Testing {

TempDir::TempDir() {
  // mkdtemp replaces the X characters in place, so it needs this writable string.
  std::string pattern = "/tmp/bp-platform-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

const std::string& TempDir::Path() const { return path_; }

std::string TempDir::File(const std::string& name) const { return path_ + "/" + name; }

}  // namespace Engine::Testing
