// Link checks of a loaded world and the pruning of clubs for a new game.
#include "database/db_links.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "database/database.h"
#include "database/db_files.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {

// prune_clubs calls this for each club it numbers. It starts as remap_index_global, so pruning
// works with no set-up call.
RemapIndexGlobal g_remap = remap_index_global;

// The links the current resolve has changed.
int32_t g_changed = 0;

// An index outside 0 .. count - 1 becomes none.
inline LINK checked(LINK link, int32_t count) {
  // A link that is already none passes without being counted. With a count of 5, link 4 stays and
  // link 5 becomes none; with a count of 0 no index survives.
  if (link == NO_LINK || (link >= 0 && link < count)) return link;
  ++g_changed;
  return NO_LINK;
}
// The field is named twice in the expansion, so pass a plain field, never an expression with a
// side effect.
#define check(field, count) ((field) = checked((field), (count)))
#define check_all(array, count) FOR_EACH_LINK(array, k_) check((array)[k_], (count))

}  // namespace

// Passing null puts the default back, so the hook can be swapped for a while and then restored.
void set_remap_index_global(RemapIndexGlobal hook) { g_remap = hook ? hook : remap_index_global; }

// The tables can be checked in any order, because a link is compared with the count of its target
// table and the target record is never read. The counts must therefore be final before this runs.
int32_t resolve_database_indexes(int /*pass*/) {
  // Links are indexes in memory too, so both passes are the same bound check.
  g_changed = 0;
  const int32_t people = db_staff_count;
  const int32_t comps = db_comp_count;
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB& c = db_clubs[i];
    check(c.nation, db_nation_count);
    // The bound is the whole competition table, so a link to a nation competition or a spare
    // record at its end also passes.
    check(c.division, comps);
    check(c.previous_division, comps);
    check(c.group, comps);
    check(c.stadium, db_stadium_count);
    check(c.second_stadium, db_stadium_count);
    check_all(c.home_colours, db_colour_count);
    check_all(c.away_colours, db_colour_count);
    check_all(c.third_colours, db_colour_count);
    check_all(c.favoured_staff, people);
    check_all(c.disliked_staff, people);
    check_all(c.rivals, db_club_count);
    check(c.chairman, people);
    check_all(c.directors, people);
    check(c.manager, people);
    check(c.assistant_manager, people);
    check_all(c.squad, people);
    check_all(c.coaches, people);
    check_all(c.scouts, people);
    check_all(c.physios, people);
    check_all(c.selected_team, people);
  }
  for (int32_t i = 0; i < db_nation_count; ++i) {
    NATION& n = db_nations[i];
    check(n.continent, db_continent_count);
    check(n.capital, db_city_count);
    check(n.national_stadium, db_stadium_count);
    check_all(n.colours, db_colour_count);
    check_all(n.linked_nations, db_nation_count);
  }
  for (int32_t i = 0; i < db_official_count; ++i) {
    OFFICIAL& o = db_officials[i];
    check(o.first_name, db_first_name_count);
    check(o.second_name, db_second_name_count);
    check(o.nation, db_nation_count);
    check(o.city, db_city_count);
  }
  for (int32_t i = 0; i < db_stadium_count; ++i) {
    check(db_stadiums[i].city, db_city_count);
    check(db_stadiums[i].near_stadium, db_stadium_count);
  }
  for (int32_t i = 0; i < db_staff_preference_count; ++i) {
    STAFF_PREFERENCES& p = db_staff_preferences[i];
    check_all(p.favourite_clubs, db_club_count);
    check_all(p.disliked_clubs, db_club_count);
    check_all(p.favourite_people, people);
    check_all(p.disliked_people, people);
  }
  for (int32_t i = 0; i < db_non_player_count; ++i) check_all(db_non_players[i].people, people);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    STAFF& s = db_staff[i];
    check(s.first_name, db_first_name_count);
    check(s.second_name, db_second_name_count);
    check(s.common_name, db_common_name_count);
    check(s.nationality, db_nation_count);
    check(s.second_nationality, db_nation_count);
    // The nation clubs are the tail of the club table, so this link has the same bound as an
    // ordinary club link.
    check(s.national_team, db_club_count);
    check(s.club, db_club_count);
    // A person whose own data records are missing is worth a report; loading goes on.
    if (s.player_data >= db_player_count) report_failure("dblinks", __LINE__);
    // Must follow the report: once the link has been cleared, the test above would no longer see
    // the bad index.
    check(s.player_data, db_player_count);
    if (s.preferences >= db_staff_preference_count) report_failure("dblinks", __LINE__);
    check(s.preferences, db_staff_preference_count);
    if (s.non_player_data >= db_non_player_count) report_failure("dblinks", __LINE__);
    check(s.non_player_data, db_non_player_count);
  }
  for (int32_t i = 0; i < db_staff_comp_count; ++i) {
    STAFF_COMP& a = db_staff_comps[i];
    check(a.continent, db_continent_count);
    check(a.nation, db_nation_count);
    check_all(a.colours, db_colour_count);
  }
  for (int32_t i = 0; i < db_staff_history_count; ++i) {
    check(db_staff_history[i].person, people);
    check(db_staff_history[i].club, db_club_count);
  }
  for (int32_t i = 0; i < db_city_count; ++i) check(db_cities[i].nation, db_nation_count);
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    check(db_comp_history[i].comp, comps);
    // The nation competitions' history is the tail of this table, so this loop covers it too.
    check_all(db_comp_history[i].clubs, db_club_count);
  }
  for (int32_t i = 0; i < db_comp_count; ++i) {
    COMP_RECORD& c = db_comps[i];
    check(c.continent, db_continent_count);
    check(c.nation, db_nation_count);
    check_all(c.colours, db_colour_count);
  }
  // load_world refuses a saved game when this is not zero and ignores it for plain files.
  return g_changed;
}

// Works in four steps: mark the clubs to keep, give them new indexes, rewrite the links to them,
// then close the gaps in the table. The links are rewritten while the records still stand at their
// old places.
void prune_clubs(int small) {
  if (!db_nations || db_nation_count <= 0) {
    report_failure("dblinks", __LINE__);
    return;
  }
  const int32_t count = db_club_count;
  const std::size_t per_nation = small ? 15 : 20;
  std::vector<uint8_t> needed(static_cast<std::size_t>(count), 0);
  std::vector<std::vector<int32_t>> top(static_cast<std::size_t>(db_nation_count));
  for (int32_t i = 0; i < count; ++i) {
    const CLUB& c = db_clubs[i];
    // A club without a valid nation takes no place in a list, but one of the later rules can still
    // keep it.
    if (c.nation < 0 || c.nation >= db_nation_count) continue;
    auto& list = top[static_cast<std::size_t>(c.nation)];
    // The first clubs of a nation enter unconditionally. After that a newcomer must beat the
    // lowest reputation held: with 50, 30 and 40 in a full list, a club of 40 replaces the 30,
    // while another 30 is turned away and the earlier club stays.
    if (list.size() < per_nation) {
      list.push_back(i);
      continue;
    }
    std::size_t lowest = 0;
    for (std::size_t k = 1; k < list.size(); ++k)
      if (db_clubs[list[k]].reputation < db_clubs[list[lowest]].reputation) lowest = k;
    if (c.reputation > db_clubs[list[lowest]].reputation) list[lowest] = i;
  }
  for (const auto& list : top)
    for (int32_t i : list) needed[static_cast<std::size_t>(i)] = 1;
  // Takes links as they are held; none or an index outside the table marks nothing.
  auto mark = [&](int32_t club) {
    if (club >= 0 && club < count) needed[static_cast<std::size_t>(club)] = 1;
  };
  for (int32_t i = 0; i < db_staff_count; ++i) {
    mark(db_staff[i].club);
    mark(db_staff[i].national_team);
  }
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    for (int k = 0; k < 3; ++k) mark(db_comp_history[i].clubs[k]);
  // A small game skips the career clubs, so history links to clubs that nothing else keeps become
  // none below.
  if (!small) {
    for (int32_t i = 0; i < db_staff_history_count; ++i) {
      const STAFF_HISTORY& h = db_staff_history[i];
      const STAFF* person = staff_at(h.person);
      if (!person) continue;
      const NATION* own = nation_at(person->nationality);
      const NATION* clubs = nation_of(club_at(h.club));
      // One active nation is enough, either the person's own or that of the club he was with.
      if ((own && own->activity) || (clubs && clubs->activity)) mark(h.club);
    }
  }

  // The club order is allocated before anything changes, so that a failure leaves the world
  // (links, index globals and counts) as it was. It holds at most every club.
  auto* order = static_cast<int32_t*>(std::calloc(count > 0 ? static_cast<std::size_t>(count) : 1, 4));
  // At least one entry is requested even without clubs, since calloc may return null for a size of
  // 0 and that would look like a failure here.
  if (!order) return;
  std::vector<int32_t> new_index(static_cast<std::size_t>(count), NO_LINK);
  int32_t write = 0;
  // Going upwards keeps write at or below i. An index global already moved to a new index
  // therefore cannot match a later i and be moved twice.
  for (int32_t i = 0; i < count; ++i) {
    const CLUB& c = db_clubs[i];
    // Called for every club before the other tests, not inside their condition, because a club
    // kept for another reason must still have its global moved. A club that is held is kept below,
    // so the index passed here is the one it gets.
    const int held = g_remap ? g_remap(i, write) : 0;
    const NATION* n = nation_at(c.nation);
    if (held || needed[static_cast<std::size_t>(i)] || is_national_team_index(i) || (n && n->activity))
      new_index[static_cast<std::size_t>(i)] = write++;
  }
  // Maps an old index to a new one. If club 1 of 0 to 3 goes, links 0, 2 and 3 become 0, 1 and 2,
  // and a link to 1 becomes none. Apply it once per link, since a result fed back in would be read
  // as an old index.
  auto moved = [&](LINK link) {
    return link >= 0 && link < count ? new_index[static_cast<std::size_t>(link)] : NO_LINK;
  };
#define remap(field) ((field) = moved(field))
#define remap_all(array) FOR_EACH_LINK(array, k_) remap((array)[k_])
  for (int32_t i = 0; i < count; ++i) remap_all(db_clubs[i].rivals);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    remap(db_staff[i].club);
    remap(db_staff[i].national_team);
  }
  for (int32_t i = 0; i < db_staff_preference_count; ++i) {
    remap_all(db_staff_preferences[i].favourite_clubs);
    remap_all(db_staff_preferences[i].disliked_clubs);
  }
  for (int32_t i = 0; i < db_staff_history_count; ++i) remap(db_staff_history[i].club);
  for (int32_t i = 0; i < db_comp_history_count; ++i) remap_all(db_comp_history[i].clubs);
#undef remap
#undef remap_all

  // Records only move towards the start, so the table shrinks in place.
  for (int32_t i = 0; i < count; ++i) {
    const int32_t to = new_index[static_cast<std::size_t>(i)];
    if (to < 0) continue;
    // The target is never above i, so it overwrites a record that has already been moved or
    // dropped.
    if (to != i) std::memmove(&db_clubs[to], &db_clubs[i], sizeof(CLUB));
    db_clubs[to].id = to;
    // A second pruning keeps the mapping to the base data.
    order[to] = db_club_order ? db_club_order[i] : i;
  }
  // Freed after the loop, which still reads the old order to trace clubs back to the base data.
  std::free(db_club_order);
  db_club_order = order;
  db_club_count = write;
  // The kept clubs stay in order, so the nation clubs are still last. Their count is unchanged,
  // which relies on is_national_team_index having kept every one of them.
  db_nation_clubs = db_clubs + (db_club_count - db_nation_club_count);
}
