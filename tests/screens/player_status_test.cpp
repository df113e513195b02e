// The status codes of one player as a club's list (C) and a list without a club (N) see
// them, their cells, and the availability test the lists filter with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "comp/fixture.h"
#include "people/player_regen.h"
#include "player_list_fixture.h"
#include "screens/player_availability.h"
#include "support/nation_groups.h"

namespace {

// Built on the player list fixture. The tests act mainly on player 0: fresh() puts him back to a
// neutral state, then injure(), fitness(), retiring() or a change to his contract sets up what is
// asked about. Tables of cases rely on that reset, because their cases run one after another in
// the same world.
class PlayerStatus : public PlayerListTest {
 public:
  // A fresh start for the player: fit, present, no offers, a plain contract with the club.
  STAFF_CONTRACT* fresh() {
    // Making the managers again drops the injury, absence and agreed transfer a previous case
    // left. fit_squad() has to follow the new injury manager, since the fitness states belong to
    // that manager and go with the old one.
    destroy_injury_manager();
    create_injury_manager();
    fit_squad();
    destroy_awol_manager();
    create_awol_manager();
    destroy_transfer_manager();
    create_transfer_manager();
    // Undoes retiring(), which writes both the flags and the age; otherwise the announcement would
    // carry over into the next case.
    staff_runtime_of(p(0)->id)->flags = 0;
    p(0)->age = 25;
    // A loan contract from an earlier set-up would be read in place of the main one. The contract
    // returned is the live record: cases change its fields directly and do not store it again.
    contract_manager->remove_loan_contract(p(0));
    return contract(0);
  }
  void injure(int state) {
    // A second call adjusts the injury already there, so a test can go from light training to out
    // without healing the player first.
    if (!injury_manager->get_current_injury(p(0))) ASSERT_GE(injury_manager->injure_player(30, 0, p(0), nullptr, 0, -1, 0, 0), 0);
    // The manager hands out a const record. Writing through it fixes the dates, so the state does
    // not depend on what injure_player() chose.
    auto* injury = const_cast<CURRENT_INJURY*>(injury_manager->get_current_injury(p(0)));
    injury->date = current_date;
    injury->total_days = 20;
    // Light training begins on this day of the injury. With the injury dated today, 15 of 20 still
    // lies ahead and he is out; 0 is already reached, so he is in light training.
    injury->light_day = state == INJURY_STATE_OUT ? 15 : 0;
    // A failed ASSERT leaves just this helper, not the calling test, but the failure is still
    // recorded.
    ASSERT_EQ(injury_manager->get_injury_state(p(0)), state);
  }
  void fitness(int16_t value) {
    auto* s = const_cast<PERSON_INJURY_STATE*>(injury_manager->person_state(p(0)->id));
    ASSERT_NE(s, nullptr);
    // Dated today, so no days lie between the update and the reading. The values are hundredths of
    // a percent: 6400 is 64 %, and freshness at 10000 is full, leaving fitness to decide the code.
    s->last_update = current_date;
    s->freshness = 10000;
    s->fitness = value;
  }
  void retiring(int16_t age) {
    // The retirement state sits above the low four bits of the flags, hence the shift. The plain
    // assignment clears whatever else was set.
    staff_runtime_of(p(0)->id)->flags = RETIREMENT_ANNOUNCED << 4;
    p(0)->age = age;
  }
  CLUB* other_club() {
    // Takes the first match in database order and answers null when there is none, which the loan
    // test checks before using it.
    for (int32_t i = 0; i < db_club_count; ++i)
      if (&db_clubs[i] != club_ && !is_national_team(&db_clubs[i])) return &db_clubs[i];
    return nullptr;
  }
};

TEST_F(PlayerStatus, TheClubsListAndTheListWithoutAClubTestInTheirOwnOrders) {
  // One set-up with the code expected from each of the two lists. The lambdas capture nothing, so
  // the fixture and the contract are handed to them as arguments.
  struct Case {
    const char* what;
    std::function<void(PlayerStatus&, STAFF_CONTRACT&)> set;
    uint8_t with_club, without_club;
  };
  const std::vector<Case> cases = {
      {"nothing", [](PlayerStatus&, STAFF_CONTRACT&) {}, STATUS_NONE, STATUS_NONE},
      // Injuries come before the listings on a club's list, after them without a club.
      {"injured and listed", [](PlayerStatus& t, STAFF_CONTRACT& c) { t.injure(INJURY_STATE_OUT); c.listing = CONTRACT_LISTED_BY_CLUB; },
       STATUS_INJURED, STATUS_LISTED_BY_CLUB},
      {"doubtful and rolling", [](PlayerStatus& t, STAFF_CONTRACT& c) { t.injure(INJURY_STATE_LIGHT_TRAINING); c.type = CONTRACT_ROLLING; },
       STATUS_DOUBTFUL, STATUS_ROLLING_CONTRACT},
      {"doubtful", [](PlayerStatus& t, STAFF_CONTRACT&) { t.injure(INJURY_STATE_LIGHT_TRAINING); }, STATUS_DOUBTFUL, STATUS_DOUBTFUL},
      {"his own request", [](PlayerStatus&, STAFF_CONTRACT& c) { c.listing = CONTRACT_LISTED_BY_REQUEST; }, STATUS_REQUESTED_LISTING,
       STATUS_REQUESTED_LISTING},
      {"loan listed", [](PlayerStatus&, STAFF_CONTRACT& c) { c.listing = CONTRACT_LISTED_FOR_LOAN; }, STATUS_LOAN_LISTED,
       STATUS_LOAN_LISTED},
      {"rolling", [](PlayerStatus&, STAFF_CONTRACT& c) { c.type = CONTRACT_ROLLING; }, STATUS_ROLLING_CONTRACT,
       STATUS_ROLLING_CONTRACT},
      {"leaves free and unhappy", [](PlayerStatus&, STAFF_CONTRACT& c) { c.bosman = 1; c.grievances = 4; }, STATUS_LEAVING_FREE,
       STATUS_LEAVING_FREE},
      {"unhappy", [](PlayerStatus&, STAFF_CONTRACT& c) { c.grievances = 4; }, STATUS_UNHAPPY, STATUS_UNHAPPY},
      {"no squad status", [](PlayerStatus&, STAFF_CONTRACT& c) { c.status = 0; }, STATUS_NO_SQUAD_STATUS, STATUS_NO_SQUAD_STATUS},
      {"absent", [](PlayerStatus& t, STAFF_CONTRACT&) { awol_manager->go_awol(t.p(0), t.club_, 0); }, STATUS_AWOL, STATUS_NONE},
      {"fitness 64 %", [](PlayerStatus& t, STAFF_CONTRACT&) { t.fitness(6400); }, STATUS_TIRED, STATUS_NONE},
      {"fitness 65 %", [](PlayerStatus& t, STAFF_CONTRACT&) { t.fitness(6500); }, STATUS_NONE, STATUS_NONE},
      {"agreed transfer and listed",
       [](PlayerStatus& t, STAFF_CONTRACT& c) {
         // Both conditions hold at once here, which shows that an agreed transfer comes before a
         // listing with a club and without one.
         c.listing = CONTRACT_LISTED_BY_CLUB;
         const NationGroups groups;
         ASSERT_EQ(transfer_manager->arrange_future_transfer(t.p(0), t.other_club(), current_date.add_days(30), 1000, 100, 2), 1);
       },
       STATUS_TRANSFER_AGREED, STATUS_TRANSFER_AGREED},
      // The age condition is the club list's only.
      {"retiring at 29", [](PlayerStatus& t, STAFF_CONTRACT&) { t.retiring(29); }, STATUS_NONE, STATUS_RETIRING},
      {"retiring at 31 and unhappy", [](PlayerStatus& t, STAFF_CONTRACT& c) { t.retiring(31); c.grievances = 1; }, STATUS_RETIRING,
       STATUS_RETIRING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The reset comes before the set-up of each case, and both lists are then asked about the same
    // unchanged state, so a difference in the answers comes from the club argument alone.
    STAFF_CONTRACT* contract = fresh();
    c.set(*this, *contract);
    EXPECT_EQ(player_status_code(p(0), club_, nullptr), c.with_club);
    EXPECT_EQ(player_status_code(p(0), nullptr, nullptr), c.without_club);
  }
}

TEST_F(PlayerStatus, ANationalTeamsListShowsNoMarketContractOrAbsenceCodes) {
  // The team is found through the club's own nation.
  CLUB* team = club_at(first_national_team_index(club_->nation));
  ASSERT_NE(team, nullptr);
  STAFF_CONTRACT* c = fresh();
  c->listing = CONTRACT_LISTED_BY_CLUB;
  c->type = CONTRACT_ROLLING;
  awol_manager->go_awol(p(0), club_, 0);
  // Listing, rolling contract and absence are all set, yet the national list shows none. The next
  // line proves that they are really there: the club's list answers with the absence, which comes
  // before the other two.
  EXPECT_EQ(player_status_code(p(0), team, nullptr), STATUS_NONE);
  EXPECT_EQ(player_status_code(p(0), club_, nullptr), STATUS_AWOL);
  // Injuries do concern a national team, so this code appears although the market and contract
  // ones stay hidden.
  injure(INJURY_STATE_OUT);
  EXPECT_EQ(player_status_code(p(0), team, nullptr), STATUS_INJURED);
}

TEST_F(PlayerStatus, APlayerOnLoanIsJudgedByHisLoanContract) {
  CLUB* parent = other_club();
  ASSERT_NE(parent, nullptr);
  STAFF_CONTRACT* main = fresh();
  // The main contract moves to the lending club and becomes rolling, which marks it: wherever
  // STATUS_ROLLING_CONTRACT comes back, the main contract was read and not the loan.
  main->club = parent->id;
  main->type = CONTRACT_ROLLING;
  STAFF_CONTRACT loan = *main;
  loan.club = club_->id;
  loan.type = CONTRACT_LOAN;
  // The squad status is kept in the upper four bits. It must not be zero, or the borrowing club's
  // list would answer STATUS_NO_SQUAD_STATUS instead of none.
  loan.status = static_cast<uint8_t>(SQUAD_STATUS_ROTATION << 4);
  // With true as the last argument the contract is stored as the loan beside the main one, which
  // stays in force for the lending club and for a list without a club.
  ASSERT_NE(contract_manager->set_contract(p(0), loan, true), nullptr);
  EXPECT_EQ(player_status_code(p(0), club_, nullptr), STATUS_NONE);
  EXPECT_EQ(player_status_code(p(0), parent, nullptr), STATUS_ROLLING_CONTRACT);
  EXPECT_EQ(player_status_code(p(0), nullptr, nullptr), STATUS_ROLLING_CONTRACT);
  // The club that lent him out cannot play him.
  FIXTURE match{};
  // With -1 the fixture belongs to no competition, so the answers below turn on the two contracts.
  match.comp_id = -1;
  EXPECT_EQ(is_player_available_for_fixture(p(0), &match, parent, &current_date), 0);
  EXPECT_EQ(is_player_available_for_fixture(p(0), &match, club_, &current_date), 1);
}

TEST_F(PlayerStatus, AvailabilityNeedsAPersonAClubAndADateOnlyWithAFixture) {
  fresh();
  FIXTURE match{};
  match.comp_id = -1;
  EXPECT_EQ(is_player_available_for_fixture(nullptr, &match, club_, &current_date), 0);
  // Without a fixture the missing club and date do not matter and the answer is 1. Once a fixture
  // is given, leaving out either of them gives 0, as the next two lines show.
  EXPECT_EQ(is_player_available_for_fixture(p(0), nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(is_player_available_for_fixture(p(0), &match, nullptr, &current_date), 0);
  EXPECT_EQ(is_player_available_for_fixture(p(0), &match, club_, nullptr), 0);
  EXPECT_EQ(is_player_available_for_fixture(p(0), &match, club_, &current_date), 1);
  // Light training does not rule a player out of a match. The second injure() call turns the same
  // injury into one that does.
  injure(INJURY_STATE_LIGHT_TRAINING);
  EXPECT_EQ(is_player_available_for_fixture(p(0), &match, club_, &current_date), 1);
  injure(INJURY_STATE_OUT);
  EXPECT_EQ(is_player_available_for_fixture(p(0), &match, club_, &current_date), 0);
  // The list's availability filter asks the same.
  const uint32_t only_available = (LIST_FILTER_ADD_TO_BID & ~LIST_FILTER_ALL_AVAILABILITY) | LIST_FILTER_AVAILABLE;
  // The filter is the add-to-bid one with its availability bits swapped for LIST_FILTER_AVAILABLE.
  // Given the same match, the list drops the injured player 0 and keeps the rest, which makes
  // kSquad - 1.
  ASSERT_EQ(build_player_list(club_, 0, LIST_SORT_NAME, 1, 6, 255, 255, only_available, &list_, &match, 0, nullptr, 0), 1);
  for (const int32_t person : player_list_people(list_)) EXPECT_NE(person, id(0));
  EXPECT_EQ(list_.count, kSquad - 1);
}

TEST_F(PlayerStatus, EachCodeHasItsText) {
  // Some texts end in a blank, as "Ret " does, and the comparison includes it. Codes 21 and 25
  // have an empty text.
  const std::vector<std::pair<uint8_t, const char*>> texts = {
      {1, "Wpm"}, {2, "Cup"}, {3, "Ine"}, {4, "Int"}, {5, "Sus"}, {6, "Inj"}, {7, "Fgn"}, {8, "Inj"}, {9, "Fgn"}, {10, "Yel"},
      {11, "Bid"}, {12, "Wnt"}, {13, "Req"}, {14, "Lst"}, {15, "Loa"}, {16, "Ctr"}, {17, "Ret "}, {18, "Bos "},
      {19, "Unh "}, {20, "Fut "}, {21, ""}, {22, "Tir "}, {23, "Sct"}, {24, "Trn"}, {25, ""}};
  for (const auto& [code, text] : texts) {
    // Starting from "?" shows that the buffer is written even for the codes whose text is empty.
    char out[16] = "?";
    player_status_text(code, nullptr, out, sizeof out);
    EXPECT_STREQ(out, text) << int{code};
  }
  char out[16] = "?";
  // A caller's own text may carry a comment in angle brackets; what is shown ends before the
  // bracket. The whole format is longer than the 16 bytes of the buffer.
  player_status_text(STATUS_INTERNATIONAL, "Int<%s - COMMENT - on international duty>", out, sizeof out);
  EXPECT_STREQ(out, "Int");
}

TEST_F(PlayerStatus, TheCellsColoursAndLinksFollowTheCode) {
  struct Case {
    const char* what;
    std::function<void(PlayerStatus&, STAFF_CONTRACT&)> set;
    uint32_t face, ink;
    int32_t action;
  };
  const std::vector<Case> cases = {
      {"injured", [](PlayerStatus& t, STAFF_CONTRACT&) { t.injure(INJURY_STATE_OUT); }, 0x800000, 0xF0F0F0, 2008},
      {"doubtful", [](PlayerStatus& t, STAFF_CONTRACT&) { t.injure(INJURY_STATE_LIGHT_TRAINING); }, 0x804000, 0xF0F0F0, 2008},
      {"tired", [](PlayerStatus& t, STAFF_CONTRACT&) { t.fitness(5000); }, 0x804000, 0xF0F0F0, 2008},
      {"rolling", [](PlayerStatus&, STAFF_CONTRACT& c) { c.type = CONTRACT_ROLLING; }, 0x404040, 0xFFFF00, 2010},
      {"listed", [](PlayerStatus&, STAFF_CONTRACT& c) { c.listing = CONTRACT_LISTED_BY_CLUB; }, 0x404040, 0xFFFF00, 2011},
      {"nothing", [](PlayerStatus&, STAFF_CONTRACT&) {}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    STAFF_CONTRACT* contract = fresh();
    c.set(*this, *contract);
    const PLAYER_STATUS_CELL cell = player_status_cell(p(0), club_, nullptr);
    EXPECT_EQ(cell.face, c.face);
    EXPECT_EQ(cell.ink, c.ink);
    EXPECT_EQ(cell.action, c.action);
    // The player's id is in the cell even when he has no code, while text and action go together:
    // both are present or both are absent.
    EXPECT_EQ(cell.value, id(0));
    EXPECT_EQ(cell.text[0] == '\0', c.action == 0);
  }
}

TEST_F(PlayerStatus, NoPersonIsReported) {
  // The recorder has to exist before the call to catch the message box that a null person raises.
  BoxRecorder boxes;
  EXPECT_EQ(player_status_code(nullptr, club_, nullptr), 0);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(PlayerStatus, TheStatusSortOrdersByCodeThenName) {
  // Every player gets a contract first, so a missing one cannot put somebody else at the head of
  // the order.
  for (int i = 0; i < kSquad; ++i) contract(i);
  contract_manager->get_contract(p(2))->type = CONTRACT_ROLLING;  // 16
  contract_manager->get_contract(p(4))->listing = CONTRACT_LISTED_BY_CLUB;  // 14
  // built() gives squad positions in list order. Code 14 sorts before 16, so player 4 comes before
  // player 2, and everyone without a status follows them.
  const std::vector<int> order = built(LIST_SORT_STATUS);
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kSquad));
  EXPECT_EQ(order[0], 4);
  EXPECT_EQ(order[1], 2);
}

// The people generated to fill a squad carry no contract, listing or retirement: they show
// none of those codes, and the lists can leave them out.
TEST_F(PlayerStatus, AGeneratedPlayerShowsNoMarketOrContractCodes) {
  // The generated person is written into the spare records behind the counted ones, so there must
  // be room in both arrays.
  ASSERT_GT(db_staff_headroom, 0);
  ASSERT_GT(db_player_headroom, 0);
  STAFF& generated = db_staff[db_staff_count];
  generated = *p(0);
  // The copy needs its own id and its own player record, or lookups through it would end at player
  // 0. The database counts are not raised, and the two assertions confirm that the copy does not
  // pass as a real person.
  generated.id = db_staff_count;
  generated.player_data = db_player_count;
  db_players[db_player_count] = *player_at(p(0)->player_data);
  db_players[db_player_count].id = db_player_count;
  ASSERT_FALSE(is_real_person(&generated));
  ASSERT_TRUE(is_real_person(p(0)));
  STAFF_CONTRACT* c = fresh();
  c->listing = CONTRACT_LISTED_BY_CLUB;
  // At 31 he meets the club list's age condition too, but the listing comes before retirement, so
  // the real player shows STATUS_LISTED_BY_CLUB.
  retiring(31);
  EXPECT_EQ(player_status_code(p(0), club_, nullptr), STATUS_LISTED_BY_CLUB);
  EXPECT_EQ(player_status_code(&generated, club_, nullptr), STATUS_NONE);
  EXPECT_EQ(player_status_code(&generated, nullptr, nullptr), STATUS_NONE);
  // Listed with the rest, left out by the real-players filter, and never listed from
  // another club's reserve side.
  club_->squad[kSquad] = generated.id;
  // The generated player sits in the slot just behind the squad: kSquad + 1 without a filter,
  // kSquad with the real-players filter. Moved to the reserves, he drops out even without the
  // filter.
  EXPECT_EQ(built(LIST_SORT_NAME).size(), static_cast<std::size_t>(kSquad + 1));
  EXPECT_EQ(built(LIST_SORT_NAME, LIST_FILTER_REAL_PLAYERS).size(), static_cast<std::size_t>(kSquad));
  generated.squad_flags = SQUAD_RESERVES;
  EXPECT_EQ(built(LIST_SORT_NAME).size(), static_cast<std::size_t>(kSquad));
  // The slot is emptied again so that the club's squad does not go on pointing at a record outside
  // the counted staff.
  club_->squad[kSquad] = NO_LINK;
  clear_reserved_people();
}

}  // namespace
