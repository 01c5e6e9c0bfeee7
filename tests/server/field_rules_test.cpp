// The text rules of the service's fields: integers as the game writes them, names as printable text,
// the form decoding, and the token comparison.
#include <gtest/gtest.h>

#include <climits>

#include "server/field_rules.h"
#include "server/form_body.h"
#include "server/token_check.h"

namespace Project::Service {
namespace {

// The range runs from -1 to 2147483647, and one step beyond either end is refused. Each number has
// a single accepted spelling, so 01, +1 and -0 fail although their values would fit. The last
// entry is too large even for 64 bits and must come back empty, not wrapped round.
TEST(FieldRules, ReadsPlainDecimalIntegersOnly) {
  const struct {
    const char* text;
    std::optional<std::int64_t> value;
  } cases[] = {{"0", 0},       {"-1", -1},         {"42", 42},          {"2147483647", INT32_MAX},
               {"2147483648", std::nullopt},        {"-2", std::nullopt}, {"", std::nullopt},
               {"-", std::nullopt},                 {"+1", std::nullopt}, {" 1", std::nullopt},
               {"1 ", std::nullopt},                {"01", std::nullopt}, {"-0", std::nullopt},
               {"1e3", std::nullopt},               {"0x10", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(FieldRules::Integer(c.text, -1, INT32_MAX), c.value) << c.text;
}

TEST(FieldRules, AcceptsPrintableNamesOfAtMost24CodePoints) {
  // The names are std::string so that the one with a NUL inside keeps all five bytes; a plain
  // pointer would end at the NUL. The byte order mark is a literal of its own because the b of bom
  // would otherwise be read as part of the hex escape.
  const struct {
    std::string name;
    bool good;
  } cases[] = {{"Player-4821", true},
               {"", true},
               {"Zoë and Łukasz", true},
               {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", true},      // CJK
               {"\xF0\x9F\x8E\xAE gamer", true},                     // an emoji
               {std::string(24, 'a'), true},
               {std::string(25, 'a'), false},
               {"tab\there", false},
               {std::string("nul\0x", 5), false},
               {"esc\x1B[31m", false},
               {"c1\xC2\x85", false},                                // NEL
               {"bidi\xE2\x80\xAE", false},                          // right-to-left override
               {"zero\xE2\x80\x8Bwidth", false},
               {"line\xE2\x80\xA8sep", false},
               {"\xEF\xBB\xBF" "bom", false},
               {"\xED\xA0\x80", false},                               // a surrogate
               {"\xC0\x80", false},                                   // overlong NUL
               {"\xE0\x80\xAF", false},                               // overlong slash
               {"\xF4\x90\x80\x80", false},                           // past U+10FFFF
               {"cut\xE6\x97", false},
               {"\x80lone", false}};
  for (const auto& c : cases) EXPECT_EQ(FieldRules::IsGoodName(c.name), c.good) << c.name;
}

TEST(FormBody, DecodesFieldsAndRefusesBrokenForms) {
  // Covers the decoding in one form: %C3%AB becomes the two bytes of one letter, + becomes a
  // space, and bare has no equals sign at all.
  const auto form = FormBody::Parse("id=-1&name=Zo%C3%AB+B&score=0&empty=&bare");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->Field("id"), "-1");
  EXPECT_EQ(form->Field("name"), "Zo\xC3\xAB B");
  EXPECT_EQ(form->Field("score"), "0");
  EXPECT_EQ(form->Field("empty"), "");
  EXPECT_EQ(form->Field("bare"), "");
  // A field that was not sent is nullopt, while one sent without a value is an empty string, so
  // callers can tell the two apart.
  EXPECT_EQ(form->Field("token"), std::nullopt);
  // A repeated key, an escape cut short and one with no hex digits each refuse the whole form, in
  // a key as well as in a value.
  for (const char* broken : {"a=1&a=2", "a=%4", "a=%zz", "a=%", "%=1"}) EXPECT_FALSE(FormBody::Parse(broken)) << broken;
  // An empty body is a valid form that has no fields.
  EXPECT_TRUE(FormBody::Parse(""));
}

TEST(TokenCheck, MatchesOnlyTheWholeToken) {
  const TokenCheck check("s3cret-token");
  // The near misses differ in one place each: the last letter, one character too few, one too
  // many, and the case of the first.
  const struct {
    const char* given;
    bool matches;
  } cases[] = {{"s3cret-token", true}, {"s3cret-tokeN", false}, {"s3cret-toke", false},
               {"s3cret-token!", false}, {"", false}, {"S3cret-token", false}};
  for (const auto& c : cases) EXPECT_EQ(check.Matches(c.given), c.matches) << c.given;
  // With no token configured nothing matches, not even an empty one; otherwise a request without a
  // token would pass.
  EXPECT_FALSE(TokenCheck("").Matches(""));
}

}  // namespace
}  // namespace Project::Service
