// Dates and links as the world database's records hold them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/date.h"

// The records hold the platform's own DATE: packed, 8 bytes (day of the year from 0, full
// year, leap flag), so it sits in a packed record at any offset.
static_assert(sizeof(DATE) == 8 && alignof(DATE) == 1);

inline DATE make_record_date(int day, int year) {
  DATE d;
  d.set(day, year);
  return d;
}
// The default date: day 40 of 1972.
inline const DATE DEFAULT_RECORD_DATE = make_record_date(40, 1972);
// Day 31 of 1900 marks a contract or job end that is not set.
inline const DATE UNSET_RECORD_DATE = make_record_date(31, 1900);

// A link to another record: its index in the target table, -1 for none.
using LINK = int32_t;
constexpr LINK NO_LINK = -1;

// Packed records give their int32 fields no alignment: never bind references or pointers
// to them; touch each element through the record.
#define FOR_EACH_LINK(array, k) for (std::size_t k = 0; k < sizeof(array) / sizeof(LINK); ++k)
#define CLEAR_LINKS(array) FOR_EACH_LINK(array, clear_i_) (array)[clear_i_] = NO_LINK
