// What ending a contract early costs and who leaves on a free transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "support/contract_offers.h"
#include "club/cash.h"
#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"
#include "match/injury_manager.h"
#include "news/club_events.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/manager_manager.h"
#include "people/player_regen.h"
#include "people/player_stats.h"
#include "platform/textutil.h"
#include "search/shortlist_manager.h"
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
    destroy_finance();
    destroy_news();
    destroy_player_regen();
    destroy_injury_manager();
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
  // Seats 0 to 3: an Englishman in England, a Brazilian in Brazil, an Italian in Italy,
  // and a Brazilian running the player's own club.
  void seat_four_managers() {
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
  }
  int approach(const CLUB* buyer, int skip = 0) {
    int reason = -1;
    const bool yes = transfer_manager->can_approach(person(kPlayer), buyer, &reason, skip);
    EXPECT_EQ(yes, reason == 0);
    // The walk's form answers alike, asked afresh.
    if (!skip) {
      int8_t approachable = -1;
      EXPECT_EQ(transfer_manager->can_approach_on_walk(person(kPlayer), buyer, &approachable), yes);
    }
    return reason;
  }
};

TEST_F(MarketChecks, AWalkOverTheBuyersAnswersAsEachApproachDoes) {
  // Bilbao takes only Basques: the buyer's own rule still counts on a walk.
  idx::ATHLETIC_CLUB_DE_BILBAO = 3;
  person(kPlayer)->nationality = idx::SPAIN;
  person(kPlayer)->second_nationality = -1;
  for (const bool barred : {false, true}) {
    if (barred) transfer_manager->add_free_transfer_staff(person(kPlayer), 0, -1);
    int8_t approachable = -1;
    for (int32_t c = 0; c < db_club_count; ++c) {
      const CLUB* buyer = club(c);
      EXPECT_EQ(transfer_manager->can_approach_on_walk(person(kPlayer), buyer, &approachable),
                transfer_manager->can_approach(person(kPlayer), buyer))
          << "club " << c << (barred ? ", listed for release" : "");
    }
    EXPECT_EQ(approachable, barred ? 0 : 1);
  }
  transfer_manager->free_transfer_list().clear();
  idx::ATHLETIC_CLUB_DE_BILBAO = -1;
}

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

// A signing whose injury is to end his career fails the buyer's medical, and every club
// hears of it: his reputations fall to 90 %.
TEST_F(MarketChecks, AFailedMedicalStopsTheMoveAndCostsHimReputation) {
  create_manager_manager();
  create_injury_manager();
  create_player_regen();
  const CURRENT_INJURY* injury = nullptr;
  for (int type = 1; type < 100 && !(injury && injury->total_days > 20); ++type) {
    injury_manager->reset_person(kPlayer);
    injury_manager->injure_player(type, 0, person(kPlayer), nullptr, 0, -1, 0, 0);
    injury = injury_manager->get_current_injury(person(kPlayer));
  }
  ASSERT_TRUE(injury && injury->total_days > 20);
  PLAYER_REGEN::retire_through_injury(person(kPlayer), injury->total_days);
  for (const RETIREMENT_CANDIDATE& e : player_regen->candidates())
    if (e.staff_id == kPlayer) const_cast<RETIREMENT_CANDIDATE&>(e).announced = 1;
  club(kBuyer)->physios[0] = 9;
  PLAYER* pd = player(kPlayer);
  pd->current_reputation = 5001;
  pd->home_reputation = 4000;
  pd->world_reputation = 3000;
  TRANSFER_OFFER* o = bid(kBuyer);
  ASSERT_NE(o, nullptr);
  int reason = 0;
  // The seller's board examines nobody.
  EXPECT_FALSE(transfer_manager->check_board_approval(o, club(kBuyer), club(kOwn), person(kPlayer), club(kOwn), &reason));
  EXPECT_EQ(+pd->current_reputation, 5001);
  EXPECT_TRUE(transfer_manager->check_board_approval(o, club(kBuyer), club(kOwn), person(kPlayer), club(kBuyer), &reason));
  EXPECT_EQ(reason, 36);
  EXPECT_EQ(+pd->current_reputation, 4500);
  EXPECT_EQ(+pd->home_reputation, 3600);
  EXPECT_EQ(+pd->world_reputation, 2700);
  // The deal that asks it cannot go ahead.
  EXPECT_EQ(transfer_manager->check_offer_feasible(o, club(kBuyer), &reason, 0), 2);
  EXPECT_EQ(reason, 36);
  // Without a physio to examine him he passes.
  club(kBuyer)->physios[0] = NO_LINK;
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

TEST_F(MarketChecks, ABuyersFundsCountBeforeACurrencyIsChosen) {
  create_finance();
  finance->get_club_finance(club(kBuyer))->book_income(ITEM_OTHER_INCOME, 5000000);
  // England's market open all year.
  transfer_manager->replace_rules(7, std::make_unique<RULES>(7, idx::ENGLAND, -1));
  const int was = get_currency();
  // A first run before its settings are saved has no currency.
  clear_currency();
  TRANSFER_OFFER* o = bid(kBuyer);
  ASSERT_NE(o, nullptr);
  const struct {
    int32_t fee;
    int answer, reason;
  } cases[] = {{1000000, 0, 0}, {4000000, 0, 0}, {9000000, 2, 3}};
  for (const auto& c : cases) {
    o->fee = c.fee;
    int reason = -1;
    EXPECT_EQ(transfer_manager->check_offer_feasible(o, club(kBuyer), &reason, 1), c.answer) << c.fee;
    EXPECT_EQ(reason, c.reason) << c.fee;
  }
  set_currency(was >= 0 ? was : 0);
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

// A week into the game he takes a new status to heart. The draws are scripted in their
// order: for a demotion four r(3) for his age bar (0 keeps it at 32 for a loyalty and a
// professionalism of 10), then the reaction's own.
TEST_F(MarketChecks, AfterTheFirstWeekHeReactsToHisNewStatus) {
  STAFF* s = person(kPlayer);
  s->professionalism = s->pressure = s->temperament = 10;
  constexpr uint32_t kWantsMore = 0x200, kUnhappyRole = 0x4000;
  const struct {
    int old, status, age, loyalty, attacker, satisfaction, ambition, reputation, started_ago;
    uint32_t before;
    std::vector<int32_t> answers;
    uint32_t after;
    int happiness;
  } cases[] = {
      // Made Key: an old grievance about his role goes; a draw of 0 wants more.
      {3, 1, 20, 10, 0, 0, 10, 0, 300, kUnhappyRole, {0}, kWantsMore, 0},
      {3, 1, 20, 10, 0, 0, 10, 0, 300, kUnhappyRole, {1, 1}, 0, 0},
      // A young Key player demoted is unhappy with his role, or may want more.
      {1, 4, 20, 10, 0, 0, 10, 0, 300, 0, {0, 0, 0, 0, 0}, kUnhappyRole, -80},
      {1, 4, 20, 10, 0, 0, 10, 0, 300, 0, {0, 0, 0, 0, 1, 1, 1, 0, 1}, kWantsMore, -75},
      {1, 2, 20, 10, 0, 0, 10, 0, 300, 0, {0, 0, 0, 0, 0, 1}, kWantsMore, -25},
      // His bar: 31 with a loyalty above 15, or an attacker's rating above 15.
      {1, 4, 31, 16, 0, 0, 10, 0, 300, 0, {0, 0, 0}, 0, -75},
      {1, 4, 30, 16, 0, 0, 10, 0, 300, 0, {0, 0, 0, 0}, kUnhappyRole, -80},
      {1, 4, 31, 10, 16, 0, 10, 0, 300, 0, {0, 0, 0, 0}, 0, -75},
      {1, 4, 30, 10, 16, 0, 10, 0, 300, 0, {0, 0, 0, 0, 0}, kUnhappyRole, -80},
      {1, 4, 31, 10, 0, 0, 10, 0, 300, 0, {0, 0, 0, 0, 0}, kUnhappyRole, -80},
      // Rotation at a big club is no slight; a player new to his contract wants more.
      {2, 3, 33, 10, 0, 0, 10, 5750, 300, 0, {0, 0, 0, 0}, 0, -25},
      {2, 3, 33, 10, 0, 0, 10, 0, 10, 0, {0, 0, 0, 0}, kWantsMore, -25},
      // By the status he expects: Key (satisfaction above 45 of a Key player).
      {1, 4, 33, 10, 0, 50, 10, 0, 300, 0, {0, 0, 0, 0, 0}, kWantsMore, -85},
      {1, 4, 33, 10, 0, 50, 10, 0, 300, 0, {0, 0, 0, 0, 1, 1, 1}, 0, -75},
      // First Team (above 25 of a First Team player).
      {2, 4, 33, 10, 0, 30, 10, 0, 300, 0, {0, 0, 0, 0, 1, 0}, kWantsMore, -50},
      {2, 4, 33, 10, 0, 30, 10, 0, 300, 0, {0, 0, 0, 0, 0}, 0, -50},
      // Rotation (above 0): young and ambitious.
      {2, 4, 20, 10, 0, 10, 12, 0, 300, 0, {0, 0, 0, 0, 1, 1, 0}, kWantsMore, -50},
      {2, 4, 20, 10, 0, 10, 10, 0, 300, 0, {0, 0, 0, 0}, 0, -50},
      // Prospect (a young ambitious Prospect of some name): very ambitious.
      {5, 6, 20, 10, 0, 0, 16, 0, 300, 0, {0, 0, 0, 0, 1, 0}, kWantsMore, -25},
  };
  player(kPlayer)->current_reputation = 2000;
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.old << " to " << k.status << ", age " << k.age << ", " << k.answers.size()
                                    << " draws");
    s->age = static_cast<int16_t>(k.age);
    s->loyalty = static_cast<uint8_t>(k.loyalty);
    s->ambition = static_cast<uint8_t>(k.ambition);
    player(kPlayer)->attacker = static_cast<uint8_t>(k.attacker);
    club(kOwn)->reputation = static_cast<int16_t>(k.reputation);
    STAFF_CONTRACT* c = sign(kPlayer, kOwn);
    c->start = current_date.subtract_days(static_cast<int16_t>(k.started_ago));
    set_squad_status(*c, k.old);
    c->satisfaction = static_cast<int8_t>(k.satisfaction);
    c->grievances = k.before;
    RANDOM_SCRIPT script;
    script.answers.assign(k.answers.begin(), k.answers.end());
    set_random_script(&script);
    transfer_manager->set_price_and_status(s, club(kOwn), 5000, nullptr, k.status, 0, 0);
    set_random_script(nullptr);
    EXPECT_TRUE(script.answers.empty());
    EXPECT_EQ(+c->grievances, k.after);
    EXPECT_EQ(+c->happiness, k.happiness);
    EXPECT_EQ(squad_status(*c), k.status);
  }
  // His human manager hears that he is unhappy with his role.
  create_news();
  STAFF* seat = person(seat_person_index(0));
  seat->seat_state = SEAT_ACTIVE;
  seat->club = kOwn;
  club(kOwn)->manager = seat->id;
  s->age = 20;
  s->loyalty = 10;
  STAFF_CONTRACT* c = sign(kPlayer, kOwn);
  set_squad_status(*c, 1);
  RANDOM_SCRIPT script;
  script.answers = {0, 0, 0, 0, 0};
  set_random_script(&script);
  transfer_manager->set_price_and_status(s, club(kOwn), 5000, nullptr, 4, 0, 0);
  set_random_script(nullptr);
  const std::vector<NEWS_ITEM> items = news->copy_category(seat, 0);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(+items[0].type, NEWS_UNHAPPY_WITH_ROLE);
  EXPECT_EQ(items[0].get_param(4), kOwn);
}

TEST_F(MarketChecks, TheShortlistsTakeAPlayerOffTheLoanList) {
  SHORTLIST_MANAGER* shortlists = transfer_manager->get_shortlist_manager();
  STAFF_CONTRACT* c = contract_manager->get_contract(person(kPlayer));
  c->listing = CONTRACT_LISTED_BY_CLUB | CONTRACT_LISTED_FOR_LOAN;
  EXPECT_TRUE(shortlists->clear_loan_listing(person(kPlayer)));
  EXPECT_EQ(+c->listing, CONTRACT_LISTED_BY_CLUB);
  contract_manager->remove_contract(person(kPlayer));
  EXPECT_FALSE(shortlists->clear_loan_listing(person(kPlayer)));
  EXPECT_FALSE(shortlists->clear_loan_listing(nullptr));
}

TEST_F(MarketChecks, TheNewsAudienceFollowsHisReputation) {
  seat_four_managers();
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

// Below the reputations that reach a nation, a player in form reaches his club's nation
// (0x80), and one who stands out in his division reaches the managers in it (0x40).
TEST_F(MarketChecks, FormAndHisDivisionWidenTheAudience) {
  seat_four_managers();
  create_player_stats();
  allocate_table(db_comps, 1);
  db_comp_count = 1;
  // His club and the Italian seat's play in the division; the English seat's club does not.
  club(kOwn)->division = 0;
  club(4)->division = 0;
  PLAYER* pd = player(kPlayer);
  PLAYER_STAT_BLOCK* season = player_stats->get_or_create_scope(pd, 2);
  ASSERT_NE(season, nullptr);
  season->appearances = 20;
  const std::vector<int32_t> nation = {2, kOwn}, division = {4, kOwn}, nobody = {};
  const struct {
    int flags;
    int16_t current;
    double rating;  // his average mark this season
    int16_t level;  // the division's reputation
    const std::vector<int32_t>& clubs;
  } cases[] = {
      // In form: above 9.25 - 0.00025 x 4000 = 8.25, or with 0x200 9.25 - 0.00015 x 4000 = 8.65.
      {0x90, 4000, 8.3, 10, nation},   {0x90, 4000, 8.2, 10, nobody},  {0x290, 4000, 8.7, 10, nation},
      {0x290, 4000, 8.6, 10, nobody},  {0x90, 3000, 9.9, 10, nobody},  {0x10, 4000, 9.9, 10, nobody},
      // Standing out: above 350 x the level and 2500, or a mark above 9 - 0.00025 x current.
      {0x50, 3600, 0, 10, division},   {0x50, 3400, 0, 10, nobody},    {0x50, 2400, 0, 5, nobody},
      {0x50, 2000, 8.6, 10, division}, {0x50, 2000, 8.4, 10, nobody},
      // With 0x200: above 750 x the level (5000 up to level 6), or a mark above 9 - 0.00015 x current.
      {0x250, 7600, 0, 10, division},  {0x250, 7400, 0, 10, nobody},   {0x250, 5100, 0, 6, division},
      {0x250, 4900, 0, 6, nobody},     {0x250, 5000, 8.3, 10, division}, {0x250, 5000, 8.2, 10, nobody},
      // Out of form he may still stand out in his division.
      {0xD0, 3600, 8.2, 10, division}, {0x10, 3600, 0, 10, nobody},
  };
  for (const auto& k : cases) {
    pd->current_reputation = k.current;
    season->rating_sum = static_cast<int16_t>(k.rating * 20 + 0.5);
    db_comps[0].reputation = k.level;
    CLUB* clubs[8] = {};
    const int n = transfer_manager->find_interested_clubs(person(kPlayer), k.flags, clubs, 8);
    std::vector<int32_t> ids;
    for (int i = 0; i < n; ++i) ids.push_back(+clubs[i]->id);  // packed: copied
    std::sort(ids.begin(), ids.end());
    std::vector<int32_t> want = k.clubs;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(ids, want) << std::hex << k.flags << std::dec << " " << k.current << " " << k.rating << " " << k.level;
  }
}

}  // namespace
