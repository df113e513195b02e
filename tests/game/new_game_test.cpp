// Creating and destroying a game over the registry of game objects, on the tiny world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/player.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "people/human_manager.h"
#include "search/shortlist_manager.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"
#include "../database/world_fixture.h"
#include "game/comp_creators.h"

namespace {

int32_t g_disk_mb = 1000;
int32_t g_memory_mb = 1000;

class NewGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_disk_mb = g_memory_mb = 1000;
    set_resource_probes({[] { return g_disk_mb; }, [] { return g_memory_mb; }});
    disk_full_flag = memory_low_flag = 0;
    reset_game_registry();
    set_game_flow_log(&log);
    // The set-up's first day and no start nation, whatever an earlier test left: the start
    // date follows the nations selected.
    reset_game_dates();
    start_nation = -1;
  }
  void TearDown() override {
    destroy_game(0);
    set_game_flow_log(nullptr);
    reset_game_registry();
    set_resource_probes({});
    disk_full_flag = memory_low_flag = 0;
  }
  void load_tiny_world() {
    world = built_world(dir, "world", "keys.txt");
    // The set-up's first day, as the program's set-up leaves it before it loads the world.
    reset_game_dates();
    ASSERT_TRUE(load_world_database(world.c_str()));
    register_comp_hooks();
    ASSERT_TRUE(create_key_nation_table());
    seed_random(7);
  }
  // A new game of the built world with England alone selected, set up on 1 January.
  void new_english_game(const char* world_file) {
    world = built_world(dir, "world", world_file);
    ASSERT_TRUE(load_world_database(world.c_str()));
    for (int32_t n = 0; n < db_nation_count; ++n)
      db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~NATION_SELECTED);
    db_nations[idx::ENGLAND].activity = static_cast<uint8_t>(db_nations[idx::ENGLAND].activity | NATION_SELECTED);
    current_date = DATE(1, 0, 2000, -1);
    register_comp_hooks();
    ASSERT_TRUE(create_key_nation_table());
    seed_random(7);
    ASSERT_EQ(create_new_game(), 1);
  }
  // The lines of the log that start with the prefix.
  std::vector<std::string> lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  std::size_t position(const std::string& line) const {
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), line) - log.begin());
  }

  TempDir dir;
  std::string world;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(NewGameTest, ThePreparationThenTheFortyOneStepsWithTheirProgress) {
  load_tiny_world();
  ASSERT_EQ(create_new_game(), 1);
  EXPECT_EQ(game_running, 1);
  EXPECT_EQ(game_saved, 0);
  // The preparation comes first, in its order.
  const std::vector<std::string> preparation = lines("prepare ");
  const std::vector<std::string> wanted_preparation = {
      "prepare check_resources",      "prepare check_linked_clubs",        "prepare build_nation_name_pools",
      "prepare create_virtual_staff", "prepare sort_club_order",           "prepare choose_start_date",
      "prepare init_staff_for_new_game"};
  EXPECT_EQ(preparation, wanted_preparation);
  ASSERT_LT(position(preparation.back()), position("progress 1"));
  // 42 progress lines, 1..41 with the last two steps both at 41.
  std::vector<std::string> wanted_progress;
  for (int k = 1; k <= 41; ++k) wanted_progress.push_back("progress " + std::to_string(k));
  wanted_progress.push_back("progress 41");
  EXPECT_EQ(lines("progress "), wanted_progress);
  // Every step's own line follows its progress, in the create order.
  const std::vector<std::pair<int, std::string>> steps = {
      {3, "construct TACTICS_MANAGER"},   {4, "construct HUMAN_MANAGER"},    {11, "construct MATCH_STATS_STORE"},
      {24, "construct FIXTURE_MANAGER"},  {25, "construct RESERVE_COMP"},   {26, "build_competition_index"},
      {28, "register_reserve_comps"},     {30, "construct CONTRACT_MANAGER"}, {33, "club values"},
      {38, "SQUAD_MANAGER::number_new_game_clubs"}, {40, "construct WEATHER"}};
  for (const auto& [k, line] : steps) {
    const std::size_t at = position(line);
    ASSERT_LT(at, log.size()) << line;
    EXPECT_EQ(log[at - 1], "progress " + std::to_string(k)) << line;
  }
  EXPECT_EQ(log[position("create_all_competitions") - 1], "construct RESERVE_COMP");
  // The forward play comes last and ends with the start fitness.
  EXPECT_LT(position("construct WEATHER"), position("initialise_leagues"));
  EXPECT_EQ(log.back(), "INJURY_MANAGER::set_preseason_fitness");
  // The landed objects exist; the game arrays are sized to the world.
  EXPECT_NE(tactics_manager, nullptr);
  EXPECT_NE(human_manager, nullptr);
  EXPECT_NE(contract_manager, nullptr);
  // Every club player starts under a First Team contract with his club; the squad
  // assessment at the end of the forward play gives each player of a club it takes on a
  // status of its own (some under-20s Youngsters), and the squads of the clubs it passes
  // over (amateur, a linked side, or a small club outside the played leagues turned down)
  // keep First Team.
  ASSERT_NE(transfer_manager, nullptr);
  const SHORTLIST_MANAGER* lists = transfer_manager->get_shortlist_manager();
  int contracted = 0, youngsters = 0, assessed = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* s = &db_staff[i];
    if (s->club < 0 || s->club_job != 11 || !player_data_of(s)) continue;
    const STAFF_CONTRACT* c = contract_manager->get_contract(s);
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(+c->club, +s->club);
    const CLUB* club = club_at(s->club);
    const int status = squad_status(*c);
    if (lists->club_state(club) == 1) {
      EXPECT_GE(status, SQUAD_STATUS_KEY) << i;
      EXPECT_LE(status, SQUAD_STATUS_NOT_NEEDED) << i;
      ++assessed;
      youngsters += s->age < 20 && status == SQUAD_STATUS_YOUNGSTER;
    } else {
      EXPECT_EQ(status, SQUAD_STATUS_FIRST_TEAM) << i;
    }
    ++contracted;
  }
  EXPECT_GT(contracted, 0);
  EXPECT_GT(assessed, 0);
  EXPECT_GT(youngsters, 0);
  for (GameObject o : {GameObject::FRIENDLY, GameObject::UEFA_SEEDING, GameObject::CONMEBOL_SEEDING,
                       GameObject::SQUAD_MANAGER, GameObject::FIXTURE_MANAGER, GameObject::RESERVE_COMP})
    EXPECT_TRUE(game_object_exists(o)) << game_object_name(o);
  EXPECT_EQ(staff_runtime_count, db_staff_count);
  EXPECT_EQ(club_order.size(), static_cast<std::size_t>(db_club_count));
  EXPECT_NE(running_competitions, nullptr);
  // The European cups' set-up has run the seeding: a club plays one of them or none.
  for (int32_t c = 0; c < db_club_count; ++c) {
    const int32_t comp = db_clubs[c].european_comp;
    EXPECT_TRUE(comp == -1 || comp == idx::EUROPEAN_CHAMPIONS_CUP || comp == idx::UEFA_CUP || comp == idx::INTER_TOTO_CUP)
        << c;
  }
  destroy_game(0);
  for (int i = 0; i < GAME_OBJECT_COUNT; ++i)
    EXPECT_FALSE(game_object_exists(static_cast<GameObject>(i))) << game_object_name(static_cast<GameObject>(i));
  EXPECT_EQ(running_competitions, nullptr);
}

// The set-up runs while the clock stands at 1 January; every job date, raised to the start
// and then capped, lands five weeks before the day the game begins, so that a free agent
// counts his days without a club from the start of the game.
TEST_F(NewGameTest, JobDatesLieFiveWeeksBeforeTheGameBegins) {
  ASSERT_NO_FATAL_FAILURE(new_english_game("keys.txt"));
  const DATE cap = game_start_date.subtract_weeks(5);
  ASSERT_TRUE(cap.is_after(DATE(1, 0, 2000, -1))) << cap.get_year() << " " << cap.get_day_of_year();
  int free_agents = 0;
  for (int32_t i = 0; i < db_staff_count - HUMAN_SEATS; ++i) {
    const STAFF& s = db_staff[i];
    if (s.person_type == PERSON_UNUSED) continue;
    ASSERT_EQ(s.club_job_date.get_year(), cap.get_year()) << i;
    ASSERT_EQ(s.club_job_date.get_day_of_year(), cap.get_day_of_year()) << i;
    free_agents += s.club == NO_LINK && player_data_of(&s) != nullptr;
  }
  EXPECT_GT(free_agents, 0);
}

// The England world's player set-up file is read when the game begins: its loan has begun
// by then and runs on, and its future transfer falls within the first 300 days.
TEST_F(NewGameTest, TheEnglandWorldsSetUpMovesFallInTheFirstSeason) {
  ASSERT_NO_FATAL_FAILURE(new_english_game("england.txt"));
  const DATE begins = game_start_date;
  const DATE last = begins.add_days(300);
  std::ifstream in(std::string(KV_ENGLAND_WORLD) + "/player_setup.cfg", std::ios::binary);
  // A year below 10 counts from 2000.
  auto date = [](int d, int m, int y) { return DATE(d, m - 1, y < 10 ? 2000 + y : y, -1); };
  int loans = 0, transfers = 0;
  for (std::string line; std::getline(in, line);) {
    const std::size_t quote = line.rfind('"');
    if (quote == std::string::npos) continue;
    int v[6] = {};
    if (std::sscanf(line.c_str() + quote + 1, "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) != 6)
      continue;
    const DATE first = date(v[0], v[1], v[2]);
    if (line.find("\"LOAN\"") != std::string::npos) {
      ++loans;
      EXPECT_FALSE(first.is_after(begins)) << line;
      EXPECT_TRUE(date(v[3], v[4], v[5]).is_after(begins)) << line;
    } else if (line.find("\"FUTURE_TRANSFER\"") != std::string::npos) {
      ++transfers;
      EXPECT_TRUE(first.is_after(begins)) << line;
      EXPECT_TRUE(first.is_before(last)) << line;
    }
  }
  EXPECT_EQ(loans, 1);
  EXPECT_EQ(transfers, 1);
}

// Once the new game has set its people up, the England world's players are as good at their
// line's skills as their division: a top division's forwards finish and its defenders mark
// well above a fourth tier's. The set-up's balance lowers a better player's relative bytes
// somewhat; drawn where it centres them, they end no more than a few points below a lower
// division's (they ended eight below, and a fourth-tier forward finished better against
// his ability than a top one).
TEST_F(NewGameTest, TheEnglandWorldsTopPlayersLeadALowerDivisionsAtTheirLinesSkills) {
  ASSERT_NO_FATAL_FAILURE(new_english_game("england.txt"));
  struct Line {
    int code;
    bool (*of)(const PLAYER&);
  };
  const Line lines[] = {{player_attr::FINISHING, [](const PLAYER& p) { return p.attacker == 20; }},
                        {player_attr::MARKING, [](const PLAYER& p) { return p.defender == 20; }}};
  for (const Line& line : lines) {
    double rating[2] = {}, ability[2] = {}, relative[2] = {};
    int count[2] = {};
    for (int32_t s = 0; s < db_staff_count; ++s) {
      const STAFF& st = db_staff[s];
      const PLAYER* p = player_data_of(&st);
      if (!p || st.club < 0 || !line.of(*p)) continue;
      const int32_t division = db_clubs[st.club].division;
      const int k = division == idx::ENGLISH_PREMIER_DIVISION ? 0 : division == idx::ENGLISH_THIRD_DIVISION ? 1 : -1;
      if (k < 0) continue;
      rating[k] += player_attribute_value(&st, line.code);
      ability[k] += p->current_ability;
      relative[k] += line.code == player_attr::FINISHING ? p->finishing : p->marking;
      ++count[k];
    }
    ASSERT_GT(count[0], 20);
    ASSERT_GT(count[1], 20);
    for (int k = 0; k < 2; ++k) rating[k] /= count[k], ability[k] /= count[k], relative[k] /= count[k];
    EXPECT_GT(ability[0], ability[1] + 30) << line.code;
    EXPECT_GE(rating[0], rating[1] + 2.0) << line.code;
    EXPECT_GE(relative[0], relative[1] - 5.0) << line.code;
  }
}

TEST_F(NewGameTest, AConstructorWithoutObjectStopsCreationAtItsStepAndDestroyFreesWhatExists) {
  load_tiny_world();
  game_object_row(GameObject::SCOUT_MANAGER).construct = [](const GAME_ARGS&) { return false; };
  {
    BoxRecorder boxes;
    EXPECT_EQ(create_new_game(), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  EXPECT_EQ(lines("progress ").back(), "progress 5");
  EXPECT_EQ(log.back(), "construct SCOUT_MANAGER");
  EXPECT_EQ(game_running, 0);
  EXPECT_NE(tactics_manager, nullptr);
  EXPECT_NE(human_manager, nullptr);
  log.clear();
  EXPECT_EQ(destroy_game(0), 1);
  // Only what was built is freed, in the destroy order.
  EXPECT_EQ(lines("destroy "), (std::vector<std::string>{"destroy TACTICS_MANAGER", "destroy HUMAN_MANAGER"}));
  EXPECT_EQ(tactics_manager, nullptr);
  EXPECT_EQ(human_manager, nullptr);
  EXPECT_EQ(staff_runtime, nullptr);
  EXPECT_EQ(club_runtime, nullptr);
  EXPECT_TRUE(club_order.empty());
  EXPECT_EQ(db_language, -1);
}

TEST_F(NewGameTest, TheVerifyOptionsRunTheirChecksDuringThePreparation) {
  load_tiny_world();
  // Stop soon after the preparation.
  game_object_row(GameObject::TACTICS_MANAGER).construct = [](const GAME_ARGS&) { return false; };
  set_command_line("-verifyhist -verifyeurocfg");
  {
    BoxRecorder boxes;
    EXPECT_EQ(create_new_game(), 0);
  }
  set_command_line("");
  EXPECT_LT(position("verify_history_files"), position("check_euro_config"));
  EXPECT_LT(position("check_euro_config"), position("prepare build_nation_name_pools"));
  EXPECT_EQ(lines("progress ").back(), "progress 3");
}

TEST_F(NewGameTest, ResourceChecksStopWithTheirFlagAndNoBox) {
  load_tiny_world();
  BoxRecorder boxes;
  g_memory_mb = 40;  // the preparation asks for 50
  EXPECT_EQ(create_new_game(), 0);
  EXPECT_EQ(memory_low_flag, 1);
  EXPECT_TRUE(lines("progress ").empty());
  destroy_game(0);
  memory_low_flag = 0;
  log.clear();
  ASSERT_TRUE(load_world_database(world.c_str()));
  register_comp_hooks();
  ASSERT_TRUE(create_key_nation_table());
  // 10000 match records ask for 32 MB of disk; every other step for 25.
  g_memory_mb = 1000;
  g_disk_mb = 30;
  EXPECT_EQ(create_new_game(), 0);
  EXPECT_EQ(disk_full_flag, 1);
  EXPECT_EQ(lines("progress ").back(), "progress 10");
  EXPECT_EQ(boxes.count(), 0u);
}

TEST_F(NewGameTest, DestroyWithNoGameAndTwiceOnlyResetsAndDeletesStrayFiles) {
  const std::string stray = std::string(temp_folder()) + "/stray.tmp";
  std::ofstream(stray) << "x";
  current_date.set(100, 2003);
  time_slot = 2;
  game_running = game_saved = 1;
  for (int pass = 0; pass < 2; ++pass) {
    EXPECT_EQ(destroy_game(pass), 1);
    EXPECT_EQ(current_date.get_day_of_year(), 0);
    EXPECT_EQ(current_date.get_year(), 2000);
    EXPECT_EQ(time_slot, 0);
    EXPECT_EQ(game_running, 0);
    EXPECT_EQ(game_saved, 0);
    EXPECT_FALSE(file_exists(stray.c_str()));
    EXPECT_TRUE(lines("destroy ").empty());
  }
}

TEST(NewGameClubValues, FilledFromTheReputationOnlyWhereMissing) {
  // Two clubs and, with one nation, its two national teams at the end of the table.
  allocate_table(db_clubs, 4);
  db_club_count = 4;
  db_nation_count = 1;
  struct Case {
    int32_t index;
    const char* name;
    int16_t reputation;
    int32_t average, minimum, maximum;
    uint8_t status;
    uint8_t own_ground;
    int32_t want_average, want_minimum, want_upper;  // the upper bound before its random part
    uint8_t want_status;
  };
  const Case cases[] = {
      {0, "Brighton & Hove Albion", 4000, 0, 0, 0, 0, 0, 8000, 1600, 16000, 8},
      {1, "Brightonians", 100, 0, 0, 0, 25, 1, 250, 75, 12500, 1},
      {0, "Wimbledon", 100, 900, 80, 20000, 5, 0, 900, 80, 20000, 5},
      {1, "AFC Wimbledon", 3000, -1, 0, 0, 21, 1, 4500, 900, 12500, 6},
      {2, "Wimbledonia", 4000, 0, 0, 0, 0, 1, 16000, 4776, 32000, 8},
      {3, "Northland", 100, 0, 0, 0, 0, 1, 250, 750, 3250, 1},
  };
  seed_random(3);
  for (const Case& c : cases) {
    CLUB& club = db_clubs[c.index];
    std::memset(&club, 0, sizeof club);
    club.id = c.index;
    copy_field(club.long_name, CLUB_LONG_NAME_SIZE, c.name);
    club.reputation = c.reputation;
    club.average_attendance = c.average;
    club.minimum_attendance = c.minimum;
    club.maximum_attendance = c.maximum;
    club.status_level = c.status;
    set_new_game_club_values(&club);
    EXPECT_EQ(+club.owns_stadium, c.own_ground) << c.name;
    EXPECT_EQ(+club.reputation, c.reputation) << c.name;
    EXPECT_EQ(+club.average_attendance, c.want_average) << c.name;
    EXPECT_EQ(+club.minimum_attendance, c.want_minimum) << c.name;
    if (c.maximum > 0) {
      EXPECT_EQ(+club.maximum_attendance, c.maximum) << c.name;
    } else {
      EXPECT_GE(+club.maximum_attendance, c.want_upper) << c.name;
      EXPECT_LT(+club.maximum_attendance, c.want_upper + 7500) << c.name;
    }
    EXPECT_EQ(+club.status_level, c.want_status) << c.name;
  }
  // A reputation not above 0 is drawn from 1..4000 first.
  CLUB& club = db_clubs[0];
  club.reputation = 0;
  club.average_attendance = 0;
  set_new_game_club_values(&club);
  EXPECT_GE(+club.reputation, 1);
  EXPECT_LE(+club.reputation, 4000);
  free_world_database();
}

TEST(NewGameOptions, MatchRecordsKeptByTheMatchesStoredOption) {
  EXPECT_EQ(match_records_for_options(0x400), 5000);
  EXPECT_EQ(match_records_for_options(0x400 | 0x800), 5000);
  EXPECT_EQ(match_records_for_options(0x800), 20000);
  EXPECT_EQ(match_records_for_options(0x200), 10000);
  EXPECT_EQ(match_records_for_options(0), 10000);
}

TEST(NewGameStartDate, TheStartNationOrTheFirstSelectedNationDecides) {
  // Three nations: 0 and 1 in Europe, 2 elsewhere; groups 8..10 are theirs.
  allocate_table(db_nations, 3);
  db_nation_count = 3;
  for (int i = 0; i < 3; ++i) {
    db_nations[i].id = i;
    db_nations[i].continent = i < 2 ? 5 : 6;
  }
  const int32_t europe = idx::EUROPE;
  idx::EUROPE = 5;
  const std::vector<KEY_NATION> saved(key_nations, key_nations + KEY_NATION_GROUPS);
  for (int g = 0; g < KEY_NATION_GROUPS; ++g) key_nations[g].nation = -1;
  struct Case {
    int32_t start_nation;
    uint8_t selected_of_2;
    int season_day, season_month, season_year;  // of the deciding group
    int want_result, want_day, want_month;      // -1: the date is unchanged
  };
  const Case cases[] = {
      {0, 0, 5, 8, 2000, 1, 1, 8},    // a European season after 1 September 2000 starts then
      {0, 0, 10, 7, 2000, 1, 10, 7},  // ... one before it keeps its day
      {0, 0, 5, 8, 2001, 1, 5, 8},    // only in 2000
      {2, 0, 5, 8, 2000, 1, 5, 8},    // not European
      {-1, 1, 20, 1, 2000, 1, 20, 1}, // no start nation: the first selected nation
      {-1, 0, 20, 1, 2000, 0, -1, -1},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) {
      key_nations[8 + i].nation = i;
      key_nations[8 + i].season_start = DATE(3, 2, 1999, -1);
      db_nations[i].activity = 0;
    }
    const int deciding = c.start_nation >= 0 ? c.start_nation : 2;
    key_nations[8 + deciding].season_start = DATE(c.season_day, c.season_month, c.season_year, -1);
    db_nations[2].activity = c.selected_of_2 ? NATION_SELECTED : 0;
    start_nation = c.start_nation;
    game_start_date = DATE(7, 6, 1990, -1);
    EXPECT_EQ(choose_start_date(), c.want_result) << c.start_nation << " " << c.season_day;
    if (c.want_day < 0) {
      EXPECT_EQ(game_start_date.get_year(), 1990);
    } else {
      EXPECT_EQ(game_start_date.get_day_of_month(), c.want_day) << c.start_nation << " " << c.season_day;
      EXPECT_EQ(game_start_date.get_month(), c.want_month);
    }
  }
  start_nation = -1;
  idx::EUROPE = europe;
  std::copy(saved.begin(), saved.end(), key_nations);
  free_world_database();
}
