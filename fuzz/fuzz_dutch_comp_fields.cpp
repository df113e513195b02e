// The Dutch and Italian classes' own fields from outside (byte 0 picks the reader, the
// rest is the file): the Dutch first division's four period flags, the entrant lists of the
// Dutch cup (86 club indexes), the Italian Cup (48) and the Serie C cup (90), and the count
// of deciding ties of Serie A and Serie B, the Finnish first division's four clubs promoted
// from the lower division, the Swedish second division's twelve and the Russian premier
// division's title decider flag. A value out of range fails the load with a
// report, which returns here; an accepted list is walked as the knock-out reads it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "comp/cups/hol_cup.h"
#include "comp/cups/ita_c_cup.h"
#include "comp/cups/ita_cup.h"
#include "comp/leagues/fin_first.h"
#include "comp/leagues/ita_ser_a.h"
#include "comp/leagues/swe_second.h"
#include "comp/leagues/hol_first.h"
#include "comp/leagues/rus_prm.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  if (size < 2) return 0;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
  if (!f) return 0;
  // An accepted entrant list holds the cup's count of empty entries or clubs of the world.
  auto check_list = [](const std::vector<CLUB*>& list, int32_t count) {
    if (static_cast<int32_t>(list.size()) != count) __builtin_trap();
    for (const CLUB* c : list)
      if (c && (c->id < 0 || c->id >= db_club_count)) __builtin_trap();
  };
  const int reader = data[0] % 9;
  if (reader == 2) {
    ITA_CUP cup(2000, comp_at(idx::ITALIAN_CUP));
    if (cup.load_own_fields(f) == 1) check_list(cup.entrant_list, 48);
  } else if (reader == 3) {
    ITA_C_CUP cup(2000, comp_at(idx::ITALIAN_SERIE_C_CUP));
    if (cup.load_own_fields(f) == 1) check_list(cup.entrant_list, 90);
  } else if (reader == 4) {
    ITA_SER_A league(2000, comp_at(idx::ITALIAN_SERIE_A));
    if (league.load_own_fields(f) == 1 && league.decider_ties > 9) __builtin_trap();
  } else if (reader == 5) {
    ITA_SER_B league(2000, comp_at(idx::ITALIAN_SERIE_B));
    if (league.load_own_fields(f) == 1 && league.decider_ties > 10) __builtin_trap();
  } else if (reader == 6) {
    FIN_FIRST first(2000, comp_at(idx::FINNISH_FIRST_DIVISION));
    if (first.load_own_fields(f) == 1)
      for (int32_t club : first.promoted_from_lower)
        if (club != -1 && (club < 0 || club >= db_club_count)) __builtin_trap();
  } else if (reader == 7) {
    RUS_PRM league(2000, comp_at(idx::RUSSIAN_PREMIER_DIVISION));
    if (league.load_own_fields(f) == 1 && league.decider_ties > 1) __builtin_trap();
  } else if (reader == 8) {
    // A bad id is dropped, never kept.
    SWE_SECOND second(2000, comp_at(idx::SWEDISH_SECOND_DIVISION));
    if (second.load_own_fields(f) == 1)
      for (int32_t club : second.promoted_from_lower)
        if (club != -1 && (club < 0 || club >= db_club_count)) __builtin_trap();
  } else if (reader == 1) {
    HOL_FIRST first(2000, comp_at(idx::DUTCH_TOTO_DIVISION));
    if (first.load_own_fields(f) == 1)
      for (uint8_t flag : first.period_decided)
        if (flag > 1) __builtin_trap();
  } else {
    HOL_CUP cup(2000, comp_at(idx::DUTCH_AMSTEL_CUP));
    if (cup.load_own_fields(f) == 1) {
      if (cup.entrant_list.size() != HOL_CUP_ENTRANTS) __builtin_trap();
      for (int k = 0; k < HOL_CUP_ENTRANTS; ++k)
        if (CLUB** entry = nat_fixed_row(cup.entrant_list.data(), HOL_CUP_ENTRANTS, k, "fuzz"))
          if (*entry && ((*entry)->id < 0 || (*entry)->id >= db_club_count)) __builtin_trap();
    }
  }
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
