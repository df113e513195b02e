// The South American and Oceania zones: the league of ten and its places, the Oceania
// groups by reputation rank, the final and the play-off against South America's fifth,
// built only once that league is over; the zones' grades and their own saved fields.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup.h"
#include "comp/fixture.h"
#include "comp/international/wc_oceania_league.h"
#include "comp/international/wc_south_american_league.h"
#include "comp/international/world_cup.h"
#include "comp/league_stage.h"
#include "platform/comp_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "wc_world.h"

namespace {

// The World Cup world with the whole of South America and Oceania: ten South American
// nations, and twelve Oceanian ones with New Caledonia and Papua New Guinea early in the
// nation table, so that the Oceania walk must pass them by.
class SaOceaniaZones : public WcWorld {
 protected:
  void SetUp() override {
    WcWorld::SetUp();
    using namespace idx;
    add_nations({{"Papua New Guinea", kOceania, 2500, &PAPUA_NEW_GUINEA},
                 {"New Caledonia", kOceania, 2600, &NEW_CALEDONIA},
                 {"Bolivia", kSouthAmerica, 6000, &BOLIVIA},
                 {"Ecuador", kSouthAmerica, 6300, &ECUADOR},
                 {"Peru", kSouthAmerica, 6200, &PERU},
                 {"Venezuela", kSouthAmerica, 5000, &VENEZUELA},
                 {"Tahiti", kOceania, 2700, &TAHITI},
                 {"Vanuatu", kOceania, 2000, &VANUATU},
                 {"Solomon Islands", kOceania, 2400, &SOLOMON_ISLANDS},
                 {"Tonga", kOceania, 1800, &TONGA},
                 {"Western Samoa", kOceania, 1900, &WESTERN_SAMOA},
                 {"Cook Islands", kOceania, 1500, &COOK_ISLANDS},
                 {"American Samoa", kOceania, 1000, &AMERICAN_SAMOA}});
    // People enough that no manager index of -1 reads as one of the seats, which are the
    // last of them.
    allocate_table(db_staff, 2 * HUMAN_SEATS);
    db_staff_count = 2 * HUMAN_SEATS;
    for (int i = 0; i < db_staff_count; ++i) db_staff[i].id = i;
  }
  void TearDown() override {
    for (COMP*& c : registry) c = nullptr;
    owned.clear();
    WcWorld::TearDown();
  }

  // Appends nations with their two national teams; the first teams keep their indexes.
  void add_nations(const std::vector<NationRow>& extra) {
    const int old_n = db_nation_count;
    const int n = old_n + static_cast<int>(extra.size());
    const std::vector<NATION> nations(db_nations, db_nations + old_n);
    const std::vector<CLUB> clubs(db_clubs, db_clubs + db_club_count);
    allocate_table(db_nations, n);
    db_nation_count = n;
    allocate_table(db_clubs, 2 * n);
    db_club_count = db_nation_club_count = 2 * n;
    db_nation_clubs = db_clubs;
    for (int i = 0; i < n; ++i) {
      const bool added = i >= old_n;
      NATION& nation = db_nations[i];
      nation = nations[added ? 0 : static_cast<std::size_t>(i)];
      for (int side = 0; side < 2; ++side) {
        CLUB& c = db_clubs[side * n + i];
        c = clubs[static_cast<std::size_t>(side * old_n + (added ? 0 : i))];
        c.id = side * n + i;
        c.nation = i;
      }
      if (!added) continue;
      const NationRow& row = extra[static_cast<std::size_t>(i - old_n)];
      nation.id = i;
      copy_field(nation.name, sizeof nation.name, row.name);
      copy_field(nation.short_name, sizeof nation.short_name, row.name);
      nation.continent = row.continent;
      nation.reputation = row.reputation;
      *row.global = i;
      CLUB& first = db_clubs[i];
      copy_field(first.long_name, sizeof first.long_name, row.name);
      copy_field(first.short_name, sizeof first.short_name, row.name);
      first.reputation = row.reputation;
    }
  }

  template <class T>
  T* make(int32_t record, int16_t year = 2000) {
    auto comp = std::make_unique<T>(year, &db_comps[record]);
    T* raw = comp.get();
    registry[static_cast<std::size_t>(record)] = raw;
    owned.push_back(std::move(comp));
    return raw;
  }
  WORLD_CUP* finals() {
    if (!registry[kFinals]) make<WORLD_CUP>(kFinals);
    return static_cast<WORLD_CUP*>(registry[kFinals]);
  }
  std::vector<int32_t> qualifiers() {
    return wc_handed_over(*finals());
  }

  static std::vector<int32_t> table_of(LEAGUE* league) {
    std::vector<int32_t> out;
    for (int i = 0; league && i < league->team_count; ++i) out.push_back(int32_t{league->rows[i].club});
    return out;
  }
  std::vector<int32_t> teams_of(std::initializer_list<int32_t> nations) {
    std::vector<int32_t> out;
    for (int32_t n : nations) out.push_back(int32_t{team(n)->id});
    return out;
  }
  // Plays a table out in row order: row i ends i + 1.
  static void play_out(LEAGUE* league) {
    league->compute_match_rounds();
    for (int i = 0; i < league->team_count; ++i) {
      league->rows[i].overall.played = static_cast<uint8_t>(league->match_rounds);
      league->rows[i].overall.points = static_cast<int16_t>(60 - 3 * i);
    }
  }
  static CUP* tie(LEAGUE* zone, int32_t stage) {
    return stage <= zone->last_stage && zone->stages ? dynamic_cast<CUP*>(zone->stages[stage]) : nullptr;
  }

  std::vector<std::unique_ptr<COMP>> owned;
};

TEST_F(SaOceaniaZones, SouthAmericaPlaysALeagueOfItsTeamsInNationOrder) {
  WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
  using namespace idx;
  EXPECT_EQ(table_of(sa), teams_of({BRAZIL, ARGENTINA, COLOMBIA, PARAGUAY, CHILE, URUGUAY, BOLIVIA, ECUADOR, PERU,
                                    VENEZUELA}));
  EXPECT_EQ(sa->year, 2000);
  EXPECT_EQ(sa->league_flags, LEAGUE_QUALIFY_FINALS | LEAGUE_MARK_OUT);
  EXPECT_EQ(sa->chain_prev, kOceaniaZone);
  EXPECT_EQ(sa->chain_next, kAfricaZone);
  EXPECT_EQ(+sa->weight, 20);
  EXPECT_EQ(+sa->top_playoff_places, 1);
  // The first round is Wednesday 29 March 2000, the last in November of the next year.
  ASSERT_EQ(sa->calendar_count, WC_SOUTH_AMERICAN_ROUNDS);
  EXPECT_TRUE(sa->round_date(0).same_day_as(DATE(29, 2, 2000, -1)));
  EXPECT_EQ(sa->round_date(17).get_year(), 2001);
  EXPECT_EQ(sa->round_date(17).get_month(), 10);
  EXPECT_EQ(sa->round_date(17).get_weekday(), 2);
  // A game that starts after the group date leaves this edition undrawn.
  EXPECT_FALSE(sa->daily_update(sa->group_date().add_days(1), 1));
  EXPECT_FALSE(wc_zone_schedule_active(*sa));
}

TEST_F(SaOceaniaZones, SouthAmericanPlacesFollowBothZonesExemptTeams) {
  using namespace idx;
  struct Row {
    const char* what;
    int32_t host, cohost, holder;
    int teams, rounds, direct;
  };
  const Row rows[] = {
      {"no one exempt", SOUTH_KOREA, JAPAN, FRANCE, 10, 18, 4},
      {"a South American holder", SOUTH_KOREA, JAPAN, BRAZIL, 9, 18, 3},
      {"two South American hosts", BRAZIL, ARGENTINA, FRANCE, 8, 14, 2},
      {"a host and the holder", BRAZIL, -1, ARGENTINA, 8, 14, 2},
      {"an Oceanian host", AUSTRALIA, -1, FRANCE, 10, 18, 3},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    set_finals_hosts(2002, r.host, r.cohost);
    set_holder(r.holder);
    WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
    WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
    EXPECT_EQ(+sa->team_count, r.teams);
    EXPECT_EQ(+sa->calendar_count, r.rounds);
    EXPECT_EQ(+sa->top_places, r.direct);
    EXPECT_EQ(+sa->oceania_exempt, +oceania->exempt);
    for (int i = 0; i < sa->team_count; ++i) EXPECT_NE(int32_t{club_at(sa->rows[i].club)->nation}, r.holder);
  }
}

TEST_F(SaOceaniaZones, OceaniaSplitsItsTenByReputationRankLeavingOutTwoNations) {
  using namespace idx;
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  // By reputation: Australia, New Zealand, Fiji, Tahiti, Solomon Islands, Vanuatu, Western
  // Samoa, Tonga, Cook Islands, American Samoa.
  EXPECT_EQ(table_of(oceania), teams_of({AUSTRALIA, FIJI, SOLOMON_ISLANDS, WESTERN_SAMOA, COOK_ISLANDS}));
  struct Expected {
    int32_t nation;
    int place;
  };
  for (const Expected& e : {Expected{AUSTRALIA, 1}, Expected{NEW_ZEALAND, 2}, Expected{FIJI, 3}, Expected{TAHITI, 3},
                            Expected{SOLOMON_ISLANDS, 5}, Expected{TONGA, 7}, Expected{AMERICAN_SAMOA, 10}})
    EXPECT_EQ(oceania->stats->team_stat_value(team(e.nation), 18), e.place) << db_nations[e.nation].name;
  EXPECT_EQ(oceania->last_stage, -1);
  // The groups are drawn on 15 January 2000 and played in January 2001.
  current_date = oceania->group_date();
  EXPECT_TRUE(current_date.same_day_as(DATE(15, 0, 2000, -1)));
  oceania->daily_update(current_date, 1);
  ASSERT_EQ(oceania->last_stage, WC_OCEANIA_SECOND_GROUP);
  auto* second = dynamic_cast<LEAGUE*>(oceania->stages[WC_OCEANIA_SECOND_GROUP]);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(table_of(second), teams_of({NEW_ZEALAND, TAHITI, VANUATU, TONGA, AMERICAN_SAMOA}));
  EXPECT_EQ(second->stage_code, WC_OCEANIA_SECOND_GROUP_CODE);
  EXPECT_EQ(oceania->stage_code, WC_OCEANIA_FIRST_GROUP_CODE);
  for (LEAGUE* group : {static_cast<LEAGUE*>(oceania), second}) {
    ASSERT_EQ(group->calendar_count, WC_OCEANIA_GROUP_ROUNDS);
    EXPECT_EQ(group->round_date(0).get_year(), 2001);
    EXPECT_EQ(group->round_date(9).get_month(), 0);
    EXPECT_EQ(int32_t{group->calendar[0].venue_rule}, 1);
    EXPECT_EQ(+group->calendar[0].slots[1].kind, 3);
  }
  EXPECT_EQ(int32_t{oceania->calendar[0].slots[0].venue_rule}, 128);
  EXPECT_EQ(int32_t{second->calendar[0].slots[0].venue_rule}, 256);
  EXPECT_EQ(+second->calendar[0].slots[0].weekday, 6);  // the second group plays a day later

  // One Oceanian host: nine entrants, and the second group has four.
  set_finals_hosts(2002, AUSTRALIA, -1);
  WC_OCEANIA_LEAGUE* smaller = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  EXPECT_EQ(+smaller->exempt, 1);
  EXPECT_EQ(table_of(smaller), teams_of({NEW_ZEALAND, TAHITI, VANUATU, TONGA, AMERICAN_SAMOA}));
  smaller->daily_update(smaller->group_date(), 1);
  ASSERT_EQ(smaller->last_stage, WC_OCEANIA_SECOND_GROUP);
  EXPECT_EQ(table_of(dynamic_cast<LEAGUE*>(smaller->stages[0])), teams_of({FIJI, SOLOMON_ISLANDS, WESTERN_SAMOA, COOK_ISLANDS}));
}

TEST_F(SaOceaniaZones, TheFifthPlaysTheOceaniaWinnerOnlyOnceTheLeagueIsOver) {
  using namespace idx;
  finals();
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
  current_date = oceania->group_date();
  oceania->daily_update(current_date, 1);
  // South America's league starts on its own group date, not before.
  EXPECT_FALSE(sa->daily_update(current_date, 1));
  EXPECT_FALSE(wc_zone_schedule_active(*sa));
  current_date = sa->group_date();
  sa->daily_update(current_date, 1);
  EXPECT_TRUE(wc_zone_schedule_active(*sa));

  // Both groups played out; their winners meet in the final.
  play_out(oceania);
  play_out(as_league_comp(oceania->stages[WC_OCEANIA_SECOND_GROUP]));
  oceania->advance_stage();
  ASSERT_EQ(oceania->last_stage, WC_OCEANIA_FINAL);
  CUP* final_tie = tie(oceania, WC_OCEANIA_FINAL);
  ASSERT_NE(final_tie, nullptr);
  ASSERT_EQ(final_tie->team_count, 2);
  EXPECT_EQ(int32_t{final_tie->cup_teams[0].club}, int32_t{team(AUSTRALIA)->id});
  EXPECT_EQ(int32_t{final_tie->cup_teams[1].club}, int32_t{team(NEW_ZEALAND)->id});
  EXPECT_EQ(+final_tie->rounds[0].legs, 2);
  EXPECT_EQ(int16_t{final_tie->rounds[0].second_match_rules}, CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES);
  EXPECT_EQ(+final_tie->rounds[0].match_year_offset, 1);
  final_tie->cup_teams[1].status = CUP_TEAM_WINNER;  // New Zealand win the final
  final_tie->cup_teams[0].status = CUP_TEAM_RUNNER_UP;

  // The final is decided, the league still running: the zone waits.
  oceania->advance_stage();
  EXPECT_EQ(oceania->last_stage, WC_OCEANIA_FINAL);
  EXPECT_TRUE(qualifiers().empty());

  // The league ends: its top four go to the finals, the fifth to the play-off.
  play_out(sa);
  ASSERT_TRUE(sa->is_complete(1, 1));
  EXPECT_EQ(qualifiers(), teams_of({BRAZIL, ARGENTINA, COLOMBIA, PARAGUAY}));
  EXPECT_EQ(sa->playoff_team(), team(CHILE));
  oceania->advance_stage();
  ASSERT_EQ(oceania->last_stage, WC_OCEANIA_PLAYOFF);
  CUP* playoff = tie(oceania, WC_OCEANIA_PLAYOFF);
  ASSERT_NE(playoff, nullptr);
  EXPECT_EQ(int32_t{playoff->cup_teams[0].club}, int32_t{team(NEW_ZEALAND)->id});
  EXPECT_EQ(int32_t{playoff->cup_teams[1].club}, int32_t{team(CHILE)->id});
  EXPECT_EQ(playoff->stage_code, WC_OCEANIA_PLAYOFF_CODE);
  // Its winner is handed over to the finals.
  uint8_t kind = 0;
  EXPECT_EQ(oceania->record_staff_honours(team(CHILE), CUP_TEAM_WINNER, WC_OCEANIA_PLAYOFF, &kind, nullptr, 0), 0);
  EXPECT_EQ(kind, 4);
  EXPECT_EQ(qualifiers().back(), int32_t{team(CHILE)->id});
  BoxRecorder boxes;
  oceania->advance_stage();  // no stage after the play-off
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(SaOceaniaZones, WithoutASouthAmericanPlayoffTeamNoPlayoffIsBuilt) {
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
  finals();
  oceania->daily_update(oceania->group_date(), 1);
  sa->daily_update(sa->group_date(), 1);
  play_out(oceania);
  play_out(as_league_comp(oceania->stages[WC_OCEANIA_SECOND_GROUP]));
  oceania->advance_stage();
  tie(oceania, WC_OCEANIA_FINAL)->cup_teams[0].status = CUP_TEAM_WINNER;
  sa->top_playoff_places = 0;  // a finished league without a play-off place
  play_out(sa);
  ASSERT_TRUE(sa->is_complete(1, 1));
  BoxRecorder boxes;
  oceania->advance_stage();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_EQ(oceania->last_stage, WC_OCEANIA_PLAYOFF);
  EXPECT_EQ(oceania->stages[WC_OCEANIA_PLAYOFF], nullptr);
}

TEST_F(SaOceaniaZones, OceaniaMapsGroupPlacesOntoItsBands) {
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  struct Row {
    int stage;
    uint8_t place, a, b, c;
  };
  const Row rows[] = {{-1, 1, 1, 1, 3}, {-1, 2, 3, 1, 3}, {0, 3, 5, 5, 5},  {0, 4, 7, 7, 7},
                      {-1, 5, 9, 9, 9}, {0, 6, 11, 11, 11}, {-1, 7, 7, 7, 7}, {WC_OCEANIA_FINAL, 3, 3, 3, 3}};
  const CLUB* fiji = team(idx::FIJI);
  for (const Row& r : rows) {
    oceania->set_team_outcome(fiji, r.stage, r.place, r.place, r.place);
    const COMP_STATS_TEAM* entry = oceania->stats->find_team(fiji);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(+entry->outcome[0], +r.a) << "place " << +r.place << " stage " << r.stage;
    EXPECT_EQ(+entry->outcome[1], +r.b) << "place " << +r.place << " stage " << r.stage;
    EXPECT_EQ(+entry->outcome[2], +r.c) << "place " << +r.place << " stage " << r.stage;
  }
}

TEST_F(SaOceaniaZones, PlaceTexts) {
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
  struct Row {
    COMP* zone;
    int16_t stage_code;
    int8_t outcome;
    const char* text;
  };
  const Row rows[] = {
      {oceania, 1000, 6, "First Round"},       {oceania, 1001, -2, "First Round"},
      {oceania, 0, 1, "Qualified For Playoff"}, {oceania, 0, 2, "Final"},
      {oceania, 0, -1, "Semi Finals"},          {oceania, 160, 1, "Qualified For World Cup"},
      {oceania, 160, 2, "Playoff"},             {sa, 0, 7, "Qualified For World Cup"},
      {sa, 0, 1, "League Stage"},
  };
  for (const Row& r : rows) {
    char text[40] = "";
    r.zone->place_text(text, sizeof text, r.stage_code, 0, r.outcome, r.zone->record());
    EXPECT_STREQ(text, r.text) << r.stage_code << " " << +r.outcome;
  }
}

TEST_F(SaOceaniaZones, FateHeadlines) {
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
  struct Row {
    COMP* zone;
    int32_t nation;
    int fate, stage;  // a stage of 1 or more: a tie's result, told with its fixture
    const char* text;
  };
  const Row rows[] = {
      {sa, idx::CHILE, ROW_PROMOTION_PLAYOFF, -1, "Chile qualify for Oceania playoff"},
      {sa, idx::CHILE, ROW_QUALIFIED_FOR_FINALS, -1, "Chile qualify for FIFA World Cup"},
      {oceania, idx::FIJI, ROW_QUALIFIED_FROM_GROUP, 0, "Fiji qualify for semi finals"},
      {oceania, idx::FIJI, CUP_TEAM_WINNER, WC_OCEANIA_FINAL, "Fiji qualify for playoff"},
      {oceania, idx::FIJI, CUP_TEAM_RUNNER_UP, WC_OCEANIA_FINAL, "Fiji knocked out of World Cup qualifying"},
      {oceania, idx::FIJI, CUP_TEAM_WINNER, WC_OCEANIA_PLAYOFF, "Fiji qualify for World Cup"},
      {oceania, idx::FIJI, CUP_TEAM_RUNNER_UP, WC_OCEANIA_PLAYOFF, "Fiji knocked out in World Cup playoff"},
  };
  for (const Row& r : rows) {
    FIXTURE fixture{};
    fixture.stage = static_cast<int8_t>(r.stage);
    COMP_TEXT text;
    ASSERT_EQ(r.zone->club_fate_text(int32_t{team(r.nation)->id}, r.fate, r.stage, 0, r.stage >= 1 ? &fixture : nullptr,
                                     0, 0, 0, 0, &text),
              1);
    EXPECT_STREQ(text.get_text(), r.text);
  }
}

TEST_F(SaOceaniaZones, ZoneGrades) {
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  struct Row {
    uint8_t south_american_exempt;
    int expected, achieved;
    int16_t next_round;
    int8_t grade;
  };
  // The South American line is 6 - S: a place below it is one to qualify from.
  const Row rows[] = {{0, 5, 5, -2, 0}, {0, 5, 6, -2, -1}, {0, 6, 2, -3, 1}, {0, 7, 8, -3, 0},
                      {1, 5, 3, -3, 1}, {1, 4, 5, -2, -1}, {2, 3, 3, -2, 0}};
  for (const Row& r : rows) {
    set_holder(r.south_american_exempt >= 1 ? idx::BRAZIL : idx::FRANCE);
    set_finals_hosts(2002, r.south_american_exempt >= 2 ? idx::ARGENTINA : idx::SOUTH_KOREA, idx::JAPAN);
    WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
    ASSERT_EQ(+sa->exempt, +r.south_american_exempt);
    CLUB* chile = team(idx::CHILE);
    sa->stats->set_team_position(chile, static_cast<uint8_t>(r.expected));
    sa->set_team_outcome(chile, -1, static_cast<uint8_t>(r.achieved), 0, 0);
    EXPECT_EQ(sa->team_next_round(chile), r.next_round) << r.expected << " " << r.achieved;
    EXPECT_EQ(sa->team_qualifies(chile), r.grade) << r.expected << " " << r.achieved;
  }
  // Oceania's grades are the shared ones: the favourite must win, any other may.
  CLUB* favourite = team(idx::AUSTRALIA);
  CLUB* outsider = team(idx::TAHITI);
  oceania->set_team_outcome(favourite, WC_OCEANIA_FINAL, 1, 0, 0);
  oceania->set_team_outcome(outsider, WC_OCEANIA_FINAL, 1, 0, 0);
  EXPECT_EQ(oceania->team_next_round(favourite), -2);
  EXPECT_EQ(oceania->team_qualifies(favourite), 0);
  EXPECT_EQ(oceania->team_next_round(outsider), -3);
  EXPECT_EQ(oceania->team_qualifies(outsider), 1);
}

TEST_F(SaOceaniaZones, SouthAmericaKeepsItsExemptCountInOneCheckedByte) {
  WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
  struct Case {
    std::vector<uint8_t> bytes;
    int loaded;
    int exempt;
  };
  for (const Case& c : {Case{{2}, 1, 2}, Case{{3}, 1, 3}, Case{{4}, 0, 0}, Case{{}, 0, 0}}) {
    sa->exempt = 0;
    std::FILE* f = wc_file_of(c.bytes);
    ASSERT_NE(f, nullptr);
    BoxRecorder boxes;
    EXPECT_EQ(sa->load_own_fields(f), c.loaded);
    EXPECT_EQ(+sa->exempt, c.exempt);
    EXPECT_EQ(boxes.count(), c.loaded ? 0u : 1u);
    std::fclose(f);
  }
  std::FILE* f = std::tmpfile();
  sa->exempt = 1;
  sa->save_own_fields(f);
  EXPECT_EQ(std::ftell(f), 1);
  std::rewind(f);
  sa->exempt = 0;
  EXPECT_EQ(sa->load_own_fields(f), 1);
  EXPECT_EQ(+sa->exempt, 1);
  std::fclose(f);
}

TEST_F(SaOceaniaZones, OceaniaOwnFieldsAreCheckedOnLoad) {
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  const std::vector<CLUB*> saved = oceania->zone_entrants;
  ASSERT_EQ(saved.size(), 10u);
  std::FILE* f = std::tmpfile();
  oceania->save_own_fields(f);
  EXPECT_EQ(std::ftell(f), 1 + 4 + 10 * 4);
  std::rewind(f);
  oceania->zone_entrants.clear();
  oceania->exempt = 2;
  EXPECT_EQ(oceania->load_own_fields(f), 1);
  EXPECT_EQ(oceania->zone_entrants, saved);
  EXPECT_EQ(+oceania->exempt, 0);
  std::fclose(f);

  auto fields = [](uint8_t exempt, int32_t count, std::vector<int32_t> ids) {
    std::vector<uint8_t> bytes;
    wc_put(bytes, exempt);
    wc_put(bytes, count);
    for (int32_t id : ids) wc_put(bytes, id);
    return bytes;
  };
  const int32_t fiji = int32_t{team(idx::FIJI)->id};
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool loads;
  };
  const Case cases[] = {
      {"a list with an empty entry", fields(1, 2, {fiji, -1}), true},
      {"eleven entrants", fields(0, 11, std::vector<int32_t>(11, fiji)), false},
      {"a negative count", fields(0, -1, {}), false},
      {"an exempt count beyond the hosts and holder", fields(9, 1, {fiji}), false},
      {"an index past the teams", fields(0, 1, {db_club_count}), false},
      {"a short list", fields(0, 3, {fiji, fiji}), false},
      {"nothing", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    oceania->zone_entrants = saved;
    oceania->exempt = 0;
    std::FILE* in = wc_file_of(c.bytes);
    ASSERT_NE(in, nullptr);
    BoxRecorder boxes;
    EXPECT_EQ(oceania->load_own_fields(in), c.loads ? 1 : 0);
    EXPECT_EQ(boxes.count(), c.loads ? 0u : 1u);
    if (!c.loads) {
      EXPECT_EQ(oceania->zone_entrants, saved);
    }
    std::fclose(in);
  }
}

TEST_F(SaOceaniaZones, AZoneComesBackFromItsFileAndABadCountRefusesIt) {
  TempDir temp;
  ScopedEnv env("KV3_TEMP", temp.path());
  WC_OCEANIA_LEAGUE* oceania = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  WC_SOUTH_AMERICAN_LEAGUE* sa = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
  oceania->daily_update(oceania->group_date(), 1);
  sa->daily_update(sa->group_date(), 1);
  sa->exempt = 1;  // as a save keeps it, whatever the world now says
  const std::vector<CLUB*> entrants = oceania->zone_entrants;
  oceania->save_to_disk(1);
  sa->save_to_disk(1);
  WC_OCEANIA_LEAGUE* oceania_back = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  WC_SOUTH_AMERICAN_LEAGUE* sa_back = make<WC_SOUTH_AMERICAN_LEAGUE>(kSouthAmericaZone);
  EXPECT_EQ(oceania_back->zone_entrants, entrants);
  EXPECT_EQ(oceania_back->last_stage, WC_OCEANIA_SECOND_GROUP);
  EXPECT_TRUE(wc_zone_schedule_active(*oceania_back));
  EXPECT_EQ(+sa_back->exempt, 1);
  EXPECT_TRUE(wc_zone_schedule_active(*sa_back));
  EXPECT_EQ(table_of(sa_back), table_of(sa));

  // The entrant count is the int32 after the exempt byte that comes before the ids.
  std::filesystem::path file;
  for (const auto& e : std::filesystem::directory_iterator(temp.path())) {
    std::ifstream in(e.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string ids;
    for (const CLUB* t : entrants) ids.append(reinterpret_cast<const char*>(&t->id), 4);
    const std::size_t at = bytes.find(ids);
    if (at == std::string::npos || at < 4) continue;
    file = e.path();
    std::string patched = bytes;
    const int32_t eleven = 11;
    std::memcpy(&patched[at - 4], &eleven, 4);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << patched;
  }
  ASSERT_FALSE(file.empty());
  BoxRecorder boxes;
  WC_OCEANIA_LEAGUE* refused = make<WC_OCEANIA_LEAGUE>(kOceaniaZone);
  EXPECT_GE(boxes.count(), 1u);
  // The file is refused: a new game's edition stands, its groups not yet drawn.
  EXPECT_EQ(refused->last_stage, -1);
  EXPECT_FALSE(wc_zone_schedule_active(*refused));
  EXPECT_EQ(refused->zone_entrants, entrants);
}

}  // namespace
