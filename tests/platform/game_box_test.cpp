#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "support/test_program.h"
#include "platform/display_fixture.h"
#include "platform/failure.h"
#include "platform/game_box.h"
#include "platform/png_writer.h"

namespace {

// Input for the box, one batch of events per turn of its loop; a box still open when
// the script has run out is closed with Enter and counted.
std::vector<std::vector<WindowEvent>> script;
std::size_t turn = 0;
int overran = 0;
void next_batch() {
  if (turn < script.size()) {
    for (const WindowEvent& e : script[turn]) headless::push_event(e);
  } else {
    ++overran;
    headless::push_event({WindowEventKind::key_down, 0, 0, VK_RETURN});
  }
  ++turn;
}
WindowEvent at(int x, int y) { return {WindowEventKind::mouse_move, x, y, 0}; }
WindowEvent down(int x, int y) { return {WindowEventKind::left_down, x, y, 0}; }
WindowEvent up(int x, int y) { return {WindowEventKind::left_up, x, y, 0}; }
WindowEvent key_event(int code) { return {WindowEventKind::key_down, 0, 0, code}; }

class GameBoxTest : public DisplayTest {
 protected:
  void SetUp() override {
    DisplayTest::SetUp();
    sink_ = message_box_sink();
    set_message_box_sink(MessageBoxSink::interactive);
    install_game_message_box();
    test_program::initialised = true;
    script.clear();
    turn = 0;
    overran = 0;
    set_game_box_step(next_batch);
    // Something to put back: a pattern over the whole screen.
    for (int i = 0; i < 800 * 600; ++i) back_buffer[i] = static_cast<uint16_t>(i * 7);
    present_rect(0, 0, 799, 599);
    set_cursor_shape(CURSOR_WAIT);
    before_ = screen();
  }
  void TearDown() override {
    test_program::initialised = false;
    set_game_box_step(nullptr);
    set_game_message_box(nullptr);
    set_message_box_sink(sink_);
    DisplayTest::TearDown();
  }

  MessageBoxSink sink_ = MessageBoxSink::fail;
  std::vector<uint16_t> before_;
};

TEST_F(GameBoxTest, OkClosesTheBoxAndTheScreenUnderItComesBack) {
  const GAME_BOX_GEOMETRY g = game_box_geometry("Short");
  EXPECT_EQ(g.left, 300);
  EXPECT_EQ(g.right, 499);
  EXPECT_EQ(g.top, 242);
  EXPECT_EQ(g.bottom, 357);
  EXPECT_EQ(g.button_left, 362);
  EXPECT_EQ(g.button_top, 318);
  // Pressed on Ok, moved off and released: still open. Then pressed and released on it.
  const int bx = g.button_left + 74, by = g.button_top + 24;  // the edges count
  script = {{at(g.button_left + 10, g.button_top + 10), down(g.button_left + 10, g.button_top + 10)},
            {at(10, 10)},
            {up(10, 10)},
            {at(bx, by), down(bx, by)},
            {up(bx, by)}};
  headless::clear_presents();
  message_box("Error", "Short");
  EXPECT_EQ(turn, 5u);
  EXPECT_EQ(overran, 0);
  EXPECT_TRUE(screen() == before_);
  EXPECT_EQ(get_cursor_shape(), CURSOR_WAIT);
  // The box was drawn (and drawn again when pressed) inside its own rectangle.
  ASSERT_GE(headless::presents().size(), 3u);
  for (const PresentRecord& p : headless::presents()) {
    EXPECT_EQ(p.x0, 300);
    EXPECT_EQ(p.y1, 357);
  }
}

TEST_F(GameBoxTest, EnterClosesTheBoxWhereverTheMouseIsAndIsConsumed) {
  script = {{at(5, 5)}, {key_event('A')}, {key_event(VK_RETURN)}};
  report_failure("game_box_test", 1);
  EXPECT_EQ(turn, 3u);
  EXPECT_EQ(overran, 0);
  EXPECT_EQ(last_key, 0);  // consumed
  EXPECT_TRUE(screen() == before_);
  EXPECT_EQ(left_button_down, 0);
}

TEST_F(GameBoxTest, LongTextsWidenThenGrowTheBoxSoEveryLineIsInside) {
  const GAME_BOX_GEOMETRY one = game_box_geometry(std::string(300, 'w').c_str());
  EXPECT_EQ(one.left, 100);
  EXPECT_EQ(one.right, 699);
  std::string long_text;
  for (int i = 0; i < 12; ++i) long_text += "Unable to write data to disk, the file may be locked.\n";
  const GAME_BOX_GEOMETRY g = game_box_geometry(long_text.c_str());
  const int needed = 12 * get_font_height(1);
  EXPECT_GE(g.message_bottom - g.message_top + 1, needed);
  EXPECT_GE(g.top, 0);
  EXPECT_LE(g.bottom, 599);
  EXPECT_GT(g.button_top, g.message_bottom);
  EXPECT_LE(g.button_top + 24, g.bottom);
  // A text longer than any screen is cut at the box; the box still answers and restores.
  std::string endless;
  for (int i = 0; i < 200; ++i) endless += "line\n";
  const GAME_BOX_GEOMETRY huge = game_box_geometry(endless.c_str());
  EXPECT_GE(huge.top, 0);
  EXPECT_LE(huge.bottom, 599);
  script = {{key_event(VK_RETURN)}};
  message_box("Error", endless.c_str());
  EXPECT_EQ(overran, 0);
  EXPECT_TRUE(screen() == before_);
}

// A long error text breaks between its words: each word stays whole on one line of the box.
TEST_F(GameBoxTest, ALongTextBreaksAtItsBlanks) {
  const std::string text =
      "The fixture of Tue 18th Jul between Kickvale Athletic and Northfield Rovers could not be moved to "
      "Wed 19th Jul: both clubs play in the European Cup that week (Database.cpp 20130).";
  const GAME_BOX_GEOMETRY g = game_box_geometry(text.c_str());
  const std::vector<TEXT_LINE> lines = lay_out_text(1, text.c_str(), g.right - g.left + 1 - 24, true);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const TEXT_LINE& line : lines) joined += (joined.empty() ? "" : " ") + line.text;
  EXPECT_EQ(joined, text);
  script = {{}, {key_event(VK_RETURN)}};
  set_game_box_step([] {
    if (turn == 0 && std::getenv("KV_SHOT_DIR"))
      write_screen_png((std::string(std::getenv("KV_SHOT_DIR")) + "/error_box.png").c_str());
    next_batch();
  });
  message_box("Error", text.c_str());
  EXPECT_EQ(overran, 0);
}

TEST_F(GameBoxTest, BeforeTheGameIsInitialisedTheSystemBoxIsShown) {
  test_program::initialised = false;
  const std::size_t shown = headless::message_boxes().size();
  install_system_message_box();
  message_box("Error", "Early");
  ASSERT_EQ(headless::message_boxes().size(), shown + 1);
  EXPECT_EQ(headless::message_boxes().back().second, "Early");
  EXPECT_TRUE(screen() == before_);
}

TEST_F(GameBoxTest, ARedrawnScreenIsCoveredByTheBoxAgain) {
  // The window repainted while the box waited: the box draws itself again.
  script = {{{WindowEventKind::paint, 0, 0, 0}}, {}, {key_event(VK_RETURN)}};
  headless::clear_presents();
  message_box("Error", "Again");
  int box_presents = 0;
  for (const PresentRecord& p : headless::presents()) box_presents += p.x0 == 300 && p.y0 == 242;
  EXPECT_EQ(box_presents, 3);  // drawn, drawn again over the repainted screen, put back
  EXPECT_TRUE(screen() == before_);
}

}  // namespace
