// A new game of the full world with Scotland and Wales in use: their groups hold their
// competitions, every one of them running, and the divisions' league fixtures are filed.
#include <gtest/gtest.h>

#include <string>

#include "comp/comp.h"
#include "comp/cups/wel_lge_cup.h"
#include "comp/cups/wel_prm_cup.h"
#include "comp/english_shared.h"
#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "../database/world_fixture.h"
#include "game/comp_creators.h"

namespace {

// Builds a whole new game on the full world with Scotland and Wales selected and asks whether
// their competitions came out running. The selection bits are set first, then the hooks and the
// key-nation table, and create_new_game does the rest. The checks go from a record id through
// comp_object to the live object, cast to the class expected of it. A league must also have its
// club count and at least one filed fixture.
TEST(BritishGame, ANewGameWithScotlandAndWalesRunsAllTheirCompetitions) {
  TempDir dir;
  reset_game_registry();
  const std::string world = built_world(dir, "world", "full.txt");
  ASSERT_TRUE(load_world_database(world.c_str()));
  // Every selection is cleared first, so the two set next are the only ones, whatever the data
  // files carry.
  for (int32_t n = 0; n < db_nation_count; ++n)
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~NATION_SELECTED);
  for (int32_t n : {idx::SCOTLAND, idx::WALES})
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity | NATION_SELECTED);
  start_nation = idx::SCOTLAND;
  register_comp_hooks();
  ASSERT_TRUE(create_key_nation_table());
  BoxRecorder boxes;
  ASSERT_EQ(create_new_game(), 1);
  // A return of 1 is not enough: a box raised on the way fails the test too, and its text is
  // printed.
  EXPECT_EQ(boxes.count(), 0u) << (boxes.count() ? boxes.texts()[0] : "");
  struct Case {
    int32_t record;
    int clubs;
  };
  for (const Case c : {Case{idx::SCOTTISH_PREMIER_DIVISION, 12}, Case{idx::SCOTTISH_FIRST_DIVISION, 10},
                       Case{idx::SCOTTISH_SECOND_DIVISION, 10}, Case{idx::SCOTTISH_THIRD_DIVISION, 10},
                       Case{idx::WELSH_PREMIER_DIVISION, 18}}) {
    auto* league = dynamic_cast<ENG_LEAGUE*>(comp_object(c.record));
    ASSERT_NE(league, nullptr) << c.record;
    EXPECT_TRUE(league->complete) << league->rules.source;
    EXPECT_EQ(+league->team_count, c.clubs) << league->rules.source;
    ASSERT_NE(fixture_manager, nullptr);
    LLIST list;
    list.init();
    // The span runs from day 0 of the league's year to day 364 of the next, so a season that
    // crosses New Year is covered.
    const int16_t found = fixture_manager->get_fixtures_between(0, league->year, 364, league->year + 1, -1, &list,
                                                                c.record, -2, 0);
    list.clear();
    EXPECT_GT(found, 0) << league->rules.source;
  }
  for (int32_t cup : {idx::SCOTTISH_CUP, idx::SCOTTISH_LEAGUE_CUP, idx::SCOTTISH_LEAGUE_CHALLENGE_CUP, idx::WELSH_CUP}) {
    auto* c = dynamic_cast<ENG_CUP*>(comp_object(cup));
    ASSERT_NE(c, nullptr) << cup;
    EXPECT_TRUE(c->complete) << c->source;
  }
  for (int32_t cup : {idx::WELSH_LEAGUE_CUP, idx::WELSH_PREMIER_CUP}) {
    auto* c = dynamic_cast<WEL_GROUP_CUP*>(comp_object(cup));
    ASSERT_NE(c, nullptr) << cup;
    EXPECT_TRUE(c->complete) << c->rules.source;
  }
  destroy_game(0);
  reset_game_registry();
}

}  // namespace
