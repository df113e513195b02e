// Who wins the ball when players meet: the defenders' challenge on an attacker in the
// ball's cell, and the contest for a loose ball that lands with nobody as its target.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database/database.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "tactics/formation.h"

namespace {

// Decides who gets to the ball and what his challenge costs. get_opposition_challenge goes through
// one side's men in the ball's cell, rolls whether each goes in, gives him a kind of challenge and
// a score, and returns the highest scorer with his details in the output arguments.
// resolve_challenge calls it once for each side on a loose ball, compares the two men, and puts
// injury and foul checks before the winner takes the ball. Both work on the engine's shared ball
// position, so it must be set before the search.
constexpr const char* kChallengeSource = "match_eng";

// Side 0 attacks towards the last row and side 1 towards row 0.
int challenge_goal_row(int side) { return side == 0 ? GRID_ROWS - 1 : 0; }

// A secondary kind drawn by random(4).
int16_t secondary_draw() {
  switch (get_random(4)) {
    case 1: return 45;
    case 2: return 43;
    case 3: return 46;
    default: return 42;
  }
}

int angle_between(int a, int b) {
  // The shorter way round, from 0 to 180: headings of 350 and 10 differ by 340, which becomes 20.
  int d = std::abs(a - b) % 360;
  return d > 180 ? 360 - d : d;
}

}  // namespace

MATCH_PLAYER* KV3_MATCH_ENGINE::get_opposition_challenge(MATCH_PLAYER* attacker, uint8_t side, int16_t type,
                                                         int8_t& value_1, int8_t& value_2, int16_t& score_out,
                                                         int16_t& kind_out, uint8_t& last_ditch_out, bool flag) {
  last_ditch_out = 0;
  // With no attacker, side names the team whose opponents are searched, not the team that
  // challenges.
  const int att = attacker ? attacker->side : side;
  const int def = 1 - att;
  if (ball_height == -1 && attacker && is_goalkeeper(attacker)) return nullptr;
  if (!on_grid(ball_x, ball_y)) return nullptr;
  double G = cell_distance(ball_x, ball_y, 4, challenge_goal_row(att)) + 0.5;
  // Makes distance count more than in proportion: a distance of 1 becomes 1.5 and then 2.3125, and
  // 3 becomes 3.5 and then 5.8125. The "G > 5" cut below therefore starts at a distance of a
  // little over 2.6.
  if (G > 1) G = G / 2 + (G / 2) * (G / 2) + 1;

  const GRID_CELL& here = cell(ball_x, ball_y);
  const int count = here.count[def];
  const uint32_t def_team = formations[def].get_team_instructions();
  const bool attacker_keeper = attacker && is_goalkeeper(attacker);
  const bool ball_in_def_area = is_in_own_penalty_area(def, ball_x, ball_y);
  bool context_done = false;
  bool attacker_clear = false;
  // Starts at 1, not 0, so that when the attacker's situation is not examined the last-ditch test,
  // which needs 0, cannot pass.
  int mates_beyond = 1;
  MATCH_PLAYER* best = nullptr;
  int32_t best_score = 0;
  // A weaker carrier is read more easily: the defenders' rolls weigh by his class.
  const double weight = attacker ? carrier_class_weight(attacker->match_ability, kChallengeClassPower) : 1.0;

  for (int i = 0; i < count; ++i) {
    MATCH_PLAYER* d = here.players[def][i];
    if (!d) fatal_failure(kChallengeSource, __LINE__, "KV3_MATCH_ENGINE::get_opposition_challenge - cell list");
    // A man with one busy tick left may still challenge; two or more rule him out.
    if (!d->on_pitch() || d->busy_ticks >= 2) continue;
    const bool keeper = is_goalkeeper(d);
    const int dec = d->skill_draws[DRAW_DECISIONS];
    const double aggression = d->match_attributes[ATTR_AGGRESSION];
    // Propensity.
    double v;
    // v is his readiness and divides the roll ranges below, so a higher v makes a challenge
    // likelier. At ball height 4 the tackling instructions are ignored.
    if (ball_height == 4) {
      v = 3.5;
    } else {
      const uint64_t bits = d->get_instruction_word();
      if (bits & PLAYER_TACKLING_TEAM)
        v = (def_team & TEAM_TACKLING_EASY) ? 0.5 : (def_team & TEAM_TACKLING_HARD) ? 4 : 2;
      else
        v = (bits & PLAYER_TACKLING_EASY) ? 0.5 : (bits & PLAYER_TACKLING_HARD) ? 4 : 2;
    }
    // Away from goal a defender goes in a fifth as readily: midfield still sees its share of
    // tackles, and a match its 20-28 fouls once the sides play their own formations (at a half,
    // a top division's 30 fouls).
    if (G > 5) v *= 0.2;
    if (attacker) {
      if (d->find_assigned_man() == attacker)
        v *= 2.25;  // his marking target
      else if (d->marking == attacker)
        v *= 2;     // the man he closes down
      // More space draws the challenge: a space of 200 multiplies v by 1.5 and one of -200 by 0.5,
      // before the random part.
      if (ball_height < 4)
        v *= 1 + 0.0025 * (attacker->space + 6 * random_difference(30 - dec, 30 - dec));
    }
    // A booking holds him back in proportion to his decisions draw. With aggression 20 the factor
    // is 2.0 unbooked, and 1.5 after one booking with a draw of 10.
    v *= (0.075 - 0.0025 * d->bookings * dec) * aggression + 0.5;
    // The condition counts squared: 10000 gives 1 and 8000 gives 0.64. Goalkeepers are exempt.
    if (!keeper) v *= double(d->condition) * d->condition * 1e-8;
    if (stance[def] == 5) v *= 0.25;
    // The floor keeps the divisions by v below finite and leaves even the most reluctant man some
    // chance.
    v = std::max(v, 0.05);

    const double rolls = (d->skill_draws[DRAW_REACH] + d->skill_draws[DRAW_POSITIONING]) * weight;
    const bool action_flag = (d->action & 0x100) != 0;
    auto pick = [&](int r_keeper, int r_flag, int r_other) {
      // The order decides: a goalkeeper on the ball takes the first range even when the
      // challenger's action flag is set.
      return attacker_keeper ? r_keeper : action_flag ? r_flag : r_other;
    };
    // Despite its name, true means the challenge is made. With R 20, v 2 and H 6.2 the draw is
    // below 10 and 0 to 6 succeed. extra, the attacker's energy draw for types 17 and 18, makes
    // success rarer.
    auto resisted = [&](double R, double H, int extra) { return get_random(int(R / v)) + extra < H; };
    int16_t primary = 0, secondary = 0, alternative = 0;
    bool made = false;
    switch (type) {
      case 12: case 13: case 14:
        primary = 34;
        made = resisted(pick(3, 10, 20), rolls - G, 0);
        break;
      case 15: case 16: case 103:
        primary = 33;
        made = resisted(pick(3, 5, 10), rolls - G, 0);
        break;
      case 17: case 18: {
        primary = 19;
        const int energy = attacker ? attacker->skill_draws[DRAW_ENERGY] : 0;
        if (keeper) {
          const bool on_line = d->grid_x == 4 && d->grid_y == (def == 0 ? 0 : GRID_ROWS - 1);
          // The keeper goes in for certain just when he is alone in the cell on his goal line.
          // Alone off the line his range is 2, and with company it is 12.
          if (best || count > 1)
            made = resisted(12, rolls - G / 2, energy);
          else if (!on_line)
            made = resisted(2, rolls - G / 2, energy);
          else
            made = true;  // he claims it
        } else {
          const int r = flag ? 2 : type == 17 ? pick(3, 8, 12) : pick(3, 4, 8);
          made = resisted(r, rolls - G / 2, energy);
        }
        break;
      }
      case 21: case 37: case 46: case 56: {
        primary = 21;
        int R;
        if (keeper) {
          const int k = count;
          const int s = d->grid_x == 4 && (d->grid_y == 0 || d->grid_y == GRID_ROWS - 1) ? 10 : 3;
          // The number of defenders in the cell, himself included, counts to the fifth power. With
          // a decisions draw of 10 on the goal line, R is 20 when he is alone and 330 when there
          // are two.
          R = int(std::pow(double(k), 5) * dec + s);
          // At G 2.3 a draw of 3 to 9 passes, seven in ten. Once G reaches 9 this roll cannot pass
          // and the jumping roll decides.
          made = random_difference(R, int(2 * d->match_attributes[ATTR_JUMPING])) < d->skill_draws[DRAW_POSITIONING];
        } else if (get_random(G >= 2 ? 10 : 100) > G) {
          made = true;
        } else {
          R = action_flag || attacker_keeper ? 1 : 3;
          made = random_difference(R, int(2 * d->match_attributes[ATTR_JUMPING])) < d->skill_draws[DRAW_POSITIONING];
        }
        break;
      }
      case 59:
        primary = 12;
        made = resisted(pick(3, 20, 60), rolls - G, 0);
        break;
      case 108:
        primary = 34;
        // A ball above height 3 rules this challenge out. Inside the defenders' own area the range
        // grows by 1300, so a roll of 500 becomes one of 1800 and succeeds far less often.
        made = ball_height <= 3 &&
               resisted(pick(10, 500, 1000) + (ball_in_def_area ? 1300 : 0), (10.5 - G) * aggression + rolls, 0);
        break;
      case 109: {
        primary = int16_t(ball_height > 1 ? 12 : 34);
        const bool keeper_in_area = keeper && d->is_in_penalty_area(def);
        // A keeper outside his area goes in for certain, as does an outfield man with the flag set
        // unless his anticipation draw is 0.
        if ((keeper && !keeper_in_area) || (!keeper && flag && d->skill_draws[DRAW_ANTICIPATION] != 0)) {
          made = true;
        } else {
          const int R = keeper ? (shootout_state != 0 ? 5 : !flag ? 30 : 6) : (!flag ? (attacker_keeper ? 2 : 4) : 2);
          made = resisted(R, rolls - G, 0);
        }
        break;
      }
      default: {
        char text[100];
        std::snprintf(text, sizeof text, "KV3_MATCH_ENGINE::get_opposition_challenge - Unknown attack type %ld",
                      long(type));
        report_failure(kChallengeSource, __LINE__, text);
        continue;
      }
    }
    if (!made) continue;
    // Secondary and alternative kinds.
    if ((type >= 12 && type <= 18) || type == 103 || type == 108) {
      secondary = secondary_draw();
      alternative = 44;
    } else if (type == 21 || type == 37 || type == 46 || type == 56) {
      // Four times in five both stay 0, and the choice below then ends at the primary kind unless
      // the rare 37 is drawn.
      if (get_random(5) == 0) secondary = 46, alternative = 47;
    } else if (type == 59) {
      secondary = alternative = 50;
    } else if (type == 109) {
      if (primary == 12)
        secondary = alternative = 46;
      else
        secondary = secondary_draw(), alternative = 44;
    }
    // The attacker's situation, once.
    if (!context_done && attacker && type != 59 && type != 21) {
      // Worked out at the first defender who goes in and kept for the others, since it depends on
      // the attacker alone.
      context_done = true;
      attacker_clear = is_clear_on_goal(attacker) != 0;
      mates_beyond = 0;
      for (const MATCH_PLAYER& m : players[att])
        if (m.on_pitch() && &m != attacker && (att == 0 ? m.grid_y > attacker->grid_y : m.grid_y < attacker->grid_y))
          ++mates_beyond;
    }
    // Last ditch.
    uint8_t last_ditch = 0;
    if (attacker_clear) {
      last_ditch = 1;
    } else {
      const MATCH_PLAYER* rear = rearmost[def];
      const bool ahead_of_rear = rear && (def == 0 ? d->grid_y > rear->grid_y : d->grid_y < rear->grid_y);
      // A defender further from his own goal than the rearmost man gets 1 and so fails the one in
      // ten test; a keeper still has his separate even chance.
      const int test = ahead_of_rear ? 1 : get_random(10);
      if ((test == 0 || (keeper && get_random(2) == 0)) && mates_beyond == 0) {
        // The wide columns of the three rows nearest his own goal do not count as last ditch here.
        // A carrier already clear on goal skips this exception.
        const bool own_third = def == 0 ? d->grid_y < 3 : d->grid_y > 8;
        if (!(is_wing_column(d->grid_x) && own_third)) last_ditch = 1;
      }
    }
    // Strength.
    int32_t Y = get_random(int(d->get_aggression(attacker)));
    if (attacker && !is_attacking_third(att, attacker->grid_y) && !last_ditch && d->bookings == 0 &&
        get_random(12) < get_random(int(aggression))) {
      const int judgement = d->person && attacker->person ? staff_judgement_value(attacker->person, d->person, 0) : 0;
      // A rating of 7500 or less fails the first test, 8000 passes about half the time and 8500
      // passes every time. Success strengthens the secondary kind and drops the alternative,
      // unless his decisions draw was 0.
      if (get_random(1000) + 7500 < attacker->match_rating || get_random(10000) < judgement) {
        Y += get_random(10);
        if (dec != 0) alternative = 0;
      }
    }
    // The kind.
    int16_t kind;
    const int sportsmanship = d->person ? d->person->sportsmanship : 0;
    const int in_area = d->is_in_penalty_area(def) ? 1 : 0;
    if (type == 21 && get_random(200 * sportsmanship + 1500 * in_area + 250) == 0) {
      kind = 37;
    } else {
      // Caution widens the next roll. With a decisions draw of 10, a is 0 for an unbooked man
      // outside his area, giving a range of 2; one booking gives 15 and 377, the area alone 140
      // and 3502, last ditch alone 200 and 5002.
      const int a = d->bookings * (dec + 5) + 14 * in_area * dec + 20 * dec * last_ditch;
      // An unbooked man clear of his box and of a last ditch mostly commits the tackle that
      // fouls: the fouls of a match are these, and the strength of the man decides them.
      if (secondary && get_random(25 * a + 2) < Y) {
        kind = secondary;
      } else if (!alternative || get_random((in_area * (dec + 10) + 10) * 500 + 80 * dec * (sportsmanship + 100) * last_ditch) >= Y * Y) {
        // He pulls out altogether rather than commit the primary kind, and so is no candidate. A
        // decisions draw of 0 removes that restraint.
        if (last_ditch && !keeper && G >= 2 && ball_height != 4 && dec != 0) continue;
        kind = primary;
      } else {
        kind = alternative;
      }
    }
    // Score.
    int16_t k_inout = kind, v1 = 0, v2 = 0;
    // The call is handed k_inout as well as v1 and v2, so the kind tested and returned from here
    // on is the one it leaves there, not the one chosen above.
    int32_t Z = get_random(d->get_challenge(k_inout, v1, v2));
    if (type == 17 && k_inout != 41)
      Z += get_random(int(d->skill_draws[DRAW_ENERGY] * d->match_attributes[ATTR_ACCELERATION]));
    if (type == 18 && k_inout != 41) Z += d->skill_draws[DRAW_ENERGY] * d->skill_draws[DRAW_ENERGY];
    // A score of 0 still counts inside his own area, or by chance after a decisions draw of 0.
    const bool counts = Z > 0 || in_area || (dec == 0 && get_random(100) < d->skill_draws[DRAW_REACH]);
    if (!counts) continue;
    // On equal scores the man earlier in the cell's list stays. The outputs are written just here,
    // so when nobody qualifies the caller's values and kind remain as they were.
    if (!best || Z > best_score) {
      best = d;
      best_score = Z;
      kind_out = k_inout;
      value_1 = int8_t(std::clamp<int>(v1, INT8_MIN, INT8_MAX));
      value_2 = int8_t(std::clamp<int>(v2, INT8_MIN, INT8_MAX));
      last_ditch_out = last_ditch;
    }
  }
  if (!best) return nullptr;
  score_out = int16_t(std::clamp<int32_t>(best_score, INT16_MIN, INT16_MAX));
  // The effort is charged to the chosen man alone, not to the others who rolled.
  best->tire(1.0f, kind_out);
  return best;
}

void KV3_MATCH_ENGINE::resolve_challenge(int8_t x, int8_t y) {
  if (!on_grid(x, y)) {
    ball_x = x;
    ball_y = y;
    ball_out_of_play(last_touch_side);
    return;
  }
  ball_x = x;
  ball_y = y;
  MATCH_PLAYER* c[SIDES] = {nullptr, nullptr};
  int16_t kind[SIDES] = {0, 0}, score[SIDES] = {0, 0};
  int8_t v1[SIDES] = {0, 0}, v2[SIDES] = {0, 0};
  uint8_t last_ditch[SIDES] = {0, 0};
  for (int s = 0; s < SIDES; ++s) {
    // The challengers of side s are the defenders against the other side.
    c[s] = get_opposition_challenge(nullptr, uint8_t(1 - s), 21, v1[s], v2[s], score[s], kind[s], last_ditch[s], false);
    // Facing against the ball's flight costs nothing, side-on costs 180 and facing along with it
    // costs 360, so a score may turn negative.
    if (c[s]) score[s] = int16_t(score[s] + 2 * angle_between(c[s]->facing, ball_direction) - 360);
  }
  // A tie goes to the away side.
  int w = -1;
  if (c[0] && c[1])
    w = score[0] > score[1] ? 0 : 1;
  else if (c[0])
    w = 0;
  else if (c[1])
    w = 1;
  // Nobody wins: the ball stays in the cell set above and the link to the passer is cut.
  if (w < 0) {
    previous_passer = nullptr;
    return;
  }
  MATCH_PLAYER* winner = c[w];
  MATCH_PLAYER* loser = c[1 - w];
  injury_risk(winner, kind[w], loser, loser ? kind[1 - w] : 0, false);
  if (loser) {
    winner->match_rating = int16_t(winner->match_rating + 4);
    // The winner's challenge, then the loser's on him when the winner committed nothing.
    MATCH_PLAYER* pairs[2][2] = {{winner, loser}, {loser, winner}};
    const int16_t pair_kind[2] = {kind[w], kind[1 - w]};
    for (int j = 0; j < 2; ++j) {
      MATCH_PLAYER* off = pairs[j][0];
      MATCH_PLAYER* vic = pairs[j][1];
      int8_t type = 0, severity = 0;
      uint8_t upset = 0;
      const uint8_t foul = referee.judge_challenge(off, vic, pair_kind[j], 0, type, severity, upset);
      if (j == 0 && live && off->is_in_penalty_area(off->side) &&
          (is_restricted_action(uint8_t(pair_kind[j])) || upset) && get_random(3) != 0)
        raise_for(8552, off);
      if (foul) {
        // The smaller the distance to goal, the likelier a delay: one in 12 at distance 1, one in
        // 52 at 5. The foul is stored either way but stays pending when it waits. A last-ditch
        // foul by the winner is awarded at once.
        const bool waits = j == 0 ? (get_random(int(10 * off->distance_to_goal() + 2)) == 0 && !last_ditch[w])
                                  : get_random(int(10 * off->distance_to_goal() + 2)) == 0;
        set_pending_foul(pair_kind[j], off, vic, int8_t(last_ditch[j == 0 ? w : 1 - w]), foul, x, y, type, severity);
        if (!waits) award_free_kick();
        return;
      }
      uint8_t code = 0;
      int8_t hand_severity = 0;
      // Tests the action he had before this contest, since the winner's new action is set after
      // the foul checks.
      if (referee.spot_handball(off, off->action, code, hand_severity)) {
        set_pending_foul(off->action, off, nullptr, 0, code, x, y, 0, hand_severity);
        if (get_random(10) != 0) award_free_kick();
        return;
      }
    }
  }
  // No foul.
  if (kind[w] == 1) {
    // Without an opponent 17 is added to his own score to make the margin.
    const int16_t margin = int16_t(loser ? score[w] - score[1 - w] : score[w] + 17);
    if (!winner->win_ball_cleanly(margin)) return;
  } else if (loser) {
    // A winner up to 3 behind in jumping passes whatever the draw. At 10 against 15 he needs a
    // draw of 2 or more out of 0 to 5.
    if (get_random(6) + winner->match_attributes[ATTR_JUMPING] + 3 >= loser->match_attributes[ATTR_JUMPING])
      raise_for(is_goalkeeper(loser) && get_random(5) != 0 ? 8527 : 8029, winner);
    else
      raise_for(8548, winner);
    ++winner->duels;
    ++winner->duels_won;
    ++loser->duels;
    winner->match_rating = int16_t(winner->match_rating + 40);
    loser->match_rating = int16_t(loser->match_rating - (is_goalkeeper(loser) ? 600 : 10));
    if (winner->distance_to(4, int8_t(winner->side == 0 ? 0 : GRID_ROWS - 1)) <= 1.0f || is_last_man(winner)) {
      winner->match_rating = int16_t(winner->match_rating + 300);
      ++winner->defensive_wins;
    }
  }
  winner->action = kind[w];
  int8_t tx, ty;
  // A product of 200 or more keeps him facing goal. At 8 times 10 the draw turns him to the pass
  // target in 120 cases of 200, if he is at least 2 from goal and his column is not clear.
  if (get_random(200) >= winner->skill_draws[DRAW_AGILITY] * winner->skill_draws[DRAW_ANTICIPATION] &&
      winner->distance_to_goal() >= 2.0f && !is_column_clear_ahead(winner, false)) {
    tx = pass_target_x;
    ty = pass_target_y;
  } else {
    tx = 4;
    // Three rows ahead, stopped at the end row: side 0 goes from row 7 to 10 and from row 9 to 11.
    ty = int8_t(winner->side == 0 ? (winner->grid_y >= 9 ? 11 : winner->grid_y + 3)
                                  : (winner->grid_y <= 3 ? 0 : winner->grid_y - 3));
  }
  winner->set_facing(winner->grid_x, winner->grid_y, tx, ty);
  winner->take_ball();
  // The margin less 225 becomes his room: 300 against 50 gives 25, and 300 unopposed gives 75.
  winner->space = int16_t(std::clamp(score[w] - (loser ? score[1 - w] : 0) - 225, -200, 200));
  // The winner's second value is added to the loser's busy ticks; at 2 or more he is passed over
  // in the next search.
  if (loser) loser->busy_ticks = int8_t(std::clamp(loser->busy_ticks + v2[w], -128, 127));
  // Comes last, so that his turn starts with facing, ball and space already set.
  winner->take_turn();
}
