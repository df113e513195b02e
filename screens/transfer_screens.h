// The transfer screens: bids, answers to offers, confirmations, loans and trials.
#pragma once
#include <cstdint>

struct STAFF;

// Opens the offer received for one of the manager's players, to answer it (flag 1 from
// the person screen). The answering screens come with the bid screen; until then it
// opens nothing: 0.
inline int open_offer_received_screen(int32_t /*offer*/, int /*flag*/) { return 0; }
// The bid for the person: a new one (offer -1) or the manager's open bid to change.
inline int open_bid_screen(const STAFF* /*person*/, int32_t /*offer*/) { return 0; }
// A loan offer for the person.
inline int open_loan_offer_screen(const STAFF* /*person*/) { return 0; }
// The view of an offer that changed or was turned down since it was drawn.
inline int open_offer_changed_screen(int32_t /*offer*/, int32_t /*serial*/) { return 0; }
