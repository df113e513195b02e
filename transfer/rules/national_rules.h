// The makers of the 26 nations' rules, each class in its own file, and the calendar
// names their window tables use.
#pragma once
#include <cstdint>
#include <memory>

#include "transfer/rules/rules.h"

namespace rules_cal {
// Weekdays run from Monday as 0 to Sunday as 6. ANY lies outside that range, which set_windows
// takes to mean a fixed date with no weekday.
constexpr int MON = 0, TUE = 1, WED = 2, THU = 3, FRI = 4, SAT = 5, SUN = 6, ANY = -1;
// Months count from 0, which the year * 12 + month sums of the loan periods rely on.
constexpr int JAN = 0, FEB = 1, MAR = 2, APR = 3, MAY = 4, JUN = 5, JUL = 6, AUG = 7, SEP = 8, OCT = 9, NOV = 10,
              DEC = 11;
}  // namespace rules_cal

// The name is pasted into the function's name, so norway declares make_norway_rules; the spelling
// has to match the definition and the makers table.
#define KV_NATIONAL_RULES(name) std::unique_ptr<RULES> make_##name##_rules(int rules_index, int32_t nation_index);
KV_NATIONAL_RULES(argentina)
KV_NATIONAL_RULES(australia)
KV_NATIONAL_RULES(belgium)
KV_NATIONAL_RULES(brazil)
KV_NATIONAL_RULES(croatia)
KV_NATIONAL_RULES(denmark)
KV_NATIONAL_RULES(england)
KV_NATIONAL_RULES(finland)
KV_NATIONAL_RULES(france)
KV_NATIONAL_RULES(germany)
KV_NATIONAL_RULES(greece)
KV_NATIONAL_RULES(holland)
KV_NATIONAL_RULES(ireland)
KV_NATIONAL_RULES(italy)
KV_NATIONAL_RULES(japan)
KV_NATIONAL_RULES(northern_ireland)
KV_NATIONAL_RULES(norway)
KV_NATIONAL_RULES(poland)
KV_NATIONAL_RULES(portugal)
KV_NATIONAL_RULES(russia)
KV_NATIONAL_RULES(scotland)
KV_NATIONAL_RULES(spain)
KV_NATIONAL_RULES(sweden)
KV_NATIONAL_RULES(turkey)
KV_NATIONAL_RULES(usa)
KV_NATIONAL_RULES(wales)
#undef KV_NATIONAL_RULES
