// How keen a person is on a job at a club and how attainable he is: the job-market
// counterpart of the player rating, with rules by the job he holds and the job offered.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "club/finance.h"
#include "comp/comp_util.h"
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
bool manager_job(int job) { return job == JOB_MANAGER || job == 12; }

// The factor of the job offered elsewhere when he shares the new manager's nation, or not.
double nationality_factor(int job, bool shares) {
  switch (job) {
    case 2: case 3: case 4: return shares ? 0.85 : 0.25;
    case 5: case 12: return 0.3;
    case 6: case 13: return shares ? 0.75 : 0.225;
    case 7: case 8: case 14: case 15: return shares ? 0.65 : 0.2;
    case 9: case 10: return shares ? 0.5 : 0.2;
    default: return shares ? 0.01 : 0.001;
  }
}

// The factor of his present job c on an offer elsewhere; why gains 0x8000000 for a step down.
double present_job_factor(int c, int job, bool has_cur, int ambition, int club_reputation, uint32_t* why) {
  const bool to_manager = manager_job(job);
  switch (c) {
    case 1: return 0.01;
    // Holders of these jobs hardly move: only the JOB_MANAGER post at a club of reputation 6000 or
    // more escapes the 0.01.
    case 2: case 3: case 4: return job == JOB_MANAGER && club_reputation >= 6000 ? 0.5 : 0.01;
    case 5: case 12:
      if (has_cur) *why |= 0x4000000;
      return has_cur ? 0.45 : 0.65;
    case 6: case 13:
      if (to_manager) *why |= 0x8000000;
      return 1.5;
    case 7: case 14:
      if (to_manager) *why |= 0x8000000;
      return 2.2;
    case 8: case 15:
      if (to_manager) *why |= 0x8000000;
      return 0.8 + 0.05 * ambition;
    case 9: case 10:
      if ((job >= 5 && job <= 8) || (job >= 12 && job <= 15)) *why |= 0x8000000;
      return 1;
    // The less ambitious move more easily: ambition 5 gives 2, ambition 20 gives 0.5. The max
    // prevents a division by zero.
    case 16: return 10.0 / std::max(ambition, 1);
    default:
      *why |= 0x8000000;
      return 10;
  }
}
}  // namespace

// r starts from a base and is multiplied stage by stage, so 0 is a refusal and a larger figure
// means keener. The stages cannot be reordered freely, because the pull and wage steps read the r
// built so far. An offer from the post he already holds goes straight from morale to the wage
// test.
double SHORTLIST_MANAGER::rate_job_interest(const STAFF* p, const CLUB* k, int full, int job,
                                            uint32_t* reasons) const {
  uint32_t why = 0;
  // Each later return goes through here, so a caller also gets the flags gathered before a
  // refusal.
  auto done = [&](double v) {
    if (reasons) *reasons = why;
    return v;
  };
  if (reasons) *reasons = 0;
  // 1. Guards. The list of people who never look for a job while employed is empty.
  const NON_PLAYER* np = non_player_data_of(p);
  const NATION* kn = nation_of(k);
  // The stages below use np and kn without checking them again, so this test has to come first.
  if (!np || !kn || !nation_at(p->nationality)) return done(0.0);
  if (p->club_job == 17 || p->national_job == 17) return done(0.0);
  // 2. Jobs he would never take.
  const bool manages = manager_job(p->club_job) || manager_job(p->national_job);
  if (job != JOB_MANAGER && is_seat_index(p->id)) return done(0.0);
  if (job != JOB_MANAGER && manages && (np->current_reputation > 4250 || np->current_ability > 100)) return done(0.0);
  // Job 10 is closed both ways: only a man in job 10 or job 0 may enter it, and its holder takes
  // nothing else.
  if (job == 10 && p->club_job != 10 && p->club_job != 0) return done(0.0);
  if (p->club_job == 10 && job != 10) return done(0.0);
  if (p->national_job == JOB_MANAGER && club_at(p->national_team)) return done(0.0);
  // A player employed elsewhere can be had only for jobs 12, 15 and JOB_MANAGER; his own club is
  // exempt from this rule.
  if (job != 15 && job != 12 && job != JOB_MANAGER && player_data_of(p) && p->club_job == JOB_PLAYER &&
      club_at(p->club) && p->club != k->id)
    return done(0.0);

  // 3. His present post: his club, or his national team when he has no club or the offer
  // is a national team's.
  const CLUB* cur = club_at(p->club);
  int c = p->club_job;
  const CLUB* team = club_at(p->national_team);
  bool national_post = false;
  if ((!cur || is_national_team(k)) && team && p->national_job != JOB_PLAYER) {
    // The club and the job must change together, since the contract, the rivalries and the job
    // factor all read the pair. national_post later selects the matching start date.
    cur = team, c = p->national_job, national_post = true;
  }
  if (cur && !nation_of(cur)) return done(3.5);
  const STAFF_CONTRACT* contract = cur && contract_manager ? contract_manager->get_contract_with_club(p, cur) : nullptr;
  const uint32_t g = contract ? contract->grievances : 0;
  const bool c_loan = contract && (contract_type(*contract) == CONTRACT_LOAN ||
                                   contract_type(*contract) == CONTRACT_LOAN_ENDING);
  const bool own = k == cur;
  const NATION* cn = nation_of(cur);
  const int loyalty = p->loyalty, ambition = p->ambition;
  const int staff_mean = (np->home_reputation + np->current_reputation + np->world_reputation) / 3;

  // 4. Base.
  double r;
  if (own) {
    r = 3.5;
  } else {
    if (contract && cn && kn->languages[0] == cn->languages[0] && (g & 0x20)) return done(0.0);
    r = manager_job(job) ? 2.25 : 1.5;
    if (!cur && !game_start_date.is_after(current_date)) {
      const DATE since = p->club_job_date.is_after(game_start_date) ? p->club_job_date : game_start_date;
      // Time without a club raises the base with the square of the days, counted no earlier than
      // the game start. 200 days at reputation 4100 add 40000 / 5000 = 8; the addition stops at
      // 12.
      const int32_t n = std::min(day_count(current_date, since), 500);
      r += std::min(squared(n) / std::max(np->current_reputation + 900, 1), 12.0);
    }
  }

  // 5. Likes.
  if (is_disliked_club(p, k)) r *= 0.33, why |= 0x2;
  if (is_disliked_club(p, cur)) r *= 2, why |= 0x4;
  // When the offer is from his own club, this factor and the one for k both apply: a favourite
  // comes to 0.5 * 3 = 1.5, a disliked club to 0.33 * 2 = 0.66.
  if (is_favourite_club(p, cur)) {
    r *= cur->status != CLUB_PROFESSIONAL && k->status == CLUB_PROFESSIONAL ? 0.85 : 0.5;
    if (contract && !c_loan) why |= 0x8;
  }
  if (is_favourite_club(p, k)) why |= 0x10, r *= 3;

  // 6. Rivalries.
  if (cur) {
    if (!own && (is_rival(cur, k) || get_key_league_match_kind(k, cur))) {
      // Loyalty deepens the refusal. At loyalty 20 the three cases give 0, about 0.67 and 0.25, so
      // the first pair is ruled out entirely.
      const double f = glasgow_pair(k, cur)          ? 0.5 - 0.025 * loyalty
                       : k->nation == idx::ITALY ? 1 - 0.016666666666666666 * loyalty
                                                 : 0.75 - 0.025 * loyalty;
      r *= f;
      if (f < 0.7) why |= 0x20;
    } else if (const double balkan = balkan_factor(p, k, cur); balkan != 1) {
      r *= balkan, why |= 0x2;
    }
  }

  // 7. Managers.
  const STAFF* km = club_manager(k);
  const STAFF* cm = club_manager(cur);
  // His feelings about the offering club's manager do not count when the job offered is a
  // manager's own.
  if (!manager_job(job)) {
    if (is_favourite_person(p, km)) r *= 2, why |= 0x40;
    if (is_disliked_person(p, km)) r *= 0.33, why |= 0x80;
  }
  if (cur) {
    if (is_disliked_person(p, cm)) r *= 2, why |= 0x100;
    if (is_favourite_person(p, cm)) r *= 0.5, why |= 0x200;
  }
  if (player_data_of(p) && transfer_manager && transfer_manager->get_agreed_transfer(p)) {
    why |= 0x10000000;
    return done(0.0);
  }

  // 8. Morale and the jobs.
  if (contract) {
    const int m = contract->happiness;
    if (own) {
      r *= 1 + 0.0025 * m;
    } else {
      const double f = 1 - 0.0025 * m;
      r *= f;
      // A man listed at his own request still gets the morale factor; only the flags are withheld.
      // They need happiness beyond 200 either way, since 0.0025 * 200 = 0.5.
      if (!(contract->listing & CONTRACT_LISTED_BY_REQUEST)) {
        if (f > 1.5) why |= 0x400;
        else if (f < 0.5) why |= 0x800;
      }
    }
  }
  if (own) c = job;

  if (!own) {
    r *= present_job_factor(c, job, cur != nullptr, ambition, k->reputation, &why);
    switch (job) {
      case 0: return done(0.0);
      case 1: r *= 10; break;
      case 2: case 3: case 4: r *= 1.1764705882352942; break;
      // This cancels the 0.45 of an employed man in job 5 or 12, so moving between such posts is
      // neutral; without a club, 0.65 * 2.22 gives about 1.44.
      case 5: case 12: r *= 2.2222222222222223; break;
      case 6: case 13: r *= 0.5; break;
      case 7: case 8: case 14: case 15: r *= 0.4; break;
      case 9: case 10: r *= player_data_of(p) ? 0.25 * 0.25 : 0.25; break;
      default: r *= 0.1; break;
    }
    if (((job >= 6 && job <= 11) || (job >= 13 && job <= 17)) && manager_job(c)) r *= 0.4;
    // Low confidence loosens a manager's hold on his post, but character counts against it:
    // loyalty and determination adding up to 16 already supply the whole 8000 if the confidences
    // are not negative.
    if (cur && manager_job(c) && manager_manager &&
        manager_manager->confidence(cur, 1) + 500 * (loyalty + p->determination) + manager_manager->confidence(cur, 0) <
            8000)
      r *= 1.4;

    // 9. The offering club's level and 13.1 that of his present post.
    const WEIGHTS w = weights_of(p);
    const int wd = manager_job(job) ? 0 : 1;
    // s is the divisor of the weighted mean in level, so it must hold the same weights; the final
    // 1 belongs to hh. wd is 0 for a manager's job, which leaves the present manager out of the
    // mean.
    float s = w.wc + w.wb + w.wa + static_cast<float>(wd) + 1;
    if (s <= 0) s = 0.5f;
    struct LEVEL {
      int16_t pull, division;
      const COMP_RECORD* comp;
    };
    auto level = [&](const CLUB* club, bool mine) {
      LEVEL out{};
      const int32_t rep = club->reputation;
      const int16_t a = attraction_term(club);
      out.division = division_term(club);
      const int16_t q = competition_term(club, out.division, mine, false, &out.comp);
      int16_t d = 0;
      const STAFF* manager = club_manager(club);
      if (const NON_PLAYER* mnp = non_player_data_of(manager)) {
        const int32_t j = mine ? mnp->current_reputation : staff_judgement_value(manager, p, 1);
        d = static_cast<int16_t>(j);
        if (manager_manager && job != JOB_MANAGER)
          d = manager_term(j, figure(manager_manager->confidence(club, 0) * 0.67 +
                                     manager_manager->confidence(club, 1) * 0.33));
      } else if (mine) {
        // Only his present club gets this substitute for a missing manager. An offering club
        // without one keeps d at 0 while wd still counts in s, which lowers its level.
        d = figure(0.75 * out.division);
      }
      const bool national = is_national_team(club);
      double e = rep;
      if (const CLUB_FINANCE* money = finance && !national ? finance->get_club_finance(club) : nullptr) {
        switch (money->financial_status()) {
          case -2: e = rep * (mine ? 0.75 : 0.7); break;
          case -1: e = rep * (mine ? 0.9 : 0.85); break;
          // The floors help small clubs: an offering club of reputation 2000 counts as 4250, while
          // one of 4000 reaches 5000 by the ratio.
          case 1: e = std::max(1.25 * rep, mine ? 4750.0 : 4250.0); break;
          case 2: e = std::max(1.5 * rep, 5750.0); break;
          default: break;
        }
      }
      const int16_t ee = figure(e);
      const CLUB_SHORTLIST* head = header(club);
      const int16_t hh = national && !is_second_national_team(club)
                             ? figure((mine ? 1.35 : 1.45) * ee)
                             : figure(0.4 * (head ? head->standing : 0) + 0.6 * ee);
      int16_t l = figure((q * w.wc + out.division * w.wb + d * wd + a * w.wa + hh) / s);
      if (!mine && national && club->nation == p->nationality) l = figure(l * 1.45);
      if (!national && club->status != CLUB_PROFESSIONAL) {
        const double caps = p->international_caps;
        // International caps make a lesser club less attractive. From l = 5000, no caps give
        // min(2500, 3000) = 2500, but 20 caps give min(2500, 1000) = 1000.
        l = figure(std::min(l / 2.0, l - 5 * caps * caps - 2000));
        if (club->status == CLUB_AMATEUR) l = figure(std::min(l / 2.0, l - 2000.0));
      }
      // The pull for a man without a club is worked out from his mean reputation by the same
      // formula, which keeps the two comparable. A level of 6000 gives 4000.
      out.pull = figure(1.5 * l - 5000);
      return out;
    };
    const LEVEL lk = level(k, false);

    // 10. Familiarity with the offering club.
    const int fam = player_data_of(p) ? familiarity(p, k) : 10;
    const double ff = familiarity_factor(lk.pull, fam);
    r *= ff;
    if (ff < 0.6) why |= 0x10000;

    // 11. Nationality: a move abroad, and always for a man out of work.
    if (!cur || (is_foreign_in_nation(p, kn, 1) && cur->nation != k->nation)) {
      const NATION* mn = km ? nation_at(km->nationality) : nullptr;
      // A vacant manager's seat counts as not sharing a nation, so it takes the lower factor.
      r *= nationality_factor(job, !manager_job(job) && mn && !is_foreign_in_nation(p, mn, 1));
    }

    // 12. Time at his club.
    double hold = 1.0;
    int16_t t_o;
    int n_p;
    LEVEL lc{};
    if (!cur) {
      r *= 2.5;
      t_o = figure(1.5 * staff_mean - 5000);
      n_p = nation_level_squared(nation_at(p->nationality));
    } else {
      const int32_t n = day_count(current_date, national_post ? p->national_job_date : p->club_job_date);
      // A settling-in period during which he refuses every move: at loyalty 10 it lasts 18 * 15 =
      // 270 days.
      if (n < (loyalty + 8) * 15) return done(0.0);
      const double v = squared(n) / 20 / std::max(1, loyalty + 6);
      if (v <= 0) return done(0.0);
      // hold grows from near 0 to 1 with the square of his time in the post. At loyalty 10, 270
      // days give about 0.57, and it is full after 358 days.
      hold = std::min(v, 400.0) * 0.0025;
      // 13.1 The hold of his present post.
      lc = level(cur, true);
      t_o = lc.pull;
      n_p = nation_level_squared(cn);
      // Dividing by the familiarity of his present post balances the multiplication for the
      // offering club, so only the difference between the two matters.
      r /= familiarity_factor(lc.pull, player_data_of(p) ? familiarity(p, cur) : 10);
    }

    // 13.2 - 13.7 The pull between the posts.
    if (!division_of(k) || k->division == idx::A_LOWER_DIVISION) r *= 0.1;
    // One point per 8000 of reputation between the club and the man: a club 3200 below his mean
    // gives 0.6.
    const double y = 1 + (k->reputation - staff_mean) * 0.000125;
    const int16_t t_k = lk.pull;
    const double gap = static_cast<double>(t_k) - t_o;
    double v;
    // Ambition enlarges a step up: the gap counts 0.75 times at ambition 0 and about 2.5 times at
    // 20. For a manager's job, a step down shrinks once r passes 10: r = 30 leaves 0.8 of it.
    if (t_k > t_o)
      v = (0.75 + 0.08771929824561403 * ambition) * gap;
    else if (!manager_job(job))
      v = 1.5 * gap;
    else if (r > 10)
      v = std::clamp(1.1 - 0.01 * r, 0.1, 1.0) * gap;
    else
      v = gap;
    if (v > 0 && hold < 1) {
      const double u = std::min(0.02 * v, 100.0);
      // A short stay damps a step up, less so when the pull is strong. With v = 2500 and hold =
      // 0.4, u is 50 and f = (50 + 0.4 * 100) / 150 = 0.6.
      const double f = (u + hold * (150 - u)) / 150;
      r *= f;
      if (f < 0.6) why |= 0x100000;
    }
    // The chance to become a manager excuses part of a step down, more of it the keener he already
    // is: at r = 10, 0.6 of v remains for jobs 6, 8 and 15, and 0.2 for the others.
    if (!manager_job(c) && manager_job(job) && v < 0)
      v *= c == 6 || c == 8 || c == 15 ? std::max(1 - 0.04 * r, 0.4) : std::max(1 - 0.1 * r, 0.2);
    // A pull of 4500 is worth one whole point: v = 2250 gives 1.5 and v = -1800 gives 0.6. The
    // floor keeps a steep step down from turning the product negative.
    const double pf = std::max(1 + v * 0.00022222222222222223, 0.001);
    double x = r * pf;
    if (pf < 0.6)
      why |= w.wc > 1.2f && lc.comp && !lk.comp && x > 1.25 && manager_job(c) && !c_loan ? 0x400000 : 0x800000;
    else if (pf > 1.5 && w.wc > 1.2f && !lc.comp && lk.comp && manager_job(job) && !c_loan)
      why |= 0x200000;
    if (cur) x *= nation_rules(p, k, cur, n_p, lk.division, lc.division, &why);
    r = std::max(x * y, 0.0);  // y turns negative far below his standing
    if (y < 0.6) why |= 0x800000;
  }

  // 14. The wage test.
  if (full && r >= 1.75) {
    const CLUB_FINANCE* money = finance ? finance->get_club_finance(k) : nullptr;
    if (!money) return done(0.0);
    const double asked = STAFF_CONTRACT::default_staff_contract(p, k, 0, -1, job, 0);
    // The less keen he is, the more he asks: twice the default at r = 1.75, the default at 3.5,
    // and never below 0.9 of it.
    const double gf = std::max(3.5 / std::max(r, 0.1), 0.9);
    double wage = gf * asked;
    const double afford = money->max_staff_wage(job);
    if (wage > afford && wage > 0) {
      // An unaffordable demand scales his interest down instead of ending it. Asking 2000 where
      // 1500 can be paid turns 1.75 into 1.31, and the raise below is then measured from 1500.
      r *= afford / wage;
      wage = afford;
    }
    if (contract) {
      const double q = wage / std::max(contract->wage, 10);
      // Dividing by gf takes his own mark-up back out of the raise. With gf = 2, 1500 against a
      // present 1000 gives 1.5 / 2 = 0.75. A wage below the present one leaves r as it is.
      if (q >= 1) r *= std::min(q, 10.0) / gf;
    }
  }
  return done(r);
}
