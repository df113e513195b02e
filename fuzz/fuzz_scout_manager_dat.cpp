// The saved game's "scout_manager.dat" from outside: edits laid over a member with a short
// list, a watched club and requests (the first byte picks the save's version: current or
// one before the youth fields), read by the scout manager. A refused member leaves the set
// as it was; an accepted one holds 160 searches of seats, kinds and slots in range, sorted
// requests of people and clubs of the world, and reads back as it writes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "people/scout_manager.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = [] {
    SCOUT_MANAGER scouts;
    const STAFF* seat = staff_at(seat_person_index(0));
    scouts.add_to_shortlist(staff_at(5), seat);
    scouts.add_to_shortlist(staff_at(40), seat);
    if (PLAYER_SEARCH* s = scouts.get_search(4, seat)) s->watch_club(3);
    scouts.add_scout_request(staff_at(7), club_at(2));
    scouts.add_scout_request(staff_at(3), club_at(1));
    return scouts.member_bytes();
  }();
  return member;
}

bool holds_what_the_reader_checks(const SCOUT_MANAGER& scouts) {
  if (scouts.search_count() != SCOUT_SEARCH_COUNT) return false;
  for (int seat = 0; seat < 16; ++seat) {
    const STAFF* m = staff_at(seat_person_index(seat));
    if (scouts.get_current_search(m) >= SEARCH_SLOTS) return false;
    for (int slot = 0; slot < SEARCH_SLOTS; ++slot) {
      const PLAYER_SEARCH* s = scouts.get_search(slot, m);
      if (!s || !is_seat_index(s->owner()) || s->slot() >= SEARCH_SLOTS || s->kind() < 1 || s->kind() > 4) return false;
      s->get_scout();
      if (s->watched_club() >= db_club_count || (s->watched_club() >= 0 && !s->squad_watch())) return false;
    }
  }
  const std::vector<SCOUT_REQUEST>& r = scouts.requests();
  for (std::size_t k = 0; k < r.size(); ++k) {
    const int32_t person = r[k].person, club = r[k].club;
    if (!staff_at(person) || !club_at(club)) return false;
    if (k && (r[k - 1].person > person || (r[k - 1].person == person && r[k - 1].club > club))) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  static const int32_t versions[] = {-CURRENT_SAVE_VERSION, SEARCH_YOUTH_VERSION - 1};
  const int32_t version = versions[data[0] % 2];
  static SCOUT_MANAGER* scouts = new SCOUT_MANAGER;
  std::vector<uint8_t> edited;
  if (load_edited_member(*scouts, seed_member(), data + 1, size - 1, edited, [&](const uint8_t* bytes, size_t length) {
        return scouts->load_member(bytes, length, version);
      })) {
    if (!holds_what_the_reader_checks(*scouts)) __builtin_trap();
    const std::vector<uint8_t> again = scouts->member_bytes();
    if (!scouts->load_member(again.data(), again.size(), -CURRENT_SAVE_VERSION)) __builtin_trap();
    if (scouts->member_bytes() != again) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
