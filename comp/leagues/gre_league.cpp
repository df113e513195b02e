/*
 * Runs the end of a Greek division's season and its change to the next edition. advance_stage
 * hands the points of each place to the subclass's plan_relegation_group, then either sends the
 * lowest places down at once or builds a small group as stage 0. Group results reach the
 * division's table through record_staff_honours and settle_relegation_group.
 * start_following_edition then frees the group, so settling has to come before it.
 */
#include "comp/leagues/gre_league.h"

#include "comp/league_stage.h"
#include "database/database.h"
#include "platform/failure.h"
#include "people/staff_records.h"

namespace {
using namespace eng_cal;
constexpr const char* kGreLeagueSource = "gre_league";
constexpr int kGreGroupRounds = 3;
const NAT_ROUND_ROW kGreGroupRows[kGreGroupRounds] = {
    {13, MAY, ENG_SUN, AFT, -1}, {20, MAY, ENG_SUN, AFT, -1}, {27, MAY, ENG_SUN, AFT, -1}};
}  // namespace

// Only the pointer to the rounds is kept, so the array must outlive the league; both divisions
// pass a constant at namespace level.
GRE_LEAGUE::GRE_LEAGUE(int16_t edition_year, COMP_RECORD* record, const NAT_DIVISION_RULES& rules, const GRE_ROUND* rounds,
                       int round_count)
    // A new game's first edition may build its relegation group; a loaded one keeps its own.
    : NAT_LEAGUE(edition_year, record, rules, 1), rounds_(rounds), round_rows_(round_count) {}

// The base setup runs first, so the place counts that set_year_places picks for the year have the
// last word.
int GRE_LEAGUE::setup_edition() {
  NAT_LEAGUE::setup_edition();
  set_year_places();
  league_flags = static_cast<int16_t>(league_flags | LEAGUE_PLAIN_ORDER);
  match_rounds = -1;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> GRE_LEAGUE::get_calendar(int32_t stage) {
  if (stage == 0) return nat_league_calendar(kGreGroupRows, kGreGroupRounds, year, nullptr, 0, GRE_RELEGATION_GROUP_CODE);
  if (stage != -1) return nullptr;
  std::vector<NAT_ROUND_ROW> rows;
  // 16 clubs need 2 x 15 = 30 rounds and 14 clubs need 2 x 13 = 26, so the four rows marked
  // first_year_only drop out in any year but GRE_FIRST_YEAR.
  for (int i = 0; i < round_rows_; ++i)
    if (year == GRE_FIRST_YEAR || !rounds_[i].first_year_only) rows.push_back(rounds_[i].row);
  return nat_league_calendar(rows.data(), static_cast<int>(rows.size()), year, nullptr, 0, 0);
}

LEAGUE* GRE_LEAGUE::relegation_group() {
  return stages && stage_capacity > 0 && last_stage >= 0 ? as_league_comp(stages[0]) : nullptr;
}

void GRE_LEAGUE::advance_stage() {
  if (last_stage >= stage_capacity - 1) {
    report_failure(rules.source, __LINE__);
    return;
  }
  // Points are filed by position, counted from 0, so nothing here relies on the order of the rows.
  // A row whose position is out of range is skipped, and a place nobody holds keeps 0 points.
  std::vector<int> points(static_cast<std::size_t>(team_count), 0);
  for (int i = 0; i < team_count; ++i)
    if (rows[i].position >= 0 && rows[i].position < team_count)
      points[static_cast<std::size_t>(rows[i].position)] = rows[i].overall.points;
  const GRE_GROUP_PLAN plan = plan_relegation_group(points);
  if (plan.members.empty()) {
    // No group: the places below the gap go down directly.
    free_stages();
    // This replaces the count from set_year_places, for example 4 instead of 2 in the premier
    // division's first edition, and must be in place before the outcomes are set again.
    bottom_places = static_cast<int8_t>(plan.direct);
    season_complete = 0;
    set_table_outcomes();
    season_complete = 1;
    return;
  }
  build_relegation_group(plan);
}

void GRE_LEAGUE::build_relegation_group(const GRE_GROUP_PLAN& plan) {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(0);
  std::vector<CLUB*> clubs;
  std::vector<TABLE_ROW*> league_rows;
  for (int place : plan.members)
    for (int i = 0; i < team_count; ++i)
      if (rows[i].position == place - 1 && club_at(rows[i].club)) {
        clubs.push_back(club_at(rows[i].club));
        league_rows.push_back(&rows[i]);
      }
  // A planned place with no club leaves fewer clubs than members; last_stage is then left as it
  // was and no row is changed.
  if (!table || clubs.size() != plan.members.size() || !stages) {
    report_failure(rules.source, __LINE__, "the relegation group cannot be built");
    return;
  }
  const int8_t places[4] = {0, 0, 0, static_cast<int8_t>(plan.group_relegated)};
  auto* group = new LEAGUE_STAGE(this, static_cast<int16_t>(clubs.size()), clubs.data(), 1, record(),
                                 table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()),
                                 win_points, draw_points, fixture_kind, tie_breaks, places, year, 0,
                                 GRE_RELEGATION_GROUP_CODE, weight, SCOPE_NATION_CLUBS, 0,
                                 LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT, -1, 0, PRIZE_NONE);
  stages[0] = group;
  last_stage = 0;
  // Each member keeps its league record in the group's table.
  for (std::size_t k = 0; k < clubs.size(); ++k) {
    league_rows[k]->outcome = ROW_RELEGATION_PLAYOFF;
    if (TABLE_ROW* row = group->find_row(clubs[k])) {
      nat_carry_record(*row, *league_rows[k]);
    }
  }
  // The carried records can change the order, so the sort waits until the last member has its own.
  group->sort_table();
}

// Any group outcome other than ROW_RELEGATED counts as staying, so the ROW_RELEGATION_PLAYOFF
// marks are gone before clubs are moved. Without a group the loop does nothing.
void GRE_LEAGUE::settle_relegation_group() {
  LEAGUE* group = relegation_group();
  for (int i = 0; group && group->rows && i < group->team_count; ++i)
    if (TABLE_ROW* row = find_row(club_at(group->rows[i].club)))
      row->outcome = group->rows[i].outcome == ROW_RELEGATED ? ROW_RELEGATED : ROW_OUT_OF_CONTENTION;
}

// A result of the group, stage 0, is written straight into the division's row; only the league's
// own stage, -1, goes on to the base.
int GRE_LEAGUE::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                     int flag) {
  if (stage == -1) return NAT_LEAGUE::record_staff_honours(club, outcome, stage, audience, fixture, flag);
  if (stage != 0) return 0;
  if (TABLE_ROW* row = find_row(club)) row->outcome = outcome == ROW_RELEGATED ? ROW_RELEGATED : ROW_OUT_OF_CONTENTION;
  // A club the group sends down is relegated from the division like the others.
  if (outcome == ROW_RELEGATED && club && staff_records) staff_records->add_relegation(club, record());
  return 0;
}

bool GRE_LEAGUE::start_following_edition(bool notify) {
  free_stages();
  last_stage = -1;
  return start_next_year(notify);
}
