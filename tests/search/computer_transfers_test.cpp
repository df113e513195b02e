// A computer club's day of approaches for its shortlist, its loan offers, and the
// judgements the market asks of the shortlists: a club's stance on selling, whether a
// contract is worth buying out, the role a club would give a person, work in a nation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <vector>

#include "club/finance.h"
#include "contracts/contract_offer.h"
#include "comp/key_nation.h"
#include "database/club.h"
#include "database/clubs_jobs.h"
#include "database/staff_contract.h"
#include "shortlist_world.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "platform/textutil.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "transfer/rules_world.h"

namespace {
constexpr int kForward = 0x240;  // a centre forward's slot
constexpr uint8_t kLoanTarget = 0x01, kRivalInterest = 0x20;

class ComputerTransfersTest : public ShortlistWorld {
 protected:
  static constexpr int kFree = 1;        // a forward without a club
  static constexpr int kHolder = 5;      // the buyer's man in the slot
  static constexpr int kSigned = 7;      // a forward under contract at the seller
  static constexpr int kCoach = 9;       // a coach without a club

  void SetUp() override {
    ShortlistWorld::SetUp();
    CLUB_FINANCE* money = finance->get_club_finance(club(kSeller));
    money->balance = 20000000;
    money->highest_wage = money->reference_wage = 20000;
    // A nation whose clubs pay staff the full rate.
    db_nations[idx::ENGLAND].strength = 20;
    db_nations[idx::ENGLAND].nation_class = 1;
    forward(kFree);
    t = lists().table(club(kBuyer));
    lists().set_club_state(club(kBuyer), 1);
    lists().set_squad_urgency(club(kBuyer), 0);
  }
  void TearDown() override {
    set_random_script(nullptr);
    destroy_injury_manager();
    destroy_human_manager();
    ShortlistWorld::TearDown();
  }
  SHORTLIST_MANAGER& lists() { return *transfer_manager->get_shortlist_manager(); }
  // The free forward, born to his age, in good spirits and fit.
  void forward(int i) {
    make_free_forward(i);
    person(i)->birth_date = make_record_date(40, 1976);
    person(i)->professionalism = 15;
    PLAYER* p = player(i);
    p->morale = 15;
    p->stamina = p->natural_fitness = 15;
  }
  // The buyer's player slot with the candidate in view, of the role and priority.
  SHORTLIST_ENTRY& slot(int i, int candidate, int32_t priority, int role = 2) {
    SHORTLIST_ENTRY& e = t[i];
    e.kind = JOB_PLAYER;
    e.position = kForward;
    e.flags = static_cast<uint8_t>(role << 1);
    e.target_value = 0;
    e.budget = 5000000;
    e.priority = priority;
    e.candidate = candidate;
    e.incumbent = e.offer = -1;
    lists().add_pursuit(person(candidate), club(kBuyer));
    return e;
  }
  // The ranges drawn while the club acts, with the timing draws answered by the script.
  std::vector<RANDOM_DRAW> act(std::deque<int32_t> answers) {
    RANDOM_SCRIPT script;
    script.answers = std::move(answers);
    set_random_script(&script);
    lists().act_on_shortlist(club(kBuyer));
    set_random_script(nullptr);
    return script.log;
  }
  // The range of the second of each pair of timing draws of a bid.
  std::vector<int32_t> urgencies(const std::vector<RANDOM_DRAW>& log) {
    std::vector<int32_t> out;
    const int32_t wait = 2 * club(kBuyer)->reputation + 1000;
    for (std::size_t i = 0; i + 1 < log.size(); ++i)
      if (log[i].range == wait) out.push_back(log[i + 1].range);
    return out;
  }
  void injure(int p, int days) {
    if (!injury_manager) create_injury_manager();
    const CURRENT_INJURY* injury = nullptr;
    for (int type = 1; type < 100 && !injury; ++type) {
      injury_manager->injure_player(type, 0, person(p), nullptr, 0, -1, 0, 0);
      injury = injury_manager->get_current_injury(person(p));
    }
    ASSERT_TRUE(injury);
    const_cast<CURRENT_INJURY*>(injury)->days_left = static_cast<int16_t>(days);
  }
  SHORTLIST_ENTRY* t = nullptr;
};

// The bid's urgency, as the range of its second timing draw: the slot's priority, raised
// by a rival's bid, and for a slot held by the club's own man by his injury and spirit,
// or set by his listing. A free forward is approached for his signature each time.
TEST_F(ComputerTransfersTest, TheUrgencyOfABidFollowsRivalsAndTheManInTheSlot) {
  struct Case {
    const char* what;
    int32_t priority;
    bool rival;
    std::function<void()> holder;  // none: an empty slot
    int32_t urgency;
  };
  auto holder = [this](int morale, int injured_days, bool listed) {
    return [this, morale, injured_days, listed] {
      sign(kHolder, kBuyer);
      player(kHolder)->morale = static_cast<uint8_t>(morale);
      if (injured_days) injure(kHolder, injured_days);
      if (listed) contract_manager->get_contract(person(kHolder))->listing |= CONTRACT_LISTED_BY_CLUB;
      t[0].incumbent = kHolder;
    };
  };
  const Case cases[] = {
      {"priority 8000", 8000, false, nullptr, 8000},
      {"a rival's bid at 8000", 8000, true, nullptr, 20000},
      {"a rival's bid at 15000", 15000, true, nullptr, 30000},
      {"a fit holder of morale 15", 8000, false, holder(15, 0, false), 8000},
      {"a holder of morale 1", 8000, false, holder(1, 0, false), 11733},
      {"a holder out for 10 days", 8000, false, holder(15, 10, false), 8000 + 10 * 10 * 6000 / 500},
      {"a holder out for 30,000 days", 8000, false, holder(15, 30000, false), std::numeric_limits<int32_t>::max()},
      {"a listed holder", 8000, false, holder(15, 0, true), 12000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    SHORTLIST_ENTRY& e = slot(0, kFree, c.priority);
    if (c.rival) e.flags |= kRivalInterest;
    if (c.holder) c.holder();
    const std::vector<RANDOM_DRAW> log = act({0, 1});
    ASSERT_EQ(urgencies(log), std::vector<int32_t>{c.urgency});
    for (const RANDOM_DRAW& d : log) EXPECT_GE(d.range, 0);
    // The approach is made: an offer to the player himself with the club's terms.
    ASSERT_NE(+e.offer, -1);
    const TRANSFER_OFFER* o = transfer_manager->get_offer(e.offer);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->buying_club, kBuyer);
    EXPECT_EQ(+o->approach, 1);
    EXPECT_NE(contract_manager->has_offer_from(person(kFree), club(kBuyer)), nullptr);
    EXPECT_EQ(e.flags & kRivalInterest, 0) << "the club has answered its rival";
    EXPECT_EQ(lists().approach_counts().contract_offers, 1);
  }
}

// When the first draw is not below the second the club waits for another day.
TEST_F(ComputerTransfersTest, AClubWaitsWhenTheDrawsSaySo) {
  SHORTLIST_ENTRY& e = slot(0, kFree, 8000);
  const std::vector<RANDOM_DRAW> log = act({1, 1});
  EXPECT_EQ(urgencies(log).size(), 1u);
  EXPECT_EQ(+e.offer, -1);
  EXPECT_EQ(transfer_manager->offer_count(), 0);
}


// A projected squad (live player approaches and the squad) of 50 makes no player bid that
// day; the staff slots are still acted on.
TEST_F(ComputerTransfersTest, AProjectedSquadOfFiftyStopsPlayerBidsButNotStaffApproaches) {
  for (const int projected : {49, 50}) {
    SCOPED_TRACE(projected);
    TearDown();
    SetUp();
    // Twenty slots with an offer out, and the rest in the squad.
    for (int i = 1; i <= 20; ++i) {
      t[i].kind = JOB_PLAYER;
      t[i].candidate = 10 + (i % 10);
      t[i].offer = 900 + i;
    }
    for (int k = 0; k < projected - 20; ++k) club(kBuyer)->squad[k] = k % kPeople;
    ASSERT_EQ(count_squad_players(club(kBuyer), 0, 0) + lists().has_live_entries(club(kBuyer), JOB_PLAYER), projected);
    SHORTLIST_ENTRY& player_slot = slot(0, kFree, 8000);
    SHORTLIST_ENTRY& coach = t[27];
    coach.kind = JOB_COACH;
    coach.flags = 1 << 1;
    coach.priority = 2000000000;  // certain to be acted on, whatever the draws
    coach.budget = 5000000;
    coach.candidate = kCoach;
    coach.incumbent = coach.offer = -1;
    person(kCoach)->club_job = JOB_COACH;
    person(kCoach)->player_data = NO_LINK;
    db_staff_preferences[kCoach].favourite_clubs[0] = kBuyer;  // keen to come
    lists().add_pursuit(person(kCoach), club(kBuyer));
    const std::vector<RANDOM_DRAW> log = act({0, 1});
    EXPECT_EQ(urgencies(log).size(), projected < 50 ? 2u : 1u);
    EXPECT_EQ(+player_slot.offer != -1, projected < 50);
    EXPECT_NE(+coach.offer, -1) << "the coach is approached either way";
  }
}

// A bid for another computer club's player under contract: a bid to his club, which
// offers him better terms to stay when its own shortlist counts on him.
TEST_F(ComputerTransfersTest, ABidForAComputerClubsManHasHisClubOfferHimMoreToStay) {
  for (const bool counted_on : {true, false}) {
    SCOPED_TRACE(counted_on);
    TearDown();
    SetUp();
    forward(kSigned);
    sign(kSigned, kSeller);
    set_squad_status(*contract_manager->get_contract(person(kSigned)), SQUAD_STATUS_FIRST_TEAM);
    person(kSigned)->value = 1000000;
    SHORTLIST_ENTRY& e = slot(0, kSigned, 5000000);
    e.target_value = 5000000;
    e.budget = 50000000;
    SHORTLIST_ENTRY* theirs = lists().table(club(kSeller));
    if (counted_on) theirs[0].incumbent = kSigned;
    act({0, 1});
    ASSERT_NE(+e.offer, -1);
    const TRANSFER_OFFER* o = transfer_manager->get_offer(e.offer);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(+o->approach, 0);
    EXPECT_GT(o->fee, 0);
    EXPECT_EQ(lists().approach_counts().bids, 1);
    EXPECT_EQ(contract_manager->has_offer_from(person(kSigned), club(kSeller)) != nullptr, counted_on);
  }
}

// The owning club's stance on an offer of the amount against an asking price of 7,000:
// exactly five sevenths of it is talked about, a little less refused.
TEST_F(ComputerTransfersTest, BelowFiveSeventhsOfTheAskingPriceAClubRefusesToTalk) {
  forward(kSigned);
  sign(kSigned, kSeller);
  struct Case {
    int64_t amount;
    int stance;
  };
  for (const Case& c : {Case{5000, 1}, Case{4999, 2}, Case{6999, 1}, Case{7000, 0}, Case{0, 2}})
    EXPECT_EQ(lists().get_sell_stance(club(kSeller), person(kSigned), c.amount, club(kBuyer), 7000, 0), c.stance)
        << c.amount;
  // Without an asking price the club asks its own.
  const int64_t asked = contract_manager->get_asking_price(club(kSeller), club(kBuyer), person(kSigned), nullptr, 1, 1);
  ASSERT_GT(asked, 7);
  EXPECT_EQ(lists().get_sell_stance(club(kSeller), person(kSigned), asked, club(kBuyer), -1, 0), 0);
  EXPECT_EQ(lists().get_sell_stance(club(kSeller), person(kSigned), asked - 1, club(kBuyer), -1, 0), 1);
}

TEST_F(ComputerTransfersTest, TheStanceOnAManTheClubDoesNotHoldOnAFixedTerm) {
  forward(kSigned);
  sign(kSigned, kSeller);
  const CLUB* seller = club(kSeller);
  auto stance = [&](int loan) { return lists().get_sell_stance(seller, person(kSigned), 0, club(kBuyer), 7000, loan); };
  club(kBuyer)->manager = NO_LINK;
  // His manager is not for sale.
  club(kSeller)->manager = kSigned;
  EXPECT_EQ(stance(0), 2);
  club(kSeller)->manager = NO_LINK;
  // A rolling contract: sold for anything, never lent.
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kSigned));
  k->type = CONTRACT_ROLLING;
  EXPECT_EQ(stance(0), 0);
  EXPECT_EQ(stance(1), 2);
  // No contract with the club at all: the same.
  EXPECT_EQ(lists().get_sell_stance(seller, person(kFree), 0, club(kBuyer), 7000, 0), 0);
  EXPECT_EQ(lists().get_sell_stance(seller, person(kFree), 0, club(kBuyer), 7000, 1), 2);
  // On loan at the club: his own club decides.
  k->type = CONTRACT_FIXED_TERM;
  k->club = kBuyer;
  lend(kSigned, kSeller);
  EXPECT_EQ(stance(0), 0);
  EXPECT_EQ(stance(1), 0);
  EXPECT_EQ(lists().get_sell_stance(nullptr, person(kSigned), 0, club(kBuyer), 7000, 1), 0);
}

// A computer club lends a man listed for loan to a club of some standing, and a spare,
// unhappy one unless it plays in the champions' cup.
TEST_F(ComputerTransfersTest, AComputerClubLendsTheListedAndTheSpareUnhappy) {
  forward(kSigned);
  sign(kSigned, kSeller);
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kSigned));
  idx::EUROPEAN_CHAMPIONS_CUP = 5;
  struct Case {
    const char* what;
    uint8_t listing;
    int status;
    int happiness;
    int reputation;  // his current reputation; the buyer's is 6000
    bool goalkeeper;
    int32_t continental;
    int stance;
  };
  const Case cases[] = {
      {"listed for loan", CONTRACT_LISTED_FOR_LOAN, SQUAD_STATUS_FIRST_TEAM, 0, 3000, false, -1, 0},
      {"listed, too famous", CONTRACT_LISTED_FOR_LOAN, SQUAD_STATUS_FIRST_TEAM, 0, 7600, false, -1, 2},
      {"a first-team man", 0, SQUAD_STATUS_FIRST_TEAM, -60, 3000, false, -1, 2},
      {"not needed, unhappy", 0, SQUAD_STATUS_NOT_NEEDED, -60, 3000, false, -1, 0},
      {"a youngster, unhappy", 0, SQUAD_STATUS_YOUNGSTER, -51, 3000, false, -1, 0},
      {"not needed, happiness -50", 0, SQUAD_STATUS_NOT_NEEDED, -50, 3000, false, -1, 2},
      {"not needed, too famous", 0, SQUAD_STATUS_NOT_NEEDED, -60, 8000, false, -1, 2},
      {"a goalkeeper, unhappy", 0, SQUAD_STATUS_FIRST_TEAM, -60, 3000, true, -1, 0},
      {"not needed, in the champions' cup", 0, SQUAD_STATUS_NOT_NEEDED, -60, 3000, false, 5, 2},
      {"not needed, in another cup", 0, SQUAD_STATUS_NOT_NEEDED, -60, 3000, false, 6, 0},
  };
  for (const Case& c : cases) {
    k->listing = c.listing;
    set_squad_status(*k, c.status);
    k->happiness = static_cast<int8_t>(c.happiness);
    player(kSigned)->current_reputation = static_cast<int16_t>(c.reputation);
    player(kSigned)->goalkeeper = c.goalkeeper ? 20 : 1;
    club(kSeller)->european_comp = c.continental;
    EXPECT_EQ(lists().get_sell_stance(club(kSeller), person(kSigned), 0, club(kBuyer), -1, 1), c.stance) << c.what;
  }
}

// A human manager's club: 0.8 of his price, with a listed player's price down by 1,500,000
// for talks; away on holiday his setting 0 refuses every offer or asks the player's value.
TEST_F(ComputerTransfersTest, AHumanClubsStanceFollowsItsPriceAndTheHolidaySetting) {
  ASSERT_TRUE(create_human_manager());
  STAFF* seat = person(kPeople - 1);
  seat->seat_state = SEAT_ACTIVE;
  seat->club = kSeller;
  club(kSeller)->manager = seat->id;
  forward(kSigned);
  sign(kSigned, kSeller);
  person(kSigned)->value = 1000000;
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kSigned));
  const int64_t price = contract_manager->get_human_club_price(club(kSeller), club(kBuyer), person(kSigned));
  ASSERT_EQ(price, 1000000);
  auto stance = [&](int64_t amount) {
    return lists().get_sell_stance(club(kSeller), person(kSigned), amount, club(kBuyer), 123, 0);
  };
  EXPECT_EQ(stance(800000), 0);
  EXPECT_EQ(stance(600000), 1);
  EXPECT_EQ(stance(500000), 2);
  k->listing = CONTRACT_LISTED_BY_CLUB;
  EXPECT_EQ(stance(500000), 1) << "listed, within 1,500,000 of his price";
  k->listing = 0;
  EXPECT_EQ(lists().get_sell_stance(club(kSeller), person(kSigned), 0, club(kBuyer), -1, 1), 0) << "a loan is his to decide";
  human_manager->set_on_holiday(1, seat);
  human_manager->set_holiday_setting(0, 1, seat);
  EXPECT_EQ(stance(2000000), 2);
  human_manager->set_holiday_setting(0, 2, seat);
  EXPECT_EQ(stance(800000), 1);
  EXPECT_EQ(stance(1000000), 0);
  human_manager->set_on_holiday(0, seat);
}

// Buying a contract out: not before the renewal window, always near its end (a rolling
// contract's stage is 14), and in between by the slot's priority against its target.
TEST_F(ComputerTransfersTest, AContractIsWorthBuyingOutByItsRenewalStage) {
  forward(kSigned);
  sign(kSigned, kSeller);
  person(kSigned)->age = 30;  // owed no compensation
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kSigned));
  SHORTLIST_ENTRY& e = slot(0, kSigned, 100000);
  e.target_value = 1000000;
  struct Case {
    int type;
    int16_t days_left;
    int32_t priority;
    bool affordable;
  };
  const Case cases[] = {
      {CONTRACT_FIXED_TERM, 400, 100000, false},  // stage 0
      {CONTRACT_FIXED_TERM, 182, 100000, true},   // stage 1: half the target above the priority
      {CONTRACT_FIXED_TERM, 182, 600000, false},
      {CONTRACT_FIXED_TERM, 121, 700000, true},   // stage 5: below 0.8 of the target
      {CONTRACT_FIXED_TERM, 121, 800000, false},
      {CONTRACT_FIXED_TERM, 60, 5000000, true},   // stage 9
      {CONTRACT_FIXED_TERM, 7, 5000000, true},    // stage 13
      {CONTRACT_ROLLING, 400, 5000000, true},     // stage 14
  };
  for (const Case& c : cases) {
    k->type = static_cast<uint8_t>(c.type);
    k->end = current_date.add_days(c.days_left);
    e.priority = c.priority;
    int32_t owed = -1;
    EXPECT_EQ(lists().is_affordable_target(&e, k, club(kBuyer), &owed), c.affordable)
        << c.type << " " << c.days_left << " " << c.priority << " stage " << k->get_renewal_state();
    EXPECT_EQ(owed, 0);
  }
  // No slot or no contract: nothing stands in the way.
  EXPECT_TRUE(lists().is_affordable_target(nullptr, k, club(kBuyer), nullptr));
  EXPECT_TRUE(lists().is_affordable_target(&e, nullptr, club(kBuyer), nullptr));
  // Where he would not leave for nothing at the end, never.
  k->type = CONTRACT_ROLLING;
  db_nations[5].continent = idx::OCEANIA;
  club(kSeller)->nation = 5;
  EXPECT_FALSE(lists().is_affordable_target(&e, k, club(kBuyer), nullptr));
}

// A young player of a British club is owed his value in compensation: worth it only when
// his value covers it.
TEST_F(ComputerTransfersTest, TheCompensationOwedMustBeCoveredByHisValue) {
  forward(kSigned);
  sign(kSigned, kSeller);
  person(kSigned)->age = 19;
  person(kSigned)->birth_date = make_record_date(40, 1981);
  db_clubs[kSeller].nation = idx::WALES;
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kSigned));
  k->type = CONTRACT_ROLLING;
  SHORTLIST_ENTRY& e = slot(0, kSigned, 100000);
  const int32_t due = TRANSFER_MANAGER::get_contract_compensation(person(kSigned), club(kBuyer));
  ASSERT_GT(due, 0);
  for (const int32_t value : {due - 1, due}) {
    person(kSigned)->value = value;
    int32_t owed = 0;
    EXPECT_EQ(lists().is_affordable_target(&e, k, club(kBuyer), &owed), value >= due) << value;
    EXPECT_EQ(owed, due);
  }
}

// The role a club would give a person, by its manager's judgement (none here: his world
// reputation) against its reputation.
TEST_F(ComputerTransfersTest, TheSquadRoleAClubWouldGiveByJudgementAndAge) {
  struct Case {
    int16_t world;
    int16_t club_reputation;
    int age;
    int role;
  };
  const Case cases[] = {
      {6001, 4000, 30, 1}, {6001, 4000, 17, 1},  // above 1.5 times: key, whatever his age
      {6000, 4000, 30, 2}, {6000, 9000, 30, 4},  // 1.5 times
      {5000, 4000, 30, 2}, {9000, 8500, 30, 3},  // above 1.2, a big club: rotation
      {7000, 9000, 30, 3}, {3000, 4000, 22, 5},  // judged above 6500; a prospect
      {3000, 4000, 23, 6}, {2000, 4000, 30, 4},
      {0, 4000, 30, 4},
  };
  for (const Case& c : cases) {
    player(kFree)->world_reputation = c.world;
    club(kBuyer)->reputation = c.club_reputation;
    person(kFree)->age = static_cast<int16_t>(c.age);
    EXPECT_EQ(lists().judge_squad_role(person(kFree), club(kBuyer)), c.role) << c.world << " " << c.club_reputation << " " << c.age;
  }
}

// Where the nation asks for work permits, a foreigner from outside the EU needs one; only
// a man of some standing is put up for it.
TEST_F(ComputerTransfersTest, AForeignerWithoutTheEuNeedsAPermitWhereTheNationAsks) {
  const CLUB* english = club(kBuyer);
  db_nations[idx::ENGLAND].region = 14;
  struct Case {
    int32_t nationality;
    int32_t second;
    int caps;
    bool can;
  };
  const Case cases[] = {
      {idx::ENGLAND, NO_LINK, 0, true}, {idx::GERMANY, NO_LINK, 0, true},   // at home; an EU national
      {idx::BRAZIL, idx::ENGLAND, 0, true}, {idx::BRAZIL, NO_LINK, 0, false},
      {idx::BRAZIL, NO_LINK, 3, false},  // put up for a permit, which is not granted yet
      {NO_LINK, NO_LINK, 0, false},
  };
  for (const Case& c : cases) {
    person(kFree)->nationality = c.nationality;
    person(kFree)->second_nationality = c.second;
    person(kFree)->international_caps = static_cast<uint8_t>(c.caps);
    EXPECT_EQ(lists().can_work_in_nation(person(kFree), nullptr, english), c.can) << c.nationality << " " << c.caps;
  }
  db_nations[idx::ENGLAND].region = 0;
  person(kFree)->nationality = idx::BRAZIL;
  EXPECT_TRUE(lists().can_work_in_nation(person(kFree), nullptr, english)) << "no permits asked";
}

// A club would bid at a price for a player its fresh table has an open slot for, when at
// that price he beats the slot's standard; act makes him the slot's candidate.
TEST_F(ComputerTransfersTest, AClubWouldBidAtAPriceThatLeavesHimWorthTheSlot) {
  for (int i = 1; i < SHORTLIST_SLOTS; ++i) t[i].kind = JOB_COACH;  // the one player slot
  SHORTLIST_ENTRY& e = t[0];
  e.kind = JOB_PLAYER;
  e.position = kForward;
  e.flags = 2 << 1;
  e.budget = 5000000;
  e.candidate = e.incumbent = e.offer = -1;
  int32_t worth = 0;
  lists().value_offer(club(kBuyer), person(kFree), &e, &worth, -1, 0);
  ASSERT_GT(worth, 100);
  e.target_value = worth / 2;
  // At no price he is worth more than his value to the club; at a great price far less.
  EXPECT_TRUE(lists().club_would_bid(person(kFree), club(kBuyer), 0, 0));
  EXPECT_FALSE(lists().club_would_bid(person(kFree), club(kBuyer), 1000000000000LL, 0));
  EXPECT_EQ(+e.candidate, -1);
  EXPECT_FALSE(lists().is_pursuing(person(kFree), club(kBuyer)));
  // A prospect's slot is for 24 and under; a slot waits until its date.
  e.flags = 5 << 1;
  person(kFree)->age = 25;
  EXPECT_FALSE(lists().club_would_bid(person(kFree), club(kBuyer), 0, 0));
  person(kFree)->age = 24;
  e.flags = 2 << 1;
  e.wait_until = current_date;
  EXPECT_FALSE(lists().club_would_bid(person(kFree), club(kBuyer), 0, 0));
  e.wait_until = current_date.subtract_days(1);
  // A stale table bids for nobody.
  lists().set_squad_urgency(club(kBuyer), 100);
  EXPECT_FALSE(lists().club_would_bid(person(kFree), club(kBuyer), 0, 1));
  lists().set_squad_urgency(club(kBuyer), 0);
  EXPECT_TRUE(lists().club_would_bid(person(kFree), club(kBuyer), 0, 1));
  EXPECT_EQ(+e.candidate, kFree);
  EXPECT_TRUE(lists().is_pursuing(person(kFree), club(kBuyer)));
}

// ---- Loans ----
class LoanApproachTest : public ComputerTransfersTest {
 protected:
  void SetUp() override {
    ComputerTransfersTest::SetUp();
    saved_nation = key_nations[0];
    // A young forward of a small club, unhappy and listed for loan: keen on a move.
    forward(kSigned);
    sign(kSigned, kSeller);
    STAFF* s = person(kSigned);
    s->age = 19;
    s->birth_date = make_record_date(40, 1981);
    s->professionalism = 16;
    s->pressure = 11;
    club(kSeller)->reputation = 1500;
    STAFF_CONTRACT* k = contract();
    k->listing = CONTRACT_LISTED_FOR_LOAN;
    k->happiness = -80;
    SHORTLIST_ENTRY& e = slot(0, kSigned, 8000);
    e.flags = kLoanTarget | (2 << 1);
  }
  void TearDown() override {
    key_nations[0] = saved_nation;
    ComputerTransfersTest::TearDown();
  }
  STAFF_CONTRACT* contract() { return contract_manager->get_contract(person(kSigned)); }
  // The end the loan is offered to: a month counted on from this one, on today's day of
  // the month (at most the 28th).
  static DATE months_on(int months) {
    const int m = current_date.get_month() + months;
    return DATE(std::min(current_date.get_day_of_month(), 28), m % 12, current_date.get_year() + m / 12, -1);
  }
  KEY_NATION saved_nation;
};

// The share of his wage the borrower pays goes with the clubs' reputations; a player the
// club would buy comes for the shortest loan the rules allow, in Spain for the longest.
TEST_F(LoanApproachTest, TheLoanRunsByTheClubsWishAndItsWageShareByTheReputations) {
  struct Case {
    int32_t lender;  // his club's reputation; the borrower's is 6000
    int32_t nation;
    int share;
  };
  const Case cases[] = {{1500, idx::ENGLAND, 100}, {3499, idx::ENGLAND, 100}, {3500, idx::ENGLAND, 50},
                        {7499, idx::ENGLAND, 50},  {7500, idx::ENGLAND, 0},    {1500, idx::SPAIN, 100}};
  int shortest_loans = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lender << " " << c.nation);
    TearDown();
    SetUp();
    club(kSeller)->reputation = static_cast<int16_t>(c.lender);
    club(kBuyer)->nation = club(kSeller)->nation = c.nation;
    int first_month = 0, first_year = 0, last_month = 0, last_year = 0;
    transfer_manager->get_loan_period(club(kBuyer), club(kSeller), person(kSigned), &first_month, &first_year,
                                      &last_month, &last_year);
    const int month = current_date.get_month(), year = current_date.get_year();
    const int shortest = std::max(first_month + 12 * (first_year - year) - month, 1);
    const int longest = last_month + 12 * (last_year - year) - month;
    ASSERT_LT(shortest, longest);
    const bool keen = lists().rate_player_for_club(person(kSigned), club(kBuyer), 0, 0, 1, nullptr) >= 2.75;
    const int32_t id = lists().make_loan_approach(person(kSigned), club(kBuyer));
    ASSERT_GE(id, 0);
    const TRANSFER_OFFER* o = transfer_manager->get_offer(id);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(+o->loan, 1);
    const CONTRACT_OFFER* terms = contract_manager->has_offer_from(person(kSigned), club(kBuyer));
    ASSERT_NE(terms, nullptr);
    const DATE end = months_on(keen && c.nation != idx::SPAIN ? shortest : longest);
    EXPECT_TRUE(terms->terms.end.same_day_as(end)) << terms->terms.end.get_day_of_year() << " " << end.get_day_of_year();
    EXPECT_EQ(terms->terms.wage, contract()->wage * c.share / 100);
    shortest_loans += keen && c.nation != idx::SPAIN;
  }
  EXPECT_GT(shortest_loans, 0) << "some came for the shortest loan";
}

// No loan for a player the club does not rate for it, one without a contract (given up),
// or an end date after his contract or in the first four weeks of the club's season.
TEST_F(LoanApproachTest, NoLoanOfferWhenTheClubDoesNotRateHimOrNoEndDateFits) {
  struct Case {
    const char* what;
    std::function<void()> change;
    bool given_up;
  };
  const Case cases[] = {
      {"thirty, happy at his club and not listed",
       [this] {
         contract()->listing = 0;
         contract()->happiness = 50;
         person(kSigned)->age = 30;
         person(kSigned)->birth_date = make_record_date(40, 1970);
       },
       false},
      {"without a contract",
       [this] {
         contract_manager->remove_contract(person(kSigned));
         person(kSigned)->club = NO_LINK;
       },
       true},
      {"his rolling contract ends first",
       [this] {
         contract()->type = CONTRACT_ROLLING;
         contract()->end = current_date.add_days(20);
       },
       false},
      {"the shortest loan ends within the season's first four weeks",
       [this] {
         key_nations[0].nation = idx::ENGLAND;
         key_nations[0].season_start = current_date.add_days(20);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.change();
    EXPECT_EQ(lists().make_loan_approach(person(kSigned), club(kBuyer)), -1);
    EXPECT_EQ(transfer_manager->offer_count(), 0);
    EXPECT_EQ(+t[0].candidate == kSigned, !c.given_up);
    EXPECT_EQ(lists().is_pursuing(person(kSigned), club(kBuyer)), !c.given_up);
  }
}

// The club's day: a loan target's offer is timed by two chances, each of two draws; the
// made offer becomes the slot's.
TEST_F(LoanApproachTest, ALoanTargetIsOfferedForWhenEitherChanceComesUp) {
  struct Case {
    std::deque<int32_t> answers;
    bool offered;
  };
  const Case cases[] = {{{0, 1}, true}, {{1, 1, 0, 1}, true}, {{1, 1, 1, 1}, false}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    const std::vector<RANDOM_DRAW> log = act(c.answers);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].range, club(kBuyer)->reputation / 10);
    EXPECT_EQ(log[1].range, 8000);
    EXPECT_EQ(+t[0].offer != -1, c.offered);
    EXPECT_EQ(lists().approach_counts().loans, c.offered ? 1 : 0);
    if (c.offered) EXPECT_EQ(+transfer_manager->get_offer(+t[0].offer)->loan, 1);
  }
  // A French club of the lowest professional status borrows nobody.
  TearDown();
  SetUp();
  club(kBuyer)->nation = club(kSeller)->nation = idx::FRANCE = 4;
  club(kBuyer)->status = CLUB_AMATEUR;
  EXPECT_TRUE(act({0, 1}).empty());
  EXPECT_EQ(+t[0].offer, -1);
}
}  // namespace
