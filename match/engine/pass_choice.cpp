// The ball carrier's choice of pass: every team-mate on the pitch scored against keeping
// the ball, by space, progress, offside risk, crowding, skills, the passing instructions
// and the carrier's national style.
#include <algorithm>
#include <cmath>

#include "database/comp_record.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"

namespace {

// Scores a pass from the ball's cell to each eligible team-mate of the carrier, and the best total
// that beats the score for keeping the ball wins. The carrier's own score comes first and then
// acts as a rising threshold. For each team-mate a shared sum L is built next to separate scores
// per kind of pass, the kind with the best score inside its distance window is taken, and L is
// added. The random draws make two calls from the same position differ. The helpers above the
// method supply the distance windows, the national factor and the space round a cell.
constexpr int32_t NO_PASS = -100000;
// These bits belong to the instruction word of a single player. The team's passing style is read
// from a different word with its own values 2, 4 and 8, so the two sets must not be mixed.
constexpr uint64_t BIT_FOLLOW_TEAM_PASSING = 1ull << 0, BIT_PASS_SHORT = 1ull << 2, BIT_PASS_DIRECT = 1ull << 3,
                   BIT_PASS_LONG = 1ull << 4, BIT_PASS_LEFT = 1ull << 6, BIT_PASS_CENTRE = 1ull << 7,
                   BIT_PASS_RIGHT = 1ull << 8, BIT_THROUGH_BALLS = 1ull << 32, BIT_CROSS_BALL = 1ull << 34;

// Whole numbers cut toward zero, as every real-valued term of a score is.
int32_t cut(double v) { return int32_t(v); }

// Side 1 - side defends the area that this side attacks, so one test of the own area serves both
// directions.
bool in_opponents_area(int side, int x, int y) { return KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - side, x, y); }

// The national style factor: how readily a carrier plays the long ball.
double national_style(const STAFF* person) {
  // The factor must never be 0, because choose_pass divides by it. An absent person or a negative
  // nationality therefore falls back on 0.2, the same as a country outside both lists.
  if (!person) return 0.2;
  const int32_t n = person->nationality;  // a packed field: copied
  if (n < 0) return 0.2;
  for (int32_t k : {idx::ENGLAND, idx::SCOTLAND, idx::WALES, idx::NORTHERN_IRELAND, idx::REPUBLIC_OF_IRELAND, idx::NORWAY})
    if (k >= 0 && n == k) return 1.0;
  for (int32_t k : {idx::SWEDEN, idx::DENMARK, idx::GERMANY})
    if (k >= 0 && n == k) return 0.6;
  return 0.2;
}

// The smallest table distance to an outfield opponent (0 in the cell, 5000 for none).
double player_space(const KV3_MATCH_ENGINE::NEAR_CELLS& outfield, int x, int y) {
  return outfield.nearest(int8_t(x), int8_t(y));
}

// Tells whether a kind of pass can cover distance d, with tx and ty used by kind 52 alone. Kinds
// 30, 55 and 90 reach as far as strength allows: strength 18 gives 5 - 3 / 6 = 4.5, strength 15
// gives exactly 4.0, and below 15 the window is empty. A kind that isn't listed passes at any
// distance.
bool in_window(int16_t kind, double d, double strength, double throwing, int tx, int ty) {
  switch (kind) {
    case 6: case 7: case 8: return d >= 1.0 && d <= 5.0;
    case 11: case 61: return d <= 2.0;
    case 30: case 55: case 90: return d >= 4.0 && d <= 5.0 - (21.0 - strength) / 6.0;
    case 31: return d >= 1.5 && d <= 3.0;
    case 52: return d >= 3.0 && d <= 5.5 && tx >= 2 && tx <= 6 && (ty < 3 || ty > 8);
    case 54: return d <= 1.0 + 0.1 * throwing;
    case 60: return d >= 3.0 && d <= 4.0;
    default: return true;
  }
}

}  // namespace

// Returns the chosen team-mate, or null when keeping the ball is better. With kind -1 the method
// picks the kind itself; any other value fixes it. The kind, target cell and run-onto flag are
// written only together with a choice, so after null a caller may read rating_out but not those.
MATCH_PLAYER* KV3_MATCH_ENGINE::choose_pass(int8_t x, int8_t y, int16_t& kind_out, uint8_t& run_onto_out, int8_t& to_x,
                                            int8_t& to_y, int16_t& rating_out, int16_t kind) {
  restart_kind = RESTART_NONE;
  MATCH_PLAYER* carrier = ball_holder;
  if (!carrier) {
    rating_out = 0;
    return nullptr;
  }
  const int side = carrier->side;
  // The score for keeping the ball, which the first pass has to beat. A freedom of 1500 gives 3 *
  // 500 = 1500 before the random difference is taken off, so a carrier with more freedom passes
  // less readily.
  int32_t held = static_cast<int32_t>(3 * (carrier->freedom - 1000) - random_difference(500, 500));
  // The comparison runs in 32 bits and only the reported rating is cut to 16, so very large totals
  // are still ranked correctly.
  rating_out = int16_t(std::clamp<int32_t>(held, INT16_MIN, INT16_MAX));
  // A carrier beyond his own half who is clear on goal and faces it doesn't look for a pass at
  // all. The rating has been set by then, so the caller gets the value of keeping the ball.
  if (!carrier->is_in_own_half() && is_clear_on_goal(carrier) == 1 && carrier->is_facing_goal()) return nullptr;

  const bool ball_in_their_area = in_opponents_area(side, x, y);
  const bool ball_in_own_area = is_in_own_penalty_area(side, x, y);
  const bool carrier_keeper = is_goalkeeper(carrier);
  const bool carrier_own_half = is_own_half(side, carrier->grid_y);
  const bool carrier_attacking_third = is_attacking_third(side, carrier->grid_y);
  const bool carrier_own_third = side == 0 ? carrier->grid_y < 3 : carrier->grid_y > 8;
  const int forward = side == 0 ? 1 : -1;
  const double F = national_style(carrier->person);
  const uint64_t carrier_bits = carrier->get_instruction_word();
  const uint32_t team_flags = formations[side].get_team_instructions();
  const uint32_t their_flags = formations[1 - side].get_team_instructions();
  const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
  const int32_t level = comp ? int32_t(comp->reputation) : 0;
  const MATCH_MANAGER& manager = match_managers[side];
  // Without a tactics manager or a club both entries stay null, and the tests further down then
  // give nobody the bonus.
  STAFF* designated[2] = {nullptr, nullptr};
  if (tactics_manager && manager.club)
    for (int c = 0; c < 2; ++c)
      designated[c] = tactics_manager->get_designated_player(manager.club, c, manager.sheet_seat_flag());
  const MATCH_PLAYER* first_designated = designated[0] ? manager.find_match_player(designated[0]) : nullptr;
  const int8_t dec = carrier->skill_draws[DRAW_DECISIONS];
  const int8_t cre = carrier->skill_draws[DRAW_CREATIVITY];
  const double strength = carrier->match_attributes[ATTR_STRENGTH];
  const double throwing = carrier->match_attributes[ATTR_STRENGTH];

  // Nobody moves while the pass is chosen: the opponents' cells are read once.
  const NEAR_CELLS outfield = outfield_cells(uint8_t(1 - side));
  const NEAR_CELLS crowding = near_cells(uint8_t(1 - side), true);  // count_players_near's men
  // Whether any of the side stands beyond a row: beyond his foremost man's row nobody does.
  // Nobody moves while the pass is chosen, so that row is found once, when first asked.
  int front_row = 0;
  bool front_found = false;
  // The row is searched for on the first call and reused for the other team-mates. The starting
  // value of -1000 or 1000 makes the answer false when nobody of the side is on the pitch.
  auto beyond_row = [&](int row) {
    if (!front_found) {
      front_found = true;
      front_row = side == 0 ? -1000 : 1000;
      for (const MATCH_PLAYER* p : pitch_players(side))
        if (p->on_pitch()) front_row = side == 0 ? std::max<int>(front_row, p->grid_y) : std::min<int>(front_row, p->grid_y);
    }
    return side == 0 ? front_row > row : front_row < row;
  };
  MATCH_PLAYER* chosen = nullptr;
  for (MATCH_PLAYER& c : players[side]) {
    if (&c == carrier || !c.on_pitch()) continue;
    // A goalkeeper in possession doesn't consider men behind the ball; side 0 plays towards higher
    // rows and side 1 towards lower ones.
    if (carrier_keeper && (side == 0 ? c.grid_y < y : c.grid_y > y)) continue;
    int8_t blockers = 0;
    // Kinds 54 and 55 skip the facing test, and blockers then stays 0. For the others the same
    // call counts the men in the line of the pass, which the line risk below uses.
    if (kind != 54 && kind != 55 && !carrier->can_face_cell(c.grid_x, c.grid_y, false, 0.0f, 0.0f, &blockers)) continue;
    const bool c_keeper = is_goalkeeper(&c);
    const bool c_own_half = is_own_half(side, c.grid_y);
    const bool c_attacking_third = is_attacking_third(side, c.grid_y);
    const bool c_own_third = side == 0 ? c.grid_y < 3 : c.grid_y > 8;
    double dc = player_space(outfield, c.grid_x, c.grid_y);

    // Through-ball chance and the base score.
    int32_t S = cut(5000 + 50 * dc * dc);
    if (c_attacking_third)
      S -= 1500;
    else if (c_own_half)
      S += c_own_third ? 10000 : 3000;
    // L is the part of the score that counts for every kind of pass. A condition of 9000 with a
    // match rating of 7000 gives (16000 - 15000) / 4 = 250; a goalkeeper starts from 0.
    int32_t L = c_keeper ? 0 : cut((c.condition + c.match_rating - 15000) * 0.25);
    if (!c_own_half) {
      const int g = is_clear_on_goal(&c);
      const int32_t move = g == 1 ? 2000 : g == 2 ? 4000 : 0;
      // The same amount leaves S and enters L, so a man clear on goal is both a better target and
      // more likely to be played in ahead of his run. With the through-ball instruction a value of
      // 2 counts twice, 8000 in all, and a man who isn't clear still gets 500.
      S -= move;
      L += move;
      if (carrier_bits & BIT_THROUGH_BALLS) {
        const int32_t again = g == 0 ? 500 : move;
        S -= again;
        L += again;
      }
    }
    // Style scores.
    int32_t X = (level - 12) * 25, Y = -4 * X, Z = 0, W = 0, A = 0, B = 0;
    const double creativity = c.match_attributes[ATTR_CREATIVITY];
    // A designated man gets a flat 1000 in place of the creativity bonus. The second one counts
    // only while the first isn't on the pitch.
    if (designated[0] && c.person == designated[0]) {
      L += 1000;
    } else if (designated[1] && c.person == designated[1] && !(first_designated && first_designated->on_pitch())) {
      L += 1000;
    } else {
      X += cut(5 * creativity * creativity);
      Z = cut(5 * creativity * creativity);
    }
    if (in_opponents_area(side, c.grid_x, c.grid_y)) {
      const double finishing = c.match_attributes[ATTR_FINISHING];
      // With finishing 15, technique 12 and stamina 10 this is 5 * (225 + 120) = 1725. It depends
      // on the cell he stands in now, not on the one he may run to.
      const int32_t box = cut(5 * (finishing * finishing + c.match_attributes[ATTR_TECHNIQUE] * c.match_attributes[ATTR_STAMINA]));
      X += box;
      Z += box;
    }
    if (!carrier_attacking_third) {
      // The style comes either from the team or from the carrier's own bits, never from both. When
      // several bits are set, the longest style wins.
      int style = 0;
      if (carrier_bits & BIT_FOLLOW_TEAM_PASSING)
        style = (team_flags & 8) ? 8 : (team_flags & 4) ? 4 : (team_flags & 2) ? 2 : 0;
      else
        style = (carrier_bits & BIT_PASS_LONG) ? 8 : (carrier_bits & BIT_PASS_DIRECT) ? 4 : (carrier_bits & BIT_PASS_SHORT) ? 2 : 0;
      if (style == 8) X -= 1000, Y += 1000;
      if (style == 4) X -= 750, Y += 500;
      if (style == 2) X += 250, Y -= 250;
    }
    // Into space.
    int8_t tx = c.grid_x, ty = c.grid_y;
    bool into_space = false;
    if (!c_keeper) {
      const double q = 38.0 * c.skill_draws[DRAW_ENERGY] * c.skill_draws[DRAW_ANTICIPATION] * cre;
      int8_t mx = c.grid_x, my = c.grid_y;
      // The draw comes first, so a move cell is looked for only when it succeeds. With 10 for all
      // three draws q is 38000, and a draw from 6 * 8200 = 49200 has to come out at 3800 or less.
      if (get_random(6 * S) <= 0.1 * q && choose_move_cell(&c, mx, my, 0)) {
        mx = int8_t(std::clamp<int>(mx, 0, GRID_COLUMNS - 1));
        my = int8_t(std::clamp<int>(my, 0, GRID_ROWS - 1));
        // A move that ends in the cell he already holds is an ordinary pass to feet. Otherwise the
        // space is measured again at the new cell, since the terms below judge the target rather
        // than the man.
        if (mx != c.grid_x || my != c.grid_y) {
          tx = mx;
          ty = my;
          into_space = true;
          dc = player_space(outfield, tx, ty);
          if (get_position_code(&c) & ROLE_FORWARD) L += 50 * c.skill_draws[DRAW_ENERGY] * c.skill_draws[DRAW_ANTICIPATION];
        }
      }
    }
    // Offside.
    int32_t m = offside_margin(&c) + 1;
    if (m >= -1 && (their_flags & TEAM_OFFSIDE_TRAP) && dec != 0 && c.skill_draws[DRAW_OFF_THE_BALL] < get_random(50)) ++m;
    if (kind == 54) {
      // Kind 54 carries no offside risk, and -4 keeps every later test of m from applying.
      m = -4;
    } else if (m >= 0) {
      // The margin grows quickly: 0, 1 and 2 become 1, 2 and 5. With creativity 10 and m 2 the
      // penalty is 4500 * 4 = 18000, unless his off-the-ball draw saves him. The new m is also
      // taken off the space further down.
      m = m * m + 1;
      if (c.skill_draws[DRAW_OFF_THE_BALL] < get_random(10 * m + 10)) L -= (400 * cre + 500) * m * m;
    }
    // Target terms.
    const double D = cell_distance(x, y, tx, ty);
    const bool t_their_area = in_opponents_area(side, tx, ty);
    const int k = crowding.count_near(tx, ty);
    // No opponent near the target adds 2000, five add nothing and more than five cost points. In
    // the penalty area an onside target gains a further 2700, 800 or 100 for none, one or two
    // opponents.
    L += 400 * (5 - k);
    if (t_their_area && k < 3 && m < 0) L += 100 * (3 - k) * (3 - k) * (3 - k);
    int16_t foot_value = 0;
    if (carrier->foot_for(kind, x, y, tx, ty, float(D), foot_value) != carrier->stronger_foot)
      L -= get_random(400 * carrier->weak_foot_penalty);
    if ((kind == 52 || kind == 55) && t_their_area)
      L += cut(4000 - 1000 * c.distance_to_goal() + 100 * c.match_attributes[ATTR_JUMPING]);
    if (dc > 1.5 && !t_their_area) {
      // Dividing by the national factor makes it weigh heavily: with decisions 10 the loss in Y is
      // 10500 at factor 1.0 and 52500 at 0.2. Only a carrier with a high factor is likely to
      // choose kind 30 to a free man.
      const int e = dec + 5;
      Y -= cut(700 * e / F);
      W = cut(-500 * e / F);
    } else if (!into_space) {
      // Jumping above 10 turns t negative, and the two subtractions become gains. Creativity 10,
      // jumping 15 and factor 1 give t -100, so Y rises by 4000 and W becomes 2000.
      const double t = (30 - cre) * (10 - c.match_attributes[ATTR_JUMPING]) * F;
      Y -= cut(40 * t);
      W = cut(-20 * t);
    }
    if (c_keeper) {
      // Once the carrier has left his own half, his goalkeeper is a target only on a draw of
      // exactly 0.
      if (!carrier_own_half && get_random(100000) != 0) continue;
      if (!carrier_own_third) L -= cut(1000 * dec * (dc + 0.1));
      // X is left alone here, so kind 11 remains the likeliest way back to the goalkeeper. The
      // better the carrier's decisions, the more the other kinds lose.
      W -= 1000 + 2200 * dec;
      Y -= 2000 + 5000 * dec;
      Z -= 1500 * dec;
    }
    if (carrier_keeper) {
      L -= 1000;
      if (ball_in_own_area && dc < 2.0 && c_own_half) L -= 2000;
    }
    if (is_in_own_penalty_area(side, tx, ty)) {
      L -= cut((32 * dec + 200) * dc);
      if (ball_in_own_area) L -= cut(20000.0 * dec * dc * dc);
    }
    const bool cross_target = is_cross_target(carrier, tx, ty);
    if (cross_target) {
      const double crossing = carrier->match_attributes[ATTR_CROSSING];
      const double jumping = c.match_attributes[ATTR_JUMPING];
      // A rewards a target who jumps well and B one who doesn't; they are equal at jumping 12.5.
      // Crossing 15, decisions 10 and jumping 18 give A 3800 and B 2700.
      A = cut(100 * crossing + 0.1 * dec * (100 * jumping + 500));
      B = cut(100 * crossing + 0.1 * dec * (3000 - 100 * jumping));
      if (carrier_bits & BIT_CROSS_BALL) {
        const int32_t extra = cut(100 * carrier->match_attributes[ATTR_TEAMWORK] + 500);
        A += extra;
        B += extra;
      }
      X -= 2000;
      Y -= 2000;
      Z -= 2000;
    }
    // Left and right are seen by the player, so the columns swap for side 1.
    const bool left_wing = side == 0 ? c.grid_x <= 2 : c.grid_x >= 6;
    const bool right_wing = side == 0 ? c.grid_x >= 6 : c.grid_x <= 2;
    if ((carrier_bits & BIT_PASS_LEFT) && left_wing) L += 1000;
    if ((carrier_bits & BIT_PASS_RIGHT) && right_wing) L += 1000;
    if ((carrier_bits & BIT_PASS_CENTRE) && !is_wing_column(c.grid_x) && !cross_target) L += 1000;

    // Progress terms.
    const int rows_back = (y - ty) * forward;  // > 0 backward
    const bool ball_attacking_third = is_attacking_third(side, y);
    const bool t_attacking_third = is_attacking_third(side, ty);
    if (ball_in_their_area && !t_their_area) {
      L -= 4000;
      // From here dc is no longer a distance but a worth of the target, raised or lowered by
      // progress and offside and then squared into L. Leaving the opponents' area sets it to 0,
      // entering it gives dc * dc + 1.
      dc = 0;
    } else if (!ball_in_their_area && t_their_area) {
      dc = dc * dc + 1;
    } else {
      const bool from_right = (ball_attacking_third && x >= 6) || (ball_in_their_area && x >= 3);
      const bool from_left = (ball_attacking_third && x <= 2) || (ball_in_their_area && x <= 5);
      // A ball from one flank to the far edge of the attacking third loses 2000 and all worth of
      // its space.
      if ((from_right && t_attacking_third && tx <= 1) || (from_left && t_attacking_third && tx >= 7)) {
        L -= 2000;
        dc = 0;
      }
    }
    if (rows_back >= 0 && c_own_half) {
      Y -= 5000;
      Z -= 3000;
      W -= 3000;
    }
    if (rows_back > 0) {
      // Two rows back take 1.5 off. If dc was 1, the remaining -0.5 costs 125 points and dc
      // returns to 0, because a negative value squared below would count as a gain.
      dc -= rows_back - 0.5;
      if (dc < 0) {
        L -= cut(500 * dc * dc);
        dc = 0;
      }
    } else {
      // A target with no team-mate beyond his row has his space doubled plus one; a wide man told
      // to cross gets a smaller rise.
      if (!beyond_row(ty))
        dc = 2 * dc + 1;
      else if (is_wing_column(tx) && !c_own_half && (c.get_instruction_word() & BIT_CROSS_BALL))
        dc = 1.5 * dc + 1;
    }
    if (m >= 0) {
      dc -= m;
      if (dc < 0) {
        L -= cut(200 * dc * dc);
        dc = 0;
      }
    }
    L += cut(100 * dc * dc);
    const int r1 = std::max(rows_back, 0) + 1;
    // Level or backward passes into little space lose more with each row: two rows back with dc 1
    // outside the own third cost 3 * 750 = 2250. This branch shuts out the bonuses below.
    if (rows_back >= 0 && dc < 3.1 && !t_attacking_third && (dec != 0 || cre != 0)) {
      L -= cut(r1 * (c_own_third ? 1500 - 375 * dc : 1000 - 250 * dc));
    } else if (c_own_half && dc < 2.0) {
      L -= 1500;
    } else if (!c_keeper) {
      L += cut((cre + 10) * dc * dc);
      if (!c_attacking_third && !c_own_half) {
        if (has_space_ahead(&c))
          L += 8 * cre + 80;
        else if (is_column_clear_ahead(&c, false))
          L += 20 * (cre + 10);
      } else if (c_attacking_third) {
        if (has_space_ahead(&c))
          L += 20 * (cre + 10);
        else if (is_column_clear_ahead(&c, false))
          L += 50 * (cre + 10);
      }
      // A forward pass collects the space bonus a second time.
      if (rows_back < 0) L += cut((cre + 10) * dc * dc);
    }
    // The penalty grows with the square of the ticks: creativity 6 and 3 ticks cost 50 * 10 * 9 =
    // 4500.
    if (c.busy_ticks >= 2) L -= 50 * (cre + 4) * c.busy_ticks * c.busy_ticks;

    // Line risk and the two persons.
    const int r = get_random(blockers);
    // Men in the line hurt kind 11 most and kind 30 least: a draw of 2 takes 2000 from X, 100 from
    // Y and 620 from Z and W. The cross scores A and B aren't touched.
    const int32_t Xp = X - 500 * r * r, Yp = Y - 25 * r * r, Zp = Z - 155 * r * r, Wp = W - 155 * r * r;
    const int byte91 = carrier->person ? carrier->person->professionalism : 0;
    // The higher the carrier's professionalism, the more rarely personal feelings count. When they
    // do, dislike rules the man out entirely, while favour only adds 1000.
    if (carrier->person && c.person && get_random(byte91 + 1) == 0) {
      if (is_disliked_person(c.person, carrier->person)) continue;
      if (is_favourite_person(c.person, carrier->person)) L += 1000;
    }

    // Kind and total.
    int16_t best_kind = -1;
    int32_t total = NO_PASS;
    if (kind != -1) {
      // A fixed kind is never replaced by another: outside its window this man is dropped. Kinds
      // such as 54 and 61 have no score of their own and are ranked by L alone.
      if (in_window(kind, D, strength, throwing, tx, ty)) {
        int32_t score = 0;
        switch (kind) {
          case 6: case 8: score = A; break;
          case 7: score = B; break;
          case 11: score = Xp; break;
          case 30: case 55: case 90: score = Yp; break;
          case 31: score = Wp; break;
          case 52: case 60: score = Zp; break;
          default: score = 0;
        }
        best_kind = kind;
        total = score + L;
      }
    } else if (ball_height == 4) {
      if (D <= 2.0) {
        best_kind = 61;
        total = L;
      }
    } else {
      int32_t best = NO_PASS;
      auto consider = [&](int16_t k2, int32_t score) {
        // The comparison is strict, so on equal scores the kind offered first stays. Kind 8
        // therefore beats 7 when A and B are equal.
        if (in_window(k2, D, strength, throwing, tx, ty) && score > best) {
          best = score;
          best_kind = k2;
        }
      };
      consider(30, Yp);
      if (cross_target) {
        consider(8, A);
        consider(7, B);
      }
      if (ball_height < 3) consider(11, Xp);
      consider(60, Zp);
      consider(31, Wp);
      if (best_kind != -1) total = best + L;
    }
    // Equal totals keep the earlier choice, and a pass worth exactly as much as keeping the ball
    // isn't played.
    if (best_kind == -1 || total <= held) continue;
    held = total;
    chosen = &c;
    kind_out = best_kind;
    run_onto_out = into_space ? 1 : 0;
    to_x = tx;
    to_y = ty;
    rating_out = int16_t(std::clamp<int32_t>(total, INT16_MIN, INT16_MAX));
  }
  return chosen;
}
