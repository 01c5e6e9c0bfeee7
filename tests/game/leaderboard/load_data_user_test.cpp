// The profile's data: which rung of the rank ladder a best score falls in, what the popup then shows
// and where the bar's fill slides to, which avatar a stored number shows, and the glint's round.
#include "game/leaderboard/load_data_user.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/coins/coin_controller.h"
#include "game/foundation/delay_function_helper.h"
#include "game/leaderboard/user_profile_manager.h"
#include "tests/support/game_fixture.h"
#include "tests/support/placed_manager.h"

namespace Project::Game {
namespace {
using RankData = LoadDataUser::RankData;

// Only the name is filled in: the avatar lookup reads its number from it, and the other checks
// tell sprites apart by address.
Engine::Sprite Named(const std::string& name) {
  Engine::Sprite s;
  s.name = name;
  return s;
}

// The rungs and the assertions hold pointers into these arrays, so they have to outlast each
// test's ladder.
const Engine::Sprite kFrames[3] = {Named("frame-a"), Named("frame-b"), Named("frame-c")};
const Engine::Sprite kPictures[3] = {Named("picture-a"), Named("picture-b"), Named("picture-c")};

// Neighbouring rungs share a bound (100 ends A and starts B), so a score on it fits both and the
// lookup has to choose. The last number equals the rung's position, which lets a test index
// kFrames and kPictures with it.
std::vector<RankData> Ladder() {
  return {{0, 100, &kFrames[0], &kPictures[0], "A", 0},
          {100, 500, &kFrames[1], &kPictures[1], "B", 1},
          {500, 1000, &kFrames[2], &kPictures[2], "C", 2}};
}

// A shared bound goes to the lower rung: 100 gives 0 and 101 gives 1. A score above the last
// bound, such as 250000, still gives 2 and not nullopt.
TEST(RankLadder, TheLowestRungThatHoldsTheBestScoreWinsAndTheTopRungTakesEverythingPastIt) {
  const struct {
    std::int32_t best;
    std::optional<std::size_t> rung;
  } cases[] = {{0, 0}, {50, 0}, {100, 0}, {101, 1}, {500, 1}, {501, 2}, {999, 2}, {1000, 2}, {250000, 2}};
  const std::vector<RankData> ladder = Ladder();
  for (const auto& c : cases) EXPECT_EQ(LoadDataUser::FindRank(ladder, c.best), c.rung) << c.best;
  EXPECT_EQ(LoadDataUser::FindRank({}, 10), std::nullopt) << "an empty ladder changes nothing";
}

// The whole name has to be a number. A letter before or after the digits, an empty name or a null
// sprite gives nullopt, not 0, because 0 is a valid avatar number.
TEST(RankLadder, AvatarNumbersAreTheSpritesNamesInPlainDecimal) {
  const struct {
    const char* name;
    std::optional<std::int32_t> number;
  } cases[] = {{"0", 0}, {"7", 7}, {"11", 11}, {"", std::nullopt}, {"x1", std::nullopt}, {"3a", std::nullopt}};
  for (const auto& c : cases) {
    const Engine::Sprite s = Named(c.name);
    EXPECT_EQ(LoadDataUser::AvatarNumber(&s), c.number) << "'" << c.name << "'";
  }
  EXPECT_EQ(LoadDataUser::AvatarNumber(nullptr), std::nullopt);
}

// A profile panel of plain parts: the bar's fill at world x 2 (canvas x 384), the glint on the bar.
class ProfileData : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.Load("Empty"));
    // What the profile reaches in the scenes that show it.
    TestSupport::PlaceManager<DelayFunctionHelper>(game.rt);
    TestSupport::PlaceManager<CoinController>(game.rt);
    TestSupport::PlaceManager<UserProfileManager>(game.rt);
    Engine::Object& canvas = game.rt.ActiveScene().CreateObject("Canvas");
    canvas.sizeDelta = {1080, 1920};
    auto text = [&](const char* name) { return &canvas.AddChild(name).AddComponent<Engine::Text>(); };
    auto image = [&](const char* name) { return &canvas.AddChild(name).AddComponent<Engine::Image>(); };
    Engine::Object& holder = game.rt.ActiveScene().CreateObject("Profile");
    holder.SetActive(false);  // wired before its first frame, as a scene would
    data = &holder.AddComponent<LoadDataUser>();
    data->userRankName = text("RankName");
    data->userNamePopup = text("Name");
    data->userCoinPopup = text("Coins");
    data->userBestScorePopup = text("Best");
    data->userAvatar = image("Avatar");
    data->userAvatarPopup = image("AvatarPopup");
    data->userRank = image("Frame");
    data->userRankPopup = image("Picture");
    data->rankDatas = Ladder();
    Engine::Object& fill = canvas.AddChild("Fill");
    fill.localPosition = {384, 0, 0};
    data->fillbarTranform = &fill;
    Engine::Object& glint = canvas.AddChild("Glint");
    glint.localPosition = {0, 100, 0};
    data->flashTransform = &glint;
    for (const Engine::Sprite& a : avatars) data->avatarList.push_back(&a);
  }
  // Call this after the preferences and any extra parts are set: activating the holder and running
  // one frame lets the component start up with them.
  void Start() {
    data->object().SetActive(true);
    game.rt.StepFrames(1);
  }
  float FillX() const { return data->fillbarTranform->WorldPosition().x; }

  TestSupport::GameFixture game;
  LoadDataUser* data = nullptr;
  // The name that is no number sits before "2", so number 2 is at position 3 and a lookup by
  // position would show the wrong picture.
  const Engine::Sprite avatars[4] = {Named("0"), Named("1"), Named("oops"), Named("2")};
};

// The fill travels from world x -2 to 2, so it ends at -2 + 4 * (best - lower) / (upper - lower).
// For 300 in rung B that is -2 + 4 * 200 / 400 = 0, and for 875 in C it is -2 + 4 * 375 / 500 = 1.
// Past the top bound, as with 4000, the bar stops at full.
TEST_F(ProfileData, TheRankShowsItsBoundsNamePicturesAndABarThatSlidesUpFromEmpty) {
  const struct {
    std::int32_t best;
    const char* text;
    const char* name;
    std::int32_t index;
    float fillX;
  } cases[] = {{0, "0/100", "A", 0, -2},          {100, "100/100", "A", 0, 2}, {300, "300/500", "B", 1, 0},
               {875, "875/1000", "C", 2, 1},      {1000, "1000/1000", "C", 2, 2}, {4000, "4000/1000", "C", 2, 2}};
  Start();
  for (const auto& c : cases) {
    game.prefs.SetInt("BestScore_CLASSIC", c.best);
    // Each load has to put the bar back to empty first, even where the previous case left it full.
    data->LoadData();
    EXPECT_NEAR(FillX(), -2, 1e-4f) << c.best << ": the bar starts empty";
    game.Seconds(0.25);
    if (c.fillX > -2) {
      EXPECT_GT(FillX(), -2) << c.best << ": and slides";
    }
    // That makes 0.6 seconds in all, by when the slide must have ended on its target.
    game.Seconds(0.35);
    EXPECT_NEAR(FillX(), c.fillX, 1e-3f) << c.best;
    EXPECT_EQ(data->userBestScorePopup->text, c.text);
    EXPECT_EQ(data->userRankName->text, c.name);
    EXPECT_EQ(data->rankIndex, c.index);
    EXPECT_EQ(data->userRank->sprite, &kFrames[c.index]);
    EXPECT_EQ(data->userRankPopup->sprite, &kPictures[c.index]);
  }
}

TEST_F(ProfileData, TheStoredAvatarNumberPicksItsPictureAndAnUnknownOneTheFirst) {
  // The sprite named "oops" makes the lookup log a message, so the echo is off here and turned on
  // again at the end.
  Engine::Log::SetEchoToStderr(false);
  const struct {
    std::optional<int> stored;
    std::size_t shown;
  } cases[] = {{std::nullopt, 0}, {1, 1}, {2, 3}, {9, 0}};
  bool started = false;
  for (const auto& c : cases) {
    if (c.stored) game.prefs.SetInt("avatarID", *c.stored);
    else game.prefs.DeleteKey("avatarID");
    // The first case goes through start-up and the later ones through CheckAvatar on the running
    // component, so both paths are covered.
    if (!started) {
      Start();
      started = true;
    } else {
      data->CheckAvatar();
    }
    EXPECT_EQ(data->userAvatar->sprite, &avatars[c.shown]) << (c.stored ? *c.stored : -1);
    EXPECT_EQ(data->userAvatarPopup->sprite, &avatars[c.shown]);
  }
  bool logged = false;
  for (const std::string& line : Engine::Log::Lines()) logged |= line.find("'oops'") != std::string::npos;
  EXPECT_TRUE(logged) << "a sprite not named by a number is reported";
  Engine::Log::SetEchoToStderr(true);
}

// The sweep covers 1.5 units, from -1 to 0.5, in 2 seconds, so after one second x is -1 + 0.75 =
// -0.25. The waits add up to 2.1 s (sweep done), 11.8 s (still inside the 12 second round) and
// 12.3 s (0.3 s into the next one).
TEST_F(ProfileData, TheGlintSweepsForTwoSecondsThenRestsTenBeforeTheNextRound) {
  Start();
  const float y = data->flashTransform->WorldPosition().y;
  EXPECT_NEAR(data->flashTransform->WorldPosition().x, -1, 0.02f);
  game.Seconds(1.0);
  EXPECT_NEAR(data->flashTransform->WorldPosition().x, -0.25f, 0.05f) << "half way, at an even pace";
  game.Seconds(1.1);
  EXPECT_NEAR(data->flashTransform->WorldPosition().x, 0.5f, 1e-4f);
  game.Seconds(9.7);
  EXPECT_NEAR(data->flashTransform->WorldPosition().x, 0.5f, 1e-4f) << "resting";
  game.Seconds(0.5);
  EXPECT_LT(data->flashTransform->WorldPosition().x, 0.0f) << "the next round has begun";
  EXPECT_FLOAT_EQ(data->flashTransform->WorldPosition().y, y);
}

TEST_F(ProfileData, TheTypedNameShowsAsItIsEvenWhenEmpty) {
  Engine::Object& field = game.rt.ActiveScene().CreateObject("Field");
  data->inputField = &field.AddComponent<Engine::InputField>();
  game.prefs.SetString("playerName", "Player-12");
  game.prefs.SetInt("playerID", 12);
  Start();
  EXPECT_EQ(data->userNamePopup->text, "Player-12");
  // The empty text comes second, so the popup has to drop "Ada" rather than keep the last name
  // that was not empty.
  for (const std::string typed : {"Ada", ""}) {
    data->inputField->SetText(typed);
    data->ChangeName();
    EXPECT_EQ(data->userNamePopup->text, typed);
    EXPECT_EQ(game.prefs.GetString("playerName", ""), "Player-12") << "the store waits for the service's answer";
  }
}

}  // namespace
}  // namespace Project::Game
