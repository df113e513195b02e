// The new-game set-up screens, Manager Status with its resume dialogs, and adding a human
// manager up to his taking control, over the tiny world on a headless screen.
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "database/db_world_files.h"
#include "database/index_globals.h"
#include "database/name_record.h"
#include "database/non_player.h"
#include "game/comp_creators.h"
#include "game/day_loop.h"
#include "game/file_screens.h"
#include "game/game.h"
#include "game/menubar.h"
#include "game/message_dialogs.h"
#include "game/seat_screens.h"
#include "game/setup.h"
#include "game/setup_screens.h"
#include "menubar_fixture.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "platform/language.h"
#include "platform/settings.h"
#include "screens/club_actions.h"
#include "screens/club_screens.h"
#include "screens/match_screens.h"
#include "state/game_globals.h"

namespace {

int32_t g_memory_mb = 1000;

class SetupScreensTest : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    // The keys world with five pyramids of the north and east: its key nations have their
    // competitions' creators, and England and those five the clubs their leagues need.
    destroy_human_manager();
    free_world_database();
    {
      LoadBoxes boxes;
      ASSERT_EQ(load_database(built_world(dir, world_name(), world_recipe()).c_str(), 0), 1);
    }
    for (int s = 0; s < 16; ++s) seat(s)->seat_state = SEAT_FREE;
    ASSERT_TRUE(create_human_manager());
    register_comp_hooks();
    create_key_nation_table();
    g_memory_mb = 1000;
    set_resource_probes({nullptr, [] { return g_memory_mb; }});
    game_exists = 0;
    for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].activity = 0;
    leagues_in_use = selected_leagues = 0;
    start_nation = -1;
    create_manager_manager();
    set_message_box_sink(MessageBoxSink::record);
    recorded_message_boxes().clear();
  }
  virtual const char* world_name() const { return "north_east"; }
  virtual const char* world_recipe() const { return "north_east.txt"; }
  void TearDown() override {
    set_message_box_sink(MessageBoxSink::interactive);
    destroy_manager_manager();
    set_resource_probes({});
    MenubarTest::TearDown();
  }
  // The key nations that can be chosen (the world holds what their leagues need), in
  // table order.
  static std::vector<NATION*> choosable() {
    std::vector<NATION*> out;
    for (const KEY_NATION& k : key_nations)
      if (k.nation_record() && k.create_comps && !group_world_shortfall(k, false).division)
        out.push_back(k.nation_record());
    return out;
  }
  // Those of them with a club a manager can take: a nation whose leagues are not built yet
  // asks nothing of the world and may hold none.
  static std::vector<NATION*> manageable() {
    std::vector<NATION*> out;
    for (NATION* n : choosable())
      for (int32_t c = 0; c < db_club_count; ++c)
        if (db_clubs[c].nation == n->id && !is_national_team(&db_clubs[c])) {
          out.push_back(n);
          break;
        }
    return out;
  }
  static bool message_open(const char* caption) {
    return current_draw() == message_draw && screen_manager.get_param_text(1) &&
           std::string(screen_manager.get_param_text(1)) == caption;
  }
  static void set_name(STAFF* p, int which, const char* text) {
    NAME_RECORD* n = which == 0 ? first_name_at(p->first_name) : second_name_at(p->second_name);
    ASSERT_NE(n, nullptr);
    std::snprintf(n->text, sizeof n->text, "%s", text);
  }
  // Starts adding a manager at the front seat; his person.
  STAFF* start_adding() {
    screen_manager.seats[0][0].owner = nullptr;
    EXPECT_EQ(add_human_manager(), 1);
    return menubar_owner();
  }
};

TEST_F(SetupScreensTest, LeagueLimitFollowsFreeMemory) {
  EXPECT_EQ(league_limit(200), 28);
  EXPECT_EQ(league_limit(6), 1);
  EXPECT_EQ(league_limit(112), 16);
  const std::vector<NATION*> nations = choosable();
  ASSERT_GE(nations.size(), 2u);
  g_memory_mb = 6;
  EXPECT_EQ(apply_league_action(LEAGUE_NATION, nations[0]), 1);
  EXPECT_EQ(apply_league_action(LEAGUE_NATION, nations[1]), 0);
  ASSERT_EQ(recorded_message_boxes().size(), 1u);
  EXPECT_EQ(recorded_message_boxes()[0].caption, "Not enough memory");
  EXPECT_EQ(+nations[1]->activity, 0);
  EXPECT_EQ(leagues_in_use, 1);
  // The extra division of a nation not in use changes nothing when memory refuses it.
  EXPECT_EQ(apply_league_action(LEAGUE_EXTRA_DIVISION, nations[1]), 0);
  EXPECT_EQ(+nations[1]->activity, 0);
  ScopedCommandLine unchecked{"-dontcheckram"};
  EXPECT_EQ(apply_league_action(LEAGUE_BACKGROUND, nations[1]), 1);
  EXPECT_EQ(leagues_in_use, 2);
}

// Each action from a starting state: the flags after it, both counts and the start nation.
TEST_F(SetupScreensTest, LeagueActionsTable) {
  const std::vector<NATION*> n = choosable();
  ASSERT_GE(n.size(), 2u);
  struct Case {
    const char* name;
    uint8_t a0, a1;  // flags of the first two nations before
    int start;       // start nation before: 0, 1 or -1
    int32_t action;
    int on;          // which nation the action is on
    uint8_t want0, want1;
    int want_start;
  };
  const uint8_t S = NATION_SELECTED, B = NATION_BACKGROUND, X = NATION_EXTRA_DIVISION;
  const Case cases[] = {
      {"12 selects a free nation", 0, 0, -1, LEAGUE_NATION, 0, S, 0, 0},
      {"12 frees the start nation and re-picks", S, S, 0, LEAGUE_NATION, 0, 0, S, 1},
      {"13 promotes background", B, 0, -1, LEAGUE_SELECTED, 0, S, 0, 0},
      {"13 deselects", S, S, 1, LEAGUE_SELECTED, 1, S, 0, 0},
      {"14 backgrounds a free nation", 0, 0, -1, LEAGUE_BACKGROUND, 0, B, 0, -1},
      {"14 demotes the start nation", S, S, 0, LEAGUE_BACKGROUND, 0, B, S, 1},
      {"14 frees background", B, 0, -1, LEAGUE_BACKGROUND, 0, 0, 0, -1},
      {"56 selects with the division", 0, 0, -1, LEAGUE_EXTRA_DIVISION, 0, S | X, 0, 0},
      {"56 again keeps the nation", S | X, 0, 0, LEAGUE_EXTRA_DIVISION, 0, S, 0, 0},
      {"11 clears all", S, B, 0, LEAGUE_DESELECT_ALL, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].activity = 0;
    n[0]->activity = c.a0;
    n[1]->activity = c.a1;
    leagues_in_use = (c.a0 ? 1 : 0) + (c.a1 ? 1 : 0);
    selected_leagues = (c.a0 & S ? 1 : 0) + (c.a1 & S ? 1 : 0);
    start_nation = c.start < 0 ? -1 : n[static_cast<std::size_t>(c.start)]->id;
    EXPECT_EQ(apply_league_action(c.action, n[static_cast<std::size_t>(c.on)]), 1);
    EXPECT_EQ(+n[0]->activity, +c.want0);
    EXPECT_EQ(+n[1]->activity, +c.want1);
    EXPECT_EQ(leagues_in_use, (c.want0 ? 1 : 0) + (c.want1 ? 1 : 0));
    EXPECT_EQ(selected_leagues, (c.want0 & S ? 1 : 0) + (c.want1 & S ? 1 : 0));
    EXPECT_EQ(start_nation, c.want_start < 0 ? -1 : +n[static_cast<std::size_t>(c.want_start)]->id);
  }
  // 10 selects every choosable nation, background ones included, and ignores the limit.
  for (int32_t i = 0; i < db_nation_count; ++i) db_nations[i].activity = 0;
  n[1]->activity = B;
  leagues_in_use = 1;
  selected_leagues = 0;
  start_nation = -1;
  g_memory_mb = 6;
  EXPECT_EQ(apply_league_action(LEAGUE_SELECT_ALL, nullptr), 1);
  EXPECT_EQ(selected_leagues, static_cast<int32_t>(n.size()));
  EXPECT_EQ(leagues_in_use, static_cast<int32_t>(n.size()));
  EXPECT_EQ(+n[1]->activity, +S);
  EXPECT_EQ(start_nation, +n[0]->id);
}

TEST_F(SetupScreensTest, SelectAllOfferedWithMemoryAndFewSelected) {
  ASSERT_EQ(screen_manager.open_screen(draw_league_selection, league_selection_event), 1);
  struct Case {
    int32_t memory;
    int32_t selected;
    bool offered;
  } cases[] = {{112, 0, true}, {111, 0, false}, {1000, 14, true}, {1000, 15, false}};
  for (const Case& c : cases) {
    g_memory_mb = c.memory;
    selected_leagues = c.selected;
    draw();
    EXPECT_EQ(widget(LEAGUE_SELECT_ALL) >= 0, c.offered) << c.memory << " MB, " << c.selected;
  }
  selected_leagues = 0;
  apply_league_action(LEAGUE_NATION, choosable()[0]);
  draw();
  shot("league_selection");
  EXPECT_GE(widget(LEAGUE_DESELECT_ALL), 0);
}

// Each row says its state in words, not by its colours alone.
TEST_F(SetupScreensTest, LeagueRowsSayTheirStateInWords) {
  ASSERT_EQ(screen_manager.open_screen(draw_league_selection, league_selection_event), 1);
  const std::vector<NATION*> n = choosable();
  ASSERT_GE(n.size(), 2u);
  apply_league_action(LEAGUE_NATION, n[0]);
  apply_league_action(LEAGUE_BACKGROUND, n[1]);
  draw();
  EXPECT_GE(widget_text(("  " + std::string(n[0]->name) + " (Selected)").c_str()), 0);
  EXPECT_GE(widget_text(("  " + std::string(n[1]->name) + " (Background)").c_str()), 0);
  apply_league_action(LEAGUE_NATION, n[1]);
  draw();
  EXPECT_GE(widget_text(("  " + std::string(n[1]->name)).c_str()), 0);
  // The extra lower divisions say whether they are played.
  char label[60];
  for (NATION* m : n) {
    if (!get_lower_division_label(m, label, sizeof label)) continue;
    EXPECT_GE(widget_text((std::string(label) + ": No").c_str()), 0);
    apply_league_action(LEAGUE_EXTRA_DIVISION, m);
    draw();
    EXPECT_GE(widget_text((std::string(label) + ": Yes").c_str()), 0);
    break;
  }
}

// Every label of the set-up screens fits its widget in both font settings.
TEST_F(SetupScreensTest, EveryLabelFitsInEitherFontSetting) {
  const std::vector<NATION*> n = choosable();
  ASSERT_GE(n.size(), 2u);
  apply_league_action(LEAGUE_NATION, n[0]);
  apply_league_action(LEAGUE_BACKGROUND, n[1]);
  for (NATION* m : n)
    if (m->activity) m->activity |= NATION_EXTRA_DIVISION;
  ASSERT_EQ(screen_manager.open_screen(draw_league_selection, league_selection_event), 1);
  expect_labels_fit("league_selection");
  ASSERT_EQ(screen_manager.open_screen(draw_start_season, start_season_event), 1);
  expect_labels_fit("start_season");
}

// The keys world holds too few Scottish clubs for the premier division: Scotland is not
// put in use by any action, and its row says why in words instead of offering buttons.
TEST_F(SetupScreensTest, ANationTheWorldCannotFillIsNotOfferedAndSaysWhy) {
  NATION* scotland = nation_at(idx::SCOTLAND);
  ASSERT_NE(scotland, nullptr);
  for (int32_t action : {LEAGUE_NATION, LEAGUE_SELECTED, LEAGUE_BACKGROUND, LEAGUE_EXTRA_DIVISION}) {
    EXPECT_EQ(apply_league_action(action, scotland), 0) << action;
    EXPECT_EQ(+scotland->activity, 0) << action;
  }
  EXPECT_EQ(apply_league_action(LEAGUE_SELECT_ALL, nullptr), 1);
  EXPECT_EQ(+scotland->activity, 0);
  apply_league_action(LEAGUE_DESELECT_ALL, nullptr);
  ASSERT_EQ(screen_manager.open_screen(draw_league_selection, league_selection_event), 1);
  draw();
  std::vector<std::string> row;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guio_object(i) == scotland->id) {
      EXPECT_EQ(d().guios[i].action, 0) << d().guios[i].text;
      row.push_back(d().guios[i].text);
    }
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[1], "TOO FEW CLUBS");
  EXPECT_EQ(row[2].substr(row[2].size() - 3), "/12") << row[2];
  EXPECT_EQ(row[3], comp_at(idx::SCOTTISH_PREMIER_DIVISION)->short_name);
  shot("league_selection_incomplete");
}

TEST_F(SetupScreensTest, StartSeasonLabels) {
  KEY_NATION k;
  k.nation = choosable()[0]->id;
  char text[60];
  const std::string name = choosable()[0]->short_name;
  k.two_year_season = 1;
  k.creation_year = 2000;
  start_season_label(k, text, sizeof text);
  EXPECT_EQ(std::string(text), name + " 00/01");
  k.creation_year = 2009;
  start_season_label(k, text, sizeof text);
  EXPECT_EQ(std::string(text), name + " 09/10");
  k.two_year_season = 0;
  start_season_label(k, text, sizeof text);
  EXPECT_EQ(std::string(text), name + " 2009");
}

TEST_F(SetupScreensTest, NextWithNoneRedrawsAndTwoOpenTheStartSeason) {
  ASSERT_EQ(screen_manager.open_screen(draw_league_selection, league_selection_event), 1);
  draw();
  EXPECT_EQ(command(SCREEN_FORWARD), 0) << "Next is greyed and answers nothing without a nation";
  const std::vector<NATION*> n = choosable();
  apply_league_action(LEAGUE_NATION, n[0]);
  apply_league_action(LEAGUE_NATION, n[1]);
  draw();
  EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_start_season);
  draw();
  shot("start_season");
  const int w = widget(START_SEASON_NATION);
  ASSERT_GE(w, 0);
  EXPECT_EQ(event(w), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(start_nation, d().guio_object(w));
}

TEST_F(SetupScreensTest, ReadOnlyViewKeepsHumanNationsAndTheOnlySelected) {
  const std::vector<NATION*> n = manageable();
  ASSERT_GE(n.size(), 2u);
  apply_league_action(LEAGUE_NATION, n[0]);
  game_exists = 1;
  ASSERT_EQ(screen_manager.open_screen(draw_league_selection, league_selection_event), 1);
  draw();
  EXPECT_LT(widget(LEAGUE_BACKGROUND), 0) << "the only selected nation stays selected";
  EXPECT_LT(widget(LEAGUE_NATION), 0);
  apply_league_action(LEAGUE_NATION, n[1]);
  draw();
  EXPECT_GE(widget(LEAGUE_BACKGROUND), 0);
  // A human manager at a club of the first nation keeps it selected.
  CLUB* club = nullptr;
  for (int32_t c = 0; c < db_club_count && !club; ++c)
    if (db_clubs[c].nation == n[0]->id && !is_national_team(&db_clubs[c])) club = &db_clubs[c];
  ASSERT_NE(club, nullptr);
  sit(0);
  appoint_human_manager(seat(0), club);
  draw();
  int demotable = 0;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == LEAGUE_BACKGROUND) {
      ++demotable;
      EXPECT_NE(d().guio_object(i), +n[0]->id);
    }
  EXPECT_EQ(demotable, 1);
}

TEST_F(SetupScreensTest, DefaultNationalityByLanguage) {
  EXPECT_EQ(default_nationality(0), idx::ENGLAND);
  EXPECT_EQ(default_nationality(1), idx::UNITED_STATES);
  EXPECT_EQ(default_nationality(10), idx::SWEDEN);
  EXPECT_EQ(default_nationality(42), idx::ENGLAND);
  const int language = current_language;
  current_language = 1;
  STAFF* p = start_adding();
  current_language = language;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(+p->nationality, idx::UNITED_STATES);
  EXPECT_EQ(+p->seat_state, +SEAT_BEING_CREATED);
}

TEST_F(SetupScreensTest, EnterNameMessages) {
  struct Case {
    const char* first;
    const char* second;
    const char* caption;
  } cases[] = {{"", "", "Names Are Blank"},
               {"", "Smith", "First Name Is Blank"},
               {"Jo", "", "Second Name Is Blank"}};
  STAFF* p = start_adding();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(current_draw(), draw_enter_name);
  for (const Case& c : cases) {
    set_name(p, 0, c.first);
    set_name(p, 1, c.second);
    draw();
    EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW);
    EXPECT_TRUE(message_open(c.caption)) << c.caption;
    close_top();
  }
  set_name(p, 0, "Jo");
  set_name(p, 1, "Smith");
  draw();
  shot("enter_name");
}

// What a player types lands in the field's bound buffer.
void type_into(int widget_index, const char* text) {
  GUIO& g = screen_manager.local_display.guios[widget_index];
  ASSERT_NE(g.bound_text, nullptr);
  std::snprintf(g.bound_text, g.bound_capacity, "%s", text);
}

TEST_F(SetupScreensTest, PasswordMustBeRetypedAndIsKeptAsItsDigest) {
  STAFF* p = start_adding();
  ASSERT_NE(p, nullptr);
  set_name(p, 0, "Jo");
  set_name(p, 1, "Smith");
  draw();
  type_into(widget(NAME_PASSWORD_TYPED), "Secret");
  EXPECT_EQ(command(NAME_PASSWORD_TYPED), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(0), 3) << "the cursor moves to the re-type field";
  draw();
  ASSERT_GE(widget_text("Secret"), 0);
  int masked = 0;
  for (int i = 0; i < d().guio_count; ++i) masked += (d().guios[i].kind & GUIO_EDIT_MASK) ? 1 : 0;
  EXPECT_EQ(masked, 2) << "the password and its re-type show stars";
  shot("enter_name_password");
  EXPECT_TRUE(d().guios[widget_text("Secret")].kind & GUIO_EDIT_MASK);
  // Not re-typed: a mismatch, and the typed text is gone.
  EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW);
  EXPECT_TRUE(message_open("Passwords Don't Match"));
  close_top();
  EXPECT_EQ(screen_manager.get_param(0), 2);
  draw();
  EXPECT_LT(widget_text("Secret"), 0);
  type_into(widget(NAME_PASSWORD_TYPED), "Secret");
  command(NAME_PASSWORD_TYPED);
  draw();
  // The re-type row is the last edit field.
  int retype = -1;
  for (int i = 0; i < d().guio_count; ++i)
    if ((d().guios[i].kind & GUIO_EDIT) && d().guios[i].action == 0 && d().guios[i].y0 > 400) retype = i;
  ASSERT_GE(retype, 0);
  type_into(retype, "Secret");
  EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_select_nationality);
  const char* stored = human_manager->get_password(p);
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(is_protected_password(stored));
  EXPECT_EQ(std::string(stored), protect_password("Secret"));
  EXPECT_EQ(human_manager->get_password_entry(p)[0], 0);
  draw();
  shot("select_nationality");
  EXPECT_LT(widget_text("Secret"), 0);
}

// The names and passwords typed in the window, Tab from field to field: one click on Next
// after a wrong re-type tells the player at once.
TEST_F(SetupScreensTest, AWrongRetypeTypedInTheWindowIsToldAtTheFirstClick) {
  STAFF* p = start_adding();
  ASSERT_NE(p, nullptr);
  draw();
  for (const char* typed : {"Jo", "Smith", "Secret"}) {
    headless::text(typed);
    headless::key(SDLK_TAB);
  }
  EXPECT_EQ(read_input(), 0);
  EXPECT_STREQ(first_name_at(p->first_name)->text, "Jo");
  EXPECT_STREQ(second_name_at(p->second_name)->text, "Smith");
  EXPECT_EQ(screen_manager.get_param(0), 3) << "the re-type field is in edit";
  headless::text("Sekret");
  const GUIO& next = d().guios[widget(SCREEN_FORWARD)];
  headless::left_click((next.x0 + next.x1) / 2, (next.y0 + next.y1) / 2);
  read_input();
  EXPECT_TRUE(message_open("Passwords Don't Match"));
}

TEST_F(SetupScreensTest, CancelOnOneSeatLeavesNoHalfMadeManager) {
  STAFF* p = start_adding();
  ASSERT_NE(p, nullptr);
  draw();
  EXPECT_EQ(command(NAME_CANCEL), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+p->seat_state, +SEAT_FREE);
  EXPECT_EQ(screen_manager.front_seat().owner, nullptr);
}

TEST_F(SetupScreensTest, SelectTeamWithoutNationButtonForOneNation) {
  const std::vector<NATION*> n = choosable();
  apply_league_action(LEAGUE_NATION, n[0]);
  ASSERT_EQ(screen_manager.open_screen(draw_select_team, select_team_event), 1);
  screen_manager.set_param(0, start_nation);
  draw();
  EXPECT_LT(widget_text("Nation"), 0);
  // The club list is the last panel: it starts under the heading without the button.
  int list_top = -1;
  for (int a = 0; a < d().area_count; ++a)
    if (d().areas[a].x0 == 110 && d().areas[a].y1 == 535) list_top = d().areas[a].y0;
  EXPECT_EQ(list_top, 145);
  shot("select_team");
  apply_league_action(LEAGUE_NATION, n[1]);
  draw();
  EXPECT_GE(widget_text("Nation"), 0);
  auto menu_entries = [] {
    int count = 0;
    for (int i = 0; i < d().guio_count; ++i) count += d().guios[i].action == TEAM_NATION ? 1 : 0;
    return count;
  };
  EXPECT_EQ(menu_entries(), 2);
  // A background nation is no choice; more than 16 selected go over two pages. (The keys
  // world holds the western nations' divisions short, so it offers 16 or so nations.)
  apply_league_action(LEAGUE_BACKGROUND, n[2]);
  draw();
  EXPECT_EQ(menu_entries(), 2);
  apply_league_action(LEAGUE_SELECT_ALL, nullptr);
  ASSERT_GT(selected_leagues, 2);
  draw();
  EXPECT_EQ(menu_entries(), selected_leagues);
  bool paged = false;
  for (int i = 0; i < d().guio_count; ++i)
    if (std::strstr(d().guios[i].text, "Nations A-")) paged = true;
  EXPECT_EQ(paged, selected_leagues > 16);
  const int other = widget(TEAM_NATION);
  ASSERT_GE(other, 0);
  EXPECT_EQ(event(other), SCREEN_REDRAW_AGAIN);
}

CLUB* club_of_nation(const NATION* nation) {
  for (int32_t c = 0; c < db_club_count; ++c)
    if (db_clubs[c].nation == nation->id && !is_national_team(&db_clubs[c]))
      return &db_clubs[c];
  return nullptr;
}

// The keys world alone, England's pyramid only.
class SetupScreensKeysTest : public SetupScreensTest {
 protected:
  const char* world_name() const override { return "keys"; }
  const char* world_recipe() const override { return "keys.txt"; }
};

TEST_F(SetupScreensKeysTest, TakeControlRefusalsAndAppointment) {
  CLUB* club = club_of_nation(manageable().at(0));
  ASSERT_NE(club, nullptr);
  STAFF* outgoing = manager_of(club);
  // Another human runs the club.
  sit(1, false);
  appoint_human_manager(seat(1), club);
  STAFF* p = start_adding();
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(open_take_control(club), 1);
  draw();
  shot("take_control");
  EXPECT_EQ(command(TAKE_CONTROL_YES), SCREEN_REDRAW);
  EXPECT_TRUE(message_open("Already Controlled"));
  set_dialog_result(DIALOG_ALREADY_CONTROLLED, DIALOG_OK);
  EXPECT_EQ(close_top(), SCREEN_BACK) << "closing the message also leaves the confirmation";
  // Back with its own manager, but playing in today's match.
  club->manager = -1;
  seat(1)->club = -1;
  if (outgoing) {
    club->manager = outgoing->id;
    outgoing->club = club->id;
    outgoing->club_job = 5;  // manager
  }
  match_day = new MATCH_DAY(current_date, 0);
  MATCH_DAY_MATCH playing;
  playing.copy = new_fixture();
  playing.copy.home_id = club->id;
  match_day->matches.push_back(playing);
  draw();
  EXPECT_EQ(command(TAKE_CONTROL_YES), SCREEN_REDRAW);
  EXPECT_TRUE(message_open("Playing In Match"));
  close_top();
  match_day->matches.clear();
  draw();
  EXPECT_EQ(command(TAKE_CONTROL_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(+p->seat_state, +SEAT_ACTIVE);
  EXPECT_EQ(+club->manager, +p->id);
  EXPECT_EQ(+p->club, +club->id);
  const NON_PLAYER* np = non_player_data_of(p);
  ASSERT_NE(np, nullptr);
  EXPECT_EQ(+np->home_reputation, club->reputation / 10 + 3000);
  EXPECT_EQ(+np->world_reputation, static_cast<int>(club->reputation * 0.4 + 750));
  EXPECT_EQ(+p->loyalty, 20);
  if (outgoing) EXPECT_NE(+outgoing->club, +club->id) << "the old manager leaves the job";
  const MANAGER_JOB* job = manager_manager->job(club);
  ASSERT_NE(job, nullptr);
  // Set up before the game exists: no new manager, and never applied elsewhere.
  EXPECT_EQ(job->flags & JOB_NEW_MANAGER, 0);
  EXPECT_TRUE(is_no_job_date(job->last_application_date));
}

// Manager Status: the state column and resuming control.
class ManagerStatusTest : public SetupScreensTest {
 protected:
  void SetUp() override {
    SetupScreensTest::SetUp();
    game_exists = 1;
    club = club_of_nation(manageable().at(0));
    ASSERT_NE(club, nullptr);
    sit(2, false);
    appoint_human_manager(seat(2), club);
    screen_manager.seats[0][0].owner = nullptr;
    ASSERT_EQ(open_manager_status(), 1);
  }
  STAFF* m() { return seat(2); }
  CLUB* club = nullptr;
};

TEST_F(ManagerStatusTest, StateTexts) {
  struct Case {
    int holiday, not_playing;
    const char* password;
    const char* text;
  } cases[] = {{1, 0, "", "On Holiday"},
               {0, 1, "pw", "Not Playing (locked)"},
               {0, 1, "", "Not Playing"},
               {0, 0, "", "Playing"}};
  for (const Case& c : cases) {
    human_manager->set_on_holiday(c.holiday, m());
    human_manager->set_not_playing(c.not_playing, m());
    human_manager->set_password(c.password, m());
    char text[80];
    manager_state_text(m(), text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
  human_manager->set_not_playing(1, m());
  draw();
  shot("manager_status");
  EXPECT_GE(widget(STATUS_RESUME), 0);
  // On holiday while a machine holds his seat: watching, and no resume from here.
  human_manager->set_not_playing(0, m());
  human_manager->set_on_holiday(1, m());
  seat_manager_here(m());
  char text[80];
  manager_state_text(m(), text, sizeof text);
  EXPECT_STREQ(text, "On Holiday (Watching)");
  draw();
  EXPECT_LT(widget(STATUS_RESUME), 0);
  EXPECT_GE(widget(LINK_CLUB), 0) << "his row opens his club";
}

TEST_F(ManagerStatusTest, NoManagersTextWithoutAGame) {
  m()->seat_state = SEAT_FREE;
  game_exists = 0;
  draw();
  bool found = false;
  for (int i = 0; i < d().guio_count; ++i)
    if (std::strstr(d().guios[i].text, "demo mode")) found = true;
  EXPECT_TRUE(found);
  EXPECT_EQ(command(STATUS_FINISH), SCREEN_CONTINUE);
}

TEST_F(ManagerStatusTest, ResumeWithPasswordCaseCountsAndMaster) {
  human_manager->set_password("Secret", m());
  human_manager->set_not_playing(1, m());
  draw();
  EXPECT_EQ(command(STATUS_RESUME), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_enter_password);
  draw();
  ASSERT_GE(widget(PASSWORD_TYPED), 0);
  EXPECT_TRUE(d().guios[widget(PASSWORD_TYPED)].kind & GUIO_EDIT_MASK);
  struct Case {
    const char* master;
    const char* typed;
    bool accepted;
  } cases[] = {{"", "secret", false}, {"", "Master", false}, {"Master", "Master", true},
               {"Master", "master", false}, {"", "Secret", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_EQ(set_master_password(c.master), 1);
    human_manager->set_not_playing(1, m());
    screen_manager.seats[0][0].owner = nullptr;
    draw();
    EXPECT_LT(widget(PASSWORD_OK), 0) << "greyed while the entry is empty";
    std::snprintf(human_manager->get_password_entry(m()), PASSWORD_FIELD_SIZE, "%s", c.typed);
    draw();
    const int result = command(PASSWORD_OK);
    EXPECT_EQ(human_manager->get_password_entry(m())[0], 0) << "the entry is emptied after use";
    if (c.accepted) {
      EXPECT_EQ(result, SCREEN_CLOSE_STACKED);
      EXPECT_EQ(human_manager->is_not_playing(m()), 0);
      EXPECT_EQ(screen_manager.front_seat().owner, human_manager_of(m()));
    } else {
      EXPECT_EQ(result, SCREEN_REDRAW);
      EXPECT_TRUE(message_open("Incorrect Password"));
      close_top();
    }
  }
  // The settings file holds no typed text.
  char stored[80] = "";
  ASSERT_EQ(set_master_password("Master"), 1);
  ASSERT_EQ(read_setting(MASTER_PASSWORD_KEY, stored, sizeof stored), 1);
  EXPECT_EQ(std::strstr(stored, "Master"), nullptr);
  // The seat is held now: a second resume is refused and closes the dialog too.
  std::snprintf(human_manager->get_password_entry(m()), PASSWORD_FIELD_SIZE, "Secret");
  draw();
  EXPECT_EQ(command(PASSWORD_OK), SCREEN_REDRAW);
  EXPECT_TRUE(message_open("Already Controlled"));
  set_dialog_result(DIALOG_ALREADY_CONTROLLED, DIALOG_OK);
  EXPECT_EQ(close_top(), SCREEN_CLOSE_STACKED);
  set_master_password("");
}

// Another seat may change the screen between its draw and a click (in a network game at
// any time): the click still counts, against what holds now, and the screen is drawn again.
TEST_F(ManagerStatusTest, AClickOnAScreenChangedMeanwhileCounts) {
  game_exists = 0;
  struct Case {
    const char* change;
    void (*make)(STAFF*);
    int finish;
  } cases[] = {
      {"gone on holiday", [](STAFF* p) { human_manager->set_on_holiday(1, p); }, SCREEN_CONTINUE},
      {"not playing now", [](STAFF* p) { human_manager->set_not_playing(1, p); }, SCREEN_REDRAW_AGAIN},
  };
  for (const Case& c : cases) {
    human_manager->set_on_holiday(0, m());
    human_manager->set_not_playing(0, m());
    draw();
    c.make(m());
    EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN) << c.change;
    EXPECT_EQ(command(STATUS_FINISH), c.finish) << c.change << ": Finish was greyed meanwhile or not";
  }
}

TEST_F(ManagerStatusTest, ResumeWithoutPasswordConfirms) {
  human_manager->set_on_holiday(1, m());
  draw();
  EXPECT_EQ(command(STATUS_RESUME), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_resume_control);
  draw();
  shot("resume_control");
  EXPECT_EQ(command(RESUME_YES), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(human_manager->is_on_holiday(m()), 0);
  EXPECT_EQ(screen_manager.front_seat().owner, human_manager_of(m()));
}

}  // namespace

namespace {

// England's leagues stand in for their classes, which come with their own subsystem: their
// clubs are then clubs of note.
class FlowLeague : public COMP {
 public:
  FlowLeague(int16_t, COMP_RECORD* record) { record_id = record ? record->id : -1; }
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

// The whole road of a new game's set-up over the keys world, with the game really created.
class NewGameSetupFlow : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    reset_game_registry();
    for (const char* name : {"ENG_PRM", "ENG_FIRST", "ENG_SECOND", "ENG_THIRD"})
      register_comp_class(name, [](int16_t year, COMP_RECORD* record) -> COMP* { return new FlowLeague(year, record); });
    set_resource_probes({[] { return 1000; }, [] { return 1000; }});
    disk_full_flag = memory_low_flag = 0;
    // The program's set-up stands at its own first day before it loads the world, whatever
    // an earlier test left.
    reset_game_dates();
    {
      LoadBoxes boxes;
      ASSERT_TRUE(load_world_database(built_world(dir, "keys", "keys.txt").c_str()));
    }
    register_comp_hooks();
    ASSERT_TRUE(create_key_nation_table());
    language_ = current_language;
    current_language = 0;
    ASSERT_EQ(select_default_league(), 1);
    game_exists = 0;
    network_game = 0;
    main_menu_opened = 1;
    clear_dialog_result();
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
  }
  void TearDown() override {
    clear_dialog_result();
    destroy_game(0);
    current_language = language_;
    main_menu_opened = 0;
    game_exists = 0;
    set_resource_probes({});
    reset_game_registry();
    reset_comp_classes();
    ScreenTest::TearDown();
  }
  int language_ = 0;
};

TEST_F(NewGameSetupFlow, OneNationCreatesTheGameAndTheManagerTakesAClub) {
  ASSERT_EQ(start_new_game_setup(), 1);
  ASSERT_EQ(current_draw(), draw_league_selection);
  ASSERT_EQ(selected_leagues, 1);
  ASSERT_EQ(start_nation, idx::ENGLAND);
  draw();
  EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW) << "one nation: the game is created at once";
  ASSERT_EQ(current_draw(), draw_enter_name);
  STAFF* p = menubar_owner();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(+p->seat_state, +SEAT_BEING_CREATED);
  std::snprintf(first_name_at(p->first_name)->text, NAME_FIELD_SIZE, "Jo");
  std::snprintf(second_name_at(p->second_name)->text, NAME_FIELD_SIZE, "Smith");
  draw();
  EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_select_nationality);
  EXPECT_EQ(screen_manager.get_param(3), 0) << "the list opens on the major nations";
  draw();
  int choices = 0, mine = -1;
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == NATIONALITY_CHOICE) {
      ++choices;
      if (d().guio_object(i) == p->nationality) mine = i;
    }
  EXPECT_LE(choices, 32);
  ASSERT_GE(mine, 0);
  EXPECT_EQ(d().guios[mine].colour3, PIXEL_YELLOW);
  EXPECT_EQ(command(NATIONALITY_ALL), SCREEN_REDRAW_AGAIN);
  draw();
  int all = 0;
  for (int i = 0; i < d().guio_count; ++i) all += d().guios[i].action == NATIONALITY_CHOICE ? 1 : 0;
  EXPECT_GT(all, choices);
  EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_select_team);
  draw();
  shot("select_team_england");
  EXPECT_LT(widget_text("Nation"), 0);
  const int w = widget(LINK_CLUB);
  ASSERT_GE(w, 0) << "England's clubs of note are listed";
  CLUB* club = club_at(d().guio_object(w));
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(+club->nation, idx::ENGLAND);
  ASSERT_EQ(open_take_control(club), 1);
  draw();
  EXPECT_EQ(command(TAKE_CONTROL_YES), SCREEN_CLOSE_STACK);
  EXPECT_EQ(+p->seat_state, +SEAT_ACTIVE);
  EXPECT_EQ(+club->manager, +p->id);
  EXPECT_EQ(is_human_managed_club(club, 0, 1, nullptr, nullptr), 1);
  ASSERT_EQ(open_manager_status(), 1);
  draw();
  shot("manager_status_after_take_control");
  EXPECT_GE(widget_text("  Jo Smith"), 0);
  EXPECT_GE(widget_text("Playing"), 0);
}

// A game's dates go with it: whatever dates came before (a test's, none at all, a long
// game's), a destroyed game leaves the set-up's first day, and a new game's seasons count
// from it, so that it starts on the same day. A second set-up after a destroyed game reads
// none of the destroyed seats' records.
TEST_F(NewGameSetupFlow, ANewGameStartsOnTheSameDayWhateverDatesCameBefore) {
  ScopedEnv data("KV3_DATA", dir.file("keys"));
  DATE tested, unset, late(1, 5, 2030, -1);
  tested.set(100, 2001);
  const struct {
    const char* what;
    DATE date;
    uint8_t slot;
  } leftovers[] = {{"a people-day test's", tested, 2}, {"the program's first", unset, 0}, {"a long game's", late, 1}};
  const DATE first_day(1, 0, 2000, -1);
  DATE start, today;
  bool first = true;
  for (const auto& left : leftovers) {
    SCOPED_TRACE(left.what);
    destroy_game(1);
    EXPECT_TRUE(current_date.same_day_as(first_day));
    EXPECT_TRUE(game_start_date.same_day_as(first_day));
    EXPECT_EQ(+time_slot, 0);
    EXPECT_EQ(screen_manager.front_seat().owner, nullptr) << "the seat's manager went with the game";
    EXPECT_EQ(screen_manager.pending_front_owner, nullptr);
    current_date = game_start_date = left.date;
    time_slot = left.slot;
    ASSERT_EQ(screen_manager.open_screen(blank_draw, blank_event), 1);
    {
      LoadBoxes boxes;
      ASSERT_EQ(start_new_game_setup(), 1);
    }
    ASSERT_EQ(current_draw(), draw_league_selection);
    draw();
    EXPECT_EQ(command(SCREEN_FORWARD), SCREEN_REDRAW) << "one nation: the game is created at once";
    ASSERT_EQ(current_draw(), draw_enter_name);
    ASSERT_NE(menubar_owner(), nullptr);
    draw();  // the menu bar reads the seat's manager
    EXPECT_EQ(game_start_date.get_year(), 2000);
    if (first) {
      start = game_start_date;
      today = current_date;
      first = false;
    }
    EXPECT_TRUE(game_start_date.same_day_as(start));
    EXPECT_TRUE(current_date.same_day_as(today));
    EXPECT_EQ(+time_slot, 0);
  }
}

}  // namespace

namespace {

// The in-process run: clicks through the headless window, one step a monitor pass.
struct RunStep {
  const char* what;
  ScreenDraw screen;  // the step waits for this screen (none: any)
  int32_t action;     // the widget clicked (0: only the text is typed)
  const char* typed;  // typed into the field being edited first
  int32_t key = 0;    // then this key
  void (*prepare)() = nullptr;  // what the step does before its click
  ScreenDraw passed_over = nullptr;  // while waiting, this screen is left with Continue Game
};
std::vector<RunStep> g_run;
std::size_t g_run_at = 0;
int g_run_wait = 0;
bool g_run_pressed = false;

const GUIO* run_clickable(int32_t action) {
  DISPLAY& d = screen_manager.local_display;
  for (int i = 0; i < d.guio_count; ++i) {
    const GUIO& g = d.guios[i];
    if (g.action == action && (g.kind & GUIO_CLICKABLE) && g.x1 > g.x0) return &g;
  }
  return nullptr;
}

void press(const GUIO* g) {
  const int x = (g->x0 + g->x1) / 2, y = (g->y0 + g->y1) / 2;
  headless::mouse_move(x, y);
  headless::push_event({WindowEventKind::left_down, x, y, 0});
  g_run_pressed = true;
}

void run_tick() {
  headless::advance_clock(20);
  if (g_run_pressed) {
    g_run_pressed = false;
    headless::push_event({WindowEventKind::left_up, mouse_x, mouse_y, 0});
    return;
  }
  if (g_run_at >= g_run.size()) {
    std::fprintf(stderr, "the run went past its last step\n");
    std::_Exit(3);
  }
  const RunStep& step = g_run[g_run_at];
  const SCREEN_SEAT& seat = screen_manager.front_seat();
  const bool there = !step.screen || (seat.current && seat.current->draw == step.screen);
  const GUIO* g = step.action ? run_clickable(step.action) : nullptr;
  // Typing waits for the screen's field to be drawn in edit.
  bool editing = !step.typed;
  for (int i = 0; i < screen_manager.local_display.guio_count && !editing; ++i)
    editing = (screen_manager.local_display.guios[i].kind & GUIO_EDIT) && screen_manager.local_display.guios[i].caret >= 0;
  if (!there && step.passed_over && seat.current && seat.current->draw == step.passed_over) {
    if (const GUIO* c = run_clickable(MENU_CONTINUE)) {
      g_run_wait = 0;
      press(c);
      return;
    }
  }
  if (!there || !editing || (step.action && !g)) {
    // A click the screen did not take (a press left over from before) is made again.
    const RunStep* before = g_run_at > 0 ? &g_run[g_run_at - 1] : nullptr;
    if (++g_run_wait % 50 == 0 && before && before->screen && seat.current && seat.current->draw == before->screen) {
      --g_run_at;
      return;
    }
    if (g_run_wait > 400) {
      std::fprintf(stderr, "no way to %s\n", step.what);
      if (const char* shots = std::getenv("KV_SHOT_DIR"))
        write_screen_png((std::string(shots) + "/whole_run_stuck.png").c_str());
      std::_Exit(4);
    }
    headless::push_event({WindowEventKind::mouse_move, 1, 1, 0});
    return;
  }
  g_run_wait = 0;
  ++g_run_at;
  if (step.typed) headless::text(step.typed);
  if (step.key) headless::key(step.key);
  if (step.prepare) step.prepare();
  if (!g) {
    headless::push_event({WindowEventKind::mouse_move, 1, 1, 0});
    return;
  }
  press(g);
}

// The clicks a player makes from the main menu to Finish.
std::vector<RunStep> steps_to_finish() {
  constexpr int32_t kNext = SCREEN_FORWARD;
  return {
      {"start a new game", draw_main_menu, SETUP_START_NEW_GAME, nullptr},
      {"create England's game", draw_league_selection, kNext, nullptr},
      // What the player types lands in the name fields and their bound records.
      {"enter the names and go on", draw_enter_name, kNext, nullptr, 0,
       [] {
         const char* names[] = {"Jo", "Smith"};
         int field = 0;
         DISPLAY& d = screen_manager.local_display;
         for (int i = 0; i < d.guio_count && field < 2; ++i) {
           GUIO& g = d.guios[i];
           if (!(g.kind & GUIO_EDIT) || !g.bound_text) continue;
           std::snprintf(g.text, sizeof g.text, "%s", names[field]);
           std::snprintf(g.bound_text, g.bound_capacity, "%s", names[field]);
           ++field;
         }
       }},
      {"keep the nationality", draw_select_nationality, kNext, nullptr},
      {"pick a club", draw_select_team, LINK_CLUB, nullptr},
      {"take control on its club screen", draw_club_screen, CLUB_ACTION_TAKE_CONTROL, nullptr},
      {"confirm", nullptr, TAKE_CONTROL_YES, nullptr},
      {"finish", draw_manager_status, STATUS_FINISH, nullptr},
  };
}

void prepare_run() {
  game_config = new GAME_CONFIG;
  game_config->settings_saved = 1;
}

// From the main menu through the clicks a player makes to Finish, which leaves the menus
// with the game running and the manager in charge of his club.
TEST_F(NewGameSetupFlow, TheMenusFromStartNewGameToFinish) {
  prepare_run();
  ScopedEnv qstart{"KV3_QSTART", dir.file("qstart")};
  g_run = steps_to_finish();
  g_run_at = 0;
  screen_manager.tick_callback = run_tick;
  ASSERT_EQ(setup_game(), 1);
  screen_manager.tick_callback = nullptr;
  EXPECT_EQ(g_run_at, g_run.size());
  EXPECT_EQ(game_exists, 1);
  EXPECT_EQ(fresh_game, 1);
  STAFF* p = nullptr;
  for (int32_t i = db_staff_count - 16; i < db_staff_count && !p; ++i)
    if (staff_at(i) && staff_at(i)->seat_state == SEAT_ACTIVE) p = staff_at(i);
  ASSERT_NE(p, nullptr) << "one seat in play";
  EXPECT_EQ(+p->seat_state, +SEAT_ACTIVE);
  const CLUB* club = club_of(p);
  ASSERT_NE(club, nullptr);
  EXPECT_EQ(+club->nation, idx::ENGLAND);
  EXPECT_EQ(+club->manager, +p->id);
  EXPECT_STREQ(first_name_at(p->first_name)->text, "Jo");
  EXPECT_STREQ(second_name_at(p->second_name)->text, "Smith");
}

}  // namespace

namespace {

// The manager's screens of the day loop stand in for the club and news screens, which
// come with their own subsystem: a game screen with its menu bar, one for the day loop's
// first stop and one for whatever opens after it.
int g_turns = 0;
void draw_first_turn() { draw_menubar(MENU_MODE_AUTOMATIC, 0); }
void draw_later_turn() { draw_menubar(MENU_MODE_AUTOMATIC, 0); }
int turn_event(int hit) { return menubar_handles(hit); }
int open_turn(const GAME_ARGS&) {
  return screen_manager.open_screen(g_turns++ == 0 ? draw_first_turn : draw_later_turn, turn_event);
}

// Past Finish: the day loop's first pass stops for the manager; Continue runs the days to
// his next turn (the evenings' continental fixtures and results of his continent passed
// over with Continue Game); Exit Game saves the game on the way out and ends the program
// with 0.
TEST_F(NewGameSetupFlow, TheDayLoopStopsForTheManagerAndExitGameSavesAndEndsWithZero) {
  prepare_run();
  // A seed of its own: unseeded, the new game draws its world from the clock and some
  // seconds' worlds give a first day the steps below were not written for.
  ScopedCommandLine seeded("-seed 7");
  ScopedEnv qstart{"KV3_QSTART", dir.file("qstart")};
  std::snprintf(game_config->save_folder, sizeof game_config->save_folder, "saves");
  std::snprintf(game_config->save_name, sizeof game_config->save_name, "first");
  game_op_entry(GameOp::open_manager_club_screen) = open_turn;
  game_op_entry(GameOp::open_news_screen) = open_turn;
  constexpr int32_t kYes = 2;    // the question's Yes
  constexpr int32_t kSaveOk = 4;  // the file browser's Ok
  g_run = steps_to_finish();
  g_run.push_back({"continue to his next turn", draw_first_turn, MENU_CONTINUE, nullptr});
  // Exit Game is an entry of the Game Options pop-up, which hands its command on as the
  // pending action.
  g_run.push_back({"exit the game at his next turn", draw_later_turn, 0, nullptr, 0,
                   [] { screen_manager.pending_action = MENU_EXIT; }, fixtures_results_draw});
  g_run.push_back({"agree to exit", nullptr, kYes, nullptr});
  g_run.push_back({"save under the offered name", nullptr, kSaveOk, nullptr});
  g_run_at = 0;
  construct_human_slot_states();  // as the program does before its main work
  const std::string folder = dir.path();
  EXPECT_EXIT(
      {
        if (chdir(folder.c_str()) != 0) std::_Exit(5);
        std::filesystem::create_directories("saves");
        screen_manager.tick_callback = run_tick;
        main_menu_opened = 0;  // the main menu sets it: the bar's game mode needs it
        setup_game();
        run_day_loop();
      },
      ::testing::ExitedWithCode(0), "");
  destroy_human_slot_states();
  EXPECT_TRUE(std::filesystem::exists(dir.file("saves/first.sav"))) << "saved on the way out";
}

}  // namespace
