// The kick-off's computer line-ups after the match day's check of the same match take over
// what the check worked out for them: they are the line-ups a kick-off works out afresh, to
// every player, formation, instruction, captain, team-sheet place and random draw, also when
// the check's own placing trained its players since.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/world_fixture.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/lineup_carry.h"
#include "match/match_day.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/nobody_hurt.h"
#include "support/match_fixture.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "tools/match_report/full_match.h"

namespace {

class LineupCarry : public WorldTest {
 protected:
  void TearDown() override {
    close_world();
    WorldTest::TearDown();
  }
  void close_world() {
    destroy_training_manager();
    destroy_contract_manager();
    destroy_tactics_manager();
    destroy_injury_manager();
    current_date = DATE();
    game_start_date = DATE();
    match_engine_enabled = 1;
  }
  // The match world afresh, its first two Premier Division sides under contract, and
  // `weeks` weeks of training to catch up for whoever is placed.
  FIXTURE open_world(int weeks) {
    close_world();
    free_world_database();
    EXPECT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
    current_date.set(250, 2000);
    game_start_date = current_date;
    create_tactics_manager();
    make_nobody_hurt();
    create_contract_manager();
    contract_manager->initialise_all_staff_contracts();
    create_training_manager();
    DATE sunday;
    sunday.set(7, 2000);
    for (int w = 0; w < weeks; ++w) training_manager->daily_update(sunday);
    int32_t division = -1;
    for (int32_t c = 0; c < db_comp_count && division < 0; ++c)
      if (std::strcmp(db_comps[c].name, "English Premier Division") == 0) division = c;
    std::vector<int32_t> clubs;
    for (int32_t c = 0; c < db_club_count; ++c)
      if (db_clubs[c].division == division && division >= 0) clubs.push_back(c);
    if (clubs.size() < 2) {
      ADD_FAILURE() << "no two Premier Division sides";
      return new_fixture();
    }
    return test_league_fixture(division, clubs[0], clubs[1]);
  }
  // Everything the kick-off picked, and what the world and the generator hold after it.
  uint64_t kick_off(int32_t seed, bool quick, bool carried, int weeks, bool moved) {
    FIXTURE f = open_world(weeks);
    match_engine_enabled = quick ? 0 : 1;
    const MATCH_DAY_ENGINE calls = engine_match_day_calls();
    seed_random(seed);
    EXPECT_GE(calls.fieldable(&f), PITCH_PLACES);
    // Ending no engine forgets the check, so that the kick-off works everything out.
    if (!carried) calls.end(nullptr);
    // The home side's least known player became its best known between the two: the
    // kick-off picks him.
    if (moved) {
      PLAYER* least = nullptr;
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
        if (PLAYER* p = player_data_of(staff_at(db_clubs[f.home_id].squad[k])))
          if (!least || p->current_reputation < least->current_reputation) least = p;
      if (least) least->current_reputation = 10000;
    }
    const uint64_t taken = carried_lineup_players();
    KV3_MATCH_ENGINE* e = calls.start(&f, quick ? 1 : 0, 0, nullptr);
    if (carried)
      EXPECT_GT(carried_lineup_players(), taken + 2 * PITCH_PLACES);
    else
      EXPECT_EQ(carried_lineup_players(), taken);
    Fnv64 h;
    EXPECT_NE(e, nullptr);
    if (!e) return 0;
    for (int side = 0; side < SIDES; ++side) {
      for (const MATCH_PLAYER& p : e->players[side]) {
        h.value(p.person ? p.person->id : -1);
        h.value(p.position_slot);
      }
      const FORMATION& fm = e->formations[side];
      h.add(fm.name, sizeof fm.name);
      h.value(fm.get_team_instructions());
      for (int s = 0; s < PITCH_PLACES; ++s) {
        h.value(fm.get_player_instructions(s));
        h.value(fm.get_position(s, 0));
        h.value(fm.get_position(s, 1));
      }
      h.value(e->side_stats[side].captain);
      const CLUB* club = side == 0 ? f.home() : f.away();
      for (int s = 0; s < SQUAD_PLACES; ++s) {
        const STAFF* sheet = tactics_manager->get_team_sheet_player(club, s, 0);
        h.value(sheet ? sheet->id : -1);
      }
    }
    calls.end(e);
    h.value(random_index());
    h.value(random_offset());
    h.add(db_players, sizeof(PLAYER) * std::size_t(db_player_count));
    return h.h;
  }
};

}  // namespace

TEST_F(LineupCarry, TheKickOffAfterTheCheckPicksAsAFreshKickOff) {
  struct Case {
    int32_t seed;
    bool quick;
    int weeks;  // of training the check's placing catches up on
    bool moved;
  };
  for (const Case c : {Case{1, true, 0, false}, Case{2, true, 0, false}, Case{3, false, 0, false},
                       Case{4, false, 0, false}, Case{5, true, 40, false}, Case{6, false, 40, false},
                       Case{7, true, 0, true}, Case{8, false, 0, true}}) {
    SCOPED_TRACE(testing::Message() << "seed " << c.seed << " quick " << c.quick << " weeks " << c.weeks << " moved "
                                    << c.moved);
    const uint64_t carried = kick_off(c.seed, c.quick, true, c.weeks, c.moved);
    const uint64_t fresh = kick_off(c.seed, c.quick, false, c.weeks, c.moved);
    EXPECT_NE(carried, 0u);
    EXPECT_EQ(carried, fresh);
  }
}
