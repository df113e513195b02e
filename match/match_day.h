// The match day of one time slot: it gathers the slot's fixtures, postpones those the
// weather forbids, appoints referees, plays every match (the human managers' live on
// their screens, the others in the background), stores each record and hands every
// result to the post-match services in a fixed order. While it exists the global pointer
// holds it, so that screens and other subsystems can reach it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "comp/fixture.h"
#include "platform/date.h"

struct LLIST;
struct MATCH_EVENT;
struct MATCH_RECORD;
class KV3_MATCH_ENGINE;

constexpr int MATCH_DAY_MACHINES = 16;

// The shared viewing state of one live match.
struct MATCH_VIEW {
  uint8_t flags = 0;  // MATCH_VIEW_* of the last step
  const MATCH_EVENT* event = nullptr;
  int32_t viewing[MATCH_DAY_MACHINES] = {};
  int32_t ready[MATCH_DAY_MACHINES] = {};
  int32_t acknowledged[MATCH_DAY_MACHINES] = {};
  int32_t opening[MATCH_DAY_MACHINES] = {};  // set and cleared by the match screen
  uint8_t viewing_count = 0, ready_count = 0, acknowledged_count = 0, opening_count = 0;
  int32_t hold_ms = 0;
  int32_t last_clock = 0;
  int32_t may_step = 1;
  int32_t goal_event = 0;
  int32_t played_at_once = 0;
};
constexpr uint8_t MATCH_VIEW_HOME_GOAL = 0x01, MATCH_VIEW_AWAY_GOAL = 0x02, MATCH_VIEW_NEW_MINUTE = 0x04,
                  MATCH_VIEW_EVENT = 0x08, MATCH_VIEW_GOAL_EVENT = 0x10, MATCH_VIEW_BREAK = 0x20,
                  MATCH_VIEW_FULL_TIME = 0x40, MATCH_VIEW_RESTART = 0x80;

// A machine's mark in one of the view's per-machine sets, counted: raised once (with the
// value, any non-zero), lowered only when it is set.
void mark_machine(int32_t* marks, uint8_t& count, int machine, int32_t value = 1);
void unmark_machine(int32_t* marks, uint8_t& count, int machine);

struct MATCH_DAY_COMP;

// One fixture the match day took in.
struct MATCH_DAY_MATCH {
  FIXTURE* fixture = nullptr;  // in the fixture store; the result is copied back into it
  FIXTURE copy = {};           // the one that is played
  int32_t human = 0;           // a human manager's club plays it or a manager watches it
  KV3_MATCH_ENGINE* engine = nullptr;  // while it is played
  MATCH_VIEW* view = nullptr;          // while it is shown live
  MATCH_RECORD* record = nullptr;      // from the first build to the post-match pass
  MATCH_DAY_COMP* comp = nullptr;
  uint8_t state = 255;         // 255 until played; then the engine's last step result
  int32_t minute = 0;          // the minute the match display shows
  int32_t quick = 0;           // the engine decided it by its quick method
  int32_t restarted = 0;       // the live pass had it once (set up, or play_day started again)
  int32_t unplayable = 0;      // a side could not field eleven players: not played today
};

struct MATCH_DAY_COMP {
  int32_t comp = -1;  // competition record
  int32_t first_match = -1, last_match = -1;
  int32_t of_interest = 0;
  int32_t has_human_match = 0;
  int32_t per_machine[MATCH_DAY_MACHINES] = {};  // the fixtures/results screen's own
};

struct MATCH_DAY_GROUP {
  int32_t key_nation = -1;
  int32_t first_comp = -1, last_comp = -1;
  int32_t first_match = -1, last_match = -1;
  int32_t has_human_match = 0;
};

class MATCH_DAY {
 public:
  MATCH_DAY(const DATE& date, int32_t slot);
  ~MATCH_DAY();
  MATCH_DAY(const MATCH_DAY&) = delete;
  MATCH_DAY& operator=(const MATCH_DAY&) = delete;

  const DATE& date() const { return date_; }
  int32_t slot() const { return slot_; }

  // 0 at once when no competition of the day interests a human manager; else the
  // fixtures/results screen runs, and 1 when some competition has a human match.
  int show_fixtures_results();
  // Plays the whole slot; 1.
  int play_day();
  // Works out again which of the day's matches concern the human managers, after
  // dropping the watch choices that no longer hold.
  void mark_human_interest();
  // The match screen of the current machine is ready for kick-off: 1 when the match is
  // live, 0 not yet (or it was played at once).
  int start_watched_match(MATCH_DAY_MATCH* match);
  // Paces one live match; with none, steps the background match. 1 when the view changed.
  int advance_live_match(MATCH_DAY_MATCH* match);
  // Takes the manager at the current machine away from his live match.
  void leave_live_match();
  // The same, under the name the seat set-up knows it by.
  void drop_machine_viewer() { leave_live_match(); }
  // Whether the club plays one of the day's matches (live_only: one shown live): a club
  // that is playing cannot change hands until its match is over.
  int is_club_playing(int32_t club, int live_only = 0) const;
  // The slot's finished matches, live ones included, in percent of all taken in (0 for none).
  int progress_percentage() const { return match_count > 0 ? finished * 100 / match_count : 0; }
  // The post-match chain of one played match.
  void finish_match(MATCH_DAY_MATCH* match);

  // The background match between live steps: the next one started (1) or none left;
  // one step of it (forced: to its end), 1 when it ended.
  int start_next_background_match();
  int step_background_match(int force);

  std::vector<MATCH_DAY_GROUP> groups;
  std::vector<MATCH_DAY_COMP> comps;
  std::vector<MATCH_DAY_MATCH> matches;
  int32_t match_count = 0;  // matches taken in
  int32_t finished = 0;     // of them, those whose engine has reported the end
  uint8_t human_groups = 0;
  uint8_t human_comps = 0;
  int32_t any_interest = 0;
  int32_t background = -1;  // -1 before the first, -2 when none is left
  uint8_t background_pass = 1;
  // The watched match furthest on while matches are shown live, else none.
  MATCH_DAY_MATCH* leading_match = nullptr;
  int32_t screens_running = 0;  // the live matches' screens are being shown
  int32_t progress_shown = 0;   // a progress line went out this slot

 private:
  void gather();
  void play_background_match(MATCH_DAY_MATCH& m);
  void live_pass();
  // Ends the match's engine: the record stored unless it was abandoned and asked so.
  void end_engine(MATCH_DAY_MATCH& m, bool store_record);
  void count_end(uint8_t state);
  void send_match_progress(const MATCH_DAY_MATCH& m);
  int pace_live_match(MATCH_DAY_MATCH& m, int machine);

  DATE date_;
  int32_t slot_;
};

// The day's matches in the order they are played and shown: competition, stage index,
// stage code, round index, round code, then the home club's name.
bool compare_day_matches(const MATCH_DAY_MATCH& a, const MATCH_DAY_MATCH& b);
// The rank of a period end value (495 0, 990 2, 0 4, 1155 6, 1320 8, 1 10), plus one when
// asked; any other value is reported and gives -1.
int period_rank(int16_t period_end, int plus_one);

// Whether a background match is decided by the engine's quick method (1) or simulated in
// full (0), and whether a fixture's result matters to a human manager.
int use_quick_result(const FIXTURE* fixture);
int is_match_of_interest(const FIXTURE* fixture);

// After a played match: the players' new form and reputations, their stories and the
// grievance after a dismissal, and the manager's reputation change spread to his staff.
void apply_player_match_effects(FIXTURE* fixture, MATCH_RECORD* record);
// The day's incidents of the fixture's two clubs turned into grievances, stories and the
// board's and supporters' confidence.
void process_match_incidents(FIXTURE* fixture);

// The slot's match day while the day loop holds one, else none.
extern MATCH_DAY* match_day;
// The incidents the engines noted today, while a match day exists.
extern LLIST* match_incidents;
// Set while the match day plays its background matches.
extern int32_t background_play;
// Set while the fixtures/results screen runs.
extern int32_t results_screen_running;
// Set when the nations in use changed: the match day works out the active continents
// again at its next call.
extern int32_t match_day_refresh_continents;

// The engine calls of the match day. The game installs the engine's (the match day's
// library builds without the engine); without them no match is played.
struct MATCH_DAY_ENGINE {
  // A new engine with the match started on the copy, its incidents noted on the list;
  // none when it cannot be made.
  KV3_MATCH_ENGINE* (*start)(FIXTURE* copy, int quick, int live, LLIST* incidents);
  uint8_t (*step)(KV3_MATCH_ENGINE* engine, int8_t ticks);
  // The record built from the engine: live 1 for a refresh while it is shown; else the
  // final build, stored when the game has a store.
  int (*record)(KV3_MATCH_ENGINE* engine, MATCH_RECORD* record, int live);
  void (*end)(KV3_MATCH_ENGINE* engine);  // ends and frees it
  // The fewer players either side can field (up to eleven).
  int (*fieldable)(const FIXTURE* fixture);
  int (*quick)(const KV3_MATCH_ENGINE* engine);
  void (*set_live_mode)(KV3_MATCH_ENGINE* engine);  // the handler's mode for a live match
  // The values the live pacing reads.
  int (*goals)(const KV3_MATCH_ENGINE* engine, int side);
  int (*minute)(const KV3_MATCH_ENGINE* engine);
  int (*restart_state)(const KV3_MATCH_ENGINE* engine);
  const MATCH_EVENT* (*next_event)(KV3_MATCH_ENGINE* engine);
  int (*event_category)(const KV3_MATCH_ENGINE* engine, const MATCH_EVENT* event);
  int (*speed)(const KV3_MATCH_ENGINE* engine);
  // Whether each marked machine (MATCH_DAY_MACHINES flags) has held the commentary's
  // current line for its time and heard its sound out.
  bool (*commentary_ready)(KV3_MATCH_ENGINE* engine, const uint8_t* machines);
};
extern MATCH_DAY_ENGINE match_day_engine;
// The real engine's calls (match/engine).
MATCH_DAY_ENGINE engine_match_day_calls();

// What the live pacing reads of a match's engine, and the record refresh after a change:
// tests put a script in the engine's place.
struct LIVE_MATCH_VALUES {
  uint8_t (*step)(MATCH_DAY_MATCH& match);  // one tick: 1, 2, 4 or 8
  int (*goals)(const MATCH_DAY_MATCH& match, int side);
  int (*minute)(const MATCH_DAY_MATCH& match);
  int (*restart_state)(const MATCH_DAY_MATCH& match);
  const MATCH_EVENT* (*next_event)(MATCH_DAY_MATCH& match);  // the next queued, none
  int (*event_category)(const MATCH_DAY_MATCH& match, const MATCH_EVENT* event);
  bool (*event_shown)(const MATCH_DAY_MATCH& match);  // by each of the view's machines
  int (*speed)(const MATCH_DAY_MATCH& match);         // 20 the fastest
  void (*refresh)(MATCH_DAY_MATCH& match);            // the record from the engine
};
LIVE_MATCH_VALUES& live_match_values();
// The live values read from the match's engine.
LIVE_MATCH_VALUES engine_live_match_values();

// The post-match services in the order a played match reaches them; a test puts a spy
// in a row's place. abandoned: the row also runs for an abandoned match.
struct POST_MATCH_SERVICE {
  const char* name;
  bool abandoned;
  void (*run)(FIXTURE* fixture, MATCH_RECORD* record);
};
std::vector<POST_MATCH_SERVICE>& post_match_services();
