// Playing-position texts in the four styles.
#include "database/position_text.h"

#include <gtest/gtest.h>

#include <string>

#include "database/player.h"
#include "support/boxes.h"

namespace {
// Checks the text position_name makes from a player's ratings in four styles, and the arguments it
// refuses. Players are built by rated() and passed through text(), which also requires the call to
// succeed.
PLAYER rated(std::initializer_list<std::pair<uint8_t PLAYER::*, uint8_t>> ratings) {
  PLAYER p{};
  // Ratings not listed stay 0 from the empty initializer, so a case depends only on the ones it
  // names.
  for (auto& r : ratings) p.*(r.first) = r.second;
  return p;
}

std::string text(const PLAYER& p, int style) {
  char buffer[100];
  EXPECT_EQ(position_name(&p, buffer, sizeof buffer, style), 1);
  return buffer;
}
}  // namespace

TEST(PositionText, StylesOfTellingPlayers) {
  // In the "D/M" row ratings of 12 count, while the sweeper's 11 adds nothing. A side can change
  // the word itself: attacker 17 alone is "S", but with right side 15 it is "F R". With no
  // position high enough, only the side is left, and style 3, which omits sides, is empty.
  struct Case {
    PLAYER player;
    const char* style[4];
  } cases[] = {
      {rated({{&PLAYER::defender, 16}, {&PLAYER::defensive_midfielder, 15}, {&PLAYER::right_side, 18}, {&PLAYER::centre, 15}}),
       {"D/DM RC", "Defender/Defensive Midfielder (Right/Centre)", "Defender/Defensive Midfielder", "C A"}},
      {rated({{&PLAYER::midfielder, 15}, {&PLAYER::attacking_midfielder, 15}}), {"AM", "Attacking Midfielder", "Attacking Midfielder", "F"}},
      {rated({{&PLAYER::midfielder, 15}, {&PLAYER::attacking_midfielder, 15}, {&PLAYER::defensive_midfielder, 15}}),
       {"DM", "Defensive Midfielder", "Defensive Midfielder", "D"}},
      {rated({{&PLAYER::attacker, 17}}), {"S", "Striker", "Striker", "H"}},
      {rated({{&PLAYER::attacker, 17}, {&PLAYER::right_side, 15}}), {"F R", "Forward (Right)", "Forward", "G A"}},
      {rated({{&PLAYER::goalkeeper, 20}, {&PLAYER::centre, 18}}), {"GK", "Goalkeeper", "Goalkeeper", "A"}},
      {rated({{&PLAYER::defender, 12}, {&PLAYER::midfielder, 12}, {&PLAYER::sweeper, 11}}),
       {"D/M", "Defender/Midfielder", "Defender/Midfielder", "C"}},
      {rated({{&PLAYER::defender, 9}, {&PLAYER::left_side, 16}}), {"L", "Left", "", "B"}},
  };
  for (const Case& c : cases)
    for (int style = 1; style <= 4; ++style) {
      SCOPED_TRACE(c.style[0]);
      EXPECT_EQ(text(c.player, style), c.style[style - 1]) << "style " << style;
    }
}

TEST(PositionText, CapacityAndMissingArguments) {
  PLAYER p = rated({{&PLAYER::attacker, 17}});
  char buffer[30];
  BoxRecorder boxes;
  // 30 bytes is the least that is accepted, whatever the length of the text: even "S" is refused
  // with 29.
  EXPECT_EQ(position_name(&p, buffer, 29, 1), 0);
  EXPECT_EQ(position_name(nullptr, buffer, 30, 1), 0);
  EXPECT_EQ(position_name(&p, nullptr, 30, 1), 0);
  EXPECT_EQ(boxes.count(), 3u);
  EXPECT_EQ(position_name(&p, buffer, 30, 1), 1);
  EXPECT_STREQ(buffer, "S");
}
