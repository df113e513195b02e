// Money shown in the display currencies: rounding steps and the two text forms.
#include <gtest/gtest.h>

#include <string>

#include "club/cash.h"
#include "support/boxes.h"

namespace {
std::string shown(int64_t value, int flags) {
  char out[40];
  EXPECT_EQ(format_cash(out, sizeof out, value, flags), 1);
  return out;
}
}  // namespace

TEST(Cash, PoundsInBothForms) {
  ASSERT_EQ(set_currency(0), 1);
  struct Case {
    int64_t value;
    int flags;
    const char* text;
  };
  const Case cases[] = {
      {0, CASH_FULL, "\xA3" "0"},       {-5, 0, "\xA3" "0"},          {999, CASH_FULL, "\xA3" "999"},
      {1234, CASH_FULL, "\xA3" "1,234"}, {1234567890123, CASH_FULL, "\xA3" "1,234,567,890,123"},
      {1000, 0, "\xA3" "1K"},           {1050, 0, "\xA3" "1.05K"},    {1500, 0, "\xA3" "1.5K"},
      {999999, 0, "\xA3" "999.99K"},     {12345678, 0, "\xA3" "12.34M"}, {1234567890, 0, "\xA3" "1.23B"},
      {1234567890123, 0, "\xA3" "1.23T"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.value, c.flags), c.text) << c.value;
}

TEST(Cash, SeparatorsSuffixesAndBlanks) {
  set_currency(5);  // kuna: no separator in four digits
  EXPECT_EQ(shown(1000, CASH_FULL), "1000|Kn");
  EXPECT_EQ(shown(12000, CASH_FULL), "12.000|Kn");
  EXPECT_EQ(shown(0, CASH_FULL), "0|Kn");
  set_currency(20);  // pesetas show billions as thousands of millions
  EXPECT_EQ(shown(1234567890, 0), "1.234M|Ptas.");
  EXPECT_EQ(shown(12345678901, 0), "12.345M|Ptas.");
  set_currency(3);
  EXPECT_EQ(shown(12, 0), "12|BF");
  set_currency(0);
}

TEST(Cash, DisplayValuesRoundToTheirStep) {
  set_currency(0);
  EXPECT_EQ(CASH(1234567).display_value(CASH_EXACT), 1234567);
  EXPECT_EQ(CASH(1234567).display_value(0), 1235000);
  EXPECT_EQ(CASH(1234567).display_value(CASH_COARSE_STEPS), 1200000);
  EXPECT_EQ(cash_rounding_step(10000, CASH_COARSE_STEPS), 1000);
  EXPECT_EQ(cash_rounding_step(10001, CASH_COARSE_STEPS), 2000);
  EXPECT_EQ(cash_rounding_step(7, CASH_FINE_STEPS), 1);
  EXPECT_EQ(cash_rounding_step(60000000, CASH_FINE_STEPS), 1000000);
  set_currency(7);
  EXPECT_EQ(CASH(96774).display_value(CASH_EXACT), 149999);
  EXPECT_EQ(CASH(96774).display_value(0), 150000);
  BoxRecorder boxes;
  EXPECT_EQ(set_currency(25), 0);
  EXPECT_EQ(get_currency(), 7);
  char small[10];
  EXPECT_EQ(format_cash(small, sizeof small, 5, 0), 0);
  EXPECT_EQ(boxes.count(), 2u);
  set_currency(0);
}
