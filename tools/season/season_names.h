// The names of the world's people and clubs: no two people of one club (its squad, its
// manager and his assistant, its coaches, scouts and physios) share a full name in the
// generated data or after a regeneration, no club's name runs a word into a number, and no
// team of the season lists one name three times.
#pragma once
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace season {

class SeasonLog;
struct AuditFault;

// The clubs whose people share a full name, as "<name> (<people>)" by club; empty when
// every club's people are named apart.
std::vector<std::pair<int32_t, std::string>> clubs_sharing_names();

// The world as a new game made it: each club's people named apart, its name a word.
void audit_generated_names(std::vector<AuditFault>& out);
// The people renamed as the days go (a record regenerated for a new man): each one at a club
// (national teams apart) at the end of the day of it named apart from its people.
struct NameWatch {
  std::vector<std::array<int32_t, 3>> seen;  // by person: first, second, common name
  std::set<int32_t> awaiting;                // renamed on the day
};
void audit_new_names(NameWatch& watch, std::vector<AuditFault>& out);
// At the end of a run: no team of the season names one man three times.
void audit_run_names(const SeasonLog& log, std::vector<AuditFault>& out);
void names_report(const SeasonLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);

}  // namespace season
