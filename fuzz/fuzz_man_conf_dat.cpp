// The saved game's "man_conf.dat" from outside: edits laid over a member holding the
// world's job records, two appointments, a departure and a kept entry, read by the job
// market. A refused member leaves the records as they were; an accepted one names only
// clubs and people of the world, is asked the records' questions, and reads back as it
// writes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/database.h"
#include "fuzz/base_world.h"
#include "fuzz/fuzz_support.h"
#include "people/manager_manager.h"
#include "platform/failure.h"

namespace {
MANAGER_MANAGER& market() {
  static MANAGER_MANAGER* jobs = [] {
    auto* made = new MANAGER_MANAGER;
    JOB_APPOINTMENT a{};
    a.rumoured_person = -1;
    a.appointee = 3;
    a.outgoing = -1;
    a.club = 1;
    made->appointments().push_back(a);
    a.appointee = 4;
    a.outgoing = 5;
    a.club = 2;
    made->appointments().push_back(a);
    made->departures().push_back(JOB_DEPARTURE{1, 0x40, 0});
    return made;
  }();
  return *jobs;
}

bool names_only_the_world(MANAGER_MANAGER& jobs) {
  if (jobs.job_count() != db_club_count) return false;
  for (const JOB_APPOINTMENT& a : jobs.appointments())
    if (!club_at(a.club) || !staff_at(a.appointee) || !person_or_none(a.outgoing) || !person_or_none(a.rumoured_person))
      return false;
  for (const JOB_DEPARTURE& d : jobs.departures())
    if (!club_at(d.club)) return false;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB* club = club_at(c);
    jobs.job_security_band(club);
    jobs.league_mood_band(club);
    jobs.supporter_confidence(club);
  }
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  load_base_world_for_competitions();
  set_message_box_sink(MessageBoxSink::record);
  MANAGER_MANAGER& jobs = market();
  static const std::vector<uint8_t> seed = jobs.member_bytes();
  std::vector<std::vector<uint8_t>> files{seed};
  apply_edits(data, size, files);
  const std::vector<uint8_t> before = jobs.member_bytes();
  if (!jobs.load_member(files[0].data(), files[0].size())) {
    if (jobs.member_bytes() != before) __builtin_trap();
  } else {
    if (!names_only_the_world(jobs)) __builtin_trap();
    const std::vector<uint8_t> again = jobs.member_bytes();
    if (!jobs.load_member(again.data(), again.size())) __builtin_trap();
    if (jobs.member_bytes() != again) __builtin_trap();
  }
  recorded_message_boxes().clear();
  return 0;
}
