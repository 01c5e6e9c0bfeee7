#include "engine/platform/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace Engine {

std::optional<std::string> LineReader::Next(const std::function<bool()>& stop) {
  for (;;) {
    if (stop && stop()) return std::nullopt;
    if (auto line = TakeLine()) return line;
    if (ended_) {
      if (buffer_.empty()) return std::nullopt;
      std::string last;  // a last line without its newline still counts
      last.swap(buffer_);
      return last;
    }
    if (!Fill()) ended_ = true;
  }
}

std::optional<std::string> LineReader::TakeLine() {
  const auto end = buffer_.find('\n');
  if (end == std::string::npos) return std::nullopt;
  std::string line = buffer_.substr(0, end);
  buffer_.erase(0, end + 1);
  return line;
}

// Waits one slice for input and appends what came; false at end of input or on an error.
bool LineReader::Fill() {
  pollfd p{fd_, POLLIN, 0};
  const int ready = poll(&p, 1, kWaitSlice);
  if (ready < 0) return errno == EINTR;  // a signal: the caller looks at its stop condition
  if (ready == 0) return true;
  char chunk[4096];
  const ssize_t n = read(fd_, chunk, sizeof chunk);
  if (n < 0) return errno == EINTR || errno == EAGAIN;
  if (n == 0) return false;
  buffer_.append(chunk, static_cast<std::size_t>(n));
  return true;
}

}  // namespace Engine
