// A person's trial mark and the start of a contract he accepted outside a deal.
#include "contracts/contract_manager.h"
#include "contracts/contract_offer.h"
#include "transfer/transfer_manager.h"

#include "database/database.h"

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
  // A permit refused stops it (one granted is his from the day he signs): a trial's club hears its signing is off, else both clubs
  // that the contract cannot be extended.
  const bool needs_permit = lacks_work_permit(person, club, 0);
  if (needs_permit && !decide_work_permit(person, offer, nullptr, 0)) {
    const STAFF_CONTRACT* current = contract_manager->get_contract(person);
    if (current && contract_type(*current) == CONTRACT_TRIAL) {
      TRANSFER_OFFER signing;
      signing.person = person->id;
      signing.buying_club = club->id;
      post_transfer_cancelled_news(&signing, nullptr, 19);
    } else {
      post_permit_extension_refused_news(person, offer);
    }
    return 0;
  }
  if (!contract_manager->sign_contract(offer->terms, offer->job)) return 0;
  pay_between_clubs(club, nullptr, offer->terms.signing_fee, PAYMENT_SIGNING);
  if (needs_permit) move_work_permit(person, club);
  return 1;
}
