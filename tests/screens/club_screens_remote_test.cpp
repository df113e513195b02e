// The club and competition history screens on a joined machine: the host builds a remote
// seat's screen in its mirror display and sends it whole; the machine's display, drawn
// from those messages alone, holds the very pixels the host's own drawing of the screen
// does. Over the tiny world: the money page, the transfers view, the club history and the
// competition history.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "remote_seat_fixture.h"
#include "club/cash.h"
#include "club/club_history.h"  // before club_screens.h, whose action constant shares its name
#include "club/finance.h"
#include "database/comp_record.h"
#include "platform/remote_display.h"
#include "screens/club_history_screen.h"
#include "screens/club_info_view.h"
#include "screens/club_screens.h"
#include "screens/club_transfers_view.h"
#include "screens/comp_history_screen.h"
#include "transfer/transfer_manager.h"

namespace {

class ClubScreensRemote : public RemoteSeatTest {
 protected:
  void SetUp() override {
    RemoteSeatTest::SetUp();
    set_currency(0);
    create_finance();
    create_transfer_manager();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    // The tiny world's nations have no group of their own: the club's nation takes one.
    entry = &key_nations[NATIONLESS_GROUPS];
    saved_entry = *entry;
    entry->nation = club->nation;
  }
  void TearDown() override {
    *entry = saved_entry;
    destroy_transfer_manager();
    destroy_finance();
    RemoteSeatTest::TearDown();
  }
  CLUB* club = nullptr;
  KEY_NATION* entry = nullptr;
  KEY_NATION saved_entry;
};

TEST_F(ClubScreensRemote, AJoinedMachineDrawsTheHostsClubAndHistoryScreens) {
  CLUB_FINANCE* record = finance->get_club_finance(club);
  ASSERT_NE(record, nullptr);
  record->this_month.gate_receipts = 125000;
  record->this_month.wages = 250000;
  record->balance = -1500000;
  ASSERT_EQ(open_club_screen(club, 0, 0, 1, 0), 1);
  screen_manager.set_param(CLUB_SLOT_INFO_PAGES, INFO_PAGE_FINANCES);
  expect_remote_equals_host("finances");

  CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  transfer_manager->add_past_transfer(&db_staff[0], club, other, PAST_TRANSFER_FEE, 750000, current_date);
  screen_manager.set_param(CLUB_SLOT_VIEW, CLUB_VIEW_TRANSFERS);
  screen_manager.set_param(CLUB_SLOT_TRANSFERS_BITS, TRANSFERS_PLAYERS_IN);
  screen_manager.set_param(CLUB_SLOT_TRANSFERS_YEAR, current_date.get_year());
  expect_remote_equals_host("transfers");

  ASSERT_EQ(open_club_history_screen(club, 0, 0), 1);
  for (const int32_t view : {CLUB_HISTORY_COMPETITIONS, CLUB_HISTORY_RECORDS}) {
    screen_manager.set_param(CLUB_HISTORY_SLOT_VIEW, view);
    expect_remote_equals_host(view == CLUB_HISTORY_RECORDS ? "club_records" : "club_competitions");
  }

  ASSERT_EQ(open_competition_history_screen(comp_at(0), 0), 1);
  for (const int32_t view : {COMP_HISTORY_WINNERS, COMP_HISTORY_RECORDS}) {
    screen_manager.set_param(COMP_HISTORY_SLOT_VIEW, view);
    expect_remote_equals_host(view == COMP_HISTORY_WINNERS ? "comp_winners" : "comp_records");
  }
}

}  // namespace
