// "off.dat" from outside: the referees' member read against a small table of officials and
// nations; an accepted member must keep every referee range inside the table and write
// back the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "database/database.h"
#include "match/officials.h"
#include "platform/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static OFFICIAL officials[3]{};
  static NATION nations[2]{};
  db_officials = officials;
  db_official_count = 3;
  db_nations = nations;
  db_nation_count = 2;
  FailureLog quiet("fuzz");
  OFFICIALS_MANAGER manager;
  const std::vector<uint8_t> before = manager.member_bytes();
  if (!manager.load_member(data, size)) {
    // A refused member leaves the referees as they were.
    if (manager.member_bytes() != before) std::abort();
  } else {
    const std::vector<uint8_t> again = manager.member_bytes();
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    for (const OFFICIALS_NATION& n : manager.nations)
      if (n.first != REFEREE_NONE && n.first + n.referees > manager.count) std::abort();
  }
  return 0;
}
