// The tactics screen over the tiny world: the pitch and its points, the instruction bit
// codes, the working state by opening, undo, the penalty order, the rows, the drops on the
// pitch, and on a live match the substitutions with their minutes, events and summary.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "borrowed_players.h"
#include "comp/fixture.h"
#include "database/colour.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "database/player.h"
#include "game/file_screens.h"
#include "game/message_dialogs.h"
#include "match/engine/event_config.h"
#include "match/engine/match_engine.h"
#include "match/engine/match_events.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "platform/comp_text.h"
#include "platform/files.h"
#include "screens/pitch.h"
#include "screens/screen_objects.h"
#include "screens/squad_view.h"
#include "screens/tactics_screens.h"
#include "screens/tactics_state.h"
#include "support/boxes.h"
#include "support/nobody_hurt.h"
#include "support/temp_dir.h"
#include "tactics/formation_file.h"
#include "tactics/tactics_manager.h"

namespace {

// Gives the tests a club run by seat 0, a second club to look at or play against, and a human team
// sheet filled from the squad. Tests either build a TACTICS_SCREEN_STATE directly with own_state()
// or open the whole screen, which keeps its state in a screen slot.
class TacticsScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    create_tactics_manager();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    // The opponent is the first club that is not his own, is no national team and has a nation.
    for (int32_t c = 0; c < db_club_count && !other; ++c)
      if (&db_clubs[c] != club && !is_national_team(&db_clubs[c]) && nation_of(&db_clubs[c])) other = &db_clubs[c];
    ASSERT_NE(other, nullptr);
    set_drawing_seat(seat(0));
    borrow_players(club, other->id, 22);
    // His sheet: the club's players in order.
    tactics_manager->clear_team_sheet(club, SQUAD_HUMAN_SHEET);
    int row = 0;
    // Squad places without player data are skipped without using up a row, so the sheet has no
    // gaps. sheet_rows can therefore end below TACTICS_ROWS, and the tests must not assume a full
    // sheet.
    for (int k = 0; k < CLUB_SQUAD_SIZE && row < TACTICS_ROWS; ++k)
      if (STAFF* p = staff_at(club->squad[k]); player_data_of(p))
        tactics_manager->set_team_sheet_player(club, row++, p, SQUAD_HUMAN_SHEET);
    sheet_rows = row;
  }
  void TearDown() override {
    set_drawing_seat(nullptr);
    // The screens go before the tactics manager, since an open tactics screen owns a state that
    // works with that manager.
    screen_manager.reset();
    destroy_tactics_manager();
    MenubarTest::TearDown();
  }
  std::unique_ptr<TACTICS_SCREEN_STATE> own_state() {
    // No engine means no live match, and -1 asks for no stored match; OpeningsGiveTheirModes
    // passes 3 there to ask for one.
    return std::make_unique<TACTICS_SCREEN_STATE>(club, nullptr, 0, 1, -1, 0);
  }
  CLUB* club = nullptr;
  CLUB* other = nullptr;
  int sheet_rows = 0;
};

TEST(TacticsPitch, PositionPointsOnTheScreensPitch) {
  // One position code with its spread flag, then the expected return value and point. An expected
  // -1 means that the coordinate was left as the test set it.
  struct Case {
    uint16_t code;
    int spread;
    int answer, x, y;
  };
  // The inner bounds (458, 153)-(772, 537): W 314, H 384.
  const Case cases[] = {
      {0x1 | 0x800, 0, 1, 615, 527},    // a keeper ignores his side
      {0x40 | 0x800, 1, 1, 740, 217},   // forward right, spread
      {0x40 | 0x800, 0, 1, 732, 217},   // and without
      {0x4 | 0x100, 0, 1, 575, 453},    // defender centre left
      {0x4 | 0x10 | 0x100 | 0x800, 0, 1, 575, 453},  // the lowest role and side bits
      {0x100, 0, 0, -1, -1},            // no role: nothing written
      {0x4, 0, 0, -1, 453},             // no side: y only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Both start at -1 so that an unwritten output can be seen. A keeper lands on the middle, 458
    // + 314 / 2 = 615, whatever his side bit. Code 0x4 has a role but no side, so y becomes 453, x
    // stays -1 and the answer is 0.
    int x = -1, y = -1;
    BoxRecorder boxes;
    EXPECT_EQ(pitch_position_point(c.code, 458, 153, 772, 537, &x, &y, c.spread), c.answer);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST(TacticsBits, IndexAndMaskRoundTrip) {
  // The first argument is the low word and the second the high one. 0x20000 is bit 17, and 4 in
  // the high word is bit 2 there, so 32 + 2 = 34.
  EXPECT_EQ(instruction_bit_index(0x20000, 0), 17);
  EXPECT_EQ(instruction_bit_index(0, 4), 34);
  // 255 is the answer when there is no single usable bit: two bits set, none set, or bit 16 of the
  // high word, which would be index 48.
  EXPECT_EQ(instruction_bit_index(3, 0), 255);
  EXPECT_EQ(instruction_bit_index(0, 0), 255);
  EXPECT_EQ(instruction_bit_index(0, 0x10000), 255);
  EXPECT_EQ(instruction_bit_mask(30), 0x40000000ull);
  // Index 47 is bit 15 of the high word and the last one; 48 gives an empty mask.
  EXPECT_EQ(instruction_bit_mask(47), 0x8000ull << 32);
  EXPECT_EQ(instruction_bit_mask(48), 0ull);
  // Each of the 48 indices must survive the way through the mask and back, with the mask cut into
  // its two words for the return.
  for (int i = 0; i < 48; ++i) {
    const uint64_t m = instruction_bit_mask(i);
    EXPECT_EQ(instruction_bit_index(uint32_t(m), uint32_t(m >> 32)), i);
  }
}

TEST_F(TacticsScreen, ThePitchHasItsMarkingsWhereTheScreenPutsThem) {
  DISPLAY& dd = d();
  dd.reset(1);
  int l = 0, t = 0, r = 0, b = 0;
  // The markings lie 8 pixels inside the rectangle passed in: 450 + 8 = 458 on the left and 780 -
  // 8 = 772 on the right. The inner bounds come back through the four pointers.
  ASSERT_EQ(draw_pitch(450, 145, 780, 545, &l, &t, &r, &b, 0, -1, 4.0f), 1);
  EXPECT_EQ(dd.guio_count, 19);
  EXPECT_EQ((std::vector<int>{l, t, r, b}), (std::vector<int>{458, 153, 772, 537}));
  // Finds a marking by its exact rectangle in the current display list, so it has to be asked
  // after the draw it is meant for and before the next reset.
  auto has = [&](int x0, int y0, int x1, int y1) {
    for (int i = 0; i < dd.guio_count; ++i) {
      const GUIO& g = dd.guios[i];
      if (g.x0 == x0 && g.y0 == y0 && g.x1 == x1 && g.y1 == y1) return true;
    }
    return false;
  };
  EXPECT_TRUE(has(527, 153, 703, 225)) << "the top penalty area";
  // A spot is a rectangle of no extent, with both corners on the same point.
  EXPECT_TRUE(has(615, 201, 615, 201)) << "its spot";
  EXPECT_TRUE(has(458, 345, 772, 345)) << "the halfway line through the centre";
  // Lying, the same rectangle swaps its axes: the halfway line joins the touchlines.
  dd.reset(1);
  ASSERT_EQ(draw_pitch(450, 145, 780, 545, &l, &t, &r, &b, 1, -1, 4.0f), 1);
  // x is the middle of the inner bounds, (458 + 772) / 2 = 615, and the line runs from the top
  // edge to the bottom one.
  EXPECT_TRUE(has(615, 153, 615, 537));
}

TEST_F(TacticsScreen, OpeningsGiveTheirModes) {
  {
    // The recorder has a block of its own, so it is gone before the openings that are meant to
    // succeed.
    BoxRecorder boxes;
    TACTICS_SCREEN_STATE none(nullptr, nullptr, 0, 1, -1, 0);
    EXPECT_FALSE(none.built());
    // A stored match the store cannot give builds nothing.
    TACTICS_SCREEN_STATE unread(club, nullptr, 0, 0, 3, 0);
    EXPECT_FALSE(unread.built());
    EXPECT_GE(boxes.count(), 2);
  }
  auto own = own_state();
  ASSERT_TRUE(own->built());
  EXPECT_FALSE(own->is_read_only());
  // The state remembers which formation it came from but edits a copy in working, which is why
  // commit() is needed to bring changes back.
  EXPECT_EQ(own->source_formation, human_manager->get_current_formation(seat(0)));
  // His opening rebuilt the penalty order from the eleven.
  for (int k = 0; k < TACTICS_PENALTY_ORDER; ++k) {
    EXPECT_EQ(own->working.penalty_order[k], tactics_manager->get_position_setting(club, k, 1));
    // A place that a starter can fill must name one of rows 0 to 10. Places beyond a short sheet
    // may hold 255, the empty mark, so there the limit is only that of a byte.
    EXPECT_LT(own->working.penalty_order[k], k < std::min(sheet_rows, 11) ? 11 : 256);
  }
  TACTICS_SCREEN_STATE theirs(other, nullptr, 0, 0, -1, 0);
  ASSERT_TRUE(theirs.built());
  EXPECT_TRUE(theirs.is_read_only());
  // A read-only state refuses to commit and answers 0.
  EXPECT_EQ(theirs.commit(), 0);
  // Nothing opens without a club or with both match flags.
  BoxRecorder boxes;
  // The refusals must not draw: each raises one box, and the display list keeps its length.
  const int before = d().guio_count;
  open_tactics_screen(nullptr, 0, nullptr, 1, -1, 0);
  open_tactics_screen(club, 0, nullptr, 1, -1, 1);
  EXPECT_EQ(boxes.count(), 2);
  EXPECT_EQ(d().guio_count, before);
}

TEST_F(TacticsScreen, AnEmptySheetOpensWithAnEmptyPenaltyOrder) {
  // SetUp filled the sheet, so it is emptied again before the state is built and reads it.
  tactics_manager->clear_team_sheet(club, SQUAD_HUMAN_SHEET);
  auto s = own_state();
  ASSERT_TRUE(s->built());
  // 255 marks a place in the penalty order that nobody holds.
  for (int k = 0; k < TACTICS_PENALTY_ORDER; ++k) EXPECT_EQ(s->working.penalty_order[k], 255);
  char name[100];
  s->row_name(3, name, sizeof name, 0, 1, 0);
  EXPECT_STRNE(name, "") << "an empty starter's row shows his position";
  // Row 13 is beyond the eleven and has no position to show in place of a name.
  s->row_name(13, name, sizeof name, 0, 1, 0);
  EXPECT_STREQ(name, "");
  // An empty sheet is no reason to refuse a commit.
  EXPECT_EQ(s->commit(), 1);
}

TEST_F(TacticsScreen, UndoHasOneLevelAndARefusedInstructionLeavesNone) {
  auto s = own_state();
  // The positions of slots 1 and 2 before any edit. After the first swap slot 1 holds the value in
  // one and slot 2 the value in zero.
  const uint16_t zero = s->working.formation.get_position(1), one = s->working.formation.get_position(2);
  ASSERT_EQ(s->swap_players(1, 2), 1);
  ASSERT_EQ(s->swap_players(3, 4), 1);
  // Takes back only the swap of 3 and 4. The single undo copy is used up by it, so the second
  // undo() answers 0.
  EXPECT_EQ(s->undo(), 1);
  EXPECT_EQ(s->working.formation.get_position(1), one) << "the first edit stands";
  EXPECT_EQ(s->working.formation.get_position(2), zero);
  EXPECT_EQ(s->undo(), 0) << "undo after undo does nothing";
  // Outside a match only starters change places.
  EXPECT_EQ(s->swap_players(3, 14), 0);
  const TACTICS_TEAM_STATE before = s->working;
  {
    BoxRecorder boxes;  // the formation reports a value of no group
    // 0x3 has two bits set and so names no single instruction. The refusal must leave
    // undo_available at 0, as the undo above left it, and the formation byte for byte the same.
    EXPECT_EQ(s->set_player_instruction(3, 0x3), 0);
  }
  EXPECT_EQ(s->undo_available, 0);
  EXPECT_EQ(std::memcmp(&before.formation, &s->working.formation, sizeof(FORMATION)), 0);
  // An accepted instruction is what makes an undo available again.
  EXPECT_EQ(s->set_player_instruction(3, PLAYER_PASSING_LONG), 1);
  EXPECT_EQ(s->undo_available, 1);
  EXPECT_TRUE(s->working.changed);
}

TEST_F(TacticsScreen, PenaltyOrderTakesAndSwapsPlaces) {
  auto s = own_state();
  // With the order set to 0, 1, 2 and so on, place and player number agree, and a swap can be read
  // straight from the values.
  for (int k = 0; k < TACTICS_PENALTY_ORDER; ++k) s->working.penalty_order[k] = uint8_t(k);
  // Player 7 takes place 3, and player 3, whom he displaces, gets place 7. The exchange keeps a
  // player from standing in the order twice.
  ASSERT_EQ(s->set_penalty_taker(3, 7), 1);
  EXPECT_EQ(s->working.penalty_order[3], 7);
  EXPECT_EQ(s->working.penalty_order[7], 3);
  EXPECT_EQ(s->swap_penalty_takers(2, 2), 1);
  EXPECT_EQ(s->undo_available, 1) << "the same place changes nothing and keeps the last undo";
  BoxRecorder boxes;
  // Places 11 and 12 lie outside the order; each call is refused with a box and 0.
  EXPECT_EQ(s->set_penalty_taker(11, 1), 0);
  EXPECT_EQ(s->swap_penalty_takers(0, 12), 0);
  EXPECT_EQ(boxes.count(), 2);
  // Committed, the order is the club's.
  ASSERT_EQ(s->commit(), 1);
  // Setting kind 1 is the penalty order, the same one the state is compared with after opening in
  // OpeningsGiveTheirModes.
  EXPECT_EQ(tactics_manager->get_position_setting(club, 3, 1), 7);
}

TEST_F(TacticsScreen, RowsShowShirtsNamesAndTheCaptainMark) {
  auto s = own_state();
  char text[100];
  // Without squad numbers the shirt is the row plus one, so row 14 shows 15.
  s->row_shirt_text(14, text, 10, 0, 0);
  EXPECT_STREQ(text, "15") << "a club without squad numbers";
  BoxRecorder boxes;
  EXPECT_EQ(s->row_shirt_text(20, text, 10, 0, 0), 0);
  // The buffer must hold at least 10 bytes: the call with 10 above is accepted, and 9 is refused
  // before row 0 matters.
  EXPECT_EQ(s->row_shirt_text(0, text, 9, 0, 0), 0);
  // The second argument picks the side, with 1 for the opposition; this state has no opponent, so
  // the answer is null.
  EXPECT_EQ(s->row_person(0, 1), nullptr) << "the opposition answers only with an opponent";
  // On the screen: "capt" stands on row 0 in its second colour while no row holds him.
  s->working.captain = -1;
  open_tactics_screen(club, 0, nullptr, 1, -1, 0);
  ASSERT_EQ(current_draw(), draw_tactics_screen);
  draw();
  int capt = -1;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == TACTICS_CAPTAIN) capt = i;
  ASSERT_GE(capt, 0);
  // kind is a set of flags, so the draggable bit is tested on its own and not by equality.
  EXPECT_TRUE(d().guios[capt].kind & GUIO_DRAGGABLE);
  EXPECT_LE(d().guio_count, 1199);
}

TEST_F(TacticsScreen, OverviewDropsKeepSwapOrMove) {
  open_tactics_screen(club, 0, nullptr, 1, -1, 0);
  draw();
  // The slot holds a unique_ptr, so both the slot and what it owns are checked. s then refers to
  // the very state the screen's events change.
  auto* held = find_screen_value<std::unique_ptr<TACTICS_SCREEN_STATE>>(TACTICS_SLOT_STATE);
  ASSERT_TRUE(held && *held);
  TACTICS_SCREEN_STATE& s = **held;
  const FORMATION& f = s.working.formation;
  // The discs share one action and differ in user_value2, so both must match. The index it returns
  // holds only until the next draw.
  auto widget = [](int32_t action, int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == value) return i;
    return -1;
  };
  // The disc of the slot let go with its centre on the code's point.
  auto drop_on = [&](int slot_no, uint16_t code) {
    int x = 0, y = 0;
    // find_role_slot() supplies the spread argument, because a wide position moves with it: the
    // forward right stands at x 740 with spread and at 732 without. With the wrong flag the drop
    // would miss the exact point.
    EXPECT_EQ(pitch_position_point(code, 458, 153, 772, 537, &x, &y, f.find_role_slot(code)), 1);
    const int disc = widget(TACTICS_DISC, slot_no), target = widget(TACTICS_PITCH_TARGET, 0);
    EXPECT_GE(disc, 0);
    EXPECT_GE(target, 0);
    // The frame the seat's machine reported with the drop, not this display's own drag.
    GUIO& g = d().guios[disc];
    g.drop_target = int16_t(target);
    // A frame of 26 by 10 with the point in its middle: for (615, 453) it runs from 602 to 628 and
    // from 448 to 458.
    g.drop_x0 = x - 13, g.drop_x1 = x + 13, g.drop_y0 = y - 5, g.drop_y1 = y + 5;
    // The display's own drag frame is zeroed, so an event that took its place from there would not
    // land on the intended position.
    d().drag_x0 = d().drag_y0 = d().drag_x1 = d().drag_y1 = 0;
    EXPECT_EQ(event(disc), SCREEN_REDRAW_AGAIN);
    // The redraw renews the discs and the pitch target, which the next drop looks up by index.
    draw();
  };
  const uint16_t right_back = f.get_position(4), left_back = f.get_position(1);
  // There are three outcomes to tell apart: his own position changes nothing, a position someone
  // holds makes the two change places, and a free one moves him alone.
  drop_on(4, right_back);
  EXPECT_EQ(s.undo_available, 0) << "on his own position nothing changes";
  drop_on(4, left_back);
  EXPECT_EQ(f.get_position(4), left_back);
  EXPECT_EQ(f.get_position(1), right_back);
  // Takes the first attacking midfield code that no slot of this formation holds, so the test does
  // not depend on which formation the sheet has.
  uint16_t free_code = 0;
  for (const uint16_t code : POSITION_CODES)
    if (!free_code && f.find_slot(code) == NO_FORMATION_SLOT && (code & POSITION_ATTACKING_MIDFIELDER)) free_code = code;
  ASSERT_NE(free_code, 0);
  drop_on(9, free_code);
  EXPECT_EQ(f.get_position(9), free_code);
  // The second argument 1 asks for the end of his run. A move sets it to the new position, so no
  // run from the old place is left behind.
  EXPECT_EQ(f.get_position(9, 1), free_code) << "his run starts again where he stands";
  EXPECT_TRUE(s.working.changed);
  // A forged report's frame, off the screen or inside out, lands nowhere.
  const FORMATION before = f;
  struct Frame {
    int32_t x0, y0, x1, y1;
  };
  // Each frame breaks one rule: a left edge below 0, a right edge at 800, a bottom edge at 600,
  // and a left edge to the right of the right one. In the last, adding the two x values to find
  // the centre would overflow 32 bits.
  for (const Frame fr : {Frame{-5, 300, 20, 320}, Frame{600, 300, 800, 320}, Frame{600, 590, 620, 600},
                         Frame{620, 300, 600, 320}, Frame{INT32_MAX - 1, 0, INT32_MAX, 10}}) {
    const int disc = widget(TACTICS_DISC, 9);
    ASSERT_GE(disc, 0);
    GUIO& g = d().guios[disc];
    g.drop_target = int16_t(widget(TACTICS_PITCH_TARGET, 0));
    g.drop_x0 = fr.x0, g.drop_y0 = fr.y0, g.drop_x1 = fr.x1, g.drop_y1 = fr.y1;
    // A refused frame answers 0, so nothing is redrawn, and the formation must stay the same byte
    // for byte.
    EXPECT_EQ(event(disc), 0);
    EXPECT_EQ(std::memcmp(&before, &f, sizeof(FORMATION)), 0);
  }
}

// A run onto a team-mate's place stops short of his disc: sideways by 13, up the pitch at
// his name's foot (16 below his point), down it at his disc's top (18 above).
TEST_F(TacticsScreen, ARunOntoATeamMateStopsAtHisDisc) {
  open_tactics_screen(club, 0, nullptr, 1, -1, 0);
  draw();
  auto* held = find_screen_value<std::unique_ptr<TACTICS_SCREEN_STATE>>(TACTICS_SLOT_STATE);
  ASSERT_TRUE(held && *held);
  // The runs are set directly on the formation the screen draws from, so a plain draw() shows them
  // without any event.
  FORMATION& f = (*held)->working.formation;
  // ASSERT_EQ may stand here because the lambda returns nothing; on failure it leaves the lambda
  // and not the test.
  auto point = [&](uint16_t code, int* x, int* y) {
    ASSERT_EQ(pitch_position_point(code, 458, 153, 772, 537, x, y, f.find_role_slot(code)), 1);
  };
  // The shaft drawn from the slot's point (style 9216).
  auto shaft_end = [&](int slot_no, int* x, int* y) {
    int x0 = 0, y0 = 0;
    point(f.get_position(slot_no), &x0, &y0);
    // Looks for the shaft by its style and by the start it was given, which must be the slot's own
    // point. given_x1 and given_y1 are then the end the screen asked for.
    for (int i = 0; i < d().guio_count; ++i)
      if (const GUIO& g = d().guios[i]; g.style == 9216 && g.given_x0 == x0 && g.given_y0 == y0) {
        *x = g.given_x1, *y = g.given_y1;
        return;
      }
    // Without a shaft the outputs keep the caller's zeros, and the failure names the slot.
    ADD_FAILURE() << "no run drawn for slot " << slot_no;
  };
  // Two slots a row apart and two side by side, from the sheet's formation.
  int up = -1, ahead = -1, beside = -1;
  // Slot 0 is the keeper and is left out. The pairs are searched for in the formation and not
  // fixed, and the first fit is kept.
  for (int a = 1; a < FORMATION_SLOTS; ++a)
    for (int b = 1; b < FORMATION_SLOTS; ++b) {
      int ax, ay, bx, by;
      point(f.get_position(a), &ax, &ay);
      point(f.get_position(b), &bx, &by);
      // y grows downwards, so a smaller by means further up the pitch. The sideways distance must
      // be less than the upright one, so that the run ends at the name or the top of the disc and
      // not at its side.
      if (up < 0 && by < ay && std::abs(bx - ax) < ay - by) up = a, ahead = b;
      if (beside < 0 && a != b && ay == by) beside = b;
    }
  ASSERT_GE(up, 0);
  ASSERT_GE(beside, 0);
  int beside_from = -1;
  // Finds another slot in the same row as beside, which gives the sideways run its start; the last
  // one that fits is kept.
  for (int a = 1; a < FORMATION_SLOTS; ++a) {
    int ax, ay, bx, by;
    point(f.get_position(a), &ax, &ay);
    point(f.get_position(beside), &bx, &by);
    if (a != beside && ay == by) beside_from = a;
  }
  struct Run {
    int from, to, dx, dy;
  };
  int fx, fy, tx, ty;
  point(f.get_position(beside_from), &fx, &fy);
  point(f.get_position(beside), &tx, &ty);
  // The offsets point from the target back to the runner. A run up the pitch ends 16 below the
  // point and one down it 18 above. A run to the right, say towards x 655, ends at 642, and one to
  // the left ends 13 to the right of the point.
  const Run runs[] = {{up, ahead, 0, 16}, {ahead, up, 0, -18}, {beside_from, beside, tx > fx ? -13 : 13, 0}};
  for (const Run& r : runs) {
    SCOPED_TRACE(r.from);
    const uint16_t target = f.get_position(r.to);
    // The third argument 1 sets the end of the run and leaves the standing position alone, so
    // point() still gives the runner's start afterwards.
    ASSERT_EQ(f.set_position(r.from, target, 1), 1);
    draw();
    int x = 0, y = 0, ex = 0, ey = 0;
    shaft_end(r.from, &x, &y);
    point(target, &ex, &ey);
    EXPECT_EQ(x, ex + r.dx);
    EXPECT_EQ(y, ey + r.dy);
    // A run that ends on his own position is no run, so the next pass starts without this one.
    ASSERT_EQ(f.set_position(r.from, f.get_position(r.from), 1), 1);
  }
  // A run onto a free place ends on its point.
  uint16_t free_code = 0;
  // An attacking place held by nobody, so no disc is in the way and the shaft can reach the point
  // itself.
  for (const uint16_t code : POSITION_CODES)
    if (!free_code && f.find_slot(code) == NO_FORMATION_SLOT && (code & POSITION_ATTACKER)) free_code = code;
  ASSERT_NE(free_code, 0);
  ASSERT_EQ(f.set_position(up, free_code, 1), 1);
  draw();
  int x = 0, y = 0, ex = 0, ey = 0;
  shaft_end(up, &x, &y);
  point(free_code, &ex, &ey);
  EXPECT_EQ(x, ex);
  EXPECT_EQ(y, ey);
}

// A keeper's disc is green, or in the text colour when the side plays in green.
TEST_F(TacticsScreen, AKeepersDiscIsGreenUnlessTheKitIs) {
  // The tiny world's "Red" and "Green" stand for the well-known red and green.
  LINK tiny_red = -1, tiny_green = -1;
  for (int32_t c = 0; c < db_colour_count; ++c) {
    if (std::strcmp(db_colours[c].name, "Red") == 0) tiny_red = c;
    if (std::strcmp(db_colours[c].name, "Green") == 0) tiny_green = c;
  }
  ASSERT_GE(tiny_red, 0);
  ASSERT_GE(tiny_green, 0);
  // The two index globals are kept here, as the club's colours are below, because the test points
  // them at the tiny world's entries and must put both back.
  const int32_t red = idx::COLOUR_RED_1, green = idx::COLOUR_GREEN_1;
  idx::COLOUR_RED_1 = tiny_red, idx::COLOUR_GREEN_1 = tiny_green;
  const LINK home = club->home_colours[0], away = club->away_colours[0], third = club->third_colours[0];
  for (const LINK kit : {idx::COLOUR_RED_1, idx::COLOUR_GREEN_1}) {
    SCOPED_TRACE(kit);
    // The home, away and third kits get the same colour, so it does not matter which of them the
    // screen takes for the side.
    club->home_colours[0] = club->away_colours[0] = club->third_colours[0] = kit;
    // Closes the screen of the pass before, so the next opening is built with the new kit.
    screen_manager.reset();
    open_tactics_screen(club, 0, nullptr, 1, -1, 0);
    draw();
    int keeper = -1;
    for (int i = 0; i < d().guio_count && keeper < 0; ++i)
      if (d().guios[i].action == TACTICS_DISC && d().guios[i].user_value2 == 0) keeper = i;
    // This is an EXPECT with an if behind it and not an ASSERT, because an ASSERT would leave the
    // test before the kits and the index globals are restored.
    EXPECT_GE(keeper, 0);
    // In the red kit the disc is make_colour(0, 144, 0); in the green kit it is white, which keeps
    // it apart from his team-mates.
    if (keeper >= 0)
      EXPECT_EQ(d().guios[keeper].colour1, kit == idx::COLOUR_GREEN_1 ? PIXEL_WHITE : make_colour(0, 144, 0));
  }
  club->home_colours[0] = home, club->away_colours[0] = away, club->third_colours[0] = third;
  idx::COLOUR_RED_1 = red, idx::COLOUR_GREEN_1 = green;
}

TEST_F(TacticsScreen, ZoneCommandsCopyPasteAndReflect) {
  auto s = own_state();
  EXPECT_EQ(s->copy_positions(0), 0) << "nothing to copy in the overview";
  // Copying works on one zone of one phase, so a view with zones has to be chosen before a zone is
  // selected.
  ASSERT_EQ(s->set_pitch_view(PITCH_WITH_BALL), 1);
  ASSERT_EQ(s->select_zone(0, 1), 1);
  ASSERT_EQ(s->copy_positions(0), 1);
  EXPECT_EQ(s->clipboard_kind, 1);
  ASSERT_EQ(s->select_zone(2, 3), 1);
  // The second argument of get_actual_position() is the phase, 0 without the ball and 1 with it.
  // Slot 5 is sampled in the phase that is not on view.
  const PITCH_SQUARE without_before = s->working.formation.get_actual_position(5, 0, 2, 3);
  ASSERT_EQ(s->paste_positions(), 1);
  for (int k = 0; k < FORMATION_SLOTS; ++k) {
    // The paste must bring all slots into zone (2, 3) of the phase on view, exactly as the
    // clipboard holds them.
    const PITCH_SQUARE a = s->working.formation.get_actual_position(k, 1, 2, 3), c = s->clipboard[k];
    EXPECT_EQ(a.x, c.x);
    EXPECT_EQ(a.y, c.y);
  }
  const PITCH_SQUARE without_after = s->working.formation.get_actual_position(5, 0, 2, 3);
  EXPECT_EQ(without_before.x, without_after.x) << "the other phase is left alone";
  EXPECT_EQ(without_before.y, without_after.y);
  ASSERT_EQ(s->reflect_positions(), 1);
  // The columns run from 0 to 2, so the mirror of column 2 is column 0. The selection follows the
  // reflected positions.
  EXPECT_EQ(s->working.zone[0], 0) << "the selection moves to the mirrored zone";
  BoxRecorder boxes;
  // Column 3 and view 4 are one past what is accepted or beyond it; each is refused with a box and
  // 0.
  EXPECT_EQ(s->select_zone(3, 0), 0);
  EXPECT_EQ(s->set_pitch_view(4), 0);
  EXPECT_EQ(boxes.count(), 2);
}

TEST_F(TacticsScreen, TakersAndPlaymakersPromoteTheAlternative) {
  auto s = own_state();
  STAFF* a = s->row_person(0, 0);
  STAFF* b = s->row_person(1, 0);
  ASSERT_TRUE(a && b);
  // The second index is the rank, 0 for the first choice and 1 for the alternative. Clearing the
  // first moves b up from rank 1 and leaves -1 behind him.
  ASSERT_EQ(s->set_set_piece_taker(2, 0, a), 1);
  ASSERT_EQ(s->set_set_piece_taker(2, 1, b), 1);
  ASSERT_EQ(s->set_set_piece_taker(2, 0, nullptr), 1);
  EXPECT_EQ(s->working.takers[2][0], b->id);
  EXPECT_EQ(s->working.takers[2][1], -1);
  ASSERT_EQ(s->set_playmaker(0, a), 1);
  // Clearing the alternative must not disturb the first choice.
  ASSERT_EQ(s->set_playmaker(1, nullptr), 1);
  // The unary plus hands EXPECT_EQ plain values instead of references to the two fields.
  EXPECT_EQ(+s->working.playmakers[0], +a->id);
  BoxRecorder boxes;
  EXPECT_EQ(s->set_set_piece_taker(5, 0, a), 0);
  EXPECT_EQ(s->set_playmaker(2, a), 0);
  EXPECT_EQ(boxes.count(), 2);
}

// A live match of the club against the other, with a handler that keeps what it is told.
class TacticsLiveMatch : public TacticsScreen {
 protected:
  // Builds a first half in its 30th minute with three substitutions left. The event kinds are
  // parsed before the handler is made, and the handler exists before the match starts and is given
  // it.
  void SetUp() override {
    TacticsScreen::SetUp();
    create_injury_manager();
    {
      BoxRecorder boxes;
      std::string fatal;
      // Only the kinds that these tests raise are defined. A kind shows up in the queue as 8000
      // plus its number, so 26 is seen as 8026 and 407 as 8407.
      static const char* const kKinds =
          "=25,0,0,0,0,0,0,0,0\n>1,700,\nG three\n=26,0,0,0,0,0,0,0,0\n>1,700,\nG one\n"
          "=27,0,0,0,0,0,0,0,0\n>1,700,\nG sub\n=28,0,0,0,0,0,0,0,0\n>1,700,\nG two\n"
          "=407,0,0,0,0,0,0,0,0\n>1,700,\nG injured sub\n";
      ASSERT_TRUE(parse_event_config(kKinds, std::strlen(kKinds), false, &fatal)) << fatal;
    }
    // Marks the kinds just parsed as the loaded configuration for the current language.
    match_event_config_loaded = true;
    match_event_config_language = current_language;
    fixture = new_fixture();
    fixture.comp_id = -2;
    fixture.home_id = club->id;
    fixture.away_id = other->id;
    fixture.stadium_id = club->stadium;
    fixture.year = current_date.get_year();
    fixture.day = int16_t(current_date.get_day_of_year());
    fixture.rules = int16_t(5 | 0x30);
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    make_nobody_hurt();
    handler = std::make_unique<MATCH_EVENT_HANDLER>(false);
    ASSERT_EQ(engine->start_match(&fixture, false, handler.get(), true), 1);
    engine->match_managers[0].subs_left = 3;
    // The clock is set by hand and not played, so the tests know which minute a substitution gets.
    engine->tick = 30 * TICKS_PER_MINUTE;
    engine->period_end = FIRST_HALF_END;
  }
  void TearDown() override {
    // The engine lets go of the handler before either is destroyed. The configuration is freed
    // after the handler, and the base world goes last.
    engine->event_handler = nullptr;
    engine.reset();
    handler.reset();
    MATCH_EVENT_HANDLER::free_config();
    destroy_injury_manager();
    TacticsScreen::TearDown();
  }
  // Lists the queued events in the order they were raised. The mask keeps the low 15 bits of each
  // id, so the top bit does not disturb the comparison.
  std::vector<int> raised() const {
    std::vector<int> out;
    for (int i = 0; i < handler->write_index; ++i) out.push_back(handler->queue[i].id & 0x7FFF);
    return out;
  }
  // Passing the engine is what makes the state live; it then works from the engine's players and
  // clock.
  std::unique_ptr<TACTICS_SCREEN_STATE> live_state() {
    return std::make_unique<TACTICS_SCREEN_STATE>(club, engine.get(), 0, 1, -1, 0);
  }
  FIXTURE fixture{};
  std::unique_ptr<KV3_MATCH_ENGINE> engine;
  std::unique_ptr<MATCH_EVENT_HANDLER> handler;
};

TEST_F(TacticsLiveMatch, BForAThenCForBIsOneSubstitution) {
  auto s = live_state();
  ASSERT_TRUE(s->is_live());
  ASSERT_TRUE(s->is_on_bench(11, 0) && s->is_on_bench(12, 0));
  ASSERT_TRUE(s->is_on_pitch(5, nullptr, 0));
  // Row 11 comes on for 5, and then 12 for 11. The state folds the two into one record, 12 on for
  // 5 off, so only one substitution is spent.
  ASSERT_EQ(s->swap_players(11, 5), 1);
  ASSERT_EQ(s->swap_players(12, 11), 1);
  EXPECT_EQ(s->working.sub_count, 1);
  EXPECT_EQ(s->working.subs_on[0], 12);
  EXPECT_EQ(s->working.subs_off[0], 5);
  EXPECT_TRUE(s->is_on_bench(11, 0)) << "B back on the bench as the match holds him";
  // Row 11 must lose the minute he was given when he came on, and go back to the one the engine
  // has for him.
  EXPECT_EQ(s->working.players[11].minute_on, engine->players[0][11].minute_on);
  int slot = -1;
  EXPECT_TRUE(s->is_on_pitch(12, &slot, 0));
  // The newcomer inherits the place on the pitch that row 5 holds in the engine, although 11 stood
  // there in between.
  EXPECT_EQ(slot, engine->players[0][5].position_slot);
  // The engine learns nothing before the commit.
  EXPECT_EQ(uint8_t(engine->players[0][12].position_slot), ROW_BENCH);
  ASSERT_EQ(s->commit(), 1);
  EXPECT_EQ(engine->players[0][12].position_slot, slot);
  EXPECT_EQ(engine->players[0][5].position_slot, SLOT_SUBSTITUTED_OFF);
  // Down from 3 by one, even though two swaps were made.
  EXPECT_EQ(engine->match_managers[0].subs_left, 2);
  // The event for the number of changes comes first, here 8026 for a single one, followed by 8027
  // for the substitution itself.
  EXPECT_EQ(raised(), (std::vector<int>{8026, 8027}));
}

TEST_F(TacticsLiveMatch, MinutesAreCappedAtThePeriodsEnd) {
  // The period that is running, the minute on the clock and the minute that must be recorded.
  struct Case {
    int16_t period_end;
    int minute;
    int recorded;
  };
  // Added time counts as the last minute of the period: 47 in the first half is recorded as 45,
  // while 20 stays 20. Nothing is committed, so each case meets the engine's players unchanged.
  for (const Case c : {Case{FIRST_HALF_END, 47, 45}, Case{SECOND_HALF_END, 93, 90}, Case{EXTRA_FIRST_END, 107, 105},
                       Case{EXTRA_SECOND_END, 121, 120}, Case{FIRST_HALF_END, 20, 20}}) {
    SCOPED_TRACE(c.minute);
    engine->period_end = c.period_end;
    // Three ticks into the minute, so the recorded minute has to be rounded down. The clock is set
    // before the state is made.
    engine->tick = int16_t(c.minute * TICKS_PER_MINUTE + 3);
    auto s = live_state();
    // The first argument comes on and the second goes off.
    ASSERT_EQ(s->record_substitution(13, 2), 1);
    EXPECT_EQ(s->working.players[13].minute_on, c.recorded);
    EXPECT_EQ(s->working.players[2].minute_off, c.recorded);
    char note[20];
    // The note shows the recorded minute plus one, so 45 reads "on 46".
    s->row_marker_text(13, note, sizeof note, nullptr, 0);
    EXPECT_EQ(std::string(note), "on " + std::to_string(c.recorded + 1));
  }
}

TEST_F(TacticsLiveMatch, ThreeSubstitutionsRaiseTheCountOnceThenEach) {
  // Set on the engine before the state is built from it. An injured man who is replaced raises
  // 8407 in place of 8027.
  engine->players[0][3].minute_injured = 20;
  auto s = live_state();
  ASSERT_EQ(s->swap_players(11, 1), 1);
  ASSERT_EQ(s->swap_players(12, 3), 1);
  ASSERT_EQ(s->swap_players(13, 6), 1);
  COMP_TEXT summary;
  // An answer of 1 means that there is something to confirm, and the text then ends in the
  // question.
  EXPECT_EQ(s->substitutions_summary(&summary), 1);
  ASSERT_NE(summary.get_text(), nullptr);
  EXPECT_NE(std::string(summary.get_text()).find("has been brought on to replace"), std::string::npos);
  EXPECT_NE(std::string(summary.get_text()).find("Return to the match ?"), std::string::npos);
  ASSERT_EQ(s->commit(), 1);
  // 8025 announces the three changes once. Then one event follows for each, in the order made:
  // 8027 for row 1, 8407 for the injured row 3 and 8027 for row 6.
  EXPECT_EQ(raised(), (std::vector<int>{8025, 8027, 8407, 8027}));
  EXPECT_EQ(engine->match_managers[0].subs_left, 0);
}

TEST_F(TacticsLiveMatch, NothingToSayCommitsSilently) {
  auto s = live_state();
  // His captain on the pitch and no changes: nothing to confirm.
  s->working.captain = engine->players[0][0].person->id;
  COMP_TEXT summary;
  EXPECT_EQ(s->substitutions_summary(&summary), 0);
  // Without a captain on the pitch the summary names the one chosen for him.
  s->working.captain = -1;
  EXPECT_EQ(s->substitutions_summary(&summary), 1);
  EXPECT_NE(std::string(summary.get_text()).find("will be selected as captain"), std::string::npos);
  // Does what the summary announced. With a captain chosen and no substitutions, the summary is
  // silent again.
  EXPECT_EQ(s->pick_captain(), 1);
  EXPECT_NE(s->working.captain, -1);
  EXPECT_EQ(s->substitutions_summary(&summary), 0);
}

}  // namespace

namespace {

// Adds the steps for working the open screen and its dialogs through drawn widgets: find one by
// action and value, send its event, and draw again when the answer asks for it.
class TacticsDialogs : public TacticsScreen {
 protected:
  // The reference points into the screen's slot and holds only while the screen is open.
  // EXPECT_TRUE is used because ASSERT_TRUE cannot stand in a function that returns a value.
  TACTICS_SCREEN_STATE& open_own() {
    open_tactics_screen(club, 0, nullptr, 1, -1, 0);
    draw();
    auto* held = find_screen_value<std::unique_ptr<TACTICS_SCREEN_STATE>>(TACTICS_SLOT_STATE);
    EXPECT_TRUE(held && *held);
    return **held;
  }
  // In the tests of this class it hides the widget() that takes an action alone, so the value must
  // be given too.
  static int widget(int32_t action, int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == value) return i;
    return -1;
  }
  static int use(int w) {
    EXPECT_GE(w, 0);
    const int r = event(w);
    // Only the two redraw answers are drawn here. When a widget closes the dialog, the tests call
    // event() and then close_top() themselves.
    if (r == SCREEN_REDRAW || r == SCREEN_REDRAW_AGAIN) draw();
    return r;
  }
  static int area_at(int x0, int y0, int x1, int y1) {
    for (int i = 0; i < d().area_count; ++i) {
      const AREA& a = d().areas[i];
      if (a.x0 == x0 && a.y0 == y0 && a.x1 == x1 && a.y1 == y1) return i;
    }
    return -1;
  }
};

TEST_F(TacticsDialogs, TeamInstructionsWorkOnACopyThatOkWritesBack) {
  TACTICS_SCREEN_STATE& s = open_own();
  const TACTICS_TEAM_STATE before = s.working;
  const uint32_t word = s.working.formation.get_team_instructions();
  // The rest depends on this start: Mixed must be the current value for its entry to be static,
  // and for Long to be a real change.
  ASSERT_TRUE(word & TEAM_PASSING_MIXED);
  ASSERT_EQ(use(widget(TACTICS_TEAM_INSTRUCTIONS, 0)), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_team_instructions_dialog);
  EXPECT_GE(area_at(170, 55, 719, 544), 0);
  EXPECT_LT(widget(3, int32_t(TEAM_PASSING_MIXED)), 0) << "the current value is static";
  ASSERT_EQ(use(widget(3, int32_t(TEAM_PASSING_LONG))), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(s.working.formation.get_team_instructions(), word) << "the screen's state waits for Ok";
  // Cancel leaves the screen exactly as it was.
  ASSERT_EQ(event(widget(1, 0)), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(std::memcmp(&before.formation, &s.working.formation, sizeof(FORMATION)), 0);
  // The display list still belongs to the closed dialog, so the screen is drawn before its widgets
  // are looked up.
  draw();
  ASSERT_EQ(use(widget(TACTICS_TEAM_INSTRUCTIONS, 0)), SCREEN_REDRAW);
  ASSERT_EQ(use(widget(3, int32_t(TEAM_PASSING_LONG))), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(event(widget(2, 0)), SCREEN_CLOSE_STACKED);
  close_top();
  // The passing values exclude one another: setting Long has to clear Mixed in the same word.
  EXPECT_TRUE(s.working.formation.get_team_instructions() & TEAM_PASSING_LONG);
  EXPECT_FALSE(s.working.formation.get_team_instructions() & TEAM_PASSING_MIXED);
  EXPECT_EQ(s.undo_available, 0) << "Ok leaves Undo unavailable";
}

TEST_F(TacticsDialogs, ReadOnlyTeamInstructionsAreShorterWithOkAlone) {
  open_tactics_screen(other, 0, nullptr, 0, -1, 0);
  draw();
  ASSERT_EQ(use(widget(TACTICS_TEAM_INSTRUCTIONS, 0)), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_team_instructions_view);
  // 461 - 137 + 1 = 325, against 544 - 55 + 1 = 490 for the dialog that can be edited.
  EXPECT_GE(area_at(170, 137, 719, 461), 0) << "325 pixels high";
  EXPECT_LT(widget(1, 0), 0) << "no Cancel";
  EXPECT_GE(widget(2, 0), 0);
  // Action 3 is what the editable dialog gives its choices, so none may be drawn here.
  for (int i = 0; i < d().guio_count; ++i) EXPECT_NE(d().guios[i].action, 3) << "nothing to choose";
}

TEST_F(TacticsDialogs, PlayerInstructionsEditInPlaceAndCancelRestores) {
  TACTICS_SCREEN_STATE& s = open_own();
  const uint64_t before = s.working.formation.get_player_instructions(7);
  ASSERT_EQ(use(widget(TACTICS_ROW, 7)), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_player_instructions_dialog);
  // Action 4 carries values from the low word of the 64-bit instructions, and action 7 below
  // carries those of the high word, shifted down by 32 to fit the widget's value.
  ASSERT_EQ(use(widget(4, int32_t(PLAYER_PASSING_LONG))), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(s.working.formation.get_player_instructions(7) & PLAYER_PASSING_LONG) << "in place";
  ASSERT_EQ(use(widget(7, int32_t(PLAYER_CROSS_BALL_YES >> 32))), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(s.working.formation.get_player_instructions(7) & PLAYER_CROSS_BALL_YES);
  // In this dialog action 2 is Cancel, while in the team dialog 2 is Ok and 1 is Cancel. As the
  // edits went into the screen's own state, Cancel has to put the old instructions back.
  ASSERT_EQ(event(widget(2, 0)), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(s.working.formation.get_player_instructions(7), before);
  EXPECT_EQ(s.undo_available, 0);
}

}  // namespace

namespace {

// Adds nothing of its own; it gives the test a suite name.
class TacticsEnds : public TacticsDialogs {};

TEST_F(TacticsEnds, OkCommitsAndTheTurnsEndCommitsTooButCancelDrops) {
  struct Case {
    const char* how;
    bool kept;
  };
  for (const Case c : {Case{"ok", true}, Case{"turn end", true}, Case{"cancel", false}}) {
    SCOPED_TRACE(c.how);
    FORMATION* his = human_manager->get_current_formation(seat(0));
    ASSERT_NE(his, nullptr);
    // Starts each pass from the same value, because the passes that commit leave Mixed in the
    // manager's own formation.
    his->set_player_instruction(6, PLAYER_PASSING_TEAM);
    // Counted before the screen opens, to show later that its state is gone.
    const int objects = screen_object_count();
    TACTICS_SCREEN_STATE& s = open_own();
    screen_manager.set_param(TACTICS_SLOT_COLUMN, 7);
    draw();
    // The value packs the slot and the cell: 6 * 64 + 1 = 385 is cell 1 of slot 6.
    const int cell = widget(TACTICS_INSTRUCTION_CELL, 6 * 64 + 1);  // Team -> Mixed
    ASSERT_GE(cell, 0);
    ASSERT_EQ(use(cell), SCREEN_REDRAW_AGAIN);
    ASSERT_TRUE(s.working.formation.get_player_instructions(6) & PLAYER_PASSING_MIXED);
    if (std::string(c.how) == "ok") {
      EXPECT_EQ(event(widget(TACTICS_OK, 0)), SCREEN_CLOSE_STACKED);
    } else if (std::string(c.how) == "cancel") {
      EXPECT_EQ(event(widget(TACTICS_CANCEL, 0)), SCREEN_REDRAW) << "changes made: it asks";
      // The Yes is left as the dialog's result, and close_top() then resumes the screen below,
      // which reads it and answers that it closes too.
      set_dialog_result(TACTICS_ASK_CANCEL, DIALOG_YES);
      EXPECT_EQ(close_top(), SCREEN_CLOSE_STACKED);
    } else {
      // The turn's end runs outside a draw: the seat is the front one's.
      ASSERT_EQ(s.set_pitch_view(PITCH_WITHOUT_BALL), 1);
      // Without a drawing seat close_tactics_screen() has to find the seat by itself; it is set
      // again before the checks that need it.
      set_drawing_seat(nullptr);
      close_tactics_screen();
      set_drawing_seat(seat(0));
      EXPECT_EQ(*human_manager->get_team_option_a(seat(0)), PITCH_WITHOUT_BALL) << "his view settings are kept";
    }
    // The state is already freed here, before close_top() removes the screen, so s must not be
    // touched from this point on.
    EXPECT_EQ(screen_object_count(), objects) << "the state is freed";
    // Looks at the manager's own formation, which the screen's edits reach only through a commit.
    EXPECT_EQ((his->get_player_instructions(6) & PLAYER_PASSING_MIXED) != 0, c.kept);
    close_top();
  }
}

}  // namespace

namespace {

class TacticsLastMatch : public TacticsDialogs {};

TEST_F(TacticsLastMatch, WithoutAPlayedMatchItSaysSo) {
  open_own();
  ASSERT_EQ(use(widget(TACTICS_LAST_MATCH, 0)), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), message_draw);
  // Parameter 1 holds the message's caption. A null is turned into an empty string, so the
  // mismatch is reported as text.
  const char* caption = screen_manager.get_param_text(1);
  EXPECT_STREQ(caption ? caption : "", "No Recent Matches");
}

}  // namespace

namespace {

class TacticsColumns : public TacticsDialogs {};

TEST_F(TacticsColumns, EveryViewColumnDrawsWithinTheDisplay) {
  open_own();
  // The upper bound keeps the fullest column within the display list, and the lower one notices a
  // column whose drawing ends early.
  for (int32_t column = 1; column <= 20; ++column) {
    SCOPED_TRACE(column);
    screen_manager.set_param(TACTICS_SLOT_COLUMN, column);
    draw();
    EXPECT_LE(d().guio_count, 1199);
    EXPECT_GE(d().guio_count, 100);
  }
}

}  // namespace

namespace {

// The formation files from the screen's menu: each dialog's answer is left as the browser
// or the message leaves it, and the screen below takes it up.
class TacticsFiles : public TacticsDialogs {
 protected:
  // The dialog on top closes with the answer; with none open the screen takes the answer
  // as it would after one.
  static int answer(int32_t code, int32_t value, const std::string& path = "") {
    set_dialog_result(code, value, path.empty() ? nullptr : path.c_str());
    int r = 0;
    // With the screen itself on top there is no dialog to close, so the resume is imitated:
    // resuming is set and event(-1) runs without a widget. Otherwise close_top() does both. The
    // draw at the end renews the widget indices.
    if (current_draw() == draw_tactics_screen) {
      screen_manager.resuming = 1;
      r = event(-1);
      screen_manager.resuming = 0;
    } else {
      r = close_top();
    }
    draw();
    return r;
  }
  static std::string caption() {
    const char* c = screen_manager.get_param_text(1);
    return c ? c : "";
  }
  static std::string message_text() {
    const char* c = screen_manager.get_param_text(2);
    return c ? c : "";
  }
  // A file locked by someone else, with his name as its creator.
  void write_foreign_file(const std::string& path) {
    // Works on a copy, so neither the lock nor the other creator touches the manager's own
    // formation.
    FORMATION f = *human_manager->get_current_formation(seat(0));
    ASSERT_EQ(make_formation_lock(protect_password("theirs").c_str(), f.lock_password), 1);
    std::snprintf(f.creator, sizeof f.creator, "%s", "Rival Manager");
    ASSERT_EQ(f.save_to_disk(path.c_str(), 1, 0), 1);
  }
  TempDir folder;
};

TEST_F(TacticsFiles, SaveAsThenLoadBringsTheFileBackAndListsItRecent) {
  TACTICS_SCREEN_STATE& s = open_own();
  const std::string path = folder.file("mine.tct");
  ASSERT_EQ(use(widget(TACTICS_SAVE_AS, 0)), SCREEN_REDRAW);
  ASSERT_EQ(browser_code(), TACTICS_SAVE_CHOSEN);
  ASSERT_EQ(answer(TACTICS_SAVE_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW_AGAIN);
  const FORMATION saved = s.working.formation;
  EXPECT_TRUE(saved.saved_flag && saved.from_file_flag);
  // The formation takes its name from the chosen file, without folder and extension: mine.tct
  // gives "mine".
  EXPECT_STREQ(saved.name, "mine");
  EXPECT_EQ(s.undo_available, 0);
  char creator[FORMATION_CREATOR_SIZE], lock[FORMATION_LOCK_SIZE];
  ASSERT_EQ(read_formation_file_header(path.c_str(), lock, creator, 0), 1);
  char his_name[FORMATION_CREATOR_SIZE] = "";
  staff_name(seat(0), his_name, sizeof his_name, 1);
  EXPECT_STREQ(creator, his_name) << "the saving manager";
  // He has locked nothing, so the lock in the header is an empty string.
  EXPECT_EQ(lock[0], 0);
  const std::vector<std::string> items = popup("Tactics");
  EXPECT_NE(std::find(items.begin(), items.end(), "1. " + path + "=" + std::to_string(TACTICS_RECENT)), items.end())
      << "the recent file is listed";

  // An unsaved change: Save is offered, and Load asks first; No leaves all as it was.
  ASSERT_EQ(s.set_player_instruction(7, PLAYER_PASSING_LONG), 1);
  draw();
  const int save = widget(TACTICS_SAVE, 0);
  ASSERT_GE(save, 0);
  EXPECT_NE(d().guios[save].layout, 33);
  const FORMATION changed = s.working.formation;
  ASSERT_EQ(use(widget(TACTICS_LOAD, 0)), SCREEN_REDRAW);
  EXPECT_EQ(caption(), "Formation Not Saved");
  // No answers 0 and leaves the edited formation alone. Only Yes goes on to the browser, whose
  // answer then does the loading.
  EXPECT_EQ(answer(TACTICS_ASK_LOAD, DIALOG_NO), 0);
  EXPECT_EQ(std::memcmp(&changed, &s.working.formation, sizeof(FORMATION)), 0);
  ASSERT_EQ(use(widget(TACTICS_LOAD, 0)), SCREEN_REDRAW);
  ASSERT_EQ(answer(TACTICS_ASK_LOAD, DIALOG_YES), SCREEN_REDRAW);
  ASSERT_EQ(browser_code(), TACTICS_LOAD_CHOSEN);
  ASSERT_EQ(answer(TACTICS_LOAD_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW_AGAIN);
  // The edit to slot 7 is gone, and the value is the one that went into the file.
  EXPECT_EQ(s.working.formation.get_player_instructions(7), saved.get_player_instructions(7));
  EXPECT_EQ(s.working.changed, 1);
  EXPECT_EQ(s.undo_available, 1) << "a load is undone like any edit";
}

TEST_F(TacticsFiles, ABadFileIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const std::string path = folder.file("bad.tct");
  FORMATION good = *human_manager->get_current_formation(seat(0));
  // A file that loads is written first, and the bad ones are cut or altered from its bytes.
  ASSERT_EQ(good.save_to_disk(path.c_str(), 1, 0), 1);
  std::string whole;
  {
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buffer[4096];
    const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
    std::fclose(f);
    whole.assign(buffer, n);
  }
  std::string off_pitch = whole;
  // The sum is 313, the offset of that column in the file. With 99 there the file still has its
  // full length, so only a check of the value itself can refuse it.
  off_pitch[4 + 50 + 200 + 4 + 22 + 11 + 22] = char(99);  // the first square's column
  TACTICS_SCREEN_STATE& s = open_own();
  for (const Case& c : {Case{"empty", ""}, Case{"cut short", whole.substr(0, 100)},
                        Case{"not a formation", std::string(40, 'x')}, Case{"a square off the pitch", off_pitch}}) {
    SCOPED_TRACE(c.what);
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(c.bytes.data(), 1, c.bytes.size(), f);
    std::fclose(f);
    // Picks whichever passing value is not set now, so the edit is a real change in every pass. It
    // makes an undo available, which the refused load must then take away.
    const uint64_t other = s.working.formation.get_player_instructions(7) & PLAYER_PASSING_LONG ? PLAYER_PASSING_SHORT
                                                                                                : PLAYER_PASSING_LONG;
    ASSERT_EQ(s.set_player_instruction(7, other), 1);
    const FORMATION before = s.working.formation;
    ASSERT_EQ(answer(TACTICS_LOAD_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW);
    EXPECT_EQ(current_draw(), message_draw);
    EXPECT_EQ(caption(), "Unable To Load");
    EXPECT_EQ(std::memcmp(&before, &s.working.formation, sizeof(FORMATION)), 0);
    EXPECT_EQ(s.undo_available, 0);
    close_top();
  }
}

TEST_F(TacticsFiles, AnotherManagersLockRefusesLoadSaveAndDelete) {
  const std::string path = folder.file("theirs.tct");
  write_foreign_file(path);
  struct Case {
    int32_t code;
    const char* caption;
  };
  TACTICS_SCREEN_STATE& s = open_own();
  const FORMATION before = s.working.formation;
  // The three operations meet the same locked file in turn. Each has to answer with a message
  // under its own caption, and the file is read again afterwards to show that it still stands.
  for (const Case c : {Case{TACTICS_LOAD_CHOSEN, "Unable To Load"}, Case{TACTICS_SAVE_CHOSEN, "Unable To Save"},
                       Case{TACTICS_DELETE_CHOSEN, "Unable To Delete"}}) {
    SCOPED_TRACE(c.code);
    ASSERT_EQ(answer(c.code, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW);
    EXPECT_EQ(caption(), c.caption);
    EXPECT_NE(message_text().find("Rival Manager"), std::string::npos) << message_text();
    EXPECT_EQ(std::memcmp(&before, &s.working.formation, sizeof(FORMATION)), 0);
    char lock[FORMATION_LOCK_SIZE], creator[FORMATION_CREATOR_SIZE];
    ASSERT_EQ(read_formation_file_header(path.c_str(), lock, creator, 0), 1) << "the file is still there";
    EXPECT_STREQ(creator, "Rival Manager") << "and untouched";
    close_top();
  }
}

TEST_F(TacticsFiles, HisOwnLockAsksToSaveAndThenOpensForHimAlone) {
  // The lock is made from the manager's password, so he is given one before he uses Lock.
  ASSERT_EQ(human_manager->set_password("mine", seat(0)), 1);
  TACTICS_SCREEN_STATE& s = open_own();
  ASSERT_LT(widget(TACTICS_UNLOCK, 0), 0);
  ASSERT_EQ(use(widget(TACTICS_LOCK, 0)), SCREEN_REDRAW);
  EXPECT_EQ(screen_manager.get_param_text(0), std::string("Lock Formation"));
  // The working copy is locked at once, before he has answered whether to save it.
  EXPECT_TRUE(s.working.formation.lock_password[0]);
  const std::string path = folder.file("locked.tct");
  ASSERT_EQ(answer(TACTICS_ASK_SAVE_LOCK, DIALOG_YES), SCREEN_REDRAW);
  ASSERT_EQ(browser_code(), TACTICS_SAVE_CHOSEN);
  ASSERT_EQ(answer(TACTICS_SAVE_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+s.working.formation.locked_flag, 1);
  EXPECT_EQ(tct_file_status(path.c_str()), FORMATION_FILE_OWN_LOCK);
  EXPECT_GE(widget_text("LOCKED  "), 0);
  // Unlock: the stored file is locked, so it asks; No keeps the file locked.
  ASSERT_EQ(use(widget(TACTICS_UNLOCK, 0)), SCREEN_REDRAW);
  // Unlock clears the working copy at once as well. The file keeps its lock until a save replaces
  // it, so after No the two differ.
  EXPECT_EQ(s.working.formation.lock_password[0], 0);
  EXPECT_EQ(answer(TACTICS_ASK_SAVE_LOCK, DIALOG_NO), 0);
  EXPECT_EQ(tct_file_status(path.c_str()), FORMATION_FILE_OWN_LOCK);
  // Lock again while the stored file is locked: nothing to ask.
  draw();
  EXPECT_EQ(use(widget(TACTICS_LOCK, 0)), SCREEN_REDRAW_AGAIN);
  // His own lock: the file loads and deletes like an unlocked one.
  ASSERT_EQ(answer(TACTICS_LOAD_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW_AGAIN);
  // Deleting comes last, because the load above still needs the file.
  ASSERT_EQ(answer(TACTICS_DELETE_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(file_exists(path.c_str()), 0);
}

TEST_F(TacticsFiles, SaveForLocksTheFileWithTheOtherManagersPassword) {
  sit(1, false);
  // The second manager needs an active seat and a password; his entry in the menu carries the id
  // of his person.
  seat(1)->seat_state = SEAT_ACTIVE;
  ASSERT_EQ(human_manager->set_password("his", seat(1)), 1);
  TACTICS_SCREEN_STATE& s = open_own();
  const int item = widget(TACTICS_SAVE_FOR, seat(1)->id);
  ASSERT_GE(item, 0) << "a manager with a password is offered";
  ASSERT_EQ(use(item), SCREEN_REDRAW);
  ASSERT_EQ(browser_code(), TACTICS_SAVE_CHOSEN);
  const std::string path = folder.file("for_him.tct");
  ASSERT_EQ(answer(TACTICS_SAVE_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(s.working.formation.lock_password[0], 0) << "his own copy keeps its lock";
  char lock[FORMATION_LOCK_SIZE], creator[FORMATION_CREATOR_SIZE];
  ASSERT_EQ(read_formation_file_header(path.c_str(), lock, creator, 0), 1);
  // The file's lock fits the second manager's password and not the first one's. So even the
  // manager who wrote the file gets FORMATION_FILE_OTHER_LOCK for it.
  EXPECT_TRUE(formation_lock_matches(lock, human_manager->get_password(seat(1))));
  EXPECT_FALSE(formation_lock_matches(lock, human_manager->get_password(seat(0))));
  EXPECT_EQ(tct_file_status(path.c_str()), FORMATION_FILE_OTHER_LOCK);
}

TEST_F(TacticsFiles, APresetWithUnsavedChangesAsksAndNoKeepsThem) {
  TACTICS_SCREEN_STATE& s = open_own();
  ASSERT_EQ(s.set_player_instruction(7, PLAYER_PASSING_LONG), 1);
  // The edit and the cleared saved_flag together make up the unsaved change that the preset has to
  // ask about.
  s.working.formation.saved_flag = 0;
  draw();
  ASSERT_GE(widget(TACTICS_PRESET, 1), 0) << d().guio_count;
  const FORMATION before = s.working.formation;
  ASSERT_EQ(use(widget(TACTICS_PRESET, 1)), SCREEN_REDRAW);
  EXPECT_EQ(answer(TACTICS_ASK_PRESET, DIALOG_NO), 0);
  EXPECT_EQ(std::memcmp(&before, &s.working.formation, sizeof(FORMATION)), 0);
  ASSERT_EQ(use(widget(TACTICS_PRESET, 1)), SCREEN_REDRAW);
  EXPECT_EQ(answer(TACTICS_ASK_PRESET, DIALOG_YES), SCREEN_REDRAW_AGAIN);
  // The widget's value 1 is the number of the preset, so the name must be that of formation 1.
  EXPECT_STREQ(s.working.formation.name, tactics_manager->get_formation(1, 1)->name);
}

}  // namespace

namespace {

// Save writes to the file the formation came from, not to one its name makes up.
TEST_F(TacticsFiles, SaveKeepsToTheFileItCameFromInHisFolder) {
  HUMAN_MANAGER_RECORD* r = human_manager_of(seat(0));
  ASSERT_NE(r, nullptr);
  std::snprintf(r->current_slot().tactics_folder, sizeof r->current_slot().tactics_folder, "%s", folder.path().c_str());
  TACTICS_SCREEN_STATE& s = open_own();
  const std::string path = folder.file("mine.tct");
  ASSERT_EQ(use(widget(TACTICS_SAVE_AS, 0)), SCREEN_REDRAW);
  ASSERT_EQ(answer(TACTICS_SAVE_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW_AGAIN);
  // keep_file tells whether the state still knows its file. If it does not, the save has to build
  // a path from the name and his folder.
  struct Case {
    const char* what;
    const char* name;
    bool keep_file;
    int result;
    const char* written;  // the file that takes the save, none
  };
  const Case cases[] = {
      {"a name from elsewhere", "Preset Name", true, SCREEN_REDRAW_AGAIN, "mine.tct"},
      {"no file: the name in his folder", "plain", false, SCREEN_REDRAW_AGAIN, "plain.tct"},
      {"a name that leaves the folder", "..\\..\\escape", false, SCREEN_REDRAW, nullptr},
      {"a device name", "con", false, SCREEN_REDRAW, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Forgetting the file is what makes the name count. The first case keeps it, so its save goes
    // to mine.tct in spite of the new name.
    if (!c.keep_file) s.file.clear();
    std::snprintf(s.working.formation.name, sizeof s.working.formation.name, "%s", c.name);
    // Switches between Long and Short, so there is something new to save in each pass and the file
    // read back can be told from the one before.
    const uint64_t other = s.working.formation.get_player_instructions(7) & PLAYER_PASSING_LONG ? PLAYER_PASSING_SHORT
                                                                                                : PLAYER_PASSING_LONG;
    ASSERT_EQ(s.set_player_instruction(7, other), 1);
    draw();
    const int save = widget(TACTICS_SAVE, 0);
    ASSERT_GE(save, 0);
    EXPECT_EQ(use(save), c.result);
    if (c.written) {
      // Reads the file that was expected to take the save and compares slot 7, which shows that
      // the latest edit reached it.
      FORMATION read;
      ASSERT_EQ(read.load_from_disk(folder.file(c.written).c_str(), 1, 0), 1);
      EXPECT_EQ(read.get_player_instructions(7), s.working.formation.get_player_instructions(7));
    } else {
      EXPECT_EQ(caption(), "Unable To Save");
      close_top();
    }
  }
  // The name used in the first case must not have produced a file of its own.
  EXPECT_EQ(file_exists(folder.file("Preset Name.tct").c_str()), 0);
}

}  // namespace

namespace {

// A joined machine's manager: his formation files stay in his tactics folder on the host,
// and he writes no presets there.
TEST_F(TacticsFiles, AJoinedMachinesFormationsStayInHisFolder) {
  HUMAN_MANAGER_RECORD* r = human_manager_of(seat(0));
  ASSERT_NE(r, nullptr);
  std::snprintf(r->current_slot().tactics_folder, sizeof r->current_slot().tactics_folder, "%s", folder.path().c_str());
  SCREEN_MANAGER& sm = screen_manager;
  // The first seat of machine 1 gets the same owner as the host's seat, so the same manager and
  // the same folder apply. Only the connection and the display differ.
  SCREEN_SEAT& joined = sm.seats[1][0];
  joined.owner = sm.seats[0][0].owner;
  joined.connection = 1;
  joined.display = &sm.mirror_display;
  sm.seat_count[1] = 1;
  // The opening goes to the current machine, so this has to be set before open_tactics_screen().
  sm.current_machine = 1;
  open_tactics_screen(club, 0, nullptr, 1, -1, 0);
  ASSERT_EQ(joined.current->draw, draw_tactics_screen);
  TempDir elsewhere;
  struct Case {
    int32_t code;
    std::string chosen;
    int result;
  };
  // Only the save inside his folder succeeds. A relative path that climbs out, and full paths
  // elsewhere for saving, for presets and for deleting, are refused with a message.
  const Case cases[] = {
      {TACTICS_SAVE_CHOSEN, "..\\escape", SCREEN_REDRAW},
      {TACTICS_SAVE_CHOSEN, elsewhere.file("out.tct"), SCREEN_REDRAW},
      {TACTICS_PRESET_SAVE_CHOSEN, elsewhere.file("preset.pct"), SCREEN_REDRAW},
      {TACTICS_SAVE_CHOSEN, folder.file("his.tct"), SCREEN_REDRAW_AGAIN},
      {TACTICS_DELETE_CHOSEN, elsewhere.file("out.tct"), SCREEN_REDRAW},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    set_dialog_result(c.code, FILE_BROWSER_CHOSEN, c.chosen.c_str());
    sm.resuming = 1;
    // The answer goes straight to the joined seat's own screen, with resuming set around the call
    // as it is after a dialog.
    EXPECT_EQ(joined.current->event(-1), c.result);
    sm.resuming = 0;
    // A refusal leaves its message on top, which must be closed before the next case reaches the
    // tactics screen.
    if (c.result == SCREEN_REDRAW) close_top();
  }
  EXPECT_EQ(file_exists(folder.file("his.tct").c_str()), 1);
  EXPECT_EQ(file_exists(elsewhere.file("out.tct").c_str()), 0);
  EXPECT_EQ(file_exists(elsewhere.file("preset.pct").c_str()), 0);
  // Save As Preset opens nothing for him.
  sm.pending_action = TACTICS_SAVE_AS_PRESET;
  // The menu choice arrives as a pending action with no widget. The answer is 0, and the tactics
  // screen stays on top, so no browser was opened.
  EXPECT_EQ(joined.current->event(-1), 0);
  sm.pending_action = 0;
  EXPECT_EQ(joined.current->draw, draw_tactics_screen);
  // Goes back to the host's machine before TearDown runs.
  sm.current_machine = 0;
}

}  // namespace
