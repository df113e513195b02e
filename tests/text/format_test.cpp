/*
 * Checks how format_text builds English text from a template. Text after the dash in a placeholder
 * is a note and is dropped, while tags in braces take their int arguments first and then change
 * the word beside them. The result must fit the given capacity.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/language.h"
#include "text/format.h"

TEST(FormatEnglish, PlaceholdersCommentsAndTags) {
  char out[200];
  format_text(out, sizeof out, "<%s - Club Name (eg. Everton)> beat <%d - goals> others", "Leeds", 3);
  EXPECT_STREQ(out, "Leeds beat 3 others");
  // Tags consume one int each, before the printf arguments.
  format_text(out, sizeof out, "{}<%s - Club>{s} new signing is {an}<%s - role>", 100, 100, 100, "Everton",
              "attacker");
  EXPECT_STREQ(out, "Everton's new signing is an attacker");
  // A name ending in s takes the apostrophe alone, unlike "Everton's" above.
  format_text(out, sizeof out, "<%s - name>{s} boots", 100, "Jones");
  EXPECT_STREQ(out, "Jones' boots");
  format_text(out, sizeof out, "{upper}<%s - word> and {An}<%s - word>", 100, 100, "yellow", "Youth");
  EXPECT_STREQ(out, "Yellow and A Youth");
  format_text(out, sizeof out, "AM<%s - COMMENT - morning>", "");
  EXPECT_STREQ(out, "AM");
}

TEST(FormatEnglish, LeadingBlanksAndReturnValue) {
  char out[50];
  char* body = format_text(out, sizeof out, "   <%d - n> points", 7);
  EXPECT_STREQ(out, "   7 points");
  // The returned pointer skips the three leading blanks, which still stay in the buffer.
  EXPECT_EQ(body, out + 3);
}

// Eight bytes hold seven characters and the terminator.
TEST(FormatEnglish, TruncatesToCapacity) {
  char out[8];
  format_text(out, sizeof out, "<%s - text>", "abcdefghijkl");
  EXPECT_STREQ(out, "abcdefg");
}

TEST(FormatEnglish, GluedAfterTagSeesPreviousLetter) {
  char out[100];
  // The glued after-tag is applied to "b Reserves"; the English possessive only appends.
  format_text(out, sizeof out, "Club b Reserves{s} win", 100);
  EXPECT_STREQ(out, "Club b Reserves' win");
  // A long result keeps its tags.
  std::string big(1000, 'x');
  // Larger than the 1003 characters expected, so the tag does not stay because of truncation.
  char large[1200];
  format_text(large, sizeof large, "<%s - text>{s}", 100, big.c_str());
  EXPECT_EQ(std::string(large), big + "{s}");
}
