// The own fields of the Spanish cup from outside: the first byte is the loaded size's
// offset from the smallest the counts allow, the rest the file. Accepted counts with the
// second-division count they imply lay out the rounds and the tie tree.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/cup_file.h"
#include "comp/cups/spa_cup.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  quiet_cup_load_failures();
  if (size < 2) return 0;
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
  if (!f) return 0;
  SPA_CUP cup(2000, comp_at(idx::SPANISH_CUP));
  if (cup.load_own_fields(f) == 1) {
    cup.team_count = static_cast<int16_t>(SPA_CUP::entrants(cup.european_count, cup.first_division_count, SPA_CUP_MAX_SECOND) +
                                          data[0] % 32);
    if (cup.settle_second_division_count() && cup.setup_edition() == 1) {
      std::FILE* out = std::tmpfile();
      cup.save_own_fields(out);
      if (out) std::fclose(out);
    }
  }
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
