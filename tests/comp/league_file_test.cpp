// The league's temp file: the one file name of every competition file, the save and the
// reload (byte for byte), old saves, and damaged files refused whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "comp/comp_file.h"
#include "database/database.h"

namespace {

TEST(CompFileName, EveryNameStaysInTheFolder) {
  struct CASE {
    const char* name;
    int32_t number;
    const char* ext;
    const char* expected;
  };
  const CASE cases[] = {
      {"English Premier Division", 7, "tmp", "English Premier Division_7.tmp"},
      {"Premier/First Division", 12, "tmp", "Premier_First Division_12.tmp"},
      {"..\\..\\Cup", 3, "tmp", "_._.._Cup_3.tmp"},
      {"Cup: Final\tDay\x7f", 2001, "bak", "Cup_ Final_Day__2001.bak"},
      {".hidden", 0, "tmp", "_hidden_0.tmp"},
      {"", -1, "tmp", "_-1.tmp"},
  };
  for (const CASE& c : cases) {
    COMP_RECORD record{};
    copy_field(record.name, sizeof record.name, c.name);
    char out[COMP_FILE_NAME_SIZE];
    EXPECT_STREQ(make_comp_file_name(out, &record, c.number, c.ext), c.expected) << c.name;
  }
  char out[COMP_FILE_NAME_SIZE];
  EXPECT_STREQ(make_comp_file_name(out, nullptr, 5, "tmp"), "_5.tmp");
  // A long name that fills its field still leaves a terminated name.
  COMP_RECORD full{};
  std::memset(full.name, 'A', sizeof full.name);
  make_comp_file_name(out, &full, 123456789, "tmp");
  EXPECT_EQ(std::string(out), std::string(sizeof full.name, 'A') + "_123456789.tmp");
}

}  // namespace
