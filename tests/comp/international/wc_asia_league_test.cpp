// The Asian qualifying zone: the first-round groups for each exempt count, the draw that
// enters only the drawn teams, the second and third rounds, the inter-zone play-off against
// the European team, the grades, the texts and the zone's own saved fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/international/wc_asia_league.h"
#include "comp/international/world_cup.h"
#include "comp/league_stage.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wc_world.h"

namespace {

// The zone with the European zone's team given by the test.
class TestAsiaZone : public WC_ASIA_LEAGUE {
 public:
  using WC_ASIA_LEAGUE::WC_ASIA_LEAGUE;
  CLUB* european = nullptr;

 protected:
  CLUB* european_opponent() override { return european; }
};

class AsiaZone : public WcWorld {
 protected:
  static constexpr int kAsianNations = 44;

  void SetUp() override {
    WcWorld::SetUp();
    add_continent_nations(kAsia, kAsianNations, "Asia");
    env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    make_national_teams();
  }
  void TearDown() override {
    for (int i : {kFinals, kAsiaZone}) {
      delete registry[static_cast<std::size_t>(i)];
      registry[static_cast<std::size_t>(i)] = nullptr;
    }
    free_national_teams();
    env.reset();
    WcWorld::TearDown();
  }

  // The hosts that give the zone its exempt count (France holds the cup).
  void exempt_by_hosts(int exempt) {
    if (exempt == 2) set_finals_hosts(2002, idx::SOUTH_KOREA, idx::JAPAN);
    if (exempt == 1) set_finals_hosts(2002, idx::JAPAN, -1);
    if (exempt == 0) set_finals_hosts(2002, idx::GERMANY, -1);
  }
  TestAsiaZone* make_zone(int exempt) {
    exempt_by_hosts(exempt);
    delete registry[kAsiaZone];
    registry[kAsiaZone] = nullptr;
    auto* zone = new TestAsiaZone(2000, &db_comps[kAsiaZone]);
    registry[kAsiaZone] = zone;
    return zone;
  }
  WORLD_CUP* make_finals() {
    delete registry[kFinals];
    auto* finals = new WORLD_CUP(2000, &db_comps[kFinals]);
    registry[kFinals] = finals;
    return finals;
  }
  static CLUB* row_club(COMP* stage, int row) {
    LEAGUE* table = as_league_comp(stage);
    return table && row < table->team_count ? club_at(table->rows[row].club) : nullptr;
  }
  static CUP* cup_stage(COMP* zone, int32_t s) { return dynamic_cast<CUP*>(zone->get_stage(s)); }
  static int32_t current(const CLUB* team) {
    const COMP_RECORD* c = national_teams->current_competition(team->nation);
    return c ? c->id : -1;
  }

  TempDir temp;
  std::unique_ptr<ScopedEnv> env;
};

TEST(WcAsiaGroups, GroupSizesForEachExemptCount) {
  struct Row {
    int exempt;
    std::vector<int> threes;  // group indexes of three
  };
  const Row rows[] = {{0, {}}, {1, {1}}, {2, {3, 6}}, {3, {1, 3, 5}}};
  for (const Row& r : rows) {
    int places = 0;
    for (int g = -1; g <= WC_ASIA_LAST_GROUP_STAGE; ++g) {
      const bool three = std::find(r.threes.begin(), r.threes.end(), g) != r.threes.end();
      EXPECT_EQ(wc_asia_group_size(r.exempt, g), three ? 3 : 4) << "E " << r.exempt << " group " << g;
      places += wc_asia_group_size(r.exempt, g);
    }
    EXPECT_EQ(places, WC_ASIA_ENTRANTS_MOST - r.exempt);
  }
  BoxRecorder boxes;
  EXPECT_EQ(wc_asia_group_size(5, 1), 4);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST(WcAsiaGroups, ExpectedPlacesByRank) {
  struct Row {
    int exempt;
    std::vector<int> places;  // ranks 0..11, then rank 25 and 35
  };
  const Row rows[] = {
      {0, {1, 1, 1, 1, 5, 6, 7, 7, 9, 9, 11, 11, 21, 31}},
      {2, {1, 1, 3, 4, 5, 5, 7, 7, 9, 9, 11, 11, 21, 31}},
      {3, {1, 2, 3, 3, 5, 5, 7, 7, 9, 9, 11, 11, 21, 31}},
      {4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Row& r : rows)
    for (std::size_t k = 0; k < r.places.size(); ++k) {
      const int rank = k < 12 ? static_cast<int>(k) : k == 12 ? 25 : 35;
      EXPECT_EQ(wc_asia_expected_place(r.exempt, rank), r.places[k]) << "E " << r.exempt << " rank " << rank;
    }
}

// On the group date the strongest teams fill the groups by their sizes; only they are
// entered and ranked, the weaker ones are released.
TEST_F(AsiaZone, TheDrawEntersOnlyTheDrawnTeams) {
  for (int exempt : {0, 1, 2}) {
    SCOPED_TRACE(exempt);
    BoxRecorder boxes;
    TestAsiaZone* zone = make_zone(exempt);
    ASSERT_EQ(+zone->exempt, exempt);
    ASSERT_EQ(zone->zone_entrants.size(), 40u);
    // A weak entrant already in the zone (from an earlier ranking) is let go.
    CLUB* weakest = zone->zone_entrants.back();
    national_teams->enter_competition(weakest->nation, zone->record());
    zone->daily_update(zone->group_date().subtract_days(1), 1);
    ASSERT_EQ(zone->rows, nullptr);
    zone->daily_update(zone->group_date(), 1);
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
    ASSERT_EQ(zone->last_stage, WC_ASIA_LAST_GROUP_STAGE);
    int drawn = 0;
    for (int g = -1; g <= WC_ASIA_LAST_GROUP_STAGE; ++g) {
      LEAGUE* group = zone->first_round_group(g);
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(+group->team_count, wc_asia_group_size(exempt, g)) << g;
      EXPECT_EQ(+group->stage_code, WC_ASIA_FIRST_ROUND_CODE + 1 + g);
      EXPECT_EQ(+group->league_flags, 40);
      EXPECT_EQ(group->calendar.size(), 6u);
      drawn += group->team_count;
    }
    EXPECT_EQ(drawn, 40 - exempt);
    for (std::size_t i = 0; i < zone->zone_entrants.size(); ++i) {
      CLUB* team = zone->zone_entrants[i];
      const bool in = static_cast<int>(i) < 40 - exempt;
      EXPECT_EQ(zone->drawn(team), in) << i;
      EXPECT_EQ(current(team), in ? kAsiaZone : -1) << i;
      EXPECT_EQ(zone->stats->find_team(team) != nullptr, in) << i;
    }
    EXPECT_EQ(zone->team_next_round(zone->zone_entrants[0]), -2);
    EXPECT_EQ(zone->team_next_round(zone->zone_entrants[6]), -3);
    // The hosts are not in the zone.
    EXPECT_EQ(zone->drawn(team(idx::JAPAN)), exempt == 0);
  }
}

// The walk looks for 44 - E teams; fewer still do when they fill the 40 - E places of the
// groups, and only fewer than that is reported.
TEST_F(AsiaZone, AContinentThatFillsTheGroupsIsEnough) {
  struct Row {
    int asian_nations;  // with the two hosts
    std::size_t entrants;
    bool none;  // too few: no entrants, no edition, no box
  };
  // Each row takes Asian nations (the last in nation order) away from the one before.
  for (const Row& r : {Row{42, 40, false}, Row{40, 38, false}, Row{39, 0, true}}) {
    SCOPED_TRACE(r.asian_nations);
    int asian = 0;
    for (int i = 0; i < db_nation_count; ++i)
      if (db_nations[i].continent == kAsia && ++asian > r.asian_nations) db_nations[i].continent = kAfrica;
    BoxRecorder boxes;
    TestAsiaZone* zone = make_zone(2);
    EXPECT_EQ(zone->zone_entrants.size(), r.entrants);
    EXPECT_EQ(boxes.count(), 0u);
    if (r.none) continue;
    zone->daily_update(zone->group_date(), 1);
    int drawn = 0;
    for (int g = -1; g <= WC_ASIA_LAST_GROUP_STAGE; ++g) drawn += zone->first_round_group(g)->team_count;
    EXPECT_EQ(drawn, 38);
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  }
}

TEST_F(AsiaZone, TheCalendarLiesInTheYearAfterTheDraw) {
  TestAsiaZone* zone = make_zone(2);
  EXPECT_EQ(zone->group_date().get_weekday(), 5);
  EXPECT_EQ(zone->group_date().get_year(), 2000);
  auto date_of = [&](const ROUND_RECORD& r) {
    DATE d;
    d.set(r.day, zone->year + r.year_offset);
    return d;
  };
  auto first = zone->get_calendar(-1);
  ASSERT_TRUE(first && first->league);
  ASSERT_EQ(first->league_rounds.size(), 6u);
  for (const ROUND_RECORD& r : first->league_rounds) {
    EXPECT_EQ(date_of(r).get_weekday(), 6);
    EXPECT_EQ(date_of(r).get_year(), 2001);
  }
  auto second = zone->get_calendar(WC_ASIA_GROUP_B);
  ASSERT_TRUE(second);
  EXPECT_EQ(+second->stage_code, 1032);
  ASSERT_EQ(second->league_rounds.size(), 10u);
  EXPECT_EQ(date_of(second->league_rounds[9]).get_weekday(), 2);
  auto third = zone->get_calendar(WC_ASIA_THIRD_ROUND);
  auto playoff = zone->get_calendar(WC_ASIA_PLAYOFF);
  ASSERT_TRUE(third && playoff);
  ASSERT_EQ(third->cup_rounds.size(), 1u);
  ASSERT_EQ(playoff->cup_rounds.size(), 1u);
  const CUP_ROUND& t = third->cup_rounds[0];
  const CUP_ROUND& p = playoff->cup_rounds[0];
  // The dates move to their weekdays: the match to the Sunday nearest 16 November.
  EXPECT_LE(std::abs(t.match_day - DATE(16, 10, 2001, -1).get_day_of_year()), 3);
  DATE match;
  match.set(t.match_day, 2001);
  EXPECT_EQ(match.get_weekday(), 6);
  EXPECT_EQ(+t.match_year_offset, 1);
  EXPECT_EQ(+t.legs, 1);
  EXPECT_EQ(+t.match_rules, 3);
  EXPECT_LE(std::abs(p.match_day - DATE(29, 10, 2001, -1).get_day_of_year()), 3);
  EXPECT_GT(+p.draw_day, +t.match_day);
  EXPECT_EQ(+p.legs, 2);
  EXPECT_EQ(+p.days_between, 4);
  EXPECT_EQ(+p.match_rules, 0);
  EXPECT_EQ(+p.second_match_rules, 3);
  EXPECT_EQ(zone->get_calendar(13), nullptr);
}

// The rounds after the first: the group winners in two groups of five, a row of each in
// the third round and an Asian team against the European one in the play-off.
TEST_F(AsiaZone, TheLaterRoundsAndTheInterZoneSide) {
  struct Row {
    int exempt;
    int top_places;
    int third_round_row;
    bool winner_qualifies;  // else the winner plays the European team
  };
  for (const Row& r : {Row{0, 2, 2, false}, Row{1, 1, 1, true}, Row{2, 1, 1, false}}) {
    SCOPED_TRACE(r.exempt);
    BoxRecorder boxes;
    TestAsiaZone* zone = make_zone(r.exempt);
    WORLD_CUP* finals = make_finals();
    zone->european = team(idx::SCOTLAND);
    zone->daily_update(zone->group_date(), 1);
    std::vector<CLUB*> winners;
    // Each round is taken as played out: its tables stand as sorted.
    for (int g = -1; g <= WC_ASIA_LAST_GROUP_STAGE; ++g) winners.push_back(row_club(zone->first_round_group(g), 0));
    zone->advance_stage();
    ASSERT_EQ(zone->last_stage, WC_ASIA_GROUP_B);
    std::vector<CLUB*> second;
    for (int32_t s : {WC_ASIA_GROUP_A, WC_ASIA_GROUP_B}) {
      LEAGUE* group = as_league_comp(zone->get_stage(s));
      ASSERT_NE(group, nullptr);
      EXPECT_EQ(+group->team_count, 5);
      EXPECT_EQ(+group->top_places, r.top_places);
      EXPECT_EQ(+group->top_playoff_places, 1);
      EXPECT_EQ(+group->weight, 15);
      EXPECT_EQ(+group->league_flags, 4);
      for (int i = 0; i < group->team_count; ++i) second.push_back(row_club(group, i));
    }
    EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), winners.begin(), winners.end()));
    zone->advance_stage();
    CUP* third = cup_stage(zone, WC_ASIA_THIRD_ROUND);
    ASSERT_NE(third, nullptr);
    ASSERT_EQ(+third->team_count, 2);
    EXPECT_EQ(third->team_club(0), row_club(zone->get_stage(WC_ASIA_GROUP_A), r.third_round_row));
    EXPECT_EQ(third->team_club(1), row_club(zone->get_stage(WC_ASIA_GROUP_B), r.third_round_row));
    EXPECT_EQ(+third->stage_code, WC_ASIA_THIRD_ROUND_CODE);
    // Team 0 wins the single match.
    third->cup_teams[0].status = CUP_TEAM_WINNER;
    third->cup_teams[1].status = CUP_TEAM_RUNNER_UP;
    uint8_t kind = 255;
    const int winner_answer = zone->record_staff_honours(third->team_club(0), CUP_TEAM_WINNER, WC_ASIA_THIRD_ROUND,
                                                         &kind, nullptr, 0);
    EXPECT_EQ(winner_answer, r.winner_qualifies ? -1 : r.exempt);
    EXPECT_EQ(wc_handed_over(*finals).size(), r.winner_qualifies ? 1u : 0u);
    zone->advance_stage();
    CUP* playoff = cup_stage(zone, WC_ASIA_PLAYOFF);
    ASSERT_NE(playoff, nullptr);
    EXPECT_EQ(playoff->team_club(0), third->team_club(r.winner_qualifies ? 1 : 0));
    EXPECT_EQ(playoff->team_club(1), team(idx::SCOTLAND));
    EXPECT_EQ(+playoff->stage_code, WC_ASIA_PLAYOFF_CODE);
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
    // Past the play-off there is no stage.
    zone->advance_stage();
    EXPECT_EQ(boxes.count(), 1u);
  }
}

// After the finals the zone moves on four years: no table, its stages again, the exempt
// count and entrants of the next finals (no host known for 2006: none exempt).
TEST_F(AsiaZone, TheNextEditionStartsAgainFourYearsOn) {
  TestAsiaZone* zone = make_zone(2);
  zone->daily_update(zone->group_date(), 1);
  current_date.set(210, 2002);
  BoxRecorder boxes;
  zone->next_edition();
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  EXPECT_EQ(+zone->year, 2004);
  EXPECT_EQ(zone->rows, nullptr);
  EXPECT_EQ(zone->last_stage, -1);
  EXPECT_EQ(zone->stage_capacity, WC_ASIA_STAGES);
  EXPECT_EQ(+zone->exempt, 0);
  EXPECT_EQ(zone->zone_entrants.size(), 40u);
  EXPECT_EQ(zone->group_date().get_year(), 2004);
  // A zone already at its year is left as it is.
  zone->next_edition();
  EXPECT_EQ(+zone->year, 2004);
}

// The day's step moves the zone on as each round's tables and ties are done, and at the
// end no nation is left in the zone.
TEST_F(AsiaZone, TheDailyStepTakesTheZoneThroughItsRoundsToItsEnd) {
  TestAsiaZone* zone = make_zone(2);
  make_finals();
  zone->european = team(idx::SCOTLAND);
  BoxRecorder boxes;
  DATE day = zone->group_date();
  zone->daily_update(day, 1);
  auto finish_tables = [&](int first, int last) {
    for (int s = first; s <= last; ++s) {
      LEAGUE* table = s == -1 ? zone : as_league_comp(zone->get_stage(s));
      ASSERT_NE(table, nullptr) << s;
      table->compute_match_rounds();
      for (int i = 0; i < table->team_count; ++i) table->rows[i].overall.played = static_cast<uint8_t>(table->match_rounds);
      table->season_complete = 1;
    }
  };
  auto finish_tie = [&](int32_t s) {
    CUP* tie = cup_stage(zone, s);
    ASSERT_NE(tie, nullptr) << s;
    tie->cup_teams[0].status = CUP_TEAM_WINNER;
    tie->cup_teams[1].status = CUP_TEAM_RUNNER_UP;
    tie->finished = 1;
  };
  auto next_day = [&] {
    day = day.add_days(1);
    zone->daily_update(day, 1);
  };
  finish_tables(-1, WC_ASIA_LAST_GROUP_STAGE);
  next_day();
  EXPECT_EQ(zone->last_stage, WC_ASIA_GROUP_B);
  finish_tables(WC_ASIA_GROUP_A, WC_ASIA_GROUP_B);
  next_day();
  EXPECT_EQ(zone->last_stage, WC_ASIA_THIRD_ROUND);
  finish_tie(WC_ASIA_THIRD_ROUND);
  next_day();
  EXPECT_EQ(zone->last_stage, WC_ASIA_PLAYOFF);
  finish_tie(WC_ASIA_PLAYOFF);
  const CLUB* drawn_team = zone->zone_entrants[0];
  EXPECT_EQ(current(drawn_team), kAsiaZone);
  next_day();
  EXPECT_TRUE(zone->is_complete(1, 0));
  EXPECT_EQ(zone->results_recorded, 1);
  EXPECT_EQ(current(drawn_team), -1);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

TEST_F(AsiaZone, AMissingPlayoffSideIsReportedAndTheEditionEnds) {
  TestAsiaZone* zone = make_zone(2);
  zone->daily_update(zone->group_date(), 1);
  zone->last_stage = WC_ASIA_THIRD_ROUND;
  BoxRecorder boxes;
  zone->advance_stage();
  EXPECT_EQ(zone->last_stage, WC_ASIA_PLAYOFF);
  EXPECT_EQ(zone->get_stage(WC_ASIA_PLAYOFF), nullptr);
  EXPECT_EQ(boxes.count(), 1u);
}

// Qualifiers are handed over and stop the news (-1); every other result answers E, the
// value the result news carries; a team out moves on to its nation's next competition.
TEST_F(AsiaZone, HonoursHandOverOrAnswerTheExemptCount) {
  TestAsiaZone* zone = make_zone(2);
  WORLD_CUP* finals = make_finals();
  zone->daily_update(zone->group_date(), 1);
  CLUB* a = zone->zone_entrants[0];
  struct Row {
    int stage, outcome, answer;
    bool qualified, released;
  };
  const Row rows[] = {
      {-1, ROW_QUALIFIED_FROM_GROUP, 2, false, false}, {3, ROW_OUT_OF_CONTENTION, 2, false, true},
      {WC_ASIA_GROUP_A, ROW_PROMOTION_PLAYOFF, 2, false, false},
      {WC_ASIA_GROUP_B, ROW_QUALIFIED_FOR_FINALS, -1, true, false},
      {WC_ASIA_THIRD_ROUND, CUP_TEAM_RUNNER_UP, 2, false, true},
      {WC_ASIA_PLAYOFF, CUP_TEAM_WINNER, -1, true, false},
      {WC_ASIA_PLAYOFF, CUP_TEAM_RUNNER_UP, 2, false, true},
  };
  // A team a row: the finals take a qualifier once.
  int qualified = 0, next_team = 1;
  for (const Row& r : rows) {
    CLUB* b = zone->zone_entrants[static_cast<std::size_t>(next_team++)];
    SCOPED_TRACE(testing::Message() << r.stage << " " << r.outcome);
    national_teams->enter_competition(b->nation, zone->record());
    uint8_t kind = 255;
    EXPECT_EQ(zone->record_staff_honours(b, r.outcome, r.stage, &kind, nullptr, 0), r.answer);
    qualified += r.qualified ? 1 : 0;
    EXPECT_EQ(static_cast<int>(wc_handed_over(*finals).size()), qualified);
    EXPECT_EQ(+kind, r.qualified ? 4 : 255);
    EXPECT_EQ(current(b), r.released ? -1 : kAsiaZone);
  }
  EXPECT_EQ(zone->record_staff_honours(a, 0, -1, nullptr, nullptr, 0), 2);
}

TEST_F(AsiaZone, ZoneGradesFromTheExpectedAndAchievedPlaces) {
  TestAsiaZone* zone = make_zone(2);
  zone->daily_update(zone->group_date(), 1);
  CLUB* favourite = zone->zone_entrants[0];  // expected 1
  CLUB* outsider = zone->zone_entrants[4];   // expected 5
  struct Row {
    CLUB* team;
    int stage;
    uint8_t place;
    int grade;
  };
  const Row rows[] = {
      {favourite, WC_ASIA_THIRD_ROUND, 1, 0},   // below 2: qualified
      {favourite, WC_ASIA_GROUP_A, 2, -1},      // second of five: 4
      {outsider, WC_ASIA_THIRD_ROUND, 1, 1},
      {outsider, -1, 2, 0},                     // second of a first-round group: 11
  };
  for (const Row& r : rows) {
    zone->set_team_outcome(r.team, r.stage, r.place, r.place, r.place);
    EXPECT_EQ(zone->team_qualifies(r.team), r.grade) << r.stage << " " << +r.place;
  }
  zone->set_team_outcome(outsider, WC_ASIA_GROUP_B, 3, 1, 5);
  const COMP_STATS_TEAM* entry = zone->stats->find_team(outsider);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(+entry->outcome[0], 5);
  EXPECT_EQ(+entry->outcome[1], 1);
  EXPECT_EQ(+entry->outcome[2], 9);
}

TEST_F(AsiaZone, PlaceAndFateTexts) {
  TestAsiaZone* zone = make_zone(2);
  struct Row {
    int16_t code;
    int8_t outcome;
    const char* text;
  };
  const Row rows[] = {
      {1021, 6, "Qualified For Second Round"}, {1030, 0, "First Round"},  {1031, 7, "Qualified For World Cup"},
      {1032, 1, "Qualified For Third Round"},  {1031, 0, "Second Round"}, {30, 1, "Third Round"},
      {160, 2, "Playoff"},
  };
  for (const Row& r : rows) {
    char text[40] = "";
    zone->place_text(text, sizeof text, r.code, 0, r.outcome, zone->record());
    EXPECT_STREQ(text, r.text) << r.code << " " << +r.outcome;
  }
  struct Fate {
    int stage, fate, value;
    const char* text;
  };
  const Fate fates[] = {
      {0, ROW_QUALIFIED_FROM_GROUP, 2, "Iran qualify for second round"},
      {WC_ASIA_GROUP_A, ROW_QUALIFIED_FOR_FINALS, 2, "Iran qualify for FIFA World Cup"},
      {WC_ASIA_GROUP_B, ROW_PROMOTION_PLAYOFF, 2, "Iran qualify for third round"},
      {WC_ASIA_THIRD_ROUND, CUP_TEAM_WINNER, 2, "Iran qualify for playoff"},
      {WC_ASIA_THIRD_ROUND, CUP_TEAM_WINNER, 1, "Iran qualify for FIFA World Cup"},
      {WC_ASIA_PLAYOFF, CUP_TEAM_RUNNER_UP, 2, "Iran out of FIFA World Cup"},
  };
  for (const Fate& f : fates) {
    COMP_TEXT text;
    EXPECT_EQ(zone->club_fate_text(team(idx::IRAN)->id, f.fate, f.stage, 0, nullptr, f.value, 0, 0, 0, &text), 1);
    EXPECT_STREQ(text.get_text(), f.text) << f.stage << " " << f.fate;
  }
}

TEST_F(AsiaZone, OwnFieldsRoundTripAndBadInputIsRefused) {
  TestAsiaZone* zone = make_zone(2);
  const std::vector<CLUB*> entrants = zone->zone_entrants;
  wc_expect_own_fields_round_trip(*zone);
  EXPECT_EQ(+zone->exempt, 2);

  struct Bad {
    const char* what;
    std::vector<int32_t> words;  // after the exempt byte
    int8_t exempt;
  };
  const Bad bad[] = {
      {"an exempt count of four", {0}, 4},
      {"a negative count", {-1}, 2},
      {"41 entrants", {41}, 2},
      {"a short list", {3, 1, 2}, 2},
      {"an index past the clubs", {1, 100000}, 2},
      {"an index below -1", {1, -2}, 2},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.what);
    std::FILE* g = wc_fields_file(b.exempt, b.words);
    ASSERT_NE(g, nullptr);
    BoxRecorder boxes;
    EXPECT_EQ(zone->load_own_fields(g), 0);
    EXPECT_EQ(boxes.count(), 1u);
    EXPECT_EQ(zone->zone_entrants, entrants);
    std::fclose(g);
  }
  // A count of 0 is a zone without entrants.
  std::FILE* empty = wc_fields_file(1, {0});
  EXPECT_EQ(zone->load_own_fields(empty), 1);
  EXPECT_TRUE(zone->zone_entrants.empty());
  std::fclose(empty);
}

// The zone's temp file after the draw brings back the groups, the exempt count and the
// entrants; a file whose own fields are out of range is refused and a new edition is set up.
TEST_F(AsiaZone, TheTempFileRoundTripAndARefusedFile) {
  TestAsiaZone* zone = make_zone(2);
  zone->daily_update(zone->group_date(), 1);
  const std::vector<CLUB*> entrants = zone->zone_entrants;
  const CLUB* first_winner_row = row_club(zone, 0);
  zone->save_to_disk(1);
  {
    BoxRecorder boxes;
    TestAsiaZone* loaded = make_zone(0);  // the hosts no longer matter: the file holds E
    EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
    EXPECT_EQ(+loaded->exempt, 2);
    EXPECT_EQ(loaded->zone_entrants, entrants);
    EXPECT_EQ(loaded->last_stage, WC_ASIA_LAST_GROUP_STAGE);
    EXPECT_EQ(row_club(loaded, 0), first_winner_row);
    ASSERT_NE(loaded->first_round_group(3), nullptr);
    EXPECT_EQ(+loaded->first_round_group(3)->team_count, 3);
    loaded->exempt = 9;
    loaded->save_to_disk(1);
  }
  BoxRecorder boxes;
  TestAsiaZone* fresh = make_zone(1);
  EXPECT_GE(boxes.count(), 1u);
  EXPECT_EQ(+fresh->exempt, 1);
  EXPECT_EQ(fresh->rows, nullptr);
  EXPECT_EQ(fresh->zone_entrants.size(), 40u);
}

}  // namespace
