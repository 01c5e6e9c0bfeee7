#include "server/token_check.h"

#include <utility>

namespace Project::Service {

TokenCheck::TokenCheck(std::string expected) : expected_(std::move(expected)) {}

bool TokenCheck::Matches(const std::string& given) const {
  // Every byte of the token is compared whatever the given text holds; only the token's own length shows.
  volatile unsigned char difference = given.size() == expected_.size() ? 0 : 1;
  for (size_t i = 0; i < expected_.size(); ++i) {
    const unsigned char other = i < given.size() ? static_cast<unsigned char>(given[i]) : 0;
    difference = difference | (static_cast<unsigned char>(expected_[i]) ^ other);
  }
  return !expected_.empty() && difference == 0;
}

}  // namespace Project::Service
