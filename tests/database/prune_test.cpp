// Pruning the clubs of a new game.
#include <gtest/gtest.h>

#include <cstring>

#include "database/database.h"
#include "database/db_links.h"
#include "database/index_globals.h"
#include "support/boxes.h"

namespace {

// One inactive nation with 18 clubs and its two national teams (which compete for the
// fifteen places too). Reputations: 100 x (index + 1), with a block of ties at 350.
void build_world() {
  free_world_database();
  // A club an index global names is kept: those other tests set must name none of these.
  reset_index_globals();
  allocate_table(db_nations, 1);
  db_nation_count = 1;
  db_nations[0].activity = 0;
  allocate_table(db_clubs, 20);
  db_club_count = 20;
  db_nation_club_count = 2;
  db_nation_clubs = db_clubs + 18;
  for (int i = 0; i < 20; ++i) {
    CLUB& c = db_clubs[i];
    std::memset(&c, 0xFF, sizeof c);
    c.id = i;
    c.nation = 0;
    c.reputation = static_cast<int16_t>(100 * (i + 1));
  }
  for (int i : {0, 2, 3, 4, 5, 16}) db_clubs[i].reputation = 350;
  allocate_table(db_staff, 1);
  db_staff_count = 1;
  std::memset(static_cast<void*>(&db_staff[0]), 0xFF, sizeof(STAFF));
  db_staff[0].club = 1;  // a person works at a weak club
  allocate_table(db_comp_history, 1);
  db_comp_history_count = 1;
  db_comp_history[0].clubs[0] = 99;  // out of range: ignored
  db_comp_history[0].clubs[1] = 19;
  db_comp_history[0].clubs[2] = 2;   // third place: kept
  db_comp_history[0].clubs[3] = 0;   // fourth place: no reason to keep
  db_clubs[10].rivals[0] = 0;
}

}  // namespace

TEST(PruneClubs, SmallDatabaseKeepsTheClubsItNeeds) {
  build_world();
  prune_clubs(1);
  // The fifteen of highest reputation are 4..15 and 17..19: club 16 only ties the lowest
  // entry (club 0, listed first) and does not replace it. Also kept: the club someone
  // works for (1) and the third place of a past season (2); not the fourth place (0).
  const int32_t expected_order[] = {1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19};
  ASSERT_EQ(db_club_count, 17);
  ASSERT_NE(db_club_order, nullptr);
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(db_club_order[i], expected_order[i]) << i;
    EXPECT_EQ(+db_clubs[i].id, i);
  }
  EXPECT_EQ(db_nation_clubs, db_clubs + 15);
  EXPECT_EQ(+db_clubs[15].reputation, 1900);  // the national teams stay last, in order
  EXPECT_TRUE(is_national_team(&db_clubs[15]));
  EXPECT_EQ(+db_staff[0].club, 0);
  EXPECT_EQ(+db_comp_history[0].clubs[0], NO_LINK);
  EXPECT_EQ(+db_comp_history[0].clubs[1], 16);
  EXPECT_EQ(+db_comp_history[0].clubs[2], 1);
  EXPECT_EQ(+db_comp_history[0].clubs[3], NO_LINK);
  EXPECT_EQ(+db_clubs[8].rivals[0], NO_LINK);  // old club 10; its rival 0 was dropped
  free_world_database();
}

TEST(PruneClubs, ActiveNationKeepsEveryClubAndIndexGlobalsAreAsked) {
  build_world();
  db_nations[0].activity = NATION_SELECTED;
  static int asked = 0;
  asked = 0;
  set_remap_index_global([](int32_t, int32_t) {
    ++asked;
    return 0;
  });
  prune_clubs(1);
  set_remap_index_global(nullptr);
  EXPECT_EQ(db_club_count, 20);
  EXPECT_EQ(asked, 20);
  free_world_database();
}

TEST(PruneClubs, NoNationsIsReported) {
  free_world_database();
  BoxRecorder boxes;
  prune_clubs(0);
  EXPECT_EQ(boxes.count(), 1u);
}
