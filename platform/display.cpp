/*
 * Builds and draws the display list of one screen and keeps it moving between inputs. After reset,
 * areas and widgets are appended to fixed tables and refer to each other by index, so a parent or
 * owner must be added before whatever names it. The first redraw lays the areas out; each one
 * paints background, panels, top-level widgets and menus into the back buffer and then presents
 * it. update_timers changes ticker and blinking widgets in place and redraws through the same
 * path. The widget caches at the end are global, not part of one display.
 */
#include "platform/display.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/message_buffer.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"

// The destructor of any DISPLAY frees these, so alloc_widget_caches must run again before later
// use.
WIDGET_CACHE* widget_caches = nullptr;
int widget_cache_count = 0;

constexpr const char DEFAULT_BACKGROUND[] = "DEFAULT_PIC.RGN";
constexpr uint8_t AREA_TABLE_MESSAGE = 2;

DISPLAY::DISPLAY(int display_kind) {
  // add_guio and add_area call free_pictures on a slot before filling it, so the slots must not
  // start with indeterminate contents.
  std::memset(areas, 0, sizeof areas);
  std::memset(guios, 0, sizeof guios);
  input_mode = INPUT_IDLE;
  area_count = guio_count = area_order_count = top_level_count = 0;
  shaded = 0;
  hot_key_char = 0;
  hot_key_widget = left_click_widget = right_click_widget = -1;
  drag_start_x = drag_start_y = drag_x0 = drag_y0 = drag_x1 = drag_y1 = 0;
  drag_background = background = nullptr;
  print_job = nullptr;
  open_menu = thumb_area = dragged_widget = pending_edit = -1;
  edit_ended_by = 0;
  fade_in = 0;
  expected_guios = expected_areas = 0;
  building = click_watch_set = 0;
  kind = display_kind;
  drawn = guio_overflow = area_overflow = screen_ready = waiting_for_screen = host_uses_565 = 0;
  // Even an empty name differs from this, so the first redraw always sets up a background.
  background_name[0] = 0x01;  // equals no name
  background_name[1] = 0;
  press_reported[0] = press_reported[1] = 0;
  ticker_clock = blink_clock = 0;
}

DISPLAY::~DISPLAY() {
  free_print_job(*this);
  free_widget_caches();
  free_all_pictures();
  free_picture(drag_background);
  free_picture(background);
  release_shared_picture();
}

// Walks only the counted slots, so it must run before the counts are zeroed.
void DISPLAY::free_all_pictures() {
  for (int i = 0; i < area_count; ++i) areas[i].free_pictures();
  for (int i = 0; i < guio_count; ++i) guios[i].free_pictures();
}

// Returns the widget's index, usable until reset, or -1 when the table is full. A parent that is
// not an existing area makes the widget top-level.
int16_t DISPLAY::add_guio(uint32_t kind_flags, int x0, int y0, int x1, int y1, int column, int row, uint32_t style,
                          uint16_t colour1, uint16_t colour2, int layout, int font, uint16_t colour3,
                          const char* text, int32_t user_value, int32_t action, int32_t user_value2,
                          int16_t parent, std::size_t text_capacity) {
  if (guio_count >= DISPLAY_MAX_GUIOS) {
    guio_overflow = 1;
    return -1;
  }
  if (!valid_area(parent)) parent = -1;
  const int16_t n = guio_count++;
  guios[n].free_pictures();  // a slot kept from a screen whose pictures were not freed
  std::memset(&guios[n], 0, sizeof guios[n]);
  guios[n].init(areas, guios, n, kind_flags, x0, y0, x1, y1, column, row, style, colour1, colour2, layout, font,
                colour3, text, user_value, action, user_value2, parent, text_capacity);
  // redraw itself visits only the top_level list; a child depends on its area to be drawn.
  if (parent >= 0) areas[parent].add_item(n);
  else top_level[top_level_count++] = n;
  return n;
}

int16_t DISPLAY::add_area(int x0, int y0, int x1, int y1, int columns, const uint8_t* column_weights, int rows,
                          const uint8_t* row_weights, uint32_t flags, uint16_t colour, int16_t owner) {
  if (area_count >= DISPLAY_MAX_AREAS) {
    area_overflow = 1;
    return -1;
  }
  // Only accepted AREAs go into the table message: it holds exactly the AREA count.
  write_area_record(area_table_buffer, x0, y0, x1, y1, columns, column_weights, rows, row_weights, flags, colour,
                    owner);
  // The table record written above keeps the owner as passed; only the local AREA gets the
  // corrected value.
  if (owner != -1 && !valid_guio(owner)) owner = -1;  // no such widget: an ordinary AREA
  const int16_t n = area_count++;
  areas[n].free_pictures();
  std::memset(&areas[n], 0, sizeof areas[n]);
  areas[n].init(areas, guios, n, x0, y0, x1, y1, columns, column_weights, rows, row_weights, flags, colour, owner);
  area_order[area_order_count++] = n;
  return n;
}

// Without free_pictures, or while waiting for a screen, pictures stay in their slots until
// add_guio or add_area reuses them. The background and its name survive, so a next screen with the
// same name does not load it again. Clearing drawn makes the next redraw lay out the areas.
void DISPLAY::reset(int free_pictures) {
  hot_key_widget = -1;
  hot_key_char = 0;
  if (free_pictures && !waiting_for_screen) free_all_pictures();
  message_buffer.clear();
  area_table_buffer.start(AREA_TABLE_MESSAGE);
  input_mode = INPUT_IDLE;
  area_count = guio_count = area_order_count = top_level_count = 0;
  open_menu = thumb_area = dragged_widget = pending_edit = -1;
  drag_start_x = drag_start_y = drag_x0 = drag_y0 = drag_x1 = drag_y1 = 0;
  drawn = guio_overflow = area_overflow = screen_ready = waiting_for_screen = shaded = click_watch_set = 0;
  press_reported[0] = press_reported[1] = 0;
  free_picture(drag_background);
  drag_background = nullptr;
}

// The rectangle limits only what is presented: the whole list is painted every time. A -1 in any
// coordinate presents the full screen. While building, nothing is drawn and the result is still 1.
int DISPLAY::redraw(int x0, int y0, int x1, int y1) {
  if (building) return 1;
  last_char = 0;
  char path[SCREEN_BACKGROUND_SIZE];
  std::snprintf(path, sizeof path, "%s", screen_manager.get_background_name());
  // With backgrounds off, all named backgrounds share this one name, so changing between such
  // screens loads nothing new.
  if (screen_manager.backgrounds_off && path[0]) std::snprintf(path, sizeof path, "\\");
  if (strcasecmp(path, background_name) != 0) {
    if (!path[0]) {
      // No picture named: the screen keeps whatever was drawn last.
      if (PICTURE* p = grab_picture(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, background)) {
        // The old picture is handed in and may come back as the result; freeing it then would
        // leave background dangling.
        if (p != background) free_picture(background);
        background = p;
      }
      background_name[0] = 0;
    } else {
      // Stored before loading, so a name that fails to load is not tried again on each redraw. If
      // the default fails too, the previous background stays.
      std::snprintf(background_name, sizeof background_name, "%s", path);
      PICTURE* p = load_picture(path, background);
      if (!p) p = load_picture(make_path("QM_DATA", DEFAULT_BACKGROUND), background);
      if (p) {
        if (p != background) free_picture(background);
        background = p;
      }
    }
  }
  if (background) draw_picture(0, 0, background);
  if (!drawn) {
    for (int i = 0; i < area_order_count; ++i) areas[area_order[i]].layout();
    // A new screen shows its widgets as built for a whole period before the first blink or
    // ticker turn, on the host as on a machine it is sent to.
    ticker_clock = blink_clock = get_clock();
  }
  for (int i = 0; i < area_order_count; ++i) {
    AREA& a = areas[area_order[i]];
    if (a.open && !a.is_menu()) a.draw(1);
  }
  for (int i = 0; i < top_level_count; ++i) guios[top_level[i]].draw(1);
  // Open menus get a second pass so that they cover the top-level widgets.
  for (int i = 0; i < area_order_count; ++i) {
    AREA& a = areas[area_order[i]];
    if (a.open && a.is_menu()) a.draw(1);
  }
  // The painting above has covered the earlier shade, so it is applied anew.
  if (shaded && screen_manager.monitor_running) shade_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
  if (fade_in) {
    fade_in = 0;
    fade_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, 20);
  }
  if (x0 == -1 || y0 == -1 || x1 == -1 || y1 == -1) present_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
  else present_rect(x0, y0, x1, y1);
  drawn = 1;
  return 1;
}

// Works by pointing the global back_buffer at the copy during a normal redraw. If the display was
// not yet drawn, that redraw also lays out the areas, and the next real one does so again.
int DISPLAY::draw_into(uint16_t* pixels) {
  if (!pixels || !back_buffer || building) return 0;
  uint16_t* const screen = back_buffer;
  const int kept_char = last_char, kept_presented = screen_presented, kept_drawn = drawn, kept_fade = fade_in;
  back_buffer = pixels;
  // Otherwise the redraw would run the pending fade on the copy.
  fade_in = 0;
  redraw();
  back_buffer = screen;
  // Its presents showed the copy: the screen is shown again as it is.
  present_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
  last_char = kept_char;
  screen_presented = kept_presented;
  // A display not drawn on this screen must not draw its widgets here when they change.
  drawn = kept_drawn;
  fade_in = kept_fade;
  return 1;
}

void DISPLAY::shade_screen() {
  // A second call would darken the already shaded pixels further.
  if (shaded) return;
  shaded = 1;
  shade_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
  present_rect(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1);
}

void DISPLAY::update_timers() {
  const uint32_t now = get_clock();
  // Fires when the period has passed or the clock has gone backwards. Missed periods are not made
  // up: with a ticker clock of 5000, 5999 does nothing, 6000 fires, and 8500 would also fire just
  // once.
  const auto fires = [now](uint32_t* clock, uint32_t period) {
    if (now < *clock || now - *clock >= period) {
      *clock = now;
      return true;
    }
    return false;
  };
  const bool ticker = fires(&ticker_clock, TICKER_PERIOD_MS);
  const bool blink = fires(&blink_clock, BLINK_PERIOD_MS);
  if (!ticker && !blink) return;
  for (int i = 0; i < guio_count; ++i) {
    GUIO& g = guios[i];
    // Moves the first segment to the end: with | as the separator, "A|B|C" becomes "B|C|A". A lone
    // "A" becomes "|A", then "A|", so its first segment alternates between empty and "A".
    if ((g.kind & GUIO_TICKER) && ticker) {
      char first[GUIO_TEXT_SIZE];
      std::snprintf(first, sizeof first, "%s", g.text);
      const char* rest = "";
      if (char* sep = std::strchr(first, TICKER_SEPARATOR)) {
        *sep = 0;
        rest = g.text + (sep - first) + 1;
      }
      // Equal halves, such as "A|A" or an empty text, would look the same after turning, so no
      // redraw is spent on them.
      if (std::strcmp(first, rest) != 0) {
        char turned[GUIO_TEXT_SIZE * 2];
        std::snprintf(turned, sizeof turned, "%s%c%s", rest, TICKER_SEPARATOR, first);
        // A text without a separator grows by one character; at full length its last character is
        // cut here.
        turned[GUIO_TEXT_SIZE - 1] = 0;
        std::memcpy(g.text, turned, GUIO_TEXT_SIZE);
        if (drawn) redraw(g.x0, g.y0, g.x1, g.y1);
      }
    }
    if ((g.kind & GUIO_BLINK) && blink) {
      // The swap changes the stored colours, so two blink periods restore the original pair.
      std::swap(g.colour1, g.colour3);
      if (drawn) redraw(g.x0, g.y0, g.x1, g.y1);
    }
  }
}

int32_t DISPLAY::guio_id(int widget) const { return valid_guio(widget) ? guios[widget].action : 0; }

// Only the low 16 bits of action count: 65541 gives 5, while 65536 gives 0 and so falls back to
// pending_action, as an invalid widget does.
int16_t DISPLAY::guio_value(int widget) const {
  const int16_t value = valid_guio(widget) ? static_cast<int16_t>(guios[widget].action) : 0;
  return value ? value : screen_manager.pending_action;
}

int32_t DISPLAY::guio_object(int widget) const { return valid_guio(widget) ? guios[widget].user_value2 : 0; }
int32_t DISPLAY::guio_item(int widget) const { return valid_guio(widget) ? guios[widget].user_value2 : 0; }
int16_t DISPLAY::guio_drop_target(int widget) const {
  if (!valid_guio(widget)) return -1;
  // The stored index is checked against the current count, so callers get a usable widget or -1.
  const int16_t target = guios[widget].drop_target;
  return valid_guio(target) ? target : -1;
}

void alloc_widget_caches(int machine_count) {
  // Existing caches are kept even if machine_count differs; free them first to change the size.
  if (widget_caches || machine_count <= 0) return;
  widget_caches = new (std::nothrow) WIDGET_CACHE[machine_count];
  if (!widget_caches) fatal_failure("display", 1012, nullptr, FailureKind::memory);
  widget_cache_count = machine_count;
  for (int m = 0; m < machine_count; ++m) widget_caches[m].count = 0;
}

void free_widget_caches() {
  delete[] widget_caches;
  widget_caches = nullptr;
  widget_cache_count = 0;
}

void invalidate_widget_cache(int machine) {
  // Only the count is cleared; the table's contents stay behind it. An unknown machine number is
  // ignored.
  if (widget_caches && machine >= 0 && machine < widget_cache_count) widget_caches[machine].count = 0;
}
