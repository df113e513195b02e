// The window that shows the back buffer, the mouse cursors, and the message pump that
// turns the window's events into the global input state every loop reads.
#pragma once
#include <cstdint>

#include "platform/backend.h"

constexpr int CURSOR_ARROW = 0;
constexpr int CURSOR_WAIT = 1;
constexpr int CURSOR_HAND = 2;

// Virtual-key codes the game compares last_key with.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_PRIOR = 0x21;
constexpr int VK_NEXT = 0x22;
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_F1 = 0x70;

// Input state: written only by main_window_proc, read after pump_messages.
extern int mouse_x;
extern int mouse_y;
extern int left_button_down;
extern int left_click_seen;  // set on a left press; cleared by whoever takes the click
extern int right_button_down;
extern int right_click_seen;
extern int last_key;   // the virtual key of the last press; consumers set it back to 0
extern int last_key_shift;  // whether Shift was held with last_key
extern int last_char;  // the last cp1252 character typed
extern uint32_t pump_ticks;

// 1 on success; 0 after the error box. Called again with the other mode to switch.
int open_graphics(int width, int height, int full_screen, const char* title);
void close_graphics();
void restore_desktop_mode();
int is_full_screen();
// Copies the inclusive rectangle to the window; nothing unless it lies wholly on screen.
void present_rect(int x0, int y0, int x1, int y1);

int get_cursor_shape();
void set_cursor_shape(int shape);
void refresh_cursor();

// Drains the window's events; returns the clock it stores in pump_ticks.
uint32_t pump_messages();
// Loops that wait for the user call this before pump_messages rather than spin: it
// returns when the window has an event or timeout_ms have passed. Headless it returns at
// once, as the input is scripted and the clock is the test's.
void wait_for_input(uint32_t timeout_ms);
// The longest such a wait lasts: the pace of a loop's idle passes (blinking, tickers,
// menus opening on hover, a held scroll arrow, the screens' idle calls).
constexpr uint32_t IDLE_PASS_MS = 20;
// The same while a network game runs, whose messages do not end a wait.
constexpr uint32_t NETWORK_IDLE_PASS_MS = 5;
// The game's millisecond clock (monotonic).
uint32_t get_clock();
// Lets about ms of the game's clock pass without spinning: a real window sleeps, a
// headless run moves its fake clock on at once (so its waits end as a user's would).
void idle_wait(uint32_t ms);

void main_window_proc(const WindowEvent& event);
// After a new backend: the next open_graphics is a first open again (fonts, cursor).
void forget_graphics_session();

// Call points for the layers built on the window. Each may be left null.
struct GRAPHICS_HOOKS {
  void (*set_standard_colours)() = nullptr;  // after every buffer allocation
  int (*load_all_fonts)() = nullptr;         // on the first open; 0 when fonts are missing
  void (*free_fonts)() = nullptr;            // at close_graphics
};
void set_graphics_hooks(const GRAPHICS_HOOKS& hooks);

// The window's answers to the close box, activation and repainting. The close box
// never ends the game by itself: by default it shows the "Exit" message.
using WindowHandler = void (*)();
void set_close_handler(WindowHandler handler);
void set_activate_handler(WindowHandler handler);
void set_paint_handler(WindowHandler handler);
void default_close_handler();
