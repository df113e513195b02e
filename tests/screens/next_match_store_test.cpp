// The Next Match view over a fixture store of the keys world: the previous and next
// buttons' windows, the fixture's place among the forthcoming matches and the last meeting.
#include <gtest/gtest.h>

#include <string>

#include "../comp/store_world.h"
#include "screens/next_match_view.h"

namespace {

// Each test gets the base class's world with the global fixture_manager pointed at its store,
// because the view's functions take no store argument. The members a to d are club indexes.
class NextMatchStore : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    fixture_manager = store;
    a = english[0], b = english[1], c = english[2], d = english[3];
  }
  void TearDown() override {
    // Cleared first, so the global no longer points at the store while the base class tears down.
    fixture_manager = nullptr;
    StoreWorld::TearDown();
  }
  // Days count from current_date, and a negative number gives a past date: league(a, b, -7) lies a
  // week back.
  FIXTURE league(int32_t home, int32_t away, int days_ahead) {
    return fixture(idx::ENGLISH_PREMIER_DIVISION, home, away, current_date.add_days(static_cast<int16_t>(days_ahead)));
  }
  // "(none)" means that no such row exists, while an empty string means a row without text.
  std::string last_meeting(const FIXTURE& f) {
    for (const NEXT_MATCH_ROW& r : next_match_rows(club_at(a), 0, f, current_date))
      if (r.label == "  Last Meeting") return r.value.get_text() ? r.value.get_text() : "";
    return "(none)";
  }
  int32_t a = -1, b = -1, c = -1, d = -1;
};

TEST_F(NextMatchStore, PreviousStopsAtTheFirstForthcomingFixtureAndNextNeedsALaterOne) {
  const FIXTURE past = played(league(a, b, -7)), first = league(a, c, 3), second = league(d, a, 10);
  put(past);
  put(first);
  put(second);
  const CLUB* club = club_at(a);
  struct Case {
    const char* what;
    const FIXTURE* shown;
    int way;
    bool allowed;
  };
  const Case cases[] = {
      {"back from the first forthcoming: the one before is played", &first, -1, false},
      {"on from the first", &first, 1, true},
      {"back from the second", &second, -1, true},
      {"on from the last", &second, 1, false},
  };
  for (const Case& k : cases) EXPECT_EQ(next_match_can_step(club, 0, *k.shown, k.way), k.allowed) << k.what;
  // The reserve side has no fixtures at all.
  EXPECT_FALSE(next_match_can_step(club, 1, first, 1));
  // The place counts the fixture itself but not the played match: first gives 1, second gives 2.
  EXPECT_EQ(forthcoming_place(club, 0, first, current_date).matches, 1);
  EXPECT_EQ(forthcoming_place(club, 0, second, current_date).matches, 2);
}

TEST_F(NextMatchStore, ANationalTeamLooksTwentyFourWeeksOnIntoTheNextYearAClubEight) {
  const int32_t england = national(idx::ENGLAND), germany = national(idx::GERMANY);
  // The two dates are 98 days, or 14 weeks, apart: inside a national team's 24 weeks but outside a
  // club's 8, so only the wider window lets either step through.
  const FIXTURE autumn = fixture(idx::FRIENDLY, england, germany, date(7, 10, 2001), FIXTURE_KIND_INTERNATIONAL);
  const FIXTURE winter = fixture(idx::FRIENDLY, germany, england, date(13, 1, 2002), FIXTURE_KIND_INTERNATIONAL);
  put(autumn);
  put(winter);
  EXPECT_TRUE(next_match_can_step(club_at(england), 0, autumn, 1));
  EXPECT_TRUE(next_match_can_step(club_at(england), 0, winter, -1));
  // Thirteen weeks between a club's fixtures: beyond its window.
  const FIXTURE now = league(a, b, 3), later = league(c, a, 3 + 13 * 7);
  put(now);
  put(later);
  EXPECT_FALSE(next_match_can_step(club_at(a), 0, now, 1));
}

TEST_F(NextMatchStore, TheLastMeetingIsTheLatestPlayedOutOneOfTheTwoSides) {
  const FIXTURE next = league(a, b, 3);
  EXPECT_EQ(last_meeting(next), "-");
  FIXTURE old = played(league(b, a, -30));
  old.home_goals = 2;
  old.away_goals = 1;
  put(old);
  // This match is nearer, 10 days ago against 30, yet with 253 as both scores it must be passed
  // over for the older 2-1.
  FIXTURE abandoned = league(a, b, -10);
  abandoned.home_goals = abandoned.away_goals = 253;
  put(abandoned);
  put(played(league(a, c, -5)));  // another opponent
  const std::string shown = last_meeting(next);
  // The home side of that meeting comes first, so b leads the text although the view is a's.
  const std::string expected = std::string(db_clubs[b].short_name) + " 2-1 " + db_clubs[a].short_name + ", ";
  EXPECT_TRUE(shown.starts_with(expected)) << shown;
}

}  // namespace
