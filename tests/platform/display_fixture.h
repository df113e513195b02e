// The local display on a headless window with fonts, scripted input and the fake clock.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/status_line.h"
#include "platform/window.h"

// Gives each test a newly opened 800 by 600 headless window. Input state, handlers and the screen
// manager are globals that outlive a test, so SetUp resets them. The helpers only deliver input;
// apart from click, a test must call hit_test itself to have the display act on it.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    select_backend(BackendKind::headless);
    forget_graphics_session();
    set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
    headless::set_clock(100000);
    ASSERT_EQ(open_graphics(800, 600, 0, "display"), 1);
    // Kept because the flag is global; TearDown puts it back.
    saved_scalable_ = scalable_fonts_on;
    scalable_fonts_on = 0;
    mouse_x = mouse_y = left_button_down = left_click_seen = 0;
    right_button_down = right_click_seen = last_key = last_char = 0;
    screen_manager.current_machine = 0;
    screen_manager.seats[0][0].current = nullptr;
    screen_manager.backgrounds_off = 0;
    screen_manager.monitor_running = 0;
    screen_manager.pending_action = 0;
    // The window's own handlers, whatever screens an earlier test installed.
    set_activate_handler(nullptr);
    set_paint_handler(nullptr);
    set_close_handler(default_close_handler);
    set_status_line_dimmer(nullptr);
    d().reset(1);
    d().left_click_widget = d().right_click_widget = -1;
    // Handles messages left from opening the window, so they do not mix with the test's first
    // input.
    pump_messages();
  }
  void TearDown() override {
    d().reset(1);
    scalable_fonts_on = saved_scalable_;
    close_graphics();
    set_graphics_hooks({});
    select_backend(BackendKind::automatic);
  }
  static DISPLAY& d() { return screen_manager.local_display; }

  // Input, each delivered by one pump.
  static void move(int x, int y) {
    headless::mouse_move(x, y);
    pump_messages();
  }
  static void press(int x, int y) {
    headless::mouse_move(x, y);
    headless::push_event({WindowEventKind::left_down, x, y, 0});
    pump_messages();
  }
  static void release() {
    // Releases where the last move left the mouse, so a drag ends at its latest position.
    headless::push_event({WindowEventKind::left_up, mouse_x, mouse_y, 0});
    pump_messages();
  }
  static void key(int code) {
    headless::push_event({WindowEventKind::key_down, 0, 0, code});
    pump_messages();
  }
  static void character(char c) {
    // Without the cast, a character above 127 would turn negative where char is signed.
    headless::push_event({WindowEventKind::char_input, 0, 0, static_cast<unsigned char>(c)});
    pump_messages();
  }
  static void wait(uint32_t ms) {
    headless::advance_clock(ms);
    pump_messages();
  }
  // A click: pressed for one hit test, released for another; the first result.
  static int click(int x, int y) {
    press(x, y);
    const int hit = d().hit_test();
    release();
    // Lets the display see the button up; otherwise the next press would count as still held.
    d().hit_test();
    return hit;
  }
  // A copy, so it can be compared after further drawing.
  static std::vector<uint16_t> screen() { return {back_buffer, back_buffer + 800 * 600}; }
  // Rows are 800 pixels apart and nothing is range-checked: x must stay within 0 to 799 and y
  // within 0 to 599.
  static uint16_t pixel(int x, int y) { return back_buffer[y * 800 + x]; }

  // A clickable cell of an AREA.
  static int16_t cell(int16_t area, int column, int row, const char* text, int32_t action = 1) {
    // The rectangle is left at zero because the AREA places the cell by column and row.
    return d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, column, row, BOX_FILL, PIXEL_NAVY, PIXEL_YELLOW, 12, 1,
                        PIXEL_WHITE, text, 0, action, 0, area);
  }
  static int16_t button(int x0, int y0, int x1, int y1, const char* text, int32_t action = 1, uint32_t kind = GUIO_CLICKABLE) {
    return d().add_guio(kind, x0, y0, x1, y1, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY, PIXEL_GREEN, 12, 1,
                        PIXEL_BLACK, text, 0, action, 0, -1);
  }

  int saved_scalable_ = 0;
};
