// A stored game record as a damaged store may hold it: it is read whole or refused with a reason, and a
// record that was read writes a text that reads back.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/rules/game_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Project::Game::Rules::GameRecord;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string problem;
  const auto record = GameRecord::Parse(text, problem);
  if (!record) return 0;
  std::string again;
  if (!GameRecord::Parse(record->Text(), again)) std::abort();
  return 0;
}
