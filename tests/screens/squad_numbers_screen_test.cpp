// The squad numbers and European squad screen over the tiny world: the match opener's
// refusals, the strip's clicks and drags, the lowest free number, Auto and Clear, the
// submissions and their news, and the registration marks of each phase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "borrowed_players.h"
#include "remote_drawing.h"
#include "support/boxes.h"
#include "comp/comp.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/clubs_jobs.h"
#include "match/match_day.h"
#include "match/team_selection.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/national_teams.h"
#include "platform/failure.h"
#include "screens/club_screens.h"
#include "screens/match_screens.h"
#include "state/human_slots.h"
#include "tactics/tactics_manager.h"

namespace {

class NumberedDivision : public COMP {
 public:
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

// The candidates in order, as many as there are places.
bool in_order_picker(STAFF** candidates, int8_t count, const int16_t*, int8_t pitch, int8_t bench, STAFF** out,
                     uint32_t, const CLUB*) {
  for (int s = 0; s < pitch + bench; ++s) out[s] = s < count ? candidates[s] : nullptr;
  return count > 0;
}

class SquadNumbersScreen : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    create_tactics_manager();
    create_contract_manager();
    create_squad_manager(nullptr);
    set_best_team_picker(in_order_picker);
    news = new NEWS();
    club = run_first_club(0);
    ASSERT_NE(club, nullptr);
    set_drawing_seat(seat(0));
    borrow_players(club, -1, 26);
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* p = staff_at(club->squad[k]); player_data_of(p)) {
        STAFF_CONTRACT c{};
        c.club = club->id;
        c.type = CONTRACT_FIXED_TERM;
        contract_manager->set_contract(p, c);
        p->european_registration = 0;
        squad.push_back(p);
      }
    ASSERT_GE(squad.size(), 25u);
    // The club's division uses numbers.
    comps.assign(static_cast<std::size_t>(std::max<int32_t>(club->division + 1, 1)), nullptr);
    if (club->division >= 0) comps[static_cast<std::size_t>(club->division)] = &division;
    division.squad_rules = SQUAD_RULE_NUMBERS;
    running_competitions = comps.data();
    running_competition_count = static_cast<int32_t>(comps.size());
    tactics_manager->clear_team_sheet(club, 1);
  }
  void TearDown() override {
    screen_manager.reset();
    running_competitions = nullptr;
    running_competition_count = 0;
    delete news;
    news = nullptr;
    set_best_team_picker(nullptr);
    destroy_squad_manager();
    destroy_contract_manager();
    destroy_tactics_manager();
    MenubarTest::TearDown();
  }

  int32_t add_item(int32_t type, std::vector<std::pair<int, int32_t>> params) {
    NEWS_ITEM item(type, 1);
    for (const auto& [i, v] : params) item.set_param(static_cast<int8_t>(i), v);
    news->add_for_manager(&item, seat(0));
    int32_t key = 0;
    // Newest first.
    for (const NEWS_ITEM& held : news->copy_category(seat(0), 0))
      if (held.type == type && !key) key = held.key;
    return key;
  }
  int32_t ask_numbers() { return add_item(NEWS_SQUAD_NUMBERS, {{0, club->id}, {1, 0}}); }
  int32_t ask_registration(int phase, int maximum, int count) {
    return add_item(NEWS_REGISTRATION, {{0, club->id}, {1, 0}, {2, phase}, {3, 0}, {4, maximum}, {5, count}, {6, 0}});
  }
  NEWS_ITEM stored(int32_t key) {
    NEWS_ITEM item;
    EXPECT_TRUE(news->find_item(seat(0), key, &item));
    return item;
  }
  int number(const STAFF* p) const { return squad_manager->get_squad_number(p, club); }
  void give(const STAFF* p, int n) { ASSERT_TRUE(squad_manager->set_squad_number(p, club, n)); }
  static int32_t slot(int s) { return screen_manager.get_param(s); }
  // The strip's cell of the number (the list's cells lie in the list area).
  static int strip(int n) {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].user_value2 == n && d().guios[i].parent != slot(SQUAD_NUMBERS_SLOT_AREA) &&
          d().guios[i].y0 >= 200 && (d().guios[i].y1 <= 232 || d().guios[i].y0 >= 510) &&
          std::string(d().guios[i].text) == std::to_string(n))
        return i;
    return -1;
  }
  // The player's first cell in the list, or his name.
  static int row_cell(const STAFF* p, int32_t action) {
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent == slot(SQUAD_NUMBERS_SLOT_AREA) && g.action == action && g.user_value2 == p->id) return i;
    }
    return -1;
  }
  // The list's number cell showing n.
  static int row_number(int n) {
    for (int i = 0; i < d().guio_count; ++i) {
      const GUIO& g = d().guios[i];
      if (g.parent == slot(SQUAD_NUMBERS_SLOT_AREA) && g.action == NUMBERS_NUMBER && g.user_value2 == n) return i;
    }
    return -1;
  }
  // Submit's dialog: its text ("Incomplete: " before it for a refusal), answered with its
  // button (Ok, No or Yes) and closed; the screen's answer in last_close.
  std::string submit(int32_t answer) {
    EXPECT_EQ(command(NUMBERS_SUBMIT), SCREEN_REDRAW);
    draw();
    std::string text;
    bool incomplete = false;
    for (const SCREEN_PARAM& p : screen_manager.front_seat().current->params) {
      if (!p.text) continue;
      const std::string t = p.text;
      if (t == "Incomplete") incomplete = true;
      else if (t != "Please Confirm" && t.rfind("Submit ", 0) != 0) text = t;
      else if (t.find('?') != std::string::npos) text = t;
    }
    const char* button = widget_text("Ok") >= 0 ? "Ok" : answer == DIALOG_YES ? "Yes" : "No";
    const int w = widget_text(button);
    EXPECT_GE(w, 0) << button;
    if (w >= 0) EXPECT_EQ(event(w), SCREEN_CLOSE_STACKED);
    last_close = close_top();
    return (incomplete ? "Incomplete: " : "") + text;
  }
  int open_numbers() {
    const int32_t key = ask_numbers();
    const int r = open_squad_numbers_news_screen(seat(0), key);
    if (r) draw();
    return r;
  }
  int open_registration(int phase, int maximum, int count) {
    const int32_t key = ask_registration(phase, maximum, count);
    const int r = open_european_squad_screen(seat(0), key);
    if (r) draw();
    return r;
  }

  CLUB* club = nullptr;
  std::vector<STAFF*> squad;
  std::vector<COMP*> comps;
  NumberedDivision division;
  int last_close = 0;
};

TEST_F(SquadNumbersScreen, TheNewsOpenersAreRegistered) {
  reset_game_registry();
  for (const GameOp op : {GameOp::open_squad_numbers_news_screen, GameOp::open_european_squad_screen})
    EXPECT_TRUE(game_op_registered(op)) << game_op_name(op);
}

// Clicks and drags on the strip and the rows, with A holding 7 and B 9.
TEST_F(SquadNumbersScreen, ClicksAndDragsMoveAndSwapPendingNumbers) {
  STAFF* a = squad[0];
  STAFF* b = squad[1];
  STAFF* fixed = squad[2];
  give(a, 7);
  give(b, 9);
  give(fixed, -4);
  ASSERT_EQ(open_numbers(), 1);
  expect_labels_fit("squad_numbers");
  // 7 onto 9: a swap; 9 (now A's) onto free 12: A moves, 9 is free.
  use(strip(7), strip(9));
  EXPECT_EQ(number(a), 9);
  EXPECT_EQ(number(b), 7);
  use(strip(9), strip(12));
  EXPECT_EQ(number(a), 12);
  EXPECT_EQ(number(b), 7);
  // A fixed number is a label; clicking a free number changes nothing.
  ASSERT_GE(strip(4), 0);
  EXPECT_EQ(d().guios[strip(4)].action, 0);
  use(strip(30));
  EXPECT_EQ(number(a), 12);
  // A number dropped on a fixed player changes nothing; on a player without one he takes it
  // and its holder loses it.
  use(strip(12), row_cell(fixed, LINK_PERSON));
  EXPECT_EQ(number(fixed), -4);
  EXPECT_EQ(number(a), 12);
  STAFF* c = squad[3];
  use(strip(12), row_cell(c, LINK_PERSON));
  EXPECT_EQ(number(c), 12);
  EXPECT_EQ(number(a), 0);
  // His own number on his name leaves him without one; a click on a held cell takes it away.
  use(row_number(12), row_cell(c, LINK_PERSON));
  EXPECT_EQ(number(c), 0);
  use(strip(7));
  EXPECT_EQ(number(b), 0);
  EXPECT_EQ(number(fixed), -4);
}

TEST_F(SquadNumbersScreen, AnEmptyCellTakesTheLowestFreeNumber) {
  for (int n = 1; n <= 5; ++n) give(squad[static_cast<std::size_t>(n)], n);
  ASSERT_EQ(open_numbers(), 1);
  use(row_cell(squad[0], NUMBERS_EMPTY));
  EXPECT_EQ(number(squad[0]), 6);
  // Clear takes every pending number back.
  ASSERT_EQ(command(NUMBERS_CLEAR), SCREEN_REDRAW_AGAIN);
  draw();
  for (std::size_t i = 0; i < squad.size(); ++i) EXPECT_EQ(number(squad[i]), 0);
}

// A full squad of 50 (the tiny world's club filled with borrowed players): with 49 numbers
// held the last empty cell takes 50, and then no number is free and no cell is empty. (The
// array holds the club's 50 and no more, so a player without a number while all 50 are
// held cannot be drawn: the refusal's case never arises.)
TEST_F(SquadNumbersScreen, AFullSquadTakesTheLastNumber) {
  borrow_players(club, -1, CLUB_SQUAD_SIZE);
  std::vector<STAFF*> all;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (STAFF* p = staff_at(club->squad[k]); player_data_of(p)) {
      if (!contract_manager->get_contract(p)) {
        STAFF_CONTRACT c{};
        c.club = club->id;
        c.type = CONTRACT_FIXED_TERM;
        contract_manager->set_contract(p, c);
      }
      all.push_back(p);
    }
  ASSERT_EQ(all.size(), static_cast<std::size_t>(CLUB_SQUAD_SIZE));
  // Every other player holds one, some fixed; 50 is left.
  for (std::size_t i = 1; i < all.size(); ++i) give(all[i], i % 3 ? static_cast<int>(i) : -static_cast<int>(i));
  give(all[0], 0);
  ASSERT_EQ(open_numbers(), 1);
  EXPECT_EQ(strip(50) >= 0 ? d().guios[strip(50)].action : 0, NUMBERS_NUMBER);
  use(row_cell(all[0], NUMBERS_EMPTY));
  EXPECT_EQ(number(all[0]), 50);
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_EQ(std::abs(number(all[i])), static_cast<int>(i));
  for (const STAFF* p : all) EXPECT_EQ(row_cell(p, NUMBERS_EMPTY), -1);
  // Taking 50 away again frees it for him.
  use(strip(50));
  EXPECT_EQ(number(all[0]), 0);
  use(row_cell(all[0], NUMBERS_EMPTY));
  EXPECT_EQ(number(all[0]), 50);
}

// The holder of a number dropped on a name is found in the screen's array, the same search
// every other change makes: he loses it, and no two players then share it.
TEST_F(SquadNumbersScreen, OneSearchOfTheArrayFindsEveryHolder) {
  give(squad[0], 3);
  ASSERT_EQ(open_numbers(), 1);
  use(strip(3), row_cell(squad[1], LINK_PERSON));
  EXPECT_EQ(number(squad[1]), 3);
  EXPECT_EQ(number(squad[0]), 0);
  int holders = 0;
  for (const STAFF* p : squad) holders += number(p) == 3;
  EXPECT_EQ(holders, 1);
}

TEST_F(SquadNumbersScreen, AutoNumbersTheSquadPendingAndSubmitFixesThem) {
  const int32_t key = ask_numbers();
  ASSERT_EQ(open_squad_numbers_news_screen(seat(0), key), 1);
  draw();
  ASSERT_EQ(command(NUMBERS_AUTO), SCREEN_REDRAW_AGAIN);
  draw();
  int numbered = 0;
  for (const STAFF* p : squad) {
    EXPECT_GE(number(p), 0);
    numbered += number(p) > 0;
  }
  EXPECT_GE(numbered, 11);
  // No: nothing fixed, the screen stays.
  EXPECT_EQ(submit(DIALOG_NO), "Submit the current set of squad numbers for the forthcoming season ?");
  EXPECT_EQ(+stored(key).params[1], 0);
  draw();
  EXPECT_EQ(submit(DIALOG_YES), "Submit the current set of squad numbers for the forthcoming season ?");
  EXPECT_EQ(last_close, SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+stored(key).params[1], 1);
  for (const STAFF* p : squad) EXPECT_LE(number(p), 0);
  // The news offers Respond no more.
  char label[64];
  NEWS::Opener opener = nullptr;
  const NEWS_ITEM item = stored(key);
  EXPECT_EQ(news->get_action(&item, seat(0), label, sizeof label, &opener), 0);
}

TEST_F(SquadNumbersScreen, TheNewsValuesAreCheckedBeforeAnythingOpens) {
  struct Case {
    const char* what;
    int32_t type, club, phase, maximum, count;
  };
  CLUB* other = nullptr;
  for (int32_t c = 0; c < db_club_count && !other; ++c)
    if (&db_clubs[c] != club) other = &db_clubs[c];
  ASSERT_NE(other, nullptr);
  const Case cases[] = {
      {"numbers of another club", NEWS_SQUAD_NUMBERS, other->id, 0, 0, 0},
      {"registration of another club", NEWS_REGISTRATION, other->id, 1, 25, 0},
      {"phase 0", NEWS_REGISTRATION, club->id, 0, 25, 0},
      {"phase 4", NEWS_REGISTRATION, club->id, 4, 25, 0},
      {"maximum 26", NEWS_REGISTRATION, club->id, 1, 26, 0},
      {"maximum -1", NEWS_REGISTRATION, club->id, 1, -1, 0},
      {"count 51", NEWS_REGISTRATION, club->id, 2, 25, 51},
      {"count -1", NEWS_REGISTRATION, club->id, 2, 25, -1},
  };
  for (const Case& c : cases) {
    const int32_t key =
        add_item(c.type, {{0, c.club}, {1, 0}, {2, c.phase}, {3, 0}, {4, c.maximum}, {5, c.count}, {6, 0}});
    const int entries = screen_manager.front_seat().entry_count;
    BoxRecorder boxes;
    const int opened = c.type == NEWS_SQUAD_NUMBERS ? open_squad_numbers_news_screen(seat(0), key)
                                                    : open_european_squad_screen(seat(0), key);
    EXPECT_EQ(opened, 0) << c.what;
    EXPECT_EQ(screen_manager.front_seat().entry_count, entries) << c.what;
    EXPECT_EQ(boxes.count(), 1u) << c.what;
  }
  BoxRecorder boxes;
  EXPECT_EQ(open_squad_numbers_news_screen(seat(0), 123456), 0);
  EXPECT_EQ(open_european_squad_screen(seat(0), 123456), 0);
}

// ---- The match opener ----

class MatchOpener : public SquadNumbersScreen {
 protected:
  void SetUp() override {
    SquadNumbersScreen::SetUp();
    match.copy = FIXTURE{};
    match.copy.home_id = club->id;
    match.copy.away_id = -1;
    match.copy.home_first_team = 1;
    match.copy.rules = 3;  // three substitutes: places 0 to 13
    state = slot_state_at(0);
    state->watched_match = &match;
    state->watched_club = club;
    for (int s = 0; s < 14; ++s) tactics_manager->set_team_sheet_player(club, s, squad[static_cast<std::size_t>(s)], 1);
  }
  MATCH_DAY_MATCH match;
  HUMAN_SLOT_STATE* state = nullptr;
};

TEST_F(MatchOpener, NothingOpensWithNothingToNumber) {
  struct Case {
    const char* what;
    bool fixed, numbers_used;
    int8_t side;
  };
  const Case cases[] = {{"every number fixed", true, true, 1},
                        {"no squad numbers", false, false, 1},
                        {"a side byte 0", false, true, 0}};
  for (const Case& c : cases) {
    for (int s = 0; s < 14; ++s) give(squad[static_cast<std::size_t>(s)], c.fixed ? -(s + 1) : 0);
    division.squad_rules = c.numbers_used ? SQUAD_RULE_NUMBERS : 0;
    match.copy.home_first_team = c.side;
    const int entries = screen_manager.front_seat().entry_count;
    EXPECT_EQ(open_squad_numbers_screen(state), 0) << c.what;
    EXPECT_EQ(screen_manager.front_seat().entry_count, entries) << c.what;
  }
  // A pending number still needs the screen.
  division.squad_rules = SQUAD_RULE_NUMBERS;
  match.copy.home_first_team = 1;
  for (int s = 0; s < 14; ++s) give(squad[static_cast<std::size_t>(s)], -(s + 1));
  give(squad[5], 6);
  EXPECT_EQ(open_squad_numbers_screen(state), 1);
}

TEST_F(MatchOpener, APlayerWhoLeftIsTakenOffTheSheet) {
  for (int s = 0; s < 14; ++s) give(squad[static_cast<std::size_t>(s)], -(s + 1));
  STAFF* gone = squad[2];
  const int32_t own = gone->club;
  gone->club = -1;
  create_national_teams();
  EXPECT_EQ(open_squad_numbers_screen(state), 0);
  EXPECT_EQ(tactics_manager->get_team_sheet_player(club, 2, 1), nullptr);
  EXPECT_EQ(tactics_manager->get_team_sheet_player(club, 3, 1), squad[3]);
  gone->club = own;
  destroy_national_teams();
}

TEST_F(MatchOpener, ASheetPlayerWithoutANumberStopsTheSubmission) {
  for (int s = 0; s < 14; ++s) give(squad[static_cast<std::size_t>(s)], -(s + 1));
  give(squad[4], 0);
  ASSERT_EQ(open_squad_numbers_screen(state), 1);
  draw();
  // Only the sheet's players needing a number are listed.
  EXPECT_GE(row_cell(squad[4], NUMBERS_EMPTY), 0);
  EXPECT_EQ(row_cell(squad[5], LINK_PERSON), -1);
  EXPECT_EQ(submit(DIALOG_OK), "Incomplete: Not all players have been assigned a squad number.");
  draw();
  // A pending number is enough; Yes fixes it and leaves the match day its code.
  use(row_cell(squad[4], NUMBERS_EMPTY));
  EXPECT_EQ(number(squad[4]), 5);
  EXPECT_EQ(submit(DIALOG_YES), "Submit new squad number changes ?");
  EXPECT_EQ(last_close, SCREEN_CLOSE_STACKED);
  EXPECT_EQ(number(squad[4]), -5);
  EXPECT_TRUE(dialog_result.pending);
  EXPECT_EQ(dialog_result.code, SQUAD_NUMBERS_ANSWER);
}

TEST_F(MatchOpener, AutoNumbersOnlyTheSheet) {
  for (std::size_t i = 0; i < squad.size(); ++i) give(squad[i], 0);
  ASSERT_EQ(open_squad_numbers_screen(state), 1);
  draw();
  ASSERT_EQ(command(NUMBERS_AUTO), SCREEN_REDRAW_AGAIN);
  for (int s = 0; s < 14; ++s) EXPECT_GT(number(squad[static_cast<std::size_t>(s)]), 0) << s;
  for (std::size_t i = 14; i < squad.size(); ++i) EXPECT_EQ(number(squad[i]), 0) << i;
}

// ---- The European squad ----

TEST_F(SquadNumbersScreen, EverySubmissionMessageOfTheRegistration) {
  struct Case {
    const char* what;
    int phase, registered_before, listed, selected;
    const char* expected;
  };
  const Case cases[] = {
      {"25 listed, 18 selected", 1, 0, 25, 18,
       "Incomplete: Not enough players have been registered - you must register at least 20."},
      {"15 listed, 14 selected", 1, 0, 15, 14, "Incomplete: Not all players have been registered."},
      {"15 listed, 15 selected", 1, 0, 15, 15, "Submit the current European squad ?"},
      {"phase 2 with players before", 2, 10, 15, 3, "Submit the current European squad ?"},
      {"phase 3 with players before", 3, 10, 25, 0, "Submit the current European squad ?"},
      {"phase 2 with none before", 2, 0, 15, 3, "Incomplete: Not all players have been registered."},
  };
  for (const Case& c : cases) {
    if (squad.size() < static_cast<std::size_t>(c.listed)) continue;
    // Players past the listed count are barred, and so left out of the list.
    for (std::size_t i = 0; i < squad.size(); ++i)
      squad[i]->european_registration = static_cast<int>(i) < c.listed ? 0 : REGISTRATION_BARRED;
    ASSERT_EQ(open_registration(c.phase, 25, c.registered_before), 1) << c.what;
    EXPECT_EQ(slot(SQUAD_NUMBERS_SLOT_LISTED), c.listed) << c.what;
    for (int i = 0; i < c.selected; ++i) use(row_cell(squad[static_cast<std::size_t>(i)], NUMBERS_MARK));
    EXPECT_EQ(slot(SQUAD_NUMBERS_SLOT_ADDED), c.selected) << c.what;
    EXPECT_EQ(submit(DIALOG_NO), c.expected) << c.what;
    draw();
    EXPECT_EQ(command(NUMBERS_BACK), SCREEN_CLOSE_STACKED);
    close_top();
  }
}

TEST_F(SquadNumbersScreen, MarksOfTheLaterStagesAndTheirSubmission) {
  for (std::size_t i = 0; i < squad.size(); ++i) squad[i]->european_registration = i < 10 ? REGISTRATION_REGISTERED : 0;
  const int32_t key = ask_registration(3, 12, 10);
  ASSERT_EQ(open_european_squad_screen(seat(0), key), 1);
  draw();
  expect_labels_fit("european_squad");
  EXPECT_GE(widget_text("10 Players Selected"), 0);
  // Two registered players may go, a third may not.
  for (int i = 0; i < 2; ++i) use(row_cell(squad[static_cast<std::size_t>(i)], NUMBERS_MARK));
  EXPECT_EQ(+squad[0]->european_registration, REGISTRATION_TAKEN_OFF);
  EXPECT_EQ(+squad[1]->european_registration, REGISTRATION_TAKEN_OFF);
  EXPECT_EQ(+squad[2]->european_registration, REGISTRATION_REGISTERED);
  EXPECT_EQ(row_cell(squad[2], NUMBERS_MARK), -1);
  // Up to the maximum of 12: four added, the fifth refused.
  for (std::size_t i = 10; i < 14; ++i) use(row_cell(squad[i], NUMBERS_MARK));
  EXPECT_EQ(slot(SQUAD_NUMBERS_SLOT_ADDED), 4);
  EXPECT_EQ(+squad[14]->european_registration, 0);
  EXPECT_EQ(row_cell(squad[14], NUMBERS_MARK), -1);
  EXPECT_GE(widget_text("12 Players Selected"), 0);
  // One taken off again comes back only below the maximum.
  EXPECT_EQ(row_cell(squad[0], NUMBERS_MARK), -1);
  EXPECT_EQ(submit(DIALOG_YES), "Submit the current European squad ?");
  EXPECT_EQ(last_close, SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+squad[0]->european_registration, 0);
  EXPECT_EQ(+squad[10]->european_registration, REGISTRATION_REGISTERED);
  EXPECT_EQ(+stored(key).params[3], 1);
  EXPECT_EQ(+stored(key).params[6], 4);
}

TEST_F(SquadNumbersScreen, AutoClearAndBackOfTheRegistration) {
  ASSERT_EQ(open_registration(1, 25, 0), 1);
  ASSERT_EQ(command(NUMBERS_AUTO), SCREEN_REDRAW_AGAIN);
  draw();
  const int added = slot(SQUAD_NUMBERS_SLOT_ADDED);
  EXPECT_EQ(added, std::min<int>(25, static_cast<int>(squad.size())));
  int marked = 0;
  for (const STAFF* p : squad) marked += p->european_registration == REGISTRATION_PENDING;
  EXPECT_EQ(marked, added);
  ASSERT_EQ(command(NUMBERS_CLEAR), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(SQUAD_NUMBERS_SLOT_ADDED), 0);
  EXPECT_EQ(slot(SQUAD_NUMBERS_SLOT_REMOVED), 0);
  for (const STAFF* p : squad) EXPECT_EQ(+p->european_registration, 0);
  // Auto that marks nobody (all barred) counts nobody.
  for (STAFF* p : squad) p->european_registration = REGISTRATION_BARRED;
  draw();
  ASSERT_EQ(command(NUMBERS_AUTO), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(slot(SQUAD_NUMBERS_SLOT_ADDED), 0);
  for (STAFF* p : squad) p->european_registration = 0;
  // Back undoes what was not submitted.
  draw();
  use(row_cell(squad[0], NUMBERS_MARK));
  EXPECT_EQ(+squad[0]->european_registration, REGISTRATION_PENDING);
  EXPECT_EQ(command(NUMBERS_BACK), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(+squad[0]->european_registration, 0);
}

// Every phase the squad manager asks for through news 25, answered on the screen.
TEST_F(SquadNumbersScreen, TheClubRegistersItsSquadForEachPhase) {
  for (int phase = 1; phase <= 3; ++phase) {
    // A full squad is asked nothing before the later stages: five registered players leave
    // the list between phases.
    int left = 0;
    for (STAFF* p : squad)
      if (p->european_registration == REGISTRATION_REGISTERED && left < 5) p->european_registration = 0, ++left;
    squad_manager->send_registration_news(club, -1, phase);
    int32_t key = 0;
    for (const NEWS_ITEM& held : news->copy_category(seat(0), 0))
      if (held.type == NEWS_REGISTRATION && held.params[2] == phase && held.params[3] == 0) key = held.key;
    ASSERT_NE(key, 0) << phase;
    ASSERT_EQ(open_european_squad_screen(seat(0), key), 1) << phase;
    draw();
    ASSERT_EQ(command(NUMBERS_AUTO), SCREEN_REDRAW_AGAIN);
    draw();
    EXPECT_EQ(submit(DIALOG_YES), "Submit the current European squad ?") << phase;
    ASSERT_EQ(last_close, SCREEN_CLOSE_STACKED) << phase;
    close_top();
    EXPECT_EQ(+stored(key).params[3], 1) << phase;
    int pending = 0;
    for (const STAFF* p : squad) pending += p->european_registration == REGISTRATION_PENDING;
    EXPECT_EQ(pending, 0) << phase;
    EXPECT_GE(SQUAD_MANAGER::registered_count(club), std::min<int>(20, static_cast<int>(squad.size()))) << phase;
  }
}

// The view label: the sort key's name in the Traditional view, the view's own in others.
TEST_F(SquadNumbersScreen, TheViewsAndTheirLabel) {
  ASSERT_EQ(open_numbers(), 1);
  use(entry("Name"));
  EXPECT_GE(widget_text("Name"), 0);
  use(entry("Contract"));
  EXPECT_GE(widget_text("Contract Info"), 0);
  EXPECT_GE(widget_text("Sqn"), 0);
  use(entry("Stats"));
  EXPECT_GE(widget_text("Apps"), 0);
  // More than a screenful: the headings leave the scroll bar room and still fit.
  ASSERT_GT(slot(SQUAD_NUMBERS_SLOT_LISTED), 14);
  expect_labels_fit("squad_numbers_stats");
  use(entry("More Stats"));
  expect_labels_fit("squad_numbers_more_stats");
}

}  // namespace

namespace {

// A report names the widget; the value it carries is checked against the list drawn.
TEST_F(SquadNumbersScreen, AForgedNumberOrPersonChangesNothing) {
  STAFF* stranger = nullptr;
  for (int32_t c = 0; c < db_club_count && !stranger; ++c)
    if (&db_clubs[c] != club)
      for (int k = 0; k < CLUB_SQUAD_SIZE && !stranger; ++k)
        if (STAFF* p = staff_at(db_clubs[c].squad[k]); player_data_of(p)) stranger = p;
  ASSERT_NE(stranger, nullptr);
  give(squad[0], 7);
  ASSERT_EQ(open_numbers(), 1);
  const int empty = row_cell(squad[1], NUMBERS_EMPTY);
  ASSERT_GE(empty, 0);
  d().guios[empty].user_value2 = stranger->id;
  use(empty);
  EXPECT_EQ(squad_manager->get_squad_number(stranger, club), 0);
  const int seven = strip(7);
  for (const int32_t forged : {0, 51, -7, 1000}) {
    d().guios[seven].user_value2 = forged;
    use(seven);
    EXPECT_EQ(number(squad[0]), 7) << forged;
  }
  const int name = row_cell(squad[1], LINK_PERSON);
  d().guios[name].user_value2 = stranger->id;
  use(strip(7), name);
  EXPECT_EQ(number(squad[0]), 7);
}

}  // namespace

namespace {

// A remote seat's screen is the host's drawing: the numbers in both views, and the
// European squad with its marks.
using SquadNumbersRemote = RemoteDrawing<SquadNumbersScreen>;
TEST_F(SquadNumbersRemote, AJoinedMachineDrawsTheHostsSquadScreens) {
  give(squad[0], 7);
  give(squad[1], -9);
  ASSERT_EQ(open_numbers(), 1);
  expect_remote_equals_host("squad_numbers");
  use(entry("Stats"));
  expect_remote_equals_host("squad_numbers_stats");
  ASSERT_EQ(command(NUMBERS_BACK), SCREEN_CLOSE_STACKED);
  close_top();
  squad[2]->european_registration = REGISTRATION_REGISTERED;
  ASSERT_EQ(open_registration(3, 25, 1), 1);
  use(row_cell(squad[0], NUMBERS_MARK));
  use(row_cell(squad[2], NUMBERS_MARK));
  expect_remote_equals_host("european_squad");
}

}  // namespace
