#include <gtest/gtest.h>

#include "game/general_dat.h"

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

}  // namespace
