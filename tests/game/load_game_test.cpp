// Restoring a game: "general.dat" of every save version, its short and hostile members,
// and a whole load over the registry on the tiny world.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "club/club_records.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "comp/key_nation.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/load_game.h"
#include "game/save_game.h"
#include "game/save_members.h"
#include "match/discipline.h"
#include "match/injury_manager.h"
#include "match/match_record.h"
#include "match/officials.h"
#include "match/simulated_stats.h"
#include "people/staff_records.h"
#include "news/media.h"
#include "news/news.h"
#include "platform/textutil.h"
#include "tactics/tactics_manager.h"
#include "tactics/training_manager.h"
#include "transfer/transfer_manager.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/file_text.h"
#include "support/peak_memory.h"
#include "support/temp_dir.h"
#include "../database/world_fixture.h"
#include "game/comp_creators.h"

namespace {

using Bytes = std::vector<unsigned char>;

template <class T>
void put(Bytes& b, const T& v) {
  const auto* p = reinterpret_cast<const unsigned char*>(&v);
  b.insert(b.end(), p, p + sizeof v);
}

// A "general.dat" as a save of that version id writes it.
struct GeneralFixture {
  int32_t version = CURRENT_SAVE_VERSION;
  int32_t people = 3;
  int32_t clubs = 2;
  int32_t start_nation = 1;
  int32_t play_time = 777;
  DATE date;
  uint8_t slot = 1;

  Bytes bytes() const {
    Bytes b;
    put(b, version);
    const int32_t m = save_version_magnitude(version);
    if (m >= SAVE_VERSION_SUMMARY) {
      Bytes summary(m >= SAVE_VERSION_SAVE_TIME ? static_cast<int32_t>(sizeof(SAVE_SUMMARY)) : SAVE_SUMMARY_OLD_SIZE, 0);
      std::memcpy(summary.data() + offsetof(SAVE_SUMMARY, play_time), &play_time, 4);
      b.insert(b.end(), summary.begin(), summary.end());
    }
    put(b, int32_t{4242});
    put(b, uint8_t{1});
    put(b, date);
    put(b, date);
    put(b, slot);
    put(b, date);
    put(b, slot);
    put(b, int32_t{2});
    put(b, int32_t{1});
    put(b, start_nation);
    put(b, people);
    for (int32_t i = 0; i < people; ++i) put(b, STAFF_RUNTIME{i, -1, 0, 0, 0, 0xff});
    if (m >= SAVE_VERSION_CLUB_ARRAYS) {
      for (int32_t c = 0; c < clubs; ++c) put(b, CLUB_RUNTIME{c, 1, 2});
      for (int32_t c = clubs; c-- > 0;) put(b, c);
    }
    return b;
  }
};

void add_member(const std::string& archive, const char* name, const Bytes& data, int tag = 22) {
  ZFILE* z = zopen(archive.c_str(), name, ZIP_APPEND, tag, ZIP_STORED);
  ASSERT_NE(z, nullptr);
  ASSERT_EQ(zwrite(data.data(), 1, data.size(), z), data.size());
  ASSERT_EQ(zclose(z), 1);
}

constexpr int32_t kPeople = 3, kClubs = 2, kNations = 2;

}  // namespace

TEST(GeneralDat, EachSaveVersionReadsWhatItHolds) {
  TempDir dir;
  struct Case {
    int32_t version;
    int32_t summary;
    bool clubs;
  };
  const std::vector<Case> cases = {
      {-253975, 0, false}, {-253976, 0, false}, {-253985, 0, false},  {-253986, 0, true},
      {-253987, 3952, true}, {-253990, 3952, true}, {-253991, 3956, true}, {-254001, 3956, true},
      {-254002, 3956, true}, {254002, 3956, true},  {253985, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    const std::string archive = dir.file(std::to_string(c.version) + ".sav");
    GeneralFixture f;
    f.version = c.version;
    add_member(archive, "general.dat", f.bytes());
    GENERAL_DATA g;
    ASSERT_EQ(read_general_dat(archive.c_str(), kPeople, kClubs, kNations, g), nullptr);
    EXPECT_EQ(g.version_id, c.version);
    EXPECT_EQ(g.summary_size, c.summary);
    EXPECT_EQ(g.has_clubs, c.clubs);
    EXPECT_EQ(g.game_id, 4242);
    EXPECT_EQ(g.start_nation, 1);
    ASSERT_EQ(g.staff.size(), 3u);
    EXPECT_EQ(int32_t{g.staff[2].main_contract}, 2);
    if (c.clubs) {
      EXPECT_EQ(int32_t{g.clubs[1].earned_place}, 1);
      EXPECT_EQ(g.club_order, (std::vector<int32_t>{1, 0}));
    }
    if (c.summary == 3956) {
      EXPECT_EQ(g.play_time, 777);
    }
  }
}

TEST(GeneralDat, AMemberCutShortInAnyFieldNamesThatField) {
  TempDir dir;
  const Bytes full = GeneralFixture{}.bytes();
  // Field starts of the current layout with three people and two clubs.
  struct Cut {
    std::size_t at;
    const char* line;
  };
  const std::vector<Cut> cuts = {
      {0, "the save_game_version id"}, {4, "the save game summary"}, {3960, "the unique game id"},
      {3964, "the database size"}, {3965, "the date"}, {3973, "the date"}, {3981, "the time of day"},
      {3982, "the last date"}, {3990, "the last time of day"}, {3991, "the number of leagues selected"},
      {3995, "the number of foreground leagues selected"}, {3999, "the default nation id"},
      {4003, "staff runtime data counter"}, {4007, "staff runtime data"}, {4043, "club runtime data"},
  };
  for (const Cut& c : cuts) {
    // The member ends where the field begins (the first one byte into it: an empty
    // member is no member).
    const std::size_t keep = std::max<std::size_t>(c.at, 1);
    SCOPED_TRACE(keep);
    const std::string archive = dir.file("cut" + std::to_string(keep) + ".sav");
    add_member(archive, "general.dat", Bytes(full.begin(), full.begin() + static_cast<long>(keep)));
    GENERAL_DATA g;
    const char* line = read_general_dat(archive.c_str(), kPeople, kClubs, kNations, g);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::string(line), std::string("load_game_data(): unable to read in ") + c.line);
  }
  // A short club order has no line of its own: the generic box.
  const std::string archive = dir.file("order.sav");
  add_member(archive, "general.dat", Bytes(full.begin(), full.end() - 1));
  GENERAL_DATA g;
  const char* line = read_general_dat(archive.c_str(), kPeople, kClubs, kNations, g);
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line, "");
  EXPECT_STREQ(read_general_dat(dir.file("none.sav").c_str(), kPeople, kClubs, kNations, g),
               "load_game_data() : unable to open the general data file");
}

TEST(GeneralDat, APersonCountOrStartNationOutsideTheWorldIsRefused) {
  TempDir dir;
  struct Case {
    int32_t people;
    int32_t nation;
    const char* line;  // null: read
  };
  const std::vector<Case> cases = {
      {3, -1, nullptr},
      {3, 1, nullptr},
      {4, 1, "load_game_data(): unable to read in staff runtime data counter"},
      {2, 1, "load_game_data(): unable to read in staff runtime data counter"},
      {-1, 1, "load_game_data(): unable to read in staff runtime data counter"},
      {3, 2, "load_game_data(): unable to read in the default nation id"},
      {3, -2, "load_game_data(): unable to read in the default nation id"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    GeneralFixture f;
    f.people = c.people;
    f.start_nation = c.nation;
    const std::string archive = dir.file("c" + std::to_string(n++) + ".sav");
    add_member(archive, "general.dat", f.bytes());
    GENERAL_DATA g;
    const char* line = read_general_dat(archive.c_str(), kPeople, kClubs, kNations, g);
    if (!c.line) {
      EXPECT_EQ(line, nullptr);
      EXPECT_EQ(g.start_nation, c.nation);
    } else {
      ASSERT_NE(line, nullptr);
      EXPECT_STREQ(line, c.line);
      EXPECT_TRUE(g.staff.empty() || c.people == kPeople);
    }
  }
}

namespace {

int32_t g_disk_mb = 1000;

class LoadGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_resource_probes({[] { return g_disk_mb; }, [] { return int32_t{1000}; }});
    disk_full_flag = memory_low_flag = 0;
    reset_game_registry();
    // Every object notes what it was given; the objects' own members are their tests'
    // (and so are the rules of what they hold).
    save_member_rules().clear();
    for (int o = 0; o < GAME_OBJECT_COUNT; ++o) {
      game_object_row(static_cast<GameObject>(o)).construct = [](const GAME_ARGS& args) {
        note_game_flow(std::string("construct ") + (args.archive_path ? "path " : "no path ") +
                       std::to_string(args.value) + " " + std::to_string(args.flag));
        return true;
      };
    }
    set_game_flow_log(&log);
  }
  void TearDown() override {
    destroy_game(0);
    set_game_flow_log(nullptr);
    reset_game_registry();
    set_resource_probes({});
    g_disk_mb = 1000;
  }
  // A save of the tiny world at a processed morning: its tables, "general.dat" of the
  // version and one temporary file; the world is then gone.
  void make_save(int32_t version, int tag = 22) {
    if (world.empty()) world = built_world(dir, "world", "keys.txt");
    ASSERT_TRUE(load_world_database(world.c_str()));
    archive = dir.file("game" + std::to_string(++saves) + ".sav");
    ASSERT_EQ(save_database(archive.c_str(), tag, ZIP_STORED), 1);
    GeneralFixture f;
    f.version = version;
    f.people = db_staff_count;
    f.clubs = db_club_count;
    f.start_nation = -1;
    f.date.set(100, 2002);
    f.slot = 0;
    add_member(archive, "general.dat", f.bytes(), tag);
    add_member(archive, "kept.tmp", Bytes{1, 2, 3}, tag);
    destroy_game(0);
    log.clear();
  }
  bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  std::size_t position(const std::string& line) const {
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), line) - log.begin());
  }

  TempDir dir;
  std::string world;
  int saves = 0;
  std::string archive;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(LoadGameTest, TheFortyTwoStepsRestoreTheGameAtItsProcessedSlot) {
  for (int tag : {22, 23}) {
    SCOPED_TRACE(tag);
    make_save(CURRENT_SAVE_VERSION, tag);
    ASSERT_EQ(load_game_data(archive.c_str()), 1);
    EXPECT_EQ(game_running, 1);
    EXPECT_EQ(game_saved, 1);
    EXPECT_EQ(results_since_save, 0);
    EXPECT_TRUE(current_date.same_day_as(last_save_date));
    EXPECT_EQ(current_date.get_day_of_year(), 100);
    EXPECT_EQ(start_nation, -1);
    EXPECT_EQ(staff_runtime_count, db_staff_count);
    EXPECT_TRUE(file_exists((std::string(temp_folder()) + "/kept.tmp").c_str()));
    // Progress 1..42, the last two steps both 42.
    std::vector<std::string> progress;
    for (const std::string& l : log)
      if (l.rfind("progress ", 0) == 0) progress.push_back(l);
    ASSERT_EQ(progress.size(), 43u);
    for (int i = 0; i < 42; ++i) EXPECT_EQ(progress[static_cast<std::size_t>(i)], "progress " + std::to_string(i + 1));
    EXPECT_EQ(progress.back(), "progress 42");
    EXPECT_LT(position("load_world_database_from_save"), position("progress 1"));
    EXPECT_LT(position("create_key_nation_table"), position("number_active_groups"));
    EXPECT_FALSE(logged("rebalance_player_attributes"));
    // What each constructor was given: the store keeps 10000 records whatever was
    // chosen, the fixtures start at the saved year from the main store, the seedings
    // read their temporary files.
    auto given = [&](const char* object) { return log[position(std::string("construct ") + object) + 1]; };
    EXPECT_EQ(given("MATCH_STATS_STORE"), "construct path 10000 0");
    EXPECT_EQ(given("FIXTURE_MANAGER"), "construct no path 2002 1");
    EXPECT_EQ(given("UEFA_SEEDING"), "construct no path 0 0");
    EXPECT_EQ(given("NEWS"), "construct path 0 0");
    // The first pass of the loop finds its slot processed: no daily work again.
    DAY_LOOP_STATE state;
    state.year_seen = current_date.get_year();
    state.next_stop_date = current_date.add_weeks(1);
    log.clear();
    day_loop_pass(state);
    EXPECT_FALSE(logged("staff_age_on"));
    EXPECT_FALSE(logged("WEATHER::daily_update"));
    log.clear();
    day_loop_pass(state);
    EXPECT_TRUE(logged("staff_age_on"));
    destroy_game(0);
  }
}

TEST_F(LoadGameTest, AnOldSaveRebuildsItsClubsAndRebalancesAfterTheLastObject) {
  make_save(-253975);
  ASSERT_EQ(load_game_data(archive.c_str()), 1);
  EXPECT_EQ(club_order.size(), static_cast<std::size_t>(db_club_count));
  for (int32_t c = 0; c < db_club_count; ++c) EXPECT_EQ(int32_t{club_runtime[c].earned_place}, -1);
  // Bit 7 of the people's flags was written set and cleared for this version.
  EXPECT_EQ(staff_runtime[0].flags, 0x7f);
  EXPECT_LT(position("progress 42"), position("rebalance_player_attributes"));
}

TEST_F(LoadGameTest, AConstructorWithoutObjectOrABadMemberFailsTheLoad) {
  make_save(CURRENT_SAVE_VERSION);
  game_object_row(GameObject::NEWS).construct = [](const GAME_ARGS&) { return false; };
  {
    BoxRecorder boxes;
    EXPECT_EQ(load_game_data(archive.c_str()), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  EXPECT_TRUE(logged("progress 10"));
  EXPECT_FALSE(logged("progress 11"));
  EXPECT_EQ(game_running, 0);
}

TEST_F(LoadGameTest, AResourceShortageSetsItsFlagAndDeletesNothing) {
  make_save(CURRENT_SAVE_VERSION);
  std::ofstream(std::string(temp_folder()) + "/old.tmp") << "x";
  g_disk_mb = 10;
  EXPECT_EQ(load_game_data(archive.c_str()), 0);
  EXPECT_EQ(disk_full_flag, 1);
  EXPECT_TRUE(file_exists((std::string(temp_folder()) + "/old.tmp").c_str()));
  disk_full_flag = 0;
}

TEST_F(LoadGameTest, AMemberNameThatWouldLeaveTheTemporaryFolderRefusesTheArchive) {
  make_save(CURRENT_SAVE_VERSION);
  // Rename the kept member in the directory to climb out of the folder.
  std::fstream file(archive, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::size_t at = bytes.find("kept.tmp");
  ASSERT_NE(at, std::string::npos);
  file.seekp(static_cast<std::streamoff>(at));
  file.write("../k.tmp", 8);
  file.close();
  BoxRecorder boxes;
  EXPECT_EQ(load_game_data(archive.c_str()), 0);
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("is damaged"), std::string::npos);
  EXPECT_FALSE(file_exists((std::string(temp_folder()) + "/../k.tmp").c_str()));
  EXPECT_FALSE(logged("progress 1"));
}

namespace {

// The members of an archive by name, read whole.
std::vector<std::pair<std::string, Bytes>> members_of(const std::string& archive) {
  std::vector<ZMEMBER> list;
  EXPECT_TRUE(zlist_members(archive.c_str(), list));
  std::vector<std::pair<std::string, Bytes>> out;
  for (const ZMEMBER& m : list) {
    ZFILE* z = zopen(archive.c_str(), m.name, ZIP_READ, 0, ZIP_STORED);
    Bytes data(static_cast<std::size_t>(m.size));
    if (z) {
      EXPECT_EQ(zread(data.data(), 1, data.size(), z), data.size());
      zclose(z);
    }
    out.emplace_back(m.name, std::move(data));
  }
  return out;
}

class SaveLoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_resource_probes({[] { return int32_t{1000}; }, [] { return int32_t{1000}; }});
    reset_game_registry();
  }
  void TearDown() override {
    destroy_game(0);
    reset_game_registry();
    set_resource_probes({});
  }
  void new_game() {
    const std::string world = built_world(dir, "world", "keys.txt");
    ASSERT_TRUE(load_world_database(world.c_str()));
    register_comp_hooks();
    ASSERT_TRUE(create_key_nation_table());
    seed_random(7);
    ASSERT_EQ(create_new_game(), 1);
  }
  TempDir dir;
};

}  // namespace

TEST_F(SaveLoadTest, SaveLoadAndSaveAgainGiveTheSameMembers) {
  new_game();
  if (HasFatalFailure()) return;
  // The objects of this build keep no temporary file; the game's own would be here.
  std::ofstream(std::string(temp_folder()) + "/kept.tmp") << "kept";
  // The world's repairs of loaded people change a fresh world's records once, on its
  // first load: from then on a save and a load are the identity.
  const std::string first = dir.file("first.sav"), second = dir.file("second.sav"), third = dir.file("third.sav");
  ASSERT_EQ(save_game_data(first.c_str(), 22), 1);
  destroy_game(0);
  ASSERT_EQ(load_game_data(first.c_str()), 1);
  ASSERT_EQ(save_game_data(second.c_str(), 22), 1);
  destroy_game(0);
  ASSERT_EQ(load_game_data(second.c_str()), 1);
  ASSERT_EQ(save_game_data(third.c_str(), 22), 1);
  auto a = members_of(second), b = members_of(third), before = members_of(first);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_EQ(a.size(), before.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    SCOPED_TRACE(a[i].first);
    EXPECT_EQ(a[i].first, b[i].first);
    // The summary's play time and save time are the save's own.
    for (auto* m : {&a[i], &b[i], &before[i]}) {
      if (m->first == GENERAL_DAT_NAME && m->second.size() > 4 + sizeof(SAVE_SUMMARY))
        std::fill(m->second.begin() + 4 + offsetof(SAVE_SUMMARY, play_time), m->second.begin() + 4 + sizeof(SAVE_SUMMARY), 0);
    }
    EXPECT_TRUE(a[i].second == b[i].second);
    // The first load repairs the team sheets once, too, where a fresh game's first days'
    // internationals left them naming a man who is not there to pick.
    if (a[i].first != "db_staff.dat" && a[i].first != "tactics.dat") {
      EXPECT_TRUE(before[i].second == a[i].second);
    }
  }
}

// The store keeps its years in memory: a fixture filed or moved after the last write of its
// year is in the save all the same, and only where it was moved to.
TEST_F(SaveLoadTest, AFixtureAddedOrMovedBeforeASaveIsRestored) {
  new_game();
  if (HasFatalFailure()) return;
  const FIXTURE* stored = nullptr;
  const int year = fixture_manager->year();
  for (int day = 0; !stored && day < FIXTURE_DAYS; ++day)
    for (int slot = 0; !stored && slot < FIXTURE_SLOTS; ++slot)
      for (int group = 0; !stored && group < active_group_count; ++group) {
        const LLIST* list = fixture_manager->day_list(year, day, slot, group);
        if (list && list->first) stored = static_cast<const FIXTURE*>(list->first->data);
      }
  ASSERT_NE(stored, nullptr);
  // A year the chained store holds when the game is saved.
  FIXTURE added = *stored;
  added.year = 1985;
  added.day = 100;
  ASSERT_TRUE(fixture_manager->append_fixture(&added));
  const std::string first = dir.file("first.sav"), second = dir.file("second.sav");
  ASSERT_EQ(save_game_data(first.c_str(), 22), 1);
  FIXTURE moved = added;
  moved.day = 120;
  ASSERT_TRUE(fixture_manager->remove_fixture(&added));
  ASSERT_TRUE(fixture_manager->append_fixture(&moved));
  ASSERT_EQ(save_game_data(second.c_str(), 22), 1);
  destroy_game(0);
  ASSERT_EQ(load_game_data(second.c_str()), 1);
  ASSERT_NE(fixture_manager, nullptr);
  EXPECT_NE(fixture_manager->find_fixture(&moved), nullptr);
  EXPECT_EQ(fixture_manager->find_fixture(&added), nullptr);
}

// The key-nation table is rebuilt on load: whatever game ran before, and whatever year it
// left the date in, every group's season years and dates are those of the saved game.
TEST_F(SaveLoadTest, TheKeyNationSeasonsAreThoseOfTheSavedGame) {
  new_game();
  if (HasFatalFailure()) return;
  struct Years {
    int16_t start, end;
    DATE season_start, season_end;
  };
  std::vector<Years> before;
  for (const KEY_NATION& k : key_nations) before.push_back({k.start_year, k.end_year, k.season_start, k.season_end});
  const std::string path = dir.file("seasons.sav");
  ASSERT_EQ(save_game_data(path.c_str(), 22), 1);
  destroy_game(0);
  current_date.set_date(1, 0, 2003, -1);   // as another game might leave it
  ASSERT_EQ(load_game_data(path.c_str()), 1);
  for (int i = 0; i < KEY_NATION_GROUPS; ++i) {
    const KEY_NATION& k = key_nations[i];
    EXPECT_EQ(k.start_year, before[i].start) << i;
    EXPECT_EQ(k.end_year, before[i].end) << i;
    EXPECT_TRUE(k.season_start.same_day_as(before[i].season_start)) << i;
    EXPECT_TRUE(k.season_end.same_day_as(before[i].season_end)) << i;
  }
}

namespace {

// A whole archive as its kind, packing and members, to be written again with changes.
struct ArchiveImage {
  int32_t type = 0, tag = 0;
  std::vector<std::pair<std::string, Bytes>> members;
};

ArchiveImage image_of(const std::string& archive) {
  ArchiveImage image;
  const std::string bytes = file_text(archive);
  std::memcpy(&image.type, bytes.data(), 4);
  std::memcpy(&image.tag, bytes.data() + 4, 4);
  image.members = members_of(archive);
  return image;
}

void write_image(const std::string& archive, const ArchiveImage& image) {
  std::filesystem::remove(archive);
  for (const auto& [name, data] : image.members) {
    ZFILE* z = zopen(archive.c_str(), name.c_str(), ZIP_APPEND, image.tag, image.type);
    ASSERT_NE(z, nullptr) << name;
    ASSERT_EQ(zwrite(data.data(), 1, data.size(), z), data.size());
    ASSERT_EQ(zclose(z), 1);
  }
}

Bytes* member(ArchiveImage& image, const std::string& name) {
  for (auto& [n, data] : image.members)
    if (n == name) return &data;
  return nullptr;
}

// Every file under the folder with its size and the time it was last written.
std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> files_under(const std::string& folder) {
  std::map<std::string, std::pair<uintmax_t, std::filesystem::file_time_type>> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
    if (e.is_regular_file()) out[e.path().string()] = {e.file_size(), e.last_write_time()};
  return out;
}

// The directory slot of the member, as the archive stores it.
std::size_t slot_of(const std::string& bytes, const std::string& name) {
  for (std::size_t at = 12; at + sizeof(ZIP_ENTRY) <= ZIP_HEADER_SIZE; at += sizeof(ZIP_ENTRY))
    if (std::strncmp(bytes.data() + at + 8, name.c_str(), ZIP_NAME_SIZE) == 0) return at;
  return std::string::npos;
}

}  // namespace

// Each damage a saved game can come to, made from a good save of the running game: the load
// is refused as a whole with one box that says what is wrong with the file and no file
// outside the temporary folder changes. What the directory and the members' lengths show
// is refused before anything is let go: the running game and the temporary folder stay.
// A save from before the news store kept its news loads with an empty store, no box; one
// of this version without it has lost it, and is refused.
TEST_F(SaveLoadTest, ASaveWithoutNewsLoadsWithAnEmptyStore) {
  new_game();
  if (HasFatalFailure()) return;
  const std::string good = dir.file("good.sav"), old = dir.file("old.sav"), lost = dir.file("lost.sav");
  ASSERT_EQ(save_game_data(good.c_str(), SAVE_KIND_GAME), 1);
  ArchiveImage image = image_of(good);
  ASSERT_NE(member(image, NEWS_MEMBER), nullptr);
  std::erase_if(image.members, [](const auto& m) { return m.first == NEWS_MEMBER; });
  write_image(lost, image);
  Bytes* general = member(image, GENERAL_DAT_NAME);
  ASSERT_NE(general, nullptr);
  const int32_t older = CURRENT_SAVE_VERSION + 1;
  std::memcpy(general->data(), &older, sizeof older);
  write_image(old, image);
  destroy_game(0);
  {
    BoxRecorder boxes;
    EXPECT_EQ(load_game_data(lost.c_str()), 0);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_NE(boxes.texts()[0].find(NEWS_MEMBER), std::string::npos) << boxes.texts()[0];
  }
  destroy_game(0);
  BoxRecorder boxes;
  ASSERT_EQ(load_game_data(old.c_str()), 1);
  EXPECT_EQ(boxes.count(), 0u);
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->item_count(), 0u);
  EXPECT_EQ(news->key_counter(), 0);
}

TEST_F(SaveLoadTest, EveryDamagedSaveIsRefusedWithOneBoxSayingWhatIsWrong) {
  current_date.set_date(1, 0, 2000, -1);  // as the set-up starts a game: its fixtures have a year file
  new_game();
  if (HasFatalFailure()) return;
  // A match stored in the last slot, so that the slot file cannot lose its end unseen.
  ASSERT_NE(match_stats_store, nullptr);
  match_stats_store->index.back() = {0, 1, 10, 2000};
  const std::string good = dir.file("good.sav");
  ASSERT_EQ(save_game_data(good.c_str(), SAVE_KIND_GAME), 1);
  const ArchiveImage image = image_of(good);
  const std::string good_bytes = file_text(good);
  std::string first_tmp;
  for (const auto& [name, data] : image.members)
    if (first_tmp.empty() && name.size() > 4 && name.substr(name.size() - 4) == ".tmp") first_tmp = name;
  ASSERT_FALSE(first_tmp.empty());
  std::string fixture_year;
  for (const auto& [name, data] : image.members)
    if (name.rfind("fixtures_", 0) == 0 && data.size() > 4 + sizeof(FIXTURE)) fixture_year = name;
  ASSERT_FALSE(fixture_year.empty());

  constexpr const char* kDamaged = "is damaged";
  constexpr const char* kCut = "has been cut short";
  constexpr const char* kNotSaved = "is not a saved game";
  constexpr const char* kNotQuick = "is not a quick start game";
  using Raw = std::function<void(std::string&)>;
  using Edit = std::function<void(ArchiveImage&)>;
  auto rename = [](const std::string& from, const std::string& to) {
    return Raw([from, to](std::string& b) {
      const std::size_t at = slot_of(b, from);
      ASSERT_NE(at, std::string::npos) << from;
      std::memset(b.data() + at + 8, 0, ZIP_NAME_SIZE);
      std::memcpy(b.data() + at + 8, to.c_str(), to.size());
    });
  };
  auto tag = [](int32_t t) { return Raw([t](std::string& b) { std::memcpy(b.data() + 4, &t, 4); }); };
  auto halve = [](const std::string& name) {
    return Edit([name](ArchiveImage& a) {
      Bytes* m = member(a, name);
      ASSERT_NE(m, nullptr) << name;
      m->resize(m->size() / 2);
    });
  };
  struct Case {
    std::string what;
    Raw raw;
    Edit edit;
    const char* words;
    int kind = SAVE_KIND_GAME;
  };
  std::vector<Case> cases = {
      {"a member name that climbs out", rename(first_tmp, "../" + first_tmp), nullptr, kDamaged},
      {"an absolute member name", rename(first_tmp, "/tmp/" + first_tmp), nullptr, kDamaged},
      {"cut by its last byte", [](std::string& b) { b.pop_back(); }, nullptr, kCut},
      {"cut inside its directory", [](std::string& b) { b.resize(5000); }, nullptr, kCut},
      {"tag 0", tag(0), nullptr, kNotSaved},
      {"tag 20", tag(20), nullptr, kNotSaved},
      {"tag 99", tag(99), nullptr, kNotSaved},
      {"a quick start restored as a saved game", tag(SAVE_KIND_QUICK_START), nullptr, kNotSaved},
      {"a saved game started as a quick start", nullptr, nullptr, kNotQuick, SAVE_KIND_QUICK_START},
      {"not an archive", [](std::string& b) { b.assign(300000, 'x'); }, nullptr, kNotSaved},
      {"discipline.dat claiming a little more than it holds",
       [](std::string& b) {
         const std::size_t at = slot_of(b, DISCIPLINE_MEMBER);
         ASSERT_NE(at, std::string::npos);
         int32_t size = 0;
         std::memcpy(&size, b.data() + at + 4, 4);
         size += 100;
         std::memcpy(b.data() + at + 4, &size, 4);
       },
       nullptr, kDamaged},
      {"contract.dat claiming 400 MB",
       [](std::string& b) {
         const std::size_t at = slot_of(b, CONTRACT_MEMBER);
         ASSERT_NE(at, std::string::npos);
         const int32_t size = 400 << 20;
         std::memcpy(b.data() + at + 4, &size, 4);
       },
       nullptr, kDamaged},
      {"match_stats_matches.tmp missing", nullptr, [](ArchiveImage& a) {
         std::erase_if(a.members, [](const auto& m) { return m.first == MATCH_STATS_FILE; });
       }, kDamaged},
      {"match_stats_matches.tmp not whole records", nullptr,
       [](ArchiveImage& a) {
         Bytes* m = member(a, MATCH_STATS_FILE);
         ASSERT_NE(m, nullptr);
         m->pop_back();
       },
       kDamaged},
      {"match_stats_matches.tmp a record short",
       nullptr,
       [](ArchiveImage& a) {
         Bytes* m = member(a, MATCH_STATS_FILE);
         ASSERT_NE(m, nullptr);
         ASSERT_GE(m->size(), sizeof(MATCH_RECORD));
         m->resize(m->size() - sizeof(MATCH_RECORD));
       },
       kDamaged},
      {"a fixture of no clubs in " + fixture_year, nullptr,
       [fixture_year](ArchiveImage& a) {
         Bytes* m = member(a, fixture_year);
         std::fill(m->begin() + 4, m->begin() + 4 + sizeof(FIXTURE), 0xff);
       },
       kDamaged},
  };
  // The competitions' files: a cup that cannot be read once ended the program.
  for (const char* cup : {"English FA Cup_", "English League Cup_", "English Charity Shield_"}) {
    std::string name;
    for (const auto& m : image.members)
      if (m.first.rfind(cup, 0) == 0) name = m.first;
    ASSERT_FALSE(name.empty()) << cup;
    cases.push_back({name + " cut in half", nullptr, halve(name), kDamaged});
  }
  for (const char* name : {CONTRACT_MEMBER, DISCIPLINE_MEMBER, MATCH_STATS_MEMBER, OFFICIALS_MEMBER, TACTICS_MEMBER,
                           TRAINING_MEMBER, INJURY_MEMBER, SIMULATED_STATS_MEMBER, SQUAD_MANAGER_MEMBER}) {
    cases.push_back({std::string(name) + " missing", rename(name, std::string("x") + name), nullptr, kDamaged});
    cases.push_back({std::string(name) + " cut in half", nullptr, halve(name), kDamaged});
  }
  // A save without news plays on with an empty store; a damaged news member is refused.
  cases.push_back({std::string(NEWS_MEMBER) + " cut in half", nullptr, halve(NEWS_MEMBER), kDamaged});

  // Each over the running game, which stays as it was: the world, the objects and the
  // temporary folder. Those the directory shows are refused before anything is tried,
  // the others by a trial load in a child of the game.
  const std::string temp = temp_folder();
  const DATE saved_on = current_date;
  const int32_t people = db_staff_count;
  const void* world = db_staff;
  const void* contracts = contract_manager;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bad = dir.file("bad.sav");
    if (c.edit) {
      ArchiveImage copy = image;
      c.edit(copy);
      write_image(bad, copy);
    } else {
      std::string bytes = good_bytes;
      if (c.raw) c.raw(bytes);
      write_text(bad, bytes);
    }
    if (HasFatalFailure()) return;
    const auto files_before = files_under(dir.path());
    const auto temp_before = files_under(temp);
    {
      BoxRecorder boxes;
      EXPECT_EQ(load_game_data(bad.c_str(), c.kind), 0);
      ASSERT_EQ(boxes.count(), 1u);
      EXPECT_NE(boxes.texts()[0].find(c.words), std::string::npos) << boxes.texts()[0];
    }
    EXPECT_EQ(disk_full_flag, 0);
    EXPECT_EQ(memory_low_flag, 0);
    EXPECT_TRUE(files_under(dir.path()) == files_before);
    {
      EXPECT_TRUE(files_under(temp) == temp_before);
      EXPECT_EQ(db_staff, world);
      EXPECT_EQ(db_staff_count, people);
      EXPECT_EQ(contract_manager, contracts);
    }
  }
  // The running game plays on and saves, and the good save takes its place.
  EXPECT_TRUE(current_date.same_day_as(saved_on));
  EXPECT_EQ(save_game_data(dir.file("again.sav").c_str(), SAVE_KIND_GAME), 1);
  BoxRecorder boxes;
  EXPECT_EQ(load_game_data(good.c_str(), SAVE_KIND_GAME), 1);
  EXPECT_EQ(boxes.count(), 0u);
}

// A member whose few megabytes of run-length code claim 400 MB is refused before any of
// it is unpacked or read: the load's peak stays within twice a good load's and the
// temporary folder takes none of it (a claim of the market's, the press's or a history's
// once ran to 560 MB, or wrote 435 MB there and loaded).
TEST_F(SaveLoadTest, AMemberClaimingFourHundredMegabytesIsRefusedBeforeItIsUnpacked) {
  new_game();
  if (HasFatalFailure()) return;
  const std::string good = dir.file("good.sav"), bad = dir.file("bad.sav");
  ASSERT_EQ(save_game_data(good.c_str(), SAVE_KIND_GAME), 1);
  const ArchiveImage image = image_of(good);
  destroy_game(0);
  reset_peak_kb();
  ASSERT_EQ(load_game_data(good.c_str(), SAVE_KIND_GAME), 1);
  const long normal = peak_kb();
  const std::string temp = temp_folder();
  // A run of 127 zero bytes codes as two.
  constexpr int64_t kRuns = (int64_t{400} << 20) / 127;
  for (const char* name : {TRANSFER_MEMBER, MEDIA_MEMBER, STAFF_HISTORY_FILE}) {
    SCOPED_TRACE(name);
    // The member goes last, a single byte, whose entry then claims the runs that follow.
    ArchiveImage copy = image;
    ASSERT_NE(member(copy, name), nullptr);
    std::erase_if(copy.members, [name](const auto& m) { return m.first == name; });
    copy.members.emplace_back(name, Bytes{0});
    write_image(bad, copy);
    std::string bytes = file_text(bad);
    const std::size_t at = slot_of(bytes, name);
    ASSERT_NE(at, std::string::npos);
    const int32_t claimed = static_cast<int32_t>(1 + kRuns * 127);
    std::memcpy(bytes.data() + at + 4, &claimed, 4);
    {
      std::ofstream out(bad, std::ios::binary);
      out << bytes;
      const char run[2] = {static_cast<char>(0xff), 0};
      for (int64_t r = 0; r < kRuns; ++r) out.write(run, 2);
    }
    bytes.clear();
    bytes.shrink_to_fit();
    destroy_game(0);
    reset_peak_kb();
    BoxRecorder boxes;
    EXPECT_EQ(load_game_data(bad.c_str(), SAVE_KIND_GAME), 0);
    EXPECT_LE(peak_kb(), 2 * normal);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_NE(boxes.texts()[0].find(name), std::string::npos) << boxes.texts()[0];
    for (const auto& [path, size_and_time] : files_under(temp)) EXPECT_LT(size_and_time.first, 64u << 20) << path;
  }
}

// The records and their archive of past seasons come back from a save byte for byte, the
// archive from the save and not from what the temporary folder still held.
TEST_F(SaveLoadTest, TheClubRecordsAndTheirArchiveComeBackFromASave) {
  new_game();
  if (HasFatalFailure()) return;
  ASSERT_NE(club_records, nullptr);
  CLUB* home = &db_clubs[0];
  ASSERT_GE(+home->division, 0);
  auto play = [home](int home_goals, int away_goals, int32_t attendance) {
    FIXTURE f = new_fixture();
    f.comp_id = home->division;
    f.home_id = home->id;
    f.away_id = 1;
    f.home_goals = static_cast<uint8_t>(home_goals);
    f.away_goals = static_cast<uint8_t>(away_goals);
    f.day = static_cast<int16_t>(current_date.get_day_of_year());
    f.year = static_cast<int16_t>(current_date.get_year());
    MATCH_RECORD record;
    init_match_record(record);
    record.attendance = attendance;
    ASSERT_EQ(club_records->update_after_match(&f, &record), 1);
  };
  play(4, 1, 20000);
  ASSERT_EQ(club_records->new_season(get_club_key_nation_index(home)), 1);
  play(0, 2, 15000);
  ASSERT_GE(club_records->archived_pages(), 1);
  const std::vector<CLUB_RECORD_PAGE> pages = club_records->build_record_history(home);
  const std::vector<uint8_t> member = club_records->member_bytes();
  ASSERT_GE(pages.size(), 3u);
  const std::string save = dir.file("records.sav");
  ASSERT_EQ(save_game_data(save.c_str(), 22), 1);
  destroy_game(0);
  std::filesystem::remove(std::string(temp_folder()) + "/" + CLUB_RECORDS_HISTORY_FILE);
  ASSERT_EQ(load_game_data(save.c_str()), 1);
  ASSERT_NE(club_records, nullptr);
  EXPECT_TRUE(club_records->member_bytes() == member);
  const std::vector<CLUB_RECORD_PAGE> again = club_records->build_record_history(&db_clubs[0]);
  ASSERT_EQ(again.size(), pages.size());
  EXPECT_EQ(std::memcmp(again.data(), pages.data(), pages.size() * sizeof(CLUB_RECORD_PAGE)), 0);
}
