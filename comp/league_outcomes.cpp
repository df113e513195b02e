// The league's outcomes, daily step, season end, promotion and relegation.
#include "comp/league.h"

#include "platform/failure.h"

namespace {
constexpr const char* kSource = "league";
}  // namespace

bool LEAGUE::is_complete(int, int) { return false; }
bool LEAGUE::daily_update(const DATE&, int) { return true; }
void LEAGUE::record_winners() {}
int LEAGUE::result_news(const CLUB*, int, int, const FIXTURE*, int) { return 0; }
int LEAGUE::record_staff_honours(const CLUB*, int, int, uint8_t*, const FIXTURE*, int) { return 0; }
int8_t LEAGUE::fixture_importance(const FIXTURE*, int, uint8_t* stake) {
  if (stake) *stake = STAKE_NONE;
  return 10;
}
void LEAGUE::rank_teams() {}
int LEAGUE::team_standing(const CLUB*) { return 0; }
void LEAGUE::set_table_outcomes() {}
void LEAGUE::store_positions() {}
void LEAGUE::promote_and_relegate(int) {}
