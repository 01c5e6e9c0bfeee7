// The web pages of the in-game menus: the menus' entries of the settings document over the build's store
// and privacy hosts, defaults where the document says nothing, and a package identifier that can only
// ever be one query value.
#include <gtest/gtest.h>

#include "game/screens/link_settings.h"

namespace Project::Game {
namespace {

AppSettings Hosts() {
  AppSettings app;
  app.storeHost = "https://s.test";
  app.packageId = "org.test.game";
  app.privacyHost = "https://p.test";
  return app;
}

TEST(LinkSettingsTest, EntriesComeFromTheDocumentAndMissingOrMistypedOnesKeepTheirDefaults) {
  const LinkSettings s = LinkSettings::FromJson(R"({"otherGamePackage":"org.test.other","aboutURL":7})", Hosts());
  EXPECT_EQ(s.OtherGameURL(), "https://s.test/store/apps/details?id=org.test.other");
  EXPECT_EQ(s.aboutURL, LinkSettings{}.aboutURL) << "a number is not an address";
  EXPECT_EQ(s.ReviewURL(), "https://s.test/store/apps/details?id=org.test.game") << "no review page: the game's own";
  EXPECT_EQ(s.PrivacyURL(), "https://p.test/privacy-policy/");
}

TEST(LinkSettingsTest, AGivenReviewPageIsOpenedAsItStands) {
  EXPECT_EQ(LinkSettings::FromJson(R"({"reviewURL":"https://r.test/x"})", Hosts()).ReviewURL(), "https://r.test/x");
}

TEST(LinkSettingsTest, ABrokenDocumentLeavesEveryDefault) {
  for (const char* text : {"", "{", "[1,2]", "null"}) {
    const LinkSettings s = LinkSettings::FromJson(text, Hosts());
    EXPECT_EQ(s.otherGamePackage, LinkSettings{}.otherGamePackage) << text;
    EXPECT_EQ(s.aboutURL, LinkSettings{}.aboutURL) << text;
  }
}

TEST(LinkSettingsTest, TheOtherGamesIdentifierIsEscaped) {
  LinkSettings s = LinkSettings::FromJson("{}", Hosts());
  s.otherGamePackage = "a&b=c d/#";
  EXPECT_EQ(s.OtherGameURL(), "https://s.test/store/apps/details?id=a%26b%3Dc%20d%2F%23");
}

}  // namespace
}  // namespace Project::Game
