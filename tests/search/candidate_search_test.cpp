// A computer club's search of the need lists for its slots' candidates, and the players
// offered to the clubs from outside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "club/finance.h"
#include "database/clubs_jobs.h"
#include "database/staff_contract.h"
#include "shortlist_world.h"
#include "match/injury_manager.h"
#include "people/human_manager.h"
#include "people/player_regen.h"
#include "people/scout_manager.h"
#include "platform/textutil.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "transfer/rules_world.h"

namespace {
class CandidateSearchTest : public ShortlistWorld {
 protected:
  static constexpr int kForward = 0x240;  // a centre forward's slot
  static constexpr int kFirst = 1;  // the forward without a club

  void SetUp() override {
    ShortlistWorld::SetUp();
    club(kSeller)->reputation = 1500;  // a small club his players would leave
    forward(kFirst);
    list = SHORTLIST_MANAGER();
    list.set_club_state(club(kBuyer), 1);
    t = list.table(club(kBuyer));
  }
  void forward(int i) { make_free_forward(i); }
  // The club's first slot searched afresh over rebuilt lists.
  SHORTLIST_ENTRY* search(int role = 2, int32_t budget = 5000000, int32_t target = 0) {
    list.build_need_lists();
    list.refresh_need_lists();
    SHORTLIST_ENTRY& e = t[0];
    e.kind = JOB_PLAYER;
    e.position = kForward;
    e.flags = static_cast<uint8_t>(role << 1);
    e.target_value = target;
    e.budget = budget;
    e.priority = 0;
    e.candidate = e.offer = e.incumbent = -1;
    list.find_candidates(club(kBuyer), &e, nullptr);
    return &e;
  }
  void sign(int p, int c, int status, int days_ago) {
    RulesWorld::sign(p, c);
    STAFF_CONTRACT* k = contract_manager->get_contract(person(p));
    set_squad_status(*k, status);
    k->end = current_date.add_days(1500);
    person(p)->club = c;
    person(p)->club_job_date = current_date.subtract_days(static_cast<int16_t>(days_ago));
  }
  void pursuers(int p, int n) {
    for (int c = 0; c < n; ++c) list.add_pursuit(person(p), &db_clubs[kClubs + c]);  // computer-run national sides
  }
  SHORTLIST_MANAGER list;
  SHORTLIST_ENTRY* t = nullptr;
};

// Each case changes one thing of the only forward the lists hold; the slot, of role 2
// unless given, has a target of 0 and a budget of 5,000,000.
TEST_F(CandidateSearchTest, TheSearchPassesOverTheCrowdedTheSettledAndTheOutOfReach) {
  struct Case {
    const char* what;
    std::function<void()> change;
    int role;
    int32_t budget;
    bool found;
  };
  const Case cases[] = {
      {"a free forward", [] {}, 2, 5000000, true},
      {"nine pursuers", [this] { pursuers(kFirst, 9); }, 2, 5000000, true},
      {"ten pursuers", [this] { pursuers(kFirst, 10); }, 2, 5000000, false},
      {"pursued by the club already",
       [this] { list.add_pursuit(person(kFirst), club(kBuyer)); }, 2, 5000000, false},
      {"joined 199 days ago", [this] { sign(kFirst, kSeller, SQUAD_STATUS_FIRST_TEAM, 199); }, 2,
       5000000, false},
      {"joined 200 days ago", [this] { sign(kFirst, kSeller, SQUAD_STATUS_FIRST_TEAM, 200); }, 2,
       5000000, true},
      {"joined 199 days ago, not needed",
       [this] { sign(kFirst, kSeller, SQUAD_STATUS_NOT_NEEDED, 199); }, 2, 5000000, true},
      {"joined 199 days ago, with a grievance",
       [this] {
         sign(kFirst, kSeller, SQUAD_STATUS_FIRST_TEAM, 199);
         contract_manager->get_contract(person(kFirst))->grievances = 0x2;
       },
       2, 5000000, true},
      {"the club's own", [this] { sign(kFirst, kBuyer, SQUAD_STATUS_BACKUP, 900); }, 2, 5000000,
       false},
      {"retiring", [this] { PLAYER_REGEN::set_retirement_state(person(kFirst), RETIREMENT_ANNOUNCED); },
       2, 5000000, false},
      {"a prospect slot at 23", [this] { person(kFirst)->age = 23; }, 5, 5000000, true},
      {"a prospect slot at 24", [] {}, 5, 5000000, false},
      // Funds 0: a free player's price key is 0, a contracted one's his value.
      {"no budget, free", [] {}, 2, 0, true},
      {"no budget, priced",
       [this] {
         sign(kFirst, kSeller, SQUAD_STATUS_FIRST_TEAM, 900);
         person(kFirst)->value = 1;
       },
       2, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    c.change();
    const SHORTLIST_ENTRY* e = search(c.role, c.budget);
    EXPECT_EQ(+e->candidate, c.found ? kFirst : -1);
    EXPECT_EQ(list.is_pursuing(person(kFirst), club(kBuyer)), c.found || std::string(c.what) == "pursued by the club already");
  }
}

TEST_F(CandidateSearchTest, AFirstTeamSlotFindingNobodyInTheLoanSeasonTurnsToLoansAndStaysSo) {
  db_nations[idx::ENGLAND].activity = NATION_SELECTED;
  player(kFirst)->attacker = 1;  // nobody to be found
  for (const int32_t budget : {40000, 5000000}) {
    const SHORTLIST_ENTRY* e = search(2, budget, 100000);
    EXPECT_EQ(+e->candidate, -1) << budget;
    // Below 50,000, or a priority above the target's share, the slot looks for a loan.
    EXPECT_EQ(e->flags & 1, budget < 50000 ? 1 : 0) << budget;
  }
  t[0].flags = 1 | (2 << 1);
  list.find_candidates(club(kBuyer), &t[0], nullptr);
  EXPECT_EQ(t[0].flags & 1, 1) << "a loan target without a candidate keeps its flag";
}

TEST_F(CandidateSearchTest, ADrawOfTheTipOffComesOnlyFromAPositiveRange) {
  // A forward out for most of a century, let through by a standard far below zero: his
  // injury takes his value below zero, and with it the tip-off's range.
  create_injury_manager();
  const CURRENT_INJURY* injury = nullptr;
  for (int type = 1; type < 100 && !injury; ++type) {
    injury_manager->injure_player(type, 0, person(kFirst), nullptr, 0, -1, 0, 0);
    injury = injury_manager->get_current_injury(person(kFirst));
  }
  ASSERT_TRUE(injury);
  const_cast<CURRENT_INJURY*>(injury)->days_left = 30000;
  RANDOM_SCRIPT script;
  set_random_script(&script);
  const SHORTLIST_ENTRY* e = search(2, 5000000, -2000000000);
  set_random_script(nullptr);
  destroy_injury_manager();
  ASSERT_EQ(+e->candidate, kFirst);
  for (const RANDOM_DRAW& d : script.log) EXPECT_GT(d.range, 0);
}

// Clubs in reputation order, each but the last with a fresh active table.
class SpreadInterestTest : public CandidateSearchTest {
 protected:
  void SetUp() override {
    CandidateSearchTest::SetUp();
    saved_order = club_order;
    club_order = {0, 1, 2, 3, 4, 5};
    ASSERT_TRUE(create_human_manager());
    create_scout_manager();
  }
  void TearDown() override {
    club_order = saved_order;
    destroy_scout_manager();
    destroy_human_manager();
    CandidateSearchTest::TearDown();
  }
  std::vector<int32_t> saved_order;
};

TEST_F(SpreadInterestTest, TheWalkStopsOnceFiveClubsPursueHimAndPassesOverTheSettled) {
  struct Case {
    int pursuers;
    int joined_days_ago;  // -1 no club
    int walked;
  };
  const Case cases[] = {{5, -1, 0}, {4, -1, 6}, {0, 199, 0}, {0, 200, 6}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    pursuers(kFirst, c.pursuers);
    if (c.joined_days_ago >= 0) sign(kFirst, kSeller, SQUAD_STATUS_FIRST_TEAM, c.joined_days_ago);
    EXPECT_EQ(list.spread_interest(person(kFirst), 1), c.walked) << c.pursuers << " " << c.joined_days_ago;
  }
}

// A human manager on holiday who lets the computer deal only for players his scouts know:
// they know a player the club has asked to be scouted.
TEST_F(SpreadInterestTest, AnAwayManagersClubWantsOnlyThosehisScoutsKnow) {
  STAFF* seat = person(kPeople - 1);
  seat->seat_state = SEAT_ACTIVE;
  seat->club = kBuyer;
  club(kBuyer)->manager = seat->id;
  human_manager->set_on_holiday(1, seat);
  list.set_squad_urgency(club(kBuyer), 0);
  list.add_pursuit(person(kFirst), club(kBuyer));
  struct Case {
    int setting;
    bool scouted;
    int wants;
  };
  const Case cases[] = {{0, false, 1}, {1, true, 0}, {2, false, 0}, {2, true, 1}};
  for (const Case& c : cases) {
    human_manager->set_holiday_setting(4, static_cast<uint8_t>(c.setting), seat);
    scout_manager->remove_scout_request(person(kFirst), club(kBuyer));
    if (c.scouted) scout_manager->add_scout_request(person(kFirst), club(kBuyer));
    EXPECT_EQ(list.club_wants_player(person(kFirst), club(kBuyer), 0xFFFF), c.wants) << c.setting << c.scouted;
  }
  human_manager->set_on_holiday(0, seat);
  EXPECT_EQ(list.club_wants_player(person(kFirst), club(kBuyer), 0xFFFF), 0) << "a manager at work deals himself";
}

// A player offered to the club: the first open player slot of a fresh table whose
// position lies within his takes him.
TEST_F(CandidateSearchTest, AnOfferedPlayerFillsAnOpenSlotOfHisPosition) {
  struct Case {
    const char* what;
    int position;
    int wait_days;  // the slot's wait-until date from today
    uint8_t flags;
    int age;        // the table's
    int wants;
  };
  const Case cases[] = {
      {"his position", kForward, -1, 2 << 1, 0, 1},
      {"a forward's role alone", 0x40, -1, 2 << 1, 0, 1},
      {"a midfielder's", 0x210, -1, 2 << 1, 0, 0},
      {"no position", 0, -1, 2 << 1, 0, 0},
      {"waiting until today", kForward, 0, 2 << 1, 0, 0},
      {"a loan target", kForward, -1, 1 | (2 << 1), 0, 0},
      {"a stale table", kForward, -1, 2 << 1, 100, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    SetUp();
    SHORTLIST_ENTRY& e = t[0];
    e.position = static_cast<uint16_t>(c.position);
    e.flags = c.flags;
    e.budget = 5000000;
    e.wait_until = current_date.add_days(static_cast<int16_t>(c.wait_days));
    list.set_squad_urgency(club(kBuyer), c.age);
    EXPECT_EQ(list.club_wants_player(person(kFirst), club(kBuyer), 0x240), c.wants);
    EXPECT_EQ(+e.candidate, c.wants ? kFirst : -1);
    EXPECT_EQ(list.is_pursuing(person(kFirst), club(kBuyer)), c.wants == 1);
  }
}

TEST_F(CandidateSearchTest, TheFeeGuideFollowsTheClubsReputationForRolesFourToSix) {
  const int32_t wanted[] = {-1, -1, -1, -1, 6000 * 330, 6000 * 550, 6000 * 110, -1};
  for (int role = 0; role <= 7; ++role)
    EXPECT_EQ(SHORTLIST_MANAGER::role_fee_guide(club(kBuyer), person(kFirst), role), wanted[role]) << role;
  person(kFirst)->player_data = NO_LINK;
  EXPECT_EQ(SHORTLIST_MANAGER::role_fee_guide(club(kBuyer), person(kFirst), 5), -1) << "without playing data";
}
}  // namespace
