// The daily update of people on a small world: one contracted player at a club, with the
// managers the update asks made for the world.
#include <gtest/gtest.h>

#include <cstring>

#include "club/finance.h"
#include "comp/key_nation.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "game/people_updates.h"
#include "comp/fixture.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "news/media.h"
#include "people/player_stats.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"
#include "people/people_world.h"
#include "support/nation_groups.h"

namespace {

constexpr int kPlayer = 1;     // persons 14.. are the seats: the fixture keeps below them
constexpr int kTeamMate = 3;
constexpr int kManager = 2;

class PeopleDay : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    create_finance();  // its opening balances draw before the cases' draws begin
    seed_random(11);
    create_contract_manager();
    create_injury_manager();
    create_transfer_manager();
    create_awol_manager();
    create_player_stats();
    training_manager = new TRAINING_MANAGER;
    ASSERT_TRUE(allocate_club_runtime(db_club_count));
    create_media();
    current_date = make_record_date(100, 2001);
    game_start_date = make_record_date(100, 1995);

    club(0)->reputation = 5000;
    STAFF* s = person(kPlayer);
    s->club = 0;
    s->club_job = 11;
    s->person_type = PERSON_PLAYER;
    s->non_player_data = NO_LINK;
    s->age = 25;
    std::memset(&s->adaptability, 10, 8);  // the eight personality values
    s->club_job_date = make_record_date(100, 1998);
    PLAYER* p = player(kPlayer);
    p->current_ability = 100;
    p->potential_ability = 150;
    p->home_reputation = p->current_reputation = p->world_reputation = 4800;  // famous: updated daily
    p->midfielder = 20;
    p->morale = 15;
    p->natural_fitness = 10;

    STAFF_CONTRACT c{};
    c.club = 0;
    c.start = make_record_date(100, 1998);
    c.happiness = 50;
    c.agreed_transfer = -1;
    c.status = static_cast<uint8_t>(SQUAD_STATUS_KEY << 4 | 10);
    contract_manager->set_contract(s, c);
  }

  void TearDown() override {
    delete training_manager;
    training_manager = nullptr;
    destroy_finance();
    destroy_awol_manager();
    destroy_transfer_manager();
    destroy_injury_manager();
    free_club_runtime();
    free_staff_runtime();
    destroy_media();
    PeopleWorld::TearDown();
  }

  // Out for exactly the days: the lay-off of a real injury is drawn, so the test sets it.
  void injure(int days) {
    injury_manager->reset_person(person(kPlayer)->id);
    ASSERT_GE(injury_manager->injure_player(1, 0, person(kPlayer), nullptr, 0, -1, 0, 0), 0);
    auto* injury = const_cast<CURRENT_INJURY*>(injury_manager->get_current_injury(person(kPlayer)));
    injury->total_days = injury->light_day = static_cast<int16_t>(days);
  }

  // One day of the update, then the date moves on.
  void live_day() {
    update_all_people();
    current_date = current_date.add_days(1);
  }

  // The table may move as contracts are added: always look the contract up.
  STAFF_CONTRACT* kc() { return contract_manager->get_contract(person(kPlayer)); }
  uint32_t grievances() { return kc()->grievances; }
  int happiness() { return kc()->happiness; }
  STAFF_RUNTIME* runtime() { return staff_runtime_of(kPlayer); }
};

// The rows a player runs also while he is out with a long injury (which keeps the press,
// the wage and the contract wishes out of the day): each cleared or kept, and what it
// costs him.
TEST_F(PeopleDay, GrievanceRowsClearOrCost) {
  struct Case {
    const char* what;
    uint32_t bit;
    void (*prepare)(STAFF_CONTRACT*);
    bool cleared;
    int happiness_step;
  };
  const Case cases[] = {
      {"wants listing, not listed", 0x10000, [](STAFF_CONTRACT*) {}, false, -5},
      {"wants listing, listed", 0x10000, [](STAFF_CONTRACT* k) { k->listing = CONTRACT_LISTED_BY_CLUB; }, true, 0},
      {"obstructed, compensated", 0x8000000, [](STAFF_CONTRACT*) {}, true, 10},
      {"obstructed, transfer agreed", 0x8000000,
       [](STAFF_CONTRACT*) {
         const NationGroups groups;
         transfer_manager->arrange_future_transfer(&db_staff[kPlayer], &db_clubs[1], current_date.add_days(20), 1000,
                                                   100, 2);
       },
       true, -5},
      {"feud, nobody disliked at the club", 0x800, [](STAFF_CONTRACT*) {}, true, 0},
      {"feud, a disliked team-mate at the club", 0x800,
       [](STAFF_CONTRACT*) {
         STAFF_CONTRACT c{};
         c.club = 0;
         contract_manager->set_contract(&db_staff[kTeamMate], c);
         db_staff_preferences[kPlayer].disliked_people[0] = kTeamMate;
       },
       false, -5},
      {"immature team-mate gone", 0x80000000u, [](STAFF_CONTRACT*) {}, true, 0},
      {"homesick in his own region", 0x20000, [](STAFF_CONTRACT*) {}, true, 0},
      {"homesick abroad", 0x20000,
       [](STAFF_CONTRACT*) {
         db_staff[kPlayer].nationality = idx::BRAZIL;
         db_nations[idx::BRAZIL].region = 12;
       },
       false, 0},
      {"training, no training", 0x8000,
       [](STAFF_CONTRACT*) { training_manager->set_player_schedule(&db_staff[kPlayer], 0); }, true, 0},
      {"training, on a schedule", 0x8000,
       [](STAFF_CONTRACT*) {
         // An injured player trains with nobody: this one is fit again.
         create_injury_manager();
         training_manager->set_player_schedule(&db_staff[kPlayer], 1);
       },
       false, 0},
      {"first team, playing", 0x10, [](STAFF_CONTRACT* k) { k->played_run = 2; }, true, 0},
      {"not a regular, left out", 0x4, [](STAFF_CONTRACT*) {}, false, 0},
      {"league position, club above the bar", 0x40000000, [](STAFF_CONTRACT*) {}, true, 0},
      {"league position, club below it", 0x40000000, [](STAFF_CONTRACT*) { club_runtime[0].standing_score = -5; }, false, 0},
      {"squad unrest, calm squad", 0x20000000, [](STAFF_CONTRACT*) {}, true, 0},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    injure(60);
    c.prepare(kc());
    kc()->grievances = c.bit;
    const int before = happiness();
    live_day();
    EXPECT_EQ((grievances() & c.bit) == 0, c.cleared) << c.what;
    EXPECT_EQ(happiness() - before, c.happiness_step) << c.what;
  }
}

// The rows before the press, with the player fit: their clear conditions that need no luck.
TEST_F(PeopleDay, ClubMoneyRowsFollowTheLedger) {
  struct Case {
    const char* what;
    uint32_t bit;
    int64_t balance;
    int age;
    bool cleared;
  };
  const Case cases[] = {
      {"club finances sound", 0x800000, 0, 25, true},
      {"club bankrupt", 0x800000, -1000000000LL, 25, false},
      {"top pay past 32", 0x4000000, 0, 33, true},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    finance->get_club_finance(club(0))->balance = c.balance;
    person(kPlayer)->age = static_cast<int16_t>(c.age);
    player(kPlayer)->world_reputation = 6000;
    player(kPlayer)->current_ability = 180;
    kc()->grievances = c.bit;
    live_day();
    EXPECT_EQ((grievances() & c.bit) == 0, c.cleared) << c.what;
  }
}

TEST(PeopleGrievances, LeaguePositionThresholdByAmbition) {
  const int cases[][2] = {{20, -2}, {19, -3}, {16, -3}, {15, -4}, {6, -4}, {5, -5}, {2, -5}, {1, -8}};
  for (const auto& c : cases) EXPECT_EQ(league_position_threshold(c[0]), c[1]) << c[0];
}

// A player who joined 50 days ago with loyalty 1 may be disappointed by his club's
// position only after 91 days there.
TEST_F(PeopleDay, LeaguePositionGrievanceWaitsAfterAMove) {
  STAFF* s = person(kPlayer);
  s->loyalty = 1;
  s->professionalism = 1;
  s->ambition = 20;
  s->club_job_date = current_date.subtract_days(50);
  club_runtime[0].standing_score = -10;
  int days_at_club = 50;
  for (; days_at_club <= 91; ++days_at_club) {
    live_day();
    ASSERT_EQ(grievances() & 0x40000000, 0u) << days_at_club;
  }
  for (; days_at_club < 400 && !(grievances() & 0x40000000); ++days_at_club) live_day();
  EXPECT_NE(grievances() & 0x40000000, 0u);
  EXPECT_GT(days_at_club, 91);
}

// At 50 the restlessness steps stand still; the decay and the grievance rows still run.
TEST_F(PeopleDay, RestlessAt50OnlyDecays) {
  runtime()->restlessness = 50;
  kc()->listing = CONTRACT_LISTED_BY_CLUB;
  kc()->grievances = 0x10000;
  live_day();
  EXPECT_EQ(grievances() & 0x10000, 0u);
  int highest = runtime()->restlessness;
  for (int i = 0; i < 60; ++i) {
    live_day();
    highest = std::max<int>(highest, runtime()->restlessness);
  }
  EXPECT_LE(highest, 50);
  EXPECT_LT(runtime()->restlessness, 50);
}

// The Bosman flag makes the contract wishes drop his wish for a new contract; an injury
// of more than 30 days keeps the wishes out of his day, and the later rows still run.
TEST_F(PeopleDay, LongInjurySkipsTheWishesButNotTheLaterRows) {
  const struct {
    int injury_days;
    bool wishes_run;
  } cases[] = {{0, true}, {30, true}, {31, false}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    if (c.injury_days) injure(c.injury_days);
    kc()->bosman = 1;
    kc()->listing = CONTRACT_LISTED_BY_CLUB;
    kc()->grievances = 0x2 | 0x10000;
    live_day();
    EXPECT_EQ((grievances() & 0x2) == 0, c.wishes_run) << c.injury_days;
    EXPECT_EQ(grievances() & 0x10000, 0u) << c.injury_days;
  }
}

// Day 17 opens both the young player's praise and the form rule for person 1. The praise
// opens first and ends the press for the day though its later tests fail (his latest
// rating is below 7); a 22-year-old goes on to the form rule and complains; while the
// media criticise him nothing is printed.
TEST_F(PeopleDay, PressRulesStopAtTheFirstThatOpens) {
  const struct {
    int age;
    bool criticised;
    bool story;
  } cases[] = {{20, false, false}, {22, false, true}, {22, true, false}};
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    const int32_t saved_key = key_nations[5].nation;
    key_nations[5].nation = idx::ENGLAND;
    db_nations[idx::ENGLAND].activity = NATION_SELECTED;
    club(0)->manager = kManager;
    club(0)->reputation = 9000;
    // The press tells of a club with a ground in a town.
    allocate_table(db_cities, 1);
    db_city_count = 1;
    allocate_table(db_stadiums, 1);
    db_stadium_count = 1;
    db_stadiums[0].city = 0;
    club(0)->stadium = 0;
    person(kPlayer)->age = static_cast<int16_t>(c.age);
    person(kPlayer)->professionalism = 1;
    kc()->satisfaction = 100;
    kc()->played_run = 5;
    if (c.criticised) kc()->grievances = 0x40000;
    // Five quick results rated 1 for his form, then 20 senior appearances at an average of
    // 1.0, no goal and no assist.
    MATCH_RECORD record{};
    init_match_record(record);
    record.quick = 1;
    TEAM_SHEET_ENTRY& line = record.sheets[0].entries[0];
    line.person = kPlayer;
    line.player = person(kPlayer)->player_data;
    line.rating = 1;
    line.minute_off = line.minute_sent_off = 0xFF;
    FIXTURE background{};
    background.comp_id = -2;
    background.home_id = 0;
    background.away_id = 1;
    for (int k = 0; k < 5; ++k) player_stats->update_after_match(&background, &record);
    PLAYER_STAT_BLOCK* senior = player_stats->get_or_create_scope(player(kPlayer), 6);
    *senior = PLAYER_STAT_BLOCK{};
    senior->appearances = 20;
    senior->rating_sum = 20;
    current_date = make_record_date(17, 2001);
    update_all_people();
    const bool story = media->person_mentioned(person(kPlayer));
    key_nations[5].nation = saved_key;
    EXPECT_EQ(story, c.story) << c.age << " " << c.criticised;
  }
}

TEST(PeopleWages, WorthMappingAtItsBends) {
  const struct {
    int64_t v;
    double mapped;
  } cases[] = {{0, 0},
               {499999, 1999996},
               {500000, 2000000},
               {2499999, 5999998},
               {2500000, 6000000},
               {2500004, 6000005}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(mapped_staff_worth(c.v), c.mapped) << c.v;
}

TEST_F(PeopleDay, WagePersonalityFactor) {
  STAFF* s = person(kPlayer);
  // 10 - 5 (no 0x1 or 0x100) - 5 (no grievance) = 0
  kc()->grievances = 0;
  EXPECT_DOUBLE_EQ(wage_personality_factor(s, kc(), club(0)), 1.75);
  // 10 with 0x1; +2 ambition 20, +3 loyalty 1: 15
  kc()->grievances = 0x1;
  s->ambition = 20;
  s->loyalty = 1;
  EXPECT_DOUBLE_EQ(wage_personality_factor(s, kc(), club(0)), 0.9);
  // 10 - 5 (no 0x1 or 0x100) - 3 (loyalty 20) - 4 (under 20) = -2
  kc()->grievances = 0x4;
  s->ambition = 10;
  s->loyalty = 20;
  s->age = 19;
  EXPECT_DOUBLE_EQ(wage_personality_factor(s, kc(), club(0)), 2.0);
}

// Out of work, a player's reputations fall from 60 days (plus two per cap) to 525 days,
// never below the floor his ability keeps and never upward.
TEST_F(PeopleDay, UnattachedPlayersDecline) {
  const struct {
    const char* what;
    int days_out;
    int current, home, world;
    bool falls;
  } cases[] = {
      {"in the window", 100, 3000, 3000, 2000, true},
      {"too soon", 50, 3000, 3000, 2000, false},
      {"too late", 525, 3000, 3000, 2000, false},
      {"at the floor", 200, 1250, 1250, 500, false},
      {"below the floor", 200, 1000, 900, 300, false},
  };
  for (const auto& c : cases) {
    TearDown();
    SetUp();
    contract_manager->set_contract(person(kPlayer), STAFF_CONTRACT{})->club = -1;
    STAFF* s = person(kPlayer);
    s->club = NO_LINK;
    s->club_job_date = current_date.subtract_days(static_cast<int16_t>(c.days_out));
    PLAYER* p = player(kPlayer);
    p->current_reputation = static_cast<int16_t>(c.current);
    p->home_reputation = static_cast<int16_t>(c.home);
    p->world_reputation = static_cast<int16_t>(c.world);
    for (int i = 0; i < 7; ++i) live_day();  // one of them is his weekly turn
    const int current = p->current_reputation, home = p->home_reputation, world = p->world_reputation;
    EXPECT_LE(current, c.current) << c.what;
    EXPECT_LE(home, c.home) << c.what;
    EXPECT_LE(world, c.world) << c.what;
    EXPECT_GE(current, std::min(c.current, 1250)) << c.what;
    EXPECT_GE(world, std::min(c.world, 500)) << c.what;
    EXPECT_EQ(current < c.current, c.falls) << c.what;
  }
}

TEST(PeopleDevelopment, ThreeDaysAYearByTheId) {
  EXPECT_TRUE(is_development_day(400, 35));
  EXPECT_TRUE(is_development_day(400, 155));
  EXPECT_TRUE(is_development_day(400, 275));
  EXPECT_FALSE(is_development_day(400, 36));
  EXPECT_TRUE(is_development_day(300, 300));
  EXPECT_TRUE(is_development_day(300, 55));   // 420 mod 365
  EXPECT_TRUE(is_development_day(300, 175));  // 540 mod 365
}

}  // namespace
