// Temper and misconduct: an agitated player may lose his temper, protest a decision,
// retaliate or square up to the opponents in his cell, and the referee answers it.
#include <algorithm>
#include <cmath>

#include "comp/dissent_rule.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/player/match_player.h"
#include "platform/numeric.h"
#include "platform/textutil.h"

namespace {

// Turns a player's agitation into outbursts and has the referee answer them. Random draws in
// loses_temper decide whether a protest or a confrontation starts at all, while retaliation skips
// them. Protests and retaliation are punished at once and pass through card_sequence; a
// confrontation is judged like a challenge and stored in the engine's list of stoppage fouls.
// Confrontations feed themselves: the opponent's agitation is changed and he is then asked to
// confront in turn, until depth, the list or a calm draw ends it.
constexpr int8_t NAME_GROUP_TEMPERS = 8;   // nations whose players and crowds flare up more readily

int temperament(const MATCH_PLAYER* p) { return p->person ? p->person->temperament : 0; }

// Raises o's agitation by a factor, within his floor and 100.
void wind_up(MATCH_PLAYER* o, float factor) {
  // Temperament 25 gives a floor of 0, temperament 10 gives 30, and a man without a person record
  // gets 50, so even zero agitation is lifted that far.
  const float floor = float((25 - temperament(o)) * 2);
  o->agitation = std::min(std::max(o->agitation * factor, floor), 100.0f);
}

bool has_name_group(const NATION* nation) { return nation && nation->name_group == NAME_GROUP_TEMPERS; }

// The card's commentary, then a sending-off for codes 3 and 4.
void card_sequence(MATCH_PLAYER* p, uint8_t code, bool dissent, int reason) {
  KV3_MATCH_ENGINE* e = p->engine;
  int16_t event = 0;
  switch (code) {
    case CARD_BOOKING: event = 8185; break;
    case CARD_SECOND_BOOKING: event = 8183; break;
    case CARD_RED: event = 8184; break;
    case CARD_WORD: event = 8458; break;
    default: return;
  }
  // Dissent can bring this reaction only with reason 3; other misconduct brings it seven times in
  // eight.
  if ((!dissent || reason == 3) && get_random(8) != 0) {
    const CLUB* other = e->match_managers[1 - p->side].club;
    if (get_random(3) != 0 && has_name_group(nation_of(other))) e->raise(8437, -1, 0);
    e->raise(8457, int8_t(p->named_position), int8_t(p->side));
  }
  e->raise(event, int8_t(p->named_position), int8_t(p->side));
  if (code == CARD_SECOND_BOOKING || code == CARD_RED) e->player_leaves_pitch(p, false);
}

}  // namespace

// True when a draw falls below t, from a range set by level and agitation. At agitation 50, level
// 1 draws from 60 values and levels 2 to 5 from 160, 800, 1600 and 3200. Against his retaliation
// target eight values succeed instead of one, so level 2 goes from 1 in 160 to 1 in 20. Each call
// draws afresh.
bool MATCH_PLAYER::loses_temper(int level, const MATCH_PLAYER* opponent) {
  const int t = opponent && opponent == retaliation_target ? 8 : 1;
  // Calm players (agitation below 1) would divide by zero: a is at least 1.
  const int a = std::max(trunc_int(agitation * agitation), 1);
  int draw;
  switch (level) {
    case 1: draw = get_random(110 - trunc_int(agitation)); break;
    case 2: draw = get_random(trunc_int(400000.0 / a)); break;
    case 3: draw = get_random(trunc_int(2000000.0 / a)); break;
    case 4: draw = get_random(trunc_int(4000000.0 / a)); break;
    case 5: draw = get_random(trunc_int(8000000.0 / a)); break;
    default: return false;
  }
  return draw < t;
}

// Agitation 25 makes g about 1, so composure 10 gives 7 against an ordinary opponent (15 x 0.5,
// cut to a whole number) and 37 against his retaliation target (15 x 2.5).
float MATCH_PLAYER::get_aggression(const MATCH_PLAYER* opponent) const {
  const float g = agitation * 0.01f + 0.75f;
  if (opponent && opponent == retaliation_target) return float(trunc_int(g * float(composure + 5) * 2.5f));
  return float(trunc_int((g * float(composure) + 5.0f) * 0.5f));
}

void MATCH_PLAYER::protest_decision(int32_t value) {
  KV3_MATCH_ENGINE* e = engine;
  const float aggression = match_attributes[ATTR_AGGRESSION];
  auto aggression_draw = [&] { return get_random(trunc_int(20.0f - aggression)) == 0 && aggression >= 5.0f; };
  int16_t event;
  int reason;
  // The rarest test comes first, so he gets the strongest outburst he qualifies for. Level 2 is
  // tried twice on separate draws, the second time for a lesser reason.
  if (loses_temper(5, nullptr)) {
    const bool hot = aggression_draw();
    event = hot ? 8411 : 8422;
    reason = hot ? 5 : 3;
  } else if (loses_temper(4, nullptr)) {
    const bool hot = aggression_draw();
    event = hot ? 8410 : 8422;
    reason = hot ? 4 : 3;
  } else if (loses_temper(2, nullptr)) {
    event = 8422, reason = 3;
  } else if (loses_temper(2, nullptr)) {
    event = 8408, reason = 2;
  } else if (loses_temper(1, nullptr)) {
    event = 8408, reason = 1;
  } else {
    return;
  }
  e->raise(event, int8_t(named_position), int8_t(side));
  uint8_t code = 0;
  e->ref_punish_misconduct(this, code, reason, value != 0);
  float factor;
  switch (code) {
    case CARD_BOOKING: factor = 0.85f; break;
    case CARD_SECOND_BOOKING: factor = 0.75f; break;
    case CARD_RED: factor = 0.5f; break;
    case CARD_WORD: factor = 0.95f; break;
    default: return;
  }
  e->spread_pressure(this, factor);
  card_sequence(this, code, true, reason);
  // In the one competition with the rule, dissent moves the other side's free kick a row on.
  if (code == CARD_WORD || e->possession_side != 1 - side) return;
  // Rows 0 and 11 are left out, so a step of one either way stays on the pitch.
  if (e->ball_y < 1 || e->ball_y > 10) return;
  if (e->restart_kind != RESTART_DIRECT_FREE_KICK && e->restart_kind != RESTART_FREE_KICK) return;
  const int32_t rule_comp = dissent_free_kick_comp();
  if (rule_comp < 0 || !e->fixture || e->fixture->comp_id != rule_comp) return;
  e->ball_y = int8_t(side == 0 ? std::min(e->ball_y + 1, 11) : std::max(e->ball_y - 1, 0));
  e->raise(8633, -1, int8_t(1 - side));
  if (KV3_MATCH_ENGINE::is_in_own_penalty_area(side, e->ball_x, e->ball_y)) {
    if (e->restart_kind == RESTART_DIRECT_FREE_KICK) e->raise(8634, -1, int8_t(1 - side));
    e->restart_kind = RESTART_FREE_KICK;
  }
}

// No temper draw is made here: the caller has already decided. settle_challenge uses it for an
// upset carrier once the loose ball has led to a restart.
void MATCH_PLAYER::retaliate() {
  engine->raise(8413, int8_t(named_position), int8_t(side));
  uint8_t code = 0;
  engine->ref_punish_misconduct(this, code, 6, false);
  card_sequence(this, code, false, 6);
}

bool MATCH_PLAYER::confront_opponents(int depth) {
  KV3_MATCH_ENGINE* e = engine;
  const int other = 1 - side;
  GRID_CELL& here = e->cell(grid_x, grid_y);
  if (here.count[other] <= 0) return false;

  MATCH_PLAYER* o = nullptr;
  int16_t event = 0;
  int16_t reaction = 0;
  const int count = std::min<int>(here.count[other], PITCH_PLACES);
  for (int i = 0; i < count && !o; ++i) {
    MATCH_PLAYER* q = here.players[other][i];
    if (!q || !q->person || !q->player_data) continue;
    const float s93 = float(temperament(q));
    if (loses_temper(4, q)) {
      event = 8419, reaction = 49;
      e->scale_side_pressure(q->side, 2.25f);
      // The higher the opponent's temperament, the smaller the factor: 5 gives 3.2, while 20 gives
      // 0.8, which lowers his agitation, though not below his floor of 10.
      wind_up(q, 4.0f - 0.16f * s93);
    } else if (loses_temper(3, q)) {
      const int n = has_name_group(nationality_of(person)) ? 1000 : 300;
      if (get_random(n) < 10) {
        event = 8456, reaction = 97;
        e->scale_side_pressure(q->side, 2.5f);
      } else {
        const int pick = get_random(10);
        if (pick <= 3)
          event = 8420, reaction = 50;
        else if (pick <= 8)
          event = 8417, reaction = 48;
        else
          event = 8421, reaction = 47;
        e->scale_side_pressure(q->side, 2.0f);
      }
      wind_up(q, 4.0f - 0.16f * s93);
    } else if (loses_temper(2, q)) {
      // A man whose last action was already 95 goes on to 96 whatever the draw; otherwise the two
      // are equally likely.
      if (get_random(2) == 1 || action == 95)
        event = 8418, reaction = 96;
      else
        event = 8459, reaction = 95;
      e->scale_side_pressure(q->side, 1.15f);
      wind_up(q, 3.1f - 0.1f * s93);
    } else {
      continue;
    }
    o = q;
  }
  if (!o) return false;

  // Set only now, because the choice of reaction above reads the action he came in with.
  action = reaction;
  if (depth > 1 && get_random(5) != 0 && e->stoppage_foul_count >= get_random(3) + 2) {
    e->raise(8460, -1, int8_t(side));
    depth = -50;
  } else if (depth >= 0) {
    e->raise(event, int8_t(named_position), int8_t(side), int8_t(o->named_position), int8_t(o->side));
  }

  // Hot heads nearby join in.
  for (auto& team : e->players) {
    for (MATCH_PLAYER& p : team) {
      if (&p == this || p.position_slot < 0 || p.position_slot >= PITCH_PLACES || p.busy_ticks >= 2) continue;
      // Both sides' men are tried, with no test of distance. They are moved after the search of
      // the cell has ended, so the list it walks does not change under it, and the next
      // confrontation finds them there.
      if (p.loses_temper(1, nullptr)) p.place_in_cell(grid_x, grid_y);
    }
  }

  int8_t value = 0, severity = 0;
  uint8_t upset = 0;
  const uint8_t decision = e->ref_judge_challenge(this, o, reaction, -1, value, severity, upset);
  if (decision != 0) {
    STOPPAGE_FOUL* entry = nullptr;
    for (int i = 0; i < e->stoppage_foul_count && i < MAX_STOPPAGE_FOULS; ++i)
      if (e->stoppage_fouls[i].offender == this) {
        entry = &e->stoppage_fouls[i];
        break;
      }
    if (entry) {
      // One entry per offender: a repeat adds its severity, held within int8_t so that 100 + 50
      // stays at 127, and keeps the first opponent, kind and value.
      entry->severity = int8_t(std::clamp(entry->severity + severity, -128, 127));
    } else if (e->stoppage_foul_count < MAX_STOPPAGE_FOULS) {
      // The list is fixed in size; a full list keeps the incidents it has.
      e->stoppage_fouls[e->stoppage_foul_count++] = STOPPAGE_FOUL{this, o, severity, int8_t(reaction), value};
    }
  }
  // Depths 0 to 9 pass the quarrel on. The jump to -50 above allows a further run that stops at
  // -40, and being negative it raises no event for each pair. Five listed fouls end either run.
  if (((depth >= 0 && depth < 10) || depth < -40) && e->stoppage_foul_count < 5) o->confront_opponents(depth + 1);
  return true;
}
