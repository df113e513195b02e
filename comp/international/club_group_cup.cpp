/*
 * Runs a club competition of groups followed by a knock-out, with its dates, sizes and rules read
 * from a CLUB_GROUP_TABLE. The constructor loads a saved edition or sets up a new one;
 * daily_update() waits for the selection day and calls select(), which turns the chosen entrants
 * into groups. advance_stage() later builds the knock-out from the group tables, and
 * next_edition() starts over. Stage -1 is the first group, the others follow from 0, and the
 * knock-out comes after them. entrants_chosen records that the choice was tried, not that it
 * succeeded.
 */
#include "comp/international/club_group_cup.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_texts.h"
#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_fields.h"
#include "comp/international/wc_zone_league.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr int8_t kCgcWeight = 15;
constexpr int8_t kKnockoutWeight = 20;
constexpr int16_t kCgcFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT;  // 40: no champions, the best go on
constexpr int8_t kProgressLow = 50;
}  // namespace

namespace cgc {
constexpr int8_t A = eng_cal::AFT, E = eng_cal::EVE;
constexpr int32_t N = NC_NATIONAL, G1 = nc_ground(1);
}  // namespace cgc
// Two groups by three rounds by two matches. The groups play on different weekdays, and the two
// matches of one day use different grounds, so no ground is needed twice on a day.
const NC_MATCH_SLOT CGC_HOST_GROUP_SLOTS[2][3][2] = {
    {{{NC_WED, cgc::A, cgc::N}, {NC_WED, cgc::E, cgc::G1}},
     {{NC_FRI, cgc::A, cgc::N}, {NC_FRI, cgc::E, cgc::G1}},
     {{NC_MON, cgc::A, cgc::N}, {NC_MON, cgc::E, cgc::G1}}},
    {{{NC_THU, cgc::A, cgc::G1}, {NC_THU, cgc::E, cgc::N}},
     {{NC_SAT, cgc::A, cgc::G1}, {NC_SAT, cgc::E, cgc::N}},
     {{NC_TUE, cgc::A, cgc::N}, {NC_TUE, cgc::E, cgc::G1}}},
};

bool cgc_can_enter(const CLUB& club) {
  return !is_national_or_all_star_team(&club);
}

CLUB* cgc_history_club(const COMP_RECORD* comp, int place) {
  CLUB* club = find_comp_history_club(comp, place);
  return club && cgc_can_enter(*club) ? club : nullptr;
}

int32_t cgc_club_continent(const CLUB* club) {
  const NATION* nation = nation_of(club);
  return nation ? static_cast<int32_t>(nation->continent) : -1;
}

// ---- Construction and editions ----

CLUB_GROUP_CUP::CLUB_GROUP_CUP(int16_t game_year, COMP_RECORD* rec, const CLUB_GROUP_TABLE& table) : table_(table) {
  record_id = rec ? rec->id : -1;
  year = table_.odd_years ? CONTINENTAL_CUP::first_edition_year(CC_FIRST_YEAR::odd_from, game_year) : game_year;
  chain_prev = chain_next = -1;
  scope = SCOPE_CLUBS_OF_NATIONS;
  ruling_body = table_.ruling_body;
  weight = kCgcWeight;
  if (!rec) return;
  from_save_ = load_from_disk(1) == 1;
  if (from_save_) return;
  free_table();
  wc_renew_stages(*this, table_.stages);
  parent_stage = -1;
  if (setup_edition() != 1) report_failure(table_.source, __LINE__, "the competition could not be set up");
  if (!stats) stats = new COMP_STATS(this);
}

CLUB_GROUP_CUP::~CLUB_GROUP_CUP() { wc_free_league(*this); }

int CLUB_GROUP_CUP::setup_edition() {
  win_points = 3;
  draw_points = 1;
  round_count = table_.meetings;
  fixture_kind = table_.fixture_kind;
  subs_named = table_.subs_named;
  subs_allowed = table_.subs_allowed;
  weight = kCgcWeight;
  ruling_body = table_.ruling_body;
  scope = SCOPE_CLUBS_OF_NATIONS;
  std::memcpy(tie_breaks, table_.tie_breaks, sizeof tie_breaks);
  const int8_t places[4] = {table_.through, 0, 0, 0};
  set_place_counts(*this, places);
  league_flags = kCgcFlags;
  prize_mode = PRIZE_NONE;
  const DATE chosen(table_.select_day, table_.select_month, year, table_.select_weekday);
  // The chosen date may fall outside the edition's year, so its year is kept as an offset. If the
  // 2001 edition's day falls in January 2002, the offset is 1, and selection_date() adds it back.
  selection_day = static_cast<int16_t>(chosen.get_day_of_year());
  selection_year_offset = static_cast<int16_t>(chosen.get_year() - year);
  stage_code = table_.first_group_code;
  // The first group's calendar is the competition's own. It is computed from year, which therefore
  // has to be right before this function is called.
  std::unique_ptr<STAGE_CALENDAR> calendar_table = get_calendar(-1);
  if (!calendar_table) return 0;
  take_calendar(*calendar_table);
  stage_code = calendar_table->stage_code;
  return 1;
}

void CLUB_GROUP_CUP::next_edition() {
  clear_edition(table_.stages);
  entrants.clear();
  // Clearing the flag lets daily_update() choose again. The year moves before the set-up, which
  // dates the calendar and the selection day by it.
  entrants_chosen = 0;
  year = static_cast<int16_t>(year + table_.step);
  if (setup_edition() != 1) report_failure(table_.source, __LINE__, "the next edition could not be set up");
}

DATE CLUB_GROUP_CUP::selection_date() const {
  DATE d;
  d.set(selection_day, year + selection_year_offset);
  return d;
}

bool CLUB_GROUP_CUP::is_complete(int with_stages, int outcomes) {
  // An edition refused for want of clubs is over, without a winner.
  if (refused()) return true;
  return LEAGUE::is_complete(with_stages, outcomes);
}

// ---- Selection ----

bool CLUB_GROUP_CUP::daily_update(const DATE& date, int flag) {
  if (!record()) return false;
  if (!entrants_chosen) {
    // Any day from the selection date on will do, so a day that was passed over does not lose the
    // choice, but only an update with the table's flag makes it.
    if (flag != table_.select_flag || date.is_before(selection_date())) return false;
    // A game that begins after the groups have started leaves this edition unplayed.
    if (calendar_count > 0 && !date.is_before(round_date(0))) {
      entrants_chosen = 1;
      return false;
    }
    if (!select()) return false;
  }
  if (refused()) return false;
  return LEAGUE::daily_update(date, flag);
}

bool CLUB_GROUP_CUP::select() {
  entrants.clear();
  // Set before anything can fail, so that a failed choice is not tried again every day.
  entrants_chosen = 1;
  if (!world_has_entrants()) return false;
  choose_entrants();
  // Helpers such as random_free_club() can return null, and a null entry would still count towards
  // the size, so both tests are needed.
  const bool full = entrants.size() == static_cast<std::size_t>(field_size()) &&
                    std::all_of(entrants.begin(), entrants.end(), [](CLUB* c) { return c; });
  if (!full) {
    report_failure(table_.source, __LINE__, "too few clubs to fill the groups");
    entrants.clear();
    return false;
  }
  const std::vector<std::vector<CLUB*>> groups = form_groups();
  const int8_t places[4] = {table_.through, 0, 0, 0};
  // The last number is the rounds of a group: a club meets each of the others table_.meetings
  // times, so four clubs meeting twice need (4 - 1) * 2 = 6.
  build_groups(groups, places, kCgcWeight, static_cast<int16_t>((CGC_GROUP_SIZE - 1) * table_.meetings),
               table_.source);
  // The ranking reads entrants, so it has to come before the list is emptied. From then on the
  // groups hold the clubs, and missing rows tell that they were not built.
  rank_teams();
  entrants.clear();
  return rows != nullptr;
}

// Deals the clubs in list order: with groups of four, entrants 0 to 3 form the first group and 4
// to 7 the second. Here the order choose_entrants() leaves is therefore the draw.
std::vector<std::vector<CLUB*>> CLUB_GROUP_CUP::form_groups() {
  std::vector<std::vector<CLUB*>> out(static_cast<std::size_t>(table_.groups));
  for (std::size_t i = 0; i < entrants.size() && i / CGC_GROUP_SIZE < out.size(); ++i)
    out[i / CGC_GROUP_SIZE].push_back(entrants[i]);
  return out;
}

bool CLUB_GROUP_CUP::entered(const CLUB* club) const {
  return club && std::find(entrants.begin(), entrants.end(), club) != entrants.end();
}

std::vector<CLUB*> CLUB_GROUP_CUP::clubs_of_nation(int32_t nation, std::size_t most) {
  std::vector<CLUB*> out;
  // A negative nation ends the loop at once and gives an empty list; otherwise the clubs come in
  // database order up to the limit.
  for (int32_t i = 0; nation >= 0 && i < db_club_count && out.size() < most; ++i)
    if (cgc_can_enter(db_clubs[i]) && db_clubs[i].nation == nation) out.push_back(&db_clubs[i]);
  return out;
}

CLUB* CLUB_GROUP_CUP::random_free_club() const {
  std::vector<CLUB*> clubs;
  for (int32_t i = 0; i < db_club_count; ++i)
    if (cgc_can_enter(db_clubs[i]) && !entered(&db_clubs[i])) clubs.push_back(&db_clubs[i]);
  if (clubs.empty()) return nullptr;
  return clubs[static_cast<std::size_t>(get_random(static_cast<int32_t>(clubs.size())))];
}

CLUB* CLUB_GROUP_CUP::strongest_free(std::vector<CLUB*> pool) const {
  if (pool.empty()) return nullptr;
  // The pool is the function's own copy, so the reordering does not reach the caller's list. The
  // count is held to what an int16_t can carry.
  seed_and_shuffle_teams(pool.data(), static_cast<int16_t>(std::min<std::size_t>(pool.size(), INT16_MAX)), 1);
  for (CLUB* c : pool)
    if (!entered(c)) return c;
  return nullptr;
}

void CLUB_GROUP_CUP::rank_teams() {
  if (!stats) {
    report_failure(table_.source, __LINE__, "no statistics to rank the entrants in");
    return;
  }
  nc_rank_by_reputation(*this, entrants, table_.expected_places, static_cast<std::size_t>(field_size()));
}

// ---- The knock-out ----

std::vector<CLUB*> CLUB_GROUP_CUP::knockout_entrants() {
  std::vector<CLUB*> out;
  for (int k = 0; k < table_.knockout_teams; ++k) {
    const NC_PLACE& p = table_.knockout_places[k];
    // Places are read from the group tables as they stand, so the result is final only once the
    // groups are finished.
    out.push_back(nc_table_place(group_table(p.group), p.place));
  }
  return out;
}

void CLUB_GROUP_CUP::build_knockout_stage() {
  build_knockout(knockout_stage(), knockout_entrants(), table_.knockout_rounds, kKnockoutWeight, table_.source,
                 table_.knockout_ordered, table_.pot);
}

void CLUB_GROUP_CUP::advance_stage() {
  if (next_stage_is_knockout(knockout_stage(), table_.source)) build_knockout_stage();
}

void CLUB_GROUP_CUP::record_winners() {
  if (table_.record_winners) table_.record_winners(this);
}

// ---- Calendars ----

std::unique_ptr<STAGE_CALENDAR> CLUB_GROUP_CUP::get_calendar(int32_t stage) {
  const int rounds = table_.group_round_count;
  if (stage >= -1 && stage < knockout_stage()) {
    const int g = stage + 1;
    const int per_round = table_.group_slots ? 2 : 0;
    // Slots lie flat, group after group. For stage 0 with three rounds of two matches, g is 1 and
    // the offset 1 * 3 * 2 = 6, the first slot of the second group. Without slots the matches get
    // the home venue flag instead.
    return nc_group_calendar(table_.group_rounds, rounds, year, static_cast<int16_t>(table_.first_group_code + g),
                             table_.group_slots ? table_.group_slots + g * rounds * per_round : nullptr, per_round,
                             table_.group_slots ? NC_ROUND_VENUE : VENUE_FLAG_HOME, table_.group_first_month);
  }
  if (stage != knockout_stage() || !table_.knockout) return nullptr;
  auto out = std::make_unique<STAGE_CALENDAR>();
  out->stage_code = 0;
  out->cup_rounds = nat_cup_rounds(table_.knockout, table_.knockout_rounds, year, table_.knockout_first_month);
  return out;
}

// ---- Outcomes, honours and texts ----

void CLUB_GROUP_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage < knockout_stage()) nc_band_group_outcome(table_.outcome, CGC_GROUP_SIZE, first, second, third);
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

int CLUB_GROUP_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                         const FIXTURE* fixture, int) {
  if (!club) return 0;
  if (stage < knockout_stage()) {
    nc_group_honours(*this, club, outcome, table_.group_through_round, table_.group_factor, false);
    return 0;
  }
  const NC_KNOCKOUT_HONOURS rules{kProgressLow, table_.progress_steps, false, 0, false};
  nc_knockout_honours(*this, dynamic_cast<CUP*>(get_stage(stage)), club, outcome, result_kind, fixture, rules);
  return 0;
}

int CLUB_GROUP_CUP::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                   int32_t value, int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  const int at = fixture ? fixture->stage : stage;
  const CLUB* club = club_at(club_id);
  if (text && club && at >= -1 && at < knockout_stage() && fate == ROW_QUALIFIED_FROM_GROUP && !detailed) {
    text->clear();
    nat_fate_text(text, table_.group_through_text, club, nullptr);
    return 1;
  }
  // A knock-out stage before the last (a play-off) has the framework's texts.
  if (at >= knockout_stage() && at < stage_capacity - 1)
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  // Takes the last stage and also the group fates not answered above. With four stages and the
  // knock-out starting at 2, stage 2 goes to the framework and stage 3 comes here.
  return finals_fate_text(stage_capacity - 1, club_id, fate, stage, code, fixture, value, unused_3, second_value,
                          detailed, text);
}

// ---- Own fields ----

int CLUB_GROUP_CUP::load_from_disk(int flag) { return wc_load_league(*this, flag, own_fields_bad_); }

int CLUB_GROUP_CUP::load_own_fields(std::FILE* f) {
  int32_t count = 0;
  int16_t day = 0, offset = 0;
  int32_t chosen = 0;
  std::vector<int32_t> ids;
  // Everything is read into locals and stored only when all of it passes. The reads must keep the
  // order in which save_own_fields() writes.
  bool ok = wc_read_bounded<int32_t>(f, count, 0, field_size(), table_.source, "an entrant count out of range");
  if (ok) {
    ids.resize(static_cast<std::size_t>(count));
    ok = wc_read_club_indexes(f, ids.data(), count, false, table_.source);
  }
  for (int32_t id : ids)
    if (ok && is_national_team_index(id)) {
      report_failure(table_.source, __LINE__, "a national team among the entrants", FailureKind::load_game);
      ok = false;
    }
  ok = ok && wc_read_day(f, day, table_.source);
  ok = ok && wc_read_bounded<int16_t>(f, offset, -1, 1, table_.source, "a selection year offset out of range");
  ok = ok && wc_read_bounded<int32_t>(f, chosen, 0, 1, table_.source, "an entrants-chosen flag out of range");
  if (!ok) {
    own_fields_bad_ = true;
    return 0;
  }
  entrants.clear();
  // A negative index stands for an empty place and comes back as null, so the list keeps its
  // length and order.
  for (int32_t id : ids) entrants.push_back(id < 0 ? nullptr : club_at(id));
  selection_day = day;
  selection_year_offset = offset;
  entrants_chosen = chosen;
  return 1;
}

void CLUB_GROUP_CUP::save_own_fields(std::FILE* f) {
  wc_write_entrants(f, entrants);
  wc_write(f, selection_day);
  wc_write(f, selection_year_offset);
  // After a completed choice the list saved above is empty, and this flag alone keeps a loaded
  // game from choosing the clubs again.
  wc_write(f, entrants_chosen);
}
