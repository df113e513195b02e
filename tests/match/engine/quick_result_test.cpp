// The quick result between the match world's sides: every result field the rules ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "database/attributes.h"
#include "database/index_globals.h"
#include "database/player.h"
#include "match/engine/engine_world.h"
#include "match/match_record.h"

namespace {

class QuickResult : public EngineWorld {
 protected:
  KV3_MATCH_ENGINE& play(int16_t tie_rules, uint8_t home_first_leg = 255, uint8_t away_first_leg = 255) {
    fixture = new_fixture_like(fixture);
    fixture.tie_rules = tie_rules;
    fixture.home_aggregate = home_first_leg;
    fixture.away_aggregate = away_first_leg;
    KV3_MATCH_ENGINE& e = start(true);
    EXPECT_EQ(e.step(1), STEP_OVER);
    return e;
  }
  static FIXTURE new_fixture_like(const FIXTURE& f) {
    FIXTURE out = new_fixture();
    out.comp_id = f.comp_id;
    out.home_id = f.home_id;
    out.away_id = f.away_id;
    out.stadium_id = f.stadium_id;
    out.day = f.day;
    out.year = f.year;
    out.rules = f.rules;
    return out;
  }
};

TEST_F(QuickResult, FillsTheResultFieldsOfEachRulesWord) {
  for (int run = 0; run < 30; ++run) {
    KV3_MATCH_ENGINE& e = play(0);
    ASSERT_TRUE(fixture.is_played());
    EXPECT_LE(fixture.home_half_time, fixture.home_goals);
    EXPECT_LE(fixture.away_half_time, fixture.away_goals);
    EXPECT_EQ(fixture.home_goals, e.side_stats[0].goals);
    EXPECT_EQ(fixture.home_goals_aet, FIXTURE_NO_RESULT);
    for (int s = 0; s < SIDES; ++s)
      for (const MATCH_PLAYER& p : e.players[s]) EXPECT_TRUE(p.rating_mark >= 1 && p.rating_mark <= 10);
  }
  for (int run = 0; run < 30; ++run) {
    play(0x0022);  // extra time, then a shoot-out
    ASSERT_TRUE(fixture.is_played());
    if (fixture.home_goals == fixture.away_goals) {
      ASSERT_NE(fixture.home_goals_aet, FIXTURE_NO_RESULT);
      if (fixture.home_goals_aet == fixture.away_goals_aet) {
        EXPECT_NE(fixture.home_penalties, fixture.away_penalties);  // never level
      }
    } else {
      EXPECT_EQ(fixture.home_goals_aet, FIXTURE_NO_RESULT);
    }
  }
  for (int run = 0; run < 30; ++run) {
    play(0x0002, 1, 1);  // a second leg after 1-1
    ASSERT_TRUE(fixture.is_played());
    const bool extra = fixture.home_goals_aet != FIXTURE_NO_RESULT;
    EXPECT_EQ(fixture.home_aggregate, 1 + (extra ? fixture.home_goals_aet : fixture.home_goals));
    EXPECT_EQ(fixture.away_aggregate, 1 + (extra ? fixture.away_goals_aet : fixture.away_goals));
  }
}

TEST_F(QuickResult, AGoldenGoalPlaysToTheFirstGoalOrMinute120) {
  for (int run = 0; run < 40; ++run) {
    KV3_MATCH_ENGINE& e = play(0x0082);
    if (fixture.home_goals != fixture.away_goals) continue;
    ASSERT_NE(fixture.home_goals_aet, FIXTURE_NO_RESULT);
    const int extra = fixture.home_goals_aet + fixture.away_goals_aet - fixture.home_goals - fixture.away_goals;
    if (e.golden_goal_scored) {
      EXPECT_EQ(extra, 1);
    } else {
      EXPECT_EQ(extra, 0);
      EXPECT_EQ(e.tick, 120);
    }
  }
}

// The strength bands read an attribute on its 1..20 scale, not the byte stored relative to
// the ability: at ability 180 a stored 0 reads 18 (x 1.15 on build-up) and -48 reads 11.
TEST_F(QuickResult, StrengthBandsReadAttributesOnTheirScale) {
  KV3_MATCH_ENGINE& e = start(true);
  MATCH_PLAYER* mid = nullptr;
  for (MATCH_PLAYER& p : e.players[0])
    if (p.on_pitch() && p.player_data && !e.is_goalkeeper(&p)) mid = &p;
  ASSERT_NE(mid, nullptr);
  PLAYER& d = *mid->player_data;
  d.current_ability = 180;
  const int cls = 4;  // a midfielder's weights; the band is the same for every class
  double plain[7], high[7];
  d.passing = -48;
  ASSERT_EQ(player_attribute_value(mid->person, player_attr::PASSING), 11);
  e.player_components(*mid, cls, plain);
  d.passing = 0;
  ASSERT_EQ(player_attribute_value(mid->person, player_attr::PASSING), 18);
  e.player_components(*mid, cls, high);
  EXPECT_NEAR(high[1] / plain[1], 1.15, 1e-9);
}

// The quick result counts its passes, attacks and runs in the side's counters of play (the
// attacks with the tackles, the runs with the headers), and the stored record carries them.
TEST_F(QuickResult, ItsPassesAttacksAndRunsReachTheStoredRecord) {
  seed_random(11);
  KV3_MATCH_ENGINE& e = play(0);
  auto record = std::make_unique<MATCH_RECORD>();
  ASSERT_EQ(MATCH_STATS_STORE::build_record(&e, record.get(), 0), 1);
  EXPECT_EQ(+record->quick, 1);
  for (int s = 0; s < SIDES; ++s) {
    const SIDE_STATS& t = e.side_stats[s];
    // Two passes a phase at least, a phase a minute, 90 minutes.
    EXPECT_GE(t.passes, 180) << s;
    EXPECT_GT(t.passes_completed, 0) << s;
    EXPECT_LE(t.passes_completed, t.passes) << s;
    EXPECT_GT(t.tackles, 0) << s;
    EXPECT_LE(t.tackles_won, t.tackles) << s;
    EXPECT_GT(t.headers, 0) << s;
    EXPECT_LE(t.headers_won, t.headers) << s;
    const TEAM_SHEET& sheet = record->sheets[s];
    EXPECT_EQ(+sheet.passes, t.passes);
    EXPECT_EQ(+sheet.passes_completed, t.passes_completed);
    EXPECT_EQ(+sheet.tackles, t.tackles);
    EXPECT_EQ(+sheet.tackles_won, t.tackles_won);
    EXPECT_EQ(+sheet.headers, t.headers);
    EXPECT_EQ(+sheet.headers_won, t.headers_won);
  }
  // Nobody's own figures were counted: the record shows none for the players.
  for (int s = 0; s < SIDES; ++s)
    for (const MATCH_PLAYER& p : e.players[s]) EXPECT_EQ(+p.passes, 0);
}

// The 1..20 value of a player attribute, written as the byte that reads so (curve fields
// are stored relative to the ability).
void set_attribute(MATCH_PLAYER& p, int code, size_t offset, int value) {
  auto* bytes = reinterpret_cast<uint8_t*>(p.player_data);
  for (int v = -128; v < 128; ++v) {
    bytes[offset] = uint8_t(v);
    if (player_attribute_value(p.person, code) == value) return;
  }
  FAIL() << "no stored byte reads " << value << " for attribute " << code;
}

struct Attribute {
  int code;
  size_t offset;
};
constexpr Attribute kBandAttributes[] = {
    {player_attr::MARKING, 50},      {player_attr::TACKLING, 62},   {player_attr::ANTICIPATION, 30},
    {player_attr::STAMINA, 60},      {player_attr::WORK_RATE, 68},  {player_attr::JUMPING, 46},
    {player_attr::HEADING, 43},      {player_attr::PACE, 54},       {player_attr::ACCELERATION, 27},
    {player_attr::PASSING, 55},      {player_attr::CREATIVITY, 67}, {player_attr::TECHNIQUE, 64},
    {player_attr::DRIBBLING, 38},    {player_attr::OFF_THE_BALL, 51}, {player_attr::TEAMWORK, 63},
    {player_attr::LONG_SHOTS, 49},
};

// Every match skill 10 and condition 9000: each base is (sum + 50) x 0.5 + 90 + k - 100, so
// defending 83, build-up 109.5, attacking 136, goalkeeping 20, aggression 70 (the scripted
// player reaches for nothing), the set pieces 80. Ability 100 adds its class share, Influence
// 9 adds 2 to defending, and attributes of 12 (byte 53 likewise) sit outside every band but
// attacking's: byte 53, Long Shots and Off The Ball x 1.02, the moving sum 48 x 0.95.
TEST_F(QuickResult, PlayerComponentsFollowSkillSumsAbilityAndBands) {
  struct Case {
    int cls;
    std::vector<std::pair<int, int>> attributes;  // code, 1..20 value
    double defending, build_up, attacking;
  } cases[] = {
      {2, {}, 83 + 10 + 2, 109.5 + 1, 137 * 1.02 * 1.02 * 0.95 * 1.02},
      // Defensive midfielder: Work Rate 5, Jumping 16, Heading 5, Pace + Acceleration 8.
      {3,
       {{player_attr::WORK_RATE, 5}, {player_attr::JUMPING, 16}, {player_attr::HEADING, 5}, {player_attr::PACE, 4},
        {player_attr::ACCELERATION, 4}},
       (83 + 2.8 + 2) * 0.95 * 1.02 * 0.95 * 0.9, (109.5 + 1.25) * 0.92 * 0.98,
       (136 + 1.5) * 0.95 * 1.02 * 1.02 * 0.95 * 1.02},
      // Attacking midfielder: Passing 16, Creativity 5, Teamwork 4, the moving sum 76.
      {5,
       {{player_attr::PASSING, 16}, {player_attr::CREATIVITY, 5}, {player_attr::TEAMWORK, 4},
        {player_attr::TECHNIQUE, 16}, {player_attr::PACE, 20}, {player_attr::DRIBBLING, 20},
        {player_attr::ACCELERATION, 20}},
       (83 + 1 + 2) * 1.02, (109.5 + 26) * 1.15 * 0.8 * 1.08 * 0.9, (136 + 11) * 1.02 * 1.02 * 1.08 * 1.02 * 1.05},
      // Forward: Tackling 16, Marking 5, Stamina 16.
      {6, {{player_attr::TACKLING, 16}, {player_attr::MARKING, 5}, {player_attr::STAMINA, 16}},
       (83 + 1 + 2) * 1.05 * 0.95 * 1.05, (109.5 + 10) * 1.02, (136 + 20) * 1.02 * 1.02 * 1.02 * 0.95 * 1.02},
  };
  KV3_MATCH_ENGINE& e = start(true);
  MATCH_PLAYER* p = nullptr;
  for (MATCH_PLAYER& q : e.players[0])
    if (!p && q.on_pitch() && q.player_data && !e.is_goalkeeper(&q)) p = &q;
  ASSERT_NE(p, nullptr);
  p->player_data->goalkeeper = 1;  // outfield attributes read on the full curve
  for (const Case& c : cases) {
    std::fill(std::begin(p->match_attributes), std::end(p->match_attributes), 10.0f);
    p->condition = 9000;
    p->player_data->current_ability = 100;
    p->player_data->influence = 9;
    p->player_data->value_53 = 12;
    for (const Attribute& a : kBandAttributes) set_attribute(*p, a.code, a.offset, 12);
    for (const auto& [code, value] : c.attributes)
      for (const Attribute& a : kBandAttributes)
        if (a.code == code) set_attribute(*p, code, a.offset, value);
    double comp[7];
    e.player_components(*p, c.cls, comp);
    // Goalkeeping at condition 9000 keeps nine tenths of its 30, where the others lose 10 points.
    const double expected[7] = {c.defending, c.build_up, c.attacking, 27, 70, 80, 80};
    for (int k = 0; k < 7; ++k) EXPECT_NEAR(comp[k], expected[k], 1e-9) << "class " << c.cls << " component " << k;
  }
}

// A side of four without playing data, every match skill 10 and condition 9000: keeper,
// central defender, attacking midfielder and forward. Each man's share is added and cut in
// turn (goalkeeping 54 + 5 + 0 + 0 = 59, where the uncut sum would be 60.48), then the
// side is adjusted: the English division's domestic 1.10 on the home build-up, taken again
// at the away side's evaluation, 1.05 build-up and 1.02 attacking for either side, and the
// reputation factors.
TEST_F(QuickResult, EvaluateSideAddsWeightedSharesAndAdjustsBySideAndReputation) {
  struct Case {
    uint8_t side;
    int16_t home_reputation, away_reputation;
    int8_t goals;  // of the evaluated side
    int16_t strengths[7];
  } cases[] = {
      {0, 5000, 5000, 0, {113, 302, 355, 59, 112, 240, 96}},  // gap 0: S0 x1.01, S1 x1.02, S2 x1.01
      {0, 2000, 500, 0, {119, 314, 420, 59, 112, 240, 96}},   // home below 2500, gap above 1250
      {1, 3000, 4000, 0, {113, 270, 359, 59, 112, 240, 96}},  // away side, gap below -750
      {1, 3000, 4000, 1, {112, 270, 352, 59, 112, 240, 96}},  // ... once it has scored
      {0, 4000, 4300, 0, {114, 289, 352, 59, 112, 240, 96}},  // gap -300: S0 x1.02, S1 x0.975
      {0, 5000, 4100, 1, {116, 302, 355, 59, 112, 240, 96}},  // gap 900, home has scored: S0 x1.01 x1.03
  };
  KV3_MATCH_ENGINE& e = start(true);
  ASSERT_EQ(int(fixture.comp()->nation), int(db_clubs[fixture.home_id].nation));
  const int16_t codes[4] = {ROLE_GOALKEEPER, ROLE_DEFENDER | SIDE_CENTRE, ROLE_ATTACKING_MIDFIELDER | SIDE_CENTRE,
                            ROLE_FORWARD | SIDE_CENTRE};
  for (int s = 0; s < SIDES; ++s) {
    int kept = 0;
    for (MATCH_PLAYER& p : e.players[s]) {
      if (!p.on_pitch()) continue;
      if (kept == 4) {
        p.position_slot = SLOT_SENT_OFF;
        continue;
      }
      e.formations[s].general_positions[p.position_slot] = uint16_t(codes[kept++]);
      p.player_data = nullptr;
      std::fill(std::begin(p.match_attributes), std::end(p.match_attributes), 10.0f);
      p.condition = 9000;
    }
    ASSERT_EQ(kept, 4);
  }
  for (const Case& c : cases) {
    db_clubs[fixture.home_id].reputation = c.home_reputation;
    db_clubs[fixture.away_id].reputation = c.away_reputation;
    e.side_stats[c.side].goals = c.goals;
    e.evaluate_side(c.side);
    for (int k = 0; k < 7; ++k)
      EXPECT_EQ(e.side_strengths[c.side][k], c.strengths[k]) << "side " << +c.side << " reputations "
                                                             << c.home_reputation << "/" << c.away_reputation
                                                             << " component " << k;
    e.side_stats[c.side].goals = 0;
  }
  db_clubs[fixture.home_id].reputation = db_clubs[fixture.away_id].reputation = 5000;
  e.evaluate_side(0);
  e.evaluate_side(1);
  EXPECT_EQ(e.side_strengths[0][1], 332) << "302 lifted again by 1.10 at the away side's evaluation";
  EXPECT_EQ(e.side_strengths[1][1], 270) << "the away side's own build-up takes no home lift";
}

// A domestic competition lifts the home side by its nation's factor; a nation without one
// of its own takes England's, and a competition of another nation lifts nobody.
TEST_F(QuickResult, TheDomesticHomeLiftFollowsTheHomeClubsNation) {
  KV3_MATCH_ENGINE& e = start(true);
  CLUB& home = db_clubs[fixture.home_id];
  const int32_t nation = home.nation, england = idx::ENGLAND, sweden = idx::SWEDEN, norway = idx::NORWAY;
  ASSERT_EQ(int(fixture.comp()->nation), int(nation));
  const struct {
    int32_t* key;  // the nation key the home nation takes; nullptr for none listed
    int32_t home_nation;
    double lift;
  } cases[] = {
      {&idx::ENGLAND, nation, 1.10}, {&idx::SWEDEN, nation, 1.25}, {&idx::NORWAY, nation, 1.05},
      {nullptr, nation, 1.10},       {&idx::ENGLAND, nation + 1, 1.0},
  };
  for (const auto& c : cases) {
    idx::ENGLAND = idx::SWEDEN = idx::NORWAY = -2;
    if (c.key) *c.key = nation;
    home.nation = c.home_nation;
    e.prepare_quick_fixture();
    EXPECT_DOUBLE_EQ(e.quick_home_lift, c.lift) << "home nation " << c.home_nation;
  }
  home.nation = nation;
  idx::ENGLAND = england;
  idx::SWEDEN = sweden;
  idx::NORWAY = norway;
}

// Each evaluation moves a man's match value by his class's step, then 5 toward the class's
// typical value; an attacking midfielder at exactly 6930 counts as above it, a defender at
// exactly 5940 as at it.
TEST_F(QuickResult, EvaluationDriftsMatchValuesTowardTheClassValue) {
  struct Case {
    uint16_t code;
    int16_t before, after;
  } cases[] = {
      {ROLE_GOALKEEPER, 7000, 7002},
      {ROLE_DEFENDER | SIDE_CENTRE, 5953, 5945},
      {ROLE_DEFENDER | SIDE_CENTRE, 5954, 5936},
      {ROLE_ATTACKING_MIDFIELDER | SIDE_CENTRE, 6940, 6934},
      {ROLE_ATTACKING_MIDFIELDER | SIDE_CENTRE, 6941, 6925},
      {ROLE_FORWARD | SIDE_CENTRE, 7000, 6980},
      {ROLE_SWEEPER | SIDE_CENTRE, 6000, 5982},
  };
  KV3_MATCH_ENGINE& e = start(true);
  std::vector<MATCH_PLAYER*> men;
  for (MATCH_PLAYER& p : e.players[0])
    if (p.on_pitch()) men.push_back(&p);
  ASSERT_GE(men.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    e.formations[0].general_positions[men[i]->position_slot] = cases[i].code;
    men[i]->match_rating = cases[i].before;
  }
  for (size_t i = std::size(cases); i < men.size(); ++i) men[i]->position_slot = SLOT_SENT_OFF;
  e.evaluate_side(0);
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(men[i]->match_rating, cases[i].after) << "code " << cases[i].code << " from " << cases[i].before;
}

TEST(QuickDefenceFactor, ByScoreAndAggregate) {
  struct Case {
    int match_lead, aggregate_lead;
    double factor;
  } cases[] = {
      {0, 0, 1.0},  {0, 5, 1.0},  {1, 1, 1.0},  // a goalless match as any other
      {4, 4, 4.0},  {3, 5, 3.0},                // ahead by more than 3: the lead here
      {-1, 4, 1.0}, {1, 4, 1.0},                // never a nil or negative defence
  };
  for (const Case& c : cases)
    EXPECT_EQ(KV3_MATCH_ENGINE::quick_defence_factor(c.match_lead, c.aggregate_lead), c.factor)
        << c.match_lead << " " << c.aggregate_lead;
}

// A goalkeeper sent off is replaced from the bench; the newcomer counts in the strengths
// as if nothing had been prepared in advance.
TEST_F(QuickResult, AKeeperBroughtOnAfterASendingOffCountsInTheStrengths) {
  KV3_MATCH_ENGINE& e = start(true);
  for (int s = 0; s < SIDES; ++s) e.prepare_quick_side(uint8_t(s));
  e.quick_components_ready = 1;
  MATCH_PLAYER* keeper = e.get_goalkeeper(0);
  ASSERT_NE(keeper, nullptr);
  e.quick_send_off(0, *keeper);
  MATCH_PLAYER* newcomer = e.get_goalkeeper(0);
  ASSERT_NE(newcomer, nullptr);
  ASSERT_NE(newcomer, keeper);
  int16_t prepared[7], fresh[7];
  seed_random(11);
  e.evaluate_side(0);
  std::copy(e.side_strengths[0], e.side_strengths[0] + 7, prepared);
  e.quick_components_ready = 0;
  seed_random(11);
  e.evaluate_side(0);
  std::copy(e.side_strengths[0], e.side_strengths[0] + 7, fresh);
  for (int c = 0; c < 7; ++c) EXPECT_EQ(prepared[c], fresh[c]) << c;
}

TEST_F(QuickResult, FiveSentOffLosesNilThree) {
  KV3_MATCH_ENGINE& e = start(true);
  for (int i = 0, sent = 0; i < SQUAD_PLACES && sent < 4; ++i) {
    MATCH_PLAYER& p = e.players[0][i];
    if (p.on_pitch() && !e.is_goalkeeper(&p)) {
      p.position_slot = SLOT_SENT_OFF;
      ++sent;
    }
  }
  e.side_stats[0].sent_off = 5;
  // Every minute's foul sends one more off: the forfeit comes at the first foul. The other
  // side keeps a lead of more than three goals scored before it.
  seed_random(3);
  e.simulate_quick_result();
  EXPECT_EQ(+fixture.home_goals, 0);
  EXPECT_GE(+fixture.away_goals, 3);
  EXPECT_EQ(+fixture.away_goals, e.side_stats[1].goals);
}

TEST_F(QuickResult, NoPlayerFoundEndsAtTheScoreWithAHomeGoalWhenAWinnerIsNeeded) {
  fixture.tie_rules = 0x0002;
  KV3_MATCH_ENGINE& e = start(true);
  for (MATCH_PLAYER& p : e.players[0]) p.position_slot = SLOT_SENT_OFF;
  for (MATCH_PLAYER& p : e.players[1]) p.position_slot = SLOT_SENT_OFF;
  e.simulate_quick_result();
  EXPECT_EQ(+fixture.home_goals, 1);  // level at 0-0: the home side is given the tie
  EXPECT_EQ(+fixture.away_goals, 0);
}

}  // namespace

namespace {

// A round of the division, every club once, by quick result: each fixture gets its result.
TEST_F(QuickResult, ARoundOfTheMatchWorldPlaysByQuickResult) {
  ASSERT_GE(clubs.size(), 20u);
  for (size_t i = 0; i + 1 < clubs.size(); i += 2) {
    FIXTURE f = new_fixture();
    f.comp_id = division;
    f.home_id = clubs[i];
    f.away_id = clubs[i + 1];
    f.stadium_id = db_clubs[clubs[i]].stadium;
    f.day = 250;
    f.year = 2000;
    f.rules = 0x0035;
    fixture = f;
    KV3_MATCH_ENGINE& e = start(true);
    EXPECT_EQ(e.step(1), STEP_OVER);
    EXPECT_TRUE(fixture.is_played()) << i;
    EXPECT_NE(fixture.home_half_time, FIXTURE_NO_RESULT) << i;
    EXPECT_EQ(+fixture.home_goals, e.side_stats[0].goals) << i;
    EXPECT_EQ(+fixture.away_goals, e.side_stats[1].goals) << i;
  }
}

}  // namespace
