#pragma once
// LineReader: lines from a file descriptor (the automation driver's standard input) read so that a
// quit request is not held up by a caller that sends nothing: each wait for input lasts at most
// kWaitSlice, and the stop condition is looked at between waits and between lines.
#include <functional>
#include <optional>
#include <string>

namespace Engine {

/// Reads newline-terminated lines from a descriptor, giving up when asked to stop.
class LineReader {
 public:
  /// Longest single wait for input, in milliseconds.
  static constexpr int kWaitSlice = 100;

  /// Reads from fd (not owned, never closed here).
  explicit LineReader(int fd) : fd_(fd) {}
  /// The next line without its newline; nullopt at end of input, on a read error, or once stop() holds.
  std::optional<std::string> Next(const std::function<bool()>& stop);

 private:
  std::optional<std::string> TakeLine();
  bool Fill();

  int fd_;
  std::string buffer_;
  bool ended_ = false;
};

}  // namespace Engine
