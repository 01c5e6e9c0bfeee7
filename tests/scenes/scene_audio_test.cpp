/*
 * Loads the game scene, lets 1.1 seconds of game time pass and then looks at the sound objects the
 * scene has made. Each effect clip must exist and hold frames, with none left pending, and the
 * music source must be playing the clip that GameSounds hands out.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "game/screens/audio_manager.h"
#include "game/screens/background_music.h"
#include "game/screens/game_sounds.h"
#include "tests/support/game_fixture.h"

using namespace Project::Game;

TEST(SceneAudio, EveryClipIsMadeByTheTimeTheMusicStarts) {
  TestSupport::GameFixture game;
  ASSERT_TRUE(game.Load("MainScene"));
  game.Seconds(1.1);
  AudioManager* audio = AudioManager::FindExisting();
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->object().name(), "AudioManager");
  std::vector<std::shared_ptr<Engine::AudioClip>> clips{audio->clickSound, audio->gameOverSound, audio->startButtonSound,
                                                        audio->flyCoin, audio->reduceCoin, audio->blockOverSound->clip};
  // The size is checked first, since the loop below would pass just as well over an empty list.
  ASSERT_EQ(audio->breakLineSound.size(), 4u);
  clips.insert(clips.end(), audio->breakLineSound.begin(), audio->breakLineSound.end());
  for (const auto& clip : clips) {
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->frames(), 0u) << clip->name();
  }
  EXPECT_FALSE(GameSounds::HasPending());

  BackgroundMusic* music = BackgroundMusic::FindExisting();
  ASSERT_NE(music, nullptr);
  ASSERT_TRUE(music->CurrentAudioSource);
  EXPECT_TRUE(music->CurrentAudioSource->isPlaying());
  EXPECT_EQ(music->CurrentAudioSource->clip, GameSounds::Music());
  // The length is in seconds; the tolerance only absorbs rounding.
  EXPECT_NEAR(music->BGMusicMain->Length(), 32.0, 1e-6);
}
