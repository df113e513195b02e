// The window, its cursors and the message pump.
#include "platform/window.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <thread>
#include <utility>

#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/platform_text.h"
#include "platform/program_hooks.h"
#include "platform/screen.h"
#include "platform/textutil.h"

int mouse_x = 0;
int mouse_y = 0;
int left_button_down = 0;
int left_click_seen = 0;
int right_button_down = 0;
int right_click_seen = 0;
int last_key = 0;
int last_key_shift = 0;
int last_char = 0;
uint32_t pump_ticks = 0;

namespace {

int g_full_screen = 0;
int g_first_open = 1;
int g_desktop_width = -1;
int g_desktop_height = -1;
int g_cursor_shape = -1;
GRAPHICS_HOOKS g_hooks = {set_standard_colours, load_all_fonts, free_bitmap_fonts};
WindowHandler g_close_handler = default_close_handler;
WindowHandler g_activate_handler = nullptr;
WindowHandler g_paint_handler = nullptr;

// The whole-or-nothing test of the screen: corners ordered, nothing off the screen.
bool rect_on_screen(int* x0, int* y0, int* x1, int* y1) {
  if (graphics_closed || !back_buffer) return false;
  if (*x0 > *x1) std::swap(*x0, *x1);
  if (*y0 > *y1) std::swap(*y0, *y1);
  return *x0 >= 0 && *y0 >= 0 && *x1 < screen_width && *y1 < screen_height;
}

void graphics_failure(const std::string& what) {
  platform_text(message_caption, sizeof message_caption, "Error");
  platform_text(message_text, sizeof message_text,
              "Unable to initialise the graphics - <%s - What failed on this machine>", what.c_str());
  message_box(message_caption, message_text);
  left_button_down = 0;
}

void show_shape(int shape) { backend().set_cursor(shape); }

constexpr int LEFT_BUTTON = 1;
constexpr int RIGHT_BUTTON = 2;
int button_of(WindowEventKind kind) {
  switch (kind) {
    case WindowEventKind::left_down:
    case WindowEventKind::left_up:
      return LEFT_BUTTON;
    case WindowEventKind::right_down:
    case WindowEventKind::right_up:
      return RIGHT_BUTTON;
    default:
      return 0;
  }
}

}  // namespace

void set_graphics_hooks(const GRAPHICS_HOOKS& hooks) { g_hooks = hooks; }
void set_close_handler(WindowHandler handler) { g_close_handler = handler; }
void set_activate_handler(WindowHandler handler) { g_activate_handler = handler; }
void set_paint_handler(WindowHandler handler) { g_paint_handler = handler; }

void default_close_handler() {
  platform_text(message_caption, sizeof message_caption, "Exit");
  platform_text(message_text, sizeof message_text, "Please use the 'Exit Game' option on the menubar");
  message_box(message_caption, message_text);
}

int open_graphics(int width, int height, int full_screen, const char* title) {
  set_left_button_latch(&left_button_down);
  if (width <= 0 || height <= 0) {
    graphics_failure("no screen of that size");
    return 0;
  }
  std::string error;
  // Only a window asked for on the command line makes a missing display a failure; full
  // screen, and a window the saved options chose, carry on headless and say so.
  const bool window_required = !full_screen && program_has_option("-windowed");
  if (backend_without_display()) {
    if (window_required) {
      graphics_failure("no display is set (DISPLAY or WAYLAND_DISPLAY)");
      return 0;
    }
    if (g_first_open) std::fprintf(stderr, "kv0001: no display is set; running without a window\n");
  }
  if (!backend().init_video(&error)) {
    // No display after all: an automatic choice carries on without a window unless a
    // window was asked for.
    if (!backend_choice_automatic() || backend().headless() || window_required) {
      graphics_failure(error);
      return 0;
    }
    std::fprintf(stderr, "kv0001: %s; running without a window\n", error.c_str());
    select_backend(BackendKind::headless);
    install_system_message_box();
    forget_graphics_session();
  }
  Backend& b = backend();
  if (g_first_open) {
    graphics_closed = 1;
    b.desktop_size(&g_desktop_width, &g_desktop_height);
  }
  if (!b.open_window(width, height, full_screen != 0, title ? title : "", &error)) {
    graphics_failure(error);
    return 0;
  }
  if (g_first_open && g_cursor_shape != CURSOR_WAIT) {
    g_cursor_shape = CURSOR_WAIT;
    show_shape(g_cursor_shape);
  } else if (g_cursor_shape >= 0) {
    show_shape(g_cursor_shape);
  }

  delete[] back_buffer;
  back_buffer = nullptr;
  screen_width = width;
  screen_height = height;
  back_buffer = new (std::nothrow) uint16_t[static_cast<std::size_t>(width) * height];
  screen_pixel_format = {{0, 0, 0, 0, 0x7C00, 0x3E0, 0x1F, 0}};
  if (!back_buffer) {
    graphics_closed = 1;
    graphics_failure("no memory for the screen buffer");
    return 0;
  }

  graphics_closed = 0;
  set_presenter(present_rect);
  if (g_hooks.set_standard_colours) g_hooks.set_standard_colours();
  if (g_first_open) {
    g_first_open = 0;
    if (g_hooks.load_all_fonts && !g_hooks.load_all_fonts()) {
      platform_text(message_caption, sizeof message_caption, "Error");
      platform_text(message_text, sizeof message_text, "Unable to load the fonts");
      message_box(message_caption, message_text);
      left_button_down = 0;
      return 0;
    }
  }
  for (std::size_t i = 0, n = static_cast<std::size_t>(width) * height; i < n; ++i)
    back_buffer[i] = 0;  // black in every pixel format
  present_rect(0, 0, width - 1, height - 1);
  g_full_screen = full_screen != 0;
  return 1;
}

void close_graphics() {
  Backend& b = backend();
  b.close_window();  // puts back the system cursor and frees ours
  delete[] back_buffer;
  back_buffer = nullptr;
  graphics_closed = 1;
  restore_desktop_mode();
  if (g_hooks.free_fonts) g_hooks.free_fonts();
}

// Full screen is the desktop's own mode scaled, so there is no mode to restore.
void restore_desktop_mode() {}

int is_full_screen() { return g_full_screen; }

void present_rect(int x0, int y0, int x1, int y1) {
  if (!rect_on_screen(&x0, &y0, &x1, &y1)) return;
  backend().present(back_buffer, screen_width, screen_height, x0, y0, x1, y1);
  screen_presented = 1;
}

void forget_graphics_session() {
  g_first_open = 1;
  g_cursor_shape = -1;
  g_full_screen = 0;
  g_desktop_width = g_desktop_height = -1;
}

int get_cursor_shape() { return g_cursor_shape; }

void set_cursor_shape(int shape) {
  if (shape < CURSOR_ARROW || shape > CURSOR_HAND || shape == g_cursor_shape) return;
  g_cursor_shape = shape;
  show_shape(shape);
}

void refresh_cursor() {
  if (g_cursor_shape >= 0 && backend().shown_cursor() != g_cursor_shape) show_shape(g_cursor_shape);
}

uint32_t get_clock() { return get_time_ms(); }

void wait_for_input(uint32_t timeout_ms) { backend().wait_event(timeout_ms); }

void idle_wait(uint32_t ms) {
  if (backend().headless())
    headless::advance_clock(ms);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

uint32_t pump_messages() {
  Backend& b = backend();
  WindowEvent event;
  // The display reads the button states between pumps, so a press and its release in
  // one pump would leave no trace. After a button changes, the events that would hide
  // the change (a move, or that button changing back) wait for the next pump.
  // Likewise the readers take one key and one character a pump: a second key, or a
  // second character, waits for the next pump rather than replace the first.
  int changed = 0;  // LEFT_BUTTON | RIGHT_BUTTON
  bool keyed = false, typed = false;
  while (b.poll_event(&event)) {
    const int button = button_of(event.kind);
    const bool key = event.kind == WindowEventKind::key_down, character = event.kind == WindowEventKind::char_input;
    if ((changed && (event.kind == WindowEventKind::mouse_move || (button & changed))) || (key && (keyed || typed)) ||
        (character && typed)) {
      b.put_back(event);
      break;
    }
    changed |= button;
    keyed = keyed || key;
    typed = typed || character;
    if (event.kind == WindowEventKind::quit) {
      // The system is ending the session: the line goes to the log, as a modal box
      // would keep the process alive against that request.
      if (message_box_sink() == MessageBoxSink::interactive) set_message_box_sink(MessageBoxSink::log);
      report_failure("main", 169);
      left_button_down = 0;
      program_shutdown();
      std::exit(event.code);
    }
    main_window_proc(event);
  }
  pump_ticks = get_clock();
  return pump_ticks;
}

void main_window_proc(const WindowEvent& event) {
  switch (event.kind) {
    case WindowEventKind::mouse_move:
      mouse_x = event.x & 0xFFFF;
      mouse_y = event.y & 0xFFFF;
      refresh_cursor();
      break;
    case WindowEventKind::left_down:
      left_button_down = 1;
      left_click_seen = 1;
      break;
    case WindowEventKind::left_up:
      left_button_down = 0;
      break;
    case WindowEventKind::right_down:
      right_button_down = 1;
      right_click_seen = 1;
      break;
    case WindowEventKind::right_up:
      right_button_down = 0;
      break;
    case WindowEventKind::key_down:
      last_key = event.code;
      last_key_shift = event.shift ? 1 : 0;
      break;
    case WindowEventKind::char_input:
      last_char = event.code & 0xFF;
      break;
    case WindowEventKind::close_request:
      if (g_close_handler) g_close_handler();
      break;
    case WindowEventKind::activate:
      if (g_activate_handler) g_activate_handler();
      break;
    case WindowEventKind::paint:
      if (g_paint_handler) {
        g_paint_handler();
      } else if (!graphics_closed) {
        present_rect(0, 0, screen_width - 1, screen_height - 1);
      }
      break;
    case WindowEventKind::deactivate:
    case WindowEventKind::quit:
      break;
  }
}
