// The frame's work that its own later parts complete: the match managers' changes, period
// ends, the quick result, restarts, challenges, stoppages and injuries. Until those land
// a match is played in two halves with a 0-0 quick result, and restarts with the player
// nearest the ball.
#include <cstdio>

#include "database/club.h"
#include "database/database.h"
#include "match/engine/match_engine.h"
#include "platform/failure.h"
#include "tactics/tactics_manager.h"

namespace {
constexpr const char* kSource = "match_man";
}  // namespace

// ---- Match managers ----

void MATCH_MANAGER::make_substitutions(bool) {}
void MATCH_MANAGER::rearrange_positions() {}

bool KV3_MATCH_ENGINE::place_player_in_team(MATCH_MANAGER& manager, uint8_t squad_no, STAFF* person, int8_t slot) {
  if (squad_no >= SQUAD_PLACES) {
    char text[100];
    std::snprintf(text, sizeof text, "KV3_MATCH_ENGINE::place_player_in_team()\nInvalid squad_no - %d", squad_no);
    fatal_failure(kSource, __LINE__, text);
  }
  if (!person) return false;
  setup(players[manager.side][squad_no], person, manager.side, squad_no, slot);
  return true;
}

// ---- Periods and the quick result ----

void KV3_MATCH_ENGINE::simulate_quick_result() {
  side_stats[0].goals = side_stats[1].goals = 0;
  fixture->home_goals = fixture->away_goals = 0;
  fixture->home_half_time = fixture->away_half_time = 0;
}

void KV3_MATCH_ENGINE::choose_man_of_the_match() {}
void KV3_MATCH_ENGINE::after_match() {}

// ---- Stoppages, tactics and injuries ----

void KV3_MATCH_ENGINE::computer_tactics() {}
void KV3_MATCH_ENGINE::stoppage_incident(MATCH_PLAYER*) {}
void KV3_MATCH_ENGINE::apply_team_changes() { changes_pending = 0; }
bool KV3_MATCH_ENGINE::inflict_injury(MATCH_PLAYER*, int, int) { return false; }
bool KV3_MATCH_ENGINE::injury_risk(MATCH_PLAYER*, int16_t, MATCH_PLAYER*, int16_t, bool) { return false; }

// ---- Restarts, passes and challenges ----

MATCH_PLAYER* KV3_MATCH_ENGINE::get_opposition_challenge(MATCH_PLAYER*, uint8_t, int16_t, int8_t& carrier_ticks,
                                                         int8_t& challenger_ticks, int16_t& strength,
                                                         int16_t& challenge_kind, uint8_t& flag, bool) {
  carrier_ticks = challenger_ticks = 0;
  strength = 0;
  challenge_kind = 0;
  flag = 0;
  return nullptr;
}

void KV3_MATCH_ENGINE::resolve_challenge(int8_t, int8_t) {}
