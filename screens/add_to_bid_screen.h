// The players of the bidding club a manager may add to his transfer bid in part exchange,
// in the player list views. A pick takes the player's value off the fee, never below 0.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct TRANSFER_OFFER;

constexpr int ADD_TO_BID_SLOT_MANAGER = 0;  // the manager whose bid in progress it is
constexpr int ADD_TO_BID_SLOT_FIRST_ROW = 1, ADD_TO_BID_SLOT_AREA = 2;
constexpr int ADD_TO_BID_SLOT_EXCHANGE = 3;  // 1 once "Exchange" is pressed: a name picks
constexpr int ADD_TO_BID_SLOT_VIEW = 4, ADD_TO_BID_SLOT_SORT = 5, ADD_TO_BID_SLOT_SCOPE = 6;
constexpr int ADD_TO_BID_SLOT_STATISTIC = 7, ADD_TO_BID_SLOT_ATTRIBUTE = 8, ADD_TO_BID_SLOT_FILTER = 9;
constexpr int32_t ADD_TO_BID_EXCHANGE = 1, ADD_TO_BID_PICK = 2, ADD_TO_BID_BACK = 3, ADD_TO_BID_VIEW = 4,
                  ADD_TO_BID_SCOPE = 5, ADD_TO_BID_SORT = 6, ADD_TO_BID_SORT_STATISTIC = 7,
                  ADD_TO_BID_SORT_ATTRIBUTE = 8, ADD_TO_BID_FILTER = 9, ADD_TO_BID_STATUS = 10;

// Why a player of the bidding club is not offered in part exchange (the first test he fails).
enum class EXCHANGE_DROP : uint8_t {
  none,
  no_player,         // no person, a generated one, or no playing record
  on_loan,
  trial,             // his main contract is a trial
  not_a_player,      // his club job is not Player (a player-manager ...)
  in_another_deal,   // bid for, or offered or negotiated in another deal
  no_approach,       // the selling club may not approach him now
  club_not_interested,
  player_not_interested,  // his wage demand is above half as much again as the seller can pay
};
EXCHANGE_DROP part_exchange_drop(const TRANSFER_OFFER& bid, const STAFF* person, bool own_bid);
// The selling club: that of the target's main contract; none without one.
CLUB* bid_selling_club(const TRANSFER_OFFER& bid);
// The bid in progress of the manager on the current seat; 1 when the screen opened.
int open_add_to_bid_screen(const TRANSFER_OFFER* bid);
void draw_add_to_bid_screen();
int add_to_bid_screen_event(int widget);
