// The scripted stand-in of the engine frame: the match player's tests link it in place of
// the real engine. The engine object keeps its real grid, ball and possession state; each
// engine operation the players call answers from a queue of scripted answers (its default
// once the queue is empty) and is logged; the event handler records the events it is given
// and draws nothing.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "match/engine/match_engine.h"

struct SCRIPTED_ENGINE {
  std::map<std::string, std::deque<int>> answers;  // per operation, taken first to last
  std::map<std::string, int> defaults;             // the answer of an empty queue (0 if none)
  std::vector<std::string> calls;                  // every operation asked, in order
  std::vector<MATCH_EVENT> events;                 // every event raised, in order
  std::vector<float> pressure_factors;             // spread_pressure's and scale_side_pressure's factors

  // The next answer of an operation, logged.
  int answer(const std::string& operation);
  int count(const std::string& operation) const;
  bool raised(int16_t id) const;
};

SCRIPTED_ENGINE& scripted_engine();
void reset_scripted_engine();

// A cell as the scripted operations answer it: 0 is "none" (his own cell where a cell must
// be given), any other answer names the cell.
inline int scripted_cell(int x, int y) { return 1 + x * GRID_ROWS + y; }
