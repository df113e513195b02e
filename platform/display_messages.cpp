// The display's side of the remote display messages: sending a screen in four parts,
// reporting the widget used, and carrying out every message that reaches a display.
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>

#include "platform/display.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/network.h"
#include "platform/print.h"
#include "platform/remote_display.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/sound.h"
#include "platform/status_line.h"
#include "platform/window.h"

// While this is null, display_send sends nothing and returns 0.
DISPLAY_SEND display_send_hook = nullptr;
// The connection the last accepted screen header or table came from; requests and widget input go
// back to it.
int16_t host_connection = 0;

namespace {

// The 21 lowest bits, one for each part a widget record can name. The reader refuses a mask with a
// bit outside them.
constexpr uint32_t WIRE_ALL = 0x1FFFFF;
constexpr std::size_t STATUS_TEXT_SIZE = 500;
constexpr std::size_t PRINT_LINE_SIZE = 1000;

// One widget as it travels: the fields of the GUIO table, cut to their wire widths.
struct WIRE_GUIO {
  uint32_t kind, style;
  int32_t bound;
  int16_t x0, y0, x1, y1;
  uint8_t column;
  int16_t row;
  uint16_t colour1, colour2;
  int32_t layout;
  int8_t font;
  uint16_t colour3;
  char text[GUIO_TEXT_SIZE];
  int16_t user_value;
  int32_t action, user_value2;
  int16_t parent;
  int16_t reference;
  int16_t convert;  // the colours that came as the host's (bits 1, 2, 4)
};

// Scratch for encoding and reading one GUIO table: no allocation per message.
WIRE_GUIO wire_table[DISPLAY_GUIO_SLOTS];

// The number of the last screen sent whole, and of the one each connection was sent last.
uint32_t g_last_screen_number = 0;
// Indexed by connection number, which counts from 1, hence the extra slot. 0 means that no
// numbered screen has gone to that connection.
uint32_t g_screen_number_sent[NETWORK_CONNECTIONS + 1] = {};

bool is_menu_area(const DISPLAY& d, int area) { return d.valid_area(area) && d.areas[area].is_menu(); }

// A widget's fields from the widget alone and its display's AREAs (cached copies are
// read the same way). The given rectangle goes, so that the receiver places the cells of
// its own AREAs as the host does; a menu entry's text goes without its indent.
void to_wire(const DISPLAY& d, const GUIO& g, WIRE_GUIO* w) {
  std::memset(w, 0, sizeof *w);
  w->kind = g.kind;
  w->style = g.style;
  // Only the fact that the text is bound travels; the pointer itself means nothing on another
  // machine.
  w->bound = g.bound_text != nullptr || g.remote_bound;
  w->x0 = static_cast<int16_t>(g.given_x0);
  w->y0 = static_cast<int16_t>(g.given_y0);
  w->x1 = static_cast<int16_t>(g.given_x1);
  w->y1 = static_cast<int16_t>(g.given_y1);
  w->column = static_cast<uint8_t>(g.column);
  w->row = static_cast<int16_t>(g.row);
  w->colour1 = g.colour1;
  w->colour2 = g.colour2;
  w->layout = g.layout;
  w->font = static_cast<int8_t>(g.font);
  w->colour3 = g.colour3;
  const char* t = g.text;
  if (is_menu_area(d, g.parent) && std::strncmp(t, "     ", 5) == 0) t += 5;
  std::snprintf(w->text, sizeof w->text, "%.*s", static_cast<int>(sizeof w->text - 1), t);
  w->user_value = static_cast<int16_t>(g.user_value);
  w->action = g.action;
  w->user_value2 = g.user_value2;
  w->parent = g.parent;
  // Index 0 is a real neighbour, so "none" has to be -1 and cannot be left to the memset.
  w->reference = -1;
}

// Whether the field of `bit` is non-zero, or (with b) differs.
bool field_set(const WIRE_GUIO& a, uint32_t bit) {
  // A zero field need not be sent, because the reader starts from a zeroed record. A parent of 0
  // is therefore left out, while a parent of -1 is sent. The reference and cache bits are no
  // fields of a widget and fall to the default.
  switch (bit) {
    case WIRE_KIND: return a.kind != 0;
    case WIRE_STYLE: return a.style != 0;
    case WIRE_BOUND: return a.bound != 0;
    case WIRE_X0: return a.x0 != 0;
    case WIRE_Y0: return a.y0 != 0;
    case WIRE_X1: return a.x1 != 0;
    case WIRE_Y1: return a.y1 != 0;
    case WIRE_COLUMN: return a.column != 0;
    case WIRE_ROW: return a.row != 0;
    case WIRE_COLOUR_1: return a.colour1 != 0;
    case WIRE_COLOUR_2: return a.colour2 != 0;
    case WIRE_LAYOUT: return a.layout != 0;
    case WIRE_FONT: return a.font != 0;
    case WIRE_COLOUR_3: return a.colour3 != 0;
    case WIRE_TEXT: return a.text[0] != 0;
    case WIRE_USER_VALUE: return a.user_value != 0;
    case WIRE_ACTION: return a.action != 0;
    case WIRE_USER_VALUE_2: return a.user_value2 != 0;
    case WIRE_PARENT: return a.parent != 0;
    default: return false;
  }
}

bool field_differs(const WIRE_GUIO& a, const WIRE_GUIO& b, uint32_t bit) {
  // Used against a neighbour and against the cached copy. Unlike field_set it also notices a field
  // that has gone back to zero: a value that went from 5 to 0 counts as different and is sent as
  // 0.
  switch (bit) {
    case WIRE_KIND: return a.kind != b.kind;
    case WIRE_STYLE: return a.style != b.style;
    case WIRE_BOUND: return a.bound != b.bound;
    case WIRE_X0: return a.x0 != b.x0;
    case WIRE_Y0: return a.y0 != b.y0;
    case WIRE_X1: return a.x1 != b.x1;
    case WIRE_Y1: return a.y1 != b.y1;
    case WIRE_COLUMN: return a.column != b.column;
    case WIRE_ROW: return a.row != b.row;
    case WIRE_COLOUR_1: return a.colour1 != b.colour1;
    case WIRE_COLOUR_2: return a.colour2 != b.colour2;
    case WIRE_LAYOUT: return a.layout != b.layout;
    case WIRE_FONT: return a.font != b.font;
    case WIRE_COLOUR_3: return a.colour3 != b.colour3;
    case WIRE_TEXT: return std::strcmp(a.text, b.text) != 0;
    case WIRE_USER_VALUE: return a.user_value != b.user_value;
    case WIRE_ACTION: return a.action != b.action;
    case WIRE_USER_VALUE_2: return a.user_value2 != b.user_value2;
    case WIRE_PARENT: return a.parent != b.parent;
    default: return false;
  }
}

// Whether two widgets agree in every field a reference stands for, so that the later record can
// name the earlier one instead of repeating them.
bool same_shared(const WIRE_GUIO& a, const WIRE_GUIO& b) {
  for (uint32_t bit = 1; bit <= WIRE_PARENT; bit <<= 1)
    if ((bit & WIRE_SHARED) && field_differs(a, b, bit)) return false;
  return true;
}

// The bytes one field adds to a record. Text counts its characters and three more, so "OK" is 5.
// The cache bit is a mere flag and adds nothing; a reference takes the default of 2.
int32_t field_size(const WIRE_GUIO& a, uint32_t bit) {
  switch (bit) {
    case WIRE_KIND: case WIRE_STYLE: case WIRE_BOUND: case WIRE_LAYOUT: case WIRE_ACTION: case WIRE_USER_VALUE_2:
      return 4;
    case WIRE_COLUMN: case WIRE_FONT: return 1;
    case WIRE_TEXT: return 2 + static_cast<int32_t>(std::strlen(a.text)) + 1;
    case WIRE_FROM_CACHE: return 0;
    default: return 2;
  }
}

// Starts with the 4 bytes of the mask. A record with kind, x0 and the text "OK" comes to 4 + 4 + 2
// + 5 = 15. The sum only serves to choose the shortest form; put_fields does the writing.
int32_t encoded_size(const WIRE_GUIO& a, uint32_t mask) {
  int32_t size = 4;
  for (uint32_t bit = 1; bit <= WIRE_FROM_CACHE; bit <<= 1)
    if (mask & bit) size += field_size(a, bit);
  return size;
}

// The order of these lines is the message format. get_fields has to read in the same order, so a
// field added or moved here must be added or moved there too.
void put_fields(MESSAGE_BUFFER& m, const WIRE_GUIO& a, uint32_t mask) {
  m.put_u32(mask);
  if (mask & WIRE_KIND) m.put_u32(a.kind);
  if (mask & WIRE_STYLE) m.put_u32(a.style);
  if (mask & WIRE_BOUND) m.put_i32(a.bound);
  if (mask & WIRE_X0) m.put_i16(a.x0);
  if (mask & WIRE_Y0) m.put_i16(a.y0);
  if (mask & WIRE_X1) m.put_i16(a.x1);
  if (mask & WIRE_Y1) m.put_i16(a.y1);
  if (mask & WIRE_COLUMN) m.put_u8(a.column);
  if (mask & WIRE_ROW) m.put_i16(a.row);
  if (mask & WIRE_COLOUR_1) m.put_u16(a.colour1);
  if (mask & WIRE_COLOUR_2) m.put_u16(a.colour2);
  if (mask & WIRE_LAYOUT) m.put_i32(a.layout);
  if (mask & WIRE_FONT) m.put_u8(static_cast<uint8_t>(a.font));
  if (mask & WIRE_COLOUR_3) m.put_u16(a.colour3);
  if (mask & WIRE_TEXT) m.put_str(a.text);
  if (mask & WIRE_USER_VALUE) m.put_i16(a.user_value);
  if (mask & WIRE_ACTION) m.put_i32(a.action);
  if (mask & WIRE_USER_VALUE_2) m.put_i32(a.user_value2);
  if (mask & WIRE_PARENT) m.put_i16(a.parent);
  if (mask & WIRE_REFERENCE) m.put_i16(a.reference);
}

// Reads the fields the mask names over what `a` holds; 0 when one is missing.
int get_fields(MESSAGE_BUFFER& m, WIRE_GUIO* a, uint32_t mask) {
  // The mask has been read by the caller, which needs it first to pick the starting values. After
  // the first failed read, the rest are skipped.
  int ok = 1;
  uint8_t byte = 0;
  if (ok && (mask & WIRE_KIND)) ok = m.get_u32(&a->kind);
  if (ok && (mask & WIRE_STYLE)) ok = m.get_u32(&a->style);
  if (ok && (mask & WIRE_BOUND)) ok = m.get_i32(&a->bound);
  if (ok && (mask & WIRE_X0)) ok = m.get_i16(&a->x0);
  if (ok && (mask & WIRE_Y0)) ok = m.get_i16(&a->y0);
  if (ok && (mask & WIRE_X1)) ok = m.get_i16(&a->x1);
  if (ok && (mask & WIRE_Y1)) ok = m.get_i16(&a->y1);
  if (ok && (mask & WIRE_COLUMN)) ok = m.get_u8(&a->column);
  if (ok && (mask & WIRE_ROW)) ok = m.get_i16(&a->row);
  if (ok && (mask & WIRE_COLOUR_1)) ok = m.get_u16(&a->colour1);
  if (ok && (mask & WIRE_COLOUR_2)) ok = m.get_u16(&a->colour2);
  if (ok && (mask & WIRE_LAYOUT)) ok = m.get_i32(&a->layout);
  if (ok && (mask & WIRE_FONT)) {
    ok = m.get_u8(&byte);
    // The font travels as an unsigned byte; the cast brings 255 back to -1.
    a->font = static_cast<int8_t>(byte);
  }
  if (ok && (mask & WIRE_COLOUR_3)) ok = m.get_u16(&a->colour3);
  if (ok && (mask & WIRE_TEXT)) ok = m.get_str(a->text, sizeof a->text);
  if (ok && (mask & WIRE_USER_VALUE)) ok = m.get_i16(&a->user_value);
  if (ok && (mask & WIRE_ACTION)) ok = m.get_i32(&a->action);
  if (ok && (mask & WIRE_USER_VALUE_2)) ok = m.get_i32(&a->user_value2);
  if (ok && (mask & WIRE_PARENT)) ok = m.get_i16(&a->parent);
  if (ok && (mask & WIRE_REFERENCE)) ok = m.get_i16(&a->reference);
  return ok;
}

// -1 is allowed beside the slot numbers. Each font number that arrives in a message goes through
// this test before a widget gets it.
bool valid_font(int font) { return font >= -1 && font < FONT_SLOTS; }

// The widget record of message 6.
void put_record(MESSAGE_BUFFER& m, const GUIO_FIELDS& f) {
  // A full record without a mask: every field is written, zero or not, in the order get_record
  // reads them. Coordinates, row and user_value are cut to 16 bits.
  m.put_u32(f.kind);
  m.put_i16(static_cast<int16_t>(f.x0));
  m.put_i16(static_cast<int16_t>(f.y0));
  m.put_i16(static_cast<int16_t>(f.x1));
  m.put_i16(static_cast<int16_t>(f.y1));
  m.put_u8(static_cast<uint8_t>(f.column));
  m.put_i16(static_cast<int16_t>(f.row));
  m.put_u32(f.style);
  m.put_u16(f.colour1);
  m.put_u16(f.colour2);
  m.put_i32(f.layout);
  m.put_u8(static_cast<uint8_t>(f.font));
  m.put_u16(f.colour3);
  m.put_str(f.text);
  m.put_i16(static_cast<int16_t>(f.user_value));
  m.put_i32(f.action);
  m.put_i32(f.user_value2);
  m.put_i16(f.parent);
  m.put_i32(f.bound);
}

int get_record(MESSAGE_BUFFER& m, GUIO_FIELDS* f) {
  std::memset(f, 0, sizeof *f);
  int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0, row = 0, user = 0;
  uint8_t column = 0, font = 0;
  // The chain stops at the first field that cannot be read and leaves the later ones at zero. The
  // caller must drop the record when the result is 0, which a font out of range also causes.
  const int ok = m.get_u32(&f->kind) && m.get_i16(&x0) && m.get_i16(&y0) && m.get_i16(&x1) && m.get_i16(&y1) &&
                 m.get_u8(&column) && m.get_i16(&row) && m.get_u32(&f->style) && m.get_u16(&f->colour1) &&
                 m.get_u16(&f->colour2) && m.get_i32(&f->layout) && m.get_u8(&font) && m.get_u16(&f->colour3) &&
                 m.get_str(f->text, sizeof f->text) && m.get_i16(&user) && m.get_i32(&f->action) &&
                 m.get_i32(&f->user_value2) && m.get_i16(&f->parent) && m.get_i32(&f->bound);
  f->x0 = x0, f->y0 = y0, f->x1 = x1, f->y1 = y1;
  f->column = column;
  f->row = row;
  f->font = static_cast<int8_t>(font);
  f->user_value = user;
  return ok && valid_font(f->font);
}

// The host takes of a remote machine's report only what its user changes there: an edit
// field's text (cut to the field's maximum) and whether the first key has replaced it (the
// sign of that maximum), and the menu bar's done action. What the widget is, shows and names
// (its values above all) stays the host's: a report may be forged.
void take_record(DISPLAY& d, int16_t w, const GUIO_FIELDS& f) {
  GUIO& g = d.guios[w];
  // The one action a report may bring in is the current hook_done_action; any other difference is
  // ignored.
  if (f.action != 0 && f.action != g.action && f.action == screen_manager.hook_done_action) g.action = f.action;
  if (!(g.kind & GUIO_EDIT)) return;
  // The maximum is always the host's own, and only the sign comes from the report. With -20 here
  // and 20 reported, the result is 20: the first key has replaced the text. INT32_MIN cannot be
  // negated, so INT32_MAX stands in for it.
  const int32_t most = g.user_value >= 0 ? g.user_value : g.user_value == INT32_MIN ? INT32_MAX : -g.user_value;
  g.user_value = f.user_value < 0 ? -most : most;
  char text[GUIO_TEXT_SIZE];
  const int keep = static_cast<int>(std::min<int32_t>(most, GUIO_TEXT_SIZE - 1));
  std::snprintf(text, sizeof text, "%.*s", keep, f.text);
  g.set_text(text, 0);
}

bool fields_expected(const DISPLAY& d) {
  // With no areas announced there is nothing to wait for. Otherwise both tables must be complete,
  // so that a change is not applied to a screen that is half built.
  return d.expected_areas == 0 || (d.area_count == d.expected_areas && d.guio_count == d.expected_guios);
}

// Refused messages say so once, from the reader's source.
int refuse(int line) {
  // The number is a fixed mark for the place that refused. The -1 lets callers return this result
  // directly, as "no widget was used".
  report_failure("network", line);
  return -1;
}

// Returns -1 in every case, as a table is no use of a widget. While a new screen has been asked
// for and its header is not here yet, tables are passed over.
int read_area_table(DISPLAY& d, MESSAGE_BUFFER& m, int16_t connection) {
  if (d.waiting_for_screen) return -1;
  if (d.area_count != 0 || d.guio_count != 0) return refuse(301);  // the screen has its AREAs
  const int32_t start = m.length;
  AREA_RECORD r;
  // The same bytes are read twice: the first pass checks every record, the second builds. A bad
  // record thus leaves the display without any areas rather than with some of them. m.length is
  // the reading position, set back to the start for each pass.
  for (int pass = 0; pass < 2; ++pass) {
    m.length = start;
    for (int i = 0; i < d.expected_areas; ++i) {
      if (!read_area_record(m, &r)) return -1;
      if (pass == 0) {
        const bool menu = r.owner != -1;
        // The widgets have not arrived yet, so an owner is checked against the number the header
        // announced.
        if (menu && (r.owner < 0 || r.owner >= d.expected_guios)) return refuse(311);
        if (!menu && (r.columns > AREA_MAX_CELLS || r.rows > AREA_MAX_CELLS)) return refuse(312);
        continue;
      }
      // A menu is first added like any other area, with no owner; init then sets it up again with
      // the one from its record.
      const int16_t n = d.add_area(r.x0, r.y0, r.x1, r.y1, r.columns, r.has_column_weights ? r.column_weights : nullptr,
                                   r.rows, r.has_row_weights ? r.row_weights : nullptr, r.flags, r.colour, -1);
      if (n < 0) return -1;
      // The owner is one of the widgets still to come.
      if (r.owner != -1)
        d.areas[n].init(d.areas, d.guios, n, r.x0, r.y0, r.x1, r.y1, r.columns, nullptr, r.rows, nullptr, r.flags,
                        r.colour, r.owner);
      // Has to come after init, which is given the host's unconverted colour once more.
      d.areas[n].convert_colour(d.host_uses_565);
    }
  }
  host_connection = connection;
  return -1;
}

// Needs every announced area in place and no widget yet, which is why the area table is sent
// first. Records are decoded into wire_table and checked there; the display is touched only when
// all of them have passed.
int read_guio_table(DISPLAY& d, MESSAGE_BUFFER& m, int16_t connection) {
  if (d.waiting_for_screen) return -1;
  if (d.guio_count != 0 || d.area_count != d.expected_areas) return refuse(331);
  // Slot 0 holds the widgets of the last table read here, the same ones the sender's changes are
  // measured against.
  const WIDGET_CACHE* cache = widget_caches && widget_cache_count > 0 ? &widget_caches[0] : nullptr;
  const int cached = cache ? cache->count : 0;
  // First every record is read and checked, then the screen is built from them.
  for (int i = 0; i < d.expected_guios; ++i) {
    uint32_t mask = 0;
    if (!m.get_u32(&mask)) return -1;
    // An unknown bit would stand for a field of unknown length, and everything after it would be
    // misread.
    if (mask & ~WIRE_ALL) return refuse(340);
    WIRE_GUIO& w = wire_table[i];
    if (mask & WIRE_FROM_CACHE) {
      if (i >= cached) return refuse(343);
      // The record starts from the cached widget with the same index, and only the fields named in
      // the mask are read over it. Without the cache bit it starts from zeros.
      to_wire(d, cache->table[i], &w);
    } else {
      std::memset(&w, 0, sizeof w);
    }
    w.reference = -1;
    if (!get_fields(m, &w, mask)) return -1;
    if (mask & WIRE_REFERENCE) {
      // A reference can only point back, to a record already decoded, and no further than the
      // reach. The first record can therefore have none.
      if (w.reference < 0 || w.reference >= i || w.reference < i - WIRE_REFERENCE_REACH) return refuse(350);
      const WIRE_GUIO& r = wire_table[w.reference];
      w.kind = r.kind, w.style = r.style, w.layout = r.layout, w.font = r.font;
      mask &= ~(WIRE_COLOUR_1 | WIRE_COLOUR_2 | WIRE_COLOUR_3);  // taken from the built neighbour
    }
    // A parent is -1 or one of the areas already built.
    if (w.parent != -1 && (w.parent < 0 || w.parent >= d.area_count)) return refuse(355);
    if (!valid_font(w.font)) return refuse(357);
    if (w.kind & GUIO_PICTURE) {
      char mapped[GUIO_TEXT_SIZE];
      // The path is turned into one on this machine. When it cannot be mapped, the function leaves
      // an empty string, which becomes the widget's text.
      map_data_path(w.text, 1, mapped, sizeof mapped);
      std::memcpy(w.text, mapped, sizeof mapped);
    }
    // Colours that came in this record are the host's; cached ones are ours already.
    w.convert = static_cast<int16_t>(((mask & WIRE_COLOUR_1) ? 1 : 0) | ((mask & WIRE_COLOUR_2) ? 2 : 0) |
                                     ((mask & WIRE_COLOUR_3) ? 4 : 0));
    if (!(mask & WIRE_REFERENCE)) w.reference = -1;
  }
  for (int i = 0; i < d.expected_guios; ++i) {
    const WIRE_GUIO& w = wire_table[i];
    const int16_t n = d.add_guio(w.kind, w.x0, w.y0, w.x1, w.y1, w.column, w.row, w.style, w.colour1, w.colour2,
                                 w.layout, w.font, w.colour3, w.text, w.user_value, w.action, w.user_value2, w.parent);
    // No room for another widget ends the building; those already added stay.
    if (n < 0) break;
    GUIO& g = d.guios[n];
    g.remote_bound = w.bound != 0;
    if (w.reference >= 0) {
      // The neighbour's colours as they are here, converted already.
      const GUIO& r = d.guios[w.reference];
      g.colour1 = r.colour1, g.colour2 = r.colour2, g.colour3 = r.colour3;
    } else if (w.convert) {
      // Only the colours whose bits are set came from the host. Converting a cached one again
      // would spoil it, as it is in this machine's format already.
      g.convert_colours(d.host_uses_565, w.convert);
    }
  }
  if (!widget_caches) alloc_widget_caches(1);
  widget_caches[0].count = d.guio_count;
  // A copy byte for byte, pointers included. The cache does not own the pictures behind them;
  // take_cached_widgets clears those pointers in the copies it makes.
  std::memcpy(static_cast<void*>(widget_caches[0].table), d.guios, sizeof(GUIO) * d.guio_count);
  host_connection = connection;
  return -1;
}

int read_guio_field(DISPLAY& d, MESSAGE_BUFFER& m) {
  int16_t w = -1;
  uint8_t code = 0;
  if (!m.get_i16(&w) || !m.get_u8(&code)) return -1;
  // A change that comes before both tables are complete is dropped without a report, since its
  // index belongs to widgets that are not there yet.
  if (!fields_expected(d)) return -1;
  // A code beyond the last known one is ignored and not treated as an error.
  if (code > FIELD_USER_VALUE) return -1;
  if (!d.valid_guio(w)) return refuse(401);
  GUIO& g = d.guios[w];
  uint32_t u32 = 0;
  uint16_t u16 = 0;
  uint8_t u8 = 0;
  switch (code) {
    case FIELD_KIND:
      if (m.get_u32(&u32)) g.kind = u32;
      break;
    case FIELD_RECT: {
      int16_t x0, y0, x1, y1;
      if (m.get_i16(&x0) && m.get_i16(&y0) && m.get_i16(&x1) && m.get_i16(&y1)) {
        // The given rectangle is set along with the current one, so that both agree after the
        // change.
        g.x0 = g.given_x0 = x0, g.y0 = g.given_y0 = y0;
        g.x1 = g.given_x1 = x1, g.y1 = g.given_y1 = y1;
      }
      break;
    }
    case FIELD_STYLE:
      if (m.get_u32(&u32)) g.style = u32;
      break;
    case FIELD_COLOUR_1:
    case FIELD_COLOUR_2:
    case FIELD_COLOUR_3:
      if (m.get_u16(&u16)) {
        // The numbers 1, 2 and 4 are the bits convert_colours takes, so only the colour that has
        // just arrived is converted.
        const int which = code == FIELD_COLOUR_1 ? 1 : code == FIELD_COLOUR_2 ? 2 : 4;
        (which == 1 ? g.colour1 : which == 2 ? g.colour2 : g.colour3) = u16;
        g.convert_colours(d.host_uses_565, which);
      }
      break;
    case FIELD_LAYOUT:
      if (m.get_u32(&u32)) g.layout = static_cast<int32_t>(u32);
      break;
    case FIELD_FONT:
      if (m.get_u8(&u8)) {
        if (!valid_font(static_cast<int8_t>(u8))) return refuse(431);
        g.font = static_cast<int8_t>(u8);
      }
      break;
    case FIELD_TEXT: {
      char text[GUIO_TEXT_SIZE];
      if (!m.get_str(text, sizeof text)) break;
      // Whether the text is a path depends on the kind the widget has now, so a change of kind has
      // to arrive before the text that goes with it.
      if (g.kind & GUIO_PICTURE) {
        char mapped[GUIO_TEXT_SIZE];
        map_data_path(text, 1, mapped, sizeof mapped);
        g.set_text(mapped, 0);
      } else {
        g.set_text(text, 0);
      }
      break;
    }
    case FIELD_ACTION:
      if (m.get_u32(&u32)) g.action = static_cast<int32_t>(u32);
      break;
    case FIELD_USER_VALUE:
      // This code sets user_value2; user_value, which holds an edit field's maximum, cannot be
      // changed by this message.
      if (m.get_u32(&u32)) g.user_value2 = static_cast<int32_t>(u32);
      break;
  }
  return -1;
}

// Whether a widget still stands for what the record says it stood for where it was used:
// the same action, value and text (an edit field's text is the user's own; looks may have
// changed). One button that reads "Re-start" and then "Pause" is two.
bool same_meaning(const DISPLAY& d, int16_t w, const GUIO_FIELDS& f) {
  const GUIO& g = d.guios[w];
  return g.action == f.action && g.user_value2 == f.user_value2 &&
         ((g.kind & GUIO_EDIT) || std::strcmp(g.text, f.text) == 0);
}

// Returns the widget used, or -1 when the report does not count. Everything is read and checked
// before the first take_record, so a dropped report changes nothing on the display.
int read_widget_input(DISPLAY& d, MESSAGE_BUFFER& m, int16_t connection) {
  int16_t w = -1, target = -1, sixteen = 0;
  GUIO_FIELDS first, second;
  int32_t frame[4] = {0, 0, 0, 0};
  if (!m.get_i16(&w) || !get_record(m, &first) || !m.get_i16(&target)) return -1;
  if (target != -1) {
    // The size in bytes of the four 32-bit coordinates that follow; any other value means the
    // message has another shape.
    if (!m.get_i16(&sixteen) || sixteen != 16) return refuse(507);
    for (int32_t& v : frame)
      if (!m.get_i32(&v)) return -1;
    // A widget dropped on itself sends no second record, and then `second` stays unfilled. The
    // tests below compare target with w for that reason.
    if (target != w && !get_record(m, &second)) return -1;
  }
  // The number of the screen it was used on follows (none from a machine that sends none).
  uint32_t number = 0;
  // The number is optional: with fewer than four bytes left it stays 0, and the report is taken as
  // meant for the current screen.
  if (m.size() - m.length >= 4 && !m.get_u32(&number)) return -1;
  // Used on a screen this one has replaced since (the newer one is on its way to the
  // machine): it counts where its widget still means the same, else it is dropped, as no
  // fault of the machine's.
  const bool replaced = number != 0 && connection >= 1 && connection <= NETWORK_CONNECTIONS &&
                        g_screen_number_sent[connection] != 0 && number != g_screen_number_sent[connection];
  // An index out of range is an error only on the current screen. If screen 8 has gone out and the
  // report is for screen 7, the widget may simply no longer exist, so it is dropped quietly.
  if (!d.valid_guio(w)) return replaced ? -1 : refuse(501);
  if (target != -1 && !d.valid_guio(target)) return replaced ? -1 : refuse(505);
  if (replaced && (!same_meaning(d, w, first) || (target != -1 && target != w && !same_meaning(d, target, second))))
    return -1;
  take_record(d, w, first);
  if (target != -1) {
    GUIO& g = d.guios[w];
    g.drop_target = target;
    g.drop_x0 = frame[0], g.drop_y0 = frame[1], g.drop_x1 = frame[2], g.drop_y1 = frame[3];
    if (target != w) take_record(d, target, second);
  }
  return w;
}

// Once the request has been read it is answered, whether or not the sound starts. The token goes
// back unchanged so that the sender can match the answer to its request; slot 255 says that
// nothing is playing.
int read_play_sound(MESSAGE_BUFFER& m, NETWORK* network, int16_t connection) {
  uint32_t token = 0;
  uint8_t pan = 0, loop = 0;
  char file[GAME_PATH_SIZE];
  if (!m.get_u32(&token) || !m.get_u8(&pan) || !m.get_u8(&loop) || !m.get_str(file, sizeof file)) return -1;
  char path[MAKE_PATH_SIZE];
  int slot = -1;
  if (game_sound && map_data_path(file, 0, path, sizeof path) && path[0]) slot = game_sound->play(pan, path, loop);
  if (slot >= 0 && slot < SOUND_SLOTS) game_sound->set_volume(slot, 100);
  else slot = 255;
  message_buffer.start(MSG_SOUND_STARTED);
  message_buffer.put_u32(token);
  message_buffer.put_u8(static_cast<uint8_t>(slot));
  if (!display_send(network, connection, message_buffer)) report_send_failure(network, connection, "display", 612);
  return -1;
}

// The job lives on the display between messages: start, then lines, then print, then free.
// Printing does not free it, so the same lines can be printed again.
int read_print(DISPLAY& d, MESSAGE_BUFFER& m, uint8_t type) {
  auto* job = static_cast<PRINT_JOB*>(d.print_job);
  switch (type) {
    case MSG_PRINT_SETUP:
      print_lines(nullptr, 0, 0);
      break;
    case MSG_PRINT:
      if (job) print_lines(job->lines, job->count, job->characters_per_line);
      break;
    case MSG_PRINT_START: {
      int16_t cpl = 0;
      if (!m.get_i16(&cpl)) break;
      // A job still there from an earlier start is freed first, or its lines would be lost when
      // the pointer is replaced.
      free_print_job(d);
      d.print_job = job = new PRINT_JOB{nullptr, 0, 0, cpl};
      break;
    }
    case MSG_PRINT_FREE:
      free_print_job(d);
      break;
    case MSG_PRINT_LINE:
    case MSG_PRINT_BLANK: {
      char line[PRINT_LINE_SIZE];
      if (type == MSG_PRINT_LINE && !m.get_str(line, sizeof line)) break;
      // A line that arrives with no job started is ignored.
      if (!job) break;
      if (job->count >= PRINT_JOB_MAX_LINES) return refuse(701);
      if (job->count == job->capacity) {
        // The room doubles each time it is full, 64, 128, 256 and so on, so long jobs do not copy
        // the pointers for every line.
        const int32_t grown = job->capacity ? job->capacity * 2 : 64;
        char** lines = new char*[grown];
        if (job->count) std::memcpy(lines, job->lines, sizeof(char*) * job->count);
        delete[] job->lines;
        job->lines = lines;
        job->capacity = grown;
      }
      // A blank line is kept as a null pointer, which delete[] accepts when the job is freed.
      char* copy = nullptr;
      if (type == MSG_PRINT_LINE) {
        const std::size_t n = std::strlen(line) + 1;
        copy = new char[n];
        std::memcpy(copy, line, n);
      }
      job->lines[job->count++] = copy;
      break;
    }
  }
  return -1;
}

}  // namespace

// May be called with no job. The pointer is cleared at the end, so a second call does nothing.
void free_print_job(DISPLAY& d) {
  auto* job = static_cast<PRINT_JOB*>(d.print_job);
  if (!job) return;
  for (int32_t i = 0; i < job->count; ++i) delete[] job->lines[i];
  delete[] job->lines;
  delete job;
  d.print_job = nullptr;
}

// Returns the number of bytes sent, or 0 for failure; callers add these up and treat 0 as "not
// sent". A missing hook counts as failure too.
int32_t display_send(NETWORK* network, int16_t connection, MESSAGE_BUFFER& message) {
  // A message that lost a field would be read wrongly: it does not go at all.
  const int32_t size = message.size();
  if (message.overflow || size < 1 || !display_send_hook) return 0;
  if (!display_send_hook(network, connection, message.data, size)) return 0;
  return size;
}

void report_send_failure(const NETWORK* network, int16_t connection, const char* source, int line) {
  // The host only writes a line to stderr and carries on, as one lost connection does not concern
  // its other machines. Elsewhere the failure is reported as one of the network.
  if (network && network->is_host()) {
    std::fprintf(stderr, "Send to connection %d failed: %s\n", connection, make_error_line(source, line));
    return;
  }
  report_failure(source, line, nullptr, FailureKind::network);
}

// Turns a path from another machine into one inside this machine's own folders. Returns 1 with the
// path in `out`, or 0 with `out` empty. An empty path and a single backslash are passed on
// unchanged and count as success.
int map_data_path(const char* path, int is_picture, char* out, std::size_t capacity) {
  if (!capacity) return 0;
  out[0] = 0;
  if (!path) return 0;
  if (!path[0] || std::strcmp(path, "\\") == 0) {
    std::snprintf(out, capacity, "%s", path);
    return 1;
  }
  char lower[GAME_PATH_SIZE];
  std::snprintf(lower, sizeof lower, "%s", path);
  // Lower case lets the folder words below match however the sender wrote them; the name handed to
  // make_path is in lower case as well.
  for (char* p = lower; *p; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  const auto after_word = [&lower](const char* word) -> const char* {
    const char* found = nullptr;
    // The last occurrence counts, and it must be followed by a separator. In
    // "c:\kv3\data\pictures\a.bmp" the word "pictures" leaves "a.bmp".
    for (const char* p = std::strstr(lower, word); p; p = std::strstr(p + 1, word)) found = p;
    if (!found) return nullptr;
    const char* rest = found + std::strlen(word);
    if (*rest != '\\' && *rest != '/') return nullptr;
    return rest + 1;
  };
  const char* key = is_picture ? "KV3_PICTURES" : "KV3_SOUNDS";
  const char* name = after_word(is_picture ? "pictures" : "sounds");
  // The general data folder is tried only when the specific one is not in the path: the sound
  // "x\data\voice\b.wav" becomes "voice\b.wav" under KV3_DATA. With neither word, the whole path
  // is taken as the name.
  if (!name && (name = after_word("data"))) key = "KV3_DATA";
  if (!name) name = lower;
  char file[GAME_PATH_SIZE];
  std::snprintf(file, sizeof file, "%s", name);
  for (char* p = file; *p; ++p)
    if (*p == ':') *p = '\\';
  // Only a plain name inside the folder: no root, no drive, no step up.
  bool bad = !file[0] || file[0] == '\\' || file[0] == '/' || std::strchr(name, ':');
  // Goes through the name part by part, with either slash as separator. Only a part that is
  // exactly ".." is refused: "a\..\b" fails, "a..b" passes.
  for (const char* part = file; !bad && *part;) {
    const std::size_t n = std::strcspn(part, "\\/");
    if (n == 2 && part[0] == '.' && part[1] == '.') bad = true;
    part += n;
    if (*part) ++part;
  }
  if (bad) return 0;
  const char* full = make_path(key, file);
  // A path too long for the caller is refused and not cut, since a cut path would name a different
  // file.
  if (!full || !full[0] || std::strlen(full) >= capacity) return 0;
  std::snprintf(out, capacity, "%s", full);
  return 1;
}

// Part 0 is the header, 2 the areas, 1 the widgets, and 3 the scroll positions, the click watch
// and the order to draw. Returns the bytes sent, or 0 when any message of the part failed.
int32_t DISPLAY::send_screen(NETWORK* network, int16_t connection, int part) {
  MESSAGE_BUFFER& m = message_buffer;
  switch (part) {
    case 0: {
      m.start(MSG_NEW_SCREEN);
      m.put_str(screen_manager.get_background_name());
      m.put_u8(is_565(&screen_pixel_format) ? 1 : 0);
      m.put_i16(area_count);
      m.put_i16(guio_count);
      m.put_u8(hot_key_char);
      m.put_i16(hot_key_widget);
      // After the fields every machine reads: one that reads only those reads the screen as ever.
      m.put_u32(screen_number);
      const int32_t sent = display_send(network, connection, m);
      // Noted only after a successful send. read_widget_input compares a machine's reports with
      // this number.
      if (sent && connection >= 1 && connection <= NETWORK_CONNECTIONS) g_screen_number_sent[connection] = screen_number;
      return sent;
    }
    case 2:
      // The area table is sent as it stands in its buffer, which has to be filled before this part
      // is asked for.
      return display_send(network, connection, area_table_buffer);
    case 1: {
      const int machine = screen_manager.current_machine;
      // The cached widgets of the machine this screen is for, or null, in which case each record
      // is sent in full or by reference.
      const WIDGET_CACHE* cache =
          kind == 1 && widget_caches && machine >= 0 && machine < widget_cache_count ? &widget_caches[machine] : nullptr;
      m.start(MSG_GUIO_TABLE);
      for (int i = 0; i < guio_count; ++i) {
        WIRE_GUIO& w = wire_table[i];
        to_wire(*this, guios[i], &w);
        uint32_t mask = 0;
        // The plain form of the record: every field that is not zero.
        for (uint32_t bit = 1; bit <= WIRE_PARENT; bit <<= 1)
          if (field_set(w, bit)) mask |= bit;
        int32_t size = encoded_size(w, mask);
        // Looks back for the nearest neighbour with the same shared fields and names it when that
        // is shorter. The search ends at the first such neighbour, as one further back would cost
        // just as many bytes.
        for (int j = i - 1; j >= 0 && j >= i - WIRE_REFERENCE_REACH; --j) {
          if (!same_shared(w, wire_table[j])) continue;
          const uint32_t by_reference = (mask & ~WIRE_SHARED) | WIRE_REFERENCE;
          const int32_t reference_size = encoded_size(w, by_reference);
          if (reference_size < size) {
            mask = by_reference, size = reference_size;
            w.reference = static_cast<int16_t>(j);
          }
          break;
        }
        // The third form: only what differs from the widget this machine had at the same index. If
        // just the text changed to "Run", the record is 4 + 6 = 10 bytes. A reference found above
        // is then not written, because the mask no longer names it.
        if (cache && cache->count > i) {
          WIRE_GUIO before;
          to_wire(*this, cache->table[i], &before);
          uint32_t delta = WIRE_FROM_CACHE;
          for (uint32_t bit = 1; bit <= WIRE_PARENT; bit <<= 1)
            if (field_differs(w, before, bit)) delta |= bit;
          if (encoded_size(w, delta) < size) mask = delta;
        }
        put_fields(m, w, mask);
      }
      const int32_t sent = display_send(network, connection, m);
      // The cache follows only what has really gone out. Updated after a failed send, it would
      // make later records leave out fields the machine never received.
      if (sent && cache) {
        widget_caches[machine].count = guio_count;
        std::memcpy(static_cast<void*>(widget_caches[machine].table), guios, sizeof(GUIO) * guio_count);
      }
      return sent;
    }
    case 3: {
      int32_t total = 0;
      for (int i = 0; i < area_count; ++i) {
        // -1 means that the area has no first row to pass on.
        if (areas[i].first_visible_row == -1) continue;
        m.start(MSG_FIRST_ROW);
        m.put_i16(static_cast<int16_t>(i));
        m.put_i32(areas[i].first_visible_row);
        const int32_t sent = display_send(network, connection, m);
        if (!sent) return 0;
        total += sent;
      }
      // A click watch its building set comes with the screen: sent ahead of it, it would
      // be read against the widgets of the screen it replaces.
      if (click_watch_set) {
        m.start(MSG_LEFT_CLICK_WATCH);
        m.put_i16(left_click_widget);
        const int32_t watch = display_send(network, connection, m);
        if (!watch) return 0;
        total += watch;
      }
      // Goes last: the receiver draws at this message, so everything that shapes the screen must
      // already be there.
      m.start(MSG_DRAW);
      const int32_t sent = display_send(network, connection, m);
      return sent ? total + sent : 0;
    }
    default:
      return 0;
  }
}

void DISPLAY::send_full_screen(NETWORK* network, int16_t connection) {
  if (!display_send_hook) return;
  // Each screen sent whole has a number of its own (never 0); a part asked for again keeps it.
  if (++g_last_screen_number == 0) ++g_last_screen_number;
  screen_number = g_last_screen_number;
  int32_t sizes[4] = {0, 0, 0, 0};
  // The areas (2) go before the widgets (1), because the reader refuses a widget table while areas
  // are missing. The first part that fails ends the sending.
  for (int part : {0, 2, 1, 3}) {
    sizes[part] = send_screen(network, connection, part);
    if (!sizes[part]) {
      report_send_failure(network, connection, "display", 802);
      return;
    }
  }
  std::snprintf(scratch_text, sizeof scratch_text,
                "Screen sent: %ld bytes (%ld display, %d areas %ld, %d guios %ld, draw %ld )",
                static_cast<long>(sizes[0] + sizes[1] + sizes[2] + sizes[3]), static_cast<long>(sizes[0]),
                area_count, static_cast<long>(sizes[2]), guio_count, static_cast<long>(sizes[1]),
                static_cast<long>(sizes[3]));
}

// Asks the other side for one part of its screen, 0 to 3 as in send_screen; MSG_REQUEST answers
// it. Returns 1 when the request went out.
int DISPLAY::request_screen(NETWORK* network, int16_t connection, int part) {
  message_buffer.start(MSG_REQUEST);
  message_buffer.put_u8(static_cast<uint8_t>(part));
  if (display_send(network, connection, message_buffer)) return 1;
  report_send_failure(network, connection, "display", 830);
  return 0;
}

int DISPLAY::request_screen_again(NETWORK* network) {
  // From here on, tables and draw orders are ignored until a new header arrives, so leftovers of
  // the old screen are not mixed into the new one.
  waiting_for_screen = 1;
  return request_screen(network, host_connection, 0);
}

// The counterpart of read_widget_input, and the two must agree in order: widget, record, target,
// frame, the target's record, screen number.
int DISPLAY::send_widget_input(NETWORK* network, int16_t widget) {
  if (!valid_guio(widget)) return 0;
  GUIO_FIELDS f;
  guios[widget].get_fields(&f);
  MESSAGE_BUFFER& m = message_buffer;
  m.start(MSG_WIDGET_INPUT);
  m.put_i16(widget);
  put_record(m, f);
  const int16_t target = guios[widget].drop_target;
  const bool with_target = valid_guio(target);
  m.put_i16(with_target ? target : -1);
  if (with_target) {
    const GUIO& g = guios[widget];
    // The size of the frame, four coordinates of 4 bytes each, which the reader checks.
    m.put_i16(16);
    m.put_i32(g.drop_x0);
    m.put_i32(g.drop_y0);
    m.put_i32(g.drop_x1);
    m.put_i32(g.drop_y1);
    // The record of a widget dropped on itself is in the message already, so it is not sent twice.
    if (target != widget) {
      GUIO_FIELDS t;
      guios[target].get_fields(&t);
      put_record(m, t);
    }
  }
  // After the fields every host reads: one that reads only those reads the input as ever.
  m.put_u32(screen_number);
  // The screen counts as not ready until the host answers with a draw order or a "done". This
  // holds even if the send below fails.
  screen_ready = 0;
  if (display_send(network, host_connection, m)) return 1;
  report_send_failure(network, host_connection, "display", 870);
  return 0;
}

int take_cached_widgets(DISPLAY& d, int machine) {
  // The pictures must be freed before the copy overwrites the pointers to them. When there is no
  // cache for the machine, the display is left with no widgets and the result is 0.
  for (int i = 0; i < d.guio_count; ++i) d.guios[i].free_pictures();
  d.guio_count = 0;
  if (!widget_caches || machine < 0 || machine >= widget_cache_count) return 0;
  const WIDGET_CACHE& cache = widget_caches[machine];
  d.guio_count = cache.count;
  std::memcpy(static_cast<void*>(d.guios), cache.table, sizeof(GUIO) * cache.count);
  // The copies' pictures were the mirror's and went with the screen they were built for.
  for (int i = 0; i < d.guio_count; ++i) d.guios[i].saved = d.guios[i].picture = nullptr;
  return 1;
}

// Returns the index of a widget used on the other side, -2 when the connection was closed, and -1
// for everything else, including messages that are refused or cannot be read.
int DISPLAY::interpret_message(NETWORK* network, int16_t connection, MESSAGE_BUFFER& m) {
  m.begin_read();
  uint8_t type = 0;
  if (!m.get_u8(&type)) return -1;
  switch (type) {
    case MSG_NEW_SCREEN: {
      char name[SCREEN_BACKGROUND_SIZE];
      uint8_t uses_565 = 0, hot_char = 0;
      int16_t area_total = 0, guio_total = 0, hot_widget = -1;
      if (!m.get_str(name, sizeof name) || !m.get_u8(&uses_565) || !m.get_i16(&area_total) ||
          !m.get_i16(&guio_total) || !m.get_u8(&hot_char) || !m.get_i16(&hot_widget))
        return -1;
      // The screen's number follows; a host that sends none numbers nothing.
      uint32_t number = 0;
      // Optional, like the number in a widget report: with fewer than four bytes left it stays 0.
      if (m.size() - m.length >= 4 && !m.get_u32(&number)) return -1;
      // The totals are checked against the room in the tables, and before reset, so a refused
      // header leaves the present screen as it is.
      if (area_total < 0 || area_total > DISPLAY_MAX_AREAS || guio_total < 0 || guio_total > DISPLAY_MAX_GUIOS ||
          hot_widget < -1 || hot_widget >= guio_total)
        return refuse(901);
      waiting_for_screen = 0;
      // The old screen is cleared first and the announced values are stored after it. The two
      // tables that follow are checked against these totals.
      reset(1);
      host_connection = connection;
      screen_number = number;
      expected_areas = area_total;
      expected_guios = guio_total;
      hot_key_char = hot_char;
      hot_key_widget = hot_widget;
      host_uses_565 = uses_565 ? 1 : 0;
      // A name that maps to no file here (the host's mark for "none chosen" among them)
      // shows the default picture, as a picture it cannot read does at the host; only an
      // empty name keeps what the screen shows.
      char mapped[SCREEN_BACKGROUND_SIZE];
      if (!map_data_path(name, 1, mapped, sizeof mapped)) std::snprintf(mapped, sizeof mapped, "\\");
      screen_manager.set_background_name(mapped);
      return -1;
    }
    case MSG_GUIO_TABLE:
      return read_guio_table(*this, m, connection);
    case MSG_AREA_TABLE:
      return read_area_table(*this, m, connection);
    case MSG_DRAW:
      // An order to draw the old screen is passed over while a new one is awaited.
      if (waiting_for_screen) return -1;
      screen_ready = 1;
      redraw();
      return -1;
    case MSG_CLOSED:
      return -2;
    case MSG_REQUEST: {
      uint8_t part = 0;
      if (!m.get_u8(&part)) return -1;
      if (part > 3) return refuse(931);
      if (!send_screen(network, connection, part)) report_send_failure(network, connection, "display", 933);
      return -1;
    }
    case MSG_WIDGET_INPUT:
      return read_widget_input(*this, m, connection);
    case MSG_PROGRESS: {
      int32_t current = 0, total = 0;
      char text[STATUS_TEXT_SIZE];
      if (!m.get_i32(&current) || !m.get_i32(&total) || !m.get_str(text, sizeof text)) return -1;
      // The host is busy while it reports progress, so the screen takes no part as ready until a
      // draw order or a "done" comes.
      screen_ready = 0;
      show_status_line(text, current, total);
      if (screen_manager.monitor_running) set_cursor_shape(CURSOR_WAIT);
      return -1;
    }
    case MSG_GUIO_FIELD:
      return read_guio_field(*this, m);
    case MSG_SCREEN_DONE:
      if (!fields_expected(*this)) return -1;
      screen_ready = 1;
      shaded = 0;
      // A screen that has not been drawn yet is left to its own draw order.
      if (drawn) redraw();
      return -1;
    case MSG_PLAY_SOUND:
      return read_play_sound(m, network, connection);
    case MSG_STOP_SOUND: {
      uint8_t slot = 0;
      if (!m.get_u8(&slot)) return -1;
      // 255 stands for all sounds here; any other number must be a real slot.
      if (slot != 255 && slot >= SOUND_SLOTS) return refuse(961);
      if (game_sound) slot == 255 ? game_sound->stop_all() : game_sound->stop(slot);
      return -1;
    }
    case MSG_SOUND_VOLUME: {
      uint8_t slot = 0;
      int16_t level = 0;
      if (!m.get_u8(&slot) || !m.get_i16(&level)) return -1;
      // One slot at a time: 255 is refused here, unlike in the message that stops sounds.
      if (slot >= SOUND_SLOTS || level < 0 || level > 100) return refuse(971);
      if (game_sound) game_sound->set_volume(slot, level);
      return -1;
    }
    case MSG_SOUND_STARTED: {
      uint32_t token = 0;
      uint8_t slot = 0;
      if (!m.get_u32(&token) || !m.get_u8(&slot)) return -1;
      // 255 is the answer for a sound that could not be started, as read_play_sound sends it, and
      // is passed on with its token.
      if (slot != 255 && slot >= SOUND_SLOTS) return refuse(981);
      note_sound_started(slot, token);
      return -1;
    }
    case MSG_SOUND_FINISHED: {
      uint8_t slot = 0;
      if (!m.get_u8(&slot)) return -1;
      if (slot >= SOUND_SLOTS) return refuse(989);
      note_sound_finished(slot);
      return -1;
    }
    case MSG_LIST_SCROLLED: {
      int16_t area = -1;
      int32_t row = 0;
      if (!m.get_i16(&area) || !m.get_i32(&row)) return -1;
      // -1 is accepted here as "no area", while the first row below needs a real one.
      if (area != -1 && !valid_area(area)) return refuse(997);
      screen_manager.set_scroll_report(area, row);
      return -1;
    }
    case MSG_FIRST_ROW: {
      int16_t area = -1;
      int32_t row = 0;
      if (!m.get_i16(&area) || !m.get_i32(&row)) return -1;
      if (!valid_area(area)) return refuse(1005);
      areas[area].set_first_visible_row(row);
      return -1;
    }
    case MSG_CLEAR_LEFT_CLICK:
      left_click_seen = 0;
      return -1;
    case MSG_CLEAR_RIGHT_CLICK:
      right_click_seen = 0;
      return -1;
    case MSG_LEFT_CLICK_WATCH:
    case MSG_RIGHT_CLICK_WATCH: {
      int16_t widget = -1;
      if (!m.get_i16(&widget)) return -1;
      // -1 ends the watch; any other number must be a widget of the present screen, as hit_test
      // will return it as the widget used.
      if (widget != -1 && !valid_guio(widget)) return refuse(1021);
      (type == MSG_LEFT_CLICK_WATCH ? left_click_widget : right_click_widget) = widget;
      return -1;
    }
    case MSG_PRINT_SETUP:
    case MSG_PRINT:
    case MSG_PRINT_START:
    case MSG_PRINT_FREE:
    case MSG_PRINT_LINE:
    case MSG_PRINT_BLANK:
      return read_print(*this, m, type);
    default:
      return -1;  // a later kind of message
  }
}
