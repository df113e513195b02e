// The name search's text test.
#include "search/search_eng.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/language.h"
#include "support/boxes.h"

namespace {

TEST(TextContains, FindsThePatternOrAnyOfItsWordsInAnyCase) {
  current_language = LANGUAGE_ENGLISH;
  struct Case {
    const char* string;
    const char* pattern;
    int words;
    bool found;
  };
  const Case cases[] = {
      {"Manchester United", "chest", 0, true},
      {"Manchester United", "UNITED", 0, true},
      {"Manchester United", "ter Un", 0, true},
      {"Manchester United", "city", 0, false},
      {"Leeds", "Leeds United", 0, false},  // longer than the string
      {"Leeds", "", 0, true},
      {"", "", 0, true},
      {"Manchester United", "city united", 0, false},
      {"Manchester United", "city united", 1, true},
      {"Manchester United", "  city  ", 1, false},
      {"Manchester United", " ", 1, false},
      {"Real Sociedad", "madrid real", 1, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(text_contains(c.string, c.pattern, c.words), c.found)
        << '"' << c.string << "\" \"" << c.pattern << "\" " << c.words;
}

// The words are split in a copy: the caller's text stays as typed. Of a longer typed text
// only the first fifty characters are looked for.
TEST(TextContains, LeavesThePatternAsItWasAndLooksForFiftyCharacters) {
  char typed[] = "north south";
  EXPECT_TRUE(text_contains("South Shields", typed, 1));
  EXPECT_STREQ(typed, "north south");
  const std::string fifty(TYPED_TEXT_MOST, 'a');
  EXPECT_TRUE(text_contains(fifty.c_str(), (fifty + "bbbb").c_str(), 0));
  EXPECT_FALSE(text_contains(fifty.substr(1).c_str(), fifty.c_str(), 0));
}

TEST(TextContains, AMissingTextIsAnError) {
  BoxRecorder boxes;
  EXPECT_FALSE(text_contains(nullptr, "a", 0));
  EXPECT_FALSE(text_contains("a", nullptr, 1));
  EXPECT_EQ(boxes.count(), 2u);
}

}  // namespace
