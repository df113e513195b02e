// The own fields of the Scottish league cup and the Welsh group cups from outside (byte 0
// picks the cup, the rest is the file). An accepted league cup field lays out its rounds;
// an accepted entrant list is saved again.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/cup_file.h"
#include "comp/cups/sco_lge_cup.h"
#include "comp/cups/wel_lge_cup.h"
#include "comp/cups/wel_prm_cup.h"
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
  switch (data[0] % 3) {
    case 0: {
      SCO_LGE_CUP cup(2000, comp_at(idx::SCOTTISH_LEAGUE_CUP));
      if (cup.load_own_fields(f) == 1 && cup.setup_edition() == 1) cup.map_fixture_tree();
      break;
    }
    case 1: {
      WEL_LGE_CUP cup(2000, comp_at(idx::WELSH_LEAGUE_CUP));
      if (cup.load_own_fields(f) == 1) {
        std::FILE* out = std::tmpfile();
        cup.save_own_fields(out);
        if (out) std::fclose(out);
      }
      break;
    }
    default: {
      WEL_PRM_CUP cup(2000, comp_at(idx::WELSH_PREMIER_CUP));
      if (cup.load_own_fields(f) == 1) {
        std::FILE* out = std::tmpfile();
        cup.save_own_fields(out);
        if (out) std::fclose(out);
      }
      break;
    }
  }
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
