/*
 * Builds the Italian Serie B season, and the base class that adds two things to a national league:
 * a fixed first-season fixture list and one-match deciders between level clubs. fill_table puts
 * the list in once. When the league games are over, advance_stage either starts the deciders or
 * closes the table at once. Each decider's result comes back through record_staff_honours, which
 * puts the pair in order and closes the table after the last one. Between these steps a row
 * outcome of ROW_PROMOTION_PLAYOFF marks a pair still undecided, and decider_ties holds the number
 * of pairs for the calendar and the saved game.
 */
#include "comp/leagues/ita_ser_b.h"

#include <algorithm>

#include "comp/comp_file.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kItaLeagueSource = "ita_ser_b";

// The counts after the 20 clubs are 4 promoted, 0 play-off places and 4 relegated. The
// neighbouring divisions go in as addresses, so their index values are read when the rules are
// used, not when they are built. Head-to-head is the third tie-break here, so table order alone
// does not put level clubs in head-to-head order; check_deciders does that.
NAT_DIVISION_RULES ita_ser_b_rules() {
  return {{kItaLeagueSource, 20, 4, 0, 4, &idx::ITALIAN_SERIE_A, &idx::ITALIAN_SERIE_C1_A, true, false, -1, -1, 70000, 0, 0,
           false},
          ITA_LEAGUE_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_HEAD_TO_HEAD, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER, -1, NAT_SCAN::stop, false};
}

// Friday and Monday evenings.
const NAT_SLOT_SET kItaSerBSlots[1] = {{2, {{ENG_FRI, EVE}, {ENG_MON, EVE}}}};
// The last field of a round row: 0 picks the first set of kItaSerBSlots, -1 picks none. The 6
// January round and the last four rounds take -1.
constexpr int8_t kItaB2 = 0, kItaBNo = -1;
// get_calendar passes the length 38 as a literal, so adding or removing a round means changing it
// there too.
const NAT_ROUND_ROW kItaSerBRounds[38] = {
    {29, AUG, ENG_SUN, AFT, kItaB2}, {5, SEP, ENG_SUN, AFT, kItaB2},  {12, SEP, ENG_SUN, AFT, kItaB2}, {19, SEP, ENG_SUN, AFT, kItaB2},
    {26, SEP, ENG_SUN, AFT, kItaB2}, {3, OCT, ENG_SUN, AFT, kItaB2},  {10, OCT, ENG_SUN, AFT, kItaB2}, {17, OCT, ENG_SUN, AFT, kItaB2},
    {24, OCT, ENG_SUN, AFT, kItaB2}, {31, OCT, ENG_SUN, AFT, kItaB2}, {7, NOV, ENG_SUN, AFT, kItaB2},  {14, NOV, ENG_SUN, AFT, kItaB2},
    {21, NOV, ENG_SUN, AFT, kItaB2}, {28, NOV, ENG_SUN, AFT, kItaB2}, {5, DEC, ENG_SUN, AFT, kItaB2},  {12, DEC, ENG_SUN, AFT, kItaB2},
    {19, DEC, ENG_SUN, AFT, kItaB2}, {6, JAN, ENG_THU, EVE, kItaBNo}, {9, JAN, ENG_SUN, AFT, kItaB2},  {16, JAN, ENG_SUN, AFT, kItaB2},
    {23, JAN, ENG_SUN, AFT, kItaB2}, {30, JAN, ENG_SUN, AFT, kItaB2}, {6, FEB, ENG_SUN, AFT, kItaB2},  {13, FEB, ENG_SUN, AFT, kItaB2},
    {20, FEB, ENG_SUN, AFT, kItaB2}, {27, FEB, ENG_SUN, AFT, kItaB2}, {5, MAR, ENG_SUN, AFT, kItaB2},  {12, MAR, ENG_SUN, AFT, kItaB2},
    {19, MAR, ENG_SUN, AFT, kItaB2}, {26, MAR, ENG_SUN, AFT, kItaB2}, {2, APR, ENG_SUN, AFT, kItaB2},  {9, APR, ENG_SUN, AFT, kItaB2},
    {16, APR, ENG_SUN, AFT, kItaB2}, {23, APR, ENG_SUN, AFT, kItaB2}, {30, APR, ENG_SUN, AFT, kItaBNo}, {7, MAY, ENG_SUN, AFT, kItaBNo},
    {14, MAY, ENG_SUN, AFT, kItaBNo}, {21, MAY, ENG_SUN, AFT, kItaBNo},
};
// A decider is a single match that must produce a winner, since record_staff_honours keeps the
// table open until every pair has one.
constexpr int16_t kItaDeciderRules = CUP_RULE_FIXED | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// Written for one pair: 2 clubs, 1 tie, 2 entrants. decider_rounds replaces these three numbers in
// a copy.
const NAT_CUP_ROW kItaSerBDecider = {22, MAY, ENG_MON, 28, MAY, ENG_SUN, AFT, ITA_DECIDER_VENUE, ITA_DECIDER_CODE, 2, 1, 2, 0,
                                     1, 0, 0, kItaDeciderRules, 0, 5, 0, 0, 0};

// The 2000/01 list. Round 1 is the season's own; the later rounds complete it as a double
// round robin, every pair meeting once at each ground and every club once a round.
const char* const kItaSerBNames[20] = {"Ancona", "Cagliari", "Chievo", "Cittadella", "Cosenza", "Crotone", "Empoli",
                                       "Genoa", "Monza", "Pescara", "Piacenza", "Pistoiese", "Ravenna", "Salernitana",
                                       "Sampdoria", "Siena", "Ternana", "Torino", "Treviso", "Venezia"};
// Row r dates row r of kItaSerBPairs. No year is stored; add_fixed_fixtures derives it from the
// month.
const int8_t kItaSerBDates[38][2] = {
    {3, SEP},  {10, SEP}, {17, SEP}, {24, SEP}, {1, OCT},  {8, OCT},  {22, OCT}, {29, OCT}, {1, NOV},  {5, NOV},
    {12, NOV}, {19, NOV}, {26, NOV}, {3, DEC},  {10, DEC}, {17, DEC}, {23, DEC}, {14, JAN}, {21, JAN}, {28, JAN},
    {4, FEB},  {11, FEB}, {18, FEB}, {25, FEB}, {4, MAR},  {11, MAR}, {18, MAR}, {25, MAR}, {1, APR},  {8, APR},
    {14, APR}, {22, APR}, {29, APR}, {6, MAY},  {13, MAY}, {20, MAY}, {27, MAY}, {3, JUN},
};
// Each pair is {home, away} as indexes into kItaSerBNames, so reordering the names would change
// the fixtures: {1, 5} is Cagliari at home to Crotone. The return games come 19 rows later, as
// with {1, 5} in row 0 and {5, 1} in row 19.
const int8_t kItaSerBPairs[38][10][2] = {
    {{1, 5}, {2, 7}, {3, 10}, {4, 9}, {6, 11}, {8, 19}, {12, 13}, {14, 16}, {15, 18}, {17, 0}},
    {{5, 2}, {3, 1}, {7, 4}, {6, 10}, {9, 8}, {12, 11}, {19, 14}, {15, 13}, {16, 17}, {0, 18}},
    {{3, 5}, {4, 2}, {1, 6}, {8, 7}, {10, 12}, {14, 9}, {11, 15}, {17, 19}, {13, 0}, {18, 16}},
    {{5, 4}, {6, 3}, {2, 8}, {12, 1}, {7, 14}, {15, 10}, {9, 17}, {0, 11}, {19, 18}, {16, 13}},
    {{6, 5}, {8, 4}, {3, 12}, {14, 2}, {1, 15}, {17, 7}, {10, 0}, {18, 9}, {11, 16}, {13, 19}},
    {{5, 8}, {12, 6}, {4, 14}, {15, 3}, {2, 17}, {0, 1}, {7, 18}, {16, 10}, {9, 13}, {19, 11}},
    {{12, 5}, {14, 8}, {6, 15}, {17, 4}, {3, 0}, {18, 2}, {1, 16}, {13, 7}, {10, 19}, {11, 9}},
    {{5, 14}, {15, 12}, {8, 17}, {0, 6}, {4, 18}, {16, 3}, {2, 13}, {19, 1}, {7, 11}, {9, 10}},
    {{15, 5}, {17, 14}, {12, 0}, {18, 8}, {6, 16}, {13, 4}, {3, 19}, {11, 2}, {1, 9}, {10, 7}},
    {{5, 17}, {0, 15}, {14, 18}, {16, 12}, {8, 13}, {19, 6}, {4, 11}, {9, 3}, {2, 10}, {7, 1}},
    {{0, 5}, {18, 17}, {15, 16}, {13, 14}, {12, 19}, {11, 8}, {6, 9}, {10, 4}, {3, 7}, {1, 2}},
    {{5, 18}, {16, 0}, {17, 13}, {19, 15}, {14, 11}, {9, 12}, {8, 10}, {7, 6}, {4, 1}, {2, 3}},
    {{16, 5}, {13, 18}, {0, 19}, {11, 17}, {15, 9}, {10, 14}, {12, 7}, {1, 8}, {6, 2}, {3, 4}},
    {{5, 13}, {19, 16}, {18, 11}, {9, 0}, {17, 10}, {7, 15}, {14, 1}, {2, 12}, {8, 3}, {4, 6}},
    {{19, 5}, {11, 13}, {16, 9}, {10, 18}, {0, 7}, {1, 17}, {15, 2}, {3, 14}, {12, 4}, {6, 8}},
    {{5, 11}, {9, 19}, {13, 10}, {7, 16}, {18, 1}, {2, 0}, {17, 3}, {4, 15}, {14, 6}, {8, 12}},
    {{9, 5}, {10, 11}, {19, 7}, {1, 13}, {16, 2}, {3, 18}, {0, 4}, {6, 17}, {15, 8}, {12, 14}},
    {{5, 10}, {7, 9}, {11, 1}, {2, 19}, {13, 3}, {4, 16}, {18, 6}, {8, 0}, {17, 12}, {14, 15}},
    {{7, 5}, {1, 10}, {9, 2}, {3, 11}, {19, 4}, {6, 13}, {16, 8}, {12, 18}, {0, 14}, {15, 17}},
    {{5, 1}, {7, 2}, {10, 3}, {9, 4}, {11, 6}, {19, 8}, {13, 12}, {16, 14}, {18, 15}, {0, 17}},
    {{2, 5}, {1, 3}, {4, 7}, {10, 6}, {8, 9}, {11, 12}, {14, 19}, {13, 15}, {17, 16}, {18, 0}},
    {{5, 3}, {2, 4}, {6, 1}, {7, 8}, {12, 10}, {9, 14}, {15, 11}, {19, 17}, {0, 13}, {16, 18}},
    {{4, 5}, {3, 6}, {8, 2}, {1, 12}, {14, 7}, {10, 15}, {17, 9}, {11, 0}, {18, 19}, {13, 16}},
    {{5, 6}, {4, 8}, {12, 3}, {2, 14}, {15, 1}, {7, 17}, {0, 10}, {9, 18}, {16, 11}, {19, 13}},
    {{8, 5}, {6, 12}, {14, 4}, {3, 15}, {17, 2}, {1, 0}, {18, 7}, {10, 16}, {13, 9}, {11, 19}},
    {{5, 12}, {8, 14}, {15, 6}, {4, 17}, {0, 3}, {2, 18}, {16, 1}, {7, 13}, {19, 10}, {9, 11}},
    {{14, 5}, {12, 15}, {17, 8}, {6, 0}, {18, 4}, {3, 16}, {13, 2}, {1, 19}, {11, 7}, {10, 9}},
    {{5, 15}, {14, 17}, {0, 12}, {8, 18}, {16, 6}, {4, 13}, {19, 3}, {2, 11}, {9, 1}, {7, 10}},
    {{17, 5}, {15, 0}, {18, 14}, {12, 16}, {13, 8}, {6, 19}, {11, 4}, {3, 9}, {10, 2}, {1, 7}},
    {{5, 0}, {17, 18}, {16, 15}, {14, 13}, {19, 12}, {8, 11}, {9, 6}, {4, 10}, {7, 3}, {2, 1}},
    {{18, 5}, {0, 16}, {13, 17}, {15, 19}, {11, 14}, {12, 9}, {10, 8}, {6, 7}, {1, 4}, {3, 2}},
    {{5, 16}, {18, 13}, {19, 0}, {17, 11}, {9, 15}, {14, 10}, {7, 12}, {8, 1}, {2, 6}, {4, 3}},
    {{13, 5}, {16, 19}, {11, 18}, {0, 9}, {10, 17}, {15, 7}, {1, 14}, {12, 2}, {3, 8}, {6, 4}},
    {{5, 19}, {13, 11}, {9, 16}, {18, 10}, {7, 0}, {17, 1}, {2, 15}, {14, 3}, {4, 12}, {8, 6}},
    {{11, 5}, {19, 9}, {10, 13}, {16, 7}, {1, 18}, {0, 2}, {3, 17}, {15, 4}, {6, 14}, {12, 8}},
    {{5, 9}, {11, 10}, {7, 19}, {13, 1}, {2, 16}, {18, 3}, {4, 0}, {17, 6}, {8, 15}, {14, 12}},
    {{10, 5}, {9, 7}, {1, 11}, {19, 2}, {3, 13}, {16, 4}, {6, 18}, {0, 8}, {12, 17}, {15, 14}},
    {{5, 7}, {10, 1}, {2, 9}, {11, 3}, {4, 19}, {13, 6}, {8, 16}, {18, 12}, {14, 0}, {17, 15}},
};
// The pairs are handed over as one flat run of bytes, so the 20 and 38 here are all that tells a
// reader of the list where it ends. They must match the arrays above.
const ITA_FIXED_LIST kItaSerBList{kItaSerBNames, 20, 38, kItaSerBDates, &kItaSerBPairs[0][0][0], 2000};
}  // namespace

const ITA_FIXED_LIST& ita_ser_b_fixed_list() { return kItaSerBList; }

// ---- The shared league ----

ITA_LEAGUE::ITA_LEAGUE(int16_t edition_year, COMP_RECORD* record, const NAT_DIVISION_RULES& division_rules,
                       const ITA_FIXED_LIST& list, const NAT_CUP_ROW& decider, bool every_tie)
    : NAT_LEAGUE(edition_year, record, division_rules, 1), fixed_list(list), decider_row(decider), order_every_tie(every_tie) {}

// Runs for each edition. The slot array is value-initialised, so its one entry starts null and
// start_deciders can delete it before any stage has been stored. end_pending stays 1 until
// close_table clears it.
int ITA_LEAGUE::setup_edition() {
  NAT_LEAGUE::setup_edition();
  // One slot for this edition's deciders; the last edition's go.
  free_stages();
  stages = new COMP*[1]();
  stage_capacity = 1;
  // The prize money waits for the deciders (or for the check that finds none).
  end_pending = 1;
  return 1;
}

// The list is added after the base has filled the table, because the clubs are matched against it.
// If the base fails, first_edition_ stays set and a later call can still add the list.
bool ITA_LEAGUE::fill_table() {
  if (!NAT_LEAGUE::fill_table()) return false;
  if (first_edition_) add_fixed_fixtures();
  first_edition_ = false;
  return true;
}

void ITA_LEAGUE::add_fixed_fixtures() {
  fixed_fixtures.clear();
  const int per_round = fixed_list.clubs / 2;
  // With a different number of clubs the list is left empty and nothing is reported.
  if (fixed_list.clubs != team_count) return;
  for (int r = 0; r < fixed_list.rounds; ++r) {
    const int day = fixed_list.dates[r][0], month = fixed_list.dates[r][1];
    // Months before July belong to the second year: with first_year 2000, 23 December is in 2000
    // and 14 January in 2001.
    const int entry_year = fixed_list.first_year + (month < JUL ? 1 : 0);
    for (int j = 0; j < per_round; ++j) {
      // Two bytes a pair, per_round pairs a round. With 20 clubs, r = 1 and j = 0 give offset 2 *
      // (1 * 10 + 0) = 20, the pair {5, 2}, stored as fixture 10.
      const int8_t* pair = fixed_list.pairs + 2 * (r * per_round + j);
      add_fixed_fixture(r * per_round + j, day, month, entry_year, fixed_list.names[pair[0]], fixed_list.names[pair[1]]);
    }
  }
  // A list the table cannot play whole is not played at all.
  for (const FIXED_FIXTURE& f : fixed_fixtures)
    if (f.home == -1 || f.away == -1) {
      report_failure(rules.source, __LINE__, "the fixed fixture list names a club the table does not hold");
      fixed_fixtures.clear();
      return;
    }
}

// Works on a copy, as decider_row is constant and shared by every call. Three ties give 6 clubs, 3
// ties and 6 entrants in a single round.
std::vector<CUP_ROUND> ITA_LEAGUE::decider_rounds(int ties) const {
  NAT_CUP_ROW row = decider_row;
  row.teams = static_cast<int16_t>(2 * ties);
  row.ties = static_cast<int16_t>(ties);
  row.entrants = static_cast<int16_t>(2 * ties);
  return nat_cup_rounds(&row, 1, year);
}

// Level points alone are not enough: in Serie B rows 3 and 4 on 60 points each make a tie, while
// rows 1 and 2 on equal points do not, both being ITA_PLACE_FIRST. The last row has no row below
// it and gives false.
bool ITA_LEAGUE::boundary_tie(int i, const std::vector<uint8_t>& kinds) const {
  if (!rows || i < 0 || i + 1 >= team_count || i + 1 >= static_cast<int>(kinds.size())) return false;
  return rows[i].overall.points == rows[i + 1].overall.points &&
         kinds[static_cast<std::size_t>(i)] != kinds[static_cast<std::size_t>(i + 1)];
}

// Kinds belong to positions, not clubs, so they stay valid while rows move. The sort below moves
// clubs only inside a block of equal points, so the boundaries found here are still ties when
// start_deciders looks again. It returns false both when there is no tie and when the stage cannot
// be built.
bool ITA_LEAGUE::check_deciders() {
  const std::vector<uint8_t> kinds = place_kinds();
  bool found = false;
  for (int i = 0; i + 1 < team_count; ++i) {
    if (!boundary_tie(i, kinds)) continue;
    found = true;
    // The level clubs in head-to-head order: the ranks go into the position bytes first.
    const int16_t points = rows[i].overall.points;
    // The block is widened both ways to take in every level club, not just the two at the
    // boundary. If rows 2 to 5 are level and the boundary lies between 3 and 4, first is 2 and
    // last is 5, and head-to-head decides which two clubs meet.
    int first = i, last = i + 1;
    while (first > 0 && rows[first - 1].overall.points == points) --first;
    while (last + 1 < team_count && rows[last + 1].overall.points == points) ++last;
    if (head_to_head_order) {
      TABLE_SET set = own_table();
      sort_by_head_to_head(set);
      // The sort is stable, so clubs that head-to-head cannot separate keep the order the table
      // gave them.
      std::stable_sort(rows + first, rows + last + 1,
                       [&](const TABLE_ROW& a, const TABLE_ROW& b) { return compare_by_head_to_head(&a, &b, set) < 0; });
    }
    // position counts from 0, whereas best_position and worst_position count from 1.
    for (int k = 0; k < team_count; ++k) rows[k].position = static_cast<int8_t>(k);
    if (!order_every_tie) break;
    // The rest of the block can be skipped: one sort covers all its boundaries, and the row after
    // last has different points.
    i = last;
  }
  return found && start_deciders();
}

// Collects the boundary pairs from the sorted rows, marks them and builds one cup stage holding
// them all. The marks go on before the stage is known to be possible; on a false return
// close_table clears them.
bool ITA_LEAGUE::start_deciders() {
  const std::vector<uint8_t> kinds = place_kinds();
  std::vector<CLUB*> clubs;
  for (int i = 0; i < team_count; ++i) {
    if (boundary_tie(i, kinds)) {
      clubs.push_back(club_at(rows[i].club));
      clubs.push_back(club_at(rows[i + 1].club));
      // For i = 3 the upper club can still finish 5th and the lower one 4th.
      rows[i].worst_position = static_cast<int8_t>(i + 2);
      rows[i + 1].best_position = static_cast<int8_t>(i + 1);
      rows[i].outcome = rows[i + 1].outcome = ROW_PROMOTION_PLAYOFF;
      // Together with the loop's own step this passes the lower club, so no club is entered in two
      // pairs.
      ++i;
    } else if (i > 0 && rows[i].overall.points == rows[i - 1].overall.points) {
      // A club level with the row above but in no pair has its place settled by the table: row 5
      // is 6th at best and at worst.
      rows[i].best_position = rows[i].worst_position = static_cast<int8_t>(i + 1);
    }
  }
  const int ties = static_cast<int>(clubs.size()) / 2;
  if (ties == 0 || !stages || stage_capacity < 1) return false;
  decider_ties = static_cast<uint8_t>(ties);
  const std::vector<CUP_ROUND> rounds = decider_rounds(ties);
  // The clubs stand in the list two by two, upper club first, one pair for each tie.
  auto* stage = new CUP_STAGE(this, static_cast<int16_t>(2 * ties), clubs.data(), 1, record(), rounds.data(), year,
                              ITA_DECIDER_STAGE, scope, 0, 20, true, false, 0, nullptr);
  delete stages[ITA_DECIDER_STAGE];
  stages[ITA_DECIDER_STAGE] = stage;
  stage->advance_round(0);
  // With one slot this makes the guard in advance_stage refuse a second start.
  last_stage = ITA_DECIDER_STAGE;
  // The table keeps its order from now on; the deciders' winners settle the pairs.
  tie_breaks[0] = TIE_BREAK_NO_SORT;
  return true;
}

// Ends the edition, straight from advance_stage or after the last decider. Leftover play-off marks
// are cleared first, so that set_table_outcomes starts from rows without them; the staff positions
// and finish_league follow once the outcomes are set.
void ITA_LEAGUE::close_table() {
  end_pending = 0;
  for (int i = 0; rows && i < team_count; ++i)
    if (rows[i].outcome == ROW_PROMOTION_PLAYOFF) rows[i].outcome = ROW_OUTCOME_NONE;
  // The outcomes are set on an open table.
  season_complete = 0;
  set_table_outcomes();
  if (staff_records) staff_records->add_league_positions(this);
  finish_league();
  season_complete = 1;
}

// Called when the league games are done. With one slot, it gets past the guard only while
// last_stage is below 0.
void ITA_LEAGUE::advance_stage() {
  if (last_stage >= stage_capacity - 1 || !stages) {
    report_failure(rules.source, __LINE__);
    return;
  }
  if (check_deciders()) return;
  // No boundary tie (or no stage to play it): the table is final as it stands, and the
  // edition plays no stage.
  free_stages();
  close_table();
}

// Stage -1 is the league itself and goes to the base. For a decider the winner's row is found, the
// pair is put in its final order and its marks are cleared. The two clubs are still neighbours
// because start_deciders stopped the table from being sorted.
int ITA_LEAGUE::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                     int flag) {
  if (stage == -1) return NAT_LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  // The loser's report is ignored, as the winner's settles both rows.
  if (outcome != CUP_TEAM_WINNER || !club || !fixture || !rows) return -1;
  int i = -1;
  for (int k = 0; k < team_count; ++k)
    if (rows[k].club == club->id) i = k;
  if (i < 0) return -1;
  auto in_tie = [fixture](const TABLE_ROW& r) { return r.club == fixture->home_id || r.club == fixture->away_id; };
  if (i > 0 && in_tie(rows[i - 1])) {
    // The winner stood below the loser: they change places.
    std::swap(rows[i - 1], rows[i]);
    rows[i - 1].position = static_cast<int8_t>(i - 1);
    rows[i].position = static_cast<int8_t>(i);
    rows[i - 1].outcome = rows[i].outcome = ROW_OUTCOME_NONE;
  } else if (i + 1 < team_count && in_tie(rows[i + 1])) {
    rows[i].position = static_cast<int8_t>(i);
    rows[i + 1].position = static_cast<int8_t>(i + 1);
    rows[i].outcome = rows[i + 1].outcome = ROW_OUTCOME_NONE;
  }
  // With pairs at rows 3/4 and 15/16, the first result leaves 15 and 16 marked and returns here;
  // the second finds no mark left and closes the table.
  for (int k = 0; k < team_count; ++k)
    if (rows[k].outcome == ROW_PROMOTION_PLAYOFF) return -1;
  close_table();
  return -1;
}

// own_fields_bad_ is cleared before the base load and read after it, which is how a bad byte seen
// by load_own_fields fails the whole load. A loaded edition also never receives the fixed list.
int ITA_LEAGUE::load_from_disk(int flag) {
  own_fields_bad_ = false;
  const int loaded = NAT_LEAGUE::load_from_disk(flag);
  if (loaded != 1) return loaded;
  first_edition_ = false;
  // The count of deciding ties must be the loaded deciders' stage's.
  if (COMP* stage = last_stage >= ITA_DECIDER_STAGE ? get_stage(ITA_DECIDER_STAGE) : nullptr) {
    auto* cup = dynamic_cast<CUP*>(stage);
    // Three saved ties need a stage of 6 clubs; any other size rejects the saved game.
    if (!cup || cup->team_count != 2 * decider_ties) {
      report_failure(rules.source, __LINE__, "the deciding ties do not fit the deciders", FailureKind::load_game);
      return 0;
    }
  }
  return own_fields_bad_ ? 0 : loaded;
}

// Without a set maximum the limit is half the clubs, 10 for Serie B.
int ITA_LEAGUE::load_own_fields(std::FILE* file) {
  const uint8_t most = decider_ties_max ? decider_ties_max : static_cast<uint8_t>(rules.clubs / 2);
  if (!nat_read_own_byte(file, decider_ties, most, rules.source)) {
    own_fields_bad_ = true;
    return 0;
  }
  return 1;
}

void ITA_LEAGUE::save_own_fields(std::FILE* file) { nat_write_own_byte(file, decider_ties); }

void ITA_LEAGUE::next_edition() {
  first_edition_ = false;
  NAT_LEAGUE::next_edition();
}

// ---- Serie B ----

int16_t ITA_SER_B::division_size(int16_t) { return ita_ser_b_rules().base.clubs; }

// construct() is called here and not in ITA_LEAGUE, because virtual calls reach this class's
// overrides only once the base constructors have finished.
ITA_SER_B::ITA_SER_B(int16_t year, COMP_RECORD* record)
    : ITA_LEAGUE(year, record, ita_ser_b_rules(), kItaSerBList, kItaSerBDecider, true) {
  construct();
}

// Stage -1 is the league calendar; a stage other than the deciders has none and gives null.
std::unique_ptr<STAGE_CALENDAR> ITA_SER_B::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kItaSerBRounds, 38, year, kItaSerBSlots, 2, 0);
  if (stage != ITA_DECIDER_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  // Before any decider is known decider_ties is 0; the calendar then shows a round of one tie
  // rather than an empty one.
  table->cup_rounds = decider_rounds(std::max<int>(decider_ties, 1));
  return table;
}

// With 20 clubs row 0 is the title, rows 1 to 3 are promotion, 4 to 15 nothing and 16 to 19
// relegation. Deciders can therefore arise between rows 0 and 1, 3 and 4, and 15 and 16.
std::vector<uint8_t> ITA_SER_B::place_kinds() {
  std::vector<uint8_t> kinds(static_cast<std::size_t>(std::max<int>(team_count, 0)), ITA_PLACE_NONE);
  for (int p = 0; p < team_count; ++p) {
    if (p == 0) kinds[0] = ITA_PLACE_TITLE;
    else if (p <= 3) kinds[static_cast<std::size_t>(p)] = ITA_PLACE_FIRST;
    else if (p >= team_count - 4) kinds[static_cast<std::size_t>(p)] = ITA_PLACE_SECOND;
  }
  return kinds;
}
