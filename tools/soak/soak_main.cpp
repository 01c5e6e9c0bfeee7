// The soak bot: plays seeded sessions of the game through its automation driver, every mode in turn,
// adverts at the settings' fill and at 1 in turn, several at once, and checks what must always hold
// after every step. A failure prints its seed and the command list that replays it.
//
//   soak --game build/asan/blockpuzzle --games N [--first-seed S] [--jobs J] [--steps K] [--out DIR]
//        [--leaderboard http://127.0.0.1:PORT]
//   soak --game build/asan/blockpuzzle --kills N [--jobs J] [--out DIR]   (N kills, split over J stores)
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/soak/kill_round.h"
#include "tools/soak/soak_game.h"

namespace {

struct Options {
  std::string game;
  std::string out = "/tmp/soak";
  std::string leaderboard;
  std::uint64_t firstSeed = 1;
  int games = 10;
  int jobs = 4;
  int steps = 300;
  int kills = 0;
};

constexpr const char* kModes[] = {"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"};

bool Parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return false;
    const std::string v = argv[++i];
    if (a == "--game") o.game = v;
    else if (a == "--out") o.out = v;
    else if (a == "--leaderboard") o.leaderboard = v;
    else if (a == "--first-seed") o.firstSeed = std::stoull(v);
    else if (a == "--games") o.games = std::stoi(v);
    else if (a == "--jobs") o.jobs = std::max(1, std::stoi(v));
    else if (a == "--steps") o.steps = std::stoi(v);
    else if (a == "--kills") o.kills = std::stoi(v);
    else return false;
  }
  return !o.game.empty();
}

// The shell line that replays a session from its saved commands.
std::string ReplayLine(const Options& o, const Soak::SoakResult& r, const std::string& commands) {
  std::string line = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + o.game;
  for (const std::string& a : r.arguments) line += " '" + a + "'";
  return line + " < " + commands;
}

// Kill rounds on o.jobs stores at once, o.kills in all.
int Kills(const Options& o) {
  std::mutex lock;
  std::map<std::string, std::int64_t> totals;
  std::vector<std::string> failures;
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j) {
    const int share = o.kills / o.jobs + (j < o.kills % o.jobs ? 1 : 0);
    workers.emplace_back([&, j, share] {
      Soak::KillRound round(o.game, o.out + "/kills-" + std::to_string(j), o.firstSeed + static_cast<std::uint64_t>(j), share);
      const bool ok = round.Run();
      std::lock_guard<std::mutex> guard(lock);
      for (const auto& [name, n] : round.Counts()) totals[name] += n;
      if (!ok) failures.push_back("store " + std::to_string(j) + " (" + o.out + "/kills-" + std::to_string(j) + "): " + round.Failure());
    });
  }
  for (std::thread& t : workers) t.join();
  for (const std::string& f : failures) std::printf("soak: KILLS FAILED %s\n", f.c_str());
  std::printf("soak: kill rounds on %d stores, %zu failed\n", o.jobs, failures.size());
  for (const auto& [name, n] : totals) std::printf("soak:   %-28s %lld\n", name.c_str(), static_cast<long long>(n));
  return failures.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  try {
    if (!Parse(argc, argv, o)) {
      std::fprintf(stderr, "usage: soak --game PROGRAM --games N [--first-seed S] [--jobs J] [--steps K] [--out DIR] [--leaderboard BASE]\n");
      return 2;
    }
  } catch (const std::exception&) {
    std::fprintf(stderr, "soak: a number was expected\n");
    return 2;
  }
  std::filesystem::create_directories(o.out);
  if (o.kills > 0) return Kills(o);
  std::atomic<int> next{0};
  std::mutex lock;
  std::map<std::string, std::int64_t> totals;
  int passed = 0, failed = 0;
  auto worker = [&] {
    for (int i = next++; i < o.games; i = next++) {
      Soak::SoakOptions s;
      s.program = o.game;
      s.seed = o.firstSeed + static_cast<std::uint64_t>(i);
      s.mode = kModes[s.seed % 5];
      s.fullFill = (s.seed / 5) % 2 == 1;
      s.tutorials = (s.seed / 10) % 4 == 0;  // one session in four meets the tutorials
      s.steps = o.steps;
      s.leaderboard = o.leaderboard;
      s.folder = o.out + "/seed-" + std::to_string(s.seed);
      std::filesystem::remove_all(s.folder);
      std::filesystem::create_directories(s.folder);
      const Soak::SoakResult r = Soak::SoakGame(s).Play();
      std::lock_guard<std::mutex> guard(lock);
      for (const auto& [name, n] : r.counts) totals[name] += n;
      if (r.passed) {
        ++passed;
        std::filesystem::remove_all(s.folder);
        continue;
      }
      ++failed;
      // The replay needs the store as it was at the start: none.
      const std::string commands = s.folder + "/commands.jsonl";
      std::ofstream out(commands);
      for (const std::string& c : r.commands) out << c << "\n";
      std::filesystem::remove(s.folder + "/prefs.db");
      std::printf("soak: FAILED seed %llu (%s, %s%s): %s\n  replay: %s\n", static_cast<unsigned long long>(s.seed),
                  s.mode.c_str(), s.fullFill ? "adverts at fill 1" : "adverts at the settings' fill",
                  s.tutorials ? ", tutorials ahead" : "", r.failure.c_str(),
                  ReplayLine(o, r, commands).c_str());
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < o.jobs; ++j) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();
  std::printf("soak: %d games, %d passed, %d failed\n", passed + failed, passed, failed);
  for (const auto& [name, n] : totals) std::printf("soak:   %-28s %lld\n", name.c_str(), static_cast<long long>(n));
  return failed == 0 ? 0 : 1;
}
