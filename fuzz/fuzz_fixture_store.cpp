// The fixture store's temp files from outside: the year file "fixtures_2001.tmp", the club
// dates and the leg checks (the first byte picks the file, the rest is its bytes), read by
// a main store of the tiny world, looked through, and written again. A bad year file takes
// the store's load-failure road, which returns here instead of ending the process.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {

// A bad year file goes on to the next input instead of ending the process.
void quiet_load_failures() {
  static const bool set = [] {
    set_fixture_load_failure([](const char*, int, const char*) {});
    return true;
  }();
  (void)set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string temp = fuzz_folder() + "/temp";
  load_base_world_for_competitions();
  quiet_load_failures();
  if (size < 1) return 0;
  const char* names[] = {"fixtures_2001.tmp", CLUB_DATES_FILE, LEG_CHECKS_FILE};
  const std::string path = temp + "/" + names[data[0] % 3];
  write_bytes(path, std::vector<uint8_t>(data + 1, data + size));
  save_version_id = CURRENT_SAVE_VERSION;
  {
    FIXTURE_MANAGER store(2001, nullptr, 1);
    // Whatever was read can be walked, searched and filed beside.
    int year = 2001, day = 0, slot = 0;
    store.search_fixtures(&year, &day, &slot, 1, -1, -1, -1, 0, -1, 20, nullptr, 2, -2, -1, 1);
    store.get_fixtures_between(0, 2001, 365, 2001, 1, nullptr, -1, -2, -1);
    for (int32_t c = 0; c < db_club_count; c += 7) club_last_fixture_year(club_at(c));
    store.daily_update();
  }
  for (const char* name : names) std::filesystem::remove(temp + "/" + name);
  recorded_message_boxes().clear();
  return 0;
}
