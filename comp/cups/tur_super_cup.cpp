/*
 * Runs a small league of three fixed clubs who meet once each, on three days in July. the_three
 * looks the clubs up, table_clubs hands them to the league and world_gives_clubs refuses an
 * edition unless all three exist.
 */
#include "comp/cups/tur_super_cup.h"

#include "comp/cups/tur_cup.h"
#include "database/database.h"
#include "database/index_globals.h"

namespace {
using namespace eng_cal;
constexpr const char* kTurSuperCupSource = "tur_super_cup";
constexpr int16_t kTurSuperCupFirstYear = 2001;
constexpr int8_t kTurSuperCupWeight = 12;

NAT_DIVISION_RULES tur_super_cup_rules() {
  return {{kTurSuperCupSource, 3, 0, 0, 0, nullptr, nullptr, false, false, -1, -1, 0, 0, 0, false},
          TUR_CUP_BODY, 9, 9, {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0},
          LEAGUE_CHAMPIONS, -1, NAT_SCAN::stop, false};
}

const NAT_ROUND_ROW kTurSuperCupRounds[3] = {
    {20, JUL, ENG_TUE, EVE, -1}, {22, JUL, ENG_THU, EVE, -1}, {24, JUL, ENG_SAT, AFT, -1}};
}  // namespace

TUR_SUPER_CUP::TUR_SUPER_CUP(int16_t edition_year, COMP_RECORD* record)
    : NAT_LEAGUE(edition_year, record, tur_super_cup_rules(), 0) {
  // The game starts after the week of the cup.
  if (year < kTurSuperCupFirstYear) year = kTurSuperCupFirstYear;
  // The year has to be raised first: an edition asked for 2000 becomes 2001 before construct()
  // builds it.
  construct();
}

int TUR_SUPER_CUP::setup_edition() {
  // The shared set-up runs first, so the values below replace whatever it put in these fields.
  NAT_LEAGUE::setup_edition();
  round_count = 1;
  fixture_kind = 4;
  weight = kTurSuperCupWeight;
  prize_pot = 0;
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> TUR_SUPER_CUP::get_calendar(int32_t stage) {
  return stage == -1 ? nat_league_calendar(kTurSuperCupRounds, 3, year, nullptr, 0, 0) : nullptr;
}

std::vector<CLUB*> TUR_SUPER_CUP::the_three() {
  std::vector<CLUB*> clubs;
  // A club that isn't found is skipped, so the list can be shorter than three; callers have to
  // check its size.
  for (int32_t key : {idx::GALATASARAY, idx::BESIKTAS, idx::FENERBAHCE})
    if (CLUB* club = club_at(key)) clubs.push_back(club);
  return clubs;
}

std::vector<CLUB*> TUR_SUPER_CUP::table_clubs() { return the_three(); }

bool TUR_SUPER_CUP::world_gives_clubs() const {
  return eng_division_has_clubs(idx::TURKISH_FIRST_DIVISION) && the_three().size() == 3;
}
