// The saved game's "tactics.dat" from outside: edits laid over a new game's member (the
// first byte picks the save's version: bit 0 an older save), read by the tactics manager,
// whose sheets are then looked through and whose member is written again.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/archive.h"
#include "platform/failure.h"
#include "tactics/tactics_manager.h"

namespace {
const std::vector<uint8_t>& new_game_member() {
  static const std::vector<uint8_t> member = [] {
    TACTICS_MANAGER t;
    const std::string archive = fuzz_folder() + "/seed.sav";
    std::filesystem::remove(archive);
    t.save_to_disk(archive.c_str());
    std::vector<uint8_t> bytes;
    if (ZFILE* z = zopen(archive.c_str(), TACTICS_MEMBER, ZIP_READ, 0, ZIP_PACKED)) {
      uint8_t chunk[65536];
      for (std::size_t n; (n = zread(chunk, 1, sizeof chunk, z)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
      zclose(z);
    }
    return bytes;
  }();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  std::vector<std::vector<uint8_t>> files{new_game_member()};
  apply_edits(data + 1, size - 1, files);
  static TACTICS_MANAGER* t = new TACTICS_MANAGER;
  const std::vector<uint8_t> before = saved_member(*t, TACTICS_MEMBER);
  if (!t->load_member(files[0].data(), files[0].size(), (data[0] & 1) ? 253984 : 254002)) {
    // A refused member leaves the tactics as they were.
    if (saved_member(*t, TACTICS_MEMBER) != before) __builtin_trap();
  } else {
    for (int i = 0; i < t->team_sheet_count(); ++i) {
      const TEAM_SELECTION* s = t->team_sheet(i);
      if (s->formation < 0 || s->formation >= TACTICS_FORMATIONS) __builtin_trap();
      for (int k = 0; k < TEAM_SHEET_SQUAD; ++k)
        if (s->squad[k] < -1 || s->squad[k] >= db_staff_count) __builtin_trap();
    }
    for (int c = 0; c < db_club_count; c += 5) t->get_club_formation(club_at(c));
    const std::string archive = fuzz_folder() + "/output.sav";
    std::filesystem::remove(archive);
    t->save_to_disk(archive.c_str());
  }
  recorded_message_boxes().clear();
  return 0;
}
