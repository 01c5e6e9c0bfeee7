// What an analytics report costs the frame: sending one event (its JSON line is made here, the worker
// thread writes it), and a whole button report with its counter kept in the store; no driver reads the
// record, so it stays full, as in a player's session.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <string>

#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "game/analytics/analytics_connector.h"
#include "services/analytics/local_analytics.h"

namespace {

std::string EventFile() { return "/tmp/blockpuzzle_bench_analytics_" + std::to_string(::getpid()) + ".jsonl"; }

void BM_SendEvent(benchmark::State& state) {
  const std::string path = EventFile();
  {
    Services::LocalAnalytics service(Services::AnalyticsSettings{}, path);
    service.SetAnalyticsCollectionEnabled(true);
    for (auto _ : state) {
      service.LogEvent("BUTTON_TRACKING", {{"Props_type", "bomb"}, {"gold_spend", 12}, {"gold_spend", 36}, {"status", ""}});
    }
  }
  ::unlink(path.c_str());
}
BENCHMARK(BM_SendEvent)->Unit(benchmark::kMicrosecond);

void BM_ButtonReport(benchmark::State& state) {
  Engine::Log::SetEnabled(false);
  const std::string path = EventFile();
  {
    Engine::Prefs prefs;
    prefs.Open(":memory:");
    Engine::Prefs::SetCurrent(&prefs);
    Services::LocalAnalytics service(Services::AnalyticsSettings{}, path);
    Services::AnalyticsService* previous = Services::LocalAnalytics::Active();
    Services::AnalyticsService::SetCurrent(&service);
    auto* connector = Project::Game::AnalyticsConnector::Instance();
    for (auto _ : state) {
      connector->Tracking_PauseGame(Services::DependencyStatus::Available);
    }
    Services::AnalyticsService::SetCurrent(previous);
    Engine::Prefs::SetCurrent(nullptr);
  }
  ::unlink(path.c_str());
  Engine::Log::SetEnabled(true);
}
BENCHMARK(BM_ButtonReport)->Unit(benchmark::kMicrosecond);

}  // namespace
