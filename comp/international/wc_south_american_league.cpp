/*
 * Plays the South American zone as one home-and-away league whose size, calendar and qualifying
 * places all depend on the exempt count. Set-up counts the exempt teams, fills the table and works
 * out the qualifying places, but leaves the schedule inactive. daily_update draws the fixtures on
 * the group date and sets the active flag; from then on it passes the days to LEAGUE. The outcomes
 * marked on the table rows drive the staff records, the hand-over to the finals and the texts.
 * next_edition clears the flag, so a new table waits for its own draw.
 */
#include "comp/international/wc_south_american_league.h"

#include <algorithm>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/cup_texts.h"
#include "comp/league_stage.h"
#include "comp/national_shared.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"
#include "text/format.h"

namespace {
constexpr const char* kSaZoneSource = "wc_south_american_league";

// The index globals are held by address, so their ids are read when a zone is built, not when this
// constant is initialised. With 0 stage slots wc_renew_stages allocates no stage array.
const WC_ZONE_RULES kSaZoneRules{kSaZoneSource,
                                 &idx::SOUTH_AMERICA,
                                 &idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION,
                                 &idx::WORLD_CUP_AFRICAN_QUALIFYING_SECTION,
                                 20,
                                 0,
                                 LEAGUE_QUALIFY_FINALS | LEAGUE_MARK_OUT};

// One league round: date, year offset, weekday and time slot; `long_only` rounds are
// left out of the short calendar.
struct SA_ZONE_ROUND {
  int8_t day, month, year_offset, weekday, slot;
  bool long_only;
};
using namespace eng_cal;
// Rows stay in date order because their position gives the round number. Ten rounds fall in the
// edition year and eight in the next; without the four long_only rows seven remain in each, the 14
// rounds eight teams need.
const SA_ZONE_ROUND kSaZoneRounds[WC_SOUTH_AMERICAN_ROUNDS] = {
    {29, MAR, 0, ENG_WED, EVE, false}, {26, APR, 0, ENG_WED, EVE, true},  {4, JUN, 0, ENG_SUN, AFT, false},
    {28, JUN, 0, ENG_WED, EVE, false}, {19, JUL, 0, ENG_SAT, AFT, false}, {26, JUL, 0, ENG_SAT, AFT, true},
    {16, AUG, 0, ENG_WED, EVE, false}, {6, SEP, 0, ENG_WED, EVE, false},  {7, OCT, 0, ENG_SAT, AFT, false},
    {15, NOV, 0, ENG_WED, EVE, true},  {29, MAR, 1, ENG_WED, EVE, false}, {26, APR, 1, ENG_WED, EVE, false},
    {4, JUN, 1, ENG_SAT, AFT, true},   {16, AUG, 1, ENG_WED, EVE, false}, {6, SEP, 1, ENG_WED, EVE, false},
    {7, OCT, 1, ENG_SAT, AFT, false},  {8, NOV, 1, ENG_WED, EVE, false},  {15, NOV, 1, ENG_WED, EVE, false},
};

// The 0 answered after a report lies below the qualifying line, so team_next_round and
// team_qualifies read it as a qualifying place.
int sa_zone_team_value(COMP& zone, const CLUB* team, int stat) {
  if (!zone.stats || !team) {
    report_failure(kSaZoneSource, __LINE__, "no statistics for the zone's grade");
    return 0;
  }
  return static_cast<int>(zone.stats->team_stat_value(team, stat));
}
}  // namespace

// construct() is called from this body because virtual calls made during the base constructor
// would not reach this class's overrides, and the initialiser of oceania_exempt would then reset
// any count already taken.
WC_SOUTH_AMERICAN_LEAGUE::WC_SOUTH_AMERICAN_LEAGUE(int16_t game_year, COMP_RECORD* record)
    : WC_ZONE_LEAGUE(game_year, record, kSaZoneRules) {
  // A refused save may have left its word behind: a new edition is not yet drawn.
  if (!construct()) wc_zone_set_schedule_active(*this, false);
}

DATE WC_SOUTH_AMERICAN_LEAGUE::group_date() const { return DATE(25, JAN, year, ENG_SAT); }

void WC_SOUTH_AMERICAN_LEAGUE::count_exempt() {
  WC_ZONE_LEAGUE::count_exempt();
  oceania_exempt = static_cast<uint8_t>(wc_zone_exempt_count(idx::OCEANIA, year));
}

int WC_SOUTH_AMERICAN_LEAGUE::setup_edition() {
  // The cast gives null for a missing object as well as for one of another type, so both cases
  // fall through to a fresh count.
  set_zone_rules();
  // The Oceania zone's count of the same edition; a zone of another year counts again.
  if (auto* oceania = dynamic_cast<WC_ZONE_LEAGUE*>(comp_object(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION));
      oceania && oceania->year == year)
    oceania_exempt = oceania->exempt;
  else
    oceania_exempt = static_cast<uint8_t>(wc_zone_exempt_count(idx::OCEANIA, year));
  // With one exempt team here and none in Oceania, 4 - 0 - 1 leaves 3 direct places. The floor of
  // 0 matters when the two counts together exceed 4.
  wc_zone_edition_settings(
      *this, static_cast<int8_t>(std::max(0, WC_SOUTH_AMERICAN_PLACES - oceania_exempt - exempt)), 1);
  return 1;
}

bool WC_SOUTH_AMERICAN_LEAGUE::collect_entrants() {
  const bool found = WC_ZONE_LEAGUE::collect_entrants();
  // The league plays its teams in nation-table order, not by reputation.
  std::stable_sort(zone_entrants.begin(), zone_entrants.end(),
                   [](const CLUB* a, const CLUB* b) { return a->nation < b->nation; });
  // The old rows go before the size check, so a refused edition does not keep the previous table.
  free_table();
  if (!found || zone_entrants.size() != static_cast<std::size_t>(entrants_needed())) return false;
  team_count = static_cast<int16_t>(zone_entrants.size());
  for (int i = 0; i < team_count; ++i) set_table_row(i, zone_entrants[static_cast<std::size_t>(i)], 0);
  match_rounds = -1;
  return true;
}

std::unique_ptr<STAGE_CALENDAR> WC_SOUTH_AMERICAN_LEAGUE::get_calendar(int32_t stage) {
  if (stage != -1) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = 0;
  // Ten teams, or nine with one idle each round, need 18 rounds for a double round robin; eight or
  // seven need 14.
  const bool short_calendar = exempt >= 2;
  for (const SA_ZONE_ROUND& r : kSaZoneRounds) {
    if (short_calendar && r.long_only) continue;
    table->league_rounds.push_back(empty_round_record());
    // The index comes from the list's current size, not from the row's position, so skipped rounds
    // leave no gaps in the numbering.
    set_league_round_date(table->league_rounds, static_cast<int>(table->league_rounds.size()) - 1, r.day, r.month,
                          r.year_offset, r.weekday, r.slot, year, 0);
  }
  return table;
}

bool WC_SOUTH_AMERICAN_LEAGUE::daily_update(const DATE& date, int flag) {
  if (date.is_before(group_date())) return false;
  // The draw is on the group date; a game that starts later leaves the edition undrawn.
  if (!wc_zone_schedule_active(*this) && flag && date.same_day_as(group_date()) && rows && team_count > 0) {
    // A failed draw leaves the flag clear, and since the draw requires the exact day, later days
    // do not try again.
    if (!wc_zone_draw_schedule(*this, kSaZoneSource)) return false;
    wc_zone_set_schedule_active(*this, true);
    rank_teams();
    std::vector<CLUB*> teams;
    for (int i = 0; i < team_count; ++i)
      if (CLUB* team = club_at(rows[i].club)) teams.push_back(team);
    wc_zone_enter_entrants(continent(), teams, record());
  }
  // On the day of the draw control falls through to here with the flag just set, so LEAGUE also
  // handles that same day.
  if (!wc_zone_schedule_active(*this)) return false;
  return LEAGUE::daily_update(date, flag);
}

// Null also covers a zone without a table, because the loop condition tests rows before reading
// any.
CLUB* WC_SOUTH_AMERICAN_LEAGUE::playoff_team() {
  for (int i = 0; rows && i < team_count; ++i)
    if (rows[i].outcome == ROW_PROMOTION_PLAYOFF) return club_at(rows[i].club);
  return nullptr;
}

int WC_SOUTH_AMERICAN_LEAGUE::record_staff_honours(const CLUB* club, int outcome, int, uint8_t* result_kind,
                                                   const FIXTURE*, int) {
  if (!club) return 0;
  switch (outcome) {
    case ROW_QUALIFIED_FOR_FINALS:
      return wc_zone_hand_over(*this, club, 100, result_kind);
    case ROW_PROMOTION_PLAYOFF:
      // The play-off team is recorded under the Oceania zone, which stages that tie, with a factor
      // of 70 against 100 for a direct place. It is neither entered in the finals nor released, as
      // its qualification is still open.
      if (staff_records)
        staff_records->add_final_position(club, comp_at(idx::WORLD_CUP_OCEANIA_QUALIFYING_SECTION), year, 0, 70);
      return 0;
    case ROW_OUT_OF_CONTENTION:
      wc_zone_team_out(*this, club);
      return 0;
    default:
      return 0;
  }
}

int WC_SOUTH_AMERICAN_LEAGUE::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                             int32_t value, int unused_3, int32_t second_value, int detailed,
                                             COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  if (!text || !club) return 0;
  switch (fate) {
    case ROW_QUALIFIED_FOR_FINALS:
      if (detailed)
        nat_fate_text(text,
                      "{}<%s - Team Name (e.g. Brazil)>{} have qualified from the {}<%s - South American Qualifying "
                      "competition>{}.",
                      club, record());
      else
        nat_fate_text(text, "{}<%s - Team Name (e.g. South Africa)>{} qualify for {}<%s - World Cup>{}", club,
                      comp_at(idx::FIFA_WORLD_CUP));
      return 1;
    case ROW_PROMOTION_PLAYOFF:
      // The record is null because this text has no competition placeholder to fill.
      nat_fate_text(text, "{}<%s - Team Name (e.g. Iran)>{} qualify for Oceania playoff", club, nullptr);
      return 1;
    case ROW_OUT_OF_CONTENTION:
      text->clear();
      text->set_text("");
      group_qualification_text(club_id, stage_code, record(), static_cast<uint8_t>(fate), detailed, text);
      return 1;
    default:
      return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  }
}

void WC_SOUTH_AMERICAN_LEAGUE::place_text(char* text, int capacity, int16_t, int16_t, int8_t outcome,
                                          const COMP_RECORD* comp) {
  // A refused buffer is left unwritten, so the caller's text keeps its former content.
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kSaZoneSource, __LINE__);
    return;
  }
  if (outcome == ROW_QUALIFIED_FOR_FINALS)
    format_text(text, static_cast<std::size_t>(capacity), "Qualified {}<%s - Ignore>For World Cup",
                comp ? comp->name_class : 0, "");
  else
    format_text(text, static_cast<std::size_t>(capacity), "League Stage");
}

// The line moves with the exempt count: with one exempt team it is 5, so an expected place of 4
// gives -2 and 5 gives -3.
int16_t WC_SOUTH_AMERICAN_LEAGUE::team_next_round(const CLUB* team) {
  return sa_zone_team_value(*this, team, 18) < qualifying_line() ? -2 : -3;
}

int8_t WC_SOUTH_AMERICAN_LEAGUE::team_qualifies(const CLUB* team) {
  const int line = qualifying_line();
  const bool expected = sa_zone_team_value(*this, team, 18) < line;
  const bool achieved = sa_zone_team_value(*this, team, 19) < line;
  // The grade compares result with expectation: -1 for a missed qualification, 1 for an unexpected
  // one, 0 when both agree. With the line at 5, expected 3 and achieved 5 gives -1.
  if (expected) return achieved ? 0 : -1;
  return achieved ? 1 : 0;
}

// This byte must mirror save_own_fields. Values above WC_ZONE_MAX_EXEMPT are refused, because the
// count sets the number of teams, the calendar length and the qualifying line.
int WC_SOUTH_AMERICAN_LEAGUE::load_own_fields(std::FILE* file) {
  if (!nat_read_own_byte(file, exempt, WC_ZONE_MAX_EXEMPT, kSaZoneSource)) {
    own_fields_bad_ = true;
    return 0;
  }
  return 1;
}

void WC_SOUTH_AMERICAN_LEAGUE::save_own_fields(std::FILE* file) { nat_write_own_byte(file, exempt); }

void WC_SOUTH_AMERICAN_LEAGUE::next_edition() {
  if (wc_zone_next_year(year, current_date.get_year()) == year) return;
  // If the flag stayed set, daily_update would skip the draw for the new table and hand its days
  // straight to LEAGUE.
  wc_zone_set_schedule_active(*this, false);
  // The base counts S and O again, collects the table and sets the edition up.
  WC_ZONE_LEAGUE::next_edition();
}
