/*
 * Runs one qualifying zone through two groups, a final and a play-off, with the object's own table
 * as the first group and stages[0] to stages[2] as the rest. The constructor and next_edition rank
 * the entrants and fill the own table; daily_update then makes the draw on the group date, adds
 * the second group and marks the schedule active, and until that mark is set it passes no day on
 * to LEAGUE. advance_stage builds the ties in turn, each from the result of the stage before. The
 * order of zone_entrants is shared state: a team's index decides its expected place and its group,
 * so the list keeps its gaps, in a save too.
 */
#include "comp/international/wc_oceania_league.h"

#include <algorithm>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/international/wc_south_american_league.h"
#include "comp/international/wc_zone_fields.h"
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
constexpr const char* kOceZoneSource = "wc_oceania_league";

// build_second_group reads the weight and the league flags back through zone_rules(), so a change
// here reaches the second group as well.
const WC_ZONE_RULES kOceZoneRules{kOceZoneSource,
                                  &idx::OCEANIA,
                                  &idx::WORLD_CUP_ASIAN_QUALIFYING_SECTION,
                                  &idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION,
                                  10,
                                  WC_OCEANIA_STAGES,
                                  LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT};

using namespace eng_cal;
// The group venues of the host's rotation: V2 for the first group, V3 for the second.
constexpr int32_t kOceFirstGroupVenue = 128;
constexpr int32_t kOceSecondGroupVenue = 256;
// The rounds carry no venue of their own; their two matches do.
constexpr int32_t kOceRoundVenue = 1;
constexpr int8_t kOceMatchEntryKind = 3;
// Expected places by reputation rank.
constexpr uint8_t kOceExpectedPlaces[WC_OCEANIA_TEAMS] = {1, 2, 3, 3, 5, 5, 7, 7, 9, 10};

// A group round in January of the year after the edition year: its day, weekday and
// time slot, then each group's two matches (weekday, time slot).
struct OCE_GROUP_ROUND {
  int8_t day, weekday, slot;
  int8_t first[2][2];
  int8_t second[2][2];
};
// The row index is the round number in get_calendar. Ten rounds of two matches make 20 a group,
// which is what five teams need to meet each other twice, one side resting in each round. The
// groups need not play on the round's own weekday: in the fifth row the round is a Wednesday, the
// first group plays on the Tuesday and the second on the Wednesday.
const OCE_GROUP_ROUND kOceGroupRounds[WC_OCEANIA_GROUP_ROUNDS] = {
    {6, ENG_SAT, AFT, {{ENG_SAT, AFT}, {ENG_SAT, EVE}}, {{ENG_SUN, AFT}, {ENG_SUN, EVE}}},
    {9, ENG_TUE, EVE, {{ENG_TUE, AFT}, {ENG_TUE, MOR}}, {{ENG_WED, AFT}, {ENG_WED, EVE}}},
    {12, ENG_FRI, EVE, {{ENG_FRI, AFT}, {ENG_FRI, EVE}}, {{ENG_SAT, AFT}, {ENG_SAT, EVE}}},
    {14, ENG_SUN, AFT, {{ENG_SUN, AFT}, {ENG_SUN, EVE}}, {{ENG_MON, AFT}, {ENG_MON, EVE}}},
    {17, ENG_WED, EVE, {{ENG_TUE, AFT}, {ENG_TUE, EVE}}, {{ENG_WED, AFT}, {ENG_WED, EVE}}},
    {20, ENG_SAT, AFT, {{ENG_SAT, AFT}, {ENG_SAT, EVE}}, {{ENG_SUN, AFT}, {ENG_SUN, EVE}}},
    {23, ENG_TUE, EVE, {{ENG_TUE, AFT}, {ENG_TUE, EVE}}, {{ENG_WED, AFT}, {ENG_WED, EVE}}},
    {26, ENG_FRI, EVE, {{ENG_FRI, AFT}, {ENG_FRI, EVE}}, {{ENG_SAT, AFT}, {ENG_SAT, EVE}}},
    {28, ENG_SUN, AFT, {{ENG_SUN, AFT}, {ENG_SUN, EVE}}, {{ENG_MON, AFT}, {ENG_MON, EVE}}},
    {31, ENG_WED, EVE, {{ENG_TUE, AFT}, {ENG_TUE, EVE}}, {{ENG_THU, AFT}, {ENG_THU, EVE}}},
};

// The final and the play-off, each one two-legged tie of two new entrants, extra time and
// penalties in the second leg; dated in the year after the edition year.
constexpr int16_t kOceSecondLegRules = CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
const NAT_CUP_ROW kOceFinalRound[1] = {
    {1, JUL, ENG_THU, 16, AUG, ENG_WED, EVE, 0, 150, 2, 1, 2, 0, 2, 7, 0, 0, kOceSecondLegRules, 10, 0, 0, 0}};
const NAT_CUP_ROW kOcePlayoffRound[1] = {
    {23, NOV, ENG_THU, 2, DEC, ENG_SAT, AFT, 0, 0, 2, 1, 2, 0, 2, 7, 0, 0, kOceSecondLegRules, 10, 0, 0, 0}};

// Builds the one-round calendar of a two-legged tie. The row is worked out against the year after
// the edition year, while build_tie gives the cup the edition year itself, so the draw and match
// offsets must both go up by one: an offset of 0 from 2001 becomes 1 from 2000. Moving just one of
// them would put the draw and the match a year apart.
std::unique_ptr<STAGE_CALENDAR> oce_tie_calendar(const NAT_CUP_ROW* row, int16_t code, int16_t edition_year) {
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = code;
  table->cup_rounds = nat_cup_rounds(row, 1, edition_year + 1, JAN);
  // The cup's dates count from its edition year.
  for (CUP_ROUND& r : table->cup_rounds) {
    ++r.draw_year_offset;
    ++r.match_year_offset;
  }
  return table;
}

// Given to wc_zone_entrants as its filter. The team's nation is read without a null check, so it
// must be called with a real team.
bool oce_zone_skips(const CLUB* team) {
  return is_key_record(idx::NEW_CALEDONIA, team->nation) || is_key_record(idx::PAPUA_NEW_GUINEA, team->nation);
}

// A group place mapped onto the zone's outcome bands; places beyond the table stay.
uint8_t oce_band(uint8_t place, const uint8_t (&bands)[6]) { return place >= 1 && place <= 6 ? bands[place - 1] : place; }
}  // namespace

// When construct() answers true nothing below runs, and the ranks and the own table stay as it
// left them. Otherwise the edition starts undrawn: the entrants are ranked and the own table is
// filled now, but the second group waits for the draw in daily_update.
WC_OCEANIA_LEAGUE::WC_OCEANIA_LEAGUE(int16_t game_year, COMP_RECORD* record)
    : WC_ZONE_LEAGUE(game_year, record, kOceZoneRules) {
  if (construct()) return;
  // A refused save may have left its word behind: a new edition is not yet drawn.
  wc_zone_set_schedule_active(*this, false);
  rank_teams();
  // A world without the zone's nations has no entrants and plays no edition.
  if (!zone_entrants.empty() && !build_first_group())
    report_failure(kOceZoneSource, __LINE__, "the first group could not be built");
}

// The day of the draw, not of the first match: the group rounds are dated in January of the
// following year, so edition year 2000 draws in January 2000 and plays its groups in January 2001.
DATE WC_OCEANIA_LEAGUE::group_date() const { return DATE(15, JAN, year, ENG_SAT); }

// Asks for as many teams as entrants_needed() gives. With one exempt team that is 10 - 1 = 9,
// which splits into a first group of five and a second of four.
bool WC_OCEANIA_LEAGUE::collect_entrants() {
  return wc_zone_entrants(continent(), year, entrants_needed(), zone_entrants, oce_zone_skips);
}

int WC_OCEANIA_LEAGUE::setup_edition() {
  set_zone_rules();
  wc_zone_edition_settings(*this, 1, 0);
  return 1;
}

// Writes each entrant's expected place by its index in the list. An empty place is passed over but
// still uses up its index, so the teams after it keep their rank; the third and fourth both get 3.
// The bound of WC_OCEANIA_TEAMS keeps a longer list from reading past kOceExpectedPlaces.
void WC_OCEANIA_LEAGUE::rank_teams() {
  if (!stats) {
    report_failure(kOceZoneSource, __LINE__, "no statistics to rank the entrants in");
    return;
  }
  for (std::size_t i = 0; i < zone_entrants.size() && i < static_cast<std::size_t>(WC_OCEANIA_TEAMS); ++i)
    if (zone_entrants[i]) stats->set_team_position(zone_entrants[i], kOceExpectedPlaces[i]);
}

namespace {
// The entrants of one parity of rank: 0 the odd ranks (1st, 3rd ...), 1 the even ones.
std::vector<CLUB*> oce_group_teams(const std::vector<CLUB*>& entrants, std::size_t parity) {
  std::vector<CLUB*> teams;
  // Parity goes by the list index before empty places are dropped, so a missing entrant shortens
  // its own group and moves no team into the other. Nine entrants give indexes 0, 2, 4, 6, 8 for
  // parity 0 and 1, 3, 5, 7 for parity 1.
  for (std::size_t i = parity; i < entrants.size(); i += 2)
    if (entrants[i]) teams.push_back(entrants[i]);
  return teams;
}
}  // namespace

// The old table is freed before the teams are counted, so a false answer does not leave the
// previous rows standing. The draw in daily_update needs the rows and the team_count set here.
bool WC_OCEANIA_LEAGUE::build_first_group() {
  free_table();
  const std::vector<CLUB*> teams = oce_group_teams(zone_entrants, 0);
  if (teams.size() < 2) return false;
  team_count = static_cast<int16_t>(teams.size());
  for (int i = 0; i < team_count; ++i) set_table_row(i, teams[static_cast<std::size_t>(i)], 0);
  match_rounds = -1;
  announce_groups();
  return true;
}

// Builds stage 0 with the same points, tie-break and fixture settings as the own table, taken from
// this object's members. It answers false, leaving the slot and last_stage alone, when there is no
// room for the stages, no calendar or fewer than two teams.
bool WC_OCEANIA_LEAGUE::build_second_group() {
  if (!stages || stage_capacity < WC_OCEANIA_STAGES) return false;
  std::vector<CLUB*> teams = oce_group_teams(zone_entrants, 1);
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(WC_OCEANIA_SECOND_GROUP);
  if (teams.size() < 2 || !table) return false;
  // The one non-zero entry goes with build_final, which takes just row 0 of this group's table;
  // the two have to stay in step.
  const int8_t places[4] = {1, 0, 0, 0};
  auto* group = new LEAGUE_STAGE(this, static_cast<int16_t>(teams.size()), teams.data(), round_count, record(),
                                 table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()),
                                 win_points, draw_points, fixture_kind, tie_breaks, places, year,
                                 static_cast<int8_t>(WC_OCEANIA_SECOND_GROUP), table->stage_code, zone_rules().weight,
                                 scope, fixture_rules, zone_rules().league_flags, -1, 0, PRIZE_NONE);
  // The slot owns its stage, so the earlier one is deleted before the pointer is replaced.
  // last_stage then names this group, which makes the final the next stage advance_stage builds.
  delete stages[WC_OCEANIA_SECOND_GROUP];
  stages[WC_OCEANIA_SECOND_GROUP] = group;
  last_stage = WC_OCEANIA_SECOND_GROUP;
  group->announce_groups();
  return true;
}

// Answers false on every day before the group date and for as long as the edition is undrawn. The
// draw needs the exact group date, a set flag and a filled own table; once it is made, the same
// call goes on to LEAGUE::daily_update.
bool WC_OCEANIA_LEAGUE::daily_update(const DATE& date, int flag) {
  if (date.is_before(group_date())) return false;
  // The draw is on the group date; a game that starts later leaves the edition undrawn.
  if (!wc_zone_schedule_active(*this) && flag && date.same_day_as(group_date()) && rows && team_count > 0) {
    wc_zone_enter_entrants(continent(), zone_entrants, record());
    // A failed draw returns before the schedule is marked active, and since later days are not the
    // group date, they do not try it again.
    if (!wc_zone_draw_schedule(*this, kOceZoneSource)) return false;
    if (!build_second_group()) report_failure(kOceZoneSource, __LINE__, "the second group could not be built");
    wc_zone_set_schedule_active(*this, true);
  }
  if (!wc_zone_schedule_active(*this)) return false;
  return LEAGUE::daily_update(date, flag);
}

// Stage -1 is the own table, 0 the second group, 1 and 2 the ties. Any other stage gives null,
// which build_tie and build_second_group both check for. The two groups share their round dates
// and differ in stage code, venue and the weekdays and slots of their matches.
std::unique_ptr<STAGE_CALENDAR> WC_OCEANIA_LEAGUE::get_calendar(int32_t stage) {
  if (stage == WC_OCEANIA_FINAL) return oce_tie_calendar(kOceFinalRound, WC_OCEANIA_FINAL_CODE, year);
  if (stage == WC_OCEANIA_PLAYOFF) return oce_tie_calendar(kOcePlayoffRound, WC_OCEANIA_PLAYOFF_CODE, year);
  if (stage != -1 && stage != WC_OCEANIA_SECOND_GROUP) return nullptr;
  const bool first = stage == -1;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->league = true;
  table->stage_code = first ? WC_OCEANIA_FIRST_GROUP_CODE : WC_OCEANIA_SECOND_GROUP_CODE;
  table->league_rounds.assign(WC_OCEANIA_GROUP_ROUNDS, empty_round_record());
  const int32_t venue = first ? kOceFirstGroupVenue : kOceSecondGroupVenue;
  for (int i = 0; i < WC_OCEANIA_GROUP_ROUNDS; ++i) {
    const OCE_GROUP_ROUND& r = kOceGroupRounds[i];
    // The 1 after JAN carries the round into the year after the edition year.
    set_league_round_date(table->league_rounds, i, r.day, JAN, 1, r.weekday, r.slot, year, kOceRoundVenue);
    const auto& matches = first ? r.first : r.second;
    for (int m = 0; m < 2; ++m)
      set_league_round_rules(table->league_rounds, i, m, matches[m][0], matches[m][1], kOceMatchEntryKind, venue);
  }
  return table;
}

// Moves last_stage on before building, because build_final and tie_team refuse to read a stage
// above it. While the South American league is unfinished it returns with last_stage unchanged, so
// a later call finds the final still the latest stage and checks again.
void WC_OCEANIA_LEAGUE::advance_stage() {
  // The play-off waits for the South American league to be played out (a world without
  // that league has no team for it, which the play-off's build reports).
  if (last_stage == WC_OCEANIA_FINAL) {
    COMP* south_america = comp_object(idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION);
    if (south_america && !south_america->is_complete(1, 1)) return;
  }
  if (!stages || last_stage >= WC_OCEANIA_PLAYOFF) {
    report_failure(kOceZoneSource, __LINE__, "the zone has no further stage");
    return;
  }
  ++last_stage;
  if (last_stage == WC_OCEANIA_FINAL)
    build_final();
  else if (last_stage == WC_OCEANIA_PLAYOFF)
    build_playoff();
}

// A slot that is empty or holds something other than a cup turns into null in the cast, and the
// loop then does not run. The first team with the status is returned, so a tie with no winner yet
// gives none for CUP_TEAM_WINNER.
CLUB* WC_OCEANIA_LEAGUE::tie_team(int32_t stage, uint8_t status) {
  auto* cup = stage >= 0 && stage <= last_stage && stages ? dynamic_cast<CUP*>(stages[stage]) : nullptr;
  for (int t = 0; cup && cup->cup_teams && t < cup->team_count; ++t)
    if (cup->cup_teams[t].status == status) return cup->team_club(t);
  return nullptr;
}

// The teams and the calendar are checked before anything is replaced, so on a missing team the
// slot keeps what it held, though advance_stage has already moved last_stage on.
void WC_OCEANIA_LEAGUE::build_tie(int32_t index, CLUB* first, CLUB* second) {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(index);
  if (!first || !second || !table) {
    report_failure(kOceZoneSource, __LINE__, "a team of the zone's tie is missing");
    return;
  }
  CLUB* clubs[2] = {first, second};
  auto* tie = new CUP_STAGE(this, 2, clubs, static_cast<int16_t>(table->cup_rounds.size()), record(),
                            table->cup_rounds.data(), year, static_cast<int8_t>(index), scope, table->stage_code, 20,
                            true, false, 0, nullptr);
  delete stages[index];
  stages[index] = tie;
  // The first round is started only once the tie sits in its slot.
  tie->advance_round(0);
}

// Row 0 is the group winner only in a sorted table, so both tables are sorted before their first
// rows are read. A row that is not found becomes a null team, which build_tie reports.
void WC_OCEANIA_LEAGUE::build_final() {
  LEAGUE* second = last_stage >= WC_OCEANIA_SECOND_GROUP ? as_league_comp(stages[WC_OCEANIA_SECOND_GROUP]) : nullptr;
  sort_table();
  if (second) second->sort_table();
  const TABLE_ROW* first_winner = nat_fixed_row(this, 0, kOceZoneSource);
  const TABLE_ROW* second_winner = nat_fixed_row(second, 0, kOceZoneSource);
  build_tie(WC_OCEANIA_FINAL, first_winner ? club_at(first_winner->club) : nullptr,
            second_winner ? club_at(second_winner->club) : nullptr);
}

// advance_stage lets this run only after the South American league, if there is one, is complete.
// If that competition is absent or of another type the cast gives null, and build_tie reports the
// missing team.
void WC_OCEANIA_LEAGUE::build_playoff() {
  auto* south_america =
      dynamic_cast<WC_SOUTH_AMERICAN_LEAGUE*>(comp_object(idx::WORLD_CUP_SOUTH_AMERICAN_QUALIFYING_SECTION));
  build_tie(WC_OCEANIA_PLAYOFF, tie_team(WC_OCEANIA_FINAL, CUP_TEAM_WINNER),
            south_america ? south_america->playoff_team() : nullptr);
}

// Acts on the stage first and the outcome second, and answers 0 in every case. The staff records
// are optional, but a team that goes out is dealt with whether or not they exist. The final's
// winner gets a final position and is not released, since it still has the play-off to play; the
// losers of either tie are released. result_kind is passed on only for a play-off winner.
int WC_OCEANIA_LEAGUE::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                            const FIXTURE* fixture, int) {
  if (!club) return 0;
  const COMP_RECORD* rec = record();
  const int16_t round_code = fixture ? fixture->round_code : 0;
  if (stage == -1 || stage == WC_OCEANIA_SECOND_GROUP) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP && staff_records) staff_records->add_final_position(club, rec, year, 130, 20);
    if (outcome == ROW_OUT_OF_CONTENTION) wc_zone_team_out(*this, club);
  } else if (stage == WC_OCEANIA_FINAL) {
    if (outcome == CUP_TEAM_WINNER) {
      if (staff_records) staff_records->add_final_position(club, rec, year, 0, 30);
    } else if (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT) {
      if (staff_records) staff_records->add_round_reached(club, rec, year, round_code);
      wc_zone_release(club);
    }
  } else if (stage == WC_OCEANIA_PLAYOFF) {
    // The winner is handed over, but its entry into the finals is announced by the draw.
    if (outcome == CUP_TEAM_WINNER) {
      wc_zone_hand_over(*this, club, 100, result_kind, false);
    } else if (outcome == CUP_TEAM_RUNNER_UP || outcome == CUP_TEAM_OUT) {
      if (staff_records) staff_records->add_round_reached(club, rec, year, round_code);
      wc_zone_release(club);
    }
  }
  return 0;
}

// Answers 1 when it has written a text of its own and 0 for a missing text, an unknown club or a
// stage outside the zone's four; the other cases return the base's answer. For the groups it words
// only qualifying and going out, and leaves the remaining fates to LEAGUE.
int WC_OCEANIA_LEAGUE::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                      int32_t value, int unused_3, int32_t second_value, int detailed,
                                      COMP_TEXT* text) {
  const CLUB* club = club_at(club_id);
  if (!text || !club) return 0;
  // A fixture's own stage overrides the argument, so the branches below follow the match actually
  // played.
  if (fixture) stage = fixture->stage;
  if (stage == -1 || stage == WC_OCEANIA_SECOND_GROUP) {
    if (fate == ROW_QUALIFIED_FROM_GROUP) {
      if (detailed)
        nat_fate_text(text,
                      "{}<%s - Team Name(e.g.Australia)>{} have qualified for the semi finals of the {}<%s - "
                      "Competition Name>{}.",
                      club, record());
      else
        nat_fate_text(text, "{}<%s - Team Name(e.g.Australia)>{} qualify for semi finals", club, nullptr);
      return 1;
    }
    if (fate == ROW_OUT_OF_CONTENTION) {
      text->clear();
      text->set_text("");
      // A positive code from the caller wins; otherwise the group's own is used, so stage -1 with
      // code 0 gives 1000.
      const int16_t group_code = stage == -1 ? WC_OCEANIA_FIRST_GROUP_CODE : WC_OCEANIA_SECOND_GROUP_CODE;
      group_qualification_text(club_id, code > 0 ? static_cast<int16_t>(code) : group_code, record(),
                               static_cast<uint8_t>(fate), detailed, text);
      return 1;
    }
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  }
  if (stage != WC_OCEANIA_FINAL && stage != WC_OCEANIA_PLAYOFF) return 0;
  // A tie's sentence is the cup's; its headline the zone's own.
  if (fixture && detailed)
    return COMP::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  // Every fate other than CUP_TEAM_WINNER gets the knocked-out headline, so this must be reached
  // only with a decided tie.
  const bool won = fate == CUP_TEAM_WINNER;
  if (stage == WC_OCEANIA_FINAL)
    nat_fate_text(text, won ? "{}<%s - Team Name>{} qualify for playoff" : "{}<%s - Team Name>{} knocked out of World Cup qualifying",
                  club, nullptr);
  else
    nat_fate_text(text, won ? "{}<%s - Team Name>{} qualify for World Cup" : "{}<%s - Team Name>{} knocked out in World Cup playoff",
                  club, nullptr);
  return 1;
}

// Chooses the wording by stage code, not by stage index. The final's code is 0, so a zero stage
// code takes the final's texts and does not reach the base. There any outcome but winner and
// runner-up reads as the semi finals, while in the play-off every outcome but the winner's reads
// the same.
void WC_OCEANIA_LEAGUE::place_text(char* text, int capacity, int16_t stage_code, int16_t round_code, int8_t outcome,
                                   const COMP_RECORD* comp) {
  if (!text || capacity < PLACE_TEXT_MIN) {
    report_failure(kOceZoneSource, __LINE__);
    return;
  }
  const auto room = static_cast<std::size_t>(capacity);
  const int cls = comp ? comp->name_class : 0;
  switch (stage_code) {
    case WC_OCEANIA_FIRST_GROUP_CODE:
    case WC_OCEANIA_SECOND_GROUP_CODE:
      format_text(text, room, "First Round");
      return;
    case WC_OCEANIA_FINAL_CODE:
      // The final's winner goes on to the play-off against South America.
      if (outcome == CUP_TEAM_WINNER)
        format_text(text, room, "Qualified {}<%s - Ignore>For Playoff", cls, "");
      else if (outcome == CUP_TEAM_RUNNER_UP)
        format_text(text, room, "Final");
      else
        format_text(text, room, "Semi Finals");
      return;
    case WC_OCEANIA_PLAYOFF_CODE:
      if (outcome == CUP_TEAM_WINNER)
        format_text(text, room, "Qualified {}<%s - Ignore>For World Cup", cls, "");
      else
        format_text(text, room, "Playoff");
      return;
    default:
      COMP::place_text(text, capacity, stage_code, round_code, outcome, comp);
  }
}

// For the groups each byte is mapped through its own table before the base stores it; for the ties
// the bytes go through unchanged. A first place in all three bytes becomes 1, 1, 3, a second place
// 3, 1, 3 and a fourth 7, 7, 7. Zero and places above 6 are kept as they are, which also keeps the
// table lookup in range.
void WC_OCEANIA_LEAGUE::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage == -1 || stage == WC_OCEANIA_SECOND_GROUP) {
    // A third place is band 5 in every byte.
    static constexpr uint8_t kFirst[6] = {1, 3, 5, 7, 9, 11};
    static constexpr uint8_t kSecond[6] = {1, 1, 5, 7, 9, 11};
    static constexpr uint8_t kThird[6] = {3, 3, 5, 7, 9, 11};
    first = oce_band(first, kFirst);
    second = oce_band(second, kSecond);
    third = oce_band(third, kThird);
  }
  COMP::set_team_outcome(club, stage, first, second, third);
}

// Reads into locals first and changes the members only when every read has succeeded; a failure
// sets own_fields_bad_ and answers 0. The order (exempt, count, indexes) must match
// save_own_fields, and the limit on the count is also the size of ids.
int WC_OCEANIA_LEAGUE::load_own_fields(std::FILE* file) {
  uint8_t saved_exempt = 0;
  int32_t count = 0;
  int32_t ids[WC_OCEANIA_TEAMS] = {};
  if (!wc_read_count<uint8_t>(file, saved_exempt, static_cast<uint8_t>(WC_ZONE_MAX_EXEMPT), kOceZoneSource) ||
      !wc_read_count<int32_t>(file, count, WC_OCEANIA_TEAMS, kOceZoneSource) ||
      !wc_read_club_indexes(file, ids, count, true, kOceZoneSource)) {
    own_fields_bad_ = true;
    return 0;
  }
  exempt = saved_exempt;
  zone_entrants.clear();
  // An index of -1 comes back as an empty place and is not dropped: with 12, -1, 40 the third team
  // keeps index 2 and so stays in the first group.
  for (int i = 0; i < count; ++i) zone_entrants.push_back(ids[i] < 0 ? nullptr : club_at(ids[i]));
  return 1;
}

// The count is capped at WC_OCEANIA_TEAMS, the most load_own_fields accepts. An empty place is
// written as -1 so that the teams after it keep their rank.
void WC_OCEANIA_LEAGUE::save_own_fields(std::FILE* file) {
  const auto count = static_cast<int32_t>(std::min<std::size_t>(zone_entrants.size(), WC_OCEANIA_TEAMS));
  wc_write(file, exempt);
  wc_write(file, count);
  for (int32_t i = 0; i < count; ++i) {
    const CLUB* team = zone_entrants[static_cast<std::size_t>(i)];
    wc_write(file, team ? team->id : int32_t{-1});
  }
}

// Does nothing while the next edition's year is still the present one. Otherwise the schedule mark
// is cleared first, so that the new edition waits for its own draw, and ranking and the first
// group come after the base call because both read the entrants it collects.
void WC_OCEANIA_LEAGUE::next_edition() {
  if (wc_zone_next_year(year, current_date.get_year()) == year) return;
  wc_zone_set_schedule_active(*this, false);
  // The base frees the edition, counts E, collects the entrants and sets the edition up.
  WC_ZONE_LEAGUE::next_edition();
  rank_teams();
  if (!zone_entrants.empty() && !build_first_group())
    report_failure(kOceZoneSource, __LINE__, "the first group could not be built");
}
