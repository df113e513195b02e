// Player descriptions: position words, style words, and the strength and weakness flags
// that do not depend on chance.
#include <gtest/gtest.h>

#include <string>

#include "match/injury_manager.h"
#include "people/player_description.h"
#include "people/people_world.h"
#include "support/boxes.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"
#include "support/nation_groups.h"

namespace {
// Checks the words, language values and flag bits derived for a player. Two helpers wrap the
// buffer-filling calls so that tables of bits can be compared with expected words as strings,
// while the flag tests edit records of the small world and read single bits. Language, ages and
// managers are shared state that a test must set before its calls. Some flags involve a random
// draw, so those tests pick values beyond its reach.
std::string position_word(int flags, int* value = nullptr) {
  char buffer[40] = "x";
  const int v = player_position_description(flags, buffer, sizeof buffer);
  if (value) *value = v;
  return buffer;
}

// The buffer starts as "x", so a call that writes nothing gives "x" and cannot pass for one that
// found no word and wrote "". The value goes in as 7 by default, and result receives what the call
// returns.
std::string style_word(int32_t person, int position, uint32_t strengths, int value = 7, int* result = nullptr) {
  char buffer[40] = "x";
  const int v = player_style_description(person, position, strengths, buffer, sizeof buffer, value);
  if (result) *result = v;
  return buffer;
}
}  // namespace

class PlayerDescription : public PeopleWorld {
 protected:
  // Runs for tests that created none of these managers, and again after a test that destroyed its
  // transfer manager itself, so the destroy functions must accept having nothing to free. The
  // contract manager is left to the base class.
  void TearDown() override {
    destroy_tactics_manager();
    destroy_transfer_manager();
    destroy_injury_manager();
    PeopleWorld::TearDown();
  }
};

TEST_F(PlayerDescription, PositionWords) {
  struct Case {
    int flags;
    const char* word;
  };
  // Bits combine, and a wider set can give a vaguer word: 0x20 is a right winger, 0x20 with 0x80 a
  // left one, and with 0x800 as well just a winger. 0x40 needs 0x200 to become a forward; alone it
  // gives the same "player" as no bits at all.
  const Case cases[] = {
      {0x1, "goalkeeper"},
      {0x2, "sweeper"},
      {0x4, "full back"},
      {0x4 | 0x200, "central defender"},
      {0x4 | 0x200 | 0x80, "defender"},
      {0x4 | 0x200 | 0x800, "defender"},
      {0x8, "attacking full back"},
      {0x8 | 0x200, "defensive midfielder"},
      {0x4 | 0x8, "full back"},
      {0x4 | 0x10, "midfielder"},
      {0x20, "right winger"},
      {0x20 | 0x80, "left winger"},
      {0x20 | 0x80 | 0x800, "winger"},
      {0x20 | 0x200, "attacking midfielder"},
      {0x10 | 0x20, "midfielder"},
      {0x40 | 0x200, "forward"},
      {0x40, "player"},
      {0, "player"},
      {0x2 | 0x4 | 0x10 | 0x20 | 0x200, "utility player"},
      {0x1 | 0x2 | 0x4 | 0x10, "utility player"},
  };
  for (const Case& c : cases) EXPECT_EQ(position_word(c.flags), c.word) << std::hex << c.flags;
}

TEST_F(PlayerDescription, PositionValuesFollowTheLanguage) {
  struct Case {
    int language;
    int flags;
    int value;
  };
  // The same bits give a different value in each language: 0x20 is 5 in French, 4 in Italian and 1
  // in Spanish. The fallback word has values too, so flags of 0 still give 2 in French.
  const Case cases[] = {
      {LANGUAGE_ENGLISH, 0x4, 0},       {LANGUAGE_FRENCH, 0x4, 5},      {LANGUAGE_FRENCH, 0x1, 2},
      {LANGUAGE_FRENCH, 0x20, 5},       {LANGUAGE_ITALIAN, 0x20, 4},    {LANGUAGE_SPANISH, 0x20, 1},
      {LANGUAGE_ITALIAN, 0x40 | 0x200, 4}, {LANGUAGE_ITALIAN, 0x10, 1}, {LANGUAGE_FRENCH, 0, 2},
      {LANGUAGE_SPANISH, 0, 1},         {LANGUAGE_GERMAN, 0, 0},        {LANGUAGE_FRENCH, 0x8 | 0x4, 5},
  };
  for (const Case& c : cases) {
    // The language reaches the function through this global, not as an argument, so it has to be
    // set before each call.
    current_language = c.language;
    int value = -1;
    position_word(c.flags, &value);
    EXPECT_EQ(value, c.value) << c.language << " " << std::hex << c.flags;
  }
}

TEST_F(PlayerDescription, StyleWords) {
  // These ages serve the last rows of the table: 36 makes person 3 a veteran, and 17 without caps
  // lets person 4 be a rookie.
  person(3)->age = 36;
  person(4)->age = 17;
  person(4)->international_caps = 0;
  struct Case {
    int32_t person;
    int position;
    uint32_t strengths;
    const char* word;
  };
  // Richer sets of bits come before their subsets: 0x40 with 0x40000 and 0x80000 is a goalpoacher,
  // and 0x200000 on top makes a deadly attacker. Where several words fit, N, the person's number
  // plus the strengths, picks one: for 0x240040, person 0 has N = 2359360, 1 mod 3, and is a
  // hitman, while persons 1 and 2 leave 2 and 0 and are goalscorers. Changing a person or a bit in
  // a row can therefore change its word.
  const Case cases[] = {
      {0, 0x40, 0x40 | 0x80000 | 0x40000 | 0x200000, "deadly attacker"},
      {0, 0x40, 0x40 | 0x40000 | 0x80000, "goalpoacher"},
      // N = 1 + 0x240040: 2359361, which is 2 mod 3.
      {1, 0x40, 0x40 | 0x40000 | 0x200000, "pacey goalscorer"},
      {2, 0x40, 0x40 | 0x40000 | 0x200000, "pacey goalscorer"},
      {0, 0x40, 0x40 | 0x40000 | 0x200000, "pacey hitman"},
      {1, 0x40, 0x40 | 0x40000, "hitman"},
      {0, 0x40, 0x40 | 0x40000, "prolific striker"},
      {0, 0x40, 0x40 | 0x100000 | 0x2000, "dynamic forward"},
      {0, 0x40, 0x40 | 0x200000 | 0x800, "powerhouse forward"},
      {0, 0x40, 0x40 | 0x800, "powerful forward"},
      {0, 0x40, 0x40 | 0x1000 | 0x200, "creative forward"},
      {0, 0x40, 0x40 | 0x10000, "exciting forward"},
      {0, 0x40, 0x40 | 0x1000, "skilful attacker"},
      {0, 0x40, 0x40, ""},
      {0, 0x10, 0x40000 | 0x800000 | 0x200, "inspirational midfielder"},
      {0, 0x10, 0x40000, "free-scoring midfielder"},
      {0, 0x10, 0x200, "playmaker"},
      {0, 0x10 | 0x80, 0x200, ""},
      {0, 0x10, 0x800000, "ball-winner"},
      {0, 0x10, 0x100000 | 0x2000 | 0x100, "dynamic midfielder"},
      {0, 0x10, 0x2000, "hard working midfielder"},
      {0, 0x10, 0x8000, "reliable midfielder"},
      {0, 0x10, 0x200000, "pacey midfielder"},
      {0, 0x4, 0x4 | 0x200000, "pacey defender"},
      {0, 0x4, 0x4 | 0x1000 | 0x200, "cultured defender"},
      {0, 0x4, 0x2 | 0x200000, "pacey full-back"},
      {0, 0x4, 0x2 | 0x10000, "exciting full-back"},
      {0, 0x4, 0x2, ""},
      {3, 0x20, 0, "veteran"},
      {3, 0x20, 0x1, ""},          // a natural goalkeeper is neither
      {4, 0x20, 0x20, "rookie"},   // N = 36
      {4, 0x20, 0xA0, ""},         // N = 164
      {4, 0x20, 0x2, ""},          // the defenders' rule comes first
      {-1, 0x20, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(style_word(c.person, c.position, c.strengths), c.word) << c.person << " " << std::hex << c.strengths;
  // A single cap ends the rookie rule: the same position and strengths gave "rookie" in the loop
  // above.
  person(4)->international_caps = 1;
  EXPECT_EQ(style_word(4, 0x20, 0x20), "");
}

TEST_F(PlayerDescription, StyleValuesFollowTheLanguage) {
  person(3)->age = 36;
  struct Case {
    int language;
    int32_t person;
    int position;
    uint32_t strengths;
    int value;
  };
  // Each call passes 7. French and German hand it back, with or without a word, while the Italian,
  // Spanish and English rows replace it, Italian even where no word is found.
  const Case cases[] = {
      {LANGUAGE_ITALIAN, 0, 0x40, 0x40 | 0x40000, 3},             // prolific striker
      {LANGUAGE_ITALIAN, 0, 0x40, 0x40 | 0x40000 | 0x80000, 4},   // goalpoacher
      {LANGUAGE_ITALIAN, 0, 0x40, 0x40 | 0x800, 4},               // powerful forward
      {LANGUAGE_ITALIAN, 0, 0x40, 0x40 | 0x1000, 1},              // skilful attacker
      {LANGUAGE_ITALIAN, 3, 0x20, 0, 4},                          // veteran
      {LANGUAGE_ITALIAN, 0, 0x10, 0x40000, 0},                    // free-scoring midfielder
      {LANGUAGE_ITALIAN, 0, 0x10, 0x200, 1},                      // playmaker
      {LANGUAGE_ITALIAN, 0, 0x40, 0x40, 1},                       // no word
      {LANGUAGE_SPANISH, 0, 0x10, 0x40000, 1},
      {LANGUAGE_SPANISH, 0, 0x40, 0x40 | 0x40000, 1},
      {LANGUAGE_ENGLISH, 0, 0x10, 0x40000, 0},
      {LANGUAGE_FRENCH, 0, 0x40, 0x40 | 0x40000, 7},
      {LANGUAGE_GERMAN, 0, 0x40, 0x40, 7},
  };
  for (const Case& c : cases) {
    current_language = c.language;
    int value = -1;
    style_word(c.person, c.position, c.strengths, 7, &value);
    EXPECT_EQ(value, c.value) << c.language << " " << std::hex << c.strengths;
  }
}

TEST_F(PlayerDescription, ShortBuffersAreReported) {
  BoxRecorder boxes;
  // Too short for both functions, although "goalkeeper" and its terminator need only 11 bytes: the
  // size is judged, not the word. The helpers' 40 bytes are enough.
  char buffer[29] = "keep";
  EXPECT_EQ(player_position_description(0x1, buffer, sizeof buffer), 0);
  // A refusal returns 0, not the 5 passed in, and leaves the old text in the buffer.
  EXPECT_EQ(player_style_description(0, 0x40, 0x40 | 0x40000, buffer, sizeof buffer, 5), 0);
  EXPECT_STREQ(buffer, "keep");
  // Stops the test unless each call raised exactly one box, since the next lines index both texts.
  ASSERT_EQ(boxes.count(), 2u);
  EXPECT_NE(boxes.texts()[0].find("Database.cpp 20230"), std::string::npos) << boxes.texts()[0];
  EXPECT_NE(boxes.texts()[1].find("Database.cpp 20513"), std::string::npos) << boxes.texts()[1];
}

TEST_F(PlayerDescription, FlagsNeedAPersonAndAClub) {
  EXPECT_EQ(player_style_flags(nullptr, club(0)), 0u);
  EXPECT_EQ(player_style_flags(person(1), nullptr), 0u);
  EXPECT_EQ(player_weakness_flags(nullptr, club(0)), 0u);
  EXPECT_EQ(player_weakness_flags(person(1), nullptr), 0u);
  // A person without a playing record gets no flags either, even with a valid club.
  person(1)->player_data = NO_LINK;
  EXPECT_EQ(player_style_flags(person(1), club(0)), 0u);
}

// A natural central defender with strong values: the bits that chance cannot change.
TEST_F(PlayerDescription, StrengthsAndWeaknessesFromTheRecord) {
  PLAYER* p = player(1);
  p->current_ability = 150;
  p->goalkeeper = 1;
  p->defender = 20;
  p->centre = 20;
  // Only defender and centre stay at 20 among the roles, so the central defender's bit 0x4 can be
  // tested apart from 0x2 and from versatility, 0x80.
  p->sweeper = p->defensive_midfielder = p->midfielder = p->attacking_midfielder = p->attacker = 1;
  p->wing_back = p->right_side = p->left_side = p->free_role = 1;
  p->jumping = p->technique = p->work_rate = 20;
  p->stamina = 20;
  p->value_33 = 20;
  const uint32_t strengths = player_style_flags(person(1), club(0));
  EXPECT_EQ(strengths & 0x4, 0x4u);
  EXPECT_EQ(strengths & 0x2, 0u);
  EXPECT_EQ(strengths & (0x1 | 0x40 | 0x80), 0u);
  // Comparing with the whole mask demands all five bits; a plain non-zero test would pass with
  // one.
  EXPECT_EQ(strengths & (0x800 | 0x1000 | 0x2000 | 0x100 | 0x8000), 0x800u | 0x1000 | 0x2000 | 0x100 | 0x8000);
  // Weakness bits are numbered apart from strength bits: 0x800000 here notes versatility, while
  // among the strengths it leads to "ball-winner". Masks must not be carried from one function to
  // the other.
  const uint32_t weaknesses = player_weakness_flags(person(1), club(0));
  EXPECT_EQ(weaknesses & 0x20, 0x20u);
  EXPECT_EQ(weaknesses & (0x10 | 0x800000 | 0x4 | 0x8), 0u);   // no team-sheet slot, no injury manager
  EXPECT_EQ(weaknesses & (0x1000 | 0x2000 | 0x4000), 0u);       // jumping, technique and work rate 20
  // Every position at 20 but the keeper's: versatile, and noted as such both ways.
  for (uint8_t* r : {&p->sweeper, &p->defensive_midfielder, &p->midfielder, &p->attacking_midfielder, &p->attacker,
                     &p->wing_back, &p->right_side, &p->left_side})
    *r = 20;
  // The same man failed this test above with one strong role; only the ratings raised in the loop
  // have changed.
  EXPECT_EQ(player_style_flags(person(1), club(0)) & 0x80, 0x80u);
  EXPECT_EQ(player_weakness_flags(person(1), club(0)) & 0x800000, 0x800000u);
}

// Weak means a poor fit for his team-sheet position: the position value alone (role and
// side ratings), whatever his ability.
TEST_F(PlayerDescription, AWeakPlayerInTheTeamSheetIsNoted) {
  PLAYER* p = player(1);
  // High ability with poor ratings, later reversed to 10 with good ones, shows that ability does
  // not decide the flag.
  p->current_ability = 200;
  p->goalkeeper = 1;
  p->sweeper = p->defender = p->defensive_midfielder = p->attacking_midfielder = p->attacker = 1;
  p->wing_back = p->right_side = p->left_side = p->centre = p->free_role = 1;
  p->left_foot = p->right_foot = 1;
  p->midfielder = 20;   // a natural midfielder
  create_tactics_manager();
  // With a tactics manager but no slot on the team sheet there is no position to be weak in, so
  // the bit stays clear.
  EXPECT_EQ(player_weakness_flags(person(1), club(0)) & 0x4, 0u);
  tactics_manager->set_team_sheet_player(club(0), 2, person(1));   // a defender's slot
  EXPECT_EQ(player_weakness_flags(person(1), club(0)) & 0x4, 0x4u);
  p->current_ability = 10;
  // He keeps the defender's slot; the ratings that fit it now clear the bit in spite of an ability
  // of 10.
  p->defender = p->sweeper = p->wing_back = p->right_side = p->left_side = p->centre = 20;
  p->left_foot = p->right_foot = 20;
  EXPECT_EQ(player_weakness_flags(person(1), club(0)) & 0x4, 0u);
}

TEST_F(PlayerDescription, UnsettledPlayersWithoutAnAgreedMove) {
  // Must come first, because the unsettled flags are written into an entry the contract manager
  // owns.
  create_contract_manager();
  create_transfer_manager();
  contract_manager->person_entry(person(1))->flags = 0x03;   // above every draw of r(3)
  EXPECT_EQ(player_style_flags(person(1), club(0)) & 0x1000000, 0x1000000u);
  const NationGroups groups;
  // An agreed move hides the bit although the entry's flags are still 3.
  transfer_manager->arrange_future_transfer(person(1), club(1), make_record_date(180, 2001), -1, -1, 0);
  EXPECT_EQ(player_style_flags(person(1), club(0)) & 0x1000000, 0u);
  destroy_transfer_manager();
  // Without a transfer manager the bit is clear as well, so an unsettled player is noted only
  // while one exists and holds no agreed move for him.
  EXPECT_EQ(player_style_flags(person(1), club(0)) & 0x1000000, 0u);
}

TEST_F(PlayerDescription, AnUnfitPlayerIsNotedOnlyWithAnInjuryManager) {
  player(1)->goalkeeper = 1;
  create_injury_manager();
  // A match load above every draw of r(500) + 750; a fresh manager's 0 is below them.
  EXPECT_EQ(player_weakness_flags(person(1), club(0)) & 0x8, 0u);
  // Fitness is passed as full, so the match load of 1300 is what raises the flag.
  injury_manager->update_condition(person(1), FULL_FITNESS, 1300);
  // Confirms that the load was stored unclamped, so a failure on the next line points to the
  // flag's rule and not to the setup.
  ASSERT_EQ(injury_manager->get_condition(person(1)->id), 1300);
  EXPECT_EQ(player_weakness_flags(person(1), club(0)) & 0x8, 0x8u);
}
