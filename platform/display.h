// The display list of one screen: a fixed table of panels (AREA) and widgets (GUIO), a
// background picture, and the state that input handling and the remote display need.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/area.h"
#include "platform/guio.h"
#include "platform/picture.h"

class NETWORK;
class MESSAGE_BUFFER;

constexpr int DISPLAY_AREA_SLOTS = 250;
constexpr int DISPLAY_GUIO_SLOTS = 1200;
constexpr int DISPLAY_MAX_AREAS = 249;   // add_area refuses the 250th
constexpr int DISPLAY_MAX_GUIOS = 1199;  // add_guio refuses the 1200th

constexpr int INPUT_IDLE = 0;
constexpr int INPUT_MENU = 1;
constexpr int INPUT_THUMB = 2;
constexpr int INPUT_DRAG = 3;

constexpr int MENU_HOVER_DELAY_MS = 300;
// edit_ended_by for a field whose editing a click elsewhere ended.
constexpr int EDIT_ENDED_BY_CLICK = -1;
constexpr int TICKER_PERIOD_MS = 1000;
constexpr int BLINK_PERIOD_MS = 100;

class DISPLAY {
 public:
  explicit DISPLAY(int display_kind);
  ~DISPLAY();
  DISPLAY(const DISPLAY&) = delete;
  DISPLAY& operator=(const DISPLAY&) = delete;

  int16_t add_guio(uint32_t kind_flags, int x0, int y0, int x1, int y1, int column, int row, uint32_t style,
                   uint16_t colour1, uint16_t colour2, int layout, int font, uint16_t colour3, const char* text,
                   int32_t user_value, int32_t action, int32_t user_value2, int16_t parent,
                   std::size_t text_capacity = 0);
  int16_t add_area(int x0, int y0, int x1, int y1, int columns, const uint8_t* column_weights, int rows,
                   const uint8_t* row_weights, uint32_t flags, uint16_t colour, int16_t owner);
  void reset(int free_pictures);
  int redraw(int x0 = -1, int y0 = -1, int x1 = -1, int y1 = -1);
  // Draws the screen into `pixels` (screen_width x screen_height) as redraw draws it, and
  // leaves the screen, the keys and this display's drawn state as they were: a host's copy
  // of what it served a remote machine.
  int draw_into(uint16_t* pixels);
  void shade_screen();
  int hit_test();
  void update_timers();

  // Remote display messages. The screen goes in four parts: 0 new screen, 2 AREA table,
  // 1 GUIO table, 3 draw; send_screen gives the bytes sent, or 0.
  void send_full_screen(NETWORK* network, int16_t connection);
  int32_t send_screen(NETWORK* network, int16_t connection, int part);
  // Carries out one received message (its length in message.length): the widget used
  // for a widget report, -2 when the host closed the game, -1 otherwise.
  int interpret_message(NETWORK* network, int16_t connection, MESSAGE_BUFFER& message);
  int request_screen(NETWORK* network, int16_t connection, int part);
  int request_screen_again(NETWORK* network);
  int send_widget_input(NETWORK* network, int16_t widget);

  // What a screen's event callback reads of a reported widget.
  int32_t guio_id(int widget) const;
  int16_t guio_value(int widget) const;
  int32_t guio_object(int widget) const;
  int32_t guio_item(int widget) const;
  // The widget the pointer was released over when the widget was used, as the local
  // pointer or a remote machine's report left it; -1 until set and for no widget.
  int16_t guio_drop_target(int widget) const;

  // The parts of hit_test, one per input mode.
  int track_idle();
  int track_menu();
  int track_thumb();
  int track_drag();
  int scroll_bar_click(AREA& area);
  int edit_field_input(GUIO& field);
  // The edit field after (or with back, before) the one given, in scan order, wrapping.
  int16_t neighbour_edit_field(int16_t from, bool back);

  bool valid_guio(int widget) const { return widget >= 0 && widget < guio_count; }
  bool valid_area(int area) const { return area >= 0 && area < area_count; }

  int32_t input_mode;
  AREA areas[DISPLAY_AREA_SLOTS];
  GUIO guios[DISPLAY_GUIO_SLOTS];
  int16_t area_count;
  int16_t guio_count;
  int16_t area_order[DISPLAY_AREA_SLOTS];
  int16_t top_level[DISPLAY_GUIO_SLOTS];
  int16_t area_order_count;
  int16_t top_level_count;
  int32_t shaded;
  uint8_t hot_key_char;
  int16_t hot_key_widget;
  int16_t left_click_widget;
  int16_t right_click_widget;
  int32_t drag_start_x, drag_start_y;
  int32_t drag_x0, drag_y0, drag_x1, drag_y1;
  PICTURE* drag_background;
  PICTURE* background;
  void* print_job;
  int16_t open_menu;
  int16_t thumb_area;
  int16_t dragged_widget;
  int16_t pending_edit;
  // How the editing of the last field reported ended: VK_RETURN, VK_TAB or
  // EDIT_ENDED_BY_CLICK; 0 when not known here (a report from a remote machine).
  int32_t edit_ended_by;
  // A left press that ended the editing of a changed field: the field is reported first,
  // then, at the next hit test and across a new drawing of the screen, the press.
  struct HELD_PRESS {
    int32_t kept = 0;
    int32_t x = 0, y = 0;
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the widget that was under it
  } held_press;
  int32_t fade_in;
  int16_t expected_guios, expected_areas;
  int32_t building;
  // The screen being built set its left-click watch: the watch goes with the screen.
  int32_t click_watch_set;
  int32_t kind;  // 0 own screen, 1 mirror for seats served over a connection
  int32_t drawn;
  int32_t guio_overflow;
  int32_t area_overflow;
  int32_t screen_ready;
  int32_t waiting_for_screen;
  // The number of the screen: at the host, the one it last sent whole; at a remote
  // machine, the one it shows (0 from a host that numbers none), sent back with each
  // input so that the host reads the input against the screen it was made on.
  uint32_t screen_number = 0;
  int32_t host_uses_565;
  char background_name[260];
  // A pressed widget is reported once per press of its button (left, right).
  int32_t press_reported[2];

  // Clocks of the tickers and of the blinking widgets.
  uint32_t ticker_clock;
  uint32_t blink_clock;

 private:
  int requested_cursor = 0;
  // Calls f(widget) for the widgets that can be hit, in scan order; f gives true to stop.
  template <typename F>
  void scan_widgets(F f, bool with_scroll_bars);
  void close_all_menus();
  void hold_press();
  int take_held_press();
  void free_all_pictures();
};

// One slot per machine: a GUIO count and a copy of a whole GUIO table.
struct WIDGET_CACHE {
  int16_t count;
  GUIO table[DISPLAY_GUIO_SLOTS];
};
extern WIDGET_CACHE* widget_caches;
extern int widget_cache_count;
void alloc_widget_caches(int machine_count);
void free_widget_caches();
void invalidate_widget_cache(int machine);
