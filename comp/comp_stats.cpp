// Entering played fixtures, settling and archiving editions, and the statistics block of
// a competition's temp file.
#include "comp/comp_stats.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "comp/comp.h"
#include "comp/comp_file.h"
#include "comp/comp_util.h"
#include "comp/fixture.h"
#include "comp/friendly.h"
#include "database/database.h"
#include "match/match_record.h"
#include "news/media.h"
#include "platform/failure.h"
#include "platform/file_llist.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kSource = "comp_stats";

// Number of COMP_STATS objects alive. The constructor and destructor use it to open the shared
// history file for the first object and close it after the last, so objects must not be copied
// bytewise or released without their destructor.
int g_live = 0;
// Owned jointly by the live COMP_STATS objects and null while there are none, so a caller of
// comp_records_history must be ready for null. Each object finds its own nodes in it through
// history_first and history_cursor.
FILE_LLIST* g_history = nullptr;

// Limits of a loaded block: no competition has more clubs or players than these.
constexpr int32_t kMaxTeams = 4096;
constexpr int32_t kMaxPlayers = 65536;

// A form strip holds five result codes with the newest at index 0. Moving four bytes up by one
// drops the oldest: W D L W L followed by a draw becomes D W D L W. The ranges overlap, which is
// why this is memmove and not memcpy.
void push_form(int8_t* form, int8_t code) {
  std::memmove(form + 1, form, 4);
  form[0] = code;
}

// Compares two ages, each measured from a birth date to the day of a match, by whole years and
// then by the days left over. With younger set it asks whether a is the younger: 17 years 40 days
// beats 17 years 90 days. Equal ages give false in both directions, so a tie leaves the current
// holder in place.
bool older_by_age(const DATE& birth_a, const DATE& at_a, const DATE& birth_b, const DATE& at_b, bool younger) {
  const DATE a = birth_a.span_to(at_a), b = birth_b.span_to(at_b);
  if (a.get_year() != b.get_year()) return younger ? a.get_year() < b.get_year() : a.get_year() > b.get_year();
  return younger ? a.get_day_of_year() < b.get_day_of_year() : a.get_day_of_year() > b.get_day_of_year();
}

bool same_date(const DATE& a, const DATE& b) { return a.same_day_as(b); }
}  // namespace

FILE_LLIST* comp_records_history() { return g_history; }

// Brings a book to its empty state from raw memory. The memset comes first because it wipes the
// DATE members as well; they are then put back to their default value one by one, and reset()
// writes the markers that mean "no record".
void RECORD_BOOK::init() {
  std::memset(static_cast<void*>(this), 0, sizeof *this);
  for (RECORD_MATCH* m : {&highest_attendance.match, &lowest_attendance.match, &biggest_win, &highest_scoring,
                          &goals_in_match.match, &youngest.match, &oldest.match})
    m->date = DATE();
  for (RECORD_BOOK_RUN& r : runs) r.period.from = r.period.to = DATE();
  for (RECORD_VALUE* v : {&top_scorer.person, &goals_in_match.person, &most_assists.person, &average_rating.person,
                          &man_of_match.person, &player_discipline.person, &youngest.holder, &oldest.holder})
    v->birth_date = DATE();
  youngest.birth_date = oldest.birth_date = DATE();
  reset();
}

// Empties the book by setting one marker field per record to -1. The other fields, such as holder,
// date and red cards, keep their old contents, so code that compares against a record must test
// the marker first. A new record kind needs its marker both here and in is_empty.
void RECORD_BOOK::reset() {
  most_titles.titles = -1;
  most_titles.club = -1;
  most_points.value = most_goals.value = most_conceded.value = -1;
  team_discipline.yellow = -1;
  highest_attendance.attendance = lowest_attendance.attendance = -1;
  highest_average.average = -1;
  biggest_win.competition = highest_scoring.competition = -1;
  for (RECORD_BOOK_RUN& r : runs) r.period.count = -1;
  top_scorer.value = goals_in_match.goals = most_assists.value = man_of_match.value = -1;
  average_rating.average = -1.0f;
  player_discipline.yellow = -1;
  youngest.match.competition = oldest.match.competition = -1;
}

bool RECORD_BOOK::is_empty(int kind) const {
  switch (kind) {
    case RECORD_MOST_TITLES: return most_titles.titles == -1;
    case RECORD_MOST_POINTS: return most_points.value == -1;
    case RECORD_MOST_GOALS: return most_goals.value == -1;
    case RECORD_MOST_CONCEDED: return most_conceded.value == -1;
    case RECORD_TEAM_DISCIPLINE: return team_discipline.yellow == -1;
    case RECORD_HIGHEST_ATTENDANCE: return highest_attendance.attendance == -1;
    case RECORD_LOWEST_ATTENDANCE: return lowest_attendance.attendance == -1;
    case RECORD_HIGHEST_AVERAGE_ATTENDANCE: return highest_average.average == -1;
    case RECORD_BIGGEST_WIN: return biggest_win.competition == -1;
    case RECORD_HIGHEST_SCORING: return highest_scoring.competition == -1;
    case RECORD_WON_IN_ROW:
    case RECORD_LOST_IN_ROW:
    case RECORD_WITHOUT_LOSING:
    // The four run kinds share one array, so their RECORD_ values must stay consecutive and in the
    // same order as the RUN_ indexes. Inserting a kind between them would make this read the wrong
    // run.
    case RECORD_WITHOUT_WINNING: return runs[kind - RECORD_WON_IN_ROW].period.count == -1;
    case RECORD_TOP_SCORER: return top_scorer.value == -1;
    case RECORD_GOALS_IN_MATCH: return goals_in_match.goals == -1;
    case RECORD_MOST_ASSISTS: return most_assists.value == -1;
    // An exact float comparison works here because -1.0f is stored exactly and reset() writes that
    // same constant; a computed average would not be a fit marker.
    case RECORD_AVERAGE_RATING: return average_rating.average == -1.0f;
    case RECORD_MAN_OF_MATCH: return man_of_match.value == -1;
    case RECORD_PLAYER_DISCIPLINE: return player_discipline.yellow == -1;
    case RECORD_YOUNGEST: return youngest.match.competition == -1;
    case RECORD_OLDEST: return oldest.match.competition == -1;
    default: return true;
  }
}

// The post-increment makes only the first live object create the history list, whose node size is
// fixed to RECORD_BOOK_NODE. Both books must be initialised before update_most_times_winner, which
// compares against the titles already held in all_time and relies on -1 meaning none.
COMP_STATS::COMP_STATS(COMP* owner_) : owner(owner_) {
  if (g_live++ == 0) g_history = new FILE_LLIST(make_path("KV3_TEMP", RECORDS_HISTORY_FILE), sizeof(RECORD_BOOK_NODE));
  all_time.init();
  edition.init();
  update_most_times_winner();
}

COMP_STATS::~COMP_STATS() {
  delete scratch_team;
  if (--g_live == 0) {
    delete g_history;
    g_history = nullptr;
  }
}

// Marks one record kind as newly broken and raises the summary mark with it. start_new_edition
// leaves both alone, so a flag outlasts the edition that set it, and both go into the saved block.
void COMP_STATS::flag(int kind) {
  record_flags[kind] = 1;
  any_flag = 1;
}

// Sorts the table by club id and then searches it by halves, so a call may move entries. The
// pointer it returns is good only until the table is next sorted or added to. Null means either a
// null club, which is reported, or a club with no entry yet.
COMP_STATS_TEAM* COMP_STATS::find_team(const CLUB* club) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  // While get_team_outcome has a scratch entry in place, every lookup on this object lands there,
  // whatever the club, and the real table is left untouched.
  if (scratch_team) return scratch_team;
  if (teams.empty()) return nullptr;
  sort_teams(STATS_BY_ID);
  const int32_t id = club->id;
  auto at = std::lower_bound(teams.begin(), teams.end(), id,
                             [](const COMP_STATS_TEAM& t, int32_t c) { return t.club < c; });
  return at != teams.end() && at->club == id ? &*at : nullptr;
}

// Does not look for an existing entry, so callers try find_team first; a second entry for one club
// would split its figures and use up its carried runs twice.
COMP_STATS_TEAM* COMP_STATS::add_team(const CLUB* club) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  if (static_cast<int32_t>(teams.size()) >= team_capacity) {
    // Capacity grows in steps of two and is tracked apart from the vector's own, because it is
    // written to the temp file and load_from_file rejects a count above it. With four teams and a
    // capacity of four, the fifth club raises it to six.
    team_capacity += 2;
    teams.reserve(static_cast<std::size_t>(team_capacity));
  }
  COMP_STATS_TEAM entry;
  std::memset(static_cast<void*>(&entry), 0, sizeof entry);
  entry.club = club->id;
  teams.push_back(entry);
  // The new entry sits at the end whatever its id, so the table must be marked unordered or the
  // next binary search could miss clubs. restore_runs follows at once so that the first match of
  // an edition extends the run brought over from the last one.
  team_order = STATS_UNORDERED;
  restore_runs(&teams.back());
  return &teams.back();
}

COMP_STATS_PLAYER* COMP_STATS::find_player(const PLAYER* player) {
  if (!player) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  if (players.empty()) return nullptr;
  sort_players(STATS_BY_ID);
  const int32_t id = player->id;
  auto at = std::lower_bound(players.begin(), players.end(), id,
                             [](const COMP_STATS_PLAYER& p, int32_t c) { return p.player < c; });
  return at != players.end() && at->player == id ? &*at : nullptr;
}

// Works like add_team but grows by 22 places at a time. The staff index is passed in by the caller
// and stored beside the player index, since the rating record later needs the person and not only
// the player.
COMP_STATS_PLAYER* COMP_STATS::add_player(const PLAYER* player, int32_t person) {
  if (!player) {
    report_failure(kSource, __LINE__);
    return nullptr;
  }
  if (static_cast<int32_t>(players.size()) >= player_capacity) {
    player_capacity += 22;
    players.reserve(static_cast<std::size_t>(player_capacity));
  }
  COMP_STATS_PLAYER entry;
  std::memset(&entry, 0, sizeof entry);
  entry.player = player->id;
  entry.person = person;
  // Zero would look the same as round index 0, so the entry starts at 255 until enter_players
  // stores the round of a match.
  entry.last_round = 255;
  players.push_back(entry);
  player_order = STATS_UNORDERED;
  return &players.back();
}

void COMP_STATS::set_team_position(const CLUB* club, uint8_t position) {
  if (!club) {
    report_failure(kSource, __LINE__);
    return;
  }
  COMP_STATS_TEAM* entry = find_team(club);
  if (!entry) entry = add_team(club);
  if (entry) entry->position = position;
}

// Asks the latest stage that contains the club for its standing and falls back on the stored
// entry. The return value tells the two apart: 1 means a stage answered, while 0 can still come
// with the outputs filled from the table. With neither an answer nor an entry, the outputs are
// left as they were.
int COMP_STATS::get_team_outcome(const CLUB* club, uint8_t* first, uint8_t* second, uint8_t* third) {
  if (!club || !owner) return 0;
  // Index -1 stands for the owning competition itself, so with last_stage 1 the order is stage 1,
  // stage 0, then the owner. The break further down stops at the first one holding the club, even
  // if it gives no answer.
  for (int32_t i = owner->last_stage; i >= -1; --i) {
    COMP* s = i < 0 ? owner : (owner->stages ? owner->stages[i] : nullptr);
    if (!s || !s->has_team(club)) continue;
    scratch_team = new COMP_STATS_TEAM();
    std::memset(static_cast<void*>(scratch_team), 0, sizeof *scratch_team);
    const int answered = s->team_standing(club);
    // The result is copied out and the scratch entry removed before anything else happens. Left in
    // place, it would be returned by the find_team call below instead of the club's real entry.
    const COMP_STATS_TEAM got = *scratch_team;
    delete scratch_team;
    scratch_team = nullptr;
    if (answered) {
      if (first) *first = got.outcome[1];
      if (second) *second = got.outcome[0];
      if (third) *third = got.outcome[2];
      return 1;
    }
    break;
  }
  if (const COMP_STATS_TEAM* entry = find_team(club)) {
    if (first) *first = entry->outcome[1];
    if (second) *second = entry->outcome[0];
    if (third) *third = entry->outcome[2];
  }
  return 0;
}

// Counts wins per club over the stored history and raises the all-time titles record when a count
// beats it. The return value is 1 only when the holder changes, so a club adding to its own record
// gives 0 and raises no flag.
int COMP_STATS::update_most_times_winner() {
  const int32_t comp = owner ? owner->record_id : -1;
  const int32_t before = all_time.most_titles.club;
  if (comp < 0 || !db_comp_history) return 0;
  // The competition's editions, newest first: on equal counts the club that reached the
  // count first in that order keeps the record.
  std::vector<const COMP_HISTORY*> editions;
  for (int32_t i = 0; i < db_comp_history_count; ++i)
    if (db_comp_history[i].comp == comp) editions.push_back(&db_comp_history[i]);
  std::stable_sort(editions.begin(), editions.end(),
                   [](const COMP_HISTORY* a, const COMP_HISTORY* b) { return a->season > b->season; });
  std::vector<int16_t> wins(static_cast<std::size_t>(std::max(db_club_count, 0)), 0);
  for (const COMP_HISTORY* h : editions) {
    const int32_t winner = h->clubs[0];
    if (winner < 0 || winner >= db_club_count) continue;
    const int16_t n = ++wins[static_cast<std::size_t>(winner)];
    // Only a strictly higher count takes the record. With winners A, B, B, A from newest to
    // oldest, A takes it at 1, B takes it at 2, and A's second win merely equals that, so B keeps
    // it.
    if (all_time.most_titles.titles == -1 || n > all_time.most_titles.titles) {
      all_time.most_titles.titles = static_cast<int8_t>(std::min<int>(n, 127));
      all_time.most_titles.club = winner;
    }
  }
  return all_time.most_titles.club != before ? 1 : 0;
}

void COMP_STATS::compute_edition_average_attendance() {
  if (teams.empty()) return;
  // The sort column and the column read by team_entry_value must be the same, since the front
  // entry is taken as the best. The year stays 0 in the edition's book; check_edition_records
  // fills it in on the all-time copy.
  sort_teams(2);
  const COMP_STATS_TEAM& best = teams.front();
  edition.highest_average.average = static_cast<int32_t>(team_entry_value(&best, 2));
  edition.highest_average.club = best.club;
  edition.highest_average.year = 0;
}

// Returns 0 only for an empty table. When players exist but the best average is not above zero it
// returns 1 and leaves the -1 marker in place, so the caller must look at the marker and not at
// the return value to learn whether a record was found.
int COMP_STATS::compute_best_average_rating() {
  if (players.empty()) return 0;
  sort_players(17);
  const COMP_STATS_PLAYER& best = players.front();
  const double average = player_entry_value(&best, 17);
  // A table where nobody has played enough holds no record yet.
  if (average <= 0) return 1;
  edition.average_rating.average = static_cast<float>(average);
  if (const STAFF* person = staff_at(best.person)) make_value_record(person, &edition.average_rating.person);
  edition.average_rating.appearances = static_cast<int8_t>(player_entry_value(&best, 1));
  edition.average_rating.club = best.club;
  edition.average_rating.year = 0;
  return 1;
}

// Settles the records that can only be judged over a whole edition: titles, average attendance and
// average rating. It has to run before start_new_edition, which empties the tables these averages
// are computed from.
int COMP_STATS::check_edition_records() {
  const COMP_RECORD* rec = owner ? owner->record() : nullptr;
  const bool friendly_comp = FRIENDLY::is_friendly(rec);
  const bool domestic = owner && is_domestic_division(owner->record_id);
  // Taken before the counter goes up at the end, so n >= 3 means three editions were completed
  // before this one. Early editions still set all-time records, but without a flag, because nearly
  // everything is a record in a new book.
  const int n = editions_completed;
  const int16_t year = owner ? owner->year : 0;
  if (!friendly_comp && update_most_times_winner() && all_time.most_titles.titles >= 5) flag(RECORD_MOST_TITLES);
  if (!friendly_comp && !(owner && owner->scope == SCOPE_NATIONAL_TEAMS)) {
    // add_fixture_result puts this marker back to -1 after each match, so the average is worked
    // out here only if it is out of date. An edition with no team entries leaves it at -1, and the
    // test for >= 0 then skips the record.
    if (edition.highest_average.average == -1) compute_edition_average_attendance();
    if (edition.highest_average.average >= 0 && edition.highest_average.average > all_time.highest_average.average) {
      all_time.highest_average = edition.highest_average;
      all_time.highest_average.year = year;
      if (n >= 3 && domestic) flag(RECORD_HIGHEST_AVERAGE_ATTENDANCE);
    }
  }
  if (!friendly_comp) {
    if (edition.average_rating.average == -1.0f) compute_best_average_rating();
    if (edition.average_rating.average > -1.0f && edition.average_rating.average > all_time.average_rating.average) {
      all_time.average_rating = edition.average_rating;
      all_time.average_rating.year = year;
      if (n >= 3 && domestic) flag(RECORD_AVERAGE_RATING);
    }
  }
  ++editions_completed;
  return 1;
}

// Closes the edition and prepares empty tables. The order matters: the book is archived before
// reset() empties it, and carry_runs reads the team table before it is cleared. With archive zero
// the finished book is dropped. The all-time book, match totals and completed count are kept.
int COMP_STATS::start_new_edition(int archive) {
  if (archive && g_history) {
    RECORD_BOOK_NODE node;
    node.year = owner ? owner->year : 0;
    node.book = edition;
    g_history->add_node(history_first, history_cursor, &node);
  }
  edition.reset();
  carry_runs();
  teams.clear();
  teams.shrink_to_fit();
  team_capacity = 0;
  team_order = STATS_UNORDERED;
  players.clear();
  players.shrink_to_fit();
  player_capacity = 0;
  player_order = STATS_UNORDERED;
  return 1;
}

// Saves each club's four runs in compact form, the start date reduced to day of year and year.
// Keeping the start lets enter_run see that a run continued in the next edition is the same one.
// Runs left over from the previous carry are discarded first, so a club that did not enter this
// edition loses its runs.
void COMP_STATS::carry_runs() {
  carried.clear();
  carried_remaining = 0;
  for (const COMP_STATS_TEAM& t : teams) {
    CARRIED_RUNS c{};
    c.club = t.club;
    for (int k = 0; k < RUN_KINDS; ++k) {
      c.runs[k].length = static_cast<int16_t>(t.runs[k].count & 0xFFFF);
      c.runs[k].day = static_cast<int16_t>(t.runs[k].from.get_day_of_year());
      c.runs[k].year = static_cast<int16_t>(t.runs[k].from.get_year());
    }
    carried.push_back(c);
  }
  // restore_runs finds clubs by binary search, so this list has to be in club id order.
  std::stable_sort(carried.begin(), carried.end(),
                   [](const CARRIED_RUNS& a, const CARRIED_RUNS& b) { return a.club < b.club; });
  carried_remaining = static_cast<int32_t>(carried.size());
}

// Gives a newly added entry the runs its club had at the end of the last edition. A club without a
// carried entry keeps the zero counts set by add_team.
void COMP_STATS::restore_runs(COMP_STATS_TEAM* entry) {
  if (!entry || carried.empty()) return;
  const int32_t id = entry->club;
  auto at = std::lower_bound(carried.begin(), carried.end(), id,
                             [](const CARRIED_RUNS& c, int32_t club) { return c.club < club; });
  if (at == carried.end() || at->club != id) return;
  for (int k = 0; k < RUN_KINDS; ++k) {
    entry->runs[k].count = at->runs[k].length;
    entry->runs[k].from.set(at->runs[k].day, static_cast<uint16_t>(at->runs[k].year));
    entry->runs[k].to = current_date;
  }
  // Counts down the clubs still to be picked up. Used entries stay in the list until the last one
  // is claimed, and then the whole list goes at once, since removing them singly would gain
  // nothing for the search.
  if (--carried_remaining <= 0) {
    carried.clear();
    carried_remaining = 0;
  }
}

int COMP_STATS::add_match_totals(const MATCH_RECORD* match) {
  if (!match) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A match without player figures is not an error, so this returns 1 and does not count the
  // match. That keeps totals.matches a fitting divisor for the sums below.
  if (!match->has_player_figures()) return 1;
  ++totals.matches;
  for (int side = 0; side < 2; ++side)
    for (int s = 0; s < SHEET_ENTRIES; ++s) {
      const TEAM_SHEET_ENTRY& e = match->sheets[side].entries[s];
      // Skips empty places on the sheet, people outside the staff table, and substitutes who
      // stayed on the bench. Starters are not tested for minute_on.
      if (e.person < 0 || e.player < 0 || (s >= SHEET_STARTERS && e.minute_on == SHEET_NEVER_ON) ||
          e.person >= db_staff_count)
        continue;
      totals.passes += e.passes;
      totals.passes_completed += e.passes_completed;
      totals.key_passes += e.key_passes;
      totals.tackles += e.tackles;
      totals.tackles_won += e.tackles_won;
      totals.key_tackles += e.key_tackles;
      totals.shots += e.shots;
      totals.shots_on_target += e.shots_on_target;
      totals.goals += e.goals;
      if (side == 0) {
        totals.home_shots += e.shots;
        totals.home_shots_on_target += e.shots_on_target;
        totals.home_goals += e.goals;
      } else {
        totals.away_shots += e.shots;
        totals.away_shots_on_target += e.shots_on_target;
        totals.away_goals += e.goals;
      }
      totals.assists += e.assists;
      totals.interceptions += e.interceptions;
      totals.runs += e.runs;
      totals.offsides += e.offsides;
      totals.fouls += e.fouls;
      totals.fouled += e.fouled;
      totals.ratings += e.rating;
      totals.yellow_cards += e.bookings;
      totals.red_cards += e.red_cards;
    }
  return 1;
}

// ---- entering a fixture ----

void COMP_STATS::enter_run(COMP_STATS_TEAM* entry, int run, int kind, int threshold) {
  RECORD_PERIOD& r = entry->runs[run];
  // A zero count is the only sign that a run is new. Callers end a run by clearing the count
  // alone, and the old start date is replaced here.
  if (r.count == 0) r.from = current_date;
  ++r.count;
  r.to = current_date;
  if (FRIENDLY::is_friendly(owner ? owner->record() : nullptr)) return;
  RECORD_BOOK_RUN& in_edition = edition.runs[run];
  if (r.count <= in_edition.period.count) return;
  in_edition.period = r;
  in_edition.club = entry->club;
  RECORD_BOOK_RUN& ever = all_time.runs[run];
  if (r.count <= ever.period.count) return;
  // Must be worked out before the all-time entry is overwritten. If another club holds a run of
  // 14, the fifteenth win raises the flag; the sixteenth finds this same run already in the book
  // and only lengthens it quietly.
  const bool same_run = ever.club == entry->club && same_date(ever.period.from, r.from) && ever.period.count != -1;
  if (r.count >= threshold && !same_run) flag(kind);
  ever.period = r;
  ever.club = entry->club;
}

// Decides whether the end of a long run is worth a news story. The random draws are taken one
// after another with returns between them, so reordering the tests changes how many numbers are
// drawn.
void COMP_STATS::press_story(const FIXTURE* fixture, const COMP_STATS_TEAM* entry, const CLUB* club,
                             const MATCH_RECORD* match, char letter, int32_t length) {
  const NATION* nation = nation_of(club);
  if (fixture->comp_id != club->division || !nation || !nation_is_played(*nation) || !manager_of(club)) return;
  const int32_t spread = get_random(10);
  // The second test demands that the whole run fits in this edition's matches. A club that brought
  // over most of a 15-match run and has played 3 games gets no story.
  if (length <= 10 + spread || entry->games < length) return;
  const int32_t chance = get_random(10000);
  if (chance >= club->reputation) return;
  const int32_t pick = get_random(3);
  if (pick != 0) return;
  const STAFF* person = nullptr;
  for (int32_t i = 0; match->man_of_match >= 0 && i < db_staff_count; ++i)
    if (db_staff[i].player_data == match->man_of_match) {
      const bool ours = db_staff[i].club == club->id;
      // The story names the man of the match only if he was on the side the news favours: a player
      // of this club when its winless run ends, one from elsewhere when its unbeaten run ends.
      // Otherwise the story goes out with no person.
      if ((letter == STORY_WINLESS_RUN_ENDED) == ours) person = &db_staff[i];
      break;
    }
  if (media) media->club_story(club, letter, person, fixture, length, -1);
}

// Enters one side's view of a match, so add_fixture_result calls it once for each club. The points
// are compared with the record as they come and are not added up here.
void COMP_STATS::enter_side(const FIXTURE* fixture, const MATCH_RECORD* match, int side, int16_t points) {
  const CLUB* club = side == 0 ? fixture->home() : fixture->away();
  if (!club) return;
  const COMP_RECORD* rec = owner ? owner->record() : nullptr;
  const bool friendly_comp = FRIENDLY::is_friendly(rec);
  const bool domestic = owner && is_domestic_division(owner->record_id);
  const int n = editions_completed;
  const int16_t year = owner ? owner->year : 0;
  RECORD_MATCH rm;
  make_match_record(fixture, club, &rm);
  COMP_STATS_TEAM* entry = find_team(club);
  // The entry pointer is used down to the end of the method, so nothing in between may add a team
  // or sort the team table.
  if (!entry) entry = add_team(club);
  if (!entry) return;
  ++entry->games;
  const int8_t r = match_result_code(rm);
  const int32_t attendance = match->attendance;
  bool attendance_records = false;
  if (rm.venue == VENUE_HOME) {
    ++entry->home_games;
    entry->home_attendance += attendance;
    push_form(entry->home_form, r);
    attendance_records = true;
  } else if (rm.venue == VENUE_NEUTRAL) {
    // Both clubs at a neutral ground see the same crowd, so only side 0 may enter it in the
    // records. Such a match goes into the overall form but into neither the home nor the away
    // strip.
    attendance_records = side == 0;
  } else {
    push_form(entry->away_form, r);
  }
  push_form(entry->form, r);

  if (attendance_records && !friendly_comp) {
    BOOK_ATTENDANCE& high = edition.highest_attendance;
    if (attendance > 0 && attendance > high.attendance) {
      high = {attendance, rm};
      if (attendance > all_time.highest_attendance.attendance) {
        if (n >= 3 && domestic) flag(RECORD_HIGHEST_ATTENDANCE);
        all_time.highest_attendance = high;
      }
    }
    BOOK_ATTENDANCE& low = edition.lowest_attendance;
    // The lowest attendance needs the explicit test for -1, because no crowd is smaller than the
    // empty marker; the highest needs none. A crowd of 0 sets neither record.
    if (attendance >= 1 && (low.attendance == -1 || attendance < low.attendance)) {
      low = {attendance, rm};
      if (all_time.lowest_attendance.attendance == -1 || attendance < all_time.lowest_attendance.attendance) {
        if (n >= 3 && domestic) flag(RECORD_LOWEST_ATTENDANCE);
        all_time.lowest_attendance = low;
      }
    }
  }

  // The next three blocks keep four overlapping runs. A draw skips the first pair of branches and
  // then extends both the unbeaten and the winless run. After exactly three straight wins, a draw
  // leaves won 0, unbeaten 4, winless 1 and lost 0.
  if (r == RESULT_WIN) {
    if (!friendly_comp) {
      const int margin = rm.goals_for - rm.goals_against;
      if (edition.biggest_win.competition == -1 || is_bigger_win(rm, edition.biggest_win)) {
        edition.biggest_win = rm;
        if (all_time.biggest_win.competition == -1 || is_bigger_win(rm, all_time.biggest_win)) {
          if (margin >= 8) flag(RECORD_BIGGEST_WIN);
          all_time.biggest_win = rm;
        }
      }
    }
    enter_run(entry, RUN_WON, RECORD_WON_IN_ROW, 12);
    // The story needs the length of the run this win has just ended, so it must come before the
    // winless count is cleared two lines further on. The defeat branch does the same for the
    // unbeaten run.
    if (!friendly_comp) press_story(fixture, entry, club, match, STORY_WINLESS_RUN_ENDED, entry->runs[RUN_WINLESS].count);
    entry->runs[RUN_LOST].count = 0;
    entry->runs[RUN_WINLESS].count = 0;
  } else if (r == RESULT_DEFEAT) {
    enter_run(entry, RUN_LOST, RECORD_LOST_IN_ROW, 12);
    if (!friendly_comp)
      press_story(fixture, entry, club, match, STORY_UNBEATEN_RUN_ENDED, entry->runs[RUN_UNBEATEN].count);
    entry->runs[RUN_WON].count = 0;
    entry->runs[RUN_UNBEATEN].count = 0;
  }
  if (r != RESULT_DEFEAT) {
    enter_run(entry, RUN_UNBEATEN, RECORD_WITHOUT_LOSING, 24);
    entry->runs[RUN_LOST].count = 0;
  }
  if (r != RESULT_WIN) {
    enter_run(entry, RUN_WINLESS, RECORD_WITHOUT_WINNING, 24);
    entry->runs[RUN_WON].count = 0;
  }

  const int32_t club_id = club->id;
  if (!friendly_comp && domestic && points >= 1 && points > edition.most_points.value) {
    edition.most_points = {points, club_id, 0};
    if (points > all_time.most_points.value) {
      // Once a club passes the record, each further gain in the same year breaks it again.
      // Comparing club and year keeps that to one flag: beating another club's 90 with 91 raises
      // it, and moving on to 94 only updates the value.
      const bool same = all_time.most_points.club == club_id && all_time.most_points.year == year;
      if (n >= 3 && !same) flag(RECORD_MOST_POINTS);
      all_time.most_points = {points, club_id, year};
    }
  }
  // Shared by goals scored and goals conceded. The edition's record is tried first and the
  // all-time one only if that falls. Divisions and other competitions alike update both books, but
  // only a domestic division raises the flag.
  auto team_total = [&](BOOK_TEAM_VALUE& in_edition, BOOK_TEAM_VALUE& ever, int total, int kind) {
    if (friendly_comp || total <= in_edition.value) return;
    in_edition = {static_cast<int16_t>(total), club_id, 0};
    if (total <= ever.value) return;
    const bool same = ever.club == club_id && ever.year == year;
    if (n >= 3 && !same && domestic) flag(kind);
    ever = {static_cast<int16_t>(total), club_id, year};
  };
  if (rm.goals_for > 0) {
    entry->goals = static_cast<uint8_t>(entry->goals + rm.goals_for);
    team_total(edition.most_goals, all_time.most_goals, entry->goals, RECORD_MOST_GOALS);
  }
  if (rm.goals_against > 0) {
    entry->conceded = static_cast<uint8_t>(entry->conceded + rm.goals_against);
    team_total(edition.most_conceded, all_time.most_conceded, entry->conceded, RECORD_MOST_CONCEDED);
  }

  const TEAM_SHEET& sheet = match->sheets[side];
  entry->penalties = static_cast<uint8_t>(entry->penalties + sheet.side_counters[SHEET_PENALTY_COUNT_1]);
  entry->penalties_2 = static_cast<uint8_t>(entry->penalties_2 + sheet.side_counters[SHEET_PENALTY_COUNT_2]);
  entry->corner_goals = static_cast<uint8_t>(entry->corner_goals + sheet.side_counters[SHEET_CORNER_GOALS]);
  entry->indirect_goals =
      static_cast<uint8_t>(entry->indirect_goals + sheet.side_counters[SHEET_INDIRECT_FREE_KICK_GOALS]);
  entry->direct_goals = static_cast<uint8_t>(entry->direct_goals + sheet.side_counters[SHEET_DIRECT_FREE_KICK_GOALS]);

  if (sheet.yellow_cards > 0 || sheet.red_cards > 0) {
    entry->yellow_cards = static_cast<uint8_t>(entry->yellow_cards + sheet.yellow_cards);
    entry->red_cards = static_cast<uint8_t>(entry->red_cards + sheet.red_cards);
    const int score = entry->yellow_cards + 3 * entry->red_cards;
    // A red card weighs as much as three yellows, so 5 yellows and 2 reds score 11. The marker is
    // tested first because reset() clears only the yellow count; an old red count would otherwise
    // inflate an empty record.
    auto stored = [](const BOOK_DISCIPLINE& d) { return d.yellow == -1 ? -1 : d.yellow + 3 * d.red; };
    if (!friendly_comp && score > stored(edition.team_discipline)) {
      edition.team_discipline = {static_cast<int8_t>(entry->yellow_cards), static_cast<int8_t>(entry->red_cards),
                                 club_id, 0};
      if (score > stored(all_time.team_discipline)) {
        const bool same = all_time.team_discipline.club == club_id && all_time.team_discipline.year == year;
        if (n >= 3 && entry->yellow_cards > 1 && entry->red_cards > 1 && !same && domestic) flag(RECORD_TEAM_DISCIPLINE);
        all_time.team_discipline = edition.team_discipline;
        all_time.team_discipline.year = year;
      }
    }
  }

  const int total = rm.goals_for + rm.goals_against;
  // The total is the same from either side, so the match is entered only once, from side 0. A
  // goalless match sets no record. The lambda tests the marker before adding the goals because
  // those of an emptied record are left over from an earlier edition.
  if (side == 0 && !friendly_comp && total > 0) {
    auto beats = [&](const RECORD_MATCH& held) {
      return held.competition == -1 || total > held.goals_for + held.goals_against;
    };
    if (beats(edition.highest_scoring)) {
      edition.highest_scoring = rm;
      if (beats(all_time.highest_scoring)) {
        if (total >= 10) flag(RECORD_HIGHEST_SCORING);
        all_time.highest_scoring = rm;
      }
    }
  }
  enter_players(fixture, match, side, rm);
}

// Adds each player who took part to the player table and tries his records. rm is the match as
// seen by his club, so goals_for and goals_against also decide whether it counts as won or lost
// for him.
void COMP_STATS::enter_players(const FIXTURE* fixture, const MATCH_RECORD* match, int side, const RECORD_MATCH& rm) {
  const COMP_RECORD* rec = owner ? owner->record() : nullptr;
  const bool friendly_comp = FRIENDLY::is_friendly(rec);
  const bool domestic = owner && is_domestic_division(owner->record_id);
  const int n = editions_completed;
  const int16_t year = owner ? owner->year : 0;
  const int32_t club_id = rm.club;
  for (int s = 0; s < SHEET_ENTRIES; ++s) {
    const TEAM_SHEET_ENTRY& e = match->sheets[side].entries[s];
    if (e.person < 0 || e.player < 0 || e.person >= db_staff_count) continue;
    const bool substitute = s >= SHEET_STARTERS;
    if (substitute && e.minute_on == SHEET_NEVER_ON) continue;
    const PLAYER* player = player_at(e.player);
    const STAFF* person = staff_at(e.person);
    if (!player || !person) continue;
    // Looking up a player sorts the table and adding one may move it, so p is valid only within
    // this pass of the loop.
    COMP_STATS_PLAYER* p = find_player(player);
    if (!p) p = add_player(player, e.person);
    if (!p) continue;
    // Overwritten on every appearance, so a player who changes clubs keeps one entry whose totals
    // cover both, listed under the latest club.
    p->club = club_id;
    p->last_round = static_cast<uint8_t>(fixture->round_index & 0xFF);
    ++p->appearances;
    if (substitute) ++p->sub_appearances;
    RECORD_VALUE who;
    make_value_record(person, &who);
    const int32_t person_id = e.person;
    // Player records store their value in eight bits, hence the cap at 127. The edition entry is
    // written first with year 0, then copied to the all-time book and given its year there. The
    // test for the same person and year keeps a rising total from raising the flag at each match.
    auto player_total = [&](BOOK_PLAYER_VALUE& in_edition, BOOK_PLAYER_VALUE& ever, int total, int kind) {
      if (friendly_comp || total <= in_edition.value) return;
      in_edition = {static_cast<int8_t>(std::min(total, 127)), who, club_id, 0};
      if (total <= ever.value) return;
      const bool same = ever.person.person == person_id && ever.year == year;
      if (n >= 3 && !same && domestic) flag(kind);
      ever = in_edition;
      ever.year = year;
    };
    if (e.goals > 0) {
      p->goals = static_cast<uint8_t>(p->goals + e.goals);
      player_total(edition.top_scorer, all_time.top_scorer, p->goals, RECORD_TOP_SCORER);
      if (!friendly_comp && e.goals > edition.goals_in_match.goals) {
        edition.goals_in_match = {static_cast<int8_t>(e.goals), who, rm};
        if (e.goals > all_time.goals_in_match.goals) {
          if (e.goals >= 5) flag(RECORD_GOALS_IN_MATCH);
          all_time.goals_in_match = edition.goals_in_match;
        }
      }
    }
    p->conceded = static_cast<uint8_t>(p->conceded + e.goals_conceded);
    p->penalties_1 = static_cast<uint8_t>(p->penalties_1 + e.penalties_taken);
    p->penalties_2 = static_cast<uint8_t>(p->penalties_2 + e.penalties_scored);
    if (e.assists > 0) {
      p->assists = static_cast<uint8_t>(p->assists + e.assists);
      player_total(edition.most_assists, all_time.most_assists, p->assists, RECORD_MOST_ASSISTS);
    }
    p->team_goals = static_cast<uint8_t>(p->team_goals + rm.goals_for);
    p->team_conceded = static_cast<uint8_t>(p->team_conceded + rm.goals_against);
    if (rm.goals_for > rm.goals_against) ++p->won;
    if (rm.goals_for < rm.goals_against) ++p->lost;
    if (e.bookings > 0 || e.red_cards > 0) {
      p->yellow_cards = static_cast<uint8_t>(p->yellow_cards + e.bookings);
      p->red_cards = static_cast<uint8_t>(p->red_cards + e.red_cards);
      const int score = p->yellow_cards + 3 * p->red_cards;
      auto stored = [](const BOOK_PLAYER_DISCIPLINE& d) { return d.yellow == -1 ? -1 : d.yellow + 3 * d.red; };
      if (!friendly_comp && score > stored(edition.player_discipline)) {
        edition.player_discipline = {static_cast<int8_t>(p->yellow_cards), static_cast<int8_t>(p->red_cards), who,
                                     club_id, 0};
        if (score > stored(all_time.player_discipline)) {
          const bool same = all_time.player_discipline.person.person == person_id &&
                            all_time.player_discipline.year == year;
          if (n >= 3 && p->yellow_cards > 1 && p->red_cards > 1 && !same && domestic) flag(RECORD_PLAYER_DISCIPLINE);
          all_time.player_discipline = edition.player_discipline;
          all_time.player_discipline.year = year;
        }
      }
    }
    if (e.player == match->man_of_match) {
      ++p->man_of_match;
      player_total(edition.man_of_match, all_time.man_of_match, p->man_of_match, RECORD_MAN_OF_MATCH);
    }
    p->rating_sum = static_cast<int16_t>(p->rating_sum + e.rating);
    if (match->has_player_figures()) {
      p->passes = static_cast<int16_t>(p->passes + e.passes);
      p->passes_completed = static_cast<int16_t>(p->passes_completed + e.passes_completed);
      p->tackles = static_cast<int16_t>(p->tackles + e.tackles);
      p->dribbles = static_cast<int16_t>(p->dribbles + e.runs);
      p->shots = static_cast<int16_t>(p->shots + e.shots);
      p->shots_on_target = static_cast<int16_t>(p->shots_on_target + e.shots_on_target);
      const int8_t off = static_cast<int8_t>(e.minute_off), sent = static_cast<int8_t>(e.minute_sent_off);
      // The two minutes are read as signed bytes, so a negative value means it did not happen.
      // Going off counts before being sent off, and otherwise the match length is used. A starter
      // replaced after 70 minutes gets 70; a substitute on at 60 in a 90-minute match gets 30.
      const int last = off >= 0 ? off : sent >= 0 ? sent : match->minute;
      const int played = substitute ? last - e.minute_on : last;
      if (played > 0) p->minutes += played;
    }
    if (!friendly_comp) {
      const DATE today = current_date;
      // The birth date is kept with the match date so that the holder's age on the day can be
      // worked out again for later comparisons. A player who fails to beat the all-time record can
      // still hold the edition's.
      auto age_record = [&](RECORD_RUN& in_edition, RECORD_RUN& ever, bool younger, int kind) {
        if (in_edition.match.competition != -1 &&
            !older_by_age(who.birth_date, today, in_edition.birth_date, in_edition.match.date, younger))
          return;
        in_edition = {who.birth_date, who, rm};
        if (ever.match.competition != -1 && !older_by_age(who.birth_date, today, ever.birth_date, ever.match.date, younger))
          return;
        const int age = who.birth_date.span_to(today).get_year();
        // Read before the all-time entry is replaced. The oldest player beats his own record each
        // time he appears on a later day, and this keeps such repeats from raising a flag. The
        // limits are whole years: 19 or less for the youngest, 36 or more for the oldest.
        const bool other = ever.match.competition == -1 || ever.holder.person != person_id;
        if (n >= 3 && other && (younger ? age < 20 : age > 35)) flag(kind);
        ever = in_edition;
      };
      age_record(edition.youngest, all_time.youngest, true, RECORD_YOUNGEST);
      age_record(edition.oldest, all_time.oldest, false, RECORD_OLDEST);
    }
  }
}

// Entry point for a played match. The tables and records are updated for both sides even when the
// match does not count for the overall totals, which are guarded separately at the end.
int COMP_STATS::add_fixture_result(const FIXTURE* fixture, const MATCH_RECORD* match, int16_t home_points,
                                   int16_t away_points) {
  if (!fixture || !match) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  enter_side(fixture, match, 0, home_points);
  enter_side(fixture, match, 1, away_points);
  // Both averages depend on every match so far, so they are marked as unknown here and computed
  // again when the edition is settled. An old value left in place would be taken as current by
  // check_edition_records.
  edition.highest_average.average = -1;
  edition.average_rating.average = -1.0f;
  if (match->counts_for_totals()) add_match_totals(match);
  return 1;
}

// ---- the block of the temp file ----

int COMP_STATS::save_to_file(std::FILE* f) {
  if (!f) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  const int32_t team_count = static_cast<int32_t>(teams.size());
  const int32_t player_count = static_cast<int32_t>(players.size());
  // Once every carried entry has been claimed the list has no further use, so it is dropped before
  // its size is taken and a count of 0 is written.
  if (carried_remaining == 0) carried.clear();
  const int32_t carried_count = static_cast<int32_t>(carried.size());
  const bool ok = write_fields(f, &team_capacity) && write_fields(f, &team_count) &&
                  write_fields(f, teams.data(), teams.size()) && write_fields(f, &player_capacity) &&
                  write_fields(f, &player_count) && write_fields(f, players.data(), players.size()) &&
                  write_fields(f, &totals) && write_fields(f, &all_time) && write_fields(f, &edition) &&
                  write_fields(f, &history_first) && write_fields(f, &history_cursor) &&
                  write_fields(f, &editions_completed) && write_fields(f, record_flags, RECORD_KINDS + 1) &&
                  write_fields(f, &any_flag) && write_fields(f, &carried_count) && write_fields(f, &carried_remaining) &&
                  write_fields(f, carried.data(), carried.size());
  if (!ok) fatal_failure(kSource, __LINE__, nullptr, FailureKind::disk_io);
  return 1;
}

// Reads the block written by save_to_file. On any failure it reports the reason, returns 0 and
// leaves the object exactly as it was, though the file position has moved.
int COMP_STATS::load_from_file(std::FILE* f) {
  if (!f) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // Everything is read into a copy and checked before it replaces this object's state.
  const int32_t version = std::abs(save_version_id);
  int32_t tcap = 0, tcount = 0, pcap = 0, pcount = 0, ccount = 0, cremaining = 0;
  std::vector<COMP_STATS_TEAM> new_teams;
  std::vector<COMP_STATS_PLAYER> new_players;
  std::vector<CARRIED_RUNS> new_carried;
  MATCH_TOTALS new_totals{};
  RECORD_BOOK new_all_time, new_edition;
  int32_t first = -1, cursor = -1, flags[RECORD_KINDS + 1] = {}, any = 0;
  int16_t completed = 0;
  const char* bad = nullptr;
  auto fail = [&](const char* why) {
    bad = why;
    return false;
  };
  auto read_all = [&]() -> bool {
    if (!read_fields(f, &tcap) || !read_fields(f, &tcount)) return fail("short team table");
    // The counts are checked before they are used to size a vector, so a damaged file cannot ask
    // for an enormous allocation. A capacity of 20 with a count of 18 passes; a count of 21 does
    // not.
    if (tcap < 0 || tcap > kMaxTeams || tcount < 0 || tcount > tcap) return fail("team counts out of range");
    if (tcap > 0) {
      new_teams.resize(static_cast<std::size_t>(tcount));
      if (!read_fields(f, new_teams.data(), new_teams.size())) return fail("short team table");
    } else if (tcount != 0) {
      return fail("team counts out of range");
    }
    if (!read_fields(f, &pcap) || !read_fields(f, &pcount)) return fail("short player table");
    if (pcap < 0 || pcap > kMaxPlayers || pcount < 0 || pcount > pcap) return fail("player counts out of range");
    if (pcap > 0) {
      new_players.resize(static_cast<std::size_t>(pcount));
      const bool short_entries = version < STATS_VERSION_FULL_PLAYERS;
      for (COMP_STATS_PLAYER& p : new_players) {
        std::memset(&p, 0, sizeof p);
        // Older saves hold a shorter player entry that matches the first bytes of the present one.
        // Clearing the entry first leaves the fields they lack at zero. This works only as long as
        // new fields are added at the end of COMP_STATS_PLAYER.
        const std::size_t size = short_entries ? PLAYER_ENTRY_OLD_SIZE : sizeof p;
        if (std::fread(&p, 1, size, f) != size) return fail("short player table");
      }
    } else if (pcount != 0) {
      return fail("player counts out of range");
    }
    // Saves from before this version have no totals at this point in the stream. Nothing may be
    // read for them, or every later field would be shifted; the totals stay at zero.
    if (version >= STATS_VERSION_MATCH_TOTALS && !read_fields(f, &new_totals)) return fail("short match totals");
    if (!read_fields(f, &new_all_time) || !read_fields(f, &new_edition)) return fail("short record books");
    if (!read_fields(f, &first) || !read_fields(f, &cursor) || !read_fields(f, &completed) ||
        !read_fields(f, flags, RECORD_KINDS + 1) || !read_fields(f, &any))
      return fail("short record flags");
    if (!read_fields(f, &ccount) || !read_fields(f, &cremaining)) return fail("short carried runs");
    if (ccount < 0 || ccount > kMaxTeams || cremaining < 0 || cremaining > ccount) return fail("carried counts out of range");
    new_carried.resize(static_cast<std::size_t>(ccount));
    if (!read_fields(f, new_carried.data(), new_carried.size())) return fail("short carried runs");
    // The stored ids are checked against the loaded database, so that must be in place before this
    // runs. A player entry may carry club -1, for no club, while team entries and carried runs
    // must name a real one.
    for (const COMP_STATS_TEAM& t : new_teams)
      if (t.club < 0 || t.club >= db_club_count) return fail("a team entry names no club");
    for (const COMP_STATS_PLAYER& p : new_players)
      if (p.player < 0 || p.player >= db_player_count || p.person < 0 || p.person >= db_staff_count ||
          p.club < -1 || p.club >= db_club_count)
        return fail("a player entry names no player");
    for (const CARRIED_RUNS& c : new_carried)
      if (c.club < 0 || c.club >= db_club_count) return fail("a carried run names no club");
    return true;
  };
  if (!read_all()) {
    report_failure(kSource, __LINE__, bad, FailureKind::load_game);
    return 0;
  }
  teams = std::move(new_teams);
  team_capacity = std::max(tcap, static_cast<int32_t>(teams.size()));
  teams.reserve(static_cast<std::size_t>(team_capacity));
  // The block does not record how the tables were sorted, so both are marked unordered and the
  // next lookup sorts them by id again.
  team_order = STATS_UNORDERED;
  players = std::move(new_players);
  player_capacity = std::max(pcap, static_cast<int32_t>(players.size()));
  players.reserve(static_cast<std::size_t>(player_capacity));
  player_order = STATS_UNORDERED;
  totals = new_totals;
  all_time = new_all_time;
  edition = new_edition;
  history_first = first;
  history_cursor = cursor;
  editions_completed = completed;
  // Copies raw bytes, so the local flags array must keep the same element type and length as
  // record_flags.
  std::memcpy(record_flags, flags, sizeof record_flags);
  any_flag = any;
  carried = std::move(new_carried);
  carried_remaining = cremaining;
  if (carried_remaining == 0) carried.clear();
  // A loaded table may not be in any order the block did not say.
  std::stable_sort(carried.begin(), carried.end(),
                   [](const CARRIED_RUNS& a, const CARRIED_RUNS& b) { return a.club < b.club; });
  return 1;
}
