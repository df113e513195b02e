// The engine calls the match day makes: it plays its matches through them.
#include <algorithm>
#include <memory>
#include <new>

#include "match/engine/match_engine.h"
#include "match/engine/match_events.h"
#include "match/lineup_carry.h"
#include "match/match_day.h"
#include "match/match_record.h"
#include "people/national_teams.h"
#include "platform/textutil.h"

namespace {

// The computer line-ups of the last check, for the kick-off of the same match when it
// follows at once: nothing drawn, stepped or recorded in between.
struct CHECKED_MATCH {
  bool set = false;
  FIXTURE fixture{};
  int32_t random_index = 0, random_offset = 0;
  LINEUP_CARRY sides[SIDES];
};
CHECKED_MATCH& checked() {
  static CHECKED_MATCH c;
  return c;
}
void forget_checked_match() { checked().set = false; }

bool same_match(const FIXTURE& a, const FIXTURE& b) {
  return a.home_id == b.home_id && a.away_id == b.away_id && a.comp_id == b.comp_id && a.day == b.day &&
         a.year == b.year && a.time_slot == b.time_slot && a.match_number == b.match_number &&
         a.home_first_team == b.home_first_team && a.away_first_team == b.away_first_team && a.rules == b.rules;
}

KV3_MATCH_ENGINE* start(FIXTURE* copy, int quick, int live, LLIST* incidents) {
  auto* engine = new (std::nothrow) KV3_MATCH_ENGINE;
  if (!engine) {
    forget_checked_match();
    return nullptr;
  }
  // The incidents the match confirms go on the day's list, which the day frees; those of
  // the kick-off wait on the engine's own until then.
  engine->day_incidents = incidents;
  CHECKED_MATCH& c = checked();
  if (c.set && !live && copy && same_match(*copy, c.fixture) && random_index() == c.random_index &&
      random_offset() == c.random_offset)
    for (int side = 0; side < SIDES; ++side) engine->match_managers[side].lineup_reuse = &c.sides[side];
  engine->start_match(copy, quick != 0, nullptr, live != 0);
  for (MATCH_MANAGER& m : engine->match_managers) m.lineup_reuse = nullptr;
  forget_checked_match();
  return engine;
}

void end(KV3_MATCH_ENGINE* engine) {
  forget_checked_match();
  if (!engine) return;
  engine->day_incidents = nullptr;
  delete engine;
}

// The fewer players either side's match manager can pick, as the match's start picks
// them; a human manager's side is taken as full (his own sheet is not touched).
int fieldable(const FIXTURE* fixture) {
  forget_checked_match();
  if (!fixture) return 0;
  FIXTURE probe = *fixture;
  std::unique_ptr<KV3_MATCH_ENGINE> engine(new (std::nothrow) KV3_MATCH_ENGINE);
  if (!engine) return 0;
  engine->fixture = &probe;
  engine->quick_result = 1;
  CHECKED_MATCH& c = checked();
  int fewest = PITCH_PLACES;
  for (int side = 0; side < SIDES; ++side) {
    c.sides[side].filled = false;
    const CLUB* club = side == 0 ? probe.home() : probe.away();
    if (is_human_managed_club(club, 0, 1, nullptr, nullptr)) continue;
    engine->match_managers[side].lineup_keep = &c.sides[side];
    fewest = std::min(fewest, engine->match_managers[side].setup(engine.get(), static_cast<uint8_t>(side)));
    engine->match_managers[side].lineup_keep = nullptr;
  }
  c.fixture = *fixture;
  c.random_index = random_index();
  c.random_offset = random_offset();
  c.set = true;
  return fewest;
}

int record(KV3_MATCH_ENGINE* engine, MATCH_RECORD* out, int live) {
  forget_checked_match();
  if (live || !match_stats_store) return MATCH_STATS_STORE::build_record(engine, out, live);
  return match_stats_store->record_match(engine, out);
}

}  // namespace

MATCH_DAY_ENGINE engine_match_day_calls() {
  MATCH_DAY_ENGINE c{};
  c.start = start;
  c.step = [](KV3_MATCH_ENGINE* e, int8_t ticks) {
    forget_checked_match();
    return e->step(ticks);
  };
  c.record = record;
  c.end = end;
  c.fieldable = fieldable;
  c.quick = [](const KV3_MATCH_ENGINE* e) { return e->quick_result ? 1 : 0; };
  c.set_live_mode = [](KV3_MATCH_ENGINE* e) {
    if (e->event_handler) e->event_handler->mode = 3;
  };
  c.goals = [](const KV3_MATCH_ENGINE* e, int side) { return static_cast<int>(e->side_stats[side & 1].goals); };
  c.minute = [](const KV3_MATCH_ENGINE* e) { return e->tick / TICKS_PER_MINUTE; };
  c.restart_state = [](const KV3_MATCH_ENGINE* e) { return static_cast<int>(e->restart_state); };
  c.next_event = [](KV3_MATCH_ENGINE* e) -> const MATCH_EVENT* {
    return e->event_handler ? e->event_handler->get_next_event(nullptr) : nullptr;
  };
  c.event_category = [](const KV3_MATCH_ENGINE* e, const MATCH_EVENT* ev) {
    return e->event_handler && ev ? static_cast<int>(e->event_handler->get_event_priority(ev->id)) : 0;
  };
  c.speed = [](const KV3_MATCH_ENGINE* e) {
    return e->event_handler ? static_cast<int>(e->event_handler->commentary_speed) : 0;
  };
  static_assert(MATCH_DAY_MACHINES == EVENT_SEATS);
  c.commentary_ready = [](KV3_MATCH_ENGINE* e, const uint8_t* machines) {
    return !e->event_handler || e->event_handler->commentary_ready(machines);
  };
  return c;
}
