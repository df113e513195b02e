/*
 * Runs a cup of groups followed by a knock-out, with the Italian Cup as one user of that base. The
 * cup object is itself the first group's league; the other groups are stages 0 upward and the
 * knock-out is the last stage. start_edition asks the derived class for entrant_list, takes the
 * groups off its front and empties the places used, so the clubs left are those that enter later.
 * When the groups are over, advance_stage asks knockout_clubs for the field and draws the first
 * round. ITA_GROUP_CUP_RULES holds the numbers in which the cups differ.
 */
#include "comp/cups/ita_cup.h"

#include <algorithm>

#include "comp/comp_stats.h"
#include "comp/comp_util.h"
#include "comp/cup_stage.h"
#include "comp/fixture.h"
#include "comp/league_stage.h"
#include "comp/text_names.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "text/format.h"

namespace {
using namespace eng_cal;
constexpr const char* kItaCupSource = "ita_cup";
constexpr int8_t kItaCupWeight = 12;
constexpr int16_t kItaCupFlags = LEAGUE_QUALIFY_GROUP | LEAGUE_MARK_OUT;
constexpr int kItaCupDrawList = 32;
constexpr int kItaCupPots = 4;
// Four pots of eight make the 32 clubs of the draw list; select_entrants steps through the list by
// these sizes, so the three constants must agree.
constexpr int kItaCupPotClubs = 8;
constexpr int kItaGroupTableEnd = 18;
constexpr int16_t kItaKnockoutSecondLeg = CUP_RULE_PENALTIES | CUP_RULE_EXTRA_TIME;

const NAT_ROUND_ROW kItaCupGroupRounds[3] = {
    {13, AUG, ENG_SUN, AFT, -1}, {17, AUG, ENG_THU, EVE, -1}, {20, AUG, ENG_SUN, AFT, -1}};
// The 24 clubs enter in list order: the first 16 play eight ties, whose winners meet the last
// eight clubs. Eight, four and two clubs remain for the later rounds.
const NAT_CUP_ROW kItaCupKnockout[5] = {
    {22, AUG, ENG_TUE, 27, AUG, ENG_SUN, AFT, 0, 10, 16, 8, 16, 0, 2, 10, 0, CUP_RULE_SEEDED, kItaKnockoutSecondLeg, 4, 0, -1, 0},
    {7, SEP, ENG_THU, 17, SEP, ENG_SUN, AFT, 0, 20, 16, 8, 8, 16, 2, 7, 0, CUP_RULE_SEEDED, kItaKnockoutSecondLeg, 4, 0, -1, 0},
    {25, SEP, ENG_MON, 29, NOV, ENG_WED, EVE, 0, 120, 8, 4, 0, 0, 2, 14, 0, 0, kItaKnockoutSecondLeg, 6, 0, -1, 0},
    {14, DEC, ENG_THU, 24, JAN, ENG_WED, EVE, 0, 130, 4, 2, 0, 0, 2, 14, 0, 0, kItaKnockoutSecondLeg, 6, 0, -1, 0},
    // The final's legs are seven weeks apart.
    {8, FEB, ENG_THU, 11, APR, ENG_WED, EVE, 0, 150, 2, 1, 0, 0, 2, 49, 0, 0, kItaKnockoutSecondLeg, 6, 0, -1, 0},
};
// Indexed by group place less one, then by best (0) or worst (1). The knock-out has 24 clubs and
// its first round eight losers, so a group winner ends between 1 and 17; the eight seconds share
// 25, the thirds 33 and the fourths 41.
const uint8_t kItaCupPlaces[5][2] = {{1, 17}, {25, 25}, {33, 33}, {41, 41}, {41, 41}};

const ITA_GROUP_CUP_RULES kItaCupRules{kItaCupSource, 48, 8, 4, 1000, 800000, kItaCupGroupRounds, kItaCupKnockout, 24, 8,
                                       kItaCupPlaces, "{}<%s - Team Name(e.g.Ajax)>{} through to first round"};

bool ita_italian(const CLUB& c) { return c.nation == idx::ITALY; }
bool ita_c1(int32_t division) { return division == idx::ITALIAN_SERIE_C1_A || division == idx::ITALIAN_SERIE_C1_B; }
}  // namespace

// ---- The base ----

ITA_GROUP_CUP::ITA_GROUP_CUP(int16_t edition_year, COMP_RECORD* record, const ITA_GROUP_CUP_RULES& rules)
    : cup_rules(rules), entrant_count(rules.entrants) {
  // No edition is started here: start_edition needs the derived class's select_entrants, which a
  // virtual call from this constructor would not reach. The derived constructors load or start one
  // instead.
  year = edition_year;
  record_id = record ? record->id : -1;
  subs_named = rules.subs_named;
  subs_allowed = 3;
  ruling_body = rules.body;
  weight = kItaCupWeight;
}

ITA_GROUP_CUP::~ITA_GROUP_CUP() {
  free_stages();
  free_table();
  delete stats;
  // Cleared so that no base destructor can delete it a second time.
  stats = nullptr;
}

// Run for each new edition after the year is set, as the calendar is worked out from it. It also
// puts back values an edition may have changed, such as top_places, which the Serie C cup raises
// to 2 for a group whose runner-up goes through.
int ITA_GROUP_CUP::setup_edition() {
  round_count = 1;
  win_points = 3;
  draw_points = 1;
  fixture_kind = 4;
  scope = SCOPE_NATION_CLUBS;
  const int8_t breaks[4] = {TIE_BREAK_HEAD_TO_HEAD, TIE_BREAK_GOAL_DIFFERENCE, TIE_BREAK_GOALS_FOR, 0};
  std::copy(std::begin(breaks), std::end(breaks), tie_breaks);
  top_places = cup_rules.qualifiers;
  top_playoff_places = bottom_playoff_places = bottom_places = 0;
  chain_prev = chain_next = -1;
  subs_named = cup_rules.subs_named;
  subs_allowed = 3;
  weight = kItaCupWeight;
  league_flags = kItaCupFlags;
  prize_pot = cup_rules.pot;
  prize_mode = PRIZE_NONE;
  if (std::unique_ptr<STAGE_CALENDAR> table = get_calendar(-1)) {
    take_calendar(*table);
    stage_code = table->stage_code;
  }
  return 1;
}

std::vector<CUP_ROUND> ITA_GROUP_CUP::knockout_rounds() const { return nat_cup_rounds(cup_rules.knockout_rounds, 5, year); }

// Stage -1 is the cup's own group, the stages below knockout_stage() are the other groups, and
// that stage itself has cup rounds. The group codes run on from group_code: the cup's own group
// gets that number, stage 0 the next.
std::unique_ptr<STAGE_CALENDAR> ITA_GROUP_CUP::get_calendar(int32_t stage) {
  if (stage < -1 || stage > knockout_stage()) return nullptr;
  if (stage == knockout_stage()) {
    auto table = std::make_unique<STAGE_CALENDAR>();
    table->cup_rounds = knockout_rounds();
    return table;
  }
  // An odd group needs as many rounds as clubs, since one club rests in each; an even group needs
  // one fewer. Five clubs take five rounds, four clubs three.
  return nat_league_calendar(cup_rules.group_rounds, cup_rules.group_clubs % 2 ? cup_rules.group_clubs : cup_rules.group_clubs - 1,
                             year, nullptr, 0, static_cast<int16_t>(cup_rules.group_code + 1 + stage));
}

// The cup's own group comes first and the rest in stage order. The knock-out lists keep this
// order, so it also fixes the winners' places in the draw.
std::vector<LEAGUE*> ITA_GROUP_CUP::groups() {
  std::vector<LEAGUE*> out{this};
  for (int s = 0; s < knockout_stage(); ++s) out.push_back(as_league_comp(get_stage(s)));
  return out;
}

bool ITA_GROUP_CUP::build_group_stage(int stage) {
  std::unique_ptr<STAGE_CALENDAR> table = get_calendar(stage);
  // The range is checked because get_calendar also answers for -1 and for the knock-out, neither
  // of which is a group to build here.
  if (!table || !stages || stage < 0 || stage >= knockout_stage()) {
    report_failure(cup_rules.source, __LINE__);
    return false;
  }
  std::vector<CLUB*> clubs;
  // Takes the first clubs still in the list and empties their places, so the next group starts
  // where this one stopped. With groups of four, stage 0 gets places 4 to 7, as the cup's own
  // group has had 0 to 3.
  for (CLUB*& entry : entrant_list)
    if (entry && static_cast<int>(clubs.size()) < cup_rules.group_clubs) {
      clubs.push_back(entry);
      entry = nullptr;
    }
  if (static_cast<int>(clubs.size()) != cup_rules.group_clubs) {
    report_failure(cup_rules.source, __LINE__, "too few clubs left for a group");
    return false;
  }
  const int8_t places[4] = {cup_rules.qualifiers, 0, 0, 0};
  auto* group = new LEAGUE_STAGE(this, cup_rules.group_clubs, clubs.data(), 1, record(), table->league_rounds.data(),
                                 static_cast<int16_t>(table->league_rounds.size()), win_points, draw_points, fixture_kind,
                                 tie_breaks, places, year, static_cast<int8_t>(stage), table->stage_code, weight, scope, 0,
                                 league_flags, -1, 0, PRIZE_NONE);
  stages[stage] = group;
  // After the last group this is one below knockout_stage(), so the next advance_stage steps onto
  // the knock-out: with eight groups it goes from 6 to 7.
  last_stage = stage;
  group->announce_groups();
  return true;
}

bool ITA_GROUP_CUP::start_edition() {
  // Stays false until the last group is built. is_complete and save_to_disk read it to tell a
  // running edition from one that could not start.
  complete = false;
  parent_stage = -1;
  last_stage = -1;
  league_flags = kItaCupFlags;
  free_stages();
  // The closing brackets set all places to null, so the knock-out's place reads as empty until it
  // is built.
  stages = new COMP*[static_cast<std::size_t>(knockout_stage() + 1)]();
  stage_capacity = knockout_stage() + 1;
  match_rounds = -1;
  season_complete = 0;
  results_recorded = 0;
  entrant_count = cup_rules.entrants;
  if (!select_entrants()) return false;
  if (!stats) stats = new COMP_STATS(this);
  // Must come after stats exists and before the first group is filled: it ranks the clubs in
  // entrant_list, and those put in groups are emptied from it below.
  rank_teams();
  setup_edition();
  free_table();
  team_count = cup_rules.group_clubs;
  make_rows();
  // The cup's own table takes the front of the list. The other groups skip the emptied places, so
  // a place left filled would put its club in two groups.
  for (int i = 0; i < team_count; ++i) {
    set_table_row(i, entrant_list[static_cast<std::size_t>(i)], 0);
    entrant_list[static_cast<std::size_t>(i)] = nullptr;
  }
  if (!build_schedule()) {
    report_failure(cup_rules.source, __LINE__);
    return false;
  }
  sort_table();
  announce_groups();
  for (int s = 0; s < knockout_stage(); ++s)
    if (!build_group_stage(s)) return false;
  complete = true;
  return true;
}

bool ITA_GROUP_CUP::is_complete(int with_stages, int outcomes) {
  // An edition that could not start holds no season change back and has no winner.
  if (!complete && !rows) return true;
  return LEAGUE::is_complete(with_stages, outcomes);
}

// A bad club list turns a load reported as 1 into 0, and the derived constructors then go on to
// start a new edition. The mark is cleared first, so an earlier load cannot spoil this one.
int ITA_GROUP_CUP::load_from_disk(int flag) {
  own_fields_bad_ = false;
  const int loaded = LEAGUE::load_from_disk(flag);
  return loaded == 1 && own_fields_bad_ ? 0 : loaded;
}

void ITA_GROUP_CUP::save_to_disk(int flag) {
  if (complete && rows && team_count > 0) LEAGUE::save_to_disk(flag);
}

int ITA_GROUP_CUP::load_own_fields(std::FILE* f) {
  // The list holds exactly the cup's entrants, each empty or a club of the world.
  if (!nat_read_club_list(f, cup_rules.entrants, entrant_list, cup_rules.source)) {
    own_fields_bad_ = true;
    return 0;
  }
  entrant_count = cup_rules.entrants;
  return 1;
}

void ITA_GROUP_CUP::save_own_fields(std::FILE* f) {
  // Works on a copy filled up with nulls, because load_own_fields asks for exactly the cup's
  // number of entries. The emptied places are saved too, and so the clubs still waiting for the
  // knock-out are known after a load.
  std::vector<CLUB*> list = entrant_list;
  list.resize(static_cast<std::size_t>(cup_rules.entrants), nullptr);
  nat_write_club_list(f, list);
}

void ITA_GROUP_CUP::next_edition() {
  results_recorded = 0;
  free_table();
  calendar.clear();
  calendar_count = 0;
  if (stats) stats->start_new_edition(1);
  entrant_list.clear();
  free_stages();
  // The year moves on before start_edition, which dates the new rounds from it. The old table and
  // stages are gone by then, so a selection that fails leaves no rows and is_complete reports the
  // edition as over.
  ++year;
  start_edition();
}

void ITA_GROUP_CUP::build_knockout_stage() {
  std::vector<int8_t> seeds;
  std::vector<CLUB*> clubs = knockout_clubs(seeds);
  // An empty list from knockout_clubs ends here too. The stage's place then stays null, while
  // last_stage already points at it.
  if (static_cast<int>(clubs.size()) != cup_rules.knockout_clubs || !stages) {
    report_failure(cup_rules.source, __LINE__, "the knock-out is not played");
    return;
  }
  const std::vector<CUP_ROUND> rounds = knockout_rounds();
  auto* stage = new CUP_STAGE(this, cup_rules.knockout_clubs, clubs.data(), static_cast<int16_t>(rounds.size()), record(),
                              rounds.data(), year, static_cast<int8_t>(knockout_stage()), scope, 0, 20, false, false, 0,
                              seeds.empty() ? nullptr : seeds.data());
  // Stored before the draw, so that whatever the draw asks of the cup already finds the stage.
  stages[knockout_stage()] = stage;
  stage->draw_round(0);
}

void ITA_GROUP_CUP::advance_stage() {
  // The knock-out is the last stage; one step more would pass the end of stages.
  if (last_stage >= stage_capacity - 1) {
    report_failure(cup_rules.source, __LINE__);
    return;
  }
  ++last_stage;
  if (last_stage == knockout_stage()) build_knockout_stage();
}

void ITA_GROUP_CUP::record_winners() {
  // While the groups are still on, or when the knock-out's place is empty, there is no stage to
  // ask and no winner is recorded.
  if (COMP* knockout = last_stage == knockout_stage() ? get_stage(knockout_stage()) : nullptr) knockout->record_winners();
}

// Gives each entrant an expected final place by reputation; equal clubs keep their list order. In
// the Italian Cup the places are 1, 2, 3 for two clubs, 5 for four, 9 for eight and 17 for eight,
// then 25, 33 and 41 for blocks of eight.
void ITA_GROUP_CUP::rank_teams() {
  if (!stats) {
    report_failure(cup_rules.source, __LINE__);
    return;
  }
  std::vector<CLUB*> clubs;
  for (CLUB* c : entrant_list)
    if (c) clubs.push_back(c);
  std::stable_sort(clubs.begin(), clubs.end(), [](const CLUB* a, const CLUB* b) { return a->reputation > b->reputation; });
  // The final's two places, then each earlier round's ties share the first free place.
  std::size_t next = 0;
  int place = 1;
  // Gives count clubs the same place and moves on by count, so two clubs on 3 are followed by 5.
  // The count must be above zero, or the closing loop over rank_block would not end.
  auto give = [&](int count) {
    for (int i = 0; i < count && next < clubs.size(); ++i) stats->set_team_position(clubs[next++], static_cast<uint8_t>(place));
    place += count;
  };
  give(1);
  give(1);
  // Goes back from the semi-finals to the first round, as the losers of a later round finish
  // higher; the final is covered by the two single places above.
  for (int r = 3; r >= 0; --r) give(cup_rules.knockout_rounds[r].ties);
  while (next < clubs.size()) give(cup_rules.rank_block);
}

uint8_t ITA_GROUP_CUP::cup_place(uint8_t value, bool worst, bool final_place) const {
  // Values outside the group's places are returned as they are, which also keeps the table index
  // in range.
  if (value < 1 || value > cup_rules.group_clubs) return value;
  // Where the rules let qualifiers share a place, a final place among them takes the worst column:
  // in the Italian Cup's table a group winner would count as 17, not 1.
  if (final_place && cup_rules.qualifiers_share_place && value <= cup_rules.qualifiers) worst = true;
  return cup_rules.places[value - 1][worst ? 1 : 0];
}

void ITA_GROUP_CUP::set_team_outcome(const CLUB* club, int stage, uint8_t first, uint8_t second, uint8_t third) {
  // Group places are turned into places of the whole cup: the first value as final, the second as
  // the best possible and the third as the worst. Knock-out values pass unchanged. Both go to the
  // league as stage -1, the cup itself.
  if (stage < knockout_stage()) {
    first = cup_place(first, false, true);
    second = cup_place(second, false);
    third = cup_place(third, true);
  }
  LEAGUE::set_team_outcome(club, -1, first, second, third);
}

int ITA_GROUP_CUP::record_staff_honours(const CLUB* club, int outcome, int stage, uint8_t*, const FIXTURE* fixture, int) {
  if (!club || !staff_records) return 0;
  // This also covers the cup's own group, stage -1. Clubs through get an entry with the first
  // knock-out round's code and those out of contention a competition result; other group outcomes
  // leave no record.
  if (stage < knockout_stage()) {
    if (outcome == ROW_QUALIFIED_FROM_GROUP)
      staff_records->add_final_position(club, record(), year, cup_rules.knockout_rounds[0].code, 40);
    else if (outcome == ROW_OUT_OF_CONTENTION)
      staff_records->add_competition_result(club, record(), year);
    return 0;
  }
  eng_knockout_staff_honours(club, outcome, fixture, knockout_rounds(), record(), year, 5);
  return 0;
}

int ITA_GROUP_CUP::club_fate_text(int32_t club_id, int fate, int stage, int unused_2, const FIXTURE* fixture, int32_t value,
                                  int unused_3, int32_t second_value, int detailed, COMP_TEXT* text) {
  // The cup has wording of its own for one case, a club through from its group, with no fixture
  // and no detail asked for. The league's text serves all others.
  if (fixture || !text || fate != ROW_QUALIFIED_FROM_GROUP || detailed || stage >= knockout_stage())
    return LEAGUE::club_fate_text(club_id, fate, stage, unused_2, fixture, value, unused_3, second_value, detailed, text);
  nat_fate_text(text, cup_rules.through_text, club_at(club_id), nullptr);
  return 1;
}

// ---- The Italian Cup ----

ITA_CUP::ITA_CUP(int16_t edition_year, COMP_RECORD* record) : ITA_GROUP_CUP(edition_year, record, kItaCupRules) {
  if (load_from_disk(1) == 1) {
    complete = true;
    return;
  }
  // A world without the Italian divisions does not run the cup.
  if (!eng_division_has_clubs(idx::ITALIAN_SERIE_B)) return;
  start_edition();
}

// Sorts a club by last season, testing the highest key first. Serie B's 5th gets 4, its 10th 3 and
// its 16th 2; a club newly relegated from Serie A gets 4 and one that came up into Serie B 2. The
// rest, and a null club, get 1.
int ITA_CUP::cup_pot_key(const CLUB* club) {
  if (!club) return 1;
  const int32_t prev = club->previous_division;
  const int lp = club->last_position;
  if ((prev == idx::ITALIAN_SERIE_B && lp >= 3 && lp <= 6) ||
      (prev == idx::ITALIAN_SERIE_A && club->division == idx::ITALIAN_SERIE_B))
    return 4;
  if (prev == idx::ITALIAN_SERIE_B && lp >= 7 && lp <= 14) return 3;
  if ((prev == idx::ITALIAN_SERIE_B && lp >= 15 && lp <= 18) ||
      (club->division == idx::ITALIAN_SERIE_B && prev != idx::ITALIAN_SERIE_B && prev != idx::ITALIAN_SERIE_A))
    return 2;
  return 1;
}

// Builds the list in the order the cup uses it up: places 0 to 31 for the groups, 32 to 39 for the
// knock-out's first round and 40 to 47 for its second.
bool ITA_CUP::select_entrants() {
  entrant_list.clear();
  const int32_t end = db_club_count - db_nation_club_count;
  std::vector<CLUB*> draw;
  auto listed = [](const std::vector<CLUB*>& list, const CLUB* c) { return std::find(list.begin(), list.end(), c) != list.end(); };
  for (int32_t c = 0; c < end && static_cast<int>(draw.size()) < kItaCupDrawList; ++c) {
    const CLUB& club = db_clubs[c];
    if (!ita_italian(club)) continue;
    const int lp = club.last_position;
    // Last season's third and fourth and those below 16th are named by their old place, as they
    // may no longer be in Serie B. The top two are left for the knock-out below.
    if (club.division == idx::ITALIAN_SERIE_B ||
        (club.previous_division == idx::ITALIAN_SERIE_B && (lp == 3 || lp == 4 || lp > 16)) ||
        (ita_c1(club.previous_division) && lp >= 3 && lp <= 5))
      draw.push_back(&db_clubs[c]);
  }
  if (static_cast<int>(draw.size()) < kItaCupDrawList) {
    // The C1 clubs by last position from 5 on, to the end of a group's table (a world's
    // first season gives the C1 clubs their table places, not the play-off's); a list still
    // short is reported once.
    for (int place = 5; place <= kItaGroupTableEnd && static_cast<int>(draw.size()) < kItaCupDrawList; ++place)
      for (int32_t c = 0; c < end && static_cast<int>(draw.size()) < kItaCupDrawList; ++c) {
        const CLUB& club = db_clubs[c];
        if (ita_italian(club) && club.division != idx::ITALIAN_SERIE_B && ita_c1(club.previous_division) &&
            club.last_position == place && !listed(draw, &club))
          draw.push_back(&db_clubs[c]);
      }
    if (static_cast<int>(draw.size()) < kItaCupDrawList) {
      report_failure(kItaCupSource, __LINE__, "fewer than 32 clubs for the Italian Cup's groups; the cup is not played");
      return false;
    }
  }
  std::stable_sort(draw.begin(), draw.end(), [](const CLUB* a, const CLUB* b) { return compare_cup_pots(a, b) < 0; });
  // Eight draws of one club from each pot, each from a random place, moving on past the taken.
  std::vector<CLUB*> list;
  // Each pass adds one club from each pot, four in a row, and the base cuts groups of four from
  // the list, so each group holds one club of each pot.
  for (int d = 0; d < kItaCupDrawList / kItaCupPots; ++d)
    for (int pot = 0; pot < kItaCupPots; ++pot) {
      CLUB** slots = draw.data() + pot * kItaCupPotClubs;
      const int start = get_random(kItaCupPotClubs);
      for (int k = 0; k < kItaCupPotClubs; ++k) {
        // The remainder wraps the search round the pot: from a start of 6 it tries 6, 7, 0, 1 and
        // so on. Eight passes empty eight places, so even the last pass finds the one club left.
        CLUB*& slot = slots[(start + k) % kItaCupPotClubs];
        if (!slot) continue;
        list.push_back(slot);
        slot = nullptr;
        break;
      }
    }
  // Adds clubs in database order up to 48, leaving out those already drawn. The calls must keep
  // their order, because a club's place in the list decides the round in which it enters.
  auto append = [&](auto wanted) {
    for (int32_t c = 0; c < end && static_cast<int>(list.size()) < entrant_count; ++c)
      if (ita_italian(db_clubs[c]) && wanted(db_clubs[c]) && !listed(list, &db_clubs[c])) list.push_back(&db_clubs[c]);
  };
  // The knock-out's first round: Serie B's top two and Serie A's 9th to 14th.
  append([](const CLUB& c) {
    return (c.previous_division == idx::ITALIAN_SERIE_B && c.last_position < 3) ||
           (c.previous_division == idx::ITALIAN_SERIE_A && c.last_position >= 9 && c.last_position <= 14);
  });
  // Its second round: Serie A's first eight.
  append([](const CLUB& c) { return c.previous_division == idx::ITALIAN_SERIE_A && c.last_position < 9; });
  if (static_cast<int>(list.size()) != entrant_count) {
    report_failure(kItaCupSource, __LINE__, "the Italian Cup needs 48 clubs; the cup is not played");
    return false;
  }
  entrant_list = std::move(list);
  return true;
}

std::vector<CLUB*> ITA_CUP::knockout_clubs(std::vector<int8_t>& seeds) {
  std::vector<CLUB*> clubs;
  for (LEAGUE* g : groups()) {
    TABLE_ROW* top = nat_fixed_row(g, 0, kItaCupSource);
    if (!top || !club_at(top->club)) return {};
    clubs.push_back(club_at(top->club));
  }
  // The group clubs' places were emptied at the start, so these are the 16 later entrants, still
  // in the order select_entrants gave them.
  for (CLUB* c : entrant_list)
    if (c) clubs.push_back(c);
  if (static_cast<int>(clubs.size()) != cup_rules.knockout_clubs) {
    report_failure(kItaCupSource, __LINE__, "the Italian Cup's knock-out needs 24 clubs");
    return {};
  }
  // The group winners, the first round's entrants and the second round's.
  seeds.assign(clubs.size(), 1);
  // Winners at 0 to 7 get 3, the first round's entrants at 8 to 15 get 2, and the second round's
  // at 16 to 23 keep 1. The count of 24 is checked above, so the index stays inside the list.
  for (std::size_t i = 0; i < 16; ++i) seeds[i] = i < 8 ? 3 : 2;
  return clubs;
}
