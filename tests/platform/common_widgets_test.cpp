/*
 * Exercises the shared widget builders: button grids, tab rows, back and next buttons, page
 * controls and the short screen_ calls. A builder appends to a display's tables of areas and
 * guios, and the tests read those entries by index, so the order in which widgets are added is
 * part of what is checked. Before a click the display is redrawn, and click returns the index of
 * the widget hit. Where one test builds several layouts, reset empties the tables in between.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/display_fixture.h"
#include "platform/gui_utils.h"
#include "support/boxes.h"

namespace {

// Font -1 leaves the choice to the grid, and snprintf cuts a text too long for its field.
CHOICE_ITEM item(const char* text, int32_t action, int32_t value = 0) {
  CHOICE_ITEM c{};
  c.font = -1;
  std::snprintf(c.text, sizeof c.text, "%s", text);
  c.action = action;
  c.value = value;
  return c;
}

class CommonWidgetsTest : public DisplayTest {};

TEST_F(CommonWidgetsTest, AShortLastRowOfAButtonGridIsCentred) {
  std::vector<CHOICE_ITEM> items;
  for (int i = 0; i < 7; ++i) items.push_back(item(std::string(1, char('A' + i)).c_str(), 10 + i, 100 + i));
  ASSERT_EQ(add_button_grid(100, 100, 399, 190, 3, 3, 2, 7, items.data(), 1u << 6, 0), 1);
  ASSERT_EQ(d().guio_count, 7);
  // The width of a column: (299 + 3 - 6) / 3 = 98. Seven buttons in three columns leave one for
  // row 2, centred from 100 + 202 / 2 = 201 to 201 + 97 = 298.
  const int t = (399 - 100 + 3 - 2 * 3) / 3;
  const GUIO& last = d().guios[6];
  EXPECT_EQ(last.row, 2);
  EXPECT_EQ(last.given_x0, 100 + (399 - 100 + 3 - (t + 2)) / 2);
  EXPECT_EQ(last.given_x1, last.given_x0 + t - 1);
  // Bit 6 of the mask selects item 6, which adds 0x800 to the style and makes the text yellow;
  // button 0 below shows the unselected look.
  EXPECT_EQ(last.style, 0x822u);
  EXPECT_EQ(last.colour3, PIXEL_YELLOW);
  EXPECT_EQ(last.font, 2);
  EXPECT_EQ(last.action, 16);
  EXPECT_EQ(last.user_value2, 106);
  EXPECT_EQ(d().guios[4].given_x0, 0);  // full rows take their column's place
  EXPECT_EQ(d().guios[4].column, 1);
  EXPECT_EQ(d().guios[0].style, 0x22u);
  EXPECT_EQ(d().guios[0].colour3, PIXEL_LIGHT_GREY);
  d().redraw();
  // last refers to the table entry itself, so these are the coordinates after the redraw.
  EXPECT_EQ(click((last.x0 + last.x1) / 2, (last.y0 + last.y1) / 2), 6);

  BoxRecorder boxes;
  EXPECT_EQ(add_button_grid(100, 100, 399, 190, 3, 3, 2, 0, items.data(), 0, 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(CommonWidgetsTest, SortingAGridKeepsTheSelectionWithItsItem) {
  CHOICE_ITEM items[] = {item("Zebra", 1), item("apple", 2), item("Mango", 3)};
  // The mask counts positions in the caller's order, so bit 0 means Zebra. Sorting moves Zebra to
  // position 1, and the selected style has to move with it.
  add_button_grid(100, 100, 400, 130, 3, 1, 1, 3, items, 1u << 0, 1);
  // Byte order: upper case first.
  EXPECT_STREQ(d().guios[0].text, "Mango");
  EXPECT_STREQ(d().guios[1].text, "Zebra");
  EXPECT_STREQ(d().guios[2].text, "apple");
  EXPECT_EQ(d().guios[1].style, 0x822u);
  EXPECT_EQ(d().guios[0].style, 0x22u);
  EXPECT_STREQ(items[0].text, "Zebra");  // the caller's list stays as it was
}

TEST_F(CommonWidgetsTest, TabRowsSplitAndMarkTheCurrentTab) {
  std::vector<CHOICE_ITEM> items;
  // Tabs 0 and 1 share action 50 and the others have actions of their own. That difference decides
  // which tabs get the pale cyan text and the mark on the right.
  for (int i = 0; i < 13; ++i) items.push_back(item("Tab", i < 2 ? 50 : 60 + i, i));
  int top = 10, bottom = 590;
  {
    BoxRecorder boxes;
    // Thirteen tabs are too many, and the next call lacks the pointer for the top edge; together
    // they raise two boxes.
    EXPECT_EQ(add_screen_tab_rows(items.data(), 13, 0, &top, &bottom, 1), 0);
    EXPECT_EQ(add_screen_tab_rows(items.data(), 3, 0, nullptr, &bottom, 1), 0);
    EXPECT_EQ(boxes.count(), 2u);
  }
  struct Case {
    int round_up, top_tabs;
  };
  // Seven tabs split into 4 above and 3 below when the odd one is rounded up to the top row, and
  // into 3 and 4 otherwise.
  for (const Case c : {Case{1, 4}, Case{0, 3}}) {
    d().reset(1);
    // The call narrows both values in place, 10 to 55 and 590 to 545, so they are set afresh for
    // each case.
    top = 10, bottom = 590;
    ASSERT_EQ(add_screen_tab_rows(items.data(), 7, 1, &top, &bottom, c.round_up), 1);
    EXPECT_EQ(top, 55);
    EXPECT_EQ(bottom, 545);
    ASSERT_EQ(d().area_count, 4);
    EXPECT_EQ(d().areas[1].columns, c.top_tabs);
    EXPECT_EQ(d().areas[3].columns, 7 - c.top_tabs);
    EXPECT_EQ(d().areas[2].y0, 590 - 35);
    ASSERT_EQ(d().guio_count, 7);
    // Tab 1 is current (value 1); tab 0 shares its action; the rest are marked.
    EXPECT_EQ(d().guios[1].style, 0x830u);
    EXPECT_EQ(d().guios[1].colour3, PIXEL_YELLOW);
    EXPECT_EQ(d().guios[0].style, 0x30u);
    EXPECT_EQ(d().guios[0].colour3, PIXEL_LIGHT_GREY);
    EXPECT_EQ(d().guios[0].kind, GUIO_CLICKABLE);
    EXPECT_EQ(d().guios[5].colour3, PIXEL_PALE_CYAN);
    EXPECT_EQ(d().guios[5].kind, GUIO_CLICKABLE | GUIO_MARK_RIGHT_1);
    // The first tab after the top row already belongs to area 3, the bottom row.
    EXPECT_EQ(d().guios[c.top_tabs].parent, 3);
  }
}

TEST_F(CommonWidgetsTest, BackAndNextCarryTheScreenManagersResults) {
  add_back_next_buttons(1, 1);
  d().redraw();
  const GUIO& back = d().guios[0];
  const GUIO& next = d().guios[1];
  EXPECT_EQ(back.x0, 100);
  EXPECT_EQ(back.x1, 617);
  EXPECT_EQ(next.x0, 619);
  EXPECT_EQ(next.x1, 790);
  EXPECT_STREQ(back.text, "Back");
  const int hit = click(300, 570);
  ASSERT_EQ(hit, 0);
  EXPECT_EQ(d().guio_value(hit), SCREEN_BACK);
  EXPECT_EQ(d().guio_value(click(700, 570)), SCREEN_FORWARD);

  d().reset(1);
  add_back_next_buttons(0, 1);
  // A back button that cannot be used keeps its index but becomes a label with action 0.
  EXPECT_EQ(d().guios[0].kind, GUIO_LABEL);
  EXPECT_EQ(d().guios[0].action, 0);
  // Greyed, still readable: a plain grey text on its own fill, not embossed into the button.
  EXPECT_EQ(d().guios[0].layout & TEXT_EMBOSSED, 0);
  EXPECT_GE(contrast_ratio(d().guios[0].colour3, d().guios[0].colour1), READABLE_CONTRAST);
  // A widget without an action value reads the screen manager's pending action.
  screen_manager.pending_action = 77;
  EXPECT_EQ(d().guio_value(0), 77);
  // No widget at all (-1) gives the pending action too, while Next carries a value of its own that
  // wins over it.
  EXPECT_EQ(d().guio_value(-1), 77);
  EXPECT_EQ(d().guio_value(1), SCREEN_FORWARD);
}

TEST_F(CommonWidgetsTest, APageControlOnTheFirstPageCanOnlyGoOn) {
  // The last four arguments are the actions for first, previous, next and last page. Widgets are
  // added from the right edge leftwards, so index 0 is ">>", and the result is the left edge of
  // "<<". On page 1 the first and previous actions become 0.
  const int left = add_page_control(790, 100, 1, 5, 11, 12, 13, 14);
  ASSERT_EQ(d().guio_count, 5);
  struct Expect {
    const char* text;
    int32_t action;
  };
  const Expect expected[] = {{">>", 14}, {">", 13}, {"Pg 1/5", 0}, {"<", 0}, {"<<", 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(d().guios[i].text, expected[i].text) << i;
    EXPECT_EQ(d().guios[i].action, expected[i].action) << i;
    EXPECT_EQ(d().guios[i].y1, 120) << i;
  }
  EXPECT_EQ(d().guios[0].x1, 790);
  EXPECT_EQ(d().guios[1].x1, 768);
  EXPECT_EQ(left, d().guios[4].x0 - 0);
  EXPECT_EQ(d().guios[2].font, 2);

  d().reset(1);
  // An action of 0 for first and last leaves those two buttons out, so index 0 is now ">" and
  // index 2 "<". On page 5 of 5 the ">" loses the 13 it was given.
  add_page_control(790, 100, 5, 5, 0, 12, 13, 0);  // the last page, without first and last
  ASSERT_EQ(d().guio_count, 3);
  EXPECT_EQ(d().guios[0].action, 0);
  EXPECT_EQ(d().guios[2].action, 12);
}

TEST_F(CommonWidgetsTest, ShortOperationsAddToTheServedDisplay) {
  const int16_t area = screen_add_area(100, 100, 300, 300, 2, nullptr, 2, nullptr, BOX_FILL, PIXEL_NAVY, -1);
  const int16_t box = screen_add_box(area, 1, 1, BOX_FILL, PIXEL_GREY, 12, 1, PIXEL_BLACK, "Label");
  const int16_t it = screen_add_item(area, 0, 0, BOX_FILL, PIXEL_GREY, 12, 1, PIXEL_BLACK, "Item", 5, 6);
  const int16_t at = screen_add_item_at(10, 10, 50, 30, BOX_FILL, PIXEL_RED, 12, 1, PIXEL_BLACK, "At", 7, 8);
  const int16_t menu = screen_add_area_plain(at);
  const int16_t entry = screen_add_button(menu, "Entry", 9, 10);
  EXPECT_EQ(d().guios[box].kind, GUIO_LABEL);
  // A box has no second colour, while an item takes its fill colour for it.
  EXPECT_EQ(d().guios[box].colour2, 0);
  EXPECT_EQ(d().guios[it].colour2, PIXEL_GREY);
  EXPECT_EQ(d().guio_object(it), 6);
  EXPECT_EQ(d().guio_id(at), 7);
  EXPECT_EQ(d().guio_item(at), 8);
  EXPECT_EQ(d().guio_id(-1), 0);
  EXPECT_EQ(d().areas[menu].owner, at);
  EXPECT_EQ(d().guios[entry].colour1, PIXEL_GREEN);
  EXPECT_EQ(d().guios[entry].colour2, PIXEL_YELLOW);
  const int16_t checked = screen_add_checked_item(menu, "Checked", 11, 12);
  EXPECT_EQ(d().guios[checked].kind, GUIO_CLICKABLE | GUIO_MARK_LEFT);
  EXPECT_EQ(d().guios[checked].colour1, PIXEL_GREEN);
  EXPECT_EQ(d().guio_object(checked), 12);
  screen_set_area_scroll(-1, 3);  // nothing
}

}  // namespace

// A given display's area scrolls within its rows; the display being served stays as it was.
TEST_F(CommonWidgetsTest, AnAreaOfAGivenDisplayScrollsWithinItsRows) {
  // This display belongs to the screen manager and outlives the test, so it is reset before and
  // after use.
  DISPLAY& other = screen_manager.mirror_display;
  other.reset(1);
  const int16_t area = other.add_area(100, 100, 300, 180, 1, nullptr, 4, nullptr, 48, 0, -1);
  for (int r = 0; r < 10; ++r) other.add_guio(GUIO_LABEL, 0, 0, 0, 0, 0, r, 16, 0, 0, 1, 1, 0, "row", 0, 0, 0, area);
  const int16_t served_area = screen_add_area_plain(-1);
  // Ten rows with four showing put the last possible first row at 10 - 4 = 6, so 50 is cut to 6
  // and -2 is raised to 0.
  const struct {
    int asked, first;
  } cases[] = {{3, 3}, {-2, 0}, {50, 6}, {6, 6}};
  for (const auto& c : cases) {
    screen_set_area_scroll_of(other, area, c.asked);
    EXPECT_EQ(other.areas[area].first_visible_row, c.first) << c.asked;
  }
  screen_set_area_scroll_of(other, -1, 2);
  screen_set_area_scroll_of(other, int16_t(area + 1), 2);  // not an area of that display
  EXPECT_EQ(other.areas[area].first_visible_row, 6);
  // Still the -1 the area started with: scrolling the other display did not reach this one.
  EXPECT_EQ(d().areas[served_area].first_visible_row, -1);
  other.reset(1);
}
