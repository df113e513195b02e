// EU and foreign rules with their exceptions, knowledge classes, language names.
#include "database/nationality.h"

#include "database/reputation.h"
#include "small_world.h"

class Nationality : public SmallWorld {};

TEST_F(Nationality, EuRulesAndExceptions) {
  struct Case {
    int first, second, nation;  // -1: none
    int expected;
  } cases[] = {
      {5, -1, 4, 1},  // a Norwegian counts in Denmark
      {5, -1, 3, 1},  // and in Germany (a European nation)
      {5, -1, 2, 0},  // but not in Italy
      {5, -1, 6, 0},  // nor in Spain
      {7, -1, 3, 0},  // a Brazilian is not European
      {7, 0, 6, 1},   // an EU second nationality counts everywhere
      {7, -1, -1, 0},
      {0, -1, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * 100 + c.nation);
    person(1)->nationality = c.first;
    person(1)->second_nationality = c.second;
    EXPECT_EQ(counts_as_eu_player_in(person(1), c.nation >= 0 ? &db_nations[c.nation] : nullptr), c.expected);
  }
}

TEST_F(Nationality, ForeignRulesAndExceptions) {
  struct Case {
    int first, nation, exceptions;
    int expected;
  } cases[] = {
      {1, 0, 1, 0},  // a Welshman in England with the exceptions
      {1, 0, 0, 1},  // and without them
      {0, 0, 0, 0},
      {7, 0, 1, 1},
      {7, -1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first * 100 + c.nation * 10 + c.exceptions);
    person(1)->nationality = c.first;
    EXPECT_EQ(is_foreign_in_nation(person(1), c.nation >= 0 ? &db_nations[c.nation] : nullptr, c.exceptions),
              c.expected);
  }
}

TEST_F(Nationality, GlobalsAtMinusOneMatchNothing) {
  idx::NORWAY = -1;
  person(1)->nationality = 5;
  EXPECT_EQ(counts_as_eu_player_in(person(1), &db_nations[idx::DENMARK]), 0);
  EXPECT_EQ(is_oceania_group_a_nation(&db_nations[0]), 0);
  EXPECT_EQ(is_listed_spanish_club(club(0)), 0);
}

TEST_F(Nationality, LanguageNames) {
  EXPECT_STREQ(language_name(1), "Albanian");
  EXPECT_STREQ(language_name(34), "Albanian");
  EXPECT_STREQ(language_name(63), "Ukrainian");
  EXPECT_STREQ(language_name(0), "Unknown");
  EXPECT_STREQ(language_name(64), "Unknown");
  EXPECT_STREQ(language_name(-3), "Unknown");
}

TEST_F(Nationality, KnowledgeClassesAndJudgement) {
  PLAYER* p = player(1);
  p->home_reputation = 100, p->current_reputation = 200, p->world_reputation = 301;
  person(1)->nationality = 0;
  person(1)->club = 0;
  struct Case {
    int viewer_nationality, viewer_club;
    int klass;
    int seen;
  } cases[] = {
      {7, 0, 0, 200},                         // same club
      {0, kClubs + kNations - 1, 2, 100},     // compatriot at a club of another nation
      {1, kClubs + 7, 2, 100},                // a Welshman is not foreign in England
      {7, kClubs + 7, 4, 301},                // a stranger
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.viewer_nationality * 100 + c.viewer_club);
    person(2)->nationality = c.viewer_nationality;
    person(2)->club = c.viewer_club;
    EXPECT_EQ(staff_knowledge_class(person(1), person(2)), c.klass);
    EXPECT_EQ(staff_judgement_value(person(1), person(2), 0), c.seen);
  }
  EXPECT_EQ(staff_judgement_value(person(1), nullptr, 0), 301);
  // The stranger knows him when his fame and the viewer's club are great enough.
  person(2)->nationality = 7;
  person(2)->club = kClubs + 7;
  p->home_reputation = 9000;
  club(kClubs + 7)->reputation = 5000;
  EXPECT_EQ(staff_knowledge_class(person(1), person(2)), 3);
  EXPECT_EQ(staff_judgement_value(person(1), person(2), 0), 301 / 2 + 9000 / 2);
}
