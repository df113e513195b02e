// The league's calendar and round-robin fixture list.
#include "comp/league.h"

#include "platform/failure.h"

namespace {
constexpr const char* kSource = "league";
}  // namespace

ROUND_RECORD empty_round_record() {
  ROUND_RECORD r{};
  for (FEATURED_SLOT& s : r.slots) {
    s.venue_rule = 0;
    s.weekday = -1;
    s.time_slot = -1;
    s.kind = FEATURED_END;
  }
  return r;
}

int LEAGUE::build_schedule() { return 1; }
void LEAGUE::place_featured_matches(const DATE&) {}
void LEAGUE::announce_groups() {}
void LEAGUE::announce_first_fixtures(std::vector<int32_t>&) {}
