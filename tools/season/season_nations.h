// The national sides over a run, from the internationals the log kept: each senior side's
// results, its home, away and neutral matches by year, and how the sides of higher standing
// fared against those of lower standing. The audit holds the stronger sides to winning as a
// football world's do and each side's home and away matches to alternating.
#pragma once
#include <string>
#include <vector>

namespace season {

class SeasonLog;
struct AuditFault;

void national_sides_report(const SeasonLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);
// The senior internationals between sides far apart in standing: the stronger side wins
// most and loses few; and no senior side plays all of a year's matches at home or away.
void audit_national_sides(const SeasonLog& log, std::vector<AuditFault>& out);

}  // namespace season
