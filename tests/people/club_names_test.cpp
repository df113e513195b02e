// Club name forms, the national teams' sides among them.
#include "database/club_names.h"

#include <string>

#include "people/national_teams.h"
#include "people/people_world.h"
#include "support/boxes.h"

// Runs club_name over a table of clubs, reserve flags and quote flags, and compares the text left
// in the buffer for forms 1 to 4. The clubs and national sides are set up first, since the table
// takes pointers to them. Calls with an unknown form, a short buffer and a null club follow.
class Clubs : public PeopleWorld {};

TEST_F(Clubs, NameForms) {
  create_national_teams();
  // Only second(2) turns under 23; second(0) keeps U21, so both age labels get a row.
  national_teams->set_under_23(2, 1);
  copy_field(club(0)->short_name, CLUB_SHORT_NAME_SIZE, "Kelby");
  copy_field(club(0)->long_name, CLUB_LONG_NAME_SIZE, "Kelby Rovers");
  struct Case {
    CLUB* club;
    int reserve, quoted;
    const char* forms[4];
  } cases[] = {
      {club(0), 0, 0, {"Kelby", "Kelby", "Kelby Rovers", "Kelby Main Squad"}},
      {club(0), 1, 0, {"Kelby Reserves", "Kelby Reserve", "Kelby Rovers Reserves", "Kelby Reserve Squad"}},
      {national(0), 0, 0, {"England", "England", "England", "England Squad"}},
      {national(0), 1, 1, {"England 'B'", "England 'B'", "England 'B'", "England 'B' Squad"}},
      {national(0), 1, 0, {"England B", "England B", "England B", "England B Squad"}},
      {second(0), 0, 0, {"England U21", "England Under 21", "England Under 21's", "England Under 21 Squad"}},
      {second(2), 0, 0, {"Italy U23", "Italy Under 23", "Italy Under 23's", "Italy Under 23 Squad"}},
  };
  char buffer[71];
  for (const Case& c : cases)
    for (int form = 1; form <= 4; ++form) {
      SCOPED_TRACE(c.forms[0]);
      ASSERT_EQ(club_name(c.club, c.reserve, buffer, sizeof buffer, form, c.quoted), 1);
      EXPECT_EQ(std::string(buffer), c.forms[form - 1]) << "form " << form;
    }
  // Form 5 still returns 1 but leaves an empty string.
  EXPECT_EQ(club_name(club(0), 0, buffer, sizeof buffer, 5, 0), 1);
  EXPECT_STREQ(buffer, "");
  BoxRecorder boxes;
  // A size of 70 is refused where 71 passes, even for "Kelby".
  EXPECT_EQ(club_name(club(0), 0, buffer, 70, 1, 0), 0);
  EXPECT_EQ(club_name(nullptr, 0, buffer, sizeof buffer, 1, 0), 0);
  EXPECT_NE(boxes.texts()[0].find("17171"), std::string::npos);
  EXPECT_NE(boxes.texts()[1].find("12837"), std::string::npos);
}
