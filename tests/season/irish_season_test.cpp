// A new full-world game with the Republic of Ireland and Northern Ireland in use, no human
// seat, played headless through the 2000/01 season into the next: every league table ends
// complete, the play-offs are played, the clubs move between the divisions, each
// competition records a winner and the 2001 editions run. The tables and winners are
// printed for review.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/comp_creators.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "season_harness.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

std::vector<int32_t> clubs_in(int32_t division) {
  std::vector<int32_t> out;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == division) out.push_back(c);
  return out;
}

// The winner the run recorded: a history entry of the year the edition ended, from the
// first edition's year on.
const COMP_HISTORY* history_of(int32_t comp, int from_season) {
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == comp && db_comp_history[i].season >= from_season) return &db_comp_history[i];
  return nullptr;
}

// The two nations' divisions at the end of a run: each table's clubs in row order.
std::string tables() {
  std::string out;
  for (int32_t d : {idx::IRISH_PREMIER_DIVISION, idx::IRISH_FIRST_DIVISION, idx::NORTHERN_IRELAND_PREMIER_DIVISION,
                    idx::NORTHERN_IRELAND_FIRST_DIVISION}) {
    const LEAGUE* l = as_league_comp(comp_object(d));
    out += std::string("  ") + comp_at(d)->name + " " + std::to_string(l ? +l->year : 0) + ":";
    for (int i = 0; l && l->rows && i < l->team_count; ++i) out += std::string(" ") + db_clubs[l->rows[i].club].short_name;
    out += "\n";
  }
  return out;
}

class IrishSeason : public ::testing::Test {
 protected:
  // A new game of the two nations played for the days; the premier divisions' clubs at
  // the start are kept.
  void play(int days) {
    // Each game has a temporary folder of its own, as a new game starts from an empty one.
    temp.reset();
    dir = std::make_unique<TempDir>();
    temp = std::make_unique<ScopedEnv>("KV3_TEMP", dir->path());
    reset_game_registry();
    destroy_game(0);  // a fresh game state: no game, 1 January 2000
    ASSERT_TRUE(load_world_database((std::string(KV_BUILT_WORLDS) + "/full").c_str()));
    for (int32_t n = 0; n < db_nation_count; ++n)
      db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~(NATION_SELECTED | NATION_BACKGROUND));
    for (int32_t n : {idx::REPUBLIC_OF_IRELAND, idx::NORTHERN_IRELAND})
      db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity | NATION_SELECTED);
    start_nation = idx::REPUBLIC_OF_IRELAND;
    register_comp_hooks();
    ASSERT_TRUE(create_key_nation_table());
    seed_random(7);
    game_id = 7;
    human_turns = false;
    // The match engine off: every match a quick result, as a background season plays.
    match_engine_enabled = 0;
    ASSERT_EQ(create_new_game(), 1);
    for (int32_t d : {idx::IRISH_PREMIER_DIVISION, idx::NORTHERN_IRELAND_PREMIER_DIVISION}) premier_before[d] = clubs_in(d);
    first_year = comp_object(idx::IRISH_PREMIER_DIVISION) ? comp_object(idx::IRISH_PREMIER_DIVISION)->year : 0;
    season::SeasonAudit audit;
    DAY_LOOP_STATE state;
    day_loop_start(state);
    for (int day = 0; day < days; ++day) {
      for (int slot = 0; slot < 3; ++slot) day_loop_pass(state);
      audit.after_day();
    }
    season_harness::expect_invariants(audit);
  }
  void TearDown() override {
    match_engine_enabled = 1;
    human_turns = true;
    destroy_game(0);
    temp.reset();
  }

  std::unique_ptr<TempDir> dir;
  std::unique_ptr<ScopedEnv> temp;
  std::map<int32_t, std::vector<int32_t>> premier_before;
  int16_t first_year = 0;
};

TEST_F(IrishSeason, BothNationsPlayAWholeSeasonAndStartTheNext) {
  BoxRecorder boxes;
  ASSERT_NO_FATAL_FAILURE(play(430));
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Pair {
    const int32_t *premier, *first;
    std::size_t premier_clubs, first_clubs;
    int least_moved, most_moved;
  };
  const Pair pairs[] = {{&idx::IRISH_PREMIER_DIVISION, &idx::IRISH_FIRST_DIVISION, 12, 10, 2, 3},
                        {&idx::NORTHERN_IRELAND_PREMIER_DIVISION, &idx::NORTHERN_IRELAND_FIRST_DIVISION, 10, 10, 1, 2}};
  std::string summary = "Irish season from " + std::to_string(first_year) + ", now " +
                        std::to_string(current_date.get_year()) + "-" + std::to_string(current_date.get_month() + 1) +
                        "-" + std::to_string(current_date.get_day_of_month()) + "\n";
  for (const Pair& p : pairs) {
    const LEAGUE* premier = as_league_comp(comp_object(*p.premier));
    const LEAGUE* first = as_league_comp(comp_object(*p.first));
    ASSERT_TRUE(premier && first);
    EXPECT_EQ(premier->year, first_year + 1);
    EXPECT_EQ(first->year, first_year + 1);
    EXPECT_EQ(clubs_in(*p.premier).size(), p.premier_clubs);
    EXPECT_EQ(clubs_in(*p.first).size(), p.first_clubs);
    EXPECT_EQ(static_cast<std::size_t>(premier->team_count), p.premier_clubs);
    int moved = 0;
    for (int32_t c : premier_before[*p.premier]) moved += db_clubs[c].division == *p.first;
    EXPECT_GE(moved, p.least_moved) << comp_at(*p.premier)->name;
    EXPECT_LE(moved, p.most_moved) << comp_at(*p.premier)->name;
    summary += std::string(comp_at(*p.premier)->name) + ": " + std::to_string(moved) + " went down\n";
  }
  summary += tables();
  for (const int32_t* comp : {&idx::IRISH_PREMIER_DIVISION, &idx::IRISH_FIRST_DIVISION, &idx::IRISH_SENIOR_CHALLENGE_CUP,
                              &idx::IRISH_LEAGUE_CUP, &idx::IRISH_SUPER_CUP, &idx::IRISH_PRESIDENTS_CUP,
                              &idx::NORTHERN_IRELAND_PREMIER_DIVISION, &idx::NORTHERN_IRELAND_FIRST_DIVISION, &idx::NORTHERN_IRISH_CUP,
                              &idx::NORTHERN_IRISH_LEAGUE_CUP, &idx::NORTHERN_IRISH_GOLD_CUP, &idx::NORTHERN_IRISH_CHARITY_SHIELD}) {
    const COMP_HISTORY* h = history_of(*comp, first_year);
    EXPECT_TRUE(h && h->clubs[0] >= 0) << comp_at(*comp)->name;
    summary += std::string(comp_at(*comp)->name) + " " + std::to_string(h ? +h->season : 0) + ": " +
               (h && h->clubs[0] >= 0 ? db_clubs[h->clubs[0]].short_name : "no winner") + "\n";
    const COMP* running = comp_object(*comp);
    EXPECT_TRUE(running && running->year == first_year + 1) << comp_at(*comp)->name;
  }
  std::printf("%s", summary.c_str());
}

}  // namespace
