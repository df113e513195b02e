// Names of people and officials in the name styles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "person_names_world.h"
#include "support/boxes.h"

namespace {
// Checks how the names of staff and officials are built in numbered styles from the first, second
// and common name tables, and which calls are refused. Most tests fill person 0 through person(),
// which rewrites the same record each time, and compare the text that comes back. A refused call
// returns 0 and raises a box; BoxRecorder counts these, so it has to exist before the calls it is
// meant to count.
class PersonNamesTest : public PersonNamesWorld {};
}  // namespace

TEST_F(PersonNamesTest, StylesTable) {
  constexpr LINK ANA = 0, LOPES = 1, NINO = 2, NONE = NO_LINK;
  struct Case {
    LINK f, s, c;
    int style;
    // The two paths differ in two places. In style 6 staff_name runs the initials together as "AL"
    // while compose_staff_name writes "A L". In style 7 without a first name, staff_name gives
    // "Lopes" but compose_staff_name gives the common name "Nino".
    const char* staff;
    const char* compose;
  };
  const Case cases[] = {
      {ANA, LOPES, NONE, 1, "Ana Lopes", "Ana Lopes"}, {ANA, LOPES, NONE, 2, "A.Lopes", "A.Lopes"},
      {ANA, LOPES, NONE, 3, "Lopes, Ana", "Lopes, Ana"}, {ANA, LOPES, NONE, 4, "Lopes, A", "Lopes, A"},
      {ANA, LOPES, NONE, 5, "Lopes", "Lopes"},         {ANA, LOPES, NONE, 6, "AL", "A L"},
      {ANA, LOPES, NONE, 7, "Ana Lopes", "Ana Lopes"}, {ANA, LOPES, NINO, 1, "Nino", "Nino"},
      {ANA, LOPES, NINO, 3, "Nino", "Nino"},           {ANA, LOPES, NINO, 5, "Nino", "Nino"},
      {ANA, LOPES, NINO, 6, "N", "N"},                 {ANA, LOPES, NINO, 7, "Ana Lopes", "Ana Lopes"},
      {NONE, LOPES, NINO, 7, "Lopes", "Nino"},          {ANA, NONE, NONE, 2, "Ana", "Ana"},
      {ANA, NONE, NONE, 4, "Ana", "Ana"},              {ANA, NONE, NONE, 6, "A", "A"},
      {NONE, NONE, NONE, 1, "", ""},                   {NONE, NONE, NONE, 6, "", ""},
      {3, 3, 3, 1, "", ""},  // blank names count as none
      {ANA, LOPES, NONE, 257, "Ana Lopes", "Ana Lopes"},  // only the low 8 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.f) + "," + std::to_string(c.s) + "," + std::to_string(c.c) + " style " +
                 std::to_string(c.style));
    const STAFF& p = person(c.f, c.s, c.c);
    EXPECT_EQ(name(p, c.style), c.staff);
    EXPECT_EQ(composed(p, c.style), c.compose);
  }
}

TEST_F(PersonNamesTest, RefusedBuffersAndStyles) {
  const STAFF& p = person(0, 1, NO_LINK);
  char buffer[PERSON_NAME_CAPACITY];
  BoxRecorder boxes;
  std::strcpy(buffer, "kept");
  // 104 is one byte short, and such a call leaves the buffer alone. An unknown style, as 8 below
  // with 105 bytes, empties it instead.
  EXPECT_EQ(staff_name(&p, buffer, 104, 1), 0);
  EXPECT_STREQ(buffer, "kept");
  EXPECT_EQ(staff_name(nullptr, buffer, 105, 1), 0);
  EXPECT_EQ(staff_name(&p, nullptr, 105, 1), 0);
  EXPECT_STREQ(buffer, "kept");
  EXPECT_EQ(staff_name(&p, buffer, 105, 8), 0);
  EXPECT_STREQ(buffer, "");
  std::strcpy(buffer, "kept");
  EXPECT_EQ(compose_staff_name("a", "b", nullptr, buffer, 105, 0), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(staff_name_from_indexes(0, 1, -1, buffer, 104, 1), 0);
  // One box for each of the six refused calls above, so adding a call changes this number.
  EXPECT_EQ(boxes.count(), 6u);
  for (const std::string& t : boxes.texts()) EXPECT_EQ(t.rfind("v3.89 SDL Database.", 0), 0u) << t;
}

TEST_F(PersonNamesTest, IndexesOutsideTheTablesNameNothing) {
  char buffer[PERSON_NAME_CAPACITY];
  ASSERT_EQ(staff_name_from_indexes(0, 1, -1, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "Ana Lopes");
  // The tables hold four names, so 4 is the first index outside. It counts as a missing name and
  // the call still succeeds with what is left.
  ASSERT_EQ(staff_name_from_indexes(0, 4, 1000000, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "Ana");
  // The last argument, 1000, lies beyond the 20 people and does not disturb the result either.
  ASSERT_EQ(staff_name_from_indexes(INT32_MIN, INT32_MAX, 2, buffer, sizeof buffer, 3, 1000), 1);
  EXPECT_STREQ(buffer, "Nino");
}

// The nicknames come through the lookup that the human managers, a layer above, set; a
// fake one stands in for them here.
TEST_F(PersonNamesTest, TheLookedUpNicknameTakesTheCommonNamesPlace) {
  // Being static, the flag can be read by a lambda that captures nothing.
  static bool running = false;
  NICKNAME_LOOKUP lookup;
  lookup.running = [] { return running; };
  lookup.nickname = [](const STAFF* p) -> const char* { return p == &db_staff[0] ? "Flash" : nullptr; };
  set_nickname_lookup(lookup);
  const STAFF& p = person(0, 1, 2);
  EXPECT_EQ(name(p, 1), "Nino");  // no nickname while the lookup does not run
  running = true;
  expect_nickname_flash(p);
  running = false;
  // The lookup is not part of the fixture's world, so it is removed here to keep nicknames out of
  // later tests.
  set_nickname_lookup({});
}

TEST_F(PersonNamesTest, MatchingNames) {
  STAFF& p = person(0, 1, NO_LINK);
  p.birth_date = make_record_date(100, 1980);
  EXPECT_EQ(staff_matches_names(&p, 0, 1, 77, nullptr), 1);  // no common name: any index
  EXPECT_EQ(staff_matches_names(&p, 0, 2, -1, nullptr), 0);
  // A null date is not compared. Given a date, a difference of one in its first value is enough to
  // refuse the match.
  const DATE same = make_record_date(100, 1980), other = make_record_date(101, 1980);
  EXPECT_EQ(staff_matches_names(&p, 0, 1, -1, &same), 1);
  EXPECT_EQ(staff_matches_names(&p, 0, 1, -1, &other), 0);
  p.player_data = NO_LINK;  // neither kind of data
  EXPECT_EQ(staff_matches_names(&p, 0, 1, -1, nullptr), 0);
  BoxRecorder boxes;
  EXPECT_EQ(staff_matches_names(nullptr, 0, 1, -1, nullptr), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(PersonNamesTest, OfficialsAndSpain) {
  OFFICIAL o{};
  o.first_name = 0;
  o.second_name = 1;
  o.nation = 4;
  char buffer[PERSON_NAME_CAPACITY];
  // Entry 0 is a filler, so that the style number serves directly as the index.
  const char* expected[] = {"", "Ana Lopes", "A.Lopes", "Lopes, Ana", "Lopes, A", "Lopes", "A L"};
  for (int style = 1; style <= 6; ++style) {
    ASSERT_EQ(official_name(&o, buffer, sizeof buffer, style), 1);
    EXPECT_STREQ(buffer, expected[style]);
  }
  {
    BoxRecorder boxes;
    EXPECT_EQ(official_name(&o, buffer, sizeof buffer, 7), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  // The official's nation is now Spain, and the second name alone is given in each style tried,
  // even in 7, which was refused just above.
  idx::SPAIN = 4;
  for (int style : {1, 6, 7, 0}) {
    ASSERT_EQ(official_name(&o, buffer, sizeof buffer, style), 1);
    EXPECT_STREQ(buffer, "Lopes");
  }
}
