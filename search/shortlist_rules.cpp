// What the shortlists' searches and approaches share.
#include "search/shortlist_rules.h"

#include <algorithm>
#include <limits>

#include "database/club_names.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "people/scout_manager.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace shortlist_rules {

// The club is asked about twice: with the second argument 1 a manager who is away still counts,
// with 0 only one in charge now. A computer club returns the defaults, and the holiday setting is
// read only for a manager who is away.
CLUB_RUNNER runner_of(const CLUB* club) {
  CLUB_RUNNER who;
  STAFF* manager = nullptr;
  if (!is_human_managed_club(club, 1, 1, &manager, nullptr)) return who;
  who.human = true;
  who.active = is_human_managed_club(club, 0, 1, nullptr, nullptr) != 0;
  if (!who.active && human_manager && manager) who.setting = human_manager->get_holiday_setting(4, manager);
  return who;
}

bool scouts_know(const STAFF* person, const CLUB* club) {
  return scout_manager && scout_manager->last_scouted(person, club, 0) != 0;
}

int32_t clamp32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Converting a double beyond the range of int64_t is undefined, so the value is first held to
// 9.0e18 either way, just inside the limit of about 9.22e18.
int64_t trunc64(double v) { return static_cast<int64_t>(std::clamp(v, -9.0e18, 9.0e18)); }

int32_t positive_draw(int64_t n) {
  return n > 1 ? get_random(static_cast<int32_t>(std::min<int64_t>(n, std::numeric_limits<int32_t>::max()))) : 0;
}

int injury_days_out(const STAFF* person) {
  const CURRENT_INJURY* hurt = injury_manager && person ? injury_manager->get_current_injury(person) : nullptr;
  return hurt ? int{hurt->days_left} : 0;
}

// With 40 days out, 10 free and a factor of 5, d is 30 and 5 x 900 = 4500 comes off the value.
int32_t less_injury(int64_t value, const STAFF* person, int free_days, int64_t factor) {
  const int64_t d = int64_t{injury_days_out(person)} - free_days;
  if (d <= 0) return clamp32(value);
  return clamp32(value - std::min<int64_t>(factor * d * d, std::numeric_limits<int32_t>::max()));
}

}  // namespace shortlist_rules
