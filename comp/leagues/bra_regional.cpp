/*
 * Plays a region's championship as a league table, known here as stage -1, and then as a four-club
 * knockout held in stages[0]. The constructor loads a saved edition or starts a new one, and
 * table_clubs finds the entrants by their group. advance_stage moves last_stage from -1 to 0 and
 * has build_final_stage seed the knockout from the first four table rows. The honours, ranking and
 * outcome methods then treat the table and the knockout as one competition, telling them apart by
 * the stage number.
 */
#include "comp/leagues/bra_regional.h"

#include "comp/comp_records.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kBraRegionalSource = "bra_regional";
constexpr int16_t kBraRegionalSemiCode = 130;
constexpr int16_t kBraRegionalPlaceWeight = 50;
constexpr int32_t kBraRegionalFinalMoney = 500000;

// The two null links name no division above or below, because clubs change places by having their
// group rewritten in the Brazilian season change. Equal clubs are separated by wins before goal
// difference.
NAT_DIVISION_RULES bra_regional_rules() {
  return {{kBraRegionalSource, BRA_REGIONAL_CLUBS, 4, 0, 2, nullptr, nullptr, false, false, -1, -1, 0, 0, 0, false},
          BRA_REGIONAL_BODY, 7, 3, {TIE_BREAK_WINS, TIE_BREAK_GOAL_DIFFERENCE, 0, 0},
          LEAGUE_QUALIFY_GROUP, -1, NAT_SCAN::stop, false};
}

// These are indexes into kBraRegionalSlots, so the order of its two rows must match them; -1 names
// no row.
constexpr int8_t kBraRegSat = 0, kBraRegThu = 1, kBraRegNo = -1;
const NAT_SLOT_SET kBraRegionalSlots[2] = {
    {2, {{ENG_SAT, AFT}, {ENG_SAT, AFT}}},
    {2, {{ENG_THU, EVE}, {ENG_THU, EVE}}},
};
// Twelve clubs meeting twice need 2 x 11 = 22 rounds. get_calendar passes that count as a literal,
// so the two must change together.
const NAT_ROUND_ROW kBraRegionalRounds[22] = {
    {18, JAN, ENG_SUN, AFT, kBraRegSat}, {25, JAN, ENG_SUN, AFT, kBraRegSat}, {1, FEB, ENG_SUN, AFT, kBraRegSat},
    {8, FEB, ENG_SUN, EVE, kBraRegSat},  {11, FEB, ENG_WED, EVE, kBraRegThu}, {15, FEB, ENG_SUN, AFT, kBraRegSat},
    {22, FEB, ENG_SUN, AFT, kBraRegSat}, {1, MAR, ENG_SUN, AFT, kBraRegSat},  {8, MAR, ENG_SUN, AFT, kBraRegSat},
    {15, MAR, ENG_SUN, AFT, kBraRegSat}, {22, MAR, ENG_SUN, AFT, kBraRegSat}, {29, MAR, ENG_SUN, AFT, kBraRegSat},
    {5, APR, ENG_SUN, AFT, kBraRegSat},  {12, APR, ENG_SUN, AFT, kBraRegSat}, {15, APR, ENG_WED, EVE, kBraRegThu},
    {19, APR, ENG_SUN, AFT, kBraRegSat}, {26, APR, ENG_SUN, AFT, kBraRegSat}, {3, MAY, ENG_SUN, AFT, kBraRegSat},
    {10, MAY, ENG_SUN, AFT, kBraRegSat}, {17, MAY, ENG_SUN, AFT, kBraRegSat}, {24, MAY, ENG_SUN, AFT, kBraRegSat},
    {31, MAY, ENG_SUN, AFT, kBraRegNo},
};
constexpr int8_t kBraRegionalSlotKind = 1;
constexpr int16_t kBraRegionalSecondLeg = 0x804;
// Four clubs in two ties leave two clubs for the one tie of the final, and only the final carries
// the money. The 130 in the first row is the same code as kBraRegionalSemiCode, which staff
// records use for clubs that reach the semi-finals.
const NAT_CUP_ROW kBraRegionalFinalRounds[2] = {
    {1, JUN, ENG_MON, 7, JUN, ENG_SUN, AFT, 0, 130, 4, 2, 4, 0, 2, 7, 0, CUP_RULE_FIXED, kBraRegionalSecondLeg, 5, 0, 0, 0},
    {15, JUN, ENG_MON, 21, JUN, ENG_SUN, AFT, 0, 150, 2, 1, 0, 0, 2, 7, 0, 0, kBraRegionalSecondLeg, 5, 0,
     kBraRegionalFinalMoney, 0},
};
}  // namespace

// The order is shared with the list in lower_division_of and with the region numbers of the season
// change, so all three must be reordered together. The entries are addresses, so an index is read
// when it is used and not when this array is set up.
const int32_t* const BRA_REGIONAL::kRecords[6] = {
    &idx::BRAZILIAN_SAO_PAULO_STATE_CHAMPIONSHIP,    &idx::BRAZILIAN_RIO_STATE_CHAMPIONSHIP,
    &idx::BRAZILIAN_NORTH_REGIONAL_CHAMPIONSHIP,     &idx::BRAZILIAN_NORTHEAST_REGIONAL_CHAMPIONSHIP,
    &idx::BRAZILIAN_CENTRAL_REGIONAL_CHAMPIONSHIP,   &idx::BRAZILIAN_SOUTH_REGIONAL_CHAMPIONSHIP,
};

int32_t BRA_REGIONAL::lower_division_of(int32_t championship) {
  const int32_t* const lower[6] = {
      &idx::BRAZILIAN_SAO_PAULO_LOWER_DIVISION, &idx::BRAZILIAN_RIO_LOWER_DIVISION,
      &idx::BRAZILIAN_NORTH_LOWER_DIVISION,     &idx::BRAZILIAN_NORTHEAST_LOWER_DIVISION,
      &idx::BRAZILIAN_CENTRAL_LOWER_DIVISION,   &idx::BRAZILIAN_SOUTH_LOWER_DIVISION,
  };
  // The test for a negative championship keeps -1 from matching a record index that is itself -1.
  for (int i = 0; i < 6; ++i)
    if (championship >= 0 && *kRecords[i] == championship) return *lower[i];
  return -1;
}

// A loaded edition is only marked complete and keeps its stage numbers. Otherwise both stage
// numbers are set to -1 before the edition starts, and a region without clubs is left with none
// started.
BRA_REGIONAL::BRA_REGIONAL(int16_t year, COMP_RECORD* record) : NAT_LEAGUE(year, record, bra_regional_rules(), 1) {
  weight = 15;
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  parent_stage = -1;
  last_stage = -1;
  if (world_gives_clubs()) start_edition(false);
}

std::vector<CLUB*> BRA_REGIONAL::table_clubs() {
  std::vector<CLUB*> out;
  // The scan leaves out the last db_nation_club_count entries and stops at twelve clubs, so a
  // thirteenth in database order would not enter. Fewer than twelve may be returned.
  for (int32_t c = 0; c < db_club_count - db_nation_club_count && static_cast<int>(out.size()) < BRA_REGIONAL_CLUBS; ++c)
    if (record_id >= 0 && db_clubs[c].group == record_id) out.push_back(&db_clubs[c]);
  return out;
}

bool BRA_REGIONAL::world_gives_clubs() const {
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
    if (record_id >= 0 && db_clubs[c].group == record_id) return true;
  return false;
}

void BRA_REGIONAL::next_edition() {
  // Restarted by the first division's season change, the championship is passed over when
  // the season start reaches it the same day.
  if (restarted_ && last_restart_.same_day_as(current_date)) return;
  // The day is noted before the check for clubs, so a second call on the same day returns early
  // for an empty region too.
  restarted_ = true;
  last_restart_ = current_date;
  // A region without clubs in this world is not played and says nothing.
  if (world_gives_clubs()) NAT_LEAGUE::next_edition();
}

std::unique_ptr<STAGE_CALENDAR> BRA_REGIONAL::get_calendar(int32_t stage) {
  if (stage == -1)
    return nat_league_calendar(kBraRegionalRounds, 22, year, kBraRegionalSlots, kBraRegionalSlotKind, 0, JAN);
  if (stage != 0) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kBraRegionalFinalRounds, 2, year, JAN);
  return table;
}

// Only one stage follows the table, so a call made when last_stage is already 0 is reported and
// builds nothing.
void BRA_REGIONAL::advance_stage() {
  if (last_stage >= 0) {
    report_failure(kBraRegionalSource, __LINE__);
    return;
  }
  last_stage = 0;
  build_final_stage();
}

void BRA_REGIONAL::build_final_stage() {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(0);
  // Rows 0 to 3 are read below, so a table of fewer than four clubs has to stop here.
  if (!stages || stage_capacity < 1 || !rows || team_count < 4 || !table) {
    report_failure(kBraRegionalSource, __LINE__, "the regional final stage cannot be built");
    return;
  }
  // 1st v 4th and 2nd v 3rd, each with its place in this list as its seed.
  CLUB* clubs[4] = {club_at(rows[0].club), club_at(rows[3].club), club_at(rows[1].club), club_at(rows[2].club)};
  auto* stage = new CUP_STAGE(this, 4, clubs, 2, record(), table->cup_rounds.data(), year, 0, scope, 0, 20, false, true, 0,
                              nullptr);
  // stages[0] owns its stage: the old one is freed before its pointer is overwritten, and deleting
  // a null entry does nothing.
  delete stages[0];
  stages[0] = stage;
  stage->advance_round(0);
}

void BRA_REGIONAL::record_winners() { record_stage_winners(this, 0); }

// For the table, a qualifier is credited with the semi-final code and a relegated club with its
// relegation, and the rows stay as they are. For the knockout, the club's table row is rewritten
// as well, so a qualifier ends as champion or out of contention. The result is 0 on every path.
int BRA_REGIONAL::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture, int) {
  if (!club) return 0;
  const COMP_RECORD* rec = record();
  if (stage == -1) {
    if (!staff_records) return 0;
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      staff_records->add_final_position(club, rec, year, kBraRegionalSemiCode, kBraRegionalPlaceWeight);
    else if (outcome == ROW_RELEGATED)
      staff_records->add_relegation(club, rec);
    return 0;
  }
  TABLE_ROW* row = stage == 0 ? find_row(club) : nullptr;
  if (!row) return 0;
  if (outcome == CUP_TEAM_WINNER) {
    if (staff_records) staff_records->add_league_title(club, rec);
    row->outcome = ROW_CHAMPIONS;
  } else if (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT) {
    // The round code comes from the fixture, so without one no round is credited, but the row's
    // outcome still changes.
    if (staff_records && fixture) staff_records->add_round_reached(club, rec, year, fixture->round_code);
    row->outcome = ROW_OUT_OF_CONTENTION;
  }
  return 0;
}

int BRA_REGIONAL::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                                 int32_t value, int unused_3, int32_t second_value, int detailed_text, COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  const char* format = nullptr;
  const COMP_RECORD* named = record();
  if (!fixture && fate == ROW_QUALIFIED_FROM_GROUP) {
    format = detailed_text ? "{}<%s - Team Name(e.g.Falkirk)>{} have qualified for the {}<%s - Competition "
                             "Name(e.g.First Division)>{} semi finals."
                           : "{}<%s - Team Name(e.g.Falkirk)>{} qualify for semi finals";
  } else if (fixture && fixture->stage == 0 && !detailed_text && fate == CUP_TEAM_WINNER) {
    format = "{}<%s - Team Name(e.g.Falkirk)>{} have won the {}<%s - Competition Name(e.g.First Division)>{} "
             "championship.";
  }
  // Everything without a wording of its own goes to LEAGUE's version, including a detailed text
  // for the title winner, as the championship wording is used only for the short form.
  if (!format || !club || !text)
    return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value,
                                  detailed_text, text);
  nat_fate_text(text, format, club, named);
  return 1;
}

void BRA_REGIONAL::rank_teams() {
  if (!stats) {
    report_failure(kBraRegionalSource, __LINE__);
    return;
  }
  std::vector<CLUB*> clubs;
  for (int i = 0; rows && i < team_count; ++i) clubs.push_back(club_at(rows[i].club));
  // The sorted order becomes the starting position: indexes 0, 1 and 2 give 1, 2 and 3, index 3
  // gives 3 again, and index 4 gives 5, so no club is put fourth.
  sort_clubs_by_rating(clubs.data(), static_cast<int>(clubs.size()));
  // The third and fourth both start third.
  for (std::size_t i = 0; i < clubs.size(); ++i)
    stats->set_team_position(clubs[i], static_cast<uint8_t>(i == 3 ? 3 : i + 1));
}

void BRA_REGIONAL::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t best, uint8_t worst) {
  if (stage == -1) {
    // A place in the top four still leads to the knockout, where a club can win the title or lose
    // a semi-final and share third. Limits of 2 and 4 therefore become 1 and 3, while 3 and 7
    // become 1 and 7.
    if (best < 5) best = 1;
    if (worst < 5) worst = 3;
  }
  LEAGUE::set_team_outcome(club, stage, first, best, worst);
}
