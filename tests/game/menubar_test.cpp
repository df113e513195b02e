// The menu bar: its rows in each mode and for each kind of manager, Continue and the
// network countdown, the notices, and a look at the drawn bar.
#include "menubar_fixture.h"

#include "platform/backend.h"
#include "award/award_manager.h"
#include "news/news.h"
#include "news/news_item.h"
#include "comp/comp.h"
#include "comp/key_nation.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "game/comp_creators.h"
#include "state/game_globals.h"

using menubar_test::calls;

namespace {
// A competition that only stands in a key nation's group.
struct PLAIN_COMP : COMP {
  // This competition has no club and gives no standing, so a test can hang it in a key nation's
  // group with nothing but its record_id set.
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};
}  // namespace

TEST_F(MenubarTest, OutsideAGameTheBarHasNoSeatState) {
  main_menu_opened = 0;  // before the main menu no screen has a seat
  sit(0);
  draw();
  // The whole list is compared, so an extra row at the end would fail as well as a wrong text.
  // bar_rows() drops empty rows at the end only, which makes an empty row in the middle show up
  // too. The version text stands where a running game has its date.
  const std::vector<std::string> want = {std::string("Version\n") + get_version_string(), "<<< | >>>",
                                         "Add\nManager", "Restart\nGame", "Exit\nGame"};
  EXPECT_EQ(bar_rows(), want);
  EXPECT_EQ(state(0)->menu_mode, MENU_MODE_NONE);  // untouched
  EXPECT_EQ(widget(MENU_NEWS), -1);                // no notice button
}

// Manager Status asks for Add Manager while the new game is set up, before the days start.
TEST_F(MenubarTest, AddManagerIsOnFromTheGamesCreation) {
  main_menu_opened = 0;
  sit(0);
  // TearDown() resets game_exists but not game_running, so the test keeps the old value itself and
  // puts it back after the loop. The checks in between are EXPECTs, which do not leave the
  // function, so the restore is reached even when a case fails.
  const uint8_t saved_running = game_running;
  struct Case {
    uint8_t exists, running;
    const char* row;
  };
  // One flag is enough to enable the button: with 0 and 0 it is off, with either one at 1 it is
  // on. The second case stands for the time when game_exists is still 0 but game_running is
  // already 1.
  for (const Case c : {Case{0, 0, "Add\nManager (off)"}, Case{0, 1, "Add\nManager"}, Case{1, 0, "Add\nManager"}}) {
    game_exists = c.exists;
    game_running = c.running;
    draw();
    // The flags are uint8_t, which a stream would print as characters; the casts make a failure
    // show them as digits.
    EXPECT_EQ(bar_rows()[2], c.row) << int(c.exists) << int(c.running);
  }
  game_running = saved_running;
}

TEST_F(MenubarTest, ModeOneWithADialogOpenDisablesRestartAndExit) {
  main_menu_opened = 0;
  // SetUp() already opened the bar as a plain screen. The last argument opens it once more as a
  // dialog on top, and that alone turns the two buttons off, since main_menu_opened = 0 gives the
  // same bar as outside a game.
  ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event, 1), 1);
  draw();
  EXPECT_EQ(bar_rows()[3], "Restart\nGame (off)");
  EXPECT_EQ(bar_rows()[4], "Exit\nGame (off)");
}

TEST_F(MenubarTest, TheGameBarOfAClubManager) {
  sit(0);
  CLUB* club = first_club();
  ASSERT_NE(club, nullptr);
  // Only the manager's side of the job is set here; the club's own manager field stays as loaded.
  // That is enough for the menu's club entries, and run_first_club() is there for tests that need
  // both sides.
  seat(0)->club = club->id;
  draw();
  std::vector<std::string> rows = bar_rows();
  ASSERT_GE(rows.size(), 8u);
  char date[80];
  // The expected date is built with the same call and time slot as the bar's label, so the test
  // does not depend on the date the world starts with.
  current_date.format_weekday_numeric(date, sizeof date, time_slot);
  EXPECT_EQ(rows[0], date);
  EXPECT_EQ(rows[1], "<<< | >>>");
  EXPECT_EQ(rows[2], "Continue\nGame");
  EXPECT_EQ(rows[4], "Competitions");
  EXPECT_EQ(rows[5], "Nations\n& Clubs");
  EXPECT_EQ(rows[6], "Find");
  EXPECT_EQ(rows[7], "Game\nOptions");  // one manager: no Change Player
  EXPECT_EQ(state(0)->menu_mode, MENU_MODE_GAME);
  EXPECT_EQ(state(0)->continue_state, CONTINUE_ENABLED);
  EXPECT_EQ(state(0)->label_text, std::string(date));

  char name[128];
  club_name(club, 0, name, sizeof name, 1, 0);
  // Row 3 carries the manager's own text, which depends on the world's names. It is read from the
  // bar and used as the title to look up, instead of being spelled out. popup() returns an empty
  // list for an unknown title, hence the check before menu[0].
  const std::vector<std::string> menu = popup(rows[3].c_str());
  ASSERT_FALSE(menu.empty());
  EXPECT_EQ(menu[0], std::string(name) + " Squad=2005");
  EXPECT_NE(std::find(menu.begin(), menu.end(), "Board Confidence=1055"), menu.end());
  EXPECT_NE(std::find(menu.begin(), menu.end(), "Resign from Club=1052"), menu.end());
  EXPECT_EQ(std::find(menu.begin(), menu.end(), "FA Confidence=1056"), menu.end());
  EXPECT_EQ(std::find(menu.begin(), menu.end(), "Send Abuse To [sub]"), menu.end());  // alone
  EXPECT_EQ(menu.back(), "Retire=1010");
  const std::vector<std::string> options = popup("Game\nOptions");
  EXPECT_EQ(options.front(), "Save Game=1022");
  EXPECT_EQ(std::find(options.begin(), options.end(), "Chat=1057"), options.end());  // not a network game
  EXPECT_EQ(options.back(), "Exit Game=1026");
}

TEST_F(MenubarTest, ManagerMenusByJob) {
  struct Case {
    const char* name;
    bool club, national;
    std::vector<const char*> present, absent;
  };
  // Entries are written as popup() gives them, text and action joined by "=", so a case fails when
  // either changes. The last case shows that the two jobs add up: a manager with both has both
  // confidence entries.
  const Case cases[] = {
      {"none", false, false, {"News=1001", "Go on Holiday=1007"}, {"Board Confidence=1055", "FA Confidence=1056"}},
      {"club", true, false, {"Board Confidence=1055"}, {"FA Confidence=1056"}},
      {"nation", false, true, {"FA Confidence=1056", "Control All Teams=1075"}, {"Board Confidence=1055"}},
      {"both", true, true, {"FA Confidence=1056", "Board Confidence=1055"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sit(0);
    // The same seat serves all four cases, so both job fields are written on every pass, with -1
    // for no job. Setting only the one in use would carry the club of the second case into the
    // third.
    seat(0)->club = c.club ? first_club()->id : -1;
    seat(0)->national_team = c.national ? first_national_team()->id : -1;
    draw();
    const std::vector<std::string> menu = popup(bar_rows()[3].c_str());
    for (const char* p : c.present) EXPECT_NE(std::find(menu.begin(), menu.end(), p), menu.end()) << p;
    for (const char* a : c.absent) EXPECT_EQ(std::find(menu.begin(), menu.end(), a), menu.end()) << a;
  }
}

TEST_F(MenubarTest, OnHolidayTheBarStoresTheClockAndOffersNoHoliday) {
  sit(0);
  // The holiday has to begin and the clock has to be set before the draw, because it is the
  // drawing of the bar that stores the time: 123456 goes in and the same value is read back.
  human_manager->set_on_holiday(1, seat(0));
  headless::set_clock(123456);
  draw();
  EXPECT_EQ(human_manager->get_holiday_clock(seat(0)), 123456);
  const std::vector<std::string> menu = popup(bar_rows()[3].c_str());
  EXPECT_EQ(std::find(menu.begin(), menu.end(), "Go on Holiday=1007"), menu.end());
  // The catch-all widget turns any click into the return from holiday.
  EXPECT_GE(widget(MENU_HOLIDAY_CLICK), 0);
}

TEST_F(MenubarTest, TwoAndThreeManagersAtOneMachine) {
  sit(0);
  // With front false the first manager stays the owner on screen. The second only becomes a player
  // at this machine through add_seat(), which gives him a seat with no draw or event function.
  HUMAN_MANAGER_RECORD* second = sit(1, false);
  screen_manager.add_seat(nullptr, nullptr, second);
  draw();
  std::vector<std::string> rows = bar_rows();
  ASSERT_GE(rows.size(), 9u);
  EXPECT_EQ(rows[7], "Change\nPlayer");
  EXPECT_EQ(popup("Change\nPlayer").size(), 2u);
  const std::vector<std::string> menu = popup(rows[3].c_str());
  EXPECT_NE(std::find(menu.begin(), menu.end(), "Send Abuse To [sub]"), menu.end());
  // The second is waiting: the notice says so; with a third it counts.
  screen_manager.set_owner_inactive(second, 1);
  // The notice is worked out while the bar is drawn, so each change to the waiting managers needs
  // a new draw before its text can be checked.
  draw();
  EXPECT_STREQ(d().guios[state(0)->notice_widget].text, "Player\nWaiting");
  EXPECT_EQ(d().guios[state(0)->notice_widget].action, MENU_MANAGER_STATUS);
  HUMAN_MANAGER_RECORD* third = sit(2, false);
  screen_manager.add_seat(nullptr, nullptr, third);
  // Both added managers are now inactive while the front one is not. He counts in the total but
  // not among those waiting, which gives 2/3.
  screen_manager.set_owner_inactive(third, 1);
  draw();
  EXPECT_STREQ(d().guios[state(0)->notice_widget].text, "2/3 Players\nWaiting");
  EXPECT_EQ(state(0)->waiting_count, 2);
  EXPECT_EQ(state(0)->waiting_total, 3);
}

TEST_F(MenubarTest, ChatInANetworkGameAndItsNotice) {
  network_game = 1;
  sit(0);
  draw();
  const std::vector<std::string> options = popup("Game\nOptions");
  EXPECT_NE(std::find(options.begin(), options.end(), "Chat=1057"), options.end());
  // The notice is absent from the display list drawn above; the line goes into the log now and
  // shows with the next draw. SetUp() clears the chat logs, so no earlier test's line can raise
  // it.
  add_chat_line(3, "Ann", "Other", "hello");
  draw();
  EXPECT_STREQ(d().guios[state(0)->notice_widget].text, "Chat\nMessage");
  EXPECT_EQ(state(0)->notice_state, NOTICE_CHAT);
}

TEST_F(MenubarTest, ContinueStates) {
  sit(0);
  struct Case {
    const char* name;
    int blocked;
    bool live_match;
    uint8_t state;
    const char* text;
    int32_t action;
  };
  // The three cases cover the button's states. Blocking keeps the text but takes the action away
  // (0), while a live match changes both text and action.
  for (const Case& c : {Case{"continue", 0, false, CONTINUE_ENABLED, "Continue\nGame", MENU_CONTINUE},
                        Case{"blocked", 1, false, CONTINUE_DISABLED, "Continue\nGame", 0},
                        Case{"latest", 0, true, CONTINUE_LATEST_SCORES, "Latest\nScores", MENU_LATEST_SCORES}}) {
    SCOPED_TRACE(c.name);
    // Each pass starts without a match day, so one made for a live match cannot reach another
    // case. The one from the last case is deleted by TearDown(); shown is static and so still
    // exists at that point.
    delete match_day;
    match_day = nullptr;
    static MATCH_DAY_MATCH shown;
    if (c.live_match) {
      match_day = new MATCH_DAY(current_date, 0);
      shown.state = 1;
      match_day->leading_match = &shown;
    }
    // The bar is drawn by hand here because bar_screen_draw() passes 0 as the blocked argument.
    // The display list is emptied first and marked as building only around the call.
    d().reset(1);
    d().building = 1;
    draw_menubar(MENU_MODE_AUTOMATIC, c.blocked);
    d().building = 0;
    const GUIO& g = d().guios[state(0)->continue_widget];
    EXPECT_STREQ(g.text, c.text);
    EXPECT_EQ(g.action, c.action);
    EXPECT_EQ(state(0)->continue_state, c.state);
    EXPECT_EQ(state(0)->continue_blocked, c.blocked);
  }
}

TEST_F(MenubarTest, NetworkCountdownAfterLatestScores) {
  network_game = 1;
  sit(0);
  // The countdown depends on the state left by the previous draw, so it is written before this
  // one. Drawing then finds no live match, turns the button into Continue and starts counting.
  state(0)->continue_state = CONTINUE_LATEST_SCORES;  // coming back from Latest Scores
  headless::set_clock(200000);
  draw();
  // The clock runs in milliseconds and turn_start in whole seconds: 200000 becomes 200.
  EXPECT_EQ(screen_manager.front_seat().turn_start, 200);
  EXPECT_EQ(state(0)->countdown_active, 1);
  EXPECT_STREQ(d().guios[state(0)->continue_widget].text, "5");
  // The event -1 is the idle pass with nothing clicked, and it updates the text in place without a
  // new draw. At 201000 one second has gone and the button shows 4; at 204000 it shows 1. Until
  // the time is up the handler answers 0.
  for (int s = 1; s <= 4; ++s) {
    headless::set_clock(200000 + static_cast<uint32_t>(s) * 1000);
    EXPECT_EQ(handle_menubar_event(-1), 0);
    EXPECT_STREQ(d().guios[state(0)->continue_widget].text, std::to_string(5 - s).c_str());
  }
  // Six seconds after the start the count has run out. The idle pass itself returns what ends the
  // turn, and turn_start goes back to -1, its value when no countdown runs.
  headless::set_clock(206000);
  EXPECT_EQ(handle_menubar_event(-1), SCREEN_CONTINUE);  // the turn ends by itself
  EXPECT_EQ(state(0)->countdown_active, 0);
  EXPECT_EQ(screen_manager.front_seat().turn_start, -1);

  // A left click stops it.
  state(0)->continue_state = CONTINUE_LATEST_SCORES;
  headless::set_clock(300000);
  draw();
  ASSERT_EQ(state(0)->countdown_active, 1);
  // A click also resets turn_start to -1, but it asks for a redraw where running out answers
  // SCREEN_CONTINUE, so the turn does not end.
  EXPECT_EQ(command(MENU_COUNTDOWN_CLICK), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.front_seat().turn_start, -1);
}

TEST_F(MenubarTest, PausedMatchBar) {
  sit(0);
  // The slot state keeps a pointer to this match after the test body returns, until TearDown()
  // destroys the states; a static outlives that.
  static MATCH_DAY_MATCH watched;
  watched.copy.home_id = first_club()->id;
  watched.copy.away_id = first_club()->id + 1;
  watched.minute = 37;
  state(0)->watched_match = &watched;
  state(0)->menu_mode = MENU_MODE_PAUSED;
  // This second screen puts an earlier one in the seat's history. With the automatic mode the
  // stored MENU_MODE_PAUSED then stays in force; once the history is freed below, the same call
  // falls back to the game bar.
  ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
  draw();
  std::vector<std::string> rows = bar_rows();
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0], "37");
  EXPECT_EQ(rows[2], "Paused");
  EXPECT_EQ(rows[5], "Commentary\nSpeed (off)");
  EXPECT_EQ(d().guios[state(0)->notice_widget].action, 0);  // no notice in a paused match
  // Right after the seat's first screen the game bar comes back.
  screen_manager.free_history();
  ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
  draw();
  EXPECT_EQ(state(0)->menu_mode, MENU_MODE_GAME);
}

TEST_F(MenubarTest, TheBarAsDrawn) {
  sit(0);
  seat(0)->club = first_club()->id;
  HUMAN_MANAGER_RECORD* second = sit(1, false);
  screen_manager.add_seat(nullptr, nullptr, second);
  screen_manager.set_owner_inactive(second, 1);
  draw();
  shot("menubar_game");
  // The bar's picture fills its strip and the rows lie over it.
  EXPECT_NE(back_buffer[300 * SCREEN_WIDTH + 2], back_buffer[300 * SCREEN_WIDTH + 200]);
  const GUIO& cont = d().guios[state(0)->continue_widget];
  EXPECT_GE(cont.x0, 5);
  EXPECT_LE(cont.x1, 85);
  EXPECT_GT(cont.y1, cont.y0);
  // A pop-up opens to the right of the bar.
  const int opener = widget_text("Game\nOptions");
  // widget_text() gives a negative index when nothing matches, and the index is used on the
  // display list right below.
  ASSERT_GE(opener, 0);
  // The menu is opened directly, without a click, and the redraw has to follow so that it is in
  // the picture. Its left edge may lie up to 10 pixels inside the bar.
  d().areas[d().guios[opener].menu].open_menu();
  d().redraw();
  shot("menubar_game_options");
  EXPECT_GE(d().areas[d().guios[opener].menu].x0, MENUBAR_WIDTH - 10);
}

TEST_F(MenubarTest, MoreThanSixteenKeyNationsGoOnTwoPages) {
  // The keys world has every key nation.
  load_keys_world();
  PLAIN_COMP comp;
  comp.record_id = 0;
  COMP* one[1] = {&comp};
  // The nation groups get the world's nations, as many as it has.
  int nations = 0;
  // The loop below gives some groups another nation, so the original values are kept and written
  // back at the end.
  int32_t kept[KEY_NATION_GROUPS];
  for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
    KEY_NATION& k = key_nations[g];
    kept[g] = k.nation;
    k.comp_count = 1;
    k.comps = one;
    // Groups below NATIONLESS_GROUPS are left without a nation. A later one that has no record
    // takes the nation at its own offset, so group NATIONLESS_GROUPS + 3 gets nation 3, or -1 when
    // the world has no nation that far.
    if (g >= NATIONLESS_GROUPS && !k.nation_record()) k.nation = g - NATIONLESS_GROUPS < db_nation_count ? g - NATIONLESS_GROUPS : -1;
    if (NATION* n = k.nation_record()) {
      n->activity |= NATION_SELECTED;
      ++nations;
    }
  }
  ASSERT_GT(nations, 16) << "the tiny world has too few nations";
  draw();
  for (const char* menu : {"League", "Non-League"}) {
    SCOPED_TRACE(menu);
    // An entry may be drawn after a margin of five spaces for its mark. The text is looked up with
    // the margin first and without it if that fails.
    const int entry = widget_text((std::string("     ") + menu).c_str()) >= 0
                          ? widget_text((std::string("     ") + menu).c_str())
                          : widget_text(menu);
    ASSERT_GE(entry, 0);
    const int16_t sub = d().guios[entry].menu;
    std::vector<std::string> pages;
    int entries = 0;
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      // The pages are the direct children of the sub-menu. The nations lie one level deeper, in
      // the pages' own menus, so they are counted by their action over the whole display list; the
      // total must match the nations selected above.
      if (g.parent == sub) pages.push_back(std::string(g.text).substr(std::string(g.text).find_first_not_of(' ')));
      if (g.action == (std::string(menu) == "League" ? MENU_LEAGUE : MENU_NON_LEAGUE)) ++entries;
    }
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].rfind("Nations A-", 0), 0u) << pages[0];
    EXPECT_EQ(pages[1].substr(pages[1].size() - 2), "-Z") << pages[1];
    EXPECT_EQ(entries, nations);
  }
  // A look at the League menu's pages.
  const int nations_clubs = widget_text("Nations\n& Clubs");
  ASSERT_GE(nations_clubs, 0);
  AREA& popup_area = d().areas[d().guios[nations_clubs].menu];
  popup_area.open_menu();
  // The first text with "League" could be Non-League, hence the second search for "Non". The
  // picture needs three levels open at once: each menu is drawn before the one below it is opened,
  // and only the first page is unfolded.
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].parent == popup_area.index && std::string(d().guios[i].text).find("League") != std::string::npos &&
        std::string(d().guios[i].text).find("Non") == std::string::npos) {
      AREA& league = d().areas[d().guios[i].menu];
      d().redraw();
      league.open_menu();
      for (int j = 0; j < d().guio_count; ++j)
        if (d().guios[j].parent == league.index) {
          d().redraw();
          d().areas[d().guios[j].menu].open_menu();
          break;
        }
      break;
    }
  shot("menubar_league_pages");
  // The Competitions menu splits its nations the same way.
  const std::vector<std::string> competitions = popup("Competitions");
  EXPECT_NE(std::find_if(competitions.begin(), competitions.end(),
                         [](const std::string& e) { return e.rfind("Nations A-", 0) == 0; }),
            competitions.end());
  // The groups point at comp and one, which live in this function. They are cleared before it
  // returns, so that no table entry keeps an address that is gone.
  for (int g = 0; g < KEY_NATION_GROUPS; ++g) {
    key_nations[g].comp_count = 0;
    key_nations[g].comps = nullptr;
    key_nations[g].nation = kept[g];
  }
}

// The Competitions menu's groups end with their awards: the World Cup's and the
// internationals' before the FIFA rankings, Europe's before the coefficients, and a nation
// with awards after its competitions; each entry is the award screen's link with the
// group's first award.
TEST_F(MenubarTest, TheCompetitionsMenuOpensEachGroupsAwards) {
  load_keys_world();
  db_nations[idx::ENGLAND].activity |= NATION_SELECTED;
  PLAIN_COMP comp;
  comp.record_id = 0;
  COMP* one[1] = {&comp};
  const int england_group = get_key_nation_index(&db_nations[idx::ENGLAND]);
  // The braces make every element an int, since the loop's list needs a single type and
  // england_group is a plain int.
  for (const int g : {int{GROUP_WORLD_CUP}, int{GROUP_OTHER_INTERNATIONALS}, int{GROUP_EUROPEAN_CLUBS}, england_group}) {
    key_nations[g].comp_count = 1;
    key_nations[g].comps = one;
  }
  // The award entries are filled from award_manager during the draw, so it must exist by then.
  // This test also destroys it.
  create_award_manager();
  draw();
  // The entries of a group's sub-menu, as popup() gives a menu's.
  auto trimmed = [](const char* text) {
    std::string t = text;
    t.erase(0, t.find_first_not_of(' '));
    return t;
  };
  // popup() leaves out user_value2, which holds the award an entry leads to, so this lambda writes
  // "text=action/value". The first widget with that title and a menu is taken. An unknown title
  // gives an empty list, which the size checks catch before anything is indexed from the end.
  auto group = [&](const char* title) {
    std::vector<std::string> out;
    int16_t menu = -1;
    for (int i = 0; i < d().guio_count && menu < 0; ++i)
      if (d().guios[i].menu >= 0 && trimmed(d().guios[i].text) == title) menu = d().guios[i].menu;
    for (int i = 0; menu >= 0 && i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent != menu) continue;
      out.push_back(g.style == 0x1000010 ? "-" : trimmed(g.text) + "=" + std::to_string(g.action) + "/" + std::to_string(g.user_value2));
    }
    return out;
  };
  auto first_award = [](int32_t slot) { return award_manager->get_group(slot)->first_award()->award_record; };
  const std::string fifa = "FIFA Rankings=" + std::to_string(MENU_FIFA_RANKINGS) + "/-1";
  std::vector<std::string> world = group("World Cup");
  ASSERT_GE(world.size(), 3u);
  // The group is checked from its end, so the competitions in front do not matter. The rankings
  // entry carries -1 because it leads to no award.
  EXPECT_EQ((std::vector<std::string>(world.end() - 3, world.end())),
            (std::vector<std::string>{"-", "Awards=2004/" + std::to_string(first_award(0)), fifa}));
  EXPECT_EQ(first_award(0), idx::WORLD_CUP_GOLDEN_BOOT);
  std::vector<std::string> international = group("International");
  ASSERT_GE(international.size(), 3u);
  EXPECT_EQ(international[international.size() - 2], "Awards=2004/" + std::to_string(idx::FIFA_WORLD_PLAYER_OF_THE_YEAR));
  std::vector<std::string> england = group(db_nations[idx::ENGLAND].name);
  ASSERT_GE(england.size(), 2u);
  EXPECT_EQ(england.back(), "Awards=2004/" + std::to_string(idx::ENGLISH_PLAYERS_PLAYER_OF_THE_YEAR));
  destroy_award_manager();
  for (const int g : {int{GROUP_WORLD_CUP}, int{GROUP_OTHER_INTERNATIONALS}, int{GROUP_EUROPEAN_CLUBS}, england_group}) {
    key_nations[g].comp_count = 0;
    key_nations[g].comps = nullptr;
  }
}

TEST_F(MenubarTest, UnreadNewsShowsTheNoticeAndComesFirstAtTheEndOfATurn) {
  sit(0);
  create_news();
  ASSERT_NE(news, nullptr);
  NEWS_ITEM item{};
  item.type = 5001;
  ASSERT_EQ(news->add_for_manager(&item, seat(0)), 1);
  draw();
  EXPECT_STREQ(d().guios[state(0)->notice_widget].text, "You Have\nNews");
  EXPECT_EQ(d().guios[state(0)->notice_widget].action, MENU_NEWS);
  EXPECT_EQ(state(0)->notice_state, NOTICE_NEWS);
  calls().clear();
  // With unread news Continue does not end the turn: it opens the news and asks for a redraw. The
  // recorder notes the operation's name, then its value, here the manager's id, then the further
  // arguments, three zeros. The log was emptied just before, so the comparison also proves that
  // nothing else was opened.
  EXPECT_EQ(command(MENU_CONTINUE), SCREEN_REDRAW);
  EXPECT_EQ(calls(), std::vector<std::string>{"open_news_screen " + std::to_string(seat(0)->id) + " 0 0 0"});
  // Over a dialog the notice stays empty.
  ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event, 1), 1);
  draw();
  EXPECT_EQ(state(0)->notice_state, NOTICE_NONE);
  EXPECT_STREQ(d().guios[state(0)->notice_widget].text, "");
  destroy_news();
}

TEST_F(MenubarTest, TheStatusLabelTogglesBetweenTheDateAndTheMatchesOfTheDay) {
  sit(0);
  char date[80];
  current_date.format_weekday_numeric(date, sizeof date, time_slot);
  static MATCH_DAY_MATCH watched;
  // Both sides are the same club, so the expected text can be built from one name.
  watched.copy.home_id = first_club()->id;
  watched.copy.away_id = first_club()->id;
  char home[128];
  club_name(first_club(), 0, home, sizeof home, 1, 0);
  const std::string match = std::string(home) + " v\n" + home;
  struct Case {
    const char* name;
    int toggle, total, finished, background;
    bool watching;
    std::string want;
  };
  // Progress shows only while matches are played in the background and some are open: 1 of 4
  // finished gives 25%. With no matches counted it is 0%, not a division by zero. At 4 of 4 the
  // label moves on to the watched match, and with the toggle at 0 the date wins over everything.
  const Case cases[] = {
      {"date", 0, 0, 0, 0, false, date},
      {"progress", 1, 4, 1, 1, false, "Updating\n25%"},
      {"no matches counted", 1, 0, 0, 1, false, "Updating\n0%"},
      {"all done", 1, 4, 4, 1, true, match},
      {"watched", 1, 0, 0, 0, true, match},
      {"toggle off", 0, 4, 1, 1, true, date},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete match_day;
    match_day = new MATCH_DAY(current_date, time_slot);
    match_day->match_count = c.total;
    match_day->finished = c.finished;
    background_play = c.background;
    state(0)->watched_match = c.watching ? &watched : nullptr;
    char text[SLOT_LABEL_TEXT_SIZE];
    menubar_status_text(text, sizeof text, c.toggle);
    EXPECT_EQ(std::string(text), c.want);
  }
  // The idle refresh flips the label once a second and sends only a change.
  state(0)->watched_match = &watched;
  // The last case left a match day with 1 of 4 finished and background play on, which would make
  // the label read "Updating". Turning it off leaves the watched match as the text to alternate
  // with the date.
  background_play = 0;
  headless::set_clock(700000);
  draw();
  EXPECT_STREQ(d().guios[state(0)->label_widget].text, date);
  // One and a half seconds after the draw is past the one-second step but short of a second one,
  // so the label flips exactly once, from the date to the match.
  headless::set_clock(701500);
  EXPECT_EQ(handle_menubar_event(-1), 0);
  EXPECT_EQ(d().guios[state(0)->label_widget].text, match);
  EXPECT_EQ(state(0)->label_text, match);
  state(0)->watched_match = nullptr;
}
