// The menu bar's commands and links: the entry point each opens and its result, the
// answers of its questions (save before exit and restart, the holiday cycle, the reserve
// and all-teams toggles), the refusals while a dialog is open, and the automatic save.
#include "menubar_fixture.h"

#include "game/game_config.h"
#include "game/game_flow.h"
#include "game/settings_screens.h"
#include "platform/backend.h"
#include "platform/files.h"
#include "comp/comp.h"
#include "comp/friendly.h"
#include "comp/reserve_comp.h"
#include "state/game_globals.h"
#include "support/boxes.h"
#include "tactics/tactics_manager.h"

using menubar_test::calls;
using menubar_test::ends;
using menubar_test::restarts;

namespace {

// Both values sit at namespace scope so that the captureless probes in SetUp can read them. A test
// changes one in the middle of its run, and the next probe call sees the new number.
int32_t g_bar_disk_mb = 1000, g_bar_memory_mb = 1000;

class MenubarCommands : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    g_bar_disk_mb = g_bar_memory_mb = 1000;
    set_resource_probes({[] { return g_bar_disk_mb; }, [] { return g_bar_memory_mb; }});
    // Every test starts as if the game had been saved today with nothing played since. The tests
    // can then send events without an interval save falling due, and TheAutomaticSave moves this
    // date back itself.
    last_save_date = current_date;
    results_since_save = 0;
  }
  void TearDown() override {
    // An empty set takes the place of the test's two probes. free_game_config then releases the
    // GAME_CONFIG that some tests allocate with new, which is why those tests hold no delete.
    // Tests that allocated nothing pass through here too.
    set_resource_probes({});
    free_game_config();
    MenubarTest::TearDown();
  }
  // A widget carrying the command and record, added to the drawn screen.
  static int16_t item(int32_t command, int32_t record = -1) {
    // The returned widget index is what the event handler is given, just as for a real click. A
    // record of -1 means that the command carries none.
    return d().add_guio(GUIO_CLICKABLE, 10, 10, 20, 20, 0, 0, 0, 0, 0, 12, 1, 0, "x", 0, command, record, -1);
  }
  // Clicks a command the way the screen does. The widget goes first to handle_menubar_event, and
  // only when that returns 0 does open_menubar_screen get the same widget. An expected 0 therefore
  // means that neither of the two acted on the command.
  static int run(int32_t command, int32_t record = -1) {
    const int16_t w = item(command, record);
    // Cleared after the widget is added, so calls() holds just what this one command recorded.
    calls().clear();
    if (const int r = handle_menubar_event(w)) return r;
    return open_menubar_screen(w);
  }
  // The answer a closed dialog leaves, then the screen's next event.
  static int answer(int32_t code, int32_t answer_value, const char* file = nullptr) {
    // Stands in for a dialog that has just closed. The result is stored first, then an event
    // without a widget (-1) makes the handler pick it up. The return value is the handler's own,
    // as open_menubar_screen plays no part here.
    set_dialog_result(code, answer_value, file);
    calls().clear();
    return handle_menubar_event(-1);
  }
  // The bar's screen alone again, drawn.
  static void reopen() {
    // The history is dropped before opening, so the bar's screen is the only one and no message or
    // question from the step before stays on top of it.
    screen_manager.free_history();
    // A failed ASSERT returns from this helper only. The drawing is skipped, but the calling test
    // goes on.
    ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
    draw();
  }
  // True when the front seat shows a message whose body, parameter 2, equals the text exactly. The
  // checks run left to right: the current screen must exist before its draw function is compared,
  // and the parameter must be non-null before a std::string is built from it.
  static bool message_open_with(const char* text) {
    return screen_manager.front_seat().current && screen_manager.front_seat().current->draw == message_draw &&
           screen_manager.get_param_text(2) && std::string(screen_manager.get_param_text(2)) == text;
  }
};

struct CommandCase {
  int32_t command;
  int32_t record;
  const char* call;  // the entry point's name (with its arguments after a blank), none for ""
  // What run() must return. In the two tables of this type, -4 stands in exactly those rows that
  // also expect a recorded call.
  int result;
};

}  // namespace

TEST_F(MenubarCommands, EachCommandOpensItsEntryPoint) {
  sit(0);
  CLUB* club = first_club();
  // The club is set before drawing because the resignation and board confidence rows expect its id
  // as their first argument.
  seat(0)->club = club->id;
  draw();
  const std::string me = std::to_string(seat(0)->id);
  const std::string club_id = std::to_string(club->id);
  // There may be no default nation, so both strings below fall back to -1 instead of reading
  // through a null pointer.
  const NATION* view = default_view_nation();
  const std::string view_id = std::to_string(view ? view->id : -1);
  // The League and Non-League finders: the main nation's continent with the entry's nation.
  const std::string continent_id = std::to_string(view ? view->continent : -1);
  // Each row pairs a command with the one call it must record, written as the name and four
  // arguments. For the finders the record changes place: MENU_NATIONS with 3 gives "1 3 <nation>
  // 0", the record as second argument, while MENU_LEAGUE with 7 gives "4 <continent> 7 0", the
  // record as third.
  const std::vector<std::pair<CommandCase, std::string>> cases = {
      {{MENU_NEWS, -1, "", -4}, "open_news_screen " + me + " 0 0 0"},
      {{MENU_PLAYER_SEARCH, -1, "", -4}, "open_player_search_screen -1 0 0 0"},
      {{MENU_HISTORY, -1, "", -4}, "open_person_screen " + me + " 5 0 0"},
      {{MENU_GO_ON_HOLIDAY, -1, "", -4}, "open_holiday_dialog 0 0 0 0"},
      {{MENU_RETIRE, -1, "", -4}, "open_retire_dialog 0 0 0 0"},
      {{MENU_FIFA_RANKINGS, -1, "", -4}, "open_fifa_rankings_screen 0 0 0 0"},
      {{MENU_NATIONS, 3, "", -4}, "open_friendly_teams_screen 1 3 " + view_id + " 0"},
      {{MENU_UNDER_21S, 3, "", -4}, "open_friendly_teams_screen 2 3 " + view_id + " 0"},
      {{MENU_MAJOR_CLUBS, 3, "", -4}, "open_friendly_teams_screen 3 3 " + view_id + " 0"},
      {{MENU_LEAGUE, 7, "", -4}, "open_friendly_teams_screen 4 " + continent_id + " 7 0"},
      {{MENU_NON_LEAGUE, 7, "", -4}, "open_friendly_teams_screen 5 " + continent_id + " 7 0"},
      {{MENU_OTHER_CLUBS, 3, "", -4}, "open_friendly_teams_screen 6 3 " + view_id + " 0"},
      {{MENU_FIND, 4, "", -4}, "open_search_for_screen 4 0 0 0"},
      {{MENU_MANAGER_STATUS, -1, "", -4}, "open_manager_status 0 0 0 0"},
      {{MENU_UEFA_COEFFICIENTS, -1, "", -4}, "open_uefa_coefficients_screen 0 0 0 0"},
      {{MENU_SEND_ABUSE, 12, "", -4}, "open_send_message_screen 12 0 0 0"},
      {{MENU_TRANSFERS, -1, "", -4}, "open_transfers_list_screen 0 0 0 0"},
      {{MENU_LATEST_SCORES, -1, "", -4}, "open_latest_scores_screen " + me + " -1 0 0"},
      {{MENU_RESIGN_CLUB, -1, "", -4}, "MANAGER_MANAGER::offer_resignation " + club_id + " 0 0 0"},
      {{MENU_RESIGN_NATION, -1, "", -4}, "MANAGER_MANAGER::offer_resignation -1 0 0 0"},
      {{MENU_JOB_INFORMATION, -1, "", -4}, "open_job_information_screen 0 0 0 0"},
      {{MENU_BOARD_CONFIDENCE, -1, "", -4}, "open_confidence_screen " + club_id + " 0 0 0"},
      {{MENU_WRITTEN_HISTORY, -1, "", -4}, "open_history_browser 1 0 0 0"},
      {{MENU_CREDITS, -1, "", -4}, "open_credits_screen 0 0 0 0"},
      {{MENU_WEB_SITES, -1, "", -4}, "open_web_sites_screen 0 0 0 0"},
      {{MENU_MANAGER_STATS, -1, "", -4}, "open_manager_stats_screen 0 0 0 0"},
      {{MENU_SELECTED_LEAGUES, -1, "", -4}, "start_new_game_setup 0 0 0 0"},
      {{MENU_SETTINGS_DONE, -1, "", -11}, ""},
      {{MENU_COUNTDOWN_CLICK, -1, "", -11}, ""},
      {{SCREEN_BACK, -1, "", 0}, ""},  // the history is at its start
      {{SCREEN_FORWARD, -1, "", 0}, ""},
      {{9999, -1, "", 0}, ""},
      {{MENU_CONTINUE, -1, "", SCREEN_CONTINUE}, ""},
  };
  for (const auto& [c, want] : cases) {
    // Adds the command number to a failure message, as the rows share the same check lines.
    SCOPED_TRACE(c.command);
    EXPECT_EQ(run(c.command, c.record), c.result);
    if (want.empty()) {
      // The streamed part is evaluated only when the check fails, that is when the list holds
      // something, so front() is not called on an empty list.
      EXPECT_TRUE(calls().empty()) << calls().front();
    } else {
      // Comparing whole vectors also rules out a second call. ASSERT ends the test at the first
      // wrong row, while the result check above lets the loop go on.
      ASSERT_EQ(calls(), std::vector<std::string>{want});
    }
  }
}

TEST_F(MenubarCommands, QuestionsOpenStackedUnderTheirTitles) {
  sit(0);
  seat(0)->club = first_club()->id;
  draw();
  struct Case {
    int32_t command;
    const char* question_start;
    bool game_title;
  };
  // The reserves question is compared only by its opening words; what follows "Control the " is
  // left open.
  for (const Case& c : {Case{MENU_EXIT, "Exit the game ?", true}, Case{MENU_RESTART, "Restart the game ?", true},
                        Case{MENU_CONTROL_RESERVES, "Control the ", false},
                        Case{MENU_HOLIDAY_CLICK, "Return from holiday ?", false}}) {
    SCOPED_TRACE(c.command);
    ASSERT_EQ(run(c.command), SCREEN_REDRAW);
    ASSERT_EQ(screen_manager.front_seat().current->draw, message_draw);
    // rfind with a start position of 0 can match only at the very beginning, so a result of 0
    // means that the text starts with the expected words. Anything else gives npos.
    EXPECT_EQ(std::string(screen_manager.get_param_text(2)).rfind(c.question_start, 0), 0u);
    EXPECT_STREQ(screen_manager.get_param_text(1), "Please Confirm");
    // Only the exit and restart questions are checked for the game's title in parameter 0.
    if (c.game_title) {
      EXPECT_STREQ(screen_manager.get_param_text(0), get_game_title());
    }
    EXPECT_EQ(screen_manager.get_param(3), DIALOG_BUTTONS_NO_YES);
    // The question is still open at this point. Starting again from a lone bar screen keeps the
    // next command from being run on top of it.
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
    draw();
  }
}

TEST_F(MenubarCommands, SaveRestartAndExitAreRefusedWhileADialogIsOpen) {
  sit(0);
  draw();
  // A dialog on another seat of another machine counts as much as one here.
  screen_manager.seats[3][0].stacked_count = 1;
  // From the menu the refusal is silent: 0 comes back, and the browser code below shows that no
  // file browser was opened.
  EXPECT_EQ(run(MENU_SAVE_GAME), 0);
  EXPECT_EQ(run(MENU_EXIT), 0);
  EXPECT_EQ(browser_code(), 0);
  // A Yes that arrives while the other dialog is open is refused as well, but this time with a
  // message. The counters and the null dialog_file show that nothing was carried out.
  EXPECT_EQ(answer(DIALOG_RESTART, DIALOG_YES), SCREEN_REDRAW);
  EXPECT_TRUE(message_open_with("The game cannot be restarted while a player is on a response screen."));
  EXPECT_EQ(restarts, 0);
  reopen();
  EXPECT_EQ(answer(DIALOG_EXIT, DIALOG_YES), SCREEN_REDRAW);
  EXPECT_TRUE(message_open_with("The game cannot be exited while a player is on a response screen."));
  EXPECT_EQ(ends, 0);
  reopen();
  EXPECT_EQ(answer(DIALOG_SAVE_GAME, 0, "somewhere.sav"), SCREEN_REDRAW);
  EXPECT_TRUE(message_open_with("The game cannot be saved while a player is on a response screen."));
  EXPECT_EQ(dialog_file, nullptr);  // the path is freed
  // The count was raised by hand with no dialog behind it, so it is taken back by hand.
  screen_manager.seats[3][0].stacked_count = 0;
}

TEST_F(MenubarCommands, ExitAndRestartAskToSaveUnlessSavedToday) {
  sit(0);
  // Owned by the global from here on; TearDown frees it.
  game_config = new GAME_CONFIG();
  std::snprintf(game_config->save_folder, sizeof game_config->save_folder, "%s", dir.path().c_str());
  draw();
  EXPECT_EQ(run(MENU_SAVE_GAME), SCREEN_REDRAW);
  EXPECT_EQ(browser_code(), DIALOG_SAVE_GAME);
  EXPECT_EQ(title(), "Save Game");
  EXPECT_EQ(screen_manager.get_param(18), 1);  // with Info
  struct Case {
    const char* name;
    int32_t code;
    bool saved_today;
    int32_t browser;  // the file browser's code, 0 when the program ends or restarts at once
  };
  // Exit and restart are each tried with and without a save made today. Unsaved, a Yes must lead
  // to the file browser with a code of its own, so that the browser's answer can later be told
  // apart. Saved, it must act at once.
  for (const Case& c : {Case{"exit unsaved", DIALOG_EXIT, false, DIALOG_SAVE_BEFORE_EXIT},
                        Case{"exit saved", DIALOG_EXIT, true, 0},
                        Case{"restart unsaved", DIALOG_RESTART, false, DIALOG_SAVE_BEFORE_RESTART},
                        Case{"restart saved", DIALOG_RESTART, true, 0}}) {
    SCOPED_TRACE(c.name);
    reopen();
    // SetUp has already set the last save to today, so the name alone makes the difference.
    // "league" counts as saved today, while an empty name means that there is no saved game yet.
    std::snprintf(game_config->save_name, sizeof game_config->save_name, "%s", c.saved_today ? "league" : "");
    restarts = ends = 0;
    answer(c.code, DIALOG_YES);
    EXPECT_EQ(browser_code(), c.browser);
    if (c.browser) {
      EXPECT_EQ(screen_manager.get_param(18), 0);  // no Info
    }
    // Exactly one of the two counters may have moved, and only when no browser came up.
    EXPECT_EQ(restarts + ends, c.browser ? 0 : 1);
    reopen();
    EXPECT_EQ(answer(c.code, DIALOG_NO), 0);  // No does nothing
    // The counters are not reset after the Yes, so an unchanged sum proves that the No added
    // nothing.
    EXPECT_EQ(restarts + ends, c.browser ? 0 : 1);
  }
}

TEST_F(MenubarCommands, TheHolidayCycle) {
  sit(0);
  CLUB* club = first_club();
  seat(0)->club = club->id;
  draw();
  // The headless clock stands still between calls, which makes the times below exact. Leaving at
  // 500000 must store that very number as his holiday clock.
  headless::set_clock(500000);
  EXPECT_EQ(answer(DIALOG_HOLIDAY, DIALOG_YES), 0);
  EXPECT_EQ(human_manager->is_on_holiday(seat(0)), 1);
  EXPECT_EQ(human_manager->get_holiday_clock(seat(0)), 500000);
  EXPECT_EQ(calls(), std::vector<std::string>{"SHORTLIST_MANAGER::reset_club " + std::to_string(club->id) + " 0 0 0"});
  // His turn ends by itself 2 seconds after the screen was drawn.
  draw();
  // 1000 after the drawing at 500000 is too early and gives 0. At 502000 the full 2000 have passed
  // and the turn ends.
  headless::set_clock(501000);
  EXPECT_EQ(handle_menubar_event(-1), 0);
  headless::set_clock(502000);
  EXPECT_EQ(handle_menubar_event(-1), SCREEN_CONTINUE);
  // A click takes him off holiday and asks; No puts him back.
  EXPECT_EQ(run(MENU_HOLIDAY_CLICK), SCREEN_REDRAW);
  // He is off holiday as soon as the question opens, before any answer is given. No therefore has
  // to restore the state, and Yes has only to leave it as it is.
  EXPECT_EQ(human_manager->is_on_holiday(seat(0)), 0);
  EXPECT_EQ(answer(DIALOG_RETURN_FROM_HOLIDAY, DIALOG_NO), 0);
  EXPECT_EQ(human_manager->is_on_holiday(seat(0)), 1);
  // Being put back counts him once: 1, not 2. After the final Yes the count is down to 0.
  EXPECT_EQ(human_manager->on_holiday_count(), 1);
  EXPECT_EQ(run(MENU_HOLIDAY_CLICK), SCREEN_REDRAW);
  EXPECT_EQ(answer(DIALOG_RETURN_FROM_HOLIDAY, DIALOG_YES), 0);
  EXPECT_EQ(human_manager->is_on_holiday(seat(0)), 0);
  EXPECT_EQ(human_manager->on_holiday_count(), 0);
}

TEST_F(MenubarCommands, TheReserveAndAllTeamsToggles) {
  sit(0);
  draw();
  // Two rounds take each switch in both directions, whatever its state at the start.
  for (int round = 0; round < 2; ++round) {
    const int reserves = human_manager->controls_reserve_team(seat(0));
    EXPECT_EQ(answer(DIALOG_CONTROL_RESERVES, DIALOG_YES), 0);
    EXPECT_EQ(human_manager->controls_reserve_team(seat(0)), reserves ? 0 : 1);
    EXPECT_EQ(answer(DIALOG_CONTROL_RESERVES, DIALOG_NO), 0);
    // The same expectation as after the Yes: a No must leave the new state alone and not flip it
    // back.
    EXPECT_EQ(human_manager->controls_reserve_team(seat(0)), reserves ? 0 : 1);
    const int all = human_manager->controls_all_national_teams(seat(0));
    EXPECT_EQ(answer(DIALOG_CONTROL_ALL_TEAMS, DIALOG_YES), 0);
    EXPECT_EQ(human_manager->controls_all_national_teams(seat(0)), all ? 0 : 1);
  }
  // Each answer was used up by its own event, so a later event cannot apply it a second time.
  EXPECT_EQ(dialog_result.pending, 0);
}

TEST_F(MenubarCommands, TheEndOfATurnChecksDiskAndMemory) {
  sit(0);
  draw();
  // On holiday his turns would end without him. The shortage has to bring him back, which the
  // check after the disk screen confirms.
  human_manager->set_on_holiday(1, seat(0));
  g_bar_disk_mb = 10;
  EXPECT_EQ(run(MENU_CONTINUE), SCREEN_REDRAW);
  EXPECT_EQ(calls(), std::vector<std::string>{"open_disk_full_screen 3 0 0 0"});
  EXPECT_EQ(human_manager->is_on_holiday(seat(0)), 0);
  // Disk space is ample again, so the second refusal can come from memory alone. By now he is no
  // longer on holiday, and the check still stops the turn.
  g_bar_disk_mb = 1000;
  g_bar_memory_mb = 10;
  EXPECT_EQ(run(MENU_CONTINUE), SCREEN_REDRAW);
  EXPECT_EQ(calls(), std::vector<std::string>{"open_no_memory_screen 3 0 0 0"});
}

TEST_F(MenubarCommands, TheAutomaticSave) {
  sit(0);
  game_config = new GAME_CONFIG();
  // The "every" bit is set and the "never" bit cleared, so the automatic save is on with an
  // interval of 7 days.
  game_config->flags |= OPTION_AUTO_SAVE_EVERY;
  game_config->flags &= ~OPTION_AUTO_SAVE_NEVER;
  game_config->auto_save_days = 7;
  game_config->save_name[0] = 0;
  draw();
  // No name yet: the file browser; cancelling it sets the "never" bit and writes the file.
  std::snprintf(game_config->save_folder, sizeof game_config->save_folder, "%s", dir.path().c_str());
  // No command is needed, as an event without a widget starts the automatic save. The last save is
  // still today here, so the missing name alone is enough to bring up the browser.
  EXPECT_EQ(handle_menubar_event(-1), SCREEN_REDRAW);
  EXPECT_EQ(browser_code(), DIALOG_AUTO_SAVE);
  EXPECT_EQ(title(), "Auto Save Game");
  // An answer of 0 without a file is how a cancelled browser looks.
  EXPECT_EQ(answer(DIALOG_AUTO_SAVE, 0), 0);
  EXPECT_NE(game_config->flags & OPTION_AUTO_SAVE_NEVER, 0u);
  EXPECT_TRUE(file_exists(prefs_file("game.cfg").c_str()));

  // A name and an interval reached: the save runs; its failures are told.
  std::snprintf(game_config->save_folder, sizeof game_config->save_folder, "%s", dir.file("saves").c_str());
  std::snprintf(game_config->save_name, sizeof game_config->save_name, "%s", "league");
  struct Case {
    const char* name;
    int32_t disk, memory;
    const char* call;  // the failure screen's entry point, none for the message
  };
  // One obstacle at a time: too little disk, too little memory, then plenty of both, so that the
  // writing itself is what fails.
  for (const Case& c : {Case{"disk", 10, 1000, "open_disk_full_screen 2 0 0 0"},
                        Case{"memory", 1000, 0, "open_no_memory_screen 2 0 0 0"},
                        Case{"write", 1000, 1000, nullptr}}) {
    SCOPED_TRACE(c.name);
    screen_manager.free_history();
    ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
    draw();
    // Exactly auto_save_days back, so the interval is just reached. It has to be set again on each
    // pass, because the attempt moves the date to today even when it fails.
    last_save_date = current_date.subtract_days(7);
    g_bar_disk_mb = c.disk;
    g_bar_memory_mb = c.memory;
    calls().clear();
    BoxRecorder boxes;
    EXPECT_EQ(handle_menubar_event(-1), SCREEN_REDRAW);
    EXPECT_TRUE(last_save_date.same_day_as(current_date));  // a full interval before the next try
    if (c.call) {
      EXPECT_EQ(calls(), std::vector<std::string>{c.call});
      // Neither shortage flag may stay set once its screen has been opened.
      EXPECT_EQ(disk_full_flag | memory_low_flag, 0);
    } else {
      // The path as the system writes it.
      const std::string want = "The saved game \"" + shown_path(game_config->save_folder) + "/league.sav\" could not be saved.";
      // The expected text joins the folder as displayed, a slash, the save name and ".sav". The
      // text actually shown is printed if they differ.
      EXPECT_TRUE(message_open_with(want.c_str())) << screen_manager.get_param_text(2);
      EXPECT_STREQ(screen_manager.get_param_text(1), "Unable To Save");
    }
  }
}

TEST_F(MenubarCommands, DemoModeGoesOnByItself) {
  draw();  // no owner on screen
  headless::set_clock(1000000);
  // The idle time counts from this moment. The first event comes with no time gone and gives 0;
  // the second comes 5 seconds later and moves the game on.
  menubar_activity_time = menubar_seconds();
  EXPECT_EQ(handle_menubar_event(-1), 0);
  headless::set_clock(1005000);
  EXPECT_EQ(handle_menubar_event(-1), SCREEN_CONTINUE);
}

TEST_F(MenubarCommands, ChangePlayerBringsTheOtherManagerForward) {
  sit(0);
  HUMAN_MANAGER_RECORD* second = sit(1, false);
  // The second manager gets a seat on the same machine, then is made inactive and sent on holiday.
  // The command has to undo both and also bring his seat to the front.
  screen_manager.add_seat(nullptr, nullptr, second);
  screen_manager.set_owner_inactive(second, 1);
  screen_manager.seats[0][1].waiting = 0;  // in this run of the screens
  human_manager->set_on_holiday(1, seat(1));
  draw();
  // The record of this command is the manager's id, not his seat number.
  EXPECT_EQ(run(MENU_CHANGE_PLAYER, seat(1)->id), SCREEN_REDRAW);
  EXPECT_EQ(screen_manager.front_seat().owner, second);
  EXPECT_EQ(screen_manager.is_owner_inactive(second), 0);
  EXPECT_EQ(human_manager->is_on_holiday(seat(1)), 0);
  // Only the first recorded call is compared; any further ones are left open.
  EXPECT_EQ(calls().front(), "open_news_screen " + std::to_string(seat(1)->id) + " 0 0 0");
}

TEST_F(MenubarCommands, Links) {
  sit(0);
  CLUB* club = first_club();
  draw();
  const std::string club_id = std::to_string(club->id);
  // Unlike the menu commands, a link carries its target in the record, so the seat needs no club
  // here. A record of -1 opens nothing for a match or a club. The codes written as plain numbers,
  // 2009 to 2016, all open the person screen and differ in the second and third arguments; 2013
  // and 2014 expect the same call.
  const std::vector<std::pair<CommandCase, std::string>> cases = {
      {{MENU_PRINT_SETUP, -1, "", 0}, ""},
      {{LINK_COMPETITION, 0, "", 0}, ""},  // no competition runs in this game
      {{LINK_COMPETITION_STAGE, 0, "", 0}, ""},
      {{LINK_CLUB_HISTORY, club->id, "", -4}, "open_club_history_screen " + club_id + " 0 1 0"},
      {{LINK_FRIENDLY_TOURNAMENT, 5, "", -4}, "open_invited_teams_screen 5 0 0 0"},
      {{LINK_MATCH, -1, "", 0}, ""},
      {{LINK_MATCH, 4, "", -4}, "open_match_overview_screen 4 0 0 0"},
      {{LINK_CLUB, club->id, "", -4}, "open_club_screen " + club_id + " 0 0 0"},
      {{LINK_CLUB, -1, "", 0}, ""},
      {{LINK_CLUB_VIEW_2, club->id, "", -4}, "open_club_screen " + club_id + " 1 0 0"},
      {{LINK_AWARD, 2, "", -4}, "open_award_screen 2 0 0 0"},
      {{LINK_PERSON, 9, "", -4}, "open_person_screen 9 1 1 0"},
      {{LINK_PERSON_LAST_2, 9, "", -4}, "open_person_screen 9 1 1 2"},
      {{LINK_PERSON_VIEW_2, 9, "", -4}, "open_person_screen 9 2 1 0"},
      {{2009, 9, "", -4}, "open_person_screen 9 2 1 0"},
      {{2010, 9, "", -4}, "open_person_screen 9 3 1 0"},
      {{2011, 9, "", -4}, "open_person_screen 9 4 1 0"},
      {{2012, 9, "", -4}, "open_person_screen 9 1 2 0"},
      {{2013, 9, "", -4}, "open_person_screen 9 2 2 0"},
      {{2014, 9, "", -4}, "open_person_screen 9 2 2 0"},
      {{2015, 9, "", -4}, "open_person_screen 9 3 2 0"},
      {{2016, 9, "", -4}, "open_person_screen 9 4 2 0"},
      {{LINK_PLAYER_SEARCH, 3, "", -4}, "open_player_search_screen 3 0 0 0"},
      {{LINK_WATCH_MATCH, 99, "", 0}, ""},  // no such fixture listed
      {{2017, 1, "", 0}, ""},
  };
  for (const auto& [c, want] : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(run(c.command, c.record), c.result);
    if (want.empty()) {
      EXPECT_TRUE(calls().empty()) << calls().front();
    } else {
      ASSERT_EQ(calls(), std::vector<std::string>{want});
    }
  }
  // Watching a listed match toggles it.
  FIXTURE f{};
  // The teams need not be real clubs. The fixture only has to be listed and then found again among
  // the watched matches.
  f.home_id = club->id + 1;
  f.away_id = club->id + 2;
  f.home_goals = 255;
  f.comp_id = 1;
  f.day = 100;
  f.year = 2001;
  // Emptied first, so that this fixture is the only one listed. It is emptied again at the end, so
  // the entry does not stay behind for a later test.
  clear_watch_link_fixtures();
  // The returned value is the record that the link has to carry.
  const int32_t listed = add_watch_link_fixture(f);
  EXPECT_EQ(run(LINK_WATCH_MATCH, listed), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(human_manager->is_watched_match(&f, seat(0)), 1);
  EXPECT_EQ(run(LINK_WATCH_MATCH, listed), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(human_manager->is_watched_match(&f, seat(0)), 0);
  clear_watch_link_fixtures();
}

TEST_F(MenubarCommands, BackFromHolidayTheKeptTeamReturns) {
  sit(0);
  CLUB* club = first_club();
  seat(0)->club = club->id;
  // The tie is set on both sides: the manager's record names the club and the club names him.
  club->manager = seat(0)->id;
  create_tactics_manager();
  ASSERT_NE(tactics_manager, nullptr);
  std::vector<STAFF*> squad;
  for (int32_t i = 0; i < db_staff_count - 16 && squad.size() < 3; ++i)
    if (db_staff[i].club == club->id) squad.push_back(&db_staff[i]);
  ASSERT_EQ(squad.size(), 3u);
  // Slots 0, 1 and 2 get the first three staff records found for the club, in that order.
  for (int k = 0; k < 3; ++k) ASSERT_EQ(tactics_manager->set_team_sheet_player(club, k, squad[static_cast<std::size_t>(k)], 1), 1);
  human_manager->set_holiday_setting(HOLIDAY_USE_TEAM_SELECTION, 1, seat(0));  // the snapshot
  const HOLIDAY_PICK* picks = human_manager->get_holiday_selection(seat(0));
  // The unary plus yields a plain copy of the number, so the macro does not have to take a
  // reference to the record's field. Slot 12 was never filled and must read -1.
  EXPECT_EQ(+picks[1].person, +squad[1]->id);
  EXPECT_EQ(+picks[12].person, -1);
  // While he is away the sheet changes and one of the three leaves the club.
  tactics_manager->clear_team_sheet(club, 1);
  // Slot 5 is filled to find out whether the kept team replaces the sheet or is merged into it.
  tactics_manager->set_team_sheet_player(club, 5, squad[0], 1);
  const int32_t gone_club = squad[2]->club;
  squad[2]->club = -1;
  draw();
  EXPECT_EQ(answer(DIALOG_RETURN_FROM_HOLIDAY, DIALOG_YES), 0);
  // Slots 0 and 1 come back from the snapshot. Slot 2 stays empty because its player no longer
  // belongs to the club, and slot 5 is empty because the whole sheet is replaced.
  EXPECT_EQ(tactics_manager->get_team_sheet_player(club, 0, 1), squad[0]);
  EXPECT_EQ(tactics_manager->get_team_sheet_player(club, 1, 1), squad[1]);
  EXPECT_EQ(tactics_manager->get_team_sheet_player(club, 2, 1), nullptr);
  EXPECT_EQ(tactics_manager->get_team_sheet_player(club, 5, 1), nullptr);
  // The staff and club records were changed in place, so their old values are written back before
  // the test ends.
  squad[2]->club = gone_club;
  club->manager = -1;
  destroy_tactics_manager();
}

TEST_F(MenubarCommands, CompetitionLinksOpenTheDefaultViewOfWhatNoLongerExists) {
  sit(0);
  draw();
  int32_t record = -1;
  // Takes the first competition that is neither special nor one of the friendly ones.
  for (int32_t i = 0; i < db_comp_count && record < 0; ++i)
    if (!is_special_comp(comp_at(i)) && !FRIENDLY::is_own_comp(comp_at(i))) record = i;
  ASSERT_GE(record, 0);
  // The least a running competition needs here: no teams, no standings, just a kind and a stage
  // code to be looked up.
  struct PLAIN_COMP : COMP {
    bool has_team(const CLUB*) override { return false; }
    int team_standing(const CLUB*) override { return 0; }
  } cup;
  cup.record_id = record;
  cup.comp_kind = COMP_KIND_CUP;
  cup.stage_code = 5;
  // One slot per competition record, indexed by record id. A null slot means that the competition
  // is not running.
  std::vector<COMP*> running(static_cast<std::size_t>(db_comp_count), nullptr);
  running[static_cast<std::size_t>(record)] = &cup;
  running_competitions = running.data();
  running_competition_count = db_comp_count;
  const std::string r = std::to_string(record);
  // A stage link packs three numbers into one: the record from bit 22 up, the stage code from bit
  // 11, and the fixture's part in the low 11 bits. Record 3, stage 5 and 123 would give 12582912 +
  // 10240 + 123 = 12593275.
  const int32_t code = record << 22;
  struct Case {
    int32_t link, target;
    std::string call;
  };
  // In the expected calls -2 as second argument asks for the competition's default view and -1 for
  // that of the stage. The competition above has stage code 5, so a link with 5 finds its stage
  // and one with 9 does not.
  for (const Case& c : {Case{LINK_COMPETITION, record, "open_competition_screen " + r + " -2 -2 0"},
                        // the stage of the fixture is there, its round is gone: the stage's default view
                        Case{LINK_COMPETITION_STAGE, code | (5 << 11) | 123, "open_competition_screen " + r + " -1 -2 0"},
                        // no such stage: the competition's default view
                        Case{LINK_COMPETITION_STAGE, code | (9 << 11) | 123, "open_competition_screen " + r + " -2 -2 0"}}) {
    SCOPED_TRACE(c.target);
    EXPECT_EQ(run(c.link, c.target), SCREEN_REDRAW);
    EXPECT_EQ(calls(), std::vector<std::string>{c.call});
  }
  // As a league the same object must give the same answer: the stage is found and its default view
  // opens.
  cup.comp_kind = COMP_KIND_LEAGUE;
  EXPECT_EQ(run(LINK_COMPETITION_STAGE, code | (5 << 11) | 30), SCREEN_REDRAW);
  EXPECT_EQ(calls(), std::vector<std::string>{"open_competition_screen " + r + " -1 -2 0"});
  // The global points into the local vector, which is gone when the test returns, so it must be
  // cleared first.
  running_competitions = nullptr;
  running_competition_count = 0;
}

TEST_F(MenubarCommands, GameSettingsGoThroughTheHookAndHallOfFameOpens) {
  sit(0);
  draw();
  // The settings command is not clicked here. What is checked is that the screen manager holds the
  // function to open, the command that triggers it and the command that reports its end.
  EXPECT_EQ(screen_manager.hook, open_game_settings_from_game);
  EXPECT_EQ(screen_manager.hook_action, MENU_GAME_SETTINGS);
  EXPECT_EQ(screen_manager.hook_done_action, MENU_SETTINGS_DONE);
  EXPECT_EQ(run(MENU_HALL_OF_FAME), SCREEN_REDRAW);
  // The hall of fame opens as a real screen, so it is recognised by its draw function and not by a
  // recorded call.
  EXPECT_EQ(screen_manager.front_seat().current->draw, draw_hall_of_fame);
}

TEST_F(MenubarCommands, OnAJoinedMachineExitLeavesWithoutASaveQuestion) {
  sit(0);
  draw();
  // Set after drawing, and by hand: there is no connection behind it, so it is put back to 0 at
  // the end.
  screen_manager.seats[0][0].connection = 1;  // this seat's machine joined the host's game
  BoxRecorder boxes;  // without a network the messages to that machine cannot go out
  EXPECT_EQ(run(MENU_SAVE_GAME), 0);
  // Saving is refused on this machine, but exit still asks, with a question of its own. Yes
  // disconnects and the end counter stays at 0, so the program itself is not ended.
  EXPECT_EQ(run(MENU_EXIT), SCREEN_REDRAW);
  EXPECT_EQ(std::string(screen_manager.get_param_text(2)), "Exit the network game ?");
  reopen();
  EXPECT_EQ(answer(DIALOG_EXIT, DIALOG_YES), SCREEN_DISCONNECT);
  EXPECT_EQ(ends, 0);
  // Going on holiday as the last seat in play asks to leave the game; Yes leaves it.
  EXPECT_EQ(answer(DIALOG_HOLIDAY, DIALOG_YES), SCREEN_REDRAW);
  EXPECT_EQ(std::string(screen_manager.get_param_text(2)), "Exit the network game as you go on holiday ?");
  reopen();
  EXPECT_EQ(answer(DIALOG_EXIT_ON_HOLIDAY, DIALOG_YES), SCREEN_DISCONNECT);
  EXPECT_EQ(human_manager->is_on_holiday(seat(0)), 1);
  screen_manager.seats[0][0].connection = 0;
}
