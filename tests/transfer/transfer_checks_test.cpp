// What ending a contract early costs and who leaves on a free transfer.
#include <gtest/gtest.h>

#include "support/contract_offers.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"
#include "people/manager_manager.h"
#include "database/clubs_jobs.h"

namespace {

class TransferChecks : public PeopleWorld {
 protected:
  static constexpr int kPerson = 1;

  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(180, 1992);  // born on day 40 of 1972: 20 today
    create_contract_manager();
    db_nations[0].professional_level = 1;
    STAFF* s = person(kPerson);
    s->age = 20;
    s->club = 0;
    s->club_job = 11;
    player(kPerson)->attacker = 15;
    player(kPerson)->potential_ability = 150;
    club(0)->reputation = 5000;
  }
  STAFF_CONTRACT* sign(int club_index, int type, int days_left, int32_t wage = 0) {
    STAFF_CONTRACT c{};
    c.club = club_index;
    c.type = static_cast<uint8_t>(type);
    c.wage = wage;
    c.agreed_transfer = -1;
    c.end = current_date.add_days(static_cast<int16_t>(days_left));
    return contract_manager->set_contract(person(kPerson), c);
  }
  int32_t compensation(int club_index = 1) {
    return TRANSFER_MANAGER::get_contract_compensation(person(kPerson), club(club_index));
  }
};

TEST_F(TransferChecks, StaffAreOwedTheirWagesToTheEnd) {
  person(kPerson)->player_data = NO_LINK;  // a coach
  person(kPerson)->club_job = 8;
  const struct {
    int type;
    int days;
    int32_t wage;
    int32_t owed;
  } cases[] = {{CONTRACT_FIXED_TERM, 70, 7000, 70000}, {CONTRACT_FIXED_TERM, 1, 7000, 1000},
               {CONTRACT_FIXED_TERM, 3650, 7000, 1000000}, {CONTRACT_FIXED_TERM, 10, 1, 1000},
               {CONTRACT_ROLLING, 70, 7000, 0}};
  for (const auto& k : cases) {
    sign(0, k.type, k.days, k.wage);
    EXPECT_EQ(compensation(), k.owed) << k.type << " " << k.days;
    // His value is what his contract is owed.
    EXPECT_EQ(contract_manager->compute_staff_value(person(kPerson), club(0), 0, -1), k.owed);
  }
}

TEST_F(TransferChecks, NobodyWithoutDataIsOwedAnything) {
  // Neither playing nor staff data: nothing, and no endless round through his value.
  person(kPerson)->player_data = NO_LINK;
  person(kPerson)->non_player_data = NO_LINK;
  sign(0, CONTRACT_FIXED_TERM, 300, 500);
  EXPECT_EQ(compensation(), 0);
  EXPECT_EQ(contract_manager->compute_staff_value(person(kPerson), club(0), 0, -1), 0);
}

TEST_F(TransferChecks, YoungBritishPlayersAreOwedTheirValue) {
  sign(0, CONTRACT_FIXED_TERM, 700);
  const int32_t value = contract_manager->compute_staff_value(person(kPerson), club(0), 0, -1);
  ASSERT_GT(value, 0);
  EXPECT_EQ(compensation(), value);
  EXPECT_EQ(compensation(6 + 1), value);  // Wales is British too
  EXPECT_EQ(compensation(6 + 2), 0);      // Italy is not
  sign(0, CONTRACT_FIXED_TERM, 5 * 365);  // 24 when it ends
  EXPECT_EQ(compensation(), 0);
  sign(0, CONTRACT_TRIAL, 700);
  EXPECT_EQ(compensation(), 0);
  sign(0, CONTRACT_FIXED_TERM, 700);
  person(kPerson)->age = 25;
  EXPECT_EQ(compensation(), 0);
}

TEST_F(TransferChecks, MissingPersonOrClubIsReported) {
  BoxRecorder boxes;
  EXPECT_EQ(TRANSFER_MANAGER::get_contract_compensation(nullptr, club(0)), 0);
  EXPECT_EQ(TRANSFER_MANAGER::get_contract_compensation(person(kPerson), nullptr), 0);
  EXPECT_FALSE(TRANSFER_MANAGER::free_agency_applies(nullptr));
  EXPECT_EQ(boxes.count(), 3u);
}

TEST_F(TransferChecks, FreeAgencyByTheClubsNation) {
  idx::RUSSIA = 5;  // Norway plays Russia
  club(2)->nation = 7;
  club(3)->nation = 5;
  club(4)->nation = NO_LINK;
  const struct {
    int club;
    int type;
    bool applies;
  } cases[] = {{0, CONTRACT_FIXED_TERM, true},  {2, CONTRACT_FIXED_TERM, true},  {3, CONTRACT_FIXED_TERM, false},
               {3, CONTRACT_TRIAL, true},       {4, CONTRACT_FIXED_TERM, true}};
  for (const auto& k : cases) {
    sign(k.club, k.type, 100);
    EXPECT_EQ(TRANSFER_MANAGER::free_agency_applies(person(kPerson)), k.applies) << k.club << " " << k.type;
  }
  contract_manager->remove_contract(person(kPerson));
  EXPECT_TRUE(TRANSFER_MANAGER::free_agency_applies(person(kPerson)));
}

}  // namespace

namespace {

class MarketChecks : public PeopleWorld {
 protected:
  static constexpr int kPlayer = 1, kOwn = 0, kBuyer = 2;

  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(150, 2001);
    game_start_date.set(100, 2001);
    time_slot = 0;
    create_contract_manager();
    create_transfer_manager();
    sign(kPlayer, kOwn);
    transfer_manager->daily_update(current_date, time_slot);
  }
  void TearDown() override {
    destroy_manager_manager();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  STAFF_CONTRACT* sign(int p, int c, int type = CONTRACT_FIXED_TERM) {
    STAFF_CONTRACT k{};
    k.person = p;
    k.club = c;
    k.type = static_cast<uint8_t>(type);
    k.wage = 1000;
    k.agreed_transfer = -1;
    k.start = current_date.subtract_days(300);
    k.end = current_date.add_days(300);
    person(p)->club = c;
    person(p)->club_job = 11;
    return contract_manager->set_contract(person(p), k);
  }
  TRANSFER_OFFER* bid(int buyer, int who = kPlayer) {
    TRANSFER_OFFER t;
    t.person = who;
    t.buying_club = buyer;
    t.fee = 1000;
    return transfer_manager->add_transfer_offer(&t);
  }
  int approach(const CLUB* buyer, int skip = 0) {
    int reason = -1;
    const bool yes = transfer_manager->can_approach(person(kPlayer), buyer, &reason, skip);
    EXPECT_EQ(yes, reason == 0);
    return reason;
  }
};

TEST_F(MarketChecks, SaudiPlayersStayAtHome) {
  idx::SAUDI_ARABIA = 4;
  person(kPlayer)->nationality = 4;
  club(kOwn)->nation = 4;
  club(kBuyer)->nation = 4;
  EXPECT_EQ(approach(club(kBuyer)), 0);
  club(kBuyer)->nation = 0;
  EXPECT_EQ(approach(club(kBuyer)), 39);
  EXPECT_EQ(approach(nullptr), 0);
  // Abroad already, he may move on.
  club(kOwn)->nation = 0;
  EXPECT_EQ(approach(club(kBuyer)), 0);
}

TEST_F(MarketChecks, DealsHeStandsInBarTheApproach) {
  // Offered in part-exchange by his club.
  sign(3, 3);
  TRANSFER_OFFER t;
  t.person = 3;
  t.buying_club = kOwn;
  t.fee = 1000;
  t.exchange_players.push_back({kPlayer, 0, 0, 11});
  ASSERT_NE(transfer_manager->add_transfer_offer(&t), nullptr);
  transfer_manager->staff_info(kPlayer)->exchange_offers = 1;
  EXPECT_EQ(approach(club(kBuyer)), 7);
  EXPECT_EQ(approach(club(kBuyer), 1), 0);
  // Listed for release.
  transfer_manager->add_free_transfer_staff(person(kPlayer), 0, -1);
  EXPECT_EQ(approach(club(kBuyer), 1), 1);
  transfer_manager->free_transfer_list().clear();
  // An agreed deal awaiting its confirmations becomes public; a dated one bars too.
  TRANSFER_OFFER* o = bid(4);
  ASSERT_NE(o, nullptr);
  struct {
    int8_t state;
    int reason;
  } const cases[] = {{12, 18}, {TRANSFER_STATE_AGREED_FUTURE, 32}, {TRANSFER_STATE_UNANSWERED, 0}};
  for (const auto& k : cases) {
    o->state = k.state;
    o->public_bid = 0;
    EXPECT_EQ(approach(club(kBuyer), 1), k.reason) << +k.state;
    EXPECT_EQ(+o->public_bid, k.reason == 18 ? 1 : 0);
  }
}

TEST_F(MarketChecks, ATrialOfferBarsTheApproachAndAStaleMarkGoes) {
  transfer_manager->staff_info(kPlayer)->flags |= STAFF_INFO_TRIAL;
  contract_manager->open_offers().push_back(offer_record(kPlayer, 3, 0, CONTRACT_TRIAL));
  EXPECT_EQ(approach(club(kBuyer)), 33);
  contract_manager->open_offers().clear();
  EXPECT_EQ(approach(club(kBuyer)), 0);
  EXPECT_EQ(transfer_manager->staff_info(kPlayer)->flags & STAFF_INFO_TRIAL, 0);
}

TEST_F(MarketChecks, RegionalClubsSignTheirOwn) {
  idx::PAYS_BASQUE = 5;
  idx::TURKEY = 3;
  idx::TURKISH_FIRST_DIVISION = 0;
  idx::ATHLETIC_CLUB_DE_BILBAO = 4;
  allocate_table(db_comps, 1);
  db_comp_count = 1;
  const struct {
    int nation;           // the buyer's
    int division;
    int nationality, second;
    int reason;
  } cases[] = {
      {6, NO_LINK, 0, NO_LINK, 25},  // a listed Basque club, an Englishman
      {6, NO_LINK, 5, NO_LINK, 0},   // a Basque
      {6, NO_LINK, 6, 5, 0},         // a Spaniard of the Basque region
      {3, NO_LINK, 0, NO_LINK, 40},  // a Turkish club outside the first division
      {3, 0, 0, NO_LINK, 0},         // in it
      {3, 1, 3, NO_LINK, 0},         // a Turk
      {0, NO_LINK, 6, NO_LINK, 26},  // the Basque club (not on the Spanish list here), a Spaniard
      {0, NO_LINK, 6, 5, 0},
      {0, NO_LINK, 0, NO_LINK, 0},
  };
  for (const auto& k : cases) {
    club(4)->nation = k.nation;
    club(4)->division = k.division;
    person(kPlayer)->nationality = k.nationality;
    person(kPlayer)->second_nationality = k.second;
    EXPECT_EQ(approach(club(4)), k.reason) << k.nation << " " << k.nationality;
  }
  // The rules are about players only.
  person(kPlayer)->player_data = NO_LINK;
  person(kPlayer)->nationality = 0;
  club(4)->nation = 6;
  EXPECT_EQ(approach(club(4)), 0);
}

TEST_F(MarketChecks, TheBoardsFlagsStopTheMove) {
  BoxRecorder boxes;  // the board asks the finances of a world without them
  create_manager_manager();
  const int seat = seat_person_index(0);
  person(seat)->seat_state = SEAT_ACTIVE;
  person(seat)->club = kBuyer;
  person(seat)->club_job = JOB_MANAGER;
  club(kBuyer)->manager = seat;
  TRANSFER_OFFER* o = bid(kBuyer);
  ASSERT_NE(o, nullptr);
  // A squad of one may not sell him.
  int reason = 0;
  EXPECT_FALSE(transfer_manager->check_board_approval(o, club(kBuyer), club(kOwn), person(kPlayer), club(kOwn), &reason));
  allocate_table(db_comps, 1);
  db_comp_count = 1;
  db_nations[0].activity = 1;
  club(kOwn)->division = 0;
  club(kOwn)->manager = seat;
  person(seat)->club = kOwn;
  EXPECT_TRUE(transfer_manager->check_board_approval(o, club(kBuyer), club(kOwn), person(kPlayer), club(kOwn), &reason));
  EXPECT_EQ(reason, 24);
  // The buyer's board on a price far above his worth.
  club(kOwn)->manager = NO_LINK;
  club(kBuyer)->manager = seat;
  person(seat)->club = kBuyer;
  o->fee = 100000000;
  reason = 0;
  EXPECT_TRUE(transfer_manager->check_board_approval(o, club(kBuyer), club(kOwn), person(kPlayer), club(kBuyer), &reason));
  EXPECT_EQ(reason, 23);
  o->fee = 1000;
  EXPECT_FALSE(transfer_manager->check_board_approval(o, club(kBuyer), club(kOwn), person(kPlayer), club(kBuyer), &reason));
}

TEST_F(MarketChecks, AFullComputerSquadMakesRoomAHumanOneWaits) {
  // 50 places taken by the world's people 10 to 29 over and over.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(kBuyer)->squad[i] = 10 + i % 20;
  for (int p = 10; p < 30; ++p) person(p)->club_job = 11;
  auto unhappy = [this](int p, int8_t satisfaction, int32_t value) {
    sign(p, kBuyer)->satisfaction = satisfaction;
    person(p)->value = value;
  };
  unhappy(12, -100, 900000);  // worth nothing to the club
  unhappy(13, -50, 15000);    // 750,000
  unhappy(14, 0, 50000);      // 5,000,000: too valuable to let go
  unhappy(15, 20, 100);       // content
  TRANSFER_OFFER t;
  t.person = kPlayer;
  t.buying_club = kBuyer;
  t.fee = 0;
  TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
  ASSERT_NE(o, nullptr);
  int reason = 0;
  EXPECT_TRUE(transfer_manager->check_squad_space(club(kBuyer), o, 0, &reason));
  EXPECT_EQ(contract_manager->get_contract(person(12)), nullptr);
  ASSERT_EQ(transfer_manager->past_transfers().size(), 1u);
  EXPECT_EQ(+transfer_manager->past_transfers()[0].person, 12);
  // Listed releases count as gone only when asked.
  club(kBuyer)->squad[2] = 12;
  transfer_manager->add_free_transfer_staff(person(13), 0, -1);
  EXPECT_TRUE(transfer_manager->check_squad_space(club(kBuyer), o, 1, &reason));
  EXPECT_EQ(transfer_manager->past_transfers().size(), 1u);
  transfer_manager->free_transfer_list().clear();
  // A human manager makes room himself: the deal is held.
  club(kBuyer)->manager = seat_person_index(0);
  EXPECT_FALSE(transfer_manager->check_squad_space(club(kBuyer), o, 0, &reason));
  EXPECT_EQ(reason, 4);
  EXPECT_EQ(transfer_manager->check_offer_feasible(o, club(kBuyer), &reason, 0), 1);
  EXPECT_EQ(reason, 4);
  EXPECT_NE(contract_manager->get_contract(person(13)), nullptr);
  // Seen from the seller, a deal without part-exchange needs no room.
  EXPECT_TRUE(transfer_manager->check_squad_space(club(kOwn), o, 0, &reason));
}

TEST_F(MarketChecks, StaffPlacesAreCounted) {
  for (int i = 0; i < 5; ++i) club(kBuyer)->coaches[i] = 10 + i;
  TRANSFER_OFFER t;
  t.person = kPlayer;
  t.buying_club = kBuyer;
  t.fee = 0;
  t.job = 8;  // wanted as a coach
  TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
  ASSERT_NE(o, nullptr);
  int reason = 0;
  EXPECT_FALSE(transfer_manager->check_squad_space(club(kBuyer), o, 0, &reason));
  EXPECT_EQ(reason, 34);
  club(kBuyer)->coaches[4] = NO_LINK;
  EXPECT_TRUE(transfer_manager->check_squad_space(club(kBuyer), o, 0, &reason));
  o->job = 6;
  club(kBuyer)->assistant_manager = 10;
  EXPECT_FALSE(transfer_manager->check_squad_space(club(kBuyer), o, 0, &reason));
  EXPECT_EQ(reason, 34);
}

TEST_F(MarketChecks, SquadStatusMovesHappiness) {
  game_start_date = current_date;  // too early in the game for him to take it badly
  STAFF_CONTRACT* c = contract_manager->get_contract(person(kPlayer));
  const struct {
    int old, status, listing, step, changed;
  } cases[] = {{1, 4, 0, -75, 0}, {3, 4, 0, -50, 0}, {2, 7, 0, -125, 0}, {4, 1, 0, 0, 0},
               {0, 1, 0, 100, 0}, {0, 1, CONTRACT_LISTED_BY_CLUB, -100, 1}, {0, 6, 0, -20, 0},
               {0, 5, CONTRACT_LISTED_FOR_LOAN, 0, 0}};
  for (const auto& k : cases) {
    set_squad_status(*c, k.old);
    c->happiness = 0;
    int changed = 0;
    transfer_manager->set_price_and_status(person(kPlayer), club(kOwn), 5000, &changed, k.status, k.listing, 0);
    EXPECT_EQ(+c->happiness, std::clamp(k.step, -100, 100)) << k.old << " to " << k.status;
    EXPECT_EQ(changed, k.changed);
    EXPECT_EQ(squad_status(*c), k.status);
  }
  EXPECT_EQ(+person(kPlayer)->value, 5000);  // his asking price
  // No change of status keeps it; the automatic price is given up when asked.
  c->listing = CONTRACT_LISTED_AUTO_PRICE;
  transfer_manager->set_price_and_status(person(kPlayer), club(kOwn), 6000, nullptr, -1, 0, 1);
  EXPECT_EQ(squad_status(*c), 5);
  EXPECT_EQ(+c->listing, 0);
  BoxRecorder boxes;
  transfer_manager->set_price_and_status(person(kPlayer), club(3), 6000, nullptr, 1, 0, 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(MarketChecks, TheNewsAudienceFollowsHisReputation) {
  // Seats 0 to 3: an Englishman in England, a Brazilian in Brazil, an Italian in Italy,
  // and a Brazilian running the player's own club.
  const struct {
    int club, nation, nationality;
  } seats[] = {{2, 0, 0}, {3, 7, 7}, {4, 2, 2}, {kOwn, 0, 7}};
  for (int i = 0; i < 4; ++i) {
    STAFF* m = person(seat_person_index(i));
    m->seat_state = SEAT_ACTIVE;
    m->club = seats[i].club;
    m->nationality = seats[i].nationality;
    club(seats[i].club)->nation = seats[i].nation;
    club(seats[i].club)->manager = m->id;
  }
  PLAYER* pd = player(kPlayer);
  const struct {
    int16_t world, home, current;
    int flags, clubs;
  } cases[] = {
      {9201, 0, 0, 0x10, 4},  {9201, 0, 0, 0x210, 3}, {8301, 0, 0, 0x10, 3},  {8301, 0, 0, 0x210, 0},
      {0, 7201, 0, 0x10, 2},  {0, 7201, 0, 0x210, 0}, {0, 0, 8301, 0x210, 2}, {0, 0, 0, 0x10, 0},
      {9201, 0, 0, 0x12, 4},  {0, 0, 0, 0x02, 1},     {9201, 0, 0, 0x08, 0},
  };
  for (const auto& k : cases) {
    pd->world_reputation = k.world;
    pd->home_reputation = k.home;
    pd->current_reputation = k.current;
    CLUB* clubs[8] = {};
    const int n = transfer_manager->find_interested_clubs(person(kPlayer), k.flags, clubs, 8);
    EXPECT_EQ(n, k.clubs) << k.world << " " << k.home << " " << k.current << " " << k.flags;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) EXPECT_NE(clubs[i], clubs[j]);
    if ((k.flags & 0x02) && n) EXPECT_EQ(clubs[0], club(kOwn));
  }
  // A full list keeps what it has.
  BoxRecorder boxes;
  pd->world_reputation = 9201;
  CLUB* two[2] = {};
  EXPECT_EQ(transfer_manager->find_interested_clubs(person(kPlayer), 0x10, two, 2), 2);
  EXPECT_EQ(boxes.count(), 1u);
  std::vector<const CLUB*> list;
  EXPECT_EQ(transfer_manager->find_interested_clubs(person(kPlayer), 0x10, 3, &list), 3);
}

}  // namespace
