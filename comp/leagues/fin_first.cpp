/*
 * Plays the Finnish First Division as seven stages: a northern section, which is this object's own
 * table, a southern section, a championship group, two relegation groups and two play-offs.
 * advance_stage builds the groups after the sections and the play-offs after the groups, the
 * latter waiting for the premier division. record_staff_honours writes the results of the later
 * stages back onto the clubs' rows in their section tables. The stages after the northern section
 * live in the stages array, while promoted_from_lower keeps the clubs chosen to come up and is
 * saved with the league.
 */
#include "comp/leagues/fin_first.h"

#include <algorithm>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "match/officials.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kFinFirstSource = "fin_first";
constexpr int kFinPoolLimit = 50;
constexpr int kFinPoolMinimum = 6;
constexpr int16_t kFinNorthCode = 1053;
constexpr int16_t kFinSouthCode = 1054;
constexpr int16_t kFinChampionshipCode = 1099;
constexpr int16_t kFinNorthRelegationCode = 1148;
constexpr int16_t kFinSouthRelegationCode = 1149;
constexpr int16_t kFinPromotionCode = 1112;
constexpr int16_t kFinRelegationCode = 1106;
constexpr int8_t kFinFirstWeight = 20;
constexpr int8_t kFinFirstNoSlot = -1;
// The section places' bonus in the championship group.
constexpr int16_t kFinBonus[5] = {5, 3, 2, 1, 0};

NAT_DIVISION_RULES fin_first_rules() {
  // These rules describe the northern section alone: 5 clubs qualify for the championship group
  // and none is relegated at this point, since the later stages decide that.
  return {{kFinFirstSource, FIN_SECTION_CLUBS, 5, 0, 0, &idx::FINNISH_PREMIER_DIVISION, nullptr, true, true, -1, -1, 10000,
           0, 0, false},
          FIN_LEAGUE_BODY, 5, 3, {TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, TIE_BREAK_WINS, 0},
          LEAGUE_QUALIFY_GROUP, idx::FINNISH_FIRST_DIVISION_NORTH, NAT_SCAN::stop, false};
}

#define FIN_FIRST_DAY(d, m, w) {d, m, w, (w) == ENG_SAT || (w) == ENG_SUN ? AFT : EVE, kFinFirstNoSlot}
// The three round tables match their stages: 10 clubs meeting twice play 18 rounds, 10 meeting
// once play 9, and 5 meeting twice need 10, because with an odd number one club rests in each
// round. Sizes, meetings and tables must change together.
const NAT_ROUND_ROW kFinSectionRounds[18] = {
    FIN_FIRST_DAY(29, APR, ENG_SAT), FIN_FIRST_DAY(7, MAY, ENG_SUN),  FIN_FIRST_DAY(13, MAY, ENG_SAT),
    FIN_FIRST_DAY(18, MAY, ENG_THU), FIN_FIRST_DAY(21, MAY, ENG_SUN), FIN_FIRST_DAY(28, MAY, ENG_SUN),
    FIN_FIRST_DAY(1, JUN, ENG_THU),  FIN_FIRST_DAY(8, JUN, ENG_THU),  FIN_FIRST_DAY(15, JUN, ENG_THU),
    FIN_FIRST_DAY(18, JUN, ENG_SUN), FIN_FIRST_DAY(25, JUN, ENG_SUN), FIN_FIRST_DAY(1, JUL, ENG_SAT),
    FIN_FIRST_DAY(23, JUL, ENG_SUN), FIN_FIRST_DAY(30, JUL, ENG_SUN), FIN_FIRST_DAY(2, AUG, ENG_WED),
    FIN_FIRST_DAY(6, AUG, ENG_SUN),  FIN_FIRST_DAY(13, AUG, ENG_SUN), FIN_FIRST_DAY(19, AUG, ENG_SUN),
};
const NAT_ROUND_ROW kFinChampionshipRounds[9] = {
    FIN_FIRST_DAY(27, AUG, ENG_SUN), FIN_FIRST_DAY(6, SEP, ENG_WED),  FIN_FIRST_DAY(10, SEP, ENG_SUN),
    FIN_FIRST_DAY(17, SEP, ENG_SUN), FIN_FIRST_DAY(24, SEP, ENG_SUN), FIN_FIRST_DAY(1, OCT, ENG_SUN),
    FIN_FIRST_DAY(15, OCT, ENG_SUN), FIN_FIRST_DAY(22, OCT, ENG_SUN), FIN_FIRST_DAY(29, OCT, ENG_SUN),
};
const NAT_ROUND_ROW kFinRelegationRounds[10] = {
    FIN_FIRST_DAY(27, AUG, ENG_SUN), FIN_FIRST_DAY(30, AUG, ENG_SUN), FIN_FIRST_DAY(6, SEP, ENG_WED),
    FIN_FIRST_DAY(10, SEP, ENG_SUN), FIN_FIRST_DAY(17, SEP, ENG_SUN), FIN_FIRST_DAY(24, SEP, ENG_SUN),
    FIN_FIRST_DAY(1, OCT, ENG_SUN),  FIN_FIRST_DAY(15, OCT, ENG_SUN), FIN_FIRST_DAY(22, OCT, ENG_SUN),
    FIN_FIRST_DAY(29, OCT, ENG_SUN),
};
#undef FIN_FIRST_DAY
// Two legs a week apart from 5 November; a level tie goes to extra time and penalties in
// the second leg. The relegation play-off pairs its entrants as listed.
constexpr int16_t kFinLevelRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kFinPromotionRound[1] = {
    {30, OCT, ENG_MON, 5, NOV, ENG_SUN, AFT, 0, 0, 2, 1, 2, 0, 2, 7, 0, 0, kFinLevelRules, 5, 0, 0, 0}};
const NAT_CUP_ROW kFinRelegationRound[1] = {
    {30, OCT, ENG_MON, 5, NOV, ENG_SUN, AFT, 0, 0, 4, 2, 4, 0, 2, 7, 0, CUP_RULE_FIXED, kFinLevelRules, 5, 0, 0, 0}};

TABLE_ROW* fin_row(LEAGUE* table, const CLUB* club) { return table && club ? table->find_row(club) : nullptr; }

// The clubs of a table in place order.
std::vector<CLUB*> fin_table_order(LEAGUE* table) {
  std::vector<const TABLE_ROW*> order;
  // A missing table or one without rows gives an empty list, so callers compare the size before
  // they index into it.
  for (int i = 0; table && table->rows && i < table->team_count; ++i) order.push_back(&table->rows[i]);
  std::stable_sort(order.begin(), order.end(), [](const TABLE_ROW* a, const TABLE_ROW* b) { return a->position < b->position; });
  std::vector<CLUB*> out;
  for (const TABLE_ROW* r : order) out.push_back(club_at(r->club));
  return out;
}

}  // namespace

FIN_FIRST::FIN_FIRST(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, fin_first_rules(), FIN_FIRST_STAGES) {
  construct();
}

int FIN_FIRST::setup_edition() {
  NAT_LEAGUE::setup_edition();
  weight = kFinFirstWeight;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> FIN_FIRST::get_calendar(int32_t stage) {
  // Stage -1 is the league object itself, the northern section. Both sections share one date table
  // and differ just in their stage code, and the same holds for the two relegation groups. An
  // unknown stage gives null, which the builders take as nothing to build.
  if (stage == -1 || stage == FIN_SOUTH_SECTION)
    return nat_league_calendar(kFinSectionRounds, 18, year, nullptr, 0, stage == -1 ? kFinNorthCode : kFinSouthCode, JAN);
  if (stage == FIN_CHAMPIONSHIP_GROUP)
    return nat_league_calendar(kFinChampionshipRounds, 9, year, nullptr, 0, kFinChampionshipCode, JAN);
  if (stage == FIN_NORTH_RELEGATION || stage == FIN_SOUTH_RELEGATION)
    return nat_league_calendar(kFinRelegationRounds, 10, year, nullptr, 0,
                               stage == FIN_NORTH_RELEGATION ? kFinNorthRelegationCode : kFinSouthRelegationCode, JAN);
  if (stage != FIN_PROMOTION_PLAYOFF && stage != FIN_RELEGATION_PLAYOFF) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  const bool promotion = stage == FIN_PROMOTION_PLAYOFF;
  table->stage_code = promotion ? kFinPromotionCode : kFinRelegationCode;
  table->cup_rounds = nat_cup_rounds(promotion ? kFinPromotionRound : kFinRelegationRound, 1, year, JAN);
  return table;
}

bool FIN_FIRST::fill_table() {
  // The base fills the northern table first; if that fails no southern section is made. The
  // promoted list is emptied because it belongs to the season that is starting.
  if (!NAT_LEAGUE::fill_table()) return false;
  promoted_from_lower.fill(-1);
  build_southern_section();
  return true;
}

int FIN_FIRST::load_from_disk(int flag) {
  // load_own_fields can run inside the base's load, so the flag carries its failure out: a load
  // that the base calls successful (1) becomes 0, and other results pass through. The reset keeps
  // an earlier failed load from spoiling this one.
  own_fields_bad_ = false;
  const int loaded = NAT_LEAGUE::load_from_disk(flag);
  return loaded == 1 && own_fields_bad_ ? 0 : loaded;
}

int FIN_FIRST::load_own_fields(std::FILE* file) {
  // Read into a local array and checked in full before the copy, so a bad file leaves
  // promoted_from_lower as it was. Allowed are -1 for an empty place and club indices below
  // db_club_count - db_nation_club_count: with 500 clubs of which 40 are nation entries, 459
  // passes and 460 fails.
  int32_t read[FIN_PROMOTED_FROM_LOWER] = {};
  if (!file || !read_fields(file, read, FIN_PROMOTED_FROM_LOWER)) {
    report_failure(kFinFirstSource, __LINE__, "short own fields", FailureKind::load_game);
    own_fields_bad_ = true;
    return 0;
  }
  for (int32_t index : read)
    if (index != -1 && (index < 0 || index >= db_club_count - db_nation_club_count)) {
      report_failure(kFinFirstSource, __LINE__, "a promoted club that is no club", FailureKind::load_game);
      own_fields_bad_ = true;
      return 0;
    }
  std::copy(read, read + FIN_PROMOTED_FROM_LOWER, promoted_from_lower.begin());
  return 1;
}

void FIN_FIRST::save_own_fields(std::FILE* file) {
  if (file) write_fields(file, promoted_from_lower.data(), FIN_PROMOTED_FROM_LOWER);
}

LEAGUE* FIN_FIRST::southern_section() {
  return last_stage >= FIN_SOUTH_SECTION ? as_league_comp(get_stage(FIN_SOUTH_SECTION)) : nullptr;
}

LEAGUE* FIN_FIRST::section_of(const CLUB* club) {
  if (!club) return nullptr;
  // Every club outside the northern group is sent to the southern section, even one that belongs
  // to neither, so callers still test the row they look up.
  return club->group == idx::FINNISH_FIRST_DIVISION_NORTH ? static_cast<LEAGUE*>(this) : southern_section();
}

void FIN_FIRST::build_southern_section() {
  if (!stages || stage_capacity < FIN_FIRST_STAGES) {
    report_failure(kFinFirstSource, __LINE__);
    return;
  }
  // Deleting null is harmless, and the slot is cleared at once so that the early returns below do
  // not leave a pointer to a deleted stage.
  delete stages[FIN_SOUTH_SECTION];
  stages[FIN_SOUTH_SECTION] = nullptr;
  last_stage = std::max(last_stage, FIN_SOUTH_SECTION);
  // A further club of the group loses its division.
  std::vector<CLUB*> clubs = nat_scan_clubs(record_id, idx::FINNISH_FIRST_DIVISION_SOUTH, FIN_SECTION_CLUBS,
                                            NAT_SCAN::report_and_go_on, kFinFirstSource);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(FIN_SOUTH_SECTION);
  if (!table || static_cast<int>(clubs.size()) < FIN_SECTION_CLUBS) {
    report_failure(kFinFirstSource, __LINE__, "the southern section has too few clubs");
    return;
  }
  // Five qualify here as in the northern rules; the two must agree, as build_groups takes the
  // first five of each section.
  const int8_t places[4] = {5, 0, 0, 0};
  stages[FIN_SOUTH_SECTION] = new LEAGUE_STAGE(
      this, FIN_SECTION_CLUBS, clubs.data(), 2, record(), table->league_rounds.data(),
      static_cast<int16_t>(table->league_rounds.size()), 3, 1, 2, tie_breaks, places, year, FIN_SOUTH_SECTION,
      table->stage_code, kFinFirstWeight, scope, 0, LEAGUE_QUALIFY_GROUP, -1, 0, PRIZE_NONE);
}

void FIN_FIRST::advance_stage() {
  if (last_stage >= FIN_RELEGATION_PLAYOFF) {
    report_failure(kFinFirstSource, __LINE__);
    return;
  }
  if (last_stage == FIN_SOUTH_RELEGATION) {
    // The promotion play-off needs the premier division's eleventh: wait for its last round.
    LEAGUE* premier = nat_division(idx::FINNISH_PREMIER_DIVISION);
    // Returning here leaves last_stage as it was, so the next call tries again.
    if (premier && !premier->is_complete(0, 1)) return;
    if (premier) premier->set_table_outcomes();
  }
  // from keeps the stage just finished. The two builders then push last_stage on to the last stage
  // they create, so a call after the southern section goes straight past the three groups to
  // FIN_SOUTH_RELEGATION, and the next successful one to FIN_RELEGATION_PLAYOFF.
  const int32_t from = last_stage++;
  if (from == FIN_SOUTH_SECTION) build_groups();
  if (from == FIN_SOUTH_RELEGATION) build_playoffs();
}

void FIN_FIRST::build_groups() {
  // Set before the size check: even when no groups can be made the season moves on, and the next
  // advance goes to the play-offs.
  last_stage = FIN_SOUTH_RELEGATION;
  LEAGUE* south = southern_section();
  const std::vector<CLUB*> north_order = fin_table_order(this);
  const std::vector<CLUB*> south_order = fin_table_order(south);
  if (north_order.size() < static_cast<std::size_t>(FIN_SECTION_CLUBS) ||
      south_order.size() < static_cast<std::size_t>(FIN_SECTION_CLUBS) || !stages) {
    report_failure(kFinFirstSource, __LINE__, "a section is short: no groups are played");
    return;
  }
  // The championship group: N1, S1, N2, S2 ... N5, S5, each on its section place's bonus.
  std::vector<CLUB*> top;
  for (std::size_t k = 0; k < 5; ++k) {
    top.push_back(north_order[k]);
    top.push_back(south_order[k]);
  }
  if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(FIN_CHAMPIONSHIP_GROUP)) {
    const int8_t places[4] = {1, 1, 0, 0};
    auto* group = new LEAGUE_STAGE(this, 10, top.data(), 1, record(), table->league_rounds.data(),
                                   static_cast<int16_t>(table->league_rounds.size()), 3, 1, 5, tie_breaks, places, year,
                                   FIN_CHAMPIONSHIP_GROUP, table->stage_code, kFinFirstWeight, scope, 0,
                                   LEAGUE_CHAMPIONS | LEAGUE_PROMOTION, -1, 0, PRIZE_NONE);
    stages[FIN_CHAMPIONSHIP_GROUP] = group;
    for (std::size_t k = 0; k < top.size(); ++k)
      if (TABLE_ROW* row = fin_row(group, top[k])) {
        // k / 2 turns the list index into the section place: N1 and S1 at k = 0 and 1 get 5
        // points, S3 at k = 5 gets kFinBonus[2] = 2, N5 and S5 get 0. The bonus is entered as home
        // points as well so that home and away still add up to the overall figure.
        row->overall.points = kFinBonus[k / 2];
        row->home.points = kFinBonus[k / 2];
        row->away.points = 0;
      }
    group->sort_table();
  }
  // The relegation sections carry each club's section record; only their own games count
  // towards completion.
  auto relegation = [&](int32_t stage, LEAGUE* section, const std::vector<CLUB*>& order) {
    std::vector<CLUB*> bottom(order.begin() + 5, order.begin() + FIN_SECTION_CLUBS);
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
    if (!table) return;
    // One play-off place and two relegated in a group of five; build_playoffs relies on this when
    // it takes the club third in order.
    const int8_t places[4] = {0, 0, 1, 2};
    auto* group = new LEAGUE_STAGE(this, 5, bottom.data(), 2, record(), table->league_rounds.data(),
                                   static_cast<int16_t>(table->league_rounds.size()), 3, 1, 5, tie_breaks, places, year,
                                   static_cast<int8_t>(stage), table->stage_code, kFinFirstWeight, scope, 0,
                                   LEAGUE_PROMOTION, -1, 0, PRIZE_NONE);
    stages[stage] = group;
    for (CLUB* club : bottom) {
      const TABLE_ROW* from = fin_row(section, club);
      TABLE_ROW* to = fin_row(group, club);
      if (from && to) nat_carry_record(*to, *from);
    }
    group->sort_table();
  };
  relegation(FIN_NORTH_RELEGATION, this, north_order);
  relegation(FIN_SOUTH_RELEGATION, south, south_order);
}

bool FIN_FIRST::is_northern(const CLUB* club) {
  // A club without a stadium city is neither northern nor southern, so the two tests are not
  // opposites; take_promoted and build_playoffs need a further pass for such clubs.
  const CITY* city = city_of(stadium_of(club));
  return city && city->latitude > FIN_NORTH_LATITUDE;
}

bool FIN_FIRST::is_southern(const CLUB* club) {
  const CITY* city = city_of(stadium_of(club));
  return city && city->latitude <= FIN_NORTH_LATITUDE;
}

std::array<CLUB*, FIN_PROMOTED_FROM_LOWER> FIN_FIRST::take_promoted(std::vector<CLUB*>& pool) {
  std::array<CLUB*, FIN_PROMOTED_FROM_LOWER> out{};
  int taken = 0;
  // until is a total, not a number for this pass: the first pass stops at 2 northern clubs, the
  // second fills up with southern ones, the third with anyone left. With one northern club in the
  // pool, the second pass may take one southern club more. Each club taken is erased, so it cannot
  // appear again in the relegation play-off.
  auto take = [&](auto&& wanted, int until) {
    for (auto it = pool.begin(); it != pool.end() && taken < until;) {
      if (wanted(*it)) {
        out[static_cast<std::size_t>(taken++)] = *it;
        it = pool.erase(it);
      } else {
        ++it;
      }
    }
  };
  take(is_northern, 2);
  take(is_southern, FIN_PROMOTED_FROM_LOWER);
  take([](const CLUB*) { return true; }, FIN_PROMOTED_FROM_LOWER);
  return out;
}

void FIN_FIRST::build_playoffs() {
  // Missing play-offs are empty slots, which count as complete.
  last_stage = FIN_RELEGATION_PLAYOFF;
  promoted_from_lower.fill(-1);
  std::vector<CLUB*> pool;
  // The scan stops at kFinPoolLimit clubs, in database order, before the shuffle; clubs further on
  // have no chance this season.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(pool.size()) < kFinPoolLimit; ++c)
    if (db_clubs[c].nation == idx::FINLAND && idx::FINNISH_LOWER_DIVISION >= 0 &&
        db_clubs[c].division == idx::FINNISH_LOWER_DIVISION)
      pool.push_back(&db_clubs[c]);
  if (static_cast<int>(pool.size()) < kFinPoolMinimum || !stages) {
    report_failure(kFinFirstSource, __LINE__, "too few lower clubs for the play-offs");
    return;
  }
  // The order made here decides the choices below: take_promoted and first_left both search from
  // the front.
  seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(pool.size()), kFinPoolMinimum);
  const std::array<CLUB*, FIN_PROMOTED_FROM_LOWER> up = take_promoted(pool);
  // Stored as ids rather than pointers, the form the save file holds; -1 marks a place nobody
  // filled.
  for (std::size_t k = 0; k < up.size(); ++k) promoted_from_lower[k] = up[k] ? up[k]->id : -1;

  // The promotion play-off: the championship group's runner-up against the premier
  // division's eleventh.
  CLUB* promotion[2] = {};
  if (LEAGUE* group = as_league_comp(get_stage(FIN_CHAMPIONSHIP_GROUP)))
    for (int i = 0; group->rows && i < group->team_count; ++i)
      if (group->rows[i].outcome == ROW_PROMOTION_PLAYOFF) promotion[0] = club_at(group->rows[i].club);
  LEAGUE* premier = nat_division(idx::FINNISH_PREMIER_DIVISION);
  for (int i = 0; premier && premier->rows && i < premier->team_count; ++i)
    if (premier->rows[i].outcome == ROW_RELEGATION_PLAYOFF) promotion[1] = club_at(premier->rows[i].club);
  if (!promotion[0]) {
    report_failure(kFinFirstSource, __LINE__, "the championship group has no play-off club");
  } else if (promotion[1]) {
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(FIN_PROMOTION_PLAYOFF);
    if (table) {
      const int8_t seeds[2] = {0, 0};
      auto* stage = new CUP_STAGE(this, 2, promotion, 1, record(), table->cup_rounds.data(), year, FIN_PROMOTION_PLAYOFF,
                                  scope, table->stage_code, kFinFirstWeight, true, false, 0, seeds);
      stages[FIN_PROMOTION_PLAYOFF] = stage;
      stage->advance_round(0);
    }
  }

  // The relegation play-off: each relegation section's third against a lower club of its
  // half, a missing one filled from the first clubs left.
  auto third_of = [&](int32_t s) -> CLUB* {
    const std::vector<CLUB*> order = fin_table_order(as_league_comp(get_stage(s)));
    return order.size() >= 3 ? order[2] : nullptr;
  };
  auto first_left = [&](auto&& wanted) -> CLUB* {
    // Returns right after the erase, as the erase invalidates the iterator the loop would go on
    // with.
    for (auto it = pool.begin(); it != pool.end(); ++it)
      if (wanted(*it)) {
        CLUB* club = *it;
        pool.erase(it);
        return club;
      }
    return nullptr;
  };
  CLUB* relegation[4] = {third_of(FIN_NORTH_RELEGATION), first_left(is_northern), third_of(FIN_SOUTH_RELEGATION),
                         first_left(is_southern)};
  // Fillers are picked only after both halves have had their choice, so a northern gap cannot take
  // the one southern club left. Indices 1 and 3 are the lower clubs; 0 and 2, the section clubs,
  // have no substitute.
  for (int k : {1, 3})
    if (!relegation[k]) relegation[k] = first_left([](const CLUB*) { return true; });
  if (!relegation[0] || !relegation[1] || !relegation[2] || !relegation[3]) {
    report_failure(kFinFirstSource, __LINE__, "the relegation play-off is missing a club");
    return;
  }
  if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(FIN_RELEGATION_PLAYOFF)) {
    const int8_t seeds[4] = {1, 1, 2, 2};
    auto* stage = new CUP_STAGE(this, 4, relegation, 1, record(), table->cup_rounds.data(), year, FIN_RELEGATION_PLAYOFF,
                                scope, table->stage_code, kFinFirstWeight, true, false, 0, seeds);
    stages[FIN_RELEGATION_PLAYOFF] = stage;
    stage->advance_round(0);
  }
}

void FIN_FIRST::record_winners() { record_stage1_winners(this); }

int FIN_FIRST::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* audience, const FIXTURE* fixture,
                                    int flag) {
  if (!club) return 0;
  if (stage == -1 || stage == FIN_SOUTH_SECTION) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP && staff_records)
      staff_records->add_final_position(club, record(), year, kFinChampionshipCode, 40);
    return 0;
  }
  // The later outcomes below are written to this section's row, since the group rows belong to
  // separate tables.
  LEAGUE* section = section_of(club);
  if (stage == FIN_CHAMPIONSHIP_GROUP) {
    if (outcome == ROW_CHAMPIONS) {
      // The champion goes up: its title is a promotion too.
      if (staff_records) {
        staff_records->add_league_title(club, record());
        staff_records->add_promotion(club, record(), 100);
      }
      if (TABLE_ROW* row = fin_row(section, club)) row->outcome = ROW_CHAMPIONS;
    } else if (outcome == ROW_PROMOTION_PLAYOFF && staff_records) {
      staff_records->add_final_position(club, record(), year, kFinPromotionCode, 40);
    }
    return 0;
  }
  if (stage == FIN_NORTH_RELEGATION || stage == FIN_SOUTH_RELEGATION) {
    if (outcome == ROW_RELEGATED) {
      if (TABLE_ROW* row = fin_row(section, club)) row->outcome = ROW_RELEGATED;
      if (staff_records) staff_records->add_relegation(club, record());
    }
    return 0;
  }
  if (outcome != CUP_TEAM_WINNER && outcome != CUP_TEAM_RUNNER_UP && outcome != CUP_TEAM_OUT) return 0;
  const bool won = outcome == CUP_TEAM_WINNER;
  if (stage == FIN_PROMOTION_PLAYOFF) {
    LEAGUE* premier = nat_division(idx::FINNISH_PREMIER_DIVISION);
    // club->division tells the two sides apart. A premier club that wins keeps its place and one
    // that loses is marked relegated; for the First Division club a win means promotion and a
    // defeat leaves it where it is. The return value is the division whose table was changed, or 0
    // if no row was found.
    if (club->division == idx::FINNISH_PREMIER_DIVISION) {
      TABLE_ROW* row = fin_row(premier, club);
      if (!row) return 0;
      row->outcome = won ? ROW_OUT_OF_CONTENTION : ROW_RELEGATED;
      if (!won && staff_records) staff_records->add_relegation(club, premier->record());
      return idx::FINNISH_PREMIER_DIVISION;
    }
    TABLE_ROW* row = fin_row(section, club);
    if (!row) return 0;
    row->outcome = won ? ROW_PROMOTED : ROW_OUT_OF_CONTENTION;
    if (won && staff_records) staff_records->add_promotion(club, record(), 50);
    return record_id;
  }
  if (stage == FIN_RELEGATION_PLAYOFF) {
    // A lower-division opponent has no section row here; it gets -1 and no outcome.
    if (club->division != record_id || club->group == -1) return -1;
    if (TABLE_ROW* row = fin_row(section, club)) {
      row->outcome = won ? ROW_OUT_OF_CONTENTION : ROW_RELEGATED;
      if (!won && staff_records) staff_records->add_relegation(club, record());
    }
    return 0;
  }
  (void)audience;
  (void)fixture;
  (void)flag;
  return 0;
}

int FIN_FIRST::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture, int32_t value,
                              int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  auto base = [&] {
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  };
  if (!text) return base();
  const CLUB* club = club_at(club_id);
  // The fixture's stage wins over the argument when a fixture is given.
  const int32_t at = fixture ? int32_t{fixture->stage} : stage;
  if ((at == -1 || at == FIN_SOUTH_SECTION) && fate == ROW_QUALIFIED_FROM_GROUP) {
    nat_fate_text(text,
                  detailed ? "{}<%s Team Name>{} have qualified for the championship group stage of the {}<%s - Premier "
                             "Division>{}."
                           : "{}<%s Team Name>{} qualify for championship group",
                  club, detailed ? record() : nullptr);
    return 1;
  }
  if (at == FIN_PROMOTION_PLAYOFF && !detailed) {
    if (fate != CUP_TEAM_WINNER) return base();
    // Despite its name unused_3 is read here: it holds a division index that tells a premier club
    // saved from a First Division club promoted.
    nat_fate_text(text,
                  unused_3 == idx::FINNISH_PREMIER_DIVISION ? "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation"
                                                            : "{}<%s - Team Name(e.g.Brighton)>{} win promotion",
                  club, nullptr);
    return 1;
  }
  if (at == FIN_RELEGATION_PLAYOFF && !detailed) {
    if (fate == CUP_TEAM_WINNER) {
      nat_fate_text(text, "{}<%s - Team Name(e.g.Brighton)>{} avoid relegation", club, nullptr);
      return 1;
    }
    if (fate == CUP_TEAM_RUNNER_UP || fate == CUP_TEAM_OUT) {
      nat_fate_text(text, "{}<%s - Team Name(e.g.Brighton)>{} relegated", club, nullptr);
      return 1;
    }
    return 0;
  }
  return base();
}

void FIN_FIRST::rank_teams() {
  if (!stats) {
    report_failure(kFinFirstSource, __LINE__);
    return;
  }
  // The k-th clubs of both sections share the place 2k - 1.
  for (LEAGUE* section : {static_cast<LEAGUE*>(this), southern_section()})
    if (section) nat_rank_group(stats, section, 2);
}

void FIN_FIRST::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Places within a section become places in the whole division, shared by the northern and
  // southern club: 1 stays 1, 2 becomes 3, 5 becomes 9 and 10 becomes 19, as in rank_teams.
  auto section = [](uint8_t v) { return static_cast<uint8_t>(2 * v - 1); };
  // The relegation groups start below the ten championship clubs: group place 1 gives 11, 2 gives
  // 13, 4 gives 17 and 5 gives 19.
  auto relegation = [](uint8_t v) { return static_cast<uint8_t>(2 * v + 9); };
  if (stage == -1 || stage == FIN_SOUTH_SECTION) {
    LEAGUE::set_team_outcome(club, stage, section(first), section(second), section(third));
  } else if (stage == FIN_CHAMPIONSHIP_GROUP) {
    LEAGUE::set_team_outcome(club, stage, first, second == 2 ? 1 : second, third);
  } else if (stage == FIN_NORTH_RELEGATION || stage == FIN_SOUTH_RELEGATION) {
    // A third place can still turn into relegation through the play-off, so as the last value it
    // counts as 17 rather than 2 x 3 + 9 = 15.
    LEAGUE::set_team_outcome(club, stage, relegation(first), relegation(second), third == 3 ? 17 : relegation(third));
  } else if (stage == FIN_PROMOTION_PLAYOFF) {
    if (club && club->division == idx::FINNISH_PREMIER_DIVISION) {
      // The winner ranks 11th and the loser 12th in the premier division. The qualified call to
      // LEAGUE's version skips any override the premier division has.
      auto premier_place = [](uint8_t v) -> uint8_t { return v == 1 ? 11 : v == 2 ? 12 : v; };
      if (LEAGUE* premier = nat_division(idx::FINNISH_PREMIER_DIVISION))
        premier->LEAGUE::set_team_outcome(club, -1, premier_place(first), premier_place(second), premier_place(third));
    } else {
      LEAGUE::set_team_outcome(club, stage, first, second, third);
    }
  } else if (stage == FIN_RELEGATION_PLAYOFF) {
    if (!club || club->division != record_id) return;
    // 1 becomes 15, the place a third-placed relegation club holds on to by winning, and 3 becomes
    // 17; other values pass unchanged. The lower clubs have been turned away above.
    auto place = [](uint8_t v) -> uint8_t { return v == 1 ? 15 : v == 3 ? 17 : v; };
    LEAGUE::set_team_outcome(club, stage, place(first), place(second), place(third));
  } else {
    LEAGUE::set_team_outcome(club, stage, first, second, third);
  }
}

void FIN_FIRST::next_edition() {
  // The premier division's season change has moved the clubs before this runs.
  NAT_LEAGUE::next_edition();
}
