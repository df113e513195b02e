/*
 * Shapes the whole cup from three counts: European clubs, last season's first division and last
 * season's second division. The static formulas lower_clubs and entrants turn them into the size
 * of the lower block and of the list, so that the third round comes out at 32 clubs.
 * choose_entrants fills the list block by block and stores the counts; get_calendar cuts the same
 * blocks out again by position. Until the clubs are chosen, an empty edition is sized by the
 * counts at hand, which are the defaults or those of the previous edition. After a load, the
 * second division's count is worked out from the other two and the team count.
 */
#include "comp/cups/spa_cup.h"

#include <algorithm>
#include <vector>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/cups/eng_cc_cup.h"
#include "comp/leagues/spa_second.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kSpaCupSource = "spa_cup";
constexpr uint8_t kSpaCupBody = 27;
// The limit applies in club order before the sort by place, so a well placed club after the first
// 120 candidates is not considered.
constexpr int kSpaCupLowerCandidates = 120;
constexpr int16_t kSpaCupDecider = CUP_RULE_PENALTIES | CUP_RULE_EXTRA_TIME;
// Bit 1: the club of the weaker division plays at home.
constexpr int16_t kSpaCupHome = 3;

// -1 is ruled out first, since a club without a previous division would otherwise match any of
// these indexes that is itself -1.
bool spa_cup_previous_second_b(int32_t division) {
  return division != -1 &&
         (division == idx::SPANISH_SECOND_DIVISION_B || division == idx::SPANISH_SECOND_DIVISION_B1 ||
          division == idx::SPANISH_SECOND_DIVISION_B2 || division == idx::SPANISH_SECOND_DIVISION_B3 ||
          division == idx::SPANISH_SECOND_DIVISION_B4);
}
}  // namespace

SPA_CUP::SPA_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kSpaCupSource, 1000000, kSpaCupBody, 7, 3) {
  if (load_from_disk(1) == 1) {
    complete = true;
    settle_second_division_count();
    return;
  }
  parent_stage = -1;
  // The placeholder edition's rounds and tree are sized by the counts, so its entrant
  // blocks never overlap.
  await_edition(entrants(european_count, first_division_count, second_division_count));
  if (!stats) stats = new COMP_STATS(this);
}

bool SPA_CUP::settle_second_division_count() {
  // Solves the entrants formula for the missing count. With 6 European and 13 first division
  // clubs, a list of 78 gives 128 - 18 - 13 - 78 = 19. This needs team_count and both other counts
  // to be loaded already.
  const int second = entrants(european_count, first_division_count, 0) - team_count;
  if (second < 0 || second > SPA_CUP_MAX_SECOND) {
    cup_load_failed(kSpaCupSource, __LINE__, "cup entrant counts do not fit its size");
    second_division_count = 0;
    return false;
  }
  second_division_count = static_cast<int8_t>(second);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> SPA_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  const int16_t e = european_count, f = first_division_count, s = second_division_count;
  const int16_t l = static_cast<int16_t>(lower_clubs(e, f, s));
  const int16_t n = static_cast<int16_t>(entrants(e, f, s));
  // With the default counts 6, 13 and 19, l is 40 and n is 78. Round one plays 20 ties; the 32
  // clubs from place 40 join the 20 winners for 26 ties; the 6 from place 72 join those 26 to make
  // 32. Rounds of one match carry the decider in the first rule column, two-legged rounds in the
  // second, so that a level first leg is left as it is.
  const NAT_CUP_ROW rows[7] = {
      {18, AUG, ENG_FRI, 30, AUG, ENG_WED, EVE, 0, 230, l, static_cast<int16_t>(l / 2), l, 0, 1, 7, 0, kSpaCupDecider, 0, 4,
       kSpaCupHome, -1, 0},
      {8, SEP, ENG_FRI, 13, DEC, ENG_WED, EVE, 0, 10, static_cast<int16_t>(64 - 2 * e), static_cast<int16_t>(32 - e),
       static_cast<int16_t>(f + s), static_cast<int16_t>(n - e - f - s), 1, 0, 0, kSpaCupDecider, 0, 4, kSpaCupHome, -1, 0},
      {15, DEC, ENG_FRI, 3, JAN, ENG_WED, EVE, 0, 20, 32, 16, e, static_cast<int16_t>(n - e), 1, 0, 0, kSpaCupDecider, 0, 4,
       kSpaCupHome, -1, 0},
      {5, JAN, ENG_FRI, 10, JAN, ENG_WED, EVE, 0, 30, 16, 8, 0, 0, 2, 7, 0, 0, kSpaCupDecider, 4, kSpaCupHome, -1, 0},
      {19, JAN, ENG_FRI, 31, JAN, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 7, 0, 0, kSpaCupDecider, 6, kSpaCupHome, -1, 0},
      {23, FEB, ENG_FRI, 11, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 14, 0, 0, kSpaCupDecider, 6, kSpaCupHome, -1, 0},
      {26, APR, ENG_THU, 26, MAY, ENG_SAT, AFT, 4, 150, 2, 1, 0, 0, 1, 0, 0, kSpaCupDecider, 0, 6, 0, -1, 0},
  };
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(rows, 7, year);
  return table;
}

bool SPA_CUP::choose_entrants() {
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> european, first, second;
  for (int32_t c = 0; c < end; ++c) {
    CLUB* club = &db_clubs[c];
    if (club->nation != idx::SPAIN || nat_is_b_team(club)) continue;
    // The tests run in order and a club lands in one block at most. A club in Europe that finds
    // that block full can still enter by its previous division. The three limits also keep the
    // lower block positive: 7, 20 and 22 leave l = 16 and n = 65.
    if (ENG_CC_CUP::plays_in_europe(club) && european.size() < SPA_CUP_MAX_EUROPEAN)
      european.push_back(club);
    else if (club->previous_division == idx::SPANISH_FIRST_DIVISION && first.size() < SPA_CUP_MAX_FIRST)
      first.push_back(club);
    else if (club->previous_division == idx::SPANISH_SECOND_DIVISION && second.size() < SPA_CUP_MAX_SECOND)
      second.push_back(club);
  }
  const int e = static_cast<int>(european.size()), f = static_cast<int>(first.size()), s = static_cast<int>(second.size());
  const int n = entrants(e, f, s), l = lower_clubs(e, f, s);
  std::vector<CLUB*> list(static_cast<std::size_t>(n), nullptr);
  // The lower clubs fill entries l - 1 downwards, the best placed of last season's second
  // division B last (so first in the list's lower block from the top).
  int next = l - 1;
  auto lower_club = [](const CLUB& club) {
    return spa_cup_previous_second_b(club.previous_division) && !nat_is_b_team(&club) && !ENG_CC_CUP::plays_in_europe(&club);
  };
  if (nat_lower_leagues_active(record_id)) {
    std::vector<CLUB*> placed;
    for (int32_t c = 0; c < end && static_cast<int>(placed.size()) < kSpaCupLowerCandidates; ++c)
      if (lower_club(db_clubs[c])) placed.push_back(&db_clubs[c]);
    std::stable_sort(placed.begin(), placed.end(), [](const CLUB* a, const CLUB* b) { return a->last_position < b->last_position; });
    for (CLUB* club : placed) {
      if (next < 0) break;
      list[static_cast<std::size_t>(next--)] = club;
    }
  } else {
    for (int32_t c = 0; c < end && next >= 0; ++c)
      if (lower_club(db_clubs[c])) list[static_cast<std::size_t>(next--)] = &db_clubs[c];
  }
  // Clubs from below the second division B fill what is left of the lower block. If they run out
  // too, the entries from 0 up to next stay null, which keeps the later blocks at the places
  // get_calendar expects.
  for (int32_t c = 0; c < end && next >= 0; ++c) {
    CLUB* club = &db_clubs[c];
    const int32_t prev = club->previous_division;
    const bool below = prev == -1 || prev == idx::A_LOWER_DIVISION || prev == idx::SPANISH_LOWER_DIVISION;
    if (club->nation == idx::SPAIN && below && !nat_is_b_team(club) && !ENG_CC_CUP::plays_in_europe(club) &&
        std::find(list.begin(), list.end(), club) == list.end())
      list[static_cast<std::size_t>(next--)] = club;
  }
  // The order second, first, European is the one the round table relies on. With the default
  // counts the blocks start at 40, 59 and 72, and 72 is the n - e from which round three takes its
  // clubs.
  std::size_t at = static_cast<std::size_t>(std::max(l, 0));
  for (const std::vector<CLUB*>* block : {&second, &first, &european})
    for (CLUB* club : *block)
      if (at < list.size()) list[at++] = club;
  european_count = static_cast<int8_t>(e);
  first_division_count = static_cast<int8_t>(f);
  second_division_count = static_cast<int8_t>(s);
  set_entrants(list);
  return true;
}

void SPA_CUP::next_edition() {
  advance_awaited_year();
  // The counts still describe the edition just ended, so the waiting list takes its size;
  // choose_entrants replaces them later.
  await_edition(entrants(european_count, first_division_count, second_division_count));
}

bool SPA_CUP::daily_update(const DATE& date, int flag) {
  // The entrants are chosen once this season's European places are known.
  if (flag) start_when_seeded();
  return CUP::daily_update(date, flag);
}

int SPA_CUP::load_own_fields(std::FILE* f) {
  uint8_t bytes[3] = {};
  if (!f || !read_fields(f, bytes, 3)) {
    cup_load_failed(kSpaCupSource, __LINE__, "short cup field");
    return 0;
  }
  // The bytes are compared unsigned, so a negative count written to the file reads as a large one
  // and is refused. Nothing is assigned before both checks pass, and the defaults or earlier
  // counts stay in place on failure.
  if (bytes[0] > SPA_CUP_MAX_FIRST || bytes[1] > SPA_CUP_MAX_EUROPEAN) {
    cup_load_failed(kSpaCupSource, __LINE__, "cup entrant count out of range");
    return 0;
  }
  first_division_count = static_cast<int8_t>(bytes[0]);
  european_count = static_cast<int8_t>(bytes[1]);
  reserved_byte = bytes[2];
  return 1;
}

void SPA_CUP::save_own_fields(std::FILE* f) {
  // The order must match load_own_fields: first division, European, then the reserved byte, which
  // goes back as it was read.
  const uint8_t bytes[3] = {static_cast<uint8_t>(first_division_count), static_cast<uint8_t>(european_count), reserved_byte};
  if (f) write_fields(f, bytes, 3);
}
