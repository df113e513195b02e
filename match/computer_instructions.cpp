// The computer's team instructions and its judgement of the match situation: how badly
// the side needs a goal, as a playing style 1 (all out) .. 5 (hold the lead).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "comp/fixture.h"
#include "database/database.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "match/player_rating.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/textutil.h"

void MATCH_MANAGER::set_computer_instructions() {
  if (!formation || !club || !opponent) return;
  const double reputation_sum = (club->reputation + opponent->reputation) / 17000.0;
  // A human away with "use my tactics" keeps his own.
  STAFF* human = nullptr;
  if (!reserve_side && is_human_managed_club(club, 1, 1, &human, nullptr) && human) {
    const HUMAN_MANAGER_RECORD* r = human_manager_of(human);
    if (r && r->on_holiday && r->holiday_settings[2]) return;
  }
  if (reserve_side) {
    formation->set_team_instruction(0x20);
  } else if (fixture && (fixture->kind == 1 || fixture->kind == 9)) {
    if (club->reputation - opponent->reputation > get_random(2000) + get_random(-4000))
      formation->set_team_instruction(0x20);
  }
  if (!manager_np) return;
  (void)reputation_sum;
  const int directness = manager_np->directness;
  if (directness < 9)
    formation->set_team_instruction(0x2);
  else if (directness <= 14)
    formation->set_team_instruction(0x1);
  else if (directness <= 18)
    formation->set_team_instruction(0x4);
  else if (directness <= 20)
    formation->set_team_instruction(0x8);
  if (manager_np->pressing >= 15)
    formation->set_team_instruction(0x100);
  else if (manager_np->pressing < 6)
    formation->set_team_instruction(0x80);
  if (manager_np->offside_trap > 19 - club->reputation * 0.0003 && !(formation->shape & 0x8))
    formation->set_team_instruction(0x400);
  if (tactics_manager) {
    tactics_manager->set_designated_player(club, 0, nullptr, human_sheet);
    tactics_manager->set_designated_player(club, 1, nullptr, human_sheet);
  }
}

int8_t MATCH_MANAGER::assess_match_situation() {
  if (!engine || !club || !opponent) return 2;
  const int other = 1 - side;
  const int minute = engine->tick / TICKS_PER_MINUTE;
  const int C = side == 0 ? engine->home_crowd_support : engine->away_crowd_support;
  const int C2 = side == 0 ? engine->away_crowd_support : engine->home_crowd_support;
  const int R = club->reputation, R2 = opponent->reputation;
  const bool kicked_off = engine->tick > 0;

  // 1. Strengths.
  int S = R, T = R2;
  if (kicked_off) {
    int sums[2] = {0, 0};
    for (int s = 0; s < SIDES; ++s)
      for (const MATCH_PLAYER& p : engine->players[s])
        if (p.person && p.position_slot >= 0) sums[s] += get_perceived_ability(manager, p.person, club, 2, -1);
    S = int16_t(sums[side] * 50 / 11);
    T = int16_t(sums[other] * 50 / 11);
  }
  // 2. The score, first legs and a man more or fewer.
  int G = 0, H = 0;
  uint8_t away_lead = 0, aggregate = 0, first_leg = 0;
  engine->get_score_state(side, G, H, away_lead, aggregate, first_leg, false);
  if (first_leg) {
    if (side == 1) {
      if (G != 0) G += 2;
    } else if (H != 0) {
      H += 2;
    } else {
      G += 1;
    }
  }
  const int D = kicked_off ? engine->count_players_on_pitch(side) - engine->count_players_on_pitch(uint8_t(other)) : 0;
  G -= 2 * D;
  const int g = G - H;
  // 3 - 5. The strengths and the territory.
  const double ai = (S - T) / ((1.5 - S * 0.0001) * 6000) + 1;
  int zones[3];
  for (int z = 0; z < 3; ++z) zones[z] = engine->possession.zone_ticks[z][3];
  const int N = zones[0] + zones[1] + zones[2];
  const double attack_share = N ? zones[side == 0 ? 2 : 0] * 100.0 / N : 0;
  const double own_share = N ? zones[side == 0 ? 0 : 2] * 100.0 / N : 0;
  double h = ai;
  if (own_share != 0) {
    const double f = attack_share / own_share;
    h = f > 1 ? 2 * f - 1 : 1.29 * f - 0.29;
  }
  h = std::clamp(h, 0.05, 6.0);
  const double J = std::min(engine->tick * 4 / 99, 20);
  double L = (ai * (25 - J) + h * J) * 0.04 * (1 - C * 0.07);
  if (L <= 0) L = 0.01;
  // 6 - 8.
  if (!first_leg && !aggregate && G + H == 0) {
    if (C2 > C)
      L *= 1.25 + minute * 0.014925373134328358;
    else if (C2 < C)
      L *= 0.75;
  }
  L *= 1 - g * 0.1;
  if (club->nation != opponent->nation)
    L *= 0.9;
  else if (fixture && fixture->comp())
    L *= 2;
  // 9. A strong opponent.
  if (C > 0 || D < 0) {
    if ((R2 > 7500 && R2 - R > 2000) || (R2 > 8500 && R2 - R > 750)) {
      if ((H - G <= 1 && engine->period_end == FIRST_HALF_END) || H <= G) L *= 0.3;
    } else if (R2 > 8000 && G >= H + 2) {
      L *= 0.3;
    }
  }
  // 10 - 12. Crowd, time, a heavy deficit.
  L *= C == 0 ? 1 - g * 0.1 : 0.967 - (C + 2 * g) * 0.067;
  if (G > H || (G == H && (away_lead || side == 1)))
    L *= std::min(1.0, 30.0 / std::max(minute, 1));
  else if (G < H || (G == H && side == 0 && !away_lead && C == 0))
    L *= std::max(1.0, minute * 0.03333333333333333);
  if (H - G >= 3 && H - G <= 5) L *= 1.01 - (H - G) * 0.2;
  // 13. Floors.
  if (D >= 0 && ((G == H && !first_leg && R > R2) || D > 0)) L = std::max(L, 1.0);
  if (D >= 0 && G >= H + 2 && R > R2) L = std::max(L, 1.5);
  // 14. The manager's taste for attack lowers L by at most 1.
  if (manager_np && D >= 0) {
    const int m = manager_np->attacking;
    double t = L * (1 + (m - 10) * 0.06666666666666667);
    if (t < m * m * 0.005) t = m * m * 0.0025 + t * 0.5;
    L = std::max(t, L - 1);
  }
  // 15. Caps.
  if ((R2 > 7500 || D < 0) && C > 0 && std::abs(g) < 2) L = std::min(L, minute * 0.02857142857142857 + 0.2);
  if (aggregate && !first_leg && !away_lead && (G == H || G + 1 == H) && C == 0)
    L = std::max(L, std::min(minute, 45) * 0.02857142857142857 + 0.2);
  // 16. An open game.
  if (G >= 2 && H >= 2) {
    const int n = std::max(G + H, 1);
    if (aggregate && !first_leg) {
      if ((minute + 90) / n > 18) L *= 0.3;
    } else if (minute / n > 18) {
      L *= 0.3;
    }
  }
  // 17. The style.
  float& need = engine->attack_need[side];
  const uint8_t stored = engine->playing_style[side];
  const bool late = engine->period_end == SECOND_HALF_END && minute > 80 - 10 * L;
  if (late && (G + 1 == H || (G == H && aggregate && !first_leg && !away_lead))) {
    need = 10;
    return 1;
  }
  if (late && G == H && !away_lead && (L > 1 || stored == 1)) {
    need = 10;
    return 1;
  }
  if (kicked_off && std::abs(L - need) < 0.5) return int8_t(stored);
  if (L < 1.4 && C > 0 && g > 1) L = 0.1;
  if (g > 3 && L > 1) {
    need = -1;
    return 5;
  }
  bool rival = false;
  for (int i = 0; i < 3; ++i) {
    const LINK r = opponent->rivals[i];
    if (r == club->id) rival = true;
  }
  if (minute > 30 && G >= H && 10 / L < (g + 1) * (g + 1) && !rival) {
    need = -1;
    return 5;
  }
  need = float(L);
  return L <= 0.3 ? 4 : L < 0.7 ? 3 : L <= 1.5 ? 2 : 1;
}
