// The five British and Irish nations in one game: a new full-world game with England,
// Scotland, Wales, Northern Ireland and the Republic of Ireland selected, no human seat,
// every match a quick result, from the new game to 1 September 2001. Every 2000 table is
// complete, the Scottish split, the play-offs and the group stages are played, the clubs
// move as the outcomes said, every competition records a winner and runs its 2001
// edition; a game saved in March 2001 plays on the same way twice.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "award/award_manager.h"
#include "comp/cup.h"
#include "database/index_globals.h"
#include "season_awards.h"
#include "season_harness.h"

namespace {

using namespace season_harness;

struct Nation {
  const char* code;
  std::vector<Tier> divisions;
  std::vector<const int32_t*> cups;
  std::vector<const int32_t*> group_cups;  // cups played as groups and a knock-out stage
};

const std::vector<Nation>& five_nations() {
  static const std::vector<Nation> nations = {
      {"ENG",
       {{&idx::ENGLISH_PREMIER_DIVISION, 20, 38, 0, 3, 3},
        {&idx::ENGLISH_FIRST_DIVISION, 24, 46, 1, 3, 3},
        {&idx::ENGLISH_SECOND_DIVISION, 24, 46, 1, 4, 4},
        {&idx::ENGLISH_THIRD_DIVISION, 24, 46, 1, 1, 1},
        {&idx::ENGLISH_CONFERENCE, 22, 42, 0, 3, 3}},
       {&idx::ENGLISH_FA_CUP, &idx::ENGLISH_LEAGUE_CUP, &idx::ENGLISH_CHARITY_SHIELD, &idx::ENGLISH_AUTOGLASS_TROPHY, &idx::ENGLISH_FA_TROPHY,
        &idx::ENGLISH_CONFERENCE_CUP},
       {}},
      {"SCO",
       {{&idx::SCOTTISH_PREMIER_DIVISION, 12, 38, 0, 1, 1},
        {&idx::SCOTTISH_FIRST_DIVISION, 10, 36, 0, 2, 2},
        {&idx::SCOTTISH_SECOND_DIVISION, 10, 36, 0, 2, 2},
        {&idx::SCOTTISH_THIRD_DIVISION, 10, 36, 0, 0, 0}},
       {&idx::SCOTTISH_CUP, &idx::SCOTTISH_LEAGUE_CUP, &idx::SCOTTISH_LEAGUE_CHALLENGE_CUP},
       {}},
      {"WAL", {{&idx::WELSH_PREMIER_DIVISION, 18, 34, 0, 0, 0}}, {&idx::WELSH_CUP}, {&idx::WELSH_LEAGUE_CUP, &idx::WELSH_PREMIER_CUP}},
      // The play-offs decide whether one club more goes each way.
      {"NIR",
       {{&idx::NORTHERN_IRELAND_PREMIER_DIVISION, 10, 36, 0, 1, 2}, {&idx::NORTHERN_IRELAND_FIRST_DIVISION, 10, 36, 1, 0, 0}},
       {&idx::NORTHERN_IRISH_CUP, &idx::NORTHERN_IRISH_LEAGUE_CUP, &idx::NORTHERN_IRISH_GOLD_CUP, &idx::NORTHERN_IRISH_CHARITY_SHIELD},
       {}},
      {"ROI",
       {{&idx::IRISH_PREMIER_DIVISION, 12, 33, 0, 2, 3}, {&idx::IRISH_FIRST_DIVISION, 10, 36, 1, 0, 0}},
       {&idx::IRISH_SENIOR_CHALLENGE_CUP, &idx::IRISH_LEAGUE_CUP, &idx::IRISH_SUPER_CUP, &idx::IRISH_PRESIDENTS_CUP},
       {}},
  };
  return nations;
}

// The history entries the game wrote: those after the last one the world brought.
int32_t first_new_history() {
  int32_t first = 0;
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp != NO_LINK) first = i + 1;
  return first;
}

const COMP_HISTORY* new_winner(int32_t comp, int32_t from) {
  for (int32_t i = from; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == comp && db_comp_history[i].clubs[0] != NO_LINK) return &db_comp_history[i];
  return nullptr;
}

// The Scottish premier division as it stood after 33 games and at the end of its season.
struct SplitWatch {
  std::set<int32_t> top_half_at_split;
  std::vector<std::pair<int32_t, int>> last_positions;  // club, 0-based position

  void look() {
    const LEAGUE* premier = as_league_comp(comp_object(idx::SCOTTISH_PREMIER_DIVISION));
    if (!premier || premier->year != 2000 || !premier->rows || premier->team_count != 12) return;
    last_positions.clear();
    bool all_at_33 = true;
    for (int r = 0; r < premier->team_count; ++r) {
      const TABLE_ROW& row = premier->rows[r];
      last_positions.emplace_back(+row.club, +row.position);
      all_at_33 = all_at_33 && row.overall.played == 33;
    }
    if (all_at_33 && top_half_at_split.empty())
      for (const auto& [club, position] : last_positions)
        if (position < 6) top_half_at_split.insert(club);
  }
  // The six clubs above the split end in the top six, whatever their points.
  void check() const {
    ASSERT_EQ(top_half_at_split.size(), 6u) << "the table was never level at 33 games";
    std::set<int32_t> top_six;
    for (const auto& [club, position] : last_positions)
      if (position < 6) top_six.insert(club);
    EXPECT_EQ(top_six, top_half_at_split);
  }
};

const DATE kFiveNationsSave(15, 2, 2001, -1);
const DATE kFiveNationsEnd(1, 8, 2001, -1);

// The Irish, Scottish, Northern Irish and Welsh awards' lines: the months as the days
// decided them (from March 2001 when from_march), the year results and teams the chains
// hold at the end.
bool is_british_slot(int slot) { return slot == 12 || slot == 17 || slot == 25 || slot == 28; }
std::vector<std::string> british_award_lines(const season::AwardLog& log, bool from_march) {
  std::vector<std::string> machine, reader, out;
  for (const std::string& l : log.lines) {
    int slot = -1, position = 0, year = 0, month = 0;
    if (std::sscanf(l.c_str(), "award-month %d %d %d %d", &slot, &position, &year, &month) == 4 && is_british_slot(slot) &&
        (!from_march || year > 2001 || (year == 2001 && month >= 3)))
      out.push_back(l);
  }
  season::award_chain_lines(machine, reader);
  for (const std::string& l : machine) {
    int slot = -1;
    char kind[16] = {};
    if (std::sscanf(l.c_str(), "award-%15s %d", kind, &slot) == 2 && std::string(kind) != "month" && is_british_slot(slot))
      out.push_back(l);
  }
  return out;
}

// The 2000/01 awards of the four groups by 1 August 2001: each year award with three places
// in 2001, each team of the season, and each month award for its months of the season.
void check_british_awards(const std::vector<std::string>& lines) {
  std::map<std::pair<int, int>, std::set<int>> places, months;
  std::set<std::pair<int, int>> teams;
  for (const std::string& l : lines) {
    int slot = 0, position = 0, year = 0, a = 0;
    if (std::sscanf(l.c_str(), "award-month %d %d %d %d", &slot, &position, &year, &a) == 4)
      months[{slot, position}].insert(year * 100 + a);
    else if (std::sscanf(l.c_str(), "award-year %d %d %d %d", &slot, &position, &year, &a) == 4 && year == 2001)
      places[{slot, position}].insert(a);
    else if (std::sscanf(l.c_str(), "award-team %d %d %d", &slot, &position, &year) == 3 && year == 2000)
      teams.insert({slot, position});
  }
  const std::set<int> three = {1, 2, 3};
  const std::map<int, std::vector<int>> year_awards = {{17, {0, 1, 2, 7, 13, 19, 25}},
                                                       {28, {1, 2, 3, 4}},
                                                       {25, {0, 2, 3, 4, 5, 8, 9, 10, 11}},
                                                       {12, {0, 1, 2, 5, 6, 7, 9, 12, 13, 14, 16}}};
  for (const auto& [slot, positions] : year_awards)
    for (int p : positions) EXPECT_EQ(places[std::pair(slot, p)], three) << slot << " " << p;
  for (const std::pair<int, int>& team : {std::pair{17, 8}, {17, 14}, {17, 20}, {17, 26}, {12, 8}, {12, 15}})
    EXPECT_TRUE(teams.count(team)) << team.first << " " << team.second;
  // Scotland August to May, Wales and Northern Ireland August to April, Ireland September
  // to April: the last month of each season is decided.
  const std::map<int, std::pair<std::vector<int>, int>> month_awards = {
      {17, {{4, 5, 6, 10, 11, 12, 16, 17, 18, 22, 23, 24}, 200105}},
      {28, {{5}, 200104}},
      {25, {{6, 12}, 200104}},
      {12, {{3, 10, 17}, 200104}}};
  for (const auto& [slot, awards] : month_awards)
    for (int p : awards.first) EXPECT_TRUE(months[std::pair(slot, p)].count(awards.second)) << slot << " " << p;
}

std::vector<int32_t> every_competition() {
  std::vector<int32_t> out;
  for (const Nation& n : five_nations()) {
    for (const Tier& d : n.divisions) out.push_back(*d.record);
    for (const int32_t* c : n.cups) out.push_back(*c);
    for (const int32_t* c : n.group_cups) out.push_back(*c);
  }
  return out;
}

std::vector<std::string> codes() {
  std::vector<std::string> out;
  for (const Nation& n : five_nations()) out.push_back(n.code);
  return out;
}

TEST(FiveNationsSeason, EveryLeagueAndCupPlaysItsSeasonAndAReloadedGamePlaysOnAlike) {
  SeasonGame game;
  BoxRecorder boxes;
  ASSERT_TRUE(game.start(std::string(KV_BUILT_WORLDS) + "/full", codes(), 7, [] {}));
  const int32_t from = first_new_history();
  SplitWatch split;
  season::AwardLog awards;
  game.play_until(kFiveNationsSave, [&] {
    split.look();
    awards.after_day();
  });
  const std::string save = game.dir.file("march.sav");
  ASSERT_TRUE(game.save_to(save));
  const Editions at_save = game.editions;
  game.play_until(kFiveNationsEnd, [&] {
    split.look();
    awards.after_day();
  });
  ASSERT_TRUE(current_date.same_day_as(kFiveNationsEnd));
  check_british_awards(british_award_lines(awards, false));

  for (const Nation& n : five_nations()) {
    SCOPED_TRACE(n.code);
    check_moves(n.divisions, game.editions);
  }
  split.check();
  for (const Nation& n : five_nations())
    for (const int32_t* cup : n.group_cups) {
      SCOPED_TRACE(comp_at(*cup)->name);
      const auto it = game.editions.find({*cup, 2000});
      ASSERT_NE(it, game.editions.end());
      EXPECT_GT(it->second.stages_built, 0);
      EXPECT_TRUE(it->second.stages_complete);
    }
  std::string summary;
  for (int32_t comp : every_competition()) {
    const char* name = comp_at(comp)->name;
    const COMP_HISTORY* h = new_winner(comp, from);
    const COMP* running = comp_object(comp);
    summary += std::string(name) + ": " + (h ? club_name(h->clubs[0]) + " (" + std::to_string(+h->season) + ")" : "no winner") +
               ", now " + std::to_string(running ? +running->year : 0) + "\n";
    EXPECT_NE(h, nullptr) << name;
    EXPECT_TRUE(running && running->year == 2001) << name;
  }
  write_review(game.review_path("five_nations_season.txt"), game.editions, every_competition());
  std::printf("%s", summary.c_str());
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");

  // Two games loaded from the March save play on to the same tables, without a report.
  std::vector<Editions> runs;
  std::vector<std::vector<std::string>> british_runs;
  for (int run = 0; run < 2; ++run) {
    game.editions = at_save;
    ASSERT_TRUE(game.load_from(save, 7));
    season::AwardLog reloaded;
    game.play_until(kFiveNationsEnd, [&] { reloaded.after_day(); });
    runs.push_back(game.editions);
    british_runs.push_back(british_award_lines(reloaded, true));
  }
  expect_same_tables(runs[0], runs[1]);
  // ... and decide the same British and Irish awards from the March month on.
  EXPECT_FALSE(british_runs[0].empty());
  EXPECT_EQ(british_runs[0], british_runs[1]);
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
}

}  // namespace
