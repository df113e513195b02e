// The set-up's helpers: seats, file checks, region words and look-ups.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/staff.h"
#include "game/game_objects.h"
#include "game/setup_helpers.h"
#include "people/human_manager.h"
#include "platform/archive.h"
#include "platform/screen_manager.h"
#include "support/boxes.h"
#include "support/file_text.h"
#include "../database/world_fixture.h"

namespace {

// Works on a small loaded world whose last 16 staff records are the human seats. The screen
// manager and the game flags are globals shared with other tests, so they are reset on both sides.
// The human manager is created after the world is loaded and destroyed before the base class takes
// the world down.
class SetupSeats : public WorldTest {
 protected:
  void SetUp() override {
    screen_manager.reset();
    network_game = restored_game = game_exists = 0;
    ASSERT_EQ(load(built_world(dir, "world", "tiny.txt")), 1) << database_load_error();
    // seat() counts back 16 from the end of the staff, so a smaller world would give a negative
    // index.
    ASSERT_GE(db_staff_count, 16);
    ASSERT_TRUE(create_human_manager());
  }
  void TearDown() override {
    destroy_human_manager();
    screen_manager.reset();
    network_game = restored_game = game_exists = 0;
    WorldTest::TearDown();
  }
  // With 100 staff records, seat 0 is record 84 and seat 15 is record 99.
  static STAFF* seat(int s) { return &db_staff[db_staff_count - 16 + s]; }
  // The seats' states, seat 0 first; seats not named are free.
  static void set_states(const std::vector<std::pair<int, uint8_t>>& states) {
    // Freeing all 16 first keeps the states of an earlier case from leaking into the next.
    for (int s = 0; s < 16; ++s) seat(s)->seat_state = SEAT_FREE;
    for (const auto& [s, state] : states) seat(s)->seat_state = state;
  }
};

}  // namespace

TEST_F(SetupSeats, TheHighestFreeSeatAndTheCountOfActiveManagers) {
  // The search runs from seat 15 down and takes the first free one, while the count takes only
  // active managers. With 15 and 3 active and 14 in state 2, the free seat is 13 and the count 2:
  // state 2 holds its seat but isn't counted.
  struct Case {
    std::vector<std::pair<int, uint8_t>> states;
    int want_free_seat;  // -1 none
    int want_count;
  };
  std::vector<std::pair<int, uint8_t>> all_taken;
  for (int s = 0; s < 16; ++s) all_taken.push_back({s, SEAT_ACTIVE});
  const Case cases[] = {
      {{}, 15, 0},
      {{{15, SEAT_ACTIVE}}, 14, 1},
      {{{15, SEAT_BEING_CREATED}, {14, SEAT_ACTIVE}}, 13, 1},  // a manager being made holds his seat
      {{{15, SEAT_ACTIVE}, {3, SEAT_ACTIVE}, {14, 2}}, 13, 2},
      {all_taken, -1, 16},
  };
  for (const Case& c : cases) {
    set_states(c.states);
    STAFF* free_seat = find_free_human_seat();
    if (c.want_free_seat < 0) EXPECT_EQ(free_seat, nullptr);
    else EXPECT_EQ(free_seat, seat(c.want_free_seat));
    EXPECT_EQ(count_human_managers(0), c.want_count);
    EXPECT_EQ(count_human_managers(1), c.want_count);  // no manager has a seat on screen
  }
  // On screen, only a seat that has finished its turn counts.
  set_states({{15, SEAT_ACTIVE}, {14, SEAT_ACTIVE}});
  screen_manager.add_seat(nullptr, nullptr, human_manager_of(seat(15)));
  // Seat 15 is now on screen with its turn unfinished, so only seat 14 is counted; once the flag
  // is 1 both are.
  screen_manager.set_owner_inactive(human_manager_of(seat(15)), 0);
  EXPECT_EQ(count_human_managers(1), 1);
  screen_manager.set_owner_inactive(human_manager_of(seat(15)), 1);
  EXPECT_EQ(count_human_managers(1), 2);
  // Without the seat records no manager has a seat, whatever a seat without owner says.
  screen_manager.set_owner_inactive(human_manager_of(seat(15)), 0);
  screen_manager.front_seat().owner = nullptr;
  destroy_human_manager();
  EXPECT_EQ(count_human_managers(1), 2);
}

TEST_F(SetupSeats, SeatsArePreparedFromFifteenDownAndPasswordsWaitForTheStatusScreen) {
  set_states({{15, SEAT_ACTIVE}, {2, SEAT_ACTIVE}, {7, SEAT_ACTIVE}});
  // The password is what sets seat 7 apart: seats 15 and 2 are put on screen, while seat 7 is
  // marked as not playing.
  ASSERT_EQ(human_manager->set_password("secret", seat(7)), 1);
  EXPECT_EQ(prepare_human_seats(), 1);  // seat 7 is marked not playing
  EXPECT_EQ(screen_manager.front_seat().owner, human_manager_of(seat(15)));  // the first seated
  EXPECT_GE(screen_manager.find_machine_of_owner(human_manager_of(seat(2))), 0);
  EXPECT_EQ(human_manager->is_not_playing(seat(7)), 1);
  EXPECT_EQ(human_manager->is_not_playing(seat(15)), 0);
  // Preparing the seats also installs the callback that carries the game on when a seat is done.
  EXPECT_EQ(screen_manager.join_callback, seat_done_callback);
}

TEST_F(SetupSeats, InANetworkGameEveryManagerWaitsAndOneOnHolidayIsOnlyNoted) {
  set_states({{15, SEAT_ACTIVE}, {14, SEAT_ACTIVE}});
  network_game = 1;
  // Set before the seats are prepared, because the holiday decides the outcome: seat 15 is marked
  // as not playing, seat 14 is not, and neither is put on the front seat.
  human_manager->set_on_holiday(1, seat(14));
  EXPECT_EQ(prepare_human_seats(), 1);
  EXPECT_EQ(human_manager->is_not_playing(seat(15)), 1);
  EXPECT_EQ(human_manager->is_not_playing(seat(14)), 0);
  EXPECT_EQ(screen_manager.front_seat().owner, nullptr);
}

TEST_F(SetupSeats, ADroppedSeatFreesAManagerBeingMadeOrSendsHimOnHoliday) {
  struct Case {
    uint8_t state;
    uint8_t want_state;
    int want_holiday;
  };
  // The order matters: the second case leaves the holiday mark on the manager, and set_states()
  // resets only the seat states, so the first case has to run while the mark is still 0.
  const Case cases[] = {{SEAT_BEING_CREATED, SEAT_FREE, 0}, {SEAT_ACTIVE, SEAT_ACTIVE, 1}};
  for (const Case& c : cases) {
    set_states({{15, c.state}});
    // The dropped seat is known by its number, 0, and the manager is reached through its owner, so
    // the owner has to be set before the callback runs.
    screen_manager.front_seat().owner = human_manager_of(seat(15));
    EXPECT_EQ(is_seat_creating_manager(), c.state == SEAT_BEING_CREATED ? 1 : 0);
    seat_dropped_callback(0);
    EXPECT_EQ(seat(15)->seat_state, c.want_state);
    EXPECT_EQ(human_manager->is_on_holiday(seat(15)), c.want_holiday);
    screen_manager.front_seat().owner = nullptr;
  }
}

TEST_F(SetupSeats, NoWorldIsReported) {
  free_world_database();
  BoxRecorder boxes;
  // Both calls fall back to an empty answer, null and 0, and each reports one box, which makes the
  // two counted below.
  EXPECT_EQ(find_free_human_seat(), nullptr);
  EXPECT_EQ(count_human_managers(0), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST(SetupFiles, OnlyAnArchiveOfItsKindIsASavedOrQuickStartGame) {
  TempDir dir;
  // Writes a minimal archive with a single four-byte entry. The archives differ in name and tag,
  // and closing the archive before the path is handed back means the checks read a finished file.
  auto archive_of_kind = [&dir](const char* name, int tag) {
    const std::string path = dir.file(name);
    ZFILE* z = zopen(path.c_str(), "general.dat", ZIP_APPEND, tag, 3);
    EXPECT_NE(z, nullptr);
    const int32_t word = 1;
    zwrite(&word, sizeof word, 1, z);
    zclose(z);
    return path;
  };
  write_text(dir.file("plain.sav"), "not an archive at all");
  struct Case {
    std::string path;
    int want_saved, want_quick;
  };
  // A check answers 1 for its own kind and 2 for anything else. Tag 22 passes as a saved game and
  // 23 as a quick start; 21, a plain text and a missing file all get 2 from both, so the result
  // doesn't tell why a file was refused.
  const Case cases[] = {
      {archive_of_kind("game.sav", 22), 1, 2},
      {archive_of_kind("game.qst", 23), 2, 1},
      {archive_of_kind("other.dat", 21), 2, 2},
      {dir.file("plain.sav"), 2, 2},
      {dir.file("missing.sav"), 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(check_saved_game_file(c.path.c_str()), c.want_saved) << c.path;
    EXPECT_EQ(check_quick_start_file(c.path.c_str()), c.want_quick) << c.path;
  }
  BoxRecorder boxes;
  // A null path gets the same 2 as a wrong file, but with a box from each check.
  EXPECT_EQ(check_saved_game_file(nullptr), 2);
  EXPECT_EQ(check_quick_start_file(nullptr), 2);
  EXPECT_EQ(boxes.count(), 2u);
}

// Loads a ready-made world, which the region tests need because they look nations up through the
// idx globals.
class SetupRegions : public WorldTest {
 protected:
  void SetUp() override { ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error(); }
};

TEST_F(SetupRegions, RegionWordsNameTheirNations) {
  // Each case asks whether the words in a value cover one nation. Russia belongs to EASTERN_EUROPE
  // and not to EUROPE, and England the other way round, so the two words must be kept apart
  // although one contains the other.
  struct Case {
    const char* value;
    const int32_t* nation;
    int want;
  };
  const Case cases[] = {
      {"ALL", &idx::BRAZIL, 1},
      {"EUROPE", &idx::ENGLAND, 1},
      {"SCOTLAND, EUROPE", &idx::GREECE, 1},
      {"SCOTLAND,EUROPE", &idx::REPUBLIC_OF_IRELAND, 1},
      {"EUROPE", &idx::RUSSIA, 0},
      {"ENGLAND, EASTERN_EUROPE", &idx::RUSSIA, 1},  // neither ", EUROPE" nor ",EUROPE"
      {"ENGLAND, EASTERN_EUROPE", &idx::ENGLAND, 0},
      {"MIDEUROPE", &idx::ENGLAND, 0},               // only at the start without a comma
      {"SCANDINAVIA", &idx::FINLAND, 1},
      {"SCANDINAVIA", &idx::ENGLAND, 0},
      {"AMERICAS", &idx::UNITED_STATES, 1},
      {"ASIA", &idx::JAPAN, 1},
      {"EUROPE, ASIA", &idx::JAPAN, 0},              // the first word found decides
      {"", &idx::ENGLAND, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(region_matches(nation_at(*c.nation), c.value), c.want) << c.value;
  BoxRecorder boxes;
  EXPECT_EQ(region_matches(nullptr, "ALL"), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(SetupRegions, NationsSortByNationalityWithNoneLast) {
  const NATION* england = nation_at(idx::ENGLAND);
  const NATION* brazil = nation_at(idx::BRAZIL);
  // The comparison gets the address of a nation pointer, as a sort over an array of pointers would
  // pass it. An empty entry is therefore a pointer to null, not a null argument.
  const NATION* none = nullptr;
  EXPECT_GT(compare_nations_by_nationality(&england, &brazil), 0);  // "English" after "Brazilian"
  EXPECT_LT(compare_nations_by_nationality(&brazil, &england), 0);
  EXPECT_EQ(compare_nations_by_nationality(&england, &england), 0);
  // Tested from both sides, since a sort needs opposite signs when the arguments are swapped.
  EXPECT_EQ(compare_nations_by_nationality(&none, &england), 1);
  EXPECT_EQ(compare_nations_by_nationality(&england, &none), -1);
}

TEST(SetupNetwork, AFailedNetworkGameOpensTheMessageScreenWithItsTexts) {
  // This test has no fixture, so it resets the screen manager itself at the start and again at the
  // end.
  screen_manager.reset();
  struct Case {
    int join;
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {0, "Unable To Create", "The network game \"Cup Night\" could not be created."},
      {1, "Unable To Join", "The network game \"Cup Night\" could not be joined."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(join_or_create_network_game(c.join, "Cup Night"), -4);
    // The hosting flag follows what was asked for and stays set after the failure: 1 for creating,
    // 0 for joining.
    EXPECT_EQ(screen_manager.hosting, c.join ? 0 : 1);
    EXPECT_STREQ(setup_message.caption, c.caption);
    EXPECT_STREQ(setup_message.text, c.text);
    EXPECT_STREQ(setup_message.title, "Kickvale 2000/01");
  }
  BoxRecorder boxes;
  // Without a name nothing is tried: the result is 0, not the -4 of a failed attempt, and one box
  // is reported.
  EXPECT_EQ(join_or_create_network_game(0, nullptr), 0);
  EXPECT_EQ(boxes.count(), 1u);
  screen_manager.reset();
}

TEST_F(SetupSeats, ASeatThatIsDoneGoesOnByTheGamesState) {
  // Static, so that the lambdas below can add to it without capturing anything. It outlives a
  // single case and is therefore cleared at the start of each.
  static std::vector<std::string> calls;
  // The three game operations are replaced by stubs that only note their name and answer 1, so the
  // test sees which ones run and in which order without opening a screen.
  game_op_entry(GameOp::open_manager_status) = [](const GAME_ARGS&) { calls.push_back("status"); return 1; };
  game_op_entry(GameOp::open_club_screen) = [](const GAME_ARGS&) { calls.push_back("club"); return 1; };
  game_op_entry(GameOp::add_human_manager) = [](const GAME_ARGS&) { calls.push_back("add"); return 1; };
  struct Case {
    bool one_not_playing;
    uint8_t exists, restored;
    int16_t connection;  // of this machine's seat: 0 the host's own
    std::vector<std::string> want;
  };
  // A manager not playing leads to the status screen alone. Otherwise a running game opens the
  // club screen and then adds a manager, and the host without a game only adds. On a joined
  // machine the status comes first, and a restored game stops there.
  const Case cases[] = {
      {true, 1, 0, 0, {"status"}},
      {false, 1, 0, 0, {"club", "add"}},
      {false, 0, 0, 0, {"add"}},
      {false, 0, 0, 3, {"status", "add"}},  // a joined machine with one seat
      {false, 0, 1, 3, {"status"}},
  };
  set_states({{15, SEAT_ACTIVE}});
  for (const Case& c : cases) {
    calls.clear();
    // Written in each case, also when it is 0, because the mark from the first case would
    // otherwise stay on the manager.
    human_manager->set_not_playing(c.one_not_playing ? 1 : 0, seat(15));
    game_exists = c.exists;
    restored_game = c.restored;
    screen_manager.front_seat().connection = c.connection;
    screen_manager.seat_count[0] = 1;
    seat_done_callback(0);
    // The plus turns the uint8_t flags into ints, so a failure prints 0 or 1 and not a control
    // character.
    EXPECT_EQ(calls, c.want) << c.one_not_playing << +c.exists << +c.restored << c.connection;
  }
  // Puts the registry back; otherwise later tests would still call the stubs.
  reset_game_registry();
}
