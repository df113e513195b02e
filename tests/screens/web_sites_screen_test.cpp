// Web Sites: the reader of "fancluburls.txt" over the generated fixtures, and the screen
// over a screen of the menu bar with the data folder of the test's choice.
#include "screens/web_sites_screen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/menubar_fixture.h"
#include "screens/credits_screen.h"
#include "support/file_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

std::string fixture(const char* name) { return std::string(KV_DATA_BUILD) + "/fixtures/fancluburls/" + name; }
// The default cap of 1000 lies far above what any fixture case expects, so it cuts nothing unless
// a test passes a smaller number.
std::vector<std::string> read(const std::string& path, std::size_t most = 1000) {
  return read_fan_site_addresses(path.c_str(), most);
}

using Addresses = std::vector<std::string>;

TEST(FanSitesReader, FindsEveryAddressWhereverItsPrefixStands) {
  struct Case {
    const char* file;
    Addresses addresses;
  };
  // Whole vectors are compared, so the order of the addresses and their letter case count too:
  // THIRD.EXAMPLE/ in lower case would fail.
  const Case cases[] = {
      {"mixed_case.txt", {"www.first.example/", "second.example/", "THIRD.EXAMPLE/"}},
      {"text_before.txt", {"www.first.example/", "second.example/"}},
      // An address that ends its line leaves the next line to be read.
      {"ends_line.txt", {"www.first.example/", "www.second.example/", "third.example/"}},
      // However much text comes before the prefix.
      {"long_before.txt", {"www.after.example/"}},
      {"long_address.txt", {std::string(255, 'a'), "short.example/"}},
      {"carriage_returns.txt", {"www.first.example/", "www.second.example/"}},
      {"empty.txt", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(read(fixture(c.file)), c.addresses) << c.file;
  // The same file gives three addresses in the table above, so a size of two shows that the cap
  // did the cutting.
  EXPECT_EQ(read(fixture("mixed_case.txt"), 2).size(), 2u) << "no more than asked for";
  EXPECT_EQ(read(fixture("none.txt")), Addresses{});
  EXPECT_EQ(read(KV_DATA_BUILD), Addresses{}) << "a folder";
}

TEST(FanSitesReader, ReadsNoMoreThanSixtyFourKilobytes) {
  TempDir dir;
  const std::string entry = "http://www.late.example/ Late\n";
  // The entry is 30 bytes long. Here it follows 30 fewer newlines than the limit and so ends
  // exactly on the last byte read; in the other file it starts on the first byte past the limit.
  write_text(dir.file("inside.txt"), std::string(FAN_SITES_READ_MOST - entry.size(), '\n') + entry);
  write_text(dir.file("beyond.txt"), std::string(FAN_SITES_READ_MOST, '\n') + entry);
  EXPECT_EQ(read(dir.file("inside.txt")), Addresses{"www.late.example/"});
  EXPECT_EQ(read(dir.file("beyond.txt")), Addresses{});
}

class WebSites : public MenubarTest {
 protected:
  // Opens the screen but doesn't draw it, so that each test can first put its own sites file in
  // the data folder and then call draw().
  void SetUp() override {
    MenubarTest::SetUp();
    reset_game_registry();
    sit(0);
    ASSERT_EQ(game_op(GameOp::open_web_sites_screen), 1);
  }
  // The list's texts from row 8 on, row by row.
  static std::vector<std::string> unofficial_rows() {
    // Parameter 1 of the screen holds the list's widget index, and a row belongs to the list when
    // its parent is that index. Without such rows from 8 on the result is empty.
    std::vector<std::string> out;
    const int list = screen_manager.get_param(1);
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent == list && g.row >= 8) out.push_back(g.text);
    }
    return out;
  }
  // A widget counts as usable if it has either an action or the clickable flag, so both must be
  // missing from every row.
  static bool any_action_in_list() {
    const int list = screen_manager.get_param(1);
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].parent == list && (d().guios[i].action || (d().guios[i].kind & GUIO_CLICKABLE))) return true;
    return false;
  }
  // Must stay declared before data_key, whose initializer reads its path. Both are built before
  // SetUp runs, so the variable is already set when the screen opens.
  TempDir data;
  ScopedEnv data_key{"KV3_DATA", data.path()};
};

TEST_F(WebSites, WithoutTheFileOnlyTheDevelopersAndThePublishersAreListed) {
  draw();
  EXPECT_GE(widget_text(GAME_DEVELOPER_SITE), 0);
  EXPECT_GE(widget_text(GAME_PUBLISHER_SITE), 0);
  EXPECT_EQ(unofficial_rows(), std::vector<std::string>{});
  expect_labels_fit("web_sites");
}

TEST_F(WebSites, AnEmptyFileShowsTheHeadingAlone) {
  write_text(data.file(FAN_SITES_FILE), "");
  draw();
  // An empty file still brings the heading between two blank rows, whereas without the file there
  // are no such rows at all. Later tests skip these three rows to reach the addresses.
  EXPECT_EQ(unofficial_rows(), (std::vector<std::string>{"", "Unofficial Sites", ""}));
}

// The generated file: a row for each of its lines, none of them usable.
TEST_F(WebSites, TheGeneratedSitesAreShownAndNeverOpened) {
  const std::string generated = file_text(std::string(KV_DATA_BUILD) + "/data/" + FAN_SITES_FILE);
  ASSERT_FALSE(generated.empty());
  write_text(data.file(FAN_SITES_FILE), generated);
  draw();
  const std::vector<std::string> rows = unofficial_rows();
  const Addresses addresses = read(data.file(FAN_SITES_FILE));
  ASSERT_EQ(rows.size(), addresses.size() + 3);
  EXPECT_EQ(std::vector<std::string>(rows.begin() + 3, rows.end()), addresses);
  // The .example domain is reserved, so no generated address can lead to a real site.
  for (const std::string& a : addresses) EXPECT_NE(a.find(".example/"), std::string::npos) << a;
  EXPECT_FALSE(any_action_in_list());
  const int row = widget_text(addresses.front().c_str());
  EXPECT_EQ(event(row), 0);
  // The event's result of 0 is not enough alone: the current screen must also still be the one
  // drawn by this function.
  EXPECT_EQ(screen_manager.front_seat().current->draw, draw_web_sites_screen) << "nothing opened";
  expect_labels_fit("web_sites_unofficial");
}

// More sites than a display holds widgets: the rows stop where the footer still fits.
TEST_F(WebSites, RowsStopWithinTheDisplaysWidgetLimit) {
  std::string many;
  // The 1500 lines come to 43,890 bytes, below the reader's 64 KB limit, so that limit isn't what
  // shortens the list.
  for (int i = 0; i < 1500; ++i) many += "http://site" + std::to_string(i) + ".example/ Site\n";
  write_text(data.file(FAN_SITES_FILE), many);
  draw();
  EXPECT_LE(d().guio_count, DISPLAY_MAX_GUIOS);
  EXPECT_GE(widget_text("Back"), 0);
  EXPECT_GE(widget_text("Next"), 0);
  // Guards against passing the upper bound by drawing hardly any rows.
  EXPECT_GT(unofficial_rows().size(), 500u);
}

}  // namespace
