// Texts packed into a news item's parameters.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "news/news_item.h"
#include "support/boxes.h"

TEST(NewsItem, StringParameters) {
  struct Case {
    int index;
    std::string text;
    std::string stored;  // what reads back through a large buffer
    int next;
  };
  const std::string long_text(300, 'x');
  const Case cases[] = {
      {3, "123456789", "123456789", 6},  // ten bytes with the terminator: three parameters
      {49, "abcdefgh", "abc", 50},       // the last parameter holds three characters
      {0, long_text, std::string(199, 'x'), 50},
      {10, "", "", 11},
  };
  for (const auto& c : cases) {
    NEWS_ITEM i(5000, 0);
    std::memset(i.params, 0x7F, sizeof i.params);
    int8_t next = -1;
    EXPECT_EQ(i.set_string_param(static_cast<int8_t>(c.index), c.text.c_str(), &next), 1);
    EXPECT_EQ(next, c.next) << c.index;
    EXPECT_EQ(reinterpret_cast<const char*>(&i)[204], 0) << c.index;
    char buffer[300];
    std::memset(buffer, 'z', sizeof buffer);
    EXPECT_EQ(i.get_string_param(static_cast<int8_t>(c.index), buffer, sizeof buffer), 1);
    EXPECT_EQ(std::string(buffer), c.stored) << c.index;
    EXPECT_EQ(buffer[sizeof buffer - 1], 0);  // the rest of the buffer is cleared, not left
  }
}

TEST(NewsItem, StringParametersStayInsideTheArea) {
  // A saved item may carry no terminator anywhere: a read stops at the area's end.
  NEWS_ITEM i(5000, 0);
  std::memset(i.params, 'q', sizeof i.params);
  i.date.set(1, 2000);
  char big[1000];
  EXPECT_EQ(i.get_string_param(0, big, sizeof big), 1);
  EXPECT_EQ(std::strlen(big), 200u);
  EXPECT_EQ(i.get_string_param(45, big, sizeof big), 1);
  EXPECT_EQ(std::strlen(big), 20u);
  char small[4];
  EXPECT_EQ(i.get_string_param(0, small, sizeof small), 1);
  EXPECT_STREQ(small, "qqq");
  char one[1] = {'z'};
  EXPECT_EQ(i.get_string_param(0, one, 1), 1);
  EXPECT_EQ(one[0], 0);
}

TEST(NewsItem, StringParameterFailures) {
  NEWS_ITEM i(5000, 0);
  const NEWS_ITEM before = i;
  char buffer[8] = "keep";
  BoxRecorder boxes;
  EXPECT_EQ(i.set_string_param(50, "a"), 0);
  EXPECT_EQ(i.set_string_param(-1, "a"), 0);
  EXPECT_EQ(i.set_string_param(0, nullptr), 0);
  EXPECT_EQ(i.get_string_param(50, buffer, sizeof buffer), 0);
  EXPECT_EQ(i.get_string_param(0, nullptr, 8), 0);
  EXPECT_EQ(i.get_string_param(0, buffer, 0), 0);
  EXPECT_EQ(std::memcmp(&i, &before, sizeof i), 0);
  EXPECT_STREQ(buffer, "keep");
  const char* lines[] = {"7213", "7213", "7221", "7263", "7271", "7271"};
  ASSERT_EQ(boxes.count(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_NE(boxes.texts()[k].find(std::string("news.cpp ") + lines[k]), std::string::npos);
}
