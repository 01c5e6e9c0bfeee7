// The sound and music switches, the buttons that flip them and the background music, on a runtime of
// their own with an in-memory store and no sound output (sources keep time all the same).
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/platform/prefs.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/screens/audio_manager.h"
#include "game/screens/background_music.h"
#include "game/screens/input_manager.h"
#include "game/screens/music_button.h"
#include "game/screens/sound_button.h"

namespace Project::Game {
namespace {
using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Synth;
using Engine::Waveform;

// The length is what matters to these tests, since a source counts as playing until its clip's
// time is up.
std::shared_ptr<AudioClip> ToneClip(const char* name, float seconds) {
  return AudioClip::FromSamples(name, Synth::Tone(Waveform::Sine, 440, seconds, 0.3f));
}

// Records what one of the class-wide events sends, while the recorder lives.
class EventLog {
 public:
  // The handler keeps a pointer to this recorder, so the recorder must stay where it was built.
  // The values are declared before the token and therefore exist before anything can be delivered.
  explicit EventLog(Engine::Event<bool>& e) : event_(e), token_(e.Subscribe([this](bool v) { values.push_back(v); })) {}
  // The events are static and outlive the recorder; without this they would go on calling into a
  // destroyed object.
  ~EventLog() { event_.Unsubscribe(token_); }
  std::vector<bool> values;

 private:
  Engine::Event<bool>& event_;
  Engine::Event<bool>::Token token_;
};

// Builds the manager, the music and their sources by hand in an empty scene, and keeps pointers to
// the sources so that tests can ask what is playing. Time moves only when a test steps the
// runtime.
class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store.Open(":memory:");
    // The manager reads its stored switches as soon as it is created, so the store has to be
    // current before any test builds one.
    Engine::Prefs::SetCurrent(&store);
  }
  void TearDown() override {
    // Touch availability and the current store are static. The flag goes back to its usual value,
    // and the store is detached before the fixture destroys it.
    InputManager::isTouchAvailable = true;
    Engine::Prefs::SetCurrent(nullptr);
  }
  // Turns seconds into frames at 60 a second, rounded to the nearest: 0.95 s gives 57 frames, and
  // the added half keeps a product just under 57 from being cut to 56.
  void Seconds(double s) { rt.StepFrames(static_cast<int>(s * 60 + 0.5)); }

  // An "AudioManager" object as the scenes build it, with short stand-in clips.
  AudioManager& MakeManager() {
    Engine::Object& o = rt.ActiveScene().CreateObject("AudioManager");
    effects = &o.AddComponent<AudioSource>();
    blockOver = &o.AddChild("BlockOverSound").AddComponent<AudioSource>();
    blockOver->clip = ToneClip("block_over", 0.8f);
    // The switches are settled, and an off switch is announced, inside this call. Stored values
    // and event recorders must therefore be ready before it, while the sources and clips can be
    // wired after it.
    AudioManager& audio = o.AddComponent<AudioManager>();
    audio.audioSource = effects;
    audio.blockOverSound = blockOver;
    audio.clickSound = ToneClip("click", 0.05f);
    audio.gameOverSound = ToneClip("game_over", 1.0f);
    return audio;
  }
  BackgroundMusic& MakeMusic() {
    Engine::Object& o = rt.ActiveScene().CreateObject("BackgroundMusic");
    music = &o.AddComponent<AudioSource>();
    BackgroundMusic& bg = o.AddComponent<BackgroundMusic>();
    bg.BGMusicMain = ToneClip("music", 4.0f);
    return bg;
  }

  Engine::Prefs store;
  Engine::Runtime rt;
  AudioSource* effects = nullptr;
  AudioSource* blockOver = nullptr;
  AudioSource* music = nullptr;
  // Told apart by address alone; their content plays no part.
  const Engine::Sprite onSprite{}, offSprite{};
};

TEST_F(AudioTest, AFreshInstallHasBothOnAndTheMusicStartsOneSecondAfterItsFirstFrame) {
  // The recorders come before the manager, because its announcements are made while it is being
  // created.
  EventLog sound(AudioManager::OnSoundStatusChangedEvent), musicLog(AudioManager::OnMusicStatusChangedEvent);
  AudioManager& audio = MakeManager();
  EXPECT_TRUE(audio.isSoundEnabled);
  EXPECT_TRUE(audio.isMusicEnabled);
  EXPECT_TRUE(sound.values.empty() && musicLog.values.empty()) << "nothing is announced for a switch that is on";
  MakeMusic();
  rt.StepFrames(1);  // the music's first frame
  // 57 frames after the first one the music must still be silent; the next 6 take it to 1.05 s,
  // just past the one-second delay.
  Seconds(0.95);
  EXPECT_FALSE(music->isPlaying());
  Seconds(0.1);
  ASSERT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  Seconds(5);
  EXPECT_TRUE(music->isPlaying()) << "loops past the 4 s clip";
}

// The stored value is the reverse of the flag: 1 means off, 0 means on, and no entry at all counts
// as on.
TEST_F(AudioTest, SwitchesOffAreStoredAsOneAndAnnouncedOnceAtTheNextStart) {
  const struct {
    bool soundOff, musicOff;
  } cases[] = {{true, false}, {false, true}, {true, true}};
  for (const auto& c : cases) {
    // Each case starts like a fresh install; otherwise the values stored by the previous case
    // would set the first manager's switches.
    store.DeleteKey("isSoundEnabled");
    store.DeleteKey("isMusicEnabled");
    {
      AudioManager& first = MakeManager();
      if (c.soundOff) first.ToggleSoundStatus();
      if (c.musicOff) first.ToggleMusicStatus();
      first.object().Destroy();
      // Gives the destroyed manager a frame to go, so that the next one stands for a new start.
      rt.StepFrames(1);
    }
    // The default of -1 is never stored, so it proves that a switch nobody touched wrote nothing.
    EXPECT_EQ(store.GetInt("isSoundEnabled", -1), c.soundOff ? 1 : -1);
    EXPECT_EQ(store.GetInt("isMusicEnabled", -1), c.musicOff ? 1 : -1);
    // Subscribed only now, so the toggles of the first manager are not recorded, just what the
    // next one announces on creation.
    EventLog sound(AudioManager::OnSoundStatusChangedEvent), musicLog(AudioManager::OnMusicStatusChangedEvent);
    AudioManager& next = MakeManager();
    EXPECT_EQ(next.isSoundEnabled, !c.soundOff);
    EXPECT_EQ(next.isMusicEnabled, !c.musicOff);
    EXPECT_EQ(sound.values, c.soundOff ? std::vector<bool>{false} : std::vector<bool>{});
    EXPECT_EQ(musicLog.values, c.musicOff ? std::vector<bool>{false} : std::vector<bool>{});
    // Flips whatever was restored: a sound that was off comes on and stores 0, one that was on
    // goes off and stores 1.
    next.ToggleSoundStatus();
    EXPECT_EQ(store.GetInt("isSoundEnabled", -1), c.soundOff ? 0 : 1) << "switching back on stores 0";
    next.object().Destroy();
    rt.StepFrames(1);
  }
}

class SoundButtonTest : public AudioTest {
 protected:
  SoundButton& MakeButton() {
    Engine::Object& o = rt.ActiveScene().CreateObject("SoundButton");
    image = &o.AddComponent<Engine::Image>();
    button = &o.AddComponent<Engine::Button>();
    SoundButton& b = o.AddComponent<SoundButton>();
    b.btnSound = button;
    b.btnSoundImage = image;
    b.soundOnSprite = &onSprite;
    b.soundOffSprite = &offSprite;
    return b;
  }
  Engine::Image* image = nullptr;
  Engine::Button* button = nullptr;
};

TEST_F(SoundButtonTest, APressClicksOnceBeforeTheSwitchGoesOffOrAfterItComesOn) {
  AudioManager& audio = MakeManager();
  MakeButton();
  rt.StepFrames(1);
  EXPECT_EQ(image->sprite, &onSprite);

  // The click is started before the switch goes off, and switching off does not cut it short, so
  // it still counts as playing.
  button->onClick.Invoke();
  EXPECT_FALSE(audio.isSoundEnabled);
  EXPECT_EQ(effects->oneShotsPlaying(), 1u) << "the click of the press, while sound was still on";
  EXPECT_EQ(image->sprite, &offSprite);

  // The click lasts 0.05 s, about 3 frames, and 12 are stepped. Without the wait the first click
  // would be added to the count below.
  Seconds(0.2);  // the click is over
  button->onClick.Invoke();
  EXPECT_TRUE(audio.isSoundEnabled);
  EXPECT_EQ(effects->oneShotsPlaying(), 1u) << "the click of the change, now that sound is on";
  EXPECT_EQ(image->sprite, &onSprite);
}

TEST_F(SoundButtonTest, AButtonShownAgainFollowsChangesMadeWhileHidden) {
  AudioManager& audio = MakeManager();
  SoundButton& b = MakeButton();
  rt.StepFrames(1);
  b.object().SetActive(false);
  audio.ToggleSoundStatus();
  EXPECT_EQ(AudioManager::OnSoundStatusChangedEvent.ListenerCount(), 0u) << "a hidden button does not listen";
  // The change was made while nobody listened, so the button has to read the current state again
  // when it is shown.
  b.object().SetActive(true);
  EXPECT_EQ(image->sprite, &offSprite);
  audio.ToggleSoundStatus();
  EXPECT_EQ(image->sprite, &onSprite);
}

TEST_F(SoundButtonTest, PressesWhileTouchesAreRefusedChangeNothing) {
  AudioManager& audio = MakeManager();
  MakeButton();
  Engine::Object& mo = rt.ActiveScene().CreateObject("MusicButton");
  auto& musicImage = mo.AddComponent<Engine::Image>();
  auto& musicButton = mo.AddComponent<Engine::Button>();
  auto& mb = mo.AddComponent<MusicButton>();
  mb.btnMusic = &musicButton;
  mb.btnMusicImage = &musicImage;
  mb.musicOnSprite = &onSprite;
  mb.musicOffSprite = &offSprite;
  rt.StepFrames(1);

  // The presses go straight to onClick, so the refusal has to come from the handlers behind the
  // buttons and not from the buttons themselves.
  InputManager::isTouchAvailable = false;
  button->onClick.Invoke();
  musicButton.onClick.Invoke();
  EXPECT_TRUE(audio.isSoundEnabled);
  EXPECT_TRUE(audio.isMusicEnabled);
  // A toggle would have stored a 1 here, so the absent keys show that the switches were not even
  // flipped and flipped back.
  EXPECT_FALSE(store.HasKey("isSoundEnabled"));
  EXPECT_FALSE(store.HasKey("isMusicEnabled"));
  EXPECT_EQ(effects->oneShotsPlaying(), 0u);

  InputManager::isTouchAvailable = true;  // the same presses act once touches are taken again
  musicButton.onClick.Invoke();
  EXPECT_FALSE(audio.isMusicEnabled);
  EXPECT_EQ(musicImage.sprite, &offSprite);
  EXPECT_EQ(effects->oneShotsPlaying(), 1u);
}

TEST_F(AudioTest, MusicOffPausesItAndOnResumesFromWhereItStopped) {
  AudioManager& audio = MakeManager();
  MakeMusic();
  rt.StepFrames(1);
  // The first of these two seconds is the starting delay, which leaves a play position of about 1
  // s; the tolerance below is three frames.
  Seconds(2.0);  // one second of music
  ASSERT_TRUE(music->isPlaying());
  audio.ToggleMusicStatus();
  EXPECT_FALSE(music->isPlaying());
  const double pausedAt = music->time();
  EXPECT_NEAR(pausedAt, 1.0, 0.05);
  Seconds(1.5);
  audio.ToggleMusicStatus();
  EXPECT_TRUE(music->isPlaying());
  // No frame runs between the toggle and this reading, so the position can be compared almost
  // exactly.
  EXPECT_NEAR(music->time(), pausedAt, 1e-6) << "resumed, not restarted";
}

TEST_F(AudioTest, MusicThatWasOffAtTheStartPlaysWhenSwitchedOn) {
  store.SetInt("isMusicEnabled", 1);
  AudioManager& audio = MakeManager();
  MakeMusic();
  rt.StepFrames(1);
  // Well past the one-second delay, so the silence comes from the switch and not from the wait.
  Seconds(1.5);
  EXPECT_FALSE(music->isPlaying());
  audio.ToggleMusicStatus();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
}

TEST_F(AudioTest, TheGameOverSoundsSecondPartFollowsAtHalfVolume) {
  AudioManager& audio = MakeManager();
  audio.PlayGameOverSound();
  EXPECT_EQ(effects->oneShotsPlaying(), 1u);
  // The first part is a one-shot on the effects source; the second plays on a source of its own
  // and must begin between 0.25 s and 0.35 s.
  Seconds(0.25);
  EXPECT_FALSE(blockOver->isPlaying());
  Seconds(0.1);
  EXPECT_TRUE(blockOver->isPlaying());
  EXPECT_FLOAT_EQ(blockOver->volume, 0.5f);

  // Both parts, 1.0 s and 0.8 s long, have ended by now, so anything heard after the next call
  // would be new.
  Seconds(2);
  audio.ToggleSoundStatus();
  audio.PlayGameOverSound();
  Seconds(0.5);
  EXPECT_EQ(effects->oneShotsPlaying(), 0u) << "sound off: neither part";
  EXPECT_FALSE(blockOver->isPlaying());
}

TEST_F(AudioTest, EffectsPlayOnlyWhileSoundIsOnAndAMissingClipIsSilent) {
  AudioManager& audio = MakeManager();
  audio.PlayOnShot(ToneClip("shot", 0.3f));
  audio.PlayOnShot(ToneClip("shot", 0.3f));
  EXPECT_EQ(effects->oneShotsPlaying(), 2u) << "effects overlap";
  audio.clickSound = nullptr;
  audio.PlayButtonClickSound();
  EXPECT_EQ(effects->oneShotsPlaying(), 2u);
  // Switching off leaves the two running shots alone. No time passes in this test, so the count
  // stays at 2 unless a new shot starts.
  audio.ToggleSoundStatus();
  audio.PlayOnShot(ToneClip("shot", 0.3f));
  EXPECT_EQ(effects->oneShotsPlaying(), 2u);
}

}  // namespace
}  // namespace Project::Game
