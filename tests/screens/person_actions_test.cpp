// The person screen's Action menu in a new England game: the entries the seat's manager
// gets for each kind of person, where each leads, and the dialogs behind them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "career_game.h"
#include "contracts/contract_manager.h"
#include "database/person_names.h"
#include "database/staff_contract.h"
#include "award/award_manager.h"
#include "award/year_award.h"
#include "people/scout_manager.h"
#include "screens/person_actions.h"
#include "screens/staff_screens.h"
#include "screens/staff_transfer_status_screen.h"
#include "screens/transfer_dialogs.h"
#include "search/shortlist_manager.h"
#include "transfer/transfer_manager.h"
#include "transfer/transfer_offer.h"

namespace {

// Puts people into particular contract, loan and bid states, asks person_actions for the menu
// entries and sends chosen ones through person_action_event. The fixture swaps the openers of ten
// later screens for spies that log a short string to g_spied, so a test can read which opener ran
// and with which offer. Dialogs that have no spy open for real and are driven in the order open,
// draw, command, close_top, because buttons are looked up in what was last drawn. The tests write
// straight into the live contract, offer and player records, and the menu is asked for again after
// a change to see its effect.
constexpr int32_t kMessageOk = 3;  // the message dialog's Ok

// What the later screens were asked to open.
std::vector<std::string> g_spied;
// Offer and bid both go into the logged string, so one comparison with "contract_role -1 0" checks
// two arguments at once. The last int is left out of the log. The 1 is the same answer the real
// dialog openers give in the tests below when their screen opens.
int spy_contract_role(const STAFF*, int32_t offer, int bid, int) {
  g_spied.push_back("contract_role " + std::to_string(offer) + " " + std::to_string(bid));
  return 1;
}
int spy_terminate(const STAFF*) { g_spied.push_back("terminate"); return 1; }
int spy_trial(const STAFF*) { g_spied.push_back("trial"); return 1; }
// The offer number tells a new approach from a change to an existing bid: the tests expect "bid
// -1" for Approach To Buy and "bid " plus the offer's id for Change Transfer Bid.
int spy_bid(const STAFF*, int32_t offer) { g_spied.push_back("bid " + std::to_string(offer)); return 1; }
int spy_loan(const STAFF*) { g_spied.push_back("loan"); return 1; }
int spy_changed(int32_t offer, int32_t) { g_spied.push_back("changed " + std::to_string(offer)); return 1; }
int spy_squad(const STAFF*, int squad, int adding) {
  g_spied.push_back("squad " + std::to_string(squad) + " " + std::to_string(adding));
  return 1;
}
int spy_discipline(const STAFF*) { g_spied.push_back("discipline"); return 1; }
int spy_coach(const STAFF*, const STAFF*) { g_spied.push_back("coach"); return 1; }
int spy_physio(const STAFF*, const STAFF*) { g_spied.push_back("physio"); return 1; }

// The members are public because the case lambdas sit in the test body of a derived class and
// reach them through a PersonActions&, which protected access would not allow. That is also why
// club and manager are re-exported with using.
class PersonActions : public CareerGame {
 public:
  using CareerGame::club;
  using CareerGame::manager;
  void SetUp() override {
    CareerGame::SetUp();
    // g_spied is a global that outlives the fixture, so entries left by an earlier test in the
    // same run have to go before this one reads back().
    g_spied.clear();
    // The initialiser is positional, so its order has to match the order of the opener fields.
    // Terminate, trial, loan and discipline share one signature: swapping two of them would still
    // compile and show up just as a wrong logged string.
    person_action_openers() = {spy_contract_role, spy_terminate, spy_trial,      spy_bid,   spy_loan,
                               spy_changed,       spy_squad,     spy_discipline, spy_coach, spy_physio};
    other = other_club();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use other without
    // checking it again.
    ASSERT_NE(other, nullptr);
  }
  void TearDown() override {
    // The opener table lives outside the fixture. Left as it is, a later test in the same program
    // would reach the spies instead of the real screens.
    reset_person_action_openers();
    CareerGame::TearDown();
  }
  // The n-th player of the club holding a fixed-term contract there.
  STAFF* player_of(const CLUB* c, int n = 0) const {
    FOR_EACH_LINK(c->squad, place) {
      STAFF* p = staff_at(c->squad[place]);
      // A player/manager has another club_job and is passed over, as are staff without player
      // data.
      if (!p || !player_data_of(p) || p->club_job != JOB_PLAYER) continue;
      STAFF_CONTRACT* k = contract_manager->get_contract(p);
      // A squad can hold a man whose contract belongs to another club, as with a loan, so the
      // contract's own club is compared and not just his place in the squad.
      if (!k || k->club != c->id || contract_type(*k) != CONTRACT_FIXED_TERM) continue;
      // Loans and agreed transfers change the menu, so a test starts from a man with neither. This
      // also shifts the numbering: once the player with n = 1 has been lent out he no longer
      // counts, and the man who was n = 2 is found as n = 1.
      if (contract_manager->get_loan_contract(p) || transfer_manager->get_agreed_transfer(p)) continue;
      // Only men who passed the checks above count down. With n = 2 the first two matches compare
      // 2 and 1 with zero, and the third compares 0 and is returned.
      if (n-- == 0) return p;
    }
    // Reached when fewer than n + 1 men qualify, so the result can be null.
    return nullptr;
  }
  // Lends the player to the club until the end of the season's half.
  void lend(STAFF* p, CLUB* to) {
    STAFF_CONTRACT loan{};
    // The ASSERT macros need a function returning void, which is why lend gives nothing back. A
    // failure here leaves lend alone; the calling test carries on.
    ASSERT_EQ(loan.make_offer(p, to, current_date.add_days(120), 100, 1, 1), 1);
    // The offer is carried through at once, with no days played, and the next line checks that the
    // loan contract is in place before a test relies on it.
    contract_manager->complete_move(loan);
    ASSERT_NE(contract_manager->get_loan_contract(p), nullptr);
  }
  // Built afresh from the live records at each call. A vector fetched before a change keeps the
  // old entries, so tests call this again after changing a bid, a shortlist or a nickname.
  std::vector<PERSON_ACTION> menu(const STAFF* p) { return person_actions(p, manager); }
  // Matches the whole text exactly. The pointer leads into the vector passed in, so a result from
  // find(menu(p), ...) is good for a null check within that one expression and dangles afterwards.
  static const PERSON_ACTION* find(const std::vector<PERSON_ACTION>& entries, const std::string& text) {
    for (const PERSON_ACTION& e : entries)
      if (e.text == text) return &e;
    return nullptr;
  }
  // Used in failure messages, so that a missing entry is reported beside what the menu did hold,
  // for example "[Scout Player 41]".
  static std::string listing(const std::vector<PERSON_ACTION>& entries) {
    std::string out;
    for (const PERSON_ACTION& e : entries) out += "[" + e.text + " " + std::to_string(e.action) + "]";
    return out;
  }
  // An open bid of his club for the player in the state given; its id.
  int32_t bid_for(STAFF* p, int8_t state) {
    TRANSFER_OFFER o{};
    o.init_transfer(p, club, 1000000);
    // The id is the table's present size: with 12 offers in the table the new bid gets id 12 and
    // serial 512.
    o.id = transfer_manager->offer_table_size();
    o.serial = 500 + o.id;
    o.state = state;
    // Callers use the id from the stored record, since that is what the menu entry's item is
    // compared with.
    return transfer_manager->put_offer(o)->id;
  }
  CLUB* other = nullptr;
};

// One row of the table test. make prepares the person, present lists entries that must exist with
// their action numbers, and absent lists texts that must not appear; entries named in neither list
// are not checked.
struct MenuCase {
  const char* what;
  std::function<STAFF*(PersonActions&)> make;
  std::vector<std::pair<std::string, int32_t>> present;  // text and action
  std::vector<std::string> absent;
};

// The rows share one game and run in order, so what one row does stays for the next. The players
// lent out, put on a rolling contract or released drop out of player_of's counting, which matters
// when a row is added or moved.
TEST_F(PersonActions, TheEntriesForEachKindOfPerson) {
  const std::vector<MenuCase> cases = {
      {"his own player",
       [](PersonActions& t) { return t.player_of(t.club); },
       {{"Set Transfer Status", 5}, {"Offer New Contract", 6}, {"Discipline Player", 36}, {"Release On A Free", 9}},
       {"Add To Shortlist", "Scout Player", "Approach To Buy", "Terminate Contract", "Recall From Loan"}},
      {"his own player on loan elsewhere",
       [](PersonActions& t) {
         STAFF* p = t.player_of(t.club, 1);
         // Lent by his own club, he keeps his contract there. That is why the contract and
         // discipline entries stay while the release entry goes.
         t.lend(p, t.other);
         return p;
       },
       {{"Recall From Loan", 24}, {"Offer New Contract", 6}, {"Discipline Player", 36}},
       {"Release On A Free", "Terminate Loan Deal", "Approach To Buy"}},
      {"a player loaned in",
       [](PersonActions& t) {
         // The same loan seen from the borrowing side. Both sides share action 24, and the text
         // alone tells a recall from a termination.
         STAFF* p = t.player_of(t.other, 2);
         t.lend(p, t.club);
         return p;
       },
       {{"Terminate Loan Deal", 24}, {"Set Transfer Status", 5}},
       {"Offer New Contract", "Release On A Free", "Discipline Player", "Approach To Loan", "Recall From Loan"}},
      {"his player/manager",
       [](PersonActions& t) {
         STAFF* p = t.player_of(t.club, 3);
         // Changing the job on the live record is enough; his fixed-term contract is untouched, so
         // the entries that vanish do so because of the job.
         p->club_job = JOB_PLAYER_MANAGER;
         return p;
       },
       {{"Discipline Player", 36}},
       {"Release On A Free", "Set Transfer Status"}},
      {"another club's player",
       [](PersonActions& t) { return t.player_of(t.other); },
       {{"Add To Shortlist", 11}, {"Approach To Buy", 16}, {"Approach To Loan", 22}, {"Scout Player", 41}},
       {"Set Transfer Status", "Offer New Contract", "Release On A Free", "Approach To Sign"}},
      {"a rolling contract at a Spanish club",
       [](PersonActions& t) {
         STAFF* p = t.player_of(t.other, 1);
         STAFF_CONTRACT* k = contract_manager->get_contract(p);
         // The type byte holds other bits beside the contract type. Clearing the mask first and
         // then adding the new type keeps those bits as they were.
         k->type = static_cast<uint8_t>((k->type & ~CONTRACT_TYPE_MASK) | CONTRACT_ROLLING);
         // The club stays in Spain for the rows that follow, as nothing sets its nation back.
         t.other->nation = idx::SPAIN;
         return p;
       },
       {{"Add To Shortlist", 11}},
       {"Approach To Buy", "Approach To Loan"}},
      {"a free agent",
       [](PersonActions& t) {
         STAFF* p = t.player_of(t.other, 3);
         // A free agent needs both steps: the contract goes from the manager and the club link on
         // his record becomes -1.
         contract_manager->remove_contract(p);
         p->club = -1;
         return p;
       },
       {{"Offer Trial", 23}, {"Approach To Sign", 15}, {"Add To Shortlist", 11}},
       {"Approach To Buy", "Scout Player", "Set Transfer Status"}},
      {"the seat's own record",
       [](PersonActions& t) { return t.manager; },
       {},
       {"Set Transfer Status", "Offer New Contract", "Terminate Contract", "Release On A Free", "Promote To Seniors",
        "Relegate To Reserves", "Approach To Sign"}},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.what);
    // make runs here and not when the table is built, so the person is prepared just before his
    // menu is read and after the changes of the earlier rows.
    STAFF* p = c.make(*this);
    ASSERT_NE(p, nullptr);
    const std::vector<PERSON_ACTION> entries = menu(p);
    for (const auto& [text, action] : c.present) {
      const PERSON_ACTION* e = find(entries, text);
      ASSERT_NE(e, nullptr) << text << " in " << listing(entries);
      EXPECT_EQ(e->action, action) << text;
    }
    // The whole listing goes into the message, since an unwanted entry is easier to explain when
    // its neighbours can be seen.
    for (const std::string& text : c.absent) EXPECT_EQ(find(entries, text), nullptr) << text << " in " << listing(entries);
    // The nickname entry is always there, and last but for the reports.
    EXPECT_TRUE(find(entries, "Edit Nickname") || find(entries, "Set Nickname")) << listing(entries);
  }
}

TEST_F(PersonActions, WithoutASeatManagerThereIsNoMenu) {
  // The second check uses the same player with a manager, so the empty menu is shown to come from
  // the missing manager and not from the player.
  EXPECT_TRUE(person_actions(player_of(club), nullptr).empty());
  EXPECT_FALSE(person_actions(player_of(club), manager).empty());
}

TEST_F(PersonActions, ABidsEntriesAndARejectedBidLeadsToTheChangedOffer) {
  STAFF* p = player_of(other);
  ASSERT_NE(p, nullptr);
  const int32_t open = bid_for(p, TRANSFER_STATE_UNANSWERED);
  std::vector<PERSON_ACTION> entries = menu(p);
  ASSERT_NE(find(entries, "Change Transfer Bid"), nullptr) << listing(entries);
  // The entry carries the offer's id as its item, and the event has to hand back that same id to
  // reach the bid.
  EXPECT_EQ(find(entries, "Change Transfer Bid")->item, open);
  EXPECT_EQ(find(entries, "Approach To Buy"), nullptr);
  EXPECT_EQ(person_action_event(p, manager, ACTION_CHANGE_BID, open), SCREEN_REDRAW);
  EXPECT_EQ(g_spied.back(), "bid " + std::to_string(open));
  // The same offer is changed in place, so its id stays valid while the entries it produces
  // change.
  transfer_manager->get_offer(open)->state = TRANSFER_STATE_REJECTED;
  entries = menu(p);
  EXPECT_EQ(find(entries, "Change Transfer Bid"), nullptr) << listing(entries);
  ASSERT_NE(find(entries, "Withdraw Transfer Bid"), nullptr);
  // For a rejected bid the withdraw entry leads to the changed-offer opener, with the offer's id,
  // and not back to the bid screen.
  EXPECT_EQ(person_action_event(p, manager, ACTION_WITHDRAW_BID, open), SCREEN_REDRAW);
  EXPECT_EQ(g_spied.back(), "changed " + std::to_string(open));
  // A forged item (another offer) does nothing.
  const std::size_t before = g_spied.size();
  // The count of logged calls is compared because back() would still show the string from the call
  // before. An item that does not match the entry gives SCREEN_REDRAW_AGAIN and reaches no opener.
  EXPECT_EQ(person_action_event(p, manager, ACTION_WITHDRAW_BID, open + 1), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(g_spied.size(), before);
}

TEST_F(PersonActions, EachHandlerReachesItsOpener) {
  STAFF* own = player_of(club);
  STAFF* theirs = player_of(other);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(theirs, nullptr);
  struct Case {
    STAFF* person;
    int32_t action;
    std::string opened;
  };
  // The string covers the arguments too. An approach to buy starts with no offer yet, so "bid -1"
  // is expected even though the event's item is 0.
  const std::vector<Case> cases = {
      {own, ACTION_NEW_CONTRACT, "contract_role -1 0"},
      {own, ACTION_DISCIPLINE, "discipline"},
      {theirs, ACTION_APPROACH_BUY, "bid -1"},
      {theirs, ACTION_APPROACH_LOAN, "loan"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    // Without this, back() could show the opener of the previous case and hide a handler that
    // opened nothing.
    g_spied.clear();
    EXPECT_EQ(person_action_event(c.person, manager, c.action, 0), SCREEN_REDRAW);
    // Fatal on purpose: back() on an empty vector is undefined.
    ASSERT_FALSE(g_spied.empty());
    EXPECT_EQ(g_spied.back(), c.opened);
  }
  // An entry the menu does not offer him opens nothing.
  g_spied.clear();
  // The action number is valid in itself but belongs to the menu of the other player. The handler
  // therefore has to check the person's own entries and not just the number.
  EXPECT_EQ(person_action_event(own, manager, ACTION_APPROACH_BUY, 0), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(person_action_event(theirs, manager, ACTION_DISCIPLINE, 0), SCREEN_REDRAW_AGAIN);
  EXPECT_TRUE(g_spied.empty());
}

TEST_F(PersonActions, TheReportsAskHisClubsStaff) {
  STAFF* own = player_of(club);
  const std::vector<PERSON_ACTION> entries = menu(own);
  // Whether the club has a physio depends on the game's data, so this half of the test runs when
  // there is one.
  if (count_club_physios(club) > 0) {
    ASSERT_NE(find(entries, "Request Physio Report"), nullptr) << listing(entries);
    // The report openers are reached as well, yet the answer is SCREEN_REDRAW_AGAIN, where the
    // openers in the test above give SCREEN_REDRAW.
    EXPECT_EQ(person_action_event(own, manager, ACTION_PHYSIO_REPORT, 0), SCREEN_REDRAW_AGAIN);
    EXPECT_EQ(g_spied.back(), "physio");
  }
  ASSERT_NE(find(entries, "Request Coach Report"), nullptr) << listing(entries);
  // Passes when the coach entry carries the separator itself, or when a physio entry is there as
  // well and can begin the group of reports instead.
  EXPECT_TRUE(find(entries, "Request Coach Report")->separator || find(entries, "Request Physio Report"));
  EXPECT_EQ(person_action_event(own, manager, ACTION_COACH_REPORT, 0), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(g_spied.back(), "coach");
  // Another club's player gets none.
  EXPECT_EQ(find(menu(player_of(other)), "Request Coach Report"), nullptr);
}

TEST_F(PersonActions, ShortlistYesAndNo) {
  STAFF* p = player_of(other);
  ASSERT_EQ(person_action_event(p, manager, ACTION_ADD_SHORTLIST, 0), SCREEN_REDRAW);
  draw();
  EXPECT_GE(widget_text("Add Player To Shortlist"), 0);
  shot("person_actions_shortlist");
  // No closes the dialog without touching the list, so the second opening below starts from the
  // same state.
  EXPECT_EQ(command(SHORTLIST_NO), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_FALSE(scout_manager->is_on_shortlist(p, manager));
  ASSERT_EQ(person_action_event(p, manager, ACTION_ADD_SHORTLIST, 0), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(command(SHORTLIST_YES), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_TRUE(scout_manager->is_on_shortlist(p, manager));
  const std::vector<PERSON_ACTION> entries = menu(p);
  ASSERT_NE(find(entries, "Remove From Shortlist"), nullptr);
  // The removal dialog answers to the same SHORTLIST_YES as the one that adds him, so this Yes has
  // to take him off the list that the first one put him on.
  ASSERT_EQ(person_action_event(p, manager, ACTION_REMOVE_SHORTLIST, 0), SCREEN_REDRAW);
  draw();
  EXPECT_GE(widget_text("Remove Player From Shortlist"), 0);
  EXPECT_EQ(command(SHORTLIST_YES), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_FALSE(scout_manager->is_on_shortlist(p, manager));
}

TEST_F(PersonActions, TheInterestStoryNeedsAClubAndAStrongPlayerOrAHumanRunClub) {
  STAFF* p = player_of(other);
  ASSERT_NE(p, nullptr);
  // A player of ability 1 at a computer club: the ability bar stops it however the draws go.
  PLAYER* data = player_data_of(p);
  // Written into the live player data, so the ability seen by the story check is 1 for all the
  // seeds below.
  data->current_ability = 1;
  // The story depends on random draws, so a single seed could give 0 by luck. Forty seeds make
  // that unlikely, and the seed is printed when one of them fails.
  for (int seed = 1; seed <= 40; ++seed) {
    seed_random(seed);
    EXPECT_EQ(try_interest_story(p, manager), 0) << seed;
  }
  // A manager without a club tells no story.
  STAFF no_club = *manager;
  no_club.club = -1;
  no_club.national_team = -1;
  EXPECT_EQ(try_interest_story(p, &no_club), 0);
}

TEST_F(PersonActions, ReleaseCompensation) {
  STAFF* p = player_of(club);
  STAFF_CONTRACT* k = contract_manager->get_contract(p);
  struct Case {
    const char* what;
    int type;
    int days;
    bool leaving;
    int32_t expected;
  };
  // The wage is weekly: 70 days are ten weeks, and ten times 700 gives 7000. A player who wants to
  // leave gets a quarter of it, 7000 / 4 = 1750. No days left, or a rolling contract, gives
  // nothing.
  const Case cases[] = {
      {"seventy days of a 700 wage", CONTRACT_FIXED_TERM, 70, false, 7000},
      {"a quarter when he wants to leave", CONTRACT_FIXED_TERM, 70, true, 1750},
      {"ending today", CONTRACT_FIXED_TERM, 0, false, 0},
      {"month to month", CONTRACT_ROLLING, 70, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The rows reuse one contract, so each sets type, end, wage, happiness and grievances again
    // and inherits nothing from the row before.
    k->type = static_cast<uint8_t>((k->type & ~CONTRACT_TYPE_MASK) | c.type);
    k->end = current_date.add_days(c.days);
    k->wage = 700;
    // Low happiness and a grievance bit are set together to make him want to leave; high happiness
    // and no grievance make him content.
    k->happiness = c.leaving ? -100 : 100;
    k->grievances = c.leaving ? 0x1u : 0;
    // Checks the setup before the sum. If the rule for wanting to leave changed, the failure would
    // show here and not as an odd amount.
    ASSERT_EQ(k->wants_to_leave(), c.leaving);
    EXPECT_EQ(release_compensation(p), c.expected);
  }
  // Yes puts him on the free-transfer list with the compensation drawn; No does nothing.
  k->type = static_cast<uint8_t>((k->type & ~CONTRACT_TYPE_MASK) | CONTRACT_FIXED_TERM);
  // The last row left a rolling contract and a wage of 700. With the type put back and 70 days to
  // run, the compensation is again 7000.
  k->end = current_date.add_days(70);
  k->happiness = 100;
  k->grievances = 0;
  ASSERT_EQ(person_action_event(p, manager, ACTION_RELEASE, 0), SCREEN_REDRAW);
  draw();
  shot("person_actions_release");
  EXPECT_EQ(command(LISTING_NO), SCREEN_CLOSE_STACK);
  close_top();
  EXPECT_FALSE(transfer_manager->is_free_transfer_staff(p));
  // Opened directly this time, without the menu entry, which also checks the opener's own answer
  // of 1.
  ASSERT_EQ(open_release_dialog(p), 1);
  draw();
  // The amount is read from the screen's parameter after drawing, so this checks the figure the
  // dialog holds and not a fresh calculation.
  EXPECT_EQ(screen_manager.get_param(1), 7000);
  EXPECT_EQ(command(LISTING_YES), SCREEN_CLOSE_STACK);
    close_top();
  EXPECT_TRUE(transfer_manager->is_free_transfer_staff(p));
}

TEST_F(PersonActions, AListedPlayerTakenOffTheListLosesHappinessOnce) {
  STAFF* p = player_of(club);
  STAFF_CONTRACT* k = contract_manager->get_contract(p);
  k->listing = CONTRACT_LISTED_BY_CLUB;
  // With a happiness of -20 and a grievance he already wants to leave, so taking him off the list
  // goes against his wish. The assertion below confirms that state first.
  k->happiness = -20;
  k->grievances = 0x1u;
  p->loyalty = 5;
  ASSERT_TRUE(k->wants_to_leave());
  for (int round = 0; round < 2; ++round) {
    // Puts him back on the list by hand, because the dialog of the first round took him off. The
    // grievances are kept from one round to the next.
    k->listing |= CONTRACT_LISTED_BY_CLUB;
    ASSERT_EQ(open_listing_dialog(p, 0), 1);
    draw();
    EXPECT_EQ(command(LISTING_YES), SCREEN_CLOSE_STACK);
    close_top();
    EXPECT_EQ(k->listing & CONTRACT_LISTED_BY_CLUB, 0);
    // The first round takes 50 from -20 and gives -70. The second must leave -70 and not reach
    // -120. The unary plus promotes the value to int, so that a char-sized field would print as a
    // number.
    EXPECT_EQ(+k->happiness, -70) << round;
    // This bit is set by the first round and still there in the second, when no more happiness is
    // taken.
    EXPECT_NE(k->grievances & 0x10000u, 0u);
  }
  // The loan list, on and off.
  ASSERT_EQ(open_listing_dialog(p, 1), 1);
  draw();
  EXPECT_EQ(command(LISTING_YES), SCREEN_CLOSE_STACK);
    close_top();
  EXPECT_NE(k->listing & CONTRACT_LISTED_FOR_LOAN, 0);
  ASSERT_EQ(open_listing_dialog(p, 1), 1);
  draw();
  EXPECT_EQ(command(LISTING_YES), SCREEN_CLOSE_STACK);
    close_top();
  EXPECT_EQ(k->listing & CONTRACT_LISTED_FOR_LOAN, 0);
}

TEST_F(PersonActions, ALoanEndsTomorrowFromEitherSide) {
  STAFF* out = player_of(club, 1);
  STAFF* in = player_of(other, 2);
  lend(out, other);
  lend(in, club);
  // One loan out and one loan in, because the same action must work for the club that owns the
  // player and for the club that borrows him.
  for (STAFF* p : {out, in}) {
    SCOPED_TRACE(p == out ? "recall" : "terminate");
    ASSERT_EQ(person_action_event(p, manager, ACTION_END_LOAN, 0), SCREEN_REDRAW);
    // The current screen is told by its draw function. Which one opens depends on the game's loan
    // rules for this date, so both outcomes are followed to the end.
    if (screen_manager.front_seat().current->draw != draw_end_loan_dialog) {
      // The rules do not let a loan end now: the message says so and no dialog opens.
      draw();
      EXPECT_EQ(command(kMessageOk), SCREEN_CLOSE_STACKED);
      close_top();
      EXPECT_EQ(screen_manager.front_seat().current->draw, blank_draw);
      continue;
    }
    draw();
    shot(p == out ? "person_actions_recall" : "person_actions_terminate_loan");
    // Yes does not close the dialog; it puts a message on top of it, which is why two screens have
    // to be closed at the end.
    EXPECT_EQ(command(END_LOAN_YES), SCREEN_REDRAW);
    const STAFF_CONTRACT* l = contract_manager->get_loan_contract(p);
    ASSERT_NE(l, nullptr);
    // The loan is not removed on the spot. It stays on record with its end moved to the next day,
    // so the contract must still be found here.
    EXPECT_TRUE(l->end.same_day_as(current_date.add_days(1)));
    draw();
    const STAFF_CONTRACT* k = contract_manager->get_contract(p);
    // The owner comes from the permanent contract: the seat's club for the recalled player and the
    // other club for the terminated one.
    const std::string owner = club_at(k->club)->short_name;
    char name[PERSON_NAME_CAPACITY];
    staff_name(p, name, sizeof name, 1);
    // The sentence may sit in any widget, so all of them are searched for the owner's name.
    bool told = false;
    for (int i = 0; i < d().guio_count; ++i)
      told |= std::string(d().guios[i].text).find(owner) != std::string::npos;
    EXPECT_TRUE(told);
    // Its Ok closes the dialog below it too.
    EXPECT_EQ(command(kMessageOk), SCREEN_CLOSE_STACKED);
    // The first close takes the message away and passes SCREEN_CLOSE_STACKED down to the dialog
    // below. The second closes that dialog and leaves the blank screen.
    EXPECT_EQ(close_top(), SCREEN_CLOSE_STACKED);
    close_top();
    EXPECT_EQ(screen_manager.front_seat().current->draw, blank_draw);
  }
}

TEST_F(PersonActions, TheTransferStatusSetsStatusAndListingTogether) {
  STAFF* p = player_of(club);
  STAFF_CONTRACT* k = contract_manager->get_contract(p);
  // Starts from no listing at all, so the flags checked at the end come from this screen.
  k->listing = 0;
  ASSERT_EQ(person_action_event(p, manager, ACTION_TRANSFER_STATUS, 0), SCREEN_REDRAW);
  draw();
  EXPECT_GE(widget_text("Set Staff Transfer Status"), 0);
  // Each listing clears the other two.
  EXPECT_EQ(command(STATUS_LOAN), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(command(STATUS_LISTED), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(STATUS_SLOT_LOAN), 0);
  EXPECT_EQ(screen_manager.get_param(STATUS_SLOT_LISTED), 1);
  draw();
  // A status row, then "+" twice in place.
  const int rotation = [&] {
    for (int i = 0; i < d().guio_count; ++i)
      if (d().guios[i].action == STATUS_SQUAD && d().guios[i].user_value2 == SQUAD_STATUS_ROTATION) return i;
    return -1;
  }();
  ASSERT_GE(rotation, 0);
  EXPECT_EQ(event(rotation), SCREEN_REDRAW_AGAIN);
  draw();
  const int32_t price = screen_manager.get_param(STATUS_SLOT_PRICE);
  // The answer 0 means the step changed the price in place and no redraw is asked for, which lets
  // the button be used twice without drawing in between.
  EXPECT_EQ(command(STATUS_PLUS), 0);
  EXPECT_EQ(command(STATUS_PLUS), 0);
  EXPECT_GT(screen_manager.get_param(STATUS_SLOT_PRICE), price);
  shot("person_actions_transfer_status");
  // A forged status value changes nothing.
  EXPECT_EQ(person_action_event(p, manager, 999, 0), SCREEN_REDRAW_AGAIN);
  // Up to here the choices were read from the screen's parameters. After Set they are read from
  // the contract, with the transfer listing kept and the earlier loan choice dropped.
  EXPECT_EQ(command(STATUS_SET), SCREEN_CLOSE_STACKED);
  EXPECT_NE(k->listing & CONTRACT_LISTED_BY_CLUB, 0);
  EXPECT_EQ(k->listing & CONTRACT_LISTED_FOR_LOAN, 0);
}

TEST_F(PersonActions, ThePriceStepsStopAtTheirLimits) {
  STAFF* p = player_of(club);
  ASSERT_EQ(open_staff_transfer_status_screen(p, nullptr, -1, 0), 1);
  // One below a full step: minus must stop at 0 and not go negative.
  screen_manager.set_param(STATUS_SLOT_PRICE, 1);
  draw();
  EXPECT_EQ(command(STATUS_MINUS), 0);
  EXPECT_EQ(screen_manager.get_param(STATUS_SLOT_PRICE), 0);
  // The slot holds the index of the minus button as last drawn. At the limit its action becomes 0,
  // so it can no longer be pressed.
  EXPECT_EQ(d().guios[screen_manager.get_param(STATUS_SLOT_MINUS)].action, 0);
  // One below the upper limit, so plus must land on exactly 30000000 and not a whole step further.
  screen_manager.set_param(STATUS_SLOT_PRICE, 29999999);
  draw();
  EXPECT_EQ(command(STATUS_PLUS), 0);
  EXPECT_EQ(screen_manager.get_param(STATUS_SLOT_PRICE), 30000000);
  // The plus button stands two widgets after minus, which is how the step reaches it without
  // another drawing.
  EXPECT_EQ(d().guios[screen_manager.get_param(STATUS_SLOT_MINUS) + 2].action, 0);
  // With the widgets of another drawing the step sends nothing and changes nothing.
  screen_manager.set_param(STATUS_SLOT_MINUS, 0);
  const int32_t before = screen_manager.get_param(STATUS_SLOT_PRICE);
  const int minus = widget(STATUS_MINUS);
  ASSERT_GE(minus, 0);
  EXPECT_EQ(event(minus), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.get_param(STATUS_SLOT_PRICE), before);
}

TEST_F(PersonActions, TheRefusalSentences) {
  STAFF* p = player_of(other);
  char name[PERSON_NAME_CAPACITY];
  staff_name(p, name, sizeof name, 1);
  const std::string n = name, c = club->short_name;
  // Nationality words are read from the game's data, so the expected sentences follow the database
  // and not a fixed spelling.
  const std::string basque = nation_at(idx::PAYS_BASQUE)->nationality, spain = nation_at(idx::SPAIN)->nationality,
                    own = nation_at(club->nation)->nationality;
  // The kind picks the verb: 0 buy, 1 loan, 2 trial, 3 sign. Reason 25 is tried with three kinds
  // to show that the verb alone changes, and reason 0 gives the general caption.
  struct Case {
    int reason, kind;
    std::string text;
  };
  const std::vector<Case> cases = {
      {7, 0, n + " is currently involved in a part-exchange transfer deal."},
      {18, 0, n + " is set to be transferred to " + std::string(other->short_name) + "."},
      {39, 1, "Players from Saudi Arabia are not allowed to play in other countries."},
      {25, 0, c + " are not allowed to buy non " + basque + " players."},
      {25, 1, c + " are not allowed to loan non " + basque + " players."},
      {25, 2, c + " are not allowed to trial non " + basque + " players."},
      {40, 3, c + " are not allowed to sign non " + own + " players."},
      {26, 0, c + " are not allowed to buy " + spain + " players."},
      {0, 1, "Cannot loan " + n},
      {0, 0, "Bid for " + n + " cancelled"},
      {0, 2, "Cannot trial " + n},
      {0, 3, "Cannot sign " + n},
  };
  for (const Case& k : cases) {
    char text[600];
    transfer_refusal_text(p, club, k.reason, other, k.kind, text, sizeof text);
    EXPECT_EQ(std::string(text), k.text) << k.reason << " " << k.kind;
  }
  // A free-listed player with and without a club.
  char text[600];
  // The club argument is null here and the sentence still names one, so that name has to come from
  // the player himself.
  transfer_refusal_text(p, club, 1, nullptr, 0, text, sizeof text);
  EXPECT_EQ(std::string(text), n + " is set to be free transferred by " + std::string(other->short_name) + ".");
  // The screen, drawn.
  ASSERT_EQ(open_transfer_refusal_screen(p, club, 7, 0), 1);
  draw();
  // Although the reason is 7, the screen also shows the general caption for its kind, the same
  // text that reason 0 gives above.
  EXPECT_GE(widget_text(("Bid for " + n + " cancelled").c_str()), 0);
  shot("person_actions_refusal");
  EXPECT_EQ(command(REFUSAL_BACK), SCREEN_CLOSE_STACKED);
}

TEST_F(PersonActions, NicknamesAreCutCleanedAndStored) {
  struct Case {
    std::string typed, kept;
  };
  // Control characters go first and the cut to 24 comes after. In the escape row the leading byte
  // is dropped, then "[2J" and 21 letters make 24; cutting first would leave 23. The literals are
  // split after \x01 and \x7F because the c or e that follows would be read as part of the hex
  // number.
  const std::vector<Case> cases = {
      {"Rocket", "Rocket"},
      {"Ro\x01" "ck\x7F" "et", "Rocket"},
      {std::string(40, 'a'), std::string(24, 'a')},
      {"\x1b[2J" + std::string(38, 'b'), "[2J" + std::string(21, 'b')},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(clean_nickname(c.typed.c_str()), c.kept) << c.typed;
  STAFF* p = player_of(club);
  ASSERT_EQ(person_action_event(p, manager, ACTION_SET_NICKNAME, 0), SCREEN_REDRAW) << listing(menu(p));
  draw();
  EXPECT_GE(widget_text("Player Nickname"), 0);
  // The field holds what the remote machine typed: cut and cleaned when it is used.
  const int field = widget(NICKNAME_TYPED);
  ASSERT_GE(field, 0);
  // Writes straight into the widget's text, as typing would. The size of 26 bounds the write,
  // ending zero included.
  std::snprintf(d().guios[field].text, 26, "%s", "Big\x02Man");
  // The event on the field is what makes the dialog take over and clean the text, so the next
  // drawing shows it without the control character.
  EXPECT_EQ(event(field), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_EQ(std::string(d().guios[widget(NICKNAME_TYPED)].text), "BigMan");
  EXPECT_EQ(command(NICKNAME_OK), SCREEN_CLOSE_STACKED);
  close_top();
  ASSERT_TRUE(HUMAN_MANAGER::has_nickname(p, manager));
  EXPECT_EQ(std::string(HUMAN_MANAGER::get_nickname(p, manager)), "BigMan");
  ASSERT_NE(find(menu(p), "Edit Nickname"), nullptr);
  // Edit: the field starts with the nickname; Ok with a new one renames it.
  ASSERT_EQ(person_action_event(p, manager, ACTION_EDIT_NICKNAME, 0), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(std::string(d().guios[widget(NICKNAME_TYPED)].text), "BigMan");
  // No event is sent for the field this time, so Ok has to read the text from the widget itself.
  std::snprintf(d().guios[widget(NICKNAME_TYPED)].text, 26, "%s", "Tank");
  EXPECT_EQ(command(NICKNAME_OK), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(std::string(HUMAN_MANAGER::get_nickname(p, manager)), "Tank");
  // Remove takes it away.
  ASSERT_EQ(open_nickname_dialog(p), 1);
  draw();
  shot("person_actions_nickname");
  EXPECT_EQ(command(NICKNAME_REMOVE), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_FALSE(HUMAN_MANAGER::has_nickname(p, manager));
  // An empty entry: only Cancel works.
  ASSERT_EQ(open_nickname_dialog(p), 1);
  draw();
  // An emptied field followed by its event. A negative index from widget means that no such button
  // was drawn.
  d().guios[widget(NICKNAME_TYPED)].text[0] = 0;
  EXPECT_EQ(event(widget(NICKNAME_TYPED)), SCREEN_REDRAW_AGAIN);
  draw();
  EXPECT_LT(widget(NICKNAME_OK), 0);
  EXPECT_LT(widget(NICKNAME_REMOVE), 0);
  EXPECT_EQ(command(NICKNAME_CANCEL), SCREEN_CLOSE_STACKED);
  close_top();
}

TEST_F(PersonActions, TheCommonNameTypedBackClearsTheNickname) {
  STAFF* p = nullptr;
  // Takes the first person with a common name that is not empty and passes over the seats' own
  // records.
  for (int32_t i = 0; i < db_staff_count && !p; ++i)
    if (const NAME_RECORD* n = common_name_of(&db_staff[i]); n && n->text[0] && !is_seat_index(i)) p = &db_staff[i];
  if (!p) GTEST_SKIP() << "nobody goes by a common name in this world";
  // A nickname has to exist first; otherwise its absence at the end would prove nothing.
  ASSERT_EQ(human_manager->set_nickname(p, "Old", manager), 1);
  ASSERT_EQ(open_nickname_dialog(p), 1);
  draw();
  // Typing the name he already goes by is treated as wanting no nickname, so Ok removes the old
  // one and does not store a copy of the common name.
  std::snprintf(d().guios[widget(NICKNAME_TYPED)].text, 26, "%s", common_name_of(p)->text);
  EXPECT_EQ(command(NICKNAME_OK), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_FALSE(HUMAN_MANAGER::has_nickname(p, manager));
}

TEST_F(PersonActions, TheScoutsAnswers) {
  struct Case {
    int answer, kind;
    std::string caption, text;
  };
  const std::vector<Case> cases = {
      {0, 1, "", ""},
      {1, 0, "", ""},
      {2, -1, "Cannot have player scouted", "There are currently no scouts available to assess this player."},
      {3, -1, "Already scouted", "You are already scouting this player."},
      {4, -1, "Cannot have player scouted",
       "Your club does not have the resources available at present to have this player assessed."},
  };
  for (const Case& c : cases) {
    // Fresh strings for each row, because the answers 0 and 1 are expected to leave both empty and
    // text from an earlier row would spoil that check.
    std::string caption, text;
    EXPECT_EQ(scout_answer(c.answer, &caption, &text), c.kind) << c.answer;
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(text, c.text);
  }
  // Scout Player, Yes: one request for his club, and the player on the shortlist.
  STAFF* p = player_of(other);
  ASSERT_NE(find(menu(p), "Scout Player"), nullptr);
  ASSERT_EQ(person_action_event(p, manager, ACTION_SCOUT, 0), SCREEN_REDRAW);
  // He is on the shortlist as soon as the entry is used, before any Yes in the request dialog.
  EXPECT_TRUE(scout_manager->is_on_shortlist(p, manager));
  // The request dialog may not open in this game, so the rest runs when it is the current screen.
  if (screen_manager.front_seat().current->draw == draw_scout_request_dialog) {
    draw();
    shot("person_actions_scout");
    EXPECT_EQ(command(SCOUT_YES), SCREEN_CLOSE_STACKED);
    close_top();
    EXPECT_TRUE(scout_manager->last_scouted(p, club));
    // Once the request is made the entry goes away, so the same player cannot be asked for twice
    // from the menu.
    EXPECT_EQ(find(menu(p), "Scout Player"), nullptr);
  }
}

TEST_F(PersonActions, ThePersonScreenDrawsTheMenuAndActsOnItsEntries) {
  STAFF* p = player_of(club);
  ASSERT_EQ(open_person_screen(p, PERSON_VIEW_PROFILE, PERSON_CONTEXT_CLUB, 0, 0), 1);
  draw();
  EXPECT_GE(widget_text("Action"), 0);
  EXPECT_GE(widget(ACTION_TRANSFER_STATUS), 0);
  EXPECT_GE(widget(ACTION_RELEASE), 0);
  shot("person_actions_menu");
  // A widget naming an entry the menu no longer offers redraws and opens nothing.
  const int release = widget(ACTION_RELEASE);
  // Being on the free-transfer list removes the release entry from his menu while the drawn widget
  // still names it.
  transfer_manager->add_free_transfer_staff(p, 0, 0);
  EXPECT_EQ(event(release), SCREEN_REDRAW_AGAIN);
  EXPECT_EQ(screen_manager.front_seat().current->draw, draw_person_screen);
}

}  // namespace

namespace {

TEST_F(PersonActions, TheVoteIsCastOnceAndTheMenuComesBack) {
  ASSERT_NE(award_manager, nullptr);
  // The test needs the shortlist of a yearly award, so the cast doubles as a check of the award's
  // type and gives null if it is another kind.
  auto* fifa = dynamic_cast<YEAR_AWARD*>(award_manager->get_award(1, 0));
  ASSERT_NE(fifa, nullptr);
  AWARD_SHORTLIST* list = fifa->get_shortlist();
  ASSERT_NE(list, nullptr);
  STAFF* p = player_of(club);
  list->add_candidate(p, club, 9.0f);
  list->add_candidate(player_of(other), other, 8.0f);
  // The World Cup's award is voted by the national managers: he manages England too.
  CLUB* england = nation_national_team(nation_at(idx::ENGLAND));
  ASSERT_NE(england, nullptr);
  // The link is kept on both sides, the manager's record and the national side's, so both are set.
  manager->national_team = england->id;
  england->manager = manager->id;
  list->open_voting(current_date, 1, 0);
  // A rank of -1 is the state before a vote. The same call gives 0 or more once Yes has been
  // pressed, so this value is the one to watch below.
  if (list->get_candidate_rank(manager) != -1) GTEST_SKIP() << "his seat has no vote for this award";
  award_manager->set_manager_choice(manager, p, 1, 0);
  const int32_t award = open_vote(p, manager);
  // The award 1, 0 comes back as the single number 1 << 16, or 65536, which is kept for the direct
  // answer further down.
  ASSERT_EQ(award, 1 << 16);
  ASSERT_EQ(open_person_screen(p, PERSON_VIEW_PROFILE, PERSON_CONTEXT_CLUB, 0, 0), 1);
  draw();
  // The vote button stands where the Action menu would.
  ASSERT_GE(widget(PERSON_VOTE), 0);
  EXPECT_LT(widget_text("Action"), 0);
  // No: nothing cast.
  EXPECT_EQ(command(PERSON_VOTE), SCREEN_REDRAW);
  draw();
  shot("person_actions_vote");
  EXPECT_EQ(command(DIALOG_NO), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_EQ(list->get_candidate_rank(manager), -1);
  // Yes casts it; a second Yes (another machine of the seat) casts nothing more.
  draw();
  EXPECT_EQ(command(PERSON_VOTE), SCREEN_REDRAW);
  draw();
  EXPECT_EQ(command(DIALOG_YES), SCREEN_CLOSE_STACKED);
  close_top();
  EXPECT_GE(list->get_candidate_rank(manager), 0);
  // Answers directly with the award number kept from before, past the button, and must get 0
  // because the vote is already in.
  EXPECT_EQ(answer_vote(p, manager, award, DIALOG_YES), 0);
  draw();
  EXPECT_LT(widget(PERSON_VOTE), 0);
  EXPECT_GE(widget_text("Action"), 0);
}

}  // namespace
