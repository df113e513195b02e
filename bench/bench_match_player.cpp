// The players' share of a tick: every one of the 22 on the pitch renews his skill draws,
// takes his recovery step and updates his rating. Reported as player steps per second.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "comp/fixture.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "platform/textutil.h"

namespace {

void PlayerSteps(benchmark::State& state) {
  seed_random(99);
  static STAFF people[SIDES * PITCH_PLACES];
  static PLAYER data[SIDES * PITCH_PLACES];
  auto engine = std::make_unique<KV3_MATCH_ENGINE>();
  FIXTURE fixture = new_fixture();
  engine->fixture = &fixture;
  MATCH_PLAYER* on_pitch[SIDES * PITCH_PLACES];
  for (int side = 0; side < SIDES; ++side)
    for (int slot = 0; slot < PITCH_PLACES; ++slot) {
      const int i = side * PITCH_PLACES + slot;
      std::memset(&people[i], 0, sizeof people[i]);
      std::memset(&data[i], 0, sizeof data[i]);
      people[i].temperament = uint8_t(5 + i % 15);
      data[i].value_37 = 10;
      MATCH_PLAYER& p = engine->players[side][slot];
      p.engine = engine.get();
      p.person = &people[i];
      p.player_data = &data[i];
      p.side = uint8_t(side);
      p.squad_no = uint8_t(slot);
      p.position_slot = int8_t(slot);
      p.busy_ticks = 0;
      p.condition = 9000;
      p.passes = uint8_t(40 + i);
      p.passes_completed = uint8_t(30 + i / 2);
      for (int k = 0; k < MATCH_SKILL_DRAWS; ++k) p.skill_bounds[k] = int8_t(8 + (i + k) % 12);
      p.place_in_cell(int8_t(slot % GRID_COLUMNS), int8_t(side == 0 ? 2 + slot / 3 : 9 - slot / 3));
      on_pitch[i] = &p;
    }
  for (auto _ : state) {
    for (MATCH_PLAYER* p : on_pitch) {
      p->minute_update();
      p->update_rating();
    }
    benchmark::ClobberMemory();
    engine->tick = int16_t((engine->tick + 1) % SECOND_HALF_END);
  }
  state.SetItemsProcessed(state.iterations() * SIDES * PITCH_PLACES);
}
BENCHMARK(PlayerSteps);

}  // namespace

BENCHMARK_MAIN();
