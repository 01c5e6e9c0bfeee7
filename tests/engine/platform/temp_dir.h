#pragma once
// A directory under /tmp for one test, removed with everything in it when the test ends.
#include <string>

namespace Engine::Testing {

class TempDir {
 public:
  /// Creates a fresh, empty directory.
  TempDir();
  /// Removes the directory and its contents.
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  /// The directory's path.
  const std::string& Path() const;
  /// The path of name inside the directory.
  std::string File(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace Engine::Testing
