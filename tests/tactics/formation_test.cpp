// The formation record: the default formation, positions, instructions, marking, shapes
// and the position texts.
#include "tactics/formation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "database/database.h"
#include "match/match_record.h"
#include "match/player/match_player.h"
#include "platform/failure.h"

namespace {

// GoogleTest builds a new fixture for each test, so the failure count starts afresh. Tests that
// pass bad arguments check the exact total at the end, which means that adding or removing a
// rejected call changes the number expected there.
class FormationTest : public ::testing::Test {
 protected:
  FailureLog quiet_{"formation test"};
  int failures() const { return quiet_.count(); }
};

// Compares raw bytes, so a change in any field shows, including those without a getter. It suits a
// record checked against its own earlier copy.
bool same_record(const FORMATION& a, const FORMATION& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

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
    // The value is two 32-bit words of instruction bits: 0xA in the high word and 0x15552221 in
    // the low one. The player instruction test below starts from these same bits.
    EXPECT_EQ(f.get_player_instructions(s), 0x0000000A15552221ull) << s;
    EXPECT_EQ(f.has_moved_positions(s), 0) << s;
  }
  EXPECT_STREQ(f.name, "Uninitialised");
  EXPECT_EQ(f.lock_password[0], '\0');
  EXPECT_EQ(f.creator[0], '\0');
  EXPECT_EQ(+f.team_instructions, 141969u);
  // Eleven bits are set because the eleven default codes all differ. Two slots with one code would
  // share a bit.
  EXPECT_EQ(+f.shape, 0x281B06C1u);   // GK, four defenders, four midfielders, F CL and F CR
  EXPECT_EQ(+f.saved_flag, 1);
  EXPECT_EQ(+f.locked_flag, 0);
  EXPECT_EQ(+f.from_file_flag, 0);
  EXPECT_EQ(failures(), 0);
}

// The last argument of set_position chooses what is set: 0 gives the slot its general position and
// its run, 1 the run alone.
TEST_F(FormationTest, SameCodeAgainResetsSquaresButNotTheMarks) {
  FORMATION f;
  ASSERT_EQ(f.set_position(3, 0x110, 0), 1);   // M CL twice: slot 3 set last
  EXPECT_EQ(+f.display_order[3], 1);
  EXPECT_EQ(+f.display_order[5], 0);
  ASSERT_EQ(f.set_position(3, 0x0204, 1), 1);   // extra only
  ASSERT_EQ(f.set_actual_position(3, 0, 1, 1, PITCH_SQUARE{1, 1}), 1);
  // Slot 5 is set last here, yet slot 3 keeps the display mark. The mark changes hands only when a
  // slot's code really changes, and slot 5 already held 0x110.
  ASSERT_EQ(f.set_position(5, 0x110, 0), 1);   // slot 5 already holds M CL
  EXPECT_EQ(+f.display_order[3], 1);
  EXPECT_EQ(+f.display_order[5], 0);
  EXPECT_EQ(f.get_position(5, 1), 0x110);
  EXPECT_EQ(f.has_moved_positions(5), 0);
  EXPECT_EQ(+f.saved_flag, 0);
}

// Two answers come back. The return value says whether the slot is the one shown for its code, and
// the out value whether it also shares that code. A lone slot gives 1 and 0, the shown one of a
// pair 1 and 1, the hidden one 0 and 0.
TEST_F(FormationTest, DuplicatesShowTheOneSetLast) {
  FORMATION f;
  int out = -1;
  EXPECT_EQ(f.is_duplicate_position(4, &out), 1);
  EXPECT_EQ(out, 0);
  ASSERT_EQ(f.set_position(4, 0x104, 0), 1);   // D CL, as slot 3
  EXPECT_EQ(f.is_duplicate_position(4, &out), 1);
  EXPECT_EQ(out, 1);
  EXPECT_EQ(f.is_duplicate_position(3, &out), 0);
  EXPECT_EQ(out, 0);
  // The search returns the lower slot of the pair, although slot 4 is the one on display.
  EXPECT_EQ(f.find_slot(0x104), 3);
  EXPECT_EQ(f.find_slot(0x0202), NO_FORMATION_SLOT);
}

// Each call here reports once, 17 in all. The getters still have to return something, so a bad
// slot reads as a goalkeeper; the setters return 0 and leave the record alone.
TEST_F(FormationTest, BadArgumentsReportAndChangeNothing) {
  FORMATION f;
  const FORMATION before = f;
  EXPECT_EQ(f.get_position(11), POSITION_GOALKEEPER);
  EXPECT_EQ(f.get_position(-1, 1), POSITION_GOALKEEPER);
  EXPECT_EQ(f.set_position(11, 0x104, 0), 0);
  EXPECT_EQ(f.set_position(2, 0x0104 | 0x0204, 0), 0);   // two sides: not one of the 31
  EXPECT_EQ(f.set_position(2, 0x1000, 0), 0);
  // An instruction must be exactly one known bit: 3 has two, 0 has none and 0x40000 lies just
  // above the mentality group 0x38000.
  EXPECT_EQ(f.set_team_instruction(3), 0);
  EXPECT_EQ(f.set_team_instruction(0), 0);
  EXPECT_EQ(f.set_team_instruction(0x40000), 0);
  EXPECT_EQ(f.set_player_instruction(0, 0x3), 0);
  // One bit in each word is still two instructions, so the single-bit rule covers the full 64
  // bits.
  EXPECT_EQ(f.set_player_instruction(0, 0x1ull | 0x1ull << 32), 0);
  EXPECT_EQ(f.set_player_instruction(0, 0x10ull << 32), 0);
  EXPECT_EQ(f.set_player_instruction(11, 0x2), 0);
  EXPECT_EQ(f.set_marking_type(0, 0x6), 0);
  EXPECT_EQ(f.set_marking_type(0, 0x20), 0);
  EXPECT_EQ(f.swap_positions(0, 11), 0);
  uint8_t order[10];
  EXPECT_EQ(f.sort_slots_for_display(order, 10), 0);
  EXPECT_EQ(f.sort_slots_for_display(nullptr, 11), 0);
  EXPECT_TRUE(same_record(f, before));
  EXPECT_EQ(failures(), 17);
}

TEST_F(FormationTest, TeamInstructionClearsItsGroup) {
  FORMATION f;
  ASSERT_EQ(f.set_team_instruction(TEAM_MEN_BEHIND_BALL_YES), 1);
  // Only the opposite answer in the same group is cleared; every other default bit must survive.
  EXPECT_EQ(f.get_team_instructions(), (TEAM_INSTRUCTIONS_DEFAULT & ~TEAM_MEN_BEHIND_BALL_NO) | 0x4000);
  ASSERT_EQ(f.set_team_instruction(TEAM_MENTALITY_ATTACKING), 1);
  EXPECT_EQ(f.get_team_instructions() & 0x38000u, 0x10000u);
  EXPECT_EQ(+f.saved_flag, 0);
}

TEST_F(FormationTest, PlayerInstructionClearsItsGroupInItsWord) {
  FORMATION f;
  ASSERT_EQ(f.set_player_instruction(2, PLAYER_ATTACK_SET_PIECE_PUSH), 1);
  ASSERT_EQ(f.set_player_instruction(2, PLAYER_ATTACK_SET_PIECE_DROP), 1);
  uint64_t v = f.get_player_instructions(2);
  // The group's bits are not adjacent: 0x10000 and 0x20000 sit apart from 0x40000000. The default
  // holds 0x10000, and after push and then drop only 0x40000000 may remain.
  EXPECT_EQ(v & 0x40030000ull, 0x40000000ull);
  ASSERT_EQ(f.set_player_instruction(2, PLAYER_DEFEND_SET_PIECE_PUSH), 1);
  v = f.get_player_instructions(2);
  EXPECT_EQ(v & 0x800C0000ull, 0x80000000ull);
  ASSERT_EQ(f.set_player_instruction(2, PLAYER_THROUGH_BALLS_YES), 1);
  v = f.get_player_instructions(2);
  // The high word goes from 0xA to 0x9: the pair in bits 0 and 1 turns from 2 to 1, while bit 3
  // belongs to another group and stays.
  EXPECT_EQ(v >> 32, 0x9ull);   // through balls yes, cross ball no untouched
  // The rest of the low word stays as it was.
  EXPECT_EQ(v & 0x0000FFFFull, 0x2221ull);
  EXPECT_EQ(f.get_player_instructions(3), 0x0000000A15552221ull);
}

// The byte holds two independent choices, 0x02 or 0x04 and 0x08 or 0x10. From the default 0x12,
// man to man swaps 0x02 for 0x04 and gives 0x14; named then swaps 0x10 for 0x08 and gives 0x0C.
TEST_F(FormationTest, MarkingKindAndModeAreSetApart) {
  FORMATION f;
  ASSERT_EQ(f.set_marking_type(1, MARKING_MAN_TO_MAN), 1);
  EXPECT_EQ(f.get_marking_type(1), 0x14);
  ASSERT_EQ(f.set_marking_type(1, MARKING_NAMED), 1);
  EXPECT_EQ(f.get_marking_type(1), 0x0C);
}

// A type falls back to 0x02 only when 0x04 and 0x08 are both set, as in 0x0C and 0x1C. 0x14 lacks
// 0x08 and 0x0A lacks 0x04, so they stay. The marked person is reset to -1 in every slot, whatever
// its type.
TEST_F(FormationTest, ClearMarkedPlayersDropsOnlyNamedManMarking) {
  FORMATION f;
  const uint8_t before[] = {0x0C, 0x1C, 0x14, 0x12, 0x0A};
  const uint8_t after[] = {0x02, 0x02, 0x14, 0x12, 0x0A};
  for (int s = 0; s < 5; ++s) {
    f.marking_types[s] = before[s];
    f.marked_persons[s] = 100 + s;
  }
  f.clear_marked_players();
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(+f.marking_types[s], after[s]) << s;
    EXPECT_EQ(+f.marked_persons[s], -1) << s;
  }
  EXPECT_EQ(f.get_marked_player(0), nullptr);
}

TEST_F(FormationTest, ShapeBitsAreDistinctAndAliasesFold) {
  std::set<uint32_t> bits;
  for (uint16_t c : POSITION_CODES) bits.insert(shape_bit(c));
  EXPECT_EQ(bits.size(), 31u);
  EXPECT_EQ(shape_bit(0x0001), 1u);
  EXPECT_EQ(shape_bit(0x0082), 0x2u);
  EXPECT_EQ(shape_bit(0x0840), 0x40000000u);
  EXPECT_EQ(shape_bit(0x0202), 0x8u);   // the central sweeper the engine looks for
  // Codes outside the 31 give 0 rather than a wrong bit: this one has two roles and no side, the
  // next adds 0x1000 to a valid code.
  EXPECT_EQ(shape_bit(0x0005), 0u);
  EXPECT_EQ(shape_bit(0x1204), 0u);

  // 4-3-2-1 with the holding three: stored 0x101176C1, one reference shape.
  FORMATION f;
  const uint16_t codes[FORMATION_SLOTS] = {0x001, 0x804, 0x084, 0x104, 0x404, 0x108,
                                           0x208, 0x408, 0x090, 0x810, 0x240};
  for (int s = 0; s < FORMATION_SLOTS; ++s) ASSERT_EQ(f.set_position(s, codes[s], 0), 1);
  // Folding puts the three holding midfielders on midfield bits: 0x7000 in the stored value
  // becomes 0xE0000 here, and the other eight bits match.
  EXPECT_EQ(+f.shape, 0x101F06C1u);
}

TEST_F(FormationTest, DecodeGivesFirstRoleAndSide) {
  uint16_t role = 1, side = 1;
  EXPECT_EQ(decode_position_code(0x0001, &role, &side), 1);
  EXPECT_EQ(role, 0x1);
  // A goalkeeper's code has no side bit, so the decoder supplies the centre. Any other role
  // without a side is an error, as 0x0004 shows below.
  EXPECT_EQ(side, 0x200);
  // With several bits set, the lowest of each kind wins: 0x4 over 0x10 for the role, 0x400 over
  // 0x800 for the side.
  EXPECT_EQ(decode_position_code(0x0C14, &role, &side), 1);   // D and M, CR and R
  EXPECT_EQ(role, 0x4);
  EXPECT_EQ(side, 0x400);
  EXPECT_EQ(failures(), 0);
  EXPECT_EQ(decode_position_code(0x0004, &role, &side), 0);
  EXPECT_EQ(role, 0);
  EXPECT_EQ(decode_position_code(0x0200, &role, &side), 0);
  EXPECT_EQ(failures(), 2);
}

TEST_F(FormationTest, SwapExchangesEverythingOfTwoSlots) {
  FORMATION f;
  ASSERT_EQ(f.set_marking_type(1, MARKING_MAN_TO_MAN), 1);
  ASSERT_EQ(f.set_player_instruction(1, PLAYER_LONG_SHOTS_YES), 1);
  ASSERT_EQ(f.set_actual_position(1, 1, 2, 3, PITCH_SQUARE{24, 25}), 1);
  const FORMATION before = f;
  ASSERT_EQ(f.swap_positions(1, 8), 1);
  EXPECT_EQ(f.get_position(8), before.get_position(1));
  EXPECT_EQ(f.get_position(1, 1), before.get_position(8, 1));
  EXPECT_EQ(f.get_position(8, 1), before.get_position(1, 1));
  EXPECT_EQ(f.get_marking_type(8), 0x14);
  EXPECT_EQ(f.get_player_instructions(8), before.get_player_instructions(1));
  EXPECT_EQ(f.get_actual_position(8, 1, 2, 3).x, 24);
  EXPECT_EQ(+f.display_order[1], 1);
  EXPECT_EQ(+f.display_order[8], 1);
  // The shape depends on which codes are present and not on the slots holding them, so a swap
  // cannot change it.
  EXPECT_EQ(+f.shape, +before.shape);
}

TEST_F(FormationTest, DisplayOrderRunsFromGoalkeeperToForwards) {
  const FORMATION f;
  uint8_t order[FORMATION_SLOTS];
  ASSERT_EQ(f.sort_slots_for_display(order, FORMATION_SLOTS), 1);
  // Roles run from the back to the front. Within a role the order is left, right, centre left,
  // centre right, so slot 2 (0x084) comes before slot 1 (0x804) and slot 10 before slot 6.
  const uint8_t expected[FORMATION_SLOTS] = {0, 2, 1, 3, 4, 10, 6, 5, 7, 8, 9};
  for (int i = 0; i < FORMATION_SLOTS; ++i) EXPECT_EQ(+order[i], +expected[i]) << i;
}

// The code passed in only names a role; the search is for that role's 0x200 side. F CL and F CR
// therefore do not count as a central forward.
TEST_F(FormationTest, RoleSlotLooksForTheCentralOne) {
  FORMATION f;
  EXPECT_FALSE(f.find_role_slot(0x0240));   // no F C in the 4-4-2
  EXPECT_FALSE(f.find_role_slot(0x0202));
  ASSERT_EQ(f.set_position(8, 0x0240, 0), 1);
  EXPECT_TRUE(f.find_role_slot(0x0840));   // any forward code asks for the central forward
  EXPECT_TRUE(f.find_role_slot(0x0001));

  MATCH_PLAYER players[20];
  // Given a player list, a slot with the right code is not enough: one of the 20 must occupy it or
  // have left it injured.
  EXPECT_FALSE(f.find_role_slot(0x0240, players));
  players[7].position_slot = 8;
  EXPECT_TRUE(f.find_role_slot(0x0240, players));
  players[7].position_slot = SLOT_UNAVAILABLE;
  players[7].previous_slot = 8;
  EXPECT_TRUE(f.find_role_slot(0x0240, players));   // went off injured from it
  players[7].position_slot = SLOT_SENT_OFF;
  // A sent-off player no longer counts, even though his previous_slot still says 8.
  EXPECT_FALSE(f.find_role_slot(0x0240, players));
}

// The long name keeps centre left and centre right apart, while the short text folds both to C. In
// the role-only form the side letter stays for the defender and forward cases but goes for AM, SW
// and DM.
TEST_F(FormationTest, PositionTextsComeThroughTheFormatter) {
  struct Case {
    uint16_t code;
    const char* name;
    const char* text;
    const char* role_only;
  };
  const Case cases[] = {
      {0x0001, "Goalkeeper", "GK", "GK"},
      {0x0084, "Defender Left", "DL", "DL"},
      {0x0820, "Attacking Midfielder Right", "AMR", "AM"},
      {0x0402, "Sweeper Centre Right", "SWC", "SW"},
      {0x0240, "Forward Centre", "FC", "FC"},
      {0x0108, "Defensive Midfielder Centre Left", "DMC", "DM"},
  };
  char buffer[100];
  for (const Case& c : cases) {
    ASSERT_EQ(get_position_name(c.code, buffer, sizeof buffer, 1), 1);
    EXPECT_STREQ(buffer, c.name);
    ASSERT_EQ(get_position_text(c.code, buffer, 10, 0), 1);
    EXPECT_STREQ(buffer, c.text);
    ASSERT_EQ(get_position_text(c.code, buffer, 10, 1), 1);
    EXPECT_STREQ(buffer, c.role_only);
  }
  EXPECT_EQ(failures(), 0);
  EXPECT_EQ(get_position_name(0x0010, buffer, sizeof buffer, 0), 1);   // no side, not strict
  EXPECT_STREQ(buffer, "Midfielder ");
  EXPECT_EQ(get_position_name(0x0010, buffer, sizeof buffer, 1), 0);
  EXPECT_EQ(get_position_text(0x0800, buffer, 10, 0), 0);
  // The buffer size is checked against a fixed minimum of 10, not the text's length, so 9 is
  // refused even though "DL" would fit.
  EXPECT_EQ(get_position_text(0x0084, buffer, 9, 0), 0);
  EXPECT_EQ(failures(), 3);
  // This lookup takes one bit at a time. 0x3 has two and gives an empty text, yet the call still
  // succeeds.
  const std::pair<uint16_t, const char*> parts[] = {
      {0x1, "Goalkeeper"}, {0x40, "Forward"}, {0x100, "Centre Left"}, {0x1000, "Free Role"}, {0x3, ""}};
  for (const auto& [bit, text] : parts) {
    ASSERT_EQ(get_position_part_name(bit, buffer, sizeof buffer), 1);
    EXPECT_STREQ(buffer, text);
  }
}

// Roles and sides are collected separately, each at its own first threshold that finds anything.
// Here roles stop at 14, which leaves out the 13, and sides stop with right at 12 before centre at
// 11 counts. Of DM, M and AM at most one is taken.
TEST_F(FormationTest, BestPositionCodeTakesTheFirstThresholdThatCollects) {
  PLAYER p{};
  p.defender = 14;
  p.sweeper = 14;
  p.defensive_midfielder = 13;   // a lower threshold, so not collected
  p.midfielder = 14;             // DM and AM fall short at 14: M is the one of the three
  p.right_side = 12;
  p.left_side = 9;
  p.centre = 11;
  EXPECT_EQ(get_player_position_code(&p), POSITION_DEFENDER | POSITION_SWEEPER | POSITION_MIDFIELDER |
                                              POSITION_RIGHT);
  p.defensive_midfielder = 14;   // DM comes before M
  EXPECT_EQ(get_player_position_code(&p) & POSITION_ROLE_BITS,
            POSITION_DEFENDER | POSITION_SWEEPER | POSITION_DEFENSIVE_MIDFIELDER);
  PLAYER weak{};
  weak.goalkeeper = weak.defender = weak.attacker = weak.right_side = weak.left_side = weak.centre = 9;
  // Nines reach no threshold, so the code is 0 without a report. A null player also gives 0 but is
  // reported.
  EXPECT_EQ(get_player_position_code(&weak), 0);
  EXPECT_EQ(failures(), 0);
  EXPECT_EQ(get_player_position_code(nullptr), 0);
  EXPECT_EQ(failures(), 1);
}

// Two clubs in the club table while a test runs.
class TwoClubs {
 public:
  // Each id equals its index, so the record's home and away values 0 and 1 find these clubs.
  TwoClubs() : saved_(db_clubs), saved_count_(db_club_count) {
    std::memset(static_cast<void*>(clubs_), 0, sizeof clubs_);
    for (int i = 0; i < 2; ++i) clubs_[i].id = i;
    std::strcpy(clubs_[0].short_name, "Harbury");
    std::strcpy(clubs_[1].short_name, "Oakleigh");
    db_clubs = clubs_;
    db_club_count = 2;
  }
  // Runs even when a failed ASSERT leaves the test early, so the global table never keeps pointing
  // into this object.
  ~TwoClubs() {
    db_clubs = saved_;
    db_club_count = saved_count_;
  }
  // A copy would restore the table a second time, while db_clubs still pointed into the first
  // object's array.
  TwoClubs(const TwoClubs&) = delete;
  TwoClubs& operator=(const TwoClubs&) = delete;

 private:
  CLUB clubs_[2];
  CLUB* saved_;
  int32_t saved_count_;
};

TEST_F(FormationTest, FromMatchRecordTakesTheSidesSheet) {
  TwoClubs clubs;
  auto record = std::make_unique<MATCH_RECORD>();
  std::memset(static_cast<void*>(record.get()), 0, sizeof *record);
  record->home = 0;
  record->away = 1;
  const FORMATION plain;
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    // The first list supplies the general positions and phase 0 squares, the second the runs and
    // phase 1 squares. Both start as the default formation, so only slots 5 and 8 differ from it.
    record->sheets[1].positions_first[s] = static_cast<int16_t>(plain.get_position(s));
    record->sheets[1].positions_second[s] = static_cast<int16_t>(plain.get_position(s));
  }
  record->sheets[1].positions_first[8] = 0x0240;    // F C
  record->sheets[1].positions_second[8] = 0x0240;
  record->sheets[1].positions_second[5] = 0x0120;   // M CL makes runs as AM CL
  record->sheets[1].team_instructions = static_cast<int32_t>(0x00024A91);
  FORMATION f;
  ASSERT_TRUE(f.from_match_record(record.get(), 1));
  // The name takes the opponent: sheet 1 is the away side, so the home club appears.
  EXPECT_STREQ(f.name, "Formation vs Harbury");
  EXPECT_EQ(f.get_position(8), 0x0240);
  EXPECT_EQ(f.get_position(8, 1), 0x0240);
  EXPECT_EQ(f.get_position(5), 0x0110);
  EXPECT_EQ(f.get_position(5, 1), 0x0120);
  // Without the ball the midfielder's squares, with it the attacking midfielder's.
  EXPECT_EQ(f.get_actual_position(5, 0, 1, 1).y, default_actual_position(0x0110, 0, 1, 1).y);
  EXPECT_EQ(f.get_actual_position(5, 1, 1, 1).y, default_actual_position(0x0120, 1, 1, 1).y);
  EXPECT_EQ(f.get_team_instructions(), 0x00024A91u);
  // A formation read from a match counts as saved, although the same changes made through the
  // setters would clear the flag.
  EXPECT_EQ(+f.saved_flag, 1);
  // Ball column 4 and row 0 fall in band 4 / 3 = 1 and step 0. The entry packs x / 3 in the low
  // four bits and y / 3 above them, so it also proves the zone table was rebuilt.
  EXPECT_EQ(f.zone_entry(8, 0, 4, 0, false), (f.get_actual_position(8, 0, 1, 0).x / 3) |
                                                 (f.get_actual_position(8, 0, 1, 0).y / 3) << 4);
  ASSERT_TRUE(f.from_match_record(record.get(), 0));
  EXPECT_STREQ(f.name, "Formation vs Oakleigh");

  // Arguments are checked before anything is written, so a refused call keeps the formation read
  // last.
  const FORMATION before = f;
  EXPECT_FALSE(f.from_match_record(nullptr, 0));
  EXPECT_FALSE(f.from_match_record(record.get(), 2));
  EXPECT_TRUE(same_record(f, before));
}

}  // namespace
