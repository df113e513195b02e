// The saved game's "training.dat" from outside: edits laid over a new game's member with
// two retraining records and a coach, read by the training manager; a loaded member names
// only people of the world and real positions, and is written again.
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
#include "tactics/training_manager.h"

namespace {
const std::vector<uint8_t>& new_game_member() {
  static const std::vector<uint8_t> member = [] {
    TRAINING_MANAGER t;
    for (int32_t i = 0; i < db_staff_count && i < 200; ++i)
      if (player_data_of(&db_staff[i])) t.add_retraining_record({i, 0x40, 3, 20});
    if (COACH_SLOT* slots = t.seat_slots(&db_staff[db_staff_count - 1])) slots[0] = {0, {1, 2, 3, 4, 5}};
    const std::string archive = fuzz_folder() + "/seed.sav";
    std::filesystem::remove(archive);
    t.save_to_disk(archive.c_str());
    return read_member(archive, TRAINING_MEMBER);
  }();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  std::vector<std::vector<uint8_t>> files{new_game_member()};
  apply_edits(data, size, files);
  static TRAINING_MANAGER* t = new TRAINING_MANAGER;
  const std::vector<uint8_t> before = saved_member(*t, TRAINING_MEMBER);
  if (!t->load_member(files[0].data(), files[0].size())) {
    // A refused member leaves the training as it was.
    if (saved_member(*t, TRAINING_MEMBER) != before) __builtin_trap();
  } else {
    int32_t last = -1;
    for (const RETRAINING_RECORD& r : t->retraining_records()) {
      if (r.person < last || r.person < 0 || r.person >= db_staff_count) __builtin_trap();
      last = r.person;
    }
    for (int32_t i = 0; i < db_staff_count; i += 97) {
      t->get_player_schedule(&db_staff[i]);
      t->update_player_training(&db_staff[i]);
    }
    const std::string archive = fuzz_folder() + "/output.sav";
    std::filesystem::remove(archive);
    t->save_to_disk(archive.c_str());
  }
  recorded_message_boxes().clear();
  return 0;
}
