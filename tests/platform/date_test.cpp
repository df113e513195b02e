/*
 * Checks DATE, which pairs a year with a day of the year counted from 0, against hand-worked
 * tables and the calendar of std::chrono. Most dates are built from a day and a year, and the
 * arithmetic tests convert the results to sys_days to measure them independently. The text tests
 * run over one table of member function pointers with the expected strings and message numbers of
 * each form. Wording depends on the global current_language, so tests that compare words fix it
 * for their duration. Messages are gathered by a BoxRecorder and compared as a whole list, so a
 * missing, extra or reordered one fails.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/date.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "support/boxes.h"

namespace {

// Sets the global language for one block. The destructor puts the old value back even when an
// ASSERT leaves the test early, so a failure cannot change the language for later tests.
struct LanguageScope {
  explicit LanguageScope(int language) : saved(current_language) { current_language = language; }
  ~LanguageScope() { current_language = saved; }
  int saved;
};

// Builds a date from a day counted from 0: on(0, 2000) is 1 January and on(365, 2000) is 31
// December, since 2000 has 366 days.
DATE on(int day_of_year, int year) {
  DATE d;
  d.set(day_of_year, year);
  return d;
}

// The calendar of the standard library as an independent check.
std::chrono::sys_days as_sys_days(const DATE& d) {
  using namespace std::chrono;
  // Uses neither the month nor the day of the month from DATE, so an error in those cannot hide
  // here. Counting from 0 lets the day be added straight to 1 January.
  return sys_days{std::chrono::year{d.get_year()} / January / 1} + days{d.get_day_of_year()};
}

// The full expected message for number n. Whole strings are compared, so the numbers in the tests
// must agree with those the date code reports.
std::string line(int n) { return make_error_line("Date", n); }

}  // namespace

TEST(Date, DefaultIsTenthFebruary1972) {
  const DATE d;
  // January's 31 days plus 10, less 1 because days count from 0, give 40. Months also count from
  // 0, days of the month from 1, and weekdays from 0 for Monday.
  EXPECT_EQ(d.get_day_of_year(), 40);
  EXPECT_EQ(d.get_year(), 1972);
  EXPECT_EQ(d.leap, 1);
  EXPECT_EQ(d.get_day_of_month(), 10);
  EXPECT_EQ(d.get_month(), 1);
  EXPECT_EQ(d.get_weekday(), 3);  // a Thursday
}

TEST(Date, LeapRule) {
  EXPECT_EQ(is_leap_year(1900), 0);
  EXPECT_EQ(is_leap_year(2000), 1);
  EXPECT_EQ(is_leap_year(1972), 1);
  EXPECT_EQ(is_leap_year(1999), 0);
  EXPECT_EQ(is_leap_year(2100), 0);
}

TEST(Date, Constructors) {
  // The day of the month counts from 1 and the month from 0. Weekday -1 leaves the date alone; 0
  // to 6 moves it to the nearest such day, so Saturday 1 January 2000 with 0 goes forward two days
  // to Monday, day 2.
  struct Case {
    int dom, month, year, weekday;
    int day, want_year, leap, want_dom, want_month;
  };
  const Case cases[] = {
      {1, 0, 2000, -1, 0, 2000, 1, 1, 0},
      {31, 11, 2000, -1, 365, 2000, 1, 31, 11},
      {31, 11, 1999, -1, 364, 1999, 0, 31, 11},
      {29, 1, 1999, -1, 59, 1999, 0, 1, 2},  // 29 February 1999 reads as 1 March
      {1, 0, 1900, -1, 0, 1900, 0, 1, 0},
      {1, 2, 2000, -1, 60, 2000, 1, 1, 2},
      {1, 0, 2000, 0, 2, 2000, 1, 3, 0},      // Saturday -> Monday 3 January
      {1, 0, 2000, 3, 363, 1999, 0, 30, 11},  // Saturday -> Thursday 30 December 1999
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dom) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year) +
                 " wd " + std::to_string(c.weekday));
    const DATE made(c.dom, c.month, c.year, c.weekday);
    // Starts as a date in a leap year, so the 1999 and 1900 cases also show that set_date clears
    // the leap flag.
    DATE set;
    set.set_date(c.dom, c.month, c.year, c.weekday);
    for (const DATE& d : {made, set}) {
      EXPECT_EQ(d.get_day_of_year(), c.day);
      EXPECT_EQ(d.get_year(), c.want_year);
      EXPECT_EQ(d.leap, c.leap);
      EXPECT_EQ(d.get_day_of_month(), c.want_dom);
      EXPECT_EQ(d.get_month(), c.want_month);
    }
  }
}

TEST(Date, BadDayOrMonthIsReportedAndReplaced) {
  BoxRecorder boxes;
  const DATE a(0, 3, 2000, -1);
  EXPECT_EQ(a.get_day_of_month(), 1);
  EXPECT_EQ(a.get_month(), 3);
  // Month 12 is one past the end and becomes 0, giving 5 January, day 4. A bad day becomes 1 in
  // the same way, so 32 February below is read as 1 February, day 31.
  const DATE b(5, 12, 2000, -1);
  EXPECT_EQ(b.get_day_of_year(), 4);
  DATE c;
  c.set_date(32, 1, 2000, -1);
  EXPECT_EQ(c.get_day_of_year(), 31);
  c.set_date(2, -1, 2000, -1);
  EXPECT_EQ(c.get_day_of_year(), 1);
  EXPECT_EQ(boxes.texts(), (std::vector<std::string>{line(52), line(59), line(114), line(121)}));
}

TEST(Date, SetAssignAndComparisons) {
  DATE a = on(100, 1999);
  EXPECT_EQ(a.leap, 0);
  // The default date has its leap flag set, so the 0 expected after assign must have come from a.
  DATE b;
  const DATE copy = b.assign(a);
  EXPECT_TRUE(b.same_day_as(a));
  EXPECT_TRUE(copy.same_day_as(a));
  EXPECT_EQ(b.leap, 0);
  // The year decides before the day: 365 is greater than 0, yet 1999 sorts before 2000.
  const DATE later = on(0, 2000), earlier = on(365, 1999);
  EXPECT_TRUE(later.is_after(earlier));
  EXPECT_FALSE(earlier.is_after(later));
  EXPECT_TRUE(earlier.is_before(later));
  EXPECT_FALSE(later.is_before(later));
  EXPECT_FALSE(later.is_after(later));
  DATE odd = later;
  odd.leap = 0;  // the flag does not take part
  EXPECT_TRUE(odd.same_day_as(later));
}

TEST(Date, WeekdayCheckValues) {
  EXPECT_EQ(DATE(1, 0, 2000, -1).get_weekday(), 5);
  EXPECT_EQ(DATE(1, 2, 2000, -1).get_weekday(), 2);
  EXPECT_EQ(DATE(1, 0, 2001, -1).get_weekday(), 0);
  // Against the library calendar over four centuries.
  for (int year = 1601; year <= 2400; year += 7)
    for (int day = 0; day < 365; day += 11) {
      const DATE d = on(day, year);
      // The ISO encoding runs from 1 for Monday to 7 for Sunday; DATE runs from 0 to 6.
      const unsigned iso = std::chrono::weekday{as_sys_days(d)}.iso_encoding();
      ASSERT_EQ(d.get_weekday(), static_cast<int>(iso) - 1) << day << "/" << year;
    }
}

TEST(Date, MoveToWeekdaySnapsToTheNearest) {
  struct Case {
    int from_day, from_year, weekday, day, year;
  };
  // From Saturday 1 January 2000, Tuesday is three days ahead and is taken forward to day 3.
  // Wednesday would be four ahead, so the move goes three back instead, to day 362 of 1999.
  const Case cases[] = {
      {0, 2000, 0, 2, 2000},   {0, 2000, 1, 3, 2000},   {0, 2000, 2, 362, 1999},
      {0, 2000, 3, 363, 1999}, {0, 2000, 4, 364, 1999}, {0, 2000, 5, 0, 2000},
      {0, 2000, 6, 1, 2000},   {2, 2000, 6, 1, 2000},   {2, 2000, 4, 364, 1999},
      {2, 2000, 3, 5, 2000},
  };
  for (const Case& c : cases) {
    DATE d = on(c.from_day, c.from_year);
    d.move_to_weekday(c.weekday);
    EXPECT_EQ(d.get_day_of_year(), c.day) << c.from_day << " to " << c.weekday;
    EXPECT_EQ(d.get_year(), c.year) << c.from_day << " to " << c.weekday;
  }
  for (int day = 0; day < 20; ++day)
    for (int wd = 0; wd < 7; ++wd) {
      DATE d = on(day, 2010);
      d.move_to_weekday(wd);
      EXPECT_EQ(d.get_weekday(), wd);
      // Seven successive days hold each weekday once, so the right weekday within three days of
      // the start can only be the nearest one.
      EXPECT_LE(std::abs(d.days_between(on(day, 2010))), 3);
    }
}

TEST(Date, AddAndSubtractDaysAcrossYears) {
  struct Case {
    int day, year;
    bool add;
    // The sign reverses the direction: subtracting -1 from day 0 gives day 1.
    int16_t n;
    int want_day, want_year;
  };
  const Case cases[] = {
      {364, 1999, true, 1, 0, 2000},   {365, 2000, true, 1, 0, 2001}, {0, 2001, false, 1, 365, 2000},
      {0, 2000, false, -1, 1, 2000},   {10, 2000, true, -11, 364, 1999}, {0, 2000, true, 366, 0, 2001},
      {0, 2000, true, 0, 0, 2000},
  };
  for (const Case& c : cases) {
    const DATE d = on(c.day, c.year);
    const DATE r = c.add ? d.add_days(c.n) : d.subtract_days(c.n);
    EXPECT_EQ(r.get_day_of_year(), c.want_day) << c.day << "/" << c.year << (c.add ? " + " : " - ") << c.n;
    EXPECT_EQ(r.get_year(), c.want_year);
    // The flag must follow the year landed in: one day after day 365 of 2000 it is 0 again.
    EXPECT_EQ(r.leap, is_leap_year(c.want_year));
  }
  const DATE d = on(100, 1995);
  EXPECT_TRUE(d.add_days(-7).same_day_as(d.subtract_days(7)));
  EXPECT_TRUE(d.subtract_days(-7).same_day_as(d.add_days(7)));
  EXPECT_EQ(d.get_day_of_year(), 100) << "arithmetic leaves the date itself alone";
}

TEST(Date, DayArithmeticMatchesTheLibraryCalendar) {
  // Both ends of int16_t are included. -32768 has no positive counterpart in 16 bits, so
  // subtracting it works only if the negation is done in a wider type.
  const int16_t counts[] = {-32768, -32767, -1000, -366, -365, -1, 1, 59, 365, 366, 1461, 32767};
  for (const DATE start : {on(0, 1972), on(59, 2000), on(364, 1999), on(365, 2004), DATE()}) {
    for (int16_t n : counts) {
      SCOPED_TRACE(std::to_string(start.get_day_of_year()) + "/" + std::to_string(start.get_year()) + " by " +
                   std::to_string(n));
      const DATE plus = start.add_days(n), minus = start.subtract_days(n);
      EXPECT_EQ(as_sys_days(plus) - as_sys_days(start), std::chrono::days{n});
      EXPECT_EQ(as_sys_days(start) - as_sys_days(minus), std::chrono::days{n});
      // The argument is subtracted from the object, so the result is positive when the object is
      // the later date.
      EXPECT_EQ(plus.days_between(start), n);
      EXPECT_EQ(start.days_between(minus), n);
      EXPECT_EQ(plus.leap, is_leap_year(plus.get_year()));
    }
  }
}

TEST(Date, Weeks) {
  const DATE d = on(360, 1999);
  // 256 has a low byte of 0 and moves nothing, while 257 counts as one week. The byte is unsigned:
  // 255 means 255 weeks, or 1785 days, not one week back.
  EXPECT_TRUE(d.add_weeks(256).same_day_as(d)) << "only the low byte counts";
  EXPECT_TRUE(d.add_weeks(257).same_day_as(d.add_days(7)));
  EXPECT_TRUE(d.add_weeks(1).same_day_as(on(2, 2000)));
  // 52 weeks are 364 days; 360 - 364 is -4, which is day 361 of the 365 in 1998.
  EXPECT_TRUE(d.subtract_weeks(52).same_day_as(on(361, 1998)));
  EXPECT_EQ(d.add_weeks(255).days_between(d), 1785);
  EXPECT_EQ(d.subtract_weeks(255).days_between(d), -1785);
}

TEST(Date, DaysBetween) {
  const DATE y2000 = on(0, 2000), y2001 = on(0, 2001);
  EXPECT_EQ(y2001.days_between(y2000), 366);
  EXPECT_EQ(y2000.days_between(y2001), -366);
  EXPECT_EQ(y2000.days_between(y2000), 0);
  // 65 days from day 300 to the end of 1998, then 10 more.
  EXPECT_EQ(on(10, 1999).days_between(on(300, 1998)), 75);
  // 400 years of 365 days plus 97 leap days. The result needs more than 16 bits, unlike the day
  // counts that add_days takes.
  EXPECT_EQ(on(0, 2400).days_between(on(0, 2000)), 146097);
}

TEST(Date, SpanToGivesYearsAndDaysInEitherOrder) {
  struct Case {
    DATE a, b;
    int years, days;
  };
  const Case cases[] = {
      {DATE(10, 1, 1972, -1), DATE(10, 1, 2000, -1), 28, 0},
      {DATE(11, 1, 1972, -1), DATE(10, 1, 2000, -1), 27, 365},
      {DATE(1, 0, 1999, -1), DATE(31, 11, 1999, -1), 0, 364},
      {DATE(5, 5, 1980, -1), DATE(5, 5, 1980, -1), 0, 0},
  };
  for (const Case& c : cases) {
    // The span comes back in a DATE whose fields are counts, not a calendar date. Swapping the two
    // dates must give the same counts, with no negative ones.
    for (const DATE& span : {c.a.span_to(c.b), c.b.span_to(c.a)}) {
      EXPECT_EQ(span.get_year(), c.years);
      EXPECT_EQ(span.get_day_of_year(), c.days);
    }
  }
}

namespace {

using Form = int (DATE::*)(char*, int, int) const;
// One text form with its smallest accepted capacity and the numbers of its messages for a null
// buffer and for one too small.
struct FormCase {
  const char* name;
  Form form;
  int minimum, null_line, size_line;
  const char* plain;      // 10 February 1972, t = 5
  const char* with_time;  // the same with t
  int t;
};

// The strings are English and belong to the default date. Short forms append AM, PM or EVE for t =
// 0, 1 or 2; long forms append the full name in brackets.
const FormCase kForms[] = {
    {"numeric", &DATE::format_numeric, DATE_NUMERIC_TEXT_MIN, 306, 313, "10.2.72", "10.2.72 AM", 0},
    {"weekday_numeric", &DATE::format_weekday_numeric, DATE_SHORT_TEXT_MIN, 385, 392, "Thursday\n10.2.72",
     "Thursday\n10.2.72 PM", 1},
    {"short_weekday_date_year", &DATE::format_short_weekday_date_year, DATE_SHORT_TEXT_MIN, 447, 454,
     "Thu 10th Feb 1972", "Thu 10th Feb 1972 EVE", 2},
    {"short_date_year", &DATE::format_short_date_year, DATE_SHORT_TEXT_MIN, 507, 514, "10th Feb 1972",
     "10th Feb 1972 AM", 0},
    {"short_weekday_date", &DATE::format_short_weekday_date, DATE_SHORT_TEXT_MIN, 564, 571, "Thu 10th Feb",
     "Thu 10th Feb PM", 1},
    {"long_weekday_date_year", &DATE::format_long_weekday_date_year, DATE_LONG_TEXT_MIN, 624, 631,
     "Thursday 10th February 1972", "Thursday 10th February 1972 (Morning)", 0},
    {"long_weekday_date", &DATE::format_long_weekday_date, DATE_LONG_TEXT_MIN, 687, 694,
     "Thursday 10th February", "Thursday 10th February (Afternoon)", 1},
    {"long_date_year", &DATE::format_long_date_year, DATE_LONG_TEXT_MIN, 749, 756, "10th February 1972",
     "10th February 1972 (Evening)", 2},
};

}  // namespace

TEST(DateText, EveryFormWithAndWithoutTimeOfDay) {
  LanguageScope english(LANGUAGE_ENGLISH);
  const DATE d;
  for (const FormCase& f : kForms) {
    SCOPED_TRACE(f.name);
    char out[DATE_TEXT_SIZE];
    // Only 0 to 2 name a time of day; values on either side of that range leave it out without
    // failing.
    for (int t : {5, -1, 3}) {
      ASSERT_EQ((d.*f.form)(out, sizeof out, t), 1);
      EXPECT_STREQ(out, f.plain);
    }
    ASSERT_EQ((d.*f.form)(out, sizeof out, f.t), 1);
    EXPECT_STREQ(out, f.with_time);
  }
}

TEST(DateText, MinimumCapacityHoldsTheLongestForm) {
  LanguageScope english(LANGUAGE_ENGLISH);
  EXPECT_GE(DATE_TEXT_SIZE, DATE_LONG_TEXT_MIN);
  std::size_t longest = 0;
  for (int day = 0; day < 366; ++day) {
    const DATE d = on(day, 2000);
    for (const FormCase& f : kForms)
      for (int t : {-1, 0, 1, 2}) {
        char wide[200], tight[DATE_TEXT_SIZE];
        ASSERT_EQ((d.*f.form)(wide, sizeof wide, t), 1);
        // The form is told only its minimum capacity, whatever the real size of the array, so a
        // minimum set too low shows up as a failure or a different text.
        ASSERT_EQ((d.*f.form)(tight, f.minimum, t), 1);
        ASSERT_STREQ(tight, wide) << f.name << " day " << day << " t " << t;
        longest = std::max(longest, std::strlen(wide));
      }
  }
  // The longest weekday, month and time of day meet here with a two-digit day: 41 characters, so
  // 42 bytes with the terminator.
  EXPECT_EQ(longest, std::strlen("Wednesday 27th September 2000 (Afternoon)"));
}

TEST(DateText, NullOrSmallBufferFailsWithItsLine) {
  const DATE d;
  for (const FormCase& f : kForms) {
    SCOPED_TRACE(f.name);
    BoxRecorder boxes;
    char out[DATE_TEXT_SIZE] = "untouched";
    EXPECT_EQ((d.*f.form)(nullptr, 100, 0), 0);
    // One byte below the minimum is refused although this particular text would fit: the fixed
    // minimum decides, and nothing is written.
    EXPECT_EQ((d.*f.form)(out, f.minimum - 1, 0), 0);
    EXPECT_STREQ(out, "untouched");
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{line(f.null_line), line(f.size_line)}));
  }
}

TEST(DateText, SwedishNumericFormIsYearMonthDay) {
  LanguageScope swedish(LANGUAGE_SWEDISH);
  const DATE d;
  // Exactly the minimum size, so the zero-padded form with EVE, 12 characters and a terminator,
  // must fit as well.
  char out[DATE_NUMERIC_TEXT_MIN];
  ASSERT_EQ(d.format_numeric(out, sizeof out, 5), 1);
  EXPECT_STREQ(out, "72-02-10");
  ASSERT_EQ(d.format_numeric(out, sizeof out, 2), 1);
  EXPECT_STREQ(out, "72-02-10 EVE");
  ASSERT_EQ(on(364, 2005).format_numeric(out, sizeof out, -1), 1);
  EXPECT_STREQ(out, "05-12-31");
}

TEST(DateText, Names) {
  LanguageScope english(LANGUAGE_ENGLISH);
  EXPECT_STREQ(get_weekday_name(0), "Monday");
  EXPECT_STREQ(get_weekday_name(6), "Sunday");
  EXPECT_STREQ(get_short_weekday_name(5), "Sat");
  EXPECT_STREQ(get_month_name(4), "May");
  EXPECT_STREQ(get_month_name(11), "December");
  EXPECT_STREQ(get_short_month_name(2), "Mar");
  EXPECT_STREQ(get_short_month_name(11), "Dec");
  EXPECT_STREQ(get_time_of_day_name(1, 1), "Afternoon");
  EXPECT_STREQ(get_time_of_day_name(2, 0), "evening");
  EXPECT_STREQ(get_short_time_of_day_name(0), "AM");
  EXPECT_STREQ(get_short_time_of_day_name(3), "");

  // Each lookup below is just outside its range and must return an empty string, not null, and add
  // one message, in call order.
  BoxRecorder boxes;
  EXPECT_STREQ(get_time_of_day_name(3, 1), "");
  EXPECT_STREQ(get_short_weekday_name(7), "");
  EXPECT_STREQ(get_weekday_name(-1), "");
  EXPECT_STREQ(get_short_month_name(12), "");
  EXPECT_STREQ(get_month_name(-1), "");
  EXPECT_EQ(boxes.texts(), (std::vector<std::string>{line(1254), line(1333), line(1376), line(1434), line(1492)}));
}

TEST(DateText, TimeOfDayStyleAndPhraseFlag) {
  struct Case {
    int language, slot, style;
  };
  const Case styles[] = {{LANGUAGE_ENGLISH, 0, 0}, {LANGUAGE_GERMAN, 2, 1},  {LANGUAGE_PORTUGUESE, 0, 1},
                         {LANGUAGE_SPANISH, 1, 2}, {LANGUAGE_ITALIAN, 1, 1}, {LANGUAGE_ITALIAN, 2, 3},
                         {LANGUAGE_FRENCH, 2, 0}};
  for (const Case& c : styles) {
    // Lives for one pass, so the language is restored before the next case.
    LanguageScope scope(c.language);
    EXPECT_EQ(get_time_of_day_style(c.slot), c.style) << c.language << " slot " << c.slot;
  }
  // The language is passed as an argument here, so no scope is needed.
  EXPECT_EQ(date_phrase_flag(LANGUAGE_GERMAN, 6), 1);
  EXPECT_EQ(date_phrase_flag(LANGUAGE_PORTUGUESE, 4), 1);
  EXPECT_EQ(date_phrase_flag(LANGUAGE_PORTUGUESE, 5), 0);
  EXPECT_EQ(date_phrase_flag(LANGUAGE_ENGLISH, 0), 0);
}
