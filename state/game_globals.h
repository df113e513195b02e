// The game flow's values of a running game that every subsystem reads.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/date.h"
#include "state/command_line.h"

// The version id a save of this build writes; loaders compare the magnitude of
// save_version_id with their thresholds.
constexpr int32_t CURRENT_SAVE_VERSION = -254002;
// The magnitude every version test compares (a positive id is read by its magnitude).
int32_t save_version_magnitude(int32_t version_id);

// The game's current day.
extern DATE current_date;
// The time slot of the current day: 0 morning, 1 afternoon, 2 evening.
extern uint8_t time_slot;
// The day the human managers' game begins.
extern DATE game_start_date;
// The dates of no game: 1 January 2000 (the start day the same), the morning slot. A new
// game's set-up counts its seasons from them, whatever an earlier game left behind.
void reset_game_dates();
// The version id of the game in memory: that of the save it was loaded from.
extern int32_t save_version_id;
// The game's own number, kept with its saves (the game seed).
extern int32_t game_id;
// The home nation chosen at set-up (a nation index), -1 none.
extern int32_t start_nation;

// Set-up state of the game in memory.
extern uint8_t fresh_game;            // the game was just created or quick-started
extern uint8_t game_running;          // a game exists and has been played to its start
// Off in an unattended run: neither the day loop nor a match day stops for the human
// managers.
extern bool human_turns;
extern uint8_t game_saved;            // nothing has happened since the last save
extern uint8_t disk_full_flag;        // a creation, load or save found too little disk
extern uint8_t memory_low_flag;       // ... or too little memory
extern int32_t play_time;             // seconds played, without the current stint
extern int64_t play_time_mark;        // calendar time the current stint began
extern uint8_t results_since_save;    // the game has moved on since it was last saved
extern DATE last_save_date;           // the game date of the last save
// The nations the game runs: as selected or background, and of them the selected ones.
extern int32_t leagues_in_use;
extern int32_t selected_leagues;

// Switches of the auto-setup: computer-run clubs act on their shortlists; matches are
// played by the engine.
extern int32_t ENABLE_COMPUTER_BIDS;
extern uint8_t match_engine_enabled;

#pragma pack(push, 1)
// Per-person values of a running game. The contract manager keeps its slots here and the
// people set-up writes here before the contract manager exists.
struct STAFF_RUNTIME {
  int32_t main_contract;  // 0 slot in the contract table, -1 none
  int32_t loan_contract;  // 4 -1 none
  uint8_t open_offers;    // 8 contract offers to him in the offer list
  uint8_t national_team_happiness;  // 9 -100..100, stored +256 below 0 (156 = -100)
  uint8_t restlessness;   // 10
  uint8_t flags;          // 11 bits 0-3 person state, 4-5 retirement, 6 media, 7 renewal turned down
};

// Per-club values of a running game.
struct CLUB_RUNTIME {
  int32_t earned_place;   // 0 the competition the club has earned for next season, -1 none
  int8_t standing_score;  // 4
  uint8_t unrest_count;   // 5
};
#pragma pack(pop)
static_assert(sizeof(CLUB_RUNTIME) == 6 && offsetof(CLUB_RUNTIME, standing_score) == 4);
static_assert(sizeof(STAFF_RUNTIME) == 12 && offsetof(STAFF_RUNTIME, restlessness) == 10);
constexpr STAFF_RUNTIME NEW_STAFF_RUNTIME = {-1, -1, 0, 0, 0, 0};
constexpr CLUB_RUNTIME NEW_CLUB_RUNTIME = {-1, 0, 0};

// One record per club of the world database while a game exists, else null.
extern CLUB_RUNTIME* club_runtime;

// One record per person while a game exists (staff_runtime_count of them), else null.
extern STAFF_RUNTIME* staff_runtime;
extern int32_t staff_runtime_count;
// The person's record; none without the array or for an index outside it. Inline: asked
// for in every contract look-up.
inline STAFF_RUNTIME* staff_runtime_of(int32_t person) {
  if (!staff_runtime || person < 0 || person >= staff_runtime_count) return nullptr;
  return &staff_runtime[person];
}
// A fresh array of count new records in place of any earlier one; false (and no array)
// when it cannot be had.
bool allocate_staff_runtime(int32_t count);
void free_staff_runtime();
// The same for the clubs' records (the club count is db_club_count).
bool allocate_club_runtime(int32_t count);
void free_club_runtime();

// The club ids by reputation, highest first, as sort_club_order leaves them; empty while
// no game has sorted them.
extern std::vector<int32_t> club_order;
