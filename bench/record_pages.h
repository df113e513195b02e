// Archived record seasons of a club for the benchmarks: a page of its running season's
// set for each year, as the season's end archives them.
#pragma once
#include <cstdint>

#include "club/club_records.h"
#include "platform/file_llist.h"

inline void archive_record_pages(const CLUB* club, int first_year, int end_year) {
  club_records->get_season_records(club, 1);
  CLUB_RECORD_TRACKER* t = club_records->tracker(club);
  for (int year = first_year; year < end_year; ++year) {
    CLUB_RECORD_PAGE page;
    page.year = static_cast<int16_t>(year);
    page.set = *club_records->get_season_records(club, 1);
    int32_t first = t->history_first, cursor = t->history_cursor;  // the tracker is packed
    club_records->history()->add_node(first, cursor, &page);
    t->history_first = first;
    t->history_cursor = cursor;
  }
}
