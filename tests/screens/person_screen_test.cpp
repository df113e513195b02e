// The person screen over the tiny world: who opens and on which view, the tabs each kind
// of person gets, the squad walk, the statistics table's column sets, the Profile,
// Injuries & Bans and Contract views' rows, and the checks that make the screen act only
// on what a draw now would offer and leave the world as it found it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/contract_offers.h"
#include "../game/menubar_fixture.h"
#include "database/attributes.h"
#include "database/clubs_jobs.h"
#include "database/name_record.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff_contract.h"
#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "people/player_stats.h"
#include "people/scout_manager.h"
#include "search/player_search.h"
#include "transfer/transfer_manager.h"
#include "people/staff_records.h"
#include "platform/comp_text.h"
#include "screens/staff_screens.h"
#include "screens/screen_objects.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "text/format.h"
#include "support/nation_groups.h"

namespace {

// Each test starts from one player and one backroom staff member found in the world's tables.
// Tests change these records through the pointers to set up a case, open the screen, draw it and
// then read the widgets in the display or the screen's parameters. TearDown writes back both STAFF
// records whole. Changes to other tables, such as PLAYER, NON_PLAYER, clubs, nations and names,
// are not covered, and the test that makes them puts them back itself.
class PersonScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    // The first match of each kind is kept, since a pointer already set is not set again. The
    // staff member must have no playing data and the player must have some, so the two can never
    // be the same person.
    for (int32_t i = 0; i < db_staff_count - 16; ++i) {
      STAFF* s = &db_staff[i];
      if (!player && player_data_of(s) && is_playing_job(s->club_job) && club_of(s)) player = s;
      if (!staff && non_player_data_of(s) && !player_data_of(s) && club_of(s)) staff = s;
    }
    ASSERT_NE(player, nullptr);
    ASSERT_NE(staff, nullptr) << "the world has backroom staff";
    // Both copies are taken before the job is set to coach below, so TearDown brings back the job
    // the world gave and not the one the tests start from.
    staff_kept = *staff;
    player_kept = *player;
    staff->club_job = JOB_COACH;
    // The seat's record is a person of the world: a nation to draw him in.
    seat(0)->nationality = player->nationality;
  }
  // Whatever a test did to fields such as club_job, squad_flags, common_name or nationality on
  // these two people ends here, before the base fixture takes down the rest.
  void TearDown() override {
    *staff = staff_kept;
    *player = player_kept;
    screen_manager.reset();
    MenubarTest::TearDown();
  }
  // The screen keeps its state in numbered parameters. Reading one right after an opening or an
  // event shows what that step stored, without a draw in between.
  static int32_t slot(int s) { return screen_manager.get_param(s); }
  // Finds the first widget that carries both the action and the value. The answer is -1 when there
  // is none, so tests write >= 0 for "offered" and < 0 for "not offered". The index belongs to the
  // display as last drawn and has to be looked up again after another draw.
  static int widget_of(int32_t action, int32_t v) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == v) return i;
    return -1;
  }
  // Draws again only when the answer asks for it, so that widget lookups after the call see the
  // new state. The answer itself is passed on for the test to check.
  static int use_command(int32_t action) {
    const int r = command(action);
    if (r == SCREEN_REDRAW || r == SCREEN_REDRAW_AGAIN) draw();
    return r;
  }
  // A widget's text must be equal to the one sought, while a line of composed text need only
  // contain it. Each composed line is searched alone, so a phrase that wraps over two lines is not
  // found.
  static bool shows(const std::string& text) {
    for (int i = 0; i < d().guio_count; ++i)
      if (std::string(d().guios[i].text) == text) return true;
    for (int i = 0; i < comp_text_line_count; ++i)
      if (std::string(comp_text_lines[i].text).find(text) != std::string::npos) return true;
    return false;
  }
  // Only equal texts count, leading spaces included: "  Form" does not count a widget that reads
  // "Form".
  static int count_text(const std::string& text) {
    int n = 0;
    for (int i = 0; i < d().guio_count; ++i) n += std::string(d().guios[i].text) == text;
    return n;
  }
  // Points into the staff table itself, so a change made through it is what the screen draws.
  STAFF* player = nullptr;
  STAFF* staff = nullptr;
  STAFF staff_kept{}, player_kept{};
};

TEST_F(PersonScreen, APlayerOpensOnTheViewAskedWithHisClubInTheTitle) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, PERSON_CONTEXT_CLUB, 0, 0), 1);
  EXPECT_EQ(current_draw(), draw_person_screen);
  draw();
  EXPECT_EQ(slot(PERSON_SLOT_VIEW), PERSON_VIEW_PROFILE);
  EXPECT_EQ(slot(PERSON_SLOT_PROFILE), PROFILE_PLAYING);
  // The history view is stored at the opening even though the Profile is the view shown.
  EXPECT_EQ(slot(PERSON_SLOT_HISTORY_VIEW), 2) << "a player's History opens on his career";
  // Only a link that starts above y 70 counts, so a link to the same club lower on the page would
  // not pass for the title.
  bool titled = false;
  for (int i = 0; i < d().guio_count; ++i)
    titled |= d().guios[i].action == LINK_CLUB && d().guios[i].user_value2 == club_of(player)->id &&
              d().guios[i].y0 < 70;
  EXPECT_TRUE(titled) << "his club's name in the title links to the club";
  for (const int32_t view : {PERSON_VIEW_PROFILE, PERSON_VIEW_INJURIES, PERSON_VIEW_CONTRACT, PERSON_VIEW_TRANSFER,
                             PERSON_VIEW_HISTORY})
    EXPECT_GE(widget_of(PERSON_TAB, view), 0) << "a player has every tab: " << view;
  expect_labels_fit("person_profile");
}

TEST_F(PersonScreen, OpeningsAndRefusalsByKindOfPerson) {
  {
    // The recorder lives for this block alone, so its count of 1 belongs to this one refused
    // opening and to none of those that follow.
    BoxRecorder boxes;
    EXPECT_EQ(open_person_screen(nullptr, 1, 1, 0, 0), 0);
    EXPECT_EQ(boxes.count(), 1u) << "a null person is reported";
  }
  // A managing director never opens.
  staff->club_job = JOB_MANAGING_DIRECTOR;
  EXPECT_EQ(open_person_screen(staff, 1, 1, 0, 0), 0);
  staff->club_job = JOB_COACH;
  // A human manager's own record opens on History, without Profile, Contract and Transfer.
  STAFF* own = seat(0);
  // The Profile is asked for and the opening succeeds, but the view is replaced by History. A view
  // this person may not see is therefore no reason to refuse him.
  ASSERT_EQ(open_person_screen(own, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
  draw();
  EXPECT_EQ(slot(PERSON_SLOT_VIEW), PERSON_VIEW_HISTORY);
  // The two missing tabs differ. "Profile" is not drawn at all, while "Contract" is still there as
  // text but carries no tab action, so it cannot be chosen.
  EXPECT_LT(widget_text("Profile"), 0);
  EXPECT_GE(widget_text("Contract"), 0);
  EXPECT_LT(widget_of(PERSON_TAB, PERSON_VIEW_CONTRACT), 0);
  EXPECT_LT(widget_of(PERSON_TAB, PERSON_VIEW_TRANSFER), 0);
  EXPECT_GE(widget_of(PERSON_TAB, PERSON_VIEW_HISTORY), 0);
  // ... and whose job is chairman, not at all.
  own->club_job = JOB_CHAIRMAN;
  EXPECT_EQ(open_person_screen(own, PERSON_VIEW_PROFILE, 1, 0, 0), 0);
  own->club_job = 0;
  // Context 0 (the menu bar's History) counts as the club's.
  ASSERT_EQ(open_person_screen(player, 5, 0, 0, 0), 1);
  // Read without a draw, so the context must already have been changed from 0 when the screen was
  // opened.
  EXPECT_EQ(slot(PERSON_SLOT_CONTEXT), PERSON_CONTEXT_CLUB);
}

// A chairman, unlike a managing director, can be opened, but of the four tabs checked he gets
// none. A coach lacks only Injuries. Both land on the non-playing profile.
TEST_F(PersonScreen, TheTabsEachKindOfPersonGets) {
  ASSERT_NE(staff, nullptr);
  struct Case {
    int job;
    bool injuries, contract, transfer, history;
  };
  for (const Case c : {Case{JOB_COACH, false, true, true, true}, Case{JOB_CHAIRMAN, false, false, false, false}}) {
    SCOPED_TRACE(c.job);
    // The job goes back at the end of each pass, so the second case does not build on the first.
    const int8_t was = staff->club_job;
    staff->club_job = static_cast<int8_t>(c.job);
    ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
    draw();
    EXPECT_EQ(widget_of(PERSON_TAB, PERSON_VIEW_INJURIES) >= 0, c.injuries);
    EXPECT_EQ(widget_of(PERSON_TAB, PERSON_VIEW_CONTRACT) >= 0, c.contract);
    EXPECT_EQ(widget_of(PERSON_TAB, PERSON_VIEW_TRANSFER) >= 0, c.transfer);
    EXPECT_EQ(widget_of(PERSON_TAB, PERSON_VIEW_HISTORY) >= 0, c.history);
    EXPECT_EQ(slot(PERSON_SLOT_PROFILE), PROFILE_NON_PLAYING);
    staff->club_job = was;
  }
  // A national manager without a club job of player has no contract to show.
  const STAFF keep = *staff;
  staff->national_job = JOB_MANAGER;
  // Asks the rule directly instead of drawing. The whole record is copied first because the
  // national job is the only thing that should differ.
  EXPECT_TRUE(contract_refused(staff));
  *staff = keep;
}

// What arrives in an event is checked against what a draw now would offer. The test rewrites a
// drawn widget so that it reports something the screen never put there, then checks that view,
// person and the number of open screens stay the same.
TEST_F(PersonScreen, ADisabledTabAndAForgedSquadPlayerChangeNothing) {
  ASSERT_NE(staff, nullptr);
  ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
  draw();
  screen_manager.pending_action = PERSON_TAB;
  // The pending action carries no value: a forged widget report names the tab's value.
  const int tab = widget_of(PERSON_TAB, PERSON_VIEW_CONTRACT);
  // Without this check a missing tab would give -1, and the next statement would write in front of
  // the widget array.
  ASSERT_GE(tab, 0);
  d().guios[tab].user_value2 = PERSON_VIEW_INJURIES;  // a coach's Injuries tab is greyed
  EXPECT_EQ(event(tab), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(PERSON_SLOT_VIEW), PERSON_VIEW_PROFILE);
  // Cleared before the squad case, which puts its action into the widget itself and not into the
  // pending action.
  screen_manager.pending_action = 0;
  // A squad entry naming someone the list would not draw opens nobody.
  const int entries = screen_manager.front_seat().entry_count;
  d().guios[tab].action = PERSON_SQUAD_PLAYER;
  d().guios[tab].user_value2 = player->id;
  EXPECT_EQ(event(tab), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.front_seat().entry_count, entries);
  EXPECT_EQ(slot(PERSON_SLOT_PERSON), int32_t{staff->id});
}

TEST_F(PersonScreen, TheSquadWalkOpensTheNextPlayerInTheSameView) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_CONTRACT, 1, 0, 0), 1);
  draw();
  int entry = -1;
  // The player himself is passed over, because choosing him would not show that the person
  // changes. The last other squad member found is the one used.
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].action == PERSON_SQUAD_PLAYER && d().guios[i].user_value2 != player->id) entry = i;
  ASSERT_GE(entry, 0) << "his club's squad is in the drop-down";
  int listed = 0;
  for (int i = 0; i < d().guio_count; ++i) listed += d().guios[i].action == PERSON_SQUAD_PLAYER;
  EXPECT_LE(listed, 28);
  // Read before the event, since the widget index means nothing once the screen has moved to
  // another person.
  const int32_t next = d().guios[entry].user_value2;
  // SCREEN_REDRAW is the answer of an entry that opened somebody. A squad entry that is refused is
  // answered with SCREEN_REDRAW_AGAIN.
  EXPECT_EQ(event(entry), SCREEN_REDRAW);
  EXPECT_EQ(slot(PERSON_SLOT_PERSON), next);
  EXPECT_EQ(slot(PERSON_SLOT_VIEW), PERSON_VIEW_CONTRACT);
  draw();
  shot("person_contract");
}

// Whether he counts as a keeper follows his goalkeeper rating, tried at 20 and at 1. The two sets
// trade columns: a keeper's opening set shows the heading of column 3 and his other set begins
// with column 2, while an outfield player has 2 and 3 the other way round.
TEST_F(PersonScreen, TheStatisticsColumnsOfAKeeperAndAnOutfieldPlayer) {
  PLAYER* p = player_data_of(player);
  const uint8_t was = p->goalkeeper;
  char heading[100];
  for (const uint8_t keeper : {uint8_t{20}, uint8_t{1}}) {
    p->goalkeeper = keeper;
    ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
    draw();
    PLAYER_STATS::column_heading(keeper == 20 ? 3 : 2, heading, sizeof heading);
    EXPECT_GE(widget_text(heading), 0) << (keeper == 20 ? "Con" : "Gls");
    // The slot does not hold the number in the action's name: PERSON_STATS_SECOND stores 0 and
    // PERSON_STATS_FIRST stores 1.
    EXPECT_EQ(use_command(PERSON_STATS_SECOND), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(slot(PERSON_SLOT_STATS_SET), 0);
    EXPECT_EQ(person_stat_columns(player, 0)[0], keeper == 20 ? 2 : 3);
    EXPECT_EQ(use_command(PERSON_STATS_FIRST), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(slot(PERSON_SLOT_STATS_SET), 1);
  }
  // The rating lives in the PLAYER record, which TearDown does not restore.
  p->goalkeeper = was;
}

TEST_F(PersonScreen, TheHeaderLineOfBirthNationalityAndCaps) {
  struct Case {
    uint8_t caps, goals;
    const char* tail;
  };
  // A local copy, so caps, goals and second nationality can be set freely without touching the
  // world.
  STAFF s = *player;
  s.second_nationality = -1;
  // Without caps there is no bracket. Goals are named only when there are some, and a count of 1
  // takes the singular: 1 cap and 3 goals give " (1 cap/3 goals).", while 5 caps without a goal
  // give " (5 caps).".
  for (const Case c : {Case{0, 0, "."}, Case{1, 0, " (1 cap)."}, Case{1, 1, " (1 cap/1 goal)."},
                       Case{1, 3, " (1 cap/3 goals)."}, Case{5, 0, " (5 caps)."}, Case{5, 1, " (5 caps/1 goal)."},
                       Case{5, 2, " (5 caps/2 goals)."}}) {
    s.international_caps = c.caps;
    s.international_goals = c.goals;
    char text[400];
    person_header_text(&s, text, sizeof text);
    const std::string line = text;
    // The start and the end are compared and the middle is not, because birth date and nation
    // depend on which player the world supplied.
    EXPECT_EQ(line.rfind("Born ", 0), 0u) << line;
    // The subtraction below is unsigned. A line shorter than its expected tail would wrap to a
    // huge position and make substr throw, so the test stops here first.
    ASSERT_GE(line.size(), std::strlen(c.tail));
    EXPECT_EQ(line.substr(line.size() - std::strlen(c.tail)), c.tail) << line;
  }
}

// The capacity counts the terminating zero. With 10, nine characters of "one two three" would fit,
// "one two t", and the text goes back to "one two". With 8 the seven characters of "one two" fit
// exactly. A single word with no space to cut at is cut inside: "abcdefghij" in 5 gives "abcd".
TEST_F(PersonScreen, TextsAreCutAtTheirLastWholeWord) {
  struct Case {
    const char* text;
    int capacity;
    const char* cut;
  };
  for (const Case c : {Case{"short", 20, "short"}, Case{"one two three", 10, "one two"}, Case{"one two three", 8, "one two"},
                       Case{"abcdefghij", 5, "abcd"}, Case{"", 4, ""}}) {
    char out[32];
    copy_whole_words(out, c.capacity, c.text);
    EXPECT_STREQ(out, c.cut) << c.text << " in " << c.capacity;
  }
}

// The cases sit close to the borders between the words. 16 against 14 is still "Either" but 16
// against 13 is "Left"; 15 against 8 is "Left" but 16 against 7 is "Left Only".
TEST_F(PersonScreen, ThePreferredFoot) {
  struct Case {
    int left, right;
    const char* word;
  };
  for (const Case c : {Case{16, 13, "Left"}, Case{16, 14, "Either"}, Case{16, 7, "Left Only"}, Case{14, 20, "Right"},
                       Case{7, 20, "Right Only"}, Case{15, 8, "Left"}}) {
    char text[64];
    // The function returns a template and not finished text, so it is expanded before the
    // comparison.
    format_text(text, sizeof text, preferred_foot_template(c.left, c.right), "");
    EXPECT_STREQ(text, c.word) << c.left << "/" << c.right;
  }
}

// The attributes with codes 1 to 31 fill two columns of twelve and seven rows of the third. The
// special rows follow them, which puts Preferred Foot at row index 7 and Condition at row index
// 10.
TEST_F(PersonScreen, APlayersProfileHasThirtySixRowsInThreeColumnsOfTwelve) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
  draw();
  for (const char* special : {"  Preferred Foot", "  Form", "  Morale", "  Condition"})
    EXPECT_EQ(count_text(special), 1) << special;
  char name[100];
  // The expected names come from the same function the attributes are named by, so the test does
  // not rest on their wording. A count of exactly 1 catches a missing attribute as well as one
  // drawn twice.
  for (int code = 1; code <= 31; ++code) {
    player_attribute_name(code, name, sizeof name, 0);
    EXPECT_EQ(count_text(std::string("  ") + name), 1) << name;
  }
  // The special rows close the third column: Condition in its eleventh row.
  int condition = widget_text("  Condition"), foot = widget_text("  Preferred Foot");
  ASSERT_GE(condition, 0);
  EXPECT_EQ(int{d().guios[condition].row}, 10);
  EXPECT_EQ(int{d().guios[foot].row}, 7);
  // Each of the three columns takes a name cell and a value cell, so their names stand at grid
  // columns 0, 2 and 4.
  EXPECT_EQ(int{d().guios[foot].column}, 4);
}

TEST_F(PersonScreen, AStaffMembersProfileAndAChairmansTraits) {
  ASSERT_NE(staff, nullptr);
  NON_PLAYER* n = non_player_data_of(staff);
  // The NON_PLAYER record is changed in several steps and is not among the records TearDown
  // restores, so it is kept whole here and written back at the end.
  const NON_PLAYER keep = *n;
  // With all three tactical values at 1 there is nothing to list under Other, and its value cell
  // shows a dash. A coaching style of 16 reads "Technique-based".
  n->pressing = n->offside_trap = n->man_marking = 1;
  n->coaching_style = 16;
  ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
  draw();
  EXPECT_GE(widget_text("  Coaching Style"), 0);
  EXPECT_GE(widget_text("Technique-based"), 0);
  const int other = widget_text("  Other");
  ASSERT_GE(other, 0);
  int dash = -1;
  // The dash is looked for in the value cell beside the label, with the same parent and row and in
  // column 1, because a dash could stand in other rows too.
  for (int i = 0; i < d().guio_count; ++i)
    if (d().guios[i].row == d().guios[other].row && d().guios[i].parent == d().guios[other].parent &&
        d().guios[i].column == 1)
      dash = i;
  ASSERT_GE(dash, 0);
  EXPECT_STREQ(d().guios[dash].text, "  -");
  // A chairman's resources and ambition.
  const int8_t job = staff->club_job;
  const uint8_t ambition = staff->ambition;
  staff->club_job = JOB_CHAIRMAN;
  staff->ambition = 20;
  // Ambition stays at 20 while the resources step from 16 down to 15. That single step moves the
  // text from best in the world to best in the country.
  for (const int resources : {16, 15}) {
    n->resources = static_cast<int8_t>(resources);
    ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
    draw();
    EXPECT_GE(widget_text(resources > 15 ? "Incredibly Ambitious, wants the club to be the best in the world"
                                         : "Very Ambitious, wants the club to be the best in the country"),
              0);
  }
  shot("person_chairman");
  staff->club_job = job;
  staff->ambition = ambition;
  *n = keep;
}

// At the lowest value the row stays for a physio and is dropped for a coach, so it is the job that
// keeps a poor rating on the page.
TEST_F(PersonScreen, ThePhysiotherapyRowByJobAndValue) {
  ASSERT_NE(staff, nullptr);
  char name[100];
  // The label is taken from the attribute table by its code, and the two spaces in front are those
  // the screen puts before its row names.
  staff_attribute_name(10, name, sizeof name, 0);
  const std::string row = std::string("  ") + name;
  NON_PLAYER* n = non_player_data_of(staff);
  const NON_PLAYER keep = *n;
  const int8_t job = staff->club_job;
  struct Case {
    int job;
    bool listed_when_low;
  };
  for (const Case c : {Case{JOB_PHYSIO, true}, Case{JOB_COACH, false}}) {
    staff->club_job = static_cast<int8_t>(c.job);
    // The lowest stored value gives the lowest rating.
    n->physiotherapy = -128;
    ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
    draw();
    EXPECT_EQ(widget_text(row.c_str()) >= 0, c.listed_when_low) << c.job;
  }
  staff->club_job = job;
  *n = keep;
}

// The percentage printed is the fitness. Condition and appearances only choose the words after it,
// mostly together: -800 reads as lacking practice with 5 appearances but not with 12, and 1150
// asks for a rest with 31 but not with 20. At 1300 he is exhausted with those same 20. State 2
// gives a dash whatever the figures.
TEST_F(PersonScreen, TheConditionWords) {
  struct Case {
    int state, fitness, condition, apps;
    const char* text;
  };
  for (const Case c : {Case{0, 96, -100, 0, "  96%"}, Case{0, 80, -800, 5, "  80% - Lacking match practice"},
                       Case{0, 80, -800, 12, "  80%"}, Case{0, 80, 1150, 31, "  80% - In need of a rest"},
                       Case{0, 80, 1150, 20, "  80%"}, Case{0, 80, 1300, 20, "  80% - Exhausted"},
                       Case{2, 50, 0, 0, "  -"}}) {
    char text[100];
    condition_text(c.state, c.fitness, c.condition, c.apps, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

// A staff member has no Injuries tab to click, yet the view can still be asked for when the screen
// is opened. It then draws a sentence in place of the rows.
TEST_F(PersonScreen, TheInjuriesViewOfAPlayerAndOfAnyoneElse) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_INJURIES, 1, 0, 0), 1);
  draw();
  EXPECT_GE(widget_text("  None"), 0);
  EXPECT_GE(widget_text("  Full"), 0);
  EXPECT_GE(widget_text("  Bans"), 0);
  shot("person_injuries");
  ASSERT_NE(staff, nullptr);
  ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_INJURIES, 1, 0, 0), 1);
  draw();
  EXPECT_TRUE(shows("There is no injury and ban information available."));
}

// The top bit of the type chooses part time and the bits below it the kind. 0x86 is 0x80 and 6, a
// part-time loan, and 0x81 is 0x80 and 1, a part-time monthly contract. Kinds 6 and 7 both read as
// a loan, and 0x84 gives "N/A" although its top bit is set.
TEST_F(PersonScreen, ContractTypes) {
  struct Case {
    uint8_t type;
    const char* text;
  };
  for (const Case c : {Case{6, "  Full Time Loan Contract"}, Case{7, "  Full Time Loan Contract"},
                       Case{0x84, "  N/A"}, Case{0x81, "  Part Time Monthly Contract"}, Case{0, "  Invalid Contract Type"},
                       Case{2, "  Full Time Contract"}, Case{5, "  Full Time Trial Contract"},
                       Case{0x3F, "  Full Time"}, Case{0xBF, "  Part Time Contract"}, Case{0x86, "  Part Time Loan Contract"}}) {
    STAFF_CONTRACT contract{};
    contract.type = c.type;
    char text[100];
    format_text(text, sizeof text, contract_type_template(&contract), "");
    EXPECT_STREQ(text, c.text) << int{c.type};
  }
  char text[100];
  // No contract at all is a valid argument and reads the same as kind 4.
  format_text(text, sizeof text, contract_type_template(nullptr), "");
  EXPECT_STREQ(text, "  N/A");
}

// The percentage is the games played out of played and missed together, rounded down: 45 of 46 is
// 97.8 and prints as 97. With no games at all the sum is 0 and the line shows 0%, so that case
// must not reach the division. A count of 1 takes "game".
TEST_F(PersonScreen, WorkPermitLines) {
  struct Case {
    int played, missed;
    const char* text;
  };
  for (const Case c : {Case{1, 1, "  1 game played, 1 game missed (50%)"},
                       Case{0, 0, "  0 games played, 0 games missed (0%)"},
                       Case{1, 3, "  1 game played, 3 games missed (25%)"},
                       Case{45, 1, "  45 games played, 1 game missed (97%)"},
                       Case{30, 10, "  30 games played, 10 games missed (75%)"}}) {
    char text[200];
    work_permit_text(c.played, c.missed, text, sizeof text);
    EXPECT_STREQ(text, c.text);
  }
}

TEST_F(PersonScreen, TheContractViewWithoutAContract) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_CONTRACT, 1, 0, 0), 1);
  draw();
  EXPECT_GE(widget_text("  N/A"), 0);
  EXPECT_GE(widget_text("  Bonuses"), 0);
  EXPECT_GE(widget_text("  Clauses"), 0);
  EXPECT_LT(widget_text("  Squad Status"), 0) << "not for another club's player";
  // Opening still succeeds for the seat's own record although the contract is refused to him. The
  // refusal changes the view and not the opening.
  ASSERT_EQ(open_person_screen(seat(0), PERSON_VIEW_CONTRACT, 1, 0, 0), 1);
  EXPECT_TRUE(contract_refused(seat(0)));
}

TEST_F(PersonScreen, ANameWithAPathSeparatorNamesNoWrittenHistory) {
  // The folder is declared before the variable that names it, so on leaving the test the variable
  // is put back first and the folder goes afterwards.
  TempDir histories;
  ScopedEnv folder{"KV3_HISTORY", histories.path()};
  NAME_RECORD* first = first_name_of(player);
  ASSERT_NE(first, nullptr);
  const NAME_RECORD keep = *first;
  // With this name the joined path would lead into a folder "Jo" and to a file starting with "hn".
  // Both are really created below, so a missing button shows that the name was turned down and not
  // merely that no file was found.
  std::snprintf(first->text, sizeof first->text, "Jo/hn");
  std::filesystem::create_directories(histories.file("Jo"));
  char key[300];
  const NAME_RECORD* second = second_name_of(player);
  // The month is counted from 0 in the date record, so 1 is added for the file's name. A person
  // without a second name has "*" in its place.
  std::snprintf(key, sizeof key, "hn %s %d.%d.%d.his", second ? second->text : "*", player->birth_date.get_day_of_month(),
                player->birth_date.get_month() + 1, player->birth_date.get_year());
  // The stream is a temporary. It is flushed and closed at the end of this statement, before the
  // screen is opened.
  std::ofstream(histories.file("Jo") + "/" + key) << "a history\n";
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
  draw();
  // The button that would show the written history must not be drawn.
  EXPECT_LT(widget(PERSON_WRITTEN_HISTORY), 0);
  *first = keep;
}

// Every view of everyone in two squads is drawn, and then both whole tables are compared byte by
// byte. A change to somebody who was not drawn is therefore noticed too.
TEST_F(PersonScreen, DrawingEveryViewLeavesThePeopleAsTheyWere) {
  std::vector<STAFF*> people;
  for (const CLUB* club : {club_of(player), staff ? club_of(staff) : nullptr})
    for (int i = 0; club && i < CLUB_SQUAD_SIZE; ++i)
      if (STAFF* s = staff_at(club->squad[i])) people.push_back(s);
  if (staff) people.push_back(staff);
  people.push_back(seat(0));
  // A reserve without playing data is drawn as senior, and stays a reserve.
  STAFF* reserve = staff ? staff : player;
  // Only the two low bits, which hold the squad, are replaced; the other flags stay. This comes
  // before the snapshot, so being a reserve is part of what must be unchanged afterwards.
  reserve->squad_flags = static_cast<uint8_t>((reserve->squad_flags & ~3) | SQUAD_RESERVES);
  const std::vector<STAFF> people_before(db_staff, db_staff + db_staff_count);
  const std::vector<PLAYER> players_before(db_players, db_players + db_player_count);
  for (STAFF* s : people)
    for (int32_t view = 1; view <= 5; ++view) {
      // Some people cannot be opened, such as a managing director. They are passed over rather
      // than counted as failures.
      if (!open_person_screen(s, view, 1, 0, 0)) continue;
      draw();
    }
  EXPECT_EQ(std::memcmp(people_before.data(), db_staff, sizeof(STAFF) * people_before.size()), 0);
  EXPECT_EQ(std::memcmp(players_before.data(), db_players, sizeof(PLAYER) * players_before.size()), 0);
}

// Through the registry the person travels as an id and not as a pointer. The further arguments
// follow the order of the direct call: the view, the context and the next value.
TEST_F(PersonScreen, TheMenuBarsPersonLinkOpensTheScreen) {
  reset_game_registry();
  GAME_ARGS args;
  args.value = player->id;
  args.more[0] = PERSON_VIEW_INJURIES;
  args.more[1] = 1;
  args.more[2] = 0;
  game_op(GameOp::open_person_screen, args);
  EXPECT_EQ(current_draw(), draw_person_screen);
  EXPECT_EQ(slot(PERSON_SLOT_PERSON), int32_t{player->id});
  EXPECT_EQ(slot(PERSON_SLOT_VIEW), PERSON_VIEW_INJURIES);
}

// A career line of the season at the club, its senior-club block rated or not, and the
// move into the season.
std::vector<CAREER_ENTRY> career_of(const std::vector<std::pair<int32_t, int>>& seasons, bool rated, int kind,
                                    int32_t other) {
  // Every season gives STAT_SCOPES entries in a row, one for each scope. A season is known by the
  // index of its first entry, so the tests use 0 for the first and 6 for the second.
  std::vector<CAREER_ENTRY> out;
  int16_t year = 2000;
  for (const auto& [club, apps] : seasons) {
    for (int scope = 1; scope <= STAT_SCOPES; ++scope) {
      CAREER_ENTRY e{};
      e.season = year;
      e.club = club;
      e.other_club = other;
      // The kind of move takes the three low bits and the scope those above them: scope 2 with
      // kind 1 is stored as 17.
      e.scope_kind = static_cast<uint8_t>(scope << 3 | kind);
      e.block.appearances = static_cast<uint8_t>(apps);
      e.block.goals = 1;
      // A rated season adds 70 for each appearance, so 10 appearances sum to 700. A sum of -1
      // marks a season without ratings.
      e.block.rating_sum = rated ? static_cast<int16_t>(apps * 70) : -1;
      out.push_back(e);
    }
    // The list runs from the newest season back: 2000 first, then 1999.
    --year;
  }
  return out;
}

TEST_F(PersonScreen, TheHistoryViewMenusByWhatThePersonHas) {
  // A coach without playing data or manager statistics: Achievements alone, no Transfers
  // or Jobs filter.
  ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_HISTORY, 1, 0, 0), 1);
  draw();
  // The view is held in the low five bits of the slot. The mask leaves out whatever is stored
  // above them.
  EXPECT_EQ(slot(PERSON_SLOT_HISTORY_VIEW) & 0x1F, 1);
  EXPECT_GE(widget_of(PERSON_HISTORY_VIEW, 1), 0);
  EXPECT_LT(widget_of(PERSON_HISTORY_VIEW, 2), 0);
  EXPECT_LT(widget_of(PERSON_HISTORY_VIEW, 16), 0);
  EXPECT_GE(widget_of(PERSON_FILTER, 2), 0);
  EXPECT_LT(widget_of(PERSON_FILTER, 4), 0);
  staff->club_job = JOB_MANAGER;
  // The screen is drawn again without being opened again, so the filters must be worked out from
  // his job at each draw.
  draw();
  EXPECT_GE(widget_of(PERSON_FILTER, 4), 0);
  EXPECT_GE(widget_of(PERSON_FILTER, 8), 0);
  // A view bit he is not offered changes nothing.
  screen_manager.pending_action = PERSON_HISTORY_VIEW;
  // No widget is named, so the action arrives without a view that he is offered.
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  screen_manager.pending_action = 0;
  EXPECT_EQ(slot(PERSON_SLOT_HISTORY_VIEW) & 0x1F, 1);
  // A chairman has no history.
  staff->club_job = JOB_CHAIRMAN;
  ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_HISTORY, 1, 0, 0), 1);
  draw();
  EXPECT_TRUE(shows("There is no history information available."));
}

// The career is put into the screen's own store in place of the one found at the opening, so its
// rows do not depend on the world. Both seasons share one kind of move, which is why a named fee
// is expected twice.
TEST_F(PersonScreen, ThePlayingCareerRowsAndTotals) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_HISTORY, 1, 0, 0), 1);
  const int32_t home = club_of(player)->id;
  struct Case {
    bool rated;
    int kind;
    const char* fee;
  };
  for (const Case c : {Case{true, CAREER_LOAN, "Loan"}, Case{true, CAREER_RELEASE, "Free"},
                       Case{false, CAREER_NO_MOVE, ""}}) {
    SCOPED_TRACE(c.kind);
    // Clubs of no key nation's season here: none, and one the world does not know.
    keep_screen_value(PERSON_SLOT_CAREER, career_of({{-1, 10}, {CAREER_UNKNOWN_CLUB, 20}}, c.rated, c.kind, -1));
    // The new career replaces the old one under the same selection, so the selected season is set
    // back to the first line.
    screen_manager.set_param(PERSON_SLOT_SEASON, 0);
    draw();
    EXPECT_GE(widget_text("  Unknown Club"), 0);
    EXPECT_GE(widget_text("  Total"), 0);
    // An empty fee would match every blank widget. In that case the count is compared with itself,
    // and only "Loan" and "Free" are really counted.
    EXPECT_EQ(count_text(c.fee), c.fee[0] ? 2 : count_text(c.fee));
    // The selected season is a plain label; the other rated one is a button.
    EXPECT_LT(widget_of(PERSON_SEASON, 0), 0);
    // The second season starts at entry 6. Without ratings it is not offered as a button.
    EXPECT_EQ(widget_of(PERSON_SEASON, 6) >= 0, c.rated);
    if (!c.rated) EXPECT_GE(widget_text("----"), 0) << "no rated appearances to average";
  }
  // A transfer names the other club as a link.
  keep_screen_value(PERSON_SLOT_CAREER, career_of({{-1, 10}}, true, CAREER_TRANSFER, home));
  draw();
  int links = 0;
  // Column 2 keeps the count to the cell of the other club. The player's own club is also linked
  // in the title.
  for (int i = 0; i < d().guio_count; ++i)
    links += d().guios[i].action == LINK_CLUB && d().guios[i].user_value2 == home && d().guios[i].column == 2;
  EXPECT_EQ(links, 1);
  shot("person_history");
  // A season index that is not a season's first line, or past the career, changes nothing.
  for (const int32_t index : {3, 6, -6}) {
    screen_manager.pending_action = PERSON_SEASON;
    // Any drawn career widget will do to carry the false report. It is looked up in each pass
    // because the draw at the end builds the widgets anew.
    const int w = widget(PERSON_CAREER_FIRST);
    d().guios[w].action = PERSON_SEASON;
    d().guios[w].user_value2 = index;
    EXPECT_EQ(event(w), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(slot(PERSON_SLOT_SEASON), 0) << index;
    screen_manager.pending_action = 0;
    draw();
  }
}

TEST_F(PersonScreen, CareerModeReadsTheStatisticsOfTheSelectedSeason) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_HISTORY, 1, 0, 0), 1);
  // Fewer than six lines: no career mode and nothing read past them.
  std::vector<CAREER_ENTRY> short_career = career_of({{-1, 10}}, true, 0, -1);
  short_career.resize(3);
  keep_screen_value(PERSON_SLOT_CAREER, short_career);
  draw();
  keep_screen_value(PERSON_SLOT_CAREER, career_of({{-1, 17}}, true, 0, -1));
  draw();
  // All six scope entries of the season have 17 appearances. That makes six lines in the
  // statistics table and one career row, at least seven in all.
  EXPECT_GE(count_text("17"), 1 + 6) << "the statistics table and the career row show the season";
}

TEST_F(PersonScreen, TheManagersFeeTotalsAreCountedIn64Bits) {
  MANAGER_STATS m{};
  m.bought = 3;
  // The first factor is 64 bits wide, so the whole product is. The total of 50,000,000,000 kept in
  // 32 signed bits would come out as -1,539,607,552, which is why a minus sign is looked for
  // below.
  m.total_spent = int64_t{5} * 1000 * 1000 * 1000 * 10;  // beyond 32 bits
  m.sold = 0;
  char values[12][300];
  manager_stats_lines(m, player, values);
  EXPECT_EQ(std::string(values[10]).find("  3 (total value "), 0u) << values[10];
  EXPECT_EQ(std::string(values[10]).find('-'), std::string::npos) << "no wrapped amount";
  // With nothing sold the line is the bare count, without a total value.
  EXPECT_STREQ(values[11], "  0");
  // For amounts that fit in 32 bits the wide formatter must print exactly what CASH prints, so
  // that the two kinds of totals look alike on the screen.
  for (const int32_t amount : {0, 1234, 987654321})
    EXPECT_EQ(display_money_64(amount, 6), CASH(amount).display_value(6)) << amount;
}

// An answer of 0 asks for no redraw, so the actions are not taken up at all. The byte comparison
// of both tables adds that nobody's record was changed on the way.
TEST_F(PersonScreen, TheKeyActionsNoWidgetCarriesDoNothing) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
  draw();
  const std::vector<STAFF> before(db_staff, db_staff + db_staff_count);
  const std::vector<PLAYER> players_before(db_players, db_players + db_player_count);
  for (const int16_t action : {int16_t{PERSON_SPREAD_INTEREST}, int16_t{PERSON_REBALANCE}}) {
    screen_manager.pending_action = action;
    EXPECT_EQ(event(-1), 0) << action;
  }
  screen_manager.pending_action = 0;
  EXPECT_EQ(std::memcmp(before.data(), db_staff, sizeof(STAFF) * before.size()), 0);
  EXPECT_EQ(std::memcmp(players_before.data(), db_players, sizeof(PLAYER) * players_before.size()), 0);
  EXPECT_EQ(menubar_test::calls(), std::vector<std::string>{}) << "nothing reaches the menu bar's screens";
}

TEST_F(PersonScreen, TheTransferViewsRows) {
  // Known by no third name: Availability comes first.
  player->common_name = -1;
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_TRANSFER, 1, 0, 0), 1);
  draw();
  EXPECT_LT(widget_text("  Full Name"), 0);
  const int availability = widget_text("  Availability");
  ASSERT_GE(availability, 0);
  // Full Name takes the top row when there is one, so without it Availability must move up to row
  // 0.
  EXPECT_EQ(int{d().guios[availability].row}, 0);
  EXPECT_GE(widget_text("  Unknown"), 0) << "not listed";
  EXPECT_GE(widget_text("  Value"), 0);
  EXPECT_GE(widget_text("  Fluent Languages"), 0);
  EXPECT_LT(widget_text("  Basic Languages"), 0);
  EXPECT_GE(widget_text("  None"), 0);
  shot("person_transfer");
  // Known by one name: his first and second names.
  for (int32_t c = 0; c < db_common_name_count && player->common_name < 0; ++c)
    if (common_name_at(c) && common_name_at(c)->text[0]) player->common_name = c;
  ASSERT_GE(int32_t{player->common_name}, 0) << "the world has a common name";
  // Drawing again is enough for the new row to appear, since the names are read at each draw.
  draw();
  EXPECT_GE(widget_text("  Full Name"), 0);
  // A chairman's market is nobody's business.
  staff->club_job = JOB_CHAIRMAN;
  ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_TRANSFER, 1, 0, 0), 1);
  draw();
  EXPECT_TRUE(shows("There is no transfer information available."));
}

TEST_F(PersonScreen, LanguagesAreListedFluentThenBasicInCodeOrder) {
  PLAYER_STATS stats;
  // The global points to a local object during this test and must be put back before that object
  // goes out of scope.
  PLAYER_STATS* was = player_stats;
  player_stats = &stats;
  STAFF s = *player;
  // The copy has no nation left, and the loop below clears its entries for codes 1 to 64. Only the
  // four languages added next can then turn up in the lists.
  s.nationality = s.second_nationality = -1;
  for (int language = 1; language <= 64; ++language) stats.remove_language_entry(&s, language);
  // Three learnt fluently, one a little.
  for (const auto& [language, fluency] : std::vector<std::pair<int, int>>{{3, 9}, {1, 10}, {5, 8}, {2, 6}})
    stats.add_language_entry(&s, language, fluency, 1);
  const std::string fluent = language_list(&s, 8, 10), basic = language_list(&s, 4, 7);
  const std::string a = language_name(1), b = language_name(3), c = language_name(5);
  const std::string expected = "  " + a + ", " + b + " and " + c;
  EXPECT_EQ(fluent, expected);
  EXPECT_EQ(basic, std::string("  ") + language_name(2));
  // A range that nobody falls into gives an empty string. The word "None" is not this function's
  // work.
  EXPECT_EQ(language_list(&s, 11, 20), "");
  player_stats = was;
}

// The texts of the title box's widgets, joined.
std::string title_text() {
  // The title box is recognised by its place: widgets wholly between y 10 and y 70 and not left of
  // x 100. Texts are joined without a separator, so the result suits a search for a word and not
  // an exact comparison.
  std::string out;
  DISPLAY& disp = screen_manager.local_display;
  for (int i = 0; i < disp.guio_count; ++i)
    if (disp.guios[i].y0 >= 10 && disp.guios[i].y1 <= 70 && disp.guios[i].x0 >= 100) out += disp.guios[i].text;
  return out;
}

// The player stays a reserve in both cases and only the club's manager changes. With the active
// seat's manager in charge the title says "Reserves"; with manager -1 it does not.
TEST_F(PersonScreen, AReserveIsTitledSoOnlyAtAHumanRunClub) {
  CLUB* club = club_of(player);
  const int32_t manager = club->manager;
  player->squad_flags = static_cast<uint8_t>((player->squad_flags & ~3) | SQUAD_RESERVES);
  struct Case {
    bool human;
    bool reserves;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    club->manager = c.human ? seat(0)->id : -1;
    seat(0)->seat_state = SEAT_ACTIVE;
    ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
    draw();
    EXPECT_EQ(title_text().find("Reserves") != std::string::npos, c.reserves) << title_text();
  }
  // Club records are not restored by TearDown.
  club->manager = manager;
}

// The short name is drawn in font 7 and the long one falls back to font 6. The name table is
// shared by the whole world, so the record is written back at the end.
TEST_F(PersonScreen, AWideTitleTakesTheSmallerFont) {
  NAME_RECORD* first = first_name_of(player);
  ASSERT_NE(first, nullptr);
  const NAME_RECORD keep = *first;
  struct Case {
    const char* name;
    int font;
  };
  for (const Case c : {Case{"Al", 7}, Case{"Alberandalfonsoberthold Cordanielsson", 6}}) {
    std::snprintf(first->text, sizeof first->text, "%s", c.name);
    ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, 1, 0, 0), 1);
    draw();
    int font = -1;
    // The title line is the widget with text that lies between y 25 and y 55 and right of the left
    // margin. Should several qualify, the last one decides.
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].y0 >= 25 && d().guios[i].y1 <= 55 && d().guios[i].x0 >= 100 && d().guios[i].text[0])
        font = d().guios[i].font;
    EXPECT_EQ(font, c.font) << c.name;
  }
  *first = keep;
}

// A permit holder's games are shown while his club is one that needs permits of him.
TEST_F(PersonScreen, TheContractViewShowsAPermitHoldersGames) {
  create_contract_manager();
  create_transfer_manager();
  CLUB* club = club_of(player);
  ASSERT_NE(club, nullptr);
  // The nation's region is changed so that the player's club lies where permits are needed.
  // Nations are outside what TearDown restores, so the old value is kept here.
  const int8_t region = db_nations[club->nation].region;
  db_nations[club->nation].region = WORK_PERMIT_REGION;
  int32_t abroad = -1;
  // A nation must satisfy both conditions to need a permit here: not a member of the EU, and not
  // of the permit region itself.
  for (int32_t n = 0; n < db_nation_count && abroad < 0; ++n)
    if (db_nations[n].eu_membership != NATION_EU_MEMBER && db_nations[n].region != WORK_PERMIT_REGION) abroad = n;
  ASSERT_GE(abroad, 0);
  player->nationality = abroad;
  // A second nationality could free him from the permit, so he gets none.
  player->second_nationality = NO_LINK;
  STAFF_CONTRACT main{};
  main.person = player->id;
  main.club = club->id;
  main.type = CONTRACT_FIXED_TERM;
  main.end = current_date.add_days(400);
  main.wage = 1000;
  main.agreed_transfer = -1;
  contract_manager->set_contract(player, main);
  transfer_manager->add_work_permit(player, club->nation, 2000, 1);
  // The manager was created in this test, so the permit just added is entry 0. Its 30 games played
  // and 10 missed make 30 of 40, or 75%.
  transfer_manager->work_permits()[0].played = 30;
  transfer_manager->work_permits()[0].missed = 10;
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_CONTRACT, 1, 0, 0), 1);
  draw();
  EXPECT_GE(widget_text("  30 games played, 10 games missed (75%)"), 0);
  db_nations[club->nation].region = region;
  destroy_transfer_manager();
  destroy_contract_manager();
}

// The player holds two contracts at once, the main one and a loan passed with the extra true. The
// loan starts as a copy of the main one, bonuses and clauses included, yet each of those must be
// drawn only once.
TEST_F(PersonScreen, TheContractViewOfALoanWithBonusesAndClauses) {
  create_contract_manager();
  ASSERT_NE(contract_manager, nullptr);
  CLUB* parent = club_of(player);
  STAFF_CONTRACT main{};
  main.person = player->id;
  main.club = parent->id;
  main.type = CONTRACT_FIXED_TERM;
  main.end = current_date.add_days(400);
  main.wage = 1000;
  main.goal_bonus = 0;            // a bonus of nothing is still a bonus
  main.assist_bonus = -1;         // none
  main.clean_sheet_bonus = 500;
  main.release_clauses[CLAUSE_NON_PROMOTION] = CLAUSE_HELD;
  main.release_clauses[CLAUSE_RELEGATION] = CLAUSE_TRIGGERED;
  main.release_fee = 100000;
  contract_manager->set_contract(player, main);
  STAFF_CONTRACT loan = main;
  loan.type = CONTRACT_LOAN;
  loan.release_clauses[0] = loan.release_clauses[1] = 0;  // no cup matches, not against his club
  contract_manager->set_contract(player, loan, true);
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_CONTRACT, 1, 0, 0), 1);
  draw();
  EXPECT_GE(widget_text("  Full Time Contract"), 0);
  EXPECT_GE(widget_text("  Loan Details"), 0);
  EXPECT_GE(widget_text("  Cannot play in cup matches"), 0);
  EXPECT_TRUE(shows("Cannot play in matches against"));
  int bonuses = 0, red = 0, clauses = 0;
  for (int i = 0; i < d().guio_count; ++i) {
    const std::string t = d().guios[i].text;
    // Only texts that end in "Bonus" count, which leaves out the heading "  Bonuses". The size is
    // tested first, because size() - 5 is unsigned and would wrap on a shorter text.
    bonuses += t.size() > 5 && t.compare(t.size() - 5, 5, "Bonus") == 0;
    if (t.find("Release Clause") != std::string::npos) {
      ++clauses;
      // A clause that has been triggered is drawn in red; one that is merely held is listed in
      // another colour.
      red += d().guios[i].colour3 == PIXEL_RED;
    }
  }
  EXPECT_EQ(bonuses, 2) << "the goal bonus of 0 and the clean-sheet bonus";
  EXPECT_EQ(clauses, 2);
  EXPECT_EQ(red, 1) << "the triggered clause";
  shot("person_contract_loan");
  destroy_contract_manager();
}

TEST_F(PersonScreen, AchievementsArePagedAboveAHundred) {
  ASSERT_EQ(create_staff_records(), 1);
  const CLUB* club = club_of(staff);
  ASSERT_NE(club, nullptr);
  for (const int n : {100, 101}) {
    SCOPED_TRACE(n);
    // The records stay between the passes, so the second one adds a single entry to reach 101.
    // Each call must add an entry even when the job change is the same as before, or the loop
    // would not end.
    while (static_cast<int>(staff_records->person_entries(staff->id).size()) < n)
      staff_records->add_job_change(staff, club, JOB_HIRED);
    ASSERT_EQ(static_cast<int>(staff_records->person_entries(staff->id).size()), n);
    ASSERT_EQ(open_person_screen(staff, PERSON_VIEW_HISTORY, 1, 0, 0), 1);
    draw();
    // A hundred entries still fit on one page and offer no way forward. The hundred and first
    // brings the button.
    EXPECT_EQ(widget(PERSON_PAGE_FORWARD) >= 0, n > 100);
    if (n > 100) {
      EXPECT_GE(slot(PERSON_SLOT_PAGES), 2);
      EXPECT_EQ(use_command(PERSON_PAGE_FORWARD), SCREEN_REDRAW_AGAIN);
      // Pages are counted from 1, so one step forward from the first leads to 2.
      EXPECT_EQ(slot(PERSON_SLOT_PAGE), 2);
    } else {
      EXPECT_EQ(slot(PERSON_SLOT_PAGES), 1);
    }
  }
  destroy_staff_records();
}

// The transfer-status screen opens nothing yet: the action asks it and shows the screen again.
TEST_F(PersonScreen, TheValueAsksForTheTransferStatusScreen) {
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_TRANSFER, 1, 0, 0), 1);
  draw();
  screen_manager.pending_action = PERSON_TRANSFER_STATUS;
  EXPECT_EQ(event(-1), SCREEN_REDRAW);
  screen_manager.pending_action = 0;
  EXPECT_EQ(menubar_test::calls(), std::vector<std::string>{}) << "not the menu bar's";
}

// The market around the player: his contract with his club, another club to bid, and the
// seat's manager in charge of one of them or of neither.
class PersonMarket : public PersonScreen {
 protected:
  // The base fixture runs first because it chooses the player, and his club becomes the seller.
  // The bidder is the first other club that has a nation and is not a national team. Both managers
  // in charge are noted so that run() and TearDown can put them back.
  void SetUp() override {
    PersonScreen::SetUp();
    create_contract_manager();
    create_transfer_manager();
    seller = club_of(player);
    for (int32_t i = 0; i < db_club_count && !bidder; ++i)
      if (&db_clubs[i] != seller && !is_national_team(&db_clubs[i]) && nation_of(&db_clubs[i])) bidder = &db_clubs[i];
    ASSERT_NE(bidder, nullptr);
    seller_manager = seller->manager;
    bidder_manager = bidder->manager;
    STAFF_CONTRACT c{};
    c.person = player->id;
    c.club = seller->id;
    c.type = CONTRACT_FIXED_TERM;
    c.end = current_date.add_days(400);
    c.wage = 1000;
    c.agreed_transfer = -1;
    contract_manager->set_contract(player, c);
  }
  void TearDown() override {
    // The clubs get their managers back while both pointers are still known. The transfer and
    // contract managers are then destroyed in the reverse of the order they were created.
    seller->manager = seller_manager;
    bidder->manager = bidder_manager;
    seat(0)->club = -1;
    destroy_transfer_manager();
    destroy_contract_manager();
    PersonScreen::TearDown();
  }
  // The seat's manager runs the club (none: neither).
  void run(CLUB* club) {
    // Both clubs go back to their own managers first. Otherwise run(bidder) after run(seller)
    // would leave the seat's manager in charge of two clubs.
    seller->manager = seller_manager;
    bidder->manager = bidder_manager;
    seat(0)->seat_state = SEAT_ACTIVE;
    // The link has two sides, the seat's club and the club's manager, and both are set together.
    seat(0)->club = club ? club->id : -1;
    if (club) club->manager = seat(0)->id;
  }
  TRANSFER_OFFER& bid(int32_t fee, bool loan = false) {
    TRANSFER_OFFER o{};
    o.person = player->id;
    o.buying_club = bidder->id;
    o.fee = fee;
    o.loan = loan ? 1 : 0;
    // The next free place in the table becomes the id, so the n-th bid after a clearing has id n -
    // 1. The serial is a different number, so a mix-up of the two would show.
    o.id = transfer_manager->offer_table_size();
    o.serial = 100 + o.id;
    // The bids for him are one related group.
    if (TRANSFER_OFFER* first = transfer_manager->get_offer(0)) {
      // The list is shared through one pointer. The first bid, id 0, has no group; when bid 1
      // comes, a list holding 0 is made for it, 1 is added, and both offers point to the same
      // list.
      if (!first->related_offers) first->related_offers = std::make_shared<std::vector<int32_t>>(1, 0);
      first->related_offers->push_back(o.id);
      o.related_offers = first->related_offers;
    }
    // Returns the stored offer and not the local one, so a test that changes it afterwards changes
    // the market.
    return *transfer_manager->put_offer(o);
  }
  // The value cells of the Transfer view from its Offers row down to the next named row.
  std::vector<const GUIO*> offer_lines() {
    std::vector<const GUIO*> out;
    const int label = widget_text("  Offers");
    if (label < 0) return out;
    const int16_t area = d().guios[label].parent;
    for (int row = d().guios[label].row;; ++row) {
      const GUIO* name = nullptr;
      const GUIO* value = nullptr;
      for (int i = 0; i < d().guio_count; ++i) {
        const GUIO& g = d().guios[i];
        if (g.parent != area || g.row != row) continue;
        (g.column == 0 ? name : value) = &g;
      }
      // Further offers stand in rows with an empty name. The walk ends at a row without a value or
      // at the next one that has a name; the Offers row has a name itself and is exempt.
      if (!value || (row != d().guios[label].row && name && name->text[0])) break;
      out.push_back(value);
    }
    return out;
  }
  CLUB* seller = nullptr;
  CLUB* bidder = nullptr;
  int32_t seller_manager = -1, bidder_manager = -1;
};

TEST_F(PersonMarket, TheOffersTheSeatMayKnowOf) {
  const std::string b = bidder->short_name;
  struct Case {
    const char* what;
    // Which club the seat runs decides both whether a bid is seen and what a click on it does. A
    // private bid between two other clubs is hidden, while a public one is shown as a link to the
    // bidder.
    int runs;  // 0 neither club, 1 the seller, 2 the bidder
    int32_t fee;
    bool loan, known;
    std::string line;
    int32_t action;
  };
  const Case cases[] = {
      {"a private bid between others", 0, 500000, false, false, "  None", 0},
      {"a bid in the press", 0, 0, false, true, "  " + b + " - free transfer", LINK_CLUB},
      {"a bid for his own player", 1, 500000, false, false, "", PERSON_OFFER_RECEIVED},
      {"his own bid", 2, 500000, false, false, "", PERSON_OWN_BID},
      {"a loan offer", 1, 0, true, false, "  " + b + " - loan offer", LINK_CLUB},
      {"a free offer", 2, 0, false, false, "  " + b + " - free transfer", LINK_CLUB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with an empty table, so the bid made below is the only one and exactly one
    // line is expected.
    transfer_manager->clear_offers();
    run(c.runs == 1 ? seller : c.runs == 2 ? bidder : nullptr);
    TRANSFER_OFFER& o = bid(c.fee, c.loan);
    o.public_bid = c.known;
    ASSERT_EQ(open_person_screen(player, PERSON_VIEW_TRANSFER, 1, 0, 0), 1);
    draw();
    const std::vector<const GUIO*> lines = offer_lines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string shown = lines[0]->text;
    // Where the line goes on with the fee, only its start is compared: two spaces, the club's name
    // and " - ", which is five characters more than the name.
    EXPECT_EQ(c.line.empty() ? shown.substr(0, b.size() + 5) : shown, c.line.empty() ? "  " + b + " - " : c.line);
    EXPECT_EQ(lines[0]->action, c.action);
    const bool answers = c.action == PERSON_OFFER_RECEIVED || c.action == PERSON_OWN_BID;
    // Only the two lines that act on an offer must carry its id. For the others the value is
    // compared with itself and so is left open.
    EXPECT_EQ(lines[0]->user_value2, answers ? o.id : lines[0]->user_value2);
  }
}

TEST_F(PersonMarket, AnOfferActsOnlyWhileItStandsAsDrawn) {
  run(seller);
  TRANSFER_OFFER& o = bid(500000);
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_TRANSFER, 1, 0, 0), 1);
  draw();
  const int line = widget_of(PERSON_OFFER_RECEIVED, o.id);
  ASSERT_GE(line, 0);
  // The offer's slot now holds another offer: the click answers nothing.
  o.serial += 1;
  const int32_t before = transfer_manager->offer_count();
  EXPECT_EQ(event(line), SCREEN_REDRAW_AGAIN);
  // A report naming an offer of another seat's club is refused the same way.
  screen_manager.pending_action = PERSON_OWN_BID;
  EXPECT_EQ(event(-1), SCREEN_REDRAW_AGAIN);
  screen_manager.pending_action = 0;
  EXPECT_EQ(transfer_manager->offer_count(), before);
  EXPECT_EQ(transfer_manager->market_calls().size(), 0u);
  EXPECT_EQ(menubar_test::calls(), std::vector<std::string>{});
}

TEST_F(PersonMarket, AnAgreedTransferATrialAndThePotentialFees) {
  run(seller);
  const DATE when = current_date.add_days(30);
  const NationGroups groups;
  ASSERT_EQ(transfer_manager->arrange_future_transfer(player, bidder, when, 100000, 500, 2), 1);
  contract_manager->open_offers().push_back(offer_record(player->id, seller->id, 0, CONTRACT_TRIAL));
  transfer_manager->sell_on_fees().push_back({25, seller->id, bidder->id, player->id});
  transfer_manager->league_appearance_money().push_back({player->id, 100000, 1, bidder->id});
  transfer_manager->international_appearance_money().push_back({player->id, 100000, 20, bidder->id});
  // His records come with their marks, and his caps now are those he moved with.
  STAFF_TRANSFER_INFO* info = transfer_manager->staff_info(player->id);
  ASSERT_NE(info, nullptr);
  info->flags |= STAFF_INFO_SELL_ON | STAFF_INFO_LEAGUE_MONEY | STAFF_INFO_CAPS_MONEY;
  // The caps counted are those won since the move. With both figures equal the difference is 0,
  // which gives "(0 so far)" in the line about 20 caps.
  info->caps_at_move = player->international_caps;
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_TRANSFER, 1, 0, 0), 1);
  draw();
  const std::vector<const GUIO*> lines = offer_lines();
  // The arranged transfer comes first and the trial offer second.
  ASSERT_EQ(lines.size(), 2u);
  char date[DATE_TEXT_SIZE];
  when.format_long_date_year(date, sizeof date, TIME_NONE);
  EXPECT_EQ(std::string(lines[0]->text), "  " + std::string(bidder->short_name) + " - transfer arranged for " + date + ".");
  EXPECT_EQ(lines[0]->action, LINK_CLUB);
  // The plus signs turn both fields into plain values, so the comparison does not bind references
  // to the fields themselves.
  EXPECT_EQ(+lines[0]->user_value2, +bidder->id);
  EXPECT_EQ(std::string(lines[1]->text), "  " + std::string(seller->short_name) + " - trial offer");
  EXPECT_GE(widget_text("  Potential Fees"), 0);
  EXPECT_GE(widget_text("  25% of next transfer fee"), 0);
  bool first = false, caps = false;
  // The fee in front of these phrases depends on how money is written, so only the rest is
  // searched for. A count of 1 reads as "first league appearance" and not as a number.
  for (int i = 0; i < d().guio_count; ++i) {
    const std::string t = d().guios[i].text;
    first |= t.find(" after first league appearance") != std::string::npos;
    caps |= t.find(" after 20 international caps (0 so far)") != std::string::npos;
  }
  EXPECT_TRUE(first);
  EXPECT_TRUE(caps);
}

TEST_F(PersonMarket, WhatHeSaysOfHisFuture) {
  run(nullptr);
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_TRANSFER, 1, 0, 0), 1);
  draw();
  const int future = widget_text("  Future");
  ASSERT_GE(future, 0);
  // Without a contract: "-" alone.
  contract_manager->remove_contract(player);
  // The contract is gone but the screen was not opened again, so the row must follow the contract
  // as it stands at the draw.
  draw();
  const int label = widget_text("  Future");
  ASSERT_GE(label, 0);
  bool dash = false;
  for (int i = 0; i < d().guio_count; ++i)
    dash |= d().guios[i].row == d().guios[label].row && d().guios[i].column == 1 && std::string(d().guios[i].text) == "  -";
  EXPECT_TRUE(dash);
}

TEST_F(PersonMarket, DrawingEveryViewLeavesTheContractsAndTheMarketAsTheyWere) {
  // A bid and a trial offer are in place so that the Transfer view has lines to draw while nothing
  // may change.
  bid(500000).public_bid = 1;
  contract_manager->open_offers().push_back(offer_record(player->id, bidder->id, 0, CONTRACT_TRIAL));
  const std::vector<uint8_t> contracts = contract_manager->member_bytes();
  const int32_t offers = transfer_manager->offer_count();
  const std::size_t market = transfer_manager->market_calls().size();
  // The three roles are tried in turn because the screen offers different rows and actions to an
  // outsider, to the player's own club and to the bidder.
  for (CLUB* runs : {static_cast<CLUB*>(nullptr), seller, bidder}) {
    run(runs);
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
      for (int32_t view = 1; view <= 5; ++view)
        if (STAFF* s = staff_at(seller->squad[i]); s && open_person_screen(s, view, 1, 0, 0)) draw();
  }
  // The contracts are compared by their bytes, while offers and market calls are compared by
  // count.
  EXPECT_EQ(contract_manager->member_bytes(), contracts);
  EXPECT_EQ(contract_manager->open_offers().size(), 1u);
  EXPECT_EQ(transfer_manager->offer_count(), offers);
  EXPECT_EQ(transfer_manager->market_calls().size(), market);
}

TEST_F(PersonScreen, TheScoutReportPagesTheMatchesSeen) {
  create_scout_manager();
  SQUAD_WATCH_ENTRY report{};
  report.person = player->id;
  report.in_use = 2;
  report.oldest = 9;  // the ring wraps
  const CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count && !other; ++i)
    if (&db_clubs[i] != club_of(player) && !is_national_team(&db_clubs[i])) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  for (WATCHED_MATCH* m : {&report.lines[9], &report.lines[0]}) {
    m->day = 100;
    m->year = 2001;
    m->opponent = other->id;
    m->goals_for = 2;
    m->goals_against = 1;
    m->stored_match = -1;
    m->venue = 1;
    m->minutes = 90;
    m->goals = 1;
    m->penalties_taken = 2;
    m->penalties_scored = 1;
  }
  report.lines[0].opponent = -other->id;  // a reserve fixture
  scout_manager->set_scout_report(player->id, &report);
  // The last argument chooses the scout report directly, so no click on the Profile's own menu is
  // needed.
  ASSERT_EQ(open_person_screen(player, PERSON_VIEW_PROFILE, 1, 0, PROFILE_SCOUT_REPORT), 1);
  draw();
  EXPECT_EQ(slot(PERSON_SLOT_PROFILE), PROFILE_SCOUT_REPORT);
  EXPECT_GE(widget_text("Gls"), 0);
  EXPECT_GE(widget_text("Min"), 0);
  // Both matches have 90 minutes, so two such cells mean that the match at index 9 and the one at
  // index 0 were both reached.
  EXPECT_EQ(count_text("90"), 2) << "one row a match";
  EXPECT_TRUE(shows("2:1 v ")) << "his club's score first";
  shot("person_scout_report");
  // The pages run from 0 to 3 and turn the columns, not the matches. The penalties stand on the
  // last page, written as taken and, in brackets, scored: "2 (1)".
  for (int page = 0; page < 3; ++page) EXPECT_EQ(use_command(PERSON_SCOUT_FORWARD), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(PERSON_SLOT_SCOUT_PAGE), 3);
  EXPECT_GE(widget_text("Pens"), 0);
  EXPECT_EQ(count_text("2 (1)"), 2);
  use_command(PERSON_SCOUT_FORWARD);
  EXPECT_EQ(slot(PERSON_SLOT_SCOUT_PAGE), 3) << "the last page stays";
  scout_manager->set_scout_report(player->id, nullptr);
  destroy_scout_manager();
}

}  // namespace
