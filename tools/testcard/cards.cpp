// The test cards: pictures, every box style, lines, circles, a fade and text in all eight
// font slots, bitmap and scalable; plots and status lines; a display list with a
// scrolling list, an open menu with a sub-menu and an edit field being edited.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/testcard/cards.h"

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "platform/plot.h"
#include "platform/scalable_font.h"
#include "platform/screen.h"
#include "platform/status_line.h"
#include "platform/screen_manager.h"

namespace {

// Folder that picture() and display_card() put in front of their file names, so
// set_card_data_folder() has to run before a card is drawn.
std::string g_data;
// Frames caught by keep_frame() during the fade in draw_main_card(). They are global because the
// presenter callback receives nothing but a rectangle.
std::vector<PICTURE*> g_frames;

// Returns null after naming the path on stderr. Callers test the result and go on, so a missing
// picture leaves a gap in the card instead of stopping it. The caller frees what it gets.
PICTURE* picture(const char* name) {
  const std::string path = g_data + "/" + name;
  PICTURE* pic = load_picture(path.c_str());
  if (!pic) std::fprintf(stderr, "testcard: cannot load %s\n", path.c_str());
  return pic;
}

// Presenter used during the fade: instead of showing the rectangle it copies it out of the drawn
// screen, so the steps can be laid out side by side afterwards.
void keep_frame(int x0, int y0, int x1, int y1) { g_frames.push_back(grab_picture(x0, y0, x1, y1)); }

// League positions of two clubs over a 38-game season, and two plots at the edges of
// their ranges (a reversed x range has no x numbers; an empty range, one point).
void plot_card() {
  select_backend(BackendKind::headless);  // the status line pumps and presents
  scalable_fonts_on = 0;
  // The comma keeps drawing and freeing under the same if, so both are skipped when the picture
  // did not load.
  if (PICTURE* p = picture("stands.rgn")) draw_picture(0, 0, p), free_picture(p);
  show_status_line("Saving the game", 0, 0);  // dims the screen once, then the text alone
  // Copied now because the status line at the end of the card uses the same place; the copy is
  // pasted back lower down so that both can be seen.
  PICTURE* text_only = grab_picture(STATUS_X0, STATUS_Y0, STATUS_X1, STATUS_Y1);

  draw_box(10, 10, 520, 430, BOX_FILL | BOX_FRAME, PIXEL_DARK_NAVY, 0);
  PLOT league(1, 1, 38, 20, 2);
  league.add_series(38, PIXEL_YELLOW, "Kickvale");
  league.add_series(38, PIXEL_RED, "Harbury");
  int a = 12, b = 3;
  for (int game = 1; game <= 38; ++game) {
    // The remainder term averages 2 over five games, so the -2 cancels it and the position drops
    // by about one a game up to game 19, then stays level. Game 1 gives 12 + 2 - 2 - 1 = 11. The
    // clamp keeps each point inside the plot's 1 to 20 range.
    a = std::clamp(a + ((game * 7) % 5) - 2 - (game < 20), 1, 20);
    // The integer division yields 0, 1 or 2, so a game moves the line by -1 to 1, and by one more
    // after game 25. Game 1 gives 3 + 4 / 3 - 1 = 3.
    b = std::clamp(b + ((game * 11) % 7) / 3 - 1 + (game > 25), 1, 20);
    league.add_point(0, game, a);
    league.add_point(1, game, b);
  }
  league.draw(20, 30, 510, 420, "Games played", "League position");

  draw_box(530, 10, 790, 215, BOX_FILL | BOX_FRAME, PIXEL_DARK_NAVY, 0);
  PLOT reversed(10, 0, 0, 100, 1);
  reversed.add_series(11, PIXEL_CYAN, "reversed");
  // Eleven points, as many as the series was declared with; the squares run from 0 to 100 and so
  // span the whole y range.
  for (int x = 0; x <= 10; ++x) reversed.add_point(0, x, x * x);
  reversed.draw(540, 30, 780, 205, "x from 10 to 0", "y from 0 to 100");

  draw_box(530, 225, 790, 430, BOX_FILL | BOX_FRAME, PIXEL_DARK_NAVY, 0);
  PLOT empty(5, 3, 5, 3, 1);
  empty.add_series(1, PIXEL_GREEN, "single");
  empty.add_point(0, 5, 3);
  empty.draw(540, 245, 780, 420, "Empty ranges", "One point");

  if (text_only) draw_picture(STATUS_X0, 505, text_only), free_picture(text_only);
  show_status_line("Loading the world", 7, 10);
}

// ---- The display card ----

DISPLAY& demo() { return screen_manager.local_display; }

// A scrolling list of 24 players in 10 rows, scrolled to the fifth, one row pressed.
void demo_list() {
  static const uint8_t weights[] = {4, 1};
  demo().add_guio(1, 40, 60, 380, 80, 0, 0, BOX_SHADE, 0, 0, TEXT_LEFT, 3, PIXEL_YELLOW, "  First team squad", 0, 0,
                  0, -1);
  // The returned index is the parent of the cells added below and also selects the area in
  // demo().areas.
  const int16_t list = demo().add_area(40, 84, 380, 400, 2, weights, 10, nullptr, BOX_SHADE, 0, -1);
  static const char* names[] = {"A. Keeper", "B. Fullback", "C. Stopper", "D. Sweeper", "E. Winger", "F. Playmaker",
                                "G. Anchor", "H. Striker", "I. Poacher", "J. Target", "K. Rookie", "L. Veteran"};
  // Twice as many rows as names, so the names repeat from row 12 on while the numbers keep
  // counting: row 12 shows "A. Keeper" again with number 13.
  for (int r = 0; r < 24; ++r) {
    char number[8];
    std::snprintf(number, sizeof number, "%d", r + 1);
    const uint16_t box = r % 2 ? PIXEL_NAVY : PIXEL_DARK_NAVY;
    // Name and number are separate cells in columns 0 and 1 of the same row. Both carry action 100
    // + r and the same colours, so the row behaves as one whichever cell is clicked.
    demo().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, r, BOX_FILL, box, PIXEL_TEAL, TEXT_LEFT, 1, PIXEL_WHITE,
                    names[r % 12], 0, 100 + r, r, list);
    demo().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, r, BOX_FILL, box, PIXEL_TEAL, 12, 1, PIXEL_PALE_YELLOW, number, 0,
                    100 + r, r, list);
  }
  // Rows count from 0, so 4 puts the fifth player on top, and the ten visible rows hold players 5
  // to 14.
  demo().areas[list].set_first_visible_row(4);
}

// A menu opened beside its button, with its sub-menu open and the path lit.
int16_t g_menu = -1, g_more = -1, g_sub = -1;
void demo_menu() {
  const int16_t opener = demo().add_guio(GUIO_CLICKABLE, 400, 84, 540, 108, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_GREY,
                                         PIXEL_GREEN, 12, 3, PIXEL_BLACK, "Squad", 0, 0, 0, -1);
  // Passing the button's index as the last argument ties the menu to it; the list and the foot
  // area pass -1 there because they belong to no button.
  g_menu = demo().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, PIXEL_GREEN, opener);
  const auto entry = [](int16_t menu, const char* text, int32_t action) {
    return demo().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, TEXT_LEFT, 1,
                           PIXEL_BLACK, text, 0, action, 0, menu);
  };
  entry(g_menu, "Tactics", 1);
  entry(g_menu, "Training", 2);
  // This entry has action 0 because it leads to the sub-menu instead of doing something itself.
  // Its index is kept for the sub-menu's opener below and for display_card() to light.
  g_more = entry(g_menu, "Scouting", 0);
  entry(g_menu, "Transfers", 3);
  g_sub = demo().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, PIXEL_GREEN, g_more);
  entry(g_sub, "Reports", 4);
  entry(g_sub, "Youth", 5);
  entry(g_sub, "Shortlist", 6);
}

// A labelled edit field with its caret, and the foot buttons.
void demo_edit_field() {
  // Static and writable, since the edit field is handed this buffer together with its size and the
  // display outlives this function; it stays until clear_display_card().
  static char club[32] = "Kickvale Athletic";
  demo().add_guio(1, 420, 420, 780, 440, 0, 0, 0, 0, 0, TEXT_LEFT, 2, PIXEL_LIGHT_GREY, "Club name:", 0, 0, 0, -1);
  demo().add_guio(GUIO_EDIT | GUIO_EDIT_NOW, 420, 444, 780, 470, 0, 0, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREY, 0,
                  TEXT_LEFT, 3, PIXEL_YELLOW, club, 24, 0, 0, -1, sizeof club);
  static const uint8_t weights[] = {3, 1};
  const int16_t foot = demo().add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  demo().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, 0x30, PIXEL_GREY, PIXEL_GREY, 12, 3, PIXEL_LIGHT_GREY, "Back", 0,
                  -2, 0, foot);
  demo().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 1, 0, 0x30, PIXEL_GREY, PIXEL_GREY, 12, 3, PIXEL_LIGHT_GREY, "Next", 0,
                  -3, 0, foot);
}

void display_card() {
  // Static because the screen manager is given its address. The pointer is taken back at the end
  // of the function, so the entry is current only while the card is drawn.
  static SCREEN_ENTRY entry;
  std::snprintf(entry.background, sizeof entry.background, "%s/stands.rgn", g_data.c_str());
  screen_manager.seats[0][0].current = &entry;
  // Reset before the items are added, so the indexes stored in g_menu, g_more and g_sub belong to
  // this drawing.
  demo().reset(1);
  demo_list();
  demo_menu();
  demo_edit_field();
  demo().redraw();
  // Menus are opened after the full redraw, the parent first, then its entry is lit, then the
  // sub-menu that hangs on that entry.
  demo().areas[g_menu].open_menu();
  demo().guios[g_more].highlight();
  demo().areas[g_sub].open_menu();
  screen_manager.seats[0][0].current = nullptr;
}

}  // namespace

// A null folder falls back to "data", relative to the current folder.
void set_card_data_folder(const char* folder) { g_data = folder ? folder : "data"; }

void draw_main_card() {
  // Background and pictures: the stands, a 5-6-5 sample converted on load, a menu strip.
  if (PICTURE* p = picture("stands.rgn")) draw_picture(0, 0, p), free_picture(p);
  // Shades the stands alone: the pictures and samples that follow are drawn later and keep their
  // full colours.
  shade_rect(0, 0, 799, 599);
  if (PICTURE* p = picture("game.mbr")) draw_picture(0, 0, p), free_picture(p);
  if (PICTURE* p = picture("bars_565.rgn")) draw_picture(630, 10, p), free_picture(p);
  if (PICTURE* p = picture("bars_555.rgn")) draw_picture(630, 115, p), free_picture(p);

  // Box styles.
  const uint32_t styles[] = {0x30,   0x70,   0x60,  0x210,  0x2,     0x4 | 0x20, 0x8,   0x80,
                             0x400,  0x4400, 0xC400, 0x2600, 0x10030, 0x1000010, 0x830, 0x32010};
  // Two rows of eight, 64 pixels apart across and 44 down. Style 9 lands at x = 100 + 1 * 64 =
  // 164, y = 10 + 1 * 44 = 54. The bound has to match the number of styles.
  for (int i = 0; i < 16; ++i) {
    const int x = 100 + (i % 8) * 64, y = 10 + (i / 8) * 44;
    draw_box(x, y, x + 56, y + 36, styles[i], PIXEL_GREY, PIXEL_YELLOW);
  }
  draw_box(100, 100, 160, 160, BOX_FILL | BOX_FRAME, PIXEL_DARK_GREEN, 0);  // 4-pixel bevel
  draw_box(170, 100, 230, 160, BOX_FRAME, 0, 0);                            // navy bevel

  // Lines and circles.
  for (int i = 0; i < 8; ++i) draw_line(250, 100, 250 + i * 12, 160, i % 2 ? LINE_DASHED : LINE_SOLID, PIXEL_CYAN);
  draw_line(350, 100, 440, 100, LINE_DASHED, PIXEL_WHITE);
  draw_line(350, 160, 440, 120, LINE_SOLID, PIXEL_ORANGE);
  draw_circle(450, 100, 510, 160, 4, PIXEL_RED);
  draw_circle(520, 100, 580, 160, 2, PIXEL_YELLOW);
  draw_circle(590, 220, 620, 250, 1, PIXEL_WHITE);
  // Two size bytes come first, then one byte per pixel, row by row. The loop sets both diagonals
  // to make a cross: row 2 sets columns 2 and 4, which are bytes 18 and 20.
  uint8_t mask[2 + 7 * 7] = {7, 7};
  for (int j = 0; j < 7; ++j)
    for (int i = 0; i < 7; ++i) mask[2 + j * 7 + i] = (i == j || i == 6 - j);
  draw_mask(600, 105, PIXEL_PALE_YELLOW, mask);

  // A fade in, each frame kept and shown side by side.
  if (PICTURE* p = picture("logo.rgn")) {
    PICTURE* small = new_picture(60, 40);
    // Shrinks the logo by taking every 13th pixel of every 15th row. The last one read is column
    // 767 of row 585, so the picture must be 800 wide and at least 586 rows high.
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 60; ++x) small->pixels[y * 60 + x] = p->pixels[(y * 15) * 800 + x * 13];
    draw_picture(100, 170, small);
    // The presenter is set around the fade alone, so keep_frame() does not collect anything that
    // is presented later.
    set_presenter(keep_frame);
    fade_rect(100, 170, 159, 209, 4);
    set_presenter(nullptr);
    for (size_t i = 0; i < g_frames.size(); ++i) {
      draw_picture(100 + static_cast<int>(i) * 64, 170, g_frames[i]);
      free_picture(g_frames[i]);
    }
    free_picture(small);
    free_picture(p);
  }

  // Text in every slot, bitmap fonts on the left, scalable on the right.
  const char* sample = "Kickvale 00/01 |\xe9t\xe9 Gr\xfc\xdf \x80 12";
  // Mode is 0 for the bitmap column and 1 for the scalable one. The switch is set before the font
  // heights are asked for, and y starts again at 220.
  for (int mode = 0; mode < 2; ++mode) {
    scalable_fonts_on = mode;
    int y = 220;
    for (int slot = 0; slot < FONT_SLOTS; ++slot) {
      char line[80];
      // Slot 0 gets only symbols and its number; its format has no %s, and printf ignores the
      // surplus argument.
      std::snprintf(line, sizeof line, slot == 0 ? "()*+,-./ %d" : "%d %s", slot, sample);
      const int x0 = mode ? 455 : 100;
      draw_text_in_rect(x0, y, x0 + 340, y + get_font_height(slot) - 1, TEXT_LEFT, slot,
                        slot == 0 ? PIXEL_ORANGE : PIXEL_WHITE, line, slot == 3 ? 4 : -1);
      // Moves down by the font's height but at least 12 pixels, so the lines of very small fonts
      // stay apart.
      y += std::max(get_font_height(slot), 12);
    }
  }
  // Wrapped, aligned, embossed and password text.
  scalable_fonts_on = 0;
  draw_box(100, 480, 290, 590, BOX_FILL | BOX_FRAME, PIXEL_NAVY, 0);
  draw_text_in_rect(104, 484, 286, 586, TEXT_WRAP, 2, PIXEL_LIGHT_GREY,
                    "A long text wraps inside its rectangle, centred line by line.\nA line feed starts a new one.");
  draw_box(300, 480, 450, 530, BOX_FILL | BOX_FRAME, PIXEL_GREY, 0);
  draw_text_in_rect(300, 480, 450, 530, TEXT_EMBOSSED, 5, 0, "Embossed");
  draw_box(300, 540, 450, 590, BOX_FILL | BOX_FRAME | BOX_PRESSED, PIXEL_DARK_GREY, 0);
  draw_text_in_rect(304, 540, 446, 590, TEXT_RIGHT | TEXT_PASSWORD, 3, PIXEL_YELLOW, "secret", 6);
  scalable_fonts_on = 1;
  draw_box(460, 480, 790, 590, BOX_FILL | BOX_FRAME, make_colour(0, 56, 0), 0);
  draw_text_in_rect(464, 484, 786, 586, TEXT_WRAP | TEXT_TOP, 6, PIXEL_YELLOW, "Scalable, soft shadow, wrapped");

}

void draw_plot_card() { plot_card(); }

void draw_display_card() {
  // draw_main_card() leaves the switch at 1, so a card drawn after it has to choose its fonts
  // itself.
  scalable_fonts_on = 0;
  display_card();
}

// Kept apart from drawing so that the caller can save the finished card before the display is
// emptied.
void clear_display_card() { demo().reset(1); }
