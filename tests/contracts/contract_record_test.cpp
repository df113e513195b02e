// A contract's own operations: trials and loans, clauses, renewal states, texts,
// grievances with their reactions and the review of a player's own transfer request.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "club/cash.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/favourites.h"
#include "people/people_world.h"
#include "state/game_globals.h"
#include "state/game_hooks.h"
#include "state/game_options.h"
#include "support/boxes.h"

namespace {

// Records the transfer-request calls the contract makes of its manager.
class RecordingManager : public CONTRACT_MANAGER {
 public:
  using CONTRACT_MANAGER::CONTRACT_MANAGER;
  // The contract calls its manager through virtual methods, so these overrides catch the request
  // and the withdrawal news. Nothing is posted, and a test can count the calls and read their
  // arguments.
  void request_transfer(const STAFF_CONTRACT* c) override { requests.push_back(c->person); }
  void post_request_withdrawn_news(const STAFF_CONTRACT* c, uint32_t bits) override {
    withdrawn.push_back({c->person, bits});
  }
  std::vector<int32_t> requests;
  struct Withdrawal {
    int32_t person;
    uint32_t bits;
  };
  std::vector<Withdrawal> withdrawn;
};

// The option hook is a lambda without captures, so the options it returns have to live outside the
// fixture.
uint32_t g_options = 0;

class ContractRecord : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    current_date.set(100, 2001);
    // Nobody at a club can react to a grievance until a test puts a manager or chairman in place.
    for (int i = 0; i < kClubs; ++i) club(i)->manager = club(i)->assistant_manager = club(i)->chairman = NO_LINK;
    STAFF* s = person(kPlayer);
    s->club = 0;
    s->club_job = 11;
    s->age = 25;
    // Middling values for his character, so a test has to change one on purpose to bring a rule
    // about it into play.
    s->loyalty = s->pressure = s->professionalism = s->temperament = s->ambition = 10;
    // One object behind two pointers: the global, which the contract code uses, and the typed one,
    // through which tests read the recorded calls.
    manager = new RecordingManager(db_staff_count);
    contract_manager = manager;
    STAFF_CONTRACT k{};
    k.club = 0;
    k.type = CONTRACT_FIXED_TERM;
    // An odd wage, so that half of it shows whether the result is truncated or rounded.
    k.wage = 1001;
    k.agreed_transfer = -1;
    // This is the manager's own record and not the local k, so what a test writes through c is
    // what the manager finds when it looks up his contract.
    c = contract_manager->set_contract(s, k);
    GAME_HOOKS hooks;
    hooks.option_flags = [] { return g_options; };
    set_game_hooks(hooks);
    set_currency(0);
  }
  void TearDown() override {
    set_game_hooks(GAME_HOOKS{});
    current_date = DATE();
    PeopleWorld::TearDown();
  }
  // The arguments are swapped on the way: the library takes the disliked person first and the one
  // who dislikes second.
  bool dislikes(int who, int other) { return is_disliked_person(person(other), person(who)) != 0; }
  static constexpr int kPlayer = 1, kManager = 2, kChairman = 3;
  RecordingManager* manager = nullptr;
  STAFF_CONTRACT* c = nullptr;
};

TEST_F(ContractRecord, TrialAndLoanTerms) {
  STAFF_CONTRACT loan{};
  loan.type = CONTRACT_SIDE_BIT;  // the side bit stays through new terms
  // His main contract is looked up through the manager and its wage shared: 1,001 * 50 / 100 =
  // 500.5, kept as 500. The last two arguments become the first two clause slots, which on a loan
  // hold match permissions and not release clauses.
  ASSERT_EQ(loan.make_offer(person(kPlayer), club(2), make_record_date(200, 2001), 50, 1, 0), 1);
  EXPECT_EQ(+loan.wage, 500);  // 50 % of 1,001, truncated
  EXPECT_EQ(+loan.offer_wage, 500);
  EXPECT_EQ(+loan.type, CONTRACT_SIDE_BIT | CONTRACT_LOAN);
  EXPECT_EQ(+loan.club, 2);
  EXPECT_EQ(+loan.release_clauses[0], 1);  // may play in cup matches
  EXPECT_EQ(+loan.release_clauses[1], 0);  // not against his parent club
  EXPECT_EQ(+loan.listing, CONTRACT_LISTED_AUTO_PRICE);
  EXPECT_TRUE(loan.start.same_day_as(current_date));
  ASSERT_EQ(loan.make_offer(person(kPlayer), club(2), make_record_date(200, 2001), 0, 0, 0), 1);
  EXPECT_EQ(+loan.wage, 0);
  c->wage = 2147483647;  // the product leaves 32 bits
  // 2,147,483,647 * 100 does not fit in 32 bits, so the share has to be worked out in a wider type
  // before dividing. At 100 % the whole wage must come back.
  ASSERT_EQ(loan.make_offer(person(kPlayer), club(2), make_record_date(200, 2001), 100, 0, 0), 1);
  EXPECT_EQ(+loan.wage, 2147483647);

  STAFF_CONTRACT trial{};
  trial.grievances = 5;
  // The 2 is in weeks and gives 14 days. The grievances set beforehand must be wiped, so a reused
  // record brings nothing over from its earlier terms.
  trial.make_trial(person(kPlayer), club(3), 2);
  EXPECT_EQ(trial.end.days_between(current_date), 14);
  // His main contract pays 2,147,483,647 by now, so the 200 is not a share of it as a loan's wage
  // is.
  EXPECT_EQ(+trial.wage, 200);
  EXPECT_EQ(contract_type(trial), CONTRACT_TRIAL);
  EXPECT_EQ(+trial.grievances, 0u);
  EXPECT_EQ(+trial.agreed_transfer, -1);
  EXPECT_EQ(+trial.goal_bonus, -1);

  // Without a main contract there is nothing to lend: reported, and nothing filled.
  BoxRecorder boxes;
  STAFF_CONTRACT none{};
  // Person 5 has no contract, so the call returns 0 before it writes any terms.
  EXPECT_EQ(none.make_offer(person(5), club(2), current_date, 50, 1, 1), 0);
  EXPECT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(+none.wage, 0);
}

TEST_F(ContractRecord, AMinimumFeeClauseStandsAlone) {
  STAFF_CONTRACT k{};
  k.add_clause(CLAUSE_MINIMUM_FEE);
  k.add_clause(CLAUSE_NON_PROMOTION);
  // Adding any other clause takes the minimum fee off, and adding the minimum fee takes the others
  // off. Non-promotion and relegation can stand together.
  EXPECT_EQ(+k.release_clauses[CLAUSE_MINIMUM_FEE], 0);
  k.add_clause(CLAUSE_RELEGATION);
  EXPECT_EQ(+k.release_clauses[CLAUSE_NON_PROMOTION], 1);
  EXPECT_FALSE(k.release_clause_active());  // held, not triggered
  k.release_clauses[CLAUSE_RELEGATION] = CLAUSE_TRIGGERED;
  EXPECT_TRUE(k.release_clause_active());
  k.add_clause(CLAUSE_MINIMUM_FEE);
  const uint8_t only_fee[CLAUSE_COUNT] = {0, 1, 0, 0, 0};
  // Comparing the whole array shows that the triggered relegation clause went too, not just the
  // held ones.
  EXPECT_EQ(std::memcmp(k.release_clauses, only_fee, CLAUSE_COUNT), 0);
  EXPECT_TRUE(k.release_clause_active());  // a minimum fee frees him at once
  k.remove_clause(CLAUSE_MINIMUM_FEE);
  EXPECT_FALSE(k.release_clause_active());
}

TEST_F(ContractRecord, ClauseShortLabels) {
  // The slots are non-promotion, minimum fee, non-playing, relegation and manager's job, with 1
  // for held and 2 for triggered. A minimum fee is named before the rest. Otherwise a triggered
  // clause hides one merely held, so {1, 0, 0, 2, 0} reads "Rlg." with state 2, while two held
  // ones share the label "NP & Rlg".
  const struct {
    uint8_t clauses[CLAUSE_COUNT];
    const char* label;
    int state;
  } cases[] = {
      {{1, 2, 0, 1, 0}, "Min.Fee", 1}, {{1, 0, 0, 2, 0}, "Rlg.", 2},     {{2, 0, 0, 1, 0}, "Non Pro.", 2},
      {{1, 0, 0, 1, 0}, "NP & Rlg", 1}, {{2, 0, 0, 0, 0}, "Non Pro.", 2}, {{0, 0, 0, 1, 1}, "Rlg.", 1},
      {{0, 0, 0, 0, 1}, "Man.", 1},     {{0, 0, 0, 0, 0}, "-", 0},
  };
  for (const auto& k : cases) {
    STAFF_CONTRACT x{};
    std::memcpy(x.release_clauses, k.clauses, CLAUSE_COUNT);
    char text[40] = "";
    EXPECT_EQ(x.format_clause_short(text, sizeof text), k.state) << k.label;
    EXPECT_STREQ(text, k.label);
  }
  STAFF_CONTRACT fee{};
  fee.release_clauses[CLAUSE_MINIMUM_FEE] = 2;
  char text[40];
  // Formatting also writes to the contract: a minimum fee stored as 2 is put back to 1.
  fee.format_clause_short(text, sizeof text);
  EXPECT_EQ(+fee.release_clauses[CLAUSE_MINIMUM_FEE], 1);  // a minimum fee is never triggered
  BoxRecorder boxes;
  // The buffer really holds 40 bytes, but a stated size of 19 is turned down as too small. Each of
  // the two calls returns 0 and reports one box.
  EXPECT_EQ(fee.format_clause_short(text, 19), 0);
  EXPECT_EQ(fee.format_squad_status(text, 19), 0);
  EXPECT_EQ(boxes.boxes().size(), 2u);
}

TEST_F(ContractRecord, RenewalStatesCountFromToday) {
  // Rolling contracts and those at or past their end give 14, whatever the days say. Seven days is
  // matched exactly and gives 13, while 1 and 8 both give 12, so the state does not simply climb
  // as the end comes nearer. From 183 days on, and for a loan, it is 0.
  const struct {
    int type;
    int days;
    int state;
  } cases[] = {{CONTRACT_ROLLING, 40, 14}, {CONTRACT_FIXED_TERM, 0, 14},  {CONTRACT_FIXED_TERM, -3, 14},
               {CONTRACT_FIXED_TERM, 7, 13}, {CONTRACT_FIXED_TERM, 8, 12},  {CONTRACT_FIXED_TERM, 1, 12},
               {CONTRACT_FIXED_TERM, 30, 11}, {CONTRACT_FIXED_TERM, 31, 10}, {CONTRACT_FIXED_TERM, 60, 9},
               {CONTRACT_FIXED_TERM, 90, 8}, {CONTRACT_FIXED_TERM, 91, 7},  {CONTRACT_FIXED_TERM, 121, 5},
               {CONTRACT_FIXED_TERM, 151, 4}, {CONTRACT_FIXED_TERM, 152, 3}, {CONTRACT_FIXED_TERM, 181, 2},
               {CONTRACT_FIXED_TERM, 182, 1}, {CONTRACT_FIXED_TERM, 183, 0}, {CONTRACT_LOAN, 10, 0}};
  for (const auto& k : cases) {
    STAFF_CONTRACT x{};
    x.type = static_cast<uint8_t>(k.type);
    x.end = current_date.add_days(static_cast<int16_t>(k.days));
    EXPECT_EQ(x.get_renewal_state(), k.state) << k.type << " " << k.days;
  }
}

TEST_F(ContractRecord, WageTextsFollowTheWagePeriod) {
  c->wage = 1000;
  // Wages are held per week: 1,000 becomes 4,000 for a month of four weeks and 52,000 for a year.
  // Form 0 adds no period, 2 the short one, and 1 and 3 the long one. With no period option set,
  // form 0 still shows the yearly sum but form 2 writes nothing.
  const struct {
    uint32_t period;
    int form;
    const char* text;
  } cases[] = {
      {OPTION_WAGES_WEEKLY, 2, "\xA3" "1,000 p/w"},        {OPTION_WAGES_WEEKLY, 1, "\xA3" "1,000 per week"},
      {OPTION_WAGES_MONTHLY, 2, "\xA3" "4,000 p/m"},       {OPTION_WAGES_MONTHLY, 1, "\xA3" "4,000 per month"},
      {OPTION_WAGES_YEARLY, 2, "\xA3" "52,000 p/a"},       {OPTION_WAGES_YEARLY, 3, "\xA3" "52,000 per annum"},
      {OPTION_WAGES_MONTHLY, 0, "\xA3" "4,000"},           {0, 0, "\xA3" "52,000"},
      {0, 2, "untouched"},
  };
  for (const auto& k : cases) {
    g_options = k.period;
    // The buffer starts with a known word, so a case in which nothing is written shows up as that
    // word.
    char text[60] = "untouched";
    c->format_wage(text, sizeof text, k.form, CASH_FULL | CASH_EXACT);
    EXPECT_STREQ(text, k.text) << k.period << " " << k.form;
  }
  g_options = OPTION_WAGES_YEARLY;
  c->wage = 2000000000;  // 52 weeks of it leave 32 bits: shown at the largest amount held
  char text[60];
  EXPECT_EQ(c->format_wage(text, sizeof text, 0, CASH_FULL | CASH_EXACT), 1);
  // 2,000,000,000 * 52 is 104,000,000,000, shown as the largest 32-bit amount. The pound sign is a
  // literal of its own because a hex escape takes in every hex digit that follows, and the 2 would
  // become part of it.
  EXPECT_STREQ(text, "\xA3" "2,147,483,647");
}

TEST_F(ContractRecord, ExpiryBonusAndStatusTexts) {
  char text[60];
  STAFF_CONTRACT x{};
  const struct {
    int type;
    const char* text;
  } expiries[] = {{CONTRACT_ROLLING, "Rolling"}, {CONTRACT_EXPIRED, "Contract Expired"}, {CONTRACT_FREE, "Free"}};
  for (const auto& k : expiries) {
    x.type = static_cast<uint8_t>(k.type);
    // For these types the text comes from the type alone. The end date is still zeroed, so a month
    // printed here would mean the type was not checked first.
    ASSERT_EQ(x.format_expiry_month(text, sizeof text, 1), 1);
    EXPECT_STREQ(text, k.text);
  }
  x.type = CONTRACT_FIXED_TERM;
  // The month is counted from 0, so 5 is June, which the numeric form prints as 6.
  x.end = DATE(30, 5, 2003, -1);
  x.format_expiry_month(text, sizeof text, 1);
  EXPECT_STREQ(text, "Jun 2003");
  x.format_expiry(text, sizeof text);
  EXPECT_STREQ(text, "30.6.03");

  x.goal_bonus = 500;
  // A last argument of 1 gives the bare name for lists, and 0 puts the amount in front.
  x.format_bonus(BONUS_GOAL, text, sizeof text, 1);
  EXPECT_STREQ(text, "Goal Bonus");
  x.format_bonus(BONUS_GOAL, text, sizeof text, 0);
  EXPECT_STREQ(text, "\xA3" "500 Goal Bonus");
  // There are three bonuses and five clauses, numbered from 0, so 3 and 5 are the first values out
  // of range. They get a text of their own instead of an index past the names.
  STAFF_CONTRACT::bonus_type_name(3, text, sizeof text);
  EXPECT_STREQ(text, "Invalid bonus type");
  STAFF_CONTRACT::clause_type_name(CLAUSE_NON_PLAYING, text, sizeof text);
  EXPECT_STREQ(text, "Non Playing Release Clause");
  STAFF_CONTRACT::clause_type_name(5, text, sizeof text);
  EXPECT_STREQ(text, "Invalid clause type");

  // Status 7 is the last with a word of its own, and a value past it such as 12 reads the same.
  const struct {
    int status;
    const char* word;
  } statuses[] = {{0, "Undefined"}, {2, "First Team"}, {6, "Youngster"}, {7, "Not Needed"}, {12, "Not Needed"}};
  for (const auto& k : statuses) {
    set_squad_status(x, k.status);
    EXPECT_EQ(x.format_squad_status(text, sizeof text), 1);
    EXPECT_STREQ(text, k.word);
  }
}

TEST_F(ContractRecord, BonusesAndClausesOnOffer) {
  // A goalkeeping rating of 20 makes him a keeper, who can earn a clean-sheet bonus but not one
  // for goals. At 19 he is an outfield player and the clean-sheet bonus goes. Without playing data
  // not even the assist bonus applies.
  player(kPlayer)->goalkeeper = 20;
  EXPECT_TRUE(STAFF_CONTRACT::bonus_applies(person(kPlayer), BONUS_CLEAN_SHEET));
  EXPECT_FALSE(STAFF_CONTRACT::bonus_applies(person(kPlayer), BONUS_GOAL));
  player(kPlayer)->goalkeeper = 19;
  EXPECT_FALSE(STAFF_CONTRACT::bonus_applies(person(kPlayer), BONUS_CLEAN_SHEET));
  EXPECT_TRUE(STAFF_CONTRACT::bonus_applies(person(kPlayer), BONUS_ASSIST));
  person(kPlayer)->player_data = NO_LINK;
  EXPECT_FALSE(STAFF_CONTRACT::bonus_applies(person(kPlayer), BONUS_ASSIST));

  STAFF* p = person(kPlayer);
  // The manager's job clause opens at 32. He has no playing data by this point, so neither that
  // clause nor the minimum fee depends on it.
  p->age = 31;
  EXPECT_FALSE(STAFF_CONTRACT::clause_available(p, club(0), CLAUSE_MANAGER_JOB));
  p->age = 32;
  EXPECT_TRUE(STAFF_CONTRACT::clause_available(p, club(0), CLAUSE_MANAGER_JOB));
  EXPECT_TRUE(STAFF_CONTRACT::clause_available(p, club(0), CLAUSE_MINIMUM_FEE));
  EXPECT_FALSE(STAFF_CONTRACT::clause_available(p, club(0), CLAUSE_NON_PLAYING));
  club(0)->division = NO_LINK;  // no division: no promotion or relegation to speak of
  EXPECT_FALSE(STAFF_CONTRACT::clause_available(p, club(0), CLAUSE_NON_PROMOTION));
  EXPECT_FALSE(STAFF_CONTRACT::clause_available(p, club(0), CLAUSE_RELEGATION));
}

// Some grievance, no rule of his character met: only his happiness against his loyalty.
TEST_F(ContractRecord, HappinessAloneAgainstLoyalty) {
  c->grievances = 0x4;
  // The limit is -(70 + loyalty) and has to be passed, not just reached: loyalty 9 gives -79 and
  // 15 gives -85. At loyalty 1 the limit is -71 and -100 is well below it, but with no grievance
  // he stays.
  c->happiness = -80;
  person(kPlayer)->loyalty = 9;
  EXPECT_TRUE(c->wants_to_leave());  // -80 is below -79
  person(kPlayer)->loyalty = 15;
  EXPECT_FALSE(c->wants_to_leave());  // not below -85
  c->grievances = 0;
  person(kPlayer)->loyalty = 1;
  c->happiness = -100;
  EXPECT_FALSE(c->wants_to_leave());  // no grievance, never
}

TEST_F(ContractRecord, AGrievanceMayBringATransferRequest) {
  const struct {
    const char* what;
    int age;
    int16_t reputation;
    int happiness;
    uint8_t listing;
    uint8_t bosman;
    int job;
    bool asks;
  } cases[] = {
      {"wants a bigger club", 25, 1000, 0, 0, 0, 11, true},
      {"too young and unknown", 20, 4250, 0, 0, 0, 11, false},
      {"young but known", 20, 4251, 0, 0, 0, 11, true},
      {"unhappy already", 25, 1000, -1, 0, 0, 11, false},
      {"listed already", 25, 1000, 0, CONTRACT_LISTED_BY_CLUB, 0, 11, false},
      {"asked already", 25, 1000, 0, CONTRACT_LISTED_BY_REQUEST, 0, 11, false},
      {"leaves on a free", 25, 1000, 0, 0, 1, 11, false},
      {"player/coach", 25, 1000, 0, 0, 0, 15, true},
      {"player/manager", 25, 1000, 0, 0, 0, 12, false},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    manager->requests.clear();
    person(kPlayer)->age = static_cast<int16_t>(k.age);
    person(kPlayer)->club_job = static_cast<int8_t>(k.job);
    player(kPlayer)->current_reputation = k.reputation;
    c->happiness = static_cast<int8_t>(k.happiness);
    c->listing = k.listing;
    c->bosman = k.bosman;
    // Clearing the bits first means that each row raises its grievance anew and nothing carries
    // over from the row before.
    c->grievances = 0;
    c->add_grievance(0x1);
    EXPECT_EQ(manager->requests.size(), k.asks ? 1u : 0u);
    // For job 12 the call leaves the contract untouched. In the other rows that bring no request
    // the grievance is still recorded.
    EXPECT_EQ(+c->grievances, k.job == 12 ? 0u : 1u);
  }
}

TEST_F(ContractRecord, ManagerAndChairmanTakeAgainstHim) {
  // Without a manager or chairman nobody reacts, and nothing is looked up.
  c->add_grievance(0x8 | 0x1);
  EXPECT_EQ(+c->grievances, 0x9u);
  // A computer club's hot-tempered manager and a meddling chairman always react.
  club(0)->manager = kManager;
  club(0)->chairman = kChairman;
  person(kManager)->temperament = 1;
  db_non_players[kChairman].interference = 30;
  // Each bit belongs to one of the two men, so the chairman must stay neutral until a grievance of
  // his own kind is raised.
  c->add_grievance(0x200);  // treated unfairly: the manager's business
  EXPECT_TRUE(dislikes(kManager, kPlayer));
  EXPECT_FALSE(dislikes(kChairman, kPlayer));
  c->add_grievance(0x20000);  // homesick: the chairman's
  EXPECT_TRUE(dislikes(kChairman, kPlayer));
  // Job 12 changes nothing at all.
  constexpr int kOtherManager = 4;
  // The first manager already dislikes him, so a wrong reaction would not show on him. A new one
  // with the same temper starts with no feelings either way.
  club(0)->manager = kOtherManager;
  person(kOtherManager)->temperament = 1;
  person(kPlayer)->club_job = 12;
  const uint32_t before = c->grievances;
  c->add_grievance(0x8);
  EXPECT_EQ(+c->grievances, before);
  EXPECT_FALSE(dislikes(kOtherManager, kPlayer));
  // Without a club the bits are raised and nobody reacts.
  person(kPlayer)->club_job = 11;
  // The club is taken off the contract, not off the person, and that is enough to stop the request
  // that bit 0x1 can otherwise bring.
  c->club = NO_LINK;
  manager->requests.clear();
  c->add_grievance(0x1);
  EXPECT_TRUE(manager->requests.empty());
}

TEST_F(ContractRecord, TheReviewWithdrawsAnOwnRequest) {
  const uint32_t standing = 0x1 | 0x10 | 0x80 | 0x10000 | 0x40;
  // A review that goes through changes the listing, the grievances and the happiness, and the
  // cases below spoil other fields. Everything a review looks at is therefore set again before
  // each use.
  auto prepare = [&] {
    manager->withdrawn.clear();
    c->listing = CONTRACT_LISTED_BY_REQUEST | CONTRACT_LISTED_AUTO_PRICE;
    c->grievances = standing;
    c->happiness = 20;
    c->bosman = 0;
    c->type = CONTRACT_FIXED_TERM;
    set_squad_status(*c, SQUAD_STATUS_ROTATION);
    person(kPlayer)->player_data = kPlayer;
  };
  prepare();
  c->clear_grievance(0x1 | 0x10 | 0x2);
  ASSERT_EQ(manager->withdrawn.size(), 1u);
  // Bit 0x2 was asked for but had not been raised, so the news gets 0x11 and not 0x13.
  EXPECT_EQ(manager->withdrawn[0].bits, 0x11u);  // the bits just cleared
  // Just the request bit goes; the automatic price setting stays on. His happiness of 20 falls
  // back to 0.
  EXPECT_EQ(+c->listing, CONTRACT_LISTED_AUTO_PRICE);
  EXPECT_EQ(+c->happiness, 0);
  // Bits 0x80 and 0x10000 were not in the call. The review itself drops them once the request is
  // withdrawn, and 0x40 is the one it leaves.
  EXPECT_EQ(+c->grievances, 0x40u);  // personal problems stay

  // Each entry breaks one condition on an otherwise withdrawable request, which shows that any
  // single one is enough to keep it standing.
  const struct {
    const char* what;
    void (*spoil)(STAFF*, STAFF_CONTRACT*);
  } blocks[] = {
      {"still wants a bigger club", [](STAFF*, STAFF_CONTRACT* k) { k->grievances = k->grievances | 0x100; }},
      {"not needed", [](STAFF*, STAFF_CONTRACT* k) { set_squad_status(*k, SQUAD_STATUS_NOT_NEEDED); }},
      {"leaves on a free", [](STAFF*, STAFF_CONTRACT* k) { k->bosman = 1; }},
      {"listed by the club", [](STAFF*, STAFF_CONTRACT* k) { k->listing = CONTRACT_LISTED_BY_CLUB; }},
      {"on trial", [](STAFF*, STAFF_CONTRACT* k) { k->type = CONTRACT_TRIAL; }},
      {"no playing data", [](STAFF* p, STAFF_CONTRACT*) { p->player_data = NO_LINK; }},
  };
  for (const auto& b : blocks) {
    SCOPED_TRACE(b.what);
    prepare();
    b.spoil(person(kPlayer), c);
    // Read after the spoiling, since one entry changes the listing itself.
    const uint8_t listing = c->listing;
    c->clear_grievance(0x1 | 0x10);
    EXPECT_TRUE(manager->withdrawn.empty());
    EXPECT_EQ(+c->listing, +listing);
  }
  // Clearing everything reviews only when asked to.
  prepare();
  // With 0 the bits go but the request stays listed, so the next call still has something to
  // withdraw.
  c->clear_all_grievances(0);
  EXPECT_TRUE(manager->withdrawn.empty());
  EXPECT_EQ(+c->grievances, 0u);
  c->clear_all_grievances(1);
  ASSERT_EQ(manager->withdrawn.size(), 1u);
  // The earlier call had already cleared every grievance, so the review runs with nothing newly
  // cleared and reports 0.
  EXPECT_EQ(manager->withdrawn[0].bits, 0u);
}

}  // namespace
