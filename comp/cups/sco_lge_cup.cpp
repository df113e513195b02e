/*
 * Sets up each season in two steps: an empty edition waits with a provisional round table, and
 * daily_update later lets start_when_seeded bring in the real clubs. choose_entrants orders the
 * list from weakest to strongest with the clubs in Europe last, and leaves their number in
 * european_entrants. get_calendar turns that number into blocks of entrants cut from the same list
 * by position. List order, count and round table therefore have to agree, and a change to one
 * needs a matching change in the others.
 */
#include "comp/cups/sco_lge_cup.h"

#include <algorithm>
#include <vector>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/cups/sco_fa_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kScoLgeSource = "sco_lge_cup";

bool plays_in_europe(const CLUB& club) { return club.european_comp != -1; }
// A competition that comp_at does not find counts as 0, so its club is among the first to lose a
// late entry.
int european_reputation(const CLUB* club) {
  const COMP_RECORD* comp = club ? comp_at(club->european_comp) : nullptr;
  return comp ? comp->reputation : 0;
}
}  // namespace

SCO_LGE_CUP::SCO_LGE_CUP(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, kScoLgeSource, 1000000) {
  ruling_body = SCO_CUP_BODY;
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  parent_stage = -1;
  await_entrants();
  if (!stats) stats = new COMP_STATS(this);
}

bool SCO_LGE_CUP::world_has_entrants() { return eng_division_has_clubs(idx::SCOTTISH_PREMIER_DIVISION); }

void SCO_LGE_CUP::await_entrants() {
  // get_calendar reads this count, so it is cleared before the waiting edition is set up. With 0
  // the first two blocks are 16 and 24 clubs in 1999, later 20 and 22, which already add up to the
  // whole edition.
  european_entrants = 0;
  // An empty list of the edition's size, so that the round table's entrants fit the tree.
  await_edition(edition_clubs());
}

std::unique_ptr<STAGE_CALENDAR> SCO_LGE_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const int16_t k = european_entrants;
  const int16_t n = year == 1999 ? 16 : 20;
  const int16_t m = edition_clubs();
  const int16_t second = static_cast<int16_t>((year == 1999 ? 24 : 22) - 3 * k);
  // Each round's newcomers and the winners before them must make twice its ties. With k = 4 in
  // 2000, places 0 to 27 play 14 ties, 10 clubs from place 28 join the 14 winners for 12 ties, and
  // the last 4 join those 12 winners for 8 ties. At k = 7 second is down to 1; k = 8 would make it
  // negative.
  const ENG_CUP_ROW rows[6] = {
      {10, JUL, ENG_SUN, 31, JUL, ENG_SAT, AFT, 0, 10, static_cast<int16_t>(n / 2 + k), static_cast<int16_t>(n + 2 * k),
       0, 1, 0, 0, 3, 0, 0, 4},
      {1, AUG, ENG_SUN, 17, AUG, ENG_TUE, EVE, 0, 20, static_cast<int16_t>(16 - k), second,
       static_cast<int16_t>(n + 2 * k), 1, 0, 0, 0x403, 0, 0, 4},
      {19, AUG, ENG_THU, 8, SEP, ENG_WED, EVE, 0, 30, 8, k, static_cast<int16_t>(m - k), 1, 0, 0, 3, 0, 0, 4},
      {9, SEP, ENG_THU, 1, DEC, ENG_WED, EVE, 0, 120, 4, 0, 0, 1, 4, 0, 3, 0, 0, 6},
      {2, DEC, ENG_THU, 16, FEB, ENG_WED, EVE, 40, 130, 2, 0, 0, 1, 0, 0, 3, 0, 0, 6},
      {17, FEB, ENG_THU, 19, MAR, ENG_SUN, AFT, 4, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6},
  };
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = eng_cup_rounds(rows, 6, year);
  eng_share_prizes(table->cup_rounds, 2, 5);  // from the third round
  return table;
}

bool SCO_LGE_CUP::choose_entrants() {
  const int32_t clubs_end = db_club_count - db_nation_club_count;
  const std::size_t wanted = static_cast<std::size_t>(edition_clubs());
  struct ENTRY {
    CLUB* club;
    int seed;
  };
  std::vector<ENTRY> list;
  // The clubs at home, from the bottom division up, seeded by last season's place.
  const struct {
    const int32_t* division;
    int base;
  } walks[4] = {{&idx::SCOTTISH_THIRD_DIVISION, 80}, {&idx::SCOTTISH_SECOND_DIVISION, 60}, {&idx::SCOTTISH_FIRST_DIVISION, 40},
                {&idx::SCOTTISH_PREMIER_DIVISION, 20}};
  for (const auto& walk : walks)
    for (int32_t c = 0; c < clubs_end && list.size() < wanted; ++c) {
      CLUB& club = db_clubs[c];
      if (club.division != *walk.division || plays_in_europe(club)) continue;
      int seed = walk.base + club.last_position;
      // A lower seed is a stronger club. One relegated from the Premier Division gets 40, just
      // ahead of the First Division's own places from 41 on.
      if (*walk.division == idx::SCOTTISH_FIRST_DIVISION && club.previous_division == idx::SCOTTISH_PREMIER_DIVISION) seed = 40;
      list.push_back({&club, seed});
    }
  // The clubs in Europe, in club order, at the end.
  int k = 0;
  for (int32_t c = 0; c < clubs_end && list.size() < wanted; ++c) {
    CLUB& club = db_clubs[c];
    const bool league = club.division == idx::SCOTTISH_PREMIER_DIVISION || club.division == idx::SCOTTISH_FIRST_DIVISION ||
                        club.division == idx::SCOTTISH_SECOND_DIVISION || club.division == idx::SCOTTISH_THIRD_DIVISION;
    if (league && plays_in_europe(club)) {
      list.push_back({&club, 0});
      ++k;
    }
  }
  // Both walks stop at the wanted size, so a mismatch can only mean too few clubs.
  if (list.size() != wanted) {
    report_failure(kScoLgeSource, __LINE__, "the league cup needs every league club");
    return false;
  }
  const std::size_t home = list.size() - static_cast<std::size_t>(k);
  // Only the clubs at home are sorted, highest seed first: tenth in the Third Division gives 90
  // and goes near the front, first in the Premier Division gives 21 and goes to the back.
  std::stable_sort(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(home), [](const ENTRY& a, const ENTRY& b) {
    if (a.seed != b.seed) return a.seed > b.seed;
    return a.club->reputation < b.club->reputation;
  });
  // Beyond seven, the clubs of the least regarded European competitions play from round 2.
  while (k > SCO_LGE_CUP_LATE_ENTRANTS) {
    const std::size_t first = list.size() - static_cast<std::size_t>(k);
    std::size_t lowest = first;
    for (std::size_t i = first + 1; i < list.size(); ++i)
      if (european_reputation(list[i].club) < european_reputation(list[lowest].club)) lowest = i;
    // The least regarded club moves to the front of the European block and the block then shrinks
    // past it, so it becomes the last of the home part without a new sort.
    std::swap(list[first], list[lowest]);
    --k;
  }
  european_entrants = static_cast<uint8_t>(std::min(k, SCO_LGE_CUP_MAX_EUROPEAN));
  std::vector<CLUB*> clubs;
  for (const ENTRY& e : list) clubs.push_back(e.club);
  set_entrants(clubs);
  for (int i = 0; i < team_count; ++i) cup_teams[i].seed = static_cast<int8_t>(list[static_cast<std::size_t>(i)].seed);
  return true;
}

void SCO_LGE_CUP::next_edition() {
  // The year moves first because edition_clubs reads it: from 1999 to 2000 the empty list grows
  // from 40 to 42.
  advance_awaited_year();
  await_entrants();
}

bool SCO_LGE_CUP::daily_update(const DATE& date, int flag) {
  if (flag) start_when_seeded();
  return CUP::daily_update(date, flag);
}

int SCO_LGE_CUP::load_own_fields(std::FILE* f) {
  // It sizes the first three rounds.
  return load_european_entrants(f, european_entrants, SCO_LGE_CUP_MAX_EUROPEAN);
}

void SCO_LGE_CUP::save_own_fields(std::FILE* f) {
  if (f) write_fields(f, &european_entrants);
}
