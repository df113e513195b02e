// The England world's one student: a new game finds him under the name the person screen
// knows, 19, of great potential at a club of the lowest league division, and his Future view says
// that he wants to finish his course; a few English players go by a common name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comp/key_nation.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/person_names.h"
#include "database/player.h"
#include "game/comp_creators.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "platform/textutil.h"
#include "screens/staff_screens.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {

std::string student_test_name(const STAFF* s, int style = 7) {
  char name[PERSON_NAME_CAPACITY + 50] = "";
  staff_name(s, name, sizeof name, style);
  return name;
}

TEST(UniversityStudent, TheEnglandWorldsStudentWantsToFinishHisCourse) {
  reset_game_registry();
  ASSERT_TRUE(load_world_database(KV_ENGLAND_WORLD));
  for (int32_t n = 0; n < db_nation_count; ++n)
    db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~NATION_SELECTED);
  db_nations[idx::ENGLAND].activity = static_cast<uint8_t>(db_nations[idx::ENGLAND].activity | NATION_SELECTED);
  start_nation = idx::ENGLAND;
  // The game's first day: the key nations' seasons count from its year. The set-up seeds
  // every new game, and so does this test: else the new game draws from whatever earlier
  // tests left in the generator, and one young player in 25 has his potential drawn again.
  current_date.set_date(1, 0, 2000, -1);
  seed_random(7);
  register_comp_hooks();
  ASSERT_TRUE(create_key_nation_table());
  int common_named = 0;
  for (int32_t i = 0; i < db_staff_count; ++i) {
    const STAFF* s = &db_staff[i];
    const std::string word = s->common_name > 0 ? student_test_name(s, 5) : "";
    if (!word.empty() && player_data_of(s) && s->nationality == idx::ENGLAND && club_of(s)) {
      ++common_named;
      EXPECT_EQ(word.find(' '), std::string::npos) << word;
    }
  }
  EXPECT_EQ(common_named, 4);
  BoxRecorder boxes;
  ASSERT_EQ(create_new_game(), 1);

  std::vector<const STAFF*> students;
  for (int32_t i = 0; i < db_staff_count; ++i)
    if (student_test_name(&db_staff[i]) == UNIVERSITY_STUDENT_NAME) students.push_back(&db_staff[i]);
  ASSERT_EQ(students.size(), 1u);
  const STAFF* student = students[0];
  const PLAYER* p = player_data_of(student);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(+student->nationality, idx::ENGLAND);
  EXPECT_EQ(+student->age, 19);
  EXPECT_GT(+p->potential_ability, 100);
  const CLUB* club = club_of(student);
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(+club->division, idx::ENGLISH_THIRD_DIVISION);

  const FUTURE_FACTS facts = future_facts(student, false, nullptr);
  EXPECT_TRUE(facts.university);
  EXPECT_TRUE(facts.contract);
  bool said = false;
  for (const FUTURE_STATEMENT& st : future_statements(facts))
    said = said || st.text == "  Wants to finish his university course before moving clubs";
  EXPECT_TRUE(said);
  destroy_game(0);
  reset_game_registry();
}

}  // namespace
