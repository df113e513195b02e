// Generated people and the people of a new game.
#include "people/generated_people.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "database/club_names.h"
#include "database/club_places.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/generated_names.h"
#include "database/index_globals.h"
#include "people/new_game_people.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

// Generates missing club staff, then shrinks the people tables to what the chosen database size
// keeps. create_virtual_staff drives it all: it fills staff places from a block of unused records,
// lets decide judge each person, and maps old indexes to new ones. Person links are rewritten
// through that map while the old tables still stand, because the records copied into the packed
// tables must already carry the new links. Placeholder players then fill the gap left between the
// kept people and the seats. Random draws happen along the whole path, so a change in the order of
// tests changes the people a given seed produces.
constexpr const char* kSource = "generated_people";

// The result is taken as 0 to n - 1: callers use it directly as an index, as in
// db_clubs[r(db_club_count)].
int r(int n) { return get_random(n); }
// True about once in n draws, so chance(20) keeps roughly 5 people in 100. Each call uses up a
// random number whatever the answer.
bool chance(int n) { return r(n) == 0; }

// A null nation counts as inactive, so results of lookups can be passed without a check.
bool active(const NATION* n) { return n && n->activity != 0; }

// The next record of the unused block, downwards from just below the seats.
class VirtualBlock {
 public:
  // Hands out indexes downwards: with 1000 records and 16 seats the calls give 983, 982, 981 and
  // so on. The caller makes the record used by setting its type; used_ alone already prevents
  // handing it out twice.
  STAFF* next() {
    if (used_ >= VIRTUAL_PEOPLE) return fail();
    STAFF* s = staff_at(db_staff_count - HUMAN_SEATS - 1 - used_);
    // A record in use is never taken: the block ends where the people of the data begin.
    if (!s || s->person_type != PERSON_UNUSED) return fail();
    ++used_;
    return s;
  }
  bool failed() const { return failed_; }

 private:
  // The failure is reported once per block, however often next is called afterwards.
  STAFF* fail() {
    if (!failed_) report_failure(kSource, __LINE__);
    failed_ = true;
    return nullptr;
  }
  int used_ = 0;
  bool failed_ = false;
};

// Names of the nation, no common name, type 1 and a birth date in 1940..1965.
void make_generated_person(STAFF& s, const NATION* nation) {
  s.first_name = first_name_index(random_first_name(nation));
  s.second_name = second_name_index(random_second_name(nation));
  s.common_name = common_name_index(free_common_name());
  // This type takes the record out of the unused ones. Left as PERSON_UNUSED, it would be dropped
  // by decide.
  s.person_type = PERSON_NON_PLAYER;
  // Days stop at 27, so the date exists in February as well.
  const int day = 1 + r(27);
  const int month = r(11);
  const int year = 1940 + r(26);
  s.birth_date.set_date(day, month, year, -1);
}

// Counts a place by whether its link reaches a record. fill_places looks for empty places with the
// same test, so the count and the search agree.
int filled(const CLUB& c, Place g) {
  int n = 0;
  for (int i = 0; i < place_count(g); ++i) n += staff_at(get_place(c, g, i)) != nullptr;
  return n;
}

// Gives false just when the block runs out; people placed before that stay. A club of reputation
// 5500 with five coach places wants three, so with one coach present two are generated.
bool fill_places(VirtualBlock& block, int32_t club_index, Place g, int job) {
  CLUB& c = db_clubs[club_index];
  const int wanted = wanted_staff(c.reputation, place_count(g));
  int have = filled(c, g);
  while (have < wanted) {
    int slot = -1;
    // The search starts from the first place each time, so gaps between filled places are used up
    // first.
    for (int i = 0; i < place_count(g) && slot < 0; ++i)
      if (!staff_at(get_place(c, g, i))) slot = i;
    if (slot < 0) break;
    STAFF* s = block.next();
    if (!s) return false;
    make_generated_person(*s, nation_of(&c));
    name_apart(s, &c, nation_of(&c));
    s->nationality = c.nation;
    // The tie is held on both sides: the club's place holds the person's id, and the person holds
    // the club's index and job.
    set_place(c, g, slot, s->id);
    s->club = club_index;
    s->club_job = static_cast<int8_t>(job);
    ++have;
  }
  return true;
}

// A_LOWER_DIVISION does not count as a division here, nor does a null club or a link to no
// competition.
bool plays_in_division(const CLUB* club) {
  return club && comp_at(club->division) && club->division != idx::A_LOWER_DIVISION;
}

// The type of a person and his records are separate facts, so code that reads an ability tests for
// the record too.
bool has_playing(const STAFF& s) { return player_data_of(&s) != nullptr; }
bool has_non_playing(const STAFF& s) { return non_player_data_of(&s) != nullptr; }
bool type_non_player(const STAFF& s) { return s.person_type == PERSON_NON_PLAYER || s.person_type == PERSON_BOTH; }
bool type_player(const STAFF& s) { return s.person_type == PERSON_PLAYER || s.person_type == PERSON_BOTH; }
// Potentials of -1 and -2 are marks, not low numbers, and count as reaching the limit whatever it
// is.
bool marked_or_at_least(int potential, int limit) { return potential >= limit || potential == -1 || potential == -2; }

// The best people of every nationality, protected in a Maximum game.
std::vector<bool> protected_people() {
  std::vector<bool> keep(static_cast<std::size_t>(db_staff_count), false);
  struct Lists {
    std::vector<int32_t> non_players, players;
  };
  std::vector<Lists> lists(static_cast<std::size_t>(db_nation_count));
  // Keeps the best people up to the room given. With room for three and abilities 90, 120 and 100
  // held, a person of 110 replaces the 90; one of 100 then changes nothing, since a tie leaves the
  // earlier person in place.
  auto enter = [](std::vector<int32_t>& list, std::size_t room, int32_t person, auto ability) {
    if (list.size() < room) {
      list.push_back(person);
      return;
    }
    std::size_t lowest = 0;
    for (std::size_t k = 1; k < list.size(); ++k)
      if (ability(list[k]) < ability(list[lowest])) lowest = k;
    if (!list.empty() && ability(person) > ability(list[lowest])) list[lowest] = person;
  };
  // These two read through the record without a null check, so a person may enter a list only
  // after the record test below.
  auto np_ability = [](int32_t i) { return static_cast<int>(non_player_data_of(&db_staff[i])->current_ability); };
  auto p_ability = [](int32_t i) { return static_cast<int>(player_data_of(&db_staff[i])->current_ability); };
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& s = db_staff[i];
    const NATION* n = nationality_of(&s);
    if (!n) continue;
    // The level is held to 5..15 and scales the room: 15 gives 10 non-players and 100 players, 5
    // gives 3 and 33.
    const int q = std::clamp<int>(nation_level(*n), 5, 15);
    Lists& l = lists[static_cast<std::size_t>(n->id)];
    // A person of type PERSON_BOTH can enter both lists; either one is enough to protect him.
    if (type_non_player(s) && has_non_playing(s)) enter(l.non_players, static_cast<std::size_t>(10 * q / 15), i, np_ability);
    if (type_player(s) && has_playing(s)) enter(l.players, static_cast<std::size_t>(100 * q / 15), i, p_ability);
  }
  for (const Lists& l : lists) {
    for (int32_t i : l.non_players) keep[static_cast<std::size_t>(i)] = true;
    for (int32_t i : l.players) keep[static_cast<std::size_t>(i)] = true;
  }
  return keep;
}

// The first test that answers decides. A person who fails one draw goes on to the later tests, so
// several chances can add up, and whoever passes through them all is left to the final draw.
bool decide(const STAFF& s, int32_t index, int size, bool protect) {
  const bool maximum = size == DATABASE_MAXIMUM, minimum = size == DATABASE_MINIMUM, small = !maximum;
  // Unused records go first, before protection is looked at; seats stay even when their record is
  // unused.
  if (!is_seat_index(index) && s.person_type == PERSON_UNUSED) return false;
  if (protect || is_seat_index(index)) return true;
  const NATION* nation = nationality_of(&s);
  const NATION* second = nation_at(s.second_nationality);
  const CLUB* club = club_of(&s);
  const NATION* club_nation = nation_of(club);
  // A club in an active nation's league (a Welsh club in the English pyramid) keeps its
  // squad as that nation's clubs do: without it the club cannot field a side.
  if (const NATION* league_nation = nation_of(division_of(club)); !active(club_nation) && active(league_nation))
    club_nation = league_nation;
  // In a Maximum game one tie to an active nation is enough: nationality, second nationality or
  // the club's nation.
  if (maximum && (active(nation) || active(second) || active(club_nation))) return true;
  if (small) {
    // In the smaller sizes a place in a division keeps a person of an active nation outright;
    // outside one he has a chance of 1 in 20 here.
    if (active(nation)) {
      if (plays_in_division(club)) return true;
      if (chance(20)) return true;
    }
    if (active(second) && plays_in_division(club) && chance(50)) return true;
    if (active(club_nation)) {
      if (plays_in_division(club)) return true;
      if (chance(35)) return true;
    }
  }
  const CLUB* team = national_team_of(&s);
  if (is_national_team(team) && (s.national_job == JOB_MANAGER || s.national_job == JOB_PLAYER_MANAGER)) return true;
  if (club && club->reputation >= 7500) {
    if (maximum) return true;
    if (club_nation && club_nation->strength > 10 && chance(3)) return true;
  }
  if (maximum && s.international_caps > 0) return true;
  // This needs the pure non-player type. Someone who is also a player must qualify by another
  // test.
  if (small && active(club_nation) && s.person_type == PERSON_NON_PLAYER) return true;
  // Records are considered only where the type agrees, so a playing record on a pure non-player
  // does not help him in the tests below.
  const NON_PLAYER* np = type_non_player(s) ? non_player_data_of(&s) : nullptr;
  const PLAYER* p = type_player(s) ? player_data_of(&s) : nullptr;
  if (maximum && np &&
      (np->current_ability >= 150 || marked_or_at_least(np->potential_ability, 150) || np->home_reputation >= 160 ||
       np->current_reputation >= 155))
    return true;
  if (np && np->world_reputation >= 150) return true;
  if (p && p->current_ability >= 150) return true;
  // High potential or home and current reputation save a player in Normal and Maximum games, not
  // in Minimum ones.
  if (!minimum && p &&
      (marked_or_at_least(p->potential_ability, 150) || p->home_reputation >= 160 || p->current_reputation >= 155))
    return true;
  if (p && p->world_reputation >= 150) return true;
  // In a Minimum game nations of strength below 6 lose everyone who got this far; strengths 6 to 9
  // let one in eight go on.
  if (minimum && nation) {
    if (nation->strength < 6) return false;
    if (nation->strength < 10 && r(8) != 0) return false;
  }
  if (small) {
    // Potentials of -1 and -2 are below 80 as plain numbers, so a marked player who reaches this
    // line faces the draw. A person with two weak records faces two draws, which lets through 1 in
    // 64.
    if (has_playing(s) && player_data_of(&s)->potential_ability < 80 && r(8) != 0) return false;
    if (has_non_playing(s) && non_player_data_of(&s)->potential_ability < 80 && r(8) != 0) return false;
  }
  // Combined example: in a Minimum game a player of potential 70 from a nation of strength 8 stays
  // with a chance of 1/8 x 1/8 x 1/75, or 1 in 4800.
  return chance(maximum ? 25 : minimum ? 75 : 50);
}

// A dropped person, an empty link and an index beyond the map all give NO_LINK, so no link is left
// on somebody else's new index.
LINK mapped(const std::vector<int32_t>& map, LINK person) {
  return person >= 0 && static_cast<std::size_t>(person) < map.size() ? map[static_cast<std::size_t>(person)] : NO_LINK;
}

// May run just once for a map: a second pass would read the new indexes as old ones and scramble
// the links.
void rewrite_person_links(const std::vector<int32_t>& map) {
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    FOR_EACH_LINK(club.favoured_staff, k) club.favoured_staff[k] = mapped(map, club.favoured_staff[k]);
    FOR_EACH_LINK(club.disliked_staff, k) club.disliked_staff[k] = mapped(map, club.disliked_staff[k]);
    for (Place g : {Place::chairman, Place::directors, Place::manager, Place::assistant, Place::squad, Place::coaches,
                    Place::scouts, Place::physios})
      for (int i = 0; i < place_count(g); ++i) set_place(club, g, i, mapped(map, get_place(club, g, i)));
    FOR_EACH_LINK(club.selected_team, k) club.selected_team[k] = mapped(map, club.selected_team[k]);
  }
  for (int32_t i = 0; i < db_non_player_count; ++i) {
    NON_PLAYER& n = db_non_players[i];
    FOR_EACH_LINK(n.people, k) n.people[k] = mapped(map, n.people[k]);
  }
  for (int32_t i = 0; i < db_staff_preference_count; ++i) {
    STAFF_PREFERENCES& p = db_staff_preferences[i];
    FOR_EACH_LINK(p.favourite_people, k) p.favourite_people[k] = mapped(map, p.favourite_people[k]);
    FOR_EACH_LINK(p.disliked_people, k) p.disliked_people[k] = mapped(map, p.disliked_people[k]);
  }
  // History records stay when their person goes; just the link in them becomes NO_LINK.
  for (int32_t i = 0; i < db_staff_history_count; ++i)
    db_staff_history[i].person = mapped(map, db_staff_history[i].person);
  for (int32_t i = 0; i < db_staff_comp_history_count; ++i) {
    STAFF_COMP_HISTORY& h = db_staff_comp_history[i];
    h.first_person = mapped(map, h.first_person);
    h.second_person = mapped(map, h.second_person);
    h.third_person = mapped(map, h.third_person);
  }
}

// Grows a table to hold count records (the new ones zeroed); it may move. Fatal without memory.
template <class T>
void ensure_capacity(T*& table, int64_t& capacity, int64_t count) {
  // Counts are in records, not bytes. Growing from 100 to 130 keeps the first 100 and zeroes the
  // last 30. Pointers into the old table are invalid afterwards.
  if (count <= capacity) return;
  auto* grown = static_cast<T*>(std::realloc(table, static_cast<std::size_t>(count) * sizeof(T)));
  if (!grown) fatal_failure(kSource, __LINE__, nullptr, FailureKind::memory);
  std::memset(static_cast<void*>(grown + capacity), 0, static_cast<std::size_t>(count - capacity) * sizeof(T));
  table = grown;
  capacity = count;
}

// Builds the record from zero and assigns it whole, so nothing of the person who held this index
// before survives. The player and preference indexes are stored as given; the caller fills those
// records.
void set_up_placeholder(STAFF& s, int32_t index, int32_t player, int32_t preferences, int32_t nationality) {
  STAFF p{};
  p.id = index;
  p.first_name = p.second_name = p.common_name = NAME_TO_GENERATE;
  // The same year as the birth date that create_virtual_staff sets.
  p.age = 1982;
  p.nationality = nationality;
  p.second_nationality = NO_LINK;
  p.national_team = NO_LINK;
  p.national_job_date = DEFAULT_RECORD_DATE;
  p.national_contract_end = DEFAULT_RECORD_DATE;
  p.club = NO_LINK;
  p.club_job = JOB_PLAYER;
  p.club_job_date = DEFAULT_RECORD_DATE;
  p.contract_end = DEFAULT_RECORD_DATE;
  p.squad_flags = 2;
  p.person_type = PERSON_PLAYER;
  p.player_data = player;
  p.preferences = preferences;
  p.non_player_data = NO_LINK;
  s = p;
}

}  // namespace

// At reputation 5500, five places give 6000 * 5 / 10000 = 3. At 2500, three places give 0, raised
// to 1. From 9500 upwards every place is wanted, and the cap stops 12000 from asking for six of
// five.
int wanted_staff(int reputation, int places) {
  int wanted = (reputation + 500) * places / 10000;
  if (wanted < 2) wanted = 1;
  return std::min(wanted, places);
}

// One block serves all kinds in turn: coaches of all clubs, then scouts, physios and managers. If
// it runs out, the later kinds are the ones that go short.
int generate_non_playing_staff() {
  VirtualBlock block;
  struct Kind {
    Place place;
    int job;
  };
  for (Kind k : {Kind{Place::coaches, JOB_COACH}, Kind{Place::scouts, JOB_SCOUT}, Kind{Place::physios, JOB_PHYSIO}})
    for (int32_t c = 0; c < db_club_count; ++c) {
      const CLUB& club = db_clubs[c];
      if (is_national_team(&club) || !active(nation_of(&club)) || is_linked_side(&club)) continue;
      if (!fill_places(block, c, k.place, k.job)) return 0;
    }
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (staff_at(club.manager)) continue;
    // A club without a manager calls for one if it is a national team, if it is active, in a
    // competition and has a reputation, or if its reputation is above 7500 anywhere.
    const bool wanted = is_national_team(&club) ||
                        (active(nation_of(&club)) && comp_at(club.division) && club.reputation != 0) ||
                        club.reputation > 7500;
    if (!wanted) continue;
    STAFF* s = block.next();
    if (!s) return 0;
    make_generated_person(*s, nation_of(&club));
    name_apart(s, &club, nation_of(&club));
    // The club serves for the choice of names. The manager himself stays without club, national
    // team and nationality, and the club's own link is not set here.
    s->club_job = JOB_MANAGER;
    s->national_job = JOB_MANAGER;
    s->club = NO_LINK;
    s->national_team = NO_LINK;
    s->nationality = NO_LINK;
  }
  return 1;
}

void create_virtual_staff(int database_size) {
  if (db_nation_count <= 0 || !db_nations) {
    report_failure(kSource, __LINE__);
    return;
  }
  // The result is not needed: if the block ran out, the pass goes on with those generated so far.
  // They face the same choice as the people of the data.
  generate_non_playing_staff();
  const int32_t before = db_staff_count;
  const std::vector<bool> protect =
      database_size == DATABASE_MAXIMUM ? protected_people() : std::vector<bool>(static_cast<std::size_t>(before), false);
  std::vector<int32_t> kept;
  kept.reserve(static_cast<std::size_t>(before));
  for (int32_t i = 0; i < before; ++i)
    if (decide(db_staff[i], i, database_size, protect[static_cast<std::size_t>(i)])) kept.push_back(i);
  const int32_t s_count = static_cast<int32_t>(kept.size());
  int32_t seats = 0;
  for (int32_t i : kept) seats += is_seat_index(i);

  // Placeholders.
  int32_t r_count = static_cast<int32_t>(s_count * (database_size == DATABASE_MAXIMUM ? 0.01 : 0.02));
  // The people's table is not grown below, so kept people and placeholders together must not
  // exceed its old count. The headroom is left free as well, down to no placeholders at all.
  if (s_count + r_count + PEOPLE_HEADROOM > before) r_count = std::max(0, before - s_count - PEOPLE_HEADROOM);

  // Old to new indexes: the others in their old order, the seats last, after the placeholders.
  std::vector<int32_t> map(static_cast<std::size_t>(before), NO_LINK);
  // With 100 kept, 16 of them seats, and 2 placeholders, the others get 0..83, the placeholders
  // 84..85 and the seats 86..101.
  int32_t next = 0, next_seat = s_count - seats + r_count;
  for (int32_t i : kept) map[static_cast<std::size_t>(i)] = is_seat_index(i) ? next_seat++ : next++;
  rewrite_person_links(map);

  // Compact the people and their records, in the old order.
  std::vector<STAFF> people(static_cast<std::size_t>(s_count + r_count));
  std::vector<PLAYER> players;
  std::vector<NON_PLAYER> non_players;
  std::vector<STAFF_PREFERENCES> preferences;
  for (int32_t i : kept) {
    // Works on a copy: the lookups below go by the old record, whose links still lead into the old
    // tables, while the copy receives the new ones.
    STAFF s = db_staff[i];
    s.id = map[static_cast<std::size_t>(i)];
    if (const PLAYER* p = player_data_of(&db_staff[i])) {
      players.push_back(*p);
      players.back().id = static_cast<int32_t>(players.size() - 1);
      s.player_data = players.back().id;
    } else {
      s.player_data = NO_LINK;
    }
    if (const NON_PLAYER* n = non_player_data_of(&db_staff[i])) {
      non_players.push_back(*n);
      non_players.back().id = static_cast<int32_t>(non_players.size() - 1);
      s.non_player_data = non_players.back().id;
    } else {
      s.non_player_data = NO_LINK;
    }
    if (const STAFF_PREFERENCES* f = preferences_of(&db_staff[i])) {
      preferences.push_back(*f);
      preferences.back().id = static_cast<int32_t>(preferences.size() - 1);
      s.preferences = preferences.back().id;
    } else {
      s.preferences = NO_LINK;
    }
    // Stored by new index rather than appended, since the seats lie beyond the gap kept for
    // placeholders.
    people[static_cast<std::size_t>(s.id)] = s;
  }
  const int32_t p_count = static_cast<int32_t>(players.size());
  const int32_t n_count = static_cast<int32_t>(non_players.size());
  const int32_t f_count = static_cast<int32_t>(preferences.size());

  // The tables only shrink, except where the new records do not fit the old ones.
  int64_t player_capacity = db_player_count + PEOPLE_HEADROOM;
  int64_t non_player_capacity = db_non_player_count;
  int64_t preference_capacity = db_staff_preference_count;
  // Room is made before any count changes, because the capacities above come from the old counts.
  ensure_capacity(db_players, player_capacity, static_cast<int64_t>(p_count) + r_count + PEOPLE_HEADROOM);
  ensure_capacity(db_non_players, non_player_capacity, static_cast<int64_t>(n_count) + 10);
  ensure_capacity(db_staff_preferences, preference_capacity, static_cast<int64_t>(f_count) + r_count);
  if (!players.empty()) std::memcpy(db_players, players.data(), players.size() * sizeof(PLAYER));
  if (!non_players.empty()) std::memcpy(db_non_players, non_players.data(), non_players.size() * sizeof(NON_PLAYER));
  if (!preferences.empty())
    std::memcpy(db_staff_preferences, preferences.data(), preferences.size() * sizeof(STAFF_PREFERENCES));
  if (!people.empty()) std::memcpy(db_staff, people.data(), people.size() * sizeof(STAFF));
  db_staff_count = s_count + r_count;
  db_player_count = p_count + r_count;
  db_staff_preference_count = f_count + r_count;
  db_non_player_count = n_count + 10;
  // The people's table keeps its old size; the records past the new counts are old
  // people's, none of them generated.
  db_staff_headroom = static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(before) + db_staff_headroom - db_staff_count, 0, PEOPLE_HEADROOM));
  db_player_headroom = static_cast<int32_t>(std::min<int64_t>(player_capacity - db_player_count, PEOPLE_HEADROOM));
  clear_reserved_people();

  // Ten more staff records, copies of kept ones under their own new indexes.
  for (int k = 0; k < 10; ++k) {
    // The source is drawn from the first n_count records, so a copy is never made from another of
    // the ten.
    NON_PLAYER& n = db_non_players[n_count + k];
    if (n_count > 0) {
      const int32_t from = r(n_count);
      n = db_non_players[from];
    } else {
      std::memset(static_cast<void*>(&n), 0, sizeof n);
      // Zero is a valid person index, so cleared links must be set apart from the zeroed bytes.
      CLEAR_LINKS(n.people);
    }
    // Set after the copy, which brings the source's id along.
    n.id = n_count + k;
  }

  for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].player_count = 0;
  const int32_t real_people = s_count - seats;
  // Guards the search for a nationality below, which would not end if nobody had one.
  bool any_nationality = false;
  for (int32_t i = 0; i < real_people; ++i) {
    const STAFF& s = db_staff[i];
    NATION* n = nationality_of(&s);
    any_nationality = any_nationality || n;
    if (n && player_data_of(&s)) ++n->player_count;
  }

  // The placeholders, downwards from just below the seats.
  for (int32_t i = 0; i < r_count; ++i) {
    const int32_t at = real_people + r_count - 1 - i;
    const int32_t player = p_count + r_count - 1 - i, pref = f_count + r_count - 1 - i;
    STAFF& s = db_staff[at];
    set_up_placeholder(s, at, player, pref, NO_LINK);
    // Scales the random number to a day from 0 to 364 of the year 1982.
    const int d = std_random();
    s.birth_date = make_record_date(d * 365 / (STD_RANDOM_MAX + 1), 1982);
    // Without one kept person of a nationality the placeholder has none (the set-up of
    // people gives him one).
    if (any_nationality && real_people > 0) {
      // Draws until a person with a nationality turns up, so nationalities come in proportion to
      // the kept people: if 300 of 1000 share one, about 30 placeholders in 100 get it.
      for (;;) {
        const STAFF& other = db_staff[r(real_people)];
        if (nationality_of(&other)) {
          s.nationality = other.nationality;
          ++db_nations[other.nationality].player_count;
          break;
        }
      }
    }
    STAFF_PREFERENCES& f = db_staff_preferences[pref];
    f.id = pref;
    // The slot may still hold an old person's preferences, so all four lists are emptied.
    CLEAR_LINKS(f.favourite_clubs);
    CLEAR_LINKS(f.disliked_clubs);
    CLEAR_LINKS(f.favourite_people);
    CLEAR_LINKS(f.disliked_people);
    if (chance(10) && db_club_count > 0) {
      int32_t best = NO_LINK;
      int64_t best_value = 0;
      // Fifty random clubs are looked at and the best of the placeholder's nation wins, by
      // reputation plus attendance. If none fits, the link stays NO_LINK.
      for (int k = 0; k < 50; ++k) {
        const CLUB& c = db_clubs[r(db_club_count)];
        if (c.nation != s.nationality || s.nationality < 0) continue;
        const int64_t value = static_cast<int64_t>(c.reputation) + c.average_attendance;
        if (best == NO_LINK || value > best_value) {
          best = c.id;
          best_value = value;
        }
      }
      f.favourite_clubs[0] = best;
    }
    PLAYER& p = db_players[player];
    std::memset(static_cast<void*>(&p), 0, sizeof p);
    p.id = player;
    // About 1 in 100 gets -2 and 1 in 50 of the others gets -1; the rest keep the zero from the
    // clearing above.
    if (chance(100)) p.potential_ability = -2;
    else if (chance(50)) p.potential_ability = -1;
  }
}
