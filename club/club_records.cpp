// Club records.
#include "club/club_records.h"

#include "comp/league.h"

std::vector<CLUB_RECORDS::CALL>& CLUB_RECORDS::calls() {
  static std::vector<CALL> list;
  return list;
}

void CLUB_RECORDS::update_season_positions(const LEAGUE* league, int final_flag) {
  if (league) calls().push_back({league->record_id, final_flag});
}
