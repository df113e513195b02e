// The second half of a deal: the people's contracts, their answers, the permit step, both
// clubs' confirmations, delays and the completion, and the other offers a deal ends.
#include <algorithm>
#include <vector>

#include "club/finance.h"
#include "comp/squad_manager.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "database/club.h"
#include "database/database.h"
#include "database/player.h"
#include "database/reputation.h"
#include "database/staff.h"
#include "match/discipline.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {
constexpr const char* kTermsSource = "personal_terms";
// An accepted loan is cancelled if it would give the borrower a 51st player.
constexpr int kLoanSquadLimit = 50;
// Codes passed on to news and withdrawals. kReasonWindow is the one complete_offer can overlook
// for the buyer.
constexpr int kReasonNoTerms = 22, kReasonFullSquad = 4, kReasonGivesUp = 6, kReasonWindow = 9;

using market_people::human;
using market_people::owning_club;

// The sum is made in 64 bits and then clamped, so adding a player's value to a very large fee
// cannot wrap round.
int32_t add_clamped(int32_t fee, int64_t more) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{fee} + more, INT32_MIN, INT32_MAX));
}
// A negative entry is an empty slot. The club must not be null.
int squad_size(const CLUB* club) {
  int n = 0;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) n += club->squad[i] >= 0 ? 1 : 0;
  return n;
}
// The other clubs whose contract offers he has just turned down.
std::vector<const CLUB*> clubs_turned_down(const STAFF* person, const CLUB* joining) {
  // Each club appears once, and the one he is joining is left out, so the news does not name it
  // among those refused.
  std::vector<const CLUB*> out;
  if (!contract_manager || !person) return out;
  for (const CONTRACT_OFFER& c : contract_manager->open_offers()) {
    const CLUB* club = club_at(c.terms.club);
    if (c.terms.person == person->id && c.kind == CONTRACT_OFFER_REFUSED && club && club != joining &&
        std::find(out.begin(), out.end(), club) == out.end())
      out.push_back(club);
  }
  return out;
}
}  // namespace

// Removes him from the list and counts his exchange offers down, but leaves the fee alone: each
// caller raises it itself. Any PART_EXCHANGE pointer into this offer is invalid afterwards.
// Callers make sure he is listed, since the counter drops either way.
void TRANSFER_MANAGER::take_out_of_exchange(TRANSFER_OFFER* o, const STAFF* player) {
  o->exchange_players.erase(std::remove_if(o->exchange_players.begin(), o->exchange_players.end(),
                                           [&](const PART_EXCHANGE& e) { return e.person == player->id; }),
                            o->exchange_players.end());
  o->exchange_players.shrink_to_fit();
  if (STAFF_TRANSFER_INFO* info = staff_info(player->id))
    if (info->exchange_offers) --info->exchange_offers;
}

// A slot outside the table is the caller's fault: reported, nothing done.
static TRANSFER_OFFER* offer_in_table(TRANSFER_MANAGER* m, int32_t slot) {
  if (slot < 0 || slot >= m->offer_table_size()) {
    report_failure(kTermsSource, __LINE__);
    return nullptr;
  }
  return m->get_offer(slot);
}

// Makes contract terms for one person of the deal and sends them out. If none can be made, the
// main man's failure ends the offer, while a part-exchange player is only replaced by cash.
void TRANSFER_MANAGER::offer_contract_for_deal(const CLUB* club, const STAFF* person, TRANSFER_OFFER* o) {
  note(MARKET_SETTLE_TERMS, id_of(o), person ? person->id : -1);
  // Lives until the method returns, so it also covers the withdrawals and answers called from
  // below.
  const Answering inside(this);
  if (!o || !person || !club || !contract_manager) return;
  // Copied before the contract manager is called, so the later steps do not read them through the
  // pointer.
  const int32_t id = o->id, serial = o->serial;
  STAFF_CONTRACT terms{};
  if (contract_manager->offer_contract(person, club, &terms, id, 1.0, 2)) {
    contract_manager->make_contract_offer(terms, id, serial, TRANSFER_JOB_PLAYER, 1, 0);
    return;
  }
  if (person->id == o->person) {
    shortlists_.update_entry(person, club_at(o->buying_club), 1, 2);
    withdraw_offer(id, 0, kReasonNoTerms);
    return;
  }
  // A part-exchange player who will not sign is paid for in cash, once; the buyer hears
  // of the fee as it will be.
  const int32_t raised = add_clamped(o->fee, person->value);
  post_exchange_player_dropped_news(o, person, raised, kReasonNoTerms);
  o->fee = raised;
  // Called with this_offer set, which takes him out without adding his value a second time.
  remove_from_other_exchanges(person, o, 1, kReasonNoTerms);
}

// The main man's contract and the exchange players' contracts may go out in either order. The
// first side done sets its own state and the second moves the offer to talks.
void TRANSFER_MANAGER::note_contract_offered(int32_t slot) {
  TRANSFER_OFFER* o = offer_in_table(this, slot);
  if (!o) return;
  // A loan's contract comes with the offer itself and waits for the owning club's answer:
  // moved on now, the loan would never be answered.
  if (o->loan) return;
  // Has to be read before the next line changes the state.
  const bool exchange_waiting = o->state != TRANSFER_STATE_EXCHANGE_OFFERED;
  o->state = o->state == TRANSFER_STATE_EXCHANGE_OFFERED ? TRANSFER_STATE_TALKS : TRANSFER_STATE_CONTRACT_OFFERED;
  // The part-exchange players' contracts are the next slot's step: state 7 waits on no
  // weekly pass, so without this nothing would offer them.
  if (exchange_waiting && !o->exchange_players.empty()) schedule_decision(o, 0, 1);
}

// The other half of note_contract_offered. The state moves only when no exchange player is left at
// status 0, so with three players the first two calls just mark their entries.
void TRANSFER_MANAGER::note_exchange_contract_offered(int32_t slot, const STAFF* player) {
  TRANSFER_OFFER* o = offer_in_table(this, slot);
  if (!o || !player) return;
  PART_EXCHANGE* e = o->find_exchange_entry(player->id);
  if (!e) return;
  e->contract_status = 1;
  for (const PART_EXCHANGE& x : o->exchange_players)
    if (x.contract_status == 0) return;
  o->state = o->state == TRANSFER_STATE_CONTRACT_OFFERED ? TRANSFER_STATE_TALKS : TRANSFER_STATE_EXCHANGE_OFFERED;
}

// Records a yes. For a transfer it then checks whether everybody has agreed; a loan has no further
// confirmations and is carried out right here.
void TRANSFER_MANAGER::contract_accepted(const STAFF* person, int32_t slot, int job) {
  TRANSFER_OFFER* o = offer_in_table(this, slot);
  if (!o || !person) return;
  // An ended deal takes no further step: his word on its terms is taken back, and the
  // offers he set aside for it are open to him again.
  if (is_offer_finished(o)) {
    if (contract_manager) {
      contract_manager->withdraw_offer_by_id(person, o->id);
      contract_manager->restore_suspended_offers(person);
    }
    return;
  }
  // A yes clears the count of earlier refusals and delays, which would otherwise shorten the
  // club's patience later on.
  o->talk_count = 0;
  if (person->id == o->person) {
    o->contract_status = TRANSFER_TERMS_AGREED;
    o->job = static_cast<int8_t>(job);
  } else if (PART_EXCHANGE* e = o->find_exchange_entry(person->id)) {
    e->contract_status = TRANSFER_TERMS_AGREED;
    e->job = static_cast<int8_t>(job);
  } else {
    // Somebody who is neither the main man nor in the exchange has no place in this deal.
    report_failure(kTermsSource, __LINE__);
    return;
  }
  if (!o->loan) {
    // His own move takes him to the buyer; a part-exchange player's to the seller.
    const bool own = person->id == o->person;
    const CLUB* seller = owning_club(staff_at(o->person));
    const CLUB* joining = own ? club_at(o->buying_club) : seller;
    const std::vector<const CLUB*> turned_down = clubs_turned_down(person, joining);
    post_terms_news(person, joining, own ? seller : club_at(o->buying_club), 2, o, nullptr, &turned_down, 0);
    // Looked up again because posting news is a call into other code, after which the old pointer
    // is not relied on.
    o = offer_in_table(this, slot);
    if (o) check_all_terms_agreed(o);
    return;
  }
  STAFF* mover = staff_at(o->person);
  CLUB* borrower = club_at(o->buying_club);
  // Read before the move, because the loan record and the transfer history below still need the
  // club he came from.
  CLUB* lender = owning_club(mover);
  if (!mover || !borrower || !contract_manager) return;
  int reason = 0;
  if (squad_size(borrower) + 1 > kLoanSquadLimit) {
    reason = kReasonFullSquad;
  } else if (RULES* rules = find_club_rules(borrower)) {
    // A refusal that gives no reason is given one, since a non-zero reason is what stops the loan
    // below.
    if (!rules->can_loan(borrower, mover, nullptr, &reason) && reason == 0) reason = kReasonFullSquad;
  }
  if (reason) {
    post_loan_cancelled_news(o, static_cast<int16_t>(reason));
    // The state is closed before the clean-up calls, so they see an offer that has ended.
    o->state = TRANSFER_STATE_CLOSED;
    close_contract_offers(o);
    shortlists_.clear_offer_link(mover, borrower);
    schedule_decision(o, 5, 0);
    clear_under_offer_when_all_finished(o);
    return;
  }
  const CONTRACT_OFFER* c = contract_manager->has_offer_from(mover, borrower);
  post_loan_accepted_news(o, c ? &c->terms : nullptr);
  if (RULES* rules = find_club_rules(borrower)) rules->loan_completed(o);
  // The terms pointer belongs to the contract manager: it is used for the news first and not
  // touched after the move.
  if (c) contract_manager->complete_move(c->terms);
  // The loan contract itself is the proof that the move worked. Without it the offer is collapsed
  // without news and none of the records below are written.
  if (!contract_manager->get_loan_contract(mover)) {
    report_failure(kTermsSource, __LINE__);
    collapse_offer(o, borrower, 0, 0);
    return;
  }
  if (mover->european_registration == 2) mover->european_registration = 16;
  if (staff_records) staff_records->add_loan(mover, lender, borrower);
  if (shortlists_.is_pursuing(mover, borrower)) shortlists_.update_entry(mover, borrower, 5, 2);
  if (discipline) discipline->player_changed_club(mover->id);
  set_staff_flags_nibble(mover, SQUAD_FIRST_TEAM);
  // Only a computer club's numbers are assigned here; a human borrower's are left to him.
  if (squad_manager && !human(borrower) && squad_manager->club_uses_squad_numbers(borrower))
    squad_manager->assign_squad_numbers(borrower, mover);
  if (awol_manager) awol_manager->clear_awol(mover);
  add_past_transfer(mover, borrower, lender, PAST_TRANSFER_LOAN, 0, current_date);
  o->state = TRANSFER_STATE_DONE;
  schedule_decision(o, 5, 0);
  clear_under_offer_when_all_finished(o);
  close_contract_offers(o);
  shortlists_.refresh_person(mover, 0);
}

// Records a no. From the main man it stops the deal; from an exchange player it takes him out and
// adds his value to the fee. quiet suppresses the news, the gain in reputation and any further
// talks.
void TRANSFER_MANAGER::contract_refused(const STAFF* person, int32_t slot, int quiet) {
  TRANSFER_OFFER* o = offer_in_table(this, slot);
  if (!o || !person) return;
  const int32_t id = o->id, serial = o->serial;
  CLUB* buyer = club_at(o->buying_club);
  CLUB* owner = owning_club(staff_at(o->person));
  if (person->id == o->person) {
    o->contract_status = 4;
    o->state = TRANSFER_STATE_AGREED_LOAN;
    // Only a human buyer in a permanent deal gets to try again, with the refusals counted; in
    // every other case talks end at once.
    if (!quiet && human(buyer) && !o->loan)
      ++o->talk_count;
    else
      o->talk_count = TRANSFER_TALKS_ENDED;
    shortlists_.clear_offer_link(person, buyer);
    if (!human(buyer)) shortlists_.update_entry(person, buyer, 1, 2);
    schedule_decision(o, 10, 0);
    clear_under_offer_when_all_finished(o);
    // The seller has no more use for the exchange players, so its contract offers to them are
    // taken back.
    if (contract_manager)
      for (const PART_EXCHANGE& e : o->exchange_players) contract_manager->withdraw_offer(staff_at(e.person), owner);
    // Turning a bigger club down makes him talked about.
    PLAYER* data = player_data_of(person);
    // The gain is a share of the gap between the clubs. With an owner at 5000, a buyer at 8000 and
    // a player at 4000, the rate is 0.075 and he gains 225. Reputation stops at 10000.
    if (!quiet && data && owner && buyer && owner->reputation < buyer->reputation) {
      const int gap = buyer->reputation - owner->reputation;
      const double rate = buyer->reputation > 7750 && data->current_reputation < 4750 ? 0.075
                          : buyer->reputation > 4250                                  ? 0.05
                                                                                      : 0.025;
      data->current_reputation = static_cast<int16_t>(
          std::min<int64_t>(10000, int64_t{data->current_reputation} + static_cast<int64_t>(gap * rate)));
    }
    if (!quiet) post_terms_news(person, buyer, owner, 4, o, nullptr, nullptr, o->fee);
  } else {
    if (!o->find_exchange_entry(person->id)) {
      report_failure(kTermsSource, __LINE__);
      return;
    }
    const int64_t value = contract_manager ? contract_manager->compute_staff_value(person, buyer, 0, -1) : 0;
    // Worked out first so that the news can name the new fee before the offer itself is changed.
    const int32_t raised = add_clamped(o->fee, value);
    if (!quiet) post_terms_news(person, owner, buyer, 4, o, nullptr, nullptr, raised);
    o->fee = raised;
    take_out_of_exchange(o, person);
    // Finds the offer again by id and compares the serial, because the answers below may end it or
    // leave its slot to another offer. Null means stop.
    auto still_open = [&]() {
      TRANSFER_OFFER* again = get_offer(id);
      return again && again->serial == serial && !is_offer_finished(again) ? again : nullptr;
    };
    if (owner && !human(owner)) {
      // The bid has changed from a player to cash, so a computer seller answers it again, and then
      // a computer buyer looks at it again.
      answer_bid(id, 1);
      if (!still_open()) return;
    }
    if (buyer && !human(buyer)) {
      resubmit_negotiated_offer(id, 1);
      if (!still_open()) return;
    }
    o = still_open();
    if (!o) return;
  }
  // He may have been the last one outstanding, in which case the deal can now move on.
  check_all_terms_agreed(o);
}

// Moves the deal on once everybody has agreed, by way of the permit step if one is needed, and
// lets computer clubs confirm or ask for a delay. Safe to call early: until the last yes it
// returns without changing anything.
void TRANSFER_MANAGER::check_all_terms_agreed(TRANSFER_OFFER* o) {
  if (!o) return;
  const int32_t id = o->id, serial = o->serial;
  STAFF* person = staff_at(o->person);
  CLUB* buyer = club_at(o->buying_club);
  CLUB* owner = owning_club(person);
  // An offer coming back from the permit step passed these checks before, so it goes straight on.
  if (o->state != TRANSFER_STATE_PERMIT) {
    if (o->contract_status != TRANSFER_TERMS_AGREED) return;
    for (const PART_EXCHANGE& e : o->exchange_players)
      if (e.contract_status != TRANSFER_TERMS_AGREED) return;
    if (o->related_offers) {
      // A copy, because ending an offer may change the list being walked.
      const std::vector<int32_t> others = *o->related_offers;
      for (const int32_t other : others) {
        TRANSFER_OFFER* r = get_offer(other);
        if (!r || r == o || is_offer_finished(r)) continue;
        end_for_person(r, 20);
      }
    }
    // The permit step comes once a deal, however often its talks were refused before.
    if ((o->timing & 0x0F) == 0 && !(o->bid_kind & BID_PERMIT_STEP_DONE) && offer_needs_work_permit(o)) {
      // Set before the wait starts, so the step cannot come round a second time. It applies only
      // to deals with timing 0.
      o->bid_kind |= BID_PERMIT_STEP_DONE;
      post_permit_delay_news(o);
      o->state = TRANSFER_STATE_PERMIT;
      schedule_decision(o, 18 + get_random(7), 0);
      return;
    }
  }
  o->state = TRANSFER_STATE_TERMS_AGREED;
  post_completion_news(o);
  auto still_open = [&]() {
    TRANSFER_OFFER* again = get_offer(id);
    return again && again->serial == serial && !is_offer_finished(again) ? again : nullptr;
  };
  // The buyer decides first. A human club is skipped, and the offer waits in its state until he
  // answers.
  if (buyer && !human(buyer)) {
    int reason = 0;
    if (check_offer_feasible(o, buyer, &reason, 0) == 1) {
      // A deal that is not feasible now is put off while there is patience left; after that the
      // buyer withdraws.
      if (o->talk_count < TRANSFER_TALKS_ENDED)
        delay_offer(o, buyer, reason);
      else
        withdraw_offer(id, 0, reason);
    } else {
      confirm_offer(o, buyer);
    }
  }
  // The buyer's step may have withdrawn the offer, and then the seller has nothing to answer.
  o = still_open();
  if (!o) return;
  // With an approach or no owning club nobody on the selling side has to agree, so that half of
  // the confirmation is given automatically.
  if (o->approach || !owner) {
    confirm_offer(o, owner);
  } else if (!human(owner)) {
    int reason = 0;
    if (check_offer_feasible(o, owner, &reason, 0) == 1)
      delay_offer(o, owner, 0);
    else
      confirm_offer(o, owner);
  }
}

// Needs one confirmation from each side, in either order. Any club that is not the buyer, null
// included, counts as the selling side. A second confirmation from the same side leaves a
// half-confirmed offer as it is.
void TRANSFER_MANAGER::confirm_offer(const TRANSFER_OFFER* offer, const CLUB* club) {
  note(MARKET_CONFIRM, id_of(offer), 0);
  const Answering inside(this);
  // Fetched again by id, which checks that the offer still exists and gives a pointer that can be
  // changed.
  TRANSFER_OFFER* o = offer ? get_offer(offer->id) : nullptr;
  if (!o) return;
  const bool buyer = club && club->id == o->buying_club;
  if (buyer)
    o->state = o->state == TRANSFER_STATE_TERMS_AGREED      ? TRANSFER_STATE_BUYER_CONFIRMED
               : o->state == TRANSFER_STATE_SELLER_CONFIRMED ? TRANSFER_STATE_BOTH_CONFIRMED
                                                            : o->state;
  else
    o->state = o->state == TRANSFER_STATE_TERMS_AGREED     ? TRANSFER_STATE_SELLER_CONFIRMED
               : o->state == TRANSFER_STATE_BUYER_CONFIRMED ? TRANSFER_STATE_BOTH_CONFIRMED
                                                           : o->state;
  if (o->state != TRANSFER_STATE_BOTH_CONFIRMED) return;
  DATE when = current_date;
  // A deal with a later date is agreed now and carried out then. It is filed as a future transfer
  // only after the people in it have been freed from competing deals.
  if ((o->timing & 0x0F) != 0 && get_completion_date(o, &when) == 0 && when.is_after(current_date)) {
    STAFF* person = staff_at(o->person);
    remove_from_other_exchanges(person, o, 0, 0);
    // A copy, because the calls in the loop can reach other offers and their lists while it runs.
    const std::vector<PART_EXCHANGE> players = o->exchange_players;
    for (const PART_EXCHANGE& e : players) {
      remove_from_other_exchanges(staff_at(e.person), o, 0, 0);
      end_offers_for_person(staff_at(e.person));
    }
    if (contract_manager) contract_manager->drop_offer_entries(person);
    post_transfer_agreed_news(o, when);
    add_future_transfer(o, when);
    return;
  }
  // For a move due now, nothing is carried out here; the completion is left to the scheduled
  // decision.
  schedule_decision(o, 0, 1);
}

// Puts the deal off at the request of one club. Each request raises the count, and the more there
// have been, the likelier a computer club on the other side is to give up.
void TRANSFER_MANAGER::delay_offer(const TRANSFER_OFFER* offer, const CLUB* club, int reason) {
  note(MARKET_DELAY, id_of(offer), reason);
  const Answering inside(this);
  TRANSFER_OFFER* o = offer ? get_offer(offer->id) : nullptr;
  // A delay already asked for is not counted twice.
  if (!o || o->state == TRANSFER_STATE_DELAY_ASKED || o->state == TRANSFER_STATE_BUYER_DELAY) return;
  if (o->talk_count < 255) ++o->talk_count;
  const CLUB* buyer = club_at(o->buying_club);
  const CLUB* seller = owning_club(staff_at(o->person));
  const int n = o->talk_count;
  if (club && buyer && club->id == buyer->id) {
    o->state = TRANSFER_STATE_BUYER_DELAY;
    if (reason == 8) {
      schedule_decision(o, 7, 0);
      return;
    }
    // The first request is always accepted. On the second, get_random(4) gives three chances in
    // four that the seller gives up; on the third it is five in six.
    if (!human(seller) && n > 1 && get_random(2 * n) != 0) {
      reject_offer(o->id, 0, kReasonGivesUp);
      return;
    }
  } else {
    o->state = TRANSFER_STATE_DELAY_ASKED;
    // For this reason no news goes out, and a computer buyer may give up on the very first
    // request, with one chance in two.
    if (reason == 8) {
      if (!human(buyer) && get_random(2 * n) != 0)
        withdraw_offer(o->id, 0, kReasonGivesUp);
      else
        schedule_decision(o, 7, 0);
      return;
    }
    if (!human(buyer) && n > 1 && get_random(2 * n) != 0) {
      withdraw_offer(o->id, 0, kReasonGivesUp);
      return;
    }
  }
  // Reached only when the other club is willing to wait; each way of giving up has returned by
  // now, so no news goes out about an offer that has ended.
  schedule_decision(o, 7, 0);
  post_delay_request_news(o, static_cast<int16_t>(reason));
}

// Checks both clubs a last time, clears away competing deals and hands over to carry_out_transfer.
// A failed check either delays the deal or ends it.
void TRANSFER_MANAGER::complete_offer(TRANSFER_OFFER* o, int window_closed) {
  if (!o) return;
  const int32_t id = o->id, serial = o->serial;
  STAFF* person = staff_at(o->person);
  CLUB* buyer = club_at(o->buying_club);
  CLUB* owner = owning_club(person);
  int reason = 0;
  const int buying = check_offer_feasible(o, buyer, &reason, 0);
  // window_closed lets the buyer past one obstacle, the closed window; any other reason still
  // stops the deal.
  if (!(window_closed && reason == kReasonWindow) && (buying == 1 || buying == 2)) {
    // Result 1 gives a computer club another delay. Result 2, or a human club, ends the deal with
    // news.
    if (buying == 1 && !human(buyer))
      delay_offer(o, buyer, 0);
    else
      collapse_offer(o, buyer, reason, 1);
    return;
  }
  if (owner) {
    // Cleared so that the buyer's reason is not given as the seller's.
    reason = 0;
    const int selling = check_offer_feasible(o, owner, &reason, 0);
    if (selling == 1 || selling == 2) {
      if (selling == 1 && !human(owner))
        delay_offer(o, owner, 0);
      else
        collapse_offer(o, owner, reason, 1);
      return;
    }
  }
  end_other_offers(o);
  // Ending the others can set off answers that reach this offer too, so it is looked up again and
  // its serial compared.
  o = get_offer(id);
  if (!o || o->serial != serial) return;
  if (contract_manager) contract_manager->drop_offer_entries(person);
  post_transfer_completed_news(o);
  // An approach for a man still under contract waits for that contract to end, unless this already
  // is the agreed future move coming due.
  if (o->approach && owner && (o->timing & 0x0F) == 3 && o->state != TRANSFER_STATE_AGREED_FUTURE) {
    const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
    add_future_transfer(o, c ? DATE(c->end) : current_date);
    return;
  }
  carry_out_transfer(o);
}

// Ends a deal after terms were agreed: undoes the marks of a future move, closes the offer, then
// lets go of the contract offers and the shortlist link.
void TRANSFER_MANAGER::collapse_offer(TRANSFER_OFFER* o, const CLUB* club, int reason, int with_news) {
  if (!o) return;
  if (o->state == TRANSFER_STATE_AGREED_FUTURE) {
    // Every person in the deal carried the agreed mark, so it comes off the exchange players as
    // well as the main man.
    auto clear = [this](int32_t who) {
      if (STAFF_TRANSFER_INFO* info = staff_info(who)) info->flags &= static_cast<uint8_t>(~STAFF_INFO_AGREED);
    };
    clear(o->person);
    for (const PART_EXCHANGE& e : o->exchange_players) clear(e.person);
    if (with_news) remove_future_transfer(o);
  }
  o->state = TRANSFER_STATE_CLOSED;
  close_contract_offers(o);
  shortlists_.clear_offer_link(staff_at(o->person), club_at(o->buying_club));
  if (with_news) post_transfer_cancelled_news(o, club, static_cast<int16_t>(reason));
  schedule_decision(o, 20, 0);
  close_contract_side(o);
}

// Two jobs under one name. With this_offer zero, he leaves the exchange of every other offer and
// each fee rises by his value; otherwise he leaves only the given offer, whose fee is not touched.
void TRANSFER_MANAGER::remove_from_other_exchanges(const STAFF* person, TRANSFER_OFFER* offer, int this_offer,
                                                   int reason) {
  if (!person) return;
  if (!this_offer) {
    const STAFF_TRANSFER_INFO* info = staff_info(person->id);
    // The counter saves a search when he is in no exchange at all.
    if (!info || !info->exchange_offers) return;
    for (const int32_t other : get_exchange_offers(person)) {
      TRANSFER_OFFER* o = get_offer(other);
      if (!o || o == offer) continue;
      // A bid of 2,000,000 plus a player valued at 300,000 becomes 2,300,000 in cash.
      const int32_t raised = add_clamped(o->fee, person->value);
      post_exchange_player_dropped_news(o, person, raised, static_cast<int16_t>(reason));
      take_out_of_exchange(o, person);
      o->fee = raised;
      // Without him the remaining people may all have agreed, so that other deal can now move on.
      check_all_terms_agreed(o);
    }
    return;
  }
  // The caller has raised the fee and told the buyer (his one caller, the contract that
  // was not to be).
  if (!offer || !offer->find_exchange_entry(person->id)) return;
  const int32_t id = offer->id, serial = offer->serial;
  take_out_of_exchange(offer, person);
  // A computer seller has to answer the changed bid; that can end the offer, which is why it is
  // looked up again before the last check.
  if (const CLUB* owner = owning_club(staff_at(offer->person)); owner && !human(owner)) {
    answer_bid(id, 1);
    TRANSFER_OFFER* again = get_offer(id);
    if (!again || again->serial != serial || is_offer_finished(again)) return;
    offer = again;
  }
  check_all_terms_agreed(offer);
}

void TRANSFER_MANAGER::end_offers_for_person(const STAFF* person) {
  if (!person) return;
  for (const int32_t id : get_staff_offers(person)) {
    TRANSFER_OFFER* o = get_offer(id);
    if (!o) continue;
    // Has to come first, while the state still shows that a future move is filed for this offer.
    if (o->state == TRANSFER_STATE_AGREED_FUTURE) remove_future_transfer(o);
    end_for_person(o, 10);
  }
}

// Frees the people of this deal from competing ones: the main man from other clubs' exchanges, and
// each exchange player from those and from bids for himself.
void TRANSFER_MANAGER::end_other_offers(TRANSFER_OFFER* o) {
  if (!o) return;
  const int32_t id = o->id, serial = o->serial;
  remove_from_other_exchanges(staff_at(o->person), o, 0, 0);
  // The first call can start answers and completions elsewhere, so this offer is checked again
  // before its list is read.
  o = get_offer(id);
  if (!o || o->serial != serial) return;
  const std::vector<PART_EXCHANGE> players = o->exchange_players;
  for (const PART_EXCHANGE& e : players) {
    const STAFF* player = staff_at(e.person);
    remove_from_other_exchanges(player, o, 0, 0);
    end_offers_for_person(player);
  }
}
