// The saved game's "human_manager.dat" from outside: edits laid over a member with two
// seats' settings, nicknames and recent files (the first byte picks the save's version:
// current, 253984, 253956 or 253952), read by the seat records. A refused member leaves
// the seats as they were; an accepted one holds only what the reader checks, is asked the
// seats' questions, and reads back as it writes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "people/human_manager.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
const STAFF* seat_manager(int seat) { return staff_at(seat_person_index(seat)); }

const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = [] {
    HUMAN_MANAGER seats;
    for (int s : {0, 9}) {
      const STAFF* m = seat_manager(s);
      seats.set_on_holiday(1, m);
      seats.set_password("word", m);
      seats.set_selected_player(2, staff_at(5), m);
      const std::string file = std::string(seats.get_folder(m, RECENT_FILE_SEARCH)) + "\\a.src";
      seats.add_recent_file(RECENT_FILE_SEARCH, file.c_str(), m);
      for (int p : {40, 3, 17}) seats.set_nickname(staff_at(p), "Nick", m);
    }
    return seats.member_bytes();
  }();
  return member;
}

bool holds_what_the_reader_checks(HUMAN_MANAGER& seats) {
  int holidays = 0;
  for (int s = 0; s < HUMAN_MANAGER::RECORD_COUNT; ++s) {
    HUMAN_MANAGER_RECORD* r = seats.record_at_seat(s);
    if (r->current_team_slot >= HUMAN_TEAM_SLOTS) return false;
    for (const HUMAN_TEAM_SLOT& slot : r->team_slots)
      for (std::size_t i = 0; i < sizeof slot.squad_selection / sizeof slot.squad_selection[0]; ++i)
        if (slot.squad_selection[i] < -1 || slot.squad_selection[i] >= db_staff_count) return false;
    const std::vector<NICKNAME_ENTRY>& names = r->nicknames();
    if (static_cast<int32_t>(names.size()) != r->nickname_capacity()) return false;
    for (std::size_t k = 0; k < names.size(); ++k)
      if ((k && names[k - 1].person >= names[k].person) || names[k].person < 0 || names[k].person >= db_staff_count)
        return false;
    holidays += r->on_holiday != 0;
    const STAFF* m = seat_manager(s);
    char buffer[HUMAN_PATH_SIZE];
    for (uint8_t n = 0; n < RECENT_FILES_KEPT; ++n) seats.get_recent_file(n, buffer, sizeof buffer, 1, m, RECENT_FILE_SEARCH);
    for (uint8_t i = 0; i < SQUAD_SELECTION_PLACES; i += 7) seats.get_selected_player(i, m);
    r->find_nickname(17);
  }
  return holidays == seats.on_holiday_count();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The user folders are only named under the current folder, never made: libFuzzer's
  // relative corpus paths keep working in it.
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  static const int32_t versions[] = {-CURRENT_SAVE_VERSION, 253984, 253956, 253952};
  const int32_t version = versions[data[0] % 4];
  static HUMAN_MANAGER* seats = new HUMAN_MANAGER;
  std::vector<uint8_t> edited;
  if (load_edited_member(*seats, seed_member(), data + 1, size - 1, edited, [&](const uint8_t* bytes, size_t length) {
        return seats->load_member(bytes, length, version);
      })) {
    if (!holds_what_the_reader_checks(*seats)) __builtin_trap();
    const std::vector<uint8_t> again = seats->member_bytes();
    if (!seats->load_member(again.data(), again.size(), -CURRENT_SAVE_VERSION)) __builtin_trap();
    if (seats->member_bytes() != again) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
