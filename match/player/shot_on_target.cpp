// A shot on target: the keeper's save bands and the scorer's bookkeeping limits.
#include <algorithm>

#include <cstring>

#include "database/database.h"
#include "database/name_record.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"

#include "match/player/match_player.h"
#include "match/player/player_math.h"
#include "match/player/shot_rules.h"
#include "match/weather.h"
#include "platform/textutil.h"

// Turns a shot's score and the keeper's save value into a percentage, sorts it into one of four
// bands and plays the band out on the shared match engine. The three saving bands return early. A
// goal is counted first and narrated afterwards, because the hat-trick and landmark lines read the
// raised tallies. A retake or a pending decision can still reverse that count on the way down, so
// the order of the later steps matters.
float goal_chance(int16_t score, int16_t save_value) {
  const float total = float(save_value) + float(score);
  if (total == 0.0f) return 0.0f;
  return 100.0f * float(score) / total;
}

// The bonus stops at 68, so a wet pitch lifts a chance to 70 at most and can't make a goal by
// itself. It only moves saves up a band: score 600 against save value 400 gives 60, a corner on a
// dry pitch, but 62 and a parry on a damp one.
SaveBand save_band(float chance, uint8_t pitch_condition) {
  // A wet ball skids off the keeper's gloves.
  if (chance <= 68.0f && (pitch_condition == PITCH_DAMP || pitch_condition == PITCH_WATERLOGGED)) chance += 2.0f;
  // A goal above 71.3 (was 71): a shot's chance a third of a point harder took the match
  // world's engine from 3.04 goals a match to 2.96, a real top division's figure.
  if (chance > 71.3f) return SaveBand::goal;
  if (chance > 61.0f) return SaveBand::parry;
  if (chance > 51.0f) return SaveBand::corner;
  return SaveBand::catch_ball;
}

// The goal or assist must already be counted when this runs. A first goal then lifts a rating of
// 5650 to 6000, while a deflected goal with one assist guarantees 5000.
void floor_scorer_rating(MATCH_PLAYER& scorer, bool deflected) {
  const int32_t floor = deflected ? trunc_int(1000.0 * (0.5 * scorer.assists + 4.5)) : 1000 * (scorer.goals + 5);
  scorer.match_rating = saturate_i16(std::max<int32_t>(scorer.match_rating, floor));
}

void grow_occasion(MATCH_PLAYER& scorer, int32_t growth) {
  // The sum is made in 64 bits so that a large growth can't overflow before it is clamped to the
  // signed byte.
  scorer.occasion = saturate_i8(int64_t(scorer.occasion) + growth);
}

namespace {

void goal_raise(KV3_MATCH_ENGINE& e, int16_t id, const MATCH_PLAYER* p, int32_t value = 0) {
  e.raise(id, int8_t(p->named_position), int8_t(p->side), -1, -1, value);
}
void goal_credit(MATCH_PLAYER* p, int amount) { p->match_rating = saturate_i16(p->match_rating + amount); }
// Action skills are recomputed only when change_form reports true, so callers should step form
// through here rather than call change_form alone.
void goal_form_step(MATCH_PLAYER* p, int step) {
  if (p->change_form(step)) p->compute_action_skills(0);
}
// The tallies and the match goals move together, and a step of -1 exactly reverses a step of 1.
// take_back relies on that.
void goal_count(MATCH_PLAYER& p, int step) {
  for (int16_t& t : p.goal_tallies) t = int16_t(t + step);
  p.goals = uint8_t(p.goals + step);
}

// The commentators' running joke: a scorer of this one surname gets a line of his own.
constexpr const char* kJokeSurname = "Fizzlewick";

bool has_joke_surname(const MATCH_PLAYER& p) {
  // A player without a name record simply doesn't match, and the comparison stops at the size of
  // the text field.
  const NAME_RECORD* name = second_name_of(p.person);
  return name && std::strncmp(name->text, kJokeSurname, sizeof name->text) == 0;
}

// The crowd's story line of each side, the first of the club's stories the goal bears out.
void goal_crowd_stories(KV3_MATCH_ENGINE& e, uint8_t scoring) {
  // The scoring side goes first. The break ends only the inner loop, so each side gets at most one
  // story, the lowest id that passes.
  for (const uint8_t side : {scoring, uint8_t(1 - scoring)})
    for (int16_t id = 8611; id <= 8623; ++id) {
      int32_t value = 0;
      if (e.may_raise_crowd_event(side, id, value)) {
        e.raise(id, -1, int8_t(side), -1, -1, value);
        break;
      }
    }
}

}  // namespace

// The shot must carry a keeper, since he is read at once, even when he is not in goal. The result
// tells the caller whether the goal stands, not whether the ball went in: a struck-off goal
// returns SHOT_SAVED.
int finish_on_target(MATCH_PLAYER& p, const SHOT_CONTEXT& s, int16_t score) {
  KV3_MATCH_ENGINE& e = *p.engine;
  MATCH_PLAYER* k = s.keeper;
  const bool penalty = s.kind == 51;
  // The keeper's engine is tested before his position is asked for; the && order matters.
  const bool keeper_in_goal = k->engine && e.get_position_code(k) == ROLE_GOALKEEPER;
  const bool retakes = s.mode == 5 || s.mode == 6;
  const uint8_t other = uint8_t(1 - p.side);
  // 1-2
  const SaveBand band = save_band(goal_chance(score, s.save_value), e.pitch_condition);
  if (band != SaveBand::goal && keeper_in_goal) {
    // A great save hides a good one, so a keeper is credited once here, on top of the band's own
    // credit below. The form step needs a draw of 0 from a range that widens with his form, so it
    // gets rarer the better his form already is.
    if (s.great_save) {
      goal_credit(k, 600);
      if (get_random((k->form + 1) * 20) == 0) goal_form_step(k, get_random(7));
    } else if (s.good_save) {
      goal_credit(k, 350);
      if (get_random(k->form * 20 + 50) == 0) goal_form_step(k, get_random(4));
    }
  }
  // Each band passes its own three event ids, and two of them double as band markers: 8465 comes
  // from parry and corner but not from a catch, and 8165 only from a catch. Changing those ids at
  // a call changes which stories are told.
  auto keeper_events = [&](int16_t great, int16_t good, int16_t plain) {
    if (s.mode == 3 || s.mode == 4) {
      e.raise(8200, -1, int8_t(p.side));
      if (s.mode == 4) e.raise(8564, -1, int8_t(p.side));
    } else if (penalty && s.mode == 1) {
      goal_raise(e, 8142, &p);
    }
    // Penalties and mode 3 kicks get this one line however good the save was.
    if (penalty || s.mode == 3) {
      goal_raise(e, 8482, k);
    } else if (s.great_save) {
      goal_raise(e, great, k);
      if (great == 8465) raise_first_story(*k, {8607, 8608, 8624, 8627, 8628, 8629});
    } else if (s.good_save) {
      goal_raise(e, good, k);
    } else if (plain == 8165) {
      // Straight at the keeper: the line is the shooter's.
      goal_raise(e, plain, &p);
      raise_first_story(p, {8606, 8625, 8626, 8631});
    } else {
      goal_raise(e, plain, k);
    }
  };
  // Two separate calls let both stories be raised; one list would stop at the first that holds.
  auto shooter_stories = [&]() {
    raise_first_story(p, {8609});
    raise_first_story(p, {8610});
  };
  switch (band) {
    case SaveBand::parry:
      keeper_events(8465, 8463, 8166);
      // A retake leaves after the commentary but before the band's rating credit and the loose
      // ball, so play doesn't run on from a kick that is to be taken again.
      if (retakes) return SHOT_RETAKE;
      if (s.mode != 2) goal_credit(k, penalty ? 1000 : 140);
      if (s.mode == 1 || s.mode == 2) {
        k->add_busy(int8_t(get_random(3) + 1));
        e.loose_ball(e.ball_x, e.ball_y, 0, int8_t(k->side), false, !penalty, &p);
        e.rebound = 1;
        if (e.restart_kind != RESTART_NONE && !penalty) {
          if (e.move_counter > 1680 || (s.build_up && s.path == 0))
            e.raise(8224, -1, int8_t(p.side));
          else if (s.path == 0 && s.yards >= 25 && s.mode == 1)
            goal_raise(e, 8094, &p, s.yards);
        }
      }
      return SHOT_SAVED;
    case SaveBand::corner:
      keeper_events(8465, 8463, 8164);
      shooter_stories();
      if (s.build_up && s.path == 0) e.raise(8224, -1, int8_t(p.side));
      if (s.mode != 2 && !retakes) goal_credit(k, penalty ? 1000 : 120);
      // Shoot-out kicks and retakes must leave before the corner is set up below, or the match
      // would restart from it.
      if (s.mode == 3 || s.mode == 4) return SHOT_SAVED;
      if (retakes) return SHOT_RETAKE;
      // Rows 12 and -1 lie one beyond the goal rows 11 and 0, which puts the ball behind the line
      // the shooter's side attacks.
      e.set_ball_cell(4, p.side == 0 ? 12 : -1);
      e.possession_side = int8_t(p.side);
      e.ball_holder = nullptr;
      e.restart_kind = RESTART_CORNER;
      e.raise(8053, -1, int8_t(p.side));
      return SHOT_SAVED;
    case SaveBand::catch_ball:
      k->add_busy(int8_t(get_random(3)));
      goal_credit(k, penalty ? 1300 : 200);
      keeper_events(8466, 8464, 8165);
      shooter_stories();
      if ((s.mode == 1 || s.mode == 2) && !penalty) {
        if (e.move_counter > 1680) {
          e.raise(8224, -1, int8_t(p.side));
        } else if (s.kind != 58 && p.shot_placement > 250) {
          goal_raise(e, 8157, &p);
          raise_first_story(p, {8606, 8625, 8626, 8631});
        } else {
          marker_lines(p, s.kind, s.old_freedom, s.marker_count, s.markers);
        }
      }
      if (retakes) return SHOT_RETAKE;
      // In the shoot-out the keeper doesn't gain possession, as there is no open play to carry on.
      if (s.mode != 3 && s.mode != 4) k->take_ball();
      return SHOT_SAVED;
    case SaveBand::goal:
      break;
  }

  // 17: a kick of the shoot-out counts for the shoot-out alone.
  if (s.mode == 3 || s.mode == 4) {
    e.side_stats[p.side].shootout_goals = uint8_t(e.side_stats[p.side].shootout_goals + 1);
    goal_raise(e, 8192, &p);
    if (s.mode == 3) e.raise(8494, -1, int8_t(p.side));
    e.scale_side_pressure(other, 1.25f);
    return SHOT_GOAL;
  }

  // 6: bookkeeping.
  const bool deflected = s.path == 2 && s.deflector;
  // These entries are limited to mode 1 because take_back reverses only the goal tallies and the
  // scoreboard. An assist or a set-piece goal entered for a goal later struck off would stay.
  if (s.mode == 1) {
    e.clear_pending_foul();
    // Whoever won the penalty gets the assist, unless he took the kick himself.
    if (penalty && e.penalty_winner && e.penalty_winner != &p)
      e.penalty_winner->assists = uint8_t(e.penalty_winner->assists + 1);
    SIDE_STATS& st = e.side_stats[p.side];
    if (e.set_piece_source == 3) st.corner_goals = uint8_t(st.corner_goals + 1);
    else if (e.set_piece_source == 6) st.direct_free_kick_goals = uint8_t(st.direct_free_kick_goals + 1);
    else st.indirect_free_kick_goals = uint8_t(st.indirect_free_kick_goals + 1);
    // Set before the scoreline section, which tests this flag ahead of every other case.
    if (e.is_golden_goal_period()) e.golden_goal_scored = 1;
    if (penalty) p.penalties_scored = uint8_t(p.penalties_scored + 1);
  }
  // A deflected goal goes on the scoreboard but not into the shooter's own tallies. Keeping the
  // choice in a constant makes take_back undo exactly what was added.
  const bool counted = !deflected;
  if (counted) goal_count(p, 1);
  // The scoreboard: every goal that stands is the side's, whoever touched it last.
  SIDE_STATS& board = e.side_stats[p.side];
  board.goals = int8_t(board.goals + 1);
  auto take_back = [&]() {
    if (counted) goal_count(p, -1);
    board.goals = int8_t(board.goals - 1);
  };
  if (s.mode == 1) {
    if (!deflected) {
      if (penalty) {
        goal_credit(&p, 700);
      } else {
        goal_credit(&p, 650);
        if (get_random((p.form + 1) * 20) == 0) goal_form_step(&p, get_random(8));
      }
      // The floor comes after the credits, so it lifts only a rating they left too low.
      floor_scorer_rating(p, false);
    } else {
      p.assists = uint8_t(p.assists + 1);
      goal_credit(&p, 275);
      if (get_random(p.form * 20 + 50) == 0) goal_form_step(&p, get_random(4));
      floor_scorer_rating(p, true);
    }
    // 7
    if (keeper_in_goal) {
      // Raised before the draw below, so this goal counts in it: the third goal conceded draws
      // from 9, the square of 3.
      k->goals_conceded = uint8_t(k->goals_conceded + 1);
      const int b88 = k->person ? k->person->determination : 0;
      const int b90 = k->person ? k->person->pressure : 0;
      if (get_random(b88) != 0 && get_random(b90) != 0) {
        const int c = k->goals_conceded;
        grow_occasion(p, get_random(c * c));
      }
      if (!penalty) goal_credit(k, -500);
      // The penalty grows with distance and is capped at 1000: a goal distance of 1 costs 375, 3
      // costs 975 and 4 would cost 1275 but stops at 1000.
      if (s.deceived) goal_credit(k, trunc_int(std::max(-300.0 * (s.goal_distance + 0.25), -1000.0)));
    }
    // 8
    MATCH_PLAYER* passer = e.previous_passer;
    if (e.pass_receiver == &p && passer && passer != &p) {
      passer->assists = uint8_t(passer->assists + 1);
      goal_credit(passer, 275);
      // A pass already marked as assisted, or a passer in action 52 or 55, earns the assist but no
      // key pass. The credit grows with the shooter's freedom: 300 gives 300 / 3 + 225 = 325. The
      // 275 added to move_counter then counts towards the build-up thresholds of the commentary
      // below.
      if (!s.assisted && passer->action != 52 && passer->action != 55) {
        passer->key_passes = uint8_t(passer->key_passes + 1);
        goal_credit(passer, p.freedom / 3 + 225);
        e.move_counter += 275;
      }
    }
  }
  // 9-10: the goal's commentary.
  if (!penalty && s.kind != 58 && !s.deceived && get_random(50) == 0 && keeper_in_goal) goal_raise(e, 8406, k);
  goal_raise(e, 8191, &p);
  MATCH_PLAYER* toucher = deflected ? s.deflector : &p;
  if (penalty) {
    goal_raise(e, s.mode == 1 ? 8143 : 8440, &p);
  } else {
    // Takes the danger out of the move so that build holds the rest. A counter of 2500 with danger
    // 1000 leaves 1500; if no earlier branch applies, danger above 900 and build above 1080 pick
    // 8214. The branches run in priority order, so moving one changes which goals it claims.
    e.move_counter -= e.danger_counter;
    const int32_t build = e.move_counter, danger = e.danger_counter;
    // A pending decision or a retake comes first, which also keeps such a goal from stepping the
    // scorer's form here.
    if (e.get_fouled_side() != -1 || retakes) {
      goal_raise(e, deflected ? 8442 : 8441, toucher);
    } else if (s.build_up && s.path == 0) {
      goal_raise(e, 8218, &p);
    } else if (danger > 1400) {
      goal_raise(e, build > 1680 ? 8211 : build > 1080 ? 8213 : 8219, &p);
      goal_form_step(&p, get_random(8));
    } else if (s.build_up && deflected) {
      goal_raise(e, 8220, &p);
      goal_raise(e, s.mode == 1 ? 8141 : 8442, toucher);
      goal_form_step(&p, get_random(6));
    } else if (danger > 900) {
      goal_raise(e, build > 1080 ? 8214 : 8216, &p);
      goal_form_step(&p, get_random(6));
    } else if (build > 1680) {
      goal_raise(e, 8217, &p);
      goal_form_step(&p, get_random(4));
    } else if (!deflected) {
      goal_raise(e, s.mode == 1 ? 8140 : 8441, &p);
      if (e.live) {
        const int draw = get_random(s.mode == 1 ? 3 : 8);
        if ((s.mode == 1 ? draw != 0 : draw == 0) && has_joke_surname(p)) goal_raise(e, 8556, &p);
      }
    } else {
      goal_raise(e, s.mode == 1 ? 8141 : 8442, toucher);
    }
  }
  if (s.outcome == 14) e.raise(8565, -1, int8_t(p.side));
  if (s.outcome == 15) e.raise(8566, -1, int8_t(p.side));
  // Tested for exactly 3, so a fourth goal doesn't repeat the line, and tested while the new goal
  // is still in the count.
  if (counted && p.goals == 3) goal_raise(e, p.debut ? 8209 : 8149, &p);
  if (retakes) {
    // The kick is taken again: the goal just counted goes with it.
    take_back();
    return SHOT_RETAKE;
  }
  int own = 0, theirs = 0;
  uint8_t away_lead = 0, aggregate = 0, first_leg = 0;
  // Read once, after the scoreboard was raised, so own includes this goal; struck_off uses own - 1
  // for the score without it.
  e.get_score_state(p.side, own, theirs, away_lead, aggregate, first_leg, false);
  // A goal scored while a decision is pending does not stand. The referee may say so at
  // any of five moments; by the last he always has.
  auto struck_off = [&](bool certain) {
    // Only mode 2 goals can be struck off. An uncertain call lets the goal through for now on a
    // draw of 0; a certain one skips the draw. Even then the goal stands if no side is marked as
    // fouled.
    if (s.mode != 2) return false;
    if (!certain) {
      const int now = get_random(3);
      if (now == 0) return false;
    }
    if (e.get_fouled_side() == -1) return false;
    e.raise(8429, -1, int8_t(p.side));
    // Kept before the free kick is awarded, so the branches below don't depend on what the award
    // does to the fouled side.
    const int8_t favoured = e.get_fouled_side();
    e.award_free_kick();
    if (favoured == int8_t(p.side)) {
      e.raise(8415, -1, int8_t(p.side));
      if (get_random(own - theirs + 3) > 0) e.raise(8409, -1, int8_t(p.side));
      e.spread_pressure(&p, 3.0f);
    } else if (own - 1 == theirs || own - 1 == theirs + 1) {
      // Without the goal his side would be level or one ahead: 2-1 falls back to 1-1, and 3-1 to
      // 2-1.
      if (get_random(40) == 0) e.raise(8409, -1, int8_t(p.side));
      e.spread_pressure(&p, 1.45f);
    }
    p.protest_decision(0);
    take_back();
    return true;
  };
  // Each early return cuts off the commentary still to come, so the checks are spread between the
  // lines to vary when the decision arrives.
  if (struck_off(false)) return SHOT_SAVED;
  // With yards in steps of five, 20 and 25 give 8095, 30 to 40 give 8096, and 45 or more give
  // 8097.
  if (s.path == 0 && s.yards >= 20)
    goal_raise(e, s.yards <= 25 ? 8095 : s.yards <= 40 ? 8096 : 8097, &p, s.yards);
  if (struck_off(false)) return SHOT_SAVED;

  // 11: landmarks of the scorer's goal tallies.
  if (counted) {
    // The tallies already include this goal, and only the first landmark that fits is told. With
    // t0 at 50 and t1 at 10, the multiple of ten in t1 wins and the fifty goes unmentioned.
    const int t0 = p.goal_tallies[0], t1 = p.goal_tallies[1], t2 = p.goal_tallies[2], t3 = p.goal_tallies[3],
              t4 = p.goal_tallies[4];
    // Zero divides evenly by any step, so the t > 0 test keeps an empty tally from counting as a
    // landmark.
    auto round = [](int t, int step) { return t > 0 && t % step == 0; };
    if (p.debut && p.goals == 1) {
      if (p.try_event_once(8630)) goal_raise(e, 8630, &p);
      else goal_raise(e, 8208, &p, t0);
    } else if (t0 == 1) {
      goal_raise(e, 8207, &p);
    } else if (t1 == 1) {
      goal_raise(e, 8203, &p);
    } else if (t3 == 1) {
      goal_raise(e, 8210, &p);
    } else if (round(t1, 10)) {
      goal_raise(e, 8203, &p, t1);
    } else if (t0 == 50 || round(t0, 100)) {
      goal_raise(e, 8202, &p, t0);
    } else if (t2 != t0 && (t2 == 50 || round(t2, 100))) {
      goal_raise(e, 8204, &p, t2);
    } else if (t3 != t2 && round(t3, 100)) {
      goal_raise(e, 8205, &p, t3);
    } else if (t4 == 1 || round(t4, 5)) {
      goal_raise(e, 8206, &p, t4);
    }
    raise_first_story(p, {8607, 8608, 8609, 8624, 8627, 8628, 8629});
  }
  if (struck_off(false)) return SHOT_SAVED;
  // 12: a keeper caught out of position.
  if (s.keeper_state != 0 && keeper_in_goal && !e.keeper_flag) goal_raise(e, 8161, k, s.keeper_state);
  if (struck_off(false)) return SHOT_SAVED;

  // The scoreline. A first leg says nothing of the tie; a lead on away goals counts as
  // the one goal that decides it, and a level aggregate keeps a draw from mattering.
  const int minute = e.tick / 11;
  // There are 11 ticks to a minute, so 990 is minute 90. The flag separates the closing minutes of
  // normal time from extra time, where the later limits of 106 and 110 apply.
  const bool normal_time = e.period_end == 990;
  // The lead after the goal: 1 means it put the side ahead, 0 that it levelled the score.
  const int lead = own - theirs;
  if (e.golden_goal_scored) {
    e.raise(8146, -1, int8_t(p.side));
  } else if (!first_leg && lead == 2 && ((minute >= 70 && normal_time) || minute >= 106)) {
    e.raise(8144, -1, int8_t(p.side));
    e.scale_side_pressure(other, 1.55f);
  } else if (!first_leg && (lead == 1 || away_lead) && ((minute >= 80 && normal_time) || minute >= 110)) {
    e.raise(8145, -1, int8_t(p.side));
    e.scale_side_pressure(other, 1.45f);
  } else if (!first_leg && lead == 0 && !away_lead && minute >= 70 && !aggregate) {
    const bool late = (minute >= 85 && minute <= 89) || minute >= 115;
    const bool fewer = e.count_players_on_pitch(p.side) < e.count_players_on_pitch(other);
    if (fewer)
      e.raise(late ? 8153 : 8151, -1, int8_t(p.side));
    else
      e.raise(late ? 8152 : 8150, -1, int8_t(p.side));
    // An equaliser weighs more on the other side when it comes late or from a side with fewer men:
    // 1.35 in the plain case, 1.65 with both.
    e.scale_side_pressure(other, fewer ? (late ? 1.65f : 1.4f) : (late ? 1.45f : 1.35f));
  } else if (!first_leg && (lead == -1 || lead == -2) &&
             (minute >= 80 || (minute >= 70 && own == 1) || (minute >= 60 && own == 1 && theirs == 3))) {
    // The goal only narrows the gap, and the closer the score the later it counts: 1-3 from minute
    // 60, 1-2 from 70, and other deficits of one or two from 80.
    e.raise((minute >= 85 && minute <= 89) || minute >= 115 ? 8155 : 8154, -1, int8_t(p.side));
  } else if (away_lead && minute < 80) {
    e.raise(8156, -1, int8_t(p.side));
    e.scale_side_pressure(other, 1.45f);
  }
  // The last moment to strike the goal off. Whatever follows, the crowd stories and the kick-off
  // included, is for a goal that stands.
  if (struck_off(true)) return SHOT_SAVED;

  // The keeper fooled, the crowds' stories, and the scoring side's manager.
  if (s.deceived && s.keeper_state == 0 && keeper_in_goal) goal_raise(e, 8405, k);
  goal_crowd_stories(e, p.side);
  const int margin = get_random(5);
  if (lead > margin + 2 && get_random(7) == 0) {
    e.raise(8471, -1, int8_t(p.side));
  } else {
    // The two draws are stored in turn because C++ doesn't fix the order in which the operands of
    // a comparison are evaluated. The later the minute, the likelier the line.
    const int late = get_random(minute);
    const int calm = get_random(50);
    if (late > calm) e.raise(8470, -1, int8_t(p.side));
  }
  // 16: the kick-off.
  e.possession_side = int8_t(other);
  e.ball_holder = nullptr;
  e.restart_kind = RESTART_KICK_OFF;
  e.kickoff_announced = 0;
  return SHOT_GOAL;
}
