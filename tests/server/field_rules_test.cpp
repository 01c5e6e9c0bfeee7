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

TEST(FieldRules, RefusesNamesThatShowNothingAndStoresTheRestInNfc) {
  const char* refused[] = {
      "",                                 // empty
      " ",                                // whitespace only
      "   ",
      "\xC2\xA0",                         // U+00A0 alone
      "\xC2\xA0\xC2\xA0",
      "\xE2\x80\x80",                     // U+2000
      "\xE2\x80\x8A",                     // U+200A
      "\xE2\x80\x83 \xE2\x80\x85",        // spaces of several widths
      "\xE3\x80\x80",                     // U+3000
      "\xE2\xA0\x80",                     // the braille blank U+2800
      "\xE2\xA0\x80\xE2\xA0\x80 ",
      "\xE3\x85\xA4",                     // Hangul filler U+3164
      "\xE1\x85\x9F",                     // Hangul choseong filler U+115F
      "\xEF\xBE\xA0",                     // halfwidth Hangul filler U+FFA0
      "Ann\xE3\x85\xA4",                  // a filler beside letters still hides a character
      "A\xCD\x8F" "B",                     // combining grapheme joiner U+034F (default-ignorable)
      "Ann\xE1\xA0\x8B",                  // Mongolian variation selector U+180B
      "\xEE\x80\x80",                     // private use U+E000
      "Ann\xEF\xA3\xBF",                  // private use U+F8FF
      "\xF3\xB0\x80\x80",                 // supplementary private use U+F0000
      "\xCC\x81",                          // a combining mark alone
      "x\xCC\x81\xCC\x82\xCC\x83\xCC\x84\xCC\x85",  // five marks on one letter (none composes with x)
      "Zalgo\xCD\x9B\xCD\x9C\xCD\x9D\xCD\x9E\xCD\x9F\xCD\xA0",
      "tab\there",                         // what IsGoodName refuses stays refused
      "\xE2\x80\x8B",                     // zero width space
  };
  for (const char* name : refused) {
    std::string why;
    EXPECT_EQ(FieldRules::NormalName(name, &why), std::nullopt) << name;
    EXPECT_FALSE(why.empty()) << name;
  }
  const struct {
    const char* name;
    const char* stored;
  } accepted[] = {
      {"Ann", "Ann"},
      {"Zo\xC3\xAB", "Zo\xC3\xAB"},                                 // precomposed ë
      {"Zoe\xCC\x88", "Zo\xC3\xAB"},                                // e + U+0308 composes
      {"\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0", "\xD0\x81\xD0\xBB\xD0\xBA\xD0\xB0"},  // Cyrillic Ёлка
      {"\xD0\x98\xCC\x86\xD0\xBE", "\xD0\x99\xD0\xBE"},               // И + breve = Й
      {"\xE3\x81\x95\xE3\x81\x8F\xE3\x82\x89", "\xE3\x81\x95\xE3\x81\x8F\xE3\x82\x89"},  // さくら
      {"\xE3\x81\x8B\xE3\x82\x99", "\xE3\x81\x8C"},                  // か + dakuten = が
      {"\xEA\xB9\x80\xEB\xAF\xBC\xEC\x88\x98", "\xEA\xB9\x80\xEB\xAF\xBC\xEC\x88\x98"},  // 김민수
      {"\xE1\x84\x80\xE1\x85\xA1", "\xEA\xB0\x80"},                  // Jamo ᄀ + ᅡ = 가
      {"Nguye\xCC\x82\xCC\x83n", "Nguy\xE1\xBB\x85n"},                 // two marks: ễ
      {"a\xCC\x81\xCC\x82\xCC\x83\xCC\xA3", "\xE1\xBA\xA1\xCC\x81\xCC\x82\xCC\x83"},  // four marks are allowed
      {"Ann Bo", "Ann Bo"},
      {"\xC2\xA0" "Ann", "\xC2\xA0" "Ann"},                          // a no-break space beside letters
      {"\xE2\xA0\x81", "\xE2\xA0\x81"},                            // a braille letter is no blank
      {"\xF0\x9F\x8E\xAE gamer", "\xF0\x9F\x8E\xAE gamer"},
  };
  for (const auto& c : accepted) EXPECT_EQ(FieldRules::NormalName(c.name), std::optional<std::string>(c.stored)) << c.name;
  // The length counts the stored form: 24 decomposed letters compose to 24 code points.
  std::string decomposed;
  for (int i = 0; i < 24; ++i) decomposed += "e\xCC\x81";
  EXPECT_TRUE(FieldRules::NormalName(decomposed));
  EXPECT_FALSE(FieldRules::NormalName(decomposed + "e"));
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
