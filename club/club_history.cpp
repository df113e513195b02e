// Club history lists: the editions written at their end, the lists read back for the
// screens with the running season first, and the save's member of chain heads.
#include "club/club_history.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/friendly.h"
#include "comp/league.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/language.h"
#include "platform/member_in.h"
#include "platform/screen_manager.h"

// Keeps two chains of records per club, one of finished league seasons and one of cup editions,
// and turns them into lists for display. add_competition_result appends records to the chain files
// through the heads in heads_; the getters read a chain back from its first element and cursor and
// put unfinished editions in front. A chain can be reached only through its heads, so saved heads
// fit only the chain files they were written with. That is why load_member measures the two files,
// which must be in the temporary folder before a save is loaded.
CLUB_HISTORY* club_history = nullptr;

namespace {
constexpr const char* kSource = "club_history";
constexpr int CLUB_HISTORY_NAME_SIZE = 128;
constexpr int32_t kLeagueRecord = static_cast<int32_t>(sizeof(CLUB_LEAGUE_HISTORY_ENTRY));
constexpr int32_t kCupRecord = static_cast<int32_t>(sizeof(CLUB_CUP_HISTORY_ENTRY));
// A league table counts only with more match days than a short group's.
constexpr int kShortTableRounds = 7;

// A calendar of 7 match days is refused and one of 8 counts. Null gives false, so callers can pass
// the result of as_league_comp unchecked.
bool counted_table(LEAGUE* league) { return league && league->calendar_count > kShortTableRounds; }

// Turns a club id into an index of heads_, or -1. With 500 clubs, 499 stays 499, while 500 and -1
// both give -1.
int32_t club_slot(int32_t club, std::size_t clubs) {
  return club >= 0 && static_cast<std::size_t>(club) < clubs ? club : -1;
}

void free_list(LLIST* list) {
  if (!list) return;
  list->clear();
  delete list;
}

LLIST* new_list() {
  LLIST* list = new LLIST;
  list->init();
  return list;
}
}  // namespace

// The old object goes first, so two histories never hold the same chain files. After a 0
// club_history is still set, with no chains for any club; a caller that gives up the load has to
// destroy it.
int create_club_history(const char* save_path) {
  destroy_club_history();
  club_history = new CLUB_HISTORY(save_path);
  return club_history->refused() ? 0 : 1;
}

void destroy_club_history() {
  delete club_history;
  club_history = nullptr;
}

CLUB_HISTORY::CLUB_HISTORY(const char* save_path)
    : league_(new FILE_LLIST(make_path("KV3_TEMP", CLUB_LEAGUE_HISTORY_FILE), kLeagueRecord)),
      cup_(new FILE_LLIST(make_path("KV3_TEMP", CLUB_CUP_HISTORY_FILE), kCupRecord)) {
  // A save without the member and a damaged member both end in start_empty; refused_ is what tells
  // them apart. The lists must exist by now, because load_member asks them for their paths.
  if (save_path && load_from_disk(save_path)) return;
  start_empty();
}

// The chain files belong to the temporary folder, which the game's end clears.
CLUB_HISTORY::~CLUB_HISTORY() {
  delete league_;
  delete cup_;
}

void CLUB_HISTORY::start_empty() {
  // A negative club count is taken as 0 before the cast, which would otherwise turn it into a huge
  // size.
  heads_.assign(static_cast<std::size_t>(std::max(db_club_count, 0)), CLUB_HISTORY_HEADS{-1, -1, -1, -1});
}

// The pointer leads into heads_, so it must not be kept across a load, which replaces the vector.
const CLUB_HISTORY_HEADS* CLUB_HISTORY::heads(int32_t club) const {
  const int32_t slot = club_slot(club, heads_.size());
  return slot < 0 ? nullptr : &heads_[static_cast<std::size_t>(slot)];
}

// Friendlies and competitions whose club_history_flag is 0 return 0 without a report; a null
// competition or a lower stage is reported. Calling it twice for one edition would store the
// entries twice, as nothing here looks for an earlier one.
int CLUB_HISTORY::add_competition_result(COMP* comp) {
  if (!comp || comp->parent_stage != -1) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (FRIENDLY::is_friendly(comp->record())) return 0;
  if (is_domestic_division(comp->record_id)) {
    // The league itself, then its run of league stages; every counted table gives each of
    // its clubs an entry under the top competition.
    for (int32_t i = -1; i <= comp->last_stage; ++i) {
      LEAGUE* table = as_league_comp(i == -1 ? comp : comp->get_stage(i));
      // The first stage that is not a league ends the run, while a table that is too short is
      // merely passed over.
      if (!table) break;
      if (!counted_table(table) || !table->rows) continue;
      // Positions are copied from the rows as they stand, so the table is sorted before they are
      // read.
      table->sort_table();
      for (int r = 0; r < table->team_count; ++r) {
        const TABLE_ROW row = table->rows[r];
        const int32_t slot = club_slot(row.club, heads_.size());
        if (slot < 0) continue;
        CLUB_LEAGUE_HISTORY_ENTRY entry{};
        entry.comp = comp->record_id;
        entry.year = comp->year;
        entry.position = static_cast<uint8_t>(row.position);
        entry.stats = row.overall;
        // A reference, so that changes add_node makes to the first element and cursor land in
        // heads_ and are saved.
        CLUB_HISTORY_HEADS& h = heads_[static_cast<std::size_t>(slot)];
        league_->add_node(h.league_first, h.league_cursor, &entry);
      }
    }
    return 1;
  }
  if (comp->club_history_flag == 0) return 0;
  // Later stages first, so each club's one entry tells the furthest it got.
  std::vector<uint8_t> seen(heads_.size(), 0);
  // Index -1 stands for the competition itself. A club that left a group in stage 0 and lost in
  // stage 1 gets its entry from stage 1; its group row then finds the seen flag set.
  for (int32_t i = comp->last_stage; i >= -1; --i) {
    COMP* stage = i == -1 ? comp : comp->get_stage(i);
    if (!stage) continue;
    CLUB_CUP_HISTORY_ENTRY entry{};
    entry.comp = comp->record_id;
    entry.year = comp->year;
    entry.stage_code = stage->stage_code;
    if (LEAGUE* group = as_league_comp(stage)) {
      if (!group->rows) continue;
      entry.round_code = -1;
      for (int r = 0; r < group->team_count; ++r) {
        const TABLE_ROW row = group->rows[r];
        entry.outcome = static_cast<uint8_t>(row.outcome);
        add_cup_entry(row.club, entry, seen);
      }
      continue;
    }
    CUP* cup = stage->comp_kind == COMP_KIND_CUP ? static_cast<CUP*>(stage) : nullptr;
    if (!cup || !cup->rounds || !cup->cup_teams) continue;
    // Rounds run backwards for the same reason: a club beaten in the third round is recorded from
    // index 2, and its ties at 1 and 0 are ignored.
    for (int r = cup->round_count - 1; r >= 0; --r) {
      const CUP_TIE* ties = cup->ties_of(r);
      if (!ties) continue;
      entry.round_code = cup->rounds[r].round_code;
      for (int k = 0; k < cup->rounds[r].tie_count; ++k) {
        // The sides are indexes into cup_teams, not club ids, so they are checked against
        // team_count first.
        for (const int16_t side : {ties[k].team_a, ties[k].team_b}) {
          if (side < 0 || side >= cup->team_count) continue;
          const CUP_TEAM team = cup->cup_teams[side];
          entry.outcome = team.status;
          add_cup_entry(team.club, entry, seen);
        }
      }
    }
  }
  return 1;
}

// The first call for a club wins, which makes the caller's order, latest stage and round first,
// part of the contract. Ids outside the heads are dropped.
void CLUB_HISTORY::add_cup_entry(int32_t club, const CLUB_CUP_HISTORY_ENTRY& entry, std::vector<uint8_t>& seen) {
  const int32_t slot = club_slot(club, heads_.size());
  if (slot < 0 || seen[static_cast<std::size_t>(slot)]) return;
  seen[static_cast<std::size_t>(slot)] = 1;
  CLUB_HISTORY_HEADS& h = heads_[static_cast<std::size_t>(slot)];
  cup_->add_node(h.cup_first, h.cup_cursor, &entry);
}

LLIST* CLUB_HISTORY::stored_entries(int32_t club, int cup) const {
  const CLUB_HISTORY_HEADS* h = heads(club);
  if (!h) return nullptr;
  const int32_t first = cup ? h->cup_first : h->league_first, cursor = cup ? h->cup_cursor : h->league_cursor;
  return first == -1 ? nullptr : (cup ? cup_ : league_)->get_nodes(first, cursor);
}

// The stored chain, newest first, after whatever out holds; out made when needed.
LLIST* CLUB_HISTORY::stored_newest_first(FILE_LLIST* list, int32_t first, int32_t cursor, LLIST* out) {
  LLIST* stored = first == -1 ? nullptr : list->get_nodes(first, cursor);
  if (!stored) return out;
  // The chain reads back oldest first, so walking it from the last node gives newest first.
  for (LLIST_NODE* node = stored->last; node; node = node->previous) {
    if (!out) out = new_list();
    out->append(node->data, node->length);
  }
  free_list(stored);
  // An empty list becomes null, which is how the getters say that there is nothing.
  if (out && out->count == 0) {
    free_list(out);
    return nullptr;
  }
  return out;
}

LLIST* CLUB_HISTORY::get_league_history(const CLUB* club) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  LLIST* out = nullptr;
  CLUB_LEAGUE_HISTORY_ENTRY running{};
  int32_t complete = 1;
  // A finished edition is left to the stored chain, where add_competition_result puts it; adding
  // it here too would show it twice.
  if (find_current_league_entry(club, &running, &complete, nullptr) && !complete) {
    out = new_list();
    out->append(&running, kLeagueRecord);
  }
  const CLUB_HISTORY_HEADS* h = heads(club->id);
  return h ? stored_newest_first(league_, h->league_first, h->league_cursor, out) : out;
}

LLIST* CLUB_HISTORY::get_cup_history(const CLUB* club) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  LLIST* out = nullptr;
  for (int32_t id = 0; running_competitions && id < running_competition_count; ++id) {
    COMP* comp = running_competitions[id];
    if (!comp || comp->parent_stage != -1 || is_domestic_division(id) || FRIENDLY::is_friendly(comp->record()))
      continue;
    // As with leagues, an edition whose stages are all complete is left to the stored chain.
    if (comp->is_chain_complete()) continue;
    CLUB_CUP_HISTORY_ENTRY entry{id, comp->year, 0, -1, -1};
    int16_t stage_code = -1, round_code = -1;
    int8_t outcome = 0;
    comp->get_team_progress(club, &stage_code, &round_code, &outcome);
    // The codes start at -1, so a stage still negative after the call means the club has no place
    // in this competition.
    if (stage_code < 0) continue;
    entry.stage_code = stage_code;
    entry.round_code = round_code;
    entry.outcome = static_cast<uint8_t>(outcome);
    if (!out) out = new_list();
    out->append(&entry, kCupRecord);
  }
  const CLUB_HISTORY_HEADS* h = heads(club->id);
  return h ? stored_newest_first(cup_, h->cup_first, h->cup_cursor, out) : out;
}

int compare_competition_ids(const int32_t* a, const int32_t* b) { return *a > *b ? 1 : *a < *b ? -1 : 0; }

// Reads just the first four bytes of each node. Both entry types begin with the competition id,
// which lets cup_competitions share this method; that field must stay first.
LLIST* CLUB_HISTORY::league_competitions(LLIST* entries) {
  if (!entries) return nullptr;
  std::vector<int32_t> ids;
  for (LLIST_NODE* node = entries->first; node; node = node->next) {
    if (!node->data || node->length < static_cast<int16_t>(sizeof(int32_t))) continue;
    int32_t id = 0;
    std::memcpy(&id, node->data, sizeof id);
    ids.push_back(id);
  }
  std::sort(ids.begin(), ids.end(), [](int32_t a, int32_t b) { return compare_competition_ids(&a, &b) < 0; });
  // unique drops only equal neighbours, hence the sort before it: 7, 3, 7 becomes 3, 7, 7 and then
  // 3, 7.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  if (ids.empty()) return nullptr;
  LLIST* out = new_list();
  for (const int32_t id : ids) out->append(&id, sizeof id);
  return out;
}

// A four-byte club count, then 16 bytes per club: 500 clubs make 8004 bytes. load_member expects
// exactly this layout.
std::vector<uint8_t> CLUB_HISTORY::member_bytes() const {
  const int32_t n = club_count();
  std::vector<uint8_t> out(sizeof n + heads_.size() * sizeof(CLUB_HISTORY_HEADS));
  std::memcpy(out.data(), &n, sizeof n);
  if (!heads_.empty()) std::memcpy(out.data() + sizeof n, heads_.data(), heads_.size() * sizeof(CLUB_HISTORY_HEADS));
  return out;
}

int CLUB_HISTORY::save_to_disk(const char* save_path) const {
  if (!save_path || !zwrite_member(save_path, CLUB_HISTORY_MEMBER, CLUB_HISTORY_MEMBER_TAG, member_bytes())) {
    report_failure(kSource, __LINE__, CLUB_HISTORY_MEMBER, FailureKind::save_game);
    return 0;
  }
  return 1;
}

int CLUB_HISTORY::load_from_disk(const char* save_path) {
  if (!save_path) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A save without the member starts every club without chains.
  std::vector<ZMEMBER> members;
  if (!zlist_members(save_path, members) ||
      std::none_of(members.begin(), members.end(),
                   [](const ZMEMBER& m) { return std::strcmp(m.name, CLUB_HISTORY_MEMBER) == 0; }))
    return 0;
  std::vector<uint8_t> bytes;
  // The largest member this world can have, used as the limit for the read.
  const std::size_t most = sizeof(int32_t) + static_cast<std::size_t>(std::max(db_club_count, 0)) * sizeof(CLUB_HISTORY_HEADS);
  if (!zread_member(save_path, CLUB_HISTORY_MEMBER, most, bytes) || !load_member(bytes.data(), bytes.size())) {
    refused_ = true;
    report_failure(kSource, __LINE__, CLUB_HISTORY_MEMBER, FailureKind::load_game);
    return 0;
  }
  return 1;
}

// Everything is read into a local vector and checked there; heads_ changes only in the last step,
// so a refusal leaves it untouched.
int CLUB_HISTORY::load_member(const uint8_t* data, std::size_t size) {
  if (!data && size) return 0;
  MEMBER_IN in{data, size};
  int32_t n = 0;
  // One head a club of the loaded world, nothing after them.
  if (!in.value(n) || n != std::max(db_club_count, 0) ||
      in.left() != static_cast<std::size_t>(n) * sizeof(CLUB_HISTORY_HEADS))
    return 0;
  std::vector<CLUB_HISTORY_HEADS> heads(static_cast<std::size_t>(n));
  if (n > 0 && !in.take(heads.data(), heads.size() * sizeof(CLUB_HISTORY_HEADS))) return 0;
  // Every chain starts and ends on an element inside its file, or does not exist.
  const int64_t league_file = file_size_of(league_->path()), cup_file = file_size_of(cup_->path());
  // Heads are byte offsets, and an element is its record plus 4 bytes: 25 for a league entry, 15
  // for a cup entry. In a league file of 100 bytes 0, 25, 50 and 75 pass; 30 is off an element and
  // 100 is past the end. First and cursor must be both -1 or both set.
  auto sound = [](int32_t first, int32_t cursor, int64_t file, int64_t element) {
    auto in_file = [&](int32_t at) { return at >= 0 && at % element == 0 && at + element <= file; };
    if (first == -1 || cursor == -1) return first == -1 && cursor == -1;
    return in_file(first) && in_file(cursor);
  };
  for (const CLUB_HISTORY_HEADS& h : heads)
    if (!sound(h.league_first, h.league_cursor, league_file, kLeagueRecord + 4) ||
        !sound(h.cup_first, h.cup_cursor, cup_file, kCupRecord + 4))
      return 0;
  heads_ = std::move(heads);
  return 1;
}

int find_current_league_entry(const CLUB* club, CLUB_LEAGUE_HISTORY_ENTRY* entry, int32_t* complete, COMP** stage) {
  if (stage) *stage = nullptr;
  if (!club) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  COMP* comp = comp_object(club->division);
  if (!comp) return 0;
  // The latest stage holding the club with a game played; else the lowest holding it.
  LEAGUE* found = nullptr;
  TABLE_ROW row{};
  // found is overwritten on the way down, so without a break the lowest stage remains. A club with
  // no game yet in stage 0 but 38 in the league itself gets the league row. For
  // AMERICAN_MAJOR_LEAGUE the latest stage holding the club is taken even before it has played.
  for (int32_t i = comp->last_stage; i >= -1; --i) {
    LEAGUE* table = as_league_comp(i == -1 ? comp : comp->get_stage(i));
    if (!counted_table(table)) continue;
    table->sort_table();
    const TABLE_ROW* r = table->find_row(club);
    if (!r) continue;
    found = table;
    row = *r;
    if (club->division == idx::AMERICAN_MAJOR_LEAGUE || i == -1 || row.overall.played >= 1) break;
  }
  if (!found) return 0;
  if (entry) {
    entry->comp = club->division;
    entry->year = found->year;
    entry->position = static_cast<uint8_t>(row.position);
    entry->stats = row.overall;
  }
  // Asked of the top competition, not of the stage found, because one finished stage does not end
  // the edition.
  if (complete) *complete = comp->is_complete(1, 0) ? 1 : 0;
  if (stage) *stage = found;
  return 1;
}

int has_written_history(const char* name) {
  if (!name || !*name || current_language > 1 || screen_manager.network) return 0;
  // A name from a loaded world names a file of the history folder, never one outside it.
  if (std::strpbrk(name, "/\\:") || std::strstr(name, "..")) return 0;
  char file[CLUB_HISTORY_NAME_SIZE];
  // A name that does not fit is refused rather than cut, since a cut name could match another
  // file. With ".his" and the final zero, 123 characters is the longest that passes.
  if (std::snprintf(file, sizeof file, "%s.his", name) >= static_cast<int>(sizeof file)) return 0;
  const char* path = make_path("KV3_HISTORY", file);
  return path && file_exists(path) ? 1 : 0;
}
