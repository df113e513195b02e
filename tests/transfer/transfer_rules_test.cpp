// The rules every nation starts from: windows, the foreign and non-EU limits, the
// continent's registration, the table of rules objects and the deadline news.
#include <gtest/gtest.h>

#include "club/cash.h"
#include "club/finance.h"

#include <cstring>
#include <string>

#include "comp/squad_manager.h"
#include "news/news.h"
#include "platform/comp_text.h"
#include "rules_world.h"

namespace {

using namespace rules_cal;

// Checks the transfer rules against a small world of records: dates against windows, squads
// against limits, players against competitions, and the deadline news a manager receives. A test
// puts clubs, persons and contracts into the world's global records, then asks a RULES object
// taken from transfer_manager by its slot, or the manager itself. Several calls answer twice, with
// a result and through an out parameter such as the reason or the window found, and the tests
// compare both. Since everything works on shared globals, the records and current_date must be set
// before the call that reads them.
class TransferRules : public RulesWorld {};

// Slots and indices must agree because rules are named by number throughout: 7 is England, 14
// Italy. An index one past either end, -1 or RULES_COUNT, has to give null and not an entry
// outside the table.
TEST_F(TransferRules, TheTableHoldsEachObjectInItsSlotAndTheBoundsInDateOrder) {
  for (int i = 0; i < RULES_COUNT; ++i) {
    ASSERT_NE(transfer_manager->get_rules(i), nullptr) << i;
    EXPECT_EQ(transfer_manager->get_rules(i)->rules_index(), i);
  }
  EXPECT_EQ(transfer_manager->get_rules(-1), nullptr);
  EXPECT_EQ(transfer_manager->get_rules(RULES_COUNT), nullptr);
  EXPECT_EQ(transfer_manager->get_rules(0)->scope(), RULES_SCOPE_CONTINENTAL);
  EXPECT_EQ(transfer_manager->get_rules(7)->nation_index(), idx::ENGLAND);
  EXPECT_EQ(transfer_manager->get_rules(16)->window_count(), 1);  // Northern Ireland
  EXPECT_EQ(transfer_manager->find_rules(&db_nations[idx::NORWAY]), transfer_manager->get_rules(17));
  // Argentina's nation is not in this world: its rules govern no one.
  EXPECT_EQ(transfer_manager->get_rules(1)->scope(), RULES_SCOPE_NEITHER);
  int bounds = 0;
  // A window brings two bounds, its opening and its close, so rules with two windows add 4 to the
  // sum and rules without windows add nothing.
  for (int i = 0; i < RULES_COUNT; ++i) bounds += 2 * transfer_manager->get_rules(i)->window_count();
  const auto& dates = transfer_manager->window_dates();
  ASSERT_EQ(static_cast<int>(dates.size()), bounds);
  // Month times 32 plus day works as a sort key because a day never reaches 32: the 31st of month
  // 0 gives 31, the 1st of month 1 gives 33. Equal neighbours are allowed, as two nations may
  // share a date.
  for (std::size_t i = 1; i < dates.size(); ++i)
    EXPECT_LE(dates[i - 1]->month * 32 + dates[i - 1]->day, dates[i]->month * 32 + dates[i]->day) << i;
}

TEST_F(TransferRules, AWindowOverTheNewYearHoldsBothEndsAndItsClosingDay) {
  // Argentina's second window: 14 December to the nearest Monday, 4 March to the nearest
  // Thursday.
  const RULES* r = transfer_manager->get_rules(1);
  const TRANSFER_WINDOW* w = &r->windows()[1];
  // The year passed is the one the bound falls in, so the close of a window that opened in
  // December 2000 is asked for 2001. 4 March 2001 is a Sunday; the nearest Thursday is the 1st,
  // three days back, while the 8th is four days on.
  const DATE close = RULES::get_window_date(&w->close, 2001);
  // Weekdays count from Monday as 0, so 3 is Thursday.
  EXPECT_EQ(close.get_weekday(), 3);
  const struct {
    DATE date;
    bool inside;
  } cases[] = {{day(20, DEC, 2000), true}, {day(1, FEB, 2001), true}, {day(10, MAR, 2001), false},
               {close, true},              {close.add_days(1), false}, {day(1, JUL, 2001), false}};
  // With the close on 1 March, 10 March lies outside although the window's nominal dates are only
  // a few days away. The closing day itself still counts as inside and the day after it does not.
  for (const auto& k : cases) EXPECT_EQ(r->date_in_window(k.date, w), k.inside) << k.date.get_day_of_year();
  const TRANSFER_WINDOW* found = nullptr;
  // The window found comes back through the pointer. It still holds w when the June call is made,
  // so the null seen after that call shows that a failed search clears it.
  EXPECT_TRUE(r->find_open_window(day(1, FEB, 2001), &found));
  EXPECT_EQ(found, w);
  EXPECT_FALSE(r->find_open_window(day(1, JUN, 2001), &found));
  EXPECT_EQ(found, nullptr);
  // Today inside: the days to its close; in the window's first part the close is next year's.
  current_date = close.subtract_days(10);
  // Inside a window the answer is the distance to its close: ten days before the close gives 10.
  EXPECT_EQ(r->next_window_change(), 10);
  // 14 December 2000 is a Thursday, so the window opens on Monday the 11th and closes on 1 March
  // 2001, 80 days later. Taking the close of the current year instead would give a date already
  // past.
  current_date = RULES::get_window_date(&w->open, 2000);
  EXPECT_EQ(r->next_window_change(), RULES::get_window_date(&w->close, 2001).days_between(current_date));
  current_date = day(1, JUN, 2001);
  // With no window open the answer is a flat 365. It is not the distance to the next opening,
  // which is due in December of the same year.
  EXPECT_EQ(r->next_window_change(), 365);
}

TEST_F(TransferRules, RulesWithoutWindowsAllowEveryDate) {
  RULES* denmark = transfer_manager->get_rules(6);
  ASSERT_EQ(denmark->window_count(), 0);
  club(0)->nation = idx::DENMARK;
  sign(1, 1);
  // Steps of 61 days from 1 January 2000 give six dates spread over the year, the last at d = 305.
  for (int d = 0; d < 366; d += 61) {
    const DATE on = DATE(1, 0, 2000, -1).add_days(static_cast<int16_t>(d));
    const TRANSFER_WINDOW other{};
    // The pointer starts on a dummy window, so a null afterwards must have been written by the
    // call. True together with null means that signing is allowed without any window being open.
    const TRANSFER_WINDOW* w = &other;
    EXPECT_TRUE(denmark->find_open_window(on, &w));
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(denmark->can_sign(club(0), person(1), club(1), on), 1) << d;
  }
  EXPECT_EQ(denmark->next_window_change(), 365);
}

TEST_F(TransferRules, TheForeignAndNonEuLimitsOfASquad) {
  // Brazil's clubs hold 3 foreigners at most; Spain's 6 players without EU standing; a
  // Turkish club outside the first division none (Turkey here stands on Denmark's record).
  idx::TURKISH_FIRST_DIVISION = 5;
  // The rows come in threes for a nation: refused at the limit, then two near misses. For Brazil,
  // three foreigners in the squad refuse a fourth, two leave room for a third, and a Brazilian
  // joins a squad holding three because he adds no foreigner. In Spain the same is done with six,
  // five, and an Englishman, who has EU standing.
  const struct {
    int rules, nation, division, in_squad, squad_nationality, nationality, reason;
  } cases[] = {
      {4, 7, -1, 3, 0, 0, REASON_FOREIGN_LIMIT},  {4, 7, -1, 2, 0, 0, 0},  {4, 7, -1, 3, 0, 7, 0},
      {22, 6, -1, 6, 7, 7, REASON_NON_EU_LIMIT},  {22, 6, -1, 5, 7, 7, 0}, {22, 6, -1, 6, 7, 0, 0},
      {24, 4, -1, 0, 0, 0, REASON_FOREIGN_LIMIT}, {24, 4, 5, 0, 0, 0, 0},  {24, 4, -1, 0, 0, 4, 0},
  };
  for (const auto& k : cases) {
    // Only the Turkish rows need rules_for, which puts slot 24 on nation 4; the other rules
    // already stand on a nation of this world.
    RULES* r = k.rules == 24 ? rules_for(24, &idx::TURKEY, 4) : transfer_manager->get_rules(k.rules);
    club(2)->nation = k.nation;
    club(2)->division = k.division;
    // The squad is emptied before it is filled again; otherwise players of the previous row would
    // be counted towards this row's limit.
    CLEAR_LINKS(club(2)->squad);
    fill_squad(2, 10, k.in_squad, k.squad_nationality);
    person(1)->nationality = k.nationality;
    const DATE on = day(1, JUL, 2000);  // inside all three nations' windows
    // The reason starts at 0 in each row, and an accepted signing must leave it at 0. A value kept
    // from the row before would hide a missing or a needless write.
    int reason = 0;
    EXPECT_EQ(r->can_sign(club(2), person(1), nullptr, on, &reason), k.reason == 0 ? 1 : 0)
        << k.rules << " " << k.in_squad;
    EXPECT_EQ(reason, k.reason);
  }
}

// The last argument of can_sign replaces the person's nationality for that one call. Three
// Englishmen fill Brazil's limit, so a fourth is refused as he is and accepted when counted as a
// Brazilian.
TEST_F(TransferRules, AWaivedNationalityCountsForTheCallAndTheRecordStays) {
  RULES* brazil = transfer_manager->get_rules(4);
  club(2)->nation = idx::BRAZIL;
  fill_squad(2, 10, 3, idx::ENGLAND);
  person(1)->nationality = idx::ENGLAND;
  int reason = 0;
  EXPECT_EQ(brazil->can_sign(club(2), person(1), nullptr, day(1, JUL, 2000), &reason), 0);
  EXPECT_EQ(brazil->can_sign(club(2), person(1), nullptr, day(1, JUL, 2000), &reason, idx::BRAZIL), 1);
  // The unary plus hands the macro a plain value in place of a reference to the record's field,
  // and small integer types are then printed as numbers.
  EXPECT_EQ(+person(1)->nationality, idx::ENGLAND);
}

TEST_F(TransferRules, AForeignerInPartExchangeLetsAClubAtItsLimitBid) {
  RULES* brazil = transfer_manager->get_rules(4);
  club(2)->nation = idx::BRAZIL;
  fill_squad(2, 10, 3, idx::ENGLAND);
  sign(1, 0);
  // Persons 10 to 12 are the three foreigners just put into the squad; 12 also gets a contract
  // there, so that the buyer has him to offer.
  sign(12, 2);
  TRANSFER_OFFER o;
  o.person = 1;
  o.buying_club = 2;
  int reason = 0;
  EXPECT_EQ(brazil->can_buy(&o, club(2), day(1, JUL, 2000), &reason), 0);
  EXPECT_EQ(reason, REASON_FOREIGN_LIMIT);
  // Person 12 leaves as person 1 arrives: 3 - 1 + 1 = 3, still within the limit. Without the
  // exchange the sum would be 4, which is the refusal seen above.
  o.exchange_players.push_back(PART_EXCHANGE{12, 0, 0, 11});
  // Cleared by hand, because the reason of the refused bid is still in the variable and the next
  // check expects 0.
  reason = 0;
  EXPECT_EQ(brazil->can_buy(&o, club(2), day(1, JUL, 2000), &reason), 1);
  EXPECT_EQ(reason, 0);
  // The buyer's window is asked too: Brazil's closes on 8 November.
  EXPECT_EQ(brazil->can_buy(&o, club(2), day(1, DEC, 2000), &reason), 0);
  EXPECT_EQ(reason, REASON_WINDOW_CLOSED);
}

TEST_F(TransferRules, TheContinentsRegistrationInItsCups) {
  squad_manager = new SQUAD_MANAGER(nullptr);
  // Registration is enforced only for fixtures whose edition year equals this one. The row with
  // edition 1999 gets past it although the player is not registered.
  squad_manager->registration_year = 2000;
  idx::UEFA_CUP = 1, idx::INTER_TOTO_CUP = 2, idx::EUROPEAN_SUPER_CUP = 3;
  RULES* europe = transfer_manager->get_rules(RULES_EUROPE);
  sign(1, 0, CONTRACT_TRIAL);  // the base check would answer 3 for him
  // The trial contract shows who gave the answer. INELIGIBLE_TRIALIST means that the continent's
  // rules had no say and the base check decided, as for age 19, for the earlier edition or for
  // competition 3. ELIGIBLE means they settled it themselves, since the base check would have
  // turned him down. At age 20 in competition 1, round 10 needs registration while rounds 161 and
  // 231 do not; in competition 2 it is round 151 that needs it and round 10 that does not.
  const struct {
    int comp, age, round, edition;
    uint8_t registration, answer;
  } cases[] = {
      {1, 19, 10, 2000, 0, INELIGIBLE_TRIALIST},      {1, 20, 10, 2000, 0, INELIGIBLE_NOT_REGISTERED},
      {1, 20, 161, 2000, 0, ELIGIBLE},               {1, 20, 231, 2000, 0, ELIGIBLE},
      {1, 20, 10, 2000, 2, ELIGIBLE},                {1, 20, 10, 1999, 0, INELIGIBLE_TRIALIST},
      {2, 20, 151, 2000, 0, INELIGIBLE_NOT_REGISTERED}, {2, 20, 10, 2000, 0, INELIGIBLE_TRIALIST},
      {3, 20, 10, 2000, 0, INELIGIBLE_TRIALIST},
  };
  for (const auto& k : cases) {
    person(1)->age = static_cast<int16_t>(k.age);
    person(1)->european_registration = k.registration;
    FIXTURE f = fixture(k.comp, 0, 1, 2000);
    f.round_code = static_cast<int16_t>(k.round);
    f.edition_year = static_cast<int16_t>(k.edition);
    EXPECT_EQ(europe->check_player_eligible(person(1), &f), k.answer) << k.comp << " " << k.age << " " << k.round;
  }
  // The manager was made by this test, so it is deleted here and the global set back to null; a
  // later test would otherwise find a pointer to freed memory.
  delete squad_manager;
  squad_manager = nullptr;
}

TEST_F(TransferRules, TheBaseChecksOfTrialistsAndLoanees) {
  RULES* england = transfer_manager->get_rules(7);
  // Club 0's division is competition 4 and its group competition 6, so fixtures in either count as
  // league play for its loanees. Competition 7 is neither and is treated as a cup.
  club(0)->division = 4;
  club(0)->group = 6;
  sign(1, 1);
  // Person 1 belongs to club 1 and plays on loan at club 0. Away club 1 in the rows is therefore
  // his parent club, and away club 2 an unrelated one.
  lend(1, 0);
  const struct {
    int comp, away;
    uint8_t cup_matches, against_parent, answer;
  } cases[] = {
      {4, 2, 0, 0, ELIGIBLE},      {6, 2, 0, 0, ELIGIBLE}, {7, 2, 0, 0, INELIGIBLE_LOAN_NO_CUPS},
      {7, 2, 1, 0, ELIGIBLE},      {4, 1, 0, 0, INELIGIBLE_LOAN_FROM_CLUB}, {4, 1, 0, 1, ELIGIBLE},
  };
  for (const auto& k : cases) {
    // The first two release clauses are permissions: 0 lets him play in cups, 1 lets him face his
    // parent club. A loanee without them is kept out of exactly those matches, as the paired rows
    // show.
    STAFF_CONTRACT* loan = contract_manager->get_loan_contract(person(1));
    loan->release_clauses[0] = k.cup_matches;
    loan->release_clauses[1] = k.against_parent;
    FIXTURE f = fixture(k.comp, 0, k.away, 2000);
    EXPECT_EQ(england->check_player_eligible(person(1), &f), k.answer) << k.comp << " " << k.away;
  }
  // The loan goes before the trial contract is signed, so the answers below rest on the trial
  // alone.
  contract_manager->remove_loan_contract(person(1));
  sign(1, 0, CONTRACT_TRIAL);
  FIXTURE f = fixture(4, 0, 2, 2000);
  EXPECT_EQ(england->check_player_eligible(person(1), &f), INELIGIBLE_TRIALIST);
  // Scotland lets trialists play.
  EXPECT_EQ(transfer_manager->get_rules(21)->check_player_eligible(person(1), &f), ELIGIBLE);
}

TEST_F(TransferRules, TheScopeOfAFixturesCompetition) {
  idx::RESERVE = 9;
  db_comps[9].continent = 0;
  club(0)->nation = idx::ITALY;
  const NATION* nation = nullptr;
  const CONTINENT* continent = nullptr;
  // The reserve competition belongs to no single nation here, so the scope comes from the home
  // side: club 0 is Italian, which leads to Italy's rules in slot 14.
  FIXTURE reserve = fixture(9, 0, 1, 2000);
  EXPECT_EQ(TRANSFER_MANAGER::get_rules_scope(&reserve, &nation, &continent), RULES_SCOPE_NATIONAL);
  EXPECT_EQ(nation, &db_nations[idx::ITALY]);
  EXPECT_EQ(continent, &db_continents[idx::EUROPE]);
  EXPECT_EQ(transfer_manager->find_fixture_rules(&reserve), transfer_manager->get_rules(14));
  FIXTURE friendly = fixture(kComps - 1, 0, 1, 2000);  // a friendly tournament's record
  // The nation still points at Italy from the call before, so the null below shows that a fixture
  // without a scope clears it.
  EXPECT_EQ(TRANSFER_MANAGER::get_rules_scope(&friendly, &nation, &continent), RULES_SCOPE_NONE);
  EXPECT_EQ(nation, nullptr);
  EXPECT_EQ(transfer_manager->find_fixture_rules(&friendly), nullptr);
  FIXTURE none = fixture(-1, 0, 1, 2000);
  // Both out parameters may be left out. A competition of -1 must be caught before it is used as
  // an index.
  EXPECT_EQ(TRANSFER_MANAGER::get_rules_scope(&none), RULES_SCOPE_NONE);
}

TEST_F(TransferRules, TheBaseLimitsAreNone) {
  SQUAD_LIMITS limits;
  // With each byte zeroed first, the -1 read below can only have been written by get_squad_limits.
  std::memset(&limits, 0, sizeof limits);
  FIXTURE f = fixture(4, 0, 1, 2000);
  transfer_manager->get_rules(26)->get_squad_limits(&f, &limits);  // Wales sets none
  for (const uint8_t e : limits.entries) EXPECT_EQ(e, RULES_NO_LIMIT);
  EXPECT_EQ(+limits.age_rule_competition, -1);
  // Denmark's every competition: three players without EU standing.
  transfer_manager->get_rules(6)->get_squad_limits(&f, &limits);
  EXPECT_EQ(limits.entries[5], 3);
  EXPECT_EQ(limits.entries[2], RULES_NO_LIMIT);
}

// Adds the news and one active seat to the rules world. The seat's person manages club 0, so the
// nation of that club decides which deadlines reach him, and a test moves the club to France or
// Greece to hear of theirs.
class DeadlineNews : public RulesWorld {
 protected:
  void SetUp() override {
    // The base world comes first because the person and club records changed below belong to it.
    // The link between manager and club is set on both sides.
    RulesWorld::SetUp();
    create_news();
    STAFF* s = person(seat_person_index(0));
    s->seat_state = SEAT_ACTIVE;
    s->club = 0;
    club(0)->manager = s->id;
  }
  void TearDown() override {
    destroy_news();
    RulesWorld::TearDown();
  }
  // Returns copies, so a test can post more news and still hold its earlier list. The copies keep
  // the order of copy_category, and the phase test relies on the newest item standing first.
  std::vector<NEWS_ITEM> deadlines() {
    std::vector<NEWS_ITEM> out;
    for (const NEWS_ITEM& i : news->copy_category(person(seat_person_index(0)), 0))
      if (i.type == NEWS_TRANSFER_DEADLINE) out.push_back(i);
    return out;
  }
};

TEST_F(DeadlineNews, ABoundOfTheNewYearIsAnnouncedInDecember) {
  // France's last window closes on 10 January, moved to the nearest Friday: 7 January
  // 2000, a week after 31 December 1999. France stands on Denmark's record, whose club the
  // seat runs.
  rules_for(9, &idx::FRANCE, idx::DENMARK);
  club(0)->nation = idx::FRANCE;
  // 30 December is eight days before 7 January and brings nothing; the warning is due at exactly
  // seven.
  transfer_manager->post_deadline_news(day(30, DEC, 1999));
  EXPECT_TRUE(deadlines().empty());
  transfer_manager->post_deadline_news(day(31, DEC, 1999));
  const std::vector<NEWS_ITEM> items = deadlines();
  ASSERT_EQ(items.size(), 1u);
  // The parameters are the rules index, the phase, the window, the day, the year and the nation.
  // The window and the day fit a count from zero: the second Greek window gives 1, and 7 January
  // gives 6. The year is that of the bound, 2000, although the news is posted in 1999.
  const int32_t expected[6] = {9, DEADLINE_NEXT_WEEK, 2, 6, 2000, idx::FRANCE};
  for (int p = 0; p < 6; ++p) EXPECT_EQ(items[0].get_param(static_cast<int8_t>(p)), expected[p]) << p;
  COMP_TEXT text;
  // The second argument picks the long text with 1 and the headline with 0.
  EXPECT_EQ(transfer_manager->rules_deadline_news_text(&items[0], 1, &text), 1);
  EXPECT_NE(std::string(text.get_text()).find("clubs is next week."), std::string::npos) << text.get_text();
  EXPECT_EQ(transfer_manager->rules_deadline_news_text(&items[0], 0, &text), 1);
  EXPECT_STREQ(text.get_text(), "Transfer deadline in one week");
}

TEST_F(DeadlineNews, AWindowOpeningOnNewYearsDayIsToldOnItsDay) {
  // Greece's second window opens on 1 January; Greece stands on Denmark's record.
  rules_for(11, &idx::GREECE, idx::DENMARK);
  club(0)->nation = idx::GREECE;
  // The day before an opening brings no news, so an opening on 1 January must be matched with the
  // new year's date.
  transfer_manager->post_deadline_news(day(31, DEC, 2000));
  EXPECT_TRUE(deadlines().empty());
  transfer_manager->post_deadline_news(day(1, JAN, 2001));
  const std::vector<NEWS_ITEM> items = deadlines();
  ASSERT_EQ(items.size(), 1u);
  const int32_t expected[6] = {11, DEADLINE_OPENS, 1, 0, 2001, idx::GREECE};
  for (int p = 0; p < 6; ++p) EXPECT_EQ(items[0].get_param(static_cast<int8_t>(p)), expected[p]) << p;
}

TEST_F(DeadlineNews, EachPhaseOnItsDay) {
  // England's window: 2 June to the nearest Tuesday, 26 March to the nearest Friday.
  const RULES* england = transfer_manager->get_rules(7);
  // In 2001 these fall on 23 March and 5 June, so the four posts are made on 16, 23 and 24 March
  // and 5 June.
  const DATE close = RULES::get_window_date(&england->windows()[0].close, 2001);
  const DATE open = RULES::get_window_date(&england->windows()[0].open, 2001);
  const struct {
    DATE on;
    int phase;
  } cases[] = {{close.subtract_days(7), DEADLINE_NEXT_WEEK}, {close, DEADLINE_TODAY},
               {close.add_days(1), DEADLINE_PASSED},         {open, DEADLINE_OPENS}};
  for (const auto& k : cases) {
    // News piles up over the rows, so each row checks for one item more than before and reads the
    // phase from the front.
    const std::size_t before = deadlines().size();
    transfer_manager->post_deadline_news(k.on);
    const std::vector<NEWS_ITEM> items = deadlines();
    ASSERT_EQ(items.size(), before + 1) << k.phase;
    EXPECT_EQ(items.front().get_param(1), k.phase);
    EXPECT_EQ(items.front().get_param(5), idx::ENGLAND);
  }
  // Two days after the close nothing is posted, and the total stays at the four items of the rows.
  transfer_manager->post_deadline_news(close.add_days(2));
  EXPECT_EQ(deadlines().size(), 4u);
}

TEST_F(DeadlineNews, TheMarketsDayPostsTheNewsFirstAndEndsTheRulesDayLast) {
  // England's loan count starts again on 20 June, when the market's day ends.
  const DATE june = day(20, JUN, 2001);
  current_date = june;
  transfer_manager->club_info(0)->counters[0] = 4;
  // A day has three slots. The count of 4 must survive slots 0 and 1 and fall to 0 in slot 2, so a
  // loan made earlier that day still counts towards the old period.
  for (int slot = 0; slot < 3; ++slot) {
    transfer_manager->daily_update(june, slot);
    if (slot < 2) EXPECT_EQ(transfer_manager->club_info(0)->counters[0], 4) << slot;
  }
  EXPECT_EQ(transfer_manager->club_info(0)->counters[0], 0);
  // The close of England's window is told in the first slot of its day.
  const DATE close = RULES::get_window_date(&transfer_manager->get_rules(7)->windows()[0].close, 2002);
  current_date = close;
  // The manager is built anew with current_date already at the close. The news is kept, so finding
  // a single item also shows that the day in June posted nothing to this seat.
  destroy_transfer_manager();
  create_transfer_manager();
  transfer_manager->daily_update(close, 0);
  const std::vector<NEWS_ITEM> items = deadlines();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(1), DEADLINE_TODAY);
}

TEST_F(DeadlineNews, TheDayAfterAWindowClosesItsBidsWaitAndConfirmedMovesGoThrough) {
  // England's window closed yesterday. Club 0 is the seat's, 1 a computer club's, 3 a
  // Danish club; the players are at club 2.
  const DATE close = RULES::get_window_date(&transfer_manager->get_rules(7)->windows()[0].close, 2001);
  current_date = close.add_days(1);
  club(3)->nation = idx::DENMARK;
  // The confirmed move is carried out: its buyer can pay.
  set_currency(0);
  create_finance();
  // The fee is 100,000; the income leaves the buyer of the confirmed move well able to pay it.
  finance->get_club_finance(club(1))->book_income(ITEM_OTHER_INCOME, 50000000);
  const struct {
    int buyer;
    int8_t state;
    uint8_t timing;
    int8_t state_after;
    uint8_t timing_after;
    int decided_in;  // days, -1 not rescheduled
  } cases[] = {
      {1, TRANSFER_STATE_UNANSWERED, 0x20, TRANSFER_STATE_UNANSWERED, 0x20, -1},  // dated otherwise
      {1, TRANSFER_STATE_UNANSWERED, 0, TRANSFER_STATE_WITHDRAWN, 1, 1},          // the computer gives up
      {0, TRANSFER_STATE_UNANSWERED, 0, TRANSFER_STATE_NEGOTIATING, 1, -1},       // waits for the window
      {1, TRANSFER_STATE_BOTH_CONFIRMED, 0, TRANSFER_STATE_DONE, 0, 10},          // goes through
      {1, TRANSFER_STATE_AGREED_FUTURE, 0, TRANSFER_STATE_AGREED_FUTURE, 0, -1},
      {3, TRANSFER_STATE_UNANSWERED, 0, TRANSFER_STATE_UNANSWERED, 0, -1},  // another nation's buyer
  };
  int slot = 0;
  for (const auto& k : cases) {
    // Each offer gets a person of its own, 10 to 15, so the bids cannot affect one another through
    // a shared player.
    sign(10 + slot, 2);
    TRANSFER_OFFER t;
    t.init_transfer(person(10 + slot), club(k.buyer), 100000);
    // The ids run from 0 in row order, which lets the second loop fetch each offer by its row.
    // State, timing and contract status are set after init_transfer so that the row's values
    // stand.
    t.id = slot++;
    t.state = k.state;
    t.timing = k.timing;
    t.contract_status = 1;
    transfer_manager->put_offer(t);
  }
  // Only bids by buyers of the given nation are held. The Danish club's bid has the same state and
  // timing as the two that change, yet keeps both.
  transfer_manager->hold_offers_at_deadline(nation_at(idx::ENGLAND));
  slot = 0;
  for (const auto& k : cases) {
    const TRANSFER_OFFER* o = transfer_manager->get_offer(slot++);
    ASSERT_NE(o, nullptr);
    // The slot has already moved on, so a failure message names the offer counted from 1.
    EXPECT_EQ(o->state, k.state_after) << slot;
    EXPECT_EQ(o->timing, k.timing_after) << slot;
    // Decision dates are compared with the day after the close: a withdrawn bid is due 1 day
    // later, a completed one 10 days later. The others keep the default date.
    if (k.decided_in >= 0) EXPECT_EQ(o->decision_date.days_between(current_date), k.decided_in) << slot;
    else EXPECT_TRUE(o->decision_date.same_day_as(DEFAULT_RECORD_DATE)) << slot;
    // A bid taken out of the unanswered state must also lose the contract status of 1 given above.
    if (k.state == TRANSFER_STATE_UNANSWERED && k.state_after != k.state) EXPECT_NE(o->contract_status, 1) << slot;
  }
  // Finance was created by this test and not by SetUp, so the test also ends it.
  destroy_finance();
}

TEST_F(DeadlineNews, TextsOfEachPhaseAndOfItemsThatNameNoRules) {
  NEWS_ITEM item(NEWS_TRANSFER_DEADLINE, 0);
  item.set_param(0, 7);
  item.set_param(5, idx::ENGLAND);
  // The array is in order of the phase numbers, so the loop can use one index for both.
  const char* shorts[4] = {"Transfer deadline", "Transfer deadline today", "Transfer deadline in one week",
                           "Transfer deadline lifted"};
  for (int phase = 0; phase < 4; ++phase) {
    item.set_param(1, phase);
    COMP_TEXT text;
    transfer_manager->rules_deadline_news_text(&item, 0, &text);
    EXPECT_STREQ(text.get_text(), shorts[phase]);
  }
  item.set_param(1, DEADLINE_PASSED);
  COMP_TEXT text;
  transfer_manager->rules_deadline_news_text(&item, 1, &text);
  EXPECT_NE(std::string(text.get_text()).find("clubs has passed."), std::string::npos);
  // A phase of 4, a rules index of 27 and a nation the world does not hold leave it alone.
  const int32_t bad[][3] = {{7, 4, idx::ENGLAND}, {27, 0, idx::ENGLAND}, {-1, 0, idx::ENGLAND}, {7, 0, 999}};
  for (const auto& b : bad) {
    item.set_param(0, b[0]);
    item.set_param(1, b[1]);
    item.set_param(5, b[2]);
    COMP_TEXT keep("kept");
    transfer_manager->rules_deadline_news_text(&item, 1, &keep);
    EXPECT_STREQ(keep.get_text(), "kept") << b[0] << " " << b[1] << " " << b[2];
  }
}

}  // namespace
