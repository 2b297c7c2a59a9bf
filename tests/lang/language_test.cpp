// The language of the texts: the original's Japanese unless another is
// chosen, and the catalogue's translation once it is.
#include "platform/lang/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Each test begins and ends with the texts' own language.
class LanguageTest : public ::testing::Test {
 protected:
  void TearDown() override { SetLanguage("ja"); }
};

TEST_F(LanguageTest, TextsStayTheOriginalsUntilAnotherLanguageIsChosen) {
  EXPECT_FALSE(Translating());
  EXPECT_EQ(Translate("ゲームを始めます"), "ゲームを始めます");
  EXPECT_EQ(Translate("ﾌｧｲﾙ /tmp/Orvel.bmp は開けません"), "ﾌｧｲﾙ /tmp/Orvel.bmp は開けません");
  ASSERT_TRUE(SetLanguage("en"));
  EXPECT_TRUE(Translating());
  EXPECT_EQ(Translate("ゲームを始めます"), "Start the game");
  ASSERT_TRUE(SetLanguage("ja"));
  EXPECT_EQ(Translate("ゲームを始めます"), "ゲームを始めます");
}

TEST_F(LanguageTest, TheLanguagesAreTheOriginalsThenOneForEachCatalogue) {
  const std::vector<std::string_view> languages = Languages();
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(languages[0], "ja");
  EXPECT_NE(std::find(languages.begin(), languages.end(), "en"), languages.end());
}

TEST_F(LanguageTest, AnUnknownLanguageChangesNothing) {
  ASSERT_TRUE(SetLanguage("en"));
  for (const char* code : {"fr", "EN", "en_US", "", "ja "}) {
    EXPECT_FALSE(SetLanguage(code)) << code;
    EXPECT_EQ(Translate("ゲームを始めます"), "Start the game") << code;
  }
}

TEST_F(LanguageTest, APlaceholderTakesWhateverStandsInItsPlace) {
  ASSERT_TRUE(SetLanguage("en"));
  struct Case {
    std::string shown, translated;
  };
  const Case cases[] = {
      {"ﾌｧｲﾙ /home/a b/Orvel.bmp は開けません", "Cannot open file /home/a b/Orvel.bmp"},
      {"ﾌｧｲﾙ Orvel.bmp は開けません", "Cannot open file Orvel.bmp"},
      // Nothing in its place is a value too.
      {"ﾌｧｲﾙ  は開けません", "Cannot open file "},
      // A value that reads like the text around it stays the value.
      {"ﾌｧｲﾙ ﾌｧｲﾙ %s は開けません は開けません", "Cannot open file ﾌｧｲﾙ %s は開けません"},
      // The text around the place must be there whole.
      {"ﾌｧｲﾙ Orvel.bmp", "ﾌｧｲﾙ Orvel.bmp"},
      {"ﾌｧｲﾙ は開けません", "ﾌｧｲﾙ は開けません"},
      {"Orvel.bmp は開けません", "Orvel.bmp は開けません"},
      // A text the catalogue does not hold stays as it is.
      {"知らない文", "知らない文"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.shown), c.translated) << c.shown;
}

}  // namespace
