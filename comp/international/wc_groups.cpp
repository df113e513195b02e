#include "comp/international/wc_groups.h"

#include <algorithm>

#include "comp/comp.h"
#include "comp/cup.h"
#include "comp/cup_stage.h"
#include "comp/comp_util.h"
#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_fields.h"
#include "comp/international/world_cup.h"
#include "people/staff_records.h"
#include "comp/league.h"
#include "comp/league_stage.h"
#include "comp/english_shared.h"
#include "comp/stadium.h"
#include "state/game_globals.h"
#include "comp/cup_texts.h"
#include "comp/national_shared.h"
#include "platform/comp_text.h"
#include "database/database.h"
#include "match/discipline.h"
#include "match/ruling_body.h"
#include "platform/failure.h"
#include "platform/llist.h"
#include "platform/textutil.h"

std::vector<TABLE_ROW*> wc_rows_in_order(LEAGUE* table) {
  std::vector<TABLE_ROW*> out;
  for (int i = 0; table && table->rows && i < table->team_count; ++i) out.push_back(&table->rows[i]);
  std::stable_sort(out.begin(), out.end(), [](const TABLE_ROW* a, const TABLE_ROW* b) { return a->position < b->position; });
  return out;
}

CLUB* wc_team_of_nation(int32_t nation) { return nation >= 0 ? nation_national_team(nation_at(nation)) : nullptr; }

uint8_t wc_europe_group_band(int byte, uint8_t place) {
  switch (place) {
    case 1: return 1;
    case 2: return byte == 1 ? 10 : 16;
    case 3: return 19;
    case 4: return 28;
    case 5: return 37;
    case 6: return 46;
    default: return place;
  }
}

void wc_reset_yellow_cards(uint8_t body) {
  if (RULING_BODY* b = discipline ? discipline->body(body) : nullptr) b->reset_yellow_cards(nullptr);
}

unsigned wc_move_to_front(ENTRANT* entrants, int count, const CLUB* const* wanted, int n) {
  unsigned placed = 0;
  for (int p = 0; entrants && p < n && p < count; ++p) {
    int at = -1;
    for (int i = 0; wanted[p] && i < count && at < 0; ++i)
      if (entrants[i].club == wanted[p]->id) at = i;
    if (at < 0) continue;
    std::swap(entrants[at], entrants[p]);
    placed |= 1u << p;
  }
  return placed;
}

std::vector<std::vector<CLUB*>> wc_draw_into_groups(const std::vector<CLUB*>& entrants, const std::vector<int>& sizes,
                                                    int passes, int swaps) {
  const int groups = static_cast<int>(sizes.size());
  std::vector<std::vector<CLUB*>> slots(sizes.size());
  std::vector<int> order(sizes.size());
  for (int g = 0; g < groups; ++g) order[static_cast<std::size_t>(g)] = g;
  std::size_t next = 0;
  for (int pass = 0; groups > 0 && pass < passes && next < entrants.size(); ++pass) {
    for (int k = 0; k < swaps; ++k) {
      const int a = get_random(groups);
      const int b = get_random(groups);
      std::swap(order[static_cast<std::size_t>(a)], order[static_cast<std::size_t>(b)]);
    }
    for (int g : order) {
      std::vector<CLUB*>& slot = slots[static_cast<std::size_t>(g)];
      if (next < entrants.size() && static_cast<int>(slot.size()) < sizes[static_cast<std::size_t>(g)])
        slot.push_back(entrants[next++]);
    }
  }
  return slots;
}

void wc_refresh_runners_up(const LEAGUE& comp, LEAGUE* table, const std::vector<LEAGUE*>& groups,
                           const std::vector<FIXTURE>& played, const DATE* from, const DATE* to) {
  if (!table || !table->rows) return;
  LLIST list;
  list.init();
  for (const FIXTURE& f : played) {
    const DATE d = f.date();
    if ((from && d.is_before(*from)) || (to && d.is_after(*to))) continue;
    list.append(&f, sizeof f);
  }
  int next = 0;
  for (LEAGUE* group : groups) {
    if (!group || group->team_count < 2 || next >= table->team_count) continue;
    group->sort_table();
    const std::vector<TABLE_ROW*> order = wc_rows_in_order(group);
    int32_t top[4] = {-1, -1, -1, -1};
    const int16_t k = static_cast<int16_t>(std::min<std::size_t>(4, order.size()));
    for (int i = 0; i < k; ++i) top[i] = order[static_cast<std::size_t>(i)]->club;
    // The runner-up's results against the others of the top four only.
    SUB_LEAGUE sub(k, top, -1, -1, nullptr, nullptr, comp.record_id, comp.win_points, comp.draw_points, comp.tie_breaks,
                   static_cast<int32_t>(played.size()) + 1, &list);
    const TABLE_ROW* row = sub.find_row(club_at(top[1]));
    if (!row) continue;
    TABLE_ROW copy = *row;
    copy.h2h_slot = 0;
    copy.history_slot = 0;
    copy.outcome = ROW_OUTCOME_NONE;
    table->rows[next++] = copy;
  }
  list.clear();
  table->extras.clear();
  table->sort_table();
}

bool wc_read_played_fixtures(std::FILE* f, std::vector<FIXTURE>& out, int most, const char* source) {
  int32_t count = 0;
  if (!wc_read_count<int32_t>(f, count, most, source)) return false;
  // The records must be in the file, not only promised by the count.
  const long at = std::ftell(f);
  if (at < 0 || std::fseek(f, 0, SEEK_END) != 0) return false;
  const long end = std::ftell(f);
  if (end < at || std::fseek(f, at, SEEK_SET) != 0) return false;
  if (static_cast<long>(count) * static_cast<long>(sizeof(FIXTURE)) > end - at) {
    report_failure(source, __LINE__, "more played fixtures than the file holds", FailureKind::load_game);
    return false;
  }
  std::vector<FIXTURE> fixtures(static_cast<std::size_t>(count));
  if (count > 0 && !read_fields(f, fixtures.data(), fixtures.size())) {
    report_failure(source, __LINE__, "short played fixtures", FailureKind::load_game);
    return false;
  }
  for (FIXTURE& fx : fixtures) {
    const bool sound = fx.comp_id >= 0 && fx.comp_id < db_comp_count && fx.home_id >= 0 && fx.home_id < db_club_count &&
                       fx.away_id >= 0 && fx.away_id < db_club_count;
    if (!sound) {
      report_failure(source, __LINE__, "a played fixture without its competition or clubs", FailureKind::load_game);
      return false;
    }
    if (fx.stadium_id < -1 || fx.stadium_id >= db_stadium_count) fx.stadium_id = -1;
    fx.comp_slot = fx.stadium_slot = fx.home_slot = fx.away_slot = 0;
  }
  out = std::move(fixtures);
  return true;
}

void wc_write_played_fixtures(std::FILE* f, const std::vector<FIXTURE>& played, int most) {
  if (!f) return;
  const int32_t count = static_cast<int32_t>(std::min<std::size_t>(played.size(), static_cast<std::size_t>(most)));
  wc_write(f, count);
  for (int32_t i = 0; i < count; ++i) wc_write(f, played[static_cast<std::size_t>(i)]);
}

bool wc_mark_playoff_winners(CUP* playoff, const std::vector<LEAGUE*>& groups) {
  if (!playoff || !playoff->is_complete(0, 1)) return false;
  for (int i = 0; playoff->cup_teams && i < playoff->team_count; ++i) {
    if (playoff->cup_teams[i].status != CUP_TEAM_WINNER) continue;
    const CLUB* team = club_at(playoff->cup_teams[i].club);
    for (LEAGUE* group : groups)
      if (TABLE_ROW* row = team && group ? group->find_row(team) : nullptr) row->outcome = ROW_QUALIFIED_FOR_FINALS;
  }
  return true;
}

void wc_set_group_match_slots(std::vector<ROUND_RECORD>& rounds, const WC_MATCH_SLOT (*slots)[2], int round_count) {
  for (int r = 0; r < round_count && r < static_cast<int>(rounds.size()); ++r) {
    rounds[static_cast<std::size_t>(r)].venue_rule = WC_VENUE_ROUND;
    for (int m = 0; m < 2; ++m) {
      const WC_MATCH_SLOT& s = slots[r][m];
      set_league_round_rules(rounds, r, m, s.weekday, s.slot, FEATURED_WITH_LIST, s.venue);
    }
    set_league_round_rules(rounds, r, 2, -1, -1, FEATURED_END, 0);
  }
}

void wc_set_cup_match_slots(CUP_ROUND* rounds, int round, const WC_MATCH_SLOT* ties, int count) {
  if (!rounds) return;
  for (int t = 0; t < count; ++t) CUP::set_cup_round_rules(rounds, round, t, ties[t].weekday, ties[t].slot, 3, ties[t].venue);
  if (count < CUP_MATCH_MOVES) CUP::set_cup_round_rules(rounds, round, count, -1, -1, -1, 0);
}

std::vector<CLUB*> wc_knockout_teams(const std::vector<LEAGUE*>& groups, const std::pair<int, int>* order, int count) {
  std::vector<std::vector<TABLE_ROW*>> tables;
  for (LEAGUE* g : groups) tables.push_back(wc_rows_in_order(g));
  std::vector<CLUB*> teams(static_cast<std::size_t>(std::max(count, 0)), nullptr);
  for (int k = 0; k < count; ++k) {
    const auto [g, place] = order[k];
    if (g < 0 || static_cast<std::size_t>(g) >= tables.size()) continue;
    const auto& rows = tables[static_cast<std::size_t>(g)];
    if (place >= 0 && static_cast<std::size_t>(place) < rows.size())
      teams[static_cast<std::size_t>(k)] = club_at(rows[static_cast<std::size_t>(place)]->club);
  }
  return teams;
}

CUP_STAGE* wc_build_knockout(COMP& comp, const std::vector<CLUB*>& teams, int32_t index,
                             const std::vector<CUP_ROUND>& rounds, int8_t weight, const char* source) {
  const bool complete = !teams.empty() && std::none_of(teams.begin(), teams.end(), [](CLUB* t) { return !t; });
  if (!complete || rounds.empty() || !comp.stages || index < 0 || index >= comp.stage_capacity) {
    // The slot stays empty and counts as played, so the edition still ends.
    report_failure(source, __LINE__, "the knock-out could not be built");
    return nullptr;
  }
  const std::vector<int8_t> seeds(teams.size(), 0);
  auto* stage = new CUP_STAGE(&comp, static_cast<int16_t>(teams.size()), teams.data(),
                              static_cast<int16_t>(rounds.size()), comp.record(), rounds.data(), comp.year,
                              static_cast<int8_t>(index), comp.scope, 0, weight, true, false, 0, seeds.data());
  delete comp.stages[index];
  comp.stages[index] = stage;
  stage->advance_round(0);
  return stage;
}

int wc_finals_fate_text(LEAGUE& finals, int32_t knockout_stage, int32_t club_id, int fate, int stage, int code,
                        const FIXTURE* fixture, int32_t value, int unused_3, int32_t second_value, int detailed,
                        COMP_TEXT* text) {
  if (fixture) stage = fixture->stage;
  const CLUB* club = club_at(club_id);
  if (!text || !club || (stage != knockout_stage && stage < -1) || stage > knockout_stage)
    return finals.LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  if (stage != knockout_stage) {
    if (fate != ROW_QUALIFIED_FROM_GROUP && fate != ROW_OUT_OF_CONTENTION && fate != 254)
      return finals.LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
    text->clear();
    group_qualification_text(club_id, static_cast<int16_t>(code), finals.record(), static_cast<uint8_t>(fate), detailed, text);
    return 1;
  }
  if (fixture)
    return finals.LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, detailed, text);
  const char* format = nullptr;
  switch (fate) {
    case CUP_TEAM_WINNER:
      format = "{}<%s - Team Name (e.g. Scotland)>{} win {}<%s - European Championships Name>{}";
      break;
    case CUP_TEAM_RUNNER_UP:
      format = "{}<%s - Team Name (e.g. Scotland)>{} finish runners-up in {}<%s - European Championships Name>{}";
      break;
    case CUP_TEAM_THIRD:
      format = "{}<%s - Team Name (e.g. Scotland)>{} finish third place in {}<%s - European Championships Name>{}";
      break;
    case CUP_TEAM_FOURTH:
      format = "{}<%s - Team Name (e.g. Scotland)>{} finish fourth place in {}<%s - European Championships Name>{}";
      break;
    case CUP_TEAM_OUT:
    case -1:
      format = "{}<%s - Team Name (e.g. Scotland)>{} knocked out of {}<%s - European Championships Name>{}";
      break;
    default:
      format = "{}<%s - Team Name (e.g. Scotland)>{} through to next round in {}<%s - European Championships Name>{}";
      break;
  }
  nat_fate_text(text, format, club, finals.record());
  return 1;
}

// ---- Home-and-away qualifying groups ----

namespace {
using namespace eng_cal;
// The ten group rounds: day, month, year offset, weekday, time slot.
constexpr WC_ROUND_DATE kWcEuropeRounds[10] = {
    {2, SEP, 0, ENG_SAT, AFT},  {6, SEP, 0, ENG_WED, EVE},  {7, OCT, 0, ENG_SAT, AFT}, {11, OCT, 0, ENG_WED, EVE},
    {24, MAR, 1, ENG_SAT, AFT}, {28, MAR, 1, ENG_WED, EVE}, {6, JUN, 1, ENG_WED, EVE}, {2, SEP, 1, ENG_SAT, AFT},
    {6, SEP, 1, ENG_WED, EVE},  {7, OCT, 1, ENG_SAT, AFT},
};
}  // namespace

std::unique_ptr<STAGE_CALENDAR> wc_europe_group_calendar(int year, int16_t stage_code) {
  return wc_group_calendar(kWcEuropeRounds, static_cast<int>(std::size(kWcEuropeRounds)), year, stage_code);
}

std::unique_ptr<STAGE_CALENDAR> wc_europe_playoff_calendar(int year, int16_t teams) {
  // Both dates fall in the year after the edition's: every month is before the 13th.
  const NAT_CUP_ROW row{11, OCT, ENG_WED, 11, NOV, ENG_SAT, AFT, VENUE_FLAG_HOME, 160, teams,
                        static_cast<int16_t>(teams / 2), teams, 0, 2, 4, 0, 0,
                        static_cast<int16_t>(CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES), 10, 0, 0, 0};
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = 0;
  table->cup_rounds = nat_cup_rounds(&row, 1, year, 12);
  return table;
}

LEAGUE_STAGE* wc_home_away_group(LEAGUE& parent, int32_t g, const std::vector<CLUB*>& clubs,
                                 const STAGE_CALENDAR& table, bool with_schedule, const WC_GROUP_RULES& rules) {
  const int16_t n = static_cast<int16_t>(clubs.size());
  const int16_t matches = static_cast<int16_t>(2 * (n - 1));
  auto* group = new LEAGUE_STAGE(&parent, n, clubs.data(), 2, parent.record(),
                                 with_schedule ? table.league_rounds.data() : nullptr,
                                 with_schedule ? static_cast<int16_t>(table.league_rounds.size()) : int16_t{0},
                                 parent.win_points, parent.draw_points, parent.fixture_kind, rules.tie_breaks,
                                 rules.places, parent.year, static_cast<int8_t>(g), table.stage_code, rules.weight,
                                 parent.scope, 0, rules.flags, matches, 0, PRIZE_NONE);
  if (!with_schedule) {
    group->calendar = table.league_rounds;
    group->calendar_count = static_cast<int16_t>(group->calendar.size());
  }
  return group;
}

bool wc_build_home_away_groups(LEAGUE& comp, const std::vector<std::vector<CLUB*>>& slots, int32_t last_group,
                               bool with_schedules, const WC_GROUP_RULES& rules, const char* source) {
  if (slots.empty() || slots[0].size() < 2) {
    report_failure(source, __LINE__, "the first group is empty");
    return false;
  }
  comp.free_table();
  comp.team_count = static_cast<int16_t>(slots[0].size());
  comp.match_rounds = -1;
  for (int i = 0; i < comp.team_count; ++i) comp.set_table_row(i, slots[0][static_cast<std::size_t>(i)], 0);
  comp.season_complete = 0;
  if (with_schedules) {
    comp.announce_groups();
    if (!comp.build_schedule()) {
      report_failure(source, __LINE__, "the first group has no schedule");
      return false;
    }
  }
  if (!comp.sort_table()) {
    report_failure(source, __LINE__, "the first group could not be sorted");
    return false;
  }
  for (int32_t g = 0; g <= last_group && static_cast<std::size_t>(g + 1) < slots.size(); ++g) {
    if (!comp.stages || g >= comp.stage_capacity) break;
    delete comp.stages[g];
    comp.stages[g] = nullptr;
    comp.last_stage = g;
    const std::vector<CLUB*>& clubs = slots[static_cast<std::size_t>(g + 1)];
    std::unique_ptr<STAGE_CALENDAR> table = comp.get_calendar(g);
    if (clubs.size() < 2 || !table) {
      report_failure(source, __LINE__, "a group is short of teams");
      continue;
    }
    LEAGUE_STAGE* group = wc_home_away_group(comp, g, clubs, *table, with_schedules, rules);
    comp.stages[g] = group;
    if (with_schedules) group->announce_groups();
  }
  return true;
}

void wc_build_runners_up_stage(LEAGUE& comp, int32_t index, int16_t groups, int16_t stage_code,
                               const int8_t tie_breaks[4]) {
  if (!comp.stages || index < 0 || index >= comp.stage_capacity) {
    report_failure("wc_groups", __LINE__, "no slot for the runners-up table");
    return;
  }
  static constexpr int8_t kNoPlaces[4] = {0, 0, 0, 0};
  delete comp.stages[index];
  comp.stages[index] = new LEAGUE_STAGE(&comp, groups, nullptr, 2, comp.record(), nullptr, 0, comp.win_points,
                                        comp.draw_points, comp.fixture_kind, tie_breaks, kNoPlaces, comp.year,
                                        static_cast<int8_t>(index), stage_code, 0, comp.scope, 0, LEAGUE_PROMOTION, 0,
                                        0, PRIZE_NONE);
  comp.last_stage = index;
}

bool wc_fixed_groups(const int32_t* const (*rows)[6], int count, std::vector<std::vector<CLUB*>>& groups,
                     const char* source) {
  std::vector<std::vector<CLUB*>> out(static_cast<std::size_t>(std::max(count, 0)));
  for (int g = 0; g < count; ++g)
    for (const int32_t* nation : rows[g]) {
      if (!nation) continue;
      CLUB* team = wc_team_of_nation(*nation);
      if (!team) {
        report_failure(source, __LINE__, "a nation of the fixed groups has no national team");
        return false;
      }
      out[static_cast<std::size_t>(g)].push_back(team);
    }
  groups = std::move(out);
  return true;
}

void wc_fill_group_match(const LEAGUE& comp, FIXTURE& f, int32_t g, int16_t stage_code, const DATE& date,
                         const CLUB* home, const CLUB* away) {
  f.stage = static_cast<int8_t>(g);
  f.stage_code = stage_code;
  f.year = static_cast<int16_t>(date.get_year());
  f.day = static_cast<int16_t>(date.get_day_of_year());
  const int weekday = date.get_weekday();
  f.time_slot = static_cast<int8_t>(weekday == ENG_SAT || weekday == ENG_SUN ? AFT : EVE);
  // The calendar round the match falls in or after.
  f.round_index = 0;
  for (int r = 0; r < static_cast<int>(comp.calendar.size()); ++r)
    if (!comp.round_date(r).is_after(date)) f.round_index = static_cast<int16_t>(r);
  f.home_id = home->id;
  f.away_id = away->id;
  // A known match stays on its day.
  f.rules = static_cast<int16_t>(f.rules | FIXTURE_RULE_PREFERRED_DAY_TRIED);
  if (stadium_manager)
    stadium_manager->choose_venue(VENUE_FLAG_HOME, &f, -1);
  else
    f.stadium_id = home->stadium;
}

// ---- Finals tournaments ----

bool wc_is_entrant(const COMP& comp, const CLUB* team) {
  for (int i = 0; team && comp.entrants && i < comp.entrant_count && i < comp.entrant_capacity; ++i)
    if (comp.entrants[i].club == team->id) return true;
  return false;
}

std::vector<CLUB*> wc_entrant_teams(const COMP& comp) {
  std::vector<CLUB*> out;
  for (int i = 0; comp.entrants && i < comp.entrant_count && i < comp.entrant_capacity; ++i)
    out.push_back(club_at(comp.entrants[i].club));
  return out;
}

bool wc_check_finals_lists(COMP& comp, int capacity, int stages, bool& made, const char* source) {
  made = false;
  if (comp.entrant_capacity != capacity || comp.entrant_count > capacity || comp.entrant_count < 0 ||
      (comp.entrants == nullptr && comp.entrant_count > 0) || comp.stage_capacity != stages) {
    report_failure(source, __LINE__, "the finals' entrants or stages do not fit", FailureKind::load_game);
    return false;
  }
  if (!comp.entrants) {
    comp.entrants = new ENTRANT[static_cast<std::size_t>(capacity)];
    for (int i = 0; i < capacity; ++i) comp.entrants[i] = {-1, 0, 0};
    made = true;
  }
  return true;
}

bool wc_build_finals_groups(LEAGUE& comp, const std::vector<std::vector<CLUB*>>& groups, int group_teams,
                            const int8_t places[4], int16_t group_rounds, const char* source) {
  if (groups.empty() || groups[0].size() != static_cast<std::size_t>(group_teams) || comp.calendar.empty()) {
    report_failure(source, __LINE__, "group A could not be built");
    return false;
  }
  comp.free_table();
  comp.team_count = static_cast<int16_t>(group_teams);
  for (int i = 0; i < group_teams; ++i) comp.set_table_row(i, groups[0][static_cast<std::size_t>(i)], 0);
  comp.match_rounds = -1;
  comp.announce_groups();
  if (!comp.build_schedule()) {
    report_failure(source, __LINE__, "group A could not be scheduled");
    return false;
  }
  comp.sort_table();
  const int32_t slots = static_cast<int32_t>(groups.size());
  if (!comp.stages || comp.stage_capacity < slots) {
    report_failure(source, __LINE__, "no stage slots for the groups");
    return false;
  }
  for (int32_t i = 0; i + 1 < slots; ++i) {
    const std::vector<CLUB*>& teams = groups[static_cast<std::size_t>(i + 1)];
    std::unique_ptr<STAGE_CALENDAR> table = comp.get_calendar(i);
    comp.last_stage = i;
    if (teams.size() != static_cast<std::size_t>(group_teams) || !table) {
      // The slot stays empty and counts as played, so the edition still ends.
      report_failure(source, __LINE__, "a group could not be built");
      continue;
    }
    auto* built = new LEAGUE_STAGE(&comp, static_cast<int16_t>(group_teams), teams.data(), comp.round_count,
                                   comp.record(), table->league_rounds.data(),
                                   static_cast<int16_t>(table->league_rounds.size()), comp.win_points, comp.draw_points,
                                   comp.fixture_kind, comp.tie_breaks, places, comp.year, static_cast<int8_t>(i),
                                   table->stage_code, comp.weight, comp.scope, comp.fixture_rules, comp.league_flags,
                                   group_rounds, 0, PRIZE_NONE);
    delete comp.stages[i];
    comp.stages[i] = built;
    built->announce_groups();
  }
  return true;
}

bool wc_read_pot_table(std::FILE* f, WC_POT_ENTRY* out, int count, uint8_t last_pot, bool taken, const char* source) {
  std::vector<WC_POT_ENTRY> read(static_cast<std::size_t>(std::max(count, 0)));
  for (WC_POT_ENTRY& p : read) {
    int32_t club = -1;
    uint8_t pot = 0;
    if (!wc_read_club_indexes(f, &club, 1, true, source)) return false;
    if (!wc_read_bounded<uint8_t>(f, pot, 0, 255, source, "short pot table")) return false;
    if (pot > last_pot && !(taken && pot == WC_POT_TAKEN)) {
      report_failure(source, __LINE__, "a pot code out of range", FailureKind::load_game);
      return false;
    }
    p = {club, pot};
  }
  std::copy(read.begin(), read.end(), out);
  return true;
}

void wc_finals_knockout_honours(COMP& comp, CUP* knockout, const CLUB* club, int outcome, const FIXTURE* fixture,
                                uint8_t* audience, int8_t low, int16_t steps, uint8_t winner_audience) {
  const COMP_RECORD* rec = comp.record();
  const MATCH_RECORD* match = knockout ? knockout->deciding_match() : nullptr;
  switch (outcome) {
    case CUP_TEAM_IN: {
      int r = -1;
      for (int k = 0; knockout && fixture && k < knockout->round_count; ++k)
        if (knockout->rounds[k].round_index == fixture->round_index) r = k;
      const bool next = r >= 0 && r + 1 < knockout->round_count &&
                        knockout->rounds[r + 1].round_code != ROUND_THIRD_PLACE;
      if (staff_records && next)
        staff_records->add_final_position(club, rec, comp.year, knockout->rounds[r + 1].round_code,
                                          scale_progress(low, 100, static_cast<int16_t>(r), steps));
      return;
    }
    case CUP_TEAM_WINNER:
      if (staff_records && fixture) staff_records->add_cup_win(club, fixture, match);
      if (audience) *audience = winner_audience;
      break;
    case CUP_TEAM_RUNNER_UP:
      if (staff_records && fixture) staff_records->add_runner_up(club, fixture, match);
      break;
    case CUP_TEAM_THIRD:
      if (staff_records && fixture) staff_records->add_third_place(club, fixture, match);
      break;
    case CUP_TEAM_FOURTH:
      break;
    case CUP_TEAM_OUT:
    case -1: {
      // A beaten semi-finalist plays on in a third-place match.
      const CUP_TEAM* entry = knockout ? knockout->find_cup_team(club) : nullptr;
      if (entry && entry->status != CUP_TEAM_OUT) return;
      if (staff_records && fixture) staff_records->add_round_reached(club, rec, comp.year, fixture->round_code);
      break;
    }
    default:
      return;
  }
  wc_zone_release(club);
}
