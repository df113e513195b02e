// Attribute names, the rating curve and its goalkeeper rules, and the damped adjustment.
#include "database/attributes.h"

#include <string>

#include "small_world.h"
#include "support/boxes.h"

// An ability and a signed stored value pass through the rating curve to give a figure from 1 to
// 20, and the attribute getters either use that curve or hand back the stored number, depending on
// the code asked for. The tests write straight into the small world's records, then read them
// through the getters. Refused calls return a marker value and raise a message box, which a
// recorder collects for checking.
TEST(RatingCurve, ScaleConversions) {
  struct Case {
    double a;
    int v;
    int expected;
  } cases[] = {
      {100, 50, 20}, {100, -50, 7}, {10, 50, 13}, {0, 0, 7}, {0, -100, 1}, {-300, 0, 1}, {200, 0, 20}, {100, 0, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a * 1000 + c.v);
    EXPECT_EQ(rating_curve(c.a, c.v), c.expected);
  }
}

class Attributes : public SmallWorld {};

TEST_F(Attributes, GoalkeeperRulesPickTheAbility) {
  PLAYER* p = player(1);
  // With ability 100 a tenth is 10, and the curve gives 20 for (100, 50) but 13 for (10, 50), so
  // the result shows which ability was used.
  p->current_ability = 100;
  struct Case {
    int goalkeeper;
    int code;
    int8_t stored;
    int expected;
  } cases[] = {
      {1, 8, 50, 20},    // crossing, outfield: full ability
      {20, 8, 50, 13},   // crossing of a pure goalkeeper: a tenth
      {19, 8, 50, 20},
      {1, 14, 50, 13},   // handling of an outfield player: a tenth
      {15, 14, 50, 20},  // handling at goalkeeper rating 15: full
      {20, 18, 50, 20},  // long shots always full
      {20, 4, -50, 7},   // anticipation: plain curve
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goalkeeper * 100 + c.code);
    p->goalkeeper = static_cast<uint8_t>(c.goalkeeper);
    // All four fields share one value, so only the code and the goalkeeper rating can change the
    // outcome.
    p->crossing = p->handling = p->long_shots = p->anticipation = c.stored;
    EXPECT_EQ(player_attribute_value(person(1), c.code), c.expected);
  }
}

TEST_F(Attributes, RawValuesComeBackUnchanged) {
  // 25 lies above the curve's top of 20, so any conversion or limit would show.
  player(1)->pace = 25;
  person(1)->determination = 17;
  EXPECT_EQ(player_attribute_value(person(1), 21), 25);
  EXPECT_EQ(player_attribute_value(person(1), 10), 17);
  person(1)->adaptability = 4;
  db_non_players[1].current_ability = 100;
  db_non_players[1].tactical_knowledge = -50;
  EXPECT_EQ(staff_attribute_value(person(1), 1), 4);
  // This code does go through the curve: ability 100 with -50 gives 7.
  EXPECT_EQ(staff_attribute_value(person(1), 11), 7);
}

TEST_F(Attributes, FailuresGiveMinusOneWithTheirLines) {
  BoxRecorder boxes;
  EXPECT_EQ(player_attribute_value(nullptr, 1), 0xFF);
  EXPECT_EQ(player_attribute_value(person(1), 32), 0xFF);
  person(2)->player_data = NO_LINK;
  EXPECT_EQ(player_attribute_value(person(2), 1), 0xFF);
  EXPECT_EQ(staff_attribute_value(person(1), 13), 0xFF);
  // Boxes are kept in call order, so text 2 belongs to the person without a playing record and
  // text 3 to the staff code; the assert guards the indexing.
  ASSERT_EQ(boxes.count(), 4u);
  EXPECT_NE(boxes.texts()[0].find("17690"), std::string::npos);
  EXPECT_NE(boxes.texts()[2].find("17722"), std::string::npos);
  EXPECT_NE(boxes.texts()[3].find("18005"), std::string::npos);
}

TEST_F(Attributes, NamesLongAndShort) {
  char buffer[100];
  ASSERT_EQ(player_attribute_name(5, buffer, sizeof buffer, 0), 1);
  EXPECT_STREQ(buffer, "Balance");
  ASSERT_EQ(player_attribute_name(19, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "Mar");
  ASSERT_EQ(staff_attribute_name(2, buffer, sizeof buffer, 1), 1);
  EXPECT_STREQ(buffer, "CGk");
  BoxRecorder boxes;
  // A size of 99 is refused where 100 was accepted, although the name itself would fit.
  EXPECT_EQ(player_attribute_name(5, buffer, 99, 0), 0);
  EXPECT_EQ(staff_attribute_name(0, buffer, sizeof buffer, 0), 0);
  EXPECT_EQ(boxes.count(), 2u);
}

TEST_F(Attributes, AdjustmentStaysOnTheScale) {
  PLAYER* p = player(1);
  p->morale = 10;
  // The result tells whether the value moved: a zero change gives 0, as do a rise at 20 and a fall
  // at 1.
  EXPECT_EQ(adjust_player_attribute(person(1), 0, 0), 0);
  p->morale = 20;
  EXPECT_EQ(adjust_player_attribute(person(1), 5, 0), 0);
  EXPECT_EQ(p->morale, 20);
  p->morale = 1;
  EXPECT_EQ(adjust_player_attribute(person(1), -5, 0), 0);
  EXPECT_EQ(p->morale, 1);
  p->morale = 5;
  EXPECT_EQ(adjust_player_attribute(person(1), 3, 0), 1);
  EXPECT_EQ(p->morale, 8);  // below 10 nothing damps the rise
}
