// The written-history article over a screen of the menu bar, with the picture beside its
// text, and the browser that lists one category's articles by title.
#include "screens/written_history_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/menubar_fixture.h"
#include "screens/screen_objects.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tools/worldgen/history_pictures.h"

namespace {

const std::string kGenerated = std::string(KV_DATA_BUILD) + "/history";

class WrittenHistoryScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    reset_game_registry();
    sit(0);
  }
  void use_folder(const std::string& path) { env = std::make_unique<ScopedEnv>("KV3_HISTORY", path); }
  // A folder of our own with the generated pictures.
  void use_own_folder() {
    for (const char* pic : {HISTORY_DEFAULT_PICTURE, HISTORY_PICTURE_FLAG, HISTORY_PICTURE_GROUND})
      std::filesystem::copy_file(kGenerated + "/" + pic, folder.file(pic));
    use_folder(folder.path());
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(folder.file(name + ".his")) << text; }

  static int16_t text_list() { return static_cast<int16_t>(screen_manager.get_param(2)); }
  // The file the picture area shows, without its folder.
  static std::string shown_picture() {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].kind & GUIO_PICTURE) {
        const std::string path = d().guios[i].text;
        return path.substr(path.find_last_of("\\/") + 1);
      }
    return "";
  }
  static int count_action(int32_t action) {
    int n = 0;
    for (int i = 0; i < d().guio_count; ++i) n += d().guios[i].action == action;
    return n;
  }
  // The texts of the list's rows in order.
  static std::vector<std::string> rows(int16_t list) {
    std::vector<std::string> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].parent == list) {
        if (static_cast<int>(out.size()) <= d().guios[i].row) out.resize(d().guios[i].row + 1);
        out[d().guios[i].row] = d().guios[i].text;
      }
    return out;
  }
  // Draws the text scrolled to the row (the slot the screen keeps it in) and hands the
  // screen the event that reads it.
  static int scroll_to(int row) {
    screen_manager.set_param(3, row);
    draw();
    return event(-1);
  }

  TempDir folder;
  std::unique_ptr<ScopedEnv> env;
};

// The generated club article: its title, the first section's picture and the chooser of
// its sections; the text fits its column; a section chosen shows its own text and picture.
TEST_F(WrittenHistoryScreen, TheGeneratedClubArticleReadsBesideItsPicture) {
  use_folder(kGenerated);
  std::string club;
  for (const std::string& name : history_article_names())
    if (history_category(name.c_str()) == HISTORY_CLUB) club = name;
  ASSERT_FALSE(club.empty());
  ASSERT_EQ(open_written_history_screen(club.c_str()), 1);
  draw();
  EXPECT_GE(widget_text(history_title(club.c_str())), 0);
  EXPECT_EQ(shown_picture(), HISTORY_PICTURE_GROUND);
  EXPECT_EQ(count_action(WRITTEN_HISTORY_SECTION), 2) << "every section but the current one";
  EXPECT_GE(widget_text(" Early Years"), 0);
  const std::vector<std::string> lines = rows(text_list());
  ASSERT_GT(lines.size(), 10u);
  for (const std::string& line : lines) EXPECT_LT(get_text_width(HISTORY_TEXT_FONT, line.c_str()), HISTORY_TEXT_WIDTH);
  expect_labels_fit("written_history_club");

  int honours = -1;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == WRITTEN_HISTORY_SECTION && std::string(d().guios[i].text).find("Honours") != std::string::npos) honours = i;
  ASSERT_GE(honours, 0);
  EXPECT_EQ(event(honours), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(shown_picture(), HISTORY_DEFAULT_PICTURE) << "its picture is not in the folder";
  EXPECT_EQ(rows(text_list()).front().rfind("The club's honours", 0), 0u);
  shot("written_history_club_honours");
  EXPECT_EQ(command(WRITTEN_HISTORY_OK), SCREEN_CLOSE_STACKED);
}

// The picture is that of the line seven below the first visible one: it switches when the
// next paragraph's first line reaches the eighth visible line, and back.
TEST_F(WrittenHistoryScreen, ThePictureFollowsTheTextAsItScrolls) {
  use_own_folder();
  const std::string words =
      "The words of a long paragraph run on over many lines of the narrow text column so that the list scrolls. ";
  std::string first, second;
  for (int i = 0; i < 8; ++i) first += words, second += words;
  write("Scrolled", "{title: Scrolled}{cat: CLUB}{section: One}{pic: " + std::string(HISTORY_PICTURE_FLAG) + "}\n" +
                        first + "\n\n{pic: " + HISTORY_PICTURE_GROUND + "}\n" + second + "\n\n{pic: " +
                        HISTORY_PICTURE_MISSING + "}\nLast.\n");
  ASSERT_EQ(open_written_history_screen("Scrolled"), 1);
  draw();
  EXPECT_EQ(count_action(WRITTEN_HISTORY_SECTION), 0) << "one section: no chooser";
  const std::vector<std::string> lines = rows(text_list());
  int second_starts = -1;
  for (int i = 0; i < static_cast<int>(lines.size()) && second_starts < 0; ++i)
    if (i > 0 && lines[i - 1].empty()) second_starts = i;
  ASSERT_GT(second_starts, HISTORY_PICTURE_LINE);
  struct Case {
    int first_row;
    int result;
    const char* picture;
  };
  for (const Case c : {Case{second_starts - HISTORY_PICTURE_LINE - 1, 0, HISTORY_PICTURE_FLAG},
                       Case{second_starts - HISTORY_PICTURE_LINE, SCREEN_REDRAW_AGAIN, HISTORY_PICTURE_GROUND},
                       Case{second_starts - HISTORY_PICTURE_LINE, 0, HISTORY_PICTURE_GROUND},
                       Case{0, SCREEN_REDRAW_AGAIN, HISTORY_PICTURE_FLAG}}) {
    EXPECT_EQ(scroll_to(c.first_row), c.result) << c.first_row;
    draw();
    EXPECT_EQ(shown_picture(), c.picture) << c.first_row;
  }
  shot("written_history_scrolled");

  // Shorter than eight lines: the last line's picture.
  write("Short", "{title: Short}{cat: CLUB}{section: One}{pic: " + std::string(HISTORY_PICTURE_FLAG) +
                     "}\nShort.\n\n{pic: " + HISTORY_PICTURE_GROUND + "}\nEnd.\n");
  leave_written_history_screen();
  close_top();
  ASSERT_EQ(open_written_history_screen("Short"), 1);
  draw();
  EXPECT_EQ(shown_picture(), HISTORY_PICTURE_FLAG);
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(shown_picture(), HISTORY_PICTURE_GROUND);
}

// Without its file, or with a file without a title, the screen draws nothing and any event
// closes it; the article goes with its clean-up.
TEST_F(WrittenHistoryScreen, AnArticleThatCannotBeReadClosesAtOnce) {
  use_own_folder();
  write("Untitled", "{cat: CLUB}{section: S}\nText\n");
  for (const char* name : {"Nobody", "Untitled"}) {
    BoxRecorder boxes;
    ASSERT_EQ(open_written_history_screen(name), 1);
    draw();
    EXPECT_EQ(d().guio_count, 0) << name;
    EXPECT_EQ(boxes.count(), std::string(name) == "Nobody" ? 1u : 0u) << name;
    EXPECT_EQ(event(-1), SCREEN_CLOSE_STACKED) << name;
    close_top();
  }
  write("Titled", "{title: T}{cat: CLUB}{section: S}\nText\n");
  const int before = screen_object_count();
  ASSERT_EQ(open_written_history_screen("Titled"), 1);
  draw();
  EXPECT_EQ(screen_object_count(), before + 1);
  leave_written_history_screen();
  EXPECT_EQ(screen_object_count(), before);
  draw();
  EXPECT_EQ(shown_picture(), HISTORY_DEFAULT_PICTURE) << "read again after its clean-up";
}

// The browser lists one category by title, not by file name; a tab shows another; a title
// opens its article; a 101st article of the category is an error and nothing is listed.
TEST_F(WrittenHistoryScreen, TheBrowserListsACategoryByTitle) {
  use_own_folder();
  write("Aland", "{title: Zeta Land}{cat: NATION}");
  write("Bland", "{title: alpha land}{cat: nation}");
  write("Cland", "{title: Mid Land}{cat: NATION}");
  write("Untitled Land", "{cat: NATION}");
  write("Club 1 FC", "{title: Club One}{cat: CLUB}{section: S}\nText\n");
  GAME_ARGS nations;
  nations.value = HISTORY_NATION;
  ASSERT_EQ(game_op(GameOp::open_history_browser, nations), 1);
  draw();
  const auto list = [] { return static_cast<int16_t>(screen_manager.get_param(1)); };
  EXPECT_EQ(rows(list()), (std::vector<std::string>{"  alpha land", "  Mid Land", "  Zeta Land"}));
  for (const char* tab : {"Nations", "Competitions", "Leagues", "Clubs", "Players"}) EXPECT_GE(widget_text(tab), 0);
  expect_labels_fit("history_browser");
  EXPECT_EQ(event(widget_text("Clubs")), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(rows(list()), (std::vector<std::string>{"  Club One"}));
  EXPECT_EQ(event(widget_text("  Club One")), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_written_history_screen);
  draw();
  EXPECT_GE(widget_text("Club One"), 0);
  leave_written_history_screen();
  close_top();
  draw();
  EXPECT_EQ(rows(list()), (std::vector<std::string>{"  Club One"})) << "the list built again";

  for (int i = 0; i < HISTORY_LIST_MAX; ++i) write("Club " + std::to_string(i + 10), "{title: C}{cat: CLUB}");
  std::vector<HISTORY_LIST_ENTRY> entries;
  BoxRecorder boxes;
  EXPECT_FALSE(build_history_list(HISTORY_CLUB, &entries));
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(boxes.count(), 1u);
}

}  // namespace
