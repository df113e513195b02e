// The Intertoto cup's own field from outside: the file is the flag that records whether
// the edition's winners went into the UEFA cup. A short file or a value other than 0 or 1
// fails the load through the cup files' road, which returns here; an accepted load leaves
// 0 or 1.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/cup_file.h"
#include "comp/international/intertoto_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  quiet_cup_load_failures();
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  // The tiny world qualifies no clubs: the cup is built without an edition, its fields alone.
  INTERTOTO_CUP cup(2000, comp_at(idx::INTER_TOTO_CUP));
  cup.winners_handed_over = 1;
  if (cup.load_own_fields(f) == 1 && cup.winners_handed_over != 0 && cup.winners_handed_over != 1) __builtin_trap();
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
