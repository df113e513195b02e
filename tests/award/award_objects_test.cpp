// The award objects: the month slots, the places of a year result and what they earn, and
// the places of a team with the players who move over for a newcomer.
#include <gtest/gtest.h>

#include "award/month_award.h"
#include "award/team_award.h"
#include "award/year_award.h"
#include "award_world.h"
#include "platform/llist.h"

namespace {
class AwardObjects : public AwardWorld {
 protected:
  void SetUp() override {
    AwardWorld::SetUp();
    create_staff_records();
    create_award_manager();
  }
  // A player of the club whose position ratings give him the roles and sides.
  PLAYER* positioned(int i, int c, int defender, int right, int centre) {
    STAFF* s = person(i);
    s->club = c;
    PLAYER* p = player(i);
    p->defender = static_cast<uint8_t>(defender);
    p->right_side = static_cast<uint8_t>(right);
    p->centre = static_cast<uint8_t>(centre);
    return p;
  }
};

TEST_F(AwardObjects, ASeasonOfMonthsFromAugustToMayHasTenSlots) {
  MONTH_AWARD m(7, 4, 4, 5000, 1500, kLeague, 7, 2000, 4, 2001, 1);
  ASSERT_EQ(m.months_in_use(), 10);
  EXPECT_EQ(+m.month_data(0).month, 7);
  EXPECT_EQ(+m.month_data(0).year, 2000);
  EXPECT_EQ(+m.month_data(9).month, 4);
  EXPECT_EQ(+m.month_data(9).year, 2001);
  // A June winner finds no slot; March's is kept with his club.
  m.set_winner(person(1), club(1), 5, 2001);
  m.set_winner(person(2), club(2), 2, 2001);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(+m.month_data(i).person, i == 7 ? 2 : -1) << i;
  EXPECT_EQ(+m.month_data(7).club, 2);
  // The same year changes nothing; a new year moves every slot on and clears it.
  m.new_season(2000);
  EXPECT_EQ(+m.month_data(7).person, 2);
  m.new_season(2001);
  EXPECT_EQ(+m.month_data(0).year, 2001);
  EXPECT_EQ(+m.month_data(9).year, 2002);
  EXPECT_EQ(+m.month_data(7).person, -1);
}

TEST_F(AwardObjects, SecondAndThirdPlacesTakeThreeQuartersAndHalf) {
  YEAR_AWARD award(7, 0, 0, 8000, 5000, AWARD_NO_COMP, 1, nullptr, 0, 1);
  const STAFF* people[3] = {person(1), nullptr, person(3)};
  const CLUB* clubs[3] = {club(1), nullptr, club(3)};
  for (int i : {1, 3}) {
    person(i)->nationality = 0;
    *player(i) = PLAYER{};
    player(i)->id = i;
  }
  award.set_result(make_year_result(2001, people, clubs, nullptr), 0);
  // The empty second place does not keep the third from his reward.
  EXPECT_EQ(+player(1)->world_reputation, 5000);
  EXPECT_EQ(+player(1)->current_reputation, 8000);  // the home value
  EXPECT_EQ(+player(1)->home_reputation, 8000);     // in his own nation: the home value
  EXPECT_EQ(+player(3)->world_reputation, 2500);
  EXPECT_EQ(+player(3)->current_reputation, 4000);
  // A second result: the second place gets 6000 and 3750.
  const STAFF* next[3] = {person(3), person(1), nullptr};
  *player(1) = PLAYER{};
  player(1)->id = 1;
  award.set_result(make_year_result(2002, next, clubs, nullptr), 0);
  EXPECT_EQ(+player(1)->current_reputation, 6000);
  EXPECT_EQ(+player(1)->world_reputation, 3750);
  // Both results are kept, oldest first, and logged in the staff histories.
  LLIST* past = award.get_past_results();
  ASSERT_NE(past, nullptr);
  ASSERT_EQ(past->count, 2);
  PAST_YEAR_AWARD first{};
  std::memcpy(&first, past->first->data, sizeof first);
  EXPECT_EQ(+first.year, 2001);
  EXPECT_EQ(+first.places[1].person, -1);
  past->clear();
  delete past;
  EXPECT_EQ(staff_records->person_entries(1, LOG_AWARDS).size(), 2u);
}

TEST_F(AwardObjects, APlayerInAPlaceHeFitsMovesOverForANewcomer) {
  TEAM_AWARD team(7, 7, 7, 6500, 2500, kLeague, 1, 0, 1);
  positioned(1, 1, 20, 1, 1);    // a defender of no side: the bench's defender place
  positioned(2, 1, 20, 20, 20);  // a right and central defender
  positioned(3, 1, 20, 20, 1);   // a right back
  team.offer_player(person(1), club(1), 6.0f, 0x0004);
  team.offer_player(person(2), club(1), 7.0f, 0);
  ASSERT_EQ(+team.team().slots[1].person, 2);  // the first place he fits, right back
  ASSERT_EQ(+team.team().slots[13].person, 1);
  // The right back fits no empty place: the man at right back moves to the centre.
  team.offer_player(person(3), club(1), 8.0f, 0);
  EXPECT_EQ(+team.team().slots[1].person, 3);
  EXPECT_EQ(+team.team().slots[3].person, 2);
  EXPECT_EQ(+team.team().filled, 3);
  // Offered again with a better rating, a player keeps his place and takes the rating.
  team.offer_player(person(2), club(1), 9.0f, 0);
  EXPECT_FLOAT_EQ(+team.team().slots[3].rating, 9.0f);
  EXPECT_EQ(+team.team().filled, 3);
  // No club: not placed.
  team.offer_player(person(4), nullptr, 9.0f, 0x0001);
  EXPECT_EQ(+team.team().filled, 3);
}

TEST_F(AwardObjects, AnIncompleteTeamIsKeptRewardedAndAnnounced) {
  TEAM_AWARD team(7, 7, 7, 6500, 2500, kLeague, 1, 0, 1);
  // The seat runs club 0: his two players are told in one item.
  for (int i : {10, 20}) {
    person(i)->club = 0;
    person(i)->nationality = 1;  // foreigners: halfway to the world value
    player(i)->goalkeeper = static_cast<uint8_t>(i == 10 ? 20 : 1);
    player(i)->attacker = static_cast<uint8_t>(i == 20 ? 20 : 1);
    player(i)->centre = 20;
  }
  team.offer_player(person(10), club(0), 7.0f, 0);
  team.offer_player(person(20), club(0), 7.5f, 0);
  team.set_season(2001);
  team.complete_team();
  EXPECT_EQ(+team.team().filled, 0);
  LLIST* past = team.get_past_teams();
  ASSERT_NE(past, nullptr);
  ASSERT_EQ(past->count, 1);
  TEAM_AWARD_BLOCK kept{};
  std::memcpy(&kept, past->first->data, sizeof kept);
  past->clear();
  delete past;
  EXPECT_EQ(+kept.filled, 2);
  EXPECT_EQ(+kept.first.year, 2000);
  EXPECT_EQ(+kept.last.year, 2001);
  EXPECT_EQ(+player(10)->world_reputation, 2500);
  EXPECT_EQ(+player(10)->home_reputation, 6500 / 2 + 2500 / 2);
  EXPECT_EQ(+player(10)->current_reputation, 6500);
  const std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type, NEWS_AWARD);
  EXPECT_EQ(items[0].get_param(4), 2);
  EXPECT_EQ(items[0].get_param(5), 0);
  EXPECT_EQ(items[0].get_param(6), 10);
}
}  // namespace
