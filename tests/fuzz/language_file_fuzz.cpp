// A language file as it may arrive from a translator or a damaged install: the manager loads it (or falls
// back to English), and every lookup answers a text or none.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/resources.h"
#include "game/screens/localization_manager.h"
#include "tests/fuzz/fuzz_game.h"

using Project::Game::LocalizationManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string dir = [] {
    const auto path = std::filesystem::temp_directory_path() / ("fuzz-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path.string();
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  Fuzzing::FuzzGame& game = Fuzzing::FuzzGame::Get();
  game.Reset("Logo");
  // The broken file is French; the English beside it is the input too, so both paths of the fallback run.
  std::ofstream(dir + "/strings-fr.xml", std::ios::binary) << text;
  std::ofstream(dir + "/strings-en.xml", std::ios::binary) << text;
  const std::string dataDir = Engine::Resources::DataDir();
  Engine::Resources::SetDataDir(dir);
  {
    Engine::Object& holder = game.Runtime().ActiveScene().CreateObject("LanguageFuzz");
    auto& manager = holder.AddComponent<LocalizationManager>();
    manager.SetLanguage("FR");
    for (const char* tag : {"play", "", "score", "a"}) (void)manager.GetLocalizedTextForTag(tag);
    (void)LocalizationManager::Localized("play", "PLAY", "7");
    holder.Destroy();
  }
  game.Command(R"({"cmd":"step","frames":1})");  // frees the destroyed manager
  Engine::Resources::SetDataDir(dataDir);
  return 0;
}
