// The board and football association meetings: a request picked from the lines, Confirm
// and Cancel, and what reaches the board or the association.
#include <gtest/gtest.h>

#include <string>

#include "../game/menubar_fixture.h"
#include "people/manager_manager.h"
#include "platform/remote_display.h"
#include "screens/board_meeting.h"
#include "screens/fa_screens.h"

namespace {

// Opens the board's and the association's meeting dialogs for the first club, run by seat 0, and
// works them by widget index and command. Both keep their state in the screen manager's
// parameters: one slot has the widget index of the first request line, another the chosen request,
// counted from 1 with 0 for none. Request 3 is thus the widget at first line + 2. The index
// belongs to a drawing, so a dialog has to be drawn before its lines are used.
class MeetingDialogs : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    set_drawing_seat(seat(0));
  }
  // The request lines' widgets, from the first drawn.
  int line(int request) const { return screen_manager.get_param(MEETING_SLOT_FIRST_LINE) + request - 1; }
  uint16_t line_colour(int request) const { return d().guios[line(request)].colour3; }
  CLUB* club = nullptr;
};

TEST_F(MeetingDialogs, TheBoardsConfirmWaitsForAPickAndTakesTheLast) {
  ASSERT_EQ(open_board_meeting_screen(club), 1);
  draw();
  EXPECT_GE(widget_text("Meet with Board"), 0);
  for (const char* text : {"Expand the Stadium", "Invest in youth development", "Make extra transfer funds available",
                           "Make extra funds for wages available", "Extra time to rebuild the squad"})
    EXPECT_GE(widget_text(text), 0) << text;
  // The sixth request is never offered here.
  EXPECT_EQ(widget_text("Win bonus for upcoming match"), -1);
  const int confirm = widget_text("Confirm");
  ASSERT_GE(confirm, 0);
  // The button's text is drawn but carries no action, so the lookup by command on the next line
  // finds nothing until a request is picked.
  EXPECT_EQ(d().guios[confirm].action, 0);
  EXPECT_EQ(widget(BOARD_MEETING_CONFIRM), -1);
  EXPECT_EQ(event(line(3)), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(line_colour(3), PIXEL_YELLOW);
  EXPECT_EQ(event(line(5)), SCREEN_REDRAW_AGAIN);
  // This also draws the dialog after the second pick, so the colours checked next belong to the
  // new drawing.
  expect_labels_fit("board_meeting");
  EXPECT_EQ(line_colour(5), PIXEL_YELLOW);
  EXPECT_EQ(line_colour(3), PIXEL_GREY);
  EXPECT_EQ(screen_manager.get_param(MEETING_SLOT_REQUEST), 5);
  EXPECT_GE(widget(BOARD_MEETING_CONFIRM), 0);
  EXPECT_EQ(command(BOARD_MEETING_CONFIRM), SCREEN_CLOSE_STACKED);
}

TEST_F(MeetingDialogs, EveryWayOutClosesTheDialog) {
  ASSERT_EQ(open_board_meeting_screen(club), 1);
  draw();
  EXPECT_EQ(command(BOARD_MEETING_CANCEL), SCREEN_CLOSE_STACKED);
  // A dialog above it that returned closes it too, its answer cleared.
  set_dialog_result(77, DIALOG_YES);
  screen_manager.resuming = 1;
  // Widget -1 names nothing, so the close can come only from the dialog result that is waiting.
  EXPECT_EQ(event(-1), SCREEN_CLOSE_STACKED);
  // The test lowers this flag itself, while the pending result checked below must have been
  // cleared by the event.
  screen_manager.resuming = 0;
  EXPECT_FALSE(returning_from_dialog());
  EXPECT_EQ(dialog_result.pending, 0);
  // Without a manager at the club nothing is drawn.
  const int32_t manager = club->manager;
  club->manager = -1;
  draw();
  EXPECT_EQ(widget_text("Meet with Board"), -1);
  // The club record is shared, so its manager is put back before the fixture is taken down.
  club->manager = manager;
}

TEST_F(MeetingDialogs, TheAssociationsLinesRecolourInPlace) {
  ASSERT_EQ(open_fa_meeting_screen(club), 1);
  expect_labels_fit("fa_meeting");
  draw();
  EXPECT_GE(widget_text("Meet with the Football Association"), 0);
  char first[64], second[64];
  ASSERT_TRUE(MANAGER_MANAGER::fa_request_label(1, first, sizeof first));
  ASSERT_TRUE(MANAGER_MANAGER::fa_request_label(2, second, sizeof second));
  EXPECT_EQ(widget_text(first), line(1));
  EXPECT_EQ(widget_text(second), line(2));
  // Unlike the board's dialog, Confirm can be pressed here before any request is picked.
  EXPECT_GE(widget(FA_MEETING_CONFIRM), 0);
  const int16_t count = d().guio_count;
  // 0 asks for no redraw, so the new colours have to appear on the widgets already on the display.
  EXPECT_EQ(event(line(2)), 0);
  EXPECT_EQ(d().guio_count, count);  // not drawn again
  EXPECT_EQ(line_colour(2), PIXEL_YELLOW);
  EXPECT_EQ(line_colour(1), PIXEL_GREY);
  EXPECT_EQ(event(line(1)), 0);
  EXPECT_EQ(line_colour(1), PIXEL_YELLOW);
  EXPECT_EQ(line_colour(2), PIXEL_GREY);
  EXPECT_EQ(screen_manager.get_param(MEETING_SLOT_REQUEST), 1);
  EXPECT_EQ(command(FA_MEETING_CONFIRM), SCREEN_CLOSE_STACKED);
}

// A slot or a widget that names no request line of this drawing recolours nothing.
TEST_F(MeetingDialogs, TheAssociationRecoloursOnlyItsOwnLines) {
  ASSERT_EQ(open_fa_meeting_screen(club), 1);
  draw();
  const int cancel = widget(FA_MEETING_CANCEL);
  ASSERT_GE(cancel, 0);
  struct Case {
    const char* what;
    int32_t first_line;
  };
  const int32_t drawn = screen_manager.get_param(MEETING_SLOT_FIRST_LINE);
  // Going by line(), a widget's request is its index - first line + 1. With the slot at drawn + 1,
  // a click on the first line works out as request 0, which names no line.
  const Case cases[] = {{"a slot moved onto other widgets", 0},
                        {"a slot one past the lines", drawn + 1},
                        {"a slot off the display", DISPLAY_MAX_GUIOS + 5},
                        {"a negative slot", -3}};
  for (const Case& c : cases) {
    screen_manager.set_param(MEETING_SLOT_FIRST_LINE, c.first_line);
    const uint16_t before = d().guios[cancel].colour3;
    // The click stays on the real first line while the slot is wrong; Cancel serves as the widget
    // whose colour must not change.
    EXPECT_EQ(event(drawn), 0) << c.what;
    EXPECT_EQ(d().guios[cancel].colour3, before) << c.what;
    EXPECT_EQ(screen_manager.get_param(MEETING_SLOT_REQUEST), 0) << c.what;
  }
  screen_manager.set_param(MEETING_SLOT_FIRST_LINE, drawn);
  // Confirm with nothing chosen asks nothing and closes.
  EXPECT_EQ(command(FA_MEETING_CONFIRM), SCREEN_CLOSE_STACKED);
}

}  // namespace
