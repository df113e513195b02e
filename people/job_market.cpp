// The job market: vacancies and their candidates, the boards' sackings, the departures and
// appointments the daily pass carries out.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "comp/club_standing.h"
#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/nationality.h"
#include "database/reputation.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/player_regen.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "state/game_ops.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kMarketSource = "JobMarket";
// Starting value of best_replacement_rating and the mark rate_candidate gives to someone it cannot
// or will not rate. It lies above kNoBest, so in a search that starts from kNoBest an unrated
// person still beats having nobody: -10000 > -1000000.
constexpr int32_t kUnrated = -10000;
constexpr int32_t kNoBest = -1000000;

int draw(int n) { return get_random(n); }

// Human seats have staff records of their own, so a non-null pointer says nothing about whether
// somebody is playing in that seat. Code that needs a live human must test seat_state as well.
bool seat_person(const STAFF* p) { return p && is_seat_index(p->id); }
bool active_seat(const STAFF* p) { return seat_person(p) && p->seat_state != SEAT_FREE; }

// A factor applied as a 64-bit float product and truncated before the next one.
int64_t times(int64_t v, double f) { return static_cast<int64_t>(static_cast<double>(v) * f); }

const NON_PLAYER* chairman_data(const CLUB* c) {
  const STAFF* chairman = c ? staff_at(c->chairman) : nullptr;
  return non_player_data_of(chairman);
}

}  // namespace

// A chairman's patience outside 1..20 counts as 10, so no draw against it is random(0).
int chairman_patience(const CLUB* club) {
  const NON_PLAYER* np = chairman_data(club);
  if (!np || np->patience < 1 || np->patience > 20) return 10;
  return np->patience;
}

namespace {

// National teams and clubs keep separate start dates for the same person, and the kind of team
// decides which one counts. A missing person or club gives 0 days, which consider_sacking treats
// as too short a tenure to act on.
int days_in_job(const STAFF* m, const CLUB* c) {
  if (!m || !c) return 0;
  const DATE& since = is_national_team(c) ? m->national_job_date : m->club_job_date;
  return current_date.days_between(since);
}

LEAGUE* league_of(const CLUB* c) { return c ? as_league_comp(comp_object(c->division)) : nullptr; }

// Null when the club has no competition, the competition has no statistics, or the club is not in
// its table. Callers must test the result before they read games, runs or positions.
COMP_STATS_TEAM* league_entry(const CLUB* c) {
  COMP* league = c ? comp_object(c->division) : nullptr;
  return league && league->stats ? league->stats->find_team(c) : nullptr;
}

bool started() { return !current_date.is_before(game_start_date); }

// A day value past the year's end is replaced by one early in the next year, base +
// random(5); the draw is made only then.
DATE plan_day(const DATE& from, int days, int base) {
  // From day 100 with 5 days the result is day 105 of the same year. From day 362 the sum is 367,
  // past 364, so the date becomes base + draw(5) in the following year and the surplus of days is
  // dropped.
  const int day = from.get_day_of_year() + days;
  DATE d;
  if (day > 364)
    d.set(base + draw(5), from.get_year() + 1);
  else
    d.set(day, from.get_year());
  return d;
}

}  // namespace

// ---- vacancies and candidates --------------------------------------------------------------

bool MANAGER_MANAGER::is_pending_appointee(const STAFF* person) const {
  if (!person) return false;
  return std::any_of(appointments_.begin(), appointments_.end(),
                     [person](const JOB_APPOINTMENT& a) { return a.appointee == person->id; });
}

// A chain of refusals comes first, then two shortcuts that accept outright, and what is left goes
// to the shortlist's interest rating. The order matters: a shortcut placed earlier would let
// someone past a refusal. The main search asks for 3.5 and the rumour search for 3.15; with no
// shortlist manager the interest is taken as 3.5, which meets both.
bool MANAGER_MANAGER::would_consider_job(const STAFF* p, const CLUB* club, double threshold) const {
  const NON_PLAYER* np = non_player_data_of(p);
  if (!np || !club) return false;
  const NATION* club_nation = nation_of(club);
  const CLUB* own = club_of(p);
  // A nation's pull is its strength byte, 0..20.
  if (np->world_reputation > 4250 && nation_at(p->nationality) && club_nation && p->nationality != club->nation &&
      club_nation->strength < 10)
    return false;
  if (np->home_reputation > 6250 && p->nationality != club->nation && p->club_job == JOB_MANAGER &&
      club->reputation < 5750)
    return false;
  // Disliked clubs are checked here for national teams alone. For ordinary clubs a dislike does
  // not refuse the job at this point.
  if (is_national_team(club)) {
    if (const STAFF_PREFERENCES* prefs = preferences_of(p))
      FOR_EACH_LINK(prefs->disliked_clubs, k) {
        const LINK d = prefs->disliked_clubs[k];
        if (d == club->id) return false;
      }
  }
  // A well-regarded player turns down a club under 6750 while he is still wanted where he is. A
  // contract status of 1 to 3 in the upper four bits settles it. Otherwise he listens only after
  // 180 days of contract, with at most one match in played_run and at least one in missed_run, and
  // if he is 35 or older or has no positive satisfaction. Without a contract record the whole test
  // is skipped.
  if (p->club_job == JOB_PLAYER) {
    const PLAYER* pd = player_data_of(p);
    const STAFF_CONTRACT* k = contract_manager ? contract_manager->get_contract(p) : nullptr;
    if (pd && k && pd->current_reputation > 4750 && club->reputation < 6750) {
      const int status = k->status >> 4;
      if (status >= 1 && status <= 3) return false;
      if (current_date.days_between(k->start) < 180 || k->played_run > 1 || k->missed_run == 0 ||
          (p->age < 35 && k->satisfaction > 0))
        return false;
    }
  }
  // A club manager does not step down to a competition of lower reputation. Within his own
  // division the new club must stand at least 1250 higher: from a club of 5000 he refuses one of
  // 6249 and can go on to consider one of 6250.
  if (p->club_job == JOB_MANAGER && own && comp_at(club->division) && comp_at(own->division)) {
    const COMP_RECORD* offered = comp_at(club->division);
    const COMP_RECORD* held = comp_at(own->division);
    if (offered->reputation < held->reputation) return false;
    if (club->division == own->division && club->reputation - 1250 < own->reputation) return false;
  }
  if (p->national_job == JOB_MANAGER && national_team_of(p)) return false;
  if (np->current_reputation > 4750 && club->reputation < 2250) return false;
  if (p->international_caps > 75 && club->reputation < 3250) return false;
  if (!player_data_of(p) && PLAYER_REGEN::is_candidate(p)) return false;
  // The two shortcuts that skip the interest rating: a little-known, unattached person for a small
  // club of his own nation, and a compatriot below 6750 for his national team.
  if (club->reputation < 2500 && p->nationality == club->nation && np->home_reputation < 1500 && !own &&
      !national_team_of(p))
    return true;
  if (is_national_team(club) && p->nationality == club->nation && np->current_reputation < 6750) return true;
  const SHORTLIST_MANAGER* s = transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr;
  const double interest = s ? s->rate_job_interest(p, club, 0, JOB_MANAGER, nullptr) : 3.5;
  return interest >= threshold;
}

namespace {

// The notional judge of a club without one: a blank person of the club's nation.
STAFF blank_judge(const CLUB* club) {
  // Ids count from 0 in this file's loops, so a link left at the zero of STAFF{} could name a real
  // record. Links that lead nowhere are therefore set to NO_LINK by hand. With no non-player
  // record, this judge brings no style of his own to compare.
  STAFF j{};
  j.id = 0;
  j.nationality = club->nation;
  j.second_nationality = NO_LINK;
  j.club = club->id;
  j.national_team = NO_LINK;
  j.player_data = NO_LINK;
  j.non_player_data = NO_LINK;
  j.preferences = NO_LINK;
  return j;
}

// Reads an attribute by its raw position in NON_PLAYER. The offsets in style_match depend on that
// layout: moving or inserting a field changes which attributes are compared, and the compiler will
// not notice.
int8_t np_byte(const NON_PLAYER& np, int offset) { return reinterpret_cast<const int8_t*>(&np)[offset]; }

enum class Column { manager, assistant, coach, scout };

// Lifts the rating by half, then takes a cut for the gap between judge and candidate on nine
// attributes, so a close match ends above the starting value. For managers the judge's byte 22
// sharpens the cuts. At 0, a gap of 10 on the first attribute gives 1 - 10/100 = 0.9; at 20, s is
// 0.5 and the same gap gives 1 - 10/50 = 0.8.
void style_match(int64_t& v, const NON_PLAYER& judge, const NON_PLAYER& p, Column col) {
  static constexpr int kBytes[] = {14, 18, 19, 20, 21, 26, 28, 31, 34};
  const double s = 1 - np_byte(judge, 22) * 0.025;
  static constexpr double kManager[] = {100, 250, 100, 150, 150, 300, 300, 200, 150};
  static constexpr double kAssistant[] = {1.0 / 150, 1.0 / 150, 0.01, 1.0 / 225, 1.0 / 150, 0.01, 0.01, 1.0 / 150, 0.004};
  static constexpr double kCoach[] = {1.0 / 150, 0.01, 0.01, 1.0 / 225, 1.0 / 150, 0.01, 0.01, 1.0 / 150, 0.004};
  v = times(v, 1.5);
  for (int i = 0; i < 9; ++i) {
    double f = 0.002;
    switch (col) {
      case Column::manager: f = 1 / (kManager[i] * s); break;
      case Column::assistant: f = kAssistant[i]; break;
      case Column::coach: f = kCoach[i]; break;
      case Column::scout: break;
    }
    const int gap = std::abs(np_byte(judge, kBytes[i]) - np_byte(p, kBytes[i]));
    v = times(v, 1 - gap * f);
  }
}

// Ten is the neutral value for these four attributes. With g = 0.02 a 15 multiplies the rating by
// 1.1 and a 5 by 0.9, while a 10 leaves it alone. The factors compound, and each product is
// truncated.
void personal_factors(int64_t& v, const STAFF& p, double g) {
  for (int x : {int{p.loyalty}, int{p.determination}, int{p.pressure}, int{p.professionalism}}) v = times(v, 1 + (x - 10) * g);
}

}  // namespace

// Starts from the judge's view of the person, then multiplies in opinions, job-specific skills and
// nationality, so a higher result is a better candidate. The judge falls back from the one passed
// in to the club's chairman, then to a blank person. kUnrated comes back for a missing record, an
// unhandled job or a manager's post too far above the candidate's present one.
int32_t MANAGER_MANAGER::rate_candidate(const STAFF* p, const CLUB* club, const STAFF* judge, int job) const {
  const NON_PLAYER* np = non_player_data_of(p);
  if (!np || !club) return kUnrated;
  if (!non_player_data_of(judge)) judge = staff_at(club->chairman);
  if (!non_player_data_of(judge)) judge = nullptr;
  // The present job decides how big a step up the post would be: the club job first, then the
  // national one. Someone with neither is treated as a player.
  int j = p->club_job;
  if (j == JOB_UNEMPLOYED) j = p->national_job;
  if (j == JOB_UNEMPLOYED) j = JOB_PLAYER;

  int64_t v;
  if (judge) {
    v = staff_judgement_value(p, judge, 1);
  } else {
    const STAFF notional = blank_judge(club);
    v = staff_judgement_value(p, &notional, 1);
  }
  // Staff already at the club gain the square of their loyalty, so a loyalty of 15 adds 225
  // points.
  if (p->club == club->id) v += int64_t{p->loyalty} * p->loyalty;
  // Favour is worth 10% or 2000 points, whichever is more: 5000 becomes 7000, while 30000 becomes
  // 33000. Favour is tested before dislike, so a person on both lists counts as favoured. The
  // club's opinion and the judge's are applied one after the other and can compound.
  auto opinion = [&v](bool favoured, bool disliked) {
    if (favoured)
      v = std::max(times(v, 1.1), v + 2000);
    else if (disliked)
      v = times(v, 0.25);
  };
  opinion(is_club_favoured_staff(p, club), is_club_disliked_staff(p, club));
  if (judge) opinion(is_favourite_person(p, judge), is_disliked_person(p, judge));

  Column col;
  if (job == JOB_MANAGER || job == JOB_PLAYER_MANAGER)
    col = Column::manager;
  else if (job == 6 || job == 7 || job == 13 || job == 14)
    col = Column::assistant;
  else if (job == JOB_COACH || job == JOB_PLAYER_COACH)
    col = Column::coach;
  else if (job == JOB_SCOUT)
    col = Column::scout;
  else if (job == JOB_PHYSIO)
    col = Column::scout;  // no style match; its own factors below
  else
    return kUnrated;

  const NON_PLAYER* jp = non_player_data_of(judge);
  if (col == Column::manager) {
    // Human candidates skip this whole block. Their previous job, age, potential, coaching skills
    // and style do not count, and they are compared on the judge's value, the opinions and the
    // nationality rules.
    if (!seat_person(p)) {
      const bool own = p->club == club->id || p->national_team == club->id;
      struct ROW {
        int job;
        double own, other;
        int limit;
        bool limit_own;
      };
      // Columns: present job, factor for the club's own people, factor for outsiders, and the
      // highest club reputation at which the step is allowed, 0 meaning no limit. The last flag
      // extends the limit to own people. For a club of 6000, job 6 elsewhere is over 5750 and
      // unrated, while job 6 at the club itself passes with 0.75.
      static constexpr ROW kRows[] = {{5, 1, 1, 0, false},        {6, 0.75, 0.6, 5750, false}, {13, 0.75, 0.6, 5750, false},
                                      {7, 0.5, 0.3, 5250, false}, {8, 0.6, 0.475, 5250, false}, {9, 0.2, 0.2, 4250, true},
                                      {11, 0.95, 0.75, 5250, false}, {12, 0.95, 0.95, 0, false}, {15, 0.6, 0.4, 5750, false},
                                      {16, 0.75, 0.75, 0, false}};
      const ROW* row = nullptr;
      for (const ROW& r : kRows)
        if (r.job == j) row = &r;
      // A job outside the table is not refused but cut to a thousandth, so such a person can still
      // win when nobody better comes up.
      if (!row) {
        v = times(v, 0.001);
      } else {
        if (row->limit && (!own || row->limit_own) && club->reputation > row->limit) return kUnrated;
        if (row->own != 1 || row->other != 1) v = times(v, own ? row->own : row->other);
      }
      // Ages 38 to 60 are neutral. Below that the factor climbs by 0.05 a year: 0.3 at 25, 0.55 at
      // 30 and 0.9 at 37.
      if (p->age > 60)
        v = times(v, 0.9);
      else if (p->age < 38)
        v = times(v, p->age * 0.05 - 0.95);
      // Below the very biggest clubs, room to grow earns a bonus that a patient chairman values
      // more. A gap of 30 with patience 10 adds 30 * 30 * 10 * 0.1 = 900. Gaps above 50 count as
      // 50, which keeps the square from swamping the rest.
      if (p->age < 45 && club->reputation < 7000) {
        const int64_t g = std::min(np->potential_ability - np->current_ability, 50);
        const int patience = jp ? jp->patience : 10;
        v += times(g * g * patience, 0.1);
      }
      if (jp) style_match(v, *jp, *np, Column::manager);
      v = times(v, 1 + np->coaching_goalkeepers * (1.0 / 1200));
      v = times(v, 1 + np->coaching_outfield * (1.0 / 1200));
      for (int8_t b : {np->judging_ability, np->judging_potential, np->man_management, np->motivating, np->tactical_knowledge})
        v = times(v, 1 + b * 0.002);
      personal_factors(v, *p, 0.005);
    }
  } else {
    if (jp && job != JOB_PHYSIO) style_match(v, *jp, *np, col);
    if (job == JOB_PHYSIO) {
      v = times(v, 1 + np->physiotherapy * 0.01);
      personal_factors(v, *p, 0.02);
    } else if (col == Column::scout) {
      v = times(v, 1 + np->judging_ability * 0.005);
      v = times(v, 1 + np->judging_potential * 0.005);
      personal_factors(v, *p, 0.002);
    } else {
      // Coaches and assistants share the same seven skills with different weights. A tactical
      // knowledge of 20 is worth 1.08 to a coach and 1.04 to an assistant.
      const bool coach = col == Column::coach;
      const double f[] = {coach ? 0.005 : 0.002, coach ? 0.005 : 0.002, 1.0 / 750, 1.0 / 750,
                          coach ? 1.0 / 750 : 1.0 / 1500, coach ? 1.0 / 1200 : 1.0 / 750, coach ? 0.004 : 0.002};
      const int8_t b[] = {np->coaching_goalkeepers, np->coaching_outfield, np->judging_ability, np->judging_potential,
                          np->man_management, np->motivating, np->tactical_knowledge};
      for (int i = 0; i < 7; ++i) v = times(v, 1 + b[i] * f[i]);
      personal_factors(v, *p, coach ? 0.02 : 0.005);
    }
  }

  // The nation he is judged by.
  const NATION* n = nullptr;
  // A present post in the club's nation outranks nationality, so a foreigner already working there
  // is judged by that nation and escapes the level penalties below.
  if (const CLUB* own = club_of(p); own && own->nation == club->nation)
    n = nation_of(own);
  else if (const CLUB* team = national_team_of(p); team && team->nation == club->nation)
    n = nation_of(team);
  else
    n = nation_at(p->nationality);
  const NATION* club_nation = nation_of(club);
  // National teams strongly prefer compatriots, by 20% or 2000 points, whichever is more. Someone
  // not counted as foreign there loses more the better the team: at reputation 8000 the factor is
  // 0.75 - 0.2 = 0.55. Foreigners keep 0.35.
  if (is_national_team(club)) {
    if (p->nationality == club->nation)
      v = std::max(times(v, 1.2), v + 2000);
    else if (!is_foreign_in_nation(p, club_nation, 1))
      v = times(v, 0.75 - club->reputation * 0.000025);
    else
      v = times(v, 0.35);
    if (seat_person(p)) {
      const int k = staff_judgement_value(p, judge, 1);
      if (k < 4250)
        v = 0;
      else if (k < 6750)
        v = times(v, 0.75);
    }
  } else if (job != JOB_SCOUT && is_foreign_in_nation(p, club_nation, 1)) {
    v = times(v, np->world_reputation * 0.00005 + 0.5);
  }
  // The nation's level is its class byte, 1..3.
  const int club_level = club_nation ? club_nation->nation_class : 0;
  // Penalises a move up in nation level. Someone from class 2 keeps 0.75 for a class 1 club, and
  // someone from class 3 keeps 0.25 for a class 1 or 2 club. Moves level or downwards cost
  // nothing.
  if (!n)
    v = times(v, 0.25);
  else if (n->nation_class == 1) {
  } else if (n->nation_class == 2) {
    if (club_level == 1) v = times(v, 0.75);
  } else if (n->nation_class == 3) {
    if (club_level == 1 || club_level == 2) v = times(v, 0.25);
  } else {
    v = times(v, 0.05);
  }
  // The running value is 64 bits wide, so it is clamped rather than cast straight down, where an
  // oversized rating could wrap into a negative one.
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

namespace {

// The rules of the main search every candidate passes; the vacancy's own rules on top.
struct SEARCH_RULES {
  const STAFF* excluded = nullptr;  // the outgoing manager, or the incumbent
  bool human_rules = true;
  bool club_managers_only = true;
};

// The shared filter of the vacancy search and of best_replacement_rating; one failed test rules
// the person out. A change here moves both who gets appointed and how easily a sitting manager is
// judged replaceable.
bool passes_search(const MANAGER_MANAGER& mm, const STAFF* p, const CLUB* club, const SEARCH_RULES& rules) {
  const NON_PLAYER* np = non_player_data_of(p);
  if (!np) return false;
  const bool human = seat_person(p);
  if (human && p->seat_state == SEAT_FREE) return false;
  if (p == rules.excluded) return false;
  const bool national = is_national_team(club);
  if (rules.human_rules && human) {
    if (national && p->nationality != club->nation && np->world_reputation < 4000) return false;
    if (!is_club_of_note(club)) return false;
  }
  if (PLAYER_REGEN::retirement_state(p) != 0) return false;
  if (contract_manager && contract_manager->get_loan_contract(p)) return false;
  if (mm.is_pending_appointee(p)) return false;
  const NATION* club_nation = nation_of(club);
  const NATION* own_nation = nation_at(p->nationality);
  if (!club_nation || !own_nation) return false;
  // Foreigners need a current reputation of 3750. One from another region also needs a world
  // reputation of 4250, and the club itself a reputation of 4750.
  if (p->nationality != club->nation && np->current_reputation < 3750) return false;
  if (own_nation->region != club_nation->region && (np->world_reputation < 4250 || club->reputation < 4750)) return false;
  if (!mm.would_consider_job(p, club, 3.5)) return false;
  const int job = p->club_job;
  // Playing staff under contract to this very club depend on two contract bytes read by raw
  // offset. As with np_byte, a change to the layout of STAFF_CONTRACT would silently alter this
  // test.
  if (player_data_of(p) && club_of(p) && (job == 11 || job == 12 || job == 13 || job == 15) && contract_manager) {
    if (const STAFF_CONTRACT* k = contract_manager->get_contract_with_club(p, club)) {
      const auto* bytes = reinterpret_cast<const uint8_t*>(k);
      if (bytes[69] != 0 || bytes[32] == 0) return false;
    }
  }
  // In the vacancy search a national team looks just at people who are managing a club.
  // best_replacement_rating switches this rule off, so a sitting national manager is measured
  // against a wider field.
  if (rules.club_managers_only && national && job != JOB_MANAGER) return false;
  return true;
}

bool runs_in_league(const CLUB* c) {
  const NATION* n = nation_of(c);
  return n && (n->activity & 3) && comp_object(c->division);
}

}  // namespace

// Scans the whole staff database for the strongest rival to the incumbent, without the human and
// club-manager rules. kUnrated means that nobody passed or that no one could be rated. It is
// costly, so consider_sacking calls it after its cheap tests and draws.
int32_t MANAGER_MANAGER::best_replacement_rating(const CLUB* club, const STAFF* incumbent) const {
  int32_t best = kUnrated;
  if (!club) return best;
  const SEARCH_RULES rules{incumbent, false, false};
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* p = &db_staff[i];
    if (!passes_search(*this, p, club, rules)) continue;
    best = std::max(best, rate_candidate(p, club, nullptr, JOB_MANAGER));
  }
  return best;
}

// Resets the job's board record, chooses the next manager at once, picks a name for the rumour and
// plans the dates; daily_update acts on the stored entry later. The early returns leave no entry
// behind, so a caller that needs one must look for it afterwards. It does not check for an entry
// the club already has. The outgoing person may be null; when given, he is kept out of the search.
void MANAGER_MANAGER::add_job_vacancy(const CLUB* club_in, const STAFF* outgoing) {
  if (!club_in) return;
  ++vacancies_opened_;
  CLUB* club = club_at(club_in->id);
  MANAGER_JOB* j = job(club);
  if (!club || !j) return;
  const bool national = is_national_team(club);
  // A club outside a division needs a reputation of 5000 to get a vacancy at all.
  if (!national && club->division < 0 && club->reputation < 5000) return;
  if (national) {
    // The nation must have more than 100 players for its first team and more than 1000 for a
    // second one.
    const NATION* n = nation_of(club);
    const int32_t standing = n ? n->player_count : 0;
    if (standing <= (is_second_national_team(club) ? 1000 : 100)) return;
  }
  j->job_security = j->supporter_confidence = j->player_confidence = j->general_confidence = NEUTRAL_CONFIDENCE;
  j->fa_requests_made = 0;
  j->expectation = JOB_EXPECTATION_VACANT;
  j->results_mood = j->league_mood = j->sales_mood = j->supporter_mood = 0;
  // Clearing the flags also lifts JOB_LEAVING, which consider_sacking takes as a reason to do
  // nothing; left set, it would shield the next manager. The mask below keeps the top three
  // request bits and clears the other five.
  j->flags = 0;
  j->request_flags &= 0xE0;
  j->board_requests = 0;
  j->funds_granted = 0;
  j->request_value = 0;

  JOB_APPOINTMENT a{};
  a.has_rumour = 0;
  a.rumour_sent = 0;
  a.rumoured_person = -1;
  a.appointee = -1;
  a.outgoing = outgoing ? outgoing->id : -1;
  a.club = club->id;
  int32_t best = kNoBest;
  const SEARCH_RULES rules{outgoing, true, true};
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* p = &db_staff[i];
    if (!passes_search(*this, p, club, rules)) continue;
    const int32_t r = rate_candidate(p, club, nullptr, JOB_MANAGER);
    if (r > best) {
      a.appointee = p->id;
      a.rating = best;
      best = r;
    }
  }
  // Nobody passed the search, so the standards drop: the assistant manager, then the first coach,
  // then a backward walk through the database that leaves out its last HUMAN_SEATS records. The
  // first acceptable person ends the walk.
  if (a.appointee < 0) {
    const STAFF* fallback = club_assistant_manager(club);
    if (!fallback) {
      STAFF* coaches[5] = {};
      club_coach_list(club, coaches);
      fallback = coaches[0];
    }
    for (int32_t i = db_staff_count - HUMAN_SEATS - 1; !fallback && i >= 0; --i) {
      const STAFF* p = &db_staff[i];
      if (PLAYER_REGEN::retirement_state(p) != 0 || !non_player_data_of(p)) continue;
      static constexpr int kJobs[] = {0, 5, 6, 7, 8, 11, 12, 15};
      if (std::find(std::begin(kJobs), std::end(kJobs), p->club_job) == std::end(kJobs)) continue;
      if ((contract_manager && contract_manager->get_loan_contract(p)) || is_pending_appointee(p)) continue;
      if (p->national_job == JOB_MANAGER && national_team_of(p)) continue;
      // A manager in work can be pulled from his club here if that club is not in a running league
      // and its reputation is at most 6500. National teams skip this test.
      if (!national && p->club_job == JOB_MANAGER) {
        const CLUB* own = club_of(p);
        if (own && (runs_in_league(own) || own->reputation > 6500)) continue;
      }
      fallback = p;
    }
    if (!fallback) {
      // Nobody at all: the club stays without a manager until the monthly repair.
      ++counts_.abandoned;
      return;
    }
    // A fallback gets a flat rating of 100, the mark a later applicant must beat in apply_for_job.
    a.appointee = fallback->id;
    a.rating = 100;
  }

  // National teams get a rumour search, and clubs get one by chance that grows with reputation: a
  // club of 5500 needs a draw below 1000 out of 2000. The name is chosen independently of the
  // appointee, so the two may differ or agree.
  if (club->reputation > 4500 || national) {
    if (national || draw(2000) + 4500 < club->reputation) {
      int32_t rumour_best = kNoBest;
      const int people = db_staff_count;
      // Draws as many random people as the database holds, with repeats, so some are missed and
      // the rumoured name need not be the strongest. The interest bar is lower than in the main
      // search, but the person must have held his club job for 150 days.
      for (int k = 0; k < people; ++k) {
        const STAFF* q = staff_at(draw(people));
        if (!q || !non_player_data_of(q) || q == outgoing || PLAYER_REGEN::retirement_state(q) != 0) continue;
        if (!would_consider_job(q, club, 3.15)) continue;
        if (seat_person(q) && q->seat_state == SEAT_FREE) continue;
        if (current_date.days_between(q->club_job_date) < 150 || is_pending_appointee(q)) continue;
        const int32_t r = rate_candidate(q, club, nullptr, JOB_MANAGER);
        if (r > rumour_best) {
          rumour_best = r;
          a.rumoured_person = q->id;
          a.has_rumour = 1;
        }
      }
    }
  }

  const STAFF* appointee = staff_at(a.appointee);
  // A computer manager who makes way for a human comes to dislike the club.
  if (seat_person(appointee) && outgoing && !seat_person(outgoing)) add_disliked_club(outgoing, club, 0);

  DATE rumour, start;
  // Before the game starts the dates run from the start date, so these appointments do not fall
  // due before play begins. Second national teams count from today instead. The start is planned
  // from the rumour date, not from today, which keeps the rumour ahead of the appointment.
  if (current_date.is_before(game_start_date) && !is_second_national_team(club)) {
    rumour = plan_day(game_start_date, 1 + draw(7), 0);
    int more = 1 + draw(7);
    if (draw(200) == 0) more += draw(20);
    start = plan_day(rumour, more, 4);
  } else {
    rumour = plan_day(current_date, 1 + draw(3), 0);
    if (const CLUB* own = club_of(appointee);
        own && appointee->club_job != JOB_MANAGER && is_human_managed_club(own, 0, 1, nullptr, nullptr))
      announce_veteran_offer(appointee, club);
    int more = seat_person(outgoing) ? 7 + draw(5) : 4 + draw(5);
    if (draw(500) == 0) more += draw(20);
    start = plan_day(rumour, more, 4);
  }
  a.rumour_date = rumour;
  a.start_date = start;
  appointments_.push_back(a);

  // Humans on holiday with this setting apply by themselves to a club of higher reputation, or to
  // whichever club it is when they have none. This must follow the push_back above: apply_for_job
  // looks for the club's entry and would call back into this method if it found none.
  if (!club_manager(club) && is_club_of_note(club) && !national && human_manager) {
    for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
      STAFF* s = staff_at(seat_person_index(seat));
      if (!active_seat(s) || !human_manager->is_on_holiday(s) || !human_manager->get_holiday_setting(1, s)) continue;
      const CLUB* own = club_of(s);
      if (!own || own->reputation < club->reputation) apply_for_job(club, s);
    }
  }
}

// First charges the applicant for disloyalty at his present club, then finds or opens the vacancy
// and lets him displace the planned appointee if he rates higher. The appointment itself is still
// left to the daily pass.
void MANAGER_MANAGER::apply_for_job(const CLUB* club, STAFF* applicant) {
  if (!club || !applicant) return;
  CLUB* own = club_of(applicant);
  if (own && draw(4) != 0 && !is_national_team(club)) {
    // Applying within 180 days of taking a post costs a point of loyalty, down to a floor of 1,
    // and the lower loyalty is then used in the draw for the board memo.
    if (current_date.days_between(applicant->club_job_date) < 180) {
      if (applicant->loyalty > 1) --applicant->loyalty;
      if (draw(applicant->loyalty / 3) == 0) send_board_memo(applicant, own, club);
    } else if (draw(applicant->loyalty + 5) == 0) {
      send_board_memo(applicant, own, club);
    }
    // Looking at a smaller club hurts more: a job security of 5000 falls to 4500, against 4875
    // when the other club is at least as big.
    if (MANAGER_JOB* j = job(own)) {
      const bool above = own->reputation > club->reputation;
      j->job_security = static_cast<int16_t>(times(j->job_security, above ? 0.9 : 0.975));
      j->supporter_confidence = static_cast<int16_t>(times(j->supporter_confidence, above ? 0.75 : 0.95));
      j->player_confidence = static_cast<int16_t>(times(j->player_confidence, above ? 0.9 : 0.975));
      j->general_confidence = static_cast<int16_t>(times(j->general_confidence, above ? 0.9 : 0.975));
      j->last_application_date = current_date;
    }
  }
  NON_PLAYER* np = non_player_data_of(applicant);
  // Gives a human applicant minimum reputations before he is rated. Higher values are untouched,
  // but a raised one is stored in his record and stays after the application.
  if (seat_person(applicant) && np) {
    np->home_reputation = std::max<int16_t>(np->home_reputation, 1500);
    np->current_reputation = std::max<int16_t>(np->current_reputation, 1250);
    np->world_reputation = std::max<int16_t>(np->world_reputation, 250);
  }
  const int32_t rating = np ? rate_candidate(applicant, club, nullptr, JOB_MANAGER) : -250000;
  auto find = [this, club] {
    return std::find_if(appointments_.begin(), appointments_.end(), [club](const JOB_APPOINTMENT& a) { return a.club == club->id; });
  };
  auto it = find();
  // The lookup is repeated because add_job_vacancy may have grown the vector, which invalidates
  // iterators, or may have returned without adding an entry.
  if (it == appointments_.end()) {
    add_job_vacancy(club, nullptr);
    it = find();
  }
  if (it == appointments_.end()) {
    report_failure(kMarketSource, __LINE__);
    return;
  }
  // The club's last manager is turned down for 180 days after the logged job change. The person's
  // id is the first four bytes of the entry's payload, copied out with memcpy because the raw
  // bytes need not be aligned for an int32_t.
  if (it->outgoing == applicant->id && staff_records) {
    for (const CLUB_LOG_ENTRY& e : staff_records->club_entries(club->id)) {
      int32_t person = -1;
      std::memcpy(&person, e.payload, sizeof person);
      if (e.kind == LOG_JOB_CHANGE && person == applicant->id && current_date.days_between(e.date) < 180) {
        send_application_reply(applicant, club, 1);
        return;
      }
    }
  }
  send_application_reply(applicant, club, 0);
  // The entry is copied before the erase, which would leave the iterator dangling, and goes back
  // in at the end with its dates, rumour and outgoing person unchanged. Winning the post therefore
  // does not move the start date.
  if (rating > it->rating && it->appointee != applicant->id) {
    JOB_APPOINTMENT changed = *it;
    appointments_.erase(it);
    changed.appointee = applicant->id;
    changed.rating = rating;
    appointments_.push_back(changed);
  }
}

void MANAGER_MANAGER::fix_missing_jobs() {
  for (int32_t id = 0; id < db_club_count; ++id) {
    const CLUB* c = &db_clubs[id];
    if (club_manager(c) || !is_club_of_note(c)) continue;
    int first_team = 0;
    if (linked_club(c, &first_team, 0) && !first_team) continue;
    // Without this check a club whose appointment is still pending would collect a second entry,
    // since add_job_vacancy does not look for one.
    const bool planned = std::any_of(appointments_.begin(), appointments_.end(),
                                     [c](const JOB_APPOINTMENT& a) { return a.club == c->id; });
    if (!planned) add_job_vacancy(c, nullptr);
  }
}

// ---- sacking and leaving -------------------------------------------------------------------

void MANAGER_MANAGER::queue_sacking(const CLUB* club, int reasons) {
  MANAGER_JOB* j = job(club);
  if (!j) return;
  departures_.push_back({1, static_cast<uint8_t>(reasons), club->id});
  j->flags |= JOB_LEAVING;
}

// Filters out the secure and the recently appointed, turns job security and form into a weight c,
// draws against the chairman's patience, and last compares the manager with his possible
// successors. A sacking is queued, not carried out, so the squad still has its manager when this
// returns.
void MANAGER_MANAGER::consider_sacking(const CLUB* club) {
  MANAGER_JOB* j = job(club);
  STAFF* m = club_manager(club);
  if (!j || !m || !started() || (j->flags & JOB_LEAVING) || j->job_security > 4275) return;
  const int days = days_in_job(m, club);
  if (days < 150) return;
  const int patience = chairman_patience(club);
  const bool has_chairman = chairman_data(club) != nullptr;
  NON_PLAYER* np = non_player_data_of(m);
  // A manager of standing is usually spared in his first 400 days. His security is put back to
  // 4275, which is still low enough for the next call to consider him again.
  if (np && np->current_reputation > 5000 && np->current_reputation > club->reputation - 750 && days < 400) {
    if (draw(patience) != 0) {
      j->job_security = 4275;
      return;
    }
  }
  // The weight of the case against him: security 3600 gives 10, 3200 gives 200 and 2500 gives 500.
  // Form adjusts it below, and the draw against patience * 50 decides. With patience 10 and c =
  // 10, just the draws from 0 to 10 out of 500 go on.
  int c = j->job_security > 3500 ? 10 : j->job_security > 3000 ? 200 : 500;
  if (COMP_STATS_TEAM* e = league_entry(club)) {
    LEAGUE* league = league_of(club);
    // Patience sets how early a good league position protects him. With patience 20, h is 10 and
    // more than 20 games are enough; with patience 2 it takes more than 29. Without a chairman h
    // is 5.
    const int h = has_chairman ? patience >> 1 : 5;
    const int g = e->games, q = e->outcome[0];
    if (league) {
      if (league->top_playoff_places && q <= league->top_playoff_places && g > 30 - h) return;
      if (league->has_top_places() && q <= league->top_places && g > 30 - h) return;
    }
    // The runs are tested in order and the first one longer than a single match decides. Two wins
    // stop a light case and cut 200 to 50; three stop a case of whatever weight. A winless run
    // raises 200 to 300.
    if (e->runs[RUN_WON].count > 1) {
      if (c == 10 || e->runs[RUN_WON].count > 2) return;
      if (c == 200) c = 50;
    } else if (e->runs[RUN_UNBEATEN].count > 1) {
      if (c == 10 || e->runs[RUN_UNBEATEN].count > 3) return;
      if (c == 200) c = 100;
    } else if (e->runs[RUN_WINLESS].count > 1) {
      c = static_cast<int>(times(c, 1.5));
    } else if (e->runs[RUN_LOST].count > 1) {
      if (c == 10)
        c = 200;
      else if (c == 200)
        c = 300;
    }
  }
  if (draw(patience * 50) > c) return;
  // At a club not run by a human the manager may go under the pressure instead. That is queued as
  // kind 2 rather than the 1 of a sacking, and vacate_job receives the kind later.
  if (!is_human_managed_club(club, 0, 1, nullptr, nullptr) && draw(m->pressure) == 0 && draw(4) == 0) {
    departures_.push_back({2, departure_reason(club->id), club->id});
    j->flags |= JOB_LEAVING;
    return;
  }
  const bool judged = is_national_team(club) || club->division >= 0;
  // Saves a manager who rates more than 450 above the best replacement: 9000 survives against 8500
  // but not against 8600. He still loses a tenth of his security, never falling below 1, and a
  // vote of confidence goes out if the last is over 30 days old.
  auto compare = [&]() {
    const int32_t mine = np ? rate_candidate(m, club, nullptr, JOB_MANAGER) : 0;
    const int32_t best = best_replacement_rating(club, m);
    if (mine > best + 450) {
      j->job_security = static_cast<int16_t>(std::max<int64_t>(times(j->job_security, 0.9), 1));
      if (current_date.days_between(j->last_vote_date) > 30) send_vote_of_confidence(club, 1);
      return true;
    }
    return false;
  };
  if (has_chairman) {
    if (judged && draw(patience) < 5 && draw(20) != 0) {
      if (compare()) return;
      // The fall stops at 1500; a standing already below it is not raised.
      if (np && np->current_reputation > 1500)
        np->current_reputation = std::max<int16_t>(static_cast<int16_t>(np->current_reputation - 250), 1500);
    } else {
      // The chairman holds back for now. A vote of another kind goes out at most once in 14 days,
      // and nothing is queued.
      if (current_date.days_between(j->last_vote_date) > 14) send_vote_of_confidence(club, 2);
      return;
    }
  } else {
    if (judged && draw(3) == 0 && compare()) return;
    if (np) np->current_reputation = std::max<int16_t>(static_cast<int16_t>(np->current_reputation - 250), 1);
  }
  queue_sacking(club, departure_reason(club->id));
}

// The tests run in order and the first that holds gives the reason code, so moving one changes the
// reason reported when several apply. Some tests include a draw, so the same club can get
// different answers on two calls. National teams get 0, as does a club where nothing fits.
uint8_t MANAGER_MANAGER::departure_reason(int32_t club_id) const {
  const CLUB* club = club_at(club_id);
  const MANAGER_JOB* j = job_at(club_id);
  if (!club || !j || is_national_team(club)) return 0;
  // The club's key nation: one of the four groups, 4 none.
  const int8_t group = get_club_key_nation_index(club);
  const bool k = group >= 0 && group < 4;
  int run = 5;
  current_run(club, &run, nullptr);
  if (k && club->division >= 0 && runs_in_league(club)) {
    LEAGUE* league = league_of(club);
    const COMP_STATS_TEAM* e = league_entry(club);
    // Needs more than 25 games, a winless run and a place in the bottom group, for a side whose
    // first outcome value lies above that group. With 20 teams and 3 bottom places the boundary is
    // 17.
    if (league && e && e->games > 25 && e->runs[RUN_WINLESS].count > 1 && league->has_bottom_places() &&
        e->outcome[1] >= league->team_count - league->bottom_places) {
      uint8_t first = 0, second = 0, third = 0;
      if (league->stats && league->stats->get_team_outcome(club, &first, &second, &third) &&
          first < league->team_count - league->bottom_places)
        return 20;
    }
  }
  if (k && j->net_spending > j->spending_allowance && j->league_mood < -300) return 72;
  if (j->league_mood < -750 && run != 1 && draw(3) == 0) return 2;
  if (k && (j->flags & JOB_POSITION_REVIEW_2)) return 64;
  if (j->results_mood < -350) return 4;
  if (j->sales_mood < -750) return 16;
  // Two draws are compared, so the further the players' confidence has sunk below job security,
  // the likelier this reason becomes.
  if (j->player_confidence < j->job_security) {
    const int security = draw(j->job_security);
    if (draw(j->player_confidence) < security) return 65;
  }
  if (j->supporter_mood < -750 && draw(3) != 0) return 8;
  const STAFF* m = club_manager(club);
  if (m && days_in_job(m, club) > 1000 + draw(2000)) return 32;
  return 0;
}

void MANAGER_MANAGER::carry_out_departures() {
  // Departures queued while these are carried out wait for the next day.
  std::vector<JOB_DEPARTURE> due;
  due.swap(departures_);
  for (const JOB_DEPARTURE& d : due) {
    const CLUB* club = club_at(d.club);
    // The manager is fetched before vacate_job empties the post, because add_job_vacancy needs him
    // as the outgoing person to leave out of the search. If he has already gone, the departure
    // lapses.
    STAFF* m = club_manager(club);
    if (!m) continue;
    vacate_job(club, d.kind, d.reasons, 0);
    if (is_club_of_note(club)) add_job_vacancy(club, m);
  }
}

// ---- the daily pass ----------------------------------------------------------------------

namespace {
// Kept outside the class, so this state is shared by the whole process. The first call after a
// reset just notes the month, which stops the monthly work from running on the first day.
bool g_month_first_call = true;
int g_month_seen = 0;
}  // namespace

void MANAGER_MANAGER::reset_month_marker() {
  g_month_first_call = true;
  g_month_seen = 0;
}

// Monthly and weekly work come first, then departures, then appointments. A departure carried out
// today can add an entry before the appointment loop, but its start date lies ahead, so the post
// is not filled in the same pass.
void MANAGER_MANAGER::daily_update() {
  const DATE cutoff = current_date.subtract_days(180);
  const int month = current_date.get_month();
  if (g_month_first_call) {
    g_month_first_call = false;
    g_month_seen = month;
  } else if (month != g_month_seen) {
    g_month_seen = month;
    for (int32_t id = 0; id < db_club_count; ++id) {
      const CLUB* c = &db_clubs[id];
      if (is_national_team(c)) {
        const NATION* n = nation_of(c);
        if (!n || !continent_of(n)) continue;
      }
      send_confidence_update(c);
    }
    fix_missing_jobs();
  }
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* s = staff_at(seat_person_index(seat));
    const CLUB* c = club_of(s);
    if (c && s->seat_state != SEAT_FREE && s->club_job_date.is_before(cutoff))
      if (MANAGER_JOB* j = job(c)) j->flags &= static_cast<uint8_t>(~JOB_NEW_MANAGER);
  }
  // Counted from the day of the year, not the weekday, so the interval between two runs can differ
  // from seven days around New Year.
  if (current_date.get_day_of_year() % 7 == 0) weekly_job_market();
  carry_out_departures();

  // The due entries are taken out first: appointments open vacancies and applications
  // re-append entries, which then wait for the next day.
  std::vector<JOB_APPOINTMENT> due;
  for (auto it = appointments_.begin(); it != appointments_.end();) {
    // The comparison is strict: an appointment planned for one day is carried out on the next.
    if (it->start_date.is_before(current_date)) {
      due.push_back(*it);
      it = appointments_.erase(it);
      continue;
    }
    if (it->has_rumour && it->rumour_date.is_before(current_date) && !it->rumour_sent && it->rumoured_person != -1) {
      // Marked as sent before the club is checked, so a club that has a manager on that day does
      // not get this rumour later either.
      it->rumour_sent = 1;
      const CLUB* c = club_at(it->club);
      if (c && !club_manager(c)) send_job_rumour(staff_at(it->rumoured_person), c);
    }
    ++it;
  }
  for (const JOB_APPOINTMENT& a : due) appoint_due(a);
}

// The entry has already left the list, so each way out must either open a new vacancy or knowingly
// let the matter drop. Where the person himself was the obstacle he is passed as the outgoing one,
// which keeps the new search from choosing him again.
void MANAGER_MANAGER::appoint_due(const JOB_APPOINTMENT& a) {
  CLUB* c = club_at(a.club);
  STAFF* p = staff_at(a.appointee);
  MANAGER_JOB* j = job(c);
  if (!c || !p || !j) return;
  auto no_date = [j] { j->last_application_date = no_job_date(); };
  if (seat_person(p)) {
    // A human whose seat is now free, or who took his club job less than 90 days ago, gets no
    // offer.
    if (p->seat_state == SEAT_FREE || (club_of(p) && current_date.days_between(p->club_job_date) < 90)) {
      no_date();
      add_job_vacancy(c, p);
      return;
    }
    // The offer keeps the club's last application day: he may still answer it.
    offer_job_to_human(c, p);
    // An offer is not yet an acceptance, so the club starts another search at once, leaving him
    // out, and has someone else lined up if he declines.
    add_job_vacancy(c, p);
    return;
  }
  const bool both_records = player_data_of(p) && non_player_data_of(p);
  if (!non_player_data_of(p)) {
    no_date();
    add_job_vacancy(c, p);
    return;
  }
  // A retired player who also has a non-player record may still take the job. Others who are
  // retired, and anyone on loan, send the club back to the search, whose own filter rejects both
  // cases, so nobody needs excluding.
  if ((contract_manager && contract_manager->get_loan_contract(p)) ||
      (PLAYER_REGEN::retirement_state(p) != 0 && !both_records)) {
    no_date();
    add_job_vacancy(c, nullptr);
    return;
  }
  // Ends without a new vacancy. If the club of note still has no manager, fix_missing_jobs picks
  // it up at the next change of month.
  if (club_manager(c) || is_transfer_listed(p, nullptr)) {
    no_date();
    return;
  }
  carry_out_appointment(c, p);
}

// Works out which post he gives up, opens that post's vacancy, ends his old roles and announces
// the move, and then puts him in the new one. Ending the roles must come before take_post, because
// the switch reads his present job codes.
void MANAGER_MANAGER::carry_out_appointment(CLUB* c, STAFF* p) {
  const bool national = is_national_team(c);
  CLUB* o = nullptr;
  // For a national post he gives up another national team if he works for one. Otherwise he leaves
  // his club just for a first team above 6000, and in the remaining cases he keeps the club job
  // alongside. For a club post he leaves his present club.
  if (national) {
    if (national_team_of(p) && p->national_job != JOB_PLAYER)
      o = national_team_of(p);
    else if (!is_second_national_team(c) && c->reputation > 6000 && club_of(p))
      o = club_of(p);
  } else {
    o = club_of(p);
  }
  // A manager taken from his club leaves it otherwise: his old post is a vacancy too.
  if (o && o->manager == p->id) ++counts_.other_departures;
  if (o && o->manager == p->id && is_club_of_note(o)) {
    reset_club_expectations(o, 1);
    add_job_vacancy(o, p);
  }
  if (MANAGER_JOB* j = job(c)) j->last_application_date = no_job_date();
  bool left = false;
  if (o && (national ? (o == national_team_of(p) || o == club_of(p)) : o == club_of(p))) {
    int code = national ? p->national_job : p->club_job;
    int kind = 2;
    auto staff_part = [&] {
      if (non_player_data_of(p))
        end_staff_role(p, o);
      else
        report_failure(kMarketSource, __LINE__);
    };
    auto playing_part = [&] {
      if (player_data_of(p))
        end_playing_role(p, o);
      else
        report_failure(kMarketSource, __LINE__);
    };
    // Ends the roles that go with his old job and sets the kind of news: 3 for those who managed,
    // 1 for a plain player, 2 for the rest. A player-manager or player-coach has two roles to end,
    // one for each record.
    switch (code) {
      case JOB_MANAGER: staff_part(); kind = 3; break;
      case JOB_ASSISTANT_MANAGER:
      case JOB_COACH: staff_part(); break;
      case JOB_PLAYER: playing_part(); kind = 1; break;
      case JOB_PLAYER_MANAGER: playing_part(); staff_part(); kind = 3; break;
      case JOB_PLAYER_COACH: playing_part(); staff_part(); break;
      default:
        // The news names the role he actually had.
        if (non_player_data_of(p))
          end_staff_role(p, o);
        else
          code = JOB_PLAYER;
        if (player_data_of(p))
          end_playing_role(p, o);
        else
          code = non_player_data_of(p) ? JOB_COACH : JOB_UNEMPLOYED;
        break;
    }
    previous_job_ = code;
    announce_appointment(p, o, c, kind);
    // National teams are left without touching the contract, since the one he holds may belong to
    // a club he is staying with.
    if (!is_national_team(o) && contract_manager) contract_manager->remove_contract(p);
    left = true;
  }
  // He had no post to give up, or is keeping his club job, so the announcement names no old club.
  if (!left) announce_appointment(p, nullptr, c, 2);
  if (player_data_of(p) && o && !is_national_team(o) && !national && transfer_manager)
    transfer_manager->add_past_transfer(p, c, o, 5, 0, current_date);  // to the new club from the old
  take_post(c, p);
  if (national) {
    if (MANAGER_JOB* j = job(c)) j->start_finance_state = 0;
  } else {
    const PLAYER* pd = player_data_of(p);
    // A new manager who can still play joins the squad if he is good enough for it and there is
    // room. A player of 5000 does so at clubs below 5750 with fewer than 45 players. If no slot is
    // free he stays a manager without a playing role.
    if (pd && c->reputation < pd->current_reputation + 750 && count_squad_players(c, 0, 0) < 45) {
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
        if (c->squad[i] == NO_LINK) {
          c->squad[i] = p->id;
          p->club_job = JOB_PLAYER_MANAGER;
          if (contract_manager) {
            // The old contract goes first, so that he does not end up holding two.
            contract_manager->remove_contract(p);
            contract_manager->add_contract(p, c, -1);
          }
          // He joins without a number; a numbered squad gives him a free one.
          if (squad_manager) {
            squad_manager->set_squad_number(p, c, 0);
            if (squad_manager->club_uses_squad_numbers(c)) squad_manager->assign_squad_numbers(c, p);
          }
          break;
        }
    }
  }
  ++counts_.appointments;
  start_tenure(c);
}
