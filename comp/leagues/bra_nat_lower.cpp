/*
 * Plays the two lower national divisions with one set of methods; the constructors supply what
 * differs, the number relegated and the neighbouring divisions. advance_stage follows the league
 * phase and turns the first eight rows into the single knock-out stage. Its results return through
 * record_staff_honours, which reorders the table and promotes both finalists.
 * bra_national_fate_text words the news for these divisions and for the first.
 */
#include "comp/leagues/bra_nat_lower.h"

#include "comp/comp_records.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
constexpr const char* kBraSecondSource = "bra_nat_second";
constexpr const char* kBraThirdSource = "bra_nat_third";
constexpr int32_t kBraLowerWinnerMoney = 500000;
constexpr int16_t kBraLowerPlaceCode = 1052;
constexpr int16_t kBraLowerPlaceWeight = 40;

NAT_DIVISION_RULES bra_lower_rules(const char* source, int8_t relegated, const int32_t* upper, const int32_t* lower) {
  return {{source, BRA_NATIONAL_CLUBS, 8, 0, relegated, upper, lower, true, true, -1, -1, 0, 0, 0, false},
          BRA_NATIONAL_BODY, 5, 3, {TIE_BREAK_WINS, TIE_BREAK_GOAL_DIFFERENCE, 0, 0},
          LEAGUE_QUALIFY_GROUP, -1, NAT_SCAN::stop, false};
}
}  // namespace

// Leaves the edition unbuilt: the final classes call construct_national in their own constructors,
// and a new subclass has to do the same.
BRA_NAT_LOWER::BRA_NAT_LOWER(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules)
    : BRA_NATIONAL(year, record, rules, 1) {
  weight = 10;
}

BRA_NAT_SECOND::BRA_NAT_SECOND(int16_t year, COMP_RECORD* record)
    : BRA_NAT_LOWER(year, record,
                    bra_lower_rules(kBraSecondSource, 2, &idx::BRAZILIAN_NATIONAL_CHAMPIONSHIP,
                                    &idx::BRAZILIAN_NATIONAL_THIRD_DIVISION)) {
  construct_national();
}

BRA_NAT_THIRD::BRA_NAT_THIRD(int16_t year, COMP_RECORD* record)
    : BRA_NAT_LOWER(year, record, bra_lower_rules(kBraThirdSource, 6, &idx::BRAZILIAN_NATIONAL_SECOND_DIVISION, nullptr)) {
  construct_national();
}

std::unique_ptr<STAGE_CALENDAR> BRA_NAT_LOWER::get_calendar(int32_t stage) {
  if (stage == -1) return league_phase_calendar(year, false);
  if (stage != 0) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = knockout_rounds(year, kBraLowerWinnerMoney);
  return table;
}

// The same test as in construct_national, so a division that was not built is not restarted
// either.
void BRA_NAT_LOWER::next_edition() {
  if (bra_world_has_pyramid()) BRA_NATIONAL::next_edition();
}

// There is one stage slot, so last_stage goes from -1 to 0, and a second call is reported without
// touching the running knock-out.
void BRA_NAT_LOWER::advance_stage() {
  if (last_stage >= 0) {
    report_failure(rules.source, __LINE__);
    return;
  }
  last_stage = 0;
  build_knockout_stage();
}

// Takes the first eight rows as they stand. With fewer than eight clubs build_knockout reports the
// failure, and the table keeps its normal sorting because freeze_order is not reached.
void BRA_NAT_LOWER::build_knockout_stage() {
  std::vector<CLUB*> places;
  for (int i = 0; rows && i < team_count && places.size() < 8; ++i) places.push_back(club_at(rows[i].club));
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(0);
  if (!table || !build_knockout(places, 0, 0, table->cup_rounds)) return;
  freeze_order();
}

int BRA_NAT_LOWER::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture, int) {
  if (!club) return 0;
  const COMP_RECORD* rec = record();
  if (stage == -1) {
    if (!staff_records) return 0;
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      staff_records->add_final_position(club, rec, year, kBraLowerPlaceCode, kBraLowerPlaceWeight);
    else if (outcome == ROW_RELEGATED)
      staff_records->add_relegation(club, rec);
    return 0;
  }
  if (stage != 0) return 0;
  TABLE_ROW* row = find_row(club);
  if (!row) return 0;
  if (outcome == CUP_TEAM_IN || outcome == CUP_TEAM_WINNER) reorder_after_win(club, fixture);
  // The swap in reorder_after_win can leave the old pointer on the opponent's row, and the outcome
  // below would then mark the wrong club.
  row = find_row(club);
  // Both finalists go up: their promotion is logged with the result.
  if (outcome == CUP_TEAM_WINNER) {
    if (staff_records) staff_records->add_league_title(club, rec);
    if (staff_records) staff_records->add_promotion(club, rec, 100);
    row->outcome = ROW_CHAMPIONS;
  } else if (outcome == CUP_TEAM_RUNNER_UP) {
    if (staff_records) staff_records->add_promotion(club, rec, 100);
    row->outcome = ROW_PROMOTED;
  } else if (outcome == CUP_TEAM_OUT) {
    // A quarter- or semi-final loser is finished at once; these divisions have no second knock-out
    // to drop into.
    row->outcome = ROW_OUT_OF_CONTENTION;
  }
  return 0;
}

// Gives false when it has no wording, so the caller can go on to LEAGUE's text. League-phase news
// has no fixture and comes as a headline or a sentence; a knock-out result has one and comes only
// as a headline, so a detailed request for a tie falls through.
bool bra_national_fate_text(COMP_TEXT* text, const CLUB* club, const COMP_RECORD* rec, int fate, const FIXTURE* fixture,
                            int detailed) {
  if (!text || !club) return false;
  const char* format = nullptr;
  if (!fixture && fate == ROW_QUALIFIED_FROM_GROUP)
    format = detailed ? "{}<%s Team Name>{} have qualified for the second phase of the {}<%s - First Division>{}."
                      : "{}<%s Team Name>{} qualify for second phase";
  else if (fixture && !detailed && fate == CUP_TEAM_WINNER)
    format = "{}<%s Team Name>{} win {}<%s - Competition>{}";
  else if (fixture && !detailed && fate == CUP_TEAM_RUNNER_UP)
    format = "{}<%s Team Name>{} lose in {}<%s - Competition>{} final";
  if (!format) return false;
  nat_fate_text(text, format, club, rec);
  return true;
}

int BRA_NAT_LOWER::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                                  int32_t value, int unused_3, int32_t second_value, int detailed_text, COMP_TEXT* text) {
  if (bra_national_fate_text(text, club_at(club_id), record(), fate, fixture, detailed_text)) return 1;
  return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value, detailed_text,
                                text);
}
