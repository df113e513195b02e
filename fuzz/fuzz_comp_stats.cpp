// A competition's statistics block against arbitrary bytes, read as a save of one of the
// versions the reader knows (byte 0 picks it).
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "database/database.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {

class HOLDER : public COMP {
 public:
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

// A few clubs, players and people for the ids the block names.
void make_world() {
  static bool made = false;
  if (made) return;
  made = true;
  set_message_box_sink(MessageBoxSink::record);
  db_club_count = 40;
  allocate_table(db_clubs, db_club_count);
  db_staff_count = db_player_count = 200;
  allocate_table(db_staff, db_staff_count);
  allocate_table(db_players, db_player_count);
  db_comp_count = 1 + SPARE_COMP_RECORDS;
  allocate_table(db_comps, db_comp_count);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  make_world();
  if (size < 2) return 0;
  const int32_t versions[] = {254002, 253973, 253965, 253959};
  save_version_id = -versions[data[0] % 4];
  std::FILE* f = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
  if (!f) return 0;
  HOLDER owner;
  owner.record_id = 0;
  COMP_STATS stats(&owner);
  if (stats.load_from_file(f)) {
    // Whatever loaded can be looked at and written again.
    for (int32_t c = 0; c < db_club_count; ++c) stats.find_team(&db_clubs[c]);
    stats.sorted_players(17, -1, -1);
    stats.sorted_teams(2, -1);
  }
  std::fclose(f);
  recorded_message_boxes().clear();
  return 0;
}
