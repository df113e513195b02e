/*
 * Carries a set of qualifying groups from draw to play-off, and checks finals data read from a
 * save, through free functions that keep no data between calls and work on the competition handed
 * in. A draw or a fixed list yields one vector of clubs per group; wc_build_home_away_groups turns
 * slots[0] into the competition's own table and slots[g + 1] into stage g. The runners-up stage is
 * built without clubs and gets its rows from wc_refresh_runners_up, which works from the played
 * fixtures. Once the play-off is complete, its winners are marked in the group tables. The load
 * functions report bad data and leave the caller's list as it was.
 */
#include "comp/international/wc_groups.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/international/nations_cup.h"
#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_fields.h"
#include "comp/international/world_cup.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "comp/english_shared.h"
#include "comp/stadium.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "comp/national_shared.h"
#include "database/database.h"
#include "platform/failure.h"
#include "platform/llist.h"

CLUB* wc_team_of_nation(int32_t nation) { return nation >= 0 ? nation_national_team(nation_at(nation)) : nullptr; }

// Places 3 to 6 follow 9 * (place - 1) + 1, so place 4 gives 28. Second place fits that series
// (10) only when byte is 1 and gives 16 otherwise. A place outside 1 to 6 comes back unchanged.
uint8_t wc_europe_group_band(int byte, uint8_t place) {
  switch (place) {
    case 1: return 1;
    case 2: return byte == 1 ? 10 : 16;
    case 3: return 19;
    case 4: return 28;
    case 5: return 37;
    case 6: return 46;
    default: return place;
  }
}

// Swaps each wanted club into the position it has in wanted and returns a bit for each one found.
// Entrants C, B, A with wanted A, null, C become A, B, C and return 1 | 4 = 5. A null or absent
// club leaves its position alone and its bit clear. The wanted clubs must differ: the search
// starts at 0, so a repeat would pull a club out of its earlier position.
unsigned wc_move_to_front(ENTRANT* entrants, int count, const CLUB* const* wanted, int n) {
  unsigned placed = 0;
  for (int p = 0; entrants && p < n && p < count; ++p) {
    int at = -1;
    for (int i = 0; wanted[p] && i < count && at < 0; ++i)
      if (entrants[i].club == wanted[p]->id) at = i;
    if (at < 0) continue;
    std::swap(entrants[at], entrants[p]);
    placed |= 1u << p;
  }
  return placed;
}

// Deals the entrants in the order given, at most one to each group per pass, so neighbours in the
// list act as a pot. With sizes 6 and 5 and eleven entrants, five passes place ten and a sixth
// gives the last to the group of six. Entrants still left when the passes run out or the groups
// are full are in no slot.
std::vector<std::vector<CLUB*>> wc_draw_into_groups(const std::vector<CLUB*>& entrants, const std::vector<int>& sizes,
                                                    int passes, int swaps) {
  const int groups = static_cast<int>(sizes.size());
  std::vector<std::vector<CLUB*>> slots(sizes.size());
  std::vector<int> order(sizes.size());
  for (int g = 0; g < groups; ++g) order[static_cast<std::size_t>(g)] = g;
  std::size_t next = 0;
  for (int pass = 0; groups > 0 && pass < passes && next < entrants.size(); ++pass) {
    // The order is not reset between passes, so the swaps build on the previous shuffle; with
    // swaps at 0 the groups are served by index throughout.
    for (int k = 0; k < swaps; ++k) {
      const int a = get_random(groups);
      const int b = get_random(groups);
      std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
    for (int g : order) {
      std::vector<CLUB*>& slot = slots[static_cast<std::size_t>(g)];
      // A full group is passed over without using up an entrant, who goes to the next group with
      // room.
      if (next < entrants.size() && static_cast<int>(slot.size()) < sizes[static_cast<std::size_t>(g)])
        slot.push_back(entrants[next++]);
    }
  }
  return slots;
}

// Rewrites the table's rows from the groups' current standings, one row for each group that has a
// runner-up, then sorts them against each other.
void wc_refresh_runners_up(const LEAGUE& comp, LEAGUE* table, const std::vector<LEAGUE*>& groups,
                           const std::vector<FIXTURE>& played, const DATE* from, const DATE* to) {
  if (!table || !table->rows) return;
  LLIST list;
  list.init();
  for (const FIXTURE& f : played) {
    const DATE d = f.date();
    // Both limits are inclusive, and a null one leaves that side open.
    if ((from && d.is_before(*from)) || (to && d.is_after(*to))) continue;
    list.append(&f, sizeof f);
  }
  int next = 0;
  for (LEAGUE* group : groups) {
    if (!group || group->team_count < 2 || next >= table->team_count) continue;
    group->sort_table();
    // Taken after the sort, so that order[1], and with it top[1], is the runner-up. In a group of
    // fewer than four the unused ids stay -1 and k tells how many count.
    const std::vector<TABLE_ROW*> order = nc_sorted_rows(group);
    int32_t top[4] = {-1, -1, -1, -1};
    const int16_t k = static_cast<int16_t>(std::min<std::size_t>(4, order.size()));
    for (int i = 0; i < k; ++i) top[i] = order[static_cast<std::size_t>(i)]->club;
    // The runner-up's results against the others of the top four only.
    SUB_LEAGUE sub(k, top, -1, -1, nullptr, nullptr, comp.record_id, comp.win_points, comp.draw_points, comp.tie_breaks,
                   static_cast<int32_t>(played.size()) + 1, &list);
    const TABLE_ROW* row = sub.find_row(club_at(top[1]));
    if (!row) continue;
    // A copy is needed because sub, which owns the row, is gone at the end of this turn. The slots
    // and outcome are reset so that nothing of the temporary table's bookkeeping goes with it.
    TABLE_ROW copy = *row;
    copy.h2h_slot = 0;
    copy.history_slot = 0;
    copy.outcome = ROW_OUTCOME_NONE;
    // Only a written row moves next on, so a skipped group leaves no gap between rows.
    table->rows[next++] = copy;
  }
  // Cleared only here because the sub-league of every group is built on this same list.
  list.clear();
  table->extras.clear();
  table->sort_table();
}

// Reads into a local vector and moves it to out at the very end, so any failure leaves out as it
// was.
bool wc_read_played_fixtures(std::FILE* f, std::vector<FIXTURE>& out, int most, const char* source) {
  int32_t count = 0;
  if (!wc_read_count<int32_t>(f, count, most, source)) return false;
  // The records must be in the file, not only promised by the count.
  const long at = std::ftell(f);
  // Measures the file by going to its end; the seek back to at must follow, or the records would
  // be read from the wrong place.
  if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return false;
  const long end = std::ftell(f);
  if (end < at || std::fseek(f, at, SEEK_SET) != 0) return false;
  // Comes before the vector is sized, so a false count cannot cause a large allocation.
  if (static_cast<long>(count) * static_cast<long>(sizeof(FIXTURE)) > end - at) {
    report_failure(source, __LINE__, "more played fixtures than the file holds", FailureKind::load_game);
    return false;
  }
  std::vector<FIXTURE> fixtures(static_cast<std::size_t>(count));
  if (count > 0 && !read_fields(f, fixtures.data(), fixtures.size())) {
    report_failure(source, __LINE__, "short played fixtures", FailureKind::load_game);
    return false;
  }
  for (FIXTURE& fx : fixtures) {
    // These ids are used as database indexes, so one bad id rejects the whole list. A bad stadium
    // below is milder: it becomes -1 and the fixture stays.
    const bool sound = fx.comp_id >= 0 && fx.comp_id < db_comp_count && fx.home_id >= 0 && fx.home_id < db_club_count &&
                       fx.away_id >= 0 && fx.away_id < db_club_count;
    if (!sound) {
      report_failure(source, __LINE__, "a played fixture without its competition or clubs", FailureKind::load_game);
      return false;
    }
    if (fx.stadium_id < -1 || fx.stadium_id >= db_stadium_count) fx.stadium_id = -1;
    fx.comp_slot = fx.stadium_slot = fx.home_slot = fx.away_slot = 0;
  }
  out = std::move(fixtures);
  return true;
}

// Writes the count after limiting it to most, so it matches the records that follow. Fixtures
// beyond the limit are dropped from the end of the list.
void wc_write_played_fixtures(std::FILE* f, const std::vector<FIXTURE>& played, int most) {
  if (!f) return;
  const int32_t count = static_cast<int32_t>(std::min<std::size_t>(played.size(), static_cast<std::size_t>(most)));
  wc_write(f, count);
  for (int32_t i = 0; i < count; ++i) wc_write(f, played[static_cast<std::size_t>(i)]);
}

// Returns false while the play-off is absent or unfinished, so the caller can ask again later, and
// true once the winners have been handled. A repeated call sets the same outcomes again.
bool wc_mark_playoff_winners(CUP* playoff, const std::vector<LEAGUE*>& groups) {
  if (!playoff || !playoff->is_complete(0, 1)) return false;
  for (int i = 0; playoff->cup_teams && i < playoff->team_count; ++i) {
    if (playoff->cup_teams[i].status != CUP_TEAM_WINNER) continue;
    const CLUB* team = club_at(playoff->cup_teams[i].club);
    // The cup entry does not tell which group a team came from, so every group is searched.
    for (LEAGUE* group : groups)
      if (TABLE_ROW* row = team && group ? group->find_row(team) : nullptr) row->outcome = ROW_QUALIFIED_FOR_FINALS;
  }
  return true;
}

// ---- Home-and-away qualifying groups ----

namespace {
using namespace eng_cal;
// The ten group rounds: day, month, year offset, weekday, time slot.
constexpr WC_ROUND_DATE kWcEuropeRounds[10] = {
    {2, SEP, 0, ENG_SAT, AFT},  {6, SEP, 0, ENG_WED, EVE},  {7, OCT, 0, ENG_SAT, AFT}, {11, OCT, 0, ENG_WED, EVE},
    {24, MAR, 1, ENG_SAT, AFT}, {28, MAR, 1, ENG_WED, EVE}, {6, JUN, 1, ENG_WED, EVE}, {2, SEP, 1, ENG_SAT, AFT},
    {6, SEP, 1, ENG_WED, EVE},  {7, OCT, 1, ENG_SAT, AFT},
};
}  // namespace

// A group of six plays 2 * (6 - 1) = 10 rounds, which takes up the whole date table.
std::unique_ptr<STAGE_CALENDAR> wc_europe_group_calendar(int year, int16_t stage_code) {
  return wc_group_calendar(kWcEuropeRounds, static_cast<int>(std::size(kWcEuropeRounds)), year, stage_code);
}

// The calendar of a single cup round in which the teams meet in pairs: eight teams give teams / 2
// = 4 ties, so the number must be even.
std::unique_ptr<STAGE_CALENDAR> wc_europe_playoff_calendar(int year, int16_t teams) {
  // Both dates fall in the year after the edition's: every month is before the 13th.
  const NAT_CUP_ROW row{11, OCT, ENG_WED, 11, NOV, ENG_SAT, AFT, VENUE_FLAG_HOME, 160, teams,
                        static_cast<int16_t>(teams / 2), teams, 0, 2, 4, 0, 0,
                        static_cast<int16_t>(CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES), 10, 0, 0, 0};
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = 0;
  table->cup_rounds = nat_cup_rounds(&row, 1, year, 12);
  return table;
}

// Creates the stage for group g and hands ownership to the caller. Each club meets the others
// twice, so five clubs give 2 * (5 - 1) = 8 matches each.
LEAGUE_STAGE* wc_home_away_group(LEAGUE& parent, int32_t g, const std::vector<CLUB*>& clubs,
                                 const STAGE_CALENDAR& table, bool with_schedule, const WC_GROUP_RULES& rules) {
  const int16_t n = static_cast<int16_t>(clubs.size());
  const int16_t matches = static_cast<int16_t>(2 * (n - 1));
  auto* group = new LEAGUE_STAGE(&parent, n, clubs.data(), 2, parent.record(),
                                 with_schedule ? table.league_rounds.data() : nullptr,
                                 with_schedule ? static_cast<int16_t>(table.league_rounds.size()) : int16_t{0},
                                 parent.win_points, parent.draw_points, parent.fixture_kind, rules.tie_breaks,
                                 rules.places, parent.year, static_cast<int8_t>(g), table.stage_code, rules.weight,
                                 parent.scope, 0, rules.flags, matches, 0, PRIZE_NONE);
  // The constructor was given no rounds in this case. The calendar is set afterwards so that code
  // reading it, as wc_fill_group_match does, still finds the group's dates.
  if (!with_schedule) {
    group->calendar = table.league_rounds;
    group->calendar_count = static_cast<int16_t>(group->calendar.size());
  }
  return group;
}

// Returns false only when the competition's own table fails. A later group that is short of teams
// or has no calendar is reported and skipped, and the result is still true.
bool wc_build_home_away_groups(LEAGUE& comp, const std::vector<std::vector<CLUB*>>& slots, int32_t last_group,
                               bool with_schedules, const WC_GROUP_RULES& rules, const char* source) {
  if (slots.empty() || slots[0].size() < 2) {
    report_failure(source, __LINE__, "the first group is empty");
    return false;
  }
  comp.free_table();
  comp.team_count = static_cast<int16_t>(slots[0].size());
  comp.match_rounds = -1;
  for (int i = 0; i < comp.team_count; ++i) comp.set_table_row(i, slots[0][static_cast<std::size_t>(i)], 0);
  comp.season_complete = 0;
  if (with_schedules) {
    comp.announce_groups();
    if (!comp.build_schedule()) {
      report_failure(source, __LINE__, "the first group has no schedule");
      return false;
    }
  }
  if (!comp.sort_table()) {
    report_failure(source, __LINE__, "the first group could not be sorted");
    return false;
  }
  // Stage g takes slots[g + 1]: with nine groups last_group is 7, and stage 7 reads slots[8].
  for (int32_t g = 0; g <= last_group && static_cast<std::size_t>(g + 1) < slots.size(); ++g) {
    if (!comp.stages || g >= comp.stage_capacity) break;
    // The slot is nulled at once because the group may be skipped below, which would otherwise
    // leave a pointer to the deleted stage.
    delete comp.stages[g];
    comp.stages[g] = nullptr;
    comp.last_stage = g;
    const std::vector<CLUB*>& clubs = slots[static_cast<std::size_t>(g + 1)];
    std::unique_ptr<STAGE_CALENDAR> table = comp.get_calendar(g);
    if (clubs.size() < 2 || !table) {
      report_failure(source, __LINE__, "a group is short of teams");
      continue;
    }
    LEAGUE_STAGE* group = wc_home_away_group(comp, g, clubs, *table, with_schedules, rules);
    comp.stages[g] = group;
    if (with_schedules) group->announce_groups();
  }
  return true;
}

// The stage gets no clubs, rounds or matches: it is only a table with one row per group, and
// wc_refresh_runners_up supplies the contents. Any stage already in the slot is deleted first.
void wc_build_runners_up_stage(LEAGUE& comp, int32_t index, int16_t groups, int16_t stage_code,
                               const int8_t tie_breaks[4]) {
  if (!comp.stages || index < 0 || index >= comp.stage_capacity) {
    report_failure("wc_groups", __LINE__, "no slot for the runners-up table");
    return;
  }
  static constexpr int8_t kNoPlaces[4] = {0, 0, 0, 0};
  delete comp.stages[index];
  comp.stages[index] = new LEAGUE_STAGE(&comp, groups, nullptr, 2, comp.record(), nullptr, 0, comp.win_points,
                                        comp.draw_points, comp.fixture_kind, tie_breaks, kNoPlaces, comp.year,
                                        static_cast<int8_t>(index), stage_code, 0, comp.scope, 0, LEAGUE_PROMOTION, 0,
                                        0, PRIZE_NONE);
  comp.last_stage = index;
}

// Each row holds up to six pointers to nation ids, and a null pointer fills up a smaller group.
// The ids are read at the time of the call. One nation without a team fails the whole call and
// leaves groups untouched.
bool wc_fixed_groups(const int32_t* const (*rows)[6], int count, std::vector<std::vector<CLUB*>>& groups,
                     const char* source) {
  std::vector<std::vector<CLUB*>> out(static_cast<std::size_t>(std::max(count, 0)));
  for (int g = 0; g < count; ++g)
    for (const int32_t* nation : rows[g]) {
      if (!nation) continue;
      CLUB* team = wc_team_of_nation(*nation);
      if (!team) {
        report_failure(source, __LINE__, "a nation of the fixed groups has no national team");
        return false;
      }
      out[static_cast<std::size_t>(g)].push_back(team);
    }
  groups = std::move(out);
  return true;
}

// Fills in a match whose date is already known. Both clubs must be non-null, and g is -1 for the
// competition's own table.
void wc_fill_group_match(const LEAGUE& comp, FIXTURE& f, int32_t g, int16_t stage_code, const DATE& date,
                         const CLUB* home, const CLUB* away) {
  f.stage = static_cast<int8_t>(g);
  f.stage_code = stage_code;
  f.year = static_cast<int16_t>(date.get_year());
  // The day is counted within the year, not the month, so it has meaning only together with
  // f.year.
  f.day = static_cast<int16_t>(date.get_day_of_year());
  const int weekday = date.get_weekday();
  f.time_slot = static_cast<int8_t>(weekday == ENG_SAT || weekday == ENG_SUN ? AFT : EVE);
  // The calendar round the match falls in or after.
  f.round_index = 0;
  // The last round not after the date wins, which relies on the calendar being in date order. With
  // rounds on 2 September, 6 September and 7 October, a match on 20 September gets index 1; one
  // before the first round keeps 0.
  for (int r = 0; r < static_cast<int>(comp.calendar.size()); ++r)
    if (!comp.round_date(r).is_after(date)) f.round_index = static_cast<int16_t>(r);
  f.home_id = home->id;
  f.away_id = away->id;
  // A known match stays on its day.
  f.rules = static_cast<int16_t>(f.rules | FIXTURE_RULE_PREFERRED_DAY_TRIED);
  // The venue comes last because choose_venue is handed the fixture itself, with its clubs and
  // date already set. Without a manager the home club's own stadium is used.
  if (stadium_manager)
    stadium_manager->choose_venue(VENUE_FLAG_HOME, &f, -1);
  else
    f.stadium_id = home->stadium;
}

// ---- Finals tournaments ----

bool wc_is_entrant(const COMP& comp, const CLUB* team) {
  for (int i = 0; team && comp.entrants && i < comp.entrant_count && i < comp.entrant_capacity; ++i)
    if (comp.entrants[i].club == team->id) return true;
  return false;
}

// Keeps the entrants' order with one element for each, so index i here is entrant i there.
std::vector<CLUB*> wc_entrant_teams(const COMP& comp) {
  std::vector<CLUB*> out;
  for (int i = 0; comp.entrants && i < comp.entrant_count && i < comp.entrant_capacity; ++i)
    out.push_back(club_at(comp.entrants[i].club));
  return out;
}

// Checks loaded sizes against what the finals expect before the lists are used. A missing entrant
// list is accepted only with a count of zero; it is then allocated with club -1 in each entry, and
// made tells the caller that the list is new.
bool wc_check_finals_lists(COMP& comp, int capacity, int stages, bool& made, const char* source) {
  made = false;
  if (comp.entrant_capacity != capacity || comp.entrant_count > capacity || comp.entrant_count < 0 ||
      (comp.entrants == nullptr && comp.entrant_count > 0) || comp.stage_capacity != stages) {
    report_failure(source, __LINE__, "the finals' entrants or stages do not fit", FailureKind::load_game);
    return false;
  }
  if (!comp.entrants) {
    comp.entrants = new ENTRANT[static_cast<std::size_t>(capacity)];
    for (int i = 0; i < capacity; ++i) comp.entrants[i] = {-1, 0, 0};
    made = true;
  }
  return true;
}

// Fills out only after all entries have passed, so out needs room for count entries and is
// unchanged on failure.
bool wc_read_pot_table(std::FILE* f, WC_POT_ENTRY* out, int count, uint8_t last_pot, bool taken, const char* source) {
  std::vector<WC_POT_ENTRY> read(static_cast<std::size_t>(std::max(count, 0)));
  for (WC_POT_ENTRY& p : read) {
    int32_t club = -1;
    uint8_t pot = 0;
    if (!wc_read_club_indexes(f, &club, 1, true, source)) return false;
    if (!wc_read_bounded<uint8_t>(f, pot, 0, 255, source, "short pot table")) return false;
    // The byte is read over its full range first because WC_POT_TAKEN may lie above last_pot; it
    // is let through only when the caller sets taken.
    if (pot > last_pot && !(taken && pot == WC_POT_TAKEN)) {
      report_failure(source, __LINE__, "a pot code out of range", FailureKind::load_game);
      return false;
    }
    p = {club, pot};
  }
  std::copy(read.begin(), read.end(), out);
  return true;
}
