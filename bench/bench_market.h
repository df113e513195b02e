// The bench world as the market sees it on 30 June 2000: its contracts made, the clubs'
// finances and the transfer manager.
#pragma once
#include "bench/bench_world.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "state/game_globals.h"
#include "transfer/transfer_manager.h"

inline void load_bench_market(const char* tag) {
  load_bench_world("bench", tag);
  current_date.set(180, 2000);
  game_start_date = current_date;
  create_contract_manager();
  contract_manager->initialise_all_staff_contracts();
  create_finance();
  create_transfer_manager();
}
