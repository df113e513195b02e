// Training schedules: default weights and workloads, targets, player counts, names and
// the ".tsh" files.
#include "tactics/training_schedule.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "people/people_world.h"
#include "match/injury_manager.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {

// Opened in binary so that the bytes come back exactly as stored. A file that cannot be opened
// gives an empty vector, not an error.
std::vector<uint8_t> schedule_file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held before, so a test can reuse one path. The stream closes on
// return, which puts the bytes on disk before the test loads them.
void write_schedule_bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The first argument to init is the same for every type; tests that depend on the schedule number
// set it themselves afterwards.
TRAINING_SCHEDULE typed_schedule(int type) {
  TRAINING_SCHEDULE s;
  s.init(3, static_cast<uint8_t>(type));
  return s;
}

}  // namespace

TEST(TrainingSchedule, DefaultWeightsFollowTheNamesAndGiveTheirWorkloads) {
  struct Case {
    int type;
    uint8_t weights[TRAINING_AREAS];
    int workload;
  };
  // The workloads agree with counting the first area at 1.3 and the others at 0.5, each product
  // cut to a whole number. Type 1 gives 32 + 12 + 12 + 12 = 68, and type 2 gives 65 + 5 + 5 + 5 =
  // 80.
  const Case cases[] = {
      {0, {0, 0, 0, 0, 0}, 0},      {1, {25, 25, 25, 25, 0}, 68}, {2, {50, 10, 10, 10, 0}, 80},
      {3, {10, 10, 50, 10, 0}, 48}, {4, {10, 10, 10, 50, 0}, 48}, {5, {10, 50, 10, 10, 0}, 48},
      {6, {10, 10, 0, 10, 50}, 48}, {7, {0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    const TRAINING_SCHEDULE s = typed_schedule(c.type);
    EXPECT_EQ(std::memcmp(s.weights, c.weights, TRAINING_AREAS), 0) << c.type;
    EXPECT_EQ(s.get_workload(), c.workload) << c.type;
  }
  TRAINING_SCHEDULE all;
  for (int a = 0; a < TRAINING_AREAS; ++a) all.set_weight(a, 50);
  EXPECT_EQ(all.get_workload(), 100);   // 165 before the cap
  // Changing weights leaves the schedule marked as unsaved. The unary plus makes the field a plain
  // int for the macro.
  EXPECT_EQ(+all.saved, 0);
}

TEST(TrainingSchedule, NamesComeFromTheTypes) {
  const std::pair<int, const char*> names[] = {{0, "No Training"}, {1, "General"}, {3, "Shooting"}, {4, "Skill"},
                                               {5, "Tactics"},     {6, "Gk"},      {7, "Unused"},   {255, "Overview"}};
  for (const auto& [type, name] : names) {
    TRAINING_SCHEDULE s = typed_schedule(type);
    s.set_name_from_type();
    EXPECT_STREQ(s.name, name);
  }
  // Type 8 leaves the name alone, so one typed in by hand survives the call. Type 9 empties it,
  // even though the same object still held "Mine".
  TRAINING_SCHEDULE kept = typed_schedule(8);
  std::strcpy(kept.name, "Mine");
  kept.set_name_from_type();
  EXPECT_STREQ(kept.name, "Mine");
  kept.type = 9;
  kept.set_name_from_type();
  EXPECT_STREQ(kept.name, "");
}

TEST(TrainingSchedule, AreaAndIntensityNames) {
  char text[40];
  ASSERT_EQ(get_training_area_name(TRAINING_GOALKEEPING, text, sizeof text), 1);
  EXPECT_STREQ(text, "Goalkeeping");
  ASSERT_EQ(get_training_intensity_name(25, text, sizeof text), 1);
  EXPECT_STREQ(text, "Medium");
  // The recorder starts after the two successful lookups, so its count covers the three refusals
  // below.
  BoxRecorder boxes;
  EXPECT_EQ(get_training_intensity_name(30, text, sizeof text), 0);
  EXPECT_EQ(get_training_area_name(5, text, sizeof text), 0);
  // The lookup goes by the capacity it is told: 19 is refused although the array has 40 bytes.
  EXPECT_EQ(get_training_area_name(0, text, 19), 0);
  EXPECT_EQ(boxes.count(), 3u);
}

// Role and side share one field. "No role" and "no side" are bits of their own, not zero: 0x810
// becomes 0x2800 when 0x2000 takes the place of role 0x10, then 0x6000 when 0x4000 takes the place
// of side 0x800.
TEST(TrainingSchedule, TargetsReplaceOnlyTheirOwnBits) {
  TRAINING_SCHEDULE s;
  s.set_side_target(0x800);
  s.set_role_target(0x10);
  EXPECT_EQ(+s.targets, 0x810);
  s.set_role_target(TARGET_NO_ROLE);
  EXPECT_EQ(+s.targets, 0x2800);
  s.set_side_target(TARGET_NO_SIDE);
  EXPECT_EQ(+s.targets, 0x6000);
  EXPECT_EQ(+s.saved, 0);
}

// Adds an injury manager to the people world, created after the base set-up and destroyed before
// the base tear-down. The test framework builds a new fixture for each test, so dir is a new
// object every time.
class TrainingScheduleFiles : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    create_injury_manager();
  }
  void TearDown() override {
    destroy_injury_manager();
    PeopleWorld::TearDown();
  }
  TempDir dir;
};

TEST_F(TrainingScheduleFiles, OverviewCountsEveryListedPlayerAndNoTrainingTheInjured) {
  TRAINING_PLAYER_ENTRY list[50] = {};
  // Persons 0 to 2 are on schedule 1 and person 3 is on schedule 2. The other 46 entries stay
  // zeroed, with a null person, and must not be counted.
  for (int i = 0; i < 4; ++i) list[i] = {person(i), static_cast<uint8_t>(i == 3 ? 2 : 1)};
  injury_manager->injure_player(1, 0, person(0), nullptr, 0, 20, 0, 0);
  EXPECT_EQ(typed_schedule(SCHEDULE_OVERVIEW).count_players(list), 4);
  TRAINING_SCHEDULE none = typed_schedule(SCHEDULE_NO_TRAINING);
  // Person 0 is injured and also on schedule 1, yet he counts once: persons 0, 1 and 2 make 3.
  none.number = 1;
  EXPECT_EQ(none.count_players(list), 3);
  // No filled entry has number 0, so the one player found comes from the injury alone. The empty
  // entries do carry 0 but have no person.
  none.number = 0;
  std::vector<TRAINING_PLAYER_ENTRY> injured;
  EXPECT_EQ(none.count_players(list, &injured), 1);
  ASSERT_EQ(injured.size(), 1u);
  EXPECT_EQ(injured[0].person, person(0));
  // The order sorts the listed players, here by falling person index.
  TRAINING_SCHEDULE general = typed_schedule(SCHEDULE_GENERAL);
  general.number = 1;
  std::vector<TRAINING_PLAYER_ENTRY> out;
  // Works like a qsort comparison: for ids 2 and 0 it returns 0 - 2 = -2, which puts 2 first. An
  // entry without a person counts as -1 and so sorts behind id 0.
  const auto falling = [](const TRAINING_PLAYER_ENTRY* a, const TRAINING_PLAYER_ENTRY* b) {
    const int x = a->person ? a->person->id : -1, y = b->person ? b->person->id : -1;
    return y - x;
  };
  // Person 0 is still injured here, but an ordinary schedule lists him all the same.
  EXPECT_EQ(general.count_players(list, &out, falling), 3);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].person, person(2));
  EXPECT_EQ(out[2].person, person(0));
}

TEST_F(TrainingScheduleFiles, AFileRoundTripsAt143BytesAndKeepsTheNumber) {
  TRAINING_SCHEDULE s = typed_schedule(SCHEDULE_FITNESS);
  s.set_name_from_type();
  s.set_weight(TRAINING_GOALKEEPING, 25);
  // The two targets land in one field as 0x20 + 0x80 = 0xA0, the value expected after loading.
  s.set_role_target(0x20);
  s.set_side_target(0x80);
  const std::string path = dir.file("Hard Work.tsh");
  ASSERT_EQ(s.save_to_file(path.c_str()), 1);
  EXPECT_EQ(std::filesystem::file_size(path), 143u);
  // Saving also changes the schedule in memory: it takes the file's base name without the
  // extension and sets both file marks.
  EXPECT_STREQ(s.file_name, "Hard Work");
  EXPECT_EQ(+s.saved, 1);
  EXPECT_EQ(+s.from_file, 1);
  // Only the finished file is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()), 1);

  TRAINING_SCHEDULE loaded;
  // Loading replaces the contents but not the number, which is the schedule's place in its set.
  // Setting 7 first shows that the call leaves it alone.
  loaded.number = 7;
  ASSERT_EQ(loaded.load_from_file(path.c_str()), 1);
  EXPECT_EQ(+loaded.number, 7);
  EXPECT_EQ(std::memcmp(loaded.weights, s.weights, TRAINING_AREAS), 0);
  EXPECT_STREQ(loaded.name, "Fitness");
  EXPECT_EQ(+loaded.type, SCHEDULE_FITNESS);
  EXPECT_EQ(+loaded.targets, 0xA0);
  EXPECT_EQ(+loaded.view.flags, 4113u);
  EXPECT_STREQ(loaded.file_name, "Hard Work");
  EXPECT_EQ(tsh_file_status(path.c_str()), 1);
  uint8_t header[TSH_HEADER_SIZE];
  EXPECT_EQ(read_schedule_header(path.c_str(), header), 1);
}

TEST_F(TrainingScheduleFiles, DamagedFilesAreRefusedAndLeaveTheScheduleAsItWas) {
  TRAINING_SCHEDULE s = typed_schedule(SCHEDULE_GENERAL);
  const std::string good = dir.file("good.tsh");
  ASSERT_EQ(s.save_to_file(good.c_str()), 1);
  const std::vector<uint8_t> bytes = schedule_file_bytes(good);
  struct Case {
    const char* what;
    std::size_t at;
    int value;      // the byte written there, -1 none
    std::size_t size;
  };
  // Offsets into a saved file: the magic starts at 0, the version is at 4, the weights start at
  // 106 and the targets at 124. The byte 0x30 there holds roles 0x10 and 0x20 together, and 60 is
  // not one of the allowed weights.
  const Case cases[] = {
      {"version 2", 4, 2, 143},       {"wrong magic", 0, 0x12, 143},   {"142 bytes", 0, -1, 142},
      {"a weight of 60", 106, 60, 143}, {"two role targets", 124, 0x30, 143}, {"empty", 0, -1, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> b(bytes.begin(), bytes.begin() + static_cast<long>(c.size));
    // The -1 rows change only the length. The check also keeps the empty row from indexing a
    // vector with no elements.
    if (c.value >= 0) b[c.at] = static_cast<uint8_t>(c.value);
    const std::string path = dir.file("bad.tsh");
    write_schedule_bytes(path, b);
    TRAINING_SCHEDULE target = typed_schedule(SCHEDULE_SKILL);
    // The copy is compared byte for byte after the refusal, so a load that stored some fields
    // before finding the damage would fail here.
    const TRAINING_SCHEDULE before = target;
    EXPECT_EQ(target.load_from_file(path.c_str()), 0) << c.what;
    EXPECT_EQ(std::memcmp(&target, &before, sizeof target), 0) << c.what;
    EXPECT_EQ(tsh_file_status(path.c_str()), 2) << c.what;
  }
  TRAINING_SCHEDULE target;
  EXPECT_EQ(target.load_from_file(dir.file("missing.tsh").c_str()), 0);
  // Created after the missing-file load, so the single box counted belongs to the null path.
  BoxRecorder boxes;
  uint8_t header[TSH_HEADER_SIZE];
  EXPECT_EQ(read_schedule_header(nullptr, header), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(TrainingScheduleFiles, UnterminatedFieldsEndInsideTheRecord) {
  TRAINING_SCHEDULE s = typed_schedule(SCHEDULE_GENERAL);
  const std::string path = dir.file("long.tsh");
  ASSERT_EQ(s.save_to_file(path.c_str()), 1);
  std::vector<uint8_t> b = schedule_file_bytes(path);
  // Fills the whole field and leaves no terminator. It runs from 5 up to the weights at 106, 101
  // bytes, so reading must end the text at 100 characters.
  std::memset(b.data() + 5, 'x', SCHEDULE_FILE_NAME_SIZE);
  std::memset(b.data() + 111, 'y', SCHEDULE_NAME_SIZE);
  write_schedule_bytes(path, b);
  uint8_t header[TSH_HEADER_SIZE];
  ASSERT_EQ(read_schedule_header(path.c_str(), header), 1);
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(header + 5)), 100u);
  TRAINING_SCHEDULE loaded;
  ASSERT_EQ(loaded.load_from_file(path.c_str()), 1);
  EXPECT_EQ(std::strlen(loaded.name), 11u);
  // The file name comes from the path used for loading, not from the run of x stored in the
  // record.
  EXPECT_STREQ(loaded.file_name, "long");
  // A base name longer than the field is cut to 100 bytes.
  const std::string long_name(120, 'n');
  const std::string long_path = dir.file(long_name + ".tsh");
  ASSERT_EQ(loaded.save_to_file(long_path.c_str()), 1);
  EXPECT_EQ(std::string(loaded.file_name), long_name.substr(0, 100));
}

TEST(TrainingScheduleSamples, TheGeneratedSamplesLoadAndTheFixturesAreRefused) {
  // The samples and fixtures must have been generated under the build data folder before this test
  // runs.
  const std::string samples = std::string(kv_data_build) + "/training/";
  struct Sample {
    const char* file;
    const char* name;
    uint8_t weights[TRAINING_AREAS];
    uint16_t targets;
  };
  // The name in the record and the name of the file are independent: custom.tsh holds "Keepers
  // Run", and retrain_aml.tsh is a "General" schedule with targets 0xA0.
  const Sample cases[] = {
      {"general", "General", {25, 25, 25, 25, 0}, 0},    {"fitness", "Fitness", {50, 10, 10, 10, 0}, 0},
      {"shooting", "Shooting", {10, 10, 50, 10, 0}, 0},  {"skill", "Skill", {10, 10, 10, 50, 0}, 0},
      {"tactics", "Tactics", {10, 50, 10, 10, 0}, 0},    {"gk", "Gk", {10, 10, 0, 10, 50}, 0},
      {"custom", "Keepers Run", {50, 0, 0, 0, 25}, 0},   {"retrain_aml", "General", {25, 25, 25, 25, 0}, 0xA0},
  };
  for (const Sample& c : cases) {
    TRAINING_SCHEDULE s;
    ASSERT_EQ(s.load_from_file((samples + c.file + ".tsh").c_str()), 1) << c.file;
    EXPECT_STREQ(s.name, c.name);
    EXPECT_EQ(std::memcmp(s.weights, c.weights, TRAINING_AREAS), 0) << c.file;
    EXPECT_EQ(+s.targets, c.targets) << c.file;
    EXPECT_STREQ(s.file_name, c.file);
  }
  const std::string fixtures = std::string(kv_data_build) + "/training_fixtures/";
  for (const char* bad : {"version2.tsh", "short.tsh", "wrong_magic.tsh"}) {
    TRAINING_SCHEDULE s;
    EXPECT_EQ(s.load_from_file((fixtures + bad).c_str()), 0) << bad;
  }
  uint8_t header[TSH_HEADER_SIZE];
  ASSERT_EQ(read_schedule_header((fixtures + "unterminated.tsh").c_str(), header), 1);
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(header + 5)), 100u);
}
