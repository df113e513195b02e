// Who may play in a fixture and whether a match squad breaks its competition's limit.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "comp/fixture.h"
#include "comp/friendly.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "transfer/rules/rules.h"
#include "transfer/transfer_manager.h"

namespace {

constexpr int kEnglandRules = 7, kReserveComp = 0, kFriendlyComp = 1;

// England's rules as the test sets them: the two limits of the squads and, when asked, a
// loan that may never end.
class TestRules : public RULES {
 public:
  TestRules() : RULES(kEnglandRules, idx::ENGLAND, -1) {}
  // Entries are single bytes, so filling the array with the no-limit value sets them all. Entry 5
  // limits non-EU players and entry 2 foreign ones; entry 22 is an age, and entry 23 is how many
  // players may be older than it.
  void get_squad_limits(const FIXTURE*, SQUAD_LIMITS* limits) override {
    std::memset(limits->entries, RULES_NO_LIMIT, sizeof limits->entries);
    limits->age_rule_competition = -1;
    limits->entries[5] = non_eu;
    limits->entries[2] = foreign;
    limits->entries[22] = age;
    limits->entries[23] = over_age;
  }
  // With loans_end at 0 no date is accepted as the end of a loan, whichever one is tried.
  int can_end_loan(const CLUB*, const STAFF*, char*, const DATE*, int) override { return loans_end; }
  // One chosen player is reported as cup-tied; anyone else gets the ordinary check.
  uint8_t check_player_eligible(const STAFF* person, const FIXTURE* fixture) override {
    return person == cup_tied ? INELIGIBLE_CUP_TIED : RULES::check_player_eligible(person, fixture);
  }
  const STAFF* cup_tied = nullptr;
  uint8_t non_eu = 3, foreign = 4, age = RULES_NO_LIMIT, over_age = RULES_NO_LIMIT;
  int loans_end = 1;
};

// Sets up a reserve fixture between clubs 0 and 1 under the test's rules, and a squad of 20 people
// whose nationality or age a test then changes.
class MatchEligibility : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(190, 2001);
    // The table has to hold the reserve and friendly competitions at 0 and 1 and still leave room
    // for the friendly tournaments.
    allocate_table(db_comps, 2 + FRIENDLY_TOURNAMENTS);
    db_comp_count = 2 + FRIENDLY_TOURNAMENTS;
    for (int i = 0; i < db_comp_count; ++i) db_comps[i].id = i;
    idx::RESERVE = kReserveComp;
    idx::FRIENDLY = kFriendlyComp;
    create_contract_manager();
    create_transfer_manager();
    auto r = std::make_unique<TestRules>();
    // The transfer manager takes ownership in the next line. The plain pointer is kept so that
    // tests can change the limits, and it is valid until TearDown destroys the manager.
    rules = r.get();
    transfer_manager->replace_rules(kEnglandRules, std::move(r));
    fixture.comp_id = kReserveComp;
    fixture.home_id = 0;
    fixture.away_id = 1;
    fixture.home_first_team = fixture.away_first_team = 1;
    // Eleven starters and five substitutes make the first 16 places of the squad count; places 16
    // to 19 do not.
    fixture.rules = 5;  // five substitutes
    for (int i = 0; i < 20; ++i) squad[i] = person(10 + i);
  }
  void TearDown() override {
    destroy_awol_manager();
    destroy_transfer_manager();
    PeopleWorld::TearDown();
  }
  // The first n of the squad are Norwegians: foreign, and not of the EU.
  void norwegians(int n) {
    // The rest are set back to nation 0, so a second call with a smaller n undoes the first.
    for (int i = 0; i < 20; ++i) squad[i]->nationality = i < n ? 5 : 0;
  }
  // Gives 1 when a limit is broken and 0 otherwise. Both outputs may be left null.
  int broken(char* text = nullptr, SQUAD_RULE* rule = nullptr) {
    return transfer_manager->check_non_eu_squad(club(0), &fixture, text, squad, rule);
  }
  TestRules* rules = nullptr;
  FIXTURE fixture{};
  STAFF* squad[20] = {};
};

// Five Norwegians exceed the foreign limit of 4 as well as the non-EU limit of 3, and the non-EU
// one is reported.
TEST_F(MatchEligibility, TooManyNonEuPlayersBreakTheLimit) {
  norwegians(5);
  char text[256] = "";
  SQUAD_RULE rule;
  EXPECT_EQ(broken(text, &rule), 1);
  EXPECT_STREQ(text, "You have selected 5 non-EU players in the squad. Only 3 non-EU players are allowed.");
  EXPECT_EQ(+rule.kind, SQUAD_RULE_NON_EU);
  EXPECT_EQ(+rule.total, 5);
  EXPECT_EQ(+rule.starters, 5);
  EXPECT_EQ(+rule.allowed, 3);
  norwegians(3);
  EXPECT_EQ(broken(), 0);
  // Substitutes count on the bench; places past the named ones do not count.
  squad[12]->nationality = 5;
  // Place 12 is on the bench and is counted; place 16 is the first one past the named players.
  // With the three starters that makes four against a limit of 3, one of them on the bench.
  squad[16]->nationality = 5;
  EXPECT_EQ(broken(nullptr, &rule), 1);
  EXPECT_EQ(+rule.bench, 1);
}

// The value 255 switches a limit off, so the first cases break one limit at a time. The wording
// changes with both the number selected and the number allowed, and the texts are compared
// character by character, down to the blank at the end of the age message.
TEST_F(MatchEligibility, TheMessagesTellTheLimit) {
  const struct {
    uint8_t non_eu, foreign;
    int selected;
    const char* text;
  } cases[] = {
      {1, 255, 2, "You have selected 2 non-EU players in the squad. Only one non-EU player are allowed."},
      {0, 255, 2, "You have selected 2 non-EU players in the squad. No non-EU players are allowed."},
      {0, 255, 1, "You have selected a non-EU player in the squad. No non-EU players are allowed."},
      {255, 2, 3, "You have selected 3 foreign players in the squad. Only 2 foreign players are allowed."},
  };
  for (const auto& k : cases) {
    rules->non_eu = k.non_eu;
    rules->foreign = k.foreign;
    norwegians(k.selected);
    char text[256] = "";
    EXPECT_EQ(broken(text), 1);
    EXPECT_STREQ(text, k.text);
  }
  rules->non_eu = rules->foreign = 255;
  rules->age = 30;
  rules->over_age = 1;
  norwegians(0);
  // Everybody's age is set, so exactly two players, both 33, are over the limit of 30 where one is
  // allowed.
  for (int i = 0; i < 20; ++i) squad[i]->age = i < 2 ? 33 : 25;
  char text[256] = "";
  EXPECT_EQ(broken(text), 1);
  EXPECT_STREQ(text, "You have selected 2 players who are over 30 years old. Only 1 player is allowed. ");
}

// With a last argument of 0 both limits come back. With 1 the non-EU limit stays and the foreign
// one becomes 255, no limit. The single rule asked for at the end agrees with that choice.
TEST_F(MatchEligibility, TheMostSpecificLimitAloneIsKept) {
  SQUAD_LIMITS all, one;
  transfer_manager->get_squad_limits(&fixture, &all, 0);
  transfer_manager->get_squad_limits(&fixture, &one, 1);
  EXPECT_EQ(+all.entries[5], 3);
  EXPECT_EQ(+all.entries[2], 4);
  EXPECT_EQ(+one.entries[5], 3);
  EXPECT_EQ(+one.entries[2], 255);
  SQUAD_RULE rule;
  transfer_manager->get_squad_limit_rule(&fixture, &rule);
  EXPECT_EQ(+rule.kind, SQUAD_RULE_NON_EU);
}

TEST_F(MatchEligibility, FriendliesAndUngovernedFixturesLimitNobody) {
  rules->cup_tied = squad[0];
  // Shows first that the player is refused in the normal fixture, so the zeros in the loop come
  // from the competition or the nation.
  EXPECT_EQ(+transfer_manager->check_player_eligible(squad[0], &fixture), INELIGIBLE_CUP_TIED);
  norwegians(20);
  const int home_nation = club(0)->nation;
  for (const int comp : {kFriendlyComp, -1, kReserveComp}) {
    fixture.comp_id = comp;
    // This case has to come last: the nation stays cleared for the rest of the loop, and a later
    // case could then pass for the wrong reason.
    if (comp == kReserveComp) club(0)->nation = NO_LINK;  // no rules govern its nation
    EXPECT_EQ(+transfer_manager->check_player_eligible(squad[0], &fixture), 0) << comp;
    SQUAD_RULE rule;
    EXPECT_EQ(broken(nullptr, &rule), 0);
    EXPECT_EQ(+rule.kind, SQUAD_RULE_NONE);
  }
  club(0)->nation = home_nation;
}

// The same player and the same absence give 9 in a club fixture and 0 once the home side is a
// national team.
TEST_F(MatchEligibility, AnAbsentPlayerStillPlaysForHisNation) {
  create_awol_manager();
  awol_manager->go_awol(squad[1], club(0), 0);
  EXPECT_EQ(+transfer_manager->check_player_eligible(squad[1], &fixture), 9);
  fixture.home_id = first_national_team_index(0);
  EXPECT_EQ(+transfer_manager->check_player_eligible(squad[1], &fixture), 0);
}

// A side naming more substitutes than a squad holds is counted over its 20 places only.
TEST_F(MatchEligibility, TheCountStaysInsideTheSquad) {
  // Eleven starters and 15 substitutes would be 26 places, but the squad array has 20. Counting on
  // would read past its end.
  fixture.rules = 15;
  norwegians(20);
  SQUAD_RULE rule;
  EXPECT_EQ(broken(nullptr, &rule), 1);
  EXPECT_EQ(+rule.total, 20);
}

// Adds a player on a rolling contract at club 1, whom club 2 then tries to borrow or sign.
class LoansAndSigning : public MatchEligibility {
 protected:
  void SetUp() override {
    MatchEligibility::SetUp();
    STAFF_CONTRACT c{};
    c.club = 1;
    c.type = CONTRACT_ROLLING;
    c.agreed_transfer = -1;
    contract_manager->set_contract(person(kPlayer), c);
    person(kPlayer)->club = 1;
    person(kPlayer)->club_job = 11;
  }
  static constexpr int kPlayer = 2;
};

TEST_F(LoansAndSigning, ALoanThatCanNeverEndIsRefusedWithoutEndlessSearch) {
  char text[RULES_TEXT_SIZE] = "";
  EXPECT_TRUE(transfer_manager->check_loan_allowed(club(2), person(kPlayer), text));
  int em = 0, ey = 0, lm = 0, ly = 0;
  transfer_manager->get_loan_period(club(2), club(1), person(kPlayer), &em, &ey, &lm, &ly);
  EXPECT_GT(ly, 2000);  // a rolling contract keeps the rules' latest end
  // Refusing all end dates means a search for a suitable one finds none. It has to give up and
  // report the refusal instead of running on.
  rules->loans_end = 0;
  EXPECT_FALSE(transfer_manager->check_loan_allowed(club(2), person(kPlayer), text));
  EXPECT_STREQ(text, "This loan deal cannot go ahead at the current time.");
  // A fixed term ends the loan no later than itself.
  STAFF_CONTRACT* c = contract_manager->get_contract(person(kPlayer));
  c->type = CONTRACT_FIXED_TERM;
  c->end = current_date.add_days(40);
  transfer_manager->get_loan_period(club(2), club(1), person(kPlayer), &em, &ey, &lm, &ly);
  // Year times 12 plus month gives one number that can be compared across a new year. Forty days
  // from this date in July fall in August, one month on, which is the latest the loan may end.
  EXPECT_LE(ly * 12 + lm, current_date.get_year() * 12 + current_date.get_month() + 1);
  // A coach is not loaned.
  person(kPlayer)->club_job = 8;
  EXPECT_FALSE(transfer_manager->check_loan_allowed(club(2), person(kPlayer), text));
  EXPECT_NE(std::strstr(text, "cannot be loaned as he has a non playing role."), nullptr);
}

TEST_F(LoansAndSigning, AHumanManagerMaySignAForeignerOverTheLimit) {
  // Club 2 holds 50 foreigners.
  for (int i = 0; i < CLUB_SQUAD_SIZE; ++i) club(2)->squad[i] = 10 + i % 20;
  for (int p = 10; p < 30; ++p) person(p)->nationality = 2;
  person(kPlayer)->nationality = 3;
  int reason = 0;
  // Refused with reason 20 while the club has no human manager. With one, the same call succeeds
  // but still reports the reason, so a caller must not take a set reason for a refusal. The last
  // check passes 0 as the fifth argument, and the human manager is refused as well.
  EXPECT_FALSE(transfer_manager->can_sign(club(2), current_date, person(kPlayer), club(1), 1, &reason));
  EXPECT_EQ(reason, 20);
  club(2)->manager = seat_person_index(0);
  EXPECT_TRUE(transfer_manager->can_sign(club(2), current_date, person(kPlayer), club(1), 1, &reason));
  EXPECT_EQ(reason, 20);
  EXPECT_EQ(+person(kPlayer)->nationality, 3);  // his record is not touched
  EXPECT_FALSE(transfer_manager->can_sign(club(2), current_date, person(kPlayer), club(1), 0, &reason));
}

}  // namespace
