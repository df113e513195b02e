// The scripted stand-in of the match player half: the engine frame's tests link it in
// place of the real players. Each test sets what the players do in their turns, how they
// answer a ball or a shot through their cell and the referee's card decisions; anything
// not scripted a player does as little as he can. Match attributes come from the PLAYER
// records.
#pragma once
#include <functional>
#include <set>
#include <vector>

#include "match/player/match_player.h"

struct SCRIPTED_PLAYERS {
  std::function<void(MATCH_PLAYER&)> take_turn;  // none: the player does nothing
  std::set<int16_t> events_allowed;              // what try_event_once answers yes to
  bool intercepts = false;                       // the answer without an intercept script
  int blocks = 0;                                // the answer without a block script
  int16_t challenge = 0;
  std::vector<int16_t> events_tried;             // try_event_once's log
  // Per-call answers, in place of the fixed ones above when set.
  std::function<bool(MATCH_PLAYER&, int16_t value, int8_t height, float distance)> intercept;
  std::function<bool(MATCH_PLAYER&, int16_t value, int8_t spread, int16_t kind)> loose_ball;
  std::function<int(MATCH_PLAYER&, float distance)> block;
  std::function<MATCH_PLAYER*(const MATCH_PLAYER&)> assigned_man;
  // A shot: whether it goes in (none: every shot misses).
  std::function<bool(MATCH_PLAYER&, int16_t kind, int16_t score, int mode)> shot;  // none: the man he closes down
  bool facing_goal = false;
  bool covering_goal = false;
  // The referee's card decision: the code he writes (-1 keeps the code he was given) and
  // the pressure factor.
  int card_code = -1;
  float card_weight = 1.0f;
  int card_reason = -1;        // the reason and professional flag of the last card decision
  int card_professional = -1;
  // A defender's challenge reach (none: nothing, except against the man who upset him).
  std::function<float(const MATCH_PLAYER&)> reach;
  int at_opponents_goal = 0;  // balls run at the goals the players attack, in all
  int at_own_goal = 0;        // and at their own
  int turns = 0;   // turns taken in all
  int8_t received_from[2] = {-2, -2};  // the square the last received pass came from
  int setups = 0;  // players set up in all
};

// The script of the running test; reset() puts it back to doing nothing.
SCRIPTED_PLAYERS& scripted_players();
void reset_scripted_players();
