// After the match: the man of the match, and the reputations and morale that the ratings
// move for players, managers and clubs.
#include <algorithm>
#include <cmath>

#include "comp/fixture.h"
#include "comp/friendly.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "match/match_man.h"
#include "people/national_teams.h"
#include "people/player_stats.h"
#include "platform/llist.h"
#include "platform/textutil.h"

namespace {

// Turns each man's rating mark into pending reputations and form, then averages the marks by
// minutes played into a team rating that moves the manager's and the club's reputations.
// after_match drives this for both sides, first passing on the match's incidents and queueing new
// ones as it goes through the players. Every reputation is blended toward a target set by the gap
// from the average rating and by the weight of the match, then held within limits. Results of a
// played match wait on the match objects; a player handled without a match object has his record
// changed at once.
int competition_importance(const FIXTURE* fixture) {
  const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
  return comp ? std::clamp<int>(comp->reputation, 1, 20) : 1;
}

// The share of a change that gets through is one over this, less the match weight. It is 22 up to
// 5000 and 24 at 8000, so high reputations move more slowly.
double reputation_divisor(double v) { return v / 1000 > 5 ? v / 1000 + 16 : 22; }
// Scales the limits on one match's change: 2 at reputation 0, 1.5 at 5000 and 1 at 10000, so an
// unknown can move twice as far as a star.
double room(double v) { return 2 - v * 0.0001; }

// Whether the person is at home in this match: his nation's club, competition or team.
bool home_context(const STAFF* person, const CLUB* club, const FIXTURE* fixture) {
  // A negative nation id means none and never matches, so two unset nations do not count as home.
  if (!person || !club) return false;
  const int32_t nationality = person->nationality;
  if (is_national_team(club)) return true;
  const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
  if (comp && comp->nation >= 0 && comp->nation == nationality) return true;
  return club->nation >= 0 && club->nation == nationality;
}

constexpr uint8_t kIncidentSubstituted = 10, kIncidentDiscipline = 11, kIncidentConfrontation = 30;
constexpr int32_t kSubstitutedGrievance = 0x400000;

// The manager's handling of a player's confrontation: his man management and his level of
// discipline.
int man_management(const NON_PLAYER* np) { return rating_from_value(np, np->man_management); }

// The contracts move the reputations of the squad members a match left out through this.
[[maybe_unused]] const bool kLeftOutSet = [] {
  // Registered while statics are initialised; the constant exists only for that side effect. The
  // null match player makes the update write straight into the person's record.
  CONTRACT_MANAGER::set_left_out_reputation(
      [](STAFF* person, const CLUB* club, const CLUB* opponent, const FIXTURE* fixture, double x) {
        update_player_reputations(nullptr, person, club, opponent, fixture, x, false, true);
      });
  return true;
}();

}  // namespace

int KV3_MATCH_ENGINE::match_weight(const CLUB* opponent) const { return fixture_match_weight(fixture, opponent); }

// Always 1 to 20, which the divisors built on it rely on. For a first-team fixture, an opponent of
// 6000 in a competition of importance 14 gives (12 + 14) / 2 = 13; a missing opponent counts as 0.
int fixture_match_weight(const FIXTURE* fixture, const CLUB* opponent) {
  if (!fixture) return 1;
  if (fixture->comp_id == -2) return 5;
  const int importance = competition_importance(fixture);
  int e;
  // The first-team byte as stored: a first-team match weighs the opponent too.
  if (fixture->home_first_team)
    e = ((opponent ? opponent->reputation : 0) / 500 + importance) / 2;
  else if (national_teams && is_international_tournament(fixture->comp()))
    e = std::max(importance, 15);
  else
    e = importance;
  return std::clamp(e, 1, 20);
}

// Compares the fine match_rating, not the rounded mark. Only a strictly higher value replaces the
// leader, so a tie stays with the first side and the lower place. With nobody eligible the id
// stays -1.
void KV3_MATCH_ENGINE::choose_man_of_the_match() {
  man_of_the_match = -1;
  // The low four bits of the rules add bench places to the starters, capped so that the loop stays
  // inside the squad array.
  const int places = std::min(SQUAD_PLACES, PITCH_PLACES + (fixture ? (fixture->rules & 0x0F) : 0));
  int16_t best = INT16_MIN;
  bool found = false;
  for (auto& team : players)
    for (int i = 0; i < places; ++i) {
      const MATCH_PLAYER& p = team[i];
      if (!p.person || !(p.on_pitch() || p.position_slot == SLOT_SUBSTITUTED_OFF)) continue;
      if (!found || p.match_rating > best) {
        best = p.match_rating;
        man_of_the_match = p.person->id;
        found = true;
      }
    }
}

void update_player_reputations(MATCH_PLAYER* match_player, STAFF* person, const CLUB* club, const CLUB* opponent,
                               const KV3_MATCH_ENGINE& engine, double x, bool quick, bool use_floor) {
  update_player_reputations(match_player, person, club, opponent, engine.fixture, x, quick, use_floor);
}

// Each reputation moves a fraction of the way to its target: the old value plus a delta from the
// rating. Then come the limits in a fixed order: competition ceiling, ability band, step for one
// match, club pull, and last the big-match floors. Without player data nothing is changed.
void update_player_reputations(MATCH_PLAYER* match_player, STAFF* person, const CLUB* club, const CLUB* opponent,
                               const FIXTURE* fixture, double x, bool quick, bool use_floor) {
  PLAYER* data = player_data_of(person);
  if (!data) return;
  const double H = data->home_reputation, R = data->current_reputation, W = data->world_reputation;
  const double A50 = data->current_ability * 50.0;
  const int e = fixture_match_weight(fixture, opponent);
  const double m = player_stats ? player_stats->average_match_rating(quick ? 1 : 0) : 6.8;
  // Away from home the home reputation moves far more slowly. At 5000 with weight 10 the divisor
  // is 22 - 10 = 12 at home, but (22 - 110 + 202) / 2 = 57 elsewhere.
  const double fh = home_context(person, club, fixture) ? std::max(1.0, reputation_divisor(H) - e)
                                                        : std::max(4.0, (reputation_divisor(H) - 11 * e + 202) / 2);
  const double L = reputation_divisor(R);
  // Divisor of the world reputation: 192 at weight 1 but 2 at weight 20, so small matches barely
  // touch it. National team and some kind 8 matches replace it below.
  double g = 202 - 10 * e;
  double K = e;
  // Big matches: the world divisor and floors of the reputations.
  const bool at_home = home_context(person, club, fixture);
  auto world_divisor = [](double v) { return v / 1000 > 4 ? v / 1000 + 16 : 21.0; };
  // Only the big-match floors use the damped rating; the delta keeps x. A 9 without goal or assist
  // counts as 9 x 0.909 x 0.952, about 7.8.
  double xd = x;  // the rating damped for what he did not do
  if (match_player && x >= 8) {
    if (match_player->goals == 0) xd *= 0.9090909;
    if (match_player->assists == 0) xd *= 0.952381;
    if (match_player->penalties_taken != match_player->penalties_scored) xd *= 0.952381;
    if (match_player->red_cards) xd *= 0.9090909;
  }
  const double O = opponent ? +opponent->reputation : 0.0;
  // Floors for the home (Gf), current (Hf) and world (If) reputations. 1 is the lowest value
  // stored anyway, so they do nothing unless a branch below raises them.
  double Gf = 1, Hf = 1, If = 1;
  const int16_t round = fixture ? fixture->round_code : 0;
  const int16_t stage = round;  // codes from 1000 name the stages
  // The world floor gets two thirds of N under its own cap, and a player away from home gets that
  // lower floor for his home reputation too. N = 5250 gives 5250 and 3500.
  auto floors = [&](double N, double cap, double world_cap) {
    Hf = std::min(N, cap);
    If = std::min(N * 2 / 3, world_cap);
    Gf = at_home ? std::min(N, cap) : std::min(N * 2 / 3, world_cap);
  };
  const bool cup_round = (round >= 120 && round <= 124) || (round >= 130 && round <= 135) || (round >= 150 && round <= 155);
  if (club && is_national_team(club)) {
    // A far smaller divisor than the usual one: at world reputation 6000 and weight 15 it is 22 -
    // 15 = 7, against 52, so these matches move world reputation quickly.
    g = world_divisor(W) - e;
    const COMP_RECORD* comp = fixture ? fixture->comp() : nullptr;
    if (fixture && fixture->kind == 10 && comp && is_international_tournament(comp) && comp->reputation > 16 &&
        xd >= 7 && O > 5500 && ((stage >= 1055 && stage <= 1062) || round == 140)) {
      floors((O - 4500) * (xd - 7), 7000, 5500);
    } else {
      const double V = (xd - 6.5) * (O - 4000);
      double f = 0;
      if (round == 20) f = std::min((xd - 6.5) * (O - 4500), 7500.0);
      else if (round == 120) f = std::min(V, 7750.0);
      else if (round == 130) f = std::min(V, 8000.0);
      else if (round == 150) f = std::min((xd - 6) * (O - 4000), 8500.0);
      if (f > 0) Gf = Hf = If = f;
    }
  } else if (fixture && fixture->kind == 8) {
    if (stage >= 1085 && stage <= 1096) {
      g = world_divisor(W) - e + 1;
      if (xd >= 8 && O >= 5501) {
        const double N = (xd - 8) * (O - 5500);
        Hf = N * 5 / 9;
        If = N / 3;
        Gf = at_home ? N * 5 / 9 : N / 3;
      }
    } else if (cup_round) {
      // From here K is the competition alone, without the opponent. It feeds the delta, the
      // ceiling, the world step and the test for the club's pull, while e still sets the home and
      // current divisors.
      K = competition_importance(fixture);
      g = world_divisor(W) - K;
      if (xd >= 7.5 && O >= 5501) floors((xd - 7) * (O - 4500), 7000, 5500);
    }
  }
  // A divisor of 21 less a weight of 20 is already 1, and it can fall lower; below 1 the blend
  // would overshoot its target.
  g = std::max(g, 1.0);
  // Delta.
  double n = x - m;
  // Squares a shortfall but keeps its sign: 0.5 under the average counts as 0.25, 2 under as 4.
  // Slightly poor matches cost little, bad ones a lot.
  if (n < 0) n = n * std::fabs(n);
  // With an average of 6.8, a rating of 8 and K = 10, this is 1.2 x 10 x 50 = 600.
  const double B = n * (K * 0.5 + 5) * 50;
  double Rt = R + B, Ht = H + B, Wt = W + B;
  if (use_floor) {
    // A least target for a man of low reputation: a rating of 8, K = 10 and an average of 6.8 give
    // 2941. Below the average it shrinks once more by x / m. It raises the target, not the result,
    // so the climb is still gradual.
    const double F = n >= 0 ? x * K * 250 / m : x * std::trunc(x * K * 250 / m) / m;
    Rt = std::max(Rt, F);
    Ht = std::max(Ht, F);
    Wt = std::max(Wt, F);
  }
  const double cur_div = std::max(1.0, L - e);
  double Hn = std::trunc((Ht + H * (fh - 1)) / std::max(1.0, fh));
  double Wn = std::trunc((Wt + W * (g - 1)) / std::max(1.0, g));
  // Continuing the example at reputation 5000 and weight 10: the divisor is 12, so (5600 + 11 x
  // 5000) / 12 = 5050.
  double Rn = std::trunc((Rt + (cur_div - 1) * R) / cur_div);
  // Morale.
  int s = int((Rn - R) * 300 / std::max(R, 1.0) + (x + 1) / 2);
  // The reputation change caps a positive value, so a small fall can still turn it negative: 3
  // against a change of -5 becomes -5 before the random part.
  if (s >= 1)
    s = int(std::min<double>(s, Rn - R)) + get_random(3);
  else if (s < 0)
    s = int(std::max<double>(s * 1.5, Rn - R)) - get_random(3);
  // Determination softens a fall: a draw of 0 multiplies it by four, a draw of 3 leaves it alone
  // and higher draws shrink it.
  if (s < 0) s = int(s / ((get_random(person->determination) + 1) * 0.25));
  s = std::clamp(s, -20, 20);
  const int step = get_random(s);
  if (match_player)
    match_player->change_form(step);
  else
    data->morale = uint8_t(std::clamp<int>(data->morale + step, 1, 20));
  // Limits.
  const double Z = K * 300 + 4000;
  // A match cannot lift him past K x 300 + 4000, 7000 at K = 10, but a man already above that is
  // not pulled down by it.
  Rn = std::min(Rn, std::max(R, Z));
  Rn = std::clamp(Rn, A50 - 3750, A50 + 2500);
  // Coming after the ability band, the step limit wins over it. At 9000 with ability 100 the band
  // ends at 7500, yet one match takes him down only 275, to 8725.
  Rn = std::clamp(Rn, R - 250 * room(R), R + 300 * room(R));
  Hn = std::min(Hn, std::max(H, Z));
  Hn = std::clamp(Hn, A50 - 3750, A50 + 2500);
  Hn = std::clamp(Hn, H - 250 * room(H), H + 375 * room(H));
  Wn = std::min(Wn, std::max(W, Z));
  Wn = std::clamp(Wn, A50 - 10000, A50 + 1250);
  Wn = std::clamp(Wn, W - 500 * room(W), W + K * 100 * room(W));
  // A big club pulls a young squad player's standing up toward its own.
  if (club && !is_national_team(club) && K >= 11 && contract_manager) {
    if (const STAFF_CONTRACT* contract = contract_manager->get_contract_with_club(person, club)) {
      // Grows with the cube of the age up to 19 and stays at one half from then on; at 17 it is
      // about 0.36.
      const double a = std::pow(std::min<int>(person->age, 19) / 19.0, 3) / 2;
      const int status = squad_status(*contract);
      const double pull = status == 1 ? 1.2 : status == 2 ? 1.1 : status == 3 ? 1.0 : status == 4 ? 0.8 : status == 5 ? 1.0 : 0.0;
      const double M = pull * a * club->reputation;
      // Applied after the step limit, so it comes on top of it. Status 1 at a club of 9000 from
      // age 19 gives M = 5400, and a man at 4000 goes to 4140. Other statuses give 0 and no pull.
      if (Rn < M) Rn = 0.1 * M + 0.9 * Rn;
    }
  }
  // The floors come last so that a great match can carry a reputation past the step and ability
  // limits.
  Hn = std::max(std::min(Hn, 10000.0), Gf);
  Rn = std::max(std::min(Rn, 10000.0), Hf);
  Wn = std::max(std::min(Wn, 10000.0), If);
  auto finish = [](double v) { return int16_t(std::clamp(v, 1.0, 10000.0)); };
  // The match player keeps them as current, home, world, as the record does.
  const int16_t values[3] = {finish(Rn), finish(Hn), finish(Wn)};
  if (match_player) {
    std::copy(std::begin(values), std::end(values), match_player->reputation_values);
  } else {
    data->current_reputation = values[0];
    data->home_reputation = values[1];
    data->world_reputation = values[2];
  }
}

// Same blend as for a player, with the opponent setting the weight. At weight 10 a rating of 8
// against 6.8 adds 600 / 102, so 5000 becomes 5005. The result waits in new_club_reputation and
// the club is not changed here; without a club the entry keeps its old value.
void KV3_MATCH_ENGINE::update_club_reputation(uint8_t side, double x, bool quick, bool use_floor) {
  const CLUB* club = match_managers[side].club;
  if (!club) return;
  const double rep = club->reputation;
  const double c = match_weight(match_managers[1 - side].club);
  const double g = 202 - 10 * c;
  const double m = player_stats ? player_stats->average_match_rating(quick ? 1 : 0) : 6.8;
  double n = x - m;
  if (n < 0) n = n * std::fabs(n);
  double target = rep + (c * 0.5 + 5) * n * 50;
  if (use_floor) target = std::max(target, n >= 0 ? x * c * 250 / m : x * std::trunc(x * c * 250 / m) / m);
  double v = std::trunc((target + rep * (g - 1)) / std::max(1.0, g));
  v = std::min(v, std::max(rep, c * 300 + 4000));
  v = std::clamp(v, rep - room(rep) * c * 5, rep + room(rep) * c * 5);
  new_club_reputation[side] = int16_t(std::clamp(v, 1.0, 10000.0));
}

// Like the player's update, but a shortfall is not squared, gaps count 1.3 times, and there is no
// ability band or least target. The new values stay on the match manager.
void KV3_MATCH_ENGINE::update_manager_reputations(uint8_t side, double x, bool quick) {
  MATCH_MANAGER& manager = match_managers[side];
  NON_PLAYER* np = non_player_data_of(manager.manager);
  if (!np) return;
  const double u = np->home_reputation, v = np->current_reputation, w = np->world_reputation;
  const double e = match_weight(match_managers[1 - side].club);
  const double K = e;
  const double m = player_stats ? player_stats->average_match_rating(quick ? 1 : 0) : 6.8;
  const bool home = home_context(manager.manager, manager.club, fixture);
  const double h = home ? 1 : 2;
  const double fh = home ? reputation_divisor(u) - e : std::max(4.0, (reputation_divisor(u) - 11 * e + 202) / 2);
  const double L = std::max(1.0, reputation_divisor(v) - e);
  const double g = 202 - 10 * e;
  const double gw = manager.club && is_national_team(manager.club) ? 1 : 2;
  const double B = (x - m) * 1.3 * (K * 0.5 + 5) * 50;
  double un = std::trunc((u + B + u * (fh - 1)) / std::max(1.0, fh));
  double vn = std::trunc((v + B + (L - 1) * v) / L);
  double wn = std::trunc((w + B + w * (g - 1)) / std::max(1.0, g));
  const double Z = K * 300 + 4000;
  vn = std::clamp(std::min(vn, std::max(v, Z)), v - 250 * room(v), v + 300 * room(v));
  un = std::clamp(std::min(un, std::max(u, Z)), u - 250 * room(u), u + 375 * room(u));
  wn = std::clamp(std::min(wn, std::max(w, Z)), w - 500 * room(w), w + K * 100 * room(w));
  // Further ceilings by weight, none of which lowers a value already above it. At weight 20 the
  // home reputation may reach 8000 in a home context, but only 5000 elsewhere.
  un = std::min(un, std::max(u, std::clamp(K * 400 / h, 5000.0, 10000.0)));
  vn = std::min(vn, std::max(v, K <= 12 ? 5000.0 : K > 25 ? 10000.0 : K * 400));
  wn = std::min(wn, std::max(w, std::clamp(K * 400 / gw, 3000.0, 10000.0)));
  // Order matters to whoever reads these: a is current, b is home, c is world.
  manager.np_value_a = int16_t(std::clamp(vn, 1.0, 10000.0));
  manager.np_value_b = int16_t(std::clamp(un, 1.0, 10000.0));
  manager.np_value_c = int16_t(std::clamp(wn, 1.0, 10000.0));
}

// Passes on to the day's list only those incidents that the result and the player's match bear
// out. A continue drops the incident. The two lists must differ, or the loop would append to the
// list it is walking.
void KV3_MATCH_ENGINE::confirm_incidents() {
  if (!incidents || !day_incidents || day_incidents == incidents || !fixture || !fixture->home_first_team) return;
  const int goals[SIDES] = {side_stats[0].goals, side_stats[1].goals};
  incidents->rewind();
  while (auto* node = static_cast<const MATCH_INCIDENT*>(incidents->next())) {
    // Works on a copy, so the outcome set below does not alter the match's own list.
    MATCH_INCIDENT incident = *node;
    const STAFF* person = staff_at(incident.person);
    const PLAYER* data = player_data_of(person);
    if (incident.code == kIncidentConfrontation) {
      const int side = incident.side ? 1 : 0;
      const CLUB* club = match_managers[side].club;
      const CLUB* other = match_managers[1 - side].club;
      STAFF* manager = manager_of(club);
      const NON_PLAYER* np = non_player_data_of(manager);
      if (!club || !other || !np || !data) continue;
      const bool won = goals[side] > goals[1 - side], drew = goals[side] == goals[1 - side];
      // A side that got the result expected of it leaves the matter there.
      const double expected = side == 1 ? 0.7 : 0.6;
      // A win ends the matter, and so does a draw with a strong enough opponent: for a club of
      // 6000, one of at least 3600 at home or 4200 away. A defeat always goes on.
      if (won || (drew && other->reputation >= expected * club->reputation)) continue;
      const int n = get_random(man_management(np));
      const int discipline = np->discipline;
      const int16_t current = data->current_reputation;
      if (side == 1) {
        const int r = get_random(20);
        if (r < n && discipline > 5) {
          incident.resolved = 1;
          incident.target = manager->id;
        } else {
          const int up = get_random(1000);
          const int down = get_random(1000);
          // The two draws blur the comparison by up to 999 either way. A player no bigger than his
          // club lets it drop, unless his reputation is above 7000.
          if (club->reputation + up - down >= current && current <= 7000) continue;
          incident.resolved = 0;
          incident.target = -1;
        }
      } else if (n < 6 || discipline < 6) {
        // When this fails the incident is still passed on, with the outcome it arrived with.
        if (club->reputation < current && get_random(4) == 0) {
          incident.resolved = 0;
          incident.target = -1;
        }
      } else {
        incident.resolved = 1;
        incident.target = manager->id;
      }
    } else {
      const MATCH_PLAYER* p = nullptr;
      for (int s = 0; s < SIDES && !p; ++s)
        for (const MATCH_PLAYER& q : players[s])
          if (q.person && q.person->id == incident.person && q.on_pitch()) {
            p = &q;
            break;
          }
      if (!p || !data) continue;
      if (incident.code == 6) {
        if (p->bookings < 2 && !p->red_cards) continue;
      } else {
        if (p->rating_mark > 6) continue;
        // The lower the morale, the likelier it stays: one in ten at morale 10, always at 1.
        if (get_random(data->morale) != 0) continue;
      }
      incident.resolved = 0;
      incident.target = -1;
    }
    day_incidents->append(&incident, sizeof incident);
  }
}

// May queue a grievance over being taken off, a story for the press, both or neither. National
// teams are left out.
void KV3_MATCH_ENGINE::queue_player_incidents(const MATCH_PLAYER& p, uint8_t side) {
  const CLUB* club = match_managers[side].club;
  const CLUB* opponent = match_managers[1 - side].club;
  STAFF* person = p.person;
  const PLAYER* data = p.player_data;
  if (!day_incidents || !club || is_national_team(club) || !person || !data || !fixture) return;
  auto queue = [&](int32_t flags, uint8_t code) {
    MATCH_INCIDENT incident{};
    incident.person = person->id;
    incident.club = club->id;
    incident.contract_flags = flags;
    incident.captain = 0;
    incident.side = side;
    incident.resolved = 0;
    incident.target = -1;
    incident.code = code;
    day_incidents->append(&incident, sizeof incident);
  };
  // Taken off while fit, a proud player with the temper for it resents it.
  const STAFF_CONTRACT* contract = contract_manager ? contract_manager->get_contract_with_club(person, club) : nullptr;
  if (fixture->home_first_team && contract && person != manager_of(club) && !FRIENDLY::is_friendly(fixture->comp()) &&
      p.position_slot == SLOT_SUBSTITUTED_OFF && !p.injured_off && contract->satisfaction > 0 &&
      data->current_reputation > 4250) {
    bool resents = false;
    const int calm = get_random(100);
    const int anger = get_random(static_cast<int32_t>(p.agitation));
    if (calm < anger) {
      const int temper = get_random(person->temperament);
      const int limit = get_random(10);
      if (temper < limit) {
        // Drawn from 7500 to 8999, so a condition of 9000 always passes and one of 7500 never
        // does.
        const int fresh = 7500 + get_random(1500);
        if (p.condition > fresh && person->professionalism < 6 && person->ambition > 10) {
          const int professional = get_random(person->professionalism);
          const int ambitious = get_random(person->ambition);
          resents = professional < ambitious;
        }
      }
    }
    if (resents) queue(kSubstitutedGrievance, kIncidentSubstituted);
  }
  // A player with a grudge against the opponent may give the press a story.
  int grudge = -p.discipline;
  if (opponent) {
    for (int k = 0; k < 3; ++k)
      if (club->rivals[k] >= 0 && club->rivals[k] == opponent->id) grudge += 10;
    if (is_club_disliked_staff(person, opponent))
      grudge += 10;
    else if (is_club_favoured_staff(person, opponent))
      grudge -= 10;
    if (is_disliked_club(person, opponent))
      grudge += 10;
    else if (is_favourite_club(person, opponent))
      grudge -= 20;
  }
  if (person->professionalism < 6 && person->temperament < 10) {
    // The range grows with the product of the three attributes, which keeps this rare. With 10, 5
    // and 5 it is 27000 against a heat below 70 at a grudge of 20, roughly one chance in 780.
    const int calm = get_random((person->pressure * person->professionalism * person->temperament + 20) * 100);
    const int heat = get_random(grudge + 50);
    if (calm < heat) queue(0, kIncidentDiscipline);
  }
}

// Each side's players come first, because their marks and minutes make the team rating that the
// manager and club updates need. Side 0 must be done before side 1, which may borrow its rating.
void KV3_MATCH_ENGINE::after_match() {
  confirm_incidents();
  const int minute_now = tick / TICKS_PER_MINUTE;
  for (int s = 0; s < SIDES; ++s) {
    const CLUB* club = match_managers[s].club;
    const CLUB* opponent = match_managers[1 - s].club;
    double minutes = 0, weighted = 0;
    for (int i = 0; i < SQUAD_PLACES; ++i) {
      MATCH_PLAYER& p = players[s][i];
      const bool starter = i < PITCH_PLACES;
      if (!starter && p.minute_on < 0) continue;
      if (!p.person || !p.player_data) continue;
      update_player_reputations(&p, p.person, club, opponent, *this, p.rating_mark, quick_result != 0, true);
      queue_player_incidents(p, uint8_t(s));
      int played;
      if (quick_result) {
        played = starter ? 90 : 0;
      } else {
        // A sending-off ends his match first, then a substitution, otherwise the present minute.
        // On at 60 and still playing at 90 counts 30.
        const int end = p.minute_sent_off >= 0 ? p.minute_sent_off : p.minute_off >= 0 ? p.minute_off : minute_now;
        played = std::max(0, end - (starter ? 0 : p.minute_on));
      }
      minutes += played;
      // Weighting by minutes: 90 minutes at 7 and 30 at 9 give 900 / 120 = 7.5. In a quick result
      // substitutes have 0 minutes and do not count.
      weighted += played * double(p.rating_mark);
    }
    if (minutes > 0) {
      // A side in its own stadium is marked down 0.1 and any other side up 0.2, so the same
      // display is worth more away.
      const bool at_home = fixture && club && fixture->stadium_id >= 0 && fixture->stadium_id == club->stadium;
      team_rating[s] = weighted / minutes + (at_home ? -0.1 : 0.2);
    } else if (s == 0) {
      team_rating[s] = 0;
    } else {
      team_rating[s] = team_rating[s - 1];
    }
    update_manager_reputations(uint8_t(s), team_rating[s], quick_result != 0);
    if (club && !is_national_team(club)) update_club_reputation(uint8_t(s), team_rating[s], quick_result != 0, true);
  }
}
