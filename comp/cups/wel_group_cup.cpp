/*
 * Plays a group phase followed by a knock-out of eight inside one competition object. The object's
 * own league table is the first group, the other groups are league stages and the last stage slot
 * is kept for the knock-out. start_edition deals entrant_list out to the groups, advance_stage
 * later builds the knock-out from knockout_clubs, and next_edition clears everything and begins
 * again a year on. Loading replaces start_edition when a good save exists; otherwise construct
 * builds a fresh edition.
 */
#include "comp/cups/wel_group_cup.h"

#include <algorithm>

#include "comp/comp_file.h"
#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr int8_t kWelGroupWeight = 12;
constexpr int16_t kWelGroupFlags = 40;
}  // namespace

// Calendar, ranking and staff honours all take the rounds from here, so they agree on dates and
// numbers of ties.
std::vector<CUP_ROUND> wel_knockout_rounds(const WEL_GROUP_CUP_RULES& rules, int year) {
  return eng_cup_rounds(rules.knockout, 3, year);
}

// The constructor only sets fields. Tables and stages appear once construct() is called on the
// finished object.
WEL_GROUP_CUP::WEL_GROUP_CUP(int16_t edition_year, COMP_RECORD* record, const WEL_GROUP_CUP_RULES& cup_rules)
    : rules(cup_rules) {
  year = edition_year;
  record_id = record ? record->id : -1;
  subs_named = 5;
  subs_allowed = 3;
  ruling_body = rules.ruling_body;
  weight = kWelGroupWeight;
}

WEL_GROUP_CUP::~WEL_GROUP_CUP() {
  free_stages();
  free_table();
  delete stats;
  stats = nullptr;
}

int WEL_GROUP_CUP::setup_edition() {
  round_count = 2;
  win_points = 3;
  draw_points = 1;
  fixture_kind = 4;
  scope = SCOPE_NATION_CLUBS;
  for (int i = 0; i < 4; ++i) tie_breaks[i] = rules.tie_breaks[i];
  top_places = 1;
  top_playoff_places = bottom_playoff_places = bottom_places = 0;
  chain_prev = chain_next = -1;
  weight = kWelGroupWeight;
  league_flags = kWelGroupFlags;
  prize_pot = 100000;
  // Stage -1 is the cup's own group; its calendar is taken into this object, while the other
  // stages receive theirs when they are built.
  if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1)) {
    take_calendar(*table);
    stage_code = table->stage_code;
  }
  return 1;
}

std::unique_ptr<STAGE_CALENDAR> WEL_GROUP_CUP::get_calendar(int32_t stage) {
  if (stage < -1 || stage > knockout_stage()) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  if (stage == knockout_stage()) {
    table->league = false;
    table->stage_code = 0;
    table->cup_rounds = wel_knockout_rounds(rules, year);
    return table;
  }
  table->league = true;
  // The cup's own group gets first_code itself (stage -1), stage 0 gets first_code + 1, and so on.
  table->stage_code = static_cast<int16_t>(rules.first_code + 1 + stage);
  // Six rounds let a group meet twice whether it has four clubs or three with one resting.
  table->league_rounds.assign(6, empty_round_record());
  for (int i = 0; i < 6; ++i) {
    const int month = rules.group_days[i][1];
    // Months before July belong to the next calendar year: in the 2000 edition an October date
    // falls in 2000 and a February date in 2001.
    set_league_round_date(table->league_rounds, i, rules.group_days[i][0], month, month < JUL ? 1 : 0,
                          rules.group_weekday, EVE, year, 0);
  }
  return table;
}

// Group -1 is the cup's own table. With six groups of three it takes places 0, 6 and 12, and group
// 0 takes 1, 7 and 13, so no place is dealt twice.
std::vector<int> WEL_GROUP_CUP::group_places(int group) const {
  // Group g takes places g + 1, g + 1 + groups, ..: one club from each band of the list.
  std::vector<int> places;
  for (int k = 0; k < rules.group_size; ++k) places.push_back(group + 1 + k * rules.groups);
  return places;
}

// Needs the stage array and a filled entrant_list. The group's places in that list are emptied as
// its clubs are taken.
bool WEL_GROUP_CUP::build_group(int stage) {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
  if (!table || !stages || stage < 0 || stage >= stage_capacity) {
    report_failure(rules.source, __LINE__);
    return false;
  }
  std::vector<CLUB*> clubs;
  for (int p : group_places(stage)) {
    clubs.push_back(entrant_list[static_cast<std::size_t>(p)]);
    entrant_list[static_cast<std::size_t>(p)] = nullptr;
  }
  const int8_t places[4] = {1, 0, 0, 0};
  auto* group = new LEAGUE_STAGE(this, rules.group_size, clubs.data(), 2, record(), table->league_rounds.data(),
                                 static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points,
                                 fixture_kind, tie_breaks, places, year, static_cast<int8_t>(stage), table->stage_code,
                                 weight, SCOPE_NATION_CLUBS, 0, league_flags, -1, 0, PRIZE_NONE);
  stages[stage] = group;
  // After the last group this stands one below the knock-out's slot, so the next advance_stage
  // steps onto the knock-out.
  last_stage = stage;
  group->announce_groups();
  return true;
}

bool WEL_GROUP_CUP::start_edition() {
  // The flag stays false until every group is built, so an edition that fails on the way is not
  // written by save_to_disk.
  complete = false;
  parent_stage = -1;
  last_stage = -1;
  league_flags = kWelGroupFlags;
  free_stages();
  // The trailing parentheses set all slots to null, so the knock-out's slot reads as empty until
  // it is built.
  stages = new COMP*[static_cast<std::size_t>(rules.groups)]();
  stage_capacity = rules.groups;
  match_rounds = -1;
  season_complete = 0;
  results_recorded = 0;
  // A list with empty places would leave holes in the groups: the cup is not run.
  if (!choose_entrants()) return false;
  // The statistics are created once and kept; next_edition moves them on to the new season.
  if (!stats) stats = new COMP_STATS(this);
  // This has to run before the groups are built, because they empty the places of entrant_list
  // that the ranking reads.
  rank_teams();
  setup_edition();
  free_table();
  // The row count must be set before make_rows and the set_table_row calls that fill the rows.
  team_count = rules.group_size;
  make_rows();
  int row = 0;
  for (int p : group_places(-1)) {
    set_table_row(row++, entrant_list[static_cast<std::size_t>(p)], 0);
    entrant_list[static_cast<std::size_t>(p)] = nullptr;
  }
  if (!build_schedule()) {
    report_failure(rules.source, __LINE__);
    return false;
  }
  sort_table();
  for (int s = 0; s < knockout_stage(); ++s)
    if (!build_group(s)) return false;
  complete = true;
  return true;
}

void WEL_GROUP_CUP::construct() {
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  start_edition();
}

int WEL_GROUP_CUP::load_from_disk(int flag) {
  // load_own_fields raises this flag during the base load. It turns a result of 1 into 0, and
  // construct then starts a new edition instead of using a damaged entrant list.
  own_fields_bad_ = false;
  const int loaded = LEAGUE::load_from_disk(flag);
  if (loaded == 1 && own_fields_bad_) return 0;
  return loaded;
}

void WEL_GROUP_CUP::save_to_disk(int flag) {
  if (complete && rows && team_count > 0) LEAGUE::save_to_disk(flag);
}

void WEL_GROUP_CUP::next_edition() {
  results_recorded = 0;
  free_table();
  calendar.clear();
  calendar_count = 0;
  entrant_list.clear();
  if (stats) stats->start_new_edition(1);
  free_stages();
  // The year moves on before start_edition, since the round dates and the new stages are made from
  // it.
  ++year;
  start_edition();
}

// The list holds the qualifiers of each group and then the two best clubs placed just behind them.
// Six groups with one qualifier or three with two both give 6 + 2 = 8.
std::vector<CLUB*> WEL_GROUP_CUP::knockout_clubs() {
  std::vector<LEAGUE*> groups{this};
  for (int s = 0; s < knockout_stage(); ++s) groups.push_back(as_league_comp(get_stage(s)));
  // Rows are found by their position field, counted from 0, and not by their index; a missing
  // table or position gives null and is skipped.
  auto row_at = [](LEAGUE* g, int position) -> TABLE_ROW* {
    for (int i = 0; g && g->rows && i < g->team_count; ++i)
      if (g->rows[i].position == position) return &g->rows[i];
    return nullptr;
  };
  std::vector<CLUB*> clubs;
  for (LEAGUE* g : groups)
    for (int q = 0; q < rules.qualifiers; ++q)
      if (TABLE_ROW* r = row_at(g, q)) clubs.push_back(club_at(r->club));
  // The best of the next placed, by their group games only.
  std::vector<CLUB*> rest;
  for (LEAGUE* g : groups)
    if (TABLE_ROW* r = row_at(g, rules.qualifiers)) rest.push_back(club_at(r->club));
  const int8_t no_places[4] = {0, 0, 0, 0};
  // A temporary table that plays no matches: it exists to compare clubs from different groups
  // under the cup's own tie-breaks, and it goes when the method returns.
  LEAGUE_STAGE table(this, static_cast<int16_t>(rest.size()), rest.data(), 2, record(), nullptr, 0, win_points,
                     draw_points, fixture_kind, tie_breaks, no_places, year, -2, 0, weight, SCOPE_NATION_CLUBS, 0, 0,
                     -1, 0, PRIZE_NONE);
  for (int i = 0; i < table.team_count; ++i) {
    TABLE_ROW* from = nullptr;
    for (LEAGUE* g : groups)
      if (TABLE_ROW* r = row_at(g, rules.qualifiers); r && r->club == table.rows[i].club) from = r;
    if (!from) continue;
    // The group record is copied, not moved, so the group's table keeps its row. The two slot
    // fields are set to 0, as the group's slot numbers don't belong to this table.
    TABLE_ROW copy = *from;
    copy.h2h_slot = 0;
    copy.history_slot = 0;
    table.rows[i] = copy;
  }
  // A table without a parent keeps no positions: its rows are in table order.
  table.sort_table();
  for (int p = 0; p < 2 && p < table.team_count; ++p) clubs.push_back(club_at(table.rows[p].club));
  return clubs;
}

void WEL_GROUP_CUP::advance_stage() {
  if (last_stage >= stage_capacity - 1) {
    report_failure(rules.source, __LINE__);
    return;
  }
  // While groups remain, the step only moves the counter; the clubs are chosen when it reaches the
  // knock-out's slot.
  ++last_stage;
  if (last_stage != knockout_stage()) return;
  std::vector<CLUB*> clubs = knockout_clubs();
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(knockout_stage());
  // The three rounds need exactly eight clubs, so a group without a complete table stops the
  // knock-out here.
  if (clubs.size() != 8 || !table || !stages) {
    report_failure(rules.source, __LINE__, "the knock-out stage needs eight clubs");
    return;
  }
  auto* stage = new CUP_STAGE(this, 8, clubs.data(), 3, record(), table->cup_rounds.data(), year,
                              static_cast<int8_t>(knockout_stage()), scope, 0, 20, false, false, prize_pot, nullptr);
  // The stage is stored before its first round is drawn, so the cup already owns it and can find
  // it during the draw.
  stages[knockout_stage()] = stage;
  stage->draw_round(0);
}

void WEL_GROUP_CUP::rank_teams() {
  if (!stats) {
    report_failure(rules.source, __LINE__);
    return;
  }
  std::vector<CLUB*> clubs;
  for (CLUB* c : entrant_list)
    if (c) clubs.push_back(c);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  // The knock-out's places from the final back (1, 2, 3 and 5), then the groups' blocks.
  const std::vector<CUP_ROUND> rounds = wel_knockout_rounds(rules, year);
  std::size_t placed = 0;
  // All clubs of one block share a position; placed carries on from block to block and stops at
  // the end of the list.
  auto place = [&](std::size_t count, std::size_t position) {
    for (std::size_t i = 0; i < count && placed < clubs.size(); ++i)
      stats->set_team_position(clubs[placed++], static_cast<uint8_t>(position));
  };
  place(1, 1);
  // Tie counts 1, 2 and 4 from the final back give one club position 2, two position 3 and four
  // position 5. The next block starts at 9. rank_block must be above 0, or the loop that follows
  // would not end.
  for (auto r = rounds.rbegin(); r != rounds.rend(); ++r) place(static_cast<std::size_t>(r->tie_count), placed + 1);
  while (placed < clubs.size()) place(static_cast<std::size_t>(rules.rank_block), placed + 1);
}

void WEL_GROUP_CUP::record_winners() {
  // Winners exist only once the knock-out has been reached; before that, or with an empty slot,
  // nothing is recorded.
  if (COMP* knockout = last_stage == knockout_stage() ? get_stage(knockout_stage()) : nullptr) knockout->record_winners();
}

int WEL_GROUP_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture,
                                        int) {
  if (!club || !staff_records) return 0;
  // A club through its group is credited with the quarter-final at once, and one that is out with
  // a plain result. Knock-out outcomes go to the shared helper with this cup's rounds.
  if (stage < knockout_stage()) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      staff_records->add_final_position(club, record(), year, ROUND_QUARTER_FINAL, 40);
    else if (outcome == ROW_OUT_OF_CONTENTION)
      staff_records->add_competition_result(club, record(), year);
    return 0;
  }
  eng_knockout_staff_honours(club, outcome, fixture, wel_knockout_rounds(rules, year), record(), year, rules.progress_steps);
  return 0;
}

int WEL_GROUP_CUP::club_fate_text(int32_t club_id, int fate, int unused_1, int unused_2, const FIXTURE* fixture,
                                  int32_t value, int unused_3, int32_t second_value, int detailed_text,
                                  COMP_TEXT* text) {
  // The base class writes the text for a fixture and also handles a call without a text object, so
  // the code below can use text freely.
  if (fixture || !text)
    return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value,
                                  detailed_text, text);
  if (fate == ROW_QUALIFIED_FROM_GROUP && !detailed_text) {
    const CLUB* club = club_at(club_id);
    const TEXT_NAME team = club_text_name(club);
    char out[500] = "";
    format_text(out, sizeof out, "{}<%s - Team Name(e.g.Ajax)>{} through to quarter finals", team.cls, team.cls,
                team.text);
    text->clear();
    text->set_text(out);
    // The link needs a club and a name that isn't empty, as it is attached to that name.
    if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
    return 1;
  }
  if (fate == ROW_QUALIFIED_FROM_GROUP || fate == ROW_OUT_OF_CONTENTION)
    return LEAGUE::club_fate_text(club_id, fate, unused_1, unused_2, fixture, value, unused_3, second_value,
                                  detailed_text, text);
  // Other fates leave an empty text and return 0, so no wording from an earlier use of the object
  // remains.
  text->clear();
  text->set_text("");
  return 0;
}

void WEL_GROUP_CUP::set_team_outcome(const CLUB* club, int unused, uint8_t first, uint8_t second, uint8_t third) {
  // The parameter named unused holds the stage. In the groups, places are turned into places of
  // the whole cup as rank_teams counts them: 1 for the winner, 5 for a lost quarter-final, 9 for
  // the first below the eight. With one qualifier, 2, 3 and 3 become 1, 9 and 13, because a
  // runner-up may still go through.
  if (unused < knockout_stage()) {
    if (rules.qualifiers == 1) {
      auto best = [](uint8_t b) -> uint8_t { return b == 1 || b == 2 ? 1 : b == 3 ? 9 : b; };
      first = best(first);
      second = best(second);
      third = third == 1 ? 5 : third == 2 || third == 3 ? 13 : third;
    } else {
      auto best = [](uint8_t b) -> uint8_t { return b >= 1 && b <= 3 ? 1 : 9; };
      first = best(first);
      second = best(second);
      third = third == 1 || third == 2 ? 5 : third == 3 ? 9 : 13;
    }
  }
  LEAGUE::set_team_outcome(club, unused, first, second, third);
}

int WEL_GROUP_CUP::load_own_fields(std::FILE* f) {
  int32_t length = 0;
  if (!f || !read_fields(f, &length)) {
    report_failure(rules.source, __LINE__, "short entrant list", FailureKind::load_game);
    own_fields_bad_ = true;
    return 0;
  }
  // The list has the cup's length; each place a club of the world or empty.
  if (length != rules.clubs) {
    report_failure(rules.source, __LINE__, "entrant list of the wrong length", FailureKind::load_game);
    own_fields_bad_ = true;
    return 0;
  }
  std::vector<int32_t> ids(static_cast<std::size_t>(length));
  if (!read_fields(f, ids.data(), ids.size())) {
    report_failure(rules.source, __LINE__, "short entrant list", FailureKind::load_game);
    own_fields_bad_ = true;
    return 0;
  }
  std::vector<CLUB*> list;
  for (int32_t id : ids) {
    // -1 stands for an empty place, which is normal here since the groups empty the list. Ids in
    // the last db_nation_club_count records are refused, as are those past the end.
    if (id < -1 || id >= db_club_count - db_nation_club_count) {
      report_failure(rules.source, __LINE__, "an entrant names no club", FailureKind::load_game);
      own_fields_bad_ = true;
      return 0;
    }
    list.push_back(id < 0 ? nullptr : &db_clubs[id]);
  }
  // The list is replaced only after every id has passed, so a failed load leaves the old one as it
  // was.
  entrant_list = std::move(list);
  return 1;
}

void WEL_GROUP_CUP::save_own_fields(std::FILE* f) {
  if (!f) return;
  // The array has the cup's full length and starts as -1, so a shorter or emptied list still saves
  // rules.clubs entries and passes the length check on loading.
  std::vector<int32_t> ids(static_cast<std::size_t>(rules.clubs), -1);
  for (std::size_t i = 0; i < ids.size() && i < entrant_list.size(); ++i)
    if (entrant_list[i]) ids[i] = entrant_list[i]->id;
  const int32_t length = rules.clubs;
  // Length first, then the ids: load_own_fields reads them in this order.
  write_fields(f, &length);
  write_fields(f, ids.data(), ids.size());
}
