#include <cstring>

#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "platform/llist.h"
#include "state/game_globals.h"

namespace {
// A result the match day entered: goals are 0..127; the bytes above are its markers
// (unplayed, walk-overs and the like), never a score.
bool real_result(const FIXTURE& f) { return f.home_goals <= 127 && f.away_goals <= 127; }
}  // namespace

SUB_LEAGUE::SUB_LEAGUE(int16_t teams, const int32_t* clubs, int32_t stage, int32_t second_stage_filter,
                       const DATE* start, const DATE* end, int32_t record, int8_t win, int8_t draw,
                       const int8_t breaks[4], int32_t max_fixtures, LLIST* fixtures) {
  win_points = win;
  draw_points = draw;
  if (breaks) std::memcpy(tie_breaks, breaks, sizeof tie_breaks);
  top_places = top_playoff_places = bottom_playoff_places = bottom_places = 0;
  stage_capacity = 0;
  last_stage = -1;
  round_count = 0;
  // Apart from its record's competition: it takes every fixture it is given, records no
  // positions, settles no outcomes and pays nothing.
  parent_stage = -2;
  season_complete = 1;
  record_id = record >= 0 && record < db_comp_count ? record : -1;
  team_count = teams > 0 && clubs ? teams : int16_t{0};
  const int16_t n = team_count;
  for (int i = 0; i < n; ++i) set_table_row(i, club_at(clubs[i]), 0);

  LLIST found;
  found.init();
  LLIST* list = fixtures;
  if (!list && fixture_manager) {
    int y = start ? start->get_year() : fixture_manager->year();
    int d = start ? start->get_day_of_year() : 0;
    int slot = 0;
    fixture_manager->search_fixtures(&y, &d, &slot, 1, record_id, stage >= 0 ? second_stage_filter : -1, -1, -1, -1,
                                     max_fixtures, &found, 1, stage >= 0 ? stage : -2, -1, 0);
    list = &found;
  }
  for (LLIST_NODE* node = list ? list->first : nullptr; node; node = node->next) {
    const FIXTURE& f = *static_cast<const FIXTURE*>(node->data);
    if (end && f.date().is_after(*end)) continue;
    if (!f.is_played() || !real_result(f)) continue;
    if (!find_row(club_at(f.home_id)) || !find_row(club_at(f.away_id))) continue;
    process_fixture(&f, nullptr);
  }
  found.clear();
  sort_table();
}

SUB_LEAGUE::~SUB_LEAGUE() { free_table(); }
