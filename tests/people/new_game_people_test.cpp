// The people of a new game: generated names and staff, whom each database size keeps,
// the set-up of every value, and the fictional pass, on the generated worlds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "database/club_places.h"
#include "database/clubs_jobs.h"
#include "database/db_world_files.h"
#include "database/generated_names.h"
#include "people/fictional_players.h"
#include "people/generated_people.h"
#include "people/new_game_people.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "database/world_fixture.h"

namespace {

const DATE kStart = make_record_date(180, 1998);

// The order matters. The seed comes first because the later steps draw from it, and the pools come
// before anyone is generated, since without them names are drawn from the whole table. The people
// are set up last, once it is settled who stays in the game.
void set_up_people(int size, int32_t seed) {
  seed_random(seed);
  build_nation_name_pools();
  create_virtual_staff(size);
  sort_club_order(1);
  init_staff_for_new_game(kStart);
}

// Joins the raw rows of the four people tables up to their counts, so that two set-ups can be
// compared in full, including fields that no test names.
std::vector<uint8_t> people_bytes() {
  std::vector<uint8_t> out;
  auto add = [&](const void* p, std::size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  };
  add(db_staff, sizeof(STAFF) * static_cast<std::size_t>(db_staff_count));
  add(db_players, sizeof(PLAYER) * static_cast<std::size_t>(db_player_count));
  add(db_non_players, sizeof(NON_PLAYER) * static_cast<std::size_t>(db_non_player_count));
  add(db_staff_preferences, sizeof(STAFF_PREFERENCES) * static_cast<std::size_t>(db_staff_preference_count));
  return out;
}

class NewGameWorld : public WorldTest {
 protected:
  // The path is kept in the fixture because some tests free the database and load the same world a
  // second time.
  void load_world(const char* recipe) {
    world = built_world(dir, recipe, recipe);
    ASSERT_EQ(load(world), 1) << database_load_error();
  }
  // The pools are runs within the name tables, so they are released before the base class takes
  // the world down.
  void TearDown() override {
    free_nation_name_pools();
    WorldTest::TearDown();
  }
  std::string world;
};

// Every value in its range, no marker left.
void expect_people_set_up() {
  // The last HUMAN_SEATS rows are the seats of human managers. The set-up rules for generated
  // people are not asserted for them.
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    const STAFF& s = db_staff[i];
    SCOPED_TRACE(i);
    ASSERT_NE(+s.person_type, PERSON_UNUSED);
    ASSERT_NE(+s.first_name, NAME_TO_GENERATE);
    ASSERT_NE(+s.second_name, NAME_TO_GENERATE);
    ASSERT_NE(+s.common_name, NAME_TO_GENERATE);
    ASSERT_NE(nationality_of(&s), nullptr);
    // Reads eight one-byte fields in a row, starting at adaptability. This depends on their order
    // in STAFF: a field put between them would be checked in place of the last one.
    const uint8_t* personal = &s.adaptability;
    for (int k = 0; k < 8; ++k) ASSERT_TRUE(personal[k] >= 1 && personal[k] <= 20) << k;
    ASSERT_TRUE(s.age >= 14 && s.age <= 76) << s.age;
    if (const PLAYER* p = player_data_of(&s)) {
      // The first bound also rules out the 0 that marks an ability still to be filled in, as on
      // the placeholders.
      ASSERT_TRUE(p->current_ability >= 1 && p->current_ability <= p->potential_ability);
      ASSERT_TRUE(p->potential_ability >= 10 && p->potential_ability <= 200);
      for (int16_t rep : {p->home_reputation, p->current_reputation, p->world_reputation})
        ASSERT_TRUE(rep >= 50 && rep <= 10000) << rep;
      ATTRIBUTE_ENTRY v[PLAYER_VALUE_COUNT + 1];
      ASSERT_TRUE(pack_player_values(&s, v));
      // Three ranges apply. Relative values lie between -125 and 125, the other values from entry
      // 12 on between 1 and 20, and only the first twelve may be 0. The relative test has to come
      // first, because it decides which entries are exempt from the other two.
      for (int e = 0; e < PLAYER_VALUE_COUNT; ++e) {
        if (e >= PLAYER_RELATIVE_FIRST && e < PLAYER_RELATIVE_END)
          ASSERT_TRUE(v[e].value >= -125 && v[e].value <= 125) << e;
        else if (e >= 12)
          ASSERT_TRUE(v[e].value >= 1 && v[e].value <= 20) << e << " " << v[e].value;
        else
          ASSERT_TRUE(v[e].value >= 0 && v[e].value <= 20) << e;
      }
      ASSERT_TRUE(v[12].value == 20 || v[13].value == 20);
      ASSERT_EQ(+p->morale, 10);
    }
    if (const NON_PLAYER* n = non_player_data_of(&s)) {
      ASSERT_TRUE(n->current_ability >= 1 && n->current_ability <= 200);
      ASSERT_TRUE(n->potential_ability >= n->current_ability && n->potential_ability <= 200);
      // The floor is 1 here, while players start at 50.
      for (int16_t rep : {n->home_reputation, n->current_reputation, n->world_reputation})
        ASSERT_TRUE(rep >= 1 && rep <= 10000) << rep;
      ATTRIBUTE_ENTRY v[NON_PLAYER_VALUE_COUNT + 1];
      ASSERT_TRUE(pack_non_player_values(&s, v));
      // The check stops where the relative values begin, since those do not keep to 1 to 20.
      for (int e = 0; e < NON_PLAYER_RELATIVE_FIRST; ++e) ASSERT_TRUE(v[e].value >= 1 && v[e].value <= 20) << e;
      ASSERT_LE(+n->preferred_formation, 9);
      FOR_EACH_LINK(n->people, k) ASSERT_EQ(+n->people[k], NO_LINK);
      // This holds for people out of work too: those who go into the set-up with both jobs
      // unemployed come out with a kind of job at a club or a nation.
      ASSERT_TRUE(s.club_job != JOB_UNEMPLOYED || s.national_job != JOB_UNEMPLOYED);
    }
  }
}

}  // namespace

// ---- generated names ----

class NamePools : public ::testing::Test {
 protected:
  void SetUp() override {
    // The index globals outlive a test, so they are reset before a table of three blank nations is
    // made. Otherwise a nation index left by an earlier world could steer the name groups.
    reset_index_globals();
    allocate_table(db_nations, 3);
    db_nation_count = 3;
    for (int i = 0; i < 3; ++i) db_nations[i].id = i;
  }
  void TearDown() override {
    free_nation_name_pools();
    free_world_database();
  }
  // Nation 0 gets own names (two of them initials), nation 1 ten, nation 2 none.
  void fill_first_names(int own) {
    // With own = 101 the table has 112 rows: 0 to 100 for nation 0, 101 to 110 for nation 1 and
    // row 111 for a nation outside the table. The rows of a nation lie together, as a pool is a
    // start and a count.
    db_first_name_count = own + 10 + 1;
    allocate_table(db_first_names, db_first_name_count);
    for (int i = 0; i < db_first_name_count; ++i) {
      NAME_RECORD& n = db_first_names[i];
      n.id = i;
      n.nation = i < own ? 0 : i < own + 10 ? 1 : 99;  // the last belongs to no nation
      // The two initials carry far more weight than the rest: 200 of nation 0's 299 when it has
      // 101 names. A draw by frequency that let them through would show it almost at once.
      n.frequency = static_cast<int8_t>(i < 2 ? 100 : 1);
      copy_field(n.text, sizeof n.text, i == 0 ? "J." : i == 1 ? "K" : "Name");
    }
  }
};

TEST_F(NamePools, PoolsAreRunsPerNationAndTheLastNationHasOne) {
  fill_first_names(101);
  build_nation_name_pools();
  EXPECT_EQ(nation_name_pool(&db_nations[0], NameTable::first).start, 0);
  EXPECT_EQ(nation_name_pool(&db_nations[0], NameTable::first).count, 101);
  EXPECT_EQ(nation_name_pool(&db_nations[1], NameTable::first).start, 101);
  EXPECT_EQ(nation_name_pool(&db_nations[1], NameTable::first).count, 10);
  // A nation without names has a pool of count 0 and start -1, so the count has to be looked at
  // before the start is used as an index.
  EXPECT_EQ(nation_name_pool(&db_nations[2], NameTable::first).count, 0);
  EXPECT_EQ(nation_name_pool(&db_nations[2], NameTable::first).start, -1);
}

TEST_F(NamePools, MoreThanAHundredNamesDrawFromTheOwnPoolWithoutInitials) {
  // 101 is the smallest number that counts as more than a hundred. The next test takes 100 and
  // gets the other behaviour.
  fill_first_names(101);
  build_nation_name_pools();
  seed_std_random(7);
  for (int k = 0; k < 500; ++k) {
    const NAME_RECORD* n = random_first_name(&db_nations[0]);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(+n->nation, 0);
    EXPECT_STREQ(n->text, "Name");
  }
}

TEST_F(NamePools, AHundredNamesGoByTheNameGroup) {
  fill_first_names(100);
  build_nation_name_pools();
  // Group 0: the whole table, so names of other nations come too.
  seed_std_random(9);
  bool other = false;
  // The || stops drawing after the first name from another nation, so a passing run may use far
  // fewer than 200 draws.
  for (int k = 0; k < 200; ++k) other = other || +random_first_name(&db_nations[0])->nation != 0;
  EXPECT_TRUE(other);
  // Group 8 borrows from ENGLAND (nation 0, 100 names, above every threshold).
  idx::ENGLAND = 0;
  db_nations[2].name_group = 8;
  for (int k = 0; k < 200; ++k) EXPECT_EQ(+random_first_name(&db_nations[2])->nation, 0);
}

// A group that forty draws miss still lends its own names: among 200 nations only nation 1
// of group 26 has names, and nation 150 of the group borrows them whatever the draws.
TEST_F(NamePools, AGroupTheDrawsMissStillLendsItsOwnNames) {
  allocate_table(db_nations, 200);
  db_nation_count = 200;
  for (int i = 0; i < 200; ++i) db_nations[i].id = i;
  fill_first_names(100);
  build_nation_name_pools();
  db_nations[1].name_group = db_nations[150].name_group = 26;
  // If a draw picks evenly among the 200 nations, forty of them miss nation 1 with a chance of
  // about 0.995 to the power of 40, or 82 percent. Twenty seeds therefore make it all but certain
  // that the fallback is reached.
  for (int seed = 1; seed <= 20; ++seed) {
    seed_std_random(seed);
    EXPECT_EQ(+random_first_name(&db_nations[150])->nation, 1) << seed;
  }
}

// No name table is filled here. A nation without a pool, a null nation and an empty common-name
// table all give null, and a null name has the index -1, so callers have to expect both.
TEST_F(NamePools, EmptyTablesGiveNoName) {
  build_nation_name_pools();
  EXPECT_EQ(random_first_name(&db_nations[0]), nullptr);
  EXPECT_EQ(random_second_name(nullptr), nullptr);
  EXPECT_EQ(quick_random_first_name(&db_nations[1]), nullptr);
  EXPECT_EQ(quick_random_second_name(nullptr), nullptr);
  EXPECT_EQ(free_common_name(), nullptr);
  EXPECT_EQ(first_name_index(nullptr), -1);
}

TEST_F(NamePools, TheBlankCommonNameIsFoundOnceAndKept) {
  db_common_name_count = 3;
  allocate_table(db_common_names, 3);
  copy_field(db_common_names[0].text, NAME_TEXT_SIZE, "Nippy");
  // -1 means that the blank row has not been looked for yet. The first call finds row 1, the first
  // row without text after "Nippy", and stores its index for the calls that follow.
  db_blank_common_name = -1;
  EXPECT_EQ(free_common_name(), &db_common_names[1]);
  EXPECT_EQ(db_blank_common_name, 1);
  EXPECT_EQ(free_common_name(), &db_common_names[1]);
}

// ---- generated staff ----

TEST(WantedStaff, ByReputation) {
  // The expected numbers fit places * reputation / 10000, rounded to the nearest and at least 1.
  // For 3500, five places give 1.75 and so 2, while seven give 2.45 and also 2. A reputation of 1
  // still wants one person.
  struct Case {
    int reputation, places, wanted;
  } cases[] = {{3500, 5, 2}, {3500, 7, 2}, {3500, 3, 1}, {9500, 5, 5}, {9500, 7, 7}, {9500, 3, 3},
               {1, 5, 1},    {1, 3, 1},    {10000, 7, 7}, {5500, 5, 3}};
  for (const Case& c : cases) EXPECT_EQ(wanted_staff(c.reputation, c.places), c.wanted) << c.reputation << "/" << c.places;
}

TEST_F(NewGameWorld, GeneratedStaffFillTheMissingPlacesOfPlayedNations) {
  load_world("keys.txt");
  CLUB& club = db_clubs[idx::ARSENAL];
  club.reputation = 3500;
  CLEAR_LINKS(club.coaches);
  CLEAR_LINKS(club.scouts);
  CLEAR_LINKS(club.physios);
  // At a reputation of 3500 the club wants 2 coaches, 2 scouts and 1 physio. The two coaches are
  // already there though their places are not adjacent, one scout is missing and so is the physio.
  club.coaches[0] = 0, club.coaches[3] = 1, club.scouts[2] = 2;
  CLUB& rich = db_clubs[idx::CHELSEA];
  rich.reputation = 9500;
  CLUB& abroad = db_clubs[idx::FC_BAYERN_MUNCHEN];
  // The empty places make this a real test: the club would get coaches if its nation were played.
  CLEAR_LINKS(abroad.coaches);
  // The last row before the human seats. Generated people are put in the VIRTUAL_PEOPLE rows that
  // end here, which the scout's id is checked against below.
  const int32_t first_free = db_staff_count - HUMAN_SEATS - 1;
  // As a new game does before it makes anyone: without the pools every name comes from the
  // whole table.
  build_nation_name_pools();
  ASSERT_EQ(generate_non_playing_staff(), 1);
  // Counts the filled places wherever they are, because people need not sit in the first places of
  // a group.
  auto count = [](const CLUB& c, Place g) {
    int n = 0;
    for (int i = 0; i < place_count(g); ++i) n += get_place(c, g, i) != NO_LINK;
    return n;
  };
  EXPECT_EQ(count(club, Place::coaches), 2);
  EXPECT_EQ(count(club, Place::scouts), 2);
  EXPECT_EQ(count(club, Place::physios), 1);
  EXPECT_EQ(count(rich, Place::coaches), 5);
  EXPECT_EQ(count(rich, Place::scouts), 7);
  EXPECT_EQ(count(rich, Place::physios), 3);
  EXPECT_EQ(count(abroad, Place::coaches), 0) << "a nation that is not played";
  // Place 0 was cleared and the scout set by hand is in place 2, so the person found here must be
  // a generated one.
  const STAFF& scout = db_staff[club.scouts[0]];
  EXPECT_GE(+scout.id, first_free - VIRTUAL_PEOPLE);
  EXPECT_EQ(+scout.club, idx::ARSENAL);
  EXPECT_EQ(+scout.club_job, JOB_SCOUT);
  EXPECT_EQ(+scout.nationality, idx::ENGLAND);
  EXPECT_EQ(+scout.person_type, PERSON_NON_PLAYER);
  EXPECT_EQ(+scout.common_name, db_blank_common_name);
  EXPECT_TRUE(scout.birth_date.get_year() >= 1940 && scout.birth_date.get_year() <= 1965);
  // England has too few names of its own: they come from a nation of its name group.
  ASSERT_NE(first_name_of(&scout), nullptr);
  EXPECT_EQ(+db_nations[first_name_of(&scout)->nation].name_group, db_nations[idx::ENGLAND].name_group);
}

// ---- the people a game keeps ----

TEST_F(NewGameWorld, SeatsAndPlayedNationsAreKeptAndLinksFollowThePeople) {
  load_world("tiny.txt");
  // The seats are the last rows and move down when people are removed. The name is remembered so
  // that the last row can still be recognised afterwards.
  const int32_t seat_first_name = db_staff[db_staff_count - 1].first_name;
  seed_random(5);
  create_virtual_staff(DATABASE_NORMAL);
  EXPECT_LT(db_staff_count, 20000);
  // Removing people closes the gaps in the tables. A row's id has to equal its index again
  // afterwards, since links are used as indices.
  for (int32_t i = 0; i < db_staff_count; ++i) ASSERT_EQ(+db_staff[i].id, i);
  for (int32_t i = 0; i < db_player_count; ++i) ASSERT_EQ(+db_players[i].id, i);
  for (int32_t i = 0; i < db_non_player_count; ++i) ASSERT_EQ(+db_non_players[i].id, i);
  EXPECT_EQ(+db_staff[db_staff_count - 1].first_name, seat_first_name);
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) ASSERT_NE(+db_staff[i].person_type, PERSON_UNUSED);
  // Every club's people are its own again.
  for (int32_t c = 0; c < db_club_count; ++c)
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (const STAFF* s = staff_at(db_clubs[c].squad[k])) {
        // The link is checked from both ends: whoever stands in a club's squad must name that club
        // as his own, even though his index has changed.
        ASSERT_EQ(+s->club, c);
      }
  int32_t players = 0;
  for (int32_t n = 0; n < db_nation_count; ++n) players += db_nations[n].player_count;
  int32_t with_playing = 0;
  // Both lookups return pointers, so the && adds 0 or 1. A person counts only with a playing
  // record and a nationality, which is what the nations' player counts should add up to.
  for (int32_t i = 0; i < db_staff_count; ++i) with_playing += player_data_of(&db_staff[i]) && nationality_of(&db_staff[i]);
  EXPECT_EQ(players, with_playing);
}

// The Welsh clubs of the English pyramid: generated with whole squads, and kept as the
// English clubs are, so that they can field a side.
TEST_F(NewGameWorld, AClubInAnActiveNationsLeagueKeepsItsWholeSquad) {
  load_world("england.txt");
  auto squad = [](int32_t c) {
    int n = 0;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) n += db_clubs[c].squad[k] != NO_LINK;
    return n;
  };
  // Collects the clubs whose own nation is not active but whose division belongs to a nation that
  // is. The teams of the nations fill the end of the club table and are left out by the loop's
  // bound.
  std::vector<int32_t> guests;
  for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c) {
    const NATION* own = nation_of(&db_clubs[c]);
    const NATION* league = nation_of(division_of(&db_clubs[c]));
    if (own && league && own != league && league->activity && !own->activity) guests.push_back(c);
  }
  // Without this the two loops over the guests would pass on an empty list.
  ASSERT_GE(guests.size(), 3u);
  // The squads are counted before and after the cut, so a failure tells whether the world came
  // without full squads or the cut thinned them out.
  for (int32_t c : guests) EXPECT_EQ(squad(c), 22) << db_clubs[c].long_name;
  seed_random(5);
  create_virtual_staff(DATABASE_NORMAL);
  for (int32_t c : guests) EXPECT_EQ(squad(c), 22) << db_clubs[c].long_name;
}

TEST_F(NewGameWorld, PlaceholdersWithoutAnyNationalityEnd) {
  load_world("tiny.txt");
  // With no nationality left anywhere, the placeholders have none to take over, which is the case
  // under test.
  for (int32_t i = 0; i < db_staff_count; ++i) db_staff[i].nationality = NO_LINK;
  // Every staff place filled, so that no one is generated with a nationality.
  for (int32_t c = 0; c < db_club_count; ++c) {
    // Person 0 stands in every place. Who he is does not matter, as only an empty place leads to a
    // new person.
    FOR_EACH_LINK(db_clubs[c].coaches, k) db_clubs[c].coaches[k] = 0;
    FOR_EACH_LINK(db_clubs[c].scouts, k) db_clubs[c].scouts[k] = 0;
    FOR_EACH_LINK(db_clubs[c].physios, k) db_clubs[c].physios[k] = 0;
  }
  seed_random(3);
  create_virtual_staff(DATABASE_NORMAL);
  // The placeholders come after the people who were kept and before the human seats, so the last
  // of them is the row just ahead of the seats.
  const int32_t placeholder = db_staff_count - HUMAN_SEATS - 1;
  const STAFF& p = db_staff[placeholder];
  ASSERT_EQ(+p.first_name, NAME_TO_GENERATE);
  EXPECT_EQ(+p.nationality, NO_LINK);
  EXPECT_EQ(+p.person_type, PERSON_PLAYER);
  EXPECT_EQ(+p.club_job, JOB_PLAYER);
  EXPECT_EQ(p.birth_date.get_year(), 1982);
  // An ability of 0 stands for a value still to be made. The name marker and the missing
  // nationality are likewise left for the set-up below.
  EXPECT_EQ(+player_data_of(&p)->current_ability, 0);
  // The set-up gives them names and a nation.
  build_nation_name_pools();
  init_staff_for_new_game(kStart);
  EXPECT_NE(nationality_of(&db_staff[placeholder]), nullptr);
  EXPECT_GE(+db_staff[placeholder].first_name, 0);
}

// ---- the set-up of people ----

TEST_F(NewGameWorld, SameSeedGivesTheSamePeople) {
  load_world("tiny.txt");
  set_up_people(DATABASE_NORMAL, 77);
  const std::vector<uint8_t> first = people_bytes();
  // The set-up rewrites the tables in place, so the second run needs the world loaded afresh. On
  // tables already set up, the same seed would start from other values.
  free_world_database();
  ASSERT_EQ(load(world), 1);
  set_up_people(DATABASE_NORMAL, 77);
  const std::vector<uint8_t> second = people_bytes();
  ASSERT_EQ(second.size(), first.size());
  // Comparing byte by byte gives the offset of the first difference, where comparing the vectors
  // would print them whole.
  for (std::size_t b = 0; b < first.size(); ++b) ASSERT_EQ(+first[b], +second[b]) << "byte " << b;
  free_world_database();
  ASSERT_EQ(load(world), 1);
  set_up_people(DATABASE_NORMAL, 78);
  // A different seed has to give different people. Otherwise the equality above would also hold
  // for a set-up that ignored its seed.
  EXPECT_NE(people_bytes(), first);
}

TEST_F(NewGameWorld, EveryValueInRangeAfterTheSetUp) {
  load_world("tiny.txt");
  // Markers and values out of range for the set-up to fill.
  db_staff[0].first_name = NAME_TO_GENERATE;
  // 255 lies above the range of 1 to 20 and the 0 on the next line below it, so both ends are
  // tried.
  db_staff[0].adaptability = 0xFF;
  db_staff[0].temperament = 0;
  PLAYER* p = player_data_of(&db_staff[1]);
  ASSERT_NE(p, nullptr);
  p->current_ability = 0;
  p->potential_ability = -2;
  p->home_reputation = p->current_reputation = p->world_reputation = 0;
  p->left_foot = 12;
  p->right_foot = 0;
  p->pace = 0;
  // People may be dropped and renumbered in here, so p must not be used afterwards. The check that
  // follows goes through the whole table for the same reason.
  set_up_people(DATABASE_NORMAL, 11);
  expect_people_set_up();
}

TEST_F(NewGameWorld, FewerThanAHundredPeopleStillShowProgress) {
  load_world("tiny.txt");
  seed_random(1);
  build_nation_name_pools();
  create_virtual_staff(DATABASE_NORMAL);
  // Shortening the count hides the other rows from the set-up without freeing them. It is done
  // after create_virtual_staff, which makes and removes people itself.
  db_staff_count = 40;
  // The hook is a lambda without captures, so it can reach only a static local. The separate
  // assignment sets it back to 0 if the test is repeated in one process.
  static int steps;
  steps = 0;
  set_database_progress_hook([](const char* text, int value, int) {
    EXPECT_STREQ(text, "Player Initialisation");
    steps += value > 0;
  });
  init_staff_for_new_game(kStart);
  // The hook is global, so it is taken out before it can run in a later test.
  set_database_progress_hook(nullptr);
  // With fewer than a hundred people the progress moves on once for each of them, hence 40 steps
  // with a value above 0.
  EXPECT_EQ(steps, 40);
}

TEST_F(NewGameWorld, KeysWorldSetsUpEndToEnd) {
  load_world("keys.txt");
  set_up_people(DATABASE_MAXIMUM, 1998);
  expect_people_set_up();
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    // The teams of the nations are in the club table as well but have no squad of their own at
    // this point, so only real clubs are held to these numbers.
    if (club.nation != idx::ENGLAND || is_national_team(&club)) continue;
    SCOPED_TRACE(club.long_name);
    int squad = 0, keepers = 0;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (const PLAYER* p = player_data_of(staff_at(club.squad[k]))) {
        ++squad;
        // A goalkeeper is a player with the full 20 for that position, so outfield players with a
        // lower value do not count.
        keepers += p->goalkeeper == 20;
      }
    EXPECT_GE(squad, 20);
    EXPECT_GE(keepers, 2);
    EXPECT_NE(staff_at(club.manager), nullptr);
    EXPECT_GE(count_club_coaches(&club), 1);
  }
  // Every nation has a national squad's players but Tonga, the world's nation of few.
  for (int32_t n = 0; n < db_nation_count; ++n)
    if (std::string(db_nations[n].name) == "Tonga")
      EXPECT_LT(+db_nations[n].player_count, 10);
    else
      EXPECT_GE(+db_nations[n].player_count, 22) << db_nations[n].name;
}

// The backroom's standing is the data's 1..200, which the set-up takes to the clubs' scale:
// the staff out of work keep the 500..8000 the world gave them, a chairman a quarter to
// three quarters of his club's reputation, none the floor of 1 of a value out of range.
TEST_F(NewGameWorld, TheBackroomKeepsItsStandingThroughTheSetUp) {
  load_world("keys.txt");
  seed_random(3);
  build_nation_name_pools();
  create_virtual_staff(DATABASE_MAXIMUM);
  sort_club_order(1);
  struct Band {
    int32_t person, lo, hi;
  };
  // The expected bands are gathered after create_virtual_staff, when the row numbers are final,
  // and before the set-up, while the job fields still show who is out of work.
  std::vector<Band> bands;
  int out_of_work = 0;
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    const STAFF& s = db_staff[i];
    const NON_PLAYER* np = non_player_data_of(&s);
    // Picks those who are purely non-players with a known ability, tied to no club or nation and
    // with neither job. A player who is also a coach, or someone with ability 0, could follow
    // other rules.
    if (!np || np->current_ability == 0 || player_data_of(&s) || s.club != NO_LINK || s.national_team != NO_LINK ||
        s.club_job != JOB_UNEMPLOYED || s.national_job != JOB_UNEMPLOYED)
      continue;
    bands.push_back({i, 500, 8000});
    ++out_of_work;
  }
  int chairmen = 0;
  for (int32_t c = 0; c < db_club_count; ++c) {
    const CLUB& club = db_clubs[c];
    const STAFF* chairman = staff_at(club.chairman);
    if (club.nation != idx::ENGLAND || !chairman || !non_player_data_of(chairman)) continue;
    // The lower bound leaves 50 points of slack. A club with a reputation of 8000 allows its
    // chairman 2000 - 50 = 1950 up to 6000.
    bands.push_back({+club.chairman, club.reputation / 4 - 50, club.reputation * 3 / 4});
    ++chairmen;
  }
  // These two minimums keep the loop at the end from passing because hardly anyone was selected.
  EXPECT_GT(out_of_work, 50);  // a few of another nation's, unknown, are not kept
  EXPECT_GT(chairmen, 10);
  init_staff_for_new_game(kStart);
  for (const Band& b : bands) {
    const NON_PLAYER* np = non_player_data_of(&db_staff[b.person]);
    ASSERT_NE(np, nullptr);
    EXPECT_GE(np->current_reputation, b.lo) << b.person;
    EXPECT_LE(np->current_reputation, b.hi) << b.person;
  }
}

// ---- fictional players ----

TEST_F(NewGameWorld, FictionalPassKeepsEveryPlacesAbilities) {
  load_world("keys.txt");
  set_up_people(DATABASE_MAXIMUM, 4);
  // Ages are worked out from the current date further down, so it has to be the date the people
  // were set up for.
  current_date = kStart;
  std::vector<std::pair<int16_t, int16_t>> places;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const PLAYER* p = player_data_of(&db_staff[i]);
    // People without a playing record get -9 for both values, which keeps the list in step with
    // the staff rows so that it can be read by index.
    places.emplace_back(p ? p->current_ability : -9, p ? p->potential_ability : -9);
  }
  std::vector<LINK> clubs;
  for (int32_t i = 0; i < db_staff_count; ++i) clubs.push_back(+db_staff[i].club);
  // The shuffle moves people between places. The row's id, its club and the abilities belonging to
  // the place have to stay, whoever is there afterwards.
  shuffle_people();
  int moved = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const PLAYER* p = player_data_of(&db_staff[i]);
    ASSERT_EQ(+db_staff[i].id, i);
    ASSERT_EQ(+db_staff[i].club, clubs[static_cast<std::size_t>(i)]);
    if (!p) continue;
    moved += p->id != i;  // the playing record travelled with the person
    ASSERT_EQ(+p->current_ability, places[static_cast<std::size_t>(i)].first);
    ASSERT_EQ(+p->potential_ability, places[static_cast<std::size_t>(i)].second);
  }
  EXPECT_GT(moved, 0);

  // The pairs are sorted because only the set of abilities in a squad must survive, not which
  // squad place holds which player.
  auto squad_abilities = [](const CLUB& c) {
    std::vector<std::pair<int16_t, int16_t>> out;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (const PLAYER* p = player_data_of(staff_at(c.squad[k]))) out.emplace_back(+p->current_ability, +p->potential_ability);
    std::sort(out.begin(), out.end());
    return out;
  };
  std::vector<std::vector<std::pair<int16_t, int16_t>>> before;
  // Taken after the shuffle, so the comparison below measures the fictional pass alone.
  for (int32_t c = 0; c < db_club_count; ++c) before.push_back(squad_abilities(db_clubs[c]));
  make_people_fictional();
  for (int32_t c = 0; c < db_club_count; ++c) ASSERT_EQ(squad_abilities(db_clubs[c]), before[static_cast<std::size_t>(c)]);
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF& s = db_staff[i];
    // People without a nation are left out of the checks on names, wages and caps.
    if (!nationality_of(&s)) continue;
    ASSERT_EQ(+s.common_name, db_blank_common_name);
    if (!player_data_of(&s)) continue;
    ASSERT_EQ(+s.wage, 0);
    if (s.international_caps == 0) {
      // Goals go with caps, so a player who has not been capped cannot have any.
      ASSERT_EQ(+s.international_goals, 0);
    }
    // Under 20 by his birth date: only a first cap for a strong player whose age value
    // (which travels apart from the birth date) says more than 20.
    if (staff_age_on(&s, current_date) < 20 && s.international_caps > 0) {
      ASSERT_GT(+s.age, 20);
      ASSERT_LE(+s.international_caps, 2);
    }
  }
}

TEST(PersonNameIs, ComparesTheFullNameExactly) {
  allocate_table(db_first_names, 1);
  allocate_table(db_second_names, 1);
  allocate_table(db_common_names, 1);
  db_first_name_count = db_second_name_count = db_common_name_count = 1;
  copy_field(db_first_names[0].text, NAME_TEXT_SIZE, "Alder");
  copy_field(db_second_names[0].text, NAME_TEXT_SIZE, "Brookfield");
  STAFF s{};
  s.first_name = 0, s.second_name = 0, s.common_name = 0;
  // A zeroed record would link to row 0 of these tables, so the links have to be set to none by
  // hand.
  s.player_data = s.non_player_data = s.preferences = NO_LINK;
  // The only common name is blank, so the full name is made of the first and second names with one
  // space between. Case and length both count in the comparison, and a null person matches
  // nothing.
  EXPECT_EQ(person_name_is(&s, "Alder Brookfield"), 1);
  EXPECT_EQ(person_name_is(&s, "alder brookfield"), 0);
  EXPECT_EQ(person_name_is(&s, "Alder"), 0);
  EXPECT_EQ(person_name_is(nullptr, "Alder Brookfield"), 0);
  // This test has no fixture, so it has to free the tables itself or they would be left for the
  // next one.
  free_world_database();
}
