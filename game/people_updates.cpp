// The daily update of people.
#include "game/people_updates.h"

#include <algorithm>
#include <cmath>

#include "comp/club_standing.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/key_nation.h"
#include "club/finance.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/record_prefetch.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "database/attributes.h"
#include "database/reputation.h"
#include "game/development_days.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/player_rating.h"
#include "news/club_events.h"
#include "news/media.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "platform/failure.h"
#include "platform/numeric.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kSource = "PeopleUpdates";

// Grievance bits (the contract's grievance word).
constexpr uint32_t G_BIGGER_CLUB = 0x1, G_NEW_CONTRACT = 0x2, G_NOT_REGULAR = 0x4, G_MANAGER = 0x8,
                   G_FIRST_TEAM = 0x10, G_ADAPT = 0x20, G_PERSONAL = 0x40, G_BLOCKED_MOVE = 0x80,
                   G_NEW_CHALLENGE = 0x100, G_UNFAIR = 0x200, G_TEAM_MATE_TREATMENT = 0x400, G_FEUD = 0x800,
                   G_ROLE = 0x4000, G_TRAINING = 0x8000, G_WANTS_LISTING = 0x10000, G_HOMESICK = 0x20000,
                   G_MEDIA = 0x40000, G_NO_SUPPORT = 0x80000, G_PRESSURE = 0x100000, G_HURT = 0x200000,
                   G_SUBSTITUTED = 0x400000, G_FINANCES = 0x800000, G_VALUATION = 0x1000000,
                   G_REFEREES = 0x2000000, G_TOP_PAY = 0x4000000, G_OBSTRUCTED = 0x8000000,
                   G_HARMONY = 0x20000000, G_LEAGUE_POSITION = 0x40000000, G_IMMATURE = 0x80000000u;
// The grievances of a player who may react to them with restlessness.
constexpr uint32_t G_RESTLESS_GROUP = 0x30321;

constexpr int JOB_MANAGER = 5, JOB_PLAYER = 11, JOB_PLAYER_MANAGER = 12;
// Value of the two-bit field in bits 4 and 5 of the runtime flags; update_all_people skips anyone
// who carries it.
constexpr int RUNTIME_LEFT_OUT = 2;
// From this current reputation on, gate_open lets a player's whole day run daily, even when he has
// no club in a competition.
constexpr int kFamous = 4750;

// The rules below read rnd(n) == 0 as a chance of one in n, so a larger n makes an event rarer.
int rnd(int n) { return get_random(n); }


// A single matching bit is enough, and a null contract has none, so callers may pass d.kc without
// testing it first.
bool has(const STAFF_CONTRACT* c, uint32_t bits) { return c && (c->grievances & bits) != 0; }

// The weight of each grievance in the restlessness it breeds; the rest breed none.
struct GRIEVANCE_WEIGHT {
  uint32_t bit;
  // Upper limit of the draw made against the player's mood in grievance_restlessness; the larger
  // it is, the more often the grievance stirs him.
  int weight;
};
// Bits that are absent here, such as 0x4 and 0x10, add nothing in grievance_restlessness.
// G_PRESSURE is absent too, but restlessness_steps gives it a draw of its own. Each set bit takes
// its own draws in table order, so moving a row changes which random numbers the later ones get.
constexpr GRIEVANCE_WEIGHT kRestlessWeights[] = {
    {0x1, 20},      {0x2, 75},       {0x8, 300},      {0x20, 200},     {0x40, 100},      {0x80, 40},
    {0x100, 50},    {0x200, 100},    {0x400, 20},     {0x800, 20},     {0x1000, 20},     {0x2000, 400},
    {0x4000, 100},  {0x8000, 50},    {0x10000, 10},   {0x20000, 100},  {0x40000, 75},    {0x80000, 75},
    {0x200000, 20}, {0x800000, 20},  {0x1000000, 20}, {0x2000000, 10}, {0x4000000, 20},  {0x8000000, 100}};

// Everything the steps of one person's day share.
struct DAY {
  STAFF* person = nullptr;
  int32_t id = 0;
  // Day of the year. Rules add it to the id and take a remainder, as in (day + id) % 7, so that
  // their work falls on different days for different people.
  int day = 0;
  // Null when he has no club or when the club has no nation; see club_of_person.
  CLUB* club = nullptr;
  STAFF_CONTRACT* main = nullptr;  // his main contract
  // Null without a club or without a contract there. It can differ from main, so rules about the
  // club read this one.
  STAFF_CONTRACT* kc = nullptr;    // his contract with his club
  PLAYER* player = nullptr;
  STAFF_RUNTIME* runtime = nullptr;
  // Null without a club; the readers then use 0 for the standing and unrest scores.
  CLUB_RUNTIME* club_values = nullptr;
  // Working copy of the runtime's byte: player_day loads it, the restlessness steps change it, and
  // it is stored again clamped to 0..255.
  int restlessness = 0;
  // While set, grievance_rules skips the press, wage and contract wishes and runs just the league
  // and everyday rows.
  bool long_injury = false;  // out with an injury of more than 30 days
};

bool is_injured(const STAFF* person) {
  return injury_manager && injury_manager->get_injury_state(person) == INJURY_STATE_OUT;
}

int injury_days(const STAFF* person) {
  const CURRENT_INJURY* s = injury_manager ? injury_manager->get_current_injury(person) : nullptr;
  return s ? s->total_days : 0;
}

bool agreed_transfer_waits(const STAFF* person) {
  return transfer_manager && transfer_manager->get_agreed_transfer(person);
}

bool on_free_transfer_list(const STAFF* person) {
  return transfer_manager && transfer_manager->is_free_transfer_staff(person);
}

bool human_club(const CLUB* club) { return club && is_human_managed_club(club, 0, 1, nullptr, nullptr) != 0; }

bool listed(const DAY& d) { return is_transfer_listed(d.person, d.club) != 0; }

bool in_national_squad(const STAFF* person) { return person->national_team != NO_LINK; }

// Positive for a date in the past and negative for one to come; weighed_days relies on the
// negative result to spot a contract that has not begun.
int days_since(const DATE& date) { return current_date.days_between(date); }

// The low four bits of the flags, so 0 to 15; without a runtime record it is 0.
int runtime_count(const DAY& d) { return d.runtime ? d.runtime->flags & 0x0F : 0; }

// Games from the statistics of the club's division. A missing competition, table or entry gives 0,
// which morale_drift treats like the start of a season.
int club_games(const CLUB* club) {
  COMP* comp = club ? comp_object(club->division) : nullptr;
  const COMP_STATS_TEAM* entry = comp && comp->stats ? comp->stats->find_team(club) : nullptr;
  return entry ? entry->games : 0;
}

// The group index is checked before it is used on the array, and a group with a negative nation is
// refused, so a club without a nation cannot match an empty group.
bool belongs_to_key_nation(const CLUB* club) {
  const int group = get_club_key_nation_index(club);
  return group >= 0 && group < KEY_NATION_GROUPS && key_nations[group].nation >= 0 &&
         key_nations[group].nation == club->nation;
}

// Looks at the contract get_contract returns for each disliked person, and stops at the first one
// held with this club.
bool disliked_person_at_club(const STAFF* person, const CLUB* club) {
  const STAFF_PREFERENCES* prefs = preferences_of(person);
  if (!prefs || !contract_manager) return false;
  FOR_EACH_LINK(prefs->disliked_people, k) {
    const STAFF* other = staff_at(prefs->disliked_people[k]);
    const STAFF_CONTRACT* c = other ? contract_manager->get_contract(other) : nullptr;
    if (c && c->club == club->id) return true;
  }
  return false;
}

// The club of his main contract (a trial is no club); a manager without a contract is
// taken at his database club. A club without a nation counts as none.
CLUB* club_of_person(const STAFF* person, const STAFF_CONTRACT* main) {
  CLUB* club = nullptr;
  if (main) {
    // Someone on trial ends up with no club even if he is a manager, because the database club is
    // consulted only when there is no contract.
    if (contract_type(*main) != CONTRACT_TRIAL) club = club_at(main->club);
  } else if (person->club_job == JOB_MANAGER || person->club_job == JOB_PLAYER_MANAGER) {
    club = club_of(person);
  }
  return club && nation_of(club) ? club : nullptr;
}

// ---- the staff branch ----

void staff_day(DAY& d, NON_PLAYER* staff) {
  // Managers are left out of this daily change of reputation and ability.
  if (d.person->club_job == JOB_MANAGER) return;
  const int age = d.person->age;
  const int ability = staff->current_ability;
  // Reputation moves a twentieth of the way towards the mean of the club's reputation and 50 times
  // his ability. With club 6000, ability 120 and reputation 5000 the mean is 6000, so the result
  // is 300 + 4750 = 5050.
  const double rep = 0.05 * ((d.club->reputation + 50.0 * ability) / 2.0) + 0.95 * staff->current_reputation;
  staff->current_reputation = static_cast<int16_t>(std::clamp(trunc_int(rep), 0, 10000));
  int up = 0, down = 0;
  // From 40 on, ability moves on about one day in twenty, with equal draws up and down and so no
  // trend. Younger staff draw daily, and three times in four the loss comes from the smaller
  // range, which makes them improve on balance.
  if (age >= 40) {
    const int chance = rnd(20);
    if (chance != 0) return;
    up = rnd(6);
    down = rnd(6);
  } else {
    up = rnd(6);
    const int pick = rnd(4);
    down = pick != 0 ? rnd(3) : rnd(6);
  }
  int next = ability + up - down;
  const int potential = staff->potential_ability;
  // A potential of zero or less sets no ceiling; the clamp to 1..200 still holds.
  if (potential > 0) next = std::min(next, potential);
  staff->current_ability = static_cast<int16_t>(std::clamp(next, 1, 200));
}

// Someone out of work loses reputation: the current one by x, the home and world ones
// follow it down; none falls below the floor his ability keeps, and none rises. The
// record is a PLAYER or a NON_PLAYER (packed fields: copied, never referenced).
template <class RECORD>
void decline_reputations(RECORD* rec, int x) {
  const int ability = rec->current_ability;
  const int floor = trunc_int(12.5 * ability);
  const int current = rec->current_reputation, home = rec->home_reputation, world = rec->world_reputation;
  // With ability 100 the floor is 1250. A reputation of 4000 and x of 300 give 3700, and a home
  // reputation of 3900 then falls to 3700 - 300 = 3400. A reputation of 1000, already below the
  // floor, stays at 1000 because of the outer min.
  const int now = std::min(current, std::max(floor, current - x));
  rec->current_reputation = static_cast<int16_t>(now);
  rec->home_reputation = static_cast<int16_t>(std::min(home, std::max(floor, now - x)));
  rec->world_reputation = static_cast<int16_t>(std::min(world, std::max(trunc_int(5.0 * ability), now - x)));
}

// The draw of a decline after h days out of work, from the decline's first day.
int decline_draw(const STAFF* person, int h, int start) {
  // Both callers make sure that h is greater than start, so the range is at least 1. It widens
  // with each day out of work, which makes later losses larger on average.
  int x = rnd(h - start);
  // The more caps he has, the likelier it is that his loss is halved.
  const int halve = rnd(30);
  if (halve < person->international_caps) x /= 2;
  return x;
}

// Only someone whom neither a contract nor the world's records place at a club is out of
// work: a world whose contracts are not made yet has nobody unattached.
void unattached_staff_day(DAY& d, NON_PLAYER* staff) {
  // Staff tied to a national team count as employed and keep their reputation.
  if (d.person->national_team != NO_LINK) return;
  const int h = days_since(d.person->club_job_date);
  // The decline runs from day 361 to day 524 and at a quarter of the drawn size; outside that
  // window nothing changes.
  if (h > 360 && h < 525) decline_reputations(staff, decline_draw(d.person, h, 360) / 4);
}

// ---- the player branch ----

void unattached_player_day(DAY& d) {
  const int h = days_since(d.person->club_job_date);
  // Caps delay the start by two days each: 20 caps give 60 + 40 = 100 days. The decline ends at
  // day 525, so with 232 caps or more the window is empty.
  const int b = d.person->international_caps * 2 + 60;
  if (h > b && h < 525) decline_reputations(d.player, decline_draw(d.person, h, b));
}

void restlessness_steps(DAY& d) {
  STAFF* s = d.person;
  int& r = d.restlessness;
  // From 50 on, these steps add nothing more.
  if (r >= 50) return;
  if (rnd(200) == 0) {
    // The limit is -1000 or lower, so only a clearly negative condition counts, and the fallback
    // of 0 cannot. A condition of -6000 makes the later draw rnd(20 + 120) = rnd(140).
    const int condition = injury_manager ? injury_manager->get_condition(s->id) : 0;
    const int limit = -1000 - rnd(5000);
    if (condition < limit) r += rnd(trunc_int(20 - condition * 0.02));
  }
  if (has(d.kc, G_PRESSURE) && rnd(s->pressure + 5) == 0) r += rnd(5);
  // Past 23 he can no longer be held as a prospect or youngster. At a human club the status
  // becomes undefined, which contract_wishes later reads as waiting for a decision; other clubs
  // make him a backup.
  if (s->age > 23 && d.kc) {
    const int status = squad_status(*d.kc);
    if (status == SQUAD_STATUS_PROSPECT || status == SQUAD_STATUS_YOUNGSTER)
      set_squad_status(*d.kc, human_club(d.club) ? SQUAD_STATUS_UNDEFINED : SQUAD_STATUS_BACKUP);
  }
  // Good recent form unsettles him too, but only while he is fairly calm and the professionalism
  // draw comes out at 0.
  if (r < 15 && rnd(20) == 0 && rnd(s->professionalism) == 0) {
    const int form = player_stats ? player_stats->recent_form(d.player) : 0;
    const int bar = 35 + rnd(20);
    if (form > bar) r += rnd(20);
  }
}

// Gives the n of a one in n chance, so a larger result means a calmer player. Being more restless
// lowers D, which selects a larger multiplier and slows any further rise.
int reaction_threshold(const DAY& d) {
  const STAFF* s = d.person;
  const int ability = d.player->current_ability;
  const int D = ability - d.restlessness;
  const int b88 = s->determination, b89 = s->loyalty, b90 = s->pressure, b91 = s->professionalism;
  int g;
  // The group holds the bits for a bigger club, adaptation, a new challenge, unfairness, wanting
  // to be listed and homesickness. With one of them set and no listing, loyalty and doubled
  // professionalism hold him back in place of determination and pressure.
  if (d.kc && !listed(d) && has(d.kc, G_RESTLESS_GROUP)) {
    if (D < b91 + 80)
      g = trunc_int((d.id % 20 + b89 + 2 * b91 + 10) * 2.5);
    else if (D > b91 + 125)
      g = d.id % 15 + b89 + b91 + 5;
    else
      g = trunc_int((2 * b91 + b89 + d.id % 20 + 5) * 2.0);
  } else {
    // With determination, pressure and professionalism all 10 and an id divisible by 20 and 15, D
    // below 90 gives 40 * 2.5 = 100, D above 150 gives 35, and anything between gives 35 * 2 = 70.
    if (D < b91 + 80)
      g = trunc_int((10 + b91 + d.id % 20 + b88 + b90) * 2.5);
    else if (D > b91 + 140)
      g = b90 + b88 + b91 + d.id % 15 + 5;
    else
      g = trunc_int((5 + b91 + d.id % 20 + b88 + b90) * 2.0);
  }
  // Trouble with the media shortens the odds by what his pressure lacks to 25: with pressure 10, a
  // g of 70 becomes 55.
  if (has(d.kc, G_MEDIA) && 25 - b90 < g) {
    g -= 25 - b90;
    if (g < 1 || g > 32767) g = 1;
  }
  // Goalkeepers and defenders react less often: 70 becomes 150 for a goalkeeper and 92 for a
  // defender. The goalkeeper test comes first, so someone good at both gets the larger figure.
  if (d.player->goalkeeper > 14)
    g = 2 * g + 10;
  else if (d.player->defender > 14)
    g = trunc_int(1.25 * g + 5);
  return g;
}

void grievance_restlessness(DAY& d) {
  const int ability = d.player->current_ability;
  // Restlessness of a tenth of his ability or more, 12 for an ability of 120, ends the step. This
  // is tested on entry only, so one day's additions may go past it.
  if (d.restlessness >= trunc_int(0.1 * ability)) return;
  const int g = reaction_threshold(d);
  // Low morale opens this more often. Each grievance then takes its own pair of draws, so several
  // of them can add up in one day.
  if (d.kc && d.kc->grievances != 0 && rnd(d.player->morale) == 0) {
    const uint32_t set = d.kc->grievances;
    for (const GRIEVANCE_WEIGHT& w : kRestlessWeights) {
      if (!(set & w.bit)) continue;
      // Obstruction does not stir him while an agreed transfer is waiting.
      if (w.bit == G_OBSTRUCTED && agreed_transfer_waits(d.person)) continue;
      // Unhappiness narrows the mood range: at happiness -100 it is rnd(100), which a weight of
      // 300 beats far more easily than the rnd(200) of a neutral player.
      const int mood = rnd(d.kc->happiness + 200);
      const int weight = rnd(w.weight);
      if (mood < weight) d.restlessness += rnd(5);
    }
  }
  // This last chance needs no grievance at all, only the threshold worked out above.
  if (d.person->club_job == JOB_PLAYER && rnd(g) == 0) d.restlessness += rnd(8);
}

void restlessness_decay(DAY& d) {
  // An injured player keeps his restlessness until he is back.
  if (d.restlessness == 0 || is_injured(d.person)) return;
  const int x = rnd(d.player->morale + 5);
  const int y = rnd(40);
  // Higher morale helps twice, by winning the draw more often and by a bigger drop. An x of 14
  // takes off rnd(14 / 5 + 2) = rnd(4), and the result does not go below zero.
  if (x > y) d.restlessness = std::max(0, d.restlessness - rnd(x / 5 + 2));
}

void morale_drift(DAY& d) {
  if (rnd(10) != 0) return;
  int target = 10;
  const int games = club_games(d.club);
  // In the first ten league games the target may lie above 10, by less the more games are played.
  if (games < 10) target = 10 + rnd(10 - games);
  if (is_club_favoured_staff(d.person, d.club)) target += 3;
  if (is_club_disliked_staff(d.person, d.club)) target -= 3;
  const int morale = d.player->morale;
  // Closes half the gap to the target, passing the difference and not the new value: morale 16
  // with target 10 gives 13 - 16 = -3. Integer division rounds down, so 9 with target 10 stays
  // where it is.
  if (morale != target) adjust_player_attribute(d.person, (morale + target) / 2 - morale, 1);
}

// ---- grievance rows ----

void league_and_unrest_rules(DAY& d) {
  STAFF* s = d.person;
  // Falls back on the main contract because grievance_rules calls this before its club check:
  // someone who has lost his club can still shed club-related grievances here.
  STAFF_CONTRACT* g = d.kc ? d.kc : d.main;
  if (!g) return;
  const int t = league_position_threshold(s->ambition);
  const int standing = d.club_values ? d.club_values->standing_score : 0;
  const int unrest = d.club_values ? d.club_values->unrest_count : 0;
  if (has(g, G_LEAGUE_POSITION)) {
    if (!d.club || standing > t) g->clear_grievance(G_LEAGUE_POSITION);
  } else if (d.kc && days_since(s->club_job_date) > s->loyalty + 90 && standing < t) {
    const int status = squad_status(*d.kc);
    if ((status == SQUAD_STATUS_KEY || status == SQUAD_STATUS_FIRST_TEAM || status == SQUAD_STATUS_ROTATION) &&
        s->loyalty + s->professionalism <= 19 && rnd(s->professionalism + 5) == 0)
      d.kc->add_grievance(G_LEAGUE_POSITION);
  }
  if (d.kc) {
    // Both lines can apply on the same day and give 10 together.
    if (d.kc->grievances == 0 && !listed(d) && unrest == 0 && s->professionalism > 14) d.kc->change_happiness(5);
    if (d.kc->grievances == 0 && standing > 2 && s->loyalty > 10) d.kc->change_happiness(5);
  }
  if (has(g, G_HARMONY)) {
    // Unrest below 3 clears it at once; above that his pressure has to win a draw against the
    // unrest.
    bool clear = !d.club || unrest < 3;
    if (!clear) {
      const int calm = rnd(s->pressure);
      const int worry = rnd(unrest + 1);
      clear = calm > worry;
    }
    if (clear) g->clear_grievance(G_HARMONY);
  } else if (d.kc) {
    // Resistance to pressure raises the unrest he tolerates: with pressure 10, k is 1 and the
    // count must exceed 8.
    const int k = s->pressure == 20 ? 3 : s->pressure > 15 ? 2 : s->pressure > 5 ? 1 : 0;
    if (unrest > 7 + k && s->ambition > 10 && s->professionalism > 10 && rnd(s->pressure + 1) == 0)
      d.kc->add_grievance(G_HARMONY);
  }
  // Covers the case without a club; with one, grievance_rules clears this bit by the club's
  // financial status.
  if (!d.club && has(g, G_FINANCES)) g->clear_grievance(G_FINANCES);
}

void top_pay_row(DAY& d) {
  const STAFF* s = d.person;
  CLUB_FINANCE* money = finance ? finance->get_club_finance(d.club) : nullptr;
  const int ability = d.player->current_ability;
  const int world = d.player->world_reputation;
  if (has(d.kc, G_TOP_PAY)) {
    // The limits for clearing lie below those for setting: ability under ambition + 100 against
    // over ambition + 105, world reputation 5000 against 5250. A player near the edge therefore
    // does not gain and lose the grievance in turns.
    if (!money || days_since(d.kc->start) < 30 || world < 5000 || ability < s->ambition + 100 || s->age > 32)
      d.kc->clear_grievance(G_TOP_PAY);
    return;
  }
  if (!money) return;
  const bool forward = d.player->attacker == 20 || d.player->attacking_midfielder == 20;
  // Tried on one day in seven by his id. The wage must be under nine tenths of the highest at the
  // club, so under 18000 where the highest is 20000.
  if (s->loyalty < 15 && s->ambition > 15 && forward && !has(d.kc, G_BIGGER_CLUB) && !listed(d) &&
      ability > s->ambition + 105 && world > 5250 && (d.day + d.id) % 7 == 0 &&
      rnd(s->professionalism + s->loyalty + 10) == 0 && d.kc->wage < 0.9 * money->highest_wage)
    d.kc->add_grievance(G_TOP_PAY);
}

void pressure_row(DAY& d) {
  if (!has(d.kc, G_PRESSURE)) return;
  const STAFF* s = d.person;
  bool clear;
  // A player under 24 is relieved by games missed, more than 11 in a row with pressure 10; an
  // older one by a run of games played. Either way his ambition must then win a draw, against 100
  // rather than 20 for the older one.
  if (s->age < 24) {
    clear = d.kc->missed_run > 21 - s->pressure;
    if (clear) {
      const int a = rnd(s->ambition);
      const int b = rnd(20);
      clear = a > b;
    }
  } else {
    const int need = rnd(4);
    clear = d.kc->played_run >= need;
    if (clear) {
      const int a = rnd(s->ambition);
      const int b = rnd(100);
      clear = a > b;
    }
  }
  if (clear) d.kc->clear_grievance(G_PRESSURE);
}

// The draws go into locals to fix their order, left before right; inside one comparison C++ leaves
// that order open, and the random sequence could differ between builds.
bool beats(int left, int right) {
  const int a = rnd(left);
  const int b = rnd(right);
  return a > b;
}

// Like beats, but a tie counts as success.
bool at_least(int left, int right) {
  const int a = rnd(left);
  const int b = rnd(right);
  return a >= b;
}

void first_rows(DAY& d) {
  // Needs d.kc, which grievance_rules has checked before calling.
  const STAFF* s = d.person;
  STAFF_CONTRACT* kc = d.kc;
  if (has(kc, G_NO_SUPPORT) && beats(s->pressure, 100)) kc->clear_grievance(G_NO_SUPPORT);
  top_pay_row(d);
  pressure_row(d);
  if (has(kc, G_HURT) && beats(s->ambition, 50)) kc->clear_grievance(G_HURT);
  // Clears on one day in ten by his id, and on other days by a chance that shrinks as ambition
  // grows.
  if (has(kc, G_SUBSTITUTED) && ((d.day + d.id) % 10 == 0 || rnd(s->ambition) == 0))
    kc->clear_grievance(G_SUBSTITUTED);
}

void unhappy_story(DAY& d, int kind) {
  if (media) media->player_unhappy_story(d.person, d.club, kind, nullptr);
}

// Compares the club in his own record with that of his main contract, so a player recorded at
// another club does not count. True also guarantees that d.club is set.
bool plays_for_main_club(const DAY& d) { return d.main && d.person->club == d.main->club && d.club; }

void first_team_press_rule(DAY& d) {
  const STAFF* s = d.person;
  if (s->club_job != JOB_PLAYER || !has(d.kc, G_FIRST_TEAM) || d.kc != d.main || listed(d)) return;
  const int b87 = s->ambition, b89 = s->loyalty, b91 = s->professionalism, b93 = s->temperament;
  // From here each failed test ends the rule, so later draws are not made. Low loyalty raises the
  // bar for satisfaction: loyalty 5 compares it with 10 - rnd(100).
  if (!(d.kc->satisfaction < 2 * (10 - b89) - rnd(100))) return;
  if (!(b87 > rnd(10))) return;
  // Professionalism below 5 passes at any draw, and from there up to 9 it depends on luck.
  if (!(b91 < rnd(5) + 5)) return;
  if (!(b93 < rnd(5) + 5)) return;
  if (!(d.player->current_reputation > 1500 + rnd(3000))) return;
  if (!(s->age > 1) || (d.day + d.id + 8) % 14 != 0) return;
  if (rnd(b91) == 0) unhappy_story(d, 35);
}

// A missing nation gives -1, so two missing nations compare as the same region.
int region_of(const NATION* n) { return n ? n->region : -1; }

// A player the press has named before speaks more readily; otherwise one in n does.
bool speaks_to_press(const STAFF* s, int n) {
  if (!(media && media->person_mentioned(s))) return rnd(n) == 0;
  // For a player named before, low professionalism makes winning this draw likely.
  const int a = rnd(s->professionalism);
  const int b = rnd(6);
  return a < b;
}

void homesick_press_rule(DAY& d) {
  const STAFF* s = d.person;
  if (s->club_job != JOB_PLAYER || !has(d.kc, G_HOMESICK)) return;
  // The story needs a club whose region differs from that of his nationality.
  if (region_of(nationality_of(s)) == region_of(nation_of(d.club)) || !plays_for_main_club(d)) return;
  if (agreed_transfer_waits(s) || d.player->current_reputation <= 4250 || (d.day + d.id) % 12 != 4) return;
  const int b89 = s->loyalty, b91 = s->professionalism;
  if (!(b91 < 5 + rnd(5)) || !(b89 < 5 + rnd(5))) return;
  if (speaks_to_press(s, b91 + 5)) unhappy_story(d, 1);
}

void move_press_rule(DAY& d) {
  const STAFF* s = d.person;
  // The division test also protects the later use of d.club->division in the suspension check.
  if (s->club_job != JOB_PLAYER || s->age <= 23 || !plays_for_main_club(d) || !division_of(d.club) || !d.kc) return;
  if (d.kc->missed_run <= 2) return;
  const int b87 = s->ambition, b91 = s->professionalism, b93 = s->temperament;
  // Ambition narrows the range: temperament 10 and ambition 15 give 25 * 110 = 2750 on top of
  // 4000.
  if (!(d.player->current_reputation > 4000 + rnd(25 * (b93 + 130 - 2 * b87)))) return;
  if (is_injured(s)) return;
  if (discipline && discipline->is_player_suspended(s, d.club->division, 1, nullptr)) return;
  // Here a waiting agreed transfer is required, whereas in homesick_press_rule it rules the story
  // out.
  if (!agreed_transfer_waits(s)) return;
  // The fallback of 4 lies outside the accepted 1 to 3, so without a contract manager no story
  // appears.
  const int content = contract_manager ? contract_manager->get_expected_squad_status(s, d.kc) : 4;
  if (content < 1 || content > 3 || is_transfer_listed_by_club(s, d.club) || b87 <= 10) return;
  if ((d.day + d.id) % 14 != 5) return;
  if (speaks_to_press(s, b91)) unhappy_story(d, 3);
}

// ---- the press rules ----

struct FORM {
  // Filled by form_of: L is the average match rating others are measured against; A, R, G and K
  // are player_stat entries 1, 17, 2 and 5, with the digit telling the first index, 6 or 5; F is
  // scaled recent form and Lr the last rating.
  float L, A6, R6, G6, K6, A5, R5, F, Lr;
  int s;
};

FORM form_of(const DAY& d) {
  FORM f{};
  const PLAYER* p = d.player;
  f.L = player_stats ? player_stats->average_match_rating(0) : 6.8f;
  f.A6 = player_stat(p, 6, 1, 6.5f);
  f.R6 = player_stat(p, 6, 17, 6.5f);
  f.G6 = player_stat(p, 6, 2, 6.5f);
  f.K6 = player_stat(p, 6, 5, 6.5f);
  f.A5 = player_stat(p, 5, 1, 6.5f);
  f.R5 = player_stat(p, 5, 17, 6.5f);
  // The factor brings recent form onto the scale of ratings so it can be compared with L: a form
  // of 35 becomes 7.0.
  f.F = 0.2f * (player_stats ? player_stats->recent_form(p) : 0);
  f.Lr = player_stats ? player_stats->last_rating(p) : 6.5f;
  f.s = d.club_values ? d.club_values->standing_score : 0;
  return f;
}

// The form, read from the statistics when a rule first needs it: most days a rule's
// opening conditions fail first.
class LAZY_FORM {
 public:
  // Keeps a reference to the DAY, which must outlive it; press_rules creates it on its own stack
  // for that one person.
  explicit LAZY_FORM(const DAY& d) : d_(d) {}
  const FORM& get() {
    // The first call reads the statistics and later ones reuse them, so the rules of one day judge
    // the same figures.
    if (!known_) {
      form_ = form_of(d_);
      known_ = true;
    }
    return form_;
  }

 private:
  const DAY& d_;
  FORM form_{};
  bool known_ = false;
};

double tenth(int n) { return 0.1 * rnd(n); }

// Young player's praise; false when its opening conditions do not hold.
bool young_praise_rule(DAY& d, LAZY_FORM& form) {
  const STAFF* s = d.person;
  const STAFF* manager = manager_of(d.club);
  // A true result ends press_rules for the day even when no story is printed, so these opening
  // conditions also decide whether the other two rules get a turn.
  if (!manager || !belongs_to_key_nation(d.club) || s->international_caps != 0 || s->age >= 22 || is_injured(s))
    return false;
  if (!(d.kc->satisfaction > rnd(40) - 20)) return false;
  // A club of high repute is enough by itself; otherwise the manager must perceive enough ability
  // in him.
  bool noticed = d.club->reputation > 6000 + rnd(2000);
  if (!noticed) {
    const int seen = get_perceived_ability(manager, s, d.club, 1,
                                           d.player->current_reputation / 2 + 25 * d.player->potential_ability);
    noticed = seen > 130 + rnd(20);
  }
  if (!noticed || (d.day + d.id + 5) % 14 != 9) return false;
  const FORM& f = form.get();
  // Every condition has to hold together. With L at 6.8, recent form must exceed 7.5 and the last
  // rating be at least 7.
  if (player_club_appearances(s, d.club) < 100 && f.Lr >= 7 && f.A6 > 3 + rnd(5) && f.F > f.L + 0.7 &&
      f.R6 > f.L + tenth(6) && f.s >= -1)
    if (media) media->player_praise_story(d.person, d.club, '+', nullptr);
  return true;
}

bool international_praise_rule(DAY& d, LAZY_FORM& form) {
  const STAFF* s = d.person;
  if ((d.day + d.id + 5) % 30 != 13) return false;
  if (!(d.kc->satisfaction > rnd(40))) return false;
  const CLUB* team = national_team_of(s);
  if (!team || is_injured(s)) return false;
  // Aimed at internationals who are not established yet, by few caps or by a modest world
  // reputation; the second draw is made only if the first fails.
  bool modest = s->international_caps < 10 + rnd(10);
  if (!modest) modest = d.player->world_reputation < 5000 + rnd(2000);
  if (!modest) return false;
  const COMP_RECORD* record = national_teams ? national_teams->current_competition(team->nation) : nullptr;
  COMP* comp = record ? comp_object(record->id) : nullptr;
  if (!comp || !is_international_tournament(record)) return false;
  // Days until the tournament starts. Stories run from 99 down to 11 days ahead, so a tournament
  // already under way gives a negative number and is refused.
  const int ahead = comp->get_start_date().days_between(current_date);
  if (ahead <= 10 || ahead >= 100) return false;
  if (!(d.player->current_reputation > 5000 + rnd(3500))) return false;
  const FORM& f = form.get();
  // Both sets of figures must be good, so one strong spell alone does not earn the story.
  if (f.A5 > 2 + rnd(4) && f.A6 > 5 + rnd(10) && f.R6 > f.L + 0.5 + tenth(6) && f.R5 > f.L + 0.5 + tenth(6))
    if (media) media->player_praise_story(d.person, national_team_of(s), '3', nullptr);
  return true;
}

bool form_rule(DAY& d, LAZY_FORM& form) {
  const STAFF* s = d.person;
  const STAFF* manager = manager_of(d.club);
  if (!manager || !belongs_to_key_nation(d.club) || d.kc->satisfaction <= 20 || d.kc->played_run <= 1) return false;
  if (is_injured(s) || (d.day + d.id) % 5 != 3) return false;
  // A player the press has not named speaks up less often the more professional he is.
  if (rnd(s->professionalism / 2) != 0 && !(media && media->person_mentioned(s))) return false;
  const FORM& f = form.get();
  // The club's standing shifts the figures a little: a score of 4 adds 0.1, and the shift stops at
  // 0.2 either way, reached at 8.
  const float q = std::clamp(0.025f * f.s, -0.2f, 0.2f);
  const float R = f.R6 + q;
  // With one or none in A6 the total itself is used, which avoids a division by zero.
  const float P = f.A6 > 1 ? f.G6 / f.A6 : f.G6;
  const int club_rep = d.club->reputation;
  const int rep = d.player->current_reputation;
  // Poor form is considered only where the G6 and K6 totals are small and the club is not doing
  // well either.
  if (s->club_job == JOB_PLAYER && f.A6 > 1 && f.F + q < f.L - 0.35 && f.G6 < 10 && f.K6 < 10 && f.G6 + f.K6 < 15 &&
      f.s < 1) {
    bool speaks = R < f.L - 0.3 + tenth(5) && f.A6 > 5 + rnd(10);
    if (!speaks) speaks = R < f.L + 0.1 && f.F < f.L - 0.7 && f.A6 > 5 + rnd(10);
    // A player more reputed than his club is held to a higher mark: 7000 against 5600 adds 0.2 to
    // it.
    if (!speaks)
      speaks = std::min(f.F, R) < f.L + 0.1 + (rep - club_rep) / 7000.0 && R < f.L + 0.35 && f.A6 > 5 + rnd(15) &&
               f.Lr <= 6;
    if (!speaks) return true;
    // The first matching reason sets the kind: a waiting transfer, then a recent arrival, then
    // recent form well below his wider record in a restless player. With no match it stays 0.
    int kind = 0;
    if (agreed_transfer_waits(s) && f.F < f.L - tenth(5)) {
      kind = 12;
    } else if (days_since(s->club_job_date) < 180 - s->pressure && rnd(10) != 0) {
      kind = 2;
    } else if (f.F < f.L + 0.3 && R > f.F + 0.3) {
      const int a = rnd(d.restlessness + 20);
      const int b = rnd(50);
      if (a > b) kind = 13;
    }
    unhappy_story(d, kind);
    return true;
  }
  if (!(f.F + q > f.L + 0.35 && f.Lr >= 7)) return true;
  if (f.A6 > 10 && rnd(10) == 0 && (R > f.L + 0.4 || f.F > f.L + 1.1)) {
    // Reaching this branch ends the rule whether or not the news is created, so he gets no praise
    // of his own that day.
    if (is_favourite_person(s, manager) && rnd(4 * (25 - s->loyalty)) == 0)
      create_player_credits_manager_news(d.person, d.club);
    return true;
  }
  // The alternatives are tried in turn, each with fresh draws and only while the earlier ones have
  // failed. One success is enough.
  bool praise = f.A6 > 3 + rnd(5) && R > f.L + 1.6;
  if (!praise) praise = P > 0.55 + tenth(4) && f.F > f.L + 0.1 && f.A6 > 4 + rnd(20);
  if (!praise) praise = f.A6 > 10 + rnd(20) && R > f.L + 0.8 + tenth(10);
  if (!praise && f.A6 > 10 + rnd(20) && (f.F + R) / 2 > f.L + 0.8 + tenth(10)) {
    const int a = rnd(rep);
    const int b = rnd(2 * club_rep);
    praise = a > b;
  }
  if (!praise) praise = f.A6 > 10 + rnd(20) && R > f.L + 0.3 + tenth(16) && runtime_count(d) > rnd(2);
  if (praise && media) media->player_praise_story(d.person, d.club, '+', nullptr);
  return true;
}

void press_rules(DAY& d) {
  if (has(d.kc, G_MEDIA) || !plays_for_main_club(d)) return;
  LAZY_FORM f(d);
  // The first rule whose opening conditions hold takes the day, so at most one of the three can
  // produce a story.
  if (young_praise_rule(d, f)) return;
  if (international_praise_rule(d, f)) return;
  form_rule(d, f);
}

// ---- the wage grievance ----

void wage_grievance(DAY& d) {
  STAFF_CONTRACT* kc = d.kc;
  // Value is a grievance only for a player who wants to leave or whose happiness is below -25; for
  // others an existing bit is left as it is.
  if (!kc->wants_to_leave() && kc->happiness >= -25) return;
  const int32_t v = contract_manager ? contract_manager->compute_staff_value(d.person, d.club, 0, -1) : 0;
  // Example: a v of 600000 maps to 2200000, and a factor of 0.9 lowers it to 1980000. A player
  // valued at 2100000 is above that and may take offence.
  const double worth = wage_personality_factor(d.person, kc, d.club) * mapped_staff_worth(v);
  const double asked = d.person->value;
  if (has(kc, G_VALUATION)) {
    // Professional players lose the grievance sooner, because a draw of 0 is what keeps it.
    if ((asked < 250000 || asked < worth) && rnd(d.person->professionalism) != 0) kc->clear_grievance(G_VALUATION);
  } else if (asked > 250000 && asked > worth && rnd(d.person->temperament + 5) == 0) {
    kc->add_grievance(G_VALUATION);
  }
}

// ---- the contract wishes ----

int contract_days(const STAFF_CONTRACT* kc) { return days_since(kc->start); }

// The days at the club a player weighs against a bigger club; a capped international at
// a small club counts his caps as well. The wish for a bigger club (need_time) is not
// weighed before the contract has begun (-1) nor counts the caps before 120 days; the
// wish to stay counts a contract not begun as 0 days.
int weighed_days(const DAY& d, bool need_time) {
  int t = contract_days(d.kc);
  if (t < 0) {
    if (need_time) return -1;
    t = 0;
  }
  // The cap comes before the bonus for caps. After 700 days, with 30 caps and a place in the
  // national squad at a club of reputation 5000, the result is 650 + 500 = 1150.
  const bool cut = t > 650;
  t = std::min(t, 650);
  if ((!need_time || t >= 120 || cut) && in_national_squad(d.person) && d.person->international_caps != 0 &&
      d.club->reputation < 5500)
    t += 10 * (d.person->international_caps + 20);
  return t;
}

int weighed_value(const DAY& d, int t) {
  const STAFF* s = d.person;
  // Time at the club raises the value, morale and loyalty lower it. Reputation 6000, 300 days,
  // morale 10 and loyalty 10 give 6000 + 600 - 50 * 52 = 4000.
  return d.player->current_reputation + 2 * t - 50 * (d.player->morale + 2 * s->loyalty + 22);
}

// Our own rules for the wishes the ones above leave open. Each is one row: what he
// lacks, how likely he is to mind on a given day, and what it costs.
//   short of his wishes, no 0x2 yet ............ 1 in 4:   set 0x2, happiness -15
//   the manager is among his disliked people ... 1 in 20:  set 0x8, happiness -20
//   0x8 while the manager is no longer disliked  at once:  clear 0x8, happiness +5
//   no personal problems ....................... 1 in 500: set 0x40, happiness -15
//   personal problems .......................... 1 in 30:  clear 0x40, happiness +15
//   28 or older, 5 years at the club, ambitious  1 in 100: set 0x100, happiness -20
void further_wishes(DAY& d, bool short_of_wishes) {
  // The wishes below do not exclude each other, so several may change his happiness on one day.
  STAFF_CONTRACT* kc = d.kc;
  const STAFF* s = d.person;
  if (short_of_wishes && !has(kc, G_NEW_CONTRACT) && rnd(4) == 0) {
    kc->change_happiness(-15);
    kc->add_grievance(G_NEW_CONTRACT);
    // A human manager hears of it unless his club has an offer to him open.
    if (human_club(d.club) && contract_manager) contract_manager->post_wants_new_contract_news(kc);
  }
  const STAFF* manager = manager_of(d.club);
  const bool dislikes_manager = manager && is_disliked_person(manager, s);
  if (!has(kc, G_MANAGER)) {
    if (dislikes_manager && rnd(20) == 0) {
      kc->change_happiness(-20);
      kc->add_grievance(G_MANAGER);
    }
  } else if (!dislikes_manager) {
    kc->clear_grievance(G_MANAGER);
    kc->change_happiness(5);
  }
  if (!has(kc, G_PERSONAL)) {
    if (rnd(500) == 0) {
      kc->change_happiness(-15);
      kc->add_grievance(G_PERSONAL);
    }
  } else if (rnd(30) == 0) {
    kc->clear_grievance(G_PERSONAL);
    kc->change_happiness(15);
  }
  if (!has(kc, G_NEW_CHALLENGE) && s->age >= 28 && days_since(s->club_job_date) > 5 * 365 && s->ambition > 14 &&
      rnd(100) == 0) {
    kc->change_happiness(-20);
    kc->add_grievance(G_NEW_CHALLENGE);
  }
}

void contract_wishes(DAY& d) {
  STAFF_CONTRACT* kc = d.kc;
  const STAFF* s = d.person;
  const int job = s->club_job;
  // Players in these states or jobs no longer press for a place or a new deal, so both grievances
  // are dropped and nothing else is weighed.
  if (kc->bosman || PLAYER_REGEN::retirement_state(s) != RETIREMENT_NONE || job == 6 || job == 8 || job == 9 ||
      job == JOB_PLAYER_MANAGER) {
    kc->clear_grievance(G_FIRST_TEAM | G_NEW_CONTRACT);
    return;
  }
  const int status = squad_status(*kc);
  const STAFF* manager = manager_of(d.club);
  const int rep = d.player->current_reputation;
  const int club_rep = d.club->reputation;
  if (status == SQUAD_STATUS_UNDEFINED && manager && !on_free_transfer_list(s) && !listed(d)) {
    // The sixth power makes small differences count: equal reputations give 1 and so 60 days,
    // while 4500 against 6000 gives about 0.18 and some 18 days. The max avoids a division by
    // zero, and the id adds up to 32 days.
    const double x = std::min(std::pow(static_cast<double>(club_rep) / std::max(1, rep), 6.0), 6.0);
    const int n = trunc_int(std::min(50 * x + 10, 120.0) + d.id % 33);
    // The wait runs from the day the manager took the job. Once it is over, each day this code is
    // reached costs another 20 happiness until the status is set or he is listed.
    if (!manager->club_job_date.add_days(static_cast<int16_t>(n)).is_after(current_date)) {
      kc->change_happiness(-20);
      if (is_human_managed_club(d.club, 0, 1, nullptr, nullptr) && contract_manager)
        contract_manager->post_seeks_assurances_news(kc);
      return;
    }
  }
  if (status == SQUAD_STATUS_NOT_NEEDED && !listed(d) && !has(kc, G_FIRST_TEAM | G_NOT_REGULAR) && rnd(20) == 0 &&
      s->age > 21) {
    kc->change_happiness(-50);
    kc->add_grievance(G_FIRST_TEAM);
    // The most reputed and least professional may also turn against the manager, or now and then
    // against the club itself.
    if (rep > 5250 && s->ambition > 5 && s->temperament < 15 && s->sportsmanship < 15 && s->professionalism < 10 &&
        rnd(4) != 0) {
      if (rnd(10) == 0)
        add_disliked_club(s, d.club, 1);
      else if (manager)
        add_disliked_person(s, manager, 1);
    }
    return;
  }
  const int morale = d.player->morale;
  if (!has(kc, G_BIGGER_CLUB)) {
    // Once this draw succeeds the day's wishes end here, whether or not the grievance is set.
    if ((kc->happiness + 10 * (morale - 10) < 25 || in_national_squad(s)) && rnd(50) == 0) {
      const int t = weighed_days(d, true);
      // The -1 for a contract that has not begun fails this test as well.
      if (t >= 250) {
        const int v = weighed_value(d, t);
        // He must outgrow both the club's reputation and the one it has in his eyes. The wish for
        // a new contract is then dropped, as he would rather leave.
        if (v > club_rep && v > club_reputation_for_person(d.club, s) && s->age < 31) {
          kc->change_happiness(-50);
          kc->add_grievance(G_BIGGER_CLUB);
          kc->clear_grievance(G_NEW_CONTRACT);
        }
      }
      return;
    }
  } else {
    // Over 31 he reconsiders daily, the others about one day in fifty.
    const bool turn = rnd(50) == 0;
    if (turn || s->age > 31) {
      const int t = weighed_days(d, false);
      int v = weighed_value(d, t);
      // Age lowers his claim: at 33 it loses 300.
      if (s->age >= 32) v -= 150 * (s->age - 31);
      // The club has to lead by at least 200, so a player close to the mark does not switch back
      // and forth.
      if (200 + rnd(400) + v < club_reputation_for_person(d.club, s)) {
        kc->change_happiness(50);
        kc->clear_grievance(G_BIGGER_CLUB);
      }
      return;
    }
  }
  // A contract younger than 60 days settles the wish for a new one.
  if (has(kc, G_NEW_CONTRACT) && contract_days(kc) < 60) {
    kc->clear_grievance(G_NEW_CONTRACT);
    return;
  }
  bool short_of_wishes = false;
  // Loyalty makes him patient: with 10 the game must have run more than 500 days and the contract
  // more than 450.
  if (days_since(game_start_date) > 20 * (s->loyalty + 15) && contract_days(kc) > 20 * s->loyalty + 250 &&
      !has(kc, G_BIGGER_CLUB) && !listed(d) && status != SQUAD_STATUS_NOT_NEEDED && rnd(50) == 0 &&
      !(is_injured(s) && injury_days(s) > 60) && !agreed_transfer_waits(s) && !on_free_transfer_list(s)) {
    // A rating of 2 settles an existing wish, 3 ends the day's wishes, and 1 goes on to
    // further_wishes as short of what he wants.
    const int rating = kc->rate_current_contract(s);
    if (rating == 2 && has(kc, G_NEW_CONTRACT)) {
      kc->change_happiness(10);
      kc->clear_grievance(G_NEW_CONTRACT);
      return;
    }
    if (rating == 3) return;
    short_of_wishes = rating == 1;
  }
  further_wishes(d, short_of_wishes);
}

// ---- the rows every player with a club runs ----

void settling_rule(DAY& d) {
  STAFF_CONTRACT* kc = d.kc;
  const STAFF* s = d.person;
  NATION* home = nation_of(d.club);
  const int n = language_familiarity(*kc);
  const int A = s->adaptability;
  // Familiarity rises one step at a time up to 10. Adaptability 10 gives a chance of one in 65 a
  // day, 20 one in 30.
  if (n < 10 && rnd(trunc_int(100 - 3.5 * A)) == 0) {
    set_language_familiarity(*kc, n + 1);
    if (player_stats && home) {
      // The first step creates the language entry and later ones raise it.
      if (n + 1 == 1)
        player_stats->add_language_entry(s, home->languages[0], 1, 1);
      else
        player_stats->raise_language_fluency(s, home->languages[0], 1, 1);
    }
    return;
  }
  // Someone at home by either nationality, or with adaptability of 10 or more, has no trouble
  // settling; the others are looked at on about one day in thirty.
  if (!home || s->nationality == home->id || s->second_nationality == home->id || A >= 10 || rnd(30) != 0) return;
  const NATION* first = nationality_of(s);
  // Days since the contract began, counting each year as 365. From day 305 to day 40 of the next
  // year this is 365 + 40 - 305 = 100.
  int t = 365 * (current_date.get_year() - kc->start.get_year()) + current_date.get_day_of_year() -
          kc->start.get_day_of_year();
  const bool near = first && first->continent == home->continent;
  if ((d.player->world_reputation > 7000 && near) || (first && first->continent != idx::EUROPE)) t /= 2;
  if (region_of(first) != region_of(home) &&
      t > (A - s->age) * 20 + (s->professionalism + s->loyalty + 16) * 50 + d.id % 200) {
    if (!has(kc, G_HOMESICK | G_ADAPT)) {
      kc->change_happiness(-5);
      kc->add_grievance(G_HOMESICK);
    }
    return;
  }
  const bool absent = awol_manager && awol_manager->is_awol(s);
  // Language outweighs time: after 300 days at happiness 0, familiarity 2 gives 60 - 300 = -240
  // and trouble, while 5 gives 375 - 300 = 75 and none.
  if (t >= 51 && t <= 499 && 15 * n * n + 1.5 * kc->happiness - t < -150) {
    if (!has(kc, G_ADAPT)) {
      kc->change_happiness(-50);
      kc->add_grievance(G_ADAPT);
      return;
    }
    kc->change_happiness(-10);
    // He walks out only on a later check, with the grievance already set, and then only if he is
    // disloyal, very unhappy and well enough known.
    if (!absent && !agreed_transfer_waits(s) && s->loyalty < 5 && rnd(12) == 0 && rnd(s->pressure) == 0 &&
        d.player->current_reputation > 3250 && kc->happiness < -50 && awol_manager)
      awol_manager->go_awol(s, nullptr, 0);
    return;
  }
  if (n >= 4 && has(kc, G_ADAPT) && !absent) kc->clear_grievance(G_ADAPT);
}

void every_player_rows(DAY& d) {
  // These rows run for the long-term injured as well.
  STAFF_CONTRACT* kc = d.kc;
  const STAFF* s = d.person;
  const int b89 = s->loyalty, b91 = s->professionalism, b93 = s->temperament;
  // The run is the cheap test; the linked-side look-up scans the pairs.
  if (kc->played_run > 1 && !is_linked_side(d.club)) kc->clear_grievance(G_FIRST_TEAM | G_NOT_REGULAR);
  if (has(kc, G_HOMESICK) && region_of(nationality_of(s)) == region_of(nation_of(d.club)))
    kc->clear_grievance(G_HOMESICK);
  homesick_press_rule(d);
  if (has(kc, G_IMMATURE)) {
    if (!disliked_person_at_club(s, d.club) || rnd(b93 - b91 + 25) == 0)
      kc->clear_grievance(G_IMMATURE);
    else
      kc->change_happiness(-5);
  }
  if (has(kc, G_FEUD)) {
    if (!disliked_person_at_club(s, d.club))
      kc->clear_grievance(G_FEUD);
    else
      kc->change_happiness(-5);
  }
  move_press_rule(d);
  // Loyalty and professionalism shorten these odds: with both at 10, unfairness fades with one
  // chance in 30, a blocked move with one in 85.
  if (has(kc, G_UNFAIR) && rnd(50 - b91 - b89) == 0) kc->clear_grievance(G_UNFAIR);
  if (has(kc, G_TEAM_MATE_TREATMENT) && rnd(40 - b91 - b89) == 0) kc->clear_grievance(G_TEAM_MATE_TREATMENT);
  if (has(kc, G_BLOCKED_MOVE) && rnd(105 - b91 - b89) == 0) kc->clear_grievance(G_BLOCKED_MOVE);
  if (has(kc, G_WANTS_LISTING)) {
    if (listed(d))
      kc->clear_grievance(G_WANTS_LISTING);
    else
      kc->change_happiness(-5);
  }
  if (has(kc, G_OBSTRUCTED)) {
    // Settled in a single pass: 5 is lost, then 15 regained for a net gain of 10, unless a
    // transfer is waiting or, for one id in fourteen, a draw denies it. The bit goes in either
    // case.
    kc->change_happiness(-5);
    bool uncompensated = agreed_transfer_waits(s);
    if (!uncompensated && d.id % 14 == 0) uncompensated = rnd(b93 + 5) == 0;
    if (!uncompensated) kc->change_happiness(15);
    kc->clear_grievance(G_OBSTRUCTED);
  }
  if (has(kc, G_ROLE) && rnd(100 - b91 - b89) == 0) kc->clear_grievance(G_ROLE);
  if (has(kc, G_TRAINING)) {
    // The grievance goes once he is on no training.
    const TRAINING_SCHEDULE* schedule = training_manager ? training_manager->get_player_schedule(s) : nullptr;
    if (!schedule || schedule->type == SCHEDULE_NO_TRAINING) kc->clear_grievance(G_TRAINING);
  }
  settling_rule(d);
}

void grievance_rules(DAY& d) {
  // Comes before the club check because it also clears grievances of people who have no club left.
  league_and_unrest_rules(d);
  if (!d.club || !d.kc) return;
  STAFF_CONTRACT* kc = d.kc;
  const STAFF* s = d.person;
  if (!d.long_injury) {
    if (d.player->current_reputation > 5750 && (kc->grievances != 0 || (kc->listing & CONTRACT_LISTED_BY_CLUB)) &&
        runtime_count(d) == 0 && rnd(20) == 0 && transfer_manager)
      transfer_manager->get_shortlist_manager()->spread_interest(s, 0);
    first_rows(d);
    first_team_press_rule(d);
    if (has(kc, G_REFEREES) && at_least(s->sportsmanship, 50)) kc->clear_grievance(G_REFEREES);
    if (has(kc, G_MEDIA)) {
      if (at_least(s->pressure, 50)) kc->clear_grievance(G_MEDIA);
      // Tested again because the line above may just have cleared it. The press rules wait for a
      // later day even then, as they sit in the other branch.
      if (has(kc, G_MEDIA) && s->pressure < 6) kc->change_happiness(-5);
    } else {
      press_rules(d);
    }
    wage_grievance(d);
    if (has(kc, G_FINANCES)) {
      const CLUB_FINANCE* money = finance ? finance->get_club_finance(d.club) : nullptr;
      if (money && money->financial_status() >= 0) kc->clear_grievance(G_FINANCES);
    }
    contract_wishes(d);
  }
  every_player_rows(d);
}

void training_knock(DAY& d) {
  const STAFF* s = d.person;
  // Needs a club, and anyone who also has non-player data is left out.
  if (!d.club || non_player_data_of(s) || is_injured(s) || !injury_manager) return;
  const TRAINING_SCHEDULE* schedule = training_manager ? training_manager->get_player_schedule(s) : nullptr;
  if (!schedule || schedule->type == 0) return;
  const int p = s->professionalism;
  // The cube sets careful trainers far apart: professionalism 5 starts from 155, 10 from 1030 and
  // 20 from 8030. A knock then comes with one chance in that number.
  int r = p * p * p + 30;
  if (d.kc) r += rnd(d.kc->happiness);
  if (rnd(std::max(r, 20)) != 0) return;
  const int knock = rnd(40);
  // Natural fitness softens the knock: 20 against a draw of 8 costs 20 * 100 / 8 = 250. The max
  // keeps a draw of 0 from dividing by zero.
  const int loss = knock * 100 / std::max(1, rnd(d.player->natural_fitness));
  const int fitness = injury_manager->get_fitness(s, 0) - loss;
  // The knock comes off his freshness; it adds no match load.
  injury_manager->update_condition(s, static_cast<int16_t>(std::clamp(fitness, 0, int{FULL_FITNESS})), 0);
  if (loss >= 1000 + rnd(750) && fitness <= 8000 && !in_national_squad(s) && awol_manager)
    awol_manager->add_fitness_worry(s, d.club);
}

void common_tail(DAY& d) {
  // Runs even when gate_open kept the rest of the player's day from running.
  if (!d.player || !transfer_manager) return;
  const STAFF* s = d.person;
  const int rep = d.player->current_reputation;
  bool known = rep > 5000 + rnd(3000);
  if (!known) known = rnd(10) < s->international_caps && d.player->world_reputation > 3000;
  // The full mask means any grievance at all; a listed player qualifies without one.
  bool offer = known && runtime_count(d) == 0 && (has(d.kc, 0xFFFFFFFFu) || is_transfer_listed(s, d.club)) &&
               rnd(17) == 0;
  if (!offer) {
    // Fame alone can draw interest, rarely: a reputation of 8000 wins this about once in 500
    // tries.
    const int a = rnd(rep);
    const int b = rnd(2000000);
    offer = a > b;
  }
  if (!offer) offer = d.club && !division_of(d.club) && rnd(20) == 0;
  if (offer) transfer_manager->get_shortlist_manager()->spread_interest(s, 1);
}

// The day's walk reads each person's playing data, his main contract and its club's
// record, scattered over the tables: those of a person a few places ahead are fetched
// while the one in hand is updated (the club once the contract is in). Inlined always: a
// call of a function that only prefetches is dropped as one without effects.
constexpr int32_t kFetchAhead = 4;
[[gnu::always_inline]] inline void fetch_day_club(int32_t id) {
  // The walk looks ahead past its last person, so an id beyond the table is turned away here.
  if (id >= db_staff_count || !contract_manager) return;
  const STAFF_RUNTIME* runtime = staff_runtime_of(id);
  const STAFF_CONTRACT* c = runtime ? contract_manager->contract_slot(runtime->main_contract) : nullptr;
  if (const int32_t club = c ? c->club : -1; db_clubs && club >= 0 && club < db_club_count) __builtin_prefetch(&db_clubs[club]);
}

// Players under contract at a club with a competition run daily. For others the work is limited to
// development days, the famous, and one day in seven by id.
bool gate_open(const DAY& d) {
  if (d.kc && d.club && comp_object(d.club->division)) return true;
  return is_development_day(d.id, d.day) || d.player->current_reputation >= kFamous || (d.day + d.id) % 7 == 0;
}

// The day's steps for a player; true when a development day of his asks for the abilities
// to be re-ranked.
bool player_day(DAY& d) {
  // Stands before the gate so that condition is updated daily for players whose other steps are
  // skipped.
  if (injury_manager) injury_manager->daily_condition(d.id);
  if (!gate_open(d)) return false;
  d.long_injury = is_injured(d.person) && injury_days(d.person) > 30;
  d.restlessness = d.runtime ? d.runtime->restlessness : 0;
  // Both additions come before the decay, so what is gained today can partly fade today. Without a
  // runtime record there is nowhere to keep the value and the steps are left out.
  if (d.runtime) {
    restlessness_steps(d);
    grievance_restlessness(d);
    restlessness_decay(d);
    d.runtime->restlessness = static_cast<uint8_t>(std::clamp(d.restlessness, 0, 255));
  }
  // A contented player at a club not run by a human withdraws his request to be listed; the flag
  // for a listing by the club stays.
  if (d.kc && !d.kc->grievances && !d.kc->wants_to_leave() && !human_club(d.club) &&
      squad_status(*d.kc) != SQUAD_STATUS_NOT_NEEDED)
    d.kc->listing = static_cast<uint8_t>(d.kc->listing & ~CONTRACT_LISTED_BY_REQUEST);
  morale_drift(d);
  grievance_rules(d);
  // Needs both signs of being out of work: no club worked out for the day and none in his own
  // record.
  if (!d.club && d.person->club == NO_LINK) unattached_player_day(d);
  training_knock(d);
  // The development day is tested first, so develop_player runs only on those days.
  return is_development_day(d.id, d.day) && develop_player(d.person, d.player, d.club);
}

}  // namespace

uint32_t contract_grievance_flags(const STAFF_CONTRACT* contract) { return contract ? contract->grievances : 0; }

// The more ambitious he is, the better the standing must be: ambition 20 puts the line at -2,
// ambition 1 at -8. The grievance is set below the line and cleared above it.
int league_position_threshold(int ambition) {
  if (ambition >= 20) return -2;
  if (ambition >= 16) return -3;
  if (ambition >= 6) return -4;
  if (ambition >= 2) return -5;
  return -8;
}

// Rises in three slopes that meet at their joints, 2000000 at 500000 and 6000000 at 2500000, so
// worth does not jump. For example, 3500000 maps to 7250000.
double mapped_staff_worth(int64_t v) {
  if (v <= 499999) return 4.0 * v;
  if (v <= 2499999) return 2000000.0 + 2.0 * (v - 500000);
  return 6000000.0 + 1.25 * (v - 2500000);
}

// Collects points and turns them into a factor; more points mean a lower one. Someone of 25 with
// ambition 16, loyalty 8 and a wish for a bigger club keeps 10 + 1 = 11 and gets 0.9. Without
// grievances both fives go, leaving 1 and a factor of 1.5.
double wage_personality_factor(const STAFF* person, const STAFF_CONTRACT* contract, const CLUB* club) {
  int n = 10;
  if (!has(contract, G_BIGGER_CLUB | G_NEW_CHALLENGE)) n -= 5;
  if (!has(contract, 0xFFFFFFFFu)) n -= 5;
  if (person->ambition >= 20) n += 2;
  else if (person->ambition >= 16) n += 1;
  if (person->loyalty == 1) n += 3;
  else if (person->loyalty >= 2 && person->loyalty <= 4) n += 1;
  else if (person->loyalty >= 20) n -= 3;
  else if (person->loyalty >= 16) n -= 1;
  if (club && is_favourite_club(person, club)) n -= 2;
  if (club && is_disliked_club(person, club)) n += 2;
  if (person->age < 20) n -= 4;
  else if (person->age < 23) n -= 2;
  if (n >= 11) return 0.9;
  if (n >= 9) return 0.95;
  if (n >= 6) return 1.0;
  if (n >= 4) return 1.1;
  if (n >= 2) return 1.25;
  if (n == 1) return 1.5;
  if (n == 0) return 1.75;
  if (n >= -2) return 2.0;
  return 2.5;
}

bool is_development_day(int32_t person, int day_of_year) {
  // Three days, the later two 120 and 240 after the first and wrapped round the year: id 300 has
  // days 300, 55 and 175. Taking them from the id spreads the work over the year.
  const int first = person % 365;
  return day_of_year == first || day_of_year == (first + 120) % 365 || day_of_year == (first + 240) % 365;
}

// Walks the staff table once a day, builds a DAY for each person and sends him to the player or
// the staff branch. The order inside matters: the club is derived from the main contract, and the
// contract with the club from that club.
void update_all_people() {
  const int day = current_date.get_day_of_year();
  bool rerank = false;
  // The last record is left out, as it always has been: it is a seat record.
  for (int32_t id = 0; id < db_staff_count - 1; ++id) {
    // Fetched further ahead than the club, because fetch_day_club itself reads the runtime and
    // contract records to find the club.
    prefetch_person_records(id + 2 * kFetchAhead);
    fetch_day_club(id + kFetchAhead);
    STAFF* person = &db_staff[id];
    if (person->nationality == NO_LINK) continue;
    STAFF_RUNTIME* runtime = staff_runtime_of(id);
    if (runtime && ((runtime->flags >> 4) & 3) == RUNTIME_LEFT_OUT) continue;
    DAY d;
    d.person = person;
    d.id = id;
    d.day = day;
    d.runtime = runtime;
    d.main = contract_manager ? contract_manager->get_contract(person) : nullptr;
    d.club = club_of_person(person, d.main);
    d.kc = d.club && contract_manager ? contract_manager->get_contract_with_club(person, d.club) : nullptr;
    d.club_values = d.club && club_runtime ? &club_runtime[d.club->id] : nullptr;
    d.player = player_data_of(person);
    if (!d.player) {
      // Reported only on his development days, so a faulty record does not raise the same failure
      // daily.
      const bool plays = person->person_type == PERSON_PLAYER || person->person_type == PERSON_BOTH;
      if (plays && is_development_day(id, day)) {
        report_failure(kSource, __LINE__, "player without playing data");
        continue;
      }
      if (NON_PLAYER* staff = non_player_data_of(person)) {
        if (d.club)
          staff_day(d, staff);
        else if (person->club == NO_LINK)
          unattached_staff_day(d, staff);
      }
      continue;
    }
    if (player_day(d)) rerank = true;
    common_tail(d);
  }
  // Done once after the walk, however many players asked for it.
  if (rerank) rerank_abilities();
}
