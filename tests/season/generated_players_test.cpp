// Generated players in a running English game: short sides are filled for their matches
// (reserve sides and small clubs play) and nobody generated outlives the day; a club of a
// division with fixed numbers gets its generated players numbered from 51.
#include <gtest/gtest.h>

#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "comp/reserve_comp.h"
#include "database/index_globals.h"
#include "people/virtual_staff.h"
#include "season_harness.h"

namespace generated_players_test {

using namespace season_harness;

bool any_generated_in_squads() {
  for (int32_t c = 0; c < db_club_count; ++c)
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (is_generated_person(db_clubs[c].squad[k])) return true;
  return false;
}

// The reserve fixtures of a day: played, and still waiting.
void count_reserve_fixtures(const DATE& day, int& played, int& waiting) {
  for (int slot = 0; slot < 3; ++slot)
    for (int g = 0; fixture_manager && g < active_group_count; ++g) {
      LLIST* list = fixture_manager->day_list_of(day, slot, g);
      for (LLIST_NODE* n = list ? list->first : nullptr; n; n = n->next) {
        const auto* f = static_cast<const FIXTURE*>(n->data);
        if (!f || !reserve_comp || f->comp_id != reserve_comp->record_id) continue;
        if (f->home_goals <= 127) ++played;
        if (f->home_goals == FIXTURE_NO_RESULT) ++waiting;
      }
    }
}

TEST(GeneratedPlayers, ReserveSidesPlayAndNobodyGeneratedOutlivesTheDay) {
  SeasonGame game;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  ASSERT_NE(virtual_staff, nullptr);
  int played = 0, waiting = 0;
  const DATE end(1, 10, 2000, -1);
  while (current_date.is_before(end)) {
    const DATE today = current_date;
    game.play_until(today.add_days(1));
    count_reserve_fixtures(today, played, waiting);
    ASSERT_FALSE(any_generated_in_squads()) << today.get_day_of_year();
    EXPECT_TRUE(virtual_staff->filled().empty());
  }
  EXPECT_GT(played, 0);
  EXPECT_EQ(waiting, 0);
}

TEST(GeneratedPlayers, AClubOfANumberedDivisionGetsNumbersFrom51) {
  SeasonGame game;
  ASSERT_TRUE(game.start(KV_ENGLAND_WORLD, {"ENG"}, 7, [] {}));
  // Two premier clubs without any player of their own.
  CLUB& home = db_clubs[idx::ARSENAL];
  CLUB& away = db_clubs[idx::CRYSTAL_PALACE];
  ASSERT_EQ(+home.division, idx::ENGLISH_PREMIER_DIVISION);
  for (CLUB* c : {&home, &away}) CLEAR_LINKS(c->squad);
  FIXTURE f{};
  f.comp_id = idx::ENGLISH_PREMIER_DIVISION;
  f.home_id = home.id;
  f.away_id = away.id;
  f.home_first_team = f.away_first_team = 1;
  virtual_staff->fill_squad(&f, VIRTUAL_BLOCK_BACKGROUND);
  int placed = 0;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    const STAFF* s = staff_at(home.squad[k]);
    if (!s) continue;
    ASSERT_TRUE(is_generated_person(s->id));
    const PLAYER* p = player_data_of(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(+p->squad_number, 51 + placed);
    // A running league's club gets young players: 17 in the base year.
    EXPECT_EQ(+s->birth_date.get_year(), current_date.get_year() / 3 * 3 - 17);
    if (placed == 0) {
      EXPECT_EQ(+p->goalkeeper, 20);
    }
    ++placed;
  }
  EXPECT_GE(placed, 15);
  EXPECT_LE(placed, VIRTUAL_BLOCK_SIZE);
  virtual_staff->remove_for_fixture(&f);
  EXPECT_FALSE(any_generated_in_squads());
}

}  // namespace generated_players_test
