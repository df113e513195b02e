/*
 * Sends short jobs through print_lines and checks how they fall into pages, using the pages it
 * remembers and the text file it leaves. The settings are shared by the whole program, so the
 * fixture saves them, starts from defaults with a temporary folder, and puts them back afterwards.
 * Page breaks come from null entries and from the page height, and both are tested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/print.h"
#include "support/temp_dir.h"

namespace {

class Print : public ::testing::Test {
 protected:
  void SetUp() override {
    // print_settings() hands out the live settings, so a copy is taken before they are
    // overwritten.
    saved_ = print_settings();
    print_settings() = PRINT_SETTINGS{};
    print_settings().folder = dir_.path();
    print_settings().spool = false;
  }
  void TearDown() override { print_settings() = saved_; }

  static std::vector<std::size_t> page_sizes() {
    std::vector<std::size_t> sizes;
    for (const auto& p : last_print_pages()) sizes.push_back(p.size());
    return sizes;
  }
  static std::string file_text() {
    // Binary mode keeps line ends and form feeds exactly as written.
    std::ifstream in(last_print_file(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  TempDir dir_;
  PRINT_SETTINGS saved_;
};

TEST_F(Print, NullEntriesBreakPagesExceptAtTheEnd) {
  // The expected numbers are lines per page. Two nulls in a row leave an empty page between them,
  // hence {1, 0, 1}, while a null at the end opens no page.
  struct Case {
    std::vector<const char*> lines;
    std::vector<std::size_t> pages;
  } cases[] = {
      {{"a", nullptr, "b"}, {1, 1}},
      {{"a", nullptr}, {1}},
      {{nullptr, "a"}, {1}},  // the first entry begins the first page
      {{"a", nullptr, nullptr, "b"}, {1, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_GT(print_lines(c.lines.data(), static_cast<int>(c.lines.size()), 80), 0);
    EXPECT_EQ(page_sizes(), c.pages);
  }
}

TEST_F(Print, LongJobsContinueOnNewPagesByTheMetrics) {
  // 4800 / 80 = 60 pixels a character, lines of 113: 8 lines fit in 1000.
  print_settings().vertical_resolution = 1000;
  std::vector<std::string> texts(20, "line");
  std::vector<const char*> lines;
  // Taken by reference, because the pointers must lead into texts; a copy would be gone after its
  // turn of the loop.
  for (const auto& t : texts) lines.push_back(t.c_str());
  ASSERT_GT(print_lines(lines.data(), 20, 80), 0);
  // Eight lines take 904 of the 1000 and a ninth would need 1017.
  EXPECT_EQ(page_sizes(), (std::vector<std::size_t>{8, 8, 4}));

  // The top offset takes nothing from the page, as the printer counts from it.
  print_settings().offset_y = 50;
  ASSERT_GT(print_lines(lines.data(), 20, 80), 0);
  EXPECT_EQ(page_sizes(), (std::vector<std::size_t>{8, 8, 4}));

  // Half the characters per line: a font twice the size, half the lines.
  print_settings().offset_y = 0;
  // 4800 / 40 is 120 pixels a character. With lines twice as high, four fit.
  ASSERT_GT(print_lines(lines.data(), 20, 40), 0);
  EXPECT_EQ(page_sizes(), (std::vector<std::size_t>{4, 4, 4, 4, 4}));
}

TEST_F(Print, NoCharactersPerLineTakesTheDefaultInsteadOfDividingByZero) {
  print_settings().vertical_resolution = 1000;
  const std::string wide(100, 'x');
  std::vector<const char*> lines(10, wide.c_str());
  for (int per_line : {0, -5}) {
    ASSERT_GT(print_lines(lines.data(), 10, per_line), 0);
    // The results match 80 characters a line: eight lines on a page, then two. The 100 characters
    // are cut to 80, not wrapped, or there would be more lines.
    EXPECT_EQ(page_sizes(), (std::vector<std::size_t>{8, 2}));
    EXPECT_EQ(last_print_pages()[0][0].size(), 80u);
  }
}

TEST_F(Print, WritesPagesAsTextWithFormFeeds) {
  const std::string long_line(90, 'y');
  const char* lines[] = {"Kickvale", "M\xFCller", nullptr, long_line.c_str()};
  ASSERT_GT(print_lines(lines, 4, 80), 0);
  // rfind from position 0 finds the text only at the very start, so this tests for a prefix.
  EXPECT_EQ(last_print_file().rfind(dir_.path() + "/", 0), 0u);
  // The single byte FC comes out as the UTF-8 pair C3 BC. The form feed stands between pages, with
  // none after the last.
  EXPECT_EQ(file_text(), "Kickvale\nM\xC3\xBCller\n\f" + std::string(80, 'y') + "\n");

  const std::string first = last_print_file();
  ASSERT_GT(print_lines(lines, 1, 80), 0);
  EXPECT_NE(last_print_file(), first) << "a new job never overwrites an earlier one";
}

TEST_F(Print, AnEmptyJobIsAnEmptyDocument) {
  // No lines at all is still a successful job, and the null array must not be read.
  EXPECT_GT(print_lines(nullptr, 0, 80), 0);
  EXPECT_TRUE(last_print_pages().empty());
  EXPECT_EQ(file_text(), "");
}

TEST_F(Print, AFolderThatCannotBeMadeFailsTheJob) {
  // The parent folder is missing too, and it is not created on the way; the failure is a negative
  // result.
  print_settings().folder = dir_.file("missing/deeper");
  const char* lines[] = {"a"};
  EXPECT_LT(print_lines(lines, 1, 80), 0);
}

}  // namespace
