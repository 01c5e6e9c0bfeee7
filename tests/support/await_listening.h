#pragma once
// AwaitListening: waits, within a bound, for an in-process HTTP test server to listen, so a server that
// cannot come up fails its test with the reason instead of holding the run until ctest's timeout.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

namespace TestSupport {

/// True once server (bound to port, as bind_to_any_port answered) is listening; false, with a test
/// failure saying why, when it could not bind or did not listen within bound.
inline bool AwaitListening(const httplib::Server& server, int port,
                           std::chrono::milliseconds bound = std::chrono::seconds(10)) {
  if (port < 0) {
    ADD_FAILURE() << "the test HTTP server could not bind a loopback port";
    return false;
  }
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!server.is_running()) {
    if (std::chrono::steady_clock::now() >= end) {
      ADD_FAILURE() << "the test HTTP server on port " << port << " was not listening after " << bound.count()
                    << " ms";
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace TestSupport
