// The market of a run year by year: the fee transfers, free moves, loans and releases as
// they enter the transfer history (whose memory keeps only the last 52 weeks), the
// contracts renewed with the holder's own club (how long they had left and how long the new
// one runs), and the managers sacked. The report shows them; the audit holds renewals and
// sackings per season to a football world's bands.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/date.h"

namespace season {

struct AuditFault;

class MarketLog {
 public:
  void start();
  // After each whole day, the day played being the one before today.
  void after_day();

  struct Year {
    int32_t days = 0;  // days of the year played
    int32_t transfers = 0, free_moves = 0, loans = 0, releases = 0;
    int64_t fees = 0;
    // Renewals of a player's contract with his own club, by the years his old contract had
    // left (under half a year, under one, under two, more) and the new one's length in years
    // (under 1, 1, 2, 3, 4, 5 or more).
    int32_t renewals = 0, staff_renewals = 0;
    std::array<int32_t, 4> renewed_with_left{};
    std::array<int32_t, 6> renewed_for{};
    int32_t player_contracts = 0;  // players under contract with a club on the year's first day
    int32_t sacked = 0, resigned = 0, appointed = 0;
  };
  std::vector<Year> years;
  bool started = false;
  DATE first_day;

 private:
  struct Held {
    int32_t club = -1;
    DATE start, end;
  };
  std::vector<Held> held_;  // by person, as last seen
  int32_t sacked_ = 0, resigned_ = 0, appointed_ = 0;  // the job market's counts as last seen
  DATE counted_to_;         // the transfer history is counted to this day
  bool counted_any_ = false;
};

void market_report(const MarketLog& log, std::vector<std::string>& lines, std::vector<std::string>& machine);
// Over each whole year of the run: the share of the players under contract renewed with
// their own club, and the managers sacked, within a football world's bands.
void audit_market_bands(const MarketLog& log, std::vector<AuditFault>& out);

}  // namespace season
