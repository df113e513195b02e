/*
 * Runs a season in two phases: six groups first, then two cup play-offs side by side. fill_table
 * fills the league's own table and has build_groups make the other five groups as stages.
 * advance_stage then picks the play-off clubs by the outcome codes on the group rows, and
 * record_staff_honours writes the play-off results back onto those same rows. A slot in stages may
 * be empty, so code that walks the tables skips null ones. promoted_from_lower is filled along
 * with the play-offs, has its own save and load step, and holds -1 where no club comes up.
 */
#include "comp/leagues/swe_second.h"

#include <algorithm>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/leagues/swe_first.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kSweSecondSource = "swe_second";
constexpr int8_t kSweSecondNoSlot = -1;
constexpr int8_t kSweSecondWeight = 20;
constexpr int16_t kSweSecondFlags = LEAGUE_PROMOTION | LEAGUE_PLAIN_ORDER;
constexpr int16_t kSweNorthCode = 1132;  // 1133 .. 1137 the groups of stages 0-4
constexpr int16_t kSwePromotionCode = 1080;
constexpr int16_t kSweRelegationCode = 1106;
constexpr int16_t kSweGroupWinnerCode = 1112;
constexpr int kSweLowerLimit = 400;
// Twelve clubs that come up directly plus twelve that enter the relegation play-off.
// build_playoffs cuts the pool at both numbers, so this has to change together with
// SWE_DIRECT_PROMOTIONS.
constexpr int kSweLowerMinimum = 24;
constexpr int16_t kSweSecondLevel = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;

// Built anew on each call, so the North record's id is the one idx holds when a league is
// constructed. The relegation play-off place is not among these values; setup_edition adds it.
NAT_DIVISION_RULES swe_second_rules() {
  return {{kSweSecondSource, SWE_GROUP_CLUBS, 0, 1, 2, &idx::SWEDISH_FIRST_DIVISION, nullptr, false, true, -1, -1, 0, 0, 0,
           false},
          SWE_LEAGUE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          kSweSecondFlags, idx::SWEDISH_SECOND_DIVISION_NORTH, NAT_SCAN::report_and_go_on, false};
}

#define SWE_SECOND_SUN(d, m) {d, m, ENG_SUN, AFT, kSweSecondNoSlot}
// Twelve clubs meeting twice need 2 x 11 = 22 rounds, and all six groups share these dates.
const NAT_ROUND_ROW kSweSecondRounds[22] = {
    SWE_SECOND_SUN(6, APR),  SWE_SECOND_SUN(13, APR), SWE_SECOND_SUN(20, APR), SWE_SECOND_SUN(27, APR),
    SWE_SECOND_SUN(4, MAY),  SWE_SECOND_SUN(11, MAY), SWE_SECOND_SUN(18, MAY), SWE_SECOND_SUN(7, JUN),
    SWE_SECOND_SUN(19, JUL), SWE_SECOND_SUN(2, AUG),  SWE_SECOND_SUN(9, AUG),  SWE_SECOND_SUN(16, AUG),
    SWE_SECOND_SUN(23, AUG), SWE_SECOND_SUN(30, AUG), SWE_SECOND_SUN(6, SEP),  SWE_SECOND_SUN(13, SEP),
    SWE_SECOND_SUN(20, SEP), SWE_SECOND_SUN(4, OCT),  SWE_SECOND_SUN(18, OCT), SWE_SECOND_SUN(25, OCT),
    {31, OCT, ENG_SAT, AFT, kSweSecondNoSlot},       SWE_SECOND_SUN(8, NOV),
};
#undef SWE_SECOND_SUN
// Two legs a week apart at the clubs' grounds; the relegation play-off's second round
// draws its six lower winners against the six second-division clubs.
const NAT_CUP_ROW kSwePromotionRound[1] = {
    {9, NOV, ENG_MON, 15, NOV, ENG_SUN, AFT, 0, 160, 6, 3, 6, 0, 2, 7, 0, 0, kSweSecondLevel, 5, 0, 0, 0}};
// The first round brings twelve lower clubs down to six over six ties; the second adds the six
// group clubs and again has twelve clubs in six ties. The 12 + 6 = 18 entrants in build_playoffs
// must match the newcomers of these two rows.
const NAT_CUP_ROW kSweRelegationRounds[2] = {
    {9, NOV, ENG_MON, 15, NOV, ENG_SUN, AFT, 0, 10, 12, 6, 12, 0, 2, 7, 0, 0, kSweSecondLevel, 5, 0, 0, 0},
    {23, NOV, ENG_MON, 29, NOV, ENG_SUN, AFT, 0, 20, 12, 6, 6, 12, 2, 7, 0, CUP_RULE_SEEDED, kSweSecondLevel, 5, 0, 0, 0}};

// The index is tested first: a division that was not found is negative, and a club without a
// division could otherwise match it.
bool swe_second_is_swedish_lower(const CLUB& club) {
  return idx::SWEDISH_LOWER_DIVISION >= 0 && club.division == idx::SWEDISH_LOWER_DIVISION && club.nation == idx::SWEDEN;
}
}  // namespace

SWE_SECOND::SWE_SECOND(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, swe_second_rules(), SWE_SECOND_STAGES) {
  promoted_from_lower.fill(-1);
  construct();
}

// Entry g belongs to stage g - 1: entry 0 is the league's own table and entry 5 is stage 4.
// build_groups, group_tables and table_of all rely on this shift, so they depend on the order
// here.
std::array<int32_t, SWE_GROUPS> SWE_SECOND::group_records() {
  return {idx::SWEDISH_SECOND_DIVISION_NORTH,         idx::SWEDISH_SECOND_DIVISION_EAST_SVEALAND,
          idx::SWEDISH_SECOND_DIVISION_WEST_SVEALAND, idx::SWEDISH_SECOND_DIVISION_EAST_GOTALAND,
          idx::SWEDISH_SECOND_DIVISION_WEST_GOTALAND, idx::SWEDISH_SECOND_DIVISION_SOUTH_GOTALAND};
}

// With twelve clubs the places become one play-off place at the top, eight clubs untouched, one
// play-off place for the tenth and two relegated. build_groups copies places and weight into the
// stages, so they must be set before it runs.
int SWE_SECOND::setup_edition() {
  NAT_LEAGUE::setup_edition();
  bottom_playoff_places = 1;
  weight = kSweSecondWeight;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> SWE_SECOND::get_calendar(int32_t stage) {
  if (stage >= -1 && stage <= SWE_LAST_GROUP_STAGE)
    return nat_league_calendar(kSweSecondRounds, 22, year, nullptr, 0, static_cast<int16_t>(kSweNorthCode + 1 + stage), JAN);
  if (stage != SWE_PROMOTION_PLAYOFF && stage != SWE_RELEGATION_PLAYOFF) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  const bool promotion = stage == SWE_PROMOTION_PLAYOFF;
  table->stage_code = promotion ? kSwePromotionCode : kSweRelegationCode;
  table->cup_rounds =
      promotion ? nat_cup_rounds(kSwePromotionRound, 1, year, JAN) : nat_cup_rounds(kSweRelegationRounds, 2, year, JAN);
  return table;
}

bool SWE_SECOND::fill_table() {
  if (!NAT_LEAGUE::fill_table()) return false;
  bar_b_teams();
  promoted_from_lower.fill(-1);
  build_groups();
  return true;
}

void SWE_SECOND::build_groups() {
  // A group without its twelve clubs is an empty slot, which counts as complete.
  last_stage = SWE_LAST_GROUP_STAGE;
  if (!stages || stage_capacity < SWE_SECOND_STAGES) {
    report_failure(kSweSecondSource, __LINE__);
    return;
  }
  const std::array<int32_t, SWE_GROUPS> groups = group_records();
  for (int32_t s = 0; s <= SWE_LAST_GROUP_STAGE; ++s) {
    // The slot owns its stage, so an earlier one is freed first. Clearing it at once means a group
    // that fails below does not leave its former table in view.
    delete stages[s];
    stages[s] = nullptr;
    const int32_t group = groups[static_cast<std::size_t>(s + 1)];
    std::vector<CLUB*> clubs =
        nat_scan_clubs(record_id, group, SWE_GROUP_CLUBS, NAT_SCAN::report_and_go_on, kSweSecondSource);
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(s);
    // A missing record, calendar or club costs just this group, and the loop goes on. The
    // promotion play-off will then lack a winner and not be built.
    if (group < 0 || !table || static_cast<int>(clubs.size()) < SWE_GROUP_CLUBS) {
      report_failure(kSweSecondSource, __LINE__, "a second-division group has too few clubs");
      continue;
    }
    const int8_t places[4] = {top_places, top_playoff_places, bottom_playoff_places, bottom_places};
    auto* stage = new LEAGUE_STAGE(this, SWE_GROUP_CLUBS, clubs.data(), 2, record(), table->league_rounds.data(),
                                   static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points,
                                   fixture_kind, tie_breaks, places, year, static_cast<int8_t>(s), table->stage_code,
                                   weight, scope, 0, league_flags, -1, 0, PRIZE_NONE);
    stages[s] = stage;
    TABLE_SET set = stage->own_table();
    bar_b_teams(&set);
  }
}

std::array<LEAGUE*, SWE_GROUPS> SWE_SECOND::group_tables() {
  std::array<LEAGUE*, SWE_GROUPS> out{};
  out[0] = rows ? this : nullptr;
  for (int32_t s = 0; s <= SWE_LAST_GROUP_STAGE; ++s)
    out[static_cast<std::size_t>(s + 1)] = last_stage >= s ? as_league_comp(get_stage(s)) : nullptr;
  return out;
}

LEAGUE* SWE_SECOND::table_of(const CLUB* club) {
  if (!club) return nullptr;
  const std::array<int32_t, SWE_GROUPS> groups = group_records();
  const std::array<LEAGUE*, SWE_GROUPS> tables = group_tables();
  // The -1 test keeps a club without a group from matching a group record that was itself not
  // found. Even a match can return null, when that group was not built.
  for (int g = 0; g < SWE_GROUPS; ++g)
    if (club->group != -1 && club->group == groups[static_cast<std::size_t>(g)]) return tables[static_cast<std::size_t>(g)];
  report_failure(kSweSecondSource, __LINE__, "a club whose group is none of the second division's");
  return nullptr;
}

int16_t SWE_SECOND::get_team_ids(std::vector<int32_t>& ids) {
  ids.clear();
  for (LEAGUE* table : group_tables())
    for (int i = 0; table && table->rows && i < table->team_count; ++i) ids.push_back(int32_t{table->rows[i].club});
  return static_cast<int16_t>(ids.size());
}

// The flag is cleared first so that an earlier failed load does not spoil this one. If
// load_own_fields raised it, a base result of 1 becomes 0; other results pass through.
int SWE_SECOND::load_from_disk(int flag) {
  own_fields_bad_ = false;
  const int loaded = NAT_LEAGUE::load_from_disk(flag);
  return loaded == 1 && own_fields_bad_ ? 0 : loaded;
}

// Reads into a local array, so a short read leaves promoted_from_lower as it was. Count and order
// must match save_own_fields.
int SWE_SECOND::load_own_fields(std::FILE* file) {
  int32_t read[SWE_DIRECT_PROMOTIONS] = {};
  if (!file || !read_fields(file, read, SWE_DIRECT_PROMOTIONS)) {
    report_failure(kSweSecondSource, __LINE__, "short own fields", FailureKind::load_game);
    own_fields_bad_ = true;
    return 0;
  }
  // An id that names no club is dropped: that place simply brings no club up.
  bool reported = false;
  for (int k = 0; k < SWE_DIRECT_PROMOTIONS; ++k) {
    int32_t id = read[k];
    // The clubs counted by db_nation_club_count are cut off the end of the range: with 1000 clubs,
    // 50 of them national, ids 0 to 949 pass. So does -1, which marks an empty place.
    if (id != -1 && (id < 0 || id >= db_club_count - db_nation_club_count)) {
      if (!reported) report_failure(kSweSecondSource, __LINE__, "a promoted club that is no club", FailureKind::load_game);
      reported = true;
      id = -1;
    }
    promoted_from_lower[static_cast<std::size_t>(k)] = id;
  }
  return 1;
}

void SWE_SECOND::save_own_fields(std::FILE* file) {
  if (file) write_fields(file, promoted_from_lower.data(), SWE_DIRECT_PROMOTIONS);
}

// There is one step to take: from the last group stage, 4, straight to 6, because build_playoffs
// makes both play-offs. The group rows must carry their final outcome codes by then. A later call
// is reported and changes nothing.
void SWE_SECOND::advance_stage() {
  if (last_stage >= SWE_RELEGATION_PLAYOFF) {
    report_failure(kSweSecondSource, __LINE__);
    return;
  }
  build_playoffs();
}

void SWE_SECOND::build_playoffs() {
  // Both play-offs run side by side; one not built is an empty slot, which counts as complete.
  last_stage = SWE_RELEGATION_PLAYOFF;
  // Emptied before the checks, so an early return leaves no club of an earlier season marked to
  // come up.
  promoted_from_lower.fill(-1);
  if (!stages || stage_capacity < SWE_SECOND_STAGES) {
    report_failure(kSweSecondSource, __LINE__);
    return;
  }
  const std::array<LEAGUE*, SWE_GROUPS> tables = group_tables();
  auto first_coded = [](LEAGUE* table, int8_t code) -> CLUB* {
    for (int i = 0; table && table->rows && i < table->team_count; ++i)
      if (table->rows[i].outcome == code) return club_at(table->rows[i].club);
    return nullptr;
  };

  std::vector<CLUB*> winners;
  for (LEAGUE* table : tables)
    if (CLUB* club = first_coded(table, ROW_PROMOTION_PLAYOFF)) winners.push_back(club);
  std::unique_ptr<STAGE_CALENDAR> promotion = get_calendar(SWE_PROMOTION_PLAYOFF);
  if (winners.size() != static_cast<std::size_t>(SWE_GROUPS) || !promotion) {
    report_failure(kSweSecondSource, __LINE__, "the promotion play-off lacks a group winner");
  } else {
    const int8_t seeds[SWE_GROUPS] = {};
    auto* stage = new CUP_STAGE(this, SWE_GROUPS, winners.data(), 1, record(), promotion->cup_rounds.data(), year,
                                SWE_PROMOTION_PLAYOFF, scope, promotion->stage_code, kSweSecondWeight, false, false, 0,
                                seeds);
    delete stages[SWE_PROMOTION_PLAYOFF];
    stages[SWE_PROMOTION_PLAYOFF] = stage;
    stage->draw_round(0);
  }

  std::vector<CLUB*> lower;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(lower.size()) < kSweLowerLimit; ++c)
    if (swe_second_is_swedish_lower(db_clubs[c])) lower.push_back(&db_clubs[c]);
  // Returning before any id is stored means that with 23 lower clubs or fewer nobody comes up
  // directly either.
  if (static_cast<int>(lower.size()) < kSweLowerMinimum) {
    report_failure(kSweSecondSource, __LINE__, "too few lower clubs for the relegation play-off");
    return;
  }
  // The order this call leaves decides the rest: positions 0 to 11 come up directly, 12 to 23
  // enter the play-off, and any clubs after them are left out.
  seed_and_shuffle_teams(lower.data(), static_cast<int16_t>(lower.size()), kSweLowerMinimum);
  for (int k = 0; k < SWE_DIRECT_PROMOTIONS; ++k) promoted_from_lower[static_cast<std::size_t>(k)] = lower[static_cast<std::size_t>(k)]->id;
  std::vector<CLUB*> entrants(lower.begin() + SWE_DIRECT_PROMOTIONS, lower.begin() + kSweLowerMinimum);
  for (LEAGUE* table : tables)
    if (CLUB* club = first_coded(table, ROW_RELEGATION_PLAYOFF)) entrants.push_back(club);
  std::unique_ptr<STAGE_CALENDAR> relegation = get_calendar(SWE_RELEGATION_PLAYOFF);
  // 24 / 2 + 6 = 18 entrants are needed. A single group without a tenth makes 17 and drops the
  // play-off, while the twelve direct promotions stored above stay.
  if (entrants.size() != static_cast<std::size_t>(kSweLowerMinimum / 2 + SWE_GROUPS) || !relegation) {
    report_failure(kSweSecondSource, __LINE__, "the relegation play-off lacks a group's tenth");
    return;
  }
  int8_t seeds[kSweLowerMinimum / 2 + SWE_GROUPS];
  // Entries 0 to 11 are the lower clubs and get 2; entries 12 to 17 are the tenths and get 1. The
  // split goes by index alone, so the lower clubs must stay first in entrants. The second round is
  // the one with CUP_RULE_SEEDED.
  for (std::size_t k = 0; k < entrants.size(); ++k) seeds[k] = k < static_cast<std::size_t>(kSweLowerMinimum / 2) ? 2 : 1;
  auto* stage = new CUP_STAGE(this, static_cast<int16_t>(entrants.size()), entrants.data(), 2, record(),
                              relegation->cup_rounds.data(), year, SWE_RELEGATION_PLAYOFF, scope, relegation->stage_code,
                              kSweSecondWeight, false, false, 0, seeds);
  delete stages[SWE_RELEGATION_PLAYOFF];
  stages[SWE_RELEGATION_PLAYOFF] = stage;
  stage->advance_round(0);
}

// Group results just add to the staff's history. Play-off results also replace the play-off code
// on the club's group row with its final mark, and do so even when staff_records is absent.
int SWE_SECOND::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                     int flag) {
  (void)audience;
  (void)fixture;
  (void)flag;
  if (!club) return 0;
  if (stage <= SWE_LAST_GROUP_STAGE) {
    if (!staff_records) return 0;
    if (outcome == ROW_PROMOTION_PLAYOFF) staff_records->add_final_position(club, record(), year, kSweGroupWinnerCode, 40);
    // The last two go down to the pool.
    if (outcome == ROW_RELEGATED) staff_records->add_relegation(club, record());
    return 0;
  }
  if (outcome != CUP_TEAM_WINNER && outcome != CUP_TEAM_RUNNER_UP && outcome != CUP_TEAM_OUT) return 0;
  const bool won = outcome == CUP_TEAM_WINNER;
  if (stage == SWE_PROMOTION_PLAYOFF) {
    TABLE_ROW* row = table_of(club) ? table_of(club)->find_row(club) : nullptr;
    if (!row) return 0;
    row->outcome = won ? ROW_PROMOTED : ROW_OUT_OF_CONTENTION;
    if (won && staff_records) staff_records->add_promotion(club, record(), 100);
    return 0;
  }
  if (stage == SWE_RELEGATION_PLAYOFF) {
    // The lower clubs that win stay in the play-off's list and come up at the season change.
    if (club->group == -1 || club->division != record_id) return 0;
    // Only a group's own club gets this far. Winning means staying where it is, so the row drops
    // out of contention; losing gives the same code as finishing in the last two.
    LEAGUE* table = table_of(club);
    TABLE_ROW* row = table ? table->find_row(club) : nullptr;
    if (!row) return 0;
    row->outcome = won ? ROW_OUT_OF_CONTENTION : ROW_RELEGATED;
    if (!won && staff_records) staff_records->add_relegation(club, record());
  }
  return 0;
}

int SWE_SECOND::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                               int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const int32_t at = fixture ? int32_t{fixture->stage} : stage;
  if (!text || (at != SWE_PROMOTION_PLAYOFF && at != SWE_RELEGATION_PLAYOFF))
    return NAT_LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  if (detailed) {
    cup_result_news_text(club_id, fixture, static_cast<uint8_t>(value), static_cast<uint8_t>(fate), second_value, text);
    return 1;
  }
  const CLUB* club = club_at(club_id);
  if (at == SWE_PROMOTION_PLAYOFF) {
    // With a single round there is no later chance, so every fate but a win reads as missing out.
    nat_fate_text(text,
                  fate == CUP_TEAM_WINNER ? "{}<%s - Team Name(e.g.Brighton)>{} win promotion"
                                          : "{}<%s - Team Name(e.g.Brighton)>{} miss out on promotion",
                  club, nullptr);
    return 1;
  }
  if (fate == CUP_TEAM_WINNER) {
    nat_fate_text(text, "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation", club, nullptr);
  } else if (fate == CUP_TEAM_RUNNER_UP || fate == CUP_TEAM_OUT) {
    nat_fate_text(text, "{}<%s - Team Name(e.g.Brighton)>{} relegated", club, nullptr);
  } else {
    cup_round_headline(club_id, fixture, static_cast<uint8_t>(fate), text);
  }
  return 1;
}

// With six groups the strongest clubs share place 1, the second strongest place 7 and the twelfth
// place 67.
void SWE_SECOND::rank_teams() {
  if (!stats) {
    report_failure(kSweSecondSource, __LINE__);
    return;
  }
  // The j-th strongest club of every group shares the place 6j + 1.
  for (LEAGUE* table : group_tables())
    if (table) nat_rank_group(stats, table, SWE_GROUPS);
}

void SWE_SECOND::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage <= SWE_LAST_GROUP_STAGE) {
    auto group = [](uint8_t v) { return static_cast<uint8_t>(5 * v - 4); };
    LEAGUE::set_team_outcome(club, stage, group(first), group(second), group(third));
  } else if (stage == SWE_RELEGATION_PLAYOFF) {
    // Places 1, 7 and 13 become 55, 61 and 67. These are 6j + 1 for j = 9, 10 and 11, the places
    // that the tenth, eleventh and twelfth clubs of the groups share in rank_teams. Other values
    // pass unchanged.
    auto place = [](uint8_t v) -> uint8_t { return v == 1 || v == 7 || v == 13 ? static_cast<uint8_t>(v + 54) : v; };
    LEAGUE::set_team_outcome(club, stage, place(first), place(second), place(third));
  } else {
    LEAGUE::set_team_outcome(club, stage, first, second, third);
  }
}
