// Names of people and officials in the name styles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"
#include "people/human_manager.h"
#include "support/boxes.h"

namespace {

// A hand-made world: names 0 Ana, 1 Lopes, 2 Nino, 3 blank in every table; 20 people,
// of whom the last 16 are seats.
class PersonNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* texts[] = {"Ana", "Lopes", "Nino", ""};
    for (auto* table : {&db_first_names, &db_second_names, &db_common_names}) {
      allocate_table(*table, 4);
      for (int i = 0; i < 4; ++i) {
        copy_field((*table)[i].text, NAME_TEXT_SIZE, texts[i]);
        (*table)[i].id = i;
      }
    }
    db_first_name_count = db_second_name_count = db_common_name_count = 4;
    allocate_table(db_players, 1);
    db_player_count = 1;
    allocate_table(db_staff, 20);
    db_staff_count = 20;
    for (int i = 0; i < 20; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.first_name = s.second_name = s.common_name = NO_LINK;
      s.player_data = s.non_player_data = s.preferences = NO_LINK;
    }
    db_staff[0].player_data = 0;
  }
  void TearDown() override {
    destroy_human_manager();
    free_world_database();
    idx::SPAIN = -1;
  }
  STAFF& person(LINK f, LINK s, LINK c) {
    STAFF& p = db_staff[0];
    p.first_name = f;
    p.second_name = s;
    p.common_name = c;
    return p;
  }
  std::string name(const STAFF& p, int style) {
    char buffer[PERSON_NAME_CAPACITY] = "untouched";
    EXPECT_EQ(staff_name(&p, buffer, sizeof buffer, style), 1);
    return buffer;
  }
  std::string composed(const STAFF& p, int style) {
    char buffer[PERSON_NAME_CAPACITY];
    auto text = [](const NAME_RECORD* n) { return n ? n->text : nullptr; };
    EXPECT_EQ(compose_staff_name(text(first_name_of(&p)), text(second_name_of(&p)), text(common_name_of(&p)),
                                 buffer, sizeof buffer, style),
              1);
    return buffer;
  }
};

}  // namespace

TEST_F(PersonNamesTest, StylesTable) {
  constexpr LINK ANA = 0, LOPES = 1, NINO = 2, NONE = NO_LINK;
  struct Case {
    LINK f, s, c;
    int style;
    const char* staff;
    const char* compose;
  };
  const Case cases[] = {
      {ANA, LOPES, NONE, 1, "Ana Lopes", "Ana Lopes"}, {ANA, LOPES, NONE, 2, "A.Lopes", "A.Lopes"},
      {ANA, LOPES, NONE, 3, "Lopes, Ana", "Lopes, Ana"}, {ANA, LOPES, NONE, 4, "Lopes, A", "Lopes, A"},
      {ANA, LOPES, NONE, 5, "Lopes", "Lopes"},         {ANA, LOPES, NONE, 6, "AL", "A L"},
      {ANA, LOPES, NONE, 7, "Ana Lopes", "Ana Lopes"}, {ANA, LOPES, NINO, 1, "Nino", "Nino"},
      {ANA, LOPES, NINO, 3, "Nino", "Nino"},           {ANA, LOPES, NINO, 5, "Nino", "Nino"},
      {ANA, LOPES, NINO, 6, "N", "N"},                 {ANA, LOPES, NINO, 7, "Ana Lopes", "Ana Lopes"},
      {NONE, LOPES, NINO, 7, "Lopes", "Nino"},          {ANA, NONE, NONE, 2, "Ana", "Ana"},
      {ANA, NONE, NONE, 4, "Ana", "Ana"},              {ANA, NONE, NONE, 6, "A", "A"},
      {NONE, NONE, NONE, 1, "", ""},                   {NONE, NONE, NONE, 6, "", ""},
      {3, 3, 3, 1, "", ""},  // blank names count as none
      {ANA, LOPES, NONE, 257, "Ana Lopes", "Ana Lopes"},  // only the low 8 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.f) + "," + std::to_string(c.s) + "," + std::to_string(c.c) + " style " +
                 std::to_string(c.style));
    const STAFF& p = person(c.f, c.s, c.c);
    EXPECT_EQ(name(p, c.style), c.staff);
    EXPECT_EQ(composed(p, c.style), c.compose);
  }
}

TEST_F(PersonNamesTest, RefusedBuffersAndStyles) {
  const STAFF& p = person(0, 1, NO_LINK);
  char buffer[PERSON_NAME_CAPACITY];
  BoxRecorder boxes;
  std::strcpy(buffer, "kept");
  EXPECT_EQ(staff_name(&p, buffer, 104, 1), 0);
  EXPECT_STREQ(buffer, "kept");
  EXPECT_EQ(staff_name(nullptr, buffer, 105, 1), 0);
  EXPECT_EQ(staff_name(&p, nullptr, 105, 1), 0);
  EXPECT_STREQ(buffer, "kept");
  EXPECT_EQ(staff_name(&p, buffer, 105, 8), 0);
  EXPECT_STREQ(buffer, "");
  std::strcpy(buffer, "kept");
  EXPECT_EQ(compose_staff_name("a", "b", nullptr, buffer, 105, 0), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(staff_name_from_indexes(0, 1, -1, buffer, 104, 1), 0);
  EXPECT_EQ(boxes.count(), 6u);
  for (const std::string& t : boxes.texts()) EXPECT_EQ(t.rfind("v3.89 SDL Database.", 0), 0u) << t;
}

TEST_F(PersonNamesTest, IndexesOutsideTheTablesNameNothing) {
  char buffer[PERSON_NAME_CAPACITY];
  ASSERT_EQ(staff_name_from_indexes(0, 1, -1, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "Ana Lopes");
  ASSERT_EQ(staff_name_from_indexes(0, 4, 1000000, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "Ana");
  ASSERT_EQ(staff_name_from_indexes(INT32_MIN, INT32_MAX, 2, buffer, sizeof buffer, 3, 1000), 1);
  EXPECT_STREQ(buffer, "Nino");
}

TEST_F(PersonNamesTest, TheViewersNicknameTakesTheCommonNamesPlace) {
  const STAFF& p = person(0, 1, 2);
  HUMAN_MANAGER_RECORD* mine = take_human_seat(19);
  HUMAN_MANAGER_RECORD* other = take_human_seat(18);
  ASSERT_NE(mine, nullptr);
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(mine->set_nickname(&p, "Flash"), 1);
  set_drawing_seat(&db_staff[19]);
  EXPECT_EQ(name(p, 1), "Flash");
  EXPECT_EQ(name(p, 6), "F");
  EXPECT_EQ(name(p, 7), "Ana Lopes");
  char buffer[PERSON_NAME_CAPACITY];
  ASSERT_EQ(staff_name_from_indexes(0, 1, 2, buffer, sizeof buffer, 1, 0), 1);
  EXPECT_STREQ(buffer, "Flash");
  // Indexes that are not the person's own give no nickname.
  ASSERT_EQ(staff_name_from_indexes(0, 1, 3, buffer, sizeof buffer, 1, 0), 1);
  EXPECT_STREQ(buffer, "Ana Lopes");
  set_drawing_seat(&db_staff[18]);
  EXPECT_EQ(name(p, 1), "Nino");
}

TEST_F(PersonNamesTest, MatchingNames) {
  STAFF& p = person(0, 1, NO_LINK);
  p.birth_date = make_record_date(100, 1980);
  EXPECT_EQ(staff_matches_names(&p, 0, 1, 77, nullptr), 1);  // no common name: any index
  EXPECT_EQ(staff_matches_names(&p, 0, 2, -1, nullptr), 0);
  const DATE same = make_record_date(100, 1980), other = make_record_date(101, 1980);
  EXPECT_EQ(staff_matches_names(&p, 0, 1, -1, &same), 1);
  EXPECT_EQ(staff_matches_names(&p, 0, 1, -1, &other), 0);
  p.player_data = NO_LINK;  // neither kind of data
  EXPECT_EQ(staff_matches_names(&p, 0, 1, -1, nullptr), 0);
  BoxRecorder boxes;
  EXPECT_EQ(staff_matches_names(nullptr, 0, 1, -1, nullptr), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(PersonNamesTest, OfficialsAndSpain) {
  OFFICIAL o{};
  o.first_name = 0;
  o.second_name = 1;
  o.nation = 4;
  char buffer[PERSON_NAME_CAPACITY];
  const char* expected[] = {"", "Ana Lopes", "A.Lopes", "Lopes, Ana", "Lopes, A", "Lopes", "A L"};
  for (int style = 1; style <= 6; ++style) {
    ASSERT_EQ(official_name(&o, buffer, sizeof buffer, style), 1);
    EXPECT_STREQ(buffer, expected[style]);
  }
  {
    BoxRecorder boxes;
    EXPECT_EQ(official_name(&o, buffer, sizeof buffer, 7), 0);
    EXPECT_EQ(boxes.count(), 1u);
  }
  idx::SPAIN = 4;
  for (int style : {1, 6, 7, 0}) {
    ASSERT_EQ(official_name(&o, buffer, sizeof buffer, style), 1);
    EXPECT_STREQ(buffer, "Lopes");
  }
}
