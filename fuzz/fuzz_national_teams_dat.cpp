// The saved game's "national_teams.dat" from outside: edits laid over the member of a new
// game's national teams, read by the store. A refused member leaves the store as it was;
// an accepted one names only people and competitions of the world, keeps every block
// inside its list, and reads back as it writes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "people/national_teams.h"
#include "platform/failure.h"

namespace {
NATIONAL_TEAMS& store() {
  static NATIONAL_TEAMS* teams = new NATIONAL_TEAMS;
  return *teams;
}

bool names_only_the_world(const NATIONAL_TEAMS& teams) {
  for (const bool under_21 : {false, true})
    for (int32_t k = 0; k < teams.candidate_count(under_21); ++k)
      if (!person_or_none(teams.candidate(under_21, k))) return false;
  for (int32_t n = 0; n < teams.nation_count(); ++n) {
    const NATIONAL_TEAM_RECORD r = teams.record(n);
    if (r.senior_start < 0 || r.senior_start + r.senior_size > teams.candidate_count(false)) return false;
    if (r.under_21_start < 0 || r.under_21_start + r.under_21_size > teams.candidate_count(true)) return false;
    const int32_t next = teams.next_competition(n);
    if (next != -1 && !comp_at(next)) return false;
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  NATIONAL_TEAMS& teams = store();
  static const std::vector<uint8_t> seed = teams.member_bytes();
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(data, size, files);
  const std::vector<uint8_t> before = teams.member_bytes();
  if (!teams.load_member(files[0].data(), files[0].size())) {
    if (teams.member_bytes() != before) __builtin_trap();
  } else {
    if (!names_only_the_world(teams)) __builtin_trap();
    const std::vector<uint8_t> again = teams.member_bytes();
    if (!teams.load_member(again.data(), again.size())) __builtin_trap();
    if (teams.member_bytes() != again) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
