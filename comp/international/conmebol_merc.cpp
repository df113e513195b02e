/*
 * Runs a twenty-club cup of five groups whose winners need three runners-up beside them to fill an
 * eight-club knock-out. The runners-up are compared across groups in a table of their own, so the
 * last qualifiers are known only when knockout_entrants runs. For that reason eliminations
 * reported by the group stages are held back in record_staff_honours and settled there. Group g
 * lives in stage g - 1, group A being stage -1.
 */
#include "comp/international/conmebol_merc.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/conmebol_seeding.h"
#include "database/database.h"
#include "people/staff_records.h"
#include "state/game_globals.h"

namespace merc {
using namespace eng_cal;
constexpr int32_t H = VENUE_FLAG_HOME;
constexpr int kBestRunnersUp = 3;
constexpr int16_t kFirstLeg = CUP_RULE_NO_AWAY_GOALS, kSecondLeg = CUP_RULE_PENALTIES;
const NAT_ROUND_ROW kRounds[6] = {{29, JUL, NC_WED, EVE, -1}, {19, AUG, NC_WED, EVE, -1}, {2, SEP, NC_WED, EVE, -1},
                                  {16, SEP, NC_WED, EVE, -1}, {30, SEP, NC_WED, EVE, -1}, {14, OCT, NC_WED, EVE, -1}};
const NAT_CUP_ROW kKnockout[3] = {
    {15, OCT, NC_THU, 28, OCT, NC_WED, EVE, H, ROUND_QUARTER_FINAL, 8, 4, 8, 0, 2, 3, 0, kFirstLeg, kSecondLeg, 8, 0, -1, 0},
    {5, NOV, NC_THU, 11, NOV, NC_WED, EVE, H, ROUND_SEMI_FINAL, 4, 2, 0, 0, 2, 3, 0, kFirstLeg, kSecondLeg, 8, 0, -1, 0},
    {19, NOV, NC_THU, 2, DEC, NC_WED, EVE, H, ROUND_FINAL, 2, 1, 0, 0, 2, 7, 0, kFirstLeg, kSecondLeg, 8, 0, 2000000, 0},
};
const NC_PLACE kWinners[5] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
// The bands hold 1, 1, 2, 4, 5, 5 and 2 clubs, 20 in all; ranks 9 to 13 read 9 and ranks 14 to 18
// read 14.
const uint8_t kExpected[20] = {1, 2, 3, 3, 5, 5, 5, 5, 9, 9, 9, 9, 9, 14, 14, 14, 14, 14, 19, 19};
// The runners-up left out are placed third of their group: eleventh overall.
constexpr uint8_t kRunnerUpLeftOut = 3;

// One club through from each group is the sure part; the best runners-up are added in code. The
// middle outcome row gives a second-placed club 1, the other two give it 11. Five groups put the
// knock-out in stage 4, which record_stage4_winners has to match.
const CLUB_GROUP_TABLE kTable{
    "conmebol_merc", 5, 5, 2, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0}, 1, 7, 2, 7, 3,
    15, JUN, -1, 1, 2000000, 1, false, ROUND_FIRST_NAMED_STAGE, JAN, kRounds, 6, nullptr, kKnockout, 3, JAN, false,
    kWinners, 5, kExpected, {{5, 11, 11, 16}, {1, 1, 11, 16}, {5, 11, 11, 16}}, ROUND_QUARTER_FINAL, 40, 2,
    "{}<%s - Team Name(e.g.Ajax)>{} through to quarter finals", record_stage4_winners};
}  // namespace merc

const CLUB_GROUP_TABLE& CONMEBOL_MERC::table() { return merc::kTable; }

CONMEBOL_MERC::CONMEBOL_MERC(int16_t year, COMP_RECORD* record) : CLUB_GROUP_CUP(year, record, merc::kTable) {}

bool CONMEBOL_MERC::daily_update(const DATE& date, int flag) {
  // From 1 June an edition of a past year makes way for this year's.
  const DATE first_june(1, eng_cal::JUN, date.get_year(), -1);
  // This runs before the base's update, so the new edition is in place ahead of the selection on
  // 15 June.
  if (record() && year < date.get_year() && !date.is_before(first_june)) next_edition();
  return CLUB_GROUP_CUP::daily_update(date, flag);
}

void CONMEBOL_MERC::choose_entrants() {
  // The cap applies before the shuffle: if more than twenty clubs qualify, the earliest in the
  // club table enter.
  for (int32_t i = 0; i < db_club_count && entrants.size() < static_cast<std::size_t>(field_size()); ++i)
    if (cgc_can_enter(db_clubs[i]) && CONMEBOL_SEEDING::is_mercosur_club(&db_clubs[i])) entrants.push_back(&db_clubs[i]);
  if (!entrants.empty()) shuffle_pointers(entrants.data(), static_cast<int16_t>(entrants.size()));
}

std::vector<CLUB*> CONMEBOL_MERC::ranked_runners_up() {
  // A table of the runners-up alone, without their meetings, sorted by the groups' rules.
  TABLE_COPY runners_up;
  for (int g = 0; g < table().groups; ++g) {
    const std::vector<TABLE_ROW*> order = nc_sorted_rows(group_table(g));
    // A group without a second row gives no runner-up, so the result can hold fewer than five
    // clubs.
    if (order.size() < 2) continue;
    // A copy, so that clearing the slots and sorting leave the group's own table untouched.
    TABLE_ROW row = *order[1];
    row.h2h_slot = 0;
    row.history_slot = 0;
    runners_up.rows.push_back(row);
  }
  // Taken only after the last row is added, since a growing vector can move its rows. The sorted
  // order is then read back from runners_up.rows.
  TABLE_SET set = runners_up.set();
  sort_table(&set);
  std::vector<CLUB*> out;
  for (const TABLE_ROW& row : runners_up.rows) out.push_back(club_at(row.club));
  return out;
}

// The group is found by comparing the club with each second place, so this holds only while the
// group tables keep their final order. A null club gives -1.
int CONMEBOL_MERC::runner_up_group(const CLUB* club) {
  for (int g = 0; club && g < table().groups; ++g)
    if (nc_table_place(group_table(g), 1) == club) return g;
  return -1;
}

int CONMEBOL_MERC::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                        const FIXTURE* fixture, int flag) {
  // A group's eliminations are recorded once the knock-out's eight are known.
  if (stage < knockout_stage() && outcome == ROW_OUT_OF_CONTENTION) return 0;
  return CLUB_GROUP_CUP::record_staff_honours(club, outcome, stage, result_kind, fixture, flag);
}

std::vector<CLUB*> CONMEBOL_MERC::knockout_entrants() {
  // The base gives the five group winners; the runners-up are appended behind them, best first.
  std::vector<CLUB*> out = CLUB_GROUP_CUP::knockout_entrants();
  const std::vector<CLUB*> runners_up = ranked_runners_up();
  for (std::size_t i = 0; i < runners_up.size(); ++i) {
    CLUB* club = runners_up[i];
    const int g = runner_up_group(club);
    LEAGUE* group = group_table(g);
    if (!club || !group) continue;
    // The index is the rank among the runners-up: 0, 1 and 2 go through, 3 and 4 are left out.
    if (i < static_cast<std::size_t>(merc::kBestRunnersUp)) {
      out.push_back(club);
      // The group now sends two clubs through, and the row's outcome is changed to agree with
      // that.
      group->top_places = 2;
      if (TABLE_ROW* row = group->find_row(club)) {
        row->outcome = ROW_QUALIFIED_FROM_GROUP;
        result_news(club, ROW_QUALIFIED_FROM_GROUP, g - 1, nullptr, 0);
      }
    } else {
      // The same value goes into all three outcome bytes, so the club reads as third, place 11 in
      // the table, whichever byte is used.
      set_team_outcome(club, g - 1, merc::kRunnerUpLeftOut, merc::kRunnerUpLeftOut, merc::kRunnerUpLeftOut);
    }
  }
  // Every group club that does not go on leaves the competition now.
  for (int g = 0; g < table().groups; ++g)
    for (const TABLE_ROW* row : nc_sorted_rows(group_table(g)))
      if (CLUB* club = club_at(row->club); club && std::find(out.begin(), out.end(), club) == out.end())
        nc_group_honours(*this, club, ROW_OUT_OF_CONTENTION, ROUND_QUARTER_FINAL, 40, false);
  return out;
}
