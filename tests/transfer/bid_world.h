// The bid tests' world: a player under a fixed-term contract at a club a human manager
// runs, which asks his value for him, and a computer club that bids for him.
#pragma once
#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "people/human_manager.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

class BidWorld : public PeopleWorld {
 protected:
  static constexpr int kPlayer = 1, kSeller = 1, kBuyer = 2;

  // The market is the given one (none: a plain one).
  void start(TRANSFER_MANAGER* market = nullptr) {
    current_date.set(101, 2001);
    time_slot = 0;
    create_contract_manager();
    set_currency(0);
    club(kSeller)->manager = seat_person_index(0);
    STAFF* s = person(kPlayer);
    s->age = 25;
    s->club = kSeller;
    s->club_job = 11;
    STAFF_CONTRACT k{};
    k.person = kPlayer;
    k.club = kSeller;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = 5000;
    k.agreed_transfer = -1;
    k.start = current_date.subtract_days(400);
    k.end = current_date.add_days(700);
    contract_manager->set_contract(s, k);
    if (market)
      transfer_manager = market;
    else
      create_transfer_manager();
    transfer_manager->daily_update(current_date, time_slot);
  }
  void TearDown() override {
    destroy_transfer_manager();
    destroy_finance();
    destroy_human_manager();
    PeopleWorld::TearDown();
  }
  STAFF_CONTRACT* his_contract() { return contract_manager->get_contract(person(kPlayer)); }
};
