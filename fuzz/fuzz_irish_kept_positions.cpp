// The Irish premier division's kept schedule positions from outside: the 50-byte block read
// back from a saved division, then looked up and updated as a new edition's schedule does.
// Entries naming no club or a place outside the table are emptied; a short block fails.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/leagues/ire_prm.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  if (size == 0) return 0;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  IRE_PRM prm(2000, comp_at(idx::IRISH_PREMIER_DIVISION));
  if (prm.load_own_fields(f) == 1) {
    for (int32_t c = 0; c < db_club_count && c < 16; ++c) {
      const int8_t place = prm.preferred_table_number(&db_clubs[c]);
      prm.table_number_assigned(&db_clubs[c], place >= 0 ? place : static_cast<int8_t>(c % 12));
    }
  }
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
