// A saved game as the store hands it back, laid out on the board and played: whatever the document says
// (cells out of range, unknown shapes, odd bombs, a clock run down), the board comes up, a move is
// played or refused, and the game goes on. The first byte picks the mode.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/scene_catalog.h"
#include "tests/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kModes[] = {"CLASSIC", "TIMED", "BLAST", "ADVANCE", "CHALLENGE"};
  const std::string mode = kModes[data[0] % 5];
  std::string problem;
  Scenes::SetStartMode(mode, problem);
  Fuzzing::FuzzGame& game = Fuzzing::FuzzGame::Get();
  const std::string document(reinterpret_cast<const char*>(data) + 1, size - 1);
  game.Reset("MainScene", [&](Engine::Prefs& prefs) { prefs.SetString("GameProgress" + mode, document); });
  game.Command(R"({"cmd":"step","frames":30})");
  for (int slot = 0; slot < 3; ++slot) {
    const nlohmann::json r = nlohmann::json::parse(
        game.Command(R"({"cmd":"place","slot":)" + std::to_string(slot) + R"(,"row":4,"col":4})"), nullptr, false);
    if (!r.is_object()) std::abort();
  }
  const nlohmann::json state = nlohmann::json::parse(game.Command(R"({"cmd":"state"})"), nullptr, false);
  if (!state.is_object() || !state.value("ok", false)) std::abort();
  return 0;
}
