// Squad numbers and European registration on the small competition world: club 0 has
// the human manager, club 1 is run by the computer.
#include "comp/squad_manager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "comp/uefa_seeding.h"
#include "comp_world.h"
#include "contracts/contract_manager.h"
#include "database/world_fixture.h"
#include "match/team_selection.h"
#include "platform/archive.h"
#include "platform/comp_text.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// The picker of these tests: the candidates in squad order, as many as there are slots.
bool in_order_picker(STAFF** candidates, int8_t count, const int16_t*, int8_t pitch, int8_t bench, STAFF** out,
                     uint32_t, const CLUB*) {
  // Every slot is written, with null once the candidates run out: 3 candidates for 11 on the pitch
  // and 9 on the bench give 3 pointers and 17 nulls. With no candidates the result is false.
  const int slots = pitch + bench;
  for (int s = 0; s < slots; ++s) out[s] = s < count ? candidates[s] : nullptr;
  return count > 0;
}

// The world comes up first, then the contract manager that holds the numbers, then the squad
// manager that works on them. TearDown goes the other way round.
class SquadNumbers : public CompWorld {
 protected:
  void SetUp() override {
    CompWorld::SetUp();
    create_contract_manager();
    create_squad_manager(nullptr);
    set_best_team_picker(in_order_picker);
  }
  void TearDown() override {
    // The picker is set outside the fixture object, so it is taken out again here and does not
    // carry over into later tests.
    set_best_team_picker(nullptr);
    destroy_squad_manager();
    destroy_contract_manager();
    CompWorld::TearDown();
  }

  // Person p in the club's squad slot with a contract there and plain position ratings.
  STAFF* join(int c, int slot, int p, int number = 0) {
    // The link is made from both sides, squad slot to person and person to club, and the contract
    // carries the number. The number is stored with the sign given: negative is unconfirmed,
    // positive confirmed, and 0 means none.
    STAFF* s = &db_staff[p];
    club(c)->squad[slot] = p;
    s->club = c;
    STAFF_CONTRACT k{};
    k.club = c;
    k.squad_number = static_cast<int8_t>(number);
    contract_manager->set_contract(s, k);
    PLAYER* pl = &db_players[p];
    // With every rating at 1 no position stands out, so a test raises just the ratings it is
    // about. It must do so after join, which overwrites them.
    pl->goalkeeper = pl->sweeper = pl->defender = pl->defensive_midfielder = pl->midfielder = 1;
    pl->attacking_midfielder = pl->attacker = pl->right_side = pl->left_side = 1;
    return s;
  }
  int number(int p, int c) { return squad_manager->get_squad_number(&db_staff[p], club(c)); }
  // The status sits in the upper four bits of its byte, and this assignment clears the lower four.
  // The person needs a contract first, so call it after join or fill.
  void set_status(int p, int status) {
    STAFF_CONTRACT* k = contract_manager->get_contract(&db_staff[p]);
    k->status = static_cast<uint8_t>(status << 4);
  }
};

// The ratings are those of the one player being numbered. The numbers in taken and expected are
// written without the minus sign that a computer club's numbers carry, and the test adds it.
struct PreferenceCase {
  const char* what;
  int goalkeeper, defender, midfielder, attacker, right, left;
  std::vector<int> taken;
  int expected;
};

// A position points to a few low numbers, tried in order, and then comes the first free number
// from 12 up. A goalkeeper who finds 1, 12 and 13 taken gets 14, and a central defender who finds
// 4 taken gets 5. When 12 to 50 are all taken, the search falls back to the low numbers and finds
// 11.
TEST_F(SquadNumbers, OnePlayerTakesHisFirstFreePreferredNumber) {
  const PreferenceCase cases[] = {
      {"goalkeeper", 15, 1, 1, 1, 1, 1, {}, 1},
      {"goalkeeper with 1 taken", 15, 1, 1, 1, 1, 1, {1, 12, 13}, 14},
      {"right back", 1, 15, 1, 1, 15, 1, {}, 2},
      {"central defender", 1, 15, 1, 1, 1, 1, {4}, 5},
      {"left back", 1, 15, 1, 1, 1, 15, {}, 3},
      {"midfielder", 1, 1, 15, 1, 1, 1, {6, 7}, 8},
      {"attacker", 1, 1, 1, 15, 1, 1, {8, 9}, 10},
      {"no strong position", 1, 1, 1, 1, 1, 1, {}, 12},
      {"every number from 12 taken", 1, 1, 1, 1, 1, 1, {}, 11},
  };
  for (const PreferenceCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Emptying the squad removes the holders of the previous case, whose numbers would otherwise
    // still count as taken.
    for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(1)->squad[i] = NO_LINK;
    int slot = 0;
    // Holders are persons 1 and up, which leaves person 0 free to be the one under test. The slot
    // moves on only after join has used it.
    for (int n : c.taken) join(1, slot, slot + 1, -n), ++slot;
    // This case is recognised by its label, so the two texts must match. It fills slots 0 to 38
    // with the 39 numbers from 12 to 50, and the tested player goes into slot 39.
    if (std::string(c.what) == "every number from 12 taken")
      for (int n = 12; n <= 50; ++n) join(1, slot, slot + 1, -n), ++slot;
    // Joining with number 0 also wipes the number person 0 got in the previous case, so he has to
    // be numbered afresh.
    STAFF* s = join(1, slot, 0);
    PLAYER* p = &db_players[0];
    p->goalkeeper = static_cast<uint8_t>(c.goalkeeper);
    p->defender = static_cast<uint8_t>(c.defender);
    p->midfielder = static_cast<uint8_t>(c.midfielder);
    p->attacker = static_cast<uint8_t>(c.attacker);
    p->right_side = static_cast<uint8_t>(c.right);
    p->left_side = static_cast<uint8_t>(c.left);
    squad_manager->assign_squad_numbers(club(1), s);
    EXPECT_EQ(number(0, 1), -c.expected);  // the computer's numbers are unconfirmed
  }
}

TEST_F(SquadNumbers, HumanClubNumbersArePositiveAndAHeldNumberStays) {
  STAFF* s = join(0, 0, 1);
  // This rating points to number 1. After 30 is set by hand, a second assignment leaves 30 in
  // place although 1 is free again.
  db_players[1].goalkeeper = 20;
  squad_manager->assign_squad_numbers(club(0), s);
  EXPECT_EQ(number(1, 0), 1);
  squad_manager->set_squad_number(s, club(0), 30);
  squad_manager->assign_squad_numbers(club(0), s);
  EXPECT_EQ(number(1, 0), 30);
}

// The range is -50 to 50, the sign being the unconfirmed mark. A refused number raises a box and
// leaves the old one standing, while 0 is accepted and takes the number away.
TEST_F(SquadNumbers, SetRejectsNumbersOutsideTheRange) {
  BoxRecorder boxes;
  STAFF* s = join(1, 0, 1, 7);
  EXPECT_FALSE(squad_manager->set_squad_number(s, club(1), 51));
  EXPECT_FALSE(squad_manager->set_squad_number(s, club(1), -51));
  EXPECT_EQ(number(1, 1), 7);
  EXPECT_EQ(boxes.count(), 2u);
  EXPECT_TRUE(squad_manager->set_squad_number(s, club(1), 0));
  EXPECT_EQ(number(1, 1), 0);
}

TEST_F(SquadNumbers, BTeamPlayerIsFoundThroughHisParentClubsContract) {
  // These assignments make clubs 6 and 7 of the small world the parent and its B team for the
  // lookup.
  idx::REAL_MADRID_C_F_ = 6, idx::REAL_MADRID_C_F__B = 7;
  club(6)->linked_club_flag = club(7)->linked_club_flag = 1;
  STAFF* s = join(6, 0, 3, -9);
  // Person 3 is now in both squads but has one contract, with club 6. Reading and writing through
  // club 7 both reach that contract, so the two clubs cannot show different numbers for him.
  club(7)->squad[0] = 3;
  EXPECT_EQ(number(3, 7), -9);
  EXPECT_TRUE(squad_manager->set_squad_number(s, club(7), -10));
  EXPECT_EQ(contract_manager->get_contract(s)->squad_number, -10);
  EXPECT_EQ(number(3, 8), 0);  // no contract binds him to another club
}

TEST_F(SquadNumbers, WholeSquadKeepsUniqueNumbersInTheirPartOfTheOrder) {
  // Order 0..24 (the picker's twenty, then the rest by age: all born the same day, so by name).
  for (int p = 0; p < 25; ++p) join(1, p, p);
  squad_manager->set_squad_number(&db_staff[0], club(1), -1);   // kept
  // set_squad_number accepts a number that a teammate already holds. Duplicates are settled by
  // allocate_club_numbers, where the one earlier in the order keeps it.
  squad_manager->set_squad_number(&db_staff[2], club(1), -1);   // taken earlier: gets his position's 3
  squad_manager->set_squad_number(&db_staff[3], club(1), -30);  // a high number in the first eleven
  squad_manager->set_squad_number(&db_staff[15], club(1), -5);  // a low number on the bench
  // With the flag at 0, a number from the wrong part of the order is given up. Person 3 loses 30
  // and person 15 loses 5, and they get 4 and 16, their places in the order counted from 1.
  squad_manager->allocate_club_numbers(club(1), 0);
  EXPECT_EQ(number(0, 1), -1);
  EXPECT_EQ(number(2, 1), -3);
  EXPECT_EQ(number(3, 1), -4);
  EXPECT_EQ(number(15, 1), -16);
  // There are 51 entries so that 1 to 50 can be used directly as indexes.
  std::vector<bool> seen(51, false);
  for (int p = 0; p < 25; ++p) {
    const int n = -number(p, 1);
    // This has to stop the test, since a zero or negative n must not reach the index below.
    ASSERT_GT(n, 0) << p;
    EXPECT_FALSE(seen[n]) << p;
    seen[n] = true;
  }
}

TEST_F(SquadNumbers, WholeSquadWithTheFlagKeepsEveryUniqueNumber) {
  for (int p = 0; p < 25; ++p) join(1, p, p);
  squad_manager->set_squad_number(&db_staff[3], club(1), -30);
  squad_manager->set_squad_number(&db_staff[15], club(1), -5);
  // With the flag at 1, the 30 in the first eleven and the 5 on the bench both stay, because no
  // one else holds them.
  squad_manager->allocate_club_numbers(club(1), 1);
  EXPECT_EQ(number(3, 1), -30);
  EXPECT_EQ(number(15, 1), -5);
}

TEST_F(SquadNumbers, YoungstersAndNotNeededBeyondTheTwentyFirstLoseTheirNumbers) {
  for (int p = 0; p < 25; ++p) join(1, p, p);
  // The flag that keeps unique numbers does not protect this 40: person 22 is past the first 21
  // and a youngster, so he ends with 0. Person 24 still gets 25, so the places of the two left out
  // are not closed up.
  squad_manager->set_squad_number(&db_staff[22], club(1), -40);
  set_status(22, SQUAD_STATUS_YOUNGSTER);
  set_status(23, SQUAD_STATUS_NOT_NEEDED);
  set_status(10, SQUAD_STATUS_YOUNGSTER);  // within the first 21: numbered as usual
  squad_manager->allocate_club_numbers(club(1), 1);
  EXPECT_EQ(number(22, 1), 0);
  EXPECT_EQ(number(23, 1), 0);
  EXPECT_EQ(number(10, 1), -11);
  EXPECT_EQ(number(24, 1), -25);
}

TEST_F(SquadNumbers, HumanClubIsAskedAndTheComputersClubIsNumbered) {
  TestLeague league(kLeague, 2);  // rows: clubs 0 and 1
  // SQUAD_RULE_NUMBERS is what makes a division use squad numbers.
  league.squad_rules = SQUAD_RULE_NUMBERS;
  enter(&league);
  join(0, 0, 1, -7);
  join(1, 0, 2);
  db_players[2].squad_number = 9;
  // The human club gets a news item, and the number its player held turns from -7 to 7. The
  // computer's club is numbered at once and sends no news.
  squad_manager->number_competition_clubs(&league, 1, 0);
  EXPECT_EQ(number(1, 0), 7);  // confirmed as it stood
  EXPECT_EQ(number(2, 1), -9); // from his player record
  const std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].type, NEWS_SQUAD_NUMBERS);
  EXPECT_EQ(items[0].get_param(0), 0);
  COMP_TEXT text;
  // The second argument selects the text: 0 for the headline, 1 for the body.
  ASSERT_EQ(SQUAD_MANAGER::request_squad_numbers_news(&items[0], 0, &text), 1);
  EXPECT_STREQ(text.get_text(), "Club 0 squad numbers to be decided");
  NEWS_ITEM answered = items[0];
  // Parameter 1 marks the request as answered, which adds the closing sentence to the body. It is
  // set on a copy of the item.
  answered.set_param(1, 1);
  ASSERT_EQ(SQUAD_MANAGER::request_squad_numbers_news(&answered, 1, &text), 1);
  EXPECT_STREQ(text.get_text(),
               "Club 0 have been requested to submit their squad numbers list for the forthcoming season.\n\n"
               "The list has been submitted.");
  // The force flag numbers the human club too.
  squad_manager->number_competition_clubs(&league, 0, 1);
  EXPECT_EQ(seat_news().size(), 1u);
}

TEST_F(SquadNumbers, NewGameNumbersEveryDomesticDivisionThatUsesNumbers) {
  TestLeague league(kLeague, 2), spanish(kSpanishLeague, 1);
  league.squad_rules = SQUAD_RULE_NUMBERS;
  // The league's single row is moved to club 6, so that the two divisions share no club.
  spanish.table[0].club = 6;
  enter(&league);
  enter(&spanish);
  join(1, 0, 2);
  join(6, 0, 3);
  db_players[2].squad_number = 14;
  db_players[3].squad_number = 14;
  squad_manager->number_new_game_clubs();
  EXPECT_EQ(number(2, 1), -14);
  EXPECT_EQ(number(3, 6), 0);  // the Spanish division uses no numbers
  // The one item is for club 0, which stands in the numbered league although no player was joined
  // to it.
  EXPECT_EQ(seat_news().size(), 1u);
}

TEST_F(SquadNumbers, ClubUsesNumbersOnlyWhereItsDivisionDoes) {
  BoxRecorder boxes;
  TestLeague league(kLeague, 2);
  enter(&league);
  // The same club gives the opposite answer once the rule is set, so the rule is read at the time
  // of the call.
  EXPECT_FALSE(squad_manager->club_uses_squad_numbers(club(1)));
  league.squad_rules = SQUAD_RULE_NUMBERS;
  EXPECT_TRUE(squad_manager->club_uses_squad_numbers(club(1)));
  EXPECT_FALSE(squad_manager->club_uses_squad_numbers(club(1), kCup));  // no such competition running
  EXPECT_FALSE(squad_manager->club_uses_squad_numbers(club(8)));        // no division
  EXPECT_FALSE(squad_manager->club_uses_squad_numbers(nullptr));
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(SquadNumbers, NumberedDivisionNumbersItsClubsTwoWeeksBeforeItsFirstRound) {
  TestLeague league(kLeague, 2);
  league.squad_rules = SQUAD_RULE_NUMBERS;
  league.year = 2001;
  league.calendar.resize(1);
  std::memset(league.calendar.data(), 0, sizeof(ROUND_RECORD));
  league.calendar[0].day = 220;
  league.calendar_count = 1;
  enter(&league);
  join(1, 0, 2);
  // The round is on day 220, and 14 days earlier is 206. Day 205 must leave the player unnumbered,
  // and the next day he gets 1, his place in the squad's order, where assign_squad_numbers would
  // give a player without a strong position 12.
  for (int day : {205, 206}) {
    current_date.set(day, 2001);
    league.daily_update(current_date, 1);
    EXPECT_EQ(number(2, 1), day == 206 ? -1 : 0) << day;
  }
}

TEST_F(SquadNumbers, ClubEnteringANumberedDivisionLosesItsOldNumbers) {
  TestLeague league(kLeague, 2);
  league.squad_rules = SQUAD_RULE_NUMBERS;
  enter(&league);
  join(9, 0, 4, -5);
  league.change_club_division(club(9), comp_record(kLeague), 0);
  // The call list must not be empty, because back() on an empty vector is undefined.
  ASSERT_FALSE(contract_manager->clause_calls().empty());
  EXPECT_EQ(contract_manager->clause_calls().back().value, 1);
  EXPECT_EQ(number(4, 9), 0);
  // The first move cleared the number, so it is put back to see whether a move between numbered
  // divisions leaves it alone.
  squad_manager->set_squad_number(&db_staff[4], club(9), -5);
  league.change_club_division(club(9), comp_record(kLeague), 0);  // numbered before and after
  EXPECT_EQ(contract_manager->clause_calls().back().value, 0);
  EXPECT_EQ(number(4, 9), -5);
}

// ---- Registration ----

class Registration : public SquadNumbers {
 protected:
  // Person p goes into slot p, so the picker's order is also the order of the person indexes that
  // the tests check.
  void fill(int c, int players) {
    for (int p = 0; p < players; ++p) join(c, p, p);
  }
  void mark(int first, int count, uint8_t value) {
    for (int p = first; p < first + count; ++p) db_staff[p].european_registration = value;
  }
};

TEST_F(Registration, PhasesFallOnTheirFridaysAndTuesday) {
  struct Case {
    int day_of_month, month, year, phase;
  };
  // 2001: 4 August and 1 September are Saturdays, 2 February a Friday; 4 August 2000 a Friday.
  const Case cases[] = {{3, 7, 2001, 1}, {4, 7, 2001, 0}, {31, 7, 2001, 2}, {1, 8, 2001, 0},
                        {30, 0, 2001, 3}, {2, 1, 2001, 0}, {4, 7, 2000, 1}};
  for (const Case& c : cases) {
    const DATE d(c.day_of_month, c.month, c.year, -1);
    SCOPED_TRACE(std::to_string(c.day_of_month) + "/" + std::to_string(c.month + 1) + "/" + std::to_string(c.year));
    EXPECT_EQ(SQUAD_MANAGER::registration_phase_on(d), c.phase);
    if (c.phase) {
      EXPECT_EQ(d.get_weekday(), c.phase == 3 ? 1 : 4);  // Tuesday, Friday
    }
  }
}

TEST_F(Registration, TheEuropeanSeedingsDailyStepRunsThePhaseOfTheDayButNoThirdPhaseIn2000) {
  struct Case {
    int day_of_month, month, year, registration_year;
  };
  // A phase 1 sets the year; phase 3 of the first season does not run.
  const Case cases[] = {{3, 7, 2001, 2001}, {2, 7, 2001, 0}, {4, 7, 2000, 2000}, {1, 1, 2000, 0}};
  TempDir temp;
  ScopedEnv env("KV3_TEMP", temp.path().c_str());
  UEFA_SEEDING seeding;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.day_of_month) + "/" + std::to_string(c.month + 1) + "/" + std::to_string(c.year));
    // Both values are reset for each date, since a phase 1 in an earlier case would have changed
    // them.
    squad_manager->registration_year = 0;
    db_staff[0].european_registration = REGISTRATION_REGISTERED;
    // The seeding's update is not passed a date and goes by this global, so it must be set first.
    current_date = DATE(c.day_of_month, c.month, c.year, -1);
    seeding.update(1);
    EXPECT_EQ(squad_manager->registration_year, c.registration_year);
    // A year in the table means phase 1 ran, and that phase wipes old registrations. In the other
    // rows person 0 has to keep his.
    EXPECT_EQ(+db_staff[0].european_registration, c.registration_year ? 0 : REGISTRATION_REGISTERED);
  }
}

TEST_F(Registration, ComputerRegistersTwentyInTheFirstPhase) {
  fill(1, 30);
  // The result is the club's total after the call: 20 of the 30 candidates in phase 1.
  EXPECT_EQ(squad_manager->register_club_squad(club(1), 1, 0), 20);
  EXPECT_EQ(SQUAD_MANAGER::registered_count(club(1)), 20);
  EXPECT_EQ(+db_staff[0].european_registration, REGISTRATION_REGISTERED);
  EXPECT_EQ(+db_staff[25].european_registration, 0);
}

TEST_F(Registration, TrialLoanAndBarredPlayersAreNeverCandidates) {
  fill(1, 4);
  contract_manager->get_contract(&db_staff[0])->type = CONTRACT_TRIAL;
  STAFF_CONTRACT loan{};
  loan.club = 2;
  // The third argument stores this as a loan contract, here with club 2, next to the one person 1
  // has with club 1.
  contract_manager->set_contract(&db_staff[1], loan, true);
  db_staff[2].european_registration = REGISTRATION_BARRED;
  EXPECT_EQ(squad_manager->register_club_squad(club(1), 1, 0), 1);
  EXPECT_EQ(+db_staff[3].european_registration, REGISTRATION_REGISTERED);
  EXPECT_EQ(+db_staff[0].european_registration, 0);
}

TEST_F(Registration, LaterPhasesFillUpToTwentyFive) {
  fill(1, 30);
  mark(0, 20, REGISTRATION_REGISTERED);
  // The 25 is again the total and not the 5 that were added to the 20 marked above.
  EXPECT_EQ(squad_manager->register_club_squad(club(1), 2, 0), 25);
  EXPECT_EQ(SQUAD_MANAGER::registered_count(club(1)), 25);
}

TEST_F(Registration, PhaseThreeTakesOffTwoRegisteredThatWereNotPicked) {
  fill(1, 30);
  mark(5, 25, REGISTRATION_REGISTERED);  // 0..4 not registered, picked first
  // Two newcomers, persons 0 and 1, become pending, and two registered players outside the 25
  // picked make room for them. Of the 25 registered, 23 stay, and 23 plus 2 gives 25. Person 2 was
  // picked as well but gets nothing, because two is the limit.
  EXPECT_EQ(squad_manager->register_club_squad(club(1), 3, 1), 25);
  EXPECT_EQ(+db_staff[25].european_registration, REGISTRATION_TAKEN_OFF);
  EXPECT_EQ(+db_staff[26].european_registration, REGISTRATION_TAKEN_OFF);
  EXPECT_EQ(+db_staff[27].european_registration, REGISTRATION_REGISTERED);
  EXPECT_EQ(+db_staff[0].european_registration, REGISTRATION_PENDING);
  EXPECT_EQ(+db_staff[1].european_registration, REGISTRATION_PENDING);
  EXPECT_EQ(+db_staff[2].european_registration, 0);
}

// The limit is the total the news item allows, and body_start is how its body must begin, or null
// where no item is sent.
struct NewsCase {
  int phase, registered;
  bool sent;
  int limit;
  const char* body_start;
};

// Phase 3 allows at most two additional players, so with 20 registered the limit is 22 and not 25.
// With 24 there is room for one, and with 25 newcomers can come in only as replacements. Phase 2
// has no replacements, so a full list of 25 sends no news.
TEST_F(Registration, NewsKeepsTwentyFiveAndPhaseThreeAllowsReplacements) {
  const NewsCase cases[] = {
      {2, 25, false, 0, nullptr},
      {2, 23, true, 25, "Club 0 may register 2 more players to be eligible for the first group stage of the European Champions Cup."},
      {2, 24, true, 25, "Club 0 may register one more player to be eligible for the first group stage"},
      {3, 23, true, 25, "Club 0 may register two additional players and two replacement players"},
      {3, 24, true, 25, "Club 0 may register one additional player and two replacement players"},
      {3, 25, true, 25, "Club 0 may register two additional players to be eligible for the later stages of the European Champions Cup. These players must replace two players already registered."},
      {3, 20, true, 22, "Club 0 may register two additional players and two replacement players"},
      {1, 0, true, 25, "Club 0 have been requested to register a maximum of 25 players to be eligible for the qualifying phase of the European Champions Cup."},
  };
  fill(0, 30);
  for (const NewsCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.phase) + " " + std::to_string(c.registered));
    // News and registrations are both cleared for each case, so the item count and the registered
    // count belong to that case alone.
    destroy_news();
    create_news();
    mark(0, 30, 0);
    mark(0, c.registered, REGISTRATION_REGISTERED);
    squad_manager->send_registration_news(club(0), kEuroCup, c.phase);
    const std::vector<NEWS_ITEM> items = seat_news();
    ASSERT_EQ(items.size(), c.sent ? 1u : 0u);
    // Leaving here keeps the checks below away from an empty list and a null body_start.
    if (!c.sent) continue;
    EXPECT_EQ(items[0].type, NEWS_REGISTRATION);
    EXPECT_EQ(items[0].get_param(4), c.limit);
    EXPECT_EQ(items[0].get_param(5), c.registered);
    COMP_TEXT text;
    ASSERT_EQ(SQUAD_MANAGER::registration_news(&items[0], 1, &text), 1);
    EXPECT_EQ(std::string(text.get_text()).rfind(c.body_start, 0), 0u) << text.get_text();
  }
}

struct AnswerCase {
  int phase, registered, added;
  const char* ending;
};

// The wording depends on the count added and on whether anyone was registered before: 3 added to
// none gives "3 players", 3 added to 20 gives "3 more players". Phase 3 closes with a sentence
// that has no count.
TEST_F(Registration, AnsweredNewsSaysWhatWasRegistered) {
  const AnswerCase cases[] = {
      {1, 0, 24, "\n\n24 players were registered."},
      {1, 0, -1, ""},  // a negative count says nothing
      {2, 20, 0, "\n\nNo further players were registered."},
      {2, 20, 1, "\n\nOne more player has been registered."},
      {2, 0, 3, "\n\n3 players were registered."},
      {2, 20, 3, "\n\n3 more players were registered."},
      {3, 23, 2, "\n\nThe registration list for this season has been finalised."},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.phase) + " " + std::to_string(c.added));
    NEWS_ITEM item(NEWS_REGISTRATION, 1);
    item.set_param(0, 0);
    item.set_param(1, kEuroCup);
    item.set_param(2, c.phase);
    // Parameter 3 marks the item as answered. Parameter 5 is the count registered before the
    // answer and parameter 6 the count added by it.
    item.set_param(3, 1);
    item.set_param(4, 25);
    item.set_param(5, c.registered);
    item.set_param(6, c.added);
    COMP_TEXT text;
    ASSERT_EQ(SQUAD_MANAGER::registration_news(&item, 1, &text), 1);
    const std::string body = text.get_text();
    if (c.added < 0) {
      // Without an ending the body is a single paragraph, so it has no blank line.
      EXPECT_EQ(body.find("\n\n"), std::string::npos) << body;
    } else {
      // A body shorter than the ending would make the subtraction below wrap round, and substr
      // would throw.
      ASSERT_GE(body.size(), std::strlen(c.ending));
      EXPECT_EQ(body.substr(body.size() - std::strlen(c.ending)), c.ending);
    }
    ASSERT_EQ(SQUAD_MANAGER::registration_news(&item, 0, &text), 1);
    const char* headlines[] = {"Club 0 to register players for qualifying phase", "Club 0 to register players for next phase",
                               "Club 0 to register players for later stages"};
    // Phases run from 1 to 3, hence the minus one.
    EXPECT_STREQ(text.get_text(), headlines[c.phase - 1]);
  }
}

TEST_F(Registration, PhaseOneClearsTheYearsRegistrationsAndServesTheEntrants) {
  TestCup cup(kEuroCup, {0, 1, 2}, 1);
  enter(&cup);
  // Entry in the cup is not enough: a club is served when its european_comp names the competition.
  // Club 0 then gets news and club 1 is registered by the computer.
  club(0)->european_comp = club(1)->european_comp = kEuroCup;  // club 2 plays elsewhere
  fill(1, 22);
  // Person 40 is in neither club's squad here, so his cleared mark shows that phase 1 wipes
  // registrations beyond the entrants.
  db_staff[40].european_registration = REGISTRATION_REGISTERED;
  current_date.set(215, 2001);
  squad_manager->registration_phase(1);
  EXPECT_EQ(squad_manager->registration_year, 2001);
  EXPECT_EQ(+db_staff[40].european_registration, 0);
  EXPECT_EQ(SQUAD_MANAGER::registered_count(club(1)), 20);
  const std::vector<NEWS_ITEM> items = seat_news();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(2), 1);
}

// ---- The saved member ----

TEST_F(SquadNumbers, SavedYearRoundTripsAndADamagedMemberLeavesZero) {
  TempDir dir;
  const std::string archive = dir.path() + "/game.sav";
  squad_manager->registration_year = 2002;
  ASSERT_TRUE(squad_manager->save_to_disk(archive.c_str()));
  // A separate object does the loading, so 2002 can only have come from the archive.
  SQUAD_MANAGER loaded(archive.c_str());
  EXPECT_EQ(loaded.registration_year, 2002);

  BoxRecorder boxes;
  const std::string missing = dir.path() + "/none.sav";
  SQUAD_MANAGER none(missing.c_str());
  EXPECT_EQ(none.registration_year, 0);
  EXPECT_EQ(boxes.count(), 1u);

  const std::string damaged = dir.path() + "/damaged.sav";
  ZFILE* z = zopen(damaged.c_str(), SQUAD_MANAGER_MEMBER, ZIP_APPEND, SQUAD_MANAGER_ARCHIVE_TAG, ZIP_PACKED);
  // Two bytes are too few for the member. They are not zero, so a partly read year would show up
  // as something other than 0.
  const char two[2] = {1, 2};
  ASSERT_EQ(zwrite(two, 1, 2, z), 2u);
  zclose(z);
  SQUAD_MANAGER short_member(damaged.c_str());
  EXPECT_EQ(short_member.registration_year, 0);
  EXPECT_EQ(boxes.count(), 2u);

  const std::string long_one = dir.path() + "/long.sav";
  z = zopen(long_one.c_str(), SQUAD_MANAGER_MEMBER, ZIP_APPEND, SQUAD_MANAGER_ARCHIVE_TAG, ZIP_PACKED);
  // A member that is too long is refused as well: its first bytes are not taken as the year, and
  // another box is raised.
  const char five[5] = {1, 2, 3, 4, 5};
  ASSERT_EQ(zwrite(five, 1, 5, z), 5u);
  zclose(z);
  SQUAD_MANAGER long_member(long_one.c_str());
  EXPECT_EQ(long_member.registration_year, 0);
  EXPECT_EQ(boxes.count(), 3u);
}

}  // namespace

// ---- The keys world's numbered squads ----

namespace {

class KeysSquadNumbers : public WorldTest {
 protected:
  void SetUp() override {
    // A world that does not load ends the setup here with the loader's message, before any manager
    // is created.
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error();
    create_contract_manager();
    create_squad_manager(nullptr);
  }
  void TearDown() override {
    destroy_squad_manager();
    destroy_contract_manager();
  }
};

TEST_F(KeysSquadNumbers, EachScottishPlayerTakesTheNumberHisPositionsPointTo) {
  const CLUB* numbered = nullptr;
  // The search stops at the first club of the division, whichever it is in the loaded world.
  for (int32_t c = 0; c < db_club_count && !numbered; ++c)
    if (db_clubs[c].division == idx::SCOTTISH_PREMIER_DIVISION) numbered = &db_clubs[c];
  ASSERT_NE(numbered, nullptr);
  std::vector<STAFF*> squad;
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i)
    if (STAFF* s = staff_at(numbered->squad[i]); s && player_at(s->player_data)) squad.push_back(s);
  // The loop at the end indexes the first twelve players.
  ASSERT_GE(squad.size(), 12u);
  // The contracts are given out first because the numbers are kept in them. They start with number
  // 0, so no number is taken when the numbering begins.
  for (STAFF* s : squad) {
    STAFF_CONTRACT k{};
    k.club = numbered->id;
    contract_manager->set_contract(s, k);
  }
  // Numbering in squad order matters, since a player gets the first number still free. Were the
  // second goalkeeper to come before the first, he would get 1. The sign is dropped in the check
  // below, so it holds for confirmed and unconfirmed numbers alike.
  for (STAFF* s : squad) squad_manager->assign_squad_numbers(numbered, s);
  // A goalkeeper, right back, left back, two centre backs, three midfielders, three
  // attackers; the second goalkeeper finds 1 taken and gets the first free from 12.
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(std::abs(squad_manager->get_squad_number(squad[static_cast<std::size_t>(k)], numbered)), k + 1) << k;
}

}  // namespace
