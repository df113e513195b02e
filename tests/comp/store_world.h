// The keys world with the key-nation table numbered, a temporary folder of the test's own,
// the news store, the injury manager, running competitions for the records the tests use
// and the main fixture store of 2001.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "comp/league.h"
#include "comp_world.h"
#include "database/world_fixture.h"
#include "game/comp_creators.h"
#include "match/injury_manager.h"
#include "state/game_globals.h"
#include "tests/support/nobody_hurt.h"
#include "news/news.h"
#include "people/national_teams.h"
#include "support/scoped_env.h"

class StoreWorld : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(world ? std::string(world) : std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error();
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", temp.path());
    today(59, 2001);  // Thursday 1 March 2001
    save_version_id = CURRENT_SAVE_VERSION;
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
    ASSERT_EQ(number_active_groups(), 1);
    create_news();
    make_nobody_hurt();   // squads and outbreaks are as the tests make them
    registry.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    running_competitions = registry.data();
    running_competition_count = db_comp_count;
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].nation == idx::ENGLAND) english.push_back(c);
    ASSERT_GE(english.size(), 12u);
    if (create_store) store = new FIXTURE_MANAGER(2001, nullptr, 1);
  }
  void TearDown() override {
    delete store;
    store = nullptr;
    running_competitions = nullptr;
    running_competition_count = 0;
    comps.clear();
    destroy_injury_manager();
    destroy_news();
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    active_group_count = 0;
    current_date = DATE();
    save_version_id = CURRENT_SAVE_VERSION;
    set_fixture_load_failure(nullptr);
    temp_env.reset();
    WorldTest::TearDown();
  }

  void today(int day, int year) { current_date.set(day, year); }
  static DATE date(int day_of_month, int month, int year) { return DATE(day_of_month, month, year, -1); }

  // A running competition for the record, so that the store can ask it.
  TestLeague* run(int32_t record) {
    if (record < 0) return nullptr;
    if (!registry[static_cast<std::size_t>(record)]) {
      comps.push_back(std::make_unique<TestLeague>(record, 0));
      registry[static_cast<std::size_t>(record)] = comps.back().get();
    }
    return static_cast<TestLeague*>(registry[static_cast<std::size_t>(record)]);
  }

  // An unplayed fixture of the competition on the date, in the afternoon.
  FIXTURE fixture(int32_t comp, int32_t home, int32_t away, const DATE& on, int8_t kind = 2) {
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = home;
    f.away_id = away;
    f.day = static_cast<int16_t>(on.get_day_of_year());
    f.year = static_cast<int16_t>(on.get_year());
    f.edition_year = f.year;
    f.time_slot = TIME_AFTERNOON;
    f.kind = kind;
    f.round_code = 10;
    const DATE deadline = on.add_weeks(8);
    f.deadline_day = static_cast<int16_t>(deadline.get_day_of_year());
    f.deadline_year = static_cast<int16_t>(deadline.get_year());
    const CLUB* ground = club_at(home);
    f.stadium_id = ground ? ground->stadium : -1;
    run(comp);
    return f;
  }
  // Files without checks.
  void put(FIXTURE f) { ASSERT_TRUE(store->append_fixture(&f)); }
  FIXTURE played(FIXTURE f) {
    f.home_goals = 1;
    f.away_goals = 0;
    return f;
  }

  // Every stored fixture of the club (first and reserve sides) in the year.
  std::vector<FIXTURE> fixtures_of(int32_t club, int year = 2001, int first_team = -1) {
    LLIST out;
    out.init();
    store->get_fixtures_between(0, year, 365, year, club, &out, -1, -2, first_team);
    std::vector<FIXTURE> result;
    for (LLIST_NODE* n = out.first; n; n = n->next) result.push_back(*static_cast<FIXTURE*>(n->data));
    out.clear();
    return result;
  }

  // One of the last 16 people as the active human manager of the club.
  STAFF* make_human_manager(int32_t club, int seat = 0) {
    STAFF* person = &db_staff[db_staff_count - HUMAN_SEATS + seat];
    person->seat_state = SEAT_ACTIVE;
    person->club = club;
    db_clubs[club].manager = person->id;
    return person;
  }

  int32_t club_of_nation(int32_t nation) {
    for (int32_t c = 0; c < db_club_count - db_nation_club_count; ++c)
      if (db_clubs[c].nation == nation) return c;
    return -1;
  }
  int32_t national(int32_t nation) { return first_national_team_index(nation); }

  bool create_store = true;
  const char* world = nullptr;  // another generated world's folder; the keys world by default
  TempDir temp;
  std::unique_ptr<ScopedEnv> temp_env;
  FIXTURE_MANAGER* store = nullptr;
  std::vector<COMP*> registry;
  std::vector<std::unique_ptr<TestLeague>> comps;
  std::vector<int32_t> english;
};
