// Every logged field is cleaned the same way: controls, escape codes, reversing marks, spaces and broken
// UTF-8 become '?', readable text (accents, other scripts) stays, and an empty field still shows.
#include <gtest/gtest.h>

#include "server/log_text.h"

namespace {

using Project::Service::LogText;

TEST(LogText, CleansEveryUnsafeCharacterAndKeepsReadableText) {
  const struct {
    const char* what;
    std::string in;
    std::string out;
  } cases[] = {
      {"plain", "/leaderboard/top", "/leaderboard/top"},
      {"an address", "2001:db8::1", "2001:db8::1"},
      {"empty", "", "-"},
      {"an escape code", "GET\x1b[2J", "GET?[2J"},
      {"a C1 escape (CSI)", "a\xc2\x9b" "31m", "a?31m"},
      {"newline and return", "a\r\nb", "a??b"},
      {"DEL and NUL", std::string("a\x7f\0b", 4), "a??b"},
      {"a space", "a b", "a?b"},
      {"a backslash", "a\\x1b", "a?x1b"},
      {"right-to-left override", "/x\xe2\x80\xae" "gpj", "/x?gpj"},
      {"isolates and marks", "\xe2\x81\xa6" "a\xe2\x80\x8f" "b\xd8\x9c", "?a?b?"},
      {"line separator", "a\xe2\x80\xa8" "b", "a?b"},
      {"accents and other scripts", "Zo\xc3\xab \xe6\x97\xa5", "Zo\xc3\xab?\xe6\x97\xa5"},
      {"a lone continuation byte", "a\x80" "b", "a?b"},
      {"an overlong slash", "\xc0\xaf", "??"},
      {"a cut sequence", "a\xe2\x80", "a??"},
      {"a surrogate", "\xed\xa0\x80", "???"},
  };
  for (const auto& c : cases) EXPECT_EQ(LogText::Clean(c.in), c.out) << c.what;
}

TEST(LogText, CutsALongFieldOnACharacterBoundary) {
  EXPECT_EQ(LogText::Clean(std::string(300, 'a')), std::string(200, 'a'));
  // 199 bytes, then a two-byte letter that would not fit whole.
  EXPECT_EQ(LogText::Clean(std::string(199, 'a') + "\xc3\xab"), std::string(199, 'a'));
}

}  // namespace
