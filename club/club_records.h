// The clubs' records: highest and lowest league positions among them. Until they are
// kept, each call is only remembered for the tests.
#pragma once
#include <cstdint>
#include <vector>

class LEAGUE;

class CLUB_RECORDS {
 public:
  struct CALL {
    int32_t league;  // record id
    int final_flag;  // 1 at the end of the season
  };
  // Records the clubs' highest and lowest positions in the league.
  static void update_season_positions(const LEAGUE* league, int final_flag);
  static std::vector<CALL>& calls();
};
