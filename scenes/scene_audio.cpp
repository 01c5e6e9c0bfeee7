/*
 * Creates one object for effects and one for music and fills in their components. AudioManager
 * gets its clips from GameSounds and pointers to two audio sources, one on its own object and one
 * on a child.
 */
#include "scenes/scene_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/screens/audio_manager.h"
#include "game/screens/background_music.h"
#include "game/screens/game_sounds.h"
#include "game/screens/sound_maker.h"

namespace Scenes {
using namespace Project::Game;

void SceneAudio::Build(Engine::Scene& scene) {
  Engine::Object& manager = scene.CreateObject("AudioManager");
  auto& effects = manager.AddComponent<Engine::AudioSource>();
  // This source keeps its own clip, while the one on the manager object is given none here.
  auto& blockOver = manager.AddChild("BlockOverSound").AddComponent<Engine::AudioSource>();
  blockOver.clip = GameSounds::Ahead(GameSounds::kBlockOver);
  auto& audio = manager.AddComponent<AudioManager>();
  audio.audioSource = &effects;
  audio.blockOverSound = &blockOver;
  audio.clickSound = GameSounds::Ahead(GameSounds::kClick);
  audio.gameOverSound = GameSounds::Ahead(GameSounds::kGameOver);
  audio.startButtonSound = GameSounds::Ahead(GameSounds::kStart);
  audio.flyCoin = GameSounds::Ahead(GameSounds::kCoinFly);
  audio.reduceCoin = GameSounds::Ahead(GameSounds::kCoinSpend);
  audio.breakLineSound = GameSounds::Ahead(GameSounds::BreakLineNames());
  // The board's own sounds, so they are made with the rest rather than on first play.
  GameSounds::Ahead(GameSounds::Names());
  manager.AddComponent<SoundMaker>();

  Engine::Object& music = scene.CreateObject("BackgroundMusic");
  // The source is only given its volume; the music clip goes to the BackgroundMusic component
  // beside it.
  auto& source = music.AddComponent<Engine::AudioSource>();
  source.volume = kMusicVolume;
  music.AddComponent<BackgroundMusic>().BGMusicMain = GameSounds::Music();
}

}  // namespace Scenes
