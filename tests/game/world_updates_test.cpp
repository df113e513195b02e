// The world-wide daily steps: squad harmony, the change of season with the support
// figures, the nations' ratings, missed training and the team-mates' complaints.
#include "game/world_updates.h"

#include <gtest/gtest.h>

#include "match/simulated_stats.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/favourites.h"
#include "people/people_world.h"
#include "game/game_objects.h"
#include "news/club_events.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "tactics/training_manager.h"

namespace {

// Each test builds a small in-memory world, sets current_date, calls one of the daily update
// functions directly and reads back the records it changed. The functions work on globals: the
// database tables, the club runtime, the managers, the running competitions and the key-nation
// table. The fixtures therefore fill these before a test and empty or restore them after it.
// WorldUpdatesTest gives the common world, SupportTest adds a chain of four leagues to it, and
// SeasonsTest adds a blank key-nation table and a log of the steps taken. Where chance plays a
// part, tests compare rates over many calls or accept a range.
constexpr int kPlayerJob = 11;

// Holds the managers that the daily steps reach through globals. Derived fixtures call its SetUp
// first and its TearDown last, so their own objects live inside its lifetime.
class WorldUpdatesTest : public PeopleWorld {
 protected:
  // The base world comes first because the club runtime is sized from db_club_count.
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date = make_record_date(100, 2001);
    allocate_club_runtime(db_club_count);
    create_contract_manager();
    create_awol_manager();
    create_training_manager();
    create_news();
    // A fixed seed makes the random draws, and so the rates the tests measure, the same in each
    // run.
    seed_random(7);
  }
  void TearDown() override {
    destroy_simulated_stats();   // renewed at a season's start
    destroy_training_manager();
    destroy_awol_manager();
    free_club_runtime();
    destroy_news();
    destroy_human_manager();
    PeopleWorld::TearDown();
  }

  // A player of the club with a contract there.
  STAFF_CONTRACT* sign(int person_index, int club_index, int happiness = 0) {
    // Everything personal is set to the middling value 10, so a test changes just the trait it is
    // about. The morale of 10 is also the mark from which the harmony test counts a fall.
    STAFF* s = person(person_index);
    s->club = club_index;
    s->club_job = kPlayerJob;
    s->professionalism = s->pressure = s->loyalty = s->temperament = s->sportsmanship = 10;
    s->determination = 10;
    PLAYER* p = player(person_index);
    p->influence = 10;
    p->morale = 10;
    CLUB* c = club(club_index);
    // Takes the first free place of the squad. With no free place the person still gets club and
    // contract but is not in the squad list, so tests must keep the squad within its size.
    FOR_EACH_LINK(c->squad, k) {
      if (c->squad[k] == NO_LINK) {
        c->squad[k] = person_index;
        break;
      }
    }
    // Starts from an all-zero contract, so a person signed again in a later case is handed in
    // without the grievances of the earlier one.
    STAFF_CONTRACT contract{};
    contract.person = person_index;
    contract.club = club_index;
    contract.type = CONTRACT_FIXED_TERM;
    contract.happiness = static_cast<int8_t>(happiness);
    contract.agreed_transfer = -1;
    return contract_manager->set_contract(s, contract);
  }
};

// Compares how often a player's morale falls, per player and not per squad, because the two squads
// differ in size.
TEST_F(WorldUpdatesTest, ASmallSquadDriftsLessThanAFullOne) {
  // Club 0: three unhappy players; club 1: sixteen. The missing places weigh as calm
  // players, so the small squad's morale falls less often.
  for (int i = 0; i < 3; ++i) sign(i, 0, -30);
  for (int i = 3; i < 19; ++i) sign(i, 1, -30);
  int falls[2] = {0, 0};
  for (int day = 0; day < 3000; ++day) {
    // Morale goes back to 10 before each day, so the days are separate trials: a player adds at
    // most one fall a day and an earlier fall cannot feed the next.
    for (int i = 0; i < 19; ++i) player(i)->morale = 10;
    update_squad_harmony();
    for (int i = 0; i < 19; ++i)
      if (player(i)->morale < 10) ++falls[i < 3 ? 0 : 1];
  }
  // Falls per player over the 3000 days: three players share the first count and sixteen the
  // second.
  const double small_rate = falls[0] / 3.0, full_rate = falls[1] / 16.0;
  EXPECT_GT(full_rate, 0);
  // The factor 0.8 asks for a clear gap, where a plain "less than" could pass on chance alone.
  EXPECT_LT(small_rate, 0.8 * full_rate);
}

// With person 5, days 9, 23 and 37 give 14, 28 and 42, all multiples of 14. Day 10 gives 15, so
// the last case repeats the first one's dislike and expects neither grievance nor news.
TEST_F(WorldUpdatesTest, AComplaintFallsOnThePlayersOwnDayOfTheFortnight) {
  // Person 5 is disliked by another, in the roles of the table; his day is the one on
  // which (day of year + 5) is a multiple of 14. Club 0 is run by the human manager of the
  // last seat, who is the one disliked in the manager's case; his news shows the complaint.
  struct Case {
    const char* role;
    int day;
    uint32_t grievance;
    // The value expected in the news item's parameter 8; -1 means that no item is expected.
    int kind;
  };
  const Case cases[] = {
      {"team-mate", 9, 0x800, 2},
      {"manager", 23, 0x2000, 0},
      {"assistant", 37, 0x1000, 1},
      {"team-mate", 10, 0, -1},
  };
  const int32_t boss = kPeople - 1;
  take_human_seat(boss);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.role) + " day " + std::to_string(c.day));
    const bool of_manager = std::string(c.role) == "manager";
    const int32_t other = of_manager ? boss : 6;
    sign(5, 0);
    // The manager is put into the squad list by hand, without a contract. Place 1 is free because
    // person 5 has just taken place 0 of an emptied squad.
    if (of_manager) club(0)->squad[1] = boss;
    else sign(6, 0);
    const STAFF_CONTRACT* k = contract_manager->get_contract(person(5));
    // The human manager runs the club in every case, since the test reads the complaint from his
    // news. Person 6 is the assistant in one case and otherwise a player or not in the squad.
    club(0)->manager = boss;
    club(0)->assistant_manager = std::string(c.role) == "assistant" ? 6 : NO_LINK;
    add_disliked_person(person(other), person(5), 1);
    // A new news store for each case, so the single item expected below cannot be one left by the
    // case before.
    destroy_news();
    create_news();
    current_date = make_record_date(c.day, 2001);
    check_club_complaints(club(0));
    // The mask 0x3800 covers the three bits of the table, 0x800, 0x1000 and 0x2000, so a wrong
    // role's bit fails the test as well as a missing one.
    EXPECT_EQ(k->grievances & 0x3800, c.grievance);
    const std::vector<NEWS_ITEM> held = news->copy_category(person(boss), 0);
    if (c.kind < 0) {
      EXPECT_TRUE(held.empty());
    } else {
      ASSERT_EQ(held.size(), 1u);
      // The unary + makes a plain value of the field, because EXPECT_EQ takes its arguments by
      // reference.
      EXPECT_EQ(+held[0].type, NEWS_TEAM_MATE_COMPLAINT);
      EXPECT_EQ(+held[0].get_param(0), 5);
      EXPECT_EQ(+held[0].get_param(4), other);
      EXPECT_EQ(+held[0].get_param(8), c.kind);
    }
    // The squad and the dislike are undone, or the next case would find two people at odds with
    // person 5.
    CLEAR_LINKS(club(0)->squad);
    remove_disliked_person(person(other), person(5));
  }
}

// Runs the same world twice, with professionalism at the limit of 10 and then below it. The second
// pass shows that the grievances do cause absences, so the zero of the first pass means something.
TEST_F(WorldUpdatesTest, PlayersOfTenOrMoreProfessionalismNeverMissTrainingThroughGrievances) {
  // A world of 500 players, all at club 0 with grievances that keep others from training;
  // influence 10 keeps the personality test out of it.
  constexpr int kMany = 500;
  // These larger tables replace the fixture's people, and the managers are then made again for the
  // new number of players.
  allocate_table(db_staff, kMany);
  allocate_table(db_players, kMany);
  db_staff_count = db_player_count = kMany;
  create_contract_manager();
  create_training_manager();   // one training record per player of this world
  for (const int professionalism : {10, 4}) {
    SCOPED_TRACE(professionalism);
    // New absence records for each pass, so the count at the end belongs to one professionalism
    // alone.
    create_awol_manager();
    for (int i = 0; i < kMany; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.player_data = i;
      s.preferences = s.non_player_data = NO_LINK;
      s.club = 0;
      s.club_job = kPlayerJob;
      s.professionalism = static_cast<uint8_t>(professionalism);
      s.club_job_date = make_record_date(0, 1990);
      db_players[i].id = i;
      db_players[i].influence = 10;
      db_players[i].work_rate = 10;
      STAFF_CONTRACT contract{};
      contract.person = i;
      contract.club = 0;
      // Sets bits 15 to 17. They are not the bits of the complaints test, whose mask 0x3800 covers
      // bits 11 to 13.
      contract.grievances = 0x38000;
      contract_manager->set_contract(&s, contract);
      training_manager->set_player_schedule(&s, 1);
    }
    // The date stands still: this is 300 calls on one day, which give chance enough draws.
    for (int day = 0; day < 300; ++day) check_training_absences();
    int missed = 0;
    // Counts the players marked as missing after the last call, not the absences along the way.
    // The lower bound of 100 is a fifth of the 500 players.
    for (int i = 0; i < kMany; ++i) missed += awol_manager->is_missing_training(&db_staff[i]) ? 1 : 0;
    if (professionalism >= 10)
      EXPECT_EQ(missed, 0);
    else
      EXPECT_GT(missed, 100);
  }
}

// A league of the support table: its record, its place in a chain and its table.
class SupportLeague : public LEAGUE {
 public:
  // The links are record numbers, not pointers, with -1 for no league on that side. The table made
  // here belongs to the object and goes in its destructor.
  SupportLeague(int32_t record, int32_t above, int32_t below) {
    record_id = record;
    chain_prev = above;
    chain_next = below;
    stats = new COMP_STATS(this);
  }
  ~SupportLeague() override { delete stats; }
};

// Gives the support figures four competitions whose reputations fall down the chain. The leagues
// are owned by one member, while the global list sees them through another, indexed by record
// number.
class SupportTest : public WorldUpdatesTest {
 protected:
  void SetUp() override {
    WorldUpdatesTest::SetUp();
    allocate_table(db_comps, 4);
    db_comp_count = 4;
    const int16_t reputations[4] = {15, 10, 8, 5};
    for (int i = 0; i < 4; ++i) {
      db_comps[i].id = i;
      db_comps[i].nation = idx::ENGLAND;
      db_comps[i].reputation = reputations[i];
    }
    // The global points straight into the fixture's array, so a league stored there by league() is
    // visible to the code under test at once.
    running_competitions = comps.data();
    running_competition_count = 4;
  }
  // The leagues go while the base world still stands, and the global is cleared because its array
  // dies with the fixture.
  void TearDown() override {
    leagues.clear();
    running_competitions = nullptr;
    running_competition_count = 0;
    WorldUpdatesTest::TearDown();
  }
  // Makes a league and enters it under its record number, replacing what was there. With 20 teams
  // and 3 bottom places, positions 18 to 20 go down, which is why the relegation cases finish
  // 19th.
  SupportLeague* league(int32_t record, int32_t above, int32_t below, int top, int playoff, int bottom) {
    leagues.push_back(std::make_unique<SupportLeague>(record, above, below));
    SupportLeague* l = leagues.back().get();
    l->top_places = static_cast<int8_t>(top);
    l->top_playoff_places = static_cast<int8_t>(playoff);
    l->bottom_places = static_cast<int8_t>(bottom);
    l->team_count = 20;
    comps[static_cast<std::size_t>(record)] = l;
    return l;
  }
  // Club 0 finishes the league at p, expected at e.
  void finish(SupportLeague* l, int e, int p) {
    // The row's position holds the expected place and outcome[0] the actual finish, which the
    // field names do not suggest. The 38 games are a full season: 19 opponents, home and away.
    COMP_STATS_TEAM* entry = l->stats->add_team(club(0));
    entry->games = 38;
    entry->position = static_cast<uint8_t>(e);
    entry->outcome[0] = static_cast<uint8_t>(p);
  }
  TempDir dir;
  // Must stay below dir, whose path its initialiser uses; members are destroyed in reverse order,
  // so this one goes first.
  ScopedEnv temp{"KV3_TEMP", dir.path()};
  std::array<COMP*, 4> comps{};
  std::vector<std::unique_ptr<SupportLeague>> leagues;
};

TEST_F(SupportTest, TheClubsSupportFollowsItsFinish) {
  // One chain: 0 (reputation 15) above 1 (10) above 2 (8) above 3 (5), the bottom.
  // Club 0: reputation 1000, no ground of its own.
  struct Case {
    const char* name;
    int record, above, below, top, playoff, bottom;
    int e, p;
    int32_t support, low, high;
    // Equal bounds mean an exact result, and a gap allows a spread: the play-off case may add 200
    // to 699 to 5000. The last two are the limits afterwards, which can move with the support:
    // promotion to 9250 lifts the highest from 8000 to 9250, and the capped relegation to 10000
    // pulls the lowest down from 12000.
    int32_t want_min, want_max, want_low, want_high;
  };
  // Several cases differ in one input to isolate a rule. "Promoted" and "promoted, no league
  // above" have the same finish, but without a league above the support stays at 5000. The
  // champion reaches 11800 under a highest of 100000 and stops at 11000 when that is the highest.
  const Case cases[] = {
      {"champion", 0, -1, 1, 0, 0, 3, 3, 1, 10000, 500, 100000, 11800, 11800, 500, 100000},
      {"runner-up", 0, -1, 1, 0, 0, 3, 2, 2, 10000, 500, 100000, 11040, 11040, 500, 100000},
      {"promoted", 1, 0, 2, 2, 0, 3, 2, 1, 5000, 500, 8000, 9250, 9250, 500, 9250},
      {"promoted, no league above", 0, -1, 1, 2, 0, 3, 2, 1, 5000, 500, 8000, 5000, 5000, 500, 8000},
      {"play-off", 1, 0, 2, 2, 4, 3, 5, 3, 5000, 500, 100000, 5200, 5699, 500, 100000},
      {"relegated, a league below that", 1, 0, 2, 2, 0, 3, 10, 19, 20000, 500, 100000, 20000 - 799, 20000 - 400, 500,
       100000},
      {"relegated to the bottom", 2, 1, 3, 2, 0, 3, 10, 19, 8000, 500, 100000, 8000 - 4397, 8000 - 1450, 500, 100000},
      {"relegated to the bottom, capped", 2, 1, 3, 2, 0, 3, 10, 19, 20000, 12000, 100000, 10000, 10000, 10000, 100000},
      {"mid-table", 1, 0, 2, 2, 0, 3, 4, 5, 8000, 500, 100000, 8000, 8000, 500, 100000},
      {"mid-table, lifted to the floor", 1, 0, 2, 2, 0, 3, 4, 5, 2000, 500, 4000, 5500, 5500, 500, 5500},
      {"final limits: above the highest", 0, -1, 1, 0, 0, 3, 3, 1, 10000, 500, 11000, 11000, 11000, 500, 11000},
      {"final limits: below the lowest", 1, 0, 2, 2, 0, 3, 10, 19, 20000, 19900, 100000, 19900, 19900, 19900, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Destroying the leagues leaves the array with dead pointers until the next line clears it, so
    // nothing may read the running competitions in between.
    leagues.clear();
    comps.fill(nullptr);
    // The whole chain exists so that the links resolve; only the case's league is run.
    for (int r = 0; r < 4; ++r)
      if (r != c.record) league(r, r - 1, r == 3 ? -1 : r + 1, 0, 0, 0);
    SupportLeague* l = league(c.record, c.above, c.below, c.top, c.playoff, c.bottom);
    CLUB* cl = club(0);
    // All the club's figures are written again for each case, because the update changes the three
    // attendance values.
    cl->reputation = 1000;
    cl->owns_stadium = 0;
    cl->average_attendance = c.support;
    cl->minimum_attendance = c.low;
    cl->maximum_attendance = c.high;
    finish(l, c.e, c.p);
    update_club_season_values(l);
    EXPECT_GE(+cl->average_attendance, c.want_min);
    EXPECT_LE(+cl->average_attendance, c.want_max);
    EXPECT_EQ(+cl->minimum_attendance, c.want_low);
    EXPECT_EQ(+cl->maximum_attendance, c.want_high);
  }
}

// The slots start as 10, 20 up to 60, so a shift by one year shows in the values: after the
// rollover slot 0 holds 20, slot 4 holds 60 and slot 5 is empty for the new year.
TEST_F(WorldUpdatesTest, TheRatingsRollOverOnDay353WithABonusForFewMatches) {
  NATION& busy = db_nations[idx::ENGLAND];
  NATION& quiet = db_nations[idx::WALES];
  for (NATION* n : {&busy, &quiet}) {
    for (int y = 0; y < NATION_RATING_YEARS; ++y) n->yearly_ratings[y] = 10.0 * (y + 1);
    n->rating_match_points = 20;
  }
  // Twelve matches earn no bonus and ten are two short of that, so the nations differ in the bonus
  // alone.
  busy.rating_matches = 12;
  quiet.rating_matches = 10;
  current_date = make_record_date(352, 2001);
  update_nation_ratings();
  // The day before the rollover changes nothing: slot 5 is still 10 x 6.
  EXPECT_EQ(+busy.yearly_ratings[5], 60.0);
  current_date = make_record_date(NATION_RATING_ROLLOVER_DAY, 2001);
  update_nation_ratings();
  EXPECT_EQ(+busy.yearly_ratings[0], 20.0);
  EXPECT_EQ(+busy.yearly_ratings[4], 60.0);
  EXPECT_EQ(+busy.yearly_ratings[5], 0.0);
  EXPECT_EQ(+busy.rating_matches, 0);
  // Two missing matches at 20 points: 20 x 0.05 x 2 x 3.
  EXPECT_DOUBLE_EQ(+quiet.yearly_ratings[4], 66.0);
}

// The base rating of 500 and the history of 1 are far apart, so each slot shows whether it was
// overwritten. Day 5 is not the rollover day, so no shift mixes in.
TEST_F(WorldUpdatesTest, OnlyANewGameSetsThePastYearsToTheBaseRating) {
  NATION& n = db_nations[idx::ENGLAND];
  n.ranking_value = 500.0;
  for (int y = 0; y < NATION_RATING_YEARS; ++y) n.yearly_ratings[y] = 1.0;
  current_date = make_record_date(5, 2001);
  // A restored game: its history stays.
  update_nation_ratings();
  EXPECT_EQ(+n.yearly_ratings[0], 1.0);
  // Marks the game as new for the next update, which uses the mark up.
  note_new_game_for_nation_ratings();
  update_nation_ratings();
  // The five past years take the base rating; the last slot, the running year, keeps its 1.
  for (int y = 0; y < NATION_RATING_YEARS - 1; ++y) EXPECT_EQ(+n.yearly_ratings[y], 500.0);
  EXPECT_EQ(+n.yearly_ratings[5], 1.0);
  // A value unlike both 1 and 500 shows that a second update no longer fills in the history.
  n.yearly_ratings[0] = 2.0;
  update_nation_ratings();
  EXPECT_EQ(+n.yearly_ratings[0], 2.0);
}

// A competition that counts its new editions.
class CountingComp : public COMP {
 public:
  explicit CountingComp(int32_t record) { record_id = record; }
  // The count shows how many times the season change reached this competition; the other overrides
  // are fixed answers.
  void next_edition() override { ++editions; }
  bool is_chain_complete() override { return true; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
  int editions = 0;
};

// Keeps the real key-nation table aside and works on a blank one, so just the groups a test fills
// in can start a season. The steps taken are checked through the log lines.
class SeasonsTest : public WorldUpdatesTest {
 protected:
  void SetUp() override {
    WorldUpdatesTest::SetUp();
    for (int i = 0; i < KEY_NATION_GROUPS; ++i) saved[i] = key_nations[i];
    for (KEY_NATION& k : key_nations) {
      k = KEY_NATION{};
      // No date has day -1, so a group left blank does not start.
      k.new_season_day = -1;
    }
    set_game_flow_log(&log);
  }
  void TearDown() override {
    // The log is detached first, because it is a member that dies with the fixture.
    set_game_flow_log(nullptr);
    for (int i = 0; i < KEY_NATION_GROUPS; ++i) key_nations[i] = saved[i];
    WorldUpdatesTest::TearDown();
  }
  // Compares whole lines, so a text that merely contains the name does not count.
  int count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : log) n += l == line;
    return n;
  }
  KEY_NATION saved[KEY_NATION_GROUPS];
  std::vector<std::string> log;
};

// The season change takes two evenings: on day 199 the old season's figures are archived with the
// years untouched, and on day 200 the competition gets its new edition and the years move from
// 2000/2001 to 2001/2002.
TEST_F(SeasonsTest, AGroupWhoseSeasonStartsTomorrowOnlyArchivesAndStartsTheNextDay) {
  CountingComp comp(-1);
  COMP* list[1] = {&comp};
  KEY_NATION& k = key_nations[10];
  k.nation = idx::ENGLAND;
  db_nations[idx::ENGLAND].activity = NATION_SELECTED;
  k.comps = list;
  k.comp_count = 1;
  k.new_season_day = 200;
  k.year_step = 1;
  k.start_year = 2000;
  k.end_year = 2001;
  k.start_day = 19, k.start_month = 6, k.end_day = 20, k.end_month = 4;
  current_date = make_record_date(199, 2001);
  start_new_seasons();
  EXPECT_EQ(comp.editions, 0);
  for (const char* line : {"CLUB_RECORDS::new_season", "PLAYER_STATS::new_season", "FINANCE::season_update",
                           "STAFF_RECORDS::close_season_points"})
    EXPECT_EQ(count(line), 1) << line;
  EXPECT_EQ(count("DISCIPLINE::season_start"), 0);
  EXPECT_EQ(+k.start_year, 2000);
  // Cleared so that the counts below speak of the second evening alone, where the archiving must
  // not happen again.
  log.clear();
  current_date = make_record_date(200, 2001);
  start_new_seasons();
  EXPECT_EQ(comp.editions, 1);
  EXPECT_EQ(count("DISCIPLINE::season_start"), 1);
  EXPECT_EQ(count("CLUB_RECORDS::new_season"), 0);
  EXPECT_EQ(+k.start_year, 2001);
  EXPECT_EQ(+k.end_year, 2002);
  EXPECT_EQ(k.season_start.get_year(), 2001);
  // The list is a local array, so the table lets go of it before it disappears.
  k.comps = nullptr;
}

// The simulated statistics are renewed once for the groups starting on a day, and again
// when a reloaded game reaches that day a second time in the same process.
TEST_F(SeasonsTest, TheSimulatedStatisticsAreRenewedOnceADayEveryTimeTheDayIsPlayed) {
  CountingComp first(-1), second(-1);
  // Two groups start on the same day, which would show a renewal made once per group instead of
  // once per day.
  COMP* lists[2][1] = {{&first}, {&second}};
  for (int g = 0; g < 2; ++g) {
    KEY_NATION& k = key_nations[20 + g];
    k.nation = -1;
    k.new_season_day = 150;
    k.year_step = 1;
    k.comps = lists[g];
    k.comp_count = 1;
  }
  // The second round sets the same date again without any day between, as after a reload.
  // Remembering just the last renewed day would skip it.
  for (int play = 0; play < 2; ++play) {
    log.clear();
    current_date = make_record_date(150, 2001);
    start_new_seasons();
    EXPECT_EQ(count("construct SIMULATED_STATS"), 1) << play;
  }
  // Each competition gets one edition per round, so the shared renewal does not hold back the
  // second group.
  EXPECT_EQ(first.editions, 2);
  EXPECT_EQ(second.editions, 2);
  key_nations[20].comps = key_nations[21].comps = nullptr;
}

TEST_F(SeasonsTest, AGroupWithoutAYearStepStillMovesOnAYear) {
  KEY_NATION& k = key_nations[20];
  k.nation = -1;
  k.new_season_day = 100;
  // A step of 0 counts as one year, so 2000 becomes 2001. The field itself must stay 0, as checked
  // last.
  k.year_step = 0;
  k.start_year = k.end_year = 2000;
  current_date = make_record_date(100, 2001);
  start_new_seasons();
  EXPECT_EQ(+k.start_year, 2001);
  EXPECT_EQ(+k.end_year, 2001);
  EXPECT_EQ(+k.year_step, 0);
}

// A restored game rebuilds its key-nation table from the saved date's year; settled, its
// season years are those a game played straight from its set-up on 1 January 2000 has on
// every first of the month and every season-change day for four years: a season across
// the new year counted from the current year, a two-year step, and a calendar season
// counted from the start date.
TEST_F(SeasonsTest, ARestoredGameHasTheSeasonYearsOfTheGameItSaved) {
  struct Group {
    int index, new_season_day, step;
    bool from_current_year;
    int end_offset;
  } groups[] = {{0, 171, 1, true, 1}, {1, 206, 2, true, 0}, {2, 361, 1, false, 0}};
  // A creator that makes nothing and reports 1, so the groups have one set without any
  // competitions being built.
  const KeyNationCreator creator = [](KEY_NATION*) { return 1; };
  const DATE saved_start = game_start_date, saved_today = current_date;
  // Months count from 0 here, so this is 13 July 2000, while the loop below starts on 1 January.
  game_start_date = DATE(13, 6, 2000, -1);
  for (const Group& g : groups) {
    KEY_NATION& k = key_nations[g.index];
    k.create_comps = creator;
    k.new_season_day = static_cast<int16_t>(g.new_season_day);
    k.year_step = static_cast<int8_t>(g.step);
    k.start_year = 2000;
    k.end_year = static_cast<int16_t>(2000 + g.end_offset);
    k.start_day = 1, k.end_day = 20, k.end_month = 4;
    // Called after the years, days and months are set, since the dates are built from them.
    k.rebuild_season_dates();
  }
  // A save of the day comes before its evening's season change.
  auto check_day = [&](const DATE& d) {
    if (d.get_day_of_month() == 1) return true;
    for (const Group& g : groups)
      if (d.get_day_of_year() == g.new_season_day) return true;
    return false;
  };
  // Plays 1461 days, 2000 being a leap year. The table itself is the game played straight on; on
  // the days to check it is briefly turned into a restored one.
  for (DATE d(1, 0, 2000, -1); d.get_year() < 2004; d = d.add_days(1)) {
    current_date = d;
    if (!check_day(d)) {
      start_new_seasons();
      continue;
    }
    // The straight game's state before the evening's change, kept both for the comparison and for
    // going on afterwards.
    KEY_NATION straight[KEY_NATION_GROUPS];
    for (int i = 0; i < KEY_NATION_GROUPS; ++i) straight[i] = key_nations[i];
    for (const Group& g : groups) {
      KEY_NATION& k = key_nations[g.index];
      // Puts in the years a load would start from. On 1 February 2003 group 0 gets 2003 to 2004
      // and group 2 gets 2000, whatever the straight game has reached; settling must lead both
      // back to it.
      k.start_year = static_cast<int16_t>(g.from_current_year ? d.get_year() : 2000);
      k.end_year = static_cast<int16_t>(k.start_year + g.end_offset);
    }
    settle_key_nation_years();
    for (const Group& g : groups) {
      const KEY_NATION& k = key_nations[g.index];
      EXPECT_EQ(+k.start_year, +straight[g.index].start_year) << g.index << " " << d.get_year() << "-" << d.get_month();
      EXPECT_EQ(+k.end_year, +straight[g.index].end_year) << g.index;
      EXPECT_TRUE(k.season_start.same_day_as(straight[g.index].season_start)) << g.index;
    }
    // The straight game goes on from its own state, so a wrongly settled year fails on its day and
    // does not spoil the later ones.
    for (int i = 0; i < KEY_NATION_GROUPS; ++i) key_nations[i] = straight[i];
    start_new_seasons();
  }
  // Put back by hand. The checks above are EXPECTs, which do not leave the test, so a failure
  // still reaches these lines.
  game_start_date = saved_start;
  current_date = saved_today;
}

}  // namespace
