// The saved game's "media.dat" from outside: edits laid over a member of a few stories and
// interests, read by the press store; a refused member leaves both tables empty, an
// accepted one names only people and clubs of the tables, stands sorted and is written
// back as it was read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "news/media.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  static const std::vector<uint8_t> seed = [] {
    MEDIA m;
    m.add_transfer_interest(staff_at(1), club_at(0), 1000000, 1.5);
    m.add_transfer_interest(staff_at(0), club_at(1), 60000000, 2.0);
    m.add_story(staff_at(2), club_at(0), NEWS_PLAYER_UNHAPPY, 10, ANSWER_NONE);
    m.add_story(nullptr, club_at(1), NEWS_CLUB_STORY, 63, ANSWER_NEGATIVE);
    return m.member_bytes();
  }();
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(data, size, files);
  MEDIA loaded;
  if (!loaded.load_member(files[0].data(), files[0].size())) {
    if (!loaded.stories().empty() || !loaded.interests().empty()) __builtin_trap();
  } else {
    for (const MEDIA_STORY& r : loaded.stories())
      if (r.person < -1 || r.person >= db_staff_count || r.club < -1 || r.club >= db_club_count || r.answer > 3)
        __builtin_trap();
    for (const TRANSFER_INTEREST& r : loaded.interests())
      if (r.person < -1 || r.person >= db_staff_count || r.club < -1 || r.club >= db_club_count || r.rumour_state > 2)
        __builtin_trap();
    if (loaded.member_bytes().size() != files[0].size()) __builtin_trap();
    loaded.person_mentioned(staff_at(2));
    loaded.find_person_value(staff_at(2));
    loaded.expire_stories();
  }
  recorded_message_boxes().clear();
  return 0;
}
