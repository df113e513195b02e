/*
 * Runs the window layer on the headless backend, where scripted events, a set clock and recorded
 * presents take the place of a real screen. A test queues input through the headless calls, pumps
 * the messages, and reads what arrived in the global mouse, key and character variables. Those
 * globals, the hooks and the chosen backend outlive a test, so the fixture sets them before each
 * of its tests. The two backend-choice tests stand outside the fixture, because they change the
 * environment and the command line and let the automatic choice decide.
 */
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/test_program.h"
#include "platform/backend.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "support/boxes.h"
#include "support/scoped_env.h"

namespace {

int g_fonts_loaded = 0;
int g_colours_set = 0;
// The comma operator makes the result 1 whatever the count has reached; open_graphics takes 0 from
// this hook as a failed load.
int load_fonts_ok() { return ++g_fonts_loaded, 1; }
int load_fonts_missing() { return 0; }
void count_colours() { ++g_colours_set; }
int g_closes = 0;
void count_close() { ++g_closes; }

class Window : public ::testing::Test {
 protected:
  // The click latches and the other input globals keep their values from one test to the next, so
  // they are cleared here. The session is forgotten too, so that a test counting font loads starts
  // from a first open.
  void SetUp() override {
    select_backend(BackendKind::headless);
    forget_graphics_session();
    set_graphics_hooks({count_colours, load_fonts_ok, nullptr});
    set_close_handler(default_close_handler);
    g_fonts_loaded = g_colours_set = g_closes = 0;
    mouse_x = mouse_y = left_button_down = left_click_seen = 0;
    right_button_down = right_click_seen = last_key = last_char = 0;
  }
  // Closing comes first, while the headless backend is still chosen. Some tests have closed the
  // graphics themselves by now, so close_graphics has to bear a second call.
  void TearDown() override {
    close_graphics();
    set_graphics_hooks({});
    select_backend(BackendKind::automatic);
  }
  // A failed ASSERT in a helper returns from the helper alone, so the test body still runs on
  // after it. The third argument, 1, asks for full screen.
  void open() { ASSERT_EQ(open_graphics(800, 600, 1, "Kickvale 00/01"), 1); }
};

TEST_F(Window, OpensHeadlessWithABlackBufferShownWhole) {
  open();
  EXPECT_TRUE(backend().headless());
  EXPECT_EQ(graphics_closed, 0);
  ASSERT_NE(back_buffer, nullptr);
  EXPECT_EQ(screen_width, 800);
  EXPECT_EQ(screen_height, 600);
  EXPECT_EQ(screen_pixel_format.red_mask(), 0x7C00u);
  EXPECT_TRUE(headless::window_open());
  EXPECT_TRUE(headless::window_full_screen());
  EXPECT_EQ(is_full_screen(), 1);
  EXPECT_EQ(headless::window_title(), "Kickvale 00/01");
  ASSERT_EQ(headless::presents().size(), 1u);
  const PresentRecord r = headless::presents()[0];
  // Corners are inclusive: the last pixel of an 800 by 600 screen is 799, 599, and the sum is
  // 1398.
  EXPECT_EQ(r.x0 + r.y0 + r.x1 + r.y1, 0 + 0 + 799 + 599);
  EXPECT_EQ(g_fonts_loaded, 1);
  EXPECT_EQ(g_colours_set, 1);
  EXPECT_EQ(get_cursor_shape(), CURSOR_WAIT);

  close_graphics();
  EXPECT_EQ(back_buffer, nullptr);
  EXPECT_EQ(graphics_closed, 1);
  EXPECT_FALSE(headless::window_open());
}

TEST_F(Window, PresentCopiesOnlyRectanglesWhollyOnScreen) {
  open();
  // Both corners belong to the rectangle. So x1 = 800 is one column too far and the call is
  // dropped whole, not clipped, while 5, 5, 5, 5 is a valid rectangle of one pixel.
  struct Case {
    int x0, y0, x1, y1;
    bool copied;
  } cases[] = {
      {0, 0, 800, 599, false}, {0, 0, 799, 599, true}, {-1, 0, 10, 10, false},
      {0, 0, 10, 600, false},  {20, 30, 10, 5, true},  {5, 5, 5, 5, true},
  };
  for (const Case& c : cases) {
    // The full present that ends a round adds a record too, so the list and the flag are reset
    // before the call under test.
    headless::clear_presents();
    screen_presented = 0;
    for (int i = 0; i < 800 * 600; ++i) back_buffer[i] = 0x7FFF;
    present_rect(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(headless::presents().size(), c.copied ? 1u : 0u) << c.x0 << "," << c.x1;
    EXPECT_EQ(screen_presented, c.copied ? 1 : 0);
    // Black is presented over the whole window after each case; the checks below the loop need a
    // window with nothing left of 0x7FFF in it.
    for (int i = 0; i < 800 * 600; ++i) back_buffer[i] = 0;
    present_rect(0, 0, 799, 599);
  }
  // Swapped corners copy the ordered rectangle, and nothing beside it.
  back_buffer[5 * 800 + 10] = 0x1234;
  // The rectangle covers columns 10 to 20 of row 5. Index 5 * 800 + 10 = 4010 is its first corner
  // and 4021 lies one column past its edge, so the first pixel must reach the window and the
  // second must not.
  back_buffer[5 * 800 + 21] = 0x1234;
  present_rect(20, 30, 10, 5);
  const PresentRecord r = headless::presents().back();
  EXPECT_EQ(r.x0, 10);
  EXPECT_EQ(r.y0, 5);
  EXPECT_EQ(r.x1, 20);
  EXPECT_EQ(r.y1, 30);
  EXPECT_EQ(headless::window_pixels()[5 * 800 + 10], 0x1234);
  EXPECT_EQ(headless::window_pixels()[5 * 800 + 21], 0);
}

TEST_F(Window, ScriptedMouseReachesTheGlobals) {
  open();
  headless::mouse_move(123, 456);
  pump_messages();
  EXPECT_EQ(mouse_x, 123);
  EXPECT_EQ(mouse_y, 456);

  headless::push_event({WindowEventKind::left_down, 10, 20, 0});
  pump_messages();
  EXPECT_EQ(left_button_down, 1);
  EXPECT_EQ(left_click_seen, 1);
  headless::push_event({WindowEventKind::left_up, 10, 20, 0});
  pump_messages();
  EXPECT_EQ(left_button_down, 0);
  EXPECT_EQ(left_click_seen, 1) << "the latch waits for its consumer";

  // A press and its release that come together reach the globals in two pumps.
  headless::right_click(5, 6);
  pump_messages();
  EXPECT_EQ(right_button_down, 1);
  EXPECT_EQ(right_click_seen, 1);
  EXPECT_EQ(mouse_x, 5);
  pump_messages();
  EXPECT_EQ(right_button_down, 0);
  EXPECT_EQ(headless::pending_events(), 0u);
}

// Each pump leaves the state of one moment: a button change is seen where it happened
// before a move or that button's next change; other events go on in the same pump.
TEST_F(Window, ButtonChangesAreSeenOnePumpEach) {
  open();
  struct Step {
    int down, x;
  };
  // In the second case the move to 70 is queued behind a press at 40, so the first pump ends with
  // the button down and x still 40. The next pump takes the move and the release together, giving
  // 0 and 70. Moves that come before a press do not hold it up: the last case needs a single pump.
  struct Case {
    const char* what;
    std::vector<WindowEvent> events;
    std::vector<Step> pumps;  // the left button and mouse x after each pump
  } cases[] = {
      {"tap", {{WindowEventKind::mouse_move, 40, 9, 0}, {WindowEventKind::left_down, 40, 9, 0},
               {WindowEventKind::left_up, 40, 9, 0}}, {{1, 40}, {0, 40}}},
      {"press, move, release", {{WindowEventKind::left_down, 40, 9, 0}, {WindowEventKind::mouse_move, 70, 9, 0},
                                {WindowEventKind::left_up, 70, 9, 0}}, {{1, 40}, {0, 70}}},
      {"double tap", {{WindowEventKind::left_down, 40, 9, 0}, {WindowEventKind::left_up, 40, 9, 0},
                      {WindowEventKind::left_down, 40, 9, 0}, {WindowEventKind::left_up, 40, 9, 0}},
       {{1, 40}, {0, 40}, {1, 40}, {0, 40}}},
      {"moves before a press", {{WindowEventKind::mouse_move, 50, 9, 0}, {WindowEventKind::mouse_move, 60, 9, 0},
                                {WindowEventKind::left_down, 60, 9, 0}}, {{1, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    left_button_down = left_click_seen = 0;
    mouse_x = 40;
    for (const WindowEvent& e : c.events) headless::push_event(e);
    for (const Step& s : c.pumps) {
      pump_messages();
      EXPECT_EQ(left_button_down, s.down);
      EXPECT_EQ(mouse_x, s.x);
    }
    // The latch is a flag and not a count: the double tap leaves 1 as well.
    EXPECT_EQ(left_click_seen, 1);
    EXPECT_EQ(headless::pending_events(), 0u);
  }
  // A key and the other button go on in the pump of the press.
  headless::push_event({WindowEventKind::left_down, 1, 1, 0});
  headless::push_event({WindowEventKind::key_down, 0, 0, VK_RETURN});
  headless::push_event({WindowEventKind::right_down, 1, 1, 0});
  pump_messages();
  EXPECT_EQ(last_key, VK_RETURN);
  EXPECT_EQ(left_button_down, 1);
  EXPECT_EQ(right_button_down, 1);
  EXPECT_EQ(headless::pending_events(), 0u);
  last_key = 0;
}

TEST_F(Window, KeysGoThroughTheVirtualKeyTable) {
  open();
  struct Case {
    SDL_Keycode sdl;
    int vk;
    int ch;  // the control character that comes with it, or -1
  } cases[] = {
      {SDLK_a, 'A', -1},           {SDLK_z, 'Z', -1},          {SDLK_0, '0', -1},
      {SDLK_9, '9', -1},           {SDLK_LEFT, VK_LEFT, -1},   {SDLK_RIGHT, VK_RIGHT, -1},
      {SDLK_UP, VK_UP, -1},        {SDLK_DOWN, VK_DOWN, -1},   {SDLK_TAB, VK_TAB, 9},
      {SDLK_RETURN, VK_RETURN, 13}, {SDLK_BACKSPACE, VK_BACK, 8}, {SDLK_DELETE, VK_DELETE, -1},
      {SDLK_ESCAPE, VK_ESCAPE, 27}, {SDLK_PAGEUP, VK_PRIOR, -1}, {SDLK_PAGEDOWN, VK_NEXT, -1},
      {SDLK_HOME, VK_HOME, -1},    {SDLK_END, VK_END, -1},     {SDLK_F1, VK_F1, -1},
      {SDLK_F12, 0x7B, -1},
  };
  for (const Case& c : cases) {
    last_key = 0;
    // No character is -1, so a key that brings none leaves it standing, and the check can tell
    // that apart from a character 0.
    last_char = -1;
    headless::key(c.sdl);
    pump_messages();
    EXPECT_EQ(last_key, c.vk) << c.sdl;
    EXPECT_EQ(last_char, c.ch) << c.sdl;
  }
  EXPECT_EQ(virtual_key_from_sdl(SDLK_CAPSLOCK), 0);
}

TEST_F(Window, TextArrivesAsCp1252Characters) {
  open();
  // C3 A9 is U+00E9, which cp1252 keeps at the same value, 0xE9. Between 0x80 and 0x9F cp1252 has
  // places of its own, so the euro sign, U+20AC, has to be looked up and arrives as 0x80.
  struct Case {
    const char* utf8;
    int last;
  } cases[] = {{"a", 'a'}, {"\xC3\xA9", 0xE9}, {"\xE2\x82\xAC", 0x80}, {"\xC5\x93", 0x9C},
               {"x\xE4\xB8\xAD", 'x'}};  // a character without a cp1252 form is dropped
  for (const Case& c : cases) {
    last_char = 0;
    headless::text(c.utf8);
    pump_messages();
    EXPECT_EQ(last_char, c.last) << c.utf8;
  }
  EXPECT_EQ(utf8_to_cp1252("M\xC3\xBCller \xE2\x80\x9Cok\xE2\x80\x9D"), "M\xFCller \x93ok\x94");
  EXPECT_EQ(cp1252_to_utf8("M\xFCller \x80"), "M\xC3\xBCller \xE2\x82\xAC");
}

// A word typed faster than the game's passes, and a key with its control character,
// reach the readers one key and one character a pump: none replaces another unread.
TEST_F(Window, TypingArrivesOneKeyAndOneCharacterAPump) {
  open();
  headless::text("ab");
  headless::key(SDLK_TAB, true);
  headless::key(SDLK_TAB);
  headless::text("c");
  // Text of two characters is spread over two pumps, while a Tab brings its key and its character
  // 9 in the same one. Shift belongs to the key it was pressed with, so the second Tab shows 0
  // again. The c waits behind both Tabs: the order of typing holds across keys and text.
  struct Pump {
    int key, shift, ch;
  } pumps[] = {{0, 0, 'a'}, {0, 0, 'b'}, {VK_TAB, 1, 9}, {VK_TAB, 0, 9}, {0, 0, 'c'}};
  for (const Pump& p : pumps) {
    // Cleared before each pump, so that a 0 afterwards means nothing of that sort arrived, and not
    // a value left over.
    last_key = last_key_shift = last_char = 0;
    pump_messages();
    EXPECT_EQ(last_key, p.key) << char(p.ch);
    EXPECT_EQ(last_key_shift, p.shift) << char(p.ch);
    EXPECT_EQ(last_char, p.ch);
  }
  EXPECT_EQ(headless::pending_events(), 0u);
  last_key = last_char = 0;
}

TEST_F(Window, CloseBoxGoesToTheGameNotOut) {
  open();
  {
    BoxRecorder boxes;
    headless::close_box();
    pump_messages();
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "Exit");
    EXPECT_EQ(boxes.boxes()[0].text, "Please use the 'Exit Game' option on the menubar");
  }
  set_close_handler(count_close);
  headless::close_box();
  pump_messages();
  EXPECT_EQ(g_closes, 1);
  EXPECT_TRUE(headless::window_open());
}

TEST_F(Window, QuitShowsTheLineShutsDownAndExitsWithItsCode) {
  open();
  // The statement runs in a child process, because the pump ends the process on a quit event and
  // would take the test run with it. The event's last field, 3, must come out as the exit code.
  // The pattern is matched against the child's stderr and wants the logged line before the
  // shutdown's.
  EXPECT_EXIT(
      {
        set_message_box_sink(MessageBoxSink::log);
        test_program::on_shutdown([] { std::fputs("shut down\n", stderr); });
        headless::push_event({WindowEventKind::quit, 0, 0, 3});
        pump_messages();
      },
      ::testing::ExitedWithCode(3), "v3.89 SDL main.cpp 169.*shut down");
}

TEST_F(Window, CursorShapesAndTheWaitCursorSurvivesAMove) {
  open();
  EXPECT_EQ(backend().shown_cursor(), CURSOR_WAIT);
  headless::mouse_move(1, 1);
  pump_messages();
  EXPECT_EQ(backend().shown_cursor(), CURSOR_WAIT);
  set_cursor_shape(CURSOR_HAND);
  EXPECT_EQ(get_cursor_shape(), CURSOR_HAND);
  EXPECT_EQ(backend().shown_cursor(), CURSOR_HAND);
  // The backend is changed without set_cursor_shape knowing, so the shape asked for and the shape
  // shown now differ; refresh_cursor brings back the one asked for.
  backend().set_cursor(CURSOR_ARROW);  // something else changed it
  refresh_cursor();
  EXPECT_EQ(backend().shown_cursor(), CURSOR_HAND);
  // A number that is no known shape is ignored, and the hand stays.
  set_cursor_shape(7);
  EXPECT_EQ(get_cursor_shape(), CURSOR_HAND);
}

TEST_F(Window, SwitchingModesKeepsFontsAndGivesANewBlackScreen) {
  open();
  for (int mode : {0, 1}) {
    // A pixel is dirtied first, else a buffer kept from the old mode could pass for a new black
    // one.
    back_buffer[0] = 0x7FFF;
    headless::clear_presents();
    ASSERT_EQ(open_graphics(800, 600, mode, "Kickvale 00/01"), 1);
    EXPECT_EQ(is_full_screen(), mode);
    EXPECT_EQ(headless::window_full_screen(), mode == 1);
    EXPECT_EQ(back_buffer[0], 0);
    EXPECT_EQ(headless::window_pixels()[0], 0);
    EXPECT_EQ(headless::presents().size(), 1u);
  }
  EXPECT_EQ(g_fonts_loaded, 1);
  // The first open and the two switches each set the colours, which makes 3, while the fonts are
  // loaded once for the session.
  EXPECT_EQ(g_colours_set, 3);
}

TEST_F(Window, FailuresSayWhatFailed) {
  BoxRecorder boxes;
  set_graphics_hooks({nullptr, load_fonts_missing, nullptr});
  EXPECT_EQ(open_graphics(800, 600, 0, "t"), 0);
  close_graphics();
  forget_graphics_session();
  // The failing font hook is still in place, yet this call's box is about the size and the total
  // is 2, so the size is refused before a font failure can be reported.
  EXPECT_EQ(open_graphics(0, 600, 0, "t"), 0);
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_EQ(boxes.boxes()[0].caption, "Error");
  EXPECT_EQ(boxes.boxes()[0].text, "Unable to load the fonts");
  EXPECT_EQ(boxes.boxes()[1].text, "Unable to initialise the graphics - no screen of that size");
}

TEST_F(Window, ClockIsTheFakeOneAndThePumpStoresIt) {
  open();
  headless::set_clock(1000);
  EXPECT_EQ(get_clock(), 1000u);
  headless::advance_clock(250);
  EXPECT_EQ(pump_messages(), 1250u);
  EXPECT_EQ(pump_ticks, 1250u);
}

TEST(BackendChoice, HeadlessWithoutADisplayOrWhenAsked) {
  // The test's own "KV_HEADLESS", whatever the run's environment holds.
  const ScopedEnv headless_asked{"KV_HEADLESS", std::nullopt};
  const char* display = std::getenv("DISPLAY");
  // Copied, because the setenv below may change the memory getenv pointed to; afterwards the
  // pointer serves just to tell set from unset.
  const std::string saved = display ? display : "";
  setenv("DISPLAY", ":999", 1);
  setenv("KV_HEADLESS", "1", 1);
  select_backend(BackendKind::automatic);
  EXPECT_TRUE(backend().headless());
  unsetenv("KV_HEADLESS");
  test_program::set_command_line("-headless");
  select_backend(BackendKind::automatic);
  EXPECT_TRUE(backend().headless());
  test_program::set_command_line("");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  select_backend(BackendKind::automatic);
  EXPECT_TRUE(backend().headless());
  setenv("DISPLAY", ":999", 1);
  // SDL's probing of the session bus leaves a block of the bus library behind.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  select_backend(BackendKind::automatic);
  // The choice does not turn headless for a display that is named but cannot be reached; that
  // comes out in open_graphics, which then changes the backend.
  EXPECT_FALSE(backend().headless());
  // The display cannot be reached: full screen falls back to headless and says so.
  forget_graphics_session();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(open_graphics(800, 600, 1, "t"), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("running without a window"), std::string::npos);
  EXPECT_TRUE(backend().headless());
  close_graphics();
  if (display) setenv("DISPLAY", saved.c_str(), 1); else unsetenv("DISPLAY");
  select_backend(BackendKind::automatic);
}

// A window asked for on the command line that cannot be opened is the graphics failure;
// full screen, the default, and a window the saved options chose run headless and say so
// on stderr in one line.
TEST(BackendChoice, OnlyAWindowAskedForOnTheCommandLineFailsWithoutADisplay) {
  const ScopedEnv headless_asked{"KV_HEADLESS", std::nullopt};
  const char* display = std::getenv("DISPLAY");
  const std::string saved = display ? display : "";
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::string saved_wayland = wayland ? wayland : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  set_graphics_hooks({});
  struct Case {
    const char* display;  // null: none set
    const char* command_line;
    int full_screen;
    int opened;
    const char* said;  // on stderr, or in the failure box
  } cases[] = {
      {nullptr, "-windowed", 0, 0, "Unable to initialise the graphics - no display is set"},
      {nullptr, "", 0, 1, "no display is set; running without a window"},
      {nullptr, "", 1, 1, "no display is set; running without a window"},
      {":999", "-windowed", 0, 0, "Unable to initialise the graphics - "},
      {":999", "", 0, 1, "; running without a window"},
      {":999", "", 1, 1, "; running without a window"},
  };
  // No row sets this variable, so one removal serves them all; a Wayland session could otherwise
  // count as a display in the rows that name none.
  unsetenv("WAYLAND_DISPLAY");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.display ? c.display : "no display") + (c.full_screen ? " full screen " : " windowed ") +
                 c.command_line);
    if (c.display) setenv("DISPLAY", c.display, 1); else unsetenv("DISPLAY");
    test_program::set_command_line(c.command_line);
    // The automatic choice depends on the display and the command line, so it is made after both
    // are set for the row.
    select_backend(BackendKind::automatic);
    forget_graphics_session();
    BoxRecorder boxes;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(open_graphics(800, 600, c.full_screen, "t"), c.opened);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.opened) {
      EXPECT_TRUE(backend().headless());
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
      // One line of ours (the display library may add its own).
      std::size_t ours = 0;
      for (std::size_t at = said.find("kv0001:"); at != std::string::npos; at = said.find("kv0001:", at + 1)) ++ours;
      EXPECT_EQ(ours, 1u) << said;
      EXPECT_EQ(boxes.count(), 0u);
    } else {
      ASSERT_EQ(boxes.count(), 1u);
      EXPECT_EQ(boxes.boxes()[0].caption, "Error");
      // With position 0, rfind can match at the start alone, so a result of 0 means the box text
      // begins with the expected words. The :999 rows leave the reason after the dash open.
      EXPECT_EQ(boxes.texts()[0].rfind(c.said, 0), 0u) << boxes.texts()[0];
    }
    close_graphics();
  }
  test_program::set_command_line("");
  if (display) setenv("DISPLAY", saved.c_str(), 1); else unsetenv("DISPLAY");
  if (wayland) setenv("WAYLAND_DISPLAY", saved_wayland.c_str(), 1);
  select_backend(BackendKind::automatic);
}

}  // namespace
