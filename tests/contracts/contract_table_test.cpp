// The contract table and its look-ups: slots, adding and removing contracts, wages and
// morale words, a player's side, the jobs a person suits and who talks about renewal.
#include <gtest/gtest.h>

#include <string>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {

class ContractTable : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(100, 2001);
    for (int i = 0; i < kClubs; ++i) club(i)->manager = club(i)->assistant_manager = club(i)->chairman = NO_LINK;
    for (int i = 0; i < kPeople; ++i) {
      person(i)->club = 0;
      person(i)->club_job = 11;
      person(i)->wage = 700;
    }
    create_contract_manager();
  }
  void TearDown() override {
    if (linked_) {
      idx::SPAIN = kept_[0];
      idx::REAL_MADRID_C_F_ = kept_[1];
      idx::REAL_MADRID_C_F__B = kept_[2];
    }
    current_date = DATE();
    PeopleWorld::TearDown();
  }
  // Clubs 0 and 1 a Spanish club and its B team.
  void link_clubs_0_and_1() {
    kept_[0] = idx::SPAIN;
    kept_[1] = idx::REAL_MADRID_C_F_;
    kept_[2] = idx::REAL_MADRID_C_F__B;
    linked_ = true;
    idx::SPAIN = club(0)->nation;
    idx::REAL_MADRID_C_F_ = 0;
    idx::REAL_MADRID_C_F__B = 1;
    for (int c : {0, 1}) {
      club(c)->nation = idx::SPAIN;
      club(c)->linked_club_flag = 1;
    }
  }
  STAFF_CONTRACT* contract_of(int i, int club_index, int wage = 1000) {
    STAFF_CONTRACT k{};
    k.club = club_index;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = wage;
    return contract_manager->set_contract(person(i), k);
  }
  // Person i, contracted to club 0, out on loan at club 2 and registered there; his main
  // contract.
  const STAFF_CONTRACT* on_loan_at_club_2(int i) {
    person(i)->club = 2;
    contract_of(i, 0);
    STAFF_CONTRACT loan{};
    loan.club = 2;
    contract_manager->set_contract(person(i), loan, true);
    return contract_manager->get_contract(person(i));
  }
  bool linked_ = false;
  int32_t kept_[3] = {};
};

TEST_F(ContractTable, SlotsAreHandedOutAndReused) {
  CONTRACT_MANAGER& m = *contract_manager;
  for (int32_t i = 0; i < 10; ++i) {
    ASSERT_EQ(m.get_free_staff_contract_space(true), i);
    m.contract_slot(i)->person = i;
  }
  EXPECT_EQ(m.get_free_staff_contract_space(false), 10);  // none free: the next index
  m.contract_slot(10)->person = 10;
  m.contract_slot(3)->person = -1;
  EXPECT_EQ(m.get_free_staff_contract_space(false), 3);
  EXPECT_EQ(m.contract_count(), 11);
  EXPECT_EQ(m.get_free_staff_contract_space(true), 11);  // appending never reuses
  EXPECT_EQ(m.contract_count(), 12);
}

TEST_F(ContractTable, AddingAndRemovingContracts) {
  CONTRACT_MANAGER& m = *contract_manager;
  const STAFF_CONTRACT* first = m.add_contract(person(4), 100);
  ASSERT_NE(first, nullptr);
  const int32_t first_slot = staff_runtime_of(4)->main_contract;
  EXPECT_EQ(+first->person, 4);
  EXPECT_EQ(+first->club, 0);
  // A second main contract frees the first one's slot.
  ASSERT_NE(m.add_contract(person(4), club(1), 100), nullptr);
  EXPECT_NE(staff_runtime_of(4)->main_contract, first_slot);
  EXPECT_EQ(+m.contract_slot(first_slot)->person, -1);
  EXPECT_EQ(+m.get_contract(person(4))->club, 1);
  EXPECT_EQ(m.get_wage(person(4)), m.get_contract(person(4))->wage);

  STAFF_CONTRACT loan{};
  loan.club = 2;
  ASSERT_NE(m.set_contract(person(4), loan, true), nullptr);
  const int32_t loan_slot = staff_runtime_of(4)->loan_contract;
  m.remove_loan_contract(person(4));
  EXPECT_EQ(m.get_loan_contract(person(4)), nullptr);
  EXPECT_EQ(+m.contract_slot(loan_slot)->person, -1);
  EXPECT_NE(m.get_contract(person(4)), nullptr);  // the main contract stays

  const int32_t main_slot = staff_runtime_of(4)->main_contract;
  m.remove_contract(person(4));
  EXPECT_EQ(m.get_contract(person(4)), nullptr);
  EXPECT_EQ(+m.contract_slot(main_slot)->person, -1);
  EXPECT_EQ(m.get_wage(person(4)), 0);
  m.remove_contract(person(4));  // nothing left to remove
  EXPECT_EQ(m.add_contract(nullptr, 5), nullptr);
}

// A new game starts from an empty table, whatever was in it.
TEST_F(ContractTable, ANewGameClearsEverySlotFirst) {
  contract_of(3, 1);
  STAFF_CONTRACT loan{};
  loan.club = 2;
  contract_manager->set_contract(person(3), loan, true);
  for (int i = 0; i < kPeople; ++i) person(i)->club = NO_LINK;
  EXPECT_EQ(contract_manager->initialise_all_staff_contracts(), 0);
  EXPECT_EQ(contract_manager->get_contract(person(3)), nullptr);
  EXPECT_EQ(contract_manager->get_loan_contract(person(3)), nullptr);
  EXPECT_EQ(contract_manager->contract_count(), 0);
}

TEST_F(ContractTable, MoraleWords) {
  const struct {
    int morale;
    const char* word;
  } cases[] = {{1, "Very Low"}, {4, "Low"}, {7, "Low"}, {8, "Ok"}, {11, "Ok"}, {12, "Good"},
               {15, "Very Good"}, {17, "Very Good"}, {18, "Superb"}, {20, "Superb"}};
  for (const auto& k : cases) {
    player(2)->morale = static_cast<uint8_t>(k.morale);
    char text[40];
    ASSERT_EQ(contract_manager->format_morale(person(2), text, sizeof text), 1);
    EXPECT_STREQ(text, k.word) << k.morale;
    EXPECT_EQ(contract_manager->get_morale(person(2)), k.morale);
  }
}

// An English club has a reserve side: placement 1 first team, 2 reserves; the side flags
// keep 0x01 first team, 0x02 reserves, and the screens read 1 reserve, 2 first team.
TEST_F(ContractTable, AReserveSidePlayer) {
  STAFF* p = person(6);
  contract_of(6, 0);
  p->squad_flags = SQUAD_FIRST_TEAM;
  EXPECT_EQ(contract_manager->get_side_placement(p, club(0)), 1);
  EXPECT_EQ(contract_manager->get_side_flags(p, club(0)), 2);
  EXPECT_EQ(contract_manager->switch_side_from_even(p, club(0)), 0);  // not on the reserve side
  EXPECT_EQ(contract_manager->switch_side_from_odd(p, club(0)), 1);
  EXPECT_EQ(+p->squad_flags, SQUAD_RESERVES);
  EXPECT_EQ(contract_manager->get_side_placement(p, club(0)), 2);
  EXPECT_EQ(contract_manager->get_side_flags(p, club(0)), 1);
  EXPECT_EQ(contract_manager->switch_side(p, club(0), nullptr), 1);
  EXPECT_EQ(+p->squad_flags, SQUAD_FIRST_TEAM);
  // A player/manager and a non-playing job have no side.
  p->club_job = 12;
  EXPECT_EQ(contract_manager->get_side_placement(p, club(0)), 0);
  p->club_job = 8;
  EXPECT_EQ(contract_manager->get_side_placement(p, club(0)), 0);
  BoxRecorder boxes;
  EXPECT_EQ(contract_manager->get_side_flags(p, nullptr), 1);
  EXPECT_EQ(boxes.boxes().size(), 1u);
}

// Out on loan, the side he belongs to at his own club is the contract's side bit.
TEST_F(ContractTable, ALoanedPlayersSideAtHome) {
  STAFF* p = person(7);
  const STAFF_CONTRACT* main = on_loan_at_club_2(7);
  EXPECT_EQ(contract_manager->get_side_placement(p, club(0)), 2);  // side bit clear
  EXPECT_EQ(contract_manager->get_side_flags(p, club(0)), 1);
  EXPECT_EQ(contract_manager->switch_side(p, club(0), nullptr), 1);
  EXPECT_NE(main->type & CONTRACT_SIDE_BIT, 0);
  EXPECT_EQ(contract_manager->get_side_placement(p, club(0)), 1);
  EXPECT_EQ(contract_manager->get_side_flags(p, club(0)), 2);
  EXPECT_EQ(contract_manager->switch_side(p, club(0), nullptr), 1);
  EXPECT_EQ(main->type & CONTRACT_SIDE_BIT, 0);
}

// A B team's player out on loan at a third club stays registered there when his own club
// moves him between its sides: only the side he comes back to changes.
TEST_F(ContractTable, ALoanedPlayerMovedBetweenHisClubsSidesStaysAtTheLoanClub) {
  link_clubs_0_and_1();
  STAFF* p = person(7);
  const STAFF_CONTRACT* main = on_loan_at_club_2(7);
  const int placement = contract_manager->get_side_placement(p, club(0));
  EXPECT_TRUE(placement == 3 || placement == 4) << placement;
  const uint8_t side = main->type & CONTRACT_SIDE_BIT;
  EXPECT_EQ(contract_manager->switch_side(p, club(0), nullptr), 1);
  EXPECT_EQ(+p->club, 2);
  EXPECT_NE(main->type & CONTRACT_SIDE_BIT, side);
}

// A player back from a loan returns to the side of his club that kept his place, and to
// that side's list alone: on both, the list he is not released from keeps him without a
// contract.
TEST_F(ContractTable, APlayerBackFromALoanIsOnTheListOfTheSideThatKeptHisPlaceAlone) {
  link_clubs_0_and_1();
  auto listed = [&](int c, int p) {
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
      if (club(c)->squad[i] == p) return true;
    return false;
  };
  for (const int side : {0, 1}) {
    SCOPED_TRACE(side);
    const int p = 7 + side;
    for (int c : {0, 1, 2})
      for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)  // packed records: no references into them
        if (club(c)->squad[i] == p) club(c)->squad[i] = NO_LINK;
    sign(p, 0);
    if (side == 1) {
      remove_staff_club_job(club(0), person(p), &current_date, 1, 0);
      set_staff_club_job(club(1), person(p), JOB_PLAYER, &current_date, 1, 0);
    }
    STAFF_CONTRACT loan{};
    loan.person = p;
    loan.club = 2;
    loan.type = CONTRACT_LOAN;
    loan.agreed_transfer = -1;
    loan.end = current_date.add_days(90);
    contract_manager->complete_move(loan);
    ASSERT_EQ(+person(p)->club, 2);
    contract_manager->end_loan(person(p));
    EXPECT_EQ(+person(p)->club, side);
    EXPECT_EQ(listed(0, p), side == 0);
    EXPECT_EQ(listed(1, p), side == 1);
    EXPECT_FALSE(listed(2, p));
  }
}

TEST_F(ContractTable, JobsAPersonSuits) {
  const struct {
    const char* what;
    int job;
    int age;
    bool staff_data;
    int ambition;
    int influence;
    int club_job;
    bool suits;
  } cases[] = {
      {"assistant at 29 with staff data", 6, 29, true, 10, 0, 11, false},
      {"assistant at 37 without", 6, 37, false, 10, 0, 11, true},
      {"assistant, modest and influential", 6, 30, false, 9, 12, 11, true},
      {"assistant, ambitious", 6, 30, false, 10, 12, 11, false},
      {"coach", 8, 40, true, 10, 0, 11, true},
      {"coach who is a manager", 8, 40, true, 10, 0, 5, false},
      {"scout at 28", 9, 28, true, 10, 0, 9, true},
      {"scout at 27", 9, 27, true, 10, 0, 9, false},
      {"player", 11, 20, false, 10, 0, 11, true},
      {"player/coach at 35", 15, 35, false, 10, 0, 11, true},
      {"player/coach at 34", 15, 34, false, 10, 11, 11, false},
      {"player/assistant, influential", 13, 30, false, 10, 12, 11, true},
      {"manager", 5, 40, true, 10, 0, 5, false},
  };
  for (const auto& k : cases) {
    STAFF* p = person(8);
    p->age = static_cast<int16_t>(k.age);
    p->non_player_data = k.staff_data ? 8 : NO_LINK;
    p->ambition = static_cast<uint8_t>(k.ambition);
    player(8)->influence = static_cast<uint8_t>(k.influence);
    p->club_job = static_cast<int8_t>(k.club_job);
    EXPECT_EQ(contract_manager->suits_job_type(k.job, p), k.suits) << k.what;
  }
  EXPECT_FALSE(contract_manager->suits_job_type(11, nullptr));
  person(9)->club_job = 2;  // a managing director talks to nobody about a contract
  EXPECT_EQ(contract_manager->can_negotiate(person(9)), 0);
  person(9)->club = NO_LINK;
  EXPECT_EQ(contract_manager->can_negotiate(person(9)), 1);
  person(9)->club_job = 11;
  EXPECT_EQ(contract_manager->can_negotiate(person(9)), 1);
  person(10)->non_player_data = NO_LINK;
  EXPECT_EQ(contract_manager->suggest_job(person(10)), 11);
  person(10)->player_data = NO_LINK;
  EXPECT_EQ(contract_manager->suggest_job(person(10)), 9);
}

TEST_F(ContractTable, WhoTalksAboutRenewal) {
  constexpr int kManager = 12;
  STAFF* p = person(11);
  p->age = 28;
  person(kManager)->club_job_date = current_date.subtract_days(151);
  struct Case {
    const char* what;
    void (*set)(STAFF*, STAFF_CONTRACT& main, STAFF_CONTRACT& offer);
    int answer;
  };
  const Case cases[] = {
      {"content", [](STAFF*, STAFF_CONTRACT&, STAFF_CONTRACT&) {}, 1},
      {"offer without a type", [](STAFF*, STAFF_CONTRACT&, STAFF_CONTRACT& o) { o.type = 0; }, 0},
      {"leaves on a free", [](STAFF*, STAFF_CONTRACT& m, STAFF_CONTRACT&) { m.bosman = 1; }, 0},
      {"not needed", [](STAFF*, STAFF_CONTRACT& m, STAFF_CONTRACT&) { set_squad_status(m, 7); }, 0},
      {"wants a new contract", [](STAFF*, STAFF_CONTRACT& m, STAFF_CONTRACT& o) { m.bosman = 1; m.grievances = 0x2; o.type = 0; }, 1},
      {"another club's offer", [](STAFF*, STAFF_CONTRACT& m, STAFF_CONTRACT& o) { m.bosman = 1; o.club = 3; }, 1},
      {"wants to leave", [](STAFF*, STAFF_CONTRACT& m, STAFF_CONTRACT&) { m.grievances = 0x1; }, 0},
      {"out of the side under a settled manager",
       [](STAFF*, STAFF_CONTRACT& m, STAFF_CONTRACT&) { m.satisfaction = -51; m.grievances = 0x40; }, 0},
      {"young and unsettled",
       [](STAFF* s, STAFF_CONTRACT& m, STAFF_CONTRACT&) { s->age = 23; m.satisfaction = -51; m.grievances = 0x40; }, 1},
  };
  for (const Case& k : cases) {
    p->age = 28;
    club(0)->manager = kManager;
    STAFF_CONTRACT* main = contract_of(11, 0);
    main->satisfaction = 0;
    main->grievances = 0;
    main->bosman = 0;
    set_squad_status(*main, SQUAD_STATUS_ROTATION);
    STAFF_CONTRACT offer = *main;
    k.set(p, *main, offer);
    EXPECT_EQ(contract_manager->contract_can_be_renewed(&offer), k.answer) << k.what;
  }
  // Under a manager new to the club even the unsettled talk.
  STAFF_CONTRACT* main = contract_of(11, 0);
  main->satisfaction = -51;
  main->grievances = 0x40;
  person(kManager)->club_job_date = current_date.subtract_days(150);
  const STAFF_CONTRACT offer = *main;
  EXPECT_EQ(contract_manager->contract_can_be_renewed(&offer), 1);
  EXPECT_EQ(contract_manager->contract_can_be_renewed(nullptr), 0);
}

}  // namespace
