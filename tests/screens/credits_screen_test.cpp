// Game Credits over a screen of the menu bar: the View list's jumps and the lines each
// language shows.
#include "screens/credits_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menubar_fixture.h"
#include "platform/language.h"

namespace {

class Credits : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    reset_game_registry();
    sit(0);
    ASSERT_EQ(game_op(GameOp::open_credits_screen), 1);
    draw();
  }
  void TearDown() override {
    current_language = LANGUAGE_ENGLISH;
    MenubarTest::TearDown();
  }
  static int16_t list() { return static_cast<int16_t>(screen_manager.get_param(1)); }
  // The row of the list showing the text, -1 when none does.
  static int row_of(const char* text) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].parent == list() && std::string(d().guios[i].text) == text) return d().guios[i].row;
    return -1;
  }
  // The View list's entries in order: the widget, its text (without the margin kept for
  // the check mark) and the row it jumps to, -1 for the checked one.
  struct ENTRY {
    int widget;
    std::string text;
    int row;
  };
  static std::vector<ENTRY> entries() {
    std::vector<ENTRY> out;
    const int view = widget_text("View");
    for (int i = 0; view >= 0 && i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent < 0 || g.parent != d().guios[view].menu) continue;
      std::string text = g.text;
      text.erase(0, text.find_first_not_of(' '));
      out.push_back({i, text, g.kind & GUIO_MARK_LEFT ? -1 : g.user_value2});
    }
    return out;
  }
  static std::vector<std::pair<std::string, int>> view_entries() {
    std::vector<std::pair<std::string, int>> out;
    for (const ENTRY& e : entries()) out.emplace_back(e.text, e.row);
    return out;
  }
  static int view_entry(const char* text) {
    for (const ENTRY& e : entries())
      if (e.text == text) return e.widget;
    return -1;
  }
  static int first_shown() { return d().areas[list()].first_shown_row(); }
};

TEST_F(Credits, OpensAtTheTopWithTheFirstSectionChecked) {
  EXPECT_EQ(screen_manager.get_param(0), 0);
  EXPECT_EQ(row_of(GAME_DEVELOPER_NAME), 0);
  const auto shown = view_entries();
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(CREDITS_VIEW_SECTIONS));
  EXPECT_EQ(shown[0], std::make_pair(std::string(GAME_DEVELOPER_NAME), -1));
  for (std::size_t i = 1; i < shown.size(); ++i)
    EXPECT_EQ(shown[i].second, row_of(shown[i].first.c_str())) << shown[i].first;
  EXPECT_GT(row_of("Best Wishes"), shown.back().second) << "the closing section, not in the View list";
  expect_labels_fit("credits");
}

// A View entry makes its heading the list's first row and its entry the checked one; one
// near the end stays checked while the list shows its last page, until an event reads the
// row the list really shows.
TEST_F(Credits, AViewEntryJumpsToItsSection) {
  const int research = row_of("Research");
  ASSERT_GT(research, 0);
  EXPECT_EQ(event(view_entry("Research")), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(0), research);
  draw();
  EXPECT_EQ(first_shown(), research);
  for (const auto& [text, row] : view_entries()) EXPECT_EQ(row == -1, text == "Research") << text;

  const int thanks = row_of("Special Thanks");
  EXPECT_EQ(event(view_entry("Special Thanks")), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_LT(first_shown(), thanks) << "the last page is shown whole";
  for (const auto& [text, row] : view_entries()) EXPECT_EQ(row == -1, text == "Special Thanks") << text;
  EXPECT_EQ(event(widget_text("View")), 0);
  EXPECT_EQ(screen_manager.get_param(0), first_shown());
}

// English-only lines go in any other language, and what follows moves up; the View list
// follows its headings. A line of its own forms takes the language's.
TEST_F(Credits, EachLanguageShowsItsOwnLines) {
  const int english_thanks = row_of("Special Thanks");
  ASSERT_GE(row_of("Beatrix Lowe"), 0);
  EXPECT_GE(row_of("Thank You"), 0);
  struct Case {
    int language;
    const char* thanks;
  };
  for (const Case c : {Case{LANGUAGE_FRENCH, "Merci"}, Case{LANGUAGE_GERMAN, "Danke"}, Case{LANGUAGE_SWEDISH, "Tack"},
                       Case{LANGUAGE_US_ENGLISH, "Thank You"}}) {
    current_language = c.language;
    draw();
    EXPECT_LT(row_of("Beatrix Lowe"), 0) << c.language;
    EXPECT_LT(row_of("Milo Hartigan"), 0) << c.language;
    EXPECT_GE(row_of(c.thanks), 0) << c.language;
    EXPECT_EQ(row_of("Special Thanks"), english_thanks - 2) << c.language;
    for (const auto& [text, row] : view_entries()) {
      if (row == -1) continue;
      EXPECT_EQ(row, row_of(text.c_str())) << c.language << " " << text;
    }
  }
}

}  // namespace
