// The 8-byte calendar date as the world database stores it.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// Same layout as the platform's DATE: day of the year from 0, full year, leap flag.
struct RECORD_DATE {
  int16_t day;
  int16_t year;
  int32_t leap;
};
#pragma pack(pop)
static_assert(sizeof(RECORD_DATE) == 8);

constexpr int32_t leap_flag_of(int year) {
  return ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0) ? 1 : 0;
}
constexpr RECORD_DATE make_record_date(int day, int year) {
  return RECORD_DATE{static_cast<int16_t>(day), static_cast<int16_t>(year), leap_flag_of(year)};
}
// The default date: day 40 of 1972.
constexpr RECORD_DATE DEFAULT_RECORD_DATE = make_record_date(40, 1972);
// Day 31 of 1900 marks a contract or job end that is not set.
constexpr RECORD_DATE UNSET_RECORD_DATE = make_record_date(31, 1900);

// A link to another record: its index in the target table, -1 for none.
using LINK = int32_t;
constexpr LINK NO_LINK = -1;

// Packed records give their int32 fields no alignment: never bind references or pointers
// to them; touch each element through the record.
#define FOR_EACH_LINK(array, k) for (std::size_t k = 0; k < sizeof(array) / sizeof(LINK); ++k)
#define CLEAR_LINKS(array) FOR_EACH_LINK(array, clear_i_) (array)[clear_i_] = NO_LINK
