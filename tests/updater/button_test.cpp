// The wizard's buttons: drawing, the hit test and the word wrapping into labels.
#include "updater/button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "update_fixture.h"
#include "updater/input.h"
#include "updater/updater_app.h"

namespace {

using update_test::UpdateSet;
using update_test::Wizard;

// Places a single button on a running wizard's page, moves the pointer by writing the global
// updater_input, and checks what hit_button answers and which pixels draw_button leaves. The page
// is emptied before each placement, so a result can only come from the button under test. The
// wrapping tests build on the same fixture: they run draw_wrapped_text over the emptied slots and
// read back the labels it made.
class Buttons : public ::testing::Test {
 protected:
  UPDATER_APP& app() { return wizard_.app(); }
  // A Next button at (100, 100), 80 x 20, alone on the page.
  BUTTON* place(int type = BUTTON_GO_TO_PAGE, const char* text = "Next >") {
    // A test may call this several times; emptying the slots first leaves the new button alone,
    // with nothing of the previous case on the page.
    for (int i = 0; i < UPDATER_SLOTS; ++i) app().set_slot(i, nullptr);
    BUTTON* b = app().add_button(100, 100, 80, 20, text, type, 3, QM_BLACK);
    app().set_slot(4, b);
    return b;
  }
  UpdateSet set_;
  // Built from set_, so it has to be declared after it: members are constructed in order of
  // declaration and destroyed in reverse, which lets the wizard go before its files.
  Wizard wizard_{set_};
};

// The pointer and the left button as the window last saw them, then a hit test.
struct Seen {
  int x, y;
  bool left;
  bool fires;
};

// The edges are outside. With the button at (100, 100), 80 x 20, a click counts for x from 101 to
// 179 and y from 101 to 119; 100 and 180 across, or 100 and 120 down, give nothing. The button
// remembers whether the press began over it, so a drag from outside that ends on it does not fire.
TEST_F(Buttons, AButtonFiresOnAReleaseOverItAfterAPressOverIt) {
  const struct {
    const char* what;
    std::vector<Seen> seen;
  } cases[] = {
      {"press and release inside", {{140, 110, true, false}, {140, 110, false, true}}},
      {"just inside the corners", {{101, 101, true, false}, {179, 119, false, true}}},
      {"press inside, move off, release", {{140, 110, true, false}, {20, 20, true, false}, {20, 20, false, false}}},
      {"press outside, move on, release", {{20, 20, true, false}, {140, 110, true, false}, {140, 110, false, false}}},
      {"on the left edge", {{100, 110, true, false}, {100, 110, false, false}}},
      {"on the right edge", {{180, 110, true, false}, {180, 110, false, false}}},
      {"on the top edge", {{140, 100, true, false}, {140, 100, false, false}}},
      {"on the bottom edge", {{140, 120, true, false}, {140, 120, false, false}}},
      {"a release alone", {{140, 110, false, false}}},
      {"only changes count", {{140, 110, true, false}, {150, 111, true, false}, {150, 111, false, true},
                              {150, 111, false, false}}},
  };
  for (const auto& c : cases) {
    // A new button for each case, so that a press remembered from the last one cannot count here.
    BUTTON* b = place();
    // Starting with the button up makes a first step with left set a change, which is what counts
    // as a press.
    updater_input.left = false;
    int step = 0;
    for (const Seen& s : c.seen) {
      updater_input.x = static_cast<int16_t>(s.x);
      updater_input.y = static_cast<int16_t>(s.y);
      updater_input.left = s.left;
      EXPECT_EQ(app().hit_button(b), s.fires) << c.what << ", step " << step++;
    }
  }
  // updater_input is global and outlives the fixture, so the next test must not find the button
  // held.
  updater_input.left = false;
}

TEST_F(Buttons, ActivateFiresOnceWithoutTheMouse) {
  BUTTON* b = place();
  MOUSE* mouse = app().mouse;
  // Without a mouse object a true answer can come from the activate field alone. The first call
  // uses the field up, hence the false from the second.
  app().mouse = nullptr;
  b->activate = 1;
  EXPECT_TRUE(app().hit_button(b));
  EXPECT_FALSE(app().hit_button(b));
  b->activate = 1;
  EXPECT_TRUE(app().hit_button(b)) << "again once set again";
  app().mouse = mouse;
}

// A panel, a label, an entry field and a button with empty text refuse both ways of firing: the
// activate field, and a press and release at (140, 110) that would fire an ordinary button.
TEST_F(Buttons, WhatNeverFires) {
  const struct {
    int type;
    const char* text;
  } cases[] = {{BUTTON_PANEL, "< Back"}, {BUTTON_LABEL, "a line"}, {BUTTON_ENTRY, "/opt/kv|"}, {BUTTON_GO_TO_PAGE, ""}};
  for (const auto& c : cases) {
    BUTTON* b = place(c.type, c.text);
    b->activate = 1;
    EXPECT_FALSE(app().hit_button(b)) << c.type << " " << c.text;
    updater_input.x = 140;
    updater_input.y = 110;
    updater_input.left = true;
    EXPECT_FALSE(app().hit_button(b));
    updater_input.left = false;
    EXPECT_FALSE(app().hit_button(b));
  }
}

// A disabled button's text is engraved: a light copy one pixel down and right under a
// dark one; an enabled button's is in its colour.
TEST_F(Buttons, DisabledTextIsEngraved) {
  // Collects the inside of the button only, x 102 to 178 and y 102 to 118 here. The bevel has to
  // stay out, since its QM_WHITE side would pass for the light copy of the text.
  auto colours_in = [&](const BUTTON* b) {
    std::vector<uint16_t> seen;
    for (int y = b->y + 2; y < b->y + b->h - 1; ++y)
      for (int x = b->x + 2; x < b->x + b->w - 1; ++x) seen.push_back(app().pixel(x, y));
    return seen;
  };
  auto has = [](const std::vector<uint16_t>& v, uint16_t c) { return std::find(v.begin(), v.end(), c) != v.end(); };
  BUTTON* disabled = place(BUTTON_PANEL, "< Back");
  app().draw_button(disabled);
  const std::vector<uint16_t> engraved = colours_in(disabled);
  EXPECT_TRUE(has(engraved, QMIO::scale_colour(QM_GREY, 166, false)));
  EXPECT_TRUE(has(engraved, QMIO::scale_colour(QM_GREY, 66, false)));
  // place() gave this button QM_BLACK as its colour too, so finding none shows that the engraving
  // replaces the colour.
  EXPECT_FALSE(has(engraved, QM_BLACK));
  BUTTON* enabled = place(BUTTON_GO_TO_PAGE, "Next >");
  app().draw_button(enabled);
  EXPECT_TRUE(has(colours_in(enabled), QM_BLACK));
  // The bevel: light above, dark below; pressed swaps them.
  EXPECT_EQ(app().pixel(140, 100), QM_WHITE);
  // The lower edge is drawn on row y + h, 120, not on 119: the box includes both of its corners.
  EXPECT_EQ(app().pixel(140, 120), QM_DARK_GREY);
  enabled->pressed = 1;
  app().draw_button(enabled);
  EXPECT_EQ(app().pixel(140, 100), QM_DARK_GREY);
  EXPECT_EQ(app().pixel(140, 120), QM_WHITE);
}

class Wrapping : public Buttons {
 protected:
  // The label lines made from the slot, with their y.
  std::vector<std::pair<std::string, int>> wrap(const char* text, int width, int first_slot = 5) {
    for (int i = 0; i < UPDATER_SLOTS; ++i) app().set_slot(i, nullptr);
    int slot = first_slot, y = 50;
    // Both slot and y are passed by address and moved on, so a caller can go on placing items
    // below the text. Two lines from slot 5 and y 50 leave slot 7 and y 84.
    draw_wrapped_text(&app(), &slot, 20, &y, width, text);
    std::vector<std::pair<std::string, int>> lines;
    for (int i = first_slot; i < UPDATER_SLOTS; ++i)
      if (const BUTTON* b = app().buttons[i]) {
        EXPECT_EQ(b->type, BUTTON_LABEL);
        lines.emplace_back(b->text, b->y);
      }
    EXPECT_EQ(slot, first_slot + static_cast<int>(lines.size()));
    EXPECT_EQ(y, 50 + 17 * static_cast<int>(lines.size()));
    return lines;
  }
  // Measures in BUTTON_FONT so that the expected breaks follow the font and not fixed pixel
  // counts.
  int width(const char* text) { return app().text_width(BUTTON_FONT, text); }
};

TEST_F(Wrapping, LinesBreakAtTheLastSpaceThatFits) {
  using Lines = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(wrap("", 200), Lines());
  EXPECT_EQ(wrap("Update completed", 200), Lines({{"Update completed", 50}}));
  const int both = width("Update completed");
  EXPECT_EQ(wrap("Update completed", both), Lines({{"Update", 50}, {"completed", 67}}))
      << "a line must be narrower than the width";
  // Of the three blanks, the break takes the last; the two before it stay at the end of the first
  // label.
  EXPECT_EQ(wrap("Update   completed", width("Update  c")), Lines({{"Update  ", 50}, {"completed", 67}}))
      << "the next line starts past every blank";
}

TEST_F(Wrapping, AWordWiderThanTheLineHasALineOfItsOwn) {
  using Lines = std::vector<std::pair<std::string, int>>;
  EXPECT_EQ(wrap("a installation b", width("a inst")), Lines({{"a", 50}, {"installation", 67}, {"b", 84}}));
  // A word is never split: even at a width of 5 it gets its line whole.
  EXPECT_EQ(wrap("installation", 5), Lines({{"installation", 50}}));
}

TEST_F(Wrapping, NothingPastTheLastSlot) {
  // One pixel more than the word, because a line has to be strictly narrower than the width.
  const int narrow = width("eleven") + 1;
  const auto lines = wrap("one two three four five six seven eight nine ten eleven", narrow);
  ASSERT_EQ(lines.size(), 5u) << "slots 5 to 9";
  EXPECT_EQ(lines[0].first.rfind("one", 0), 0u);
  for (const auto& line : lines) EXPECT_LT(width(line.first.c_str()), narrow) << line.first;
  EXPECT_EQ(wrap("one two", 500, 9).size(), 1u);
  // Slot 9 is the last, so the first line is kept and the remaining words are dropped.
  EXPECT_EQ(wrap("one two three four", narrow, 9).size(), 1u);
  EXPECT_EQ(wrap("one", 500, 10).size(), 0u);
}

}  // namespace
