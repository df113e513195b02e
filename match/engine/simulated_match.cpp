// The simulated matches of the nations the game does not run: the engine's quick result,
// whose players' figures go to the per-player services through a match record built as
// the match day builds one.
#include <memory>
#include <new>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/match_record.h"
#include "match/simulated_stats.h"
#include "platform/failure.h"

bool play_simulated_match(FIXTURE* fixture, MATCH_RECORD* record) {
  if (!fixture || !record) return false;
  // Short squads are filled before; a side that still has fewer than eleven fit players
  // would only raise the engine's short line-up report, so the pair does not play.
  for (const int32_t club : {fixture->home_id, fixture->away_id})
    if (SIMULATED_STATS::availability(club) < PITCH_PLACES) return false;
  std::unique_ptr<KV3_MATCH_ENGINE> engine(new (std::nothrow) KV3_MATCH_ENGINE);
  if (!engine) {
    report_failure("simulated_stats", __LINE__);
    return false;
  }
  if (!engine->start_match(fixture, true, nullptr, false)) return false;
  engine->step(-1);
  return MATCH_STATS_STORE::build_record(engine.get(), record, 0) != 0;
}
