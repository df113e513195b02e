// A seat's searches: identity, results, the display list, the candidates of the player
// and staff searches, the watched club's block and the saved record.
#include "search/player_search.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "match/match_record.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/member_in.h"
#include "state/game_globals.h"
#include "tactics/formation_file.h"

namespace {
constexpr const char* kSource = "player_search.cpp";
// A date that means none: the search's dates before they are first set.
const DATE kNoDate(27, 4, 1969, -1);
constexpr int32_t kResultsStep = 250;
constexpr int kManagerKnows = 4000;

uint8_t (*g_status_lookup)(const STAFF*, const CLUB*) = nullptr;

template <class T>
void put(std::vector<uint8_t>& out, const T& v) {
  const auto* b = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), b, b + sizeof v);
}

bool by_person(const SEARCH_RESULT& a, const SEARCH_RESULT& b) { return a.person.person < b.person.person; }

void register_watch(int32_t club) { scout_target_clubs().append(&club, sizeof club); }
void unregister_watch(int32_t club) { scout_target_clubs().remove_matching(&club); }

bool value_record_matches(const STAFF* s, const RECORD_VALUE& v) {
  const DATE birth = v.birth_date;
  return s && staff_matches_names(s, v.first_name, v.second_name, v.common_name, &birth);
}

// A person of the world, never a seat.
STAFF* world_person(int32_t index) { return index >= 0 && index < db_staff_count - HUMAN_SEATS ? staff_at(index) : nullptr; }


SEARCH_RESULT new_result(const STAFF* person) {
  SEARCH_RESULT r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  make_value_record(person, &r.person);
  r.last_seen = current_date;
  return r;
}

}  // namespace

// A block read from outside made whole: the entries of people out of the table or with
// counts out of range freed.
void make_watch_sound(SQUAD_WATCH& block) {
  for (SQUAD_WATCH_ENTRY& e : block.entries) {
    const int32_t person = e.person;
    const uint8_t in_use = e.in_use, oldest = e.oldest;
    if (person >= 0 && person < db_staff_count - HUMAN_SEATS && in_use <= 10 && oldest <= 9) continue;
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    e.person = -1;
  }
}

namespace {
template <class Less>
int order(const SEARCH_RESULT* a, const SEARCH_RESULT* b, Less less) {
  if (!a) return b ? 1 : 0;
  if (!b) return -1;
  return less(*a, *b) ? -1 : less(*b, *a) ? 1 : 0;
}
}  // namespace

bool is_contracted_to(const STAFF* person, const CLUB* club) {
  if (!person || !club) return false;
  if (contract_manager) return contract_manager->get_contract_with_club(person, club) != nullptr;
  return person->club == club->id;
}

// ---- the watched club's block ----

int16_t SQUAD_WATCH_ENTRY::total_goals() const {
  int total = 0;
  for (int n = 0; const WATCHED_MATCH* m = get_match(n); ++n) total += m->goals;
  return static_cast<int16_t>(total);
}

int16_t SQUAD_WATCH_ENTRY::total_assists() const {
  int total = 0;
  for (int n = 0; const WATCHED_MATCH* m = get_match(n); ++n) total += m->assists;
  return static_cast<int16_t>(total);
}

int16_t SQUAD_WATCH_ENTRY::total_conceded() const {
  int total = 0;
  for (int n = 0; const WATCHED_MATCH* m = get_match(n); ++n) total += m->conceded;
  return static_cast<int16_t>(total);
}

double SQUAD_WATCH_ENTRY::average_rating() const {
  int total = 0, lines = 0;
  for (; const WATCHED_MATCH* m = get_match(lines); ++lines) total += m->rating;
  return lines ? static_cast<double>(total) / lines : 0.0;
}

SQUAD_WATCH_ENTRY* SQUAD_WATCH::find_entry(int32_t person, int create) {
  for (SQUAD_WATCH_ENTRY& e : entries)
    if (e.person == person) return &e;
  if (!create) return nullptr;
  for (SQUAD_WATCH_ENTRY& e : entries)
    if (e.person == -1) {
      std::memset(static_cast<void*>(&e), 0, sizeof e);
      e.person = person;
      return &e;
    }
  report_failure(kSource, __LINE__);
  return nullptr;
}

const SQUAD_WATCH_ENTRY* SQUAD_WATCH::find_entry(int32_t person) const {
  for (const SQUAD_WATCH_ENTRY& e : entries)
    if (e.person == person) return &e;
  return nullptr;
}

void SQUAD_WATCH::drop_departed() {
  for (SQUAD_WATCH_ENTRY& e : entries) {
    if (e.person == -1) continue;
    const STAFF* p = staff_at(e.person);
    if (p && p->club == club) continue;
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    e.person = -1;
  }
}

int SQUAD_WATCH::record_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record || (fixture->home_id != club && fixture->away_id != club)) return 0;
  drop_departed();
  const int side = fixture->home_id == club ? 0 : 1;
  const int32_t opponent = side == 0 ? fixture->away_id : fixture->home_id;
  const bool reserve = fixture->home_first_team == 0;
  const TEAM_SHEET& sheet = record->sheets[side];
  for (int place = 0; place < SHEET_ENTRIES; ++place) {
    const TEAM_SHEET_ENTRY& p = sheet.entries[place];
    const int32_t person = p.person;
    const bool starter = place < SHEET_STARTERS;
    if (person < 0 || (!starter && p.minute_on == SHEET_NEVER_ON) || person >= db_staff_count) continue;
    SQUAD_WATCH_ENTRY* e = find_entry(person, 1);
    if (!e) return 0;
    ++e->matches_watched;
    WATCHED_MATCH* line;
    if (e->in_use < 10) {
      line = &e->lines[(e->oldest + e->in_use) % 10];
      ++e->in_use;
    } else {
      line = &e->lines[e->oldest];
      e->oldest = static_cast<uint8_t>((e->oldest + 1) % 10);
    }
    std::memset(static_cast<void*>(line), 0, sizeof *line);
    line->day = fixture->day;
    line->year = fixture->year;
    line->opponent = reserve ? -opponent : opponent;
    line->goals_for = side == 0 ? fixture->home_goals : fixture->away_goals;
    line->goals_against = side == 0 ? fixture->away_goals : fixture->home_goals;
    line->stored_match = fixture->match_number;
    line->venue = get_fixture_venue_relation(club_at(club), fixture);
    const int length = record->minute;
    const int off = static_cast<int8_t>(p.minute_off), sent = static_cast<int8_t>(p.minute_sent_off);
    const int on = p.minute_on == SHEET_NEVER_ON ? 0 : p.minute_on;
    int minutes, kind;
    if (starter) {
      if (off >= 0) minutes = off, kind = 1;
      else if (sent >= 0) minutes = sent, kind = 5;
      else minutes = length, kind = 1;
    } else {
      if (off >= 0) minutes = off - on, kind = 2;
      else if (sent < 0) minutes = length - on, kind = 2;
      else minutes = sent - on, kind = 6;
    }
    line->minutes = static_cast<uint8_t>(std::clamp(minutes, 0, 255));
    line->appearance = static_cast<uint8_t>(kind);
    line->goals = static_cast<int8_t>(p.goals);
    line->assists = static_cast<int8_t>(p.assists);
    line->conceded = static_cast<int8_t>(p.goals_conceded);
    line->yellow_cards = static_cast<int8_t>(p.bookings);
    line->red_cards = static_cast<int8_t>(p.red_cards);
    line->rating = p.rating;
    line->penalties_taken = p.penalties_taken;
    line->penalties_scored = p.penalties_scored;
    line->shots = p.shots;
    line->shots_on_target = p.shots_on_target;
    line->interceptions = p.interceptions;
    line->fouls = p.fouls;
    line->fouled = p.fouled;
    line->offsides = p.offsides;
    line->runs = p.runs;
    line->key_headers = p.key_headers;
    line->passes = p.passes;
    line->passes_completed = p.passes_completed;
    line->key_passes = p.key_passes;
    line->tackles = p.tackles;
    line->tackles_won = p.tackles_won;
    line->key_tackles = p.key_tackles;
    line->headers = p.headers;
    line->headers_won = p.headers_won;
  }
  return 1;
}

// ---- orders ----

int compare_results_by_person(const SEARCH_RESULT* a, const SEARCH_RESULT* b) { return order(a, b, by_person); }
int compare_results_by_current(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, [](const SEARCH_RESULT& x, const SEARCH_RESULT& y) {
    const int32_t xr = x.current_rating, yr = y.current_rating;
    return xr > yr;
  });
}
int compare_results_by_future(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, [](const SEARCH_RESULT& x, const SEARCH_RESULT& y) {
    const int32_t xr = x.future_rating, yr = y.future_rating;
    return xr > yr;
  });
}
int compare_results_by_status(const SEARCH_RESULT* a, const SEARCH_RESULT* b) {
  return order(a, b, [](const SEARCH_RESULT& x, const SEARCH_RESULT& y) { return x.status < y.status; });
}

void set_search_status_lookup(uint8_t (*lookup)(const STAFF*, const CLUB*)) { g_status_lookup = lookup; }

// ---- identity ----

PLAYER_SEARCH::PLAYER_SEARCH() {
  definition_.magic = SEARCH_MAGIC;
  definition_.version = SEARCH_VERSION;
  definition_.kind = SEARCH_SCOUT;
  definition_.game_id = static_cast<uint32_t>(game_id);
  scout_.first_name = scout_.second_name = scout_.common_name = -1;
  scout_.person = -1;
  next_watch_date_ = kNoDate;
  next_report_date_ = kNoDate;
  competition_first_ = competition_last_ = kNoDate;
}

PLAYER_SEARCH::~PLAYER_SEARCH() { drop_watch(); }

void PLAYER_SEARCH::assign_from(const PLAYER_SEARCH& o) {
  if (&o == this) return;
  drop_watch();
  owner_ = o.owner_;
  slot_ = o.slot_;
  definition_ = o.definition_;
  scout_ = o.scout_;
  target_nation_ = o.target_nation_;
  watched_club_ = o.watched_club_;
  target_region_ = o.target_region_;
  target_competition_ = o.target_competition_;
  youth_ = o.youth_;
  next_watch_date_ = o.next_watch_date_;
  next_report_date_ = o.next_report_date_;
  report_count_ = o.report_count_;
  competition_first_ = o.competition_first_;
  competition_last_ = o.competition_last_;
  std::memcpy(reserved_, o.reserved_, sizeof reserved_);
  results_ = o.results_;
  results_capacity_ = o.results_capacity_;
  filters_ = o.filters_;
  view_ = o.view_;
  saved_ = o.saved_;
  locked_ = o.locked_;
  from_file_ = o.from_file_;
  if (o.watch_) {
    watch_ = std::make_unique<SQUAD_WATCH>(*o.watch_);
    register_watch(watch_->club);
  }
}

int PLAYER_SEARCH::set_owner(int32_t person) {
  if (!is_seat_index(person)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  owner_ = person;
  return 1;
}

int PLAYER_SEARCH::set_slot(int slot) {
  if (slot < 0 || slot >= SEARCH_SLOTS) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  slot_ = static_cast<uint8_t>(slot);
  return 1;
}

int PLAYER_SEARCH::set_kind(int kind) {
  if (kind < SEARCH_SHORT_LIST || kind > SEARCH_SCOUT) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  definition_.kind = static_cast<uint8_t>(kind);
  return 1;
}

void PLAYER_SEARCH::set_title(const char* title) {
  std::memset(definition_.title, 0, sizeof definition_.title);
  copy_field(definition_.title, sizeof definition_.title, title);
}

void PLAYER_SEARCH::set_author(const STAFF* person) {
  if (!person) person = staff_at(owner_);
  std::memset(definition_.author, 0, sizeof definition_.author);
  if (!person) return;
  char name[SEARCH_AUTHOR_SIZE + PERSON_NAME_CAPACITY] = "";
  staff_name(person, name, sizeof name, 1);
  copy_field(definition_.author, sizeof definition_.author, name);
}

int PLAYER_SEARCH::set_lock(const STAFF* manager) {
  const char* password = human_manager ? human_manager->get_password(manager) : nullptr;
  if (!password || !*password) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // The digest fits the formation files' 50 bytes; the field's last byte stays 0.
  char lock[FORMATION_LOCK_SIZE];
  if (!make_formation_lock(password, lock) || !lock[0]) return 0;
  std::memset(definition_.password, 0, sizeof definition_.password);
  std::memcpy(definition_.password, lock, sizeof lock);
  return 1;
}

void PLAYER_SEARCH::clear_lock() { std::memset(definition_.password, 0, sizeof definition_.password); }

void PLAYER_SEARCH::set_scout(const STAFF* scout) {
  RECORD_VALUE v{};
  v.first_name = v.second_name = v.common_name = -1;
  v.person = -1;
  if (scout) make_value_record(scout, &v);
  if (std::memcmp(&v, &scout_, sizeof v) == 0) return;
  scout_ = v;
  target_nation_ = -1;
  target_region_ = 255;
  target_competition_ = -1;
  saved_ = 0;
}

STAFF* PLAYER_SEARCH::get_scout() const {
  STAFF* s = world_person(scout_.person);
  return value_record_matches(s, scout_) ? s : nullptr;
}

// ---- results ----

void PLAYER_SEARCH::sort_results() { std::stable_sort(results_.begin(), results_.end(), by_person); }

int PLAYER_SEARCH::put_result(const SEARCH_RESULT& r) {
  const auto at = std::lower_bound(results_.begin(), results_.end(), r, by_person);
  if (at != results_.end() && at->person.person == r.person.person) {
    *at = r;
  } else {
    if (static_cast<int32_t>(results_.size()) >= results_capacity_) results_capacity_ += kResultsStep;
    results_.insert(at, r);
  }
  saved_ = 0;
  return 1;
}

int PLAYER_SEARCH::add_person(const STAFF* person) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return put_result(new_result(person));
}

int PLAYER_SEARCH::remove_person(const STAFF* person) {
  SEARCH_RESULT key{};
  key.person.person = person ? person->id : -1;
  const auto at = std::lower_bound(results_.begin(), results_.end(), key, by_person);
  if (!person || at == results_.end() || at->person.person != person->id) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  results_.erase(at);
  if (results_.empty()) results_capacity_ = 0;
  saved_ = 0;
  return 1;
}

const SEARCH_RESULT* PLAYER_SEARCH::find_result(int32_t person) const {
  SEARCH_RESULT key{};
  key.person.person = person;
  const auto at = std::lower_bound(results_.begin(), results_.end(), key, by_person);
  return at != results_.end() && at->person.person == person ? &*at : nullptr;
}

bool PLAYER_SEARCH::has_report_on(const STAFF* person) const {
  const SEARCH_RESULT* r = person ? find_result(person->id) : nullptr;
  return r && !(r->flags & RESULT_AWAITING_REPORT);
}

void PLAYER_SEARCH::clear_results(int also_watch) {
  results_.clear();
  results_capacity_ = 0;
  if (also_watch && watch_) {
    drop_watch();
    watched_club_ = -1;
  }
  saved_ = 0;
}

bool PLAYER_SEARCH::result_person_sound(const SEARCH_RESULT& r, int kind) const {
  const STAFF* p = world_person(r.person.person);
  if (!value_record_matches(p, r.person) || PLAYER_REGEN::retirement_state(p) == 2) return false;
  if (kind == SEARCH_STAFF) return non_player_data_of(p) && (p->club_job < 1 || p->club_job > 3);
  return player_data_of(p) != nullptr;
}

void PLAYER_SEARCH::validate_results(int relocate) {
  const int k = kind();
  std::vector<SEARCH_RESULT> kept;
  kept.reserve(results_.size());
  for (SEARCH_RESULT r : results_) {
    if (relocate) r.last_seen = current_date;
    if (!result_person_sound(r, k) && relocate) {
      // Another world's index: the same person by his names and birth date.
      for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
        SEARCH_RESULT moved = r;
        moved.person.person = i;
        if (result_person_sound(moved, k)) {
          r = moved;
          break;
        }
      }
    }
    if (result_person_sound(r, k)) kept.push_back(r);
  }
  // Two results relocated onto one person keep the first.
  std::stable_sort(kept.begin(), kept.end(), by_person);
  kept.erase(std::unique(kept.begin(), kept.end(),
                         [](const SEARCH_RESULT& a, const SEARCH_RESULT& b) { return a.person.person == b.person.person; }),
             kept.end());
  if (kept.size() != results_.size() || relocate) saved_ = 0;
  results_ = std::move(kept);
  if (results_.empty()) results_capacity_ = 0;
}

void PLAYER_SEARCH::set_filters(const SEARCH_FILTERS& filters) {
  filters_ = filters;
  saved_ = 0;
}

void PLAYER_SEARCH::add_own_squad() {
  const STAFF* manager = staff_at(owner_);
  const CLUB* club = club_of(manager);
  if (!club) return;
  STAFF* squad[CLUB_SQUAD_SIZE] = {};
  club_squad_with_linked(club, squad, 0);
  int is_first = 0;
  const CLUB* linked = linked_club(club, &is_first, 1);
  const bool parent = linked && is_first == 0;  // he runs a club's linked side
  const bool reserves = !linked && club_has_reserve_side(club);
  const bool first_subset = filters_.has(search_option::SQUAD_FIRST_SUBSET);
  const bool second_subset = filters_.has(search_option::SQUAD_SECOND_SUBSET);
  for (const STAFF* p : squad) {
    if (!p) continue;
    if (reserves && ((first_subset && (p->squad_flags & SQUAD_RESERVES)) ||
                     (second_subset && (p->squad_flags & SQUAD_FIRST_TEAM))))
      continue;
    if (parent && ((first_subset && p->club == linked->id) || (second_subset && p->club == club->id))) continue;
    if (find_result(p->id)) continue;
    SEARCH_RESULT r = new_result(p);
    r.flags = RESULT_OWN_SQUAD;
    put_result(r);
  }
}

void PLAYER_SEARCH::remove_own_squad() {
  const auto before = results_.size();
  results_.erase(std::remove_if(results_.begin(), results_.end(),
                                [](const SEARCH_RESULT& r) { return (r.flags & RESULT_OWN_SQUAD) != 0; }),
                 results_.end());
  if (results_.size() != before && results_.empty()) results_capacity_ = 0;
}

int PLAYER_SEARCH::build_result_list(LLIST* list, int* has_other, SEARCH_COMPARATOR comparator) {
  if (list) list->clear();
  if (has_other) *has_other = 0;
  const int k = kind();
  if (k == SEARCH_PLAYERS || k == SEARCH_STAFF) {
    const DATE seen = results_.empty() ? kNoDate : results_.front().last_seen;
    if (results_.empty() || !seen.same_day_as(current_date)) gather_candidates();
  }
  if (watched_club_ >= 0 && watch_) {
    watch_->drop_departed();
    results_.clear();
    results_capacity_ = 0;
    saved_ = 0;
  }
  if (!filters_.has(search_option::SQUAD_NO)) add_own_squad();
  if (watched_club_ >= 0 && watch_)
    for (const SQUAD_WATCH_ENTRY& e : watch_->entries)
      if (e.person >= 0 && !find_result(e.person))
        if (const STAFF* p = staff_at(e.person)) add_person(p);
  validate_results(0);
  int counted = 0;
  std::vector<SEARCH_RESULT> shown;
  const bool all_pass = filters_.is_default();
  for (const SEARCH_RESULT& r : results_) {
    if (r.flags & RESULT_AWAITING_REPORT) continue;
    ++counted;
    if (!(r.flags & RESULT_OWN_SQUAD) && has_other) *has_other = 1;
    if (all_pass || filters_.test(r)) shown.push_back(r);
  }
  if (comparator && !shown.empty()) {
    if (comparator == compare_results_by_status) {
      const CLUB* club = club_of(staff_at(owner_));
      for (SEARCH_RESULT& r : shown) r.status = g_status_lookup ? g_status_lookup(staff_at(r.person.person), club) : 0;
    }
    std::stable_sort(shown.begin(), shown.end(),
                     [comparator](const SEARCH_RESULT& a, const SEARCH_RESULT& b) { return comparator(&a, &b) < 0; });
  }
  if (list)
    for (const SEARCH_RESULT& r : shown) list->append(&r, sizeof r);
  remove_own_squad();
  return counted;
}

int PLAYER_SEARCH::gather_candidates() {
  STAFF* manager = staff_at(owner_);
  const int32_t home = search_manager_nation(manager);
  const NATION* nation = nation_at(home);
  if (!manager || !nation) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const CLUB* own = club_of(manager);
  const bool staff = kind() == SEARCH_STAFF;
  const CLUB* managed = own ? nullptr : national_team_of(manager);
  results_.clear();
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    STAFF* p = &db_staff[i];
    if (own && is_contracted_to(p, own)) continue;
    const bool non_player = non_player_data_of(p) != nullptr;
    if (staff) {
      if (!non_player) continue;
    } else {
      if (!player_data_of(p)) continue;
      const bool known = staff_judgement_value(p, manager, 0) >= kManagerKnows ||
                         (scout_manager && own && scout_manager->last_scouted(p, own));
      if (!known) {
        // Where he is: his contracted club's nation, else the national team he works for
        // (not as one of its players), else his first nationality.
        const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(p) : nullptr;
        const CLUB* at = c ? club_at(c->club) : nullptr;
        const CLUB* national = national_team_of(p);
        const int32_t where = at ? at->nation : national && p->national_job != 11 ? national->nation : p->nationality;
        const NATION* w = nation_at(where);
        if (!w || w->region != nation->region) continue;
        const bool listed = is_transfer_listed(p, at) || is_listed_for_loan(p, at);
        if (!listed && !(managed && is_eligible_for_national_team(p, manager))) continue;
      }
    }
    SEARCH_RESULT r = new_result(p);
    r.current_rating = non_player ? staff_judgement_value(p, manager, 1) : 0;
    results_.push_back(r);
  }
  sort_results();
  results_capacity_ = static_cast<int32_t>(results_.size()) + kResultsStep;
  // The short list and the assignments' players come with their grades and flags.
  if (scout_manager)
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
      const PLAYER_SEARCH* other = scout_manager->get_search(slot, manager);
      if (!other || other == this || (other->kind() != SEARCH_SHORT_LIST && other->kind() != SEARCH_SCOUT)) continue;
      for (const SEARCH_RESULT& r : other->results_) {
        const STAFF* p = staff_at(r.person.person);
        if (own && p && is_contracted_to(p, own)) continue;
        put_result(r);
      }
    }
  sort_results();
  saved_ = 0;
  return 1;
}

// ---- the watched club ----

void PLAYER_SEARCH::drop_watch() {
  if (!watch_) return;
  unregister_watch(watch_->club);
  watch_.reset();
}

void PLAYER_SEARCH::watch_club(int32_t club) {
  if (watch_ && watch_->club != club) drop_watch();
  watched_club_ = club < -1 && club != WATCH_CLUB_CHOOSING ? -1 : club;
  if (watched_club_ >= 0 && !club_at(watched_club_)) {
    report_failure(kSource, __LINE__);
    watched_club_ = -1;
  }
  if (watched_club_ >= 0 && !watch_) {
    watch_ = std::make_unique<SQUAD_WATCH>();
    std::memset(static_cast<void*>(watch_.get()), 0, sizeof(SQUAD_WATCH));
    watch_->club = watched_club_;
    for (SQUAD_WATCH_ENTRY& e : watch_->entries) e.person = -1;
    register_watch(watched_club_);
  }
  saved_ = 0;
}

// ---- the saved record ----

void PLAYER_SEARCH::save_to_save(std::vector<uint8_t>& out) const {
  put(out, owner_);
  put(out, slot_);
  put(out, definition_);
  put(out, scout_);
  put(out, watched_club_);
  put(out, target_nation_);
  put(out, target_region_);
  put(out, target_competition_);
  put(out, youth_);
  put(out, next_report_date_);
  put(out, next_watch_date_);
  put(out, report_count_);
  put(out, competition_first_);
  put(out, competition_last_);
  put(out, reserved_);
  // Only people who are still who the record says are written.
  std::vector<SEARCH_RESULT> kept;
  kept.reserve(results_.size());
  for (const SEARCH_RESULT& r : results_)
    if (result_person_sound(r, kind())) kept.push_back(r);
  // The room asked for is never more than the world's people, who are all one search holds.
  const int32_t count = static_cast<int32_t>(kept.size());
  const int32_t capacity = std::clamp(results_capacity_, count, std::max(count, db_staff_count));
  put(out, capacity);
  put(out, count);
  for (const SEARCH_RESULT& r : kept) put(out, r);
  put(out, filters_);
  put(out, view_);
  put(out, saved_);
  put(out, locked_);
  put(out, from_file_);
  if (watched_club_ >= 0 && watch_) put(out, *watch_);
}

int PLAYER_SEARCH::load_from_save(MEMBER_IN& in, int32_t version_magnitude) {
  auto fail = [](int line) {
    report_failure(kSource, line, nullptr, FailureKind::load_game);
    return 0;
  };
  PLAYER_SEARCH s;
  if (!in.value(s.owner_) || !in.value(s.slot_) || !in.value(s.definition_) || !in.value(s.scout_) ||
      !in.value(s.watched_club_) || !in.value(s.target_nation_) || !in.value(s.target_region_) ||
      !in.value(s.target_competition_))
    return fail(__LINE__);
  const bool youth_fields = version_magnitude >= SEARCH_YOUTH_VERSION;
  if ((youth_fields && !in.value(s.youth_)) || !in.value(s.next_report_date_) ||
      (youth_fields && !in.value(s.next_watch_date_)) || !in.value(s.report_count_) ||
      !in.value(s.competition_first_) || !in.value(s.competition_last_) || !in.value(s.reserved_))
    return fail(__LINE__);
  const int32_t scout = s.scout_.person;
  if (!is_seat_index(s.owner_) || s.slot_ >= SEARCH_SLOTS || s.definition_.kind < SEARCH_SHORT_LIST ||
      s.definition_.kind > SEARCH_SCOUT || !person_or_none(scout))
    return fail(__LINE__);
  if (s.target_nation_ != -1 && !nation_at(s.target_nation_)) return fail(__LINE__);
  if (s.target_competition_ != -1 && (s.target_competition_ < 0 || s.target_competition_ >= db_comp_count))
    return fail(__LINE__);
  if (s.target_region_ != 255 && (s.target_region_ < 1 || s.target_region_ > 14)) s.target_region_ = 255;
  if (s.youth_ != 0) s.youth_ = 1;
  if (s.watched_club_ < -1) s.watched_club_ = -1;
  if (s.watched_club_ >= db_club_count) return fail(__LINE__);
  s.definition_.title[SEARCH_TITLE_SIZE - 1] = 0;
  s.definition_.author[SEARCH_AUTHOR_SIZE - 1] = 0;
  s.definition_.password[SEARCH_LOCK_SIZE - 1] = 0;
  int32_t capacity = 0, count = 0;
  if (!in.value(capacity) || !in.value(count) || count < 0 || capacity < count ||
      static_cast<std::size_t>(count) > in.left() / sizeof(SEARCH_RESULT) ||
      capacity > std::max(db_staff_count, count) + kResultsStep)
    return fail(__LINE__);
  s.results_.resize(static_cast<std::size_t>(count));
  if (count && !in.take(s.results_.data(), s.results_.size() * sizeof(SEARCH_RESULT))) return fail(__LINE__);
  for (const SEARCH_RESULT& r : s.results_) {
    const int32_t person = r.person.person;
    if (person < 0 || person >= db_staff_count) return fail(__LINE__);
  }
  s.sort_results();
  s.results_capacity_ = capacity;
  if (!in.value(s.filters_) || !in.value(s.view_) || !in.value(s.saved_) || !in.value(s.locked_) ||
      !in.value(s.from_file_))
    return fail(__LINE__);
  s.filters_.make_sound();
  if (s.watched_club_ >= 0) {
    auto block = std::make_unique<SQUAD_WATCH>();
    if (!in.take(block.get(), sizeof(SQUAD_WATCH))) return fail(__LINE__);
    if (block->club != s.watched_club_) return fail(__LINE__);
    make_watch_sound(*block);
    s.watch_ = std::move(block);
    register_watch(s.watched_club_);
  }
  assign_from(s);
  return 1;
}
