// The training screen over the tiny world: its tabs and lists, the drops, the sort and the
// filters, the header's width, the schedule menu and its files, Cancel's question, and the
// schedule edit and coaches dialogs on their copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "borrowed_players.h"
#include "database/clubs_jobs.h"
#include "database/player.h"
#include "game/file_screens.h"
#include "game/message_dialogs.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "platform/area.h"
#include "platform/files.h"
#include "screens/screen_objects.h"
#include "screens/training_screens.h"
#include "support/temp_dir.h"
#include "tactics/training_manager.h"
#include "tactics/training_session.h"

namespace {

// Every test runs on one club whose squad is filled for it, with a training manager of its own and
// a temporary training folder. The tests press widgets through use(), then check the edit session,
// the widgets drawn and the files written. State changed through the session shows in the widgets
// only after a draw().
class TrainingScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    // Takes the first club that is neither the manager's own, nor a national team, nor without a
    // nation; the !other condition ends the search at the first match.
    for (int32_t c = 0; c < db_club_count && !other; ++c)
      if (&db_clubs[c] != club && !is_national_team(&db_clubs[c]) && nation_of(&db_clubs[c])) other = &db_clubs[c];
    ASSERT_NE(other, nullptr);
    // The header test asserts that the squad holds at least 22 players, so a smaller number here
    // can fail it.
    borrow_players(club, other->id, 22);
    set_drawing_seat(seat(0));
    create_training_manager();
    HUMAN_MANAGER_RECORD* r = human_manager_of(seat(0));
    ASSERT_NE(r, nullptr);
    // His record points at the temporary folder, so a schedule saved by name alone lands where
    // folder.file() looks for it.
    std::snprintf(r->training_folder, sizeof r->training_folder, "%s", folder.path().c_str());
  }
  // Undoes SetUp from the inside out: the seat and the screens go before the training manager they
  // were opened on, and the base fixture goes last.
  void TearDown() override {
    set_drawing_seat(nullptr);
    screen_manager.reset();
    destroy_training_manager();
    MenubarTest::TearDown();
  }
  // Returns the session that the open screen edits, not a copy, so a test can change it directly
  // and then draw() to see the effect.
  TRAINING_EDIT_SESSION& open() {
    EXPECT_EQ(open_training_screen(club), 1);
    draw();
    TRAINING_EDIT_SESSION* s = training_screen_session();
    EXPECT_NE(s, nullptr);
    return *s;
  }
  // Gives the index of the first widget with this action and value, or -1. A greyed widget is not
  // found either, because it is drawn without its action; the tests use -1 to mean "not offered".
  // An index holds only until the next draw.
  static int widget(int32_t action, int32_t value) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == value) return i;
    return -1;
  }
  static int name_cell(const STAFF* p) { return widget(TRAINING_PLAYER, p->id); }
  // Each listed row has one cell with the player action, his name, so counting those cells counts
  // the rows.
  static int rows_listed() {
    int n = 0;
    for (int i = 0; i < d().guio_count; ++i) n += d().guios[i].action == TRAINING_PLAYER;
    return n;
  }
  static std::vector<int32_t> listed_people() {
    std::vector<int32_t> out;
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == TRAINING_PLAYER) out.push_back(d().guios[i].user_value2);
    return out;
  }
  // Plays the return from a dialog with the given result and gives back what the training screen
  // made of it. With a dialog on top, closing it resumes the screen. With the training screen
  // itself on top, the resume event -1 is sent by hand, with the resuming flag set only for that
  // call. That lets a test answer a question that is not open. A screen that has just closed
  // itself is not drawn again.
  static int answer(int32_t code, int32_t value, const std::string& path = "") {
    set_dialog_result(code, value, path.empty() ? nullptr : path.c_str());
    int r = 0;
    if (current_draw() == draw_training_screen) {
      screen_manager.resuming = 1;
      r = event(-1);
      screen_manager.resuming = 0;
    } else {
      r = close_top();
    }
    if (r != SCREEN_CLOSE_STACKED) draw();
    return r;
  }
  static std::string caption() {
    const char* c = screen_manager.get_param_text(1);
    return c ? c : "";
  }
  // Walks the club's squad places in order and keeps those that hold a person with player data, so
  // squad()[0] is the same man throughout a test that leaves the squad alone.
  std::vector<STAFF*> squad() const {
    std::vector<STAFF*> out;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* p = staff_at(club->squad[k]); player_data_of(p)) out.push_back(p);
    return out;
  }
  // Matches by pointer among the session's own entries, so it reads the edited schedule and not
  // the training manager's record; -1 means he has no entry.
  int schedule_of(TRAINING_EDIT_SESSION& s, const STAFF* p) const {
    for (const TRAINING_PLAYER_ENTRY* e = s.players(); e < s.players() + TRAINING_SQUAD; ++e)
      if (e->person == p) return e->schedule;
    return -1;
  }
  CLUB* club = nullptr;
  CLUB* other = nullptr;
  TempDir folder;
};

TEST_F(TrainingScreen, OpeningShowsTheOverviewWithTheWholeSquad) {
  TRAINING_EDIT_SESSION& s = open();
  EXPECT_EQ(s.selected(), 0);
  EXPECT_EQ(rows_listed(), static_cast<int>(squad().size()));
  EXPECT_GE(widget(TRAINING_COACHES, -1), 0);
  EXPECT_LT(widget(TRAINING_EDIT, -1), 0);
  EXPECT_LT(widget_text("Load"), 0) << "no Schedule menu on the Overview";
  for (int n = 0; n < SEAT_SCHEDULES; ++n) EXPECT_GE(widget(TRAINING_TAB, n), 0) << n;
  const std::string overview = s.schedule(0).name;
  EXPECT_GE(widget_text(overview.c_str()), 0) << "the Overview's tab shows no count";
  // A row's first cell names his schedule, but not the first two.
  const STAFF* p = squad()[0];
  s.set_player_schedule_number(p, 3);
  draw();
  EXPECT_GE(widget_text(s.schedule(3).name), 0);
  s.set_player_schedule_number(p, 1);
  draw();
  // Schedule 3 still has its tab, but a tab carries a count after the name, as in "Sprinters11
  // (0)". The bare name can therefore come only from a player's row.
  EXPECT_LT(widget_text(s.schedule(3).name), 0);
}

TEST_F(TrainingScreen, NoTrainingListsItsOwnAndTheInjured) {
  create_injury_manager();
  const std::vector<STAFF*> players = squad();
  // Injuries already in the world would add rows to the No Training list, so they are ended before
  // the test makes its own.
  for (const STAFF* p : players)
    if (injury_manager->get_current_injury(p)) injury_manager->end_injury(p, 0);
  TRAINING_EDIT_SESSION& s = open();
  // Everyone goes on schedule 2 and only players[0] on schedule 1. players[1] stays on 2 and is
  // then injured, so the list for tab 1 must gather him by his injury: two names, and "(2)" on the
  // tab.
  for (const STAFF* p : players) s.set_player_schedule_number(p, 2);
  s.set_player_schedule_number(players[0], 1);
  ASSERT_GE(injury_manager->injure_player(0, 0, players[1], nullptr, 0, 0, 0, 0), 0);
  ASSERT_EQ(injury_manager->get_injury_state(players[1]), INJURY_STATE_OUT);
  ASSERT_EQ(use(widget(TRAINING_TAB, 1)), SCREEN_REDRAW_AGAIN);
  std::vector<int32_t> shown = listed_people();
  // The list comes in the view's sort order, not by id, so both sides are sorted before they are
  // compared.
  std::sort(shown.begin(), shown.end());
  std::vector<int32_t> wanted = {players[0]->id, players[1]->id};
  std::sort(wanted.begin(), wanted.end());
  EXPECT_EQ(shown, wanted);
  char tab[100];
  std::snprintf(tab, sizeof tab, "%s (2)", s.schedule(1).name);
  EXPECT_GE(widget_text(tab), 0) << "its tab counts the same players";
  EXPECT_LT(widget(TRAINING_EDIT, -1), 0) << "Edit is greyed";
  destroy_injury_manager();
}

TEST_F(TrainingScreen, DropsMoveOnlyOntoSchedulesThatTakePlayers) {
  TRAINING_EDIT_SESSION& s = open();
  const STAFF* p = squad()[0];
  const int was = schedule_of(s, p);
  struct Case {
    const char* what;
    int tab;       // -1: onto his own name, -2: onto another's name
    int result;
    int schedule;  // -1: as he was
    bool changed;
  };
  // The order matters. The session's changed mark stays set once a drop has moved him, so the
  // three cases that expect no change must come before the move onto Fitness.
  const Case cases[] = {
      {"onto the Overview", 0, 0, -1, false},
      {"onto an Unused tab", 8, SCREEN_REDRAW_AGAIN, -1, false},
      {"onto another's name", -2, 0, -1, false},
      {"onto Fitness", 3, SCREEN_REDRAW_AGAIN, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    draw();
    const int onto = c.tab >= 0 ? widget(TRAINING_TAB, c.tab) : name_cell(squad()[1]);
    ASSERT_GE(onto, 0);
    // The first widget is where the press starts and the second is where it is let go, which makes
    // this a drag of his name.
    EXPECT_EQ(use(name_cell(p), onto), c.result);
    EXPECT_EQ(schedule_of(s, p), c.schedule < 0 ? was : c.schedule);
    EXPECT_EQ(s.changed() != 0, c.changed);
  }
  // A click on his name (let go on itself) opens his person screen.
  draw();
  const int own = name_cell(p);
  EXPECT_EQ(use(own, own), SCREEN_REDRAW);
  EXPECT_EQ(current_draw() != draw_training_screen, true);
}

TEST_F(TrainingScreen, SortHeadersCycleAndFiltersCombine) {
  TRAINING_EDIT_SESSION& s = open();
  TRAINING_VIEW& v = s.view();
  struct Step {
    int32_t sort;
    uint32_t reverse;
  };
  // The same header twice reverses, a third time restores; another starts unreversed.
  const Step steps[] = {{TRAINING_SORT_AGE, 0}, {TRAINING_SORT_AGE, 1}, {TRAINING_SORT_AGE, 0},
                        {TRAINING_SORT_AGE, 1}, {TRAINING_SORT_NAME, 0}};
  for (const Step& st : steps) {
    ASSERT_EQ(use(widget(TRAINING_VIEW_CHOICE, st.sort)), SCREEN_REDRAW_AGAIN);
    EXPECT_TRUE(v.flags & static_cast<uint32_t>(st.sort));
    // The unary plus hands gtest a promoted copy of the field, so a narrow integer is compared and
    // printed as a number.
    EXPECT_EQ(+v.reverse, st.reverse) << st.sort;
  }
  // Sorted by age: the oldest first.
  ASSERT_EQ(use(widget(TRAINING_VIEW_CHOICE, TRAINING_SORT_AGE)), SCREEN_REDRAW_AGAIN);
  const std::vector<int32_t> people = listed_people();
  for (std::size_t i = 1; i < people.size(); ++i) EXPECT_GE(staff_at(people[i - 1])->age, staff_at(people[i])->age);

  struct Filter {
    int32_t value;
    uint32_t after;
  };
  // The values form two groups, 1, 2 and 16 against 32 and 64, and a press replaces the choice in
  // its own group only. From 0x22, pressing 64 gives 0x42: 32 goes and 2 stays. Pressing 16 then
  // gives 0x50: 2 goes and 64 stays. Pressing 2 twice keeps 0x22, so a filter is chosen, not
  // toggled.
  const Filter filters[] = {{2, 0x22}, {2, 0x22}, {64, 0x42}, {16, 0x50}, {1, 0x41}, {32, 0x21}};
  for (const Filter& f : filters) {
    const int w = widget(TRAINING_FILTER, f.value);
    ASSERT_GE(w, 0);
    EXPECT_EQ(use(w), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(+v.filter, f.after) << f.value;
    for (const int32_t id : listed_people()) EXPECT_TRUE(training_filter_passes(v.filter, staff_at(id)));
  }
  // Attributes: the group's columns by name, each a sort of its own.
  ASSERT_EQ(use(widget(TRAINING_VIEW_CHOICE, TRAINING_MODE_ATTRIBUTES)), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(v.flags & TRAINING_MODE_ATTRIBUTES);
  const int attribute = widget(TRAINING_ATTRIBUTE_SORT, 21);
  ASSERT_GE(attribute, 0) << "Pace is a physical attribute";
  EXPECT_EQ(use(attribute), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+v.sort_attribute, 21);
  EXPECT_TRUE(v.flags & TRAINING_SORT_ATTRIBUTE);
  EXPECT_EQ(use(widget(TRAINING_ATTRIBUTE_SORT, 21)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(+v.reverse, 1u);
}

TEST_F(TrainingScreen, TheHeaderLeavesRoomForTheScrollBarOnlyWhenTheListIsLonger) {
  TRAINING_EDIT_SESSION& s = open();
  const std::vector<STAFF*> players = squad();
  ASSERT_GE(players.size(), 22u);
  // The rows that fit are found by whole division: 500 - 150 - 16 leaves 334 pixels, so a font 16
  // high would give 20 rows. The cases would then list 22 players, which needs the bar, and 19,
  // which does not.
  const int y = 150, room = 500 - y - 16, rows = room / get_font_height(2);
  // Finds the value column's header and returns the right edge of the area it belongs to, or -1
  // when the header or its area is missing.
  auto header_end = [] {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == TRAINING_VIEW_CHOICE && d().guios[i].user_value2 == int32_t(TRAINING_SORT_VALUE)) {
        const int16_t a = d().guios[i].parent;
        return d().valid_area(a) ? d().areas[a].x1 : -1;
      }
    return -1;
  };
  struct Case {
    int players;
    int end;
  };
  for (const Case c : {Case{rows + 2, 758}, Case{rows - 1, 780}}) {
    SCOPED_TRACE(c.players);
    // The first c.players go on schedule 2 and the rest on 3, so tab 2 lists exactly the number
    // the case wants.
    for (std::size_t i = 0; i < players.size(); ++i)
      s.set_player_schedule_number(players[i], static_cast<int>(i) < c.players ? 2 : 3);
    if (static_cast<int>(players.size()) < c.players) GTEST_SKIP() << "squad too small";
    // Pressing the tab already selected returns 0. The first case switches from the Overview to
    // tab 2, while the second finds it selected already.
    const int chosen = s.selected() == 2 ? 0 : SCREEN_REDRAW_AGAIN;
    ASSERT_EQ(use(widget(TRAINING_TAB, 2)), chosen);
    // A press that returned 0 has drawn nothing, so without this the second case would measure the
    // header of the first.
    draw();
    EXPECT_EQ(header_end(), c.end);
  }
}

TEST_F(TrainingScreen, AnEmptyScheduleShowsNoListAndGreysItsView) {
  TRAINING_EDIT_SESSION& s = open();
  for (const STAFF* p : squad()) s.set_player_schedule_number(p, 2);
  ASSERT_EQ(use(widget(TRAINING_TAB, 4)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(rows_listed(), 0);
  EXPECT_LT(widget(TRAINING_VIEW_CHOICE, TRAINING_MODE_GENERAL), 0) << "View is an inactive box";
  EXPECT_LT(widget(TRAINING_VIEW_CHOICE, TRAINING_SORT_NAME), 0) << "no list header";
  // The list's area is still made when there are no rows; the screen keeps its index in a
  // parameter slot.
  const int list = screen_manager.get_param(TRAINING_SLOT_LIST);
  ASSERT_TRUE(d().valid_area(list));
  EXPECT_EQ(d().areas[list].columns, 9);
}

TEST_F(TrainingScreen, ScheduleMenuOffersWhatTheScheduleAllows) {
  TRAINING_EDIT_SESSION& s = open();
  auto usable = [](int32_t action) {
    const int w = widget(action, 0);
    return w >= 0;
  };
  ASSERT_EQ(use(widget(TRAINING_TAB, 3)), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(usable(TRAINING_LOAD));
  EXPECT_FALSE(usable(TRAINING_SAVE)) << "never loaded or saved";
  EXPECT_TRUE(usable(TRAINING_SAVE_AS));
  ASSERT_EQ(use(widget(TRAINING_TAB, 8)), SCREEN_REDRAW_AGAIN);
  EXPECT_FALSE(usable(TRAINING_SAVE_AS)) << "an Unused schedule";

  // Save As, a round trip through the file: the view travels with it.
  for (const STAFF* p : squad()) s.set_player_schedule_number(p, 3);
  ASSERT_EQ(use(widget(TRAINING_TAB, 3)), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(use(widget(TRAINING_VIEW_CHOICE, TRAINING_SORT_AGE)), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(use(widget(TRAINING_SAVE_AS, 0)), SCREEN_REDRAW);
  EXPECT_EQ(browser_code(), TRAINING_SAVE_CHOSEN);
  const std::string path = folder.file("fit.tsh");
  // The chosen path is returned as the browser would return it. The schedule then keeps only "fit"
  // as its file name, without the folder or the extension.
  EXPECT_EQ(answer(TRAINING_SAVE_CHOSEN, FILE_BROWSER_CHOSEN, path), SCREEN_REDRAW_AGAIN);
  EXPECT_STREQ(s.schedule(3).file_name, "fit");
  EXPECT_GE(widget_text("fit"), 0) << "the file's name shows";
  EXPECT_FALSE(usable(TRAINING_SAVE)) << "unchanged since its save";
  const int recent = widget(TRAINING_RECENT, 0);
  ASSERT_GE(recent, 0);
  EXPECT_TRUE(std::string(d().guios[recent].text).ends_with("fit.tsh")) << d().guios[recent].text;

  // An edit: Save is offered and writes the same file; Load asks first.
  TRAINING_SCHEDULE edited = s.schedule(3);
  edited.set_weight(TRAINING_SHOOTING, 50);
  s.replace_schedule(edited);
  draw();
  ASSERT_TRUE(usable(TRAINING_SAVE));
  EXPECT_EQ(use(widget(TRAINING_SAVE, 0)), SCREEN_REDRAW_AGAIN);
  TRAINING_SCHEDULE read;
  ASSERT_EQ(read.load_from_file(path.c_str()), 1);
  EXPECT_EQ(read.get_weight(TRAINING_SHOOTING), 50);
  EXPECT_EQ(read.view.flags & TRAINING_SORT_AGE, TRAINING_SORT_AGE);

  // The session now has 0 for shooting while the file still has 50. The weight thus shows which of
  // the two is in use: 0 after No, 50 after Yes has loaded the file.
  edited = s.schedule(3);
  edited.set_weight(TRAINING_SHOOTING, 0);
  s.replace_schedule(edited);
  draw();
  ASSERT_EQ(use(widget(TRAINING_LOAD, 0)), SCREEN_REDRAW);
  EXPECT_EQ(caption(), "Schedule Not Saved");
  EXPECT_EQ(answer(TRAINING_ASK_LOAD, DIALOG_NO), 0);
  EXPECT_EQ(s.schedule(3).get_weight(TRAINING_SHOOTING), 0) << "No leaves it as it was";
  ASSERT_EQ(use(widget(TRAINING_RECENT, 0)), SCREEN_REDRAW);
  EXPECT_EQ(caption(), "Schedule Not Saved");
  EXPECT_EQ(answer(TRAINING_ASK_RECENT, DIALOG_YES), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(s.schedule(3).get_weight(TRAINING_SHOOTING), 50) << "the file came back";

  // A bad file changes nothing; a missing recent file is listed but inactive.
  const std::string bad = folder.file("bad.tsh");
  FILE* f = std::fopen(bad.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("not a schedule", f);
  std::fclose(f);
  const TRAINING_SCHEDULE before = s.schedule(3);
  // No browser is open here, so answer() resumes the training screen directly. The failed load
  // then puts its message on top, which close_top() removes.
  EXPECT_EQ(answer(TRAINING_LOAD_CHOSEN, FILE_BROWSER_CHOSEN, bad), SCREEN_REDRAW);
  EXPECT_EQ(caption(), "Unable To Load");
  close_top();
  EXPECT_EQ(std::memcmp(&before, &s.schedule(3), sizeof before), 0);
  ASSERT_EQ(std::remove(path.c_str()), 0);
  draw();
  // The entry is looked for by its text because widget() needs an action, and an inactive entry
  // has 0.
  int gone = -1;
  for (int i = 0; i < d().guio_count && gone < 0; ++i)
    if (std::string(d().guios[i].text).ends_with("fit.tsh")) gone = i;
  ASSERT_GE(gone, 0) << "still listed";
  EXPECT_EQ(d().guios[gone].action, 0) << "inactive";
}

TEST_F(TrainingScreen, SaveKeepsToASafeNameInHisFolder) {
  TRAINING_EDIT_SESSION& s = open();
  ASSERT_EQ(use(widget(TRAINING_TAB, 3)), SCREEN_REDRAW_AGAIN);
  // A name from a file that would leave the folder is saved under no other path.
  TRAINING_SCHEDULE t = s.schedule(3);
  std::snprintf(t.file_name, sizeof t.file_name, "%s", "..\\..\\out");
  // Save is offered only for a schedule that belongs to a file and differs from it. Both marks are
  // set by hand, so no file has to be loaded first.
  t.from_file = 1;
  t.saved = 0;
  s.replace_schedule(t);
  draw();
  EXPECT_EQ(use(widget(TRAINING_SAVE, 0)), SCREEN_REDRAW);
  EXPECT_EQ(caption(), "Unable To Save");
  close_top();
  std::snprintf(t.file_name, sizeof t.file_name, "%s", "kept");
  s.replace_schedule(t);
  draw();
  EXPECT_EQ(use(widget(TRAINING_SAVE, 0)), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(file_exists(folder.file("kept.tsh").c_str()), 1);
}

TEST_F(TrainingScreen, OkWritesBackAndCancelAsksWhenChanged) {
  const STAFF* p = squad()[0];
  {
    TRAINING_EDIT_SESSION& s = open();
    s.set_player_schedule_number(p, 5);
    draw();
    ASSERT_EQ(use(widget(TRAINING_CANCEL, -1)), SCREEN_REDRAW);
    EXPECT_EQ(caption(), "Changes Made");
    EXPECT_EQ(answer(TRAINING_ASK_CANCEL, DIALOG_NO), 0);
    EXPECT_EQ(current_draw(), draw_training_screen);
    // The No above left the training screen on top, so this second answer reaches it directly,
    // without pressing Cancel again.
    EXPECT_EQ(answer(TRAINING_ASK_CANCEL, DIALOG_YES), SCREEN_CLOSE_STACKED);
    EXPECT_NE(+training_manager->player_record(p)->schedule, 5);
    close_top();
  }
  {
    TRAINING_EDIT_SESSION& s = open();
    s.set_player_schedule_number(p, 5);
    draw();
    EXPECT_EQ(use(widget(TRAINING_OK, -1)), SCREEN_CLOSE_STACKED);
    EXPECT_EQ(+training_manager->player_record(p)->schedule, 5);
    close_top();
  }
  {
    // Left open at the turn's end: written back.
    TRAINING_EDIT_SESSION& s = open();
    // Uses 6 because the block before left 5 in the training manager's record; finding 6 there
    // proves that this cleanup wrote it.
    s.set_player_schedule_number(p, 6);
    training_screen_cleanup();
    EXPECT_EQ(+training_manager->player_record(p)->schedule, 6);
    EXPECT_EQ(training_screen_session(), nullptr);
  }
}

TEST_F(TrainingScreen, EditDialogWorksOnACopy) {
  TRAINING_EDIT_SESSION& s = open();
  auto name_field = [] {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].kind & GUIO_EDIT) return i;
    return -1;
  };
  // Puts the text straight into the edit widget's buffer, as typing would. The dialog takes it up
  // only when the field is then used. The lambda returns nothing because ASSERT_GE needs a void
  // function.
  auto type_name = [&](const char* text) {
    const int f = name_field();
    ASSERT_GE(f, 0);
    std::snprintf(d().guios[f].text, sizeof d().guios[f].text, "%s", text);
  };
  // An Unused schedule: an empty name, Ok inactive; a typed name makes it his own.
  ASSERT_EQ(use(widget(TRAINING_TAB, 8)), SCREEN_REDRAW_AGAIN);
  ASSERT_EQ(use(widget(TRAINING_EDIT, -1)), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_training_edit_dialog);
  EXPECT_LT(widget(1, -1), 0) << "Ok is inactive without a name";
  const int field = name_field();
  ASSERT_GE(field, 0);
  EXPECT_EQ(d().guios[field].user_value, TRAINING_NAME_CHARS) << "the field takes 11 characters";
  type_name("Sprinters11");
  ASSERT_EQ(use(field), SCREEN_REDRAW_AGAIN);
  ASSERT_GE(widget(1, -1), 0);
  ASSERT_EQ(use(widget(1, -1)), SCREEN_CLOSE_STACKED);
  close_top();
  draw();
  EXPECT_EQ(+s.schedule(8).type, +SCHEDULE_NAMED);
  EXPECT_STREQ(s.schedule(8).name, "Sprinters11");
  EXPECT_GE(widget_text("Sprinters11 (0)"), 0);

  // Fitness: intensities and the targets change, the type stays; Cancel drops it all.
  ASSERT_EQ(use(widget(TRAINING_TAB, 3)), SCREEN_REDRAW_AGAIN);
  const TRAINING_SCHEDULE fitness = s.schedule(3);
  const int changed_before = s.schedule_changed(3);
  // Cancel is run before Ok: its check compares the schedule byte for byte with the snapshot,
  // which no longer matches once Ok has stored the same edits.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok);
    ASSERT_EQ(use(widget(TRAINING_EDIT, -1)), SCREEN_REDRAW);
    ASSERT_EQ(use(widget(6, TRAINING_SKILLS)), SCREEN_REDRAW_AGAIN);
    ASSERT_EQ(use(widget(7, 1)), SCREEN_REDRAW_AGAIN);
    ASSERT_EQ(use(widget(8, 128)), SCREEN_REDRAW_AGAIN);
    // This last choice must clear the role and leave the side alone, so after Ok the role bits are
    // 0 and the side bits still 128.
    ASSERT_EQ(use(widget(7, 0)), SCREEN_REDRAW_AGAIN);
    ASSERT_EQ(use(widget(ok ? 1 : 2, -1)), SCREEN_CLOSE_STACKED);
    close_top();
    draw();
    if (!ok) {
      EXPECT_EQ(std::memcmp(&fitness, &s.schedule(3), sizeof fitness), 0);
      EXPECT_EQ(s.schedule_changed(3), changed_before);
    }
  }
  EXPECT_EQ(+s.schedule(3).type, +fitness.type);
  EXPECT_EQ(s.schedule(3).get_weight(TRAINING_SKILLS), 50);
  EXPECT_EQ(s.schedule(3).targets & (TARGET_ROLE_BITS | TARGET_NO_ROLE), 0) << "None clears the position alone";
  EXPECT_EQ(s.schedule(3).targets & TARGET_SIDE_BITS, 128) << "Specific starts on Left";
  EXPECT_STREQ(s.schedule(3).name, fitness.name);
}

TEST_F(TrainingScreen, CoachesDialogTogglesAnyAreasAndDropsDepartedCoaches) {
  // Two of the world's staff become the club's assistant manager and coach.
  std::vector<STAFF*> coaches;
  // Takes the first two people who have staff data but no player data and are not the club's
  // manager, so giving them jobs displaces nobody in the squad.
  for (int32_t i = 0; i < db_staff_count - 16 && coaches.size() < 2; ++i)
    if (STAFF* p = &db_staff[i]; non_player_data_of(p) && !player_data_of(p) && p->id != club->manager)
      coaches.push_back(p);
  ASSERT_EQ(coaches.size(), 2u);
  club->assistant_manager = coaches[0]->id;
  club->coaches[0] = coaches[1]->id;
  // The posts are filled in before this call and before the screen opens, so the session's coach
  // slots include both people.
  training_manager->assign_coaches(club, seat(0));
  TRAINING_EDIT_SESSION& s = open();
  ASSERT_EQ(use(widget(TRAINING_COACHES, -1)), SCREEN_REDRAW);
  ASSERT_EQ(current_draw(), draw_training_coaches_dialog);
  const COACH_SLOT* slots = s.coach_slots();
  int row = -1;
  for (int r = 0; r < COACH_SLOTS && row < 0; ++r)
    if (slots[r].person == coaches[0]->id) row = r;
  ASSERT_GE(row, 0);
  // Every area off, then two back on: any number is allowed.
  for (int a = 0; a < TRAINING_AREAS; ++a) ASSERT_EQ(use(widget(3 + row, a)), SCREEN_REDRAW_AGAIN);
  for (const int a : {TRAINING_FITNESS, TRAINING_GOALKEEPING}) ASSERT_EQ(use(widget(3 + row, a)), SCREEN_REDRAW_AGAIN);
  // An empty entry shows grey names that do nothing.
  int empty = -1;
  for (int r = 0; r < COACH_SLOTS && empty < 0; ++r)
    if (slots[r].person < 0) empty = r;
  // A slot without a coach has a negative person. The check is conditional because every slot may
  // be taken.
  if (empty >= 0) EXPECT_LT(widget(3 + empty, 0), 0);
  // In this dialog action 2 keeps the changes and action 1 cancels, the reverse of the schedule
  // edit dialog.
  ASSERT_EQ(use(widget(2, -1)), SCREEN_CLOSE_STACKED);
  close_top();
  const COACH_SLOT& kept = s.coach_slots()[row];
  EXPECT_NE(+kept.ratings[TRAINING_FITNESS], 0);
  EXPECT_EQ(+kept.ratings[TRAINING_TACTICS], 0);
  EXPECT_NE(+kept.ratings[TRAINING_GOALKEEPING], 0);
  EXPECT_EQ(s.changed(), 1);

  // A coach who left the club loses his row at the next draw; Cancel keeps the session's.
  draw();
  ASSERT_EQ(use(widget(TRAINING_COACHES, -1)), SCREEN_REDRAW);
  // He leaves every club's staff.
  for (int32_t c = 0; c < db_club_count; ++c) {
    CLUB& any = db_clubs[c];
    if (any.assistant_manager == coaches[0]->id) any.assistant_manager = -1;
    for (int k = 0; k < 5; ++k)
      if (any.coaches[k] == coaches[0]->id) any.coaches[k] = -1;
  }
  draw();
  EXPECT_LT(widget(2007, coaches[0]->id), 0) << "his row is cleared";
  ASSERT_EQ(use(widget(1, -1)), SCREEN_CLOSE_STACKED);
  close_top();
  // The draw cleared his row only in the dialog's copy, so after Cancel the session's slot still
  // names him.
  EXPECT_EQ(+s.coach_slots()[row].person, coaches[0]->id) << "Cancel leaves the session as it was";
}

}  // namespace

namespace {

// A joined machine's manager: the host runs his screen, and his files stay in his
// training folder on the host, whatever name his machine sends back.
TEST_F(TrainingScreen, AJoinedMachinesSchedulesStayInHisFolder) {
  SCREEN_MANAGER& sm = screen_manager;
  SCREEN_SEAT& joined = sm.seats[1][0];
  // The joined seat has the same owner as the host's seat, so the training folder set in SetUp
  // applies to it too.
  joined.owner = sm.seats[0][0].owner;
  joined.connection = 1;
  joined.display = &sm.mirror_display;
  sm.seat_count[1] = 1;
  sm.current_machine = 1;
  ASSERT_EQ(open_training_screen(club), 1);
  TRAINING_EDIT_SESSION* s = training_screen_session();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->select_schedule(3), 1);
  DISPLAY& mirror = sm.mirror_display;
  // Draws the joined seat's current screen into the mirror display, with the building flag set
  // only while it draws. The widget search below reads that display.
  auto build = [&] {
    mirror.reset(1);
    mirror.building = 1;
    joined.current->draw();
    mirror.building = 0;
  };
  build();
  int save_as = -1;
  for (int i = 0; i < mirror.guio_count && save_as < 0; ++i)
    if (mirror.guio_value(static_cast<int16_t>(i)) == TRAINING_SAVE_AS) save_as = i;
  ASSERT_GE(save_as, 0);
  ASSERT_EQ(joined.current->event(save_as), SCREEN_REDRAW);
  EXPECT_EQ(joined.current->draw, file_browser_draw);
  EXPECT_EQ(sm.get_param(16), 1) << "the browser's folder is fixed";
  close_top();
  TempDir elsewhere;
  struct Case {
    std::string chosen;
    int result;
  };
  // The first two names lead outside his folder, one by a relative path and one by a full path,
  // and must end in a message. Only the third, inside the folder, is written. The message is
  // closed each time, so the next case resumes the training screen again.
  for (const Case& c : {Case{"..\\escape", SCREEN_REDRAW}, Case{elsewhere.file("out.tsh"), SCREEN_REDRAW},
                        Case{folder.file("his.tsh"), SCREEN_REDRAW_AGAIN}}) {
    SCOPED_TRACE(c.chosen);
    set_dialog_result(TRAINING_SAVE_CHOSEN, FILE_BROWSER_CHOSEN, c.chosen.c_str());
    sm.resuming = 1;
    EXPECT_EQ(joined.current->event(-1), c.result);
    sm.resuming = 0;
    if (c.result == SCREEN_REDRAW) {
      EXPECT_EQ(caption(), "Unable To Save");
      close_top();
    }
  }
  EXPECT_EQ(file_exists(folder.file("his.tsh").c_str()), 1);
  EXPECT_EQ(file_exists(elsewhere.file("out.tsh").c_str()), 0);
  // Makes the host the current machine again before TearDown puts the screens away.
  sm.current_machine = 0;
}

}  // namespace
