#pragma once
// HttpOptions: the limits of one request. Every request has them, so a dead or slow server costs a
// bounded time and a huge answer a bounded amount of memory.
#include <cstddef>

namespace Services {

/// Limits of one HTTP request.
struct HttpOptions {
  double timeoutSeconds = 10;         ///< the whole request, connection included
  double connectTimeoutSeconds = 5;   ///< the connection alone
  std::size_t maxAnswerBytes = 262144;  ///< a longer answer fails the request
};

}  // namespace Services
