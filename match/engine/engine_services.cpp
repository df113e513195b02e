// The engine's services for the match players: the pending foul while advantage is
// played, pressure, cohesion and marking, the travelling ball, closing down, the cells
// players move to, the counter-attack flag, the turn order and the formation cells.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "platform/textutil.h"

namespace {

int other_side(int side) { return side == 0 ? 1 : 0; }

// Whether the ball at (row) is past the foul's row toward the offender's goal.
bool past_foul_row(const PENDING_FOUL& foul, int row) {
  // Side 1 defends the high rows, so past means a larger row against it and a smaller one against
  // side 0. The foul's own row is not past it.
  return foul.offender->side == 1 ? row > foul.y : row < foul.y;
}

int8_t clamp_row(int r) { return int8_t(std::clamp(r, 0, GRID_ROWS - 1)); }
int8_t clamp_column(int c) { return int8_t(std::clamp(c, 0, GRID_COLUMNS - 1)); }

}  // namespace

// ---- The pending foul ----

void KV3_MATCH_ENGINE::set_pending_foul(int16_t action, MATCH_PLAYER* offender, MATCH_PLAYER* fouled, int8_t flag,
                                        uint8_t kind, int8_t x, int8_t y, int8_t value, int8_t severity) {
  if (pending_foul.kind != 0 || pending_foul.offender) return;  // the first foul waits for its decision
  pending_foul.action = action;
  pending_foul.offender = offender;
  pending_foul.fouled = fouled;
  pending_foul.flag = flag;
  pending_foul.kind = kind;
  pending_foul.x = x;
  pending_foul.y = y;
  pending_foul.value = value;
  pending_foul.severity = severity;
}

// The whole record is replaced, so no severity, flag or player of the old foul carries over into
// the next one.
void KV3_MATCH_ENGINE::clear_pending_foul() { pending_foul = PENDING_FOUL{}; }

// Returns -1 when no foul is waiting. The methods below test this first, and may then use
// pending_foul.offender without checking it.
int8_t KV3_MATCH_ENGINE::get_fouled_side() const {
  if (pending_foul.kind == 0 || !pending_foul.offender) return -1;
  return int8_t(other_side(pending_foul.offender->side));
}

// Advantage is used up once the fouled side holds the ball beyond the foul's row; the foul is then
// dropped for good. With an offender of side 1 and a foul in row 6, side 0 holding the ball in row
// 7 ends it, while row 6 keeps it waiting. A loose ball keeps it waiting too.
bool KV3_MATCH_ENGINE::foul_still_pending() {
  const int8_t fouled_side = get_fouled_side();
  if (fouled_side < 0) return false;
  if (!ball_holder || ball_holder->side != fouled_side) return true;
  if (past_foul_row(pending_foul, ball_y)) {
    clear_pending_foul();
    return false;
  }
  return true;
}

// Returns 2 when the foul is to be given, with the record left in place for award_free_kick, and 1
// when play goes on, with no foul left waiting.
uint8_t KV3_MATCH_ENGINE::review_pending_foul() {
  if (get_fouled_side() < 0) return 1;
  const int offender_side = pending_foul.offender->side;
  if (possession_side == offender_side) return 2;
  // The offender's side has been ruled out above, so the side across from possession_side is the
  // offender's own. A foul in its area is given even though the fouled side has kept the ball.
  // Kind 8, which is counted as offside, is exempt.
  if (pending_foul.kind != 8 && possession_side >= 0 &&
      is_in_own_penalty_area(other_side(possession_side), pending_foul.x, pending_foul.y))
    return 2;
  // Even with the advantage running, one review in 200 stops play for the foul.
  if (get_random(200) == 0) return 2;
  clear_pending_foul();
  return 1;
}

namespace {

int16_t foul_event(int16_t action) {
  switch (action) {
    case 1: return 8452;
    case 12: return 8455;
    case 19: case 33: return 8449;
    case 21: return 8451;
    case 34: return 8453;
    case 41: return 8450;
    case 42: return 8446;
    case 43: return 8447;
    case 44: return 8448;
    case 45: return 8445;
    case 46: return 8454;
    default: return 8444;
  }
}

}  // namespace

// Returns 1 when the restart has been set up and 0 when there was no foul or its advantage was
// used. The decision comes first, then the restart, the counts and events, and last the pressure;
// the pending record is read almost to the end, so it must be cleared last.
uint8_t KV3_MATCH_ENGINE::award_free_kick() {
  const int8_t fouled_side = get_fouled_side();
  if (fouled_side < 0) return 0;
  MATCH_PLAYER* offender = pending_foul.offender;
  MATCH_PLAYER* fouled = pending_foul.fouled;
  const int offender_side = offender->side;
  // A restart is already set. The foul lapses if the fouled side carried the ball past it;
  // otherwise event 8432 goes out ahead of the decision.
  if (restart_kind != RESTART_NONE) {
    if (ball_holder && ball_holder->side == fouled_side && past_foul_row(pending_foul, ball_y)) {
      clear_pending_foul();
      return 0;
    }
    raise(8432, -1, int8_t(offender_side));
  }
  // Offside takes a short path: no card decision, no free kick in the statistics and no pressure
  // on the side.
  if (pending_foul.kind == 8) {
    raise_for(8430, offender);
    ++side_stats[offender_side].offsides;
    ++offender->offsides;
    ball_x = pending_foul.x;
    ball_y = pending_foul.y;
    restart_kind = RESTART_FREE_KICK;
    possession_side = fouled_side;
    if (ball_holder) ball_holder->release_ball();
    ball_holder = nullptr;
    // Set again after release_ball, so the fouled side has possession whatever that call does to
    // it.
    possession_side = fouled_side;
    clear_pending_foul();
    return 1;
  }
  // The referee's card decision: it rewrites the kind and gives the pressure factor.
  uint8_t kind = pending_foul.kind;
  float factor = 1.5f;
  // The flag byte marks a professional foul; the value byte is the foul's type, its card reason.
  const bool professional = pending_foul.flag > 0;
  // With no fouled man on record the offence is judged as handball. Both calls may change kind and
  // factor, so everything that depends on them has to come after.
  if (fouled) {
    referee.punish_foul(offender, fouled, kind, pending_foul.value, pending_foul.severity, professional, factor);
    raise(foul_event(pending_foul.action), int8_t(offender->squad_no), int8_t(offender_side),
          int8_t(fouled->squad_no), int8_t(fouled->side));
  } else {
    referee.punish_handball(offender, kind, pending_foul.value, pending_foul.severity, professional, factor);
    raise_for(8443, offender);
  }
  // The referee's decision counts the side's foul.
  int16_t booking = 0;
  // Picks the event for the card from the rewritten kind; 0 means none is raised. A kind without a
  // card may still bring 8458: the draw is 2 to 8, so a severity of 9 always brings it and 2 never
  // does.
  switch (kind) {
    case 2: booking = 8185; break;
    case 3: booking = 8183; break;
    case 4: booking = 8184; break;
    case 5: booking = fouled ? 8182 : 0; break;
    case 6: booking = 8181; break;
    default:
      if (get_random(7) + 2 < pending_foul.severity) booking = 8458;
  }
  const int8_t foul_x = pending_foul.x, foul_y = pending_foul.y;
  bool penalty = false;
  uint8_t restart = RESTART_DIRECT_FREE_KICK;
  // Kind 7 is tested before the penalty area, so it stays a plain free kick even inside the area.
  if (kind == 7) {
    restart = RESTART_FREE_KICK;
    raise(8057, -1, fouled_side);
  } else if (is_in_own_penalty_area(offender_side, foul_x, foul_y)) {
    restart = RESTART_PENALTY;
    penalty = true;
    ++side_stats[fouled_side].penalties_awarded;
    raise(8058, -1, fouled_side);
    if (fouled) {
      last_touch = fouled;
      fouled->match_rating = int16_t(fouled->match_rating - 500);
    } else {
      last_touch = nullptr;
      offender->match_rating = int16_t(offender->match_rating - 500);
    }
  }
  restart_kind = restart;
  ball_x = foul_x;
  ball_y = foul_y;
  if (ball_holder) ball_holder->release_ball();
  ball_holder = nullptr;
  possession_side = fouled_side;
  // Penalties have their own count above and are kept out of the free kicks.
  if (restart != RESTART_PENALTY) ++side_stats[fouled_side].free_kicks;
  if (booking) {
    // One time in four the card is led up to by event 8457, and by 8437 before it if the severity
    // draw allows. The card event itself follows in every case.
    if (get_random(4) == 0) {
      if (random_difference(pending_foul.severity, 20) > 0) raise_for(8437, offender);
      raise_for(8457, offender);
    }
    raise_for(booking, offender);
  }
  // Kind 3 belongs to both groups: it adds a yellow card here and a sending-off below. Kind 2 is a
  // yellow card only, and 4 to 6 are sendings-off only.
  if (kind == 2 || kind == 3) ++side_stats[offender_side].yellow_cards;
  const bool sent_off = kind >= 3 && kind <= 6;
  if (sent_off) {
    ++side_stats[offender_side].sent_off;
    // He may already be off the pitch by now, and must not be taken off a second time.
    if (offender->on_pitch()) player_leaves_pitch(offender, false);
  }
  // Kind 7 and penalties have announced their restart already, so only the direct free kick is
  // left. It comes after the card events.
  if (restart == RESTART_DIRECT_FREE_KICK) raise(8057, -1, fouled_side);
  // For a restricted action neither the remarks nor the spread of pressure take place.
  if (!is_restricted_action(uint8_t(pending_foul.action))) {
    if (get_random(9) == 0) {
      raise_for(8415, offender);
      if (get_random(3) == 0) raise_for(8416, offender);
    }
    if ((sent_off || penalty) && get_random(7) == 0) raise_for(8409, offender);
    spread_pressure(offender, factor);
  }
  clear_pending_foul();
  return 1;
}

// ---- Pressure ----

void KV3_MATCH_ENGINE::spread_pressure(MATCH_PLAYER* player, float factor) {
  // Example with a factor of 1.5: the man himself gets 1.5, teammates on the pitch 1.25 and the
  // others 1.08. He is tested before on_pitch, so he takes the full factor even when he has just
  // been sent off.
  for (MATCH_PLAYER& p : players[player->side]) {
    if (!p.person) continue;
    if (&p == player)
      p.scale_agitation(factor);
    else if (p.on_pitch())
      p.scale_agitation((factor + 1.0f) / 2.0f);
    else
      p.scale_agitation(factor / 6.0f + 0.83f);
  }
}

// Unlike spread_pressure, this gives everybody in the squad the same factor, on the pitch or not.
void KV3_MATCH_ENGINE::scale_side_pressure(uint8_t side, float factor) {
  for (MATCH_PLAYER& p : players[side])
    if (p.person) p.scale_agitation(factor);
}

// ---- Team set-up ----

int16_t KV3_MATCH_ENGINE::compute_team_cohesion(uint8_t side) {
  int value = 0;
  int16_t roles_seen = 0;
  const uint8_t captain = side_stats[side].captain;
  const CLUB* club = match_managers[side].club;
  for (MATCH_PLAYER& p : players[side]) {
    if (!p.on_pitch()) continue;
    // Keeps the role bits and drops the side bits, so two men in one role clash even on opposite
    // flanks.
    const int16_t role = int16_t(get_position_code(&p) & 0x7F);
    // Each man whose role is already taken costs 500: three men in the same role cost 1000.
    if (role & roles_seen) value -= 500;
    roles_seen = int16_t(roles_seen | role);
    const bool is_captain = p.squad_no == captain;
    const PLAYER* data = p.player_data;
    STAFF_CONTRACT* contract =
        (contract_manager && p.person && club) ? contract_manager->get_contract_with_club(p.person, club) : nullptr;
    // A contract is found only when person and club are both set, so the later terms can use them
    // unchecked. The tests stop at the first failure, which also decides how many numbers are
    // drawn.
    if (contract && data && get_random(20) < data->influence && get_random(7000) < data->current_reputation &&
        p.person->professionalism < get_random(6) && club->reputation - 750 < data->current_reputation &&
        (contract->grievances & 0x17A0B)) {
      // With an occasion of 100 an unhappy captain costs 300. Any other unhappy man costs 100 or
      // 200, and then gets his 100 back below, so he nets 0 or -100.
      if (is_captain)
        value -= 3 * p.occasion;
      else if (get_random(p.person->professionalism) != 0)
        value -= p.occasion;
      else
        value -= 2 * p.occasion;
    }
    if (!is_captain) value += p.occasion;
  }
  // The call does more than return a figure: it also works out the action skills of everyone on
  // the pitch.
  for (MATCH_PLAYER& p : players[side])
    if (p.on_pitch()) p.compute_action_skills(1);
  return int16_t(value);
}

void KV3_MATCH_ENGINE::assign_markers() {
  for (int side = 0; side < SIDES; ++side)
    for (MATCH_PLAYER& p : players[side]) {
      if (!p.on_pitch() || p.position_slot >= PITCH_PLACES) continue;
      const uint8_t type = formations[side].get_marking_type(p.position_slot);
      // Either marking type is enough for a man to be given an opponent here.
      if (!(type & (MARKING_UNNAMED | MARKING_MAN_TO_MAN))) continue;
      // squad_no is passed as the place in players, so the two have to agree for the right marker
      // to be judged.
      const uint8_t place = choose_man_to_mark(uint8_t(side), p.squad_no);
      // 255 means nobody suitable was found. The formation then keeps the marked player it already
      // had.
      if (place >= SQUAD_PLACES) continue;
      formations[side].set_marked_player(p.position_slot, players[other_side(side)][place].person);
    }
}

// ---- The travelling ball ----

void KV3_MATCH_ENGINE::move_loose_ball() {
  // Only a ball with no holder and no receiver travels here. A waiting restart stops it dead.
  if (ball_holder || receiver || ball_flight == 0) return;
  if (restart_kind != RESTART_NONE) {
    ball_flight = 0;
    ball_height = 0;
    return;
  }
  // The last step of a flight is left to chance. When it fails, ball_flight stays at 1 and the
  // step is tried again on the next call.
  bool moves = ball_flight > 1 || (ball_flight == 1 && random_difference(1, 2) >= 0);
  if (ball_flight < 0) moves = false;
  if (moves) {
    --ball_flight;
    if (ball_height > 0) --ball_height;
    const int d = ball_direction;
    // The ball moves one cell along one axis. The ranges overlap and the first match wins, so the
    // columns take the diagonals: 135 moves it to a higher column, although it also lies in the
    // range for lower rows.
    if (d >= 221 && d <= 319)
      --ball_x;
    else if (d >= 41 && d <= 139)
      ++ball_x;
    else if (d >= 131 && d <= 229)
      --ball_y;
    else if (d < 50 || d > 310)
      ++ball_y;
    if (on_grid(ball_x, ball_y) && ball_height >= 0 && ball_height <= 4) {
      // The ball is offered to the players of the cell it enters.
      GRID_CELL& c = cell(ball_x, ball_y);
      // A coin decides which side tries first. This matters because the first man to take the ball
      // ends the search.
      const int first = get_random(2);
      for (int k = 0; k < SIDES; ++k) {
        const int side = k == 0 ? first : 1 - first;
        for (int i = 0; i < c.count[side]; ++i) {
          MATCH_PLAYER* p = c.players[side][i];
          if (p->busy_ticks > 1) continue;
          // After an interception the method returns at once, since the ball is no longer loose
          // and the check for out of play must not run.
          if (p->intercept_ball(last_pass_kind >= 0 ? pass_value : 0, ball_flight, last_pass_kind)) return;
        }
      }
    }
  }
  // Stands outside the move, so a ball that lies off the grid is handled even when it did not
  // travel in this call.
  if (!on_grid(ball_x, ball_y)) ball_out_of_play(last_touch_side);
}

// ---- Closing down ----

int KV3_MATCH_ENGINE::crowding_around(const MATCH_PLAYER* q) {
  // Finds the man's place from his address within his side's array. A pointer from before the
  // array turns into a huge unsigned number, fails the range tests and is counted without the
  // cache.
  const std::size_t place = std::size_t(q - players[q->side]);
  // A stored count is valid only if it carries the current round's number, so a new round outdates
  // the table without clearing it. Outside an open round nothing is read from it or stored.
  if (crowd_round_open && place < std::size_t(SQUAD_PLACES) && crowd_seen[q->side][place] == crowd_round)
    return crowd_value[q->side][place];
  const int k = outfield_cells(q->side).count_near(q->grid_x, q->grid_y);
  if (crowd_round_open && place < std::size_t(SQUAD_PLACES)) {
    crowd_seen[q->side][place] = crowd_round;
    crowd_value[q->side][place] = int16_t(k);
  }
  return k;
}

// Uses the same round numbers as crowding_around but stamps of its own, because one answer may be
// stored for a man before the other has been worked out.
uint8_t KV3_MATCH_ENGINE::clear_on_goal_this_round(const MATCH_PLAYER* q) {
  const std::size_t place = std::size_t(q - players[q->side]);
  if (!crowd_round_open || place >= std::size_t(SQUAD_PLACES)) return is_clear_on_goal(q);
  if (clear_seen[q->side][place] != crowd_round) {
    clear_seen[q->side][place] = crowd_round;
    clear_value[q->side][place] = is_clear_on_goal(q);
  }
  return clear_value[q->side][place];
}

// A man told not to mark, or without a place in the formation, presses nobody. His assigned man
// comes first while he is on the pitch; only then does the scored search run.
MATCH_PLAYER* KV3_MATCH_ENGINE::choose_pressing_target(MATCH_PLAYER* player) {
  if (player->position_slot < 0 || player->position_slot >= PITCH_PLACES) return nullptr;
  if (formations[player->side].get_marking_type(player->position_slot) & MARKING_NONE) return nullptr;
  if (MATCH_PLAYER* assigned = player->find_assigned_man())
    if (assigned->on_pitch()) return assigned;
  return search_pressing_target(player);
}

MATCH_PLAYER* KV3_MATCH_ENGINE::search_pressing_target(MATCH_PLAYER* player) {
  const int side = player->side, other = other_side(side);
  const FORMATION& formation = formations[side];
  int8_t fc, fr;
  // The search is centred on the man's formation cell and not on where he stands, so he is not
  // drawn ever further from his position.
  get_formation_cell(player, fc, fr);
  const int own_goal_y = side == 0 ? 0 : 11;
  const bool trap = formation.get_team_instructions() & TEAM_OFFSIDE_TRAP;
  const int8_t positioning = player->skill_draws[DRAW_POSITIONING];
  MATCH_PLAYER* best = nullptr;
  int best_score = 0;
  // Returns a man only when the search should stop with him at once. Otherwise it returns null,
  // whether he was rejected or merely recorded as the best so far.
  auto consider = [&](MATCH_PLAYER* q, bool is_holder) -> MATCH_PLAYER* {
    if (q->marker_count >= MAX_MARKERS) return nullptr;
    if (positioning != 0 && q->is_in_own_half() && is_own_half(side, fr)) return nullptr;
    if (!is_holder && q != receiver) {
      // An opponent beyond the offside line is left alone. One exactly level is left only under an
      // offside trap and with a non-zero positioning draw. The holder and the receiver are chased
      // regardless.
      const int margin = offside_margin(q);
      if (margin > 0 || (margin >= 0 && trap && positioning != 0)) return nullptr;
    }
    const float df = cell_distance(q->grid_x, q->grid_y, fc, fr);
    const float gd = cell_distance(q->grid_x, q->grid_y, 4, own_goal_y) + 5.0f;
    const int n = q->marker_count;
    const int k = crowding_around(q);
    // Better positioning means less noise: a draw of 20 adds 0 to 4, a draw of 1 adds 0 to 99.
    // Each man already on this opponent costs 100, which spreads the markers out.
    int score = get_random(5 * (21 - positioning)) - 100 * n;
    // gd includes the 5 added above, so the term is 175 on the goal itself, 75 at a distance of 10
    // and negative beyond 17.5.
    const int danger_term = int(225.0f - 10.0f * gd);
    if (is_holder) {
      if (df < 5.0f && q->skill_draws[DRAW_MORALE] != 0) score += danger_term;
      if (get_random(30) < q->match_attributes[ATTR_LONG_SHOTS] && get_random(30) < player->match_attributes[ATTR_LONG_SHOTS]) score += danger_term;
    } else if (get_random(30) < q->match_attributes[ATTR_JUMPING] && get_random(30) < player->match_attributes[ATTR_JUMPING]) {
      score += danger_term;
    }
    // An opponent clear on goal who is already this man's mark is kept without further scoring;
    // for others he is worth 175.
    if (clear_on_goal_this_round(q) != 0) {
      if (player->marking == q) return q;
      score += 175;
    } else if (player->marking == q && get_random(n + 1) == 0) {
      if (is_holder || q == receiver) return q;
      score += 20;
    }
    const int s12 = q->shots + q->shots_on_target;
    if (is_holder) {
      // Distance from the formation cell weighs heavily: 1 costs 50 and 2 costs 200. The goal term
      // is 0 at a gd of 10 and costs 125 at 15. Men around the holder count cubed, so three cost
      // 27, against 9 for an opponent without the ball.
      score += 10 * (s12 + 20) - int(gd * gd - 100.0f) - k * k * k + q->match_rating / 200 + int(7.5f * q->assists) -
               int(50.0f * df * df);
    } else {
      score += 10 * (s12 + 10) - int(180.0f - 0.03f * q->match_rating) - int(gd * gd - 100.0f) +
               int(7.5f * q->assists) - k * k - int(50.0f * df * df);
      const int16_t code = get_position_code(q);
      const int16_t extra = get_extra_position_code(q);
      // Compares the whole code, so one further bit is enough for a man not to match.
      auto central_forward = [](int16_t c) { return c == 0x140 || c == 0x240 || c == 0x440; };
      if ((code & ROLE_ATTACKING_MIDFIELDER) && !(code & (SIDE_LEFT | SIDE_RIGHT)))
        score += 10 * (q->player_data ? q->player_data->free_role : 0);
      else if (!central_forward(code) && central_forward(extra))
        score += 125;
      else if (q->get_forward_run_flag())
        score += 40;
    }
    if (q->player_data && player->person && q->person) {
      // Entry 2 is used unless the two men share a nationality (entry 0) or the fixture's clubs
      // share a nation (entry 1). A value of 5000 is neutral and 8000 adds 30.
      int reputation = q->reputation_values[2];
      if (player->person->nationality == q->person->nationality)
        reputation = q->reputation_values[0];
      else if (fixture) {
        const CLUB* home = club_at(fixture->home_id);
        const CLUB* away = club_at(fixture->away_id);
        if (home && away && home->nation == away->nation) reputation = q->reputation_values[1];
      }
      score += reputation / 100 - 50;
    }
    score = int16_t(score);
    // The first man scored is accepted even below zero, so anyone eligible beats nobody. A tie
    // keeps the earlier man.
    if (!best || score > best_score) {
      best = q;
      best_score = score;
    }
    return nullptr;
  };
  // The holder is measured from where the player stands, so he can be chosen outside the block of
  // cells searched below. That loop skips him, so he is not scored twice.
  if (ball_holder && cell_distance(ball_holder->grid_x, ball_holder->grid_y, player->grid_x, player->grid_y) <= 2.0f &&
      ball_holder != player)
    if (MATCH_PLAYER* at_once = consider(ball_holder, true)) return at_once;
  for (int r = fr - 1; r <= fr + 1; ++r)
    for (int c = fc - 1; c <= fc + 1; ++c) {
      if (!on_grid(c, r)) continue;
      const GRID_CELL& cl = cell(c, r);
      for (int i = 0; i < cl.count[other]; ++i) {
        MATCH_PLAYER* q = cl.players[other][i];
        if (q == ball_holder) continue;
        if (MATCH_PLAYER* at_once = consider(q, false)) return at_once;
      }
    }
  return best;
}

// An ability of 151 weighs 1 and higher ones weigh less. At 80 or below the ratio is 151 / 80,
// about 1.89, or about 3.56 with a power of 2. The floor also keeps the division away from zero.
double carrier_class_weight(int16_t match_ability, double power) {
  constexpr double kTopClass = 151.0, kLowest = 80.0;  // 80: an ability of 0
  return std::pow(kTopClass / std::max(double(match_ability), kLowest), power);
}

// Returns how many men press, counting a marker as two. The summed value goes to pressure, and up
// to two of the strongest are added to list when one is given.
uint8_t KV3_MATCH_ENGINE::measure_cell_pressure(MATCH_PLAYER* player, int16_t& pressure, MATCH_PLAYER** list) {
  pressure = 0;
  int count = 0;
  const int other = other_side(player->side);
  const GRID_CELL& c = cell(player->grid_x, player->grid_y);
  const int t = player->space / 20;
  const int b = player->skill_draws[DRAW_OFF_THE_BALL];
  MATCH_PLAYER* first = nullptr;
  MATCH_PLAYER* second = nullptr;
  int first_rank = 0, second_rank = 0;
  for (int i = 0; i < c.count[other]; ++i) {
    MATCH_PLAYER* q = c.players[other][i];
    if (!q->on_pitch()) continue;
    bool closing = false;
    for (int m = 0; m < player->marker_count; ++m)
      if (player->markers[m] == q) closing = true;
    int value;
    const int positioning = q->skill_draws[DRAW_POSITIONING];
    if (closing) {
      // Example with t 3, b 5, positioning 10 and a marking draw of 12: 1.7 * 14 gives 23. The
      // same man as a bystander with one busy tick gives 1.7 * 2 / 2, which is 1. Values may be
      // negative and then ease the pressure.
      count += 2;
      value = int(1.7 * (q->get_marking_draw() + positioning - t - b));
    } else if (q->busy_ticks >= 0 && get_position_code(q) != ROLE_GOALKEEPER &&
               (positioning != 0 || (q->action & 0x100))) {
      count += 1;
      value = int(1.7 * (positioning - t - b) / (q->busy_ticks + 1));
    } else {
      continue;
    }
    pressure = int16_t(pressure + value);
    // Markers count double in the ranking but not in the pressure. Only ranks above 5 can enter
    // the list.
    const int rank = closing ? 2 * value : value;
    if (rank > 5) {
      if (!first || rank > first_rank) {
        second = first;
        second_rank = first_rank;
        first = q;
        first_rank = rank;
      } else if (!second || rank > second_rank) {
        second = q;
        second_rank = rank;
      }
    }
  }
  if (list) {
    // The men are appended after those already in the list, and no end mark is written. The
    // caller's array must therefore be null-filled, with room for two more and a closing null.
    int n = 0;
    while (list[n]) ++n;
    if (first) list[n++] = first;
    if (second) list[n++] = second;
  }
  return uint8_t(count);
}

// A man already in the cell does not contest it, nor does one busy for two ticks or more, the
// holder or the receiver. At a restart nobody does. For the rest the marking draw decides.
bool KV3_MATCH_ENGINE::can_contest_cell(const MATCH_PLAYER* player, int8_t x, int8_t y) const {
  if (!player) return false;
  if (player->grid_x == x && player->grid_y == y) return false;
  if (player->busy_ticks >= 2) return false;
  if (player == ball_holder || player == receiver) return false;
  if (restart_kind != RESTART_NONE) return false;
  return player->get_marking_draw() != 0;
}

// On entry x_io and y_io name a suggested cell, which only a dribbler's scoring uses. After
// scoring they hold the chosen cell, or -1 and -1 with a false result. The early return below also
// gives false but leaves them untouched, so the caller must go by the result.
bool KV3_MATCH_ENGINE::choose_move_cell(MATCH_PLAYER* player, int8_t& x_io, int8_t& y_io, int flags) {
  const int side = player->side;
  const int l = player->grid_x, c = player->grid_y;
  const bool dribbling = flags & 2;
  int jitter = 0;
  if (!dribbling && player->skill_draws[DRAW_OFF_THE_BALL] == 0) {
    if (player->skill_draws[DRAW_ANTICIPATION] == 0) return false;
    jitter = static_cast<int>(random_difference(6, 6));
  }
  const int entry_x = x_io, entry_y = y_io;
  // The bar to clear: if no cell reaches 7.5, no move is chosen.
  float best_score = 7.5f;
  int best_x = -1, best_y = -1;
  const int16_t code = get_position_code(player);
  const bool wide_midfielder = (code & (ROLE_MIDFIELDER | ROLE_ATTACKING_MIDFIELDER)) && (code & (SIDE_LEFT | SIDE_RIGHT));
  const uint32_t their_instructions = formations[other_side(side)].get_team_instructions();
  // Nothing moves while the cells are scored: the side's cells are read in place.
  const NEAR_CELLS& opponents = busy_near_cells(uint8_t(other_side(side)));
  float around[3][3];
  // One query fetches the nearest-opponent distances for the block of nine cells, indexed by row
  // offset plus 1 and then column offset plus 1.
  opponents.nearest_around(int8_t(l), int8_t(c), around);
  // A dribbler's rating is the same for every cell.
  const int dribble =
      dribbling && player->player_data ? player_rating_from_value(player->player_data, player->player_data->dribbling) : 0;
  for (int r = c - 1; r <= c + 1; ++r) {
    if (r < 0 || r >= GRID_ROWS) continue;
    int g = 0;
    if (flags & 4) {
      // g is the number of rows beyond the offside line. For side 0 with the line at row 7, row 8
      // gives 1 and costs 4 points further down, while row 10 gives 3 and is skipped. A poor draw
      // blurs the judgement, and a trap on the other side adds a row of caution.
      g = side == 0 ? r - offside_line[0] : offside_line[1] - r;
      if (player->skill_draws[DRAW_OFF_THE_BALL] < 2) g = static_cast<int>(g - random_difference(3, 3));
      if (player->skill_draws[DRAW_DECISIONS] != 0 && (their_instructions & TEAM_OFFSIDE_TRAP)) ++g;
      if (g > 2) continue;
    }
    for (int i = l - 1; i <= l + 1; ++i) {
      if (i < 0 || i >= GRID_COLUMNS) continue;
      // A dribbler has to leave his cell and can only enter one he sees.
      if (dribbling && ((i == l && r == c) || !player->sees_cell(int8_t(i), int8_t(r)))) continue;
      // A wide midfielder on the wing stays in the wing columns unless flag 1 frees him.
      if (wide_midfielder && is_wing_column(l) && !is_wing_column(i) && !(flags & 1)) continue;
      float d = around[r - c + 1][i - l + 1];
      float score;
      const GRID_CELL& cl = cell(i, r);
      if (!dribbling) {
        int n = 0;
        for (int k = 0; k < cl.count[other_side(side)]; ++k)
          if (cl.players[other_side(side)][k]->on_pitch() && cl.players[other_side(side)][k]->busy_ticks < 2) ++n;
        // Opponents in the cell cost twice their number squared, so two cost 8. An empty cell
        // gains the square of the distance to the nearest one, so 3 adds 9.
        score = n > 0 ? float(jitter - 2 * n * n) : float(jitter) + d * d;
      } else {
        int n = cl.count[other_side(side)];
        // A good dribbling draw takes up to two opponents out of the count. For a dribbler each
        // one left costs only a single point.
        if (n > 0 && random_difference(dribble, 3) > 0) n = std::max(n - 2, 0);
        score = float(jitter - n) + 0.5f + d * d;
        // Going toward the weaker foot costs an eighth of weak_foot_penalty. For a right-footed
        // man of side 0 that means the lower columns, and also straight on when he is already
        // below column 4. Side 1 faces the other way, so its test is mirrored.
        const float w = player->weak_foot_penalty * 0.125f;
        const bool right = player->stronger_foot == 1;
        bool pays;
        if (side == 0)
          pays = right ? (i < l || (i == l && l < 4)) : (i > l || (i == l && l > 4));
        else
          pays = right ? (i > l || (i == l && l > 4)) : (i < l || (i == l && l < 4));
        if (pays) score -= w;
      }
      const bool behind = side == 0 ? r < c : r > c;
      bool further_terms = true;
      if (behind) {
        // Without flag 8 a step back loses 4.5 and all the positional bonuses below. With it the
        // step has no cost of its own, but lacks the 4 points of a step forward.
        if (!(flags & 8)) {
          score -= 4.5f;
          further_terms = false;
        }
      } else if (r == c) {
        score += 0.5f;
      } else {
        score += 4.0f;
      }
      if (g > 0) score -= 4.0f * g;
      if (further_terms) {
        if (i >= 3 && i <= 5 && (r <= 2 || r >= 9) && !(dribbling && !(flags & 1))) score += 3.5f;
        if (i == 4 || (i == 3 && l == 3) || (i == 5 && l == 5)) score += 3.0f;
        // Drifting further out costs more the wider he already is: from column 6 to 7 it costs 6,
        // or 5 when dribbling.
        if ((l > 4 && i > l) || (l < 4 && i < l)) score -= (dribbling ? 2.5f : 3.0f) * std::abs(l - 4);
        if (dribbling) {
          if (is_wing_column(l) && is_wing_column(i) && !(flags & 1)) score += player->match_attributes[ATTR_TEAMWORK] * 0.25f;
          if (i == entry_x && r == entry_y) score += 2.5f;
        }
      }
      // An equal score replaces the earlier one, so of tied cells the last scanned wins, and
      // exactly 7.5 is enough.
      if (score >= best_score) {
        best_score = score;
        best_x = i;
        best_y = r;
      }
    }
  }
  x_io = int8_t(best_x);
  y_io = int8_t(best_y);
  return best_x >= 0;
}

// Ahead means higher rows for side 0 and lower ones for side 1. The loop ignores the goalkeeper,
// but the first test counts every opponent in the man's own cell.
bool KV3_MATCH_ENGINE::is_column_clear_ahead(const MATCH_PLAYER* player, bool ignore_own_cell) const {
  const int other = other_side(player->side);
  if (!ignore_own_cell && cell(player->grid_x, player->grid_y).count[other] > 0) return false;
  for (const MATCH_PLAYER* q : pitch_players(other)) {
    if (!q->on_pitch() || get_position_code(q) == ROLE_GOALKEEPER || q->grid_x != player->grid_x) continue;
    if (player->side == 0 ? q->grid_y > player->grid_y : q->grid_y < player->grid_y) return false;
  }
  return true;
}

// Weighs how deep the opponents stand in this side's half: for side 0 a man in row 5 counts 1 and
// one in row 0 counts 6. The total must beat a draw of 30 to 44, so 30 never sets the flag and 45
// always does. Seven men in row 1 make 35, which passes for 5 of the 15 draws.
void KV3_MATCH_ENGINE::check_counter_attack(uint8_t side) {
  counter_attack[side] = 0;
  int sum = 0;
  for (const MATCH_PLAYER& q : players[other_side(side)]) {
    if (!q.on_pitch()) continue;
    if (side == 0 && q.grid_y <= 5) sum += 6 - q.grid_y;
    if (side == 1 && q.grid_y >= 6) sum += q.grid_y - 5;
  }
  if (get_random(15) + 30 < sum) counter_attack[side] = 1;
}

// ---- The turn order ----

bool KV3_MATCH_ENGINE::compare_turn_order(const KV3_MATCH_ENGINE& engine, const MATCH_PLAYER* a,
                                          const MATCH_PLAYER* b) {
  if (engine.restart_kind != RESTART_NONE && engine.ball_holder) {
    // Compares b as well, so the holder never comes before himself; a sort needs that from its
    // comparison.
    if (a == engine.ball_holder) return b != engine.ball_holder;
    if (b == engine.ball_holder) return false;
  }
  if (engine.interrupting_player) {
    if (a == engine.interrupting_player) return b != engine.interrupting_player;
    if (b == engine.interrupting_player) return false;
  }
  return turn_speed(a) > turn_speed(b);
}

int KV3_MATCH_ENGINE::turn_speed(const MATCH_PLAYER* p) {
  // An ability of 100 gives a factor of 1 and 200 gives 1.5. Draws of 10 and 12 with ability 100
  // and condition 9000 make 198000.
  return int((p->skill_draws[DRAW_ENERGY] + p->skill_draws[DRAW_AGILITY]) * (p->match_ability * 0.005 + 0.5) *
             p->condition);
}

void KV3_MATCH_ENGINE::build_turn_order() {
  turn_count = 0;
  {
    // The coin for each place: one run of draws (nothing between them draws).
    RANDOM_RUN coins;
    for (int place = 0; place < SQUAD_PLACES; ++place) {
      // The coin decides which side's man is listed first at each squad place. Since list order
      // breaks ties, equal speeds favour neither side.
      const int first = coins.get(2);
      for (int k = 0; k < SIDES; ++k) {
        MATCH_PLAYER& p = players[k == 0 ? first : 1 - first][place];
        if (p.on_pitch() && turn_count < MAX_TURNS) turn_order[turn_count++] = &p;
      }
    }
  }
  // Each player's place in compare_turn_order's order is one number, worked out once: the man
  // on the ball at a restart, then the interrupting player, then the quicker first; his place
  // in the list, in its low bits, keeps the order stable. The numbers differ, so a player's
  // place in the sorted order is the count of numbers below his: counted four at a time, with
  // no branch to mispredict (the speeds are drawn afresh every tick).
  static_assert(MAX_TURNS <= 64);
  // The sorted men are written straight back into turn_order, so the unsorted list has to be kept
  // here.
  MATCH_PLAYER* listed[MAX_TURNS];
  uint64_t rank[MAX_TURNS];
  const MATCH_PLAYER* first_up = restart_kind != RESTART_NONE ? ball_holder : nullptr;
  // The ranks of speeds 0..kSpeedCap key in 32 bits (the speeds come well within it); any
  // other speed takes the wide keys and an insertion sort.
  constexpr int64_t kSpeedCap = 1 << 24;
  // Taking this off a normal rank leaves 2 + kSpeedCap - speed: 2 for the highest speed, just
  // behind the reserved 0 and 1. The largest result shifted by six bits still fits a positive
  // int32_t, which the signed comparisons rely on.
  constexpr uint64_t kNarrowFrom = uint64_t(INT32_MAX - kSpeedCap);
  bool fits = true;
  // The narrow keys: a full pitch of players fits six blocks, which the count below walks
  // unrolled with the keys held in registers; the unused places never count below anyone.
  __extension__ using v4 = int32_t __attribute__((vector_size(16)));
  constexpr int kPitchBlocks = (2 * PITCH_PLACES + 3) / 4;
  constexpr int kBlocks = (MAX_TURNS + 3) / 4;
  alignas(16) int32_t narrow[kBlocks * 4];
  for (int i = 0; i < kPitchBlocks * 4; ++i) narrow[i] = INT32_MAX;
  for (int i = 0; i < turn_count; ++i) {
    MATCH_PLAYER* p = turn_order[i];
    listed[i] = p;
    if (p == first_up) {
      rank[i] = 0;
    } else if (p == interrupting_player) {
      rank[i] = 1;
    } else {
      const int speed = turn_speed(p);
      // One speed out of range rules out the narrow keys for the whole list, since their order
      // would no longer hold.
      fits = fits && speed >= 0 && speed <= kSpeedCap;
      // Subtracting turns the order round, so a quicker man gets a smaller rank.
      rank[i] = 2 + uint64_t(int64_t(INT32_MAX) - speed);
    }
    narrow[i] = int32_t((rank[i] < 2 ? rank[i] : rank[i] - kNarrowFrom) << 6 | uint64_t(i));
  }
  if (fits && turn_count <= kPitchBlocks * 4) {
    v4 keys[kPitchBlocks];
    std::memcpy(keys, narrow, sizeof keys);
    for (int i = 0; i < turn_count; ++i) {
      const int32_t key = narrow[i];
      const v4 k = {key, key, key, key};
      // A vector comparison yields -1 in each lane where it holds, so adding the results gives the
      // count below as a negative number. The minus sign in the index undoes that. No key is below
      // itself, so the smallest lands at 0.
      v4 below = keys[0] < k;
      for (int b = 1; b < kPitchBlocks; ++b) below += keys[b] < k;
      turn_order[-(below[0] + below[1] + below[2] + below[3])] = listed[i];
    }
    return;
  }
  if (fits) {
    v4 keys[kBlocks];
    const int blocks = (turn_count + 3) / 4;
    // More men than the pitch blocks hold: the keys are loaded again and the last block is padded
    // with the largest value, which is below nobody.
    for (int i = 0; i < blocks * 4; ++i) keys[i / 4][i % 4] = i < turn_count ? narrow[i] : INT32_MAX;
    for (int i = 0; i < turn_count; ++i) {
      const int32_t key = narrow[i];
      const v4 k = {key, key, key, key};
      v4 below = {0, 0, 0, 0};
      for (int b = 0; b < blocks; ++b) below -= keys[b] < k;
      turn_order[below[0] + below[1] + below[2] + below[3]] = listed[i];
    }
    return;
  }
  uint64_t keyed[MAX_TURNS];
  // The 64-bit key has room for any speed, even a negative one, above the six bits of the list
  // index.
  for (int i = 0; i < turn_count; ++i) keyed[i] = rank[i] << 6 | uint64_t(i);
  for (int i = 1; i < turn_count; ++i) {
    const uint64_t k = keyed[i];
    int j = i;
    for (; j > 0 && k < keyed[j - 1]; --j) keyed[j] = keyed[j - 1];
    keyed[j] = k;
  }
  // The low six bits of each sorted key lead back to the man it was built from.
  for (int i = 0; i < turn_count; ++i) turn_order[i] = listed[keyed[i] & 63];
}

// ---- Formation cells and look-ups ----

void KV3_MATCH_ENGINE::get_formation_cell(const MATCH_PLAYER* player, int8_t& x, int8_t& y) const {
  const int side = player->side;
  const int slot = player->position_slot;
  // The man's own cell is the answer when he has no place in the formation.
  x = player->grid_x;
  y = player->grid_y;
  if (slot < 0 || slot >= PITCH_PLACES) return;
  int phase = 0;
  // Phase 1 is the formation with the ball, 0 without it. A loose ball counts as this side's when
  // its receiver is one of its men, or when it lies in the other side's penalty area and its
  // height is not -1.
  if (possession_side == side)
    phase = 1;
  else if (possession_side < 0 &&
           ((receiver && receiver->side == side) ||
            (is_in_own_penalty_area(other_side(side), ball_x, ball_y) && ball_height != -1)))
    phase = 1;
  const int bx = clamp_column(ball_x), by = clamp_row(ball_y);
  const FORMATION& formation = formations[side];
  const uint8_t entry = formation.zone_entry(slot, phase, bx, by, side == 1);
  // One byte holds the cell, with the column in the low four bits and the row in the high four:
  // 0x74 is column 4, row 7.
  int tx = entry & 0x0F, ty = entry >> 4;
  // During set pieces the team instructions below do not apply. Men whose style for the phase
  // keeps them in place stay where they stand; the others go to the formation cell.
  if (set_piece_count > 0) {
    MATCH_PLAYER* p = const_cast<MATCH_PLAYER*>(player);
    const bool keeps_place = phase == 1 ? p->get_pass_style() == 2 : p->get_shot_style() == 3;
    if (!keeps_place) {
      x = clamp_column(tx);
      y = clamp_row(ty);
    }
    x = clamp_column(x);
    y = clamp_row(y);
    return;
  }
  if (get_position_code(player) != ROLE_GOALKEEPER) {
    const int forward = side == 0 ? 1 : -1;
    const uint32_t instructions = formation.get_team_instructions();
    // At most one of these shifts applies. A counter-attacking side waits one row back until
    // check_counter_attack sets its flag, and this takes precedence over the other two.
    if ((instructions & TEAM_COUNTER_ATTACK) && !counter_attack[side])
      ty -= forward;
    else if ((instructions & TEAM_ATTACKING) && phase == 1)
      ty += forward;
    else if ((instructions & TEAM_DEFENSIVE) && phase == 0)
      ty -= forward;
    ty = clamp_row(ty);
    if (instructions & TEAM_MEN_BEHIND_BALL) {
      const int b = by;
      // Example for side 0 with the ball in row 7 and a man due in row 6: the minimum of 6, 5 and
      // 2 is 2, and the limit of four rows behind the ball lifts it to 3. Side 1 is mirrored
      // around row 9.
      if (phase == 0 || counter_attack[side]) {
        if (side == 0)
          ty = std::max(std::min({ty, b - 2, 2}), b - 4);
        else
          ty = std::min(std::max({ty, b + 2, 9}), b + 4);
      } else {
        // With the ball and no counter-attack on, everybody simply stands two rows deeper.
        ty -= 2 * forward;
      }
      ty = clamp_row(ty);
    }
  }
  x = clamp_column(tx);
  y = clamp_row(ty);
}

void KV3_MATCH_ENGINE::get_kickoff_cell(const MATCH_PLAYER* player, int8_t& x, int8_t& y) const {
  const int side = player->side;
  const int slot = player->position_slot;
  x = player->grid_x;
  y = player->grid_y;
  if (slot < 0 || slot >= PITCH_PLACES) return;
  // The look-up gets fixed ball positions in place of the real one. When side 0 kicks off, its own
  // men are placed as if the ball were in row 3 and side 1's as if it were in row 0; side 1's
  // kick-off mirrors this with 8 and 11.
  int phase = 0, bx = 4, by = 5;
  if (possession_side == 0) {
    phase = side == 0 ? 1 : 0;
    by = side == 0 ? 3 : 0;
  } else if (possession_side == 1) {
    phase = side == 1 ? 1 : 0;
    by = side == 1 ? 8 : 11;
  }
  const uint8_t entry = formations[side].zone_entry(slot, phase, bx, by, side == 1);
  x = clamp_column(entry & 0x0F);
  y = clamp_row(entry >> 4);
}

void KV3_MATCH_ENGINE::get_restart_station(const MATCH_PLAYER* player, int8_t& x, int8_t& y) const {
  // A kick-off therefore takes its cells without the shifts that the team instructions make in
  // get_formation_cell.
  if (restart_kind == RESTART_KICK_OFF)
    get_kickoff_cell(player, x, y);
  else
    get_formation_cell(player, x, y);
}

bool KV3_MATCH_ENGINE::is_nearest_of_side(const MATCH_PLAYER* player, int8_t x, int8_t y) const {
  const bool keeper = get_position_code(player) == ROLE_GOALKEEPER;
  // An outfield man in the cell itself needs no search. A keeper gets no such shortcut, because he
  // loses every tie below.
  if (player->grid_x == x && player->grid_y == y && !keeper) return true;
  const float own = cell_distance(player->grid_x, player->grid_y, x, y);
  for (const MATCH_PLAYER* q : pitch_players(player->side)) {
    if (q == player || !q->on_pitch() || q->busy_ticks >= 2) continue;
    const float d = cell_distance(q->grid_x, q->grid_y, x, y);
    // Outfield men at equal distance can all get true, so the caller must not expect a single
    // nearest man. Teammates busy for two ticks or more do not compete.
    if (d < own || (keeper && d == own)) return false;
  }
  return true;
}

// Returns null when nobody qualifies. With any set, men who are busy for two ticks or more are
// considered too.
MATCH_PLAYER* KV3_MATCH_ENGINE::find_nearest_outfield_player(uint8_t side, int8_t x, int8_t y, bool any) const {
  const MATCH_PLAYER* best = nullptr;
  float best_distance = NOBODY_NEAR;
  for (const MATCH_PLAYER* p : pitch_players(side)) {
    if (!p->on_pitch() || get_position_code(p) == ROLE_GOALKEEPER) continue;
    if (!any && p->busy_ticks >= 2) continue;
    // Nobody can be nearer than a man in the cell itself, so the search ends here.
    if (p->grid_x == x && p->grid_y == y) return const_cast<MATCH_PLAYER*>(p);
    const float d = cell_distance(p->grid_x, p->grid_y, x, y);
    // Only a strictly shorter distance replaces the best, so a tie goes to the man listed first.
    if (d < best_distance) {
      best = p;
      best_distance = d;
    }
  }
  return const_cast<MATCH_PLAYER*>(best);
}
