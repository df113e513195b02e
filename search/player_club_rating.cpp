// How attractive and how attainable a player is for a club: one relative figure (3.5 at
// his own club, 2.75 elsewhere, every term a factor) with the reasons against the move.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "club/finance.h"
#include "comp/comp_util.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "people/manager_manager.h"
#include "search/move_rating.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

using namespace move_rating;

namespace {
// A grievance in this mask rules out the early 3.5 in section 4; the value 2 is not among its
// bits, so the test that follows then returns 0.
constexpr uint32_t kSettledGrievances = 0x161a8;

// A loan that is ending still counts as a loan, and a null contract does not.
bool is_loan(const STAFF_CONTRACT* c) {
  return c && (contract_type(*c) == CONTRACT_LOAN || contract_type(*c) == CONTRACT_LOAN_ENDING);
}

// A manager who joined his club more than 150 days ago.
bool settled(const STAFF* manager) {
  return manager && manager->club_job_date.is_before(current_date.subtract_days(150));
}

// Confidence 0 weighs half and confidences 1 and 2 a quarter each: 60, 40 and 80 give 30 + 30 =
// 60. Without a manager_manager the standing is 0.
int16_t manager_standing(const CLUB* club) {
  if (!manager_manager) return 0;
  const int32_t j1 = manager_manager->confidence(club, 0), j2 = manager_manager->confidence(club, 1),
                j3 = manager_manager->confidence(club, 2);
  return figure((j3 + j2) * 0.25 + j1 * 0.5);
}

// A low squad place matters more to such a player, so several stance and role factors below are
// doubled or cut further for him.
bool capped(const STAFF* p) { return p->international_caps != 0 && p->age < 32; }

// The level of a club a player weighs: its attraction, division, competition, manager
// and money with his weights; own marks the level of his present club.
struct LEVEL {
  int16_t pull;      // 1.5 L - 5000
  int16_t division;  // the division term
  const COMP_RECORD* comp;
};
}  // namespace

// Starts from a base figure and multiplies it term by term; a return of 0 on the way is a veto.
// Sections 8 to 15 run for another club, section 16 for his own. A nonzero full adds the wage
// test, loan swaps section 12 for 13 and skips that test, and reasons may be null.
double SHORTLIST_MANAGER::rate_player_for_club(const STAFF* p, const CLUB* k, int full, int loan, int role,
                                               uint32_t* reasons) const {
  uint32_t why = 0;
  // The exits below pass through here, so the reasons gathered so far reach the caller even on a
  // veto.
  auto done = [&](double v) {
    if (reasons) *reasons = why;
    return v;
  };
  if (reasons) *reasons = 0;
  // 1. Guards.
  const PLAYER* pd = player_data_of(p);
  const NATION* kn = nation_of(k);
  // kn and his own nation are dereferenced without a check further down, so both must exist from
  // here on.
  if (!pd || !kn || !nation_at(p->nationality)) return done(0.0);
  if (transfer_manager && transfer_manager->get_agreed_transfer(p)) return done(0.0);
  if (const STAFF_RUNTIME* rt = staff_runtime_of(p->id); rt && (rt->flags & 0x30)) return done(0.0);

  // 2. Weights.
  WEIGHTS w = weights_of(p);
  const int age = p->age, loyalty = p->loyalty, ambition = p->ambition;
  const int rep_a = pd->home_reputation, rep_b = pd->current_reputation, rep_c = pd->world_reputation;
  const int rep_mean = (rep_a + rep_b + rep_c) / 3;
  const bool gk = pd->goalkeeper == 20;

  // 3. His present club and contract; a trial binds him nowhere.
  STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(p) : nullptr;
  const CLUB* cur = main ? club_at(main->club) : nullptr;
  // Leaving here also means that cn below is non-null whenever cur is.
  if (cur && !nation_of(cur)) return done(3.5);
  // With cur cleared he is rated as a man without a club: free player's base, stance 7 and no
  // time-at-club factor.
  if (main && contract_type(*main) == CONTRACT_TRIAL) cur = nullptr;
  const STAFF_CONTRACT* c = cur && contract_manager ? contract_manager->get_contract_with_club(p, cur) : nullptr;
  const uint32_t g = c ? c->grievances : 0;
  const bool c_loan = is_loan(c);
  const bool own = k == cur;
  const NATION* cn = nation_of(cur);

  // 4. Base value.
  double r;
  if (own) {
    if (c) {
      const int d = c->end.days_between(current_date);
      // The limit varies by id between 20 and 54 days: id 100 gives 30 + 20 = 50. He stays at 3.5
      // only with a pursuit count of 0 and enough loyalty for his standing: reputation 4000,
      // ambition 10 and loyalty 15 give 4200 < 4625.
      if (g && !(g & kSettledGrievances) && d < p->id % 35 + 20 && get_pursuit_count(p) == 0 &&
          rep_b + 20 * ambition < 25 * loyalty + 4250)
        return done(3.5);
      if (g != 0 && g != 2) return done(0.0);
    }
    r = 3.5;
  } else {
    if (c && cn && kn->languages[0] == cn->languages[0] && (g & 0x20)) return done(0.0);
    if (age < 16 && is_foreign_in_nation(p, kn, 1)) return done(0.0);
    r = 2.75;
    if (c_loan) {
      // A loan with 100 days left gives a factor of 1.0; 300 days give 0.6, which also records a
      // reason.
      const double f = 1.2 - 0.002 * day_count(c->end, current_date);
      if (f < 0.7) why |= 0x1;
      r = 2.75 * f;
    } else if (!cur) {
      // The bonus grows with the square of the days since club_job_date: 60 days give 2.75 + 3600
      // / 900 = 6.75, and from 104 days on it stays at 12.
      r = 2.75 + std::min(squared(day_count(current_date, p->club_job_date)) / 900, 12.0);
    }
  }

  // 5. Likes and rivalries.
  if (is_disliked_club(p, k)) r *= 0.33, why |= 0x2;
  if (is_disliked_club(p, cur)) r *= 2, why |= 0x4;
  // A favourite club holds him back only while he is neither transfer listed nor there on loan.
  if (is_favourite_club(p, cur) && !is_transfer_listed(p, cur) && !c_loan) r *= 0.5, why |= 0x8;
  if (is_favourite_club(p, k)) why |= 0x10, r *= 3;
  // The Glasgow pair comes first, then the balkan factor, and the general rivalry tests run only
  // if neither applied. Those last two tests can both hold, and then their factors multiply.
  if (cur && !own) {
    const double balkan = balkan_factor(p, k, cur);
    if (glasgow_pair(k, cur)) {
      r *= 0.025 / std::max(1, loyalty), why |= 0x20;
    } else if (balkan != 1) {
      r *= balkan, why |= 0x2;
    } else {
      const bool italy = k->nation == idx::ITALY;
      if (is_rival(cur, k)) {
        // Loyalty 10 gives 0.8 in Italy but 0.02 elsewhere; the max keeps a loyalty of 0 from
        // dividing by zero.
        const double f = italy ? 1 - 0.02 * loyalty : 0.2 / std::max(1, loyalty);
        r *= f;
        if (f < 0.7) why |= 0x20;
      }
      if (get_key_league_match_kind(k, cur)) {
        const double f = italy ? 1 - 0.02 * loyalty : 0.75 / std::max(1, loyalty);
        r *= f;
        if (f < 0.7) why |= 0x20;
      }
    }
  }

  // 6. Managers.
  const STAFF* km = club_manager(k);
  const STAFF* cm = club_manager(cur);
  if (is_favourite_person(p, km)) r *= 2, why |= 0x40;
  if (is_disliked_person(p, km)) r *= 0.33, why |= 0x80;
  if (cur) {
    if (is_disliked_person(p, cm)) r *= 2, why |= 0x100;
    if (is_favourite_person(p, cm)) {
      r *= 0.5;
      if (!(c && (c->listing & CONTRACT_LISTED_BY_REQUEST))) why |= 0x200;
    }
  }

  // 7. His stance (an effective squad role) and happiness.
  int stance, h;
  // Without a contract, another club finds him at stance 7 and satisfaction -100, which favours
  // the move in sections 8 and 13.
  if (!c) {
    stance = own ? role : 7;
    h = own ? 0 : -100;
  } else {
    const int m = c->happiness;
    if (own) {
      r *= 1 + 0.0025 * m;
      // The expected status counts only under a settled manager; until then the role asked about
      // stands in. A non-null c came from contract_manager, so the pointer needs no check here.
      stance = km && settled(km) ? contract_manager->get_expected_squad_status(p, c) : role;
    } else {
      // For a move happiness works in reverse: -100 gives 1.25, applied twice because it exceeds
      // 1.01, so 1.5625, while +100 gives 0.75 once.
      const double f = 1 - 0.0025 * m;
      r *= f;
      if (f > 1.01) r *= f;
      // These change the weights and not r, so they must come before level is called. With both
      // bits set wb grows by 2.25.
      if (g & 0x10) w.wb *= 1.5f;
      if (g & 0x100) w.wb *= 1.5f;
      if (g & 0x1) w.wc *= 1.5f;
      if (f > 1.5 && !(c->listing & CONTRACT_LISTED_BY_REQUEST))
        why |= 0x400;
      else if (f < 0.5)
        why |= 0x800;
      stance = cm && settled(cm) ? contract_manager->get_expected_squad_status(p, c) : squad_status(*c);
      // Having asked to leave, he is treated as lower in the squad: 1 becomes 3, 2 and 3 become 4,
      // and the rest 7. Section 8 then holds him back less.
      if (c->listing & CONTRACT_LISTED_BY_REQUEST) stance = stance == 1 ? 3 : stance == 2 || stance == 3 ? 4 : 7;
    }
    h = c->satisfaction;
  }
  const bool human_k = is_human_managed_club(k, 1, 1, nullptr, nullptr) != 0;

  if (own) {
    // 16. His own club.
    if (human_k && settled(km)) {
      // With loyalty 10, satisfaction below -60 makes the stance 7, a factor of 0.01, unless he
      // was a 5 or 6. Otherwise satisfaction can only lower the number: stance 4 with h at 60
      // becomes 2.
      if (h < -50 - loyalty && stance != 5 && stance != 6)
        stance = 7;
      else
        stance = std::min(stance, h < 0 ? 4 : h < 50 ? 3 : h < 75 ? 2 : 1);
    }
    // The cuts add up: a capped player of 24 to 31 with stance 4 gets 0.85 * 0.5 * 0.5 = 0.2125.
    switch (stance) {
      case 1: r *= 1.2; break;
      case 3: r *= 0.9; break;
      case 4:
        r *= 0.85;
        if (age >= 24 && age <= 31) r *= 0.5;
        if (capped(p)) r *= 0.5;
        break;
      case 5: r *= capped(p) ? 0.75 * 0.5 : 0.75; break;
      case 6: r *= capped(p) ? 0.7 * 0.25 : 0.7; break;
      case 7: r *= 0.01; break;
      default: break;
    }
  } else {
    // 8. Stance and role.
    if (human_k && km) {
      // A manager's loyalty of 20 gives 1.0; 6 gives 0.65 and records a reason.
      const double f = 0.5 + 0.025 * km->loyalty;
      r *= f;
      if (f < 0.675) why |= 0x20000000;
    }
    // This is his place at the club he would leave, so 1 and 2 count against the move, and 4 and 7
    // for it.
    switch (stance) {
      case 1: r *= 0.65; if (!g) why |= 0x1000; break;
      case 2: r *= 0.75; if (!g) why |= 0x1000; break;
      case 3: r *= 0.9; break;
      case 4:
        r *= 1.8, why |= 0x2000;
        if (age >= 24 && age <= 31) r *= 2;
        if (capped(p)) r *= 2;
        break;
      case 5:
        if (!loan) r *= 0.75;
        if (capped(p)) r *= 2;
        break;
      case 6: r *= capped(p) ? 1.1 * 4 : 1.1; break;
      case 7: r *= 7, why |= 0x2000; break;
      default: break;
    }
    const bool g10 = g & 0x10;
    // Without grievance 0x10, roles 1 to 3 use the reciprocals of the stance factors, so an equal
    // place at both clubs cancels out: 0.65 * 1.5385 = 1. The role also shifts wc, which level
    // reads later. Role 0, as passed by judge_player, matches no case.
    switch (role) {
      case 1:
        if (g10) r *= 2, why |= 0x4000; else r *= 1.5384615384615383;
        w.wc *= 1.1f;
        break;
      case 2:
        if (g10) r *= 1.6666666666666667, why |= 0x4000; else r *= 1.3333333333333333;
        w.wc *= 1.05f;
        break;
      case 3:
        if (!g10) r *= 1.1111111111111112;
        if (gk) r *= 0.8;
        break;
      case 4:
        if (g10) {
          r *= 0.175;
          // Someone who also has non-player data minds a role of 4 less: 0.175 * 2.667 gives about
          // 0.467.
          if (non_player_data_of(p)) r *= 2.6666666666666665; else why |= 0x8000;
        } else {
          r *= gk ? 0.15 : 0.375;
        }
        if (age >= 24 && age <= 31) r *= 0.5;
        if (capped(p)) r *= 0.5;
        w.wc *= 0.8f;
        break;
      case 5:
        if (g10) r *= 0.03333333333333333, why |= 0x8000; else r *= gk ? 0.2 : 0.4;
        if (capped(p)) r *= 0.5;
        w.wc *= 0.67f;
        break;
      case 6:
        if (g10) r *= 0.02, why |= 0x8000; else r *= gk ? 0.1 : 0.15;
        if (capped(p)) r *= 0.25;
        w.wc *= 0.5f;
        break;
      case 7: r *= 0.002; break;
      default: break;
    }

    // 9. The level of the rating club and 14.3 that of his own; both by his weights.
    float s = w.wc + w.wb + w.wa + 2;
    if (s <= 0) s = 0.5f;
    // Called for k here and for cur in section 14, so that both pulls are on one scale. It reads w
    // and can add to why; mine selects the rules for his present club.
    auto level = [&](const CLUB* club, bool mine) {
      LEVEL out{};
      const int32_t rep = club->reputation;
      const int16_t a = attraction_term(club);
      out.division = division_term(club);
      const int16_t q = competition_term(club, out.division, true, true, &out.comp);
      int16_t d = 0;
      const STAFF* manager = club_manager(club);
      const NON_PLAYER* mnp = non_player_data_of(manager);
      if (mnp) {
        // He knows his own manager by reputation, while another club's manager is rated through
        // staff_judgement_value. With no manager data his own club gets 0.75 of its division term
        // and another club 0.
        const int32_t j = mine ? mnp->current_reputation : staff_judgement_value(manager, p, 1);
        d = manager_manager ? manager_term(j, manager_standing(club)) : static_cast<int16_t>(j);
      } else if (mine) {
        d = figure(0.75 * out.division);
      }
      int16_t e = static_cast<int16_t>(rep);
      const CLUB_FINANCE* money = finance ? finance->get_club_finance(club) : nullptr;
      const bool top_nation = nation_level_squared(nation_of(club)) == 1;
      // Finances count only in a nation whose squared level is 1, and for his present club only if
      // he has a contract without grievances.
      if (money && top_nation && (!mine || (c && g == 0))) {
        const int status = money->financial_status();
        // The fixed step wins below a reputation of 3000 and the percentage above it: 2000 becomes
        // 2750, and 4000 becomes 5000.
        if (status == 1) e = figure(std::max(1.25 * rep, rep + 750.0));
        if (status == 2) e = figure(std::max(1.5 * rep, rep + 1500.0));
        if (mine && status == -2) why |= 0x40000000;
      }
      const CLUB_SHORTLIST* head = header(club);
      const int16_t f = std::max<int16_t>(e, head ? head->standing : 0);
      // A shortlist standing above e pulls the term up by 40 percent of the difference: e 5000 and
      // standing 6000 give 5400.
      const int16_t hh = figure(0.4 * f + 0.6 * e);
      int16_t l = figure((q * w.wc + out.division * w.wb + a * w.wa + hh + d) / s);
      if (mine && !loan && is_transfer_listed_by_club(p, nullptr)) l = figure(l * 0.9);
      if (club->status != CLUB_PROFESSIONAL && !(c && (g & 0x10) && p->international_caps == 0)) {
        // Halving wins above 4000 and the fixed cut below: 6000 becomes 3000. An amateur club is
        // cut twice, so 6000 ends at 1000.
        l = figure(std::min(l / 2.0, l - 2000.0));
        if (club->status == CLUB_AMATEUR) l = figure(std::min(l / 2.0, l - 2000.0));
      }
      if (mine && contract_manager && contract_manager->get_side_placement(p, club) == 3) l = figure(l * 0.7);
      out.pull = figure(1.5 * l - 5000);
      return out;
    };
    const LEVEL lk = level(k, false);

    // 10. Familiarity with the rating club.
    const int fam = familiarity(p, k);
    const NATION* own_nation = nation_at(p->nationality);
    if (age < 18 && fam < 5 && own_nation->continent != kn->continent) return done(0.0);
    {
      // Section 14 divides by the same factor for his present club, so equal pull and familiarity
      // cancel out.
      const double f = familiarity_factor(lk.pull, fam);
      r *= f;
      if (f < 0.6) why |= 0x10000;
    }

    // 11. Nationality and distance; then 12 (a permanent move) or 13 (a loan).
    const CLUB* named = club_at(p->club);
    const int sum = p->adaptability + ambition;
    if (named && named->nation == k->nation) {
      if (loan) {
        double rr = r;
        if (is_listed_for_loan(p, nullptr) && age < 24 && rep_b < 4250 && p->professionalism > 15 && p->pressure > 10 &&
            c && (stance < 1 || stance > 4))
          rr *= 2.5;
        if (k->nation == idx::ITALY && age < 24 && cur && cur->division == idx::ITALIAN_SERIE_A) rr *= 3;
        r = rr * distance_factor(k, cur, &why);
      }
    } else if (!is_foreign_in_nation(p, kn, 1)) {
      if (loan && cur) r *= distance_factor(k, cur, &why);
    } else {
      if (k->nation == idx::GERMANY) r *= 0.75;
      const NATION* mn = km ? nation_at(km->nationality) : nullptr;
      const bool shares = mn && !is_foreign_in_nation(p, mn, 1);
      if (loan) {
        r *= shares ? 0.45 : 0.08, why |= 0x40000;
      } else {
        // Indexed by role, and reached by roles 4 to 6; role 5 without a shared nation takes the
        // formula above them first.
        static constexpr double kShares[7] = {1, 1, 0, 0, 0.5, 0.4, 0.2};
        static constexpr double kOther[7] = {1, 1, 0, 0, 0.25, 0, 0.025};
        // Adaptability 10 and ambition 15 give a role 2 player 0.8 + 0.05 + 0.3 = 1.15 with a
        // shared nation and 0.7 + 0.25 = 0.95 without.
        if (role == 2) r *= shares ? 0.8 + 0.005 * p->adaptability + 0.02 * ambition : 0.7 + 0.01 * sum;
        else if (role == 3) r *= shares ? 0.7 + 0.005 * p->adaptability + 0.02 * ambition : 0.6 + 0.01 * sum;
        else if (role == 5 && !shares) r *= 0.25 + 0.004 * sum;
        else if (role >= 4 && role <= 6) r *= shares ? kShares[role] : kOther[role];
        if (role >= 4 && role <= 6) why |= 0x80000;
      }
    }
    if (!loan) {
      // 12. Listed players.
      if (c_loan || is_transfer_listed_by_club(p, nullptr)) {
        r *= 2.5;
        // A listed player is lifted towards a bigger club, but not past 2: 0.4 becomes 1.4 and 1.5
        // becomes 2.
        if (r < 2 && (k->reputation > 6750 || (cur && k->reputation > cur->reputation))) r = std::min(r + 1, 2.0);
      }
    } else {
      // 13. The loan path.
      if (is_listed_for_loan(p, nullptr)) r *= 1.5 - 0.01 * h;
      // Contentment works against a loan: h at 40 gives 0.4, and from 60 on the floor of 0.1
      // holds.
      double f = std::max(0.1, 1 - 0.015 * h);
      r *= f;
      if (f < 0.6) why |= 0x40000;
      double a = gk ? 33 - age : 28 - age;
      if (!gk && a < 0) a *= 0.4;
      // The factor is lowest at 28, or 33 for a goalkeeper, where it is 0.25. An outfield player
      // of 19 gets 9 / 12 + 0.25 = 1.0, one of 31 only 1.2 / 12 + 0.25 = 0.35.
      f = std::abs(a) / 12 + 0.25;
      r *= f;
      if (f < 0.6) why |= 0x40000;
    }

    // 14. His present club's hold.
    double hold = 1.0;  // M, the time-at-club factor
    int16_t t_o;
    int n_p;
    LEVEL lc{};
    if (!cur) {
      r *= 1.75;
      // The same scale as LEVEL::pull, so his mean reputation can be set against the pull of k.
      t_o = figure(1.5 * rep_mean - 5000);
      n_p = nation_level_squared(own_nation);
    } else {
      if (!is_transfer_listed(p, nullptr) && !is_listed_for_loan(p, nullptr) && !c_loan) {
        const int32_t n = day_count(current_date, p->club_job_date);
        int64_t v;
        if (loan) {
          v = static_cast<int64_t>(n) * (20 - h / 5);
        } else {
          // Without a grievance, loyalty 12 rules out a permanent move for the first 300 days.
          if (g == 0 && n < (loyalty + 8) * 15) return done(0.0);
          v = static_cast<int64_t>(n) * 20 / std::max(1, loyalty + 10);
        }
        if (v <= 0) return done(0.0);
        // v reaches full effect at 400. For a permanent move at loyalty 10 that takes 400 days;
        // for a loan with h at 50 it takes 40, and with h at 100 v is 0 and the loan is refused.
        hold = static_cast<double>(std::min<int64_t>(v, 400)) * 0.0025;
      }
      lc = level(cur, true);
      t_o = lc.pull;
      n_p = nation_level_squared(cn);
      r /= familiarity_factor(lc.pull, familiarity(p, cur));
    }

    // 15. The pull between the clubs.
    const COMP_RECORD* kdiv = division_of(k);
    if (!kdiv || k->division == idx::A_LOWER_DIVISION)
      r *= 0.1;
    else if (p->club == k->id && pd->morale > 10)
      r *= pd->morale / 10.0;
    double y = 1 + (k->reputation - rep_mean) * 0.000125;
    const int16_t t_k = lk.pull;
    const double gap = static_cast<double>(t_k) - t_o;
    const COMP_RECORD* cdiv = division_of(cur);
    double v;
    // The order of these branches matters. A young or ageing uncapped player whom a stronger club
    // can spare feels only half the gap, whether up or down.
    if (loan && ((g & 0x10) || is_listed_for_loan(p, nullptr)) && cur && 50 * pd->current_ability < cur->reputation &&
        p->international_caps == 0 && (age < 24 || age > 32) && k->reputation > 3500 && rep_b < 5500 && kdiv && cdiv &&
        cn && (kdiv->reputation > 6 || kdiv->reputation > cdiv->reputation - 3) &&
        (kn->strength >= 10 || kn->strength >= cn->strength)) {
      v = gap * 0.5;
    } else if ((g & 0x10) && t_k < t_o && t_o - t_k < 5000) {
      // Softens a small step down: a gap of -2000 counts as -800, and near -5000 it meets the
      // plain gap.
      v = -0.0002 * gap * gap;
    } else if (t_k > t_o) {
      v = (g & 0x1) ? 2.5 * gap : (0.75 + 0.08771929824561403 * ambition) * gap;
    } else if (role > 3) {
      v = 1.5 * gap;
    } else if (r > 10) {
      double z = 0.01 * r;
      if (t_o > 7000 && t_k < 2000 && loan) z = 0.01 * std::max(10.0, (2 - 0.0002 * (t_o - t_k)) * std::min(r, 50.0));
      // The more he favours the move, the less a step down counts: r at 40 leaves 1.1 - 0.4 = 0.7
      // of the gap.
      v = std::clamp(1.1 - z, 0.1, 1.0) * gap;
    } else {
      v = gap;
    }
    if (v > 0 && hold < 1) {
      // Only a move upwards feels the short stay, and a large step overrides it: v at 2500 with
      // hold 0.4 gives 0.7, and from 5000 on hold has no effect.
      const double u = std::min(0.02 * v, 100.0);
      const double f = (u + hold * (100 - u)) / 100;
      r *= f;
      if (f < 0.6) why |= 0x100000;
    }
    // The floor keeps a very large step down from turning the figure negative.
    double pf = std::max(1 + v / 6200, 0.001);
    if (g & 0x100) pf *= 1.5;
    auto pull_reasons = [&](double low, double high, double x) {
      if (pf < low) {
        why |= w.wc > 1.2f && lc.comp && !lk.comp && x > 1.25 && stance >= 1 && stance <= 3 && !c_loan ? 0x400000
                                                                                                       : 0x800000;
      } else if (pf > high && w.wc > 1.2f && !lc.comp && lk.comp && (!cur || cur->reputation < 7500) && role >= 1 &&
                 role <= 3 && !c_loan) {
        why |= 0x200000;
      }
    };
    double x = r * pf;
    pull_reasons(0.6, 1.5, x);
    // The pull counts once for a loan, twice for a permanent move and once more with grievance
    // 0x1: pf 1.5 gives 1.5, 2.25 and 3.375.
    if (!loan) x *= pf;
    if (g & 0x1) {
      x *= pf;
      pull_reasons(0.8, 2.0, x);
    }
    if (loan) {
      if (rep_b > t_o && t_o > t_k) y *= std::max(1 + 0.0002 * (t_k - t_o), 0.1);
      const double z = static_cast<double>(n_p) / nation_level_squared(kn);
      x *= z;
      if (z < 0.6) why |= 0x1000000;
    } else if (cur) {
      x *= nation_rules(p, k, cur, n_p, lk.division, lc.division, &why);
    }
    // A club far below his standing makes y negative; the figure stops at 0.
    r = std::max(y * x, 0.0);
    if (y < 0.6) why |= 0x800000;
  }

  // 17. The early-season veto: a young talent waits for the season's end.
  if (cur && !own && pd->potential_ability > 130 && pd->potential_ability > cur->reputation / 60 && age < 26) {
    DATE start, end;
    if (get_club_season_dates(cur, &start, &end) && h > 0 && c && c->end.is_after(end) && g == 0 && !c_loan &&
        start.days_between(current_date) < 150) {
      why |= 0x80000000u;
      return done(0.0);
    }
  }

  // 18. The wage test: what he would ask against what the club can pay.
  if (full && !loan && r >= 1.75) {
    const CLUB_FINANCE* money = finance ? finance->get_club_finance(k) : nullptr;
    if (!money) return done(0.0);
    const double asked = STAFF_CONTRACT::default_staff_contract(p, k, 0, role, JOB_PLAYER, 0);
    const double afford = money->max_affordable_wage(p, role);
    // The keener he is, the less he asks: r at 2 raises the asking wage by 1.75, 3.5 leaves it,
    // and the floor is 0.9.
    const double gf = std::max(3.5 / std::max(r, 0.1), 0.9);
    double wage = gf * asked;
    double e = 0;
    if (c) {
      if (g & 0x100) e = 10;
      if (is_transfer_listed(p, cur)) e += 10;
      if (h < 0) e += 0.2 * -h;
      if (g) e -= 0.2 * c->happiness;
      // e runs from 0 to 20 and tells how far he gives way on wages, here and in the comparison
      // with his present wage.
      e = std::clamp(e, 0.0, 20.0);
    }
    // With 1000 asked, 600 affordable and e at 10, he comes down to 800. Then 600 / 800 = 0.75
    // passes the 0.7 limit, r is scaled by it and the wage becomes 600.
    if (wage > afford) wage = ((20 - e) * wage + e * std::max(wage / 2, afford)) / 20;
    if (wage > afford && wage > 0) {
      if (afford / wage < 0.7) return done(0.1);
      r *= afford / wage;
      wage = afford;
    }
    if (c) {
      // The minimum of 10 avoids dividing by a zero wage. A rise multiplies r in full; a cut is
      // softened by e, so half the wage with e at 10 counts as 0.75, divided by gf.
      const double q = std::clamp(wage / std::max(c->wage, 10), 0.1, 10.0);
      r *= q >= 1 ? q : ((20 - e) * q + e) / 20 / gf;
    }
  }
  return done(r);
}
