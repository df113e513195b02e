// The match screen on the England world with a scripted match: a full draw, and the idle
// pass of a running match that brings a new minute (only the clock changes); the Match
// Stats tab's minute, a figure changed each minute; the League Table tab's draw for a
// division of 24 with 12 fixtures in the slot. Goals: a draw at most 2 ms; a clock-only
// update at most 50 us with no full redraw; a Match Stats minute without a full redraw;
// the live table's draw at most 1 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/bench_screen.h"
#include "bench/bench_world.h"
#include <memory>
#include <vector>

#include "comp/comp.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "database/club_names.h"
#include "match/match_day.h"
#include "match/match_record.h"
#include "platform/backend.h"
#include "platform/screen_manager.h"
#include "screens/match_screens.h"
#include "state/game_globals.h"

namespace {

// The scripted match's clock, shared by the hooks below: step advances it, minute and refresh read
// it. Nothing sets it back, so it runs on from one benchmark to the next.
int g_minute = 0;

// The script in place of a real match: each step adds one minute and reports 1, while goals stay
// at 0 and next_event returns null. With no goal or event to show, the minute is all that the
// script changes on the screen.
LIVE_MATCH_VALUES minute_by_minute() {
  LIVE_MATCH_VALUES v{};
  v.step = [](MATCH_DAY_MATCH&) -> uint8_t {
    ++g_minute;
    return 1;
  };
  v.goals = [](const MATCH_DAY_MATCH&, int) { return 0; };
  v.minute = [](const MATCH_DAY_MATCH&) { return g_minute; };
  v.restart_state = [](const MATCH_DAY_MATCH&) { return 0; };
  v.next_event = [](MATCH_DAY_MATCH&) -> const MATCH_EVENT* { return nullptr; };
  v.event_category = [](const MATCH_DAY_MATCH&, const MATCH_EVENT*) { return 1; };
  v.event_shown = [](const MATCH_DAY_MATCH&) { return true; };
  v.speed = [](const MATCH_DAY_MATCH&) { return 20; };  // no hold after a minute
  // Copies the script's minute into the match record, so code that reads the record agrees with
  // code that asks the minute hook.
  v.refresh = [](MATCH_DAY_MATCH& m) { m.record->minute = static_cast<int16_t>(g_minute); };
  return v;
}

// Answers the screen's own questions to the engine with constants. The speed is the same 20 as in
// the values above, and set_speed ignores its argument, so the two cannot drift apart.
MATCH_SCREEN_ENGINE quiet_engine() {
  MATCH_SCREEN_ENGINE e{};
  e.speed = [](const MATCH_DAY_MATCH&) { return 20; };
  e.set_speed = [](MATCH_DAY_MATCH&, int) {};
  e.extra_time_follows = [](const MATCH_DAY_MATCH&) { return 0; };
  e.stopped_for_restart = [](const MATCH_DAY_MATCH&) { return 0; };
  e.event_text = [](MATCH_DAY_MATCH&, int16_t, int, int, bool) {};
  return e;
}

// Every benchmark here calls this first, and the static initialiser makes the set-up run once per
// process. Any of them can therefore run alone, but whatever one changes in the match stays for
// the next.
void open_match() {
  static const bool opened = [] {
    load_bench_world("england", "match_screen");
    // The sixteenth person from the end of the staff table, so the world needs at least 16 people.
    STAFF* seat = &db_staff[db_staff_count - 16];
    CLUB* clubs[2] = {};
    for (int32_t i = 0, n = 0; i < db_club_count && n < 2; ++i)
      if (!is_national_team(&db_clubs[i])) clubs[n++] = &db_clubs[i];
    // Slot 0 is filled before slot 1, so testing the second covers both.
    if (!clubs[1]) std::abort();
    open_bench_display_seat(KV_BENCH_DATA, seat);
    live_match_values() = minute_by_minute();
    match_screen_engine() = quiet_engine();
    match_day = new MATCH_DAY(current_date, 0);
    MATCH_DAY_MATCH m;
    m.copy = new_fixture();
    m.copy.home_id = clubs[0]->id;
    m.copy.away_id = clubs[1]->id;
    m.view = new MATCH_VIEW;
    m.view->viewing[0] = 1;
    m.view->viewing_count = 1;
    m.record = new_match_record();
    m.state = 1;
    // The scripts answer for the engine; the stand-in is never called.
    m.engine = reinterpret_cast<KV3_MATCH_ENGINE*>(&g_minute);
    // The list takes a copy of m, so later code reaches the match through matches[0]. match_count
    // is kept in step by hand.
    match_day->matches.push_back(m);
    match_day->match_count = 1;
    if (!open_match_screen(seat, 0)) std::abort();
    screen_manager.set_param(MATCH_SLOT_STATE, MATCH_RUNNING);
    match_day->matches[0].view->opening[0] = 0;
    match_day->matches[0].view->opening_count = 0;
    return true;
  }();
  (void)opened;
}

void BM_MatchScreenDraw(benchmark::State& state) {
  open_match();
  time_screen_draw(state, match_screen_draw);
}

void BM_MatchScreenClockUpdate(benchmark::State& state) {
  open_match();
  DISPLAY& d = screen_manager.local_display;
  d.reset(1);
  // The building flag is up only for this first draw; it must be down again before the timed idle
  // passes.
  d.building = 1;
  match_screen_draw();
  d.building = 0;
  uint32_t clock = 100000;
  int64_t redraws = 0, updates = 0;
  for (auto _ : state) {
    // The clock moves before each pass: the first sees 101000, the second 102000.
    headless::set_clock(clock += 1000);
    const int r = match_screen_event(-1);
    redraws += r == SCREEN_REDRAW_AGAIN;
    ++updates;
  }
  state.counters["full_redraws"] = static_cast<double>(redraws);
  state.counters["updates"] = static_cast<double>(updates);
}

void BM_MatchStatsUpdate(benchmark::State& state) {
  open_match();
  screen_manager.set_param(MATCH_SLOT_VIEW, 2);
  DISPLAY& d = screen_manager.local_display;
  d.reset(1);
  d.building = 1;
  match_screen_draw();
  d.building = 0;
  uint32_t clock = 200000;
  int64_t redraws = 0, minutes = 0;
  MATCH_RECORD& r = *match_day->matches[0].record;
  for (auto _ : state) {
    // The sides take turns: pass 0 raises sheet 0, pass 1 sheet 1. At 255 the count wraps to 0,
    // which is still a changed figure.
    r.sheets[minutes % 2].shots = static_cast<uint8_t>(r.sheets[minutes % 2].shots + 1);
    headless::set_clock(clock += 1000);
    redraws += match_screen_event(-1) == SCREEN_REDRAW_AGAIN;
    ++minutes;
  }
  state.counters["full_redraws"] = static_cast<double>(redraws);
  state.counters["minutes"] = static_cast<double>(minutes);
  // The view is shared screen state, so it goes back to the overview for the benchmarks that
  // follow.
  screen_manager.set_param(MATCH_SLOT_VIEW, MATCH_VIEW_OVERVIEW);
}

// A division of 24 whose 12 fixtures of the slot are today's matches, the watched one first.
void BM_LiveLeagueTableDraw(benchmark::State& state) {
  open_match();
  static LEAGUE league;
  static std::vector<COMP*> registry(static_cast<std::size_t>(db_comp_count), nullptr);
  // The library may call this function several times; building once keeps the eleven extra matches
  // from being added again.
  static const bool built = [] {
    league.record_id = 0;
    league.team_count = 24;
    std::vector<CLUB*> clubs;
    for (int32_t i = 0; i < db_club_count && clubs.size() < 24; ++i)
      if (!is_national_team(&db_clubs[i])) clubs.push_back(&db_clubs[i]);
    if (clubs.size() < 24) std::abort();
    for (int i = 0; i < 24; ++i) league.set_table_row(i, clubs[static_cast<std::size_t>(i)], 0);
    league.calendar.push_back(empty_round_record());
    league.calendar_count = 1;
    registry[0] = &league;
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    MATCH_DAY_MATCH& watched = match_day->matches[0];
    watched.copy.home_id = clubs[0]->id;
    watched.copy.away_id = clubs[1]->id;
    watched.copy.comp_id = 0;
    watched.copy.stage = -1;
    const FIXTURE played = watched.copy;  // the list grows below
    // Match k takes clubs 2k and 2k + 1: k = 1 gives 2 and 3, k = 11 gives 22 and 23. With the
    // watched pair 0 and 1, each of the 24 clubs plays once.
    for (int k = 1; k < 12; ++k) {
      MATCH_DAY_MATCH m;
      m.copy = played;
      m.copy.home_id = clubs[static_cast<std::size_t>(2 * k)]->id;
      m.copy.away_id = clubs[static_cast<std::size_t>(2 * k + 1)]->id;
      m.record = new_match_record();
      m.state = 2;
      m.record->events[0] = {0, 3, 1, 10};
      match_day->matches.push_back(m);
    }
    MATCH_DAY_COMP comp;
    comp.comp = 0;
    comp.first_match = 0;
    // The range is inclusive: 0 to 11 covers the 12 matches.
    comp.last_match = 11;
    match_day->comps.push_back(comp);
    // Set only once both lists are complete, because the pointer leads into the storage of comps
    // and another push there could move it.
    for (MATCH_DAY_MATCH& m : match_day->matches) m.comp = &match_day->comps[0];
    match_day->match_count = 12;
    match_day->matches[0].record->minute = 60;
    return true;
  }();
  (void)built;
  screen_manager.set_param(MATCH_SLOT_VIEW, MATCH_VIEW_TABLE);
  time_screen_draw(state, [] { draw_live_league_table(&league, 120, 505); });
  screen_manager.set_param(MATCH_SLOT_VIEW, MATCH_VIEW_OVERVIEW);
}

BENCHMARK(BM_MatchScreenDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchStatsUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LiveLeagueTableDraw)->Unit(benchmark::kMillisecond);
// Registered last, so in a full run it times the clock with all 12 matches in the day; run alone,
// it has just the watched one.
BENCHMARK(BM_MatchScreenClockUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
