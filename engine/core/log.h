#pragma once
// Engine logging: one switch for the whole run, stderr plus an in-memory sink that tests and the
// automation driver read back. Safe from any thread.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Log {
 public:
  /// Writes an information line (when logging is on).
  static void Info(std::string_view message);
  /// Writes an error line (when logging is on).
  static void Error(std::string_view message);
  /// Turns all logging on or off; ignored while forced on.
  static void SetEnabled(bool enabled);
  /// True when lines are being written.
  static bool Enabled();
  /// Keeps logging on whatever SetEnabled says (the --log flag).
  static void SetForcedOn(bool forced);
  /// Sends lines to stderr as well as the memory sink (on by default).
  static void SetEchoToStderr(bool echo);
  /// Every line since the last TakeLines (each prefixed "info: " or "error: ").
  static std::vector<std::string> TakeLines();
  /// A copy of every line still in the memory sink, without removing them (other threads may be logging).
  static std::vector<std::string> Lines();
  /// Empties the memory sink.
  static void Clear();
};

/// Shorthand for Log::Info.
inline void LogInfo(std::string_view m) { Log::Info(m); }
/// Shorthand for Log::Error.
inline void LogError(std::string_view m) { Log::Error(m); }

}  // namespace Engine
