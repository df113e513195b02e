/*
 * Runs a cup whose edition crosses the new year and restarts on its own date. select_entrants
 * writes clubs into fixed places of a list of 48, choose_entrants refuses the list if a place is
 * still null, and get_calendar dates the rounds with June as the first month. daily_update moves
 * on to the next edition once the last one is complete.
 */
#include "comp/cups/rus_cup.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "comp/cups/swe_cup.h"
#include "comp/leagues/rus_prm.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "platform/failure.h"

namespace {
using namespace eng_cal;
constexpr const char* kRusCupSource = "rus_cup";
constexpr int16_t kRusCupPlain = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
constexpr int16_t kRusCupSeeded = CUP_RULE_SEEDED | kRusCupPlain;
constexpr int32_t kRusCupNeutral = 4;
constexpr uint8_t kRusCupStrong = 1, kRusCupOther = 2;
// The day the next edition starts: 1 June.
constexpr int kRusCupStartDay = 1, kRusCupStartMonth = JUN;
// Months before June are in the next year.
const NAT_CUP_ROW kRusCupRounds[6] = {
    {23, JUN, ENG_WED, 30, JUN, ENG_WED, EVE, 0, 20, 32, 16, 32, 0, 1, 0, 0, kRusCupPlain, 0, 4, 0, -1, 0},
    {10, JUL, ENG_SAT, 12, OCT, ENG_TUE, EVE, 0, 30, 32, 16, 16, 32, 1, 0, 0, kRusCupSeeded, 0, 4,
     CUP_DRAW_HIGHER_SEED_AT_HOME, -1, 0},
    {13, OCT, ENG_WED, 13, NOV, ENG_SAT, AFT, 0, 40, 16, 8, 0, 0, 1, 0, 0, kRusCupSeeded, 0, 4, 0, -1, 0},
    {14, NOV, ENG_SUN, 4, APR, ENG_TUE, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kRusCupSeeded, 0, 6, 0, -1, 0},
    {5, APR, ENG_WED, 3, MAY, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 1, 0, 0, kRusCupSeeded, 0, 6, 0, -1, 0},
    {4, MAY, ENG_THU, 21, MAY, ENG_TUE, EVE, kRusCupNeutral, 150, 2, 1, 0, 0, 1, 0, 0, kRusCupPlain, 0, 6, 0, -1, 0},
};

// A division missing from the database has index -1 and must not match clubs that have no
// division.
bool rus_cup_in(const CLUB& c, int32_t division) { return division != -1 && c.division == division; }
}  // namespace

RUS_CUP::RUS_CUP(int16_t year, COMP_RECORD* record) : NAT_CUP(year, record, kRusCupSource, SWE_CUP_POT, RUS_BODY, 7, 3) {
  ranks_entrants = true;
  construct();
}

int RUS_CUP::setup_edition() { return swe_cup_setup_edition(*this); }

bool RUS_CUP::world_has_entrants() { return eng_division_has_clubs(idx::RUSSIAN_PREMIER_DIVISION); }

NAT_ENTRANTS RUS_CUP::select_entrants() {
  NAT_ENTRANTS list;
  list.capacity = RUS_CUP_CLUBS;
  // The list starts at full length with null clubs, so its size says nothing about success; the
  // nulls do.
  list.clubs.assign(RUS_CUP_CLUBS, nullptr);
  list.seeds.assign(RUS_CUP_CLUBS, kRusCupOther);
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> zones = RUS_PRM::second_division_clubs();
  // Cutting the pool to 100 also keeps its size within the 16-bit count passed below.
  if (zones.size() > static_cast<std::size_t>(RUS_CUP_ZONE_CANDIDATES)) zones.resize(RUS_CUP_ZONE_CANDIDATES);
  if (!zones.empty())
    seed_and_shuffle_teams(zones.data(), static_cast<int16_t>(zones.size()), static_cast<int16_t>(RUS_CUP_ZONE_CLUBS));
  const CLUB* holder = find_comp_history_club(comp_at(idx::RUSSIAN_CUP), 0);
  // The first division from entry 31 down, at most its eighteen.
  int entry = RUS_CUP_PREMIER_FIRST_ENTRY - 1;
  // Runs from entry 31 down to 14, which is 18 places, so 13 to 0 remain for the 14 zone clubs. If
  // the first division had 16 clubs, the zones would fill 15 to 2, entries 1 and 0 would stay
  // null, and the edition would be refused.
  for (int32_t c = 0; c < end && entry >= RUS_CUP_PREMIER_FIRST_ENTRY - 1 - (RUS_CUP_FIRST_CLUBS - 1); ++c) {
    if (!rus_cup_in(db_clubs[c], idx::RUSSIAN_FIRST_DIVISION)) continue;
    list.clubs[static_cast<std::size_t>(entry)] = &db_clubs[c];
    // The holder is looked for in this division alone: a premier club gets the strong level
    // anyway, and a zone club keeps the other.
    list.seeds[static_cast<std::size_t>(entry)] = &db_clubs[c] == holder ? kRusCupStrong : kRusCupOther;
    --entry;
  }
  // The zones' strongest fill the places left below, at most fourteen.
  for (std::size_t z = 0; z < zones.size() && z < static_cast<std::size_t>(RUS_CUP_ZONE_CLUBS) && entry >= 0; ++z)
    list.clubs[static_cast<std::size_t>(entry--)] = zones[z];
  // The premier division from entry 32 up, at most its sixteen.
  entry = RUS_CUP_PREMIER_FIRST_ENTRY;
  for (int32_t c = 0; c < end && entry < RUS_CUP_CLUBS; ++c) {
    if (!rus_cup_in(db_clubs[c], idx::RUSSIAN_PREMIER_DIVISION)) continue;
    list.clubs[static_cast<std::size_t>(entry)] = &db_clubs[c];
    // The increment sits in this second write, so the club has to be stored first.
    list.seeds[static_cast<std::size_t>(entry++)] = kRusCupStrong;
  }
  return list;
}

bool RUS_CUP::choose_entrants() {
  const NAT_ENTRANTS list = select_entrants();
  // The rounds take their new clubs from fixed places: every one must be filled.
  if (std::find(list.clubs.begin(), list.clubs.end(), nullptr) != list.clubs.end()) {
    report_failure(kRusCupSource, __LINE__, "the Russian Cup needs 48 clubs");
    return false;
  }
  set_seeded_entrants(list);
  return true;
}

std::unique_ptr<STAGE_CALENDAR> RUS_CUP::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->cup_rounds = nat_cup_rounds(kRusCupRounds, 6, year, JUN);
  return table;
}

// An edition of 2000 that is complete moves on at 1 June 2001, since 2000 < 2001. An edition
// already of 2001 fails the year test that day, so it is not replaced. The change comes before the
// base update, which then handles the day for the new edition.
bool RUS_CUP::daily_update(const DATE& date, int flag) {
  // The edition runs June to May: the next one starts on 1 June, not at the season change.
  if (flag && date.get_day_of_month() == kRusCupStartDay && date.get_month() == kRusCupStartMonth &&
      year < date.get_year() && is_chain_complete())
    next_edition();
  return CUP::daily_update(date, flag);
}
