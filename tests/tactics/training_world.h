// The small world of the training tests: players signed for club 0 (a computer club)
// or club 1 (run by the human manager of seat 2), scripted draws, and the managers
// training needs.
#pragma once
#include <gtest/gtest.h>

#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "people/people_world.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "news/club_events.h"
#include "people/human_manager.h"
#include "platform/textutil.h"
#include "support/nobody_hurt.h"
#include "tactics/training_manager.h"

class TrainingWorld : public PeopleWorld {
 protected:
  static constexpr int kComputerClub = 0;
  static constexpr int kHumanClub = 1;
  static constexpr int kSeat = 2;

  void SetUp() override {
    PeopleWorld::SetUp();
    for (int i = 0; i < kPeople; ++i) {
      STAFF* s = person(i);
      s->determination = s->professionalism = s->adaptability = 10;
      s->age = 25;
      PLAYER* p = player(i);
      p->goalkeeper = p->sweeper = p->defender = p->defensive_midfielder = p->midfielder = 1;
      p->attacking_midfielder = p->attacker = p->left_side = p->right_side = 1;
      p->centre = 20;
      p->midfielder = 20;
      p->pace = p->stamina = p->technique = p->teamwork = 10;
    }
    player(5)->goalkeeper = 15;
    create_contract_manager();
    // A new injury manager hurts players as its draws fall, and those come from whatever
    // earlier tests left in the generator: the tests see only the injuries they make.
    make_nobody_hurt();
    create_news();
    take_human_seat(seat_person());
    club(kHumanClub)->manager = seat_person();
    create_training_manager();
    set_random_script(&script);
  }
  void TearDown() override {
    set_random_script(nullptr);
    destroy_training_manager();
    destroy_news();
    destroy_injury_manager();
    destroy_human_manager();
    PeopleWorld::TearDown();
  }

  int32_t seat_person() const { return kPeople - HUMAN_SEATS + kSeat; }
  STAFF* manager() { return person(seat_person()); }
  // Signs the player for the club under contract, in the squad's first free place.
  STAFF_CONTRACT* sign(int i, int club_index) {
    STAFF* s = person(i);
    s->club = club_index;
    s->club_job = JOB_PLAYER;
    CLUB* c = club(club_index);
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (c->squad[k] == NO_LINK) {
        c->squad[k] = i;
        break;
      }
    STAFF_CONTRACT k{};
    k.person = i;
    k.club = club_index;
    k.agreed_transfer = -1;
    return contract_manager->set_contract(s, k);
  }
  void weeks_pass(int weeks) {
    for (int w = 0; w < weeks; ++w) training_manager->daily_update(make_date(7));
  }
  static DATE make_date(int day) {
    DATE d;
    d.day = static_cast<int16_t>(day);
    return d;
  }
  PLAYER_TRAINING* record(int i) { return training_manager->player_record(person(i)); }
  void answer(std::initializer_list<int32_t> values) { script.answers.insert(script.answers.end(), values); }
  std::vector<int32_t> ranges() const {
    std::vector<int32_t> out;
    for (const RANDOM_DRAW& d : script.log) out.push_back(d.range);
    return out;
  }

  RANDOM_SCRIPT script;
};
