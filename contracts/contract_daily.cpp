// The contracts' part of the day loop: values, loans and trials that end, the renewal
// offers and warnings of contracts running out, departures and rolling contracts, and the
// people's decisions; and the release clauses of the season's end.
#include <algorithm>

#include "club/finance.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/comp_record.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "platform/remote_display.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr int kPeoplePerStep = 250;  // people per step of the year-end progress bar
// Bit set in a person's runtime flags by offer_or_refusal when his computer club could not make
// the renewal and the caller asked for the mark.
constexpr uint8_t kTurnedDownRenewal = 0x80;
// Job codes as club_job holds them. A player who also holds a staff post has a code of his own,
// and update_person turns 12 into 5, 13 into 6 and 15 into 8 when such a man gives up playing.
constexpr int kAssistantManager = 6, kCoach = 8, kManager = 5;
constexpr int kPlayerManager = 12, kPlayerAssistant = 13, kPlayerCoach = 15;



int age_on(const STAFF* person, const DATE& date) { return staff_age_on(person, date); }

// Whether an open offer of the market stands for him or he is offered in part-exchange.
bool in_market(const STAFF* person) {
  // Without a transfer manager nobody counts as being in the market, so the callers go on as if he
  // had no offers.
  if (!transfer_manager) return false;
  const STAFF_TRANSFER_INFO* info = transfer_manager->staff_info(person->id);
  return info && (info->offers != 0 || info->exchange_offers != 0);
}

bool on_free_list(const STAFF* person) { return transfer_manager && transfer_manager->is_free_transfer_staff(person); }

void spread(const STAFF* person) {
  if (transfer_manager) transfer_manager->get_shortlist_manager()->spread_interest(person, 0);
}

// The odd renewal stages 1, 3, 5 and so on up to 13; 0, 14 and the even ones give false. Other
// clubs' interest is spread on these.
bool odd_stage(int stage) { return stage >= 1 && stage <= 13 && (stage & 1); }

bool key_first_rotation(int s) {
  return s == SQUAD_STATUS_KEY || s == SQUAD_STATUS_FIRST_TEAM || s == SQUAD_STATUS_ROTATION;
}
// Rotation belongs to this group and to the one above, so the order of the tests in renewal_step
// decides which wage factor a rotation player gets.
bool rotation_backup_prospect(int s) {
  return s == SQUAD_STATUS_ROTATION || s == SQUAD_STATUS_BACKUP || s == SQUAD_STATUS_PROSPECT;
}

// His value as the club sees it; a release clause in force caps it.
void revalue(CONTRACT_MANAGER& manager, STAFF* person, const CLUB* club, STAFF_CONTRACT* k, bool cap) {
  // Market 0 asks for the value the market trades at, and -1 leaves his perceived potential to the
  // club's manager.
  int32_t value = manager.compute_staff_value(person, club, 0, -1);
  // A player worth 5,000,000 with an active clause of 2,000,000 is recorded at 2,000,000; a clause
  // above his value changes nothing. The unary plus passes a copy of the fee, as std::min takes
  // its arguments by reference.
  if (cap && k->release_clause_active()) value = std::min(value, +k->release_fee);
  person->value = value;
}

}  // namespace

bool CONTRACT_MANAGER::on_shortlist(const CLUB* club, const STAFF* person) {
  return transfer_manager && transfer_manager->get_shortlist_manager()->find_entry(club, person, 0, 1) != nullptr;
}

namespace {

// The squad members of the club (and of its partner side) whose main contract is with
// the squad's club.
template <typename F>
void for_each_contracted(CONTRACT_MANAGER& manager, const CLUB* club, F&& f) {
  if (!club) return;
  const CLUB* sides[2] = {club, linked_club(club, nullptr, 1)};
  for (const CLUB* side : sides) {
    if (!side) continue;
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) {
      STAFF_CONTRACT* k = manager.get_contract(staff_at(side->squad[i]));
      // The main contract must be with the very side whose squad lists him. A player borrowed from
      // another club is passed over, and so is a partner side's man when he is met in this side's
      // list.
      if (k && k->club == side->id) f(*k);
    }
  }
}

}  // namespace

// Only clauses still held are dropped; one already triggered keeps its state. The clauses go on
// both sides of the club, while the squad numbers are cleared for the club's own list alone,
// borrowed players included.
void CONTRACT_MANAGER::clear_pending_clauses(const CLUB* club, int flag) {
  if (!club) return;
  clause_calls_.push_back({CLAUSE_CALL_CLEAR, club->id, flag});
  // A club that has just started using fixed numbers is numbered afresh before its first round.
  if (flag)
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
      if (STAFF_CONTRACT* c = get_contract_with_club(staff_at(club->squad[i]), club)) c->squad_number = 0;
  for_each_contracted(*this, club, [](STAFF_CONTRACT& k) {
    for (int clause : {CLAUSE_RELEGATION, CLAUSE_NON_PROMOTION})
      if (k.release_clauses[clause] == CLAUSE_HELD) k.release_clauses[clause] = 0;
  });
}

// Changes only clauses still held, so a second call for the same club triggers nothing twice and
// posts no second news. A missing division is recorded and reported as -1.
void CONTRACT_MANAGER::trigger_non_promotion_clauses(const CLUB* club, const COMP_RECORD* division) {
  if (!club) return;
  clause_calls_.push_back({CLAUSE_CALL_NON_PROMOTION, club->id, division ? division->id : -1});
  const int32_t comp = division ? division->id : -1;
  for_each_contracted(*this, club, [comp](STAFF_CONTRACT& k) {
    // The contract must have run 45 days: one begun 44 days ago keeps its clause held, one begun
    // 45 days ago has it triggered.
    if (k.release_clauses[CLAUSE_NON_PROMOTION] != CLAUSE_HELD || current_date.days_between(k.start) < 45) return;
    k.release_clauses[CLAUSE_NON_PROMOTION] = CLAUSE_TRIGGERED;
    // The state is changed before the news and does not depend on it: without a transfer manager
    // the clause still triggers, silently.
    if (transfer_manager) transfer_manager->post_release_clause_news(staff_at(k.person), comp, CLAUSE_NON_PROMOTION, &k);
  });
}

// Works as the non-promotion pass does but asks for no minimum time under contract, so a player
// signed the day before the call has his clause triggered too.
void CONTRACT_MANAGER::trigger_relegation_clauses(const CLUB* club, const COMP_RECORD* previous_division) {
  if (!club) return;
  clause_calls_.push_back({CLAUSE_CALL_RELEGATION, club->id, previous_division ? previous_division->id : -1});
  const int32_t comp = previous_division ? previous_division->id : -1;
  for_each_contracted(*this, club, [comp](STAFF_CONTRACT& k) {
    if (k.release_clauses[CLAUSE_RELEGATION] != CLAUSE_HELD) return;
    k.release_clauses[CLAUSE_RELEGATION] = CLAUSE_TRIGGERED;
    if (transfer_manager) transfer_manager->post_release_clause_news(staff_at(k.person), comp, CLAUSE_RELEGATION, &k);
  });
}

// Slot 2 does the evening work: old promises lapse, then each person is walked if people is 1.
// Sorting and processing the decisions happens in every slot, after that work, so decisions
// appended by then are in date order when they are handled.
void CONTRACT_MANAGER::daily_update(const DATE& date, int slot, int people) {
  if (slot == 2) {
    expire_squad_status_offers();
    // Months count from 0, so 11 is December.
    const bool year_end = date.get_month() == 11 && date.get_day_of_month() == 31;
    const int32_t walked = std::min(people_, db_staff_count);
    // With 1,100 people there are 4 steps, reported after 250, 500, 750 and 1,000; the last 100
    // report nothing. The minimum of 1 keeps the bar from having no steps when fewer than 250 are
    // walked.
    const int32_t steps = std::max<int32_t>(1, walked / kPeoplePerStep);
    if (year_end && people == 1) send_progress("Updating game data", 0, steps, -1);
    if (people == 1)
      for (int32_t i = 0; i < walked; ++i) {
        update_person(&db_staff[i], date);
        if (year_end && (i + 1) % kPeoplePerStep == 0) send_progress("Updating game data", (i + 1) / kPeoplePerStep, steps, -1);
      }
    // Twice a year is enough to keep the list short; only decisions already handled go.
    if (date.get_day_of_year() == 36 || date.get_day_of_year() == 200) remove_handled_decisions();
  }
  if (unsorted_decisions() > 0) sort_decision_dates();
  process_decisions(date, slot);
}

// One person's evening, in a fixed order: value, end of a loan, rolling contract, free-agency
// departure, renewal or trial, and last the contract's end. The early returns matter, since each
// one keeps the later steps from acting on a man already dealt with.
void CONTRACT_MANAGER::update_person(STAFF* person, const DATE& today) {
  STAFF_RUNTIME* entry = person_entry(person);
  if (!entry) return;
  STAFF_CONTRACT* k = at(entry->main_contract);
  if (!game_running) {
    // The pre-run of a new game only lets contracts roll on.
    if (k && k->end.same_day_as(today))
      k->type = static_cast<uint8_t>((k->type & ~CONTRACT_TYPE_MASK) | CONTRACT_ROLLING);
    return;
  }
  CLUB* club = k ? club_at(k->club) : nullptr;
  const bool playing = is_playing_job(person->club_job) != 0;
  // 1. His value.
  if (club && k) {
    if (market_people::human(club)) {
      // At a human club the value moves only while the automatic price is on, so a price the
      // manager has set stays as it is.
      if (playing && (k->listing & CONTRACT_LISTED_AUTO_PRICE) && player_data_of(person)) revalue(*this, person, club, k, true);
    } else if (!playing || (today.get_day_of_year() & 1)) {
      k->listing |= CONTRACT_LISTED_AUTO_PRICE;
      revalue(*this, person, club, k, playing);
    }
  } else {
    person->value = 0;
  }
  // 2. A loan that ends today; a recalled one ends without the news.
  if (STAFF_CONTRACT* loan = at(entry->loan_contract); loan && loan->end.same_day_as(today)) {
    if (!club_at(person->club)) {
      entry->loan_contract = -1;
    } else {
      // The news reads the loan contract, so it goes out before end_loan sends him back.
      if (contract_type(*loan) != CONTRACT_LOAN_ENDING) post_leaves_club_news(loan, 6, 0);
      end_loan(person);
    }
  }
  // 3.
  k = at(entry->main_contract);
  if (!k) return;
  club = club_at(k->club);
  const bool loaned = at(entry->loan_contract) != nullptr;
  const int type = contract_type(*k);
  const int32_t left = k->end.days_between(today);
  // With 200 days left he goes on to the steps below only while out on loan; with 182 or fewer he
  // goes on either way.
  if (type == CONTRACT_FIXED_TERM && left > 182 && !loaned) return;
  const bool has_player_data = player_data_of(person) != nullptr;
  const bool player = has_player_data && person->club_job == JOB_PLAYER;
  // 4. A rolling contract he wants out of, a month after it ran out.
  if (type == CONTRACT_ROLLING && !loaned) {
    // The end date stays on a rolling contract, so it still measures the time since: one that
    // ended on 1 June lets him out from 3 July, day 32. Open offers or a place on the free list
    // hold this back, so that he is not released twice.
    if (today.days_between(k->end) > 31 && k->wants_to_leave() && !in_market(person) && !on_free_list(person)) {
      if (market_people::human(club)) post_leaves_club_news(k, 1, 0);
      const int job = person->club_job;
      // A player-manager becomes manager at any club, but a player-assistant or player-coach takes
      // the plain staff job only at a computer club. Everyone else gets -1 and goes on the free
      // list.
      const int becomes = job == kPlayerManager                            ? kManager
                          : job == kPlayerAssistant && !market_people::human(club) ? kAssistantManager
                          : job == kPlayerCoach && !market_people::human(club)     ? kCoach
                                                                          : -1;
      if (becomes >= 0 && club) {
        // He gives up playing and keeps his post.
        for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
          if (club->squad[i] == person->id) club->squad[i] = NO_LINK;
        person->club_job = static_cast<int8_t>(becomes);
      } else if (transfer_manager) {
        transfer_manager->add_free_transfer_staff(person, 1, -1);
      }
      return;
    }
    end_of_contract(person, k, today);
    return;
  }
  // 5. One leaving under the free-agency rules when his contract ends.
  const bool agreed = transfer_manager && transfer_manager->get_agreed_transfer(person);
  const int stage = k->get_renewal_state();
  // Once this flag is set no renewal is tried: the evenings until his contract ends only spread
  // interest in him at the odd stages, and not even that when a transfer is agreed or he is
  // retiring.
  if (k->bosman) {
    if (player && !(PLAYER_REGEN::retirement_state(person) != RETIREMENT_NONE) && !agreed && odd_stage(stage)) spread(person);
    end_of_contract(person, k, today);
    return;
  }
  // 6. Renewals.
  if (k->agreed_transfer < 0) {
    if (type == CONTRACT_FIXED_TERM && today.days_between(k->start) > 93)
      renewal_step(person, k, club, today);
    else if (type == CONTRACT_TRIAL && k->end.same_day_as(today))
      end_trial(person, k, club);
  }
  // end_trial removes the contract and an offer may change the table, so the slot is looked up
  // afresh; after a trial there is none and the last step is skipped.
  k = at(entry->main_contract);
  if (k) end_of_contract(person, k, today);
}

// Makes at most one branch's moves an evening: the exact day counts are tested first, then the
// stages, then a contract that has run out. Offers are made only for computer clubs, while a human
// manager gets warnings and must act himself.
void CONTRACT_MANAGER::renewal_step(STAFF* person, STAFF_CONTRACT* k, CLUB* club, const DATE& today) {
  const int stage = k->get_renewal_state();
  const int32_t left = k->end.days_between(today);
  const bool playing = is_playing_job(person->club_job) != 0;
  const bool player = player_data_of(person) && person->club_job == JOB_PLAYER;
  const bool old = (PLAYER_REGEN::retirement_state(person) != RETIREMENT_NONE);
  const NATION* nation = club ? nation_at(club->nation) : nullptr;
  if (!club || !nation) return;
  const bool human = market_people::human(club);
  const int s = squad_status(*k);
  // Case 1: the free-agency decision of a restless player.
  if (stage != 0 && stage != 14 && player && !old) {
    const PLAYER* pd = player_data_of(person);
    const int age = age_on(person, today);
    const CLUB* registered = club_at(person->club);
    const bool free_nation = is_brazil_or_european_nation(nation) != 0;  // Poland, Turkey, Croatia, Russia not
    // A free-agency decision needs a home reputation above 3750, loyalty below 15 and an age of 19
    // to 31. At a club with a reputation above 5750 he must also be 23: a 21-year-old stays put at
    // a club of 6000 but may decide to go at one of 5000.
    if (pd->home_reputation > 3750 && person->loyalty < 15 && age >= 19 && age <= 31 && free_nation &&
        (!registered || registered->reputation <= 5750 || age >= 23) &&
        (k->wants_to_leave() || (k->listing & CONTRACT_LISTED_BY_REQUEST))) {
      // The flag replaces his transfer request, and from the next evening update_person takes the
      // free-agency path. Returning here keeps the club from offering him a renewal in the same
      // pass.
      k->bosman = 1;
      k->listing &= static_cast<uint8_t>(~CONTRACT_LISTED_BY_REQUEST);
      spread(person);
      post_bosman_decision_news(k);
      return;
    }
    if (odd_stage(stage)) spread(person);
  }
  const bool computer = !human;
  // Picks the wage factor: the higher one when the club has its own man on its shortlist, the
  // plain one otherwise.
  auto listed = [&](double yes, double no) { return on_shortlist(club, person) ? yes : no; };
  // Mode 2 makes the offer whatever time is left on the contract; -1 means no transfer deal stands
  // behind it.
  auto offer = [&](double f) { return offer_contract(person, club, nullptr, -1, f, 2); };
  // When no terms can be made the refusal is reported as if he had turned them down, and with mark
  // it is also kept in his flags.
  auto offer_or_refusal = [&](double f, bool mark) {
    if (offer(f)) return;
    post_refusal_news(person, k, club);
    if (mark) staff_runtime_of(person->id)->flags |= kTurnedDownRenewal;
  };
  // Judges his age at the end of the given days, not today: a player of 23 who turns 24 within 182
  // days is already reported at stage 1 as able to leave free.
  auto eligible = [&](int days) {
    return age_on(person, today.add_days(static_cast<int16_t>(days))) >= 24 && TRANSFER_MANAGER::free_agency_applies(person) ? 1 : 0;
  };
  auto late_offer = [&] {  // stages 9, 11 and 13 at a computer club
    if (s == SQUAD_STATUS_KEY || s == SQUAD_STATUS_FIRST_TEAM)
      offer(listed(1.4, 1.0));
    else if (s == SQUAD_STATUS_YOUNGSTER)
      offer(1.0);
    else if (rotation_backup_prospect(s))
      offer(listed(1.2, 1.0));
  };
  if (left == 550) {
    if (playing && !old && computer && key_first_rotation(s) && on_shortlist(club, person)) offer(1.0);
  } else if (left == 365 || (today.same_day_as(game_start_date) && left < 365)) {
    if (playing && !old) {
      if (left == 365) post_expiry_warning_news(k, 6, eligible(365), 0);
      if (computer && (key_first_rotation(s) || s == SQUAD_STATUS_PROSPECT) && on_shortlist(club, person))
        offer_or_refusal(1.0, false);
    }
  } else if (stage == 3 || stage == 5) {
    if (playing && !old && computer) {
      if (key_first_rotation(s))
        offer(listed(1.2, 1.0));
      else if (s == SQUAD_STATUS_BACKUP || s == SQUAD_STATUS_PROSPECT)
        offer(1.0);
    }
  } else if (stage == 1) {
    if (!old) {
      if (player)
        post_expiry_warning_news(k, 5, eligible(182), 1);
      else if (human)
        post_expiry_warning_news(k, 5, eligible(182), 0);
      else
        offer(1.0);
      if (playing && computer) {
        if (key_first_rotation(s))
          offer_or_refusal(listed(1.1, 1.0), true);
        else if (s == SQUAD_STATUS_BACKUP || s == SQUAD_STATUS_PROSPECT || s == SQUAD_STATUS_YOUNGSTER)
          offer(1.0);
      }
    }
  } else if (stage == 7) {
    if (player && human) {
      post_expiry_warning_news(k, 1, eligible(91), 0);
    } else if (playing && computer) {
      if (s == SQUAD_STATUS_KEY || s == SQUAD_STATUS_FIRST_TEAM)
        offer_or_refusal(listed(1.3, 1.0), true);
      else if (s == SQUAD_STATUS_YOUNGSTER)
        offer(1.0);
      else if (rotation_backup_prospect(s))
        offer(listed(1.1, 1.0));
    } else if (human) {
      post_expiry_warning_news(k, 1, 0, 0);
    } else {
      offer(1.0);
    }
  } else if (stage == 9 || stage == 11) {
    if (playing && !old && computer) late_offer();
  } else if (stage == 13) {
    if (!old) {
      if (player && human)
        post_expiry_warning_news(k, 4, eligible(7), 0);
      else if (player)
        late_offer();
      else if (human)
        post_expiry_warning_news(k, 4, 0, 0);
      else
        offer(1.0);
    }
  } else if (left <= 0) {
    // Case 9: it has run out and rolls on.
    k->type = static_cast<uint8_t>((k->type & ~CONTRACT_TYPE_MASK) | CONTRACT_ROLLING);
    post_leaves_club_news(k, 2, 0);
    const bool loaned = get_loan_contract(person) != nullptr;
    if (!player) {
      if (computer) offer(1.0);
    } else if (k->wants_to_leave() || (k->listing & CONTRACT_LISTED_BY_REQUEST)) {
      // end_of_contract runs straight after this in the same pass and reads the flag, so a player
      // who wants out and whose contract ends today can leave free this evening.
      k->bosman = 1;
      k->listing &= static_cast<uint8_t>(~CONTRACT_LISTED_BY_REQUEST);
      spread(person);
    } else if (computer) {
      if (s == SQUAD_STATUS_KEY || s == SQUAD_STATUS_FIRST_TEAM) {
        if (loaned) offer(listed(1.4, 1.0));
      } else if (s == SQUAD_STATUS_YOUNGSTER) {
        if (loaned) offer(1.0);
      } else if (rotation_backup_prospect(s)) {
        if (loaned) offer(listed(1.2, 1.0));
      } else if ((k->listing & CONTRACT_LISTED_BY_CLUB) && !in_market(person) && !on_free_list(person) && transfer_manager) {
        transfer_manager->add_free_transfer_staff(person, 1, -1);
      }
    }
  }
}

// The order counts: the news and the career entry come while the contract still stands, as
// remove_contract empties the slot k points to. His places on both team sheets go before the club
// job is taken from him.
void CONTRACT_MANAGER::end_trial(STAFF* person, STAFF_CONTRACT* k, CLUB* club) {
  post_leaves_club_news(k, 5, 0);
  if (player_stats && club) player_stats->add_career_move(person, club->id, 0, 0, NO_LINK, 1);
  remove_contract(person);
  if (club) {
    if (tactics_manager) {
      tactics_manager->remove_player(club, person, 0);
      tactics_manager->remove_player(club, person, 1);
    }
    remove_staff_club_job(club, person, &current_date, 1, 0);
  }
}

// Acts on the end date itself and on no later day. Any contract but a trial turns rolling; only a
// man marked to leave free goes further.
void CONTRACT_MANAGER::end_of_contract(STAFF* person, STAFF_CONTRACT* k, const DATE& today) {
  if (!k->end.same_day_as(today) || contract_type(*k) == CONTRACT_TRIAL) return;
  k->type = static_cast<uint8_t>((k->type & ~CONTRACT_TYPE_MASK) | CONTRACT_ROLLING);
  // A loan or an open offer keeps him at the club on the rolling contract, and the month-old
  // rolling check in update_person may release him later.
  if (!k->bosman || get_loan_contract(person) || in_market(person) || !transfer_manager) return;
  post_leaves_club_news(k, 2, 1);
  transfer_manager->free_transfer_staff(person, club_at(k->club), 1, 0, 0);
}

void CONTRACT_MANAGER::post_refusal_news(const STAFF* person, const STAFF_CONTRACT* contract, const CLUB* club) {
  // The renewal was never made: a record for the news alone.
  CONTRACT_OFFER refused{};
  // The record lives only for this call and never joins the open offers. The -1 values say that no
  // deal and no spare record belong to it, and the squad status is copied from his present
  // contract for the news.
  refused.terms.person = person->id;
  refused.terms.club = club->id;
  refused.terms.type = CONTRACT_FIXED_TERM;
  set_squad_status(refused.terms, squad_status(*contract));
  refused.kind = CONTRACT_OFFER_REFUSED;
  refused.transfer_offer = -1;
  refused.transfer_serial = -1;
  refused.job = static_cast<uint8_t>(person->club_job);
  refused.reserved_record = -1;
  // The 1 marks the answer as a renewal of his own club turned down.
  post_answer_news(&refused, 1);
}
