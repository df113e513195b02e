// The person screen's Action menu on a joined machine: the host builds the remote seat's
// screen in its mirror display; the machine draws the menu button as the host does, and
// the menu's entries are the ones the host acts on.
#include <gtest/gtest.h>

#include "../game/menubar_fixture.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "database/staff_contract.h"
#include "remote_drawing.h"
#include "screens/person_actions.h"
#include "screens/staff_screens.h"
#include "transfer/transfer_manager.h"

namespace {

class PersonActionsRemote : public RemoteDrawing<MenubarTest> {
 protected:
  void SetUp() override {
    RemoteDrawing::SetUp();
    create_contract_manager();
    create_transfer_manager();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    FOR_EACH_LINK(club->squad, place) {
      STAFF* p = staff_at(club->squad[place]);
      if (p && player_data_of(p) && p->club_job == JOB_PLAYER && !player) player = p;
    }
    ASSERT_NE(player, nullptr);
    STAFF_CONTRACT c{};
    c.person = player->id;
    c.club = club->id;
    c.type = CONTRACT_FIXED_TERM;
    c.end = current_date.add_days(400);
    c.wage = 1000;
    c.agreed_transfer = -1;
    contract_manager->set_contract(player, c);
  }
  void TearDown() override {
    screen_manager.reset();
    destroy_transfer_manager();
    destroy_contract_manager();
    RemoteDrawing::TearDown();
  }
  CLUB* club = nullptr;
  STAFF* player = nullptr;
};

TEST_F(PersonActionsRemote, AJoinedMachineDrawsTheActionMenuAsTheHost) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, PERSON_CONTEXT_CLUB, 0, 0), 1);
  draw();
  ASSERT_GE(widget_text("Action"), 0);
  EXPECT_GE(widget(ACTION_TRANSFER_STATUS), 0);
  expect_remote_equals_host("person_actions");
}

}  // namespace
