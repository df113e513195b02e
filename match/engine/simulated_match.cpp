// The simulated matches of the nations the game does not run: the engine's quick result,
// whose players' figures go to the per-player services through a match record.
#include <algorithm>
#include <memory>
#include <new>

#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/match_record.h"
#include "match/simulated_stats.h"
#include "platform/failure.h"

namespace {

// The figures the per-player services read of a quick match: who played, for how long,
// his goals, mark and energy afterwards.
void fill_quick_record(const KV3_MATCH_ENGINE& engine, MATCH_RECORD& record) {
  init_match_record(record);
  const FIXTURE* f = engine.fixture;
  record.home = f->home_id;
  record.away = f->away_id;
  record.day = f->day;
  record.year = f->year;
  record.quick = 1;
  record.minute = 90;
  for (int side = 0; side < SIDES; ++side) {
    TEAM_SHEET& sheet = record.sheets[side];
    sheet.goals = static_cast<uint8_t>(std::max<int>(engine.side_stats[side].goals, 0));
    for (int slot = 0; slot < SHEET_ENTRIES; ++slot) {
      const MATCH_PLAYER& p = engine.players[side][slot];
      if (!p.person) continue;
      TEAM_SHEET_ENTRY& e = sheet.entries[slot];
      e.person = p.person->id;
      e.player = p.person->player_data;
      e.birth_date = p.person->birth_date;
      e.goals = p.goals;
      e.injured_off = p.injured_off;
      e.minute_on = static_cast<uint8_t>(p.minute_on);
      e.minute_off = static_cast<uint8_t>(p.minute_off);
      e.minute_injured = static_cast<uint8_t>(p.minute_injured);
      e.minute_sent_off = static_cast<uint8_t>(p.minute_sent_off);
      e.rating = static_cast<uint8_t>(std::clamp<int>(p.rating_mark, 1, 10));
      e.condition_after = static_cast<int16_t>(std::clamp(p.condition_after, -32768.0f, 32767.0f));
    }
  }
}

}  // namespace

bool play_simulated_match(FIXTURE* fixture, MATCH_RECORD* record) {
  if (!fixture || !record) return false;
  // No virtual staff fill a short squad yet: a side that cannot field eleven fit players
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
  fill_quick_record(*engine, *record);
  return true;
}
