/*
 * Runs a seven-round knockout whose first three rounds change size with the number of clubs that
 * enter late. The constructor restores a saved edition or sets up an empty one, and daily_update
 * later starts it once the European places are known. choose_entrants sorts the clubs from weakest
 * to strongest, and get_calendar hands the rounds their newcomers by index in that list, so list
 * order decides who enters when. european_entrants links the two and is saved with the cup.
 */
#include "comp/cups/eng_cc_cup.h"

#include <algorithm>
#include <vector>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "database/database.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kCcSource = "eng_cc_cup";
}  // namespace

ENG_CC_CUP::ENG_CC_CUP(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, kCcSource, 1000000) {
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  parent_stage = -1;
  await_entrants();
  if (!stats) stats = new COMP_STATS(this);
}

void ENG_CC_CUP::await_entrants() {
  // Reset before await_edition, so that the empty edition's round table is not sized by last
  // season's count.
  european_entrants = 0;
  await_edition(ENG_CC_CUP_CLUBS);
}

std::unique_ptr<STAGE_CALENDAR> ENG_CC_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const int16_t k = european_entrants;
  // Each extra k takes three newcomers from round 2 and gives two to round 1 and one to round 3.
  // With k = 7, round 1 has 35 ties for 70 clubs, round 2 has 25 for 35 winners and 15 newcomers
  // from index 70, and round 3 has 16 for 25 winners and the 7 clubs from index 85. At k = 12
  // round 2 has no newcomers left (36 - 36), hence the cap.
  const ENG_CUP_ROW rows[7] = {
      {23, JUL, ENG_SAT, 22, AUG, ENG_TUE, EVE, 0, 10, static_cast<int16_t>(28 + k), static_cast<int16_t>(56 + 2 * k),
       0, 2, 14, 0, 0x4000, 0x4003, 0, 4},
      {6, SEP, ENG_WED, 20, SEP, ENG_WED, EVE, 0, 20, static_cast<int16_t>(32 - k), static_cast<int16_t>(36 - 3 * k),
       static_cast<int16_t>(56 + 2 * k), 2, 7, 0, 0x4400, 0x4003, 0, 4},
      {28, SEP, ENG_THU, 28, OCT, ENG_WED, EVE, 0, 30, 16, k, static_cast<int16_t>(92 - k), 1, 0, 0, 3, 0, 0, 4},
      {29, OCT, ENG_THU, 11, NOV, ENG_WED, EVE, 0, 40, 8, 0, 0, 1, 0, 0, 0x203, 0, 0, 4},
      {12, NOV, ENG_THU, 2, DEC, ENG_WED, EVE, 0, 120, 4, 0, 0, 1, 0, 0, 0x203, 0, 0, 6},
      {3, DEC, ENG_THU, 27, JAN, ENG_WED, EVE, 0, 130, 2, 0, 0, 2, 21, 0, 0x4200, 0x4003, 0, 6},
      {18, FEB, ENG_THU, 1, APR, ENG_SUN, AFT, 4, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6},
  };
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = eng_cup_rounds(rows, 7, year);
  eng_share_prizes(table->cup_rounds, 0, 6);
  return table;
}

bool ENG_CC_CUP::plays_in_europe(const CLUB* club) {
  return club && club->european_comp != -1 && club->european_comp != idx::INTER_TOTO_CUP;
}

bool ENG_CC_CUP::choose_entrants() {
  struct ENTRY {
    CLUB* club;
    int seed;
  };
  std::vector<ENTRY> list;
  for (int32_t division : {idx::ENGLISH_THIRD_DIVISION, idx::ENGLISH_SECOND_DIVISION, idx::ENGLISH_FIRST_DIVISION,
                           idx::ENGLISH_PREMIER_DIVISION})
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
      CLUB* club = &db_clubs[c];
      if (club->division != division || plays_in_europe(club)) continue;
      int seed = 0;
      if (division == idx::ENGLISH_FIRST_DIVISION || division == idx::ENGLISH_PREMIER_DIVISION) {
        // Third in the premier division gives 117, 18th gives 102 and third in the First Division
        // gives 97, so relegated clubs stay ahead. A club promoted from the Second Division keeps
        // 0.
        if (club->previous_division == idx::ENGLISH_PREMIER_DIVISION) seed = 120 - club->last_position;
        else if (club->previous_division == idx::ENGLISH_FIRST_DIVISION) seed = 100 - club->last_position;
      }
      list.push_back({club, seed});
    }
  int european = 0;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    const bool league = club->division == idx::ENGLISH_PREMIER_DIVISION || club->division == idx::ENGLISH_FIRST_DIVISION ||
                        club->division == idx::ENGLISH_SECOND_DIVISION || club->division == idx::ENGLISH_THIRD_DIVISION;
    if (league && plays_in_europe(club)) {
      // 120 sorts these clubs to the end of the list, where the round 3 entrants are taken from.
      list.push_back({club, 120});
      ++european;
    }
  }
  std::stable_sort(list.begin(), list.end(), [](const ENTRY& a, const ENTRY& b) {
    if (a.seed != b.seed) return a.seed < b.seed;
    return a.club->reputation < b.club->reputation;
  });
  if (static_cast<int>(list.size()) != ENG_CC_CUP_CLUBS) {
    report_failure(kCcSource, __LINE__, "the league cup needs the 92 league clubs");
    return false;
  }
  european_entrants = static_cast<uint8_t>(std::min(european, ENG_CC_CUP_MAX_EUROPEAN));
  std::vector<CLUB*> clubs;
  for (const ENTRY& e : list) clubs.push_back(e.club);
  set_entrants(clubs);
  // Pairs seeds with teams by index, so the list must not be reordered after set_entrants.
  for (int i = 0; i < team_count; ++i) cup_teams[i].seed = static_cast<int8_t>(list[static_cast<std::size_t>(i)].seed);
  return true;
}

void ENG_CC_CUP::next_edition() {
  advance_awaited_year();
  await_entrants();
}

bool ENG_CC_CUP::daily_update(const DATE& date, int flag) {
  start_when_seeded();
  return CUP::daily_update(date, flag);
}

int ENG_CC_CUP::load_own_fields(std::FILE* f) {
  // It sizes the first three rounds.
  return load_european_entrants(f, european_entrants, ENG_CC_CUP_MAX_EUROPEAN);
}

void ENG_CC_CUP::save_own_fields(std::FILE* f) {
  if (f) write_fields(f, &european_entrants);
}
