// The hand-made world of the person-name tests.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "database/database.h"
#include "database/index_globals.h"
#include "database/person_names.h"

// A hand-made world: names 0 Ana, 1 Lopes, 2 Nino, 3 blank in every table; 20 people,
// of whom the last 16 are seats.
class PersonNamesWorld : public ::testing::Test {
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
  // Person 0 (Ana Lopes, common name Nino) nicknamed "Flash" by the viewer: the nickname
  // in the common name's place, and only for his own name indexes.
  void expect_nickname_flash(const STAFF& p) {
    EXPECT_EQ(name(p, 1), "Flash");
    EXPECT_EQ(name(p, 6), "F");
    EXPECT_EQ(name(p, 7), "Ana Lopes");
    char buffer[PERSON_NAME_CAPACITY];
    ASSERT_EQ(staff_name_from_indexes(0, 1, 2, buffer, sizeof buffer, 1, 0), 1);
    EXPECT_STREQ(buffer, "Flash");
    ASSERT_EQ(staff_name_from_indexes(0, 1, 3, buffer, sizeof buffer, 1, 0), 1);
    EXPECT_STREQ(buffer, "Ana Lopes");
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

