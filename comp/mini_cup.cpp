/*
 * Lays out a four-club knockout over two days in three rounds: two semi-finals on the start date,
 * then two rounds of one tie each on the next day. The building constructor fills the teams,
 * creates the statistics, takes the calendar through setup_edition and only then maps the fixture
 * tree; the loading constructor reads the edition from its file instead. The start date and match
 * rules are saved as own fields, and get_calendar derives the rounds from them and the year.
 */
#include "comp/mini_cup.h"

#include <cstring>
#include <new>

#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "database/database.h"
#include "database/stadium.h"
#include "platform/failure.h"

namespace {
constexpr const char* kSource = "mini_cup";
constexpr int32_t MINI_CUP_VENUE_FIRST_ROUND = 1;
constexpr int32_t MINI_CUP_VENUE_FIXED = 16;  // the host's ground
constexpr int8_t MINI_CUP_FRIENDLY_KIND = 1;

void set_mini_cup_round(CUP_ROUND& round, int index, int16_t code, const DATE& start, const DATE& match, int year,
                        int8_t slot, int16_t rules, int32_t venue_kind, int16_t ties, int16_t entrants) {
  // Fields not set below stay 0. The draw is taken to lie in the edition year, while the match
  // offset is counted: a match on 1 January of the following year gets offset 1.
  std::memset(&round, 0, sizeof round);
  round.draw_day = static_cast<int16_t>(start.get_day_of_year());
  round.draw_year_offset = 0;
  round.match_day = static_cast<int16_t>(match.get_day_of_year());
  round.match_year_offset = static_cast<int8_t>(match.get_year() - year);
  round.time_slot = slot;
  round.round_code = code;
  round.round_index = static_cast<int16_t>(index);
  round.match_rules = rules;
  round.venue_kind = venue_kind;
  round.fixture_kind = MINI_CUP_FRIENDLY_KIND;
  round.team_slots = static_cast<int16_t>(2 * ties);
  round.tie_count = ties;
  round.new_entrants = entrants;
  round.legs = 1;
  // Zero would read as a real value in the last three fields, so they are put to -1; get_calendar
  // then fills two of the first round's moves.
  for (CUP_MATCH_MOVE& move : round.moves) move = {0, -1, -1, -1};
}
}  // namespace

MINI_CUP::MINI_CUP(CLUB* const clubs[MINI_CUP_TEAMS], const COMP_RECORD* rec, const DATE& start, int16_t edition_year,
                   int8_t team_scope, int16_t rules)
    : start_date(start), round_rules(rules) {
  year = edition_year;
  record_id = rec ? rec->id : -1;
  scope = team_scope;
  last_stage = -1;
  stage_capacity = 0;
  parent_stage = -1;
  stage_code = -1;
  subs_named = subs_allowed = 9;
  const CLUB* host = clubs ? clubs[0] : nullptr;
  const STADIUM* ground = stadium_of(host);
  venue_stadium = ground ? ground->id : -1;
  cup_teams = new (std::nothrow) CUP_TEAM[MINI_CUP_TEAMS];
  if (!cup_teams) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  // The count is raised only once the array exists, so a failed allocation leaves no count without
  // teams behind it.
  team_count = MINI_CUP_TEAMS;
  for (int j = 0; j < MINI_CUP_TEAMS; ++j) cup_teams[j] = {clubs && clubs[j] ? clubs[j]->id : -1, 0, CUP_TEAM_IN};
  stats = new (std::nothrow) COMP_STATS(this);
  if (!stats) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return;
  }
  // setup_edition returns 1 whatever take_calendar managed, so the test of rounds is what catches
  // a calendar that was not taken. The tree can be mapped only from existing rounds.
  if (setup_edition() != 1 || !rounds) {
    report_failure(kSource, __LINE__);
    return;
  }
  if (map_fixture_tree() != 1) report_failure(kSource, __LINE__);
}

MINI_CUP::MINI_CUP(const COMP_RECORD* rec) {
  record_id = rec ? rec->id : -1;
  load_from_disk(1);
}

MINI_CUP::~MINI_CUP() { free_edition(); }

int MINI_CUP::load_own_fields(std::FILE* f) {
  // The reading order must match save_own_fields: first the date, then the rules.
  if (!read_fields(f, &start_date) || !read_fields(f, &round_rules)) {
    cup_load_failed(kSource, __LINE__, file_name);
    return 0;
  }
  return 1;
}

void MINI_CUP::save_own_fields(std::FILE* f) {
  write_fields(f, &start_date);
  write_fields(f, &round_rules);
}

std::unique_ptr<STAGE_CALENDAR> MINI_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto calendar = std::unique_ptr<STAGE_CALENDAR>(new (std::nothrow) STAGE_CALENDAR);
  if (!calendar) {
    report_failure(kSource, __LINE__, nullptr, FailureKind::memory);
    return nullptr;
  }
  calendar->stage_code = 0;
  calendar->league = false;
  calendar->cup_rounds.resize(MINI_CUP_ROUNDS);
  CUP_ROUND* r = calendar->cup_rounds.data();
  const DATE next_day = start_date.add_days(1);
  // Two ties make four team slots, and all four clubs enter here. The later rounds take no new
  // entrants, so their clubs can come only from the semi-finals.
  set_mini_cup_round(r[0], 0, 130, start_date, start_date, year, 1, static_cast<int16_t>(round_rules | CUP_RULE_SPREAD),
                     MINI_CUP_VENUE_FIRST_ROUND, 2, MINI_CUP_TEAMS);
  set_mini_cup_round(r[1], 1, 150, start_date, next_day, year, 2, round_rules, MINI_CUP_VENUE_FIXED, 1, 0);
  set_mini_cup_round(r[2], 2, 140, start_date, next_day, year, 1, round_rules, MINI_CUP_VENUE_FIXED, 1, 0);
  // Both semi-finals stay on the first day, one in the evening and one in the afternoon,
  // without news of the move.
  const auto weekday = static_cast<int8_t>(start_date.get_weekday());
  r[0].moves[0] = {MINI_CUP_VENUE_FIXED, weekday, 2, 3};
  r[0].moves[1] = {MINI_CUP_VENUE_FIXED, weekday, 1, 3};
  return calendar;
}

int MINI_CUP::setup_edition() {
  take_calendar();
  return 1;
}
