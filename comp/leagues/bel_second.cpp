/*
 * Plays an 18-club league in which one club goes up as champion and another through a four-club
 * play-off. process_fixture enters league results a second time in the table of the period they
 * belong to, creating those tables as they are needed. set_table_outcomes gives period winners
 * play-off places, advance_stage fills the remaining ones from the league table and builds the
 * play-off, and record_staff_honours writes its result back into the league rows. period_done,
 * saved with the game, remembers which periods are settled.
 */
#include "comp/leagues/bel_second.h"

#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/leagues/bel_first.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "comp/comp_file.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kBelSecondSource = "bel_second";
constexpr int kBelSecondPlayoffClubs = 4;
constexpr int16_t kBelSecondPeriodCodes[3] = {1081, 1082, 1083};
// Rounds count from 0, so the periods are rounds 0 to 9, 10 to 21 and 22 to 33, with 10, 12 and 12
// matches. process_fixture writes these lengths out again, so both places must change together.
constexpr int kBelSecondPeriodStart[3] = {0, 10, 22};

// The single promotion place is the champion's; the second club to go up comes from the play-off
// that advance_stage builds. Two clubs go down.
NAT_DIVISION_RULES bel_second_rules() {
  return {{kBelSecondSource, 18, 1, 0, 2, &idx::BELGIAN_FIRST_DIVISION, &idx::BELGIAN_THIRD_DIVISION, false, false, -1, -1,
           10000, 0, 0, false},
          BEL_LEAGUE_BODY, 4, 3, {TIE_BREAK_WINS, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, NAT_SCAN::stop, false};
}

const NAT_ROUND_ROW kBelSecondRounds[34] = {
    {23, AUG, ENG_WED, EVE, N}, {30, AUG, ENG_WED, EVE, N}, {3, SEP, ENG_SUN, AFT, N}, {10, SEP, ENG_SUN, AFT, N},
    {17, SEP, ENG_SUN, AFT, N}, {24, SEP, ENG_SUN, AFT, N}, {1, OCT, ENG_SUN, AFT, N}, {8, OCT, ENG_SUN, AFT, N},
    {15, OCT, ENG_SUN, AFT, N}, {22, OCT, ENG_SUN, AFT, N}, {29, OCT, ENG_SUN, AFT, N}, {12, NOV, ENG_SUN, AFT, N},
    {19, NOV, ENG_SUN, AFT, N}, {26, NOV, ENG_SUN, AFT, N}, {3, DEC, ENG_SUN, AFT, N}, {10, DEC, ENG_SUN, AFT, N},
    {17, DEC, ENG_SUN, AFT, N}, {7, JAN, ENG_SUN, AFT, N}, {14, JAN, ENG_SUN, AFT, N}, {21, JAN, ENG_SUN, AFT, N},
    {28, JAN, ENG_SUN, AFT, N}, {4, FEB, ENG_SUN, AFT, N}, {11, FEB, ENG_SUN, AFT, N}, {18, FEB, ENG_SUN, AFT, N},
    {25, FEB, ENG_SUN, AFT, N}, {4, MAR, ENG_SUN, AFT, N}, {11, MAR, ENG_SUN, AFT, N}, {18, MAR, ENG_SUN, AFT, N},
    {25, MAR, ENG_SUN, AFT, N}, {8, APR, ENG_SUN, AFT, N}, {15, APR, ENG_SUN, AFT, N}, {22, APR, ENG_SUN, AFT, N},
    {29, APR, ENG_SUN, AFT, N}, {6, MAY, ENG_SUN, AFT, N},
};
// Six rounds are two meetings of four clubs, 2 x 3.
const NAT_ROUND_ROW kBelSecondPlayoff[6] = {
    {13, MAY, ENG_SUN, EVE, N}, {17, MAY, ENG_THU, EVE, N}, {20, MAY, ENG_SUN, EVE, N},
    {24, MAY, ENG_THU, EVE, N}, {27, MAY, ENG_SUN, EVE, N}, {31, MAY, ENG_THU, EVE, N},
};

void bel_second_fate_text(COMP_TEXT* text, const char* format, const CLUB* club, const COMP_RECORD* rec, bool with_comp) {
  nat_fate_text(text, format, club, with_comp ? rec : nullptr);
}
}  // namespace

// period counts from 1 here, while the class counts from 0, so the caller adds one. Without a club
// or a news object nothing is sent.
void bel_period_news(const CLUB* club, int period, int32_t record) {
  if (!club || !news) return;
  NEWS_ITEM item(NEWS_PERIOD_PLAYOFF_PLACE, 0);
  item.set_param(0, club->id);
  item.set_param(1, period);
  item.set_param(2, record);
  news->add_for_division(&item, comp_at(record));
}

// The stage has no rounds of its own, hence the null calendar with length 0: its table is filled
// with the parent's results. Points, tie-breaks and weight come from the parent so that both
// tables rank clubs alike. The 1 in places marks the leader for the promotion play-off, the
// outcome set_table_outcomes waits for. The caller owns the new object.
LEAGUE_STAGE* bel_period_stage(LEAGUE* parent, CLUB* const* clubs, int16_t count, int16_t games, int8_t index,
                               int16_t code) {
  const int8_t places[4] = {0, 1, 0, 0};
  return new LEAGUE_STAGE(parent, count, clubs, 1, parent->record(), nullptr, 0, parent->win_points, parent->draw_points,
                          parent->fixture_kind, parent->tie_breaks, places, parent->year, index, code, parent->weight,
                          parent->scope, 0, LEAGUE_PROMOTION, games, 0, PRIZE_NONE);
}

// Accepts 0 and 1 and stops at the first short read or other value. Flags read before the failure
// have already been written to the array, which is why load_own_fields passes a local one.
bool bel_read_period_flags(std::FILE* file, uint8_t* flags, int count, const char* source) {
  for (int i = 0; i < count; ++i) {
    if (!file || !read_fields(file, &flags[i])) {
      report_failure(source, __LINE__, "short period flags", FailureKind::load_game);
      return false;
    }
    if (flags[i] > 1) {
      report_failure(source, __LINE__, "a period flag out of range", FailureKind::load_game);
      return false;
    }
  }
  return true;
}

int16_t BEL_SECOND::division_size(int16_t) { return bel_second_rules().base.clubs; }

BEL_SECOND::BEL_SECOND(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, bel_second_rules(), kPlayoffStage + 1) {
  construct();
}

int BEL_SECOND::setup_edition() {
  NAT_LEAGUE::setup_edition();
  bottom_places = 2;
  bottom_playoff_places = 1;
  period_done = {0, 0, 0};
  // The first season's third division is still two records until it merges them.
  if (chain_next == -1 && (eng_division_has_clubs(idx::BELGIAN_THIRD_DIVISION_A) ||
                           eng_division_has_clubs(idx::BELGIAN_THIRD_DIVISION_B)))
    chain_next = idx::BELGIAN_THIRD_DIVISION;
  return 1;
}

// load_own_fields reports trouble through own_fields_bad_, which is cleared first so that an
// earlier load cannot affect this one. A raised flag turns a result of 1 into 0; other results
// pass through unchanged.
int BEL_SECOND::load_from_disk(int flag) {
  own_fields_bad_ = false;
  const int loaded = NAT_LEAGUE::load_from_disk(flag);
  return loaded == 1 && own_fields_bad_ ? 0 : loaded;
}

// The last period that has started by this round wins: round 15 has reached 0 and 10 but not 22,
// so it belongs to period 1.
int BEL_SECOND::period_of_round(int round) {
  int period = 0;
  for (int p = 0; p < kPeriods; ++p)
    if (round >= kBelSecondPeriodStart[p]) period = p;
  return period;
}

// Period p is kept as stage p. A period beyond last_stage gives null, which process_fixture takes
// as the sign to create its table.
LEAGUE* BEL_SECOND::period_stage(int period) {
  if (period < 0 || period >= kPeriods || period > last_stage) return nullptr;
  return as_league_comp(get_stage(period));
}

// The base class enters the result in the league first, and its return value is passed on. The
// period follows the fixture's round and not the date, so a match of round 8 played after round 10
// still counts in period 0.
int BEL_SECOND::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  const int entered = NAT_LEAGUE::process_fixture(fixture, match);
  if (!fixture || fixture->stage != -1 || parent_stage != -1 || !rows || !stages) return entered;
  const int period = period_of_round(fixture->round_index);
  // Starting from 0 also creates earlier periods that have no table yet. last_stage must rise with
  // them; otherwise period_stage would go on returning null and the next result would build the
  // table anew, losing what it held.
  for (int p = 0; p <= period; ++p) {
    if (period_stage(p)) continue;
    std::vector<CLUB*> clubs;
    for (int i = 0; i < team_count; ++i) clubs.push_back(club_at(rows[i].club));
    const int16_t games = p == 0 ? 10 : 12;
    delete stages[p];
    stages[p] = bel_period_stage(this, clubs.data(), team_count, games, static_cast<int8_t>(p), kBelSecondPeriodCodes[p]);
    if (last_stage < p) last_stage = p;
  }
  // The period table counts the result too; the statistics have it once, from the league.
  if (LEAGUE* stage = period_stage(period)) {
    TABLE_SET set = stage->own_table();
    stage->enter_result(fixture, set, 1, nullptr, nullptr);
    stage->last_result_date = current_date;
  }
  return entered;
}

// The league's own outcomes are set first, so a period winner that already has one there is
// recognised and gets no second place.
void BEL_SECOND::set_table_outcomes() {
  NAT_LEAGUE::set_table_outcomes();
  // One period a call: the first whose winner is not dealt with yet.
  int period = 0;
  while (period < kPeriods && period_done[static_cast<std::size_t>(period)]) ++period;
  if (period == kPeriods) return;
  LEAGUE* stage = period_stage(period);
  // A period is settled once its table has marked its leader for the play-off. Until then the
  // method returns, and later periods wait behind this one.
  if (!stage || !stage->rows || stage->team_count <= 0 || stage->rows[0].outcome != ROW_PROMOTION_PLAYOFF) return;
  CLUB* club = club_at(stage->rows[0].club);
  TABLE_ROW* row = find_row(club);
  if (row && row->outcome == ROW_OUTCOME_NONE) {
    // This call must come before the outcome is written: set_team_outcome returns early for a row
    // already marked ROW_PROMOTION_PLAYOFF, so in the other order these places would be lost.
    set_team_outcome(club, -1, 2, 2, 7);
    row->outcome = ROW_PROMOTION_PLAYOFF;
    bel_period_news(club, period + 1, record_id);
  }
  // A winner that already holds a place passes nothing on.
  period_done[static_cast<std::size_t>(period)] = 1;
}

// Works down from the top and so needs the sorted table that advance_stage prepares. Rows with an
// outcome, such as a promoted champion's, are passed over. Three different period winners leave
// one place to fill; if one of two holders won two periods, two places are filled.
void BEL_SECOND::top_up_playoff_places() {
  int holding = 0;
  for (int i = 0; rows && i < team_count; ++i) holding += rows[i].outcome == ROW_PROMOTION_PLAYOFF ? 1 : 0;
  for (int i = 0; rows && i < team_count && holding < kBelSecondPlayoffClubs; ++i) {
    if (rows[i].outcome != ROW_OUTCOME_NONE) continue;
    CLUB* club = club_at(rows[i].club);
    set_team_outcome(club, -1, 2, 2, 7);
    rows[i].outcome = ROW_PROMOTION_PLAYOFF;
    result_news(club, ROW_PROMOTION_PLAYOFF, -1, nullptr, 0);
    ++holding;
  }
}

// Stages before the play-off are just counted here, because process_fixture builds the period
// tables. For the play-off the table is sorted, the free places are filled, and the four marked
// clubs are taken in table order. With fewer than four clubs or no calendar, the failure is
// reported and no stage is made.
void BEL_SECOND::advance_stage() {
  if (last_stage >= kPlayoffStage || !stages) {
    report_failure(kBelSecondSource, __LINE__);
    return;
  }
  ++last_stage;
  if (last_stage != kPlayoffStage) return;
  sort_table();
  top_up_playoff_places();
  std::vector<CLUB*> clubs;
  for (int i = 0; rows && i < team_count && static_cast<int>(clubs.size()) < kBelSecondPlayoffClubs; ++i)
    if (rows[i].outcome == ROW_PROMOTION_PLAYOFF) clubs.push_back(club_at(rows[i].club));
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(kPlayoffStage);
  if (static_cast<int>(clubs.size()) < kBelSecondPlayoffClubs || !table) {
    report_failure(kBelSecondSource, __LINE__, "the promotion play-off has too few clubs");
    return;
  }
  // The 1 stands first here but second in bel_period_stage: the play-off's winner is promoted,
  // while a period's winner gains a play-off place.
  const int8_t places[4] = {1, 0, 0, 0};
  stages[kPlayoffStage] =
      new LEAGUE_STAGE(this, kBelSecondPlayoffClubs, clubs.data(), 2, record(), table->league_rounds.data(),
                       static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points, fixture_kind, tie_breaks,
                       places, year, kPlayoffStage, BEL_PLAYOFF_CODE, 20, scope, 0, LEAGUE_MARK_OUT | LEAGUE_PROMOTION, -1,
                       0, PRIZE_NONE);
}

std::unique_ptr<STAGE_CALENDAR> BEL_SECOND::get_calendar(int32_t stage) {
  if (stage == -1) return nat_league_calendar(kBelSecondRounds, 34, year, nullptr, 0, 0);
  if (stage == kPlayoffStage) return nat_league_calendar(kBelSecondPlayoff, 6, year, nullptr, 0, BEL_PLAYOFF_CODE);
  return nullptr;
}

int BEL_SECOND::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE*, int) {
  if (!club) return 0;
  if (stage == -1) {
    nat_promoting_league_honours(club, outcome, record(), year, BEL_PLAYOFF_CODE, 45);
    return 0;
  }
  // A period's own places make no news: its winner's news is the period's.
  if (stage < kPlayoffStage) return -1;
  // The play-off's result is carried into the club's league row, because BEL_FIRST exchanges clubs
  // through the league object. The winner's row becomes promoted, and a loser's play-off mark is
  // removed so that it ends the season without an outcome.
  TABLE_ROW* row = find_row(club);
  if (!row) return 0;
  if (outcome == ROW_PROMOTED) {
    row->outcome = ROW_PROMOTED;
    if (staff_records) staff_records->add_promotion(club, record(), 50);
  } else if (row->outcome == ROW_PROMOTION_PLAYOFF) {
    row->outcome = ROW_OUTCOME_NONE;
  }
  return 0;
}

int BEL_SECOND::club_fate_text(int32_t club_id, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                               int unused_3, int32_t second_value, int detailed_text, COMP_TEXT* text) {
  // Just the play-off's final standing has its own wording; texts about a single fixture or
  // another stage come from LEAGUE.
  if (stage != kPlayoffStage || fixture || !text)
    return LEAGUE::club_fate_text(club_id, fate, stage, unused_2, fixture, value, unused_3, second_value, detailed_text,
                                  text);
  const CLUB* club = club_at(club_id);
  if (fate == ROW_PROMOTED) {
    // The detailed wording names the competition as well as the club, while the short one has a
    // single name to fill. The last argument therefore decides whether the record is passed on.
    bel_second_fate_text(text,
                  detailed_text ? "{}<%s - Team Name(e.g.Brighton)>{} have finished top of the {}<%s - "
                                  "Competition(e.g.Scottish First Division)>{} playoff group."
                                : "{}<%s - Team Name(e.g.Brighton)>{} win promotion",
                  club, record(), detailed_text != 0);
    return 1;
  }
  if (fate == ROW_OUT_OF_CONTENTION) {
    bel_second_fate_text(text,
                  detailed_text ? "{}<%s - Team Name(e.g.Brighton)>{} have failed to finish top of the {}<%s - "
                                  "Competition(e.g.Scottish First Division)>{} playoff group."
                                : "{}<%s - Team Name(e.g.Brighton)>{} miss out on promotion",
                  club, record(), detailed_text != 0);
    return 1;
  }
  return 0;
}

void BEL_SECOND::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage == -1) {
    // A play-off club keeps the places its play-off place gave it.
    const TABLE_ROW* row = find_row(club);
    if (row && row->outcome == ROW_PROMOTION_PLAYOFF) return;
    // Places 2 to 5 lead to the four-club play-off, so a club whose best place is 4th can still
    // become 2nd, and one whose worst is 3rd can still end 5th. The values 2, 2 and 7 given with a
    // play-off place pass through unchanged.
    if (second >= 2 && second <= 5) second = 2;
    if (third >= 2 && third <= 5) third = 5;
  } else if (stage == kPlayoffStage) {
    // The champion holds 1st place, so play-off places move down by one: its winner counts as 2nd
    // and its last club as 5th.
    ++first;
    ++second;
    ++third;
  }
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

void BEL_SECOND::next_edition() {
  // The new season's periods start unsettled; a flag left at 1 would make set_table_outcomes skip
  // that period's winner.
  period_done = {0, 0, 0};
  NAT_LEAGUE::next_edition();
}

// Reads the flags and then the two reserved numbers, the order in which save_own_fields writes
// them. Everything goes into locals first, so a failed read leaves the members as they were. The
// raised own_fields_bad_ lets load_from_disk turn the whole load into a failure.
int BEL_SECOND::load_own_fields(std::FILE* file) {
  uint8_t flags[kPeriods] = {};
  int32_t spare[2] = {};
  if (!bel_read_period_flags(file, flags, kPeriods, kBelSecondSource)) {
    own_fields_bad_ = true;
    return 0;
  }
  if (!read_fields(file, spare, 2)) {
    report_failure(kBelSecondSource, __LINE__, "short own fields", FailureKind::load_game);
    own_fields_bad_ = true;
    return 0;
  }
  for (int p = 0; p < kPeriods; ++p) period_done[static_cast<std::size_t>(p)] = flags[p];
  reserved = {spare[0], spare[1]};
  return 1;
}

// A change to the order or sizes here needs the same change in load_own_fields. The reserved
// numbers are written back as they were loaded, which keeps the layout whole.
void BEL_SECOND::save_own_fields(std::FILE* file) {
  if (!file) return;
  write_fields(file, period_done.data(), kPeriods);
  write_fields(file, reserved.data(), 2);
}
