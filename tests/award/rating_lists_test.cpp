// The month's and the year's rating lists: who they count, how they weigh a match, and how
// they rank their players for a winner.
#include <gtest/gtest.h>

#include "award/month_ratings.h"
#include "award/year_ratings.h"
#include "award_world.h"
#include "people/player_regen.h"
#include "state/game_globals.h"
#include "platform/llist.h"
#include "tactics/formation.h"

namespace {
class RatingLists : public AwardWorld {};

TEST_F(RatingLists, ASubstituteCountsInTheMonthListOnly) {
  // Person 1 starts, person 2 comes on, person 3 stays on the bench.
  std::vector<SheetPlayer> home = {{1, 7}};
  for (int k = 1; k < SHEET_STARTERS; ++k) home.push_back({-1, 0});
  home.push_back({2, 8, 60});
  home.push_back({3, 9});
  const MATCH_RECORD m = match_of(home, {});
  const FIXTURE f = fixture_of(kLeague, 0, 1);
  MONTH_RATINGS month;
  month.add_match(&f, &m);
  YEAR_RATINGS year(SEASON_RESET_DAY);
  year.add_match(&f, &m, nullptr);
  std::vector<int32_t> in_month, in_year;
  for (const MONTH_RATING_ENTRY& e : month.entries()) in_month.push_back(+e.person);
  for (const YEAR_RATING_ENTRY& e : year.entries()) in_year.push_back(+e.person);
  EXPECT_EQ(in_month, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(in_year, (std::vector<int32_t>{1}));
  // A friendly changes no year list.
  FIXTURE friendly = f;
  friendly.kind = FIXTURE_KIND_FRIENDLY;
  YEAR_RATINGS other(SEASON_RESET_DAY);
  other.add_match(&friendly, &m, nullptr);
  EXPECT_TRUE(other.entries().empty());
}

TEST_F(RatingLists, TheWeightsFollowTheScopeAndASimulatedMatchTheClubAlone) {
  TestLeague league(kLeague, 6);
  enter(&league);
  club(0)->reputation = 8000;  // K div 500 = 16
  // c = 18 x 16 div 20 + (8000 - 5000) div 1700 = 14 + 1 = 15; rating 8.
  struct Case {
    int8_t scope;
    int comp;  // -2 a simulated match
    int a, b, c;
  } cases[] = {
      {SCOPE_NATION_CLUBS, kLeague, 8 * 15 / 20, 8 * 15 / 60, 8 * 15 / 80},
      {SCOPE_CLUBS_OF_NATIONS, kLeague, 8 * 15 / 20, 8 * 15 / 20, 8 * 15 / 40},
      {SCOPE_NATIONAL_TEAMS, kLeague, 8 * 15 / 20, 8 * 15 / 20, 8 * 15 / 20},
      // England's reputation 5000: w = 16 x 8 div 20 = 6.
      {SCOPE_NATION_CLUBS, -2, 8 * 6 / 20, 8 * 6 / 60, 8 * 6 / 80},
  };
  db_nations[0].reputation = 5000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scope * 10 + c.comp);
    league.scope = c.scope;
    const MATCH_RECORD m = match_of({{1, 8}}, {});
    const FIXTURE f = fixture_of(c.comp, 0, 1);
    YEAR_RATINGS list(SEASON_RESET_DAY);
    list.add_match(&f, &m, nullptr);
    ASSERT_EQ(list.entries().size(), 1u);
    const YEAR_RATING_ENTRY& e = list.entries()[0];
    EXPECT_EQ(+e.total_a, c.a);
    EXPECT_EQ(+e.total_b, c.b);
    EXPECT_EQ(+e.total_c, c.c);
    EXPECT_EQ(+e.games, 1);
  }
}

TEST_F(RatingLists, TwoGamesSortAfterThreeWhateverTheirAverage) {
  MONTH_RATINGS month;
  const FIXTURE f = fixture_of(kLeague, 0, 1);
  // Person 1 plays twice rated 10, person 2 three times rated 5.
  for (int game = 0; game < 3; ++game) {
    std::vector<SheetPlayer> home = {{2, 5}};
    if (game < 2) home.push_back({1, 10});
    const MATCH_RECORD m = match_of(home, {});
    month.add_match(&f, &m);
  }
  const MONTH_RATING_ENTRY* best = month.find_winner(-1, -1);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(+best->person, 2);
  // The year list ranks the same way.
  YEAR_RATINGS year(SEASON_RESET_DAY);
  for (int game = 0; game < 30; ++game) {
    std::vector<SheetPlayer> home = {{2, 5}, {4, 6}, {5, 6}};
    if (game < 2) home.push_back({1, 10});
    const MATCH_RECORD m = match_of(home, {});
    year.add_match(&f, &m, nullptr);
  }
  std::vector<const YEAR_RATING_ENTRY*> ranked;
  ASSERT_EQ(year.rank(ranked, 4, -1, -1, -1, -1, -1, 0, -1), 3);  // two games are never enough
  for (const YEAR_RATING_ENTRY* e : ranked) EXPECT_NE(+e->person, 1);
}

// The best of the lists stopped playing (his record holds no player's data any more), the
// second retired (his record, a player's still, waits for a regen's): every ranking of
// players and the month's winner pass over both, a position's as any other.
TEST_F(RatingLists, EveryRankingPassesOverOneWhoNoLongerPlays) {
  const FIXTURE f = fixture_of(kLeague, 0, 1);
  YEAR_RATINGS year(SEASON_RESET_DAY);
  MONTH_RATINGS month;
  for (int game = 0; game < 30; ++game) {
    const MATCH_RECORD m = match_of({{2, 9}, {4, 8}, {5, 7}, {6, 6}, {7, 5}}, {});
    year.add_match(&f, &m, nullptr);
    if (game < 3) month.add_match(&f, &m);
  }
  for (int person : {2, 4, 5, 6, 7}) db_players[person].goalkeeper = 18;
  db_staff[2].player_data = -1;
  ASSERT_TRUE(allocate_staff_runtime(db_staff_count));
  PLAYER_REGEN::set_retirement_state(person(4), RETIREMENT_RETIRED);
  auto passed_over = [](const std::vector<const YEAR_RATING_ENTRY*>& ranked) {
    for (const YEAR_RATING_ENTRY* e : ranked)
      if (e->person == 2 || e->person == 4) return false;
    return true;
  };
  for (const int mask : {int{POSITION_GOALKEEPER}, 0}) {
    SCOPED_TRACE(mask);
    std::vector<const YEAR_RATING_ENTRY*> ranked;
    ASSERT_EQ(year.rank_by_region(ranked, 3, -1, mask, 1, nullptr), 3);
    EXPECT_TRUE(passed_over(ranked));
  }
  std::vector<const YEAR_RATING_ENTRY*> ranked;
  ASSERT_EQ(year.rank(ranked, 3, -1, -1, -1, -1, -1, 1, -1), 3);
  EXPECT_TRUE(passed_over(ranked));
  const MONTH_RATING_ENTRY* best = month.find_winner(-1, -1);
  ASSERT_NE(best, nullptr);
  EXPECT_EQ(+best->person, 5);
  free_staff_runtime();
}

// A season's ranking names men still playing: neither one whose playing record has gone
// nor one who has retired and keeps his record only until his regen.
TEST_F(RatingLists, ASeasonsRankingPassesOverOneWhoHasRetired) {
  const FIXTURE f = fixture_of(kLeague, 0, 1);
  ASSERT_TRUE(allocate_staff_runtime(db_staff_count));
  enum Gone { kNoRecord, kRetired };
  for (const Gone gone : {kNoRecord, kRetired}) {
    SCOPED_TRACE(gone);
    YEAR_RATINGS year(SEASON_RESET_DAY);
    for (int game = 0; game < 30; ++game) {
      const MATCH_RECORD m = match_of({{2, 9}, {4, 7}, {5, 6}, {6, 5}}, {});
      year.add_match(&f, &m, nullptr);
    }
    const int32_t record = db_staff[2].player_data;
    if (gone == kNoRecord) db_staff[2].player_data = -1;
    if (gone == kRetired) PLAYER_REGEN::set_retirement_state(&db_staff[2], RETIREMENT_RETIRED);
    std::vector<const YEAR_RATING_ENTRY*> ranked;
    ASSERT_EQ(year.rank(ranked, 3, -1, -1, -1, -1, -1, 0, -1), 3);
    for (const YEAR_RATING_ENTRY* e : ranked) EXPECT_NE(+e->person, 2);
    ASSERT_EQ(year.rank_by_region(ranked, 3, -1, 0, 1, nullptr), 3);
    for (const YEAR_RATING_ENTRY* e : ranked) EXPECT_NE(+e->person, 2);
    db_staff[2].player_data = record;
    PLAYER_REGEN::set_retirement_state(&db_staff[2], RETIREMENT_NONE);
  }
  free_staff_runtime();
}

TEST_F(RatingLists, TheAgeRuleWaitsForThreeOlderPlayers) {
  const FIXTURE f = fixture_of(kLeague, 0, 1);
  // Six players of three games, best first: ages 25, 20, 26, 27, 28, 19.
  const int ages[] = {25, 20, 26, 27, 28, 19};
  std::vector<SheetPlayer> home;
  for (int i = 0; i < 6; ++i) {
    person(1 + i)->age = static_cast<int16_t>(ages[i]);
    home.push_back({1 + i, 10 - i});
  }
  MONTH_RATINGS month;
  for (int game = 0; game < 3; ++game) {
    const MATCH_RECORD m = match_of(home, {});
    month.add_match(&f, &m);
  }
  struct Case {
    int limit;
    int winner;
  } cases[] = {{-1, 1}, {21, 6}, {20, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    const MONTH_RATING_ENTRY* e = month.find_winner(-1, c.limit);
    ASSERT_NE(e, nullptr);
    // The 20-year-old second best is passed over: only the 19-year-old after three older wins.
    EXPECT_EQ(+e->person, c.winner);
  }
}

TEST_F(RatingLists, AMonthWinnerStillPlaysInTheDivision) {
  const FIXTURE f = fixture_of(kLeague, 0, 1);
  MONTH_RATINGS month;
  for (int game = 0; game < 3; ++game) {
    const MATCH_RECORD m = match_of({{1, 9}, {2, 6}}, {});
    month.add_match(&f, &m);
  }
  // The best player's club has since gone down.
  club(person(1)->club)->division = kFirst;
  person(2)->club = 2;
  const MONTH_RATING_ENTRY* e = month.find_winner(kLeague, -1);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(+e->person, 2);
}

TEST_F(RatingLists, TheCalendarListOfTheFirstYearTakesFifteenGames) {
  const FIXTURE f = fixture_of(kLeague, 0, 1);
  current_date.set(300, 2000);
  YEAR_RATINGS calendar(CALENDAR_RESET_DAY), season(SEASON_RESET_DAY);
  // Person 1 with 26 games rated 6, persons 2 and 3 with 16 rated 9 and 8, person 4 with 4
  // rated 10.
  for (int game = 0; game < 26; ++game) {
    std::vector<SheetPlayer> home = {{1, 6}};
    if (game < 16) home.insert(home.end(), {{2, 9}, {3, 8}});
    if (game < 4) home.push_back({4, 10});
    const MATCH_RECORD m = match_of(home, {});
    calendar.add_match(&f, &m, nullptr);
    season.add_match(&f, &m, nullptr);
  }
  auto ranked_people = [](YEAR_RATINGS& list) {
    std::vector<const YEAR_RATING_ENTRY*> ranked;
    list.rank(ranked, 4, -1, -1, -1, -1, -1, 0, -1);
    std::vector<int32_t> people;
    for (const YEAR_RATING_ENTRY* e : ranked) people.push_back(+e->person);
    return people;
  };
  // The calendar list of 2000 takes 15 games in its first pass; the season list 25, then
  // 20, 15, 10 and 5: four games are never enough.
  EXPECT_EQ(ranked_people(calendar), (std::vector<int32_t>{2, 3, 1}));
  EXPECT_EQ(ranked_people(season), (std::vector<int32_t>{1, 2, 3}));
  current_date.set(300, 2001);
  EXPECT_EQ(ranked_people(calendar), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(RatingLists, TheListsEmptyOnTheirResetDays) {
  YEAR_RATINGS season(SEASON_RESET_DAY), calendar(CALENDAR_RESET_DAY);
  const FIXTURE f = fixture_of(kLeague, 0, 1);
  const MATCH_RECORD m = match_of({{1, 8}}, {});
  season.add_match(&f, &m, nullptr);
  calendar.add_match(&f, &m, nullptr);
  DATE d;
  d.set(170, 2001);
  season.reset_on_day(d);
  calendar.reset_on_day(d);
  EXPECT_EQ(season.entries().size(), 1u);
  d.set(171, 2001);
  season.reset_on_day(d);
  calendar.reset_on_day(d);
  EXPECT_TRUE(season.entries().empty());
  EXPECT_EQ(calendar.entries().size(), 1u);
  d.set(364, 2001);
  calendar.reset_on_day(d);
  EXPECT_TRUE(calendar.entries().empty());
}
}  // namespace

namespace {
// The statistics choices' passes over a league of six clubs meeting twice: ten games a club.
class StatisticsChoices : public AwardWorld {
 protected:
  void SetUp() override {
    AwardWorld::SetUp();
    create_staff_records();
    league.round_count = 2;
    league.stats = new COMP_STATS(&league);
    enter(&league);
    create_award_manager();
  }
  void TearDown() override {
    delete league.stats;
    league.stats = nullptr;
    AwardWorld::TearDown();
  }
  // The award's latest result: its three persons and values.
  std::vector<std::pair<int32_t, int32_t>> result_of(const YEAR_AWARD* award) {
    std::vector<std::pair<int32_t, int32_t>> out;
    LLIST* past = award->get_past_results();
    if (!past) return out;
    PAST_YEAR_AWARD r{};
    std::memcpy(&r, past->last->data, sizeof r);
    past->clear();
    delete past;
    for (const PAST_YEAR_PLACE& p : r.places) out.push_back({+p.person, +p.value});
    return out;
  }
  TestLeague league{kLeague, 6};
};

TEST_F(StatisticsChoices, TheGamesThresholdFallsATenthAPass) {
  NATION_AWARDS* england = award_manager->get_group(7);
  YEAR_AWARD* award = dynamic_cast<YEAR_AWARD*>(england->award(0));
  // By average rating: person 1 best with one start, then 2 with 7, 3 with 5, 4 with 3.
  const int starts[] = {1, 7, 5, 3};
  for (int i = 0; i < 4; ++i) league.stats->players.push_back(stats_player(1 + i, 1, starts[i], 0, 0, starts[i] * (9 - i)));
  england->choose_from_comp_stats(kLeague, current_date, award, -1, 0, 17);
  // Thresholds 6, 5, 4, 3 of the ten games: the third winner comes in the fourth pass.
  EXPECT_EQ(result_of(award), (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {3, 0}, {4, 0}}));
  // Goals start at a tenth: one start is enough at first, none in the last pass (threshold 0).
  league.stats->players.clear();
  const int goals[] = {9, 8, 7};
  const int scorer_starts[] = {0, 0, 1};
  for (int i = 0; i < 3; ++i) league.stats->players.push_back(stats_player(5 + i, 1, scorer_starts[i], 3, goals[i], 60));
  england->choose_from_comp_stats(kLeague, current_date, award, -1, 0, 2);
  EXPECT_EQ(result_of(award), (std::vector<std::pair<int32_t, int32_t>>{{7, 7}, {5, 9}, {6, 8}}));
}
}  // namespace
