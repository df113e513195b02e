// The printed reports: a club's or a competition's current season as fixed-width plain
// text, written to a file and, when asked, sent line by line to the printer of the
// machine the manager sits at.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/date.h"

struct CLUB;
struct COMP_RECORD;
struct PAST_TRANSFER;

// Section bits of the club report, written in this order.
constexpr int32_t PRINT_CLUB_SQUAD = 1, PRINT_CLUB_STATS = 2, PRINT_CLUB_TRANSFERS = 4, PRINT_CLUB_FIXTURES = 8;
// Section bits of the competition report.
constexpr int32_t PRINT_COMP_TABLES = 1, PRINT_COMP_GOALS = 2, PRINT_COMP_ASSISTS = 4, PRINT_COMP_RATINGS = 8,
                  PRINT_COMP_MOM = 16;
// Characters per printed line of a report's print job.
constexpr int PRINTOUT_LINE_WIDTH = 140;

// The season every section of the running report reads: from its first day up to the
// same day a year later.
extern DATE print_season_start;
extern DATE print_season_end;

// reserve: the fixtures section lists the club's second team; parts: the section bits;
// file: the path of the report (inside the manager's print folder), or none for a
// temporary file that is removed at the end whatever happens; also_print: send the
// report to the printer as well. 1 when every asked section was written, else 0.
int print_club_report(const CLUB* club, int32_t reserve, int32_t parts, const char* file, int also_print);
// parts: the competition section bits; the rest as for the club report.
int print_comp_report(const COMP_RECORD* record, int32_t parts, const char* file, int also_print);

// The sections, each written to the open report; 1 when written, else 0.
int print_club_squad(const CLUB* club, std::FILE* file);
int print_club_stats(const CLUB* club, std::FILE* file);
int print_club_transfers(const CLUB* club, std::FILE* file);
int print_club_fixtures(const CLUB* club, int32_t reserve, std::FILE* file);
int print_comp_tables(const COMP_RECORD* record, std::FILE* file);
// statistic: 2 goals, 5 assists, 17 average rating, 12 man of the match.
int print_comp_stat_leaders(const COMP_RECORD* record, int statistic, std::FILE* file);

// The season window of a club's or a competition's report, from today.
void set_club_print_season(const CLUB* club);
void set_comp_print_season(const COMP_RECORD* record);

// The text padded with blanks or cut to width characters; no text or width 0 is a
// failure: reported, and "".
std::string fit_column(const char* text, int width);
// Transfer records by date, earlier first.
int compare_transfer_dates(const PAST_TRANSFER& a, const PAST_TRANSFER& b);
