// The German divisions on the world of the three western pyramids: their tables and
// calendars, the first season's regional merge with its 19-club North, the B teams kept
// below their first teams, the latitude regroup and the season change of the pyramid,
// with and without the regional level.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/leagues/ger_first.h"
#include "comp/leagues/ger_regional.h"
#include "comp/leagues/ger_second.h"
#include "database/club_names.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

// Sets up the two national divisions and, unless told otherwise, the regional level, whose own
// table is the North group while south() is a stage below it. The nation's lower-league flag
// shapes the divisions as they are made, so set_lower_leagues comes before make_divisions. The
// season tests write outcomes into the rows and call next_edition on the first division, which
// moves the rest of the pyramid. level is null when the regional level was left out.
class GermanLeagues : public FullWorldComps {
 protected:
  const char* world_name() const override { return "germany_holland_belgium"; }
  void make_divisions(int16_t year, bool regional = true) {
    first = make<GER_FIRST>(idx::GERMAN_FIRST_DIVISION, year);
    second = make<GER_SECOND>(idx::GERMAN_SECOND_DIVISION, year);
    level = regional ? make<GER_REGIONAL>(idx::GERMAN_REGIONAL, year) : nullptr;
  }
  // Only the NATION_EXTRA_DIVISION bit changes; the other activity bits are kept. The cast is
  // needed because the bit operations work in int.
  static void set_lower_leagues(bool on) {
    NATION& germany = db_nations[idx::GERMANY];
    germany.activity = static_cast<uint8_t>(on ? germany.activity | NATION_EXTRA_DIVISION
                                               : germany.activity & ~NATION_EXTRA_DIVISION);
  }
  // A round keeps its day with a year offset from the start of the season: for the 2000 season an
  // offset of 1 gives a date in 2001.
  static DATE date_of(const ROUND_RECORD& r, int year) {
    DATE d;
    d.set(r.day, static_cast<int16_t>(year + r.year_offset));
    return d;
  }
  GER_FIRST* first = nullptr;
  GER_SECOND* second = nullptr;
  GER_REGIONAL* level = nullptr;
};

TEST_F(GermanLeagues, TheFirstSeasonMergesTheRegionalDivisionsIntoNorthAndSouth) {
  BoxRecorder boxes;
  set_lower_leagues(true);
  make_divisions(2000);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    LEAGUE* league;
    int clubs, rounds, top, bottom;
    int32_t pot;
  };
  LEAGUE* south = level->south();
  ASSERT_NE(south, nullptr);
  // With 18 clubs a double round takes 2 * 17 = 34 rounds. With 19 one club rests in each round,
  // so it takes 2 * 19 = 38. The level itself stands for the North.
  const Case cases[] = {{first, 18, 34, 0, 3, 200000 * 171},
                        {second, 18, 34, 3, 4, 50000 * 171},
                        {level, 19, 38, 2, 5, 0},
                        {south, 18, 34, 2, 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clubs * 100 + c.rounds);
    EXPECT_EQ(+c.league->team_count, +c.clubs);
    EXPECT_EQ(+c.league->calendar_count, +c.rounds);
    EXPECT_EQ(+c.league->top_places, +c.top);
    EXPECT_EQ(+c.league->bottom_places, +c.bottom);
    EXPECT_EQ(+c.league->prize_pot, +c.pot);
  }
  EXPECT_EQ(+first->subs_named, 6);
  EXPECT_EQ(+level->subs_named, 5);
  EXPECT_EQ(+first->ruling_body, GER_LEAGUE_BODY);
  EXPECT_EQ(+second->chain_next, idx::GERMAN_REGIONAL);
  EXPECT_EQ(+level->stage_code, GER_NORTH_CODE);
  EXPECT_EQ(+south->stage_code, GER_SOUTH_CODE);
  // Every regional club now plays in the one regional record, its old division its group.
  EXPECT_TRUE(clubs_of(idx::GERMAN_REGIONAL_DIVISION_NORTH).empty());
  EXPECT_EQ(clubs_of(idx::GERMAN_REGIONAL).size(), 37u);
  std::vector<int32_t> ids;
  // The level's own team_count is 19, but its ids cover both groups: 19 + 18 = 37.
  EXPECT_EQ(level->get_team_ids(ids), 37);
  // B teams are barred from the top places in both groups.
  int barred = 0;
  for (LEAGUE* g : {static_cast<LEAGUE*>(level), south})
    for (int i = 0; i < g->team_count; ++i) {
      const bool b_team = nat_is_b_team(club_at(g->rows[i].club));
      // The comparison works both ways: a B team without the mark fails, and so does a first team
      // with it.
      EXPECT_EQ(g->rows[i].outcome == ROW_NOT_ELIGIBLE, b_team);
      barred += b_team;
    }
  EXPECT_GT(barred, 6);
}

TEST_F(GermanLeagues, EveryRoundSnapsToItsWeekday) {
  set_lower_leagues(true);
  make_divisions(2000);
  struct Case {
    LEAGUE* league;
    int round, day, month, weekday, year;
    int slots;
  };
  // 12 August 2000 is a Saturday; 6 September a Wednesday; 13 August a Sunday; the North's
  // 10 June round of the first season falls between February's rounds.
  const Case cases[] = {{first, 0, 12, AUG, ENG_SAT, 2000, 4},  {first, 2, 6, SEP, ENG_WED, 2000, 0},
                        {first, 3, 9, SEP, ENG_SAT, 2000, 3},   {first, 33, 19, MAY, ENG_SAT, 2001, 0},
                        {second, 0, 13, AUG, ENG_SUN, 2000, 3}, {second, 3, 10, SEP, ENG_SUN, 2000, 1},
                        {level, 4, 23, AUG, ENG_WED, 2000, 0},  {level, 23, 10, JUN, ENG_SUN, 2001, 0},
                        {level, 37, 3, JUN, ENG_SUN, 2001, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.round);
    const ROUND_RECORD& r = c.league->calendar[static_cast<std::size_t>(c.round)];
    const DATE d = date_of(r, 2000);
    EXPECT_EQ(d.get_day_of_month(), +c.day);
    EXPECT_EQ(d.get_month(), +c.month);
    EXPECT_EQ(d.get_year(), +c.year);
    int slots = 0;
    for (const FEATURED_SLOT& s : r.slots) {
      // The slots end at the first FEATURED_END, so entries after it are not counted.
      if (s.kind == FEATURED_END) break;
      ++slots;
    }
    EXPECT_EQ(slots, +c.slots);
  }
  // A date that is not its weekday moves to the one within three days: 1 August 2000 is a
  // Tuesday, and its Saturday is 29 July.
  std::vector<ROUND_RECORD> one(1, empty_round_record());
  const NAT_ROUND_ROW row{1, AUG, ENG_SAT, AFT, -1};
  // Saturday 5 August would be four days on and 29 July is three days back, so the earlier one is
  // taken.
  nat_write_rounds(one, 0, &row, 1, 2000, nullptr, 0);
  EXPECT_EQ(date_of(one[0], 2000).get_day_of_month(), 29);
}

TEST_F(GermanLeagues, TheSeasonChangeMovesTheWholePyramid) {
  BoxRecorder boxes;
  set_lower_leagues(true);
  make_divisions(2000);
  LEAGUE* south = level->south();
  ASSERT_NE(south, nullptr);
  // A first team of the second division goes down while its B team plays regionally.
  int32_t first_team = -1;
  // The loop stops at the first club found. It must be one whose B team is in the regional level,
  // since otherwise the B team's forced drop would go untried.
  for (int i = 0; i < second->team_count && first_team < 0; ++i) {
    CLUB* b = nat_b_team_of(club_at(second->rows[i].club));
    if (b && b->division == idx::GERMAN_REGIONAL) first_team = second->rows[i].club;
  }
  ASSERT_GE(first_team, 0);
  const int32_t b_team = nat_b_team_of(club_at(first_team))->id;
  finish(first, {{16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  finish(second, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {15, ROW_RELEGATED},
                  {16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  // Place the first team among the relegated.
  for (int i = 0; i < second->team_count; ++i)
    if (second->rows[i].club == first_team && second->rows[i].outcome != ROW_RELEGATED) {
      // By value: the rows are packed.
      const int32_t club = second->rows[i].club;
      // Row 17 is the 18th place, already marked relegated, so swapping the clubs sends the first
      // team down and leaves the outcomes alone. The loop runs on to that row, where the outcome
      // test prevents a second swap.
      second->rows[i].club = second->rows[17].club;
      second->rows[17].club = club;
    }
  for (LEAGUE* g : {static_cast<LEAGUE*>(level), south}) {
    // Rows barred from promotion keep their mark, and the outcomes are dealt again over the rest:
    // two up from the top of each group and bottom_places down from its foot. b_team is passed
    // over both times, so its drop can come only from the season change.
    for (int i = 0; i < g->team_count; ++i)
      if (g->rows[i].outcome != ROW_NOT_ELIGIBLE) g->rows[i].outcome = ROW_OUTCOME_NONE;
    int up = 0;
    for (int i = 0; i < g->team_count && up < 2; ++i)
      if (g->rows[i].outcome == ROW_OUTCOME_NONE && g->rows[i].club != b_team) {
        g->rows[i].outcome = ROW_PROMOTED;
        ++up;
      }
    int down = 0;
    for (int i = g->team_count - 1; i >= 0 && down < g->bottom_places; --i)
      if (g->rows[i].outcome == ROW_OUTCOME_NONE && g->rows[i].club != b_team) {
        g->rows[i].outcome = ROW_RELEGATED;
        ++down;
      }
  }
  boxes.clear();
  first->next_edition();
  EXPECT_EQ(clubs_of(idx::GERMAN_FIRST_DIVISION).size(), 18u);
  EXPECT_EQ(clubs_of(idx::GERMAN_SECOND_DIVISION).size(), 18u);
  const std::vector<int32_t> regional = clubs_of(idx::GERMAN_REGIONAL);
  EXPECT_EQ(regional.size(), 36u);
  EXPECT_EQ(+db_clubs[first_team].division, idx::GERMAN_REGIONAL);
  EXPECT_EQ(+db_clubs[b_team].division, idx::A_LOWER_DIVISION);
  int north = 0;
  // The group field keeps the index of the old regional record, so 18 of the 36 in the North leave
  // 18 for the South, and the 38 rounds of the first season shrink to 34.
  for (int32_t c : regional) north += db_clubs[c].group == idx::GERMAN_REGIONAL_DIVISION_NORTH;
  EXPECT_EQ(north, 18);
  EXPECT_EQ(+first->year, 2001);
  EXPECT_EQ(+level->year, 2001);
  EXPECT_EQ(+level->team_count, 18);
  EXPECT_EQ(+level->calendar_count, 34);
  ASSERT_NE(level->south(), nullptr);
  EXPECT_EQ(+level->south()->team_count, 18);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(GermanLeagues, WithoutTheRegionalLevelFourOfItsClubsComeUp) {
  set_lower_leagues(false);
  make_divisions(2000, false);
  EXPECT_EQ(+second->chain_next, -1);
  finish(first, {{16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  finish(second, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {15, ROW_RELEGATED},
                  {16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  const int32_t down = second->rows[17].club;
  first->next_edition();
  EXPECT_EQ(clubs_of(idx::GERMAN_SECOND_DIVISION).size(), 18u);
  EXPECT_EQ(+db_clubs[down].division, idx::GERMAN_REGIONAL);
  for (int32_t c : clubs_of(idx::GERMAN_SECOND_DIVISION)) EXPECT_FALSE(nat_is_b_team(&db_clubs[c]));
  // Four clubs came down and four went up, so the record still holds 37.
  EXPECT_EQ(clubs_of(idx::GERMAN_REGIONAL).size(), 37u);
}

TEST_F(GermanLeagues, TheLatitudeRegroupTakesAClubOnAThresholdOnlyInALaterPassAndUndoesSwaps) {
  // Four clubs in two groups of two: thresholds 54.0 and 48.0 moving by 1.0 a pass.
  std::vector<CLUB*> clubs;
  for (int32_t c : clubs_of(idx::GERMAN_FIRST_DIVISION)) clubs.push_back(&db_clubs[c]);
  clubs.resize(4);
  const double latitudes[4] = {54.0, 53.5, 47.0, 49.0};
  // The latitude belongs to the city, not the club, so clubs of one city would share the value
  // written last.
  for (int i = 0; i < 4; ++i) city_of(stadium_of(clubs[static_cast<std::size_t>(i)]))->latitude = latitudes[i];
  const int32_t north = idx::GERMAN_REGIONAL_DIVISION_NORTH, south = idx::GERMAN_REGIONAL_DIVISION_SOUTH;
  const NAT_REGROUP rule{north, south, 2, 2, true, 54.0, 48.0, 1.0, 1.0, 10};
  for (CLUB* c : clubs) c->group = -1;
  // In the first pass the North takes nobody: 54.0 is not above 54.0, and 53.5 is below it. After
  // the step to 53.0 both qualify, which fills its two places.
  ASSERT_TRUE(nat_regroup(clubs, rule));
  // 54.0 is on the threshold: not taken in the first pass, but in the second (above 53.0).
  EXPECT_EQ(+clubs[0]->group, north);
  EXPECT_EQ(+clubs[1]->group, north);
  EXPECT_EQ(+clubs[2]->group, south);
  EXPECT_EQ(+clubs[3]->group, south);
  // Two clubs that would change places in opposite directions both stay.
  clubs[1]->group = south;
  clubs[3]->group = north;
  // By latitude alone clubs[1] at 53.5 belongs in the North and clubs[3] at 49.0 in the South. The
  // pair would merely trade places, so the call keeps them where they are and still returns true.
  ASSERT_TRUE(nat_regroup(clubs, rule));
  EXPECT_EQ(+clubs[1]->group, south);
  EXPECT_EQ(+clubs[3]->group, north);
  // More clubs than the groups hold change nothing.
  std::vector<CLUB*> five = clubs;
  five.push_back(clubs[0]);
  EXPECT_FALSE(nat_regroup(five, rule));
}

TEST_F(GermanLeagues, ARegionalRankPlacesEachGroupOnTheOddPlaces) {
  set_lower_leagues(true);
  make_divisions(2000);
  ASSERT_NE(+level->stats, nullptr);
  std::vector<int> places;
  for (int i = 0; i < level->team_count; ++i)
    if (const COMP_STATS_TEAM* t = level->stats->find_team(club_at(level->rows[i].club))) places.push_back(t->position);
  std::sort(places.begin(), places.end());
  ASSERT_EQ(places.size(), 19u);
  // For 19 clubs the places run 1, 3, 5 up to 2 * 18 + 1 = 37. They are sorted first because the
  // order of the rows need not be the order of rank.
  for (std::size_t k = 0; k < places.size(); ++k) EXPECT_EQ(places[k], static_cast<int>(2 * k + 1));
}

TEST_F(GermanLeagues, TheRegionalLevelComesBackFromItsFileWithBothGroups) {
  set_lower_leagues(true);
  make_divisions(2000);
  level->save_to_disk(1);
  // Constructing from the saved file must bring back the South as stage 0, which is why last_stage
  // is 0 with both groups present.
  const GER_REGIONAL loaded(2000, comp_at(idx::GERMAN_REGIONAL));
  EXPECT_TRUE(loaded.complete);
  EXPECT_EQ(+loaded.team_count, 19);
  EXPECT_EQ(+loaded.calendar_count, 38);
  EXPECT_EQ(+loaded.last_stage, 0);
  const LEAGUE* south = as_league_comp(loaded.stages ? loaded.stages[0] : nullptr);
  ASSERT_NE(south, nullptr);
  EXPECT_EQ(+south->team_count, 18);
  for (int i = 0; i < loaded.team_count; ++i) EXPECT_EQ(+loaded.rows[i].outcome, +level->rows[i].outcome);
}

TEST_F(GermanLeagues, ATooShortSouthIsReportedAndTheNorthPlaysAlone) {
  set_lower_leagues(true);
  // The level is left out here and the merge called by hand, so that the South's clubs can be told
  // by their group and one taken away before the level is made.
  make_divisions(2000, false);
  GER_FIRST::merge_regional_divisions();
  std::vector<int32_t> south;
  for (int32_t c : clubs_of(idx::GERMAN_REGIONAL))
    if (db_clubs[c].group == idx::GERMAN_REGIONAL_DIVISION_SOUTH) south.push_back(c);
  db_clubs[south.back()].division = idx::A_LOWER_DIVISION;
  BoxRecorder boxes;
  level = make<GER_REGIONAL>(idx::GERMAN_REGIONAL, 2000);
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(+level->team_count, 19);
  EXPECT_EQ(level->south(), nullptr);
  // The South's slot counts as reached although it is empty: last_stage is 0 as with a full South,
  // so stages[0] has to be checked for null before use.
  EXPECT_EQ(+level->last_stage, 0);
  std::vector<int32_t> ids;
  EXPECT_EQ(level->get_team_ids(ids), 19);
  // The empty slot is saved and comes back empty.
  level->save_to_disk(1);
  const GER_REGIONAL loaded(2000, comp_at(idx::GERMAN_REGIONAL));
  EXPECT_TRUE(loaded.complete);
  EXPECT_EQ(+loaded.last_stage, 0);
  EXPECT_EQ(loaded.stages ? loaded.stages[0] : nullptr, nullptr);
}

}  // namespace
