// The computer's team instructions and its judgement of the match situation: how badly
// the side needs a goal, as a playing style 1 (all out) .. 5 (hold the lead).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "database/attributes.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "match/player_rating.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"

// Sets the computer's team and player instructions on the working formation, and judges how badly
// the side needs a goal. The first method compares each player's attributes with thresholds scaled
// by both clubs' reputations and the manager's traits; team instructions are set first because the
// player steps read them. The second builds one number, L, from strength, territory, score, crowd
// and time, and turns it into a style. It keeps the last L that decided a style in the engine, so
// a small change does not switch the style again.
void MATCH_MANAGER::set_computer_instructions() {
  if (!formation || !club || !opponent) return;
  // Two clubs of reputation 8500 give 1, which makes this the scale of the thresholds below:
  // smaller clubs ask less of their players.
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
    if (club->reputation - opponent->reputation > random_sum(2000, -4000))
      formation->set_team_instruction(0x20);
  }
  if (!manager_np) return;
  const NON_PLAYER& np = *manager_np;
  // An attacking manager asks less: with attacking at 16 the factor is 1 - 6 / 30 = 0.8.
  const double b = reputation_sum * (1 - (np.attacking - 10) / 30.0);
  // Exactly one band applies: below 9, 9 to 14, 15 to 18, or 19 and 20. A value above 20 sets
  // nothing.
  const int directness = np.directness;
  if (directness < 9)
    formation->set_team_instruction(0x2);
  else if (directness <= 14)
    formation->set_team_instruction(0x1);
  else if (directness <= 18)
    formation->set_team_instruction(0x4);
  else if (directness <= 20)
    formation->set_team_instruction(0x8);
  if (np.pressing >= 15)
    formation->set_team_instruction(0x100);
  else if (np.pressing < 6)
    formation->set_team_instruction(0x80);
  // A higher reputation lowers the mark. At 5000 it is 17.5, so a trait of 18 is needed; at 10000
  // it is 16 and 17 is enough.
  if (np.offside_trap > 19 - club->reputation * 0.0003 && !(formation->shape & 0x8))
    formation->set_team_instruction(0x400);
  if (tactics_manager) {
    // Both places are emptied before the player loop, whose last step may fill place 0 again. When
    // several players pass that step, the last one in squad order keeps it.
    tactics_manager->set_designated_player(club, 0, nullptr, human_sheet);
    tactics_manager->set_designated_player(club, 1, nullptr, human_sheet);
  }
  if (!players) return;

  // A tall forward makes crossing worth more to everybody.
  int tf = 0;
  for (int i = 0; i < SQUAD_PLACES; ++i) {
    const MATCH_PLAYER& mp = players[i];
    if (!mp.person || mp.position_slot < 0 || mp.position_slot >= PITCH_PLACES) continue;
    const uint16_t code = formation->get_position(mp.position_slot, 0);
    if (!(code & 64) || (code & (128 | 2048))) continue;
    const int jumping = player_attribute_value(mp.person, 17);
    if (jumping < 15) continue;
    // Jumping of 18 gives 4 to the power 1.5, which is 8. Poor technique replaces this value, so a
    // technique of 5 leaves 3. With two such forwards the later one in the squad decides, not the
    // taller.
    tf = int(std::trunc(std::pow(jumping - 14, 1.5)));
    const int technique = player_attribute_value(mp.person, 30);
    if (technique < 8) tf = 8 - technique;
  }

  auto set = [&](int slot, uint64_t value) { formation->set_player_instruction(slot, value); };
  // Instructions from bit 32 upwards are written as multiples of this, so 1, 2, 4 and 8 are four
  // separate bits in the high word.
  constexpr uint64_t kHigh = 1ull << 32;
  const int r = rating_from_value(&np, 11);
  // Taken once, after the team instructions are set, so the passing and tackling steps see what
  // was decided above.
  const int team = int(formation->get_team_instructions());
  // With any of these three shape bits set, the players keep their positions and step a is
  // skipped.
  const bool kind_free = !(formation->shape & (0x7u << 22));
  for (int i = 0; i < SQUAD_PLACES; ++i) {
    const MATCH_PLAYER& mp = players[i];
    const PLAYER* p = mp.player_data ? mp.player_data : player_data_of(mp.person);
    if (!mp.person || !p || mp.position_slot < 0 || mp.position_slot >= PITCH_PLACES) continue;
    const int slot = mp.position_slot;
    auto attr = [&](int code) { return int(player_attribute_value(mp.person, code)); };
    const int Cr = attr(7), Cro = attr(8), Dec = attr(9), Dri = attr(11), Fin = attr(12), Fla = attr(13);
    const int Agg = attr(2), LS = attr(18), OtB = attr(20), Pac = attr(21), Pas = attr(22);
    const int Sta = attr(26), Str = attr(27), WR = attr(31);
    // Built from the two ids, so the same manager judges the same player alike each time. A rating
    // r of 10 gives a divisor of 8 and k from 0 to 7; a higher r narrows the spread.
    const int k = (np.id + p->id) % std::max(13 - r / 2, 1);
    // The common factor of nearly all thresholds below. With b at 1 and k at 4 it is 1.2 * 1.2 =
    // 1.44, and the floor of 0.6 keeps the marks from sinking too far.
    const double v = std::max((1 + k * 0.05) * b * 1.2, 0.6);
    const double condition = mp.condition;
    uint16_t code = formation->get_position(slot, 0);
    uint16_t extra = formation->get_position(slot, 1);
    const bool left = code & 128, right = code & 2048, central = !left && !right;
    const bool cl = code & 256, cr = code & 1024, centre = code & 512;
    const int am = p->attacking_midfielder, md = p->midfielder, fw = p->attacker;
    // a. A creative central player moves into the hole.
    if (kind_free) {
      if ((code & 16) && centre && am > md - 1 && p->centre == 20 && Cr > 16 * v) {
        formation->set_position(slot, 544);
        formation->set_position(slot, 544, 1);
      } else if ((code & 16) && (cl || cr) && !(extra & 32) && am >= md - 1 && p->centre == 20 && Cr > 16 * v) {
        // Off the centre only the second position moves into the hole, and the first one stays.
        formation->set_position(slot, 544, 1);
      } else if ((code & 64) && am >= fw - 1 && p->centre == 20 && Cr > 17 * v && (centre || cl || cr)) {
        const uint16_t pos = centre ? 544 : cl ? 288 : 1056;
        formation->set_position(slot, pos);
        // Adding 32 to a code that already holds 32 carries into 64: 288 becomes 320, which is 256
        // + 64. He starts in the hole, and his second position is the forward one on the same
        // side.
        formation->set_position(slot, uint16_t(pos + 32), 1);
      }
      // The steps below must test the new position, so both codes are read again. The side flags
      // stay valid because the changes to the first position keep its side.
      code = formation->get_position(slot, 0);
      extra = formation->get_position(slot, 1);
    }
    // b. Free role.
    bool free_role = false;
    if ((code & (2 | 32 | 64)) && condition > 8250 && Sta >= 13 && Cr > 17 * v && p->free_role >= 16 &&
        OtB + np.free_role * 3 - 30 > 40 * v) {
      set(slot, 0x200000);
      // Stops the opposite instruction just below from being set on the same player.
      free_role = true;
      if (condition < 8500 || Sta < 18 || WR >= 17) set(slot, 0x4000);
    }
    if (!free_role && 40 * v > OtB + Fla + Cr + p->free_role * 3 + np.free_role * 3 - 60) set(slot, 0x100000);
    // c. Passing.
    if (((code & 32) && central) || ((code & (8 | 16)) && central && Cr < 16 * v)) {
      const uint64_t words = formation->get_player_instructions(slot);
      set(slot, (words & 1) && (team & 8) ? 0x2 : 0x4);
    }
    // d. Long shots.
    if (LS < 10 * v)
      set(slot, 0x10000000);
    else if (LS > 13 * v)
      set(slot, 0x20000000);
    // e. Work rate and pressing in midfield.
    const double press = np.pressing / 5.0;
    // With pressing at 15 and v at 1.2, press is 3 and aggression must be below 15. Work rate
    // below 9 then sets both instructions, and from 9 to 14 only the tackling one.
    if ((code & (8 | 16 | 32)) && central && Agg < press + 10 * v) {
      const uint64_t words = formation->get_player_instructions(slot);
      const uint64_t tackle = (words & 0x200) && (team & 0x20) ? 0x400 : 0x1000;
      if (WR < press + 5 * v) {
        set(slot, tackle);
        set(slot, 0x8000);
      } else if (WR < press + 10 * v) {
        set(slot, tackle);
      }
    }
    // f. A booked hothead goes easy.
    if (mp.bookings > 0 && Agg > np.pressing / 4.0 + 8) set(slot, 0x800);
    // g. Forward runs.
    const double d = np.attacking / 4.0;
    if ((code & (8 | 16)) || ((code & 64) && np.attacking >= 17)) {
      // The manager's attacking trait lowers the marks through d. With v at 1.2 and attacking at
      // 12 they are 16.8 - 3 = 13.8, and both attributes have to pass.
      const double w = 14 * v;
      if (OtB > w - d && Fin > w - d && condition > 8000)
        set(slot, 0x800000);
      else if ((OtB < 10 * v - d && Fin > 10 * v - d) || condition < 8000)
        set(slot, 0x400000);
    }
    // h. Running with the ball.
    if (((code & (16 | 32 | 64)) || Dri > 16 * v) && (Dri > 14 * v || Pac + Dri > 34 * v - d))
      set(slot, 0x2000000);
    else if (Pac + Dri < 25 * v - d)
      set(slot, 0x1000000);
    // i. A wide playmaker drifts inside.
    if ((code & 16) && (left || right) && p->free_role >= 13 && am >= md &&
        (left ? p->left_side : p->right_side) < p->centre)
      formation->set_position(slot, left ? 288 : 1056, 1);
    // j. Holding the ball up.
    if ((code & 64) && central && Str - Pac - OtB >= 1)
      set(slot, 0x8000000);
    else if (Str - Pac - OtB < -5)
      set(slot, 0x4000000);
    // k. Crossing.
    double yes, no;
    // A tall forward lowers both marks by the same amount. With v at 1.2 and tf at 8 a central
    // player needs more than 11.2, a wide defender or forward 7.6, other wide players 4. The upper
    // mark is above the lower one in each case, so both instructions cannot be set together.
    if (central) {
      yes = 16 * v - tf;
      no = 10 * v - tf;
    } else if (code & (2 | 4 | 64)) {
      yes = 13 * v - tf;
      no = 7 * v - tf;
    } else {
      yes = 10 * v - tf;
      no = 5 * v - tf;
    }
    if (Cro > yes)
      set(slot, 4 * kHigh);
    else if (Cro < no)
      set(slot, 8 * kHigh);
    // l. Through balls.
    const int pc = Pas + Cr;
    const bool any_side = left || cl || centre || cr || right;
    const bool inner = cl || centre || cr;
    // The position decides the mark, and a player who falls short of it here gets no instruction.
    // With v at 1 a sum of 24 passes in role bit 32 but not in role bit 16. Only players outside
    // these groups can be told not to try, below a sum of 20.
    if (((code & 16) && any_side) || ((code & 8) && inner) || ((code & 2) && centre)) {
      if (pc > 27 * v) set(slot, 1 * kHigh);
    } else if (((code & 32) && any_side) || ((code & 16) && inner)) {
      if (pc > 23 * v) set(slot, 1 * kHigh);
    } else if (pc > 31 * v) {
      set(slot, 1 * kHigh);
    } else if (pc < 20 * v) {
      set(slot, 2 * kHigh);
    }
    // m. The playmaker among the key players.
    if ((code & (8 | 16 | 32)) && central && !(extra & 64) && Pas + Dec + Cr > 30 * v + club->reputation / 500.0 &&
        tactics_manager && std::find(designated, designated + 3, mp.person) != designated + 3)
      tactics_manager->set_designated_player(club, 0, mp.person, human_sheet);
  }
}

// Returns the style and writes only the stored need; the stored style is read, not changed. A
// higher L means more need to attack. The steps multiply and limit L in turn, so moving one past a
// floor or cap changes the result.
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
    // Divided by eleven however many men are left, so eleven men at 100 give 5000 and ten give
    // 4545. A sending-off weakens the side here as well.
    S = int16_t(sums[side] * 50 / 11);
    T = int16_t(sums[other] * 50 / 11);
  }
  // 2. The score, first legs and a man more or fewer.
  int G = 0, H = 0;
  uint8_t away_lead = 0, aggregate = 0, first_leg = 0;
  engine->get_score_state(side, G, H, away_lead, aggregate, first_leg, false);
  if (first_leg) {
    // Away goals in a first leg weigh more. At 1-1 the home side counts 3 against itself, while a
    // home side that has conceded nothing counts one goal more for itself.
    if (side == 1) {
      if (G != 0) G += 2;
    } else if (H != 0) {
      H += 2;
    } else {
      G += 1;
    }
  }
  const int D = kicked_off ? engine->count_players_on_pitch(side) - engine->count_players_on_pitch(uint8_t(other)) : 0;
  // A man more takes two goals off the side's own count, so at 1-0 up it judges itself one behind
  // and presses on. A man fewer adds two.
  G -= 2 * D;
  const int g = G - H;
  // 3 - 5. The strengths and the territory.
  const double ai = (S - T) / ((1.5 - S * 0.0001) * 6000) + 1;
  int zones[3];
  for (int z = 0; z < 3; ++z) zones[z] = engine->possession.zone_ticks[z][3];
  const int N = zones[0] + zones[1] + zones[2];
  // The home side attacks towards zone 2 and the away side towards zone 0, so the two shares swap
  // ends with the side.
  const double attack_share = N ? zones[side == 0 ? 2 : 0] * 100.0 / N : 0;
  const double own_share = N ? zones[side == 0 ? 0 : 2] * 100.0 / N : 0;
  double h = ai;
  if (own_share != 0) {
    const double f = attack_share / own_share;
    // Both branches give 1 at f = 1, so there is no jump. Twice as much time in attack gives 3,
    // half as much 0.355.
    h = f > 1 ? 2 * f - 1 : 1.29 * f - 0.29;
  }
  h = std::clamp(h, 0.05, 6.0);
  // The weight of the territory grows from 0 to 20 out of 25, which it reaches at tick 495. Before
  // that the strengths count for more, as little play has been seen.
  const double J = std::min(engine->tick * 4 / 99, 20);
  double L = (ai * (25 - J) + h * J) * 0.04 * (1 - C * 0.07);
  if (L <= 0) L = 0.01;
  // 6 - 8.
  if (!first_leg && !aggregate && G + H == 0) {
    // While the adjusted goals add up to nothing, the side with the weaker crowd support grows
    // more eager by the minute: at minute 67 the factor is 2.25.
    if (C2 > C)
      L *= 1.25 + minute * 0.014925373134328358;
    else if (C2 < C)
      L *= 0.75;
  }
  L *= 1 - g * 0.1;
  if (club->nation != opponent->nation) {
    L *= 0.9;
  } else if (fixture && fixture->comp()) {
    L *= 2;
    // The form and the table are used only in the club's own division; elsewhere the factor of 2
    // stands alone.
    COMP* comp = fixture->comp_id == club->division ? comp_object(fixture->comp_id) : nullptr;
    COMP_STATS_TEAM* entry = comp && comp->stats ? comp->stats->find_team(club) : nullptr;
    if (entry) {
      // a. The run: a winless run of late pushes, an unbeaten one relaxes.
      const RECORD_PERIOD winless = entry->runs[RUN_WINLESS], lost = entry->runs[RUN_LOST];
      const RECORD_PERIOD unbeaten = entry->runs[RUN_UNBEATEN], won = entry->runs[RUN_WON];
      const DATE winless_to = winless.to, unbeaten_to = unbeaten.to;
      int v = 0;
      if (winless.count > 1 && current_date.days_between(winless_to) < 30)
        v = -std::max<int>(winless.count, 2 * lost.count);
      else if (unbeaten.count > 1 && current_date.days_between(unbeaten_to) < 10)
        v = std::max<int>(unbeaten.count, 2 * won.count);
      // Squares the run but keeps its sign. Four without a win, three of them lost, give -6 and
      // then -36, and the last factor of this block becomes 0.52. Five unbeaten with three won
      // give 36 and 1.48.
      v = v * std::abs(v);
      if (v < 0 && C == 0) v = 0;
      // b. The table: chasing a place above a lower opponent.
      const int position = entry->position;
      COMP_STATS_TEAM* theirs = comp->stats->find_team(opponent);
      if (position < 5 && G - 3 < H && theirs && theirs->position > position) {
        const COMP_RECORD* record = fixture->comp();
        double sc = comp->team_count > 0 ? 22.0 / comp->team_count : 1;
        const int importance = record->reputation;
        if (importance >= 10 && R > importance * 500)
          sc *= ((R - importance * 500) + (R - 5000)) * 0.0002 + 1;
        // With 22 teams and no reputation bonus Q is 1. Second place against seventh then gives 5
        // cubed = 125, and with C at 0 a factor of 1.5. More crowd support makes the divisor
        // larger and the push smaller.
        const double Q = std::pow(sc, 1.5);
        L *= std::clamp(std::pow(Q * (theirs->position - position), 3) / (C * C * 50 + 250) + 1, 1.0, 10.0);
      }
      L *= std::clamp(v * 0.013333333333333334 + 1, 0.25, 5.0);
    }
  }
  // 9. A strong opponent.
  if (C > 0 || D < 0) {
    if ((R2 > 7500 && R2 - R > 2000) || (R2 > 8500 && R2 - R > 750)) {
      // In the first half one goal behind still calls for caution; later only a side that is level
      // or ahead holds back.
      if ((H - G <= 1 && engine->period_end == FIRST_HALF_END) || H <= G) L *= 0.3;
    } else if (R2 > 8000 && G >= H + 2) {
      L *= 0.3;
    }
  }
  // 10 - 12. Crowd, time, a heavy deficit.
  L *= C == 0 ? 1 - g * 0.1 : 0.967 - (C + 2 * g) * 0.067;
  // Time works both ways from minute 30 on: at minute 60 a side protecting its score halves L and
  // a chasing one doubles it. A draw counts as protected away from home, and as chasing for a home
  // side with C at 0.
  if (G > H || (G == H && (away_lead || side == 1)))
    L *= std::min(1.0, 30.0 / std::max(minute, 1));
  else if (G < H || (G == H && side == 0 && !away_lead && C == 0))
    L *= std::max(1.0, minute * 0.03333333333333333);
  // Three goals down leaves 0.41 of L, four 0.21 and five 0.01. A deficit of six or more is not
  // touched.
  if (H - G >= 3 && H - G <= 5) L *= 1.01 - (H - G) * 0.2;
  // 13. Floors.
  if (D >= 0 && ((G == H && !first_leg && R > R2) || D > 0)) L = std::max(L, 1.0);
  if (D >= 0 && G >= H + 2 && R > R2) L = std::max(L, 1.5);
  // 14. The manager's taste for attack lowers L by at most 1.
  if (manager_np && D >= 0) {
    const int m = manager_np->attacking;
    double t = L * (1 + (m - 10) * 0.06666666666666667);
    // A low t moves halfway towards a mark set by the trait. With m at 16 the mark is 1.28, so a t
    // of 0.5 becomes 0.64 + 0.25 = 0.89.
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
    // On aggregate the goals of both legs count, so the first leg's 90 minutes are added before
    // dividing. In a single match 2-2 at minute 80 gives 20 minutes a goal and L is cut; at minute
    // 60 it gives 15 and L stays.
    if (aggregate && !first_leg) {
      if ((minute + 90) / n > 18) L *= 0.3;
    } else if (minute / n > 18) {
      L *= 0.3;
    }
  }
  // 17. The style.
  float& need = engine->attack_need[side];
  const uint8_t stored = engine->playing_style[side];
  // The more the goal is needed, the earlier it counts as late: after minute 70 with L at 1, after
  // minute 50 with L at 3.
  const bool late = engine->period_end == SECOND_HALF_END && minute > 80 - 10 * L;
  if (late && (G + 1 == H || (G == H && aggregate && !first_leg && !away_lead))) {
    need = 10;
    return 1;
  }
  if (late && G == H && !away_lead && (L > 1 || stored == 1)) {
    need = 10;
    return 1;
  }
  // L is compared with the value of the last decision, not of the last call, so slow drift adds
  // up. With 1 stored, 1.4 keeps the style and 1.6 decides anew. The late all-out cases stand
  // above this line so that it cannot hold them back.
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
  // A lead makes closing the game easier: one goal ahead needs L above 2.5, two goals only above
  // about 1.11. Against a club on the opponent's rival list this is not done.
  if (minute > 30 && G >= H && 10 / L < (g + 1) * (g + 1) && !rival) {
    need = -1;
    return 5;
  }
  need = float(L);
  // Both 0.7 and 1.5 belong to style 2, and 0.3 to style 4. Style 5 comes only from the two
  // returns above or from the stored style.
  return L <= 0.3 ? 4 : L < 0.7 ? 3 : L <= 1.5 ? 2 : 1;
}
