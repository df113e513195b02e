/*
 * Drives a national-team tournament from the data of its table, idle until the draw date.
 * daily_update() then runs draw(), in which the derived class's choose_entrants() and
 * form_groups() supply the teams and rank_teams() comes between them. From there the league's own
 * daily work takes over, and advance_stage() turns the group tables into a knock-out through
 * knockout_entrants(). The draw's steps share entrant_list, which is emptied before the groups are
 * built; `rows` being set is what marks an edition as drawn. A draw that is too late or fails
 * moves the object on to its next edition.
 */
#include "comp/international/continental_cup.h"

#include <algorithm>
#include <cstring>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup.h"
#include "comp/cup_texts.h"
#include "comp/host_country.h"
#include "comp/international/wc_zone.h"
#include "comp/international/wc_zone_league.h"
#include "comp/league_stage.h"
#include "database/club_names.h"
#include "database/database.h"
#include "match/ruling_body.h"
#include "people/national_teams.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {
// Also the stride between two groups' slots in get_calendar(), so each group's block in a table's
// group_slots must cover exactly three rounds.
constexpr int kCcGroupRounds = 3;
constexpr int8_t kCcWeight = 15;
constexpr int8_t kCcPlaces[4] = {2, 0, 0, 0};
constexpr int16_t kCcFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT;  // 0x28: no champions, the first two go on
constexpr int8_t kCcDrawWeekday = 5;
}  // namespace

// ---- The draw's shared orders ----

std::vector<std::vector<CLUB*>> nc_stride_groups(const std::vector<CLUB*>& list, int groups) {
  // A count of zero or less gives an empty result, and the loop's own test on `groups` keeps the
  // modulo from dividing by zero. With 2 groups, entries 0, 2, 4 go to the first and 1, 3, 5 to
  // the second.
  std::vector<std::vector<CLUB*>> out(static_cast<std::size_t>(std::max(groups, 0)));
  for (std::size_t i = 0; groups > 0 && i < list.size(); ++i) out[i % static_cast<std::size_t>(groups)].push_back(list[i]);
  return out;
}

std::vector<std::vector<CLUB*>> nc_pot_groups(const std::vector<CLUB*>& list, int groups, int group_size) {
  std::vector<std::vector<CLUB*>> out(static_cast<std::size_t>(std::max(groups, 0)));
  // Too short a list returns the right number of groups but leaves them empty; draw() notices by
  // their size and reports it.
  if (groups <= 0 || group_size <= 0 || list.size() < static_cast<std::size_t>(groups * group_size)) return out;
  // One mark per list entry. When group g draws from a pot, just g of its `groups` members are
  // taken, so a free one remains and the redraw loop ends. With 4 groups, pot 1 is entries 4 to 7.
  std::vector<bool> taken(static_cast<std::size_t>(groups * group_size), false);
  for (int g = 0; g < groups; ++g) {
    for (int pot = 0; pot < group_size; ++pot) {
      // Drawn again until a member of the pot not yet taken comes up.
      int at = pot * groups + static_cast<int>(get_random(groups));
      while (taken[static_cast<std::size_t>(at)]) at = pot * groups + static_cast<int>(get_random(groups));
      taken[static_cast<std::size_t>(at)] = true;
      out[static_cast<std::size_t>(g)].push_back(list[static_cast<std::size_t>(at)]);
    }
  }
  return out;
}

void nc_sort_by_reputation(std::vector<CLUB*>& teams) {
  std::stable_sort(teams.begin(), teams.end(),
                   [](const CLUB* a, const CLUB* b) { return compare_reputation_desc(a, b) < 0; });
}

// ---- Construction and editions ----

int16_t CONTINENTAL_CUP::first_edition_year(CC_FIRST_YEAR rule, int from) {
  int y = from;
  switch (rule) {
    case CC_FIRST_YEAR::even_after:
      // Starts a year later so that an even year moves on too: 2002 gives 2004, while the other
      // rules may keep the year they are given.
      y = from + 1;
      while (y % 2 != 0) ++y;
      break;
    case CC_FIRST_YEAR::divisible_by_4:
      while (y % 4 != 0) ++y;
      break;
    case CC_FIRST_YEAR::odd_from:
      while (y % 2 == 0) ++y;
      break;
    case CC_FIRST_YEAR::even_from_2002:
      // The floor comes before the parity step: 1999 is raised to 2002 and stays there, 2003
      // becomes 2004.
      y = std::max(from, 2002);
      while (y % 2 != 0) ++y;
      break;
  }
  return static_cast<int16_t>(y);
}

// The table is kept by reference and must outlive the tournament. Virtual calls made in this body
// reach this class's versions, not a derived one's, so nothing here may lead to choose_entrants()
// or form_groups(), which are still pure at this point.
CONTINENTAL_CUP::CONTINENTAL_CUP(int16_t game_year, COMP_RECORD* rec, const CONT_CUP_TABLE& table) : table_(table) {
  record_id = rec ? rec->id : -1;
  year = first_edition_year(table_.first_year, game_year);
  chain_prev = chain_next = -1;
  scope = SCOPE_NATIONAL_TEAMS;
  ruling_body = RB_INDEX_INTERNATIONAL;
  weight = kCcWeight;
  // Without a record the object stays a shell with its year and scope but no stages, statistics or
  // calendar; daily_update() turns back at once for it.
  if (!rec) return;
  // A loaded edition keeps its state as read; any other result falls through and the edition is
  // built afresh.
  if (load_from_disk(1) == 1) return;
  free_table();
  free_stages();
  // Group A is the league itself, so the other groups and the knock-out together need exactly
  // `groups` slots. With 4 groups, stages 0 to 2 are B to D and stage 3 is the knock-out.
  stage_capacity = table_.groups;
  stages = new COMP*[static_cast<std::size_t>(stage_capacity)]();
  last_stage = -1;
  parent_stage = -1;
  league_flags = kCcFlags;
  if (setup_edition() != 1) report_failure(table_.source, __LINE__, "the tournament could not be set up");
  if (!stats) stats = new COMP_STATS(this);
}

CONTINENTAL_CUP::~CONTINENTAL_CUP() { wc_free_league(*this); }

// Run for the first edition and again by next_edition(), so it sets each value anew. The shared
// international rules come first and the tournament's own values after them, so that these stand.
// Returns 1 on success, 0 without a calendar for group A.
int CONTINENTAL_CUP::setup_edition() {
  wc_set_international_rules(*this, 1);
  weight = kCcWeight;
  ruling_body = RB_INDEX_INTERNATIONAL;
  std::memcpy(tie_breaks, table_.tie_breaks, sizeof tie_breaks);
  set_place_counts(*this, kCcPlaces);
  league_flags = kCcFlags;
  prize_mode = PRIZE_NONE;
  stage_code = table_.first_group_code;
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1);
  if (!table) return 0;
  take_calendar(*table);
  stage_code = table->stage_code;
  return 1;
}

void CONTINENTAL_CUP::next_edition() {
  clear_edition(table_.groups);
  entrant_list.clear();
  // The year must move before setup_edition(), which dates the group rounds from it. With a step
  // of 2, the 2002 edition becomes 2004.
  year = static_cast<int16_t>(year + table_.step);
  if (setup_edition() != 1) report_failure(table_.source, __LINE__, "the next edition could not be set up");
}

DATE CONTINENTAL_CUP::draw_date() const {
  // The offset lets the draw fall in another year than the edition: -1 with a 2004 edition draws
  // in 2003.
  return DATE(table_.draw_day, table_.draw_month, year + table_.draw_year_offset, kCcDrawWeekday);
}

// ---- Teams ----

CLUB* CONTINENTAL_CUP::team_of(int32_t nation) const {
  // A negative index means no nation, which is what host_teams() passes on when there is no host
  // or cohost.
  const NATION* n = nation >= 0 ? nation_at(nation) : nullptr;
  if (!n) return nullptr;
  if (!table_.second_teams) return nation_national_team(n);
  CLUB* second = nation_second_team(n);
  // A club that does not pass as a second national team is refused, so the caller gets none
  // instead of a wrong side.
  return second && is_second_national_team(second) ? second : nullptr;
}

// The host comes before the cohost. A nation without a team for this tournament is skipped, and a
// team named twice is listed once.
std::vector<CLUB*> CONTINENTAL_CUP::host_teams() const {
  std::vector<CLUB*> out;
  int32_t host = -1, cohost = -1;
  if (!host_country || !table_.competition) return out;
  host_country->get_host(*table_.competition, year, &host, &cohost, 0);
  for (int32_t n : {host, cohost})
    if (CLUB* t = team_of(n); t && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
  return out;
}

bool CONTINENTAL_CUP::of_continent(const NATION* nation, int32_t continent) {
  return nation && is_key_record(continent, nation->continent);
}

// ---- The draw ----

bool CONTINENTAL_CUP::daily_update(const DATE& date, int flag) {
  if (!record()) return false;
  if (!drawn()) {
    // Until the draw the league's daily update is not reached, since there is no table for it to
    // work on. Calls carrying another flag are ignored even when the date has come.
    if (date.is_before(draw_date()) || flag != table_.draw_flag) return false;
    // A game that starts after the draw date draws at once while the groups are still to
    // come; one that starts later leaves this edition unplayed, as does a draw that fails
    // (reported once): the next edition waits for its own draw date.
    const bool in_time = calendar_count > 0 && date.is_before(round_date(0));
    // draw() is not tried once the first round has started. next_edition() moves the year on, so a
    // failed draw is not repeated the next day.
    if (!in_time || !draw()) {
      next_edition();
      return false;
    }
  }
  // Reached on the day of the draw as well, straight after the groups are built.
  return LEAGUE::daily_update(date, flag);
}

// The order matters: ranking needs the chosen entrants, and form_groups() must read the list after
// rank_teams() has had its chance to shuffle it.
bool CONTINENTAL_CUP::draw() {
  entrant_list.clear();
  if (!choose_entrants()) {
    // A choice that failed halfway may have left teams in the list; they must not reach a later
    // draw.
    entrant_list.clear();
    return false;
  }
  rank_teams();
  const std::vector<std::vector<CLUB*>> groups = form_groups();
  entrant_list.clear();
  // Checks both the number of groups and the size of each before anything is built, so a short
  // result from the group helpers ends here and not in a lopsided schedule.
  bool whole = groups.size() == static_cast<std::size_t>(table_.groups);
  for (const auto& g : groups) whole = whole && g.size() == static_cast<std::size_t>(table_.group_size);
  if (!whole) {
    report_failure(table_.source, __LINE__, "the groups could not be drawn");
    return false;
  }
  // In a single round-robin a team meets each other member once, so 4 teams need 3 rounds.
  if (!build_groups(groups, kCcPlaces, kCcWeight, static_cast<int16_t>(table_.group_size - 1), table_.source)) return false;
  nc_reset_yellow_cards(ruling_body);
  return true;
}

void CONTINENTAL_CUP::rank_teams() {
  if (!stats) {
    report_failure(table_.source, __LINE__, "no statistics to rank the entrants in");
    return;
  }
  // The table's expected_places must hold this many bytes: 4 groups of 4 read 16 of them.
  const std::size_t count = static_cast<std::size_t>(table_.groups) * static_cast<std::size_t>(table_.group_size);
  const std::vector<CLUB*> ranked = nc_rank_by_reputation(*this, entrant_list, table_.expected_places, count);
  // The first teams' competition slots: the tournament is the nation's current one.
  for (std::size_t i = 0; i < ranked.size() && i < count; ++i)
    if (ranked[i] && !table_.second_teams && national_teams) national_teams->enter_competition(ranked[i]->nation, record());
  // Shuffling comes last: the expected places have been handed out by then, and what changes is
  // the order in which form_groups() finds the teams.
  if (table_.shuffle_after_ranking && !entrant_list.empty())
    shuffle_pointers(entrant_list.data(), static_cast<int16_t>(entrant_list.size()));
}

// ---- The knock-out ----

std::vector<CLUB*> CONTINENTAL_CUP::best_thirds() {
  std::vector<const TABLE_ROW*> thirds;
  for (int g = 0; g < table_.groups; ++g) {
    const std::vector<TABLE_ROW*> order = nc_sorted_rows(group_table(g));
    // Index 2 is third place. A group with fewer than three rows adds nothing, so the result can
    // be shorter than the number of groups.
    if (order.size() > 2) thirds.push_back(order[2]);
  }
  // By points, then the first tie-break (goal difference), as a table of the three would.
  std::stable_sort(thirds.begin(), thirds.end(), [](const TABLE_ROW* a, const TABLE_ROW* b) {
    // Points decide before goals: 4 points at 0 rank above 3 points at +5. Teams level on both
    // keep their group order, A first, because the sort is stable.
    if (a->overall.points != b->overall.points) return a->overall.points > b->overall.points;
    return a->overall.goals_for - a->overall.goals_against > b->overall.goals_for - b->overall.goals_against;
  });
  std::vector<CLUB*> out;
  for (const TABLE_ROW* r : thirds) out.push_back(club_at(r->club));
  return out;
}

// Builds the list afresh from the tables at each call, and the optional shuffle is random, so two
// calls may differ in order. build_knockout_stage() therefore calls it once and uses that one list
// throughout.
std::vector<CLUB*> CONTINENTAL_CUP::knockout_entrants() {
  std::vector<CLUB*> thirds;
  bool thirds_read = false;
  std::vector<CLUB*> out;
  for (int k = 0; k < table_.knockout_teams; ++k) {
    const NC_PLACE& p = table_.knockout_places[k];
    if (p.group == NC_BEST_THIRD) {
      // The thirds are worked out at the first entry that asks for one and then reused.
      if (!thirds_read) thirds = best_thirds();
      thirds_read = true;
      // A rank with no team behind it adds an empty entry, so that the later entries keep their
      // positions in the list.
      out.push_back(static_cast<std::size_t>(p.place) < thirds.size() ? thirds[static_cast<std::size_t>(p.place)]
                                                                      : nullptr);
    } else {
      out.push_back(nc_table_place(group_table(p.group), p.place));
    }
  }
  if (table_.shuffle_knockout && !out.empty()) shuffle_pointers(out.data(), static_cast<int16_t>(out.size()));
  return out;
}

void CONTINENTAL_CUP::build_knockout_stage() {
  nc_reset_yellow_cards(ruling_body);
  const std::vector<CLUB*> teams = knockout_entrants();
  // Runs before the thirds are released below, so a derived class settles its groups while those
  // teams are still held.
  settle_group_outcomes(teams);
  // A third-placed team that did not go on leaves the tournament now.
  for (int g = 0; g < table_.groups; ++g)
    if (CLUB* third = nc_table_place(group_table(g), 2);
        third && table_.group_size > 3 && std::find(teams.begin(), teams.end(), third) == teams.end() &&
        std::any_of(table_.knockout_places, table_.knockout_places + table_.knockout_teams,
                    [](const NC_PLACE& p) { return p.group == NC_BEST_THIRD; }))
      wc_zone_release(third);
  // The list fixes who is in the first round; the knock-out goes into the slot right after the
  // last group's.
  build_knockout(knockout_stage(), teams, table_.knockout_rounds, kCcWeight, table_.source);
}

void CONTINENTAL_CUP::advance_stage() {
  // The groups need no building here, because draw() has already made them together; just the step
  // into the knock-out creates a stage.
  if (next_stage_is_knockout(knockout_stage(), table_.source)) build_knockout_stage();
}

void CONTINENTAL_CUP::record_winners() {
  if (table_.record_winners) table_.record_winners(this);
  // Undoes the entry made in rank_teams(), under the same condition: second teams were never
  // entered.
  if (!table_.second_teams && national_teams) national_teams->remove_competition(record());
}

// ---- Calendars ----

std::unique_ptr<STAGE_CALENDAR> CONTINENTAL_CUP::get_calendar(int32_t stage) {
  // Stage -1 is group A, so the group index is one higher. Each group owns a block of 3 rounds of
  // slots: at 2 slots a round, stage 1 is group C and its block starts at 2 * 3 * 2 = 12.
  if (stage >= -1 && stage < knockout_stage()) {
    const int g = stage + 1;
    return nc_group_calendar(table_.group_rounds, kCcGroupRounds, year,
                             static_cast<int16_t>(table_.first_group_code + g),
                             table_.group_slots + g * kCcGroupRounds * table_.slots_per_round, table_.slots_per_round);
  }
  if (stage != knockout_stage()) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  table->stage_code = 0;
  // The table keeps each calendar row beside its slots, but nat_cup_rounds() takes rows lying one
  // after another, so they are copied out first.
  std::vector<NAT_CUP_ROW> rows;
  for (int r = 0; r < table_.knockout_rounds; ++r) rows.push_back(table_.knockout[r].row);
  table->cup_rounds = nat_cup_rounds(rows.data(), static_cast<int>(rows.size()), year, eng_cal::JAN);
  for (int r = 0; r < table_.knockout_rounds && r < static_cast<int>(table->cup_rounds.size()); ++r)
    if (table_.knockout[r].ties)
      nc_set_tie_slots(table->cup_rounds.data(), r, table_.knockout[r].ties, table_.knockout[r].tie_count);
  return table;
}

// ---- Outcomes, honours and texts ----

void CONTINENTAL_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Group places are turned into the table's outcome bands before they are stored; knock-out
  // outcomes pass through as given.
  if (stage != knockout_stage()) nc_band_group_outcome(table_.outcome, table_.group_size, first, second, third);
  LEAGUE::set_team_outcome(club, stage, first, second, third);
}

// Settles a team's group or knock-out result. Any stage but the knock-out counts as a group, -1
// included, and the return value is 0 on each path.
int CONTINENTAL_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t* result_kind,
                                          const FIXTURE* fixture, int) {
  if (!club) return 0;
  if (stage != knockout_stage()) {
    // A third-placed team may still go on as one of the best thirds: the knock-out's
    // builder lets it go if not.
    const bool may_go_on = std::any_of(table_.knockout_places, table_.knockout_places + table_.knockout_teams,
                                       [](const NC_PLACE& p) { return p.group == NC_BEST_THIRD; }) &&
                           group_place(club) == 2;
    // The last argument is false for a third that may still go on: build_knockout_stage() decides
    // about that team once all the groups can be compared.
    nc_group_honours(*this, club, outcome, table_.group_through_round, 25, !table_.second_teams && !may_go_on);
    return 0;
  }
  const NC_KNOCKOUT_HONOURS rules{table_.progress_low, table_.progress_steps, table_.third_place_honour, table_.winner_result_kind, !table_.second_teams};
  // The cast gives null when the slot holds no cup, and the helper is handed that null.
  nc_knockout_honours(*this, dynamic_cast<CUP*>(get_stage(knockout_stage())), club, outcome, result_kind, fixture,
                      rules);
  return 0;
}

int CONTINENTAL_CUP::club_fate_text(int32_t club_id, int fate, int stage, int code, const FIXTURE* fixture,
                                    int32_t value, int unused_3, int32_t second_value, int long_form,
                                    COMP_TEXT* text) {
  // A fixture knows its own stage, which takes precedence over the one passed in.
  if (fixture) stage = fixture->stage;
  const CLUB* club = club_at(club_id);
  if (!text || !club || stage < -1 || stage > knockout_stage())
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, long_form, text);
  if (stage != knockout_stage()) {
    // The short form of going through uses the table's own wording; the long form drops to the
    // general group text below.
    if (fate == ROW_QUALIFIED_FROM_GROUP && !long_form) {
      text->clear();
      nat_fate_text(text, table_.group_through_text, club, nullptr);
      return 1;
    }
    if (fate != ROW_QUALIFIED_FROM_GROUP && fate != ROW_OUT_OF_CONTENTION && fate != 254)
      return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, long_form, text);
    text->clear();
    group_qualification_text(club_id, static_cast<int16_t>(code), record(), static_cast<uint8_t>(fate), long_form,
                             text);
    return 1;
  }
  // The long text about a particular match is left to the league; the remaining knock-out cases
  // get a short format chosen by the fate.
  if (fixture && long_form)
    return LEAGUE::club_fate_text(club_id, fate, stage, code, fixture, value, unused_3, second_value, long_form, text);
  nat_fate_text(text, nc_knockout_fate_format(fate), club, record());
  return 1;
}
