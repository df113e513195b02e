// Formation placement: default squares, re-deriving positions from moved squares,
// reflecting, and the zone tables the match engine reads.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/failure.h"
#include "tactics/formation.h"

namespace {

class PlacementTest : public ::testing::Test {
 protected:
  FailureLog quiet_{"placement test"};
  int failures() const { return quiet_.count(); }
};

struct SquareCase {
  uint16_t code;
  int phase, band, step;
  int x, y;
};

TEST_F(PlacementTest, DefaultSquares) {
  const SquareCase cases[] = {
      {0x0804, 0, 1, 0, 17, 2},    // right back, no ball
      {0x0804, 1, 1, 3, 23, 21},   // right back up the wing: 17 + 4
      {0x0001, 0, 0, 0, 13, 0},    // goalkeeper: no shift at step 0
      {0x0001, 0, 0, 2, 12, 2},    // shift 1 at steps 1-3
      {0x0001, 1, 2, 3, 14, 6},
      {0x0084, 0, 2, 1, 12, 7},    // left back, ball on the right: 7 + 5 kept within 9..24
      {0x0084, 0, 0, 1, 2, 7},     // 7 - 5 kept within 2..17
      {0x0084, 0, 2, 0, 10, 2},    // SW and D shift 1 at step 0
      {0x0240, 1, 2, 3, 14, 34},   // central forward shifts 1 at phase 1 step 3
      {0x0840, 1, 2, 3, 24, 35},   // wide forward: 20 + 5 kept within 9..24, y 34 + 1
      {0x0840, 1, 1, 0, 24, 16},
      {0x0090, 1, 0, 2, 2, 24},    // left midfielder: 3 - 5 kept at 2, y 23 + 1
      {0x0202, 1, 1, 3, 13, 15},   // a central sweeper takes no wide step
  };
  for (const SquareCase& c : cases) {
    const PITCH_SQUARE sq = default_actual_position(c.code, c.phase, c.band, c.step);
    EXPECT_EQ(sq.x, c.x) << std::hex << c.code << std::dec << " " << c.phase << c.band << c.step;
    EXPECT_EQ(sq.y, c.y) << std::hex << c.code << std::dec << " " << c.phase << c.band << c.step;
  }
  EXPECT_EQ(failures(), 0);
}

TEST_F(PlacementTest, DefaultFormationPlacesTheRightBack) {
  const FORMATION f;
  EXPECT_EQ(f.get_actual_position(1, 0, 1, 0).x, 17);
  EXPECT_EQ(f.get_actual_position(1, 0, 1, 0).y, 2);
  EXPECT_EQ(f.get_actual_position(1, 1, 1, 3).x, 23);
  EXPECT_EQ(f.get_actual_position(1, 1, 1, 3).y, 21);
}

TEST_F(PlacementTest, EveryDefaultSquareDerivesItsOwnCode) {
  // A slot set to any of the 31 codes and then given its own default squares back keeps it.
  for (uint16_t code : POSITION_CODES) {
    FORMATION f;
    ASSERT_EQ(f.set_position(4, code, 0), 1);
    ASSERT_EQ(f.set_actual_position(4, 0, 1, 1, f.get_actual_position(4, 0, 1, 1)), 1);
    EXPECT_EQ(f.get_position(4), code) << std::hex << code;
    EXPECT_EQ(f.get_position(4, 1), code) << std::hex << code;
  }
}

TEST_F(PlacementTest, CentralDefenderDraggedToMidfieldBecomesAMidfielder) {
  FORMATION f;
  const int slot = 3;   // D CL
  // Without the ball he stands where a central midfielder would; with it, a holding one.
  for (int b = 0; b < FORMATION_BANDS; ++b)
    for (int t = 0; t < FORMATION_STEPS; ++t)
      ASSERT_EQ(f.set_actual_position(slot, 0, b, t, default_actual_position(0x0210, 0, b, t)), 1);
  // Phase 1 still names the defender: the general position stays, the run changes.
  EXPECT_EQ(f.get_position(slot), 0x0104);
  EXPECT_EQ(f.get_position(slot, 1), 0x0210);
  for (int b = 0; b < FORMATION_BANDS; ++b)
    for (int t = 0; t < FORMATION_STEPS; ++t)
      ASSERT_EQ(f.set_actual_position(slot, 1, b, t, default_actual_position(0x0208, 1, b, t)), 1);
  EXPECT_EQ(f.get_position(slot), 0x0210);      // M C from phase 0
  EXPECT_EQ(f.get_position(slot, 1), 0x0208);   // DM C from the phase-1 list
  EXPECT_EQ(+f.display_order[slot], 1);
  EXPECT_EQ(+f.shape & shape_bit(0x0104), 0u);
  EXPECT_NE(+f.shape & shape_bit(0x0210), 0u);
  EXPECT_EQ(+f.saved_flag, 0);
  // The squares were kept as dragged.
  EXPECT_EQ(f.get_actual_position(slot, 0, 1, 2).y, default_actual_position(0x0210, 0, 1, 2).y);
}

TEST_F(PlacementTest, ReflectingKeepsPlayersOnTheirSide) {
  FORMATION f;
  // Two central defenders alone in their role, on x 11 and 15 with the ball on the left.
  ASSERT_EQ(f.set_position(1, 0x0820, 0), 1);   // AM R
  ASSERT_EQ(f.set_position(2, 0x00A0, 0), 1);   // AM L
  ASSERT_EQ(f.set_actual_position(3, 0, 0, 1, PITCH_SQUARE{11, 7}), 1);
  ASSERT_EQ(f.set_actual_position(4, 0, 0, 1, PITCH_SQUARE{15, 7}), 1);
  const FORMATION before = f;
  ASSERT_EQ(f.reflect_positions(0, 0, 1), 1);
  EXPECT_EQ(f.get_actual_position(3, 0, 2, 1).x, 11);
  EXPECT_EQ(f.get_actual_position(4, 0, 2, 1).x, 15);
  // The unmoved slots land on their own defaults for the ball on the right: each pair of
  // a role changes places after the mirror, the lone goalkeeper keeps his mirrored square.
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    EXPECT_EQ(f.get_position(s), before.get_position(s)) << s;
    if (s != 3 && s != 4) {
      EXPECT_EQ(f.is_position_moved(s, 0, 2, 1), 0) << s;
    }
    EXPECT_EQ(f.get_actual_position(s, 0, 2, 1).y, before.get_actual_position(s, 0, 0, 1).y) << s;
  }
  EXPECT_EQ(f.get_actual_position(10, 0, 2, 1).x, 12);   // M L: mirror of M R's 14
  EXPECT_EQ(std::memcmp(f.actual_positions[5][1], before.actual_positions[5][1], sizeof f.actual_positions[5][1]), 0);
}

TEST_F(PlacementTest, ZoneTablesAgreeWithTheSquares) {
  FORMATION f;
  ASSERT_EQ(f.set_actual_position(6, 1, 2, 3, PITCH_SQUARE{26, 35}), 1);
  ASSERT_EQ(f.set_actual_position(2, 0, 0, 0, PITCH_SQUARE{0, 0}), 1);
  f.rebuild_zone_table();
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    for (int p = 0; p < FORMATION_PHASES; ++p) {
      for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 12; ++r) {
          const PITCH_SQUARE sq = f.get_actual_position(s, p, c / 3, r / 3);
          const int normal = f.zone_entry(s, p, c, r, false);
          ASSERT_EQ(normal, (sq.x / 3) | (sq.y / 3) << 4) << s << p << c << r;
          // Attacking the other way the side sees the pitch turned round.
          const int mirrored = f.zone_entry(s, p, 8 - c, 11 - r, true);
          ASSERT_EQ(mirrored & 0xF, 8 - (normal & 0xF));
          ASSERT_EQ(mirrored >> 4, 11 - (normal >> 4));
        }
      }
    }
  }
  EXPECT_EQ(+f.zone_table[6 * 2 + 1][8 * 12 + 11], 8 | 11 << 4);
  EXPECT_EQ(+f.mirrored_zone_table[6 * 2 + 1][0], 0);
}

TEST_F(PlacementTest, MovedAndSharedSquares) {
  FORMATION f;
  ASSERT_EQ(f.set_actual_position(5, 1, 1, 2, PITCH_SQUARE{13, 20}), 1);
  EXPECT_EQ(f.is_position_moved(5, 1, 1, 2), 1);
  EXPECT_EQ(f.is_position_moved(5, 0, 1, 2), 0);   // phase 0 answers for phase 0 only
  EXPECT_EQ(f.has_moved_positions(5), 1);
  EXPECT_EQ(f.has_moved_positions(6), 0);

  const PITCH_SQUARE at7 = f.get_actual_position(7, 0, 1, 1);
  ASSERT_EQ(f.set_actual_position(9, 0, 1, 1, at7), 1);
  EXPECT_EQ(f.find_slot_at(0, 1, 1, at7), 7);
  int later = -1;
  EXPECT_EQ(f.shares_actual_position(9, 0, 1, 1, &later), 0);   // the higher of the two
  EXPECT_EQ(later, 0);
  EXPECT_EQ(f.shares_actual_position(7, 0, 1, 1, &later), 1);   // the lower
  EXPECT_EQ(later, 1);
  EXPECT_EQ(f.shares_actual_position(0, 0, 1, 1, &later), 1);
  EXPECT_EQ(later, 0);
  EXPECT_EQ(f.find_slot_at(0, 1, 1, PITCH_SQUARE{26, 35}), NO_FORMATION_SLOT);

  const PITCH_SQUARE a = f.get_actual_position(1, 0, 0, 0), b = f.get_actual_position(2, 0, 0, 0);
  ASSERT_EQ(f.swap_actual_positions(1, 2, 0, 0, 0), 1);
  EXPECT_EQ(f.get_actual_position(1, 0, 0, 0).x, b.x);
  EXPECT_EQ(f.get_actual_position(2, 0, 0, 0).x, a.x);
}

TEST_F(PlacementTest, CellAndPhaseCopiesRunInSlotOrder) {
  FORMATION f;
  PITCH_SQUARE phase[FORMATION_CELLS * FORMATION_SLOTS];
  ASSERT_EQ(f.get_phase_positions(1, phase), 1);
  EXPECT_EQ(phase[1].x, f.get_actual_position(1, 1, 0, 0).x);
  EXPECT_EQ(phase[FORMATION_SLOTS * 5 + 2].y, f.get_actual_position(2, 1, 1, 1).y);   // band 1, step 1
  FORMATION copy;
  ASSERT_EQ(copy.set_phase_positions(1, phase), 1);
  EXPECT_EQ(std::memcmp(copy.actual_positions, f.actual_positions, sizeof f.actual_positions), 0);
  PITCH_SQUARE cell[FORMATION_SLOTS];
  ASSERT_EQ(f.get_cell_positions(0, 2, 3, cell), 1);
  EXPECT_EQ(cell[10].x, f.get_actual_position(10, 0, 2, 3).x);
}

TEST_F(PlacementTest, BadArgumentsReportAndChangeNothing) {
  FORMATION f;
  const FORMATION before = f;
  PITCH_SQUARE cell[FORMATION_SLOTS];
  ASSERT_EQ(f.get_cell_positions(0, 1, 1, cell), 1);
  cell[4] = PITCH_SQUARE{27, 3};
  PITCH_SQUARE phase[FORMATION_CELLS * FORMATION_SLOTS];
  ASSERT_EQ(f.get_phase_positions(0, phase), 1);
  phase[131] = PITCH_SQUARE{3, 36};
  EXPECT_EQ(f.set_actual_position(0, 0, 0, 0, PITCH_SQUARE{-1, 0}), 0);
  EXPECT_EQ(f.set_actual_position(0, 2, 0, 0, PITCH_SQUARE{1, 1}), 0);
  EXPECT_EQ(f.set_actual_position(11, 0, 0, 0, PITCH_SQUARE{1, 1}), 0);
  EXPECT_EQ(f.set_actual_position(0, 0, 3, 0, PITCH_SQUARE{1, 1}), 0);
  EXPECT_EQ(f.set_actual_position(0, 0, 0, 4, PITCH_SQUARE{1, 1}), 0);
  EXPECT_EQ(f.set_cell_positions(0, 1, 1, cell), 0);
  EXPECT_EQ(f.set_cell_positions(0, 1, 1, nullptr), 0);
  EXPECT_EQ(f.set_phase_positions(0, phase), 0);
  EXPECT_EQ(f.reflect_positions(0, 0, 4), 0);
  EXPECT_EQ(f.swap_actual_positions(0, 11, 0, 0, 0), 0);
  EXPECT_EQ(f.find_slot_at(0, 0, 0, PITCH_SQUARE{27, 0}), NO_FORMATION_SLOT);   // never slot 0
  EXPECT_EQ(f.find_slot_at(0, 0, 5, f.get_actual_position(0, 0, 0, 0)), NO_FORMATION_SLOT);
  EXPECT_EQ(default_actual_position(0x0004, 0, 0, 0).x, 0);
  EXPECT_EQ(std::memcmp(&f, &before, sizeof f), 0);
  EXPECT_EQ(failures(), 13);
}

}  // namespace
