// Contract offers to people, the dates on which they answer, and the squad-status promises.
#include <algorithm>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "people/player_regen.h"
#include "platform/textutil.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

namespace {

// In days. schedule_decision looks this far ahead for a decision the person already has, and no
// date it sets lies further off.
constexpr int kDecisionHorizon = 14;
constexpr std::size_t kMostCurrentOffers = 255;

// Person and club together identify an offer: a new offer by the same club to the same person
// takes over the old record, whatever deal either belongs to.
bool same_offer(const CONTRACT_OFFER& o, int32_t person, int32_t club) {
  return o.terms.person == person && o.terms.club == club;
}

// The day count is narrowed to 16 bits, so callers must keep it small.
DATE days_on(const DATE& from, int days) { return from.add_days(static_cast<int16_t>(days)); }

}  // namespace

// The slot counts just within the same day: slot 2 on day 100 comes before slot 0 on day 101.
// Equal records compare false both ways, as std::sort requires.
bool decision_date_before(const DECISION_DATE& a, const DECISION_DATE& b) {
  const DATE x = a.date, y = b.date;
  if (x.year != y.year) return x.year < y.year;
  if (x.day != y.day) return x.day < y.day;
  return a.slot - b.slot < 0;
}

// add_squad_status_offer sorts with this order and find_squad_status_offer searches with it, so a
// change here applies to both.
bool squad_status_offer_before(const SQUAD_STATUS_OFFER& a, const SQUAD_STATUS_OFFER& b) {
  if (a.player != b.player) return a.player < b.player;
  if (a.club != b.club) return a.club < b.club;
  return a.manager < b.manager;
}

// ---- offers ----

void CONTRACT_MANAGER::make_contract_offer(const STAFF_CONTRACT& terms, int32_t transfer_offer, int32_t serial, int job,
                                           int schedule, int agreed) {
  const int32_t person = terms.person;
  STAFF_RUNTIME* entry = staff_runtime_of(person);
  // A loan offer starts with talks closed; start_offer_talks opens them and sets the decision date
  // then.
  const uint8_t talks = contract_type(terms) == CONTRACT_LOAN ? 0 : 1;
  CONTRACT_OFFER* o = nullptr;
  // The person's own count of open offers spares the scan when it is zero, so it has to stay in
  // step with open_offers_: this method raises it and remove_offer_at lowers it.
  if (entry && entry->open_offers != 0)
    for (CONTRACT_OFFER& k : open_offers_)
      if (same_offer(k, person, terms.club)) {
        o = &k;
        break;
      }
  if (!o) {
    // Zeroed fields would leave reserved_record at 0, which remove_offer_at would take for a
    // record to hand back. Hence the explicit -1.
    CONTRACT_OFFER made{};
    made.reserved_record = -1;
    open_offers_.push_back(made);
    // The pointer is taken after the push, because growing the vector can move its records.
    o = &open_offers_.back();
    if (entry && entry->open_offers < 255) ++entry->open_offers;
  }
  // A replaced offer keeps the spare record it holds.
  o->terms = terms;
  // An agreed offer is stored as accepted at once; otherwise a replaced offer is open again, even
  // if the person had refused the earlier terms.
  o->kind = agreed ? CONTRACT_OFFER_ACCEPTED : CONTRACT_OFFER_OPEN;
  o->offered_on = current_date;
  o->transfer_offer = transfer_offer;
  o->transfer_serial = serial;
  o->job = static_cast<uint8_t>(job);
  o->talks_started = talks;

  if (transfer_offer != -1 && transfer_manager)
    if (const TRANSFER_OFFER* t = transfer_manager->get_offer(transfer_offer)) {
      // The deal's own target and a player who is part of the exchange are noted through different
      // calls. Any person other than the target is taken to be the latter.
      if (t->person == person)
        transfer_manager->note_contract_offered(transfer_offer);
      else
        transfer_manager->note_exchange_contract_offered(transfer_offer, staff_at(person));
    }
  if (schedule) schedule_decision(staff_at(person), transfer_offer);
}

// The result points into open_offers_, so it holds just until an offer is added or removed.
CONTRACT_OFFER* CONTRACT_MANAGER::has_offer_from(const STAFF* person, const CLUB* club) {
  if (!person || !club) return nullptr;
  for (CONTRACT_OFFER& o : open_offers_)
    if (same_offer(o, person->id, club->id)) return &o;
  return nullptr;
}

// Found by the accepted state and not by contract type; with several accepted offers the earliest
// in the list is returned. The pointer has the same short life as that of has_offer_from.
CONTRACT_OFFER* CONTRACT_MANAGER::get_trial_offer(const STAFF* person) {
  if (!person) return nullptr;
  for (CONTRACT_OFFER& o : open_offers_)
    if (o.terms.person == person->id && o.kind == CONTRACT_OFFER_ACCEPTED) return &o;
  return nullptr;
}

void CONTRACT_MANAGER::remove_offer_at(std::size_t index) {
  // A copy, since the record is needed after the erase: its person is used to lower the count.
  const CONTRACT_OFFER o = open_offers_[index];
  const STAFF* person = staff_at(o.terms.person);
  // The spare record goes back to the pool with its two values before the offer that holds it
  // disappears; otherwise nothing would refer to it any longer.
  if (o.reserved_record != -1 && player_regen)
    player_regen->add_spare_non_player(o.reserved_record, o.reserved_value1, o.reserved_value2);
  if (o.kind == CONTRACT_OFFER_ACCEPTED && transfer_manager && person) transfer_manager->clear_trial_mark(person);
  open_offers_.erase(open_offers_.begin() + static_cast<std::ptrdiff_t>(index));
  if (STAFF_RUNTIME* entry = staff_runtime_of(o.terms.person); entry && entry->open_offers > 0) --entry->open_offers;
}

void CONTRACT_MANAGER::withdraw_offer(const STAFF* person, const CLUB* club) {
  if (!person || !club) return;
  // Removes the first match and returns at once, as the erase shifts the records behind it.
  for (std::size_t i = 0; i < open_offers_.size(); ++i)
    if (same_offer(open_offers_[i], person->id, club->id)) return remove_offer_at(i);
}

// Tells apart offers to one person by their deal. Passing -1 withdraws his first direct offer,
// since those carry -1 as their deal.
void CONTRACT_MANAGER::withdraw_offer_by_id(const STAFF* person, int32_t transfer_offer) {
  if (!person) return;
  for (std::size_t i = 0; i < open_offers_.size(); ++i)
    if (open_offers_[i].terms.person == person->id && open_offers_[i].transfer_offer == transfer_offer)
      return remove_offer_at(i);
}

void CONTRACT_MANAGER::withdraw_club_offers(const STAFF* person) {
  STAFF_RUNTIME* entry = person ? staff_runtime_of(person->id) : nullptr;
  if (open_offers_.empty() || !entry || entry->open_offers == 0) return;
  if (transfer_manager) transfer_manager->clear_trial_mark(person);
  // remove_offer_at lowers the same count that this loop tests, so the scan ends as soon as his
  // last counted offer is gone. After a removal the next record has moved into place i, so i
  // stays.
  for (std::size_t i = 0; i < open_offers_.size() && entry->open_offers > 0;) {
    if (open_offers_[i].terms.person == person->id)
      remove_offer_at(i);
    else
      ++i;
  }
}

// Returns copies, so the caller may keep them while the open offers change. Trials and loans are
// left out.
std::vector<CONTRACT_OFFER> CONTRACT_MANAGER::get_current_contract_offers(const CLUB* club) const {
  std::vector<CONTRACT_OFFER> out;
  if (!club) return out;
  for (const CONTRACT_OFFER& o : open_offers_) {
    const int type = contract_type(o.terms);
    if (o.terms.club == club->id && type != CONTRACT_TRIAL && type != CONTRACT_LOAN) out.push_back(o);
    if (out.size() == kMostCurrentOffers) break;
  }
  return out;
}

// Opens the talks on a waiting offer by the buying club, if there is one. The result is
// independent of that: it tells whether the buyer's standing is below the player's.
bool CONTRACT_MANAGER::start_offer_talks(const TRANSFER_OFFER* offer) {
  if (!offer) return false;
  for (CONTRACT_OFFER& o : open_offers_)
    if (same_offer(o, offer->person, offer->buying_club) && o.talks_started == 0) {
      o.talks_started = 1;
      schedule_decision(staff_at(offer->person), offer->id);
      break;
    }
  const CLUB* buyer = club_at(offer->buying_club);
  const PLAYER* pd = player_data_of(staff_at(offer->person));
  // Integer division compares steps of 500: a buyer at 7400 (14) is below a player at 7600 (15),
  // but 7500 and 7900 both give 15 and count as equal. Without playing data his value is 0.
  const int home = pd ? pd->current_reputation : 0;
  // A club's standing is weighed in twentieths against his.
  return buyer && buyer->reputation / 500 < home / 500;
}

void CONTRACT_MANAGER::match_negotiated_terms(STAFF_CONTRACT* contract) {
  const STAFF* person = contract ? staff_at(contract->person) : nullptr;
  if (!person) return;
  // The worth is measured against what he would ask of the club, worked out once.
  STAFF_CONTRACT asked = *contract;
  asked.set_to_desired_contract(person, club_at(contract->club), -1, 255, 11);
  // w0 is the worth before the terms under negotiation are copied in. The wage is then moved to
  // bring the changed contract back to about this worth.
  const double w0 = contract->contract_worth(person, &asked);
  // Bonuses, clauses, release fee and dates come from the offer that awaits the manager; the wage
  // is not copied, as it is what the loop below works out.
  for (const CONTRACT_OFFER& o : open_offers_)
    if (same_offer(o, contract->person, contract->club) && o.kind == CONTRACT_OFFER_AWAITS_MANAGER) {
      contract->goal_bonus = o.terms.goal_bonus;
      contract->assist_bonus = o.terms.assist_bonus;
      contract->clean_sheet_bonus = o.terms.clean_sheet_bonus;
      std::copy(o.terms.release_clauses, o.terms.release_clauses + CLAUSE_COUNT, contract->release_clauses);
      contract->release_fee = o.terms.release_fee;
      contract->start = o.terms.start;
      contract->end = o.terms.end;
      break;
    }
  // Nothing to aim at without a worth; a worth that never settles stops after a few steps.
  if (w0 <= 0) return;
  bool stepped = false;
  float step = 0;
  // Each pass moves the wage by half the missing worth and stops within 3 percent of w0. With w0
  // at 1000 and a worth of 800 the ratio is 0.8, so the wage rises by (1000 - 800) / 2 = 100. The
  // 32 passes bound the loop.
  for (int k = 0; k < 32; ++k) {
    const double worth = contract->contract_worth(person, &asked);
    const double ratio = worth / w0;
    if ((ratio >= 0.97 && ratio <= 1.03) || (stepped && step <= 10)) break;
    step = static_cast<float>((w0 - worth) / 2);
    contract->wage = static_cast<int32_t>(static_cast<float>(contract->wage) + step);
    stepped = true;
  }
}

int32_t CONTRACT_MANAGER::get_lowest_acceptable_wage(const STAFF* person, const CLUB* club) {
  if (!person) return 0;
  STAFF_CONTRACT key{}, first{};
  key.set_to_desired_contract(person, club, -1, SQUAD_STATUS_KEY, 11);
  first.set_to_desired_contract(person, club, -1, SQUAD_STATUS_FIRST_TEAM, 11);
  // The lower of what he would ask as a key player and as a first-team player, at most 10000000:
  // asking 12000000 and 11000000 gives 10000000. The unary plus passes std::min a plain value,
  // because a reference cannot be bound to a field of a packed record.
  return std::min(std::min(+key.wage, 10000000), +first.wage);
}

int CONTRACT_MANAGER::restore_suspended_offers(const STAFF* person) {
  if (!person) return 0;
  int handled = 0;
  for (std::size_t i = 0; i < suspended_offers_.size();) {
    // Copied before the erase, because make_contract_offer still needs the terms.
    const CONTRACT_OFFER o = suspended_offers_[i];
    if (o.terms.person != person->id) {
      ++i;
      continue;
    }
    // Counted before the deal is checked, so the result includes offers that are dropped below.
    ++handled;
    suspended_offers_.erase(suspended_offers_.begin() + static_cast<std::ptrdiff_t>(i));
    int32_t id = -1, serial = -1;
    if (o.transfer_offer != -1) {
      TRANSFER_OFFER* t = transfer_manager ? transfer_manager->get_offer(o.transfer_offer) : nullptr;
      // The deal's slot may hold another offer by now. A different serial shows this, and the
      // suspended offer is then dropped without being made again.
      if (!t || t->serial != o.transfer_serial) continue;
      if (t->state == TRANSFER_STATE_AGREED_LOAN) t->state = TRANSFER_STATE_TALKS;
      id = o.transfer_offer;
      serial = o.transfer_serial;
    }
    // Made anew as an open offer dated today, with a decision date, whatever state it was
    // suspended in.
    make_contract_offer(o.terms, id, serial, o.job, 1, 0);
  }
  return handled;
}

void CONTRACT_MANAGER::drop_offer_entries(const STAFF* person) {
  if (!person) return;
  // Clears just the suspended offers; his open ones stay.
  std::erase_if(suspended_offers_, [&](const CONTRACT_OFFER& o) { return o.terms.person == person->id; });
}

// ---- decision dates ----

void CONTRACT_MANAGER::add_decision_date(int32_t person, const DATE& date, int slot, int kind) {
  // Appended without sorting. process_decisions expects date order, so sort_decision_dates has to
  // run before it.
  decisions_.push_back({person, date, static_cast<int8_t>(slot), static_cast<uint8_t>(kind)});
}

void CONTRACT_MANAGER::schedule_decision(const STAFF* person, int32_t transfer_offer) {
  if (!person) return;
  const DATE today = current_date;
  const int now = time_slot;
  const int32_t count = static_cast<int32_t>(decisions_.size());
  // The cursor separates handled records from those to come. It is kept within the list before it
  // is used as an index.
  current_decision_ = std::clamp(current_decision_, 0, count);
  // A decision he already has within the horizon is cancelled and set anew.
  const DATE horizon = days_on(today, kDecisionHorizon);
  int32_t i = current_decision_;
  // The scan can stop at the first date past the horizon because the sorted records come in date
  // order.
  for (; i < count && !decisions_[static_cast<std::size_t>(i)].date.is_after(horizon); ++i) {
    DECISION_DATE& d = decisions_[static_cast<std::size_t>(i)];
    if (d.kind == DECISION_CONTRACT_OFFERS && d.person == person->id) {
      // Cancelled by clearing the person instead of erasing, so the cursor and the indices of
      // other records stay valid.
      d.person = -1;
      break;
    }
  }
  std::size_t at = decisions_.size();
  // Records added since the last sort sit at the end in no order, where the scan above may not
  // have reached. One found here is reused, so he does not get a second date.
  for (int32_t k = std::max(i, count - unsorted_decisions_); k < count; ++k) {
    const DECISION_DATE& d = decisions_[static_cast<std::size_t>(k)];
    if (d.kind == DECISION_CONTRACT_OFFERS && d.person == person->id) {
      at = static_cast<std::size_t>(k);
      break;
    }
  }
  if (at == decisions_.size())
    add_decision_date(person->id, days_on(today, 1 + get_random(5)), 2, DECISION_CONTRACT_OFFERS);
  // The reference is taken after a possible add_decision_date, whose push can move the records.
  DECISION_DATE& d = decisions_[at];

  const TRANSFER_OFFER* t = transfer_offer != -1 && transfer_manager ? transfer_manager->get_offer(transfer_offer) : nullptr;
  if (t) {
    int days = 0, slots = 0;
    transfer_manager->get_answer_delay(t, &days, &slots);
    // Delays are counted in time slots, three to a day. The earlier of the recorded date and the
    // deal's answer delay wins, but at least one slot ahead. In slot 2 with a delay of 2 days and
    // 1 slot, v is at most 7: slot 2 + 1 = 3 wraps to slot 0, and the day becomes today + 2 + 1.
    const int target = 3 * days + slots;
    const int current = 3 * d.date.days_between(today) + (d.slot - now);
    const int v = std::max(1, std::min(current, target));
    int slot = now + v % 3;
    DATE when = days_on(today, v / 3);
    if (slot > 2) {
      slot -= 3;
      when = days_on(when, 1);
    }
    d.date = when;
    d.slot = static_cast<int8_t>(slot);
    // An approach is not answered in under four days; an earlier date is pushed back.
    if (t->approach && d.date.days_between(today) < 4) d.date = days_on(today, 4 + get_random(2));
  } else {
    // A date that is due or past moves to the next free moment. With slot 0 recorded and slot 1
    // now, it becomes slot 2 today; in slot 2 it becomes slot 0 tomorrow.
    if (!d.date.is_after(today)) {
      d.date = today;
      if (d.slot <= now) {
        if (now >= 2) {
          d.date = days_on(today, 1);
          d.slot = 0;
        } else {
          d.slot = static_cast<int8_t>(now + 1);
        }
      }
    }
    const STAFF_CONTRACT* main = get_contract(person);
    // With under 180 days left on his contract the date is set afresh, at least four days off, in
    // place of the one worked out above.
    if (main && main->end.is_before(days_on(today, 180))) d.date = days_on(today, 4 + get_random(4));
  }
  if (d.date.days_between(today) > kDecisionHorizon) d.date = horizon;
  // Also raised when a record is reused, so the count can exceed the number of new records. That
  // merely lets the search above start earlier, and std::max keeps it from going below i.
  ++unsorted_decisions_;
}

void CONTRACT_MANAGER::process_decisions(const DATE& date, int slot) {
  current_decision_ = std::clamp(current_decision_, 0, static_cast<int32_t>(decisions_.size()));
  // By index, the record read afresh each time: a decision may add records.
  while (current_decision_ < static_cast<int32_t>(decisions_.size())) {
    DECISION_DATE& d = decisions_[static_cast<std::size_t>(current_decision_)];
    // Records from the cursor on are in order, so the first one later than the given day and slot
    // ends the run.
    if (d.date.is_after(date) || (d.date.same_day_as(date) && d.slot > slot)) break;
    const int32_t person = d.person;
    const uint8_t kind = d.kind;
    if (person != -1) {
      // Marked as handled before the decision runs, so that it is not taken up again from within.
      // d is not used afterwards, because new records may have moved the list.
      d.person = -1;
      if (kind == DECISION_CONTRACT_OFFERS) decide_on_offers(staff_at(person));
    }
    ++current_decision_;
  }
}

void CONTRACT_MANAGER::sort_decision_dates() {
  if (unsorted_decisions_ == 0) return;
  current_decision_ = std::clamp(current_decision_, 0, static_cast<int32_t>(decisions_.size()));
  // Sorts from the cursor on; mixing in the handled records could put a pending one behind the
  // cursor, where it would be passed over.
  std::sort(decisions_.begin() + current_decision_, decisions_.end(), decision_date_before);
  unsorted_decisions_ = 0;
}

void CONTRACT_MANAGER::remove_handled_decisions() {
  const int32_t handled = std::clamp(current_decision_, 0, static_cast<int32_t>(decisions_.size()));
  // The cursor returns to 0 together with the erase, so it still points at the first pending
  // record. The unsorted ones at the end are not affected.
  decisions_.erase(decisions_.begin(), decisions_.begin() + handled);
  current_decision_ = 0;
}

// ---- squad-status promises ----

SQUAD_STATUS_OFFER* CONTRACT_MANAGER::add_squad_status_offer(const STAFF* player, const STAFF* manager,
                                                             const CLUB* club, int status) {
  if (!player || !manager) return nullptr;
  // A promise that already stands is returned as it is: neither its status nor its date is changed
  // by the new call.
  if (SQUAD_STATUS_OFFER* made = find_squad_status_offer(player, manager, club)) return made;
  status_offers_.push_back({player->id, club ? club->id : -1, manager->id, current_date, static_cast<uint8_t>(status)});
  std::sort(status_offers_.begin(), status_offers_.end(), squad_status_offer_before);
  // Looked up again, because the sort has moved the new record from the end.
  return find_squad_status_offer(player, manager, club);
}

SQUAD_STATUS_OFFER* CONTRACT_MANAGER::find_squad_status_offer(const STAFF* player, const STAFF* manager,
                                                              const CLUB* club) {
  if (!player || !manager) return nullptr;
  SQUAD_STATUS_OFFER key{};
  key.player = player->id;
  key.club = club ? club->id : -1;
  key.manager = manager->id;
  // lower_bound gives the first record not before the key; if the key is not before that record
  // either, the two are equal. A missing club is searched as -1, as it was stored.
  auto it = std::lower_bound(status_offers_.begin(), status_offers_.end(), key, squad_status_offer_before);
  if (it == status_offers_.end() || squad_status_offer_before(key, *it)) return nullptr;
  return &*it;
}

void CONTRACT_MANAGER::remove_squad_status_offer(const STAFF* player, const STAFF* manager, const CLUB* club) {
  if (!player) return;
  // A null club or manager matches all of them, so a call with the player alone drops his every
  // promise.
  auto goes = [&](const SQUAD_STATUS_OFFER& r) {
    return r.player == player->id && (!club || r.club == club->id) && (!manager || r.manager == manager->id);
  };
  for (std::size_t i = 0; i < status_offers_.size();) {
    if (goes(status_offers_[i])) {
      // The last record fills the gap, and i stays so that it is tested too. This breaks the
      // order, which the sort at the end restores for the binary search.
      status_offers_[i] = status_offers_.back();
      status_offers_.pop_back();
    } else {
      ++i;
    }
  }
  std::sort(status_offers_.begin(), status_offers_.end(), squad_status_offer_before);
}

void CONTRACT_MANAGER::expire_squad_status_offers() {
  for (std::size_t i = 0; i < status_offers_.size();) {
    const STAFF* manager = staff_at(status_offers_[i].manager);
    const int loyalty = manager ? manager->loyalty : 0;
    // A promise lasts 2 * (25 - loyalty) days: 10 days with loyalty 20, 40 with loyalty 5, and 50
    // if the manager no longer exists. On the last of these days it still stands.
    if (days_on(status_offers_[i].made_on, 2 * (25 - loyalty)).is_before(current_date)) {
      status_offers_[i] = status_offers_.back();
      status_offers_.pop_back();
    } else {
      ++i;
    }
  }
  std::sort(status_offers_.begin(), status_offers_.end(), squad_status_offer_before);
}
