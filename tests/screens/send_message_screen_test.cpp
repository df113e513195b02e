// Send Message: the dialog over a screen of the menu bar, with managers seated in the
// tiny world and the news store they receive into.
#include "screens/send_message_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/person_names.h"
#include "game/menubar_fixture.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "screens/screen_frame.h"

namespace {

class SendMessage : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    reset_game_registry();
    create_news();
    for (int s = 0; s < 4; ++s) sit(s, s == 0);
  }
  void TearDown() override {
    destroy_news();
    MenubarTest::TearDown();
  }

  // Types the text into the dialog's field and confirms it, as the field reports it.
  static int type(const char* text) {
    const int field = widget(SEND_MESSAGE_TEXT);
    EXPECT_GE(field, 0);
    std::snprintf(d().guios[field].text, sizeof d().guios[field].text, "%s", text);
    return event(field);
  }
  // The dialog's button, and the close the monitor makes of its -9.
  static void press(int32_t button) {
    EXPECT_EQ(command(button), SCREEN_CLOSE_STACKED);
    close_top();
  }
  static std::vector<NEWS_ITEM> messages(int s) { return news->copy_category(seat(s), NEWS_CAT_MESSAGES); }
  static std::string body(const NEWS_ITEM& item, int reader) {
    COMP_TEXT text;
    news->build_text(&item, seat(reader), &text, 1, 0);
    return text.get_text() ? text.get_text() : "";
  }
  static std::string heading() { return d().guios[widget_text_from(80)].text; }
  // The text of the first label whose box starts at the height.
  static int widget_text_from(int y0) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].y0 == y0 && d().guios[i].x0 == 100) return i;
    return -1;
  }
};

TEST_F(SendMessage, SendIsALabelUntilTextIsTypedAndTheTypedTextIsSentAsItIs) {
  ASSERT_EQ(open_send_message_screen(seat(1)->id, 0), 1);
  draw();
  EXPECT_LT(widget(SEND_MESSAGE_SEND), 0);
  const int label = widget_text("Send");
  ASSERT_GE(label, 0);
  EXPECT_EQ(d().guios[label].layout, LAYOUT_GREYED);
  EXPECT_EQ(event(label), 0) << "the greyed Send does nothing";
  EXPECT_TRUE(messages(1).empty());

  // Typed characters that a template would read as placeholders or tags stay as typed.
  const char* typed = "100% <%s - x> {} [b] ok";
  EXPECT_EQ(type(typed), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_STREQ(d().guios[widget(SEND_MESSAGE_TEXT)].text, typed) << "the next draw shows what was typed";
  expect_labels_fit("send_message");
  press(SEND_MESSAGE_SEND);
  const std::vector<NEWS_ITEM> got = messages(1);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].get_param(0), seat(0)->id);
  EXPECT_EQ(got[0].get_param(1), 1) << "private";
  EXPECT_EQ(body(got[0], 1), typed);
  for (int s : {0, 2, 3}) EXPECT_TRUE(messages(s).empty()) << s;
}

TEST_F(SendMessage, AMessageIsCutAtAHundredCharactersAndCancelSendsNothing) {
  ASSERT_EQ(open_send_message_screen(seat(2)->id, 0), 1);
  draw();
  const std::string long_text(150, 'w');
  type(long_text.c_str());
  draw();
  press(SEND_MESSAGE_CANCEL);
  EXPECT_TRUE(messages(2).empty());
  EXPECT_EQ(send_message(seat(0), seat(2)->id, 0, long_text.c_str()), 1);
  ASSERT_EQ(messages(2).size(), 1u);
  EXPECT_EQ(body(messages(2)[0], 2), long_text.substr(0, MESSAGE_TEXT_MOST));
}

TEST_F(SendMessage, ToAllReachesEveryOtherActiveManagerAndNoneWhoLeft) {
  seat(3)->seat_state = SEAT_FREE;
  ASSERT_EQ(open_send_message_screen(MESSAGE_TO_ALL, 0), 1);
  draw();
  EXPECT_EQ(heading(), "Send Message To All");
  type("Good luck tonight");
  draw();
  press(SEND_MESSAGE_SEND);
  EXPECT_TRUE(messages(0).empty()) << "not the sender";
  for (int s : {1, 2}) {
    ASSERT_EQ(messages(s).size(), 1u) << s;
    EXPECT_EQ(messages(s)[0].get_param(1), 0) << "public";
  }
  EXPECT_TRUE(messages(3).empty()) << "a free seat";

  // A recipient who left while the dialog was open gets nothing, and nobody is told.
  ASSERT_EQ(open_send_message_screen(seat(1)->id, 0), 1);
  draw();
  type("Still there?");
  draw();
  seat(1)->seat_state = SEAT_FREE;
  press(SEND_MESSAGE_SEND);
  EXPECT_EQ(messages(1).size(), 1u);
}

// A reply answers a private message's sender only and a public one to all again, quoting
// it; a message gone from the ring opens nothing.
TEST_F(SendMessage, RepliesGoBackTheWayTheMessageCame) {
  ASSERT_EQ(send_message(seat(1), seat(0)->id, 0, "Just you"), 1);
  ASSERT_EQ(send_message(seat(2), MESSAGE_TO_ALL, 0, "Everyone"), 3);
  const std::vector<NEWS_ITEM> got = messages(0);
  ASSERT_EQ(got.size(), 2u);
  // The keys, out of the packed items.
  const int32_t open_letter = got[0].key, private_note = got[1].key;

  ASSERT_EQ(game_op_registered(GameOp::open_reply_message_screen), true);
  GAME_ARGS args;
  args.value = seat(0)->id;
  args.flag = private_note;
  ASSERT_EQ(game_op(GameOp::open_reply_message_screen, args), 1);
  draw();
  char name[PERSON_NAME_CAPACITY];
  staff_name(seat(1), name, sizeof name, 1);
  EXPECT_EQ(heading(), std::string("Send Message To ") + name);
  type("Thanks");
  draw();
  press(SEND_MESSAGE_SEND);
  ASSERT_EQ(messages(1).size(), 2u);
  EXPECT_EQ(messages(1)[0].get_param(1), 1);
  EXPECT_EQ(messages(1)[0].get_param(2), private_note);
  EXPECT_EQ(body(messages(1)[0], 1), "Thanks") << "the note he answers is not in his news";
  for (int s : {2, 3}) EXPECT_EQ(messages(s).size(), s == 3 ? 1u : 0u) << s;

  args.flag = open_letter;
  ASSERT_EQ(game_op(GameOp::open_reply_message_screen, args), 1);
  draw();
  EXPECT_EQ(heading(), "Send Message To All");
  type("Same to you");
  draw();
  press(SEND_MESSAGE_SEND);
  for (int s : {1, 2, 3}) {
    ASSERT_FALSE(messages(s).empty()) << s;
    EXPECT_EQ(messages(s)[0].get_param(1), 0) << s;
    EXPECT_EQ(messages(s)[0].get_param(2), open_letter) << s;
  }
  EXPECT_EQ(body(messages(3)[0], 3), "> Everyone\n>\nSame to you");
  EXPECT_EQ(messages(0).size(), 2u) << "not back to the sender";

  for (int i = 0; i < NEWS_RING_SIZE; ++i) send_message(seat(1), seat(0)->id, 0, "More");
  const int16_t entries = screen_manager.front_seat().entry_count;
  args.flag = private_note;
  EXPECT_EQ(game_op(GameOp::open_reply_message_screen, args), 0) << "the note has left his news";
  EXPECT_EQ(screen_manager.front_seat().entry_count, entries);
}

// The menu bar's Send Abuse To opens the dialog for the manager chosen.
TEST_F(SendMessage, TheMenuBarsEntryOpensTheDialogOverTheScreen) {
  draw();
  const int16_t entries = screen_manager.front_seat().entry_count;
  EXPECT_EQ(menu_op(GameOp::open_send_message_screen, seat(2)->id), 1);
  EXPECT_EQ(screen_manager.front_seat().entry_count, entries + 1);
  EXPECT_EQ(screen_manager.front_seat().stacked_count, 1);
  EXPECT_EQ(screen_manager.get_param(0), seat(2)->id);
}

}  // namespace
