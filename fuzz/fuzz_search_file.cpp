// Search files (".pls") from outside: the first byte picks the seed (bit 0: a scout
// assignment with results and a watched club, else a locked short list) and whether the
// rest is the whole file (bit 1) or edits laid over the seed. The file is loaded into a
// search of its kind that must stay as it was on failure; a loaded search holds sorted
// results of people of the world, a watched club with its block, terminated texts and a
// sound filter block, saves again and reads back as it saved. The dialog's checks read
// the same file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "platform/failure.h"
#include "search/player_search.h"
#include "state/game_globals.h"

namespace {
std::vector<uint8_t> saved_of(const PLAYER_SEARCH& s) {
  std::vector<uint8_t> b;
  s.save_to_save(b);
  return b;
}

void prepare(PLAYER_SEARCH& s, int kind, int slot) {
  s.set_owner(seat_person_index(0));
  s.set_slot(slot);
  s.set_kind(kind);
}

const std::vector<uint8_t>& seed_file(int scout) {
  static std::vector<uint8_t> files[2];
  if (files[scout].empty()) {
    PLAYER_SEARCH s;
    prepare(s, scout ? SEARCH_SCOUT : SEARCH_SHORT_LIST, scout ? 3 : 0);
    for (int32_t p : {3, 8, 20})
      if (const STAFF* person = staff_at(p)) s.add_person(person);
    s.filters().set_nation(1);
    s.filters().set_option(0x10, 0, staff_at(1));
    s.filters().set_range_minimum(4, 12, 0);
    if (scout) {
      s.watch_club(2);
      if (SQUAD_WATCH_ENTRY* e = s.squad_watch()->find_entry(5, 1)) e->in_use = 3;
    }
    const std::string path = fuzz_folder() + (scout ? "/seed_scout.pls" : "/seed_list.pls");
    s.save_file(path.c_str(), 1);
    files[scout] = read_bytes(path);
  }
  return files[scout];
}

bool sound(const PLAYER_SEARCH& s, int kind) {
  if (s.kind() != kind || s.title()[SEARCH_TITLE_SIZE - 1] || s.author()[SEARCH_AUTHOR_SIZE - 1] ||
      s.lock_text()[SEARCH_LOCK_SIZE - 1])
    return false;
  for (int32_t i = 0; i < s.result_count(); ++i) {
    const int32_t person = s.result(i).person.person;
    if (!staff_at(person) || (i && s.result(i - 1).person.person >= person)) return false;
  }
  if (s.watched_club() < -1 || s.watched_club() >= db_club_count || (s.watched_club() >= 0) != (s.squad_watch() != nullptr))
    return false;
  if (const SQUAD_WATCH* w = s.squad_watch())
    for (const SQUAD_WATCH_ENTRY& e : w->entries) {
      if (e.person != -1 && !staff_at(e.person)) return false;
      if (e.in_use > 10 || e.oldest > 9) return false;
    }
  SEARCH_FILTERS f = s.filters();
  f.make_sound();
  return std::memcmp(&f, &s.filters(), sizeof f) == 0;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  if (size < 1) return 0;
  const int scout = data[0] & 1;
  const int kind = scout ? SEARCH_SCOUT : SEARCH_SHORT_LIST;
  std::vector<std::vector<uint8_t>> files{seed_file(scout)};
  if (data[0] & 2)
    files[0].assign(data + 1, data + size);
  else
    apply_edits(data + 1, size - 1, files);
  const std::string path = fuzz_folder() + "/input.pls";
  write_bytes(path, files[0]);

  PLAYER_SEARCH s;
  prepare(s, kind, scout ? 3 : 0);
  s.add_person(staff_at(1));
  const std::vector<uint8_t> before = saved_of(s);
  if (s.load_file(path.c_str(), data[0] & 4 ? 1 : 0)) {
    if (!sound(s, kind)) __builtin_trap();
    const std::string again = fuzz_folder() + "/output.pls";
    if (!s.save_file(again.c_str(), 0)) __builtin_trap();
    PLAYER_SEARCH back;
    prepare(back, kind, scout ? 3 : 0);
    if (!back.load_file(again.c_str(), 0)) __builtin_trap();
    if (saved_of(back) != saved_of(s)) __builtin_trap();
  } else if (saved_of(s) != before) {
    __builtin_trap();
  }
  SEARCH_DEFINITION header;
  read_search_file_header(path.c_str(), &header, kind);
  check_short_list_file(path.c_str());
  check_scout_search_file(path.c_str());
  recorded_message_boxes().clear();
  return 0;
}
