// The fixture store's groups and time slots and its look-ups: the lists of a day, the
// fixtures of a day, between two dates, the next one and the searches of the screens.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "comp/fix_man.h"
#include "comp/comp_util.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"
#include "platform/files.h"

namespace {
// Narrows each question about fixtures to the few lists that can hold the answer: the competition,
// club or stadium gives one or more group numbers, and the lists of year, day, slot and group are
// then walked node by node. Most walks fetch their lists through day_list, which first finds the
// store of the year and may thereby switch the chained store. get_fixtures_between avoids that by
// reading the file of a year no store holds. A look-up finds a fixture only if it arrives at the
// group the fixture was filed under, so filing and searching depend on the same group rules.
constexpr const char* kSource = "fix_man_lookups";


// The slot of the nation's active group, or NO_GROUP.
uint8_t nation_group_slot(const NATION* nation) {
  if (!nation) return NO_GROUP;
  // Nationless entries are skipped. The result is the entry's group_slot, not its index i, because
  // the lists are numbered by slot; an inactive entry counts as no entry.
  for (int i = NATIONLESS_GROUPS; i < KEY_NATION_GROUPS; ++i)
    if (key_nations[i].nation == nation->id && is_group_active(i)) return static_cast<uint8_t>(key_nations[i].group_slot);
  return NO_GROUP;
}

// True for the competitions whose fixtures get their group from the two sides instead of from the
// competition.
bool own_comp_of_store(const COMP_RECORD* record) {
  return record && (FRIENDLY::is_own_comp(record) || is_key_record(idx::RESERVE, record->id));
}

// Adds the leap-year flag as 0 or 1, so the last day index is 364 or 365.
int days_in(int year) { return 365 + is_leap_year(year); }

// The groups a club's fixtures are filed under, each once.
struct GROUP_SET {
  uint8_t slots[KEY_NATION_GROUPS];
  int count = 0;
  void add(uint8_t g) {
    // NO_GROUP and inactive groups are dropped silently, which lets callers pass a group look-up's
    // result without testing it.
    if (g == NO_GROUP || g >= active_group_count) return;
    // A group held twice would have its lists walked twice and its fixtures counted twice.
    for (int i = 0; i < count; ++i)
      if (slots[i] == g) return;
    // The order of adding is kept and decides the order of results within one day and slot.
    slots[count++] = g;
  }
};

// A year held by no store, read from its file as a store would load it, without taking the
// chained store over (which writes out the year it held first). False when the file is not
// one a store loads cleanly: the caller then takes the store's own way, with its reports.
bool read_year_file(int year, std::vector<FIXTURE>* out) {
  out->clear();
  // A year too early to have a file, like a missing file below, is an empty year and not a
  // failure.
  if (year < FIXTURE_FIRST_YEAR) return true;
  char name[FIXTURE_FILE_NAME_SIZE];
  std::snprintf(name, sizeof name, FIXTURE_YEAR_FILE, year);
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", name), "rb");
  if (!f) return true;
  int32_t count = 0;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  // The count is held against the file size before any memory is sized by it. With 79-byte
  // fixtures a file of 162 bytes has room for (162 - 4) / 79 = 2, so a count of 3 is refused;
  // surplus bytes at the end are accepted.
  bool ok = size >= static_cast<long>(sizeof count) && std::fseek(f, 0, SEEK_SET) == 0 &&
            std::fread(&count, sizeof count, 1, f) == 1 && count >= 0 &&
            count <= (size - static_cast<long>(sizeof count)) / static_cast<long>(sizeof(FIXTURE));
  if (ok) {
    out->resize(static_cast<std::size_t>(count));
    ok = count == 0 || std::fread(out->data(), sizeof(FIXTURE), out->size(), f) == out->size();
  }
  tracked_fclose(f);
  for (std::size_t i = 0; ok && i < out->size(); ++i) {
    FIXTURE& fixture = (*out)[i];
    // The values the file holds in these four fields are discarded before the record's sides and
    // competition are looked up.
    fixture.comp_slot = fixture.stadium_slot = fixture.home_slot = fixture.away_slot = 0;
    // One bad record rejects the whole year. The order matters: comp() is tested before
    // get_fixture_group, which reports a failure when given no competition.
    ok = fixture.home() && fixture.away() && fixture.comp() && fixture.day >= 0 && fixture.day < FIXTURE_DAYS &&
         fixture.time_slot >= 0 && fixture.time_slot < FIXTURE_SLOTS &&
         get_fixture_group(fixture.comp(), &fixture) < active_group_count;
  }
  if (!ok) out->clear();
  return ok;
}

// A negative club matches every fixture. Applied to two clubs in turn, it leaves their meetings,
// whichever of them is at home.
bool side_matches(const FIXTURE& f, int32_t club) { return club < 0 || f.home_id == club || f.away_id == club; }

// One position of a walk through the lists: a year, a day and a time slot.
struct POSITION {
  int year, day, slot;
  // Moves one time slot, carrying into day and year. Forward from slot 2 of day 364 in 1999 leads
  // to slot 0 of day 0 in 2000.
  void step(bool forward) {
    if (forward) {
      if (++slot < FIXTURE_SLOTS) return;
      slot = 0;
      if (++day < days_in(year)) return;
      day = 0;
      ++year;
    } else {
      if (--slot >= 0) return;
      slot = FIXTURE_SLOTS - 1;
      if (--day >= 0) return;
      --year;
      // Taken after the year has been lowered, so stepping back from day 0 of 2001 lands on day
      // 365 of 2000, a leap year.
      day = days_in(year) - 1;
    }
  }
};
}  // namespace

// Without a fixture this gives the competition's own group, which is how the look-ups by
// competition call it. With one, friendly and reserve competitions are placed by their sides, so
// their fixtures can be spread over several groups.
uint8_t get_fixture_group(const COMP_RECORD* comp, const FIXTURE* fixture) {
  if (!comp) {
    report_failure(kSource, __LINE__);
    return GROUP_EUROPEAN_CLUBS;
  }
  if (fixture && own_comp_of_store(comp) && own_comp_of_store(fixture->comp())) {
    const CLUB* home = fixture->home();
    const CLUB* away = fixture->away();
    if (is_national_team(home) || is_national_team(away)) return GROUP_OTHER_INTERNATIONALS;
    const NATION* nation = nation_of(home);
    // Two clubs of one nation go to that nation's group if it has an active one; clubs of
    // different nations, or of a nation whose activity is 0, go to GROUP_EUROPEAN_CLUBS.
    if (home && away && nation && home->nation == away->nation && nation->activity != 0) {
      const uint8_t slot = nation_group_slot(nation);
      return slot == NO_GROUP ? GROUP_EUROPEAN_CLUBS : slot;
    }
    return GROUP_EUROPEAN_CLUBS;
  }
  if (const NATION* nation = nation_of(comp)) {
    const uint8_t slot = nation_group_slot(nation);
    // GROUP_EUROPEAN_CLUBS also takes the competitions of nations without an active group.
    return slot == NO_GROUP ? GROUP_EUROPEAN_CLUBS : slot;
  }
  if (is_world_cup_comp(comp)) return GROUP_WORLD_CUP;
  if (is_other_international_comp(comp)) return GROUP_OTHER_INTERNATIONALS;
  return static_cast<uint8_t>(get_comp_key_nation_index(comp));
}

uint8_t get_club_group(const CLUB* club) {
  // The nation's active group takes precedence over the national-team test, so the searches below
  // single out national teams before they call this.
  const uint8_t slot = nation_group_slot(nation_of(club));
  if (slot != NO_GROUP) return slot;
  return is_national_team(club) ? GROUP_WORLD_CUP : GROUP_EUROPEAN_CLUBS;
}

uint8_t get_stadium_group(const STADIUM* stadium) {
  // The nation is that of the stadium's city; no club is consulted.
  const uint8_t slot = nation_group_slot(nation_of(city_of(stadium)));
  return slot == NO_GROUP ? GROUP_EUROPEAN_CLUBS : slot;
}

// English and Welsh clubs can have fixtures under each other's group, so a search for such a club
// needs both. The result is NO_GROUP when the other nation has no active group.
uint8_t get_club_second_group(const CLUB* club) {
  if (!club) return NO_GROUP;
  if (is_key_record(idx::ENGLAND, club->nation)) return nation_group_slot(nation_at(idx::WALES));
  if (is_key_record(idx::WALES, club->nation)) return nation_group_slot(nation_at(idx::ENGLAND));
  return NO_GROUP;
}

int8_t time_slot_for(const COMP_RECORD* comp, int weekday) {
  const int32_t nation = comp ? comp->nation : -1;
  // In these four nations only Sunday is an afternoon day: a Saturday match in France gets
  // TIME_EVENING, while elsewhere it gets TIME_AFTERNOON.
  if (is_key_record(idx::BELGIUM, nation) || is_key_record(idx::REPUBLIC_OF_IRELAND, nation) || is_key_record(idx::FRANCE, nation) ||
      is_key_record(idx::HOLLAND, nation))
    return weekday == WEEKDAY_SUNDAY ? TIME_AFTERNOON : TIME_EVENING;
  return weekday == WEEKDAY_SATURDAY || weekday == WEEKDAY_SUNDAY ? TIME_AFTERNOON : TIME_EVENING;
}

// The list belongs to the store of that year. Don't keep it across a look-up of another year,
// since the chained store may be switched to serve that one.
LLIST* FIXTURE_MANAGER::day_list(int year, int day, int slot, int group) {
  FIXTURE_MANAGER* store = store_for_year(year);
  if (!store) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  LLIST* list = store->list_at(day, slot, group);
  // The null is passed on after the report; the walks in these look-ups treat it as an empty list.
  if (!list) report_failure(kSource, __LINE__);
  return list;
}

LLIST* FIXTURE_MANAGER::day_list_of(const DATE& date, int slot, int group) {
  return main_store()->day_list(date.get_year(), date.get_day_of_year(), slot, group);
}

int16_t FIXTURE_MANAGER::day_fixtures(int year, int day, int slot, int32_t comp, int round_index, int stage,
                                      LLIST* out) {
  const COMP_RECORD* record = comp >= 0 ? comp_at(comp) : nullptr;
  // Without a competition record just the GROUP_WORLD_CUP list is walked, so a negative comp
  // doesn't cover the whole day.
  const uint8_t group = record ? get_fixture_group(record, nullptr) : GROUP_WORLD_CUP;
  LLIST* list = day_list(year, day, slot, group);
  int16_t count = 0;
  for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
    const FIXTURE& f = *static_cast<const FIXTURE*>(n->data);
    // "Any stage" is -2 because -1 is itself a stage value; for the round any negative number
    // means no filter.
    if ((comp >= 0 && f.comp_id != comp) || (round_index >= 0 && f.round_index != round_index) ||
        (stage != -2 && f.stage != stage))
      continue;
    if (out && !out->append(&f, sizeof f)) {
      report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
      break;
    }
    ++count;
  }
  return count;
}

// Looks only in the list named by the given fixture's own date, slot and group, so a copy whose
// date has since changed won't be found. The result is the stored fixture itself: changes to it
// take effect in the store but don't move it to another list.
FIXTURE* FIXTURE_MANAGER::find_fixture(const FIXTURE* fixture) {
  if (!fixture) return nullptr;
  const COMP_RECORD* record = fixture->comp();
  if (!record) return nullptr;
  LLIST* list = day_list(fixture->year, fixture->day, fixture->time_slot, get_fixture_group(record, fixture));
  for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next)
    if (same_fixture(*static_cast<const FIXTURE*>(n->data), *fixture)) return static_cast<FIXTURE*>(n->data);
  return nullptr;
}

// The starting position is searched too, so a caller that wants the following fixture must first
// step past the one it has. The three position values are written only on a match.
FIXTURE* FIXTURE_MANAGER::find_next_fixture(int* year, int* day, int* slot, int forward, int32_t comp,
                                            int round_index, int32_t club, int32_t other_club) {
  const COMP_RECORD* record = comp_at(comp);
  if (!year || !day || !slot || !record) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  const uint8_t group = get_fixture_group(record, nullptr);
  const int first_year = *year;
  POSITION p{*year, *day, *slot};
  // Bounds the walk to the rest of the starting year and four more years in the chosen direction.
  while (p.year >= first_year - 4 && p.year <= first_year + 4) {
    // A day outside the lists is stepped over without a look-up, so a walk may start just before
    // day 0.
    LLIST* list = p.day >= 0 && p.day < FIXTURE_DAYS ? day_list(p.year, p.day, p.slot, group) : nullptr;
    for (LLIST_NODE* n = list ? (forward ? list->first : list->last) : nullptr; n; n = forward ? n->next : n->previous) {
      FIXTURE& f = *static_cast<FIXTURE*>(n->data);
      if (f.comp_id != comp || (round_index >= 0 && f.round_index != round_index) || !side_matches(f, club) ||
          !side_matches(f, other_club))
        continue;
      *year = p.year;
      *day = p.day;
      *slot = p.slot;
      return &f;
    }
    p.step(forward != 0);
  }
  return nullptr;
}

int16_t FIXTURE_MANAGER::get_fixtures_between(int from_day, int from_year, int to_day, int to_year, int32_t club,
                                              LLIST* out, int32_t comp, int stage, int first_team) {
  // If neither a club nor a competition is found the set stays empty, the loop over the years
  // doesn't run and the result is 0.
  GROUP_SET groups;
  const CLUB* team = club >= 0 ? club_at(club) : nullptr;
  if (team) {
    if (is_national_team(team)) {
      groups.add(GROUP_WORLD_CUP);
      groups.add(GROUP_OTHER_INTERNATIONALS);
    } else {
      // A club can also play in competitions that belong to no nation, so those groups from
      // GROUP_WORLD_CLUBS on are searched besides its own.
      for (uint8_t g = GROUP_WORLD_CLUBS; g < NATIONLESS_GROUPS; ++g) groups.add(g);
      groups.add(get_club_group(team));
      groups.add(get_club_second_group(team));
    }
  } else if (const COMP_RECORD* record = comp >= 0 ? comp_at(comp) : nullptr) {
    groups.add(get_fixture_group(record, nullptr));
  }
  auto wanted = [&](const FIXTURE& f) {
    if (stage != -2 && f.stage != stage) return false;
    if (team) {
      // The first-team flag is tested on the club's own side only; search_fixtures demands it of
      // both sides.
      const bool home = f.home_id == club && (first_team < 0 || f.home_first_team == first_team);
      const bool away = f.away_id == club && (first_team < 0 || f.away_first_team == first_team);
      if (!home && !away) return false;
    }
    return comp < 0 || f.comp_id == comp;
  };
  FIXTURE_MANAGER* main = main_store();
  int16_t count = 0;
  std::vector<FIXTURE> filed;
  for (int y = from_year; y <= to_year && groups.count; ++y) {
    // Both ends are inclusive. From day 360 of 1999 to day 5 of 2000 covers days 360 to 364, then
    // 0 to 5.
    const int first = y == from_year ? from_day : 0;
    const int last = y == to_year ? to_day : days_in(y) - 1;
    // A year no store holds is read once from its file, its fixtures taken in the lists'
    // order (day, slot, then the group order here, each list in file order).
    const bool held = main->year_ == y || (main->other_store_ && main->other_store_->year_ == y);
    // If the file can't be read cleanly, the year falls through to the walk below, where day_list
    // brings in the store and its reports.
    if (!held && main->is_main_ && read_year_file(y, &filed)) {
      struct PLACED {
        int day, slot, group;
        std::size_t at;
      };
      std::vector<PLACED> kept;
      for (std::size_t i = 0; i < filed.size(); ++i) {
        const FIXTURE& f = filed[i];
        if (f.day < first || f.day > last || !wanted(f)) continue;
        // Worked out with the fixture itself, as friendlies need, so that it matches the list the
        // fixture would be filed in.
        const uint8_t group = get_fixture_group(f.comp(), &f);
        for (int gi = 0; gi < groups.count; ++gi)
          if (groups.slots[gi] == group) kept.push_back({f.day, f.time_slot, gi, i});
      }
      // The sort must be stable: fixtures equal in day, slot and group keep their file order, as
      // they would in a list.
      std::stable_sort(kept.begin(), kept.end(), [](const PLACED& a, const PLACED& b) {
        if (a.day != b.day) return a.day < b.day;
        if (a.slot != b.slot) return a.slot < b.slot;
        return a.group < b.group;
      });
      for (const PLACED& p : kept) {
        if (out && !out->append(&filed[p.at], sizeof(FIXTURE))) {
          report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
          return count;
        }
        ++count;
      }
      continue;
    }
    // A year a store holds is read from that store's lists directly: the look-up of the
    // store for every day, slot and group was most of the time of a week's search.
    FIXTURE_MANAGER* store = !held                ? nullptr
                             : main->year_ == y   ? main
                                                  : main->other_store_;
    // A negative first day is raised to 0, and days past the last list are left out.
    for (int d = first < 0 ? 0 : first; d <= last && d < FIXTURE_DAYS; ++d)
      for (int s = 0; s < FIXTURE_SLOTS; ++s)
        for (int gi = 0; gi < groups.count; ++gi) {
          LLIST* list = store ? store->list_at(d, s, groups.slots[gi]) : nullptr;
          // Without the store's list the day's look-up answers, with its report.
          if (!list) list = day_list(y, d, s, groups.slots[gi]);
          for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
            const FIXTURE& f = *static_cast<const FIXTURE*>(n->data);
            if (!wanted(f)) continue;
            if (out && !out->append(&f, sizeof f)) {
              report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
              return count;
            }
            ++count;
          }
        }
  }
  return count;
}

int FIXTURE_MANAGER::search_fixtures(int* year, int* day, int* slot, int forward, int32_t comp, int lowest_round,
                                     int highest_round, int32_t club, int32_t second_club, int n, LLIST* out,
                                     int played, int stage, int first_team, int odd_results) {
  if (!year || !day || !slot) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  GROUP_SET groups;
  if (const COMP_RECORD* record = comp >= 0 ? comp_at(comp) : nullptr) {
    groups.add(get_fixture_group(record, nullptr));
  } else {
    // Each club adds its groups, although a match must later involve both clubs if two are given.
    for (int32_t id : {club, second_club}) {
      const CLUB* team = id >= 0 ? club_at(id) : nullptr;
      if (!team) continue;
      if (is_national_team(team)) {
        groups.add(GROUP_WORLD_CUP);
        groups.add(GROUP_OTHER_INTERNATIONALS);
        continue;
      }
      groups.add(get_club_group(team));
      groups.add(get_club_second_group(team));
      const NATION* nation = nation_of(team);
      // Adds the nationless groups tied to the continent of the club's nation.
      for (int g = 0; nation && g < NATIONLESS_GROUPS; ++g)
        if (key_nations[g].nation < 0 && key_nations[g].continent >= 0 && key_nations[g].continent == nation->continent)
          groups.add(static_cast<uint8_t>(key_nations[g].group_slot));
    }
  }
  const bool ahead = forward != 0;
  // Counts the starting year: with n -1 a forward search from 2000 covers 2000 and 2001, a
  // backward one 2000 and 1999.
  const int years = n == -1 ? 2 : 5;
  const int first_year = *year;
  POSITION p{*year, *day, *slot};
  int count = 0;
  int matched_day = -1, matched_year = 0;
  auto in_range = [&](int y) { return ahead ? y < first_year + years : y > first_year - years; };
  while (in_range(p.year)) {
    // The day is complete only once the walk has left it, as its later slots may hold more
    // matches. The slot handed back is the day's first in walking direction, not that of a match.
    if (n == -2 && matched_day >= 0 && (p.day != matched_day || p.year != matched_year)) {
      *year = matched_year;
      *day = matched_day;
      *slot = ahead ? 0 : FIXTURE_SLOTS - 1;
      return count;
    }
    for (int gi = 0; gi < groups.count && p.day < FIXTURE_DAYS && p.day >= 0; ++gi) {
      LLIST* list = day_list(p.year, p.day, p.slot, groups.slots[gi]);
      for (LLIST_NODE* node = list ? (ahead ? list->first : list->last) : nullptr; node;
           node = ahead ? node->next : node->previous) {
        const FIXTURE& f = *static_cast<const FIXTURE*>(node->data);
        if ((stage != -2 && f.stage != stage) || (comp >= 0 && f.comp_id != comp)) continue;
        // With no highest round the lowest is an exact round, or no filter if negative; otherwise
        // both ends count. Thus 3 and -1 select round 3, while 3 and 5 select rounds 3 to 5.
        if (highest_round < 0 ? (lowest_round >= 0 && f.round_index != lowest_round)
                              : (f.round_index < lowest_round || f.round_index > highest_round))
          continue;
        if (!side_matches(f, club) || !side_matches(f, second_club)) continue;
        if (first_team >= 0 && (f.home_first_team != first_team || f.away_first_team != first_team)) continue;
        if ((played == 0 && f.is_played()) || (played == 1 && !f.is_played())) continue;
        // The home goals are read as a signed byte: 255 is -1 and passes, 254 is -2 and is left
        // out unless odd results are wanted.
        if (!odd_results && static_cast<int8_t>(f.home_goals) < -1) continue;
        if (out && !out->append(&f, sizeof f)) {
          report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
          return count;
        }
        ++count;
        if (n == -2) {
          matched_day = p.day;
          matched_year = p.year;
        } else if (n == -1 || (n > 0 && count >= n)) {
          *year = p.year;
          *day = p.day;
          *slot = p.slot;
          return count;
        }
      }
    }
    p.step(ahead);
  }
  // Needed when the matched day was the last one in range: the loop ended before its own test
  // could see the day change.
  if (n == -2 && matched_day >= 0) {
    *year = matched_year;
    *day = matched_day;
    *slot = ahead ? 0 : FIXTURE_SLOTS - 1;
    return count;
  }
  // Out of range: the edge of the year after (before) the last one searched, or of the
  // starting year after a search of two years.
  *year = years == 5 ? (ahead ? first_year + years : first_year - years) : first_year;
  *day = ahead ? 0 : FIXTURE_DAYS - 1;
  *slot = ahead ? 0 : FIXTURE_SLOTS - 1;
  return count;
}

bool FIXTURE_MANAGER::comp_plays_on(const DATE* date, int32_t comp) {
  if (comp < 0) return false;
  if (!date) {
    report_failure(kSource, __LINE__);
    return false;
  }
  const COMP_RECORD* record = comp_at(comp);
  if (!record) return false;
  const uint8_t group = get_fixture_group(record, nullptr);
  for (int s = 0; s < FIXTURE_SLOTS; ++s) {
    // A competition's fixtures may be in any of the slots, so all three lists are tried.
    LLIST* list = day_list(date->get_year(), date->get_day_of_year(), s, group);
    for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next)
      if (static_cast<const FIXTURE*>(n->data)->comp_id == comp) return true;
  }
  return false;
}

bool FIXTURE_MANAGER::has_fixture_on(const DATE& date, const COMP_RECORD* comp) {
  return comp && comp_plays_on(&date, comp->id);
}

bool FIXTURE_MANAGER::stadium_booked(const STADIUM* stadium, int day, int year, int slot) {
  if (!stadium) return false;
  GROUP_SET groups;
  // Nationless groups are included because their matches can be played in any country; of the
  // nations' groups only that of the stadium is searched.
  for (uint8_t g = 0; g < NATIONLESS_GROUPS; ++g) groups.add(g);
  groups.add(get_stadium_group(stadium));
  // A negative slot checks the whole day; otherwise the loop runs for that one slot.
  for (int s = slot < 0 ? 0 : slot; s < FIXTURE_SLOTS && (slot < 0 || s == slot); ++s)
    for (int gi = 0; gi < groups.count; ++gi) {
      LLIST* list = day_list(year, day, s, groups.slots[gi]);
      // Any fixture there books the stadium, whether or not it has been played.
      for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next)
        if (static_cast<const FIXTURE*>(n->data)->stadium_id == stadium->id) return true;
    }
  return false;
}
