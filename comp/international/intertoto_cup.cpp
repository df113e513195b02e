/*
 * Plays a five-round summer knock-out and passes its winners on to another cup. choose_entrants
 * takes the clubs marked by the European seeding and sorts them by entry byte, so that the round
 * table can bring them in by index. A club's european_comp then follows its result through
 * record_staff_honours, and the daily update calls hand_over_winners, which tries to give each
 * winner a place in the UEFA cup. The winners_handed_over flag makes that happen once per edition;
 * next_edition clears it, and it is saved and loaded with the cup.
 */
#include "comp/international/intertoto_cup.h"

#include <algorithm>

#include "comp/comp_file.h"
#include "comp/comp_util.h"
#include "comp/cup_file.h"
#include "comp/fixture.h"
#include "comp/international/club_cups.h"
#include "comp/uefa_seeding.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kIntertotoSource = "intertoto_cup";
constexpr uint8_t kIntertotoBody = 1;
constexpr int16_t kUefaFirstRoundCode = 10;
// Stands only in the second leg's rule word, so a level first leg needs no decider. The table
// below starts 40 clubs, adds 12 from index 40 to the 20 winners, then 8 from index 52 to the 16
// winners: 40 + 12 + 8 = 60. The last two rounds cut 12 clubs to 6 and 6 to 3.
constexpr int16_t kSecondLegDecider = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// draw; first leg; code, clubs, ties, new clubs and the first of them; legs and days
// between; the rule words; fixture kind.
const NAT_CUP_ROW kIntertotoRounds[5] = {
    {25, JUN, ENG_FRI, 26, JUN, ENG_SAT, AFT, 0, 10, 40, 20, 40, 0, 2, 4, 0, CUP_RULE_NO_AWAY_GOALS,
     CUP_RULE_NO_AWAY_GOALS | kSecondLegDecider, 7, 0, 0, 0},
    {1, JUL, ENG_THU, 3, JUL, ENG_SAT, AFT, 0, 20, 32, 16, 12, 40, 2, 7, 0, 0, kSecondLegDecider, 7, 0, 0, 0},
    {11, JUL, ENG_SUN, 17, JUL, ENG_SAT, AFT, 0, 30, 24, 12, 8, 52, 2, 7, 0, 0, kSecondLegDecider, 7, 0, 0, 0},
    {25, JUL, ENG_SUN, 28, JUL, ENG_WED, EVE, 0, ROUND_SEMI_FINAL, 12, 6, 0, 0, 2, 7, 0, 0, kSecondLegDecider, 8, 0, 0, 0},
    {5, AUG, ENG_THU, 10, AUG, ENG_TUE, EVE, 0, ROUND_FINAL, 6, 3, 0, 0, 2, 14, 0, 0, kSecondLegDecider, 8, 0, 0, 0},
};
}  // namespace

INTERTOTO_CUP::INTERTOTO_CUP(int16_t year, COMP_RECORD* record)
    : NAT_CUP(year, record, kIntertotoSource, 0, kIntertotoBody, 7, 3) {
  ranks_entrants = true;
  construct();
}

int INTERTOTO_CUP::process_fixture(const FIXTURE* fixture, const MATCH_RECORD* match) {
  return process_european_cup_fixture(*this, fixture, match);
}

bool INTERTOTO_CUP::world_has_entrants() { return uefa_seeding != nullptr; }

bool INTERTOTO_CUP::choose_entrants() {
  if (uefa_seeding) uefa_seeding->update(0);
  std::vector<CLUB*> clubs;
  // Clubs are taken in database order and the scan stops at 60, so a further marked club would be
  // left out.
  for (int32_t c = 0; c < db_club_count && static_cast<int>(clubs.size()) < INTERTOTO_CLUBS; ++c)
    if (is_key_record(idx::INTER_TOTO_CUP, db_clubs[c].european_comp)) clubs.push_back(&db_clubs[c]);
  if (static_cast<int>(clubs.size()) < INTERTOTO_CLUBS) {
    report_failure(kIntertotoSource, __LINE__, "fewer than 60 clubs qualified");
    return false;
  }
  set_entrants(clubs);
  // Entry i must still belong to clubs[i] here; the sort below breaks that pairing, so the seeds
  // are copied first. Being stable, the sort keeps database order among equal entry bytes.
  for (int i = 0; i < team_count; ++i) cup_teams[i].seed = clubs[static_cast<std::size_t>(i)]->european_entry;
  std::stable_sort(cup_teams, cup_teams + team_count, compare_cup_teams_seed_down);
  return true;
}

void INTERTOTO_CUP::next_edition() {
  winners_handed_over = 0;
  NAT_CUP::next_edition();
  if (complete && rounds) advance_round(0);
}

bool INTERTOTO_CUP::hand_over_winners() {
  if (winners_handed_over || !complete || !rounds || !is_complete(1, 1)) return false;
  // Set before the work, so neither a missing UEFA cup nor a failed hand-over is tried again the
  // next day.
  winners_handed_over = 1;
  CUP* uefa = dynamic_cast<CUP*>(comp_object(idx::UEFA_CUP));
  if (!uefa) {
    report_failure(kIntertotoSource, __LINE__, "no UEFA cup takes the winners");
    return true;
  }
  int handed = 0;
  for (int i = 0; cup_teams && i < team_count && handed < INTERTOTO_WINNERS; ++i) {
    CLUB* club = club_at(cup_teams[i].club);
    if (!club || cup_teams[i].status != CUP_TEAM_WINNER) continue;
    // With a team_count of 96 the three winners get places 69, 70 and 71, counted from 0.
    const int place = uefa->team_count - INTERTOTO_UEFA_PLACES_FROM_END + handed;
    // Counted before the place is tested, so a winner that finds its place taken still uses it up
    // and the next winner tries the following one.
    ++handed;
    // A final played too late for the UEFA cup's draw finds its place given to another
    // club, perhaps drawn already: the winner stays out rather than take a drawn club's tie.
    if (place >= 0 && place < uefa->team_count && uefa->cup_teams && uefa->cup_teams[place].club >= 0) {
      // Undoes the mark record_staff_honours made when the club won its final.
      if (club->european_comp == idx::UEFA_CUP) club->european_comp = -1;
      continue;
    }
    if (!hand_club_into_cup(*uefa, *club, place, INTERTOTO_UEFA_ENTRANT_STATUS, idx::UEFA_CUP)) {
      report_failure(kIntertotoSource, __LINE__, "the UEFA cup has no place for a winner");
      break;
    }
  }
  // The UEFA cup's provisional positions settle only on a second pass.
  uefa->rank_teams();
  uefa->rank_teams();
  return true;
}

bool INTERTOTO_CUP::daily_update(const DATE& date, int flag) {
  hand_over_winners();
  return NAT_CUP::daily_update(date, flag);
}

int INTERTOTO_CUP::load_own_fields(std::FILE* file) {
  int32_t value = 0;
  // Read into a local first, so a short or out-of-range value leaves the member unchanged. The
  // field is one int32_t, as save_own_fields writes it.
  if (!file || !read_fields(file, &value)) {
    cup_load_failed(kIntertotoSource, __LINE__, "short Intertoto field");
    return 0;
  }
  if (value != 0 && value != 1) {
    cup_load_failed(kIntertotoSource, __LINE__, "Intertoto handed-over flag out of range");
    return 0;
  }
  winners_handed_over = value;
  return 1;
}

void INTERTOTO_CUP::save_own_fields(std::FILE* file) {
  if (file) write_fields(file, &winners_handed_over);
}

int INTERTOTO_CUP::record_staff_honours(const CLUB* club, int status, int stage, uint8_t* audience,
                                        const FIXTURE* fixture, int flag) {
  if (!club || !fixture) return 0;
  CLUB* own = club_at(club->id);
  switch (status) {
    // Winning here is recorded as progress to the UEFA cup's first round, not as a cup win.
    case CUP_TEAM_WINNER:
      if (staff_records)
        staff_records->add_final_position(club, comp_at(idx::UEFA_CUP), year, kUefaFirstRoundCode,
                                          scale_progress(60, 100, fixture->round_index, round_count));
      if (own && idx::UEFA_CUP >= 0) own->european_comp = idx::UEFA_CUP;
      return 0;
    case CUP_TEAM_RUNNER_UP:
    case CUP_TEAM_OUT:
      if (staff_records) staff_records->add_round_reached(club, record(), year, fixture->round_code);
      if (own) own->european_comp = -1;
      return 0;
    default:
      return NAT_CUP::record_staff_honours(club, status, stage, audience, fixture, flag);
  }
}

int INTERTOTO_CUP::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                                  int32_t value, int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  if (fate != CUP_TEAM_WINNER || detailed || !text || !club)
    return NAT_CUP::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value, detailed,
                                   text);
  nat_fate_text(text, "{}<%s - Team Name>{} qualify for {}<%s - Competition Name>{}", club, comp_at(idx::UEFA_CUP));
  return 1;
}

int16_t INTERTOTO_CUP::collect_teams(std::vector<CLUB*>& out, int kind) {
  out.clear();
  for (int i = 0; cup_teams && i < team_count; ++i) {
    CLUB* club = club_at(cup_teams[i].club);
    if (club && (kind == 0 || cup_teams[i].status == CUP_TEAM_IN || cup_teams[i].status == CUP_TEAM_WINNER))
      out.push_back(club);
  }
  return static_cast<int16_t>(out.size());
}

std::unique_ptr<STAGE_CALENDAR> INTERTOTO_CUP::get_calendar(int32_t stage) {
  // Stage -1 is the cup itself; it has no further stages to schedule.
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kIntertotoRounds, 5, year, JAN);
  return table;
}
