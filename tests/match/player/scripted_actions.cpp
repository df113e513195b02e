// The scripted engine's answers to the operations the on-ball actions call.
#include "scripted_engine.h"

void KV3_MATCH_ENGINE::set_pending_foul(int16_t action, MATCH_PLAYER* offender, MATCH_PLAYER* fouled, int8_t flag,
                                        uint8_t kind, int8_t x, int8_t y, int8_t value, int8_t severity) {
  scripted_engine().answer("set_pending_foul");
  if (pending_foul.kind != 0 || pending_foul.offender) return;
  pending_foul = PENDING_FOUL{kind, offender, fouled, action, x, y, flag, value, severity};
}
