// Ratings for selection: the position value, the cut-offs, the club rating's own age
// limit and the perceived ability of good and poor judges.
#include "match/player_rating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "database/database.h"
#include "people/human_manager.h"
#include "state/game_globals.h"
#include "tactics/formation.h"

namespace {

constexpr int kPeople = 4;

class PlayerRating : public ::testing::Test {
 protected:
  void SetUp() override {
    allocate_table(db_staff, kPeople);
    allocate_table(db_players, kPeople);
    allocate_table(db_non_players, kPeople);
    allocate_table(db_clubs, 1);
    db_staff_count = db_player_count = db_non_player_count = kPeople;
    db_club_count = 1;
    db_clubs[0].id = 0;
    db_clubs[0].reputation = 5000;
    db_clubs[0].nation = NO_LINK;
    for (int i = 0; i < kPeople; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.player_data = i;
      s.non_player_data = NO_LINK;
      s.club = NO_LINK;
      s.nationality = s.second_nationality = NO_LINK;
      s.age = 25;
      PLAYER& p = db_players[i];
      p.id = i;
      p.current_ability = p.potential_ability = 150;
      p.current_reputation = 5000;
      p.goalkeeper = 1;
      p.sweeper = p.defender = p.defensive_midfielder = p.midfielder = p.attacking_midfielder = 1;
      p.attacker = 20;
      p.wing_back = p.right_side = p.left_side = p.free_role = 1;
      p.centre = 20;
      p.influence = 10;
      p.morale = 10;
    }
    saved_game_id = game_id;
  }
  void TearDown() override {
    game_id = saved_game_id;
    free_world_database();
  }
  STAFF* person(int i) { return &db_staff[i]; }
  PLAYER* player(int i) { return &db_players[i]; }
  CLUB* club() { return &db_clubs[0]; }
  int32_t rate(int i, int16_t position, uint32_t flags, int32_t minimum = -1) {
    return rate_player_for_selection(person(i), player(i), nullptr, position, flags, club(), nullptr, nullptr,
                                     minimum, nullptr, 0, 0, 0, nullptr);
  }
  // A manager record for person 2 whose judging ratings come out at 20.
  NON_PLAYER* manager_record() {
    db_staff[2].non_player_data = 2;
    NON_PLAYER& np = db_non_players[2];
    np.current_ability = 200;
    np.judging_ability = np.judging_potential = 100;
    return &np;
  }
  int32_t saved_game_id = 0;
};

// With no side bit the side term is 100, so the role term shows as L - 100.
TEST_F(PlayerRating, RoleTermsOfKeepersAndOutfieldPlayers) {
  player(0)->goalkeeper = 20;
  player(0)->attacker = 1;
  EXPECT_EQ(rate(0, POSITION_GOALKEEPER, RATE_POSITION_ONLY), 100 + 100);
  EXPECT_EQ(rate(1, POSITION_GOALKEEPER, RATE_POSITION_ONLY), -299 + 100);
  for (const int16_t outfield : {POSITION_ATTACKER, POSITION_DEFENDER, POSITION_MIDFIELDER})
    EXPECT_EQ(rate(0, outfield, RATE_POSITION_ONLY), -200 + 100) << outfield;
}

TEST_F(PlayerRating, FlagsExactlyNoConditionGiveThePositionValueAlone) {
  const int16_t centre_forward = int16_t(POSITION_ATTACKER | 512);
  const int32_t L = 100 + (20 - 10) * 10;
  EXPECT_EQ(rate(1, centre_forward, RATE_POSITION_ONLY), L);
  EXPECT_EQ(position_value(player(1), centre_forward, 0, 0), L);
  // Any other flag combines L with the quality: 100 from the reputation, times L.
  EXPECT_EQ(rate(1, centre_forward, RATE_POSITION_ONLY | RATE_CURRENT_REPUTATION), 100 * L);
  // A left-sided position asks for his left-side rating.
  EXPECT_EQ(rate(1, int16_t(POSITION_ATTACKER | 128), RATE_POSITION_ONLY), 100 + (1 - 10) * 10);
}

TEST_F(PlayerRating, CutOffs) {
  person(1)->age = 43;
  EXPECT_EQ(rate(1, POSITION_ATTACKER, RATE_AGE_AND_INJURY | RATE_NO_CONDITION), RATING_NOT_PICKABLE);
  EXPECT_EQ(rate_player_for_selection(nullptr, nullptr, nullptr, POSITION_ATTACKER, 0x40, club(), nullptr, nullptr,
                                      -1, nullptr, 0, 0, 0, nullptr),
            RATING_NO_PLAYER);
  EXPECT_EQ(rate_player_for_selection(person(1), nullptr, nullptr, POSITION_ATTACKER, 0x40, club(), nullptr,
                                      nullptr, -1, nullptr, 0, 0, 0, nullptr),
            RATING_NO_PLAYER);
  EXPECT_EQ(rate_player_for_club(nullptr, POSITION_ATTACKER, 0x40, club(), -1, nullptr), RATING_NO_PLAYER);
}

// 5000 reputation gives S = 100 with n = 1: S x 200 / n is 20000 against the minimum.
TEST_F(PlayerRating, TheMinimumCutsTheRunningQuality) {
  const uint32_t flags = RATE_CURRENT_REPUTATION | RATE_NO_CONDITION;
  EXPECT_EQ(rate(1, POSITION_ATTACKER, flags, 20001), RATING_NO_PLAYER);
  EXPECT_GT(rate(1, POSITION_ATTACKER, flags, 20000), 0);
  EXPECT_GT(rate(1, POSITION_ATTACKER, flags, -1), 0);
}

// The club rating has no -1000000 cut-offs and its own age limit by the club's
// reputation: lim 34 for a natural forward, span (7000 - 5000) / 100 = 20.
TEST_F(PlayerRating, TheClubRatingsAgeLimit) {
  const uint32_t flags = RATE_CURRENT_REPUTATION | RATE_AGE_AND_INJURY | RATE_NO_CONDITION;
  const int16_t position = int16_t(POSITION_ATTACKER | 512);
  const int32_t L = 200;
  struct Case {
    int age;
    int q;
  };
  for (const Case c : {Case{30, 100}, Case{34, 100}, Case{35, 95}, Case{40, 70}, Case{43, 55}}) {
    person(1)->age = int16_t(c.age);
    EXPECT_EQ(rate_player_for_club(person(1), position, flags, club(), -1, nullptr), c.q * L) << c.age;
  }
  person(1)->age = 43;
  EXPECT_EQ(rate(1, position, flags), RATING_NOT_PICKABLE);
}

// One memo per person, kept across positions and flag sets of one pick, gives every
// rating a fresh one does, the minimum's cut-off included; so does what the memo answers
// alone.
TEST_F(PlayerRating, AKeptMemoGivesTheSameRatings) {
  manager_record();
  db_staff[2].club = 0;
  db_staff[1].club = 0;
  person(0)->age = 36;
  player(0)->goalkeeper = 20;
  player(3)->current_ability = 60;
  player(3)->current_reputation = 1500;
  // The second set has no age or manager's-view terms: its positions share qualities by
  // their instruction bits.
  const uint32_t flag_sets[] = {RATE_CURRENT_REPUTATION | RATE_PERCEIVED_ABILITY | RATE_PERCEIVED_POTENTIAL |
                                    RATE_AGE_AND_INJURY | RATE_MANAGER_VIEW | RATE_INSTRUCTIONS,
                                RATE_CURRENT_REPUTATION | RATE_PERCEIVED_ABILITY | RATE_MORALE | RATE_INSTRUCTIONS};
  const int16_t positions[] = {POSITION_GOALKEEPER, int16_t(POSITION_DEFENDER | 128), int16_t(POSITION_MIDFIELDER | 512),
                               int16_t(POSITION_ATTACKER | 512), int16_t(POSITION_ATTACKER | 2048)};
  const uint32_t instructions[3][2] = {{0x8000 | 0x40, 0}, {0x1, 0}, {0x200000, 0}};
  int answered = 0;
  for (const uint32_t flags : flag_sets)
    for (const int32_t minimum : {-1, 0, 20000, 40000})
      for (int i = 0; i < kPeople; ++i) {
        SELECTION_MEMO memo;
        for (const int16_t position : positions)
          for (const auto& words : instructions)
            for (const uint32_t team : {0u, 0x2u})
              for (const int16_t extra : {int16_t(0), int16_t(POSITION_MIDFIELDER | 512)}) {
                const int32_t fresh = rate_player_for_selection(person(i), player(i), nullptr, position, flags, club(),
                                                                nullptr, person(2), minimum, words, 2, team, extra,
                                                                nullptr);
                const int32_t kept = rate_player_for_selection(person(i), player(i), nullptr, position, flags, club(),
                                                               nullptr, person(2), minimum, words, 2, team, extra,
                                                               nullptr, &memo);
                EXPECT_EQ(kept, fresh) << flags << " " << i << " " << position << " " << minimum << " " << words[0];
                // What the memo answers alone, for a selection without a minimum.
                int32_t from_memo = 0;
                if (minimum < 0 && selection_quality_shared(flags, nullptr) &&
                    rate_from_memo(memo, selection_quality_key(flags, words, 2, team), player(i), position, flags,
                                   extra, &from_memo)) {
                  ++answered;
                  EXPECT_EQ(from_memo, fresh) << flags << " " << i << " " << position << " " << words[0];
                }
              }
      }
  EXPECT_GT(answered, 0);
}

// A starter of the human's holiday selection keeps his place: a bonus of
// max(200 L, 10000) + 40000 on top.
TEST_F(PlayerRating, TheHolidaySelectionIsHonoured) {
  HOLIDAY_PICK picks[HOLIDAY_PICKS];
  for (HOLIDAY_PICK& p : picks) p = {-1, -1};
  picks[0] = {1, -1};
  picks[12] = {2, -1};
  const int16_t position = int16_t(POSITION_ATTACKER | 512);
  const uint32_t flags = RATE_CURRENT_REPUTATION | RATE_NO_CONDITION;
  auto with = [&](int i) {
    return rate_player_for_selection(person(i), player(i), nullptr, position, flags, club(), nullptr, nullptr, -1,
                                     nullptr, 0, 0, 0, picks);
  };
  EXPECT_EQ(rate(1, position, flags), 100 * 200);
  EXPECT_EQ(with(1), 100 * 200 + 200 * 200 + 40000);
  EXPECT_EQ(with(2), 100 * 200 + 200 * 200);   // a substitute's pair: no more than 200 L
  EXPECT_EQ(with(3), 100 * 200);
}

TEST_F(PlayerRating, APerfectJudgeSeesTheAbility) {
  manager_record();
  game_id = 198;   // d = 198 + 1 + 2 = 201: d mod 101 = 100, so g = 20
  for (const int v : {40, 150, 200}) {
    player(1)->current_ability = player(1)->potential_ability = int16_t(v);
    EXPECT_NEAR(get_perceived_ability(person(2), person(1), club(), 2, 0), v, 1);
    EXPECT_NEAR(get_perceived_ability(person(2), person(1), club(), 1, 0), v, 1);
  }
}

TEST_F(PlayerRating, APoorJudgeBlendsTheTruthWithTheExpectedValue) {
  manager_record();
  game_id = 98;   // d = 101: d mod 101 = 0, so g = 0 and w = 10; noise = 101 mod 42 - 21 = -4
  person(1)->age = 23;   // no potential falls away with age
  const int16_t seen = get_perceived_ability(person(2), person(1), club(), 1, 5000);
  EXPECT_EQ(seen, (10 * (150 - 4) + 10 * 100) / 20);
  EXPECT_LE(std::abs(seen - (150 + 100) / 2), 21);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(get_perceived_ability(person(2), person(1), club(), 1, 5000), seen);
}

// A seed near the top of the range: the sum wraps as an unsigned value, so the noise
// stays within its span instead of going negative.
TEST_F(PlayerRating, ALargeSeedKeepsTheNoiseInRange) {
  manager_record();
  for (const int32_t seed : {INT32_MAX, INT32_MAX - 1, -1, INT32_MIN}) {
    game_id = seed;
    for (const int mode : {1, 2}) {
      const int seen = get_perceived_ability(person(2), person(1), club(), mode, 7500);
      EXPECT_GE(seen, (150 + 150) / 2 - 21) << seed;
      EXPECT_LE(seen, 150 + 21) << seed;
    }
  }
}

}  // namespace
