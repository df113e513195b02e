// The injury manager's outbreaks and the accessors the fixture store and the match day
// read: states, fitness, freshness and the training value.
#include <gtest/gtest.h>

#include <string>

#include "comp/fixture.h"
#include "database/world_fixture.h"
#include "match/match_record.h"
#include "match/injury_manager.h"
#include "platform/textutil.h"

namespace {
class InjuryManager : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/tiny"), 1);
    create_injury_manager();
  }
  void TearDown() override {
    destroy_injury_manager();
    WorldTest::TearDown();
  }
  static DATE on(int day) {
    DATE d;
    d.set(day, 2001);
    return d;
  }
};
}  // namespace

TEST_F(InjuryManager, OutbreaksByKindAndNeverForANationalTeam) {
  seed_random(7);
  const int32_t club = 0, team = db_club_count - 1;
  for (int i = 0; i < 300; ++i) {
    injury_manager->add_outbreak(on(300 - i), 3, club, -1);
    injury_manager->add_outbreak(on(i), 4, club, -1);
    injury_manager->add_outbreak(on(i), 1, team, -1);
  }
  const auto& kept = injury_manager->outbreaks();
  EXPECT_GT(kept.size(), 5u);  // one in fifteen of 300
  EXPECT_LT(kept.size(), 45u);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(+kept[i].kind, 3);
    EXPECT_EQ(+kept[i].club, club);
    if (i) {
      EXPECT_FALSE(kept[i].date.is_before(kept[i - 1].date));  // by date
    }
  }
  const std::size_t food = kept.size();
  for (int i = 0; i < 400; ++i) injury_manager->add_outbreak(on(i % 365), 0, club, 5);
  const std::size_t colds = kept.size() - food;
  EXPECT_GT(colds, 250u);  // three times in four
  EXPECT_LT(colds, 350u);
}

TEST_F(InjuryManager, TheAccessorsOfTheLeastInjuryManager) {
  const STAFF* person = &db_staff[0];
  EXPECT_EQ(injury_manager->get_injury_state(person), INJURY_STATE_FIT);
  EXPECT_EQ(injury_manager->get_fitness(person, 0), FULL_FITNESS);
  EXPECT_EQ(injury_manager->get_fitness(person, 1), 100);
  EXPECT_EQ(injury_manager->get_freshness(person, 1), 100);
  EXPECT_EQ(injury_manager->get_fitness(nullptr, 0), 0);
  int32_t player = -1;
  for (int32_t i = 0; i < db_staff_count && player < 0; ++i)
    if (db_staff[i].player_data >= 0) player = i;
  ASSERT_GE(player, 0);
  injury_manager->injure_player(30, 0, &db_staff[player], nullptr, 0, -1, 0, 0);
  EXPECT_EQ(injury_manager->get_injury_state(&db_staff[player]), INJURY_STATE_OUT);
  injury_manager->set_training_value(person, 7);
  ASSERT_NE(injury_manager->state(person), nullptr);
  EXPECT_EQ(+injury_manager->state(person)->training_load, 7);
}

TEST_F(InjuryManager, AKeptOutbreakHoldsItsDateClubAndSource) {
  seed_random(11);
  const int32_t club = 1;
  const int32_t national_side = db_club_count - 2 * db_nation_count;  // the first of the national sides
  ASSERT_TRUE(is_national_team_index(national_side));
  for (int i = 0; i < 40 && injury_manager->outbreaks().empty(); ++i) {
    injury_manager->add_outbreak(on(100), 2, national_side, 3);
    injury_manager->add_outbreak(on(90 + i), 2, club, 4);
  }
  ASSERT_FALSE(injury_manager->outbreaks().empty());
  const INJURY_MANAGER::OUTBREAK& o = injury_manager->outbreaks().front();
  EXPECT_EQ(+o.club, club);
  EXPECT_EQ(+o.source, 4);
  EXPECT_EQ(+o.kind, 2);
  EXPECT_EQ(o.date.get_year(), 2001);
  EXPECT_GE(o.date.get_day_of_year(), 90);
  for (const auto& kept : injury_manager->outbreaks()) EXPECT_NE(+kept.club, national_side);
}

TEST_F(InjuryManager, TheDailyDriftKnocksAndPlayedMatchesChangeNobodyYet) {
  int32_t player = -1;
  for (int32_t i = 0; i < db_staff_count && player < 0; ++i)
    if (db_staff[i].player_data >= 0) player = i;
  ASSERT_GE(player, 0);
  const STAFF* person = &db_staff[player];
  injury_manager->set_condition(person, 8000);
  uint8_t body_group = 3, severity = 2;
  injury_manager->daily_condition(player);
  injury_manager->add_match_knock(person, &body_group, &severity);
  FIXTURE f{};
  MATCH_RECORD record{};
  injury_manager->process_match(&f, &record);
  EXPECT_EQ(injury_manager->get_condition(person), 8000);
  EXPECT_EQ(injury_manager->get_injury_state(person), INJURY_STATE_FIT);
  EXPECT_EQ(+body_group, 3);
  EXPECT_EQ(+severity, 2);
  EXPECT_EQ(injury_manager->get_freshness(person, 0), FULL_FITNESS);
  // A person the manager never saw is at full condition; none is at none.
  EXPECT_EQ(injury_manager->get_condition(&db_staff[player == 0 ? 1 : 0]), FULL_CONDITION);
  EXPECT_EQ(injury_manager->get_condition(nullptr), 0);
  EXPECT_EQ(injury_manager->get_injury_state(nullptr), INJURY_STATE_FIT);
}
