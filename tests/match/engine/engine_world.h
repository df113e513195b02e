// A fixture of the match world's top division between its first two clubs, started with
// the scripted players: the base of the period, restart, pass and challenge tests.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/world_fixture.h"
#include "match/engine/match_engine.h"
#include "match/engine/scripted_player.h"
#include "match/officials.h"
#include "match/weather.h"
#include "people/player_stats.h"
#include "platform/textutil.h"
#include "support/match_fixture.h"

class EngineWorld : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
    // Every test draws from the same start, whatever ran before it in the program.
    seed_random(1);
    reset_scripted_players();
    for (int32_t c = 0; c < db_comp_count; ++c)
      if (std::strcmp(db_comps[c].name, "English Premier Division") == 0) division = c;
    ASSERT_GE(division, 0);
    for (int32_t c = 0; c < db_club_count; ++c)
      if (db_clubs[c].division == division) clubs.push_back(c);
    ASSERT_GE(clubs.size(), 2u);
    fixture = test_league_fixture(division, clubs[0], clubs[1]);
  }
  void TearDown() override {
    set_random_script(nullptr);
    engine.reset();
    destroy_contract_manager();
    destroy_player_stats();
    delete weather;
    weather = nullptr;
    delete officials_manager;
    officials_manager = nullptr;
    reset_scripted_players();
    WorldTest::TearDown();
  }
  KV3_MATCH_ENGINE& start(bool quick = false, bool live = false) {
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    EXPECT_EQ(engine->start_match(&fixture, quick, nullptr, live), 1);
    return *engine;
  }
  // Moves every player of both sides off the ball to a cell of his own half.
  void spread_players() {
    for (int s = 0; s < SIDES; ++s)
      for (MATCH_PLAYER& p : engine->players[s])
        if (p.on_pitch()) p.place_in_cell(int8_t(p.position_slot % GRID_COLUMNS), int8_t(s == 0 ? 3 : 8));
  }

  int32_t division = -1;
  std::vector<int32_t> clubs;
  FIXTURE fixture;
  std::unique_ptr<KV3_MATCH_ENGINE> engine;
};
