// The search screen: its frame and tabs, the funds, the menus each search offers, delete
// mode, the pages, Cancel and Ok, the files and their locks, the scout's assignments, and
// the reports a joined machine could forge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "club/finance.h"
#include "database/person_names.h"
#include "game/file_screens.h"
#include "platform/files.h"
#include "search_screen_fixture.h"
#include "support/boxes.h"

namespace {

class SearchScreen : public SearchScreenTest {
 protected:
  void SetUp() override {
    SearchScreenTest::SetUp();
    listed = others(6, club);
    for (STAFF* p : listed) scout_manager->add_to_shortlist(p, seat(0));
  }
  // A second active manager at seat 1, with a password when asked.
  STAFF* second_manager(const char* password) {
    sit(1, false);
    seat(1)->seat_state = SEAT_ACTIVE;
    if (password) human_manager->set_password(password, seat(1));
    return seat(1);
  }
  // The entries of the Search menu.
  static std::vector<std::string> search_menu() { return menu_of("Search"); }
  static bool has(const std::vector<std::string>& entries, const std::string& e) {
    return std::find(entries.begin(), entries.end(), e) != entries.end();
  }
  std::vector<STAFF*> listed;
};

TEST_F(SearchScreen, TheScreenIsRegisteredAndOpensOnTheSlotAsked) {
  reset_game_registry();
  for (const GameOp op : {GameOp::open_player_search_screen, GameOp::open_friendly_teams_screen})
    EXPECT_TRUE(game_op_registered(op)) << game_op_name(op);
  open_on(0);
  EXPECT_EQ(session().active_slot(), 0);
  EXPECT_TRUE(shows("Player & Staff Search"));
  EXPECT_TRUE(shows("Players currently on your shortlist"));
  EXPECT_TRUE(shows("6 players found"));
  EXPECT_FALSE(shows("Funds - ")) << "no finances";
  EXPECT_EQ(scout_manager->get_edit_session(seat(0)), &session());
  expect_labels_fit("search_short_list");
  // The tab of the search shown does nothing; another shows its search.
  EXPECT_EQ(use(widget_of(SEARCH_ACT_TAB, 0)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(use(widget_of(SEARCH_ACT_TAB, 2)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(session().active_slot(), 2);
  EXPECT_TRUE(shows("Famous staff and all staff in your region"));
  // Ok writes back and lets the session go; the next screen opens on the search he left.
  EXPECT_EQ(command(SEARCH_ACT_OK), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(scout_manager->get_edit_session(seat(0)), nullptr);
  EXPECT_EQ(scout_manager->get_current_search(seat(0)), 2);
  EXPECT_EQ(screen_object_count(), 0);
}

// The funds: none without a club; a club's available funds, 0 when they are negative.
TEST_F(SearchScreen, FundsShowTheClubsTransferMoneyAndNeverBelowNothing) {
  create_finance();
  open_on(0);
  const int funds = widget_of(SEARCH_ACT_FUNDS, -1);
  ASSERT_GE(funds, 0);
  const std::string text = d().guios[funds].text;
  EXPECT_EQ(text.rfind("Funds - ", 0), 0u) << text;
  const int64_t available = finance->get_club_finance(club)->available_transfer_funds(nullptr, 0);
  if (available <= 0) EXPECT_NE(text.find('0'), std::string::npos) << text;
  EXPECT_EQ(text.find('-', 8), std::string::npos) << "never a negative amount: " << text;
  EXPECT_EQ(event(funds), SCREEN_REDRAW) << "his club's Finances & Info";
  seat(0)->club = -1;
  club->manager = -1;
  reopen(0);
  EXPECT_LT(widget_of(SEARCH_ACT_FUNDS, -1), 0);
  EXPECT_EQ(event(forged(SEARCH_ACT_FUNDS, -1)), SCREEN_REDRAW_AGAIN) << "a forged click opens nothing";
  destroy_finance();
}

// A scout search whose scout left: a grey tab, no scout entries, "No Scout Available".
TEST_F(SearchScreen, AScoutSearchWithoutItsScoutOffersNoAssignment) {
  open_on(3);
  EXPECT_TRUE(has(search_menu(), "Assign Scout"));
  char name[PERSON_NAME_CAPACITY] = "";
  staff_name(scout, name, sizeof name, 1);
  EXPECT_TRUE(shows(std::string("Scout ") + name + " not assigned"));
  scout->club = -1;
  club->scouts[0] = -1;
  reopen(3);
  EXPECT_TRUE(shows("No Scout Available"));
  EXPECT_FALSE(has(search_menu(), "Assign Scout"));
  EXPECT_FALSE(has(search_menu(), "Recall Scout"));
  const int tab = widget_of(SEARCH_ACT_TAB, 3);
  ASSERT_GE(tab, 0);
  EXPECT_EQ(d().guios[tab].colour3, PIXEL_GREY);
  EXPECT_EQ(event(forged(SEARCH_ACT_NATION, club->nation)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(dialog_caption(), "") << "no question for a scout he has not";
}

// Save For only with another manager, its entries only for managers with a password;
// Lock only for a manager with a password, Unlock for a locked search.
TEST_F(SearchScreen, TheFileEntriesFollowTheManagersAndTheirPasswords) {
  open_on(0);
  std::vector<std::string> menu = search_menu();
  EXPECT_FALSE(has(menu, "Save For"));
  EXPECT_FALSE(has(menu, "Lock"));
  EXPECT_TRUE(has(menu, "Save (off)")) << "never loaded or saved";
  EXPECT_TRUE(has(menu, "Reset (off)"));
  human_manager->set_password("mine", seat(0));
  STAFF* other = second_manager(nullptr);
  reopen(1);
  menu = search_menu();
  EXPECT_TRUE(has(menu, "Save Settings For")) << "a quick search's wording";
  EXPECT_TRUE(has(menu, "Lock"));
  char name[PERSON_NAME_CAPACITY] = "";
  staff_name(other, name, sizeof name, 1);
  EXPECT_EQ(menu_of("Save Settings For"), std::vector<std::string>{std::string(name) + " (off)"});
  EXPECT_EQ(event(forged(SEARCH_ACT_SAVE_FOR, other->id)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(browser_code(), 0) << "no password: no Save For";
  human_manager->set_password("theirs", other);
  draw();
  EXPECT_EQ(menu_of("Save Settings For"), std::vector<std::string>{name});
}

// The empty list: a plain View, no pages, no rows.
TEST_F(SearchScreen, AnEmptyListShowsNoViewsAndNoPages) {
  open_on(3);
  EXPECT_TRUE(shows("No players found"));
  const int view = widget_text("View");
  ASSERT_GE(view, 0);
  EXPECT_EQ(d().guios[view].kind, GUIO_LABEL);
  EXPECT_LT(widget(SEARCH_ACT_PAGE_ON), 0);
  EXPECT_EQ(event(forged(SEARCH_ACT_VIEW, SEARCH_VIEW_STATS)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(session().active().view().view_bits & SEARCH_VIEW_BITS, SEARCH_VIEW_GENERAL);
}

// Delete mode: a row asks, anything else leaves it; the removal only of a row drawn.
TEST_F(SearchScreen, DeleteModeAsksForARowAndLeavesOnAnyOtherClick) {
  open_on(0);
  ASSERT_EQ(use(widget(SEARCH_ACT_DELETE_MODE)), SCREEN_REDRAW_AGAIN);
  EXPECT_GE(widget(SEARCH_ACT_CATCH), 0);
  EXPECT_EQ(use(widget(SEARCH_ACT_CATCH)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(SEARCH_SLOT_DELETE_MODE), 0);
  EXPECT_EQ(session().active().result_count(), 6);
  // A person of no row drawn changes nothing.
  use(widget(SEARCH_ACT_DELETE_MODE));
  EXPECT_EQ(event(forged(SEARCH_ACT_REMOVE, club->manager)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(dialog_caption(), "");
  use(widget(SEARCH_ACT_DELETE_MODE));
  ASSERT_EQ(event(widget_of(SEARCH_ACT_REMOVE, listed[2]->id)), SCREEN_REDRAW);
  EXPECT_EQ(dialog_caption(), "Please Confirm");
  char name[PERSON_NAME_CAPACITY] = "";
  staff_name(listed[2], name, sizeof name, 1);
  EXPECT_EQ(dialog_text(), std::string("Delete ") + name + " from the short list ?");
  EXPECT_EQ(answer(DIALOG_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_FALSE(session().active().has_report_on(listed[2]));
  EXPECT_TRUE(shows("5 players found"));
}

// Pages never go below 1 or past the last draw's count; a shrunk list brings the page down.
TEST_F(SearchScreen, PagesStayWithinTheList) {
  for (STAFF* p : others(60, club)) scout_manager->add_to_shortlist(p, seat(0));
  open_on(0);
  const int pages = screen_manager.get_param(SEARCH_SLOT_PAGES);
  ASSERT_GT(pages, 1);
  SEARCH_VIEW& view = session().active().view();
  struct Case {
    int32_t action;
    int page;
  };
  for (const Case c : {Case{SEARCH_ACT_PAGE_BACK, 1}, Case{SEARCH_ACT_PAGE_ON, 2}, Case{SEARCH_ACT_PAGE_ON_10, pages},
                       Case{SEARCH_ACT_PAGE_ON, pages}, Case{SEARCH_ACT_PAGE_BACK_10, 1}}) {
    screen_manager.pending_action = static_cast<int16_t>(c.action);
    EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(+view.page, c.page) << c.action;
  }
  screen_manager.pending_action = 0;
  view.page = 999;
  draw();
  EXPECT_EQ(+view.page, pages) << "a page past the list";
  session().clear_results(1);
  draw();
  EXPECT_EQ(+view.page, 1);
}

// Cancel without changes closes at once; with changes it asks, and No keeps them.
TEST_F(SearchScreen, CancelAsksOnlyWhenSomethingChanged) {
  open_on(0);
  EXPECT_EQ(command(SEARCH_ACT_CANCEL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(screen_object_count(), 0);
  reopen(0);
  session().remove_result(listed[0]);
  draw();
  EXPECT_EQ(command(SEARCH_ACT_CANCEL), SCREEN_REDRAW);
  EXPECT_EQ(dialog_caption(), "Changes Made");
  EXPECT_EQ(answer(DIALOG_NO), 0);
  EXPECT_FALSE(session().active().has_report_on(listed[0]));
  EXPECT_EQ(command(SEARCH_ACT_CANCEL), SCREEN_REDRAW);
  EXPECT_EQ(answer(DIALOG_YES), SCREEN_CLOSE_STACKED);
  EXPECT_TRUE(scout_manager->get_search(0, seat(0))->has_report_on(listed[0])) << "nothing written back";
}

// The end of the turn with the screen open writes the session back.
TEST_F(SearchScreen, TheEndOfTheTurnKeepsTheChanges) {
  open_on(0);
  session().remove_result(listed[1]);
  player_search_screen_turn_end();
  EXPECT_FALSE(scout_manager->get_search(0, seat(0))->has_report_on(listed[1]));
  EXPECT_EQ(scout_manager->get_edit_session(seat(0)), nullptr);
  EXPECT_EQ(screen_object_count(), 0);
}

// ---- files ----

class SearchFiles : public SearchScreen {
 protected:
  // A file of the short list's kind, saved as the manager (locked with the password, when given).
  void write_file(const char* name, const char* password) {
    PLAYER_SEARCH s;
    s.assign_from(*scout_manager->get_search(0, seat(0)));
    s.set_author(seat(0));
    const char* mine = human_manager->get_password(seat(0));
    const std::string saved = mine ? mine : "";
    if (password) {
      human_manager->set_password(password, seat(0));
      s.set_lock(seat(0));
    }
    ASSERT_EQ(s.save_file(file(name).c_str(), 1), 1);
    human_manager->set_password(saved.empty() ? nullptr : "mine", seat(0));
  }
  // The command, its "Not Saved" warning answered Yes, and the file chosen in its browser.
  int choose(int32_t action, const char* path) {
    int r = command(action);
    if (r == SCREEN_REDRAW && dialog_caption().find("Not Saved") != std::string::npos) r = answer(DIALOG_YES);
    if (r != SCREEN_REDRAW || !browser_code()) return r;
    return answer(FILE_BROWSER_CHOSEN, path);
  }
};

// Load, save over and delete a file unlocked, locked with his own password, locked with
// another's: only another's lock refuses, with its creator.
TEST_F(SearchFiles, OnlyAnotherManagersLockRefuses) {
  human_manager->set_password("mine", seat(0));
  write_file("open.pls", nullptr);
  write_file("own.pls", "mine");
  write_file("other.pls", "theirs");
  char creator[PERSON_NAME_CAPACITY + 100] = "";
  staff_name(seat(0), creator, sizeof creator, 1);
  struct Case {
    const char* name;
    bool refused;
  };
  for (const Case c : {Case{"open.pls", false}, Case{"own.pls", false}, Case{"other.pls", true}}) {
    SCOPED_TRACE(c.name);
    reopen(0);
    choose(SEARCH_ACT_LOAD, file(c.name).c_str());
    EXPECT_EQ(dialog_caption(), c.refused ? "Unable To Load" : "");
    if (c.refused) EXPECT_NE(dialog_text().find(std::string("has been locked by ") + creator), std::string::npos) << dialog_text();
    else EXPECT_STREQ(session().active().title(), std::string(c.name).substr(0, std::string(c.name).size() - 4).c_str());
    reopen(0);
    choose(SEARCH_ACT_SAVE_AS, file(c.name).c_str());
    EXPECT_EQ(dialog_caption(), c.refused ? "Unable To Save" : "");
    reopen(0);
    choose(SEARCH_ACT_DELETE_FILE, file(c.name).c_str());
    EXPECT_EQ(dialog_caption(), c.refused ? "Unable To Delete" : "");
    EXPECT_EQ(std::filesystem::exists(os_path(file(c.name).c_str())), c.refused);
  }
  // Without a password every lock refuses.
  write_file("own.pls", "mine");
  human_manager->set_password(nullptr, seat(0));
  reopen(0);
  choose(SEARCH_ACT_LOAD, file("own.pls").c_str());
  EXPECT_EQ(dialog_caption(), "Unable To Load");
}

// Save For leaves a file only the recipient opens; the search keeps its owner's lock.
TEST_F(SearchFiles, SaveForLeavesAFileOnlyTheRecipientOpens) {
  human_manager->set_password("mine", seat(0));
  STAFF* other = second_manager("theirs");
  open_on(0);
  const int entry = widget_of(SEARCH_ACT_SAVE_FOR, other->id);
  ASSERT_GE(entry, 0);
  ASSERT_EQ(event(entry), SCREEN_REDRAW);
  ASSERT_EQ(answer(FILE_BROWSER_CHOSEN, file("for_you.pls").c_str()), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(search_file_locked_against(file("for_you.pls").c_str(), seat(0)));
  EXPECT_FALSE(search_file_locked_against(file("for_you.pls").c_str(), other));
}

// The name proposed: the search's, but none for a short list never loaded or saved; the
// recent entries are disabled for files missing or of another kind.
TEST_F(SearchFiles, ProposedNamesAndRecentEntries) {
  open_on(0);
  ASSERT_EQ(command(SEARCH_ACT_SAVE_AS), SCREEN_REDRAW);
  EXPECT_STREQ(screen_manager.get_param_text(7) ? screen_manager.get_param_text(7) : "", "");
  reopen(1);
  ASSERT_EQ(command(SEARCH_ACT_SAVE_AS), SCREEN_REDRAW);
  EXPECT_STREQ(screen_manager.get_param_text(7), "Player Search");
  write_file("short.pls", nullptr);
  human_manager->add_recent_file(RECENT_FILE_SEARCH, file("short.pls").c_str(), seat(0));
  human_manager->add_recent_file(RECENT_FILE_SEARCH, file("gone.pls").c_str(), seat(0));
  reopen(0);
  std::vector<std::string> menu = search_menu();
  EXPECT_TRUE(has(menu, "1. gone.pls (off)"));
  EXPECT_TRUE(has(menu, "2. short.pls"));
  EXPECT_EQ(event(forged(SEARCH_ACT_RECENT, 0)), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(event(widget_of(SEARCH_ACT_RECENT, 1)), SCREEN_REDRAW);
  EXPECT_EQ(dialog_caption(), "Short List Not Saved");
  EXPECT_EQ(answer(DIALOG_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_STREQ(session().active().title(), "short");
  reopen(1);
  EXPECT_TRUE(has(search_menu(), "1. short.pls (off)")) << "a short list's file for a quick search";
}

// Save writes to the file the search came from (in his folder), not to its name's file:
// a scout assignment may have renamed it.
TEST_F(SearchFiles, SaveWritesToTheFileTheSearchCameFrom) {
  write_file("first.pls", nullptr);
  open_on(0);
  choose(SEARCH_ACT_LOAD, file("first.pls").c_str());
  session().active().set_title("Renamed/..\\elsewhere");
  session().remove_result(listed[0]);
  draw();
  EXPECT_EQ(command(SEARCH_ACT_SAVE), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(dialog_caption(), "");
  SEARCH_DEFINITION header;
  ASSERT_EQ(read_search_file_header(file("first.pls").c_str(), &header, SEARCH_SHORT_LIST), 1);
  // Without a file of its own the name is the path; one that is no safe name is refused.
  reopen(1);
  session().active().set_title("..\\up");
  ASSERT_EQ(command(SEARCH_ACT_SAVE_AS), SCREEN_REDRAW);
  EXPECT_EQ(answer(FILE_BROWSER_CHOSEN, file("..\\up").c_str()), SCREEN_REDRAW);
  EXPECT_EQ(dialog_caption(), "Unable To Save");
  for (const char* bad : {"con", "name.", "trailing ", "a/b"}) {
    std::string path;
    EXPECT_FALSE(search_file_path(bad, dir_.path().c_str(), &path)) << bad;
  }
}

// A new manager's search folder does not exist yet: his first save makes it.
TEST_F(SearchFiles, TheFirstSaveMakesTheSearchFolder) {
  const std::string folder = dir_.path() + "\\searches";
  HUMAN_MANAGER_RECORD* r = human_manager->record(seat(0));
  std::snprintf(r->search_folder, sizeof r->search_folder, "%s", folder.c_str());
  open_on(1);
  ASSERT_EQ(command(SEARCH_ACT_SAVE_AS), SCREEN_REDRAW);
  EXPECT_EQ(answer(FILE_BROWSER_CHOSEN, (folder + "\\first.pls").c_str()), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(dialog_caption(), "");
  EXPECT_TRUE(std::filesystem::exists(os_path((folder + "\\first.pls").c_str())));
}

// Lock asks to save; Yes saves through the browser with the lock; No leaves it as it was.
TEST_F(SearchFiles, ALockChangeTakesEffectWithTheSave) {
  human_manager->set_password("mine", seat(0));
  open_on(0);
  ASSERT_EQ(command(SEARCH_ACT_LOCK), SCREEN_REDRAW);
  EXPECT_EQ(dialog_caption(), "Short List Not Saved");
  EXPECT_EQ(answer(DIALOG_NO), 0);
  EXPECT_FALSE(session().active().has_lock());
  ASSERT_EQ(command(SEARCH_ACT_LOCK), SCREEN_REDRAW);
  ASSERT_EQ(answer(DIALOG_YES), SCREEN_REDRAW);
  ASSERT_EQ(answer(FILE_BROWSER_CHOSEN, file("locked.pls").c_str()), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(session().active().has_lock());
  EXPECT_TRUE(shows("  LOCKED"));
  EXPECT_FALSE(search_file_locked_against(file("locked.pls").c_str(), seat(0)));
  EXPECT_TRUE(search_file_locked_against(file("locked.pls").c_str(), second_manager("theirs")));
}

// ---- the scout ----

class ScoutAssignment : public SearchScreen {
 protected:
  static bool assignment_any() {
    int32_t club_watched = -1, nation = -1, competition = -1, youth = 0;
    int region = 255;
    return session().active().get_assignment(&club_watched, &nation, &region, &competition, &youth) != 0;
  }
};

// A saved search asks "Please Confirm", an unsaved one warns; Yes assigns, renames and
// resets the filters; Recall asks and clears it.
TEST_F(ScoutAssignment, QuestionsForSavedAndUnsavedSearches) {
  open_on(3);
  const int region = widget(SEARCH_ACT_REGION);
  ASSERT_GE(region, 0);
  SEARCH_FILTERS changed;
  changed.set_option(0, 0x8, seat(0));  // goalkeepers
  session().set_filters(changed);
  draw();
  ASSERT_EQ(event(region), SCREEN_REDRAW);
  EXPECT_EQ(dialog_caption(), "Scout Search Not Saved") << "the filters changed it";
  EXPECT_EQ(answer(DIALOG_NO), 0);
  EXPECT_FALSE(assignment_any());
  ASSERT_EQ(event(widget(SEARCH_ACT_REGION)), SCREEN_REDRAW);
  EXPECT_EQ(answer(DIALOG_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(assignment_any());
  EXPECT_TRUE(session().active().filters().is_default()) << "the filters back at their defaults";
  EXPECT_TRUE(has(search_menu(), "Recall Scout"));
  EXPECT_FALSE(has(search_menu(), "Assign Scout"));
  EXPECT_EQ(event(forged(SEARCH_ACT_REGION, 3)), SCREEN_REDRAW_AGAIN) << "only Recall is offered";
  EXPECT_EQ(dialog_caption(), "");
  ASSERT_EQ(command(SEARCH_ACT_RECALL), SCREEN_REDRAW);
  EXPECT_EQ(dialog_caption(), "Please Confirm");
  EXPECT_EQ(answer(DIALOG_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_FALSE(assignment_any());
}

// A club watch on a saved search starts at once: the finder on the League tab of his
// club's nation, the search choosing; the club screen then completes it.
TEST_F(ScoutAssignment, AClubWatchStartsAtOnceOnASavedSearch) {
  open_on(3);
  ASSERT_EQ(command(SEARCH_ACT_SAVE_AS), SCREEN_REDRAW);
  ASSERT_EQ(answer(FILE_BROWSER_CHOSEN, file("watch.pls").c_str()), SCREEN_REDRAW_AGAIN);
  ASSERT_TRUE(session().active().saved());
  ASSERT_EQ(command(SEARCH_ACT_CLUB), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_team_finder_screen);
  // The finder is on top: the search screen's session is the one the scout manager holds.
  SEARCH_EDIT_SESSION* edited = scout_manager->get_edit_session(seat(0));
  ASSERT_NE(edited, nullptr);
  EXPECT_EQ(edited->active().watched_club(), WATCH_CLUB_CHOOSING);
  EXPECT_EQ(screen_manager.get_param(FINDER_SLOT_TAB), FINDER_LEAGUE);
  EXPECT_EQ(screen_manager.get_param(finder_region_slot(FINDER_LEAGUE)), +club->nation);
  EXPECT_EQ(scout_manager->has_free_assignment(seat(0)), 1);
}

// Forged reports: values no entry drew change nothing.
TEST_F(SearchScreen, ForgedReportsChangeNothing) {
  open_on(0);
  const std::vector<uint8_t> before = [] {
    std::vector<uint8_t> b;
    session().active().save_to_save(b);
    return b;
  }();
  struct Case {
    int32_t action, value;
  };
  for (const Case c : {Case{SEARCH_ACT_TAB, 10}, Case{SEARCH_ACT_TAB, -1}, Case{SEARCH_ACT_VIEW, 0x4000},
                       Case{SEARCH_ACT_VIEW, SEARCH_VIEW_SCOUT_REPORT}, Case{SEARCH_ACT_SORT, 0x3},
                       Case{SEARCH_ACT_SORT, static_cast<int32_t>(SEARCH_SORT_REPORT_GOALS)},
                       Case{SEARCH_ACT_SORT_STAT, 1}, Case{SEARCH_ACT_SORT_ATTRIBUTE, 40}, Case{SEARCH_ACT_RECENT, 7},
                       Case{SEARCH_ACT_SAVE, 0}, Case{SEARCH_ACT_UNLOCK, 0}, Case{SEARCH_ACT_LOCK, 0},
                       Case{SEARCH_ACT_SAVE_FOR, seat(0)->id}}) {
    EXPECT_EQ(event(forged(c.action, c.value)), SCREEN_REDRAW_AGAIN) << c.action << " " << c.value;
    EXPECT_EQ(dialog_caption(), "") << c.action;
    EXPECT_EQ(browser_code(), 0) << c.action;
    std::vector<uint8_t> after;
    session().active().save_to_save(after);
    EXPECT_EQ(after, before) << c.action << " " << c.value;
    EXPECT_EQ(session().active_slot(), 0);
  }
}

}  // namespace
