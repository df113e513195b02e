// The name search's text test.
#include "search/search_eng.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/language.h"
#include "support/boxes.h"

namespace {

// The last argument chooses the match. With 0 the whole pattern, spaces included, must occur in
// the string; with 1 one of its words is enough. So "city united" misses "Manchester United" with
// 0 and finds it with 1, through "united".
TEST(TextContains, FindsThePatternOrAnyOfItsWordsInAnyCase) {
  current_language = LANGUAGE_ENGLISH;
  struct Case {
    const char* string;
    const char* pattern;
    int words;
    bool found;
  };
  // The two modes differ on patterns without letters: an empty pattern is found in any string when
  // looked for whole, while a pattern of spaces holds no word and so finds nothing in word mode.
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
  // A writable array, so that splitting in place would show: a terminator put at the space would
  // leave just "north".
  char typed[] = "north south";
  EXPECT_TRUE(text_contains("South Shields", typed, 1));
  EXPECT_STREQ(typed, "north south");
  // Exactly at the limit. The pattern of 54 letters is cut to 50 and found in a string of 50; the
  // same 50 are not found in a string of 49.
  const std::string fifty(TYPED_TEXT_MOST, 'a');
  EXPECT_TRUE(text_contains(fifty.c_str(), (fifty + "bbbb").c_str(), 0));
  EXPECT_FALSE(text_contains(fifty.substr(1).c_str(), fifty.c_str(), 0));
}

TEST(TextContains, AMissingTextIsAnError) {
  BoxRecorder boxes;
  EXPECT_FALSE(text_contains(nullptr, "a", 0));
  EXPECT_FALSE(text_contains("a", nullptr, 1));
  // One box for each call, whichever of the two arguments is null.
  EXPECT_EQ(boxes.count(), 2u);
}

}  // namespace

// The name search over the small world: clubs and national teams, players and staff.
#include "database/small_world.h"

namespace {
class NameSearch : public SmallWorld {
 protected:
  void SetUp() override {
    SmallWorld::SetUp();
    for (int n = 0; n < kNations; ++n) {
      copy_field(db_nations[n].short_name, sizeof db_nations[n].short_name, db_nations[n].name);
      // A single nation gets "ITA", so a search for that abbreviation can reach clubs through
      // nation 2 alone.
      copy_field(db_nations[n].abbreviation, sizeof db_nations[n].abbreviation, n == 2 ? "ITA" : "XXX");
    }
    copy_field(db_continents[0].name, sizeof db_continents[0].name, "Europe");
    copy_field(db_continents[1].name, sizeof db_continents[1].name, "South America");
    for (int c = 0; c < kClubs; ++c) {
      club(c)->nation = c < 2 ? 2 : 0;
      // Zeta comes before Alpha by index, so a list left in index order would fail the sorting
      // checks.
      copy_field(club(c)->short_name, sizeof club(c)->short_name, c == 0 ? "Zeta" : c == 1 ? "Alpha" : "Club");
    }
    // Odd indexes are players and even ones are not, which gives each kind half of the people
    // outside the human seats.
    for (int i = 0; i < kPeople - HUMAN_SEATS; ++i) person(i)->person_type = i % 2 ? PERSON_PLAYER : PERSON_NON_PLAYER;
  }
};

TEST_F(NameSearch, AnEmptyTextListsEveryClubOfTheKindAndNoSecondNationalTeam) {
  SEARCH_ENG engine;
  engine.find_clubs("", 0);
  EXPECT_EQ(engine.count(), kClubs);
  EXPECT_STREQ(engine.club(0)->short_name, "Alpha") << "sorted by short name";
  engine.find_clubs("", 1);
  EXPECT_EQ(engine.count(), kNations) << "the first national teams only";
  for (int32_t i = 0; i < engine.count(); ++i) EXPECT_FALSE(engine.club(i)->id >= second_national_team_index(0));
  engine.find_people("", 0);
  EXPECT_EQ(engine.count(), (kPeople - HUMAN_SEATS) / 2);
  engine.find_people("", 1);
  EXPECT_EQ(engine.count(), (kPeople - HUMAN_SEATS) / 2);
}

TEST_F(NameSearch, ANationsAbbreviationFindsItsClubs) {
  SEARCH_ENG engine;
  engine.find_clubs("ita", 0);
  ASSERT_EQ(engine.count(), 2);
  EXPECT_STREQ(engine.club(0)->short_name, "Alpha");
  EXPECT_STREQ(engine.club(1)->short_name, "Zeta");
}

TEST_F(NameSearch, ASecondNationalitysContinentIsFound) {
  person(3)->second_nationality = 7;  // Brazil, in South America
  SEARCH_ENG engine;
  engine.find_people("america", 0);
  ASSERT_EQ(engine.count(), 1);
  EXPECT_EQ(engine.person(0), person(3));
  // An index past the last result gives a null pointer.
  EXPECT_EQ(engine.person(1), nullptr);
  const BoxRecorder boxes;
  // The engine still holds one result from the search before; a null text must clear it as well as
  // raise the box.
  engine.find_people(nullptr, 0);
  EXPECT_EQ(engine.count(), 0);
  EXPECT_EQ(boxes.count(), 1u);
}
}  // namespace
