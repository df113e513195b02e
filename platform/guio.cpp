/*
 * Keeps a widget's state in one slot of a table and draws it over a grabbed copy of the pixels
 * beneath. init fills the slot and, for a menu entry, also grows the parent area. draw does the
 * painting, and highlight changes and new texts come back to it after the background has been put
 * back. Picture widgets load their file at the first draw and may share it through shared_picture,
 * whose users count draw raises and set_text and free_pictures lower. At zero the picture stays
 * loaded until another load takes its place or release_shared_picture frees it.
 */
#include "platform/guio.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/area.h"
#include "platform/draw.h"
#include "platform/failure.h"
#include "platform/font.h"
#include "platform/screen.h"
#include "platform/screen_manager.h"
#include "platform/window.h"

// clang-format off
const uint8_t MASK_ARROW_LEFT[] = {4, 7,
  0,0,0,1, 0,0,1,1, 0,1,1,1, 1,1,1,1, 0,1,1,1, 0,0,1,1, 0,0,0,1};
const uint8_t MASK_ARROW_RIGHT[] = {4, 7,
  1,0,0,0, 1,1,0,0, 1,1,1,0, 1,1,1,1, 1,1,1,0, 1,1,0,0, 1,0,0,0};
const uint8_t MASK_ARROW_UP[] = {7, 4,
  0,0,0,1,0,0,0, 0,0,1,1,1,0,0, 0,1,1,1,1,1,0, 1,1,1,1,1,1,1};
const uint8_t MASK_ARROW_DOWN[] = {7, 4,
  1,1,1,1,1,1,1, 0,1,1,1,1,1,0, 0,0,1,1,1,0,0, 0,0,0,1,0,0,0};
const uint8_t MASK_MARK_LEFT[] = {7, 7,  // a tick
  0,0,0,0,0,0,1, 0,0,0,0,0,1,1, 1,0,0,0,1,1,0, 1,1,0,1,1,0,0, 0,1,1,1,0,0,0, 0,0,1,0,0,0,0,
  0,0,0,0,0,0,0};
const uint8_t MASK_MARK_RIGHT_1[] = {6, 11,  // an exclamation mark
  0,1,1,1,1,0, 0,1,1,1,1,0, 0,1,1,1,1,0, 0,0,1,1,0,0, 0,0,1,1,0,0, 0,0,1,1,0,0, 0,0,1,1,0,0,
  0,0,0,0,0,0, 0,0,1,1,0,0, 0,1,1,1,1,0, 0,0,1,1,0,0};
const uint8_t MASK_MARK_RIGHT_2[] = {7, 10,  // a flag
  1,1,1,1,1,1,0, 1,1,1,1,1,1,1, 1,1,1,1,1,1,0, 1,1,1,1,1,0,0, 1,0,0,0,0,0,0, 1,0,0,0,0,0,0,
  1,0,0,0,0,0,0, 1,0,0,0,0,0,0, 1,0,0,0,0,0,0, 1,0,0,0,0,0,0};
const uint8_t MASK_MARK_RIGHT_3[] = {7, 10,  // a cross
  1,1,0,0,0,1,1, 1,1,1,0,1,1,1, 0,1,1,1,1,1,0, 0,0,1,1,1,0,0, 0,0,1,1,1,0,0, 0,1,1,1,1,1,0,
  1,1,1,0,1,1,1, 1,1,0,0,0,1,1, 0,0,0,0,0,0,0, 0,0,0,0,0,0,0};
// clang-format on

SHARED_PICTURE shared_picture = {{0}, nullptr, 0};

namespace {

constexpr const char MENU_INDENT[] = "     ";
// Must equal the length of MENU_INDENT: init puts the indent in front of a menu entry's text and
// get_fields skips this many characters to take it off.
constexpr int MENU_INDENT_LENGTH = 5;
constexpr int MENU_MIN_RIGHT = 125;

// Cuts the text to capacity - 1 bytes and always ends it, so a 256-byte buffer takes at most 255;
// a capacity of 0 writes nothing. The source and the buffer must not overlap.
void copy_bounded(char* out, std::size_t capacity, const char* text) {
  if (!capacity) return;
  std::size_t n = std::strlen(text);
  if (n > capacity - 1) n = capacity - 1;
  std::memcpy(out, text, n);
  out[n] = 0;
}

int mask_width(const uint8_t* mask) { return mask[0]; }
int mask_height(const uint8_t* mask) { return mask[1]; }

}  // namespace

void release_shared_picture() {
  if (shared_picture.users > 0) return;
  free_picture(shared_picture.picture);
  shared_picture.picture = nullptr;
  shared_picture.name[0] = 0;
  shared_picture.users = 0;
}

// The slot has to be cleared beforehand: shade_once, for one, is written only for menu entries,
// and a value left from an earlier widget would tint this one. The font is stored early because
// the menu branch measures the text with it.
void GUIO::init(AREA* area_table, GUIO* guio_table, int16_t own_index, uint32_t kind_flags, int gx0, int gy0,
                int gx1, int gy1, int column_, int row_, uint32_t style_, uint16_t colour_1, uint16_t colour_2,
                int layout_, int font_, uint16_t colour_3, const char* text_, int32_t user_value_,
                int32_t action_, int32_t user_value_2, int16_t parent_, std::size_t text_capacity) {
  areas = area_table;
  guios = guio_table;
  // A line keeps its direction; everything else has its corners in order.
  if (!((style_ & BOX_LINE) && !(style_ & BOX_LINE_HORIZONTAL))) {
    if (gx0 > gx1) std::swap(gx0, gx1);
    if (gy0 > gy1) std::swap(gy0, gy1);
  }
  if (gx0 <= 0) gx0 = 0;
  if (gy0 <= 0) gy0 = 0;
  if (gx1 >= SCREEN_WIDTH - 1) gx1 = SCREEN_WIDTH - 1;
  if (gy1 >= SCREEN_HEIGHT - 1) gy1 = SCREEN_HEIGHT - 1;

  font = static_cast<int16_t>(font_);
  AREA* menu_area = parent_ >= 0 ? &areas[parent_] : nullptr;
  if (menu_area && menu_area->is_menu()) {
    std::snprintf(text, sizeof text, "%s%s", MENU_INDENT, text_ ? text_ : "");
    // The menu's right edge only grows, to fit its widest entry: a text 130 wide asks for 145,
    // while one 90 wide asks for 105 and is raised to 125.
    const int right = std::max(get_text_width(font, text) + 15, MENU_MIN_RIGHT);
    if (right > menu_area->x1) menu_area->x1 = right;
    // The entry takes the row count as it was before it joined, so the first is row 0 and
    // unshaded, the second row 1 and shaded. The count stops at 255, and later entries then share
    // that row.
    row = menu_area->rows;
    if (menu_area->rows < 255) ++menu_area->rows;
    column = 0;
    shade_once = row % 2;
    menu_area->y1 += get_font_height(font) + 6;
  } else {
    copy_bounded(text, sizeof text, text_ ? text_ : "");
    column = column_;
    row = row_;
  }
  x0 = given_x0 = gx0;
  y0 = given_y0 = gy0;
  x1 = given_x1 = gx1;
  y1 = given_y1 = gy1;
  kind = kind_flags;
  style = style_;
  colour1 = colour_1;
  colour2 = colour_2;
  colour3 = colour_3;
  layout = layout_;
  user_value = user_value_;
  action = action_;
  user_value2 = user_value_2;
  parent = parent_;
  index = own_index;
  // Measured on the stored copy, which may be shorter than the caller's text, so the caret starts
  // at the end of what the field really holds.
  caret = (kind & GUIO_EDIT) && (kind & GUIO_EDIT_NOW) ? static_cast<int32_t>(std::strlen(text)) : -1;
  menu = -1;
  drop_target = -1;
  saved = nullptr;
  picture = nullptr;
  changed = 0;
  highlighted = 0;
  highlight_time = pump_ticks;
  // The caller's buffer is kept by address, not copied, so it must stay valid for as long as
  // set_text may be called on this widget.
  const bool bound = (kind & GUIO_EDIT) && text_ && text_capacity > 0;
  bound_text = bound ? const_cast<char*>(text_) : nullptr;
  bound_capacity = bound ? text_capacity : 0;
  remote_bound = bound;
}

// Leaves saved null, so the next draw of an unfilled widget grabs the background again.
void GUIO::restore_background() {
  if (!saved) return;
  draw_picture(x0, y0, saved);
  free_picture(saved);
  saved = nullptr;
}

// A line that is not horizontal may have its corners out of order, hence the sorting here.
void GUIO::present() const { present_rect(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)); }

// Unlike restore_background this keeps the saved copy, and draw(0) then uses it again instead of
// grabbing pixels that already show the widget.
void GUIO::redraw_alone() {
  if (saved) draw_picture(x0, y0, saved);
  draw(0);
  present();
}

// Edit fields, wrapped texts and texts with line breaks keep their own font; only a single line is
// fitted, to the full inclusive width.
int GUIO::shown_font() const {
  if ((kind & GUIO_EDIT) || (layout & TEXT_WRAP) || std::strchr(text, '\n')) return font;
  return fitting_font(font, text, x1 - x0 + 1);
}

void GUIO::draw(int refresh) {
  // The shaded colour is stored back in colour1, so the flag is cleared first; otherwise every
  // redraw would scale the colour again.
  if (shade_once) {
    shade_once = 0;
    colour1 = scale_colour(colour1, 110);
  }
  // A refresh drops the old copy and grabs anew, so the screen beneath must already be repainted
  // without this widget.
  if (refresh && saved) {
    free_picture(saved);
    saved = nullptr;
  }
  // Has to come before any painting, or the widget would become part of its own background. A
  // filled box needs no copy.
  if (!(style & BOX_FILL) && !saved) saved = grab_picture(x0, y0, x1, y1);

  // For a picture widget the text is the file name. A failed load leaves picture null, and the
  // next draw tries again.
  if ((kind & GUIO_PICTURE) && !picture) {
    if (shared_picture.picture && std::strcmp(text, shared_picture.name) == 0) {
      picture = shared_picture.picture;
      ++shared_picture.users;
    } else if (text[0]) {
      picture = load_picture(text);
      // The shared slot is taken over only when nobody uses its picture; otherwise this widget
      // owns its copy alone. If A loads one file and B another, A's is shared with users at 1 and
      // B's is private; C with A's file raises users to 2.
      if (picture && shared_picture.users == 0) {
        free_picture(shared_picture.picture);
        shared_picture.picture = picture;
        copy_bounded(shared_picture.name, sizeof shared_picture.name, text);
        shared_picture.users = 1;
      }
    }
  }
  if (picture) draw_picture(x0, y0, picture);

  const uint16_t colour = highlighted ? colour2 : colour1;
  uint32_t box = style;
  if (highlighted && (style & BOX_FRAME) && !(kind & GUIO_FLAT)) box |= BOX_PRESSED;
  // A pressed box shifts its text and marks 2 pixels right and down.
  const int o = (box & BOX_PRESSED) ? 2 : 0;
  draw_box(x0, y0, x1, y1, box, colour, colour3);

  const uint16_t mark_colour = colour1 == PIXEL_BLACK ? PIXEL_LIGHT_GREY : PIXEL_BLACK;
  if (menu >= 0 && !(kind & GUIO_NO_MENU_ARROW)) {
    const AREA& m = areas[menu];
    int mx = 0, my = 0;
    m.menu_position(&mx, &my);
    const int w = m.x1 - m.x0, h = m.y1 - m.y0;
    const uint8_t* mask = nullptr;
    // The arrow points to where the menu opens, above and below being tested before left and
    // right. With the widget at y 100 to 120 and a menu from 40 to 90, 90 < 100 gives the up
    // arrow. A menu overlapping the widget gets none.
    if (my + h < y0) mask = MASK_ARROW_UP;
    else if (my > y1) mask = MASK_ARROW_DOWN;
    else if (mx + w < x0) mask = MASK_ARROW_LEFT;
    else if (mx > x1) mask = MASK_ARROW_RIGHT;
    if (mask) {
      int ax;
      // With a blank text the arrow is centred: x 10 to 20 and a mask 7 wide give (31 - 7) / 2 =
      // 12, leaving 2 free pixels on each side. Otherwise it stands 4 pixels in from an edge.
      if (!text[0] || std::strspn(text, " ") == std::strlen(text)) ax = (x0 + x1 + 1 - mask_width(mask)) / 2;
      else if (mask == MASK_ARROW_LEFT) ax = x0 + 4;
      else ax = x1 - 4 - mask_width(mask) + 1;
      const int ay = (y0 + y1 + 1 - mask_height(mask)) / 2;
      draw_mask(ax + o, ay + o, mark_colour, mask);
    }
  }
  if (kind & GUIO_MARK_LEFT)
    draw_mask(x0 + o + 4, (y0 + y1 + 1 - mask_height(MASK_MARK_LEFT)) / 2 + o, mark_colour, MASK_MARK_LEFT);
  const struct {
    uint32_t flag;
    char symbol;
    const uint8_t* mask;
    uint16_t colour;
  } marks[] = {{GUIO_MARK_RIGHT_1, 0x2B, MASK_MARK_RIGHT_1, PIXEL_ORANGE},
               {GUIO_MARK_RIGHT_2, 0x2C, MASK_MARK_RIGHT_2, PIXEL_ORANGE},
               {GUIO_MARK_RIGHT_3, 0x2D, MASK_MARK_RIGHT_3, PIXEL_RED}};
  // All three marks use the same right-hand place, so with several flags set the later ones are
  // drawn over the earlier.
  for (const auto& mark : marks) {
    if (!(kind & mark.flag)) continue;
    if (scalable_fonts_on) {
      const char symbol[2] = {mark.symbol, 0};
      draw_text_in_rect(x0 + o, y0 + o, x1 + o - 4, y1 + o, 0x48, 0, colour3, symbol);
    } else {
      draw_mask(x1 + o - 4 - mask_width(mark.mask) + 1, (y0 + y1 + 1 - mask_height(mark.mask)) / 2 + o,
                mark.colour, mark.mask);
    }
  }
  if (kind & GUIO_PICTURE) return;
  if (kind & GUIO_TICKER) {
    char shown[GUIO_TEXT_SIZE];
    copy_bounded(shown, sizeof shown, text);
    // Cuts only the local copy, so the parts after the first separator stay in text.
    if (char* sep = std::strchr(shown, TICKER_SEPARATOR)) *sep = 0;
    draw_text_in_rect(x0 + o, y0 + o, x1 + o, y1 + o, layout, font, colour3, shown, caret);
    return;
  }
  if (kind & GUIO_EDIT_MASK) {
    char shown[GUIO_TEXT_SIZE];
    const std::size_t length = std::min(std::strlen(text), sizeof shown - 1);
    // One star per byte keeps the caret's position valid for the masked text.
    std::memset(shown, '*', length);
    shown[length] = 0;
    draw_text_in_rect(x0 + o, y0 + o, x1 + o, y1 + o, layout, font, colour3, shown, caret);
    return;
  }
  draw_text_in_rect(x0 + o, y0 + o, x1 + o, y1 + o, layout, shown_font(), colour3, text, caret);
}

namespace {
// The flag is set before the redraw because draw picks the colour and the pressed look by it. A
// flat widget with two equal colours would look the same, so it is not redrawn. The area forgets
// its highlighted widget only if it is still this one: highlighting B and then unhighlighting A
// leaves B recorded.
void set_highlight(GUIO& g, int on) {
  g.highlighted = on;
  g.highlight_time = pump_ticks;
  if ((g.style & (BOX_FILL | BOX_FRAME)) && (!(g.kind & GUIO_FLAT) || g.colour1 != g.colour2)) g.redraw_alone();
  if (g.parent >= 0) {
    AREA& a = g.areas[g.parent];
    if (on) a.highlighted = g.index;
    else if (a.highlighted == g.index) a.highlighted = -1;
  }
}
}  // namespace

void GUIO::highlight() { set_highlight(*this, 1); }
void GUIO::unhighlight() { set_highlight(*this, 0); }

void GUIO::set_text(const char* new_text, int redraw) {
  if (!new_text) {
    report_failure("Guio", 236);
    return;
  }
  // The picture belongs to the old file name; dropping it makes the next draw load the new one. A
  // shared picture only loses a user, since others may still show it.
  if (picture) {
    if (picture == shared_picture.picture) --shared_picture.users;
    else free_picture(picture);
    picture = nullptr;
  }
  // The widget's own text may be passed in, which skips the copy onto itself but still updates the
  // bound buffer and the screen.
  if (new_text != text) copy_bounded(text, sizeof text, new_text);
  if (bound_text) copy_bounded(bound_text, bound_capacity, text);
  if (redraw && screen_manager.served_display().drawn) {
    // Without this the old text would show through under the new one in an unfilled box.
    restore_background();
    draw(0);
    present();
  }
}

void GUIO::free_pictures() {
  free_picture(saved);
  saved = nullptr;
  if (picture) {
    if (picture == shared_picture.picture) --shared_picture.users;
    else free_picture(picture);
    picture = nullptr;
  }
}

// Splits each chosen colour by the host's pixel format and packs it again with make_colour; which
// = 5 converts colours 1 and 3. Run it once per colour, as a second run would read a converted
// value as the host's.
void GUIO::convert_colours(int host_uses_565, int which) {
  const PIXEL_FORMAT* host = host_uses_565 ? &PIXEL_FORMAT_565 : &PIXEL_FORMAT_555;
  const auto convert = [host](uint16_t c) {
    uint8_t r, g, b;
    split_colour(c, &r, &g, &b, host);
    return make_colour(r, g, b);
  };
  if (which & 1) colour1 = convert(colour1);
  if (which & 2) colour2 = convert(colour2);
  if (which & 4) colour3 = convert(colour3);
}

void GUIO::get_fields(GUIO_FIELDS* f) const {
  f->kind = kind;
  f->x0 = x0, f->y0 = y0, f->x1 = x1, f->y1 = y1;
  f->column = column, f->row = row;
  f->style = style;
  f->colour1 = colour1, f->colour2 = colour2;
  f->layout = layout;
  f->font = font;
  f->colour3 = colour3;
  const char* t = text;
  // The indent is taken off because init adds it to menu entries, and a widget made again from
  // these fields would otherwise be indented twice.
  if (parent >= 0 && areas[parent].is_menu() && std::strncmp(t, MENU_INDENT, MENU_INDENT_LENGTH) == 0)
    t += MENU_INDENT_LENGTH;
  copy_bounded(f->text, sizeof f->text, t);
  f->user_value = user_value;
  f->action = action;
  f->user_value2 = user_value2;
  f->parent = parent;
  f->bound = bound_text != nullptr || remote_bound;
}
