/*
 * Builds the referee table and its pools, picks a referee for each fixture and keeps every
 * referee's season figures. The table is sorted by nation with the weakest first, so a nation or a
 * division's pool is just a first index and a length. A referee's id is his index in the table,
 * and the season figures and the used-today marks share that index. A pick marks its referee as
 * used until clear_used_today runs. Tables are built before the seasons, or loaded from the save,
 * which replaces both.
 */
#include "match/officials.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "database/club.h"
#include "database/database.h"
#include "database/generated_names.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/official.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

OFFICIALS_MANAGER* officials_manager = nullptr;

namespace {
constexpr const char* kOfficialsSource = "officials_manager";
constexpr int kOfficialsArchiveTag = 22;
// How many of a nation's best referees are kept: 61 where the nation is played, 6 elsewhere.
constexpr int kKeepActive = 61, kKeepOther = 6;

// A higher value gives a lower grade number: 19 and up is 1, 13 to 18 is 2, 6 to 12 is 3, and the
// rest, or a null official, is 4.
uint8_t grade_of(const OFFICIAL* o) {
  const uint8_t b = o ? o->values_36[1] : 0;
  return b > 18 ? 1 : b >= 13 ? 2 : b >= 6 ? 3 : 4;
}

// values_36[4] leads and values_30[2] refines: 12 and 80 give 680. As the second can reach 200, it
// can outweigh a lead of up to three points in the first.
int32_t sort_key(const OFFICIAL& o) { return 50 * o.values_36[4] + o.values_30[2]; }

// These two ranges also decide what counts as missing: fill_in draws a new value for anything
// outside them.
bool in_values(int v) { return v >= 1 && v <= 200; }
bool in_attribute(int v) { return v >= 1 && v <= 20; }

// Gives the nation a name belongs to, or NO_LINK when the name or its nation does not exist.
int32_t name_nation(LINK name, bool first) {
  const NAME_RECORD* r = first ? first_name_at(name) : second_name_at(name);
  return r && nation_at(r->nation) ? r->nation : NO_LINK;
}

// Missing or out-of-range values of one referee, drawn from his nation's standing.
void fill_in(OFFICIAL& o) {
  // A referee without a valid nation takes that of his first name, then of his second name, then a
  // random one. This comes first because the nation's level feeds the draws below.
  if (!nation_at(o.nation)) {
    o.nation = name_nation(o.first_name, true);
    if (o.nation == NO_LINK) o.nation = name_nation(o.second_name, false);
    if (o.nation == NO_LINK && db_nation_count > 0) o.nation = get_random(db_nation_count);
  }
  const NATION* n = nation_at(o.nation);
  const int base = n ? nation_level(*n) : 0;  // 1..20, so the values stay within 1..200
  if (!in_values(o.values_30[2]))
    o.values_30[2] = static_cast<int8_t>(get_random(80) + (n ? base : 0) + 1);
  if (!in_values(o.values_30[0])) {
    o.values_30[0] = static_cast<int8_t>((n ? 4 * base : 0) + get_random(80) + 1);
    o.values_30[1] = o.values_30[0];
  }
  // Keeps values_30[1] from being lower than values_30[0], including when both came from the
  // database.
  if (o.values_30[1] < o.values_30[0]) o.values_30[1] = o.values_30[0];
  const int v = o.values_30[0];
  uint8_t* a = o.values_36;
  auto set = [](uint8_t& b, int value) {
    if (!in_attribute(b)) b = static_cast<uint8_t>(value);
  };
  // The test in front repeats the one inside set because arguments are evaluated before the call:
  // without it a random number would be drawn even for a good value. The bands follow v, so at v =
  // 150 a missing a[1] gets 7 to 20.
  if (!in_attribute(a[0])) set(a[0], v <= 100 ? 5 + get_random(10) : 7 + get_random(12));
  if (!in_attribute(a[1])) set(a[1], v <= 120 ? 5 + get_random(v <= 80 ? 10 : 15) : 7 + get_random(14));
  if (!in_attribute(a[2])) set(a[2], v <= 120 ? 5 + get_random(v <= 80 ? 10 : 15) : 10 + get_random(11));
  if (!in_attribute(a[3])) set(a[3], v <= 80 ? 1 + get_random(20) : 6 + get_random(15));
  if (!in_attribute(a[4])) set(a[4], v > 120 ? 11 + get_random(10) : v <= 80 ? 7 + get_random(10) : 5 + get_random(15));
  if (!in_attribute(a[5])) set(a[5], v > 120 ? 8 + get_random(13) : v <= 80 ? 6 + get_random(15) : 7 + get_random(14));
  // In 99 of 100 cases the value is 11 to 20, otherwise 5 to 14.
  if (!in_attribute(a[6])) set(a[6], get_random(100) ? 11 + get_random(10) : 5 + get_random(10));
  // A birth year before 1910 counts as missing and is replaced by one from 1960 to 1969.
  if (o.birth_date.get_year() < 1910) {
    const int day = 1 + get_random(300);
    o.birth_date.set(day, 1960 + get_random(10));
  }
}

// Makes a referee with quick random names and middling values. His id stays 0 until
// build_referee_pools numbers the sorted table.
OFFICIAL generated_referee(int32_t nation) {
  OFFICIAL o{};
  const NATION* n = nation_at(nation);
  o.first_name = first_name_index(quick_random_first_name(n));
  o.second_name = second_name_index(quick_random_second_name(n));
  o.nation = nation;
  o.values_30[2] = static_cast<int16_t>(1 + get_random(80));
  o.values_30[0] = static_cast<int16_t>(40 + get_random(80));
  o.values_30[1] = static_cast<int16_t>(40 + get_random(80));
  for (int k = 0; k < 3; ++k) o.values_36[k] = static_cast<uint8_t>(5 + get_random(10));
  for (int k = 3; k < 7; ++k) o.values_36[k] = static_cast<uint8_t>(7 + get_random(10));
  o.city = NO_LINK;  // generated referees live nowhere in particular
  // Drawn in its own statement, so the order of the two random draws is fixed rather than left to
  // argument evaluation.
  const int year = 1960 + get_random(10);
  o.birth_date.set(1 + get_random(300), year);
  return o;
}

// Puts a new table in place of db_officials. The block may move, so pointers to officials taken
// before this call must not be used after it.
void replace_table(const std::vector<OFFICIAL>& table) {
  // The table has to come from the malloc family for realloc to accept it. At least one element is
  // requested, so an empty table never asks for zero bytes.
  void* grown = std::realloc(db_officials, std::max<std::size_t>(table.size(), 1) * sizeof(OFFICIAL));
  if (!grown) fatal_failure(kOfficialsSource, __LINE__);
  db_officials = static_cast<OFFICIAL*>(grown);
  if (!table.empty()) std::memcpy(db_officials, table.data(), table.size() * sizeof(OFFICIAL));
  db_official_count = static_cast<int32_t>(table.size());
}

const COMP* comp_of_record(const COMP_RECORD* record) { return record ? comp_object(record->id) : nullptr; }

// A competition without an object counts as not international.
bool international(const COMP_RECORD* record) {
  const COMP* c = comp_of_record(record);
  return c && (c->scope == SCOPE_CLUBS_OF_NATIONS || c->scope == SCOPE_NATIONAL_TEAMS);
}

int32_t random_nation() { return db_nation_count > 0 ? get_random(db_nation_count) : NO_LINK; }
}  // namespace

// Full years, less one if the birthday is still to come this year. Born on day 200 of 1980, he is
// 39 on day 100 of 2020 and 40 on day 200.
int referee_age(const OFFICIAL& official, const DATE& today) {
  const DATE born = official.birth_date;
  return today.get_year() - born.get_year() - (today.get_day_of_year() < born.get_day_of_year() ? 1 : 0);
}

// Builds no pools: nations stays empty, so pool_range finds nothing until a save is loaded.
OFFICIALS_MANAGER::OFFICIALS_MANAGER() { fresh_seasons(); }

OFFICIALS_MANAGER::OFFICIALS_MANAGER(const char* save_path) {
  // A failed load changes no member, so the fresh build below starts clean.
  if (save_path && load_from_disk(save_path)) return;
  // Must run before fresh_seasons, which takes its size from the table this step rebuilds.
  build_referee_pools();
  fresh_seasons();
}

// Gives each official in the table an empty season at the same index and clears the used-today
// marks.
void OFFICIALS_MANAGER::fresh_seasons() {
  count = std::max<int32_t>(db_official_count, 0);
  season.resize(static_cast<std::size_t>(count));
  used_today.assign(static_cast<std::size_t>(count), 0);
  for (int32_t i = 0; i < count; ++i) {
    OFFICIAL_SEASON& s = season[static_cast<std::size_t>(i)];
    s = {};
    s.referee = i;
    s.grade = grade_of(official_at(i));
  }
}

// Adds one match to the referee's totals. An index outside the table, such as the -1 of a fixture
// without a referee, is ignored.
void OFFICIALS_MANAGER::record_referee_mark(int32_t referee, int32_t red_cards, int32_t yellow_cards, int32_t mark) {
  if (referee < 0 || referee >= count) return;
  OFFICIAL_SEASON& s = season[static_cast<std::size_t>(referee)];
  s.red_cards = static_cast<uint8_t>(s.red_cards + red_cards);
  s.yellow_cards = static_cast<int16_t>(s.yellow_cards + yellow_cards);
  s.mark_sum = static_cast<int16_t>(s.mark_sum + mark);
  s.matches = static_cast<int16_t>(s.matches + 1);
  // The match is counted first, so the divisor is not zero: marks of 7 and 8 give 15 / 2 = 7.5.
  s.average_mark = static_cast<float>(s.mark_sum) / static_cast<float>(s.matches);
}

// Without this call the marks of earlier picks stay, and pick_referee runs out of unused referees.
void OFFICIALS_MANAGER::clear_used_today() { std::fill(used_today.begin(), used_today.end(), 0); }

// Trims each nation to its best referees, tops it up with generated ones, and cuts the result into
// one pool per division. It replaces the official table and renumbers it, so referee numbers from
// before no longer hold.
void OFFICIALS_MANAGER::build_referee_pools() {
  std::vector<OFFICIAL> table(db_officials, db_officials + std::max<int32_t>(db_official_count, 0));
  // Gaps are filled before sorting, because both the nation and the sort key may come from this
  // step.
  for (OFFICIAL& o : table) fill_in(o);

  // Each nation keeps its best referees.
  std::stable_sort(table.begin(), table.end(), [](const OFFICIAL& a, const OFFICIAL& b) {
    // Best first within a nation, so the cut below drops the weakest.
    if (a.nation != b.nation) return a.nation < b.nation;
    if (sort_key(a) != sort_key(b)) return sort_key(a) > sort_key(b);
    return a.id > b.id;
  });
  std::vector<OFFICIAL> kept;
  for (std::size_t i = 0, run = 0; i < table.size(); ++i) {
    // Counts the place within the nation, starting again from 0 when the nation changes.
    run = i > 0 && table[i].nation == table[i - 1].nation ? run + 1 : 0;
    const NATION* n = nation_at(table[i].nation);
    // With 80 referees in a played nation, places 0 to 60 stay and 19 referees are dropped.
    if (static_cast<int>(run) < (n && nation_is_played(*n) ? kKeepActive : kKeepOther)) kept.push_back(table[i]);
  }

  nations.assign(static_cast<std::size_t>(std::max<int32_t>(db_nation_count, 0)), OFFICIALS_NATION{});
  for (int32_t i = 0; i < db_nation_count; ++i) {
    OFFICIALS_NATION& n = nations[static_cast<std::size_t>(i)];
    n.nation = i;
    // The lowest index is searched for later with a less-than test, so this marker must be greater
    // than any real index.
    n.first = REFEREE_NONE;
    for (REFEREE_POOL& p : n.pools) p = {REFEREE_NONE, 0, 0, -1};
  }
  for (int32_t c = 0; c < db_comp_count; ++c) {
    const COMP_RECORD* record = comp_at(c);
    const COMP* comp = comp_object(c);
    if (!record || !comp || !is_domestic_division(c) || FRIENDLY::is_friendly(record)) continue;
    if (record->nation < 0 || record->nation >= db_nation_count) continue;
    OFFICIALS_NATION& n = nations[static_cast<std::size_t>(record->nation)];
    // Past eight divisions a division has no pool and draws on all the nation's referees.
    if (n.pool_count >= REFEREE_POOLS) continue;
    REFEREE_POOL& p = n.pools[n.pool_count++];
    // The loop index is stored, and pool_range compares it with the record's id, so the two have
    // to agree.
    p.comp = c;
    // One referee for each match of a full round and ten spare: 20 teams give 20, 24 teams give
    // 22.
    p.needed = comp->team_count / 2 + 10;
    // Here needed holds the largest need of any one pool; it is multiplied by the number of pools
    // later.
    if (p.needed > n.needed) n.needed = p.needed;
  }
  for (const OFFICIAL& o : kept)
    if (o.nation >= 0 && o.nation < db_nation_count) ++nations[static_cast<std::size_t>(o.nation)].referees;
  for (OFFICIALS_NATION& n : nations) {
    NATION* world = nation_at(n.nation);
    if (n.pool_count > 0) {
      // Pools are equal shares, so each must cover the largest need. Needs of 20 and 22 give 22 *
      // 2 = 44, and a nation with 30 referees gets 14 generated ones.
      n.needed *= n.pool_count;
      for (int32_t k = n.referees; k < n.needed; ++k) kept.push_back(generated_referee(n.nation));
      if (n.needed > n.referees) n.referees = n.needed;
    } else if (n.referees < 5 && world) {
      // By the nation's level: an unset reputation counts as the first level.
      if (world->reputation == 0) world->reputation = NATION_LEVEL_STEP;
      // A nation without divisions and with fewer than five referees gains one to five: with 3 of
      // its own and a level of 12 it ends with 8.
      const int add = std::clamp(nation_level(*world), 1, 5);
      for (int k = 0; k < add; ++k) kept.push_back(generated_referee(n.nation));
      n.referees += add;  // the real number: those it had and those added
    }
  }
  // This time the weakest come first. The pools and the quarter used for international matches
  // both rely on the best being at the end of a nation's range.
  std::stable_sort(kept.begin(), kept.end(), [](const OFFICIAL& a, const OFFICIAL& b) {
    if (a.nation != b.nation) return a.nation < b.nation;
    if (sort_key(a) != sort_key(b)) return sort_key(a) < sort_key(b);
    return a.id < b.id;
  });
  for (std::size_t i = 0; i < kept.size(); ++i) {
    // From here a referee's id is his index, and the nation's referees stand together, so a first
    // index and a length describe them.
    kept[i].id = static_cast<int32_t>(i);
    if (kept[i].nation >= 0 && kept[i].nation < db_nation_count) {
      OFFICIALS_NATION& n = nations[static_cast<std::size_t>(kept[i].nation)];
      if (static_cast<int32_t>(i) < n.first) n.first = static_cast<int32_t>(i);  // packed: no references
    }
  }
  // The table goes in only once the ids are set; fresh_seasons then reads the grades from it.
  replace_table(kept);

  for (OFFICIALS_NATION& n : nations) {
    if (n.pool_count == 0) continue;
    // Divisions are ordered by rising reputation to match the referees, so the most reputed
    // division gets the strongest share.
    std::stable_sort(n.pools, n.pools + n.pool_count, [](const REFEREE_POOL& a, const REFEREE_POOL& b) {
      const COMP_RECORD* ra = comp_at(a.comp);
      const COMP_RECORD* rb = comp_at(b.comp);
      // A pool whose competition has no record goes last.
      if (!ra || !rb) return ra != nullptr;
      if (ra->reputation != rb->reputation) return ra->reputation < rb->reputation;
      return a.comp < b.comp;
    });
    const int k = n.pool_count;
    for (int g = 0; g < k; ++g) {
      // 47 referees in 3 pools give 15 each, starting at 0, 15 and 31 from the nation's first.
      // Pools do not overlap, and the few left between or after them can still be picked from the
      // whole nation's range.
      n.pools[g].count = n.referees / k;
      n.pools[g].first = g * n.referees / k + n.first;
    }
  }
}

// Gives the range to draw from: the division's pool if it has one, otherwise the whole nation.
// When it returns false the outputs are not written.
bool OFFICIALS_MANAGER::pool_range(const COMP_RECORD* record, int32_t nation, int32_t* first,
                                   int32_t* length) const {
  if (nation < 0 || nation >= static_cast<int32_t>(nations.size())) return false;
  const OFFICIALS_NATION& n = nations[static_cast<std::size_t>(nation)];
  if (n.first == REFEREE_NONE || n.referees <= 0) return false;
  *first = n.first;
  *length = n.referees;
  // A null record skips the search, which is how callers ask for the whole nation.
  for (int g = 0; record && g < std::min<int>(n.pool_count, REFEREE_POOLS); ++g)
    if (n.pools[g].comp == record->id) {
      *first = n.pools[g].first;
      *length = n.pools[g].count;
    }
  return true;
}

// Finds the range for the kind of match, then the first unused referee from a random start. On
// false, *referee is -1.
bool OFFICIALS_MANAGER::pick_referee(FIXTURE* fixture, int32_t* referee) {
  if (referee) *referee = -1;
  if (!fixture || fixture->comp_id == -2) return false;
  const COMP_RECORD* record = fixture->comp();
  const CLUB* home = fixture->home();
  const CLUB* away = fixture->away();
  int32_t first = 0, length = 0;
  bool found;
  if (!record || FRIENDLY::is_friendly(record)) {
    // A friendly, or a match without a competition, draws on all the referees of the home side's
    // nation.
    const int32_t nation = home && nation_at(home->nation) ? home->nation : random_nation();
    found = pool_range(nullptr, nation, &first, &length);
  } else if (international(record)) {
    int32_t continent = record->continent;
    const NATION* hn = nation_of(home);
    const NATION* an = nation_of(away);
    // The continent is the competition's, else the home side's, else the away side's, else a
    // random one.
    if (!continent_at(continent)) continent = hn && continent_at(hn->continent) ? hn->continent
                                            : an && continent_at(an->continent) ? an->continent
                                            : db_continent_count > 0 ? get_random(db_continent_count) : NO_LINK;
    // The walk starts at a random nation, so the same one is not always found first. If no nation
    // of the continent is neutral, this start is used as it is.
    const int32_t start = random_nation();
    int32_t nation = start;
    for (int32_t k = 0; k < db_nation_count; ++k) {
      const int32_t i = (start + k) % db_nation_count;
      const NATION* n = nation_at(i);
      if (n && n->continent == continent && (!home || home->nation != i) && (!away || away->nation != i)) {
        nation = i;
        break;
      }
    }
    found = pool_range(nullptr, nation, &first, &length);
    if (found) {
      // International matches use the top quarter, which lies at the end: 20 referees leave the
      // last 5. With 3 the length becomes 0, and the referee at first + 2 is taken even if already
      // used.
      first += static_cast<int32_t>(0.75 * length);
      length = static_cast<int32_t>(0.25 * length);
    }
  } else {
    // The nation is the competition's, else the home side's, else the away side's, else a random
    // one.
    const int32_t nation = nation_at(record->nation) ? record->nation
                           : home && nation_at(home->nation) ? home->nation
                           : away && nation_at(away->nation) ? away->nation
                                                             : random_nation();
    found = pool_range(record, nation, &first, &length);
  }
  // A range of one or none starts at its first index, so get_random is never asked for a number
  // below 1.
  const int32_t start = length <= 1 ? first : first + get_random(length - 1);
  if (!found || start < 0 || start >= count) {
    // A nation without referees leaves the fixture without one rather than pointing outside the table.
    report_failure(kOfficialsSource, __LINE__, "no referee for the fixture");
    fixture->referee = -1;
    return false;
  }
  int32_t chosen = start;
  for (int32_t k = 0; k < length; ++k) {
    // Wraps within the range: first 100, length 5 and start 103 try 103, 104, 100, 101, 102. If
    // all are used, the start stands and that referee gets a second match.
    const int32_t i = first + (start - first + k) % length;
    if (i >= 0 && i < count && !used_today[static_cast<std::size_t>(i)]) {
      chosen = i;
      break;
    }
  }
  used_today[static_cast<std::size_t>(chosen)] = 1;
  fixture->referee = static_cast<int16_t>(chosen);
  if (referee) *referee = chosen;
  return true;
}

// Clears the totals only; the referee's number and grade stay.
void OFFICIALS_MANAGER::reset_referee_season(int32_t referee) {
  if (referee < 0 || referee >= count) return;
  OFFICIAL_SEASON& s = season[static_cast<std::size_t>(referee)];
  s.yellow_cards = s.mark_sum = s.matches = 0;
  s.red_cards = 0;
  s.average_mark = 0.0f;
}

// Goes through a division's referees, retiring the old and clearing the figures of the rest. False
// means the record is not a domestic division; a division with no range still returns true.
bool OFFICIALS_MANAGER::renew_referees(const COMP_RECORD* record) {
  if (!record || international(record) || !is_domestic_division(record->id)) return false;
  const int32_t nation = nation_at(record->nation) ? record->nation : random_nation();
  int32_t first = 0, length = 0;
  if (!pool_range(record, nation, &first, &length)) return true;
  for (int32_t i = first; i < first + length; ++i) {
    OFFICIAL* o = official_at(i);
    if (!o) {
      report_failure(kOfficialsSource, __LINE__);
      continue;
    }
    const int age = referee_age(*o, current_date);
    // At 46 a referee always goes, from 41 to 45 with a chance of one in three. Younger ones cause
    // no draw.
    if (age >= 46 || (age >= 41 && get_random(3) == 0))
      replace_referee(i, false);
    else
      reset_referee_season(i);
  }
  return true;
}

// Puts a new person at the same index, so pools and fixtures that hold the number stay valid.
// Nation and city stay, as do all the values except values_36[1].
bool OFFICIALS_MANAGER::replace_referee(int32_t referee, bool full_names) {
  OFFICIAL* o = official_at(referee);
  if (!o) return false;
  const NATION* n = nation_at(o->nation);
  o->first_name = first_name_index(full_names ? random_first_name(n) : quick_random_first_name(n));
  o->second_name = second_name_index(full_names ? random_second_name(n) : quick_random_second_name(n));
  // Nine times in ten the value is 5 to 20; otherwise it is the sum of two draws of 0 to 10, which
  // makes low values possible.
  int harshness = get_random(10) ? 5 + get_random(16) : get_random(11) + get_random(11);
  // A harshness of 0 is outside the attribute range: the mildest is 1.
  o->values_36[1] = static_cast<uint8_t>(std::max(harshness, 1));
  const int day = get_random(340);
  // The birth year is 23 to 27 years before the current one: 1974 to 1978 when it is 2001.
  o->birth_date.set(day, current_date.get_year() - 27 + get_random(5));
  reset_referee_season(referee);
  return true;
}

// Zero for anything but a domestic division. A division without a pool of its own gets the size of
// the whole nation's range.
int32_t OFFICIALS_MANAGER::get_pool_size(const COMP_RECORD* record) const {
  if (!record || international(record) || !is_domestic_division(record->id)) return 0;
  int32_t first = 0, length = 0;
  return pool_range(record, record->nation, &first, &length) ? length : 0;
}

// With a null out it only returns the size; otherwise it refills out and returns how many records
// were copied.
int32_t OFFICIALS_MANAGER::get_pool_records(const COMP_RECORD* record, std::vector<OFFICIAL_SEASON>* out) const {
  const int32_t size = get_pool_size(record);
  if (!out) return size;
  out->clear();
  int32_t first = 0, length = 0;
  if (size == 0 || !pool_range(record, record->nation, &first, &length)) return 0;
  // Also bounded by count, because the season records are read by this index.
  for (int32_t i = first; i < first + length && i < count; ++i)
    if (i >= 0) out->push_back(season[static_cast<std::size_t>(i)]);
  return static_cast<int32_t>(out->size());
}

// Lays the state out as count, seasons, nation count, nations and used marks, the order
// load_member reads. The structures go in as raw bytes, so changing their layout changes the save
// format.
std::vector<uint8_t> OFFICIALS_MANAGER::member_bytes() const {
  std::vector<uint8_t> bytes;
  auto put = [&bytes](const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  };
  const int32_t n = count, m = static_cast<int32_t>(nations.size());
  put(&n, 4);
  if (n > 0) put(season.data(), season.size() * sizeof(OFFICIAL_SEASON));
  put(&m, 4);
  if (m > 0) put(nations.data(), nations.size() * sizeof(OFFICIALS_NATION));
  if (n > 0) put(used_today.data(), used_today.size());
  return bytes;
}

// Reads into local copies and checks everything before touching a member, so a refused save leaves
// the manager as it was.
int OFFICIALS_MANAGER::load_member(const uint8_t* data, std::size_t size) {
  // The line is passed in so that the report names the check that failed, not this lambda.
  auto fail = [](int line) {
    report_failure(kOfficialsSource, line, OFFICIALS_MEMBER, FailureKind::load_game);
    return 0;
  };
  std::size_t at = 0;
  auto take = [&](void* out, std::size_t n) {
    // Written as a subtraction because at never exceeds size, while at + n could overflow.
    if (n > size - at) return false;
    if (n) std::memcpy(out, data + at, n);
    at += n;
    return true;
  };
  int32_t n = 0, m = 0;
  if (!data || !take(&n, 4)) return fail(__LINE__);
  // The counts must be the world's: the records run parallel to its tables.
  if (n != std::max<int32_t>(db_official_count, 0)) return fail(__LINE__);
  std::vector<OFFICIAL_SEASON> s(static_cast<std::size_t>(n));
  if (!take(s.data(), s.size() * sizeof(OFFICIAL_SEASON)) || !take(&m, 4)) return fail(__LINE__);
  if (m != std::max<int32_t>(db_nation_count, 0)) return fail(__LINE__);
  std::vector<OFFICIALS_NATION> na(static_cast<std::size_t>(m));
  std::vector<uint8_t> used(static_cast<std::size_t>(n));
  // Bytes left over are refused too: the size must match exactly.
  if (!take(na.data(), na.size() * sizeof(OFFICIALS_NATION)) || !take(used.data(), used.size()) || at != size)
    return fail(__LINE__);
  // Every range must lie inside the table, so that a pick never points outside it.
  auto range_ok = [n](int64_t first, int64_t length) {
    return first == REFEREE_NONE || (first >= 0 && length >= 0 && first + length <= n);
  };
  for (const OFFICIALS_NATION& x : na) {
    if (x.pool_count < 0 || x.pool_count > REFEREE_POOLS || !range_ok(x.first, x.referees)) return fail(__LINE__);
    for (int g = 0; g < x.pool_count; ++g)
      if (!range_ok(x.pools[g].first, x.pools[g].count)) return fail(__LINE__);
  }
  // Only now, with every check passed, does the loaded state replace the old one.
  season = std::move(s);
  nations = std::move(na);
  used_today = std::move(used);
  count = n;
  return 1;
}

int OFFICIALS_MANAGER::load_from_disk(const char* save_path) {
  // A save without this member returns 0 with no report, and the constructor then builds fresh
  // pools.
  ZFILE* z = save_path ? zopen(save_path, OFFICIALS_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) return 0;
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  // The limit is 64 MiB; reading stops soon after passing it, so a damaged file cannot fill the
  // memory.
  constexpr std::size_t kMaxMember = 64u << 20;
  for (std::size_t k; (k = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= kMaxMember;)
    bytes.insert(bytes.end(), chunk, chunk + k);
  zclose(z);
  if (bytes.size() > kMaxMember) {
    report_failure(kOfficialsSource, __LINE__, OFFICIALS_MEMBER, FailureKind::load_game);
    return 0;
  }
  return load_member(bytes.data(), bytes.size());
}

// Appends the member to the save; returns 1 only if both the write and the close succeed.
int OFFICIALS_MANAGER::save_to_disk(const char* save_path) const {
  if (!save_path) {
    report_failure(kOfficialsSource, __LINE__, nullptr, FailureKind::save_game);
    return 0;
  }
  ZFILE* z = zopen(save_path, OFFICIALS_MEMBER, ZIP_APPEND, kOfficialsArchiveTag, ZIP_PACKED);
  if (!z) {
    report_failure(kOfficialsSource, __LINE__, nullptr, FailureKind::save_game);
    return 0;
  }
  const std::vector<uint8_t> bytes = member_bytes();
  bool ok = zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  // zclose stands first in the test so that the file is closed even after a failed write.
  ok = zclose(z) && ok;
  if (!ok) report_failure(kOfficialsSource, __LINE__, nullptr, FailureKind::save_game);
  return ok ? 1 : 0;
}

// The old manager goes first, and the global stays null while the new one is being built.
void create_officials_manager(const char* save_path) {
  destroy_officials_manager();
  officials_manager = new OFFICIALS_MANAGER(save_path);
}

void destroy_officials_manager() {
  OFFICIALS_MANAGER* o = officials_manager;
  // Cleared before the delete, so the global never points at a destroyed manager; calling this
  // with none is harmless.
  officials_manager = nullptr;
  delete o;
}
