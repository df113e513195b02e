// The small world with a contract manager and a well-known striker: the fixture of the
// default and desired terms' tests.
#pragma once
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "people/people_world.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

class TermsWorld : public PeopleWorld {
 protected:
  static constexpr int kStriker = 15;  // his index fraction is one half

  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(180, 2000);
    game_start_date = current_date;
    seed_random(7);
    seed_std_random(7);
    for (int i = 0; i < kClubs; ++i) {
      club(i)->status = CLUB_PROFESSIONAL;
      club(i)->status_level = 10;
    }
    for (int n = 0; n < kNations; ++n) db_nations[n].professional_level = 1;
    db_nations[idx::WALES].name_group = 5;  // a language of its own
    create_contract_manager();
    // A natural striker of the top reputations from another language, at the first club
    // (of level 15), whose band-3 wage there before the level cap is 80,000.
    club(0)->reputation = 7200;
    STAFF* s = person(kStriker);
    s->age = 28;
    s->club = 0;
    s->club_job = 11;
    s->nationality = idx::WALES;
    s->loyalty = 10;
    s->ambition = 5;
    s->pressure = 10;
    s->professionalism = s->determination = 10;
    s->club_job_date = make_record_date(10, 1998);
    s->contract_end = make_record_date(160, 2003);
    PLAYER* p = player(kStriker);
    p->attacker = 20;
    p->home_reputation = 7716;
    p->current_reputation = 8000;
    p->world_reputation = 10000;
    p->current_ability = p->potential_ability = 200;
  }
  void TearDown() override {
    current_date = DATE();
    game_start_date = DATE();
    PeopleWorld::TearDown();
  }
  STAFF* striker() { return person(kStriker); }
  NON_PLAYER* non_player(int i) { return &db_non_players[i]; }
  // A person with no playing record.
  void staff_only(int i) { person(i)->player_data = NO_LINK; }
};
