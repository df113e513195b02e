// The June 2001 relocations through the fixture store: the moving club's home fixtures
// from that day take its new ground, its away fixtures and a club already there are left.
#include <gtest/gtest.h>

#include <cstring>

#include "club/finance.h"
#include "database/stadium.h"
#include "store_world.h"

namespace {
// Runs the finance daily update against a real fixture store and checks which stored fixtures
// change ground. SetUp points the global fixture_manager at the store before finance is created,
// and the test files its fixtures before the update runs, so a relocation has something to
// rewrite.
class Relocation : public StoreWorld {
 protected:
  void SetUp() override {
    StoreWorld::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
    // checked here.
    if (HasFatalFailure()) return;
    fixture_manager = store;
    game_start_date = date(1, 0, 2001);
    create_finance();
  }
  void TearDown() override {
    destroy_finance();
    fixture_manager = nullptr;
    game_start_date = DATE();
    StoreWorld::TearDown();
  }
  // Only the first six characters count, so "St. Mary's" matches on "St. Ma"; grounds of 10000 or
  // less are passed over, and -1 means none was found.
  static int32_t ground_named(const char* prefix) {
    for (int32_t i = 0; i < db_stadium_count; ++i)
      if (std::strncmp(db_stadiums[i].name, prefix, 6) == 0 && db_stadiums[i].capacity > 10000) return i;
    return -1;
  }
  FIXTURE stored(const FIXTURE& f) {
    const FIXTURE* found = store->find_fixture(&f);
    return found ? *found : FIXTURE{};
  }
};
}  // namespace

TEST_F(Relocation, HomeFixturesMoveWithTheClub) {
  const int32_t brighton = idx::BRIGHTON_AND_HOVE_ALBION, southampton = idx::SOUTHAMPTON;
  ASSERT_TRUE(club_at(brighton) && club_at(southampton));
  const int32_t falmer = ground_named("Falmer"), st_marys = ground_named("St. Mary's");
  ASSERT_GE(falmer, 0);
  ASSERT_GE(st_marys, 0);
  // Southampton already plays at its new ground.
  db_clubs[southampton].stadium = st_marys;
  const int32_t old_ground = db_clubs[brighton].stadium;
  const int32_t other = english[0] == brighton || english[0] == southampton ? english[2] : english[0];
  FIXTURE home = fixture(idx::ENGLISH_FA_CUP, brighton, other, date(20, 7, 2001));
  home.stadium_id = old_ground;
  FIXTURE away = fixture(idx::ENGLISH_FA_CUP, other, brighton, date(27, 7, 2001));
  away.stadium_id = db_clubs[other].stadium;
  FIXTURE saints = fixture(idx::ENGLISH_FA_CUP, southampton, other, date(3, 8, 2001));
  saints.stadium_id = st_marys;
  for (FIXTURE* f : {&home, &away, &saints}) ASSERT_TRUE(store->add_fixture(f, 1));
  // Months count from zero, so this is 16 June 2001, ahead of all three fixtures in August and
  // September.
  const DATE day = date(16, 5, 2001);
  current_date = day;
  finance->daily_update(day);
  EXPECT_EQ(+db_clubs[brighton].stadium, falmer);
  EXPECT_EQ(+db_clubs[brighton].owns_stadium, 1);
  // The local home still holds old_ground, so the lookup uses a copy that carries the new one.
  FIXTURE moved = home;
  moved.stadium_id = falmer;
  EXPECT_EQ(+stored(moved).stadium_id, falmer);
  EXPECT_EQ(+stored(away).stadium_id, +away.stadium_id);
  EXPECT_EQ(+stored(saints).stadium_id, st_marys);
  EXPECT_EQ(+db_clubs[southampton].stadium, st_marys);
}
