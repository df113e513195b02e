// The terms a person asks of a club, what any set of terms is worth to him, and how
// content he is with the contract he holds.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_terms.h"
#include "database/clubs_jobs.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "transfer/transfer_manager.h"

namespace {

// Demands that break a limit are lifted to this figure, so it marks a refusal. The clause steps
// can still multiply it afterwards, so a refused wage may end above it rather than exactly on it.
constexpr float kRefusal = 250000.0f;

// Estimates a standing from the status he holds, corrected by the contract's satisfaction, his age
// and ambition. Without player data he counts as not needed, without a contract as a backup, and a
// trial gives 8. Callers test the results as plain numbers, with 1 earning the best terms.
int expected_squad_status(const STAFF* person, const STAFF_CONTRACT* contract) {
  const PLAYER* pd = player_data_of(person);
  if (!pd) return SQUAD_STATUS_NOT_NEEDED;
  if (!contract) return SQUAD_STATUS_BACKUP;
  if (contract_type(*contract) == CONTRACT_TRIAL) return 8;
  const int s = squad_status(*contract);
  if (s >= SQUAD_STATUS_NOT_NEEDED) return SQUAD_STATUS_NOT_NEEDED;
  const int p = contract->satisfaction, a = person->age, ambition = person->ambition;
  const int home = pd->current_reputation;
  // The outer bands of an established player's playing time.
  auto by_time = [p](int thirty, int not_needed_at) {
    if (p > 75) return 1;
    if (p > thirty) return 2;
    if (p > 0) return 3;
    return p <= not_needed_at ? 7 : 4;
  };
  switch (s) {
    case SQUAD_STATUS_UNDEFINED:
      // Over 21 with no status set, satisfaction alone decides: 80 gives 1, 50 gives 2, 20 gives
      // 3, 0 gives 4 and -30 gives 7. Younger players get 5 to 7 instead, where ambition above 5
      // keeps an unsatisfied one at 6.
      if (a > 21) return p > 75 ? 1 : p >= 40 ? 2 : p >= 10 ? 3 : p <= -30 ? 7 : 4;
      return p > 0 ? 5 : p > -30 ? 6 : ambition > 5 ? 6 : 7;
    case SQUAD_STATUS_KEY: return p > 45 ? 1 : p > 25 ? 2 : 3;
    case SQUAD_STATUS_FIRST_TEAM: return p > 25 ? 2 : p > 0 ? 3 : 4;
    case SQUAD_STATUS_ROTATION: return p > 45 && a > 23 ? 2 : p > 0 ? 3 : 4;
    case SQUAD_STATUS_BACKUP:
      if (p > 45 && a > 23) return 2;
      if (p > -30) return 4;
      return a >= 24 ? 7 : 5;
    case SQUAD_STATUS_PROSPECT:
      if (a > 24) return by_time(30, -30);
      return ambition > 5 && home > 1250 ? 5 : 6;
    default:  // Youngster
      if (a > 23) return by_time(30, -50);
      return home > 1250 && ambition > 15 ? 5 : 6;
  }
}

bool has_midfield_or_striker_value(const PLAYER& pd) {
  return pd.defensive_midfielder >= 15 || pd.midfielder >= 15 || pd.attacking_midfielder >= 15 || pd.attacker >= 15;
}

bool has_agreed_transfer(const STAFF* person) {
  return transfer_manager && transfer_manager->get_agreed_transfer(person);
}

// The low four flag bits of his runtime record. A missing table or an id outside it reads as no
// flags.
int staff_flags_low(const STAFF* person) {
  if (!staff_runtime || !person || person->id < 0 || person->id >= staff_runtime_count) return 0;
  return staff_runtime[person->id].flags & 0x0F;
}

// Null while no finance object exists or without a club, so callers test the result before using
// its wage figures.
const CLUB_FINANCE* finance_of(const CLUB* club) {
  return finance && club ? finance->get_club_finance(club) : nullptr;
}

// The limit on the wage multiplier of a renewal.
double renewal_limit(double v, const STAFF* p, const PLAYER& pd, const STAFF_CONTRACT* s, uint32_t gr, int days) {
  const int age = p->age, rep = pd.current_reputation;
  if (!s) return std::min(v, 3.0);
  if (gr != 0) {
    // Grievances are tested from the tightest limit to the loosest, so a person with several gets
    // the first that matches. The 0x10 case needs that to be his sole grievance. With any
    // grievance set, expected status and the youth limit below are not reached.
    if ((gr & 0x2) || (age < 21 && rep < 4250 && gr == 0x10)) return std::min(v, 1.2);
    if (gr & 0x1) return std::min(v, 1.75);
    if (gr & ((1u << 10) | (1u << 15))) return std::min(v, 1.5);
    return std::min(v, 4.0);
  }
  const int h = expected_squad_status(p, s);
  auto by_status = [h](double one, double two, double middle) {
    return h == 1 ? one : h == 2 ? two : (h >= 3 && h <= 5) ? middle : 1.15;
  };
  // Over 20, expected status no longer counts. The limit is 2.0, or 1.25 in the last 30 days if
  // loyalty beats a threshold of 10 to 14 taken from his id: id 12 gives 12 % 5 + 10 = 12, so
  // loyalty 13 qualifies.
  if (age <= 18) v = std::min(v, by_status(2, 1.35, 1.25));
  else if (age <= 20) v = std::min(v, by_status(2, 1.5, 1.35));
  else v = std::min(v, p->loyalty > p->id % 5 + 10 && days <= 30 ? 1.25 : 2.0);
  const int pressure = p->pressure, ambition = p->ambition;
  // A teenager of modest ability and reputation with little time left gets at most 10% more. With
  // pressure 10 and ambition 10, that means ability below 105 and fewer than 100 days.
  if (v > 1.1 && age < 20 && pd.current_ability < 125 - pressure - ambition && rep < 4250 &&
      days < 120 - pressure - ambition)
    v = 1.1;
  return v;
}

// The year length of the terms asked, before the end date is set.
double contract_length(const STAFF* p, const PLAYER* pd, const STAFF_CONTRACT& c, int status, int job, int f, int m,
                       double w, double g, const CLUB* k) {
  const int age = p->age, loyalty = p->loyalty;
  double n;
  if (age < 19) n = 3;
  else if (age < 29) n = 4;
  else if (age < 34) n = pd && pd->goalkeeper > 15 ? 3 : pd && pd->defender > 15 ? 2 : 1.5;
  else n = non_player_data_of(p) && !pd && job != 11 ? 4 : 1;
  if (c.release_clauses[CLAUSE_RELEGATION] || c.release_clauses[CLAUSE_NON_PROMOTION]) n *= 0.75;
  if (!c.release_clauses[CLAUSE_MINIMUM_FEE]) {
    // The base length shrinks when his reputation outgrows the level of the terms. At f = 2 and m
    // = 4000 the factor is 1000 / 4000 = 0.25, so four years become one. The caller replaces a
    // zero m with 1, which keeps this division valid.
    n *= std::min(1.0, 500.0 * f / m);
    if (age < 32) n += (0.05 * loyalty + 0.5) * g;
  } else {
    // A minimum fee clause discards the age-based length, since he can already leave at that fee.
    // The status step below can still change the single year.
    n = 1;
  }
  if (pd) {
    switch (status) {
      case SQUAD_STATUS_KEY: n *= 1.25; break;
      case SQUAD_STATUS_ROTATION:
      case SQUAD_STATUS_PROSPECT:
        n *= 0.75;
        if (age < 24 && f > 10) n = std::max(n, 2.0);
        break;
      case SQUAD_STATUS_BACKUP: n *= 0.5; break;
      case SQUAD_STATUS_YOUNGSTER: n = std::min(n * 0.5, 2.0); break;
      case SQUAD_STATUS_NOT_NEEDED: n = 1; break;
      default: break;
    }
  }
  const int x = m;
  // His reputation is well above the level here. With m = 4000, f = 5 gives 3375 and 4375, the
  // milder gap that trims a year or so. With f = 4, 3500 also falls short, so from 21 to 30 he
  // wants one year, or two fewer than planned if loyalty is above 14.
  if (x > 2250 && 675 * f < x) {
    if (x < 3251 || 875 * f >= x) {
      if (age < 21) n -= 1;
      else if (age <= 26) n = loyalty < 5 ? 1 : n > 3 ? n - 1 : n;
      else if ((age == 30 || age == 31) && n < 2) n += 1;
    } else if (age >= 21 && age <= 30) {
      n = loyalty > 14 ? n - 2 : 1;
    }
  }
  if (k && (k->nation == idx::FINLAND || k->nation == idx::TURKEY)) n = std::min(n / 2, 3.0);
  if (w < 500) n = std::min(n, 2.0);
  else if (w < 1000) n = std::min(n, 3.0);
  else if (w < 2000) n = std::min(n, 4.0);
  // The subtractions and halvings above can leave less than a year or even a negative length, so
  // the lower bound matters as much as the upper.
  return std::clamp(n, 1.0, 7.0);
}

// The weekly worth of the terms' clauses and bonuses, and the part-time share.
double terms_worth(STAFF_CONTRACT& c, const PLAYER* pd, double w) {
  double base = c.wage;
  if (contract_type(c) == CONTRACT_ROLLING) base /= 2;
  if (!pd) {
    for (int i = 1; i < 5; ++i) c.release_clauses[i] = 0;
    c.goal_bonus = c.assist_bonus = c.clean_sheet_bonus = -1;
  }
  double j = 0;
  if (pd) {
    // Goal and assist bonuses add worth for midfielders and attackers, subtract for a natural
    // goalkeeper and count nothing for others. A bonus of -1 means none was agreed and is skipped.
    const int sign = has_midfield_or_striker_value(*pd) ? 1 : is_natural(pd->goalkeeper) ? -1 : 0;
    for (const int32_t bonus : {c.goal_bonus, c.assist_bonus})
      if (bonus != -1) j += sign * (bonus / 10);
    if (c.clean_sheet_bonus != -1) j += (is_natural(pd->goalkeeper) ? 1 : -1) * (c.clean_sheet_bonus / 10);
  }
  const int32_t r = c.release_fee;
  const uint8_t* clause = c.release_clauses;
  if (clause[CLAUSE_MINIMUM_FEE]) j += w * (r <= 499999 ? 0.1 : r <= 2499999 ? 0.05 : 0.013333334);
  if (clause[CLAUSE_NON_PLAYING]) j += w * (r <= 2499999 ? 0.1 : 0.06666667);
  for (const int kind : {CLAUSE_NON_PROMOTION, CLAUSE_RELEGATION, CLAUSE_MANAGER_JOB})
    if (clause[kind]) j += w * (r <= 499999 ? 0.06666667 : r <= 2499999 ? 0.04 : 0.02);
  // Extras may add at most a tenth of the wage. At w = 1000, a minimum fee clause with a 400000
  // fee gives 100, so a further 5 from a bonus is lost. Negative bonuses are not limited.
  j = std::min(j, 0.1 * w);
  if (c.type & CONTRACT_PART_TIME) base *= 1.05;
  return j + base;
}

}  // namespace

int CONTRACT_MANAGER::get_expected_squad_status(const STAFF* person, const STAFF_CONTRACT* contract) const {
  return expected_squad_status(person, contract);
}

// Overwrites this contract with the terms he would ask of club k and returns their weekly worth. A
// null k means the paying club of his main contract, a = 255 has a player's squad status
// estimated, and b = 0 picks job 11 for a player, 9 otherwise. Wage comes before clauses, and
// clauses before dates, because each step reads the earlier ones. A null person leaves the
// contract untouched.
float STAFF_CONTRACT::set_to_desired_contract(const STAFF* p, const CLUB* k, int32_t, int a, int b, uint32_t* reason,
                                              float* rating) {
  if (!p) return 0;
  const PLAYER* pd = player_data_of(p);
  const NON_PLAYER* np = non_player_data_of(p);
  const CLUB* own = club_at(p->club);
  const CLUB* cur = contract_club_of(p);
  const STAFF_CONTRACT* s_ptr = cur ? contract_with_club(p, cur) : nullptr;
  STAFF_CONTRACT s_copy{};
  // This object may be the very contract he holds, and the resets below would then wipe the old
  // wage, end date and clauses. The copy keeps them readable for the rest of the method.
  if (s_ptr) s_copy = *s_ptr;
  const STAFF_CONTRACT* s = s_ptr ? &s_copy : nullptr;
  const uint32_t gr = s ? s_copy.grievances : 0u;
  if (!k) k = paying_club_of(cur);
  const bool renewal = k && k == cur;
  const double g = index_fraction(p);
  const int age = p->age, loyalty = p->loyalty, ambition = p->ambition, pressure = p->pressure;
  const int k_rep = k ? k->reputation : 0;

  // Start.
  release_fee = 0;
  release_clauses[CLAUSE_MANAGER_JOB] = 0;
  bosman = 0;
  agreed_transfer = -1;
  league_appearances = 0;
  squad_number = 0;
  // Keeps the side bit and drops the other type bits. Part-time and rolling are decided again once
  // wage and level are known.
  type = static_cast<uint8_t>((type & CONTRACT_SIDE_BIT) | CONTRACT_FIXED_TERM);
  person = p->id;

  if (a == 255 && pd) {
    if (s) {
      a = expected_squad_status(p, s);
      // A player with this grievance asks for at least first-team status, whatever his estimate
      // says.
      if ((gr & 0x10) && a != SQUAD_STATUS_KEY) a = SQUAD_STATUS_FIRST_TEAM;
    } else {
      a = shortlists().get_interest_level(p, k);
    }
  }
  if (a != 255) set_squad_status(*this, a);

  int f;
  if (k) {
    f = club_terms_level(k, p);
    club = k->id;
  } else {
    f = np || !pd ? national_terms_level(p) : pd->world_reputation / 500;
    club = -1;
  }
  f += caps_level_bonus(p);
  if (b == 0) b = pd ? 11 : 9;
  const bool playing = pd && is_playing_job(b);
  int m = playing ? pd->current_reputation : np ? np->current_reputation : 0;
  if (m == 0) m = 1;
  const int rep = pd ? pd->current_reputation : 0;
  const int world = pd ? pd->world_reputation : 0;

  // Signing-on fee.
  int64_t fee = 0;
  if (playing) {
    const int64_t v = value_to_club(p, k, 1) / 5;
    auto times = [](int64_t x, double factor) { return static_cast<int64_t>(std::trunc(x * factor)); };
    // The fee starts from a fifth of his value. At value 1000000 and reputation 4000, 200000 is
    // halved to 100000. A 25-year-old renewing with expected status 2 then asks 75000, while one
    // leaving a club of reputation below 4250 asks 50000, or 25000 if that club's nation has
    // strength under 10.
    if (!own && rep < 2750 && k_rep < 2000) fee = times(v, 0.25);
    else fee = rep < 4250 ? times(v, 0.5) : rep < 4750 ? times(v, 0.75) : v;
    if (renewal) {
      if (age <= 18 && rep <= 3749) fee = 0;
      else if (age <= 20 && rep <= 4249) fee = times(fee, pressure > 14 ? 0.5 : rep > 2749 ? 0.25 : 0.1);
      else if (rep <= 3499 && k_rep <= 3499) fee = times(fee, 0.5);
      const int h = expected_squad_status(p, s);
      fee = times(fee, h == 1 ? 0.9 : h == 4 ? 0.5 : (h == 2 || h == 3) ? 0.75 : 0.25);
    } else if (cur && k != cur) {
      if (cur->reputation < 4250) fee /= 2;
      if (const NATION* n = nation_of(cur); n && n->strength < 10) fee /= 2;
    }
  }
  signing_fee = clamp_int32(fee);

  const int32_t old_wage = s ? s_copy.wage : 0;
  const int days = s ? s_copy.end.days_between(current_date) : 0;
  const bool listed = cur && is_transfer_listed(p, cur);
  const bool agreed = has_agreed_transfer(p);
  const int flags_low = staff_flags_low(p);
  double w;
  if (playing) {
    double o;
    if (renewal && s) {
      bool cap = true;
      // The flag stays set for a settled player: no grievance or runtime flag, reputation below
      // 7250, no bosman and not too much time left (under 302 days at loyalty 10). Past this test,
      // two exceptions for lesser players still keep it, and the last branch clears it for players
      // of high standing.
      if (gr != 0 || flags_low || rep >= 7250 || days >= 12 * loyalty + 182 || s_copy.bosman) {
        if (pressure < 6 && age < 24 && !agreed && !listed && rep < 3250 && rep < k_rep + 250 && days < 200 - pressure)
          cap = true;
        else if (gr != 0 && !(gr & 0x161a8) && days < p->id % 35 + 20 && !flags_low &&
                 rep + 20 * ambition < 25 * loyalty + 4250)
          cap = true;
        else
          cap = !((loyalty <= 18 && (rep > 5249 || flags_low)) || world > 3499);
      }
      o = default_staff_contract(p, k, cap, a, 11, 0);
    } else {
      o = default_staff_contract(p, k, 0, a, 11, rep >= 6751 ? 3 : 0);
    }
    // The default wage may at most double or rise by 8000, whichever allows more. An old wage of
    // 3000 allows 11000, and one of 10000 allows 20000.
    if (s && o > old_wage) o = std::min(o, std::max(2.0 * old_wage, old_wage + 8000.0));
    const float r = shortlists().rate_player_for_club(p, k, 0, 0, a, reason);
    if (rating) *rating = r;
    // The worse the club rates for him, the more he asks: a rating of 3.5 leaves the wage as it
    // is, 1.75 doubles it, and the floor of 0.9 takes over from about 3.9. The 0.1 guards the
    // division.
    double v = 3.5 / std::max(r, 0.1f);
    if (s) {
      if (gr & 0x2)
        v = std::min(v, 1.25);
      else if (gr != 0 && r < 1.75f &&
               (pressure > 6 || age > 23 || agreed || listed || rep > 3249 || rep > k_rep + 250 || days > 200 - pressure))
        o += 5000;
    } else if (r < 1.75f) {
      o += 5000;
    }
    if (v < 0.9) v = 0.9;
    else if (renewal) v = renewal_limit(v, p, *pd, s, gr, days);
    w = o * v;
    // From here o holds the demand before the old wage lifts it. The compromise for a better-paid
    // player below compares against this figure, not against the raised w.
    o = w;
    if (s && this != s_ptr && old_wage > w) {
      const int cur_rep = cur ? cur->reputation : 0;
      // Moving to a smaller club he accepts a cut in proportion to reputation, down to half. From
      // a club of 5000 to one of 3000 the factor is 0.6, so an old wage of 10000 keeps the demand
      // at 6000 or more.
      const double factor = k_rep >= cur_rep ? 1.0 : std::max(0.5, k_rep / double(std::max(cur_rep, 100)));
      w = std::max(w, old_wage * factor);
    }
    const CLUB_FINANCE* fin = finance_of(k);
    if ((gr & (1u << 26)) && fin) w = std::max(w, 0.95 * fin->highest_wage);
    if (w > 100000 || (age >= 35 && w > 35000) || (age >= 32 && w > 75000) ||
        ((is_natural(pd->goalkeeper) || is_natural(pd->defender)) && w > 57500))
      w = kRefusal;
    const bool striker_like = is_natural(pd->attacker) || is_natural(pd->attacking_midfielder);
    bool refused = w >= kRefusal;
    switch (a) {
      case SQUAD_STATUS_FIRST_TEAM: refused |= w > 90000 && world < 9000; break;
      case SQUAD_STATUS_ROTATION:
        // Below world reputation 9000, a rotation wage over 40000 is refused at a human-managed
        // club or for reputation under 6251. Elsewhere the limit is 70000, or 75000 to 87500 for a
        // natural attacker or attacking midfielder.
        refused |= w > 40000 && world <= 8999 &&
                   ((k && is_human_managed_club(k, 0, 1, nullptr, nullptr)) || rep < 6251 ||
                    (striker_like ? w > (rep < 7251 ? 75000 : 87500) : w > 70000));
        break;
      case SQUAD_STATUS_BACKUP: refused |= w > 25000; break;
      case SQUAD_STATUS_PROSPECT: refused |= w > 15000; break;
      case SQUAD_STATUS_YOUNGSTER: refused |= w > 7500; break;
      case SQUAD_STATUS_NOT_NEEDED: refused |= w > 5000; break;
      default: break;
    }
    if (refused) {
      w = kRefusal;
    } else if (s && k != cur && old_wage != 0 && old_wage > o) {
      // A player leaving a better-paid contract meets the new club part of the way.
      double l = 0;
      if (gr & (1u << 8)) l += 10;
      if (listed) l += 10;
      if (old_wage > 25000) l += (old_wage - 25000) * 0.0004;
      if (age > 32) l += 2 * (38 - age);
      if (s_copy.satisfaction < 0) l -= 0.2 * s_copy.satisfaction;
      if (gr != 0) l -= 0.2 * s_copy.happiness;
      l = std::clamp(l, 0.0, 20.0);
      const double affordable = fin ? static_cast<double>(fin->max_affordable_wage(p, a)) : 0.0;
      const double floor_wage = std::min(o, std::max(affordable, o / 2));
      // l runs from 0, holding out for the old wage, to 20, accepting the lower figure. Say the
      // old wage is 10000, o is 6000, the club can afford 5000 and he is listed: l = 10 and the
      // wage is (10 * 10000 + 10 * 5000) / 20 = 7500. Without finance data the lower figure is
      // half of o.
      w = ((20 - l) * old_wage + l * floor_wage) * 0.05;
    }
  } else {
    double o = default_staff_contract(p, k, 0, a, b, 0);
    const auto r = static_cast<float>(shortlists().rate_job_interest(p, k, 0, b, nullptr));
    if (rating) *rating = r;
    if (r < 1.75f) o += 2500;
    w = o * std::max(3.5 / std::max(r, 0.1f), 0.9);
    // A demand is refused only when it passes both the limit tied to club reputation and the fixed
    // one. For b = 8 at reputation 3000 that means above 3500; at reputation 1000 the fixed 3200
    // decides.
    if ((b == 6 && w > 2.0 * k_rep + 1200 && w > 4100) || (b == 8 && w > k_rep + 500 && w > 3200) ||
        ((b == 9 || b == 10) && w > 0.75 * k_rep + 250 && w > 1500))
      w = kRefusal;
  }
  w = std::min<double>(w, kRefusal);

  // Release clauses.
  for (int i = 0; i < 4; ++i) release_clauses[i] = 0;
  if (b == 11 && pd) {
    const int64_t value = value_to_club(p, k, 1);
    // Moves his value by a share t scaled with his bias. At value 1000000 and g = 0.5, t = 0.25
    // gives 1125000 and t = -0.5 gives 750000.
    auto topped = [&](double t) { return value + static_cast<int64_t>(std::trunc(value * g * t)); };
    auto premium = [](int64_t amount, bool applies) {
      if (!applies) return amount;
      // Adds a mark-up to the fee: 100000 gets 245000 on top, making 345000. Above 2500000 just
      // 21% of the excess counts, so 2000000 has its mark of 4000000 cut to 2815000 and ends at
      // 4815000.
      const double mark = std::trunc(std::max(0.95 * amount + 150000, 2.0 * amount));
      return amount + static_cast<int64_t>(soft_cap(mark, 2500000, 0.21));
    };
    const bool premium_others = gr == 0;
    uint8_t* clause = release_clauses;
    if ((age > 32 && m > 3250 && p->id % 3 == 0 &&
         p->professionalism + p->determination + ambition + p->id % 10 + age > 73) ||
        np) {
      clause[CLAUSE_MINIMUM_FEE] = 0;
      clause[CLAUSE_MANAGER_JOB] = 1;
    }
    // Asked when his standing and ambition outrun the level and promotion is possible. With f = 5,
    // m = 5000, g = 0.5, loyalty 10 and ambition 15, 65 is below 100 + 10 - 20 + 30 = 120, so he
    // wants the clause.
    if (m > 2750 && 13.0 * f < m / 50 + 20 * g - 2 * loyalty + 2 * ambition && division_has_places(k, true)) {
      const int64_t l = premium(topped(0.25), s && !(gr & 0x1));
      clause[CLAUSE_MINIMUM_FEE] = 0;
      clause[CLAUSE_NON_PROMOTION] = 1;
      release_fee = clamp_int32(std::max<int64_t>(l, 150000));
    } else if (s && s_copy.release_clauses[CLAUSE_NON_PROMOTION] && renewal) {
      // Giving up a clause he has now costs the club a higher wage on renewal: 5% here and for
      // relegation, 15% for a minimum fee.
      w *= 1.05;
    }
    if (m > 2250 && 10.0 * f < 3 * ambition + m / 50 - 3 * loyalty + 20 * g - age && division_has_places(k, false)) {
      const int64_t l = std::max<int64_t>(topped(-0.5), 50000);
      // Ambitious players of little loyalty want a cheaper way out: 750000 becomes 375000 at
      // ambition 15 and loyalty 3. The 50000 floor applies before this factor, so the final fee
      // can be as low as 25000.
      const double factor = ambition < 11 ? (loyalty > 14 ? 1.0 : 0.85) : (loyalty > 4 ? 0.75 : 0.5);
      clause[CLAUSE_MINIMUM_FEE] = 0;
      clause[CLAUSE_RELEGATION] = 1;
      release_fee = trunc_int(l * factor);
    } else if (s && s_copy.release_clauses[CLAUSE_RELEGATION] && renewal) {
      w *= 1.05;
    }
    const STAFF_CONTRACT* main = main_contract_of(p);
    bool minimum = false;
    int64_t l = 0;
    if (renewal && (gr & 0x1)) {
      minimum = true;
      l = topped(0.25);
    } else if (m > 1250 && (!main || contract_type(*main) == CONTRACT_TRIAL || f < 18) &&
               10.0 * f < 4 * ambition - 3 * loyalty + m / 50 - age + 10 * g) {
      minimum = true;
      l = premium(topped(0.5), premium_others);
    } else if (age < 24 && 15 * f < (pd->potential_ability + pd->current_ability) / 2 + 2 * ambition - 3 * loyalty) {
      minimum = true;
      l = premium(topped(0.5), premium_others);
    }
    if (minimum) {
      clause[CLAUSE_NON_PROMOTION] = clause[CLAUSE_NON_PLAYING] = clause[CLAUSE_RELEGATION] =
          clause[CLAUSE_MANAGER_JOB] = 0;
      clause[CLAUSE_MINIMUM_FEE] = 1;
      release_fee = clamp_int32(std::max<int64_t>(l, 150000));
    } else {
      clause[CLAUSE_MINIMUM_FEE] = 0;
      if (s && s_copy.release_clauses[CLAUSE_MINIMUM_FEE] && renewal) w *= 1.15;
    }
    if (m > 6500 && 14.0 * f < m / 50 - 4 * loyalty - 20 * g) {
      const int64_t np_fee = premium(topped(0.5), premium_others);
      clause[CLAUSE_MINIMUM_FEE] = 0;
      clause[CLAUSE_NON_PLAYING] = 1;
      release_fee = clamp_int32(std::max<int64_t>(np_fee, 1500000));
    } else {
      clause[CLAUSE_NON_PLAYING] = 0;
    }
  } else {
    release_clauses[CLAUSE_MANAGER_JOB] = 0;
  }

  // Dates: every contract asked for starts today.
  if (k) {
    start = current_date;
    int year = current_date.get_year();
    const int key = get_club_key_nation_index(k);
    // Where a season spans two calendar years, the count starts from the second one. The lookup
    // can give an index outside the table, hence the range check first.
    if (key >= 0 && key < KEY_NATION_GROUPS && key_nations[key].two_year_season) ++year;
    const int day = get_random(28) + 1;
    // Reads the clauses already written to this contract as well as the wage, so both must be
    // settled before this call.
    const double n = contract_length(p, pd, *this, a, b, f, m, w, g, k);
    const bool fixed_by_standing = 500.0 * f + 1250 < m;
    uint8_t kind = CONTRACT_FIXED_TERM;
    bool part_time = false;
    if (fixed_by_standing) {
      // Part-time terms here need a clubless person, a level of at most 1 and a bias below 0.25.
      // In the other branch the bias must be below 0.2, and up to age 20 the terms are rolling
      // instead.
      part_time = !own && f <= 1 && trunc_int(4 * g) == 0;
    } else if (!(own || f > 1 || trunc_int(5 * g) != 0)) {
      if (age <= 20) kind = CONTRACT_ROLLING;
      else part_time = true;
    }
    type = static_cast<uint8_t>((type & CONTRACT_SIDE_BIT) | kind | (part_time ? CONTRACT_PART_TIME : 0));
    if (kind != CONTRACT_ROLLING) year += trunc_int(n + 1);
    end = DATE(day, CONTRACT_MANAGER::get_season_end_month(k), year, -1);
    // A renewal may not shorten what he already has: an earlier end date is replaced by his
    // present one.
    if (renewal && end.is_before(p->contract_end)) end = p->contract_end;
  }

  // Bonuses.
  if (pd) {
    // The bonus is 2.5% to 5% of the wage by his bias, plus 25. At w = 2000 and g = 0.5 that is 50
    // + 50 * 0.5 + 25 = 100. -1 stands for no bonus.
    auto bonus = [&](bool applies) { return applies ? trunc_int(0.025 * w * g + 0.025 * w + 25) : -1; };
    goal_bonus = bonus(pd->attacker >= 15);
    assist_bonus = bonus(pd->midfielder >= 15 || pd->attacking_midfielder >= 15 || pd->attacker >= 15);
    clean_sheet_bonus = bonus(is_natural(pd->goalkeeper));
  } else {
    goal_bonus = assist_bonus = clean_sheet_bonus = -1;
  }
  if (k && k->status == CLUB_SEMI_PROFESSIONAL && w < 125) type = static_cast<uint8_t>(type | CONTRACT_PART_TIME);
  // Overrides the part-time choice made with the dates. It must come before terms_worth, which
  // adds 5% for a part-time contract.
  if (w > 1250) type = static_cast<uint8_t>(type & ~CONTRACT_PART_TIME);
  wage = trunc_int(w);
  return static_cast<float>(terms_worth(*this, pd, w));
}

// What these terms are worth to him a week: wage, expected bonuses and signing fee, multiplied for
// clauses and adjusted for length against the reference. Without a reference, a copy is filled
// with the terms he would ask, so this contract stays unchanged. Under 7 days left it is worth
// nothing, which also keeps the fee division below from reaching zero.
int32_t STAFF_CONTRACT::contract_worth(const STAFF* p, const STAFF_CONTRACT* reference) const {
  const int32_t d = end.days_between(current_date);
  if (d < 7 || !p) return 0;
  STAFF_CONTRACT desired;
  if (!reference) {
    desired = *this;
    desired.set_to_desired_contract(p, club_at(club), -1, 255, 11);
    reference = &desired;
  }
  const PLAYER* pd = player_data_of(p);
  double w = wage;
  int peak = p->age + 5;
  if (pd) {
    const uint16_t code = get_player_position_code(pd);
    const int32_t goal = goal_bonus, assist = assist_bonus, clean = clean_sheet_bonus;
    auto add = [&w](int32_t bonus, double share) {
      if (bonus != -1) w += share * bonus;
    };
    if (code & POSITION_GOALKEEPER) {
      add(clean, 0.8);
      peak = 33;
    }
    // A player of several position groups collects the shares of each, and the last matching group
    // sets the peak age. A defender who also plays midfield counts 0.3 + 0.4 = 0.7 of his goal
    // bonus and peaks at 29.
    if (code & (POSITION_SWEEPER | POSITION_DEFENDER)) {
      add(goal, 0.3);
      add(assist, 0.2);
      peak = 31;
    }
    if (code & (POSITION_DEFENSIVE_MIDFIELDER | POSITION_MIDFIELDER | POSITION_ATTACKING_MIDFIELDER)) {
      add(goal, 0.4);
      add(assist, 0.7);
      peak = 29;
    }
    if (code & POSITION_ATTACKER) {
      add(goal, 0.8);
      add(assist, 0.5);
      peak = 28;
    }
  }
  const int32_t fee = signing_fee;
  // Spreads the signing fee over the time left. With 360 days the divisor is 80, so a fee of 8000
  // adds 100 a week.
  w += fee / (d * 0.22222222);
  if (pd) {
    const double world = pd->world_reputation;
    // A well-known player halves the whole sum, wage included, if the signing fee is too small for
    // his name. At world reputation 6000 the mark is 360000.
    if (world > 4000 && fee < world * world * 0.01) w /= 2;
  }
  const int64_t t = release_fee, rf = reference->release_fee;
  auto both_below = [&](int64_t x) { return t < x && rf < x; };
  auto either_from = [&](int64_t x) { return t >= x || rf >= x; };
  // Gives the higher factor when this contract's release fee is no higher than the reference's,
  // since a lower fee makes leaving easier. Fees of 500000 here and 800000 there give 1.75 in the
  // first case below; swapped, they give 1.7.
  auto pick = [&](double held, double lower) { return rf >= t ? held : lower; };
  const uint8_t* mine = release_clauses;
  const uint8_t* theirs = reference->release_clauses;
  if (mine[CLAUSE_NON_PROMOTION]) {
    if (!theirs[CLAUSE_MINIMUM_FEE]) w *= 1.2;
    else if (both_below(1000000)) w *= pick(1.75, 1.7);
    else if (t > 7499999 || rf > 7499999) w *= rf < t ? 1.15 : 1.2;
    else w *= pick(1.5, 1.45);
  }
  if (mine[CLAUSE_MINIMUM_FEE]) {
    const int age = p->age;
    if (!theirs[CLAUSE_MINIMUM_FEE]) w *= both_below(1000000) ? 1.2 : both_below(5000000) ? 1.05 : 1.01;
    else if (age < 24) w *= both_below(1000000) ? pick(2.0, 1.95) : both_below(5000000) ? pick(1.5, 1.45) : 1.25;
    else if (age <= 28)
      w *= both_below(1000000) ? pick(1.75, 1.7) : either_from(5000000) ? (t <= rf ? 1.2 : 1.15) : pick(1.5, 1.45);
    else w *= both_below(1000000) ? 1.1 : 1.05;
  }
  if (mine[CLAUSE_NON_PLAYING]) w *= either_from(5000000) ? 1.2 : 1.8;
  if (mine[CLAUSE_RELEGATION]) {
    if (!theirs[CLAUSE_RELEGATION]) w *= 1.1;
    else w *= both_below(1000000) ? pick(1.75, 1.7) : both_below(5000000) ? pick(1.5, 1.45) : (t <= rf ? 1.2 : 1.15);
  }
  if (mine[CLAUSE_MANAGER_JOB]) w *= 1.25;
  const int y = end.get_year() - reference->end.get_year();
  const int a = pd ? std::clamp(peak - p->age, -5, 5) : 5;
  double q = 1;
  if (mine[CLAUSE_MINIMUM_FEE]) q = 0.75;
  else if (a > 0 && (mine[CLAUSE_RELEGATION] || mine[CLAUSE_NON_PROMOTION])) q = 0.875;
  if (a < 0 && pd) q *= 1 - 0.01 * a;
  const double scale = std::clamp(std::pow(q, std::abs(y)), 0.5, 2.0);
  // q is the worth of one extra year and compounds over the difference. With a minimum fee clause,
  // two years more than the reference give 0.75 * 0.75 = 0.5625 of the worth, and two years fewer
  // divide by it. Past his peak q rises above 1, so a longer contract gains. At q = 1 the length
  // has no effect.
  return trunc_int(y >= 0 ? w * scale : w / scale);
}

// Compares this contract with the one he would ask for now at the same status, both measured
// against the desired one. The codes do not run in order: 1 is below 50%, 3 from 50% to below 80%
// or without a person, and 2 is 80% or more.
int STAFF_CONTRACT::rate_current_contract(const STAFF* p) const {
  if (!p) return 3;
  STAFF_CONTRACT desired = *this;
  desired.set_to_desired_contract(p, club_at(club), -1, squad_status(*this), 11);
  const int64_t mine = contract_worth(p, &desired);
  const int64_t theirs = desired.contract_worth(p, &desired);
  double x = theirs != 0 ? 100.0 * mine / theirs : 0.0;
  const int t = std::clamp((current_date.get_year() - start.get_year()) * 365 + current_date.get_day_of_year() -
                               start.get_day_of_year(),
                           0, 500);
  const int loyalty = p->loyalty;
  // A new contract gets a bonus that fades with its age and reaches zero just as the period ends.
  // At loyalty 10 the period is 250 days: day 100 adds 50 + 75 - 50 = 75 points, day 248 adds 1.
  if (t < 15 * loyalty + 100) x += 50 + 7.5 * loyalty - t / 2;
  return x < 50 ? 1 : x < 80 ? 3 : 2;
}
