// The person's answer: the terms a club offers him and his decision among his offers.
#include <algorithm>
#include <cmath>

#include "club/finance.h"
#include "comp/club_standing.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_terms.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/favourites.h"
#include "match/injury_manager.h"
#include "news/media.h"
#include "people/manager_manager.h"
#include "people/player_regen.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

namespace {

constexpr const char* kSource = "contract_answer";
constexpr int kPlayerJob = 11;
// Masks for the runtime flags: either retirement bit stops new offers, and the other bit is set
// when he accepts nothing and his own club's terms failed.
constexpr uint8_t kRetirementBits = 0x30, kTurnedOwnClubDown = 0x80;
// An offer's score times its appeal must beat the starting best. A score of 0.9 at the appeal
// floor gives 2.835 and passes; 0.87 gives about 2.74 and does not.
constexpr double kStartingBest = 2.75, kAppealFloor = 3.15;

bool human_run(const CLUB* club) { return club && is_human_managed_club(club, 1, 1, nullptr, nullptr); }

// Points into the contract, so callers change the bonus in place. An index other than goal or
// assist yields the clean-sheet bonus.
int32_t* bonus(STAFF_CONTRACT& c, int index) {
  return index == BONUS_GOAL ? &c.goal_bonus : index == BONUS_ASSIST ? &c.assist_bonus : &c.clean_sheet_bonus;
}

// A bonus of -1 is left alone, so that the marker is never scaled as an amount.
void scale_bonuses(STAFF_CONTRACT& c, double by) {
  for (int i = 0; i < BONUS_COUNT; ++i)
    if (int32_t* b = bonus(c, i); *b != -1) *b = static_cast<int32_t>(*b * by);
}

// The end year held to at most the year given; a cut contract pays 10% more.
void cap_end_year(STAFF_CONTRACT& c, int year) {
  const DATE end = c.end;
  if (end.get_year() <= year) return;
  // Days of the year count from 0 here, so day 365 of a leap year becomes 364 when the cut falls
  // in an ordinary year.
  const int day = std::min(end.get_day_of_year(), is_leap_year(year) ? 365 : 364);
  DATE cut = end;
  cut.set(day, year);
  c.end = cut;
  c.wage = static_cast<int32_t>(c.wage * 1.1);
}

// The floor a minimum-fee clause sets on the release fee; 0 when the fee is high enough.
int64_t release_fee_floor(int32_t fee, const TRANSFER_OFFER* deal) {
  if (!deal) return fee > 49999 ? 0 : 50000;
  // Above a deal value of 50,000 the floor is returned whatever the fee, so the caller still has
  // to compare the two. A value of 500,000 gives 1,225,000, and 3,000,000 gives 5,425,000.
  const double f = static_cast<double>(deal->get_value_for_seller(0, 0, 0, 0, 1));
  if (f <= 50000) return fee > 99999 ? 0 : 100000;
  if (f <= 1000000) return static_cast<int64_t>((f - 50000) * 2.5 + 100000);
  if (f <= 5000000) return static_cast<int64_t>((f - 1000000) * 1.5 + 2425000);
  return static_cast<int64_t>((f - 5000000) * 1.25 + 8425000);
}

}  // namespace

// Scales the signing fee and wage alone; bonuses and the release fee keep their amounts. Fractions
// are dropped.
void CONTRACT_MANAGER::apply_offer_factor(STAFF_CONTRACT& terms, double factor) {
  terms.signing_fee = static_cast<int32_t>(terms.signing_fee * factor);
  terms.wage = static_cast<int32_t>(terms.wage * factor);
}

// Returns 0 when the wage is over 1.4 times the ceiling. A smaller excess is cut to the ceiling
// and made up elsewhere: 12,500 against 10,000 gives a factor of 1.25, so a signing fee of 40,000
// becomes 50,000 and the bonuses grow alike.
int CONTRACT_MANAGER::cap_offer_wage(STAFF_CONTRACT& terms, int32_t ceiling) {
  const double wage = terms.wage;
  if (wage > 1.4 * ceiling) return 0;
  if (wage > ceiling) {
    const double by = wage / std::max(ceiling, 1);
    terms.signing_fee = static_cast<int32_t>(terms.signing_fee * by);
    scale_bonuses(terms, by);
    terms.wage = ceiling;
  }
  return 1;
}

// Builds the terms the club would offer, adjusts them for release fee, age and budget, then either
// copies them to fill or makes the offer. A return of 0 means no offer, with fill untouched; 1
// means the terms stood, though mode 1 can return it without making an offer. A null club stands
// for the employer in his main contract.
int CONTRACT_MANAGER::offer_contract(const STAFF* person, const CLUB* club, STAFF_CONTRACT* fill, int32_t transfer_offer,
                                     double factor, int mode) {
  ++offers_evaluated_;
  if (!person) return 0;
  if (!club) {
    const STAFF_CONTRACT* main = get_contract(person);
    club = main ? club_at(main->club) : nullptr;
  }
  if (!club || is_national_team(club)) return 0;
  if (const STAFF_RUNTIME* entry = staff_runtime_of(person->id); entry && (entry->flags & kRetirementBits)) return 0;
  const bool holds_staff_job = person->club == club->id && !is_playing_job(person->club_job);
  if (holds_staff_job &&
      (shortlists().club_state(club) == 2 || (!club_manager(club) && is_club_of_note(club))))
    return 0;
  // A club under a human manager gets no offer made on its behalf.
  if (human_run(club)) return 0;
  if (transfer_manager && transfer_manager->get_agreed_transfer(person)) return 0;

  const PLAYER* pd = player_data_of(person);
  const int status = shortlists().get_interest_level(person, club);
  // At his present club he is offered the job he holds. Elsewhere anyone with player data is
  // treated as a player, whatever his present job.
  const int job = person->club == club->id ? person->club_job : pd ? kPlayerJob : person->club_job;
  STAFF_CONTRACT terms{};
  if (terms.set_to_desired_contract(person, club, transfer_offer, status, job) == 0) return 0;
  apply_offer_factor(terms, factor);

  const TRANSFER_OFFER* deal =
      transfer_offer != -1 && transfer_manager ? transfer_manager->get_offer(transfer_offer) : nullptr;
  if (terms.release_clauses[CLAUSE_MINIMUM_FEE]) {
    const int64_t floor = release_fee_floor(terms.release_fee, deal);
    // The floor is held in 64 bits because it can pass the field's range: a deal value of
    // 2,000,000,000 gives 2,502,175,000.
    if (terms.release_fee < floor) terms.release_fee = static_cast<int32_t>(std::min<int64_t>(floor, INT32_MAX));
  } else if ((terms.release_clauses[CLAUSE_RELEGATION] || terms.release_clauses[CLAUSE_NON_PROMOTION]) &&
             terms.release_fee < 50000) {
    terms.release_fee = 50000;
  }

  const CLUB_FINANCE* books = finance ? finance->get_club_finance(club) : nullptr;
  int32_t ceiling = INT32_MAX;
  // Half of the factor's change reaches a player's ceiling: a factor of 1.2 raises it by 1.1.
  // Staff ceilings ignore the factor, and a club without books has no ceiling at all.
  if (books)
    ceiling = job == kPlayerJob
                  ? static_cast<int32_t>(books->max_affordable_wage(person, squad_status(terms)) * (factor + 1) / 2)
                  : books->max_staff_wage(job);

  const STAFF_CONTRACT* k = get_contract_with_club(person, club);
  if (pd) {
    const int year = current_date.get_year();
    const double y = current_date.days_between(person->birth_date) / 365.0;
    // An effective age decides the length of contract. A goalkeeper counts two years younger. For
    // others an average of 18 over the three attributes takes off 1.2 years, and an average of 12
    // adds as much.
    const double m = is_natural(pd->goalkeeper)
                         ? y - 2
                         : y - ((pd->stamina + pd->natural_fitness + person->professionalism) / 3 - 15) * 0.4;
    // The bands are tried from the oldest down, and the first match applies. The bonuses rise even
    // when the end year was already short enough to stay.
    if (m > 34 || (k && squad_status(*k) == SQUAD_STATUS_YOUNGSTER)) {
      cap_end_year(terms, year + 1);
      scale_bonuses(terms, 1.25);
    } else if (m > 31) {
      cap_end_year(terms, year + 2);
      scale_bonuses(terms, 1.3);
    } else if (m > 29 && club->reputation > 1.2 * pd->world_reputation) {
      // The effective age is rounded, so 30.2 allows four more years. Within this band the result
      // runs from five years down to three.
      cap_end_year(terms, year + 34 - static_cast<int>(m + 0.5));
      scale_bonuses(terms, 1.5);
    }
    if (terms.wage > 10000 && m > 30) {
      // An older man's long contract is held to what his name is worth.
      int64_t n = terms.end.days_between(current_date) / 7;
      const double home = pd->current_reputation;
      const double u = std::min(8000.0, home * home * 0.000133333);
      const double v = std::max(1.0, (m - 30) * (m - 30));
      // The total his name can carry over the contract, shrinking with the square of the years
      // past 30. A reputation of 6,000 gives u of about 4,800, so at an effective age of 32 the
      // total is about 5.76 million.
      const int64_t b = static_cast<int64_t>(u * u / v);
      if (1.5 * b < static_cast<double>(n * terms.wage)) {
        while (n > 104) {
          terms.wage = static_cast<int32_t>(terms.wage * 1.1);
          n -= 52;
          if (b >= n * terms.wage) break;
        }
        // The total spread over the weeks becomes the ceiling that cap_offer_wage applies below.
        // The test on n also keeps the division from zero.
        if (n > 0 && b < n * terms.wage) ceiling = std::min<int64_t>(ceiling, b / n);
      }
    }
  }
  if (k) {
    // Only the years are compared, so new terms ending in the same calendar year as the present
    // contract are no extension.
    if (k->end.get_year() >= terms.end.get_year()) return 0;
    if (injury_manager)
      if (const CURRENT_INJURY* hurt = injury_manager->get_current_injury(person); hurt && hurt->days_left > 70)
        return 0;
  }
  // Comes after the age rules, which can change both the wage and the ceiling.
  if (!cap_offer_wage(terms, ceiling)) return 0;
  terms.clear_all_grievances(0);
  if (fill) {
    *fill = terms;
    return 1;
  }
  // In mode 1 the offer is made only if his contract with this club has more than 150 days left;
  // otherwise the answer is 1 and nothing is recorded.
  if (mode == 1 && !(k && k->end.days_between(current_date) > 150)) return 1;
  make_contract_offer(terms, transfer_offer, -1, person->club_job, 1, 0);
  return 1;
}

// Scores his open offers and picks at most one, records and reports the refusals, withdraws the
// losing offers, and last carries out the accepted one. A person without a runtime record is
// skipped, and a pending bid puts the decision off for two days.
void CONTRACT_MANAGER::decide_on_offers(const STAFF* person) {
  STAFF_RUNTIME* entry = person ? staff_runtime_of(person->id) : nullptr;
  if (!entry) return;
  const DATE today = current_date;
  if (transfer_manager && transfer_manager->has_pending_bid(person)) {
    // Counted unsorted, so that the sort places it before later decisions.
    add_decision_date(person->id, today.add_days(2), time_slot, DECISION_CONTRACT_OFFERS);
    ++unsorted_decisions_;
    return;
  }
  // Taken off every score that compares terms. Professionalism 15, loyalty 15 and ambition 6 give
  // 15 / 300, or 0.05, so terms equal to his wishes score 0.95.
  const double loyalty_term = (person->professionalism + person->loyalty - person->ambition - 9) / 300.0;
  const PLAYER* pd = player_data_of(person);
  const NON_PLAYER* np = non_player_data_of(person);
  const STAFF_CONTRACT* main = get_contract(person);
  const int32_t main_club = main ? main->club : -1;

  // His offers are weighed from a copy; the list itself changes as they are settled.
  std::vector<CONTRACT_OFFER> mine;
  for (const CONTRACT_OFFER& o : open_offers_)
    if (o.terms.person == person->id && o.talks_started) mine.push_back(o);

  double best = kStartingBest;
  int chosen = -1, own = -1;
  bool accepted_before = false;
  std::vector<int> noted;
  for (int i = 0; i < static_cast<int>(mine.size()); ++i) {
    CONTRACT_OFFER& o = mine[static_cast<std::size_t>(i)];
    const int type = contract_type(o.terms);
    const CLUB* club = club_at(o.terms.club);
    // Without a transfer offer behind it, only his main club's offer or a trial is weighed. This
    // one is withdrawn unnoted, so no refusal is posted for it below.
    if (o.transfer_offer == -1 && o.terms.club != main_club && type != CONTRACT_TRIAL) {
      withdraw_offer(person, club);
      continue;
    }
    if (o.kind == CONTRACT_OFFER_ACCEPTED) accepted_before = true;
    if (o.kind != CONTRACT_OFFER_OPEN) continue;
    const SHORTLIST_MANAGER& lists = shortlists();
    if (type == CONTRACT_TRIAL || type == CONTRACT_LOAN) {
      const int status = type == CONTRACT_TRIAL ? 8 : lists.get_interest_level(person, club);
      // Trials and loans are judged by the club's appeal alone, without comparing terms. The
      // rating must reach the floor and also beat the best so far, so the earlier offer wins a
      // tie.
      const double r = lists.rate_player_for_club(person, club, 0, 1, status, nullptr);
      if (r > best && r >= kAppealFloor) {
        chosen = i;
        best = r;
      }
      noted.push_back(i);
      continue;
    }
    if (o.transfer_offer != -1 && transfer_manager)
      if (TRANSFER_OFFER* deal = transfer_manager->get_offer(o.transfer_offer))
        for (PART_EXCHANGE& e : deal->exchange_players)
          if (e.person == person->id) e.squad_status = static_cast<int8_t>(squad_status(o.terms));
    const int status = squad_status(o.terms);
    // The yardstick is what he would want from this same club, status and job; the offer's worth
    // is then divided by the worth of those wishes.
    STAFF_CONTRACT desired = o.terms;
    desired.set_to_desired_contract(person, club, -1, status, o.job);
    const double t = desired.contract_worth(person, &desired);
    double score = 0, appeal = 0;
    const bool own_club = o.terms.club == main_club;
    if (t > 0) {
      score = o.terms.contract_worth(person, &desired) / t - loyalty_term;
      if (np && o.job != kPlayerJob) {
        appeal = lists.rate_job_interest(person, club, 0, o.job, nullptr);
        // A job that also involves playing takes the mean of its appeal as a job and as a place in
        // the squad.
        if (is_playing_job(o.job)) appeal = (appeal + lists.rate_player_for_club(person, club, 0, 0, status, nullptr)) / 2;
      } else {
        appeal = lists.rate_player_for_club(person, club, 0, 0, status, nullptr);
      }
      // A nearly full offer from his own club is not lost to low appeal: 0.99 at the floor comes
      // to about 3.12, above the starting best.
      if (own_club && score >= 0.99 && appeal < kAppealFloor) appeal = kAppealFloor;
      if (score < 0.6) score = 0;
    }
    // A non-playing job needs a staff record. With none of his own and no spare to take, he cannot
    // accept it.
    if (o.job != kPlayerJob && !np && !(player_regen && player_regen->has_spare_non_player())) score = 0;
    if (score > 0.5 && transfer_manager && transfer_manager->lacks_work_permit(person, club, 0) &&
        o.terms.end.days_between(today) < 90)
      score = 0;
    // Noted before the check on t, so an offer that could not be measured is still refused and
    // answered.
    noted.push_back(i);
    if (t == 0) continue;
    double x = 0;
    // Weaker terms need a more appealing club. A score of 0.75 with an appeal of 4 gives 3.0 and
    // can win, while the same score with an appeal of 3.2 leaves x at 0.
    if (score >= 0.9)
      x = appeal < kAppealFloor ? kAppealFloor : appeal;
    else if ((score > 0.8 && appeal > kAppealFloor) || (score > 0.7 && appeal > 3.5))
      x = appeal;
    if (x != 0 && score * x > best) {
      chosen = i;
      best = score * x;
    } else if (own_club) {
      own = i;
    }
  }
  // An offer accepted earlier or a pending appointment rules out a new choice, and the open offers
  // just noted are then all refused.
  if (accepted_before || (np && manager_manager && manager_manager->is_pending_appointee(person))) chosen = -1;

  // The answers: the chosen offer accepted, every other noted one refused.
  auto record_of = [&](const CONTRACT_OFFER& o) { return has_offer_from(person, club_at(o.terms.club)); };
  for (int i : noted) {
    if (i == chosen) continue;
    CONTRACT_OFFER& o = mine[static_cast<std::size_t>(i)];
    o.kind = CONTRACT_OFFER_REFUSED;
    // The answer goes into both the copy and the live record; the later steps read one or the
    // other.
    if (CONTRACT_OFFER* r = record_of(o)) r->kind = CONTRACT_OFFER_REFUSED;
    if (o.transfer_offer != -1) {
      if (transfer_manager) transfer_manager->contract_refused(person, o.transfer_offer, chosen >= 0);
    } else {
      // The second argument is true only when a player turns down his own club's playing terms and
      // accepts nothing else.
      post_answer_news(&o, i == own && pd && chosen < 0 && o.job == kPlayerJob);
    }
  }
  CONTRACT_OFFER* pick = chosen >= 0 ? &mine[static_cast<std::size_t>(chosen)] : nullptr;
  if (pick) {
    pick->kind = CONTRACT_OFFER_ACCEPTED;
    if (CONTRACT_OFFER* r = record_of(*pick)) r->kind = CONTRACT_OFFER_ACCEPTED;
    if (media) media->remove_transfer_interest(person);
    if (transfer_manager) transfer_manager->set_trial_mark(person);
    const int type = contract_type(pick->terms);
    const CLUB* club = club_at(pick->terms.club);
    // A very good permanent move can make the new manager or club a favourite. The bound of the
    // draw falls as the score rises, from 28 at a best of 12 to no less than 5, which makes
    // passing the loyalty test likelier.
    if (type != CONTRACT_TRIAL && type != CONTRACT_LOAN && best > 10 && club)
      if (STAFF* manager = club_manager(club);
          manager && get_random(std::max(5, static_cast<int>(40 - best))) < person->loyalty &&
          (club->reputation > 4500 || get_random(4) == 0)) {
        if (get_random(2) == 1)
          add_favourite_person(person, manager, 0);
        else
          add_favourite_club(person, club, 0);
      }
  } else if (own >= 0) {
    entry->flags |= kTurnedOwnClubDown;
  }

  // Withdrawals wait for a second pass, so that every refusal was recorded and reported while its
  // offer could still be found in the live list.
  for (int i : noted) {
    if (i == chosen) continue;
    const CONTRACT_OFFER& o = mine[static_cast<std::size_t>(i)];
    CONTRACT_OFFER* r = record_of(o);
    if (!r) continue;
    if (!pick) {
      if (r->kind != CONTRACT_OFFER_AWAITS_MANAGER) withdraw_offer(person, club_at(o.terms.club));
    } else if (o.terms.club != pick->terms.club) {
      // The move still depends on a transfer, so rival offers are kept aside. The copy must be
      // made before the withdrawal, because r points into the live list.
      if (pick->transfer_offer != -1) suspended_offers_.push_back(*r);
      withdraw_offer(person, club_at(o.terms.club));
    }
  }
  if (!pick) return;
  const CLUB* club = club_at(pick->terms.club);
  const bool needs_staff_record = pick->job != kPlayerJob && !np;
  if (pick->transfer_offer == -1) {
    CONTRACT_OFFER* r = record_of(*pick);
    // Nothing below runs unless the start succeeds, so no spare staff record is used up by a
    // failed one.
    if (!r || !transfer_manager || !transfer_manager->start_loan(r)) return;
    if (needs_staff_record && player_regen && player_regen->has_spare_non_player()) {
      const SPARE_RECORD spare = player_regen->take_spare_non_player();
      if (non_player_at(spare.record_index))
        staff_at(person->id)->non_player_data = spare.record_index;
      else
        report_failure(kSource, __LINE__);
    }
    // Read again after the start, since the employer may have changed from the one in main.
    const STAFF_CONTRACT* now = get_contract(person);
    const CLUB* employer = now ? club_at(now->club) : nullptr;
    STAFF* mover = staff_at(person->id);
    if (human_run(employer)) {
      STAFF* manager = club_manager(employer);
      if (training_manager) training_manager->assign_coaches(employer);
      if (scout_manager && manager) scout_manager->validate_assignments(manager);
      // Under a human manager a player's value is recomputed only if the new terms carry the
      // automatic-price listing; elsewhere it is recomputed for every player.
      if (pd && (pick->terms.listing & CONTRACT_LISTED_AUTO_PRICE))
        mover->value = compute_staff_value(person, employer, 0, -1);
    } else if (pd) {
      mover->value = compute_staff_value(person, employer, 0, -1);
    }
    // The record is looked up afresh, and its distance from the start of the list gives the index
    // to remove. The news that follows uses the copy in mine, which outlives it.
    if (CONTRACT_OFFER* left = record_of(*pick)) remove_offer_at(static_cast<std::size_t>(left - open_offers_.data()));
    if (transfer_manager) transfer_manager->clear_trial_mark(person);
    post_answer_news(pick, 0);
  } else {
    // With a transfer still to complete, the spare staff record is only reserved on the offer, not
    // given to him. A reserved_record other than -1 means one is already held, so a second is not
    // taken.
    if (needs_staff_record && player_regen && player_regen->has_spare_non_player())
      if (CONTRACT_OFFER* r = record_of(*pick); r && r->reserved_record == -1) {
        const SPARE_RECORD spare = player_regen->take_spare_non_player();
        r->reserved_record = spare.record_index;
        r->reserved_value1 = spare.nation_id;
        r->reserved_value2 = spare.second_nation_id;
      }
    if (transfer_manager) transfer_manager->contract_accepted(person, pick->transfer_offer, pick->job);
  }
  // Reached only once an acceptance has gone through, which ends the mark left by turning his own
  // club down.
  entry->flags = static_cast<uint8_t>(entry->flags & ~kTurnedOwnClubDown);
}
