// The rating prompt: the box on every multiple of its count and never again after "no thanks" in the run;
// the in-app review routine asks, launches only with a ticket, and lets the ticket go when done.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/main_thread_dispatcher.h"
#include "engine/core/object.h"
#include "engine/platform/application.h"
#include "engine/ui/input.h"
#include "game/board/game_play.h"
#include "game/screens/game_controller.h"
#include "game/screens/rate_box.h"
#include "game/screens/rate_manager.h"
#include "game/screens/rate_us_manager.h"
#include "game/screens/stack_manager.h"
#include "game/shapes/timer.h"
#include "scenes/scene_catalog.h"
#include "tests/support/game_fixture.h"

namespace Project::Game {
namespace {

class RatePrompt : public ::testing::Test {
 protected:
  // The box is added while its object is active and hidden afterwards, so each test starts with no
  // box showing. The manager sits on another object and can count presses while the box is hidden.
  // With a count of 3, presses 3, 6 and 9 are the ones to offer it.
  void SetUp() override {
    ASSERT_TRUE(game.Load("Empty"));
    Engine::Object& managers = game.rt.ActiveScene().CreateObject("Managers");
    manager = &managers.AddComponent<RateManager>();
    Engine::Object& boxObject = game.rt.ActiveScene().CreateObject("RateBox");
    box = &boxObject.AddComponent<RateBox>();
    boxObject.SetActive(false);
    manager->rateBox = box;
    manager->countToRate = 3;
    game.Seconds(0.1);
  }
  // The presses at which the box showed; answer is given each time it shows.
  std::vector<int> Press(int times, void (RateBox::*answer)()) {
    // What is recorded is the manager's own playCount, not the loop index, so a second call goes
    // on where the first stopped: three presses after three earlier ones can only report 4, 5 or
    // 6. The answer has to hide the box, or the next press would find it still showing and record
    // it again.
    std::vector<int> shown;
    for (int i = 0; i < times; ++i) {
      manager->ClickPlay();
      if (box->Shown()) {
        shown.push_back(manager->playCount);
        (box->*answer)();
      }
    }
    return shown;
  }
  TestSupport::GameFixture game;
  RateManager* manager = nullptr;
  RateBox* box = nullptr;
};

TEST_F(RatePrompt, TheBoxComesOnEveryMultipleOfItsCountAndLaterKeepsTheCount) {
  EXPECT_EQ(Press(10, &RateBox::ClickLater), (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(manager->playCount, 10);
  EXPECT_FALSE(box->Shown());
}

// The box shows at press 3 and is refused there. Presses 6 and 9 would be the next offers, so nine
// presses with a single entry prove that it stays off.
TEST_F(RatePrompt, NoThanksEndsTheBoxForTheRestOfTheRun) {
  EXPECT_EQ(Press(9, &RateBox::ClickNoThanks), (std::vector<int>{3}));
  EXPECT_TRUE(manager->rateOff);
  EXPECT_EQ(manager->playCount, 9) << "the presses are still counted";
}

TEST_F(RatePrompt, RateNowOpensTheStorePageAndHidesTheBox) {
  box->storeUrl = "https://store.example/app";
  EXPECT_EQ(Press(3, &RateBox::ClickRateNow), (std::vector<int>{3}));
  EXPECT_EQ(Engine::Application::LastOpenedURL(), "https://store.example/app");
  EXPECT_EQ(Press(3, &RateBox::ClickLater), (std::vector<int>{6})) << "rating now does not switch the box off";
}

TEST_F(RatePrompt, ACountOfOneOffersTheBoxOnEveryPress) {
  manager->countToRate = 1;
  EXPECT_EQ(Press(3, &RateBox::ClickLater), (std::vector<int>{1, 2, 3}));
  // Zero has no multiples to count by. Read as 1, it offers the box at presses 4 and 5, with the
  // count going on from the three before.
  manager->countToRate = 0;  // below the allowed range it reads as 1
  EXPECT_EQ(Press(2, &RateBox::ClickLater), (std::vector<int>{4, 5}));
}

// A review service that records the launches and answers as told.
class FakeReview : public Services::ReviewManager {
 public:
  // The test and the service share this record. The service itself belongs to the manager that had
  // it made, so the test can still read the record when the service is gone.
  struct Log {
    int requests = 0;
    std::vector<std::uint64_t> launched;
    std::function<void()> finish;  // ends the open sheet
  };
  FakeReview(std::shared_ptr<Log> log, Services::ReviewErrorCode answer) : log_(std::move(log)), answer_(answer) {}
  void RequestReviewFlow(RequestDone done) override {
    ++log_->requests;
    // The answer is copied so that the posted job does not depend on this object, which may be
    // destroyed before the job runs.
    const auto answer = answer_;
    // Posting makes the answer arrive after the call has returned, so a caller has to cope with
    // the time in between. A ticket comes only with NoError, and its 42 is the number the launch
    // must bring back.
    Engine::MainThreadDispatcher::Post([done, answer] {
      done(answer, answer == Services::ReviewErrorCode::NoError ? std::optional<Services::ReviewInfo>(Services::ReviewInfo{42}) : std::nullopt);
    });
  }
  void LaunchReviewFlow(const Services::ReviewInfo& ticket, std::function<void()> done) override {
    log_->launched.push_back(ticket.id);
    // The callback is kept and not called, so the sheet counts as open until the test calls
    // finish.
    log_->finish = std::move(done);
  }

 private:
  std::shared_ptr<Log> log_;
  Services::ReviewErrorCode answer_;
};

TEST_F(RatePrompt, TheReviewLaunchesWithItsTicketAndLetsItGoWhenTheSheetCloses) {
  auto log = std::make_shared<FakeReview::Log>();
  auto& review = game.rt.ActiveScene().CreateObject("Review").AddComponent<RateUsManager>();
  // The factory has to be in place before StartReview, so that the routine talks to the fake.
  review.makeReviewManager = [log] { return std::make_unique<FakeReview>(log, Services::ReviewErrorCode::NoError); };
  review.StartReview();
  review.StartReview();  // a second press while asking
  game.Seconds(0.1);
  EXPECT_EQ(log->requests, 1);
  ASSERT_EQ(log->launched, (std::vector<std::uint64_t>{42}));
  // The ticket is held for as long as the sheet is open. It is let go only after finish has been
  // called and the game has run on.
  ASSERT_TRUE(review._playReviewInfo.has_value());
  EXPECT_TRUE(review.Reviewing());
  log->finish();
  game.Seconds(0.1);
  EXPECT_FALSE(review._playReviewInfo.has_value());
  EXPECT_FALSE(review.Reviewing());
}

// A failed request brings no ticket, so nothing may be launched, and Reviewing() must go back to
// false or the routine would look busy.
TEST_F(RatePrompt, AFailedReviewRequestStopsWithoutASheet) {
  auto log = std::make_shared<FakeReview::Log>();
  auto& review = game.rt.ActiveScene().CreateObject("Review").AddComponent<RateUsManager>();
  review.makeReviewManager = [log] { return std::make_unique<FakeReview>(log, Services::ReviewErrorCode::NetworkError); };
  review.StartReview();
  game.Seconds(0.1);
  EXPECT_EQ(log->requests, 1);
  EXPECT_TRUE(log->launched.empty());
  EXPECT_FALSE(review.Reviewing());
}

TEST_F(RatePrompt, TheLocalServiceRefusesOfflineAndShowsOneSheetPerTicket) {
  int sheets = 0;
  // This sheet closes as soon as it opens, so only the number of sheets and of finished launches
  // is left to check.
  Services::LocalReviewManager local([&sheets](std::function<void()> closed) {
    ++sheets;
    closed();
  });
  std::optional<Services::ReviewErrorCode> code;
  std::optional<Services::ReviewInfo> ticket;
  // The code is cleared first, so an answer given inside the call would be noticed. The game then
  // runs for a moment to let the posted answer in.
  auto ask = [&] {
    code.reset();
    local.RequestReviewFlow([&](Services::ReviewErrorCode c, std::optional<Services::ReviewInfo> t) {
      code = c;
      ticket = t;
    });
    EXPECT_FALSE(code.has_value()) << "never answered within the call";
    game.Seconds(0.05);
  };
  Engine::Application::SetOnlineOverride(false);
  ask();
  EXPECT_EQ(code, Services::ReviewErrorCode::NetworkError);
  EXPECT_FALSE(ticket.has_value());
  Engine::Application::SetOnlineOverride(true);
  ask();
  // The override is taken off before the assertions, since a failing ASSERT leaves the test at
  // once and would pass the forced state on to later tests.
  Engine::Application::SetOnlineOverride(std::nullopt);
  ASSERT_EQ(code, Services::ReviewErrorCode::NoError);
  ASSERT_TRUE(ticket.has_value());
  int finished = 0;
  local.LaunchReviewFlow(*ticket, [&finished] { ++finished; });
  // The second launch opens no sheet but must still call its callback, or a caller waiting for the
  // end would wait for good.
  local.LaunchReviewFlow(*ticket, [&finished] { ++finished; });  // the same ticket again
  game.Seconds(0.05);
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(finished, 2) << "a used ticket still finishes";
}

// Over a timed game the box costs no seconds: the clock waits while it shows (also when the clock starts
// after the box came up), and the back key is the box's "later", not the pause under it.
TEST(RateBoxOverAGame, TheClockWaitsAndTheBackKeyClosesOnlyTheBox) {
  std::string problem;
  // The start mode has to be set before the scene is loaded, so that the game in it begins as a
  // timed one.
  Scenes::SetStartMode("TIMED", problem);
  TestSupport::GameFixture game;
  ASSERT_TRUE(game.Load("MainScene"));
  RateBox* box = RateManager::Checked().rateBox.get();
  ASSERT_NE(box, nullptr);
  // The box comes up before any time passes, so the clock has to start underneath it. Three
  // seconds go by before the first reading, then two more are measured.
  box->Show();
  game.Seconds(3.0);
  Timer& clock = *GamePlay::Checked().timeSlider;
  const float before = clock.timeRemaining;
  game.Seconds(2.0);
  // Exact equality of floats is meant here: a waiting clock must not change its value at all.
  EXPECT_EQ(clock.timeRemaining, before) << "no second goes while the box shows";
  const std::size_t screens = StackManager::Checked().WindowStack.size();
  Engine::Input::SetKey("escape", true);
  game.rt.StepFrames(1);
  Engine::Input::SetKey("escape", false);
  game.rt.StepFrames(1);
  EXPECT_FALSE(box->Shown());
  EXPECT_EQ(StackManager::Checked().WindowStack.size(), screens) << "the back key opened nothing under the box";
  game.Seconds(1.0);
  EXPECT_LT(clock.timeRemaining, before) << "the clock goes on once the box is gone";
  // The mode is shared by the whole process, so it is put back for the tests that follow.
  GameController::gameMode() = GameMode::CLASSIC;
}

}  // namespace
}  // namespace Project::Game
