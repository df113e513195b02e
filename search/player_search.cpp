// A seat's searches: identity, results, the watched club's block and the saved record.
#include "search/player_search.h"

#include <algorithm>
#include <cstring>

#include "comp/fixture.h"
#include "database/club.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/player_rating.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "search/club_level.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "player_search.cpp";
// A date that means none: the search's dates before they are first set.
const DATE kNoDate(27, 4, 1969, -1);
// The selection ratings a scout gives: the player as he is, and as he may become.
constexpr uint32_t kScoutAbility = 7808, kScoutPotential = 7936;

// Writes the object's bytes as they lie in memory, so T must be trivially copyable, and its size
// and layout are part of the saved format.
template <class T>
void put(std::vector<uint8_t>& out, const T& v) {
  const auto* b = reinterpret_cast<const uint8_t*>(&v);
  out.insert(out.end(), b, b + sizeof v);
}
void put_bytes(std::vector<uint8_t>& out, const void* data, std::size_t n) {
  const auto* b = static_cast<const uint8_t*>(data);
  out.insert(out.end(), b, b + n);
}

// The one order of results_: adding, removing and looking up a person use binary search and fail
// on a list sorted otherwise.
bool by_person(const SEARCH_RESULT& a, const SEARCH_RESULT& b) { return a.person.person < b.person.person; }

// Each creation of a watch_ block is paired with this call, and drop_watch undoes it, so the
// scouts' target clubs follow the live blocks.
void register_watch(int32_t club) { scout_target_clubs().append(&club, sizeof club); }
void unregister_watch(int32_t club) { scout_target_clubs().remove_matching(&club); }

// Checks an entry read from a save. The fields are copied out first; person may be -1 for a free
// entry, and in_use may reach 10 while oldest stops at 9.
bool watch_entry_sound(const SQUAD_WATCH_ENTRY& e) {
  const int32_t person = e.person;
  const uint8_t in_use = e.in_use, oldest = e.oldest;
  return person_or_none(person) && in_use <= 10 && oldest <= 9;
}
}  // namespace

// An existing entry wins over a free one, so a person gets no second entry. With create set and no
// free entry left it reports a failure and returns null, which the caller must handle.
SQUAD_WATCH_ENTRY* SQUAD_WATCH::find_entry(int32_t person, int create) {
  for (SQUAD_WATCH_ENTRY& e : entries)
    if (e.person == person) return &e;
  if (!create) return nullptr;
  for (SQUAD_WATCH_ENTRY& e : entries)
    if (e.person == -1) {
      // Clearing must come before the person is set, or it would turn the entry into one for
      // person 0.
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

// Person 0 is a valid index, so the scout's fields start at -1 to mean none. The kind starts as a
// scout search until set_kind changes it.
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

// Takes the watched club off the scouts' target list, which would otherwise outlive the search.
PLAYER_SEARCH::~PLAYER_SEARCH() { drop_watch(); }

// Copies field by field because watch_ is owned: the copy gets a block and a registration of its
// own. load_from_save also ends here, so a new field must be added here too or a loaded value is
// lost.
void PLAYER_SEARCH::assign_from(const PLAYER_SEARCH& o) {
  // Without this test drop_watch would destroy the block that is about to be copied.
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
  std::memcpy(filters_, o.filters_, sizeof filters_);
  std::memcpy(view_, o.view_, sizeof view_);
  saved_ = o.saved_;
  locked_ = o.locked_;
  from_file_ = o.from_file_;
  if (o.watch_) {
    watch_ = std::make_unique<SQUAD_WATCH>(*o.watch_);
    register_watch(watch_->club);
  }
}

// Like set_slot and set_kind, refuses a value out of range with a report and a 0, and leaves the
// old value in place.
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
  // The buffer was zeroed and its last byte is not written, so a long title is cut but still ends
  // in a zero. A null title leaves it empty.
  if (title) std::strncpy(definition_.title, title, sizeof definition_.title - 1);
}

// A new scout starts without targets for nation, region or competition, while removing the scout
// leaves them as they are. In both cases saved_ goes back to 0.
void PLAYER_SEARCH::set_scout(const STAFF* scout) {
  if (scout) {
    make_value_record(scout, &scout_);
    target_nation_ = -1;
    target_region_ = 255;
    target_competition_ = -1;
  } else {
    scout_.first_name = scout_.second_name = scout_.common_name = -1;
    scout_.person = -1;
    scout_.birth_date = DATE();
  }
  saved_ = 0;
}

// The stored index alone is not enough, as another person may hold it by now; names and birth date
// must match too. Otherwise the search has no scout and this returns null.
STAFF* PLAYER_SEARCH::get_scout() const {
  const int32_t person = scout_.person;
  STAFF* s = person >= 0 ? staff_at(person) : nullptr;
  if (!s) return nullptr;
  const DATE birth = scout_.birth_date;
  return staff_matches_names(s, scout_.first_name, scout_.second_name, scout_.common_name, &birth) ? s : nullptr;
}

// Inserts at the sorted position. Someone already listed is overwritten, which renews last_seen
// and clears the flags.
int PLAYER_SEARCH::add_person(const STAFF* person) {
  if (!person) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  SEARCH_RESULT r;
  // Clears the padding too, since save_to_save writes results as raw bytes.
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  make_value_record(person, &r.person);
  r.last_seen = current_date;
  const auto at = std::lower_bound(results_.begin(), results_.end(), r, by_person);
  if (at != results_.end() && at->person.person == person->id) *at = r;
  else {
    // This is a recorded figure that goes into the save, raised in steps of 250; the vector
    // manages its own memory.
    if (static_cast<int32_t>(results_.size()) >= results_capacity_) results_capacity_ += 250;
    results_.insert(at, r);
  }
  saved_ = 0;
  return 1;
}

int PLAYER_SEARCH::remove_person(const STAFF* person) {
  SEARCH_RESULT key{};
  // A null person searches for -1, so the lookup can run before the test below rejects it.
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

// Someone listed with flag bit 1 set does not count as reported on.
bool PLAYER_SEARCH::has_report_on(const STAFF* person) const {
  if (!person) return false;
  SEARCH_RESULT key{};
  key.person.person = person->id;
  const auto at = std::lower_bound(results_.begin(), results_.end(), key, by_person);
  return at != results_.end() && at->person.person == person->id && !(at->flags & 1);
}

void PLAYER_SEARCH::drop_watch() {
  if (!watch_) return;
  // Must come before the reset, as it reads the club from the block.
  unregister_watch(watch_->club);
  watch_.reset();
}

// Naming the same club again keeps its block and entries; another club drops them. Negative values
// other than WATCH_CLUB_CHOOSING become -1, and no negative value gets a block.
void PLAYER_SEARCH::watch_club(int32_t club) {
  if (watch_ && watch_->club != club) drop_watch();
  watched_club_ = club < -1 && club != WATCH_CLUB_CHOOSING ? -1 : club;
  if (watched_club_ >= 0 && !watch_) {
    watch_ = std::make_unique<SQUAD_WATCH>();
    std::memset(static_cast<void*>(watch_.get()), 0, sizeof(SQUAD_WATCH));
    watch_->club = watched_club_;
    // After the zeroing each entry would belong to person 0; find_entry recognises a free one by
    // -1.
    for (SQUAD_WATCH_ENTRY& e : watch_->entries) e.person = -1;
    register_watch(watched_club_);
  }
}

bool PLAYER_SEARCH::covers_nation(int32_t nation) const {
  const STAFF* scout = kind() == SEARCH_SCOUT ? get_scout() : nullptr;
  const CLUB* club = club_of(scout);
  const NATION* n = nation_at(nation);
  if (!club || !n) return false;
  const CLUB* watched = watched_club_ >= 0 ? club_at(watched_club_) : nullptr;
  // A set target replaces the default area: with only a target nation chosen, the scout's own
  // region is no longer covered. Without targets he covers his club's region and wherever
  // can_scout_abroad agrees.
  if (watched || target_nation_ >= 0 || target_region_ != 255)
    return (watched && watched->nation == nation) || target_nation_ == nation ||
           (target_region_ != 255 && n->region == target_region_);
  const NATION* own = nation_at(club->nation);
  if (own && own->region == n->region) return true;
  return scout_manager && scout_manager->can_scout_abroad(nation, club);
}

// Estimates present ability e and potential f, drops the player if he falls short, and otherwise
// fills the report. Kind 1 skips both the ability and the worth test, and kind 2 wants a verdict
// of at least 4. The kind stays -1 when no report is made, which is how the caller can tell.
void PLAYER_SEARCH::judge_player(const STAFF* player, SCOUT_REPORT* report, int32_t offset, int kind,
                                 const FIXTURE* fixture, const MATCH_RECORD*, int side) const {
  if (report) report->kind = -1;
  const STAFF* scout = get_scout();
  const CLUB* club = club_of(scout);
  const PLAYER* p = player_data_of(player);
  if (!club || !p) {
    report_failure(kSource, __LINE__);
    return;
  }
  // Happens before the tests below, so the request counts as reported even if the player is then
  // dropped.
  if (scout_manager) scout_manager->mark_request_reported(player, club);
  const double level = std::clamp(compute_club_level(club, nullptr, nullptr), 1750, 35000);
  const int16_t position = static_cast<int16_t>(get_player_position_code(p));
  auto rate = [&](uint32_t mode) {
    return rate_player_for_selection(player, p, nullptr, position, mode, club, nullptr, scout, -1, nullptr, 0, 0, 0,
                                     nullptr);
  };
  const int s = p->pace + p->acceleration;
  const int t = p->work_rate + p->teamwork + p->strength + p->stamina + p->jumping;
  auto times = [](int32_t v, double f) { return static_cast<int32_t>(v * f); };
  // Needs both sums: t at 80 with s at 32 gives 1.2, but with s at 26 only 1.1, and with s at 24
  // nothing.
  auto bonus = [&](int32_t v) {
    if (t >= 76 && s >= 31) return times(v, 1.2);
    if (t > 65 && s > 24) return times(v, 1.1);
    if (t > 50 && s > 24) return times(v, 1.05);
    return v;
  };
  // Subtracting two random draws centres the scout's error on zero, so the same player can be
  // judged differently on each call.
  int32_t e = offset + rate(kScoutAbility) + get_random(500) - get_random(500);
  e = bonus(e);
  if (s < 15) e = times(e, 0.75);
  else if (s < 20) e = times(e, 0.95);
  if (t < 25) e = times(e, 0.85);
  else if (t < 40) e = times(e, 0.95);
  if (player->age > 34) e = times(e, 0.85);
  int32_t f = 0;
  // From 25 on f stays 0, and with it the potential verdict.
  if (player->age < 25) {
    f = offset + rate(kScoutPotential) + get_random(500) - get_random(500);
    // A weak present estimate holds the potential down: below 5250 it loses 15 percent, and from
    // 5250 to below 7000 it loses 10 if he is over 19.
    if (e < 5250) f = times(f, 0.85);
    else if (e < 7000 && player->age > 19) f = times(f, 0.9);
    if (s < 15) f = times(f, 0.75);
    else if (s < 24) f = times(f, 0.95);
    if (t < 30) f = times(f, 0.75);
    else if (t < 45) f = times(f, 0.9);
    f = bonus(f);
  }
  if (!(e > 0.6 * level || f > 0.6 * level || kind == 1)) return;
  if (kind != 1) {
    SHORTLIST_MANAGER* shortlists = transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr;
    // Asks without wage test, loan or role. A move starts from 2.75 there, so the factors must
    // lift it to reach 3.15; without a shortlist manager the worth is 0 and he is dropped.
    const float worth = shortlists ? shortlists->rate_player_for_club(player, club, 0, 0, 0, nullptr) : 0.0f;
    if (worth < 3.15f) return;
  }
  const int reputation = club->reputation;
  // The top two grades must also beat a bar set by club reputation. With level 15000 and
  // reputation 3000, a v of 16600 is a 3 as present ability (bar 16750) but a 4 as potential (bar
  // 16500).
  auto verdict = [&](int32_t v, int good) -> uint8_t {
    if (v > 1.2 * level && v > 2 * reputation + 12750) return 5;
    if (v > level && v > 2 * reputation + good) return 4;
    if (v > 0.8 * level) return 3;
    if (v > 0.7 * level) return 2;
    if (v > 0.6 * level) return 1;
    return 0;
  };
  const uint8_t current = verdict(e, 10750), potential = verdict(f, 10500);
  if (kind == 2 && current < 4 && potential < 4) return;
  if (!report) return;
  // Also wipes the -1 set at the start; the real kind is written last.
  std::memset(static_cast<void*>(report), 0, sizeof *report);
  report->match.competition = -1;
  if (fixture) {
    const CLUB* own = club_at(side == 1 ? fixture->away_id : fixture->home_id);
    report->match_flag = make_match_record(fixture, own, &report->match) ? 1 : 0;
  }
  make_value_record(player, &report->player);
  make_value_record(scout, &report->scout);
  report->slot = slot_;
  report->receiving_club = club->id;
  // lacks can be true only with a transfer_manager, so the call that follows needs no check of its
  // own.
  const bool lacks = transfer_manager && transfer_manager->lacks_work_permit(player, club, 0);
  report->permit_verdict = lacks ? 1 : 0;
  // The scout's guess at whether a permit would be granted.
  report->permit_obtainable = !lacks || transfer_manager->decide_work_permit(player, nullptr, nullptr, 1) ? 1 : 0;
  report->age = static_cast<uint8_t>(std::clamp(+player->age, 0, 255));
  report->position = position;
  report->current_verdict = current;
  report->potential_verdict = potential;
  report->kind = static_cast<int8_t>(kind);
}

// The order of these writes is the format, and load_from_save must read in the same order. The
// report date comes before the watch date, unlike in the other lists of these fields.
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
  put_bytes(out, reserved_, sizeof reserved_);
  // Only people who are still who the record says are written.
  std::vector<SEARCH_RESULT> kept;
  kept.reserve(results_.size());
  for (const SEARCH_RESULT& r : results_) {
    const int32_t person = r.person.person;
    const STAFF* s = staff_at(person);
    const DATE birth = r.person.birth_date;
    if (s && staff_matches_names(s, r.person.first_name, r.person.second_name, r.person.common_name, &birth))
      kept.push_back(r);
  }
  // The loader refuses a capacity below the count, so it is raised here if needed.
  const int32_t capacity = std::max(results_capacity_, static_cast<int32_t>(kept.size()));
  put(out, capacity);
  put(out, static_cast<int32_t>(kept.size()));
  if (!kept.empty()) put_bytes(out, kept.data(), kept.size() * sizeof(SEARCH_RESULT));
  put_bytes(out, filters_, sizeof filters_);
  put_bytes(out, view_, sizeof view_);
  put(out, saved_);
  put(out, locked_);
  put(out, from_file_);
  // watch_club gives each club from 0 up a block, and the loader expects one in just that case.
  if (watched_club_ >= 0 && watch_) put(out, *watch_);
}

// Reads into a temporary search and copies it over only at the end, so a failed load leaves this
// one unchanged.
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
  // Older saves lack youth_ and next_watch_date_; skipping them keeps the constructor's values and
  // the rest in step.
  const bool youth_fields = version_magnitude >= SEARCH_YOUTH_VERSION;
  if ((youth_fields && !in.value(s.youth_)) || !in.value(s.next_report_date_) ||
      (youth_fields && !in.value(s.next_watch_date_)) || !in.value(s.report_count_) ||
      !in.value(s.competition_first_) || !in.value(s.competition_last_) || !in.take(s.reserved_, sizeof s.reserved_))
    return fail(__LINE__);
  const int32_t scout = s.scout_.person;
  if (!is_seat_index(s.owner_) || s.slot_ >= SEARCH_SLOTS || s.definition_.kind < SEARCH_SHORT_LIST ||
      s.definition_.kind > SEARCH_SCOUT || !person_or_none(scout))
    return fail(__LINE__);
  if (s.target_nation_ != -1 && !nation_at(s.target_nation_)) return fail(__LINE__);
  if (s.target_competition_ != -1 && (s.target_competition_ < 0 || s.target_competition_ >= db_comp_count))
    return fail(__LINE__);
  // Values below -1 do not survive a load, and no block is read for them.
  if (s.watched_club_ < -1) s.watched_club_ = -1;
  if (s.watched_club_ >= db_club_count) return fail(__LINE__);
  int32_t capacity = 0, count = 0;
  // The count is checked against the bytes left before it sizes the vector, so a damaged save
  // cannot demand a huge allocation. Dividing the bytes left avoids an overflow in a
  // multiplication.
  if (!in.value(capacity) || !in.value(count) || count < 0 || capacity < count ||
      static_cast<std::size_t>(count) > in.left() / sizeof(SEARCH_RESULT) ||
      capacity > std::max(db_staff_count, count) + 250)
    return fail(__LINE__);
  s.results_.resize(static_cast<std::size_t>(count));
  if (count && !in.take(s.results_.data(), s.results_.size() * sizeof(SEARCH_RESULT))) return fail(__LINE__);
  for (const SEARCH_RESULT& r : s.results_) {
    const int32_t person = r.person.person;
    if (person < 0 || person >= db_staff_count) return fail(__LINE__);
  }
  // Restores the order the binary searches need, whatever order the save had.
  std::sort(s.results_.begin(), s.results_.end(), by_person);
  s.results_capacity_ = capacity;
  if (!in.take(s.filters_, sizeof s.filters_) || !in.take(s.view_, sizeof s.view_) || !in.value(s.saved_) ||
      !in.value(s.locked_) || !in.value(s.from_file_))
    return fail(__LINE__);
  if (s.watched_club_ >= 0) {
    auto block = std::make_unique<SQUAD_WATCH>();
    if (!in.take(block.get(), sizeof(SQUAD_WATCH))) return fail(__LINE__);
    if (block->club != s.watched_club_) return fail(__LINE__);
    for (const SQUAD_WATCH_ENTRY& e : block->entries)
      if (!watch_entry_sound(e)) return fail(__LINE__);
    s.watch_ = std::move(block);
    // The temporary's destructor will unregister its block, so it has to be registered first;
    // assign_from adds the lasting entry for this search.
    register_watch(s.watched_club_);
  }
  assign_from(s);
  return 1;
}
