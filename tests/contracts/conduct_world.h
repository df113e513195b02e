// The conduct tests' world: the transfer news world's two seats (seat 0 at club 0, seat 1
// at club 1, the player 1 under contract at club 1), with the absence tracker, the fines,
// the injuries and the job market of the game, and draws that a test may script.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/database.h"
#include "match/injury_manager.h"
#include "news/news.h"
#include "people/manager_manager.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "transfer/news_world.h"

class ConductWorld : public TransferNewsWorld {
 protected:
  void SetUp() override {
    TransferNewsWorld::SetUp();
    for (int i = 0; i < kPeople; ++i) {
      STAFF* s = person(i);
      s->loyalty = s->professionalism = s->temperament = s->pressure = s->ambition = s->determination = 10;
      s->age = 25;
      PLAYER* p = player(i);
      p->work_rate = p->natural_fitness = p->aggression = p->morale = 10;
      p->home_reputation = p->current_reputation = p->world_reputation = 4000;
    }
    for (int c = 0; c < kClubs; ++c) club(c)->reputation = 5000;
    create_awol_manager();
    create_fine_manager();
    create_injury_manager();
    create_manager_manager();
  }
  void TearDown() override {
    set_random_script(nullptr);
    destroy_manager_manager();
    destroy_injury_manager();
    destroy_fine_manager();
    destroy_awol_manager();
    TransferNewsWorld::TearDown();
  }
  // The draws from now on take these answers first.
  void script(std::initializer_list<int32_t> answers) {
    random_script_.answers.assign(answers.begin(), answers.end());
    set_random_script(&random_script_);
  }
  // The action the seat is offered on its stored copy of the item; "<gone>" without one.
  std::string action(int s, int32_t key) {
    NEWS_ITEM stored;
    if (!news->find_item(seat(s), key, &stored)) return "<gone>";
    char label[64] = "";
    NEWS::Opener opener = nullptr;
    news->get_action(&stored, seat(s), label, sizeof label, &opener);
    return label;
  }
  // The days pass, each with the two daily passes.
  void pass_days(int days) {
    for (int d = 0; d < days; ++d) {
      current_date = current_date.add_days(1);
      awol_manager->daily_update();
      fine_manager->daily_update();
    }
  }
  RANDOM_SCRIPT random_script_;
};
