/*
 * Assembles 50 clubs in blocks, weakest first, and dates seven rounds with their prizes.
 * choose_entrants mixes clubs only inside a block, so chance decides places among clubs of similar
 * level but not the order of the blocks. The rounds pick newcomers by place in that list.
 */
#include "comp/cups/sco_fa_cup.h"

#include <vector>

#include "comp/comp_util.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
// Rows count ties: 16 newcomers play 8, 8 winners and 12 newcomers from place 16 play 10, and 10
// winners with 22 newcomers from place 28 play 16. 16 + 12 + 22 is 50.
const ENG_CUP_ROW kScoCupRounds[7] = {
    {8, NOV, ENG_SUN, 5, DEC, ENG_SAT, AFT, 0, 10, 8, 16, 0, 1, 0, 1, 0, 3, 0, 4},
    {6, DEC, ENG_SUN, 2, JAN, ENG_SAT, AFT, 0, 20, 10, 12, 16, 1, 0, 1, 0, 3, 0, 4},
    {3, JAN, ENG_SUN, 29, JAN, ENG_SAT, AFT, 0, 30, 16, 22, 28, 1, 0, 1, 0, 3, 0, 4},
    {30, JAN, ENG_SUN, 19, FEB, ENG_SAT, AFT, 0, 40, 8, 0, 0, 1, 0, 1, 0, 3, 0, 4},
    {20, FEB, ENG_SUN, 11, MAR, ENG_SAT, AFT, 0, 50, 4, 0, 0, 1, 0, 1, 0, 3, 0, 6},
    {12, MAR, ENG_SUN, 8, APR, ENG_SAT, AFT, 40, 130, 2, 0, 0, 1, 0, 1, 0, 3, 0, 6},
    {9, APR, ENG_SUN, 27, MAY, ENG_SAT, AFT, 4, 150, 1, 0, 0, 1, 0, 0, 3, 0, 0, 6},
};
// Each tie winner's fixed prize by round; the second round shares the pot instead.
constexpr int32_t kScoCupPrizes[7] = {3000, 0, 6000, 10000, 20000, 70000, 150000};
constexpr int kScoPoolCandidates = 30;
constexpr int kScoPoolEntrants = 8;
constexpr int kScoFirstBlock = 30;
}  // namespace

SCO_FA_CUP::SCO_FA_CUP(int16_t year, COMP_RECORD* record) : ENG_CUP(year, record, "sco_fa_cup", 1000000) {
  ruling_body = SCO_CUP_BODY;
  ranks_entrants = true;
  construct();
}

bool SCO_FA_CUP::world_has_entrants() { return eng_division_has_clubs(idx::SCOTTISH_PREMIER_DIVISION); }

std::unique_ptr<STAGE_CALENDAR> SCO_FA_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = eng_cup_rounds(kScoCupRounds, 7, year);
  // Prizes are matched to rounds by index, so the two tables must keep the same length.
  for (std::size_t r = 0; r < table->cup_rounds.size(); ++r) table->cup_rounds[r].winner_prize = kScoCupPrizes[r];
  // Comes after the loop, which writes 0 for this round.
  eng_share_prizes(table->cup_rounds, 1, 1);
  return table;
}

bool SCO_FA_CUP::choose_entrants() {
  const int32_t clubs_end = db_club_count - db_nation_club_count;
  // The strongest eight of the first 30 Scottish clubs of the pool, by the framework's shuffle.
  std::vector<CLUB*> pool;
  for (int32_t c = 0; c < clubs_end && static_cast<int>(pool.size()) < kScoPoolCandidates; ++c)
    if (db_clubs[c].nation == idx::SCOTLAND && db_clubs[c].division == idx::A_LOWER_DIVISION) pool.push_back(&db_clubs[c]);
  if (!pool.empty()) seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(pool.size()), kScoPoolEntrants);
  // The smaller of the two counts keeps the copy inside a pool of fewer than eight clubs.
  std::vector<CLUB*> list(pool.begin(), pool.begin() + std::min<std::size_t>(pool.size(), kScoPoolEntrants));
  for (int32_t c = 0; c < clubs_end && static_cast<int>(list.size()) < kScoFirstBlock; ++c)
    if (db_clubs[c].division == idx::SCOTTISH_THIRD_DIVISION || db_clubs[c].division == idx::SCOTTISH_SECOND_DIVISION)
      list.push_back(&db_clubs[c]);
  // Mixes pool clubs with those of the two lowest divisions before others are added. With 8 and 20
  // of them, places 0 to 27 are filled, and this shuffle decides who starts in the first round and
  // who in the second.
  shuffle_pointers(list.data(), static_cast<int16_t>(list.size()));
  for (int32_t c = 0; c < clubs_end && static_cast<int>(list.size()) < SCO_FA_CUP_CLUBS; ++c)
    if (db_clubs[c].division == idx::SCOTTISH_FIRST_DIVISION) list.push_back(&db_clubs[c]);
  // Twenty exchanges among the last ten entries.
  const int n = static_cast<int>(list.size());
  // Done before the premier clubs are added, so a first division of ten is reordered within its
  // own places. Fewer than ten entries skip the loop, as the index could fall below 0; drawing the
  // same place twice changes nothing.
  for (int i = 0; i < 20 && n >= 10; ++i) {
    const int a = n - 1 - get_random(10);
    const int b = n - 1 - get_random(10);
    std::swap(list[static_cast<std::size_t>(a)], list[static_cast<std::size_t>(b)]);
  }
  for (int32_t c = 0; c < clubs_end && static_cast<int>(list.size()) < SCO_FA_CUP_CLUBS; ++c)
    if (db_clubs[c].division == idx::SCOTTISH_PREMIER_DIVISION) list.push_back(&db_clubs[c]);
  if (static_cast<int>(list.size()) != SCO_FA_CUP_CLUBS) {
    report_failure(source, __LINE__, "the Scottish Cup needs 50 clubs");
    return false;
  }
  set_entrants(list);
  return true;
}
