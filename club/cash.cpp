/*
 * Money is kept as a 32-bit amount in base units and turned into the chosen currency only to be
 * shown or edited. One currency index, shared by all the functions here, picks a table row that
 * gives the rates, separators and unit words. Reading multiplies by the rate and rounds to a step;
 * the setters divide by the same rate and store the truncated result. Formatting works on the
 * display figure alone. Until a currency is set, amounts pass through at a rate of 1.
 */
#include "club/cash.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <string>

#include "platform/failure.h"

namespace {
constexpr const char* kSource = "cash";

// The rate converts amounts for display, while preset_rate is a rounder figure used just for
// ready-made sums. step_unit scales both the bounds and the steps of the rounding ladders.
struct CURRENCY {
  const char* name;
  const char* prefix;
  const char* suffix;
  double rate;
  double preset_rate;
  double step_unit;
  char thousands;
  char decimal;
  bool no_separator_in_four;
  const char* units[4];  // thousand, million, billion, trillion
};

// Texts are cp1252 ("\xA3" the pound sign, "\xA5" the yen sign).
const CURRENCY kCurrencies[CURRENCY_COUNT] = {
    {"\xA3", "\xA3", "", 1.0, 1.0, 1, ',', '.', false, {"K", "M", "B", "T"}},
    {"Peso", "$", "", 1.49, 1.5, 1, '.', '.', false, {"K", "M", "B", "T"}},
    {"Aus$", "$", "", 2.49, 2.5, 1, ',', '.', false, {"K", "M", "B", "T"}},
    {"BFr", "", " BF", 64.26, 50.0, 100, '.', '.', false, {" K BF", " M BF", " B BF", " T BF"}},
    {"Real", "R$", ",00", 2.73, 3.0, 1, '.', ',', false, {"K", "M", "B", "T"}},
    {"Kuna", "", " Kn", 12.11, 10.0, 10, '.', ',', true, {" K", " mil.", " B", " T"}},
    {"DKr", "", "DKr", 11.88, 10.0, 10, '.', ',', false, {"K Dkr", "M Dkr", "B Dkr", "T Dkr"}},
    {"Euro", "E", "", 1.55, 1.5, 1, ',', '.', false, {"K", "M", "B", "T"}},
    {"Markka", "", " mk", 9.47, 10.0, 10, ',', '.', true, {"K", "M", "B", "T"}},
    {"FFr", "", " FF", 10.45, 10.0, 10, '.', ',', true, {" KF", " MF", " BF", " TF"}},
    {"DM", "", " DM", 3.11, 3.0, 1, '.', ',', true, {" T DM", " M DM", " B DM", " Tr DM"}},
    {"DFl", "f ", ",-", 3.51, 3.0, 1, '.', '.', false, {"K", "M", "B", "T"}},
    {"Drachma", "", "Dr", 534.88, 550.0, 100, ',', ',', false, {"Xil.", "Ek.", "B", "T"}},
    {"IR\xA3", "IR \xA3", "", 1.25, 1.0, 1, ',', '.', false, {"K.", "M", "B", "T"}},
    {"Lira", "Lit. ", "", 3083.93, 3000.0, 1000, '.', ',', false, {"K", "m", "M", "T"}},
    {"\xA5", "\xA5", "", 157.94, 150.0, 100, ',', '.', false, {"K", "M", "B", "T"}},
    {"NKr", "Kr ", "", 13.08, 15.0, 10, ',', ',', false, {" K", " M", " B", " T"}},
    {"Zloty", "", " zl", 6.59, 5.0, 10, '.', '.', false, {" tys", " mln", " B", " T"}},
    {"Escudo", "", " c", 0.31839, 0.25, 1, '.', ',', false, {" mc", " Mc", " Bc", " Tc"}},
    {"Ruble", "", " R", 41.71, 50.0, 10, ',', '.', false, {" ths", " million", " B", " T"}},
    {"Pta", "", " Ptas.", 264.53, 250.0, 100, '.', ',', false, {"K Ptas.", "M Ptas.", "", "T Ptas."}},
    {"SKr", "", " :-", 13.43, 15.0, 10, ' ', ',', false, {" TKr", " MKr", " BKr", " TKr"}},
    {"SwF", "", " SwF", 2.46, 2.5, 1, ',', '.', true, {" K", " Mio.", " B", " T"}},
    {"TLira", "", " TL", 932755.62, 1000000.0, 1000000, '.', '.', false, {" K", " Milyon", " Milyar", " Trilyon"}},
    {"$", "$", "", 1.62, 1.5, 1, ',', '.', false, {"K", "M", "B", "T"}},
};

int g_currency = -1;

// Null while no currency is chosen, so callers need their own fallback. Otherwise the index is in
// range, since set_currency refuses others.
const CURRENCY* current() { return g_currency >= 0 ? &kCurrencies[g_currency] : nullptr; }

// Rungs must stand in ascending order of bound, because the first match wins. A negative bound
// matches whatever is left.
struct STEP {
  double bound;
  double step;
};
constexpr STEP kCoarse[] = {{10000, 1000},     {30000, 2000},       {100000, 5000},     {250000, 10000},
                            {1000000, 25000},  {5000000, 100000},   {20000000, 250000}, {50000000, 500000},
                            {-1, 1000000}};
constexpr STEP kFine[] = {{10, 1},           {100, 5},            {250, 10},           {1000, 25},
                          {5000, 100},       {20000, 250},        {50000, 500},        {100000, 5000},
                          {250000, 10000},   {1000000, 25000},    {5000000, 100000},   {20000000, 250000},
                          {50000000, 500000}, {-1, 1000000}};

// With the lira's unit of 1000, a value of 5,000,000 on the coarse ladder falls under the first
// bound, 10,000 x 1000, and gets a step of 1,000,000. Bounds are inclusive.
template <std::size_t N>
int64_t ladder_step(const STEP (&ladder)[N], double value, double unit) {
  for (const STEP& s : ladder)
    if (s.bound < 0 || value <= unit * s.bound) return static_cast<int64_t>(unit * s.step);
  return static_cast<int64_t>(unit * ladder[N - 1].step);
}

// Digits in groups of three from the right, joined by the separator.
std::string grouped(const std::string& digits, char separator) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // The test counts the digits still to come, so "1234567" gets separators before the 2 and the
    // 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}
}  // namespace

int get_currency_name(char* buffer, int length, int index) {
  if (!buffer || length < 50 || index < 0 || index >= CURRENCY_COUNT) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  std::snprintf(buffer, static_cast<std::size_t>(length), "%s", kCurrencies[index].name);
  return 1;
}

int set_currency(int index) {
  if (index < 0 || index >= CURRENCY_COUNT) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  g_currency = index;
  return 1;
}

int get_currency() { return g_currency; }

void clear_currency() { g_currency = -1; }

// Counts the prefix only, so currencies written after the figure give 0.
int cash_symbol_length() {
  const CURRENCY* c = current();
  return c ? static_cast<int>(std::strlen(c->prefix)) : 0;
}

// The coarse flag wins if both are set. With neither, the step is 1000 whatever the currency.
int64_t cash_rounding_step(int64_t value, int flags) {
  const CURRENCY* c = current();
  const double unit = c ? c->step_unit : 1.0;
  if (flags & CASH_COARSE_STEPS) return ladder_step(kCoarse, static_cast<double>(value), unit);
  if (flags & CASH_FINE_STEPS) return ladder_step(kFine, static_cast<double>(value), unit);
  return 1000;
}

int64_t CASH::display_value(int flags) const {
  const CURRENCY* c = current();
  // No currency chosen yet (a first run before its settings are saved) shows base units.
  const int64_t v = static_cast<int64_t>(amount * (c ? c->rate : 1.0));
  if (flags & CASH_EXACT) return v;
  const int64_t s = cash_rounding_step(v, flags);
  // Adding half a step before the integer division rounds to the nearest step: 3110 with a step of
  // 1000 becomes 3610 / 1000 * 1000 = 3000.
  return s > 0 ? (v + s / 2) / s * s : v;
}

namespace {
// Display units back to base units, truncated toward zero and kept within 32 bits.
int32_t to_base(double display) {
  const CURRENCY* c = current();
  const double rate = c && c->rate > 0 ? c->rate : 1.0;
  const double base = std::trunc(display / rate);
  // The clamp must come before the cast, as converting an out-of-range double to an integer is
  // undefined.
  return static_cast<int32_t>(std::clamp(base, static_cast<double>(INT32_MIN), static_cast<double>(INT32_MAX)));
}

constexpr int32_t kPresets[] = {100000, 250000, 500000, 1000000, 2000000, 5000000, 10000000};

// At the euro's preset rate of 1.5, a figure of 1,000,000 becomes 1,500,000 euros, stored as
// 967,741 at the true rate of 1.55. The default rounding then shows 1,500,000 again.
int32_t round_figure(int32_t figure) {
  const CURRENCY* c = current();
  return to_base(std::trunc(figure * (c ? c->preset_rate : 1.0)));
}
}  // namespace

// Truncation can lose a display unit: 10,000 euros are stored as 6451, which reads back as 9999
// with CASH_EXACT but as 10,000 after coarse rounding.
int32_t CASH::set_display_value(int64_t value) { return amount = to_base(static_cast<double>(value)); }

int32_t CASH::step_up(int flags) {
  const int64_t v = display_value(flags);
  // Asking for the step at v + 1 makes a value on a bound use the next rung. On the coarse ladder
  // in pounds, 10,000 goes up to 12,000, and step_down returns it to 10,000.
  return set_display_value(v + cash_rounding_step(v + 1, flags));
}

int32_t CASH::step_down(int flags) {
  const int64_t v = display_value(flags);
  return set_display_value(v - cash_rounding_step(v, flags));
}

int32_t CASH::set_preset(int index) {
  if (index < 0 || index >= static_cast<int>(std::size(kPresets))) {
    report_failure(kSource, __LINE__);
    return amount;
  }
  return amount = round_figure(kPresets[index]);
}

// A bad index or null table leaves the amount unchanged. Table figures are scaled by the preset
// rate, like the built-in presets.
int32_t CASH::set_from_table(int index, const int32_t* table, int count) {
  if (!table || index < 0 || index >= count) {
    report_failure(kSource, __LINE__);
    return amount;
  }
  return amount = round_figure(table[index]);
}

// The flags serve both rounding and layout, so CASH_FULL without CASH_EXACT still prints a rounded
// figure: 1499 pounds appear as 1,000.
int CASH::format(char* text, int length, int flags) const { return format_cash(text, length, display_value(flags), flags); }

// The value must already be in display units; no rate is applied here.
int format_cash(char* text, int length, int64_t value, int flags) {
  if (!text || length < CASH_TEXT_MIN) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  static const CURRENCY kNone = {"", "", "", 0, 0, 1, ',', '.', false, {"K", "M", "B", "T"}};
  const CURRENCY& c = current() ? *current() : kNone;
  // Zero and negative values leave no digits and are written as 0.
  const std::string digits = value > 0 ? std::to_string(value) : std::string();
  std::string out = c.prefix;
  const std::size_t n = digits.size();
  if (n == 0) {
    out += "0";
    out += c.suffix;
  } else if (n > 15 && !(flags & CASH_FULL)) {
    // Beyond the trillions' three digits the trillions are grouped like a full amount.
    out += grouped(digits.substr(0, n - 12), c.thousands);
    out += c.units[3];
  } else if (flags & CASH_FULL) {
    out += n == 4 && c.no_separator_in_four ? digits : grouped(digits, c.thousands);
    out += c.suffix;
  } else if (n <= 3) {
    out += digits;
    out += c.suffix;
  } else {
    const int unit = static_cast<int>((n - 4) / 3);  // 0 thousands .. 3 trillions
    // For 1234567, n is 7, unit is 1 (millions) and lead is 1, giving "1.23M".
    const std::size_t lead = n - 3 * static_cast<std::size_t>(unit + 1);
    if (unit == 2 && !*c.units[2]) {
      // Without a billion unit, billions show as thousands of millions.
      out += grouped(digits.substr(0, n - 6), c.thousands);
      out += c.units[1];
    } else {
      out += digits.substr(0, lead);
      // Two decimals are cut off, not rounded, and trailing zeros go: 1,999,999 gives 1.99M,
      // 1,500,000 gives 1.5M.
      std::string more = digits.substr(lead, 2);
      while (!more.empty() && more.back() == '0') more.pop_back();
      if (!more.empty()) {
        out += c.decimal;
        out += more;
      }
      // The unit word takes the suffix's place; where the currency's name is wanted, the word
      // carries it, as in " M BF".
      out += c.units[unit];
    }
  }
  // This runs last so that it also catches blanks from the prefix, suffix, unit words and the SKr
  // thousands separator.
  for (char& ch : out)
    if (ch == ' ') ch = '|';
  std::snprintf(text, static_cast<std::size_t>(length), "%s", out.c_str());
  return 1;
}
