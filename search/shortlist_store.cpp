// The shortlists' data: the pursuit index, the clubs' headers and tables, the entry
// changes the market drives, and the block of the market's save member.
#include <algorithm>
#include <cstring>

#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "platform/member_in.h"
#include "platform/prefetch.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "kv3\\code\\search\\shortlist_store.cpp";
// A club's age stops at 200. From 100 its interest counts as stale, and events that upset its
// plans set it straight to 100.
constexpr int kStaleAge = 100, kMostAge = 200;

// The two orders keep all pairs of one person, or of one club, side by side, so a lower_bound with
// INT32_MIN in the other field finds the first of them.
bool person_first(const PURSUIT& a, const PURSUIT& b) { return a.person != b.person ? a.person < b.person : a.club < b.club; }
bool club_first(const PURSUIT& a, const PURSUIT& b) { return a.club != b.club ? a.club < b.club : a.person < b.person; }

// A club whose human manager is away still counts as human here.
bool computer_club(const CLUB* club) { return !is_human_managed_club(club, 1, 1, nullptr, nullptr); }

// The pursuit count lives in the low four bits of the person's runtime byte; it stays
// within 0..15 rather than wrap.
void step_pursuit_count(const STAFF* person, int step) {
  STAFF_RUNTIME* r = staff_runtime_of(person->id);
  if (!r) return;
  const int n = std::clamp((r->flags & 0x0F) + step, 0, 15);
  // The upper four bits belong to other uses of the byte and are kept. A count held at 15 no
  // longer tells how many pairs lie beyond it; recount_pursuits works it out again from the index.
  r->flags = static_cast<uint8_t>((r->flags & 0xF0) | n);
}

// Which slots a change touches: 0 the players', 1 the staff's, any other value both.
bool selected(const SHORTLIST_ENTRY& e, int which) { return which == 0 ? e.kind == JOB_PLAYER : which == 1 ? e.kind != JOB_PLAYER : true; }

// A skip of n bytes, within what is left.
bool skip(MEMBER_IN& in, uint64_t n) {
  // The test comes before the move, and n is 64 bits wide so that a count times a record size
  // cannot wrap and pass it.
  if (n > in.left()) return false;
  in.at += static_cast<std::size_t>(n);
  return true;
}

template <class T>
void put(std::vector<uint8_t>& out, const T* items, std::size_t n) {
  // The items go out as their raw bytes, so the layout of each type written here is part of the
  // save format that load reads back.
  const auto* bytes = reinterpret_cast<const uint8_t*>(items);
  out.insert(out.end(), bytes, bytes + n * sizeof(T));
}

// A candidate or incumbent outside the people table is nobody.
int32_t slot_person_or_none(int32_t person) { return person >= 0 && person < db_staff_count ? person : -1; }
}  // namespace

// Nobody is -1, not 0, which is a real person's number. Slot 255 tells assess_squad that the table
// was never laid out and needs a full rebuild, and flags 0x1E sets all four role bits, a role that
// free_slots puts in no part of the squad.
void clear_shortlist_entry(SHORTLIST_ENTRY& e) {
  std::memset(&e, 0, sizeof e);
  e.kind = JOB_PLAYER;
  e.candidate = e.incumbent = e.offer = -1;
  e.wait_until.set(1, 1997);
  e.slot = 255;
  e.flags = 0x1E;
}

// Headers and tables grow together, one of each per club and indexed by club id, so an id within
// the headers is also within the tables. A new club starts with its reputation as standing and no
// table.
void SHORTLIST_MANAGER::ensure_headers() const {
  const std::size_t clubs = static_cast<std::size_t>(std::max(db_club_count, 0));
  while (headers_.size() < clubs) {
    const CLUB* club = club_at(static_cast<int32_t>(headers_.size()));
    CLUB_SHORTLIST h{};
    h.standing = club ? club->reputation : 0;
    headers_.push_back(h);
    tables_.emplace_back();
  }
}

// Looks without creating: null means either an unknown club or one that has no table yet. The call
// to header comes first because it also grows tables_ to cover the id.
SHORTLIST_ENTRY* SHORTLIST_MANAGER::existing_table(const CLUB* club) const {
  return header(club) ? tables_[static_cast<std::size_t>(club->id)].get() : nullptr;
}

// The pointer leads into a vector and does not outlive its growth, so it should not be kept after
// clubs are added.
const CLUB_SHORTLIST* SHORTLIST_MANAGER::header(const CLUB* club) const {
  if (!club || club->id < 0 || club->id >= db_club_count) return nullptr;
  ensure_headers();
  return &headers_[static_cast<std::size_t>(club->id)];
}

// The table is made at the first request and stays at the same address until load replaces it.
// Code that only reads should use existing_table, which leaves a club without one as it is.
SHORTLIST_ENTRY* SHORTLIST_MANAGER::table(const CLUB* club) {
  if (!header(club)) return nullptr;
  TABLE& t = tables_[static_cast<std::size_t>(club->id)];
  if (!t) {
    headers_[static_cast<std::size_t>(club->id)].table = 1;
    t.reset(new SHORTLIST_ENTRY[SHORTLIST_SLOTS]);
    for (int i = 0; i < SHORTLIST_SLOTS; ++i) clear_shortlist_entry(t[i]);
  }
  return t.get();
}

uint8_t SHORTLIST_MANAGER::club_state(const CLUB* club) const {
  const CLUB_SHORTLIST* h = header(club);
  return h ? h->state : 0;
}

void SHORTLIST_MANAGER::set_club_state(const CLUB* club, uint8_t state) {
  if (header(club)) headers_[static_cast<std::size_t>(club->id)].state = state;
}

// Urgency is written to the same byte as the age: 100 or more makes the club's interest stale at
// once, and 0 makes it fresh.
void SHORTLIST_MANAGER::set_squad_urgency(const CLUB* club, int urgency) {
  if (header(club)) headers_[static_cast<std::size_t>(club->id)].age = static_cast<uint8_t>(std::clamp(urgency, 0, kMostAge));
}

int SHORTLIST_MANAGER::age_club(const CLUB* club) {
  if (!header(club)) return 0;
  CLUB_SHORTLIST& h = headers_[static_cast<std::size_t>(club->id)];
  // Stopping at 200 keeps the byte from wrapping past 255 to 0, which would make a long neglected
  // club look freshly assessed.
  if (h.age < kMostAge) ++h.age;
  return h.age;
}

// Both arrays must hold the same pairs, each once. A pair already present returns early, so the
// person's count is not stepped twice for one club.
void SHORTLIST_MANAGER::add_pursuit(const STAFF* person, const CLUB* club) {
  if (!person || !club) return;
  const PURSUIT pair{person->id, club->id};
  auto at = std::lower_bound(by_person_.begin(), by_person_.end(), pair, person_first);
  if (at != by_person_.end() && at->person == pair.person && at->club == pair.club) return;
  // Inserted at its sorted place in each array: the order a full sort would give.
  by_person_.insert(at, pair);
  by_club_.insert(std::lower_bound(by_club_.begin(), by_club_.end(), pair, club_first), pair);
  if (computer_club(club)) step_pursuit_count(person, 1);
}

// Unlike add_pursuit, this needs both pointers to be non-null.
void SHORTLIST_MANAGER::remove_pursuit(const STAFF* person, const CLUB* club) {
  const PURSUIT pair{person->id, club->id};
  auto p = std::lower_bound(by_person_.begin(), by_person_.end(), pair, person_first);
  const bool in_person = p != by_person_.end() && p->person == pair.person && p->club == pair.club;
  if (in_person) by_person_.erase(p);
  auto c = std::lower_bound(by_club_.begin(), by_club_.end(), pair, club_first);
  const bool in_club = c != by_club_.end() && c->person == pair.person && c->club == pair.club;
  if (in_club) by_club_.erase(c);
  // The count goes down only when the pair was really there, so removing an absent pair changes
  // nothing.
  if (in_person && in_club && computer_club(club)) step_pursuit_count(person, -1);
}

// The count covers computer clubs only, and who runs a club can change while its pairs stay. For
// each person this club pursues, the computer pursuers are therefore counted afresh through the
// person order.
void SHORTLIST_MANAGER::recount_pursuits(const CLUB* club) {
  if (!club) return;
  for (auto at = std::lower_bound(by_club_.begin(), by_club_.end(), PURSUIT{INT32_MIN, club->id}, club_first);
       at != by_club_.end() && at->club == club->id; ++at) {
    STAFF_RUNTIME* r = staff_runtime_of(at->person);
    if (!r) continue;
    int n = 0;
    for (auto q = std::lower_bound(by_person_.begin(), by_person_.end(), PURSUIT{at->person, INT32_MIN}, person_first);
         q != by_person_.end() && q->person == at->person; ++q) {
      const CLUB* pursuer = club_at(q->club);
      n += pursuer && computer_club(pursuer);
    }
    r->flags = static_cast<uint8_t>((r->flags & 0xF0) | std::min(n, 15));
  }
}

void SHORTLIST_MANAGER::release_person(const STAFF* person, const CLUB* keep) {
  if (!person) return;
  // The clubs are gathered before any is updated, because update_entry erases from by_person_ and
  // would invalidate the iterator walking it.
  std::vector<const CLUB*> pursuers;
  for (auto q = std::lower_bound(by_person_.begin(), by_person_.end(), PURSUIT{person->id, INT32_MIN}, person_first);
       q != by_person_.end() && q->person == person->id; ++q)
    if (const CLUB* c = club_at(q->club); c && c != keep && computer_club(c)) pursuers.push_back(c);
  for (const CLUB* c : pursuers) update_entry(person, c, 3, 2);
}

bool SHORTLIST_MANAGER::is_pursuing(const STAFF* person, const CLUB* club) const {
  if (!person) return false;
  // Without a club the search starts at the person's first pair, so the question becomes whether
  // any club pursues him.
  auto at = std::lower_bound(by_person_.begin(), by_person_.end(), PURSUIT{person->id, club ? club->id : INT32_MIN}, person_first);
  return at != by_person_.end() && at->person == person->id && (!club || at->club == club->id);
}

// The count is returned with or without a list. The list gets one item per pair, so its length
// equals the count.
int SHORTLIST_MANAGER::get_club_pursuits(const CLUB* club, std::vector<const STAFF*>* list) const {
  if (list) list->clear();
  if (!club) return 0;
  int n = 0;
  for (auto at = std::lower_bound(by_club_.begin(), by_club_.end(), PURSUIT{INT32_MIN, club->id}, club_first);
       at != by_club_.end() && at->club == club->id; ++at, ++n)
    if (list) list->push_back(staff_at(at->person));
  return n;
}

// Human managers' shortlists come first, unless mode is 3, then the computer clubs from the
// pursuit index. The result counts both, and each list item is a pair of numbers, person then
// club.
int SHORTLIST_MANAGER::get_interested_clubs(const STAFF* person, LLIST* list, int include_stale, int mode,
                                            int humans_only) const {
  if (list) list->clear();
  if (!person) return 0;
  int n = 0;
  auto add = [&](int32_t club) {
    const int32_t pair[2] = {person->id, club};
    if (list) list->append(pair, sizeof pair);
    ++n;
  };
  if (mode != 3 && scout_manager) {
    for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
      const STAFF* manager = staff_at(seat_person_index(seat));
      if (!manager || manager->seat_state != SEAT_ACTIVE || !club_at(manager->club)) continue;
      if (scout_manager->is_on_shortlist(person, manager)) add(manager->club);
    }
  }
  if (humans_only) return n;
  for (auto at = std::lower_bound(by_person_.begin(), by_person_.end(), PURSUIT{person->id, INT32_MIN}, person_first);
       at != by_person_.end() && at->person == person->id; ++at) {
    const CLUB* club = club_at(at->club);
    const CLUB_SHORTLIST* h = header(club);
    // Clubs run by humans are passed over here even if they have pairs, and so is the person's own
    // club, which may hold him as a candidate for one of its slots.
    if (!h || !computer_club(club) || club->id == person->club) continue;
    if (h->age >= kStaleAge && !include_stale) continue;
    const SHORTLIST_ENTRY* t = existing_table(club);
    // The first slot's budget speaks for the whole table and must exceed the value: a budget of
    // 500 does not count as interest in a person worth 500.
    if (!t || t[0].budget <= person->value) continue;
    add(club->id);
  }
  return n;
}

// The ids are copied out, so a caller may change the pursuit index while going through them.
std::vector<int32_t> SHORTLIST_MANAGER::interested_club_ids(const STAFF* person, int include_stale, int mode) const {
  LLIST pairs{};
  pairs.init();
  get_interested_clubs(person, &pairs, include_stale, mode, 0);
  std::vector<int32_t> clubs;
  pairs.rewind();
  while (const auto* pair = static_cast<const int32_t*>(pairs.next())) clubs.push_back(pair[1]);
  pairs.clear();
  return clubs;
}

// Staff_slot 0 searches only the player slots and any other value only the staff slots, so someone
// listed in both needs two calls. The first match in table order is returned.
SHORTLIST_ENTRY* SHORTLIST_MANAGER::find_entry(const CLUB* club, const STAFF* person, int staff_slot, int also_incumbent) {
  SHORTLIST_ENTRY* t = existing_table(club);
  if (!t || !person) return nullptr;
  const int32_t id = person->id;
  const bool player_slots = staff_slot == 0;
  // The scan may read the whole table, which is seldom in the cache: its lines are asked
  // for at once rather than one by one.
  prefetch_range(t, SHORTLIST_SLOTS * sizeof(SHORTLIST_ENTRY));
  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    if ((e.kind == JOB_PLAYER) != player_slots) continue;
    if (e.candidate == id || (also_incumbent && e.incumbent == id)) return &e;
  }
  return nullptr;
}

// Kind 1 empties the person's slot and searches again, 2 and 5 settle him in it, 3 lets him go,
// and 4 also removes him where he is the incumbent. The result is true on every path, even when
// nothing matched.
bool SHORTLIST_MANAGER::update_entry(const STAFF* person, const CLUB* club, int kind, int which) {
  if (!person) return true;
  const CLUB* listed = club_at(person->club);
  // When he leaves his own club, or no club is named, the computer clubs with fresh interest each
  // drop him and search again. The ids are a copy because the inner calls remove pairs from the
  // index.
  if (kind == 4 && (!club || club == listed)) {
    for (const int32_t c : interested_club_ids(person, 0, 3)) update_entry(person, club_at(c), 1, 2);
  }
  // Done before the table is looked up, so the pair goes even if the club has no table. Kind 5
  // always ends the pursuit and kind 4 never does; the others keep it when the club is his own.
  if (club && (kind == 5 || (kind != 4 && club != listed))) remove_pursuit(person, club);
  SHORTLIST_ENTRY* t = existing_table(club);
  if (!t) return true;
  for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
    SHORTLIST_ENTRY& e = t[i];
    if (!selected(e, which)) continue;
    const bool candidate = e.candidate == person->id;
    if (!candidate && !(kind == 4 && e.incumbent == person->id)) continue;
    switch (kind) {
      case 1:
        e.candidate = e.offer = -1;
        if (e.incumbent == person->id) e.incumbent = -1;
        // Bit 0 marks a loan target; it is cleared with the rest so that the new search does not
        // start from the old candidate's terms.
        e.flags = static_cast<uint8_t>(e.flags & ~1);
        find_candidates(club, &e, person);
        break;
      case 2:
      case 5: {
        // He stays the candidate as well as the incumbent, and free_slots leaves the slot alone
        // until this date has passed: 120 days for kind 2, 14 for kind 5.
        e.wait_until = current_date.add_days(kind == 2 ? 120 : 14);
        e.incumbent = person->id;
        e.offer = -1;
        e.priority = e.budget = 0;
        if (STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract_with_club(person, club) : nullptr)
          set_squad_status(*c, entry_role(e));
        // The squad has changed, so the club's plan is marked stale. The index is valid because
        // existing_table returned a table for this club.
        headers_[static_cast<std::size_t>(club->id)].age = kStaleAge;
        break;
      }
      case 3:
        e.candidate = e.offer = -1;
        // A date well in the past means the empty slot is not waiting for anybody.
        e.wait_until = current_date.subtract_days(120);
        if (e.incumbent == person->id) e.incumbent = -1;
        break;
      case 4:
        if (e.incumbent == person->id) e.incumbent = -1;
        // As a mere incumbent he leaves the slot's candidate, offer and wait untouched, since
        // these may concern the man meant to replace him.
        if (candidate) {
          e.candidate = e.offer = -1;
          e.wait_until = current_date.subtract_days(120);
        }
        break;
      default: break;
    }
  }
  return true;
}

// Clubs that were already stale are included, but not human managers' shortlists. The pursuits and
// candidates stay; only the clubs' ages and, if asked, the offer links change.
void SHORTLIST_MANAGER::refresh_person(const STAFF* person, int clear_offers) {
  if (!person) return;
  LLIST clubs{};
  clubs.init();
  get_interested_clubs(person, &clubs, 1, 3, 0);
  clubs.rewind();
  while (const auto* pair = static_cast<const int32_t*>(clubs.next())) {
    const CLUB* club = club_at(pair[1]);
    SHORTLIST_ENTRY* t = existing_table(club);
    if (!t) continue;
    headers_[static_cast<std::size_t>(club->id)].age = kStaleAge;
    if (clear_offers)
      for (int i = 0; i < SHORTLIST_SLOTS; ++i)
        if (t[i].candidate == person->id && t[i].offer != -1) t[i].offer = -1;
  }
  clubs.clear();
}

// Only the link to the offer is cut and the person stays the candidate. Clubs in state 0, which
// the assessment passes over, are left alone.
void SHORTLIST_MANAGER::clear_offer_link(const STAFF* person, const CLUB* club) {
  SHORTLIST_ENTRY* t = existing_table(club);
  if (!t || !person || club_state(club) == 0) return;
  for (int i = 0; i < SHORTLIST_SLOTS; ++i)
    if (t[i].candidate == person->id) t[i].offer = -1;
}

// Returns a count rather than a yes or no. An entry is live when it has both a candidate and an
// offer, and kind -1 takes in every kind. The assessment relies on a zero here before it takes a
// club out of state 2.
int SHORTLIST_MANAGER::has_live_entries(const CLUB* club, int kind) {
  const SHORTLIST_ENTRY* t = existing_table(club);
  if (!t) return 0;
  int n = 0;
  for (int i = 0; i < SHORTLIST_SLOTS; ++i)
    if (t[i].candidate != -1 && t[i].offer != -1 && (kind == -1 || t[i].kind == kind)) ++n;
  return n;
}

bool SHORTLIST_MANAGER::squad_role_allowed(const STAFF* person, int role) {
  if (!player_data_of(person)) {
    report_failure(kSource, __LINE__);
    return false;
  }
  // Roles 5 and 6 are for those under 24: a player of 23 may have them, one of 24 may not.
  return (role != 5 && role != 6) || person->age < 24;
}

// The order is a contract with load: pairs, group sizes, capacity, both sets of need lists, one
// header per club, then the tables that exist, in club order.
void SHORTLIST_MANAGER::save(std::vector<uint8_t>& out) const {
  ensure_headers();
  const int32_t n = static_cast<int32_t>(by_person_.size());
  put(out, &n, 1);
  put(out, by_person_.data(), by_person_.size());
  // Sizes are written for need_a_ alone and load uses them for both sets, so each group of need_b_
  // must be as long as its partner in need_a_.
  for (const auto& group : need_a_) {
    const int32_t count = static_cast<int32_t>(group.size());
    put(out, &count, 1);
  }
  put(out, &need_capacity_, 1);
  for (const auto& group : need_a_) put(out, group.data(), group.size());
  for (const auto& group : need_b_) put(out, group.data(), group.size());
  for (std::size_t c = 0; c < headers_.size(); ++c) {
    // The flag is set on a copy from what tables_ really holds, because load reads it to know
    // whether this club's table follows.
    CLUB_SHORTLIST h = headers_[c];
    h.table = tables_[c] ? 1 : 0;
    put(out, &h, 1);
  }
  for (const TABLE& t : tables_)
    if (t) put(out, t.get(), SHORTLIST_SLOTS);
}

// Everything is read into locals and moved into the members only after the last check, so a
// refused block returns 0 and leaves the current lists as they were.
int SHORTLIST_MANAGER::load(const uint8_t* data, std::size_t size, std::size_t* used, int32_t version) {
  MEMBER_IN in{data, size};
  const int32_t people = std::max(db_staff_count, 0), clubs = std::max(db_club_count, 0);
  int32_t n = 0;
  // The count is checked against the bytes left before memory is reserved for it, with the product
  // in 64 bits so that a large count cannot wrap.
  if (!in.take(&n, 4) || n < 0 || uint64_t(n) * sizeof(PURSUIT) > size - in.at) return 0;
  std::vector<PURSUIT> pairs(static_cast<std::size_t>(n));
  in.take(pairs.data(), pairs.size() * sizeof(PURSUIT));
  for (const PURSUIT& p : pairs)
    if (p.person < 0 || p.person >= people || p.club < 0 || p.club >= clubs) return 0;
  // Older blocks carry a further section here, a count and 21 bytes for each item. It is stepped
  // over to reach the group sizes.
  if (version <= SHORTLIST_VERSION_NO_EXTRA - 1) {
    int32_t extra = 0;
    if (!in.take(&extra, 4) || extra < 0 || !skip(in, uint64_t(extra) * 21)) return 0;
  }
  // Older blocks store one group fewer. The last size then stays 0, and its lists are read as
  // empty.
  const int stored_groups = version <= SHORTLIST_VERSION_STAFF_COUNT - 1 ? NEED_GROUPS - 1 : NEED_GROUPS;
  int32_t counts[NEED_GROUPS] = {};
  for (int g = 0; g < stored_groups; ++g)
    if (!in.take(&counts[g], 4)) return 0;
  int32_t capacity = 0;
  if (!in.take(&capacity, 4) || capacity < 0 || capacity > people) return 0;
  // Together with the capacity's own limit, this bounds each list by the number of people before
  // it is resized.
  for (const int32_t c : counts)
    if (c < 0 || c > capacity) return 0;
  std::array<std::vector<NEED_LIST_ENTRY>, NEED_GROUPS> a, b;
  for (auto* lists : {&a, &b})
    for (int g = 0; g < NEED_GROUPS; ++g) {
      auto& list = (*lists)[static_cast<std::size_t>(g)];
      list.resize(static_cast<std::size_t>(counts[g]));
      if (!in.take(list.data(), list.size() * sizeof(NEED_LIST_ENTRY))) return 0;
    }
  // One header is read for every club in the present database, so the block must come from a game
  // with the same number of clubs.
  std::vector<CLUB_SHORTLIST> headers(static_cast<std::size_t>(clubs));
  if (!in.take(headers.data(), headers.size() * sizeof(CLUB_SHORTLIST))) return 0;
  const bool old_tables = version < SHORTLIST_VERSION_STAFF_COUNT;
  std::vector<TABLE> tables(headers.size());
  for (std::size_t c = 0; c < headers.size(); ++c) {
    // A stored standing below the club's reputation is raised to it, the same floor that
    // standing_of applies.
    if (const CLUB* club = club_at(static_cast<int32_t>(c)); club && headers[c].standing < club->reputation)
      headers[c].standing = club->reputation;
    if (!headers[c].table) continue;
    TABLE t(new SHORTLIST_ENTRY[SHORTLIST_SLOTS]);
    // Clearing first gives the slots that an old table does not store their default values, since
    // only the player slots are read for it.
    for (int i = 0; i < SHORTLIST_SLOTS; ++i) clear_shortlist_entry(t[i]);
    const int stored = old_tables ? SHORTLIST_PLAYER_SLOTS : SHORTLIST_SLOTS;
    for (int i = 0; i < stored; ++i) {
      SHORTLIST_ENTRY& e = t[i];
      if (old_tables) {
        // {position, target, budget, priority, candidate, incumbent, offer, wait, slot, flags}
        uint8_t old[36];
        if (!in.take(old, sizeof old)) return 0;
        // The old entry had no leading kind byte, so its first 34 bytes land one byte further on.
        // Slot and flags are then set by name from its last two bytes.
        std::memcpy(reinterpret_cast<uint8_t*>(&e) + 1, old, 34);
        e.kind = JOB_PLAYER;
        e.slot = old[34];
        e.flags = static_cast<uint8_t>(old[35] & 0x3F);
      } else if (!in.take(&e, sizeof e)) {
        return 0;
      }
      // A slot number is either a place in the table or 255 for not laid out. The assessment sorts
      // the table by it.
      if (e.slot >= SHORTLIST_SLOTS && e.slot != 255) return 0;
      // A table of this version names nobody but people the game writes.
      if (!old_tables && (!saved_person_number(e.candidate) || !saved_person_number(e.incumbent))) return 0;
      // This comes after the check on the stored numbers, which would otherwise see only the
      // cleaned ones. In an old table a number out of range simply becomes nobody.
      e.candidate = slot_person_or_none(e.candidate);
      e.incumbent = slot_person_or_none(e.incumbent);
    }
    tables[c] = std::move(t);
  }
  // Sorting brings equal pairs together, which unique needs to drop the repeats. The cleaned list
  // is then sorted the other way for by_club_, so both arrays hold the same pairs.
  std::sort(pairs.begin(), pairs.end(), person_first);
  pairs.erase(std::unique(pairs.begin(), pairs.end(),
                          [](const PURSUIT& x, const PURSUIT& y) { return x.person == y.person && x.club == y.club; }),
              pairs.end());
  by_person_ = pairs;
  std::sort(pairs.begin(), pairs.end(), club_first);
  by_club_ = std::move(pairs);
  need_a_ = std::move(a);
  need_b_ = std::move(b);
  need_capacity_ = capacity;
  headers_ = std::move(headers);
  tables_ = std::move(tables);
  // An old block's lists lack the staff group.
  if (old_tables) build_need_lists();
  // The number of bytes read is reported only on success, so the caller can go on from there.
  if (used) *used = in.at;
  return 1;
}
