// A new England game whose first seat manages a Premier club: the career, confidence and
// national squad dialogs are opened over a blank screen as the menu bar and the news open
// them.
#pragma once
#include <gtest/gtest.h>

#include "../game/screen_fixture.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/player.h"
#include "game/auto_setup.h"
#include "game/comp_creators.h"
#include "game/day_loop.h"
#include "game/game.h"
#include "game/game_flow.h"
#include "game/game_objects.h"
#include "game/message_dialogs.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

class CareerGame : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    reset_game_registry();
    ASSERT_TRUE(load_world_database(KV_ENGLAND_WORLD));
    for (int32_t n = 0; n < db_nation_count; ++n)
      db_nations[n].activity = static_cast<uint8_t>(db_nations[n].activity & ~NATION_SELECTED);
    db_nations[idx::ENGLAND].activity = static_cast<uint8_t>(db_nations[idx::ENGLAND].activity | NATION_SELECTED);
    start_nation = idx::ENGLAND;
    current_date.set_date(1, 0, 2000, -1);
    seed_random(7);
    register_comp_hooks();
    ASSERT_TRUE(create_key_nation_table());
    ASSERT_EQ(create_new_game(), 1);
    for (int32_t i = 0; i < db_club_count && !club; ++i)
      if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION) club = &db_clubs[i];
    ASSERT_NE(club, nullptr);
    ASSERT_EQ(seat_auto_setup_manager_at(club, 0), 1);
    manager = club_manager(club);
    ASSERT_NE(manager, nullptr);
    set_drawing_seat(manager);
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
    clear_dialog_result();
  }
  void TearDown() override {
    human_turns = saved_turns_;
    match_engine_enabled = saved_engine_;
    clear_dialog_result();
    set_drawing_seat(nullptr);
    screen_manager.reset();
    destroy_game(0);
    reset_game_registry();
    ScreenTest::TearDown();
  }
  // Another club of the Premier division than his.
  CLUB* other_club() const {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (db_clubs[i].division == idx::ENGLISH_PREMIER_DIVISION && &db_clubs[i] != club) return &db_clubs[i];
    return nullptr;
  }
  // A player without a club.
  STAFF* free_agent() const {
    for (int32_t i = 0; i < db_staff_count; ++i) {
      STAFF* p = &db_staff[i];
      if (player_data_of(p) && !club_at(p->club) && !contract_manager->get_contract(p) && p->age >= 18 && p->age < 34)
        return p;
    }
    return nullptr;
  }
  // A news item for him; its key (items come newest first).
  int32_t give_news(NEWS_ITEM& item) {
    EXPECT_EQ(news->add_for_manager(&item, manager), 1);
    for (const NEWS_ITEM& held : news->copy_category(manager, 0))
      if (held.type == item.type) return held.key;
    return 0;
  }
  NEWS_ITEM stored(int32_t key) const {
    NEWS_ITEM item;
    EXPECT_TRUE(news->find_item(manager, key, &item));
    return item;
  }

  // What the monitor does on -10: every stacked screen goes.
  static void close_stack() {
    while (screen_manager.front_seat().current && screen_manager.front_seat().current->stacked) close_top();
  }
  // The days played without the human stops and without matches, the stacked screens
  // closed first.
  void play_days(int days) {
    human_turns = false;
    match_engine_enabled = 0;
    close_stack();
    DAY_LOOP_STATE state;
    state.next_stop_date = current_date.add_weeks(52);
    for (int i = 0; i < days * 3; ++i) day_loop_pass(state);
  }

  CLUB* club = nullptr;
  STAFF* manager = nullptr;

 private:
  bool saved_turns_ = human_turns;
  uint8_t saved_engine_ = match_engine_enabled;
};
