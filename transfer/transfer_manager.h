// The transfer manager: the agreed transfers and loans waiting for their dates, as far as
// the world database arranges and asks about them.
#pragma once
#include <cstdint>
#include <vector>

#include "database/db_date.h"
#include "search/shortlist_manager.h"

struct CLUB;
struct STAFF;

// An agreed move waiting for its date.
struct TRANSFER_OFFER {
  int32_t person;
  int32_t club;          // the club he moves (or is loaned) to
  DATE date;             // the move, or the start of the loan
  DATE end;              // the end of a loan
  int32_t fee;           // -1: the value recorded for him
  int32_t wage;          // -1: the wage he asks for
  int16_t years;         // 0 or less: chosen when the move is made
  uint8_t loan;          // 1 for a loan
};

class TRANSFER_MANAGER {
 public:
  // Whether the person has an agreed transfer waiting for its date; the offer goes to
  // offer when given.
  bool get_agreed_transfer(const STAFF* person, TRANSFER_OFFER* offer = nullptr) const;
  // Schedules the move for the date. A person who already has an open offer is reported
  // and nothing is arranged; 1 when arranged.
  int arrange_future_transfer(const STAFF* person, const CLUB* club, const DATE& date, int32_t fee, int32_t wage,
                              int years);
  // Arranges the loan between the two dates; 0 (nothing arranged) when the end is not
  // after the start or he already has an open offer.
  int arrange_loan(const STAFF* person, const CLUB* club, const DATE& start, const DATE& end);
  const std::vector<TRANSFER_OFFER>& offers() const { return offers_; }
  // Whether the person is on the free-transfer list; nobody is put on it yet.
  bool is_free_transfer_staff(const STAFF*) const { return false; }
  // Up to most clubs whose interest in the player reaches the level, into clubs; the
  // clubs' interest is not kept yet, so none.
  int find_interested_clubs(const STAFF*, int /*level*/, CLUB** /*clubs*/, int /*most*/) const { return 0; }
  // The computer clubs' shortlists, owned by the transfer manager.
  SHORTLIST_MANAGER* get_shortlist_manager() { return &shortlists_; }

 private:
  const TRANSFER_OFFER* find(const STAFF* person) const;
  std::vector<TRANSFER_OFFER> offers_;
  SHORTLIST_MANAGER shortlists_;
};

extern TRANSFER_MANAGER* transfer_manager;
void create_transfer_manager();
void destroy_transfer_manager();
