// The frame's work that its own later parts complete: the match managers' changes during
// play, stoppages, the computer's tactics and injuries (nobody is injured yet).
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



// ---- Stoppages, tactics and injuries ----

void KV3_MATCH_ENGINE::computer_tactics() {}
void KV3_MATCH_ENGINE::stoppage_incident(MATCH_PLAYER*) {}
void KV3_MATCH_ENGINE::apply_team_changes() { changes_pending = 0; }
bool KV3_MATCH_ENGINE::inflict_injury(MATCH_PLAYER*, int, int) { return false; }
bool KV3_MATCH_ENGINE::injury_risk(MATCH_PLAYER*, int16_t, MATCH_PLAYER*, int16_t, bool) { return false; }
