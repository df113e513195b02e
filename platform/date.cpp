/*
 * Keeps a date as a zero-based day of the year plus the year, calculates with it and writes it out
 * as text. The constructor and set_date turn a day and month into that form through kMonthStart,
 * and get_month and get_day_of_month go back through the same table. The leap flag picks the table
 * row, so it has to change together with the year. The text forms check the buffer, collect names
 * and hand them to a template. Each name function returns its own static buffer, overwritten by
 * its next call.
 */
#include "platform/date.h"

#include <cstdio>

#include "platform/failure.h"
#include "platform/language.h"
#include "platform/platform_text.h"
#include "platform/textutil.h"

namespace {

// The day of the year of each month's first day, minus 1.
constexpr int kMonthStart[2][12] = {
    {-1, 30, 58, 89, 119, 150, 180, 211, 242, 272, 303, 333},
    {-1, 30, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
};

// The size of each static name buffer. name_of writes with this limit, so a buffer passed to it
// must be at least this big.
constexpr int kNameSize = 100;

int year_length(int year) { return is_leap_year(year) ? 366 : 365; }

// A short or long time of day to append, or nullptr for the date alone.
const char* short_time(int t) { return t >= 0 && t <= 2 ? get_short_time_of_day_name(t) : nullptr; }
const char* long_time(int t) { return t >= 0 && t <= 2 ? get_time_of_day_name(t, 1) : nullptr; }

// The buffer checks every text form starts with.
bool usable(char* buffer, int capacity, int minimum, int null_line, int size_line) {
  // The two codes differ from form to form, so a failure report tells which form was called and
  // what was wrong with its buffer.
  if (!buffer) {
    report_failure("Date", null_line);
    return false;
  }
  if (capacity < minimum) {
    report_failure("Date", size_line);
    return false;
  }
  return true;
}

const char* name_of(char* buffer, const char* const* names, int count, int index, int line) {
  // Cleared first, so a bad index returns an empty string after the report and not the name left
  // by an earlier call.
  buffer[0] = 0;
  if (index < 0 || index >= count) {
    report_failure("Date", line);
    return buffer;
  }
  // Some names carry a comment for translators in an argument that prints nothing.
  platform_text(buffer, kNameSize, names[index], "");
  return buffer;
}

}  // namespace

// 1900 is no leap year, 2000 is one.
int is_leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0; }

// Months count from 0. A bad day or month is reported and replaced by 1 or January, and the date
// is still set. The day is checked against 31, not against its month, so day 31 of February in a
// common year gives 31 + 30 = 61, which reads back as 3 March. A weekday other than -1 then shifts
// the date to the nearest such day.
DATE::DATE(int day_of_month, int month, int year_, int weekday) {
  if (day_of_month < 1 || day_of_month > 31) {
    report_failure("Date", 52);
    day_of_month = 1;
  }
  if (month < 0 || month > 11) {
    report_failure("Date", 59);
    month = 0;
  }
  set(day_of_month + kMonthStart[is_leap_year(year_)][month], year_);
  if (weekday != -1) move_to_weekday(weekday);
}

// Follows the constructor's rules with report codes of its own, so the two can be told apart.
void DATE::set_date(int day_of_month, int month, int year_, int weekday) {
  if (day_of_month < 1 || day_of_month > 31) {
    report_failure("Date", 114);
    day_of_month = 1;
  }
  if (month < 0 || month > 11) {
    report_failure("Date", 121);
    month = 0;
  }
  set(day_of_month + kMonthStart[is_leap_year(year_)][month], year_);
  if (weekday != -1) move_to_weekday(weekday);
}

// Takes the zero-based day of the year, 0 for 1 January, and does not check its range; moved_by
// brings the day into range before it calls this.
void DATE::set(int day_of_year, int year_) {
  day = static_cast<int16_t>(day_of_year);
  year = static_cast<uint16_t>(year_);
  // Worked out from the stored 16-bit year, so the flag agrees with what the date holds.
  leap = is_leap_year(year);
}

DATE DATE::assign(const DATE& other) {
  day = other.day;
  year = other.year;
  leap = other.leap;
  return *this;
}

// Finds the last month whose table entry lies below the day. Day 59 in a common year passes 58 and
// is 1 March; in a leap year it does not pass 59, so it stays in February as the 29th.
int DATE::get_month() const {
  const int* table = kMonthStart[leap ? 1 : 0];
  int m = 0;
  for (int i = 0; i < 12; ++i)
    if (table[i] < day) m = i;
  return m;
}

int DATE::get_day_of_month() const { return day - kMonthStart[leap ? 1 : 0][get_month()]; }

// Counts days from the year 1600 and takes the remainder by 7; the result is 0 for Monday to 6 for
// Sunday.
int DATE::get_weekday() const {
  const int n = year - 1600;
  int d = n / 400 + 365 * n + n / 4 - n / 100 + day;
  // In a leap year n / 4 already counts the year's own extra day, which the day of the year brings
  // in by itself. For 1 January 2000 the sum is 146097, less one 146096, remainder 6, and so 5, a
  // Saturday.
  if (leap) --d;
  // Normalised so that dates before the rule's range still name a weekday.
  const int r = (d % 7 + 7) % 7;
  // The remainder has Sunday at 0; this moves Monday to 0 and Sunday to 6, the order of the
  // weekday name tables.
  return r > 0 ? r - 1 : 6;
}

bool DATE::is_after(const DATE& other) const {
  return year > other.year || (year == other.year && day > other.day);
}

bool DATE::is_before(const DATE& other) const {
  return year < other.year || (year == other.year && day < other.day);
}

bool DATE::same_day_as(const DATE& other) const { return day == other.day && year == other.year; }

// Moves by whole years, never by single days. Both directions of the day count meet
// here in 32 bits, so that -32768 (whose negation has no 16-bit form) moves too.
DATE DATE::moved_by(int32_t days) const {
  int d = day + days;
  int y = year;
  // Day 364 of 2023 plus 1 is 365, no longer inside that year, and becomes day 0 of 2024.
  while (d >= year_length(y)) {
    d -= year_length(y);
    ++y;
  }
  while (d < 0) {
    // The year steps back first because the days borrowed are those of the year before: day 0 of
    // 2024 less 1 takes the 365 days of 2023 and gives day 364.
    --y;
    d += year_length(y);
  }
  DATE r;
  r.set(d, y);
  return r;
}

DATE DATE::add_days(int16_t n) const { return moved_by(n); }
DATE DATE::subtract_days(int16_t n) const { return moved_by(-static_cast<int32_t>(n)); }
// Just the low eight bits of n count, here and in subtract_weeks: 255 weeks move 1785 days, 256
// move none.
DATE DATE::add_weeks(unsigned n) const { return moved_by(7 * static_cast<int32_t>(n & 0xFF)); }
DATE DATE::subtract_weeks(unsigned n) const { return moved_by(-7 * static_cast<int32_t>(n & 0xFF)); }

// Goes to the nearest day with that weekday, at most three days either way, and so perhaps into
// another month or year. A weekday outside 0 to 6 leaves the date alone.
void DATE::move_to_weekday(int weekday) {
  if (weekday < 0 || weekday > 6) return;
  // How far the current weekday lies past the wanted one. From Saturday to Monday it is 5, so the
  // date goes 2 forward; from Monday to Friday it is -4, so it goes 3 back.
  const int d = get_weekday() - weekday;
  int by = 0;
  if (d >= 1 && d <= 3)
    by = -d;
  else if (d >= 4)
    by = 7 - d;
  else if (d <= -1 && d >= -3)
    by = -d;
  else if (d <= -4)
    by = -(d + 7);
  *this = moved_by(by);
}

// The result is a length of time, not a calendar date: its year and day fields are counts. The
// order of the two dates makes no difference.
DATE DATE::span_to(const DATE& other) const {
  const DATE& later = is_after(other) ? *this : other;
  const DATE& earlier = is_after(other) ? other : *this;
  DATE r;
  // With too few days in the later date a year is borrowed, at the length of the later year. From
  // day 359 of 2021 to day 9 of 2023 that is 9 - 359 + 365 = 15 days and 1 year.
  if (later.day >= earlier.day)
    r.set(later.day - earlier.day, later.year - earlier.year);
  else
    r.set(later.day - earlier.day + year_length(later.year), later.year - earlier.year - 1);
  return r;
}

// Positive when this date is the later one. At most one of the loops runs; both add up whole
// years, and the days of the year settle the rest: 1 January 2024 against 31 December 2023 is 0 -
// 364 + 365 = 1.
int32_t DATE::days_between(const DATE& other) const {
  int32_t whole_years = 0;
  for (int y = other.year; y < year; ++y) whole_years += year_length(y);
  for (int y = year; y < other.year; ++y) whole_years -= year_length(y);
  return day - other.day + whole_years;
}

// Returns 0 for an unusable buffer and 1 otherwise, as the other text forms do. A t outside 0 to 2
// leaves out the time of day without a report.
int DATE::format_numeric(char* buffer, int capacity, int t) const {
  if (!usable(buffer, capacity, DATE_NUMERIC_TEXT_MIN, 306, 313)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const char* time = short_time(t);
  // Months are stored from 0, hence the + 1. The year is cut to two digits, so 2005 prints as 05.
  const int dom = get_day_of_month(), month = get_month() + 1, yy = year % 100;
  // Swedish puts the year first and pads each part to two digits. The order is fixed here in the
  // code and not left to a template.
  if (current_language == LANGUAGE_SWEDISH) {
    if (time)
      std::snprintf(buffer, cap, "%02d-%02d-%02d %s", yy, month, dom, time);
    else
      std::snprintf(buffer, cap, "%02d-%02d-%02d", yy, month, dom);
    return 1;
  }
  if (time)
    platform_text(buffer, cap,
                "<%d - day of month e.g. 10>.<%d - month e.g. 2>.<%02d - year e.g. 72> <%s - time of "
                "day e.g. AM>",
                dom, month, yy, time);
  else
    platform_text(buffer, cap, "<%d - day of month e.g. 10>.<%d - month e.g. 2>.<%02d - year e.g. 72>", dom,
                month, yy);
  return 1;
}

// Puts the weekday on a line of its own above the numeric date, so the result holds a newline.
// Templates with {} take the 100 as their first argument, ahead of the name; the two have to be
// changed together.
int DATE::format_weekday_numeric(char* buffer, int capacity, int t) const {
  if (!usable(buffer, capacity, DATE_SHORT_TEXT_MIN, 385, 392)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const char* time = short_time(t);
  const char* name = get_weekday_name(get_weekday());
  const int dom = get_day_of_month(), month = get_month() + 1, yy = year % 100;
  if (time)
    platform_text(buffer, cap,
                "<%s - day e.g. Saturday>{}\n<%d - day of month e.g. 10>.<%d - month e.g. "
                "2>.<%02d - year e.g. 72> <%s - time of day e.g. AM>",
                100, name, dom, month, yy, time);
  else
    platform_text(buffer, cap,
                "<%s - day e.g. Saturday>{}\n<%d - day of month e.g. 10>.<%d - month e.g. "
                "2>.<%02d - year e.g. 72>",
                100, name, dom, month, yy);
  return 1;
}

int DATE::format_short_weekday_date_year(char* buffer, int capacity, int t) const {
  if (!usable(buffer, capacity, DATE_SHORT_TEXT_MIN, 447, 454)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const char* time = short_time(t);
  // The weekday and the month come from separate static buffers, so both pointers are still good
  // when the text is put together.
  const char* wd = get_short_weekday_name(get_weekday());
  const char* ord = ordinal_text(get_day_of_month(), 1);
  const char* mon = get_short_month_name(get_month());
  if (time)
    platform_text(buffer, cap,
                "<%s - day e.g. Sat> <%s - day of month e.g. 10th> <%s - month e.g. Feb> <%d - year "
                "e.g. 1972> <%s - time of day e.g. AM>",
                wd, ord, mon, get_year(), time);
  else
    platform_text(buffer, cap,
                "<%s - day e.g. Sat> <%s - day of month e.g. 10th> <%s - month e.g. Feb> <%d - year "
                "e.g. 1972>",
                wd, ord, mon, get_year());
  return 1;
}

// Has a template with the time and one without, so that a missing time leaves no stray blank at
// the end.
int DATE::format_short_date_year(char* buffer, int capacity, int t) const {
  if (!usable(buffer, capacity, DATE_SHORT_TEXT_MIN, 507, 514)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const char* time = short_time(t);
  const char* ord = ordinal_text(get_day_of_month(), 1);
  const char* mon = get_short_month_name(get_month());
  if (time)
    platform_text(buffer, cap,
                "<%s - day of month e.g. 10th> <%s - month e.g. Feb> <%d - year e.g. 1972> <%s - time "
                "of day e.g. AM>",
                ord, mon, get_year(), time);
  else
    platform_text(buffer, cap, "<%s - day of month e.g. 10th> <%s - month e.g. Feb> <%d - year e.g. 1972>", ord,
                mon, get_year());
  return 1;
}

// Leaves out the year, so dates a year apart can give the same month and day text.
int DATE::format_short_weekday_date(char* buffer, int capacity, int t) const {
  if (!usable(buffer, capacity, DATE_SHORT_TEXT_MIN, 564, 571)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const char* time = short_time(t);
  const char* wd = get_short_weekday_name(get_weekday());
  const char* ord = ordinal_text(get_day_of_month(), 1);
  const char* mon = get_short_month_name(get_month());
  if (time)
    platform_text(buffer, cap,
                "<%s - day e.g. Sat> <%s - day of month e.g. 10th> <%s - month e.g. Feb> <%s - time of "
                "day e.g. AM>",
                wd, ord, mon, time);
  else
    platform_text(buffer, cap, "<%s - day e.g. Sat> <%s - day of month e.g. 10th> <%s - month e.g. Feb>", wd,
                ord, mon);
  return 1;
}

// Uses full names and so asks for the larger minimum. The time comes from the capitalised names
// and stands in brackets.
int DATE::format_long_weekday_date_year(char* buffer, int capacity, int t) const {
  if (!usable(buffer, capacity, DATE_LONG_TEXT_MIN, 624, 631)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const char* time = long_time(t);
  const char* wd = get_weekday_name(get_weekday());
  const char* ord = ordinal_text(get_day_of_month(), 1);
  const char* mon = get_month_name(get_month());
  if (time)
    platform_text(buffer, cap,
                "<%s - day e.g. Saturday>{} <%s - day of month e.g. 10th> <%s - month e.g. February> "
                "<%d - year e.g. 1972> (<%s - time of day e.g. Morning>)",
                100, wd, ord, mon, get_year(), time);
  else
    platform_text(buffer, cap,
                "<%s - day e.g. Saturday>{} <%s - day of month e.g. 10th> <%s - month e.g. February> "
                "<%d - year e.g. 1972>",
                100, wd, ord, mon, get_year());
  return 1;
}

// The long form without a year; the 100 still goes first, for the {} after the weekday.
int DATE::format_long_weekday_date(char* buffer, int capacity, int t) const {
  if (!usable(buffer, capacity, DATE_LONG_TEXT_MIN, 687, 694)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const char* time = long_time(t);
  const char* wd = get_weekday_name(get_weekday());
  const char* ord = ordinal_text(get_day_of_month(), 1);
  const char* mon = get_month_name(get_month());
  if (time)
    platform_text(buffer, cap,
                "<%s - day e.g. Saturday>{} <%s - day of month e.g. 10th> <%s - month e.g. February> "
                "(<%s - time of day e.g. Morning>)",
                100, wd, ord, mon, time);
  else
    platform_text(buffer, cap,
                "<%s - day e.g. Saturday>{} <%s - day of month e.g. 10th> <%s - month e.g. February>", 100,
                wd, ord, mon);
  return 1;
}

// Has no weekday, so its templates have no {} and take no 100.
int DATE::format_long_date_year(char* buffer, int capacity, int t) const {
  if (!usable(buffer, capacity, DATE_LONG_TEXT_MIN, 749, 756)) return 0;
  const std::size_t cap = static_cast<std::size_t>(capacity);
  const char* time = long_time(t);
  const char* ord = ordinal_text(get_day_of_month(), 1);
  const char* mon = get_month_name(get_month());
  if (time)
    platform_text(buffer, cap,
                "<%s - day of month e.g. 10th> <%s - month e.g. February> <%d - year e.g. 1972> (<%s - "
                "time of day e.g. Morning>)",
                ord, mon, get_year(), time);
  else
    platform_text(buffer, cap, "<%s - day of month e.g. 10th> <%s - month e.g. February> <%d - year e.g. 1972>",
                ord, mon, get_year());
  return 1;
}

const char* get_time_of_day_name(int slot, int capitalised) {
  static char buffer[kNameSize];
  // ldb-templates
  static const char* const kCapital[] = {"Morning", "Afternoon", "Evening"};
  // ldb-templates
  static const char* const kSmall[] = {"morning", "afternoon", "evening"};
  // Both spellings share one buffer: a capitalised name fetched earlier is overwritten when the
  // small one is asked for.
  return name_of(buffer, capitalised ? kCapital : kSmall, 3, slot, 1254);
}

const char* get_short_time_of_day_name(int slot) {
  static char buffer[kNameSize];
  // ldb-templates
  static const char* const kNames[] = {"AM<%s - COMMENT - morning>", "PM<%s - COMMENT - afternoon>",
                                       "EVE<%s - COMMENT - evening>"};
  buffer[0] = 0;
  // Unlike the other name functions, a slot out of range gives an empty string without a failure
  // report.
  if (slot < 0 || slot > 2) return buffer;
  platform_text(buffer, kNameSize, kNames[slot], "");
  return buffer;
}

const char* get_short_weekday_name(int weekday) {
  static char buffer[kNameSize];
  // ldb-templates
  static const char* const kNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  // Index 0 is Monday, as get_weekday counts.
  return name_of(buffer, kNames, 7, weekday, 1333);
}

const char* get_weekday_name(int weekday) {
  static char buffer[kNameSize];
  // ldb-templates
  static const char* const kNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                       "Friday", "Saturday", "Sunday"};
  return name_of(buffer, kNames, 7, weekday, 1376);
}

const char* get_short_month_name(int month) {
  static char buffer[kNameSize];
  // ldb-templates
  static const char* const kNames[] = {"Jan", "Feb", "Mar<%s - COMMENT - March short name>",
                                       "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep",
                                       "Oct", "Nov", "Dec<%s - COMMENT - December short name>"};
  // Takes the month as get_month returns it, 0 for January, so callers do not add 1 as the numeric
  // forms do.
  return name_of(buffer, kNames, 12, month, 1434);
}

const char* get_month_name(int month) {
  static char buffer[kNameSize];
  // ldb-templates
  static const char* const kNames[] = {"January", "February", "March",
                                       "April",   "May<%s - COMMENT Full name of month>",
                                       "June",    "July",     "August",
                                       "September", "October", "November",
                                       "December"};
  return name_of(buffer, kNames, 12, month, 1492);
}

int get_time_of_day_style(int slot) {
  switch (current_language) {
    case LANGUAGE_PORTUGUESE:
    case LANGUAGE_GERMAN:
      return 1;
    case LANGUAGE_SPANISH:
      return 2;
    case LANGUAGE_ITALIAN:
      // Italian is the one case where the slot matters: the evening, slot 2, gives 3 and any other
      // value gives 1.
      return slot == 2 ? 3 : 1;
    default:
      return 0;
  }
}

// Goes by the language passed in, not by current_language. German gives 1 whatever the weekday;
// Portuguese gives 1 from Monday to Friday and 0 for the weekend or a value out of range.
int date_phrase_flag(int language, int weekday) {
  if (language == LANGUAGE_GERMAN) return 1;
  if (language == LANGUAGE_PORTUGUESE) return weekday >= 0 && weekday <= 4 ? 1 : 0;
  return 0;
}
