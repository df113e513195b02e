// The seats' screen state and the manager chat: whose state a screen gets, the logs of
// all 16 seats, the lines' bounds and the chat screen.
#include "menubar_fixture.h"

#include <cstring>

using SeatScreens = MenubarTest;

TEST_F(SeatScreens, TheStateOfASeatOnly) {
  EXPECT_EQ(get_human_slot_state(), nullptr);                       // a screen without owner
  EXPECT_EQ(get_human_slot_state(&db_staff[0]), nullptr);           // no seat
  EXPECT_EQ(get_human_slot_state(seat(5)), slot_state_at(5));
  sit(7);
  EXPECT_EQ(get_human_slot_state(), slot_state_at(7));              // the owner on screen
  EXPECT_EQ(slot_state_at(16), nullptr);
  const HUMAN_SLOT_STATE fresh;
  EXPECT_EQ(fresh.label_widget, -1);
  EXPECT_EQ(fresh.continue_state, CONTINUE_ENABLED);
  EXPECT_EQ(fresh.watched_match, nullptr);
}

TEST_F(SeatScreens, ALineReachesAllSixteenLogsAndTheTwentiethPushesTheWelcomeOut) {
  setup_chat_logs();
  for (const CHAT_LOG& log : chat_logs) {
    EXPECT_EQ(log.line_count, 1);
    EXPECT_STREQ(log.lines[0].text, "  Welcome to manager chat");
    EXPECT_EQ(log.unread, 0);
  }
  for (int n = 1; n <= 18; ++n) add_chat_line(2, "Ann", "Lee", std::to_string(n).c_str());
  for (const CHAT_LOG& log : chat_logs) {
    EXPECT_EQ(log.line_count, CHAT_LINES);
    EXPECT_STREQ(log.lines[0].text, "  Welcome to manager chat");
    EXPECT_STREQ(log.lines[18].text, "  Ann Lee: 18");
    EXPECT_EQ(log.lines[18].sender, 2);
    EXPECT_EQ(log.unread, 1);
  }
  add_chat_line(4, "Bo", "Ray", "");  // an empty text still makes a line
  for (const CHAT_LOG& log : chat_logs) {
    EXPECT_EQ(log.line_count, CHAT_LINES);
    EXPECT_STREQ(log.lines[0].text, "  Ann Lee: 1");
    EXPECT_STREQ(log.lines[18].text, "  Bo Ray: ");
    EXPECT_EQ(log.lines[18].sender, 4);
  }
  setup_chat_logs();  // once in the run: the logs stay
  EXPECT_STREQ(chat_logs[9].lines[0].text, "  Ann Lee: 1");
}

TEST_F(SeatScreens, ALineIsCutToItsFieldAndTheTypedRoomNeverGoesBelowZero) {
  const std::string long_name(150, 'n');
  add_chat_line(0, long_name.c_str(), long_name.c_str(), "typed");
  const CHAT_LINE& line = chat_logs[3].lines[1];
  EXPECT_EQ(std::strlen(line.text), static_cast<std::size_t>(CHAT_LINE_SIZE - 1));
  EXPECT_EQ(std::string(line.text).rfind("  nnn", 0), 0u);
  struct Case {
    std::size_t first, second;
    int room;
  };
  for (const Case& c : {Case{3, 3, 90}, Case{48, 48, 0}, Case{60, 60, 0}, Case{0, 0, 96}}) {
    EXPECT_EQ(chat_typed_limit(std::string(c.first, 'a').c_str(), std::string(c.second, 'b').c_str()), c.room)
        << c.first << "+" << c.second;
  }
  EXPECT_EQ(chat_typed_limit(nullptr, nullptr), CHAT_TYPED_ROOM);
}

TEST_F(SeatScreens, TheChatScreenShowsTheLogAndSendsALine) {
  network_game = 1;
  sit(0);
  draw();
  ASSERT_EQ(command(MENU_CHAT), SCREEN_REDRAW);
  add_chat_line(5, "Cy", "Day", "hello");
  EXPECT_EQ(chat_logs[0].unread, 1);
  draw();
  shot("manager_chat");
  EXPECT_EQ(chat_logs[0].unread, 0);  // read on drawing
  const int32_t first_row = screen_manager.get_param(0);
  ASSERT_GE(first_row, 0);
  EXPECT_STREQ(d().guios[first_row].text, "  Welcome to manager chat");
  EXPECT_STREQ(d().guios[first_row + 1].text, "  Cy Day: hello");
  // The field takes what fits with his names.
  const int field = widget(CHAT_SEND_COMMAND);
  ASSERT_GE(field, 0);
  const char* first = first_name_of(seat(0)) ? first_name_of(seat(0))->text : "";
  const char* second = second_name_of(seat(0)) ? second_name_of(seat(0))->text : "";
  EXPECT_EQ(d().guios[field].user_value, chat_typed_limit(first, second));
  // Pressing Chat on the chat screen does nothing; a line arriving is sent to the rows.
  EXPECT_EQ(command(MENU_CHAT), 0);
  add_chat_line(6, "Di", "Eve", "again");
  EXPECT_EQ(event(-1), 0);
  EXPECT_STREQ(d().guios[first_row + 2].text, "  Di Eve: again");
  EXPECT_EQ(chat_logs[0].unread, 0);
  // Confirming the field sends his line to everybody.
  std::snprintf(d().guios[field].text, sizeof d().guios[field].text, "%s", "my line");
  EXPECT_EQ(event(field), SCREEN_REDRAW_AGAIN);
  const std::string mine = std::string("  ") + first + " " + second + ": my line";
  for (const CHAT_LOG& log : chat_logs) {
    EXPECT_EQ(std::string(log.lines[3].text), mine);
    EXPECT_EQ(log.lines[3].sender, 0);
  }
}
