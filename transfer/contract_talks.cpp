// The contract manager's word on the contract offers that belong to a deal. The talks
// themselves are not built yet: the answers are only noted on the deal (2 agreed, 4 refused).
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "transfer/transfer_manager.h"

#include "database/database.h"

namespace {

// The person's terms with the deal: his own, or his part-exchange entry's.
int8_t* terms_status(TRANSFER_OFFER* o, const STAFF* person) {
  if (!o || !person) return nullptr;
  if (o->person == person->id) return &o->contract_status;
  for (PART_EXCHANGE& e : o->exchange_players)
    if (e.person == person->id) return &e.contract_status;
  return nullptr;
}

}  // namespace

// The offers' states do not move on an offered contract until the talks are built.
void TRANSFER_MANAGER::note_contract_offered(int32_t) {}
void TRANSFER_MANAGER::note_exchange_contract_offered(int32_t, const STAFF*) {}

void TRANSFER_MANAGER::contract_accepted(const STAFF* person, int32_t slot, int) {
  if (int8_t* s = terms_status(get_offer(slot), person)) *s = 2;
}

void TRANSFER_MANAGER::contract_refused(const STAFF* person, int32_t slot, int) {
  if (int8_t* s = terms_status(get_offer(slot), person)) *s = 4;
}

void TRANSFER_MANAGER::set_trial_mark(const STAFF* person) {
  if (STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr) info->flags |= STAFF_INFO_TRIAL;
}

void TRANSFER_MANAGER::clear_trial_mark(const STAFF* person) {
  if (STAFF_TRANSFER_INFO* info = person ? staff_info(person->id) : nullptr)
    info->flags = static_cast<uint8_t>(info->flags & ~STAFF_INFO_TRIAL);
}

int TRANSFER_MANAGER::start_loan(const CONTRACT_OFFER* offer) {
  if (!offer || !contract_manager) return 0;
  const STAFF* person = staff_at(offer->terms.person);
  const CLUB* club = club_at(offer->terms.club);
  if (!person || !club) return 0;
  // A permit refused stops it; the permit news come with the permits themselves.
  if (lacks_work_permit(person, club, 0) && !decide_work_permit(person, club)) return 0;
  if (!contract_manager->sign_contract(offer->terms, offer->job)) return 0;
  if (CLUB_FINANCE* ledger = finance ? finance->get_club_finance(club) : nullptr)
    ledger->pay_signing_fee(offer->terms.signing_fee);
  return 1;
}
