// The scripted engine's answers to the operations the on-ball actions call.
#include <algorithm>

#include "scripted_engine.h"

void KV3_MATCH_ENGINE::set_pending_foul(int16_t action, MATCH_PLAYER* offender, MATCH_PLAYER* fouled, int8_t flag,
                                        uint8_t kind, int8_t x, int8_t y, int8_t value, int8_t severity) {
  scripted_engine().answer("set_pending_foul");
  if (pending_foul.kind != 0 || pending_foul.offender) return;
  pending_foul = PENDING_FOUL{kind, offender, fouled, action, x, y, flag, value, severity};
}

// The challenger is the other side's squad place answered + 1 (0: nobody challenges); his
// strength, kind, recovery ticks and flag come from queues of their own.
MATCH_PLAYER* KV3_MATCH_ENGINE::get_opposition_challenge(MATCH_PLAYER*, uint8_t side, int16_t, int8_t& carrier_ticks,
                                                         int8_t& challenger_ticks, int16_t& strength,
                                                         int16_t& challenge_kind, uint8_t& flag, bool) {
  SCRIPTED_ENGINE& s = scripted_engine();
  const int place = s.answer("get_opposition_challenge") - 1;
  strength = int16_t(s.answer("challenge_strength"));
  challenge_kind = int16_t(s.answer("challenge_kind"));
  carrier_ticks = int8_t(s.answer("challenge_carrier_ticks"));
  challenger_ticks = int8_t(s.answer("challenge_challenger_ticks"));
  flag = uint8_t(s.answer("challenge_flag"));
  if (place < 0 || place >= SQUAD_PLACES) {
    strength = 0;
    return nullptr;
  }
  return &players[1 - side][place];
}

bool KV3_MATCH_ENGINE::injury_risk(MATCH_PLAYER*, int16_t, MATCH_PLAYER*, int16_t, bool) {
  return scripted_engine().answer("injury_risk") != 0;
}

uint8_t KV3_MATCH_ENGINE::ball_out_of_play(int8_t) { return uint8_t(scripted_engine().answer("ball_out_of_play")); }

void KV3_MATCH_ENGINE::find_extreme_players() { scripted_engine().answer("find_extreme_players"); }

// Measured on the real grid: the nearest of the side's outfield players on the pitch.
float KV3_MATCH_ENGINE::nearest_player_distance(uint8_t side, int8_t x, int8_t y, bool include_busy) const {
  float best = NOBODY_NEAR;
  for (const MATCH_PLAYER& p : players[side]) {
    if (!p.on_pitch() || is_goalkeeper(&p) || (!include_busy && p.busy_ticks > 1)) continue;
    best = std::min(best, table_distance(p.grid_x - x, p.grid_y - y));
  }
  return best;
}

// A pass's path: 1 when the script says it was stopped on the way.
int KV3_MATCH_ENGINE::walk_ball_flight(int8_t, int8_t, int8_t, int8_t, int16_t, int16_t) {
  return scripted_engine().answer("walk_ball_flight");
}

bool KV3_MATCH_ENGINE::is_column_clear_ahead(const MATCH_PLAYER*, bool) const {
  return scripted_engine().answer("is_column_clear_ahead") != 0;
}

bool KV3_MATCH_ENGINE::is_lane_clear(uint8_t, int8_t, int8_t) const {
  return scripted_engine().answer("is_lane_clear") != 0;
}
