// Club names, linked sides and club look-ups.
#include "database/club_names.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "database/club_places.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
constexpr const char* kSource = "Database";

// Holds addresses, not values: the indexes are read at each look-up, so the table can be built
// before the globals receive their numbers.
struct LinkedPair {
  const int32_t* first;
  const int32_t* side;
};
// Pastes the suffix onto the key, so PAIR(X, _B) yields the addresses of X and X_B. Pairs whose
// two names differ in more than a suffix are written out in full.
#define PAIR(key, suffix) {&key, &key##suffix}
const LinkedPair kPairs[] = {
    PAIR(idx::ATLETICO_DE_MADRID, _B), PAIR(idx::ATHLETIC_CLUB_DE_BILBAO, _B), PAIR(idx::F_C__BARCELONA, _B),
    PAIR(idx::REAL_VALLADOLID, _B), PAIR(idx::MALAGA_C_F_, _B), PAIR(idx::REAL_BETIS_BALOMPIE, _B),
    PAIR(idx::REAL_CLUB_CELTA_DE_VIGO, _B), PAIR(idx::DEPORTIVO_DE_LA_CORU_A, _B), PAIR(idx::R_C_D__ESPANYOL, _B),
    PAIR(idx::C_D__LOGRO_ES, _B), PAIR(idx::R_C_D__MALLORCA, _B), PAIR(idx::CLUB_ATLETICO_OSASUNA, _B),
    PAIR(idx::REAL_OVIEDO_C_F_, _B), PAIR(idx::REAL_MADRID_C_F_, _B), PAIR(idx::SEVILLA_C_F_, _B), PAIR(idx::REAL_SOCIEDAD_C_F_, _B),
    PAIR(idx::VALENCIA_C_F_, _B), PAIR(idx::S_D__EIBAR, _B), PAIR(idx::ALBACETE_BALOMPIE, _B), PAIR(idx::C_D__BADAJOZ, _B),
    PAIR(idx::C_D__LEGANES, _B), PAIR(idx::C_D__TENERIFE, _B), PAIR(idx::C_P__MERIDA, _B), PAIR(idx::EXTREMADURA_C_F_, _B),
    PAIR(idx::RACING_CLUB_DE_SANTANDER, _B), PAIR(idx::RAYO_VALLECANO_DE_MADRID, _B), PAIR(idx::REAL_MURCIA_C_F_, _B),
    PAIR(idx::REAL_SPORTING_DE_GIJON, _B), PAIR(idx::REAL_ZARAGOZA, _B), PAIR(idx::S_D__COMPOSTELA, _B),
    PAIR(idx::U_D__LAS_PALMAS, _B), PAIR(idx::U_D__SALAMANCA, _B), {&idx::C_D__ALAVES, &idx::DEPORTIVO_ALAVES_B},
    PAIR(idx::_1_FC_KAISERLAUTERN, __A_), PAIR(idx::BAYER_04_LEVERKUSEN, __A_), PAIR(idx::BORUSSIA_DORTMUND, __A_),
    PAIR(idx::FC_BAYERN_MUNCHEN, __A_), PAIR(idx::FC_ST__PAULI, __A_), PAIR(idx::HAMBURGER_SV, __A_),
    PAIR(idx::HERTHA_BSC_BERLIN, __A_), PAIR(idx::KARLSRUHER_SC, __A_), PAIR(idx::SV_WERDER_BREMEN, __A_),
    PAIR(idx::TSV_MUNCHEN_1860, __A_), PAIR(idx::TENNIS_BORUSSIA_BERLIN, __A_), PAIR(idx::VFB_STUTTGART, __A_),
    PAIR(idx::VFL_BOCHUM, __A_), PAIR(idx::EINTRACHT_FRANKFURT, __A_), PAIR(idx::FC_HANSA_ROSTOCK, __A_),
    PAIR(idx::FC_SCHALKE_04, __A_), PAIR(idx::SG_WATTENSCHEID_09, __A_),
    PAIR(idx::SPORT_LISBOA_E_BENFICA, _B), PAIR(idx::SPORTING_CLUBE_DE_BRAGE, _B), PAIR(idx::CLUBE_SPORT_MARITIMO, _B),
    PAIR(idx::FUTEBOL_CLUBE_DO_PORTO, _B), PAIR(idx::SPORTING_CLUBE_DE_PORTUGAL, _B),
    PAIR(idx::ARMINIA_BIELEFELD, _AMATEURE), PAIR(idx::FC_ENERGIE_COTTBUS, _AMATEURE), PAIR(idx::MSV_DUISBURG, _AMATEURE),
    PAIR(idx::HANNOVER_96, _AMATEURE), PAIR(idx::_1_FC_KOLN, _AMATEURE), PAIR(idx::_1_FC_NURNBERG, _AMATEURE),
    PAIR(idx::SC_FREIBURG, _AMATEURE), PAIR(idx::_1_FC_SAARBRUCKEN, _AMATEURE), PAIR(idx::SSV_ULM_1846, _AMATEURE),
    PAIR(idx::SPVGG_UNTERHACHING, _AMATEURE), PAIR(idx::VFB_LEIPZIG, _AMATEURE), PAIR(idx::VFL_WOLFSBURG, _AMATEURE),
    {&idx::BORUSSIA_M_GLADBACH, &idx::BOR__M_GLADBACH_AMATEURE}, {&idx::ROT_WEISS_OBERHAUSEN, &idx::RW_OBERHAUSEN_AMATEURE},
};
#undef PAIR
// Stops the build when a row is added or dropped without adjusting the count.
static_assert(sizeof kPairs / sizeof kPairs[0] == 69);

// Optional hook; while it is null, second national teams are named Under 21.
bool (*g_under_23)(int32_t nation) = nullptr;

// The second national teams fill the last db_nation_count places of the club table, in nation
// order. With 1000 clubs and 200 nations, club 800 belongs to nation 0 and club 999 to nation 199.
int32_t second_team_nation(const CLUB* club) { return club->id - (db_club_count - db_nation_count); }

// Takes the person out of the club's places, also when his recorded job does not say so.
void release_from(CLUB* club, STAFF* person) {
  if (!club || !person) return;
  // The regular removal comes first; the sweep below runs only when it returns 0.
  if (remove_staff_club_job(club, person, nullptr, 1, 0)) return;
  for (Place g : {Place::chairman, Place::directors, Place::manager, Place::assistant, Place::squad, Place::coaches,
                  Place::scouts, Place::physios})
    for (int i = 0; i < place_count(g); ++i)
      if (get_place(*club, g, i) == person->id) set_place(*club, g, i, NO_LINK);
  // Cleared only if it still points here, so a link to another club survives.
  if (person->club == club->id) person->club = NO_LINK;
}

// Somebody without player data ranks as 0.
int16_t current_reputation_of(LINK person) {
  const PLAYER* p = player_data_of(staff_at(person));
  return p ? p->current_reputation : 0;
}

// Pools both squads, ranks them by current reputation and releases from the bottom until 48
// players remain. Each entry remembers its club, so the release goes to the right side.
void trim_pair(CLUB* first, CLUB* side) {
  struct Entry {
    CLUB* club;
    LINK person;
  };
  // The links are copied first, so emptying squad slots during the releases does not disturb the
  // walk.
  std::vector<Entry> list;
  for (CLUB* c : {first, side})
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) list.push_back({c, c->squad[i]});
  auto present = [](const Entry& e) { return e.person >= 0 && e.person < db_staff_count; };
  std::stable_sort(list.begin(), list.end(), [&](const Entry& a, const Entry& b) {
    // Empty slots go behind all players. The stable sort keeps equals in pooled order, first team
    // before side, so among equals the side's players leave first.
    if (present(a) != present(b)) return present(a);
    return current_reputation_of(a.person) > current_reputation_of(b.person);
  });
  int players = 0, keepers = 0;
  auto is_keeper = [](LINK person) {
    const PLAYER* p = player_data_of(staff_at(person));
    return p && p->goalkeeper >= 15;
  };
  for (const Entry& e : list)
    if (present(e)) {
      ++players;
      if (is_keeper(e.person)) ++keepers;
    }
  // Runs from the lowest reputation upwards: with 60 players, 12 are released.
  for (auto it = list.rbegin(); it != list.rend() && players > 48; ++it) {
    if (!present(*it)) continue;
    const bool keeper = is_keeper(it->person);
    // The last two keepers are passed over, however low they rank, and the next player up goes
    // instead.
    if (keeper && keepers <= 2) continue;
    release_from(it->club, staff_at(it->person));
    --players;
    if (keeper) --keepers;
  }
}

// Makes the two squads fit into 50 together and moves the side's staff to the first club. Players
// who fit stay in the side's squad; only the surplus is released.
void merge_pair(CLUB* first, CLUB* side) {
  int count = 0;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
    if (first->squad[i] >= 0 && first->squad[i] < db_staff_count) ++count;
  // Oldest first, one birthday by name: the youngest of the side make way.
  std::vector<STAFF*> squad;
  // Collected as pointers before anything is released, because releases change the squad being
  // read.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) squad.push_back(staff_at(side->squad[i]));
  std::stable_sort(squad.begin(), squad.end(),
                   [](STAFF* const& a, STAFF* const& b) { return compare_staff_by_age(&a, &b) < 0; });
  for (STAFF* p : squad) {
    if (!p) continue;
    // The count carries on from the first club's players. With 40 there and 15 at the side, the
    // ten oldest fit and the other five are released.
    if (++count > 50) release_from(side, p);
  }
  struct Group {
    Place place;
    int job;
  };
  for (Group g : {Group{Place::coaches, JOB_COACH}, Group{Place::scouts, JOB_SCOUT}, Group{Place::physios, JOB_PHYSIO}}) {
    for (int i = 0; i < place_count(g.place); ++i) {
      STAFF* s = staff_at(get_place(*side, g.place, i));
      if (!s) continue;
      // Released before the room test, so someone the first club cannot take ends up with no place
      // at the side either.
      release_from(side, s);
      if (club_job_has_room(first, g.job, s)) set_staff_club_job(first, s, g.job, &current_date, 1, 0);
    }
  }
  if (STAFF* m = staff_at(side->manager)) {
    // Read before the release, which may change the recorded job; the same job is then given at
    // the first club.
    const int job = m->club_job;
    release_from(side, m);
    // A first club that already has a manager keeps him, and the side's manager is simply
    // released.
    if (!staff_at(first->manager)) set_staff_club_job(first, m, job, &current_date, 1, 0);
  }
  // The side's assistant leaves only if the first club has one; otherwise he stays where he is.
  if (staff_at(first->assistant_manager))
    if (STAFF* a = staff_at(side->assistant_manager)) release_from(side, a);
}

}  // namespace

void set_under_23_lookup(bool (*lookup)(int32_t nation)) { g_under_23 = lookup; }

// Tests the index alone, so it can be asked before any record is fetched; a negative or too large
// index gives false.
bool is_second_national_team_index(int32_t club) {
  return club >= 0 && club < db_club_count && club >= db_club_count - db_nation_count;
}

int is_second_national_team(const CLUB* club) {
  if (!club) {
    report_failure(kSource, 16625);
    return 0;
  }
  return is_second_national_team_index(club->id);
}

// Picks a template by kind of team and form, then formats the club's own name into it. Without a
// template the name is copied unchanged.
int club_name(const CLUB* club, int reserve, char* buffer, int length, int form, int quoted_b) {
  if (!club) {
    report_failure(kSource, 12837);
    return 0;
  }
  // The shortest accepted buffer is 71 characters.
  if (!buffer || length <= 70) {
    report_failure(kSource, 17171);
    return 0;
  }
  buffer[0] = 0;
  // An unknown form is no failure: the caller gets an empty string and 1. The check also keeps
  // form - 1 within the four-entry tables below.
  if (form < 1 || form > 4) return 1;
  // Form 3 alone uses the long name, and the name class must come from the same field.
  const bool use_long = form == 3;
  const char* name = use_long ? club->long_name : club->short_name;
  const int cls = use_long ? club->long_name_class : club->short_name_class;
  // Sized for the longer of the two name fields plus one character, so either fits.
  char own[CLUB_LONG_NAME_SIZE + 1];
  copy_field(own, sizeof own, name);
  const std::size_t size = static_cast<std::size_t>(length);
  const char* tmpl = nullptr;
  // Tested before the second-team case, so reserve gives a B name to any national team, under-age
  // sides included.
  if (is_national_team(club) && reserve) {
    static const char* const quoted[4] = {"{}<%s - nation name>{} 'B'", "{}<%s - nation name>{} 'B'",
                                          "{}<%s - nation name>{} 'B'", "{}<%s - nation name>{} 'B' Squad"};
    static const char* const plain[4] = {"{}<%s - nation name>{} B", "{}<%s - nation name>{} B",
                                         "{}<%s - nation name>{} B", "{}<%s - nation name>{} B Squad"};
    tmpl = (quoted_b ? quoted : plain)[form - 1];
  } else if (is_national_team(club) && !is_second_national_team_index(club->id)) {
    // Forms 1 to 3 of a senior national team leave tmpl null and show the plain name.
    if (form == 4) tmpl = "{}<%s - nation_name>{} Squad";
  } else if (is_national_team(club)) {
    const bool u23 = g_under_23 && g_under_23(second_team_nation(club));
    static const char* const under23[4] = {"{}<%s - nation name>{} U23", "{}<%s - nation name>{} Under 23",
                                           "{}<%s - nation name>{} Under 23's", "{}<%s - nation name>{} Under 23 Squad"};
    static const char* const under21[4] = {"{}<%s - nation name>{} U21", "{}<%s - nation name>{} Under 21",
                                           "{}<%s - nation name>{} Under 21's", "{}<%s - nation name>{} Under 21 Squad"};
    tmpl = (u23 ? under23 : under21)[form - 1];
  } else if (reserve) {
    static const char* const reserves[4] = {"{}<%s - nation name>{} Reserves", "{}<%s - nation name>{} Reserve",
                                            "{}<%s - nation name>{} Reserves", "{}<%s - nation name>{} Reserve Squad"};
    tmpl = reserves[form - 1];
  } else if (form == 4) {
    tmpl = "{}<%s - nation_name>{} Main Squad";
  }
  if (tmpl)
    format_text(buffer, size, tmpl, cls, cls, own);
  else
    copy_field(buffer, length, own);
  return 1;
}

// Finds the other half of a pair from either end. is_first_team is written only when a pair
// matches, so callers set it beforehand.
CLUB* linked_club(const CLUB* club, int* is_first_team, int check) {
  if (!club) {
    report_failure(kSource, 16658);
    return nullptr;
  }
  // With check, the stored flag settles most calls before the table is searched.
  // check_linked_clubs passes 0 because it is about to set that flag.
  if (check && !club->linked_club_flag) return nullptr;
  // The argument is const; this is the writable record, needed to clear the flag below.
  CLUB* self = club_at(club->id);
  if (!is_key(club->nation, idx::SPAIN) && !is_key(club->nation, idx::GERMANY) && !is_key(club->nation, idx::PORTUGAL))
    return nullptr;
  for (const LinkedPair& pair : kPairs) {
    if (is_key(club->id, *pair.first)) {
      if (is_first_team) *is_first_team = 1;
      CLUB* side = *pair.side >= 0 ? club_at(*pair.side) : nullptr;
      // A first team whose side is not in the database loses its flag, so later checked calls
      // return at once.
      if (!side && self) self->linked_club_flag = 0;
      return side;
    }
    if (is_key(club->id, *pair.side)) {
      if (is_first_team) *is_first_team = 0;
      return club_at(*pair.first);
    }
  }
  return nullptr;
}

// Goes by the pair table alone, ignoring linked_club_flag and the nation. The first team must have
// a valid index.
int is_linked_side(const CLUB* club) {
  if (!club) {
    report_failure(kSource, 18515);
    return 0;
  }
  for (const LinkedPair& pair : kPairs)
    if (is_key(club->id, *pair.side) && *pair.first >= 0) return 1;
  return 0;
}

// The flags must be complete before the second loop, whose checked look-ups depend on them.
void check_linked_clubs() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB* other = linked_club(&db_clubs[i], nullptr, 0);
    db_clubs[i].linked_club_flag = other && other->nation >= 0 ? 1 : 0;
  }
  for (int32_t i = 0; i < db_club_count; ++i) {
    int first = 0;
    CLUB* side = linked_club(&db_clubs[i], &first, 1);
    // Both halves of a pair come up in the loop; requiring first handles the pair once, from its
    // first team.
    if (side && first) trim_pair(&db_clubs[i], side);
  }
}

// Relies on the flags left by check_linked_clubs; a pair without them is skipped.
void merge_linked_staff() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    int first = 0;
    CLUB* side = linked_club(&db_clubs[i], &first, 1);
    if (side && first) merge_pair(&db_clubs[i], side);
  }
}

int club_squad_with_linked(const CLUB* club, STAFF** list, int with_linked) {
  if (!club) {
    report_failure(kSource, 17099);
    return 0;
  }
  if (!list) return 0;
  // The caller's array must hold 100 entries with with_linked and 50 without, as the whole range
  // is cleared first.
  const int capacity = with_linked ? 2 * CLUB_SQUAD_SIZE : CLUB_SQUAD_SIZE;
  for (int i = 0; i < capacity; ++i) list[i] = nullptr;
  const CLUB* other = linked_club(club, nullptr, 1);
  if (!other) {
    // Without a linked side each player keeps his squad slot number, and empty slots stay null.
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) list[i] = staff_at(club->squad[i]);
    return 1;
  }
  // With a linked side the list is packed: this club's players first, then the other's, with gaps
  // only at the end.
  int k = 0;
  for (const CLUB* c : {club, other})
    for (int i = 0; i < CLUB_SQUAD_SIZE && k < capacity; ++i)
      if (STAFF* s = staff_at(c->squad[i])) list[k++] = s;
  return 1;
}

// Gathers everyone but the squad, this club before its linked side, and stops at max. Entries
// beyond the returned count are not touched, and a person holding two places is listed twice.
int list_club_staff(const CLUB* club, STAFF** list, int max) {
  if (!club) {
    report_failure(kSource, 18736);
    return 0;
  }
  if (!list || max <= 0) return 0;
  int n = 0;
  const CLUB* other = linked_club(club, nullptr, 1);
  for (const CLUB* c : {club, other}) {
    if (!c) continue;
    for (Place g : {Place::chairman, Place::directors, Place::manager, Place::assistant, Place::coaches,
                    Place::scouts, Place::physios})
      for (int i = 0; i < place_count(g) && n < max; ++i)
        if (STAFF* s = staff_at(get_place(*c, g, i))) list[n++] = s;
  }
  return n;
}

int club_has_reserve_side(const CLUB* club) {
  if (!club) {
    report_failure(kSource, 17406);
    return 0;
  }
  // The order matters: second national teams and linked pairs are ruled out before the nation
  // rules apply.
  if (is_second_national_team_index(club->id)) return 0;
  if (linked_club(club, nullptr, 1)) return 0;
  const int32_t n = club->nation;
  if (is_national_team(club)) {
    if (is_key(n, idx::SPAIN) || is_key(n, idx::NORWAY) || is_key(n, idx::ITALY) || is_key(n, idx::BRAZIL) || is_key(n, idx::ARGENTINA))
      return 0;
    const NATION* nation = nation_at(n);
    if (nation && (is_key(nation->continent, idx::OCEANIA) || is_key(nation->continent, idx::AFRICA))) return 0;
    return 1;
  }
  // In these three nations, the ones linked_club accepts, club sides get no reserve side even when
  // they have no linked partner.
  return is_key(n, idx::SPAIN) || is_key(n, idx::GERMANY) || is_key(n, idx::PORTUGAL) ? 0 : 1;
}

// Sorts a colour into one of ten groups for colours_clash. A missing or unlisted colour is
// reported and treated as group 2, the white group.
int colour_group(LINK colour) {
  if (colour >= 0) {
    struct Group {
      const int32_t* key;
      int group;
    };
    static const Group groups[] = {
        {&idx::COLOUR_BLACK, 1},    {&idx::COLOUR_BLUE_5, 1},   {&idx::COLOUR_WHITE, 2},    {&idx::COLOUR_GREY_1, 3},
        {&idx::COLOUR_GREY_2, 3},   {&idx::COLOUR_GREY_3, 3},   {&idx::COLOUR_GOLD, 4},     {&idx::COLOUR_YELLOW_1, 4},
        {&idx::COLOUR_YELLOW_2, 4}, {&idx::COLOUR_GREEN_1, 5},  {&idx::COLOUR_GREEN_2, 5},  {&idx::COLOUR_GREEN_3, 5},
        {&idx::COLOUR_BLUE_1, 6},   {&idx::COLOUR_BLUE_2, 6},   {&idx::COLOUR_BLUE_3, 6},   {&idx::COLOUR_BLUE_4, 6},
        {&idx::COLOUR_PURPLE_1, 7}, {&idx::COLOUR_PURPLE_2, 7}, {&idx::COLOUR_PURPLE_3, 7}, {&idx::COLOUR_PURPLE_4, 7},
        {&idx::COLOUR_PINK, 7},     {&idx::COLOUR_RED_1, 8},    {&idx::COLOUR_RED_2, 8},    {&idx::COLOUR_RED_3, 8},
        {&idx::COLOUR_ORANGE_1, 9}, {&idx::COLOUR_ORANGE_2, 9}, {&idx::COLOUR_BROWN_1, 10}, {&idx::COLOUR_BROWN_2, 10},
    };
    for (const Group& g : groups)
      if (colour == *g.key) return g.group;
  }
  report_failure(kSource, 16398);
  return 2;
}

int colours_clash(LINK a, LINK b) {
  const int ga = colour_group(a), gb = colour_group(b);
  if (ga == gb) return 1;
  // Tries both orders, so the clash rules need stating only once.
  auto pair = [&](int x, int y) { return (ga == x && gb == y) || (ga == y && gb == x); };
  // Red clashes with orange and with purple or pink.
  if (pair(8, 9) || pair(8, 7)) return 1;
  if (pair(6, 7)) {
    // Whichever argument is in group 7 decides: blue clashes with that whole group except
    // COLOUR_PURPLE_3.
    const LINK purple = ga == 7 ? a : b;
    return is_key(purple, idx::COLOUR_PURPLE_3) ? 0 : 1;
  }
  return 0;
}

namespace {
HUMAN_SEAT_FLAGS (*g_seat_flags)(int seat) = nullptr;
const STAFF* (*g_drawing_seat)() = nullptr;

// The walk of the two seat questions: an under-21 side that fails is asked again as its
// nation's senior team. False when the walk ends (any other club, or no senior team:
// reported with the caller's line).
bool walk_to_senior_team(const CLUB*& club, int line) {
  if (!is_second_national_team_index(club->id)) return false;
  club = club_at(first_national_team_index(club->id - (db_club_count - db_nation_count)));
  if (club && is_national_team(club)) return true;
  report_failure(kSource, line);
  return false;
}
}  // namespace

void set_human_seat_flags_lookup(HUMAN_SEAT_FLAGS (*lookup)(int seat)) { g_seat_flags = lookup; }
void set_drawing_seat_lookup(const STAFF* (*lookup)()) { g_drawing_seat = lookup; }

// Without a lookup, or for a negative seat, the flags are default values, so callers need no check
// of their own.
HUMAN_SEAT_FLAGS human_seat_flags(int seat) { return g_seat_flags && seat >= 0 ? g_seat_flags(seat) : HUMAN_SEAT_FLAGS{}; }

int is_human_managed_club(const CLUB* club, int any_state, int senior_only, STAFF** manager, int* seat) {
  // Reset before any exit, so a 0 answer always leaves null and -1 behind.
  if (manager) *manager = nullptr;
  if (seat) *seat = -1;
  if (!club) {
    report_failure(kSource, 14218);
    return 0;
  }
  // m keeps the first side's manager into the walk: the senior team answers only for him.
  int32_t m = -1;
  for (;;) {
    // Taken once a valid manager is known and then kept; while it is negative, the next round
    // reads the senior team's manager instead.
    if (m < 0) m = club->manager;
    const int s = seat_of_index(m);
    if (s >= 0 && club->manager == m) {
      const STAFF* person = &db_staff[m];
      const HUMAN_SEAT_FLAGS flags = human_seat_flags(s);
      // any_state accepts every seat; otherwise it has to be active and its holder not away.
      const bool counts = any_state || (person->seat_state == SEAT_ACTIVE && !flags.away);
      // senior_only skips the seat's flags. Without it a national team needs all_national_teams,
      // and any other club needs reserve_team.
      const bool side = senior_only || (is_national_team(club) ? flags.all_national_teams : flags.reserve_team);
      if (counts && side) {
        if (manager) *manager = &db_staff[m];
        if (seat) *seat = s;
        return 1;
      }
    }
    if (!walk_to_senior_team(club, 14262)) return 0;
    // The exemption covers just the club first asked about; the senior team reached by the walk
    // has to pass on all_national_teams.
    senior_only = 0;
  }
}

int is_club_of_screen_manager(const CLUB* club, int include_inactive, int senior_side) {
  if (!club) {
    report_failure(kSource, 14301);
    return 0;
  }
  for (;;) {
    const STAFF* m = g_drawing_seat ? g_drawing_seat() : nullptr;
    if (m && club->manager == m->id) {
      const HUMAN_SEAT_FLAGS flags = human_seat_flags(seat_of_index(m->id));
      // National teams need no reserve_team flag here, so once the walk reaches a senior team only
      // the away flag can still refuse its manager.
      if ((include_inactive || !flags.away) && (senior_side || is_national_team(club) || flags.reserve_team)) return 1;
    }
    if (!walk_to_senior_team(club, 14330)) return 0;
  }
}
