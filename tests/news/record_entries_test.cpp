// Record entries: a match as one club saw it, the record comparisons, the wording of days,
// venue letters and the packing into news parameters.
#include <gtest/gtest.h>

#include "comp/comp_world.h"
#include "comp/fixture.h"
#include "news/news_item.h"
#include "news/record_entries.h"

namespace {

// Checks how records are made, compared, worded and packed. Tests that need clubs, grounds and
// staff run on this fixture, whose helper builds a finished cup match that a test then alters
// before turning it into a record. The comparison, wording and packing tests need no world and
// fill their records by hand. Where a call must be refused, a BoxRecorder is set up just before
// it, and the test checks the box count as well as the 0 returned.
class RecordEntries : public CompWorld {
 protected:
  FIXTURE played(int home, int away, int hg, int ag) {
    FIXTURE f = new_fixture();
    f.comp_id = kCup;
    f.home_id = home;
    f.away_id = away;
    // The ground takes the index of the home club, which makes it that club's own ground for clubs
    // 0 and 1. National team matches have to set another ground afterwards.
    f.stadium_id = home;
    f.day = 40;
    f.year = 2001;
    f.stage_code = -7;
    f.round_code = 154;
    f.match_number = 12;
    f.home_goals = static_cast<uint8_t>(hg);
    f.away_goals = static_cast<uint8_t>(ag);
    return f;
  }
};

// The other fields stay zero, so a comparison can only turn on the goals.
RECORD_MATCH score(int gf, int ga) {
  RECORD_MATCH m{};
  m.goals_for = static_cast<int8_t>(gf);
  m.goals_against = static_cast<int8_t>(ga);
  return m;
}

}  // namespace

TEST_F(RecordEntries, AMatchSeenFromEachClub) {
  FIXTURE f = played(0, 1, 1, 1);
  // The match is 1-1 after normal time and 3-2 after extra time, so the home club sees 3-2 and the
  // away club 2 scored. Had the four penalties been added, the home side would show 7.
  f.home_goals_aet = 3;
  f.away_goals_aet = 2;
  f.home_penalties = 4;
  RECORD_MATCH home{}, away{};
  ASSERT_EQ(make_match_record(&f, club(0), &home), 1);
  ASSERT_EQ(make_match_record(&f, club(1), &away), 1);
  EXPECT_EQ(home.date.get_day_of_year(), 40);
  EXPECT_EQ(home.date.get_year(), 2001);
  EXPECT_EQ(+home.competition, kCup);
  EXPECT_EQ(+home.stage, -7);
  EXPECT_EQ(+home.round_code, 154);
  EXPECT_EQ(+home.venue, VENUE_HOME);
  EXPECT_EQ(+away.venue, VENUE_AWAY);
  EXPECT_EQ(+home.opponent, 1);
  EXPECT_EQ(+away.opponent, 0);
  // After extra time; penalties never count.
  EXPECT_EQ(+home.goals_for, 3);
  EXPECT_EQ(+home.goals_against, 2);
  EXPECT_EQ(+away.goals_for, 2);
  EXPECT_EQ(+home.stored_match, 12);
  // On a third club's ground both sides are on neutral ground.
  f.stadium_id = 5;
  make_match_record(&f, club(1), &away);
  EXPECT_EQ(+away.venue, VENUE_NEUTRAL);
  EXPECT_EQ(+away.opponent, 0);
  BoxRecorder boxes;
  // Without a match the call returns 0 and raises one box.
  EXPECT_EQ(make_match_record(nullptr, club(0), &home), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(RecordEntries, SharedGroundsAndNationalTeams) {
  FIXTURE f = played(0, 1, 0, 0);
  // Both clubs now play at ground 0, so the ground alone cannot tell them apart. The side listed
  // as home in the fixture then counts as at home.
  club(1)->stadium = 0;
  RECORD_MATCH m{};
  make_match_record(&f, club(0), &m);
  EXPECT_EQ(+m.venue, VENUE_HOME);
  make_match_record(&f, club(1), &m);
  EXPECT_EQ(+m.venue, VENUE_AWAY);
  // A national team is at home in its own nation, away in the opponent's.
  FIXTURE n = played(first_national_team_index(0), first_national_team_index(1), 0, 0);
  // The nation of the ground outweighs the order of the fixture: the team listed as home is away
  // here, and the one listed as away is at home.
  n.stadium_id = 6;  // a Spanish ground
  make_match_record(&n, club(first_national_team_index(0)), &m);
  EXPECT_EQ(+m.venue, VENUE_AWAY);
  make_match_record(&n, club(first_national_team_index(1)), &m);
  EXPECT_EQ(+m.venue, VENUE_HOME);
  n.stadium_id = 8;  // a Brazilian ground
  make_match_record(&n, club(first_national_team_index(1)), &m);
  EXPECT_EQ(+m.venue, VENUE_NEUTRAL);
}

TEST_F(RecordEntries, APersonByNamesAndBirthDate) {
  RECORD_VALUE v{};
  ASSERT_EQ(make_value_record(&db_staff[3], &v), 1);
  EXPECT_EQ(v.first_name, 3);
  EXPECT_EQ(v.second_name, 3);
  EXPECT_EQ(v.common_name, 0);
  EXPECT_EQ(+v.person, 3);
  EXPECT_EQ(v.birth_date.get_year(), 1975);
  // A name index without an entry is recorded as -1 and not copied as it stands.
  db_staff[4].first_name = 999;
  make_value_record(&db_staff[4], &v);
  EXPECT_EQ(v.first_name, -1);
}

// Equal margins are settled by goals: 6-1 and 5-0 both differ by five, and six scored beats five.
// For defeats the goals conceded decide, so 1-5 is worse than 0-4. Scoring games go by the total,
// 8 for 4-4 against 7 for 5-2. The comparisons are strict, so an equal result does not displace
// the record, and a draw is never a bigger win.
TEST(RecordComparisons, WinsDefeatsAndScoringGames) {
  EXPECT_TRUE(is_bigger_win(score(6, 1), score(5, 0)));
  EXPECT_FALSE(is_bigger_win(score(5, 0), score(6, 1)));
  EXPECT_FALSE(is_bigger_win(score(5, 0), score(5, 0)));
  EXPECT_FALSE(is_bigger_win(score(1, 1), score(0, 0)));
  EXPECT_TRUE(is_bigger_defeat(score(1, 5), score(0, 4)));
  EXPECT_FALSE(is_bigger_defeat(score(0, 4), score(1, 5)));
  EXPECT_TRUE(is_higher_scoring(score(4, 4), score(5, 2)));
  EXPECT_FALSE(is_higher_scoring(score(4, 3), score(5, 2)));
  EXPECT_FALSE(is_higher_scoring(score(0, 0), score(0, 0)));
  EXPECT_EQ(match_result_code(score(2, 1)), RESULT_WIN);
  EXPECT_EQ(match_result_code(score(2, 2)), RESULT_SCORE_DRAW);
  EXPECT_EQ(match_result_code(score(0, 0)), RESULT_GOALLESS_DRAW);
  EXPECT_EQ(match_result_code(score(0, 1)), RESULT_DEFEAT);
}

TEST(RecordTexts, DaysInWords) {
  struct Case {
    int days;
    int approximate;
    const char* text;
  };
  // The rows sit on the points where the unit changes. In exact wording 13 days stay days and 14
  // become weeks, 42 are still 6 weeks and 43 a month, and the step to 2 months comes between 44
  // and 45. Zero or negative days give an empty text but still count as success.
  const Case cases[] = {
      {0, 0, ""},          {1, 0, "1 day"},           {13, 0, "13 days"},        {14, 0, "2 weeks"},
      {42, 0, "6 weeks"},  {43, 0, "1 month"},        {44, 0, "1 month"},        {45, 0, "2 months"},
      {-3, 1, ""},         {1, 1, "one day"},         {5, 1, "a few days"},      {8, 1, "about a week"},
      {13, 1, "about ten days"}, {14, 1, "about 2 weeks"}, {30, 1, "about a month"}, {100, 1, "about 4 months"},
      {365, 1, "about a year"}, {500, 1, "about 18 months"}, {900, 1, "about 2 years"}, {1000, 1, "about 2 years"},
  };
  char out[40];
  for (const Case& c : cases) {
    ASSERT_EQ(duration_text(c.days, out, sizeof out, c.approximate), 1);
    EXPECT_STREQ(out, c.text) << c.days << " " << c.approximate;
  }
  BoxRecorder boxes;
  // The size is judged before the text: "5 days" would need only 7 bytes, yet a buffer of 11 is
  // refused.
  EXPECT_EQ(duration_text(5, out, 11, 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST(RecordTexts, VenueLetters) {
  char out[8];
  ASSERT_EQ(venue_letter(VENUE_HOME, out, sizeof out), 1);
  EXPECT_STREQ(out, "H");
  venue_letter(VENUE_AWAY, out, sizeof out);
  EXPECT_STREQ(out, "A");
  venue_letter(VENUE_NEUTRAL, out, sizeof out);
  EXPECT_STREQ(out, "N");
  BoxRecorder boxes;
  // An unknown venue fails and empties the buffer, so the earlier "N" is not left behind. The next
  // call fails on size alone, although a letter and its end mark would fit into 4 bytes.
  EXPECT_EQ(venue_letter(4, out, sizeof out), 0);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(venue_letter(1, out, 4), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

// The negative stage, goals and match number and the round code 1052 check that signs and values
// too large for a byte survive the trip. Packing the same match again after the person shows that
// a record can start at any position.
TEST(RecordPacking, MatchPersonAndMatchAgainFromParameterTwo) {
  RECORD_MATCH m{};
  m.date.set(300, 1999);
  m.competition = 7;
  m.stage = -12;
  m.round_code = 1052;
  m.venue = 2;
  m.club = 4;
  m.opponent = 9;
  m.goals_for = -2;
  m.goals_against = 5;
  m.stored_match = -1;
  RECORD_VALUE v{};
  v.first_name = 1;
  v.second_name = -1;
  v.common_name = 3;
  v.person = 77;
  v.birth_date.set(5, 1980);
  NEWS_ITEM item(1001, 0);
  int at = 2;
  ASSERT_EQ(pack_match_record(&m, &item, &at), 1);
  ASSERT_EQ(pack_value_record(&v, &item, &at), 1);
  ASSERT_EQ(pack_match_record(&m, &item, &at), 1);
  // Each call moves the position past what it wrote, and the three records together take 28
  // parameters, from 2 up to 30.
  EXPECT_EQ(at, 30);
  RECORD_MATCH m2{}, m3{};
  RECORD_VALUE v2{};
  // Unpacking starts from the same position and must keep the packing order, since each call reads
  // on from where the last one stopped.
  at = 2;
  unpack_match_record(&item, &at, &m2);
  unpack_value_record(&item, &at, &v2);
  unpack_match_record(&item, &at, &m3);
  EXPECT_EQ(at, 30);
  // memcmp compares whole records, including any padding, which is why both sides start from empty
  // braces.
  EXPECT_EQ(std::memcmp(&m, &m2, sizeof m), 0);
  EXPECT_EQ(std::memcmp(&m, &m3, sizeof m), 0);
  EXPECT_EQ(std::memcmp(&v, &v2, sizeof v), 0);
  RECORD_PERIOD p{7, {}, {}}, p2{};
  p.from.set(10, 2000);
  p.to.set(365, 2000);
  at = 40;
  pack_period_record(&p, &item, &at);
  // A period takes 5 parameters, from 40 up to 45, clear of the records packed before it.
  EXPECT_EQ(at, 45);
  at = 40;
  unpack_period_record(&item, &at, &p2);
  EXPECT_EQ(std::memcmp(&p, &p2, sizeof p), 0);
}
