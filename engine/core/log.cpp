/*
 * Formats log lines, echoes them to stderr and keeps recent ones in memory. Info and Error both go
 * through Write, which checks the switches, echoes and stores under one lock. The setters and
 * readers take that same lock on the single shared state.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace Engine {
namespace {
struct LogState {
  std::mutex mutex;  // guards the sink: the log may be written and read from any thread
  std::vector<std::string> lines;
  bool enabled = true;
  bool forced = false;
  bool echo = true;
};
// Built on first use, so code that logs during static initialisation still finds a constructed
// state.
LogState& State() {
  static LogState state;
  return state;
}
constexpr std::size_t kMaxLines = 10000;  // the sink is a ring of recent lines, not a full history

void Write(const char* prefix, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (!s.enabled && !s.forced) return;
  std::string line = std::string(prefix) + std::string(message);
  if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
  // Drops the older half in one go: at 10000 lines the first 5000 leave, and the next 5000 writes
  // need no erase.
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
  s.lines.push_back(std::move(line));
}
}  // namespace

void Log::Info(std::string_view message) { Write("info: ", message); }
void Log::Error(std::string_view message) { Write("error: ", message); }
void Log::SetEnabled(bool enabled) { std::lock_guard l(State().mutex); State().enabled = enabled; }
bool Log::Enabled() { std::lock_guard l(State().mutex); return State().enabled || State().forced; }
// The two switches are kept apart, so lifting the force brings back whatever SetEnabled stored
// last, even if that call came while forced.
void Log::SetForcedOn(bool forced) { std::lock_guard l(State().mutex); State().forced = forced; }
void Log::SetEchoToStderr(bool echo) { std::lock_guard l(State().mutex); State().echo = echo; }
std::vector<std::string> Log::TakeLines() {
  std::lock_guard l(State().mutex);
  std::vector<std::string> out;
  // The swap hands over the lines without copying them and leaves the sink empty.
  out.swap(State().lines);
  return out;
}
std::vector<std::string> Log::Lines() {
  std::lock_guard l(State().mutex);
  return State().lines;
}
void Log::Clear() { std::lock_guard l(State().mutex); State().lines.clear(); }

}  // namespace Engine
