// The discipline object: the ban table, the persons' body slots, world bans, loans and
// the saved member.
#include "match/discipline.h"

#include <algorithm>
#include <cstring>

#include "comp/comp.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/staff.h"
#include "news/record_entries.h"
#include "people/national_teams.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/llist.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "text/format.h"

// Keeps track of who is banned, for how long and by which ruling bodies, and answers whether a
// person may play. Each person has one slot per body kind, the slot leads to a record inside a
// ruling body, and that record holds an index into the shared ban table. A ban enters through
// add_ban, advances in update_ban and leaves through end_ban, which also keep the sorted list of
// world bans in step. Transfers free slots that no longer apply, while loans set them aside until
// the person returns. The whole state is saved as one archive member and is replaced on loading
// only after the checks have passed. The bodies reach the object through this global pointer.
DISCIPLINE* discipline = nullptr;

namespace {
constexpr const char* kSource = "discipline";
constexpr int kArchiveTag = 22;
constexpr int kBanGrowth = 100;
constexpr int kWorldBanGrowth = 20;

// Orders by nation first and by person within a nation, so bans filed under one nation lie
// together: (nation 3, person 90) comes before (nation 5, person 10).
bool world_ban_less(const WORLD_BAN& a, const WORLD_BAN& b) {
  return a.nation != b.nation ? a.nation < b.nation : a.person < b.person;
}

int32_t first_nationality(int32_t person) {
  const STAFF* s = staff_at(person);
  return s ? s->nationality : -1;
}
}  // namespace

// Filling the entry with 255 bytes turns its signed integers, such as the history offsets, into -1
// for "none". The detached field is a count, so it has to be put back to 0 afterwards.
DISCIPLINE_PERSON new_discipline_person() {
  DISCIPLINE_PERSON p;
  std::memset(&p, 255, sizeof p);
  p.detached = 0;
  return p;
}

// Decides which bodies are made for this world. Loading asks the same question to know which
// bodies the saved member contains, so the answer for a given save must not change between saving
// and loading.
bool DISCIPLINE::body_exists_in_world(int index) {
  if (index >= 0 && index <= 2) return true;
  if (index < 0 || index >= RULING_BODIES) return false;
  // This body has no single nation to test, so it exists as soon as one key nation on that
  // continent is played.
  if (index == RB_INDEX_OCEANIA) {
    if (idx::OCEANIA == -1) return false;
    for (const KEY_NATION& k : key_nations) {
      const NATION* n = nation_at(k.nation);
      if (n && nation_is_played(*n) && n->continent == idx::OCEANIA) return true;
    }
    return false;
  }
  // The nation of a body is known only once the body has been built, so a temporary one is made,
  // asked and dropped again.
  const std::unique_ptr<RULING_BODY> probe(new_ruling_body(index));
  if (!probe || probe->nation_id < 0) return false;
  const NATION* n = nation_at(probe->nation_id);
  return n && nation_is_played(*n);
}

DISCIPLINE::DISCIPLINE(const char* save_path) {
  // The history file must be open before loading, because load_member checks the persons' history
  // offsets against its size.
  history_ = std::make_unique<FILE_LLIST>(make_path("KV3_TEMP", BAN_HISTORY_FILE), static_cast<int32_t>(sizeof(BAN)));
  // The bodies reach their discipline through the global while they are made.
  DISCIPLINE* was = discipline;
  discipline = this;
  // A null path or a failed load ends in a fresh state, so construction always leaves a usable
  // table.
  if (!save_path || !load_from_disk(save_path)) new_game();
  // If another discipline was current, it becomes current again; otherwise this one stays
  // installed.
  discipline = was ? was : this;
}

DISCIPLINE::~DISCIPLINE() {
  // The global is cleared only when it points here, so destroying a second instance leaves the
  // current one in place.
  if (discipline == this) discipline = nullptr;
}

// Sizes the person table to the staff database, so the staff count must be known by now. The ban
// table starts with no capacity and grows on the first add_ban. The history file is not touched.
void DISCIPLINE::new_game() {
  persons_.assign(static_cast<std::size_t>(std::max(db_staff_count, 0)), new_discipline_person());
  bans_.clear();
  ban_capacity_ = ban_count_ = 0;
  world_bans_.clear();
  detached_.clear();
  create_ruling_bodies();
}

// Resetting a slot destroys the body it held, and bodies that do not exist in this world stay
// null, which is why callers test for null before using one.
void DISCIPLINE::create_ruling_bodies() {
  for (int i = 0; i < RULING_BODIES; ++i)
    bodies_[i].reset(body_exists_in_world(i) ? new_ruling_body(i) : nullptr);
}

// --- the member ------------------------------------------------------------------------

int DISCIPLINE::load_from_disk(const char* save_path) {
  // A null path takes the same failure route as an archive that does not open.
  ZFILE* z = save_path ? zopen(save_path, DISCIPLINE_MEMBER, ZIP_READ, 0, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, DISCIPLINE_MEMBER, FailureKind::load_game);
    return 0;
  }
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  // The limit is 256 MiB. The loop stops once the buffer has passed it, so at most one 64 KiB
  // chunk too many is kept in memory before the member is refused.
  constexpr std::size_t kMaxMember = 256u << 20;
  for (std::size_t n; (n = zread(chunk, 1, sizeof chunk, z)) > 0 && bytes.size() <= kMaxMember;)
    bytes.insert(bytes.end(), chunk, chunk + n);
  zclose(z);
  if (bytes.size() > kMaxMember) {
    report_failure(kSource, __LINE__, DISCIPLINE_MEMBER, FailureKind::load_game);
    return 0;
  }
  return load_member(bytes.data(), bytes.size());
}

// Reads the parts in the order member_bytes writes them: persons, bodies, bans, world bans,
// detached slots. Everything goes into local tables first, and a failure returns 0 with the
// present state unchanged.
int DISCIPLINE::load_member(const uint8_t* data, std::size_t size) {
  auto fail = [](int line) {
    report_failure(kSource, line, DISCIPLINE_MEMBER, FailureKind::load_game);
    return 0;
  };
  DISCIPLINE_READER in{data, size};
  const int32_t people_count = std::max(db_staff_count, 0);
  // The number of persons is not stored in the member but comes from the staff database, which
  // must therefore be loaded first. Comparing the needed size with the bytes left, in 64 bits,
  // prevents a large allocation for a short member.
  if (static_cast<uint64_t>(people_count) * sizeof(DISCIPLINE_PERSON) > in.remaining()) return fail(__LINE__);
  std::vector<DISCIPLINE_PERSON> persons(static_cast<std::size_t>(people_count));
  if (people_count > 0 && !in.take(persons.data(), sizeof(DISCIPLINE_PERSON) * persons.size())) return fail(__LINE__);

  // The state before stays until everything has been read and checked.
  std::unique_ptr<RULING_BODY> read_bodies[RULING_BODIES];
  bool ok = true;
  for (int i = 0; i < RULING_BODIES && ok; ++i) {
    // Bodies carry no index of their own here: they follow each other in index order with the
    // absent ones skipped. A different set of existing bodies would shift every later read.
    if (!body_exists_in_world(i)) continue;
    read_bodies[i].reset(new_ruling_body(i));
    ok = read_bodies[i] && read_bodies[i]->load(in, people_count);
  }
  if (!ok) return fail(__LINE__);

  int16_t n = 0;
  // The count is a signed 16-bit number, so a negative value is refused before it is turned into a
  // size. The two tables below follow the same pattern.
  if (!in.take(&n, 2) || n < 0 || static_cast<uint64_t>(n) * sizeof(BAN) > in.remaining()) return fail(__LINE__);
  std::vector<BAN> bans(static_cast<std::size_t>(n));
  if (n > 0 && !in.take(bans.data(), sizeof(BAN) * bans.size())) return fail(__LINE__);
  for (const BAN& b : bans)
    for (uint8_t body : b.bodies)
      if (body != BODY_NONE && body >= RULING_BODIES) return fail(__LINE__);
  int16_t nw = 0;
  if (!in.take(&nw, 2) || nw < 0 || static_cast<uint64_t>(nw) * sizeof(WORLD_BAN) > in.remaining())
    return fail(__LINE__);
  std::vector<WORLD_BAN> world(static_cast<std::size_t>(nw));
  if (nw > 0 && !in.take(world.data(), sizeof(WORLD_BAN) * world.size())) return fail(__LINE__);
  for (const WORLD_BAN& w : world)
    if (w.person < 0 || w.person >= people_count) return fail(__LINE__);
  int16_t nd = 0;
  if (!in.take(&nd, 2) || nd < 0 || static_cast<uint64_t>(nd) * sizeof(DETACHED_SLOT) > in.remaining())
    return fail(__LINE__);
  std::vector<DETACHED_SLOT> detached(static_cast<std::size_t>(nd));
  if (nd > 0 && !in.take(detached.data(), sizeof(DETACHED_SLOT) * detached.size())) return fail(__LINE__);

  // Every cross reference inside the tables.
  auto record_ok = [&](int body, int32_t record) {
    if (record == -1) return true;
    return body >= 0 && body < RULING_BODIES && read_bodies[body] && record >= 0 && record < read_bodies[body]->count;
  };
  for (const DISCIPLINE_PERSON& p : persons) {
    for (const BODY_SLOT& s : p.slots) {
      if (s.body != BODY_NONE && (s.body >= RULING_BODIES || !read_bodies[s.body])) return fail(__LINE__);
      // A slot without a body may not carry a record, since there would be nothing to look it up
      // in.
      if (s.record != -1 && (s.body == BODY_NONE || !record_ok(s.body, s.record))) return fail(__LINE__);
    }
  }
  // The people's ban histories lie in the file that came with the member.
  const int64_t history = history_ ? history_->size() : -1;
  for (const DISCIPLINE_PERSON& p : persons)
    if (!chain_offsets_fit(p.history_first, p.history_cursor, history, static_cast<int32_t>(sizeof(BAN))))
      return fail(__LINE__);
  for (const auto& b : read_bodies) {
    if (!b) continue;
    // Only the upper bound matters here, because -1 marks a record without a ban. With 12 bans
    // read, index 11 is the last one accepted.
    for (int32_t r = 0; r < b->count; ++r)
      if (b->records[static_cast<std::size_t>(r)].ban >= n) return fail(__LINE__);
  }
  for (const DETACHED_SLOT& d : detached) {
    if (d.person < 0 || d.person >= people_count || d.kind >= BODY_KINDS) return fail(__LINE__);
    if (d.body != BODY_NONE && d.body >= RULING_BODIES) return fail(__LINE__);
    if (d.record != -1 && !record_ok(d.body, d.record)) return fail(__LINE__);
  }

  // Nothing below can be refused any more, so the new tables replace the old ones together and
  // their indices into each other stay consistent.
  persons_ = std::move(persons);
  for (int i = 0; i < RULING_BODIES; ++i) bodies_[i] = std::move(read_bodies[i]);
  bans_ = std::move(bans);
  // Count and capacity both become the number read. After loading 37 bans, the next one that finds
  // no free entry raises the capacity to 137, or to the table limit if that is lower.
  ban_count_ = ban_capacity_ = n;
  world_bans_ = std::move(world);
  detached_ = std::move(detached);
  return 1;
}

// Writes the parts in exactly the order load_member expects. The person count is left out, as the
// reader takes it from the staff database.
std::vector<uint8_t> DISCIPLINE::member_bytes() const {
  DISCIPLINE_WRITER out;
  if (!persons_.empty()) put_bytes(out, persons_.data(), sizeof(DISCIPLINE_PERSON) * persons_.size());
  for (const auto& b : bodies_)
    if (b) b->save(out);
  put_bytes(out, &ban_count_, 2);
  // Only the entries in use up to ban_count_ are written, not the spare capacity. Freed entries
  // among them go along too, because body records refer to bans by position.
  if (ban_count_ > 0) put_bytes(out, bans_.data(), sizeof(BAN) * static_cast<std::size_t>(ban_count_));
  const int16_t nw = static_cast<int16_t>(world_bans_.size());
  put_bytes(out, &nw, 2);
  if (nw > 0) put_bytes(out, world_bans_.data(), sizeof(WORLD_BAN) * world_bans_.size());
  const int16_t nd = static_cast<int16_t>(detached_.size());
  put_bytes(out, &nd, 2);
  if (nd > 0) put_bytes(out, detached_.data(), sizeof(DETACHED_SLOT) * detached_.size());
  return out;
}

int DISCIPLINE::save_to_disk(const char* save_path) const {
  ZFILE* z = save_path ? zopen(save_path, DISCIPLINE_MEMBER, ZIP_APPEND, kArchiveTag, ZIP_PACKED) : nullptr;
  if (!z) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
    return 0;
  }
  const std::vector<uint8_t> bytes = member_bytes();
  bool ok = bytes.empty() || zwrite(bytes.data(), 1, bytes.size(), z) == bytes.size();
  // The close comes first in the expression so that it runs even after a failed write, and a
  // failing close also makes the save fail.
  ok = zclose(z) && ok;
  if (!ok) report_failure(kSource, __LINE__, nullptr, FailureKind::save_game);
  return ok ? 1 : 0;
}

// --- slots ---------------------------------------------------------------------------

int32_t DISCIPLINE::get_body_record_index(int32_t person, int kind, int body_index) const {
  if (person < 0 || person >= people() || kind < 0 || kind >= BODY_KINDS) return -1;
  const BODY_SLOT& s = persons_[static_cast<std::size_t>(person)].slots[kind];
  return s.body == body_index ? s.record : -1;
}

void DISCIPLINE::set_body_slot(int32_t person, int kind, int body_index, int32_t record) {
  if (person < 0 || person >= people() || kind < 0 || kind >= BODY_KINDS) return;
  BODY_SLOT& s = persons_[static_cast<std::size_t>(person)].slots[kind];
  s.body = static_cast<uint8_t>(body_index);
  s.record = record;
}

// The person's own count is looked at first, so the list is searched only for people who have
// something set aside. The pointer leads into a vector and must not be kept across calls that add
// or remove detached slots.
DETACHED_SLOT* DISCIPLINE::find_detached_slot(int32_t person, int kind) {
  const DISCIPLINE_PERSON* p = person_entry(person);
  if (!p || p->detached == 0) return nullptr;
  for (DETACHED_SLOT& d : detached_)
    if (d.person == person && d.kind == kind) return &d;
  return nullptr;
}

// --- bans ----------------------------------------------------------------------------

void DISCIPLINE::add_ban(int32_t person, BAN& b) {
  if (!person_entry(person)) return;
  for (int k = 0; k < BODY_KINDS; ++k) {
    RULING_BODY* rb = body(b.bodies[k]);
    if (b.bodies[k] == BODY_NONE || !rb) continue;
    // The bodies are tried in kind order and the first one with a running ban takes the whole
    // addition. The new ban then gets no entry of its own, and no further body is visited.
    const BODY_RECORD* r = rb->find_person_record(person, 0);
    BAN* current = r && r->ban != -1 ? ban_at(r->ban) : nullptr;
    if (!current) continue;
    // Onto the current ban, which keeps its kind: days and matches at 7 days a match.
    if (current->is_match_ban()) {
      // Days are rounded up to whole matches: 10 days give (10 + 6) / 7 = 2 matches, and 7 days
      // give 1. The sum stops at 254 so that it fits the byte.
      const int add = b.is_match_ban() ? b.matches : (std::max<int>(b.days, 0) + 6) / 7;
      current->matches = static_cast<uint8_t>(std::min(current->matches + add, 254));
    } else {
      // In the other direction 3 matches become 21 days. The sum stops at 32767, the largest value
      // the 16-bit field can hold.
      const int add = b.is_match_ban() ? 7 * b.matches : std::max<int>(b.days, 0);
      current->days = static_cast<int16_t>(std::min(current->days + add, 32767));
    }
    current->flags |= BAN_FLAG_MERGED;
    b.flags |= BAN_FLAG_MERGED;
    return;
  }
  b.flags &= static_cast<uint8_t>(~BAN_FLAG_MERGED);
  int at = -1;
  // Entries of ended bans are reused before the table grows. Ban indices stay valid this way, as
  // no entry is ever moved to another position.
  for (int i = 0; i < ban_count_ && at < 0; ++i)
    if (bans_[static_cast<std::size_t>(i)].is_free()) at = i;
  if (at < 0) {
    if (ban_count_ >= ban_capacity_) {
      // With the table at its limit the failure is reported and the ban is dropped: no body is
      // attached and no world ban is listed.
      if (ban_capacity_ >= BAN_TABLE_LIMIT) {
        report_failure(kSource, __LINE__);
        return;
      }
      ban_capacity_ = static_cast<int16_t>(std::min(ban_capacity_ + kBanGrowth, BAN_TABLE_LIMIT));
      bans_.resize(static_cast<std::size_t>(ban_capacity_), free_ban());
    }
    at = ban_count_++;
  }
  copy_ban(bans_[static_cast<std::size_t>(at)], b);
  // One table entry serves all the bodies named in the ban, so each of them stores the same index
  // for this person.
  for (int k = 0; k < BODY_KINDS; ++k)
    if (RULING_BODY* rb = b.bodies[k] != BODY_NONE ? body(b.bodies[k]) : nullptr)
      rb->attach_ban(person, static_cast<int16_t>(at));
  if (b.bodies[BODY_KIND_WORLD] == RB_INDEX_INTERNATIONAL) {
    // The world ban is filed under the person's first nationality, or -1 if the person is not
    // found. advance_world_bans later picks bans by this nation.
    world_bans_.push_back(WORLD_BAN{person, first_nationality(person)});
    sort_world_bans();
  }
}

void DISCIPLINE::sort_world_bans() { std::sort(world_bans_.begin(), world_bans_.end(), world_ban_less); }

// Looks under the first nationality and then under the second, and removes a single entry. If
// neither matches, the failure is reported and the list stays as it was.
void DISCIPLINE::remove_world_ban(int32_t person) {
  const STAFF* s = staff_at(person);
  const int32_t nations[2] = {s ? s->nationality : -1, s ? s->second_nationality : -1};
  for (int32_t nation : nations) {
    auto it = std::find_if(world_bans_.begin(), world_bans_.end(),
                           [&](const WORLD_BAN& w) { return w.person == person && w.nation == nation; });
    if (it != world_bans_.end()) {
      *it = world_bans_.back();
      // The last entry has been copied over the removed one, which breaks the order, so the list
      // is sorted again.
      world_bans_.pop_back();
      sort_world_bans();
      return;
    }
  }
  report_failure(kSource, __LINE__);
}

// Undoes what add_ban set up: the bodies let go of the ban, the world list loses its entry, and
// then the table entry is given up. It writes no history; update_ban does that beforehand for bans
// that were served in full.
void DISCIPLINE::end_ban(int32_t person, int16_t ban_index) {
  BAN* b = ban_at(ban_index);
  if (!b) return;
  // The copy keeps the list of bodies steady while they are being detached one after another.
  const BAN copy = *b;
  for (int k = 0; k < BODY_KINDS; ++k)
    if (RULING_BODY* rb = copy.bodies[k] != BODY_NONE ? body(copy.bodies[k]) : nullptr) rb->detach_ban(person);
  if (copy.bodies[BODY_KIND_WORLD] == RB_INDEX_INTERNATIONAL) remove_world_ban(person);
  // The entry is blanked in place and not erased, because erasing it would shift the indices that
  // other records hold.
  b->matches = BAN_TIME;
  b->days = -1;
}

// Moves one person's ban with one body forward and ends it when it has been served. It can be
// called without harm for people who have no ban.
void DISCIPLINE::update_ban(int32_t person, int body_index, int count_match) {
  RULING_BODY* rb = body(body_index);
  DISCIPLINE_PERSON* entry = person_entry(person);
  if (!rb || !entry) return;
  const BODY_RECORD* r = rb->find_person_record(person, 0);
  BAN* b = r && r->ban != -1 ? ban_at(r->ban) : nullptr;
  if (!b) return;
  const DATE today = current_date;
  bool finished = false;
  if (b->is_match_ban()) {
    // A match ban advances only through matches that count, from its start date on. With matches
    // at 3, the third counted match brings served to 3 and finishes it.
    if (today.is_before(b->start) || !count_match) return;
    ++b->served;
    finished = b->served >= b->matches;
  } else {
    // A ban in days depends on the date alone, whatever count_match says: 7 days from the 1st are
    // over on the 8th.
    finished = today.days_between(b->start) >= b->days;
  }
  if (!finished) return;
  if (history_) {
    // The chain's offsets live in a packed record: never bind the file list to them.
    int32_t first = entry->history_first, cursor = entry->history_cursor;
    // The ban must go into the history before end_ban, which overwrites its length.
    history_->add_node(first, cursor, b);
    entry->history_first = first;
    entry->history_cursor = cursor;
  }
  end_ban(person, r->ban);
}

void DISCIPLINE::advance_world_bans(const CLUB* club) {
  if (!club) return;
  const int32_t nation = club->nation;
  // The people are collected first because update_ban may end a ban, and that removes from and
  // re-sorts the list being walked.
  std::vector<int32_t> people_of;
  for (const WORLD_BAN& w : world_bans_)
    if (w.nation == nation) people_of.push_back(w.person);
  for (int32_t p : people_of) update_ban(p, RB_INDEX_INTERNATIONAL, 1);
}

// Replaces whatever bans the person has with one long world ban when either card carries reason
// 12, and returns 1 if it did so.
int DISCIPLINE::apply_gravest_offence(const TEAM_SHEET_ENTRY& entry, const FIXTURE& fixture, RULING_BODY*) {
  if (entry.first_card_reason != 12 && entry.second_card_reason != 12) return 0;
  DISCIPLINE_PERSON* p = person_entry(entry.person);
  if (!p) return 0;
  for (int k = 0; k < BODY_KINDS; ++k) {
    const BODY_SLOT s = p->slots[k];
    RULING_BODY* rb = s.body != BODY_NONE ? body(s.body) : nullptr;
    const BODY_RECORD* r = rb ? rb->find_person_record(entry.person, 0) : nullptr;
    // Running bans are ended first; otherwise add_ban could merge the new ban into one of them and
    // lose its reason and scope.
    if (r && r->ban != -1) end_ban(entry.person, r->ban);
  }
  BAN b = empty_ban();
  b.matches = BAN_TIME;
  b.days = 90;
  DATE start, end;
  const STAFF* s = staff_at(entry.person);
  // The answer is true after a one-year season's end too: the end date alone decides.
  get_club_season_dates(s ? club_at(s->club) : nullptr, &start, &end);
  // With fewer than 80 days of the season left the ban is doubled: 79 days left give 180 days,
  // while 80 left keep the 90. An end date already past counts as fewer too.
  if (end.days_between(current_date) < 80) b.days = 180;
  b.reason = BAN_REASON_MISCONDUCT;
  b.flags = BAN_FLAG_GLOBAL;
  b.bodies[BODY_KIND_WORLD] = RB_INDEX_INTERNATIONAL;
  if (RULING_BODY* world = body(RB_INDEX_INTERNATIONAL)) world->find_person_record(entry.person, 1);
  add_ban(entry.person, b);
  // The news comes after add_ban, which may have changed the flags of the ban passed on here.
  raise_ban_news(entry.person, b, &fixture);
  return 1;
}

// --- routing -------------------------------------------------------------------------

void DISCIPLINE::daily_update(const DATE& today) {
  for (auto& b : bodies_)
    if (b) b->daily_update(today);
}

void DISCIPLINE::season_start(int32_t competition) {
  if (RULING_BODY* rb = body(comp_ruling_body(competition))) rb->season_start();
}

// A competition with its own ruling body hands the match to that body for both sides at once.
// Friendlies and reserve matches without one go to the bodies of the two clubs' divisions, and
// other competitions are ignored.
void DISCIPLINE::process_match(const FIXTURE& fixture, const MATCH_RECORD& record) {
  const COMP_RECORD* c = comp_at(fixture.comp_id);
  if (RULING_BODY* rb = body(comp_ruling_body(fixture.comp_id))) {
    rb->process_match(fixture, record, 1, 1, 1);
    return;
  }
  const bool friendly_comp =
      (c && FRIENDLY::is_friendly(c)) || (reserve_comp && fixture.comp_id == reserve_comp->record_id);
  if (!friendly_comp) return;
  for (int side = 0; side < 2; ++side) {
    const CLUB* club = club_at(side == 0 ? fixture.home_id : fixture.away_id);
    // Each call covers one side only, so two clubs under the same body lead to two calls, the
    // first for the home side and the second for the away side.
    if (RULING_BODY* rb = club ? body(comp_ruling_body(club->division)) : nullptr)
      rb->process_match(fixture, record, side == 0, side == 1, 0);
  }
}

bool DISCIPLINE::is_player_suspended(const STAFF* person, int32_t competition, int ahead, const FIXTURE* fixture) {
  return person && is_player_suspended(int32_t{person->id}, competition, ahead, fixture);
}

// Asks the international body first, since its ban holds in any competition, and then the body
// that rules this one. An unknown person or competition counts as not suspended.
bool DISCIPLINE::is_player_suspended(int32_t person, int32_t competition, int ahead, const FIXTURE* fixture) {
  if (!person_entry(person) || !comp_object(competition)) return false;
  if (RULING_BODY* world = body(RB_INDEX_INTERNATIONAL); world && world->is_banned_for(person, 1, ahead, fixture))
    return true;
  RULING_BODY* rb = body(comp_ruling_body(competition));
  if (!rb || !rb->is_banned_for(person, 0, ahead, fixture)) return false;
  const STAFF* s = staff_at(person);
  const CLUB* club = s ? club_at(s->club) : nullptr;
  // This question has a side effect: a suspended player is also taken off the team sheet of a
  // human-managed club. Code that only wants the answer should be aware of it.
  if (club && tactics_manager && is_human_managed_club(club, 0, 1, nullptr, nullptr)) {
    const uint8_t slot = tactics_manager->find_player_slot(club, s, 1);
    // A slot number of SHEET_ENTRIES or more means the player is not on the sheet.
    if (slot < SHEET_ENTRIES) tactics_manager->clear_team_sheet_slot(club, slot, 1);
  }
  return true;
}

int DISCIPLINE::next_booking_ban_for(int32_t person, int32_t competition) {
  RULING_BODY* rb = body(comp_ruling_body(competition));
  // The body also fills in two lengths, which are not needed here; only its return value is passed
  // on.
  uint8_t m = 255, d = 255;
  return rb ? rb->next_booking_ban_of(person, &m, &d, competition) : 0;
}

int DISCIPLINE::get_ban_text(int32_t person, int kind, char* text, int length) {
  const DISCIPLINE_PERSON* p = person_entry(person);
  if (!p || kind < 0 || kind >= BODY_KINDS) return 0;
  RULING_BODY* rb = p->slots[kind].body != BODY_NONE ? body(p->slots[kind].body) : nullptr;
  return rb ? rb->get_ban_text(person, text, length) : 0;
}

LLIST* DISCIPLINE::get_ban_history(int32_t person) {
  const DISCIPLINE_PERSON* p = person_entry(person);
  return p && history_ ? history_->get_nodes(p->history_first, p->history_cursor) : nullptr;
}

// --- movement ------------------------------------------------------------------------

void DISCIPLINE::free_body_record(int32_t person, int kind) {
  DISCIPLINE_PERSON* p = person_entry(person);
  if (!p) return;
  const BODY_SLOT s = p->slots[kind];
  RULING_BODY* rb = s.body != BODY_NONE ? body(s.body) : nullptr;
  if (BODY_RECORD* r = rb ? rb->find_person_record(person, 0) : nullptr) {
    if (r->ban != -1) end_ban(person, r->ban);
    r->person = -1;
  }
  p->slots[kind] = BODY_SLOT{BODY_NONE, -1};
}

// Frees the slots whose body does not govern the new club, along with any ban in them. The world
// slot goes with the person to any club.
void DISCIPLINE::player_transferred(int32_t person, const CLUB*, const CLUB* new_club) {
  DISCIPLINE_PERSON* p = person_entry(person);
  if (!p) return;
  if (p->detached != 0) report_failure(kSource, __LINE__);
  for (int k = 0; k < BODY_KINDS; ++k) {
    const RULING_BODY* rb = p->slots[k].body != BODY_NONE ? body(p->slots[k].body) : nullptr;
    if (rb && !rb->governs(new_club) && k != BODY_KIND_WORLD) free_body_record(person, k);
  }
}

// Handles the start of a loan, so the loan contract must already exist. Slots that do not apply at
// the loan club are set aside with their records and bans intact, unlike in a transfer, where they
// are freed.
void DISCIPLINE::player_changed_club(int32_t person) {
  DISCIPLINE_PERSON* p = person_entry(person);
  if (!p) return;
  const STAFF_CONTRACT* loan = contract_manager ? contract_manager->get_loan_contract(staff_at(person)) : nullptr;
  if (!loan) {
    report_failure(kSource, __LINE__);
    return;
  }
  const CLUB* club = club_at(loan->club);
  // Stopping below BODY_KIND_WORLD leaves the world slot in place and relies on that kind being
  // the last one.
  for (int k = 0; k < BODY_KIND_WORLD; ++k) {
    const BODY_SLOT s = p->slots[k];
    const RULING_BODY* rb = s.body != BODY_NONE ? body(s.body) : nullptr;
    if (!rb || rb->governs(club)) continue;
    detached_.push_back(DETACHED_SLOT{person, static_cast<uint8_t>(k), s.body, s.record});
    p->slots[k] = BODY_SLOT{BODY_NONE, -1};
    ++p->detached;
  }
}

// Brings back what player_changed_club set aside. If body 5 was set aside and the player got a
// record with body 9 in the same kind during the loan, the record with 9 is freed and the slot
// points to 5 again.
void DISCIPLINE::loan_ended(int32_t person) {
  DISCIPLINE_PERSON* p = person_entry(person);
  if (!p) return;
  const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(staff_at(person)) : nullptr;
  const CLUB* club = main ? club_at(main->club) : nullptr;
  bool restored[BODY_KINDS] = {};
  for (auto it = detached_.begin(); it != detached_.end();) {
    if (it->person != person) {
      ++it;
      continue;
    }
    // The entry is copied before it is erased, since the erase makes the iterator's old element
    // unusable.
    const DETACHED_SLOT d = *it;
    it = detached_.erase(it);
    if (d.kind < BODY_KINDS) {
      // Freeing must come before restoring: the other way round it would end the ban that has just
      // been brought back.
      free_body_record(person, d.kind);
      p->slots[d.kind] = BODY_SLOT{d.body, d.record};
      restored[d.kind] = true;
    }
    if (p->detached > 0) --p->detached;
  }
  p->detached = 0;
  for (int k = 0; k < BODY_KIND_WORLD; ++k) {
    // Slots that were not restored may come from the loan spell, so they are kept only if their
    // body governs the club of the main contract.
    if (restored[k]) continue;
    const RULING_BODY* rb = p->slots[k].body != BODY_NONE ? body(p->slots[k].body) : nullptr;
    if (rb && !rb->governs(club)) free_body_record(person, k);
  }
}

void DISCIPLINE::drop_detached_slots(int32_t person) {
  DISCIPLINE_PERSON* p = person_entry(person);
  if (!p) return;
  detached_.erase(std::remove_if(detached_.begin(), detached_.end(),
                                 [person](const DETACHED_SLOT& d) { return d.person == person; }),
                  detached_.end());
  p->detached = 0;
}

// The order matters: the history chain and the slots are reached through the entry, so both are
// cleared before the last line overwrites it with blank values.
void DISCIPLINE::reset_person(int32_t person) {
  DISCIPLINE_PERSON* p = person_entry(person);
  if (!p) return;
  delete_person_history(person);
  for (int k = 0; k < BODY_KINDS; ++k) free_body_record(person, k);
  drop_detached_slots(person);
  *p = new_discipline_person();
}

int DISCIPLINE::delete_person_history(int32_t person) {
  DISCIPLINE_PERSON* p = person_entry(person);
  // A person without player data has no history to rewind: reported, and the game goes on.
  if (!p || !player_data_of(staff_at(person))) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (history_) {
    int32_t first = p->history_first, cursor = p->history_cursor;
    // The chain is rewound through local copies of the offsets, which are then written back, as in
    // update_ban.
    history_->rewind_chain(first, cursor);
    p->history_first = first;
    p->history_cursor = cursor;
  }
  return 1;
}

// --- texts ---------------------------------------------------------------------------

int DISCIPLINE::reason_text(const BAN& b, char* text, int length) {
  if (!text || length < 15) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const size_t cap = static_cast<size_t>(length);
  const int n = b.reason_count;
  switch (b.reason) {
    case BAN_REASON_POINTS: format_text(text, cap, "<%d - Number(e.g.16)> points", n); break;
    case BAN_REASON_YELLOW:
      if (n == 1)
        format_text(text, cap, "Yellow card");
      else
        format_text(text, cap, "<%d - Number(e.g.5)> yellow cards", n);
      break;
    case BAN_REASON_RED:
      if (n == 1)
        format_text(text, cap, "Red card");
      else
        format_text(text, cap, "<%d - Number(e.g.5)> red cards", n);
      break;
    case BAN_REASON_MISCONDUCT: format_text(text, cap, "Misconduct"); break;
    case BAN_REASON_SUCCESSIVE: format_text(text, cap, "<%d - Number(e.g.5)> successive yellow cards", n); break;
    default: format_text(text, cap, "Unprofessional Behaviour"); break;
  }
  return 1;
}

// Describes how far a ban reaches. Without a world body, kinds 0 and 1 together read "domestic"
// and kinds 0 to 2 "continental". With one, the global flag is tested before the "world-wide"
// case. Any other mix takes the name of the first body found: kinds 1 and 2 alone give the name of
// the kind 1 body.
int DISCIPLINE::scope_text(const uint8_t bodies[BODY_KINDS], char* text, int length, int global, int form) const {
  if (!text || length < 70) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const size_t cap = static_cast<size_t>(length);
  const bool l = bodies[0] != BODY_NONE, c = bodies[1] != BODY_NONE, e = bodies[2] != BODY_NONE,
             w = bodies[3] != BODY_NONE;
  // The text is emptied first, so a result of 0 for a ban without a body leaves a valid empty
  // string.
  text[0] = 0;
  auto first_name = [&](int kinds) {
    for (int k = 0; k < kinds; ++k)
      if (const RULING_BODY* rb = bodies[k] != BODY_NONE ? body(bodies[k]) : nullptr) {
        char name[100] = "";
        rb->get_name(name, sizeof name, form);
        format_text(text, cap, "<%s - Scope>", name);
        return 1;
      }
    return 0;
  };
  if (!w) {
    if (l && c && !e) return format_text(text, cap, "domestic"), 1;
    if (l && c && e) return format_text(text, cap, "continental"), 1;
    return first_name(3);
  }
  if (global) return format_text(text, cap, "global"), 1;
  if (l && c && e) return format_text(text, cap, "world-wide"), 1;
  return first_name(4);
}

// Joins length, scope and, for a ban that has not begun, the start date. The length is in matches
// or in time depending on has_match_length.
int DISCIPLINE::get_ban_summary(const BAN& b, char* text, int length) const {
  if (!text || length < 50) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const size_t cap = static_cast<size_t>(length);
  char scope[100] = "";
  scope_text(b.bodies, scope, sizeof scope, (b.flags & BAN_FLAG_GLOBAL) != 0, 4);
  char span[100] = "";
  if (!b.has_match_length()) duration_text(std::max<int>(b.days, 0), span, sizeof span, 0);
  // In these patterns the arguments for the {} marks come first, one 100 for each mark, followed
  // by the values in the order they appear. A changed pattern needs its argument list changed with
  // it.
  if (b.start.is_after(current_date)) {
    char date[DATE_TEXT_SIZE] = "";
    b.start.format_numeric(date, sizeof date, 255);
    if (!b.has_match_length())
      format_text(text, cap,
                  "<%s - Time length(e.g.5 months)> {}<%s - Scope(e.g.World)> ban ( starts <%s - Date(e.g.13/12/1998)> )",
                  100, span, scope, date);
    else if (b.matches == 1)
      format_text(text, cap, "1 match {}<%s - Scope(e.g.European)>{} ban ( starts {}<%s - Date(e.g.13/12/1998)> )", 100,
                  100, 100, scope, date);
    else
      format_text(text, cap,
                  "<%d - Number(e.g.3)> match {}<%s - Scope(e.g.European)>{} ban ( starts {}<%s - Date(e.g.13/12/1998)> )",
                  100, 100, 100, int{b.matches}, scope, date);
  } else if (!b.has_match_length()) {
    format_text(text, cap, "<%s - Time length(e.g.5 months)> {}<%s - Scope(e.g.World)> ban", 100, span, scope);
  } else if (b.matches == 1) {
    format_text(text, cap, "1 match {}<%s - Scope(e.g.European)>{} ban", 100, 100, scope);
  } else {
    format_text(text, cap, "<%d - Number(e.g.3)>{} match {}<%s - Scope(e.g.European)>{} ban", 100, 100, 100,
                int{b.matches}, scope);
  }
  return 1;
}

// The old object is destroyed first, so the constructor finds the global empty and leaves the new
// object installed in it.
void create_discipline(const char* save_path) {
  destroy_discipline();
  discipline = new DISCIPLINE(save_path);
}

void destroy_discipline() {
  DISCIPLINE* d = discipline;
  // The global is emptied before the delete, so code that runs during destruction finds null there
  // and not a half-destroyed object.
  discipline = nullptr;
  delete d;
}
