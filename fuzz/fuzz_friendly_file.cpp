// "Friendly.tmp" from outside, read by the friendly competition of the tiny world: byte 0
// says whether the rest is the whole file or edits laid over a sound file (plans, a
// tournament entry, requests with a decision queue, a tour and the nations met).
// Whatever loads is written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/friendly.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {

const std::vector<uint8_t>& sound_file(const std::string& path) {
  static const std::vector<uint8_t> bytes = [&] {
    class FRIENDLY f;
    f.planned = static_cast<PLANNED_FRIENDLY*>(std::calloc(2, sizeof(PLANNED_FRIENDLY)));
    f.planned_capacity = 2;
    f.planned_count = 1;
    f.planned[0] = {DATE(1, 6, 2001, -1), 0, 0, 1};
    FRIENDLY_TOURNAMENT& t = f.tournaments[3];
    t.host = 0;
    t.kind = FRIENDLY_TYPE_CUP;
    t.team_count = 4;
    for (int k = 0; k < 4; ++k) t.clubs[k] = k;
    std::strcpy(t.name, "Friendly Cup");
    FRIENDLY_TOURNAMENT* queued = &t;
    f.tournament_queue = new LLIST;
    f.tournament_queue->init();
    f.tournament_queue->append(&queued, sizeof queued);
    FRIENDLY_MATCH* a = f.add_friendly(club_at(0), DATE(5, 6, 2001, -1), club_at(1), 1);
    FRIENDLY_MATCH* b = f.add_friendly(club_at(2), DATE(6, 6, 2001, -1), club_at(3), 0);
    if (b) f.send_friendly_request(b);
    if (a) f.send_friendly_request(a);
    const DATE dates[2] = {DATE(10, 6, 2001, -1), DATE(12, 6, 2001, -1)};
    if (FRIENDLY_TOUR* tour = f.create_tour(club_at(1), nation_at(0), 2, dates)) f.set_tour_host(tour, club_at(2));
    if (f.nations_met && db_nation_count > 1 && f.nations_met[0]) {
      const int32_t other = 1;
      f.nations_met[0]->append(&other, sizeof other);
    }
    f.save_to_disk(1);
    return read_bytes(path);
  }();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string temp = fuzz_folder() + "/temp";
  load_base_world_for_competitions();
  if (size < 1 || db_club_count < 4 || db_nation_count < 1) return 0;
  const std::string path = temp + "/" + FRIENDLY_FILE;
  save_version_id = CURRENT_SAVE_VERSION;
  std::vector<std::vector<uint8_t>> files{sound_file(path)};
  if (data[0] & 1)
    apply_edits(data + 1, size - 1, files);
  else
    files[0].assign(data + 1, data + size);
  write_bytes(path, files[0]);
  {
    class FRIENDLY f;
    f.save_to_disk(1);
  }
  std::filesystem::remove(path);
  recorded_message_boxes().clear();
  return 0;
}
