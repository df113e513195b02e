// The competition framework's other temp files from outside: "HostCountry.tmp",
// "Stadium.tmp" and the saved game's "fifa_rankings.dat" (the first byte picks one, the rest
// is its bytes), each read against the tiny world and used a little; a file that does not
// read gives the fresh table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/fifa_rankings.h"
#include "comp/fixture.h"
#include "comp/host_country.h"
#include "comp/key_nation.h"
#include "comp/stadium.h"
#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {

// A finished match, home 0 beating away 1 by 2 to 1, built afresh on each call so that a case may
// change its copy.
FIXTURE some_fixture() {
  FIXTURE f = new_fixture();
  f.comp_id = 0;
  f.home_id = 0;
  f.away_id = 1;
  f.stadium_id = 0;
  f.year = 2001;
  f.day = 60;
  f.kind = 2;
  f.home_goals = 2;
  f.away_goals = 1;
  return f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string folder = fuzz_folder();
  const std::string temp = folder + "/temp";
  load_base_world_for_competitions();
  // Byte 0 must exist before it is used as the selector; a one-byte input is valid and gives an
  // empty file.
  if (size < 1) return 0;
  const std::vector<uint8_t> bytes(data + 1, data + size);
  save_version_id = CURRENT_SAVE_VERSION;
  // The remainder covers every byte value: 6 gives 0 (hosts), 7 gives 1 (stadiums) and 8 gives 2
  // (rankings).
  switch (data[0] % 3) {
    case 0: {
      // The constructor below takes no path, so the file has to be in the temp folder before the
      // object is made.
      write_bytes(temp + "/" + HOST_COUNTRY_FILE, bytes);
      HOST_COUNTRY hosts;
      int32_t host = 0, cohost = 0;
      for (const HOST_ENTRY& e : hosts.entries) hosts.get_host(e.comp_id, static_cast<int16_t>(e.year), &host, &cohost, 1);
      hosts.daily_update(current_date);
      break;
    }
    case 1: {
      write_bytes(temp + "/" + STADIUM_FILE, bytes);
      // This global outlives the input, so it is reset before the manager is built and again after
      // use, keeping runs independent.
      closed_national_stadium = -1;
      STADIUM_MANAGER venues;
      FIXTURE f = some_fixture();
      venues.choose_venue(0x40, &f, -1);
      // Works on the fixture as choose_venue left it, so the order of these two calls matters.
      venues.compute_crowd(&f, nullptr);
      venues.daily_update(current_date);
      closed_national_stadium = -1;
      break;
    }
    default: {
      const std::string archive = folder + "/game.sav";
      // The archive is opened for appending, so a leftover one would keep its old member beside
      // the new.
      std::filesystem::remove(archive);
      ZFILE* z = zopen(archive.c_str(), RANKINGS_MEMBER, ZIP_APPEND, RANKINGS_ARCHIVE_TAG, ZIP_PACKED);
      if (z) {
        // An empty input still creates the member, with no bytes in it.
        if (!bytes.empty()) zwrite(bytes.data(), 1, bytes.size(), z);
        zclose(z);
      }
      FIFA_RANKINGS ranking(archive.c_str());
      ranking.add_match(some_fixture());
      ranking.monthly_update(DATE(18, 2, 2001, -1));
      ranking.count_matches_between(nation_at(0), 0, 2000, 11, 2002);
      std::filesystem::remove(archive);
      break;
    }
  }
  // Both names are removed whichever case ran; removing a file that does not exist is not an
  // error.
  std::filesystem::remove(temp + "/" + HOST_COUNTRY_FILE);
  std::filesystem::remove(temp + "/" + STADIUM_FILE);
  recorded_message_boxes().clear();
  return 0;
}
