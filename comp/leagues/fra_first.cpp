/*
 * Runs the French top league, drives the season change of the levels below it and gives two
 * amateur levels fixtures without a lasting league table for either. The amateur clubs are parked
 * in one shared lower division, where the group tells a CFA club from a plain pool club. Holder
 * objects stand for the two amateur records, while short-lived builders draw the groups and
 * schedule them one at a time through a single reused table. Because the builders pick entries by
 * each club's current division and group, next_edition runs them last, after the promotions and
 * relegations.
 */
#include "comp/leagues/fra_first.h"

#include <algorithm>
#include <cstdio>

#include "comp/comp_util.h"
#include "comp/leagues/fra_second.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kFraFirstSource = "fra_first";
constexpr uint8_t kFraLevelNoBody = 255;
constexpr int8_t kFraFirstSlotKind = 1;

NAT_DIVISION_RULES fra_first_rules() {
  return {{kFraFirstSource, 18, 0, 0, 3, nullptr, &idx::FRENCH_SECOND_DIVISION, true, true, -1, -1, 200000, 6000000,
           6000000, false},
          FRA_LEAGUE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_MIRRORED, -1, NAT_SCAN::stop, false};
}

// Both amateur levels share these rules. The club count is that of one group, not of the whole
// level, since the table holds a single group at a time.
NAT_DIVISION_RULES fra_level_rules(int clubs) {
  return {{kFraFirstSource, static_cast<int16_t>(clubs), 0, 0, 0, nullptr, nullptr, false, false, -1, -1, 0, 0, 0, false},
          kFraLevelNoBody, 5, 3, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, false};
}

// The moved fixtures of a round: two of its matches go to these weekdays and slots.
const NAT_SLOT_SET kFraFirstSlots[6] = {
    {2, {{ENG_SUN, AFT}, {ENG_SUN, EVE}}}, {2, {{ENG_FRI, AFT}, {ENG_FRI, EVE}}}, {2, {{ENG_TUE, EVE}, {ENG_TUE, EVE}}},
    {2, {{ENG_FRI, EVE}, {ENG_FRI, EVE}}}, {2, {{ENG_SUN, EVE}, {ENG_SUN, EVE}}}, {2, {{ENG_FRI, EVE}, {ENG_FRI, AFT}}},
};
// These are row numbers in kFraFirstSlots, so the two must stay in step. Row 0 on Saturday 31 July
// sends two matches to Sunday, one in the afternoon and one in the evening; kFraNo moves none.
constexpr int8_t kFraSun = 0, kFraFri = 1, kFraTue = 2, kFraFriEve = 3, kFraSunEve = 4, kFraLast = 5, kFraNo = -1;
// Eighteen clubs meeting home and away need 2 x 17 = 34 rounds.
const NAT_ROUND_ROW kFraFirstRounds[34] = {
    {31, JUL, ENG_SAT, EVE, kFraSun}, {6, AUG, ENG_FRI, EVE, kFraNo},   {14, AUG, ENG_SAT, EVE, kFraFri},
    {20, AUG, ENG_FRI, EVE, kFraNo},  {28, AUG, ENG_SAT, EVE, kFraSun}, {10, SEP, ENG_FRI, EVE, kFraNo},
    {18, SEP, ENG_SAT, EVE, kFraSun}, {25, SEP, ENG_FRI, EVE, kFraNo},  {2, OCT, ENG_SAT, EVE, kFraFri},
    {12, OCT, ENG_TUE, EVE, kFraNo},  {15, OCT, ENG_FRI, EVE, kFraNo},  {23, OCT, ENG_SAT, EVE, kFraFri},
    {30, OCT, ENG_SAT, EVE, kFraSun}, {6, NOV, ENG_SAT, EVE, kFraSun},  {10, NOV, ENG_WED, EVE, kFraTue},
    {19, NOV, ENG_FRI, EVE, kFraNo},  {27, NOV, ENG_SAT, EVE, kFraFri}, {3, DEC, ENG_FRI, EVE, kFraNo},
    {11, DEC, ENG_SAT, EVE, kFraSun}, {15, DEC, ENG_WED, EVE, kFraTue}, {18, DEC, ENG_SAT, EVE, kFraSun},
    {15, JAN, ENG_SAT, EVE, kFraFriEve}, {26, JAN, ENG_WED, EVE, kFraTue}, {2, FEB, ENG_WED, EVE, kFraTue},
    {5, FEB, ENG_SAT, EVE, kFraSun},  {16, FEB, ENG_WED, EVE, kFraTue}, {27, FEB, ENG_FRI, EVE, kFraNo},
    {11, MAR, ENG_SAT, EVE, kFraSun}, {25, MAR, ENG_SAT, EVE, kFraFri}, {8, APR, ENG_SAT, EVE, kFraFri},
    {15, APR, ENG_SAT, EVE, kFraSun}, {29, APR, ENG_SAT, EVE, kFraSunEve}, {13, MAY, ENG_SAT, EVE, kFraSun},
    {20, MAY, ENG_SAT, EVE, kFraLast},
};

int32_t fra_clubs_end() { return db_club_count - db_nation_club_count; }
}  // namespace

// A missing record has a negative index, and a club without a division or group holds -1; the
// index tests stop the two from matching.
bool fra_is_cfa_club(const CLUB& club) {
  return idx::A_LOWER_DIVISION >= 0 && club.division == idx::A_LOWER_DIVISION && idx::FRENCH_CFA >= 0 &&
         club.group == idx::FRENCH_CFA;
}

// CFA clubs share this division, so a pool club is known by having no group. The nation test keeps
// out clubs of other countries that stand in the same division.
bool fra_is_pool_club(const CLUB& club) {
  return idx::A_LOWER_DIVISION >= 0 && club.division == idx::A_LOWER_DIVISION && club.group == -1 &&
         club.nation == idx::FRANCE;
}

// The CFA builder plays to this calendar too, so a changed date here also moves the amateur
// fixtures.
std::unique_ptr<STAGE_CALENDAR> fra_first_calendar(int year) {
  return nat_league_calendar(kFraFirstRounds, 34, year, kFraFirstSlots, kFraFirstSlotKind, 0);
}

// ---- The holders ----

FRA_CFA_HOLDER::FRA_CFA_HOLDER() : SECOND_TEAM_INTERNATIONAL_COMP(idx::FRENCH_CFA) {}
FRA_LOWER_HOLDER::FRA_LOWER_HOLDER() : SECOND_TEAM_INTERNATIONAL_COMP(idx::FRENCH_LOWER_DIVISION) {}

// ---- The first division ----

int16_t FRA_FIRST::division_size(int16_t) { return fra_first_rules().base.clubs; }

FRA_FIRST::FRA_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, fra_first_rules(), 0) {
  cfa_holder = new FRA_CFA_HOLDER();
  lower_holder = new FRA_LOWER_HOLDER();
  cfa_holder->year = lower_holder->year = this->year;
  // A restored game has its lower-level fixtures in the fixture store already.
  if (construct() && rows) build_lower_level_fixtures(this->year);
}

FRA_FIRST::~FRA_FIRST() {
  // A holder's slot is cleared before the holder is deleted, or the list of running competitions
  // would keep a dangling pointer. The comparison leaves the slot alone if another object has
  // taken it over.
  for (COMP* holder : {static_cast<COMP*>(cfa_holder), static_cast<COMP*>(lower_holder)})
    if (holder && comp_object(holder->record_id) == holder) running_competitions[holder->record_id] = nullptr;
  delete cfa_holder;
  delete lower_holder;
  cfa_holder = nullptr;
  lower_holder = nullptr;
}

std::unique_ptr<STAGE_CALENDAR> FRA_FIRST::get_calendar(int32_t stage) {
  return stage == -1 ? fra_first_calendar(year) : nullptr;
}

// Both levels end up in the same division, and the group alone keeps them apart: the CFA's index
// or -1. The two club tests above rely on this, so the fixtures can be built only once it has run.
// A second run finds nothing left to move.
void FRA_FIRST::park_lower_level_clubs() {
  for (int32_t c = 0; c < fra_clubs_end(); ++c) {
    CLUB& club = db_clubs[c];
    if (idx::FRENCH_CFA >= 0 && club.division == idx::FRENCH_CFA) {
      club.group = idx::FRENCH_CFA;
      club.division = idx::A_LOWER_DIVISION;
    } else if (idx::FRENCH_LOWER_DIVISION >= 0 && club.division == idx::FRENCH_LOWER_DIVISION) {
      club.group = -1;
      club.division = idx::A_LOWER_DIVISION;
    }
  }
}

bool FRA_FIRST::fill_table() {
  // No club plays under the amateur records themselves: their fixtures reach the holders.
  park_lower_level_clubs();
  return NAT_LEAGUE::fill_table();
}

// The candidates are listed before the National's relegated clubs join the CFA, so a club that has
// just gone down cannot come straight back up. Without any CFA club the exchange is skipped both
// ways, and the National's relegated clubs stay where they are.
void FRA_FIRST::exchange_cfa_clubs() {
  std::vector<CLUB*> cfa;
  for (int32_t c = 0; c < fra_clubs_end(); ++c)
    if (fra_is_cfa_club(db_clubs[c])) cfa.push_back(&db_clubs[c]);
  if (cfa.empty()) return;
  LEAGUE* national = nat_division(idx::FRENCH_NATIONAL);
  nat_promote_from_pool(this, cfa, 4, idx::FRENCH_NATIONAL, false, kFraFirstSource);
  // The relegated rows keep their outcome: the status rule of the season change reads it.
  for (int i = 0; national && national->rows && i < national->team_count; ++i) {
    if (national->rows[i].outcome != ROW_RELEGATED) continue;
    CLUB* club = club_at(national->rows[i].club);
    if (!club) continue;
    set_club_comp(club, comp_at(idx::A_LOWER_DIVISION), 0);
    // Set after set_club_comp so that it stands whatever that call does to the group. It is what
    // makes the club count as a CFA club when the entries are collected.
    club->group = idx::FRENCH_CFA;
  }
}

void FRA_FIRST::build_lower_level_fixtures(int16_t edition_year) {
  // Each builder's fixtures outlive it.
  if (comp_at(idx::FRENCH_CFA)) {
    // The constructor does the whole job, and the object goes at the closing brace.
    const FRA_CFA cfa(edition_year);
  }
  if (comp_at(idx::FRENCH_LOWER_DIVISION)) {
    const FRA_LOWER lower(edition_year);
  }
}

void FRA_FIRST::next_edition() {
  results_recorded = 0;
  promote_and_relegate(1);
  exchange_cfa_clubs();
  if (!start_next_year(false)) return;
  LEAGUE* national = nat_division(idx::FRENCH_NATIONAL);
  // The National's clubs that stayed or went up turn professional; last season's table
  // still marks the relegated.
  if (national) national->set_club_status(1, ROW_RELEGATED, -3, 1);
  if (LEAGUE* second = nat_division(idx::FRENCH_SECOND_DIVISION)) second->next_edition();
  if (national) national->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
  // By now the year has advanced and the clubs have moved, so second teams are entered according
  // to their clubs' new divisions.
  build_lower_level_fixtures(year);
}

// ---- The amateur levels' fixtures ----

FRA_LEVEL_FIXTURES::FRA_LEVEL_FIXTURES(int16_t year, int32_t record, int groups, int group_clubs, bool second)
    : NAT_LEAGUE(year, comp_at(record), fra_level_rules(group_clubs), 0),
      group_count(groups),
      group_size(group_clubs),
      second_calendar(second) {
  parent_stage = -1;
  last_stage = -1;
}

std::unique_ptr<STAGE_CALENDAR> FRA_LEVEL_FIXTURES::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  return second_calendar ? fra_second_calendar(year) : fra_first_calendar(year);
}

void FRA_LEVEL_FIXTURES::build() {
  if (!record() || setup_edition() != 1) {
    report_failure(kFraFirstSource, __LINE__);
    return;
  }
  std::vector<ENTRY> entries = collect_entries();
  // The pointers refer into entries, which must not grow or be reordered from here on; the shuffle
  // moves the pointers alone.
  std::vector<ENTRY*> order;
  for (ENTRY& e : entries) order.push_back(&e);
  shuffle_pointers(order.data(), static_cast<int16_t>(order.size()));
  // Only full groups play: a short list leaves its last groups out.
  const int full = std::min(group_count, static_cast<int>(order.size()) / group_size);
  if (full < group_count) {
    char text[120];
    std::snprintf(text, sizeof text, "%s: %d entries for %d groups of %d; %d groups play", record()->name,
                  static_cast<int>(order.size()), group_count, group_size, full);
    report_failure(kFraFirstSource, __LINE__, text);
  }
  for (int g = 0; g < full; ++g) {
    // Each group replaces the one before it in the same table, so its schedule has to be built
    // before the next pass frees the rows.
    free_table();
    team_count = static_cast<int16_t>(group_size);
    make_rows();
    for (int i = 0; i < group_size; ++i) {
      // Groups are consecutive slices of the shuffled order: with 18 clubs each, the second group
      // takes places 18 to 35.
      const ENTRY* e = order[static_cast<std::size_t>(g * group_size + i)];
      set_table_row(i, e->club, e->second_team);
    }
    if (!build_schedule()) {
      report_failure(kFraFirstSource, __LINE__, "a group's fixtures could not be built; the later groups have none");
      break;
    }
    // Counts scheduled groups only; after a failure it tells how many earlier groups kept their
    // fixtures.
    ++groups_built;
  }
  free_table();
}

FRA_CFA::FRA_CFA(int16_t year)
    : FRA_LEVEL_FIXTURES(year, idx::FRENCH_CFA, FRA_CFA_GROUPS, FRA_CFA_GROUP_CLUBS, false) {
  // Called here and not in the base constructor, because build needs this class's collect_entries,
  // and a virtual call made while the base is under construction would not reach it.
  build();
}

// Clubs of the top two divisions enter their second teams, marked 1, and CFA clubs their first,
// marked 0. The walk is in database order and stops at the level's capacity, so when there are too
// many the later clubs miss out. Second teams do not count towards the quota of own clubs.
std::vector<FRA_LEVEL_FIXTURES::ENTRY> FRA_CFA::collect_entries() const {
  std::vector<ENTRY> out;
  int own = 0;
  constexpr std::size_t limit = FRA_CFA_GROUPS * FRA_CFA_GROUP_CLUBS;
  for (int32_t c = 0; c < fra_clubs_end() && out.size() < limit; ++c) {
    CLUB& club = db_clubs[c];
    if (club.division == idx::FRENCH_FIRST_DIVISION || club.division == idx::FRENCH_SECOND_DIVISION)
      out.push_back({&club, 1});
    else if (fra_is_cfa_club(club) && own < FRA_CFA_OWN_CLUBS) {
      out.push_back({&club, 0});
      ++own;
    }
  }
  return out;
}

FRA_LOWER::FRA_LOWER(int16_t year)
    : FRA_LEVEL_FIXTURES(year, idx::FRENCH_LOWER_DIVISION, FRA_LOWER_GROUPS, FRA_LOWER_GROUP_CLUBS, true) {
  build();
}

// Works as for the CFA, with the National's second teams beside the pool's clubs. A CFA club
// cannot slip in although it shares the pool's division, because fra_is_pool_club accepts no club
// with a group.
std::vector<FRA_LEVEL_FIXTURES::ENTRY> FRA_LOWER::collect_entries() const {
  std::vector<ENTRY> out;
  int own = 0;
  constexpr std::size_t limit = FRA_LOWER_GROUPS * FRA_LOWER_GROUP_CLUBS;
  for (int32_t c = 0; c < fra_clubs_end() && out.size() < limit; ++c) {
    CLUB& club = db_clubs[c];
    if (club.division == idx::FRENCH_NATIONAL)
      out.push_back({&club, 1});
    else if (fra_is_pool_club(club) && own < FRA_LOWER_OWN_CLUBS) {
      out.push_back({&club, 0});
      ++own;
    }
  }
  return out;
}
