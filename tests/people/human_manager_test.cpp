// Human managers: their nicknames for other people, and who is looking.
#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "people/human_manager.h"
#include "support/boxes.h"

namespace {

class HumanManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    allocate_table(db_staff, 40);
    db_staff_count = 40;  // seats are 24..39
    for (int i = 0; i < 40; ++i) db_staff[i].id = i;
  }
  void TearDown() override {
    free_human_managers();
    free_world_database();
  }
};

}  // namespace

TEST_F(HumanManagerTest, NicknamesOfTheViewersSeat) {
  EXPECT_FALSE(human_managers_exist());
  EXPECT_EQ(add_human_manager(23), nullptr);  // no seat
  HUMAN_MANAGER* m = add_human_manager(39);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(human_managers_exist());
  EXPECT_EQ(add_human_manager(39), m);
  // Given out of order, kept sorted for the search.
  for (int p : {12, 3, 7, 20}) ASSERT_EQ(m->set_nickname(&db_staff[p], ("nick" + std::to_string(p)).c_str()), 1);
  ASSERT_EQ(m->nicknames().size(), 4u);
  for (std::size_t k = 1; k < m->nicknames().size(); ++k)
    EXPECT_LT(+m->nicknames()[k - 1].person, +m->nicknames()[k].person);
  const STAFF* viewer = &db_staff[39];
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[7], viewer), 1);
  EXPECT_STREQ(HUMAN_MANAGER::get_nickname(&db_staff[7], viewer), "nick7");
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[8], viewer), 0);
  EXPECT_EQ(HUMAN_MANAGER::get_nickname(&db_staff[8], viewer), nullptr);
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(nullptr, viewer), 0);
  // Without a viewer: the seat being drawn, none at first.
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[7]), 0);
  set_drawing_seat(viewer);
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[7]), 1);
  // Another manager's view is his own.
  add_human_manager(38);
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[7], &db_staff[38]), 0);
  // A nickname is cut to 26 characters; an empty one takes it away.
  ASSERT_EQ(m->set_nickname(&db_staff[3], "abcdefghijklmnopqrstuvwxyz0123"), 1);
  EXPECT_STREQ(HUMAN_MANAGER::get_nickname(&db_staff[3], viewer), "abcdefghijklmnopqrstuvwxyz");
  ASSERT_EQ(m->set_nickname(&db_staff[3], ""), 1);
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[3], viewer), 0);
  EXPECT_EQ(m->set_nickname(nullptr, "x"), 0);
}

TEST_F(HumanManagerTest, AViewerWhoIsNoHumanManagerIsReported) {
  HUMAN_MANAGER* m = add_human_manager(30);
  ASSERT_NE(m, nullptr);
  m->set_nickname(&db_staff[1], "One");
  BoxRecorder boxes;
  EXPECT_EQ(HUMAN_MANAGER::has_nickname(&db_staff[1], &db_staff[2]), 0);   // not a seat
  EXPECT_EQ(HUMAN_MANAGER::get_nickname(&db_staff[1], &db_staff[31]), nullptr);  // a seat nobody holds
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_EQ(boxes.texts()[0].rfind("v3.89 SDL HumanManager.", 0), 0u) << boxes.texts()[0];
}
