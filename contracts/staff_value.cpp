// A person's money value and the price a club asks for him.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "club/finance.h"
#include "comp/comp_util.h"
#include "comp/reserve_comp.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/reputation.h"
#include "match/player_rating.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "search/shortlist_entry.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

namespace {

// Works out what a person is worth and what his club would ask for him. compute_staff_value builds
// the value from position, age, reputation and the club's standing; get_asking_price starts from
// that value and moves it by contentment, the seller's money, the buyer and the contract;
// get_human_club_price weighs the asking price against the value stored on the person. The steps
// run in a fixed order, since later caps and floors act on the result of earlier ones. The global
// managers for finance, transfers, absence and human players may be null, and each is tested
// before use.
constexpr const char* kSource = "staff_value";

// The share of the peak value by years before (high index) or past (low index) the peak.
constexpr int kAgeCurve[20] = {10, 15, 20, 35, 50, 70, 80, 90, 95, 100, 100, 98, 96, 92, 88, 84, 79, 75, 70, 65};

// The finance step of the seller's reputation in 500s: the money a club of that standing
// counts as normal.
constexpr int64_t kReputationStep[21] = {50000,    100000,   200000,   300000,   400000,   500000,   750000,
                                         1000000,  1250000,  1500000,  2000000,  4000000,  6000000,  8000000,
                                         10000000, 12500000, 15000000, 17500000, 20000000, 22500000, 25000000};

// Grievances of a bigger club, a lack of football and the like that shorten a contract's
// worth to the seller: bits 0, 1, 3, 5, 6 and 8.
constexpr uint32_t kLeavingGrievances = 0x16B;
// Bits 0, 6 and 8 are also part of kLeavingGrievances; bits 24 and 27 are not, so they lower a
// prospect's price without starting the contract run-down.
constexpr uint32_t kGrievanceBiggerClub = 0x001, kGrievanceBit6 = 0x040, kGrievanceBit8 = 0x100,
                   kGrievanceBit24 = 0x1000000, kGrievanceBit27 = 0x8000000;

bool is_goalkeeper(const PLAYER& p) { return p.goalkeeper >= 15; }

// The standing of a club against the best: 20 for the top clubs of a full-time nation.
// part_time multiplies the nation's level for a part-time club of a division.
double club_standing(const CLUB* club, double part_time) {
  const NATION* nation = nation_of(club);
  if (!nation) return 1.0;
  int n = nation->professional_level;
  // A professional level outside 1 to 3 is treated as 3, the largest divisor and so the lowest
  // standing.
  if (n < 1 || n > 3) n = 3;
  const int status = club->status;
  const double rep = club->reputation;
  if (const COMP_RECORD* division = division_of(club)) {
    double e = (n + 1) * 0.5;
    if (status == CLUB_SEMI_PROFESSIONAL) e *= part_time;
    if (status == CLUB_AMATEUR) e *= 7.5;
    // With level 20, club reputation 10,000 and n at 1, e is 1 and the result is (10,000 + 10,000)
    // / 1,000 = 20.
    const double level = division->reputation;
    return (level * level * 25 + rep) / (e * 1000);
  }
  // Without a division the nation's strength stands in for the level, n is used whole, and
  // part_time has no effect.
  double e = n;
  if (status == CLUB_SEMI_PROFESSIONAL) e *= 2;
  if (status == CLUB_AMATEUR) e *= 7.5;
  const double strength = nation->strength;
  return (strength * strength * 25 + rep) / (e * 1000);
}

// Standing 20 gives 1. With g at 10 and k at 0.02 the factor is 1 - 100 * 0.2 * 0.02 = 0.6, and a
// very low standing stops at 0.1.
double standing_factor(double g, double k) { return std::clamp(1 - (20 - g) * (20 - g) * 0.2 * k, 0.1, 1.1); }

// A Portuguese club's value: a small one falls by up to seven tenths, a large one by a tenth.
double portuguese_value(double v) {
  // At 3,000,000 the factor is 0.5 * 0.6 + 0.3 = 0.6, giving 1,800,000. It reaches 0.9 at
  // 6,000,000, where the other branch takes over without a jump.
  if (v < 6000000) return std::max(v * (v * 1.6666667e-7 * 0.6 + 0.3), 5000.0);
  return v * 0.9;
}

// The test for a negative index keeps an unset nation from matching a club whose own link is
// negative.
bool is_club_of_nation(const CLUB* club, int32_t nation) { return club && nation >= 0 && club->nation == nation; }

// Whether the two clubs' grounds stand in one city.
bool same_city(const CLUB* a, const CLUB* b) {
  const STADIUM* sa = stadium_of(a);
  const STADIUM* sb = stadium_of(b);
  if (!sa || !sb) return false;
  const LINK ca = sa->city, cb = sb->city;
  return ca != NO_LINK && ca == cb;
}

int64_t trunc64(double v) {
  // NaN and values beyond the int64_t range must be dealt with before the cast, which is undefined
  // for them.
  if (std::isnan(v)) return 0;
  return static_cast<int64_t>(std::trunc(std::clamp(v, -9.0e18, 9.0e18)));
}

// The clause fee can only lower v; a null contract leaves it unchanged.
double cap_by_clause(double v, const STAFF_CONTRACT* c) {
  if (c && c->release_clause_active()) v = std::min(v, static_cast<double>(c->release_fee));
  return v;
}

// The keep tables: the addition and factor of the price, and the same again when the buyer
// plays in the seller's division (factor 0: unchanged).
struct KEEP_STEP {
  double add, factor, same_add, same_factor;
};
// [row][Key, First Team, Rotation]
constexpr KEEP_STEP kKeepA[4][3] = {
    {{5000000, 5, 1000000, 2}, {2500000, 2.5, 750000, 1.75}, {1500000, 2, 400000, 1.4}},   // big, content
    {{2500000, 2, 1000000, 2}, {1500000, 1.5, 750000, 1.75}, {1000000, 1.25, 400000, 1.25}},  // big, wants out
    {{750000, 1.75, 100000, 1.1}, {400000, 1.4, 75000, 1.075}, {150000, 1.15, 25000, 1.025}},  // small, content
    {{375000, 1.25, 50000, 1.05}, {200000, 1.2, 37500, 1.025}, {0, 0, 0, 0}},               // small, wants out
};
// The rows follow the order of kKeepA. This table serves a player whose shortlist entry has no
// candidate.
constexpr KEEP_STEP kKeepB[4][3] = {
    {{2000000, 2, 100000, 1.1}, {1500000, 1.5, 75000, 1.075}, {1000000, 1.5, 20000, 1.02}},
    {{500000, 1.25, 250000, 1.1}, {1000000, 1.2, 200000, 1.05}, {750000, 1.15, 150000, 1.02}},
    {{250000, 1.25, 50000, 1.05}, {100000, 1.1, 25000, 1.025}, {0, 0, 0, 0}},
    {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
};

}  // namespace

// With market set, the value ignores how long the contract runs; without it, a player who has no
// contract is worth 0. A person without player data gets his contract compensation instead. A
// perceived of -1 asks for the ability to be estimated here, and club may be null.
int32_t CONTRACT_MANAGER::compute_staff_value(const STAFF* person, const CLUB* club, int market, int16_t perceived) {
  if (!person) return 0;
  const STAFF_CONTRACT* main = get_contract(person);
  const CLUB* contract_club = main ? club_at(main->club) : nullptr;
  const STAFF_CONTRACT* k = contract_club ? get_contract_with_club(person, contract_club) : nullptr;
  const PLAYER* pd = player_data_of(person);
  if (!pd) return contract_club ? TRANSFER_MANAGER::get_contract_compensation(person, contract_club) : 0;
  const PLAYER p = *pd;
  const int age = person->age;

  double base = 8000000;
  int peak = 29;
  // The first match wins, so a player with attacker 15 and midfielder 20 is priced as an attacker.
  // A goalkeeper gets his own base only at exactly 20; below that he keeps the default.
  if (p.attacker >= 15) base = 13000000, peak = 28;
  else if (p.attacking_midfielder >= 15) base = 11000000;
  else if (p.midfielder >= 15) base = 10000000;
  else if (p.defensive_midfielder >= 15) base = 9000000;
  else if (p.goalkeeper == 20) base = 6000000, peak = 33;

  // Young players gain towards the peak, far younger ones less again.
  double x = peak - age;
  // Ten years short of the peak gives 8 - 5 = 3, less than the 5 of a player five years short.
  if (x > 5) x = 8 - x / 2;
  // Multiplying by the absolute value keeps the sign: x at 5 gives 1 + 25/36, about 1.69, and x at
  // -3 gives 1 - 9/36 = 0.75.
  const double a = 1 + x * std::fabs(std::trunc(x)) * 0.33333334 * 0.083333333;
  double m = a;
  if (!is_goalkeeper(p)) {
    const int finishing = p.finishing, creativity = p.creativity;
    // Flair, pace and influence are neutral at 15 and lower the result below it, while finishing
    // and creativity can only add: finishing 20 adds a tenth.
    m = a * (1 + (p.flair - 15) / 75.0) * (1 + 0.005 * finishing) * (1 + creativity / 300.0) *
        (1 + (p.pace - 15) / 75.0) * (1 + (p.influence - 15) / 75.0);
  }
  const double q = p.injury_proneness;
  // The injury term falls with the square: q at 20 leaves 1.33 - 0.68 = 0.65.
  const double u = static_cast<float>(m * (1.33 - q * q * 0.05 * 0.034));
  const double t = std::max(1.1, p.home_reputation / 3000.0 + 0.17);
  // Home reputation sets the ceiling t, so gifts count in full only for a known player: 3,000
  // allows 1.17.
  const double r = u < 0.01 ? 0.01 : std::min(t, u);

  int64_t d = p.current_reputation;
  if (club) {
    const STAFF* boss = club_manager(club);
    const int v = staff_judgement_value(person, boss, 0);
    if (perceived == -1) perceived = get_perceived_ability(boss, person, club, 1, v);
    const int p50 = std::max(0, static_cast<int>(static_cast<int16_t>(50 * perceived)));
    // An average of three parts: v at 6,000, perceived 150 and r at 1.2 give (6,000 + 7,500 +
    // 6,000) / 3 = 6,500.
    d = std::clamp<int64_t>(trunc64((v + p50 + r * std::min(v, 5000)) / 3), 1, 12000);
  }
  const int w = p.world_reputation;
  if (w > 5000 && age < peak + 4) {
    // World fame can lift d but not lower it: d at 4,000 and w at 7,000 give 2,000 + 7,000 - 2,500
    // = 6,500.
    d = std::max(d, trunc64(d / 2.0 + w - 2500));
    if (w > 8000 && age <= peak) d = std::max(d, trunc64(d / 2.0 + 2.25 * w - 12500));
  }
  // The value grows with the square of d: 10,000 yields the full base and 5,000 a quarter of it.
  const double raw = static_cast<double>(d) * static_cast<double>(d) * base * 1e-8;

  // Caps age a player in the market's eyes, never past his peak.
  int effective = age;
  if (const NATION* nation = nationality_of(person); nation && person->international_caps != 0) {
    const int z = person->international_caps * nation_level(*nation) / 18;
    effective += std::clamp(z, 0, std::max(0, peak - age));
  }
  // Index 10 is the peak. Five years past it reads index 5, or 70 per cent, and five years before
  // reads index 15, or 84. The clamp holds the end values for ages further out.
  double value = raw * kAgeCurve[std::clamp(peak - effective + 10, 0, 19)] / 100;

  // Without a club the standing is drawn at random, so repeated calls can give different values.
  const double g = club ? club_standing(club, 2) : 1 + get_random(3);
  value *= standing_factor(g, 0.02);
  // Dampens values that are high for the club: at standing 20 the limit is 26,000,000, and
  // 40,000,000 becomes 10,000,000 + 13,000,000 = 23,000,000.
  if (65000 * g * g < value) value = value * 0.25 + 32500 * g * g;
  value = std::max(value, 5000 * g);

  const bool portuguese = is_club_of_nation(club, idx::PORTUGAL);
  if (market) {
    if (portuguese) value = portuguese_value(value);
    return trunc_int(cap_by_clause(value, k));
  }
  if (!k) return 0;
  if (TRANSFER_MANAGER::free_agency_applies(person)) {
    // A contract that runs out soon is worth less: nothing on its last day.
    const DATE end = k->end;
    int64_t n = end.days_between(current_date);
    if (n < 1) return 0;
    const int h = k->satisfaction;
    // A satisfied player at his own club softens the run-down: satisfaction 50 on a fixed term
    // adds 550 days to the count.
    if (club == contract_club && h > 0) {
      if (contract_type(*k) == CONTRACT_FIXED_TERM)
        n += 7 * h + 200;
      else
        value /= 2;
    }
    const double share = n / 700.0;
    // Full value needs 1,050 days. At 700 it is divided by 1.5 and at 350 by 2, which matches the
    // 350/700 share of the branch below.
    if (n >= 350)
      value /= std::clamp(2.5 - share, 1.0, 2.0);
    else
      value *= share;
  }
  if (portuguese && value != 0)
    value = portuguese_value(value);
  else if (is_club_of_nation(club, idx::FRANCE))
    value *= 0.8;
  return trunc_int(cap_by_clause(value, k));
}

// Returns 0 unless the player has a fixed-term contract with the seller and bosman is unset.
// reasons is both input and output: its big-club bit is read as a request, and the final set is
// written only at the end, so early returns leave it untouched. newcomer and youth switch on their
// own parts of the price.
int64_t CONTRACT_MANAGER::get_asking_price(const CLUB* seller, const CLUB* buyer, const STAFF* person,
                                           uint16_t* reasons, int newcomer, int youth) {
  if (!seller || !person) return 0;
  const STAFF_CONTRACT* k = get_contract_with_club(person, seller);
  if (!k || contract_type(*k) != CONTRACT_FIXED_TERM || k->bosman) return 0;
  const STAFF_CONTRACT contract = *k;
  const int status = squad_status(contract);
  const uint32_t grievances = contract.grievances;
  const int age = person->age;
  const PLAYER* pd = player_data_of(person);
  const bool keeper = pd && is_goalkeeper(*pd);

  STAFF* holiday_manager = nullptr;
  const bool human = is_human_managed_club(seller, 1, 1, &holiday_manager, nullptr) != 0;
  // While the manager is on holiday with this setting on, the stored value is the price unless the
  // listing asks for an automatic one.
  if (human && human_manager && human_manager->is_on_holiday(holiday_manager) &&
      human_manager->get_holiday_setting(0, holiday_manager) && !(contract.listing & CONTRACT_LISTED_AUTO_PRICE))
    return person->value;

  const double ag = standing_factor(club_standing(seller, 4), 1.0 / 60);
  // The premium shrinks from age 29: 0.9 squared is 0.81 at 29, and 0.5 squared is 0.25 at 33.
  const double ah = age >= 29 ? (1 - (age - 28) * 0.1) * (1 - (age - 28) * 0.1) : 1.0;

  // What he lacks in playing time for his status.
  int h = contract.satisfaction;
  int e = 0;
  // Each status has a satisfaction it calls for, 75 for a key player, and e is the shortfall: 40
  // leaves 35. A status outside the list counts as satisfaction -100.
  switch (status) {
    case SQUAD_STATUS_UNDEFINED: break;
    case SQUAD_STATUS_KEY: e = 75 - h; break;
    case SQUAD_STATUS_FIRST_TEAM:
    case SQUAD_STATUS_PROSPECT: e = 50 - h; break;
    case SQUAD_STATUS_ROTATION: e = 40 - h; break;
    case SQUAD_STATUS_BACKUP: e = 25 - h; break;
    case SQUAD_STATUS_YOUNGSTER: e = -h; break;
    default: h = -100; break;
  }
  e = std::max(e, 0);
  int hh = h;
  // An absent player loses the newcomer premium and the shortfall, and the manager's discipline
  // pulls hh down: a rating of 16 caps it at -80.
  if (awol_manager && awol_manager->is_awol(person)) {
    newcomer = 0;
    e = 0;
    const STAFF* boss = manager_of(seller);
    if (!boss)
      hh = -100;
    else if (const NON_PLAYER* np = non_player_data_of(boss))
      hh = std::min(h, -5 * rating_from_value(np, np->discipline));
  }

  const int c64 = contract.happiness;
  // Unhappiness weighs more than twice as much as happiness: -67 gives -0.5, while 67 gives about
  // 0.22.
  const double al = c64 < 1 ? c64 / 134.0 : c64 / 300.0;
  const double am = grievances ? (al + 1) * 5 / 6 : (al + 1) * 1.2;

  const STAFF* boss = club_manager(seller);
  const int potential = pd ? pd->potential_ability : 0;
  const int home_rep = pd ? pd->current_reputation : 0;  // byte 11
  const int m = get_perceived_ability(boss, person, seller, 1, potential * 25 + home_rep / 2);
  // The ability found above is handed on, so the value and the later tests on m rest on the same
  // estimate.
  const int64_t o = compute_staff_value(person, seller, 0, static_cast<int16_t>(m));
  if (o == 0) return 0;

  uint16_t why = reasons ? *reasons : 0;
  // The caller's request, read before the rival reason can set the same bit.
  const bool big_club_minimum = (why & ASKING_BIG_CLUB_MINIMUM) != 0;
  const bool listed = is_transfer_listed(person, seller) != 0;

  // A newcomer is dear in his first months.
  double ap = 1;
  if (newcomer && !human && !listed && status <= SQUAD_STATUS_YOUNGSTER) {
    double uu = 7.5;
    if (status == SQUAD_STATUS_FIRST_TEAM) uu = 6;
    else if (status == SQUAD_STATUS_ROTATION) uu = 5.5;
    else if (status == SQUAD_STATUS_BACKUP || status == SQUAD_STATUS_PROSPECT) uu = 3.5;
    const DATE joined = person->club_job_date;
    // The first 121 days count alike. For a key player ap starts near 5.3 and falls in a straight
    // line to 1 after 365 days.
    const int32_t n = std::clamp(current_date.days_between(joined), 121, 365);
    ap = uu - n / (365 / (uu - 1));
    if (ap > 2) why |= ASKING_NEWCOMER;
  }

  const int qq = hh + e / 2;
  // qq at 0 gives 1.4165 and at 50 about 2. For clubs not run by a human, the next line multiplies
  // again when hh is above 49: by 1.0 at qq 50 and 1.9 at 100.
  double ar = qq * 0.01167 + 1.4165;
  if (hh > 49 && !human) ar *= std::trunc(qq * qq / 50.0) * 0.006 + 0.7;
  if (hh > 60)
    why |= ASKING_INDISPENSABLE;
  else if (hh > 20)
    why |= ASKING_IMPORTANT;

  // Money in hand against what a club of his standing counts as normal.
  const CLUB_FINANCE* fin = finance ? finance->get_club_finance(seller) : nullptr;
  const int64_t bal = fin ? fin->balance : 0;
  const int rep = seller->reputation;
  // A reputation of 5,200 picks index 10, a step of 2,000,000.
  const double step = static_cast<double>(kReputationStep[std::clamp(rep / 500, 0, 20)]);
  double v;
  if (static_cast<double>(bal) >= step) {
    v = static_cast<double>(bal) / step;
  } else {
    const double y = static_cast<double>(bal) * 1.25e-6;
    const double xx = (static_cast<double>(bal) - step) / step;
    // A balance of 1,000,000 against a step of 2,000,000 gives (-0.5 + 1.25) / 2.25, about 0.33.
    // Debt skips the softening: -1,000,000 gives -1.5.
    v = y < 0 ? xx : (xx + std::min(y, 10.0)) / (std::min(y, 10.0) + 1);
  }
  const STAFF_RUNTIME* run = person_entry(person);
  const int z = run ? (run->flags & 0x0F) : 0;
  const double a1 = v + z * z * 0.05 + hh * 0.002;
  // The two slopes meet at 1, and a1 at 5 gives 2.
  const double a2 = a1 > 1 ? a1 * 0.25 + 0.75 : a1 * 0.2125 + 0.7875;
  const double a3 = hh * 0.0025 + 0.5;
  const double dd = a3 > a2 ? a3 : std::min(a2, 2.5);

  // The buyer: a derby rival or a club of the same division pays more.
  double G = 1, F = 1;
  const bool same_division = buyer && seller->division != NO_LINK && buyer->division == seller->division;
  if (buyer) {
    // An important player without grievances counts half as much again against a rival: hh 50
    // becomes 75.
    const int H = hh >= 21 && !grievances ? trunc_int(1.5 * hh) : hh;
    const bool derby = (seller->id == idx::GLASGOW_CELTIC && buyer->id == idx::GLASGOW_RANGERS) ||
                       (seller->id == idx::GLASGOW_RANGERS && buyer->id == idx::GLASGOW_CELTIC);
    bool rated = true;
    if (derby) {
      // For these two clubs H at 75 gives 5.3, and a negative H cannot push the factor below 2.3.
      G = std::max(2.3, 0.04 * H + 2.3);
    } else {
      G = 0.02 * H + 1.6;
      if (get_key_league_match_kind(seller, buyer)) {
        G = same_city(seller, buyer) ? std::max(2.0, H / 30.0 + 2) : std::max(G, 1.3);
      } else if (!is_rival(seller, buyer)) {
        const COMP_RECORD* bd = division_of(buyer);
        G = bd && !is_special_comp(bd) && buyer->division == seller->division ? std::max(1.0, 0.005 * H + 1) : 1.0;
        if (G > 1.3) why |= ASKING_SAME_DIVISION;
        // Keeps the rival reason from being set when the factor comes only from sharing a
        // division.
        rated = false;
      } else {
        G = same_city(seller, buyer) ? std::max(G, 1.3) : std::max(0.01 * H + 1.3, 1.3);
      }
    }
    F = G;
    if (rated && G >= 1.3) why |= ASKING_RIVAL_BUYER;
  }

  // A young player the manager rates above the club's standing.
  double Y = 1;
  // The presence of reasons affects the price as well: a prospect skips the Y factor when it is
  // passed and can receive it when it is null.
  if (reasons && status == SQUAD_STATUS_PROSPECT) {
    why |= ASKING_PROSPECT;
  } else {
    const int rr = rep / 50 + 1;
    const int I = 17 * rr / 20;
    if (m > I && age < 25 && status < SQUAD_STATUS_NOT_NEEDED) {
      if (reasons && status == SQUAD_STATUS_YOUNGSTER) {
        why |= ASKING_PROSPECT;
      } else {
        // Reputation 5,000 gives rr 101 and I 85; with m at 145 the factor is 30 * 0.04 + 1 = 2.2.
        Y = std::max(1.0, std::trunc((m - I) * rr * 0.005) * 0.04 + 1);
        // ar and Y both enter L, so for a backup the factor counts twice.
        if (status == SQUAD_STATUS_BACKUP) ar *= Y;
        if (Y > 1.6) why |= ASKING_PROSPECT;
      }
    }
  }

  const double J = std::clamp(G * G * ap, 4.25, 10.0);
  // The combined factor is held by two ceilings: J, from the buyer and the newcomer premium, and 6
  // * dd, from the seller's money and hh.
  const double L = std::min({ap * dd * ar * am * Y * F, J, 6 * dd});

  const double pr = pd ? pd->home_reputation : 0;  // byte 9
  const double wr = pd ? pd->world_reputation : 0;
  const int64_t ac = trunc64((home_rep + pr) * 0.3 + wr * 0.4);
  const double M = std::clamp((25.0 * rep + 25.0 * static_cast<double>(ac) - 100000) * 9, 150000.0, 2000000.0);
  const double mood = hh / 2 + 50;
  const double acd = static_cast<double>(ac);
  double N = (mood * ((acd - (1.2 * rep - 2000)) * acd * 5e-8 + 1) + 100 - mood) * 0.01;
  // The fifth power makes small excesses matter: 1.1 becomes 1.61, and 1.25 already passes the
  // limit of 3.
  if (N > 1) N = std::pow(N, 5);
  N = std::clamp(N, 1.0, 3.0);

  const double od = static_cast<double>(o);
  int64_t p = trunc64(L * od - od);
  // A discount stops at 40 per cent or 3,000,000, whichever is less: a value of 5,000,000 loses at
  // most 2,000,000.
  if (p < 0) {
    p = std::max(p, trunc64(-0.4 * od));
    if (p < -3000000) p = -3000000;
  } else {
    const double Q = std::min(ap * static_cast<double>(p), std::trunc(L * M));
    p = trunc64(std::min(ap * ap, 25.0) * ag * ah * std::trunc(Q));
    if (p > 0 && listed) p /= 2;
    p = std::min<int64_t>(p, 50000000);
  }
  int64_t R = o + p;
  if (N > 1) {
    int64_t x = trunc64(N * static_cast<double>(R) - static_cast<double>(R));
    // The extra is tapered in two stages that join without a jump: 9,000,000 becomes 7,500,000,
    // and 21,000,000 becomes 15,000,000 and then 10,625,000.
    if (x > 5000000) x = trunc64(0.625 * static_cast<double>(x) + 1875000);
    if (x > 10000000) x = trunc64(0.125 * static_cast<double>(x) + 8750000);
    R += trunc64(ag * ah * static_cast<double>(x));
  }

  R = std::max<int64_t>(R, 1000);
  const int64_t listed_cap = trunc64(F * person->value);
  const CLUB* registered = club_of(person);
  if (transfer_manager && transfer_manager->lacks_work_permit(person, seller, 0)) {
    R = std::min(R, o);
  } else if (listed || (registered && is_linked_side(registered) && status != SQUAD_STATUS_KEY &&
                        status != SQUAD_STATUS_FIRST_TEAM && status != SQUAD_STATUS_ROTATION &&
                        status != SQUAD_STATUS_PROSPECT)) {
    // The reasons gathered so far are dropped, except the big-club bit, because the price is now
    // capped by the stored value.
    why &= ASKING_BIG_CLUB_MINIMUM;
    R = std::min(R, listed_cap);
  }

  const int fin_status = fin ? fin->financial_status() : 0;
  const bool poor = fin_status == -1 || fin_status == -2;
  if (!human && big_club_minimum && rep > 4250 && age > 18 &&
      status != SQUAD_STATUS_NOT_NEEDED && !poor && R < 100LL * rep + 2500000)
    R = 100LL * (registered ? registered->reputation : 0) + 2500000;

  // The ceiling is 5,000,000 above the value up to 2,500,000 and three times the value beyond
  // that, before ap and F widen it.
  R = std::min(R, trunc64(ap * F * std::max(od + 5000000, 3 * od)));

  // A player who wants to go is worth less the sooner his contract ends.
  const DATE end = contract.end;
  const int64_t days_left = end.days_between(current_date);
  if (o < R && (grievances & kLeavingGrievances)) {
    const double Rd = static_cast<double>(R);
    const double W = days_left < 365 ? std::trunc(od * static_cast<double>(days_left) / 365) : od;
    // U is 0 up to about 179 days and reaches 1 at 550, so Z moves from the time-reduced W to the
    // full price R.
    const double U = std::clamp(static_cast<double>(days_left) * 0.0027 - 0.485, 0.0, 1.0);
    const double X = std::max(1.0, 2 * F * static_cast<double>(bal));
    const double Z = std::trunc((1 - U) * W + U * Rd);
    const double aa = std::clamp((W + Z) / X, 1.0, 3.0);
    // The larger the sums are against the seller's cash, the closer the price falls to W: aa at 1
    // keeps Z whole, while aa at 3 leaves it a quarter of the weight.
    const double b = 1.375 - 0.375 * aa;
    R = trunc64(W * (1 - b) + b * Z);
  }

  // A big club keeps the players it wants.
  SHORTLIST_ENTRY* entry = transfer_manager
                               ? transfer_manager->get_shortlist_manager()->find_entry(seller, person, 0, 1)
                               : nullptr;
  const int32_t candidate = entry ? entry->candidate : -1;
  const bool targeted = entry && candidate == person->id;
  const NATION* nation = nation_of(seller);
  const int strength = nation ? nation->strength : 0;
  // Fixed before lift and keep change R, this is the most lift may reach: 5,000,000 above R at age
  // 20, less 1,333,333 for each year either side.
  const double Yc = static_cast<double>(R) - std::abs(age - 20) * 1333333.0 + 5000000;
  auto blend = [&] {
    if (o >= R) return;
    const double Rd = static_cast<double>(R);
    if (hh > 59) {
      // hh at 60 gives the value a weight of 0.67, as in the other branch; at 100 it drops to 0.27
      // and more of the price survives.
      const double wp = 1.27 - 0.01 * hh;
      R = trunc64(Rd * (1 - wp) + od * wp);
    } else {
      R = trunc64(0.67 * od + 0.33 * Rd);
    }
  };
  auto lift = [&](int below) {
    // Needs an ability above a fiftieth of the club's reputation. With m at 150 and c64 at 100 the
    // price is multiplied by 150 / 100 = 1.5.
    if (age < below && status < SQUAD_STATUS_NOT_NEEDED && status != SQUAD_STATUS_YOUNGSTER && rep < 50 * m)
      R = trunc64(std::min(m / (125.0 - c64 / 4) * static_cast<double>(R), Yc));
  };
  // content_big and content_small: whether he is content enough for the first row.
  auto keep = [&](const KEEP_STEP (&table)[4][3], bool content_big, bool content_small) {
    if (status < SQUAD_STATUS_KEY || status > SQUAD_STATUS_ROTATION) return;
    const COMP_RECORD* sd = division_of(seller);
    const bool big = rep > 6750 || (sd && sd->reputation > 15);
    const bool wants_out = (grievances & (kGrievanceBiggerClub | kGrievanceBit8)) && days_left > 425;
    int row = -1;
    if (big ? content_big : content_small)
      row = big ? 0 : 2;
    else if (wants_out)
      row = big ? 1 : 3;
    if (row < 0) return;
    // Relies on key, first team and rotation being consecutive statuses in that order.
    const KEEP_STEP& s = table[row][status - SQUAD_STATUS_KEY];
    if (s.factor == 0) return;
    const double Rd = static_cast<double>(R);
    // The factor governs small prices and the addition large ones: for a content key player in
    // kKeepA's first row 1,000,000 becomes 5,000,000, but 2,000,000 becomes 7,000,000.
    double y = std::min(Rd + s.add, s.factor * Rd);
    if (same_division) y = std::min(y + s.same_add, s.same_factor * y);
    R = trunc64(y);
  };
  // Only a large, solvent club that has not listed the player may raise the price to keep him;
  // elsewhere the price is blended towards the value unless he has a shortlist entry.
  if (rep >= 4001 && (strength > 12 || rep >= 7000) && !poor && !(contract.listing & CONTRACT_LISTED_BY_CLUB) &&
      !(contract.listing & CONTRACT_LISTED_BY_REQUEST)) {
    const int32_t european = seller->european_comp;
    if (targeted || (person->european_registration == 2 && european >= 0)) {
      lift(25);
      keep(kKeepA, !grievances || c64 >= -49, !grievances || c64 > 0);
    } else if (entry && candidate == -1) {
      lift(22);
      keep(kKeepB, !grievances || c64 > 0, !grievances || c64 > 0);
    } else {
      blend();
    }
  } else if (!entry) {
    blend();
  }

  // A young prospect's price by his gifts and the club's standing.
  if (youth && age < 24 && m > 110 && nation && status < SQUAD_STATUS_NOT_NEEDED && pd) {
    const PLAYER pl = *pd;
    double W = m;
    if (!keeper) {
      // Projects attributes forward for the young: the multiplier is 1.34 at 18, so 12 counts as
      // 16, and 0.99 at 23.
      const double b4 = 2.6 - 0.07 * age;
      const int dr = std::min(20, trunc_int(b4 * player_attribute_value(person, 11)));
      const int fi = std::min(20, trunc_int(b4 * player_attribute_value(person, 12)));
      const int pa = pl.pace + pl.acceleration;
      const int X = trunc_int((1.2 * pl.stamina + pl.strength) * b4 + 0.8 * pl.teamwork + 1.2 * pl.work_rate +
                              0.75 * pl.jumping);
      // The bands of pa decide how much the other gifts add to W; a sum from 15 to 25 leaves it
      // alone.
      if (pa == 40) {
        W += X >= 86 ? 15 : X > 75 ? 10 : X >= 66 ? 8 : X >= 51 ? 5 : X >= 36 ? 3 : 0;
        if (dr > 15) W += (dr - 13) * (dr - 13);
        if (fi > 15) W += (fi - 14) * (fi - 14);
      } else if (pa >= 35) {
        W += X >= 76 ? 8 : X >= 66 ? 5 : X >= 51 ? 3 : X >= 36 ? 1 : 0;
        if (dr > 15) W += (dr - 15) * (dr - 15);
        if (fi > 15) W += 0.8 * (fi - 15) * (fi - 15);
      } else if (pa >= 26) {
        W += X >= 76 ? 3 : X >= 66 ? 1 : X >= 35 ? 0 : -3;
        if (dr > 15) W += 0.8 * (dr - 15) * (dr - 15);
        if (fi >= 16) W += 0.5 * (fi - 15) * (fi - 15);
      } else if (pa < 15) {
        W -= X >= 51 ? 5 : X >= 36 ? 8 : 10;
      }
    }
    if (targeted) W += rep / 1000;
    // A key player of 18 or under gets at least 121, just enough to pass the W > 120 test below.
    if (status == SQUAD_STATUS_KEY)
      W = age <= 18 && W + rep / 500 <= 120 ? 121 : W + rep / 500;
    else if (status == SQUAD_STATUS_FIRST_TEAM || status == SQUAD_STATUS_ROTATION)
      W += age > 18 ? rep / 670 : rep / 500;
    else if (status == SQUAD_STATUS_BACKUP && age < 19)
      W += rep / 670;
    if (age > 20 && pl.current_ability < 45) W -= rep / 1000;
    if (const NON_PLAYER* np = non_player_data_of(boss)) {
      if (!human) W += rating_from_value(np, np->working_with_youngsters) - 10;
      const DATE joined = person->club_job_date, boss_joined = boss->club_job_date;
      // A player who joined after the manager moves halfway to his potential: W at 130 with
      // potential 160 becomes 145.
      if (joined.is_after(boss_joined) && W < pl.potential_ability) W += (pl.potential_ability - W) / 2;
    }
    if (W > 120) {
      // Reputation limits W: 6,000 allows 200, and the limit itself stays between 150 and 220.
      W = std::min<double>(W, std::clamp(trunc_int(0.0167 * rep + 100), 150, 220));
      double ce = 0;
      if (W > 150 && entry && rep > 2499 && strength > 10) {
        const double y = std::min(4 * W - 600, 200.0);
        ce = std::trunc(250 * y * y * rep / 6000);
      }
      // The curve starts from zero at W 120; at 150 it gives about 1,246,000 before ce is added.
      double yv = std::trunc(10 * (25 * W * W - 360000) * 8 / 13 + ce);
      if (strength < 13 && rep < 4000) yv = std::trunc(0.00025 * rep * yv);
      if (grievances) {
        if (c64 < -50) yv *= 0.75;
        if (grievances & kGrievanceBit27) yv *= 0.8;
        if (grievances & kGrievanceBit24) yv *= 0.95;
        if (grievances & kGrievanceBiggerClub) yv *= 0.9;
        if (grievances & kGrievanceBit6) yv *= 0.9;
      }
      if (person->loyalty < 6 && person->professionalism < 10 && c64 < 0)
        yv *= 0.9;
      else if (person->loyalty > 15 && c64 >= 0)
        yv *= 1.1;
      // The prospect price can only raise R, and the reason is recorded only when it does.
      if (static_cast<double>(R) < yv) {
        why |= ASKING_PROSPECT;
        R = trunc64(yv);
      }
    }
  }

  // Past 28 the price stays ever closer to his value.
  static constexpr int64_t kAgeMargin[] = {5000000, 4000000, 3250000, 2500000, 1750000, 1000000, 500000, 200000, 100000};
  const int cap_age = keeper ? age - 3 : age;
  // A keeper is treated as three years younger. The margin over the value is 5,000,000 at 29 and
  // 100,000 at 37, then nothing from 38 to 45.
  if (cap_age >= 29 && cap_age <= 45) R = std::min(R, o + (cap_age <= 37 ? kAgeMargin[cap_age - 29] : 0));

  if (is_club_of_nation(seller, idx::PORTUGAL) && o < R) {
    const double Rd = static_cast<double>(R);
    R = R > 5999999 ? trunc64(std::max(od, 0.9 * Rd)) : trunc64(std::max(od, Rd * (Rd * 1.6666667e-7 * 0.6 + 0.3)));
  }
  // Comes after every adjustment so that nothing can lift the price back above an active release
  // fee.
  if (contract.release_clause_active()) R = std::min<int64_t>(R, contract.release_fee);
  if (reasons) *reasons = why;
  return clamp_int32(R);
}

// Expects the person's own club to be run by a human; otherwise it reports a failure and returns
// the stored value.
int64_t CONTRACT_MANAGER::get_human_club_price(const CLUB* club, const CLUB* other, const STAFF* person) {
  if (!person) return 0;
  const STAFF_CONTRACT* main = get_contract(person);
  const CLUB* own = main ? club_at(main->club) : nullptr;
  if (!own || !is_human_managed_club(own, 1, 1, nullptr, nullptr)) {
    report_failure(kSource, __LINE__);
    return person->value;
  }
  const STAFF_CONTRACT* k = get_contract_with_club(person, own);
  if (!k || contract_type(*k) != CONTRACT_FIXED_TERM || k->bosman) return 0;
  const int64_t r = trunc64(cap_by_clause(person->value, k));
  // The stored value, capped by the clause, is the floor for the asking price.
  int64_t a = std::max(get_asking_price(club, other, person, nullptr, 1, 1), r);
  a = trunc64(cap_by_clause(static_cast<double>(a), k));
  // A listed player, or one without automatic pricing, goes at the stored value whatever was
  // calculated.
  if (is_transfer_listed(person, own) || !(k->listing & CONTRACT_LISTED_AUTO_PRICE)) return r;
  switch (squad_status(*k)) {
    case SQUAD_STATUS_KEY:
    case SQUAD_STATUS_PROSPECT: return a;
    case SQUAD_STATUS_FIRST_TEAM:
    // Halfway between the two: 4,000,000 and 10,000,000 give 7,000,000.
    case SQUAD_STATUS_ROTATION: return (r + a) / 2;
    default: return r;
  }
}
