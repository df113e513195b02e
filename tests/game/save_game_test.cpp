// The saved game's "general.dat" field list, the summary and the 34 steps of a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "club/club_records.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/staff.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/general_dat.h"
#include "game/load_game.h"
#include "game/save_game.h"
#include "match/injury_manager.h"
#include "match/engine/event_list.h"
#include "match/match_record.h"
#include "news/media.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "people/staff_records.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "../database/world_fixture.h"
#include "game/comp_creators.h"
#include "game_fixture.h"

namespace {

// Every field of "general.dat" at its offset, for a current save and the older forms.
TEST(GeneralDat, FieldsSitAtTheirOffsets) {
  struct Case {
    int32_t version;
    GeneralField field;
    int64_t offset;
    int64_t size;
  };
  const int32_t n = 5, c = 3;
  const Case cases[] = {
      {-254002, GeneralField::VERSION_ID, 0, 4},
      {-254002, GeneralField::SUMMARY, 4, 3956},
      {-254002, GeneralField::GAME_ID, 3960, 4},
      {-254002, GeneralField::DATABASE_SIZE, 3964, 1},
      {-254002, GeneralField::GAME_START_DATE, 3965, 8},
      {-254002, GeneralField::CURRENT_DATE, 3973, 8},
      {-254002, GeneralField::TIME_SLOT, 3981, 1},
      {-254002, GeneralField::LAST_PROCESSED_DATE, 3982, 8},
      {-254002, GeneralField::LAST_PROCESSED_SLOT, 3990, 1},
      {-254002, GeneralField::LEAGUES_IN_USE, 3991, 4},
      {-254002, GeneralField::SELECTED_LEAGUES, 3995, 4},
      {-254002, GeneralField::START_NATION, 3999, 4},
      {-254002, GeneralField::PERSON_COUNT, 4003, 4},
      {-254002, GeneralField::STAFF_RUNTIME, 4007, 12 * n},
      {-254002, GeneralField::CLUB_RUNTIME, 4007 + 12 * n, 6 * c},
      {-254002, GeneralField::CLUB_ORDER, 4007 + 12 * n + 6 * c, 4 * c},
      {-254002, GeneralField::COUNT, 4007 + 12 * n + 10 * c, 0},
      {254002, GeneralField::GAME_ID, 3960, 4},  // a positive id by its magnitude
      {-253990, GeneralField::SUMMARY, 4, 3952},
      {-253990, GeneralField::GAME_ID, 3956, 4},
      {-253987, GeneralField::SUMMARY, 4, 3952},
      {-253986, GeneralField::SUMMARY, 4, 0},
      {-253986, GeneralField::GAME_ID, 4, 4},
      {-253986, GeneralField::CLUB_ORDER, 4 + 47 + 12 * n + 6 * c, 4 * c},
      {-253985, GeneralField::CLUB_RUNTIME, 4 + 47 + 12 * n, 0},
      {-253985, GeneralField::COUNT, 4 + 47 + 12 * n, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.version << " field " << static_cast<int>(k.field));
    EXPECT_EQ(general_dat_offset(k.field, k.version, n, c), k.offset);
    if (k.field != GeneralField::COUNT) {
      EXPECT_EQ(general_dat_field_size(k.field, k.version, n, c), k.size);
    }
  }
  EXPECT_EQ(general_dat_size(-254002, n, c), 4007 + 12 * n + 10 * c);
}

TEST(SaveSummary, FieldsSitAtTheirOffsets) {
  const std::pair<std::size_t, std::size_t> cases[] = {
      {offsetof(SAVE_SUMMARY, selected_nations), 0},   {offsetof(SAVE_SUMMARY, background_nations), 1000},
      {offsetof(SAVE_SUMMARY, version_text), 2000},    {offsetof(SAVE_SUMMARY, seats), 2020},
      {offsetof(SAVE_SUMMARY, seats[15]), 2020 + 15 * 120}, {offsetof(SAVE_SUMMARY_SEAT, club_text), 60},
      {offsetof(SAVE_SUMMARY, current_date), 3940},    {offsetof(SAVE_SUMMARY, play_time), 3948},
      {offsetof(SAVE_SUMMARY, save_time), 3952},       {sizeof(SAVE_SUMMARY), 3956}};
  for (const auto& [at, want] : cases) EXPECT_EQ(at, want);
}

TEST(SavePacking, StoredOnlyWhenCompressionIsOff) {
  EXPECT_EQ(save_packing_type(0), ZIP_PACKED);
  EXPECT_EQ(save_packing_type(0x8000), ZIP_STORED);
  EXPECT_EQ(save_packing_type(0xFFFFFFFFu), ZIP_STORED);
  EXPECT_EQ(save_packing_type(0xFFFF7FFFu), ZIP_PACKED);
}

int32_t g_disk_mb = 1000;
int32_t g_memory_mb = 1000;
int g_checks_left = -1;  // the check that fails: counts down, -1 never

int32_t counted_disk() {
  if (g_checks_left == 0) return 0;
  if (g_checks_left > 0) --g_checks_left;
  return g_disk_mb;
}

std::string file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SaveGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_disk_mb = g_memory_mb = 1000;
    g_checks_left = -1;
    set_resource_probes({counted_disk, [] { return g_memory_mb; }});
    disk_full_flag = memory_low_flag = 0;
    reset_game_registry();
    // These tests count the temporary folder's files themselves: no competition writes one.
    for (const char* name : {"ENG_PRM", "ENG_FIRST", "ENG_SECOND", "ENG_THIRD", "ENG_CONF", "ENG_FA_CUP", "ENG_CC_CUP", "ENG_AUTO_CUP", "ENG_CHARITY", "ENG_FA_TROPHY",
                             "ENG_CONF_CUP"})
      register_comp_class(name, nullptr);
    world = built_world(dir, "world", "keys.txt");
    // The set-up's first day, as the program's set-up leaves it before it loads the world.
    reset_game_dates();
    ASSERT_TRUE(load_world_database(world.c_str()));
    register_comp_hooks();
    ASSERT_TRUE(create_key_nation_table());
    // The new game's draws as in a process of its own, whatever tests came before.
    seed_random(7);
    ASSERT_EQ(create_new_game(), 1);
    game_saved = 0;
    last_save_date.set(10, 1990);
    // A temporary file of the running game, as the competitions leave them.
    std::ofstream(std::string(temp_folder()) + "/club_dates.tmp", std::ios::binary) << "dates";
    set_game_flow_log(&log);
    save = dir.file("game.sav");
  }
  void TearDown() override {
    set_game_flow_log(nullptr);
    destroy_game(0);
    reset_game_registry();
    reset_comp_classes();
    set_resource_probes({});
    disk_full_flag = memory_low_flag = 0;
  }
  std::vector<std::string> lines(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : log)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  std::string general_dat() const {
    std::vector<ZMEMBER> members;
    if (!zlist_members(save.c_str(), members)) return {};
    const int64_t size = zmember_size(members, GENERAL_DAT_NAME);
    if (size <= 0) return {};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ZFILE* in = zopen(save.c_str(), GENERAL_DAT_NAME, ZIP_READ, SAVE_KIND_GAME, 0);
    if (!in) return {};
    const std::size_t got = zread(bytes.data(), 1, bytes.size(), in);
    zclose(in);
    bytes.resize(got);
    return bytes;
  }
  std::vector<std::string> folder_files(const std::string& folder) const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  TempDir dir;
  std::string world, save;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(SaveGameTest, TheThirtyFourStepsWithTheirProgressAndTheFieldsAtTheirOffsets) {
  start_nation = -1;
  game_id = 0x01020304;
  ASSERT_EQ(save_game_data(save.c_str(), SAVE_KIND_GAME), 1);
  std::vector<std::string> wanted;
  for (int k = 1; k <= 34; ++k) wanted.push_back("progress " + std::to_string(k));
  EXPECT_EQ(lines("progress "), wanted);
  const auto at = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
  };
  EXPECT_LT(at("save_database"), at("progress 1"));
  EXPECT_EQ(at("general.dat"), at("progress 1") + 1);
  EXPECT_EQ(at("save_all_key_nation_comps"), at("progress 23") + 1);
  EXPECT_EQ(at("zadd_files"), at("progress 34") + 1);
  EXPECT_EQ(log.back(), "HALL_OF_FAME::save_to_disk");
  EXPECT_EQ(game_saved, 1);
  EXPECT_EQ(results_since_save, 0);
  EXPECT_EQ(last_save_date.get_day_of_year(), current_date.get_day_of_year());
  EXPECT_EQ(zarchive_tag(save.c_str()), SAVE_KIND_GAME);
  EXPECT_GT(zmembers_size(save.c_str(), "*.tmp"), 0);

  const std::string bytes = general_dat();
  const int32_t n = staff_runtime_count, c = db_club_count;
  ASSERT_EQ(static_cast<int64_t>(bytes.size()), general_dat_size(CURRENT_SAVE_VERSION, n, c));
  const auto i32 = [&](GeneralField f) {
    int32_t v = 0;
    std::memcpy(&v, bytes.data() + general_dat_offset(f, CURRENT_SAVE_VERSION, n, c), 4);
    return v;
  };
  EXPECT_EQ(i32(GeneralField::VERSION_ID), -254002);
  EXPECT_EQ(i32(GeneralField::GAME_ID), 0x01020304);
  EXPECT_EQ(i32(GeneralField::START_NATION), -1);
  EXPECT_EQ(i32(GeneralField::PERSON_COUNT), n);
  EXPECT_EQ(static_cast<uint8_t>(bytes[3964]), static_cast<uint8_t>(database_size));
  EXPECT_EQ(static_cast<uint8_t>(bytes[3981]), time_slot);
  EXPECT_EQ(std::memcmp(bytes.data() + 3973, &current_date, 8), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 4007, staff_runtime, 12 * static_cast<std::size_t>(n)), 0);
  EXPECT_EQ(std::memcmp(bytes.data() + 4007 + 12 * n + 6 * c, club_order.data(), 4 * static_cast<std::size_t>(c)), 0);
  EXPECT_STREQ(bytes.data() + 4 + 2000, "3.89 SDL");  // the version text every error line shows
  // The archive of a packed save is of type 4 (no game configuration: compression on).
  const std::string file = file_bytes(save);
  int32_t type = 0;
  std::memcpy(&type, file.data(), 4);
  EXPECT_EQ(type, ZIP_PACKED);
}

// The members the objects of a fresh game keep in the temporary folder.
const char* const kObjectMembers[] = {"Friendly.tmp", "uefa_seeding.tmp", "conmebol_seeding.tmp", "HostCountry.tmp",
                                      "Stadium.tmp"};

TEST_F(SaveGameTest, ASaveReplacesTheOldFileWholeAndDeletesNothingOfTheTemporaryFolder) {
  std::ofstream(save, std::ios::binary) << "an older save";
  const std::vector<std::string> temp_files = folder_files(temp_folder());
  ASSERT_EQ(save_game_data(save.c_str(), SAVE_KIND_QUICK_START), 1);
  EXPECT_EQ(zarchive_tag(save.c_str()), SAVE_KIND_QUICK_START);
  EXPECT_EQ(general_dat().size(),
            static_cast<std::size_t>(general_dat_size(CURRENT_SAVE_VERSION, staff_runtime_count, db_club_count)));
  // What was there stays; the objects add their own members (a friendly tournament its own).
  std::vector<std::string> expected = temp_files;
  for (const char* member : kObjectMembers) expected.push_back(member);
  std::sort(expected.begin(), expected.end());
  std::vector<std::string> now = folder_files(temp_folder());
  std::sort(now.begin(), now.end());
  EXPECT_TRUE(std::includes(now.begin(), now.end(), expected.begin(), expected.end()));
  for (const std::string& name : now)
    EXPECT_TRUE(std::binary_search(expected.begin(), expected.end(), name) || name.ends_with(".tmp")) << name;
  // Only the save itself is left beside it.
  const std::vector<std::string> beside = folder_files(dir.path());
  EXPECT_EQ(std::count_if(beside.begin(), beside.end(),
                          [](const std::string& f) { return f.rfind("game.sav", 0) == 0; }),
            1);
}

// An object's save writes its member into the archive it is given; a failing one does not
// stop the sequence; a row without a save is passed over.
static int save_test_member(const char* archive) {
  ZFILE* out = zopen(archive, "human_manager.dat", ZIP_APPEND, SAVE_KIND_GAME, ZIP_PACKED);
  const char bytes[] = "seats";
  const bool ok = out && zwrite(bytes, 1, sizeof bytes, out) == sizeof bytes;
  return zclose(out) && ok ? 1 : 0;
}

TEST_F(SaveGameTest, EachObjectWritesItsMemberAtItsStepAndAFailingOneDoesNotStopTheSave) {
  game_object_row(GameObject::HUMAN_MANAGER).save = save_test_member;
  game_object_row(GameObject::SQUAD_MANAGER).save = [](const char*) { return 0; };
  ASSERT_EQ(save_game_data(save.c_str(), SAVE_KIND_GAME), 1);
  const auto at = [&](const std::string& line) {
    return std::find(log.begin(), log.end(), line) - log.begin();
  };
  const std::pair<const char*, int> steps[] = {
      {"HUMAN_MANAGER", 2},     {"SCOUT_MANAGER", 3},     {"NEWS", 4},              {"FRIENDLY", 5},          {"UEFA_SEEDING", 6},     {"CONMEBOL_SEEDING", 7},
      {"STAFF_RECORDS", 8},     {"MATCH_STATS_STORE", 9}, {"PLAYER_STATS", 10},     {"CLUB_HISTORY", 11},     {"CLUB_RECORDS", 12},     {"TACTICS_MANAGER", 13},  {"HOST_COUNTRY", 14},    {"DISCIPLINE", 15},
      {"AWARD_MANAGER", 16},    {"FINE", 17},             {"AWOL", 18},
      {"INJURY_MANAGER", 19},   {"NATIONAL_TEAMS", 20},   {"STADIUM_MANAGER", 21},  {"FIXTURE_MANAGER", 22}, {"CONTRACT_MANAGER", 24}, {"FINANCE", 25},
      {"TRANSFER_MANAGER", 26},
      {"PLAYER_REGEN", 27},     {"MEDIA", 28},            {"MANAGER_MANAGER", 29},  {"OFFICIALS_MANAGER", 30},
      {"SIMULATED_STATS", 31},  {"TRAINING_MANAGER", 32}, {"SQUAD_MANAGER", 33}};
  for (const auto& [name, step] : steps)
    EXPECT_EQ(at(std::string("save ") + name), at("progress " + std::to_string(step)) + 1) << name;
  EXPECT_EQ(lines("save ").size(), std::size(steps));
  std::vector<ZMEMBER> members;
  ASSERT_TRUE(zlist_members(save.c_str(), members));
  EXPECT_EQ(zmember_size(members, "human_manager.dat"), 6);
  // A game in which nobody has news yet: no items, sixteen empty seats and the counter.
  EXPECT_EQ(zmember_size(members, "news.dat"), 4 + 4 + 16 * 12 + 4);
  // One ledger a club, back to back.
  EXPECT_EQ(zmember_size(members, "finance.dat"), 359 * db_club_count);
  EXPECT_GT(zmember_size(members, CLUB_RECORDS_MEMBER), 0);
  // The press's two counts and what it holds: the new game's candidate search may already
  // have noted a club's interest in a player.
  ASSERT_NE(media, nullptr);
  EXPECT_EQ(zmember_size(members, "media.dat"), static_cast<int64_t>(media->member_bytes().size()));
  EXPECT_GE(zmember_size(members, "media.dat"), 8);
  // The fixture store writes its club dates over the stale file before the folder is packed.
  EXPECT_EQ(zmember_size(members, "club_dates.tmp"), 2 * db_club_count);
  EXPECT_GT(zmember_size(members, PLAYER_STATS_MEMBER), 0);
  // The national teams, then their world ranking.
  EXPECT_GT(zmember_size(members, "national_teams.dat"), 0);
  EXPECT_GT(zmember_size(members, "fifa_rankings.dat"), 0);
  // The four counts of the retirement lists at least.
  EXPECT_GE(zmember_size(members, PLAYER_REGEN_MEMBER), 16);
  // The awards' groups with their lists, and the two empty rating lists after them.
  EXPECT_GT(zmember_size(members, "awards.dat"), 8);
  for (const char* member : kObjectMembers) EXPECT_GT(zmember_size(members, member), 0) << member;
}

TEST_F(SaveGameTest, TheSummaryFollowsItsRules) {
  for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].activity = 0;
  std::vector<int32_t> nations;
  for (const KEY_NATION& k : key_nations)
    if (k.nation >= 0 && k.nation < db_nation_count &&
        std::find(nations.begin(), nations.end(), k.nation) == nations.end())
      nations.push_back(k.nation);
  ASSERT_GE(nations.size(), 2u);
  db_nations[nations[0]].activity = NATION_SELECTED;
  db_nations[nations[1]].activity = NATION_SELECTED;
  for (int16_t s = 0; s < 16; ++s) db_staff[db_staff_count - 1 - s].seat_state = 0;
  STAFF& top = db_staff[db_staff_count - 1];  // seat 15
  top.seat_state = SEAT_ACTIVE;
  top.club = 0;
  top.national_team = -1;
  STAFF& both = db_staff[db_staff_count - 3];  // seat 13: a club and a national team
  both.seat_state = SEAT_ACTIVE;
  both.club = 1;
  both.national_team = db_club_count - 1;
  SAVE_SUMMARY summary;
  std::memset(static_cast<void*>(&summary), 0x55, sizeof summary);
  fill_save_summary(&summary);
  const std::string first(db_nations[nations[0]].name), second(db_nations[nations[1]].name);
  EXPECT_EQ(std::string(summary.selected_nations), first + ", " + second);
  EXPECT_STREQ(summary.background_nations, "");
  char name[256] = {};
  ASSERT_TRUE(staff_name(&top, name, sizeof name, 1));
  EXPECT_EQ(std::string(summary.seats[0].manager_name), std::string(name).substr(0, 59));
  EXPECT_EQ(std::string(summary.seats[0].club_text), std::string(db_clubs[0].short_name));
  EXPECT_STREQ(summary.seats[1].manager_name, "");
  EXPECT_STREQ(summary.seats[1].club_text, "");
  EXPECT_EQ(std::string(summary.seats[2].club_text),
            std::string(db_clubs[1].short_name) + " / " + db_clubs[db_club_count - 1].short_name);
  // Every text is zero-filled to its end.
  const char* raw = reinterpret_cast<const char*>(&summary);
  const std::size_t used = std::strlen(summary.selected_nations);
  EXPECT_TRUE(std::all_of(raw + used, raw + 1000, [](char b) { return b == 0; }));
  EXPECT_TRUE(std::all_of(raw + 2008, raw + 2020, [](char b) { return b == 0; }));
  for (const SAVE_SUMMARY_SEAT& seat : summary.seats)
    for (const char* text : {seat.manager_name, seat.club_text})
      EXPECT_TRUE(std::all_of(text + std::strlen(text), text + 60, [](char b) { return b == 0; }));
}

TEST_F(SaveGameTest, NationTextsTooLongForTheirFieldsAreCutAndTerminated) {
  for (int32_t i = 0; i < db_nation_count; ++i) {
    std::memset(db_nations[i].name, 'N', sizeof db_nations[i].name);  // no terminator either
    db_nations[i].activity = NATION_SELECTED | NATION_BACKGROUND;
  }
  std::vector<int32_t> groups;
  for (KEY_NATION& k : key_nations) {
    groups.push_back(k.nation);
    if (k.nation < 0) k.nation = 0;  // every group names a nation: far more than 1000 bytes
  }
  SAVE_SUMMARY summary;
  fill_save_summary(&summary);
  EXPECT_EQ(strnlen(summary.selected_nations, 1000), 999u);
  EXPECT_EQ(strnlen(summary.background_nations, 1000), 999u);
  EXPECT_STREQ(summary.version_text, "3.89 SDL");
  EXPECT_EQ(std::string(summary.selected_nations).substr(0, 52), std::string(51, 'N') + ",");
  for (std::size_t g = 0; g < groups.size(); ++g) key_nations[g].nation = groups[g];
}

TEST_F(SaveGameTest, AFailedCheckAtAnyStepLeavesTheOldSaveAndNoFlagOfSuccess) {
  ASSERT_EQ(save_game_data(save.c_str(), SAVE_KIND_GAME), 1);
  const std::string old_save = file_bytes(save);
  const std::vector<std::string> save_folder = folder_files(dir.path());
  const std::vector<std::string> temp_files = folder_files(temp_folder());
  // Check 0 comes before anything is written, 1..32 before steps 2..33, 33 before step 34.
  for (int fail_at = 0; fail_at <= 33; ++fail_at) {
    SCOPED_TRACE(fail_at);
    game_saved = 0;
    disk_full_flag = 0;
    last_save_date.set(10, 1990);
    g_checks_left = fail_at;
    BoxRecorder boxes;
    EXPECT_EQ(save_game_data(save.c_str(), SAVE_KIND_GAME), 0);
    EXPECT_EQ(disk_full_flag, 1);
    EXPECT_EQ(memory_low_flag, 0);
    EXPECT_EQ(game_saved, 0);
    EXPECT_EQ(last_save_date.get_year(), 1990);
    EXPECT_EQ(file_bytes(save), old_save);
    EXPECT_EQ(folder_files(dir.path()), save_folder);
    EXPECT_EQ(folder_files(temp_folder()), temp_files);
    EXPECT_EQ(boxes.count(), 0u);
  }
  g_checks_left = -1;
  disk_full_flag = 0;
  g_memory_mb = 0;
  EXPECT_EQ(save_game_data(save.c_str(), SAVE_KIND_GAME), 0);
  EXPECT_EQ(memory_low_flag, 1);
  EXPECT_EQ(file_bytes(save), old_save);
}

// A fresh game has left nothing in the temporary folder yet: its objects write their
// members during the save, and the save loads again.
TEST_F(SaveGameTest, AFreshGameWithAnEmptyTemporaryFolderSavesAndLoads) {
  // The injury, career and staff histories and the played matches' records and event
  // lists are the running game's own records, which no save writes again (the first days'
  // internationals leave matches and staff results).
  const std::set<std::string> kept{INJURY_HISTORY_FILE,       PLAYER_STATS_HISTORY_FILE,  STAFF_HISTORY_FILE,
                                   CLUB_HISTORY_FILE,         MATCH_STATS_FILE,           event_list_file_name(0, 1),
                                   event_list_file_name(0, 2), event_list_file_name(1, 1), event_list_file_name(1, 2)};
  for (const auto& e : std::filesystem::directory_iterator(temp_folder()))
    if (e.path().extension() == ".tmp" && !kept.count(e.path().filename().string()))
      std::filesystem::remove(e.path());
  BoxRecorder boxes;
  ASSERT_EQ(save_game_data(save.c_str(), SAVE_KIND_QUICK_START), 1);
  EXPECT_EQ(boxes.count(), 0u);
  EXPECT_EQ(game_saved, 1);
  std::vector<ZMEMBER> members;
  ASSERT_TRUE(zlist_members(save.c_str(), members));
  for (const char* member : kObjectMembers) EXPECT_GT(zmember_size(members, member), 0) << member;
  destroy_game(0);
  EXPECT_EQ(load_game_data(save.c_str()), 1);
}

// Objects that wrote nothing leave the archive without its temporary members: that save
// could not be loaded, so it fails and the old one stays.
TEST_F(SaveGameTest, ATemporaryFolderWithoutTmpFilesFailsWithItsPackingLine) {
  for (GameObject object : {GameObject::FRIENDLY, GameObject::UEFA_SEEDING, GameObject::CONMEBOL_SEEDING,
                            GameObject::HOST_COUNTRY, GameObject::STADIUM_MANAGER, GameObject::FIXTURE_MANAGER})
    game_object_row(object).save = nullptr;
  for (const auto& e : std::filesystem::directory_iterator(temp_folder()))
    if (e.path().extension() == ".tmp") std::filesystem::remove(e.path());
  // The competitions write nothing either (the World Cup writes its file whatever it holds).
  std::vector<int32_t> comp_counts;
  for (KEY_NATION& k : key_nations) {
    comp_counts.push_back(k.comp_count);
    k.comp_count = 0;
  }
  const std::vector<std::string> save_folder = folder_files(dir.path());
  BoxRecorder boxes;
  EXPECT_EQ(save_game_data(save.c_str(), SAVE_KIND_GAME), 0);
  for (std::size_t i = 0; i < comp_counts.size(); ++i) key_nations[i].comp_count = comp_counts[i];
  ASSERT_EQ(boxes.count(), 1u);
  EXPECT_NE(boxes.texts()[0].find("unable to pack the temporary files"), std::string::npos);
  EXPECT_EQ(game_saved, 0);
  EXPECT_EQ(folder_files(dir.path()), save_folder);
}

namespace {
class SaveConfigTest : public GameTest {
 protected:
  void TearDown() override {
    destroy_game(0);
    reset_game_registry();
    GameTest::TearDown();
  }
};
}  // namespace

// "Save Compressed: No" stores every member as it is (type 3), else run-length coded (4).
TEST_F(SaveConfigTest, SaveCompressedNoStoresEveryMemberAsItIs) {
  game_config = new GAME_CONFIG;
  reset_game_registry();
  const std::string world = built_world(dir, "world", "keys.txt");
  ASSERT_TRUE(load_world_database(world.c_str()));
  register_comp_hooks();
  ASSERT_TRUE(create_key_nation_table());
  ASSERT_EQ(create_new_game(), 1);
  std::ofstream(std::string(temp_folder()) + "/club_dates.tmp", std::ios::binary) << "dates";
  for (const bool compressed : {false, true}) {
    SCOPED_TRACE(compressed);
    game_config->flags = compressed ? game_config->flags & ~OPTION_COMPRESSED_NO : game_config->flags | OPTION_COMPRESSED_NO;
    const std::string save = dir.file(compressed ? "packed.sav" : "stored.sav");
    ASSERT_EQ(save_game_data(save.c_str(), SAVE_KIND_GAME), 1);
    const std::string file = file_bytes(save);
    int32_t type = 0;
    std::memcpy(&type, file.data(), 4);
    EXPECT_EQ(type, compressed ? ZIP_PACKED : ZIP_STORED);
  }
}
