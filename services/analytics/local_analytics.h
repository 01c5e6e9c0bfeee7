#pragma once
// LocalAnalytics: the analytics service stand-in. Its dependency check runs on its own worker thread and
// answers, after the set delay, Available or the set failure (both from settings; tests can change
// availability while it runs); the answer reaches the caller on the main thread. Every event logged while
// collection is on is kept for the automation driver and appended to the event file as one JSON line.
// The main thread only queues the line; the worker writes what has queued up with one write, so a frame
// never waits for the disk; the destructor writes whatever is still queued, so a normal quit loses nothing.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "services/analytics/analytics_event.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/analytics_settings.h"

namespace Services {

/// The local analytics service (start it once, on the main thread).
class LocalAnalytics final : public AnalyticsService {
 public:
  /// The events logged since the last TakeSent, and how many older ones the record had to let go.
  struct SentRecord {
    std::vector<AnalyticsEvent> events;  ///< oldest first
    std::size_t dropped = 0;             ///< events left out because the record was full
  };
  /// Events kept for TakeSent before the oldest are let go (the file keeps them all).
  static constexpr std::size_t kRecordLimit = 1000;

  /// A service with these settings appending to filePath (empty: no file, events only kept for TakeSent).
  LocalAnalytics(const AnalyticsSettings& settings, std::string filePath);
  /// Writes every queued event, drops checks still waiting (their answers would reach nobody), stops the worker.
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;

  void CheckAndFixDependenciesAsync(CheckDone done) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;
  void LogEvent(const std::string& name, std::vector<AnalyticsParameter> parameters) override;
  std::string DefaultAppName() const override;

  /// Makes later checks answer Available (true) or the settings' failure status (false).
  void SetAvailable(bool available);
  /// Whether checks answer Available.
  bool Available() const;
  /// Whether events are being collected (off until the game turns it on).
  bool CollectionEnabled() const { return collecting_; }
  /// The events logged since the last call (main thread).
  SentRecord TakeSent();
  /// Waits up to seconds of real time until no check and no write is queued or running; true when idle.
  bool WaitIdle(double seconds);
  /// Lets checks in flight answer and runs the queued main-thread work now, until nothing is left
  /// (main thread, between frames; for the driver and tests, so what was sent does not depend on thread timing).
  void Settle(double seconds);
  /// Answers every check still queued or running at once and runs the answers here (main thread), until
  /// none is left or seconds have passed: a quit then keeps the events of the last presses.
  void FinishPendingChecks(double seconds);
  /// Where events are appended (empty: nowhere).
  const std::string& FilePath() const { return filePath_; }

  /// The event file beside the preference store at prefsPath (its folder; the default store's folder
  /// for an in-memory store).
  static std::string PathBeside(const std::string& prefsPath, const std::string& defaultPrefsPath,
                                const std::string& fileName);
  /// The current service when it is a LocalAnalytics, else null.
  static LocalAnalytics* Active();

 private:
  struct Job {
    CheckDone done;    // a check when set
    std::string line;  // else a line to append
  };

  void Work();
  void RunCheck(std::unique_lock<std::mutex>& lock, CheckDone done);
  void Append(const std::string& text);
  void RunAnswers();

  const AnalyticsSettings settings_;
  const std::string filePath_;
  bool collecting_ = false;
  std::deque<AnalyticsEvent> record_;
  std::size_t dropped_ = 0;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Job> jobs_;
  bool available_;
  bool busy_ = false;
  bool stopping_ = false;
  bool hurry_ = false;  // checks answer without their delay
  std::deque<std::pair<CheckDone, DependencyStatus>> answers_;  // answered, waiting for the main thread
  int fd_ = -1;
  bool fileFailed_ = false;
  // Answers posted to the main thread hold this weakly: one arriving after the service is gone is dropped.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::thread worker_;
};

}  // namespace Services
