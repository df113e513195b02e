#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/language.h"
#include "support/temp_dir.h"
#include "text/format.h"
#include "text/language_db.h"
#include "text/ldb_fixture.h"

namespace {

constexpr const char* kSigning = "{}<%s - Club>{s} new signing is {an}<%s - role>";
constexpr const char* kScore = "<%s - home> beat <%s - away> <%d - goals> - <%d - against>";

class FormatTranslated : public ::testing::Test {
 protected:
  void SetUp() override {
    FixtureFile f;
    f.ids = {0, LANGUAGE_TEST, LANGUAGE_FRENCH};
    f.strings = {
        {kSigning, {{"{an}\x08 signed by \x08{s}", {1, 0}}, {"Nouvelle recrue {de la}\x08{est} : \x08", {0, 1}}}},
        {kScore, {{"\x08-\x08 for \x08 against \x08", {2, 3, 0, 1}}, {"", {}}}},
        {"<%d - pct> %% up", {{"up \x08%%%%", {0}}, {"\x08 %%", {0}}}},
        {"<%s - a> and <%s - b>", {{"\x08~\x08", {1, 0}}, {"", {}}}},
    };
    write_bytes(dir.file("language.ldb"), fixture_bytes(f));
    setenv("LC_ALL", "C", 1);
    ASSERT_EQ(setup_language(dir.file("language.ldb").c_str(), LANGUAGE_MEMORY_MODE), 1);
  }
  void TearDown() override { shutdown_language(); }
  TempDir dir;
};

TEST_F(FormatTranslated, ArgumentOrderMarksAndEnglishTags) {
  ASSERT_EQ(load_language(LANGUAGE_TEST, 0), 1);
  char out[120];
  // Classes: the club's two tags, then the role's.
  format_text(out, sizeof out, kSigning, 100, 100, 100, "Everton", "attacker");
  EXPECT_STREQ(out, "an attacker signed by Everton's");
  // Marks without classes are filled unchanged; leading blanks stay and are not looked up.
  char* body = format_text(out, sizeof out, "  " "<%s - home> beat <%s - away> <%d - goals> - <%d - against>",
                           "Leeds", "Hull", 3, 1);
  EXPECT_STREQ(out, "  3-1 for Leeds against Hull");
  EXPECT_EQ(body, out + 2);
  // "%%" in a translation gives one "%"; four give two.
  format_text(out, sizeof out, "<%d - pct> %% up", 5);
  EXPECT_STREQ(out, "up 5%%");
  // An argument holding "~" stays one argument.
  format_text(out, sizeof out, "<%s - a> and <%s - b>", "x~y", "z");
  EXPECT_STREQ(out, "z~x~y");
  // No translation: the English path, with the test language's (English) rules.
  format_text(out, sizeof out, "{an}<%s - w> apple", 100, "old");
  EXPECT_STREQ(out, "an old apple");
}

TEST_F(FormatTranslated, GrammarClassesReachTheLanguageRules) {
  ASSERT_EQ(load_language(LANGUAGE_FRENCH, 0), 1);
  char out[120];
  // The club has class 2 before (masculine: "du") and 3 after (plural verb).
  format_text(out, sizeof out, kSigning, 2, 3, 100, "Havre", "attaquant");
  EXPECT_STREQ(out, "Nouvelle recrue du Havre sont : attaquant");
  // An empty translation takes the English path with French rules: unknown tags erased.
  format_text(out, sizeof out, kScore, "Lyon", "Nice", 2, 0);
  EXPECT_STREQ(out, "Lyon beat Nice 2 - 0");
  format_text(out, sizeof out, "<%d - pct> %% up", 7);
  EXPECT_STREQ(out, "7 %");
}

TEST_F(FormatTranslated, TruncatesToCapacity) {
  ASSERT_EQ(load_language(LANGUAGE_TEST, 0), 1);
  char out[12];
  format_text(out, sizeof out, kScore, "Leeds", "Hull", 3, 1);
  EXPECT_STREQ(out, "3-1 for Lee");
  char one[1];
  format_text(one, sizeof one, kScore, "Leeds", "Hull", 3, 1);
  EXPECT_STREQ(one, "");
}

TEST(FormatSafety, LoneLiteralPercentNeverBecomesAConversion) {
  current_language = LANGUAGE_NONE;
  char out[60];
  format_text(out, sizeof out, "50% off <%s - what>", "boots");
  EXPECT_STREQ(out, "50% off boots");
  format_text(out, sizeof out, "<%d - n>%% and %%%%", 9);
  EXPECT_STREQ(out, "9% and %%");
}

}  // namespace
