// How much attention a match gets: whether its result matters to a human manager, and
// whether a background match is simulated in full or decided by the quick method.
#include <vector>

#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "comp/round_names.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/staff.h"
#include "match/match_day.h"
#include "people/national_teams.h"
#include "people/scout_manager.h"
#include "state/game_globals.h"

namespace {

// The continents of the selected nations' groups, filled on the first quick decision
// after a game was created or loaded.
std::vector<uint8_t> continent_marks;
// It turns true at the first fill and nothing here sets it back, so later refills depend on
// match_day_refresh_continents alone.
bool marks_filled = false;

bool nation_selected(int32_t nation) {
  const NATION* n = nation_at(nation);
  return n && (n->activity & NATION_SELECTED);
}

// The marks are rebuilt from zero, so a nation that is no longer selected loses its continent's
// mark. Clearing the refresh request as the last step keeps use_quick_result() from refilling for
// the next fixture.
void fill_continent_marks() {
  // A negative count is taken as 0 because converting it to size_t would ask for an enormous
  // vector.
  continent_marks.assign(static_cast<std::size_t>(db_continent_count > 0 ? db_continent_count : 0), 0);
  for (const KEY_NATION& k : key_nations) {
    const NATION* n = nation_at(k.nation);
    if (!n || !(n->activity & NATION_SELECTED)) continue;
    if (n->continent >= 0 && n->continent < db_continent_count) continent_marks[static_cast<std::size_t>(n->continent)] = 1;
  }
  marks_filled = true;
  match_day_refresh_continents = 0;
}

// The bound is the vector's own size, so a continent of -1, or marks that are still empty, give
// false instead of an out-of-range read.
bool continent_marked(int32_t continent) {
  return continent >= 0 && static_cast<std::size_t>(continent) < continent_marks.size() &&
         continent_marks[static_cast<std::size_t>(continent)];
}

// The persons of the active seats, the last seat first.
std::vector<const STAFF*> active_seats() {
  std::vector<const STAFF*> seats;
  // Seats are the records at the end of the staff table: with 1000 staff and 16 seats this visits
  // 999 down to 984. The test for p >= 0 covers a table shorter than the seat count.
  for (int32_t p = db_staff_count - 1; p >= 0 && p >= db_staff_count - HUMAN_SEATS; --p) {
    const STAFF* s = staff_at(p);
    if (s && s->seat_state == SEAT_ACTIVE) seats.push_back(s);
  }
  return seats;
}

bool has_team(COMP* comp, const CLUB* club) { return comp && club && comp->find_team(club); }

// The continent an international competition is counted on: the zone's for the
// qualifying sections and the continental championships of national teams.
int32_t counted_continent(const COMP_RECORD* comp) {
  const int32_t id = comp->id;
  const struct {
    int32_t comp, continent;
  } zones[] = {{idx::WORLD_CUP_EUROPEAN_QUALIFYING_SECTION, idx::EUROPE},
               {idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION, idx::SOUTH_AMERICA},
               {idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION, idx::AFRICA},
               {idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION, idx::ASIA},
               {idx::WORLD_CUP_CONCACAF_QUALIFYING_SECTION, idx::NORTH_AMERICA},
               {idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION, idx::OCEANIA},
               {idx::EUROPEAN_FOOTBALL_CHAMPIONSHIP, idx::EUROPE},
               {idx::EUROPEAN_CHAMPIONSHIP_QUALIFYING, idx::EUROPE},
               {idx::COPA_AMERICA, idx::SOUTH_AMERICA},
               {idx::AFRICAN_CUP_OF_NATIONS, idx::AFRICA}};
  for (const auto& z : zones)
    if (is_key(z.comp, id)) return z.continent;
  return comp->continent;
}

// Seats whose club lies in another nation are passed over, and the first that fits ends the loop,
// so the order given by active_seats() can change the answer.
int national_comp_interest(const FIXTURE* f, const COMP_RECORD* comp) {
  if (is_special_comp(comp)) return 0;
  const CLUB* home = f->home();
  for (const STAFF* s : active_seats()) {
    const CLUB* club = club_of(s);
    if (!club || club->nation != comp->nation) continue;
    // The first seat of the nation decides.
    const bool home_elsewhere = !home || (home->division != comp->id && home->group != comp->id);
    // The conditional covers the whole "or". If the home club has this competition as neither its
    // division nor its group, the match counts at once; if it does have it, the seat's own club
    // must have a team in the competition.
    return home_elsewhere || has_team(comp_object(comp->id), club) ? 1 : 0;
  }
  return 0;
}

int international_interest(const COMP_RECORD* comp) {
  const int32_t continent = counted_continent(comp);
  // Without a valid continent no seat is asked: the match counts for everyone, the Olympic
  // tournament excepted.
  if (!continent_at(continent)) return is_key(idx::FOOTBALL_TOURNAMENT_OF_THE_OLYMPIC_GAMES, comp->id) ? 0 : 1;
  COMP* running = comp_object(comp->id);
  for (const STAFF* s : active_seats()) {
    const NATION* nationality = nationality_of(s);
    const CLUB* club = club_of(s);
    const NATION* club_nation = nation_of(club);
    // A seat without a nationality or a club has no national team to follow there.
    if ((nationality && has_team(running, nation_national_team(nationality))) ||
        (club_nation && has_team(running, nation_national_team(club_nation))))
      return 1;
    // Sharing the continent is enough even when no followed national team has entered, through
    // either the club's nation or the person's own.
    if ((club_nation && club_nation->continent == continent) || (nationality && nationality->continent == continent))
      return 1;
  }
  return 0;
}

}  // namespace

// The cases run from particular to general, and the first that applies returns. Friendlies and
// reserve matches must be settled before the nation test near the end, which would otherwise judge
// them like an ordinary domestic competition.
int is_match_of_interest(const FIXTURE* f) {
  const COMP_RECORD* comp = f ? f->comp() : nullptr;
  if (!comp) return 0;
  const int32_t id = comp->id;
  if (is_key(idx::FRIENDLY, id) || is_key(idx::RESERVE, id)) {
    for (const CLUB* side : {f->home(), f->away()}) {
      // Club sides leave n null, so a friendly between two clubs yields 0 here, even for a human's
      // club.
      const NATION* n = is_national_team(side) ? nation_of(side) : nullptr;
      if (n && n->activity != 0) return 1;
    }
    return 0;
  }
  if (is_key(idx::_B__INTERNATIONAL, id) || is_key(idx::UNDER_21_INTERNATIONAL, id)) return 0;
  if (FRIENDLY::is_friendly(comp)) {
    COMP* running = comp_object(id);
    for (const STAFF* s : active_seats())
      if (has_team(running, club_of(s))) return 1;
    return 0;
  }
  // Rounds before the final are dropped here; the final itself goes on to the general rules below.
  if (is_key(idx::INTER_TOTO_CUP, id) && round_code_base(f->round_code, nullptr) != ROUND_FINAL) return 0;
  if (nation_at(comp->nation)) return national_comp_interest(f, comp);
  return international_interest(comp);
}

// Returns 1 for the quick method and 0 for full simulation. The rules are tried in order and the
// first to return wins, so moving one changes which matches are simulated.
int use_quick_result(const FIXTURE* f) {
  // This comes before the early return, so a pending refresh is honoured even on a call that
  // decides nothing else.
  if (!marks_filled || match_day_refresh_continents) fill_continent_marks();
  if (!game_running || !f) return 1;
  const CLUB* home = f->home();
  const CLUB* away = f->away();
  // A B side counts as its parent club's.
  auto human_side = [](const CLUB* c) {
    if (!c) return false;
    const CLUB* first = is_linked_side(c) ? linked_club(c, nullptr, 1) : nullptr;
    return is_human_managed_club(c, 1, 1, nullptr, nullptr) || (first && is_human_managed_club(first, 1, 1, nullptr, nullptr));
  };
  // Tested before the competition is read, so a human's match is played in full even when the
  // fixture has no competition.
  if (human_side(home) || human_side(away)) return 0;
  const COMP_RECORD* comp = f->comp();
  const int32_t id = comp ? comp->id : -1;
  if (is_key(idx::FIFA_CLUB_WORLD_CHAMPIONSHIP, id) || is_key(idx::WORLD_CLUB_CUP, id)) return 0;
  if (is_key(idx::WELSH_PREMIER_CUP, id) && (nation_selected(idx::ENGLAND) || nation_selected(idx::WALES))) return 0;
  // The last rule: full when a scout watches either club.
  const int quick_unless_scouted = scout_manager && scout_manager->is_match_of_interest(f) ? 0 : 1;
  // Reserve matches end here, so sharing a human's division or having a high reputation does not
  // earn them a full simulation.
  if (reserve_comp && id == reserve_comp->record_id) return quick_unless_scouted;
  for (const STAFF* s : active_seats()) {
    const CLUB* club = club_of(s);
    // The division must be a real competition; otherwise two clubs without one would count as
    // sharing it. The fixture's own competition plays no part, so a cup tie of a club from the
    // human's division is full too.
    if (club && comp_at(club->division) &&
        ((home && home->division == club->division) || (away && away->division == club->division)))
      return 0;
  }
  if ((is_key(idx::FRIENDLY, id) && !is_national_team(away)) || is_key(idx::INTER_TOTO_CUP, id)) {
    const int sum = (home ? home->reputation : 0) + (away ? away->reputation : 0);
    // A missing club adds 0. Two clubs of 6000 make exactly 12000 and stay with the scout rule;
    // 12001 is simulated in full.
    return sum > 12000 ? 0 : quick_unless_scouted;
  }
  if (comp) {
    const uint8_t slot = get_fixture_group(comp, f);
    for (int k = 0; k < KEY_NATION_GROUPS; ++k) {
      // The slot is narrowed to a signed byte to compare like with like: an unsigned 255 matches a
      // stored -1.
      if (!is_group_active(k) || key_nations[k].group_slot != static_cast<int8_t>(slot)) continue;
      if (k == 0 || k == 1) return 0;
      // An unmarked continent does not settle the matter: the group's own nation is still tried on
      // the next line.
      if (k >= 3 && k <= 7 && continent_marked(comp->continent)) return 0;
      if (nation_selected(key_nations[k].nation)) return 0;
      // The first active group with this slot decides; later groups sharing the slot are not
      // looked at.
      break;
    }
  }
  return quick_unless_scouted;
}
