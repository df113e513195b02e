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

#include "../game/menubar_fixture.h"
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

std::vector<std::vector<uint8_t>> g_sent;
int capture(NETWORK*, int16_t connection, const uint8_t* data, int32_t length) {
  if (connection == 1) g_sent.emplace_back(data, data + length);
  return 1;
}

class ClubScreensRemote : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    set_currency(0);
    create_finance();
    create_transfer_manager();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    // The tiny world's nations have no group of their own: the club's nation takes one.
    entry = &key_nations[NATIONLESS_GROUPS];
    saved_entry = *entry;
    entry->nation = club->nation;
    alloc_widget_caches(MACHINE_SLOTS);
  }
  void TearDown() override {
    display_send_hook = nullptr;
    leave_remote_seat();
    screen_manager.reset();
    free_widget_caches();
    *entry = saved_entry;
    destroy_transfer_manager();
    destroy_finance();
    MenubarTest::TearDown();
  }
  static std::vector<uint16_t> pixels() { return {back_buffer, back_buffer + 800 * 600}; }
  // Machine 1's one seat runs the front seat's manager on the same screen entry.
  static void take_remote_seat() {
    SCREEN_MANAGER& sm = screen_manager;
    SCREEN_SEAT& joined = sm.seats[1][0];
    joined.owner = sm.front_seat().owner;
    joined.current = sm.front_seat().current;
    joined.connection = 1;
    joined.display = &sm.mirror_display;
    sm.seat_count[1] = 1;
  }
  // The entry is the front seat's: the remote seat lets go of it before the reset.
  static void leave_remote_seat() {
    SCREEN_MANAGER& sm = screen_manager;
    SCREEN_SEAT& joined = sm.seats[1][0];
    joined.owner = nullptr;
    joined.current = nullptr;
    joined.connection = 0;
    joined.display = nullptr;
    sm.seat_count[1] = 0;
    sm.current_machine = 0;
  }
  // The host's drawing of the front seat's screen against the machine's drawing of what
  // the host sent it for the same screen.
  static void expect_remote_equals_host(const char* what) {
    SCOPED_TRACE(what);
    std::memset(back_buffer, 0, 800 * 600 * 2);
    draw();
    const std::vector<uint16_t> host = pixels();
    const int host_widgets = d().guio_count;

    SCREEN_MANAGER& sm = screen_manager;
    take_remote_seat();
    g_sent.clear();
    display_send_hook = capture;
    sm.current_machine = 1;
    DISPLAY& mirror = sm.mirror_display;
    mirror.reset(1);
    mirror.building = 1;
    sm.seats[1][0].current->draw();
    mirror.building = 0;
    mirror.send_full_screen(nullptr, 1);
    display_send_hook = nullptr;
    leave_remote_seat();
    EXPECT_EQ(mirror.guio_count, host_widgets) << "the same screen built for the remote seat";
    ASSERT_FALSE(g_sent.empty());
    EXPECT_EQ(g_sent.back()[0], MSG_DRAW);

    std::memset(back_buffer, 0, 800 * 600 * 2);
    auto machine = std::make_unique<DISPLAY>(0);
    MESSAGE_BUFFER in(MESSAGE_BUFFER_SIZE);
    for (const std::vector<uint8_t>& m : g_sent) {
      in.take(m.data(), static_cast<int32_t>(m.size()));
      machine->interpret_message(nullptr, 1, in);
    }
    EXPECT_EQ(machine->screen_ready, 1);
    EXPECT_EQ(machine->guio_count, host_widgets);
    const std::vector<uint16_t> remote = pixels();
    int differing = 0;
    for (std::size_t i = 0; i < host.size(); ++i) differing += host[i] != remote[i];
    EXPECT_EQ(differing, 0) << "pixels differing";
    shot((std::string("remote_") + what).c_str());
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
