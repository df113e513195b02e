/*
 * Builds group calendars, group tables and the knock-out for national-team finals, and turns
 * results into staff records and texts. The NATIONS_CUP_LEAGUE methods share last_stage and the
 * stages array: clear_edition sets the counter to -1, build_groups fills the own table and stages
 * 0 onwards, next_stage_is_knockout steps the counter, and build_knockout fills the slot after the
 * groups. group_table maps a group number onto that layout, and group_place searches it. The free
 * functions keep no state of their own.
 */
#include "comp/international/nations_cup.h"

#include <algorithm>

#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/cup_texts.h"
#include "comp/fixture.h"
#include "comp/comp_stats.h"
#include "comp/international/continental_cup.h"
#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_league.h"
#include "comp/league_stage.h"
#include "database/database.h"
#include "match/discipline.h"
#include "match/ruling_body.h"
#include "platform/comp_text.h"
#include "people/staff_records.h"
#include "platform/failure.h"
#include "state/game_globals.h"

// The slots form one flat list, so `slots` must hold rounds * per_round entries: with two matches
// a round, the second match of the third round is slots[2 * 2 + 1], the sixth entry. A round with
// fewer matches than FEATURED_SLOTS gets a FEATURED_END entry to close its list.
std::unique_ptr<STAGE_CALENDAR> nc_group_calendar(const NAT_ROUND_ROW* rows, int rounds, int year, int16_t code,
                                                  const NC_MATCH_SLOT* slots, int per_round, int32_t round_venue,
                                                  int first_month) {
  auto table = nat_league_calendar(rows, rounds, year, nullptr, 0, code, first_month);
  for (int r = 0; r < rounds && r < static_cast<int>(table->league_rounds.size()); ++r) {
    table->league_rounds[static_cast<std::size_t>(r)].venue_rule = round_venue;
    for (int m = 0; m < per_round; ++m) {
      const NC_MATCH_SLOT& s = slots[r * per_round + m];
      set_league_round_rules(table->league_rounds, r, m, s.weekday, s.slot, FEATURED_WITH_LIST, s.venue);
    }
    if (per_round < FEATURED_SLOTS) set_league_round_rules(table->league_rounds, r, per_round, -1, -1, FEATURED_END, 0);
  }
  return table;
}

// At most CUP_MATCH_MOVES slots are stored and further ones are dropped; a shorter list is closed
// by an entry of -1 values.
void nc_set_tie_slots(CUP_ROUND* rounds, int round, const NC_MATCH_SLOT* slots, int count) {
  for (int t = 0; t < count && t < CUP_MATCH_MOVES; ++t)
    CUP::set_cup_round_rules(rounds, round, t, slots[t].weekday, slots[t].slot, 3, slots[t].venue);
  if (count < CUP_MATCH_MOVES) CUP::set_cup_round_rules(rounds, round, count, -1, -1, -1, 0);
}

// The pointers lead into the table's own rows, so they hold only while that array stands. Order
// comes from the stored position, not the array index, and a missing table gives an empty list.
std::vector<TABLE_ROW*> nc_sorted_rows(LEAGUE* table) {
  std::vector<TABLE_ROW*> order;
  for (int i = 0; table && table->rows && i < table->team_count; ++i) order.push_back(&table->rows[i]);
  std::stable_sort(order.begin(), order.end(),
                   [](const TABLE_ROW* a, const TABLE_ROW* b) { return a->position < b->position; });
  return order;
}

CLUB* nc_table_place(LEAGUE* table, int place) {
  const std::vector<TABLE_ROW*> order = nc_sorted_rows(table);
  return place >= 0 && static_cast<std::size_t>(place) < order.size()
             ? club_at(order[static_cast<std::size_t>(place)]->club)
             : nullptr;
}

// Each byte goes through its own row of bands. With rows {1, 3, 5, 7}, {1, 1, 5, 7} and {3, 3, 5,
// 7} and size 4, three bytes of 2 become 3, 1 and 3, while a 0 or a 5 stays as it is. size may not
// pass 4, the width of a row.
void nc_band_group_outcome(const uint8_t bands[3][4], int size, uint8_t& first, uint8_t& second, uint8_t& third) {
  const auto band = [&](int byte, uint8_t place) { return place >= 1 && place <= size ? bands[byte][place - 1] : place; };
  first = band(0, first);
  second = band(1, second);
  third = band(2, third);
}

// Works on a copy, so the caller's list keeps its order. places[i] goes to entry i of the ranked
// list, and a competition without statistics still gets that list back.
std::vector<CLUB*> nc_rank_by_reputation(COMP& comp, const std::vector<CLUB*>& teams, const uint8_t* places,
                                         std::size_t count) {
  std::vector<CLUB*> ranked = teams;
  nc_sort_by_reputation(ranked);
  for (std::size_t i = 0; comp.stats && i < ranked.size() && i < count; ++i)
    if (ranked[i]) comp.stats->set_team_position(ranked[i], places[i]);
  return ranked;
}

void nc_reset_yellow_cards(uint8_t body) {
  if (RULING_BODY* b = discipline ? discipline->body(body) : nullptr) b->reset_yellow_cards(nullptr);
}

// Each format takes the team first and the competition second, the order in which finals_fate_text
// passes them.
const char* nc_knockout_fate_format(int fate) {
  switch (fate) {
    case CUP_TEAM_WINNER:
      return "{}<%s - Team Name (e.g. Scotland)>{} win {}<%s - European Championships Name>{}";
    case CUP_TEAM_RUNNER_UP:
      return "{}<%s - Team Name (e.g. Scotland)>{} finish runners-up in {}<%s - European Championships Name>{}";
    case CUP_TEAM_THIRD:
      return "{}<%s - Team Name (e.g. Scotland)>{} finish third place in {}<%s - European Championships Name>{}";
    case CUP_TEAM_FOURTH:
      return "{}<%s - Team Name (e.g. Scotland)>{} finish fourth place in {}<%s - European Championships Name>{}";
    case CUP_TEAM_OUT:
    case -1:
      return "{}<%s - Team Name (e.g. Scotland)>{} knocked out of {}<%s - European Championships Name>{}";
    default:
      return "{}<%s - Team Name (e.g. Scotland)>{} through to next round in {}<%s - European Championships Name>{}";
  }
}

// Release depends on the outcome and the flag alone, so it happens even without staff records; a
// team that goes through is not released here.
void nc_group_honours(const COMP& comp, const CLUB* club, int outcome, int16_t through_round, int16_t factor,
                      bool release) {
  if (!club) return;
  if (outcome == ROW_QUALIFIED_FROM_GROUP) {
    if (staff_records) staff_records->add_final_position(club, comp.record(), comp.year, through_round, factor);
  } else if (outcome == ROW_OUT_OF_CONTENTION) {
    if (staff_records) staff_records->add_competition_result(club, comp.record(), comp.year);
    if (release) wc_zone_release(club);
  }
}

// Cases that break reach the release at the end, since the team's tournament is over; cases that
// return skip it. Without a fixture no honour is recorded for a finished team, but its release can
// still happen.
void nc_knockout_honours(const COMP& comp, CUP* knockout, const CLUB* club, int outcome, uint8_t* result_kind,
                         const FIXTURE* fixture, const NC_KNOCKOUT_HONOURS& rules) {
  if (!club) return;
  const COMP_RECORD* rec = comp.record();
  const MATCH_RECORD* match = knockout ? knockout->deciding_match() : nullptr;
  switch (outcome) {
    case CUP_TEAM_IN: {
      // Finds the position of the fixture's round in this cup; -1 means no match, and then nothing
      // is recorded. For a team through from position 0, the record names the code of position 1
      // and progress is scaled from step 0.
      int r = -1;
      for (int k = 0; knockout && fixture && k < knockout->round_count; ++k)
        if (knockout->rounds[k].round_index == fixture->round_index) r = k;
      const bool next = r >= 0 && r + 1 < knockout->round_count &&
                        knockout->rounds[r + 1].round_code != ROUND_THIRD_PLACE;
      if (staff_records && next)
        staff_records->add_final_position(
            club, rec, comp.year, knockout->rounds[r + 1].round_code,
            scale_progress(rules.progress_low, 100, static_cast<int16_t>(r), rules.progress_steps));
      return;
    }
    case CUP_TEAM_WINNER:
      if (staff_records && fixture) staff_records->add_cup_win(club, fixture, match);
      if (result_kind && rules.winner_result_kind) *result_kind = rules.winner_result_kind;
      break;
    case CUP_TEAM_RUNNER_UP:
      if (staff_records && fixture) staff_records->add_runner_up(club, fixture, match);
      break;
    case CUP_TEAM_THIRD:
      if (staff_records && fixture && rules.third_place_honour) staff_records->add_third_place(club, fixture, match);
      break;
    case CUP_TEAM_FOURTH:
      break;
    case CUP_TEAM_OUT:
    case -1: {
      // A beaten semi-finalist plays on in the third-place match.
      const CUP_TEAM* entry = knockout ? knockout->find_cup_team(club) : nullptr;
      // Returning here also skips the release below, so a nation is not let go before its last
      // match. A team with no entry in the cup counts as out.
      if (entry && entry->status != CUP_TEAM_OUT) return;
      if (staff_records && fixture) staff_records->add_round_reached(club, rec, comp.year, fixture->round_code);
      break;
    }
    default:
      return;
  }
  if (rules.release) wc_zone_release(club);
}

// An empty group slot is skipped, while an index past last_stage ends the search. With last_stage
// 2, groups 0 to 3 are looked at and g = 4 returns -1. Missing own rows end it at once.
int NATIONS_CUP_LEAGUE::group_place(const CLUB* team) {
  for (int g = 0; team; ++g) {
    LEAGUE* table = group_table(g);
    if (!table) {
      if (g == 0 || g - 1 > last_stage) return -1;
      continue;
    }
    const std::vector<TABLE_ROW*> order = nc_sorted_rows(table);
    for (std::size_t i = 0; i < order.size(); ++i)
      if (order[i]->club == team->id) return static_cast<int>(i);
  }
  return -1;
}

int NATIONS_CUP_LEAGUE::finals_fate_text(int32_t knockout_stage, int32_t club_id, int fate, int stage, int code,
                                         const FIXTURE* fixture, int32_t value, int unused_3, int32_t second_value,
                                         int detailed, COMP_TEXT* text) {
  if (fixture) stage = fixture->stage;
  const CLUB* club = club_at(club_id);
  // Stages outside the range from -1 (the own table) to knockout_stage go to the base class, so
  // below here anything other than knockout_stage is a group.
  if (!text || !club || (stage != knockout_stage && stage < -1) || stage > knockout_stage)
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  if (stage != knockout_stage) {
    if (fate != ROW_QUALIFIED_FROM_GROUP && fate != ROW_OUT_OF_CONTENTION && fate != 254)
      return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
    text->clear();
    group_qualification_text(club_id, static_cast<int16_t>(code), record(), static_cast<uint8_t>(fate), detailed, text);
    return 1;
  }
  if (fixture)
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  nat_fate_text(text, nc_knockout_fate_format(fate), club, record());
  return 1;
}

LEAGUE* NATIONS_CUP_LEAGUE::group_table(int index) {
  if (index == 0) return rows ? this : nullptr;
  if (index < 1 || index - 1 > last_stage) return nullptr;
  return as_league_comp(get_stage(index - 1));
}

// With knockout_slot 3, a counter of 0 becomes 1 and gives false, 2 stays and gives true, and 3 is
// reported. The counter is left alone on true because build_knockout sets it to the slot.
bool NATIONS_CUP_LEAGUE::next_stage_is_knockout(int32_t knockout_slot, const char* source) {
  if (last_stage >= knockout_slot) {
    report_failure(source, __LINE__, "no stage left to advance to");
    return false;
  }
  if (last_stage == knockout_slot - 1) return true;
  ++last_stage;
  return false;
}

void NATIONS_CUP_LEAGUE::clear_edition(int32_t slots) {
  wc_clear_league_edition(*this);
  if (stage_capacity != slots) wc_renew_stages(*this, slots);
  last_stage = -1;
}

bool NATIONS_CUP_LEAGUE::build_groups(const std::vector<std::vector<CLUB*>>& groups, const int8_t places[4],
                                      int8_t group_weight, int16_t per_team, const char* source) {
  if (groups.empty() || groups[0].empty() || calendar.empty()) {
    report_failure(source, __LINE__, "group A could not be built");
    return false;
  }
  const std::vector<CLUB*>& first = groups[0];
  team_count = static_cast<int16_t>(first.size());
  make_rows();
  for (std::size_t i = 0; i < first.size(); ++i) set_table_row(static_cast<int>(i), first[i], 0);
  match_rounds = -1;
  announce_groups();
  if (!build_schedule()) {
    report_failure(source, __LINE__, "group A could not be scheduled");
    return false;
  }
  sort_table();
  const int further = static_cast<int>(groups.size()) - 1;
  if (!stages || stage_capacity < further) {
    report_failure(source, __LINE__, "no stage slots for the groups");
    return false;
  }
  for (int i = 0; i < further; ++i) {
    const std::vector<CLUB*>& teams = groups[static_cast<std::size_t>(i + 1)];
    std::unique_ptr<STAGE_CALENDAR> table = get_calendar(i);
    // Moved on before the checks, so a group that fails is still counted.
    last_stage = i;
    const bool whole = !teams.empty() && std::all_of(teams.begin(), teams.end(), [](CLUB* t) { return t; });
    if (!whole || !table) {
      // The slot stays empty and counts as played, so the edition still ends.
      report_failure(source, __LINE__, "a group could not be built");
      continue;
    }
    // The rounds passed in belong to `table`, which is freed at the end of this pass. The new
    // stage is held by a raw pointer in stages, so the old one is deleted before the slot is
    // overwritten.
    auto* built = new LEAGUE_STAGE(this, static_cast<int16_t>(teams.size()), teams.data(), round_count, record(),
                                   table->league_rounds.data(), static_cast<int16_t>(table->league_rounds.size()),
                                   win_points, draw_points, fixture_kind, tie_breaks, places, year,
                                   static_cast<int8_t>(i), table->stage_code, group_weight, scope, fixture_rules,
                                   league_flags, per_team, 0, PRIZE_NONE);
    delete stages[i];
    stages[i] = built;
    built->announce_groups();
  }
  return true;
}

bool NATIONS_CUP_LEAGUE::build_knockout(int32_t slot, const std::vector<CLUB*>& teams, int16_t rounds,
                                        int8_t stage_weight, const char* source, bool ordered, int32_t pot) {
  // Set even when the build fails, so next_stage_is_knockout then reports that no stage is left
  // rather than asking for the same knock-out again.
  last_stage = slot;
  const bool complete = !teams.empty() && std::all_of(teams.begin(), teams.end(), [](CLUB* t) { return t; });
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(slot);
  if (!complete || !table || !stages || slot < 0 || slot >= stage_capacity ||
      static_cast<int>(table->cup_rounds.size()) < rounds) {
    // The slot stays empty and counts as played, so the edition still ends.
    report_failure(source, __LINE__, "the knock-out could not be built");
    return false;
  }
  auto* stage = new CUP_STAGE(this, static_cast<int16_t>(teams.size()), teams.data(), rounds, record(),
                              table->cup_rounds.data(), year, static_cast<int8_t>(slot), scope, table->stage_code,
                              stage_weight, ordered, false, pot, nullptr);
  delete stages[slot];
  stages[slot] = stage;
  // The stage is in its slot before its first round starts, so code that looks it up through the
  // parent finds it.
  stage->advance_round(0);
  return true;
}
