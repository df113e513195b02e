// A player's rating for a club: the guards, the free agent's bonus, his own club's
// grievances, the Glasgow pair, an unhappy player at a human's club, the pull floor, the
// wage test and the early-season veto. Every rating is also taken without a reason word.
#include <gtest/gtest.h>

#include "club/finance.h"
#include "comp/key_nation.h"
#include "contracts/contract_manager.h"
#include "database/index_globals.h"
#include "database/staff_contract.h"
#include "people/people_world.h"
#include "search/shortlist_manager.h"

namespace {
class MoveRating : public PeopleWorld {
 protected:
  static constexpr int kPlayer = 3, kOwn = 0, kOther = 1;
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(200, 2001);
    game_start_date = current_date;
    for (int i = 0; i < db_club_count; ++i) club(i)->status = CLUB_PROFESSIONAL, club(i)->reputation = 5000;
    for (int n = 0; n < kNations; ++n) db_nations[n].nation_class = 1, db_nations[n].languages[0] = uint8_t(n + 1);
    create_contract_manager();
    STAFF* p = person(kPlayer);
    p->age = 25;
    p->adaptability = p->ambition = p->determination = p->loyalty = p->pressure = p->professionalism = 10;
    p->club_job = 11;
    p->club_job_date = make_record_date(10, 1998);
    PLAYER* d = player(kPlayer);
    d->current_ability = d->potential_ability = 100;
    d->home_reputation = d->current_reputation = d->world_reputation = 3000;
    d->morale = 10;
    join(kOwn);
  }
  void TearDown() override {
    destroy_finance();
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    current_date = DATE();
    game_start_date = DATE();
    PeopleWorld::TearDown();
  }
  // Under contract at the club: content, fluent, no grievance, ending in 2004.
  STAFF_CONTRACT* join(int c) {
    person(kPlayer)->club = c;
    STAFF_CONTRACT* k = contract_manager->add_contract(person(kPlayer), club(c), 100000);
    k->happiness = 0;
    k->satisfaction = 0;
    k->grievances = 0;
    k->listing = 0;
    k->status = static_cast<uint8_t>((k->status & 0xF0) | 10);
    k->end = make_record_date(100, 2004);
    return k;
  }
  STAFF_CONTRACT* contract() { return contract_manager->get_contract(person(kPlayer)); }
  void free_agent(int days) {
    contract_manager->remove_contract(person(kPlayer));
    person(kPlayer)->club = NO_LINK;
    person(kPlayer)->club_job_date = current_date.subtract_days(static_cast<int16_t>(days));
  }
  double rate(int k, int full = 0, int loan = 0, int role = 2) {
    why = 0xFFFFFFFF;
    const double r = lists.rate_player_for_club(person(kPlayer), club(k), full, loan, role, &why);
    EXPECT_EQ(lists.rate_player_for_club(person(kPlayer), club(k), full, loan, role, nullptr), r);
    return r;
  }
  SHORTLIST_MANAGER lists;
  uint32_t why = 0;
};

TEST_F(MoveRating, AClubWithoutNationAndYoungForeigners) {
  club(kOwn)->nation = NO_LINK;
  EXPECT_EQ(rate(kOther), 3.5);
  EXPECT_EQ(why, 0u);
  club(kOwn)->nation = idx::ENGLAND;

  // Under 16 and foreign in the club's nation: never.
  free_agent(500);
  club(2)->nation = idx::ITALY;
  person(kPlayer)->age = 15;
  EXPECT_EQ(rate(2), 0.0);
  person(kPlayer)->age = 16;
  EXPECT_GT(rate(2), 0.0);
  // Under 18, unfamiliar and from another continent: never.
  person(kPlayer)->nationality = idx::BRAZIL;
  person(kPlayer)->age = 17;
  EXPECT_EQ(rate(kOther), 0.0);
  person(kPlayer)->age = 18;
  EXPECT_GT(rate(kOther), 0.0);
}

// The bonus of a free agent grows with the square of his days out, to 12 at 104 days; a
// join date two centuries old gives the same, not a wrapped square.
TEST_F(MoveRating, AFreeAgentsBonusIsFullAt104Days) {
  free_agent(104);
  const double full = rate(kOther);
  ASSERT_GT(full, 0.0);
  free_agent(103);
  EXPECT_NEAR(rate(kOther) / full, (2.75 + 103.0 * 103 / 900) / 14.75, 1e-12);
  free_agent(0);
  person(kPlayer)->club_job_date = make_record_date(200, 1801);
  EXPECT_DOUBLE_EQ(rate(kOther), full);
}

TEST_F(MoveRating, OwnClubGrievances) {
  const struct {
    uint32_t grievances;
    int ends_in;
    double want;
  } cases[] = {
      {0, 400, 3.5}, {2, 400, 3.5},  // none, or only his agent's
      {8, 400, 0.0}, {1, 400, 0.0},
      {1, 10, 3.5},                  // a loyal player near his contract's end stays
      {1 | 8, 10, 0.0},              // unless the grievance is one that settles nothing
  };
  for (const auto& t : cases) {
    contract()->grievances = t.grievances;
    contract()->end = current_date.add_days(static_cast<int16_t>(t.ends_in));
    EXPECT_EQ(rate(kOwn), t.want) << t.grievances << " " << t.ends_in;
  }
}

TEST_F(MoveRating, TheGlasgowPairSkipsTheRivalTests) {
  person(kPlayer)->loyalty = 20;
  const double plain = rate(kOther);
  ASSERT_GT(plain, 0.0);
  idx::GLASGOW_CELTIC = kOwn, idx::GLASGOW_RANGERS = kOther;
  EXPECT_NEAR(rate(kOther) / plain, 0.00125, 1e-12);
  EXPECT_TRUE(why & 0x20);
  club(kOwn)->rivals[0] = kOther;
  EXPECT_NEAR(rate(kOther) / plain, 0.00125, 1e-12);
  idx::GLASGOW_CELTIC = idx::GLASGOW_RANGERS = -1;
  EXPECT_NEAR(rate(kOther) / plain, 0.2 / 20, 1e-12);  // a rival club
}

// At a human's club whose manager is settled, a player unhappier than -50 - loyalty is
// Not Needed (x 0.01); a content one is Key (x 1.2).
TEST_F(MoveRating, AnUnhappyPlayerAtAHumansClubIsNotNeeded) {
  STAFF* seat = person(kPeople - HUMAN_SEATS);
  seat->seat_state = SEAT_ACTIVE;
  seat->club = kOwn;
  seat->club_job = 5;
  seat->club_job_date = make_record_date(10, 1999);
  club(kOwn)->manager = seat->id;
  contract()->satisfaction = 80;
  const double content = rate(kOwn);
  ASSERT_GT(content, 0.0);
  contract()->satisfaction = -61;
  EXPECT_NEAR(rate(kOwn) / content, 0.01 / 1.2, 1e-12);
}

// A move to a far weaker club: the pull factor stops at 0.001, applied twice for a
// permanent move and three times when he wants a bigger club; the gap then no longer counts.
TEST_F(MoveRating, ThePullFloor) {
  club(kOwn)->reputation = 7000;
  club(kOther)->reputation = 1;
  club(kOther)->status = CLUB_AMATEUR;
  const double twice = rate(kOther);
  ASSERT_GT(twice, 0.0);
  EXPECT_TRUE(why & 0x800000);
  club(kOwn)->reputation = 6500;
  EXPECT_DOUBLE_EQ(rate(kOther), twice);
  contract()->grievances = 0x1;
  EXPECT_NEAR(rate(kOther) / twice, 0.001, 1e-12);
}

// A club that can pay less than 70 % of the asking wage rates him exactly 0.1.
TEST_F(MoveRating, TheWageTestsFloor) {
  create_finance();
  free_agent(500);
  player(kPlayer)->home_reputation = player(kPlayer)->current_reputation = player(kPlayer)->world_reputation = 0;
  club(kOther)->reputation = 10000;
  club(kOther)->status = CLUB_AMATEUR;  // it can afford no wage at all
  ASSERT_GE(rate(kOther), 1.75);
  EXPECT_EQ(rate(kOther, 1), 0.1);
  EXPECT_GE(rate(kOther, 1, 1), 1.75);  // no wage test for a loan
}

// A young talent whose season has begun waits for its end: 0 and the sign bit.
TEST_F(MoveRating, TheEarlySeasonVeto) {
  for (KEY_NATION& k : key_nations) {
    k.season_start.set(180, 2001);
    k.season_end.set(130, 2002);
  }
  person(kPlayer)->age = 20;
  player(kPlayer)->potential_ability = 150;
  contract()->satisfaction = 10;
  EXPECT_EQ(rate(kOther), 0.0);
  EXPECT_TRUE(why & 0x80000000u);
  contract()->satisfaction = 0;  // not content: he would go now
  EXPECT_GT(rate(kOther), 0.0);
  EXPECT_FALSE(why & 0x80000000u);
}
}  // namespace
