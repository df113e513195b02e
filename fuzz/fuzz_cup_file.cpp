// A cup's temp file from outside (byte 0 picks an older or the current save version, the
// rest is the file), read by a cup of the tiny world, its tree walked and written again.
// A file that cannot be trusted takes the cup files' load-failure road, which returns
// here instead of ending the process.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "comp/cup.h"
#include "comp/cup_file.h"
#include "comp/cup_stage.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {

class FUZZ_CUP : public CUP {
 public:
  FUZZ_CUP() { record_id = 0; }
  ~FUZZ_CUP() override {
    free_edition();
    free_stages();
  }
  int team_standing(const CLUB*) override { return 1; }
};

void quiet_load_failures() {
  static const bool set = [] {
    set_cup_load_failure([](const char*, int, const char*, FailureKind) {});
    return true;
  }();
  (void)set;
}

// Every link the tree holds, followed as the draw and the deciding of ties follow them.
int walk(const CUP& cup) {
  int sum = 0;
  for (int r = 0; r < cup.round_count; ++r) {
    for (int t = 0; t < cup.rounds[r].tie_count; ++t) {
      const CUP_TIE& tie = cup.tie_table[r][t];
      if (tie.team_a >= 0) sum += cup.cup_teams[tie.team_a].seed;
      if (tie.team_b >= 0) sum += cup.cup_teams[tie.team_b].status;
      if (tie.next_tie >= 0) sum += cup.tie_table[tie.next_round][tie.next_tie].state;
      if (tie.feeder_tie_a >= 0) sum += cup.tie_table[tie.feeder_round_a][tie.feeder_tie_a].state;
      if (tie.feeder_tie_b >= 0) sum += cup.tie_table[tie.feeder_round_b][tie.feeder_tie_b].state;
    }
    const CUP_ROUND& round = cup.rounds[r];
    for (int j = 0; j < round.new_entrants; ++j) sum += cup.cup_teams[round.first_entrant + j].seed;
  }
  return sum;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  quiet_load_failures();
  if (size < 2) return 0;
  const int32_t versions[] = {254002, 253971, 253970};
  save_version_id = -versions[data[0] % 3];
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
  if (!f) return 0;
  {
    FUZZ_CUP cup;
    if (cup.read_cup_file(f) == 1) {
      volatile int sum = walk(cup);
      for (int32_t s = 0; s <= cup.last_stage; ++s)
        if (const auto* stage = dynamic_cast<const CUP_STAGE*>(cup.stages[s])) sum = sum + walk(*stage);
      save_version_id = CURRENT_SAVE_VERSION;
      cup.save_cup_to_disk(1);
      (void)sum;
    }
  }
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
