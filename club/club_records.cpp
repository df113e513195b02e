// Club records.
#include "club/club_records.h"

#include "comp/fixture.h"
#include "comp/league.h"
#include "comp/reserve_comp.h"
#include "database/database.h"
#include "platform/failure.h"

std::vector<CLUB_RECORDS::CALL>& CLUB_RECORDS::calls() {
  static std::vector<CALL> list;
  return list;
}

void CLUB_RECORDS::update_season_positions(const LEAGUE* league, int final_flag) {
  if (league) calls().push_back({league->record_id, final_flag});
}

int& CLUB_RECORDS::matches_recorded() {
  static int count = 0;
  return count;
}

int CLUB_RECORDS::update_after_match(const FIXTURE* fixture, const MATCH_RECORD* record) {
  if (!fixture || !record) {
    report_failure("club_records", __LINE__);
    return 0;
  }
  if (is_special_comp(fixture->comp())) return 0;
  ++matches_recorded();
  return 1;
}

void CLUB_RECORDS::seed_club_career_records(const STAFF* person, const CLUB* club, int appearances, int goals) {
  if (!person || !club) return;
  career_offers().push_back({person->id, static_cast<int32_t>(club - db_clubs), appearances, goals});
}

std::vector<CLUB_RECORDS::CAREER_OFFER>& CLUB_RECORDS::career_offers() {
  static std::vector<CAREER_OFFER> offers;
  return offers;
}
