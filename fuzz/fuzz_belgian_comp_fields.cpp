// The Belgian second and third divisions' own fields from outside (byte 0 picks the
// division, the rest is the file): the period flags and the directly promoted clubs. A flag
// beyond 1, a club outside the world or a short block fails the load; accepted clubs are
// then looked up as the season change does.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "comp/leagues/bel_second.h"
#include "comp/leagues/bel_third.h"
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
    BEL_SECOND second(2000, comp_at(idx::BELGIAN_SECOND_DIVISION));
    second.load_own_fields(f);
  } else {
    BEL_THIRD third(2000, comp_at(idx::BELGIAN_THIRD_DIVISION));
    if (third.load_own_fields(f) == 1)
      for (CLUB* club : third.promoted_club_list())
        if (club->id < 0 || club->id >= db_club_count) std::abort();
  }
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
