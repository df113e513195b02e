// The reasons a selling club gives when it turns a bid down, as its manager picks them.
#include <cstddef>

#include "comp/comp_util.h"
#include "database/club.h"
#include "database/database.h"
#include "database/staff.h"
#include "database/staff_contract.h"
#include "platform/failure.h"
#include "text/format.h"
#include "transfer/market_people.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr const char* kRefusalSource = "refusal_reasons";
constexpr int kRefusalTextLeast = 50;
// The bound is inclusive: a player of 23 still passes as a prospect, one of 24 does not.
constexpr int kProspectAgeMost = 23;

// A missing person or contract manager gives null, so callers need only test the contract before
// they read a squad status from it.
const STAFF_CONTRACT* owning_contract(const STAFF* person) {
  return person && contract_manager ? contract_manager->get_contract(person) : nullptr;
}

}  // namespace

// Works the reason out from the player's squad status alone; the buyer and the fee play no part. A
// missing offer or contract gives REFUSAL_REASON_NONE, and so does a status without a case, such
// as 4.
int TRANSFER_MANAGER::get_refusal_reason(const TRANSFER_OFFER* offer) const {
  const STAFF_CONTRACT* c = offer ? owning_contract(staff_at(offer->person)) : nullptr;
  if (!c) return REFUSAL_REASON_NONE;
  switch (squad_status(*c)) {
    case 1: return REFUSAL_REASON_KEY_PLAYER;
    // Two statuses share this reason, so the way back loses one: status 3 gives
    // REFUSAL_REASON_FIRST_TEAM, which refusal_reason_status turns into 2.
    case 2:
    case 3: return REFUSAL_REASON_FIRST_TEAM;
    case 5: return REFUSAL_REASON_PROSPECT;
    default: return REFUSAL_REASON_NONE;
  }
}

// Tests a picked reason against the facts of the offer. Reasons without a case, such as
// REFUSAL_REASON_KEY_PLAYER, apply even when there is no offer.
bool TRANSFER_MANAGER::refusal_reason_applies(int reason, const TRANSFER_OFFER* offer) const {
  const STAFF* person = offer ? staff_at(offer->person) : nullptr;
  const CLUB* buyer = offer ? club_at(offer->buying_club) : nullptr;
  const CLUB* seller = market_people::owning_club(person);
  switch (reason) {
    case REFUSAL_REASON_PROSPECT:
      return person && person->age <= kProspectAgeMost;
    case REFUSAL_REASON_SAME_DIVISION:
      // Without an owning club the reason stands; with a seller but no buyer it fails.
      return !seller || (buyer && buyer->division == seller->division);
    case REFUSAL_REASON_RIVAL:
      if (!buyer || !seller) return false;
      if (market_people::human(buyer) && market_people::human(seller)) return true;
      // The rivalry is asked in both directions, so it is enough that one side holds it.
      return get_key_league_match_kind(buyer, seller) != 0 || is_rival(buyer, seller) || is_rival(seller, buyer);
    default:
      return true;
  }
}

// Gives the squad status that goes with a reason; other reasons keep the player's present status.
// Zero means he has no contract.
int TRANSFER_MANAGER::refusal_reason_status(const STAFF* person, int reason) const {
  const STAFF_CONTRACT* c = owning_contract(person);
  if (!c) return 0;
  switch (reason) {
    case REFUSAL_REASON_KEY_PLAYER: return 1;
    case REFUSAL_REASON_FIRST_TEAM: return 2;
    case REFUSAL_REASON_PROSPECT: return 5;
    default: return squad_status(*c);
  }
}

// Returns 1 once a text is written. An unknown reason returns 0 and leaves the buffer as it was,
// without reporting a failure.
int TRANSFER_MANAGER::format_refusal_reason(int reason, char* text, int length) {
  if (!text || length < kRefusalTextLeast) {
    report_failure(kRefusalSource, __LINE__);
    return 0;
  }
  const auto cap = static_cast<std::size_t>(length);
  switch (reason) {
    case REFUSAL_REASON_NONE:
      format_text(text, cap, "None<%s - COMMENT - no reason for rejecting transfer bid>", "");
      return 1;
    case REFUSAL_REASON_UNACCEPTABLE: format_text(text, cap, "The offer is totally unacceptable"); return 1;
    case REFUSAL_REASON_KEY_PLAYER: format_text(text, cap, "This player is indispensable to the club"); return 1;
    case REFUSAL_REASON_FIRST_TEAM: format_text(text, cap, "This player is an important first team player"); return 1;
    case REFUSAL_REASON_RIVAL: format_text(text, cap, "Do not want to sell to a rival club"); return 1;
    case REFUSAL_REASON_SAME_DIVISION:
      format_text(text, cap, "Do not want to sell to a club in the same division");
      return 1;
    case REFUSAL_REASON_PROSPECT: format_text(text, cap, "This player is a hot prospect for the future"); return 1;
    default: return 0;
  }
}
