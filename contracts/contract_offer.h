// The contract manager's records of offers made to people: a club's contract offer, the
// date on which the person answers, and a human manager's promise of a squad status.
// Their images are what "contract.dat" stores, so their layouts are file formats.
#pragma once
#include <cstdint>

#include "database/staff_contract.h"
#include "platform/date.h"

// CONTRACT_OFFER::kind
constexpr uint8_t CONTRACT_OFFER_OPEN = 0, CONTRACT_OFFER_REFUSED = 1, CONTRACT_OFFER_ACCEPTED = 2;
// Refused, but open to talks on the terms: the human manager may answer through his news.
constexpr uint8_t CONTRACT_OFFER_AWAITS_MANAGER = 3;
// Its deal has ended; the person does not weigh it any more.
constexpr uint8_t CONTRACT_OFFER_ENDED = 4;
// DECISION_DATE::kind: the person decides on his contract offers.
constexpr uint8_t DECISION_CONTRACT_OFFERS = 3;

#pragma pack(push, 1)
struct CONTRACT_OFFER {
  STAFF_CONTRACT terms;     // 0  the offered contract: person at 0, offering club at 4
  uint8_t kind;             // 76 CONTRACT_OFFER_*
  DATE offered_on;          // 77 made or last replaced
  int32_t transfer_offer;   // 85 the deal's offer id, -1 a direct offer by a club
  int32_t transfer_serial;  // 89 that offer's serial then (its slot may be reused)
  uint8_t job;              // 93 the job he is to hold
  uint8_t talks_started;    // 94 0 while a loan waits for the clubs to agree it
  int32_t reserved_record;  // 95 a spare NON_PLAYER record taken for him, -1 none
  int32_t reserved_value1;  // 99 that pool entry's other two values, given back with it
  int32_t reserved_value2;  // 103
};

struct DECISION_DATE {
  int32_t person;  // 0  -1 once handled or cancelled
  DATE date;       // 4
  int8_t slot;     // 12 time slot 0..2
  uint8_t kind;    // 13 DECISION_*; other kinds pass without effect
};

struct SQUAD_STATUS_OFFER {
  int32_t player;   // 0
  int32_t club;     // 4  the promising manager's club
  int32_t manager;  // 8
  DATE made_on;     // 12
  uint8_t status;   // 20 SQUAD_STATUS_KEY..SQUAD_STATUS_NOT_NEEDED
};
#pragma pack(pop)
static_assert(sizeof(CONTRACT_OFFER) == 107 && sizeof(DECISION_DATE) == 14 && sizeof(SQUAD_STATUS_OFFER) == 21);

// Earlier date first, then the lower time slot.
bool decision_date_before(const DECISION_DATE& a, const DECISION_DATE& b);
// By player, then club, then manager.
bool squad_status_offer_before(const SQUAD_STATUS_OFFER& a, const SQUAD_STATUS_OFFER& b);
