// What a played match does to its players, their manager and his staff.
#include "match/match_day.h"

void apply_player_match_effects(FIXTURE* /*fixture*/, MATCH_RECORD* /*record*/) {}

void process_match_incidents(FIXTURE* /*fixture*/) {}
