// Period ends, extra time, away goals, golden goals and the penalty shoot-out; the
// per-period ratings, side totals and possession shares.
#include <algorithm>
#include <cstdio>

#include "comp/comp.h"
#include "comp/comp_util.h"
#include "comp/league.h"
#include "comp/tie_end.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/player.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"

namespace {

// Moves a match from one period to the next and, when the tie needs it, through a penalty
// shoot-out. period_completed is the gate: it compares the tick with the end of the current
// period, stores the goals in the fixture, refreshes the statistics and sets up the next kick-off
// or the end of play. A shoot-out is only marked there through shootout_state; shootout_step then
// plays it one kick per call, using the order from order_penalty_takers. full_time_commentary must
// run for side 0 and then side 1, since the second call may add the plain full-time event.
constexpr const char* kPeriodSource = "match_eng";

// Possession slots: 0 for the first half, 1 for the second, 2 for any other value. The answer
// depends on period_end at the time of the call, so moving that field on beforehand changes the
// slot that is filled.
int statistics_slot(int16_t period_end) {
  return period_end == FIRST_HALF_END ? 0 : period_end == SECOND_HALF_END ? 1 : 2;
}

// The start state also selects the style of the shoot-out: 4 leads through 5 and 6, 1 through 2
// and 3. If both rules are set, TIE_RULE_PENALTIES wins; 0 means no shoot-out.
int8_t shootout_start_state(int16_t rules) {
  if (rules & TIE_RULE_PENALTIES) return 4;
  if (rules & TIE_RULE_SHOOT_OUT) return 1;
  return 0;
}

}  // namespace

// Returns 0 while the period goes on, 1 when the second half follows, 2 for extra time, 3 for its
// second period and 4 when play is over.
uint8_t KV3_MATCH_ENGINE::period_completed() {
  // A penalty still to be taken holds the period open, however late it is.
  if (restart_kind == RESTART_PENALTY) return 0;
  // 0 and 1 are the final values of period_end, after normal and after extra time, so further
  // calls keep answering 4 and raise nothing again.
  if (period_end == 0 || period_end == 1) return 4;
  const int16_t rules = fixture->tie_rules;
  // The holder has to let go before the pointer is cleared; afterwards he could no longer be
  // reached through it.
  auto release = [this] {
    if (ball_holder) ball_holder->release_ball();
    ball_holder = nullptr;
  };
  auto reset_players = [this](bool match_over) {
    for (auto& team : players)
      for (MATCH_PLAYER& p : team) p.end_of_period_condition(match_over);
  };
  auto kick_off_next = [this] {
    restart_kind = RESTART_KICK_OFF;
    kickoff_announced = 0;
    // The side that kicks off is read before the turn is passed on, so the sides alternate from
    // period to period.
    possession_side = next_kickoff_side;
    next_kickoff_side = int8_t(1 - next_kickoff_side);
  };
  // The end of play: the shoot-out follows when one was set.
  auto end_play = [&](int16_t final_period, int16_t stats_mode) {
    restart_kind = RESTART_KICK_OFF;
    kickoff_announced = 0;
    reset_players(true);
    // The statistics run before period_end takes its final value, because the possession slot is
    // worked out from that field.
    update_period_statistics(stats_mode);
    period_end = final_period;
    return uint8_t(4);
  };
  const int g0 = side_stats[0].goals, g1 = side_stats[1].goals;
  const TIE_SCORE score = tie_score_of(*fixture, g0, g1);

  switch (period_end) {
    case FIRST_HALF_END:
      // The end itself still belongs to the half: with added_time 2 play stops only when the tick
      // reaches FIRST_HALF_END + 3.
      if (tick <= FIRST_HALF_END + added_time) return 0;
      fixture->home_half_time = uint8_t(g0);
      fixture->away_half_time = uint8_t(g1);
      raise(8433, -1, -1);
      // The clock goes back to the nominal end, so ticks played as added time don't shorten the
      // next period.
      tick = FIRST_HALF_END;
      added_time = 0;
      // period_end still holds FIRST_HALF_END here, so the shares go to slot 0. The argument only
      // asks for the totals to be rebuilt as well.
      update_period_statistics(SECOND_HALF_END);
      reset_players(false);
      period_end = SECOND_HALF_END;
      release();
      kick_off_next();
      return 1;

    case SECOND_HALF_END: {
      if (tick <= SECOND_HALF_END + added_time) return 0;
      fixture->home_goals = uint8_t(g0);
      fixture->away_goals = uint8_t(g1);
      const TIE_NEXT next = tie_after_normal_time(score);
      if (next == TIE_NEXT::EXTRA_TIME) {
        raise(8434, -1, -1);
        tick = SECOND_HALF_END;
        added_time = 0;
        period_end = EXTRA_FIRST_END;
        release();
        update_period_statistics(SECOND_HALF_END);
        kick_off_next();
        return 2;
      }
      // With a shoot-out to come the full-time commentary is left out, since the match has no
      // result yet. end_play still returns 4, and the state set here is what shootout_step starts
      // from.
      if (next == TIE_NEXT::SHOOT_OUT) {
        shootout_state = shootout_start_state(rules);
      } else {
        full_time_commentary(0);
        full_time_commentary(1);
      }
      return end_play(0, 0);
    }

    case EXTRA_FIRST_END:
      // A golden goal is tested before the clock, so it ends the match at once, and the second
      // period of extra time isn't played.
      if (golden_goal_scored) {
        fixture->home_goals_aet = uint8_t(g0);
        fixture->away_goals_aet = uint8_t(g1);
        full_time_commentary(0);
        full_time_commentary(1);
        return end_play(1, 1);
      }
      if (tick <= EXTRA_FIRST_END + added_time) return 0;
      raise(8435, -1, -1);
      tick = EXTRA_FIRST_END;
      added_time = 0;
      period_end = EXTRA_SECOND_END;
      release();
      kick_off_next();
      return 3;

    case EXTRA_SECOND_END: {
      // The golden goal skips the wait for the clock here too, and the goals are then stored as at
      // a normal end.
      if (!golden_goal_scored && tick <= EXTRA_SECOND_END + added_time) return 0;
      fixture->home_goals_aet = uint8_t(g0);
      fixture->away_goals_aet = uint8_t(g1);
      if (tie_after_extra_time(score) == TIE_NEXT::SHOOT_OUT) {
        shootout_state = shootout_start_state(rules);
      } else {
        full_time_commentary(0);
        full_time_commentary(1);
      }
      return end_play(1, 1);
    }

    // An unknown period is reported and answered with 0, which to the caller means that play goes
    // on.
    default: {
      char text[100];
      std::snprintf(text, sizeof text, "KV3_MATCH_ENGINE::period_completed() - Invalid 'period: %d'", period_end);
      report_failure(kPeriodSource, __LINE__, text);
      return 0;
    }
  }
}

// Modes 0, 1 and SECOND_HALF_END rebuild the player marks and side totals; any other mode
// refreshes only the possession shares.
void KV3_MATCH_ENGINE::update_period_statistics(int16_t mode) {
  if (mode == 0 || mode == 1 || mode == SECOND_HALF_END) {
    for (int s = 0; s < SIDES; ++s) {
      SIDE_STATS& st = side_stats[s];
      // The totals are cleared and added up again from the players, so repeated calls don't count
      // anything twice. Goals aren't among them and keep their value.
      st.shots = st.shots_on_target = st.penalties_awarded = st.penalties_scored = 0;
      st.goals_conceded = st.sent_off = st.yellow_cards = 0;
      st.passes = st.passes_completed = st.key_passes = 0;
      st.tackles = st.tackles_won = st.key_tackles = 0;
      st.headers = st.headers_won = 0;
      for (MATCH_PLAYER& p : players[s]) {
        // Turns the rating into a mark in thousands, rounded to the nearest: 6499 gives 6, 6700
        // gives 7, and the result is held within 1 to 10.
        p.rating_mark = uint8_t(std::clamp((p.match_rating + 500) / 1000, 1, 10));
        // Blocked shots are kept in a counter of their own and have to be added to make the full
        // number.
        st.shots = uint8_t(st.shots + p.shots + p.shots_blocked);
        st.shots_on_target = uint8_t(st.shots_on_target + p.shots_on_target + p.blocked_on_target);
        st.penalties_awarded = uint8_t(st.penalties_awarded + p.penalties_taken);
        st.penalties_scored = uint8_t(st.penalties_scored + p.penalties_scored);
        st.goals_conceded = uint8_t(st.goals_conceded + p.goals_conceded);
        st.sent_off = uint8_t(st.sent_off + p.red_cards);
        st.yellow_cards = uint8_t(st.yellow_cards + p.bookings);
        st.passes = int16_t(st.passes + p.passes);
        st.passes_completed = int16_t(st.passes_completed + p.passes_completed);
        st.key_passes = int16_t(st.key_passes + p.key_passes);
        st.tackles = int16_t(st.tackles + p.tackles);
        st.tackles_won = int16_t(st.tackles_won + p.tackles_won);
        st.key_tackles = int16_t(st.key_tackles + p.key_tackles);
        st.headers = int16_t(st.headers + p.headers);
        st.headers_won = int16_t(st.headers_won + p.headers_won);
      }
    }
  }
  percentages_by_zone(statistics_slot(period_end));
}

void KV3_MATCH_ENGINE::percentages_by_zone(int period) {
  // Multiplying before dividing keeps the whole percent: 1 and 2 ticks give 33. With no ticks on
  // either side the answer is an even 50, which also avoids dividing by zero.
  auto share = [](int64_t a, int64_t b) { return a + b > 0 ? int(a * 100 / (a + b)) : 50; };
  // Slots 3 and 4 are refreshed on every call, next to the slot of the period itself.
  const int slots[3] = {std::clamp(period, 0, 2), 3, 4};
  for (int slot : slots) {
    int64_t total[SIDES] = {0, 0};
    for (int s = 0; s < SIDES; ++s)
      for (int z = 0; z < 3; ++z) total[s] += possession.side_zone_ticks[s][z][slot];
    const int overall = share(total[0], total[1]);
    side_stats[0].possession[slot][0] = uint8_t(overall);
    // Taking the rest from 100 makes the two sides add up exactly, as in 33 and 67, where two
    // rounded shares could fall short.
    side_stats[1].possession[slot][0] = uint8_t(100 - overall);
    // Third t from the home goal: the home side's defensive third is the away side's
    // attacking one.
    for (int t = 0; t < 3; ++t) {
      // Zones count from the attacking end of each side, hence 2 - t for the home side against t
      // for the away side. Entry 0 of a slot is the overall share and entries 1 to 3 are the
      // thirds from the home goal, in the same order for both sides.
      const int home = share(possession.side_zone_ticks[0][2 - t][slot], possession.side_zone_ticks[1][t][slot]);
      side_stats[0].possession[slot][1 + t] = uint8_t(home);
      side_stats[1].possession[slot][1 + t] = uint8_t(100 - home);
    }
  }
}

// Raises the closing events from the view of one side: a title or cup win or a semi-final won,
// else a defeat or a weak showing by the stronger side.
void KV3_MATCH_ENGINE::full_time_commentary(uint8_t side) {
  const int16_t round = fixture->round_code;
  const bool named_round = round >= 0 && round < ROUND_FIRST_NAMED_STAGE;
  // Below ROUND_FIRST_NAMED_STAGE the last digit of the code is split off, so 43 has base 40 and
  // digit 3. Other codes are compared whole.
  const int16_t base = int16_t(named_round ? round / 10 * 10 : round);
  const bool first_leg = named_round && round % 10 == ROUND_DIGIT_FIRST_LEG;
  const bool division = fixture->comp_id >= 0 && is_domestic_division(fixture->comp_id);
  int own = 0, opponents = 0;
  uint8_t away_lead = 0, aggregate = 0, leg = 0;
  const int state = get_score_state(side, own, opponents, away_lead, aggregate, leg, false);
  auto title_clinched = [&] {
    LEAGUE* league = as_league_comp(comp_object(fixture->comp_id));
    // Without a league or a club the answer is no, so neither pointer is used when null.
    return league && match_managers[side].club && league->result_clinches_title(match_managers[side].club, fixture);
  };
  auto special = [&](bool raise_it) {
    // The first leg of a semi-final decides nothing, so a lead there doesn't count as winning it.
    if (base == ROUND_SEMI_FINAL && fixture->stage <= 0 && !division && state > 0 && !first_leg) {
      if (raise_it) raise(8561, -1, int8_t(side));
      return true;
    }
    // In a division the title decides, elsewhere a won final; the league is asked only for a
    // division.
    if ((division && title_clinched()) || (!division && base == ROUND_FINAL && state > 0)) {
      if (raise_it) raise(8560, -1, int8_t(side));
      return true;
    }
    return false;
  };
  if (!special(true) && live) {
    // Level goals still count as a defeat when away_lead is set.
    if (opponents > own || (opponents == own && away_lead)) {
      raise(8480, -1, int8_t(side));
    } else {
      double total = 0;
      int count = 0;
      // Only men who took part are averaged: the starting places, and substitutes with a minute_on
      // of 0 or later.
      for (const MATCH_PLAYER& p : players[side])
        if (p.position_slot != SLOT_BEFORE_SETUP && (p.squad_no < PITCH_PLACES || p.minute_on >= 0)) {
          total += p.rating_mark;
          ++count;
        }
      const double r = count ? total / count : 0.0;
      const CLUB* home = match_managers[0].club;
      const CLUB* away = match_managers[1].club;
      const double home_rep = home ? +home->reputation : 0, away_rep = away ? +away->reputation : 0;
      // A weak average is remarked on only if the side was strong enough to expect better. An
      // average of 6 gives a factor of 1.0, so the home reputation must exceed the away one; at 5
      // half of it is enough. The away side's own reputation counts for only 0.8.
      if (side == 0 && r < 7.0 && home_rep > away_rep * (r * 0.5 - 2.0)) raise(8481, -1, 0);
      if (side == 1 && r < 6.67 && 0.8 * away_rep > home_rep * (r * 0.5 - 2.0)) raise(8481, -1, 1);
    }
  }
  if (side == 1 && !golden_goal_scored) {
    // The home side's own full-time event stands in for the plain one.
    int h_own = 0, h_opp = 0;
    uint8_t h_lead = 0, h_agg = 0, h_leg = 0;
    const int home_state = get_score_state(0, h_own, h_opp, h_lead, h_agg, h_leg, false);
    const bool home_semi = base == ROUND_SEMI_FINAL && fixture->stage <= 0 && !division && home_state > 0 && !first_leg;
    bool home_final = !division && base == ROUND_FINAL && home_state > 0;
    if (division && !home_semi) {
      LEAGUE* league = as_league_comp(comp_object(fixture->comp_id));
      home_final = league && match_managers[0].club && league->result_clinches_title(match_managers[0].club, fixture);
    }
    // The plain event is raised once per match, in the call for side 1, and only if the home side
    // has no special event of its own. A special event of the away side doesn't suppress it.
    if (!home_semi && !home_final) raise(8193, -1, -1);
  }
}

// ---- The shoot-out ----

void KV3_MATCH_ENGINE::order_penalty_takers() {
  // Both tables start empty for every shoot-out; -1 marks a place without a taker, which
  // shootout_step tests for.
  for (auto& side : penalty_chosen) std::fill(std::begin(side), std::end(side), uint8_t(0));
  for (auto& side : penalty_takers) std::fill(std::begin(side), std::end(side), int8_t(-1));
  for (int s = 0; s < SIDES; ++s) {
    const MATCH_MANAGER& manager = match_managers[s];
    // The manager's own list is used only if he is human, has a club and isn't on holiday. For a
    // reserve side he must also control that team, otherwise the automatic choice decides.
    bool human = manager.sheet_seat_flag() != 0 && manager.manager && human_manager && tactics_manager &&
                 manager.club && !human_manager->is_on_holiday(manager.manager);
    if (human && manager.reserve_side) human = human_manager->controls_reserve_team(manager.manager) != 0;
    for (int k = 0; k < PITCH_PLACES; ++k) {
      MATCH_PLAYER* taker = nullptr;
      if (human) {
        // A sheet's empty or off-the-pitch choice falls back on the restart choice.
        const uint8_t slot = tactics_manager->get_position_setting(manager.club, k, 1);
        // The range test has to come before the slot is used as an index. A man named twice on the
        // sheet is taken only the first time, and the second place goes to the automatic choice.
        if (slot < SQUAD_PLACES && players[s][slot].on_pitch() && !penalty_chosen[s][slot]) taker = &players[s][slot];
      }
      if (!taker) taker = choose_restart_taker(int8_t(s), RESTART_PENALTY, penalty_chosen[s]);
      if (!taker) {
        // When everyone available has been used, the marks are cleared and a second round begins:
        // with nine men the tenth place goes to somebody who already has one.
        std::fill(std::begin(penalty_chosen[s]), std::end(penalty_chosen[s]), uint8_t(0));
        taker = choose_restart_taker(int8_t(s), RESTART_PENALTY, penalty_chosen[s]);
      }
      // Nobody even then: the place stays empty and its kick chooses at the time.
      if (!taker) continue;
      penalty_takers[s][k] = int8_t(taker->squad_no);
      // squad_no is also the index into the side's players, which is why the place stored here
      // finds the same man again in shootout_step.
      penalty_chosen[s][taker->squad_no] = 1;
    }
  }
}

// Each call does one step: states 1 and 4 set up, 2 and 5 take a single kick, 3 and 6 store the
// result and return to 0. The caller repeats it until shootout_state is 0.
void KV3_MATCH_ENGINE::shootout_step(int) {
  SIDE_STATS* st = side_stats;
  switch (shootout_state) {
    case 1:
    case 4: {
      const bool style_a = shootout_state == 1;
      clear_pending_foul();
      if (event_handler) {
        // The old mode is kept so that the closing step can restore it; in between the handler
        // releases all its events.
        shootout_saved_mode = event_handler->mode;
        event_handler->mode = 0;
      }
      shootout_next_side = int8_t(style_a ? 1 : get_random(2));
      // The ball is released while the holder is still known, then all references from open play
      // are dropped so that none of them affects the kicks.
      if (ball_holder) ball_holder->release_ball();
      ball_holder = previous_holder = previous_passer = nullptr;
      receiver = pass_receiver = nullptr;
      delayed_challenge_countdown = 0;
      shootout_left[0] = shootout_left[1] = 5;
      shootout_taken[0] = shootout_taken[1] = 0;
      st[0].shootout_goals = st[1].shootout_goals = 0;
      order_penalty_takers();
      shootout_sudden_death = 0;
      shootout_state = int8_t(style_a ? 2 : 5);
      return;
    }
    case 2:
    case 5: {
      const bool style_a = shootout_state == 2;
      restart_kind = RESTART_NONE;
      // Once both sides have used up their kicks they get one more each, and this repeats pair by
      // pair until the shoot-out is decided.
      if (shootout_left[0] == 0 && shootout_left[1] == 0) {
        shootout_left[0] = shootout_left[1] = 1;
        shootout_sudden_death = 1;
      }
      const int s = shootout_next_side, o = 1 - s;
      // The order starts again from the first place after PITCH_PLACES kicks.
      const int place = penalty_takers[s][shootout_taken[s] % PITCH_PLACES];
      // The order was fixed at the start, so the man is checked again; if he has left the pitch,
      // another is chosen now.
      MATCH_PLAYER* kicker = place >= 0 && players[s][place].on_pitch() ? &players[s][place] : nullptr;
      if (!kicker) {
        kicker = choose_restart_taker(int8_t(s), RESTART_PENALTY, penalty_chosen[s]);
        if (!kicker) {
          std::fill(std::begin(penalty_chosen[s]), std::end(penalty_chosen[s]), uint8_t(0));
          kicker = choose_restart_taker(int8_t(s), RESTART_PENALTY, penalty_chosen[s]);
        }
      }
      // The kick is counted even if nobody can take it, so the turn still passes and the shoot-out
      // can't stall.
      ++shootout_taken[s];
      if (kicker) {
        MATCH_PLAYER* keeper = get_goalkeeper(uint8_t(o));
        kicker->busy_ticks = 0;
        kicker->action = 0;
        if (keeper) {
          keeper->busy_ticks = 0;
          keeper->action = 0;
        }
        penalty_chosen[s][kicker->squad_no] = 1;
        kicker->take_ball();
        ball_height = 0;
        // The byte is kept relative to his ability, as the named attributes are: read raw,
        // most players' came out above 200, the pressure turned negative and raised the
        // kick's score, and nine kicks in ten went in. On its 1..20 scale the pressure is
        // taken once (was twice): twice, seven kicks in ten went in, once three in four.
        const PLAYER* data = kicker->player_data;
        const int trait = data ? int(player_rating_from_value(data, int8_t(data->value_53))) : 0;
        // Pressure falls with the trait and rises as kicks run out: a draw of 10 leaves 200 - 90 =
        // 110 with five kicks left, but 200 - 50 = 150 with the last one.
        int pressure = 200 - get_random(trait) * (shootout_left[s] + 4);
        // True when a miss would lose the shoot-out: at 3 against 4 with one kick left, 4 > 3 + 1
        // - 1. This adds the larger share of pressure. In sudden death the pressure still rises,
        // but the event isn't raised.
        if (st[o].shootout_goals > st[s].shootout_goals + shootout_left[s] - 1) {
          if (!shootout_sudden_death) raise_for(8197, kicker);
          pressure += get_random(int(pressure * 2.25));
        } else if (st[s].shootout_goals + 1 > st[o].shootout_goals + shootout_left[o]) {
          if (!shootout_sudden_death) raise_for(8198, kicker);
          pressure += get_random(int(pressure * 0.75));
        }
        // States 4 to 6 settle the kick with a single shot of kind 51, whose score is lowered by a
        // draw from the pressure. The other style plays out a run-up.
        if (!style_a) {
          int16_t kind = 51, event = 0;
          const int16_t score = int16_t(kicker->get_shot_score(kind, event) - get_random(pressure));
          kicker->shoot(51, score, event, 3, 0, nullptr);
        } else {
          int8_t column = 4;
          if (data) {
            const int left = data->left_side, right = data->right_side;
            if (std::max(left, right) > 3) column = int8_t(right >= left ? 4 + get_random(2) : 4 - get_random(2));
          }
          // The kicker starts four rows from the goal line he faces: row 7 towards 11 for side 0,
          // row 4 towards 0 for side 1.
          kicker->facing = int16_t(s == 0 ? 0 : 180);
          kicker->place_in_cell(column, int8_t(s == 0 ? 7 : 4));
          if (keeper) keeper->place_in_cell(4, int8_t(s == 0 ? 11 : 0));
          // Everyone else goes to the corner cell at the far end, so nobody stands between the
          // kicker and the goalkeeper.
          for (auto& team : players)
            for (MATCH_PLAYER& p : team)
              if (p.on_pitch() && &p != kicker && &p != keeper) {
                p.place_in_cell(int8_t(s == 0 ? 0 : 8), int8_t(s == 0 ? 0 : 11));
                p.action = 10;
              }
          // In this style the pressure acts through the space he has: the more pressure, the less
          // of it, within -200 to 200.
          kicker->space = int16_t(std::clamp(200 - get_random(pressure), -200, 200));
          // The run-up ends when he chooses to shoot.
          for (int i = 0; i < 4 && ball_holder == kicker && restart_kind == RESTART_NONE; ++i)
            if (kicker->decide_on_ball(4)) break;
          // If he still has the ball after four decisions, the shot is forced, so that the kick
          // can't end without an attempt.
          if (ball_holder == kicker && restart_kind == RESTART_NONE) {
            int16_t kind = 255, event = 0;
            const int16_t score = kicker->get_shot_score(kind, event);
            kicker->shoot(kind, score, event, 4, 0, nullptr);
          }
        }
      }
      // The kick is used up before the test below, so the decision is made on the state after it.
      --shootout_left[s];
      shootout_next_side = int8_t(o);
      const int goals[SIDES] = {st[0].shootout_goals, st[1].shootout_goals};
      const int taken[SIDES] = {shootout_taken[0], shootout_taken[1]};
      if (shoot_out_decided(goals, taken)) shootout_state = int8_t(style_a ? 3 : 6);
      return;
    }
    case 3:
    case 6:
      raise(8196, -1, int8_t(st[1].shootout_goals >= st[0].shootout_goals ? 1 : 0));
      fixture->home_penalties = st[0].shootout_goals;
      fixture->away_penalties = st[1].shootout_goals;
      shootout_state = 0;
      // This restores the mode saved at the start; leaving the state by another way would keep the
      // handler releasing everything.
      if (event_handler) event_handler->mode = shootout_saved_mode;
      return;
    default:
      // Any other state, 0 included, ends at 0, so a call without a shoot-out does no harm.
      shootout_state = 0;
  }
}
