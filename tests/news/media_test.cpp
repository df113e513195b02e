// The press's store: the two sorted tables, their look-ups, the daily expiry and media.dat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "database/database.h"
#include "news/media.h"
#include "platform/archive.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"

namespace {

// Ten people and four clubs; person 9 has no club.
class MediaStore : public ::testing::Test {
 protected:
  static constexpr int kPeople = 10;
  static constexpr int kClubs = 4;
  // Person i belongs to club i modulo 4, so person 5 is at club 1. NO_LINK leaves everyone without
  // a player record, and a test that needs one links it itself.
  void SetUp() override {
    current_date.set(100, 2001);
    allocate_table(db_staff, kPeople);
    db_staff_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      db_staff[i].id = i;
      db_staff[i].club = i < 9 ? i % kClubs : -1;
      db_staff[i].player_data = NO_LINK;
    }
    allocate_table(db_clubs, kClubs);
    db_club_count = kClubs;
    for (int i = 0; i < kClubs; ++i) db_clubs[i].id = i;
    create_media();
  }
  // The date is a global, so it is reset here to keep one test's day from reaching the next.
  void TearDown() override {
    set_random_script(nullptr);
    destroy_media();
    free_world_database();
    current_date = DATE();
  }
  STAFF* person(int i) { return &db_staff[i]; }
  CLUB* club(int i) { return &db_clubs[i]; }
  // Neighbours are compared with the store's own ordering, and equal rows are allowed. A table of
  // one row or none counts as sorted.
  static bool sorted_interests() {
    const auto& t = media->interests();
    for (std::size_t i = 1; i < t.size(); ++i)
      if (compare_person_club(t[i - 1].person, t[i - 1].club, t[i].person, t[i].club) > 0) return false;
    return true;
  }
};

// The fee stops at 50000000, so 60000000 is stored as that while 49999999 is kept. The rating is
// multiplied by 100 and cut, not rounded: 2.456 gives 245.6 and is stored as 245.
TEST_F(MediaStore, AnInterestIsNotedOncePerPairWithItsFeeCappedAndItsRatingInHundredths) {
  struct Case {
    int32_t fee;
    double rating;
    int32_t stored_fee;
    int32_t stored_rating;
  };
  for (const Case& c : {Case{60000000, 2.456, 50000000, 245}, Case{50000000, 3.5, 50000000, 350},
                        Case{49999999, 0.0, 49999999, 0}}) {
    // A new store for each case, since the pair is the same every time and a row left behind would
    // block the next one.
    create_media();
    media->add_transfer_interest(person(1), club(2), c.fee, c.rating);
    // A second interest of the pair changes nothing, whatever it says.
    media->add_transfer_interest(person(1), club(2), 10, 1.0);
    ASSERT_EQ(media->interests().size(), 1u);
    // The unary plus makes a plain value of the field, so the macro's reference parameters bind to
    // a copy and not to the member inside the record.
    EXPECT_EQ(+media->interests()[0].fee, c.stored_fee);
    EXPECT_EQ(+media->interests()[0].rating, c.stored_rating);
    EXPECT_EQ(+media->interests()[0].rumour_state, 0);
  }
  // A missing person or club is ignored, leaving the one row of the last case.
  media->add_transfer_interest(nullptr, club(2), 1, 1.0);
  media->add_transfer_interest(person(1), nullptr, 1, 1.0);
  EXPECT_EQ(media->interests().size(), 1u);
}

// The pairs go in unsorted. Once sorted, the three rows of person 5 lie together between (2, 3)
// and (7, 2), so removing them has to close a gap in the middle of the table.
TEST_F(MediaStore, RemovingAPlayersInterestsKeepsTheOthersSortedAndWhole) {
  const int pairs[][2] = {{5, 3}, {2, 1}, {5, 0}, {7, 2}, {5, 1}, {2, 3}, {0, 0}};
  for (const auto& p : pairs) media->add_transfer_interest(person(p[0]), club(p[1]), 1000, 1.0);
  ASSERT_TRUE(sorted_interests());
  media->remove_transfer_interest(person(5));
  std::vector<std::pair<int, int>> left;
  for (const TRANSFER_INTEREST& r : media->interests()) left.emplace_back(+r.person, +r.club);
  EXPECT_EQ(left, (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}, {2, 3}, {7, 2}}));
}

// The person is compared first, and the wildcard club matters only when the persons are equal.
// Equality is therefore not transitive: (3, 1) and (3, 2) both equal (3, -1), yet (3, 1) sorts
// before (3, 2).
TEST_F(MediaStore, ClubOfMinusOneComparesEqualToAnyClub) {
  EXPECT_EQ(compare_person_club(3, -1, 3, 2), 0);
  EXPECT_EQ(compare_person_club(3, 2, 3, -1), 0);
  EXPECT_LT(compare_person_club(3, 1, 3, 2), 0);
  EXPECT_GT(compare_person_club(4, -1, 3, 2), 0);
}

TEST_F(MediaStore, StoriesAreFoundByTheirKeyAndDate) {
  // All three stories run on day 90 and are looked up on day 100, so a since date of day 90 tests
  // the inclusive edge and day 91 the first miss.
  current_date.set(90, 2001);
  media->add_story(person(1), club(1), NEWS_CLUB_STORY, 63, ANSWER_NONE);
  media->add_story(person(2), club(2), NEWS_PLAYER_UNHAPPY, 10, ANSWER_NONE);
  media->add_story(nullptr, club(3), NEWS_PLAYER_PRAISE, 43, ANSWER_NONE);
  current_date.set(100, 2001);
  DATE day90, day91;
  day90.set(90, 2001);
  day91.set(91, 2001);
  struct Case {
    const char* what;
    int person;  // -1 none
    int club;    // -1 none
    int32_t type;
    int8_t kind;
    const DATE* since;
    bool found;
  };
  // A club story is matched by club and kind alone, so person 7 and day 91 still find it. The
  // other types need the exact person, club and kind and obey the date; type -1 drops only the
  // type from the key.
  const Case cases[] = {
      {"a club story whatever the person and date", 7, 1, NEWS_CLUB_STORY, 63, &day91, true},
      {"a club story of another kind", -1, 1, NEWS_CLUB_STORY, 64, nullptr, false},
      {"dated the very day", 2, 2, NEWS_PLAYER_UNHAPPY, 10, &day90, true},
      {"dated before the day asked", 2, 2, NEWS_PLAYER_UNHAPPY, 10, &day91, false},
      {"of another club", 2, 1, NEWS_PLAYER_UNHAPPY, 10, nullptr, false},
      {"without a person, asked without one", -1, 3, NEWS_PLAYER_PRAISE, 43, nullptr, true},
      {"without a person, asked with one", 3, 3, NEWS_PLAYER_PRAISE, 43, nullptr, false},
      {"of any type", 2, 2, -1, 10, &day90, true},
      {"of any type, too old", 2, 2, -1, 10, &day91, false},
      {"without a club", 2, -1, NEWS_PLAYER_UNHAPPY, 10, nullptr, false},
  };
  // The -1 of a case must become a null pointer here, because person(-1) or club(-1) would index
  // before the table.
  for (const Case& c : cases)
    EXPECT_EQ(media->find_story(c.person < 0 ? nullptr : person(c.person), c.club < 0 ? nullptr : club(c.club),
                                c.type, c.kind, c.since),
              c.found)
        << c.what;
}

TEST_F(MediaStore, ThePersonQueriesReadHisStories) {
  EXPECT_FALSE(media->person_mentioned(person(1)));
  EXPECT_FALSE(media->find_person_criticised(person(1)));
  EXPECT_EQ(media->find_person_value(person(1)), 0);
  EXPECT_EQ(media->find_person_value(nullptr), 0);
  media->add_story(person(1), club(1), NEWS_PLAYER_PRAISE, 43, ANSWER_NONE);
  // Kind 82 is added before kind 8 on purpose: a look-up in order of arrival would return 82,
  // where the sorted table gives 8.
  media->add_story(person(1), club(1), NEWS_PLAYER_UNHAPPY, 82, ANSWER_NEGATIVE);
  media->add_story(person(1), club(1), NEWS_PLAYER_UNHAPPY, 8, ANSWER_NONE);
  media->add_story(person(9), club(1), NEWS_PLAYER_UNHAPPY, 30, ANSWER_NONE);
  EXPECT_TRUE(media->person_mentioned(person(1)));
  EXPECT_FALSE(media->person_mentioned(person(2)));
  EXPECT_TRUE(media->find_person_criticised(person(1)));
  EXPECT_FALSE(media->find_person_criticised(person(9)));
  EXPECT_EQ(media->find_person_value(person(1)), 8);  // the first in table order: kind 8 sorts before 82
  EXPECT_EQ(media->find_person_value(person(9)), 0);  // no club
}

// An ordinary story is kept through day 100 and dropped on day 101. A club story's limit is 40
// plus the draw: at age 45 a draw of 5 gives 45 and keeps it, while 4 gives 44 and drops it.
TEST_F(MediaStore, StoriesExpireAfterAHundredDaysAndClubStoriesAfterFortyToSeventyNine) {
  struct Case {
    int32_t type;
    int age;      // days since it ran
    int32_t draw; // the club story's random(40)
    bool kept;
  };
  const Case cases[] = {{NEWS_PLAYER_UNHAPPY, 100, -1, true}, {NEWS_PLAYER_UNHAPPY, 101, -1, false},
                        {NEWS_CLUB_STORY, 45, 5, true},       {NEWS_CLUB_STORY, 45, 4, false},
                        {NEWS_CLUB_STORY, 79, 39, true},      {NEWS_CLUB_STORY, 80, 39, false}};
  for (const Case& c : cases) {
    create_media();
    // The story is dated by moving the clock back before adding it. With today at day 150, even
    // the age of 101 gives day 49, which stays within the year.
    current_date.set(150 - c.age, 2001);
    media->add_story(person(1), club(1), c.type, 60, ANSWER_NONE);
    current_date.set(150, 2001);
    RANDOM_SCRIPT script;
    if (c.draw >= 0) script.answers = {c.draw};
    set_random_script(&script);
    media->expire_stories();
    set_random_script(nullptr);
    EXPECT_EQ(media->stories().size(), c.kept ? 1u : 0u) << c.type << " " << c.age;
    // A club story takes exactly one draw and the other types take none, so expiry does not
    // disturb the random sequence for them.
    EXPECT_EQ(script.log.size(), c.draw >= 0 ? 1u : 0u);
  }
}

// Up to 6250 the outlet comes from a draw of 4, above that from a draw of 100 with uneven bands.
// The high cases sit on band edges: 7 gives kind 3 but 8 gives 5, 14 still gives 5 but 15 gives 2,
// and 59 gives 0 but 60 gives 1.
TEST_F(MediaStore, AStoryAboutAPlayerRunsInAnOutletOfHisStanding) {
  allocate_table(db_players, 1);
  db_player_count = 1;
  // The fixture leaves people without a player record, so person 0 is linked to the single one
  // allocated here, whose reputation each case changes.
  person(0)->player_data = 0;
  struct Case {
    int16_t home_reputation;
    int32_t draw;
    int kind;
  };
  const Case cases[] = {{6250, 2, 2}, {6250, 3, 4}, {6251, 0, 6},
                        {6251, 7, 3},  {6251, 8, 5},  {6251, 14, 5}, {6251, 15, 2},
                        {6251, 40, 0}, {6251, 59, 0}, {6251, 60, 1}, {6251, 99, 1}};
  for (const Case& c : cases) {
    db_players[0].home_reputation = c.home_reputation;
    RANDOM_SCRIPT script;
    script.answers = {c.draw};
    set_random_script(&script);
    EXPECT_EQ(pick_story_outlet_kind(person(0)), c.kind) << c.home_reputation << " " << c.draw;
    set_random_script(nullptr);
    ASSERT_EQ(script.log.size(), 1u);
    // The range is checked as well as the result, since a scripted answer alone would not show
    // which of the two draws was made.
    EXPECT_EQ(script.log[0].range, c.home_reputation > 6250 ? 100 : 4);
  }
}

class MediaMember : public MediaStore {
 protected:
  TempDir dir;
  // An earlier save is deleted first, so the bytes returned can only come from this call.
  std::vector<uint8_t> saved() {
    const std::string save = dir.file("game.sav");
    std::remove(save.c_str());
    EXPECT_EQ(media->save_to_disk(save.c_str()), 1);
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(zread_member(save.c_str(), MEDIA_MEMBER, 1 << 20, bytes));
    return bytes;
  }
};

// The eight bytes are the two row counts of four bytes each, both zero, with no rows after them.
TEST_F(MediaMember, TwoEmptyTablesAreEightZeroBytesAndLoadBack) {
  const std::vector<uint8_t> bytes = saved();
  EXPECT_EQ(bytes, std::vector<uint8_t>(8, 0));
  MEDIA loaded(dir.file("game.sav").c_str());
  EXPECT_TRUE(loaded.stories().empty());
  EXPECT_TRUE(loaded.interests().empty());
}

// The rows are added out of order, and the loaded store must write the same bytes again, which
// covers the order of both tables as well as their fields.
TEST_F(MediaMember, TheMemberRoundTripsByteForByte) {
  media->add_transfer_interest(person(3), club(1), 2500000, 1.75);
  media->add_transfer_interest(person(1), club(2), 900000, 0.5);
  media->add_story(person(4), club(0), NEWS_PLAYER_PRAISE, 43, ANSWER_POSITIVE);
  media->add_story(nullptr, club(2), NEWS_CLUB_STORY, 90, ANSWER_NONE);
  const std::vector<uint8_t> bytes = saved();
  EXPECT_EQ(bytes.size(), 4 + 2 * sizeof(TRANSFER_INTEREST) + 4 + 2 * sizeof(MEDIA_STORY));
  MEDIA loaded(dir.file("game.sav").c_str());
  EXPECT_EQ(loaded.member_bytes(), bytes);
}

TEST_F(MediaMember, ADamagedMemberEmptiesBothTablesWithAReport) {
  media->add_transfer_interest(person(3), club(1), 2500000, 1.75);
  media->add_story(person(4), club(0), NEWS_PLAYER_PRAISE, 43, ANSWER_POSITIVE);
  const std::vector<uint8_t> good = media->member_bytes();
  // Offset of the first story: the interest count, the one interest and the story count come
  // before it. The story count itself is therefore at kStory - 4.
  constexpr std::size_t kStory = 4 + sizeof(TRANSFER_INTEREST) + 4;
  struct Case {
    const char* what;
    std::size_t size;  // 0 the whole member
    std::size_t at;    // where the value is written, with size -1 no change
    int32_t value;
    int width;
  };
  // The values sit just outside what is allowed: people run from 0 to 9, so kPeople is the first
  // bad index, and a count of 3 or 2 promises more rows than the single one present.
  const Case cases[] = {
      {"a negative interest count", 0, 0, -1, 4},
      {"more interests than the member holds", 0, 0, 3, 4},
      {"a person past the people", 0, 4, kPeople, 4},
      {"a club past the clubs", 0, 8, kClubs, 4},
      {"a rumour state of 3", 0, 4 + 16, 3, 1},
      {"a negative story count", 0, kStory - 4, -1, 4},
      {"more stories than the member holds", 0, kStory - 4, 2, 4},
      {"an unknown news type", 0, kStory + 18, 3038, 4},
      {"an answer of 4", 0, kStory + 16, 4, 1},
      {"a story club below -1", 0, kStory + 12, -2, 4},
      {"a byte short", good.size() - 1, 0, 0, 0},
      {"a byte over", good.size() + 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    // A size of 0 means the full length. Growing by one appends a zero byte, which must be refused
    // although every row before it is valid.
    bytes.resize(c.size ? c.size : good.size());
    // Only the first bytes of the value are copied, so a width of 1 writes its low byte on a
    // little-endian machine. A width of 0 leaves the bytes alone, for the cases that change only
    // the length.
    if (c.width) std::memcpy(bytes.data() + c.at, &c.value, static_cast<std::size_t>(c.width));
    BoxRecorder boxes;
    MEDIA fresh;
    // The store starts with a story of its own, so the empty tables below prove that a failed load
    // clears what was there.
    fresh.add_story(person(1), club(1), NEWS_PLAYER_UNHAPPY, 1, ANSWER_NONE);
    EXPECT_EQ(fresh.load_member(bytes.data(), bytes.size()), 0) << c.what;
    EXPECT_EQ(boxes.count(), 1u) << c.what;
    EXPECT_TRUE(fresh.stories().empty()) << c.what;
    EXPECT_TRUE(fresh.interests().empty()) << c.what;
  }
}

}  // namespace
