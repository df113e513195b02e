// The contract screens: the contract role, the offer and its terms, the termination.
#pragma once
#include <cstdint>

struct STAFF;

// The contract talks with the person (offer: the bid slot, -1 none; bid 1 from a bid;
// force 1 from the news). Until the contract screens come they open nothing: 0.
inline int open_contract_role_screen(const STAFF* /*person*/, int32_t /*offer*/, int /*bid*/, int /*force*/) { return 0; }
// Ends a staff member's contract with the manager's club.
inline int open_terminate_contract_dialog(const STAFF* /*person*/) { return 0; }
// A trial for a player without a club.
inline int open_trial_offer_screen(const STAFF* /*person*/) { return 0; }
