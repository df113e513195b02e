/*
 * Runs the English top division and the season change of the whole pyramid. next_edition first
 * moves clubs by last season's tables, next exchanges clubs with the non-league pool, then starts
 * its own new edition, sets the clubs' status and finally starts the divisions below, from the top
 * down. The lower leagues' tables are needed until that last step, so no lower division may be
 * restarted earlier. Divisions are fetched through a helper that gives null for one without clubs,
 * and its users allow for that.
 */
#include "comp/leagues/eng_prm.h"

#include <vector>

#include "club/finance.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr const char* kPrmSource = "eng_prm";
const ENG_DIVISION_RULES kPrmRules{"eng_prm", 20, 0, 0, 3, nullptr, &idx::ENGLISH_FIRST_DIVISION, true, false, 10000, 10000,
                                250000, 5000000, 12000000, false};
using namespace eng_cal;
#define NO {{N, N}, {N, N}}
#define T_ {{ENG_TUE, EVE}, {N, N}}
#define SM {{ENG_SUN, AFT}, {ENG_MON, EVE}}
#define S_ {{ENG_SUN, AFT}, {N, N}}
#define SS {{ENG_SUN, AFT}, {ENG_SUN, MOR}}
const ENG_ROUND_ROW kPrmAutumn[18] = {
    {19, AUG, 0, ENG_SAT, AFT, NO}, {23, AUG, 0, ENG_WED, EVE, T_}, {26, AUG, 0, ENG_SAT, AFT, SM},
    {6, SEP, 0, ENG_WED, EVE, T_},  {9, SEP, 0, ENG_SAT, AFT, SM},  {16, SEP, 0, ENG_SAT, AFT, SM},
    {23, SEP, 0, ENG_SAT, AFT, SM}, {30, SEP, 0, ENG_SAT, AFT, S_}, {13, OCT, 0, ENG_SAT, AFT, SM},
    {21, OCT, 0, ENG_SAT, AFT, SS}, {28, OCT, 0, ENG_SAT, AFT, SM}, {4, NOV, 0, ENG_SAT, AFT, SM},
    {11, NOV, 0, ENG_SAT, AFT, SM}, {18, NOV, 0, ENG_SAT, AFT, SM}, {25, NOV, 0, ENG_SAT, AFT, SS},
    {2, DEC, 0, ENG_SAT, AFT, SM},  {9, DEC, 0, ENG_SAT, AFT, SM},  {16, DEC, 0, ENG_SAT, AFT, SM},
};
const ENG_ROUND_ROW kPrmSpring[16] = {
    {13, JAN, 1, ENG_SAT, AFT, SM}, {20, JAN, 1, ENG_SAT, AFT, SM}, {31, JAN, 1, ENG_SAT, AFT, SM},
    {3, FEB, 1, ENG_SAT, AFT, SM},  {10, FEB, 1, ENG_SAT, AFT, SM}, {24, FEB, 1, ENG_SAT, AFT, SM},
    {3, MAR, 1, ENG_SAT, AFT, SM},  {17, MAR, 1, ENG_SAT, AFT, SM}, {31, MAR, 1, ENG_SAT, AFT, SM},
    {7, APR, 1, ENG_SAT, AFT, SM},  {14, APR, 1, ENG_SAT, AFT, NO}, {18, APR, 1, ENG_WED, EVE, NO},
    {21, APR, 1, ENG_SAT, AFT, SM}, {28, APR, 1, ENG_SAT, AFT, SM}, {5, MAY, 1, ENG_SAT, AFT, SM},
    {20, MAY, 1, ENG_SUN, AFT, NO},
};
#undef NO
#undef T_
#undef SM
#undef S_
#undef SS

// A division the world gives no club is not run: the season change passes it by.
ENG_LEAGUE* division(int32_t record) {
  // comp_object is asked only when the division has clubs; the cast also gives null for a
  // competition that is not an ENG_LEAGUE.
  return eng_division_has_clubs(record) ? dynamic_cast<ENG_LEAGUE*>(comp_object(record)) : nullptr;
}

bool conference_runs() {
  const NATION* england = nation_at(idx::ENGLAND);
  return england && (england->activity & NATION_EXTRA_DIVISION) && division(idx::ENGLISH_CONFERENCE);
}

// England's clubs of a division, shuffled by reputation with the framework's swaps.
std::vector<CLUB*> pool_clubs(int32_t record, bool england_only, int16_t needed) {
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB& club = db_clubs[c];
    if (club.division == record && (!england_only || club.nation == idx::ENGLAND)) clubs.push_back(&club);
  }
  // needed is the number of clubs the caller means to take from the front of the list.
  if (!clubs.empty()) seed_and_shuffle_teams(clubs.data(), static_cast<int16_t>(clubs.size()), needed);
  return clubs;
}

TABLE_ROW* top_row(LEAGUE* league) {
  // Positions count from 0, so the winner has 0. If no row carries it, the first row stands in;
  // null comes back only for a missing or empty table.
  for (int i = 0; league && league->rows && i < league->team_count; ++i)
    if (league->rows[i].position == 0) return &league->rows[i];
  return league && league->rows && league->team_count > 0 ? &league->rows[0] : nullptr;
}

TABLE_ROW* bottom_row(LEAGUE* league) {
  if (!league || !league->rows || league->team_count <= 0) return nullptr;
  // In a table of 24 the bottom club has position 23; without such a row the last in the array is
  // taken.
  for (int i = 0; i < league->team_count; ++i)
    if (league->rows[i].position == league->team_count - 1) return &league->rows[i];
  return &league->rows[league->team_count - 1];
}
}  // namespace

int16_t ENG_PRM::division_size(int16_t) { return kPrmRules.clubs; }

ENG_PRM::ENG_PRM(int16_t year, COMP_RECORD* record) : ENG_LEAGUE(year, record, kPrmRules, 0) { construct(); }

std::unique_ptr<STAGE_CALENDAR> ENG_PRM::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  // 20 clubs meeting twice need 19 x 2 = 38 rounds: autumn takes 0 to 17, spring 22 to 37, and 18
  // to 21 are left to the holiday block, which is called with the last autumn index.
  table->league_rounds.assign(38, empty_round_record());
  eng_write_rounds(table->league_rounds, 0, kPrmAutumn, 18, year, true);
  eng_write_holiday_block(table->league_rounds, 17, year, false, rules.source);
  eng_write_rounds(table->league_rounds, 22, kPrmSpring, 16, year, true);
  return table;
}

bool ENG_PRM::meets_third_division_rule(CLUB* club) {
  ENG_LEAGUE* third = division(idx::ENGLISH_THIRD_DIVISION);
  if (!club || !third) return false;
  // -1 in both minimums means no ground rule, so the club passes before the finance object is
  // needed. Otherwise a missing finance record refuses it.
  if (third->min_capacity == -1 && third->min_seated_capacity == -1) return true;
  CLUB_FINANCE* f = finance ? finance->get_club_finance(club) : nullptr;
  return f && f->plan_stadium_expansion(third->min_seated_capacity, third->min_capacity, idx::ENGLISH_THIRD_DIVISION, 1) == 1;
}

void ENG_PRM::refuse_promotion(CLUB* candidate) {
  ENG_LEAGUE* third = division(idx::ENGLISH_THIRD_DIVISION);
  if (TABLE_ROW* last = bottom_row(third)) last->outcome = ENG_ROW_REPRIEVED;
  if (third && candidate) third->send_b_team_relegation_news(comp_at(idx::ENGLISH_CONFERENCE), candidate, nullptr, 2);
}

void ENG_PRM::promote_and_relegate(int swap) {
  ENG_LEAGUE* chain[4] = {this, division(idx::ENGLISH_FIRST_DIVISION), division(idx::ENGLISH_SECOND_DIVISION),
                          division(idx::ENGLISH_THIRD_DIVISION)};
  // Stores the positions of the whole chain before the first move, so no division's positions are
  // taken after clubs have changed.
  for (ENG_LEAGUE* d : chain)
    if (d) d->store_positions();
  // Only neighbours exchange clubs: a null division breaks the links beside it, and clubs do not
  // jump over the gap.
  for (int i = 0; i < 3; ++i)
    if (chain[i] && chain[i + 1]) move_clubs_between(chain[i], chain[i + 1], 1, swap, -1, -1);
  if (!conference_runs()) return;
  ENG_LEAGUE* conference = division(idx::ENGLISH_CONFERENCE);
  conference->store_positions();
  TABLE_ROW* top = top_row(conference);
  CLUB* candidate = top ? club_at(top->club) : nullptr;
  // The candidate is checked before anything moves between these two divisions, so a refusal
  // leaves both at their size.
  if (meets_third_division_rule(candidate)) {
    if (chain[3]) move_clubs_between(chain[3], conference, 1, swap, -1, -1);
  } else {
    refuse_promotion(candidate);
  }
}

void ENG_PRM::next_edition() {
  results_recorded = 0;
  promote_and_relegate(1);
  ENG_LEAGUE* third = division(idx::ENGLISH_THIRD_DIVISION);
  ENG_LEAGUE* conference = conference_runs() ? division(idx::ENGLISH_CONFERENCE) : nullptr;
  // The exchange with the non-league pool.
  if (conference) {
    // Up to three pool clubs come up; with an empty pool the relegated clubs stay, since nobody
    // would take their places.
    const std::vector<CLUB*> pool = pool_clubs(idx::A_LOWER_DIVISION, true, 3);
    for (std::size_t i = 0; i < pool.size() && i < 3; ++i)
      conference->change_club_division(pool[i], comp_at(idx::ENGLISH_CONFERENCE), 1);
    if (!pool.empty())
      for (int i = 0; conference->rows && i < conference->team_count; ++i)
        if (conference->rows[i].outcome == ROW_RELEGATED)
          conference->set_club_comp(club_at(conference->rows[i].club), comp_at(idx::A_LOWER_DIVISION), 0);
  } else if (third) {
    // When the conference is not run, its clubs serve as a plain pool: one comes up only if its
    // ground passes, and only then does the relegated club go down.
    const std::vector<CLUB*> pool = pool_clubs(idx::ENGLISH_CONFERENCE, false, 1);
    if (pool.empty()) {
      report_failure(kPrmSource, __LINE__, "no club in the conference pool");
    } else if (meets_third_division_rule(pool[0])) {
      third->change_club_division(pool[0], comp_at(idx::ENGLISH_THIRD_DIVISION), 1);
      for (int i = 0; third->rows && i < third->team_count; ++i)
        if (third->rows[i].outcome == ROW_RELEGATED)
          third->set_club_comp(club_at(third->rows[i].club), comp_at(idx::ENGLISH_CONFERENCE), 0);
    } else {
      refuse_promotion(pool[0]);
    }
  }
  // The own edition.
  free_table();
  calendar.clear();
  calendar_count = 0;
  if (stats) stats->start_new_edition(1);
  // Raised before start_edition because get_calendar dates the rounds from year. If the start
  // fails, the year stays raised, and status, lower divisions and referees are left alone.
  ++year;
  if (!start_edition(false)) return;
  // Club status, read after the move: the clubs of the league stay professional, the
  // conference's stay semi-professional.
  if (third) third->set_club_status(CLUB_PROFESSIONAL, ROW_RELEGATED, -3, 1);
  if (conference) conference->set_club_status(CLUB_SEMI_PROFESSIONAL, ROW_PROMOTED, -3, 1);
  for (int32_t lower : {idx::ENGLISH_FIRST_DIVISION, idx::ENGLISH_SECOND_DIVISION, idx::ENGLISH_THIRD_DIVISION})
    if (ENG_LEAGUE* d = division(lower)) d->next_edition();
  if (conference) conference->next_edition();
  notify_managers();
  if (officials_manager) officials_manager->renew_referees(record());
}
