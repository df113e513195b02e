// Signing accepted terms, loans and their end, and what a played match does to the
// contracts of both squads.
#include <algorithm>
#include <cmath>

#include "club/finance.h"
#include "comp/fixture.h"
#include "comp/comp_util.h"
#include "comp/friendly.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "people/national_teams.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "people/virtual_staff.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {

// Puts agreed terms into force, sends loaned players home, and turns each first-team match into
// changes of mood on the contracts of both squads. Signing writes the person's main contract slot
// first and moves his club job afterwards. The match path pays bonuses and credits minutes from
// the team sheets, then walks the squad members who were not on a sheet. Both passes feed
// note_match_played and note_match_missed, which move happiness and the two grievances below. What
// they share is the contract itself: its satisfaction, happiness, grievances and the two opposed
// run counters.
constexpr const char* kSource = "contract_signing";
constexpr int kTrialStatus = 8;  // the squad status of a player on trial
// These are masks (4 and 16), while the ceiling loop in note_match_played works with bit numbers
// and leaves out 2 and 4. Being unhappy or wanting to leave therefore does not lower the ceiling
// on happiness.
constexpr uint32_t kGrievanceUnhappy = 1u << 2, kGrievanceLeave = 1u << 4;

// Optional hook for the second pass of after_match. It is null until set_left_out_reputation fills
// it, so it is tested before the call.
CONTRACT_MANAGER::LEFT_OUT_REPUTATION left_out_reputation = nullptr;

bool has_partner(const CLUB* club) { return club && linked_club(club, nullptr, 1) != nullptr; }

void update_wage_bill(const CLUB* club) {
  if (CLUB_FINANCE* ledger = finance && club ? finance->get_club_finance(club) : nullptr) ledger->update_wage_bill();
}

void leave_team_sheets(const CLUB* club, const STAFF* person) {
  if (!club || !tactics_manager) return;
  tactics_manager->remove_player(club, person, 0);
  tactics_manager->remove_player(club, person, 1);
}

// The moods are stored as int8_t, so sums are formed as int and limited here before the narrowing
// cast; otherwise a large step could wrap to the opposite sign.
int clamp100(int v) { return std::clamp(v, -100, 100); }


int age_of(const STAFF* person) { return staff_age_on(person, current_date); }

// The playing-time satisfaction a signing from elsewhere starts with; Undefined and Not
// Needed keep what the terms hold.
void prepare_new_club_terms(STAFF_CONTRACT& c, const STAFF* person, const CLUB* club) {
  switch (squad_status(c)) {
    case SQUAD_STATUS_KEY: c.satisfaction = 75; break;
    case SQUAD_STATUS_FIRST_TEAM: c.satisfaction = 50; break;
    case SQUAD_STATUS_ROTATION: c.satisfaction = 40; break;
    case SQUAD_STATUS_UNDEFINED: case SQUAD_STATUS_NOT_NEEDED: break;
    // The remaining statuses start from zero, so only the three senior ones bring credit that
    // missed matches must first use up.
    default: c.satisfaction = 0; break;
  }
  c.bosman = 0;
  c.agreed_transfer = -1;
  c.reset_for_new_club(person, club);
  c.league_appearances = 0;
}

}  // namespace

// Replaces any earlier hook; passing null switches the call in after_match off.
void CONTRACT_MANAGER::set_left_out_reputation(LEFT_OUT_REPUTATION update) { left_out_reputation = update; }

int CONTRACT_MANAGER::sign_contract(const STAFF_CONTRACT& offered, int job) {
  STAFF* person = staff_at(offered.person);
  CLUB* club = club_at(offered.club);
  STAFF_RUNTIME* entry = person_entry(person);
  if (!person || !club || !entry) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  // A working copy, because a trial gets new dates and a renewal takes over fields of the old
  // contract, while the offer itself must stay as it was made.
  STAFF_CONTRACT terms = offered;
  const bool trial = contract_type(terms) == CONTRACT_TRIAL;
  CLUB* registered = club_at(person->club);
  // Having no current club is reported but does not stop the signing, so the steps below test
  // registered before they use it.
  if (!registered && !trial) report_failure(kSource, __LINE__);
  if (job != person->club_job && !trial && registered && !club_job_has_room(registered, job, person)) {
    post_offer_cancelled_news(&terms, job);
    return 0;
  }
  if (registered && market_people::human(registered)) {
    STAFF* manager = nullptr;
    is_human_managed_club(registered, 1, 1, &manager, nullptr);
    if (scout_manager && manager) scout_manager->validate_assignments(manager);
    if (training_manager) training_manager->assign_coaches(registered);
  }
  if (trial) {
    if (count_squad_players(club, 0, 0) >= CLUB_SQUAD_SIZE) {
      post_trial_cancelled_news(&terms);
      return 0;
    }
    if (virtual_staff) virtual_staff->clear_club(club);
    if (!set_staff_club_job(club, person, JOB_PLAYER, &current_date, 1, 0)) report_failure(kSource, __LINE__);
    // The length is measured before start is overwritten. A trial offered from 1 March to 29 March
    // and signed on 5 March keeps its 28 days and ends on 2 April.
    const int32_t length = terms.end.days_between(terms.start);
    terms.start = current_date;
    terms.end = current_date.add_days(static_cast<int16_t>(length));
    set_squad_status(terms, kTrialStatus);
    set_staff_flags_nibble(person, SQUAD_FIRST_TEAM);
    // Read again because the job call above can change person->club, and the end of the method
    // takes him out of whatever club registered names.
    registered = club_at(person->club);
  }
  // Set after the trial branch, so the person's record carries the moved end date and not the
  // offered one.
  person->contract_end = terms.end;
  STAFF_CONTRACT* main = at(entry->main_contract);
  // A renewal is recognised by the main contract already being with this club. Any other case
  // counts as an arrival and starts with a fresh record.
  if (main && main->club == club->id) {
    // Must come before the slot is overwritten below, since it is handed the old terms.
    note_renewal(*main);
    // A renewal keeps his record at the club.
    terms.squad_number = main->squad_number;
    terms.league_appearances = main->league_appearances;
    terms.satisfaction = main->satisfaction;
    terms.missed_run = main->missed_run;
    terms.played_run = main->played_run;
    terms.happiness = main->happiness;
    terms.grievances = main->grievances;
    terms.listing = main->listing;
    set_language_familiarity(terms, language_familiarity(*main));
    // The type comes from the new terms except for the side bit, which is kept from the old
    // contract. end_loan reads that bit to choose between reserves and first team.
    terms.type = static_cast<uint8_t>((terms.type & ~CONTRACT_SIDE_BIT) | (main->type & CONTRACT_SIDE_BIT));
    terms.bosman = 0;
    terms.agreed_transfer = -1;
    const NATION* nation = nation_at(club->nation);
    // Only a renewal in Portugal after more than 700 days in the job gets here, and only for
    // someone who does not yet count as an EU player there. Brazilians then qualify outright; for
    // others a draw from three must give 0. The order of the tests means no random number is used
    // up unless all the others pass.
    if (club->nation == idx::PORTUGAL && nation && !counts_as_eu_player_in(person, nation) &&
        current_date.days_between(person->club_job_date) > 100 * 7 &&
        (person->nationality == idx::BRAZIL || get_random(3) == 0))
      person->second_nationality = idx::PORTUGAL;
    *main = terms;
    main->person = person->id;
  } else {
    prepare_new_club_terms(terms, person, club);
    // A person has one main slot. When he comes from another club that slot is overwritten in
    // place, so the index in his runtime entry stays valid and no second slot is taken.
    if (main) {
      *main = terms;
      main->person = person->id;
    } else {
      const int32_t slot = get_free_staff_contract_space(false);
      STAFF_CONTRACT* stored = at(slot);
      if (!stored) {
        report_failure(kSource, __LINE__);
        return 0;
      }
      *stored = terms;
      stored->person = person->id;
      // The index is recorded last, once the slot holds the terms, so the entry does not point at
      // a slot that could not be obtained.
      entry->main_contract = slot;
    }
  }
  person->wage = terms.wage;
  if (contract_type(terms) == CONTRACT_FIXED_TERM && player_data_of(person)) adjust_player_attribute(person, 20, 0);
  // Runs after the new terms are stored, so that the ledger is refreshed with the new contract in
  // place.
  update_wage_bill(club);
  if (job == person->club_job) return 1;
  // He leaves the old job before he takes the new one. Removing him afterwards would undo the new
  // post when both are at the same club.
  if (registered && !remove_staff_club_job(registered, person, &current_date, 1, 0)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  if (!set_staff_club_job(club, person, job, &current_date, 1, 0)) {
    report_failure(kSource, __LINE__);
    return 0;
  }
  return 1;
}

// During a loan person->club is the borrower and the main contract names the owner. Both are
// looked up before anything changes, because the removal below ends his place at the borrower, and
// a failed lookup must leave the loan whole.
void CONTRACT_MANAGER::end_loan(const STAFF* who) {
  STAFF* person = who ? staff_at(who->id) : nullptr;
  CLUB* borrower = person ? club_at(person->club) : nullptr;
  const STAFF_CONTRACT* main = get_contract(person);
  STAFF_RUNTIME* entry = person_entry(person);
  if (!borrower || !main || !entry) {
    report_failure(kSource, __LINE__);
    return;
  }
  CLUB* owner = club_at(main->club);
  if (!owner) {
    report_failure(kSource, __LINE__);
    return;
  }
  // A B team's wages are its parent's.
  int first_team = 1;
  const CLUB* parent = linked_club(borrower, &first_team, 1);
  const CLUB* payer = parent && !first_team ? parent : borrower;
  if (player_stats) player_stats->add_career_move(person, owner->id, 0, 0, owner->id, 0);
  if (discipline) discipline->loan_ended(person->id);
  leave_team_sheets(borrower, person);
  // The slot is freed and its index cleared before the wage bills are refreshed, so both clubs are
  // counted without the loan.
  free_slot(entry->loan_contract);
  entry->loan_contract = -1;
  remove_staff_club_job(borrower, person, &current_date, 1, 0);
  update_wage_bill(payer);
  update_wage_bill(owner);
  if (transfer_manager && !market_people::human(borrower)) transfer_manager->get_shortlist_manager()->update_entry(person, borrower, 4, 0);
  // Back at his own club, on the side his main contract kept for him. A partner side that
  // kept his place while he was away takes him back alone: on both lists, the one he leaves
  // by later would keep him without a contract.
  CLUB* side = owner;
  if (club_has_reserve_side(owner)) {
    set_staff_flags_nibble(person, (main->type & CONTRACT_SIDE_BIT) ? SQUAD_RESERVES : SQUAD_FIRST_TEAM);
  } else {
    set_staff_flags_nibble(person, SQUAD_FIRST_TEAM);
    if (CLUB* partner = linked_club(owner, nullptr, 1))
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
        if (partner->squad[i] == person->id) side = partner;
  }
  if (!set_staff_club_job(side, person, JOB_PLAYER, nullptr, 1, 0)) report_failure(kSource, __LINE__);
  if (person->european_registration == 16) person->european_registration = 4;
}

// Only marks the loan: its end moves to tomorrow and its type to ending. Job, squad and slot stay
// as they are until the loan is wound up, which is the work of end_loan.
void CONTRACT_MANAGER::recall_loan(const STAFF* person, const CLUB* club) {
  STAFF_CONTRACT* loan = get_loan_contract(person);
  const STAFF_CONTRACT* main = get_contract(person);
  if (!loan || !club) {
    report_failure(kSource, __LINE__);
    return;
  }
  loan->end = current_date.add_days(1);
  // Replaces just the bits under the type mask; the flags stored in the same byte survive.
  loan->type = static_cast<uint8_t>((loan->type & ~CONTRACT_TYPE_MASK) | CONTRACT_LOAN_ENDING);
  // Picks the party that did not recall him. If club holds his main contract, that is the club he
  // plays for now; otherwise it is the owner. Without a main contract there is nobody to tell.
  const CLUB* other = main && main->club == club->id ? club_at(person->club) : main ? club_at(main->club) : nullptr;
  if (other && market_people::human(other)) post_loan_ended_news(person, club);
}

// Works in two passes. The first handles everyone on the team sheets and strikes them from a copy
// of the squads; the second treats whoever remains in that copy as left out.
void CONTRACT_MANAGER::after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) return;
  // Counted before the first-team test, so matches of other sides are included in the number.
  ++matches_seen_;
  if (!fixture->home_first_team || !fixture->away_first_team) return;
  const int home_goals = record->sheets[0].goals, away_goals = record->sheets[1].goals;
  int winner = home_goals > away_goals ? 0 : away_goals > home_goals ? 1 : -1;
  // A shoot-out decides only a level match, and 255 stands for none held. A 1-1 with penalties 4-3
  // gives winner 0; without penalties winner stays -1 and the result moves nobody's happiness.
  if (winner < 0 && fixture->home_penalties != 255 && fixture->home_penalties != fixture->away_penalties)
    winner = fixture->home_penalties > fixture->away_penalties ? 0 : 1;
  const COMP_RECORD* comp = fixture->comp();
  const bool friendly = comp && FRIENDLY::is_friendly(comp);
  const bool no_bonuses = friendly || is_key_record(idx::RESERVE, fixture->comp_id);
  CLUB* clubs[2] = {club_at(record->home), club_at(record->away)};
  // Both passes ask this same question. If they differed, a side could have its squad punished as
  // left out without its players having been struck off.
  auto skipped = [&](int side) {
    const CLUB* c = clubs[side];
    if (!c || is_linked_side(c)) return true;
    // In a match of kind 1 only the lesser side's squad feels it.
    if (fixture->kind == 1) {
      const int own = c->reputation, theirs = clubs[1 - side] ? +clubs[1 - side]->reputation : 0;
      // The opponent must reach the larger of 1.25 times the side's reputation and that reputation
      // plus 1500. A side of 4000 needs an opponent of 5500, one of 8000 an opponent of 10000. An
      // unknown opponent counts as 0, so the side is skipped.
      if (std::max(own * 1.25, own + 1500.0) > theirs) return true;
    }
    return false;
  };
  int32_t squads[2][CLUB_SQUAD_SIZE];
  for (int side = 0; side < 2; ++side) {
    CLUB* club = clubs[side];
    // A copy, because the entries are set to -1 as players are found on the sheet and the club's
    // own list must not change.
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) squads[side][i] = club ? +club->squad[i] : -1;
    if (skipped(side)) continue;
    const bool national = is_national_team(club);
    const bool clean_sheet = record->sheets[1 - side].goals == 0;
    CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr;
    for (int slot = 0; slot < SHEET_ENTRIES; ++slot) {
      const TEAM_SHEET_ENTRY& e = record->sheets[side].entries[slot];
      STAFF* person = staff_at(e.person);
      if (!person || e.person == -1 || e.player == -1) continue;
      STAFF_CONTRACT* k = get_contract_with_club(person, club);
      // National sides go on without a contract, club sides do not. The club branch further down
      // relies on this when it uses k without a test.
      if (!national && !k) continue;
      if (k && !no_bonuses && contract_type(*k) != CONTRACT_LOAN && contract_type(*k) != CONTRACT_TRIAL && ledger) {
        // A bonus that was not agreed is stored as -1 and counts as 0 here. Two goals at 500 and
        // one assist at 200 pay 1200. The sum is built in 64 bits and cut to the 32-bit range
        // before payment.
        const int64_t paid = int64_t{e.goals} * std::max(+k->goal_bonus, 0) + int64_t{e.assists} * std::max(+k->assist_bonus, 0) +
                             (clean_sheet && e.goals_conceded ? int64_t{e.goals_conceded} * std::max(+k->clean_sheet_bonus, 0) : 0);
        if (paid > 0) ledger->pay_bonuses(static_cast<int32_t>(std::min<int64_t>(paid, INT32_MAX)));
      }
      // Minutes: a substitute left on the bench (-1 or 255) played none.
      const bool starter = slot < SHEET_STARTERS;
      // Read as a signed byte, so a stored 255 becomes -1 and means he was not taken off.
      const int off = static_cast<int8_t>(e.minute_off);
      const int on = e.minute_on;
      int minutes;
      // A starter taken off in minute 60 has 60 minutes, and one who stayed on has 90. A
      // substitute who came on in minute 70 has 20.
      if (starter)
        minutes = off >= 0 ? off : 90;
      else
        minutes = on == SHEET_NEVER_ON || on >= 90 ? 0 : 90 - on;
      // Differs from having minutes: a substitute sent on in minute 90 has 0 minutes but still
      // counts as having come on.
      const bool came_on = starter || on != SHEET_NEVER_ON;
      // Done before the test for coming on, so an unused substitute is neither credited with a
      // match nor punished as left out.
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
        if (squads[side][i] == person->id) squads[side][i] = -1;
      if (!came_on) continue;
      // Whole-number credit for time played: 90 minutes give 10, 45 give 5 and 20 give 2.
      const int w = 10 * minutes / 90;
      if (national) {
        STAFF_RUNTIME* r = person_entry(person);
        if (r) {
          // The field holds a signed mood in an unsigned byte. Without the cast, -20 would be read
          // as 236 and capped to 100.
          const int h = static_cast<int8_t>(r->national_team_happiness);
          r->national_team_happiness = static_cast<uint8_t>(static_cast<int8_t>(std::min(h + w, 100)));
        }
      } else {
        const int s = k->satisfaction;
        // Up to 50, satisfaction cannot rise past 50: 45 plus 10 becomes 50. Only someone already
        // above 50, such as a new key player at 75, climbs towards 100.
        k->satisfaction = static_cast<int8_t>(std::min(s + w, s <= 50 ? 50 : 100));
      }
      if (!k) continue;
      if (!national && !friendly) {
        const bool short_spell = minutes <= 30 && e.injured_off == 0 && e.condition > 69;
        // A substitute, or a starter off within 30 minutes while fit, may still feel he missed the
        // match. With equal draws and happiness 0 the bar is 45 minutes, so 20 count as missed; at
        // happiness 99 the bar is 15 and the same 20 count as played.
        if ((!starter || short_spell) && 45 - k->happiness / 3.3 + get_random(30) - get_random(30) > minutes) {
          k->played_run = 0;
          k->missed_run = static_cast<uint8_t>(std::min(k->missed_run + 1, 100));
          k->satisfaction = static_cast<int8_t>(std::max(k->satisfaction - 4, -100));
          note_match_missed(person, club, k);
        } else {
          // Each outcome resets the other counter, so at most one of the two runs is above zero
          // after a match.
          k->missed_run = 0;
          k->played_run = static_cast<uint8_t>(std::min(k->played_run + 1, 100));
          if (k->played_run >= 5 && !market_people::human(club)) set_staff_flags_nibble(person, SQUAD_FIRST_TEAM);
          note_match_played(person, club, k);
        }
      }
      // Higher ambition narrows the draw and makes a reaction more likely: ambition 11 draws from
      // 10 numbers, ambition 17 from 4. Friendlies and national matches count here too.
      if (winner >= 0 && get_random(21 - person->ambition) < 4)
        k->happiness = static_cast<int8_t>(clamp100(k->happiness + (winner == side ? 3 : -3)));
    }
  }
  // Those of the squads who were left out.
  const float average = player_stats ? player_stats->average_match_rating(0) : 6.8f;
  for (int side = 0; side < 2; ++side) {
    CLUB* club = clubs[side];
    if (skipped(side)) continue;
    const bool partner = has_partner(club);
    const int run_to_switch = partner ? 14 : 8;
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
      STAFF* person = staff_at(squads[side][i]);
      if (!person || !player_data_of(person)) continue;
      STAFF_CONTRACT* k = get_contract_with_club(person, club);
      if (!k || get_loan_contract(person)) continue;
      // Suspension, injury and international duty are not the club's choice, so none of them
      // extends the missed run or costs satisfaction.
      if (fixture->comp_id != -2 && discipline && discipline->is_player_suspended(person, fixture->comp_id, 1, fixture))
        continue;
      if (injury_manager && injury_manager->get_injury_state(person) != 0) continue;
      if (player_international_status(person, current_date, club)) continue;
      // Called before the counters change, so the hook sees the contract as it stood before this
      // match.
      if (left_out_reputation) left_out_reputation(person, club, clubs[1 - side], fixture, average - 0.05);
      k->played_run = 0;
      k->missed_run = static_cast<uint8_t>(std::min(k->missed_run + 1, 100));
      // Tested for equality, so the switch is tried once as the run reaches the limit and not
      // again after every further match.
      if (k->missed_run == run_to_switch && !partner && !market_people::human(club)) {
        const int placement = get_side_placement(person, club);
        if (placement == 2 || placement == 4) {
          CLUB* other = nullptr;
          switch_side(person, club, &other);
        }
      }
      // Twice the 4 points lost by someone who was used only briefly.
      k->satisfaction = static_cast<int8_t>(std::max(k->satisfaction - 8, -100));
      note_match_missed(person, club, k);
    }
  }
}

void CONTRACT_MANAGER::note_match_played(const STAFF* person, const CLUB* club, STAFF_CONTRACT* k) {
  const PLAYER* pd = player_data_of(person);
  if (!pd || !club || !k) return;
  // With equal reputations the age term cancels out at about 28. A player above his club's
  // standing, or older, gets a larger divisor and gains less from a match.
  double x = (pd->home_reputation - club->reputation) + 417.0 * age_of(person) - 11680;
  x = x >= 0 ? x / 15000 : x * 0.000066;
  x = std::clamp(x + 1, 0.01, 2.0);
  // For x near 1 and a run of 1 this gives 6. Longer runs raise it until the cap of 10.
  const int b = std::min(static_cast<int>((k->played_run + 5) / x), 10);
  int ceiling = 100;
  // Each of these grievances takes 50 off the highest happiness he can reach: two of them leave 0.
  // The break stops the fall at -100, which keeps the result within the stored range.
  for (int bit : {1, 0, 3, 5, 6, 7, 8}) {
    if (ceiling < -50) break;
    if (k->grievances & (1u << bit)) ceiling -= 50;
  }
  k->happiness = static_cast<int8_t>(std::min(ceiling, clamp100(k->happiness + b)));
  // Uses the happiness just updated. With b at 6, a happiness of -5 is enough to drop both
  // grievances, as is a satisfaction of 69.
  if (!k->bosman && ((b >= 6 && b + k->happiness >= 1) || k->satisfaction >= 75 - b))
    k->clear_grievance(kGrievanceUnhappy | kGrievanceLeave);
  k->review_transfer_request(0);
}

void CONTRACT_MANAGER::note_match_missed(const STAFF* person, const CLUB* club, STAFF_CONTRACT* k) {
  const PLAYER* pd = player_data_of(person);
  if (!person || !club || !k || person->club_job != JOB_PLAYER) return;
  if (person == club_manager(club) || person == club_assistant_manager(club)) return;
  const int home = pd ? +pd->home_reputation : 0;
  const int world = pd ? +pd->world_reputation : 0;
  const int age = age_of(person);
  const int joined = std::clamp<int32_t>(current_date.days_between(person->club_job_date), 0, 400);
  // Limited to 400, so the test for exactly 400 below means 400 days or more left on the contract.
  const int left = std::clamp<int32_t>(k->end.days_between(current_date), 0, 400);
  // A new arrival is more patient: each day at the club adds 50, up to 20000. With equal
  // reputations, age 28 and 400 days served, the sum is about zero.
  double x = (home - club->reputation) + 50.0 * joined + 417.0 * age - 31680;
  double add = 0;
  bool added = true;
  const NATION* nation = nation_at(person->nationality);
  if (left == 400 && age >= 24 && age <= 31)
    add = 250.0 * person->ambition + 5000;
  else if (person->international_caps != 0 && nation && nation->reputation > 3500 && age < 32)
    add = 250.0 * person->ambition + 25.0 * person->international_caps + 2500;
  else
    switch (squad_status(*k)) {
      case SQUAD_STATUS_KEY: add = 250.0 * person->ambition + 5000; break;
      case SQUAD_STATUS_FIRST_TEAM: add = 125.0 * person->ambition + 2500; break;
      case SQUAD_STATUS_ROTATION: add = 1000.0 * k->missed_run; break;
      default: added = false; break;
    }
  if (added) x = std::min(x + add, 15000.0);
  // Turns standing into patience: x of 0 gives 1, 15000 gives 0.1 and -13500 gives 10. For a
  // missed run of 1, t is then 5, 50 or 1.
  double y = x >= 0 ? 1 - x * 0.00006 : 1 - x / 1500;
  y = std::clamp(y, 0.1, 10.0);
  const int t = static_cast<int>((k->missed_run + 4) / y + 0.5);
  const bool injured = injury_manager && injury_manager->get_injury_state(person) != 0;
  // These people hold neither grievance, but the fall in happiness at the end still applies to
  // them.
  if (injured || get_loan_contract(person) || (PLAYER_REGEN::retirement_state(person) != RETIREMENT_NONE) || age < 18 || k->bosman) {
    k->clear_grievance(kGrievanceUnhappy | kGrievanceLeave);
  } else if (t >= 6 && k->happiness - t < -30 - person->loyalty) {
    // Loyalty sets how far happiness must sink to get here: with loyalty 10, the value after this
    // match has to be below -40.
    const int placement = get_side_placement(person, club);
    DATE start, end;
    const bool season = get_club_season_dates(club, &start, &end);
    auto raise_unhappy = [&] {
      if (!season) return;
      k->clear_grievance(kGrievanceUnhappy);
      k->add_grievance(kGrievanceUnhappy);
    };
    // The young do not become unhappy first; the ambitious ones go straight to wanting to leave.
    // Where that grievance is added the milder one is cleared, so the two do not stand together.
    if (age < 22) {
      if (placement == 1 && get_random(person->ambition) >= 6 && club->reputation < home && home >= 1251) {
        k->clear_grievance(kGrievanceUnhappy);
        k->add_grievance(kGrievanceLeave);
      }
    } else if (club->reputation < home && home >= 2251) {
      raise_unhappy();
    } else if (placement == 1 && home >= 1251 && age >= 24 && get_random(person->loyalty + 5) == 0) {
      k->clear_grievance(kGrievanceUnhappy);
      k->add_grievance(kGrievanceLeave);
    } else if (club->reputation - 1500 < world && world >= 501 && get_random(person->ambition) != 0 &&
               k->satisfaction < 0) {
      raise_unhappy();
    }
  }
  // Applied last, because the test above already subtracts t itself; lowering happiness earlier
  // would count the match twice.
  k->happiness = static_cast<int8_t>(clamp100(k->happiness - t));
}
