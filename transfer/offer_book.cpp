// The offer book and the decision ring: offers made, answered and removed, each waiting on
// a 50-day ring of three slots a day for its next decision.
#include <algorithm>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/player.h"
#include "database/staff.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {
// Keeps transfer and loan offers in a table whose index is the offer's id, and moves each one on
// when its decision falls due. Scheduling writes a date and time into the offer and puts its id in
// a ring list; the daily update empties the list for the current slot and hands each id that still
// matches to the decision step, which acts on the offer's state and usually schedules the next
// one. Finished offers stay in the table for some days before that same step removes them. Table
// places are reused, so the serial tells one offer from a later one under the same id.
constexpr const char* kBookSource = "offer_book";
constexpr int kTableGrowth = 50;
// A rating below this makes a player refuse the move when a bid is accepted; exactly 0.75 still
// goes ahead.
constexpr float kLeastMoveRating = 0.75f;

using market_people::owning_club;
// The club of his contract, a trial's included.
const CLUB* contract_club(const STAFF* person) {
  const STAFF_CONTRACT* c = contract_manager ? contract_manager->get_contract(person) : nullptr;
  return c ? club_at(c->club) : nullptr;
}
using market_people::human;
}  // namespace

// An empty place counts as finished, so a group is not held open by a member already removed. An
// agreed loan state is finished just when its talk count has reached the ended mark.
bool TRANSFER_MANAGER::is_offer_finished(const TRANSFER_OFFER* offer) {
  if (!offer) return true;
  const int8_t s = offer->state;
  return (s >= 2 && s <= 4) || s == TRANSFER_STATE_CLOSED || s == TRANSFER_STATE_DONE ||
         (s == TRANSFER_STATE_AGREED_LOAN && offer->talk_count >= TRANSFER_TALKS_ENDED);
}

// ---- the ring ----

void TRANSFER_MANAGER::schedule_decision(TRANSFER_OFFER* offer, int days, int slots) {
  if (!offer) return;
  // Year 0 marks a manager that has not started; it takes today as the day its ring index stands
  // for.
  if (current_day_.get_year() == 0) {
    current_day_ = current_date;
    current_time_ = time_slot;
  }
  // The ring can't tell a day from the one a full lap later, so a delay outside its length is
  // reported and replaced by 10 days.
  if (days >= TRANSFER_RING_DAYS || days < 0) {
    report_failure(kBookSource, __LINE__);
    days = 10;
  }
  DATE when = current_date.add_days(static_cast<int16_t>(days));
  // Slots past the third carry into the next day: from slot 2, one slot more gives 3, which
  // becomes slot 0 tomorrow.
  int t = time_slot + slots;
  while (t > 2) {
    t -= 3;
    when = when.add_days(1);
  }
  // The offer's own date and time decide when it is due. An earlier ring entry is not taken out
  // when an offer is scheduled again; it just fails to match when its list comes up.
  offer->decision_date = when;
  offer->decision_time = static_cast<int8_t>(t);
  // A decision dated before the manager's day wraps backwards round the ring rather than
  // off its front; the weekly pass picks it up as a passed date.
  int r = (decision_index_ + when.days_between(current_day_)) % TRANSFER_RING_DAYS;
  if (r < 0) r += TRANSFER_RING_DAYS;
  // Each ring day owns three neighbouring lists. With the index at 48, a decision 5 days ahead
  // gives 53, wrapped to 3, so slot 1 goes to list 10.
  ring_[static_cast<std::size_t>(3 * r + t)].push_back(offer->id);
}

void TRANSFER_MANAGER::daily_update(const DATE& date, int slot) {
  if (slot < 0 || slot > 2) return;
  size_info();
  if (current_day_.get_year() == 0) {
    current_day_ = date;
    current_time_ = slot;
  }
  if (!date.same_day_as(current_day_) || slot != current_time_) {
    // A later slot than the manager's own (a restore, a skipped slot) is adopted, once
    // reported, so the market never stands still; the same or an earlier one has run.
    const bool later = date.is_after(current_day_) || (date.same_day_as(current_day_) && slot > current_time_);
    if (!later) return;
    report_failure(kBookSource, __LINE__);
    // The index moves by as many days as the date does, so ids already in the ring keep their
    // days. From 47, a jump of 5 days gives 2.
    decision_index_ = ((decision_index_ + date.days_between(current_day_)) % TRANSFER_RING_DAYS + TRANSFER_RING_DAYS) %
                      TRANSFER_RING_DAYS;
    current_day_ = date;
    current_time_ = slot;
  }
  if (slot == 0) post_deadline_news(date);
  // Weekly pass for offers whose decision day went by unprocessed: they are due again tomorrow.
  // The four excepted states may wait without a date of their own.
  if (date.get_day_of_year() % 7 == 0)
    for (const auto& o : offers_)
      if (o && o->decision_date.is_before(date) && o->state != TRANSFER_STATE_CONTRACT_OFFERED &&
          o->state != TRANSFER_STATE_TALKS && o->state != TRANSFER_STATE_PERMIT &&
          o->state != TRANSFER_STATE_AGREED_FUTURE)
        schedule_decision(o.get(), 1, 0);
  // Moved on before any work is done, so a second call for the same slot is turned away above as
  // already run.
  ++current_time_;
  process_free_transfer_staff();
  std::vector<int32_t>& list = ring_[static_cast<std::size_t>(3 * decision_index_ + slot)];
  // The list is taken out of the ring first, because decisions schedule further ones and could add
  // to the very list being walked.
  const std::vector<int32_t> due = std::move(list);
  list.clear();
  for (const int32_t id : due) {
    const TRANSFER_OFFER* o = get_offer(id);
    // Skips entries left over from an earlier schedule, and those whose place is now held by
    // another offer due at a different time.
    if (o && o->decision_date.same_day_as(date) && o->decision_time == slot) process_decision(id);
  }
  if (slot == 2) {
    // The day and the ring index must advance together, as every schedule is measured from one and
    // placed by the other. What runs below already counts from tomorrow.
    current_day_ = date.add_days(1);
    current_time_ = 0;
    decision_index_ = (decision_index_ + 1) % TRANSFER_RING_DAYS;
    // True on a month's last day, when tomorrow belongs to another month.
    if (date.get_month() != date.add_days(1).get_month()) pay_monthly_installments();
    if (date.get_day_of_year() == 0) {
      clear_old_past_transfers();
      permit_pass();
    }
    for (const auto& r : rules_)
      if (r) r->daily_update(date);
    if (date.get_day_of_year() % 7 == 0) permit_pass();
  } else if (slot == 0) {
    complete_due_transfers();
  }
}

// Here the slot is the offer's place in the table, not a time of day. Each case either ends the
// offer, passes it to a person or a computer club, or sets the state for the next step.
void TRANSFER_MANAGER::process_decision(int32_t slot) {
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  const CLUB* owner = owning_club(person);
  switch (o->state) {
    case TRANSFER_STATE_UNANSWERED:
      if (owner && human(owner)) {
        o->state = TRANSFER_STATE_HANDED_TO_HUMAN;
        // A new bid to a human seller has already waited 28 days when it gets here. It is kept 14
        // more and then removed by the case below, 42 days in all.
        schedule_decision(o, 14, 0);
        shortlists_.clear_offer_link(person, buyer);
      } else if (owner && !o->loan) {
        answer_bid(slot, 0);
      } else if (owner) {
        if (shortlists_.get_sell_stance(owner, person, 0, buyer, -1, 1) != 0)
          reject_loan_offer(slot, 0, 0);
        else
          start_loan_talks(o);
      } else {
        // Nobody owns him, whether he has no contract or just a trial, so there is no club to
        // refuse.
        accept_offer(slot, 0);
      }
      break;
    case TRANSFER_STATE_REJECTED:
    case TRANSFER_STATE_WITHDRAWN:
    case TRANSFER_STATE_HANDED_TO_HUMAN:
    case TRANSFER_STATE_CLOSED:
    case TRANSFER_STATE_DONE:
    case TRANSFER_STATE_AGREED_LOAN:
      if (o->state == TRANSFER_STATE_AGREED_LOAN && o->talk_count < TRANSFER_TALKS_ENDED) {
        // An agreed loan still in talks gets one more round: it is marked ended now and removed
        // when it comes up again in 10 days.
        o->talk_count = TRANSFER_TALKS_ENDED;
        schedule_decision(o, 10, 0);
      } else {
        remove_offer(slot);
      }
      break;
    case TRANSFER_STATE_NEGOTIATING:
      if (human(buyer)) {
        o->state = TRANSFER_STATE_HANDED_TO_HUMAN;
        shortlists_.clear_offer_link(person, buyer);
        schedule_decision(o, 10, 0);
      } else if (o->loan) {
        answer_loan_negotiation(slot);
      } else {
        resubmit_negotiated_offer(slot, 0);
      }
      break;
    case TRANSFER_STATE_ACCEPTED:
    case 6:
      if (human(buyer)) {
        o->state = 9;
        schedule_decision(o, 10, 0);
      } else {
        offer_contract_for_deal(buyer, person, o);
      }
      break;
    case TRANSFER_STATE_CONTRACT_OFFERED:
      // Without exchange players nothing changes and no new date is set; the weekly pass leaves
      // this state alone as well.
      if (!o->exchange_players.empty()) {
        if (human(owner)) {
          o->state = TRANSFER_STATE_TALKS;
          schedule_decision(o, 10, 0);
        } else {
          // Offering a contract may change or remove this offer, so the players are copied and the
          // offer is looked up again for each one. A different serial means the place has been
          // reused, and the loop stops.
          const std::vector<PART_EXCHANGE> players = o->exchange_players;
          const int32_t serial = o->serial;
          for (const PART_EXCHANGE& e : players) {
            o = get_offer(slot);
            if (!o || o->serial != serial || is_offer_finished(o)) break;
            offer_contract_for_deal(owner, staff_at(e.person), o);
          }
        }
      }
      break;
    case TRANSFER_STATE_PERMIT:
      process_permit_applications(o, 0);
      break;
    case TRANSFER_STATE_BOTH_CONFIRMED:
      complete_offer(o, 0);
      break;
    case TRANSFER_STATE_DELAY_ASKED:
    case TRANSFER_STATE_BUYER_DELAY:
      o->state = TRANSFER_STATE_UNANSWERED;
      // Personal terms were already under way before the delay, so they are checked again instead
      // of asking the seller a second time.
      if (o->contract_status != 0) {
        check_all_terms_agreed(o);
      } else if (human(owner)) {
        // Back from the delay, the bid is news again to the human seller.
        post_bid_news(o);
        schedule_decision(o, 28, 0);
      } else {
        // Any stance other than 0, 1 or 2 leaves the bid unanswered, and the weekly pass brings it
        // back.
        const int stance =
            shortlists_.get_sell_stance(owner, person, o->get_value_for_seller(0, 0, 0, 0, 1), buyer, -1, o->loan);
        if (stance == 0)
          accept_offer(slot, 0);
        else if (stance == 1 || stance == 2)
          reject_offer(slot, 0, 0);
      }
      break;
    default:
      break;
  }
}

// ---- making offers ----

int32_t TRANSFER_MANAGER::free_offer_slot(const TRANSFER_OFFER& t, int32_t* replaced, int32_t* related) {
  *replaced = *related = -1;
  // Looks for the place of an earlier offer by the same club for the same person, else the first
  // empty one. Another club's offer for him is noted as related.
  int32_t chosen = -1, seen = 0;
  const int32_t had = staff_info(t.person) ? staff_info(t.person)->offers : 0;
  for (std::size_t i = 0; i < offers_.size(); ++i) {
    const TRANSFER_OFFER* o = offers_[i].get();
    if (o) {
      ++seen;
      if (o->person != t.person) continue;
      if (o->buying_club == t.buying_club) {
        // A match overrides an empty place found earlier: with place 1 empty and the old offer in
        // 2, the answer is 2.
        chosen = static_cast<int32_t>(i);
        *replaced = chosen;
      } else if (*related < 0) {
        *related = static_cast<int32_t>(i);
      }
    } else if (chosen < 0) {
      chosen = static_cast<int32_t>(i);
      // Stops early once every live offer has been seen, or at once if the person has none that a
      // match could be found among.
      if (seen >= offer_count_ || had == 0) break;
    } else if (seen >= offer_count_) {
      break;
    }
  }
  return chosen;
}

TRANSFER_OFFER* TRANSFER_MANAGER::add_transfer_offer(TRANSFER_OFFER* t, const STAFF_CONTRACT* loan_contract) {
  if (!t) return nullptr;
  size_info();
  // Growing before the search makes sure it finds an empty place even when the table is full.
  if (offer_count_ >= static_cast<int32_t>(offers_.size())) offers_.resize(offers_.size() + kTableGrowth);
  int32_t replaced = -1, related = -1;
  const int32_t slot = free_offer_slot(*t, &replaced, &related);
  if (slot < 0) {
    report_failure(kBookSource, __LINE__);
    return nullptr;
  }
  if (replaced >= 0) {
    // Also drops the old offer's negotiation, loan proposal and counts; the place it frees is the
    // one the new offer takes.
    remove_offer(replaced);
    // The related offer noted may have been the replaced one's only partner: look again.
    related = -1;
    for (const auto& o : offers_)
      if (o && o->person == t->person && o->buying_club != t->buying_club) {
        related = o->id;
        break;
      }
  }
  TRANSFER_OFFER copy = *t;
  copy.related_offers.reset();
  copy.id = slot;
  copy.negotiation = -1;
  copy.state = TRANSFER_STATE_UNANSWERED;
  copy.contract_status = 0;
  if (copy.public_bid == 2) copy.public_bid = 1;
  copy.serial = next_serial_++;
  // The caller's own offer gets the id and serial as well, so it can find the stored copy later.
  t->id = copy.id;
  t->serial = copy.serial;
  TRANSFER_OFFER* o = put_offer(copy);
  if (TRANSFER_OFFER* r = get_offer(related)) {
    // All offers for one person share a single list of ids. If 4 stands alone and 9 arrives, the
    // list is made with 4, then 9 is added and both point to it.
    if (!r->related_offers) r->related_offers = std::make_shared<std::vector<int32_t>>(1, r->id);
    r->related_offers->push_back(o->id);
    o->related_offers = r->related_offers;
  }
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  const CLUB* owner = owning_club(person);
  if (o->approach) {
    // An approach skips the owning club's answer and goes straight to the contract stage.
    o->state = TRANSFER_STATE_CONTRACT_OFFERED;
    if (human(buyer)) schedule_decision(o, 28, 0);
  } else if (owner && human(owner)) {
    schedule_decision(o, 28, 0);
  } else {
    int days = 0, slots = 0;
    get_answer_delay(o, &days, &slots);
    if (days || slots) schedule_decision(o, days, slots);
  }
  // A new loan offer's news is its own.
  if (o->loan)
    post_loan_offer_news(o, loan_contract);
  else
    post_bid_news(o);
  if (STAFF_TRANSFER_INFO* info = staff_info(o->person)) {
    info->flags |= STAFF_INFO_UNDER_OFFER;
    // The count stops at 255 so that it can't wrap round to 0 and make him look free of offers.
    if (info->offers < 255) ++info->offers;
  }
  for (const PART_EXCHANGE& e : o->exchange_players)
    if (STAFF_TRANSFER_INFO* info = staff_info(e.person))
      if (info->exchange_offers < 255) ++info->exchange_offers;
  STAFF* manager = nullptr;
  if (buyer && is_human_managed_club(buyer, 1, 1, &manager, nullptr) && person && person->player_data >= 0 &&
      scout_manager)
    scout_manager->add_to_shortlist(person, manager);
  return o;
}

// Stores counter-terms beside the offer, whose own terms stay as they were. A second counter
// reuses the negotiation already held.
void TRANSFER_MANAGER::negotiate_offer(TRANSFER_OFFER* o, const TRANSFER_OFFER& terms, int public_flag) {
  if (!o) return;
  const int32_t id = o->id, serial = o->serial;
  const STAFF* person = staff_at(o->person);
  if (public_flag) {
    o->public_bid = 1;
    shortlists_.mark_rival_interest(person, club_at(o->buying_club), nullptr);
  }
  if (o->negotiation < 0 || !get_negotiation(o->negotiation)) {
    if (negotiation_count_ >= static_cast<int32_t>(negotiations_.size()))
      negotiations_.resize(negotiations_.size() + kTableGrowth);
    int32_t free = -1;
    for (std::size_t i = 0; i < negotiations_.size() && free < 0; ++i)
      if (!negotiations_[i]) free = static_cast<int32_t>(i);
    if (free < 0) {
      report_failure(kBookSource, __LINE__);
      return;
    }
    o->negotiation = free;
    o->state = TRANSFER_STATE_NEGOTIATING;
  }
  TRANSFER_OFFER proposal = terms;
  proposal.related_offers.reset();
  if (public_flag) proposal.public_bid = 1;
  // The proposal shares the offer's id but gets its own serial, so the two can be told apart.
  proposal.id = id;
  proposal.serial = next_serial_++;
  proposal.negotiation = o->negotiation;
  put_negotiation(o->negotiation, proposal);
  // Looked up again after storing; if the offer has gone or its place has changed hands, no news
  // is posted and nothing is scheduled.
  o = get_offer(id);
  if (!o || o->serial != serial) return;
  if (human(club_at(o->buying_club)))
    if (const TRANSFER_OFFER* n = get_negotiation(o->negotiation)) {
      if (o->loan)
        post_loan_negotiation_news(n, o);
      else
        post_negotiation_news(n, o);
    }
  // A human bidder answers through his news; a computer one soon.
  schedule_decision(o, human(club_at(o->buying_club)) ? 14 : 2, 0);
}

// Marks the contract offers as ended without removing them. The buyer's offer goes to the person
// himself, while exchange players move the other way and so have theirs from his present club.
void TRANSFER_MANAGER::close_contract_offers(const TRANSFER_OFFER* o) {
  if (!o || !contract_manager) return;
  if (CONTRACT_OFFER* c = contract_manager->has_offer_from(staff_at(o->person), club_at(o->buying_club)))
    c->kind = CONTRACT_OFFER_ENDED;
  const CLUB* owner = owning_club(staff_at(o->person));
  for (const PART_EXCHANGE& e : o->exchange_players)
    if (CONTRACT_OFFER* c = contract_manager->has_offer_from(staff_at(e.person), owner)) c->kind = CONTRACT_OFFER_ENDED;
}

// The state must be set before this is called. If one offer is rejected while another club's is
// still open, the person stays marked as under offer.
void TRANSFER_MANAGER::clear_under_offer_when_all_finished(const TRANSFER_OFFER* o) {
  if (!o || !is_offer_finished(o)) return;
  if (o->related_offers)
    for (const int32_t id : *o->related_offers)
      if (!is_offer_finished(get_offer(id))) return;
  if (STAFF_TRANSFER_INFO* info = staff_info(o->person)) info->flags &= static_cast<uint8_t>(~STAFF_INFO_UNDER_OFFER);
}

void TRANSFER_MANAGER::close_contract_side(TRANSFER_OFFER* o) {
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  clear_under_offer_when_all_finished(o);
  shortlists_.update_entry(person, buyer, 1, 2);
  if (contract_manager) {
    contract_manager->withdraw_offer(person, buyer);
    const CLUB* owner = owning_club(person);
    for (const PART_EXCHANGE& e : o->exchange_players) contract_manager->withdraw_offer(staff_at(e.person), owner);
  }
  o->contract_status = 0;
  for (PART_EXCHANGE& e : o->exchange_players) e.contract_status = 0;
}

void TRANSFER_MANAGER::reject_offer(int32_t slot, int public_flag, int reason) {
  note(MARKET_REJECT, slot, public_flag + reason);
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  if (public_flag) o->public_bid = 1;
  // Must come before the state is overwritten, since the state is what shows that a future
  // transfer was agreed.
  if (o->state == TRANSFER_STATE_AGREED_FUTURE) remove_future_transfer(o);
  o->state = TRANSFER_STATE_REJECTED;
  shortlists_.clear_offer_link(staff_at(o->person), club_at(o->buying_club));
  close_contract_offers(o);
  post_bid_closed_news(o, static_cast<int16_t>(reason));
  // The rejected offer is kept 25 days, then removed by the decision step; a rejected loan is kept
  // 10.
  schedule_decision(o, 25, 0);
  close_contract_side(o);
}

void TRANSFER_MANAGER::reject_loan_offer(int32_t slot, int public_flag, int reason) {
  note(MARKET_REJECT_LOAN, slot, public_flag + reason);
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  if (public_flag) o->public_bid = 1;
  o->state = TRANSFER_STATE_REJECTED;
  shortlists_.clear_offer_link(staff_at(o->person), club_at(o->buying_club));
  post_bid_closed_news(o, static_cast<int16_t>(reason));
  schedule_decision(o, 10, 0);
  close_contract_side(o);
}

void TRANSFER_MANAGER::withdraw_offer(int32_t slot, int public_flag, int reason) {
  note(MARKET_WITHDRAW, slot, public_flag + reason);
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  if (public_flag) o->public_bid = 1;
  if (o->state == TRANSFER_STATE_AGREED_FUTURE) remove_future_transfer(o);
  o->state = TRANSFER_STATE_WITHDRAWN;
  close_contract_offers(o);
  shortlists_.clear_offer_link(staff_at(o->person), club_at(o->buying_club));
  schedule_decision(o, 10, 0);
  clear_under_offer_when_all_finished(o);
  post_bid_closed_news(o, static_cast<int16_t>(reason));
  close_contract_side(o);
  // Set last, because closing the contract side has just put it back to 0.
  o->contract_status = 4;
}

// Uses the agreed loan state with talks ended as a general mark for a deal the person himself
// stopped, also for a plain transfer. It is removed when the days run out.
void TRANSFER_MANAGER::end_for_person(TRANSFER_OFFER* o, int days) {
  o->state = TRANSFER_STATE_AGREED_LOAN;
  o->talk_count = TRANSFER_TALKS_ENDED;
  shortlists_.clear_offer_link(staff_at(o->person), club_at(o->buying_club));
  schedule_decision(o, days, 0);
  clear_under_offer_when_all_finished(o);
}

void TRANSFER_MANAGER::accept_offer(int32_t slot, int public_flag) {
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  if (public_flag) {
    o->public_bid = 1;
    shortlists_.mark_rival_interest(person, buyer, nullptr);
  }
  o->talk_count = 0;
  o->state = TRANSFER_STATE_ACCEPTED;
  post_bid_accepted_news(o);
  if (o->job == TRANSFER_JOB_PLAYER) {
    // A human buyer's interest is taken as 1, while a computer club's comes from its shortlists.
    // Other staff are not rated here and go straight on to talks.
    const int interest = human(buyer) ? 1 : shortlists_.get_interest_level(person, buyer);
    uint32_t reasons = 0;
    if (shortlists_.rate_player_for_club(person, buyer, 0, o->loan, interest, &reasons) < kLeastMoveRating) {
      // He will not go there.
      post_move_refused_news(o, static_cast<int32_t>(reasons));
      end_for_person(o, 10);
      shortlists_.update_entry(person, buyer, 1, 2);
      return;
    }
  }
  // The part-exchange players' own terms belong to the personal terms of the deal. A
  // manager away answers the talks news at once, so the next step is in the ring first.
  schedule_decision(o, 0, 1);
  post_talks_permission_news(o);
}

void TRANSFER_MANAGER::accept_loan_offer(int32_t slot, int public_flag) {
  note(MARKET_ACCEPT_LOAN, slot, public_flag);
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  if (public_flag) o->public_bid = 1;
  start_loan_talks(o);
}

void TRANSFER_MANAGER::start_loan_talks(TRANSFER_OFFER* o) {
  // His loan contract offer waited for the clubs; now he weighs it on his decision date.
  const bool will_not_talk = contract_manager && contract_manager->start_offer_talks(o);
  // The clubs' agreement is announced even if he refuses to talk, and the refusal then replaces
  // this state. If he is willing, no date is set here.
  o->state = TRANSFER_STATE_TALKS;
  post_bid_accepted_news(o);
  if (will_not_talk) {
    end_for_person(o, 10);
    close_contract_offers(o);
    // As when he turns a bid down: the borrower looks elsewhere rather than ask again.
    shortlists_.update_entry(staff_at(o->person), club_at(o->buying_club), 1, 2);
  }
}

void TRANSFER_MANAGER::resubmit_negotiated_offer(int32_t slot, int own_terms) {
  note(MARKET_RESUBMIT, slot, own_terms);
  const Answering inside(this);
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  // With own terms the offer is just checked against the club's funds and left standing; otherwise
  // the negotiated terms replace it.
  const TRANSFER_OFFER* n = own_terms ? o : get_negotiation(o->negotiation);
  if (!n) {
    o->state = TRANSFER_STATE_CLOSED;
    schedule_decision(o, 1, 0);
    return;
  }
  // A copy is needed because adding the new offer removes the old one together with the
  // negotiation these terms come from.
  TRANSFER_OFFER terms = *n;
  terms.negotiation = -1;
  terms.related_offers.reset();
  // Replaces the low four bits with 2 and keeps the rest: 0x35 becomes 0x32.
  terms.bid_kind = (terms.bid_kind & ~0xFu) | 2u;  // a final offer
  const CLUB* buyer = club_at(o->buying_club);
  const STAFF* person = staff_at(o->person);
  // The club's limit for the player comes with its shortlist's valuation; none is kept
  // yet, so the asked value is weighed against the club's funds alone.
  const CLUB_FINANCE* books = finance && buyer ? finance->get_club_finance(buyer) : nullptr;
  // Funds equal to the total value are enough. Without finance records the check is passed over.
  if (books && books->available_transfer_funds(person, 0) < terms.get_total_value(1, 0, 0, 0)) {
    shortlists_.update_entry(person, buyer, 1, 2);
    withdraw_offer(slot, 0, 2);
    return;
  }
  if (!own_terms) add_transfer_offer(&terms);
}

void TRANSFER_MANAGER::answer_loan_negotiation(int32_t slot) {
  note(MARKET_ANSWER_RENEWED_LOAN, slot, 0);
  const Answering inside(this);
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  const STAFF* person = staff_at(o->person);
  const CLUB* buyer = club_at(o->buying_club);
  // The proposal was put here by the amended loan offer, with one entry for a person and borrower.
  auto proposed = std::find_if(loan_contracts_.begin(), loan_contracts_.end(), [&](const STAFF_CONTRACT& c) {
    return c.person == o->person && c.club == o->buying_club;
  });
  const STAFF_CONTRACT* current = contract_manager ? contract_manager->get_contract(person) : nullptr;
  if (proposed == loan_contracts_.end() || !current || !buyer) {
    report_failure(kBookSource, __LINE__);
    o->state = TRANSFER_STATE_CLOSED;
    schedule_decision(o, 1, 0);
    return;
  }
  const int32_t wage = current->wage;
  // The share is rounded down to whole tens: 1400 of a 3000 wage is 46 per cent, taken as 40. The
  // loop below then drops it by tens until the borrower can pay it or it reaches 0. The wider type
  // keeps the product from overflowing.
  int share = wage > 0 ? static_cast<int>(int64_t{proposed->wage} * 100 / wage) / 10 * 10 : 0;
  const CLUB_FINANCE* books = finance ? finance->get_club_finance(buyer) : nullptr;
  while (share > 0 && books && int64_t{wage} * share / 100 > books->max_affordable_wage(person, 0)) share -= 10;
  share = std::max(share, 0);
  DATE end = proposed->end;
  // The loan must end at least 7 days from today; an end 6 days away or sooner is moved.
  if (!end.is_after(current_date.add_days(6))) {
    // Too close to run a loan to: two weeks from today instead.
    end = current_date.add_weeks(2);
    proposed->end = end;
  }
  // Read out now, because making the new offer removes the old one and erases this proposal with
  // it.
  const uint8_t cup = proposed->release_clauses[CLAUSE_NON_PROMOTION], against = proposed->release_clauses[CLAUSE_MINIMUM_FEE];
  make_loan_offer(person, buyer, end, share, cup, against);
}

int32_t TRANSFER_MANAGER::make_loan_offer(const STAFF* person, const CLUB* club, const DATE& end, int share,
                                          uint8_t cup_matches, uint8_t against_parent) {
  if (!person || !club) {
    report_failure(kBookSource, __LINE__);
    return -1;
  }
  TRANSFER_OFFER terms;
  terms.init_loan(person, club);
  STAFF_CONTRACT loan{};
  // Terms that can't be made into a contract stop here, before the book is touched, so an earlier
  // offer by the same club survives.
  if (!loan.make_offer(person, club, end, static_cast<int8_t>(share), cup_matches, against_parent)) return -1;
  const TRANSFER_OFFER* made = add_transfer_offer(&terms, &loan);
  if (!made) return -1;
  // Id and serial are copied out first, as the contract offer needs both to name this offer and
  // the call may change the book.
  const int32_t id = made->id, serial = made->serial;
  if (contract_manager) contract_manager->make_contract_offer(loan, id, serial, TRANSFER_JOB_PLAYER, 0, 0);
  return id;
}

int32_t TRANSFER_MANAGER::amend_loan_offer(int32_t slot, const DATE& end, int share, uint8_t cup_matches,
                                           uint8_t against_parent) {
  TRANSFER_OFFER* o = get_offer(slot);
  const STAFF* person = o ? staff_at(o->person) : nullptr;
  const CLUB* borrower = o ? club_at(o->buying_club) : nullptr;
  if (!o || !o->loan || !person || !borrower) {
    report_failure(kBookSource, __LINE__);
    return -1;
  }
  STAFF_CONTRACT loan{};
  // A share outside 0 to 100 is pulled to the nearer end, so 130 becomes 100.
  if (!loan.make_offer(person, borrower, end, static_cast<int8_t>(std::clamp(share, 0, 100)), cup_matches,
                       against_parent))
    return -1;
  // One proposal a pair: a later counter replaces the earlier one, which the lookups and
  // the removal would otherwise find first.
  auto held = std::find_if(loan_contracts_.begin(), loan_contracts_.end(), [&](const STAFF_CONTRACT& c) {
    return c.person == o->person && c.club == o->buying_club;
  });
  if (held != loan_contracts_.end()) *held = loan;
  else loan_contracts_.push_back(loan);
  loan_contracts_exist_ = true;
  TRANSFER_OFFER terms = *o;
  terms.related_offers.reset();
  terms.exchange_players.clear();
  negotiate_offer(o, terms, 0);
  return slot;
}

// Undoes what adding the offer set up: negotiation, loan proposal, contract offers, counts and
// group membership. The offer is read throughout, so its place is emptied last, and pointers to it
// are dead afterwards.
void TRANSFER_MANAGER::remove_offer(int32_t slot) {
  TRANSFER_OFFER* o = get_offer(slot);
  if (!o) return;
  if (TRANSFER_OFFER* n = get_negotiation(o->negotiation)) {
    (void)n;
    negotiations_[static_cast<std::size_t>(o->negotiation)].reset();
    --negotiation_count_;
  }
  if (o->loan) {
    auto c = std::find_if(loan_contracts_.begin(), loan_contracts_.end(), [&](const STAFF_CONTRACT& k) {
      return k.person == o->person && k.club == o->buying_club;
    });
    if (c != loan_contracts_.end()) loan_contracts_.erase(c);
  }
  const STAFF* person = staff_at(o->person);
  const CLUB* owner = contract_club(person);
  for (const PART_EXCHANGE& e : o->exchange_players) {
    if (contract_manager && owner) contract_manager->withdraw_offer(staff_at(e.person), owner);
    if (STAFF_TRANSFER_INFO* info = staff_info(e.person))
      if (info->exchange_offers) --info->exchange_offers;
  }
  if (contract_manager) contract_manager->withdraw_offer(person, club_at(o->buying_club));
  if (STAFF_TRANSFER_INFO* info = staff_info(o->person)) {
    if (info->offers) --info->offers;
    // He is no longer under offer once the last one is gone, whatever state it ended in.
    if (!info->offers) info->flags &= static_cast<uint8_t>(~STAFF_INFO_UNDER_OFFER);
  }
  // The group keeps its list without this member; the last member takes it with it.
  if (o->related_offers) {
    std::vector<int32_t>& ids = *o->related_offers;
    ids.erase(std::remove(ids.begin(), ids.end(), o->id), ids.end());
  }
  // Its id may still sit in ring lists; the daily update passes over it there if the place is
  // empty.
  offers_[static_cast<std::size_t>(slot)].reset();
  --offer_count_;
}

// ---- a club's offers closed ----

void TRANSFER_MANAGER::cancel_club_offers(const CLUB* club) {
  if (!club || is_national_team(club)) return;
  // Works from an id and checks the state afresh, since closing one offer can affect the next.
  // Agreed future transfers are left to stand.
  auto close = [this, club](int32_t id) {
    TRANSFER_OFFER* o = get_offer(id);
    if (!o || o->state == TRANSFER_STATE_AGREED_FUTURE || is_offer_finished(o)) return;
    o->state = TRANSFER_STATE_CLOSED;
    close_contract_offers(o);
    shortlists_.clear_offer_link(staff_at(o->person), club_at(o->buying_club));
    close_contract_side(o);
    schedule_decision(o, 10, 0);
    post_transfer_cancelled_news(o, club, 11);
  };
  // Ids are gathered before anything is closed, so the table is not changed while it is being
  // walked.
  std::vector<int32_t> made;
  for (const auto& o : offers_)
    if (o && o->buying_club == club->id && !is_offer_finished(o.get())) made.push_back(o->id);
  for (const int32_t id : made) close(id);
  // Next come the bids for the club's own squad. One closed in the first round is finished by now
  // and is skipped.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
    for (const int32_t id : get_staff_offers(staff_at(club->squad[i]))) close(id);
}
