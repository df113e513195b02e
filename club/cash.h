// Money: every amount is held in base units (pounds); one of 25 display currencies is used
// only when an amount is shown, rounded to a step of its size.
#pragma once
#include <cstdint>

// Flags of the display conversions and of the formatter.
constexpr int CASH_FULL = 2;           // every digit with thousands separators
constexpr int CASH_COARSE_STEPS = 4;
constexpr int CASH_FINE_STEPS = 8;
constexpr int CASH_EXACT = 0x20;       // no rounding

constexpr int CURRENCY_COUNT = 25;
constexpr int CASH_TEXT_MIN = 25;

// Selects currency 0..24 for every amount shown from now on; 1, or 0 after a report.
int set_currency(int index);
// -1 until a currency was selected.
int get_currency();
// Back to no currency selected, as a first run starts before its settings are saved:
// amounts then show in base units.
void clear_currency();
// The currency's name (the options list shows it) into a buffer of at least 50 bytes; 1,
// or 0 after a report for a missing or short buffer or an index outside 0..24.
int get_currency_name(char* buffer, int length, int index);
// Characters of the current currency's prefix (0 for currencies written after the digits).
int cash_symbol_length();

struct CASH {
  int32_t amount;  // base units

  explicit CASH(int32_t base_amount) : amount(base_amount) {}
  // The amount in the display currency, rounded by the flags.
  int64_t display_value(int flags) const;
  // Sets the amount from a display value (truncated toward zero) and returns it.
  int32_t set_display_value(int64_t value);
  // One rounding step up or down in the display currency; the new base amount.
  int32_t step_up(int flags);
  int32_t step_down(int flags);
  // The amount from preset 0..6, or from entry index of the caller's table of base
  // figures, scaled to a round figure of the display currency; an index outside them is
  // reported and leaves the amount as it was.
  int32_t set_preset(int index);
  int32_t set_from_table(int index, const int32_t* table, int count);
  int format(char* text, int length, int flags) const;
};

// A display value as text with the currency's symbol, separators and units (a buffer of
// at least 25 bytes); blanks are written as "|". 1, or 0 after a report.
int format_cash(char* text, int length, int64_t value, int flags);
// The rounding step, in display units, for a display value.
int64_t cash_rounding_step(int64_t value, int flags);
