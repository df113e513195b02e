// The Dutch classes' own fields from outside (byte 0 picks the reader, the rest is the
// file): the first division's four period flags and the cup's entrant list of 86 club
// indexes. A value out of range fails the load with a report, which returns here; an
// accepted list is walked as the knock-out reads it.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/cups/hol_cup.h"
#include "comp/leagues/hol_first.h"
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
  if (data[0] % 2) {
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
