// Staff and club history logs.
#include "people/staff_records.h"

#include "comp/fixture.h"
#include "database/database.h"
#include "platform/llist.h"

STAFF_RECORDS* staff_records = nullptr;

STAFF_RECORDS::STAFF_RECORDS(const char*) {}
STAFF_RECORDS::~STAFF_RECORDS() {}
void STAFF_RECORDS::init() {}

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
void STAFF_RECORDS::add_job_change(const STAFF*, const CLUB*, int) {}
void STAFF_RECORDS::add_team_award(const STAFF*, const CLUB*, int32_t, int16_t, int, int) {}
void STAFF_RECORDS::add_month_award(const STAFF*, const CLUB*, int32_t, int16_t, int, int) {}
void STAFF_RECORDS::add_award(const STAFF*, const CLUB*, int32_t, int16_t, int, int) {}
void STAFF_RECORDS::add_supporters_award(const STAFF*, const CLUB*, int16_t, int32_t) {}
void STAFF_RECORDS::add_first_cap(const STAFF*, const CLUB*) {}
void STAFF_RECORDS::add_transfer(const TRANSFER_OFFER&) {}
void STAFF_RECORDS::add_free_release(const STAFF*) {}
void STAFF_RECORDS::add_loan(const STAFF*, const CLUB*, const CLUB*) {}
LLIST* STAFF_RECORDS::get_person_log(const STAFF*, int) const { return nullptr; }
LLIST* STAFF_RECORDS::get_club_log(const CLUB*, int) const { return nullptr; }
std::vector<STAFF_LOG_ENTRY> STAFF_RECORDS::person_entries(int32_t, int) const { return {}; }
std::vector<CLUB_LOG_ENTRY> STAFF_RECORDS::club_entries(int32_t, int) const { return {}; }
void STAFF_RECORDS::rewind_person_log(const STAFF*) {}
MANAGER_STATS* STAFF_RECORDS::get_manager_stats(const STAFF*, bool) { return nullptr; }
const MANAGER_STATS* STAFF_RECORDS::find_manager_stats(int32_t) const { return nullptr; }
void STAFF_RECORDS::reset_manager_slot(int32_t) {}
void STAFF_RECORDS::reset_manager_stats(const STAFF*) {}
const STAFF* STAFF_RECORDS::best_manager_of_comp(int32_t) const { return nullptr; }
int STAFF_RECORDS::top_managers(CLUB**, int) const { return 0; }
void STAFF_RECORDS::daily_update(const DATE&) {}
void STAFF_RECORDS::close_season_points(int) {}
void STAFF_RECORDS::person_history_text(const STAFF_LOG_ENTRY&, COMP_TEXT&) const {}
void STAFF_RECORDS::club_history_text(const CLUB_LOG_ENTRY&, COMP_TEXT&) const {}
int STAFF_RECORDS::save_to_disk(const char*) const { return 1; }
int STAFF_RECORDS::load_from_disk(const char*) { return 0; }
std::vector<uint8_t> STAFF_RECORDS::member_bytes() const { return {}; }
int STAFF_RECORDS::load_member(const uint8_t*, std::size_t, int32_t, int64_t, int64_t) { return 0; }

int create_staff_records(const char* save_path) {
  destroy_staff_records();
  staff_records = new STAFF_RECORDS(save_path);
  return save_path && !staff_records->loaded() ? 0 : 1;
}

void destroy_staff_records() {
  delete staff_records;
  staff_records = nullptr;
}
