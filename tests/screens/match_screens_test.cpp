// The match-day screens over the tiny world: the team selection check's messages and
// answers, the entry that leads through it to the match, the fixtures screen and the
// follower's wait screen.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../game/menubar_fixture.h"
#include "comp/fixture.h"
#include "database/clubs_jobs.h"
#include "database/person_names.h"
#include "platform/comp_text.h"
#include "screens/match_screens.h"
#include "screens/player_availability.h"
#include "support/boxes.h"
#include "tactics/tactics_manager.h"

namespace {

// The absences a case gives its players, by person.
struct MatchCheckFakes {
  std::map<int32_t, PLAYER_ABSENCE> absent;
};
MatchCheckFakes* g_fakes = nullptr;
PLAYER_ABSENCE fake_of(const STAFF* p) {
  auto it = g_fakes->absent.find(p->id);
  return it == g_fakes->absent.end() ? PLAYER_ABSENCE{} : it->second;
}
PLAYER_ABSENCE_TESTS fake_absence_tests() {
  PLAYER_ABSENCE_TESTS t{};
  t.international = [](const STAFF* p, const DATE&, const CLUB*) { return fake_of(p).international; };
  t.loaned_out = [](const STAFF* p, const CLUB*) { return fake_of(p).loaned_out; };
  t.ineligible = [](const STAFF* p, const FIXTURE*) { return fake_of(p).ineligible; };
  t.banned = [](const STAFF* p, const FIXTURE*) { return fake_of(p).banned; };
  t.injured = [](const STAFF* p) { return fake_of(p).injured; };
  t.no_permit = [](const STAFF* p, const CLUB*) { return fake_of(p).no_permit; };
  return t;
}

class MatchScreens : public MenubarTest {
 protected:
  void SetUp() override {
    MenubarTest::SetUp();
    create_tactics_manager();
    g_fakes = &fakes;
    player_absence_tests() = fake_absence_tests();
    sit(0);
    club = first_club();
    ASSERT_NE(club, nullptr);
    club->manager = seat(0)->id;
    seat(0)->club = club->id;
    seat(0)->seat_state = SEAT_ACTIVE;
    // Players of any club will do: the sheet is all the check reads of them.
    for (int32_t i = 0; i < db_staff_count - 16 && players.size() < 16; ++i)
      if (player_data_of(&db_staff[i])) players.push_back(&db_staff[i]);
    ASSERT_EQ(players.size(), 16u);
    tactics_manager->clear_team_sheet(club, 1);
    match_day = new MATCH_DAY(current_date, 0);
    MATCH_DAY_MATCH m;
    m.copy = new_fixture();
    m.copy.home_id = club->id;
    m.copy.away_id = other_club()->id;
    m.copy.comp_id = -1;
    m.copy.rules = 5;  // five substitutes named
    match_day->matches.push_back(m);
    state(0)->watched_match = &match_day->matches[0];
    state(0)->watched_club = club;
  }
  void TearDown() override {
    screen_manager.reset();
    player_absence_tests() = real_player_absence_tests();
    g_fakes = nullptr;
    destroy_tactics_manager();
    MenubarTest::TearDown();
  }
  CLUB* other_club() const {
    for (int32_t i = 0; i < db_club_count; ++i)
      if (&db_clubs[i] != club && !is_national_team(&db_clubs[i])) return &db_clubs[i];
    return nullptr;
  }
  // Sheet slots 0..n-1 take the first n players.
  void pick(int n) {
    for (int k = 0; k < n; ++k) tactics_manager->set_team_sheet_player(club, k, players[static_cast<std::size_t>(k)], 1);
  }
  std::string name(int k) const {
    char text[PERSON_NAME_CAPACITY] = "";
    staff_name(players[static_cast<std::size_t>(k)], text, sizeof text, 1);
    return text;
  }
  // The check's heading and message for the club in today's match.
  std::pair<std::string, std::string> check(int* problem = nullptr) {
    char heading[128] = "";
    COMP_TEXT text;
    const int p = team_selection_message(club, 0, &match_day->matches[0].copy, heading, sizeof heading, &text);
    if (problem) *problem = p;
    return {heading, text.get_text() ? text.get_text() : ""};
  }

  MatchCheckFakes fakes;
  CLUB* club = nullptr;
  std::vector<STAFF*> players;
};

TEST_F(MatchScreens, TheFirstProblemOfTheSquadStopsTheMatch) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, PLAYER_ABSENCE>> absent;
    std::string expected;  // {0}, {1}, {2}: the players of sheet slots 0, 1, 2
  };
  PLAYER_ABSENCE banned_and_injured;
  banned_and_injured.banned = banned_and_injured.injured = true;
  PLAYER_ABSENCE banned, injured, cup_tied, late, loaned_permit;
  banned.banned = true;
  injured.injured = true;
  cup_tied.ineligible = 1;
  late.ineligible = 5;
  loaned_permit.no_permit = true;
  const std::vector<Case> cases = {
      {"banned before injured", {{0, banned_and_injured}, {1, injured}}, "{0} is banned for this match."},
      {"the first reason only", {{0, cup_tied}, {1, late}, {2, cup_tied}},
       "{0} and {2} are cup-tied for this match."},
      {"three names", {{0, banned}, {1, banned}, {2, banned}}, "{0}, {1}, and {2} are banned for this match."},
      {"two injured", {{1, injured}, {2, injured}}, "{1} and {2} are injured, and are unavailable for this match."},
      {"no permit", {{2, loaned_permit}}, "{2} does not have a work permit, and is unavailable for this match."},
  };
  pick(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fakes.absent.clear();
    for (const auto& [k, a] : c.absent) fakes.absent[players[static_cast<std::size_t>(k)]->id] = a;
    std::string expected = c.expected;
    for (int k = 0; k < 3; ++k)
      for (std::size_t at; (at = expected.find("{" + std::to_string(k) + "}")) != std::string::npos;)
        expected.replace(at, 3, name(k));
    int problem = 0;
    const auto [heading, text] = check(&problem);
    EXPECT_EQ(problem, 1);
    EXPECT_EQ(heading, "Team Selection");
    EXPECT_EQ(text, expected);
  }
}

TEST_F(MatchScreens, FriendliesAndReservesNeverAskForWorkPermits) {
  pick(16);
  PLAYER_ABSENCE no_permit;
  no_permit.no_permit = true;
  fakes.absent[players[0]->id] = no_permit;
  match_day->matches[0].copy.comp_id = db_comp_count - 1;  // a friendly tournament
  int problem = 1;
  EXPECT_EQ(check(&problem).first, "Please Confirm");
  EXPECT_EQ(problem, 0);
}

TEST_F(MatchScreens, TooFewPlayersAreCountedInWords) {
  struct Case {
    int picked;
    const char* expected;
  };
  for (const Case c : {Case{0, "You have not selected any outfield players. You must select eleven outfield players, "
                               "and may select a squad of up to sixteen."},
                       Case{1, "You have only selected one outfield player. You must select eleven outfield players, "
                               "and may select a squad of up to sixteen."},
                       Case{7, "You have only selected seven outfield players. You must select eleven outfield "
                               "players, and may select a squad of up to sixteen."}}) {
    SCOPED_TRACE(c.picked);
    tactics_manager->clear_team_sheet(club, 1);
    pick(c.picked);
    int problem = 0;
    EXPECT_EQ(check(&problem), std::make_pair(std::string("Team Selection"), std::string(c.expected)));
    EXPECT_EQ(problem, 1);
  }
}

TEST_F(MatchScreens, ElevenWithoutCaptainOrSubstitutesAskToProceedAndYesNamesTheCaptain) {
  pick(11);
  tactics_manager->set_captain_person(club, nullptr, 1);
  const uint8_t pick_slot = pick_default_captain(club, 0);
  ASSERT_LT(pick_slot, 11);
  const auto [heading, text] = check();
  EXPECT_EQ(heading, "Please Confirm");
  EXPECT_EQ(text, "You have not selected a captain. " + name(pick_slot) +
                      " will be selected as captain.\n\nYou have not selected any substitutes from a possible "
                      "five.\n\nProceed to the match ?");
  // The dialog: Yes makes him captain and answers the entry; No leaves the sheet alone.
  ASSERT_EQ(open_team_selection_check(), 1);
  draw();
  EXPECT_GE(widget_text("Please Confirm"), 0);
  EXPECT_EQ(event(widget(TEAM_CHECK_YES)), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(tactics_manager->get_captain(club, 1), players[pick_slot]->id);
  EXPECT_EQ(dialog_result.code, TEAM_CHECK_ANSWER);
  EXPECT_EQ(dialog_result.answer, TEAM_CHECK_YES);
}

TEST_F(MatchScreens, TheCheckOpensOnlyForASeatWithAClubInAMatch) {
  struct Case {
    const char* what;
    bool match, club;
    int opened;
  };
  for (const Case c : {Case{"no match", false, true, 0}, Case{"a follower", true, false, 0}, Case{"his club", true, true, 1}}) {
    SCOPED_TRACE(c.what);
    screen_manager.reset();
    sit(0);
    ASSERT_EQ(screen_manager.open_screen(menubar_test::bar_screen_draw, menubar_test::bar_screen_event), 1);
    state(0)->watched_match = c.match ? &match_day->matches[0] : nullptr;
    state(0)->watched_club = c.club ? club : nullptr;
    BoxRecorder boxes;
    EXPECT_EQ(open_team_selection_check(), c.opened);
    EXPECT_EQ(screen_manager.is_current_stacked(), c.opened);
    EXPECT_EQ(boxes.count(), c.opened ? 0u : 1u) << "the error box";
  }
  // Ok and No answer with their action; a match day that is gone closes the dialog.
  draw();
  EXPECT_EQ(event(widget(TEAM_CHECK_OK)), SCREEN_CLOSE_STACKED);
  EXPECT_EQ(dialog_result.answer, TEAM_CHECK_OK);
}

}  // namespace
