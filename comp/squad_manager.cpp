// Squad numbers and European registration.
#include "comp/squad_manager.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "comp/comp.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "match/team_selection.h"
#include "news/news.h"
#include "platform/archive.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "text/format.h"

// Hands out shirt numbers and fills the European registration lists, for computer-run clubs
// directly and for human managers by sending news. Numbering ranks a squad with the team picker,
// lets each player keep or take a number by his rank, writes the result to the contracts and then
// fills gaps by position. Registration runs in three phases: the first wipes every person's mark,
// the later two build on the marks left by the phase before, so the phases have to run in order.
// The parameters put into the news items here are read back by position when their texts are made.
SQUAD_MANAGER* squad_manager = nullptr;

// Slot order matters: allocate_club_numbers offers the player at rank i the number i + 1, so with
// no empty slot the eleven on the pitch are offered 1 to 11 and the bench 12 to 20.
const int16_t NUMBERING_FORMATION[NUMBERING_PITCH + NUMBERING_BENCH] = {
    1, 2052, 132, 528, 516, 516, 2064, 528, 576, 576, 144, 16, 1, 4, 64, 64, 16, 4, 64, 4};
// Eleven pitch and fourteen bench slots make 25, the same as REGISTRATION_LIMIT, so a full pick
// fills a whole registration list.
const int16_t REGISTRATION_FORMATION[NUMBERING_PITCH + REGISTRATION_BENCH] = {
    1, 2052, 132, 528, 516, 516, 2064, 528, 576, 576, 144, 16, 1, 4, 64, 64, 16, 4, 64, 1, 4, 64, 64, 16, 4};

namespace {

constexpr const char* kSource = "squad_manager";

// The first team of a B team, none for any other club.
const CLUB* parent_club_of(const CLUB* club) {
  // Starts at 1, so the linked club counts as the parent only if the call sets this to 0.
  int first = 1;
  const CLUB* other = club ? linked_club(club, &first, 1) : nullptr;
  return other && first == 0 ? other : nullptr;
}

// The squad members with playing data, in squad order.
void add_players(const CLUB* club, std::vector<STAFF*>& out, std::size_t max) {
  if (!club) return;
  // The limit is on the whole output, not on this call: when a parent club is added second, its
  // players only get the room the first club left.
  for (int i = 0; i < CLUB_SQUAD_SIZE && out.size() < max; ++i) {
    STAFF* s = staff_at(club->squad[i]);
    // The search keeps a person who stands in both squads from being listed twice.
    if (s && player_at(s->player_data) && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  }
}

const STAFF_CONTRACT* contract_with(const STAFF* person, const CLUB* club) {
  return contract_manager && person && club ? contract_manager->get_contract_with_club(person, club) : nullptr;
}

// The sign records who ran the club when the number was given: 7 is stored as 7 under a human
// manager and as -7 under the computer. Code that compares numbers therefore takes the absolute
// value first.
int8_t signed_number(const CLUB* club, int n) {
  return static_cast<int8_t>(club_has_human_manager(club) ? n : -n);
}

// Later birth first, then by name.
bool younger_first(const STAFF* a, const STAFF* b) {
  const DATE da = a->birth_date, db = b->birth_date;
  if (da.get_year() != db.get_year()) return da.get_year() > db.get_year();
  if (da.get_day_of_year() != db.get_day_of_year()) return da.get_day_of_year() > db.get_day_of_year();
  char na[PERSON_NAME_CAPACITY] = "", nb[PERSON_NAME_CAPACITY] = "";
  staff_name(a, na, PERSON_NAME_CAPACITY, 1);
  staff_name(b, nb, PERSON_NAME_CAPACITY, 1);
  // Equal names fall back to the id, so two different people never tie and the unstable std::sort
  // still gives one fixed order.
  const int c = std::strcmp(na, nb);
  return c != 0 ? c < 0 : a->id < b->id;
}

// The preferred numbers of the player's position ratings, best first.
std::vector<int> preferred_numbers(const PLAYER& p) {
  // The first matching role decides, so a player rated 15 both in goal and in attack is offered
  // only number 1. An empty result leaves the choice to the caller's general search.
  if (p.goalkeeper >= 15) return {1};
  if (p.sweeper > 14 || p.defender > 14) {
    // The right side is tested first: a defender rated 15 on both sides wants 2, one rated 15 only
    // on the left wants 3, and one with neither wants 4 to 6.
    if (p.right_side >= 15) return {2};
    if (p.left_side < 15) return {4, 5, 6};
    return {3};
  }
  if (p.defensive_midfielder > 14 || p.midfielder > 14 || p.attacking_midfielder > 14) return {6, 7, 8};
  if (p.attacker > 14) return {8, 9, 10, 11};
  return {};
}

}  // namespace

SQUAD_MANAGER::SQUAD_MANAGER(const char* archive) {
  if (archive) load_from_disk(archive);
}

// The division's rule decides first. A club whose division has no fixed numbers gets false even
// for a competition that has them.
bool SQUAD_MANAGER::club_uses_squad_numbers(const CLUB* club, int32_t competition) const {
  if (!club) {
    report_failure(kSource, __LINE__);
    return false;
  }
  const COMP_RECORD* division = division_of(club);
  const COMP* own = division ? comp_object(division->id) : nullptr;
  if (!own || !(own->squad_rules & SQUAD_RULE_NUMBERS)) return false;
  if (competition == -1) return true;
  const COMP* other = comp_object(competition);
  return other && (other->squad_rules & SQUAD_RULE_NUMBERS);
}

int8_t SQUAD_MANAGER::get_squad_number(const STAFF* person, const CLUB* club) const {
  if (!person || !club) return 0;
  // People with ids from this bound upward have their number read from the player record, capped
  // at 50, instead of from a contract.
  if (contract_manager && person->id >= contract_manager->people()) {
    const PLAYER* p = player_at(person->player_data);
    return p ? static_cast<int8_t>(std::min<int>(p->squad_number, SQUAD_NUMBER_MAX)) : 0;
  }
  const STAFF_CONTRACT* c = contract_with(person, club);
  return c ? c->squad_number : 0;
}

bool SQUAD_MANAGER::set_squad_number(const STAFF* person, const CLUB* club, int number) {
  // The range is checked before the narrowing to int8_t below. A missing contract, in contrast,
  // returns false without a report.
  if (number < -SQUAD_NUMBER_MAX || number > SQUAD_NUMBER_MAX) {
    report_failure(kSource, __LINE__);
    return false;
  }
  STAFF_CONTRACT* c = contract_manager && person && club ? contract_manager->get_contract_with_club(person, club)
                                                        : nullptr;
  if (!c) return false;
  c->squad_number = static_cast<int8_t>(number);
  return true;
}

void SQUAD_MANAGER::assign_squad_numbers(const CLUB* club, const STAFF* person) {
  if (!club || !person || get_squad_number(person, club) != 0) return;
  const PLAYER* p = player_at(person->player_data);
  if (!p) return;
  bool used[SQUAD_NUMBER_MAX + 1] = {};
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* s = staff_at(club->squad[i]);
    if (!s || !player_at(s->player_data)) continue;
    // Players without a number mark index 0, which does no harm because the searches below start
    // at 1 or higher.
    used[std::abs(get_squad_number(s, club))] = true;
  }
  int n = 0;
  for (int want : preferred_numbers(*p))
    if (!used[want]) {
      n = want;
      break;
    }
  // When the preferred numbers are gone, 12 to 50 are tried upward and then 11 to 1 downward, so
  // low numbers go last. An attacker who finds 8 to 11 used and 12 free gets 12. With all fifty
  // used, n stays 0 and nothing is stored.
  for (int k = 12; n == 0 && k <= SQUAD_NUMBER_MAX; ++k)
    if (!used[k]) n = k;
  for (int k = 11; n == 0 && k >= 1; --k)
    if (!used[k]) n = k;
  if (n != 0) set_squad_number(person, club, signed_number(club, n));
}

// Works on a local array of absolute numbers indexed by rank, and writes to the contracts only
// once every rank has been settled. Without the flag a number is kept only on its own side of the
// line between 11 and 12.
void SQUAD_MANAGER::allocate_club_numbers(const CLUB* club, int flag) {
  if (!club) return;
  std::vector<STAFF*> squad;
  add_players(club, squad, CLUB_SQUAD_SIZE);
  add_players(parent_club_of(club), squad, CLUB_SQUAD_SIZE);
  if (squad.empty()) return;

  // The picker's twenty first, then the rest youngest first.
  STAFF* picked[NUMBERING_PITCH + NUMBERING_BENCH] = {};
  pick_best_team(squad.data(), static_cast<int8_t>(squad.size()), NUMBERING_FORMATION, NUMBERING_PITCH,
                 NUMBERING_BENCH, picked, 0, club);
  std::vector<STAFF*> order;
  for (STAFF* s : picked)
    if (s && std::find(order.begin(), order.end(), s) == order.end()) order.push_back(s);
  std::vector<STAFF*> rest;
  for (STAFF* s : squad)
    if (std::find(order.begin(), order.end(), s) == order.end()) rest.push_back(s);
  std::sort(rest.begin(), rest.end(), younger_first);
  order.insert(order.end(), rest.begin(), rest.end());

  const int count = static_cast<int>(order.size());
  std::vector<int> number(static_cast<std::size_t>(count), 0);
  std::vector<bool> eligible(static_cast<std::size_t>(count), false);
  for (int i = 0; i < count; ++i) number[i] = std::abs(get_squad_number(order[i], club));
  // Looks at later ranks too, so a number still held further down the order is not handed to
  // someone above.
  auto held_by_other = [&](int n, int self) {
    for (int j = 0; j < count; ++j)
      if (j != self && number[j] == n) return true;
    return false;
  };
  for (int i = 0; i < count; ++i) {
    const STAFF_CONTRACT* c = contract_with(order[i], club);
    const int status = c ? squad_status(*c) : 0;
    eligible[i] = c && status != SQUAD_STATUS_YOUNGSTER && status != SQUAD_STATUS_NOT_NEEDED;
    // From the twenty-second rank on, youngsters, players not needed and those without a contract
    // here lose their number. The same players ranked higher are still numbered.
    if (i >= 21 && !eligible[i]) {
      number[i] = 0;
      continue;
    }
    const int n = number[i];
    if (n != 0) {
      bool earlier = false;
      // Of two players holding the same number, the one ranked first has the claim.
      for (int j = 0; j < i; ++j) earlier = earlier || number[j] == n;
      bool keep = !earlier;
      // Example without the flag: the player at index 14 holds 9, which belongs to the first
      // eleven, so he loses it and is offered 15 below.
      if (keep && !flag) keep = n <= 11 ? i < 11 : i >= 11;
      if (!keep) number[i] = 0;
    }
    if (number[i] == 0 && i + 1 <= SQUAD_NUMBER_MAX && !held_by_other(i + 1, i)) number[i] = i + 1;
  }
  // Zeros are written as well, and before the next loop: assign_squad_numbers leaves alone anyone
  // who still has a number and reads the used ones from the contracts.
  for (int i = 0; i < count; ++i)
    if (contract_with(order[i], club)) set_squad_number(order[i], club, number[i] ? signed_number(club, number[i]) : 0);
  for (int i = 0; i < count && i < 40; ++i)
    if (eligible[i] && number[i] == 0) assign_squad_numbers(club, order[i]);
}

void SQUAD_MANAGER::number_competition_clubs(COMP* comp, int flag, int force) {
  if (!comp) return;
  std::vector<CLUB*> clubs;
  comp->collect_teams(clubs, 0);
  for (CLUB* club : clubs) {
    // Skipped because a B team's players are numbered through their own club's contracts
    // elsewhere, not by this competition's pass.
    if (parent_club_of(club)) continue;
    std::vector<STAFF*> squad;
    add_players(club, squad, CLUB_SQUAD_SIZE);
    if (!club_has_human_manager(club) || force) {
      if (flag)
        for (STAFF* s : squad) {
          // Clamped to the range set_squad_number accepts, as a larger value would be reported and
          // not stored.
          const int n = std::clamp<int>(player_at(s->player_data)->squad_number, 0, SQUAD_NUMBER_MAX);
          set_squad_number(s, club, signed_number(club, n));
        }
      allocate_club_numbers(club, 1);
    } else {
      // A human manager now owns the list, so numbers given under the computer lose their minus
      // sign before he is asked.
      for (STAFF* s : squad)
        if (const int8_t n = get_squad_number(s, club); n < 0) set_squad_number(s, club, -n);
      NEWS_ITEM item(NEWS_SQUAD_NUMBERS, 1);
      item.set_param(0, club->id);
      // Parameter 1 tells the news text whether the list has been submitted; 0 means not yet.
      item.set_param(1, 0);
      if (news) news->add_for_club(&item, club);
    }
  }
}

void SQUAD_MANAGER::number_new_game_clubs() {
  for (int32_t r = 0; running_competitions && r < running_competition_count; ++r) {
    COMP* c = running_competitions[r];
    if (c && c->comp_kind == COMP_KIND_LEAGUE && c->scope == SCOPE_NATION_CLUBS && c->parent_stage == -1 &&
        (c->squad_rules & SQUAD_RULE_NUMBERS))
      number_competition_clubs(c, 1, 0);
  }
}

int SQUAD_MANAGER::registration_phase_on(const DATE& date) {
  const int year = date.get_year();
  const DATE first(4, 7, year, 4), second(1, 8, year, 4), third(2, 1, year, 1);
  if (date.same_day_as(first)) return 1;
  if (date.same_day_as(second)) return 2;
  if (date.same_day_as(third)) return 3;
  return 0;
}

void SQUAD_MANAGER::registration_phase(int phase) {
  if (phase < 1 || phase > 3) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (phase == 1) {
    // The wipe covers everyone in the database, barred and excluded marks included, and must come
    // before any club registers.
    registration_year = current_date.get_year();
    for (int32_t i = 0; i < db_staff_count; ++i) db_staff[i].european_registration = 0;
  }
  for (int32_t key : {idx::EUROPEAN_CHAMPIONS_CUP, idx::UEFA_CUP, idx::INTER_TOTO_CUP}) {
    COMP* comp = key >= 0 ? comp_object(key) : nullptr;
    if (!comp) continue;
    std::vector<CLUB*> clubs;
    comp->collect_teams(clubs, 0);
    for (CLUB* club : clubs) {
      // A club holds a single european_comp, so one collected by several competitions is handled
      // only under the one it has its place in.
      if (club->european_comp != key) continue;
      if (club_has_human_manager(club))
        send_registration_news(club, key, phase);
      else
        register_club_squad(club, phase, 0);
    }
  }
}

int SQUAD_MANAGER::registered_count(const CLUB* club) {
  int n = 0;
  for (int i = 0; club && i < CLUB_SQUAD_SIZE; ++i) {
    const STAFF* s = staff_at(club->squad[i]);
    if (s && s->european_registration != 0 && s->european_registration != REGISTRATION_EXCLUDED) ++n;
  }
  return n;
}

void SQUAD_MANAGER::send_registration_news(const CLUB* club, int32_t competition, int phase) {
  if (!club) return;
  const int count = registered_count(club);
  // A full list needs no news in the first two phases, but in phase 3 players can still be
  // replaced.
  if (count >= REGISTRATION_LIMIT && phase != 3) return;
  int limit = REGISTRATION_LIMIT;
  // Phase 3 allows two additions up to the limit: 22 registered gives 24, while 24 registered
  // gives 25.
  if (phase == 3) limit = count <= 23 ? count + 2 : REGISTRATION_LIMIT;
  if (competition == idx::INTER_TOTO_CUP && idx::UEFA_CUP >= 0) competition = idx::UEFA_CUP;
  NEWS_ITEM item(NEWS_REGISTRATION, 1);
  item.set_param(0, club->id);
  item.set_param(1, competition);
  item.set_param(2, phase);
  item.set_param(3, 0);
  item.set_param(4, limit);
  item.set_param(5, count);
  item.set_param(6, 0);
  if (news) news->add_for_club(&item, club);
}

// Gathers the eligible people, lets the picker choose up to 25 of them and marks those as places
// allow. With confirm the marks are provisional: pending instead of registered, taken off instead
// of cleared.
int SQUAD_MANAGER::register_club_squad(const CLUB* club, int phase, int confirm) {
  if (!club) return 0;
  std::vector<STAFF*> candidates;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    STAFF* s = staff_at(club->squad[i]);
    if (!s || !contract_manager) continue;
    const STAFF_CONTRACT* main = contract_manager->get_contract(s);
    if (main && contract_type(*main) == CONTRACT_TRIAL) continue;
    if (contract_manager->get_loan_contract(s)) continue;
    if (s->european_registration == REGISTRATION_BARRED || s->european_registration == REGISTRATION_EXCLUDED) continue;
    candidates.push_back(s);
  }
  int count = 0;
  if (phase != 1)
    for (STAFF* s : candidates) {
      if (s->european_registration == REGISTRATION_PENDING) s->european_registration = 0;
      // Undoes an unconfirmed removal before the next line counts, so the player is counted as
      // registered again.
      if (s->european_registration == REGISTRATION_TAKEN_OFF) s->european_registration = REGISTRATION_REGISTERED;
      if (s->european_registration == REGISTRATION_REGISTERED) ++count;
    }
  constexpr int kSlots = NUMBERING_PITCH + REGISTRATION_BENCH;
  STAFF* picked[kSlots] = {};
  if (!candidates.empty())
    pick_best_team(candidates.data(), static_cast<int8_t>(std::min<std::size_t>(candidates.size(), 50)),
                   REGISTRATION_FORMATION, NUMBERING_PITCH, REGISTRATION_BENCH, picked, 0, club);
  auto was_picked = [&](const STAFF* s) { return std::find(std::begin(picked), std::end(picked), s) != std::end(picked); };
  if (phase == 3) {
    int taken_off = 0;
    for (STAFF* s : candidates) {
      // Makes room for at most two replacements and never goes below 21: a list of 25 drops to 23.
      // Only players the picker left out come off, so the loop below cannot put them back.
      if (taken_off == 2 || count <= 21) break;
      if (s->european_registration != REGISTRATION_REGISTERED || was_picked(s)) continue;
      s->european_registration = confirm ? REGISTRATION_TAKEN_OFF : 0;
      ++taken_off;
      --count;
    }
  }
  // An unconfirmed first phase uses 11 + 9 = 20 slots, which leaves five of the 25 places for
  // phase 2.
  const int places = NUMBERING_PITCH + (phase == 1 && !confirm ? 9 : REGISTRATION_BENCH);
  const uint8_t mark = confirm ? REGISTRATION_PENDING : REGISTRATION_REGISTERED;
  for (int k = 0; k < places; ++k) {
    STAFF* s = picked[k];
    if (!s) continue;
    if (phase == 1) {
      s->european_registration = mark;
      ++count;
    } else if (s->european_registration != REGISTRATION_REGISTERED &&
               s->european_registration != REGISTRATION_BARRED && count < REGISTRATION_LIMIT) {
      s->european_registration = mark;
      ++count;
    }
  }
  return count;
}

bool SQUAD_MANAGER::save_to_disk(const char* archive) const {
  ZFILE* z = archive ? zopen(archive, SQUAD_MANAGER_MEMBER, ZIP_APPEND, SQUAD_MANAGER_ARCHIVE_TAG, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
    return false;
  }
  const int32_t year = registration_year;
  bool ok = zwrite(&year, sizeof year, 1, z) == 1;
  // zclose stands first in the expression so that the archive is closed even after a failed write.
  ok = zclose(z) && ok;
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
  return ok;
}

// A member that cannot be read leaves the year as it was.
bool SQUAD_MANAGER::load_from_disk(const char* archive) {
  ZFILE* z = archive ? zopen(archive, SQUAD_MANAGER_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, "squad_manager.dat");
    return false;
  }
  int32_t year = 0;
  char extra = 0;
  // Exactly the four bytes of the year.
  const bool ok = zread(&year, sizeof year, 1, z) == 1 && zread(&extra, 1, 1, z) == 0;
  zclose(z);
  if (!ok) {
    report_failure(kSource, __LINE__, "squad_manager.dat");
    return false;
  }
  registration_year = year;
  return true;
}

void create_squad_manager(const char* archive) {
  destroy_squad_manager();
  // The global is null while the constructor loads and is set only once the new object is
  // complete.
  squad_manager = new SQUAD_MANAGER(archive);
}

void destroy_squad_manager() {
  delete squad_manager;
  squad_manager = nullptr;
}
