// The scripted stand-in of the match player half: the engine frame's tests link it in
// place of the real players. Each test sets what the players do and answer.
#pragma once
#include <functional>
#include <set>
#include <vector>

#include "match/player/match_player.h"

struct SCRIPTED_PLAYERS {
  std::function<void(MATCH_PLAYER&)> take_turn;  // none: the player does nothing
  std::set<int16_t> events_allowed;              // what try_event_once answers yes to
  bool intercepts = false;
  int blocks = 0;
  int16_t challenge = 0;
  std::vector<int16_t> events_tried;             // try_event_once's log
};

// The script of the running test; reset() puts it back to doing nothing.
SCRIPTED_PLAYERS& scripted_players();
void reset_scripted_players();
