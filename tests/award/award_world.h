// The awards' small world: the competition tests' world with England's four divisions and
// conference, the World Cup, a record for every award the groups name, managers with
// non-playing data, and helpers that make match records and competition statistics.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "award/award_manager.h"
#include "comp/comp_stats.h"
#include "comp/comp_world.h"
#include "comp/fixture.h"
#include "database/index_globals.h"
#include "match/match_record.h"
#include "people/staff_records.h"
#include "platform/files.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

class AwardWorld : public CompWorld {
 protected:
  // Competitions on the spare records after the world's own.
  static constexpr int kFirst = 8, kSecond = 9, kThird = 10, kConference = 11, kWorldCup = 12;
  static constexpr int kAwards = 60;

  void SetUp() override {
    CompWorld::SetUp();
    temp_ = std::make_unique<TempDir>();
    temp_env_ = std::make_unique<ScopedEnv>("KV3_TEMP", temp_->path());
    const char* names[] = {"English First Division", "English Second Division", "English Third Division",
                           "English Conference", "FIFA World Cup"};
    for (int i = 0; i < 5; ++i) {
      COMP_RECORD& r = db_comps[kFirst + i];
      copy_field(r.name, sizeof r.name, names[i]);
      copy_field(r.short_name, sizeof r.short_name, names[i]);
      r.nation = i < 4 ? 0 : -1;
      r.reputation = static_cast<int16_t>(14 - 3 * i);
    }
    idx::ENGLISH_FIRST_DIVISION = kFirst, idx::ENGLISH_SECOND_DIVISION = kSecond;
    idx::ENGLISH_THIRD_DIVISION = kThird, idx::ENGLISH_CONFERENCE = kConference, idx::FIFA_WORLD_CUP = kWorldCup;
    idx::AFRICA = -1;
    // A record for every award the groups name, numbered in the order listed.
    allocate_table(db_staff_comps, kAwards);
    db_staff_comp_count = kAwards;
    int32_t* globals[] = {
        &idx::ENGLISH_PLAYERS_PLAYER_OF_THE_YEAR, &idx::ENGLISH_PLAYERS_YOUNG_PLAYER_OF_THE_YEAR,
        &idx::ENGLISH_PREMIER_DIVISION_TEAM_OF_THE_WEEK, &idx::ENGLISH_PREMIER_DIVISION_MANAGER_OF_THE_MONTH,
        &idx::ENGLISH_PREMIER_DIVISION_PLAYER_OF_THE_MONTH, &idx::ENGLISH_PREMIER_DIVISION_YOUNG_PLAYER_OF_THE_MONTH,
        &idx::ENGLISH_PREMIER_DIVISION_MANAGER_OF_THE_YEAR, &idx::ENGLISH_PLAYERS_PREMIER_DIVISION_SELECT,
        &idx::ENGLISH_FIRST_DIVISION_TEAM_OF_THE_WEEK, &idx::ENGLISH_FIRST_DIVISION_MANAGER_OF_THE_MONTH,
        &idx::ENGLISH_FIRST_DIVISION_PLAYER_OF_THE_MONTH, &idx::ENGLISH_FIRST_DIVISION_YOUNG_PLAYER_OF_THE_MONTH,
        &idx::ENGLISH_FIRST_DIVISION_MANAGER_OF_THE_YEAR, &idx::ENGLISH_PLAYERS_FIRST_DIVISION_SELECT,
        &idx::ENGLISH_SECOND_DIVISION_TEAM_OF_THE_WEEK, &idx::ENGLISH_SECOND_DIVISION_MANAGER_OF_THE_MONTH,
        &idx::ENGLISH_SECOND_DIVISION_PLAYER_OF_THE_MONTH, &idx::ENGLISH_SECOND_DIVISION_YOUNG_PLAYER_OF_THE_MONTH,
        &idx::ENGLISH_SECOND_DIVISION_MANAGER_OF_THE_YEAR, &idx::ENGLISH_PLAYERS_SECOND_DIVISION_SELECT,
        &idx::ENGLISH_THIRD_DIVISION_TEAM_OF_THE_WEEK, &idx::ENGLISH_THIRD_DIVISION_MANAGER_OF_THE_MONTH,
        &idx::ENGLISH_THIRD_DIVISION_PLAYER_OF_THE_MONTH, &idx::ENGLISH_THIRD_DIVISION_YOUNG_PLAYER_OF_THE_MONTH,
        &idx::ENGLISH_THIRD_DIVISION_MANAGER_OF_THE_YEAR, &idx::ENGLISH_PLAYERS_THIRD_DIVISION_SELECT,
        &idx::ENGLISH_CONFERENCE_TEAM_OF_THE_WEEK, &idx::ENGLISH_CONFERENCE_MANAGER_OF_THE_MONTH,
        &idx::ENGLISH_CONFERENCE_PLAYER_OF_THE_MONTH, &idx::ENGLISH_CONFERENCE_YOUNG_PLAYER_OF_THE_MONTH,
        &idx::ENGLISH_CONFERENCE_MANAGER_OF_THE_YEAR, &idx::ENGLISH_PLAYERS_CONFERENCE_SELECT,
        &idx::WORLD_CUP_GOLDEN_BOOT, &idx::WORLD_CUP_DREAM_TEAM, &idx::FIFA_WORLD_PLAYER_OF_THE_YEAR,
        &idx::WORLD_FOOTBALLER_OF_THE_YEAR, &idx::AFRICAN_FOOTBALLER_OF_THE_YEAR,
        &idx::EUROPEAN_FOOTBALLER_OF_THE_YEAR, &idx::SOUTH_AMERICAN_FOOTBALLER_OF_THE_YEAR,
        &idx::OCEANIA_PLAYER_OF_THE_YEAR, &idx::EUROPEAN_GOALKEEPER_OF_THE_YEAR, &idx::EUROPEAN_DEFENDER_OF_THE_YEAR,
        &idx::EUROPEAN_MIDFIELDER_OF_THE_YEAR, &idx::EUROPEAN_STRIKER_OF_THE_YEAR};
    for (int i = 0; i < kAwards; ++i) {
      STAFF_COMP& a = db_staff_comps[i];
      a.id = i;
      const std::string name = "Award " + std::to_string(i);
      copy_field(a.name, sizeof a.name, (name + " Long").c_str());
      copy_field(a.short_name, sizeof a.short_name, name.c_str());
      a.nation = i < 32 ? 0 : -1;
      a.continent = a.colours[0] = a.colours[1] = -1;
      if (i < static_cast<int>(std::size(globals))) *globals[i] = i;
    }
    // Each person a manager's data too, with reputations to raise.
    allocate_table(db_non_players, kPeople);
    db_non_player_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      db_non_players[i].id = i;
      CLEAR_LINKS(db_non_players[i].people);
    }
    // Clubs and a nation whose matches weigh something in the year lists.
    db_nations[0].reputation = 8000;
    for (int c = 0; c < 6; ++c) club(c)->reputation = static_cast<int16_t>(6000 + 100 * c);
  }
  void TearDown() override {
    destroy_award_manager();
    destroy_staff_records();
    CompWorld::TearDown();
    temp_env_.reset();
    temp_.reset();
  }

  STAFF* person(int i) { return &db_staff[i]; }
  PLAYER* player(int i) { return &db_players[i]; }
  // A manager at a club: non-playing data, the club's manager.
  STAFF* make_manager(int i, int c) {
    STAFF* s = person(i);
    s->player_data = NO_LINK;
    s->non_player_data = i;
    s->club = c;
    s->club_job = 5;
    club(c)->manager = i;
    return s;
  }

  // A match record of two clubs whose sheets hold the people given (home, away), each
  // rated as given; entries 11.. are substitutes, of whom those with a minute came on.
  struct SheetPlayer {
    int person;
    int rating;
    int minute_on = 255;
    int goals = 0;
  };
  static MATCH_RECORD match_of(const std::vector<SheetPlayer>& home, const std::vector<SheetPlayer>& away) {
    MATCH_RECORD m{};
    for (int side = 0; side < 2; ++side) {
      const std::vector<SheetPlayer>& list = side == 0 ? home : away;
      for (int k = 0; k < SHEET_ENTRIES; ++k) {
        TEAM_SHEET_ENTRY& e = m.sheets[side].entries[k];
        e.person = e.player = -1;
        e.minute_on = k < SHEET_STARTERS ? 0 : SHEET_NEVER_ON;
        if (k >= static_cast<int>(list.size())) continue;
        e.person = e.player = list[static_cast<std::size_t>(k)].person;
        e.rating = static_cast<uint8_t>(list[static_cast<std::size_t>(k)].rating);
        e.goals = static_cast<uint8_t>(list[static_cast<std::size_t>(k)].goals);
        if (k >= SHEET_STARTERS) e.minute_on = static_cast<uint8_t>(list[static_cast<std::size_t>(k)].minute_on);
      }
    }
    return m;
  }
  FIXTURE fixture_of(int comp, int home, int away) {
    FIXTURE f = new_fixture();
    f.comp_id = comp;
    f.home_id = home;
    f.away_id = away;
    f.kind = 2;
    f.year = static_cast<int16_t>(current_date.get_year());
    f.day = static_cast<int16_t>(current_date.get_day_of_year());
    return f;
  }
  // A competition statistics entry for the person: his starts, appearances from the bench,
  // goals and rating total.
  static COMP_STATS_PLAYER stats_player(int person, int club, int starts, int subs, int goals, int ratings) {
    COMP_STATS_PLAYER p;
    std::memset(&p, 0, sizeof p);
    p.player = p.person = person;
    p.club = club;
    p.appearances = static_cast<uint8_t>(starts + subs);
    p.sub_appearances = static_cast<uint8_t>(subs);
    p.goals = static_cast<uint8_t>(goals);
    p.rating_sum = static_cast<int16_t>(ratings);
    return p;
  }

  std::unique_ptr<TempDir> temp_;
  std::unique_ptr<ScopedEnv> temp_env_;
};
