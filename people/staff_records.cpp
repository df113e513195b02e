// Staff and club history logs.
#include "people/staff_records.h"

#include "comp/fixture.h"
#include "database/database.h"

STAFF_RECORDS* staff_records = nullptr;

void STAFF_RECORDS::log(int kind, const CLUB* club, const COMP_RECORD* comp, int32_t v1, int32_t v2) {
  calls_.push_back({kind, club ? int32_t{club->id} : -1, comp ? int32_t{comp->id} : -1, v1, v2});
}

void STAFF_RECORDS::add_cup_win(const CLUB* club, const FIXTURE* f, const MATCH_RECORD*) {
  log(0, club, nullptr, f ? f->comp_id : -1);
}
void STAFF_RECORDS::add_runner_up(const CLUB* club, const FIXTURE* f, const MATCH_RECORD*) {
  log(1, club, nullptr, f ? f->comp_id : -1);
}
void STAFF_RECORDS::add_third_place(const CLUB* club, const FIXTURE* f, const MATCH_RECORD*) {
  log(2, club, nullptr, f ? f->comp_id : -1);
}
void STAFF_RECORDS::add_final_position(const CLUB* club, const COMP_RECORD* comp, int16_t year,
                                       int16_t round_code, int16_t points_factor) {
  log(3, club, comp, year, int32_t{round_code} << 16 | uint16_t(points_factor));
}
void STAFF_RECORDS::add_round_reached(const CLUB* club, const COMP_RECORD* comp, int16_t year,
                                      int16_t round_code) {
  log(4, club, comp, year, round_code);
}
void STAFF_RECORDS::add_competition_result(const CLUB* club, const COMP_RECORD* comp, int16_t year) {
  log(7, club, comp, year);
}
void STAFF_RECORDS::add_league_title(const CLUB* club, const COMP_RECORD* comp) { log(5, club, comp); }
void STAFF_RECORDS::add_promotion(const CLUB* club, const COMP_RECORD* comp, int16_t percentage) {
  log(8, club, comp, percentage);
}
void STAFF_RECORDS::add_relegation(const CLUB* club, const COMP_RECORD* comp) { log(9, club, comp); }
void STAFF_RECORDS::add_league_positions(const LEAGUE*) { log(10, nullptr, nullptr); }
void STAFF_RECORDS::after_match(const FIXTURE* f, const MATCH_RECORD* record) {
  if (f && record && f->kind != FIXTURE_KIND_FRIENDLY) ++matches_counted_;
}
void STAFF_RECORDS::daily_update(const DATE&) {}
void STAFF_RECORDS::close_season_points() {}

void create_staff_records() {
  destroy_staff_records();
  staff_records = new STAFF_RECORDS;
}

void destroy_staff_records() {
  delete staff_records;
  staff_records = nullptr;
}
