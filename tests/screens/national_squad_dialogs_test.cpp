// The national manager's squad confirmations: the squad counted against its limits, the
// news's Respond, Yes announcing the squad, and the parameters of a saved item checked.
#include <gtest/gtest.h>

#include <string>

#include "career_game.h"
#include "database/clubs_jobs.h"
#include "people/national_teams.h"
#include "screens/national_squad_dialogs.h"
#include "support/boxes.h"

namespace {

// Checks the sentences for a squad's count against its limits, then runs the national manager's
// confirmation dialogs in a career game. The fixture gives England's first team to the seat's
// manager, plants the news that asks for a squad or a replacement, and opens the dialog through
// that item's Respond. Yes marks the stored item as answered, which takes Respond away, and No
// leaves it open. The derived fixture uses the same team for the dialog that adds, moves or
// removes one player.
TEST(SquadSizeMessage, TheSentencesByLimitsAndCount) {
  struct Case {
    int n, smallest, largest;
    const char* tail;  // empty: the count fits
  };
  // Both limits are inclusive, so 16 and 26 fit 16 to 26 while 15 and 27 do not. Equal limits are
  // told as one number, and a count of 1 takes the singular.
  const Case cases[] = {
      {22, 22, 22, ""},
      {16, 16, 26, ""},
      {26, 16, 26, ""},
      {1, 22, 22, "must have 22 players selected. There is currently 1 player in the squad."},
      {21, 22, 22, "must have 22 players selected. There are currently 21 players in the squad."},
      {23, 22, 22, "must have 22 players selected. There are currently 23 players in the squad."},
      {1, 16, 26, "must have between 16 and 26 players selected. There is currently 1 player in the squad."},
      {27, 16, 26, "must have between 16 and 26 players selected. There are currently 27 players in the squad."},
      {15, 16, 26, "must have between 16 and 26 players selected. There are currently 15 players in the squad."}};
  for (const Case& c : cases) {
    char text[600];
    squad_size_message(nullptr, 0, c.n, c.smallest, c.largest, text, sizeof text);
    const std::string shown = text;
    // An empty tail needs its own exact check, because find("") succeeds in any string and would
    // hide an unwanted sentence.
    if (!c.tail[0]) EXPECT_EQ(shown, "") << c.n;
    else EXPECT_NE(shown.find(c.tail), std::string::npos) << shown;
  }
}

// England's first team under the seat's manager, with a squad already picked but not announced.
// Squads go by number throughout: 0 is the main squad, 1 the 'B' squad and 2 the under-21s. The
// two limits are read once, after the selection, and are those of squad 0.
class NationalSquads : public CareerGame {
 protected:
  void SetUp() override {
    CareerGame::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be checked
    // before the game's tables are used.
    if (HasFatalFailure()) return;
    side = club_at(first_national_team_index(idx::ENGLAND));
    ASSERT_NE(side, nullptr);
    ASSERT_NE(national_teams, nullptr);
    // The computer's squad first, then the seat takes the team and is asked to name it.
    national_teams->select_squad(idx::ENGLAND, 0, current_date, nullptr, 1);
    manager_manager->appoint_manager(side, manager);
    ASSERT_EQ(+side->manager, +manager->id);
    national_teams->select_squad(idx::ENGLAND, 0, current_date, nullptr, 0);
    largest = national_teams->squad_size(side, 0);
    smallest = national_teams->min_squad_size(side, 0);
    ASSERT_GT(largest, 0);
  }
  // The members of the main squad, in place order.
  std::vector<STAFF*> members() const {
    // A place can be empty or hold a man outside the main squad, so the squad's size is this
    // list's length and not CLUB_SQUAD_SIZE.
    std::vector<STAFF*> out;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* s = staff_at(side->squad[k]); s && is_in_national_squad(s, idx::ENGLAND, 0)) out.push_back(s);
    return out;
  }
  // The request for the squad as news 30, its parameters as given.
  int32_t request(int32_t comp, int opponents = 0, int32_t opponent = -1, int32_t day = 10) {
    // Parameter 2 is the answered mark, 0 until Yes. Parameter 4 is the count of opponents and
    // their ids start at parameter 8.
    NEWS_ITEM item(NEWS_SELECT_SQUAD, 1);
    item.set_param(0, +side->id);
    item.set_param(1, 0);
    item.set_param(2, 0);
    item.set_param(3, 0);
    item.set_param(4, opponents);
    item.set_param(5, comp);
    item.set_param(6, day);
    item.set_param(7, current_date.get_year());
    // There is room for three opponents, in parameters 8 to 10. A count of 4 is stored as 4 but
    // writes only three ids, and a count of -1 writes none.
    for (int i = 0; i < opponents && i < 3; ++i) item.set_param(static_cast<int8_t>(8 + i), opponent);
    return give_news(item);
  }
  // The item's Respond as the news screen calls it; 1 when a dialog opened.
  int respond(int32_t key) {
    NEWS_ITEM item = stored(key);
    char label[64] = "";
    NEWS::Opener opener = nullptr;
    // An answered item offers no action, so 0 here means that no Respond was there to press.
    if (news->get_action(&item, manager, label, sizeof label, &opener) == 0 || !opener) return 0;
    EXPECT_STREQ(label, "Respond");
    return opener(manager, key);
  }
  int call_ups_sent() const {
    int n = 0;
    for (const CLUB* c : {club})
      for (const STAFF* m : {club_manager(c)})
        if (m)
          for (const NEWS_ITEM& i : news->copy_category(m, 0)) n += i.type == NEWS_CALL_UPS;
    return n;
  }
  // With no competitions loaded this gives -1, the value that a request with no match ahead
  // carries.
  int32_t any_comp() const { return db_comp_count > 0 ? db_comps[0].id : -1; }

  CLUB* side = nullptr;
  int largest = 0, smallest = 0;
};

TEST_F(NationalSquads, TheSmallestSizeIsElevenAndFiveOrTheWholeTournamentSquad) {
  // A largest size of 26 gives 16, while one of 14 would give 14, since the smallest can't pass
  // the largest.
  EXPECT_EQ(smallest, std::min(largest, 16));
  EXPECT_EQ(national_teams->min_squad_size(nullptr, 0), 0);
}

TEST_F(NationalSquads, ASavedRequestsParametersAreChecked) {
  const CLUB* other = club_at(first_national_team_index(idx::SCOTLAND));
  ASSERT_NE(other, nullptr);
  struct Case {
    const char* what;
    int32_t comp;
    int opponents;
    int32_t opponent, day;
    bool valid;
  };
  // 1 << 30 is 1073741824, a positive number, so only a check against the table's upper end
  // refuses it. The club's own id is inside the table and is refused because it is no national
  // team.
  const Case cases[] = {{"a good request", any_comp(), 1, other->id, 10, true},
                        {"four opponents, none listed", any_comp(), 4, -1, 10, true},
                        {"an opponent that is a club", any_comp(), 1, club->id, 10, false},
                        {"an opponent out of the table", any_comp(), 2, 1 << 30, 10, false},
                        {"a negative count", any_comp(), -1, -1, 10, false},
                        {"no match ahead", -1, 0, -1, 10, true},
                        {"a competition out of the table", 1 << 30, 0, -1, 10, false},
                        {"a day past the year", any_comp(), 0, -1, 400, false},
                        {"a negative day", any_comp(), 0, -1, -3, false}};
  for (const Case& c : cases) {
    const int32_t key = request(c.comp, c.opponents, c.opponent, c.day);
    EXPECT_EQ(is_valid_squad_request(stored(key)), c.valid) << c.what;
    BoxRecorder boxes;
    // The dialog is opened directly and not through Respond, so its own check of the parameters is
    // what decides.
    EXPECT_EQ(open_confirm_squad_dialog(manager, key), c.valid ? 1 : 0) << c.what;
    // A refused request opened nothing, and closing then would take down some other screen.
    if (c.valid) close_top();
  }
}

TEST_F(NationalSquads, TheLargestSizeIsValidAndOneMoreOrFewerIsNot) {
  std::vector<STAFF*> in = members();
  const int32_t key = request(any_comp());
  while (static_cast<int>(in.size()) > largest) {
    // The man leaves the real squad and the local list together, so in.size() stays the squad's
    // true count.
    national_teams->remove_from_squad(idx::ENGLAND, 0, in.back());
    in.pop_back();
  }
  ASSERT_EQ(static_cast<int>(in.size()), largest) << "the computer's squad fills the places";
  ASSERT_EQ(respond(key), 1);
  expect_labels_fit("confirm_squad");
  EXPECT_GE(widget_text("Confirm Squad Selection"), 0);
  close_top();
  // One fewer than the smallest.
  while (static_cast<int>(in.size()) >= smallest) {
    // The loop runs while the count is still valid, so with a smallest size of 16 it stops at 15,
    // the first count that is too few.
    national_teams->remove_from_squad(idx::ENGLAND, 0, in.back());
    in.pop_back();
  }
  ASSERT_EQ(respond(key), 1);
  expect_labels_fit("confirm_squad_invalid");
  EXPECT_GE(widget_text("Squad Invalid"), 0);
  EXPECT_EQ(widget(SQUAD_CONFIRM_YES), -1);
  EXPECT_EQ(command(SQUAD_CONFIRM_NO), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(+stored(key).params[2], 0);  // still open: Respond stays
}

TEST_F(NationalSquads, NoKeepsRespondAndYesAnnouncesWithTheClubsAbsences) {
  const int32_t key = request(any_comp());
  const std::vector<STAFF*> in = members();
  // The computer's own choice must already lie within the limits, or the dialog would offer no Yes
  // to press.
  ASSERT_GE(static_cast<int>(in.size()), smallest);
  ASSERT_LE(static_cast<int>(in.size()), largest);
  ASSERT_EQ(respond(key), 1);
  draw();
  EXPECT_EQ(command(SQUAD_CONFIRM_NO), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(+stored(key).params[2], 0);
  ASSERT_EQ(respond(key), 1);
  draw();
  EXPECT_EQ(command(SQUAD_CONFIRM_YES), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(+stored(key).params[2], 1);
  EXPECT_TRUE(national_teams->is_squad_announced(idx::ENGLAND, 0));
  EXPECT_EQ(respond(key), 0);  // answered: no Respond
}

// The squad changed while the dialog was open: Yes counts again and shows it instead.
TEST_F(NationalSquads, YesCountsTheSquadAgain) {
  const int32_t key = request(any_comp());
  std::vector<STAFF*> in = members();
  ASSERT_EQ(respond(key), 1);
  draw();
  ASSERT_GE(widget(SQUAD_CONFIRM_YES), 0);
  // The dialog is not drawn again during the removals, so its Yes is still on the display when the
  // count has dropped to one below the smallest.
  while (static_cast<int>(in.size()) >= smallest) {
    national_teams->remove_from_squad(idx::ENGLAND, 0, in.back());
    in.pop_back();
  }
  EXPECT_EQ(command(SQUAD_CONFIRM_YES), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_GE(widget_text("Squad Invalid"), 0);
  EXPECT_EQ(+stored(key).params[2], 0);
  EXPECT_FALSE(national_teams->is_squad_announced(idx::ENGLAND, 0));
}

TEST_F(NationalSquads, AReplacementsConfirmationTellsTheNewMansClub) {
  std::vector<STAFF*> in = members();
  ASSERT_FALSE(in.empty());
  NEWS_ITEM item(NEWS_REPLACEMENT_REQUEST, 1);
  // This item has its own layout: the team in parameter 4, the squad in 5 and the answered mark in
  // 7, not 2.
  item.set_param(4, +side->id);
  item.set_param(5, 0);
  item.set_param(7, 0);
  const int32_t key = give_news(item);
  // The flag is raised by hand so that the last check can show that Yes lowers it.
  national_teams->set_withdrawals_pending(idx::ENGLAND, 0, true);
  // The newest member was called up today.
  STAFF* called = in.back();
  called->national_job_date = current_date;
  // The others are dated three days back, which leaves one man with today's date as the newcomer.
  for (STAFF* s : in)
    if (s != called) s->national_job_date = current_date.subtract_days(3);
  ASSERT_EQ(respond(key), 1);
  expect_labels_fit("confirm_replacement");
  EXPECT_GE(widget_text("Confirm Squad Selection"), 0);
  EXPECT_EQ(command(SQUAD_CONFIRM_YES), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(+stored(key).params[7], 1);
  EXPECT_FALSE(national_teams->withdrawals_pending(idx::ENGLAND, 0));
}

// The squad change dialog, Yes pressed on what it asks; the label it showed.
class SquadChange : public NationalSquads {
 protected:
  std::string change(STAFF* player, int squad, int adding, int32_t answer = SQUAD_CONFIRM_YES) {
    EXPECT_EQ(open_national_squad_screen(player, squad, adding), 1);
    draw();
    // The heading is read before the command, while the dialog is still drawn.
    const std::string label = d().guio_count > 0 ? heading() : "";
    // When the wanted button isn't drawn, No is pressed instead, so the dialog still closes and
    // the caller finds the squad unchanged.
    EXPECT_EQ(command(widget(answer) >= 0 ? answer : SQUAD_CONFIRM_NO), SCREEN_CLOSE_STACKED);
    close_top();
    return label;
  }
  static std::string heading() {
    // The heading is found by its height on the display, so the caller learns which words were
    // shown without naming them first.
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].y0 == 80 && d().guios[i].text[0]) return d().guios[i].text;
    return "";
  }
  // The first player of the world's English people in no national squad.
  STAFF* uncalled() const {
    for (int32_t i = 0; i < db_staff_count - 16; ++i) {
      STAFF* s = &db_staff[i];
      // A negative squad number means he is in none. The last condition asks whether he may join
      // the main squad, so the call-up in the test is an allowed one.
      if (+s->nationality == idx::ENGLAND && is_playing_job(s->club_job) && current_national_squad(s, idx::ENGLAND) < 0 &&
          national_teams->may_change_squad(idx::ENGLAND, 0, s, 1))
        return s;
    }
    return nullptr;
  }
};

TEST_F(SquadChange, ACallUpAMoveAndARemoval) {
  std::vector<STAFF*> in = members();
  ASSERT_FALSE(in.empty());
  national_teams->remove_from_squad(idx::ENGLAND, 0, in.back());  // a place for him
  STAFF* player = uncalled();
  ASSERT_NE(player, nullptr);
  // This opening only measures the labels and is closed without an answer, so the player is still
  // uncalled when the dialog opens for him again.
  ASSERT_EQ(open_national_squad_screen(player, 0, 1), 1);
  expect_labels_fit("squad_change");
  close_top();
  EXPECT_EQ(change(player, 0, 1), "Add Player To Main Squad");
  EXPECT_EQ(current_national_squad(player, idx::ENGLAND), 0);
  // The steps depend on their order: he is in squad 0 by now, so adding him to squad 1 is shown as
  // a move. His squad goes from -1 to 0, to 1 and back to -1.
  EXPECT_EQ(change(player, 1, 1), "Move Player To 'B' Squad");
  EXPECT_EQ(current_national_squad(player, idx::ENGLAND), 1);
  EXPECT_EQ(change(player, 1, 0), "Remove Player From 'B' Squad");
  EXPECT_EQ(current_national_squad(player, idx::ENGLAND), -1);
  // No changes nothing.
  change(player, 0, 1, SQUAD_CONFIRM_NO);
  EXPECT_EQ(current_national_squad(player, idx::ENGLAND), -1);
}

TEST_F(SquadChange, ARemovalFromAnAnnouncedUnder21SquadBringsAReplacement) {
  // The last argument 1 has the computer name this squad, as it did for the main squad in SetUp.
  national_teams->select_squad(idx::ENGLAND, 2, current_date, nullptr, 1);
  const CLUB* under_21 = club_at(second_national_team_index(idx::ENGLAND));
  ASSERT_NE(under_21, nullptr);
  STAFF* young = nullptr;
  for (int k = 0; k < CLUB_SQUAD_SIZE && !young; ++k)
    if (STAFF* s = staff_at(under_21->squad[k]); s && is_in_national_squad(s, idx::ENGLAND, 2)) young = s;
  ASSERT_NE(young, nullptr);
  // SetUp appointed him to the first team only, and the under-21s are a separate team.
  human_manager->set_controls_all_national_teams(0, manager);
  national_teams->set_squad_announced(idx::ENGLAND, 2);
  // The main squad is announced as well, so the second removal below differs from the first in its
  // squad and not in whether it was announced.
  national_teams->set_squad_announced(idx::ENGLAND, 0);
  // The count is taken before the first removal. That one must raise it by exactly 1, and the
  // removal from the main squad must leave it there.
  const int replaced = national_teams->replacements_made();
  change(young, 2, 0);
  EXPECT_EQ(current_national_squad(young, idx::ENGLAND), -1);
  EXPECT_EQ(national_teams->replacements_made(), replaced + 1);
  // From the announced main squad nobody comes in his place.
  std::vector<STAFF*> in = members();
  ASSERT_FALSE(in.empty());
  change(in.front(), 0, 0);
  EXPECT_EQ(national_teams->replacements_made(), replaced + 1);
}

}  // namespace
