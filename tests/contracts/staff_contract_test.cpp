// A contract's grievances, happiness and the wish to leave.
#include <gtest/gtest.h>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "people/people_world.h"

namespace {

// The fixture puts person 1 at club 0 in job 11 with middling traits, and builds a contract by
// hand that names the same two by index. The tests set the contract's fields directly, and its
// methods read the person and club afresh, so changing either between two calls changes the
// answer.
class StaffContract : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    STAFF* s = person(1);
    s->club = 0;
    s->club_job = 11;
    s->loyalty = s->pressure = s->professionalism = s->temperament = s->ambition = 10;
    c.person = 1;
    c.club = 0;
  }
  STAFF_CONTRACT c{};
};

TEST_F(StaffContract, OnlyPlayingJobsTakeGrievances) {
  const struct {
    int job;
    bool takes;
  } cases[] = {{11, true}, {13, true}, {15, true}, {5, false}, {12, false}, {0, false}};
  for (const auto& k : cases) {
    person(1)->club_job = static_cast<int8_t>(k.job);
    c.grievances = 0;
    c.add_grievance(0x8 | 0x10);
    EXPECT_EQ(c.grievances == (0x8 | 0x10), k.takes) << k.job;
  }
  person(1)->club_job = 11;
  // The last refused case left the mask at 0, so this makes 0x38; clearing 0x10 leaves 0x28, and
  // the unset 0x1 changes nothing.
  c.add_grievance(0x8 | 0x10 | 0x20);
  c.clear_grievance(0x10 | 0x1);
  EXPECT_EQ(+c.grievances, 0x28u);
}

TEST_F(StaffContract, HappinessStaysWithinItsRange) {
  // The sum must be limited before it is narrowed: -100 + 250 is 150, which an int8_t cannot hold.
  const int cases[][3] = {{0, 5, 5}, {98, 5, 100}, {-98, -5, -100}, {100, -200, -100}, {-100, 250, 100}};
  for (const auto& k : cases) {
    c.happiness = static_cast<int8_t>(k[0]);
    c.change_happiness(k[1]);
    EXPECT_EQ(+c.happiness, k[2]) << k[0] << " " << k[1];
  }
}

TEST_F(StaffContract, WantsToLeave) {
  EXPECT_FALSE(c.wants_to_leave());  // no grievance
  c.grievances = 0x1;                // a bigger club
  EXPECT_TRUE(c.wants_to_leave());
  club(0)->manager = 1;              // never the club's own manager
  EXPECT_FALSE(c.wants_to_leave());
  // Without this reset the next refusal would come from his being manager, not from the score.
  club(0)->manager = NO_LINK;
  c.grievances = 0x20000;  // homesick, with a score of 1 + 30 he stays
  EXPECT_FALSE(c.wants_to_leave());
  STAFF* s = person(1);
  s->loyalty = s->pressure = s->professionalism = 5;  // 1 + 15 - 2 = 14, below 25
  EXPECT_TRUE(c.wants_to_leave());
  c.grievances = 0x4;
  // Loyalty is still 5, so the limit is -75; at the fixture's 10 it would be -80, and -80 is not
  // below that.
  c.happiness = -80;  // below -70 - loyalty
  EXPECT_TRUE(c.wants_to_leave());
}

}  // namespace
