/*
 * Runs the Scottish top division through its season and carries all four divisions into the next.
 * Setup keeps the first 33 rounds; daily_update() splits the table once every club has played
 * them, and get_calendar() dates the five group rounds. The split depends on a comparison rule and
 * a list of the first six clubs kept for the whole process, so both are rebuilt after loading.
 * next_edition() moves clubs along the chain, then starts this division and the lower ones. The
 * 1999 edition has no split.
 */
#include "comp/leagues/sco_prm.h"

#include <algorithm>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/league_stage.h"
#include "comp/leagues/sco_first.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kScoPrmSource = "sco_prm";
const ENG_DIVISION_RULES kScoPrmRules{"sco_prm", 12, 0, 0, 1, nullptr, &idx::SCOTTISH_FIRST_DIVISION, true, true, 10000, 10000,
                                   50000, 500000, 500000, false};
#define NO {{N, N}, {N, N}}
#define S_ {{ENG_SUN, AFT}, {N, N}}
#define SA(d, m, y) {d, m, y, ENG_SAT, AFT, S_}
const ENG_ROUND_ROW kScoPrmAutumn[21] = {
    SA(29, JUL, 0), SA(5, AUG, 0),  SA(12, AUG, 0), SA(19, AUG, 0), SA(26, AUG, 0), SA(9, SEP, 0),
    SA(16, SEP, 0), SA(23, SEP, 0), SA(30, SEP, 0), SA(14, OCT, 0), {17, OCT, 0, ENG_TUE, EVE, NO},
    SA(21, OCT, 0), SA(28, OCT, 0), SA(4, NOV, 0),  SA(11, NOV, 0), SA(18, NOV, 0), SA(25, NOV, 0),
    {29, NOV, 0, ENG_WED, EVE, NO}, SA(2, DEC, 0), SA(9, DEC, 0), SA(16, DEC, 0),
};
const ENG_ROUND_ROW kScoPrmSpring[10] = {
    {2, JAN, 1, ENG_TUE, EVE, NO}, {31, JAN, 1, ENG_WED, EVE, NO}, SA(3, FEB, 1), {7, FEB, 1, ENG_WED, EVE, NO},
    SA(10, FEB, 1), SA(24, FEB, 1), SA(3, MAR, 1), SA(17, MAR, 1), SA(31, MAR, 1), SA(7, APR, 1),
};
const ENG_ROUND_ROW kScoPrmLast[5] = {
    SA(14, APR, 1), {21, APR, 1, ENG_SAT, AFT, NO}, {28, APR, 1, ENG_SAT, AFT, NO}, SA(5, MAY, 1),
    {12, MAY, 1, ENG_SAT, AFT, NO},
};
const ENG_ROUND_ROW kScoPrmLast1999[3] = {
    SA(6, MAY, 1), {13, MAY, 1, ENG_SAT, AFT, NO}, {20, MAY, 1, ENG_SAT, AFT, NO},
};
#undef SA
#undef S_
#undef NO
// The holiday rounds 22 and 23 by d - 13.
const ENG_HOLIDAY_ROUND kScoPrmHoliday[7][2] = {
    {{20, DEC, AFT}, {26, DEC, EVE}}, {{21, DEC, AFT}, {26, DEC, EVE}}, {{22, DEC, AFT}, {26, DEC, EVE}},
    {{23, DEC, AFT}, {26, DEC, AFT}}, {{20, DEC, EVE}, {26, DEC, AFT}}, {{21, DEC, EVE}, {26, DEC, AFT}},
    {{22, DEC, EVE}, {26, DEC, AFT}},
};

// The clubs placed in the first six after their 33rd game. The table's comparison rule is
// a plain function, so the premier division keeps the groups here.
std::vector<int32_t>& championship_group() {
  static std::vector<int32_t> clubs;
  return clubs;
}
// Compares by group alone: a negative result puts a before b, and 0 says both are in the same
// group. A club of the lower six thus comes after one of the upper six whatever their points.
int split_rule(const TABLE_ROW* a, const TABLE_ROW* b) {
  const std::vector<int32_t>& top = championship_group();
  const int32_t club_a = a->club, club_b = b->club;  // packed rows: copied, never bound
  const bool a_top = std::find(top.begin(), top.end(), club_a) != top.end();
  const bool b_top = std::find(top.begin(), top.end(), club_b) != top.end();
  return a_top == b_top ? 0 : a_top ? -1 : 1;
}

LEAGUE* sco_division(int32_t record) { return as_league_comp(comp_object(record)); }
}  // namespace

int16_t SCO_PRM::division_size(int16_t year) { return year == 1999 ? 10 : kScoPrmRules.clubs; }

SCO_PRM::SCO_PRM(int16_t year, COMP_RECORD* record) : SCO_LEAGUE(year, record, kScoPrmRules, 0) {
  // Called in this constructor's body, where virtual calls already reach this class's overrides;
  // from a base constructor the same calls would end in the base versions.
  construct();
  // The rule is a function and is not saved: a loaded game after the split gets it back.
  if (complete && round_count == 4 && this->year != 1999) restore_split_rule();
}

int SCO_PRM::setup_edition() {
  ENG_LEAGUE::setup_edition();
  // Drops the split rule of the season before, which would otherwise go on ordering the new table
  // by the old first six.
  compare_rule = nullptr;
  if (year == 1999) {
    set_places(4, 0, 0, 1, 0);
    return 1;
  }
  // Three meetings of 12 clubs give 3 x 11 = 33 rounds, and the five after the split make 38. In
  // 1999 ten clubs meet four times, 4 x 9 = 36 rounds, and that is the whole season.
  set_places(3, 0, 0, 0, 1);
  match_rounds = 38;
  // The schedule covers the rounds before the split; the groups' rounds come with it.
  if (calendar.size() > static_cast<std::size_t>(SCO_SPLIT_GAMES)) calendar.resize(SCO_SPLIT_GAMES);
  calendar_count = static_cast<int16_t>(calendar.size());
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> SCO_PRM::get_calendar(int32_t stage) {
  const bool transition = year == 1999;
  if (stage == 0 || stage == 1) {
    if (transition) return nullptr;
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->league = true;
    table->stage_code = stage == 0 ? SCO_CHAMPIONSHIP_GROUP_CODE : SCO_RELEGATION_GROUP_CODE;
    table->league_rounds.assign(5, empty_round_record());
    const int days[5][2] = {{14, APR}, {21, APR}, {28, APR}, {5, MAY}, {12, MAY}};
    for (int i = 0; i < 5; ++i) set_league_round_date(table->league_rounds, i, days[i][0], days[i][1], 1, ENG_SAT, AFT, year, 0);
    return table;
  }
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  std::vector<ROUND_RECORD>& rounds = table->league_rounds;
  // The parts below have to fill every record: 21 autumn, 2 holiday, 10 spring and 5 last rounds
  // make 38, or 36 with the 3 last ones of 1999. Cutting to 33 in setup_edition() removes just the
  // last five.
  rounds.assign(transition ? 36 : 38, empty_round_record());
  eng_write_rounds(rounds, 0, kScoPrmAutumn, 21, year, true);
  // Rounds 22 and 23 by the day of December round 21 falls on.
  DATE date;
  date.set(rounds[20].day, static_cast<int16_t>(year + rounds[20].year_offset));
  const int d = date.get_month() == DEC ? date.get_day_of_month() : 0;
  // When 16 December is the Saturday, as in 2000, d is 16 and row 3 gives the afternoons of 23 and
  // 26 December. For 13 to 16 round 22 follows a week later, for 17 to 19 three days later in the
  // evening.
  if (d >= 13 && d <= 19) {
    for (int i = 0; i < 2; ++i) {
      const ENG_HOLIDAY_ROUND& h = kScoPrmHoliday[d - 13][i];
      set_league_round_date(rounds, 21 + i, h.day, h.month, 0, -1, h.slot, year, 0);
    }
  } else {
    report_failure(kScoPrmSource, __LINE__, "holiday reference round outside its days");
    set_league_round_date(rounds, 21, 22, DEC, 0, -1, EVE, year, 0);
    set_league_round_date(rounds, 22, 26, DEC, 0, -1, EVE, year, 0);
  }
  eng_write_rounds(rounds, 23, kScoPrmSpring, 10, year, true);
  if (transition)
    eng_write_rounds(rounds, 33, kScoPrmLast1999, 3, year, true);
  else
    eng_write_rounds(rounds, 33, kScoPrmLast, 5, year, true);
  return table;
}

bool SCO_PRM::daily_update(const DATE& date, int flag) {
  if (flag && round_count == 3 && year != 1999 && rows && team_count > 0) {
    bool all_played = true;
    // One club short of 33 games holds the split back for all. A split raises round_count to 4,
    // which keeps this check from running again that season; a failed one leaves it at 3, so a
    // later update tries again.
    for (int i = 0; i < team_count; ++i) all_played = all_played && rows[i].overall.played >= SCO_SPLIT_GAMES;
    if (all_played) split();
  }
  return LEAGUE::daily_update(date, flag);
}

bool SCO_PRM::split() {
  const std::vector<int32_t> top = eng_split_table(*this, 6, 1, kScoPrmSource);
  // Returning before anything is set keeps the round count and the rule from telling of a split
  // that did not happen.
  if (top.empty()) return false;
  round_count = 4;
  championship_group() = top;
  compare_rule = split_rule;
  return true;
}

void SCO_PRM::restore_split_rule() {
  // The positions after game 33 count, not the present ones: in the last five rounds the seventh
  // club can pass the sixth on points.
  championship_group() = eng_split_top_group(*this, SCO_SPLIT_GAMES, 6);
  compare_rule = split_rule;
}

void SCO_PRM::promote_and_relegate(int swap) {
  LEAGUE* chain[4] = {this, sco_division(idx::SCOTTISH_FIRST_DIVISION), sco_division(idx::SCOTTISH_SECOND_DIVISION),
                      sco_division(idx::SCOTTISH_THIRD_DIVISION)};
  // Every running division stores its positions before the first club moves. One that is not
  // running is null, and the pairs it belongs to are skipped.
  for (LEAGUE* d : chain)
    if (d) d->store_positions();
  for (int i = 0; i < 3; ++i)
    if (chain[i] && chain[i + 1]) move_clubs_between(chain[i], chain[i + 1], 1, swap, -1, -1);
}

void SCO_PRM::next_edition() {
  results_recorded = 0;
  const int16_t finished_year = year;
  promote_and_relegate(0);
  // In 1999 the second division relegates nobody while two clubs leave the third, so the third
  // drops from 10 to 8 and these two bring it back to 10.
  if (finished_year == 1999) {
    // The two clubs that join the league after the transition.
    for (int32_t newcomer : {idx::ELGIN_CITY, idx::PETERHEAD})
      if (CLUB* club = club_at(newcomer)) set_club_comp(club, comp_at(idx::SCOTTISH_THIRD_DIVISION), 0);
  }
  free_table();
  calendar.clear();
  calendar_count = 0;
  free_stages();
  if (stats) stats->start_new_edition(1);
  ++year;
  if (!start_edition(false)) return;
  // Club status, read after the move: the clubs that play in the third division next
  // season are at least semi-professional.
  if (LEAGUE* second = sco_division(idx::SCOTTISH_SECOND_DIVISION)) second->set_club_status(CLUB_SEMI_PROFESSIONAL, -3, ROW_RELEGATED, 0);
  // Both calls have to stay ahead of the loop below, which takes these divisions into their new
  // editions, because they read the finished season's outcomes.
  if (LEAGUE* third = sco_division(idx::SCOTTISH_THIRD_DIVISION)) third->set_club_status(CLUB_SEMI_PROFESSIONAL, ROW_PROMOTED, -3, 0);
  for (int32_t lower : {idx::SCOTTISH_FIRST_DIVISION, idx::SCOTTISH_SECOND_DIVISION, idx::SCOTTISH_THIRD_DIVISION})
    if (COMP* d = comp_object(lower); d && d != this) d->next_edition();
  notify_managers();
  renew_referees();
}

int SCO_PRM::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE*, int) {
  // Only the division's own table, stage -1, earns honours. ROW_PROMOTION_PLAYOFF here means a
  // place in the championship group, hence the group's code in the record.
  if (!club || !staff_records || stage != -1) return 0;
  if (outcome == ROW_CHAMPIONS)
    staff_records->add_league_title(club, record());
  else if (outcome == ROW_PROMOTION_PLAYOFF)
    staff_records->add_final_position(club, record(), year, SCO_CHAMPIONSHIP_GROUP_CODE, 40);
  else if (outcome == ROW_RELEGATED)
    staff_records->add_relegation(club, record());
  return 0;
}

int SCO_PRM::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                            int32_t value, int unused_3, int32_t second_value, int detailed_text, COMP_TEXT* text) {
  // Despite its name unused_1 matters: a value above 0 hands the call to the base class, as do any
  // other fate, a given fixture and a null text.
  if (fate != FATE_PLAYOFF_PLACE || fixture || unused_1 > 0 || !text)
    return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value,
                                  detailed_text, text);
  const CLUB* club = club_at(club_id);
  const TEXT_NAME team = club_text_name(club);
  char out[500] = "";
  text->clear();
  if (detailed_text) {
    const TEXT_NAME comp = comp_text_name(record(), false);
    format_text(out, sizeof out,
                "{}<%s Team Name>{} have qualified for the championship group stage of the {}<%s - Premier "
                "Division>{}.",
                team.cls, team.cls, comp.cls, comp.cls, team.text, comp.text);
    text->set_text(out);
    if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
    if (comp.text[0]) text->add_link(comp.text, LINK_COMPETITION, record_id);
    return 1;
  }
  format_text(out, sizeof out, "{}<%s Team Name>{} qualify for championship group", team.cls, team.cls, team.text);
  text->set_text(out);
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  return 1;
}

void SCO_PRM::set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) {
  if (year == 1999 && second == 10) second = 9;
  LEAGUE::set_team_outcome(club, unused, first, second, third);
}
