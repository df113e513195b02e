// The transfer screens: bids, answers to offers, confirmations, loans and trials.
#pragma once
#include <cstdint>

// Opens the offer received for one of the manager's players, to answer it (flag 1 from
// the person screen). The answering screens come with the bid screen; until then it
// opens nothing: 0.
inline int open_offer_received_screen(int32_t /*offer*/, int /*flag*/) { return 0; }
