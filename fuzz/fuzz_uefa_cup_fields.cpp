// The UEFA cup's own field from outside: the preliminary-round count of a saved cup, read
// as a save of the current version. An odd count or one above 32 fails the load with a
// report, which returns here; what the reader accepts is even and at most 32, so that the
// team list of the preliminary count fits the room of 161.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/cup_file.h"
#include "comp/international/uefa_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "state/game_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  static const bool quiet = [] {
    set_cup_load_failure([](const char*, int, const char*, FailureKind) {});
    return true;
  }();
  (void)quiet;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!f) return 0;
  save_version_id = CURRENT_SAVE_VERSION;
  {
    UEFA_CUP cup(2000, comp_at(idx::UEFA_CUP));
    cup.preliminary = 0;
    if (cup.load_own_fields(f) == 1 && (cup.preliminary % 2 != 0 || cup.preliminary > UEFA_CUP_MAX_PRELIMINARY))
      __builtin_trap();
  }
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
