// International friendly dates: the four-year calendar and the pairing of national teams.
#include "comp/international_dates.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

#include "comp/comp_util.h"
#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "comp/friendly.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "friendly";

// The calendar's own short names, kept apart from the neighbours of a unity build.
namespace calendar {

enum : uint8_t { MON = 0, TUE = 1, WED = 2, THU = 3, FRI = 4, SAT = 5, SUN = 6 };
enum : uint8_t { JAN = 0, FEB, MAR, APR, MAY, JUN, JUL, AUG, SEP, OCT, NOV, DEC };

struct DateRow {
  uint8_t weekday, day, month;
};
struct CycleYear {
  int32_t* continent;  // the index global, read when the table is built
  uint8_t year_offset;
  std::initializer_list<DateRow> rows;
};

// By continent and year of the cycle (0 a World Cup year).
const CycleYear kCalendar[] = {
    {&idx::AFRICA, 0, {{SAT, 10, OCT}, {WED, 18, NOV}, {SUN, 15, DEC}}},
    {&idx::AFRICA, 1, {{SUN, 12, JAN}, {SUN, 24, FEB}, {WED, 24, MAR}, {WED, 28, APR}, {WED, 9, JUN}, {SUN, 24, JUL},
                  {WED, 18, AUG}, {SAT, 9, OCT}}},
    {&idx::AFRICA, 2, {{SAT, 1, JUN}, {SAT, 15, JUN}, {SUN, 1, OCT}, {SUN, 10, NOV}}},
    {&idx::AFRICA, 3, {{SUN, 12, JAN}, {SUN, 24, FEB}, {SAT, 5, APR}, {SUN, 27, APR}, {SAT, 7, JUN}, {SUN, 24, JUL},
                  {SUN, 17, AUG}, {SUN, 28, SEP}, {SAT, 20, OCT}}},
    {&idx::ASIA, 1, {{WED, 9, JUN}, {TUE, 7, SEP}}},
    {&idx::ASIA, 3, {{WED, 4, JUN}, {SAT, 13, SEP}}},
    {&idx::EUROPE, 0, {{SAT, 24, MAR}, {WED, 25, APR}, {SAT, 2, SEP}, {SAT, 7, OCT}, {WED, 15, NOV}}},
    {&idx::EUROPE, 1, {{SAT, 24, MAR}, {WED, 25, APR}, {WED, 6, JUN}, {SAT, 2, SEP}, {WED, 6, SEP}, {WED, 15, NOV}}},
    {&idx::EUROPE, 2, {{SAT, 24, MAR}, {WED, 25, APR}, {SAT, 2, SEP}, {SAT, 7, OCT}, {SAT, 7, OCT}, {WED, 15, NOV}}},
    {&idx::EUROPE, 3, {{SAT, 24, MAR}, {WED, 25, APR}, {WED, 6, JUN}, {SAT, 2, SEP}, {WED, 6, SEP}, {SAT, 7, OCT},
                  {WED, 15, NOV}}},
    {&idx::NORTH_AMERICA, 0, {{SAT, 25, AUG}, {WED, 18, NOV}, {SUN, 15, DEC}}},
    {&idx::NORTH_AMERICA, 1, {{SUN, 10, JAN}, {SUN, 23, FEB}, {WED, 24, MAR}, {WED, 28, APR}, {TUE, 7, SEP},
                         {SAT, 9, OCT}}},
    {&idx::NORTH_AMERICA, 2, {{SAT, 25, JUL}, {SAT, 25, AUG}, {SUN, 17, NOV}}},
    {&idx::NORTH_AMERICA, 3, {{SUN, 26, JAN}, {SUN, 23, FEB}, {SUN, 2, MAR}, {SAT, 15, MAR}, {SUN, 20, APR},
                         {SUN, 29, JUN}, {WED, 9, SEP}, {WED, 1, OCT}, {SUN, 16, NOV}}},
    {&idx::OCEANIA, 0, {{SAT, 10, OCT}, {WED, 18, NOV}, {SUN, 15, DEC}}},
    {&idx::OCEANIA, 1, {{SUN, 10, JAN}, {WED, 24, MAR}, {SUN, 25, JUL}, {TUE, 7, SEP}, {SAT, 9, OCT}, {WED, 17, NOV}}},
    {&idx::OCEANIA, 2, {{SUN, 1, OCT}, {SUN, 10, DEC}}},
    {&idx::OCEANIA, 3, {{SUN, 1, FEB}, {SAT, 10, APR}, {SAT, 15, APR}, {SAT, 10, JUL}, {SAT, 17, SEP}, {SAT, 29, OCT},
                   {SAT, 29, NOV}}},
    {&idx::SOUTH_AMERICA, 0, {{WED, 16, AUG}, {WED, 6, SEP}, {WED, 7, OCT}, {WED, 15, NOV}}},
    {&idx::SOUTH_AMERICA, 1, {{WED, 29, MAR}, {WED, 26, APR}, {WED, 16, AUG}, {WED, 6, SEP}, {WED, 7, OCT}}},
    {&idx::SOUTH_AMERICA, 2, {{WED, 26, APR}, {SUN, 26, JUL}, {WED, 6, SEP}, {SAT, 7, OCT}, {WED, 15, NOV}}},
    {&idx::SOUTH_AMERICA, 3, {{WED, 26, APR}, {SUN, 4, JUN}, {SUN, 26, JUL}, {WED, 16, AUG}, {WED, 6, SEP},
                         {WED, 7, OCT}, {WED, 15, NOV}}},
};

// An index global below zero means the world has no such nation, so the caller gets null instead
// of a record looked up by a bad index.
const NATION* nation_if_set(int32_t index) { return index >= 0 ? nation_at(index) : nullptr; }

// Nations with fewer players than this on both sides make no friendly.
constexpr int32_t FEW_PLAYERS = 5;

}  // namespace calendar
}  // namespace

// Steps forward a year at a time until year - 2 divides by 4: 2003 passes 2004 and 2005 and gives
// 2006, while 2002 is returned as it is. Adding 4 before the second remainder keeps the result
// non-negative for years below 2.
int world_cup_year_from(int year) {
  int w = year;
  while (((w - 2) % 4 + 4) % 4 != 0) ++w;
  return w;
}


// Flattens kCalendar into the international_dates array, then has compute_international_dates turn
// the rows into real, sorted dates. It can be called again, since the old array is released first.
// If the allocation fails the pointer is null and the count zero, a state the other methods test
// for.
void FRIENDLY::build_international_dates() {
  delete[] international_dates;
  international_date_count = 0;
  international_dates = new (std::nothrow) INTERNATIONAL_DATE[INTERNATIONAL_DATE_ROWS];
  if (!international_dates) {
    report_failure(kSource, __LINE__);
    return;
  }
  for (const calendar::CycleYear& year : calendar::kCalendar)
    for (const calendar::DateRow& row : year.rows) {
      // The bound is tested before the count moves on, so the array is not overrun however many
      // rows kCalendar holds.
      if (international_date_count >= INTERNATIONAL_DATE_ROWS) break;
      INTERNATIONAL_DATE& d = international_dates[international_date_count++];
      d.weekday = row.weekday;
      d.day = row.day;
      d.month = row.month;
      // Only a placeholder; the real date needs the current year and is set by
      // compute_international_dates once the rows are copied.
      d.date = DATE();
      d.year_offset = year.year_offset;
      d.continent = *year.continent;
    }
  compute_international_dates();
  last_international_day = NO_INTERNATIONAL_DAY;
}

// Places each row in the four-year window that starts with the current year. In 2001 the next
// World Cup year is 2002, so offset 0 gives 2002 and offset 2 gives 2004; offset 3 would give
// 2005, which is current + 4, and so drops back to 2001. The window has to move with the year, so
// this runs again at each New Year.
void FRIENDLY::compute_international_dates() {
  if (!international_dates) return;
  const int current = current_date.get_year();
  const int w = world_cup_year_from(current);
  for (int i = 0; i < international_date_count; ++i) {
    INTERNATIONAL_DATE& d = international_dates[i];
    int year = w + d.year_offset;
    if (year >= current + 4) year -= 4;
    d.date.set_date(d.day, d.month, year, d.weekday);
  }
  // international_daily finds its rows by binary search and expects rows of one day to be
  // neighbours, so the array must be in date order whenever a date has changed.
  std::stable_sort(international_dates, international_dates + international_date_count,
                   [](const INTERNATIONAL_DATE& a, const INTERNATIONAL_DATE& b) { return a.date.is_before(b.date); });
}

// Lists the nations that have a continent, highest reputation first, with equal reputations left
// in database order. arrange_international_friendlies walks this list, so the order decides who
// picks an opponent first.
void FRIENDLY::build_nation_order() {
  delete[] nation_order;
  nation_order_count = 0;
  // At least one element is requested, so an empty database still gives a valid pointer and a
  // count of zero.
  nation_order = new (std::nothrow) int32_t[static_cast<std::size_t>(std::max(db_nation_count, 1))];
  if (!nation_order) {
    report_failure(kSource, __LINE__);
    return;
  }
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (continent_of(&db_nations[n])) nation_order[nation_order_count++] = n;
  std::stable_sort(nation_order, nation_order + nation_order_count, [](int32_t a, int32_t b) {
    const int16_t ra = db_nations[a].reputation;
    const int16_t rb = db_nations[b].reputation;
    return ra > rb;
  });
}

void FRIENDLY::build_excluded_pairs() {
  delete[] excluded_pairs;
  excluded_pair_count = 0;
  excluded_pairs = new (std::nothrow) EXCLUDED_PAIR[EXCLUDED_PAIRS];
  if (!excluded_pairs) {
    report_failure(kSource, __LINE__);
    return;
  }
  // The addresses of the index globals are held here and read in the loop below. A null second key
  // stands for any opponent and becomes ANY_NATION.
  const int32_t* keys[EXCLUDED_PAIRS][2] = {
      {&idx::IRAN, &idx::UNITED_STATES}, {&idx::IRAQ, nullptr}, {&idx::VIETNAM, &idx::UNITED_STATES}, {&idx::NORTH_KOREA, &idx::SOUTH_KOREA}};
  for (const auto& key : keys) {
    const int32_t first = *key[0];
    const int32_t second = key[1] ? *key[1] : ANY_NATION;
    // A nation the world lacks would read as "any nation" and bar far more than its pair.
    if (!calendar::nation_if_set(first) || (key[1] && !calendar::nation_if_set(second))) continue;
    excluded_pairs[excluded_pair_count++] = EXCLUDED_PAIR{first, second};
  }
}

bool FRIENDLY::is_excluded_pair(int32_t first_nation, int32_t second_nation) const {
  for (int i = 0; excluded_pairs && i < excluded_pair_count; ++i) {
    const EXCLUDED_PAIR& p = excluded_pairs[i];
    if (p.first == first_nation && (p.second == second_nation || p.second == ANY_NATION)) return true;
    if (p.first == ANY_NATION && p.second == second_nation) return true;
  }
  return false;
}

// Returns the list of nations this one has met, or null for a bad index, a missing array or a
// failed allocation. Lists are made on first need and only when create is set, so a mere query
// allocates nothing.
LLIST* FRIENDLY::nations_met_list(int32_t nation, bool create) {
  if (!nations_met || nation < 0 || nation >= db_nation_count) return nullptr;
  // A reference to the array slot, so that the list created below is stored in nations_met and not
  // just in a local pointer.
  LLIST*& list = nations_met[nation];
  if (!list && create) {
    list = new (std::nothrow) LLIST;
    if (list) list->init();
  }
  return list;
}

bool FRIENDLY::have_nations_met(int32_t nation, int32_t other) {
  const LLIST* list = nations_met_list(nation, false);
  for (const LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
    int32_t met;
    // The node holds the nation number as raw bytes, written by note_nations_met, so it is copied
    // out instead of read through a cast pointer.
    std::memcpy(&met, n->data, sizeof met);
    if (met == other) return true;
  }
  return false;
}

// Records one direction only; callers that want the meeting known to both nations call it twice
// with the arguments swapped. The lookup first keeps duplicates out of the list.
void FRIENDLY::note_nations_met(int32_t nation, int32_t other) {
  if (have_nations_met(nation, other)) return;
  LLIST* list = nations_met_list(nation, true);
  if (list) list->append(&other, sizeof other);
}

// Looks INTERNATIONAL_WEEKS_AHEAD weeks past the current date and arranges friendlies if that day
// is in the calendar. The window built at New Year also covers the next year, so a look ahead from
// late 2001 into January 2002 still finds its rows.
void FRIENDLY::international_daily() {
  const int today = current_date.get_day_of_year();
  // Day 0 opens a new year: the meetings of the old year are forgotten, nations are ranked again
  // by their present reputation, and the calendar moves on. This must come before the search
  // below, which reads the dates.
  if (today == 0) {
    for (int32_t n = 0; nations_met && n < db_nation_count; ++n)
      if (nations_met[n]) nations_met[n]->clear();
    build_nation_order();
    compute_international_dates();
  }
  const DATE x = current_date.add_weeks(INTERNATIONAL_WEEKS_AHEAD);
  // last_international_day stops a second call on the same day from arranging the date twice.
  if (game_start_date.is_after(x) || last_international_day == today || !international_dates) return;
  const INTERNATIONAL_DATE* begin = international_dates;
  const INTERNATIONAL_DATE* end = begin + international_date_count;
  const INTERNATIONAL_DATE* first = std::lower_bound(
      begin, end, x, [](const INTERNATIONAL_DATE& row, const DATE& d) { return row.date.is_before(d); });
  // Continents can share a day, as Africa and Oceania do on 10 October of a World Cup year, so the
  // whole run of equal dates is passed on together.
  const INTERNATIONAL_DATE* last = first;
  while (last != end && last->date.same_day_as(x)) ++last;
  if (first == last) return;
  arrange_international_friendlies(static_cast<int>(first - begin), static_cast<int>(last - first));
  last_international_day = static_cast<int16_t>(today);
}

// Pairs the free nations of the continents named in the given rows. The rows must all fall on one
// day, because the date is taken from the first. Pairing is greedy: a nation high in nation_order
// takes the first acceptable nation below it.
void FRIENDLY::arrange_international_friendlies(int first_row, int row_count) {
  if (!international_dates || first_row < 0 || row_count <= 0 || first_row >= international_date_count) return;
  row_count = std::min(row_count, international_date_count - first_row);
  const DATE d = international_dates[first_row].date;

  // Nations with an international fixture around the date are busy, and have met.
  std::vector<uint8_t> busy(static_cast<std::size_t>(std::max(db_nation_count, 0)), 0);
  // Marking both sides busy is what limits a nation to one new match per date. The ids index busy
  // directly, so they must lie within the nation count.
  const auto mark = [&](int32_t a, int32_t b) {
    busy[static_cast<std::size_t>(a)] = busy[static_cast<std::size_t>(b)] = 1;
    note_nations_met(a, b);
    note_nations_met(b, a);
  };
  if (fixture_manager) {
    // Covers nine days, four before the date to four after it, and every slot of each.
    for (int offset = -INTERNATIONAL_BUSY_DAYS; offset <= INTERNATIONAL_BUSY_DAYS; ++offset) {
      const DATE day = d.add_days(static_cast<int16_t>(offset));
      for (int slot = 0; slot < FIXTURE_SLOTS; ++slot)
        for (int group : {GROUP_WORLD_CUP, GROUP_OTHER_INTERNATIONALS}) {
          const LLIST* list = fixture_manager->day_list_of(day, slot, group);
          for (const LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
            FIXTURE f;
            std::memcpy(&f, n->data, sizeof f);
            const NATION* home = nation_of(club_at(f.home_id));
            const NATION* away = nation_of(club_at(f.away_id));
            if (home && away) mark(home->id, away->id);
          }
        }
    }
  }

  // Months count from zero, so 1 is February. The test in uses_date comes before the rows are
  // searched, so an African nation gets no February friendly even if a row names its continent.
  const bool february = d.get_month() == 1;
  const auto uses_date = [&](int32_t nation) {
    const int32_t continent = db_nations[nation].continent;
    if (february && is_key_record(idx::AFRICA, continent)) return false;
    for (int r = first_row; r < first_row + row_count; ++r)
      if (international_dates[r].continent == continent) return true;
    return false;
  };

  for (int32_t i = 0; nation_order && i < nation_order_count; ++i) {
    const int32_t h = nation_order[i];
    if (h < 0 || h >= db_nation_count || busy[static_cast<std::size_t>(h)] || !uses_date(h)) continue;
    // Starting after i means a pair is tried once, with the nation of higher or equal reputation
    // as h.
    for (int32_t j = i + 1; j < nation_order_count; ++j) {
      const int32_t t = nation_order[j];
      if (t < 0 || t >= db_nation_count || busy[static_cast<std::size_t>(t)]) continue;
      // Drawn before the date test, so a nation that fails uses_date still uses up a random
      // number; moving the line would change the random sequence.
      int32_t s = get_random(500);
      if (!uses_date(t)) continue;
      const int32_t h_players = db_nations[h].player_count;
      const int32_t t_players = db_nations[t].player_count;
      if (h_players < calendar::FEW_PLAYERS && t_players < calendar::FEW_PLAYERS) continue;
      if (is_excluded_pair(h, t)) continue;
      const int32_t h_continent = db_nations[h].continent;
      const int32_t t_continent = db_nations[t].continent;
      // Nations of one continent get a second, larger draw added, so they pass the threshold of
      // 400 below far more often than nations of different continents.
      if (h_continent == t_continent) s += get_random(1000);
      if (s <= 400 || have_nations_met(h, t)) continue;

      const CLUB* initiator = nation_national_team(&db_nations[h]);
      const CLUB* other = nation_national_team(&db_nations[t]);
      const int32_t coin = get_random(2);
      FRIENDLY_MATCH* match = initiator && other ? add_friendly(initiator, d, other, coin == 1) : nullptr;
      if (match) {
        decide_friendly_request(match, 1);
        mark(h, t);
      }
      // Reached even when no match could be made: h stops at its first acceptable partner, and t,
      // not being marked, stays free for others.
      break;
    }
  }
}
