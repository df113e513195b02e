// "Manager Stats": the world's managers, or those who worked in one nation, ranked by one
// of sixteen measures of their careers, in pages, scrolled to the first human manager.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "people/staff_records.h"
#include "platform/date.h"

struct STAFF;

// The screen's slots.
constexpr int MANAGER_STATS_SLOT_NATION = 0;  // -1 all nations
constexpr int MANAGER_STATS_SLOT_LIST = 1;    // the kept list's handle
constexpr int MANAGER_STATS_SLOT_COUNT = 2;
constexpr int MANAGER_STATS_SLOT_PAGE = 3;
constexpr int MANAGER_STATS_SLOT_PAGES = 4;
constexpr int MANAGER_STATS_SLOT_ROW = 5;
constexpr int MANAGER_STATS_SLOT_AREA = 6;
constexpr int MANAGER_STATS_SLOT_FIND_HUMAN = 7;
constexpr int MANAGER_STATS_SLOT_VIEW = 8;

// Its actions.
constexpr int32_t MANAGER_STATS_NATION = 1;  // value: nation, -1 all
constexpr int32_t MANAGER_STATS_VIEW = 2;    // value: view 1..16
constexpr int32_t MANAGER_STATS_FIRST = 3, MANAGER_STATS_BACK = 4, MANAGER_STATS_FORWARD = 5,
                  MANAGER_STATS_LAST = 6;

// The views (sort measures).
enum MANAGER_STATS_VIEW_KIND : int32_t {
  STATS_REPUTATION = 1,
  STATS_POINTS,
  STATS_CURRENT_SPELL,
  STATS_JOBS,
  STATS_LONGEST_SPELL,
  STATS_SHORTEST_SPELL,
  STATS_CUPS,
  STATS_LEAGUES,
  STATS_AWARDS,
  STATS_MATCH_RECORD,
  STATS_BOUGHT,
  STATS_SOLD,
  STATS_HIGHEST_PAID,
  STATS_HIGHEST_RECEIVED,
  STATS_TOTAL_PAID,
  STATS_TOTAL_RECEIVED,
};
constexpr int32_t MANAGER_STATS_VIEWS = 16;

// What a ranking is made in: the view, the nation (-1 all) and the day it counts to.
struct MANAGER_STATS_CONTEXT {
  int32_t view = STATS_REPUTATION;
  int32_t nation = -1;
  DATE today;
};

// The view's measure of the manager: larger ranks higher, but the shortest spell ranks
// the smaller first. -1 ranks a young or little-tried manager's low reputation last, and
// no games at all in the match record.
int64_t manager_stat_key(const MANAGER_STATS& stats, const MANAGER_STATS_CONTEXT& context);
// The managers listed: every person with non-playing data who manages a club or national
// side (in a nation view, having points there), with his figures as they stand; no record
// is created.
std::vector<MANAGER_STATS> collect_manager_stats(int32_t nation);
// Ranked by the view, ties by name ("Second, First") and then as collected.
void sort_manager_stats(std::vector<MANAGER_STATS>& list, const MANAGER_STATS_CONTEXT& context);
// The value column's text ("-" for a missing value).
std::string manager_stat_text(const MANAGER_STATS& stats, const MANAGER_STATS_CONTEXT& context);
// The word for a staff reputation.
std::string staff_reputation_word(int32_t reputation);
// The list's first human manager's row, -1 without.
int32_t first_human_manager_row(const std::vector<MANAGER_STATS>& list);

int open_manager_stats_screen();
void draw_manager_stats_screen();
int manager_stats_screen_event(int widget);
void free_manager_stats_list();
