// The person screen's draw on the England world for a player of a Premier club, in each
// of its views (the frame, the squad walk and statistics table around the view), the
// Transfer view with three bids in the press for him. Goal: at most 2 ms a draw.
#include <benchmark/benchmark.h>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "database/clubs_jobs.h"
#include "database/index_globals.h"
#include "platform/screen_manager.h"
#include "screens/staff_screens.h"
#include "transfer/transfer_manager.h"

namespace {

const STAFF* premier_player() {
  for (int32_t i = 0; i < db_club_count; ++i) {
    const CLUB& c = db_clubs[i];
    if (c.division != idx::ENGLISH_PREMIER_DIVISION) continue;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (const STAFF* s = staff_at(c.squad[k]); s && player_data_of(s) && is_playing_job(s->club_job)) return s;
  }
  return nullptr;
}

void open_person() {
  static const bool opened = [] {
    load_bench_world("england", "person_screen");
    open_bench_display_seat(KV_BENCH_DATA, &db_staff[db_staff_count - 1]);
    const STAFF* player = premier_player();
    if (!player || !open_person_screen(player, PERSON_VIEW_PROFILE, PERSON_CONTEXT_CLUB, 0, 0)) std::abort();
    if (!transfer_manager) create_transfer_manager();
    // Three clubs' bids for him, one related group.
    auto group = std::make_shared<std::vector<int32_t>>();
    for (int32_t club = 0, bids = 0; club < db_club_count && bids < 3; ++club) {
      if (club == player->club || db_clubs[club].division != idx::ENGLISH_PREMIER_DIVISION) continue;
      TRANSFER_OFFER o{};
      o.person = player->id;
      o.buying_club = club;
      o.fee = 1000000 * ++bids;
      o.id = transfer_manager->offer_table_size();
      o.serial = o.id;
      o.public_bid = 1;
      o.related_offers = group;
      group->push_back(o.id);
      transfer_manager->put_offer(o);
    }
    return true;
  }();
  (void)opened;
}

void draw_view(benchmark::State& state) {
  open_person();
  screen_manager.set_param(PERSON_SLOT_VIEW, static_cast<int32_t>(state.range(0)));
  time_screen_draw(state, draw_person_screen);
}

BENCHMARK(draw_view)
    ->Name("BM_PersonScreenDraw")
    ->ArgName("view")
    ->DenseRange(PERSON_VIEW_PROFILE, PERSON_VIEW_HISTORY)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
