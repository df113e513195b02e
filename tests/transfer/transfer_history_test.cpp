// The transfer history's yearly files, the agreed transfers' dates and a club's rows of
// agreed and pending moves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "contracts/contract_manager.h"
#include "database/index_globals.h"
#include "people/people_world.h"
#include "platform/files.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "support/nation_groups.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"

namespace {

// Checks how transfer_manager dates, stores and lists moves among the people and clubs that
// PeopleWorld sets up. Each test sets current_date, because the cut-off for old records, the
// completion dates and the due transfers are measured from it. Past moves go from memory into one
// file per year under a temporary folder, while agreed moves are followed from the offer to the
// future-transfer record and on to completion. Contract ends feed into several of the expected
// dates, so SetUp creates a contract manager as well, before the transfer manager.
class TransferHistory : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    time_slot = 0;
    create_contract_manager();
    create_transfer_manager();
  }
  void TearDown() override {
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  // Person 1 under a fixed-term contract with club 1 to the end date.
  void contract_until(const DATE& end) {
    STAFF_CONTRACT k{};
    k.person = 1;
    k.club = 1;
    k.type = CONTRACT_FIXED_TERM;
    k.end = end;
    contract_manager->set_contract(person(1), k);
  }
  void move(int who, const DATE& when) {
    transfer_manager->add_past_transfer(person(who), club(1), club(2), PAST_TRANSFER_FEE, 1000 + who, when);
  }
  // Keeps the records' order, so a comparison checks that as well. The unary plus yields a copy,
  // so push_back's reference does not bind to the field itself.
  std::vector<int32_t> people_of(const std::vector<PAST_TRANSFER>& records) {
    std::vector<int32_t> out;
    for (const PAST_TRANSFER& r : records) out.push_back(+r.person);
    return out;
  }
  std::string file_of(int year) const {
    return (std::filesystem::path(temp_folder()) / ("transfers_" + std::to_string(year) + ".tmp")).string();
  }
  TempDir temp;
  // Has to stand after temp, whose path its initialiser reads. Members are destroyed in reverse
  // order, so this guard ends before the folder's does.
  ScopedEnv env{"KV3_TEMP", temp.path().c_str()};
};

TEST_F(TransferHistory, OnNewYearsDayTheOlderRecordsGoToTheirYearsFiles) {
  // 1 January 2002: the cut-off is 2 January 2001.
  move(1, make_record_date(300, 2000));
  // Days count from 0, so this is 1 January 2001, one day before the cut-off. It goes to a file
  // while day 1 stays in memory.
  move(2, make_record_date(0, 2001));
  move(3, make_record_date(1, 2001));  // on the cut-off: kept
  move(4, make_record_date(60, 2001));  // 2 March
  move(5, make_record_date(130, 2001));
  move(6, make_record_date(200, 2001));
  current_date.set(0, 2002);
  transfer_manager->clear_old_past_transfers();
  // Person 1's move went to the 2000 file and person 2's to the 2001 file. A single stored move
  // makes 37 bytes.
  EXPECT_EQ(std::filesystem::file_size(file_of(2000)), 37u);
  EXPECT_EQ(std::filesystem::file_size(file_of(2001)), 37u);
  EXPECT_EQ(people_of(transfer_manager->past_transfers()), (std::vector<int32_t>{3, 4, 5, 6}));
  // After a further year March to May of last year come back from its file.
  current_date.set(0, 2003);
  // Persons 3 to 6 now follow person 2 into the 2001 file, and the list in memory ends up empty.
  transfer_manager->clear_old_past_transfers();
  EXPECT_TRUE(transfer_manager->past_transfers().empty());
  // Months count from 0, so 2 to 4 is March to May. Day 60 and day 130 (11 May) match, while 2
  // January and 20 July from the same file are left out.
  EXPECT_EQ(people_of(transfer_manager->get_past_transfers(2, 2001, 4, 2001)), (std::vector<int32_t>{4, 5}));
  // Nothing of those months: asked again, not answered from an empty list.
  EXPECT_TRUE(transfer_manager->get_past_transfers(8, 2001, 9, 2001).empty());
  EXPECT_EQ(people_of(transfer_manager->get_past_transfers(0, 2000, 11, 2000)), std::vector<int32_t>{1});
}

TEST_F(TransferHistory, AYearThatCannotBeWrittenKeepsItsRecordsForTheNextAttempt) {
  move(1, make_record_date(100, 2000));
  move(2, make_record_date(200, 2001));
  // The year's file is a folder: it cannot be opened to append.
  std::filesystem::create_directory(file_of(2000));
  // Both moves are now more than a year old, so one call meets a year that fails and a year that
  // succeeds.
  current_date.set(300, 2002);
  {
    BoxRecorder boxes;
    transfer_manager->clear_old_past_transfers();
    EXPECT_EQ(boxes.count(), 1u);
  }
  // Failure is handled per year: person 1 stays in memory, while person 2's move is written and
  // dropped from the list.
  EXPECT_EQ(people_of(transfer_manager->past_transfers()), std::vector<int32_t>{1});
  EXPECT_EQ(std::filesystem::file_size(file_of(2001)), 37u);
  std::filesystem::remove(file_of(2000));
  transfer_manager->clear_old_past_transfers();
  EXPECT_TRUE(transfer_manager->past_transfers().empty());
  EXPECT_EQ(std::filesystem::file_size(file_of(2000)), 37u);
  // Still one record long: the second attempt did not append person 2's move again.
  EXPECT_EQ(std::filesystem::file_size(file_of(2001)), 37u);
}

TEST_F(TransferHistory, TheTimingDatesTheMove) {
  // Set before the table is built, because its expected dates copy current_date.
  current_date.set(150, 2001);
  struct Case {
    const char* what;
    uint8_t timing;
    DATE contract_end;
    DATE expected;
  };
  // Timing 0 ignores the contract. Timing 3 gives the day after the contract's end: months count
  // from 0, so DATE(30, 5) is 30 June and the move is dated 1 July. An end on day 100 has passed
  // by day 150, so today is used.
  const Case cases[] = {
      {"on completion", 0, make_record_date(300, 2001), current_date},
      {"at the contract's end, 30 June", 3, DATE(30, 5, 2001, -1), DATE(1, 6, 2001, -1)},
      {"at a contract's end already passed", 3, make_record_date(100, 2001), current_date},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    contract_until(c.contract_end);
    TRANSFER_OFFER o;
    o.person = 1;
    o.timing = static_cast<uint8_t>(0x50 | c.timing);  // the high bits are kept, not read
    // A date no case expects, so the check fails if the call leaves it untouched.
    DATE when = make_record_date(0, 1990);
    EXPECT_EQ(transfer_manager->get_completion_date(&o, &when), 0);
    EXPECT_TRUE(when.same_day_as(c.expected));
  }
}

// England's rules refuse the buyer until an opening day, then with a lasting reason or
// not at all.
class OpensOn : public RULES {
 public:
  OpensOn(int16_t day, int closed, int after) : RULES(7, idx::ENGLAND, -1), day_(day), closed_(closed), after_(after) {}
  // With day_ 200, closed_ 9 and after_ 0, day 199 of 2001 gives reason 9 and returns 0, and day
  // 200 returns 1. Other years get after_, so a day_ of 400 shuts the whole of 2001 and nothing
  // else. The reason pointer may be null.
  int can_buy(const TRANSFER_OFFER*, const CLUB*, const DATE& date, int* reason) override {
    const int why = date.get_year() == 2001 && date.get_day_of_year() < day_ ? closed_ : after_;
    if (reason) *reason = why;
    return why == 0;
  }

 private:
  int16_t day_;
  int closed_, after_;
};

TEST_F(TransferHistory, AWindowDealIsDatedTheFirstDayTheRulesAllowIt) {
  current_date.set(150, 2001);
  contract_until(make_record_date(250, 2001));
  // Timing 4 takes the later of contract end and opening: an end on day 250 gives 250 with opening
  // day 200, and 300 with opening day 300. Refusals 9 and 20 leave today's date and no reason when
  // no opening is found or waited for, but 16 is passed back to the caller.
  struct Case {
    const char* what;
    uint8_t timing;
    int16_t opens;
    int closed, after;
    int16_t day;  // of 2001
    int reason;
  } const cases[] = {
      {"when the window opens", 1, 200, 9, 0, 200, 0},
      {"open today", 1, 0, 9, 0, 150, 0},
      {"at his contract's end, within the window", 4, 200, 9, 0, 250, 0},
      {"at his contract's end, the window opening later", 4, 300, 9, 0, 300, 0},
      {"no window within the year", 1, 400, 9, 9, 150, 0},
      {"a rule that refuses all year", 1, 200, 9, 16, 150, 16},
      {"a limit on foreigners does not hold the date back", 1, 200, 20, 0, 150, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the previous case's rules under the same number, 7, and hands ownership to the
    // manager.
    transfer_manager->replace_rules(7, std::make_unique<OpensOn>(c.opens, c.closed, c.after));
    TRANSFER_OFFER o;
    o.person = 1;
    o.buying_club = 2;
    o.timing = c.timing;
    DATE when = make_record_date(0, 1990);
    EXPECT_EQ(transfer_manager->get_completion_date(&o, &when), c.reason);
    EXPECT_TRUE(when.same_day_as(make_record_date(c.day, 2001))) << when.get_day_of_year() << " " << when.get_year();
  }
}

TEST_F(TransferHistory, AClubsRowsShowAPartExchangePlayerLeavingTheOfferingClub) {
  current_date.set(150, 2001);
  person(1)->club = 1;
  person(7)->club = 2;
  TRANSFER_OFFER t;
  t.person = 1;
  t.buying_club = 2;
  t.fee = 500000;
  t.exchange_players = {{7, 0, 3, 11}};
  TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
  ASSERT_NE(o, nullptr);
  transfer_manager->add_future_transfer(o, current_date.add_days(20));
  // One deal makes two rows, the bought player first and the exchange player second. The whole fee
  // stands on the first.
  const std::vector<FUTURE_TRANSFER> buyer = get_club_future_transfer_list(club(2));
  ASSERT_EQ(buyer.size(), 2u);
  EXPECT_EQ(+buyer[0].person, 1);
  EXPECT_EQ(+buyer[0].outgoing, 0);
  EXPECT_EQ(+buyer[0].fee, 500000);
  EXPECT_EQ(+buyer[0].deal_kind, 1);
  EXPECT_EQ(+buyer[0].stage, 6);
  EXPECT_TRUE(buyer[0].date.same_day_as(current_date.add_days(20)));
  EXPECT_EQ(+buyer[1].person, 7);
  EXPECT_EQ(+buyer[1].outgoing, 1);
  EXPECT_EQ(+buyer[1].other_club, 1);
  EXPECT_EQ(+buyer[1].fee, 0);
  const std::vector<FUTURE_TRANSFER> seller = get_club_future_transfer_list(club(1));
  ASSERT_EQ(seller.size(), 2u);
  EXPECT_EQ(+seller[0].outgoing, 1);
  EXPECT_EQ(+seller[1].outgoing, 0);
  EXPECT_EQ(+seller[1].other_club, 2);
  // Both people are part of the agreed move.
  EXPECT_TRUE(transfer_manager->get_agreed_transfer(person(1)));
  EXPECT_TRUE(transfer_manager->get_agreed_transfer(person(7)));
}

TEST_F(TransferHistory, DueTransfersAreTakenBeforeTheWalkAndOnlyTheyAreRemoved) {
  current_date.set(150, 2001);
  std::vector<int32_t> ids;
  for (int who : {1, 2, 3}) {
    TRANSFER_OFFER t;
    t.person = who;
    t.buying_club = 2;
    TRANSFER_OFFER* o = transfer_manager->add_transfer_offer(&t);
    ASSERT_NE(o, nullptr);
    ids.push_back(o->id);
    // Persons 1 and 2 are due today, person 3 in five days.
    transfer_manager->add_future_transfer(o, current_date.add_days(who == 3 ? 5 : 0));
  }
  // The first deal has ended early: its record is gone before the walk reaches it.
  transfer_manager->withdraw_offer(ids[0], 0, 0);
  transfer_manager->complete_due_transfers();
  ASSERT_EQ(transfer_manager->future_transfers().size(), 1u);
  EXPECT_EQ(+transfer_manager->future_transfers()[0].offer, ids[2]);
  // A completed deal loses its future-transfer record, but its offer can still be looked up.
  EXPECT_EQ(transfer_manager->get_offer(ids[1])->state, TRANSFER_STATE_DONE);
  EXPECT_EQ(transfer_manager->get_offer(ids[2])->state, TRANSFER_STATE_AGREED_FUTURE);
}

TEST_F(TransferHistory, ASetUpFreeMoveWaitsInState19AndEndsHisContractTheDayBefore) {
  current_date.set(150, 2001);
  const NationGroups groups;
  STAFF_CONTRACT k{};
  k.person = 1;
  k.club = 1;
  k.type = CONTRACT_FIXED_TERM;
  k.wage = 1000;
  k.end = make_record_date(300, 2002);
  k.listing = CONTRACT_LISTED_BY_REQUEST;
  contract_manager->set_contract(person(1), k);
  person(1)->club = 1;
  const DATE when = make_record_date(200, 2001);
  ASSERT_EQ(transfer_manager->arrange_future_transfer(person(1), club(2), when, 0, -1, 2), 1);
  AGREED_TRANSFER agreed{};
  ASSERT_TRUE(transfer_manager->get_agreed_transfer(person(1), &agreed));
  const TRANSFER_OFFER* o = transfer_manager->get_offer(agreed.offer);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->state, TRANSFER_STATE_AGREED_FUTURE);
  EXPECT_EQ(o->approach, 1);
  EXPECT_TRUE(agreed.date.same_day_as(when));
  EXPECT_NE(contract_manager->has_offer_from(person(1), club(2)), nullptr);
  const STAFF_CONTRACT* c = contract_manager->get_contract(person(1));
  EXPECT_EQ(+c->bosman, 1);
  EXPECT_EQ(+c->agreed_transfer, o->id);
  EXPECT_EQ(c->listing & CONTRACT_LISTED_BY_REQUEST, 0);
  // The contract ran to day 300 of 2002 and is cut to day 199 of 2001, so it no longer covers the
  // day of the move.
  EXPECT_TRUE(c->end.same_day_as(when.subtract_days(1)));
  // A second arrangement for him is refused while this one stands.
  BoxRecorder boxes;
  EXPECT_EQ(transfer_manager->arrange_future_transfer(person(1), club(3), when, 0, -1, 2), 0);
}

}  // namespace
