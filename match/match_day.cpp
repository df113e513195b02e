#include "match/match_day.h"

#include "people/human_manager.h"

MATCH_DAY* match_day = nullptr;
int32_t background_play = 0;
int32_t match_day_refresh_continents = 0;

void MATCH_DAY::mark_human_interest() {
  if (human_manager) human_manager->validate_watched_matches();
}
