// Likes cancel dislikes first, full lists, and reputation views of flags and dates.
#include "database/favourites.h"

#include "database/reputation.h"
#include "platform/date.h"
#include "small_world.h"
#include "support/boxes.h"

class Favourites : public SmallWorld {};

// Adding a like for a disliked club spends the first call on removing the dislike and stores
// nothing; a second identical call stores the like.
TEST_F(Favourites, LikeCancelsDislikeFirst) {
  add_disliked_club(person(1), club(2), 0);
  EXPECT_EQ(is_disliked_club(person(1), club(2)), 1);
  add_favourite_club(person(1), club(2), 0);
  EXPECT_EQ(is_disliked_club(person(1), club(2)), 0);
  EXPECT_EQ(is_favourite_club(person(1), club(2)), 0);
  add_favourite_club(person(1), club(2), 0);
  EXPECT_EQ(is_favourite_club(person(1), club(2)), 1);
}

TEST_F(Favourites, FullListsAndSelf) {
  // Three favourites fill the list. A fourth is dropped when the last argument is 0 and stored
  // when it is 1, yet the count stays 3, so it takes the place of an earlier one. The adder takes
  // the list's owner first, while is_favourite_person takes the owner second.
  for (int i = 2; i <= 4; ++i) add_favourite_person(person(1), person(i), 0);
  add_favourite_person(person(1), person(5), 0);
  EXPECT_EQ(is_favourite_person(person(5), person(1)), 0);
  add_favourite_person(person(1), person(5), 1);
  EXPECT_EQ(is_favourite_person(person(5), person(1)), 1);
  STAFF* list[3];
  int count = 0;
  list_favourite_people(person(1), list, &count);
  EXPECT_EQ(count, 3);
  add_disliked_person(person(1), person(1), 1);
  EXPECT_EQ(is_disliked_person(person(1), person(1)), 0);
  // Without a preferences record there is nowhere to store a like, so even the forcing 1 adds
  // nothing and the list comes back empty.
  person(6)->preferences = NO_LINK;
  add_favourite_person(person(6), person(2), 1);
  list_favourite_people(person(6), list, &count);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(is_favourite_person(person(2), person(6)), 0);
}

TEST_F(Favourites, DislikesFadeForCertainAtTemperament34) {
  add_disliked_person(person(1), person(2), 0);
  add_disliked_person(person(1), person(3), 0);
  person(1)->temperament = 34;
  forget_preferences(person(1));
  EXPECT_EQ(is_disliked_person(person(2), person(1)), 0);
  EXPECT_EQ(is_disliked_person(person(3), person(1)), 0);
}

TEST_F(Favourites, FlagsNibbleAndYears) {
  person(1)->squad_flags = 0x0D;
  // Value 2 changes the low two bits, 1101 to 1110; value 4 changes the two above them, 1101 to
  // 0101. The other pair keeps its bits each time.
  set_staff_flags_nibble(person(1), 2);
  EXPECT_EQ(person(1)->squad_flags, 0x0E);
  person(1)->squad_flags = 0x0D;
  set_staff_flags_nibble(person(1), 4);
  EXPECT_EQ(person(1)->squad_flags, 0x05);
  DATE later, earlier;
  // 39 falls just before 40, so the 28th year is not yet complete.
  later.set(39, 2000);
  earlier.set(40, 1972);
  char text[8];
  ASSERT_EQ(date_years_between(&later, &earlier, text, sizeof text), 1);
  EXPECT_STREQ(text, "27");
  later.set(40, 2000);
  date_years_between(&later, &earlier, text, sizeof text);
  EXPECT_STREQ(text, "28");
  BoxRecorder boxes;
  EXPECT_EQ(date_years_between(&later, &earlier, text, 4), 0);
  EXPECT_EQ(date_years_between(nullptr, &earlier, text, 8), 0);
  EXPECT_EQ(boxes.count(), 2u);
}
