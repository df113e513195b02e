/*
 * Plays a single league table without stages and drives the yearly change for the whole Turkish
 * pyramid. next_edition first moves clubs between the three levels, reading the outcome marks on
 * the tables of the season just ended, then regroups the second division by its new members, and
 * only then starts the new editions. The second division is looked up afresh at each step, and
 * steps that need it are skipped when it is absent.
 */
#include "comp/leagues/tur_first.h"

#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kTurFirstSource = "tur_first";
constexpr int8_t kTurFirstWeight = 20;
constexpr int32_t kTurFirstStartMoney = 1000000;
constexpr int kTurLowerMinimum = 10;

NAT_DIVISION_RULES tur_first_rules() {
  return {{kTurFirstSource, 18, 0, 0, 3, nullptr, &idx::TURKISH_SECOND_DIVISION, true, false, -1, -1, 0,
           kTurFirstStartMoney, kTurFirstStartMoney, false},
          TUR_LEAGUE_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

// Most rounds spread over Friday evening and Saturday afternoon besides the Sunday; the
// round of 1 October over a second Sunday match instead of the Saturday.
const NAT_SLOT_SET kTurFirstSlots[2] = {{2, {{ENG_SAT, AFT}, {ENG_FRI, EVE}}}, {2, {{ENG_SUN, AFT}, {ENG_FRI, EVE}}}};
constexpr int8_t kTurFirstSlotKind = 1;
#define TUR_SU(d, m) {d, m, ENG_SUN, AFT, 0}
// Eighteen clubs meeting twice need 2 x 17 = 34 rounds. The last field picks an entry of
// kTurFirstSlots, 0 or 1, and -1 picks none.
const NAT_ROUND_ROW kTurFirstRounds[34] = {
    TUR_SU(13, AUG), TUR_SU(20, AUG), TUR_SU(27, AUG), TUR_SU(10, SEP), TUR_SU(17, SEP), TUR_SU(24, SEP),
    {1, OCT, ENG_SUN, AFT, 1},
    TUR_SU(15, OCT), TUR_SU(22, OCT), TUR_SU(29, OCT), TUR_SU(5, NOV),  TUR_SU(12, NOV), TUR_SU(19, NOV),
    TUR_SU(26, NOV), TUR_SU(3, DEC),  {10, DEC, ENG_SUN, EVE, 0},       TUR_SU(17, DEC), TUR_SU(21, JAN),
    TUR_SU(28, JAN), TUR_SU(4, FEB),  TUR_SU(11, FEB), TUR_SU(18, FEB), TUR_SU(25, FEB), TUR_SU(4, MAR),
    TUR_SU(11, MAR), TUR_SU(18, MAR), TUR_SU(1, APR),  TUR_SU(8, APR),  TUR_SU(15, APR), TUR_SU(22, APR),
    TUR_SU(29, APR), TUR_SU(6, MAY),
    // The last two rounds play all their matches at once.
    {13, MAY, ENG_SUN, AFT, -1}, {20, MAY, ENG_SUN, AFT, -1},
};
#undef TUR_SU

// Gives null when the object is absent or of another type, so callers test the result.
TUR_SECOND* tur_second_division() { return dynamic_cast<TUR_SECOND*>(comp_object(idx::TURKISH_SECOND_DIVISION)); }
}  // namespace

int16_t TUR_FIRST::division_size(int16_t) { return tur_first_rules().base.clubs; }

TUR_FIRST::TUR_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, tur_first_rules(), 0) { construct(); }

int TUR_FIRST::setup_edition() {
  NAT_LEAGUE::setup_edition();
  weight = kTurFirstWeight;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> TUR_FIRST::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kTurFirstRounds, 34, year, kTurFirstSlots, kTurFirstSlotKind, 0) : nullptr;
}

// Joining a second time changes nothing more: a moved club no longer has a group record as its
// division, so the second division's constructor finds none left.
bool TUR_FIRST::fill_table() {
  // A new game's second-division clubs stand in their groups' records.
  if (year == 2000) TUR_SECOND::join_group_records();
  return NAT_LEAGUE::fill_table();
}

void TUR_FIRST::promote_and_relegate(int swap) {
  // Both divisions store their final positions before any club moves, while their tables and the
  // clubs' divisions still agree.
  store_positions();
  TUR_SECOND* second = tur_second_division();
  if (!second) return;
  second->store_positions();
  // Each relegated club changes places with a promoted club of the first group that still
  // has one.
  for (int g = 0; g < TUR_GROUPS; ++g)
    if (LEAGUE* group = second->group_table(g)) move_clubs_between(this, group, 1, swap, -1, -1);
}

void TUR_FIRST::exchange_lower_division() {
  TUR_SECOND* second = tur_second_division();
  if (!second || idx::TURKISH_LOWER_DIVISION < 0) return;
  std::vector<CLUB*> lower;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (db_clubs[c].division == idx::TURKISH_LOWER_DIVISION && db_clubs[c].nation != -1) lower.push_back(&db_clubs[c]);
  // The pool was collected before anyone goes down, so a club relegated below cannot come straight
  // back up. With nine clubs or fewer nobody is promoted, but the relegation still runs.
  if (static_cast<int>(lower.size()) >= kTurLowerMinimum)
    nat_promote_from_pool(this, lower, TUR_PROMOTED_FROM_LOWER, idx::TURKISH_SECOND_DIVISION, true, kTurFirstSource);
  std::vector<LEAGUE*> groups;
  for (int g = 0; g < TUR_GROUPS; ++g) groups.push_back(second->group_table(g));
  nat_relegate_to_pool(this, groups, idx::TURKISH_LOWER_DIVISION, true);
}

// Must follow both exchanges, since membership is read from each club's division. After the sort,
// clubs 0 to 9 form group 1, 10 to 20 group 2, 21 to 30 group 3, 31 to 40 group 4 and 41 to 50
// group 5.
void TUR_FIRST::regroup_second_division() {
  if (idx::TURKISH_SECOND_DIVISION < 0) return;
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(clubs.size()) < TUR_SECOND_CLUBS; ++c)
    if (db_clubs[c].division == idx::TURKISH_SECOND_DIVISION) clubs.push_back(&db_clubs[c]);
  nat_sort_by_coordinate(clubs.begin(), clubs.end(), false);
  nat_assign_blocks(clubs, {{TUR_SECOND::group_record(0), 10},
                            {TUR_SECOND::group_record(1), 11},
                            {TUR_SECOND::group_record(2), 10},
                            {TUR_SECOND::group_record(3), 10},
                            {TUR_SECOND::group_record(4), 10}});
}

void TUR_FIRST::next_edition() {
  results_recorded = 0;
  promote_and_relegate(1);
  exchange_lower_division();
  regroup_second_division();
  // A false result ends the change here: the second division then gets no new edition either, and
  // managers and referees are left alone.
  if (!start_next_year(false)) return;
  TUR_SECOND* second = tur_second_division();
  if (second) {
    second->set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
    second->next_edition();
  }
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
