// A ball that runs at a goal without a shot (a pass or cross carrying on, a loose ball
// bouncing towards goal): a miss, the woodwork, a save held, turned round or parried, or
// a goal, with its commentary. One body serves both goals; own is the own-goal twin.
#include <algorithm>

#include "database/database.h"
#include "database/nation.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/ball_touch.h"
#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

// The source label handed to fatal_failure when the defending side has no goalkeeper to face the
// ball.
constexpr const char* kGoalSource = "match_pl";
// Compared with the name_group of the scoring club's nation; only a match opens the two extra
// lines at the end of goal().
constexpr int8_t kLateCommentaryGroup = 8;

// Filled once by ball_at_goal and passed by reference through the helpers. On an own goal keeper
// may be the same player as p.
struct GOAL_RUN {
  MATCH_PLAYER* p;
  MATCH_PLAYER* keeper;
  KV3_MATCH_ENGINE* e;
  bool own;
  bool keeper_is_keeper;   // K plays in goal (not an outfield player standing in)
  bool great = false, good = false;
  // While this is set, great and good both stay false, however high the save value is.
  bool fumble = false;     // the save value's fumble flag
  int8_t weak = 0;         // its weakness code
  uint8_t scoring = 0;     // the side the goal counts for
  // Goals seen from the scoring side, which on an own goal is not p's side. They exclude the
  // present goal until goal() adds it.
  int mine = 0, theirs = 0;
  uint8_t away_lead = 0, first_leg = 0;
};

// Events name a player by his position in the side, narrowed to int8_t; -1 is passed where no
// player is named.
int8_t who(const MATCH_PLAYER* p) { return int8_t(p->named_position); }

// Outcome class of the accuracy, low or high ball.
int outcome_class(int m, bool high) {
  // Class 1 is on target, 2 to 7 are misses without a word, 8 to 11 misses with a line and 12 to
  // 13 the woodwork. For example m = 232 gives 10 for a low ball and 11 for a high one, while m =
  // 241 is on target. Negative values fall in the m < 10 class.
  if (m > 240) return 1;
  if (m < 10) return high ? (get_random(4) == 0 ? 4 : 3) : 2;
  if (m < 190) return high ? (get_random(4) == 0 ? 7 : 6) : 5;
  if (m < 230) return high ? 9 : 8;
  if (m < 234) return high ? 11 : 10;
  return high ? 13 : 12;
}

// The change_form call sits in the argument, so it has already run; the skills are recomputed only
// when it reports a change.
void recompute_if(MATCH_PLAYER* k, bool changed) {
  if (changed) k->compute_action_skills(0);
}

// The save's commentary (corner 0, held 1, parried 2).
void save_event(GOAL_RUN& g, int how) {
  MATCH_PLAYER* k = g.keeper;
  if (g.great) {
    g.e->raise(how == 1 ? 8466 : 8465, who(k), int8_t(k->side));
    // The ids are tried in this order and the first one accepted ends the loop, so one save adds
    // at most one of these lines.
    for (int16_t id : {8607, 8608, 8624, 8627, 8628, 8629})
      if (k->try_event_once(id)) {
        g.e->raise(id, who(k), int8_t(k->side));
        break;
      }
    return;
  }
  static constexpr int16_t kPlain[3] = {8164, 8165, 8166};
  static constexpr int16_t kGood[3] = {8463, 8464, 8463};
  g.e->raise(g.good ? kGood[how] : kPlain[how], who(k), int8_t(k->side));
}

// Follows a save or a ball off the woodwork, and names the player who sent the ball in rather than
// the keeper.
void after_save_event(GOAL_RUN& g) { g.e->raise(g.own ? 8475 : 8476, who(g.p), int8_t(g.p->side)); }

// A cancelled goal: the pending decision is given instead.
void cancel_goal(GOAL_RUN& g, int8_t favoured, bool raised_8429) {
  // Reached from three places in goal(), always before g.mine is raised, so the scores here leave
  // out the cancelled goal. If the decision favours his own side the pressure factor is 3.0,
  // otherwise 1.45.
  MATCH_PLAYER* p = g.p;
  KV3_MATCH_ENGINE& e = *g.e;
  const int8_t side = int8_t(p->side);
  // The caller's flag keeps 8429 from being announced twice. On an own goal it goes to the side
  // the goal would have counted for.
  if (!raised_8429) e.raise(8429, -1, g.own ? int8_t(1 - side) : side);
  e.award_free_kick();
  // The scores seen from his own side.
  const int mine = g.own ? g.theirs : g.mine, theirs = g.own ? g.mine : g.theirs;
  float f;
  if (favoured == side) {
    e.raise(8415, -1, side);
    if (get_random(theirs - mine + 3) > 0) e.raise(8409, -1, side);
    f = 3.0f;
  } else {
    if ((mine == theirs || mine == theirs + 1) && get_random(40) == 0) e.raise(8409, -1, side);
    f = 1.45f;
  }
  e.spread_pressure(p, f);
  p->protest_decision(0);
}

// The landmark of the scorer's tallies, the first that applies.
void tally_landmark(MATCH_PLAYER* p) {
  // goal() has already added this goal to goals and to each tally, so a value of 1 means the
  // first. The order of the branches is the priority: a debut goal hides any round number reached
  // with it.
  KV3_MATCH_ENGINE& e = *p->engine;
  const int16_t* t = p->goal_tallies;
  const int8_t s = int8_t(p->side);
  auto hundreds = [](int v) { return v >= 100 && v % 100 == 0; };
  if (p->debut && p->goals == 1) {
    e.raise(p->try_event_once(8630) ? 8630 : 8208, who(p), s, -1, -1, t[0]);
  } else if (t[0] == 1) {
    e.raise(8207, who(p), s);
  } else if (t[1] == 1) {
    e.raise(8203, who(p), s);
  } else if (t[3] == 1) {
    e.raise(8210, who(p), s);
  } else if (t[1] >= 10 && t[1] % 10 == 0) {
    e.raise(8203, who(p), s, -1, -1, t[1]);
  } else if (t[0] == 50 || hundreds(t[0])) {
    e.raise(8202, who(p), s, -1, -1, t[0]);
  } else if (t[2] != t[0] && (t[2] == 50 || hundreds(t[2]))) {
    e.raise(8204, who(p), s, -1, -1, t[2]);
  } else if (t[3] != t[2] && hundreds(t[3])) {
    e.raise(8205, who(p), s, -1, -1, t[3]);
  } else if (t[4] == 1 || (t[4] >= 5 && t[4] % 5 == 0)) {
    e.raise(8206, who(p), s, -1, -1, t[4]);
  }
}

// The commentary on the score after the goal, and the lift it gives the other side.
void score_commentary(GOAL_RUN& g) {
  KV3_MATCH_ENGINE& e = *g.e;
  const int8_t s = int8_t(g.scoring), other = int8_t(1 - g.scoring);
  if (e.golden_goal_scored) {
    e.raise(8146, -1, s);
    return;
  }
  // The score already includes this goal, so d == 0 is an equaliser and d == 1 a new lead. Each
  // early return keeps the final pressure change from being applied on top of the one made in its
  // branch.
  const int minutes = e.tick / TICKS_PER_MINUTE;
  const bool regular_end = e.period_end == SECOND_HALF_END;
  const bool r = g.away_lead != 0;
  const int d = g.mine - g.theirs;
  const bool very_late = (minutes >= 85 && minutes <= 89) || minutes >= 115;
  if (!g.first_leg) {
    if (d == 2 && ((minutes >= 70 && regular_end) || minutes >= 106)) {
      e.raise(8144, -1, s);
      e.scale_side_pressure(uint8_t(other), 1.55f);
      return;
    }
    if ((d == 1 || r) && ((minutes >= 80 && regular_end) || minutes >= 110)) {
      e.raise(8145, -1, s);
      e.scale_side_pressure(uint8_t(other), 1.45f);
      return;
    }
    if (d == 0 && !r && minutes >= 70) {
      // v is the scoring side's number of players when it has fewer than the other side, else -1.
      // Ten against eleven at minute 87 gives v = 10, event 8153 and a factor of 1.65.
      const int v = e.count_players_on_pitch(uint8_t(s)) < e.count_players_on_pitch(uint8_t(other))
                        ? e.count_players_on_pitch(uint8_t(s))
                        : -1;
      int16_t id;
      float f;
      if (very_late)
        id = v != -1 ? 8153 : 8152, f = v != -1 ? 1.65f : 1.45f;
      else
        id = v != -1 ? 8151 : 8150, f = v != -1 ? 1.4f : 1.35f;
      e.scale_side_pressure(uint8_t(other), f);
      e.raise(id, -1, s, -1, -1, v);
      return;
    }
    // A goal that still leaves the side one or two behind. At minute 60 only 1-3 qualifies, from
    // 70 also 1-2, and from 80 any score with such a gap.
    if ((d == -1 || d == -2) &&
        (minutes >= 80 || (minutes >= 70 && g.mine == 1) || (minutes >= 60 && g.mine == 1 && g.theirs == 3))) {
      e.raise(very_late ? 8155 : 8154, -1, s);
      return;
    }
  }
  if (r && minutes < 80) {
    e.raise(8156, -1, s);
    e.scale_side_pressure(uint8_t(other), 1.45f);
  } else {
    e.scale_side_pressure(uint8_t(other), 1.25f);
  }
}

void goal(GOAL_RUN& g) {
  MATCH_PLAYER* p = g.p;
  MATCH_PLAYER* k = g.keeper;
  KV3_MATCH_ENGINE& e = *g.e;
  // -1 means no foul is pending and the goal stands. Otherwise the tallies, ratings and goals
  // conceded below are left alone and the function ends in cancel_goal.
  const int8_t favoured = e.get_fouled_side();
  const int8_t side = int8_t(p->side), scoring = int8_t(g.scoring);
  // False when the keeper put the ball into his own net, so that he is not also described as the
  // keeper who was beaten.
  const bool keeper_not_him = g.keeper_is_keeper && (!g.own || k != p);
  if (favoured == -1) {
    // Must be set before score_commentary, which then raises only 8146.
    if (e.is_golden_goal_period()) e.golden_goal_scored = 1;
    if (!g.own) {
      p->match_rating = saturate_i16(p->match_rating + 137);
      for (int16_t& t : p->goal_tallies) t = saturate_i16(t + 1);
      ++p->goals;
    }
    if (g.keeper_is_keeper) {
      ++k->goals_conceded;
      const int conceded = k->goals_conceded;
      if (!g.own && k->person && get_random(k->person->determination) != 0 && get_random(k->person->pressure) != 0)
        p->occasion = saturate_i8(p->occasion + get_random(conceded * conceded));
      k->match_rating = saturate_i16(k->match_rating - 500 - (g.fumble ? 600 : 0));
    }
  }
  if (!g.fumble && get_random(50) == 0 && g.weak == 0 && keeper_not_him) e.raise(8406, who(k), int8_t(k->side));
  e.raise(8191, who(p), g.own ? int8_t(1 - side) : side);
  if (!g.own) {
    // With a decision pending, the cancellation may come here, after the next line, or at the
    // latest at the check below. The draws only vary how much goal commentary is heard first.
    if (get_random(3) != 0 && favoured != -1) return cancel_goal(g, favoured, false);
    e.raise(favoured == -1 ? 8468 : 8469, who(p), side);
    if (get_random(3) != 0 && favoured != -1) return cancel_goal(g, favoured, false);
    if (p->goals == 3) e.raise(p->debut ? 8209 : 8149, who(p), side);
  } else {
    e.raise(favoured == -1 ? 8141 : 8442, who(p), side);
  }
  if (favoured != -1) {
    e.raise(8429, -1, g.own ? int8_t(1 - side) : side);
    return cancel_goal(g, favoured, true);
  }
  if (!g.own) tally_landmark(p);
  if (g.weak != 0 && keeper_not_him) e.raise(8161, who(k), int8_t(k->side), -1, -1, g.weak);
  // Added only once the goal is certain, since score_commentary and the checks below need the new
  // score.
  g.mine += 1;
  score_commentary(g);
  if (g.fumble && g.weak == 0 && g.keeper_is_keeper) e.raise(8405, who(k), int8_t(k->side));
  e.spread_pressure(p, 0.1f);
  e.side_stats[scoring].goals = saturate_i8(e.side_stats[scoring].goals + 1);
  const NATION* nation = nation_of(e.match_managers[scoring].club);
  if (nation && nation->name_group == kLateCommentaryGroup) {
    const int minutes = e.tick / TICKS_PER_MINUTE;
    // A draw of 0 lets a lead of three through, while a draw of 4 needs a lead of seven.
    if (g.mine - g.theirs > get_random(5) + 2 && get_random(7) == 0)
      e.raise(8471, -1, scoring);
    else if ((g.mine == g.theirs || g.mine == g.theirs + 1 || g.away_lead) && random_difference(minutes, 120) > 0)
      e.raise(8470, -1, scoring);
  }
  // The holder lets go before the pointer is cleared; then the conceding side is given the
  // kick-off.
  if (e.ball_holder) e.ball_holder->release_ball();
  e.ball_holder = nullptr;
  e.possession_side = int8_t(1 - scoring);
  e.restart_kind = RESTART_KICK_OFF;
  e.kickoff_announced = 0;
}

// Draws an accuracy m, sorts it into an outcome class, and only for class 1 weighs m against the
// keeper's save value v to choose between goal, parry, corner and hold.
void ball_at_goal(MATCH_PLAYER* p, float divisor, bool own) {
  KV3_MATCH_ENGINE& e = *p->engine;
  if (divisor == 0.0f) divisor = 1.0f;
  // Drawn in its own statement, which fixes the order of the two random draws; inside one
  // expression the compiler could choose either order.
  const int wide = get_random(2000);
  // A longer flight widens the result and a larger divisor narrows it: draws of 800 and 300 with
  // ball_flight 1 and divisor 2 give 500 * 2 / 2 = 500.
  const int m = trunc_int((get_random(1000) - wide) * double(e.ball_flight + 1) / divisor);
  MATCH_PLAYER* k = e.get_goalkeeper(own ? p->side : uint8_t(1 - p->side));
  if (!k) fatal_failure(kGoalSource, __LINE__);
  GOAL_RUN g{p, k, &e, own, is_keeper_by_position(k)};
  g.scoring = own ? uint8_t(1 - p->side) : p->side;
  const bool high = e.ball_height >= 4;
  int v = 0;
  // A keeper running the ball at his own goal makes no save: v stays 0, the share below becomes
  // 100 and any ball on target goes in.
  if (k != p) {
    v = k->get_save_value(p->grid_x, p->grid_y, high, 0, g.weak, g.fumble);
    if (!g.fumble) {
      g.great = v > 375;
      g.good = !g.great && v > 260;
    }
  }
  const int c = outcome_class(m, high);
  // Own goals and play with a foul pending do not count as shots. The woodwork counts as a shot
  // but not as one on target.
  if (!own && e.get_fouled_side() == -1) {
    ++p->shots;
    if (c == 1) ++p->shots_on_target;
  }
  uint8_t aggregate = 0;
  e.get_score_state(g.scoring, g.mine, g.theirs, g.away_lead, aggregate, g.first_leg, true);
  const int8_t side = int8_t(p->side);
  // Classes 8 to 13 map to events 8134 to 8139. An own-goal run has a line only for the woodwork,
  // with the same ids but the other side.
  if (c >= 8) {
    if (!own)
      e.raise(int16_t(8134 + (c - 8)), who(p), side);
    else if (c >= 12)
      e.raise(int16_t(8138 + (c - 12)), who(p), int8_t(1 - side));
  }
  if (c >= 12) {
    if (g.fumble && g.weak == 0 && g.keeper_is_keeper) e.raise(8405, who(k), int8_t(k->side));
    after_save_event(g);
    e.loose_ball(e.ball_x, e.ball_y, 2, own ? int8_t(1 - side) : side, true, true, nullptr);
    if (g.keeper_is_keeper) k->add_busy(int8_t(get_random(3)));
    e.rebound = 1;
    return;
  }
  if (c != 1) return;
  // The ball's share of the contest in percent. With m = 300, v = 100 gives 75, a goal; v = 150
  // gives 66, a parry; v = 270 gives 52, a corner; and v = 300 gives 50, a hold.
  const int pct = v + m == 0 ? 0 : m * 100 / (v + m);
  // This credit follows the save value, not the result, so it is given even when the ball then
  // goes in and goal() takes its 500 off.
  if (g.good && g.keeper_is_keeper) {
    k->match_rating = saturate_i16(k->match_rating + 350);
    if (get_random(20 * k->form + 50) == 0) recompute_if(k, k->change_form(get_random(4)));
  } else if (g.great && g.keeper_is_keeper) {
    k->match_rating = saturate_i16(k->match_rating + 600);
    if (get_random(20 * (k->form + 1)) == 0) recompute_if(k, k->change_form(get_random(7)));
  }
  if (pct > 71) return goal(g);
  if (pct >= 62) {
    save_event(g, 2);
    after_save_event(g);
    k->match_rating = saturate_i16(k->match_rating + 140);
    k->add_busy(int8_t(get_random(3) + 1));
    e.loose_ball(e.ball_x, e.ball_y, 0, int8_t(k->side), false, true, nullptr);
    e.rebound = 1;
  } else if (pct >= 52) {
    save_event(g, 0);
    if (e.ball_holder) e.ball_holder->release_ball();
    e.ball_holder = nullptr;
    // One row beyond the grid at the keeper's end, so the ball is out of play for the corner.
    e.ball_y = k->side == 1 ? GRID_ROWS : -1;
    e.possession_side = int8_t(1 - k->side);
    after_save_event(g);
    e.restart_kind = RESTART_CORNER;
    e.raise(8053, -1, int8_t(1 - k->side));
  } else {
    k->add_busy(int8_t(get_random(3)));
    k->match_rating = saturate_i16(k->match_rating + 200);
    save_event(g, 1);
    after_save_event(g);
    k->take_ball();
  }
}

}  // namespace

void MATCH_PLAYER::ball_at_opponents_goal(float divisor) { ball_at_goal(this, divisor, false); }

void MATCH_PLAYER::ball_at_own_goal(float divisor) { ball_at_goal(this, divisor, true); }
