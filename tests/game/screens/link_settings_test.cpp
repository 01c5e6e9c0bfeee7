// The web addresses of the menus: read from the settings document, defaults where it says nothing, and
// a package identifier that can only ever be one query value.
#include <gtest/gtest.h>

#include "game/screens/link_settings.h"

namespace Project::Game {
namespace {

TEST(LinkSettingsTest, ValuesComeFromTheDocumentAndMissingOrMistypedOnesKeepTheirDefaults) {
  const LinkSettings defaults;
  const LinkSettings s = LinkSettings::FromJson(R"({"storeHost":"https://s.test","privacyHost":7,"aboutURL":"https://a.test/"})");
  EXPECT_EQ(s.storeHost, "https://s.test");
  EXPECT_EQ(s.aboutURL, "https://a.test/");
  EXPECT_EQ(s.privacyHost, defaults.privacyHost) << "a number is not an address";
  EXPECT_EQ(s.reviewURL, defaults.reviewURL);
}

TEST(LinkSettingsTest, ABrokenDocumentLeavesEveryDefault) {
  for (const char* text : {"", "{", "[1,2]", "null"}) {
    const LinkSettings s = LinkSettings::FromJson(text);
    EXPECT_EQ(s.storeHost, LinkSettings{}.storeHost) << text;
    EXPECT_EQ(s.otherGamePackage, LinkSettings{}.otherGamePackage) << text;
  }
}

TEST(LinkSettingsTest, TheStorePageEscapesThePackageAndThePrivacyPageHasItsPath) {
  LinkSettings s;
  s.storeHost = "https://s.test";
  s.privacyHost = "https://p.test";
  EXPECT_EQ(s.StoreDetailsURL("org.example.game_2"), "https://s.test/store/apps/details?id=org.example.game_2");
  EXPECT_EQ(s.StoreDetailsURL("a&b=c d/#"), "https://s.test/store/apps/details?id=a%26b%3Dc%20d%2F%23");
  EXPECT_EQ(s.PrivacyURL(), "https://p.test/privacy-policy/");
}

}  // namespace
}  // namespace Project::Game
