// Staff and club history logs, and the managers' statistics and points.
#include "people/staff_records.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>

#include "club/hall_of_fame.h"
#include "comp/comp.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/round_names.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/nationality.h"
#include "database/staff_contract.h"
#include "match/match_record.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/llist.h"
#include "platform/member_in.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

// The game's one object, owned through create_staff_records and destroy_staff_records. It is null
// before the first call and after the second.
STAFF_RECORDS* staff_records = nullptr;

namespace {
constexpr const char* kSource = "staff_records";
// A running spell's end.
const DATE kSpellRunning = make_record_date(346, 1975);
// The length of a record in the short save form, which stops just before month_league_points.
// Moving that field, or putting a new one in front of it, changes how short saves are read by
// load_member.
constexpr std::size_t kOldStatsSize = offsetof(MANAGER_STATS, month_league_points);

bool is_person_index(int32_t p) { return p >= 0 && p < db_staff_count; }
bool is_club_index(int32_t c) { return c >= 0 && c < db_club_count; }

// Offsets count from the start of the log entry, whose payload begins at 13: offset 13 writes
// payload[0] and 29 writes payload[16]. The copy goes through memcpy because these places need not
// be aligned for the type.
void put32(uint8_t* payload, int at, int32_t v) { std::memcpy(payload + at - 13, &v, 4); }
void put16(uint8_t* payload, int at, int16_t v) { std::memcpy(payload + at - 13, &v, 2); }
void put8(uint8_t* payload, int at, int v) { payload[at - 13] = static_cast<uint8_t>(v); }
// Takes twelve bytes, so names put at 17 fill 17 to 28 and the next field can start at 29.
void put_names(uint8_t* payload, int at, const STAFF& s) {
  put32(payload, at, s.first_name);
  put32(payload, at + 4, s.second_name);
  put32(payload, at + 8, s.common_name);
}

int32_t saturated(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
// Totals are packed fields: taken and given back by value.
int32_t plus(int32_t total, int64_t points) { return saturated(int64_t{total} + points); }

// Uses -1 for no person, club or nation, because 0 is a valid index. The rest starts at zero, and
// a person of -1 is how daily_update knows an empty slot.
MANAGER_STATS cleared_stats() {
  MANAGER_STATS s{};
  s.person = s.club_points_nation = s.national_points_nation = -1;
  s.current_club = s.longest_club = s.shortest_club = -1;
  return s;
}

// The points' nations and the spells as they stand today: the running spell counts up to
// today as the longest or shortest one.
void refresh_running_stats(MANAGER_STATS& m, const STAFF* person) {
  const CLUB* club = club_of(person);
  // Club points belong to one nation. A manager who goes from a club in nation 3 to one in nation
  // 7 starts again from 0, while a move within nation 3 keeps his total. A national team is left
  // out here and has its own pair of fields below.
  if (club && !is_national_team(club) && club->nation != m.club_points_nation) {
    m.club_points = 0;
    m.club_points_nation = club->nation;
  }
  const CLUB* team = national_team_of(person);
  if (team && team->nation != m.national_points_nation) {
    m.national_points = 0;
    m.national_points_nation = team->nation;
  }
  if (!current_date.is_before(game_start_date)) {
    // Opens a spell for a manager who holds a club job but has none recorded, such as one in his
    // post when the game began. It counts from his job date, not from today.
    if (m.current_club == -1 && club && !is_national_team(club)) {
      m.current_club = club->id;
      m.spell_start = person->club_job_date;
      m.spell_end = kSpellRunning;
    }
    const bool running = m.current_club != -1;
    const int32_t length = current_date.days_between(m.spell_start);
    // A running spell that is already the longest outgrows its own recorded length a day later, so
    // this same test keeps it up to date. A spell that only equals the record does not replace it.
    if (m.longest_club == -1 || (running && length > m.longest_end.days_between(m.longest_start))) {
      if (running) {
        m.longest_club = m.current_club;
        m.longest_start = m.spell_start;
        m.longest_end = current_date;
      }
    }
    if (running) {
      // The shortest spell needs a case of its own for the running one: as it grows it is no
      // longer shorter than its own record, so the length test would leave its end date standing
      // still. Club and start date together tell that it is the same spell.
      if (m.shortest_club == -1) {
        m.shortest_club = m.current_club;
        m.shortest_start = m.spell_start;
        m.shortest_end = current_date;
      } else if (m.shortest_club == m.current_club && m.shortest_start.same_day_as(m.spell_start)) {
        m.shortest_end = current_date;
      } else if (length < m.shortest_end.days_between(m.shortest_start)) {
        m.shortest_club = m.current_club;
        m.shortest_start = m.spell_start;
        m.shortest_end = current_date;
      }
    }
  }
}

// A missing competition weighs 0, which turns the amounts and points multiplied by it into 0.
int weight_of(const COMP_RECORD* comp) { return comp ? comp->reputation : 0; }
bool is_national_comp(const COMP_RECORD* comp) {
  const COMP* c = comp ? comp_object(comp->id) : nullptr;
  return c && c->scope == SCOPE_NATION_CLUBS;
}

// Club reputation towards 500 x w by at most the step.
void reputation_towards(CLUB& club, int w, int step) {
  // With w 15 the target is 7500. A club at 6000 and a step of 750 goes to 6750, one at 7200 goes
  // just to 7500, and one at 8000 is left alone, as nothing is taken off here.
  const int target = 500 * w, r = club.reputation;
  if (r < target) club.reputation = static_cast<int16_t>(std::clamp(r + std::min(target - r, step), 1, 10000));
}

// A manager's reputation raised by amount x w: at least amount x w, at most 10000.
int16_t raised_reputation(int v, int amount, int w) {
  // With amount 400 and w 15 the gain is 60000 / 61 = 983 and the floor is 6000. A manager at 3000
  // would reach 3983 and is lifted to 6000; one at 7000 goes to 7983; one at 9500 stops at 10000.
  int out = v + amount * w * 10 / 61;
  if (out < amount * w) out = amount * w;
  return static_cast<int16_t>(std::min(out, 10000));
}

// Title-style amounts for the manager's current, home and world reputations: the home
// reputation rises less for a foreigner in a national competition.
std::array<int, 3> honour_amounts(const STAFF& manager, const CLUB& club, const COMP_RECORD* comp, int amount) {
  // The order is current, home, world. For an amount of 400 in a national competition a native
  // gets 400, 400, 200 and a foreigner 400, 200, 200; in other competitions all three get 400.
  if (!is_national_comp(comp)) return {amount, amount, amount};
  const bool foreign = is_foreign_in_nation(&manager, nation_of(&club), 1) != 0;
  return {amount, foreign ? amount / 2 : amount, amount / 2};
}

// The three reputations are raised separately, each from its own value. A manager without
// non-player data has nowhere to keep them and is passed over.
void raise_for_honour(const STAFF& manager, const CLUB& club, const COMP_RECORD* comp, int amount, int w) {
  NON_PLAYER* np = non_player_data_of(&manager);
  if (!np) return;
  const std::array<int, 3> a = honour_amounts(manager, club, comp, amount);
  np->current_reputation = raised_reputation(np->current_reputation, a[0], w);
  np->home_reputation = raised_reputation(np->home_reputation, a[1], w);
  np->world_reputation = raised_reputation(np->world_reputation, a[2], w);
}

// The contracts are asked only while a contract manager runs.
const STAFF_CONTRACT* contract_of(const STAFF* person, const CLUB* club) {
  return contracts_running() ? contract_with_club(person, club) : nullptr;
}
STAFF_CONTRACT* writable_contract(const STAFF* person, const CLUB* club) {
  return const_cast<STAFF_CONTRACT*>(contract_of(person, club));
}

// An honoured player whose contract is older than 300 days and whom his club has
// shortlisted is offered a new one.
void contract_review(const STAFF* player, const CLUB* club) {
  if (!transfer_manager || !contract_manager) return;
  const STAFF_CONTRACT* c = contract_of(player, club);
  if (!c || current_date.days_between(c->start) <= 300) return;
  if (!transfer_manager->get_shortlist_manager()->find_entry(club, player, 0, 0)) return;
  contract_manager->offer_contract(player, nullptr, 0, -1, 1.0, 1);
}

// The club's squad players: people with playing data who are not its manager.
template <class Fn>
void for_squad(const CLUB& club, Fn fn) {
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
    const int32_t p = club.squad[i];
    // The manager is skipped even when he is in the squad as a player. He gets his log line
    // through log_to_staff, and would otherwise get a second one as a player.
    if (!is_person_index(p) || p == club.manager) continue;
    STAFF* s = staff_at(p);
    if (s && player_data_of(s)) fn(*s);
  }
}

// The entry starts zeroed, so payload bytes that a kind does not use are written to the history
// file as zero. The club may be -1 when none applies.
STAFF_LOG_ENTRY person_entry(int32_t club, uint8_t kind) {
  STAFF_LOG_ENTRY e{};
  e.date = current_date;
  e.club = club;
  e.kind = kind;
  return e;
}
CLUB_LOG_ENTRY club_entry(uint8_t kind) {
  CLUB_LOG_ENTRY e{};
  e.date = current_date;
  e.kind = kind;
  return e;
}

// Kinds are grouped by fifties: 0 to 49 honours, 50 to 99 awards, 100 to 149 transfers, 150 to 199
// jobs. Flags of 0 keep everything, and a kind from 200 up is kept in that case alone. A new kind
// must be numbered inside its group.
bool keeps(int kind, int flags) {
  if (flags == 0) return true;
  if (kind < 50) return flags & LOG_HONOURS;
  if (kind < 100) return flags & LOG_AWARDS;
  if (kind < 150) return flags & LOG_TRANSFERS;
  if (kind < 200) return flags & LOG_JOBS;
  return false;
}

// Removes the entries the flags do not keep; the kind sits at kind_at of every blob.
LLIST* filtered(LLIST* list, int flags, std::size_t kind_at) {
  // Takes over the list: it comes back to the caller, or is deleted and replaced by null when
  // nothing is left in it.
  if (!list) return nullptr;
  for (LLIST_NODE* n = list->first; n;) {
    // The link is read first because remove_node may take the node away with it.
    LLIST_NODE* next = n->next;
    if (!keeps(static_cast<const uint8_t*>(n->data)[kind_at], flags)) list->remove_node(n);
    n = next;
  }
  if (list->count == 0) {
    list->clear();
    delete list;
    return nullptr;
  }
  list->rewind();
  return list;
}

int64_t file_size_of(const FILE_LLIST* f) { return ::file_size_of(f->path()); }
void remove_file(const FILE_LLIST* f) {
  std::error_code ec;
  // The error code form does not throw, and a file that is not there is no failure, so this can
  // run before anything has been written.
  std::filesystem::remove(os_path(f->path()), ec);
}
}  // namespace

// ---- construction ----

STAFF_RECORDS::STAFF_RECORDS(const char* save_path) {
  person_history_ = new FILE_LLIST(make_path("KV3_TEMP", STAFF_HISTORY_FILE), sizeof(STAFF_LOG_ENTRY));
  club_history_ = new FILE_LLIST(make_path("KV3_TEMP", CLUB_HISTORY_FILE), sizeof(CLUB_LOG_ENTRY));
  // A load that fails falls through to init, so the object is usable either way. loaded_ stays
  // false in that case, and create_staff_records reports it.
  if (save_path) {
    loaded_ = load_from_disk(save_path) != 0;
    if (loaded_) return;
  }
  init();
}

STAFF_RECORDS::~STAFF_RECORDS() {
  delete person_history_;
  delete club_history_;
}

// Starts the statistics, the chain heads, the markers and the history files together. The heads
// are positions in those files, so clearing one without the other would leave heads pointing at
// elements that are gone.
void STAFF_RECORDS::init() {
  // One slot for each non-player record, followed by one for each human seat. With 1000 non-player
  // records, seat 3 has slot 1003; slot_of uses the same layout.
  stats_.assign(static_cast<std::size_t>(std::max(db_non_player_count, 0) + HUMAN_SEATS), cleared_stats());
  for (int32_t p = 0; p < db_staff_count; ++p) {
    const STAFF* s = staff_at(p);
    if (!s || s->non_player_data < 0 || s->non_player_data >= db_non_player_count) continue;
    const bool club_job = s->club_job == JOB_MANAGER || s->club_job == JOB_PLAYER_MANAGER;
    const bool national_job = s->national_job == JOB_MANAGER || s->national_job == JOB_PLAYER_MANAGER;
    if (!club_job && !national_job) continue;
    MANAGER_STATS& m = stats_[static_cast<std::size_t>(s->non_player_data)];
    m.person = p;
    // A post held at the start counts as his first job, since no add_job_change was made for it.
    if (club_job) m.club_jobs = 1;
    if (national_job) m.national_jobs = 1;
  }
  // Two numbers for each person: the position of the first element of his chain at 2 * id and the
  // cursor at 2 * id + 1. A value of -1 means there is none.
  person_heads_.assign(static_cast<std::size_t>(std::max(db_staff_count, 0)) * 2, -1);
  club_heads_.assign(static_cast<std::size_t>(std::max(db_club_count, 0)) * 2, -1);
  // No real date has year 0, so the first daily_update sees a new month and sets the markers.
  month_marker_ = year_marker_ = 0;
  last_update_ = DATE{};
  // A new game's chains start in empty files.
  remove_file(person_history_);
  remove_file(club_history_);
  person_mirror_.bytes.clear();
  club_mirror_.bytes.clear();
}

// ---- the chains ----

void STAFF_RECORDS::add_person_entry(int32_t person, const STAFF_LOG_ENTRY& entry) {
  if (person < 0) return;
  // Generated people keep no history.
  if (!is_person_index(person) || static_cast<std::size_t>(person) * 2 + 1 >= person_heads_.size()) return;
  int32_t& first = person_heads_[static_cast<std::size_t>(person) * 2];
  int32_t& cursor = person_heads_[static_cast<std::size_t>(person) * 2 + 1];
  // Taken before add_node moves the cursor: the old end is the element that receives the link to
  // the new one. Afterwards both elements are refreshed in the mirror, or chain would stop at the
  // old link.
  const int32_t before = cursor == -1 ? first : cursor;
  person_history_->add_node(first, cursor, &entry);
  person_mirror_.refresh(*person_history_, before, cursor);
}

void STAFF_RECORDS::add_club_entry(int32_t club, const CLUB_LOG_ENTRY& entry) {
  if (!is_club_index(club) || static_cast<std::size_t>(club) * 2 + 1 >= club_heads_.size()) return;
  int32_t& first = club_heads_[static_cast<std::size_t>(club) * 2];
  int32_t& cursor = club_heads_[static_cast<std::size_t>(club) * 2 + 1];
  // The same steps as for a person: the old end has to be remembered before add_node changes the
  // heads.
  const int32_t before = cursor == -1 ? first : cursor;
  club_history_->add_node(first, cursor, &entry);
  club_mirror_.refresh(*club_history_, before, cursor);
}

// Drops what was held and reads the whole file again in pieces of 16384 bytes. A file that cannot
// be opened leaves the mirror empty, which suits a history without entries.
void STAFF_RECORDS::MIRROR::reload(const FILE_LLIST& file) {
  bytes.clear();
  if (FILE* f = os_fopen(file.path(), "rb")) {
    uint8_t chunk[1 << 14];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
  }
}

// The two elements an add may have written: the one it wrote and the one that links to it,
// read back at once from the file the add wrote.
void STAFF_RECORDS::MIRROR::refresh(FILE_LLIST& file, int32_t a, int32_t b) {
  // An element is the record followed by a four-byte position of the next one.
  const std::size_t element = static_cast<std::size_t>(file.record_size()) + 4;
  bool ok = a >= 0 || b >= 0 || file.written_size() >= 0;
  for (const int32_t at : {a, b}) {
    if (at < 0) continue;
    const std::size_t end = static_cast<std::size_t>(at) + element;
    // The mirror grows to take in an element written at the end of the file; it does not shrink
    // here.
    if (bytes.size() < end) bytes.resize(end);
    ok = ok && file.read_written(at, bytes.data() + at, element);
  }
  // One failed read is enough to reload the file, so the mirror is not left with an element that
  // differs from the disk.
  if (!ok) reload(file);
}

// As FILE_LLIST::get_nodes reads the chain: from first to cursor, never more elements than
// the file holds.
LLIST* STAFF_RECORDS::MIRROR::chain(const FILE_LLIST& file, int32_t first, int32_t cursor) const {
  if (cursor == -1) return nullptr;
  const int32_t rs = file.record_size();
  const int64_t element = rs + 4, size = static_cast<int64_t>(bytes.size());
  // An element has to start on a multiple of its size and end inside the mirror. With a record of
  // 40 bytes the elements start at 0, 44, 88 and so on, so a position of 50 is refused.
  auto holds = [&](int64_t at) { return at >= 0 && at % element == 0 && at + element <= size; };
  LLIST* list = new LLIST;
  list->init();
  // A chain cannot have more elements than the file holds. Links that run in a circle would walk
  // forever, and this count turns them into a reported failure and a null result.
  const int64_t most = size / element;
  int64_t at = first;
  for (int64_t walked = 1;; ++walked) {
    if (walked > most || !holds(at) || !list->append(bytes.data() + at, rs)) {
      report_failure(kSource, __LINE__, file.path());
      list->clear();
      delete list;
      return nullptr;
    }
    // The cursor ends the walk even if its element links onward. A link of -1 ends it too, and
    // what was collected up to there is returned.
    if (at == cursor) break;
    int32_t next = -1;
    std::memcpy(&next, bytes.data() + at + rs, 4);
    if (next == -1) break;
    at = next;
  }
  return list;
}

// The caller owns the returned list. Null stands for a person without entries, for a chain that
// could not be read and for flags that keep nothing. The read comes from the mirror and does not
// touch the file.
LLIST* STAFF_RECORDS::get_person_log(const STAFF* person, int flags) const {
  if (!person || !is_person_index(person->id) || static_cast<std::size_t>(person->id) * 2 + 1 >= person_heads_.size())
    return nullptr;
  const std::size_t at = static_cast<std::size_t>(person->id) * 2;
  if (person_heads_[at + 1] == -1) return nullptr;
  return filtered(person_mirror_.chain(*person_history_, person_heads_[at], person_heads_[at + 1]), flags,
                  offsetof(STAFF_LOG_ENTRY, kind));
}

// Works like get_person_log on the club chains, and the list is likewise the caller's to delete.
LLIST* STAFF_RECORDS::get_club_log(const CLUB* club, int flags) const {
  if (!club || !is_club_index(club->id) || static_cast<std::size_t>(club->id) * 2 + 1 >= club_heads_.size())
    return nullptr;
  const std::size_t at = static_cast<std::size_t>(club->id) * 2;
  if (club_heads_[at + 1] == -1) return nullptr;
  return filtered(club_mirror_.chain(*club_history_, club_heads_[at], club_heads_[at + 1]), flags,
                  offsetof(CLUB_LOG_ENTRY, kind));
}

namespace {
template <class Entry>
std::vector<Entry> drain(LLIST* list) {
  // Copies the nodes into values and deletes the list, so the pointer must not be used afterwards.
  // A node shorter than the entry leaves the remaining bytes zero, and a null list gives an empty
  // vector.
  std::vector<Entry> out;
  if (!list) return out;
  for (LLIST_NODE* n = list->first; n; n = n->next) {
    Entry e{};
    std::memcpy(&e, n->data, std::min<std::size_t>(sizeof e, static_cast<std::size_t>(n->length)));
    out.push_back(e);
  }
  list->clear();
  delete list;
  return out;
}
}  // namespace

std::vector<STAFF_LOG_ENTRY> STAFF_RECORDS::person_entries(int32_t person, int flags) const {
  return is_person_index(person) ? drain<STAFF_LOG_ENTRY>(get_person_log(staff_at(person), flags))
                                 : std::vector<STAFF_LOG_ENTRY>{};
}

std::vector<CLUB_LOG_ENTRY> STAFF_RECORDS::club_entries(int32_t club, int flags) const {
  return is_club_index(club) ? drain<CLUB_LOG_ENTRY>(get_club_log(club_at(club), flags))
                             : std::vector<CLUB_LOG_ENTRY>{};
}

void STAFF_RECORDS::rewind_person_log(const STAFF* person) {
  // No person is fatal here, while a person outside the database's range, who has no chain, is
  // passed over quietly.
  if (!person) fatal_failure(kSource, __LINE__, "rewind_person_log: no person");
  if (!is_person_index(person->id) || static_cast<std::size_t>(person->id) * 2 + 1 >= person_heads_.size()) return;
  const std::size_t at = static_cast<std::size_t>(person->id) * 2;
  person_history_->rewind_chain(person_heads_[at], person_heads_[at + 1]);
}

// ---- honours ----

// The entry to the club's manager's log, and the chairman's when `chairman` is set.
void STAFF_RECORDS::log_to_staff(const CLUB& club, const STAFF_LOG_ENTRY& entry, bool chairman) {
  if (club.manager >= 0) add_person_entry(club.manager, entry);
  if (chairman && club.chairman >= 0) add_person_entry(club.chairman, entry);
}

// Adds to the year, to the month if asked, and to either the national or the club total by the
// kind of team. It leaves month_league_points alone, since those come from league matches in
// after_match. plus keeps a total at the 32-bit limit instead of wrapping.
void STAFF_RECORDS::credit(const STAFF* manager, const CLUB* club, int64_t points, bool month) {
  MANAGER_STATS* m = manager ? get_manager_stats(manager, true) : nullptr;
  if (!m) return;
  m->year_points = plus(m->year_points, points);
  if (month) m->month_points = plus(m->month_points, points);
  if (club && is_national_team(club))
    m->national_points = plus(m->national_points, points);
  else
    m->club_points = plus(m->club_points, points);
}

void STAFF_RECORDS::add_league_title(const CLUB* c, const COMP_RECORD* comp) {
  if (!c || !comp) return report_failure(kSource, __LINE__, "add_league_title");
  CLUB& club = *club_at(c->id);
  const int w = weight_of(comp);
  reputation_towards(club, w, 750);
  // The ground's figures grow for a club with both a division and a stadium. With w 15 the maximum
  // attendance gains 300, provided it is less than 500 above the average, and the expansion
  // capacity gains 875. The limits are tested before adding, so the last step may pass them.
  if (division_of(&club) && stadium_of(&club)) {
    if (club.maximum_attendance < 150000 && club.maximum_attendance < club.average_attendance + 500)
      club.maximum_attendance += 20 * w;
    STADIUM* st = stadium_of(&club);
    if (st->expansion_capacity < 120000) st->expansion_capacity += 25 * w + 500;
  }
  const COMP* league = comp_object(comp->id);
  // About a third of the season's matches: two rounds among 20 teams give 0.33 * 2 * 19 = 12.54,
  // cut to 12, so a player needs more than 12 appearances. Without a competition object the
  // threshold is 0.
  const int threshold = league ? static_cast<int>(0.33 * league->round_count * (league->team_count - 1)) : 0;
  STAFF_LOG_ENTRY e = person_entry(club.id, LOG_LEAGUE_TITLE);
  put32(e.payload, 13, comp->id);
  if (STAFF* manager = manager_of(&club)) {
    raise_for_honour(*manager, club, comp, 400, w);
    if (MANAGER_STATS* m = get_manager_stats(manager, true)) ++m->league_titles;
    credit(manager, &club, 5000LL * w, true);
  }
  log_to_staff(club, e, true);
  for_squad(club, [&](const STAFF& p) {
    // A squad member whose own club is another one shares in neither the log nor the rewards.
    if (p.club != club.id) return;
    STAFF_CONTRACT* contract = writable_contract(&p, &club);
    const float apps = player_stats ? player_stats->get_stat(player_data_of(&p), STAT_LEAGUE, 1, 6.5f) : 6.5f;
    if (apps > threshold) {
      // Above the threshold a player gets the title in his log, the larger changes and perhaps a
      // new contract. The others get the smaller changes below and no log entry.
      add_person_entry(p.id, e);
      adjust_player_attribute(&p, 20, 1);
      if (contract) contract->change_happiness(100);
      contract_review(&p, &club);
    } else {
      adjust_player_attribute(&p, 10, 1);
      if (contract) contract->change_happiness(50);
    }
  });
  CLUB_LOG_ENTRY ce = club_entry(LOG_LEAGUE_TITLE);
  std::memcpy(ce.payload, &comp->id, 4);
  add_club_entry(club.id, ce);
}

void STAFF_RECORDS::add_promotion(const CLUB* c, const COMP_RECORD* comp, int16_t percentage) {
  if (!c || !comp) return report_failure(kSource, __LINE__, "add_promotion");
  CLUB& club = *club_at(c->id);
  // A table settles a promotion early and the title may follow it: one promotion a season.
  for (const CLUB_LOG_ENTRY& e : club_entries(club.id, LOG_HONOURS)) {
    int32_t from = -1;
    std::memcpy(&from, e.payload, 4);
    // Leaves before anything has been changed, so a second call for the same competition within
    // 180 days adds no reputation, points or log entries.
    if (e.kind == LOG_PROMOTION && from == comp->id && current_date.days_between(e.date) < 180) return;
  }
  const int w = weight_of(comp);
  club.reputation = static_cast<int16_t>(std::min(club.reputation + 500, 10000));
  if (club.maximum_attendance < 150000 && club.maximum_attendance < club.average_attendance + 500)
    club.maximum_attendance += 10 * w;
  STAFF_LOG_ENTRY e = person_entry(club.id, LOG_PROMOTION);
  put32(e.payload, 13, comp->id);
  if (STAFF* manager = manager_of(&club)) {
    const COMP* league = comp_object(comp->id);
    const COMP* into = league ? const_cast<COMP*>(league)->target_comp() : nullptr;
    // The manager's reputation follows the weight of the competition the club goes up into, or of
    // the one it leaves when no target is found. His points below use the weight of the one it
    // leaves.
    const COMP_RECORD* raise_comp = into && into->record() ? into->record() : comp;
    raise_for_honour(*manager, club, raise_comp, 400, weight_of(raise_comp));
    // With w 10, a percentage of 100 gives 25000 points and one of 50 gives 12500. The product is
    // taken in 64 bits, and the division comes last so that small percentages are not cut to 0.
    credit(manager, &club, int64_t{w} * percentage * 2500 / 100, true);
  }
  log_to_staff(club, e, true);
  for_squad(club, [&](const STAFF& p) {
    adjust_player_attribute(&p, 15, 1);
    STAFF_CONTRACT* contract = writable_contract(&p, &club);
    if (!contract) return;
    // Adds 75 up to a ceiling of 100: 25 becomes 100, 10 becomes 85, and from 26 up it is simply
    // 100. The test before the addition keeps the value within its eight bits.
    contract->happiness = static_cast<int8_t>(contract->happiness < 26 ? contract->happiness + 75 : 100);
    const int status = squad_status(*contract);
    if (status == 1 || status == 2 || status == 3 || status == 5) contract_review(&p, &club);
  });
  CLUB_LOG_ENTRY ce = club_entry(LOG_PROMOTION);
  std::memcpy(ce.payload, &comp->id, 4);
  add_club_entry(club.id, ce);
}

void STAFF_RECORDS::add_relegation(const CLUB* c, const COMP_RECORD* comp) {
  if (!c || !comp) return report_failure(kSource, __LINE__, "add_relegation");
  CLUB& club = *club_at(c->id);
  const int w = weight_of(comp);
  club.reputation = static_cast<int16_t>(std::max(club.reputation - 500, 750));
  if (STAFF* manager = manager_of(&club))
    if (NON_PLAYER* np = non_player_data_of(manager)) {
      const bool foreign = is_foreign_in_nation(manager, nation_of(&club), 1) != 0;
      // With w 12 a manager loses 192 of his current reputation, 96 of his world reputation, and
      // 192 at home or 96 if he is a foreigner there. A value does not fall below 1.
      auto fall = [](int v, int by) { return static_cast<int16_t>(std::clamp(v - by, 1, 10000)); };
      np->current_reputation = fall(np->current_reputation, 16 * w);
      np->home_reputation = fall(np->home_reputation, (foreign ? 8 : 16) * w);
      np->world_reputation = fall(np->world_reputation, 8 * w);
    }
  STAFF_LOG_ENTRY e = person_entry(club.id, LOG_RELEGATION);
  put32(e.payload, 13, comp->id);
  log_to_staff(club, e, true);
  for_squad(club, [&](const STAFF& p) {
    adjust_player_attribute(&p, -15, 1);
    const STAFF_CONTRACT* contract = contract_of(&p, &club);
    PLAYER* pl = player_data_of(&p);
    if (!contract || !pl) return;
    const int status = squad_status(*contract);
    // Statuses 1 and 2 lose a tenth, 3 to 5 a twentieth and the others nothing: a reputation of
    // 5000 becomes 4500 or 4750. The exact comparisons below work because factor holds one of
    // these same constants and is not calculated.
    const double factor = status == 1 || status == 2 ? 0.9 : status >= 3 && status <= 5 ? 0.95 : 1.0;
    if (factor == 1.0) return;
    pl->current_reputation = static_cast<int16_t>(pl->current_reputation * factor);
    pl->home_reputation = static_cast<int16_t>(pl->home_reputation * factor);
    pl->world_reputation = static_cast<int16_t>(pl->world_reputation * factor);
    if (factor == 0.9) contract_review(&p, &club);
  });
  CLUB_LOG_ENTRY ce = club_entry(LOG_RELEGATION);
  std::memcpy(ce.payload, &comp->id, 4);
  add_club_entry(club.id, ce);
}

namespace {
// A national side's squad stays assembled for a tournament, away from its clubs, only while
// it is in it: a side that is out (or, with the cup won, every side) ends its entry.
void end_tournament_part(const CLUB* club, const COMP_RECORD* comp) {
  if (national_teams && is_international_tournament(comp)) national_teams->end_tournament_entry(club, comp);
}
}  // namespace

// Place is 0 for the winner, 1 for the runner-up and 2 for third. It picks the amounts from the
// two tables and is also the kind written to the logs, so the log kinds must keep these numbers
// and no other place may be passed.
void STAFF_RECORDS::cup_honour(const CLUB* c, const FIXTURE* fixture, const MATCH_RECORD* match, int place) {
  static constexpr int kSteps[3] = {750, 350, 200};
  static constexpr int kManagerAmounts[3] = {400, 300, 200};
  const COMP_RECORD* comp = fixture ? comp_at(fixture->comp_id) : nullptr;
  // A final decided without a stored record (a quick result) still counts: only its
  // players' lines are missing.
  if (!c || !fixture || !comp) return report_failure(kSource, __LINE__, "cup honour");
  CLUB& club = *club_at(c->id);
  const int w = weight_of(comp);
  reputation_towards(club, w, kSteps[place]);
  STAFF_LOG_ENTRY e = person_entry(club.id, static_cast<uint8_t>(place));
  put32(e.payload, 13, comp->id);
  STAFF* manager = manager_of(&club);
  if (manager && place == 0) {
    if (MANAGER_STATS* m = get_manager_stats(manager, true)) ++m->cup_wins;
    // The points are half the fourth power of the weight: w 10 gives 5000 and w 20 gives 80000.
    // The powers are taken in 64 bits, and credit limits the sum.
    const int64_t w2 = int64_t{w} * w;
    credit(manager, &club, static_cast<int64_t>(static_cast<double>(w2 * w2) * 0.5), true);
  }
  if (manager && non_player_data_of(manager)) {
    log_to_staff(club, e, true);
    // Without a record, or when the club is on neither side of it, side is -1 and the parts that
    // need a sheet are skipped. The honour itself still stands.
    const int side = !match ? -1 : match->home == club.id ? 0 : match->away == club.id ? 1 : -1;
    // The final's record is the match day's own, and the match effects that follow copy its
    // manager values to the manager: the raise goes there so that they do not undo it. A
    // sheet without values (no manager at kick-off) stays so.
    if (side >= 0 && match->sheets[side].manager_reputations[0] >= 1) {
      // Writes through a const pointer into the caller's own record, so the object behind it must
      // not itself be const.
      MATCH_RECORD* record = const_cast<MATCH_RECORD*>(match);
      const std::array<int, 3> a = honour_amounts(*manager, club, comp, kManagerAmounts[place]);
      for (int i = 0; i < 3; ++i)
        record->sheets[side].manager_reputations[i] =
            raised_reputation(record->sheets[side].manager_reputations[i], a[i], w);
    }
    if (side >= 0)
      for (int i = 0; i < SHEET_ENTRIES; ++i) {
        const int32_t p = match->sheets[side].entries[i].person;
        // The manager is left out because log_to_staff has already given him this entry. Empty
        // places on the sheet hold -1.
        if (p != -1 && is_person_index(p) && p != club.manager) add_person_entry(p, e);
      }
  }
  // The players are lifted by a win that means something to a club of this standing. With w 15 the
  // limit is 6000: a club at 5500 celebrates and one at 6500 does not. The reputation compared is
  // the one already raised above.
  if (place == 0 && 400 * w >= club.reputation)
    for_squad(club, [&](const STAFF& p) {
      adjust_player_attribute(&p, 15, 1);
      STAFF_CONTRACT* contract = writable_contract(&p, &club);
      if (!contract) return;
      contract->change_happiness(100);
      const int status = squad_status(*contract);
      if (status == 1 || status == 2 || status == 3 || status == 5) contract_review(&p, &club);
    });
  // A win ends the entries of all sides in the tournament. The third-place match ends those of
  // both its sides, the beaten one included.
  if (place == 0 && national_teams && is_international_tournament(comp)) national_teams->end_tournament_entries(comp);
  if (place == 2)
    for (const CLUB* side : {fixture->home(), fixture->away()}) end_tournament_part(side, comp);
  CLUB_LOG_ENTRY ce = club_entry(static_cast<uint8_t>(place));
  std::memcpy(ce.payload, &comp->id, 4);
  add_club_entry(club.id, ce);
}

void STAFF_RECORDS::add_cup_win(const CLUB* club, const FIXTURE* f, const MATCH_RECORD* m) { cup_honour(club, f, m, 0); }
void STAFF_RECORDS::add_runner_up(const CLUB* club, const FIXTURE* f, const MATCH_RECORD* m) { cup_honour(club, f, m, 1); }
void STAFF_RECORDS::add_third_place(const CLUB* club, const FIXTURE* f, const MATCH_RECORD* m) { cup_honour(club, f, m, 2); }

// Writes to the manager's log and to no other, so a club without a manager records nothing. The
// layout depends on the kind: a failed qualification has a 16-bit year at 17, while the others
// have a 32-bit year at 17 and the base round code at 21.
void STAFF_RECORDS::round_entry(const CLUB* c, const COMP_RECORD* comp, uint8_t kind, int16_t year, int16_t round_code) {
  if (!c) return report_failure(kSource, __LINE__, "round entry");
  const CLUB* club = club_at(c->id);
  if (!club || club->manager < 0) return;
  STAFF_LOG_ENTRY e = person_entry(club->id, kind);
  put32(e.payload, 13, comp ? comp->id : -1);
  if (kind == LOG_FAILED_TO_QUALIFY) {
    put16(e.payload, 17, year);
  } else {
    put32(e.payload, 17, year);
    uint8_t digit = 0;
    put32(e.payload, 21, round_code_base(round_code, &digit));
  }
  add_person_entry(club->manager, e);
}

void STAFF_RECORDS::add_final_position(const CLUB* club, const COMP_RECORD* comp, int16_t year, int16_t round_code,
                                       int16_t points_factor) {
  round_entry(club, comp, LOG_QUALIFIED, year, round_code);
  if (club && comp) {
    // The weight is held in 64 bits so that the whole product is: w 10 and a factor of 30 give 10
    // * 10 * 30 = 3000 points.
    const int64_t w = weight_of(comp);
    credit(manager_of(club_at(club->id)), club, w * w * points_factor, true);
  }
}
// Being knocked out also releases a national side from its tournament, which add_final_position
// does not do.
void STAFF_RECORDS::add_round_reached(const CLUB* club, const COMP_RECORD* comp, int16_t year, int16_t round_code) {
  round_entry(club, comp, LOG_KNOCKED_OUT, year, round_code);
  end_tournament_part(club, comp);
}
void STAFF_RECORDS::add_competition_result(const CLUB* club, const COMP_RECORD* comp, int16_t year) {
  round_entry(club, comp, LOG_FAILED_TO_QUALIFY, year, 0);
  end_tournament_part(club, comp);
}

void STAFF_RECORDS::add_league_positions(const LEAGUE* league) {
  if (!league) return report_failure(kSource, __LINE__, "add_league_positions");
  LEAGUE* l = const_cast<LEAGUE*>(league);
  std::vector<std::pair<int, int32_t>> rows;
  for (int i = 0; i < l->team_count; ++i)
    if (const TABLE_ROW* r = l->get_table_row(i)) rows.emplace_back(static_cast<int>(r->position), int32_t{r->club});
  // Pairs sort by position and then by club id, so equal positions always come out in the same
  // order.
  std::stable_sort(rows.begin(), rows.end());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const CLUB* club = club_at(rows[i].second);
    if (!club || club->manager < 0) continue;
    STAFF_LOG_ENTRY e = person_entry(club->id, LOG_LEAGUE_POSITION);
    put32(e.payload, 13, l->record_id);
    put16(e.payload, 17, l->year);
    // The place is the rank after sorting, not the stored position, so two rows with equal
    // positions get different places. A club without a manager still uses up its place: if the
    // second has none, the third is logged as 3.
    put8(e.payload, 21, static_cast<int>(i + 1));
    add_person_entry(club->manager, e);
  }
}

// ---- jobs, awards, moves ----

void STAFF_RECORDS::add_job_change(const STAFF* person, const CLUB* club, int change) {
  if (!person || !club) return report_failure(kSource, __LINE__, "add_job_change");
  if (MANAGER_STATS* m = get_manager_stats(person, true)) {
    if (is_national_team(club)) {
      if (change == JOB_HIRED) ++m->national_jobs;
    } else {
      // Without a current spell there is nothing to compare: recording the empty spell
      // would wipe the longest and shortest ones each time he is hired out of work.
      if (!current_date.is_before(game_start_date) && m->current_club != -1) {
        // The ending spell is measured against both records before current_club is overwritten,
        // since its club and start date are lost after that.
        const int32_t current_length = current_date.days_between(m->spell_start);
        if (m->shortest_club == -1) {
          m->shortest_club = m->current_club;
          m->shortest_start = m->spell_start;
          m->shortest_end = current_date;
        } else if (m->shortest_club == m->current_club && m->shortest_start.same_day_as(m->spell_start)) {
          m->shortest_end = current_date;
        } else if (current_length < m->shortest_end.days_between(m->shortest_start)) {
          m->shortest_club = m->current_club;
          m->shortest_start = m->spell_start;
          m->shortest_end = current_date;
        }
        if (m->longest_club == -1 || current_length > m->longest_end.days_between(m->longest_start)) {
          m->longest_club = m->current_club;
          m->longest_start = m->spell_start;
          m->longest_end = current_date;
        }
      }
      // Cleared for a departure as well as for a hiring. With -1 here, refresh_running_stats opens
      // a spell again at the next read if the person still has a club then.
      m->current_club = -1;
      if (change == JOB_HIRED) {
        m->current_club = club->id;
        m->spell_start = current_date;
        m->spell_end = kSpellRunning;
        ++m->club_jobs;
      }
    }
  }
  STAFF_LOG_ENTRY own = person_entry(club->id, LOG_JOB_CHANGE);
  put8(own.payload, 13, change);
  add_person_entry(person->id, own);
  if (club->chairman >= 0) {
    STAFF_LOG_ENTRY ch = person_entry(club->id, LOG_CHAIRMAN_JOB_CHANGE);
    put8(ch.payload, 13, change);
    put32(ch.payload, 17, person->id);
    put_names(ch.payload, 21, *person);
    add_person_entry(club->chairman, ch);
  }
  CLUB_LOG_ENTRY ce = club_entry(LOG_JOB_CHANGE);
  std::memcpy(ce.payload, &person->id, 4);
  const int32_t names[3] = {person->first_name, person->second_name, person->common_name};
  std::memcpy(ce.payload + 4, names, 12);
  // The club's payload is counted from 0, unlike the staff entries' offsets: the person's id at 0,
  // three name indexes from 4 to 15 and the change at 16.
  ce.payload[16] = static_cast<uint8_t>(change);
  add_club_entry(club->id, ce);
}

void STAFF_RECORDS::award_entry(const STAFF* person, const CLUB* club, uint8_t kind, int32_t award, int16_t year,
                                int span, int place) {
  if (!person) return report_failure(kSource, __LINE__, "award");
  STAFF_LOG_ENTRY e = person_entry(club ? club->id : -1, kind);
  put32(e.payload, 13, award);
  // The layout depends on the kind. A month award has one byte at 17; the others have a 16-bit
  // year at 17 and the span at 21, and a year award adds the place at 25.
  if (kind == LOG_MONTH_AWARD) {
    put8(e.payload, 17, year);
  } else {
    put16(e.payload, 17, year);
    put8(e.payload, 21, span);
    if (kind == LOG_YEAR_AWARD) put8(e.payload, 25, place);
  }
  add_person_entry(person->id, e);
  // A team award ends with the log entry: it does not count among a manager's awards and does not
  // lead to a contract review.
  if (kind == LOG_TEAM_AWARD) return;
  auto manages = [](int job) { return job == JOB_MANAGER || job == JOB_PLAYER_MANAGER; };
  // A player-manager is treated as a manager, so he has the award counted and gets no contract
  // review.
  if (manages(person->club_job) || manages(person->national_job)) {
    if (MANAGER_STATS* m = get_manager_stats(person, true)) ++m->awards;
  } else if (player_data_of(person)) {
    if (const STAFF_CONTRACT* c = contracts_running() ? main_contract_of(person) : nullptr) contract_review(person, club_at(c->club));
  }
}

void STAFF_RECORDS::add_team_award(const STAFF* person, const CLUB* club, int32_t award, int16_t year, int span, int) {
  award_entry(person, club, LOG_TEAM_AWARD, award, year, span, 0);
}
// The month travels in the year argument and is stored as one byte. Span and place are accepted,
// but this kind does not store them.
void STAFF_RECORDS::add_month_award(const STAFF* person, const CLUB* club, int32_t award, int16_t month, int span,
                                    int place) {
  award_entry(person, club, LOG_MONTH_AWARD, award, month, span, place);
}
void STAFF_RECORDS::add_award(const STAFF* person, const CLUB* club, int32_t award, int16_t year, int span, int place) {
  award_entry(person, club, LOG_YEAR_AWARD, award, year, span, place);
}

// Whether the player and the club take to each other is drawn. With loyalty 20 the first draw,
// get_random(1), can only be 0, and it is below get_random(10) nine times in ten. With loyalty 1
// it ranges over twenty values and is below it far less often.
void STAFF_RECORDS::add_supporters_award(const STAFF* player, const CLUB* club, int16_t year, int32_t span_flag) {
  if (!player || !club) return report_failure(kSource, __LINE__, "add_supporters_award");
  STAFF_LOG_ENTRY e = person_entry(club->id, LOG_SUPPORTERS_AWARD);
  put16(e.payload, 13, year);
  put32(e.payload, 17, span_flag);
  add_person_entry(player->id, e);
  // A player less loyal than most takes to the club that honoured him, and it to him.
  if (get_random(21 - player->loyalty) < get_random(10)) {
    add_favourite_club(player, club, get_random(2));
    add_club_favoured_staff(club_at(club->id), player, get_random(2));
  }
}

void STAFF_RECORDS::add_first_cap(const STAFF* player, const CLUB* opponent) {
  if (!player || !opponent) return report_failure(kSource, __LINE__, "add_first_cap");
  // The entry carries his club at the time of the cap, or -1 if he has none; the opponent goes
  // into the payload.
  STAFF_LOG_ENTRY e = person_entry(is_club_index(player->club) ? player->club : -1, LOG_FIRST_CAP);
  put32(e.payload, 13, opponent->id);
  put32(e.payload, 17, player->age);
  add_person_entry(player->id, e);
}

namespace {
// Updates the count, the total and the best deal for one manager and one direction. A null record
// is accepted, so callers need not check whether that side has a manager.
void count_deal(MANAGER_STATS* m, bool bought, const STAFF& person, int64_t value, int part_exchange, int32_t seller,
                int32_t buyer) {
  if (!m) return;
  DEAL_RECORD& best = bought ? m->biggest_purchase : m->biggest_sale;
  if (bought) {
    ++m->bought;
    m->total_spent += value;
  } else {
    ++m->sold;
    m->total_received += value;
  }
  // A deal has to beat the best one: of two sales at 500000 the earlier stays on record. A deal
  // worth 0 is counted but does not become the biggest, because a cleared record also starts at 0.
  if (best.value >= value) return;
  best.person = person.id;
  best.names[0] = person.first_name;
  best.names[1] = person.second_name;
  best.names[2] = person.common_name;
  best.date = current_date;
  best.value = saturated(value);
  best.part_exchange = static_cast<uint8_t>(part_exchange);
  best.selling_club = seller;
  best.buying_club = buyer;
}

// The common layout of signings and sales: the person at 13, his names from 17 to 28, the fee at
// 29, the exchange flag at 33, the other club at 37 and the job at 41.
STAFF_LOG_ENTRY deal_entry(int32_t club, uint8_t kind, const STAFF& person, int32_t fee, int flag, int32_t other,
                           int job) {
  STAFF_LOG_ENTRY e = person_entry(club, kind);
  put32(e.payload, 13, person.id);
  put_names(e.payload, 17, person);
  put32(e.payload, 29, fee);
  put8(e.payload, 33, flag);
  put32(e.payload, 37, other);
  put8(e.payload, 41, job);
  return e;
}
}  // namespace

// Reads the seller and the job from the person as he stands, and the exchanged players' clubs
// likewise, so it has to run before the move is carried out. Afterwards the buyer would appear as
// the seller.
void STAFF_RECORDS::add_transfer(const TRANSFER_OFFER& offer) {
  const STAFF* person = is_person_index(offer.person) ? staff_at(offer.person) : nullptr;
  const CLUB* buyer = club_at(offer.buying_club);
  if (!person || !buyer) return report_failure(kSource, __LINE__, "add_transfer");
  const CLUB* seller = club_of(person);
  const int32_t seller_id = seller ? seller->id : -1;
  // A fee of -1 stands for none given, and the person's own value is used. The statistics take the
  // 64-bit amount and the log takes it limited to 32 bits.
  const int64_t v = offer.fee == -1 ? person->value : offer.fee;
  const int32_t fee = saturated(v);
  const int flag = offer.exchange_players.empty() ? 0 : 1;
  const int job = person->club_job;
  const STAFF* buying_manager = manager_of(buyer);
  const STAFF* selling_manager = seller ? manager_of(seller) : nullptr;
  std::vector<const STAFF*> exchange;
  for (const PART_EXCHANGE& x : offer.exchange_players)
    if (is_person_index(x.person)) exchange.push_back(staff_at(x.person));
  // Moves of players count in the managers' statistics. Staff in other jobs are still written to
  // the logs below.
  if (is_playing_job(job)) {
    MANAGER_STATS* bm = buying_manager ? get_manager_stats(buying_manager, true) : nullptr;
    // Both pointers lead into stats_ and stay good together, because get_manager_stats fills a
    // slot in place and does not resize the vector.
    MANAGER_STATS* sm = selling_manager ? get_manager_stats(selling_manager, true) : nullptr;
    count_deal(bm, true, *person, v, flag, seller_id, buyer->id);
    count_deal(sm, false, *person, v, flag, seller_id, buyer->id);
    for (const STAFF* x : exchange) {
      // Exchanged players go the other way, so the two clubs and the two directions swap: for the
      // buying manager each is a sale at the player's value, for the selling manager a purchase.
      count_deal(bm, false, *x, x->value, 1, buyer->id, seller_id);
      count_deal(sm, true, *x, x->value, 1, buyer->id, seller_id);
    }
  }
  if (buying_manager) {
    add_person_entry(buying_manager->id, deal_entry(buyer->id, LOG_SIGNING, *person, fee, flag, seller_id, job));
    for (const STAFF* x : exchange)
      add_person_entry(buying_manager->id, deal_entry(buyer->id, LOG_SALE, *x, 0, 1, seller_id, x->club_job));
  }
  if (selling_manager) {
    add_person_entry(selling_manager->id, deal_entry(seller_id, LOG_SALE, *person, fee, flag, buyer->id, job));
    for (const STAFF* x : exchange)
      add_person_entry(selling_manager->id, deal_entry(seller_id, LOG_SIGNING, *x, 0, 1, buyer->id, JOB_PLAYER));
  }
  STAFF_LOG_ENTRY own = person_entry(seller_id, LOG_MOVE);
  put32(own.payload, 13, buyer->id);
  put32(own.payload, 17, fee);
  put8(own.payload, 21, flag);
  put8(own.payload, 25, job);
  add_person_entry(person->id, own);
  for (const STAFF* x : exchange) {
    STAFF_LOG_ENTRY xe = person_entry(x->club, LOG_MOVE);
    // An exchanged player goes to the selling club. The fee at 17 is left at zero, and the flag at
    // 21 marks the move as part of an exchange.
    put32(xe.payload, 13, seller_id);
    put8(xe.payload, 21, 1);
    put8(xe.payload, 25, x->club_job);
    add_person_entry(x->id, xe);
  }
}

void STAFF_RECORDS::add_free_release(const STAFF* person) {
  if (!person) return report_failure(kSource, __LINE__, "add_free_release");
  const STAFF_CONTRACT* contract = contracts_running() ? main_contract_of(person) : nullptr;
  // The contract decides which club released him; the club on his own record is used when he has
  // no contract or the contracts are not running.
  const CLUB* club = contract ? club_at(contract->club) : club_of(person);
  if (club && club->manager >= 0) {
    STAFF_LOG_ENTRY e = person_entry(club->id, LOG_RELEASED_BY);
    put32(e.payload, 13, person->id);
    put_names(e.payload, 17, *person);
    add_person_entry(club->manager, e);
  }
  // His own entry is written even without a club, which is then -1.
  add_person_entry(person->id, person_entry(club ? club->id : -1, LOG_RELEASED));
}

// The borrowing club's manager and the player get an entry; the lending club's manager does not.
// The player's is filed under the borrowing club, with the lender in the payload.
void STAFF_RECORDS::add_loan(const STAFF* player, const CLUB* lending, const CLUB* borrowing) {
  if (!player || !lending || !borrowing) return report_failure(kSource, __LINE__, "add_loan");
  if (borrowing->manager >= 0) {
    STAFF_LOG_ENTRY e = person_entry(borrowing->id, LOG_LOAN_IN);
    put32(e.payload, 13, player->id);
    put_names(e.payload, 17, *player);
    put32(e.payload, 29, lending->id);
    add_person_entry(borrowing->manager, e);
  }
  STAFF_LOG_ENTRY own = person_entry(borrowing->id, LOG_LOAN);
  put32(own.payload, 13, lending->id);
  add_person_entry(player->id, own);
}

// ---- manager statistics ----

int32_t STAFF_RECORDS::slot_of(const STAFF* person) const {
  if (!person || !is_person_index(person->id)) return -1;
  // A seat comes first: a human manager uses the slot of his seat behind the non-player slots,
  // even if he also has a non-player record. A seat that is free or still being created has no
  // slot yet.
  const int seat = seat_of_person(person);
  if (seat >= 0) {
    if (person->seat_state == SEAT_FREE || person->seat_state == SEAT_BEING_CREATED) return -1;
    return db_non_player_count + seat;
  }
  return person->non_player_data >= 0 && person->non_player_data < db_non_player_count ? person->non_player_data : -1;
}

const MANAGER_STATS* STAFF_RECORDS::find_manager_stats(int32_t person) const {
  const int32_t slot = is_person_index(person) ? slot_of(staff_at(person)) : -1;
  if (slot < 0 || static_cast<std::size_t>(slot) >= stats_.size()) return nullptr;
  const MANAGER_STATS& m = stats_[static_cast<std::size_t>(slot)];
  // Slots are reused, so the stored person has to match; otherwise the figures belong to whoever
  // had the slot before. The result is not brought up to today, unlike that of get_manager_stats.
  return m.person == person ? &m : nullptr;
}

// Gives the record to write to, brought up to today. With create set, a slot that holds somebody
// else is cleared and taken over; without it, null comes back. The pointer lasts until init or
// load_member replaces stats_.
MANAGER_STATS* STAFF_RECORDS::get_manager_stats(const STAFF* person, bool create) {
  if (!person) {
    report_failure(kSource, __LINE__, "get_manager_stats: no person");
    return nullptr;
  }
  const int32_t slot = slot_of(person);
  if (slot < 0 || static_cast<std::size_t>(slot) >= stats_.size()) return nullptr;
  MANAGER_STATS& m = stats_[static_cast<std::size_t>(slot)];
  if (m.person != person->id) {
    if (!create) return nullptr;
    m = cleared_stats();
    m.person = person->id;
  }
  refresh_running_stats(m, person);
  return &m;
}

// Refreshes a copy, so a display can show the running spell up to today without changing what is
// stored. Somebody without a record gets a cleared one under his own id.
MANAGER_STATS STAFF_RECORDS::manager_stats_view(const STAFF* person) const {
  MANAGER_STATS m = cleared_stats();
  if (!person) return m;
  if (const MANAGER_STATS* kept = find_manager_stats(person->id)) m = *kept;
  m.person = person->id;
  refresh_running_stats(m, person);
  return m;
}

// Empties a slot by its index. The bound is the whole table, so the seats' slots behind the
// non-player ones can be reached as well.
void STAFF_RECORDS::reset_manager_slot(int32_t non_player_index) {
  if (non_player_index >= 0 && static_cast<std::size_t>(non_player_index) < stats_.size())
    stats_[static_cast<std::size_t>(non_player_index)] = cleared_stats();
}

void STAFF_RECORDS::reset_manager_stats(const STAFF* person) {
  const int32_t slot = slot_of(person);
  if (slot >= 0 && static_cast<std::size_t>(slot) < stats_.size()) stats_[static_cast<std::size_t>(slot)] = cleared_stats();
}

// A side's points: importance x (opponent's reputation / 500) x w x (result + bonus) x 50
// / 100000, in 64 bits: importance 20 against a top club passes 2^31 in 32.
int64_t manager_match_points(int importance, int opponent_reputation, int w, int result, const TEAM_SHEET& sheet) {
  // Two goals, six shots on target out of 14 and five corners make 50 * 8 + 10 * 8 + 25 = 505.
  const int bonus = 50 * (sheet.goals + sheet.shots_on_target) + 10 * (sheet.shots - sheet.shots_on_target) +
                    5 * sheet.corners;
  // A win with that bonus, importance 10, an opponent at 6000 and w 15 gives 10 * 12 * 15 * 1405 *
  // 50 / 100000 = 1264. The opponent's reputation is divided first in whole numbers, so 499 counts
  // as 0 and brings no points.
  return int64_t{importance} * (opponent_reputation / 500) * w * (result + bonus) * 50 / 100000;
}

// Adds one match to both managers' records: goals, result and points. Friendlies do not count, and
// a side without a manager is skipped while the other is still credited.
void STAFF_RECORDS::after_match(const FIXTURE* f, const MATCH_RECORD* record) {
  if (!f || !record || f->kind == FIXTURE_KIND_FRIENDLY) return;
  ++matches_counted_;
  const CLUB* clubs[2] = {club_at(f->home_id), club_at(f->away_id)};
  if (!clubs[0] || !clubs[1]) return;
  // A value of 255 means there was no extra time. Otherwise the extra-time score replaces the
  // normal one, so a match decided there counts as a win and a loss, not as a draw.
  const bool extra = f->home_goals_aet != 255;
  const int goals[2] = {extra ? f->home_goals_aet : f->home_goals, extra ? f->away_goals_aet : f->away_goals};
  const COMP_RECORD* comp = comp_at(f->comp_id);
  COMP* object = comp_object(f->comp_id);
  const int w = weight_of(comp);
  for (int side = 0; side < 2; ++side) {
    const STAFF* manager = manager_of(clubs[side]);
    MANAGER_STATS* m = manager ? get_manager_stats(manager, true) : nullptr;
    if (!m) continue;
    m->matches = static_cast<int16_t>(m->matches + 1);
    m->goals_for += goals[side];
    m->goals_against += goals[1 - side];
    const int diff = goals[side] - goals[1 - side];
    // Stays 0 for a defeat. The beaten manager can still earn points through the bonus for goals,
    // shots and corners.
    int result = 0;
    if (diff > 0) {
      m->wins = static_cast<int16_t>(m->wins + 1);
      result = 900;
    } else if (diff == 0) {
      m->draws = static_cast<int16_t>(m->draws + 1);
      result = 300;
    } else {
      m->losses = static_cast<int16_t>(m->losses + 1);
    }
    uint8_t needed = 0;
    const int importance = object ? object->fixture_importance_of(f, side, &needed) : 0;
    const int64_t points = manager_match_points(importance, clubs[1 - side]->reputation, w, result, record->sheets[side]);
    m->year_points = plus(m->year_points, points);
    m->month_points = plus(m->month_points, points);
    if (is_national_team(clubs[side]))
      m->national_points = plus(m->national_points, points);
    else
      m->club_points = plus(m->club_points, points);
    // Points from the club's own division or group are also kept apart, because
    // best_manager_of_comp compares managers on league matches alone.
    if (f->comp_id == clubs[side]->division || f->comp_id == clubs[side]->group)
      m->month_league_points = plus(m->month_league_points, points);
  }
}

const STAFF* STAFF_RECORDS::best_manager_of_comp(int32_t comp_id) const {
  COMP* object = comp_object(comp_id);
  auto* league = object && object->comp_kind == COMP_KIND_LEAGUE ? dynamic_cast<LEAGUE*>(object) : nullptr;
  if (!league) {
    report_failure(kSource, __LINE__, "best_manager_of_comp: not a league");
    return nullptr;
  }
  const STAFF* best = nullptr;
  // Starts at 0 and must be beaten, so a month without points gives no winner and null is
  // returned. Of two equal managers the one in the earlier table row stays.
  int32_t most = 0;
  for (int i = 0; i < league->team_count; ++i) {
    const TABLE_ROW* row = league->get_table_row(i);
    const CLUB* club = row ? club_at(row->club) : nullptr;
    const STAFF* manager = manager_of(club);
    // A manager in his post for less than 14 days is not considered.
    if (!manager || current_date.days_between(manager->club_job_date) < 14) continue;
    const MANAGER_STATS* m = find_manager_stats(manager->id);
    if (m && m->month_league_points > most) {
      most = m->month_league_points;
      best = manager;
    }
  }
  return best;
}

// Reorders the caller's array: up to three clubs whose managers qualify are moved to the front,
// and their number is returned. The places behind them still hold the other clubs.
int STAFF_RECORDS::top_managers(CLUB** clubs, int count) const {
  if (!clubs || count <= 0) return 0;
  auto record_of = [this](const CLUB* c) { return c && c->manager >= 0 ? find_manager_stats(c->manager) : nullptr; };
  std::stable_sort(clubs, clubs + count, [&](const CLUB* a, const CLUB* b) {
    const MANAGER_STATS *ma = record_of(a), *mb = record_of(b);
    // Clubs with a record come before those without, and two without count as equal. The sort
    // needs this to be consistent.
    if (!ma || !mb) return ma && !mb;
    return ma->club_points > mb->club_points;
  });
  int found = 0;
  for (int i = 0; i < count && found < 3; ++i) {
    const MANAGER_STATS* m = record_of(clubs[i]);
    const STAFF* manager = clubs[i] ? manager_of(clubs[i]) : nullptr;
    // He needs at least one match and more than 196 days in the post.
    if (!m || m->matches < 1 || !manager || current_date.days_between(manager->club_job_date) <= 28 * 7) continue;
    // Brings the club forward and moves the skipped ones back by one in their order. If A fails
    // and B and C qualify, A B C becomes B A C and then B C A.
    std::rotate(clubs + found, clubs + i, clubs + i + 1);
    ++found;
  }
  return found;
}

void STAFF_RECORDS::daily_update(const DATE& date) {
  // A second call on the same day does nothing, so the year's scores are not offered twice.
  if (last_update_.same_day_as(date)) return;
  last_update_ = date;
  // The year is compared too, or a jump of exactly twelve months would look like the same month.
  if (date.get_month() != month_marker_ || date.get_year() != year_marker_) {
    for (MANAGER_STATS& m : stats_) m.month_points = m.month_league_points = 0;
    month_marker_ = static_cast<int16_t>(date.get_month());
    year_marker_ = static_cast<int16_t>(date.get_year());
  }
  // Days of the year count from 0, so the rest runs on 1 January. The score has to be offered
  // before it is cleared, and a negative one is offered as 0, since the conversion to unsigned
  // would make it huge.
  if (date.get_day_of_year() != 0) return;
  for (MANAGER_STATS& m : stats_) {
    if (m.person != -1 && hall_of_fame && is_person_index(m.person))
      hall_of_fame->offer_year_score(staff_at(m.person), static_cast<uint32_t>(std::max(int32_t{m.year_points}, 0)));
    m.year_points = 0;
  }
}

void STAFF_RECORDS::close_season_points(int key_nation_index) {
  if (key_nation_index < 0 || key_nation_index >= KEY_NATION_GROUPS) return;
  const int32_t n = key_nations[key_nation_index].nation;
  const NATION* nation = nation_at(n);
  // A nation that is not in play offers nothing to the hall of fame, but the points held for it
  // are still cleared below.
  const bool in_play = nation && nation->activity != 0;
  auto offer = [&](const MANAGER_STATS& m, int32_t points) {
    if (in_play && hall_of_fame && is_person_index(m.person))
      hall_of_fame->offer_league_score(staff_at(m.person), n, static_cast<uint32_t>(std::max(points, 0)));
  };
  for (MANAGER_STATS& m : stats_) {
    if (m.club_points_nation == n) {
      // Points for a club and a national team of the same nation make one score: 12000 and 3000
      // are offered once as 15000. Points that belong to another nation stay until that nation's
      // season closes.
      if (m.national_points_nation == n) {
        m.club_points = plus(m.club_points, m.national_points);
        m.national_points = 0;
        m.national_points_nation = -1;
      }
      offer(m, m.club_points);
      m.club_points = 0;
      m.club_points_nation = -1;
    } else if (m.national_points_nation == n) {
      offer(m, m.national_points);
      m.national_points = 0;
      m.national_points_nation = -1;
    }
  }
}

// ---- the member ----

std::vector<uint8_t> STAFF_RECORDS::member_bytes() const {
  std::vector<uint8_t> out;
  auto put = [&out](const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  // load_member reads in this same order: statistics, person heads, club heads, month, year. There
  // are no counts in it, as the sizes follow from the database.
  put(stats_.data(), stats_.size() * sizeof(MANAGER_STATS));
  put(person_heads_.data(), person_heads_.size() * 4);
  put(club_heads_.data(), club_heads_.size() * 4);
  put(&month_marker_, 2);
  put(&year_marker_, 2);
  return out;
}

int STAFF_RECORDS::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, STAFF_RECORDS_MEMBER, 22, member_bytes())) {
    report_failure(kSource, __LINE__, STAFF_RECORDS_MEMBER, FailureKind::save_game);
    return 0;
  }
  return 1;
}

// Reads and checks everything into locals and takes it over at the end, so a refused member leaves
// the object as it was. The history files must already be in place, because the heads are checked
// against their sizes.
int STAFF_RECORDS::load_member(const uint8_t* data, std::size_t size, int32_t version, int64_t person_history_size,
                               int64_t club_history_size) {
  auto fail = [](int line) {
    report_failure(kSource, line, STAFF_RECORDS_MEMBER);
    return 0;
  };
  if (!data && size) return fail(__LINE__);
  // Every count comes from the world: a member of another size belongs to another world.
  const bool short_form = save_version_magnitude(version) <= STAFF_RECORDS_SHORT_VERSION;
  const std::size_t record = short_form ? kOldStatsSize : sizeof(MANAGER_STATS);
  const std::size_t slots = static_cast<std::size_t>(std::max(db_non_player_count, 0) + HUMAN_SEATS);
  const std::size_t people = static_cast<std::size_t>(std::max(db_staff_count, 0));
  const std::size_t clubs = static_cast<std::size_t>(std::max(db_club_count, 0));
  // The size must match exactly: eight bytes for the two heads of each person and each club, and
  // four for the two markers. This has to come before the reads, which trust the counts.
  if (size != slots * record + people * 8 + clubs * 8 + 4) return fail(__LINE__);
  MEMBER_IN in{data, size};
  std::vector<MANAGER_STATS> stats(slots, cleared_stats());
  for (std::size_t i = 0; i < slots; ++i) {
    // Zeroed first, because a short record fills only its front part and leaves the rest as it is.
    MANAGER_STATS m{};
    if (!in.take(&m, record)) return fail(__LINE__);
    if (short_form) m.month_league_points = 0;
    // The person is later used as an index into the staff, so a number outside the database is
    // refused. The value -1 marks an unused slot.
    if (m.person < -1 || m.person >= db_staff_count) return fail(__LINE__);
    stats[i] = m;
  }
  std::vector<int32_t> person_heads(people * 2), club_heads(clubs * 2);
  if (!in.take(person_heads.data(), person_heads.size() * 4) || !in.take(club_heads.data(), club_heads.size() * 4))
    return fail(__LINE__);
  int16_t month = 0, year = 0;
  if (!in.value(month) || !in.value(year)) return fail(__LINE__);
  // A head is -1 or the start of a whole element inside the file. Anything else would make chain
  // read from the middle of a record.
  auto on_boundary = [](int32_t at, int64_t element, int64_t file_size) {
    return at == -1 || (at >= 0 && at % element == 0 && at + element <= file_size);
  };
  const int64_t person_element = sizeof(STAFF_LOG_ENTRY) + 4, club_element = sizeof(CLUB_LOG_ENTRY) + 4;
  for (const int32_t at : person_heads)
    if (!on_boundary(at, person_element, person_history_size)) return fail(__LINE__);
  for (const int32_t at : club_heads)
    if (!on_boundary(at, club_element, club_history_size)) return fail(__LINE__);
  stats_ = std::move(stats);
  person_heads_ = std::move(person_heads);
  club_heads_ = std::move(club_heads);
  month_marker_ = month;
  year_marker_ = year;
  // This date is not saved, so the first daily_update after a load does run. The loaded markers
  // keep it from clearing the month's points in mid-month.
  last_update_ = DATE{};
  // The mirrors still hold the earlier files' bytes, or none, and the logs are read from them
  // alone.
  person_mirror_.reload(*person_history_);
  club_mirror_.reload(*club_history_);
  return 1;
}

int STAFF_RECORDS::load_from_disk(const char* save_path) {
  std::vector<uint8_t> bytes;
  // An upper limit for the read, worked out with the full record size, so a member in the short
  // form fits as well. load_member then checks the exact size.
  const std::size_t most = static_cast<std::size_t>(std::max(db_non_player_count, 0) + HUMAN_SEATS) *
                               sizeof(MANAGER_STATS) +
                           static_cast<std::size_t>(std::max(db_staff_count, 0) + std::max(db_club_count, 0)) * 8 + 4;
  if (!save_path || !zread_member(save_path, STAFF_RECORDS_MEMBER, most, bytes)) {
    report_failure(kSource, __LINE__, STAFF_RECORDS_MEMBER);
    return 0;
  }
  return load_member(bytes.data(), bytes.size(), save_version_id, file_size_of(person_history_),
                     file_size_of(club_history_));
}

// ---- the game's object ----

int create_staff_records(const char* save_path) {
  // The old object goes first, which also keeps two of them from holding the same history files.
  destroy_staff_records();
  staff_records = new STAFF_RECORDS(save_path);
  // A result of 0 means the save could not be read. The object exists even then, in the state of a
  // new game; without a path the result is 1.
  return save_path && !staff_records->loaded() ? 0 : 1;
}

void destroy_staff_records() {
  delete staff_records;
  staff_records = nullptr;
}
