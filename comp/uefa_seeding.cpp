// European seeding: the coefficients, the places of each rank, the entrants of the three
// European club competitions, the English Intertoto invitation and the qualifiers news.
#include "comp/uefa_seeding.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "comp/comp.h"
#include "comp/comp_file.h"
#include "comp/comp_util.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/squad_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "state/game_globals.h"
#include "text/format.h"

UEFA_SEEDING* uefa_seeding = nullptr;

namespace {
constexpr const char* kSource = "uefa_seeding";
constexpr int kFirstSeason = 2000;
constexpr int kConfigLineSize = 256;
constexpr int kEnglishApplicantsWanted = 6;
// The draw of English applicants is random and may hit unsuitable clubs again and again, so it is
// bounded by attempts as well as by the number wanted.
constexpr int kEnglishDrawAttempts = 80;

bool nation_is_key(const NATION* n, int32_t key) { return n && is_key_record(key, n->id); }
bool in_europe(const NATION* n) { return n && is_key_record(idx::EUROPE, n->continent); }

// The coefficient values of a nation, copied out of (and back into) the packed record.
void read_values(const NATION* n, double out[NATION_COEFFICIENT_SEASONS]) {
  // Copied as bytes because a double inside a packed record may lie at an address not aligned for
  // a double, where reading it through a double pointer is undefined.
  std::memcpy(out, reinterpret_cast<const char*>(n) + offsetof(NATION, coefficient_values),
              sizeof(double) * NATION_COEFFICIENT_SEASONS);
}
void write_values(NATION* n, const double in[NATION_COEFFICIENT_SEASONS]) {
  std::memcpy(reinterpret_cast<char*>(n) + offsetof(NATION, coefficient_values), in,
              sizeof(double) * NATION_COEFFICIENT_SEASONS);
}

// The record's own name occurs in the line; an empty name matches nothing.
bool name_in_line(const char* line, const char* field, std::size_t width) {
  char name[64];
  copy_field(name, static_cast<int>(std::min(width + 1, sizeof name)), field);
  return name[0] && std::strstr(line, name);
}
bool nation_in_line(const char* line, const NATION& n) { return name_in_line(line, n.name, sizeof n.name); }
bool club_in_line(const char* line, const CLUB& c) { return name_in_line(line, c.long_name, sizeof c.long_name); }

// The kind is checked before the downcast, so a record without a running competition, or with one
// that is not a league, gives null. Callers test for that.
LEAGUE* league_of(int32_t record) {
  COMP* c = comp_object(record);
  return c && c->comp_kind == COMP_KIND_LEAGUE ? static_cast<LEAGUE*>(c) : nullptr;
}

CLUB* english_table_club(LEAGUE* league, int i) {
  const TABLE_ROW* row = league ? league->get_table_row(i) : nullptr;
  return row ? club_at(row->club) : nullptr;
}

// The key-nation group of the nation, or -1 when none names it.
int key_group_of(const NATION* nation) {
  // The index counts only when the group it points to names this very nation; otherwise the answer
  // is -1, and the UEFA cup selection treats the nation as having no domestic cups.
  const int g = get_key_nation_index(nation);
  return nation && g >= 0 && g < KEY_NATION_GROUPS && key_nations[g].nation == nation->id ? g : -1;
}

// Orders by nation first, since send_qualifiers_news walks the sorted list in runs of one nation.
// Within a nation the competition of higher reputation comes first, one without a record (-1)
// last; then competition, entry code and short name settle what is still equal.
int compare_qualifiers(const CLUB* a, const CLUB* b) {
  if (a->nation != b->nation) return a->nation < b->nation ? -1 : 1;
  const COMP_RECORD* ca = comp_at(a->european_comp);
  const COMP_RECORD* cb = comp_at(b->european_comp);
  const int ra = ca ? ca->reputation : -1, rb = cb ? cb->reputation : -1;
  if (ra != rb) return ra > rb ? -1 : 1;
  const int32_t ia = a->european_comp, ib = b->european_comp;
  if (ia != ib) return ia < ib ? -1 : 1;
  const int ea = a->european_entry, eb = b->european_entry;
  if (ea != eb) return ea < eb ? -1 : 1;
  // Bounded by the width of the field, so a name that fills it without a terminator is not read
  // past its end.
  return std::strncmp(a->short_name, b->short_name, sizeof a->short_name);
}
}  // namespace

// --- life cycle ------------------------------------------------------------------------

UEFA_SEEDING::UEFA_SEEDING() {
  // A comp_id of -1 marks a free slot for record_cup_finalists. This is set before loading because
  // a missing or unreadable file leaves the slots as they are here.
  for (CUP_FINALISTS& f : cup_finalists) f = {-1, -1, -1};
  if (!load_from_disk()) build_fresh_table();
}

UEFA_SEEDING::~UEFA_SEEDING() {
  free_applicants();
  free_candidates();
}

void UEFA_SEEDING::build_fresh_table() {
  // Year 0 differs from the calendar year, so the next season change does its full work instead of
  // returning at once.
  season_year = 0;
  entry_count = 0;
  std::memset(entries, 0, sizeof entries);
  bool reported = false;
  for (int32_t n = 0; n < db_nation_count; ++n) {
    if (!in_europe(&db_nations[n])) continue;
    if (entry_count >= UEFA_TABLE_SIZE) {
      // A world with more European nations than the table holds: the rest stay out.
      if (!reported) report_failure(kSource, __LINE__, "Too many European nations");
      reported = true;
      continue;
    }
    // The rows stand in database order for now; an index means a rank only after
    // update_coefficients has sorted them.
    entries[entry_count++].nation_id = db_nations[n].id;
  }
}

void UEFA_SEEDING::free_applicants() {
  delete[] applicants;
  // The null pointer is what makes add_intertoto_applicant allocate a new list, so pointer and
  // count are reset together.
  applicants = nullptr;
  applicant_count = 0;
}

// Swapping with an empty vector gives the memory back, where clear would keep the capacity.
void UEFA_SEEDING::free_candidates() { std::vector<SEEDING_CANDIDATE>().swap(candidates); }

// --- look-ups --------------------------------------------------------------------------

COEFFICIENT_ENTRY* UEFA_SEEDING::entry_of(const NATION* nation) {
  return const_cast<COEFFICIENT_ENTRY*>(static_cast<const UEFA_SEEDING*>(this)->entry_of(nation));
}

const COEFFICIENT_ENTRY* UEFA_SEEDING::entry_of(const NATION* nation) const {
  if (!nation) return nullptr;
  // The rank kept in the first national team finds the entry at once.
  if (const CLUB* team = nation_national_team(nation)) {
    // In a national team european_entry holds its nation's rank, written by update_coefficients;
    // in a club the same field holds the entry code of its competition. The rank is only a hint:
    // it is checked against the nation's id, and a stale one falls through to the search below.
    const uint8_t rank = team->european_entry;
    if (rank < entry_count && entries[rank].nation_id == nation->id) return &entries[rank];
  }
  for (int i = 0; i < entry_count; ++i)
    if (entries[i].nation_id == nation->id) return &entries[i];
  return nullptr;
}

void UEFA_SEEDING::get_places(const NATION* nation, uint8_t* champions, uint8_t* uefa) const {
  const COEFFICIENT_ENTRY* e = entry_of(nation);
  // A nation outside the table gets one place in each cup. Either pointer may be null when the
  // caller wants just the other number.
  if (champions) *champions = e ? e->champions_places : 1;
  if (uefa) *uefa = e ? e->uefa_places : 1;
}

void UEFA_SEEDING::add_points(const NATION* nation, int8_t points) {
  // The points pile up until the next season change, which divides them by season_clubs. A nation
  // without an entry is passed over.
  if (COEFFICIENT_ENTRY* e = entry_of(nation)) e->season_points = static_cast<int16_t>(e->season_points + points);
}

int UEFA_SEEDING::get_table(const COEFFICIENT_ENTRY** table) const {
  // The caller gets the object's own array, not a copy; the next season change re-sorts it in
  // place, so a row should not be remembered by its position.
  if (table) *table = entries;
  return entry_count;
}

void UEFA_SEEDING::record_cup_finalists(int32_t comp_id, int32_t first_club_id, int32_t second_club_id) {
  const COMP_RECORD* rec = comp_at(comp_id);
  if (!rec || !is_key_record(idx::EUROPE, rec->continent)) return;
  CUP_FINALISTS* slot = nullptr;
  // A slot that already holds this cup is looked for first, so a new final overwrites the old one
  // and a cup never fills two slots. A free slot is taken only when there is none.
  for (CUP_FINALISTS& f : cup_finalists)
    if (f.comp_id == comp_id) {
      slot = &f;
      break;
    }
  for (int i = 0; !slot && i < UEFA_CUP_FINALIST_RECORDS; ++i)
    if (cup_finalists[i].comp_id == -1) slot = &cup_finalists[i];
  if (!slot) {
    // All slots belong to other cups: the finalists are dropped and the stored ones stay.
    report_failure(kSource, __LINE__);
    return;
  }
  *slot = {comp_id, first_club_id, second_club_id};
}

void UEFA_SEEDING::add_intertoto_applicant(const CLUB* club) {
  if (!club) return;
  if (!applicants) {
    applicants = new (std::nothrow) int32_t[UEFA_APPLICANTS_MAX];
    if (!applicants) {
      report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
      return;
    }
    applicant_count = 0;
  }
  // Applicants beyond the maximum are ignored without a report. Ids are kept rather than pointers,
  // which also lets save_to_disk write the list as it is.
  if (applicant_count < UEFA_APPLICANTS_MAX) applicants[applicant_count++] = club->id;
}

bool UEFA_SEEDING::is_taken(const CLUB* club) const { return club && club->european_comp != -1; }

// The cup selections below all enter clubs through here. A club can hold one European competition,
// so the first to claim it wins and a later attempt returns false and changes nothing. That is why
// the order of the selections matters.
bool UEFA_SEEDING::enter_club(CLUB* club, int32_t comp, uint8_t code) {
  const NATION* nation = nation_of(club);
  if (!club || !nation || club->european_comp != -1) return false;
  club->european_comp = comp;
  club->european_entry = code;
  // Each entry raises the divisor of the nation's next coefficient, whichever of the three cups it
  // is for.
  if (COEFFICIENT_ENTRY* e = entry_of(nation)) e->season_clubs = static_cast<uint8_t>(e->season_clubs + 1);
  return true;
}

// n counts from 1. With skip_taken set and n at 1 the answer is the nation's best club still free,
// so repeated calls move down the list as clubs are entered. The candidates must have been
// collected and not yet freed.
CLUB* UEFA_SEEDING::find_candidate(int32_t nation_id, int n, bool skip_taken, bool skip_human) {
  SEEDING_CANDIDATE* found = find_seeding_candidate(candidates, nation_id, n, skip_taken, skip_human);
  return found ? found->club : nullptr;
}

// --- the daily step --------------------------------------------------------------------

void UEFA_SEEDING::update(int daily) {
  if (daily)
    daily_step();
  else
    season_change();
}

void UEFA_SEEDING::daily_step() {
  // The squads' European registration: phase 3 starts once a first season has run.
  const int phase = SQUAD_MANAGER::registration_phase_on(current_date);
  if (squad_manager && phase != 0 && !(phase == 3 && current_date.get_year() == kFirstSeason))
    squad_manager->registration_phase(phase);
  // The test on the day lets the invitation out once a year. Without the English league, the
  // Intertoto cup or the news there is nothing to invite to or no way to tell it.
  if (current_date.get_day_of_year() != 100 || !comp_at(idx::ENGLISH_PREMIER_DIVISION) || !comp_at(idx::INTER_TOTO_CUP) ||
      !news)
    return;
  LEAGUE* premier = league_of(idx::ENGLISH_PREMIER_DIVISION);
  NEWS_ITEM item(NEWS_INTERTOTO_INVITATION, 1);
  item.set_param(0, 0);
  item.set_param(2, season_year);
  // One item serves the whole league: only parameter 1, the club, changes from one human-managed
  // club to the next. A null league gives no turns of the loop.
  for (int i = 0; premier && i < premier->team_count; ++i) {
    const CLUB* club = english_table_club(premier, i);
    if (!club || !club_has_human_manager(club)) continue;
    item.set_param(1, club->id);
    news->add_for_club(&item, club);
  }
}

// --- the season change -----------------------------------------------------------------

void UEFA_SEEDING::season_change() {
  const int year = current_date.get_year();
  // A second call in the same year must do nothing, or the coefficients would shift twice and the
  // draws would be made again. season_year is saved with the table, so this also holds after a
  // load.
  if (year == season_year) return;
  season_year = static_cast<int16_t>(year);
  pair_count_ = 0;
  // The order is fixed: sorting by coefficient gives the ranks from which places and entrants
  // follow, and it resets season_clubs before enter_club starts counting the new season's clubs.
  // The Champions Cup chooses first, then the UEFA Cup, then the Intertoto, each from the clubs
  // the earlier ones left.
  update_coefficients();
  assign_places();
  if (collect_candidates()) {
    // The configured order of clubs applies to the first season alone and must be in place before
    // the first selection reads the candidates.
    if (year == kFirstSeason) apply_euro_config();
    select_champions_cup_entrants();
    select_uefa_cup_entrants();
    select_intertoto_entrants();
  }
  // Both lists serve this one selection. The applicants are cleared even when no selection ran, so
  // none carry over into the next season.
  free_candidates();
  free_applicants();
  send_qualifiers_news();
}

void UEFA_SEEDING::update_coefficients() {
  const bool first = season_year == kFirstSeason;
  for (int i = 0; i < entry_count; ++i) {
    COEFFICIENT_ENTRY& e = entries[i];
    NATION* nation = nation_at(e.nation_id);
    if (!nation) continue;
    double v[NATION_COEFFICIENT_SEASONS];
    read_values(nation, v);
    // The first season ranks by the values of the data as they are. Later the oldest value drops
    // out, the others move down one and the season just played goes in last.
    if (!first) {
      for (int s = 0; s + 1 < NATION_COEFFICIENT_SEASONS; ++s) v[s] = v[s + 1];
      // Points per entered club: 13 points from 4 clubs give 3.25, the cast keeping the fraction.
      // A nation that entered nobody gets 0 instead of a division by zero.
      v[NATION_COEFFICIENT_SEASONS - 1] = e.season_clubs > 0 ? static_cast<double>(e.season_points) / e.season_clubs : 0.0;
      write_values(nation, v);
    }
    double sum = 0;
    // The loop stops one short of the end, so the newest value is stored but not yet ranked on. It
    // counts from the next season change, when the shift has moved it down one.
    for (int s = 0; s + 1 < NATION_COEFFICIENT_SEASONS; ++s) sum += v[s];
    e.coefficient = static_cast<float>(sum);
    e.season_points = 0;
    e.season_clubs = 0;
  }
  // The sort is stable, so nations with equal coefficients keep their order from before.
  std::stable_sort(entries, entries + entry_count,
                   [](const COEFFICIENT_ENTRY& a, const COEFFICIENT_ENTRY& b) { return a.coefficient > b.coefficient; });
  // The sort has made the ranks kept in the national teams stale; they are rewritten here so that
  // entry_of finds its row without a search.
  for (int i = 0; i < entry_count; ++i)
    if (CLUB* team = nation_national_team(nation_at(entries[i].nation_id))) team->european_entry = static_cast<uint8_t>(i);
}

void UEFA_SEEDING::assign_places() {
  const bool first = season_year == kFirstSeason;
  // Counts only the nations that take their Intertoto places by rank. Those with a fixed number do
  // not use up a rank: with two of them above, rank 18 sees 15 and still gets two places, while
  // rank 19 sees 16 and gets one.
  int counted = 0;
  for (int i = 0; i < entry_count; ++i) {
    COEFFICIENT_ENTRY& e = entries[i];
    const NATION* n = nation_at(e.nation_id);
    const int r = i + 1;
    // The ranks run from 1, so ranks 1 to 3 get four places, 4 to 6 three, 7 to 15 two, 16 to 48
    // one and the rest none.
    e.champions_places = static_cast<uint8_t>(r <= 3 ? 4 : r <= 6 ? 3 : r <= 15 ? 2 : r <= 48 ? 1 : 0);
    if (r <= 50)
      e.uefa_places = static_cast<uint8_t>(r <= 6    ? 3
                                           : r <= 8  ? 4
                                           : r <= 15 ? 2
                                           : r <= 21 ? 3
                                           : r <= 48 ? 2
                                                     : 1);
    else if (nation_is_key(n, idx::LIECHTENSTEIN) || nation_is_key(n, idx::SAN_MARINO))
      e.uefa_places = 0;
    if (nation_is_key(n, idx::SCOTLAND) || nation_is_key(n, idx::MOLDOVA) || nation_is_key(n, idx::SAN_MARINO) || nation_is_key(n, idx::ANDORRA) ||
        nation_is_key(n, idx::BOSNIA_HERZEGOVINA) || nation_is_key(n, idx::LIECHTENSTEIN)) {
      e.intertoto_places = 0;
    } else if (!first && (nation_is_key(n, idx::ENGLAND) || nation_is_key(n, idx::TURKEY))) {
      e.intertoto_places = 1;
    } else if (first && nation_is_key(n, idx::FRANCE)) {
      e.intertoto_places = 3;
    } else {
      e.intertoto_places = static_cast<uint8_t>(counted < 16 ? 2 : counted < 43 ? 1 : 0);
      // Belgium has two places in the first season whatever its rank, yet it still counts as one
      // of the ranked nations.
      if (first && nation_is_key(n, idx::BELGIUM)) e.intertoto_places = 2;
      ++counted;
    }
  }
  // Three extra UEFA-cup places: in the first season those of the data, later by lot.
  auto rank_of = [&](int32_t key) {
    for (int i = 0; i < entry_count; ++i)
      if (is_key_record(key, entries[i].nation_id)) return i;
    return -1;
  };
  const int italy = rank_of(idx::ITALY);
  // Three different ranks other than Italy's must exist, or the draw would never end.
  if (entry_count - (italy >= 0 ? 1 : 0) < 3) return;
  int a = first ? rank_of(idx::BELGIUM) : -1, b = first ? rank_of(idx::NORWAY) : -1, c = first ? rank_of(idx::ESTONIA) : -1;
  // Later seasons start from -1 and so draw at least once. In the first season the three named
  // nations stand unless one is missing from the table or two conditions clash, and then all three
  // are drawn anew. Italy never gets an extra place.
  while (a < 0 || b < 0 || c < 0 || a == b || a == c || b == c || a == italy || b == italy || c == italy) {
    a = get_random(entry_count);
    b = get_random(entry_count);
    c = get_random(entry_count);
  }
  for (int rank : {a, b, c}) entries[rank].uefa_places = static_cast<uint8_t>(entries[rank].uefa_places + 1);
}

int UEFA_SEEDING::collect_candidates() {
  // The collector keeps the nations in_europe accepts and runs the second function on clubs it
  // handles, which wipes the place earned before. The id is checked against the database size
  // because it indexes club_runtime.
  candidates = collect_seeding_candidates(in_europe, [](CLUB* club) {
    if (club_runtime && club->id >= 0 && club->id < db_club_count) club_runtime[club->id].earned_place = -1;
  });
  if (candidates.empty()) {
    report_failure(kSource, __LINE__, "No European clubs");
    // Zero tells season_change to skip all three selections; the rest of the season change still
    // runs.
    return 0;
  }
  return 1;
}

void UEFA_SEEDING::apply_euro_config() {
  // The file is optional; without it the candidates keep the order they were collected in. A line
  // starting with a star names a nation, and the lines after it name its clubs in the order
  // wanted.
  std::FILE* f = tracked_fopen(make_path("KV3_DATA", EURO_CONFIG_FILE), "r");
  if (!f) return;
  char line[kConfigLineSize];
  int insert = -1, run_end = -1;  // the nation's run of candidates; -1 skips club lines
  while (read_config_line(f, line, sizeof line)) {
    if (line[0] == '*') {
      // Reset before the search, so that the club lines under a nation that is unknown or has no
      // candidates are skipped and not applied to the nation before.
      insert = run_end = -1;
      // The first nation of the table whose name occurs in the line.
      const NATION* nation = nullptr;
      for (int i = 0; !nation && i < entry_count; ++i) {
        const NATION* n = nation_at(entries[i].nation_id);
        if (n && nation_in_line(line, *n)) nation = n;
      }
      if (!nation) continue;
      const SEEDING_CANDIDATE* first = find_seeding_candidate(candidates, nation->id, 1, false, false);
      if (!first) continue;
      insert = static_cast<int>(first - candidates.data());
      run_end = insert;
      // Relies on the candidates of one nation standing next to each other; the run ends at the
      // first club of another nation.
      while (run_end < static_cast<int>(candidates.size()) && candidates[static_cast<std::size_t>(run_end)].nation_id == nation->id)
        ++run_end;
      continue;
    }
    if (insert < 0) continue;
    // The search starts at the insertion point, so clubs already placed are not moved again. With
    // candidates A B C D and the lines C and A, the first line gives C A B D; the second finds A
    // already at the insertion point and leaves the order alone. A name that matches no candidate
    // changes nothing.
    for (int k = insert; k < run_end; ++k) {
      if (!club_in_line(line, *candidates[static_cast<std::size_t>(k)].club)) continue;
      // Moved to the insertion point; those it passes keep their order behind it.
      std::rotate(candidates.begin() + insert, candidates.begin() + k, candidates.begin() + k + 1);
      ++insert;
      break;
    }
  }
  tracked_fclose(f);
}

void UEFA_SEEDING::select_champions_cup_entrants() {
  // Places by entry stage: index s goes with entry code s + 1.
  int capacity[4] = {16, 18, 19, 18};
  CLUB* holder = find_comp_history_club(comp_at(idx::EUROPEAN_CHAMPIONS_CUP), 0);
  if (holder) {
    // Entered before the nations choose, so that the holder has its place whatever its league
    // position. It uses one of the 16 places of the first stage, which leaves 15.
    enter_club(holder, idx::EUROPEAN_CHAMPIONS_CUP, 1);
    capacity[0] = 15;
  } else {
    report_failure(kSource, __LINE__, "No champions cup holder");
  }
  // One row for each band of ranks, one column for each stage. The rows add up to 4, 3, 2, 2, 2,
  // 1, 1 and 1, the same as champions_places up to rank 48, so a change to one table needs the
  // other changed too.
  static constexpr int kDemand[8][4] = {{2, 2, 0, 0}, {2, 1, 0, 0}, {1, 1, 0, 0}, {1, 0, 1, 0},
                                        {0, 1, 1, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  for (int i = 0; i < entry_count; ++i) {
    const int r = i + 1;
    const int band = r <= 3 ? 0 : r <= 6 ? 1 : r <= 9 ? 2 : r == 10 ? 3 : r <= 15 ? 4 : r == 16 ? 5 : r <= 29 ? 6 : 7;
    int demand[4];
    std::copy(kDemand[band], kDemand[band] + 4, demand);
    for (int j = 1; j <= 7; ++j) {
      // Taken clubs are not skipped, so j is the club's true order in its nation. When that club
      // is missing or already in, as the holder may be, its place is used up below but the
      // capacity is not.
      CLUB* candidate = find_candidate(entries[i].nation_id, j, false, false);
      for (int s = 0; s < 4; ++s) {
        if (demand[s] == 0) continue;
        // A full stage hands the demand on to the next, and the same club tries there; after the
        // last stage the place lapses. Ranks 1 to 10 want 6 x 2 + 4 x 1 = 16 first-stage places,
        // so with 15 left and all other entries made, rank 10's club goes in with code 2.
        if (capacity[s] == 0) {
          --demand[s];
          if (s < 3) ++demand[s + 1];
          continue;
        }
        if (candidate && enter_club(candidate, idx::EUROPEAN_CHAMPIONS_CUP, static_cast<uint8_t>(s + 1))) --capacity[s];
        --demand[s];
        break;
      }
    }
  }
}

void UEFA_SEEDING::select_uefa_cup_entrants() {
  int entered = 0;
  // Only a successful entry counts towards the limit, so a club that is null or already taken
  // costs no place.
  auto enter = [&](CLUB* club, uint8_t code) {
    if (enter_club(club, idx::UEFA_CUP, code)) ++entered;
  };
  enter(find_comp_history_club(comp_at(idx::UEFA_CUP), 0), 1);
  // An index of -1 matches no nation, so a table of fewer than three nations gives no extra
  // places. The draw needs three different ranks and could not end with fewer.
  int extra[3] = {-1, -1, -1};
  if (entry_count >= 3) {
    do {
      extra[0] = get_random(entry_count);
      extra[1] = get_random(entry_count);
      extra[2] = get_random(entry_count);
    } while (extra[0] == extra[1] || extra[0] == extra[2] || extra[1] == extra[2]);
  }
  for (int i = 0; i < entry_count && entered < UEFA_CUP_ENTRANTS_MAX; ++i) {
    const int r = i + 1;
    const int32_t id = entries[i].nation_id;
    const NATION* nation = nation_at(id);
    // route1 places are entered with code 1 and route2 places with code 2. The two add up to the
    // uefa_places of the same rank for ranks 1 to 50: rank 7 has 4 + 0, rank 16 has 1 + 2. The
    // extra place always goes to route2.
    int route1 = r <= 6 ? 3 : r <= 8 ? 4 : r <= 17 ? 1 : 0;
    int route2 = r <= 8 ? 0 : r <= 15 ? 1 : r <= 17 ? 2 : r <= 21 ? 3 : r <= 48 ? 2 : 1;
    if (i == extra[0] || i == extra[1] || i == extra[2]) ++route2;
    const bool played = nation && nation_is_played(*nation);
    const int group = key_group_of(nation);
    const CUP_FINALISTS* pair = nullptr;
    uint8_t route = 1;
    // Asks afresh at each call, so it gives the next free club once the last one has been entered.
    auto first_free = [&] { return find_candidate(id, 1, true, false); };
    for (int k = 0; k < route1 + route2 && entered < UEFA_CUP_ENTRANTS_MAX; ++k) {
      route = static_cast<uint8_t>(k < route1 ? 1 : 2);
      // In a nation that is played, the first place belongs to the main cup and the second to the
      // second cup; the others go to the best free clubs. Nations not played fill all places that
      // way.
      if (!played || k > 1) {
        enter(first_free(), route);
      } else if (k == 1) {
        CLUB* winner = group >= 0 ? find_comp_history_club(comp_at(key_nations[group].second_cup), 0) : nullptr;
        // A winner already in Europe, or none at all, passes the place to the best free club.
        enter(winner && !is_taken(winner) ? winner : first_free(), route);
      } else if (group < 0 || !comp_at(key_nations[group].main_cup)) {
        // A nation whose competitions this game does not run has no cup to report on.
        if (group >= 0) report_failure(kSource, __LINE__, "No main cup");
        enter(first_free(), route);
      } else {
        // The domestic cup's place: its winner, its runner-up, or the stored semi-finalists.
        const int32_t cup = key_nations[group].main_cup;
        CLUB* club = find_comp_history_club(comp_at(cup), 0);
        // With no winner on record the best free club stands in, and being free it is entered just
        // below.
        if (!club) club = first_free();
        if (club && !is_taken(club)) {
          enter(club, route);
          continue;
        }
        // Reached when the winner is already in Europe: the runner-up takes the place, except in
        // Belgium and England, where it goes to the best free club.
        club = find_comp_history_club(comp_at(cup), 1);
        if (!club || nation_is_key(nation, idx::BELGIUM) || nation_is_key(nation, idx::ENGLAND)) club = first_free();
        if (club && !is_taken(club)) {
          enter(club, route);
          continue;
        }
        const COMP* running = comp_object(cup);
        // With both finalists out of reach, the stored pair is used unless the cup is still in its
        // creation year or the nation is Spain or Belgium; those fall back to the best free club.
        if ((running && running->year == key_nations[group].creation_year) || nation_is_key(nation, idx::SPAIN) ||
            nation_is_key(nation, idx::BELGIUM)) {
          enter(first_free(), route);
          continue;
        }
        const CUP_FINALISTS* stored = nullptr;
        for (const CUP_FINALISTS& f : cup_finalists)
          if (f.comp_id == cup) stored = &f;
        if (!stored || stored->first_club_id == -1)
          enter(first_free(), route);
        else if (stored->second_club_id != -1)
          pair = stored;  // settled after the nation's other places
      }
    }
    // Settled this late because the nation's other places may have taken one of the two clubs in
    // the meantime. Then the one still free goes in alone, or the best free club if neither is.
    if (!pair || entered >= UEFA_CUP_ENTRANTS_MAX) continue;
    CLUB* a = club_at(pair->first_club_id);
    CLUB* b = club_at(pair->second_club_id);
    const bool a_free = a && !is_taken(a), b_free = b && !is_taken(b);
    if (a_free && b_free) {
      // Both clubs get the same code, which differs from pair to pair: the first pair of the
      // season has 10 x 2 + 3 = 23, the second 33. The code is a byte, so the number of pairs has
      // to stay small.
      const uint8_t code = static_cast<uint8_t>(10 * (pair_count_ + 2) + 3);
      const bool first_in = enter_club(a, idx::UEFA_CUP, code);
      const bool second_in = enter_club(b, idx::UEFA_CUP, code);
      if (first_in || second_in) {
        ++pair_count_;
        // Two clubs entered, but the pair fills a single place of the field.
        ++entered;
      }
    } else {
      enter(a_free ? a : b_free ? b : first_free(), route);
    }
  }
  // A nation without the free clubs for its places (one drawn an extra place, in a small
  // world) leaves them over: the nations in their order take one each, round after round,
  // so the field is whole wherever the continent holds the clubs.
  for (bool placed = true; placed && entered < UEFA_CUP_ENTRANTS_MAX;) {
    // A round that places nobody means no nation has a free club left, which ends the loop even
    // when the field is not full.
    placed = false;
    for (int i = 0; i < entry_count && entered < UEFA_CUP_ENTRANTS_MAX; ++i)
      if (CLUB* club = find_candidate(entries[i].nation_id, 1, true, false); club && enter_club(club, idx::UEFA_CUP, 2)) {
        ++entered;
        placed = true;
      }
  }
}

CLUB* UEFA_SEEDING::pick_english_intertoto_club() {
  LEAGUE* premier = league_of(idx::ENGLISH_PREMIER_DIVISION);
  // No choice in the first season or without a running league; the caller then takes the best free
  // club no human manages.
  if (season_year == kFirstSeason || !premier || premier->team_count <= 0) return nullptr;
  const int teams = premier->team_count;
  // Tops up the list to six with random clubs that are free and have no human manager. Clubs that
  // applied earlier stay in it and compete on the same terms.
  for (int attempt = 0; (!applicants || applicant_count < kEnglishApplicantsWanted) && attempt < kEnglishDrawAttempts;
       ++attempt) {
    const int32_t drawn = get_random(teams);
    const CLUB* club = english_table_club(premier, drawn);
    if (club && !club_has_human_manager(club) && !is_taken(club)) add_intertoto_applicant(club);
  }
  CLUB* best = nullptr;
  int best_score = 100;
  for (int i = 0; applicants && i < applicant_count; ++i) {
    CLUB* club = club_at(applicants[i]);
    if (!club || is_taken(club)) continue;
    // The lowest score wins. The 30 added for a club from another division puts it behind the
    // Premier Division sides: third elsewhere scores 33, twentieth in the Premier Division 20. On
    // equal scores the earlier applicant stays.
    const int score = club->previous_division == idx::ENGLISH_PREMIER_DIVISION ? club->last_position : club->last_position + 30;
    if (score < best_score) {
      best = club;
      best_score = score;
    }
  }
  if (!best) {
    // A random free club, never one a human manager runs; none when every club is placed.
    bool any = false;
    // Makes sure at least one club qualifies before the random draw below, which has no limit of
    // its own and would otherwise never end.
    for (int i = 0; i < teams && !any; ++i) {
      const CLUB* club = english_table_club(premier, i);
      any = club && !is_taken(club) && !club_has_human_manager(club);
    }
    while (any && !best) {
      const int32_t drawn = get_random(teams);
      CLUB* club = english_table_club(premier, drawn);
      if (club && !is_taken(club) && !club_has_human_manager(club)) best = club;
    }
  }
  if (best && news) {
    NEWS_ITEM item(NEWS_INTERTOTO_CHOICE, 0);
    item.set_param(0, best->id);
    news->add_for_division(&item, comp_at(idx::ENGLISH_PREMIER_DIVISION));
  }
  return best;
}

void UEFA_SEEDING::select_intertoto_entrants() {
  int entered = 0;
  bool added = true;
  // Round after round of the nations until the cup is full or a round adds nobody.
  while (entered < INTERTOTO_ENTRANTS && added) {
    added = false;
    for (int i = 0; i < entry_count && entered < INTERTOTO_ENTRANTS; ++i) {
      const int r = i + 1;
      // The code starts from the nation's rank and rises by one with each further place: at rank
      // 10 the first club has code 2 and the second 3.
      const uint8_t base = static_cast<uint8_t>(r <= 8 ? 1 : r <= 12 ? 2 : 3);
      const int32_t id = entries[i].nation_id;
      auto enter = [&](CLUB* club, int k) {
        // added is set only by a successful entry, so a round in which the clubs have run out ends
        // the outer loop.
        if (!enter_club(club, idx::INTER_TOTO_CUP, static_cast<uint8_t>(base + k))) return;
        ++entered;
        added = true;
      };
      if (is_key_record(idx::ENGLAND, id)) {
        const int places = entries[i].intertoto_places == 2 ? 2 : 1;
        for (int k = 0; k < places && entered < INTERTOTO_ENTRANTS; ++k) {
          CLUB* club = pick_english_intertoto_club();
          // The pick has already skipped taken clubs; when it finds none, the best free club
          // stands in, never one a human manages, since nobody should be entered here unasked.
          enter(club ? club : find_candidate(id, 1, true, true), k);
        }
        // Cleared once England has been served, so a further round draws new applicants.
        free_applicants();
        continue;
      }
      for (int k = 0; k < entries[i].intertoto_places && entered < INTERTOTO_ENTRANTS; ++k)
        enter(find_candidate(id, 1, true, false), k);
    }
  }
}

// --- the qualifiers news ---------------------------------------------------------------

void UEFA_SEEDING::send_qualifiers_news() {
  if (!news) return;
  std::vector<CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count; ++i) {
    CLUB* club = &db_clubs[i];
    const NATION* nation = nation_of(club);
    // National teams are left out because their european_entry is a rank, not the code of an
    // entry.
    if (is_national_team(club) || club->european_comp == -1 || !nation || !nation_is_played(*nation) ||
        !in_europe(nation))
      continue;
    clubs.push_back(club);
  }
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return compare_qualifiers(a, b) < 0; });
  // Only the inner loop moves at forward. It takes at least the club that set the nation, so each
  // turn makes progress and yields one item for one nation.
  for (std::size_t at = 0; at < clubs.size();) {
    const int32_t nation = clubs[at]->nation;
    NEWS_ITEM item(NEWS_EUROPEAN_QUALIFIERS, 0);
    // Parameters 30 and 31 hold year and nation, so the three blocks of clubs must end before 30.
    item.set_param(30, current_date.get_year());
    item.set_param(31, nation);
    int filled[3] = {0, 0, 0};
    for (; at < clubs.size() && clubs[at]->nation == nation; ++at) {
      const int32_t comp = clubs[at]->european_comp;
      const int block = is_key_record(idx::EUROPEAN_CHAMPIONS_CUP, comp) ? 0
                        : is_key_record(idx::UEFA_CUP, comp)             ? 1
                        : is_key_record(idx::INTER_TOTO_CUP, comp)       ? 2
                                                                    : -1;
      // Each block keeps its last parameter for the closing -1.
      if (block < 0 || filled[block] >= QUALIFIERS_PER_BLOCK) continue;
      item.set_param(static_cast<int8_t>(block * QUALIFIERS_BLOCK + filled[block]++), clubs[at]->id);
    }
    // The -1 closes each block, even an empty one; qualifiers_news_text reads up to it.
    for (int b = 0; b < 3; ++b) item.set_param(static_cast<int8_t>(b * QUALIFIERS_BLOCK + filled[b]), -1);
    news->add_for_nation_clubs(&item, nation_at(nation));
  }
}

int UEFA_SEEDING::qualifiers_news_text(const NEWS_ITEM* item, int detailed, COMP_TEXT* text) {
  if (!item || !text) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  text->clear();
  char piece[200];
  const int32_t year = item->get_param(30);
  if (!detailed) {
    // The end year is shown in two digits: 2000 gives 2000/01 and 2099 gives 2099/00. The sum is
    // made in 64 bits so that the largest year cannot overflow.
    format_text(piece, sizeof piece, "<%d - Start year>/<%02d - End year> European qualifiers decided", year,
                static_cast<int>((int64_t{year} + 1) % 100));
    text->set_text(piece);
    return 1;
  }
  std::string out = "The following teams have qualified for European competitions next season.\n\n";
  const int32_t comps[3] = {idx::EUROPEAN_CHAMPIONS_CUP, idx::UEFA_CUP, idx::INTER_TOTO_CUP};
  // Holds its own copy of the name, because the links are added after the loops, when the local
  // buffers are gone.
  struct LINKED {
    std::string name;
    int32_t kind, target;
  };
  std::vector<LINKED> links;
  for (int b = 0; b < 3; ++b) {
    const int first = b * QUALIFIERS_BLOCK;
    // A block that opens with -1 has no clubs, and its competition gets no line.
    if (item->get_param(static_cast<int8_t>(first)) == -1) continue;
    const COMP_RECORD* rec = comp_at(comps[b]);
    char name[CLUB_LONG_NAME_SIZE + 1] = "";
    int cls = 100;
    if (rec) {
      copy_field(name, sizeof name, rec->name);
      cls = rec->name_class;
      links.push_back({name, LINK_COMPETITION, rec->id});
    }
    format_text(piece, sizeof piece, "{}<%s - Competition Name>{}: ", cls, cls, name);
    out += piece;
    for (int k = first; k < first + QUALIFIERS_BLOCK; ++k) {
      const int32_t id = item->get_param(static_cast<int8_t>(k));
      if (id == -1) break;
      const CLUB* club = club_at(id);
      char club_name[CLUB_SHORT_NAME_SIZE + 1] = "";
      int club_cls = 100;
      if (club) {
        copy_field(club_name, sizeof club_name, club->short_name);
        club_cls = club->short_name_class;
        links.push_back({club_name, LINK_CLUB, club->id});
      }
      // Looks one parameter ahead to choose between a comma and the closing full stop. The end of
      // the block is tested first, so the next block is not read.
      const bool last = k + 1 >= first + QUALIFIERS_BLOCK || item->get_param(static_cast<int8_t>(k + 1)) == -1;
      format_text(piece, sizeof piece, last ? "{}<%s - Club Name>{}.\n" : "{}<%s - Club Name>{}, ", club_cls, club_cls,
                  club_name);
      out += piece;
    }
  }
  text->set_text(out.c_str());
  // The links go in after the text they refer to, and an empty name is passed over.
  for (const LINKED& l : links)
    if (!l.name.empty()) text->add_link(l.name.c_str(), l.kind, l.target);
  return 1;
}

// --- the temp file ---------------------------------------------------------------------

bool UEFA_SEEDING::save_to_disk() const {
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", UEFA_SEEDING_FILE), "wb");
  if (!f) {
    report_failure(kSource, __LINE__, UEFA_SEEDING_FILE, FailureKind::disk_io);
    return false;
  }
  COEFFICIENT_ENTRY rows[UEFA_TABLE_SIZE];
  // The rows are copied so that nation_slot can be written as 0 without touching the live table;
  // load_from_disk clears it as well.
  std::memcpy(rows, entries, sizeof rows);
  for (COEFFICIENT_ENTRY& row : rows) row.nation_slot = 0;
  const uint8_t m = applicants ? applicant_count : uint8_t{0};
  // The order of the fields is the file format, and load_from_disk must read them in the same
  // order. Each count comes before its rows, and the first failed write stops the rest.
  bool ok = write_fields(f, &entry_count) && write_fields(f, rows, entry_count) && write_fields(f, &season_year) &&
            write_fields(f, &m) && write_fields(f, applicants, m) &&
            write_fields(f, cup_finalists, UEFA_CUP_FINALIST_RECORDS);
  // Flushed before the result is judged, since buffered data may fail only on reaching the disk.
  // The flush stands first in the condition so that it runs even after a failed write.
  ok = std::fflush(f) == 0 && ok;
  tracked_fclose(f);
  if (!ok) report_failure(kSource, __LINE__, UEFA_SEEDING_FILE, FailureKind::disk_space);
  return ok;
}

bool UEFA_SEEDING::load_from_disk() {
  std::FILE* f = tracked_fopen(make_path("KV3_TEMP", UEFA_SEEDING_FILE), "rb");
  if (!f) return false;
  free_applicants();
  // Everything is read into locals and copied over once the whole file has proved readable, so a
  // short or damaged file leaves the table and the finalists untouched.
  int32_t read_applicants[UEFA_APPLICANTS_MAX];
  uint8_t n = 0, m = 0;
  int16_t year = 0;
  COEFFICIENT_ENTRY rows[UEFA_TABLE_SIZE] = {};
  CUP_FINALISTS finalists[UEFA_CUP_FINALIST_RECORDS];
  // Counts beyond the tables are refused before anything is read into them.
  bool ok = read_fields(f, &n) && n <= UEFA_TABLE_SIZE && read_fields(f, rows, n) && read_fields(f, &year) &&
            read_fields(f, &m) && m <= UEFA_APPLICANTS_MAX && read_fields(f, read_applicants, m) &&
            read_fields(f, finalists, UEFA_CUP_FINALIST_RECORDS);
  tracked_fclose(f);
  if (!ok) {
    report_failure(kSource, __LINE__, UEFA_SEEDING_FILE, FailureKind::load_game);
    return false;
  }
  std::memcpy(entries, rows, sizeof entries);
  for (COEFFICIENT_ENTRY& e : entries) e.nation_slot = 0;
  entry_count = n;
  season_year = year;
  std::memcpy(cup_finalists, finalists, sizeof cup_finalists);
  if (m > 0) {
    applicants = new (std::nothrow) int32_t[UEFA_APPLICANTS_MAX];
    if (!applicants) {
      report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
      // The table, year and finalists are already in place, so the load counts as done even
      // without the applicants.
      return true;
    }
    std::copy(read_applicants, read_applicants + m, applicants);
    applicant_count = m;
  }
  return true;
}

// --- "euro.cfg" at a new game ----------------------------------------------------------

int check_euro_config() {
  // Does nothing unless the command line asks for it. Returns the number of names in the file that
  // match no record; each is also reported.
  if (!command_line_has("-verifyeurocfg")) return 0;
  std::FILE* f = tracked_fopen(make_path("KV3_DATA", EURO_CONFIG_FILE), "r");
  if (!f) return 0;
  char line[kConfigLineSize];
  char message[kConfigLineSize + 40];
  int reports = 0;
  bool skipping = false;
  while (read_config_line(f, line, sizeof line)) {
    if (line[0] == '*') {
      bool found = false;
      for (int32_t n = 0; n < db_nation_count && !found; ++n) found = nation_in_line(line, db_nations[n]);
      // The club lines under an unknown nation are skipped, so one wrong nation gives one report
      // and not one for each of its clubs.
      skipping = !found;
      if (!found) {
        std::snprintf(message, sizeof message, "Euro config, nation %s not found", line);
        report_failure(kSource, __LINE__, message);
        ++reports;
      }
      continue;
    }
    if (skipping) continue;
    bool found = false;
    // Looks through the whole database, whatever nation the section is for.
    for (int32_t c = 0; c < db_club_count && !found; ++c) found = club_in_line(line, db_clubs[c]);
    if (!found) {
      std::snprintf(message, sizeof message, "Euro config, club %s not found", line);
      report_failure(kSource, __LINE__, message);
      ++reports;
    }
  }
  tracked_fclose(f);
  return reports;
}
