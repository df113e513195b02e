// The shortlist tests' world: the market's small world with two professional clubs of
// reputation 6000 in England, a buyer with money and wages to offer, and the free forward
// the tests look for.
#pragma once
#include "club/finance.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "transfer/rules_world.h"

class ShortlistWorld : public RulesWorld {
 protected:
  static constexpr int kBuyer = 2, kSeller = 3;

  void SetUp() override {
    RulesWorld::SetUp();
    ASSERT_TRUE(allocate_staff_runtime(kPeople));
    seed_random(11);
    create_finance();
    for (int c : {kBuyer, kSeller}) {
      club(c)->status = CLUB_PROFESSIONAL;
      club(c)->reputation = 6000;
    }
    CLUB_FINANCE* money = finance->get_club_finance(club(kBuyer));
    money->balance = 20000000;
    money->highest_wage = money->reference_wage = 20000;
  }
  void TearDown() override {
    destroy_finance();
    free_staff_runtime();
    RulesWorld::TearDown();
  }
  // A natural centre forward of 24 with the reputations of a good player, without a club.
  void make_free_forward(int i) {
    STAFF* s = person(i);
    s->club = NO_LINK;
    s->club_job = JOB_PLAYER;
    s->age = 24;
    s->value = 0;
    PLAYER* p = player(i);
    p->attacker = 20;
    p->centre = 20;
    p->current_ability = p->potential_ability = 90;
    p->home_reputation = p->current_reputation = 3000;
    p->world_reputation = 3000;
  }
};
