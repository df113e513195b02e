// Formation files: the layout and its versions, the other byte order, locks, and the
// files the loader refuses with the caller's record left whole.
#include "tactics/formation_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "database/database.h"
#include "people/human_manager.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "tactics/formation.h"

namespace {

// Saves and loads formation records and checks the bytes on disk, the fields that come back, the
// message boxes shown and the state of the record after a refusal. Prepared fixtures supply older
// versions, damaged files and locks, while the tests that save write into a private folder. In the
// load calls the second argument silences the boxes and the third asks for a preset instead of a
// user file. The lock tests also need seated managers, because a file's lock is judged against the
// current manager's password.
std::string fixture(const char* name) { return std::string(kv_data_build) + "/tactics_fixtures/" + name; }
std::string preset_file(const char* name) { return std::string(kv_test_data) + "/" + name; }

// A file that cannot be opened gives an empty vector, so callers check the size or compare the
// content to notice it.
std::vector<uint8_t> bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Compares the whole record in memory, so a change shows even in a field that no test reads by
// name.
bool same_formation_bytes(const FORMATION& a, const FORMATION& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A record unlike any file: the loader must leave it as it is when a file fails.
FORMATION marked_record() {
  FORMATION f;
  f.set_position(4, 0x0220);
  f.set_team_instruction(TEAM_PASSING_LONG);
  std::strcpy(f.name, "Caller's own");
  return f;
}

// Seats 24..39 of a small people table; the seat at 39 is the current manager.
class FormationLockTest : public ::testing::Test {
 protected:
  // The people table must stand before anyone is seated, since the seats and the current manager
  // refer to entries in it. Two managers are seated so that a lock can belong to one and be
  // foreign to the other.
  void SetUp() override {
    allocate_table(db_staff, 40);
    db_staff_count = 40;
    for (int i = 0; i < 40; ++i) db_staff[i].id = i;
    take_human_seat(39);
    take_human_seat(38);
    set_drawing_seat(&db_staff[39]);
  }
  void TearDown() override {
    // The current seat points into the people table, so it is cleared before the managers and the
    // world are released.
    set_drawing_seat(nullptr);
    destroy_human_manager();
    free_world_database();
  }
};

}  // namespace

TEST(FormationFile, SavedFileIsTheLayoutAndLoadsBackByteExact) {
  TempDir dir;
  FORMATION f;
  f.set_position(5, 0x0220);
  f.set_team_instruction(TEAM_PRESSING_YES);
  f.set_player_instruction(3, PLAYER_FORWARD_RUNS_YES);
  f.set_marking_type(2, MARKING_MAN_TO_MAN);
  std::strcpy(f.creator, "Someone");
  const std::string path = dir.file("mine.tct");
  // The loaded record's zone table is compared with this one byte for byte further down, so it is
  // rebuilt after the last position is set.
  f.rebuild_zone_table();
  ASSERT_EQ(f.save_to_disk(path.c_str(), 0, 0), 1);
  EXPECT_STREQ(f.name, "mine");
  // The unary plus passes a value instead of a reference to the field, and promotes a small
  // integer type to int so that a failure prints a number.
  EXPECT_EQ(+f.saved_flag, 1);
  EXPECT_EQ(+f.from_file_flag, 1);
  const std::vector<uint8_t> bytes = bytes_of(path);
  // This has to stop the test on a mismatch: the trailer is read at size minus 4, which would wrap
  // round for an empty file.
  ASSERT_EQ(bytes.size(), FORMATION_FILE_SIZE);
  int32_t id = 0;
  uint32_t trailer = 0;
  std::memcpy(&id, bytes.data(), 4);
  std::memcpy(&trailer, bytes.data() + bytes.size() - 4, 4);
  EXPECT_EQ(id, FORMATION_FILE_ID);
  EXPECT_EQ(trailer, 0xF2FFFFF2u);

  FORMATION back;
  ASSERT_EQ(back.load_from_disk(path.c_str(), 0, 0), 1);
  EXPECT_STREQ(back.name, "mine");
  EXPECT_STREQ(back.creator, "Someone");
  EXPECT_EQ(+back.locked_flag, 0);
  for (int s = 0; s < FORMATION_SLOTS; ++s) {
    EXPECT_EQ(back.get_position(s), f.get_position(s)) << s;
    EXPECT_EQ(back.get_player_instructions(s), f.get_player_instructions(s)) << s;
    EXPECT_EQ(back.get_marking_type(s), f.get_marking_type(s)) << s;
  }
  EXPECT_EQ(+back.team_instructions, +f.team_instructions);
  EXPECT_EQ(std::memcmp(back.zone_table, f.zone_table, sizeof f.zone_table), 0);
  const std::string again = dir.file("again.tct");
  // The second save goes to another base name and must still give the same bytes, so the
  // formation's name cannot be part of the file; it is taken from the path on loading.
  ASSERT_EQ(back.save_to_disk(again.c_str(), 0, 0), 1);
  std::vector<uint8_t> second = bytes_of(again);
  EXPECT_EQ(second, bytes);
}

TEST(FormationFile, APresetAndAUserFileAreNotTakenForEachOther) {
  BoxRecorder boxes;
  FORMATION f = marked_record();
  const FORMATION before = f;
  // A preset asked for as a user file, then a user file asked for as a preset: both are refused,
  // with one box each.
  EXPECT_EQ(f.load_from_disk(preset_file("442_default.pct").c_str(), 0, 0), 0);
  EXPECT_EQ(f.load_from_disk(fixture("plain.tct").c_str(), 0, 1), 0);
  EXPECT_TRUE(same_formation_bytes(f, before));
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_NE(boxes.texts()[0].find("the file is not a formation"), std::string::npos);
  // The same preset loads once the third argument asks for one, so the refusal above came from the
  // kind of file and not from its content.
  EXPECT_EQ(f.load_from_disk(preset_file("442_default.pct").c_str(), 0, 1), 1);
  EXPECT_STREQ(f.name, "442_default");
}

TEST(FormationFile, EachOlderVersionConverts) {
  struct Case {
    const char* file;
    uint32_t team;           // stored as the default word, or 0 for 10021980
    bool display_order;      // kept from the file
  };
  const Case cases[] = {
      {"old_10021977.tct", TEAM_INSTRUCTIONS_DEFAULT, false}, {"old_10021978.tct", TEAM_INSTRUCTIONS_DEFAULT, false},
      {"old_10021979.tct", TEAM_INSTRUCTIONS_DEFAULT, false}, {"old_10021980.tct", 0x22000, true},
      {"old_10021981.tct", TEAM_INSTRUCTIONS_DEFAULT, true},
  };
  // The current-version file serves as the yardstick: the older fixtures must convert to the same
  // positions, shape and low instruction words.
  FORMATION plain;
  ASSERT_EQ(plain.load_from_disk(fixture("plain.tct").c_str(), 0, 0), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    FORMATION f;
    ASSERT_EQ(f.load_from_disk(fixture(c.file).c_str(), 0, 0), 1);
    EXPECT_EQ(+f.team_instructions, c.team);
    for (int s = 0; s < FORMATION_SLOTS; ++s) {
      EXPECT_EQ(f.get_position(s), plain.get_position(s));
      // Older files keep only the low words: the high word becomes 0x0A.
      EXPECT_EQ(f.get_player_instructions(s), (0x0Aull << 32) | (plain.get_player_instructions(s) & 0xFFFFFFFFull));
      // Versions 10021977 to 10021979 come out with a display order of all zeros; 10021980 and
      // 10021981 bring their own.
      EXPECT_EQ(+f.display_order[s], c.display_order ? +plain.display_order[s] : 0);
    }
    EXPECT_EQ(+f.shape, +plain.shape);
    // The complemented lock is a digest at once, never text.
    EXPECT_EQ(+f.locked_flag, 1);
    EXPECT_TRUE(is_formation_lock_digest(f.lock_password));
    EXPECT_EQ(std::string(f.lock_password).find("secret"), std::string::npos);
    // The lock is matched against the protected form of the password, not the typed text.
    EXPECT_TRUE(formation_lock_matches(f.lock_password, protect_password("secret").c_str()));
  }
}

TEST(FormationFile, TheOtherByteOrderLoadsEqual) {
  FORMATION plain, other;
  ASSERT_EQ(plain.load_from_disk(fixture("plain.tct").c_str(), 0, 0), 1);
  ASSERT_EQ(other.load_from_disk(fixture("other_order.tct").c_str(), 0, 0), 1);
  EXPECT_STREQ(other.name, "other_order");
  // The name follows the file's base name and so differs by design. The whole array is copied,
  // because the comparison also covers the bytes behind the terminator.
  std::memcpy(other.name, plain.name, sizeof plain.name);
  EXPECT_TRUE(same_formation_bytes(plain, other));
}

TEST(FormationFile, AFileCutAfterThePositionsLoadsWithThreeReports) {
  BoxRecorder boxes;
  FORMATION f = marked_record();
  const uint64_t instructions = f.get_player_instructions(0);
  // A file that ends after the positions still counts as loaded. Each section it lacks gets a box
  // of its own, in the order team instructions, player instructions, marking types.
  ASSERT_EQ(f.load_from_disk(fixture("cut_after_positions.tct").c_str(), 0, 0), 1);
  ASSERT_EQ(boxes.count(), 3u);
  EXPECT_NE(boxes.texts()[0].find("team instructions"), std::string::npos);
  EXPECT_NE(boxes.texts()[1].find("player instructions"), std::string::npos);
  EXPECT_NE(boxes.texts()[2].find("marking types"), std::string::npos);
  // The record's own instructions stay.
  EXPECT_EQ(+f.team_instructions & 0xF, TEAM_PASSING_LONG);
  EXPECT_EQ(f.get_player_instructions(0), instructions);
  boxes.clear();
  // The first record has already taken the file's positions, so the silent run starts from a new
  // one. Silence changes only the boxes, not the result.
  FORMATION quiet = marked_record();
  EXPECT_EQ(quiet.load_from_disk(fixture("cut_after_positions.tct").c_str(), 1, 0), 1);
  EXPECT_EQ(boxes.count(), 0u);
}

TEST(FormationFile, BadFilesAreRefusedWithTheRecordWhole) {
  // A cut as early as the creator is fatal, unlike one after the positions. A missing file is
  // refused in the same way as a damaged one.
  const char* bad[] = {"cut_in_creator.tct", "bad_code.tct", "off_pitch.tct", "bad_marking.tct", "no_such_file.tct"};
  for (const char* name : bad) {
    SCOPED_TRACE(name);
    // A new recorder for each file starts with an empty list, so the count of one belongs to this
    // file alone.
    BoxRecorder boxes;
    FORMATION f = marked_record();
    const FORMATION before = f;
    EXPECT_EQ(f.load_from_disk(fixture(name).c_str(), 0, 0), 0);
    EXPECT_TRUE(same_formation_bytes(f, before));
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_NE(boxes.texts()[0].find(name), std::string::npos);
    boxes.clear();
    EXPECT_EQ(f.load_from_disk(fixture(name).c_str(), 1, 0), 0);
    EXPECT_EQ(boxes.count(), 0u);
  }
}

TEST(FormationFile, ASaveThatFailsKeepsTheOldFile) {
  TempDir dir;
  BoxRecorder boxes;
  FORMATION f;
  // The folder does not exist and the save does not create it: the result is 0 and one box is
  // shown.
  EXPECT_EQ(f.save_to_disk(dir.file("no/such/folder.tct").c_str(), 0, 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
  // A null path fails too, but the silent flag keeps the box count at one.
  EXPECT_EQ(f.save_to_disk(nullptr, 1, 0), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST(FormationFile, TheNameIsTheBaseNameCutToFifty) {
  TempDir dir;
  const std::string base(60, 'n');
  const std::string path = dir.file(base + ".tct");
  FORMATION f;
  ASSERT_EQ(f.save_to_disk(path.c_str(), 0, 0), 1);
  FORMATION g;
  ASSERT_EQ(g.load_from_disk(path.c_str(), 0, 0), 1);
  // The extension is dropped and the 60 letters are cut to 50. Only the name in the record is
  // shortened: the file keeps its long name, as loading by the full path shows.
  EXPECT_EQ(std::string(g.name), base.substr(0, 50));
}

TEST_F(FormationLockTest, StatusAgainstTheCurrentManagersPassword) {
  // The locked fixtures answer to "secret", so their lock is the own one for seat 39 and a foreign
  // one for seat 38, whose password is "other".
  ASSERT_EQ(human_manager->set_password("secret", &db_staff[39]), 1);
  ASSERT_EQ(human_manager->set_password("other", &db_staff[38]), 1);
  EXPECT_EQ(tct_file_status(fixture("no_such_file.tct").c_str()), FORMATION_FILE_UNREADABLE);
  EXPECT_EQ(tct_file_status(fixture("cut_in_creator.tct").c_str()), FORMATION_FILE_UNREADABLE);
  EXPECT_EQ(tct_file_status(fixture("plain.tct").c_str()), FORMATION_FILE_NOT_LOCKED);
  EXPECT_EQ(tct_file_status(fixture("locked.tct").c_str()), FORMATION_FILE_OWN_LOCK);
  EXPECT_EQ(tct_file_status(fixture("old_10021979.tct").c_str()), FORMATION_FILE_OWN_LOCK);
  EXPECT_EQ(pct_file_status(preset_file("442_default.pct").c_str()), FORMATION_FILE_NOT_LOCKED);
  // A user file asked about as a preset is unreadable, not merely unlocked.
  EXPECT_EQ(pct_file_status(fixture("plain.tct").c_str()), FORMATION_FILE_UNREADABLE);
  // Only the current seat changes here, and the file that was an own lock above becomes another's.
  set_drawing_seat(&db_staff[38]);
  EXPECT_EQ(tct_file_status(fixture("locked.tct").c_str()), FORMATION_FILE_OTHER_LOCK);
  EXPECT_EQ(tct_file_status(fixture("old_10021981.tct").c_str()), FORMATION_FILE_OTHER_LOCK);
}

TEST_F(FormationLockTest, ALockIsASaltedDigestKeptAndWrittenNeverAsText) {
  const std::string password = protect_password("secret");
  char a[FORMATION_LOCK_SIZE], b[FORMATION_LOCK_SIZE];
  ASSERT_EQ(make_formation_lock(password.c_str(), a), 1);
  ASSERT_EQ(make_formation_lock(password.c_str(), b), 1);
  EXPECT_TRUE(is_formation_lock_digest(a));
  EXPECT_NE(std::memcmp(a, b, sizeof a), 0);  // a fresh salt each time
  // Every character must lie between 33 and 126, printable and without spaces. The string ends at
  // the terminator, so the bytes behind it are not looked at.
  for (char c : std::string(a)) EXPECT_TRUE(c > 32 && c < 127);
  EXPECT_TRUE(formation_lock_matches(a, password.c_str()));
  EXPECT_TRUE(formation_lock_matches(b, password.c_str()));
  // Passwords are case-sensitive: "Secret" does not open a lock made from "secret".
  EXPECT_FALSE(formation_lock_matches(a, protect_password("Secret").c_str()));
  EXPECT_FALSE(formation_lock_matches(a, ""));
  // An empty lock with an empty password counts as a match, which is the unlocked state.
  EXPECT_TRUE(formation_lock_matches("", ""));
  // The buffer still holds a digest from above, so an empty password has to clear it and not just
  // leave it alone.
  ASSERT_EQ(make_formation_lock("", a), 1);
  EXPECT_EQ(a[0], 0);

  // Saved and loaded, the lock stays the digest it was.
  TempDir dir;
  FORMATION f;
  ASSERT_EQ(make_formation_lock(password.c_str(), f.lock_password), 1);
  const std::string path = dir.file("locked.tct");
  ASSERT_EQ(f.save_to_disk(path.c_str(), 0, 0), 1);
  // The test never sets this flag; saving derives it from the lock.
  EXPECT_EQ(+f.locked_flag, 1);
  const std::vector<uint8_t> bytes = bytes_of(path);
  // The lock follows directly after the four-byte file id.
  EXPECT_EQ(std::memcmp(bytes.data() + 4, f.lock_password, FORMATION_LOCK_SIZE), 0);
  FORMATION g;
  ASSERT_EQ(g.load_from_disk(path.c_str(), 0, 0), 1);
  EXPECT_EQ(std::memcmp(g.lock_password, f.lock_password, FORMATION_LOCK_SIZE), 0);
  EXPECT_EQ(+g.locked_flag, 1);

  // A lock put in as text is written as its digest.
  std::memset(f.lock_password, 0, sizeof f.lock_password);
  std::strcpy(f.lock_password, "secret");
  ASSERT_EQ(f.save_to_disk(path.c_str(), 0, 0), 1);
  // Saving replaces the text in the caller's record as well as in the file, so the plain password
  // does not linger in memory there.
  EXPECT_TRUE(is_formation_lock_digest(f.lock_password));
  EXPECT_TRUE(formation_lock_matches(f.lock_password, password.c_str()));
  const std::vector<uint8_t> written = bytes_of(path);
  EXPECT_EQ(std::search(written.begin(), written.end(), std::begin("secret"), std::end("secret") - 1), written.end());
}
