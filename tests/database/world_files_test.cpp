// The world in saved games: saving, loading back, missing and damaged members, the
// names files, and the repairs of the people after a load.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/db_files.h"
#include "database/db_names.h"
#include "database/db_world_files.h"
#include "platform/archive.h"
#include "platform/files.h"
#include "platform/language.h"
#include "support/boxes.h"
#include "world_fixture.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file; one that cannot be opened gives an empty vector.
std::vector<char> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// The directory sits at the front of an archive as a raw ZIP_HEADER, so the names are read without
// opening any member. A file shorter than that header gives no names.
std::vector<std::string> member_names(const std::string& archive) {
  std::vector<char> bytes = file_bytes(archive);
  std::vector<std::string> names;
  if (bytes.size() < ZIP_HEADER_SIZE) return names;
  ZIP_HEADER h;
  std::memcpy(&h, bytes.data(), sizeof h);
  for (int i = 0; i < h.count; ++i) names.emplace_back(h.entries[i].name);
  return names;
}

// Unpacks the member in chunks until a read returns nothing. A member that cannot be opened gives
// the same empty result as one of no length.
std::vector<char> member_bytes(const std::string& archive, const std::string& name) {
  std::vector<char> out;
  ZFILE* z = zopen(archive.c_str(), name.c_str(), ZIP_READ, 0, ZIP_STORED);
  if (!z) return out;
  char chunk[4096];
  std::size_t got;
  while ((got = zread(chunk, 1, sizeof chunk, z)) > 0) out.insert(out.end(), chunk, chunk + got);
  zclose(z);
  return out;
}

// Copies an archive member by member; edit may drop a member (false) or change its bytes.
void copy_archive(const std::string& from, const std::string& to,
                  const std::function<bool(const std::string&, std::vector<char>&)>& edit) {
  for (const std::string& name : member_names(from)) {
    std::vector<char> bytes = member_bytes(from, name);
    if (!edit(name, bytes)) continue;
    // Every member is appended, so the target must not exist beforehand: members copied into an
    // earlier archive would be added to what it holds. This is why each case below writes to a
    // file name of its own.
    ZFILE* z = zopen(to.c_str(), name.c_str(), ZIP_APPEND, 7, ZIP_PACKED);
    // The ASSERT macros return from this function only, and they need it to stay void.
    ASSERT_NE(z, nullptr) << name;
    ASSERT_EQ(zwrite(bytes.data(), 1, bytes.size(), z), bytes.size());
    ASSERT_EQ(zclose(z), 1);
  }
}

DB_INDEX saved_index(const std::string& archive) {
  const std::vector<char> bytes = member_bytes(archive, "index.dat");
  DB_INDEX index;
  // The reader takes a FILE, so the unpacked bytes are presented as one. The stream is opened for
  // reading only, which makes the const_cast harmless, and the bytes must outlive it.
  FILE* f = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
  EXPECT_NE(f, nullptr);
  if (f) {
    EXPECT_EQ(read_index_stream(f, index), 1);
    std::fclose(f);
  }
  return index;
}

// Entries with an empty name are unused, and their kind is not looked at. The result points into
// the index passed in, so that index must stay alive as long as the pointer is used.
const TABLE_ENTRY* entry_of(const DB_INDEX& index, int kind) {
  for (const TABLE_ENTRY& e : index.entries)
    if (e.name[0] && e.kind == kind) return &e;
  return nullptr;
}

// -2 stands for a hook that has not run; 0 would not do, since that is the value passed when
// English is asked for.
int g_language_asked = -2;
int record_language(int language) {
  g_language_asked = language;
  return 1;
}

class WorldFilesTest : public WorldTest {
 protected:
  void SetUp() override {
    world = built_world(dir);
    save = dir.file("game.sav");
    g_language_asked = -2;
    set_game_language_hook(record_language);
    current_language = LANGUAGE_ENGLISH;
  }
  void TearDown() override {
    // The language and the hook are globals, so both are put back before the base class tears
    // down, or a later test would still call into this one.
    current_language = LANGUAGE_NONE;
    set_game_language_hook(nullptr);
    WorldTest::TearDown();
  }
  std::string world, save;
};

}  // namespace

TEST_F(WorldFilesTest, SavedGameReloadsAndSavesToTheSameBytes) {
  ASSERT_EQ(load(world), 1) << database_load_error();
  // Counts and name are copied out because the tables are freed before they are compared.
  const int32_t people = db_staff_count, clubs = db_club_count, comps = db_comp_count;
  const std::string first_club = db_clubs[0].long_name;
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  // A save is written under this name first, so none may remain once it has succeeded.
  EXPECT_FALSE(fs::exists(save + ".new"));
  const DB_INDEX index = saved_index(save);
  EXPECT_EQ(index.extra_comp_records, 127);
  EXPECT_EQ(index.human_records, 16);
  EXPECT_EQ(index.flag, 1);
  ASSERT_NE(entry_of(index, KIND_STAFF), nullptr);
  EXPECT_EQ(+entry_of(index, KIND_STAFF)->count, people);
  const std::vector<std::string> members = member_names(save);
  EXPECT_NE(std::find(members.begin(), members.end(), "eng.lng"), members.end());
  EXPECT_NE(std::find(members.begin(), members.end(), "fra.lng"), members.end());

  free_world_database();
  // Loads of a saved game pass 1 as the last argument, and loads of a data folder leave it out.
  // The middle argument is true where a test expects a box and reads it from load_boxes.
  ASSERT_EQ(load(save, false, 1), 1) << database_load_error();
  EXPECT_EQ(db_staff_count, people);  // no virtual block, no new seats
  EXPECT_EQ(db_club_count, clubs);
  EXPECT_EQ(db_comp_count, comps);
  EXPECT_EQ(db_index_flag, 1);
  EXPECT_EQ(first_club, db_clubs[0].long_name);
  EXPECT_EQ(language_names_file_exists(2), 1);
  EXPECT_EQ(g_language_asked, -2);  // the names files came along

  const std::string again = dir.file("again.sav");
  ASSERT_EQ(save_world_database(again.c_str(), 7, ZIP_PACKED), 1);
  // Holds only while a save depends on nothing but the world itself; a clock time or a path
  // written into it would break this comparison.
  EXPECT_EQ(file_bytes(save), file_bytes(again));
}

TEST_F(WorldFilesTest, MissingOrDamagedMembersFailTheLoadAndLoseNothing) {
  ASSERT_EQ(load(world), 1);
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  free_world_database();
  const std::vector<char> saved = file_bytes(save);
  struct Case {
    const char* what;
    std::function<bool(const std::string&, std::vector<char>&)> edit;
  };
  const Case cases[] = {
      {"no clubs", [](const std::string& n, std::vector<char>&) { return n != "db_clubs.dat"; }},
      {"no index", [](const std::string& n, std::vector<char>&) { return n != "index.dat"; }},
      {"short people",
       [](const std::string& n, std::vector<char>& b) {
         // One missing byte is the smallest cut there is, and it leaves every record but the last
         // complete.
         if (n == "db_staff.dat") b.resize(b.size() - 1);
         return true;
       }},
      {"short index",
       [](const std::string& n, std::vector<char>& b) {
         if (n == "index.dat") b.resize(100);
         return true;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string spoilt = dir.file(std::string(c.what) + ".sav");
    copy_archive(save, spoilt, c.edit);
    // Taken after the copy is spoilt, to show that a failed load does not write to the save it was
    // given.
    const std::vector<char> before = file_bytes(spoilt);
    EXPECT_EQ(load(spoilt, false, 1), 0);  // no box: the fail sink would catch one
    EXPECT_EQ(file_bytes(spoilt), before);
    // A failed load may have filled some tables already, so they are released before the next
    // case.
    free_world_database();
  }
  EXPECT_EQ(file_bytes(save), saved);
}

TEST_F(WorldFilesTest, MissingStaffHistoryIsDroppedAndKeepsItsEntry) {
  ASSERT_EQ(load(world), 1);
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  // Read by position here and by kind below; the two agree only while slot 21 belongs to the staff
  // history.
  const int32_t history = saved_index(save).entries[21].count;
  free_world_database();
  const std::string without = dir.file("without.sav");
  copy_archive(save, without, [](const std::string& n, std::vector<char>&) { return n != "db_staff_history.dat"; });
  // Unlike the clubs or the people, this table may be absent: the load succeeds with no history
  // records.
  ASSERT_EQ(load(without, false, 1), 1) << database_load_error();
  EXPECT_EQ(db_staff_history_count, 0);
  const std::string again = dir.file("again.sav");
  ASSERT_EQ(save_world_database(again.c_str(), 7, ZIP_PACKED), 1);
  const DB_INDEX index = saved_index(again);
  ASSERT_NE(entry_of(index, KIND_STAFF_HISTORY), nullptr);
  // The index keeps the old count although nothing was loaded and no member is written. An entry
  // in the index is therefore no proof that its member is in the archive.
  EXPECT_EQ(+entry_of(index, KIND_STAFF_HISTORY)->count, history);
  const std::vector<std::string> members = member_names(again);
  EXPECT_EQ(std::find(members.begin(), members.end(), "db_staff_history.dat"), members.end());
}

TEST_F(WorldFilesTest, NamesFilesComeOnlyUnderTheirKnownNames) {
  ASSERT_EQ(load(world), 1);
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  free_world_database();
  // A member whose name would leave the temporary folder, put in by hand.
  const std::string hostile = dir.file("hostile.sav");
  copy_archive(save, hostile, [](const std::string&, std::vector<char>&) { return true; });
  {
    // The member goes in under a plain name of almost the same length, which is then overwritten
    // in the directory.
    ZFILE* z = zopen(hostile.c_str(), "zzevil.lng", ZIP_APPEND, 7, ZIP_PACKED);
    ASSERT_NE(z, nullptr);
    ASSERT_EQ(zwrite("bad", 1, 3, z), 3u);
    ASSERT_EQ(zclose(z), 1);
    // Opening for both reading and writing keeps the rest of the archive; an output stream alone
    // would empty it.
    std::fstream f(hostile, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<char> bytes = file_bytes(hostile);
    const std::string old_name = "zzevil.lng";
    // The search stops at the end of the header, so it can only hit the directory entry and not a
    // chance match in the packed bytes.
    auto at = std::search(bytes.begin(), bytes.begin() + ZIP_HEADER_SIZE, old_name.begin(), old_name.end());
    ASSERT_NE(at, bytes.begin() + ZIP_HEADER_SIZE);
    f.seekp(at - bytes.begin());
    // The new name has 11 characters, one more than the old, and the twelfth byte written is its
    // terminator.
    f.write("../evil.lng", 12);
  }
  const fs::path temp = os_path(temp_folder());
  // The odd member is passed over and does not fail the load; the names files beside it are still
  // unpacked.
  ASSERT_EQ(load(hostile, false, 1), 1) << database_load_error();
  EXPECT_TRUE(fs::exists(temp / "eng.lng"));
  EXPECT_FALSE(fs::exists(temp.parent_path() / "evil.lng"));
  EXPECT_EQ(g_language_asked, -2);  // the good names files still came
  free_world_database();

  // No names files at all: English is asked for.
  const std::string bare = dir.file("bare.sav");
  // Dropping each member with .lng in its name leaves the tables and the index as they were.
  copy_archive(save, bare, [](const std::string& n, std::vector<char>&) { return n.find(".lng") == std::string::npos; });
  ASSERT_EQ(load(bare, false, 1), 1);
  EXPECT_EQ(g_language_asked, 0);
  EXPECT_FALSE(fs::exists(temp / "fra.lng"));  // the earlier world's copies are gone
}

TEST_F(WorldFilesTest, AFailedSaveLeavesTheOldSave) {
  ASSERT_EQ(load(world), 1);
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  const std::vector<char> saved = file_bytes(save);
  // The temporary name is taken by a folder that cannot be cleared.
  fs::create_directories(save + ".new");
  // A file inside keeps the folder from being removed as an empty one, so the save cannot take
  // over the name.
  std::ofstream(save + ".new/keep") << "x";
  EXPECT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 0);
  EXPECT_EQ(file_bytes(save), saved);
  fs::remove_all(save + ".new");
  // Saving into a folder that does not exist fails as cleanly.
  EXPECT_EQ(save_world_database(dir.file("no/such/folder/game.sav").c_str(), 7, ZIP_PACKED), 0);
  EXPECT_EQ(file_bytes(save), saved);
}

namespace {
// Kept outside the fixture because the hook is a plain function and has no test object to reach.
std::vector<std::pair<int, int>> g_progress;
void record_progress(const char* text, int value, int total) {
  EXPECT_TRUE(std::strcmp(text, "Loading database") == 0 || std::strcmp(text, "Saving database") == 0) << text;
  g_progress.emplace_back(value, total);
}
}  // namespace

TEST_F(WorldFilesTest, ProgressCountsUpFromNothing) {
  // The list is global and may hold calls from an earlier run.
  g_progress.clear();
  set_database_progress_hook(record_progress);
  ASSERT_EQ(load(world), 1);
  // Stops here on an empty list, since front() may not be called on one.
  ASSERT_FALSE(g_progress.empty());
  EXPECT_EQ(g_progress.front(), std::make_pair(0, 46));
  // Each step must be exactly one above the last, so a step that is skipped, repeated or goes back
  // is caught.
  for (std::size_t i = 1; i < g_progress.size(); ++i) EXPECT_EQ(g_progress[i].first, g_progress[i - 1].first + 1);
  g_progress.clear();
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  EXPECT_EQ(g_progress.front(), std::make_pair(0, 24));
  // The steps count from 0, so 24 of them end at 23 and the total itself is never reported.
  EXPECT_EQ(g_progress.back(), std::make_pair(23, 24));
  // The fixture's TearDown does not clear this hook, so the test has to.
  set_database_progress_hook(nullptr);
}

// The generated keys world: from its data folder into a saved game and back, to the same
// bytes, with every well-known record found again; spoilt members fail the load.
TEST_F(WorldFilesTest, KeysWorldGoesThroughASavedGameUnchanged) {
#ifdef KV_BUILT_WORLDS
  const std::string keys = std::string(KV_BUILT_WORLDS) + "/keys";
#else
  const std::string keys = make_world(dir, {}, "keys", "keys.txt");
#endif
  std::vector<std::pair<std::string, std::vector<char>>> folder;
  // The folder may be a ready-made one outside this test's own directory, so every file in it is
  // remembered and compared at the end.
  for (const auto& e : fs::directory_iterator(keys)) folder.emplace_back(e.path().string(), file_bytes(e.path().string()));
  ASSERT_GE(folder.size(), 23u);

  ASSERT_EQ(load(keys), 1) << database_load_error();
  EXPECT_TRUE(missing_keys.empty()) << missing_keys.size() << " well-known records missing";
  const int32_t people = db_staff_count, clubs = db_club_count, nations = db_nation_count;
  // The load sets these globals to record indexes. After the tables are freed and read back from
  // the save, the same records must be found at the same places.
  const int32_t england = idx::ENGLAND, arsenal = idx::ARSENAL;
  ASSERT_EQ(nations, 204);
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  free_world_database();

  ASSERT_EQ(load(save, false, 1), 1) << database_load_error();
  EXPECT_TRUE(missing_keys.empty());
  EXPECT_EQ(db_staff_count, people);
  EXPECT_EQ(db_club_count, clubs);
  EXPECT_EQ(db_nation_count, nations);
  EXPECT_EQ(idx::ENGLAND, england);
  EXPECT_EQ(idx::ARSENAL, arsenal);
  const std::string again = dir.file("again.sav");
  ASSERT_EQ(save_world_database(again.c_str(), 7, ZIP_PACKED), 1);
  EXPECT_EQ(file_bytes(save), file_bytes(again));
  free_world_database();

  const std::vector<std::string> members = member_names(save);
  const std::vector<char> saved = file_bytes(save);
  struct Case {
    const char* member;
    bool drop;
  } cases[] = {{"db_nations.dat", true}, {"db_staff.dat", false}, {"index.dat", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    // A member name that matches nothing would leave the copy whole and the load would succeed, so
    // the name is checked first.
    ASSERT_NE(std::find(members.begin(), members.end(), c.member), members.end());
    const std::string spoilt = dir.file(std::string("spoilt_") + c.member + ".sav");
    copy_archive(save, spoilt, [&](const std::string& n, std::vector<char>& b) {
      if (n != c.member) return true;
      // The halved bytes matter only for members that stay: db_nations.dat is dropped by the
      // return below, while db_staff.dat and index.dat go in at half their length.
      b.resize(b.size() / 2);
      return !c.drop;
    });
    const std::vector<char> before = file_bytes(spoilt);
    EXPECT_EQ(load(spoilt, false, 1), 0);  // no box
    // The error line is there for the caller to read even when no box is shown.
    EXPECT_STRNE(database_load_error(), "");
    EXPECT_EQ(file_bytes(spoilt), before);
    free_world_database();
  }
  EXPECT_EQ(file_bytes(save), saved);
  for (const auto& [path, bytes] : folder) EXPECT_EQ(file_bytes(path), bytes) << path;
}

namespace {

// Appends a run-length coded member of `megabytes` of zeros: a small part of the file.
void add_zeros(const std::string& archive, const char* name, int megabytes) {
  ZFILE* z = zopen(archive.c_str(), name, ZIP_APPEND, 7, ZIP_PACKED);
  ASSERT_NE(z, nullptr);
  const std::vector<char> zeros(1 << 20, 0);
  // The same megabyte is written again and again, so a member of 64 MB needs only one megabyte of
  // memory here.
  for (int i = 0; i < megabytes; ++i) ASSERT_EQ(zwrite(zeros.data(), 1, zeros.size(), z), zeros.size());
  ASSERT_EQ(zclose(z), 1);
}

// Points the directory entries the test names at the coded bytes of another member.
void share_member(const std::string& archive, const std::string& source, const std::function<bool(const char*)>& which) {
  std::vector<char> bytes = file_bytes(archive);
  ASSERT_GE(bytes.size(), ZIP_HEADER_SIZE);
  auto h = std::make_unique<ZIP_HEADER>();
  std::memcpy(h.get(), bytes.data(), sizeof *h);
  const ZIP_ENTRY* from = nullptr;
  for (int i = 0; i < h->count; ++i)
    if (source == h->entries[i].name) from = &h->entries[i];
  ASSERT_NE(from, nullptr);
  // Only offset and size change. The entries keep their own names, so several members unpack from
  // one stretch of the file while the archive does not grow.
  for (int i = 0; i < h->count; ++i)
    if (which(h->entries[i].name)) h->entries[i].offset = from->offset, h->entries[i].size = from->size;
  std::memcpy(bytes.data(), h.get(), sizeof *h);
  std::ofstream(archive, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> temp_files() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(os_path(temp_folder()))) out.push_back(e.path().filename().string());
  return out;
}

// The highest memory use of the process so far, which Linux reports in kilobytes. It never falls,
// so the difference of two readings shows only growth beyond the earlier peak.
long peak_rss_kb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

// Members that claim more than their tables or the names files can hold fail the load with
// their error line, before anything is unpacked: nothing is left in the temporary folder.
TEST_F(WorldFilesTest, OverLargeMembersFailTheLoadBeforeAnythingIsUnpacked) {
  ASSERT_EQ(load(world), 1);
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  free_world_database();
  ASSERT_EQ(load(save, false, 1), 1);  // as saved, it loads
  free_world_database();
  // The folder must be empty before the spoilt loads, or the same check after them would prove
  // nothing.
  ASSERT_TRUE(temp_files().empty());
  for (const char* member : {"db_staff.dat", "eng.lng", "index.dat"}) {
    SCOPED_TRACE(member);
    const std::string spoilt = dir.file(std::string("large_") + member + ".sav");
    const bool index = std::string(member) == "index.dat";
    copy_archive(save, spoilt, [&](const std::string& n, std::vector<char>& b) {
      // A megabyte of zeros after what the member holds.
      if (n == member && !index) b.resize(b.size() + (1 << 20), 0);
      return true;
    });
    // The index takes another way than the other two: it is copied unchanged, and then its
    // directory entry is pointed at 8 MB of zeros.
    if (index) {
      // The index is bounded by a club order of the most clubs a save can hold.
      add_zeros(spoilt, "big.tmp", 8);
      share_member(spoilt, "big.tmp", [](const char* n) { return std::strcmp(n, "index.dat") == 0; });
    }
    EXPECT_EQ(load(spoilt, true, 1), 0);
    ASSERT_EQ(load_boxes.size(), 1u);
    // rfind with position 0 matches at the start of the text only, so this checks how the line
    // begins.
    EXPECT_EQ(load_boxes[0].text.rfind("v3.89 SDL dbfiles.cpp ", 0), 0u) << load_boxes[0].text;
    EXPECT_NE(load_boxes[0].text.find(member), std::string::npos) << load_boxes[0].text;
    EXPECT_TRUE(temp_files().empty());
    free_world_database();
  }
}

// Every table member pointing at the same few coded bytes that unpack to 64 MB each: the
// whole save would be well over a gigabyte. It is refused from its directory alone, with
// the memory of the process as it was and nothing written.
TEST_F(WorldFilesTest, ASaveThatUnpacksBeyondTheCeilingIsRefusedUnread) {
  ASSERT_EQ(load(world), 1);
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  free_world_database();
  add_zeros(save, "zeros.tmp", 64);
  // The index keeps its own bytes, so what is refused is the size of the tables and names files
  // together.
  share_member(save, "zeros.tmp", [](const char* n) {
    const std::string name = n;
    return name.starts_with("db_") || name.ends_with(".lng");
  });
  // The file itself stays under 4 MB; only the unpacked sizes go past the ceiling, so a check of
  // the file's length would not notice.
  EXPECT_LT(fs::file_size(save), std::uintmax_t{4} << 20);
  EXPECT_GT(zmembers_size(save.c_str(), "*"), SAVE_UNPACKED_CEILING);
  const long before = peak_rss_kb();
  EXPECT_EQ(load(save, true, 1), 0);
  // The limit of 32 MB is half of one shared member, so unpacking even a single one into new
  // memory would exceed it.
  EXPECT_LT(peak_rss_kb() - before, 32 * 1024);
  ASSERT_EQ(load_boxes.size(), 1u);
  EXPECT_NE(load_boxes[0].text.find("the saved game unpacks to more than the game takes"), std::string::npos)
      << load_boxes[0].text;
  EXPECT_TRUE(temp_files().empty());
}

// A saved game's table of a version the readers do not take fails its load the same way.
TEST_F(WorldFilesTest, ASavedTableOfAnUnreadableVersionFailsTheLoad) {
  ASSERT_EQ(load(world), 1);
  ASSERT_EQ(save_world_database(save.c_str(), 7, ZIP_PACKED), 1);
  free_world_database();
  const std::string spoilt = dir.file("version.sav");
  copy_archive(save, spoilt, [](const std::string& n, std::vector<char>& b) {
    if (n != "index.dat") return true;
    for (std::size_t e = 0; e < TABLE_DIRECTORY_SIZE; ++e) {
      TABLE_ENTRY entry;
      // The entries follow each other from byte 8 of index.dat, so entry 2 starts at 8 + 2 *
      // sizeof entry. Each is copied out and back because the byte buffer promises no alignment
      // for the struct.
      std::memcpy(&entry, b.data() + 8 + e * sizeof entry, sizeof entry);
      // Nations are not accepted in version 1. read_table_records on its own would end the process
      // at that, so a saved game's versions must be refused before its tables are read.
      if (entry.kind == KIND_NATIONS) entry.version = 1;
      std::memcpy(b.data() + 8 + e * sizeof entry, &entry, sizeof entry);
    }
    return true;
  });
  EXPECT_EQ(load(spoilt, true, 1), 0);
  ASSERT_EQ(load_boxes.size(), 1u);
  EXPECT_NE(load_boxes[0].text.find("Nations table of version 1"), std::string::npos) << load_boxes[0].text;
  EXPECT_TRUE(temp_files().empty());
  // The save it was copied from still loads, so the changed version alone caused the refusal, and
  // the refusal leaves nothing behind that stops a later load.
  EXPECT_EQ(load(save, false, 1), 1);
}
