// The awards of no nation: the World Cup's in its years alone, nothing international or
// European in the game's first year, and Europe's positions each given to a player once.
#include <gtest/gtest.h>

#include "award/european_awards.h"
#include "award/world_cup_awards.h"
#include "award_world.h"
#include "platform/llist.h"

namespace {
class InternationalAwards : public AwardWorld {
 protected:
  void SetUp() override {
    AwardWorld::SetUp();
    create_staff_records();
  }
  static std::vector<PAST_YEAR_AWARD> results(const AWARD* a) {
    std::vector<PAST_YEAR_AWARD> out;
    LLIST* list = dynamic_cast<const YEAR_AWARD*>(a)->get_past_results();
    for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
      PAST_YEAR_AWARD r{};
      std::memcpy(&r, n->data, sizeof r);
      out.push_back(r);
    }
    if (list) {
      list->clear();
      delete list;
    }
    return out;
  }
  // The season list with persons 1..12 of 30 games, rated best first, of the roles given.
  void fill_season_list(const std::vector<int>& roles) {
    for (int game = 0; game < 30; ++game) {
      std::vector<SheetPlayer> home;
      for (int i = 0; i < 11; ++i) home.push_back({1 + i, 10 - i / 2});
      const FIXTURE f = fixture_of(kLeague, 0, 1);
      const MATCH_RECORD m = match_of(home, {{12, 5}});
      award_manager->season_list()->add_match(&f, &m, nullptr);
    }
    for (int i = 0; i < 12; ++i) {
      PLAYER* p = player(1 + i);
      p->goalkeeper = static_cast<uint8_t>(roles[static_cast<std::size_t>(i)] & 1 ? 20 : 1);
      p->defender = static_cast<uint8_t>(roles[static_cast<std::size_t>(i)] & 4 ? 20 : 1);
      p->midfielder = static_cast<uint8_t>(roles[static_cast<std::size_t>(i)] & 16 ? 20 : 1);
      p->attacker = static_cast<uint8_t>(roles[static_cast<std::size_t>(i)] & 64 ? 20 : 1);
    }
  }
};

TEST_F(InternationalAwards, TheWorldCupAwardsComeInItsYearsAlone) {
  create_award_manager();
  NATION_AWARDS* world_cup = award_manager->get_group(0);
  ASSERT_NE(dynamic_cast<WORLD_CUP_AWARDS*>(world_cup), nullptr);
  TestLeague cup(kWorldCup, 4);
  cup.stats = new COMP_STATS(&cup);
  enter(&cup);
  for (int i = 1; i <= 20; ++i) cup.stats->players.push_back(stats_player(i, person(i)->club, 5, 0, 9 - i % 9, 70));
  struct Case {
    int year;
    bool decided;
  } cases[] = {{2002, true}, {2003, false}, {2006, true}};
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    DATE monday(13, 6, c.year, 0);
    ASSERT_EQ(monday.get_weekday(), 0);
    current_date = monday.subtract_days(1);
    award_manager->process_day(current_date);
    current_date = monday;
    award_manager->process_day(current_date);
    expected += c.decided;
    EXPECT_EQ(static_cast<int>(results(world_cup->award(0)).size()), expected);
  }
  const std::vector<PAST_YEAR_AWARD> boots = results(world_cup->award(0));
  // The golden boot shows the goals, and its winners stand with their national teams.
  EXPECT_EQ(+boots[0].places[0].value, 9);
  EXPECT_EQ(+boots[0].places[0].club, first_national_team_index(0));
  delete cup.stats;
  cup.stats = nullptr;
}

TEST_F(InternationalAwards, NothingInTheFirstYearAndEachEuropeanPositionOnce) {
  // Europe plays: the key-nation group of England is in the game.
  key_nations[5].nation = 0;
  db_nations[0].activity = NATION_SELECTED;
  current_date.set(10, 2000);
  create_award_manager();
  NATION_AWARDS* europe = award_manager->get_group(2);
  NATION_AWARDS* international = award_manager->get_group(1);
  ASSERT_NE(dynamic_cast<EUROPEAN_AWARDS*>(europe), nullptr);
  // Persons 1..11 by rating: a goalkeeper who also defends, defenders, midfielders, forwards.
  fill_season_list({1 | 4, 4, 16, 64, 4, 16, 64, 1, 4, 16, 1, 64});
  for (const int year : {2000, 2001}) {
    SCOPED_TRACE(year);
    current_date = DATE(16, 5, year, -1);
    award_manager->process_day(current_date);
    const std::size_t decided = year == 2000 ? 0u : 1u;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(results(europe->award(i)).size(), decided) << i;
    EXPECT_EQ(results(international->award(3)).size(), decided);
  }
  // The goalkeeper who defends is placed once, with the goalkeepers.
  std::set<int32_t> placed;
  for (int i = 0; i < 4; ++i) {
    const std::vector<PAST_YEAR_AWARD> result = results(europe->award(i));
    for (const PAST_YEAR_PLACE& p : result[0].places) EXPECT_TRUE(placed.insert(+p.person).second) << i << " " << +p.person;
  }
  EXPECT_EQ(+results(europe->award(0))[0].places[0].person, 1);
  EXPECT_EQ(+results(europe->award(1))[0].places[0].person, 2);
  // The European footballer may be placed in a positional award too.
  EXPECT_EQ(+results(international->award(3))[0].places[0].person, +results(europe->award(3))[0].places[0].person);
}
}  // namespace
