// The season report: what a played game's log shows, for a reader and for scripts. It is
// made of sections, each opening with its title line; a section ends with its machine
// lines, one fact a line, a keyword of the section's own followed by its fields (record
// indexes, numbers, dates), separated by blanks, in the order the README lists.
#pragma once
#include <cstdio>

#include "season_log.h"

namespace season {

void write_report(std::FILE* out, const SeasonLog& log);

}  // namespace season
