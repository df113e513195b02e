// The formation record: the default formation, positions, instructions and marking.
#include "tactics/formation.h"

#include <gtest/gtest.h>

#include "platform/failure.h"

namespace {

class FormationTest : public ::testing::Test {
 protected:
  FailureLog quiet_{"formation test"};
};

TEST_F(FormationTest, DefaultFormationIsFourFourTwo) {
  const FORMATION f;
  const uint16_t codes[FORMATION_SLOTS] = {0x001, 0x804, 0x084, 0x104, 0x404, 0x110,
                                           0x810, 0x410, 0x140, 0x440, 0x090};
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    EXPECT_EQ(f.get_position(s), codes[s]) << s;
    EXPECT_EQ(f.get_position(s, 1), codes[s]) << s;
    EXPECT_EQ(+f.display_order[s], 1) << s;
    EXPECT_EQ(+f.marking_types[s], 0x12) << s;
    EXPECT_EQ(+f.marked_persons[s], -1) << s;
    EXPECT_EQ(f.get_player_instructions(s), 0x0000000A15552221ull) << s;
  }
  EXPECT_STREQ(f.name, "Uninitialised");
  EXPECT_EQ(+f.team_instructions, 141969u);
  EXPECT_EQ(+f.saved_flag, 1);
  EXPECT_EQ(+f.locked_flag, 0);
  EXPECT_EQ(+f.from_file_flag, 0);
}

}  // namespace
