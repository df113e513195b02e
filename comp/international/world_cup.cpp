#include "comp/international/world_cup.h"

#include "comp/comp_stats.h"
#include "platform/failure.h"

namespace {
constexpr const char* kWorldCupSource = "world_cup";
}  // namespace

int16_t wc_finals_year(int game_year) {
  int y = game_year + 1;
  while (((y - 1994) % 4 + 4) % 4 != 0) ++y;
  return static_cast<int16_t>(y);
}

WORLD_CUP::WORLD_CUP(int16_t game_year, COMP_RECORD* record) {
  record_id = record ? record->id : -1;
  year = wc_finals_year(game_year);
  scope = SCOPE_NATIONAL_TEAMS;
  entrants = new ENTRANT[WC_FINALS_TEAMS];
  for (int i = 0; i < WC_FINALS_TEAMS; ++i) entrants[i] = {-1, 0, 0};
  entrant_capacity = WC_FINALS_TEAMS;
  entrant_count = 0;
}

WORLD_CUP::~WORLD_CUP() {
  free_stages();
  free_table();
  delete stats;
  stats = nullptr;
}

bool WORLD_CUP::add_qualifier(CLUB* team) {
  if (!team || !entrants || entrant_count >= entrant_capacity) {
    report_failure(kWorldCupSource, __LINE__, "no room for a qualifier");
    return false;
  }
  entrants[entrant_count++] = {team->id, WC_ENTRANT_QUALIFIER, 0};
  return true;
}

int WORLD_CUP::setup_edition() { return 1; }

std::unique_ptr<STAGE_CALENDAR> WORLD_CUP::get_calendar(int32_t) { return nullptr; }

void WORLD_CUP::next_edition() {}
