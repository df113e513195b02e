/*
 * Runs a season in three phases. The league's own table and four stages are the first-phase
 * groups; advance_stage then splits their clubs by outcome code into one promotion group and five
 * classification groups, and last takes eight clubs from those six tables into a knock-out.
 * record_staff_honours writes the results of the later phases back onto the first-phase rows.
 * last_stage tells how far the season has got and guards access to the slots in stages, which can
 * be empty. Each phase needs the final positions and codes of the one before it.
 */
#include "comp/leagues/tur_second.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kTurSecondSource = "tur_second";
constexpr int8_t kTurSecondWeight = 20;
constexpr int16_t kTurGroupCode = 1000;  // 1000 "Group 1" .. 1004 "Group 5"
constexpr int16_t kTurPromotionCode = 1112;
constexpr int16_t kTurClassificationCode = 1136;  // + stage: 1141 .. 1145
constexpr int16_t kTurPlayoffCode = 160;
constexpr int kTurPromotionClubs = 10;
constexpr int16_t kTurPlayoffWeight = 40;

// Nobody goes up or down straight from the first phase: its two marked places per group only lead
// to the promotion group, and the later stages get places of their own.
NAT_DIVISION_RULES tur_second_rules() {
  return {{kTurSecondSource, 10, 0, 2, 0, &idx::TURKISH_FIRST_DIVISION, nullptr, false, false, -1, -1, 0, 0, 0, false},
          TUR_LEAGUE_BODY, 7, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0, 0},
          LEAGUE_PROMOTION, idx::TURKISH_SECOND_DIVISION_GROUP_1, NAT_SCAN::report_and_go_on, false};
}

// Group i's clubs (0 group 1 .. 4 group 5): group 2 has eleven.
int tur_group_size(int g) { return g == 1 ? 11 : 10; }

// The first phase's Sundays, with the four Wednesdays only the group of eleven plays.
struct TUR_PHASE_DAY {
  int8_t day, month;
  bool wednesday;
};
// The 18 Sundays suit ten clubs meeting twice, 2 x 9 rounds. With eleven clubs one sits out each
// round, so a single series takes 11 rounds and both take 22, hence the four Wednesdays.
const TUR_PHASE_DAY kTurFirstPhase[22] = {
    {13, AUG, false}, {20, AUG, false}, {27, AUG, false}, {30, AUG, true},  {3, SEP, false},  {6, SEP, true},
    {10, SEP, false}, {17, SEP, false}, {24, SEP, false}, {1, OCT, false},  {8, OCT, false},  {11, OCT, true},
    {15, OCT, false}, {22, OCT, false}, {29, OCT, false}, {1, NOV, true},   {5, NOV, false},  {12, NOV, false},
    {19, NOV, false}, {26, NOV, false}, {3, DEC, false},  {10, DEC, false},
};
const NAT_ROUND_ROW kTurPromotionRounds[18] = {
    {14, JAN, ENG_SUN, AFT, 0}, {21, JAN, ENG_SUN, AFT, 0}, {28, JAN, ENG_SUN, AFT, 0}, {4, FEB, ENG_SUN, AFT, 0},
    {11, FEB, ENG_SUN, AFT, 0}, {18, FEB, ENG_SUN, AFT, 0}, {25, FEB, ENG_SUN, AFT, 0}, {4, MAR, ENG_SUN, AFT, 0},
    {11, MAR, ENG_SUN, AFT, 0}, {25, MAR, ENG_SUN, AFT, 0}, {1, APR, ENG_SUN, AFT, 0},  {8, APR, ENG_SUN, AFT, 0},
    {15, APR, ENG_SUN, AFT, 0}, {22, APR, ENG_SUN, AFT, 0}, {29, APR, ENG_SUN, AFT, 0}, {6, MAY, ENG_SUN, AFT, 0},
    {13, MAY, ENG_SUN, AFT, 0}, {20, MAY, ENG_SUN, AFT, 0},
};
// Eight clubs need 2 x 7 = 14 rounds, the Sundays here; nine clubs, with one resting each round,
// need 2 x 9 = 18 and use the Wednesdays too.
const TUR_PHASE_DAY kTurClassification[18] = {
    {11, FEB, false}, {14, FEB, true},  {18, FEB, false}, {25, FEB, false}, {4, MAR, false},  {7, MAR, true},
    {11, MAR, false}, {18, MAR, false}, {25, MAR, false}, {28, MAR, true},  {8, APR, false},  {15, APR, false},
    {22, APR, false}, {25, APR, true},  {29, APR, false}, {6, MAY, false},  {13, MAY, false}, {20, MAY, false},
};
// One Saturday-afternoon match.
const NAT_SLOT_SET kTurSecondSlots[1] = {{1, {{ENG_SAT, AFT}}}};
constexpr int8_t kTurSecondSlotKind = 1;
constexpr int16_t kTurPlayoffRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int32_t kTurPlayoffVenue = 0x28;
// Eight clubs, then four, then two, with single matches. The first date of each row is the day
// after the matches that feed it: 21 May follows the last league round of 20 May, and 27 and 29
// May follow the two earlier rounds.
const NAT_CUP_ROW kTurPlayoffRounds[3] = {
    {21, MAY, ENG_MON, 26, MAY, ENG_SAT, AFT, kTurPlayoffVenue, 120, 8, 4, 8, 0, 1, 0, 0, kTurPlayoffRules, 0, 5, 0, 0, 0},
    {27, MAY, ENG_SUN, 28, MAY, ENG_MON, EVE, kTurPlayoffVenue, 130, 4, 2, 0, 0, 1, 0, 0, kTurPlayoffRules, 0, 5, 0, 0, 0},
    {29, MAY, ENG_TUE, 30, MAY, ENG_WED, EVE, kTurPlayoffVenue, 150, 2, 1, 0, 0, 1, 0, 0, kTurPlayoffRules, 0, 5, 0, 0, 0},
};

// The rows of a table in place order.
std::vector<TABLE_ROW*> tur_rows_in_order(LEAGUE* table) {
  // The result points into the table's own rows, so it must not outlive them, and writing through
  // it changes the table. A null table gives an empty list. Rows with equal positions keep their
  // table order.
  std::vector<TABLE_ROW*> out;
  for (int i = 0; table && table->rows && i < table->team_count; ++i) out.push_back(&table->rows[i]);
  std::stable_sort(out.begin(), out.end(), [](const TABLE_ROW* a, const TABLE_ROW* b) { return a->position < b->position; });
  return out;
}

// The caller takes ownership by putting the result in a slot of stages. The number of rounds in
// the calendar has to suit the number of clubs.
LEAGUE_STAGE* tur_new_stage(TUR_SECOND* league, std::vector<CLUB*>& clubs, const STAGE_CALENDAR& table, int32_t stage,
                            const int8_t places[4], int16_t flags) {
  return new LEAGUE_STAGE(league, static_cast<int16_t>(clubs.size()), clubs.data(), 2, league->record(),
                          table.league_rounds.data(), static_cast<int16_t>(table.league_rounds.size()), 3, 1, 2,
                          league->tie_breaks, places, league->year, static_cast<int8_t>(stage), table.stage_code,
                          kTurSecondWeight, league->scope, 0, flags, -1, 0, PRIZE_NONE);
}
}  // namespace

TUR_SECOND::TUR_SECOND(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, tur_second_rules(), TUR_SECOND_STAGES) {
  // The first division's first table moves a new game's clubs; a second division built
  // without it finds them alike.
  if (year == 2000) join_group_records();
  construct();
}

// Any g outside 0 to 4 gives -1. So can a record that was not found, which is why callers test for
// it before matching clubs.
int32_t TUR_SECOND::group_record(int g) {
  switch (g) {
    case 0: return idx::TURKISH_SECOND_DIVISION_GROUP_1;
    case 1: return idx::TURKISH_SECOND_DIVISION_GROUP_2;
    case 2: return idx::TURKISH_SECOND_DIVISION_GROUP_3;
    case 3: return idx::TURKISH_SECOND_DIVISION_GROUP_4;
    case 4: return idx::TURKISH_SECOND_DIVISION_GROUP_5;
    default: return -1;
  }
}

// Turns a club whose division is a group record into a second-division club with that record as
// its group link, and returns how many it moved. Clubs already joined do not match, so a repeated
// call moves none and returns 0.
int TUR_SECOND::join_group_records() {
  if (idx::TURKISH_SECOND_DIVISION < 0) return 0;
  int moved = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB& club = db_clubs[c];
    for (int g = 0; g < TUR_GROUPS; ++g)
      if (group_record(g) >= 0 && club.division == group_record(g)) {
        // The group must be taken before the next line overwrites the division it is copied from.
        club.group = club.division;
        club.division = idx::TURKISH_SECOND_DIVISION;
        ++moved;
      }
  }
  return moved;
}

int TUR_SECOND::setup_edition() {
  NAT_LEAGUE::setup_edition();
  weight = kTurSecondWeight;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> TUR_SECOND::get_calendar(int32_t stage) {
  std::vector<NAT_ROUND_ROW> rows;
  int16_t code = 0;
  if (stage >= -1 && stage < TUR_PROMOTION_GROUP) {
    // The group of eleven plays four Wednesdays more; in most weeks one group plays a
    // match on the Saturday.
    const bool long_phase = stage == 0;
    for (const TUR_PHASE_DAY& d : kTurFirstPhase) {
      if (d.wednesday && !long_phase) continue;
      // Counts the rounds kept so far, not the table's rows, so the number shifts for the group of
      // eleven once its first Wednesday is in.
      const int r = static_cast<int>(rows.size());
      const bool skipped = long_phase && (r == 1 || r == 5 || r == 9 || r == 15);
      // The remainder staggers the groups: group 1 (stage -1) has its Saturday match in rounds r =
      // 0, 5, 10 and 15, group 3 (stage 1) in 3, 8 and 13. Group 2 (stage 0) would have 4, 9, 14
      // and 19 but skips 9. A 0 in the last field picks the one slot set, -1 none.
      const bool saturday = (stage + r + 1) % 5 == 0 && !skipped;
      rows.push_back({d.day, d.month, static_cast<int8_t>(d.wednesday ? ENG_WED : ENG_SUN),
                      static_cast<int8_t>(d.wednesday ? EVE : AFT), static_cast<int8_t>(saturday ? 0 : -1)});
    }
    code = static_cast<int16_t>(kTurGroupCode + stage + 1);
  } else if (stage == TUR_PROMOTION_GROUP) {
    rows.assign(std::begin(kTurPromotionRounds), std::end(kTurPromotionRounds));
    code = kTurPromotionCode;
  } else if (stage >= TUR_FIRST_CLASSIFICATION && stage <= TUR_LAST_CLASSIFICATION) {
    // The group of nine plays four Wednesdays more.
    const bool long_phase = stage == TUR_FIRST_CLASSIFICATION + 1;
    for (const TUR_PHASE_DAY& d : kTurClassification)
      if (!d.wednesday || long_phase)
        rows.push_back({d.day, d.month, static_cast<int8_t>(d.wednesday ? ENG_WED : ENG_SUN),
                        static_cast<int8_t>(d.wednesday ? EVE : AFT), -1});
    code = static_cast<int16_t>(kTurClassificationCode + stage);
  } else if (stage == TUR_PLAYOFF) {
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->stage_code = kTurPlayoffCode;
    table->cup_rounds = nat_cup_rounds(kTurPlayoffRounds, 3, year);
    return table;
  } else {
    return nullptr;
  }
  return nat_league_calendar(rows.data(), static_cast<int>(rows.size()), year, kTurSecondSlots, kTurSecondSlotKind, code);
}

bool TUR_SECOND::fill_table() {
  if (!NAT_LEAGUE::fill_table()) return false;
  // Reset first because create_group only raises last_stage; without this a refill would keep the
  // value the former season ended on.
  last_stage = -1;
  for (int i = 0; i < TUR_GROUPS - 1; ++i) create_group(i);
  return true;
}

// Group g lives in stage g - 1, group 0 being the league itself. Null means that the index is out
// of range or the group is not built, and tur_rows_in_order turns that into an empty list.
LEAGUE* TUR_SECOND::group_table(int g) {
  if (g == 0) return this;
  return g >= 1 && g < TUR_GROUPS && last_stage >= g - 1 ? as_league_comp(get_stage(g - 1)) : nullptr;
}

// A null club skips the loop and is reported just like a club of no group. A matching club can
// still get null when its group was not built.
LEAGUE* TUR_SECOND::table_of_club(const CLUB* club) {
  for (int g = 0; club && g < TUR_GROUPS; ++g)
    if (club->group != -1 && club->group == group_record(g)) return group_table(g);
  report_failure(kTurSecondSource, __LINE__, "a second-division club of no group");
  return nullptr;
}

void TUR_SECOND::create_group(int i) {
  // A group that cannot be built stays an empty slot, which counts as complete.
  last_stage = std::max(last_stage, i);
  if (!stages || i < 0 || i >= TUR_GROUPS - 1 || i >= stage_capacity) {
    report_failure(kTurSecondSource, __LINE__);
    return;
  }
  delete stages[i];
  stages[i] = nullptr;
  // Stage i holds group i + 1, so stage 0 asks for eleven clubs and the others for ten.
  const int size = tur_group_size(i + 1);
  std::vector<CLUB*> clubs = nat_scan_clubs(record_id, group_record(i + 1), size, NAT_SCAN::report_and_go_on, kTurSecondSource);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(i);
  if (!table || static_cast<int>(clubs.size()) < size) {
    report_failure(kTurSecondSource, __LINE__, "a second-division group has too few clubs");
    return;
  }
  const int8_t places[4] = {0, 2, 0, 0};
  stages[i] = tur_new_stage(this, clubs, *table, i, places, league_flags);
}

void TUR_SECOND::advance_stage() {
  if (last_stage >= TUR_PLAYOFF) {
    report_failure(kTurSecondSource, __LINE__);
    return;
  }
  // The first step goes from stage 3 past the promotion group to the last classification group,
  // because all six are played at the same time; the second goes on to the play-off. Setting
  // last_stage at the end of each step keeps the count right even when a build failed.
  const int32_t from = last_stage++;
  if (from == TUR_PROMOTION_GROUP - 1) {
    build_promotion_group();
    build_classification_groups();
    // Stages that could not be built stay empty slots, so none is left below the last.
    last_stage = TUR_LAST_CLASSIFICATION;
  } else if (from == TUR_LAST_CLASSIFICATION) {
    build_playoff();
    last_stage = TUR_PLAYOFF;
  }
}

// Two marked clubs from each of five groups make the ten that are needed. An extra one is reported
// and left out; with fewer than ten the slot stays as it is and the season goes on without this
// group.
void TUR_SECOND::build_promotion_group() {
  std::vector<CLUB*> clubs;
  for (int g = 0; g < TUR_GROUPS; ++g)
    for (TABLE_ROW* row : tur_rows_in_order(group_table(g)))
      if (row->outcome == ROW_PROMOTION_PLAYOFF && club_at(row->club)) {
        if (static_cast<int>(clubs.size()) < kTurPromotionClubs)
          clubs.push_back(club_at(row->club));
        else
          report_failure(kTurSecondSource, __LINE__, "more than ten clubs for the promotion group");
      }
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(TUR_PROMOTION_GROUP);
  if (!table || !stages || static_cast<int>(clubs.size()) < kTurPromotionClubs) {
    report_failure(kTurSecondSource, __LINE__, "the promotion group is missing a club");
    return;
  }
  // Two clubs go up directly and the next three enter the play-off.
  const int8_t places[4] = {2, 3, 0, 0};
  stages[TUR_PROMOTION_GROUP] =
      tur_new_stage(this, clubs, *table, TUR_PROMOTION_GROUP, places, LEAGUE_CHAMPIONS | LEAGUE_PROMOTION);
}

void TUR_SECOND::build_classification_groups() {
  for (int g = 0; g < TUR_GROUPS; ++g) {
    const int32_t stage = TUR_FIRST_CLASSIFICATION + g;
    // The two clubs marked for the promotion group are gone: 10 - 2 = 8, or 11 - 2 = 9 for group
    // 2.
    const int size = tur_group_size(g) - 2;
    std::vector<CLUB*> clubs;
    // Runs parallel to clubs: from[k] is the first-phase row of clubs[k]. Both must grow together,
    // since the records are carried over by index below.
    std::vector<TABLE_ROW*> from;
    for (TABLE_ROW* row : tur_rows_in_order(group_table(g))) {
      if (row->outcome == ROW_PROMOTION_PLAYOFF || !club_at(row->club)) continue;
      if (static_cast<int>(clubs.size()) >= size) {
        report_failure(kTurSecondSource, __LINE__, "too many clubs for a classification group");
        continue;
      }
      clubs.push_back(club_at(row->club));
      from.push_back(row);
    }
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
    if (!table || !stages || static_cast<int>(clubs.size()) < size) {
      report_failure(kTurSecondSource, __LINE__, "a classification group is missing a club");
      continue;
    }
    // The first club enters the play-off and the last goes down, so the five groups relegate five
    // clubs in all.
    const int8_t places[4] = {0, 1, 0, 1};
    LEAGUE_STAGE* group = tur_new_stage(this, clubs, *table, stage, places, LEAGUE_PROMOTION);
    stages[stage] = group;
    // Each club starts on its first-phase record.
    for (std::size_t k = 0; k < clubs.size(); ++k)
      if (TABLE_ROW* row = group->find_row(clubs[k])) nat_carry_record(*row, *from[k]);
    // The new table was made before the records were carried in, so its order has to be worked out
    // again.
    group->sort_table();
  }
}

void TUR_SECOND::build_playoff() {
  std::vector<CLUB*> clubs;
  // Three clubs come from the promotion group by their outcome code and five from the
  // classification groups by first place, which makes the eight required below. An empty or
  // missing table leaves the list short and the play-off unbuilt.
  for (TABLE_ROW* row : tur_rows_in_order(as_league_comp(get_stage(TUR_PROMOTION_GROUP))))
    if (row->outcome == ROW_PROMOTION_PLAYOFF && club_at(row->club)) clubs.push_back(club_at(row->club));
  for (int32_t s = TUR_FIRST_CLASSIFICATION; s <= TUR_LAST_CLASSIFICATION; ++s) {
    const std::vector<TABLE_ROW*> order = tur_rows_in_order(as_league_comp(get_stage(s)));
    if (!order.empty() && club_at(order.front()->club)) clubs.push_back(club_at(order.front()->club));
  }
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(TUR_PLAYOFF);
  if (!table || !stages || clubs.size() != 8) {
    report_failure(kTurSecondSource, __LINE__, "the play-off needs eight clubs");
    return;
  }
  auto* playoff = new CUP_STAGE(this, 8, clubs.data(), 3, record(), table->cup_rounds.data(), year, TUR_PLAYOFF, scope,
                                kTurPlayoffCode, kTurSecondWeight, false, false, 0, nullptr);
  stages[TUR_PLAYOFF] = playoff;
  playoff->advance_round(0);
}

// Returns -1 when a promotion-group outcome is neither a promotion nor the title, or when a later
// mark finds no group table for the club; otherwise 0. Marks are written even without
// staff_records, since just the history depends on it.
int TUR_SECOND::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                     int flag) {
  (void)audience;
  (void)fixture;
  (void)flag;
  if (!club) return 0;
  if (stage < TUR_PROMOTION_GROUP) {
    if (outcome == ROW_PROMOTION_PLAYOFF && staff_records)
      staff_records->add_final_position(club, record(), year, kTurPromotionCode, kTurPlayoffWeight);
    return 0;
  }
  // The first-phase rows carry the season's final marks, which the season change reads.
  auto mark = [&](int8_t value) {
    // Success means that the club's group table exists; a club without a row in it is passed over
    // silently.
    LEAGUE* group = table_of_club(club);
    if (TABLE_ROW* row = group ? group->find_row(club) : nullptr) row->outcome = value;
    return group != nullptr;
  };
  if (stage == TUR_PROMOTION_GROUP) {
    if (outcome != ROW_PROMOTED && outcome != ROW_CHAMPIONS) return -1;
    if (!mark(static_cast<int8_t>(outcome))) return -1;
    // The group's winner is the division's champion: its title is a promotion too.
    if (staff_records) {
      if (outcome == ROW_CHAMPIONS) staff_records->add_league_title(club, record());
      staff_records->add_promotion(club, record(), 100);
    }
    return 0;
  }
  if (stage >= TUR_FIRST_CLASSIFICATION && stage <= TUR_LAST_CLASSIFICATION) {
    if (outcome == ROW_RELEGATED) {
      if (!mark(ROW_RELEGATED)) return -1;
      if (staff_records) staff_records->add_relegation(club, record());
    }
    return 0;
  }
  // The one winner joins the two clubs of the promotion group, so three go up. The other play-off
  // clubs keep the marks they already have.
  if (stage == TUR_PLAYOFF && outcome == CUP_TEAM_WINNER) {
    if (!mark(ROW_PROMOTED)) return -1;
    if (staff_records) staff_records->add_promotion(club, record(), 100);
  }
  return 0;
}

int TUR_SECOND::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                               int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  // Calls the LEAGUE version by name, so an override in NAT_LEAGUE would not run.
  auto base = [&] {
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  };
  if (!text) return base();
  const CLUB* club = club_at(club_id);
  const int32_t at = fixture ? int32_t{fixture->stage} : stage;
  if (at == TUR_PROMOTION_GROUP) {
    if (detailed || (fate != ROW_PROMOTED && fate != ROW_CHAMPIONS)) return base();
    nat_fate_text(text, "{}<%s - Team Name(e.g.Brighton)>{} win promotion", club, nullptr);
    return 1;
  }
  if (at >= TUR_FIRST_CLASSIFICATION && at <= TUR_LAST_CLASSIFICATION) {
    if (fate == ROW_RELEGATED) return base();
    // Returns 0 without touching the text: of the remaining fates here, only reaching the play-off
    // has news of its own.
    if (fate != ROW_PROMOTION_PLAYOFF) return 0;
    nat_fate_text(text,
                  detailed ? "{}<%s Team Name>{} have qualified for the playoff of the {}<%s - First Division>{}."
                           : "{}<%s Team Name>{} qualify for playoff",
                  club, detailed ? record() : nullptr);
    return 1;
  }
  if (at == TUR_PLAYOFF) return 0;
  return base();
}

// With five groups the first clubs share place 1, the second clubs place 6 and the tenth clubs
// place 46; the eleventh club of group 2 gets 51.
void TUR_SECOND::rank_teams() {
  if (!stats) {
    report_failure(kTurSecondSource, __LINE__);
    return;
  }
  // The j-th clubs of the five groups share the place 5j + 1.
  for (int g = 0; g < TUR_GROUPS; ++g) nat_rank_group(stats, group_table(g), TUR_GROUPS);
}

void TUR_SECOND::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  auto band = [](int v) { return static_cast<uint8_t>(5 * v + 1); };
  if (stage < TUR_PROMOTION_GROUP) {
    LEAGUE::set_team_outcome(club, stage, band(5 * first - 4), 1, third < 3 ? band(7) : band(46));
  } else if (stage == TUR_PROMOTION_GROUP) {
    // The two direct places count alike as 1 and the three play-off places alike as 5, matching
    // the places set in build_promotion_group. So 2 gives band(1) = 6, 4 gives band(5) = 26, and 8
    // stays 8 and gives 41.
    const int w = third == 1 || third == 2 ? 1 : third >= 3 && third <= 5 ? 5 : third;
    LEAGUE::set_team_outcome(club, stage, band(first < 3 ? 1 : first), 1, band(w));
  } else if (stage <= TUR_LAST_CLASSIFICATION) {
    LEAGUE::set_team_outcome(club, stage, band(first), 1, band(third));
  } else if (stage == TUR_PLAYOFF) {
    // Winning the play-off is place 1; any other result counts as 11.
    auto out = [](uint8_t v) -> uint8_t { return v == 1 ? 1 : 11; };
    LEAGUE::set_team_outcome(club, stage, out(first), out(second), out(third));
  } else {
    LEAGUE::set_team_outcome(club, stage, first, second, third);
  }
}

int16_t TUR_SECOND::get_team_ids(std::vector<int32_t>& ids) {
  ids.clear();
  for (int g = 0; g < TUR_GROUPS; ++g)
    // By value: the rows are packed.
    for (const TABLE_ROW* row : tur_rows_in_order(group_table(g))) ids.push_back(int32_t{row->club});
  return static_cast<int16_t>(ids.size());
}

// Gives each club one final rank within its first-phase group, out of two tables. Positions count
// from 0: the top two of the first phase get 1 and 2, and classification positions 0 to 7 get 3 to
// 10, or up to 11 in the group of nine. It must run before clubs change division.
void TUR_SECOND::store_positions() {
  auto store = [this](LEAGUE* table, bool first_phase) {
    for (const TABLE_ROW* row : tur_rows_in_order(table)) {
      CLUB* club = club_at(row->club);
      if (!club || (first_phase && row->position > 1)) continue;
      club->previous_division = record_id;
      club->last_position = static_cast<uint8_t>(first_phase ? row->position + 1 : row->position + 3);
    }
  };
  for (int g = 0; g < TUR_GROUPS; ++g) store(group_table(g), true);
  // The last_stage test leaves out classification groups the season has not reached; their clubs
  // then keep the position they had.
  for (int32_t s = TUR_FIRST_CLASSIFICATION; s <= TUR_LAST_CLASSIFICATION && s <= last_stage; ++s)
    store(as_league_comp(get_stage(s)), false);
}
