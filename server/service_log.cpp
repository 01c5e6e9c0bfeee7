/*
 * Line holds the mutex while the sink runs, so lines from several threads do not mix; a sink must
 * not call Line or SetSink itself.
 */
#include "server/service_log.h"

#include <cstdio>
#include <utility>

namespace Project::Service {

ServiceLog& ServiceLog::Instance() {
  static ServiceLog log;
  return log;
}

void ServiceLog::Line(const std::string& line) {
  std::lock_guard lock(mutex_);
  if (sink_) {
    sink_(line);
    return;
  }
  std::fprintf(stderr, "blockpuzzle-leaderboard: %s\n", line.c_str());
  std::fflush(stderr);
}

void ServiceLog::SetSink(Sink sink) {
  std::lock_guard lock(mutex_);
  sink_ = std::move(sink);
}

}  // namespace Project::Service
