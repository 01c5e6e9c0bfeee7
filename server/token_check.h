#pragma once
// TokenCheck: compares a request's token with the service's in time that does not depend on where they
// differ, so the token cannot be guessed one character at a time.
#include <string>

namespace Project::Service {

class TokenCheck {
 public:
  /// Keeps the service's token (never empty: the settings refuse an empty one).
  explicit TokenCheck(std::string expected);
  /// True when given equals the token.
  bool Matches(const std::string& given) const;

 private:
  std::string expected_;
};

}  // namespace Project::Service
