// A small world built in memory for the rule tests: a few nations with their two national
// teams, clubs and people, and the index globals pointed at them. The tests of the
// simulation take it with their managers freed too (people/people_world.h).
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "database/database.h"
#include "database/index_globals.h"
#include "platform/language.h"

// Builds its world in the global tables, so only one can exist at a time and the pointers from its
// helpers hold until TearDown. Clubs 0 to 5 are plain, 6 to 13 the first national teams and 14 to
// 21 the second ones, both in nation order. The code under test finds national teams by counting
// back from the end of the club table, so a club added after them would shift every one.
class SmallWorld : public ::testing::Test {
 protected:
  static constexpr int kNations = 8;   // ENGLAND WALES ITALY GERMANY DENMARK NORWAY SPAIN BRAZIL
  static constexpr int kClubs = 6;     // plain clubs before the national teams
  static constexpr int kPeople = 30;

  void SetUp() override {
    // Clears what an earlier test set; only the globals assigned below point at records of this
    // world.
    reset_index_globals();
    current_language = LANGUAGE_ENGLISH;
    allocate_table(db_continents, 3);
    db_continent_count = 3;
    for (int i = 0; i < 3; ++i) db_continents[i].id = i;
    idx::EUROPE = 0, idx::SOUTH_AMERICA = 1, idx::OCEANIA = 2;
    allocate_table(db_nations, kNations);
    db_nation_count = kNations;
    const char* names[kNations] = {"England", "Wales", "Italy", "Germany", "Denmark", "Norway", "Spain", "Brazil"};
    for (int i = 0; i < kNations; ++i) {
      NATION& n = db_nations[i];
      n.id = i;
      copy_field(n.name, sizeof n.name, names[i]);
      copy_field(n.nationality, sizeof n.nationality, names[i]);
      // Brazil alone lies on continent 1; it and Norway are the two nations outside the EU.
      n.continent = i == 7 ? 1 : 0;
      n.eu_membership = (i == 5 || i == 7) ? 0 : NATION_EU_MEMBER;
      CLEAR_LINKS(n.colours);
    }
    idx::ENGLAND = 0, idx::WALES = 1, idx::ITALY = 2, idx::GERMANY = 3, idx::DENMARK = 4, idx::NORWAY = 5, idx::SPAIN = 6, idx::BRAZIL = 7;
    // 6 + 2 * 8 = 22 clubs. The count comes first because it sizes the table.
    db_club_count = kClubs + 2 * kNations;
    allocate_table(db_clubs, db_club_count);
    for (int i = 0; i < db_club_count; ++i) {
      CLUB& c = db_clubs[i];
      std::memset(&c, 0, sizeof c);
      c.id = i;
      // Past the plain clubs the remainder walks the nations twice: clubs 6 and 14 both belong to
      // nation 0, clubs 13 and 21 to nation 7.
      c.nation = i < kClubs ? 0 : (i - kClubs) % kNations;
      // Zero is the index of a real record, so the links need NO_LINK after the memset or they
      // would point at record 0.
      c.division = c.previous_division = c.group = c.stadium = c.second_stadium = NO_LINK;
      CLEAR_LINKS(c.home_colours);
      CLEAR_LINKS(c.away_colours);
      CLEAR_LINKS(c.third_colours);
      CLEAR_LINKS(c.favoured_staff);
      CLEAR_LINKS(c.disliked_staff);
      CLEAR_LINKS(c.rivals);
      c.chairman = c.manager = c.assistant_manager = NO_LINK;
      CLEAR_LINKS(c.directors);
      CLEAR_LINKS(c.squad);
      CLEAR_LINKS(c.coaches);
      CLEAR_LINKS(c.scouts);
      CLEAR_LINKS(c.physios);
      copy_field(c.short_name, sizeof c.short_name, i < kClubs ? "Club" : names[(i - kClubs) % kNations]);
      copy_field(c.long_name, sizeof c.long_name, i < kClubs ? "Club Long" : names[(i - kClubs) % kNations]);
      c.short_name_class = c.long_name_class = 100;
    }
    allocate_table(db_staff, kPeople);
    allocate_table(db_players, kPeople);
    allocate_table(db_non_players, kPeople);
    allocate_table(db_staff_preferences, kPeople);
    db_staff_count = db_player_count = db_non_player_count = db_staff_preference_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.nationality = 0;
      s.second_nationality = s.club = s.national_team = NO_LINK;
      // Each person's player, non-player and preference records share the person's index, which is
      // why player(i) belongs to person(i).
      s.player_data = i;
      s.non_player_data = i;
      s.preferences = i;
      s.birth_date = make_record_date(40, 1972);
      db_players[i].id = i;
      db_non_players[i].id = i;
      STAFF_PREFERENCES& p = db_staff_preferences[i];
      p.id = i;
      CLEAR_LINKS(p.favourite_clubs);
      CLEAR_LINKS(p.disliked_clubs);
      CLEAR_LINKS(p.favourite_people);
      CLEAR_LINKS(p.disliked_people);
    }
    db_language = 0;
  }

  void TearDown() override {
    free_world_database();
    // The index globals would otherwise still name records of the freed tables.
    reset_index_globals();
    current_language = LANGUAGE_ENGLISH;
  }

  CLUB* club(int i) { return &db_clubs[i]; }
  CLUB* national(int nation) { return &db_clubs[first_national_team_index(nation)]; }
  CLUB* second(int nation) { return &db_clubs[second_national_team_index(nation)]; }
  STAFF* person(int i) { return &db_staff[i]; }
  PLAYER* player(int i) { return &db_players[i]; }
};
