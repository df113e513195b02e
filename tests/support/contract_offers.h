// A contract offer record as the tests place it in the contract manager's lists.
#pragma once
#include "contracts/contract_offer.h"

inline CONTRACT_OFFER offer_record(int32_t person, int32_t club, uint8_t kind, uint8_t type = CONTRACT_FIXED_TERM) {
  CONTRACT_OFFER o{};
  o.terms.person = person;
  o.terms.club = club;
  o.terms.type = type;
  o.kind = kind;
  o.transfer_offer = -1;
  o.transfer_serial = -1;
  o.job = 11;
  o.talks_started = 1;
  o.reserved_record = -1;
  return o;
}
