// A human manager's nicknames in the names of the people he views.
#include <gtest/gtest.h>

#include <string>

#include "database/person_names_world.h"
#include "people/human_manager.h"

namespace {
// Seats two human managers, lets the first nickname one person, and reads that person's name with
// each seat drawing in turn: of the two, only the giver sees the nickname. Teardown destroys the
// human manager before the world beneath it.
class PersonNamesTest : public PersonNamesWorld {
 protected:
  void TearDown() override {
    destroy_human_manager();
    PersonNamesWorld::TearDown();
  }
};
}  // namespace

TEST_F(PersonNamesTest, TheViewersNicknameTakesTheCommonNamesPlace) {
  const STAFF& p = person(0, 1, 2);
  HUMAN_MANAGER_RECORD* mine = take_human_seat(19);
  HUMAN_MANAGER_RECORD* other = take_human_seat(18);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(mine->set_nickname(&p, "Flash"), 1);
  set_drawing_seat(&db_staff[19]);
  expect_nickname_flash(p);
  set_drawing_seat(&db_staff[18]);
  EXPECT_EQ(name(p, 1), "Nino");
}
