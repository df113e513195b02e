// A match for the player tests: a small world in memory (two clubs, a nation's two national
// teams, 44 players and the 16 human-manager records), a scripted engine holding the fixture,
// and a draw script for the draws a test scripts.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "comp/fixture.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/player.h"
#include "database/staff.h"
#include "match/engine/match_engine.h"
#include "platform/failure.h"
#include "platform/textutil.h"
#include "scripted_engine.h"

class PlayerWorld : public ::testing::Test {
 protected:
  static constexpr int kClubs = 4;     // home, away, the nation's national team and its second side
  static constexpr int kPeople = 60;   // the last 16 are the human managers' records

  void SetUp() override {
    reset_scripted_engine();
    reset_index_globals();
    seed_random(1234);
    allocate_table(db_nations, 1);
    db_nation_count = 1;
    CLEAR_LINKS(db_nations[0].colours);
    db_club_count = kClubs;
    allocate_table(db_clubs, kClubs);
    for (int i = 0; i < kClubs; ++i) {
      CLUB& c = db_clubs[i];
      c.id = i;
      c.nation = 0;
      c.reputation = 5000;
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
    }
    allocate_table(db_staff, kPeople);
    allocate_table(db_players, kPeople);
    db_staff_count = db_player_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      STAFF& s = db_staff[i];
      s.id = i;
      s.first_name = s.second_name = s.common_name = NO_LINK;
      s.nationality = 0;
      s.second_nationality = s.national_team = s.preferences = s.non_player_data = NO_LINK;
      s.club = i < 22 ? 0 : 1;
      s.player_data = i;
      s.age = 26;
      s.ambition = s.determination = s.loyalty = s.pressure = s.professionalism = s.sportsmanship = 10;
      s.temperament = 10;
      PLAYER& p = db_players[i];
      std::memset(&p, 0, sizeof p);
      p.id = i;
      p.current_ability = p.potential_ability = 150;
      p.morale = 12;
      p.left_foot = 10;
      p.right_foot = 18;
      p.value_33 = p.value_37 = p.value_44 = 10;
      p.natural_fitness = 10;
      p.goalkeeper = 1;
    }
    fixture = new_fixture();
    fixture.home_id = 0;
    fixture.away_id = 1;
    fixture.home_first_team = fixture.away_first_team = 1;
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    engine->fixture = &fixture;
    for (int side = 0; side < SIDES; ++side)
      for (int place = 0; place < SQUAD_PLACES; ++place) engine->players[side][place].engine = engine.get();
    set_message_box_sink(MessageBoxSink::record);
  }

  void TearDown() override {
    set_random_script(nullptr);
    engine.reset();
    free_world_database();
    reset_index_globals();
    reset_scripted_engine();
  }

  // Sets a person up in a squad place; slot 0..10 starts him.
  MATCH_PLAYER& setup(int side, int place, int person, int slot) {
    MATCH_PLAYER& p = engine->players[side][place];
    engine->setup(p, &db_staff[person], uint8_t(side), uint8_t(place), int8_t(slot));
    return p;
  }
  // A player standing on the pitch in a slot of the given position code.
  MATCH_PLAYER& put(int side, int place, int slot, int x, int y, uint16_t code = 0) {
    MATCH_PLAYER& p = engine->players[side][place];
    p.side = uint8_t(side);
    p.squad_no = uint8_t(place);
    p.position_slot = int8_t(slot);
    engine->roster_changed();
    p.busy_ticks = 0;
    if (!p.person) p.person = &db_staff[side * 22 + place];
    if (!p.player_data) p.player_data = &db_players[side * 22 + place];
    if (!p.club) p.club = &db_clubs[side];
    if (code) engine->formations[side].set_position(slot, code);
    p.place_in_cell(int8_t(x), int8_t(y));
    return p;
  }

  std::unique_ptr<KV3_MATCH_ENGINE> engine;
  FIXTURE fixture;
};

// Scripts the next draws while it stands and logs every draw with its range.
class DrawScript {
 public:
  explicit DrawScript(std::initializer_list<int32_t> answers = {}) : script_{} {
    for (int32_t a : answers) script_.answers.push_back(a);
    set_random_script(&script_);
  }
  ~DrawScript() { set_random_script(nullptr); }
  void add(int32_t a) { script_.answers.push_back(a); }
  const std::vector<RANDOM_DRAW>& log() const { return script_.log; }

 private:
  RANDOM_SCRIPT script_;
};
