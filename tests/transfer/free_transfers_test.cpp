// Releases on a free transfer: listed, then carried out at the next time slot with the
// board's say for a human-run club.
#include <gtest/gtest.h>

#include "club/finance.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "people/manager_manager.h"
#include "people/people_world.h"
#include "platform/textutil.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"

namespace {

// A world with one player under contract at kClub. A release goes into a list first and is carried
// out by the next daily update, so tests list him, call next_slot and look at what changed.
class FreeTransfers : public PeopleWorld {
 protected:
  static constexpr int kPlayer = 7, kClub = 1;

  void SetUp() override {
    PeopleWorld::SetUp();
    // The seller's answer to a bid is drawn: the same draws whatever ran before.
    seed_random(88);
    current_date.set(150, 2001);
    game_start_date.set(100, 2001);
    time_slot = 0;
    create_contract_manager();
    create_transfer_manager();
    create_finance();
    sign(kPlayer, 70, 1000);
    // Runs slot 0 while nothing is listed, so a release listed by a test waits for the slot that
    // next_slot starts.
    transfer_manager->daily_update(current_date, time_slot);
  }
  void TearDown() override {
    destroy_manager_manager();
    destroy_finance();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  // Hides the base class's function of the same name. It sets up the contract, the job on his own
  // record and his place at the club, which have to agree: the release tests look at the contract,
  // the club link and the squad.
  void sign(int p, int days_left, int32_t wage) {
    STAFF_CONTRACT k{};
    k.person = p;
    k.club = kClub;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = wage;
    k.happiness = 20;
    k.agreed_transfer = -1;
    k.start = current_date.subtract_days(300);
    k.end = current_date.add_days(static_cast<int16_t>(days_left));
    contract_manager->set_contract(person(p), k);
    person(p)->club_job = 11;
    ASSERT_TRUE(set_staff_club_job(club(kClub), person(p), 11, &current_date, 1, 0));
  }
  // Searches the whole squad, since no particular place is promised to him.
  bool in_squad(int p) {
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
      if (club(kClub)->squad[i] == p) return true;
    return false;
  }
  int32_t wages_paid() { return finance->get_club_finance(club(kClub))->this_month.wages; }
  void next_slot() {
    ++time_slot;
    transfer_manager->daily_update(current_date, time_slot);
  }
};

// The second listing is kept and counted, but once the first has been carried out he has no
// contract and it does nothing. The wages and the history therefore show a single release. The -1
// names no sum, so the rest of his contract is paid: 70 days are 10 weeks, at 1,000 each.
TEST_F(FreeTransfers, AReleasedPlayerIsPaidHisTermAndRecorded) {
  transfer_manager->add_free_transfer_staff(person(kPlayer), 0, -1);
  transfer_manager->add_free_transfer_staff(person(kPlayer), 0, -1);  // listed twice
  EXPECT_TRUE(transfer_manager->is_free_transfer_staff(person(kPlayer)));
  EXPECT_EQ(transfer_manager->count_pending_releases(club(kClub)), 2);
  next_slot();
  EXPECT_TRUE(transfer_manager->free_transfer_list().empty());
  EXPECT_EQ(wages_paid(), 10000);  // 70 days at 1,000 a week
  ASSERT_EQ(transfer_manager->past_transfers().size(), 1u);  // released once
  const PAST_TRANSFER r = transfer_manager->past_transfers()[0];
  EXPECT_EQ(+r.person, kPlayer);
  EXPECT_EQ(+r.buyer, -1);
  EXPECT_EQ(+r.seller, kClub);
  EXPECT_EQ(+r.fee, 0);
  EXPECT_EQ(+r.kind, PAST_TRANSFER_RELEASE);
  const DATE on = r.date;
  EXPECT_TRUE(on.same_day_as(current_date));
  EXPECT_EQ(contract_manager->get_contract(person(kPlayer)), nullptr);
  EXPECT_FALSE(in_squad(kPlayer));
  EXPECT_EQ(+person(kPlayer)->club, NO_LINK);
}

TEST_F(FreeTransfers, CompensationAndRecordOnly) {
  // A sum given with the listing replaces the 10,000 his remaining weeks would cost.
  transfer_manager->add_free_transfer_staff(person(kPlayer), 1, 2500);
  next_slot();
  EXPECT_EQ(wages_paid(), 2500);
  // A record of the move alone changes nothing else.
  sign(8, 70, 1000);
  // The last argument asks for the history entry alone: person 8 keeps his contract and the club's
  // wages stay at 2,500.
  EXPECT_EQ(transfer_manager->free_transfer_staff(person(8), club(kClub), 0, -1, 1), 1);
  EXPECT_EQ(+transfer_manager->past_transfers().back().kind, PAST_TRANSFER_APPOINTMENT);
  EXPECT_NE(contract_manager->get_contract(person(8)), nullptr);
  EXPECT_EQ(wages_paid(), 2500);
}

// He is given a second contract, a loan at club 2, next to his own. The three calls each raise one
// box: a player on loan, a person without a club and a count for no club.
TEST_F(FreeTransfers, NobodyOnLoanOrWithoutAClubIsListed) {
  BoxRecorder boxes;
  STAFF_CONTRACT loan = *contract_manager->get_contract(person(kPlayer));
  loan.club = 2;
  loan.type = CONTRACT_LOAN;
  contract_manager->set_contract(person(kPlayer), loan, true);
  transfer_manager->add_free_transfer_staff(person(kPlayer), 0, -1);
  transfer_manager->add_free_transfer_staff(person(9), 0, -1);  // no club
  transfer_manager->count_pending_releases(nullptr);
  EXPECT_TRUE(transfer_manager->free_transfer_list().empty());
  EXPECT_EQ(boxes.count(), 3u);
}

TEST_F(FreeTransfers, AHumanClubsBoardMayKeepHim) {
  create_manager_manager();
  // The manager's seat has to be linked both ways, on his record and on the club's, and be active
  // for the club to count as run by a human.
  const int seat = seat_person_index(0);
  person(seat)->seat_state = SEAT_ACTIVE;
  person(seat)->club = kClub;
  person(seat)->club_job = JOB_MANAGER;
  club(kClub)->manager = seat;
  // A squad of one is too small to lose him.
  transfer_manager->add_free_transfer_staff(person(kPlayer), 0, -1);
  next_slot();
  // The refused release is dropped from the list, not kept for another try, so the second half of
  // the test has to list him again.
  EXPECT_TRUE(transfer_manager->free_transfer_list().empty());
  EXPECT_NE(contract_manager->get_contract(person(kPlayer)), nullptr);
  EXPECT_TRUE(in_squad(kPlayer));
  EXPECT_TRUE(transfer_manager->past_transfers().empty());
  // His contract running out is no release of the board's.
  transfer_manager->add_free_transfer_staff(person(kPlayer), 1, -1);
  next_slot();
  EXPECT_EQ(contract_manager->get_contract(person(kPlayer)), nullptr);
}

// The history entry is a condition of the release. With a limit of 0 one box appears, the listing
// is dropped, and his contract and the open offer stay as they were.
TEST_F(FreeTransfers, WithoutRoomInTheHistoryHeStaysWithHisOffers) {
  BoxRecorder boxes;
  TRANSFER_OFFER t;
  t.person = kPlayer;
  t.buying_club = 2;
  t.fee = 5000;
  ASSERT_NE(transfer_manager->add_transfer_offer(&t), nullptr);
  transfer_manager->set_history_limit(0);
  transfer_manager->add_free_transfer_staff(person(kPlayer), 0, -1);
  next_slot();
  EXPECT_EQ(boxes.count(), 1u);
  EXPECT_TRUE(transfer_manager->free_transfer_list().empty());
  EXPECT_NE(contract_manager->get_contract(person(kPlayer)), nullptr);
  EXPECT_TRUE(transfer_manager->is_under_offer(person(kPlayer), 0));
  // With room his offer closes and he goes.
  transfer_manager->set_history_limit(SIZE_MAX);
  // The failed attempt used up his first listing, so he is listed again after the limit is lifted.
  transfer_manager->add_free_transfer_staff(person(kPlayer), 0, -1);
  next_slot();
  // The closed offer can still be fetched by its id, but it no longer counts as one he is under.
  EXPECT_EQ(+transfer_manager->get_offer(t.id)->state, TRANSFER_STATE_CLOSED);
  EXPECT_FALSE(transfer_manager->is_under_offer(person(kPlayer), 0));
  EXPECT_EQ(contract_manager->get_contract(person(kPlayer)), nullptr);
}

}  // namespace
