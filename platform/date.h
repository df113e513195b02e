// DATE: the one calendar type of the game (game days, birth dates, contract ends,
// fixtures, history entries). A plain 8-byte value that also lives in files.
#pragma once
#include <cstddef>
#include <cstdint>

// Minimum buffer capacities of the text forms, each with room for its longest English
// form including the time of day ("Wednesday\n31.12.99 EVE", "Wed 31st Dec 1999 EVE",
// "Wednesday 31st September 1999 (Afternoon)") and a margin for translations, which
// are cut at the capacity.
constexpr int DATE_NUMERIC_TEXT_MIN = 24;  // format_numeric
constexpr int DATE_SHORT_TEXT_MIN = 40;    // format_weekday_numeric and the three short forms
constexpr int DATE_LONG_TEXT_MIN = 80;     // the three long forms
// A buffer of this size suits every form.
constexpr int DATE_TEXT_SIZE = 80;

constexpr int TIME_MORNING = 0;
constexpr int TIME_AFTERNOON = 1;
constexpr int TIME_EVENING = 2;
// Any time-of-day argument outside 0..2 gives the date alone.
constexpr int TIME_NONE = -1;

int is_leap_year(int year);

#pragma pack(push, 1)
struct DATE {
  int16_t day = 40;      // day of the year, 1 January = 0
  uint16_t year = 1972;  // the full year
  int32_t leap = 1;      // 1 in a leap year; set again whenever the year is set

  DATE() = default;
  // Day of month 1..31, month 0..11; a weekday 0..6 (not -1) then moves the date to the
  // nearest day with that weekday. The day is not checked against the month's length.
  DATE(int day_of_month, int month, int year, int weekday);
  void set_date(int day_of_month, int month, int year, int weekday);
  void set(int day_of_year, int year);
  DATE assign(const DATE& other);

  int get_day_of_year() const { return day; }
  int get_year() const { return year; }
  int get_day_of_month() const;
  int get_month() const;
  int get_weekday() const;  // 0 Monday .. 6 Sunday

  bool is_after(const DATE& other) const;
  bool is_before(const DATE& other) const;
  bool same_day_as(const DATE& other) const;

  // A negative count moves the other way.
  DATE add_days(int16_t n) const;
  DATE subtract_days(int16_t n) const;
  // Only the low 8 bits of n count.
  DATE add_weeks(unsigned n) const;
  DATE subtract_weeks(unsigned n) const;
  // Moves to the nearest day (at most 3 away) with the weekday.
  void move_to_weekday(int weekday);
  // Whole years in the year field and the remaining days in the day field, in either
  // order of the two dates (an age is the year field of birth.span_to(today)).
  DATE span_to(const DATE& other) const;
  // Signed days from other to this date, positive when this date is later.
  int32_t days_between(const DATE& other) const;

  // Text forms in the current language. t 0..2 adds the time of day. Each returns 1, or
  // 0 (with a failure line) for a null buffer or one below the form's minimum capacity.
  int format_numeric(char* buffer, int capacity, int t) const;
  int format_weekday_numeric(char* buffer, int capacity, int t) const;
  int format_short_weekday_date_year(char* buffer, int capacity, int t) const;
  int format_short_date_year(char* buffer, int capacity, int t) const;
  int format_short_weekday_date(char* buffer, int capacity, int t) const;
  int format_long_weekday_date_year(char* buffer, int capacity, int t) const;
  int format_long_weekday_date(char* buffer, int capacity, int t) const;
  int format_long_date_year(char* buffer, int capacity, int t) const;

 private:
  DATE moved_by(int32_t days) const;
};
#pragma pack(pop)
static_assert(sizeof(DATE) == 8);

// Names in the current language, each in a buffer of its own function that the next
// call overwrites. Out-of-range arguments give the empty text and a failure line.
const char* get_weekday_name(int weekday);
const char* get_short_weekday_name(int weekday);
const char* get_month_name(int month);
const char* get_short_month_name(int month);
const char* get_time_of_day_name(int slot, int capitalised);
// "AM", "PM" or "EVE"; the empty text for any other slot.
const char* get_short_time_of_day_name(int slot);

// The phrasing style (0..3) of a time of day in the current language, for match-day
// and news wording.
int get_time_of_day_style(int slot);
// The grammar value callers pass with a date argument.
int date_phrase_flag(int language, int weekday);
