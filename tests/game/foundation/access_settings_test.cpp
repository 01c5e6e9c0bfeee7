// The access settings as stored: off and 100 % by default, what a player picks is kept, a stored value the
// game does not offer reads as the default, and the text size reaches the runtime's texts.
#include <gtest/gtest.h>

#include "engine/core/runtime.h"
#include "engine/platform/prefs.h"
#include "game/foundation/access_settings.h"
#include "game/foundation/pref_keys.h"
#include "tests/support/game_fixture.h"

namespace {
using Project::Game::AccessSettings;
using Project::Game::PrefKeys;

TEST(AccessSettings, OffByDefaultKeptWhenChosenAndSafeOnStrangeValues) {
  TestSupport::GameFixture game;
  game.Load("Empty");
  EXPECT_FALSE(AccessSettings::Marks());
  EXPECT_FALSE(AccessSettings::ReducedMotion());
  EXPECT_EQ(AccessSettings::TextPercent(), 100);
  AccessSettings::SetReducedMotion(true);
  AccessSettings::SetTextPercent(150);
  EXPECT_TRUE(AccessSettings::ReducedMotion());
  EXPECT_EQ(game.prefs.GetInt(PrefKeys::TextSize, 0), 150);
  EXPECT_FLOAT_EQ(game.rt.context().textScale(), 1.5f);
  AccessSettings::SetTextPercent(175);  // not offered: refused
  EXPECT_EQ(AccessSettings::TextPercent(), 150);
  const struct {
    const char* key;
    int stored;
  } strange[] = {{PrefKeys::TextSize, 90}, {PrefKeys::TextSize, 1000}, {PrefKeys::ReducedMotion, 7},
                 {PrefKeys::ColorBlindMarks, -1}};
  for (const auto& s : strange) {
    game.prefs.SetInt(s.key, s.stored);
    EXPECT_EQ(AccessSettings::TextPercent(), game.prefs.GetInt(PrefKeys::TextSize, 0) == 150 ? 150 : 100) << s.key;
    EXPECT_EQ(game.prefs.GetInt(s.key, 0), s.stored) << "the stored value is left as it was";
  }
  EXPECT_FALSE(AccessSettings::ReducedMotion());
  EXPECT_FALSE(AccessSettings::Marks());
}

TEST(AccessSettings, TheTextSizeButtonStepsRoundTheOfferedSizes) {
  EXPECT_EQ(AccessSettings::NextTextPercent(100), 125);
  EXPECT_EQ(AccessSettings::NextTextPercent(125), 150);
  EXPECT_EQ(AccessSettings::NextTextPercent(150), 100);
  EXPECT_EQ(AccessSettings::NextTextPercent(90), 100);
}
}  // namespace
