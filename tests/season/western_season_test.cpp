// Whole seasons of the western pyramids on their own world: the nations selected, no human
// seat, every match a quick result, from the new game to 1 September 2001. Each row of the
// table is one group of nations; every 2000 table ends complete with its groups played,
// the 2001 tables hold the moved clubs, every cup has its winner and its 2001 edition runs,
// and the season audit finds nothing broken.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "comp/cup.h"
#include "comp/national_shared.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "driver_run.h"
#include "season_harness.h"
#include "support/temp_dir.h"

namespace {

using namespace season_harness;

// A league of the group: its 2000 clubs and matches, the league stages it builds, and its
// 2001 clubs (the groups' clubs together). A league whose stages are deciders builds them
// only when clubs finish level across a boundary: at most `stages` then.
struct Division {
  const int32_t* record;
  int clubs_2000, rounds_2000, stages, clubs_2001;
  bool deciders = false;
};
// A cup and the history season its 2000/01 edition is kept under.
struct Cup {
  const int32_t* record;
  int16_t season;
};
struct Group {
  const char* name;
  std::vector<std::string> codes;
  std::vector<Division> divisions;
  std::vector<Cup> cups;
  const char* world = "germany_holland_belgium";
};

const std::vector<Group>& groups() {
  static const std::vector<Group> table = {
      {"germany",
       {"GER"},
       {{&idx::GERMAN_FIRST_DIVISION, 18, 34, 0, 18},
        {&idx::GERMAN_SECOND_DIVISION, 18, 34, 0, 18},
        {&idx::GERMAN_REGIONAL, 19, 36, 1, 36}},
       {{&idx::GERMAN_CUP, 2001}, {&idx::GERMAN_LEAGUE_CUP, 2000}}},
      {"belgium",
       {"BEG"},
       {{&idx::BELGIAN_FIRST_DIVISION, 18, 34, 0, 18},
        {&idx::BELGIAN_SECOND_DIVISION, 18, 34, 4, 18},
        {&idx::BELGIAN_THIRD_DIVISION, 16, 30, 10, 32}},
       {{&idx::BELGIAN_CUP, 2001}, {&idx::BELGIAN_SUPER_CUP, 2000}}},
      {"holland",
       {"HOL"},
       {{&idx::DUTCH_KPN_TELECOMPETITION, 18, 34, 0, 18}, {&idx::DUTCH_TOTO_DIVISION, 18, 34, 6, 18}},
       {{&idx::DUTCH_AMSTEL_CUP, 2001}, {&idx::DUTCH_SUPER_CUP, 2000}}},
      {"iberia",
       {"SPA", "POR"},
       {{&idx::SPANISH_FIRST_DIVISION, 20, 38, 0, 20},
        {&idx::SPANISH_SECOND_DIVISION, 22, 42, 0, 22},
        {&idx::SPANISH_SECOND_DIVISION_B, 20, 38, 9, 80},
        {&idx::PORTUGUESE_PREMIER_DIVISION, 18, 34, 0, 18},
        {&idx::PORTUGUESE_SECOND_DIVISION, 18, 34, 0, 18},
        {&idx::PORTUGUESE_SECOND_DIVISION_B, 20, 38, 2, 59}},
       {{&idx::SPANISH_CUP, 2001},
        {&idx::SPANISH_SUPER_CUP, 2000},
        {&idx::PORTUGUESE_CUP, 2001},
        {&idx::PORTUGUESE_SUPER_CUP, 2000}},
       "iberia"},
      {"italy",
       {"ITA"},
       {{&idx::ITALIAN_SERIE_A, 18, 34, 1, 18, true},
        {&idx::ITALIAN_SERIE_B, 20, 38, 1, 20, true},
        {&idx::ITALIAN_SERIE_C1_A, 18, 34, 2, 18},
        {&idx::ITALIAN_SERIE_C1_B, 18, 34, 2, 18},
        {&idx::ITALIAN_SERIE_C2_A, 18, 34, 2, 18},
        {&idx::ITALIAN_SERIE_C2_B, 18, 34, 2, 18},
        {&idx::ITALIAN_SERIE_C2_C, 18, 34, 2, 18}},
       {{&idx::ITALIAN_CUP, 2001},
        {&idx::ITALIAN_SERIE_C_CUP, 2001},
        {&idx::ITALIAN_SUPER_CUP, 2000},
        {&idx::ITALIAN_SERIE_C1_SUPER_CUP, 2001}},
       "italy_france"},
      {"france",
       {"FRA"},
       {{&idx::FRENCH_FIRST_DIVISION, 18, 34, 0, 18},
        {&idx::FRENCH_SECOND_DIVISION, 20, 38, 0, 20},
        {&idx::FRENCH_NATIONAL, 20, 38, 0, 20}},
       {{&idx::FRENCH_CUP, 2001}, {&idx::FRENCH_LEAGUE_CUP, 2001}, {&idx::FRENCH_CHAMPIONS_TROPHY, 2000}},
       "france_keys"},
  };
  return table;
}

const COMP_HISTORY* history_at(int32_t comp, int16_t season) {
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == comp && db_comp_history[i].season == season) return &db_comp_history[i];
  return nullptr;
}

// The different clubs of the league's table and its league stages (a period table holds
// the division's own clubs again).
int clubs_with_stages(int32_t record) {
  const LEAGUE* l = as_league_comp(comp_object(record));
  if (!l) return 0;
  std::set<int32_t> clubs;
  for (int i = 0; l->rows && i < l->team_count; ++i) clubs.insert(int32_t{l->rows[i].club});
  for (int32_t s = 0; s <= l->last_stage && l->stages; ++s)
    if (const LEAGUE* stage = as_league_comp(l->stages[s]))
      for (int i = 0; stage->rows && i < stage->team_count; ++i) clubs.insert(int32_t{stage->rows[i].club});
  return static_cast<int>(clubs.size());
}

// The matches of the records whose fixtures go to holders (the French amateur levels),
// counted as the match day starts them, and the clubs that played them with their second
// teams in the 2000/01 season.
int holder_matches[2] = {0, 0};
std::set<int32_t> holder_second_teams[2];
KV3_MATCH_ENGINE* (*counted_start)(FIXTURE*, int, int, LLIST*) = nullptr;
void count_holder_matches() {
  for (int level = 0; level < 2; ++level) {
    holder_matches[level] = 0;
    holder_second_teams[level].clear();
  }
  counted_start = match_day_engine.start;
  match_day_engine.start = [](FIXTURE* f, int quick, int live, LLIST* incidents) {
    const int level = !f ? -1
                      : idx::FRENCH_CFA >= 0 && f->comp_id == idx::FRENCH_CFA ? 0
                      : idx::FRENCH_LOWER_DIVISION >= 0 && f->comp_id == idx::FRENCH_LOWER_DIVISION ? 1
                                                                                         : -1;
    if (level >= 0) ++holder_matches[level];
    if (level >= 0 && f->edition_year == 2000) {
      if (!f->home_first_team) holder_second_teams[level].insert(int32_t{f->home_id});
      if (!f->away_first_team) holder_second_teams[level].insert(int32_t{f->away_id});
    }
    return counted_start(f, quick, live, incidents);
  };
}

class WesternSeason : public ::testing::TestWithParam<std::size_t> {};

TEST_P(WesternSeason, EveryLeagueAndCupPlaysItsSeasonAndStartsTheNext) {
  const Group& g = groups()[GetParam()];
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(std::string(KV_BUILT_WORLDS) + "/" + g.world, g.codes, 7, [] {}));
  const bool french = std::string(g.name) == "france";
  if (french) count_holder_matches();
  DATE end;
  end.set_date(1, 8, 2001, -1);
  game.play_until(end);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  // The amateur levels' matches are played and their holders take the results.
  if (french) {
    EXPECT_GT(holder_matches[0], 0);
    EXPECT_GT(holder_matches[1], 0);
    // Every club of the first two divisions played CFA matches with its second team, and
    // every club of the National Lower Division matches: 38 and 20 second teams.
    EXPECT_EQ(holder_second_teams[0].size(), 38u);
    EXPECT_EQ(holder_second_teams[1].size(), 20u);
    EXPECT_EQ(comp_object(idx::FRENCH_CFA)->process_fixture(nullptr, nullptr), 1);
  }
  for (const Division& d : g.divisions) {
    SCOPED_TRACE(comp_at(*d.record)->name);
    const auto it = game.editions.find({*d.record, 2000});
    ASSERT_NE(it, game.editions.end());
    const LeagueEdition& e = it->second;
    EXPECT_EQ(static_cast<int>(e.rows.size()), d.clubs_2000);
    EXPECT_EQ(e.match_rounds, d.rounds_2000);
    for (const TableRow& r : e.rows) EXPECT_EQ(r.played, d.rounds_2000) << club_name(r.club);
    if (d.deciders) {
      EXPECT_LE(e.stages_built, d.stages);
    } else {
      EXPECT_EQ(e.stages_built, d.stages);
    }
    EXPECT_TRUE(e.stages_complete);
    EXPECT_TRUE(game.editions.count({*d.record, 2001}));
    EXPECT_EQ(clubs_with_stages(*d.record), d.clubs_2001);
    std::set<int32_t> held;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) held.insert(db_clubs[c].division == *d.record ? c : -1);
    held.erase(-1);
    EXPECT_EQ(static_cast<int>(held.size()), d.clubs_2001);
  }
  // No B team plays in its first team's division or above it.
  auto level_of = [&g](int32_t division) {
    for (std::size_t i = 0; i < g.divisions.size(); ++i)
      if (*g.divisions[i].record == division) return static_cast<int>(i);
    return static_cast<int>(g.divisions.size());
  };
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* first = nullptr;
    if (!nat_is_b_team(&db_clubs[c], &first) || level_of(db_clubs[c].division) == static_cast<int>(g.divisions.size())) continue;
    EXPECT_GT(level_of(db_clubs[c].division), level_of(first->division)) << club_name(c);
  }
  for (const Cup& c : g.cups) {
    SCOPED_TRACE(comp_at(*c.record)->name);
    const COMP_HISTORY* h = history_at(*c.record, c.season);
    EXPECT_TRUE(h && h->clubs[0] >= 0);
    const COMP* running = comp_object(*c.record);
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->year, 2001);
  }
  std::vector<int32_t> cups;
  for (const Cup& c : g.cups) cups.push_back(*c.record);
  write_review(game.review_path(std::string("western_season_") + g.name + ".txt"), game.editions, cups);
}

// Two runs reloaded from one save made in March 2001 end their season alike, and the
// season driver lists a table for every league and a winner for every cup of the group.
TEST_P(WesternSeason, AGameSavedInMarchPlaysOnTheSameWayTwice) {
  const Group& g = groups()[GetParam()];
  // The expectations name the world's records, by the indexes its database gives them.
  ASSERT_EQ(load_world_database((std::string(KV_BUILT_WORLDS) + "/" + g.world).c_str()), 1);
  TempDir dir;
  const auto [first, second] = season_driver::run_reloaded_twice(dir, g.world, g.codes, 415, 235);
  ASSERT_EQ(first.code, 0) << first.output;
  EXPECT_EQ(first.output, second.output);
  EXPECT_NE(first.output.find("check_total 0"), std::string::npos) << first.output;
  for (const Division& d : g.divisions)
    EXPECT_NE(first.output.find("table " + std::to_string(*d.record) + " "), std::string::npos) << comp_at(*d.record)->name;
  for (const Cup& c : g.cups)
    EXPECT_NE(first.output.find("winner " + std::to_string(*c.record) + " " + std::to_string(c.season) + " "),
              std::string::npos)
        << comp_at(*c.record)->name;
}

INSTANTIATE_TEST_SUITE_P(Groups, WesternSeason, ::testing::Range<std::size_t>(0, groups().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(groups()[info.param].name);
                         });

}  // namespace
