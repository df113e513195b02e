/*
 * Times the game through two hooks: a step timer whose enter and leave calls keep a stack of open
 * steps, and wrappers that stand in for the match engine's calls. Leaving a step books its time
 * under its name and charges it to the step around it, while engine calls are booked by the kind
 * of their match. Starting installs both hooks, stopping takes them out, and the writer merges,
 * sorts and prints the figures. The figures live in globals that stopping does not clear, so a
 * second start adds to the first.
 */
#include "season_profile.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/game_objects.h"
#include "match/match_day.h"

namespace season {

namespace {

using Clock = std::chrono::steady_clock;

struct StepTime {
  int64_t calls = 0;
  Clock::duration total{};
  Clock::duration self{};
};

// A step still running. The inner time sums the steps called directly from it, and is taken off
// when the step's own time is booked.
struct Open {
  const char* name;
  Clock::time_point start;
  Clock::duration inner{};
};

struct MatchTime {
  int64_t matches = 0;
  Clock::duration total{};
};

// Keyed by the address of the name, not its text, which keeps the lookup cheap; equal names at
// different addresses are joined when the profile is written.
std::unordered_map<const char*, StepTime> g_steps;
std::vector<Open> g_open;
MatchTime g_matches[2];  // 0 tick by tick, 1 quick result
std::unordered_map<const KV3_MATCH_ENGINE*, int> g_engine_kind;
MATCH_DAY_ENGINE g_engine{};  // the calls the timed ones stand for

void enter(const char* name) { g_open.push_back({name, Clock::now()}); }

// Closes the innermost step. If A runs 10 ms and calls B for 4 ms, B leaves first with 4 total and
// 4 own and adds 4 to A's inner time, so A ends with 10 total and 6 own. A leave without an open
// step, as when timing began inside one, is ignored.
void leave() {
  if (g_open.empty()) return;
  const Open o = g_open.back();
  g_open.pop_back();
  const Clock::duration spent = Clock::now() - o.start;
  StepTime& t = g_steps[o.name];
  ++t.calls;
  t.total += spent;
  t.self += spent - o.inner;
  if (!g_open.empty()) g_open.back().inner += spent;
}

const GAME_STEP_TIMER kTimer{enter, leave};

// The time of an engine call goes to the kind of its match.
template <class Call>
auto timed(const KV3_MATCH_ENGINE* engine, Call call) {
  // An engine started before the wrappers went in has no kind on record, so its calls run as usual
  // but go uncounted.
  const Clock::time_point start = Clock::now();
  auto result = call();
  const auto it = g_engine_kind.find(engine);
  if (it != g_engine_kind.end()) g_matches[it->second].total += Clock::now() - start;
  return result;
}

KV3_MATCH_ENGINE* timed_start(FIXTURE* copy, int quick, int live, LLIST* incidents) {
  const Clock::time_point start = Clock::now();
  KV3_MATCH_ENGINE* engine = g_engine.start(copy, quick, live, incidents);
  if (!engine) return engine;
  // The kind is asked of the started engine, not read from the quick argument; without a quick
  // call the match counts as tick by tick.
  const int kind = g_engine.quick && g_engine.quick(engine) ? 1 : 0;
  g_engine_kind[engine] = kind;
  ++g_matches[kind].matches;
  g_matches[kind].total += Clock::now() - start;
  return engine;
}

uint8_t timed_step(KV3_MATCH_ENGINE* engine, int8_t ticks) {
  return timed(engine, [&] { return g_engine.step(engine, ticks); });
}

int timed_record(KV3_MATCH_ENGINE* engine, MATCH_RECORD* record, int live) {
  return timed(engine, [&] { return g_engine.record(engine, record, live); });
}

// The entry is erased only after the timed call, which still needs it to find the match's kind.
// The 0 is there because the timing helper must have a result to return.
void timed_end(KV3_MATCH_ENGINE* engine) {
  timed(engine, [&] {
    g_engine.end(engine);
    return 0;
  });
  g_engine_kind.erase(engine);
}

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

void profile_engine_calls() {
  // The calls the game itself would install at its first match day.
  if (!match_day_engine.start) match_day_engine = engine_match_day_calls();
  // Saving the calls a second time would store the wrapper as the real start, and it would then
  // call itself without end.
  if (match_day_engine.start == timed_start) return;
  g_engine = match_day_engine;
  match_day_engine.start = timed_start;
  if (g_engine.step) match_day_engine.step = timed_step;
  if (g_engine.record) match_day_engine.record = timed_record;
  if (g_engine.end) match_day_engine.end = timed_end;
}

void start_profile() {
  set_game_step_timer(&kTimer);
  profile_engine_calls();
}

void stop_profile() {
  set_game_step_timer(nullptr);
  // The saved calls go back only while the wrapper is still in place; a table installed since then
  // is left alone.
  if (match_day_engine.start == timed_start) match_day_engine = g_engine;
}

void write_profile(std::FILE* out) {
  // Steps of one name from different places count together.
  std::map<std::string, StepTime> steps;
  for (const auto& [name, t] : g_steps) {
    StepTime& s = steps[name ? name : ""];
    s.calls += t.calls;
    s.total += t.total;
    s.self += t.self;
  }
  std::vector<std::pair<std::string, StepTime>> sorted(steps.begin(), steps.end());
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.total > b.second.total; });
  std::fprintf(out, "== Profile ==\n%-48s %9s %12s %12s\n", "step (wall time)", "calls", "total ms", "own ms");
  for (const auto& [name, t] : sorted)
    std::fprintf(out, "%-48s %9lld %12.1f %12.1f\n", name.c_str(), static_cast<long long>(t.calls), ms(t.total), ms(t.self));
  const char* const kinds[2] = {"tick-by-tick", "quick-result"};
  for (int k = 0; k < 2; ++k) {
    const MatchTime& m = g_matches[k];
    std::fprintf(out, "%s matches: %lld, %.1f ms (%.3f ms a match)\n", kinds[k], static_cast<long long>(m.matches), ms(m.total),
                 m.matches ? ms(m.total) / static_cast<double>(m.matches) : 0.0);
  }
  for (const auto& [name, t] : sorted)
    std::fprintf(out, "profile_step %lld %.1f %.1f %s\n", static_cast<long long>(t.calls), ms(t.total), ms(t.self), name.c_str());
  for (int k = 0; k < 2; ++k)
    std::fprintf(out, "profile_match %s %lld %.1f\n", kinds[k], static_cast<long long>(g_matches[k].matches), ms(g_matches[k].total));
  std::fprintf(out, "\n");
}

}  // namespace season
