// A league's temp file from outside, read by a league of the tiny world: byte 0 picks the
// save version and whether the rest is the whole file or edits laid over a sound file (a
// league of eight clubs with results, head-to-head entries, histories, statistics,
// averages, entrants, two league stages and a cup stage). Whatever loads is sorted and
// written again. A bad cup stage takes the cup files' road, which returns here.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/cup_file.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "tests/comp/cup_rounds.h"

namespace {

class FUZZ_LEAGUE : public LEAGUE {
 public:
  FUZZ_LEAGUE() { record_id = 0; }
  ~FUZZ_LEAGUE() override {
    free_stages();
    delete stats;
    stats = nullptr;
  }
};

FIXTURE played(int32_t home, int32_t away, int home_goals, int away_goals, int8_t stage) {
  FIXTURE f = new_fixture();
  f.comp_id = 0;
  f.home_id = home;
  f.away_id = away;
  f.stage = stage;
  f.home_goals = static_cast<uint8_t>(home_goals);
  f.away_goals = static_cast<uint8_t>(away_goals);
  return f;
}

// The sound file the edits start from, written once.
const std::vector<uint8_t>& sound_file(const std::string& path) {
  static const std::vector<uint8_t> bytes = [&] {
    FUZZ_LEAGUE l;
    l.year = 2001;
    l.round_count = 2;
    const int8_t breaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, 0, 0};
    std::memcpy(l.tie_breaks, breaks, sizeof breaks);
    const int teams = db_club_count < 8 ? db_club_count : 8;
    l.team_count = static_cast<int16_t>(teams);
    for (int i = 0; i < teams; ++i) l.set_table_row(i, club_at(i), 0);
    for (int d = 0; d < 2; ++d) {
      ROUND_RECORD r = empty_round_record();
      r.day = static_cast<int16_t>(100 + 7 * d);
      l.calendar.push_back(r);
    }
    l.calendar_count = 2;
    for (int i = 0; i + 1 < teams; i += 2) {
      const FIXTURE f = played(i, i + 1, i % 3, 1, -1);
      l.process_fixture(&f, nullptr);
    }
    l.sort_table();
    l.stats = new COMP_STATS(&l);
    l.stats->add_team(club_at(0));
    l.averages = new AVERAGE_RECORD[1]();
    l.average_count = 1;
    l.entrant_capacity = 2;
    l.entrant_count = 1;
    l.entrants = new ENTRANT[2]{{1, 0, 0}, {-1, 0, 0}};
    l.stage_capacity = 3;
    l.last_stage = 2;
    l.stages = new COMP*[3]();
    CLUB* group[4] = {club_at(0), club_at(1), club_at(2), club_at(3)};
    const int8_t places[4] = {2, 0, 0, 0};
    l.stages[0] = new LEAGUE_STAGE(&l, 4, group, 2, comp_at(0), nullptr, 0, 3, 1, 2, breaks, places, 2001, 0, 1001,
                                   20, SCOPE_NATION_CLUBS, 0, 0x28, -1, 0, 2);
    l.stages[1] = new LEAGUE_STAGE(&l, 0, nullptr, 1, comp_at(0), nullptr, 0, 3, 1, 2, breaks, places, 2001, 1, 1002,
                                   20, SCOPE_NATION_CLUBS, 0, 0x28, -1, 0, 2);
    std::vector<CUP_ROUND> rounds = semis_and_final(true);
    l.stages[2] = new CUP_STAGE(&l, 4, group, 2, comp_at(0), rounds.data(), 2001, 2, SCOPE_NATION_CLUBS, 410, 18,
                                true, false, 0, nullptr);
    const FIXTURE in_group = played(2, 0, 3, 0, 0);
    l.process_fixture(&in_group, nullptr);
    l.save_to_disk(1);
    return read_bytes(path);
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string temp = fuzz_folder() + "/temp";
  load_base_world_for_competitions();
  quiet_cup_load_failures();
  if (size < 1 || db_comp_count < 1 || db_club_count < 4) return 0;
  char name[COMP_FILE_NAME_SIZE];
  const std::string path = temp + "/" + make_comp_file_name(name, comp_at(0), 0, "tmp");
  save_version_id = CURRENT_SAVE_VERSION;
  std::vector<std::vector<uint8_t>> files{sound_file(path)};
  if (data[0] & 1)
    apply_edits(data + 1, size - 1, files);
  else
    files[0].assign(data + 1, data + size);
  write_bytes(path, files[0]);
  save_version_id = data[0] & 2 ? -253970 : CURRENT_SAVE_VERSION;
  {
    FUZZ_LEAGUE league;
    if (league.load_from_disk(1)) {
      league.sort_table();
      for (int32_t i = 0; i <= league.last_stage; ++i)
        if (auto* stage = dynamic_cast<LEAGUE_STAGE*>(league.get_stage(i))) stage->sort_table();
      save_version_id = CURRENT_SAVE_VERSION;
      league.save_to_disk(1);
    }
  }
  std::filesystem::remove(path);
  recorded_message_boxes().clear();
  return 0;
}
