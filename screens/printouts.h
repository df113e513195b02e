// The printed club reports. They have not joined yet: nothing is printed and a report
// answers 0 (failed).
#pragma once
#include <cstdint>

struct CLUB;
struct COMP_RECORD;

// parts: 1 squad, 2 statistics, 4 transfers, 8 fixtures; file: none prints to the printer;
// also_print: print as well as write the file.
inline int print_club_report(const CLUB*, int32_t /*reserve*/, int32_t /*parts*/, const char* /*file*/,
                             int /*also_print*/) {
  return 0;
}

// parts: 1 tables, 2 goals, 4 assists, 8 average ratings, 16 man of the match; file and
// also_print as for the club report.
inline int print_comp_report(const COMP_RECORD*, int32_t /*parts*/, const char* /*file*/, int /*also_print*/) {
  return 0;
}
