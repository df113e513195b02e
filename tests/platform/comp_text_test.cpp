/*
 * Exercises COMP_TEXT, a text with linked names in it, from adding the links to clicking on them.
 * draw breaks the text into the global table comp_text_lines and adds a widget for a line, plus
 * one without text over a linked piece. It takes the start row through a pointer and leaves the
 * last row used there. The line table is shared, so the tests read it right after the draw they
 * mean.
 */
#include "platform/comp_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display_fixture.h"
#include "platform/gui_utils.h"
#include "support/boxes.h"

namespace {

class CompTextTest : public DisplayTest {
 protected:
  // The link widgets of the display: kind GUIO_CLICKABLE without a text.
  static std::vector<const GUIO*> links() {
    // The pointers lead into the display's own table, so they are of use until the next reset.
    std::vector<const GUIO*> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].kind == GUIO_CLICKABLE) out.push_back(&d().guios[i]);
    return out;
  }
  static int16_t panel(int rows = 10) {
    return d().add_area(100, 100, 400, 400, 1, nullptr, rows, nullptr, BOX_FILL, PIXEL_NAVY, -1);
  }
};

TEST_F(CompTextTest, LinksAreKeptOncePerKey) {
  COMP_TEXT t("Rovers beat United");
  EXPECT_EQ(t.add_link("Rovers", LINK_CLUB, 4), 1);
  EXPECT_EQ(t.add_link("Rovers", LINK_CLUB, 4), 1);  // the same link again
  EXPECT_EQ(t.link_count(), 1);
  {
    BoxRecorder boxes;
    EXPECT_EQ(t.add_link("Rovers", LINK_CLUB, 5), 0);  // another target: refused quietly
    EXPECT_EQ(t.add_link("Rovers", LINK_PERSON, 4), 0);
    EXPECT_EQ(boxes.count(), 0u);
    // A key may have 199 characters. A longer or a null key raises a box, unlike the quiet refusal
    // of a second target.
    EXPECT_EQ(t.add_link(std::string(200, 'k').c_str(), LINK_CLUB, 1), 0);
    EXPECT_EQ(t.add_link(nullptr, LINK_CLUB, 1), 0);
    EXPECT_EQ(boxes.count(), 2u);
  }
  EXPECT_EQ(t.add_link(std::string(199, 'k').c_str(), LINK_CLUB, 1), 1);
  COMP_TEXT copy(t);
  EXPECT_STREQ(copy.get_text(), "Rovers beat United");
  // Rovers and the key of 199 letters; the refused ones left nothing behind.
  EXPECT_EQ(copy.link_count(), 2);
  EXPECT_EQ(t.append_text("!"), 1);
  EXPECT_STREQ(t.get_text(), "Rovers beat United!");
  BoxRecorder boxes;
  EXPECT_EQ(t.set_text(nullptr), 0);
  // A refused null text leaves the old one in place.
  EXPECT_STREQ(t.get_text(), "Rovers beat United!");
  EXPECT_EQ(t.clear(), 1);
  EXPECT_EQ(t.link_count(), 0);
}

TEST_F(CompTextTest, EveryOccurrenceOfALinkedNameIsClickable) {
  const int16_t p = panel();
  COMP_TEXT t("Smith passed to Smith who found Smith.");
  t.add_link("Smith", LINK_PERSON, 42);
  int row = 0;
  ASSERT_EQ(t.draw(p, 105, 395, &row, 1, PIXEL_WHITE, 0, 0), 1);
  EXPECT_EQ(row, 0);
  const auto found = links();
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0]->given_x0, 105);
  // x1 is the last pixel inside the link, hence the minus 1: a name 50 pixels wide that starts at
  // 105 ends at 154.
  EXPECT_EQ(found[0]->given_x1, 105 + get_text_width(1, "Smith") - 1);
  EXPECT_EQ(found[1]->given_x0, 105 + get_text_width(1, "Smith passed to "));
  for (const GUIO* g : found) {
    EXPECT_EQ(g->action, LINK_PERSON);
    EXPECT_EQ(g->user_value2, 42);
  }
}

TEST_F(CompTextTest, ANameThatWrapsGivesOneLinkPerLine) {
  const int16_t p = panel();
  const std::string lead = "The new manager of ";
  // Measured up to the space after "Athletic", so that the line has to break inside the linked
  // name.
  const int width = get_text_width(1, (lead + "Athletic ").c_str());
  COMP_TEXT t((lead + "Athletic Club").c_str());
  t.add_link("Athletic Club", LINK_CLUB, 9);
  int row = 2;
  // Room for the lead and "Athletic " but not for "Club".
  ASSERT_EQ(t.draw(p, 105, 105 + width, &row, 1, PIXEL_WHITE, 0, 0), 1);
  ASSERT_EQ(comp_text_line_count, 2);
  EXPECT_EQ(std::string(comp_text_lines[0].text), lead + "Athletic ");
  // Two lines starting at row 2 end on row 3.
  EXPECT_EQ(row, 3);
  const auto found = links();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->row, 2);
  EXPECT_EQ(found[0]->given_x0, 105 + get_text_width(1, lead.c_str()));
  // The first piece runs to the right limit of its line, while the second ends with its last
  // letter.
  EXPECT_EQ(found[0]->given_x1, comp_text_lines[0].x2);
  EXPECT_EQ(found[1]->row, 3);
  EXPECT_EQ(found[1]->given_x0, 105);
  EXPECT_EQ(found[1]->given_x1, 105 + get_text_width(1, "Club") - 1);
}

TEST_F(CompTextTest, AQuestionMarkNeverStartsALine) {
  const int16_t p = panel();
  const std::string lead = "Will they stay up";
  COMP_TEXT t((lead + " ?").c_str());
  int row = 0;
  // One pixel wider than the words before the question mark, so " ?" cannot fit on the same line.
  t.draw(p, 105, 105 + get_text_width(1, lead.c_str()) + 1, &row, 1, PIXEL_WHITE, 0, 0);
  for (int i = 0; i < comp_text_line_count; ++i) EXPECT_NE(comp_text_lines[i].text[0], '?') << i;
  // draw changes the object's own text here, putting a '|' before the '?'.
  EXPECT_NE(std::string(t.get_text()).find("|?"), std::string::npos);
  // A text that fits is left as it is.
  COMP_TEXT fits("Why ?");
  fits.draw(p, 105, 395, &row, 1, PIXEL_WHITE, 0, 0);
  EXPECT_STREQ(fits.get_text(), "Why ?");
}

TEST_F(CompTextTest, FirstLineOnlyEmptyAndMissingTexts) {
  const int16_t p = panel();
  COMP_TEXT t("one two three four five six seven eight nine ten eleven twelve");
  t.add_link("twelve", LINK_CLUB, 1);
  int row = 4;
  ASSERT_EQ(t.draw(p, 105, 180, &row, 1, PIXEL_WHITE, COMP_TEXT_FIRST_LINE, 0), 1);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(d().guio_count, 1);  // one line, no link on the lines not drawn
  COMP_TEXT empty("");
  // An empty text succeeds without adding a widget or moving the row, while an object that was
  // given no text returns 0.
  EXPECT_EQ(empty.draw(p, 105, 395, &row, 1, PIXEL_WHITE, 0, 0), 1);
  EXPECT_EQ(row, 4);
  COMP_TEXT none;
  EXPECT_EQ(none.draw(p, 105, 395, &row, 1, PIXEL_WHITE, 0, 0), 0);
  EXPECT_EQ(d().guio_count, 1);
}

TEST_F(CompTextTest, TooManyLinesNarrowForTheScrollBarOnce) {
  const int16_t p = panel();
  std::string text;
  for (int i = 0; i < 6; ++i) text += "line\n";
  COMP_TEXT t(text.c_str());
  int row = 0;
  t.draw(p, 105, 395, &row, 1, PIXEL_WHITE, 0, 3);
  // Six lines exceed the limit of 3, so the right edge gives up 22 pixels: 395 becomes 373.
  // Narrowing twice would give 351.
  EXPECT_EQ(comp_text_lines[0].x2, 395 - 22);
}

TEST_F(CompTextTest, ATextBoxCentresOneLineAndAClickGivesTheLinksKindAndTarget) {
  ASSERT_EQ(add_text_box(100, 100, 500, 200, BOX_FILL, PIXEL_NAVY, 5, 1, PIXEL_WHITE, "Sign Jones now", "Jones",
                         LINK_PERSON, 77, nullptr),
            1);
  ASSERT_EQ(d().guio_count, 2);
  EXPECT_EQ(d().guios[0].row, 2);  // centred in the middle row
  const int w = get_text_width(1, "Sign Jones now");
  // With 5 pixels kept free on both sides the text has 105 to 495, which is 391 pixels, and half
  // of what the line leaves over goes in front of it.
  EXPECT_EQ(d().guios[0].given_x0, 105 + (391 - w) / 2);
  d().redraw();
  const GUIO& link = d().guios[1];
  // Widget 0 is the line and widget 1 the link lying over part of it, so the click must find the
  // link rather than the text below.
  const int hit = click((link.x0 + link.x1) / 2, (link.y0 + link.y1) / 2);
  ASSERT_EQ(hit, 1);
  EXPECT_EQ(d().guio_id(hit), LINK_PERSON);
  EXPECT_EQ(d().guio_object(hit), 77);  // what the game's link dispatch opens (MenubarCommands.Links)

  // Two lines start at the top.
  d().reset(1);
  add_text_box(100, 100, 200, 200, BOX_FILL, PIXEL_NAVY, 5, 1, PIXEL_WHITE, "first line\nsecond", nullptr);
  // With two lines in five rows nothing is centred: they take rows 0 and 1.
  EXPECT_EQ(d().guios[0].row, 0);
  EXPECT_EQ(d().guios[1].row, 1);
}

}  // namespace
