// The quick result: a match nobody watches played minute by minute as weighted duels
// between the sides' seven strengths, with the tick engine's statistics and fixture fields.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "comp/fixture.h"
#include "comp/friendly.h"
#include "comp/tie_end.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/attributes.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/player.h"
#include "match/engine/match_engine.h"
#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

constexpr const char* kQuickSource = "match_eng";
enum Strength { S_DEFENDING, S_BUILD_UP, S_ATTACKING, S_GOALKEEPING, S_AGGRESSION, S_SET_ATTACK, S_SET_DEFENCE };
enum PositionClass { C_GK, C_SW, C_D, C_DM, C_M, C_AM, C_F, C_COUNT };

int position_class(int16_t code) {
  if (code & ROLE_GOALKEEPER) return C_GK;
  if (code & ROLE_SWEEPER) return C_SW;
  if (code & ROLE_DEFENDER) return C_D;
  if (code & ROLE_DEFENSIVE_MIDFIELDER) return C_DM;
  if (code & ROLE_MIDFIELDER) return C_M;
  if (code & ROLE_ATTACKING_MIDFIELDER) return C_AM;
  return C_F;
}
bool is_wide(int16_t code) { return (code & (SIDE_LEFT | SIDE_RIGHT)) != 0; }
bool is_central(int16_t code) { return (code & (SIDE_CENTRE_LEFT | SIDE_CENTRE | SIDE_CENTRE_RIGHT)) != 0; }

// The side weights of each component by class, which are also the match-value adjusters.
constexpr double SIDE_WEIGHTS[7][C_COUNT] = {
    {0.16, 1.05, 1.0, 0.85, 0.4, 0.15, 0.05},      // defending
    {0.0, 0.2, 0.15, 0.255, 0.75, 1.2, 1.02},      // build-up
    {0.0, 0.1, 0.1, 0.235, 0.68, 0.95, 1.5},       // attacking
    {2.0, 0.25, 0.2, 0.15, 0.05, 0.02, 0.02},      // goalkeeping
    {0.1, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},           // aggression
    {0.0, 0.75, 0.75, 0.75, 0.75, 0.75, 1.5},      // set-piece attacking
    {0.16, 0.5, 0.5, 0.5, 0.5, 0.35, 0.2},         // set-piece defending
};
constexpr int CLASS_DRIFT[C_COUNT] = {-3, -13, -13, -12, -8, -11, -25};
constexpr int CLASS_TYPICAL[C_COUNT] = {7920, 5940, 5940, 5610, 6270, 6930, 7590};

double ability_scale(const PLAYER* data) {
  if (!data) return 1.0;
  const int ability = data->current_ability;
  return ability < 60 ? 0.6 : ability > 140 ? 1.4 : ability / 100.0;
}

// Band factor: the first band holding the value.
struct Band {
  int lo, hi;
  double factor;
};
double band(int value, std::initializer_list<Band> bands) {
  for (const Band& b : bands)
    if (value >= b.lo && value <= b.hi) return b.factor;
  return 1.0;
}
constexpr int HI = 1 << 20, LO = -(1 << 20);

// A fixture without a competition plays as a friendly.
bool is_friendly_fixture(const FIXTURE* f) {
  const COMP_RECORD* comp = f ? f->comp() : nullptr;
  return !comp || FRIENDLY::is_friendly(comp);
}

int16_t trunc16(double v) { return int16_t(std::clamp<double>(v, INT16_MIN, INT16_MAX)); }
int16_t trunc16(int v) { return int16_t(std::clamp<int>(v, INT16_MIN, INT16_MAX)); }

// A share as its floor and ceiling, held within twice the strength's range (beyond it the
// sum is cut to the range all the same).
void split_share(double share, int32_t& floor_part, int32_t& ceil_part) {
  constexpr double kLimit = 2.0 * (INT16_MAX + 1);
  floor_part = int32_t(std::clamp(std::floor(share), -kLimit, kLimit));
  ceil_part = int32_t(std::clamp(std::ceil(share), -kLimit, kLimit));
}
// trunc16(s + share) for a whole-number s: the sum is cut toward zero, so it takes the
// share's floor where it stays at or above zero and its ceiling below.
void add_share(int16_t& s, int32_t floor_part, int32_t ceil_part) {
  const int32_t down = s + floor_part;
  s = trunc16(int(down >= 0 ? down : s + ceil_part));
}

// The bands read attributes on their 1..20 scale: several are stored relative to the ability.
int attribute_of(const MATCH_PLAYER& p, int code) {
  const int v = player_attribute_value(p.person, code);
  return v == 0xFF ? 0 : v;
}

// The attacker's weight from his Work Rate, Positioning and Tackling.
double carry_factor(const MATCH_PLAYER& p) {
  if (!p.player_data) return 1.0;
  const int work = attribute_of(p, player_attr::WORK_RATE);
  double w = work > 15 ? 1.1 : work >= 11 ? 1.05 : work < 5 ? 0.95 : 1.0;
  for (int code : {player_attr::POSITIONING, player_attr::TACKLING}) {
    const int v = attribute_of(p, code);
    w *= v > 15 ? 1.1 : v < 5 ? 0.95 : 1.0;
  }
  return w;
}

// A picker's weight of a player before its draws (goalkeepers are left out of all but the
// offender's pick).
double pick_weight(const MATCH_PLAYER& p, int kind, int16_t code, int cls) {
  const PLAYER* d = p.player_data;
  switch (kind) {
    case KV3_MATCH_ENGINE::QUICK_OFFENDER:
      return cls == C_GK ? 0.2 : 1.0;
    case KV3_MATCH_ENGINE::QUICK_SCORER: {
      constexpr double W[C_COUNT] = {0, 0.4, 0.45, 0.5, 0.75, 0.85, 1.0};
      double w = cls == C_F && is_central(code) ? 1.1 : W[cls];
      w *= ability_scale(d);
      return w;
    }
    case KV3_MATCH_ENGINE::QUICK_CREATOR: {
      constexpr double W[C_COUNT] = {0, 0.15, 0.2, 0.3, 0.8, 1.05, 0.85};
      double w = W[cls];
      if (cls == C_DM && is_wide(code)) w = 0.5;
      if (cls == C_M && is_wide(code)) w = 0.65;
      if (cls == C_F && is_central(code)) w = 0.95;
      w *= ability_scale(d);
      return w;
    }
    case KV3_MATCH_ENGINE::QUICK_OFFSIDE: {
      constexpr double W[C_COUNT] = {0, 0.1, 0.1, 0.2, 0.5, 0.75, 1.0};
      return cls == C_F && is_central(code) ? 1.05 : W[cls];
    }
    default: {  // the attacker carrying the ball forward
      constexpr double W[C_COUNT] = {0, 1.2, 1.2, 0.65, 0.5, 0.35, 0.25};
      double w = cls == C_F && is_central(code) ? 0.15 : W[cls];
      w *= carry_factor(p);
      return w;
    }
  }
}

}  // namespace

void KV3_MATCH_ENGINE::adjust_match_values(uint8_t side, int component, int amount) {
  if (quick_components_ready) {
    // Each class's step once, then the men on the pitch.
    int step[C_COUNT];
    for (int cls = 0; cls < C_COUNT; ++cls) step[cls] = int(amount * SIDE_WEIGHTS[component][cls]);
    for (int k = 0; k < quick_on_pitch_count[side]; ++k) {
      const int i = quick_on_pitch[side][k];
      MATCH_PLAYER& p = players[side][i];
      p.match_rating = trunc16(p.match_rating + step[quick_players[side][i].position_class]);
    }
    return;
  }
  for (int i = 0; i < SQUAD_PLACES; ++i) {
    MATCH_PLAYER& p = players[side][i];
    if (!p.on_pitch()) continue;
    const double w = SIDE_WEIGHTS[component][position_class(get_position_code(&p))];
    if (w == 0.0) continue;
    p.match_rating = trunc16(p.match_rating + int(amount * w));
  }
}

// A player's seven components before the match's random cuts: fixed for a quick result,
// whose skills and condition do not move, so it computes them once.
void KV3_MATCH_ENGINE::player_components(MATCH_PLAYER& p, int cls, double* comp) {
  const float* a = p.match_attributes;
  const double cond = p.condition * 0.01;
  auto base = [&](double sum, double k) { return (sum + 50) * 0.5 + cond + k - 100; };
  comp[S_DEFENDING] = base(a[ATTR_TACKLING] + a[ATTR_POSITIONING] + a[ATTR_PACE] + a[ATTR_ANTICIPATION], 48);
  comp[S_BUILD_UP] = base(2 * a[ATTR_CREATIVITY] + 2 * a[ATTR_PASSING] + a[ATTR_FLAIR] + a[ATTR_HEADING] +
                              1.5 * a[ATTR_CROSSING], 57);
  comp[S_ATTACKING] = base(a[ATTR_DRIBBLING] + a[ATTR_ACCELERATION] + 1.5 * a[ATTR_OFF_THE_BALL] + 2 * a[ATTR_FINISHING] +
                               1.5 * a[ATTR_ANTICIPATION] + a[ATTR_HEADING] + a[ATTR_PACE], 76);
  // The keeper's constant is -10 (was 50): with 50 the constants outweighed his skills, so a
  // lower division's keepers kept nearly a top division's strength against much weaker
  // attacks, and its matches ended with fewer goals.
  // His condition takes its share of his strength, not the fixed points the others lose:
  // against the small base the constant leaves, a keeper at 90% lost a third of it and a
  // tired side conceded a third more goals.
  comp[S_GOALKEEPING] = ((a[ATTR_REFLEXES] + a[ATTR_POSITIONING] + a[ATTR_HANDLING] + 50) * 0.5 - 10) * cond * 0.01;
  comp[S_AGGRESSION] = base(p.get_aggression(nullptr) + a[ATTR_AGGRESSION], 50);
  comp[S_SET_ATTACK] = base(a[ATTR_JUMPING] + a[ATTR_POSITIONING] + a[ATTR_HEADING], 50);
  comp[S_SET_DEFENCE] = base(a[ATTR_JUMPING] + a[ATTR_POSITIONING] + a[ATTR_HANDLING], 50);
  if (const PLAYER* d = p.player_data) {
    using namespace player_attr;
    auto at = [&p](int code) { return attribute_of(p, code); };
    const int ca = d->current_ability;
    const double def_f = (cls == C_SW || cls == C_D) ? 0.1 : cls == C_DM ? 0.028 : 0.01;
    const double bu_f = cls == C_F ? 0.1 : cls == C_AM ? 0.26 : cls == C_M ? 0.21 : cls == C_DM ? 0.0125 : 0.01;
    const double at_f = cls == C_F ? 0.2 : cls == C_AM ? 0.11 : cls == C_M ? 0.06 : cls == C_DM ? 0.015 : 0.01;
    comp[S_DEFENDING] += ca * def_f + d->influence / 4;
    comp[S_BUILD_UP] += ca * bu_f;
    comp[S_ATTACKING] += ca * at_f;
    const std::initializer_list<Band> std_bands = {{16, HI, 1.05}, {6, 9, 0.98}, {LO, 5, 0.95}};
    const int anticipation = at(ANTICIPATION), stamina = at(STAMINA), work_rate = at(WORK_RATE);
    const int off_the_ball = at(OFF_THE_BALL), technique = at(TECHNIQUE);
    for (int v : {at(MARKING), at(TACKLING), anticipation}) comp[S_DEFENDING] *= band(v, std_bands);
    comp[S_DEFENDING] *= band(stamina, {{16, HI, 1.05}, {6, 9, 0.95}, {LO, 5, 0.9}});
    for (int v : {work_rate, at(JUMPING), at(HEADING)})
      comp[S_DEFENDING] *= band(v, {{16, HI, 1.02}, {6, 9, 0.98}, {LO, 5, 0.95}});
    comp[S_DEFENDING] *= band(at(PACE) + at(ACCELERATION), {{36, HI, 1.02}, {10, 19, 0.98}, {LO, 9, 0.9}});

    comp[S_BUILD_UP] *= band(work_rate, {{16, HI, 1.05}, {LO, 5, 0.92}});
    comp[S_BUILD_UP] *= band(stamina, {{16, HI, 1.02}, {LO, 5, 0.95}});
    comp[S_BUILD_UP] *= band(d->value_53, {{16, HI, 1.1}, {LO, 5, 0.9}});
    for (int v : {at(PASSING), at(CREATIVITY)})
      comp[S_BUILD_UP] *= band(v, {{16, HI, 1.15}, {6, 9, 0.92}, {LO, 5, 0.8}});
    const int moving = technique + at(PACE) + at(DRIBBLING) + at(ACCELERATION);
    comp[S_BUILD_UP] *= band(moving, {{76, HI, 1.08}, {66, 75, 1.05}, {51, 65, 1.02}, {26, 35, 0.98}, {LO, 25, 0.92}});
    comp[S_BUILD_UP] *= band(anticipation, {{16, HI, 1.1}, {6, 9, 0.95}, {LO, 5, 0.9}});
    comp[S_BUILD_UP] *= band(off_the_ball, {{16, HI, 1.05}, {6, 9, 0.98}, {LO, 5, 0.95}});
    comp[S_BUILD_UP] *= band(at(TEAMWORK), {{16, HI, 1.02}, {5, 9, 0.95}, {LO, 4, 0.9}});

    for (int v : {work_rate, stamina})
      comp[S_ATTACKING] *= band(v, {{16, HI, 1.02}, {6, 9, 0.98}, {LO, 5, 0.95}});
    comp[S_ATTACKING] *= band(d->value_53, {{16, HI, 1.05}, {11, 15, 1.02}, {LO, 5, 0.92}});
    comp[S_ATTACKING] *= band(at(LONG_SHOTS), {{16, HI, 1.04}, {11, 15, 1.02}, {LO, 5, 0.98}});
    comp[S_ATTACKING] *= band(moving, {{76, HI, 1.08}, {66, 75, 1.05}, {51, 65, 1.02}, {25, 50, 0.95}, {10, 24, 0.85},
                                       {LO, 9, 0.65}});
    comp[S_ATTACKING] *= band(anticipation, {{16, HI, 1.08}, {6, 9, 0.97}, {LO, 5, 0.9}});
    comp[S_ATTACKING] *= band(off_the_ball, {{16, HI, 1.08}, {11, 15, 1.02}, {LO, 5, 0.92}});
    comp[S_ATTACKING] *= band(technique, {{16, HI, 1.05}});
  }
}

void KV3_MATCH_ENGINE::evaluate_side(uint8_t side) {
  // The strengths are whole numbers: each man's share is added and cut in turn.
  int16_t* S = side_strengths[side];
  std::fill(S, S + 7, int16_t(0));
  auto add = [S](int c, double share) { S[c] = trunc16(S[c] + share); };
  auto drift = [](MATCH_PLAYER& p, int cls) {
    p.match_rating = trunc16(p.match_rating + CLASS_DRIFT[cls]);
    // An attacking midfielder at his typical value already counts as above it.
    const bool below = cls == C_AM ? p.match_rating < CLASS_TYPICAL[cls] : p.match_rating <= CLASS_TYPICAL[cls];
    p.match_rating = trunc16(p.match_rating + (below ? 5 : -5));
  };
  if (quick_components_ready) {
    RANDOM_RUN draws;
    for (int k = 0; k < quick_on_pitch_count[side]; ++k) {
      const int i = quick_on_pitch[side][k];
      MATCH_PLAYER& p = players[side][i];
      if (!p.person) {
        report_failure(kQuickSource, __LINE__);
        break;
      }
      const QUICK_PLAYER& q = quick_players[side][i];
      drift(p, q.position_class);
      // An off minute cuts his three outfield components together.
      int off = 0;
      if (p.player_data) {
        const int32_t first = draws.get(q.off_minute);
        off = first < draws.get(20) ? 1 : 0;
      }
      const int32_t* lo = q.share_floor[off];
      const int32_t* hi = q.share_ceil[off];
      for (int c = 0; c < 7; ++c) add_share(S[c], lo[c], hi[c]);
    }
  } else {
    for (int i = 0; i < SQUAD_PLACES; ++i) {
      MATCH_PLAYER& p = players[side][i];
      if (!p.on_pitch()) continue;
      if (!p.person) {
        report_failure(kQuickSource, __LINE__);
        break;
      }
      const int cls = position_class(get_position_code(&p));
      drift(p, cls);
      double comp[7];
      player_components(p, cls, comp);
      double cut = 1.0;
      if (const PLAYER* d = p.player_data) cut = random_difference(d->value_33, 20) < 0 ? 0.75 : 1.0;
      for (int c = S_DEFENDING; c <= S_ATTACKING; ++c) add(c, comp[c] * cut * SIDE_WEIGHTS[c][cls]);
      for (int c = S_GOALKEEPING; c < 7; ++c) add(c, comp[c] * SIDE_WEIGHTS[c][cls]);
    }
  }
  auto scale = [](int16_t& v, double f) { v = trunc16(v * f); };

  const CLUB* home = match_managers[0].club;
  const CLUB* away = match_managers[1].club;
  if (!quick_components_ready) prepare_quick_fixture();
  // The domestic and friendly factors lift the home side's build-up at the evaluation of
  // either side: twice a minute, once more after a send-off's evaluation of the away side.
  // A lift of 1 leaves a whole number as it is.
  int16_t& home_build_up = side_strengths[0][S_BUILD_UP];
  if (quick_home_lift != 1.0) scale(home_build_up, quick_home_lift);
  scale(S[S_BUILD_UP], 1.05);
  scale(S[S_ATTACKING], 1.02);
  if (quick_friendly) scale(home_build_up, 1.10);
  if (home && away) {
    const int home_rep = home->reputation, away_rep = away->reputation;
    // Applies to the side being evaluated, so it cancels out between the two.
    if (home_rep < 2500) {
      scale(S[S_BUILD_UP], 1.04);
      scale(S[S_ATTACKING], 1.15);
    }
    const int d = home_rep - away_rep;
    if (side == 0) {
      if (d > 1000) {
        scale(S[S_DEFENDING], 1.02), scale(S[S_BUILD_UP], 1.02), scale(S[S_ATTACKING], 1.02);
      } else if (d >= -249) {
        scale(S[S_BUILD_UP], 1.02), scale(S[S_ATTACKING], 1.01), scale(S[S_DEFENDING], 1.01);
      } else {
        scale(S[S_DEFENDING], 1.02), scale(S[S_BUILD_UP], 0.975);
      }
      const bool scored = side_stats[0].goals > 0;
      if (d > 1250) {
        if (!scored) scale(S[S_ATTACKING], 1.02);
        scale(S[S_DEFENDING], 1.05);
      } else if (d >= 751) {
        if (!scored) scale(S[S_ATTACKING], 1.02);
        scale(S[S_DEFENDING], 1.03);
      } else if (d >= 251) {
        if (!scored) scale(S[S_ATTACKING], 1.01);
        scale(S[S_DEFENDING], 1.02);
      }
    } else if (d < -750 && side_stats[1].goals <= 0) {
      scale(S[S_ATTACKING], 1.02);
      scale(S[S_DEFENDING], 1.01);
    }
  }
}

void KV3_MATCH_ENGINE::prepare_quick_fixture() {
  const CLUB* home = match_managers[0].club;
  const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
  quick_home_lift = 1.0;
  if (comp && home && comp->nation >= 0 && comp->nation == home->nation) {
    const int32_t n = home->nation;
    if (n == idx::SWEDEN) quick_home_lift = 1.25;
    else if (n == idx::GERMANY || n == idx::SCOTLAND || n == idx::BELGIUM) quick_home_lift = 1.15;
    else if (n == idx::HOLLAND || n == idx::DENMARK || n == idx::PORTUGAL || n == idx::FRANCE) quick_home_lift = 1.10;
    else if (n == idx::NORWAY) quick_home_lift = 1.05;
    else if (n == idx::ENGLAND) quick_home_lift = 1.10;  // was 1.05: an away trip costs the away side little ability
    // Without a lift of its own a nation's home sides won no more often than their guests
    // (37% each in the Spanish and Argentine top divisions): they take England's.
    else quick_home_lift = 1.10;
  }
  quick_friendly = is_friendly_fixture(fixture);
}

int8_t KV3_MATCH_ENGINE::pick_quick_player(uint8_t side, int kind, int extra) {
  int8_t best = -1;
  double best_score = -1.0;
  if (quick_components_ready && (kind == QUICK_OFFSIDE || kind == QUICK_ATTACKER)) {
    // Goalkeepers are never picked here: the outfield men on the pitch alone. Weights are
    // positive, so the first man always beats the start of -1.
    const double* w = quick_outfield_weight[side][kind];
    const uint8_t* no = quick_outfield_no[side];
    const int n = quick_outfield_count[side];
    RANDOM_RUN draws;
    for (int k = 0; k < n; ++k) {
      const double score = draws.get(25) * w[k];
      const bool better = score > best_score;
      best_score = better ? score : best_score;
      best = int8_t(better ? no[k] : best);
    }
    return best;
  }
  if (quick_components_ready && kind != QUICK_OFFENDER) {
    const bool cut = kind == QUICK_SCORER || kind == QUICK_CREATOR;
    RANDOM_RUN draws;
    for (int k = 0; k < quick_outfield_count[side]; ++k) {
      const int i = quick_outfield[side][k];
      const MATCH_PLAYER& p = players[side][i];
      const QUICK_PLAYER& q = quick_players[side][i];
      double w = q.pick_weights[kind];
      int32_t draw;
      if (cut) {
        if (p.player_data) {
          const int32_t first = draws.get(q.off_minute);
          if (first < draws.get(20)) w *= 0.7;
        }
        draw = draws.get(1000);
      } else {
        draw = draws.get(25);
      }
      // Weights are positive, so the first man always beats the start of -1.
      const double score = draw * w;
      const bool better = score > best_score;
      best = better ? int8_t(p.squad_no) : best;
      best_score = better ? score : best_score;
    }
    return best;
  }
  for (int i = 0; i < SQUAD_PLACES; ++i) {
    MATCH_PLAYER& p = players[side][i];
    if (!p.on_pitch()) continue;
    int cls;
    double w;
    if (quick_components_ready) {
      cls = quick_players[side][i].position_class;
      w = quick_players[side][i].pick_weights[kind];
    } else {
      const int16_t code = get_position_code(&p);
      cls = position_class(code);
      w = pick_weight(p, kind, code, cls);
    }
    int draw_range = 25;
    if (kind == QUICK_OFFENDER) {
      draw_range = int(p.match_attributes[ATTR_AGGRESSION]) + (extra == 2 ? 25 : 5);
    } else {
      if (cls == C_GK) continue;
      if (kind == QUICK_SCORER || kind == QUICK_CREATOR) {
        if (p.player_data && random_difference(p.player_data->value_33, 20) < 0) w *= 0.7;
        draw_range = 1000;
      }
    }
    // The usual ranges spelt out, so that the draw needs no division.
    const int32_t draw = draw_range == 25     ? get_random(25)
                         : draw_range == 1000 ? get_random(1000)
                                              : get_random(draw_range);
    const double score = draw * w;
    const bool better = best < 0 || score > best_score;
    best = better ? int8_t(p.squad_no) : best;
    best_score = better ? score : best_score;
  }
  return best;
}

double KV3_MATCH_ENGINE::quick_defence_factor(int match_lead, int aggregate_lead) {
  // A goalless match is defended as any other score: opening the defences at 0-0 (0.75,
  // 0.65 after the hour) left half the goalless draws a real division has.
  // A side far ahead on aggregate but not in this match keeps the plain defence: a factor
  // of its lead here would be nil or negative and leave the goal open.
  if (aggregate_lead > 3 && match_lead > 1) return match_lead;
  return 1.0;
}

void KV3_MATCH_ENGINE::prepare_quick_side(uint8_t side) {
  prepare_quick_fixture();
  quick_on_pitch_count[side] = quick_outfield_count[side] = 0;
  for (int i = 0; i < SQUAD_PLACES; ++i) {
    MATCH_PLAYER& p = players[side][i];
    if (!p.on_pitch()) continue;
    quick_on_pitch[side][quick_on_pitch_count[side]++] = uint8_t(i);
    if (!p.person) continue;
    QUICK_PLAYER& q = quick_players[side][i];
    const int16_t code = get_position_code(&p);
    const int cls = position_class(code);
    q.position_class = uint8_t(cls);
    player_components(p, cls, q.components);
    // The products as the evaluation forms them, so that the sums come out the same.
    for (int c = 0; c < 7; ++c) {
      const bool outfield = c <= S_ATTACKING;
      const double full = outfield ? q.components[c] * 1.0 * SIDE_WEIGHTS[c][cls] : q.components[c] * SIDE_WEIGHTS[c][cls];
      const double off = outfield ? q.components[c] * 0.75 * SIDE_WEIGHTS[c][cls] : full;
      split_share(full, q.share_floor[0][c], q.share_ceil[0][c]);
      split_share(off, q.share_floor[1][c], q.share_ceil[1][c]);
    }
    for (int kind = 0; kind < 5; ++kind) q.pick_weights[kind] = pick_weight(p, kind, code, q.position_class);
    if (cls != C_GK) {
      const int k = quick_outfield_count[side]++;
      quick_outfield[side][k] = uint8_t(i);
      quick_outfield_no[side][k] = p.squad_no;
      for (int kind = 0; kind < 5; ++kind) quick_outfield_weight[side][kind][k] = q.pick_weights[kind];
    }
    q.off_minute = RANDOM_RANGE(p.player_data ? int32_t(p.player_data->value_33) : 0);
  }
}

void KV3_MATCH_ENGINE::prepare_quick_ranges(uint8_t side) {
  const int16_t* S = side_strengths[side];
  quick_duel_range[side] = RANDOM_RANGE(S[S_BUILD_UP] + S[S_DEFENDING]);
  quick_pass_range[side] = RANDOM_RANGE((S[S_DEFENDING] + 200) / 19);
}

void KV3_MATCH_ENGINE::quick_send_off(uint8_t side, MATCH_PLAYER& p) {
  p.match_rating = trunc16(p.match_rating - 250);
  ++side_stats[side].sent_off;
  raise_for(8184, &p);
  player_leaves_pitch(&p, false);  // counts the red card
  p.minute_sent_off = int8_t(std::min<int>(tick, 120));  // a quick result's tick is a minute
  // A goalkeeper sent off may be replaced from the bench: the newcomer needs his values.
  if (quick_components_ready) prepare_quick_side(side);
  evaluate_side(side);
  if (quick_components_ready) prepare_quick_ranges(side);
}

int KV3_MATCH_ENGINE::quick_kick_chance(int finishing) {
  // About three kicks in four go in at every level of the game, a sure finisher's a few
  // more, a keeper's fewer: a small league's weaker finishers kicked barely five in eight.
  return std::clamp(700 + 5 * finishing, 650, 850);
}

void KV3_MATCH_ENGINE::quick_shootout() {
  // Each side kicks in the order its men would take a penalty, the surest scorers first
  // and the keeper last, and round again past the eleventh kick.
  int8_t order[SIDES][SQUAD_PLACES];
  int count[SIDES] = {0, 0};
  for (int s = 0; s < SIDES; ++s) {
    int8_t* o = order[s];
    for (int k = 0; k < quick_outfield_count[s]; ++k) o[count[s]++] = int8_t(quick_outfield[s][k]);
    std::stable_sort(o, o + count[s], [&](int8_t a, int8_t b) {
      return quick_players[s][a].pick_weights[QUICK_SCORER] > quick_players[s][b].pick_weights[QUICK_SCORER];
    });
    for (int k = 0; k < quick_on_pitch_count[s]; ++k) {
      const int8_t i = int8_t(quick_on_pitch[s][k]);
      if (std::find(o, o + count[s], i) == o + count[s]) o[count[s]++] = i;
    }
  }
  SHOOT_OUT_KICKS kicks;
  kicks.first = (fixture->tie_rules & TIE_RULE_PENALTIES) ? get_random(2) : 1;
  while (!kicks.over()) {
    const int s = kicks.next();
    MATCH_PLAYER* taker = count[s] > 0 ? &players[s][order[s][kicks.taken[s] % count[s]]] : nullptr;
    const int chance = quick_kick_chance(taker && taker->person ? attribute_of(*taker, player_attr::FINISHING) : 0);
    const int draw = get_random(1000);
    const bool scored = draw < chance;
    kicks.kick(scored);
    // The kicks reach the match's stored events as the tick engine's do.
    if (scored && taker)
      raise_for(8192, taker);
    else
      raise(scored ? 8192 : 8200, -1, int8_t(s));
  }
  for (int s = 0; s < SIDES; ++s) {
    side_stats[s].shootout_goals = uint8_t(kicks.goals[s]);
    shootout_taken[s] = uint8_t(kicks.taken[s]);
  }
  fixture->home_penalties = uint8_t(kicks.goals[0]);
  fixture->away_penalties = uint8_t(kicks.goals[1]);
}

void KV3_MATCH_ENGINE::simulate_quick_result() {
  tick = 0;
  period_end = FIRST_HALF_END;
  bool golden_mode = false;
  const int16_t rules = fixture->tie_rules;
  const bool second_leg = fixture->home_aggregate != FIXTURE_NO_RESULT;
  const int first_leg[SIDES] = {second_leg ? fixture->home_aggregate : 0, second_leg ? fixture->away_aggregate : 0};
  auto goals = [this](int s) { return int(side_stats[s].goals); };
  auto level = [&] {
    return second_leg ? goals(0) + first_leg[0] == goals(1) + first_leg[1] : goals(0) == goals(1);
  };
  auto score = [&] { return tie_score_of(*fixture, goals(0), goals(1)); };
  auto random_player = [this](int side) -> MATCH_PLAYER* {
    for (int t = 0; t < 120; ++t) {
      MATCH_PLAYER& p = players[side][get_random(SQUAD_PLACES)];
      if (p.on_pitch()) return &p;
    }
    return nullptr;
  };
  enum { PLAYING, FORFEIT, NOBODY, GOLDEN, OVER } end = PLAYING;
  for (int s = 0; s < SIDES; ++s) prepare_quick_side(uint8_t(s));
  quick_components_ready = 1;
  // A side that cannot field the fewest who may play loses as a side reduced by cards
  // does; when neither can, the match is decided as the players there are allow.
  auto fielded = [this](int side) {
    int n = 0;
    for (const MATCH_PLAYER& p : players[side]) n += p.on_pitch() ? 1 : 0;
    return n;
  };
  int loser = -1;
  const bool home_short = fielded(0) < FEWEST_TO_PLAY, away_short = fielded(1) < FEWEST_TO_PLAY;
  if (home_short != away_short) {
    loser = home_short ? 0 : 1;
    end = FORFEIT;
  }

  while (end == PLAYING) {
    evaluate_side(0);
    evaluate_side(1);
    for (int c = S_DEFENDING; c <= S_GOALKEEPING; ++c)
      side_strengths[0][c] = int16_t(std::clamp<int>(side_strengths[0][c], side_strengths[1][c] / 2, side_strengths[1][c] * 2));
    prepare_quick_ranges(0);
    prepare_quick_ranges(1);
    const int first = get_random(2) != 0 ? 0 : 1;
    for (int phase = 0; phase < 2 && end == PLAYING; ++phase) {
      const int A = phase == 0 ? first : 1 - first, D = 1 - A;
      const int16_t* SA = side_strengths[A];
      const int16_t* SD = side_strengths[D];
      SIDE_STATS& sa = side_stats[A];
      SIDE_STATS& sd = side_stats[D];
      // Build-up plus defending of each side, drawn attacker first.
      auto a_beats_d = [&] {
        const int32_t first = get_random(quick_duel_range[A]);
        return first > get_random(quick_duel_range[D]);
      };
      // Three passes of build-up, an attack and a run. The attack is a ball won and carried
      // forward, its man picked by tackling and positioning, and the run is contested by
      // the defence's aerial strength, so the side keeps them with its tackles and headers.
      for (int pass = 0; pass < 3; ++pass) {
        if (pass == 2 && !a_beats_d()) break;
        ++sa.passes;
        MATCH_PLAYER* p = random_player(A);
        if (!p) { end = NOBODY; break; }
        if (p->match_attributes[ATTR_PASSING] + 20 <= get_random(quick_pass_range[D])) {
          p->match_rating = trunc16(p->match_rating - 30);
        } else {
          ++sa.passes_completed;
          p->match_rating = trunc16(p->match_rating + 40);
        }
      }
      if (end != PLAYING) break;
      if (a_beats_d()) {
        ++sa.tackles;
        const int8_t at = pick_quick_player(uint8_t(A), QUICK_ATTACKER, 0);
        if (at < 0) { end = NOBODY; break; }
        MATCH_PLAYER& p = players[A][at];
        if (p.match_attributes[ATTR_DRIBBLING] + 15 <= get_random(SD[S_BUILD_UP] / 5)) {
          p.match_rating = trunc16(p.match_rating - 10);
        } else {
          ++sa.tackles_won;
          p.match_rating = trunc16(p.match_rating + 40);
        }
      }
      if (a_beats_d()) {
        ++sa.headers;
        MATCH_PLAYER* p = random_player(A);
        if (!p) { end = NOBODY; break; }
        if (p->match_attributes[ATTR_PACE] + 15 <= get_random((SD[S_SET_DEFENCE] + 100) / 7)) {
          p->match_rating = trunc16(p->match_rating - 8);
        } else {
          ++sa.headers_won;
          p->match_rating = trunc16(p->match_rating + 20);
        }
      }
      if (get_random(10) == 0) ++sa.throw_ins;
      const int8_t off = pick_quick_player(uint8_t(A), QUICK_OFFSIDE, 0);
      if (off >= 0) {
        MATCH_PLAYER& p = players[A][off];
        if (random_difference(int(p.match_attributes[ATTR_POSITIONING] + 20), 2) < 0) {
          p.match_rating = trunc16(p.match_rating - 15);
          ++sa.offsides;
        }
      }
      bool set_piece = false, penalty = false;
      if (random_difference(SD[S_AGGRESSION], 1600) > 0) {
        ++sd.fouls;
        // A straight red against 150000 (was 25000): about one in thirty matches, beside
        // the second bookings.
        if (random_difference(SD[S_AGGRESSION], 150000) > 0) {
          const int8_t o = pick_quick_player(uint8_t(D), QUICK_OFFENDER, 4);
          if (o >= 0) quick_send_off(uint8_t(D), players[D][o]);
        } else if (random_difference(SD[S_AGGRESSION], 1700) > 0) {
          const int8_t o = pick_quick_player(uint8_t(D), QUICK_OFFENDER, 2);
          if (o >= 0) {
            MATCH_PLAYER& p = players[D][o];
            p.match_rating = trunc16(p.match_rating - 50);
            ++p.bookings;
            ++sd.yellow_cards;
            if (p.bookings >= 2) quick_send_off(uint8_t(D), p);
          }
        }
        if (sd.sent_off > 4) {
          loser = D;
          end = FORFEIT;
          break;
        }
        if (get_random(30) == 0) {
          penalty = true;
        } else {
          ++sd.free_kicks;
          set_piece = true;
        }
      } else if (random_difference(SA[S_BUILD_UP], 3000) > 0) {
        ++sa.corners;
        set_piece = true;
      }
      // The duel.
      const int match_lead = goals(A) - goals(D);
      const double X = quick_defence_factor(match_lead, match_lead + (second_leg ? first_leg[A] - first_leg[D] : 0));
      // Open play's defence weighs 5.7 (was 4.8): 28 shots a match, not 40 chances, and
      // under three goals with the home lift taken at both sides' evaluations.
      const int d = set_piece ? static_cast<int>(random_difference(SA[S_BUILD_UP], int(X * SD[S_SET_DEFENCE] * 6.1)))
                              : static_cast<int>(random_difference(SA[S_BUILD_UP], int(X * SD[S_DEFENDING] * 5.7)));
      const int defence = set_piece ? S_SET_DEFENCE : S_DEFENDING;
      if (d > 0) {
        adjust_match_values(uint8_t(A), S_BUILD_UP, 28);
        adjust_match_values(uint8_t(D), defence, -20);
      } else {
        adjust_match_values(uint8_t(A), S_BUILD_UP, -6);
        adjust_match_values(uint8_t(D), defence, 40);
      }
      // The first shot is always allowed: random(0) is 0. From four goals on shots become
      // rarer (was from five): a match already rich in goals keeps fewer of its chances.
      if (d > 0 && get_random(goals(0) + goals(1)) < 3) {
        if (penalty) ++sa.penalties_awarded;
        ++sa.shots;
        const int8_t creator = pick_quick_player(uint8_t(A), QUICK_CREATOR, 0);
        const int r = set_piece ? get_random(SA[S_SET_ATTACK]) : get_random(SA[S_ATTACKING] * (1 + (penalty ? 1 : 0)));
        // On target against the match's own attacking level, 1.2 x the mean of the sides'
        // attacking strengths (was a fixed 360, which put four shots in five on target in a
        // top division and far fewer in a lower one): a third of the shots at every level,
        // more for the side that attacks better than its opponent.
        const int level = int(1.2 * (SA[S_ATTACKING] + SD[S_ATTACKING]) / 2);
        // A penalty is struck from twelve yards against four fifths of that level: at the
        // whole of it a third of the penalties missed the target.
        const int target = penalty ? level * 4 / 5 : level;
        if (r + 165 > get_random(370) + target - r) {
          ++sa.shots_on_target;
          adjust_match_values(uint8_t(A), set_piece ? S_SET_ATTACK : S_ATTACKING, r);
          // The keeper's part weighs 34 (was 7), his strength being mostly his skills (see the
          // keeper's constant): about three shots on target in ten go in. At 35 the quick
          // result scored a tenth less than the engine once its sides played their own
          // formations. The shot's fixed share is 300 (was 45), so that a lower division's
          // weaker attacks against its weaker keepers convert as often as a top division's.
          // A penalty keeps the old weight, 4: at the open play's less three, three penalties
          // in five were missed.
          if (get_random((penalty ? 4 : 34) * SD[S_GOALKEEPING]) < r + 300) {
            const int8_t scorer = pick_quick_player(uint8_t(A), QUICK_SCORER, penalty);
            if (scorer >= 0) {
              MATCH_PLAYER& s = players[A][scorer];
              ++s.goals;
              s.match_rating = trunc16(s.match_rating + 475);
              if (penalty) {
                ++s.penalties_taken;
                ++s.penalties_scored;
              }
              raise_for(penalty ? 8143 : 8140, &s);
            }
            if (MATCH_PLAYER* keeper = get_goalkeeper(uint8_t(D))) ++keeper->goals_conceded;
            if (penalty) {
              ++sa.penalties_scored;
            } else if (set_piece) {
              const int k = get_random(4);
              if (k <= 1) ++sa.corner_goals;
              else if (k == 2) ++sa.direct_free_kick_goals;
              else ++sa.indirect_free_kick_goals;
            }
            if (creator >= 0 && creator != scorer) {
              ++players[A][creator].assists;
              players[A][creator].match_rating = trunc16(players[A][creator].match_rating + 350);
            }
            ++sd.goals_conceded;
            ++sa.goals;
            for (MATCH_PLAYER& p : players[A])
              if (p.on_pitch()) p.match_rating = trunc16(p.match_rating + 75);
            for (MATCH_PLAYER& p : players[D])
              if (p.on_pitch()) p.match_rating = trunc16(p.match_rating - 67);
            if (golden_mode) {
              golden_goal_scored = 1;
              end = GOLDEN;
              break;
            }
          } else {
            adjust_match_values(uint8_t(D), S_GOALKEEPING, 225);
            if (penalty) {
              const int8_t taker = pick_quick_player(uint8_t(A), QUICK_SCORER, 1);
              if (taker >= 0) {
                MATCH_PLAYER& t = players[A][taker];
                raise_for(8142, &t);
                ++t.penalties_taken;
                t.match_rating = trunc16(t.match_rating - 500);
              }
            }
          }
        }
      }
    }
    if (end != PLAYING) break;
    ++tick;
    if (tick == 45) {
      fixture->home_half_time = uint8_t(goals(0));
      fixture->away_half_time = uint8_t(goals(1));
      period_end = SECOND_HALF_END;
    } else if (tick == 90) {
      fixture->home_goals = uint8_t(goals(0));
      fixture->away_goals = uint8_t(goals(1));
      period_end = EXTRA_FIRST_END;
      const TIE_NEXT next = tie_after_normal_time(score());
      if (next == TIE_NEXT::EXTRA_TIME) {
        golden_mode = (rules & TIE_RULE_GOLDEN_GOAL) != 0;
      } else {
        if (next == TIE_NEXT::SHOOT_OUT) quick_shootout();
        end = OVER;
      }
    } else if (tick == 105) {
      period_end = EXTRA_SECOND_END;
    } else if (tick == 120) {
      fixture->home_goals_aet = uint8_t(goals(0));
      fixture->away_goals_aet = uint8_t(goals(1));
      if (tie_after_extra_time(score()) == TIE_NEXT::SHOOT_OUT) quick_shootout();
      end = OVER;
    }
  }

  if (end == FORFEIT) {
    side_stats[loser].goals = 0;
    side_stats[1 - loser].goals = int8_t(std::max(3, goals(1 - loser)));
    fixture->home_goals = uint8_t(loser == 0 ? 0 : 3);
    fixture->away_goals = uint8_t(loser == 0 ? 3 : 0);
  }
  if (end == FORFEIT || end == NOBODY) {
    // A tie that needs a winner goes to the home side.
    const bool needs_winner = second_leg || (rules & (0x01 | 0x02 | 0x20 | 0x80));
    if (needs_winner && level()) ++side_stats[0].goals;
    if (tick <= 90) {
      fixture->home_goals = uint8_t(goals(0));
      fixture->away_goals = uint8_t(goals(1));
    } else {
      fixture->home_goals_aet = uint8_t(goals(0));
      fixture->away_goals_aet = uint8_t(goals(1));
    }
    if (tick < 45) {
      fixture->home_half_time = uint8_t(std::min(goals(0), int(fixture->home_goals)));
      fixture->away_half_time = uint8_t(std::min(goals(1), int(fixture->away_goals)));
    }
  }
  if (end == GOLDEN) {
    fixture->home_goals_aet = uint8_t(goals(0));
    fixture->away_goals_aet = uint8_t(goals(1));
  }
  if (second_leg) {
    const bool extra = fixture->home_goals_aet != FIXTURE_NO_RESULT;
    fixture->home_aggregate = uint8_t(first_leg[0] + (extra ? fixture->home_goals_aet : fixture->home_goals));
    fixture->away_aggregate = uint8_t(first_leg[1] + (extra ? fixture->away_goals_aet : fixture->away_goals));
  }

  // Injuries.
  if (!is_simulated_stats_match()) {
    const bool friendly = is_friendly_fixture(fixture);
    for (auto& team : players)
      for (MATCH_PLAYER& p : team) {
        if (!p.on_pitch() || !p.player_data) continue;
        const int chance = 2 * p.player_data->injury_proneness + (p.condition < 6750 ? 20 : p.condition < 8000 ? 10 : 5);
        if (random_difference(chance, 400) >= 0) {
          const int type = get_random(friendly ? 91 : 102);
          const int s = get_random(10);
          inflict_injury(&p, type, s == 0 ? 1 : s <= 3 ? 3 : s <= 6 ? 4 : 5);
        }
      }
  }
  // Ratings.
  for (int s = 0; s < SIDES; ++s) {
    const CLUB* club = match_managers[s].club;
    for (MATCH_PLAYER& p : players[s]) {
      if (is_simulated_stats_match() && p.squad_no < PITCH_PLACES) {
        const double rep = club ? +club->reputation : 0.0;
        const double v = p.match_rating * (1 + 0.00002 * ((p.match_ability - 40) * 50 - (1.6 * rep - 6000)));
        p.match_rating = int16_t(std::clamp<double>(v, 3500, 12000));
      }
      p.rating_mark = uint8_t(std::clamp(int((p.match_rating + 6000) * 0.0004 + 1.83), 1, 10));
      p.condition_after = p.condition;
    }
  }
  quick_components_ready = 0;
}
