// The update package: its header check, packing and unpacking.
#include "updater/package.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/le_bytes.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "update_fixture.h"

namespace {

namespace fs = std::filesystem;

// Builds package headers in memory to try the size check and the body offsets, then packs, unpacks
// and checks real packages on disk. A header is a row of little-endian 32-bit slots, one for the
// size of each table entry and one more at the end, and the bodies follow it in table order. The
// readme has a slot but no body, an exception that runs through all the tests. Packing and
// unpacking work on update.dat in the current folder, so their fixture enters a temporary one.
std::vector<uint8_t> header_bytes(const std::vector<int32_t>& slots) {
  std::vector<uint8_t> bytes(UPDATE_HEADER_SIZE, 0);
  // Slots that are not given stay 0, and any beyond the header's room are ignored.
  for (std::size_t i = 0; i < slots.size() && i < UPDATE_SLOTS; ++i) {
    write_le32(bytes.data() + 4 * i, slots[i]);
  }
  return bytes;
}

// The sizes, leaving out the readme and the last slot, must add up to exactly what follows the
// header. Here 27 bodies of 10 make 270, and with the 116 bytes of header the package is 386 long;
// a total of 260 or 271 is refused, as are 50 bytes left over.
TEST(UpdatePackage, TheHeaderIsCheckedAgainstThePackage) {
  std::vector<int32_t> slots(UPDATE_SLOTS, 10);
  const long long bodies = 10 * (UPDATE_FILE_COUNT - 1);  // every entry but the readme
  struct Case {
    const char* what;
    // The slot to overwrite with value; -1 leaves them all at 10.
    int slot;
    int32_t value;
    long long size;
    // How many bytes of the header were really read, which can be fewer than it needs.
    std::size_t read;
    bool ok;
  } cases[] = {
      {"bodies that fill the package", -1, 0, UPDATE_HEADER_SIZE + bodies, UPDATE_HEADER_SIZE, true},
      {"bytes after the last body", -1, 0, UPDATE_HEADER_SIZE + bodies + 50, UPDATE_HEADER_SIZE, false},
      {"a first body of 0 before the others", 0, 0, UPDATE_HEADER_SIZE + bodies, UPDATE_HEADER_SIZE, false},
      {"a last body one byte past the end", 27, 11, UPDATE_HEADER_SIZE + bodies, UPDATE_HEADER_SIZE, false},
      {"a package shorter than its header", -1, 0, 100, 100, false},
      {"a negative body", 3, -5, UPDATE_HEADER_SIZE + bodies, UPDATE_HEADER_SIZE, false},
      {"a negative readme slot", UPDATE_README_ENTRY, -5, UPDATE_HEADER_SIZE + bodies, UPDATE_HEADER_SIZE, true},
      {"any last slot", 28, -1000, UPDATE_HEADER_SIZE + bodies, UPDATE_HEADER_SIZE, true},
      {"a huge readme slot", UPDATE_README_ENTRY, INT32_MAX, UPDATE_HEADER_SIZE + bodies, UPDATE_HEADER_SIZE, true},
      {"bodies adding up past 32 bits", 0, INT32_MAX, UPDATE_HEADER_SIZE + bodies, UPDATE_HEADER_SIZE, false},
  };
  for (const Case& c : cases) {
    std::vector<int32_t> s = slots;
    if (c.slot >= 0) s[c.slot] = c.value;
    const std::vector<uint8_t> bytes = header_bytes(s);
    UPDATE_HEADER header;
    EXPECT_EQ(decode_update_header(bytes.data(), c.read, c.size, &header), c.ok) << c.what;
  }
}

TEST(UpdatePackage, BodiesFollowTheHeaderInTableOrderWithoutTheReadme) {
  std::vector<int32_t> slots(UPDATE_SLOTS, 0);
  // Each body gets a different size, so an offset shows just which bodies were counted before it.
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) slots[n] = n + 1;
  slots[UPDATE_README_ENTRY] = 999;
  const std::vector<uint8_t> bytes = header_bytes(slots);
  UPDATE_HEADER header;
  // The sizes 1 to 28 add up to 406; the readme, entry 14, takes its 15 away again, leaving 391.
  const long long bodies = (1 + UPDATE_FILE_COUNT) * UPDATE_FILE_COUNT / 2 - (UPDATE_README_ENTRY + 1);
  ASSERT_TRUE(decode_update_header(bytes.data(), bytes.size(), UPDATE_HEADER_SIZE + bodies, &header));
  EXPECT_EQ(update_body_offset(header, 0), 116);
  EXPECT_EQ(update_body_offset(header, 1), 117);
  // The sizes 1 to 14 make 105, so the offset is 221. It is still 221 for entry 15, and 237 for
  // entry 16, once the 16 bytes of entry 15 are passed.
  EXPECT_EQ(update_body_offset(header, 14), 116 + (1 + 14) * 14 / 2);
  EXPECT_EQ(update_body_offset(header, 15), update_body_offset(header, 14)) << "the readme moves no body";
  EXPECT_EQ(update_body_offset(header, 16), update_body_offset(header, 15) + 16);
}

TEST(UpdatePackage, TheTableNamesItsSpecialEntriesWithoutRegardToCase) {
  int readmes = 0, pics = 0, programs = 0;
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    // A bool adds as 0 or 1, so the sums count the matching entries. A count of one together with
    // the check of the known index rules out a second match elsewhere.
    readmes += is_readme_entry(n);
    pics += is_pics_cfg_entry(n);
    programs += update_file_table[n].program;
  }
  EXPECT_EQ(readmes, 1);
  EXPECT_TRUE(is_readme_entry(UPDATE_README_ENTRY));
  EXPECT_EQ(pics, 1);
  EXPECT_TRUE(is_pics_cfg_entry(10));
  EXPECT_EQ(programs, 2);
  EXPECT_STREQ(update_file_table[0].name, "kv0001");
  EXPECT_STREQ(update_file_table[21].name, "kv0001ed");
}

// The sample's loose files in a folder of the test's own.
class Packing : public ::testing::Test {
 protected:
  // The readme is left out of the copy, so every successful pack in these tests is also one made
  // without it.
  void SetUp() override {
    for (int n = 0; n < UPDATE_FILE_COUNT; ++n)
      if (!is_readme_entry(n))
        fs::copy_file(update_test::generated_set() / "sample" / update_file_table[n].name,
                      fs::path(dir_.path()) / update_file_table[n].name);
  }
  TempDir dir_;
  // Enters the folder once dir_ has made it and leaves it before dir_ removes it, which depends on
  // this order of declaration.
  ScopedCwd cwd_{dir_.path()};
};

TEST_F(Packing, PackingThenUnpackingGivesEveryFileBack) {
  ASSERT_TRUE(pack_update_file());
  // The name used while the package is being written; a finished pack must not leave it behind.
  EXPECT_FALSE(fs::exists(dir_.file("update.dat.new")));
  EXPECT_EQ(file_text(dir_.file("update.dat")), file_text(update_test::generated_set() / "sample" / "update.dat"))
      << "the package is the same every time";
  fs::create_directory(dir_.file("out"));
  for (int n = 0; n < UPDATE_FILE_COUNT; ++n) {
    if (is_readme_entry(n)) continue;
    const std::string target = dir_.file("out/" + std::to_string(n));
    bool package_error = true;
    ASSERT_TRUE(unpack_update_step(n, target.c_str(), &package_error)) << n;
    EXPECT_EQ(file_text(target), file_text(dir_.file(update_file_table[n].name))) << update_file_table[n].name;
  }
  bool package_error = false;
  // The readme has no body in the package, so there is nothing to unpack for its entry.
  EXPECT_FALSE(unpack_update_step(UPDATE_README_ENTRY, dir_.file("out/readme").c_str(), &package_error));
}

TEST_F(Packing, EveryFileButTheReadmeMustBeThere) {
  // The first entry, the one just before the readme and the last.
  for (int n : {0, 13, 27}) {
    const fs::path file = fs::path(dir_.path()) / update_file_table[n].name;
    const std::string body = file_text(file);
    fs::remove(file);
    EXPECT_FALSE(pack_update_file()) << update_file_table[n].name;
    EXPECT_FALSE(fs::exists(dir_.file("update.dat"))) << "a failed pack leaves no package";
    // Put back so that the next round fails for its own file alone, and the pack at the end can
    // succeed.
    write_text(file, body);
  }
  EXPECT_FALSE(fs::exists(dir_.file("readme.txt")));
  EXPECT_TRUE(pack_update_file()) << "no readme is needed";
}

TEST_F(Packing, UnpackingTellsThePackageFromTheDestination) {
  // Before each call the flag is set to the opposite of what is expected, so the check passes only
  // if the call wrote it.
  bool package_error = false;
  EXPECT_FALSE(unpack_update_step(1, dir_.file("euro.out").c_str(), &package_error));
  EXPECT_TRUE(package_error) << "no package";
  ASSERT_TRUE(pack_update_file());
  // A folder cannot be opened as a file for writing, which makes the destination fail while the
  // package is sound.
  fs::create_directory(dir_.file("a folder"));
  package_error = true;
  EXPECT_FALSE(unpack_update_step(1, dir_.file("a folder").c_str(), &package_error));
  EXPECT_FALSE(package_error) << "the destination cannot be written";
  // A package cut short in its last body is refused for every entry, before any is
  // written.
  const std::string whole = file_text(dir_.file("update.dat"));
  // With one byte gone the sizes no longer match the package's length. Entry 0, whose own body is
  // still whole, is refused too, since the header is checked before the destination is created.
  write_text(dir_.file("update.dat"), whole.substr(0, whole.size() - 1));
  package_error = false;
  EXPECT_FALSE(unpack_update_step(0, dir_.file("first.out").c_str(), &package_error));
  EXPECT_TRUE(package_error);
  EXPECT_FALSE(fs::exists(dir_.file("first.out")));
}

// A package that is there but fails the check is corrupt; one that cannot be found is missing, a
// state of its own.
TEST(UpdatePackage, TheHostilePackagesAreCorrupt) {
  for (const char* variant : {"truncated", "negative-slot", "oversized-slot"}) {
    const fs::path package = update_test::generated_set(variant) / "sample" / UPDATE_PACKAGE_NAME;
    EXPECT_EQ(check_update_package(package.c_str()), PackageState::corrupt) << variant;
  }
  const fs::path good = update_test::generated_set() / "sample" / UPDATE_PACKAGE_NAME;
  EXPECT_EQ(check_update_package(good.c_str()), PackageState::ok);
  EXPECT_EQ(check_update_package("/nonexistent/update.dat"), PackageState::missing);
}

}  // namespace
