// Money shown in the display currencies: rounding steps and the two text forms.
#include <gtest/gtest.h>

#include <string>

#include "club/cash.h"
#include "support/boxes.h"

namespace {
// The longest text in these tests, "1.234.567.000.000.000.000|TL", needs 29 bytes with its
// terminator, so 40 leaves room.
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
  // The pound byte stands in a literal of its own because a hex escape takes in every hex digit
  // after it: "\xA30" would be a single escape. The short form cuts instead of rounding, so 999999
  // gives 999.99K, and a negative amount shows as zero.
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
  // The amount is cut to 1234 whole millions and then gets its separator, hence 1.234M and not
  // 1.23B.
  EXPECT_EQ(shown(1234567890, 0), "1.234M|Ptas.");
  EXPECT_EQ(shown(12345678901, 0), "12.345M|Ptas.");
  set_currency(3);
  EXPECT_EQ(shown(12, 0), "12|BF");
  set_currency(0);
}

TEST(Cash, DisplayValuesRoundToTheirStep) {
  set_currency(0);
  EXPECT_EQ(CASH(1234567).display_value(CASH_EXACT), 1234567);
  // Rounds to the nearest step, so 1234567 goes up here and down to 1200000 with the coarse steps.
  EXPECT_EQ(CASH(1234567).display_value(0), 1235000);
  EXPECT_EQ(CASH(1234567).display_value(CASH_COARSE_STEPS), 1200000);
  // A bound still belongs to the smaller step: 10000 uses 1000, and 10001 is the first to use
  // 2000.
  EXPECT_EQ(cash_rounding_step(10000, CASH_COARSE_STEPS), 1000);
  EXPECT_EQ(cash_rounding_step(10001, CASH_COARSE_STEPS), 2000);
  EXPECT_EQ(cash_rounding_step(7, CASH_FINE_STEPS), 1);
  EXPECT_EQ(cash_rounding_step(60000000, CASH_FINE_STEPS), 1000000);
  set_currency(7);
  // The figures fit 1.55 euros to the base unit: 96774 x 1.55 = 149999.7, cut to 149999. Rounding
  // to a step then restores 150000.
  EXPECT_EQ(CASH(96774).display_value(CASH_EXACT), 149999);
  EXPECT_EQ(CASH(96774).display_value(0), 150000);
  BoxRecorder boxes;
  // A refused currency leaves the earlier one in force.
  EXPECT_EQ(set_currency(25), 0);
  EXPECT_EQ(get_currency(), 7);
  char small[10];
  EXPECT_EQ(format_cash(small, sizeof small, 5, 0), 0);
  EXPECT_EQ(boxes.count(), 2u);
  set_currency(0);
}

TEST(Cash, StepsAtTheLadderBounds) {
  set_currency(0);
  struct Case {
    int32_t from;
    bool up;
    int flags;
    int32_t to;
  };
  // At a bound the direction picks the step: 10000 goes up by 2000 but down by 1000, so a step up
  // and a step down cancel out. Stepping down from 0 goes negative.
  const Case cases[] = {
      {9000, true, CASH_COARSE_STEPS, 10000},   {10000, true, CASH_COARSE_STEPS, 12000},
      {12000, false, CASH_COARSE_STEPS, 10000}, {10000, false, CASH_COARSE_STEPS, 9000},
      {0, true, CASH_COARSE_STEPS, 1000},       {0, false, CASH_COARSE_STEPS, -1000},
      {7, true, CASH_FINE_STEPS | CASH_EXACT, 8}, {1234, true, 0, 2000},
  };
  for (const Case& c : cases) {
    CASH cash(c.from);
    EXPECT_EQ(c.up ? cash.step_up(c.flags) : cash.step_down(c.flags), c.to) << c.from << (c.up ? " up" : " down");
    EXPECT_EQ(cash.amount, c.to);
  }
  set_currency(14);  // lira: the ladders scale by 1,000, base amounts come back truncated
  CASH lira(0);
  EXPECT_EQ(lira.step_up(CASH_COARSE_STEPS), 324);  // 1,000,000 lire
  set_currency(0);
}

TEST(Cash, PresetsTablesAndDisplayValues) {
  set_currency(7);
  CASH euros(0);
  EXPECT_EQ(euros.set_display_value(150000), 96774);
  EXPECT_EQ(euros.display_value(CASH_EXACT), 149999);
  EXPECT_EQ(euros.set_preset(3), 967741);  // 1,500,000 euros
  const int32_t table[] = {20000, 40000};
  // Entry 1 is 40000, yet the amount becomes 60000 / 1.55 = 38709.7, cut to 38709.
  EXPECT_EQ(euros.set_from_table(1, table, 2), 38709);  // 60,000 euros
  {
    BoxRecorder boxes;
    // A preset or table index out of range, or a null table, leaves the amount as it was and
    // returns it.
    EXPECT_EQ(euros.set_preset(7), 38709);
    EXPECT_EQ(euros.set_from_table(2, table, 2), 38709);
    EXPECT_EQ(euros.set_from_table(0, nullptr, 2), 38709);
  }
  EXPECT_EQ(cash_symbol_length(), 1);
  set_currency(5);
  // Kuna texts carry their sign after the amount, and the length reported is 0.
  EXPECT_EQ(cash_symbol_length(), 0);
  set_currency(13);
  EXPECT_EQ(cash_symbol_length(), 4);
  // Turkish lira beyond fifteen digits: trillions with separators, not "0".
  set_currency(23);
  EXPECT_EQ(shown(1234567000000000000, 0), "1.234.567|Trilyon");
  EXPECT_EQ(shown(1234567000000000000, CASH_FULL), "1.234.567.000.000.000.000|TL");
  set_currency(0);
}

TEST(Cash, WithoutACurrencyAmountsShowInBaseUnits) {
  const int was = get_currency();
  clear_currency();
  // Shown, and stepped, as the base currency: a first run before its settings are saved.
  EXPECT_EQ(CASH(1234567).display_value(0), 1235000);
  EXPECT_EQ(CASH(1234567).display_value(CASH_EXACT), 1234567);
  EXPECT_EQ(CASH(5000000).step_up(0), 5001000);
  EXPECT_EQ(CASH(0).step_up(0), 1000);
  // Other tests share this global, so a currency is always left set, even if none was before.
  set_currency(was >= 0 ? was : 0);
}
