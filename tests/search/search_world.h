// The small world with one human seat at club 0 and the managers the searches ask: the
// contracts, the news, the scout manager (the seat's ten searches) and the seats.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/staff_contract.h"
#include "match/match_record.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "people/people_world.h"
#include "people/scout_manager.h"
#include "platform/llist.h"
#include "platform/failure.h"
#include "search/player_search.h"
#include "state/game_globals.h"
#include "support/boxes.h"

class SearchWorld : public PeopleWorld {
 protected:
  static constexpr int kScout = 2;

  void SetUp() override {
    PeopleWorld::SetUp();
    saved_date_ = current_date;
    current_date = DATE(1, 7, 2000, -1);
    seat_ = seat_person_index(0);
    STAFF* manager = person(seat_);
    manager->seat_state = SEAT_ACTIVE;
    manager->club = 0;
    club(0)->manager = seat_;
    club(0)->reputation = 6000;
    for (int i = 0; i < kPeople - HUMAN_SEATS; ++i) {
      person(i)->person_type = PERSON_BOTH;
      person(i)->birth_date = make_record_date(static_cast<int16_t>(10 + i), 1975);
    }
    club(0)->scouts[0] = kScout;
    person(kScout)->club = 0;
    person(kScout)->club_job = 9;
    for (int n = 0; n < kNations; ++n)
      copy_field(db_nations[n].short_name, sizeof db_nations[n].short_name, db_nations[n].name);
    saved_game_id_ = game_id;
    game_id = 77;
    create_contract_manager();
    create_news();
    create_human_manager();
    take_human_seat(seat_);
    create_scout_manager();
    set_drawing_seat(person(seat_));
  }
  void TearDown() override {
    set_drawing_seat(nullptr);
    destroy_scout_manager();
    destroy_human_manager();
    destroy_news();
    scout_target_clubs().free_nodes();
    scout_target_clubs().init();
    current_date = saved_date_;
    game_id = saved_game_id_;
    recorded_message_boxes().clear();
    PeopleWorld::TearDown();
  }
  const STAFF* seat() { return person(seat_); }
  PLAYER_SEARCH* search(int slot) { return scout_manager->get_search(slot, seat()); }
  // A played fixture of the two clubs and its record with the home side's players in
  // places 0.. (a starter each, minutes and rating given) and no detail flag.
  static FIXTURE fixture_of(int home, int away, int day) {
    FIXTURE f = new_fixture();
    f.comp_id = -1;
    f.home_id = home;
    f.away_id = away;
    f.day = static_cast<int16_t>(day);
    f.year = 2000;
    f.home_goals = 2;
    f.away_goals = 1;
    return f;
  }
  static void sheet_player(MATCH_RECORD& r, int side, int place, int person, int rating) {
    TEAM_SHEET_ENTRY& e = r.sheets[side].entries[place];
    e.person = person;
    e.rating = static_cast<uint8_t>(rating);
    e.minute_on = place < SHEET_STARTERS ? 0 : 60;
    e.minute_off = e.minute_sent_off = 255;
  }
  int seat_ = 0;
  int32_t saved_game_id_ = 0;
  DATE saved_date_;
};
