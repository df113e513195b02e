// The default wage a person can expect, and the terms a new game's contracts start with.
#include "contracts/contract_terms.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "club/finance.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "people/familiarity.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

// Works out what wage a person can expect and fills the contracts a new game begins with. A club's
// reputation becomes a small level that drives nearly every formula. default_staff_contract takes
// a raw wage from the staff or the player formula, then adjusts it for squad status, the nation's
// scale, what the club can afford and a minimum. init_from_database uses that wage when the
// recorded one is not usable, then draws release clauses and bonuses. The helpers before the
// unnamed namespace accept a null club or person and fall back to a neutral answer.
int club_wage_level(const CLUB* club) { return club ? club->reputation / 500 + 1 : 1; }

// For someone who has a club, a semi-professional side is rated lower and held to 1 to 4:
// reputation 1800 gives 3 here but 4 by the ordinary rule.
int club_terms_level(const CLUB* club, const STAFF* person) {
  if (!club) return 1;
  if (person && club_at(person->club) && club->status == CLUB_SEMI_PROFESSIONAL)
    return std::clamp(club->reputation / 500, 1, 4);
  return club_wage_level(club);
}

// A fixed fraction from 0 up to but not including 1, taken from the person's index. It varies
// wages between people while giving the same person the same wage each time, which a random draw
// would not.
double index_fraction(const STAFF* person) {
  if (!person || db_staff_count <= 0 || person->id < 0) return 0.0;
  return static_cast<double>(person->id % db_staff_count) / db_staff_count;
}

// Only the part above the cap is reduced: 30000 with a cap of 20000 and a rate of 0.25 gives
// 22500.
double soft_cap(double value, double cap, double rate) { return value > cap ? cap + (value - cap) * rate : value; }

// A trial does not count as having a club, so a trialist is treated as unattached when his wage is
// worked out.
const CLUB* contract_club_of(const STAFF* person) {
  const STAFF_CONTRACT* c = main_contract_of(person);
  if (!c || contract_type(*c) == CONTRACT_TRIAL) return nullptr;
  return club_at(c->club);
}

// A linked side is replaced by its parent, so terms follow the parent's reputation. Any other
// club, and null, is handed back unchanged.
const CLUB* paying_club_of(const CLUB* club) {
  if (club && is_linked_side(club))
    if (const CLUB* parent = linked_club(club, nullptr, 1)) return parent;
  return club;
}

int national_terms_level(const STAFF* person) {
  const CLUB* team = national_team_of(person);
  if (!team) return 1;
  const int level = club_wage_level(team);
  // Teams below 1000 would have level 1 or 2 and are lifted to 3.
  return team->reputation < 1000 ? std::max(level, 3) : level;
}

int caps_level_bonus(const STAFF* person) {
  if (!person || person->international_caps == 0) return 0;
  const NATION* n = nationality_of(person);
  if (!n) return 1;
  const int s = n->strength;
  // Strength 15 and 10 caps give 4.69, cut to 4. A single cap earns at least 1, and no number of
  // caps earns more than 4.
  return std::clamp(trunc_int(s * 0.25 * person->international_caps * 0.125), 1, 4);
}

int32_t value_to_club(const STAFF* person, const CLUB* club, int market) {
  return contract_manager ? contract_manager->compute_staff_value(person, club, market, -1) : 0;
}

// The empty static list lets callers hold a reference even when there is no transfer manager.
const SHORTLIST_MANAGER& shortlists() {
  static const SHORTLIST_MANAGER none;
  return transfer_manager ? *transfer_manager->get_shortlist_manager() : none;
}

bool division_has_places(const CLUB* club, bool top) {
  if (!club || club->division < 0) return false;
  // A division that is not a league yields null here and so has no places of either kind.
  LEAGUE* league = as_league_comp(comp_object(club->division));
  return league && (top ? league->has_top_places() : league->has_bottom_places());
}

namespace {

// A marker and not a real wage. default_staff_contract recognises it by exact equality, so it must
// pass through unscaled and be a number that float and double both hold exactly.
constexpr float kStaffRefusal = 150000.0f;

bool is_nation(int32_t nation, std::initializer_list<int32_t> nations) {
  return std::find(nations.begin(), nations.end(), nation) != nations.end();
}

// The wage of a non-playing post (jobs 5 to 10) before the club-side steps.
double staff_post_wage(const STAFF* p, const CLUB* k, const CLUB* cur, int job, int post, int e) {
  const NON_PLAYER* np = non_player_data_of(p);
  const CLUB* national = national_team_of(p);
  // The better of the offered level and that of his present club. The national team's level is
  // looked at only when the club's does not exceed the offer.
  int v = e;
  if (cur && club_wage_level(cur) > e)
    v = club_wage_level(cur);
  else if (np && national && p->national_job != 0 && p->national_job != 11 && club_wage_level(national) > e)
    v = club_wage_level(national);
  struct ROW {
    double k, b, floor, top;
  };
  // One row for each of jobs 5 to 10, so the caller must keep job in that range for the index
  // below.
  static constexpr ROW kRows[] = {{2.5e-8, 25000, 750, 25000}, {1e-8, 10000, 500, 25000}, {1e-8, 10000, 500, 25000},
                                  {5e-9, 5000, 275, 5000},     {1e-9, 1000, 250, 1000},   {1e-9, 1000, 200, 1000}};
  const ROW& row = kRows[job - 5];
  const double g = index_fraction(p);
  const double r = np ? static_cast<double>(np->current_reputation) : (4 * g + 1) * row.b * 0.0001;
  // Reputation counts by its cube. For job 5, reputation 6000 and level 8 give 5400 * 8 * 0.25 =
  // 10800.
  double w = std::max(v * (r * r * r * row.k) * 0.25, row.floor);
  const bool moving = cur && k && cur != k;
  const bool player_or_assistant_post = post == 11 || post == 6;
  const int cur_level = cur ? club_wage_level(cur) : 0;
  auto assistant_first_rule = [&] {
    if (w > 25000 && !player_or_assistant_post) w = kStaffRefusal;
  };
  switch (job) {
    case 5:
      if (w > row.top) w = kStaffRefusal;
      break;
    case 6:
      // Job 6 changes clubs only for post 6 or 11 and only for a gain of at least three levels;
      // otherwise he refuses. A wage below 2500 is raised by 35 percent to tempt him.
      if (!moving)
        assistant_first_rule();
      else if (player_or_assistant_post && v >= cur_level + 3)
        w = w < 2500 ? w * 1.35 : w;
      else
        w = kStaffRefusal;
      break;
    case 7:
      // Moving needs a level at least three above his present club. Someone who stays, or gains
      // enough, is still subject to the 25000 limit.
      if (moving && v < cur_level + 3)
        w = kStaffRefusal;
      else
        assistant_first_rule();
      break;
    case 8:
      if (moving && !player_or_assistant_post && v < cur_level + 3)
        w = kStaffRefusal;
      else
        w = std::min(w, row.top);
      break;
    default:
      w = std::min(w, row.top);
  }
  return w;
}

// The base of a player's wage by band, post, status, position and character.
double player_base(const STAFF* p, const PLAYER& pd, int post, int status, int band) {
  const int loyalty = p->loyalty, age = p->age, rep = pd.current_reputation, world = pd.world_reputation;
  if (band == 3) return 75000;
  if (band == 1) return loyalty <= 14 && p->pressure >= 16 ? 87500 : 65000;
  if (band == 2) return age < 23 || age > 31 ? 60000 : 65000;
  if ((post == 13 || post == 15) && age >= 36) return 10000;
  if ((status == SQUAD_STATUS_PROSPECT || status == SQUAD_STATUS_YOUNGSTER) && rep <= 6249)
    return rep <= 2499 ? 8500 : 10000;
  if (pd.attacker >= 15) return rep < 6751 ? 50000 : loyalty > 14 ? 55000 : 60000;
  if (pd.defensive_midfielder > 14 || pd.midfielder > 14 || pd.attacking_midfielder > 14)
    return rep < 7251 ? 40000 : loyalty > 13 ? 45000 : 47500;
  if (is_natural(pd.goalkeeper)) return world >= 7751 && (loyalty == 1 || loyalty == 2) ? 25000 : 20000;
  return (pd.sweeper >= 15 || pd.defender > 0) && world >= 7501 && loyalty <= 5 ? 30000 : 25000;
}

// The wage of a playing post from the base, his standing and the club's level.
double player_wage(const STAFF* p, const PLAYER& pd, const CLUB* k, const CLUB* cur, int post, int status, int band,
                   int e) {
  const double g = index_fraction(p);
  const double base = player_base(p, pd, post, status, band);
  int m = std::max({int{pd.home_reputation}, int{pd.current_reputation}, int{pd.world_reputation}});
  // The two bands assume a minimum standing, so even a little-known player is rated as if his best
  // reputation were this high.
  if (band == 1) m = std::max(m, 7250);
  if (band == 2) m = std::max(m, 6750);
  const int ability = pd.current_ability, potential = pd.potential_ability;
  // The best of the three reputations weighs four times. With all three at 6000 and ability and
  // potential at 120, the sum is 54000 and the rating 6000, moved by -4 to 3 for the individual.
  // On a base of 40000 that makes 14400.
  int rating = (pd.home_reputation + pd.current_reputation + 4 * m + 50 * (potential + ability) + pd.world_reputation) / 9 +
               trunc_int(8 * g - 4);
  const NATION* own_nation = nationality_of(p);
  const NATION* k_nation = nation_of(k);
  // A move into a country of another name group costs 5 percent more rating, or lifts a low one to
  // 1500. Someone whose present club is already in that group gets no such extra.
  if (k_nation && own_nation && own_nation->name_group != k_nation->name_group) {
    const NATION* cur_nation = nation_of(cur);
    if (!cur_nation || cur_nation->name_group != k_nation->name_group)
      rating = rating >= 1500 ? trunc_int(rating * 1.05) : 1500;
  }
  rating = std::max(rating, 1);
  double w = std::max(base * rating * rating * 1e-8, 175.0);
  const NATION* pro_nation = cur ? nation_of(cur) : own_nation;
  // Level 1 pays in full, 2 three quarters and anything else half; an unknown nation counts as 3.
  // The nation is that of his present club, or his own when he has none.
  const int pro_level = pro_nation ? pro_nation->professional_level : 3;
  if (pro_level == 2) w *= 0.75;
  else if (pro_level != 1) w *= 0.5;
  const int rep = pd.current_reputation;
  if (k && k->reputation != 0) {
    // Compares the player's reputation with the club's standing, but can move the wage by no more
    // than 15 percent either way.
    const double factor = k->reputation < 2500 ? rep * 0.0004 : rep / (std::max(e, 1) * 500.0);
    w *= std::clamp(factor, 0.85, 1.15);
  }
  // The ceiling grows with the club's level: 22500 at level 9, 33000 at level 12. From level 15 in
  // England, Spain and Italy it is soft: at level 18 with status_level 0, a wage of 100000 over
  // the limit of 90000 becomes 91000.
  if (e < 10)
    w = std::min(w, 2500.0 * e);
  else if (e < 15)
    w = std::min(w, 2750.0 * e);
  else if (k && is_nation(k->nation, {idx::ENGLAND, idx::SPAIN, idx::ITALY}))
    w = soft_cap(w, (k->status_level != 0 ? 3250.0 : 5000.0) * e, 0.1);
  else
    w = std::min(w, 3250.0 * e);
  const double position_cap = is_natural(pd.attacker)                                                    ? 85000
                              : is_natural(pd.attacking_midfielder) || is_natural(pd.midfielder)            ? 75000
                              : is_natural(pd.defensive_midfielder)                                      ? 65000
                              : is_natural(pd.defender)                                                  ? 50000
                                                                                                      : 40000;
  // Even the top wages keep a fifth of what lies above the position's cap: 95000 for a natural
  // attacker becomes 87000.
  w = soft_cap(w, position_cap, 0.2);
  if (!club_at(p->club)) {
    const int k_rep = k ? k->reputation : 0;
    // Some capped veterans keep their price while out of work, but only at clubs up to reputation
    // 4500.
    const bool exempt = p->age >= 33 && p->international_caps > 0 && pd.work_rate + p->determination <= 30 &&
                        p->id % 15 != 0 && k_rep <= 4500;
    if (!exempt) {
      int days = current_date.days_between(p->club_job_date);
      DATE start, end;
      if (k && get_club_season_dates(k, &start, &end)) days += 60;
      // A player without a club gets cheaper as he waits. Day 30 gives a factor of 1, and from day
      // 94 it stays at 0.2. The 60 days added above bring the first day down to 0.625.
      w *= std::max(0.2, 1.375 - 0.0125 * days);
    }
  }
  return w;
}

// The wage brought towards what the squad status earns at a club of that reputation.
double status_adjusted(double w, const STAFF* p, const CLUB* k, int status) {
  const double rep = k->reputation;
  const double x = k->status == CLUB_PROFESSIONAL ? rep * 0.00017 : rep <= 2250 ? rep * 0.0001 : rep * 0.00012;
  // The sixth power makes the reference wage fall away quickly below the top. A professional club
  // of 6000 reaches the limit of 1 and gets 18000, while one of 5000 gets only about 5700.
  const double t = 3 * rep * std::min(1.0, std::pow(x, 6));
  const int age = p->age;
  double target = -1;
  switch (status) {
    case SQUAD_STATUS_KEY: target = age < 20 ? t * 0.6 : age < 24 ? t * 1.25 : t * 1.5; break;
    case SQUAD_STATUS_FIRST_TEAM: target = age < 20 ? t * 0.3 : age < 24 ? t * 0.6 : t; break;
    case SQUAD_STATUS_ROTATION:
      if (age < 20 && w < 0.25 * t) w = (w + 0.25 * t) / 2;
      target = age >= 24 ? t * 0.6 : t * 0.3;
      break;
    case SQUAD_STATUS_BACKUP: target = age < 20 ? t * 0.1 : age < 24 ? t * 0.15 : t * 0.3; break;
    case SQUAD_STATUS_PROSPECT: target = t * 0.05; break;
    case SQUAD_STATUS_YOUNGSTER: target = t * 0.02; break;
    default: break;
  }
  // Moves half the way up and never down: a key player of 24 or more with a reference of 18000 has
  // a target of 27000, so a wage of 15000 becomes 21000.
  if (target >= 0 && w < target) w = (w + target) / 2;
  const STAFF_CONTRACT* main = main_contract_of(p);
  const uint32_t grievances = main ? main->grievances : 0u;
  // The range test protects the table below, whose entry 0 is only a filler. A player with this
  // grievance asks for less under the first three statuses and for several times more under the
  // last three.
  if ((grievances & (1u << 4)) && status >= 1 && status <= 6) {
    static constexpr double kFactor[] = {0, 0.67, 0.67, 0.85, 2.5, 3.5, 7.5};
    w *= kFactor[status];
  }
  return w;
}

// The club's nation's scale of wages.
double nationally_scaled(double w, const STAFF* p, const CLUB* k, int e) {
  const NATION* n = nation_of(k);
  if (!n) return w;
  const CLUB* own = club_at(p->club);
  const bool his_nation = n->id == p->nationality;
  const bool own_here = own && own->nation == n->id;
  // The scale applies to an unattached native, to a native at a club here, and to a foreigner at a
  // club here unless he has loyalty 3 or less and ambition 15 or more. Everyone else keeps the
  // unscaled wage.
  if (!((!own && his_nation) || (own_here && his_nation) ||
        (own_here && !his_nation && (p->loyalty > 3 || p->ambition < 15))))
    return w;
  const int j = k->reputation / 50;
  const int s = n->strength;
  // Softens the cut for a club that outgrows its nation. With strength 10 and reputation 8000, j
  // is 160 against 100, so a base of 0.5 becomes 0.8. The result never exceeds 1.
  auto f = [&](double base) { return s * 10 >= j ? base : std::min(1.0, j / double(std::max(s, 1)) * 0.1 * base); };
  const bool pro = k->status == CLUB_PROFESSIONAL;
  const int32_t id = n->id;
  // The square of the level sets a lower limit before the cap: level 15 gives at least 2250.
  if (id == idx::JAPAN) return soft_cap(std::max(w, e * e * 10.0), 7500, 0.25);
  if (is_nation(id, {idx::ENGLAND, idx::SPAIN, idx::ITALY})) return w;
  if (id == idx::UNITED_STATES) return w * 0.75;
  if (is_nation(id, {idx::GERMANY, idx::FRANCE, idx::SCOTLAND, idx::HOLLAND})) return soft_cap(w * f(0.75), 20000, 0.25);
  if (id == idx::SWEDEN) return soft_cap(w * f(0.25), pro ? 500 : 150, 0.2);
  if (is_nation(id, {idx::WALES, idx::FINLAND, idx::REPUBLIC_OF_IRELAND, idx::NORTHERN_IRELAND, idx::AUSTRALIA}))
    return soft_cap(w, pro ? 200 : 100, 0.15);
  if (is_nation(id, {idx::DENMARK, idx::NORWAY})) return soft_cap(w * f(0.5), pro ? 350 : 250, 0.1);
  if (id == idx::BELGIUM) return soft_cap(w * f(0.45), pro ? 500 : 250, 0.2);
  if (is_nation(id, {idx::PORTUGAL, idx::CROATIA, idx::POLAND})) return soft_cap(w * f(0.5), pro ? 500 : 250, 0.2);
  if (is_nation(id, {idx::BRAZIL, idx::ARGENTINA})) return soft_cap(w * f(0.45), 25000, 0.25);
  // Nations not named above pay 30 percent, softened further above 15000.
  return soft_cap(w * 0.3, 15000, 0.25);
}

}  // namespace

// With no club given, the raw wage is returned and the status, nation, budget and minimum steps
// are skipped. A status of 255 asks for the squad status to be worked out.
float STAFF_CONTRACT::default_staff_contract(const STAFF* p, const CLUB* k, int cap, int status, int post, int band) {
  if (!p) return 0;
  const PLAYER* pd = player_data_of(p);
  const NON_PLAYER* np = non_player_data_of(p);
  const CLUB* own = club_at(p->club);
  const CLUB* cur = contract_club_of(p);
  int e;
  if (k)
    e = club_terms_level(k, p);
  else if (pd)
    e = std::max(pd->world_reputation / 500, 1);
  else if (np)
    e = std::max(np->world_reputation / 500, 1);
  else
    e = 1;
  int job;
  // The club job counts first only while he has a club. Without one a national post goes before a
  // leftover club job, and with neither he is taken as a player or a coach by the data he has.
  if (own && p->club_job != 0) job = p->club_job;
  else if (national_team_of(p) && p->national_job != 0) job = p->national_job;
  else if (p->club_job != 0) job = p->club_job;
  else job = pd ? 11 : 9;

  double w;
  if (job >= 5 && job <= 10) {
    w = staff_post_wage(p, k, cur, job, post, e);
  } else if (is_playing_job(job) && pd) {
    if (status == 255 && k) status = default_squad_status(p, k);
    w = player_wage(p, *pd, k, cur, post, status, band, e);
  } else if (is_playing_job(job)) {
    // Foundations: the runtime library's draw, not the game's generator.
    w = 500.0 * (std_random() % 4);
  } else {
    w = 1000;
  }
  if (!k) return static_cast<float>(w);
  // A refusal stands: no nation's scale may turn it into a wage a club would pay.
  if (job >= 5 && job <= 10 && w == kStaffRefusal) return kStaffRefusal;
  // Must come before the national scale: the status targets rest on club reputation alone, and the
  // scale has to cut them as well.
  if (pd) w = status_adjusted(w, p, k, status);
  w = nationally_scaled(w, p, k, e);
  if (pd) {
    // When his own club rates him as not needed or lower, he asks another club for no more than he
    // earns now.
    if (own && own != k)
      if (const STAFF_CONTRACT* there = contract_with_club(p, own))
        if (squad_status(*there) >= SQUAD_STATUS_NOT_NEEDED) w = std::min(w, static_cast<double>(there->wage));
    const int rep = pd->current_reputation;
    const CLUB_FINANCE* fin = finance ? finance->get_club_finance(k) : nullptr;
    // The budget binds when the caller asks for it, and for an unattached player of reputation
    // 2249 or less whatever the caller says.
    if (cap || (!own && rep <= 2249)) {
      if (!fin) return static_cast<float>(w);
      w = std::min(w, static_cast<double>(fin->max_affordable_wage(p, status)));
    } else if (own && p->ambition > 10 && p->loyalty < 6 && rep > 6750 &&
               (is_natural(pd->attacker) || is_natural(pd->attacking_midfielder) || is_natural(pd->midfielder)) && p->age > 20) {
      if (!fin) return static_cast<float>(w);
      // An ambitious, disloyal star asks for 5 to 15 percent more, but only where the club could
      // pay over 25 percent more, so the raise stays within its means.
      if (fin->max_affordable_wage(p, status) > 1.25 * w)
        w *= is_natural(pd->attacking_midfielder) ? 1.1 : is_natural(pd->midfielder) ? 1.05 : 1.15;
    }
  }
  // The minimum is 100 at a professional club, or 75 for a player of 19 or under who would get
  // less than that. Elsewhere it is 75 above reputation 2250 and 50 below.
  if (k->status == CLUB_PROFESSIONAL)
    w = pd && p->age <= 19 && w < 75 ? 75.0 : std::max(w, 100.0);
  else if (k->reputation > 2250)
    w = std::max(w, 75.0);
  return static_cast<float>(std::max(w, 50.0));
}

void STAFF_CONTRACT::set_default_wage(const STAFF* p, int cap) {
  // The national scale and the cuts can leave very little, so the stored wage is held at 55 or
  // more.
  wage = std::max(trunc_int(default_staff_contract(p, club_of(p), cap, 255, 11, 0)), 55);
}

void STAFF_CONTRACT::init_from_database(const STAFF* p, int32_t value) {
  // The caller must set club before this call, as add_contract does. It is saved here because the
  // memset wipes the whole contract.
  const int32_t club_index = club;
  std::memset(static_cast<void*>(this), 0, sizeof *this);
  person = p ? p->id : -1;
  club = club_index;
  agreed_transfer = -1;
  // After the memset these would read 0; -1 marks a bonus that was not agreed.
  goal_bonus = assist_bonus = clean_sheet_bonus = -1;
  listing = CONTRACT_LISTED_AUTO_PRICE;
  set_squad_status(*this, SQUAD_STATUS_FIRST_TEAM);
  if (!p) return;
  if (const CLUB* employer = club_at(club))
    if (const NATION* nation = nation_at(employer->nation))
      set_language_familiarity(*this, std::min(person_club_familiarity(p, employer, nation->name_group, 1), 10));
  const CLUB* k = paying_club_of(club_at(p->club));
  // A negative value asks for it to be worked out here, and also rules out the recorded wage
  // further down.
  const bool given = value >= 0;
  if (!given) value = value_to_club(p, k, 0);
  const CLUB* national = national_team_of(p);
  const PLAYER* pd = player_data_of(p);
  const NON_PLAYER* np = non_player_data_of(p);
  // Without a club, only a non-player with a national team has an employer. Anyone else is left
  // with an expired contract and a wage of 0.
  if (!k && (!national || !np)) {
    type = CONTRACT_EXPIRED;
    return;
  }
  // A high level works against the clauses below: the better the employer, the less reason to ask
  // for a way out.
  const int h = (k ? club_terms_level(k, p) : national_terms_level(p)) + caps_level_bonus(p);
  const int o = pd ? pd->current_reputation : np ? np->current_reputation : 0;
  // Copied as it stands. initialise_all_staff_contracts fills empty dates before it adds
  // contracts, so its people arrive here with a real end.
  const DATE recorded_end = k ? p->contract_end : p->national_contract_end;
  type = CONTRACT_FIXED_TERM;
  end = recorded_end;
  double w;
  // The recorded wage is kept only if it is plausible for his reputation: at 4000 it may be up to
  // 60000. Otherwise the default wage is calculated.
  if (given && p->wage != 0 && int64_t{p->wage} <= 15 * int64_t{o}) {
    w = p->wage;
    start = p->club_job_date;
  } else {
    w = default_staff_contract(p, k, 0, 255, 11, 0);
    // A job date that is not yet in the past cannot serve as the start of a running contract.
    start = p->club_job_date.is_before(current_date) ? p->club_job_date : DATE(10, 6, 1996, -1);
  }
  if (pd) {
    const int amb = p->ambition, loy = p->loyalty, age = p->age;
    const int job = p->club_job;
    if ((age > 32 && o > 3250 && p->id % 3 == 0 &&
         p->professionalism + p->determination + amb + p->id % 10 + age > 73) ||
        np) {
      release_clauses[CLAUSE_MINIMUM_FEE] = 0;
      release_clauses[CLAUSE_MANAGER_JOB] = 1;
    }
    const int64_t a = value;
    // The three clause tests are independent, so several flags can be set, but there is a single
    // release fee and the last clause that applies decides it. Here level 10 sets a bar of 120;
    // reputation 8000 with ambition 15 and loyalty 10 reaches 160 before the draw.
    if (job == 11 && o >= 2751 && 12 * h < get_random(20) + 2 * amb + o / 50 - 3 * loy &&
        division_has_places(k, true)) {
      // His value plus up to a quarter, and at least 250000: a value of 1000000 gives from 1000000
      // to just under 1250000.
      const int64_t fee = std::max<int64_t>(a + get_random(clamp_int32(a / 4)), 250000);
      release_clauses[CLAUSE_NON_PROMOTION] = 1;
      release_clauses[CLAUSE_MINIMUM_FEE] = 0;
      release_fee = clamp_int32(fee);
    }
    if (job == 11 && o >= 6501 && 14 * h < o / 50 - 4 * loy - get_random(20)) {
      const int64_t u = a + get_random(clamp_int32(a / 4));
      // The surcharge on top of u. A u of 1000000 adds 2000000 and makes a fee of 3000000, while a
      // u of 100000 adds 245000. Above 12 million the surcharge grows at only 0.21, so 20 million
      // becomes 13.7 million.
      double m = std::trunc(std::max(0.95 * u + 150000, 2.0 * u));
      if (m > 12000000) m = std::trunc(0.21 * m + 9500000);
      release_clauses[CLAUSE_NON_PLAYING] = 1;
      release_clauses[CLAUSE_MINIMUM_FEE] = 0;
      release_fee = trunc_int(std::max(u + m, 250000.0));
    }
    if (job == 11 && o >= 1751 && 10 * h < o / 50 + 3 * amb - get_random(20) - 2 * loy &&
        division_has_places(k, false)) {
      // Relegation makes him cheaper: up to half his value comes off, then the factor for
      // character reduces it further. The 50000 minimum is applied before that factor, so the
      // final fee can be lower.
      const int64_t fee = std::max<int64_t>(a - get_random(clamp_int32(a / 2)), 50000);
      const double factor = loy >= 5 && amb >= 11 ? 0.75 : amb < 11 && loy < 15 ? 0.85 : loy < 5 ? 0.5 : 1.0;
      release_clauses[CLAUSE_RELEGATION] = 1;
      release_clauses[CLAUSE_MINIMUM_FEE] = 0;
      release_fee = trunc_int(static_cast<double>(fee) * factor);
    }
    const int32_t whole = trunc_int(w);
    // About 2.5 to 5 percent of the wage plus 25: a wage of 4000 gives from 126 to 225. A bonus
    // that does not apply stays at -1 and uses no draw.
    auto bonus = [whole](bool applies) { return applies ? whole / 20 - get_random(whole / 40) + 25 : -1; };
    goal_bonus = bonus(pd->attacker >= 15);
    assist_bonus = bonus(pd->midfielder >= 15 || pd->attacking_midfielder >= 15 || pd->attacker >= 15);
    clean_sheet_bonus = bonus(is_natural(pd->goalkeeper));
  }
  // Added as a flag, so the contract remains fixed term as well as part time.
  if (k && k->status == CLUB_SEMI_PROFESSIONAL) type = static_cast<uint8_t>(type | CONTRACT_PART_TIME);
  // Has to follow the clause and bonus steps, because it wipes what they set. The wage is not
  // touched.
  if (k && k->status == CLUB_AMATEUR) {
    std::memset(release_clauses, 0, sizeof release_clauses);
    goal_bonus = assist_bonus = clean_sheet_bonus = -1;
    release_fee = 0;
  }
  wage = trunc_int(w);
}
