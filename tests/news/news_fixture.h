// The news store's small world: three nations on two continents, a club in each, and
// three human seats.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "database/database.h"
#include "news/news.h"
#include "state/game_globals.h"

// Three nations on two continents, a club in each, and three human seats: two active,
// one free. Seat 0 runs club 0 (nation 0) and is a national of nation 2; seat 1 runs
// club 1 (nation 1) and the national team of nation 0.
class NewsStore : public ::testing::Test {
 protected:
  static constexpr int kPeople = 20;
  void SetUp() override {
    current_date.set(10, 2001);
    time_slot = 2;
    allocate_table(db_continents, 2);
    db_continent_count = 2;
    for (int i = 0; i < 2; ++i) db_continents[i].id = i;
    allocate_table(db_nations, 3);
    db_nation_count = 3;
    for (int i = 0; i < 3; ++i) {
      db_nations[i].id = i;
      db_nations[i].continent = i == 2 ? 1 : 0;
    }
    db_club_count = 3 + 6;
    allocate_table(db_clubs, db_club_count);
    for (int i = 0; i < db_club_count; ++i) {
      std::memset(&db_clubs[i], 0xFF, sizeof db_clubs[i]);
      db_clubs[i].id = i;
      db_clubs[i].nation = i < 3 ? i : (i - 3) % 3;
      db_clubs[i].division = i < 3 ? 10 + i : -1;
      db_clubs[i].linked_club_flag = 0;
    }
    allocate_table(db_comps, 13);
    db_comp_count = 13;
    for (int i = 0; i < 13; ++i) {
      db_comps[i].id = i;
      db_comps[i].nation = db_comps[i].continent = -1;
    }
    db_comps[10].nation = 0;
    db_comps[12].continent = 1;
    allocate_table(db_staff, kPeople);
    db_staff_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      db_staff[i].id = i;
      db_staff[i].club = db_staff[i].national_team = db_staff[i].nationality = -1;
    }
    STAFF& a = *seat(0);
    a.seat_state = SEAT_ACTIVE;
    a.club = 0;
    a.nationality = 2;
    db_clubs[0].manager = a.id;
    STAFF& b = *seat(1);
    b.seat_state = SEAT_ACTIVE;
    b.club = 1;
    b.national_team = first_national_team_index(0);
    db_clubs[1].manager = b.id;
    db_clubs[first_national_team_index(0)].manager = b.id;
    seat(2)->club = 2;  // a free seat
    db_clubs[2].manager = seat(2)->id;
    create_news();
  }
  void TearDown() override {
    destroy_news();
    // A contract manager made the people's runtime records; they go with the people.
    free_staff_runtime();
    free_world_database();
    current_date = DATE();
    time_slot = 0;
  }
  // Grounds in one town for the three clubs, their names ("Club1", "Club 1 Athletic") and a
  // player (person 3) of club 0, for the press stories.
  void add_grounds_and_player() {
    allocate_table(db_cities, 1);
    db_city_count = 1;
    allocate_table(db_stadiums, 3);
    db_stadium_count = 3;
    for (int i = 0; i < 3; ++i) {
      db_stadiums[i].city = 0;
      db_clubs[i].stadium = i;
      std::snprintf(db_clubs[i].short_name, sizeof db_clubs[i].short_name, "Club%d", i);
      std::snprintf(db_clubs[i].long_name, sizeof db_clubs[i].long_name, "Club %d Athletic", i);
    }
    allocate_table(db_players, 1);
    db_player_count = 1;
    db_staff[3].player_data = 0;
    db_staff[3].club = 0;
    db_staff[3].first_name = db_staff[3].second_name = db_staff[3].common_name = -1;
  }
  STAFF* seat(int s) { return &db_staff[kPeople - HUMAN_SEATS + s]; }
  int count(int s) { return static_cast<int>(news->copy_category(seat(s), 0).size()); }
  NEWS_ITEM item(int32_t type = 26) { return NEWS_ITEM(type, 0); }
};

