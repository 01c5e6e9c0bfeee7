#pragma once
// Sets or clears environment variables for one test and puts the old values back afterwards.
#include <map>
#include <optional>
#include <string>

namespace Engine::Testing {

class ScopedEnv {
 public:
  /// Nothing changed yet.
  ScopedEnv() = default;
  /// Restores every variable this object touched.
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  /// Sets name to value, or removes it for nullopt.
  void Set(const std::string& name, const std::optional<std::string>& value);

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace Engine::Testing
