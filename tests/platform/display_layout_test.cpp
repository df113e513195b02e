/*
 * Builds small screens through the display's own calls and checks where their widgets land. Adding
 * an area or widget returns its table index, or -1 when the table is full; redraw() then places
 * the cells of the areas, so a test reads their rectangles, the scroll bar fields and the pixels
 * only after it. Input and time are simulated: press, move, release and wait change the state, and
 * the next hit_test() acts on it. Where a test builds a second screen it calls reset(1) first,
 * which empties the widget table.
 */
#include <cstring>
#include <string>

#include "display_fixture.h"
#include "platform/files.h"
#include "platform/message_buffer.h"
#include "support/boxes.h"

namespace {

using DisplayLayout = DisplayTest;

// Fills each table to its limit, checking that the index returned is the number of entries already
// there. The add after that must return -1 and raise the overflow flag of its own table, without
// raising the top level count past the limit.
TEST_F(DisplayLayout, TablesRefuseTheLastSlotAndSetOverflow) {
  for (int i = 0; i < DISPLAY_MAX_GUIOS; ++i)
    ASSERT_EQ(d().add_guio(1, 10, 10, 20, 20, 0, 0, 0, 0, 0, 0, 1, 0, "x", 0, 0, 0, -1), i);
  EXPECT_EQ(d().guio_overflow, 0);
  EXPECT_EQ(d().add_guio(1, 10, 10, 20, 20, 0, 0, 0, 0, 0, 0, 1, 0, "x", 0, 0, 0, -1), -1);
  EXPECT_EQ(d().guio_overflow, 1);
  EXPECT_EQ(d().top_level_count, DISPLAY_MAX_GUIOS);

  // 249 AREAs with every weight given: the table message holds them all, without a box.
  uint8_t weights[30];
  std::memset(weights, 2, sizeof weights);
  for (int i = 0; i < DISPLAY_MAX_AREAS; ++i)
    ASSERT_EQ(d().add_area(0, 0, 799, 599, 30, weights, 30, weights, 0, 0, -1), i);
  EXPECT_EQ(d().add_area(0, 0, 799, 599, 30, weights, 30, weights, 0, 0, -1), -1);
  EXPECT_EQ(d().area_overflow, 1);
  // The exact length shows that the refused area added no bytes: one leading byte, then one record
  // of the largest size for each accepted area. Thirty weights on both axes make a record reach
  // that size.
  EXPECT_EQ(area_table_buffer.length, 1 + DISPLAY_MAX_AREAS * AREA_RECORD_MAX_SIZE);
  EXPECT_EQ(area_table_buffer.data[0], 2);

  // Read back: the records are those given.
  area_table_buffer.length = 1;
  // The length doubles as the read position. Set back to 1, it skips the leading byte, so the read
  // below starts at the first record.
  AREA_RECORD r;
  ASSERT_EQ(read_area_record(area_table_buffer, &r), 1);
  EXPECT_EQ(r.x1, 799);
  EXPECT_EQ(r.columns, 30);
  EXPECT_EQ(r.has_row_weights, 1);
  // Index 29 is the last of the thirty weights, so the whole array made the trip and not just its
  // beginning.
  EXPECT_EQ(r.row_weights[29], 2);
  EXPECT_EQ(r.owner, -1);
}

// A widget is filed in one place: with its area when that area exists, otherwise in the top level
// list. Of the three added here, two are therefore top level, in the order they were added, and
// one belongs to area a.
TEST_F(DisplayLayout, ParentsFileWidgetsAndResetKeepsClickWidgets) {
  const int16_t a = d().add_area(100, 100, 300, 300, 1, nullptr, 4, nullptr, 0, 0, -1);
  const int16_t top = button(10, 10, 50, 30, "top");
  const int16_t in = cell(a, 0, 0, "in");
  const int16_t orphan = cell(57, 0, 0, "no such area");  // becomes top level
  EXPECT_EQ(d().top_level_count, 2);
  EXPECT_EQ(d().top_level[0], top);
  EXPECT_EQ(d().top_level[1], orphan);
  EXPECT_EQ(d().areas[a].item_count, 1);
  EXPECT_EQ(d().areas[a].items[0], in);
  d().hot_key_char = 'q';
  d().hot_key_widget = top;
  d().left_click_widget = top;
  // The hot key is forgotten together with the widgets, but the clicked widget's number survives.
  // After this call it names a slot that guio_count no longer covers, so it must not be taken as
  // proof that the widget still exists.
  d().reset(1);
  EXPECT_EQ(d().hot_key_widget, -1);
  EXPECT_EQ(d().hot_key_char, 0);
  EXPECT_EQ(d().left_click_widget, top);
  EXPECT_EQ(d().guio_count, 0);
}

// The corners are put in order on each axis and then limited to 0..799 across and 0..599 down, as
// the second case shows: -5 becomes 0 and 900 becomes 799. A line without the horizontal flag is
// exempt from the ordering, since swapping x alone would turn a falling diagonal into a rising
// one.
TEST_F(DisplayLayout, WidgetRectanglesAreOrderedAndClamped) {
  struct Case {
    int x0, y0, x1, y1;
    uint32_t style;
    int gx0, gy0, gx1, gy1;
  } cases[] = {
      {700, 10, 100, 20, 0, 100, 10, 700, 20},
      {10, -5, 900, 20, 0, 10, 0, 799, 20},
      {10, 20, 30, 700, 0, 10, 20, 30, 599},
      {700, 10, 100, 20, BOX_LINE, 700, 10, 100, 20},  // a line keeps its direction
      {700, 10, 100, 20, BOX_LINE | BOX_LINE_HORIZONTAL, 100, 10, 700, 20},
  };
  for (const Case& c : cases) {
    const int16_t g = d().add_guio(1, c.x0, c.y0, c.x1, c.y1, 0, 0, c.style, 0, 0, 0, 1, 0, "", 0, 0, 0, -1);
    const GUIO& w = d().guios[g];
    EXPECT_EQ(w.x0, c.gx0);
    EXPECT_EQ(w.y0, c.gy0);
    EXPECT_EQ(w.x1, c.gx1);
    EXPECT_EQ(w.y1, c.gy1);
  }
  const std::string long_text(300, 'k');
  const int16_t g = d().add_guio(1, 1, 1, 9, 9, 0, 0, 0, 0, 0, 0, 1, 0, long_text.c_str(), 0, 0, 0, -1);
  // Of the 300 characters given, 255 are kept; the text is cut and the widget is still added.
  EXPECT_EQ(std::strlen(d().guios[g].text), 255u);
}

TEST_F(DisplayLayout, WeightedColumnsFallOnTheirPixels) {
  const uint8_t weights[] = {3, 1};
  const int16_t a = d().add_area(100, 555, 790, 590, 2, weights, 1, nullptr, AREA_NO_MARGIN, 0, -1);
  const int16_t back = cell(a, 0, 0, "Back");
  const int16_t next = cell(a, 1, 0, "Next");
  d().redraw();
  const GUIO& b = d().guios[back];
  const GUIO& n = d().guios[next];
  // The area is 691 pixels wide, 100 to 790. Weight 3 of 4 gives 691 * 3 / 4 = 518 pixels, so the
  // first cell ends at 100 + 518 - 1 = 617. Column 618 stays free as the gap, and the second cell
  // runs from 619 to the area's edge.
  EXPECT_EQ(b.x0, 100);
  EXPECT_EQ(b.x1, 617);
  EXPECT_EQ(n.x0, 619);
  EXPECT_EQ(n.x1, 790);
  EXPECT_EQ(b.y0, 555);
  EXPECT_EQ(b.y1, 590);
  // The cells are drawn where they lie, and the gap between them is not.
  EXPECT_EQ(pixel(101, 556), PIXEL_NAVY);
  EXPECT_EQ(pixel(789, 589), PIXEL_NAVY);
  // Pixel 618 is the one-pixel gap worked out above.
  EXPECT_NE(pixel(618, 570), PIXEL_NAVY);

  // Margins: 2, 8 for several rows; 2, 2 with a fill; 0 without margin.
  struct Case {
    uint32_t flags;
    int rows, left, top;
  } cases[] = {{0, 3, 102, 108}, {BOX_FILL, 3, 102, 102}, {0, 1, 102, 102}, {AREA_NO_MARGIN, 3, 100, 100}};
  // The area starts at 100,100 each time, so the expected left and top are 100 plus the margin:
  // 108 is the top margin of 8 that several rows get when there is no fill.
  for (const Case& c : cases) {
    d().reset(1);
    const int16_t area = d().add_area(100, 100, 399, 399, 1, nullptr, c.rows, nullptr, c.flags, PIXEL_GREY, -1);
    const int16_t g = cell(area, 0, 0, "a");
    d().redraw();
    EXPECT_EQ(d().guios[g].x0, c.left) << c.flags << " " << c.rows;
    EXPECT_EQ(d().guios[g].y0, c.top) << c.flags << " " << c.rows;
  }
}

// The weights add up to 31 + 29 = 60 over 600 pixels, or 10 pixels for each unit. The first column
// and row take 310 pixels and end at 309, while the last cell must still reach 599 exactly, with
// no pixels lost to rounding.
TEST_F(DisplayLayout, ThirtyColumnsAndRowsTakeTheirWeights) {
  uint8_t weights[30];
  std::memset(weights, 1, sizeof weights);
  weights[0] = 31;  // half of the width
  const int16_t a = d().add_area(0, 0, 599, 599, 30, weights, 30, weights, AREA_NO_MARGIN, 0, -1);
  EXPECT_EQ(d().areas[a].column_weights[0], 31);
  EXPECT_EQ(d().areas[a].row_weights[0], 31);
  const int16_t g = cell(a, 0, 0, "");
  const int16_t last = cell(a, 29, 29, "");
  d().redraw();
  EXPECT_EQ(d().guios[g].x1, 31 * 600 / 60 - 1);
  EXPECT_EQ(d().guios[g].y1, 31 * 600 / 60 - 1);
  EXPECT_EQ(d().guios[last].x1, 599);
  // More than 30 columns cannot be laid out: the weights are not taken.
  const int16_t wide = d().add_area(0, 0, 599, 599, 31, weights, 1, nullptr, 0, 0, -1);
  // The array passed starts with 31, so reading 1 here shows that it was ignored and equal weights
  // were stored.
  EXPECT_EQ(d().areas[wide].column_weights[0], 1);
}

// An area sorts its items by row as they are added, and items of the same row keep the order in
// which they came. Adding rows 2, 0, 2, 1 thus gives 0, 1, 2a, 2b.
TEST_F(DisplayLayout, ItemsKeepRowOrder) {
  const int16_t a = d().add_area(100, 100, 300, 300, 1, nullptr, 4, nullptr, 0, 0, -1);
  // The declarators of one declaration are evaluated from left to right, so the cells are added in
  // the order written.
  const int16_t r2a = cell(a, 0, 2, "2a"), r0 = cell(a, 0, 0, "0"), r2b = cell(a, 0, 2, "2b"), r1 = cell(a, 0, 1, "1");
  const AREA& area = d().areas[a];
  ASSERT_EQ(area.item_count, 4);
  EXPECT_EQ(area.items[0], r0);
  EXPECT_EQ(area.items[1], r1);
  EXPECT_EQ(area.items[2], r2a);
  EXPECT_EQ(area.items[3], r2b);
  EXPECT_EQ(area.lowest_row, 0);
  EXPECT_EQ(area.highest_row, 2);
}

// Twelve rows with room for five make the area scroll, and the first visible row can go up to 12 -
// 5 = 7. The bar takes the 20 rightmost pixels, and its track leaves 20 pixels at either end: 100
// + 20 = 120 down to 209 - 20 = 189, which is 70 pixels. The thumb gets the visible share of that,
// 70 * 5 / 12 = 29.
TEST_F(DisplayLayout, ScrollingListSetsUpItsBar) {
  const int16_t a = d().add_area(100, 100, 399, 209, 1, nullptr, 5, nullptr, AREA_NO_MARGIN, PIXEL_DARK_GREY, -1);
  int16_t items[12];
  for (int r = 0; r < 12; ++r) items[r] = cell(a, 0, r, std::to_string(r).c_str());
  d().redraw();
  const AREA& area = d().areas[a];
  EXPECT_EQ(area.scrolls, 1);
  EXPECT_EQ(area.highest_first_row, 7);
  EXPECT_EQ(area.bar_x0, 380);
  EXPECT_EQ(area.bar_x1, 399);
  EXPECT_EQ(area.track_top, 120);
  EXPECT_EQ(area.track_bottom, 189);
  EXPECT_EQ(area.thumb_size, 70 * 5 / 12);
  EXPECT_EQ(area.thumb_top, 120);
  // The items lose 22 pixels to the bar; rows are 22 pixels high.
  EXPECT_EQ(d().guios[items[0]].x1, 100 + 300 - 22 - 1);
  EXPECT_EQ(d().guios[items[1]].y0, 123);  // 110 / 5 rows, a pixel apart
  EXPECT_EQ(d().guios[items[4]].y1, 209);
  EXPECT_EQ(pixel(area.bar_x0 + 10, area.thumb_top + 5), PIXEL_GREY);

  // Requests outside the range are limited to its ends, 0 and 7, instead of being refused.
  d().areas[a].set_first_visible_row(100);
  EXPECT_EQ(d().areas[a].first_visible_row, 7);
  d().areas[a].set_first_visible_row(-3);
  EXPECT_EQ(d().areas[a].first_visible_row, 0);

  // Asked for before layout, a row is shown first.
  d().reset(1);
  const int16_t b = d().add_area(100, 100, 399, 209, 1, nullptr, 5, nullptr, AREA_NO_MARGIN, PIXEL_DARK_GREY, -1);
  for (int r = 0; r < 12; ++r) items[r] = cell(b, 0, r, std::to_string(r).c_str());
  // No layout has been done yet, so the limits of the list are not worked out at this point. The
  // requested row has to be kept until redraw() and applied there.
  d().areas[b].set_first_visible_row(3);
  d().redraw();
  EXPECT_EQ(d().areas[b].first_shown_row(), 3);
  EXPECT_EQ(d().guios[items[3]].y0, 100);
  // The thumb can travel 70 - 29 = 41 pixels over 7 scroll positions. Row 3 puts it at 41 * 3 / 7
  // = 17 pixels down the track, at 137.
  EXPECT_EQ(d().areas[b].thumb_top, 120 + (70 - 29) * 3 / 7);
  EXPECT_EQ(screen_manager.get_first_visible_row(b), 3);
}

TEST_F(DisplayLayout, ItemsBelowALowestRowAboveZeroStayInTheirSlots) {
  // Rows 3 to 10 in 4 visible rows: every drawn item gets a slot of the 4.
  const int16_t a = d().add_area(100, 100, 399, 187, 1, nullptr, 4, nullptr, AREA_NO_MARGIN, PIXEL_DARK_GREY, -1);
  int16_t items[8];
  for (int r = 3; r <= 10; ++r) items[r - 3] = cell(a, 0, r, std::to_string(r).c_str());
  d().redraw();
  const AREA& area = d().areas[a];
  EXPECT_EQ(area.first_shown_row(), 3);
  // The 88 pixels split into four rows of 22, which start at 100, 122, 144 and 166. Each row after
  // the first gives up its top pixel as the gap, hence 123, 145 and 167.
  const int tops[] = {100, 123, 145, 167};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(d().guios[items[i]].y0, tops[i]) << i;
    EXPECT_LE(d().guios[items[i]].y1, 187);
  }
  // Scrolling counts from the lowest row in use: 7 on from row 3 is row 10, whose widget is
  // items[7], and it moves into the top slot.
  d().areas[a].scroll_by(7);
  EXPECT_EQ(d().areas[a].first_shown_row(), 10);
  EXPECT_EQ(d().guios[items[7]].y0, 100);
}

// Looks for sizes that upset the bar's divisions: a list one pixel high, one of 31 pixels, which
// is less than the two 20-pixel ends of a bar, and long lists whose thumb would round down to
// nothing. It checks bounds rather than exact positions.
TEST_F(DisplayLayout, ThumbArithmeticHoldsForAnyListHeight) {
  struct Case {
    int y0, y1, rows, items;
  } cases[] = {{100, 130, 2, 3}, {100, 100, 1, 2}, {100, 139, 3, 40}, {0, 599, 30, 1199}, {100, 149, 1, 1000}};
  for (const Case& c : cases) {
    d().reset(1);
    const int16_t a = d().add_area(100, c.y0, 300, c.y1, 1, nullptr, c.rows, nullptr, AREA_NO_MARGIN, 0, -1);
    // With 1199 items the last row is 1,198,000, far beyond 16 bits, so products of rows and
    // pixels get large as well.
    for (int r = 0; r < c.items; ++r) cell(a, 0, r * 1000, "");  // rows far apart: a very tall list
    d().redraw();
    AREA& area = d().areas[a];
    ASSERT_EQ(area.scrolls, 1);
    EXPECT_GE(area.thumb_size, 1);
    // Drag the thumb as far as it goes both ways, and page through the track.
    press(area.bar_x0 + 5, area.thumb_top);
    d().hit_test();
    // The targets are the bottom of the screen, the top and the middle, mostly well outside the
    // track, so the drag itself has to limit the row.
    for (int y : {599, 0, 300}) {
      move(area.bar_x0 + 5, y);
      d().hit_test();
    }
    release();
    d().hit_test();
    EXPECT_GE(area.first_row_shown, 0);
    EXPECT_LE(area.first_row_shown, area.highest_first_row);
    EXPECT_GE(area.thumb_top, area.track_top - 1);
  }
}

// A grid area takes no items: the cell is not filed with it, and what gets drawn is the lines
// between its 3 by 3 cells. They come out grey although the area was given navy.
TEST_F(DisplayLayout, GridDrawsOnlyLines) {
  const int16_t a = d().add_area(100, 100, 399, 399, 3, nullptr, 3, nullptr, AREA_GRID, PIXEL_NAVY, -1);
  cell(a, 0, 0, "ignored");
  EXPECT_EQ(d().areas[a].item_count, 0);
  d().redraw();
  EXPECT_EQ(pixel(250, 200), PIXEL_GREY);  // y = 100 + 300 / 3
  EXPECT_EQ(pixel(200, 250), PIXEL_GREY);
}

TEST_F(DisplayLayout, BackgroundsComeFromTheScreenEntry) {
  SCREEN_ENTRY entry;
  std::snprintf(entry.background, sizeof entry.background, "%s", "");
  screen_manager.seats[0][0].current = &entry;
  std::snprintf(d().background_name, sizeof d().background_name, "%s", "\x01");  // a fresh display
  fill_rect(0, 0, 799, 599, RECT_FILLED, PIXEL_RED);
  // The first redraw keeps the red screen as the background. The blue painted afterwards must be
  // covered by that kept copy in the second redraw.
  d().redraw();  // no name: the screen as it was is kept
  fill_rect(0, 0, 799, 599, RECT_FILLED, PIXEL_BLUE);
  d().redraw();
  EXPECT_EQ(pixel(400, 300), PIXEL_RED);

  // Switched off, every screen shows the default picture.
  PICTURE* fallback = load_picture(make_path("QM_DATA", "DEFAULT_PIC.RGN"));
  ASSERT_NE(fallback, nullptr);
  screen_manager.backgrounds_off = 1;
  std::snprintf(entry.background, sizeof entry.background, "%s", "stands.rgn");
  d().redraw();
  // The name recorded is a single backslash, not the one in the screen entry, so the switch
  // outranks the entry.
  EXPECT_STREQ(d().background_name, "\\");
  EXPECT_EQ(pixel(400, 300), fallback->pixels[300 * fallback->width + 400]);
  free_picture(fallback);
  screen_manager.seats[0][0].current = nullptr;
}

TEST_F(DisplayLayout, RedrawWhileBuildingChangesNothing) {
  button(10, 10, 100, 40, "Hello");
  d().building = 1;
  const auto before = screen();
  headless::clear_presents();
  // The call reports 1 even though it draws and presents nothing. The redraw after building is
  // cleared shows that there was something to draw.
  EXPECT_EQ(d().redraw(), 1);
  EXPECT_EQ(screen(), before);
  EXPECT_TRUE(headless::presents().empty());
  d().building = 0;
  d().redraw();
  EXPECT_NE(screen(), before);
}

TEST_F(DisplayLayout, TickersTurnEverySecondAndBlinkersTenTimes) {
  // The text is written as two literals because a hex escape takes in every hex digit that
  // follows: in one literal, the B would become part of the character code. The character 1
  // separates the parts that the ticker rotates.
  const int16_t t = d().add_guio(GUIO_TICKER, 10, 10, 200, 30, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 12, 1, PIXEL_WHITE,
                                 "A\x01" "B", 0, 0, 0, -1);
  const int16_t lone = d().add_guio(GUIO_TICKER, 10, 40, 200, 60, 0, 0, 0, 0, 0, 12, 1, PIXEL_WHITE, "AB", 0, 0, 0, -1);
  const int16_t blink = d().add_guio(GUIO_BLINK, 10, 70, 200, 90, 0, 0, BOX_FILL, PIXEL_RED, 0, 12, 1, PIXEL_WHITE,
                                     "!", 0, 0, 0, -1);
  d().redraw();
  d().hit_test();  // the clocks start
  const std::string first = d().guios[t].text;
  wait(999);
  d().hit_test();
  EXPECT_EQ(d().guios[t].text, first);
  // 999 ms was too early; this brings the total to the full 1000 that a turn needs.
  wait(1);
  d().hit_test();
  EXPECT_STRNE(d().guios[t].text, first.c_str());
  const std::string one = d().guios[t].text, two = d().guios[lone].text;
  wait(1000);
  d().hit_test();
  // Two turns bring the two parts back; a lone text alternates with nothing.
  const std::string back = d().guios[t].text;
  // Either order is accepted, so the test does not depend on which part comes first after a turn,
  // only on the two alternating.
  EXPECT_TRUE((one == "B\x01" "A" && back == "A\x01" "B") || (one == "A\x01" "B" && back == "B\x01" "A"));
  EXPECT_TRUE((two == "\x01" "AB" && std::string(d().guios[lone].text) == "AB\x01") ||
              (two == "AB\x01" && std::string(d().guios[lone].text) == "\x01" "AB"));

  const uint16_t c1 = d().guios[blink].colour1;
  wait(100);
  d().hit_test();
  EXPECT_EQ(d().guios[blink].colour1, PIXEL_WHITE == c1 ? PIXEL_RED : PIXEL_WHITE);
  // The box is filled with colour1, so the blink has to reach the screen and not just the field.
  EXPECT_EQ(pixel(100, 72), d().guios[blink].colour1);
  wait(50);
  d().hit_test();
  EXPECT_EQ(d().guios[blink].colour1 == c1, false);  // not yet 100 ms
}

// A new screen shows its blinker and ticker as built for their first period, however long
// the display went without input before it (a machine waiting for its host's screen).
TEST_F(DisplayLayout, ANewScreensBlinkerAndTickerWaitAWholePeriod) {
  // The clocks are started on an empty screen and then left five seconds behind. If reset did not
  // make them start anew, the first hit_test() on the new screen would find both periods long over
  // and turn the widgets at once.
  d().redraw();
  d().hit_test();
  wait(5000);
  d().reset(1);
  const int16_t t = d().add_guio(GUIO_TICKER, 10, 10, 200, 30, 0, 0, BOX_FILL, PIXEL_NAVY, 0, 12, 1, PIXEL_WHITE,
                                 "A\x01" "B", 0, 0, 0, -1);
  const int16_t blink = d().add_guio(GUIO_BLINK, 10, 70, 200, 90, 0, 0, BOX_FILL, PIXEL_RED, 0, 12, 1, PIXEL_WHITE,
                                     "!", 0, 0, 0, -1);
  d().redraw();
  d().hit_test();
  EXPECT_EQ(d().guios[blink].colour1, PIXEL_RED);
  EXPECT_STREQ(d().guios[t].text, "A\x01" "B");
  wait(100);
  d().hit_test();
  EXPECT_EQ(d().guios[blink].colour1, PIXEL_WHITE);
}

}  // namespace

namespace {
// A password field draws one '*' for each character typed, and keeps the typed text.
TEST_F(DisplayLayout, AMaskedEditFieldDrawsAStarForEachCharacter) {
  // Builds a screen with a single edit field and returns its pixels, so that a masked and a plain
  // field can be compared as whole images. The reset makes the field widget 0 on each call.
  const auto field = [](uint32_t mask, const char* typed) {
    d().reset(1);
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%s", typed);
    d().add_guio(GUIO_EDIT | GUIO_EDIT_NO_ADVANCE | mask, 150, 310, 740, 370, 0, 0, BOX_FILL | BOX_FRAME,
                 PIXEL_DARK_NAVY, PIXEL_NAVY, TEXT_LEFT, 3, PIXEL_WHITE, buffer, 19, 0, 0, -1, sizeof buffer);
    d().redraw();
    EXPECT_STREQ(d().guios[0].text, typed);
    return screen();
  };
  const std::vector<uint16_t> masked = field(GUIO_EDIT_MASK, "Secret");
  EXPECT_EQ(masked, field(0, "******"));
  // Without this check, a mask that changed nothing could go unnoticed.
  EXPECT_NE(masked, field(0, "Secret"));
  EXPECT_EQ(field(GUIO_EDIT_MASK, ""), field(0, ""));
}
}  // namespace
