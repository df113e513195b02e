// The saved game's "discipline.dat" from outside: edits laid over a member with bans,
// records and a pending ban, read by the discipline object, whose state is then walked
// and written again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "database/nation.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "game/game_flow.h"
#include "match/discipline.h"
#include "platform/failure.h"

namespace {
// Bit 0 of each nation's activity is set before the constructor runs, and the global discipline
// points at the same object that is returned. It lives for the whole process, so bans and records
// carry over between inputs until a load replaces them.
DISCIPLINE* fuzzed() {
  static DISCIPLINE* d = [] {
    for (int32_t n = 0; n < db_nation_count; ++n) db_nations[n].activity |= 1;
    auto* made = new DISCIPLINE;
    discipline = made;
    return made;
  }();
  return d;
}

// Each ruling body present processes the same card entry, person 0 with one booking and one red
// card in a fixture dated today. The bytes are kept from before the first load, so later state
// never reaches the seed.
const std::vector<uint8_t>& seed_member() {
  static const std::vector<uint8_t> member = [] {
    DISCIPLINE* d = fuzzed();
    FIXTURE f = new_fixture();
    f.day = current_date.day;
    f.year = static_cast<int16_t>(current_date.year);
    TEAM_SHEET_ENTRY e{};
    e.person = 0;
    e.bookings = 1;
    e.red_cards = 1;
    e.first_card_reason = 2;
    e.second_card_reason = 11;
    for (int i = 0; i < RULING_BODIES; ++i)
      if (RULING_BODY* b = d->body(i)) b->process_card(e, f);
    return d->member_bytes();
  }();
  return member;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  DISCIPLINE* d = fuzzed();
  std::vector<uint8_t> edited;
  if (load_edited_member(*d, seed_member(), data, size, edited)) {
    char text[200];
    // Every seventh person is enough of a sample: 0, 7, 14 and so on, each asked for every body
    // kind.
    for (int32_t p = 0; p < db_staff_count; p += 7)
      for (int k = 0; k < BODY_KINDS; ++k) d->get_ban_text(p, k, text, sizeof text);
    // The later date is only passed in; current_date isn't assigned here, so the next input starts
    // from the same day.
    d->daily_update(current_date.add_days(30));
    for (int i = 0; i < RULING_BODIES; ++i)
      if (RULING_BODY* b = d->body(i)) b->season_start();
    // State that has been through the update and the season start must still write a member the
    // reader accepts.
    const std::vector<uint8_t> again = d->member_bytes();
    if (!d->load_member(again.data(), again.size())) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
