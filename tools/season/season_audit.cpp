#include "season_audit.h"
#include "season_names.h"
#include "season_nations.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <tuple>
#include <utility>

#include "club/club_records.h"
#include "club/finance.h"
#include "club/club_history.h"
#include "club/hall_of_fame.h"
#include "comp/club_standing.h"
#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/english_shared.h"
#include "comp/fix_man.h"
#include "comp/international/euro_champ_qual.h"
#include "comp/international/wc_europe_league.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp/leagues/usa_mls.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_terms.h"
#include "contracts/fine.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_history.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/staff.h"
#include "game/game_flow.h"
#include "state/game_globals.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "news/club_events.h"
#include "match/match_record.h"
#include "news/media.h"
#include "news/news.h"
#include "news/news_dispatch.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/virtual_staff.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "search/shortlist_manager.h"
#include "season_player_stats.h"
#include "transfer/transfer_manager.h"
#include "game/game_objects.h"

namespace season {

namespace {

bool in_table(int32_t index, int32_t count) { return index >= 0 && index < count; }

std::string comp_where(int32_t record, int year = -1) {
  const char* name = in_table(record, db_comp_count) ? db_comps[record].name : "?";
  return year < 0 ? printed("%s (comp %d)", name, record) : printed("%s %d (comp %d)", name, year, record);
}

std::string club_where(int32_t club) {
  return printed("%s (club %d)", in_table(club, db_club_count) ? db_clubs[club].long_name : "?", club);
}

void fault(AuditFaults& out, const char* what, std::string where, std::string values) {
  out.push_back({what, std::move(where), std::move(values)});
}

// A link that is none (negative) or within its table.
void check_link(AuditFaults& out, int32_t link, int32_t count, const char* table, const std::string& where) {
  if (link >= 0 && link >= count) fault(out, "record_index", where, printed("%s %d of %d", table, link, count));
}

bool moves_up(int outcome) { return outcome == ROW_PROMOTED || outcome == ROW_CHAMPIONS; }

// ---- Tables ----

void check_block(AuditFaults& out, const STAT_BLOCK& b, const char* block, const std::string& where, const LEAGUE& rules,
                 bool plain_points) {
  if (b.won + b.drawn + b.lost != b.played)
    fault(out, "table_played", where, printed("%s won %d + drawn %d + lost %d != played %d", block, b.won, b.drawn, b.lost, b.played));
  const int points = b.won * rules.win_points + b.drawn * rules.draw_points;
  if (plain_points && b.points != points)
    fault(out, "table_points", where,
          printed("%s points %d != %d x %d + %d x %d = %d", block, b.points, b.won, rules.win_points, b.drawn,
               rules.draw_points, points));
}

void check_league(AuditFaults& out, LEAGUE& league) {
  // A stage scores as its parent league does.
  LEAGUE* scorer = as_league_comp(comp_object(league.record_id));
  const LEAGUE& rules = scorer ? *scorer : league;
  const bool plain = (rules.fixture_rules & (TIE_RULE_EXTRA_TIME | TIE_RULE_PENALTIES | TIE_RULE_SHOOT_OUT)) == 0;
  const std::string table = comp_where(league.record_id, league.year) +
                            (league.parent_stage >= 0 ? printed(" stage %d", league.parent_stage) : std::string());
  // A stage whose rows carry their division records keeps neither the played sums nor
  // the balance of its results.
  const auto* division = dynamic_cast<const ENG_LEAGUE*>(scorer);
  bool carried = league.parent_stage >= 0 && division && division->stage_carries_records(league.parent_stage);
  // The European runners-up tables hold one row of each group, counted against
  // that group's first four only: its results do not balance.
  if (const auto* europe = dynamic_cast<const WC_EUROPE_LEAGUE*>(scorer))
    carried = carried || league.parent_stage == europe->runners_up_stage();
  if (dynamic_cast<const EURO_CHAMP_QUAL*>(scorer)) carried = carried || league.parent_stage == EURO_QUAL_RUNNERS_UP_STAGE;
  int won = 0, lost = 0, drawn = 0, goals_for = 0, goals_against = 0;
  std::map<std::pair<int32_t, int>, int> seen;  // a club and its reserve sides have rows of their own
  for (int i = 0; i < league.team_count; ++i) {
    const TABLE_ROW& r = league.rows[i];
    const std::string where = table + " row " + std::to_string(i + 1) + " " + club_where(r.club);
    if (!in_table(r.club, db_club_count)) {
      fault(out, "record_index", where, printed("club %d of %d", r.club, db_club_count));
      continue;
    }
    if (++seen[{int32_t{r.club}, int{r.reserve_side}}] == 2) fault(out, "table_club_twice", where, "the club has two rows");
    const STAT_BLOCK &o = r.overall, &h = r.home, &a = r.away;
    if (league.match_rounds > 0 && o.played > league.match_rounds)
      fault(out, "table_played", where, printed("played %d of %d matches", o.played, league.match_rounds));
    if (carried) continue;
    check_block(out, r.overall, "overall", where, rules, plain);
    check_block(out, r.home, "home", where, rules, plain);
    check_block(out, r.away, "away", where, rules, plain);
    const std::pair<const char*, std::pair<int, int>> columns[] = {
        {"played", {+o.played, h.played + a.played}},      {"won", {+o.won, h.won + a.won}},
        {"drawn", {+o.drawn, h.drawn + a.drawn}},          {"lost", {+o.lost, h.lost + a.lost}},
        {"for", {+o.goals_for, h.goals_for + a.goals_for}}, {"against", {+o.goals_against, h.goals_against + a.goals_against}},
        {"points", {+o.points, h.points + a.points}}};
    for (const auto& [name, pair] : columns)
      if (pair.first != pair.second)
        fault(out, "table_home_away", where, printed("%s overall %d != home + away %d", name, pair.first, pair.second));
    won += o.won, lost += o.lost, drawn += o.drawn;
    goals_for += o.goals_for, goals_against += o.goals_against;
  }
  if (carried) return;
  // The major league's conference tables count the games between them for each side's
  // clubs only: its three tables balance together, not one by one.
  if (auto* mls = dynamic_cast<USA_MLS*>(scorer)) {
    if (&league != mls) return;
    won = lost = drawn = goals_for = goals_against = 0;
    for (int k = 0; k < 3; ++k)
      for (int i = 0; mls->conference(k) && mls->conference(k)->rows && i < mls->conference(k)->team_count; ++i) {
        const STAT_BLOCK& o = mls->conference(k)->rows[i].overall;
        won += o.won, lost += o.lost, drawn += o.drawn;
        goals_for += o.goals_for, goals_against += o.goals_against;
      }
  }
  if (goals_for != goals_against)
    fault(out, "table_goals", table, printed("goals for %d != goals against %d", goals_for, goals_against));
  if (plain && (won != lost || drawn % 2 != 0))
    fault(out, "table_results", table, printed("won %d, lost %d, drawn %d", won, lost, drawn));
}

// ---- Cups ----

void check_cup(AuditFaults& out, CUP& cup) {
  const std::string name = comp_where(cup.record_id, cup.year) +
                           (cup.parent_stage >= 0 ? printed(" stage %d", cup.parent_stage) : std::string());
  for (int t = 0; cup.cup_teams && t < cup.team_count; ++t)
    check_link(out, cup.cup_teams[t].club, db_club_count, "club", name + printed(" team %d", t));
  if (!cup.rounds || !cup.tie_table) return;
  for (int r = 0; r < cup.round_count; ++r) {
    const CUP_TIE* ties = cup.ties_of(r);
    if (!ties) continue;
    // A round is over once the cup is, or a fortnight after the next round's date: its
    // replays come before the next round's ties.
    const bool over = cup.finished || (r + 1 < cup.round_count && r + 1 < cup.drawn_rounds &&
                                       cup.round_match_date(r + 1).add_days(14).is_before(current_date));
    int entered = 0, winners = 0;
    for (int t = 0; t < cup.rounds[r].tie_count; ++t) {
      const CUP_TIE& tie = ties[t];
      const int16_t a = tie.team_a, b = tie.team_b;
      if (a < 0 && b < 0) continue;
      ++entered;
      const std::string where = name + printed(" round %d tie %d", r + 1, t + 1);
      bool decided = false;
      if (tie.next_tie == -1) {
        for (int16_t team : {a, b})
          if (team >= 0 && team < cup.team_count &&
              (cup.cup_teams[team].status == CUP_TEAM_WINNER || cup.cup_teams[team].status == CUP_TEAM_THIRD))
            decided = true;
      } else if (const CUP_TIE* next = cup.tie_at(tie.next_round, tie.next_tie)) {
        const int16_t placed = tie.next_slot_a == 1 ? next->team_a : next->team_b;
        decided = placed >= 0 && (placed == a || placed == b);
        if (placed >= 0 && !decided)
          fault(out, "cup_winner", where, printed("team %d goes on from a tie of teams %d and %d", placed, a, b));
      }
      winners += decided ? 1 : 0;
    }
    if (over && winners != entered)
      fault(out, "cup_round_winners", name + printed(" round %d", r + 1), printed("ties %d, winners %d", entered, winners));
  }
}

// ---- Squads, staff and people ----

// A player away on loan stays on his own club's list while he plays for the borrower. A B
// team's players hold their contracts with its first team.
bool listed_at_both_ends_of_his_loan(int32_t person, int32_t club, int32_t other) {
  if (!contract_manager) return false;
  const STAFF_CONTRACT* main = contract_manager->get_contract(&db_staff[person]);
  const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(&db_staff[person]);
  auto holds = [main](int32_t c) {
    const CLUB* paying = paying_club_of(&db_clubs[c]);
    return main->club == c || (paying && main->club == paying->id);
  };
  return main && loan && ((holds(club) && loan->club == other) || (holds(other) && loan->club == club));
}

void check_clubs(AuditFaults& out) {
  std::vector<int32_t> squad_of(static_cast<std::size_t>(std::max(db_staff_count, 0)), -1);
  std::vector<int32_t> staff_of(squad_of.size(), -1);
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& club = db_clubs[c];
    const std::string where = club_where(c);
    check_link(out, club.nation, db_nation_count, "nation", where);
    check_link(out, club.division, db_comp_count, "division", where);
    check_link(out, club.stadium, db_stadium_count, "stadium", where);
    // A national or all-star side's squad lists players of other clubs.
    if (is_national_or_all_star_team(&club)) continue;
    FOR_EACH_LINK(club.squad, k) {
      const int32_t p = club.squad[k];
      if (p < 0) continue;
      if (!in_table(p, db_staff_count)) {
        fault(out, "record_index", where, printed("squad place %d: person %d of %d", static_cast<int>(k), p, db_staff_count));
        continue;
      }
      int32_t& other = squad_of[static_cast<std::size_t>(p)];
      if (other >= 0 && !listed_at_both_ends_of_his_loan(p, other, c))
        fault(out, "squad_twice", printed("person %d", p), club_where(other) + " and " + where);
      other = c;
      const STAFF& s = db_staff[p];
      const int age = s.birth_date.is_after(current_date) ? -1 : staff_age_on(&s, current_date);
      if (s.player_data >= 0 && (age < 14 || age > 50))
        fault(out, "age_range", printed("person %d", p), printed("a player of %d in the squad of %s", age, where.c_str()));
    }
    // The packed record's links are copied, not bound.
    std::vector<int32_t> staff = {+club.chairman, +club.manager, +club.assistant_manager};
    FOR_EACH_LINK(club.directors, k) staff.push_back(+club.directors[k]);
    FOR_EACH_LINK(club.coaches, k) staff.push_back(+club.coaches[k]);
    FOR_EACH_LINK(club.scouts, k) staff.push_back(+club.scouts[k]);
    FOR_EACH_LINK(club.physios, k) staff.push_back(+club.physios[k]);
    std::sort(staff.begin(), staff.end());
    staff.erase(std::unique(staff.begin(), staff.end()), staff.end());
    for (const int32_t p : staff) {
      if (p < 0) continue;
      if (!in_table(p, db_staff_count)) {
        fault(out, "record_index", where, printed("staff person %d of %d", p, db_staff_count));
        continue;
      }
      int32_t& other = staff_of[static_cast<std::size_t>(p)];
      if (other >= 0 && other != c) fault(out, "staff_twice", printed("person %d", p), club_where(other) + " and " + where);
      other = c;
    }
  }
}

// A club's continental competition is -1 or one that runs and holds it: one at a time,
// cleared when the club leaves. A club waiting for its round (a champions-cup club of the
// first phase while the qualifying runs) is on the competition's entrant list; one that
// has not drawn its field yet (a group phase before its selection day) holds nobody, so
// any club may wait for it.
bool holds_club(COMP& comp, const CLUB& club) {
  for (int i = 0; comp.entrants && i < comp.entrant_count; ++i)
    if (comp.entrants[i].club == club.id) return true;
  if (comp.find_team(&club)) return true;
  bool drawn = comp.team_count > 0;
  for (int32_t i = 0; !drawn && i <= comp.last_stage; ++i) drawn = comp.get_stage(i) != nullptr;
  return !drawn;
}

void check_continental_places(AuditFaults& out) {
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    const int32_t comp_id = club.european_comp;
    if (comp_id < 0 || is_national_or_all_star_team(&club)) continue;
    COMP* comp = comp_object(comp_id);
    if (!comp) fault(out, "continental_place", club_where(c), printed("competition %d does not run", comp_id));
    else if (!holds_club(*comp, club)) fault(out, "continental_place", club_where(c), comp_where(comp_id) + " does not hold the club");
  }
}

}  // namespace

// Every club and national team has its job record with the four confidences in 1..10000
// (the boards' weekly review and the requests move them).
void check_job_confidences(AuditFaults& out) {
  for (int32_t c = 0; c < db_club_count; ++c) {
    const MANAGER_JOB* job = manager_manager ? manager_manager->job(&db_clubs[c]) : nullptr;
    if (!job) {
      fault(out, "job_record", club_where(c), "no job record");
      continue;
    }
    const int values[] = {job->job_security, job->supporter_confidence, job->player_confidence, job->general_confidence};
    for (int k = 0; k < CONFIDENCE_VALUES; ++k)
      if (values[k] < 1 || values[k] > 10000)
        fault(out, "job_confidence", club_where(c), printed("confidence %d is %d", k, values[k]));
  }
}

namespace {

// The confidences, and every manager slot names a person whose club (national team) it is.
void check_jobs(AuditFaults& out) {
  check_job_confidences(out);
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    const std::string where = club_where(c);
    const STAFF* m = staff_at(club.manager);
    if (!m) continue;
    const bool national = is_national_team(&club);
    const int32_t link = national ? m->national_team : m->club;
    if (link != c)
      fault(out, "manager_link", where,
            printed("manager %d has %s %d", m->id, national ? "national team" : "club", link));
  }
}

// The job market: nobody manages two clubs (a national team beside a club is allowed),
// every manager taken on since the start has his job change in the club's log, every job
// change of a club's log since the start stands in the person's log too (while his record
// is still his), the present manager's in the chairman's (one who was in the chair by
// then), and no appointment waits on a club or person that is gone.
void check_job_market(AuditFaults& out) {
  if (!manager_manager) return;
  std::map<int32_t, int32_t> managed;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    if (staff_records)
      for (const CLUB_LOG_ENTRY& e : staff_records->club_entries(c)) {
        if (e.kind != LOG_JOB_CHANGE || e.date.is_before(game_start_date)) continue;
        int32_t person = -1;
        std::memcpy(&person, e.payload, 4);
        // A retired man's record may be given to a new person, whose log starts afresh: the
        // club's entry, which keeps the names of the man it was, is no longer his to show.
        int32_t names[3] = {};
        std::memcpy(names, e.payload + 4, sizeof names);
        const STAFF* now = staff_at(person);
        if (now && (names[0] != now->first_name || names[1] != now->second_name || names[2] != now->common_name))
          continue;
        bool own = false;
        for (const STAFF_LOG_ENTRY& p : staff_records->person_entries(person))
          own = own || (p.kind == LOG_JOB_CHANGE && p.club == c && p.date.same_day_as(e.date) &&
                        p.payload[0] == e.payload[16]);
        if (!own) fault(out, "job_unlogged", printed("person %d", person), club_where(c) + " on " + date_text(e.date));
      }
    const STAFF* m = staff_at(club.manager);
    if (!m || is_national_team(&club)) continue;
    const auto [it, fresh] = managed.emplace(+m->id, c);
    if (!fresh) fault(out, "manages_two", printed("person %d", m->id), club_where(it->second) + " and " + club_where(c));
    if (staff_records && !m->club_job_date.is_before(game_start_date)) {
      bool logged = false;
      for (const CLUB_LOG_ENTRY& e : staff_records->club_entries(c)) {
        int32_t person = -1;
        std::memcpy(&person, e.payload, 4);
        logged = logged || (e.kind == LOG_JOB_CHANGE && person == m->id);
      }
      if (!logged) fault(out, "job_unlogged", club_where(c), printed("manager %d", m->id));
      // A chairman who took the chair after the manager's appointment (one replaced on
      // retiring starts his log afresh) was never told of it.
      const STAFF* chair = staff_at(club.chairman);
      if (chair && !chair->club_job_date.is_after(m->club_job_date)) {
        bool told = false;
        for (const STAFF_LOG_ENTRY& e : staff_records->person_entries(club.chairman)) {
          int32_t person = -1;
          std::memcpy(&person, e.payload + 4, 4);
          told = told || (e.kind == LOG_CHAIRMAN_JOB_CHANGE && e.club == c && person == m->id);
        }
        if (!told) fault(out, "job_unlogged", printed("chairman %d", +club.chairman), printed("manager %d", m->id));
      }
    }
  }
  for (const JOB_APPOINTMENT& a : manager_manager->appointments())
    if (!club_at(a.club) || !staff_at(a.appointee)) fault(out, "appointment_link", printed("club %d", a.club), printed("person %d", a.appointee));
}

void check_people(AuditFaults& out) {
  if (current_date.is_before(game_start_date))
    fault(out, "date_range", "the game", "today " + date_text(current_date) + " before the start " + date_text(game_start_date));
  for (int32_t p = 0; p < db_staff_count - HUMAN_SEATS; ++p) {
    const STAFF& s = db_staff[p];
    const std::string where = printed("person %d", p);
    check_link(out, s.club, db_club_count, "club", where);
    check_link(out, s.nationality, db_nation_count, "nation", where);
    check_link(out, s.player_data, db_player_count, "player", where);
    if (s.birth_date.is_after(current_date)) {
      fault(out, "date_range", where, "born " + date_text(s.birth_date) + " after today");
      continue;
    }
    // The ages move on in the day's passes: after the last one the date is already the next day's.
    const int age = staff_age_on(&s, current_date);
    if (s.age != age && s.age != staff_age_on(&s, current_date.subtract_days(1)))
      fault(out, "age", where, printed("age %d, %d by the birth date", s.age, age));
  }
}

// The retirement lists and the people they touch: each entry names a person once, a
// retired person waiting for his regen holds no job, squad place, national squad or
// contract, no two active people share a playing or staff record, and the season's regens
// came out at the ages they are made at.
void check_retirements(AuditFaults& out) {
  if (!player_regen) return;
  std::set<int32_t> seen;
  for (const RETIREMENT_CANDIDATE& e : player_regen->candidates()) {
    const std::string where = printed("retirement candidate %d", e.staff_id);
    if (!staff_at(e.staff_id) || !seen.insert(+e.staff_id).second)
      fault(out, "retirement_entry", where, "unknown or twice");
    else if (e.retire_date.is_before(e.announce_date))
      fault(out, "retirement_dates", where, date_text(e.retire_date) + " before " + date_text(e.announce_date));
  }
  std::set<int32_t> queued;
  for (const REGEN_QUEUE_ENTRY& e : player_regen->queue())
    if (!staff_at(e.staff_id) || !queued.insert(+e.staff_id).second)
      fault(out, "regen_entry", printed("regen queue %d", e.staff_id), "unknown or twice");
  std::set<int32_t> in_squads;
  for (int32_t c = 0; c < db_club_count; ++c) FOR_EACH_LINK(db_clubs[c].squad, k) in_squads.insert(+db_clubs[c].squad[k]);
  std::map<int32_t, int32_t> players, staff;
  for (int32_t p = 0; p < db_staff_count; ++p) {
    const STAFF& s = db_staff[p];
    if (PLAYER_REGEN::retirement_state(&s) == RETIREMENT_RETIRED) {
      if (club_at(s.club) || club_at(s.national_team) || s.club_job != 0 || s.national_job != 0 || in_squads.count(p) ||
          main_contract_of(&s))
        fault(out, "retired_active", printed("person %d", p),
              printed("club %d team %d jobs %d %d contract %d", s.club, s.national_team, +s.club_job, +s.national_job,
                      main_contract_of(&s) ? 1 : 0));
      continue;
    }
    if (s.player_data >= 0 && !players.emplace(+s.player_data, p).second)
      fault(out, "shared_record", printed("person %d", p), printed("player record %d of person %d", s.player_data, players[+s.player_data]));
    if (s.non_player_data >= 0 && !staff.emplace(+s.non_player_data, p).second)
      fault(out, "shared_record", printed("person %d", p),
            printed("staff record %d of person %d", s.non_player_data, staff[+s.non_player_data]));
  }
  const REGEN_COUNTS& n = player_regen->counts;
  if (n.regenerated && (n.regen_age_total < 15 * n.regenerated || n.regen_age_total > 27 * n.regenerated))
    fault(out, "regen_ages", "the regens", printed("%d regens, ages adding to %d", n.regenerated, n.regen_age_total));
}

// Every national squad within its size, each member a person of the table of the nation
// by his first or second nationality, recorded in the team that holds him, and in no other
// place of that nation's or another nation's teams; every club's call-ups within their
// capacity.
void check_national_teams(AuditFaults& out) {
  if (!national_teams || db_nation_count <= 0) return;
  std::map<int32_t, int32_t> held;  // person -> the team of his first place
  for (int32_t nation = 0; nation < db_nation_count; ++nation)
    for (int squad_team = 0; squad_team < 2; ++squad_team) {
      const int32_t t = squad_team == 0 ? first_national_team_index(nation) : second_national_team_index(nation);
      if (!in_table(t, db_club_count)) continue;
      const CLUB& team = db_clubs[t];
      int members[2] = {};
      for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
        const int32_t p = team.squad[k];
        if (p == NO_LINK || is_generated_person(p)) continue;
        const std::string where = club_where(t) + printed(" place %d", k);
        if (!in_table(p, db_staff_count)) {
          fault(out, "national_member", where, printed("person %d outside the table", p));
          continue;
        }
        const STAFF& s = db_staff[p];
        if (s.national_team != t) continue;  // a place the next pick empties
        const auto [it, fresh] = held.emplace(p, t);
        if (!fresh)
          fault(out, "national_twice", where, printed("person %d also in %s", p, db_clubs[it->second].short_name));
        if (s.nationality != nation && s.second_nationality != nation)
          fault(out, "national_eligible", where, printed("person %d of nations %d and %d", p, +s.nationality, +s.second_nationality));
        // The age limit holds on the day the squad was picked: an Olympic squad's player of
        // 23 may have his birthday during the tournament.
        if (squad_team == 1) {
          const DATE picked = national_teams->squad_selected_date(nation, 2);
          const int age = picked.same_day_as(DATE{}) ? s.age : staff_age_on(&s, picked);
          if (age > 23) fault(out, "national_age", where, printed("person %d aged %d when picked", p, age));
        }
        if (s.squad_flags & SQUAD_NATIONAL_B)
          ++members[1];
        else if (s.squad_flags & SQUAD_NATIONAL)
          ++members[0];
      }
      const int most[2] = {national_teams->squad_size(&team, 0), squad_team == 0 ? national_teams->squad_size(&team, 1) : 0};
      for (int b = 0; b < 2; ++b)
        if (members[b] > most[b])
          fault(out, "national_size", club_where(t), printed("%d members in a squad of %d%s", members[b], most[b], b ? " ('B')" : ""));
    }
  for (int32_t c = 0; c < db_club_count - 2 * db_nation_count; ++c) {
    const std::vector<CALL_UP_DATE> dates = national_teams->call_ups(c);
    if (dates.size() > static_cast<std::size_t>(CALL_UP_DATES_MOST))
      fault(out, "call_ups", club_where(c), printed("%d dates", static_cast<int>(dates.size())));
    for (const CALL_UP_DATE& d : dates)
      if (d.players < 0) fault(out, "call_ups", club_where(c), printed("%d players", +d.players));
  }
}

// ---- Contracts ----

}  // namespace

namespace {
// What has rolled out of the ledgers since the audit began.
MarketBooks g_dropped_books;
void books_dropped(const FINANCE_TOTALS& t) {
  g_dropped_books.bought += t.players_bought;
  g_dropped_books.sold += t.players_sold;
}
}  // namespace

MarketBooks market_books() {
  MarketBooks books;
  if (!finance) return books;
  // A second side books into its first team's ledger: each ledger is counted once.
  for (int32_t c = 0; c < db_club_count; ++c)
    if (const CLUB_FINANCE* ledger = finance->own_record(&db_clubs[c])) {
      books.bought += ledger->this_season.players_bought + ledger->last_season.players_bought;
      books.sold += ledger->this_season.players_sold + ledger->last_season.players_sold;
    }
  return books;
}

namespace {

// Each contract names its holder and a club; its kind, mood, squad status, clauses and
// money are within their ranges; a loan is with another club than his main contract's;
// every player in a club's squad is bound to it (or its linked side) by a contract.
// The transfer market: every fee booked on both sides, every ended loan's player back at
// his club, and every fee move's player under contract with his buyer until he moves on.
void check_transfer_market(AuditFaults& out) {
  if (finance) {
    // Each side's fee is counted until it has left both books: nations roll on their own days.
    const MarketBooks books = market_books();
    const int64_t bought = books.bought + g_dropped_books.bought, sold = books.sold + g_dropped_books.sold;
    if (bought != sold)
      fault(out, "market_balance", "the clubs' books",
            printed("bought %lld, sold %lld", static_cast<long long>(bought), static_cast<long long>(sold)));
  }
  if (!transfer_manager || !contract_manager) return;
  // A retired player's record may be given to a new young player: the moves of the man
  // who held it before are not his.
  auto his = [](const PAST_TRANSFER& t) {
    const STAFF& s = db_staff[t.person];
    return t.names[0] == s.first_name && t.names[1] == s.second_name && t.names[2] == s.common_name;
  };
  std::map<int32_t, PAST_TRANSFER> latest;
  for (const PAST_TRANSFER& t : transfer_manager->past_transfers())
    if (t.person >= 0 && t.person < db_staff_count && his(t)) latest[+t.person] = t;
  for (const auto& [p, t] : latest) {
    if (p < 0 || p >= db_staff_count) continue;
    STAFF* person = &db_staff[p];
    const STAFF_CONTRACT* main = contract_manager->get_contract(person);
    if (!main || contract_manager->get_loan_contract(person)) continue;
    const std::string where = printed("person %d", p);
    if (t.kind == PAST_TRANSFER_LOAN && !contract_manager->get_contract_with_club(person, club_at(person->club)))
      fault(out, "loan_not_back", where, printed("at club %d, his contract with club %d", +person->club, +main->club));
    if ((t.kind == PAST_TRANSFER_FEE || t.kind == PAST_TRANSFER_EXCHANGE) && t.fee > 0 &&
        !contract_manager->get_contract_with_club(person, club_at(t.buyer)))
      fault(out, "fee_move_contract", where, printed("bought by club %d, his contract with club %d", +t.buyer, +main->club));
  }
}

// The absences and fines: each absence and missed-training entry names a person of the
// table whose flag is set, once; every fine record and coach's report people of the table;
// a count for each club, each within its most; every list within its capacity.
void check_conduct(AuditFaults& out) {
  if (awol_manager) {
    const std::vector<uint8_t>& flags = awol_manager->flags();
    if (static_cast<int32_t>(flags.size()) != db_staff_count)
      fault(out, "awol_flags", "the absences", printed("%d flags for %d people", static_cast<int>(flags.size()), db_staff_count));
    auto entry = [&](int32_t p, uint8_t bit, const char* list, std::set<int32_t>& seen) {
      if (!in_table(p, db_staff_count) || p >= static_cast<int32_t>(flags.size()) || !(flags[static_cast<std::size_t>(p)] & bit))
        fault(out, "awol_entry", printed("person %d", p), printed("%s entry without its mark", list));
      if (!seen.insert(p).second) fault(out, "awol_entry", printed("person %d", p), printed("two %s entries", list));
    };
    std::set<int32_t> absent, missing;
    for (const AWOL_ABSENCE& a : awol_manager->absences()) entry(a.person, AWOL_ABSENT, "absence", absent);
    for (const AWOL_MISSED_TRAINING& m : awol_manager->missed_training()) entry(m.person, AWOL_MISSING_TRAINING, "missed-training", missing);
    for (std::size_t p = 0; p < flags.size(); ++p) {
      if ((flags[p] & AWOL_ABSENT) && !absent.count(static_cast<int32_t>(p)))
        fault(out, "awol_mark", printed("person %d", static_cast<int>(p)), "absent without an entry");
      if ((flags[p] & AWOL_MISSING_TRAINING) && !missing.count(static_cast<int32_t>(p)))
        fault(out, "awol_mark", printed("person %d", static_cast<int>(p)), "missing training without an entry");
    }
    for (const AWOL_FITNESS_WORRY& w : awol_manager->fitness_worries())
      if (!in_table(w.person, db_staff_count) || (w.club != -1 && !in_table(w.club, db_club_count)))
        fault(out, "awol_worry", printed("person %d", +w.person), printed("club %d", +w.club));
    for (const std::size_t n : {awol_manager->absences().size(), awol_manager->missed_training().size(),
                                awol_manager->fitness_worries().size()})
      if (n > static_cast<std::size_t>(AWOL_MOST_ENTRIES))
        fault(out, "awol_capacity", "the absences", printed("a list of %d entries", static_cast<int>(n)));
  }
  if (fine_manager) {
    if (static_cast<int32_t>(fine_manager->club_counts().size()) != db_club_count)
      fault(out, "fine_counts", "the fines",
            printed("%d counts for %d clubs", static_cast<int>(fine_manager->club_counts().size()), db_club_count));
    for (std::size_t c = 0; c < fine_manager->club_counts().size(); ++c)
      if (fine_manager->club_counts()[c] > FINE_MOST_COUNT)
        fault(out, "fine_count", club_where(static_cast<int32_t>(c)), printed("count %d", +fine_manager->club_counts()[c]));
    for (const FINE_RECORD& r : fine_manager->records())
      if (!in_table(r.person, db_staff_count) || r.reason > FINE_ABSENT || r.justified > 1)
        fault(out, "fine_record", printed("person %d", +r.person), printed("reason %d, justified %d", +r.reason, +r.justified));
    for (const COACH_REACTION& r : fine_manager->coach_reactions())
      if (!in_table(r.coach, db_staff_count) || !in_table(r.player, db_staff_count) || r.kind < 1 || r.kind > 2)
        fault(out, "fine_report", printed("person %d", +r.player), printed("coach %d, kind %d", +r.coach, +r.kind));
    for (const std::size_t n : {fine_manager->records().size(), fine_manager->coach_reactions().size()})
      if (n > static_cast<std::size_t>(FINE_MOST_RECORDS))
        fault(out, "fine_capacity", "the fines", printed("a list of %d entries", static_cast<int>(n)));
  }
}

// Work permits and deferred payments: every permit names a person who is marked as its
// holder, once, in person order, of a nation of the UK and Irish region; every deferred
// record names its player and valid clubs, and every mark its record.
void check_permits_and_payments(AuditFaults& out) {
  if (!transfer_manager) return;
  TRANSFER_MANAGER& m = *transfer_manager;
  int32_t last = -1;
  for (const WORK_PERMIT& p : m.work_permits()) {
    const std::string where = printed("permit of person %d", +p.person);
    if (!in_table(p.person, db_staff_count)) {
      fault(out, "permit_person", where, printed("person %d of %d", +p.person, db_staff_count));
      continue;
    }
    if (p.person <= last) fault(out, "permit_order", where, printed("after person %d", last));
    last = p.person;
    const STAFF_TRANSFER_INFO* info = m.staff_info(p.person);
    if (!info || !(info->flags & STAFF_INFO_PERMIT)) fault(out, "permit_mark", where, "holder not marked");
    if (!in_table(p.nation, db_nation_count) || db_nations[p.nation].region != WORK_PERMIT_REGION)
      fault(out, "permit_nation", where, printed("nation %d", +p.nation));
  }
  for (int32_t p = 0; p < db_staff_count; ++p) {
    const STAFF_TRANSFER_INFO* info = m.staff_info(p);
    if (info && (info->flags & STAFF_INFO_PERMIT) && !m.find_work_permit(&db_staff[p]))
      fault(out, "permit_mark", printed("person %d", p), "marked without a permit");
  }
  auto club_ok = [](int32_t c) { return in_table(c, db_club_count); };
  for (const INSTALMENT& r : m.instalments())
    if (!club_ok(r.payer) || !club_ok(r.payee) || r.months_left <= 0 || r.amount < 0)
      fault(out, "instalment_record", printed("instalment %d to %d", +r.payer, +r.payee),
            printed("%d a month, %d months left", +r.amount, +r.months_left));
  std::map<int32_t, uint8_t> owed;
  for (const SELL_ON_FEE& r : m.sell_on_fees()) {
    if (!in_table(r.person, db_staff_count) || !club_ok(r.owing_club) || !club_ok(r.owed_club))
      fault(out, "sell_on_record", printed("sell-on of person %d", +r.person),
            printed("owed by club %d to club %d", +r.owing_club, +r.owed_club));
    owed[+r.person] |= STAFF_INFO_SELL_ON;
  }
  const struct {
    const std::vector<APPEARANCE_MONEY>* records;
    uint8_t mark;
  } money[] = {{&m.league_appearance_money(), STAFF_INFO_LEAGUE_MONEY},
               {&m.international_appearance_money(), STAFF_INFO_CAPS_MONEY}};
  for (const auto& kind : money)
    for (const APPEARANCE_MONEY& r : *kind.records) {
      if (!in_table(r.person, db_staff_count) || !club_ok(r.owed_club))
        fault(out, "appearance_record", printed("appearance money of person %d", +r.person),
              printed("owed to club %d", +r.owed_club));
      owed[+r.person] |= kind.mark;
    }
  for (const auto& [person, marks] : owed) {
    const STAFF_TRANSFER_INFO* info = m.staff_info(person);
    if (info && (info->flags & marks) != marks)
      fault(out, "deferred_mark", printed("person %d", person), printed("records %d, marks %d", marks, +info->flags));
  }
}

void check_contracts(AuditFaults& out) {
  if (!contract_manager) return;
  for (int32_t p = 0; p < db_staff_count; ++p) {
    STAFF* person = &db_staff[p];
    const std::string where = printed("person %d", p);
    const STAFF_CONTRACT* main = contract_manager->get_contract(person);
    const STAFF_CONTRACT* loan = contract_manager->get_loan_contract(person);
    for (const STAFF_CONTRACT* held : {main, loan}) {
      if (!held || held->club < 0) continue;
      const STAFF_CONTRACT c = *held;
      if (c.person != p || c.club >= db_club_count)
        fault(out, "contract_holder", where, printed("contract of person %d with club %d", +c.person, +c.club));
      const int type = contract_type(c);
      if (type < CONTRACT_ROLLING || type > CONTRACT_LOAN_ENDING || (held == loan) != (type == CONTRACT_LOAN || type == CONTRACT_LOAN_ENDING))
        fault(out, "contract_type", where, printed("type %d in the %s slot", type, held == loan ? "loan" : "main"));
      if (c.happiness < -100 || c.happiness > 100 || c.satisfaction < -100 || c.satisfaction > 100)
        fault(out, "contract_happiness", where, printed("happiness %d, satisfaction %d", +c.happiness, +c.satisfaction));
      if (squad_status(c) > SQUAD_STATUS_NOT_NEEDED + 1)
        fault(out, "contract_status", where, printed("squad status %d", squad_status(c)));
      if (c.wage < 0 || c.signing_fee < 0 || c.release_fee < 0)
        fault(out, "contract_money", where, printed("wage %d, signing fee %d, release fee %d", +c.wage, +c.signing_fee, +c.release_fee));
      for (uint8_t r : c.release_clauses)
        if (r > 2) fault(out, "contract_clause", where, printed("clause state %d", +r));
    }
    if (main && loan && main->club >= 0 && main->club == loan->club)
      fault(out, "contract_shared", where, printed("main and loan contracts both with club %d", +main->club));
    if (main && main->club >= 0 && player_data_of(person) && person->wage != main->wage)
      fault(out, "contract_wage", where, printed("wage %d, contract's %d", +person->wage, +main->wage));
  }
  // The open and set-aside offers name a person and club of the tables; a decision names a
  // person unless handled.
  for (const std::vector<CONTRACT_OFFER>* list : {&contract_manager->open_offers(), &contract_manager->suspended_offers()})
    for (const CONTRACT_OFFER& o : *list)
      if (!in_table(o.terms.person, db_staff_count) || !in_table(o.terms.club, db_club_count))
        fault(out, "contract_offer", printed("person %d", +o.terms.person), printed("offer from club %d", +o.terms.club));
  for (const DECISION_DATE& d : contract_manager->decision_dates())
    if (d.person != -1 && !in_table(d.person, db_staff_count))
      fault(out, "contract_decision", printed("person %d", +d.person), "decision of no person of the table");
  // A slot that names a person is his main or his loan contract, never a second one.
  for (int32_t i = 0; i < contract_manager->contract_count(); ++i) {
    const int32_t p = contract_manager->contract_slot(i)->person;
    if (p == -1) continue;
    if (!in_table(p, db_staff_count) || p >= staff_runtime_count) {
      fault(out, "contract_slot", printed("slot %d", i), printed("names person %d", p));
      continue;
    }
    const STAFF_RUNTIME& r = staff_runtime[p];
    if (r.main_contract != i && r.loan_contract != i)
      fault(out, "contract_second", printed("person %d", p), printed("slot %d besides his main %d and loan %d", i,
                                                                      +r.main_contract, +r.loan_contract));
  }
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB* club = &db_clubs[c];
    if (is_national_team(club) || !comp_object(club->division)) continue;
    FOR_EACH_LINK(club->squad, k) {
      const int32_t p = club->squad[k];
      if (!in_table(p, db_staff_count)) continue;
      if (!contract_manager->get_contract_with_club(&db_staff[p], club))
        fault(out, "contract_missing", printed("person %d", p), "in the squad of " + club_where(c) + " without a contract");
    }
  }
}

void check_injuries_and_bans(AuditFaults& out) {
  if (injury_manager)
    for (int32_t p = 0; p < db_staff_count; ++p) {
      const PERSON_INJURY_STATE* s = injury_manager->person_state(p);
      if (s && s->current_injury >= injury_manager->slot_count())
        fault(out, "injury_link", printed("person %d", p), printed("injury slot %d of %d", s->current_injury, injury_manager->slot_count()));
    }
  if (!discipline) return;
  if (discipline->people() != db_staff_count)
    fault(out, "ban_link", "the discipline", printed("%d people for %d in the world", discipline->people(), db_staff_count));
  for (int b = 0; b < discipline->ban_count(); ++b) {
    const BAN* ban = discipline->ban_at(b);
    if (!ban || ban->is_free()) continue;
    for (uint8_t body : ban->bodies)
      if (body != BODY_NONE && body >= RULING_BODIES) fault(out, "ban_link", printed("ban %d", b), printed("body %d", body));
  }
  for (const WORLD_BAN& w : discipline->world_bans()) {
    check_link(out, w.person, db_staff_count, "person", "a world ban");
    check_link(out, w.nation, db_nation_count, "nation", "a world ban");
  }
  for (const DETACHED_SLOT& d : discipline->detached_slots())
    check_link(out, d.person, db_staff_count, "person", "a detached ban slot");
}

// Each active seat's ring: its unread count is its unread items, it holds at most 100,
// and the store's key counter has given every key.
void check_news(AuditFaults& out) {
  if (!news) return;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    if (!m || m->seat_state != SEAT_ACTIVE) continue;
    const std::vector<NEWS_ITEM> ring = news->copy_category(m, 0);
    const std::string where = printed("seat %d", seat);
    int unread = 0;
    for (const NEWS_ITEM& it : ring) {
      unread += it.read == 0;
      if (it.key > news->key_counter())
        fault(out, "news_key", where, printed("key %d above the counter %d", +it.key, news->key_counter()));
    }
    if (unread != news->count_unread(m, 0))
      fault(out, "news_unread", where, printed("%d unread items, counted %d", unread, news->count_unread(m, 0)));
    if (ring.size() > NEWS_RING_SIZE) fault(out, "news_ring", where, printed("%d items", static_cast<int>(ring.size())));
  }
}

// Every story and interest of the press names a person and a club of the tables (or none),
// and both tables stand in their order.
void check_media(AuditFaults& out) {
  if (!media) return;
  auto person = [](int32_t p) { return p == -1 || in_table(p, db_staff_count); };
  auto club = [](int32_t c) { return c == -1 || in_table(c, db_club_count); };
  const std::vector<MEDIA_STORY>& stories = media->stories();
  for (std::size_t i = 0; i < stories.size(); ++i) {
    const MEDIA_STORY& r = stories[i];
    if (!person(r.person) || !club(r.club))
      fault(out, "media_story", printed("story %d", static_cast<int>(i)), printed("person %d club %d", r.person, r.club));
    if (i == 0) continue;
    // By value: the records are packed.
    auto order = [](const MEDIA_STORY& s) {
      return std::make_tuple(int32_t{s.person}, int32_t{s.club}, int32_t{s.news_type}, int8_t{s.story_kind});
    };
    if (order(stories[i - 1]) > order(r))
      fault(out, "media_story_order", printed("story %d", static_cast<int>(i)), "before the one ahead of it");
  }
  const std::vector<TRANSFER_INTEREST>& interests = media->interests();
  for (std::size_t i = 0; i < interests.size(); ++i) {
    const TRANSFER_INTEREST& r = interests[i];
    if (!person(r.person) || !club(r.club))
      fault(out, "media_interest", printed("interest %d", static_cast<int>(i)),
            printed("person %d club %d", r.person, r.club));
    if (i > 0 && compare_person_club(interests[i - 1].person, interests[i - 1].club, r.person, r.club) > 0)
      fault(out, "media_interest_order", printed("interest %d", static_cast<int>(i)), "before the one ahead of it");
  }
}

// Every seat's settings within the ranges the reader of "human_manager.dat" checks: the
// team slot, the squad selections and holiday picks, the nickname lists and both counts.
void check_seats(AuditFaults& out) {
  if (!human_manager) return;
  auto person = [](int32_t p) { return p == -1 || in_table(p, db_staff_count); };
  int holidays = 0, absent = 0;
  for (int seat = 0; seat < human_manager->record_count(); ++seat) {
    HUMAN_MANAGER_RECORD* r = human_manager->record_at_seat(seat);
    const std::string where = printed("seat %d", seat);
    holidays += r->on_holiday != 0;
    absent += r->not_playing != 0;
    if (r->current_team_slot >= HUMAN_TEAM_SLOTS) fault(out, "seat_slot", where, printed("team slot %d", r->current_team_slot));
    for (int t = 0; t < HUMAN_TEAM_SLOTS; ++t)
      for (std::size_t i = 0; i < sizeof r->team_slots[t].squad_selection / sizeof r->team_slots[t].squad_selection[0]; ++i) {
        const int32_t v = r->team_slots[t].squad_selection[i];
        if (!person(v)) fault(out, "seat_selection", where, printed("slot %d holds person %d", t, v));
      }
    for (std::size_t i = 0; i < sizeof r->holiday_selection / sizeof r->holiday_selection[0]; ++i) {
      const int32_t p = r->holiday_selection[i].person;
      if (!person(p)) fault(out, "seat_selection", where, printed("holiday pick of person %d", p));
    }
    const std::vector<NICKNAME_ENTRY>& names = r->nicknames();
    if (static_cast<int32_t>(names.size()) > r->nickname_capacity() || static_cast<int32_t>(names.size()) > db_staff_count)
      fault(out, "seat_nicknames", where, printed("%d nicknames, room for %d", static_cast<int>(names.size()), r->nickname_capacity()));
    for (std::size_t k = 0; k < names.size(); ++k) {
      const int32_t p = names[k].person;
      if (!in_table(p, db_staff_count) || (k && names[k - 1].person >= p) || !std::memchr(names[k].text, 0, NICKNAME_TEXT_SIZE))
        fault(out, "seat_nicknames", where, printed("entry %d for person %d", static_cast<int>(k), p));
    }
  }
  // A seat holds his club only while he is its manager: a board's sacking or his own going
  // leaves him without one, on holiday too.
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    const CLUB* c = m && m->seat_state != SEAT_FREE ? club_at(m->club) : nullptr;
    if (c && c->manager != m->id && m->club_job == JOB_MANAGER)
      fault(out, "seat_job", printed("seat %d", seat), club_where(c->id) + printed(" is managed by %d", +c->manager));
  }
  if (holidays != human_manager->on_holiday_count() || absent != human_manager->not_playing_count())
    fault(out, "seat_counts", "the seats",
          printed("%d on holiday, counted %d; %d not playing, counted %d", holidays, human_manager->on_holiday_count(),
                  absent, human_manager->not_playing_count()));
}

void check_history(AuditFaults& out) {
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    const std::string where = printed("history %d", i);
    check_link(out, h.comp, db_comp_count, "competition", where);
    FOR_EACH_LINK(h.clubs, k) check_link(out, h.clubs[k], db_club_count, "club", where);
  }
}

}  // namespace

std::string fault_line(const AuditFault& f) { return "check " + f.what + ": " + f.where + ": " + f.values; }

void audit_fixture_day(const DATE& date, AuditFaults& out) {
  if (!fixture_manager || date.get_year() != fixture_manager->year()) return;
  // (club, first team): its fixture of the day and that fixture's slot; one side plays one
  // match a day.
  std::map<std::pair<int32_t, int>, std::pair<const FIXTURE*, int>> today;
  for (int slot = 0; slot < FIXTURE_SLOTS; ++slot) {
    std::map<std::pair<int32_t, int>, const FIXTURE*> playing;  // (club, first team) in the slot
    for (int g = 0; g < active_group_count; ++g) {
      const LLIST* list = fixture_manager->day_list(date.get_year(), date.get_day_of_year(), slot, g);
      for (const LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
        if (!n->data || n->length < static_cast<int16_t>(sizeof(FIXTURE))) continue;
        const FIXTURE& f = *static_cast<const FIXTURE*>(n->data);
        const std::string where = comp_where(f.comp_id, f.edition_year) + " " + date_text(date) +
                                  printed(" slot %d ", slot) + club_where(f.home_id) + " v " + club_where(f.away_id);
        check_link(out, f.comp_id, db_comp_count, "competition", where);
        check_link(out, f.home_id, db_club_count, "club", where);
        check_link(out, f.away_id, db_club_count, "club", where);
        // 254 postponed and 253 abandoned: a copy of the fixture was filed for another day.
        if (f.home_goals > 127 && f.home_goals != FIXTURE_NO_RESULT) continue;
        if (!f.is_played() && date.is_before(current_date))
          fault(out, "fixture_unplayed", where, printed("round %d, no result and no postponement", f.round_code));
        const int32_t home = f.home_id, away = f.away_id;
        const int home_first = f.home_first_team, away_first = f.away_first_team;
        const std::pair<int32_t, int> sides[] = {{home, home_first}, {away, away_first}};
        for (const auto& [club, first] : sides) {
          if (club < 0) continue;
          const auto [at, fresh] = playing.emplace(std::pair<int32_t, int>{club, first}, &f);
          if (!fresh)
            fault(out, "fixture_clash", club_where(club) + " " + date_text(date) + printed(" slot %d", slot),
                  comp_where(at->second->comp_id) + " and " + comp_where(f.comp_id));
          const auto [day, first_of_day] = today.try_emplace(std::pair<int32_t, int>{club, first}, &f, slot);
          if (!first_of_day && day->second.second != slot)
            fault(out, "fixture_day_twice", club_where(club) + " " + date_text(date),
                  comp_where(day->second.first->comp_id) + printed(" in slot %d and ", day->second.second) +
                      comp_where(f.comp_id) + printed(" in slot %d", slot));
        }
      }
    }
  }
}

namespace {
// ---- Shortlists ----

SHORTLIST_MANAGER* shortlists() { return transfer_manager ? transfer_manager->get_shortlist_manager() : nullptr; }

void check_pursuits(AuditFaults& out);

// Every computer club with a division has its header; every slot byte is a template place
// or 255; each person's pursuit count follows his computer pursuers (to at most 15); both
// pursuit arrays hold the same pairs in their orders; each need group's two lists are as
// long, in key order, and the staff group has people and no seat.
void check_shortlists(AuditFaults& out) {
  SHORTLIST_MANAGER* lists = shortlists();
  if (!lists) return;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB* club = &db_clubs[c];
    if (is_national_team(club) || !comp_object(club->division) || is_human_managed_club(club, 1, 1, nullptr, nullptr))
      continue;
    if (!lists->header(club)) fault(out, "shortlist_header", club_where(c), "a computer club with a division and no header");
    const SHORTLIST_ENTRY* t = lists->existing_table(club);
    for (int i = 0; t && i < SHORTLIST_SLOTS; ++i)
      if (t[i].slot >= SHORTLIST_SLOTS && t[i].slot != 255)
        fault(out, "shortlist_slot", club_where(c), printed("entry %d holds slot %d", i, +t[i].slot));
    // The assessments recur: no active table is left to its oldest age.
    if (const CLUB_SHORTLIST* h = lists->header(club); h && t && h->state == 1 && h->age >= 200)
      fault(out, "shortlist_age", club_where(c), "an active table not assessed for 200 days");
  }
  const std::vector<PURSUIT>& by_person = lists->pursuits_by_person();
  const std::vector<PURSUIT>& by_club = lists->pursuits_by_club();
  std::vector<int> pursuers(static_cast<std::size_t>(std::max(db_staff_count, 0)), 0);
  for (const PURSUIT& p : by_person) {
    const int32_t person = p.person, club = p.club;
    if (!in_table(person, db_staff_count) || !in_table(club, db_club_count)) {
      fault(out, "pursuit_pair", printed("person %d", person), printed("pursued by club %d", club));
      continue;
    }
    if (!is_human_managed_club(&db_clubs[club], 1, 1, nullptr, nullptr)) ++pursuers[static_cast<std::size_t>(person)];
  }
  std::vector<std::pair<int32_t, int32_t>> a, b;
  for (const PURSUIT& p : by_person) a.push_back({+p.person, +p.club});
  for (const PURSUIT& p : by_club) b.push_back({+p.person, +p.club});
  const bool club_order_kept = std::is_sorted(b.begin(), b.end(), [](const auto& x, const auto& y) {
    return std::tie(x.second, x.first) < std::tie(y.second, y.first);
  });
  std::vector<std::pair<int32_t, int32_t>> sorted_b = b;
  std::sort(sorted_b.begin(), sorted_b.end());
  if (!std::is_sorted(a.begin(), a.end()) || !club_order_kept || a != sorted_b)
    fault(out, "pursuit_mirror", "the pursuit arrays", printed("%zu pairs by person, %zu by club", a.size(), b.size()));
  for (int32_t p = 0; p < db_staff_count && p < staff_runtime_count; ++p) {
    const int count = staff_runtime[p].flags & 0x0F, wanted = std::min(pursuers[static_cast<std::size_t>(p)], 15);
    if (count != wanted) fault(out, "pursuit_count", printed("person %d", p), printed("count %d, %d pursuers", count, wanted));
  }
  for (int g = 0; g < NEED_GROUPS; ++g) {
    const std::vector<NEED_LIST_ENTRY>& by_price = lists->need_list(g, 0);
    const std::vector<NEED_LIST_ENTRY>& by_mood = lists->need_list(g, 1);
    auto keyed = [](const std::vector<NEED_LIST_ENTRY>& l) {
      return std::is_sorted(l.begin(), l.end(), [](const NEED_LIST_ENTRY& x, const NEED_LIST_ENTRY& y) {
        const int32_t kx = x.key, ky = y.key;
        return kx < ky;
      });
    };
    if (by_price.size() != by_mood.size() || !keyed(by_price) || !keyed(by_mood))
      fault(out, "need_list_order", printed("group %d", g), printed("%zu and %zu entries", by_price.size(), by_mood.size()));
  }
  const std::vector<NEED_LIST_ENTRY>& staff = lists->need_list(NEED_GROUPS - 1, 0);
  if (staff.empty()) fault(out, "need_list_staff", "group 15", "no staff");
  for (const NEED_LIST_ENTRY& e : staff)
    if (is_seat_index(e.person)) fault(out, "need_list_staff", "group 15", printed("seat %d listed", +e.person));
  check_pursuits(out);
}

// A computer club pursues only a candidate of one of its slots, never its own player, no
// retired player for a player's slot, and nobody who has agreed to join another club.
void check_pursuits(AuditFaults& out) {
  SHORTLIST_MANAGER* lists = shortlists();
  if (!lists) return;
  for (const PURSUIT& pair : lists->pursuits_by_person()) {
    const int32_t p = pair.person, c = pair.club;
    if (!in_table(p, db_staff_count) || !in_table(c, db_club_count)) continue;
    const CLUB* club = &db_clubs[c];
    const STAFF* person = &db_staff[p];
    if (is_human_managed_club(club, 1, 1, nullptr, nullptr)) continue;
    const std::string who = printed("person %d", p);
    const bool as_player = lists->find_entry(club, person, 0, 0) != nullptr;
    if (!as_player && !lists->find_entry(club, person, 1, 0))
      fault(out, "pursuit_candidate", who, "pursued by " + club_where(c) + " without a slot for him");
    const STAFF_CONTRACT* main = contract_manager ? contract_manager->get_contract(person) : nullptr;
    if (as_player && (person->club == c || (main && main->club == c)))
      fault(out, "pursuit_own", who, "pursued by his own club " + club_where(c));
    // A former player may be wanted for the staff; as a player he is gone.
    if (as_player && (person->club_job == JOB_RETIRED_PLAYER || PLAYER_REGEN::retirement_state(person) == RETIREMENT_RETIRED))
      fault(out, "pursuit_retired", who, "retired, pursued by " + club_where(c));
    AGREED_TRANSFER agreed{};
    if (transfer_manager && transfer_manager->get_agreed_transfer(person, &agreed)) {
      const TRANSFER_OFFER* o = transfer_manager->get_offer(agreed.offer);
      if (!o || o->buying_club != c)
        fault(out, "pursuit_agreed", who, "agreed to move elsewhere, pursued by " + club_where(c));
    }
  }
}

// The new game's wages as its shortlists set them up: none stays unset, and a foreign
// player's wage at his club is held to its nation's cap.
AuditFaults& new_game_wage_faults() {
  static AuditFaults faults;
  return faults;
}
GameOpFn plain_create_shortlists = nullptr;

const CLUB* paying_club_of_record(const STAFF* person) {
  const CLUB* club = club_at(person->club);
  int first = 0;
  const CLUB* parent = club && is_linked_side(club) ? linked_club(club, &first, 0) : nullptr;
  return parent ? parent : club;
}

// After the new game's assessment every computer club with a running division that the
// assessment takes (neither amateur nor a B team) has an active table laid out from its
// manager's formation: each template place once, the roles of the club's standing, a
// standard on every open slot and a priority on every vacant one; every contract of its
// squad carries a squad status.
void check_new_tables(AuditFaults& out) {
  SHORTLIST_MANAGER* lists = shortlists();
  if (!lists) return;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB* club = &db_clubs[c];
    if (is_national_team(club) || !comp_object(club->division) || is_human_managed_club(club, 1, 1, nullptr, nullptr) ||
        club->status == CLUB_AMATEUR || is_linked_side(club))
      continue;
    const std::string where = club_where(c);
    const CLUB_SHORTLIST* h = lists->header(club);
    const SHORTLIST_ENTRY* t = lists->existing_table(club);
    // A small club of a nation not played may be passed over by chance.
    const NATION* nation = nation_at(club->nation);
    const bool by_chance = club->reputation < 4000 && (!nation || !nation_is_played(*nation) || !division_of(club));
    if (h && h->state == 0 && by_chance) continue;
    if (!h || !t || h->state != 1) {
      fault(out, "shortlist_new_state", where, printed("state %d, %s", h ? +h->state : -1, t ? "a table" : "no table"));
      continue;
    }
    if (h->formation != SHORTLIST_MANAGER::formation_kind(club))
      fault(out, "shortlist_formation", where,
            printed("kind %d, the manager's %d", +h->formation, SHORTLIST_MANAGER::formation_kind(club)));
    uint64_t places = 0;
    for (int i = 0; i < SHORTLIST_SLOTS; ++i) {
      const SHORTLIST_ENTRY& e = t[i];
      const int slot = e.slot;
      if (slot < SHORTLIST_SLOTS) places |= uint64_t{1} << slot;
      const bool player = slot < SHORTLIST_PLAYER_SLOTS;
      if (player && (e.kind != 11 || e.position == 0 ||
                     entry_role(e) != SHORTLIST_MANAGER::template_role(club, slot, e.position)))
        fault(out, "shortlist_layout", where,
              printed("slot %d: kind %d, position %d, role %d", slot, +e.kind, +e.position, entry_role(e)));
      if (e.candidate != -1) continue;
      if (e.target_value <= 0 || (e.incumbent == -1 && e.priority <= 0))
        fault(out, "shortlist_open_slot", where,
              printed("slot %d: target %d, priority %d", slot, +e.target_value, +e.priority));
    }
    if (places != (uint64_t{1} << SHORTLIST_SLOTS) - 1)
      fault(out, "shortlist_slot", where, "the slot bytes are not the 40 places");
    if (!contract_manager) continue;
    FOR_EACH_LINK(club->squad, k) {
      const STAFF* person = staff_at(club->squad[k]);
      const STAFF_CONTRACT* held = person ? contract_manager->get_contract_with_club(person, club) : nullptr;
      if (held && (squad_status(*held) < 1 || squad_status(*held) > 7))
        fault(out, "squad_status", printed("person %d", +person->id),
              printed("status %d at %s", squad_status(*held), where.c_str()));
    }
  }
}

int create_shortlists_watched(const GAME_ARGS& args) {
  struct BEFORE {
    int32_t person, wage;
  };
  std::vector<BEFORE> before;
  for (int32_t p = 0; contract_manager && p < db_staff_count; ++p) {
    const STAFF* person = &db_staff[p];
    const CLUB* club = paying_club_of_record(person);
    const STAFF_CONTRACT* c = club ? contract_manager->get_contract_with_club(person, club) : nullptr;
    if (c && person->nationality != club->nation) before.push_back({p, +c->wage});
  }
  const int done = plain_create_shortlists ? plain_create_shortlists(args) : 0;
  AuditFaults& out = new_game_wage_faults();
  check_new_tables(out);
  for (const BEFORE& b : before) {
    const STAFF* person = &db_staff[b.person];
    const CLUB* club = paying_club_of_record(person);
    const STAFF_CONTRACT* c = contract_manager->get_contract_with_club(person, club);
    if (!c || b.wage == -1) continue;
    const int32_t wanted = SHORTLIST_MANAGER::cap_foreign_wage(club, b.wage);
    if (c->wage != wanted)
      fault(out, "wage_cap", printed("person %d", b.person), printed("wage %d from %d, the cap gives %d", +c->wage, b.wage, wanted));
  }
  return done;
}
}  // namespace

void audit_world(AuditFaults& out) {
  for_each_running_comp([&out](COMP& comp) {
    if (auto* league = dynamic_cast<LEAGUE*>(&comp); league && league->rows && league->team_count > 0)
      check_league(out, *league);
    if (auto* cup = dynamic_cast<CUP*>(&comp)) check_cup(out, *cup);
  });
  if (fixture_manager && fixture_manager->year() == current_date.get_year())
    for (int d = 0; d < current_date.get_day_of_year(); ++d) {
      DATE day;
      day.set(d, current_date.get_year());
      audit_fixture_day(day, out);
    }
  check_clubs(out);
  check_continental_places(out);
  check_people(out);
  check_national_teams(out);
  check_retirements(out);
  check_jobs(out);
  check_job_market(out);
  check_contracts(out);
  check_conduct(out);
  check_transfer_market(out);
  check_permits_and_payments(out);
  check_shortlists(out);
  check_injuries_and_bans(out);
  check_history(out);
  check_news(out);
  check_media(out);
  check_seats(out);
}

void audit_season_ends(const SeasonLog& log, std::set<EditionKey>& done, AuditFaults& out) {
  // A division's table with the rows of its further groups, which share its moves.
  std::map<EditionKey, TableSnapshot> levels;
  // A division of a level of divisions side by side counts as a group of the level's first.
  std::map<int32_t, int32_t> head_of;
  for (const auto& [key, t] : log.tables)
    if (key.stage == -1 && t.level >= 0) head_of[key.record] = t.level;
  const auto level_of = [&head_of](int32_t record) {
    const auto it = head_of.find(record);
    return it == head_of.end() ? record : it->second;
  };
  for (const auto& [key, t] : log.tables) {
    if (key.stage == -1 && level_of(key.record) != key.record) {
      TableSnapshot& level = levels[{level_of(key.record), key.year, -1}];
      level.rows.insert(level.rows.end(), t.rows.begin(), t.rows.end());
    } else if (key.stage == -1) {
      TableSnapshot& level = levels[key];
      const std::vector<TABLE_ROW> groups = std::move(level.rows);
      level = t;
      level.rows.insert(level.rows.end(), groups.begin(), groups.end());
    } else if (t.group) {
      TableSnapshot& level = levels[{key.record, key.year, -1}];
      level.rows.insert(level.rows.end(), t.rows.begin(), t.rows.end());
    }
  }
  auto table_of = [&levels, &level_of](int32_t record, int year) -> const TableSnapshot* {
    const auto it = levels.find({level_of(record), static_cast<int16_t>(year), -1});
    return it == levels.end() ? nullptr : &it->second;
  };
  for (const auto& [key, table] : log.tables) {
    if (!table.ended || key.stage != -1 || done.count(key) || level_of(key.record) != key.record) continue;
    done.insert(key);
    const TableSnapshot& old = *table_of(key.record, key.year);
    const std::string where = comp_where(key.record, key.year);
    // Each group is complete at its own number of matches.
    for (const auto& [group_key, group] : log.tables) {
      if (level_of(group_key.record) != key.record || group_key.year != key.year || (group_key.stage != -1 && !group.group))
        continue;
      for (const TABLE_ROW& r : group.rows)
        if (group.match_rounds > 0 && r.overall.played != group.match_rounds)
          fault(out, "table_incomplete", where + " " + club_where(r.club),
                printed("played %d of %d matches", r.overall.played, group.match_rounds));
    }
    const TableSnapshot* next = table_of(key.record, key.year + 1);
    // A group cup draws its clubs afresh each edition.
    if (!next || !old.division) continue;
    // A class may size its level anew from one edition to the next.
    int change = 0;
    if (const auto* declared = dynamic_cast<const ENG_LEAGUE*>(comp_object(key.record)))
      if (const int16_t was = declared->level_size(key.year), is = declared->level_size(static_cast<int16_t>(key.year + 1));
          was >= 0 && is >= 0)
        change = is - was;
    if (static_cast<int>(next->rows.size()) != static_cast<int>(old.rows.size()) + change)
      fault(out, "division_size", comp_where(key.record, key.year + 1),
            printed("%d clubs, %d the season before", static_cast<int>(next->rows.size()), static_cast<int>(old.rows.size())));
    const TableSnapshot* above = old.chain_prev >= 0 ? table_of(old.chain_prev, key.year) : nullptr;
    const TableSnapshot* below = old.chain_next >= 0 ? table_of(old.chain_next, key.year) : nullptr;
    std::set<int32_t> expected;
    int leaving_chain = 0;
    // A B team goes down with its first team when that comes down to its level.
    const auto follows_first_team = [above](int32_t club) {
      int first = 0;
      const CLUB* other = club >= 0 && club < db_club_count ? linked_club(&db_clubs[club], &first, 0) : nullptr;
      if (!above || !other || first) return false;
      return std::any_of(above->rows.begin(), above->rows.end(),
                         [other](const TABLE_ROW& r) { return r.club == other->id && r.outcome == ROW_RELEGATED; });
    };
    for (const TABLE_ROW& r : old.rows) {
      const bool up = above && moves_up(r.outcome);
      const bool down = r.outcome == ROW_RELEGATED || follows_first_team(int32_t{r.club});
      if (!up && !down) expected.insert(int32_t{r.club});
      if (down && !below) ++leaving_chain;
    }
    // What the level gains from the one above less what it sends up: nothing, unless both
    // levels change their sizes.
    int from_above = 0;
    if (above)
      for (const TABLE_ROW& r : above->rows)
        if (r.outcome == ROW_RELEGATED) {
          expected.insert(int32_t{r.club});
          ++from_above;
        }
    for (const TABLE_ROW& r : old.rows) from_above -= above && moves_up(r.outcome) ? 1 : 0;
    if (below)
      for (const TABLE_ROW& r : below->rows)
        if (moves_up(r.outcome)) expected.insert(int32_t{r.club});
    std::set<int32_t> now;
    for (const TABLE_ROW& r : next->rows) now.insert(int32_t{r.club});
    const std::string new_where = comp_where(key.record, key.year + 1);
    for (const int32_t c : expected)
      if (!now.count(c)) fault(out, "division_move", new_where + " " + club_where(c), "missing: the outcomes put it here");
    int newcomers = 0;
    for (const int32_t c : now)
      if (!expected.count(c)) {
        if (below) fault(out, "division_move", new_where + " " + club_where(c), "present: no outcome put it here");
        ++newcomers;
      }
    if (!below && newcomers != leaving_chain + change - from_above)
      fault(out, "division_move", new_where, printed("%d clubs from outside the divisions for %d that left them", newcomers, leaving_chain));
  }
}

namespace {
// Whether the log holds an entry of one of the kinds naming the competition first.
template <class Entry>
bool has_entry(const std::vector<Entry>& log, std::initializer_list<int> kinds, int32_t comp) {
  return std::any_of(log.begin(), log.end(), [&](const Entry& e) {
    int32_t c = -1;
    std::memcpy(&c, e.payload, 4);
    return c == comp && std::find(kinds.begin(), kinds.end(), e.kind) != kinds.end();
  });
}
}  // namespace

// The histories and the managers' statistics against what the log saw: every manager in
// post since the log began counted each match but friendlies of his club and of any
// national team he managed beside it at the time; champions,
// promoted and relegated clubs and their managers have the entries; on 1 January each
// seat's year went to the hall of fame.
void audit_staff_records(const SeasonLog& log, AuditFaults& out) {
  if (!staff_records) return;
  for (std::size_t c = 0; c < log.first_managers.size() && c < static_cast<std::size_t>(db_club_count); ++c) {
    const int32_t m = log.first_managers[c];
    if (m < 0 || db_clubs[c].manager != m) continue;
    const MANAGER_STATS* stats = staff_records->find_manager_stats(m);
    // He may have taken on a national team beside his club: its matches count too.
    const int32_t counted = stats ? stats->matches - log.first_manager_matches[c] : 0;
    const auto managed = log.managed_matches.find(m);
    const int32_t played = managed != log.managed_matches.end() ? managed->second : 0;
    if (counted != played)
      fault(out, "manager_matches", printed("%s (club %d), manager %d", db_clubs[c].long_name, static_cast<int>(c), m),
            printed("%d matches in his record, %d played (%d of them the club's)", counted, played, log.club_matches[c]));
  }
  // Moves out of a division whose league was played (not the pool's entries).
  const auto played = [&log](int32_t record) {
    return std::any_of(log.divisions.begin(), log.divisions.end(),
                       [record](const auto& d) { return d.first.record == record && d.second.matches > 0; });
  };
  for (const DivisionMove& move : log.moves) {
    if (move.from < 0 || move.to < 0 || !played(move.from) || !staff_at(db_clubs[move.club].manager)) continue;
    // A move between the divisions of one level is no promotion or relegation.
    const auto* from = dynamic_cast<const ENG_LEAGUE*>(comp_object(move.from));
    const auto* to = dynamic_cast<const ENG_LEAGUE*>(comp_object(move.to));
    if (from && to && from->level_head() >= 0 && from->level_head() == to->level_head()) continue;
    const std::string where = printed("%s (club %d) from %d to %d", db_clubs[move.club].long_name, move.club, move.from,
                                      move.to);
    const std::vector<CLUB_LOG_ENTRY> club_log = staff_records->club_entries(move.club);
    const auto logged = std::find_if(club_log.begin(), club_log.end(), [&move](const CLUB_LOG_ENTRY& e) {
      int32_t c = -1;
      std::memcpy(&c, e.payload, 4);
      return c == move.from && (e.kind == LOG_PROMOTION || e.kind == LOG_RELEGATION);
    });
    if (logged == club_log.end()) {
      fault(out, "club_log_move", where, "no promotion or relegation in the club's history");
      continue;
    }
    // The manager has it when he was in post when it was logged: a club between managers
    // then gives it to none, and one hired later (on the same day, after it) never had it.
    const STAFF* manager = staff_at(db_clubs[move.club].manager);
    const DATE on = logged->date;
    const bool hired_after = std::any_of(logged + 1, club_log.end(), [manager](const CLUB_LOG_ENTRY& e) {
      int32_t person = -1;
      std::memcpy(&person, e.payload, 4);
      return e.kind == LOG_JOB_CHANGE && person == manager->id && e.payload[16] == JOB_HIRED;
    });
    if (!on.is_before(manager->club_job_date) && !hired_after &&
        !has_entry(staff_records->person_entries(manager->id), {LOG_PROMOTION, LOG_RELEGATION}, move.from))
      fault(out, "staff_log_move", where, "no promotion or relegation in the manager's history");
  }
  for (int32_t i = 0; i < db_comp_history_count; ++i) {
    const COMP_HISTORY& h = db_comp_history[i];
    if (h.season <= log.first_day.get_year() || !club_at(h.clubs[0])) continue;
    const auto& last = log.moves;
    const bool division = std::any_of(last.begin(), last.end(), [&](const DivisionMove& m) { return m.from == h.comp; });
    if (!division) continue;
    const CLUB& club = db_clubs[h.clubs[0]];
    const std::string where = printed("%s (club %d), %d %d", club.long_name, +h.clubs[0], +h.comp, +h.season);
    if (!has_entry(staff_records->club_entries(club.id), {LOG_LEAGUE_TITLE}, h.comp))
      fault(out, "club_log_title", where, "no title in the club's history");
    const std::size_t c = static_cast<std::size_t>(club.id);
    if (c < log.first_managers.size() && log.first_managers[c] >= 0 && club.manager == log.first_managers[c]) {
      const MANAGER_STATS* stats = staff_records->find_manager_stats(club.manager);
      if (!has_entry(staff_records->person_entries(club.manager), {LOG_LEAGUE_TITLE}, h.comp) || !stats ||
          stats->league_titles < 1)
        fault(out, "staff_log_title", where, "no title in the manager's history or record");
    }
  }
  if (hall_of_fame && current_date.get_year() > log.first_day.get_year())
    for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
      const STAFF* m = staff_at(seat_person_index(seat));
      if (!m || m->seat_state != SEAT_ACTIVE || !staff_records->find_manager_stats(m->id)) continue;
      const auto& offers = hall_of_fame->offers;
      const bool offered = std::any_of(offers.begin() + static_cast<long>(std::min(log.hall_of_fame_offers, offers.size())),
                                       offers.end(), [&](const HALL_OF_FAME::OFFER& o) {
                                         return o.person == m->id && o.nation == -1;
                                       });
      if (!offered) fault(out, "hall_of_fame_year", printed("seat %d", seat), "the year's points were not offered");
    }
}

namespace {
// Whether the person is an active seat's.
bool seat_managed(int32_t person) {
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    if (m && m->seat_state == SEAT_ACTIVE && m->id == person) return true;
  }
  return false;
}

// Whether a record news item's kind could be told of the club now: the thresholds its
// value carries, and the seasons and home matches the club's records have counted (they
// only grow, so what held when it was queued holds now).
bool record_news_due(const NEWS_ITEM& item, const CLUB& club) {
  const int kind = item.get_param(1);
  const CLUB_RECORD_TRACKER* t = club_records->tracker(&club);
  if (!t) return false;
  int at = 2;
  RECORD_MATCH match{};
  RECORD_PERIOD run{};
  switch (kind) {
    case 1: case 2: case 6: case 20: return t->seasons > 4;
    case 3: case 4: case 5: return t->home_matches >= 50;
    case 7: case 8: case 9:
      unpack_match_record(&item, &at, &match);
      return std::abs(match.goals_for - match.goals_against) >= 6;
    case 10: case 11:
      unpack_match_record(&item, &at, &match);
      return match.goals_for + match.goals_against >= 8;
    case 12: case 13: case 14: case 15:
      unpack_period_record(&item, &at, &run);
      return run.count >= (kind <= 13 ? 6 : 12);
    case 18: return item.get_param(2) >= 4;
    case 27: return is_national_team(&club);
    case 32: return !is_national_team(&club);
    case 28: case 29: case 30: case 31: return true;
    default: return kind >= 16 && kind <= 26 && t->seasons >= 3;
  }
}
}  // namespace

namespace {
// Whether the club's log tells the person leaving its job on that day.
bool left_club_on(int32_t club, int32_t person, const DATE& day) {
  if (!staff_records) return false;
  for (const CLUB_LOG_ENTRY& e : staff_records->club_entries(club, LOG_JOBS)) {
    int32_t who = -1;
    std::memcpy(&who, e.payload, 4);
    if (e.kind == LOG_JOB_CHANGE && who == person && e.payload[16] != JOB_HIRED && e.date.same_day_as(day)) return true;
  }
  return false;
}
}  // namespace

void audit_record_news(std::set<int32_t>& seen, std::set<int32_t>& fans_told, AuditFaults& out) {
  if (!news || !club_records) return;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    if (!m || m->seat_state != SEAT_ACTIVE) continue;
    const CLUB* own = club_at(m->club);
    for (const NEWS_ITEM& it : news->copy_category(m, 0)) {
      if (it.type != NEWS_CLUB_RECORD || !seen.insert(+it.key).second) continue;
      const int32_t c = it.get_param(0);
      const int kind = it.get_param(1);
      const std::string where = printed("seat %d, item %d", seat, +it.key);
      const CLUB* club = club_at(c);
      if (!club || kind < 1 || kind > CLUB_RECORD_KINDS) {
        fault(out, "records_news", where, printed("club %d, kind %d", c, kind));
        continue;
      }
      // A club's news goes to its own manager; a national team's to its nation's. He may
      // have left the job later on the day the news came.
      if ((is_national_team(club) ? !own || own->nation != club->nation : club != own) && !left_club_on(c, m->id, it.date))
        fault(out, "records_news_club", where + " " + club_where(c), printed("kind %d for the manager of club %d", kind, +m->club));
      if (!record_news_due(it, *club)) fault(out, "records_news_kind", where + " " + club_where(c), printed("kind %d", kind));
      const FailureLog quiet("Club record news");
      for (int part = 0; part < 2; ++part) {
        COMP_TEXT text;
        if (!CLUB_RECORDS::record_news_text(&it, part, &text) || !text.get_text() || !*text.get_text())
          fault(out, "records_news_text", where + " " + club_where(c), printed("kind %d, part %d", kind, part));
      }
      if (quiet.count()) fault(out, "records_news_text", where + " " + club_where(c), printed("kind %d reported", kind));
      if (kind == CLUB_RECORD_KINDS) fans_told.insert(c);
    }
  }
}

bool press_answer_told(const NEWS_ITEM& item, const STAFF* manager) {
  const FailureLog reports("News texts");
  COMP_TEXT text;
  if (!news || !news->build_text(&item, manager, &text, 1, 0) || !text.get_text()) return false;
  const std::string body = text.get_text();
  const std::size_t at = body.rfind("\n\n");
  if (at == std::string::npos) return false;
  return body.find_first_not_of(" \n", at) != std::string::npos;
}

namespace {

// The seats' items of the types not seen before (their keys join seen) read whole, in both
// parts and without a report; then each goes to the kind's own check.
template <class Check>
void audit_seat_news(std::set<int32_t>& seen, const std::set<int32_t>& types, const char* source, const char* what,
                     AuditFaults& out, Check check) {
  if (!news) return;
  for (int seat = 0; seat < HUMAN_SEATS; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    if (!m || m->seat_state != SEAT_ACTIVE) continue;
    for (const NEWS_ITEM& it : news->copy_category(m, 0)) {
      if (!types.count(+it.type) || !seen.insert(+it.key).second) continue;
      const std::string where = printed("seat %d, item %d, type %d", seat, +it.key, +it.type);
      const FailureLog quiet(source);
      for (int part = 0; part < 2; ++part) {
        COMP_TEXT text;
        if (!news->build_text(&it, m, &text, part, 0) || !text.get_text() || !*text.get_text())
          fault(out, what, where, printed("part %d", part));
      }
      if (quiet.count()) fault(out, what, where, "reported");
      check(it, m, where);
    }
  }
}

}  // namespace

void audit_board_news(std::set<int32_t>& seen, AuditFaults& out) {
  static const std::set<int32_t> kTypes = {NEWS_BOARD_MATCH_REACTION, NEWS_SUPPORTER_PROTEST, NEWS_CONFIDENCE_UPDATE,
                                           NEWS_BOARD_ANSWER,         NEWS_FA_ANSWER,         NEWS_FA_EXPECTATIONS,
                                           NEWS_FA_ASSESSMENT};
  audit_seat_news(seen, kTypes, "Board news", "board_news_text", out,
                  [&out](const NEWS_ITEM& it, const STAFF* m, const std::string& where) {
                    // The board speaks after a match only in a sentence of its table.
                    if (it.type == NEWS_BOARD_MATCH_REACTION &&
                        !MANAGER_MANAGER::board_match_reaction_body(MANAGER_MANAGER::board_reaction_of(it), nullptr))
                      fault(out, "board_news_sentence", where, printed("flags 0x%x", +it.get_param(0)));
                    // A confidence update opens with the board's verdict on his days in the job.
                    const CLUB* club = club_at(it.get_param(0));
                    if (it.type != NEWS_CONFIDENCE_UPDATE || !club || !manager_manager) return;
                    COMP_TEXT report, body;
                    manager_manager->confidence_report(club, it.get_param(1), &report);
                    news->build_text(&it, m, &body, 1, 0);
                    const std::string verdict = report.get_text() ? report.get_text() : "";
                    if (verdict.empty() || !body.get_text() || std::string(body.get_text()).rfind(verdict, 0) != 0)
                      fault(out, "board_news_report", where, printed("club %d, %d days", +it.get_param(0), +it.get_param(1)));
                  });
}

void audit_fa_word(std::size_t* checked, AuditFaults& out) {
  if (!manager_manager) return;
  const std::vector<NEWS_ITEM>& word = manager_manager->fa_word();
  if (*checked > word.size()) *checked = 0;
  static const std::set<int> kTargets = {0, 20, 120, 130, 140, 150, -1, -2, -3, -4};
  static const std::set<int> kVerdicts = {3, 2, 0, -1, -2, -3};
  for (; *checked < word.size(); ++*checked) {
    const NEWS_ITEM& it = word[*checked];
    const CLUB* team = club_at(it.get_param(0));
    const bool target = it.type == NEWS_FA_EXPECTATIONS;
    const int code = static_cast<int16_t>(it.get_param(target ? 1 : 2));
    const std::string where = printed("%s, type %d", club_where(it.get_param(0)).c_str(), +it.type);
    if (!team || !is_national_team(team) || !(target ? kTargets : kVerdicts).count(code))
      fault(out, "fa_word", where, printed("code %d", code));
    const NEWS_TEXT_OWNER* row = news_text_owner(it.type);
    const FailureLog quiet("FA news");
    for (int part = 0; part < 2; ++part) {
      COMP_TEXT text;
      if (!row || !row->op || !row->op(&it, part, &text) || !text.get_text() || !*text.get_text())
        fault(out, "fa_word_text", where, printed("part %d", part));
    }
    if (quiet.count()) fault(out, "fa_word_text", where, "reported");
  }
}

void audit_press_news(std::set<int32_t>& seen, AuditFaults& out) {
  static const std::set<int32_t> kTypes = {
      NEWS_CLUB_STORY,        NEWS_TEAM_MATE_COMPLAINT,      NEWS_UNHAPPY_WITH_ROLE, NEWS_FEUD_SETTLED,
      NEWS_TRAINING_COMPLAINT_ITEM, NEWS_PLAYER_CREDITS_MANAGER, NEWS_SCOUT_WATCHING, NEWS_NOT_FOR_SALE,
      NEWS_ASSISTANT_TRAINING_REPORT, NEWS_SUPPORT_REQUEST,  NEWS_PLAYER_UNHAPPY,    NEWS_PLAYER_SPEAKS_OUT,
      NEWS_PLAYER_THANKS,     NEWS_PLAYER_APOLOGY,           NEWS_PLAYER_DEFIANCE,   NEWS_PLAYER_PRAISE,
      NEWS_TRANSFER_RUMOUR};
  audit_seat_news(seen, kTypes, "Press news", "press_news_text", out,
                  [&out](const NEWS_ITEM& it, const STAFF* m, const std::string& where) {
                    if (it.type == NEWS_PLAYER_UNHAPPY || it.type == NEWS_PLAYER_PRAISE) {
                      // A story about a player is remembered by the press while it is news, and
                      // tells no answer before its manager has given one.
                      const bool unhappy = it.type == NEWS_PLAYER_UNHAPPY;
                      const int kind = it.get_param(unhappy ? 9 : 5);
                      if (media && !media->find_story(staff_at(it.get_param(0)), club_at(it.get_param(4)), +it.type,
                                                      static_cast<int8_t>(kind), nullptr))
                        fault(out, "press_record", where,
                              printed("player %d, club %d, kind %d", +it.get_param(0), +it.get_param(4), kind));
                      if (it.get_param(unhappy ? 10 : 13) == ANSWER_NONE && press_answer_told(it, m))
                        fault(out, "press_answer_early", where, "an unanswered story tells an answer");
                    }
                    if (it.type != NEWS_CLUB_STORY) return;
                    // A national team is written of only before a tournament; the stories that take no
                    // answer never ask for one.
                    const CLUB* club = club_at(it.get_param(4));
                    const int kind = it.get_param(9);
                    if (!club || (is_national_team(club) && kind != 68 && kind != 90))
                      fault(out, "club_story_club", where, printed("club %d, kind %d", +it.get_param(4), kind));
                    char label[64] = "";
                    NEWS::Opener opener = nullptr;
                    if ((kind == 62 || kind == 80 || kind == 81 || kind == 94) &&
                        news->get_action(&it, m, label, sizeof label, &opener) != 0)
                      fault(out, "club_story_respond", where, printed("kind %d offers %s", kind, label));
                  });
}

void audit_club_records(const SeasonLog& log, AuditFaults& out, const std::set<int32_t>* fans_told) {
  if (!club_records) return;
  for (const int32_t c : log.record_clubs) {
    const CLUB* club = club_at(c);
    if (club && !club_records->get_all_time_records(club, 0))
      fault(out, "records_set", printed("club %d", c), "played without an all-time set");
  }
  for (const PENDING_RECORD& p : club_records->pending())
    if (p.kind < 1 || p.kind > CLUB_RECORD_KINDS || p.club < 0 || p.club >= db_club_count)
      fault(out, "records_pending", printed("club %d", p.club), printed("kind %d", +p.kind));
  // A finished division's places: the all-time highest and lowest in that league hold
  // them (another league's place may outrank them), and once the club's season has turned
  // its season is archived once.
  for (const auto& [key, table] : log.tables) {
    if (!table.ended || !table.division || key.stage != -1) continue;
    const std::string where = comp_where(key.record, key.year);
    for (const TABLE_ROW& r : table.rows) {
      const CLUB* club = club_at(r.club);
      if (!club) continue;
      const CLUB_RECORD_SET* all = club_records->get_all_time_records(club, 0);
      const int place = r.position;
      if (!all || all->best_league == -1 || all->worst_league == -1) {
        fault(out, "records_place", where + " " + club_where(r.club), "no highest or lowest league position");
        continue;
      }
      if ((all->best_league == key.record && all->best_place > place) ||
          (all->worst_league == key.record && all->worst_place < place))
        fault(out, "records_place", where + " " + club_where(r.club),
              printed("place %d, highest %d, lowest %d", place + 1, all->best_place + 1, all->worst_place + 1));
      if (get_club_season_year(club) <= key.year) continue;
      const std::vector<CLUB_RECORD_PAGE> pages = club_records->build_record_history(club);
      const int16_t year = key.year;
      const auto archived = std::count_if(pages.begin() + std::min<std::ptrdiff_t>(2, std::ssize(pages)), pages.end(),
                                          [year](const CLUB_RECORD_PAGE& p) { return p.year == year; });
      if (archived != 1) {
        fault(out, "records_archive", where + " " + club_where(r.club), printed("%d pages of the season", static_cast<int>(archived)));
        continue;
      }
      // A club that played its season has players past a fifth of its matches: the fans
      // chose one, the player's history holds the award, and a manager there since the log
      // began was told.
      const auto page = std::find_if(pages.begin() + 2, pages.end(), [year](const CLUB_RECORD_PAGE& p) { return p.year == year; });
      const int32_t fan = page->set.fans_player.person;
      if (r.overall.played == 0 || is_national_team(club)) continue;
      if (!staff_at(fan)) {
        fault(out, "records_fans", where + " " + club_where(r.club), "no fans' player of the year");
        continue;
      }
      // A fan's choice who has retired since and whose record now holds a new person has
      // no history left to hold it.
      const STAFF* chosen = staff_at(fan);
      if (!chosen->birth_date.same_day_as(page->set.fans_player.birth_date)) continue;
      const std::vector<STAFF_LOG_ENTRY> entries =
          staff_records ? staff_records->person_entries(fan) : std::vector<STAFF_LOG_ENTRY>{};
      const bool logged = std::any_of(entries.begin(), entries.end(), [&](const STAFF_LOG_ENTRY& e) {
        int16_t y = 0;
        std::memcpy(&y, e.payload, sizeof y);
        return e.kind == LOG_SUPPORTERS_AWARD && e.club == r.club && y == year;
      });
      if (staff_records && !logged)
        fault(out, "records_fans", where + " " + club_where(r.club), printed("person %d without the award in his history", fan));
      const std::size_t at = static_cast<std::size_t>(r.club);
      if (fans_told && seat_managed(club->manager) && at < log.first_managers.size() &&
          log.first_managers[at] == club->manager && !fans_told->count(r.club))
        fault(out, "records_fans", where + " " + club_where(r.club), "its manager was not told of the fans' player");
    }
  }
}

void audit_club_history(AuditFaults& out) {
  if (!club_history) return;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB_HISTORY_HEADS* h = club_history->heads(c);
    for (int cup : {0, 1}) {
      const bool chain = h && (cup ? h->cup_first : h->league_first) != -1;
      LLIST* list = chain ? club_history->stored_entries(c, cup) : nullptr;
      if (chain && !list) fault(out, "history_chain", printed("club %d", c), cup ? "cup chain unread" : "league chain unread");
      for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
        int32_t comp = -1;
        std::memcpy(&comp, n->data, sizeof comp);
        if (comp < 0 || comp >= db_comp_count) fault(out, "history_comp", printed("club %d", c), printed("competition %d", comp));
      }
      if (list) list->clear();
      delete list;
    }
  }
}

SeasonAudit::SeasonAudit(bool check) : check_(check) {
  if (!check_) return;
  g_dropped_books = {};
  FINANCE::season_dropped = books_dropped;
  player_stats_ = std::make_unique<PlayerStatsAudit>();
  // The world played forward to the start sends no job news and no board acts on a manager.
  if (manager_manager) {
    const MANAGER_MANAGER::MARKET_COUNTS& n = manager_manager->market_counts();
    if (n.sacked + n.resigned)
      faults_.push_back({"job_before_start", "the job market", printed("%d sacked, %d resigned", n.sacked, n.resigned)});
    if (n.rumours + n.expectation_news + n.confidence_news)
      faults_.push_back({"job_before_start", "the job news",
                         printed("%d rumours, %d expectations, %d confidence updates", n.rumours, n.expectation_news,
                                 n.confidence_news)});
  }
  check_appointments();
  // The world as the new game made it: a game reloaded later has signed men since.
  if (!current_date.is_after(game_start_date)) audit_generated_names(faults_);
  audit_new_names(names_, faults_);
  // The new game's shortlists left no wage unset.
  for (const AuditFault& f : new_game_wage_faults()) faults_.push_back(f);
  new_game_wage_faults().clear();
  if (contract_manager)
    for (int32_t i = 0; i < contract_manager->contract_count(); ++i) {
      const STAFF_CONTRACT* c = contract_manager->contract_slot(i);
      if (c->person != -1 && c->wage == -1) faults_.push_back({"wage_unset", printed("person %d", +c->person), "wage -1 after the set-up"});
    }
  if (const SHORTLIST_MANAGER* lists = shortlists()) {
    need_builds_ = lists->need_builds();
    need_refreshes_ = lists->need_refreshes();
  }
}

std::vector<uint8_t> shortlist_block() {
  std::vector<uint8_t> out;
  if (SHORTLIST_MANAGER* lists = shortlists()) lists->save(out);
  return out;
}

std::vector<uint8_t> reloaded_shortlist_block(std::vector<uint8_t> block) {
  auto i32 = [&block](std::size_t at) {
    int32_t v = 0;
    if (at + 4 <= block.size()) std::memcpy(&v, &block[at], 4);
    return v;
  };
  std::size_t at = 4 + 8 * static_cast<std::size_t>(std::max(i32(0), 0));
  std::size_t listed = 0;
  for (int g = 0; g < NEED_GROUPS; ++g) listed += static_cast<std::size_t>(std::max(i32(at + 4 * g), 0));
  at += 4 * NEED_GROUPS + 4 + 2 * listed * sizeof(NEED_LIST_ENTRY);
  for (int32_t c = 0; c < db_club_count && at + sizeof(CLUB_SHORTLIST) <= block.size(); ++c, at += sizeof(CLUB_SHORTLIST)) {
    CLUB_SHORTLIST h;
    std::memcpy(&h, &block[at], sizeof h);
    if (h.standing < db_clubs[c].reputation) h.standing = db_clubs[c].reputation;
    std::memcpy(&block[at], &h, sizeof h);
  }
  return block;
}

void watch_new_game_wages() {
  GameOpFn& entry = game_op_entry(GameOp::SHORTLIST_MANAGER_create_shortlists);
  if (entry == create_shortlists_watched) return;
  plain_create_shortlists = entry;
  entry = create_shortlists_watched;
}

// The need lists were rebuilt on the day just played when it was a 30th day of the year,
// and refreshed on every day (a reloaded game's manager counts from nothing).
void SeasonAudit::check_need_list_days() {
  const SHORTLIST_MANAGER* lists = shortlists();
  if (!lists) return;
  const DATE day = current_date.subtract_days(1);
  if (lists->need_builds() < need_builds_ || lists->need_refreshes() < need_refreshes_) need_builds_ = need_refreshes_ = 0;
  const int32_t built = lists->need_builds() - need_builds_, refreshed = lists->need_refreshes() - need_refreshes_;
  const int32_t due = day.get_day_of_year() % 30 == 0 ? 1 : 0;
  if (built != due || refreshed != 1)
    faults_.push_back({"need_list_days", date_text(day), printed("%d rebuilds (%d due), %d refreshes", built, due, refreshed)});
  need_builds_ = lists->need_builds();
  need_refreshes_ = lists->need_refreshes();
}

// A planned appointment is carried out on the day after its start date, and only after the
// press has printed the name it drew.
void SeasonAudit::check_appointments() {
  if (!manager_manager) return;
  const DATE day = current_date.subtract_days(1);  // the day whose passes have run
  for (int32_t c = 0; c < static_cast<int32_t>(managers_.size()) && c < db_club_count; ++c) {
    const int32_t now = db_clubs[c].manager;
    if (now < 0 || now == managers_[static_cast<std::size_t>(c)]) continue;
    bool planned = false, in_time = false;
    for (const PLANNED& p : planned_) {
      if (p.club != c || p.appointee != now) continue;
      planned = true;
      in_time = in_time || (p.start.same_day_as(day.subtract_days(1)) && !p.rumoured);
    }
    if (planned && !in_time)
      faults_.push_back({"appointment_day", club_where(c), printed("person %d appointed on ", now) + date_text(day)});
  }
  planned_.clear();
  for (const JOB_APPOINTMENT& a : manager_manager->appointments()) {
    const bool rumoured = a.has_rumour && a.rumoured_person != -1 && !a.rumour_sent;
    DATE start;
    std::memcpy(static_cast<void*>(&start), reinterpret_cast<const char*>(&a) + offsetof(JOB_APPOINTMENT, start_date), sizeof start);
    planned_.push_back({a.club, a.appointee, start, rumoured});
  }
  managers_.assign(static_cast<std::size_t>(std::max(db_club_count, 0)), -1);
  for (int32_t c = 0; c < db_club_count; ++c) managers_[static_cast<std::size_t>(c)] = db_clubs[c].manager;
}

// Internationals kicked off eleven a side with a goalkeeper, and no player called up for
// one played for his club while away.
void SeasonAudit::check_internationals() {
  for (; internationals_checked_ < log.internationals.size(); ++internationals_checked_) {
    const InternationalNote& n = log.internationals[internationals_checked_];
    for (int side = 0; n.figures && side < 2; ++side)
      if (n.starters[side] != SHEET_STARTERS || !n.keeper[side])
        faults_.push_back({"international_short", club_where(side == 0 ? n.fixture.home_id : n.fixture.away_id),
                           printed("%d starters%s on ", n.starters[side], n.keeper[side] ? "" : ", no goalkeeper") +
                               date_text(n.fixture.date())});
  }
  for (; called_up_checked_ < log.club_while_called_up.size(); ++called_up_checked_)
    faults_.push_back({"called_up_played", log.club_while_called_up[called_up_checked_], "away with his national squad"});
  // Each person's caps and international goals grew by the full internationals he took
  // part in and his goals in them.
  for (std::size_t p = 0; p < log.caps_at_start.size() && p < static_cast<std::size_t>(db_staff_count); ++p) {
    const auto seen = log.full_internationals.find(static_cast<int32_t>(p));
    const int matches = seen == log.full_internationals.end() ? 0 : seen->second.first;
    const int goals = seen == log.full_internationals.end() ? 0 : seen->second.second;
    const int caps = std::min(log.caps_at_start[p] + matches, 255);
    const int scored = std::min(log.international_goals_at_start[p] + goals, 255);
    const STAFF& s = db_staff[p];
    // A record retired and reused since holds a new person, capped from nothing.
    if (p < log.births_at_start.size() && !DATE(s.birth_date).same_day_as(log.births_at_start[p])) continue;
    if (p < log.names_at_start.size() &&
        log.names_at_start[p] != std::array<int32_t, 3>{+s.first_name, +s.second_name, +s.common_name})
      continue;
    if (s.international_caps != caps || s.international_goals != scored)
      faults_.push_back({"international_caps", printed("person %zu", p),
                         printed("caps %d (expected %d), goals %d (expected %d)", +s.international_caps, caps,
                                 +s.international_goals, scored)});
  }
}

SeasonAudit::~SeasonAudit() {
  if (FINANCE::season_dropped != books_dropped) return;
  // The fees rolled out of the books are this audit's: an audit of the world after it
  // starts from none.
  FINANCE::season_dropped = nullptr;
  g_dropped_books = {};
}

void SeasonAudit::after_day() {
  const std::vector<EditionKey> ended = log.after_day();
  if (!check_) return;
  audit_fixture_day(current_date.subtract_days(1), faults_);
  check_appointments();
  audit_record_news(record_news_seen_, fans_told_, faults_);
  audit_press_news(press_news_seen_, faults_);
  audit_board_news(board_news_seen_, faults_);
  audit_fa_word(&fa_word_checked_, faults_);
  check_job_confidences(faults_);
  audit_new_names(names_, faults_);
  check_need_list_days();
  audit_award_winners(log.awards.fresh, faults_);
  audit_award_lists(faults_);
  audit_rounds(log.cup_rounds, faults_);
  audit_confederation_cups(log.entrants, faults_);
  audit_ties(log.ties, ties_checked_, faults_);
  // A club of note left without a manager since the start has a new one within 60 days.
  if (!current_date.is_before(game_start_date) && manager_manager) {
    const int32_t today = current_date.days_between(game_start_date);
    for (int32_t c = 0; c < db_club_count; ++c) {
      const CLUB& club = db_clubs[c];
      if (is_national_team(&club) || !is_club_of_note(&club) || club_manager(&club)) {
        vacant_since_.erase(c);
        continue;
      }
      const auto [it, fresh] = vacant_since_.emplace(c, today);
      if (!fresh && it->second >= 0 && today - it->second > 60) {
        faults_.push_back({"vacancy_long", club_where(c), printed("without a manager since day %d", it->second)});
        it->second = -1;
      }
    }
  }
  for (const std::string& m : log.finance_mismatches) faults_.push_back({"finance_books", m, "a balance moved without its booking"});
  if (ended.empty()) return;
  log.honours.check_names(faults_);
  audit_world(faults_);
  audit_season_ends(log, ends_checked_, faults_);
  if (strength_bands) audit_engine_league_bands(log, engine_seasons_checked_, faults_);
  audit_club_records(log, faults_, &fans_told_);
  player_stats_->check_now(faults_);
  for (const std::string& m : log.human_short) faults_.push_back({"human_short", m, "fewer than eleven or no goalkeeper"});
  check_internationals();
}

void SeasonAudit::check_pursuits_now() {
  if (check_) check_pursuits(faults_);
}

void SeasonAudit::finish() {
  if (!check_) return;
  audit_world(faults_);
  audit_season_ends(log, ends_checked_, faults_);
  audit_staff_records(log, faults_);
  audit_club_records(log, faults_, &fans_told_);
  audit_club_history(faults_);
  player_stats_->check_end(faults_);
  for (const std::string& m : log.seat_away_taken) faults_.push_back({"seat_match", m, "run by a seat away from his desk"});
  check_internationals();
  audit_world_cup(log.world_cup, faults_);
  audit_internationals(log.tournaments, faults_);
  audit_money_books(log.money, faults_);
  audit_money_bands(log.money, faults_);
  audit_market_bands(log.market, faults_);
  audit_national_sides(log, faults_);
  audit_run_names(log, faults_);
  log.honours.check_names(faults_);
  audit_ties(log.ties, ties_checked_, faults_);
  audit_shoot_out_conversion(log.ties, faults_);
  if (strength_bands) {
    audit_engine_league_bands(log, engine_seasons_checked_, faults_);
    audit_cup_strength(log.strength, faults_);
  }
  audit_held_by_country(log.strength, faults_);
}

std::vector<std::string> SeasonAudit::fault_lines() const {
  std::vector<std::string> lines;
  std::set<std::string> told;
  for (const AuditFault& f : faults_)
    if (told.insert(fault_line(f)).second) lines.push_back(fault_line(f));
  return lines;
}

}  // namespace season
