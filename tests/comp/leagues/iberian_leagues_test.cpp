// The Spanish and Portuguese divisions on the Iberian world: the first season's merge of
// the grouped levels, the B-team corrections before the moves, the regroups by the clubs'
// towns, the second division B's promotion groups and play-off, the placeholder level
// without the lower leagues, the holiday rounds and the season change of both chains.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup_stage.h"
#include "comp/leagues/por_prm.h"
#include "comp/leagues/por_second.h"
#include "comp/leagues/por_second_b.h"
#include "comp/leagues/spa_first.h"
#include "comp/leagues/spa_lower.h"
#include "comp/leagues/spa_second.h"
#include "comp/leagues/spa_second_b.h"
#include "database/club_names.h"
#include "support/boxes.h"
#include "tests/comp/full_world_comps.h"

namespace {

using namespace eng_cal;

// Drives two separate pyramids, Spain's and Portugal's, on one world. In each the top division is
// made first and the grouped level last; with lower set to false the level pointer stays null and,
// in Spain, a placeholder held by the first division takes its place. The tests write outcomes
// straight into the rows, then call either the whole season change or one of its steps, such as
// fix_b_team_outcomes or refill_second_b. Clubs are shared records, so Real Madrid B's division is
// put back after it has been moved.
class IberianLeagues : public FullWorldComps {
 protected:
  const char* world_name() const override { return "iberia"; }
  // The flag is set before the first constructor runs, because the divisions take their settings
  // from it: without it the second division's chain_next is -1 and the first division has a
  // placeholder.
  void make_spain(bool lower = true) {
    set_lower_leagues(idx::SPAIN, lower);
    first = make<SPA_FIRST>(idx::SPANISH_FIRST_DIVISION);
    second = make<SPA_SECOND>(idx::SPANISH_SECOND_DIVISION);
    level = lower ? make<SPA_SECOND_B>(idx::SPANISH_SECOND_DIVISION_B) : nullptr;
  }
  void make_portugal(bool lower = true) {
    set_lower_leagues(idx::PORTUGAL, lower);
    premier = make<POR_PRM>(idx::PORTUGUESE_PREMIER_DIVISION);
    por_second = make<POR_SECOND>(idx::PORTUGUESE_SECOND_DIVISION);
    por_level = lower ? make<POR_SECOND_B>(idx::PORTUGUESE_SECOND_DIVISION_B) : nullptr;
  }
  static void set_lower_leagues(int32_t nation, bool on) {
    NATION& n = db_nations[nation];
    n.activity = static_cast<uint8_t>(on ? n.activity | NATION_EXTRA_DIVISION : n.activity & ~NATION_EXTRA_DIVISION);
  }
  // Puts the club into row i of the table, the row's club taking the club's place.
  static void place(LEAGUE* table, int i, CLUB* club, int32_t division) {
    club->division = division;
    // By value: the rows are packed.
    table->rows[i].club = club->id;
  }
  static int count(LEAGUE* t, int8_t outcome) {
    int n = 0;
    for (int i = 0; t && i < t->team_count; ++i) n += t->rows[i].outcome == outcome;
    return n;
  }
  // -100 stands for a club without a row, so a missing club fails the comparison instead of being
  // read through null. The braces copy the outcome out of the packed row.
  static int8_t outcome_of(LEAGUE* t, const CLUB* club) {
    const TABLE_ROW* row = t->find_row(club);
    return row ? int8_t{row->outcome} : int8_t{-100};
  }
  SPA_FIRST* first = nullptr;
  SPA_SECOND* second = nullptr;
  SPA_SECOND_B* level = nullptr;
  POR_PRM* premier = nullptr;
  POR_SECOND* por_second = nullptr;
  POR_SECOND_B* por_level = nullptr;
};

TEST_F(IberianLeagues, TheFirstSeasonMergesTheGroupRecordsIntoTheGroupedLevels) {
  BoxRecorder boxes;
  make_spain();
  make_portugal();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    LEAGUE* league;
    int clubs, rounds, top, playoff, bottom_playoff, bottom;
    int16_t code;
  };
  std::vector<Case> cases = {{first, 20, 38, 0, 0, 0, 3, 0},   {second, 22, 42, 3, 0, 0, 4, 0},
                             {premier, 18, 34, 0, 0, 0, 3, 0}, {por_second, 18, 34, 3, 0, 0, 3, 0}};
  // The four groups share one shape: four places for the promotion groups, one for the relegation
  // play-off and four straight down. Their codes count up from 1000 in the order of group_table.
  for (int g = 0; g < 4; ++g) cases.push_back({level->group_table(g), 20, 38, 0, 4, 1, 4, static_cast<int16_t>(1000 + g)});
  const int16_t por_codes[3] = {POR_NORTH_CODE, POR_CENTRAL_CODE, POR_SOUTH_CODE};
  // Central plays with 19 clubs but has as many rounds as the groups of 20: one club rests in each
  // round, so 2 * 19 = 38 equals 2 * (20 - 1).
  for (int g = 0; g < 3; ++g) cases.push_back({por_level->group_table(g), g == 1 ? 19 : 20, 38, 1, 0, 0, 4, por_codes[g]});
  for (const Case& c : cases) {
    ASSERT_NE(c.league, nullptr);
    SCOPED_TRACE(c.clubs * 1000 + c.code);
    EXPECT_EQ(+c.league->team_count, c.clubs);
    EXPECT_EQ(+c.league->calendar_count, c.rounds);
    EXPECT_EQ(+c.league->top_places, c.top);
    EXPECT_EQ(+c.league->top_playoff_places, c.playoff);
    EXPECT_EQ(+c.league->bottom_playoff_places, c.bottom_playoff);
    EXPECT_EQ(+c.league->bottom_places, c.bottom);
    EXPECT_EQ(+c.league->stage_code, c.code);
  }
  EXPECT_EQ(+first->prize_pot, 52500000);
  EXPECT_EQ(+second->prize_pot, 12650000);
  EXPECT_EQ(+premier->prize_pot, 17100000);
  EXPECT_EQ(+second->chain_next, idx::SPANISH_SECOND_DIVISION_B);
  EXPECT_EQ(+por_second->chain_next, idx::PORTUGUESE_SECOND_DIVISION_B);
  // With the lower leagues played there is no placeholder; the grouped level does its work.
  EXPECT_EQ(first->get_lower_level(), nullptr);
  // Four groups of 20 give 80 clubs, and 20 + 19 + 20 give 59.
  EXPECT_EQ(clubs_of(idx::SPANISH_SECOND_DIVISION_B).size(), 80u);
  EXPECT_EQ(clubs_of(idx::PORTUGUESE_SECOND_DIVISION_B).size(), 59u);
  EXPECT_TRUE(clubs_of(idx::SPANISH_SECOND_DIVISION_B1).empty());
  std::vector<int32_t> ids;
  EXPECT_EQ(level->get_team_ids(ids), 80);
  EXPECT_EQ(por_level->get_team_ids(ids), 59);
}

TEST_F(IberianLeagues, TheHolidayRoundFollowsTheDayOfTheRoundBeforeIt) {
  struct Case {
    int d;
    bool version_b;
    int day, month, slot;
    bool slots, known;
  };
  // d is the day of the month of the round before. Without version_b, 20 gives the 27th and 23 the
  // 30th, a week on, but 17 and 19 both give the 26th. A day that is not provided for, 16 here or
  // 23 with version_b, returns 27 December in the afternoon with known false.
  const Case cases[] = {{17, false, 26, DEC, EVE, false, true}, {19, false, 26, DEC, AFT, false, true},
                        {20, false, 27, DEC, AFT, true, true},  {23, false, 30, DEC, AFT, true, true},
                        {16, false, 27, DEC, AFT, true, false}, {16, true, 23, DEC, AFT, false, true},
                        {18, true, 21, DEC, EVE, false, true},  {20, true, 3, JAN, AFT, false, true},
                        {22, true, 29, DEC, AFT, true, true},   {23, true, 27, DEC, AFT, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d * 10 + c.version_b);
    const SPA_HOLIDAY_ROUND r = spa_holiday_round(c.d, c.version_b);
    EXPECT_EQ(+r.day, c.day);
    EXPECT_EQ(+r.month, c.month);
    EXPECT_EQ(+r.slot, c.slot);
    EXPECT_EQ(r.slots, c.slots);
    EXPECT_EQ(r.known, c.known);
  }
  // The first division's odd years have two Wednesday rounds, its even years none; every
  // calendar keeps its rounds in date order.
  make_spain();
  for (int16_t year : {2000, 2001}) {
    // The first division's year is set ahead of the inner loop so that both divisions agree on the
    // season while either calendar is built.
    first->year = year;
    for (LEAGUE* l : {static_cast<LEAGUE*>(first), static_cast<LEAGUE*>(second)}) {
      l->year = year;
      const std::unique_ptr<STAGE_CALENDAR> cal = l->get_calendar(-1);
      ASSERT_NE(cal, nullptr);
      int wednesdays = 0;
      DATE last;
      for (std::size_t i = 0; i < cal->league_rounds.size(); ++i) {
        DATE d;
        d.set(cal->league_rounds[i].day, static_cast<int16_t>(year + cal->league_rounds[i].year_offset));
        // Two rounds on the same date are meant to fail here as well as two in the wrong order.
        // The first round has nothing before it to compare with.
        if (i > 0) EXPECT_TRUE(last.is_before(d)) << i;
        last = d;
        wednesdays += d.get_weekday() == ENG_WED;
      }
      if (l == first) EXPECT_EQ(wednesdays, year % 2 ? 2 : 0);
    }
  }
}

TEST_F(IberianLeagues, TheBTeamCorrectionsKeepEveryTablesMovesInBalance) {
  make_spain();
  CLUB* madrid = &db_clubs[idx::REAL_MADRID_C_F_];
  CLUB* madrid_b = &db_clubs[idx::REAL_MADRID_C_F__B];
  CLUB* sevilla = &db_clubs[idx::SEVILLA_C_F_];
  CLUB* sevilla_b = &db_clubs[idx::SEVILLA_C_F__B];
  struct Case {
    const char* name;
    bool b_in_second;       // Real Madrid B plays in the second division (row 2), else in B1
    int8_t madrid, madrid_b;  // the outcomes of the first team and its B team
    int8_t sevilla, sevilla_b;
    // Expected afterwards.
    int8_t madrid_b_after, sevilla_b_after;
    int second_up, second_down, b4_up;
  };
  // In the first case Real Madrid B takes second place without being eligible, so two of the three
  // promotions are left. Its forced drop would make five relegations; reprieving one of the four
  // marked clubs brings the number back to four.
  const Case cases[] = {
      // A first team goes down while its B team plays below it: the B team follows, and the
      // best placed relegated club of the second division stays up.
      {"first team down, B team in the second division", true, ROW_RELEGATED, ROW_NOT_ELIGIBLE, ROW_OUTCOME_NONE,
       ROW_OUTCOME_NONE, ROW_RELEGATED, ENG_ROW_REPRIEVED, 2, 4, 0},
      // A B team that would go up into its first team's division stays, and the next club
      // of the table takes the place.
      {"B team would go up", true, ROW_OUTCOME_NONE, ROW_PROMOTED, ROW_OUTCOME_NONE, ROW_OUTCOME_NONE, ENG_ROW_REPRIEVED,
       ENG_ROW_REPRIEVED, 3, 4, 0},
      // A second-division club goes down while its B team won its promotion group: the B
      // team goes down to the pool and its group's place goes to the next club.
      {"first team down into the B team's level", false, ROW_OUTCOME_NONE, ROW_OUTCOME_NONE, ROW_RELEGATED, ROW_PROMOTED,
       ROW_OUTCOME_NONE, ROW_RELEGATED, 3, 5, 1},
      // A B team of a second-division club that won its promotion group stays.
      {"B team wins its promotion group", false, ROW_OUTCOME_NONE, ROW_OUTCOME_NONE, ROW_OUTCOME_NONE, ROW_PROMOTED,
       ROW_OUTCOME_NONE, ENG_ROW_REPRIEVED, 3, 4, 1},
  };
  LEAGUE* b4 = level->group_table(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    finish(first, {{18, ROW_RELEGATED}, {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
    finish(second, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {19, ROW_RELEGATED},
                    {20, ROW_RELEGATED}, {21, ROW_RELEGATED}, {22, ROW_RELEGATED}});
    for (int g = 0; g < 4; ++g) finish(level->group_table(g), {{1, ROW_PROMOTED}, {17, ROW_RELEGATED}});
    // B4's winner is unmarked again because Sevilla B's own outcome, written further down, decides
    // whether the group has a promoted club.
    b4->rows[0].outcome = ROW_OUTCOME_NONE;
    ASSERT_NE(first->find_row(madrid), nullptr);
    first->find_row(madrid)->outcome = c.madrid;
    madrid_b->division = c.b_in_second ? idx::SPANISH_SECOND_DIVISION : idx::SPANISH_SECOND_DIVISION_B;
    if (c.b_in_second) {
      // Row 1 is not Sevilla's.
      if (second->rows[1].club == sevilla->id) {
        // By value: the rows are packed.
        const int32_t other = second->rows[4].club;
        second->rows[4].club = sevilla->id;
        second->rows[1].club = other;
      }
      place(second, 1, madrid_b, idx::SPANISH_SECOND_DIVISION);
      second->rows[1].outcome = c.madrid_b;
    } else if (TABLE_ROW* row = level->table_of_group(madrid_b->group)->find_row(madrid_b)) {
      row->outcome = ROW_OUTCOME_NONE;
    }
    ASSERT_NE(second->find_row(sevilla), nullptr);
    second->find_row(sevilla)->outcome = c.sevilla;
    ASSERT_EQ(+sevilla_b->group, idx::SPANISH_SECOND_DIVISION_B4);
    b4->find_row(sevilla_b)->outcome = c.sevilla_b;
    EXPECT_EQ(first->fix_b_team_outcomes(), 0);
    const int8_t madrid_b_after =
        c.b_in_second ? outcome_of(second, madrid_b) : outcome_of(level->table_of_group(madrid_b->group), madrid_b);
    EXPECT_EQ(+madrid_b_after, +c.madrid_b_after);
    EXPECT_EQ(+outcome_of(b4, sevilla_b), +c.sevilla_b_after);
    // Both marks mean going up, so a champion counts among the promoted.
    EXPECT_EQ(count(second, ROW_PROMOTED) + count(second, ROW_CHAMPIONS), c.second_up);
    EXPECT_EQ(count(second, ROW_RELEGATED), c.second_down);
    EXPECT_EQ(count(b4, ROW_PROMOTED), c.b4_up);
    // Run again on the same outcomes, the correction changes nothing.
    std::vector<int8_t> before;
    for (LEAGUE* t : {static_cast<LEAGUE*>(second), b4})
      for (int i = 0; i < t->team_count; ++i) before.push_back(t->rows[i].outcome);
    first->fix_b_team_outcomes();
    std::vector<int8_t> again;
    for (LEAGUE* t : {static_cast<LEAGUE*>(second), b4})
      for (int i = 0; i < t->team_count; ++i) again.push_back(t->rows[i].outcome);
    EXPECT_EQ(before, again);
    madrid_b->division = idx::SPANISH_SECOND_DIVISION_B;
  }
}

TEST_F(IberianLeagues, APlaceATableCannotGiveIsReportedOnceAndTheWalkStopsAtItsEnd) {
  make_spain();
  BoxRecorder boxes;
  CLUB* madrid_b = &db_clubs[idx::REAL_MADRID_C_F__B];
  // Every row of the second division has an outcome: a freed place has no club to go to.
  for (int i = 0; i < second->team_count; ++i) second->rows[i].outcome = ENG_ROW_REPRIEVED;
  place(second, 0, madrid_b, idx::SPANISH_SECOND_DIVISION);
  // This mark has to follow the loop that fills every row. Madrid B may not join its first team's
  // division, so its promotion is taken away; the walk for a successor meets nothing but rows with
  // an outcome, and the place left over is the 1 returned.
  second->rows[0].outcome = ROW_PROMOTED;
  EXPECT_EQ(first->fix_b_team_outcomes(), 1);
  EXPECT_EQ(boxes.count(), 1u);
  madrid_b->division = idx::SPANISH_SECOND_DIVISION_B;
}

TEST_F(IberianLeagues, TheRegroupsSortTheClubsByTheirTowns) {
  make_spain();
  make_portugal();
  ASSERT_TRUE(SPA_FIRST::assign_second_b_groups());
  auto coordinate = [](int32_t c, bool latitude) {
    const CITY* city = city_of(stadium_of(&db_clubs[c]));
    return city ? (latitude ? city->latitude : city->longitude) : 0.0;
  };
  // B4 the southernmost 20; B1, B2 and B3 the rest from west to east.
  const int32_t order[4] = {idx::SPANISH_SECOND_DIVISION_B4, idx::SPANISH_SECOND_DIVISION_B1, idx::SPANISH_SECOND_DIVISION_B2,
                            idx::SPANISH_SECOND_DIVISION_B3};
  std::vector<std::vector<int32_t>> groups(4);
  for (int32_t c : clubs_of(idx::SPANISH_SECOND_DIVISION_B))
    for (int g = 0; g < 4; ++g)
      if (db_clubs[c].group == order[g]) groups[static_cast<std::size_t>(g)].push_back(c);
  for (const auto& g : groups) EXPECT_EQ(g.size(), 20u);
  // Each club of the southern group is held against all the others. Equality is allowed because
  // clubs of one town have the same coordinates and may fall on either side of the cut.
  for (int32_t south : groups[0])
    for (int g = 1; g < 4; ++g)
      for (int32_t c : groups[static_cast<std::size_t>(g)]) EXPECT_LE(coordinate(south, true), coordinate(c, true));
  // Comparing neighbours is enough: B1 against B2 and B2 against B3 settle B1 against B3 as well.
  for (int g = 1; g < 3; ++g)
    for (int32_t west : groups[static_cast<std::size_t>(g)])
      for (int32_t c : groups[static_cast<std::size_t>(g + 1)]) EXPECT_LE(coordinate(west, false), coordinate(c, false));
  ASSERT_TRUE(POR_PRM::regroup_second_b());
  // Portugal is cut by latitude alone, from south to north, and the group of 19 is the one in the
  // middle.
  const int32_t por_order[3] = {idx::PORTUGUESE_SECOND_DIVISION_B_SOUTH, idx::PORTUGUESE_SECOND_DIVISION_B_CENTRAL,
                                idx::PORTUGUESE_SECOND_DIVISION_B_NORTH};
  const std::size_t sizes[3] = {20, 19, 20};
  std::vector<std::vector<int32_t>> por(3);
  for (int32_t c : clubs_of(idx::PORTUGUESE_SECOND_DIVISION_B))
    for (int g = 0; g < 3; ++g)
      if (db_clubs[c].group == por_order[g]) por[static_cast<std::size_t>(g)].push_back(c);
  for (int g = 0; g < 3; ++g) EXPECT_EQ(por[static_cast<std::size_t>(g)].size(), sizes[g]);
  for (int g = 0; g < 2; ++g)
    for (int32_t s : por[static_cast<std::size_t>(g)])
      for (int32_t n : por[static_cast<std::size_t>(g + 1)]) EXPECT_LE(coordinate(s, true), coordinate(n, true));
  // Without exactly 80 clubs the groups stay.
  db_clubs[groups[1][0]].division = idx::A_LOWER_DIVISION;
  const int32_t kept = db_clubs[groups[2][0]].group;
  BoxRecorder boxes;
  EXPECT_FALSE(SPA_FIRST::assign_second_b_groups());
  EXPECT_EQ(+db_clubs[groups[2][0]].group, kept);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(IberianLeagues, AGroupOf19RelegatesThreeAndTheRefillTakesOneMore) {
  // One club of B3 leaves before the season: the group plays with 19.
  set_lower_leagues(idx::SPAIN, true);
  const std::vector<int32_t> b3 = clubs_of(idx::SPANISH_SECOND_DIVISION_B3);
  ASSERT_EQ(b3.size(), 20u);
  // The club has to leave before make_spain, since the group's size, and with it the number of
  // relegation places, is settled when the level is made.
  db_clubs[b3.back()].division = idx::A_LOWER_DIVISION;
  make_spain();
  LEAGUE* short_group = level->group_table(2);
  ASSERT_NE(short_group, nullptr);
  EXPECT_EQ(+short_group->team_count, 19);
  EXPECT_EQ(+short_group->bottom_places, 3);
  EXPECT_EQ(+short_group->bottom_playoff_places, 1);
  for (int g = 0; g < 4; ++g) {
    LEAGUE* t = level->group_table(g);
    finish(t, {});
    // The last rows go down: indexes 16 to 19 in a group of 20 and 16 to 18 in the group of 19,
    // which gives 4 + 4 + 3 + 4 = 15.
    for (int i = t->team_count - t->bottom_places; i < t->team_count; ++i) t->rows[i].outcome = ROW_RELEGATED;
  }
  // Counted after the club from B3 joined the pool. From here 15 clubs arrive and 16 leave, hence
  // one fewer at the end, while the level goes 79 - 15 + 16 = 80.
  const std::size_t pool = clubs_of(idx::A_LOWER_DIVISION, idx::SPAIN).size();
  first->refill_second_b();
  // 15 went down and 16 came up: the level is whole again.
  EXPECT_EQ(clubs_of(idx::SPANISH_SECOND_DIVISION_B).size(), 80u);
  EXPECT_EQ(clubs_of(idx::A_LOWER_DIVISION, idx::SPAIN).size(), pool - 1);
}

TEST_F(IberianLeagues, AGroupTooShortToPlayLeavesAnEmptyCompleteSlotThatTheSeasonChangePassesOver) {
  set_lower_leagues(idx::SPAIN, true);
  const std::vector<int32_t> b2 = clubs_of(idx::SPANISH_SECOND_DIVISION_B2);
  // Two of B2's 20 clubs leave. The 18 that remain are too few for the group, whereas 19 still
  // play.
  for (std::size_t i = 18; i < b2.size(); ++i) db_clubs[b2[i]].division = idx::A_LOWER_DIVISION;
  BoxRecorder boxes;
  make_spain();
  EXPECT_GE(boxes.count(), 1u);
  // The missing B2 keeps its slot, so B3 is still group 2 and last_stage reaches 2 as with four
  // groups. Code that walks the groups has to expect a null in between.
  EXPECT_EQ(+level->last_stage, 2);
  EXPECT_EQ(level->group_table(1), nullptr);
  ASSERT_NE(level->group_table(2), nullptr);
  for (int g : {0, 2, 3}) finish(level->group_table(g), {{17, ROW_RELEGATED}});
  boxes.clear();
  first->refill_second_b();
  EXPECT_EQ(first->fix_b_team_outcomes(), 0);
  // The three relegated clubs are replaced one for one, so the level stays at the 78 it started
  // with and the gap in B2 is not filled.
  EXPECT_EQ(clubs_of(idx::SPANISH_SECOND_DIVISION_B).size(), 78u);
}

TEST_F(IberianLeagues, ThePromotionGroupsTakeOneClubOfEveryGroupAndPlace) {
  make_spain();
  for (int g = 0; g < 4; ++g) finish(level->group_table(g), {});
  // 2 is the stage of the last group table. With it set, a single advance_stage makes the
  // promotion groups and the play-off together, taking the clubs from the finished tables.
  level->last_stage = 2;
  level->advance_stage();
  EXPECT_EQ(+level->last_stage, SPA_SECOND_B_PLAYOFF);
  for (int32_t s = SPA_SECOND_B_FIRST_PROMOTION_GROUP; s < SPA_SECOND_B_PLAYOFF; ++s) {
    LEAGUE* group = as_league_comp(level->get_stage(s));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(+group->team_count, 4);
    EXPECT_EQ(+group->stage_code, 1098 + s);
    // Sets make the check: four different groups of origin and the places 1 to 4 mean that no
    // table and no place sends two clubs to the same promotion group.
    std::set<int32_t> from;
    std::set<int> places;
    for (int i = 0; i < 4; ++i) {
      const CLUB* club = club_at(group->rows[i].club);
      ASSERT_NE(club, nullptr);
      from.insert(+club->group);
      places.insert(level->table_of_group(club->group)->find_row(club)->position + 1);
    }
    EXPECT_EQ(from.size(), 4u);
    EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4}));
  }
  // The relegation play-off: the four 16th-placed clubs, drawn at once.
  auto* playoff = dynamic_cast<CUP*>(level->get_stage(SPA_SECOND_B_PLAYOFF));
  ASSERT_NE(playoff, nullptr);
  EXPECT_EQ(+playoff->team_count, 4);
  for (int t = 0; t < 4; ++t) {
    const CLUB* club = playoff->team_club(t);
    ASSERT_NE(club, nullptr);
    // position counts from 0, hence the 1 added. 16th is the play-off place just above the four
    // straight relegations, 17 to 20.
    EXPECT_EQ(level->table_of_group(club->group)->find_row(club)->position + 1, 16);
  }
  // A winner of its tie stays; the final's loser goes down.
  const CLUB* survivor = playoff->team_club(0);
  // The result of a play-off reaches the league through this call: the outcome is written into the
  // row of the club's own group table, which is why the check looks the table up by the club's
  // group.
  level->record_staff_honours(survivor, CUP_TEAM_WINNER, SPA_SECOND_B_PLAYOFF, nullptr, nullptr, 0);
  EXPECT_EQ(+outcome_of(level->table_of_group(survivor->group), survivor), +ENG_ROW_REPRIEVED);
  const CLUB* loser = playoff->team_club(1);
  level->record_staff_honours(loser, CUP_TEAM_RUNNER_UP, SPA_SECOND_B_PLAYOFF_FINAL, nullptr, nullptr, 0);
  EXPECT_EQ(+outcome_of(level->table_of_group(loser->group), loser), +ROW_RELEGATED);
}

TEST_F(IberianLeagues, WithoutTheLowerLeaguesThePlaceholderFeedsTheSecondDivision) {
  make_spain(false);
  EXPECT_EQ(+second->chain_next, -1);
  SPA_LOWER* lower = first->get_lower_level();
  ASSERT_NE(lower, nullptr);
  EXPECT_EQ(+lower->team_count, SPA_LOWER_CLUBS);
  EXPECT_FALSE(lower->is_complete(1, 1));
  EXPECT_FALSE(lower->daily_update(current_date, 1));
  EXPECT_FALSE(lower->accepts_fixture(nullptr));
  // The first division's B teams come first.
  CLUB* first_team = nullptr;
  // nat_is_b_team also hands back the first team through its second argument, which the next check
  // reads, so a failure must stop the test here.
  ASSERT_TRUE(nat_is_b_team(club_at(lower->rows[0].club), &first_team));
  EXPECT_EQ(+first_team->division, idx::SPANISH_FIRST_DIVISION);
  finish(first, {{18, ROW_RELEGATED}, {19, ROW_RELEGATED}, {20, ROW_RELEGATED}});
  finish(second, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {19, ROW_RELEGATED},
                  {20, ROW_RELEGATED}, {21, ROW_RELEGATED}, {22, ROW_RELEGATED}});
  const int32_t down = second->rows[21].club;
  std::vector<int32_t> up;
  // The first four rows are noted before next_edition moves their clubs.
  for (int i = 0; i < 4; ++i) up.push_back(+lower->rows[i].club);
  first->next_edition();
  EXPECT_EQ(clubs_of(idx::SPANISH_SECOND_DIVISION).size(), 22u);
  // Without the grouped level a relegated club goes under the B1 record, one of the four group
  // records, and not under SPANISH_SECOND_DIVISION_B.
  EXPECT_EQ(+db_clubs[down].division, idx::SPANISH_SECOND_DIVISION_B1);
  for (int32_t c : up) EXPECT_EQ(+db_clubs[c].division, idx::SPANISH_SECOND_DIVISION) << c;
  // The placeholder is asked for again through first, since the pointer taken before the season
  // change may no longer be the current one.
  EXPECT_EQ(+first->get_lower_level()->year, 2001);
  EXPECT_EQ(+first->get_lower_level()->team_count, SPA_LOWER_CLUBS);
}

TEST_F(IberianLeagues, ARestoredFirstDivisionBringsBackItsPlaceholderAndMovesNoClub) {
  make_spain(false);
  first->save_to_disk(1);
  std::vector<int32_t> divisions;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) divisions.push_back(+db_clubs[c].division);
  const std::vector<int32_t> rows = [&] {
    std::vector<int32_t> out;
    for (int i = 0; i < first->get_lower_level()->team_count; ++i) out.push_back(+first->get_lower_level()->rows[i].club);
    return out;
  }();
  const SPA_FIRST loaded(2000, comp_at(idx::SPANISH_FIRST_DIVISION));
  ASSERT_NE(loaded.get_lower_level(), nullptr);
  ASSERT_EQ(+loaded.get_lower_level()->team_count, SPA_LOWER_CLUBS);
  for (int i = 0; i < SPA_LOWER_CLUBS; ++i) EXPECT_EQ(+loaded.get_lower_level()->rows[i].club, rows[static_cast<std::size_t>(i)]);
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    EXPECT_EQ(+db_clubs[c].division, divisions[static_cast<std::size_t>(c)]) << c;
  // With the lower leagues played now, the restored division has no placeholder.
  set_lower_leagues(idx::SPAIN, true);
  // The same saved file is read a second time. What differs is the nation's flag, and that decides
  // whether there is a placeholder, not what was saved.
  const SPA_FIRST without(2000, comp_at(idx::SPANISH_FIRST_DIVISION));
  EXPECT_EQ(without.get_lower_level(), nullptr);
}

TEST_F(IberianLeagues, ThePortugueseSeasonChangeMovesThePyramidAndRegroups) {
  BoxRecorder boxes;
  make_portugal();
  finish(premier, {{16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  finish(por_second, {{1, ROW_PROMOTED}, {2, ROW_PROMOTED}, {3, ROW_PROMOTED}, {16, ROW_RELEGATED},
                      {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  for (int g = 0; g < 3; ++g) {
    LEAGUE* t = por_level->group_table(g);
    finish(t, {});
    // The three group winners replace the three clubs coming down from the second division, and
    // the twelve relegated here have to be made up from below for the level to stay at 59.
    t->rows[0].outcome = ROW_CHAMPIONS;
    for (int i = t->team_count - 4; i < t->team_count; ++i) t->rows[i].outcome = ROW_RELEGATED;
  }
  boxes.clear();
  premier->next_edition();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(clubs_of(idx::PORTUGUESE_PREMIER_DIVISION).size(), 18u);
  EXPECT_EQ(clubs_of(idx::PORTUGUESE_SECOND_DIVISION).size(), 18u);
  EXPECT_EQ(clubs_of(idx::PORTUGUESE_SECOND_DIVISION_B).size(), 59u);
  EXPECT_EQ(+por_level->year, 2001);
  // The level's own table is its first group, so its team_count is 20 and not 59.
  EXPECT_EQ(+por_level->team_count, 20);
  ASSERT_NE(por_level->group_table(1), nullptr);
  EXPECT_EQ(+por_level->group_table(1)->team_count, 19);
  EXPECT_EQ(+por_level->group_table(2)->team_count, 20);
}

TEST_F(IberianLeagues, WithTooFewRegionalClubsThePortugueseSecondDivisionKeepsItsSize) {
  make_portugal(false);
  EXPECT_EQ(+por_second->chain_next, -1);
  // Only two clubs are left in the regional records.
  std::vector<int32_t> regional;
  for (int32_t r : {idx::PORTUGUESE_SECOND_DIVISION_B_NORTH, idx::PORTUGUESE_SECOND_DIVISION_B_CENTRAL,
                    idx::PORTUGUESE_SECOND_DIVISION_B_SOUTH})
    for (int32_t c : clubs_of(r)) regional.push_back(c);
  // The first two in list order stay; the others leave the three regional records, so they cannot
  // come up.
  for (std::size_t i = 2; i < regional.size(); ++i) db_clubs[regional[i]].division = idx::PORTUGUESE_THIRD_DIVISION;
  finish(premier, {});
  // Three are marked to go down but two can come up: 18 - 3 + 2 = 17, so the division keeps its
  // size only if one of the relegated places is not carried out.
  finish(por_second, {{16, ROW_RELEGATED}, {17, ROW_RELEGATED}, {18, ROW_RELEGATED}});
  BoxRecorder boxes;
  premier->exchange_with_lower_level();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(clubs_of(idx::PORTUGUESE_SECOND_DIVISION).size(), 18u);
  EXPECT_EQ(+db_clubs[regional[0]].division, idx::PORTUGUESE_SECOND_DIVISION);
  EXPECT_EQ(+db_clubs[regional[1]].division, idx::PORTUGUESE_SECOND_DIVISION);
}

}  // namespace
