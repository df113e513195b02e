// His assistant's side: a manager who takes a club over finds his assistant's side for the
// club's next match on his sheet, and the team selection check that turns a side away (a
// player hurt or banned, too few picked) offers the assistant's completion, which keeps
// the players he picked who can play in their places and draws nothing of the game's chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career_game.h"
#include "comp/fix_man.h"
#include "comp/fixture.h"
#include "game/setup.h"
#include "match/injury_manager.h"
#include "match/match_day.h"
#include "platform/comp_text.h"
#include "platform/llist.h"
#include "screens/match_screens.h"
#include "screens/player_availability.h"
#include "state/human_slots.h"
#include "tactics/tactics_manager.h"

namespace {

constexpr int HUMAN_SHEET = 1, COMPUTER_SHEET = 0;

class AssistantSide : public CareerGame {
 protected:
  void SetUp() override {
    CareerGame::SetUp();
    ASSERT_NE(tactics_manager, nullptr);
    ASSERT_NE(injury_manager, nullptr);
    ASSERT_TRUE(next_fixture(&fixture));
    // His seat's state, and his seat at the screen, as the game has them at a match day.
    construct_human_slot_states();
    screen_manager.front_seat().owner = human_manager_of(manager);
  }
  void TearDown() override {
    delete match_day;
    match_day = nullptr;
    destroy_human_slot_states();
    CareerGame::TearDown();
  }
  // His club's next first-team match.
  bool next_fixture(FIXTURE* out) const {
    const DATE to = current_date.add_days(120);
    LLIST ahead;
    ahead.init();
    fixture_manager->get_fixtures_between(current_date.get_day_of_year(), current_date.get_year(), to.get_day_of_year(),
                                          to.get_year(), club->id, &ahead, -1, -2, 1);
    bool found = false;
    for (const LLIST_NODE* n = ahead.first; n && !found; n = n->next)
      if (const auto* f = static_cast<const FIXTURE*>(n->data); f && f->comp_id != -2 && !f->is_played()) {
        *out = *f;
        found = true;
      }
    ahead.clear();
    return found;
  }
  int squad_size() const { return 11 + (fixture.rules & FIXTURE_RULE_SUBS_NAMED); }
  std::vector<STAFF*> sheet(int seat_flag = HUMAN_SHEET) const {
    std::vector<STAFF*> out;
    for (int s = 0; s < TEAM_SHEET_SQUAD; ++s) out.push_back(tactics_manager->get_team_sheet_player(club, s, seat_flag));
    return out;
  }
  bool can_play(const STAFF* p) const {
    return p && is_player_available_for_fixture(p, &fixture, club, &current_date) != 0;
  }
  // His squad's players who can play, in squad order.
  std::vector<STAFF*> available() const {
    std::vector<STAFF*> out;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* p = staff_at(club->squad[k]); player_data_of(p) && can_play(p)) out.push_back(p);
    return out;
  }
  std::string check_heading() const {
    char heading[128] = "";
    COMP_TEXT text;
    team_selection_message(club, 0, &fixture, heading, sizeof heading, &text);
    return heading;
  }
  // Today's match day holds his match, and his seat is on its way to it.
  void on_his_match_day() {
    match_day = new MATCH_DAY(current_date, 0);
    MATCH_DAY_MATCH m;
    m.copy = fixture;
    match_day->matches.push_back(m);
    HUMAN_SLOT_STATE* st = get_human_slot_state(manager);
    ASSERT_NE(st, nullptr);
    st->watched_match = &match_day->matches[0];
    st->watched_club = club;
  }

  FIXTURE fixture{};
};

TEST_F(AssistantSide, ANewManagersFirstSheetIsHisAssistantsSideForTheNextMatch) {
  // Seated by the set-up, he has picked nobody: the sheet is his assistant's, a whole
  // match squad who can play with a keeper in goal, and the check lets it play.
  const std::vector<STAFF*> first = sheet();
  const int size = squad_size();
  for (int s = 0; s < size; ++s) {
    ASSERT_NE(first[static_cast<std::size_t>(s)], nullptr) << "slot " << s;
    EXPECT_TRUE(can_play(first[static_cast<std::size_t>(s)])) << "slot " << s;
    EXPECT_EQ(std::count(first.begin(), first.end(), first[static_cast<std::size_t>(s)]), 1) << "slot " << s;
  }
  EXPECT_EQ(+player_data_of(first[0])->goalkeeper, 20);
  EXPECT_EQ(check_heading(), "Please Confirm");
  // A club he takes over mid-game starts the same way: its sheet was cleared as the job
  // fell vacant.
  tactics_manager->clear_team_sheet(club, HUMAN_SHEET);
  give_new_manager_assistants_side(club);
  EXPECT_EQ(sheet(), first);
}

TEST_F(AssistantSide, TheRefusalOffersHisAssistantsSideAroundThePlayersHePicked) {
  // His own sixteen, in his order: the last sixteen who can play; the third of them is
  // hurt since.
  const std::vector<STAFF*> can = available();
  const int size = squad_size();
  ASSERT_GE(static_cast<int>(can.size()), size + 3);
  tactics_manager->clear_team_sheet(club, HUMAN_SHEET);
  std::vector<STAFF*> picked(can.end() - size, can.end());
  for (int s = 0; s < size; ++s) tactics_manager->set_team_sheet_player(club, s, picked[static_cast<std::size_t>(s)], HUMAN_SHEET);
  // The keeper first, as he would have him.
  for (int s = 1; s < size; ++s)
    if (player_data_of(picked[static_cast<std::size_t>(s)])->goalkeeper == 20) {
      tactics_manager->swap_team_sheet_slots(club, 0, s, HUMAN_SHEET);
      std::swap(picked[0], picked[static_cast<std::size_t>(s)]);
      break;
    }
  constexpr int kHurt = 2;
  STAFF* hurt = picked[kHurt];
  ASSERT_GE(injury_manager->injure_player(1, 0, hurt, nullptr, 0, 20, 0, 0), 0);
  ASSERT_EQ(injury_manager->get_injury_state(hurt), INJURY_STATE_OUT);
  const std::vector<uint8_t> computer_before = [&] {
    std::vector<uint8_t> bytes(sizeof(TEAM_SELECTION));
    tactics_manager->copy_team_sheet(club, bytes.data(), COMPUTER_SHEET);
    return bytes;
  }();

  on_his_match_day();
  ASSERT_EQ(open_team_selection_check(), 1);
  draw();
  shot("team_check_assistant");
  EXPECT_GE(widget_text("Team Selection"), 0);
  const int ok = widget(TEAM_CHECK_OK), asked = widget(TEAM_CHECK_ASSISTANT);
  ASSERT_GE(ok, 0);
  ASSERT_GE(asked, 0);
  EXPECT_STREQ(d().guios[asked].text, "Ask Assistant");
  EXPECT_EQ(cut_texts(), std::vector<std::string>{});

  const int32_t index_before = random_index(), offset_before = random_offset();
  EXPECT_EQ(event(asked), SCREEN_REDRAW_AGAIN);
  draw();
  shot("team_check_assistant_done");
  // The same dialog, now asking to go on: every pick of his who can play is where he put
  // him, the hurt one's place taken by someone of the squad who can play and was not picked.
  EXPECT_GE(widget_text("Please Confirm"), 0);
  EXPECT_GE(widget(TEAM_CHECK_YES), 0);
  EXPECT_LT(widget(TEAM_CHECK_ASSISTANT), 0);
  const std::vector<STAFF*> after = sheet();
  for (int s = 0; s < size; ++s) {
    if (s == kHurt) continue;
    EXPECT_EQ(after[static_cast<std::size_t>(s)], picked[static_cast<std::size_t>(s)]) << "slot " << s;
  }
  STAFF* instead = after[kHurt];
  ASSERT_NE(instead, nullptr);
  EXPECT_TRUE(can_play(instead));
  EXPECT_EQ(std::count(picked.begin(), picked.end(), instead), 0);
  // Nothing of the game's chance went into it, and the computer's own sheet stands.
  EXPECT_EQ(random_index(), index_before);
  EXPECT_EQ(random_offset(), offset_before);
  std::vector<uint8_t> computer_after(sizeof(TEAM_SELECTION));
  tactics_manager->copy_team_sheet(club, computer_after.data(), COMPUTER_SHEET);
  EXPECT_EQ(computer_after, computer_before);
  // Yes goes to the match with it.
  EXPECT_EQ(event(widget(TEAM_CHECK_YES)), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.answer, TEAM_CHECK_YES);
}

TEST_F(AssistantSide, OkLeavesTheSideToHimAndASideStillShortIsOfferedOnce) {
  // Three players of his squad can play: nobody completes eleven of them.
  const std::vector<STAFF*> can = available();
  for (std::size_t k = 3; k < can.size(); ++k) ASSERT_GE(injury_manager->injure_player(1, 0, can[k], nullptr, 0, 20, 0, 0), 0);
  tactics_manager->clear_team_sheet(club, HUMAN_SHEET);
  on_his_match_day();
  ASSERT_EQ(open_team_selection_check(), 1);
  draw();
  ASSERT_GE(widget(TEAM_CHECK_ASSISTANT), 0);
  EXPECT_EQ(command(TEAM_CHECK_ASSISTANT), SCREEN_REDRAW_AGAIN);
  draw();
  // Still turned away, with Ok alone: the side is his to mend.
  EXPECT_GE(widget_text("Team Selection"), 0);
  EXPECT_LT(widget(TEAM_CHECK_ASSISTANT), 0);
  for (int s = 0; s < TEAM_SHEET_SQUAD; ++s)
    if (const STAFF* p = tactics_manager->get_team_sheet_player(club, s, HUMAN_SHEET)) EXPECT_TRUE(can_play(p)) << s;
  EXPECT_EQ(command(TEAM_CHECK_OK), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.answer, TEAM_CHECK_OK);
}

}  // namespace
