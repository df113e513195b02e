// The referee's verdicts at a stoppage on the fouls of the incidents just played, the
// injuries incidents cause, and the injured players' side at the next stoppage.
#include <algorithm>

#include "database/database.h"
#include "database/player.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"

namespace {
// The aggression a challenger brings into a knock.
float aggression_of(const MATCH_PLAYER* p) { return p->match_attributes[ATTR_AGGRESSION]; }

// The chance factor of a challenge kind on the player on the ball, and its effect on the
// severity.
float challenge_factor(int16_t kind, float& severity_factor) {
  // Kinds 34, 44 and 47 are the ones that raise this; the rest leave the drawn severity as it is.
  severity_factor = 1.0f;
  switch (kind) {
    case 1: return 1.0f / 28;
    case 12: return 1.0f / 11;
    case 19: case 33: case 45: case 46: return 0.1f;
    case 21: return 1.0f / 15;
    case 34: severity_factor = 1.1f; return 0.125f;
    case 41: return 0.125f;
    case 42: return 0.02f;
    case 43: return 0.0625f;
    case 44: severity_factor = 2.0f; return 5.0f / 9;
    case 47: severity_factor = 2.0f; return 10.0f / 21;
    default: return 0.2f;
  }
}

// A class drawn for a player hurt on his own: 0..2 foot, 3..5 knee, 6..7 thigh, 8..9 shin,
// 10 groin.
int alone_class(int r) { return r <= 2 ? 1 : r <= 5 ? 3 : r <= 7 ? 4 : r <= 9 ? 2 : 5; }
}  // namespace

// Works in two calls. With a player, state 0 lets him confront the opponents and moves to 1 once a
// foul is listed; with null, state 1 punishes the listed fouls and moves to 2. A call that does
// not fit the state does nothing.
void KV3_MATCH_ENGINE::stoppage_incident(MATCH_PLAYER* player) {
  if (player) {
    if (incident_state != 0) return;
    player->confront_opponents(0);
    if (stoppage_foul_count > 0) incident_state = 1;
    return;
  }
  if (incident_state != 1) return;
  handle_pending_fouls();
  incident_state = 2;
}

void KV3_MATCH_ENGINE::handle_pending_fouls() {
  const int count = std::min<int>(stoppage_foul_count, MAX_STOPPAGE_FOULS);
  for (int i = 0; i < count; ++i) {
    const STOPPAGE_FOUL foul = stoppage_fouls[i];
    MATCH_PLAYER* offender = foul.offender;
    if (!offender) continue;
    const int8_t side = int8_t(offender->side);
    const int8_t other = int8_t(1 - side);

    // 1. The card.
    uint8_t code = CARD_FOUL;
    float weight = 1.5f;
    ref_punish_foul(offender, foul.victim, code, foul.extra, foul.severity, false, weight);

    // 2. Its event.
    int16_t event = 0;
    if (code == CARD_BOOKING) {
      event = 8185;
    } else if (code == CARD_SECOND_BOOKING || code == CARD_RED) {
      event = code == CARD_SECOND_BOOKING ? 8183 : 8184;
      goalkeeper_lost[side] = get_position_code(offender) == ROLE_GOALKEEPER ? 1 : 0;
    } else {
      // The draw is 2 to 8, so severity 2 or less raises no event and 9 or more does while the
      // offender is on the pitch. Severity 5 gets one on draws 2, 3 and 4, three times in seven.
      const int spared = get_random(7) + 2;
      if (!(spared >= foul.severity || !offender->on_pitch())) event = 8458;
    }

    // 3. The fouled side's reaction and the verdict.
    if (event) {
      const int a = get_random(foul.severity);
      const int b = get_random(20);
      if (a > b) raise(8437, 0, other);
      raise(8457, int8_t(offender->squad_no), side);
      raise(event, int8_t(offender->squad_no), side);
    }

    // 4. What follows.
    const bool sent_off = code == CARD_SECOND_BOOKING || code == CARD_RED;
    // Fouls by these actions end here: a sent-off player still leaves, but the follow-up events
    // and the side's agitation are skipped.
    if (is_restricted_action(uint8_t(foul.action))) {
      if (sent_off) player_leaves_pitch(offender, false);
      continue;
    }
    if (!event) continue;
    if (get_random(9) == 0) raise(8415, -1, side);
    if (get_random(3) == 0) raise(8416, -1, side);
    if (code >= CARD_SECOND_BOOKING && code <= CARD_PROFESSIONAL_HANDBALL && get_random(7) == 0) raise(8409, -1, side);
    for (MATCH_PLAYER& p : players[side]) {
      if (!p.person) continue;
      // A weight of 1.5 scales the offender's agitation by 1.5, a team-mate on the pitch by 1.25
      // and one off it by 1.08.
      const float f = &p == offender ? weight : !p.on_pitch() ? weight / 6 + 0.83f : (weight + 1) / 2;
      p.scale_agitation(f);
    }
    if (sent_off) player_leaves_pitch(offender, false);
  }

  // 5. The list is done; a side that lost its keeper reorganises at once.
  stoppage_foul_count = 0;
  // Reorganising waits until the whole list is punished, so the new line-up is built after the
  // last sending-off.
  for (int s = 0; s < SIDES; ++s)
    if (goalkeeper_lost[s]) {
      goalkeeper_lost[s] = 0;
      reorganise_side(uint8_t(s), true);
    }
}

// Draws a severity and a chance for each player first, then tests them. The result is true when
// inflict_injury found that a player needs attention, so a light knock can be dealt and still
// return false.
bool KV3_MATCH_ENGINE::injury_risk(MATCH_PLAYER* a, int16_t a_action, MATCH_PLAYER* b, int16_t b_action,
                                   bool a_only) {
  if (!a) return false;
  MATCH_PLAYER* who[2] = {a, a_only ? nullptr : b};
  const int16_t kinds[2] = {a_action, b_action};
  int severity[2] = {0, 0};
  int hint[2] = {-1, -1};
  double chance[2] = {0, 0};

  // 1. Severity and chance of each.
  for (int i = 0; i < 2; ++i) {
    MATCH_PLAYER* p = who[i];
    if (!p) continue;
    // The nested draw favours low values and tops out at 100. Two times in three a result above 50
    // is drawn again, this time with a top of 74, which makes heavy knocks rarer still.
    int s = get_random(get_random(102));
    if (s > 50 && get_random(3) != 0) s = get_random(get_random(76));
    double c = 4;
    const CURRENT_INJURY* current = injury_manager && p->person ? injury_manager->get_current_injury(p->person) : nullptr;
    if (current) {
      c = 6;
      // A player already carrying an injury is hurt twice as badly in 24 cases of 25, and its body
      // part is kept as the hint for where he is hit again.
      if (get_random(25) != 0) s *= 2;
      hint[i] = get_injury_body_part(current->type);
    }
    const int proneness = p->player_data ? p->player_data->injury_proneness : 10;
    // Low condition and high proneness raise the chance. Condition 10000 and proneness 10 give 4,
    // tested below as 40 in 50000; condition 5000 gives about 5.3.
    c = c * 10000 / std::max(double(p->condition) * 0.5 + 5000, 1000.0) * proneness / 10;
    severity[i] = s;
    chance[i] = c;
  }

  // 2. A tired player leaves exhausted.
  if (a->condition < 4000) return inflict_injury(a, -1, 0);

  // 3. One player alone.
  if (a_only) {
    if (get_random(50000) >= chance[0] * 10) return false;
    const int cls = hint[0] >= 1 && hint[0] <= 5 ? hint[0] : alone_class(get_random(11));
    return inflict_injury(a, cls, severity[0]);
  }

  // 4. Each in turn against the other.
  bool injured = false;
  for (int i = 0; i < 2; ++i) {
    MATCH_PLAYER* x = who[i];
    MATCH_PLAYER* y = who[1 - i];
    if (!x) continue;
    double c = chance[i];
    double sev = severity[i];
    // The man on the ball is at risk from the other's aggression and kind of challenge. Chance 4
    // against aggression 18 and kind 44 becomes 4 * 18 * 5/9 = 40, with the severity doubled.
    if (x == ball_holder && y) {
      float sev_factor = 1.0f;
      c *= aggression_of(y) * challenge_factor(kinds[1 - i], sev_factor);
      sev *= sev_factor;
    }
    // Here his own aggression protects him: 20 halves the chance, while the floor of 2 keeps the
    // rise to five times at most.
    if (kinds[i] == 5) c *= 10 / std::max(double(aggression_of(x)), 2.0);
    if (get_random(50000) >= c * 10) continue;
    const int s = trunc_int(sev);
    const int h = hint[i];
    if (kinds[i] == 5) {
      // inflict_injury stands before the || so that it runs even when the first player is already
      // injured.
      if (h == 6 || h == 9 || h == 10) return inflict_injury(x, h, s) || injured;
      const int r = get_random(5);
      injured |= inflict_injury(x, r == 3 ? 6 : r == 4 ? 10 : 9, s);
    } else if (ball_height == 4 && y) {
      injured |= inflict_injury(x, 11, s, y);
    } else if (y) {
      if (h >= 1 && h <= 9) return inflict_injury(x, h, s, y) || injured;
      injured |= inflict_injury(x, get_random(9) + 1, s, y);
    } else {
      if (h >= 1 && h <= 5) return inflict_injury(x, h, s) || injured;
      const int r = get_random(11);
      // These two draws hurt two body groups at once, so inflict_injury runs twice and the
      // condition can drop twice.
      if (r == 6 || r == 7) {
        injured |= inflict_injury(x, 2, s);
        injured |= inflict_injury(x, 5, s);
      } else {
        injured |= inflict_injury(x, r == 0 || r == 9 || r == 10 ? 1 : r <= 3 ? 3 : r <= 5 ? 4 : 5, s);
      }
    }
  }
  return injured;
}

// Returns true when the player needs attention; he is then flagged for apply_team_changes, which
// deals with him later.
bool KV3_MATCH_ENGINE::inflict_injury(MATCH_PLAYER* player, int injury_class, int severity, MATCH_PLAYER* causer) {
  if (!player) return false;
  // 1. A match has only so many injuries in it.
  if (injuries_inflicted > 6) return false;
  // From the fourth injury on most are refused: with 4 counted, one in four passes, plus one in
  // 500 of the others. Only injuries that need attention raise the count.
  if (injuries_inflicted >= 4) {
    const int a = get_random(injuries_inflicted);
    if (a != 0 && get_random(500) != 0) return false;
  }
  // 2. The knock is noted, and whoever caused it.
  // The quick result hands over an injury type rather than a body group: it is noted
  // under its type's group, and a type beyond the table notes nothing.
  int group = injury_class;
  if (group >= INJURY_BODY_GROUPS) group = group < INJURY_TYPES ? get_injury_body_part(group) : -1;
  if (group >= 0 && player->person) {
    ++knocks_noted;
    uint8_t body_group = uint8_t(group);
    // The severity can exceed 100 after the doublings in injury_risk; the noted knock is capped,
    // but the condition loss below uses the full figure.
    uint8_t knock = uint8_t(std::clamp(severity, 0, 100));
    if (injury_manager) injury_manager->add_match_knock(player->person, &body_group, &knock);
  }
  if (causer) {
    player->injury_causer = causer;
    causer->discipline = int16_t(std::max(causer->discipline - 10, -32768));
  }
  // 3. The condition it costs: a lighter knock partly wears off.
  const int b = severity;
  int d = 0;
  // Severity 40 costs a random 0 to 799 of condition, part of it set aside as recovery bonus. From
  // 51 on the full square is lost, at least 2601, and he must go off.
  if (b < 51) {
    d = get_random(b * b / 2);
    player->condition -= float(d);
    player->recovery_bonus = float(get_random(d / 2));
    player->agitation *= 0.5f;
  } else {
    player->injured_off = 1;
    d = b * b;
    player->condition -= float(d);
  }
  // 4. Whether he needs attention.
  bool attention;
  if (player->condition >= 5000) {
    const int proneness = player->player_data ? player->player_data->injury_proneness : 0;
    // The threshold rises with proneness: at 10 it is 7300, so a condition of 7000 needs attention
    // even if he is not marked to go off.
    if (proneness * 20 + 7100 > player->condition) {
      player->set_busy(5);
      attention = true;
    } else {
      player->set_busy(3);
      attention = d >= 500 && player->injured_off;
    }
  } else {
    attention = true;
    player->injured_off = 1;
  }
  // 5.
  player->condition = std::clamp(player->condition, 1.0f, 10000.0f);
  if (attention) {
    player->injury_pending = 1;
    changes_pending = 1;
    ++injuries_inflicted;
  }
  return attention;
}

void KV3_MATCH_ENGINE::apply_team_changes() {
  for (int s = 0; s < SIDES; ++s) {
    bool handled = false;
    for (MATCH_PLAYER& p : players[s]) {
      // A sent-off player is let through as well, so his pending injury is still announced and
      // cleared.
      if (!p.injury_pending || !(p.on_pitch() || p.position_slot == SLOT_SENT_OFF)) continue;
      if (p.injured_off) {
        if (p.on_pitch()) {
          raise_for(8022, &p);
          // The slot is read before the removal and stored after it, so previous_slot keeps the
          // place he played in.
          const int8_t slot = p.position_slot;
          remove_from_pitch(&p, match_managers[s].subs_left > 0 ? -1 : -2);
          p.previous_slot = slot;
          p.position_slot = SLOT_UNAVAILABLE;
          roster_changed();
        } else {
          raise_for(8023, &p);
          remove_from_pitch(&p, 0);
        }
        // An injury with a known causer is announced each time, one without in a quarter of cases;
        // the player stays on.
        p.minute_injured = capped_minute();
      } else if (p.injury_causer || get_random(4) == 0) {
        raise_for(8024, &p);
      }
      if (const MATCH_PLAYER* c = p.injury_causer)
        raise(8438, int8_t(p.squad_no), int8_t(p.side), int8_t(c->squad_no), int8_t(c->side));
      p.injury_pending = 0;
      handled = true;
    }
    // Once per side, after all its injured have been handled, so the changes take every gap into
    // account.
    if (handled) reorganise_side(uint8_t(s), false);
  }
  changes_pending = 0;
}

void KV3_MATCH_ENGINE::reorganise_side(uint8_t side, bool goalkeeper) {
  MATCH_MANAGER& m = match_managers[side];
  const HUMAN_MANAGER_RECORD* seat = human_manager_of(m.manager);
  // A human manager who is not on holiday decides himself if automatic changes are off, or if he
  // runs a national or reserve team. Nothing below is then updated.
  if (seat && !seat->on_holiday &&
      (!m.automatic_changes || (m.club && is_national_team(m.club)) || seat->controls_reserve_team()))
    return;   // he makes the changes himself
  if (m.subs_left > 0) {
    m.make_substitutions(goalkeeper);
  } else {
    m.rearrange_positions();
    const uint8_t captain = side_stats[side].captain;
    // The range test comes first because the captain's number is used as an index. The new captain
    // goes to both the tactics and the side's statistics, so the two agree.
    if (captain >= SQUAD_PLACES || !players[side][captain].on_pitch()) {
      const uint8_t best = m.best_captain_on_pitch();
      if (best != 255) {
        if (tactics_manager && m.club) tactics_manager->set_captain(m.club, best, m.sheet_seat_flag());
        side_stats[side].captain = best;
      }
    }
    get_goalkeeper(side);
  }
  m.last_substitution_tick = tick;
  // Cohesion and marking depend on who is playing where, so they follow the changes.
  team_cohesion[side] = compute_team_cohesion(side);
  assign_markers();
}
