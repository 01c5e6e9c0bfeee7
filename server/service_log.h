#pragma once
// ServiceLog: the service's log lines (access lines and notices), one whole line at a time from any
// thread, to stderr unless a test or the program gives another sink. Nothing secret is ever passed here.
#include <functional>
#include <mutex>
#include <string>

namespace Project::Service {

class ServiceLog {
 public:
  using Sink = std::function<void(const std::string& line)>;

  /// The one log of the process.
  static ServiceLog& Instance();
  /// Writes one line.
  void Line(const std::string& line);
  /// Sends the lines to sink instead (an empty sink means stderr again).
  void SetSink(Sink sink);

 private:
  std::mutex mutex_;
  Sink sink_;
};

}  // namespace Project::Service
