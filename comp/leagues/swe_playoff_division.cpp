/*
 * Runs a one-round play-off between two leagues that are separate objects. advance_stage waits for
 * the upper league, has its table outcomes set, then builds the stage from the row each table
 * marks for the play-off. When results come in, record_staff_honours and set_team_outcome write
 * back into whichever league the club belongs to, so this class also changes the upper division's
 * rows and statistics. Both tell the sides apart by the club's current division, so they have to
 * run before clubs are moved between divisions.
 */
#include "comp/leagues/swe_playoff_division.h"

#include "comp/comp_records.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

SWE_PLAYOFF_DIVISION::SWE_PLAYOFF_DIVISION(int16_t year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules,
                                           const SWE_PLAYOFF_RULES& playoff)
    : NAT_LEAGUE(year, record, rules, 1), playoff_rules(playoff) {}

// Looked up again on each call rather than stored, so callers have to handle null, both for rules
// that name no upper division and for a league that is not found.
LEAGUE* SWE_PLAYOFF_DIVISION::upper_division() const {
  return playoff_rules.upper ? nat_division(*playoff_rules.upper) : nullptr;
}

std::unique_ptr<STAGE_CALENDAR> SWE_PLAYOFF_DIVISION::get_calendar(int32_t stage) {
  if (stage != SWE_PLAYOFF_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = 0;
  table->cup_rounds = nat_cup_rounds(&playoff_rules.round, 1, year, playoff_rules.first_month);
  return table;
}

void SWE_PLAYOFF_DIVISION::advance_stage() {
  if (last_stage >= SWE_PLAYOFF_STAGE) {
    report_failure(rules.source, __LINE__);
    return;
  }
  // The club from above is known only once that league is over.
  LEAGUE* upper = upper_division();
  // Returning before last_stage changes lets a later call try again once the upper league is
  // complete.
  if (upper && !upper->is_complete(0, 1)) return;
  // playoff_clubs searches the upper table for its relegation play-off mark, so the outcomes have
  // to be set before build_playoff runs.
  if (upper) upper->set_table_outcomes();
  last_stage = SWE_PLAYOFF_STAGE;
  build_playoff();
}

// Takes the first marked row of each table. The rows pointers are tested because a league may have
// no table yet, in which case its slot stays null.
bool SWE_PLAYOFF_DIVISION::playoff_clubs(CLUB* out[2]) {
  out[0] = out[1] = nullptr;
  for (int i = 0; rows && i < team_count && !out[0]; ++i)
    if (rows[i].outcome == ROW_PROMOTION_PLAYOFF) out[0] = club_at(rows[i].club);
  LEAGUE* upper = upper_division();
  for (int i = 0; upper && upper->rows && i < upper->team_count && !out[1]; ++i)
    if (upper->rows[i].outcome == ROW_RELEGATION_PLAYOFF) out[1] = club_at(upper->rows[i].club);
  if (!out[0]) report_failure(rules.source, __LINE__, "the division has no promotion play-off club");
  return out[0] && out[1];
}

void SWE_PLAYOFF_DIVISION::build_playoff() {
  CLUB* clubs[2] = {};
  // A missing slot counts as complete, so the season still ends.
  if (!stages || stage_capacity <= SWE_PLAYOFF_STAGE || !playoff_clubs(clubs)) return;
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(SWE_PLAYOFF_STAGE);
  if (!table || table->cup_rounds.empty()) {
    report_failure(rules.source, __LINE__);
    return;
  }
  const int8_t seeds[2] = {0, 0};
  auto* stage = new CUP_STAGE(this, 2, clubs, 1, record(), table->cup_rounds.data(), year, SWE_PLAYOFF_STAGE, scope,
                              table->stage_code, SWE_PLAYOFF_WEIGHT, true, false, 0, seeds);
  // The slot owns its stage, so an earlier one is freed before being replaced. The new stage is in
  // its slot before the first round is advanced.
  delete stages[SWE_PLAYOFF_STAGE];
  stages[SWE_PLAYOFF_STAGE] = stage;
  stage->advance_round(0);
}

// The returned record id names the division the club played for, and club_fate_text uses it to
// choose the headline. Zero means that nothing was recorded here: no club, another outcome, or no
// table row.
int SWE_PLAYOFF_DIVISION::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience,
                                               const FIXTURE* fixture, int flag) {
  if (stage != SWE_PLAYOFF_STAGE)
    return NAT_LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  if (!club || (outcome != CUP_TEAM_WINNER && outcome != CUP_TEAM_RUNNER_UP && outcome != CUP_TEAM_OUT)) return 0;
  const bool won = outcome == CUP_TEAM_WINNER;
  LEAGUE* upper = upper_division();
  if (upper && club->division == upper->record_id) {
    TABLE_ROW* row = upper->find_row(club);
    if (!row) return 0;
    // This overwrites the play-off mark in the upper league's own table, so that the season change
    // finds a final outcome there.
    row->outcome = won ? ROW_OUT_OF_CONTENTION : ROW_RELEGATED;
    if (!won && staff_records) staff_records->add_relegation(club, upper->record());
    return upper->record_id;
  }
  TABLE_ROW* row = find_row(club);
  if (!row) return 0;
  row->outcome = won ? ROW_PROMOTED : ROW_OUT_OF_CONTENTION;
  if (won && staff_records) staff_records->add_promotion(club, record(), 50);
  return record_id;
}

int SWE_PLAYOFF_DIVISION::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                         int32_t value, int unused_3, int32_t second_value, int detailed,
                                         COMP_TEXT* text) {
  // A fixture's own stage takes precedence over the stage argument.
  const int32_t at = fixture ? int32_t{fixture->stage} : stage;
  if (text && !detailed && at == SWE_PLAYOFF_STAGE) {
    // The honours step answered the division the club played for.
    const bool from_above = playoff_rules.upper && unused_3 == *playoff_rules.upper && unused_3 != record_id;
    const char* headline = nullptr;
    if (fate == CUP_TEAM_WINNER)
      headline = from_above ? "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation"
                            : "{}<%s - Team Name(e.g.Brighton)>{} win promotion";
    else if (from_above && (fate == CUP_TEAM_RUNNER_UP || fate == CUP_TEAM_OUT))
      headline = playoff_rules.upper_loser_text;
    // A loser from this division has no headline here and falls through to the framework's text,
    // as does a null upper_loser_text.
    if (headline) {
      nat_fate_text(text, headline, club_at(club_id), nullptr);
      return 1;
    }
  }
  return NAT_LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
}

void SWE_PLAYOFF_DIVISION::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage != SWE_PLAYOFF_STAGE) {
    NAT_LEAGUE::set_team_outcome(club, stage, first, second, third);
    return;
  }
  LEAGUE* upper = upper_division();
  if (club && upper && club->division == upper->record_id) {
    auto place = [this](uint8_t v) -> uint8_t {
      return v == 1 ? playoff_rules.upper_first : v == 2 ? playoff_rules.upper_second : v;
    };
    // The qualified call bypasses any override in the upper division's class, which could remap
    // the bytes a second time. Stage -1 files them under that club's league, since the play-off is
    // not one of its stages.
    upper->LEAGUE::set_team_outcome(club, -1, place(first), place(second), place(third));
    return;
  }
  // Doubling leaves room between results: with offset -1, bytes 1 and 2 become 1 and 3.
  auto place = [this](uint8_t v) { return static_cast<uint8_t>(2 * v + playoff_rules.lower_offset); };
  NAT_LEAGUE::set_team_outcome(club, stage, place(first), place(second), place(third));
}
