// The conduct dialogs of a new England game's seat: his answer to a player's transfer
// request from its news item, and the warning or fine he gives one of his players.
#include <gtest/gtest.h>

#include <string>

#include "career_game.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "contracts/fine.h"
#include "database/person_names.h"
#include "platform/language.h"
#include "screens/conduct_dialogs.h"
#include "support/boxes.h"

namespace {

// Drives the two dialogs by pressing their widgets, then checks what each press leaves in the news
// item, the contract and the fine manager. For a transfer request, a news item is raised first and
// its key opens the dialog, so the answer can be read back from the same item. The discipline
// tests read the screen manager's param slots, which hold the chosen severity and reason as well
// as the indices of the widgets to inspect. A command only reports that a dialog should close; the
// fixture must then take it off the stack.
class ConductDialogs : public CareerGame {
 protected:
  // A player of his club, with his contract there.
  STAFF* club_player() const {
    FOR_EACH_LINK(club->squad, place) {
      STAFF* p = staff_at(club->squad[place]);
      // The contract check matters to request_of, which uses the contract without testing it for
      // null.
      if (p && player_data_of(p) && contract_manager->get_contract_with_club(p, club)) return p;
    }
    return nullptr;
  }
  // The player's request, as the club's news holds it; its key.
  int32_t request_of(STAFF* player) {
    STAFF_CONTRACT* k = contract_manager->get_contract_with_club(player, club);
    // Clearing the listing means a by-request flag seen later can only have been set after this
    // point.
    k->grievances = 0x1 | 0x10;
    k->listing = 0;
    contract_manager->request_transfer(k);
    // Requiring params[7] to be 0 skips answered requests, so a second call finds the new item and
    // not the refused one. A result of 0 means no item was found.
    for (const NEWS_ITEM& held : news->copy_category(manager, 0))
      if (held.type == 3007 && held.params[2] == player->id && held.params[7] == 0) return held.key;
    return 0;
  }
  int open_request(int32_t key) {
    GAME_ARGS args;
    args.value = manager->id;
    args.flag = key;
    return game_op(GameOp::open_transfer_request_dialog, args);
  }
  static int answer(int32_t button) {
    draw();
    const int r = command(button);
    if (r == SCREEN_CLOSE_STACKED) close_top();
    return r;
  }
};

TEST_F(ConductDialogs, ATransferRequestIsAnsweredNoOrYesFromItsNews) {
  EXPECT_TRUE(game_op_registered(GameOp::open_transfer_request_dialog));
  STAFF* player = club_player();
  ASSERT_NE(player, nullptr);
  const int32_t first = request_of(player);
  ASSERT_NE(first, 0);
  ASSERT_EQ(open_request(first), 1);
  expect_labels_fit("transfer_request");
  char name[PERSON_NAME_CAPACITY];
  staff_name(player, name, sizeof name, 1);
  EXPECT_GE(widget_text("Transfer Request"), 0);
  EXPECT_GE(widget_text(name), 0);
  // Back changes nothing.
  EXPECT_EQ(answer(REQUEST_BACK), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+stored(first).params[7], 0);
  STAFF_CONTRACT* k = contract_manager->get_contract_with_club(player, club);
  // Both values are fixed before the dialog opens so the outcome is exact: refusal takes happiness
  // from 60 down by 100 to -40.
  k->happiness = 60;
  player->loyalty = 20;
  ASSERT_EQ(open_request(first), 1);
  EXPECT_EQ(answer(REQUEST_NO), SCREEN_CLOSE_STACKED);
  // params[7] marks the item as answered and params[8] holds the answer, so a 0 there means No
  // only once params[7] is 1.
  EXPECT_EQ(+stored(first).params[7], 1);
  EXPECT_EQ(+stored(first).params[8], 0);
  EXPECT_EQ(+k->happiness, -40);
  EXPECT_EQ(k->listing & CONTRACT_LISTED_BY_REQUEST, 0);
  // A second request, granted: he is listed at his own request and the item says so.
  k->happiness = 20;
  const int32_t second = request_of(player);
  ASSERT_NE(second, 0);
  ASSERT_EQ(open_request(second), 1);
  EXPECT_EQ(answer(REQUEST_YES), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+stored(second).params[8], 1);
  EXPECT_NE(k->listing & CONTRACT_LISTED_BY_REQUEST, 0);
  const NEWS_ITEM granted = stored(second);
  COMP_TEXT body;
  news->build_text(&granted, manager, &body, 1, 0);
  // A std::string must not be built from a null pointer, hence the empty fallback.
  const std::string words = body.get_text() ? body.get_text() : "";
  EXPECT_NE(words.find("The request has been granted."), std::string::npos) << words;
  // An item that is no request opens nothing.
  BoxRecorder boxes;
  // The recorder is already in place here, so the single box raised by the unknown key is counted.
  EXPECT_EQ(open_transfer_request_dialog(manager, 123456), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(ConductDialogs, TheDisciplineDialogStepsItsSeverityAndDisciplinesOnConfirm) {
  STAFF* player = club_player();
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(open_discipline_dialog(player), 1);
  expect_labels_fit("discipline_player");
  EXPECT_GE(widget_text("Discipline Player"), 0);
  EXPECT_GE(widget_text("Official Warning"), 0);
  EXPECT_EQ(d().guios[screen_manager.get_param(DISCIPLINE_SLOT_LESS)].action, 0);  // nothing lighter than a warning
  EXPECT_EQ(command(DISCIPLINE_MORE), 0);
  // No draw comes between the press and this check, so the step itself must have rewritten the
  // label.
  EXPECT_EQ(std::string(d().guios[screen_manager.get_param(DISCIPLINE_SLOT_LABEL)].text), "1 Week Fine");
  EXPECT_EQ(command(DISCIPLINE_MORE), 0);
  EXPECT_EQ(std::string(d().guios[screen_manager.get_param(DISCIPLINE_SLOT_LABEL)].text), "2 Week Fine");
  EXPECT_EQ(d().guios[screen_manager.get_param(DISCIPLINE_SLOT_MORE)].action, 0);  // none heavier
  EXPECT_EQ(command(DISCIPLINE_LESS), 0);
  EXPECT_EQ(screen_manager.get_param(DISCIPLINE_SLOT_SEVERITY), FINE_ONE_WEEK);
  // The reason for violent behaviour, picked from its line.
  const int first = screen_manager.get_param(DISCIPLINE_SLOT_FIRST_REASON);
  EXPECT_EQ(event(first + FINE_VIOLENCE), 0);
  EXPECT_EQ(screen_manager.get_param(DISCIPLINE_SLOT_REASON), FINE_VIOLENCE);
  EXPECT_EQ(d().guios[first + FINE_VIOLENCE].colour3, PIXEL_YELLOW);
  EXPECT_EQ(d().guios[first].colour3, PIXEL_GREY);
  shot("discipline_player_chosen");
  // Both later checks use this count: confirming adds one, cancelling adds none.
  const int32_t before = fine_manager->actions();
  EXPECT_EQ(command(DISCIPLINE_CONFIRM), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(fine_manager->actions(), before + 1);
  close_top();
  // Cancel does nothing.
  ASSERT_EQ(open_discipline_dialog(player), 1);
  draw();
  EXPECT_EQ(command(DISCIPLINE_CANCEL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(fine_manager->actions(), before + 1);
}

TEST_F(ConductDialogs, InSwedishTheDrawingWordsTheFinesItself) {
  STAFF* player = club_player();
  ASSERT_NE(player, nullptr);
  ASSERT_EQ(open_discipline_dialog(player), 1);
  // Setting the slot directly runs no step, leaving the wording to the draw.
  screen_manager.set_param(DISCIPLINE_SLOT_SEVERITY, FINE_ONE_WEEK);
  current_language = LANGUAGE_SWEDISH;
  draw();
  // The escape is a single byte, and it ends at the t because that is no hex digit.
  EXPECT_GE(widget_text("1 veckas b\xF6ter"), 0);
  shot("discipline_player_swedish");
  // A step rewrites the label from the template.
  EXPECT_EQ(command(DISCIPLINE_MORE), 0);
  EXPECT_EQ(std::string(d().guios[screen_manager.get_param(DISCIPLINE_SLOT_LABEL)].text), "2 Week Fine");
  draw();
  EXPECT_GE(widget_text("2 veckors b\xF6ter"), 0);
  // The language is global, so it is restored before the English label is checked.
  current_language = LANGUAGE_ENGLISH;
  char label[64];
  discipline_severity_label(FINE_WARNING, true, label, sizeof label);
  EXPECT_STREQ(label, "Official Warning");
}

}  // namespace
