// The contracts a new game starts with: who gets one, and its first terms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "contracts/contract_manager.h"
#include "database/database.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "people/people_world.h"

namespace {

class ContractStart : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(180, 2000);
    game_start_date = current_date;
    seed_random(7);
    for (int i = 0; i < kPeople; ++i) {
      STAFF* s = person(i);
      s->club_job_date = make_record_date(10, 1998);
      s->contract_end = make_record_date(160, 2003);
      s->national_contract_end = UNSET_RECORD_DATE;
      s->wage = 1000;
      player(i)->current_reputation = 5000;
      player(i)->squad_number = uint8_t(i);
    }
    create_contract_manager();
  }
  void TearDown() override {
    current_date = DATE();
    game_start_date = DATE();
    PeopleWorld::TearDown();
  }
  void employ(int i, int club_index, int job) {
    person(i)->club = club_index;
    person(i)->club_job = int8_t(job);
  }
};

// Club staff and players are contracted, a manager and a chairman are not, and a
// national team's coach without a club is.
TEST_F(ContractStart, WhoIsContracted) {
  const struct {
    int job;
    bool contracted;
  } jobs[] = {{0, true}, {1, false}, {5, false}, {6, true}, {8, true}, {9, true}, {10, true},
              {11, true}, {12, true}, {13, true}, {14, false}, {15, true}};
  int i = 0;
  for (const auto& j : jobs) employ(i++, 0, j.job);
  STAFF* coach = person(20);
  coach->national_team = national(idx::ENGLAND)->id;
  coach->national_job = 8;
  STAFF* capped = person(21);  // a national player without a club has none
  capped->national_team = national(idx::ENGLAND)->id;
  capped->national_job = 11;
  EXPECT_EQ(contract_manager->initialise_all_staff_contracts(), 9 + 1);
  i = 0;
  for (const auto& j : jobs) {
    const STAFF_CONTRACT* c = contract_manager->get_contract(person(i++));
    EXPECT_EQ(c != nullptr, j.contracted) << j.job;
    if (c) {
      EXPECT_EQ(+c->club, 0);
    }
  }
  const STAFF_CONTRACT* national_contract = contract_manager->get_contract(coach);
  ASSERT_NE(national_contract, nullptr);
  EXPECT_EQ(+national_contract->club, +national(idx::ENGLAND)->id);
  EXPECT_EQ(contract_manager->get_contract(capped), nullptr);
  // Their empty national contract ends are set: 10 June, one to five years ahead.
  for (const STAFF* s : {coach, capped}) {
    EXPECT_EQ(s->national_contract_end.get_day_of_month(), 10);
    EXPECT_EQ(s->national_contract_end.get_month(), 5);
    EXPECT_GE(s->national_contract_end.get_year(), 2001);
    EXPECT_LE(s->national_contract_end.get_year(), 2005);
  }
}

// A player's first terms: First Team, his recorded wage and dates, listed for an
// automatic price, no bonus or clause, and minus his squad number (1..50).
TEST_F(ContractStart, APlayersFirstTerms) {
  employ(3, 1, 11);
  employ(4, 1, 11);
  player(4)->squad_number = 0;
  employ(5, 1, 11);
  player(5)->squad_number = 70;
  person(5)->wage = 0;  // no recorded wage: the default wage
  employ(6, 1, 11);
  person(6)->contract_end = make_record_date(100, 2000);  // ends within eight weeks of the start
  club(1)->status = CLUB_SEMI_PROFESSIONAL;
  const float default_wage = STAFF_CONTRACT::default_staff_contract(person(5), club(1), 0, 255, 11, 0);
  contract_manager->initialise_all_staff_contracts();
  const STAFF_CONTRACT* c = contract_manager->get_contract(person(3));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(squad_status(*c), SQUAD_STATUS_FIRST_TEAM);
  EXPECT_EQ(contract_type(*c), CONTRACT_FIXED_TERM);
  EXPECT_NE(c->type & CONTRACT_PART_TIME, 0);
  EXPECT_EQ(+c->wage, 1000);
  EXPECT_TRUE(c->start.same_day_as(make_record_date(10, 1998)));
  EXPECT_TRUE(c->end.same_day_as(make_record_date(160, 2003)));
  EXPECT_EQ(+c->listing, 4);
  EXPECT_EQ(+c->agreed_transfer, -1);
  EXPECT_EQ(+c->goal_bonus, -1);
  EXPECT_EQ(+c->clean_sheet_bonus, -1);
  EXPECT_EQ(+c->release_clauses[1], 0);
  EXPECT_EQ(+c->happiness, 0);
  EXPECT_EQ(+c->grievances, 0u);
  EXPECT_EQ(language_familiarity(*c), 10);  // his nation's club
  EXPECT_EQ(+c->squad_number, -3);
  EXPECT_EQ(+contract_manager->get_contract(person(4))->squad_number, -1);
  EXPECT_EQ(+contract_manager->get_contract(person(5))->squad_number, -50);
  EXPECT_EQ(+contract_manager->get_contract(person(5))->wage, static_cast<int32_t>(default_wage));
  // A year is added until the contract outlasts the game's first eight weeks.
  const DATE end = contract_manager->get_contract(person(6))->end;
  EXPECT_EQ(end.get_year(), 2001);
  EXPECT_FALSE(end.is_before(game_start_date.add_weeks(8)));
}

// An end date the data leaves empty gets a day early in a month, one to six years ahead.
TEST_F(ContractStart, AnEmptyEndDateIsDrawn) {
  employ(2, 0, 11);
  person(2)->contract_end = UNSET_RECORD_DATE;
  contract_manager->initialise_all_staff_contracts();
  const DATE end = contract_manager->get_contract(person(2))->end;
  EXPECT_GE(end.get_day_of_month(), 1);
  EXPECT_LE(end.get_day_of_month(), 28);
  EXPECT_GE(end.get_year(), 2001);
  EXPECT_LE(end.get_year(), 2006);
  EXPECT_TRUE(person(2)->contract_end.same_day_as(end));
}

}  // namespace

namespace {

// A game saved and restored keeps its contracts: general.dat brings back each person's
// slots, "contract.dat" the table they name.
TEST_F(ContractStart, TheContractsComeBackWithTheSavedGame) {
  for (int i = 0; i < 12; ++i) employ(i, i % 3, 11);
  contract_manager->initialise_all_staff_contracts();
  set_squad_status(*contract_manager->get_contract(person(4)), SQUAD_STATUS_ROTATION);
  contract_manager->get_contract(person(5))->happiness = -40;
  TempDir dir;
  const std::string save = dir.path() + "/game.sav";
  ASSERT_EQ(contract_manager->save_to_disk(save.c_str()), 1);
  std::vector<STAFF_CONTRACT> before;
  for (int i = 0; i < 12; ++i) before.push_back(*contract_manager->get_contract(person(i)));
  destroy_contract_manager();
  // The slots as general.dat restores them; the contracts from the member.
  contract_manager = new CONTRACT_MANAGER(db_staff_count, save.c_str());
  for (int i = 0; i < 12; ++i) {
    const STAFF_CONTRACT* c = contract_manager->get_contract(person(i));
    ASSERT_NE(c, nullptr) << i;
    EXPECT_EQ(std::memcmp(c, &before[size_t(i)], sizeof *c), 0) << i;
  }
  EXPECT_EQ(squad_status(*contract_manager->get_contract(person(4))), SQUAD_STATUS_ROTATION);
  EXPECT_EQ(contract_manager->get_contract(person(20)), nullptr);
  EXPECT_EQ(contract_manager->member_bytes(), CONTRACT_MANAGER(db_staff_count, save.c_str()).member_bytes());
}

// A bad member is refused with one report and nothing changed; an older one, without the
// squad-status offers and the version byte, whose slots name too far is read.
TEST_F(ContractStart, ABadMemberIsRefusedAndAnOlderOneRead) {
  for (int i = 0; i < 4; ++i) employ(i, 0, 11);
  contract_manager->initialise_all_staff_contracts();
  const std::vector<uint8_t> good = contract_manager->member_bytes();
  const std::size_t table = 8, after = table + 4 * sizeof(STAFF_CONTRACT);
  auto with = [&good](std::size_t at, int32_t value, std::size_t width) {
    std::vector<uint8_t> bad = good;
    std::memcpy(bad.data() + at, &value, width);
    return bad;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> member;
  };
  const Case cases[] = {
      {"negative offers", with(0, -1, 4)},
      {"offers past the end", with(0, 1000, 4)},
      {"contracts past the end", with(4, 5, 4)},
      {"decision dates past the end", with(after, 9, 4)},
      {"current decision past the dates", with(after + 4, 1, 4)},
      {"open offers past the end", with(after + 8, 2, 2)},
      {"cut in the table", std::vector<uint8_t>(good.begin(), good.begin() + table + 30)},
      {"more after the version", [&] {
         std::vector<uint8_t> b = good;
         b.push_back(0);
         return b;
       }()},
  };
  STAFF_CONTRACT* first = contract_manager->get_contract(person(0));
  first->happiness = 33;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BoxRecorder boxes;
    EXPECT_EQ(contract_manager->load_member(c.member.data(), c.member.size(), 254002), 0);
    EXPECT_EQ(boxes.count(), 1u);
    ASSERT_NE(contract_manager->get_contract(person(0)), nullptr);
    EXPECT_EQ(+contract_manager->get_contract(person(0))->happiness, 33);
  }
  // A slot of general.dat past the table or below none: one of this version's refuses the
  // load with nothing changed (a flipped slot was once set to none and the load went on).
  for (const int32_t slot : {4, -91}) {
    for (const bool loan : {false, true}) {
      SCOPED_TRACE(std::to_string(slot) + (loan ? " loan" : " main"));
      STAFF_RUNTIME& e = *staff_runtime_of(1);
      const STAFF_RUNTIME kept = e;
      (loan ? e.loan_contract : e.main_contract) = slot;
      BoxRecorder boxes;
      EXPECT_EQ(contract_manager->load_member(good.data(), good.size(), 254002), 0);
      EXPECT_EQ(boxes.count(), 1u);
      EXPECT_EQ(loan ? e.loan_contract : e.main_contract, slot);
      EXPECT_EQ(+contract_manager->get_contract(person(0))->happiness, 33);
      e = kept;
    }
  }
  // Older: no squad-status offers ahead of the table and no version byte after it.
  std::vector<uint8_t> older(good.begin() + 4, good.end() - 1);
  staff_runtime_of(2)->main_contract = 99;  // a slot past the table
  EXPECT_EQ(contract_manager->load_member(older.data(), older.size(), CONTRACT_STATUS_OFFERS_VERSION), 1);
  EXPECT_EQ(contract_manager->get_contract(person(2)), nullptr);
  EXPECT_EQ(+contract_manager->get_contract(person(0))->happiness, 0);
  EXPECT_EQ(+contract_manager->get_contract(person(3))->person, 3);
}

}  // namespace
