/*
 * Carries the Belgian pyramid from one season to the next, besides giving the first division its
 * rules and dates. next_edition drives the change: it exchanges clubs between the upper levels,
 * then between the third division and those below, and then splits the third division into groups
 * by city. These steps use outcomes left in the old tables, so the lower divisions start their new
 * editions afterwards. The lower levels are looked up by record, and the exchanges with a level
 * that is absent are skipped.
 */
#include "comp/leagues/bel_first.h"

#include <algorithm>

#include "comp/leagues/bel_second.h"
#include "comp/leagues/bel_third.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "match/officials.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kBelFirstSource = "bel_first";

// Two clubs go down and none goes up, hence the null pointer for a higher division. Clubs level on
// points are separated by wins before goal difference and goals scored.
NAT_DIVISION_RULES bel_first_rules() {
  return {{kBelFirstSource, 18, 0, 0, 2, nullptr, &idx::BELGIAN_SECOND_DIVISION, true, false, -1, -1, 20000, 50000, 50000,
           false},
          BEL_LEAGUE_BODY, 7, 3, {TIE_BREAK_WINS, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

// One fixture of a round moved to Friday evening (the rounds marked FR).
const NAT_SLOT_SET kBelFirstSlots[1] = {{1, {{ENG_FRI, EVE}}}};
// Index of the single entry in kBelFirstSlots; a set inserted before that entry would change what
// the marked rounds get.
constexpr int8_t FR = 0;
// Thirty-four rounds are two meetings of 18 clubs, 2 x 17.
const NAT_ROUND_ROW kBelFirstRounds[34] = {
    {12, AUG, ENG_SAT, EVE, FR}, {19, AUG, ENG_SAT, EVE, FR}, {26, AUG, ENG_SAT, EVE, N}, {6, SEP, ENG_WED, EVE, N},
    {9, SEP, ENG_SAT, EVE, N}, {16, SEP, ENG_SAT, EVE, FR}, {23, SEP, ENG_SAT, EVE, FR}, {30, SEP, ENG_SAT, EVE, FR},
    {14, OCT, ENG_SAT, EVE, N}, {21, OCT, ENG_SAT, EVE, N}, {28, OCT, ENG_SAT, EVE, FR}, {11, NOV, ENG_SAT, EVE, FR},
    {18, NOV, ENG_SAT, EVE, N}, {25, NOV, ENG_SAT, EVE, FR}, {2, DEC, ENG_SAT, EVE, FR}, {9, DEC, ENG_SAT, EVE, FR},
    {16, DEC, ENG_SAT, EVE, FR}, {20, DEC, ENG_WED, EVE, N}, {20, JAN, ENG_SAT, EVE, FR}, {27, JAN, ENG_SAT, EVE, FR},
    {3, FEB, ENG_SAT, EVE, FR}, {10, FEB, ENG_SAT, EVE, FR}, {17, FEB, ENG_SAT, EVE, FR}, {3, MAR, ENG_SAT, EVE, FR},
    {10, MAR, ENG_SAT, EVE, FR}, {17, MAR, ENG_SAT, EVE, FR}, {31, MAR, ENG_SAT, EVE, FR}, {7, APR, ENG_SAT, EVE, FR},
    {14, APR, ENG_SAT, EVE, FR}, {21, APR, ENG_SAT, EVE, FR}, {28, APR, ENG_SAT, EVE, FR}, {5, MAY, ENG_SAT, EVE, N},
    {13, MAY, ENG_SUN, EVE, N}, {20, MAY, ENG_SUN, EVE, N},
};
constexpr int8_t kBelFirstSlotKind = 1;
constexpr int kBelFirstThirdClubs = 2 * BEL_THIRD_GROUP_CLUBS;

// Null when the object is missing or of another type. The object stands for the whole level and is
// also group A's table, while group_b() gives the other table.
BEL_THIRD* bel_third_level() { return dynamic_cast<BEL_THIRD*>(comp_object(idx::BELGIAN_THIRD_DIVISION)); }
}  // namespace

int16_t BEL_FIRST::division_size(int16_t) { return bel_first_rules().base.clubs; }

// The test for -1 keeps a club without a division from matching an index that is itself -1.
bool bel_fourth_division(int32_t record) {
  return record != -1 && (record == idx::BELGIAN_FOURTH_DIVISION_A || record == idx::BELGIAN_FOURTH_DIVISION_B ||
                          record == idx::BELGIAN_FOURTH_DIVISION_C || record == idx::BELGIAN_FOURTH_DIVISION_D);
}

BEL_FIRST::BEL_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, bel_first_rules(), 0) { construct(); }

std::unique_ptr<STAGE_CALENDAR> BEL_FIRST::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kBelFirstRounds, 34, year, kBelFirstSlots, kBelFirstSlotKind, 0) : nullptr;
}

// Positions are stored in all four tables before the first move, while the clubs still belong to
// the divisions they played in. Each exchange needs just its own two tables, so a missing group B
// does not stop the one with group A. The argument is ignored.
void BEL_FIRST::promote_and_relegate(int) {
  LEAGUE* second = nat_division(idx::BELGIAN_SECOND_DIVISION);
  BEL_THIRD* third = bel_third_level();
  LEAGUE* group_b = third ? third->group_b() : nullptr;
  store_positions();
  for (LEAGUE* l : {second, static_cast<LEAGUE*>(third), group_b})
    if (l) l->store_positions();
  if (second) move_clubs_between(this, second, 1, 1, -1, -1);
  // The second division's relegated clubs pair with group A's promoted, then group B's.
  if (second && third) move_clubs_between(second, third, 1, 1, -1, -1);
  if (second && group_b) move_clubs_between(second, group_b, 1, 1, -1, -1);
}

void BEL_FIRST::exchange_lower_divisions() {
  BEL_THIRD* third = bel_third_level();
  if (!third) return;
  const COMP_RECORD* level = comp_at(idx::BELGIAN_THIRD_DIVISION);
  // The relegation play-off's winners from the fourth divisions come up.
  if (CUP* relegation = third->relegation_playoff())
    for (int i = 0; relegation->cup_teams && i < relegation->team_count; ++i) {
      if (relegation->cup_teams[i].status != CUP_TEAM_WINNER) continue;
      CLUB* club = club_at(relegation->cup_teams[i].club);
      // A play-off winner that was already in the third division has kept its place and needs no
      // move.
      if (club && club->division != idx::BELGIAN_THIRD_DIVISION) change_club_division(club, level, 0);
    }
  // Each group's relegated clubs go down to the fourth division of their letter.
  const int32_t below[2] = {idx::BELGIAN_FOURTH_DIVISION_A, idx::BELGIAN_FOURTH_DIVISION_B};
  LEAGUE* groups[2] = {third, third->group_b()};
  for (int g = 0; g < 2; ++g)
    for (int i = 0; groups[g] && groups[g]->rows && i < groups[g]->team_count; ++i) {
      TABLE_ROW& row = groups[g]->rows[i];
      if (row.outcome != ROW_RELEGATED) continue;
      if (CLUB* club = club_at(row.club)) {
        // The old group mark has to be cleared here, because split_third_division writes groups
        // for third-division clubs and will not touch this one again.
        set_club_comp(club, comp_at(below[g]), 0);
        club->group = -1;
      }
      // Clearing the outcome keeps a second pass over these rows from sending the club down again.
      row.outcome = ROW_OUTCOME_NONE;
    }
  for (CLUB* club : third->promoted_club_list()) change_club_division(club, level, 0);
}

// Takes clubs in database order up to 32, leaving out the last db_nation_club_count entries. A
// short list is reported but still split: 30 clubs give 16 in group A, 14 in group B and a false
// result.
bool BEL_FIRST::split_third_division() {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(clubs.size()) < kBelFirstThirdClubs; ++c)
    if (db_clubs[c].division == idx::BELGIAN_THIRD_DIVISION) clubs.push_back(&db_clubs[c]);
  if (static_cast<int>(clubs.size()) != kBelFirstThirdClubs)
    report_failure(kBelFirstSource, __LINE__, "the third division does not hold 32 clubs to split");
  // Clubs without a city compare equal and keep their club-table order.
  std::stable_sort(clubs.begin(), clubs.end(),
                   [](const CLUB* a, const CLUB* b) { return compare_clubs_by_city_y(&a, &b) < 0; });
  for (std::size_t i = 0; i < clubs.size(); ++i)
    clubs[i]->group = static_cast<int>(i) < BEL_THIRD_GROUP_CLUBS ? idx::BELGIAN_THIRD_DIVISION_A : idx::BELGIAN_THIRD_DIVISION_B;
  return static_cast<int>(clubs.size()) == kBelFirstThirdClubs;
}

// The split must follow both moving steps, since it picks clubs by their current division. Club
// statuses are set while the second division's rows still hold the old outcomes, before its own
// next_edition runs. If start_next_year returns false, the lower divisions, the managers' notices
// and the referees are left alone.
void BEL_FIRST::next_edition() {
  results_recorded = 0;
  promote_and_relegate(1);
  exchange_lower_divisions();
  split_third_division();
  // A club that stays up is professional; a club relegated without a partner stays too.
  set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
  LEAGUE* second = nat_division(idx::BELGIAN_SECOND_DIVISION);
  if (second) second->set_club_status(CLUB_SEMI_PROFESSIONAL, -3, ROW_RELEGATED, 0);
  if (!start_next_year(false)) return;
  if (second) second->next_edition();
  if (BEL_THIRD* third = bel_third_level()) third->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
