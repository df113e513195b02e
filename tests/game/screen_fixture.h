// The game's screens on a headless window with fonts: the front seat's screen is drawn
// as the monitor draws it, widgets are found by their command, and a screenshot is
// written under $KV_SHOT_DIR when that is set (for a look at the screen).
#pragma once
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/png_writer.h"
#include "platform/window.h"

// A screen that shows and answers nothing, to stack the screens under test on.
inline void blank_draw() {}
inline int blank_event(int) { return 0; }

class ScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    set_graphics_hooks({set_standard_colours, load_all_fonts, free_bitmap_fonts});
    headless::set_clock(100000);
    ASSERT_EQ(open_graphics(800, 600, 0, "screens"), 1);
    last_key = last_char = 0;
  }

  static DISPLAY& d() { return screen_manager.local_display; }
  // Draws the front seat's current screen into the local display and the buffer.
  static void draw() {
    SCREEN_SEAT& s = screen_manager.front_seat();
    ASSERT_NE(s.current, nullptr);
    d().reset(1);
    d().building = 1;
    s.current->draw();
    d().building = 0;
    d().redraw();
  }
  // The first widget carrying the command, -1 for none.
  static int widget(int32_t command) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == command) return i;
    return -1;
  }
  // The first widget showing the text, -1 for none.
  static int widget_text(const char* text) {
    for (int i = 0; i < d().guio_count; ++i)
      if (std::string(d().guios[i].text) == text) return i;
    return -1;
  }
  static int event(int hit) { return screen_manager.front_seat().current->event(hit); }
  // The menu entry showing the text after its margin, -1 for none.
  static int entry(const char* text) {
    for (int i = 0; i < d().guio_count; ++i) {
      std::string shown = d().guios[i].text;
      shown.erase(0, shown.find_first_not_of(' '));
      if (d().guios[i].action && shown == text) return i;
    }
    return -1;
  }
  // The widget used (and let go over `onto`, itself when -1); the screen drawn again when it asks.
  static int use(int w, int onto = -1) {
    EXPECT_GE(w, 0);
    if (w < 0) return 0;
    d().guios[w].drop_target = static_cast<int16_t>(onto);
    const int r = event(w);
    if (r == SCREEN_REDRAW || r == SCREEN_REDRAW_AGAIN) draw();
    return r;
  }
  // The current screen's event for the widget with the command.
  static int command(int32_t cmd) {
    const int w = widget(cmd);
    EXPECT_GE(w, 0) << "no widget with command " << cmd;
    return event(w);
  }
  static int press_key(int key, int ch = 0) {
    last_key = key;
    last_char = ch;
    return event(-1);
  }
  // What the monitor does on -9: the stacked screen on top goes and the one below runs its
  // event again with `resuming` set. Its result.
  static int close_top() {
    SCREEN_SEAT& s = screen_manager.front_seat();
    SCREEN_ENTRY* top = s.last;
    if (!top || !top->prev) return 0;
    s.last = top->prev;
    s.last->next = nullptr;
    s.current = s.last;
    --s.entry_count;
    if (top->stacked) --s.stacked_count;
    // The objects the screen kept go with its entry, as when the manager frees it.
    if (top->freed) top->freed(top);
    for (SCREEN_PARAM& p : top->params) delete[] p.text;
    delete top;
    screen_manager.resuming = 1;
    const int result = s.current->event(-1);
    screen_manager.resuming = 0;
    return result;
  }
  // Passes of the monitor over the window until its input is all read: one pump's input,
  // the widget it hit to the current screen, and the screen drawn anew when it asks. The
  // first other result ends them and is given; 0 when none came.
  static int read_input() {
    for (int spare = 3; spare > 0;) {
      pump_messages();
      const int result = event(d().hit_test());
      if (result == SCREEN_REDRAW || result == SCREEN_REDRAW_AGAIN) draw();
      else if (result != 0) return result;
      if (headless::pending_events() == 0) --spare;
    }
    return 0;
  }
  // The draw callback of the current screen.
  static ScreenDraw current_draw() { return screen_manager.front_seat().current->draw; }
  // The one-line texts of the drawn screen wider than their widget in the font each is
  // drawn in (typed texts and wrapped ones aside).
  static std::vector<std::string> cut_texts() {
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (!g.text[0] || (g.kind & (GUIO_EDIT | GUIO_PICTURE)) || (g.layout & TEXT_WRAP) || std::strchr(g.text, '\n'))
        continue;
      if (g.x1 <= g.x0) continue;  // not laid out: a closed menu's entry
      if (get_text_width(g.shown_font(), g.text) > g.x1 - g.x0 + 1) out.push_back(g.text);
    }
    return out;
  }
  // Draws the current screen in each font setting and expects every one-line text inside
  // its widget; the shots are <name>_futuristic and <name>_traditional.
  static void expect_labels_fit(const std::string& name) {
    const int saved = scalable_fonts_on;
    for (const int scalable : {1, 0}) {
      scalable_fonts_on = scalable;
      draw();
      const std::string setting = scalable ? "_futuristic" : "_traditional";
      EXPECT_EQ(cut_texts(), std::vector<std::string>{}) << name << setting;
      shot((name + setting).c_str());
    }
    scalable_fonts_on = saved;
  }
  static void shot(const char* name) {
    const char* dir = std::getenv("KV_SHOT_DIR");
    if (dir && *dir) write_screen_png((std::string(dir) + "/" + name + ".png").c_str());
  }
};
