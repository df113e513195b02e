// The message dialog: its buttons and keys, the answer left for the screen below, the
// refused openings and the linked text.
#include "game/message_dialogs.h"

#include <vector>

#include "platform/comp_text.h"
#include "screen_fixture.h"

namespace {

// Opens the message dialog over a blank screen, feeds it button commands, keys and clicks, and
// checks two things: the code the event returns and the global dialog_result that carries the
// answer down. Since dialog_result outlives a dialog, the fixture clears it before and after each
// test. The parameterised cases drive one input straight into the dialog, while a separate test
// lets the monitor close it and run the screen below. The rest cover which buttons appear, null
// texts and links inside the text.
class MessageDialog : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    clear_dialog_result();
    // The dialog needs a screen beneath it. A failed assertion here makes GoogleTest skip the test
    // body.
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
  void TearDown() override {
    clear_dialog_result();
    ScreenTest::TearDown();
  }
  // The default code 7 is the one AnswerThroughTheDialogResult expects back; pass another to show
  // that the caller's own code travels with the answer.
  static int open(int buttons, int32_t code = 7) {
    return open_message_screen("Kickvale 2000/01", "Please Confirm", "Save the game before you leave ?", buttons,
                               PIXEL_WHITE, PIXEL_NAVY, code);
  }
};

struct AnswerCase {
  const char* name;
  int buttons;
  // A non-zero command wins, and key and ch are then ignored.
  int32_t command;  // a button pressed, or 0 for a key
  int key, ch;
  int32_t answer;  // 0: no answer, the dialog stays
};

class MessageDialogAnswers : public MessageDialog, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(MessageDialogAnswers, AnswerThroughTheDialogResult) {
  const AnswerCase& c = GetParam();
  ASSERT_EQ(open(c.buttons), 1);
  draw();
  // For example, no_button sends command 1, while return_yes has command 0 and so presses
  // VK_RETURN. The idle row presses key 0 with character 0, an event without input, which must
  // leave the dialog open.
  const int result = c.command ? command(c.command) : press_key(c.key, c.ch);
  if (c.answer == 0) {
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dialog_result.pending, 0);
    return;
  }
  EXPECT_EQ(result, SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.pending, 1);
  EXPECT_EQ(dialog_result.code, 7);
  EXPECT_EQ(dialog_result.answer, c.answer);
  EXPECT_EQ(last_key, 0);  // the key is taken
  EXPECT_EQ(last_char, 0);
}

// Keys answer even where no matching button is shown: Escape gives DIALOG_NO with OK alone, and
// Return gives DIALOG_OK with buttons 2, which shows none. Return gives DIALOG_YES only in the row
// with buttons 1. The last field becomes the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, MessageDialogAnswers,
    ::testing::Values(AnswerCase{"ok_button", 0, 3, 0, 0, DIALOG_OK}, AnswerCase{"no_button", 1, 1, 0, 0, DIALOG_NO},
                      AnswerCase{"yes_button", 1, 2, 0, 0, DIALOG_YES},
                      AnswerCase{"return_ok", 0, 0, VK_RETURN, 0, DIALOG_OK},
                      AnswerCase{"return_yes", 1, 0, VK_RETURN, 0, DIALOG_YES},
                      AnswerCase{"y_yes", 1, 0, 0, 'y', DIALOG_YES}, AnswerCase{"Y_ok", 0, 0, 0, 'Y', DIALOG_OK},
                      AnswerCase{"escape_no", 1, 0, VK_ESCAPE, 0, DIALOG_NO},
                      AnswerCase{"escape_with_ok_alone", 0, 0, VK_ESCAPE, 0, DIALOG_NO},
                      AnswerCase{"n_no", 1, 0, 0, 'n', DIALOG_NO}, AnswerCase{"N_none", 2, 0, 0, 'N', DIALOG_NO},
                      AnswerCase{"return_none", 2, 0, VK_RETURN, 0, DIALOG_OK},
                      AnswerCase{"other_key", 1, 0, 0, 'q', 0}, AnswerCase{"idle", 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(MessageDialog, ShowsTheButtonsAsked) {
  struct Case {
    int buttons;
    std::vector<int32_t> shown;
  };
  for (const Case& c : {Case{0, {3}}, Case{1, {1, 2}}, Case{2, {}}, Case{-1, {}}}) {
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
    ASSERT_EQ(open(c.buttons), 1);
    draw();
    // All three commands are looked up in every case, so a surplus button fails just as a missing
    // one does.
    for (int32_t cmd : {1, 2, 3}) {
      const bool wanted = std::find(c.shown.begin(), c.shown.end(), cmd) != c.shown.end();
      EXPECT_EQ(widget(cmd) >= 0, wanted) << "buttons " << c.buttons << " command " << cmd;
    }
    if (c.buttons == 1) {
      EXPECT_LT(d().guios[widget(1)].x0, d().guios[widget(2)].x0);  // No left of Yes
    }
    shot(c.buttons == 1 ? "message_no_yes" : c.buttons == 0 ? "message_ok" : "message_none");
    screen_manager.free_history();
  }
}

// The whole road: the monitor closes the dialog on the key and runs the screen below
// with the result pending.
int g_seen_code = -1, g_seen_answer = -1, g_seen_returning = 0;
// Stands in for the screen below the dialog. It copies the code and answer before clearing the
// result, because the test reads them only after the monitor has returned. SCREEN_EXIT then ends
// the monitor.
int resumed_event(int) {
  if (returning_from_dialog()) {
    g_seen_returning = 1;
    g_seen_code = dialog_result.code;
    g_seen_answer = dialog_result.answer;
    clear_dialog_result();
    return SCREEN_EXIT;
  }
  return 0;
}

TEST_F(MessageDialog, TheScreenBelowReadsTheAnswerAfterTheClose) {
  // Drops the blank screen from SetUp, so the screen under the dialog is the one with
  // resumed_event.
  screen_manager.free_history();
  ASSERT_EQ(screen_manager.open_screen(blank_draw, resumed_event), 1);
  ASSERT_EQ(open(1, 42), 1);
  // Queued before the monitor starts, since monitor() does not return to the test until the
  // screens are done.
  headless::push_event({WindowEventKind::char_input, 0, 0, 'y'});
  // The -1 values tell a handler that never ran from one that read a result.
  g_seen_code = g_seen_answer = -1;
  g_seen_returning = 0;
  screen_manager.monitor();
  EXPECT_EQ(g_seen_returning, 1);
  EXPECT_EQ(g_seen_code, 42);
  EXPECT_EQ(g_seen_answer, DIALOG_YES);
  EXPECT_EQ(dialog_result.pending, 0);
  EXPECT_FALSE(returning_from_dialog());
}

TEST_F(MessageDialog, AMissingTextIsReportedAndNothingOpens) {
  BoxRecorder boxes;
  const SCREEN_ENTRY* before = screen_manager.front_seat().current;
  EXPECT_EQ(open_message_screen(nullptr, "c", "t", 0, 0, 0, 1), 0);
  EXPECT_EQ(open_message_screen("t", nullptr, "t", 0, 0, 0, 1), 0);
  EXPECT_EQ(open_message_screen("t", "c", nullptr, 0, 0, 0, 1), 0);
  EXPECT_EQ(open_rich_message_screen("t", "c", nullptr, 0, 0, 0, 1), 0);
  // One box for each of the four calls, each of which has exactly one null text.
  EXPECT_EQ(boxes.count(), 4u);
  EXPECT_EQ(screen_manager.front_seat().current, before);
  EXPECT_EQ(screen_manager.front_seat().stacked_count, 0);
}

TEST_F(MessageDialog, ALinkedTextIsCopiedAndItsLinksClick) {
  {
    COMP_TEXT text("Jones of Kickvale Athletic has asked for a transfer.");
    text.add_link("Jones", LINK_PERSON, 4711);
    text.add_link("Kickvale Athletic", LINK_CLUB, 12);
    ASSERT_EQ(open_rich_message_screen("News", "Transfer Request", &text, 0, PIXEL_WHITE, PIXEL_DARK_GREEN, 9), 1);
  }  // the caller's text is gone: the dialog holds its own
  draw();
  const int person = widget(LINK_PERSON);
  const int club = widget(LINK_CLUB);
  ASSERT_GE(person, 0);
  ASSERT_GE(club, 0);
  EXPECT_EQ(d().guios[person].user_value2, 4711);
  EXPECT_EQ(d().guios[club].user_value2, 12);
  shot("message_rich");
  // A link is no answer: the dialog stays. 4711 is nobody of the world: the person screen
  // says so and opens nothing.
  BoxRecorder boxes;
  // Only the dialog's own closing is ruled out, as the link's handling may return another code.
  EXPECT_NE(event(person), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.pending, 0);
  EXPECT_EQ(boxes.count(), 1u);
}

}  // namespace
