// Who retires, and carrying the retirements out: players leave the playing staff, may stay
// on as staff, are replaced in their staff jobs or leave every job and wait for a regen.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "comp/club_standing.h"
#include "comp/comp.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "people/attribute_balance.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kSource = "retirements.cpp";

// His job: the club job, else the national job.
int job_of(const STAFF* p) { return p->club_job != 0 ? p->club_job : p->national_job; }

// Needs both a division record and a competition object for its id. A division that is in the
// database but has no object counts as not running, which age_rule treats like having no division
// once the game is under way.
bool division_running(const CLUB* club) {
  const COMP_RECORD* d = division_of(club);
  return d && comp_object(d->id);
}

bool human_club(const CLUB* club) { return club && club_has_human_manager(club); }

// Days since the day, counted as whole years of 365 and the days of the year.
int32_t days_since(const DATE& then) {
  // From day 300 of one year to day 10 two years later this gives 2 * 365 + 10 - 300 = 440. The
  // hardship rule compares the result with 365.
  return (current_date.get_year() - then.get_year()) * 365 + current_date.get_day_of_year() - then.get_day_of_year();
}

// The day after which the retirement or regen is due: today plus a draw of up to `span`
// days, else day random(later) of next year (days of the year run from 0).
DATE day_within(int span, int later) {
  const int year = current_date.get_year();
  // The added 1 makes the earliest result tomorrow. On day 360 of a 365-day year a draw of 10
  // gives 371, which is past the end, so the second draw picks a fresh day counted from the start
  // of next year; the excess of 6 is not carried over.
  const int d = current_date.get_day_of_year() + get_random(span) + 1;
  if (d < (make_record_date(0, year).leap ? 366 : 365)) return make_record_date(d, year);
  const int r = get_random(later);
  return make_record_date(r, year + 1);
}

// Clears the person from the club's places of the kind.
template <std::size_t N>
void clear_slots(LINK (&slots)[N], int32_t person) {
  // Goes on after a match, so a person entered twice is cleared twice. The other places keep their
  // positions, and the array's length comes from its type.
  for (std::size_t k = 0; k < N; ++k)
    if (slots[k] == person) slots[k] = NO_LINK;
}
}  // namespace

// ---- who retires ----

bool PLAYER_REGEN::age_rule(const STAFF* p, bool initial, RETIREMENT_CANDIDATE* out) const {
  // True means an entry was filled in `out`; false leaves `out` untouched. The tests run from the
  // firmest to the most doubtful and several draw random numbers, so moving one changes both who
  // goes and the sequence of draws.
  const PLAYER* pd = player_data_of(p);
  const NON_PLAYER* np = non_player_data_of(p);
  const int a = p->age;
  const CLUB* club = club_of(p);
  // With neither a player nor a staff record there is nothing to judge him by, so he goes whatever
  // his age.
  if (!pd && !np) {
    fill_entry(p, RETIRE_NON_PLAYER, initial, out);
    return true;
  }
  if (!pd) {
    const int job = job_of(p);
    // The limit is drawn anew on each call, so the same man can stay on one day and go on the
    // next. For job 9 a draw of 3 gives 63: he stays at 63 and goes at 64. The job tests come
    // before the club test, so a listed job sets the limit even for a man with a club.
    int t;
    if (job == 1 || job == 2 || job == 4) {
      t = 70 + get_random(10);
    } else if (job == 8 || job == 9) {
      t = 60 + get_random(5);
    } else if (club || national_team_of(p)) {
      t = 61 + get_random(5);
    } else {
      t = 55 + get_random(10);
    }
    if (a <= t) return false;
    fill_entry(p, RETIRE_NON_PLAYER, initial, out);
    return true;
  }
  // The goalkeeper test comes first: a man rated 15 in goal gets 34 even if he is also rated 15 in
  // attack. At or below this age no player leaves by this rule.
  int c = pd->goalkeeper >= 15 ? 34 : (pd->attacker >= 15 || pd->attacking_midfielder >= 15) ? 30 : 31;
  if (a <= c) return false;
  const STAFF_CONTRACT* main = contracts_running() ? main_contract_of(p) : nullptr;
  const STAFF_CONTRACT* contract = main ? contract_with_club(p, club_at(main->club)) : nullptr;
  // Without a contract happiness reads -100, so the later `h < 0` and `h < 50` tests treat him as
  // thoroughly unhappy. That also holds for a club's player while the contracts are not running.
  const int h = contract ? contract->happiness : -100;
  // Lowering the cut-off by one makes the `c + 2` and `c + 3` tests below bite a year sooner and
  // fades his reputation by one more step.
  if (!initial && a > 33 &&
      (!contract || (contract->grievances != 0 && (pd->attacker == 20 || pd->attacking_midfielder == 20 ||
                                                    squad_status(*contract) == SQUAD_STATUS_NOT_NEEDED))))
    --c;
  // Reputation faded by the years past the cut-off. Five years over, 6000 counts as 0.625 * 6000 =
  // 3750, or as 0.5 * 6000 = 3000 in the initial pass. Far enough past the cut-off the factor
  // turns negative, which the low-reputation tests below accept.
  const int x = static_cast<int>((1.0 - (a - c) * (initial ? 0.1 : 0.075)) * pd->current_reputation);
  auto take = [&](int kind) {
    fill_entry(p, kind, initial, out);
    return true;
  };
  if (a > 45) return take(RETIRE_ORDINARY);
  // These tests stand before the reputation test, so they can retire even a famous player. The
  // initial pass skips them.
  if (!initial) {
    if (a > 34 && !club && current_date.days_between(p->club_job_date) > 65) return take(RETIRE_ORDINARY);
    if (a > c + 2 && a > 31 && contract && contract->missed_run > 5) return take(RETIRE_ORDINARY);
    if (a > c + 3 && !club) return take(RETIRE_ORDINARY);
    // A short contract and low happiness settle it for a man who already has a staff record. One
    // without it also needs a draw below his ambition and ability under 85 per cent of his
    // potential: with a potential of 150, below 127.5.
    if (a > c + 3 && contract && contract->days_to_expiry() < 300 && h < 50) {
      if (np) return take(RETIRE_ORDINARY);
      const int r = get_random(20);
      if (r < p->ambition && pd->current_ability < 0.85 * pd->potential_ability) return take(RETIRE_ORDINARY);
    }
  }
  if (x > 5500) return false;
  const NATION* nationality = nationality_of(p);
  const bool unplayed_nation = !club && nationality && !nation_is_played(*nationality);
  // Outside means beyond the played game: a club without a division, or one whose division is not
  // running, though the initial pass does not ask the latter. A man without a club is outside when
  // his nation is known and not played.
  const bool outside = club ? (!division_of(club) || (!initial && !division_running(club))) : unplayed_nation;
  if (outside) {
    const int r = get_random(3);
    // The same draw is read in opposite ways: two in three go in the initial pass, one in three
    // afterwards.
    if (initial ? r != 0 : r == 0) return take(RETIRE_ORDINARY);
    if (club && h < 0) return take(RETIRE_ORDINARY);
    if (!initial && x < 3500) return take(RETIRE_ORDINARY);
    return false;
  }
  if (initial && x >= 5000) return false;
  if (pd->current_ability > (initial ? 80 : 100)) return false;
  if (pd->current_ability < 10 || x < 1500) return take(RETIRE_ORDINARY);
  if (club) return h < 0 ? take(RETIRE_ORDINARY) : false;
  // Reached only by men without a club, since the line above settles the rest. The odds shrink
  // with stamina: at 12 it is one chance in 300 per call.
  const int r = get_random(25 * pd->stamina);
  return r == 0 ? take(RETIRE_SHOCK) : false;
}

bool PLAYER_REGEN::consider_retirement(const STAFF* person, RETIREMENT_CANDIDATE* out) const {
  return person && out && age_rule(person, false, out);
}

bool PLAYER_REGEN::consider_initial_retirement(const STAFF* person, RETIREMENT_CANDIDATE* out) const {
  return person && out && age_rule(person, true, out);
}

// A person with a staff record is judged as staff even if he also has a player record. Someone
// with neither record goes at once, and his is the one case here where the entry can carry a club.
bool PLAYER_REGEN::consider_hardship_retirement(const STAFF* p, RETIREMENT_CANDIDATE* out) const {
  if (!p || !out) return false;
  if (transfer_manager && transfer_manager->get_shortlist_manager()->is_pursuing(p, nullptr)) return false;
  const NON_PLAYER* np = non_player_data_of(p);
  const PLAYER* pd = player_data_of(p);
  bool yes = false;
  if (np) {
    if (club_of(p) || national_team_of(p)) return false;
    yes = np->current_reputation < 50 && get_random(5) == 0;
  } else if (pd) {
    if (club_of(p) || national_team_of(p)) return false;
    // Below a reputation of 750 the draw succeeds by itself; at 3000 it does so one time in four.
    // More than 365 days since his club job date are needed as well.
    yes = days_since(p->club_job_date) > 365 && get_random(pd->current_reputation) < 750;
  } else {
    yes = true;
  }
  if (!yes) return false;
  out->staff_id = p->id;
  out->club_id = club_of(p) ? p->club : -1;
  // Both dates are today. process_retirements acts on the day after the retire date, so the entry
  // is carried out then without passing through the announcement step.
  out->announce_date = current_date;
  out->retire_date = current_date;
  out->kind = RETIRE_HARDSHIP;
  out->announced = 0;
  return true;
}

// ---- carrying them out ----

void PLAYER_REGEN::derive_staff_values(STAFF* p, bool coaching_only) {
  const PLAYER* pd = player_data_of(p);
  NON_PLAYER* np = non_player_data_of(p);
  // Both records are needed: the playing one is the source and the staff one is written.
  // process_retirements therefore links the staff record first and gives up the player record
  // afterwards.
  if (!pd || !np) return;
  if (pd->goalkeeper == 20) {
    // A pure goalkeeper's better coaching value goes to goalkeeping. One time in four it is then
    // replaced by a draw from 50 to 99, which may be lower than what he had.
    if (np->coaching_outfield > np->coaching_goalkeepers) std::swap(np->coaching_outfield, np->coaching_goalkeepers);
    if (get_random(4) == 0) np->coaching_goalkeepers = static_cast<int8_t>(50 + get_random(50));
  }
  adjust_non_player_values(p);
  if (coaching_only) return;
  // Caps count by their square, so a long international career can outweigh a faded reputation: 80
  // caps give 6400. The product is taken in double, so it cannot overflow.
  const double k2 = static_cast<double>(p->international_caps) * p->international_caps;
  double q = 0.5, most = 4500;
  if (pd->current_reputation > 7500) {
    q = 0.9;
    most = 7500;
  } else if (get_random(p->ambition) != 0) {
    q = 0.75;
    most = 6000;
  }
  // Scales, then limits. A reputation of 8000 takes the 0.9 share and becomes 7200, while 9000
  // would give 8100 and is held at 7500. The highest limit is 7500, so the cast to 16 bits fits.
  auto f = [q, most](double v) { return static_cast<int16_t>(v * q < most ? std::trunc(v * q) : most); };
  np->current_reputation = f(std::max(k2, static_cast<double>(pd->current_reputation)));
  np->home_reputation = f(std::max(k2, static_cast<double>(pd->home_reputation)));
  np->world_reputation = f(std::max(0.75 * k2, static_cast<double>(pd->world_reputation)));
}

void PLAYER_REGEN::retire_from_playing_staff(STAFF* p) {
  // Club and national side are handled alike. The tactics drop him while he is still in the squad,
  // then the first squad place holding him is emptied; the sweep over the clubs below catches
  // further ones.
  for (CLUB* club : {club_of(p), national_team_of(p)}) {
    if (!club) continue;
    if (tactics_manager) {
      tactics_manager->remove_player(club, p, 0, 1);
      tactics_manager->remove_player(club, p, 1, 1);
    }
    FOR_EACH_LINK(club->squad, k) {
      if (club->squad[k] == p->id) {
        club->squad[k] = NO_LINK;
        break;
      }
    }
  }
  // Any other side that picked him from his club lets him go too: an all-star side keeps its
  // selection of other clubs' players from one match to the next.
  // (Indexed through the record: a packed club's squad may lie at an odd address.)
  for (int32_t c = 0; c < db_club_count; ++c)
    FOR_EACH_LINK(db_clubs[c].squad, k)
      if (db_clubs[c].squad[k] == p->id) db_clubs[c].squad[k] = NO_LINK;
  // Returns the job he keeps, 16 when he stops playing, -1 for a non-playing job.
  auto after = [p](int job) {
    switch (job) {
      case 0: return 0;
      case JOB_PLAYER: case JOB_NONE_14: case JOB_MEDIA_PUNDIT: return int{JOB_RETIRED_PLAYER};
      case JOB_PLAYER_MANAGER: return int{JOB_MANAGER};
      case JOB_PLAYER_ASSISTANT_MANAGER: return int{JOB_ASSISTANT_MANAGER};
      case JOB_PLAYER_COACH: return int{JOB_COACH};
      case JOB_RETIRED_PLAYER: {
        char line[200];
        const NAME_RECORD* a = first_name_of(p);
        const NAME_RECORD* b = second_name_of(p);
        std::snprintf(line, sizeof line, "PLAYER_REGEN::retire_from_playing_staff() - Staff (%s %s : %ld) already retired ?",
                      a ? a->text : "", b ? b->text : "", static_cast<long>(p->id));
        return int{JOB_RETIRED_PLAYER};
      }
      default: return -1;
    }
  };
  const int club_job = after(p->club_job);
  // A club job outside the playing ones ends the method here, leaving his jobs and both links as
  // they were. The squads have been cleared of him by then.
  if (club_job < 0) return;
  const int national_job = after(p->national_job);
  p->club_job = static_cast<int8_t>(club_job);
  if (national_job >= 0) p->national_job = static_cast<int8_t>(national_job);
  auto keeps = [](int job) { return job == JOB_MANAGER || job == JOB_ASSISTANT_MANAGER || job == JOB_COACH; };
  // Only the manager, assistant and coach jobs survive the end of playing, and with them the link
  // to the side. A player-coach stays at his club as coach; a plain player becomes a retired
  // player without a club, which the caller then reads from club_of.
  if (!keeps(club_job)) p->club = NO_LINK;
  if (national_job >= 0 && !keeps(national_job)) p->national_team = NO_LINK;
}

// Clears both sides of each link: the club's places first, found through his job, then his own
// fields. His fields go last because the loop reads them to find the clubs and the jobs.
void PLAYER_REGEN::leave_all_jobs(STAFF* p) {
  const int32_t id = p->id;
  for (int side = 0; side < 2; ++side) {
    CLUB* club = side == 0 ? club_of(p) : national_team_of(p);
    const int job = side == 0 ? p->club_job : p->national_job;
    if (!club) continue;
    switch (job) {
      case JOB_CHAIRMAN:
        if (club->chairman == id) club->chairman = NO_LINK;
        break;
      case JOB_MANAGING_DIRECTOR: clear_slots(club->directors, id); break;
      case JOB_MANAGER:
      case JOB_PLAYER_MANAGER:
        // A place is given up only if the club still names him, so a successor already in the seat
        // is left alone.
        if (club->manager == id) {
          if (job == JOB_MANAGER && is_seat_index(id) && transfer_manager) transfer_manager->cancel_club_offers(club);
          if (manager_manager) {
            manager_manager->vacate_job(club, 3, 0, 0);
            if (is_club_of_note(club)) manager_manager->add_job_vacancy(club, p);
          }
        }
        break;
      case JOB_ASSISTANT_MANAGER:
        if (club->assistant_manager == id) club->assistant_manager = NO_LINK;
        break;
      case JOB_COACH:
      case JOB_PLAYER_COACH:
        if (human_club(club) && training_manager) training_manager->assign_coaches(club, nullptr);
        clear_slots(club->coaches, id);
        break;
      case JOB_SCOUT:
        if (human_club(club)) {
          const STAFF* manager = manager_of(club);
          // validate_assignments frees a search whose scout belongs to another club, so his link
          // has to go before the call. With the link still set he would pass that test and keep
          // his assignment. His place on the club's list is emptied first too, so that he is not
          // handed out again.
          if (side == 0) p->club = NO_LINK;
          clear_slots(club->scouts, id);
          if (scout_manager) scout_manager->validate_assignments(manager);
        } else {
          clear_slots(club->scouts, id);
        }
        break;
      case JOB_PHYSIO: clear_slots(club->physios, id); break;
      default: break;
    }
  }
  p->club = NO_LINK;
  p->national_team = NO_LINK;
  p->club_job = 0;
  p->national_job = 0;
}

// Works through the sorted candidates until it meets one whose day has not come. Due entries are
// announced, called off, dropped or carried out; a man carried out goes on as staff, is replaced
// in his job, or leaves his jobs and joins the regen queue.
void PLAYER_REGEN::process_retirements() {
  sort_candidates();
  const std::size_t n = candidates_.items.size();
  std::size_t at = 0;
  auto drop = [&] {
    mark(candidates_.items[at].staff_id, false);
    candidates_.items.erase(candidates_.items.begin() + static_cast<std::ptrdiff_t>(at));
  };
  // The step count is fixed at the start. Each step either erases the entry at `at`, which brings
  // the next one to the same index, or leaves it in place and moves on, so no entry is handled
  // twice in a pass.
  for (std::size_t step = 0; step < n && at < candidates_.items.size(); ++step) {
    RETIREMENT_CANDIDATE& e = candidates_.items[at];
    STAFF* p = e.staff_id >= 0 && e.staff_id < db_staff_count ? staff_at(e.staff_id) : nullptr;
    if (!p) {
      // A damaged entry would stop the pass every day: it goes.
      report_failure(kSource, __LINE__);
      drop();
      continue;
    }
    // The retire day itself still counts as waiting; the work is done the day after. Stopping at
    // the first entry with nothing to do relies on the order made by sort_candidates.
    if (!current_date.is_after(e.retire_date)) {
      if (e.announced || !current_date.is_after(e.announce_date)) break;
      if (retirement_state(p) != RETIREMENT_ANNOUNCED) retirement_announcement_news(p, e.kind);
      e.announced = 1;
      set_retirement_state(p, RETIREMENT_ANNOUNCED);
      ++counts.announced;
      ++at;
      continue;
    }
    const int a = p->age;
    CLUB* club = club_of(p);
    const STAFF_RUNTIME* rt = staff_runtime_of(p->id);
    // Injury is the one kind that can retire a man under 30 who has a club.
    if (a < 30 && e.kind != RETIRE_INJURY && (club || (rt && (rt->flags & 0x0F)))) {
      ++counts.dropped;
      drop();
      continue;
    }
    if ((contracts_running() && loan_contract_of(p)) || is_transfer_listed(p, club)) {
      set_retirement_state(p, RETIREMENT_NONE);
      ++counts.called_off;
      drop();
      continue;
    }
    // He has changed clubs since the entry was made. Under 38, less than 210 days into the job and
    // with a contract free of grievances, he plays on and the entry goes.
    if (club && club->id != e.club_id && current_date.days_between(p->club_job_date) < 210 && a < 38) {
      const STAFF_CONTRACT* main = contracts_running() ? main_contract_of(p) : nullptr;
      if (main && !is_transfer_listed(p, club) && main->grievances == 0) {
        set_retirement_state(p, RETIREMENT_NONE);
        ++counts.called_off;
        drop();
        continue;
      }
    }
    if (!club && e.club_id != -1) e.club_id = -1;
    // `e` refers into the vector, and after the erase it would denote the next candidate or
    // nothing. The copy keeps the kind and the announced mark for the news and the counts.
    const RETIREMENT_CANDIDATE entry = e;
    drop();
    retirement_news(p, entry.kind, entry.announced);
    ++(player_data_of(p) ? counts.retired_players : counts.retired_staff);
    counts.retired_age_total += a;
    counts.injured += entry.kind == RETIRE_INJURY;
    counts.hardship += entry.kind == RETIRE_HARDSHIP;
    counts.shock += entry.kind == RETIRE_SHOCK;
    if (entry.kind == RETIRE_ORDINARY && player_data_of(p)) {
      ++counts.ordinary;
      counts.ordinary_age_total += a;
    }
    if (contract_manager) contract_manager->withdraw_club_offers(p);
    // A deal for a player who stops playing is off: agreed for a later date, it would
    // otherwise move a retired man without playing data into a squad.
    if (transfer_manager && player_data_of(p)) {
      transfer_manager->remove_from_other_exchanges(p, nullptr, 0, 0);
      transfer_manager->end_offers_for_person(p);
    }
    if (contract_manager) {
      // A man with both records may stay at the club as staff, so his contract is kept with its
      // terms cleared. It is removed below if he loses his club, and renewed if he keeps it.
      if (player_data_of(p) && non_player_data_of(p)) {
        if (STAFF_CONTRACT* main = contract_manager->get_contract(p)) main->clear_terms();
      } else {
        contract_manager->remove_contract(p);
      }
    }
    if (national_teams) national_teams->withdraw_from_international_duty(p);
    if (transfer_manager) {
      SHORTLIST_MANAGER* lists = transfer_manager->get_shortlist_manager();
      if (club) lists->update_entry(p, club, 4, 2);
      lists->refresh_person(p, 0);
      if (club) lists->set_squad_urgency(club, 100);
      // Every computer club still after him lets him go: a free player's pursuers are not
      // told above, nor those the clubs' interest lists pass over (a stale table, a first
      // slot's budget short of his value).
      lists->release_person(p);
    }
    if (const PLAYER* pd = player_data_of(p)) {
      retire_from_playing_staff(p);
      if (!club_of(p) && contract_manager) contract_manager->remove_contract(p);
      if (awol_manager) {
        awol_manager->clear_awol(p);
        awol_manager->clear_missing_training(p);
      }
      if (!non_player_data_of(p)) {
        const int r1 = get_random(p->professionalism);
        const int r2 = get_random(100);
        // Professionalism is drawn against a hundred. At 15 the first draw averages 7, so about 7
        // men in 100 get as far as the reputation test.
        if (r1 > r2) {
          const double caps = p->international_caps;
          // Caps are cubed here, so 50 caps alone give a range of 125000 against a draw below
          // 50000. The limit of 2.0e9 keeps the value inside 32 bits.
          const int m = get_random(static_cast<int32_t>(std::min(caps * caps * caps + pd->current_reputation, 2.0e9)));
          bool staff = m > get_random(50000);
          if (!staff) {
            const NATION* nation = nationality_of(p);
            const int r = get_random(200000);
            // A second chance through his nation's standing: a nation of 8000 and 50 caps give
            // 400000, which passes with any draw below 200000. The product is taken in 64 bits so
            // that it cannot overflow.
            staff = nation && int64_t{nation->reputation} * p->international_caps > 200000 + r;
          }
          if (staff && spare_non_players_.count() >= 3) {
            const SPARE_RECORD spare = take_spare_non_player();
            // The spare record may still be linked from the man who gave it up. That link is cut
            // if it still names this record, or two people would share one staff record.
            if (STAFF* before = staff_at(spare.released_by); before && before->non_player_data == spare.record_index)
              before->non_player_data = NO_LINK;
            p->non_player_data = spare.record_index;
            derive_staff_values(p);
            ++counts.into_staff;
          }
        }
      }
    }
    // Tested afresh, so it covers men who had both records from the start and those given a staff
    // record just above. They live on as staff, and their player record goes to the spares under
    // their nationality, or under a random nation if none is known. No regen is queued for them.
    if (player_data_of(p) && non_player_data_of(p)) {
      if (player_stats) player_stats->clear_player(p);
      if (discipline) discipline->delete_person_history(p->id);
      if (injury_manager) injury_manager->rewind_history(p);
      int32_t nation = p->nationality, second = p->second_nationality;
      if (!nationality_of(p)) {
        nation = get_random(db_nation_count);
        second = -1;
      }
      add_spare_player(p, nation, second, p->id);
      p->player_data = NO_LINK;
      set_retirement_state(p, RETIREMENT_NONE);
      p->person_type = PERSON_NON_PLAYER;
      if (club_of(p) && contract_manager)
        if (STAFF_CONTRACT* main = contract_manager->get_contract(p)) main->renew_terms(p, 0);
      continue;
    }
    // A man under 30 is due for regen today. The rest wait up to 65 days, or into the first 35
    // days of next year when that runs past the year's end.
    const DATE regen_day = a < 30 ? current_date : day_within(65, 35);
    set_retirement_state(p, RETIREMENT_RETIRED);
    if (non_player_data_of(p)) {
      if (staff_records) staff_records->reset_manager_stats(p);
      CLUB* now = club_of(p);
      const int job = p->club_job;
      // At a club without a human manager his job is filled by replacement; with one, this happens
      // only for jobs 1 to 4. The jobs named in the inner test are replaced for certain, the
      // others three times in four. A replaced man is not queued, and the rest fall through to
      // leave_all_jobs.
      if (now && job != JOB_MANAGER && (!human_club(now) || (job >= 1 && job <= 4))) {
        const int r = get_random(4);
        if (r != 0 || job == 1 || job == 2 || job == 3 || job == 4 || job == 9 || job == 10) {
          replace_staff_member(p);
          ++counts.replaced;
          continue;
        }
      }
    }
    leave_all_jobs(p);
    queue_regen(p->id, regen_day);
    ++counts.queued;
  }
  // Entries were queued in the order of retirement, not of their regen day, so the queue is sorted
  // once after the pass.
  sort_queue();
}
