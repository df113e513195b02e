// The career dialogs: applying, resigning, a job offer answered, the retirement with its
// whole sequence, and the holiday settings; the confidence screen with its requests.
#include <gtest/gtest.h>

#include <string>

#include "career_game.h"
#include "database/database.h"
#include "database/non_player.h"
#include "game/menubar.h"
#include "game/setup_helpers.h"
#include "people/national_teams.h"
#include "screens/board_meeting.h"
#include "screens/confidence_screen.h"
#include "screens/fa_screens.h"
#include "screens/manager_screens.h"
#include "support/boxes.h"

namespace {

TEST(HolidayLines, ClicksPickOneOfTwoValuesOrToggle) {
  struct Case {
    int line;
    uint8_t before, after;
    bool on_before;
  };
  const Case cases[] = {
      {0, 0, 1, false}, {0, 1, 0, true},  {1, 1, 2, false}, {1, 2, 0, true},  {0, 2, 1, false},
      {2, 0, 1, false}, {3, 1, 2, false}, {3, 2, 0, true},  {4, 0, 1, false}, {4, 1, 0, true},
      {5, 3, 0, true},  {6, 0, 1, false}, {7, 1, 1, false}, {-1, 0, 0, false},
  };
  for (const Case& c : cases) {
    // The unary plus promotes the uint8_t values to int, so a failure prints numbers and not
    // characters.
    EXPECT_EQ(+holiday_line_click(c.line, c.before), +c.after) << "line " << c.line << " from " << +c.before;
    EXPECT_EQ(holiday_line_on(c.line, c.before), c.on_before) << "line " << c.line << " at " << +c.before;
  }
  const int settings[] = {0, 0, 4, 4, 1, 2, 3};
  for (int line = 0; line < HOLIDAY_LINES; ++line) EXPECT_EQ(holiday_line_setting(line), settings[line]);
  EXPECT_EQ(holiday_line_setting(HOLIDAY_LINES), -1);
}

// A year counts as 365 days whatever its length, so the result is 365 times the difference in
// years plus the difference in day numbers.
TEST(ConfidenceDays, LeapDaysAreNotCounted) {
  struct Case {
    int joined_day, joined_year, day, year, days;
  };
  // From day 300 of 2000 to day 10 of 2001 gives 365 + 10 - 300 = 75, although the calendar has 76
  // days between them because 2000 is a leap year. The same day gives 0.
  const Case cases[] = {{300, 2000, 10, 2001, 365 + 10 - 300},
                        {300, 2000, 300, 2000, 0},
                        {0, 1999, 365, 2000, 365 + 365},
                        {59, 2003, 59, 2004, 365}};
  for (const Case& c : cases) {
    DATE joined, today;
    joined.set(c.joined_day, c.joined_year);
    today.set(c.day, c.year);
    EXPECT_EQ(days_in_job(joined, today), c.days) << c.joined_day << "/" << c.joined_year;
  }
}

class CareerDialogs : public CareerGame {
 protected:
  // The widget of the holiday line n, -1 when not drawn.
  static int holiday_line(int n) {
    // All holiday lines share one action, so user_value2 tells them apart. The index points into
    // the widgets of the current draw and has to be looked up again after a redraw.
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == HOLIDAY_LINE && d().guios[i].user_value2 == n) return i;
    return -1;
  }
  // The dialog answered and closed; the result of the button.
  static int answer(int32_t button) {
    draw();
    const int r = command(button);
    // The button only reports that the dialog wants to close; taking it off the stack is left to
    // the caller. With another result the dialog stays open.
    if (r == SCREEN_CLOSE_STACKED) close_top();
    return r;
  }
};

TEST_F(CareerDialogs, TheOpenersAreRegisteredAndRefuseWithoutTheirSubject) {
  for (const GameOp op : {GameOp::open_resign_dialog, GameOp::open_accept_job_dialog, GameOp::open_retire_dialog,
                          GameOp::open_holiday_dialog, GameOp::open_confidence_screen})
    EXPECT_TRUE(game_op_registered(op)) << game_op_name(op);
  // Declared ahead of the five refused calls so that it counts their message boxes, one for each.
  BoxRecorder boxes;
  EXPECT_EQ(open_apply_job_dialog(nullptr), 0);
  EXPECT_EQ(open_resign_dialog(nullptr), 0);
  EXPECT_EQ(open_accept_job_dialog(nullptr, 1), 0);
  // Here the manager is real and only the news key leads nowhere, which is refused just like a
  // missing manager.
  EXPECT_EQ(open_accept_job_dialog(manager, 123456), 0);
  EXPECT_EQ(open_confidence_screen(nullptr), 0);
  EXPECT_EQ(boxes.count(), 5u);
  EXPECT_EQ(current_draw(), blank_draw);
}

TEST_F(CareerDialogs, AnApplicationAsksTheClubOnlyOnYes) {
  CLUB* other = other_club();
  ASSERT_NE(other, nullptr);
  NON_PLAYER* np = non_player_data_of(manager);
  ASSERT_NE(np, nullptr);
  // Starts low so that the application leaves a trace: No must keep it at 100, Yes must lift it to
  // 1500 or more.
  np->home_reputation = 100;
  ASSERT_EQ(open_apply_job_dialog(other), 1);
  expect_labels_fit("apply_job");
  char name[128];
  club_name(other, 0, name, sizeof name, 3, 0);
  EXPECT_GE(widget_text("Please Confirm"), 0);
  EXPECT_EQ(answer(CAREER_NO), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+np->home_reputation, 100);
  ASSERT_EQ(open_apply_job_dialog(other), 1);
  EXPECT_EQ(answer(CAREER_YES), SCREEN_CLOSE_STACKED);
  EXPECT_GE(+np->home_reputation, 1500);  // the job market took his application
  EXPECT_EQ(current_draw(), blank_draw);
}

TEST_F(CareerDialogs, AResignationLeavesTheJobVacantAndKeepsTheClubsOffers) {
  // Vacancies are compared with this starting count, so those opened earlier do not matter.
  const int opened = manager_manager->vacancies_opened();
  ASSERT_EQ(open_resign_dialog(club), 1);
  EXPECT_EQ(answer(CAREER_NO), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+club->manager, +manager->id);
  ASSERT_EQ(open_resign_dialog(club), 1);
  expect_labels_fit("resign");
  EXPECT_EQ(answer(CAREER_YES), SCREEN_CLOSE_STACKED);
  EXPECT_NE(+club->manager, +manager->id);
  EXPECT_EQ(club_of(manager), nullptr);
  EXPECT_EQ(manager_manager->vacancies_opened(), opened + 1);
  // A second Yes (his other machine) finds the job gone and opens nothing more.
  ASSERT_EQ(open_resign_dialog(club), 1);
  EXPECT_EQ(answer(CAREER_YES), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(manager_manager->vacancies_opened(), opened + 1);
}

TEST_F(CareerDialogs, AJobOfferAcceptedOrDeclinedMarksTheItem) {
  CLUB* other = other_club();
  ASSERT_NE(other, nullptr);
  // Gives the manager a fresh, unanswered offer and returns its news key. The answer parameter is
  // 0 while open, 1 once accepted and 2 once declined.
  auto offer = [&] {
    NEWS_ITEM item(NEWS_JOB_OFFER, 1);
    item.set_param(JOB_OFFER_CLUB, +other->id);
    item.set_param(JOB_OFFER_ANSWER, 0);
    return give_news(item);
  };
  const int opened = manager_manager->vacancies_opened();
  const int32_t declined = offer();
  ASSERT_EQ(open_accept_job_dialog(manager, declined), 1);
  EXPECT_EQ(answer(CAREER_NO), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+stored(declined).params[JOB_OFFER_ANSWER], 2);
  // Declining also counts as one newly opened vacancy.
  EXPECT_EQ(manager_manager->vacancies_opened(), opened + 1);
  char label[64];
  NEWS::Opener opener = nullptr;
  const NEWS_ITEM was_declined = stored(declined);
  EXPECT_EQ(news->get_action(&was_declined, manager, label, sizeof label, &opener), 0);  // no Respond now

  const int32_t accepted = offer();
  ASSERT_EQ(open_accept_job_dialog(manager, accepted), 1);
  expect_labels_fit("accept_job");
  EXPECT_EQ(answer(CAREER_YES), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+stored(accepted).params[JOB_OFFER_ANSWER], 1);
  EXPECT_EQ(+other->manager, +manager->id);
}

// The offer answered by another way while the dialog was open: Yes acts on nothing.
TEST_F(CareerDialogs, AnOfferAnsweredSinceTheDialogOpenedIsLeftAlone) {
  CLUB* other = other_club();
  ASSERT_NE(other, nullptr);
  NEWS_ITEM item(NEWS_JOB_OFFER, 1);
  item.set_param(JOB_OFFER_CLUB, +other->id);
  item.set_param(JOB_OFFER_ANSWER, 0);
  const int32_t key = give_news(item);
  ASSERT_EQ(open_accept_job_dialog(manager, key), 1);
  draw();
  // Changes the stored answer after the dialog was drawn, so the Yes button on screen belongs to
  // an offer that is already declined.
  ASSERT_EQ(news->set_item_param(manager, key, JOB_OFFER_ANSWER, 2, nullptr), 1);
  const int32_t held_by = other->manager;
  // Pressed with command and not with answer, which would draw the dialog again before the press.
  EXPECT_EQ(command(CAREER_YES), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+stored(key).params[JOB_OFFER_ANSWER], 2);
  EXPECT_EQ(+other->manager, held_by);
  EXPECT_EQ(+club->manager, +manager->id);
}

TEST_F(CareerDialogs, TheRetirementQuestionNamesHisJobs) {
  // A national team is a CLUB record too, so both jobs go through the same name function.
  CLUB* nation = club_at(first_national_team_index(idx::ENGLAND));
  ASSERT_NE(nation, nullptr);
  char a[128], b[128];
  club_name(club, 0, a, sizeof a, 1, 0);
  club_name(nation, 0, b, sizeof b, 1, 0);
  struct Case {
    const CLUB *club, *nation;
    std::string text;
  };
  const Case cases[] = {
      {club, nation, std::string("Resign as manager of ") + a + " and " + b + " and retire from football ?"},
      {club, nullptr, std::string("Resign as manager of ") + a + " and retire from football ?"},
      {nullptr, nation, std::string("Resign as manager of ") + b + " and retire from football ?"},
      {nullptr, nullptr, "Retire from football ?"}};
  // The club is named before the nation, "and" joins them only when both exist, and without a job
  // the resigning part drops out.
  for (const Case& c : cases) {
    char text[400];
    retire_question(c.club, c.nation, text, sizeof text);
    EXPECT_EQ(std::string(text), c.text);
  }
}

TEST_F(CareerDialogs, RetiringFreesTheSeatForANewManager) {
  ASSERT_EQ(open_retire_dialog(), 1);
  draw();
  EXPECT_EQ(command(CAREER_NO), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(+club->manager, +manager->id);
  // Gives him a news item to lose, so that the empty category after the retirement proves
  // something.
  NEWS_ITEM note(NEWS_JOB_OFFER, 1);
  note.set_param(JOB_OFFER_CLUB, +club->id);
  give_news(note);
  const int opened = manager_manager->vacancies_opened();
  const uint32_t serial = screen_manager.front_seat().serial;
  ASSERT_EQ(open_retire_dialog(), 1);
  expect_labels_fit("retire");
  const int yes = widget(CAREER_YES);
  ASSERT_GE(yes, 0);
  // Unlike the other dialogs, Yes asks for a redraw and not for a close, so no close_top follows.
  EXPECT_EQ(event(yes), SCREEN_REDRAW_AGAIN);
  // The job is open again, his news, records and seat are gone.
  EXPECT_NE(+club->manager, +manager->id);
  EXPECT_EQ(manager_manager->vacancies_opened(), opened + 1);
  EXPECT_EQ(news->copy_category(manager, 0).size(), 0u);
  EXPECT_EQ(+manager->seat_state, +SEAT_FREE);
  EXPECT_EQ(+manager->club, -1);
  EXPECT_EQ(+manager->national_team, -1);
  const DATE born = manager->birth_date;
  EXPECT_EQ(born.get_year(), 1965);
  EXPECT_NE(screen_manager.front_seat().serial, serial);  // the monitor finds his seat gone
  EXPECT_EQ(screen_manager.front_seat().owner, nullptr);
  // The freed seat takes the next manager.
  EXPECT_EQ(find_free_human_seat(), manager);
  // Proves the seat is usable again: the same staff record becomes manager of another club.
  CLUB* other = other_club();
  ASSERT_NE(other, nullptr);
  ASSERT_EQ(seat_auto_setup_manager_at(other, 0), 1);
  EXPECT_EQ(+other->manager, +manager->id);
}

TEST_F(CareerDialogs, TheHolidayLinesAndTheAnswerForTheMenuBar) {
  // Clears the settings first, since the loop below expects grey lines throughout.
  for (int s = 0; s < HOLIDAY_SETTINGS; ++s) human_manager->set_holiday_setting(s, 0, manager);
  ASSERT_EQ(open_holiday_dialog(), 1);
  expect_labels_fit("holiday");
  for (int line = 0; line < HOLIDAY_LINES; ++line) {
    const int w = holiday_line(line);
    ASSERT_GE(w, 0) << line;
    EXPECT_EQ(d().guios[w].colour3, PIXEL_GREY) << line;  // all off
  }
  EXPECT_EQ(use(holiday_line(0)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(use(holiday_line(1)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+human_manager->get_holiday_setting(0, manager), 2);
  EXPECT_EQ(use(holiday_line(6)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+human_manager->get_holiday_setting(3, manager), 1);
  EXPECT_EQ(d().guios[holiday_line(1)].colour3, PIXEL_WHITE);
  EXPECT_EQ(d().guios[holiday_line(0)].colour3, PIXEL_GREY);
  // A line the dialog did not draw changes nothing.
  const int forged = holiday_line(2);
  // Gives a drawn widget a line number beyond the dialog's range. The settings not clicked so far,
  // 1, 2 and 4, must stay 0.
  d().guios[forged].user_value2 = 9;
  EXPECT_EQ(event(forged), SCREEN_REDRAW_AGAIN);
  for (int s : {1, 2, 4}) EXPECT_EQ(+human_manager->get_holiday_setting(s, manager), 0) << s;
  draw();
  // Yes leaves the answer for the menu bar and takes the team as it stands now.
  human_manager->record(manager)->holiday_selection[0].person = -7;
  EXPECT_EQ(command(CAREER_YES), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.code, DIALOG_HOLIDAY);
  EXPECT_EQ(dialog_result.answer, DIALOG_YES);
  // The -7 planted before Yes is a marker; its absence shows that the selection was written anew.
  EXPECT_NE(+human_manager->get_holiday_selection(manager)[0].person, -7);
  // Removes the Yes so that the answer read at the end can only come from the second dialog.
  clear_dialog_result();
  close_top();
  ASSERT_EQ(open_holiday_dialog(), 1);
  draw();
  EXPECT_EQ(command(CAREER_NO), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.answer, DIALOG_NO);
}

TEST_F(CareerDialogs, TheBoardsConfidenceLeadsToBothMeetings) {
  ASSERT_EQ(open_confidence_screen(club), 1);
  expect_labels_fit("board_confidence");
  EXPECT_GE(widget_text("Board Confidence"), 0);
  EXPECT_EQ(command(CONFIDENCE_BOARD_REQUEST), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_board_meeting);
  // The meeting lies over the confidence screen; closing it and drawing again brings back the
  // buttons for the second request.
  close_top();
  draw();
  EXPECT_EQ(command(CONFIDENCE_FA_REQUEST), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_fa_meeting_dialog);
}

TEST_F(CareerDialogs, AnAssociationsConfidenceHasNoRequestButtons) {
  CLUB* nation = club_at(first_national_team_index(idx::ENGLAND));
  ASSERT_NE(nation, nullptr);
  // The same opener serves clubs and national teams; the record passed in decides the title and
  // whether the request buttons appear.
  ASSERT_EQ(open_confidence_screen(nation), 1);
  expect_labels_fit("fa_confidence");
  EXPECT_GE(widget_text("F.A. Confidence"), 0);
  EXPECT_EQ(widget(CONFIDENCE_BOARD_REQUEST), -1);
  EXPECT_EQ(widget(CONFIDENCE_FA_REQUEST), -1);
}

}  // namespace
