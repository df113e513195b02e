// The club screen over the tiny world: the club it resolves, the national team's greyed
// transfers, the key players, the views kept through links, Take Control, the related
// teams, the last match's look-back, the printout's name and the stage link's packing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "../game/menubar_fixture.h"
#include "club/club_history.h"
#include "comp/fix_man.h"
#include "comp/friendly.h"
#include "comp/fixture.h"
#include "database/player.h"
#include "game/setup_screens.h"
#include "people/scout_manager.h"
#include "search/search_edit_session.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "screens/club_actions.h"
#include "screens/club_screens.h"
#include "screens/screen_objects.h"
#include "support/scoped_env.h"

namespace {

// Drives the club screen as a player would: a test opens it, draws it, presses widgets and reads
// the outcome from the slots, the widget list or the dialog on top. The set-up gives seat 0 a
// manager without a club and picks one club and one national team to show. Openings fill the slots
// of the front screen, a draw may correct them, and a press can stack another screen whose answer
// the club screen takes up when it resumes. World records, seats and managers are shared globals,
// so a test that changes them between its cases sets them again for each case.
class ClubScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    sit(0);
    club = first_club();
    ASSERT_NE(club, nullptr);
    national = first_national_team();
    ASSERT_NE(national, nullptr);
  }
  void TearDown() override {
    screen_manager.reset();
    MenubarTest::TearDown();
  }
  static int32_t slot(int s) { return screen_manager.get_param(s); }
  static void set(int s, int32_t v) { screen_manager.set_param(s, v); }
  // The widget of the action whose value is v, -1 for none.
  static int widget_of(int32_t action, int32_t v) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == action && d().guios[i].user_value2 == v) return i;
    return -1;
  }
  // Draws again when the screen asks for it, so that lookups after a press see the new widgets. A
  // press that closes a stacked dialog is not redrawn here; such tests use event and close_top
  // themselves.
  static int use(int w) {
    const int r = event(w);
    if (r == SCREEN_REDRAW || r == SCREEN_REDRAW_AGAIN) draw();
    return r;
  }
  // The caption of the message dialog on top, "" for none.
  static std::string dialog_caption() {
    // The draw function tells a message dialog from other screens. It is checked before the text
    // is read, because text slot 1 is the caption only on a message dialog.
    const SCREEN_SEAT& s = screen_manager.front_seat();
    if (!s.current || s.current->draw != message_draw) return "";
    const char* c = screen_manager.get_param_text(1);
    return c ? c : "";
  }
  // A squad of the given people (by their person records), the rest of the places empty.
  static void squad_of(CLUB* c, const std::vector<STAFF*>& people) {
    // All places are emptied first, so players of an earlier case or of the world's own squad
    // cannot take part.
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) c->squad[i] = -1;
    for (std::size_t i = 0; i < people.size(); ++i) c->squad[i] = people[i]->id;
  }
  // Players of the world, in record order.
  static std::vector<STAFF*> players(std::size_t n) {
    std::vector<STAFF*> out;
    // The last 16 staff records are never chosen. Fewer than n players may come back, so a caller
    // that needs them all checks the size.
    for (int32_t i = 0; i < db_staff_count - 16 && out.size() < n; ++i)
      if (player_data_of(&db_staff[i])) out.push_back(&db_staff[i]);
    return out;
  }
  CLUB* club = nullptr;
  CLUB* national = nullptr;
};

TEST_F(ClubScreen, OpensOnTheOwnersClubWhenAskedForNoneAndShowsItsName) {
  // -1 asks for the club of the screen's owner. The manager has none until the next line, so the
  // opening is refused.
  EXPECT_EQ(open_club_screen_at(-1, 0, 0, 0, 0), 0) << "an owner without a club has none to show";
  seat(0)->club = club->id;
  ASSERT_EQ(open_club_screen_at(-1, 0, 0, 0, 0), 1);
  draw();
  // The unary plus makes a promoted copy, so the macro binds to a plain int value and not to the
  // record's field.
  EXPECT_EQ(slot(CLUB_SLOT_CLUB), +club->id);
  EXPECT_EQ(current_draw(), draw_club_screen);
  char name[100] = "";
  club_name(club, 0, name, sizeof name, 3, 0);
  EXPECT_GE(widget_text(name), 0);
  EXPECT_EQ(slot(CLUB_SLOT_VIEW), CLUB_VIEW_SQUAD);
  EXPECT_GE(widget_of(CLUB_TAB, CLUB_VIEW_TRANSFERS), 0) << "a club has its transfers";
  expect_labels_fit("club_screen");
  // A club that is not his own drops the penalty takers at the draw.
  ASSERT_EQ(open_club_screen(national, 0, 0, 0, 1), 1);
  // The opening takes the flag over as asked; it is the draw that removes it, which is why both
  // states are checked around the draw.
  EXPECT_TRUE(slot(CLUB_SLOT_SQUAD_FLAGS) & SQUAD_VIEW_PENALTY_TAKERS);
  draw();
  EXPECT_FALSE(slot(CLUB_SLOT_SQUAD_FLAGS) & SQUAD_VIEW_PENALTY_TAKERS);
}

TEST_F(ClubScreen, ANationalTeamShowsNoTransfers) {
  struct Case {
    int32_t view;
    int32_t shown;
  };
  for (const Case c : {Case{CLUB_VIEW_TRANSFERS, CLUB_VIEW_SQUAD}, Case{CLUB_VIEW_FIXTURES, CLUB_VIEW_FIXTURES},
                       Case{CLUB_VIEW_INFO, CLUB_VIEW_INFO}}) {
    SCOPED_TRACE(c.view);
    ASSERT_EQ(open_club_screen(national, 0, 0, 0, 0), 1);
    set(CLUB_SLOT_VIEW, c.view);
    // The slot is set to each view directly, past the tabs, so the fallback from transfers to the
    // squad must come from the draw. The other two views must come through unchanged.
    draw();
    EXPECT_EQ(slot(CLUB_SLOT_VIEW), c.shown);
    EXPECT_LT(widget_of(CLUB_TAB, CLUB_VIEW_TRANSFERS), 0) << "the tab is greyed";
    EXPECT_GE(widget_text("Transfers"), 0);
  }
  // Its print menu greys the transfers, and a tab press for them does nothing.
  const int printed = widget_of(CLUB_PRINT, 1);
  // The print menu is looked at only if it was drawn; its entry 1 serves as the sign of that.
  if (printed >= 0) {
    EXPECT_LT(widget_of(CLUB_PRINT, 4), 0);
    EXPECT_GE(widget_of(CLUB_PRINT, 15), 0);
  }
  // With widget -1 the handler has only the pending action to go by. This stands for a press on
  // the tab that the draw has greyed and that therefore has no widget to press.
  screen_manager.pending_action = CLUB_TAB;
  EXPECT_EQ(club_screen_event(-1), 0);
  // Put back, as the field is shared and would still be read by the next event.
  screen_manager.pending_action = 0;
}

TEST_F(ClubScreen, KeyPlayersRankByReputationAndAbilityWithTiesToTheEarlier) {
  const std::vector<STAFF*> p = players(4);
  ASSERT_EQ(p.size(), 4u);
  struct Case {
    std::vector<int16_t> reputation, ability;  // one a player of the squad, in its order
    std::vector<int> club_order;                // the key players by index, -1 none
    std::vector<int> manager_order;             // ranked by the reputation alone
  };
  // The club's order follows reputation plus ten times ability. In the last case that gives 500,
  // 100 + 500 = 600, 400 and 400, so players 1, 0 and 2 are taken and player 3 loses the tie to
  // the earlier one. By reputation alone it is 500, 300 and 300, and player 1 with 100 drops out.
  const Case cases[] = {
      {{}, {}, {-1, -1, -1}, {-1, -1, -1}},
      {{100}, {10}, {0, -1, -1}, {0, -1, -1}},
      {{100, 100}, {10, 10}, {0, 1, -1}, {0, 1, -1}},                 // a tie keeps squad order
      {{500, 100, 300, 300}, {0, 50, 10, 10}, {1, 0, 2}, {0, 2, 3}},  // 600 / 500 / 400 against 500 / 300 / 300
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reputation.size());
    // The number of reputations sets the size of the squad; the first case has none and so tests
    // an empty squad.
    std::vector<STAFF*> squad(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(c.reputation.size()));
    for (std::size_t i = 0; i < squad.size(); ++i) {
      player_data_of(squad[i])->current_reputation = c.reputation[i];
      player_data_of(squad[i])->current_ability = c.ability[i];
    }
    squad_of(club, squad);
    // Reads the front screen's slots, so it must follow directly on the opening it is to judge.
    // The three key players lie in consecutive slots, with -1 for a place nobody fills.
    const auto expect = [&](const std::vector<int>& order) {
      for (int k = 0; k < 3; ++k)
        EXPECT_EQ(slot(CLUB_SLOT_KEY_PLAYER + k), order[k] < 0 ? -1 : +squad[order[k]]->id) << "place " << k;
    };
    ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
    expect(c.club_order);
    seat(0)->club = club->id;
    ASSERT_EQ(open_manager_club_screen(seat(0), 0), 1);
    expect(c.manager_order);
    // Taken away again so that each case starts with a manager without a club, as the first one
    // did.
    seat(0)->club = -1;
  }
}

TEST_F(ClubScreen, ALinkKeepsTheViewAndTheSquadSettings) {
  ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
  set(CLUB_SLOT_VIEW, CLUB_VIEW_NEXT_MATCH);
  set(CLUB_SLOT_SQUAD_SORT, 0x20 | 0x1000000);
  set(CLUB_SLOT_SQUAD_FILTER, 77);
  set(CLUB_SLOT_SQUAD_FLAGS, 0x2 | 0x80);
  set(CLUB_SLOT_TRANSFERS_BITS, 3);
  draw();
  // Another club through the related-teams menu: a new entry, the same view and settings.
  int link = -1;
  // Finds the first link to a team other than the shown one; a link back to the same club would
  // not prove that anything was carried over.
  for (int i = 0; i < d().guio_count && link < 0; ++i)
    if (d().guios[i].action == CLUB_OPEN_CLUB && d().guios[i].user_value2 != club->id) link = i;
  ASSERT_GE(link, 0) << "the menu lists another team";
  const int32_t other = d().guios[link].user_value2;
  // The press opens the other club and use draws it, so the slots read below belong to the new
  // entry after its own corrections.
  EXPECT_EQ(use(link), SCREEN_REDRAW);
  EXPECT_EQ(slot(CLUB_SLOT_CLUB), other);
  EXPECT_EQ(slot(CLUB_SLOT_VIEW), CLUB_VIEW_NEXT_MATCH);
  EXPECT_EQ(slot(CLUB_SLOT_SQUAD_SORT), 0x20 | 0x1000000);
  EXPECT_EQ(slot(CLUB_SLOT_SQUAD_FILTER), 77);
  EXPECT_EQ(slot(CLUB_SLOT_SQUAD_FLAGS), 0x2 | 0x80);
  EXPECT_EQ(slot(CLUB_SLOT_TRANSFERS_BITS), 3);
  // Being past the start of the history shows that the link added an entry and did not replace the
  // current one.
  EXPECT_FALSE(screen_manager.is_at_history_start(1)) << "Back leads to the club before";
}

TEST_F(ClubScreen, TakeControlOnlyWhileChoosingOnClubsOfNoteNoHumanRuns) {
  NATION* nation = nation_of(national);
  ASSERT_NE(nation, nullptr);
  struct Case {
    bool choosing, of_note, human;
    int32_t action;
  };
  for (const Case c : {Case{true, true, false, CLUB_ACTION_TAKE_CONTROL}, Case{true, true, true, 0},
                       Case{true, false, false, 0}, Case{false, true, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.choosing) + std::to_string(c.of_note) + std::to_string(c.human));
    seat(0)->seat_state = c.choosing ? SEAT_BEING_CREATED : SEAT_ACTIVE;
    // 1000 lies above the number of players that makes a nation of note and 10 below it.
    nation->player_count = c.of_note ? 1000 : 10;
    // Written in each case, so the manager given in the human case is gone again in the cases
    // after it.
    national->manager = c.human ? seat(1)->id : -1;
    if (c.human) {
      // A human manager needs both directions: the team names him, and his seat is active and
      // names the team.
      sit(1, false);
      seat(1)->seat_state = SEAT_ACTIVE;
      seat(1)->national_team = national->id;
    }
    // Not choosing, a national team of note without a manager offers the job instead.
    EXPECT_EQ(club_action_for(national), c.choosing ? c.action : CLUB_ACTION_APPLY_FOR_JOB);
    ASSERT_EQ(open_club_screen(national, 0, 0, 0, 0), 1);
    draw();
    // The button must be there in the one case that allows taking control and be absent in the
    // other three.
    EXPECT_EQ(widget(CLUB_ACTION_TAKE_CONTROL) >= 0, c.action == CLUB_ACTION_TAKE_CONTROL);
    // Print may be drawn as a plain button or as a menu, so either of them counts as present.
    EXPECT_EQ(widget(CLUB_PRINT) >= 0 || widget_of(CLUB_PRINT, 1) >= 0, club_action_for(national) == 0)
        << "Print stands where no action does";
  }
  // Take Control asks for his confirmation.
  seat(0)->seat_state = SEAT_BEING_CREATED;
  nation->player_count = 1000;
  national->manager = -1;
  ASSERT_EQ(open_club_screen(national, 0, 0, 0, 0), 1);
  draw();
  EXPECT_EQ(use(widget(CLUB_ACTION_TAKE_CONTROL)), SCREEN_REDRAW);
  EXPECT_EQ(current_draw(), draw_take_control);
}

TEST_F(ClubScreen, RelatedTeamsListTheRivalsTheRoomLeavesWithTheClubAmongThem) {
  ASSERT_NE(nation_national_team(nation_of(club)), nullptr);
  // Points the history folder at the test's own directory, so the written history found is the
  // file made on the next line and not one of the machine.
  ScopedEnv history("KV3_HISTORY", dir.path());
  std::ofstream(dir.file(std::string(club->long_name) + ".his")) << "Founded long ago.\n";
  ASSERT_EQ(has_written_history(club->long_name), 1);
  // His own club with its reserve side: one squad entry and its separator.
  seat(0)->club = club->id;
  // The link is set in both directions, club to manager and manager to club, so that the club is
  // his own.
  club->manager = seat(0)->id;
  ASSERT_EQ(club_has_reserve_side(club), 1);
  const int32_t division_id = club->division >= 0 ? club->division : 0;
  // The nation's clubs in his division, then every club of the world as well: the room is
  // 28 - 1 - 2 - 2 (more than the tiny world's clubs), kept from the best-known down.
  for (const bool whole_world : {false, true}) {
    SCOPED_TRACE(whole_world);
    std::vector<CLUB*> division;
    for (int32_t i = 0; i < db_club_count - db_nation_club_count; ++i)
      if (whole_world || db_clubs[i].nation == club->nation) {
        // In the second round this moves the foreign clubs into the nation too, so every club
        // counts as a rival there. The first round runs before that change and must stay first.
        db_clubs[i].nation = club->nation;
        db_clubs[i].division = division_id;
        // Falls by one with each record (1000, 999, 998 and so on), so the order of the records is
        // also the order of fame and the expected survivors are the first ones.
        db_clubs[i].reputation = static_cast<int16_t>(1000 - i);
        division.push_back(&db_clubs[i]);
      }
    set_drawing_seat(seat(0));
    // 1, 33 and 31 are the actions the entries are to carry: 1 opens a team, 33 the written
    // history and 31 the reserve squad, as the checks below show.
    const std::vector<RELATED_TEAM> menu = related_teams(club, 1, 33, 31, 1, 0);
    set_drawing_seat(nullptr);
    ASSERT_GE(menu.size(), 6u);
    EXPECT_STREQ(menu[0].text, "Reserve Squad");
    EXPECT_EQ(menu[0].action, 31);
    EXPECT_TRUE(menu[1].separator());
    std::vector<int32_t> rivals;
    std::vector<std::string> names;
    // The rivals start after the squad entry and its separator and end at the next separator.
    for (std::size_t i = 2; i < menu.size() && !menu[i].separator(); ++i) {
      rivals.push_back(menu[i].value);
      names.push_back(menu[i].text);
    }
    // With 28 places that leaves 23 for rivals. A smaller division is listed whole, hence the
    // minimum in the next check.
    const std::size_t room = RELATED_TEAMS_PLACES - 1 - 2 - 2;
    EXPECT_EQ(rivals.size(), std::min(room, division.size()));
    // Two orders are at work: reputation decides who stays in the list, but those who stay are
    // shown by name, compared as the program compares texts.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
      return compare_text(a.c_str(), b.c_str(), 0, 0) < 0;
    }));
    // The best-known (the first clubs here) are kept, the club itself among them.
    for (std::size_t k = 0; k < std::min(room, division.size()); ++k)
      EXPECT_NE(std::find(rivals.begin(), rivals.end(), +division[k]->id), rivals.end()) << division[k]->short_name;
    EXPECT_NE(std::find(rivals.begin(), rivals.end(), +club->id), rivals.end()) << "the club is among its rivals";
    // Then the national team and the history, each after a separator.
    EXPECT_EQ(menu[menu.size() - 1].action, 33);
    EXPECT_TRUE(menu[menu.size() - 2].separator());
    EXPECT_EQ(menu[menu.size() - 3].value, +nation_national_team(nation_of(club))->id);
  }
  // A national team lists its continent's national teams, itself among them.
  const std::vector<RELATED_TEAM> nations = related_teams(national, 1, 33, 31, 1, 0);
  EXPECT_TRUE(std::any_of(nations.begin(), nations.end(),
                          [&](const RELATED_TEAM& e) { return e.action == 1 && e.value == national->id; }));
}

TEST_F(ClubScreen, WithoutARecentMatchTacticsAndLastMatchSayNoneWasPlayed) {
  // A national team plays less often, and the screen looks back three times as far for it.
  EXPECT_EQ(club_screen_look_weeks(club), 8);
  EXPECT_EQ(club_screen_look_weeks(national), 24);
  struct Case {
    const CLUB* side;
    int32_t reserve;
    int32_t action;
  };
  for (const Case c : {Case{club, 0, CLUB_TACTICS}, Case{club, 0, CLUB_LAST_MATCH}, Case{national, 1, CLUB_LAST_MATCH}}) {
    ASSERT_EQ(open_club_screen(c.side, c.reserve, 0, 0, 0), 1);
    draw();
    // No match is kept for the screen, so a press on either button can only lead to the message.
    EXPECT_EQ(club_screen_last_match(), nullptr);
    EXPECT_EQ(use(widget(c.action)), SCREEN_REDRAW);
    EXPECT_EQ(dialog_caption(), "No Recent Matches");
  }
}

TEST_F(ClubScreen, OnlyAResultCountsAsPlayed) {
  struct Case {
    uint8_t home_goals;
    bool played;
  };
  // 252 is the highest goal count that is still a result. The three values above it are marks: 253
  // abandoned, 254 postponed and 255 not played.
  for (const Case c : {Case{0, true}, Case{7, true}, Case{252, true}, Case{253, false}, Case{254, false},
                       Case{255, false}}) {
    FIXTURE f{};
    f.home_goals = c.home_goals;
    // The plus prints the goals as a number; a uint8_t would go to the stream as a character.
    EXPECT_EQ(is_played_fixture(f), c.played) << +c.home_goals;
  }
}

TEST_F(ClubScreen, APrintoutIsABaseNameInsideThePrintFolder) {
  struct Case {
    const char* chosen;
    const char* path;  // none: "Unable To Save"
  };
  // A base name may have 64 characters and not 65. These strings are named variables because the
  // cases hold bare pointers into them, and temporaries would be gone by the time the loop reads
  // them.
  const std::string long_name(64, 'a'), too_long(65, 'a');
  const std::string fits = "prints\\" + long_name, over = "prints\\" + too_long;
  const std::string fits_path = fits + ".txt";
  // A forward slash counts as a separator, and a .txt ending in either case is not doubled.
  // Refused are an empty name, a further folder, a step upwards, a colon, a control character and
  // a path that does not begin with the folder and a separator; "printsquad" lacks the separator.
  for (const Case c : {Case{"prints\\squad", "prints\\squad.txt"}, Case{"prints\\squad.txt", "prints\\squad.txt"},
                       Case{"prints/squad.TXT", "prints\\squad.txt"}, Case{fits.c_str(), fits_path.c_str()},
                       Case{over.c_str(), nullptr}, Case{"prints\\..\\squad", nullptr}, Case{"prints\\a\\b", nullptr},
                       Case{"prints\\c:squad", nullptr}, Case{"prints\\sq\x01uad", nullptr}, Case{"prints\\", nullptr},
                       Case{"elsewhere\\squad", nullptr}, Case{"printsquad", nullptr}, Case{"prints\\..", nullptr}}) {
    SCOPED_TRACE(c.chosen);
    std::string path;
    EXPECT_EQ(printout_path(c.chosen, "prints", &path), c.path != nullptr);
    // The path is compared only on success; after a refusal its content is left open.
    if (c.path) EXPECT_EQ(path, c.path);
  }
}

TEST_F(ClubScreen, APrintoutThatCannotBeWrittenSaysSo) {
  ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
  draw();
  // Leaves the result that the save dialog would hand back, with a path outside the print folder,
  // so the save fails without any need for a full or locked disk.
  set_dialog_result(DIALOG_SAVE_PRINTOUT, 4, "..\\..\\etc\\passwd");
  // While this is set the screen takes the event as its return from a dialog and reads the stored
  // result. It is cleared right afterwards, or later events would be read in the same way.
  screen_manager.resuming = 1;
  EXPECT_EQ(club_screen_event(-1), SCREEN_REDRAW);
  screen_manager.resuming = 0;
  EXPECT_EQ(dialog_caption(), "Unable To Save");
  EXPECT_EQ(dialog_file, nullptr) << "the name is freed";
}

TEST_F(ClubScreen, TheScoutConfirmationShowsTheScreenAgain) {
  create_scout_manager();
  // The search screens sent him here to choose the club his scout is to watch.
  SEARCH_EDIT_SESSION session(seat(0), 3);
  session.active().watch_club(WATCH_CLUB_CHOOSING);
  ASSERT_EQ(scout_manager->set_edit_session(&session, seat(0)), 1);
  EXPECT_EQ(scout_manager->has_free_assignment(seat(0)), 1);
  ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
  draw();
  struct Case {
    int32_t answer;
    int result;
    bool watched;
  };
  // No comes first: it must leave the club unwatched, which could not be told any more once Yes
  // had made it a target.
  for (const Case c : {Case{DIALOG_NO, 0, false}, Case{DIALOG_YES, SCREEN_REDRAW, true}}) {
    set_dialog_result(DIALOG_ASSIGN_SCOUT, c.answer);
    screen_manager.resuming = 1;
    // No gives 0 and Yes a plain redraw, so the club screen stays open in both cases.
    EXPECT_EQ(handle_club_action(-1), c.result) << "never the end of his turn";
    screen_manager.resuming = 0;
    EXPECT_EQ(scout_manager->is_scout_target(club->id, seat(0)) != 0, c.watched);
  }
  EXPECT_EQ(session.active().watched_club(), club->id);
  // Withdraws the session before the scout manager and then the session itself are destroyed.
  scout_manager->set_edit_session(nullptr, seat(0));
  destroy_scout_manager();
}

TEST_F(ClubScreen, TheStageLinkPacksTheRecordIntoItsTenBits) {
  struct Case {
    int32_t record;
    bool fits;
  };
  // Ten bits hold 0 to 1023. 511 is the last value that nine bits could hold, so 600 and 1023
  // prove that the tenth is in use; 1024 and -1 must be refused and not cut down.
  for (const Case c : {Case{0, true}, Case{511, true}, Case{600, true}, Case{1023, true}, Case{1024, false},
                       Case{-1, false}}) {
    SCOPED_TRACE(c.record);
    int32_t value = 0;
    ASSERT_EQ(pack_stage_link(c.record, 1002, 17, &value), c.fits);
    // A refused link has no value to unpack.
    if (!c.fits) continue;
    const STAGE_LINK back = unpack_stage_link(value);
    // The three parts come back unchanged, so a large record does not spill into the stage or the
    // round.
    EXPECT_EQ(back.record, c.record);
    EXPECT_EQ(back.stage, 1002);
    EXPECT_EQ(back.round, 17);
  }
}

TEST_F(ClubScreen, TheManagersScreenNeedsAManagerWithASeatAndASide) {
  seat(0)->club = club->id;
  ASSERT_EQ(open_manager_club_screen(seat(0), 0), 1);
  draw();
  EXPECT_EQ(current_draw(), draw_club_screen);
  EXPECT_EQ(slot(CLUB_SLOT_CLUB), +club->id);
  // Nobody sits in seat 5 here, so the opening is refused although the seat's manager record can
  // be named.
  EXPECT_EQ(open_manager_club_screen(seat(5), 0), 0) << "no seat";
}

// A seat done with its set-up opens its owner's club (-1), never club 0.
TEST_F(ClubScreen, ASeatDoneOpensItsOwnersClub) {
  menubar_test::calls().clear();
  seat_done_callback(0);
  ASSERT_FALSE(menubar_test::calls().empty());
  EXPECT_EQ(menubar_test::calls().front(), "open_club_screen -1 0 0 0");
}

// What the screen keeps goes with its entry.
TEST_F(ClubScreen, LeavingFreesTheFixtureCopies) {
  ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
  // Stores a copy under the slot, so the slot refers to memory that belongs to this screen entry.
  keep_screen_value(CLUB_SLOT_LAST_MATCH, FIXTURE{});
  ASSERT_NE(club_screen_last_match(), nullptr);
  club_screen_cleanup();
  // The slot is zeroed as well as the copy freed, so a later read finds no match in place of a
  // stale one.
  EXPECT_EQ(slot(CLUB_SLOT_LAST_MATCH), 0);
  EXPECT_EQ(club_screen_last_match(), nullptr);
}

}  // namespace

namespace {

// The last match is the latest played one of the weeks the screen looks back, a
// postponed or abandoned one not counting; the next is the first unplayed ahead.
TEST_F(ClubScreen, TheLastMatchIsTheLatestWithAResultWithinTheWeeksLookedBack) {
  // An opponent from the same nation, so that the fixtures added below are ordinary matches
  // between two of its clubs.
  const CLUB* other = nullptr;
  for (int32_t i = 0; i < db_club_count - db_nation_club_count && !other; ++i)
    if (&db_clubs[i] != club && db_clubs[i].nation == club->nation) other = &db_clubs[i];
  ASSERT_NE(other, nullptr);
  // Day 150 keeps all the fixtures, from 60 days before to 60 days after, within 2001 (days 90 to
  // 210). The checks can therefore subtract days of the year without crossing New Year.
  current_date.set(150, 2001);
  ASSERT_EQ(number_active_groups(), 1);
  struct Case {
    std::vector<std::pair<int, uint8_t>> fixtures;  // days from today, home goals
    int last, next;                                 // days of the matches found, 0 none
  };
  // Eight weeks are 56 days: a match 50 days back is found and one 60 days back is not, and the
  // same reach holds ahead. With unplayed matches in 7 and 14 days the nearer one is the next.
  const Case cases[] = {
      {{{-14, 2}, {-7, 1}}, -7, 0},
      {{{-14, 2}, {-7, 254}}, -14, 0},             // postponed
      {{{-14, 2}, {-7, 253}, {-3, 255}}, -14, 0},  // abandoned, and one never played
      {{{-60, 2}}, 0, 0},                          // before the eight weeks
      {{{-50, 2}, {7, 255}, {14, 255}}, -50, 7},
      {{{60, 255}}, 0, 0},                         // after them
  };
  fixture_manager = new FIXTURE_MANAGER(2001, nullptr, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    // Keeps a copy of what this case adds, so that exactly these fixtures can be removed again at
    // its end.
    std::vector<FIXTURE> added;
    for (const auto& [days, goals] : c.fixtures) {
      FIXTURE f = new_fixture();
      f.comp_id = club->division;
      f.home_id = club->id;
      f.away_id = other->id;
      const DATE on = current_date.add_days(static_cast<int16_t>(days));
      f.day = static_cast<int16_t>(on.get_day_of_year());
      f.year = static_cast<int16_t>(on.get_year());
      f.home_first_team = f.away_first_team = 1;
      f.time_slot = TIME_AFTERNOON;
      f.home_goals = goals;
      // A match not played carries 255 on both sides; in the other cases the away side gets 0, so
      // only the home goals tell the cases apart.
      f.away_goals = goals == 255 ? 255 : 0;
      ASSERT_TRUE(fixture_manager->append_fixture(&f));
      added.push_back(f);
    }
    ASSERT_EQ(open_club_screen(club, 0, 0, 0, 0), 1);
    draw();
    const FIXTURE* last = club_screen_last_match();
    const FIXTURE* next = club_screen_next_match();
    // 0 stands for no match found. That is unambiguous because no case has a fixture today.
    EXPECT_EQ(last ? last->day - current_date.get_day_of_year() : 0, c.last);
    EXPECT_EQ(next ? next->day - current_date.get_day_of_year() : 0, c.next);
    // One fixture manager serves all the cases, so a fixture left behind would be found by the
    // next one.
    for (const FIXTURE& f : added) EXPECT_TRUE(fixture_manager->remove_fixture(&f));
  }
  delete fixture_manager;
  // The global must not keep the address of the deleted manager, or later code would take it for a
  // live one.
  fixture_manager = nullptr;
}

}  // namespace

namespace {

// A written history is a file of the history folder named after the club, in English and
// outside a network game only; a name that would lead out of the folder has none.
TEST_F(ClubScreen, AWrittenHistoryIsAFileOfTheHistoryFolder) {
  ScopedEnv history("KV3_HISTORY", dir.path());
  std::filesystem::create_directories(dir.file("sub"));
  // The file in the subfolder does exist, so the refusal of "sub/Inner" below comes from its name
  // and not from a missing file.
  for (const char* file : {"Oldtown.his", "sub/Inner.his"}) std::ofstream(dir.file(file)) << "Founded.\n";
  struct Case {
    const char* name;
    int language;
    int found;
  };
  // Languages 0 and 1 both find the file and 2 does not, with the same name each time.
  for (const Case c : {Case{"Oldtown", 0, 1}, Case{"Oldtown", 1, 1}, Case{"Oldtown", 2, 0}, Case{"Newtown", 0, 0},
                       Case{"sub/Inner", 0, 0}, Case{"sub\\Inner", 0, 0}, Case{"../Oldtown", 0, 0}, Case{"", 0, 0}}) {
    SCOPED_TRACE(c.name);
    // The language is a global; it is put back within each round, so the other tests keep the one
    // they started with.
    const int saved = current_language;
    current_language = c.language;
    EXPECT_EQ(has_written_history(c.name), c.found);
    current_language = saved;
  }
}

}  // namespace

namespace {

// The seat's manager runs the first club and its nation's national team; the friendly
// competition holds what he arranges: a request, a tour or a tournament, being edited or
// not. The club screen's button offers the shown club to it.
class ClubInvitations : public ClubScreen {
 protected:
  enum Entry { REQUEST, TOUR, TOURNAMENT };
  void SetUp() override {
    ClubScreen::SetUp();
    // A failed ASSERT in the base set-up returns from that function alone. Without this check the
    // lines below would go on and use clubs that may be null.
    if (HasFatalFailure()) return;
    current_date.set(150, 2001);
    seat(0)->seat_state = SEAT_ACTIVE;
    seat(0)->club = club->id;
    club->manager = seat(0)->id;
    seat(0)->national_team = national->id;
    national->manager = seat(0)->id;
    for (int32_t i = 0; i < db_club_count - db_nation_club_count; ++i) {
      CLUB* c = &db_clubs[i];
      if (c == club || is_national_team(c)) continue;
      // The first club of his nation becomes the neighbour and the next one the third; the test
      // against neighbour keeps one club from filling both roles.
      if (c->nation == club->nation && !neighbour) neighbour = c;
      if (c->nation != club->nation && !abroad) abroad = c;
      else if (c->nation == club->nation && c != neighbour && !third) third = c;
    }
    // Takes the first national team other than his. A nation without one gives no club and is
    // passed over.
    for (int32_t n = 0; n < db_nation_count && !rival_nation; ++n)
      if (CLUB* t = club_at(first_national_team_index(n)); t && t != national) rival_nation = t;
    ASSERT_TRUE(neighbour && abroad && third && rival_nation);
    // Friendly tournaments of clubs are for the close season.
    for (KEY_NATION& k : key_nations) {
      // The season ends on day 120 and the next starts on day 200, so today (150) and the usual
      // date two weeks on (164) lie in the close season.
      k.season_start.set(200, 2001);
      k.season_end.set(120, 2002);
    }
    set_drawing_seat(seat(0));
    fresh();
  }
  void TearDown() override {
    set_drawing_seat(nullptr);
    delete made;
    made = nullptr;
    // Cleared with the object it pointed to, before the base tear-down runs.
    friendly = nullptr;
    ClubScreen::TearDown();
  }
  void fresh() {
    // Each case gets an empty friendly competition. Deleting the old one first keeps a single
    // owner, the made field, while the global only points to it. The word class in the next line
    // names the type even where something else bears the same name.
    delete made;
    made = new class FRIENDLY();
    friendly = made;
  }
  DATE soon() const { return current_date.add_days(14); }
  // The entry of the kind, by the initiator (a tournament's host), his tour to the nation
  // of abroad, a tournament with neighbour invited.
  void arrange(Entry kind, const CLUB* initiator, bool editing, bool initiator_home = false) {
    switch (kind) {
      case REQUEST: {
        // The opponent is left null: the request is still looking for the club that the button is
        // to supply.
        FRIENDLY_MATCH* m = friendly->add_friendly(initiator, soon(), nullptr, initiator_home);
        ASSERT_NE(m, nullptr);
        // This flag is what marks an entry as being edited; the button looks only for such
        // entries.
        m->awaiting_screen = editing;
        break;
      }
      case TOUR: {
        // Two dates, 14 and 17 days from now, so a test can see that one host fills one date and
        // leaves the other open.
        const DATE dates[2] = {soon(), soon().add_days(3)};
        FRIENDLY_TOUR* t = friendly->create_tour(initiator, nation_of(abroad), 2, dates);
        ASSERT_NE(t, nullptr);
        t->awaiting_screen = editing;
        break;
      }
      case TOURNAMENT: {
        // The host takes the first place and neighbour the second. The empty places that follow
        // leave room for an invitation, and neighbour is the club that can be uninvited.
        CLUB* const clubs[FRIENDLY_TOURNAMENT_CLUBS] = {const_cast<CLUB*>(initiator), neighbour, nullptr, nullptr};
        FRIENDLY_TOURNAMENT* t =
            friendly->new_tournament_entry(initiator, FRIENDLY_TYPE_CUP, 3, 1, 0, 0, 4, clubs, "Summer Cup");
        ASSERT_NE(t, nullptr);
        t->date = soon();
        t->awaiting_screen = editing;
        break;
      }
    }
  }
  // These three return the first entry without looking whether there is one, so an entry of that
  // kind must have been made since the last fresh().
  FRIENDLY_MATCH* request() const { return static_cast<FRIENDLY_MATCH*>(friendly->matches->first->data); }
  FRIENDLY_TOUR* tour() const { return static_cast<FRIENDLY_TOUR*>(friendly->tours->first->data); }
  FRIENDLY_TOURNAMENT* tournament() const { return &friendly->tournaments[0]; }
  // The invitation the button offers, 0 for none (an Apply for Job stands for none).
  static int32_t invitation(const CLUB* shown) {
    // Keeps only the actions in the range of the invitations, to which Uninvite also belongs.
    // Other offers of the button, such as a job, become 0, so the cases need not care about them.
    const int32_t a = club_action_for(shown);
    return a >= CLUB_ACTION_INVITE_FRIENDLY && a <= CLUB_ACTION_INVITE_TOURNAMENT ? a : 0;
  }

  CLUB* neighbour = nullptr;     // a club of his club's nation
  CLUB* third = nullptr;         // another one
  CLUB* abroad = nullptr;        // a club of another nation
  CLUB* rival_nation = nullptr;  // another national team
  class FRIENDLY* made = nullptr;
};

TEST_F(ClubInvitations, TheButtonOffersTheShownClubToTheEntryHisSideIsEditing) {
  struct Case {
    const char* what;
    Entry entry;
    const CLUB* initiator;
    bool editing;
    const CLUB* shown;
    int32_t action;
  };
  // An offer needs an entry of his own side that is still being edited and a team of the same
  // sort: clubs for a club's request, national teams for a national team's. A tour takes clubs of
  // the visited nation only, and in a tournament the button changes to Uninvite for a club already
  // in it.
  const Case cases[] = {
      {"his club's request, a club shown", REQUEST, club, true, neighbour, CLUB_ACTION_INVITE_FRIENDLY},
      {"his club's request, a club abroad", REQUEST, club, true, abroad, CLUB_ACTION_INVITE_FRIENDLY},
      {"his club's request, a national team shown", REQUEST, club, true, rival_nation, 0},
      {"his national team's request, a national team shown", REQUEST, national, true, rival_nation,
       CLUB_ACTION_INVITE_FRIENDLY},
      {"his national team's request, a club shown", REQUEST, national, true, neighbour, 0},
      {"a request no longer edited", REQUEST, club, false, neighbour, 0},
      {"another club's request", REQUEST, third, true, neighbour, 0},
      {"his own club shown", REQUEST, club, true, club, 0},
      {"his tour, a club of its nation", TOUR, club, true, abroad, CLUB_ACTION_INVITE_TOUR},
      {"his tour, a club of another nation", TOUR, club, true, neighbour, 0},
      {"his tournament, an invited club", TOURNAMENT, club, true, neighbour, CLUB_ACTION_UNINVITE},
      {"his tournament, a club not invited", TOURNAMENT, club, true, third, CLUB_ACTION_INVITE_TOURNAMENT},
      {"his tournament, a national team", TOURNAMENT, club, true, rival_nation, 0},
      {"his national team's tournament, a club", TOURNAMENT, national, true, neighbour, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    arrange(c.entry, c.initiator, c.editing);
    EXPECT_EQ(invitation(c.shown), c.action);
    ASSERT_EQ(open_club_screen(c.shown, 0, 0, 0, 0), 1);
    draw();
    if (!c.action) continue;
    // A tournament's button carries its index so that the handler can find it among several; the
    // other two kinds carry 0.
    const int32_t value = c.entry == TOURNAMENT ? tournament()->index : 0;
    const int w = widget_of(c.action, value);
    ASSERT_GE(w, 0) << "the button carries the entry";
    EXPECT_STREQ(d().guios[w].text, c.action == CLUB_ACTION_UNINVITE ? "Uninvite Club" : "Invite Club");
  }
}

TEST_F(ClubInvitations, YesJoinsTheClubToTheEntryAndNoChangesNothing) {
  struct Case {
    const char* what;
    Entry entry;
    bool initiator_home;
    int32_t action;
    const char* title;
    const CLUB* shown;
  };
  // The title follows the ground: with his side away the request is an offer, with his side at
  // home or for a tour it is an invitation to a friendly. The tournament cases use neighbour, who
  // is already in, and third, who is not.
  const Case cases[] = {
      {"a challenge: he plays away", REQUEST, false, CLUB_ACTION_INVITE_FRIENDLY, "Offer Friendly", neighbour},
      {"an invitation to his ground", REQUEST, true, CLUB_ACTION_INVITE_FRIENDLY, "Invite For Friendly", neighbour},
      {"a host for his tour", TOUR, false, CLUB_ACTION_INVITE_TOUR, "Invite For Friendly", abroad},
      {"an invitation withdrawn", TOURNAMENT, false, CLUB_ACTION_UNINVITE, "Uninvite To Tournament", neighbour},
      {"an invitation to his tournament", TOURNAMENT, false, CLUB_ACTION_INVITE_TOURNAMENT, "Invite To Tournament",
       third},
  };
  for (const Case& c : cases)
    for (const bool yes : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (yes ? ", Yes" : ", No"));
      fresh();
      arrange(c.entry, club, true, c.initiator_home);
      // A byte copy of the whole entry, so that a change in any field would be noticed after No,
      // not just one in the fields a test might think of.
      std::vector<char> before;
      if (c.entry == REQUEST) before.assign(reinterpret_cast<char*>(request()), reinterpret_cast<char*>(request() + 1));
      if (c.entry == TOUR) before.assign(reinterpret_cast<char*>(tour()), reinterpret_cast<char*>(tour() + 1));
      if (c.entry == TOURNAMENT)
        before.assign(reinterpret_cast<char*>(tournament()), reinterpret_cast<char*>(tournament() + 1));
      ASSERT_EQ(open_club_screen(c.shown, 0, 0, 0, 0), 1);
      draw();
      ASSERT_EQ(use(widget(c.action)), SCREEN_REDRAW);
      ASSERT_EQ(dialog_caption(), "Please Confirm");
      EXPECT_EQ(title(), c.title);
      // The answer only closes the dialog. What it does to the entry happens when close_top lets
      // the club screen below take up the result.
      ASSERT_EQ(event(widget_text(yes ? "Yes" : "No")), SCREEN_CLOSE_STACKED);
      const int result = close_top();
      if (!yes) {
        EXPECT_NE(result, SCREEN_CLOSE_STACK);
        std::vector<char> after;
        if (c.entry == REQUEST) after.assign(reinterpret_cast<char*>(request()), reinterpret_cast<char*>(request() + 1));
        if (c.entry == TOUR) after.assign(reinterpret_cast<char*>(tour()), reinterpret_cast<char*>(tour() + 1));
        if (c.entry == TOURNAMENT)
          after.assign(reinterpret_cast<char*>(tournament()), reinterpret_cast<char*>(tournament() + 1));
        EXPECT_EQ(after, before) << "No changes nothing";
        // The entry's bytes would not show a request that had been sent, so the queue of decisions
        // is checked too: absent or empty.
        EXPECT_TRUE(!friendly->decision_queue || !friendly->decision_queue->first);
        continue;
      }
      EXPECT_EQ(result, SCREEN_CLOSE_STACK) << "back to the screen that edits the entry";
      switch (c.entry) {
        case REQUEST: {
          const FRIENDLY_MATCH* m = request();
          // The initiator takes the side he asked for and the shown club the other: at home in the
          // invitation to his ground, away in the challenge.
          EXPECT_EQ(+m->home, c.initiator_home ? +club->id : +c.shown->id);
          EXPECT_EQ(+m->away, c.initiator_home ? +c.shown->id : +club->id);
          EXPECT_EQ(+m->awaiting_screen, 0);
          ASSERT_NE(friendly->decision_queue, nullptr);
          EXPECT_NE(friendly->decision_queue->first, nullptr) << "the request is sent";
          break;
        }
        case TOUR: {
          const FRIENDLY_TOUR* t = tour();
          EXPECT_EQ(+t->slots[0].home, +c.shown->id);
          EXPECT_EQ(+t->slots[0].state, TOUR_SLOT_ARRANGED);
          // The second date keeps its -1, so the same club is not booked for the whole tour.
          EXPECT_EQ(+t->slots[1].home, -1) << "one date a host";
          EXPECT_EQ(+t->awaiting_screen, 0);
          ASSERT_NE(friendly->matches, nullptr);
          ASSERT_NE(friendly->matches->first, nullptr);
          // Accepting a tour host also makes a match. It is the first of the list, as a tour case
          // starts without requests, and his club plays it away on the first of the tour's dates.
          const FRIENDLY_MATCH* m = request();
          EXPECT_EQ(+m->home, +c.shown->id);
          EXPECT_EQ(+m->away, +club->id);
          EXPECT_EQ(m->date.days_between(soon()), 0);
          break;
        }
        case TOURNAMENT: {
          const FRIENDLY_TOURNAMENT* t = tournament();
          bool in = false;
          for (int k = 0; k < FRIENDLY_TOURNAMENT_CLUBS; ++k) in = in || t->clubs[k] == c.shown->id;
          // One check serves both directions: the club must be in after an invitation and out
          // after an invitation withdrawn.
          EXPECT_EQ(in, c.action == CLUB_ACTION_INVITE_TOURNAMENT);
          EXPECT_EQ(+t->awaiting_screen, 0);
          break;
        }
      }
    }
}

// A change begun on the friendlies screen leaves the tournament screens their next step.
TEST_F(ClubInvitations, AnInvitationFromTheFriendliesScreenLeavesItsNextStepPending) {
  for (const int32_t source : {0, 1}) {
    SCOPED_TRACE(source);
    fresh();
    // The result of a dialog is global; without this a step left pending by one round would be
    // seen in the next.
    clear_dialog_result();
    arrange(TOURNAMENT, club, true);
    // Says where the change was begun; only the value 1 is to leave a next step behind.
    tournament()->editing_source = source;
    ASSERT_EQ(open_club_screen(third, 0, 0, 0, 0), 1);
    draw();
    ASSERT_EQ(use(widget(CLUB_ACTION_INVITE_TOURNAMENT)), SCREEN_REDRAW);
    ASSERT_EQ(event(widget_text("Yes")), SCREEN_CLOSE_STACKED);
    EXPECT_EQ(close_top(), SCREEN_CLOSE_STACK);
    // Used up in both rounds, so a later change does not inherit this one's source.
    EXPECT_EQ(+tournament()->editing_source, 0);
    EXPECT_EQ(dialog_result.pending != 0, source == 1);
    if (source) {
      // The pending result names the step and carries the tournament's index as its subject, so
      // that the screens below know which tournament to go on with.
      EXPECT_EQ(dialog_result.code, DIALOG_TOURNAMENT_NEXT_STEP);
      EXPECT_EQ(dialog_result.subject, tournament()->index);
    }
  }
  clear_dialog_result();
}

// A club that cannot come says so; a request without its date yet takes a week ahead.
TEST_F(ClubInvitations, AClubThatCannotComeIsUnavailable) {
  struct Case {
    const char* what;
    Entry entry;
    int date_offset;   // the entry's date from today; -10000: none chosen yet
    bool busy;         // the shown club has a friendly that day
  };
  // The limits are tested from several sides: 3 days is too soon, 14 days would do if the club
  // were not busy, and 60 days from day 150 is day 210, past the season's start on day 200.
  const Case cases[] = {
      {"a request without a date", REQUEST, -10000, false},
      {"a request within the week", REQUEST, 3, false},
      {"a club with a friendly that day", REQUEST, 14, true},
      {"a tournament in mid-season", TOURNAMENT, 60, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    arrange(c.entry, club, true);
    DATE on = current_date.add_days(static_cast<int16_t>(c.date_offset));
    // A date long past stands for one not chosen yet; it replaces the meaningless sum of today and
    // -10000 days.
    if (c.date_offset == -10000) on.set(1, 1990);
    if (c.entry == REQUEST) request()->date = on;
    else tournament()->date = on;
    // Neighbour is in the tournament from the start and would get Uninvite, so the tournament case
    // shows third.
    CLUB* shown = c.entry == REQUEST ? neighbour : third;
    // A friendly against another club on the same day makes the shown club busy; the date alone
    // would be fine.
    if (c.busy) ASSERT_NE(friendly->add_friendly(abroad, on, shown, 0), nullptr);
    ASSERT_EQ(open_club_screen(shown, 0, 0, 0, 0), 1);
    draw();
    ASSERT_EQ(use(widget(c.entry == REQUEST ? CLUB_ACTION_INVITE_FRIENDLY : CLUB_ACTION_INVITE_TOURNAMENT)),
              SCREEN_REDRAW);
    EXPECT_EQ(dialog_caption(), "Unavailable");
    EXPECT_GE(widget_text("Ok"), 0);
    if (c.date_offset == -10000) {
      // The press has replaced the old date by one a week from today, and that is kept although
      // the club turns out to be unavailable.
      EXPECT_EQ(request()->date.days_between(current_date), 7);
    }
  }
}

}  // namespace
