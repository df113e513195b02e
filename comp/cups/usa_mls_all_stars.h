// The major league's all-star match: the East against the West each summer, at a club of
// the home side's conference (the West at home in even years). Each side's squad is
// picked from its six clubs a week before the match.
#pragma once
#include <vector>

#include "comp/national_shared.h"

struct STAFF;

constexpr int USA_ALL_STAR_MIN_CANDIDATES = 30;
constexpr int USA_ALL_STAR_MIN_PLAYERS = 11;

class USA_MLS_ALL_STARS final : public NAT_CUP {
 public:
  USA_MLS_ALL_STARS(int16_t year, COMP_RECORD* record);

  int setup_edition() override;
  bool choose_entrants() override;
  bool world_has_entrants() override;
  std::unique_ptr<STAGE_CALENDAR> get_calendar(int32_t stage) override;
  // Picks the squads on their day before the cup's own step.
  bool daily_update(const DATE& date, int flag) override;

  // The day the squads are picked: the Sunday nearest 26 July.
  DATE squad_day() const;
  // The players of the side's six clubs who may be picked, best first: at their own club,
  // not injured and not away with a national squad on the match date; at most 127.
  static std::vector<STAFF*> candidates(int conference, const DATE& match_date);
  // Both sides' squads; a side left with fewer than eleven players plays no match, and the
  // edition ends without a winner.
  void pick_squads();
};
