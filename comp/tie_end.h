// The laws of a tie's end, which the tick engine, the quick result and the cup all read:
// whether a match ends at ninety minutes, plays extra time or goes to a shoot-out, and who
// a level aggregate favours on away goals. A second leg whose aggregate is level and whose
// away goals count and differ ends at ninety minutes; only a tie level on both plays extra
// time, and away goals scored in extra time count as the rules count them at that point.
#pragma once
#include <cstdint>

#include "comp/fixture.h"

// One match of a tie as it stands: its goals so far and, in a second leg, each side's goals
// of the first leg (the home side's were scored away). A first leg ends at ninety minutes
// whatever its rules say: the tie is decided over both.
struct TIE_SCORE {
  int16_t rules = 0;
  bool second_leg = false;
  int home_first_leg = 0, away_first_leg = 0;
  int home = 0, away = 0;
  bool first_leg = false;
};
// The score of a fixture in play: a second leg's aggregate bytes hold the first leg's goals
// until the match is over, and its round code tells a first leg (under the legs or the
// points rule each leg is a game of its own, decided as its rules say).
TIE_SCORE tie_score_of(const FIXTURE& fixture, int home, int away);

// Who is ahead: 1 the match's home side, 2 its away side, 0 level; on goals (on aggregate in
// a second leg), then on away goals where they count.
struct TIE_LEAD {
  int side = 0;
  bool on_away_goals = false;
};

enum class TIE_NEXT : uint8_t { FULL_TIME, EXTRA_TIME, SHOOT_OUT };

// Whether away goals decide a level aggregate at ninety minutes, or after extra time.
bool tie_away_goals_count(int16_t rules, bool after_extra_time);
TIE_LEAD tie_lead(const TIE_SCORE& score, bool after_extra_time);
// What follows ninety minutes, and the end of extra time (the score then includes it).
TIE_NEXT tie_after_normal_time(const TIE_SCORE& score);
TIE_NEXT tie_after_extra_time(const TIE_SCORE& score);

// A shoot-out: five kicks a side taken in turn, stopped once one side cannot be caught,
// then a kick a side until a pair differs. Whether one with these goals and kicks taken is
// over.
constexpr int SHOOT_OUT_KICKS_EACH = 5;
bool shoot_out_decided(const int goals[2], const int taken[2]);
// A shoot-out kicked in turn from the side that kicks first.
struct SHOOT_OUT_KICKS {
  int goals[2] = {0, 0};
  int taken[2] = {0, 0};
  int first = 0;
  int next() const { return taken[0] == taken[1] ? first : 1 - first; }
  void kick(bool scored) {
    const int side = next();
    goals[side] += scored ? 1 : 0;
    ++taken[side];
  }
  bool over() const { return shoot_out_decided(goals, taken); }
};
