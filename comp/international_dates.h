// The calendar of international dates on which national teams play friendlies. It repeats
// every four years in step with the World Cup; the friendly competition pairs nations twelve
// weeks ahead of each date (the FRIENDLY members in international_dates.cpp).
#pragma once
#include <cstdint>

constexpr int INTERNATIONAL_WEEKS_AHEAD = 12;
// Fixtures this many days either side of a date keep a nation busy.
constexpr int INTERNATIONAL_BUSY_DAYS = 4;
// The nation of an excluded pair that stands for any nation.
constexpr int32_t ANY_NATION = -1;

// The first year from `year` on that is a World Cup year (year - 2 divisible by 4).
int world_cup_year_from(int year);
