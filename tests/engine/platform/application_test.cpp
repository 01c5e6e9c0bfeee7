/*
 * Checks which addresses the application agrees to open, how it derives the language from the
 * environment, and how notices reach a handler. Application and Log are used through static calls,
 * so what one test sets would carry over to the next; the fixture clears the log before each test
 * and resets the overrides and handler after it. Results are read back through LastOpenedURL, the
 * log lines and a recording handler.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "tests/engine/platform/scoped_env.h"

namespace Engine {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Log::SetEchoToStderr(false);
  }
  void TearDown() override {
    Log::SetEchoToStderr(true);
    Application::SetSystemLanguageOverride(std::nullopt);
    // The notice test installs a lambda that refers to its local vector, so the handler must not
    // outlive that test.
    Application::SetNoticeHandler({});
    Application::ClearQuitRequest();
  }
};

struct UrlCase {
  std::string url;
  bool accepted;
};

TEST_F(ApplicationTest, OpensOnlyWebAndMailAddresses) {
  const std::vector<UrlCase> cases = {
      {"https://example.org/app?id=1", true},
      {"HTTP://example.org", true},
      {"mailto:team@example.org", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"example.org", false},
      {"", false},
      {"https://example.org/\n--help", false},
  };
  for (const UrlCase& c : cases) {
    SCOPED_TRACE(c.url);
    // An accepted address goes first, so a refused one can be seen to leave LastOpenedURL
    // unchanged.
    Application::OpenURL("https://before.example.org");
    // Drops the line logged for that first address, so the count of one below belongs to the row's
    // own call.
    Log::Clear();
    Application::OpenURL(c.url);
    EXPECT_EQ(Application::LastOpenedURL(), c.accepted ? c.url : "https://before.example.org");
    // An assertion, because the next line indexes the first entry.
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Lines()[0].starts_with(c.accepted ? "info: " : "error: "));
  }
}

struct LanguageCase {
  // nullopt means not set, which differs from set but empty. An empty LC_ALL is passed over too:
  // with LANG at pt_BR.UTF-8@euro the answer is "pt".
  std::optional<std::string> lcAll;
  std::optional<std::string> lang;
  std::string expected;
};

TEST_F(ApplicationTest, SystemLanguageComesFromTheLocale) {
  const std::vector<LanguageCase> cases = {
      {std::nullopt, "de_DE.UTF-8", "de"},
      {"fr_FR", "de_DE.UTF-8", "fr"},
      {"", "pt_BR.UTF-8@euro", "pt"},
      {std::nullopt, "ja", "ja"},
      {std::nullopt, "C", "en"},
      {std::nullopt, "POSIX", "en"},
      {std::nullopt, "C.UTF-8", "en"},
      {std::nullopt, std::nullopt, "en"},
      {"SV_se", std::nullopt, "sv"},
  };
  for (const LanguageCase& c : cases) {
    SCOPED_TRACE(c.lcAll.value_or("-") + " / " + c.lang.value_or("-"));
    Testing::ScopedEnv env;
    env.Set("LANGUAGE", std::nullopt);  // read before the others
    env.Set("LC_ALL", c.lcAll);
    // Cleared so that the machine running the test cannot influence the answer.
    env.Set("LC_MESSAGES", std::nullopt);
    env.Set("LANG", c.lang);
    EXPECT_EQ(Application::SystemLanguage(), c.expected);
    Application::SetSystemLanguageOverride("ko");
    // The override wins while the row's locale variables are still in place.
    EXPECT_EQ(Application::SystemLanguage(), "ko");
    // Without this the next row would read "ko" instead of its own locale.
    Application::SetSystemLanguageOverride(std::nullopt);
  }
}

TEST_F(ApplicationTest, NoticesReachTheInstalledHandler) {
  std::vector<std::pair<Application::Notice, bool>> received;
  Application::Notify(Application::Notice::Focus, true);  // no handler yet: dropped
  Application::SetNoticeHandler([&](Application::Notice kind, bool on) { received.emplace_back(kind, on); });
  Application::Notify(Application::Notice::Pause, true);
  Application::Notify(Application::Notice::Focus, false);
  Application::Notify(Application::Notice::Quit, true);
  using Notice = Application::Notice;
  const std::vector<std::pair<Notice, bool>> expected = {
      {Notice::Pause, true}, {Notice::Focus, false}, {Notice::Quit, true}};
  // Compares order and flags as well; the early Focus notice is absent, so it was not kept for the
  // later handler.
  EXPECT_EQ(received, expected);
}

}  // namespace
}  // namespace Engine
