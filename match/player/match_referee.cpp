// The referee: his starting score, handballs, challenges, cards, offsides and conduct.
// Every decision draws in the order written here; tests script the draws.
#include <algorithm>
#include <cmath>

#include "database/official.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "platform/numeric.h"
#include "platform/textutil.h"

namespace {

constexpr uint8_t REASON_PROFESSIONAL = 9;

// These multipliers leave through the weight argument of the punish methods, next to the card
// code. They grow with the sanction, except that the largest is kept for a man already off the
// pitch.
constexpr float WEIGHT_LIGHT_FOUL = 1.25f, WEIGHT_FOUL = 1.5f, WEIGHT_BOOKING = 2.0f, WEIGHT_SECOND_BOOKING = 3.5f,
                WEIGHT_RED = 5.0f, WEIGHT_OFF_PITCH = 10.0f;

constexpr int16_t SCORE_MISSED = 250, SCORE_JUDGED = 175, SCORE_PLAY_ON = 25, SCORE_LOST_CONTROL = 150,
                  SCORE_MISSED_OFFSIDE = 75, SCORE_WRONG_FAR = 25, SCORE_WRONG_NEAR = 15, SCORE_CLOSE_CALL = 15;

// The sum is formed in int and narrowed back without a clamp. The highest starting score, 7750,
// leaves 25017 points of room below the int16_t limit.
void add_score(int16_t& score, int delta) { score = int16_t(score + delta); }

// A foul is pending while advantage is played: the referee then sees nothing more.
bool advantage_pending(const KV3_MATCH_ENGINE* engine) {
  // Both the kind and the offender must be set, and a missing engine counts as no advantage. The
  // judging methods test this before they draw, so a pending foul uses up none of the scripted
  // draws.
  return engine && engine->pending_foul.kind != 0 && engine->pending_foul.offender;
}

bool in_own_area(const MATCH_PLAYER* p) {
  return KV3_MATCH_ENGINE::is_in_own_penalty_area(p->side, p->grid_x, p->grid_y);
}

bool in_either_area(const MATCH_PLAYER* p) {
  return KV3_MATCH_ENGINE::is_in_own_penalty_area(0, p->grid_x, p->grid_y) ||
         KV3_MATCH_ENGINE::is_in_own_penalty_area(1, p->grid_x, p->grid_y);
}

bool has_card(const MATCH_PLAYER* p) { return p->bookings != 0 || p->red_cards != 0; }

// The slot depends on the cards held before this decision, so call it before any card count
// changes. A man with one booking who is sent off gets the reason in the second slot, a man
// without a card in the first.
void store_reason(MATCH_PLAYER* p, uint8_t reason) {
  if (has_card(p))
    p->second_card_reason = reason;
  else
    p->first_card_reason = reason;
}

// A booking costs rating, less late in the match.
void apply_minute_factor(const KV3_MATCH_ENGINE* engine, MATCH_PLAYER* p) {
  // Up to minute 45 the full 225 is lost. After that the loss shrinks as 45 / minute: at minute 60
  // the factor is 0.75 and 168 is lost, at minute 90 it is 0.5 and 112 is lost. Without an engine
  // the minute is 0, which means the full loss.
  const int minute = engine ? engine->tick / TICKS_PER_MINUTE : 0;
  const float x = minute < 46 ? 1.0f : 45.0f / float(minute);
  p->match_rating = int16_t(p->match_rating + trunc_int(-225.0f * x));
}

// A first or a second booking.
void book(MATCH_PLAYER* p, uint8_t reason, uint8_t& code, float& weight) {
  // A second booking leaves bookings at 1, so only the returned code tells the caller that this
  // was the second. The rating is not touched here; callers lower it themselves.
  if (p->bookings != 0) {
    code = CARD_SECOND_BOOKING;
    weight = WEIGHT_SECOND_BOOKING;
    p->second_card_reason = reason;
  } else {
    p->bookings = 1;
    code = CARD_BOOKING;
    weight = WEIGHT_BOOKING;
    p->first_card_reason = reason;
  }
}

// The harshness bonus of the challenge table and of conduct.
int harshness_bonus(uint8_t harshness) {
  // The tests run from the top down, so each one needs only its lower bound: 13 to 18 gives 1, 7
  // to 12 gives 0, and 0 to 2 falls through to -2.
  if (harshness >= 19) return 2;
  if (harshness >= 13) return 1;
  if (harshness >= 7) return 0;
  if (harshness >= 3) return -1;
  return -2;
}

// Clamping before the narrowing keeps a large severity large: 130 becomes 127, where a bare cast
// would wrap it to -126.
int8_t to_severity(int value) { return int8_t(std::clamp(value, -128, 127)); }

int ref_random(int n) { return get_random(n); }
// The range is cut to a whole number before the draw, so 150 / 1.4 = 107.1 draws from 107 and any
// range below 1 draws from 0.
int ref_random_f(float n) { return get_random(trunc_int(n)); }

}  // namespace

// Must run before any judging, since the other methods read engine, official and match_score. Both
// pointers may be null: the methods then skip the draws and bonuses that need them.
void MATCH_REFEREE::setup(KV3_MATCH_ENGINE* match_engine, OFFICIAL* match_official) {
  engine = match_engine;
  official = match_official;
  if (!official) {
    match_score = 5000;
    return;
  }
  const int a = official->match_ability();
  static constexpr int kRanges[] = {350, 300, 250, 200, 150};
  static constexpr int16_t kScores[] = {7750, 7250, 6750, 6250, 5750};
  match_score = 5250;
  for (int i = 0; i < 5; ++i) {
    // Each tier has its own draw and the first success ends the loop, so setup uses one to five
    // draws. With ability 175 the top tier succeeds on about half the draws from 350. If all five
    // fail, the 5250 set above stands.
    if (ref_random(kRanges[i]) < a) {
      match_score = kScores[i];
      return;
    }
  }
}

// The outputs are written only when the handball is given; on false the caller's values stay as
// they were. Severity is at least 1, and its range widens with the fouls the player has already
// made.
bool MATCH_REFEREE::spot_handball(MATCH_PLAYER* player, int16_t action, uint8_t& code_out, int8_t& severity_out) {
  if (advantage_pending(engine)) return false;
  const bool keeper = engine && engine->get_position_code(player) == ROLE_GOALKEEPER;
  if (keeper && in_own_area(player)) return false;
  // The greater the attention, the wider the range and the rarer a miss. Without an official the
  // draw is not made at all, which shifts every later scripted draw by one.
  if (official && ref_random(official->attention() + 15) == 0) {
    add_score(match_score, -SCORE_MISSED);
    return false;
  }
  // About three in four handballs in the player's own area are waved away here, before the referee
  // earns his points for judging.
  if (in_own_area(player) && ref_random(4) != 0) return false;
  add_score(match_score, SCORE_JUDGED);
  bool given;
  // Action 37 is given about 19 times in 20, any other about once in 155 and only with the ball
  // higher than 1. The draw stands before the height test, so it is used up even when the ball is
  // low.
  if (action == 37)
    given = ref_random(20) != 0;
  else
    given = ref_random(155) == 0 && engine && engine->ball_height > 1;
  if (!given) return false;
  severity_out = to_severity(ref_random(player->fouls) + 1);
  // A plain foul for now: the card, if any, is punish_handball's to give.
  code_out = HANDBALL_CODE;
  return true;
}

void MATCH_REFEREE::punish_handball(MATCH_PLAYER* player, uint8_t& code, int16_t reason, int8_t severity,
                                    bool professional, float& weight) {
  weight = WEIGHT_FOUL;
  // The foul is counted for side and player before the card question, so the early return below
  // skips only the card and the rating loss.
  if (engine) ++engine->side_stats[player->side].fouls;
  ++player->fouls;
  if (code != CARD_FOUL || (engine && engine->no_cards)) return;
  const uint8_t why = uint8_t(reason);
  const bool keeper = engine && engine->get_position_code(player) == ROLE_GOALKEEPER;
  if (!professional && !keeper) {
    // With draws of 0 to n - 1 a red needs a severity of at least 10. Up to 3 the player always
    // gets off with 25 rating points, and from 8 on he is at least booked; between the two the
    // second draw decides.
    if (ref_random(15) + 9 < severity) {
      player->match_rating = int16_t(player->match_rating - 1000);
      code = CARD_RED;
      weight = WEIGHT_RED;
    } else if (ref_random(5) + 3 >= severity) {
      player->match_rating = int16_t(player->match_rating - 25);
    } else {
      apply_minute_factor(engine, player);
      book(player, why, code, weight);
    }
    return;
  }
  const int d = ref_random(3000);
  // One draw splits three ways: above 475, about 84 in 100, is the professional card; 51 to 475 is
  // a booking; 50 or less is a booking too in his own area, but no card outside it.
  if (d > 475) {
    player->match_rating = int16_t(player->match_rating - 750);
    code = CARD_PROFESSIONAL_HANDBALL;
    weight = WEIGHT_RED;
    store_reason(player, REASON_PROFESSIONAL);
  } else if (d <= 50 && !in_own_area(player)) {
    // No card.
  } else {
    player->match_rating = int16_t(player->match_rating - 375);
    book(player, why, code, weight);
  }
}

// Decides only whether there is a foul, how severe it is and whether the victim is upset; cards
// are left to punish_foul. severity_out is read as well as written: the caller's value is the
// starting point, and the early returns leave it unchanged.
uint8_t MATCH_REFEREE::judge_challenge(MATCH_PLAYER* fouler, MATCH_PLAYER* fouled, int16_t attack_kind,
                                       int16_t extra, int8_t& type_out, int8_t& severity_out, uint8_t& upset_out) {
  type_out = 0;
  upset_out = 0;
  if (advantage_pending(engine)) return CARD_NONE;
  if (official && ref_random(official->attention() + 15) == 0) {
    add_score(match_score, -SCORE_MISSED);
    return CARD_NONE;
  }
  add_score(match_score, SCORE_JUDGED);
  const bool play_on_kind = attack_kind == 12 || attack_kind == 21 || attack_kind == 42;
  // A lenient official narrows the range and so lets play go on more often. The draw is made only
  // for these three kinds and only outside both areas.
  if (official && play_on_kind && !in_either_area(fouler) && ref_random(50 - official->lenience()) == 0) {
    add_score(match_score, SCORE_PLAY_ON);
    return CARD_NONE;
  }
  if ((play_on_kind || attack_kind == 46) && in_either_area(fouler) && ref_random(3) != 0) return CARD_NONE;

  // Upset: the more sporting the fouled player, the rarer; a foul by his retaliation target
  // upsets him three times as easily.
  const bool fouler_in_area = in_own_area(fouler);
  // The range of the upset draw is w * sportsmanship^1.5 / v. With sportsmanship 9 the power is
  // 27: 540 in open play, 180 when the fouler is the retaliation target, 135 when the fouler
  // stands in his own area.
  const float w = fouler_in_area ? 5.0f : 20.0f;
  const float s92 = fouled->person ? float(fouled->person->sportsmanship) : 0.0f;
  const float v = fouled->retaliation_target == fouler ? 3.0f : 1.0f;
  const bool upset = ref_random_f(w * std::pow(s92, 1.5f) / v) == 0;
  if (upset) {
    fouled->feeling_for_opponent = int16_t(fouled->feeling_for_opponent - 4);
    upset_out = 1;
  }

  // Leniency d: the larger, the likelier a foul is given.
  float d = 1.0f;
  int k = 0;
  int severity = severity_out;
  if (official) {
    const uint8_t harsh = official->harshness();
    // The base is 1.0 at harshness 10 and bends there: 0 gives 0.5, while 20 gives 2.0. The
    // subtraction runs in int, so values below 10 turn negative instead of wrapping.
    const float g = harsh > 10 ? float(harsh) * 0.1f : float(harsh - 10) * 0.05f + 1.0f;
    const float away = engine ? float(engine->away_factor[fouler->side]) : 0.0f;
    d = g + away / (float(official->tolerance()) * 0.5f + 3.0f);
    // A fouler who is already booked gets some severity taken off, less of it from a harsh
    // official: at harshness 10 the draw of 0 to 10 divided by 5 removes 0 to 2.
    if (fouler->bookings != 0) severity -= ref_random(21 - harsh) / 5;
    if (upset) d *= 1.5f - float(ref_random(official->attention())) * 0.0625f;
    k = harshness_bonus(harsh);
    // With tolerance 10 this starts at the side's 16th foul. It then applies to each further
    // challenge judged, costing score every time and raising d by a factor of 1.3 to 1.6.
    if (engine && engine->side_stats[fouler->side].fouls > official->tolerance() + 5) {
      add_score(match_score, -SCORE_LOST_CONTROL);
      ++k;
      d *= float(6 - ref_random(4)) * 0.1f + 1.0f;
    }
  }
  // The clamp keeps d positive and bounded, because the cases below divide by it as well as
  // multiply by it.
  d = std::clamp(d, 0.1f, 10.0f);

  const int h = fouler->fouls;
  const bool keeper_fouled = engine && engine->get_position_code(fouled) == ROLE_GOALKEEPER;
  // The cases call this before their draw, so the fouler's feeling drops even when no foul is
  // given.
  auto feel = [&](int amount) { fouler->feeling_for_opponent = int16_t(fouler->feeling_for_opponent - amount); };
  bool given = false;
  int added = 0;
  int8_t type = 0;
  uint8_t code = CARD_FOUL;
  // Two patterns share d. Where the range is divided by d and the draw must be 0, fouls are rare:
  // kind 12 is given once in 150 at d = 1 and once in 75 at d = 2. Where it is multiplied and the
  // draw must not be 0, they are common: kind 42 is given 5 times in 6 at d = 1, 11 in 12 at d =
  // 2.
  switch (attack_kind) {
    case 1:
      if ((given = ref_random_f(10000.0f / d) == 0)) added = ref_random(h) + 1, type = 4;
      break;
    case 12:
      if ((given = ref_random_f(150.0f / d) == 0)) added = ref_random(h) + 1, type = 4, code = CARD_LIGHT_FOUL;
      break;
    case 19: case 33: case 34:
      given = ref_random_f(75.0f / d) == 0 || (extra == 108 && ref_random(upset ? 2 : 6) == 0);
      // In the fouler's own area a foul must also survive this second draw, which keeps penalties
      // for these kinds scarce.
      if (given && fouler_in_area) given = ref_random_f(18.0f / d) == 0;
      if (given) added = ref_random(h) + ref_random(5) + k, type = 7;
      break;
    case 21: case 56:
      given = ref_random_f(150.0f / d) == 0 || (keeper_fouled && ref_random(5) == 0);
      if (given) added = ref_random(h) + 1, type = 4;
      break;
    case 35: case 36:
      if ((given = ref_random_f(150.0f / d) == 0)) added = ref_random(h) + 1, type = 4;
      break;
    case 41:
      if ((given = ref_random_f(100.0f / d) == 0)) added = ref_random(h) + 2, type = 7;
      break;
    case 42:
      feel(4);
      if ((given = ref_random_f(6.0f * d) != 0)) added = ref_random(h) + 4, type = 4;
      break;
    case 43:
      feel(3);
      if ((given = ref_random_f(14.0f * d) != 0)) added = ref_random(h) + 3, type = 4, code = CARD_LIGHT_FOUL;
      break;
    case 44:
      feel(12);
      // The floor of 50 keeps a small d from making this kind easy to get away with: at most about
      // one in 50 goes unpunished.
      if ((given = ref_random_f(std::max(10.0f * d, 50.0f)) != 0)) added = k + ref_random(h + 20) + 9, type = 10;
      break;
    case 45:
      feel(4);
      given = ref_random_f(20.0f * d) != 0;
      if (given && fouler_in_area) given = ref_random(18) == 0;
      if (given) added = k + ref_random(h) + 4, type = 7;
      break;
    case 46:
      feel(1);
      given = ref_random_f(6.0f * d) != 0 || (keeper_fouled && ref_random(100) != 0);
      if (given) added = k + ref_random(h) + 1, type = 4;
      break;
    case 47:
      feel(9);
      if ((given = ref_random_f(std::max(10.0f * d, 100.0f)) != 0)) added = k + ref_random(h) + 9, type = 5;
      break;
    case 48:
      feel(100);
      if ((given = ref_random_f(500.0f * d) != 0)) added = k + ref_random(h) + 20, type = 11;
      break;
    case 49:
      feel(200);
      if ((given = ref_random_f(1000.0f * d) != 0)) added = k + ref_random(h + 10) + 20, type = 11;
      break;
    case 50:
      feel(60);
      if ((given = ref_random_f(1000.0f * d) != 0)) added = k + ref_random(h) + 18, type = 11;
      break;
    case 95:
      feel(12);
      if ((given = ref_random_f(10.0f * d) != 0)) added = k + ref_random(h + 7) + 3, type = 5;
      break;
    case 96:
      feel(25);
      if ((given = ref_random_f(20.0f * d) != 0)) added = k + ref_random(h + 20) + 9, type = 5;
      break;
    case 97:
      feel(25);
      if ((given = ref_random_f(2.0f * d) != 0)) added = k + ref_random(h) + 20, type = 5;
      break;
    default:
      break;
  }
  if (given) {
    severity += added;
    type_out = type;
  } else {
    code = CARD_NONE;
  }
  severity_out = to_severity(severity);

  // A provocation winds the fouled player up; he may take the fouler as his target.
  if (KV3_MATCH_ENGINE::is_restricted_action(uint8_t(attack_kind))) {
    // Uses the clamped severity: 10 scales agitation by 3. This runs whether or not the foul was
    // given, and the second temper test is made only after the first has failed him.
    fouled->scale_agitation(1.0f + 0.2f * float(severity_out));
    if (fouled->loses_temper(1, fouler)) {
      fouled->composure = int8_t(fouled->composure + 1);
      if (fouled->loses_temper(2, fouler)) fouled->retaliation_target = fouler;
    }
  }
  return code;
}

// Turns the code from judge_challenge into the final one. code is both input and output, and it
// stays as it came when the foul earns no card.
void MATCH_REFEREE::punish_foul(MATCH_PLAYER* fouler, MATCH_PLAYER* fouled, uint8_t& code, int16_t reason,
                                int8_t severity, bool professional, float& weight) {
  weight = WEIGHT_FOUL;
  // Nothing is counted and no draw is made for a man who is off the pitch; only the weight
  // changes.
  if (!fouler->on_pitch()) {
    weight = WEIGHT_OFF_PITCH;
    return;
  }
  const bool no_cards = engine && engine->no_cards;
  const uint8_t why = uint8_t(reason);
  if (code == CARD_LIGHT_FOUL) {
    weight = WEIGHT_LIGHT_FOUL;
    if (engine) ++engine->side_stats[fouler->side].fouls;
  } else if (code == CARD_FOUL) {
    if (no_cards) return;
    if (engine) ++engine->side_stats[fouler->side].fouls;
    if (professional) {
      const int e = ref_random(3000);
      if (e > 375) {
        fouler->match_rating = int16_t(fouler->match_rating - 750);
        code = CARD_PROFESSIONAL_FOUL;
        weight = WEIGHT_RED;
        store_reason(fouler, REASON_PROFESSIONAL);
      } else if (e > 50 || in_own_area(fouler)) {
        apply_minute_factor(engine, fouler);
        book(fouler, why, code, weight);
      }
    } else if (ref_random(15) + 7 < severity) {
      fouler->match_rating = int16_t(fouler->match_rating - 1000);
      code = CARD_RED;
      weight = WEIGHT_RED;
      store_reason(fouler, why);
    } else if (ref_random(20) < severity) {  // most fouls go unpunished: one in seven or eight is booked
      apply_minute_factor(engine, fouler);
      book(fouler, why, code, weight);
    } else {
      fouler->match_rating = int16_t(fouler->match_rating - 25);
    }
  } else {
    return;
  }
  if (no_cards) return;
  // Raised last, so this foul widens the severity range of the next one and not its own.
  ++fouler->fouls;
  if (fouled) ++fouled->fouled;
}

// Returns the first man of the side judged offside, in array order, or null. Each man looked at
// may use draws, so the order of the players array is part of the scripted sequence.
MATCH_PLAYER* MATCH_REFEREE::find_offside_player(uint8_t side, int8_t from_row, int8_t to_row,
                                                 MATCH_PLAYER* passer) {
  if (!engine || side > 1 || advantage_pending(engine)) return nullptr;
  const int line = engine->offside_line[side];
  // Side 0 plays toward higher rows and side 1 toward lower ones. Only a ball played forward that
  // reaches the offside line can count.
  if (side == 0 ? !(to_row > from_row && to_row >= line) : !(to_row < from_row && to_row <= line)) return nullptr;
  if (passer && engine->count_players_beyond_row(from_row, side, false) < 1) return nullptr;
  if (official && ref_random(official->offside_attention() + 25) == 0) {
    add_score(match_score, -SCORE_MISSED_OFFSIDE);
    return nullptr;
  }
  const bool passer_in_box = passer && KV3_MATCH_ENGINE::is_in_own_penalty_area(1 - side, passer->grid_x, passer->grid_y);
  for (MATCH_PLAYER& p : engine->players[side]) {
    if (!p.on_pitch() || &p == passer) continue;
    // From inside the box only the men near the middle of the target row are judged.
    if (passer_in_box && table_distance(4 - p.grid_x, to_row - p.grid_y) > float(ref_random(4) + 1)) continue;
    // Rows counted toward the goal he attacks: -2 and -1 short of the line, 0 on it, above beyond.
    const int past = side == 0 ? p.grid_y - line : line - p.grid_y;
    const int s3 = p.skill_draws[DRAW_OFF_THE_BALL];
    if (past == -2) {
      // Wrong flags get rarer with the off-the-ball draw s3. Two rows short, s3 = 10 gives one in
      // 560; one row short, s3 = 5 gives one in 150.
      if (ref_random(6 * s3 + 500) == 0) {
        add_score(match_score, -SCORE_WRONG_FAR);
        return &p;
      }
    } else if (past == -1) {
      if (ref_random(s3 * s3 * s3 + 25) == 0) {
        add_score(match_score, -SCORE_WRONG_NEAR);
        return &p;
      }
    } else if (past == 0) {
      // Level with the line, s3 = 5 is flagged on two draws in three and then on 12 of 18, so 4
      // times in 9. From s3 = 17 up he is never flagged here.
      if (ref_random(3) != 0 && s3 < ref_random(18)) {
        add_score(match_score, SCORE_CLOSE_CALL);
        return &p;
      }
    } else if (past > 0) {
      if (s3 < ref_random(100)) return &p;
    }
  }
  return nullptr;
}

// c adds up past fouls, harshness and the kind of offence, and is then tried against a red and
// after that a booking. Kind 1 with no fouls and a neutral official gives 4: too low for a red,
// enough for a booking on 2 draws of 5.
void MATCH_REFEREE::judge_conduct(MATCH_PLAYER* player, uint8_t& code, int kind, bool no_card) {
  code = CARD_NONE;
  int c = ref_random(player->fouls);
  if (official) c += harshness_bonus(official->harshness());
  uint8_t reason;
  switch (kind) {
    case 1: case 6: c += 4; reason = 5; break;
    case 2: c += 10; reason = 8; break;
    case 3: c += 7; reason = 1; break;
    case 4: case 5: c += 100; reason = 12; break;
    default: reason = uint8_t(kind); break;
  }
  // A booked man is usually let off with a word for these two kinds; the more lenient the
  // official, the likelier.
  if (player->bookings != 0 && (kind == 1 || kind == 6) && official && ref_random(official->lenience()) != 0) {
    code = CARD_WORD;
    return;
  }
  const bool may_card = player->on_pitch() && !no_card;
  if (ref_random(15) + 7 < c) {
    if (may_card) {
      player->match_rating = int16_t(player->match_rating - 1000);
      code = CARD_RED;
      store_reason(player, reason);
    } else if (reason == 8 || reason == 12) {
      if (player->bookings + player->red_cards > 1)
        player->second_card_reason = reason;
      else
        player->first_card_reason = reason;
    }
    return;
  }
  // The draw comes before the may_card test, so it is used up even if no card can be shown. An
  // earlier booking widens the range from 5 to 8 and makes the next one less likely.
  if (ref_random(3 * player->bookings + 5) + 2 < c) {
    if (!may_card) return;
    apply_minute_factor(engine, player);
    // book needs somewhere to put a weight, but conduct has no use for it and drops it.
    float weight = 0;
    book(player, reason, code, weight);
    return;
  }
  if (may_card) code = CARD_WORD;
}
