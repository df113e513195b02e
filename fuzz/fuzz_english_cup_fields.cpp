// The English cups' own fields from outside (byte 0 picks a save version before or after
// the FA cup's choice field, the rest is the file), read by the FA cup and the league cup
// and, when accepted, used to lay out their rounds. A value out of range takes the cup
// files' load-failure road, which returns here.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "comp/cup_file.h"
#include "comp/cups/eng_cc_cup.h"
#include "comp/cups/eng_fa_cup.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "database/database.h"
#include "platform/failure.h"
#include "state/game_globals.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  quiet_cup_load_failures();
  if (size < 2) return 0;
  save_version_id = data[0] % 2 ? CURRENT_SAVE_VERSION : -(FA_CUP_CHOICE_VERSION - 1);
  for (int which = 0; which < 2; ++which) {
    std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (!f) return 0;
    ENG_CUP* cup = which == 0 ? static_cast<ENG_CUP*>(new ENG_FA_CUP(2000, comp_at(idx::ENGLISH_FA_CUP)))
                              : static_cast<ENG_CUP*>(new ENG_CC_CUP(2000, comp_at(idx::ENGLISH_LEAGUE_CUP)));
    if (cup->load_own_fields(f) == 1) cup->setup_edition();
    delete cup;
    std::fclose(f);
  }
  save_version_id = CURRENT_SAVE_VERSION;
  recorded_message_boxes().clear();
  return 0;
}
