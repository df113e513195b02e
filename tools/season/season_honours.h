// The names of the honours as the game shows them: every past result and team of the
// awards, the month winners of the running seasons, the past winners the world database
// brought (their person records) and the competitions' histories. Taken at each season's
// end, so that a past winner who reads another name than a season before shows.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace season {

struct AuditFault;

class HonoursLog {
 public:
  // At a season's end: the names now, checked against those taken before (each entry's
  // change told once).
  void check_names(std::vector<AuditFault>& out);

  int32_t names_checked = 0;  // entries found again with the name they had
  int32_t snapshots = 0;

 private:
  std::map<std::string, std::string> names_;  // entry: the name it showed last
  std::map<std::string, bool> told_;
};

// Every honour's entry with the name the game shows for it.
std::map<std::string, std::string> honour_names();

}  // namespace season
