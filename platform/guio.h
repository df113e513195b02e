// Widgets of a display list: a box with a text, a button, a list cell, a menu entry, an
// edit field, a picture, a ticker or a blinking notice. Each draws itself over a saved
// copy of the screen beneath it, so that it can be redrawn alone.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/picture.h"

struct AREA;

// Kind flags.
constexpr uint32_t GUIO_LABEL = 0x1;
constexpr uint32_t GUIO_CLICKABLE = 0x2;
constexpr uint32_t GUIO_FLAT = 0x4;
constexpr uint32_t GUIO_EDIT = 0x8;
constexpr uint32_t GUIO_EDIT_NOW = 0x10;
constexpr uint32_t GUIO_EDIT_NO_ADVANCE = 0x20;
constexpr uint32_t GUIO_DRAGGABLE = 0x40;
constexpr uint32_t GUIO_NO_MENU_ARROW = 0x80;
constexpr uint32_t GUIO_RIGHT_BUTTON = 0x100;
constexpr uint32_t GUIO_NO_DROP = 0x200;
constexpr uint32_t GUIO_PICTURE = 0x400;
constexpr uint32_t GUIO_TICKER = 0x800;
constexpr uint32_t GUIO_BLINK = 0x1000;
constexpr uint32_t GUIO_MARK_LEFT = 0x2000;
constexpr uint32_t GUIO_MARK_RIGHT_1 = 0x4000;
constexpr uint32_t GUIO_EDIT_PATH = 0x8000;
constexpr uint32_t GUIO_EDIT_QUERY = 0x10000;
constexpr uint32_t GUIO_MARK_RIGHT_2 = 0x20000;
constexpr uint32_t GUIO_MARK_RIGHT_3 = 0x40000;
// An edit field that shows a '*' for each character typed (passwords).
constexpr uint32_t GUIO_EDIT_MASK = 0x80000;

constexpr int GUIO_TEXT_SIZE = 256;  // 255 characters and the terminator
constexpr char TICKER_SEPARATOR = '\x01';

// The masks of the arrows and marks (width byte, height byte, rows).
extern const uint8_t MASK_ARROW_LEFT[];
extern const uint8_t MASK_ARROW_RIGHT[];
extern const uint8_t MASK_ARROW_UP[];
extern const uint8_t MASK_ARROW_DOWN[];
extern const uint8_t MASK_MARK_LEFT[];
extern const uint8_t MASK_MARK_RIGHT_1[];
extern const uint8_t MASK_MARK_RIGHT_2[];
extern const uint8_t MASK_MARK_RIGHT_3[];

// The arguments of DISPLAY::add_guio, as GUIO::get_fields gives them back.
struct GUIO_FIELDS {
  uint32_t kind;
  int32_t x0, y0, x1, y1;
  int32_t column, row;
  uint32_t style;
  uint16_t colour1, colour2;
  int32_t layout;
  int16_t font;
  uint16_t colour3;
  char text[GUIO_TEXT_SIZE];
  int32_t user_value;
  int32_t action;
  int32_t user_value2;
  int16_t parent;
  int32_t bound;  // the widget writes its texts to a buffer of the caller's
};

struct GUIO {
  AREA* areas;
  GUIO* guios;
  int32_t action;  // what the widget means to its screen
  uint32_t kind;
  int32_t x0, y0, x1, y1;  // current rectangle, inclusive
  int32_t column, row;
  int32_t given_x0, given_x1, given_y0, given_y1;  // 0 in x0 / y0: placed by column / row
  uint32_t style;    // draw_box flags
  int32_t layout;    // draw_text_in_rect flags
  int32_t user_value;  // edit fields: the maximum length (negative: the first key replaces the text)
  int32_t caret;       // -1 unless the field is being edited
  int32_t user_value2;  // a record id of the screen's; never a pointer
  PICTURE* saved;
  uint32_t highlight_time;  // pump_ticks of creation and of the last highlight change
  char* bound_text;         // edit fields: the caller's buffer that receives every new text
  std::size_t bound_capacity;
  int32_t remote_bound;
  PICTURE* picture;
  int32_t drop_x0, drop_y0, drop_x1, drop_y1;
  int16_t index;
  uint16_t colour1;  // box colour
  uint16_t colour2;  // box colour while highlighted
  int16_t font;
  uint16_t colour3;  // text colour
  int16_t parent;    // AREA, -1 = top level
  int16_t menu;      // AREA this widget opens as a pop-up menu, -1
  int16_t drop_target;
  char text[GUIO_TEXT_SIZE];
  int32_t changed;
  int32_t shade_once;
  int32_t highlighted;

  // Fills a cleared slot. With GUIO_EDIT, a text and a capacity, `text` is the caller's
  // writable buffer of that many bytes and receives every new text of the field.
  void init(AREA* area_table, GUIO* guio_table, int16_t own_index, uint32_t kind_flags, int gx0, int gy0,
            int gx1, int gy1, int column_, int row_, uint32_t style_, uint16_t colour_1, uint16_t colour_2,
            int layout_, int font_, uint16_t colour_3, const char* text_, int32_t user_value_,
            int32_t action_, int32_t user_value_2, int16_t parent_, std::size_t text_capacity);
  void draw(int refresh);
  // The slot the text is drawn in: a one-line text that is not typed takes the font that
  // fits the widget (fitting_font).
  int shown_font() const;
  void highlight();
  void unhighlight();
  void set_text(const char* new_text, int redraw);
  void free_pictures();
  // which: bit 1 colour 1, bit 2 colour 2, bit 4 colour 3.
  void convert_colours(int host_uses_565, int which);
  void get_fields(GUIO_FIELDS* fields) const;

  // Draws the saved background back (when held) and frees it.
  void restore_background();
  void present() const;
  void redraw_alone();
};

// Picture widgets of one file share one loaded picture.
struct SHARED_PICTURE {
  char name[260];
  PICTURE* picture;
  int16_t users;
};
extern SHARED_PICTURE shared_picture;
// Frees the shared picture when no widget uses it.
void release_shared_picture();
