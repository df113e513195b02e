// The world's lists on a joined machine: Manager Stats, Job Information and Transfers drawn
// for a remote seat hold the very pixels of the host's own drawing.
#include <gtest/gtest.h>

#include "../game/menubar_fixture.h"
#include "club/cash.h"
#include "people/manager_manager.h"
#include "people/staff_records.h"
#include "remote_drawing.h"
#include "screens/job_information_screen.h"
#include "screens/manager_stats_screen.h"
#include "screens/transfers_list_screen.h"
#include "transfer/transfer_manager.h"

namespace {

// Opens Manager Stats, Job Information and Transfers in turn over one running club and has the
// inherited comparison check each drawing against its remote copy. The fixture creates the
// records, managers and nation entry the lists read, and the test changes views by writing the
// screens' parameter slots directly.
class ManagerListsRemote : public RemoteDrawing<MenubarTest> {
 protected:
  void SetUp() override {
    RemoteDrawing::SetUp();
    set_currency(0);
    ASSERT_EQ(create_staff_records(), 1);
    create_manager_manager();
    create_transfer_manager();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    key_entry = &key_nations[NATIONLESS_GROUPS];
    // The nation table is shared state, so the borrowed entry is copied here and put back in
    // TearDown.
    saved_entry = *key_entry;
    key_entry->nation = club->nation;
  }
  void TearDown() override {
    // The screens are reset while the managers and records created in SetUp still exist.
    screen_manager.reset();
    RemoteDrawing::TearDown();
    *key_entry = saved_entry;
    destroy_transfer_manager();
    destroy_manager_manager();
    destroy_staff_records();
  }
  CLUB* club = nullptr;
  KEY_NATION* key_entry = nullptr;
  KEY_NATION saved_entry;
};

TEST_F(ManagerListsRemote, AJoinedMachineDrawsTheHostsLists) {
  ASSERT_EQ(open_manager_stats_screen(), 1);
  for (const int32_t view : {STATS_REPUTATION, STATS_MATCH_RECORD}) {
    // Writing the view slot bypasses the screen's own event, so the collected list is freed by
    // hand before another view is drawn.
    free_manager_stats_list();
    screen_manager.set_param(MANAGER_STATS_SLOT_VIEW, view);
    expect_remote_equals_host(view == STATS_REPUTATION ? "manager_stats" : "manager_stats_record");
  }
  ASSERT_EQ(open_job_information_screen(), 1);
  screen_manager.set_param(JOB_INFO_SLOT_NATION, -1);
  expect_remote_equals_host("job_information");

  CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  transfer_manager->add_past_transfer(&db_staff[0], club, other, PAST_TRANSFER_EXCHANGE, 750000, current_date);
  // A move with no receiving club and no fee is listed beside a paid exchange between two clubs,
  // so both forms of row are compared.
  transfer_manager->add_past_transfer(&db_staff[1], other, nullptr, PAST_TRANSFER_FREE, 0, current_date);
  ASSERT_EQ(open_transfers_list_screen(), 1);
  expect_remote_equals_host("transfers");
}

}  // namespace
