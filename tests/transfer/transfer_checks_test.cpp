// What ending a contract early costs and who leaves on a free transfer.
#include <gtest/gtest.h>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"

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
