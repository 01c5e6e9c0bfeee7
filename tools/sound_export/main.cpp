// sound_export: writes every sound effect of the game and the background music as WAV files into a
// folder, so they can be listened to and measured (for example with `sox FILE.wav -n stat`).
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "game/screens/background_score.h"
#include "game/screens/game_sounds.h"

namespace {

void Put(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A canonical 16-bit PCM WAV file of interleaved stereo samples.
bool WriteWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t rate = Engine::Synth::kSampleRate, channels = Engine::Synth::kChannels;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  Put(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  Put(out, 16, 4);
  Put(out, 1, 2);  // PCM
  Put(out, channels, 2);
  Put(out, rate, 4);
  Put(out, rate * channels * 2, 4);
  Put(out, channels * 2, 2);
  Put(out, 16, 2);
  out.write("data", 4);
  Put(out, dataBytes, 4);
  for (std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sound_export FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int failed = 0;
  auto write = [&](const std::string& name, const std::vector<std::int16_t>& samples) {
    const auto path = folder / (name + ".wav");
    if (!WriteWav(path, samples)) {
      std::fprintf(stderr, "sound_export: cannot write %s\n", path.c_str());
      ++failed;
    } else {
      std::printf("%s\n", path.c_str());
    }
  };
  for (const std::string& name : Project::Game::GameSounds::Names()) write(name, Project::Game::GameSounds::Make(name));
  Project::Game::BackgroundScore score;
  write(Project::Game::GameSounds::kMusic, score.TakeSamples());
  return failed == 0 ? 0 : 1;
}
