// Whole seasons of the other nations' pyramids on their own world: the nations selected, no
// human seat, every match a quick result, from the new game to its row's end; and a game
// saved in the season that plays on alike when reloaded twice. Each row of
// the table is one group of nations: every league of the first edition ends complete with
// its stages and play-offs played and every club at its match count, the next edition's
// tables hold their sizes, every division and cup of the group has a history winner, no
// error box is shown and the season audit finds nothing broken.
#include <algorithm>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "comp/league.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "driver_run.h"
#include "season_harness.h"
#include "support/temp_dir.h"

namespace {

using namespace season_harness;

// A league stage of a division: its clubs and the matches each plays.
struct StageTable {
  int32_t stage;
  int clubs, rounds;
};
// A league of the group: its first edition's year, clubs and matches, its league stages,
// the stages it builds in all, and its clubs in the next edition (its stages' together).
// A league whose deciding final is played only when two clubs won its periods, or whose
// title decider only when its first two finish level, builds its last stage or not by the
// results.
struct Division {
  const int32_t* record;
  int16_t year;
  int clubs, rounds;
  std::vector<StageTable> tables;
  int stages, next_clubs;
  bool final_if_split = false;
};
// A competition and the history season its first edition is kept under.
struct Winner {
  const int32_t* record;
  int16_t season;
};
struct Group {
  const char* name;
  std::vector<std::string> codes;
  std::vector<Division> divisions;
  std::vector<Winner> winners;
  const char* world;
  DATE edition_end;  // every first edition is over
  DATE season_end;  // every next edition has started
  // A driver run saved on this day (0 none) and reloaded twice, to the day given.
  int save_at = 0, reload_days = 0;
};

const std::vector<Group>& groups() {
  static const std::vector<Group> table = {
      {"argentina",
       {"ARG"},
       {{&idx::ARGENTINE_PREMIER_DIVISION, 2000, 20, 19, {{0, 20, 19}}, 1, 20},
        {&idx::ARGENTINE_SECOND_DIVISION, 2000, 17, 32, {{0, 13, 24}}, 5, 30}},
       {{&idx::ARGENTINE_PREMIER_DIVISION, 2001}, {&idx::ARGENTINE_SECOND_DIVISION, 2001}},
       "argentina_brazil",
       DATE(31, 6, 2001, -1),
       DATE(1, 1, 2002, -1),
       270,
       415},
      // Denmark's season runs autumn to spring; its game starts in late June 2000.
      {"denmark",
       {"DEN"},
       {{&idx::DANISH_PREMIER_DIVISION, 2000, 12, 33, {}, 0, 12},
        {&idx::DANISH_FIRST_DIVISION, 2000, 16, 30, {}, 0, 16},
        {&idx::DANISH_SECOND_DIVISION, 2000, 16, 30, {}, 0, 16}},
       {{&idx::DANISH_PREMIER_DIVISION, 2001}, {&idx::DANISH_FIRST_DIVISION, 2001}, {&idx::DANISH_SECOND_DIVISION, 2001},
        {&idx::DANISH_CUP, 2001}},
       "nordic_balkan",
       DATE(16, 5, 2001, -1),
       DATE(1, 1, 2002, -1),
       250,
       380},
      // Finland's season is the calendar year of its game's start, 2001: the sections to
      // August, the championship group and relegation sections to October, the play-offs
      // in November and the season change on 27 December. The relegation sections count
      // only their own eight games.
      {"finland",
       {"FIN"},
       {{&idx::FINNISH_PREMIER_DIVISION, 2001, 12, 33, {}, 0, 12},
        {&idx::FINNISH_FIRST_DIVISION, 2001, 10, 18, {{0, 10, 18}, {1, 10, 9}, {2, 5, 8}, {3, 5, 8}}, 6, 20}},
       {{&idx::FINNISH_PREMIER_DIVISION, 2001}, {&idx::FINNISH_FIRST_DIVISION, 2001}, {&idx::FINNISH_CUP, 2001}},
       "nordic_balkan",
       DATE(20, 10, 2001, -1),
       DATE(1, 1, 2002, -1),
       200,
       300},
      // Russia's season is the calendar year of its game's start, 2001: the leagues March to
      // November (a title decider in November only when the top two finish level), the season
      // change on 27 December, and the cup from June to a final in May 2002, after which its
      // next edition starts on 1 June.
      {"russia",
       {"RUS"},
       {{&idx::RUSSIAN_PREMIER_DIVISION, 2001, 16, 30, {}, 1, 16, true},
        {&idx::RUSSIAN_FIRST_DIVISION, 2001, 18, 34, {}, 0, 18}},
       {{&idx::RUSSIAN_PREMIER_DIVISION, 2001}, {&idx::RUSSIAN_FIRST_DIVISION, 2001}, {&idx::RUSSIAN_CUP, 2002}},
       "russia",
       DATE(25, 10, 2001, -1),
       DATE(3, 5, 2002, -1),
       200,
       330},
      // Norway's season is the calendar year of its game's start, 2001: the leagues April to
      // October, the first division's two-legged play-off with the premier division's twelfth
      // and the cup's final in late October, and the season change on 27 November.
      {"norway",
       {"NOR"},
       {{&idx::NORWEGIAN_PREMIER_DIVISION, 2001, 14, 26, {}, 0, 14},
        {&idx::NORWEGIAN_FIRST_DIVISION, 2001, 16, 30, {}, 1, 16}},
       {{&idx::NORWEGIAN_PREMIER_DIVISION, 2001}, {&idx::NORWEGIAN_FIRST_DIVISION, 2001}, {&idx::NORWEGIAN_CUP, 2001}},
       "norway",
       DATE(10, 10, 2001, -1),
       DATE(1, 0, 2002, -1),
       200,
       300},
      // Croatia's first division splits after 22 rounds into groups of six that play ten more
      // in the one table.
      {"croatia",
       {"CRO"},
       {{&idx::CROATIAN_FIRST_DIVISION, 2000, 12, 32, {}, 0, 12},
        {&idx::CROATIAN_SECOND_DIVISION, 2000, 18, 34, {}, 0, 18}},
       {{&idx::CROATIAN_FIRST_DIVISION, 2001}, {&idx::CROATIAN_SECOND_DIVISION, 2001}, {&idx::CROATIAN_CUP, 2001},
        {&idx::CROATIAN_SUPER_CUP, 2000}, {&idx::CROATIAN_SUPER_CUP, 2001}},
       "nordic_balkan",
       DATE(15, 5, 2001, -1),
       DATE(1, 1, 2002, -1),
       270,
       415},
      // Greece's two divisions shrink from 16 to 14 clubs through their relegation groups.
      {"greece",
       {"GRE"},
       {{&idx::GREEK_PREMIER_DIVISION, 2000, 16, 30, {{0, 4, 3}}, 1, 14},
        {&idx::GREEK_SECOND_DIVISION, 2000, 16, 30, {{0, 4, 3}}, 1, 14}},
       {{&idx::GREEK_PREMIER_DIVISION, 2001}, {&idx::GREEK_SECOND_DIVISION, 2001}, {&idx::GREEK_CUP, 2001},
        {&idx::GREEK_SUPER_CUP, 2000}, {&idx::GREEK_SUPER_CUP, 2001}},
       "nordic_balkan",
       DATE(15, 5, 2001, -1),
       DATE(1, 1, 2002, -1),
       270,
       415},
      // Poland's second division's third meets the first division's fourteenth in a play-off
      // in June; the league cup opens in July, the super cup follows and the cup runs from
      // August to May.
      {"poland",
       {"POL"},
       {{&idx::POLISH_FIRST_DIVISION, 2000, 16, 30, {}, 0, 16},
        {&idx::POLISH_SECOND_DIVISION, 2000, 20, 38, {}, 1, 20}},
       {{&idx::POLISH_FIRST_DIVISION, 2001}, {&idx::POLISH_SECOND_DIVISION, 2001}, {&idx::POLISH_FA_CUP, 2001},
        {&idx::POLISH_LEAGUE_CUP, 2001}, {&idx::POLISH_SUPER_CUP, 2000}, {&idx::POLISH_SUPER_CUP, 2001}},
       "poland",
       DATE(15, 5, 2001, -1),
       DATE(1, 1, 2002, -1),
       270,
       415},
      // Turkey's season runs autumn to spring from its game's start in July 2000: the second
      // division's five groups to December, the promotion group and classification groups
      // (which count only their own games) to 20 May and the play-off to 30 May; the season
      // changes on 20 June, and the writers' cup of the three clubs is played in July 2001.
      // The groups of eleven and nine rest each club twice on their longer calendars.
      {"turkey",
       {"TUR"},
       {{&idx::TURKISH_FIRST_DIVISION, 2000, 18, 34, {}, 0, 18},
        {&idx::TURKISH_SECOND_DIVISION,
         2000,
         10,
         18,
         {{0, 11, 20}, {1, 10, 18}, {2, 10, 18}, {3, 10, 18}, {4, 10, 18}, {5, 8, 14}, {6, 9, 16}, {7, 8, 14}, {8, 8, 14},
          {9, 8, 14}},
         11,
         51}},
       {{&idx::TURKISH_FIRST_DIVISION, 2001}, {&idx::TURKISH_SECOND_DIVISION, 2001}, {&idx::TURKISH_CUP, 2001},
        {&idx::TURKISH_FOOTBALL_WRITERS_ASSOCIATION_CUP, 2001}},
       "turkey",
       DATE(25, 4, 2001, -1),
       DATE(1, 7, 2001, -1),
       270,
       415},
      // The United States' season is the calendar year (its game starts in the last days of
      // 2000): the league from March with its play-offs and final to October, the all-star
      // match in August and the open cup from June to October.
      {"united_states",
       {"UST"},
       {{&idx::AMERICAN_MAJOR_LEAGUE, 2001, 4, 32, {{0, 4, 32}, {1, 4, 32}}, 4, 12}},
       {{&idx::AMERICAN_MAJOR_LEAGUE, 2001}, {&idx::US_OPEN_CUP, 2001}, {&idx::AMERICAN_MLS_ALL_STARS, 2001}},
       "pacific",
       DATE(25, 9, 2001, -1),
       DATE(1, 3, 2002, -1),
       140,
       330},
      // Japan's season is the calendar year (its game starts in February 2001): the league cup
      // from April, the two J-League periods to November (their two winners meet in the
      // December final; a club that tops both is champion without it) and the emperor's cup's final in January, after which the
      // season changes.
      {"japan",
       {"JAP"},
       {{&idx::JAPANESE_J_LEAGUE_1, 2001, 16, 30, {{0, 16, 15}, {1, 16, 15}}, 3, 16, true},
        {&idx::JAPANESE_J_LEAGUE_2, 2001, 11, 40, {}, 0, 11}},
       {{&idx::JAPANESE_J_LEAGUE_1, 2001}, {&idx::JAPANESE_J_LEAGUE_2, 2001},
        {&idx::JAPANESE_YAMAZAKI_NABISCO_CUP, 2001}, {&idx::JAPANESE_EMPEROR_S_CUP, 2002}},
       "pacific",
       DATE(20, 11, 2001, -1),
       DATE(1, 1, 2002, -1),
       100,
       330},
      // Australia's 2000/01 season runs to its final series of six in May and June 2001.
      {"australia",
       {"AUS"},
       {{&idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 2000, 16, 30, {}, 3, 16}},
       {{&idx::AUSTRALIAN_NATIONAL_SOCCER_LEAGUE, 2001}},
       "pacific",
       DATE(30, 5, 2001, -1),
       DATE(1, 1, 2002, -1),
       100,
       330},
      // Sweden's season is the calendar year of its game's start, 2001: the leagues from April
      // to November, the play-offs to early December and the season change on 27 December,
      // which regroups the second division's six regions; the cup's sections in July and
      // August, its knock-out to the final in May 2002 and its next edition on 1 July. The
      // save falls between the play-offs' legs, after the twelve lower clubs are chosen.
      {"sweden",
       {"SWE"},
       {{&idx::SWEDISH_PREMIER_DIVISION, 2001, 14, 26, {}, 0, 14},
        {&idx::SWEDISH_FIRST_DIVISION, 2001, 16, 30, {}, 1, 16},
        {&idx::SWEDISH_SECOND_DIVISION, 2001, 12, 22, {{0, 12, 22}, {1, 12, 22}, {2, 12, 22}, {3, 12, 22}, {4, 12, 22}},
         7, 72}},
       {{&idx::SWEDISH_PREMIER_DIVISION, 2001}, {&idx::SWEDISH_FIRST_DIVISION, 2001}, {&idx::SWEDISH_CUP, 2002}},
       "sweden",
       DATE(12, 11, 2001, -1),
       DATE(2, 6, 2002, -1),
       255,
       300},
      // Brazil's season is the calendar year (its game starts in the last days of 2000): the
      // regional championships and the cup to June, the national divisions from July with
      // their knock-outs to December.
      {"brazil",
       {"BRA"},
       {{&idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 2001, 22, 21, {}, 2, 22},
        {&idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, 2001, 22, 21, {}, 1, 22},
        {&idx::BRAZILIAN_NATIONAL_THIRD_DIVISION, 2001, 22, 21, {}, 1, 22},
        {&idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 2001, 12, 22, {}, 1, 12},
        {&idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP, 2001, 12, 22, {}, 1, 12},
        {&idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP, 2001, 12, 22, {}, 1, 12},
        {&idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP, 2001, 12, 22, {}, 1, 12},
        {&idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP, 2001, 12, 22, {}, 1, 12},
        {&idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP, 2001, 12, 22, {}, 1, 12}},
       {{&idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP, 2001}, {&idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, 2001},
        {&idx::BRAZILIAN_NATIONAL_THIRD_DIVISION, 2001}, {&idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP, 2001},
        {&idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP, 2001}, {&idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP, 2001},
        {&idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP, 2001}, {&idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP, 2001},
        {&idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP, 2001}, {&idx::BRAZILIAN_CUP, 2001}},
       "argentina_brazil",
       DATE(20, 11, 2001, -1),
       DATE(1, 1, 2002, -1),
       115,
       410},
  };
  return table;
}

int history_entries(int32_t comp, int16_t season) {
  int n = 0;
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    n += db_comp_history[i].comp == comp && db_comp_history[i].season == season && club_at(db_comp_history[i].clubs[0]);
  return n;
}

// The different clubs of the league's table and its league stages.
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

// The group's world loaded in this process for the records the driver's lines name (the
// index globals are those of the last world loaded), freed at the end.
struct GroupWorld : season_driver::LoadedWorld {
  explicit GroupWorld(const Group& g) : LoadedWorld(g.world) {}
};

class OtherNationsSeason : public ::testing::TestWithParam<std::size_t> {};

TEST_P(OtherNationsSeason, EveryLeagueAndCupPlaysItsSeasonAndStartsTheNext) {
  const Group& g = groups()[GetParam()];
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(std::string(KV_BUILT_WORLDS) + "/" + g.world, g.codes, 7, [] {}));
  game.play_until(g.edition_end);
  // The first editions' league stages, before the season change replaces them.
  for (const Division& d : g.divisions) {
    SCOPED_TRACE(comp_at(*d.record)->name);
    const LEAGUE* league = as_league_comp(comp_object(*d.record));
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->year, d.year);
    for (const StageTable& t : d.tables) {
      const LEAGUE* stage = league->stages && t.stage <= league->last_stage ? as_league_comp(league->stages[t.stage]) : nullptr;
      ASSERT_NE(stage, nullptr) << "stage " << t.stage;
      EXPECT_EQ(stage->team_count, t.clubs);
      for (int i = 0; stage->rows && i < stage->team_count; ++i)
        EXPECT_EQ(int{stage->rows[i].overall.played}, t.rounds) << club_name(stage->rows[i].club);
    }
  }
  game.play_until(g.season_end);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  for (const Division& d : g.divisions) {
    SCOPED_TRACE(comp_at(*d.record)->name);
    const auto it = game.editions.find({*d.record, d.year});
    ASSERT_NE(it, game.editions.end());
    const LeagueEdition& e = it->second;
    EXPECT_EQ(static_cast<int>(e.rows.size()), d.clubs);
    EXPECT_EQ(e.match_rounds, d.rounds);
    for (const TableRow& r : e.rows) EXPECT_EQ(r.played, d.rounds) << club_name(r.club);
    if (d.final_if_split) {
      EXPECT_TRUE(e.stages_built == d.stages || e.stages_built == d.stages - 1) << e.stages_built;
    } else {
      EXPECT_EQ(e.stages_built, d.stages);
    }
    EXPECT_TRUE(e.stages_complete);
    EXPECT_TRUE(game.editions.count({*d.record, static_cast<int16_t>(d.year + 1)}));
    EXPECT_EQ(clubs_with_stages(*d.record), d.next_clubs);
    int held = 0;
    // A regional championship holds its clubs through their group.
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      held += db_clubs[c].division == *d.record || db_clubs[c].group == *d.record;
    EXPECT_EQ(held, d.next_clubs);
  }
  for (const Winner& w : g.winners) EXPECT_GT(history_entries(*w.record, w.season), 0) << comp_at(*w.record)->name;
  write_review(game.review_path(std::string("other_nations_season_") + g.name + ".txt"), game.editions, {});
}

// The season driver lists a table for every league and a winner for every competition of
// the group, and finds nothing broken.
TEST_P(OtherNationsSeason, TheSeasonDriverPlaysTheGroupClean) {
  const Group& g = groups()[GetParam()];
  const GroupWorld world(g);
  ASSERT_TRUE(world.loaded);
  TempDir dir;
  const std::string args = season_driver::world_args(g.world, g.codes) +
                           " --seed 2 --days 560 --tables --winners --quick --check";
  const season_driver::SeasonRun run = season_driver::run_season(dir, args);
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("check_total 0"), std::string::npos) << run.output;
  for (const Division& d : g.divisions)
    EXPECT_NE(run.output.find("table " + std::to_string(*d.record) + " "), std::string::npos) << "record " << *d.record;
  for (const Winner& w : g.winners)
    EXPECT_NE(run.output.find("winner " + std::to_string(*w.record) + " " + std::to_string(w.season) + " "),
              std::string::npos)
        << "record " << *w.record;
}

// Two driver runs reloaded from one save made in the season (Croatia's after its split)
// end alike and find nothing broken.
TEST_P(OtherNationsSeason, AGameSavedMidSeasonPlaysOnTheSameWayTwice) {
  const Group& g = groups()[GetParam()];
  if (g.save_at == 0) GTEST_SKIP() << "no save day for the group";
  const GroupWorld world(g);
  ASSERT_TRUE(world.loaded);
  TempDir dir;
  const auto [first, second] = season_driver::run_reloaded_twice(dir, g.world, g.codes, g.reload_days, g.save_at);
  ASSERT_EQ(first.code, 0) << first.output;
  EXPECT_EQ(first.output, second.output);
  EXPECT_NE(first.output.find("check_total 0"), std::string::npos) << first.output;
  for (const Division& d : g.divisions)
    EXPECT_NE(first.output.find("table " + std::to_string(*d.record) + " "), std::string::npos) << "record " << *d.record;
}

// Sweden, Norway, Poland, Russia and Turkey in one game, which starts at the latest of their
// seasons' starts: each league plays to its table and each competition crowns a winner for
// the season its own world's row names or the next, and the driver finds nothing broken.
TEST(OtherNationsTogether, TheNorthernAndEasternNationsPlayCleanInOneGame) {
  Group together{"north_east", {}, {}, {}, "north_east", DATE(), DATE()};
  for (const char* name : {"sweden", "norway", "poland", "russia", "turkey"}) {
    const auto row = std::find_if(groups().begin(), groups().end(),
                                  [&](const Group& g) { return std::string(g.name) == name; });
    ASSERT_NE(row, groups().end()) << name;
    together.codes.insert(together.codes.end(), row->codes.begin(), row->codes.end());
    together.divisions.insert(together.divisions.end(), row->divisions.begin(), row->divisions.end());
    together.winners.insert(together.winners.end(), row->winners.begin(), row->winners.end());
  }
  const GroupWorld world(together);
  ASSERT_TRUE(world.loaded);
  TempDir dir;
  const std::string args = season_driver::world_args(together.world, together.codes) +
                           " --seed 1 --days 620 --tables --winners --quick --check";
  const season_driver::SeasonRun run = season_driver::run_season(dir, args);
  ASSERT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("check_total 0"), std::string::npos) << run.output;
  for (const Division& d : together.divisions)
    EXPECT_NE(run.output.find("table " + std::to_string(*d.record) + " "), std::string::npos) << "record " << *d.record;
  for (const Winner& w : together.winners) {
    auto crowned = [&](int season) {
      return run.output.find("winner " + std::to_string(*w.record) + " " + std::to_string(season) + " ") !=
             std::string::npos;
    };
    EXPECT_TRUE(crowned(w.season) || crowned(w.season + 1)) << "record " << *w.record;
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, OtherNationsSeason, ::testing::Range<std::size_t>(0, groups().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return std::string(groups()[info.param].name);
                         });

}  // namespace
