/*
 * Plays the fixtures of one date and slot. gather copies them into a list sorted by group and
 * competition, and play_day brings them to a result by three routes: live matches paced by the
 * machines that view them, one background match stepped in the gaps, and the rest played straight
 * through. The engines work on the copies; finish_match writes a copy back over its fixture and
 * then runs the competition and the post-match services. Short sides are filled with generated
 * players before a match starts and emptied once its engine has ended.
 */
#include "match/match_day.h"

#include <cstring>
#include <new>

#include "comp/comp.h"
#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "contracts/contract_manager.h"
#include "award/award_manager.h"
#include "club/club_records.h"
#include "club/finance.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "match/officials.h"
#include "match/weather.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "people/virtual_staff.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/remote_display.h"
#include "platform/screen_manager.h"
#include "platform/textutil.h"
#include "platform/window.h"
#include "state/game_globals.h"
#include "state/game_hooks.h"
#include "state/game_options.h"
#include "state/human_slots.h"
#include "tactics/formation.h"
#include "text/format.h"
#include "transfer/transfer_manager.h"

MATCH_DAY* match_day = nullptr;
// A table of function pointers, any of which may be null. The helpers below test the entry before
// they call it and give a neutral value when it is missing.
MATCH_DAY_ENGINE match_day_engine = {};
// Owned by the match day: gather creates it, start_engine hands it to the engine, and the
// destructor frees its nodes and the list.
LLIST* match_incidents = nullptr;
// Set to 1 by play_day while it plays matches straight through, and back to 0 before another live
// pass and at the end.
int32_t background_play = 0;
int32_t results_screen_running = 0;
int32_t match_day_refresh_continents = 0;

namespace {

constexpr const char* kSource = "match_day";
// These two share home_goals with real scores, which run up to 127, and with FIXTURE_NO_RESULT for
// a match still to be played.
constexpr uint8_t kPostponed = 254;
constexpr uint8_t kAbandoned = 253;
// A match ends within its periods, extra time and a shoot-out; an engine still running
// after this many full steps is reported rather than waited on for ever.
constexpr int kMaxFullSteps = 1000;

// The background step counter 0..100 that thins background play between live steps.
int32_t background_steps = 0;

bool ended(uint8_t state) { return state == STEP_OVER || state == STEP_ABANDONED; }

// True for the no-result value alone. A postponed match (254) therefore counts as not unplayed,
// which is how the playing loops pass over it without a test of its own.
bool unplayed(const FIXTURE& f) { return f.home_goals == FIXTURE_NO_RESULT; }

// Whether a human manager runs either side of the fixture.
bool human_club_plays(const FIXTURE& f) {
  return is_human_managed_club(f.home(), 0, f.home_first_team, nullptr, nullptr) ||
         is_human_managed_club(f.away(), 0, f.away_first_team, nullptr, nullptr);
}

// The last guard after a fill: a side that still cannot field eleven would only raise the
// engine's short line-up report, so its match is not played today.
bool sides_can_play(const FIXTURE& f) {
  // Without a fieldable call the sides are taken as able to play. Exactly PITCH_PLACES players is
  // enough.
  return !match_day_engine.fieldable || match_day_engine.fieldable(&f) >= PITCH_PLACES;
}

// Short sides get generated players for the match, taken away after it.
void fill_sides(const FIXTURE& f, int16_t block) {
  if (virtual_staff) virtual_staff->fill_squad(&f, block, 0);
}
void empty_sides(const FIXTURE& f) {
  if (virtual_staff) virtual_staff->remove_for_fixture(&f);
}
// Fills the sides and checks them; a match that cannot be played gives its players back.
bool fill_and_check(const FIXTURE& f, int16_t block) {
  // The count must come after the fill, since the generated players are part of it. After true the
  // caller owes an empty_sides; after false that is already done.
  fill_sides(f, block);
  if (sides_can_play(f)) return true;
  empty_sides(f);
  return false;
}

// The engine plays the match day's copy and notes its incidents on the day's list.
KV3_MATCH_ENGINE* start_engine(FIXTURE* copy, int quick, int live) {
  return match_day_engine.start ? match_day_engine.start(copy, quick, live, match_incidents) : nullptr;
}

// Takes the pointer by reference and clears it, so a later test of m.engine sees that the match is
// no longer running, and a second call does nothing.
void free_engine(KV3_MATCH_ENGINE*& engine) {
  if (engine && match_day_engine.end) match_day_engine.end(engine);
  engine = nullptr;
}

MATCH_RECORD* new_record() {
  auto* r = new (std::nothrow) MATCH_RECORD;
  if (r) init_match_record(*r);
  return r;
}

// A missing engine or call counts as quick. For start_watched_match that means the match is
// decided at once, and for play_day that no score line is sent.
int engine_quick(const KV3_MATCH_ENGINE* engine) {
  return engine && match_day_engine.quick ? match_day_engine.quick(engine) : 1;
}

// Runs full steps (-1) until the engine reports an end. If the limit is reached, or there is no
// step call, it reports the failure and answers STEP_OVER, so the callers still store a record and
// free the engine.
uint8_t step_to_end(KV3_MATCH_ENGINE& engine) {
  for (int i = 0; i < kMaxFullSteps && match_day_engine.step; ++i) {
    const uint8_t s = match_day_engine.step(&engine, -1);
    if (ended(s)) return s;
  }
  report_failure(kSource, __LINE__, "a match did not end");
  return STEP_OVER;
}

// Gives -1 for a seat without an owner; mark_machine and unmark_machine ignore that value, so
// callers need not test it.
int machine_of_seat(int seat) {
  const HUMAN_MANAGER_RECORD* owner = human_manager ? human_manager->record_at_seat(seat) : nullptr;
  return owner ? screen_manager.find_machine_of_owner(owner) : -1;
}

STAFF* seat_person(int seat) {
  STAFF* s = staff_at(seat_person_index(seat));
  return s && s->seat_state == SEAT_ACTIVE ? s : nullptr;
}

// The screens run while some machine's seat shows one; with none (a game played without
// seats) there is nothing to wait for.
void run_screens() {
  // One monitor call serves all machines, so the search stops at the first that has a screen.
  for (int m = 0; m < MACHINE_SLOTS; ++m)
    if (screen_manager.seat_count[m] > 0 && screen_manager.seats[m][0].current) {
      screen_manager.monitor();
      return;
    }
}

int screen_op(GameOp which, int32_t value, int32_t flag = 0, int32_t more = 0) {
  GAME_ARGS args;
  args.date = current_date;
  args.value = value;
  args.flag = flag;
  args.more[0] = more;
  return game_hook_op(which, args);
}

// Acknowledgements start again with the calling machine alone.
void acknowledge_only(MATCH_VIEW& v, int machine) {
  // The array and its count must be cleared together, as the pacing compares the count with
  // viewing_count and doesn't add up the marks.
  std::memset(v.acknowledged, 0, sizeof v.acknowledged);
  v.acknowledged_count = 0;
  mark_machine(v.acknowledged, v.acknowledged_count, machine);
}

// ---- The engine values the live pacing reads ----

const MATCH_DAY_ENGINE& calls() { return match_day_engine; }
// One step at a time, against the full steps of step_to_end. With no engine it answers STEP_OVER,
// so the pacing treats the match as finished and doesn't wait for it.
uint8_t engine_step(MATCH_DAY_MATCH& m) { return m.engine && calls().step ? calls().step(m.engine, 1) : STEP_OVER; }
int engine_goals(const MATCH_DAY_MATCH& m, int side) {
  return m.engine && calls().goals ? calls().goals(m.engine, side) : 0;
}
int engine_minute(const MATCH_DAY_MATCH& m) { return m.engine && calls().minute ? calls().minute(m.engine) : 0; }
int engine_restart_state(const MATCH_DAY_MATCH& m) {
  return m.engine && calls().restart_state ? calls().restart_state(m.engine) : 0;
}
const MATCH_EVENT* engine_next_event(MATCH_DAY_MATCH& m) {
  return m.engine && calls().next_event ? calls().next_event(m.engine) : nullptr;
}
int engine_event_category(const MATCH_DAY_MATCH& m, const MATCH_EVENT* e) {
  return m.engine && e && calls().event_category ? calls().event_category(m.engine, e) : 0;
}
// Each machine viewing the match shows the event on its own: the commentary keeps every
// machine's line time and sound, asked for the view's machines.
bool engine_event_shown(const MATCH_DAY_MATCH& m) {
  // With nothing to ask, the event counts as shown; false here would hold the match on that event
  // for good.
  if (!m.engine || !m.view || !calls().commentary_ready) return true;
  uint8_t machines[MATCH_DAY_MACHINES];
  for (int i = 0; i < MATCH_DAY_MACHINES; ++i) machines[i] = m.view->viewing[i] ? 1 : 0;
  return calls().commentary_ready(m.engine, machines);
}
int engine_speed(const MATCH_DAY_MATCH& m) { return m.engine && calls().speed ? calls().speed(m.engine) : 0; }

// Brings the displayed record level with the engine during play. The last argument is 1 here,
// while end_engine passes 0 for the final record.
void refresh_record(MATCH_DAY_MATCH& m) {
  if (m.engine && m.record && calls().record) calls().record(m.engine, m.record, 1);
}

// ---- The post-match services ----

void run_player_effects(FIXTURE* f, MATCH_RECORD* r) { apply_player_match_effects(f, r); }
// These adapters give the services one signature for the table below, and skip a service whose
// manager does not exist.
void run_incidents(FIXTURE* f, MATCH_RECORD*) { process_match_incidents(f); }
void run_contracts(FIXTURE* f, MATCH_RECORD* r) {
  if (contract_manager) contract_manager->after_match(f, r);
}
void run_discipline(FIXTURE* f, MATCH_RECORD* r) {
  if (discipline && f && r) discipline->process_match(*f, *r);
}
void run_national_teams(FIXTURE* f, MATCH_RECORD* r) {
  if (national_teams) national_teams->after_match(f, r);
}
void run_injuries(FIXTURE* f, MATCH_RECORD* r) {
  if (injury_manager) injury_manager->process_match(f, r);
}
// A match of the reserve competition itself is left out here; finish_match hands fixtures to their
// own competition separately.
void run_reserve(FIXTURE* f, MATCH_RECORD* r) {
  if (reserve_comp && f && f->comp_id != reserve_comp->record_id) reserve_comp->process_fixture(f, r);
}
void run_player_stats(FIXTURE* f, MATCH_RECORD* r) {
  if (player_stats) player_stats->update_after_match(f, r);
}
void run_appearance_payments(FIXTURE* f, MATCH_RECORD* r) {
  if (transfer_manager) transfer_manager->add_appearance_payments(f, r);
}
void run_club_records(FIXTURE* f, MATCH_RECORD* r) {
  if (club_records) club_records->update_after_match(f, r);
}
void run_staff_records(FIXTURE* f, MATCH_RECORD* r) {
  if (staff_records) staff_records->after_match(f, r);
}
void run_awards(FIXTURE* f, MATCH_RECORD* r) {
  if (award_manager) award_manager->process_match(f, r);
}
void run_manager_judgement(FIXTURE* f, MATCH_RECORD* r) {
  if (manager_manager) manager_manager->after_match(f, r);
}
void run_match_income(FIXTURE* f, MATCH_RECORD* r) {
  if (finance) finance->match_income(f, r);
}
void run_scouts(FIXTURE* f, MATCH_RECORD* r) {
  if (scout_manager) scout_manager->after_match(f, r);
}

}  // namespace

// The club records read the season figures the player statistics have just taken in;
// the staff records and awards come after them.
std::vector<POST_MATCH_SERVICE>& post_match_services() {
  // finish_match runs the rows from top to bottom, so their order is part of the behaviour. The
  // flag says whether a row also runs for an abandoned match: player effects, incidents,
  // contracts, discipline and injuries do, the others need a completed one.
  static std::vector<POST_MATCH_SERVICE> rows = {
      {"apply_player_match_effects", true, run_player_effects},
      {"process_match_incidents", true, run_incidents},
      {"CONTRACT_MANAGER::after_match", true, run_contracts},
      {"DISCIPLINE::process_match", true, run_discipline},
      {"NATIONAL_TEAMS::after_match", false, run_national_teams},
      {"INJURY_MANAGER::process_match", true, run_injuries},
      {"RESERVE_COMP::process_fixture", false, run_reserve},
      {"PLAYER_STATS::update_after_match", false, run_player_stats},
      {"TRANSFER_MANAGER::add_appearance_payments", false, run_appearance_payments},
      {"CLUB_RECORDS::update_after_match", false, run_club_records},
      {"STAFF_RECORDS::after_match", false, run_staff_records},
      {"AWARD_MANAGER::process_match", false, run_awards},
      {"MANAGER_MANAGER::after_match", false, run_manager_judgement},
      {"FINANCE::match_income", false, run_match_income},
      {"SCOUT_MANAGER::after_match", false, run_scouts},
  };
  return rows;
}

// The functions fill the struct by position, so this order has to follow its fields.
LIVE_MATCH_VALUES engine_live_match_values() {
  return {engine_step,           engine_goals,       engine_minute,      engine_restart_state, engine_next_event,
          engine_event_category, engine_event_shown, engine_speed,       refresh_record};
}

// Returned by reference and read again on each pacing call, so an entry replaced here takes effect
// at once.
LIVE_MATCH_VALUES& live_match_values() {
  static LIVE_MATCH_VALUES values = engine_live_match_values();
  return values;
}

// The competition must be the first key: gather turns each run of equal comp_id into one
// MATCH_DAY_COMP, and another key in front would split a competition into several. Stage and round
// follow, and the home club's name settles what is still equal.
bool compare_day_matches(const MATCH_DAY_MATCH& a, const MATCH_DAY_MATCH& b) {
  const FIXTURE& x = a.copy;
  const FIXTURE& y = b.copy;
  if (x.comp_id != y.comp_id) return x.comp_id < y.comp_id;
  if (x.stage != y.stage) return x.stage < y.stage;
  if (x.stage_code != y.stage_code) return x.stage_code < y.stage_code;
  if (x.round_index != y.round_index) return x.round_index < y.round_index;
  if (x.round_code != y.round_code) return x.round_code < y.round_code;
  const CLUB* hx = x.home();
  const CLUB* hy = y.home();
  return compare_text(hx ? hx->long_name : "", hy ? hy->long_name : "", 1, 0) < 0;
}

// Puts period values in playing order, which their numbers don't follow. The ranks go up in twos
// to leave room for plus_one: 990 gives 2, or 3 with plus_one, still below the 4 of period value
// 0. An unknown value gives -1 and so ranks lowest.
int period_rank(int16_t period_end, int plus_one) {
  int rank;
  switch (period_end) {
    case 495: rank = 0; break;
    case 990: rank = 2; break;
    case 0: rank = 4; break;
    case 1155: rank = 6; break;
    case 1320: rank = 8; break;
    case 1: rank = 10; break;
    default:
      report_failure(kSource, __LINE__, "unknown period value");
      return -1;
  }
  return rank + (plus_one == 1 ? 1 : 0);
}

// ---- Construction ----

MATCH_DAY::MATCH_DAY(const DATE& date, int32_t slot) : date_(date), slot_(slot) {
  // A bad slot leaves the day empty, and play_day tests the slot again and returns at once.
  if (slot < 0 || slot > 2) {
    report_failure(kSource, __LINE__, "bad date or slot");
    return;
  }
  gather();
}

MATCH_DAY::~MATCH_DAY() {
  for (MATCH_DAY_MATCH& m : matches) {
    // Noted before free_engine clears the pointer, because a match that was still running has
    // filled sides to empty. The is_filled test catches sides filled without an engine.
    const bool running = m.engine != nullptr;
    free_engine(m.engine);
    if (running || (virtual_staff && virtual_staff->is_filled(&m.copy))) empty_sides(m.copy);
    delete m.view;
    m.view = nullptr;
    delete m.record;
    m.record = nullptr;
  }
  if (match_incidents) {
    match_incidents->free_nodes();
    delete match_incidents;
    match_incidents = nullptr;
  }
  if (match_day == this) match_day = nullptr;
}

// Builds three levels of lists, with groups and competitions holding index ranges into matches.
// Later code keeps pointers into matches and comps, so neither may grow once this method is done.
void MATCH_DAY::gather() {
  // Done before the day lists are read, so that the walk below sees the lists after this change.
  if (reserve_comp) reserve_comp->cancel_unplayable_reserve_fixtures();
  for (int i = 0; fixture_manager && i < active_group_count; ++i) {
    LLIST* list = fixture_manager->day_list_of(date_, slot_, i);
    if (!list || !list->first) continue;
    // The list's fixtures are taken first: a postponement files a copy elsewhere while
    // the walk goes on.
    std::vector<FIXTURE*> day;
    // The length test passes over nodes too small to hold a FIXTURE before the cast.
    for (LLIST_NODE* n = list->first; n; n = n->next)
      if (n->data && n->length >= static_cast<int16_t>(sizeof(FIXTURE))) day.push_back(static_cast<FIXTURE*>(n->data));
    // Where this group's matches begin. If the size is still the same after the loop, the list
    // gave nothing to play and no group exists for it.
    const std::size_t first = matches.size();
    for (FIXTURE* f : day) {
      // An abandoned match (253) was set up again when it was finished: its copy waits
      // for its own day, so a restored game must not play it a second time.
      if (f->home_goals <= 127 || f->home_goals == kPostponed || f->home_goals == kAbandoned) continue;
      const uint8_t verdict = weather ? weather->should_postpone(f) : 0;
      if (verdict & WEATHER_POSTPONE) {
        // Copied before the postponed mark is set, so the match filed for its new day still has no
        // result. The marked one stays in today's list with 254 and is not played.
        FIXTURE again = *f;
        f->home_goals = kPostponed;
        weather->postponement_news(f, verdict);
        fixture_manager->reschedule_fixture(&again);
        fixture_manager->add_fixture(&again, 1);
      } else if (officials_manager) {
        int32_t referee = f->referee;
        officials_manager->pick_referee(f, &referee);
      }
      if (matches.size() == first) {
        MATCH_DAY_GROUP g;
        g.key_nation = key_nation_index_of_slot(i);
        groups.push_back(g);
      }
      MATCH_DAY_MATCH m;
      m.fixture = f;
      // Taken after the weather and the referee have been dealt with, so what they changed in the
      // fixture is in the copy that gets played.
      m.copy = *f;
      matches.push_back(m);
    }
    if (matches.size() == first) continue;
    // Sorts this group's part alone, which keeps the index ranges of earlier groups valid.
    std::stable_sort(matches.begin() + static_cast<std::ptrdiff_t>(first), matches.end(), compare_day_matches);
    MATCH_DAY_GROUP& g = groups.back();
    g.first_match = static_cast<int32_t>(first);
    g.last_match = static_cast<int32_t>(matches.size()) - 1;
    for (int32_t k = g.first_match; k <= g.last_match; ++k) {
      // A new entry starts at the head of a group or where the competition changes: matches 4 to 8
      // with competitions 7, 7, 9, 9, 9 give the ranges 4 to 5 and 6 to 8. The group test keeps a
      // competition that appears in two groups as two entries.
      if (comps.empty() || k == g.first_match || comps.back().comp != matches[static_cast<std::size_t>(k)].copy.comp_id) {
        MATCH_DAY_COMP c;
        c.comp = matches[static_cast<std::size_t>(k)].copy.comp_id;
        c.first_match = k;
        comps.push_back(c);
        if (g.first_comp < 0) g.first_comp = static_cast<int32_t>(comps.size()) - 1;
        g.last_comp = static_cast<int32_t>(comps.size()) - 1;
      }
      comps.back().last_match = k;
    }
  }
  // The pointers are set after the last push_back, since a growing vector moves its elements and
  // would leave earlier pointers dangling.
  for (MATCH_DAY_COMP& c : comps)
    for (int32_t k = c.first_match; k <= c.last_match; ++k) matches[static_cast<std::size_t>(k)].comp = &c;
  match_count = static_cast<int32_t>(matches.size());
  if (match_incidents) {
    match_incidents->free_nodes();
    delete match_incidents;
  }
  match_incidents = new (std::nothrow) LLIST;
  if (match_incidents) match_incidents->init();
  mark_human_interest();
}

// ---- Interest ----

void MATCH_DAY::mark_human_interest() {
  if (human_manager) human_manager->validate_watched_matches();
  human_groups = 0;
  human_comps = 0;
  any_interest = 0;
  for (MATCH_DAY_GROUP& g : groups) {
    g.has_human_match = 0;
    // first_comp is -1 for a group without competitions, hence the lower bound.
    for (int32_t c = g.first_comp; c >= 0 && c <= g.last_comp; ++c) {
      MATCH_DAY_COMP& comp = comps[static_cast<std::size_t>(c)];
      comp.of_interest = 0;
      comp.has_human_match = 0;
      COMP* running = comp_object(comp.comp);
      for (int seat = 0; running && seat < HUMAN_SEATS && !comp.of_interest; ++seat) {
        const STAFF* s = seat_person(seat);
        if (!s) continue;
        const CLUB* club = club_of(s);
        const CLUB* team = national_team_of(s);
        // A competition is of interest when a seated manager's club or national team takes part in
        // it, even if neither plays today.
        comp.of_interest = (club && running->find_team(club)) || (team && running->find_team(team)) ? 1 : 0;
      }
      for (int32_t k = comp.first_match; k <= comp.last_match; ++k) {
        MATCH_DAY_MATCH& m = matches[static_cast<std::size_t>(k)];
        // A match counts as human when somebody merely watches it, so two computer sides can end
        // up in the live pass.
        m.human = human_club_plays(m.copy) ||
                          (human_manager && human_manager->is_match_watched_by_anyone(&m.copy))
                      ? 1
                      : 0;
        if (m.human) {
          // Each counter must go up before its flag is set, or further human matches in the same
          // group or competition would be counted again.
          if (!g.has_human_match) ++human_groups;
          if (!comp.has_human_match) ++human_comps;
          g.has_human_match = comp.has_human_match = 1;
        }
        if (m.human || is_match_of_interest(&m.copy)) comp.of_interest = 1;
      }
      if (comp.of_interest) any_interest = 1;
    }
  }
}

int MATCH_DAY::is_club_playing(int32_t club, int live_only) const {
  if (club < 0) {
    report_failure(kSource, __LINE__, "is_club_playing without a club");
    return 0;
  }
  // With live_only a match counts while it has a view, that is, while the live pass is showing it.
  for (const MATCH_DAY_MATCH& m : matches)
    if ((m.copy.home_id == club || m.copy.away_id == club) && (!live_only || m.view)) return 1;
  return 0;
}

// The return value says whether a human match is on the day, not whether the screen was opened.
// The screen starts at the first competition with a human match, or else the first of interest.
int MATCH_DAY::show_fixtures_results() {
  if (!any_interest) return 0;
  for (MATCH_DAY_COMP& c : comps) std::memset(c.per_machine, 0, sizeof c.per_machine);
  const MATCH_DAY_COMP* shown = nullptr;
  bool human = false;
  for (const MATCH_DAY_COMP& c : comps)
    if (c.has_human_match) {
      if (!shown) shown = &c;
      human = true;
    }
  for (const MATCH_DAY_COMP& c : comps)
    if (!shown && c.of_interest) shown = &c;
  // Only a manager at his desk can press Continue: with none (no seat, all on holiday, or
  // an unattended run) the screen would wait for ever.
  bool at_desk = false;
  for (int seat = 0; seat < HUMAN_SEATS && human_turns && !at_desk; ++seat)
    if (STAFF* s = seat_person(seat)) at_desk = !(human_manager && human_manager->is_on_holiday(s));
  if (!at_desk) return human ? 1 : 0;
  results_screen_running = 1;
  // The screens run when the hook reports that it opened one; otherwise there is nothing to wait
  // for.
  if (screen_op(GameOp::open_fixtures_results_screen, shown ? shown->comp : -1)) run_screens();
  results_screen_running = 0;
  return human ? 1 : 0;
}

// ---- Playing ----

void MATCH_DAY::count_end(uint8_t state) {
  if (ended(state)) ++finished;
}

// Ends the engine and, if asked, takes its final record first, as the figures can't be read once
// it is gone. A live match has a record already and it is reused. When no record can be made the
// engine is freed all the same.
void MATCH_DAY::end_engine(MATCH_DAY_MATCH& m, bool store_record) {
  if (!m.engine) return;
  if (store_record) {
    if (!m.record) m.record = new_record();
    if (!m.record) {
      report_failure(kSource, __LINE__, "no record for a match");
    } else {
      if (calls().record) calls().record(m.engine, m.record, 0);
      m.minute = m.record->minute;
    }
  }
  free_engine(m.engine);
}

// Expects sides already filled by fill_and_check, and empties them on both ways out.
void MATCH_DAY::play_background_match(MATCH_DAY_MATCH& m) {
  m.engine = start_engine(&m.copy, use_quick_result(&m.copy), 0);
  if (!m.engine) {
    report_failure(kSource, __LINE__, "no engine for a background match");
    empty_sides(m.copy);
    return;
  }
  m.quick = engine_quick(m.engine);
  m.state = step_to_end(*m.engine);
  count_end(m.state);
  end_engine(m, true);
  empty_sides(m.copy);
}

void MATCH_DAY::send_match_progress(const MATCH_DAY_MATCH& m) {
  const FIXTURE& f = m.copy;
  // The extra-time goals hold a value above 127 until they are set; once set, they replace the
  // normal score in the line.
  const bool aet = f.home_goals_aet <= 127;
  const int home = aet ? f.home_goals_aet : f.home_goals;
  const int away = aet ? f.away_goals_aet : f.away_goals;
  const int percent = progress_percentage();
  const CLUB* h = f.home();
  const CLUB* a = f.away();
  const int hc = h ? h->long_name_class : 100;
  const int ac = a ? a->long_name_class : 100;
  const char* hn = h ? h->long_name : "";
  const char* an = a ? a->long_name : "";
  char text[300] = "";
  if (const COMP_RECORD* c = f.comp())
    format_text(text, sizeof text,
                "{}<%s - competition>{} - {}<%s - home team>{} <%d - home score> {}<%s - away team>{} <%d - away score> "
                "... <%d - percentage> <%s - percentage symbol(%)>",
                c->name_class, c->name_class, hc, hc, ac, ac, c->name, hn, home, an, away, percent, "%");
  else
    format_text(text, sizeof text,
                "{}<%s - home team>{} <%d - home score> {}<%s - away team>{} <%d - away score> ... <%d - percentage> "
                "<%s - percentage symbol(%)>",
                hc, hc, ac, ac, hn, home, an, away, percent, "%");
  send_progress(text, -1, 0, -1);
  // Remembered so that play_day replaces the last score line with the date when the day is over.
  progress_shown = 1;
}

// Starts the next computer match and returns 1, keeping one engine at a time. The first pass takes
// competitions with a human match and the second the rest: with 0 and 1 in one competition, 2 to 4
// in another and 3 a human's, the order is 2, 4, 0, 1. The field background holds the current
// index, -1 before a pass and -2 when nothing is left.
int MATCH_DAY::start_next_background_match() {
  if (background == -2) return 0;
  if (background >= 0 && background < match_count && matches[static_cast<std::size_t>(background)].engine) {
    report_failure(kSource, __LINE__, "a background match is still running");
    return 0;
  }
  for (;;) {
    for (int32_t k = background + 1; k < match_count; ++k) {
      MATCH_DAY_MATCH& m = matches[static_cast<std::size_t>(k)];
      if (!unplayed(m.copy) || m.engine || m.human || m.unplayable) continue;
      if (background_pass == 1 && !(m.comp && m.comp->has_human_match)) continue;
      if (human_club_plays(m.copy)) continue;
      // A match that can't field its sides is marked, so that the second pass and play_day don't
      // try it again.
      if (!fill_and_check(m.copy, VIRTUAL_BLOCK_DURING_LIVE)) {
        m.unplayable = 1;
        continue;
      }
      m.engine = start_engine(&m.copy, use_quick_result(&m.copy), 0);
      if (!m.engine) {
        report_failure(kSource, __LINE__, "no engine for a background match");
        empty_sides(m.copy);
        return 0;
      }
      m.quick = engine_quick(m.engine);
      background = k;
      return 1;
    }
    if (background_pass == 1) {
      background_pass = 2;
      background = -1;
      continue;
    }
    background = -2;
    return 0;
  }
}

// Moves the background match on by one step, or to its end when forced, and returns 1 if it
// finished; the caller then starts the next one.
int MATCH_DAY::step_background_match(int force) {
  if (++background_steps > 100) background_steps = 0;
  const uint32_t options = game_option_flags();
  // Thins the work by the counter: every third call under the normal option, every sixth under the
  // off option, and each call with neither. A forced call ignores this, as the match has to be
  // finished then.
  if (!force && (((options & OPTION_BACKGROUND_MATCHES_NORMAL) && background_steps % 3 != 0) ||
                 ((options & OPTION_BACKGROUND_MATCHES_OFF) && background_steps % 6 != 0)))
    return 0;
  if (background < 0 || background >= match_count) return 0;
  MATCH_DAY_MATCH& m = matches[static_cast<std::size_t>(background)];
  if (!m.engine) return 0;
  m.state = force ? step_to_end(*m.engine) : engine_step(m);
  if (!ended(m.state)) return 0;
  count_end(m.state);
  end_engine(m, true);
  empty_sides(m.copy);
  return 1;
}

// Gives each human match a view and its managers a screen, runs the screens, then settles what
// they left. Engines are not created here: the screens start them through start_watched_match once
// the viewing machines are ready.
void MATCH_DAY::live_pass() {
  // Machines that already show a match, so the loop further down doesn't open the latest scores
  // over it.
  std::vector<int> busy(MATCH_DAY_MACHINES, 0);
  bool any = false;
  for (MATCH_DAY_MATCH& m : matches) {
    if (!m.human || !unplayed(m.copy) || m.engine || m.view || m.unplayable) continue;
    if (!fill_and_check(m.copy, VIRTUAL_BLOCK_SEAT)) {
      m.unplayable = 1;
      continue;
    }
    m.view = new (std::nothrow) MATCH_VIEW;
    if (!m.view) {
      report_failure(kSource, __LINE__, "no view for a live match");
      continue;
    }
    // Set up once: a match its screens did not play goes to the background pass.
    m.restarted = 1;
    int16_t playing_speed = -1, watching_speed = -1;
    std::vector<int> bound;
    for (int seat = HUMAN_SEATS - 1; seat >= 0; --seat) {
      STAFF* s = seat_person(seat);
      HUMAN_MANAGER_RECORD* r = human_manager ? human_manager->record_at_seat(seat) : nullptr;
      HUMAN_SLOT_STATE* state = slot_state_at(seat);
      if (!s || !r || !state) continue;
      int seat_of = -1;
      CLUB* own = nullptr;
      int reserve = 0;
      // The club test reports which seat manages the side, and that must be this seat; a club run
      // from another seat doesn't make this manager a player in the match.
      if (is_human_managed_club(m.copy.home(), 0, m.copy.home_first_team, nullptr, &seat_of) && seat_of == seat) {
        own = m.copy.home();
        reserve = m.copy.home_first_team == 0;
      } else if (is_human_managed_club(m.copy.away(), 0, m.copy.away_first_team, nullptr, &seat_of) &&
                 seat_of == seat) {
        own = m.copy.away();
        reserve = m.copy.away_first_team == 0;
      }
      if (own) {
        state->watched_match = &m;
        state->watched_club = own;
        screen_op(GameOp::open_manager_club_screen, s->id, reserve);
        playing_speed = std::max(playing_speed, r->commentary_speed);
      } else if (human_manager->is_watched_match(&m.copy, s)) {
        if (human_manager->is_on_holiday(s)) human_manager->set_on_holiday(0, s);
        state->watched_match = &m;
        state->watched_club = nullptr;
        screen_op(GameOp::open_network_wait_screen, s->id);
        watching_speed = std::max(watching_speed, r->commentary_speed);
      } else {
        continue;
      }
      bound.push_back(seat);
      const int machine = machine_of_seat(seat);
      // Viewers are counted by machine and not by seat: two managers sharing one machine add one
      // to the count, which start_watched_match later compares with the machines that are ready.
      mark_machine(m.view->viewing, m.view->viewing_count, machine);
      if (machine >= 0 && machine < MATCH_DAY_MACHINES) busy[static_cast<std::size_t>(machine)] = 1;
    }
    // All managers bound to the match share one speed, the highest among those playing, or among
    // the watchers if none plays. Players at 3 and 5 with a watcher at 9 give 5 to all three.
    const int16_t speed = playing_speed >= 0 ? playing_speed : watching_speed;
    for (const int seat : bound)
      if (HUMAN_MANAGER_RECORD* r = human_manager->record_at_seat(seat)) r->commentary_speed = speed;
    if (!leading_match) leading_match = &m;
    any = true;
  }
  if (!any) return;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* s = seat_person(seat);
    const int machine = machine_of_seat(seat);
    // Seated managers whose machine shows no match get the latest scores, set to the leading
    // match's competition.
    if (s && (machine < 0 || machine >= MATCH_DAY_MACHINES || !busy[static_cast<std::size_t>(machine)])) {
      const int32_t comp = leading_match && leading_match->comp ? leading_match->comp->comp : -1;
      screen_op(GameOp::open_latest_scores_screen, s->id, comp, comp);
    }
  }
  screens_running = 1;
  run_screens();
  screens_running = 0;
  // These pointers lead into matches and clubs of this day, so they are cleared once the screens
  // have closed.
  for (int seat = 0; seat < HUMAN_SEATS; ++seat)
    if (HUMAN_SLOT_STATE* state = slot_state_at(seat)) {
      state->watched_match = nullptr;
      state->watched_club = nullptr;
    }
  for (MATCH_DAY_MATCH& m : matches) {
    if (m.engine && m.human) {
      // The screens can close before full time. An unfinished match is played to its end and
      // counted here, while one that had ended was counted by the call that ended it.
      if (!ended(m.state)) {
        m.state = step_to_end(*m.engine);
        count_end(m.state);
      }
      end_engine(m, true);
      empty_sides(m.copy);
    }
    if (m.view) {
      delete m.view;
      m.view = nullptr;
    }
  }
}

// Alternates live passes with a straight run through the remaining matches, then finishes the
// whole day. No result is filed before all matches are done, so the services run in list order and
// not in the order of play.
int MATCH_DAY::play_day() {
  if (slot_ < 0 || slot_ > 2) return 1;
  for (;;) {
    // Started before the live pass, so there is a background match to step while the screens hold.
    start_next_background_match();
    // An unattended run shows no match: its human managers' matches are played here too.
    if (match_engine_enabled && human_turns) live_pass();
    background_play = 1;
    bool again = false;
    for (MATCH_DAY_MATCH& m : matches) {
      if (game_running) {
        set_cursor_shape(2);
        pump_messages();
        // A click, or a command waiting for a screen (the close box's Exit), stops the day.
        if (left_button_down || screen_manager.pending_action != 0) {
          // On an interruption each seated manager gets a screen, his club's if he has a club or
          // national team and the news otherwise. The day goes on when those screens have closed.
          for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
            const STAFF* s = seat_person(seat);
            if (!s) continue;
            if (club_of(s) || national_team_of(s))
              screen_op(GameOp::open_manager_club_screen, s->id, 0);
            else
              screen_op(GameOp::open_news_screen, s->id, 0);
          }
          run_screens();
          left_button_down = 0;
        }
      }
      // A match that has an engine here is the current background match; it is left alone and
      // ended after the loop.
      if (!unplayed(m.copy) || m.engine || m.unplayable) continue;
      // A human manager's match goes back to the live pass once; a match it could not
      // show is then played here like the others, so the day always ends.
      if (match_engine_enabled && !m.restarted && human_club_plays(m.copy)) {
        // Set before the loop starts over, so each match can send it back once at most, and the
        // outer loop must end.
        m.restarted = 1;
        // The running background match is finished first, because start_next_background_match
        // refuses to start another while its engine exists.
        step_background_match(1);
        again = true;
        break;
      }
      if (!fill_and_check(m.copy, VIRTUAL_BLOCK_BACKGROUND)) {
        m.unplayable = 1;
        continue;
      }
      play_background_match(m);
      if (!m.quick && m.record) send_match_progress(m);
    }
    if (!again) break;
    background_play = 0;
  }
  set_cursor_shape(0);
  // The loop above skipped the background match, so it has to end here; the pass below reports a
  // match without a record.
  step_background_match(1);
  background_play = 0;
  for (MATCH_DAY_MATCH& m : matches) {
    // Neither kind was played, so there is no result to file. An unplayable fixture keeps its
    // no-result value.
    if (m.copy.home_goals == kPostponed || m.unplayable) continue;
    if (!m.record) {
      report_failure(kSource, __LINE__, "a played match has no record");
      continue;
    }
    finish_match(&m);
    for (int side = 0; side < 2; ++side) {
      CLUB* club = side == 0 ? m.copy.home() : m.copy.away();
      const int8_t side_byte = side == 0 ? m.copy.home_first_team : m.copy.away_first_team;
      STAFF* manager = nullptr;
      if (!human_manager || !is_human_managed_club(club, 0, 1, &manager, nullptr) || !manager_of(club)) continue;
      // A first-team byte of 0 means the reserves played, and the flag is reversed for this call.
      // The formation read next is therefore that of the team that has just played.
      human_manager->set_current_team(side_byte == 0 ? 1 : 0, club, manager);
      if (FORMATION* f = human_manager->get_current_formation(manager)) f->clear_marked_players();
    }
    // The services have run by now, so the record can go at once and need not wait for the
    // destructor.
    delete m.record;
    m.record = nullptr;
  }
  if (progress_shown) {
    char text[1000] = "";
    date_.format_long_weekday_date_year(text, sizeof text, slot_);
    send_progress(text, -1, 0, -1);
  }
  return 1;
}

void MATCH_DAY::finish_match(MATCH_DAY_MATCH* m) {
  if (!m || !m->fixture) {
    report_failure(kSource, __LINE__, "finish_match without a match");
    return;
  }
  // The result reaches the filed fixture here and not before; from this point the competition and
  // the services use that fixture.
  std::memcpy(m->fixture, &m->copy, sizeof(FIXTURE));
  FIXTURE* f = m->fixture;
  const bool abandoned = f->home_goals == kAbandoned;
  if (f->comp()) {
    if (abandoned) {
      // Bits 12 and 13 of the rules carry the condition for the news: a value of 0x2000 gives 2.
      if (weather) weather->abandonment_news(&m->copy, static_cast<uint8_t>((f->rules >> 12) & 3));
      FIXTURE again = m->copy;
      // Fills the eight bytes from home_goals on with the no-result value, so the new match starts
      // without a score. It relies on the result fields lying together in FIXTURE.
      std::memset(&again.home_goals, FIXTURE_NO_RESULT, 8);
      again.rules = static_cast<int16_t>(again.rules & ~FIXTURE_RULE_CONDITIONS);
      if (fixture_manager) {
        // The new date must be set before the match is filed. The abandoned one keeps 253, which
        // gather passes over.
        fixture_manager->reschedule_fixture(&again);
        fixture_manager->add_fixture(&again, 1);
      }
    } else if (COMP* comp = comp_object(f->comp_id)) {
      // The competition takes the result before the services run. An abandoned match doesn't come
      // this way.
      comp->process_fixture(f, m->record);
    }
  }
  results_since_save = 1;
  for (const POST_MATCH_SERVICE& row : post_match_services())
    if ((!abandoned || row.abandoned) && row.run) row.run(f, m->record);
}

// ---- Live matches ----

int MATCH_DAY::start_watched_match(MATCH_DAY_MATCH* m) {
  if (!m || !m->view) return 0;
  MATCH_VIEW& v = *m->view;
  mark_machine(v.ready, v.ready_count, screen_manager.current_machine);
  if (v.ready_count != v.viewing_count) return 0;
  // A machine that asks again finds the engine running and joins it, without a second start.
  if (m->engine) return 1;
  if (!unplayed(m->copy)) return 0;
  m->engine = start_engine(&m->copy, 0, 1);
  if (!m->engine) {
    report_failure(kSource, __LINE__, "no engine for a live match");
    return 0;
  }
  m->quick = engine_quick(m->engine);
  if (!m->quick) {
    if (calls().set_live_mode) calls().set_live_mode(m->engine);
    if (!m->record) m->record = new_record();
    if (!m->record) {
      report_failure(kSource, __LINE__, "no record for a live match");
      return 1;
    }
    // Fills the record before the first pacing call, which finds changes by comparing the engine
    // with it.
    refresh_record(*m);
    return 1;
  }
  // The engine could not show it: it is decided at once.
  m->state = step_to_end(*m->engine);
  count_end(m->state);
  end_engine(*m, true);
  empty_sides(m->copy);
  v.played_at_once = 1;
  return 0;
}

// One turn of a live match for the calling machine; 1 tells it to redraw. A change is published
// through the flags, each viewing machine acknowledges it, its hold time passes, and then waiting
// events or the next engine step follow. The record stands for what is on screen, so engine values
// ahead of it are what is new.
int MATCH_DAY::pace_live_match(MATCH_DAY_MATCH& m, int machine) {
  MATCH_VIEW& v = *m.view;
  const LIVE_MATCH_VALUES& live = live_match_values();
  const int32_t now = static_cast<int32_t>(get_clock());
  // Nothing moves on until all viewing machines have seen the last change. A machine that has
  // acknowledged it gets 0, so it draws the change once.
  if (v.flags && v.acknowledged_count != v.viewing_count) {
    if (machine >= 0 && machine < MATCH_DAY_MACHINES && v.acknowledged[machine]) return 0;
    mark_machine(v.acknowledged, v.acknowledged_count, machine);
    v.last_clock = now;
    return 1;
  }
  const bool showing = v.event && (v.flags & MATCH_VIEW_EVENT);
  // A speed of 20 drops the hold time altogether.
  const int32_t hold = live.speed(m) == 20 ? 0 : v.hold_ms;
  // The clock wraps: the time since the last change is taken unsigned.
  const uint32_t held = static_cast<uint32_t>(now) - static_cast<uint32_t>(v.last_clock);
  // Time spent waiting, for opening screens, for an event on display or for the hold, goes to the
  // background match.
  if (v.opening_count || (showing && !live.event_shown(m)) || (hold > 0 && held < static_cast<uint32_t>(hold))) {
    if (step_background_match(0)) start_next_background_match();
    return 0;
  }
  auto take_event = [&](const MATCH_EVENT* e) {
    v.event = e;
    v.goal_event = live.event_category(m, e) == 2 ? 1 : 0;
    v.flags = MATCH_VIEW_EVENT;
    acknowledge_only(v, machine);
    // An event has no hold time, since event_shown decides how long it stays.
    v.hold_ms = 0;
    v.last_clock = now;
  };
  // Waiting events are shown one by one before the engine steps again, otherwise the commentary
  // would fall behind the play.
  if (showing)
    if (const MATCH_EVENT* e = live.next_event(m)) {
      take_event(e);
      return 1;
    }
  // Full time shown: the match waits for its screens to close.
  if (ended(m.state) && (v.flags & MATCH_VIEW_FULL_TIME)) return 0;
  if (v.may_step && !ended(m.state)) {
    v.goal_event = 0;
    m.state = live.step(m);
    count_end(m.state);
    if (const MATCH_EVENT* e = live.next_event(m)) {
      take_event(e);
      // Blocks the next step until the events have run out and the flags below have published what
      // the step changed; may_step is then set again.
      v.may_step = 0;
      return 1;
    }
  }
  uint8_t flags = 0;
  if (ended(m.state)) flags |= MATCH_VIEW_FULL_TIME;
  if (m.state == STEP_PERIOD_BREAK) flags |= MATCH_VIEW_BREAK;
  const int home_shown = m.record ? m.record->sheets[0].goals : 0;
  const int away_shown = m.record ? m.record->sheets[1].goals : 0;
  // With 1-0 in the record and 2-0 in the engine, the home goal flag is raised. The refresh
  // further down brings the record level, so the same goal isn't announced twice.
  if (live.goals(m, 0) > home_shown) flags |= MATCH_VIEW_HOME_GOAL;
  if (live.goals(m, 1) > away_shown) flags |= MATCH_VIEW_AWAY_GOAL;
  if (v.goal_event) flags |= MATCH_VIEW_GOAL_EVENT;
  if (live.restart_state(m)) flags |= MATCH_VIEW_RESTART;
  if (flags) v.hold_ms = 0;
  const int shown_minute = m.record ? m.record->minute : 0;
  if (live.minute(m) > shown_minute) {
    flags |= MATCH_VIEW_NEW_MINUTE;
    // Replaces the zero set just above. The hold shrinks as the tick counter grows: 550 ms at 0,
    // 400 at 3 and none from 11 on, since a value of zero or less is not waited for.
    v.hold_ms = 550 - 50 * (m.record ? m.record->tick_counter : 0);
  }
  v.may_step = 1;
  v.flags = flags;
  if (!(flags & MATCH_VIEW_EVENT)) v.event = nullptr;
  // Nothing changed, so the clock and the acknowledgements stay as they are, and the next call may
  // step at once.
  if (!flags) return 0;
  acknowledge_only(v, machine);
  v.last_clock = now;
  // Must come after the comparisons above, which need the old record to find the differences.
  live.refresh(m);
  m.minute = live.minute(m);
  if (m.record) {
    if (!leading_match || !leading_match->record) {
      leading_match = &m;
    } else {
      const int mine = period_rank(m.record->period_end, 1);
      const int lead = period_rank(leading_match->record->period_end, 1);
      // The leading match is the one furthest on, by period and then by minute; a tie keeps the
      // present one. Rank 3 beats rank 1 whatever the minutes.
      if (mine > lead || (mine == lead && m.record->minute > leading_match->record->minute)) leading_match = &m;
    }
  }
  return 1;
}

int MATCH_DAY::advance_live_match(MATCH_DAY_MATCH* m) {
  // A caller without a match of its own still lends its turn to the background match.
  if (!m) {
    if (step_background_match(0)) start_next_background_match();
    return 0;
  }
  if (!m->view) return 0;
  return pace_live_match(*m, screen_manager.current_machine);
}

// Takes the current manager out of the match he follows, and takes his machine off its viewers
// unless someone else there still follows it. When no machine is left, the match is played to its
// end at once.
void MATCH_DAY::leave_live_match() {
  const int machine = screen_manager.current_machine;
  HUMAN_SLOT_STATE* mine = get_human_slot_state();
  if (!mine || !mine->watched_match) return;
  MATCH_DAY_MATCH* m = mine->watched_match;
  // Cleared before the seats are searched, though the search also leaves this slot out by its
  // address.
  mine->watched_match = nullptr;
  mine->watched_club = nullptr;
  bool here = false, elsewhere = false;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const HUMAN_SLOT_STATE* other = slot_state_at(seat);
    if (!other || other == mine || other->watched_match != m || !seat_person(seat)) continue;
    if (machine_of_seat(seat) == machine)
      here = true;
    else
      elsewhere = true;
  }
  // Another manager at this machine still follows the match: the machine stays a viewer.
  if (here) return;
  // The machine leaves all four sets. A mark left in viewing would keep the others waiting for an
  // acknowledgement that can't come.
  if (MATCH_VIEW* v = m->view) {
    unmark_machine(v->viewing, v->viewing_count, machine);
    unmark_machine(v->ready, v->ready_count, machine);
    unmark_machine(v->acknowledged, v->acknowledged_count, machine);
    unmark_machine(v->opening, v->opening_count, machine);
  }
  if (elsewhere || !unplayed(m->copy) || ended(m->state)) return;
  if (!m->engine) {
    // The match may be left before it has started, so an engine is made for it, this time not as a
    // live one.
    m->engine = start_engine(&m->copy, 0, 0);
    if (!m->engine) {
      report_failure(kSource, __LINE__, "no engine for a match left");
      return;
    }
    m->quick = engine_quick(m->engine);
  }
  m->state = step_to_end(*m->engine);
  count_end(m->state);
  // An abandoned match keeps its record too: the post-match pass sets it up again.
  end_engine(*m, true);
  empty_sides(m->copy);
}

// Keeps count equal to the number of marked machines: an index out of range or a machine already
// marked changes nothing. The value has to be nonzero, as zero means unmarked.
void mark_machine(int32_t* marks, uint8_t& count, int machine, int32_t value) {
  if (machine < 0 || machine >= MATCH_DAY_MACHINES || marks[machine]) return;
  marks[machine] = value;
  ++count;
}

// Undoes mark_machine under the same rule. The test on count keeps the unsigned byte from wrapping
// below zero.
void unmark_machine(int32_t* marks, uint8_t& count, int machine) {
  if (machine < 0 || machine >= MATCH_DAY_MACHINES || !marks[machine]) return;
  marks[machine] = 0;
  if (count) --count;
}
