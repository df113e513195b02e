// The club history screen and the money pages on the England world, for a Premier club
// with ten stored league seasons, ten seasons of two cups and 500 record seasons: the
// history's first draw in each view (its lists and record history built afresh; goal at
// most 20 ms), a redraw with the lists kept (at most 2 ms), and each money page of the
// viewer's own club (at most 2 ms a draw).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include "bench/record_pages.h"
#include "club/club_history.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/human_manager.h"
#include "people/player_stats.h"
#include "people/staff_records.h"
#include "platform/file_llist.h"
#include "platform/screen_manager.h"
#include "screens/club_history_screen.h"
#include "screens/club_info_view.h"
#include "screens/club_screens.h"
#include "state/game_globals.h"

namespace {

CLUB* premier_club() {
  for (int32_t i = 0; i < db_club_count; ++i)
    if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION) return &db_clubs[i];
  return nullptr;
}

// Ten finished league seasons and two cups a season, stored as the season's end stores them.
void store_seasons(const CLUB* club) {
  create_club_history();
  CLUB_HISTORY_HEADS heads = *club_history->heads(club->id);
  for (int year = 1990; year < 2000; ++year) {
    CLUB_LEAGUE_HISTORY_ENTRY league{};
    league.comp = idx::ENGLISH_PREMIER_DIVISION;
    league.year = static_cast<int16_t>(year);
    league.position = static_cast<uint8_t>(year % 20);
    league.stats.played = 38;
    league.stats.won = 18;
    league.stats.drawn = 10;
    league.stats.lost = 10;
    league.stats.goals_for = 60;
    league.stats.goals_against = 40;
    league.stats.points = 64;
    club_history->league_list()->add_node(heads.league_first, heads.league_cursor, &league);
    for (const int32_t cup : {idx::ENGLISH_FA_CUP, idx::ENGLISH_LEAGUE_CUP}) {
      CLUB_CUP_HISTORY_ENTRY e{cup, static_cast<int16_t>(year), 1, 0, 100};
      club_history->cup_list()->add_node(heads.cup_first, heads.cup_cursor, &e);
    }
  }
  std::vector<uint8_t> member = club_history->member_bytes();
  std::memcpy(member.data() + 4 + static_cast<std::size_t>(club->id) * sizeof heads, &heads, sizeof heads);
  if (!club_history->load_member(member.data(), member.size())) std::abort();
}

// The all-time set, this season's and 498 archived seasons: the record history's 500.
void archive_record_seasons(const CLUB* club) {
  create_player_stats();
  create_club_records();
  archive_record_pages(club, 1502, 2000);
}

// The seat manages the Premier club; its ledger has a month of every item.
CLUB* open_world() {
  static CLUB* club = [] {
    load_bench_world("england", "history_screen");
    STAFF* seat = &db_staff[db_staff_count - 1];
    open_bench_display_seat(KV_BENCH_DATA, seat);
    CLUB* c = premier_club();
    if (!c) std::abort();
    c->manager = seat->id;
    seat->club = c->id;
    set_drawing_seat(seat);
    current_date.set(200, 2000);
    create_finance();
    create_staff_records();
    CLUB_FINANCE* ledger = finance->get_club_finance(c);
    if (!ledger) std::abort();
    for (FINANCE_TOTALS* block : {&ledger->this_month, &ledger->last_month, &ledger->this_season, &ledger->last_season}) {
      block->players_bought = 4500000;
      block->players_sold = 2250000;
      block->wages = 1234567;
      block->gate_receipts = 987654;
      block->tv_revenue = 555555;
      block->other_expenditure = 12345;
    }
    ledger->balance = -3456789;
    store_seasons(c);
    archive_record_seasons(c);
    return c;
  }();
  return club;
}

void open_history_view(benchmark::State& state) {
  const CLUB* club = open_world();
  if (!open_club_history_screen(club, 0, 0)) std::abort();
  screen_manager.set_param(CLUB_HISTORY_SLOT_VIEW, static_cast<int32_t>(state.range(0)));
  // The competitions view on the club's league seasons, the longest of its lists.
  screen_manager.set_param(CLUB_HISTORY_SLOT_CHOICE, -2);
}

void history_first_draw(benchmark::State& state) {
  open_history_view(state);
  time_screen_draw(state, [] {
    club_history_cleanup();
    draw_club_history_screen();
  });
  if (screen_manager.get_param(CLUB_HISTORY_SLOT_PAGE_COUNT) > 0)
    state.counters["record_seasons"] = screen_manager.get_param(CLUB_HISTORY_SLOT_PAGE_COUNT);
}

void history_redraw(benchmark::State& state) {
  open_history_view(state);
  draw_club_history_screen();
  time_screen_draw(state, draw_club_history_screen);
}

BENCHMARK(history_first_draw)
    ->Name("BM_ClubHistoryFirstDraw")
    ->ArgName("view")
    ->DenseRange(CLUB_HISTORY_COMPETITIONS, CLUB_HISTORY_TRANSFERS)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(history_redraw)
    ->Name("BM_ClubHistoryRedraw")
    ->ArgName("view")
    ->DenseRange(CLUB_HISTORY_COMPETITIONS, CLUB_HISTORY_TRANSFERS)
    ->Unit(benchmark::kMillisecond);

void money_page(benchmark::State& state) {
  const CLUB* club = open_world();
  if (!open_club_screen(club, 0, 0, 1, 0)) std::abort();
  screen_manager.set_param(CLUB_SLOT_INFO_PAGES, static_cast<int32_t>(state.range(0)));
  time_screen_draw(state, draw_club_screen);
}
BENCHMARK(money_page)
    ->Name("BM_MoneyPageDraw")
    ->ArgName("page")
    ->Arg(INFO_PAGE_FINANCES)
    ->Arg(INFO_PAGE_INCOME)
    ->Arg(INFO_PAGE_EXPENDITURE)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
