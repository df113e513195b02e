#include <SDL2/SDL_keycode.h>

#include <cstring>
#include <string>

#include "display_fixture.h"

namespace {

using DisplayInput = DisplayTest;

bool same_rect(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, int x0, int y0, int x1, int y1) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (a[y * 800 + x] != b[y * 800 + x]) return false;
  return true;
}

TEST_F(DisplayInput, APressIsReportedOncePerPress) {
  const int16_t b = button(100, 100, 200, 130, "Toggle", 7);
  d().redraw();
  press(150, 115);
  EXPECT_EQ(d().hit_test(), b);
  EXPECT_EQ(d().guios[b].highlighted, 1);
  EXPECT_EQ(d().hit_test(), -1);  // still held
  EXPECT_EQ(d().hit_test(), -1);
  EXPECT_EQ(get_cursor_shape(), CURSOR_HAND);
  release();
  EXPECT_EQ(d().hit_test(), -1);
  EXPECT_EQ(d().guios[b].highlighted, 0);
  EXPECT_EQ(click(150, 115), b);
  EXPECT_EQ(click(10, 10), -1);
  EXPECT_EQ(d().guio_id(b), 7);
  EXPECT_EQ(d().guio_value(-1), 0);
  screen_manager.pending_action = 55;
  EXPECT_EQ(d().guio_value(-1), 55);
}

TEST_F(DisplayInput, LaterWidgetsAndAreaItemsWinOverlaps) {
  const int16_t a = d().add_area(100, 100, 300, 200, 1, nullptr, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const int16_t first = button(120, 120, 220, 180, "first");
  const int16_t second = button(150, 150, 250, 190, "second");
  const int16_t item = cell(a, 0, 0, "item");
  d().redraw();
  EXPECT_EQ(click(130, 130), item);
  d().reset(1);
  button(120, 120, 220, 180, "first");
  const int16_t later = button(150, 150, 250, 190, "second");
  d().redraw();
  EXPECT_EQ(click(160, 160), later);
  (void)first, (void)second;
}

TEST_F(DisplayInput, HotKeyAndClickWidgets) {
  const int16_t b = button(100, 100, 200, 130, "Continue", 3);
  d().redraw();
  d().hot_key_char = 'c';
  d().hot_key_widget = b;
  move(700, 500);
  character('c');
  EXPECT_EQ(d().hit_test(), b);
  EXPECT_EQ(last_char, 0);
  d().left_click_widget = b;
  press(700, 500);
  EXPECT_EQ(d().hit_test(), b);
  EXPECT_EQ(d().left_click_widget, -1);
  release();
}

TEST_F(DisplayInput, ListsScrollByArrowsTrackAndThumb) {
  const int16_t a = d().add_area(100, 100, 399, 209, 1, nullptr, 5, nullptr, AREA_NO_MARGIN, PIXEL_DARK_GREY, -1);
  int16_t items[12];
  for (int r = 0; r < 12; ++r) items[r] = cell(a, 0, r, std::to_string(r).c_str());
  d().redraw();
  AREA& list = d().areas[a];

  // The down arrow scrolls a row at every hit test while held.
  press(390, 200);
  EXPECT_EQ(d().hit_test(), -1);
  EXPECT_EQ(list.first_row_shown, 1);
  EXPECT_EQ(list.pressed_arrow, 2);
  EXPECT_EQ(list.first_shown_row(), 1);
  EXPECT_EQ(d().guios[items[1]].y0, 100);
  d().hit_test();
  EXPECT_EQ(list.first_row_shown, 2);
  release();
  d().hit_test();
  EXPECT_EQ(list.pressed_arrow, 0);
  EXPECT_EQ(list.thumb_top, 120 + 41 * 2 / 7);

  // The track pages by the visible rows, within 0..7.
  EXPECT_EQ(click(390, 185), -1);
  EXPECT_EQ(list.first_row_shown, 7);
  EXPECT_EQ(list.thumb_bottom, 189);
  EXPECT_EQ(d().guios[items[11]].y1, 209);
  click(390, 125);
  EXPECT_EQ(list.first_row_shown, 2);
  click(390, 125);
  EXPECT_EQ(list.first_row_shown, 0);
  click(390, 105);  // the up arrow at row 0
  EXPECT_EQ(list.first_row_shown, 0);

  // The thumb follows the mouse; the rows follow the thumb.
  press(390, 125);
  d().hit_test();
  EXPECT_EQ(d().input_mode, INPUT_THUMB);
  move(390, 145);
  d().hit_test();
  EXPECT_EQ(list.thumb_top, 140);
  EXPECT_EQ(list.first_row_shown, 20 * 7 / 41);
  EXPECT_EQ(list.first_shown_row(), 3);
  EXPECT_EQ(d().guios[items[3]].y0, 100);
  move(390, 400);  // far below: the thumb stops at the track's end
  d().hit_test();
  EXPECT_EQ(list.thumb_bottom, 189);
  EXPECT_EQ(list.first_row_shown, 7);
  release();
  d().hit_test();
  EXPECT_EQ(d().input_mode, INPUT_IDLE);
  // Scrolled items are hit where they are now drawn.
  EXPECT_EQ(click(200, 105), items[7]);
}

class Menus : public DisplayTest {
 protected:
  void build(int32_t opener_action = 0) {
    opener = button(50, 50, 150, 70, "File", opener_action);
    menu = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, PIXEL_GREEN, opener);
    open_entry = entry(menu, "Open", 10);
    save_entry = entry(menu, "Save", 11);
    more_entry = entry(menu, "More", 0);
    sub = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30, PIXEL_GREEN, more_entry);
    deep_entry = entry(sub, "Deep", 20);
    d().redraw();
  }
  int16_t entry(int16_t area, const char* text, int32_t action) {
    return d().add_guio(GUIO_CLICKABLE, 0, 0, 0, 0, 0, 0, BOX_FILL, PIXEL_GREEN, PIXEL_YELLOW, 1, 1, PIXEL_BLACK,
                        text, 0, action, 0, area);
  }
  static void centre(const GUIO& g, int* x, int* y) { *x = (g.x0 + g.x1) / 2, *y = (g.y0 + g.y1) / 2; }
  void hover(int16_t g) {
    int x, y;
    centre(d().guios[g], &x, &y);
    move(x, y);
    d().hit_test();
  }
  int16_t opener = -1, menu = -1, open_entry = -1, save_entry = -1, more_entry = -1, sub = -1, deep_entry = -1;
};

TEST_F(Menus, EntriesGrowTheMenuWhichOpensBesideItsWidget) {
  build();
  const AREA& m = d().areas[menu];
  const int h = get_font_height(1) + 6;
  EXPECT_EQ(m.rows, 3);
  EXPECT_EQ(m.y1 - m.y0, 3 * h);
  EXPECT_GE(m.x1 - m.x0, 125);
  EXPECT_EQ(d().guios[save_entry].row, 1);
  EXPECT_STREQ(d().guios[save_entry].text, "     Save");
  GUIO_FIELDS fields;
  d().guios[save_entry].get_fields(&fields);
  EXPECT_STREQ(fields.text, "Save");
  EXPECT_EQ(m.open, 0);
  EXPECT_EQ(d().guios[opener].menu, menu);

  const auto before = screen();
  press(60, 60);
  EXPECT_EQ(d().hit_test(), -1);  // no action value: it only opens the menu
  EXPECT_EQ(d().input_mode, INPUT_MENU);
  EXPECT_EQ(left_button_down, 0);
  EXPECT_EQ(m.open, 1);
  EXPECT_EQ(m.x0, 153);
  EXPECT_EQ(m.y0, 50);
  EXPECT_EQ(d().guios[open_entry].colour1, PIXEL_GREEN);
  EXPECT_EQ(d().guios[save_entry].colour1, scale_colour(PIXEL_GREEN, 110));  // odd entries lighter
  release();

  // 300 ms on an entry with a sub-menu opens it, to the right of the entry.
  hover(more_entry);
  const AREA& s = d().areas[sub];
  EXPECT_EQ(s.open, 0);
  wait(299);
  d().hit_test();
  EXPECT_EQ(s.open, 0);
  wait(1);
  d().hit_test();
  EXPECT_EQ(s.open, 1);
  EXPECT_EQ(s.x0, d().guios[more_entry].x1 + 3);
  EXPECT_EQ(s.y0, d().guios[more_entry].y0);
  const int sx0 = s.x0, sy0 = s.y0, sx1 = s.x1, sy1 = s.y1;

  // Inside the sub-menu the path stays lit; elsewhere it closes after 300 ms.
  hover(deep_entry);
  EXPECT_EQ(d().guios[more_entry].highlighted, 1);
  hover(open_entry);
  EXPECT_EQ(d().guios[more_entry].highlighted, 0);
  wait(300);
  d().hit_test();
  EXPECT_EQ(s.open, 0);

  // A click on an entry reports it and closes everything, restoring the screen exactly.
  int x, y;
  centre(d().guios[save_entry], &x, &y);
  press(x, y);
  EXPECT_EQ(d().hit_test(), save_entry);
  EXPECT_EQ(m.open, 0);
  EXPECT_EQ(d().input_mode, INPUT_IDLE);
  const auto after = screen();
  EXPECT_TRUE(same_rect(before, after, m.x0, m.y0, m.x1, m.y1));
  EXPECT_TRUE(same_rect(before, after, sx0, sy0, sx1, sy1));
  release();
}

TEST_F(Menus, AClickOutsideClosesAllAndAnOpenerWithAnActionIsReported) {
  build(42);
  press(60, 60);
  EXPECT_EQ(d().hit_test(), opener);
  release();
  hover(more_entry);
  wait(300);
  d().hit_test();
  ASSERT_EQ(d().areas[sub].open, 1);
  press(700, 550);
  EXPECT_EQ(d().hit_test(), -1);
  EXPECT_EQ(d().areas[menu].open, 0);
  EXPECT_EQ(d().areas[sub].open, 0);
  EXPECT_EQ(d().input_mode, INPUT_IDLE);
  release();
}

TEST_F(Menus, DropDownsOpenBelowAboveOrRightAligned) {
  struct Case {
    int x0, y0, x1, y1;
    bool above, right_aligned;
  } cases[] = {{100, 100, 200, 120, false, false}, {100, 570, 200, 590, true, false}, {500, 100, 600, 120, false, true}};
  for (const Case& c : cases) {
    d().reset(1);
    const int16_t g = button(c.x0, c.y0, c.x1, c.y1, "Drop", 0);
    const int16_t m = d().add_area(0, 0, 0, 0, 0, nullptr, 0, nullptr, 0x30 | AREA_DROP_DOWN, PIXEL_GREEN, g);
    entry(m, "One", 1);
    entry(m, "Two", 2);
    d().redraw();
    const AREA& a = d().areas[m];
    int x, y;
    a.menu_position(&x, &y);
    EXPECT_EQ(y, c.above ? c.y0 - (a.y1 - a.y0) - 3 : c.y1 + 3);
    EXPECT_EQ(x, c.right_aligned ? c.x1 - (a.x1 - a.x0) : c.x0);
  }
}

TEST_F(DisplayInput, EditFieldsFilterKeysAndHandOverWithTab) {
  char name[9] = "old";
  struct {
    char text[5];
    char guard[4];
  } small = {"ab", {'G', 'G', 'G', 'G'}};
  const int16_t f1 = d().add_guio(GUIO_EDIT, 100, 100, 400, 125, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 1, 1, PIXEL_WHITE,
                                  name, -8, 0, 0, -1, sizeof name);
  const int16_t f2 = d().add_guio(GUIO_EDIT | GUIO_EDIT_PATH, 100, 150, 400, 175, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 1,
                                  1, PIXEL_WHITE, small.text, 50, 0, 0, -1, sizeof small.text);
  d().redraw();
  GUIO& a = d().guios[f1];
  GUIO& b = d().guios[f2];
  const auto type = [](const char* text) {
    for (const char* c = text; *c; ++c) {
      character(*c);
      d().hit_test();
      d().hit_test();  // a replacing first key is applied at the next call
    }
  };
  click(150, 110);
  EXPECT_EQ(a.caret, 3);
  type("a");
  EXPECT_STREQ(a.text, "a");
  EXPECT_EQ(a.user_value, 8);
  EXPECT_STREQ(name, "a");
  type("*/<>[]{}|~\":?\\");  // none is allowed here
  EXPECT_STREQ(a.text, "a");
  type("bcdefghijk");
  EXPECT_STREQ(a.text, "abcdefgh");  // the maximum length
  EXPECT_STREQ(name, "abcdefgh");
  key(VK_LEFT), d().hit_test();
  key(VK_BACK), d().hit_test();
  EXPECT_STREQ(a.text, "abcdefh");
  key(VK_DELETE), d().hit_test();
  EXPECT_STREQ(a.text, "abcdef");

  // Tab ends the field, reports it changed and the next field takes over.
  key(VK_TAB);
  EXPECT_EQ(d().hit_test(), f1);
  EXPECT_EQ(a.caret, -1);
  EXPECT_EQ(b.caret, 2);
  type(":\\x");
  EXPECT_STREQ(b.text, "ab:\\x");
  // The bound buffer takes what it holds and no more.
  EXPECT_STREQ(small.text, "ab:\\");
  EXPECT_EQ(std::memcmp(small.guard, "GGGG", 4), 0);
  // Tab in the last field starts the first again.
  key(VK_TAB);
  EXPECT_EQ(d().hit_test(), f2);
  EXPECT_EQ(b.caret, -1);
  EXPECT_EQ(a.caret, 6);
  // A click outside ends editing; unchanged, the field is not reported.
  press(700, 500);
  EXPECT_EQ(d().hit_test(), -1);
  EXPECT_EQ(a.caret, -1);
  release();
}

// Tab moves editing to the next field in order, Shift+Tab to the one before, both around
// the ends; a field that keeps Return to itself still lets Tab move on.
TEST_F(DisplayInput, TabAndShiftTabMoveThroughTheFieldsInOrder) {
  char texts[3][8] = {"one", "two", "three"};
  int16_t fields[3];
  for (int i = 0; i < 3; ++i)
    fields[i] = d().add_guio(GUIO_EDIT | (i == 1 ? GUIO_EDIT_NO_ADVANCE : 0), 100, 100 + 50 * i, 400, 125 + 50 * i, 0,
                             0, BOX_FILL, PIXEL_NAVY, 0, 1, 1, PIXEL_WHITE, texts[i], 7, 0, 0, -1, sizeof texts[i]);
  d().redraw();
  click(150, 110);
  struct Step {
    bool shift;
    int editing;  // the field in edit afterwards
  } steps[] = {{false, 1}, {false, 2}, {false, 0}, {true, 2}, {true, 1}, {true, 0}};
  for (const Step& s : steps) {
    headless::key(SDLK_TAB, s.shift);
    pump_messages();
    d().hit_test();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d().guios[fields[i]].caret >= 0, i == s.editing) << s.editing << " " << i;
  }
  // Return in the field that keeps it ends the editing there.
  click(150, 160);
  key(VK_RETURN);
  d().hit_test();
  for (int16_t f : fields) EXPECT_EQ(d().guios[f].caret, -1);
}

// A press on an edit field that is also clickable starts its editing and is no press of a
// button: the screen is not told, so it does not draw the field anew out of edit.
TEST_F(DisplayInput, APressOnAClickableEditFieldStartsEditing) {
  char text[8] = "";
  const int16_t f = d().add_guio(GUIO_CLICKABLE | GUIO_EDIT, 100, 100, 400, 125, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 1, 1,
                                 PIXEL_WHITE, text, 7, 9, 0, -1, sizeof text);
  d().redraw();
  EXPECT_EQ(click(150, 110), -1);
  EXPECT_GE(d().guios[f].caret, 0);
  character('K'), d().hit_test();
  EXPECT_STREQ(text, "K");
}

// The press that ends the editing of a changed field reports the field, and at the next
// hit test, after the screen has taken the text and been drawn anew, the button pressed:
// a greyed button that the text lit counts; whatever else the new drawing put there does
// not, nor does the press count twice.
TEST_F(DisplayInput, APressThatEndsAChangedFieldGoesOnToItsButton) {
  struct Case {
    const char* what;
    bool grey_before;  // the button is a label until the text is taken
    int moved;         // the new drawing puts the widget under the press this far off
    bool reported;
  } cases[] = {{"a button", false, 0, true}, {"a greyed button lit", true, 0, true}, {"another widget", false, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    char text[8] = "";
    const auto build = [&](bool grey, int moved) {
      d().reset(1);
      const int16_t f = d().add_guio(GUIO_EDIT | GUIO_EDIT_NOW, 100, 100, 400, 125, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 1, 1,
                                     PIXEL_WHITE, text, 7, 0, 0, -1, sizeof text);
      const int16_t b = button(500, 100 + moved, 600, 130 + moved, "Next", 5, grey ? GUIO_LABEL : GUIO_CLICKABLE);
      d().redraw();
      return std::pair<int16_t, int16_t>{f, b};
    };
    const auto [field, before] = build(c.grey_before, 0);
    (void)before;
    character('x'), d().hit_test();
    press(550, 115);
    EXPECT_EQ(d().hit_test(), field);
    EXPECT_EQ(d().edit_ended_by, EDIT_ENDED_BY_CLICK);
    release();
    const int16_t after = build(false, c.moved).second;
    EXPECT_EQ(d().hit_test(), c.reported ? after : -1);
    EXPECT_EQ(d().hit_test(), -1);
  }
  // An unchanged field lets the press through at once.
  char text[8] = "";
  d().reset(1);
  d().add_guio(GUIO_EDIT | GUIO_EDIT_NOW, 100, 100, 400, 125, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 1, 1, PIXEL_WHITE, text, 7,
               0, 0, -1, sizeof text);
  const int16_t b = button(500, 100, 600, 130, "Next", 5);
  d().redraw();
  EXPECT_EQ(click(550, 115), b);
}

TEST_F(DisplayInput, DragAndDrop) {
  const int16_t dragged = button(100, 100, 150, 130, "drag", 1, GUIO_CLICKABLE | GUIO_DRAGGABLE);
  const int16_t target = button(300, 300, 400, 350, "target", 2);
  const int16_t refuses = button(500, 300, 600, 350, "no", 3, GUIO_CLICKABLE | GUIO_NO_DROP);
  d().redraw();
  const auto before = screen();
  press(110, 110);
  EXPECT_EQ(d().hit_test(), -1);
  EXPECT_EQ(d().input_mode, INPUT_DRAG);
  d().hit_test();
  move(320, 320);
  EXPECT_EQ(d().hit_test(), -1);
  EXPECT_EQ(d().drag_x0, 310);
  EXPECT_EQ(d().drag_y1, 340);
  EXPECT_EQ(pixel(310, 310), PIXEL_RED);
  move(900, 900);  // the frame stays on the screen
  d().hit_test();
  EXPECT_EQ(d().drag_x1, 799);
  EXPECT_EQ(d().drag_y1, 599);
  move(320, 320);
  d().hit_test();
  release();
  EXPECT_EQ(d().hit_test(), dragged);
  EXPECT_EQ(d().guios[dragged].drop_target, target);
  EXPECT_EQ(d().guios[dragged].drop_x0, d().drag_x0);
  EXPECT_EQ(d().input_mode, INPUT_IDLE);
  EXPECT_TRUE(same_rect(before, screen(), 300, 300, 400, 350));  // the screen under the frame is back
  EXPECT_NE(pixel(310, 310), PIXEL_RED);  // the frame is gone

  struct Case {
    int x, y, target;
  } cases[] = {{700, 500, -1}, {520, 320, -1}, {110, 110, dragged}};
  for (const Case& c : cases) {
    press(110, 110);
    d().hit_test();
    move(c.x, c.y);
    d().hit_test();
    release();
    EXPECT_EQ(d().hit_test(), dragged);
    EXPECT_EQ(d().guio_drop_target(dragged), c.target) << c.x;
  }
  (void)refuses;
  // No widget has no target; a target left from a longer list reads as none.
  EXPECT_EQ(d().guio_drop_target(-1), -1);
  EXPECT_EQ(d().guio_drop_target(target), -1);
  d().guios[dragged].drop_target = static_cast<int16_t>(d().guio_count + 5);
  EXPECT_EQ(d().guio_drop_target(dragged), -1);
}

}  // namespace

// A path is typed with the system's separator; a name field still refuses it.
TEST_F(DisplayInput, PathFieldsTakeTheSystemSeparator) {
  char path[20] = "", name[20] = "";
  const int16_t p = d().add_guio(GUIO_EDIT | GUIO_EDIT_PATH, 100, 100, 400, 125, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 1, 1,
                                 PIXEL_WHITE, path, 19, 0, 0, -1, sizeof path);
  const int16_t n = d().add_guio(GUIO_EDIT, 100, 150, 400, 175, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 1, 1, PIXEL_WHITE,
                                 name, 19, 0, 0, -1, sizeof name);
  d().redraw();
  const auto type = [](const char* text) {
    for (const char* c = text; *c; ++c) {
      character(*c);
      d().hit_test();
      d().hit_test();
    }
  };
  click(150, 110);
  type("/tmp/saves");
  EXPECT_STREQ(d().guios[p].text, "/tmp/saves");
  click(150, 160);
  type("a/b");
  EXPECT_STREQ(d().guios[n].text, "ab");
}
