// The contracts of a new game of the England world: every employed person holds one on
// the default terms, with bonuses by position and clauses by club, and one seed gives
// the same contracts every time.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/player.h"
#include "database/staff.h"
#include "game/comp_creators.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "../database/world_fixture.h"

namespace {

struct Outcome {
  std::vector<STAFF_CONTRACT> contracts;  // person -1 for none
  int employed = 0, contracted = 0, strikers_with_bonus = 0, part_time = 0, amateur = 0;
};

bool holds_club_contract(int job) { return job == 0 || (job >= 6 && job <= 13) || job == 15; }

template <class After>
Outcome play_new_game(const std::string& world, After after) {
  Outcome out;
  reset_game_registry();
  EXPECT_TRUE(load_world_database(world.c_str()));
  for (int32_t n = 0; n < db_nation_count; ++n)
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~NATION_SELECTED);
  db_nations[idx::ENGLAND].activity = static_cast<uint8_t>(db_nations[idx::ENGLAND].activity | NATION_SELECTED);
  start_nation = idx::ENGLAND;
  // A fresh game's clock: the terms of a job taken up at the start date begin on the
  // default day of 1996, before the contract ends.
  current_date = DATE(1, 0, 2000, -1);
  register_comp_hooks();
  EXPECT_TRUE(create_key_nation_table());
  seed_random(11);
  seed_std_random(11);
  game_id = 11;
  BoxRecorder boxes;
  EXPECT_EQ(create_new_game(), 1);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* s = &db_staff[i];
    const STAFF_CONTRACT* c = contract_manager->get_contract(s);
    STAFF_CONTRACT copy{};
    copy.person = -1;
    if (c) copy = *c;
    out.contracts.push_back(copy);
    const CLUB* club = club_at(s->club);
    if (!club || is_national_team(club) || !holds_club_contract(s->club_job)) continue;
    ++out.employed;
    if (!c) continue;
    ++out.contracted;
    EXPECT_GT(+c->wage, 0) << i;
    EXPECT_TRUE(c->end.is_after(c->start)) << i;
    const PLAYER* pd = player_data_of(s);
    if (club->status == CLUB_AMATEUR) {
      ++out.amateur;
      EXPECT_EQ(+c->goal_bonus, -1) << i;
      EXPECT_EQ(+c->clean_sheet_bonus, -1) << i;
      EXPECT_EQ(+c->release_fee, 0) << i;
      continue;
    }
    if (club->status == CLUB_SEMI_PROFESSIONAL) {
      ++out.part_time;
      EXPECT_NE(c->type & CONTRACT_PART_TIME, 0) << i;
    }
    if (pd) {
      const int attacker = pd->attacker, goalkeeper = pd->goalkeeper;
      EXPECT_EQ(c->goal_bonus != -1, attacker >= 15) << i;
      EXPECT_EQ(c->clean_sheet_bonus != -1, goalkeeper == 20) << i;
      out.strikers_with_bonus += c->goal_bonus != -1;
    } else {
      EXPECT_EQ(+c->goal_bonus, -1) << i;
      EXPECT_EQ(+c->release_fee, 0) << i;
    }
  }
  after();
  destroy_game(0);
  reset_game_registry();
  return out;
}

// Every person's new-game terms made again with the seed over the same world.
std::vector<STAFF_CONTRACT> contracts_of_seed(uint32_t seed) {
  seed_random(static_cast<int32_t>(seed));
  seed_std_random(seed);
  std::vector<STAFF_CONTRACT> out;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF_CONTRACT copy{};
    copy.person = -1;
    if (const STAFF_CONTRACT* c = contract_manager->get_contract(&db_staff[i])) {
      copy = *c;
      copy.init_from_database(&db_staff[i], db_staff[i].value);
    }
    out.push_back(copy);
  }
  return out;
}

TEST(NewGameContracts, EveryEmployedPersonHoldsDefaultTermsAndOneSeedGivesTheSame) {
  TempDir dir;
  const std::string world = built_world(dir, "world", "england.txt");
  const Outcome game = play_new_game(world, [] {
    const std::vector<STAFF_CONTRACT> first = contracts_of_seed(5), second = contracts_of_seed(5);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
      EXPECT_EQ(std::memcmp(&first[i], &second[i], sizeof(STAFF_CONTRACT)), 0) << i;
  });
  EXPECT_GT(game.employed, 0);
  EXPECT_EQ(game.contracted, game.employed);
  EXPECT_GT(game.strikers_with_bonus, 0);
  EXPECT_GT(game.part_time, 0);  // the world has semi-professional and amateur clubs
  EXPECT_GT(game.amateur, 0);
}

}  // namespace
