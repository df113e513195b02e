// The retirement lists: candidates, the regen queue, the spare record pools, the nations'
// club lists for new players, the collection passes and the saved member.
#include "people/player_regen.h"

#include <algorithm>
#include <cstring>

#include "comp/comp.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/staff.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
// Keeps four lists behind one global object: people due to retire, people waiting for their regen,
// and the spare non-player and player records that retired people release. A new game seeds the
// candidates from the database, while a saved one reads all four lists from a single archive
// member. Later passes add candidates with drawn dates, and queue_regen moves a person's records
// into the pools. The listed_ marks shadow the candidate list for quick lookups, so both have to
// change together. Sorting is a separate step after entries are added.
constexpr const char* kSource = "player_regen.cpp";

// Keys of the candidate order: the announcement while it is ahead, else the retirement.
bool candidate_before(const RETIREMENT_CANDIDATE& a, const RETIREMENT_CANDIDATE& b) {
  // The key depends on current_date, so a sorted list can fall out of order as days pass. An entry
  // announced on day 100 and retiring on day 150 sorts by 100 up to and including day 100, and by
  // 150 from day 101.
  const DATE& ka = current_date.is_after(a.announce_date) ? a.retire_date : a.announce_date;
  const DATE& kb = current_date.is_after(b.announce_date) ? b.retire_date : b.announce_date;
  if (ka.year != kb.year) return ka.year < kb.year;
  if (ka.day != kb.day) return ka.day < kb.day;
  return a.staff_id < b.staff_id;
}

bool regen_before(const REGEN_QUEUE_ENTRY& a, const REGEN_QUEUE_ENTRY& b) {
  if (a.regen_date.year != b.regen_date.year) return a.regen_date.year < b.regen_date.year;
  if (a.regen_date.day != b.regen_date.day) return a.regen_date.day < b.regen_date.day;
  return a.staff_id < b.staff_id;
}

// Handed out by reference for an unknown nation, so it has to outlive the call.
const std::vector<int32_t> kNoClubs;

template <class T>
bool read_list(MEMBER_IN& in, REGEN_LIST<T>& list, int64_t most) {
  // The count is checked against the caller's limit and the bytes left before the resize, so a
  // damaged count can't ask for a huge allocation. Entries are copied as raw bytes, which ties the
  // saved form to the layout of T.
  int32_t n = 0;
  if (!in.value(n) || n < 0 || n > most || static_cast<uint64_t>(n) * sizeof(T) > in.left()) return false;
  list.items.resize(static_cast<std::size_t>(n));
  if (!in.take(list.items.data(), static_cast<std::size_t>(n) * sizeof(T))) return false;
  list.capacity = n + REGEN_LIST_STEP;
  return true;
}

template <class T>
void write_list(std::vector<uint8_t>& out, const REGEN_LIST<T>& list) {
  // A four-byte count, then the entries as they lie in memory, just as read_list expects them. An
  // empty list is a count of 0 alone.
  const int32_t n = list.count();
  const auto* p = reinterpret_cast<const uint8_t*>(&n);
  out.insert(out.end(), p, p + sizeof n);
  const auto* q = reinterpret_cast<const uint8_t*>(list.items.data());
  out.insert(out.end(), q, q + list.items.size() * sizeof(T));
}
}  // namespace

PLAYER_REGEN* player_regen = nullptr;

PLAYER_REGEN::PLAYER_REGEN(const char* archive) {
  // Needed on both paths, because the club lists come from the database and are not part of the
  // saved member.
  build_nation_clubs();
  if (archive) {
    // The result is not looked at: after a failed load the object stands with empty lists and no
    // candidates are seeded.
    load_from_disk(archive);
    return;
  }
  seed_candidates();
  // Offers the last non-player records as spares, from the end down: with 500 records the first is
  // 499. The second condition stops the loop at index 0 in a smaller database.
  for (int32_t i = 1; i <= NEW_GAME_SPARE_NON_PLAYERS && db_non_player_count - i >= 0; ++i)
    add_spare_non_player(db_non_player_count - i, -1, -1);
}

void PLAYER_REGEN::build_nation_clubs() {
  nation_clubs_.assign(static_cast<std::size_t>(std::max(db_nation_count, 0)), {});
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (is_national_team_index(c) || c == idx::MLS_ALL_STARS_EAST || c == idx::MLS_ALL_STARS_WEST) continue;
    const NATION* nation = nation_of(&club);
    if (!nation || !continent_of(nation) || !division_of(&club)) continue;
    // In a played nation only the smallest clubs take newcomers through this list.
    if (nation_is_played(*nation) && club.reputation > 2) continue;
    // The nation's id is the index, so ids must stay below db_nation_count, the size set above.
    nation_clubs_[static_cast<std::size_t>(nation->id)].push_back(c);
  }
}

const std::vector<int32_t>& PLAYER_REGEN::nation_clubs(int32_t nation) const {
  return nation >= 0 && nation < static_cast<int32_t>(nation_clubs_.size()) ? nation_clubs_[static_cast<std::size_t>(nation)]
                                                                            : kNoClubs;
}

// ---- the lists ----

void PLAYER_REGEN::mark(int32_t staff_id, bool listed) {
  if (staff_id < 0) return;
  // Grows on demand, so ids past the present size can be marked before mark_all has ever run.
  if (static_cast<std::size_t>(staff_id) >= listed_.size()) listed_.resize(static_cast<std::size_t>(staff_id) + 1, 0);
  listed_[static_cast<std::size_t>(staff_id)] = listed ? 1 : 0;
}

void PLAYER_REGEN::mark_all() {
  listed_.assign(static_cast<std::size_t>(std::max(db_staff_count, 0)), 0);
  for (const RETIREMENT_CANDIDATE& e : candidates_.items) mark(e.staff_id, true);
}

// Does not look for an earlier entry. The collection passes test listed() first and
// retire_through_injury removes the old entry, which keeps one entry per person.
void PLAYER_REGEN::add_candidate(const RETIREMENT_CANDIDATE& entry) {
  candidates_.push(entry);
  mark(entry.staff_id, true);
}

void PLAYER_REGEN::remove_candidate(int32_t staff_id) {
  auto& v = candidates_.items;
  // Erases the first match only, yet clears the mark in any case, so a second entry for the same
  // person would stay in the list unseen by entry_of.
  auto it = std::find_if(v.begin(), v.end(), [staff_id](const RETIREMENT_CANDIDATE& e) { return e.staff_id == staff_id; });
  if (it != v.end()) v.erase(it);
  mark(staff_id, false);
}

void PLAYER_REGEN::sort_candidates() {
  std::stable_sort(candidates_.items.begin(), candidates_.items.end(), candidate_before);
}

const RETIREMENT_CANDIDATE* PLAYER_REGEN::entry_of(const STAFF* person) const {
  // The mark spares the linear search for people who are not listed. The pointer returned leads
  // into the vector and holds only until the list next changes.
  if (!person || !listed(person->id)) return nullptr;
  for (const RETIREMENT_CANDIDATE& e : candidates_.items)
    if (e.staff_id == person->id) return &e;
  return nullptr;
}

void PLAYER_REGEN::queue_regen(int32_t staff_id, const DATE& day) {
  STAFF* person = staff_id >= 0 && staff_id < db_staff_count ? staff_at(staff_id) : nullptr;
  if (!person) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Appended without sorting; sort_queue puts the entries in date order. A person with both kinds
  // of record releases both, each noted with his id as the releaser.
  queue_.push({staff_id, day});
  if (non_player_data_of(person))
    add_spare_non_player(person->non_player_data, person->nationality, person->second_nationality, staff_id);
  if (player_data_of(person)) add_spare_player(person, person->nationality, person->second_nationality, staff_id);
}

void PLAYER_REGEN::add_spare_non_player(int32_t record, int32_t nation, int32_t second_nation, int32_t released_by) {
  spare_non_players_.push({record, nation, second_nation, released_by});
}

void PLAYER_REGEN::add_spare_player(const STAFF* person, int32_t nation, int32_t second_nation, int32_t released_by) {
  if (!person) return;
  spare_players_.push({person->player_data, nation, second_nation, released_by});
}

SPARE_RECORD PLAYER_REGEN::take_spare_non_player() {
  // A record index of -1 tells the caller the pool is empty. Otherwise the oldest spare goes
  // first, as new ones join at the end.
  if (spare_non_players_.items.empty()) return {-1, -1, -1, -1};
  const SPARE_RECORD first = spare_non_players_.items.front();
  spare_non_players_.items.erase(spare_non_players_.items.begin());
  return first;
}

namespace {
void remove_record(std::vector<SPARE_RECORD>& v, int32_t record) {
  auto it = std::find_if(v.begin(), v.end(), [record](const SPARE_RECORD& s) { return s.record_index == record; });
  if (it != v.end()) v.erase(it);
}
}  // namespace

void PLAYER_REGEN::remove_spare_non_player(int32_t record) { remove_record(spare_non_players_.items, record); }
void PLAYER_REGEN::remove_spare_player(int32_t record) { remove_record(spare_players_.items, record); }

void PLAYER_REGEN::sort_queue() { std::stable_sort(queue_.items.begin(), queue_.items.end(), regen_before); }

namespace {
PERSON_NAMED_FN g_person_named = nullptr;
}  // namespace

void set_person_named_check(PERSON_NAMED_FN named) { g_person_named = named; }

// Answers false until a check has been installed, and again after a null one is set.
bool person_named_by_history(int32_t staff_id) { return g_person_named && g_person_named(staff_id); }

void PLAYER_REGEN::drop_queue_entry(std::size_t at) {
  // An index past the end is ignored. Later entries move down one place, so a loop that drops
  // entry i finds the next one at i again.
  if (at < queue_.items.size()) queue_.items.erase(queue_.items.begin() + static_cast<std::ptrdiff_t>(at));
}

// ---- the state and the statics ----

int PLAYER_REGEN::retirement_state(const STAFF* person) {
  const STAFF_RUNTIME* r = person ? staff_runtime_of(person->id) : nullptr;
  // The state sits in bits 4 and 5: flags 0x25 give 2. A person without a runtime record counts as
  // not retiring.
  return r ? (r->flags >> 4) & 3 : RETIREMENT_NONE;
}

void PLAYER_REGEN::set_retirement_state(const STAFF* person, int state) {
  STAFF_RUNTIME* r = person ? staff_runtime_of(person->id) : nullptr;
  // Replaces only those two bits: 0x25 with state 1 becomes 0x15. The low four bits must survive,
  // since player_style_flags reads them.
  if (r) r->flags = static_cast<uint8_t>((r->flags & ~0x30) | (state & 3) << 4);
}

bool PLAYER_REGEN::is_candidate(const STAFF* person) { return player_regen && person && player_regen->listed(person->id); }

const RETIREMENT_CANDIDATE* PLAYER_REGEN::find_candidate(const STAFF* person, int injury_only) {
  const RETIREMENT_CANDIDATE* e = player_regen ? player_regen->entry_of(person) : nullptr;
  if (!e) return nullptr;
  // An injury retirement is returned even before it is announced. Without injury_only an
  // unannounced entry of any kind gives null, so the caller can't reveal it early.
  if (injury_only) return e->kind == RETIRE_INJURY ? e : nullptr;
  return e->announced ? e : nullptr;
}

void PLAYER_REGEN::retire_through_injury(STAFF* person, int days) {
  if (!person || !player_regen) return;
  // A man who has retired and waits for his regen keeps his playing data, and an injury he
  // carried may still end a career: retired again, he stood twice in the regen queue.
  if (retirement_state(person) == RETIREMENT_RETIRED) return;
  // A planned retirement gives way to the injury, which keeps the one entry per person.
  player_regen->remove_candidate(person->id);
  RETIREMENT_CANDIDATE e{};
  e.staff_id = person->id;
  e.club_id = club_of(person) ? person->club : -1;
  const int half = days / 2;
  const int r = get_random(half);
  // With 60 days half is 30, and a draw of 12 puts both announcement and retirement 13 days ahead.
  e.announce_date = current_date.add_days(static_cast<int16_t>(r + 1));
  e.retire_date = e.announce_date;
  e.kind = RETIRE_INJURY;
  e.announced = 0;
  // Goes to the end of the list; a caller that relies on date order has to sort afterwards.
  player_regen->add_candidate(e);
}

// ---- collection ----

void PLAYER_REGEN::collect_candidates() {
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    const STAFF* p = &db_staff[i];
    const CLUB* club = club_of(p);
    const COMP_RECORD* division = division_of(club);
    // Under 30, a person is considered only if he lacks a club, a division or a running
    // competition object for it.
    if (p->age < 30 && club && division && comp_object(division->id)) continue;
    if (retirement_state(p) != RETIREMENT_NONE || listed(p->id)) continue;
    const STAFF_CONTRACT* contract = contracts_running() ? main_contract_of(p) : nullptr;
    if (contract && contract->bosman) continue;
    RETIREMENT_CANDIDATE e{};
    // The hardship test runs only when the ordinary one declines, and both fill the same entry.
    // The listed() test above keeps repeated passes from adding anyone twice.
    if (consider_retirement(p, &e) || consider_hardship_retirement(p, &e)) {
      add_candidate(e);
      ++counts.collected;
    }
  }
  sort_candidates();
}

// Has no age filter and leaves counts.collected alone, unlike collect_candidates. It runs inside
// the constructor, before player_regen is set, so it asks the object's own listed() and not
// is_candidate.
void PLAYER_REGEN::seed_candidates() {
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    const STAFF* p = &db_staff[i];
    if (retirement_state(p) != RETIREMENT_NONE || listed(p->id)) continue;
    const STAFF_CONTRACT* contract = contracts_running() ? main_contract_of(p) : nullptr;
    if (contract && contract->bosman) continue;
    RETIREMENT_CANDIDATE e{};
    if (consider_initial_retirement(p, &e)) add_candidate(e);
  }
  sort_candidates();
}

void PLAYER_REGEN::fill_entry(const STAFF* person, int kind, bool initial, RETIREMENT_CANDIDATE* out) const {
  const CLUB* club = club_of(person);
  out->staff_id = person->id;
  out->club_id = club ? club->id : -1;
  out->kind = static_cast<uint8_t>(kind);
  out->announced = 0;
  const DATE& today = current_date;
  const int year = today.get_year();
  const NATION* nationality = nationality_of(person);
  auto next_day = [&] {
    out->announce_date = today.add_days(1);
    out->retire_date = out->announce_date;
  };
  if (!club && !nationality) {
    next_day();
    return;
  }
  // The club's nation decides the calendar, and the person's nationality does so only when he has
  // no club.
  const int key = club ? get_club_key_nation_index(club) : get_key_nation_index(nationality);
  // Days of the year run from 0, so a day at or past the year's length is next year's.
  auto days_in = [](int y) { return make_record_date(0, y).leap ? 366 : 365; };
  if (key < 0 || key >= KEY_NATION_GROUPS) {
    if (initial) {
      next_day();
      return;
    }
    const int d = today.get_day_of_year() + get_random(20);
    // A day past the year's end is not carried over but drawn afresh from the start of next year.
    // From day 360 of a 365-day year, a draw of 3 gives day 363, while 9 gives 369 and leads to a
    // new draw.
    if (d < days_in(year)) {
      out->announce_date = make_record_date(d, year);
    } else {
      const int r = get_random(10);
      out->announce_date = make_record_date(r, year + 1);
    }
    out->retire_date = out->announce_date;
    return;
  }
  const KEY_NATION& k = key_nations[key];
  const int a = today.get_day_of_year() + get_random(95) + 1;
  if (a < days_in(year)) {
    out->announce_date = make_record_date(a, year);
  } else {
    const int r = get_random(60);
    out->announce_date = make_record_date(r, year + 1);
  }
  int r = k.season_end.get_day_of_year() + get_random(30);
  // A season that spans two years ends in the next one: an end on day 150 with a draw of 10
  // retires him on day 160 of next year. A day past that year's end is redrawn one year later.
  int ry = year + (k.two_year_season ? 1 : 0);
  if (r >= days_in(ry)) {
    r = get_random(30);
    ++ry;
  }
  out->retire_date = make_record_date(r, ry);
  // The two dates are drawn apart and can cross. With a one-year season, retirement on day 310 and
  // announcement on day 340 would do so, and retirement then moves to day 340.
  if (out->retire_date.is_before(out->announce_date)) out->retire_date = out->announce_date;
}

// ---- the saved member ----

std::vector<uint8_t> PLAYER_REGEN::member_bytes() const {
  std::vector<uint8_t> out;
  // The order is the format: load_member reads the four lists back in this same sequence, with
  // nothing between them to tell them apart.
  write_list(out, candidates_);
  write_list(out, queue_);
  write_list(out, spare_non_players_);
  write_list(out, spare_players_);
  return out;
}

bool PLAYER_REGEN::load_member(const uint8_t* data, std::size_t size) {
  MEMBER_IN in{data, size};
  // Everything is read into locals first, so a rejected member leaves the present lists and marks
  // as they were.
  REGEN_LIST<RETIREMENT_CANDIDATE> candidates;
  REGEN_LIST<REGEN_QUEUE_ENTRY> queue;
  REGEN_LIST<SPARE_RECORD> non_players, players;
  // A person has one entry in each list at most; each record sits in its pool once.
  const int64_t people = std::max(db_staff_count, 0);
  bool ok = read_list(in, candidates, people) && read_list(in, queue, people) &&
            read_list(in, non_players, std::max(db_non_player_count, 0)) &&
            read_list(in, players, static_cast<int64_t>(std::max(db_player_count, 0)) + std::max(db_player_headroom, 0)) &&
            in.left() == 0;
  auto person_ok = [](int32_t id) { return id >= 0 && id < db_staff_count; };
  // -1 stands for no nation, as in the spares of a new game; a club of -1 likewise marks a person
  // without one.
  auto nation_ok = [](int32_t n) { return n == -1 || (n >= 0 && n < db_nation_count); };
  auto club_ok = [](int32_t c) { return c == -1 || (c >= 0 && c < db_club_count); };
  for (const auto& e : candidates.items) ok = ok && person_ok(e.staff_id) && club_ok(e.club_id);
  for (const auto& e : queue.items) ok = ok && person_ok(e.staff_id);
  for (const auto& s : non_players.items)
    ok = ok && s.record_index >= 0 && s.record_index < db_non_player_count && nation_ok(s.nation_id) &&
         nation_ok(s.second_nation_id);
  for (const auto& s : players.items)
    ok = ok && player_at(s.record_index) && nation_ok(s.nation_id) && nation_ok(s.second_nation_id);
  if (!ok) {
    report_failure(kSource, __LINE__, PLAYER_REGEN_MEMBER, FailureKind::load_game);
    return false;
  }
  candidates_ = std::move(candidates);
  queue_ = std::move(queue);
  spare_non_players_ = std::move(non_players);
  spare_players_ = std::move(players);
  // Has to follow the move, because the marks are rebuilt from the new candidate list.
  mark_all();
  return true;
}

bool PLAYER_REGEN::save_to_disk(const char* archive) const {
  if (!archive || !zwrite_member(archive, PLAYER_REGEN_MEMBER, PLAYER_REGEN_MEMBER_TAG, member_bytes())) {
    report_failure(kSource, __LINE__, PLAYER_REGEN_MEMBER, FailureKind::save_game);
    return false;
  }
  return true;
}

bool PLAYER_REGEN::load_from_disk(const char* archive) {
  // A save from before the lists were kept starts them empty without a word.
  std::vector<ZMEMBER> members;
  // Silent only when the archive could be listed and lacks the member. If the listing itself
  // fails, control goes on to the read below, which reports its failure.
  if (archive && zlist_members(archive, members) &&
      std::none_of(members.begin(), members.end(),
                   [](const ZMEMBER& m) { return std::strcmp(m.name, PLAYER_REGEN_MEMBER) == 0; }))
    return false;
  std::vector<uint8_t> bytes;
  if (!archive || !zread_member(archive, PLAYER_REGEN_MEMBER, static_cast<std::size_t>(player_regen_member_most()), bytes)) {
    report_failure(kSource, __LINE__, PLAYER_REGEN_MEMBER, FailureKind::load_game);
    return false;
  }
  return load_member(bytes.data(), bytes.size());
}

int64_t player_regen_member_most() {
  const int64_t people = std::max(db_staff_count, 0);
  const int64_t players = static_cast<int64_t>(std::max(db_player_count, 0)) + std::max(db_player_headroom, 0);
  // The 16 bytes are the four list counts of four bytes each. The rest mirrors the limits in
  // load_member, so raising a limit there means raising it here, or a full save would exceed the
  // read size.
  return 16 + people * static_cast<int64_t>(sizeof(RETIREMENT_CANDIDATE) + sizeof(REGEN_QUEUE_ENTRY)) +
         (std::max(db_non_player_count, 0) + players) * static_cast<int64_t>(sizeof(SPARE_RECORD));
}

int create_player_regen(const char* archive) {
  destroy_player_regen();
  // The global stays null until the constructor has finished, so static helpers called during
  // loading or seeding see no lists.
  player_regen = new PLAYER_REGEN(archive);
  return 1;
}

void destroy_player_regen() {
  delete player_regen;
  // Cleared so that the static helpers, which test this pointer, answer as if nobody were listed.
  player_regen = nullptr;
}
