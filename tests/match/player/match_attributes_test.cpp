// Match attributes, position fit, skill bounds and action skills of a reference player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "player_world.h"
#include "state/game_globals.h"

namespace {

class MatchAttributes : public PlayerWorld {
 protected:
  // A central midfielder with no captain on the sheet, no off day and no occasion.
  MATCH_PLAYER& reference(int ability = 150) {
    PLAYER& d = db_players[5];
    d.current_ability = d.potential_ability = int16_t(ability);
    d.midfielder = 16;
    d.attacking_midfielder = 10;
    d.centre = 18;
    d.value_66 = 10;
    d.technique = 15;
    d.jumping = 12;
    d.flair = 10;
    d.agility = 10;
    d.pace = 10;
    d.crossing = 0;
    d.decisions = 0;
    engine->side_stats[0].captain = 255;
    MATCH_PLAYER& p = put(0, 5, 5, 4, 5, POSITION_MIDFIELDER | POSITION_CENTRE);
    p.form = 12;
    p.occasion = 0;
    p.off_day_draw = 0;
    p.off_day_severity = 0;
    p.feeling_for_club = 10;
    p.feeling_for_opponent = 0;
    return p;
  }
};

TEST_F(MatchAttributes, HeavyPitchSlowsAPlayerWithoutSoftCap) {
  MATCH_PLAYER& p = reference();
  PLAYER& d = db_players[5];
  d.work_rate = 15;
  d.strength = 15;
  d.pace = 20;
  engine->pitch_condition = 8;
  p.compute_match_attributes();
  EXPECT_NEAR(p.match_attributes[ATTR_PACE], 17.0f * 2 / 3 + 0.2f, 1e-4);   // 11.53
  engine->pitch_condition = 0;
  p.compute_match_attributes();
  EXPECT_NEAR(p.match_attributes[ATTR_PACE], std::pow(20.0f * 2 / 3 + 0.2f - 12, 1.25f) + 12, 1e-4);
}

TEST_F(MatchAttributes, SoftCapsOnlyForHighClass) {
  MATCH_PLAYER& p = reference(160);   // match ability 160
  db_players[5].crossing = 20;
  p.compute_match_attributes();
  EXPECT_EQ(+p.match_ability, 160);
  EXPECT_NEAR(p.match_attributes[ATTR_CROSSING], 21.66f, 0.01f);
  db_players[5].crossing = 5;         // 17 stays 17
  p.compute_match_attributes();
  EXPECT_NEAR(p.match_attributes[ATTR_CROSSING], 17.0f, 1e-4);
  MATCH_PLAYER& q = reference(120);   // match ability 140
  db_players[5].crossing = 20;        // below 151 no cap: (140 + 40) / 10 stays 18
  q.compute_match_attributes();
  EXPECT_EQ(+q.match_ability, 140);
  EXPECT_NEAR(q.match_attributes[ATTR_CROSSING], 18.0f, 1e-4);
}

TEST_F(MatchAttributes, VeteranKeepersKeepPartOfTheirReflexesAndAgility) {
  struct Row {
    int age;
    float share;
  };
  db_players[5].reflexes = 20;
  db_players[5].agility = 10;
  for (const Row r : {Row{30, 1.0f}, Row{38, 0.9f}, Row{40, 0.8f}}) {
    db_staff[5].age = int16_t(r.age);
    MATCH_PLAYER& p = reference();
    p.compute_match_attributes();
    EXPECT_NEAR(p.match_attributes[ATTR_AGILITY], 10 * r.share * 0.5f + 0.2f, 1e-4) << r.age;
    EXPECT_NEAR(p.match_attributes[ATTR_REFLEXES], (155 + 2 * 20 * r.share) * 0.1f, 1e-3) << r.age;
  }
}

TEST_F(MatchAttributes, ReferencePlayerFitBoundsAndSkills) {
  MATCH_PLAYER& p = reference();
  DrawScript draws;
  p.compute_action_skills(0);
  EXPECT_EQ(+p.match_ability, 155);
  // Fit: -1.5 x (20 - 16) + (18 - 20) = -8, by 1.079 - 0.0395 x 10.
  EXPECT_EQ(+p.position_fit, -5);
  EXPECT_EQ(+p.skill_bounds[0], 10);   // pace 6.87 + 4
  EXPECT_EQ(+p.skill_bounds[1], 17);   // decisions 15.5 + 2
  EXPECT_EQ(+p.skill_bounds[5], 5);    // (10 + 0.25 x (12 - 10))^2 x 0.05 = 5.51
  EXPECT_EQ(+p.skill_bounds[9], 10);   // agility 5.2 + 5
  for (int8_t b : p.skill_bounds) EXPECT_GE(b, 2);
  EXPECT_EQ(+p.action_skills[13], 5 * -5 + 225 + 150 / 2);   // R(technique 15)
  EXPECT_EQ(+p.action_skills[21], 3 * 72 + 36);              // 3.5 x S(jumping 12) = 252
  EXPECT_EQ(+p.action_skills[44], 5 * -5 + 225 + 200);       // 400 raw
  EXPECT_EQ(+p.action_skills[37], 5 * -5 + 225 + 100);       // 200 raw
  EXPECT_EQ(+p.action_skills[20], 98);    // 1.8 x (R(balance 0.2) + R(agility 5.2)) / 2 + 50
  EXPECT_EQ(+p.action_skills[12], 256);   // -25 + 225 + S(technique 15) 113 / 2
  EXPECT_EQ(+p.action_skills[4], 413);    // 3q + 418 + 0.13 x (R(balance 0.2) + R(heading 15.5)) / 2
  EXPECT_EQ(+p.action_skills[6], 388);    // 2.1 x R(crossing 15.5) + 2.5q + 75
  EXPECT_EQ(+p.action_skills[15], 177);   // 2.25 x (52 + 2 + 2 + 150) / 4 + 2.5q + 75
  EXPECT_EQ(+p.action_skills[39], 228);   // 7q + 210 + 0.775 x (155 + K 1 + 52) / 3
  EXPECT_EQ(+p.action_skills[41], 330);   // 10q + 250 + 2.5 x (155 + 1 + 2) / 3
  EXPECT_EQ(+p.action_skills[59], 24);    // 3.5 x (S(0.2) + S(5.2)) / 2
  // The draws were renewed from the bounds.
  EXPECT_FALSE(draws.log().empty());
}

// The shot kinds' skills by finishing 10, 14 and 18 (match ability 140, so no soft cap),
// technique 15, passing 14, flair 10, strength 0.2 and a fit of -5: the kinds 22..29 move
// by 0.13 of the raw value around 3q + 418, the close-range finish by half of it.
TEST_F(MatchAttributes, ShotSkillsByFinishing) {
  struct Row {
    int finishing_byte;
    int s22, s24, s25, s26, s28, s29, s58;
  };
  for (const Row r : {Row{-20, 416, 416, 419, 417, 416, 409, 250}, Row{0, 421, 419, 421, 419, 417, 412, 258},
                      Row{20, 426, 421, 424, 421, 419, 414, 266}}) {
    MATCH_PLAYER& p = reference(120);
    db_players[5].finishing = int8_t(r.finishing_byte);
    p.compute_action_skills(0);
    ASSERT_EQ(+p.position_fit, -5);
    EXPECT_FLOAT_EQ(p.match_attributes[ATTR_FINISHING], (140.0f + 2.0f * float(r.finishing_byte)) * 0.1f);
    const int16_t* s = p.action_skills;
    EXPECT_EQ(+s[22], r.s22) << r.finishing_byte;   // R(finishing)
    EXPECT_EQ(+s[23], r.s22) << r.finishing_byte;
    EXPECT_EQ(+s[24], r.s24) << r.finishing_byte;   // (S(technique) + R(finishing)) / 2
    EXPECT_EQ(+s[25], r.s25) << r.finishing_byte;   // (R(finishing) + R(technique)) / 2
    EXPECT_EQ(+s[26], r.s26) << r.finishing_byte;   // (S2(technique) + R2(finishing) + R(passing)) / 5
    EXPECT_EQ(+s[27], r.s26) << r.finishing_byte;
    EXPECT_EQ(+s[28], r.s28) << r.finishing_byte;   // (U + S(flair)) / 6
    EXPECT_EQ(+s[29], r.s29) << r.finishing_byte;   // (R(finishing) + R(strength)) / 2
    EXPECT_EQ(+s[58], r.s58) << r.finishing_byte;   // 5q + 225 + (R2(finishing) + 300) / 10
  }
}

TEST_F(MatchAttributes, PositionFitByLineAndSide) {
  struct Row {
    uint16_t code;
    uint8_t keeper, defender, midfielder, attacking, left, centre;
    int fit;
  };
  // q by 1.079 - 0.0395 x 10, truncated
  for (const Row r : {Row{POSITION_GOALKEEPER, 20, 1, 1, 1, 1, 1, 0},
                      Row{POSITION_GOALKEEPER, 10, 1, 1, 1, 1, 1, -13},                 // 2 x 10 - 40
                      Row{POSITION_MIDFIELDER | POSITION_CENTRE, 1, 1, 4, 2, 1, 20, -16},  // -1.5 x 16
                      Row{POSITION_DEFENDER | POSITION_LEFT, 1, 20, 1, 1, 15, 1, -3}}) { // 15 - 20
    MATCH_PLAYER& p = reference();
    PLAYER& d = db_players[5];
    d.goalkeeper = r.keeper, d.defender = r.defender, d.midfielder = r.midfielder;
    d.attacking_midfielder = r.attacking, d.left_side = r.left, d.centre = r.centre;
    engine->formations[0].set_position(5, r.code);
    p.compute_action_skills(0);
    EXPECT_EQ(+p.position_fit, r.fit) << std::hex << r.code;
  }
}

// The kept action skills stay equal to a fresh working-out after each edit of what they
// are worked from, and a repeat with nothing changed gives the same values again.
TEST_F(MatchAttributes, KeptActionSkillsFollowEveryChange) {
  struct Edit {
    const char* what;
    void (*apply)(KV3_MATCH_ENGINE& engine, MATCH_PLAYER& p, PLAYER& d);
  } edits[] = {
      {"nothing", [](KV3_MATCH_ENGINE&, MATCH_PLAYER&, PLAYER&) {}},
      {"form", [](KV3_MATCH_ENGINE&, MATCH_PLAYER& p, PLAYER&) { p.form = 17; }},
      {"position rating", [](KV3_MATCH_ENGINE&, MATCH_PLAYER&, PLAYER& d) { d.midfielder = 9; }},
      {"side rating", [](KV3_MATCH_ENGINE&, MATCH_PLAYER&, PLAYER& d) { d.centre = 7; }},
      {"attribute", [](KV3_MATCH_ENGINE&, MATCH_PLAYER&, PLAYER& d) { d.technique = 4; }},
      {"slot code", [](KV3_MATCH_ENGINE& e, MATCH_PLAYER&, PLAYER&) {
         e.formations[0].set_position(5, POSITION_DEFENDER | POSITION_LEFT);
       }},
  };
  MATCH_PLAYER& p = reference();
  DrawScript draws;
  p.compute_action_skills(1);
  for (const Edit& edit : edits) {
    edit.apply(*engine, p, db_players[5]);
    engine->out_of_position[0] = 0;
    p.compute_action_skills(1);
    ASSERT_TRUE(engine->action_skill_memo[0][5].valid) << edit.what;
    const int16_t fit = p.position_fit;
    int16_t skills[MATCH_ACTION_SKILLS];
    int8_t bounds[MATCH_SKILL_DRAWS];
    std::copy(std::begin(p.action_skills), std::end(p.action_skills), skills);
    std::copy(std::begin(p.skill_bounds), std::end(p.skill_bounds), bounds);
    const uint8_t counted = engine->out_of_position[0];
    engine->action_skill_memo[0][5].valid = false;
    engine->out_of_position[0] = 0;
    p.compute_action_skills(1);
    EXPECT_EQ(p.position_fit, fit) << edit.what;
    EXPECT_TRUE(std::equal(std::begin(skills), std::end(skills), p.action_skills)) << edit.what;
    EXPECT_TRUE(std::equal(std::begin(bounds), std::end(bounds), p.skill_bounds)) << edit.what;
    EXPECT_EQ(engine->out_of_position[0], counted) << edit.what;
  }
}

TEST_F(MatchAttributes, NoCaptainNoCaptainEffect) {
  MATCH_PLAYER& p = reference();
  p.compute_match_attributes();
  const float alone = p.match_attributes[ATTR_WORK_RATE];
  // A captain of great leadership lifts the work rate through E.
  db_players[6].influence = 20;
  db_players[6].work_rate = 20;
  MATCH_PLAYER& captain = put(0, 6, 6, 4, 6, POSITION_MIDFIELDER | POSITION_CENTRE_LEFT);
  (void)captain;
  engine->side_stats[0].captain = 6;
  p.compute_match_attributes();
  EXPECT_GT(p.match_attributes[ATTR_WORK_RATE], alone);
  engine->side_stats[0].captain = 255;
  p.compute_action_skills(0);
  EXPECT_EQ(p.match_attributes[ATTR_WORK_RATE], alone);
  EXPECT_EQ(+p.position_fit, -5);
}

TEST_F(MatchAttributes, LeadershipFromReputationInfluenceAndStatus) {
  MATCH_PLAYER& p = reference();
  db_staff[5].club_job_date = current_date;   // no time at the club
  db_players[5].world_reputation = 6000;   // (6000 - 5000) x 0.002 + 1.5 = 3.5
  db_players[5].influence = 10;
  // No contract: d 0; g 0: 3.5 + 10 - 0.5 + 0.5
  EXPECT_EQ(p.get_leadership(), 13);
  db_players[5].world_reputation = 0;      // clamped at -4
  EXPECT_EQ(p.get_leadership(), 6);
}

}  // namespace
