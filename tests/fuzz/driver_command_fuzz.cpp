// The driver's commands, as a test script or a stranger on its pipe sends them: every line gets exactly
// one JSON answer and the game goes on. Each input is a few lines played on a fresh game; its first byte
// picks the scene it starts in and whether the tutorials are still ahead.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/fuzz/fuzz_game.h"

namespace {

constexpr int kMaxLines = 12;

// Commands that only take longer with larger counts (frames to step, drag steps, waits) are let through up
// to a second of game time, so an input is judged in milliseconds; their range checks have unit tests.
bool TooSlow(const std::string& line) {
  const nlohmann::json r = nlohmann::json::parse(line, nullptr, false);
  if (!r.is_object()) return false;
  for (const char* key : {"frames", "seconds", "steps", "wait", "advance", "backspaces"}) {
    const auto it = r.find(key);
    if (it == r.end() || !it->is_number()) continue;
    const double v = it->get<double>();
    const double limit = std::string(key) == "seconds" ? 1 : std::string(key) == "advance" ? 1e12 : 60;
    if (v > limit) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kScenes[] = {"MainScene", "Main Menu", "Logo"};
  Fuzzing::FuzzGame& game = Fuzzing::FuzzGame::Get();
  game.Reset(kScenes[data[0] % 3], {}, (data[0] & 8) != 0);
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  std::string line;
  for (int n = 0; n < kMaxLines && std::getline(in, line); ++n) {
    if (TooSlow(line)) continue;
    const std::string answer = game.Command(line);
    const nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
    // One answer per line, always a JSON object with "ok".
    if (!parsed.is_object() || !parsed.contains("ok") || answer.find('\n') != std::string::npos) std::abort();
    if (line.find("\"quit\"") != std::string::npos) break;
  }
  return 0;
}
