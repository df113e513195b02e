// Generated players: fills of short squads in the reserved records, their removal, the
// screen blocks, repeatable draws and the abilities by reputation.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "people/virtual_staff.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "tactics/tactics_manager.h"

namespace {

// A league that runs: its clubs play with young generated players.
struct RunningLeague : COMP {
  // The stub claims no teams. The tests bring clubs under this league through the clubs' division
  // or group field, so a rule that asked has_team instead would see an empty league.
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

// Two nations whose leagues are not played, four clubs, the national teams, 40 real
// players (club 0 holds the first ten) and the 16 seats, with the reserved records.
class VirtualStaffTest : public ::testing::Test {
 protected:
  static constexpr int kNations = 2, kClubs = 4, kReal = 40;
  // The staff table holds the 40 real players at 0 to 39 and the seats directly after them, from
  // 40 on. Only the first part has player records.
  static constexpr int kPeople = kReal + HUMAN_SEATS;

  // The order matters: the globals are reset first, the tables are filled next, and the national
  // teams and the generator of players come last, once the tables and counts exist.
  void SetUp() override {
    reset_index_globals();
    seed_random(7);
    // The year is part of the expected results: the birth year checked for young players is worked
    // out from 2000.
    current_date.set(200, 2000);
    allocate_table(db_nations, kNations);
    db_nation_count = kNations;
    for (int i = 0; i < kNations; ++i) {
      db_nations[i].id = i;
      CLEAR_LINKS(db_nations[i].colours);
    }
    // Four ordinary clubs plus two national teams for each of two nations make 8 entries. The
    // national teams are the tail of the same table, so db_nation_clubs points into it and has no
    // allocation of its own.
    db_club_count = kClubs + 2 * kNations;
    allocate_table(db_clubs, db_club_count);
    db_nation_clubs = db_clubs + kClubs;
    db_nation_club_count = 2 * kNations;
    for (int i = 0; i < db_club_count; ++i) {
      CLUB& c = db_clubs[i];
      c.id = i;
      // Ordinary clubs belong to nation 0. In the tail the nations alternate: entries 4 and 6 go
      // to nation 0, entries 5 and 7 to nation 1.
      c.nation = i < kClubs ? 0 : (i - kClubs) % kNations;
      c.division = c.previous_division = c.group = NO_LINK;
      c.manager = NO_LINK;
      c.reputation = 5000;
      CLEAR_LINKS(c.squad);
    }
    // The table is taken as a reference to the pointer, because the allocation has to reach the
    // global itself and not a local copy.
    auto names = [](NAME_RECORD*& table) {
      allocate_table(table, 5);
      for (int i = 0; i < 5; ++i) {
        table[i].id = i;
        table[i].nation = 0;
        std::snprintf(table[i].text, sizeof table[i].text, "Name%d", i);
      }
    };
    names(db_first_names);
    names(db_second_names);
    names(db_common_names);
    db_first_name_count = db_second_name_count = db_common_name_count = 5;
    // The headroom lies past the counted records. The counts stay at the real people, so an index
    // at or above db_staff_count marks a generated person, and block offsets are measured from
    // there.
    allocate_table(db_staff, kPeople, PEOPLE_HEADROOM);
    allocate_table(db_players, kReal, PEOPLE_HEADROOM);
    db_staff_count = kPeople;
    db_player_count = kReal;
    for (int i = 0; i < kPeople; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.nationality = 0;
      s.second_nationality = s.national_team = s.preferences = s.non_player_data = NO_LINK;
      // This link must agree with the squad list of club 0 filled below: the first ten people name
      // the club, and the club names the same ten.
      s.club = i < 10 ? 0 : NO_LINK;
      s.squad_flags = SQUAD_FIRST_TEAM;
      s.player_data = i < kReal ? i : NO_LINK;
    }
    // Templates of every group in turn: goalkeeper, left, right and centre defenders, the
    // three midfielders, a striker.
    for (int i = 0; i < kReal; ++i) {
      // Every position starts at 1 and the switch raises the ones that define the group to 20.
      // With 40 players and 8 groups, each group gets five templates.
      PLAYER& p = db_players[i];
      p.id = i;
      p.goalkeeper = p.defender = p.midfielder = p.attacker = p.left_side = p.right_side = p.centre = 1;
      switch (i % 8) {
        case 0: p.goalkeeper = 20; break;
        case 1: p.defender = p.left_side = 20; break;
        case 2: p.defender = p.right_side = 20; break;
        case 3: p.defender = p.centre = 20; break;
        case 4: p.midfielder = p.left_side = 20; break;
        case 5: p.midfielder = p.centre = 20; break;
        case 6: p.midfielder = p.right_side = 20; break;
        default: p.attacker = 20; break;
      }
      p.current_ability = p.potential_ability = 120;
    }
    for (int i = 0; i < 10; ++i) db_clubs[0].squad[i] = i;
    create_national_teams();
    make_virtual_staff();
    // With no drawing seat set, a club filled for the screen is filed under the last seat entry,
    // which is why the tests look at VIRTUAL_SEAT_ENTRIES - 1.
    set_drawing_seat(nullptr);
  }

  // Teardown runs against the order of SetUp: the generated players and national teams go while
  // the tables they refer to still exist.
  void TearDown() override {
    free_virtual_staff();
    destroy_national_teams();
    free_world_database();
    reset_index_globals();
  }

  static FIXTURE fixture(int home, int away) {
    FIXTURE f{};
    f.comp_id = -2;
    f.home_id = home;
    f.away_id = away;
    f.home_first_team = f.away_first_team = 1;
    return f;
  }
  // Returns the generated people in squad order, skipping real players and empty places, so index
  // 0 is the first one placed in the squad.
  static std::vector<int32_t> generated(const CLUB& club) {
    std::vector<int32_t> out;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (const int32_t person = club.squad[k]; is_generated_person(person)) out.push_back(person);
    return out;
  }
  // Names, birth dates and abilities of a club's generated players, in place order.
  static std::vector<std::string> drawn(const CLUB& club) {
    // The text leaves out the record numbers on purpose. Two fills that land in different blocks
    // can then be compared for the same men in the same order.
    std::vector<std::string> out;
    for (int32_t person : generated(club)) {
      const STAFF* s = staff_at(person);
      const PLAYER* p = player_data_of(s);
      out.push_back(std::to_string(s->first_name) + " " + std::to_string(s->second_name) + " " +
                    std::to_string(s->birth_date.get_day_of_year()) + "/" + std::to_string(s->birth_date.get_year()) +
                    " " + std::to_string(p ? p->current_ability : -1));
    }
    return out;
  }
  static void make_human(CLUB& club, int seat) {
    // The seats are the last HUMAN_SEATS staff records, so seat 3 is record 56 - 16 + 3 = 43. Both
    // the active state and the club's manager link are set; the person's own club link is left
    // alone.
    STAFF& m = db_staff[db_staff_count - HUMAN_SEATS + seat];
    m.seat_state = SEAT_ACTIVE;
    club.manager = m.id;
  }
};

TEST_F(VirtualStaffTest, FillingAFixtureTwiceGeneratesOnce) {
  const FIXTURE f = fixture(1, 2);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  const std::vector<int32_t> home = generated(db_clubs[1]);
  ASSERT_FALSE(home.empty());
  // The position of the random generator shows whether anything was drawn. If it is unchanged
  // after the second call, that call did not generate players and throw them away.
  const int32_t draws = random_state::index;
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  EXPECT_EQ(generated(db_clubs[1]), home);
  EXPECT_EQ(random_state::index, draws);
  EXPECT_EQ(virtual_staff->filled().size(), 1u);
}

TEST_F(VirtualStaffTest, AClubWithoutPlayersGetsAtMost25GoalkeepersFirstInItsBlock) {
  const FIXTURE f = fixture(1, 2);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  for (const int club : {1, 2}) {
    const std::vector<int32_t> made = generated(db_clubs[club]);
    ASSERT_GE(made.size(), 15u);
    EXPECT_LE(made.size(), 25u);
    // The home side starts at offset 800 and the away side at 825. With 56 staff records that is
    // 856 for club 1 and 881 for club 2.
    const int32_t first = db_staff_count + (club == 1 ? 800 : 825);
    for (int32_t person : made) {
      EXPECT_GE(person, first);
      EXPECT_LT(person, first + VIRTUAL_BLOCK_SIZE);
      const STAFF* s = staff_at(person);
      ASSERT_NE(s, nullptr);
      // The unary plus hands the macro a promoted copy, so it binds to a temporary and not to the
      // record's field, and a byte-sized field is printed as a number.
      EXPECT_EQ(+s->club, club);
      EXPECT_EQ(+s->seat_state, 2);
      EXPECT_EQ(+s->squad_flags, SQUAD_FIRST_TEAM);
      const PLAYER* p = player_data_of(s);
      ASSERT_NE(p, nullptr);
      EXPECT_GE(+p->id, db_player_count);
    }
    // The passes take the groups in order: a goalkeeper, then a left defender.
    EXPECT_EQ(+player_data_of(staff_at(made[0]))->goalkeeper, 20);
    EXPECT_EQ(VIRTUAL_STAFF::position_group(staff_at(made[1])), 1);
  }
}

TEST_F(VirtualStaffTest, TwoFillsOfAClubDrawTheSamePlayers) {
  const FIXTURE first = fixture(1, 2);
  virtual_staff->fill_squad(&first, VIRTUAL_BLOCK_BACKGROUND);
  const std::vector<std::string> before = drawn(db_clubs[1]);
  virtual_staff->remove_for_fixture(&first);
  get_random(1000);  // the game's generator has moved on meanwhile
  // Club 1 is now the away side, against another opponent and in another block. Together with the
  // moved generator this shows that none of these may influence who is drawn.
  const FIXTURE second = fixture(3, 1);
  virtual_staff->fill_squad(&second, VIRTUAL_BLOCK_DURING_LIVE);
  EXPECT_EQ(drawn(db_clubs[1]), before);
}

TEST_F(VirtualStaffTest, AfterTheMatchNoSquadHoldsAGeneratedPerson) {
  const FIXTURE f = fixture(0, 1);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  const std::vector<int32_t> made = generated(db_clubs[1]);
  ASSERT_FALSE(made.empty());
  EXPECT_FALSE(generated(db_clubs[0]).empty());  // ten real players are too few
  virtual_staff->remove_for_fixture(&f);
  EXPECT_TRUE(generated(db_clubs[0]).empty());
  EXPECT_TRUE(generated(db_clubs[1]).empty());
  for (int k = 0; k < 10; ++k) EXPECT_EQ(+db_clubs[0].squad[k], k);  // the real ones stay
  // The records are free again.
  for (int32_t person : made) EXPECT_EQ(staff_at(person), nullptr);
  EXPECT_TRUE(virtual_staff->filled().empty());
}

// A generated captain leaves the sheet with his record, and keeps the band when his
// record moves to another block: a freed record is drawn again as another club's man.
TEST_F(VirtualStaffTest, AGeneratedCaptainGoesWithHisRecordAndFollowsItsMove) {
  // SetUp creates no tactics manager, so this test makes its own and destroys it at the end.
  create_tactics_manager();
  ASSERT_NE(tactics_manager, nullptr);
  const FIXTURE f = fixture(1, 2);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  std::vector<int32_t> made = generated(db_clubs[1]);
  ASSERT_FALSE(made.empty());
  ASSERT_EQ(tactics_manager->set_captain_person(&db_clubs[1], staff_at(made[0])), 1);
  virtual_staff->remove_for_fixture(&f);
  EXPECT_EQ(tactics_manager->get_captain(&db_clubs[1]), -1);

  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  made = generated(db_clubs[1]);
  ASSERT_FALSE(made.empty());
  // The record number changes with the move, so the man is remembered by what was drawn for him.
  const std::string name = drawn(db_clubs[1])[0];
  ASSERT_EQ(tactics_manager->set_captain_person(&db_clubs[1], staff_at(made[0])), 1);
  // The squad is already full from the match. What counts here is that the club is now tied to a
  // seat entry: the same removal that emptied the squad above moves the players this time.
  virtual_staff->fill_club_squad(&db_clubs[1]);
  virtual_staff->remove_for_fixture(&f);  // a seat looks at the club: into its screen block
  const int32_t captain = tactics_manager->get_captain(&db_clubs[1]);
  ASSERT_TRUE(is_generated_person(captain));
  EXPECT_NE(captain, made[0]);
  EXPECT_EQ(drawn(db_clubs[1])[0], name);
  EXPECT_EQ(generated(db_clubs[1])[0], captain);
  destroy_tactics_manager();
}

TEST_F(VirtualStaffTest, AClubASeatLooksAtKeepsItsPlayersInTheSeatsBlock) {
  virtual_staff->fill_club_squad(&db_clubs[1]);
  const std::vector<std::string> shown = drawn(db_clubs[1]);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(virtual_staff->seat_club(VIRTUAL_SEAT_ENTRIES - 1), 1);
  // A second call finds the squad in place.
  const std::vector<int32_t> placed = generated(db_clubs[1]);
  virtual_staff->fill_club_squad(&db_clubs[1]);
  EXPECT_EQ(generated(db_clubs[1]), placed);

  const FIXTURE f = fixture(1, 2);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  virtual_staff->remove_for_fixture(&f);
  EXPECT_TRUE(generated(db_clubs[2]).empty());
  // Screen blocks begin at offset 900 and take 25 records per entry, so entry 16 would begin at
  // 900 + 400 = 1300.
  const int32_t block = db_staff_count + 900 + 25 * (VIRTUAL_SEAT_ENTRIES - 1);
  const std::vector<int32_t> kept = generated(db_clubs[1]);
  ASSERT_EQ(kept.size(), shown.size());
  for (int32_t person : kept) {
    EXPECT_GE(person, block);
    EXPECT_LT(person, block + VIRTUAL_BLOCK_SIZE);
    // A moved record must carry its new number. A plain copy that kept the old id would fail here.
    EXPECT_EQ(+staff_at(person)->id, person);
    EXPECT_GE(+player_data_of(staff_at(person))->id, db_player_count + 900);
  }
  EXPECT_EQ(drawn(db_clubs[1]), shown);

  // Clearing has two effects to check: the squad loses its generated players and the seat entry
  // forgets the club.
  virtual_staff->clear_club(&db_clubs[1]);
  EXPECT_TRUE(generated(db_clubs[1]).empty());
  EXPECT_EQ(virtual_staff->seat_club(VIRTUAL_SEAT_ENTRIES - 1), -1);
}

TEST_F(VirtualStaffTest, AHumanManagersNationalTeamGetsNone) {
  CLUB& human = db_clubs[first_national_team_index(0)];
  CLUB& computer = db_clubs[first_national_team_index(1)];
  make_human(human, 3);
  const FIXTURE f = fixture(human.id, computer.id);
  {
    // The recorder lives only in this scope, so its count covers just the fill.
    BoxRecorder boxes;  // the human side stays short: reported
    virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
    EXPECT_GE(boxes.count(), 1u);
  }
  EXPECT_TRUE(generated(human).empty());
  const std::vector<int32_t> made = generated(computer);
  ASSERT_FALSE(made.empty());
  const STAFF* s = staff_at(made[0]);
  EXPECT_EQ(+s->national_team, +computer.id);
  // A generated international is tied to his team by national_team alone and has no club.
  EXPECT_EQ(+s->club, -1);
  EXPECT_EQ(+s->national_job, 11);
  EXPECT_EQ(+s->squad_flags, SQUAD_NATIONAL);
}

TEST_F(VirtualStaffTest, AHumanManagersMatchFillsIntoHisSeatsBlock) {
  make_human(db_clubs[2], 5);
  const FIXTURE f = fixture(1, 2);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_SEAT);
  ASSERT_EQ(virtual_staff->filled().size(), 1u);
  // The seat request is resolved to a concrete block, counted down from 15: seat 5 gives block 10.
  // Match blocks are 50 records wide, so the home side starts at offset 500.
  EXPECT_EQ(virtual_staff->filled()[0].block, 15 - 5);
  const int32_t home = db_staff_count + 50 * (15 - 5);
  for (int32_t person : generated(db_clubs[1])) {
    EXPECT_GE(person, home);
    EXPECT_LT(person, home + VIRTUAL_BLOCK_SIZE);
  }
}

TEST_F(VirtualStaffTest, AMatchOnlyWatchedFillsIntoItsWatchersBlock) {
  ASSERT_TRUE(create_human_manager());
  const FIXTURE watched = fixture(1, 2);
  const FIXTURE other = fixture(3, 0);
  // Seat 6 is active but manages neither side, so only the watched match recorded below can link
  // it to a fixture. That record has to be in place before the fill.
  db_staff[db_staff_count - HUMAN_SEATS + 6].seat_state = SEAT_ACTIVE;
  human_manager->record_at_seat(6)->watched_match = watched;
  virtual_staff->fill_squad(&watched, VIRTUAL_BLOCK_SEAT);
  virtual_staff->fill_squad(&other, VIRTUAL_BLOCK_SEAT);
  ASSERT_EQ(virtual_staff->filled().size(), 2u);
  EXPECT_EQ(virtual_staff->filled()[0].block, 15 - 6);
  // Nobody manages or watches the second match, so the same request falls back to the background
  // block.
  EXPECT_EQ(virtual_staff->filled()[1].block, VIRTUAL_BLOCK_BACKGROUND);
  // Neither overwrote the other's players.
  for (int32_t person : generated(db_clubs[1])) EXPECT_EQ(+staff_at(person)->club, 1);
  for (int32_t person : generated(db_clubs[3])) EXPECT_EQ(+staff_at(person)->club, 3);
  destroy_human_manager();
}

TEST_F(VirtualStaffTest, InARunningLeagueAHumanManagersClubGetsNoFirstTeamPlayers) {
  RunningLeague league;
  COMP* running[1] = {&league};
  // The global points at a local array, so it is reset before the test returns and the array goes
  // out of scope.
  running_competitions = running;
  running_competition_count = 1;
  db_nations[0].activity = NATION_SELECTED;
  db_clubs[1].division = db_clubs[2].division = 0;
  make_human(db_clubs[2], 4);
  const FIXTURE f = fixture(1, 2);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  auto flagged = [](const CLUB& club, uint8_t flag) {
    int n = 0;
    for (int32_t person : generated(club)) n += staff_at(person)->squad_flags == flag;
    return n;
  };
  // The computer's club is capped at 20 first-team players; the rest are reserves.
  EXPECT_EQ(flagged(db_clubs[1], SQUAD_FIRST_TEAM), 20);
  // The cap divides the squad without shrinking it: 20 first-team players and 5 reserves again
  // make 25.
  EXPECT_EQ(flagged(db_clubs[1], SQUAD_RESERVES), 5);
  EXPECT_EQ(flagged(db_clubs[2], SQUAD_FIRST_TEAM), 0);
  EXPECT_EQ(flagged(db_clubs[2], SQUAD_RESERVES), 25);
  // The integer division rounds the year down to a multiple of three: 2000 / 3 is 666, times 3 is
  // 1998, less 17 gives 1981. The expected birth year therefore moves only every third year.
  for (int32_t person : generated(db_clubs[2]))
    EXPECT_EQ(+staff_at(person)->birth_date.get_year(), 2000 / 3 * 3 - 17);  // young: 17 in the base year
  virtual_staff->remove_for_fixture(&f);
  running_competitions = nullptr;
  running_competition_count = 0;
}

// A club outside every division that plays a running league by its group (a Brazilian
// regional championship) is filled as a club of a running division, its reserves too; one
// whose group runs nothing gets first-team players only.
TEST_F(VirtualStaffTest, AClubWithoutADivisionPlaysTheLeagueOfItsGroup) {
  RunningLeague league;
  COMP* running[1] = {&league};
  running_competitions = running;
  running_competition_count = 1;
  db_nations[0].activity = NATION_SELECTED;
  // The division stays NO_LINK from SetUp, so the group is the only thing that can tie this club
  // to the league.
  db_clubs[1].group = 0;
  db_clubs[2].group = 1;  // no competition runs under it
  const FIXTURE f = fixture(1, 2);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  auto reserves = [](const CLUB& club) {
    int n = 0;
    for (int32_t person : generated(club)) n += staff_at(person)->squad_flags == SQUAD_RESERVES;
    return n;
  };
  EXPECT_EQ(reserves(db_clubs[1]), 5);
  EXPECT_EQ(reserves(db_clubs[2]), 0);
  EXPECT_FALSE(generated(db_clubs[2]).empty());
  virtual_staff->remove_for_fixture(&f);
  running_competitions = nullptr;
  running_competition_count = 0;
}

TEST_F(VirtualStaffTest, TheAbilityFollowsTheReputation) {
  struct Case {
    bool national;
    int16_t reputation;
    int ability;
  };
  // The rows cover more than a rising scale. 5000 and 5001 share one ability, a national team gets
  // 110 where a club gets 100, and a national team at 6000 gets less than one at 5000.
  const Case cases[] = {{false, 5000, 100}, {false, 5001, 100}, {true, 5000, 110}, {true, 6000, 100},
                        {false, 10000, 180}, {false, 1000, 1}};
  // Both numbers advance with each case, so every player is made in a fresh pair of records
  // starting at offset 900.
  int32_t person = db_staff_count + 900, player = db_player_count + 900;
  for (const Case& c : cases) {
    CLUB& club = db_clubs[c.national ? first_national_team_index(1) : 3];
    club.reputation = c.reputation;
    const STAFF* s = virtual_staff->make_player(&club, 0, person++, player++, false, false, 51);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(+player_data_of(s)->current_ability, c.ability) << c.reputation;
    EXPECT_EQ(+player_data_of(s)->potential_ability, c.ability);
  }
}

TEST_F(VirtualStaffTest, BlocksFollowTheirTable) {
  struct Case {
    int16_t block;
    bool match, home;
    int offset;
  };
  // For matches the offset is 50 times the block, plus 25 for the away side: block 15 away is 750
  // + 25 = 775. The two negative blocks follow at 800 and 850. Screen blocks count 25 each from
  // 900, so 16 gives 1300.
  const Case cases[] = {{0, true, true, 0},      {0, true, false, 25},    {15, true, false, 775},
                        {-2, true, true, 800},   {-2, true, false, 825},  {-3, true, true, 850},
                        {-3, true, false, 875},  {0, false, true, 900},   {16, false, false, 1300}};
  for (const Case& c : cases) {
    int32_t a = -1, b = -1;
    ASSERT_TRUE(VIRTUAL_STAFF::block_range(c.block, c.match, c.home, &a, &b)) << c.block;
    EXPECT_EQ(a, db_staff_count + c.offset);
    // Staff and player records use the same offset, each from its own table's count, so a
    // generated person and his player data stay in step.
    EXPECT_EQ(b, db_player_count + c.offset);
  }
  int32_t a = -1;
  EXPECT_FALSE(VIRTUAL_STAFF::block_range(-4, true, true, &a, nullptr));
  // Block 16 exists for the screen, as the table above shows, but matches stop at 15.
  EXPECT_FALSE(VIRTUAL_STAFF::block_range(16, true, true, &a, nullptr));
  // The recorder starts after the two refusals above, so the single box counted belongs to the
  // screen block of -1.
  BoxRecorder boxes;
  EXPECT_FALSE(VIRTUAL_STAFF::block_range(-1, false, true, &a, nullptr));
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(VirtualStaffTest, ASaveFindsNoGeneratedPlayerInAnySquad) {
  // One club is filled for the screen and two for a match, so the clearing has to deal with both
  // kinds at once.
  virtual_staff->fill_club_squad(&db_clubs[1]);
  const FIXTURE f = fixture(2, 3);
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  virtual_staff->clear_all_squads();
  for (int c = 0; c < db_club_count; ++c) EXPECT_TRUE(generated(db_clubs[c]).empty()) << c;
  // The seat entry must be forgotten too, not just the squad emptied.
  EXPECT_EQ(virtual_staff->seat_club(VIRTUAL_SEAT_ENTRIES - 1), -1);
}

}  // namespace
