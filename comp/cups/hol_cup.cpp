/*
 * Runs one edition as a LEAGUE whose own four-row table is the first group, with the other groups
 * and the knock-out as entries of stages. The constructor loads a saved edition or calls
 * start_edition, which selects the entrants, ranks them and deals them out group by group from
 * entrant_list. Each dealt entry is set to null, so the list also shows who is still to be placed;
 * its last seven entries stay for knockout_clubs. advance_stage steps last_stage from 18 to 19 and
 * builds the knock-out from the group tables. next_edition clears the old season and goes through
 * start_edition again.
 */
#include "comp/cups/hol_cup.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/leagues/hol_prm.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/reputation.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kHolCupSource = "hol_cup";
constexpr int8_t kHolCupWeight = 12;
constexpr int16_t kHolCupFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT;
constexpr int32_t kHolCupPot = 800000;
constexpr int kHolCupBlock = 8;         // the regional blocks shuffled within
constexpr int kHolCupBlocksEnd = 72;    // the blocks end here; the rest is shuffled as one
constexpr int kHolCupGroupWinners = 20;
constexpr int kHolCupTies = 20;
constexpr int16_t kGoldenGoal = 0x80;
constexpr int16_t kKnockout = kGoldenGoal | CUP_RULE_EXTRA_TIME | CUP_RULE_PENALTIES;
// The counts have to agree with the order knockout_clubs returns: 40 clubs make 20 ties, their 20
// winners make 10, and those 10 winners plus the six clubs from list place 40 on make the 16 of
// the third round, which then halve to 8, 4 and 2.
const NAT_CUP_ROW kHolCupRounds[6] = {
    {26, AUG, ENG_THU, 25, SEP, ENG_SAT, EVE, 0, 10, 40, 20, 40, 0, 1, 0, 0, kKnockout | CUP_RULE_FIXED, 0, 4, 0, -1, -1},
    {30, SEP, ENG_THU, 31, OCT, ENG_SUN, EVE, 0, 20, 20, 10, 0, 0, 1, 0, 0, kKnockout, 0, 4, 0, -1, -1},
    {5, NOV, ENG_FRI, 29, JAN, ENG_SAT, AFT, 0, 30, 16, 8, 6, 40, 1, 0, 0, kKnockout, 0, 4, 0, -1, -1},
    {30, JAN, ENG_SUN, 12, FEB, ENG_SAT, EVE, 0, 120, 8, 4, 0, 0, 1, 0, 0, kKnockout, 0, 6, 0, -1, -1},
    {13, FEB, ENG_SUN, 12, APR, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 1, 0, 0, kKnockout, 0, 6, 0, -1, -1},
    {13, APR, ENG_THU, 21, MAY, ENG_SUN, AFT, 4, 150, 2, 1, 0, 0, 1, 0, 0, kKnockout, 0, 6, 0, -1, -1},
};
const int8_t kGroupDays[3] = {4, 11, 18};

// Shuffles list places [from, to).
void shuffle_block(std::vector<CLUB*>& list, int from, int to) {
  to = std::min(to, static_cast<int>(list.size()));
  if (to - from > 1) shuffle_pointers(list.data() + from, static_cast<int16_t>(to - from));
}

bool dutch(const CLUB* club) { return club && club->nation == idx::HOLLAND; }
}  // namespace

HOL_CUP::HOL_CUP(int16_t edition_year, COMP_RECORD* record) {
  year = edition_year;
  record_id = record ? record->id : -1;
  subs_named = 7;
  subs_allowed = 3;
  ruling_body = HOL_BODY;
  weight = kHolCupWeight;
  // Called in the constructor, this runs HOL_CUP's own load_from_disk. The load does not set
  // complete, so it is set here; save_to_disk would otherwise skip a loaded edition.
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  // A world without the Dutch divisions does not run the cup.
  if (!eng_division_has_clubs(idx::DUTCH_KPN_TELECOMPETITION)) return;
  start_edition();
}

HOL_CUP::~HOL_CUP() {
  free_stages();
  free_table();
  delete stats;
  stats = nullptr;
}

// Sets the scoring and tie-break rules for the cup's own table, which build_group_stage then hands
// on to the other groups, so start_edition has to call this before building them.
int HOL_CUP::setup_edition() {
  round_count = 1;
  win_points = 3;
  draw_points = 1;
  fixture_kind = 4;
  scope = SCOPE_NATION_CLUBS;
  const int8_t breaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0};
  std::copy(std::begin(breaks), std::end(breaks), tie_breaks);
  top_places = 2;
  top_playoff_places = bottom_playoff_places = bottom_places = 0;
  chain_prev = chain_next = -1;
  subs_named = 7;
  subs_allowed = 3;
  weight = kHolCupWeight;
  league_flags = kHolCupFlags;
  prize_pot = kHolCupPot;
  prize_mode = PRIZE_NONE;
  if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1)) {
    take_calendar(*table);
    stage_code = table->stage_code;
  }
  return 1;
}

std::vector<CUP_ROUND> HOL_CUP::knockout_rounds() const { return nat_cup_rounds(kHolCupRounds, 6, year); }

std::unique_ptr<STAGE_CALENDAR> HOL_CUP::get_calendar(int32_t stage) {
  if (stage < -1 || stage > HOL_CUP_KNOCKOUT_STAGE) return nullptr;
  auto table = std::make_unique<STAGE_CALENDAR>();
  if (stage == HOL_CUP_KNOCKOUT_STAGE) {
    table->league = false;
    table->stage_code = 0;
    table->cup_rounds = knockout_rounds();
    return table;
  }
  table->league = true;
  table->stage_code = static_cast<int16_t>(HOL_CUP_GROUP_CODE + 1 + stage);
  // Three dates serve both group sizes: four clubs meeting once need three rounds of two matches,
  // and three clubs need three rounds of one, with one club idle each time.
  table->league_rounds.assign(3, empty_round_record());
  for (int i = 0; i < 3; ++i) set_league_round_date(table->league_rounds, i, kGroupDays[i], AUG, 0, ENG_WED, EVE, year, 0);
  return table;
}

std::vector<CLUB*> HOL_CUP::held_back_clubs() {
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> clubs;
  for (int32_t c = 0; c < end; ++c)
    if (db_clubs[c].division == idx::DUTCH_KPN_TELECOMPETITION && db_clubs[c].european_comp != -1) clubs.push_back(&db_clubs[c]);
  if (!clubs.empty()) return clubs;
  // Last season's places 1 to 7, in place order.
  for (int place = 1; place <= HOL_CUP_ENTRANTS - HOL_CUP_GROUP_CLUBS; ++place)
    for (int32_t c = 0; c < end; ++c) {
      // The previous_division test keeps out a promoted club: one that finished first a level
      // below also has last_position 1, but not as premier champion. A place no club matches is
      // passed over, so fewer than seven can come back.
      const CLUB& club = db_clubs[c];
      if (club.division == idx::DUTCH_KPN_TELECOMPETITION && club.previous_division == idx::DUTCH_KPN_TELECOMPETITION &&
          club.last_position == place) {
        clubs.push_back(&db_clubs[c]);
        break;
      }
    }
  return clubs;
}

bool HOL_CUP::select_entrants() {
  entrant_count = HOL_CUP_ENTRANTS;
  entrant_list.clear();
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> list;
  auto listed = [&](const CLUB* c) { return std::find(list.begin(), list.end(), c) != list.end(); };
  // limit is the length the whole list may reach, not how many to add: the first call stops at 50
  // lower clubs because the list starts empty, and the later ones go on to 86 in total. listed
  // keeps a club from entering twice, which lets the last call go over the lower division again.
  auto take = [&](auto wanted, int limit) {
    for (int32_t c = 0; c < end && static_cast<int>(list.size()) < limit; ++c)
      if (wanted(db_clubs[c]) && !listed(&db_clubs[c])) list.push_back(&db_clubs[c]);
  };
  auto lower = [](const CLUB& c) { return dutch(&c) && c.division == idx::A_LOWER_DIVISION; };
  take(lower, HOL_CUP_LOWER_CLUBS);
  take([](const CLUB& c) { return dutch(&c) && c.division == idx::DUTCH_TOTO_DIVISION; }, HOL_CUP_ENTRANTS);
  const std::vector<CLUB*> european = held_back_clubs();
  auto held = [&european](const CLUB& c) { return std::find(european.begin(), european.end(), &c) != european.end(); };
  take([&held](const CLUB& c) { return c.division == idx::DUTCH_KPN_TELECOMPETITION && !held(c); }, HOL_CUP_ENTRANTS);
  // Regional groups that stay random: by longitude, shuffled within blocks of eight.
  const int grouped = static_cast<int>(list.size());
  // The shuffle ahead of the stable sort puts clubs that compare equal in random order; without it
  // they would keep the order in which they were listed.
  shuffle_block(list, 0, grouped);
  std::stable_sort(list.begin(), list.end(), [](CLUB* a, CLUB* b) { return compare_clubs_by_city_y(&a, &b) < 0; });
  // Nine blocks of eight cover places 0 to 71 and each feeds two groups of four: places 0 to 7
  // become groups 1 and 2. With 79 grouped clubs the remaining seven, 72 to 78, make a group of
  // four and one of three.
  for (int from = 0; from < kHolCupBlocksEnd; from += kHolCupBlock) shuffle_block(list, from, from + kHolCupBlock);
  shuffle_block(list, kHolCupBlocksEnd, grouped);
  // The premier clubs of the European competitions are held back from the groups.
  for (CLUB* c : european)
    if (static_cast<int>(list.size()) < HOL_CUP_ENTRANTS && !listed(c)) list.push_back(c);
  take(lower, HOL_CUP_ENTRANTS);
  if (static_cast<int>(list.size()) != HOL_CUP_ENTRANTS) {
    report_failure(kHolCupSource, __LINE__, "the Dutch cup needs 86 clubs");
    return false;
  }
  entrant_list = std::move(list);
  return true;
}

bool HOL_CUP::build_group_stage(int stage) {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
  if (!table || !stages || stage < 0 || stage >= HOL_CUP_GROUP_STAGES || stage >= stage_capacity) {
    report_failure(kHolCupSource, __LINE__);
    return false;
  }
  const int size = stage == HOL_CUP_GROUP_STAGES - 1 ? 3 : 4;
  std::vector<CLUB*> clubs;
  // Takes the first entries still filled, so the stages have to be built in rising order, after
  // the cup's own table has taken places 0 to 3: stage 0 gets 4 to 7, stage 18 gets 76 to 78. The
  // pointer difference is the entry's list place and keeps the held-back clubs, from 79 on, out of
  // the groups.
  for (CLUB*& entry : entrant_list)
    if (entry && static_cast<int>(clubs.size()) < size && static_cast<int>(&entry - entrant_list.data()) < HOL_CUP_GROUP_CLUBS) {
      clubs.push_back(entry);
      entry = nullptr;
    }
  if (static_cast<int>(clubs.size()) != size) {
    report_failure(kHolCupSource, __LINE__, "too few clubs left for a group");
    return false;
  }
  // A group of three sends on its winner alone, which is why knockout_clubs counts 19 runners-up
  // and not 20.
  const int8_t places[4] = {static_cast<int8_t>(size == 3 ? 1 : 2), 0, 0, 0};
  auto* group = new LEAGUE_STAGE(this, static_cast<int16_t>(size), clubs.data(), 1, record(), table->league_rounds.data(),
                                 static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points, fixture_kind,
                                 tie_breaks, places, year, static_cast<int8_t>(stage), table->stage_code, weight, scope, 0,
                                 league_flags, -1, 0, PRIZE_NONE);
  stages[stage] = group;
  last_stage = stage;
  group->announce_groups();
  return true;
}

bool HOL_CUP::start_edition() {
  complete = false;
  parent_stage = -1;
  last_stage = -1;
  league_flags = kHolCupFlags;
  free_stages();
  // The array is zeroed, so the knock-out's entry stays null until build_knockout_stage fills it.
  // The old stages are freed first, while stages and stage_capacity still describe them.
  stages = new COMP*[HOL_CUP_KNOCKOUT_STAGE + 1]();
  stage_capacity = HOL_CUP_KNOCKOUT_STAGE + 1;
  match_rounds = -1;
  season_complete = 0;
  results_recorded = 0;
  if (!select_entrants()) return false;
  if (!stats) stats = new COMP_STATS(this);
  // Ranking reads entrant_list and so comes before the first entry is cleared; later it would miss
  // the clubs already dealt out.
  rank_teams();
  setup_edition();
  free_table();
  team_count = 4;
  make_rows();
  for (int i = 0; i < team_count; ++i) {
    set_table_row(i, entrant_list[static_cast<std::size_t>(i)], 0);
    entrant_list[static_cast<std::size_t>(i)] = nullptr;
  }
  if (!build_schedule()) {
    report_failure(kHolCupSource, __LINE__);
    return false;
  }
  sort_table();
  announce_groups();
  for (int s = 0; s < HOL_CUP_GROUP_STAGES; ++s)
    if (!build_group_stage(s)) return false;
  complete = true;
  return true;
}

bool HOL_CUP::is_complete(int with_stages, int outcomes) {
  // An edition that could not start holds no season change back and has no winner.
  if (!complete && !rows) return true;
  return LEAGUE::is_complete(with_stages, outcomes);
}

int HOL_CUP::load_from_disk(int flag) {
  own_fields_bad_ = false;
  // A base result of 1 is turned into 0 when load_own_fields could not read the entrant list, so
  // the constructor goes on to start a fresh edition instead of keeping one without its clubs.
  const int loaded = LEAGUE::load_from_disk(flag);
  return loaded == 1 && own_fields_bad_ ? 0 : loaded;
}

void HOL_CUP::save_to_disk(int flag) {
  if (complete && rows && team_count > 0) LEAGUE::save_to_disk(flag);
}

int HOL_CUP::load_own_fields(std::FILE* f) {
  if (!nat_read_club_list(f, HOL_CUP_ENTRANTS, entrant_list, kHolCupSource)) {
    own_fields_bad_ = true;
    return 0;
  }
  entrant_count = HOL_CUP_ENTRANTS;
  return 1;
}

void HOL_CUP::save_own_fields(std::FILE* f) {
  std::vector<CLUB*> list = entrant_list;
  // The reader asks for exactly 86 entries, so a cleared or short list is padded with nulls to
  // that length.
  list.resize(HOL_CUP_ENTRANTS, nullptr);
  nat_write_club_list(f, list);
}

void HOL_CUP::next_edition() {
  results_recorded = 0;
  // The old rows go before start_edition, which frees the table itself only after select_entrants
  // has succeeded. If no entrants are found, is_complete would otherwise still look at last
  // season's rows.
  free_table();
  calendar.clear();
  calendar_count = 0;
  if (stats) stats->start_new_edition(1);
  entrant_list.clear();
  free_stages();
  ++year;
  start_edition();
}

std::vector<CLUB*> HOL_CUP::knockout_clubs() {
  std::vector<LEAGUE*> groups{this};
  for (int s = 0; s < HOL_CUP_GROUP_STAGES; ++s) groups.push_back(as_league_comp(get_stage(s)));
  auto placed = [](LEAGUE* g, int position) -> CLUB* {
    for (int i = 0; g && g->rows && i < g->team_count; ++i)
      if (g->rows[i].position == position) return club_at(g->rows[i].club);
    return nullptr;
  };
  // Places 0 to 19 take the group winners and 20 to 38 the runners-up of the 19 groups of four;
  // place 39 stays free for the winner displaced below.
  std::vector<CLUB*> places(2 * kHolCupTies, nullptr);
  int at = 0;
  for (LEAGUE* g : groups) places[static_cast<std::size_t>(at++)] = placed(g, 0);
  for (LEAGUE* g : groups)
    if (g && g->team_count == 4) places[static_cast<std::size_t>(at++)] = placed(g, 1);
  // The list's fixed places 79..85 hold the held-back clubs.
  CLUB** held[7] = {};
  for (int k = 0; k < 7; ++k) {
    held[k] = nat_fixed_row(entrant_list.data(), static_cast<int>(entrant_list.size()), HOL_CUP_GROUP_CLUBS + k,
                            kHolCupSource);
    if (!held[k] || !*held[k]) return {};
  }
  if (at != 2 * kHolCupTies - 1 || std::find(places.begin(), places.begin() + at, nullptr) != places.begin() + at) {
    report_failure(kHolCupSource, __LINE__, "a group has no winner or runner-up");
    return {};
  }
  // A drawn winner makes way for the first held-back club and is paired as a runner-up.
  const int drawn = get_random(kHolCupGroupWinners);
  places[2 * kHolCupTies - 1] = places[static_cast<std::size_t>(drawn)];
  places[static_cast<std::size_t>(drawn)] = *held[0];
  std::vector<CLUB*> clubs;
  // Looks from a drawn place onwards for one still filled, wrapping within its half of 20: from
  // place 38 with base 20 it tries 38, 39, 20, 21 and so on. Each tie empties one place in each
  // half, so all 20 ties find a club on both sides.
  auto next_filled = [&](int from, int base) {
    for (int k = 0; k < kHolCupGroupWinners; ++k) {
      const int p = base + (from - base + k) % kHolCupGroupWinners;
      if (places[static_cast<std::size_t>(p)]) return p;
    }
    return -1;
  };
  for (int t = 0; t < kHolCupTies; ++t) {
    const int a = next_filled(get_random(kHolCupGroupWinners), 0);
    const int drawn_b = get_random(kHolCupGroupWinners);
    const int b = next_filled(kHolCupGroupWinners + drawn_b, kHolCupGroupWinners);
    if (a < 0 || b < 0) return {};
    CLUB* home = places[static_cast<std::size_t>(a)];
    CLUB* away = places[static_cast<std::size_t>(b)];
    if (get_random(2)) std::swap(home, away);
    clubs.push_back(home);
    clubs.push_back(away);
    places[static_cast<std::size_t>(a)] = places[static_cast<std::size_t>(b)] = nullptr;
  }
  for (int k = 1; k < 7; ++k) clubs.push_back(*held[k]);
  return clubs;
}

void HOL_CUP::build_knockout_stage() {
  std::vector<CLUB*> clubs = knockout_clubs();
  if (static_cast<int>(clubs.size()) != HOL_CUP_KNOCKOUT_CLUBS || !stages) {
    report_failure(kHolCupSource, __LINE__, "the knock-out is not played");
    return;
  }
  const std::vector<CUP_ROUND> rounds = knockout_rounds();
  auto* stage = new CUP_STAGE(this, HOL_CUP_KNOCKOUT_CLUBS, clubs.data(), static_cast<int16_t>(rounds.size()), record(),
                              rounds.data(), year, HOL_CUP_KNOCKOUT_STAGE, scope, 0, 20, false, false, 0, nullptr);
  stages[HOL_CUP_KNOCKOUT_STAGE] = stage;
  stage->draw_round(0);
}

void HOL_CUP::advance_stage() {
  if (last_stage >= stage_capacity - 1) {
    report_failure(kHolCupSource, __LINE__);
    return;
  }
  ++last_stage;
  if (last_stage == HOL_CUP_KNOCKOUT_STAGE) build_knockout_stage();
}

void HOL_CUP::record_winners() {
  // Null when the knock-out could not be built, although last_stage has reached 19; no winner is
  // recorded then.
  if (COMP* knockout = last_stage == HOL_CUP_KNOCKOUT_STAGE ? get_stage(HOL_CUP_KNOCKOUT_STAGE) : nullptr)
    knockout->record_winners();
}

void HOL_CUP::rank_teams() {
  if (!stats) {
    report_failure(kHolCupSource, __LINE__);
    return;
  }
  std::vector<CLUB*> clubs;
  for (CLUB* c : entrant_list)
    if (c) clubs.push_back(c);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  // The places the knock-out's rounds allow from the final back, then the groups'.
  const int blocks[][2] = {{1, 1}, {1, 2}, {2, 3}, {4, 5}, {8, 9}, {10, 17}, {20, 27}, {20, 47}};
  std::size_t next = 0;
  for (const auto& b : blocks)
    for (int i = 0; i < b[0] && next < clubs.size(); ++i) stats->set_team_position(clubs[next++], static_cast<uint8_t>(b[1]));
  while (next < clubs.size()) stats->set_team_position(clubs[next++], 67);
}

void HOL_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  if (stage < HOL_CUP_KNOCKOUT_STAGE) {
    // A group place as a place of the whole cup.
    auto map = [](uint8_t v, uint8_t one, uint8_t two) -> uint8_t {
      return v == 1 ? one : v == 2 ? two : v == 3 ? 47 : v == 4 ? 77 : v;
    };
    // A value of 3 or 4 maps to 47 or 77 in all three, and values outside 1 to 4 pass unchanged:
    // 2, 1, 2 becomes 17, 1, 47.
    first = map(first, 17, 17);
    second = map(second, 1, 1);
    third = map(third, 27, 47);
  }
  LEAGUE::set_team_outcome(club, -1, first, second, third);
}

int HOL_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture, int) {
  if (!club || !staff_records) return 0;
  if (stage < HOL_CUP_KNOCKOUT_STAGE) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      staff_records->add_final_position(club, record(), year, 20, 40);
    else if (outcome == ROW_OUT_OF_CONTENTION)
      staff_records->add_competition_result(club, record(), year);
    return 0;
  }
  // Through from rounds 1 to 5: the scale's five steps.
  eng_knockout_staff_honours(club, outcome, fixture, knockout_rounds(), record(), year, 5);
  return 0;
}

int HOL_CUP::club_fate_text(int32_t club_id, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                            int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  // Only the short text for a club through its group is worded here; a fixture, another fate, a
  // detailed request or no text object goes to the base.
  if (fixture || !text || fate != ROW_QUALIFIED_FROM_GROUP || detailed)
    return LEAGUE::club_fate_text(club_id, fate, stage, unused_2, fixture, value, unused_3, second_value, detailed, text);
  const CLUB* club = club_at(club_id);
  const TEXT_NAME team = club_text_name(club);
  char out[500] = "";
  format_text(out, sizeof out, "{}<%s - Team Name(e.g.Ajax)>{} through to second round", team.cls, team.cls, team.text);
  text->clear();
  text->set_text(out);
  if (club && team.text[0]) text->add_link(team.text, LINK_CLUB, club->id);
  return 1;
}
