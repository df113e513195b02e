// The match day of one time slot: it gathers the slot's fixtures and plays them. While it
// exists the global pointer holds it, so that screens and other subsystems can reach it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "comp/fixture.h"
#include "platform/date.h"

struct MATCH_RECORD;

// One fixture the match day took in.
struct MATCH_DAY_MATCH {
  FIXTURE* fixture = nullptr;  // in the fixture store
  FIXTURE copy = {};           // the one that is played
  int32_t human = 0;           // a human manager's club plays it or a manager watches it
  uint8_t state = 255;         // 255 until played; then the engine's last step result
  int32_t minute = 0;          // the minute the match display shows
};

class MATCH_DAY {
 public:
  MATCH_DAY(const DATE& date, int32_t slot) : date_(date), slot_(slot) {}
  const DATE& date() const { return date_; }
  int32_t slot() const { return slot_; }
  // Withdraws the current machine from the match its seat's manager was watching, when no
  // other seat of the machine watches it. Until matches are shown live nobody watches one.
  void drop_machine_viewer() {}
  // Works out again which of the day's matches concern the human managers, after
  // dropping the watch choices that no longer hold.
  void mark_human_interest();
  // Whether the club plays one of the day's matches: a club that is playing cannot
  // change hands until its match is over.
  int is_club_playing(int32_t club) const {
    return std::find(clubs_in_play.begin(), clubs_in_play.end(), club) != clubs_in_play.end() ? 1 : 0;
  }
  std::vector<int32_t> clubs_in_play;  // the clubs of the matches taken in

  int32_t match_count = 0;    // matches taken in
  int32_t finished = 0;       // of them, those whose engine has reported the end
  // The watched match furthest on while matches are shown live, else none.
  MATCH_DAY_MATCH* leading_match = nullptr;
  int32_t screens_running = 0;  // the live matches' screens are being shown

 private:
  DATE date_;
  int32_t slot_;
};

// The slot's match day while the day loop holds one, else none.
extern MATCH_DAY* match_day;
// Set while the match day plays its background matches.
extern int32_t background_play;
// Set when the nations in use changed: the match day works out the active continents
// again at its next call.
extern int32_t match_day_refresh_continents;

// After a played match: the players' new form and reputations, their stories and the
// grievance after a dismissal, and the manager's reputation change spread to his staff.
void apply_player_match_effects(FIXTURE* fixture, MATCH_RECORD* record);
// The day's incidents of the fixture's two clubs turned into grievances, stories and the
// board's and supporters' confidence.
void process_match_incidents(FIXTURE* fixture);
