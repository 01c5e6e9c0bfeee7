/*
 * Splits analytics work between the main thread and one worker thread. Event lines and dependency
 * checks enter a single job queue under the mutex; the worker takes them in order, appending lines
 * to the file and holding each check for its delay. Finished checks land in a second queue, which
 * a task posted to the main thread empties by calling the callbacks. The in-memory event record
 * and the collection flag take no lock, so logging and taking the record belong on the main
 * thread, while the file descriptor is the worker's until it has been joined.
 */
#include "services/analytics/local_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/main_thread_dispatcher.h"
#include "engine/platform/clock.h"

namespace Services {

LocalAnalytics::LocalAnalytics(const AnalyticsSettings& settings, std::string filePath)
    : settings_(settings), filePath_(std::move(filePath)), available_(settings.available) {
  // Started in the body, once every member the worker reads has been initialised.
  worker_ = std::thread([this] { Work(); });
}

LocalAnalytics::~LocalAnalytics() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // The worker leaves its loop only when the queue is empty, so after the join all lines have been
  // handled and the descriptor can be closed without the lock.
  worker_.join();
  if (fd_ >= 0) ::close(fd_);
}

void LocalAnalytics::CheckAndFixDependenciesAsync(CheckDone done) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(Job{std::move(done), {}});
  }
  wake_.notify_all();
}

void LocalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) { collecting_ = enabled; }

void LocalAnalytics::LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) {
  if (!collecting_) {
    Engine::LogInfo("analytics: collection is off; dropped " + name);
    return;
  }
  AnalyticsEvent event{Engine::Clock::Now(), name, std::move(parameters)};
  if (!filePath_.empty()) {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(Job{{}, event.ToJsonLine() + "\n"});
    }
    wake_.notify_all();
  }
  // With the limit of 1000, the 1001st event pushes out the first and the dropped count becomes 1.
  if (record_.size() == kRecordLimit) {
    record_.pop_front();
    ++dropped_;
  }
  record_.push_back(std::move(event));
}

std::string LocalAnalytics::DefaultAppName() const { return "[DEFAULT]"; }

void LocalAnalytics::SetAvailable(bool available) {
  std::lock_guard lock(mutex_);
  available_ = available;
}

bool LocalAnalytics::Available() const {
  std::lock_guard lock(mutex_);
  return available_;
}

LocalAnalytics::SentRecord LocalAnalytics::TakeSent() {
  SentRecord out{{std::make_move_iterator(record_.begin()), std::make_move_iterator(record_.end())}, dropped_};
  record_.clear();
  dropped_ = 0;
  return out;
}

bool LocalAnalytics::WaitIdle(double seconds) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return jobs_.empty() && !busy_; });
}

void LocalAnalytics::Settle(double seconds) {
  constexpr int kRounds = 8;  // an answer may start another check (the rank report does)
  for (int i = 0; i < kRounds; ++i) {
    // Each round may wait the full time, so with 0.5 seconds the waits alone can add up to 4
    // seconds.
    WaitIdle(seconds);
    if (Engine::MainThreadDispatcher::Pending() == 0) return;
    Engine::MainThreadDispatcher::Drain();
  }
}

void LocalAnalytics::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (jobs_.empty()) break;  // stopping, and nothing left to write
    busy_ = true;
    if (jobs_.front().done) {
      CheckDone done = std::move(jobs_.front().done);
      jobs_.pop_front();
      // Once stopping, a check is discarded without an answer, but the loop goes on to the lines
      // behind it.
      if (!stopping_) RunCheck(lock, std::move(done));
    } else {
      // Everything queued behind the first line goes out with it, in one write.
      std::string batch;
      // Stopping at the next check keeps queue order: line, line, check, line gives one write of
      // two lines, then the check, then the last line.
      while (!jobs_.empty() && !jobs_.front().done) {
        batch += jobs_.front().line;
        jobs_.pop_front();
      }
      // Unlocked during disk access so that LogEvent can keep queueing; busy_ stays true, so
      // WaitIdle does not mistake the emptied queue for idle.
      lock.unlock();
      Append(batch);
      lock.lock();
    }
    busy_ = false;
    idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

void LocalAnalytics::RunCheck(std::unique_lock<std::mutex>& lock, CheckDone done) {
  // The check takes its time like a real one, but a quit does not wait for it.
  wake_.wait_for(lock, std::chrono::milliseconds(settings_.checkMilliseconds), [this] { return stopping_ || hurry_; });
  if (stopping_) return;
  // Availability is read after the delay, so a SetAvailable call made during the wait decides this
  // answer.
  answers_.emplace_back(std::move(done), available_ ? DependencyStatus::Available : settings_.unavailableStatus);
  std::weak_ptr<int> alive = alive_;
  Engine::MainThreadDispatcher::Post([this, alive] {
    if (alive.lock()) RunAnswers();
  });
}

void LocalAnalytics::RunAnswers() {
  std::deque<std::pair<CheckDone, DependencyStatus>> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapping takes all answers at once. FinishPendingChecks may have run them already, in which
    // case the posted task finds an empty queue and does nothing.
    ready.swap(answers_);
  }
  for (auto& [done, status] : ready) done(status);  // outside the lock: an answer may start another check
}

void LocalAnalytics::FinishPendingChecks(double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  {
    std::lock_guard lock(mutex_);
    hurry_ = true;
  }
  wake_.notify_all();
  for (;;) {
    const bool idle = WaitIdle(std::chrono::duration<double>(until - std::chrono::steady_clock::now()).count());
    RunAnswers();
    std::lock_guard lock(mutex_);
    // Callbacks just run may have queued new checks, so the queues are looked at again before
    // leaving. The break also releases this lock before the one below is taken.
    if (!idle || std::chrono::steady_clock::now() >= until || (jobs_.empty() && !busy_ && answers_.empty())) break;
  }
  std::lock_guard lock(mutex_);
  hurry_ = false;
}

void LocalAnalytics::Append(const std::string& text) {
  // One failure to open or write is final: later batches are discarded without another attempt or
  // log line.
  if (fileFailed_) return;
  if (fd_ < 0) {
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(filePath_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
    fd_ = ::open(filePath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      fileFailed_ = true;
      Engine::LogError("analytics: cannot open " + filePath_ + " (" + std::strerror(errno) + "); events are not written");
      return;
    }
  }
  std::size_t done = 0;
  while (done < text.size()) {
    // A write may take only part of the text: if 60 of 100 bytes go out, the next call starts at
    // byte 60 with 40 left.
    const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fileFailed_ = true;
      Engine::LogError("analytics: cannot write " + filePath_ + " (" + std::strerror(errno) + "); events are not written");
      return;
    }
    done += static_cast<std::size_t>(n);
  }
}

std::string LocalAnalytics::PathBeside(const std::string& prefsPath, const std::string& defaultPrefsPath,
                                       const std::string& fileName) {
  // An empty path or ":memory:" has no folder of its own, so the default store's is used. A store
  // at "data/prefs.db" puts the file in "data".
  const std::string store = prefsPath.empty() || prefsPath == ":memory:" ? defaultPrefsPath : prefsPath;
  const std::filesystem::path folder = std::filesystem::path(store).parent_path();
  return (folder / fileName).string();
}

LocalAnalytics* LocalAnalytics::Active() { return dynamic_cast<LocalAnalytics*>(&AnalyticsService::Current()); }

}  // namespace Services
