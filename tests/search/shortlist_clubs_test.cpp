// The shortlists at the clubs: the need lists and their keys, the new game's wages, the
// role a club sees for a person, rival bids and a club's rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "contracts/terms_world.h"
#include "database/staff_contract.h"
#include "search/shortlist_entry.h"
#include "search/shortlist_manager.h"
#include "state/game_globals.h"
#include "support/boxes.h"

namespace {
// Checks how the shortlist manager sorts people into need lists and how the clubs' tables of
// candidates follow the pursuits. Each test has a fresh manager. Need lists are first built and
// then refreshed, which gives them their final keys and order. For the tables, pursue() records a
// person and club pair, makes the club's table usable and puts the person in a slot; the test then
// edits that slot through the returned pointer and calls the method under test. The global club
// order is empty throughout, so no club counts as being in a running division.
class ShortlistClubsTest : public TermsWorld {
 protected:
  static constexpr int kSeat = kPeople - HUMAN_SEATS;  // people from here on are the seats
  void SetUp() override {
    TermsWorld::SetUp();
    // club_order is a global, so it is kept here and put back in TearDown before the base class
    // takes its world down.
    saved_order_ = club_order;
    club_order.clear();
  }
  void TearDown() override {
    club_order = saved_order_;
    TermsWorld::TearDown();
  }
  // The people come in list order, so comparing with a vector checks the sorting as well as the
  // membership. by_contentment 0 reads the list keyed by price, 1 the one keyed by contentment.
  std::vector<int32_t> members(int group, int by_contentment) {
    std::vector<int32_t> out;
    for (const NEED_LIST_ENTRY& e : list.need_list(group, by_contentment)) out.push_back(e.person);
    return out;
  }
  int32_t key_of(int group, int by_contentment, int person) {
    for (const NEED_LIST_ENTRY& e : list.need_list(group, by_contentment))
      if (e.person == person) return e.key;
    // Stands for a person who is not in the list. Real keys go below zero too, such as -1000 for a
    // loan-listed player, so 0 or -1 would not do.
    return INT32_MIN;
  }
  STAFF_CONTRACT* contract(int p, int c) { return contract_manager->add_contract(person(p), club(c), 1000); }
  // The club's first player slot with the person as candidate, its table fresh and rich.
  SHORTLIST_ENTRY* pursue(int c, int p, int slot = 3) {
    // The pair and the slot are separate records. The rival walk goes along the pairs and then
    // looks for the slot, so both are needed.
    list.add_pursuit(person(p), club(c));
    list.set_squad_urgency(club(c), 0);
    list.set_club_state(club(c), 1);
    SHORTLIST_ENTRY* t = list.table(club(c));
    // The club's budget is kept in the first entry. 1 << 30 is far above any value given in these
    // tests, so no club drops out for lack of money.
    t[0].budget = 1 << 30;
    t[slot].candidate = p;
    return &t[slot];
  }
  SHORTLIST_MANAGER list;
  std::vector<int32_t> saved_order_;
};

TEST_F(ShortlistClubsTest, NeedGroupsFollowThePositionsPlayedWell) {
  struct Case {
    // Pointers to members let one table name the rating that each case raises.
    uint8_t PLAYER::*role;
    uint8_t PLAYER::*side;  // none: the role alone
    int group;
  };
  const Case cases[] = {
      {&PLAYER::goalkeeper, nullptr, 0},
      {&PLAYER::sweeper, &PLAYER::centre, 1},
      {&PLAYER::defender, &PLAYER::left_side, 2},
      {&PLAYER::defender, &PLAYER::right_side, 3},
      {&PLAYER::defender, &PLAYER::centre, 4},
      {&PLAYER::wing_back, &PLAYER::left_side, 5},
      {&PLAYER::defensive_midfielder, &PLAYER::centre, 6},
      {&PLAYER::wing_back, &PLAYER::right_side, 7},
      {&PLAYER::midfielder, &PLAYER::left_side, 8},
      {&PLAYER::midfielder, &PLAYER::centre, 9},
      {&PLAYER::midfielder, &PLAYER::right_side, 10},
      {&PLAYER::attacking_midfielder, &PLAYER::left_side, 11},
      {&PLAYER::attacking_midfielder, &PLAYER::centre, 12},
      {&PLAYER::attacking_midfielder, &PLAYER::right_side, 13},
      {&PLAYER::attacker, nullptr, 14},
  };
  for (const Case& t : cases) {
    *player(1) = PLAYER{};
    player(1)->*t.role = 15;
    if (t.side) player(1)->*t.side = 14;
    // With the role at 15 and the side at 14 only the two groups without a side, 0 and 14, may
    // accept him. One more point on the side lets him in below, so 15 is the lowest rating that
    // counts.
    EXPECT_EQ(t.side == nullptr, SHORTLIST_MANAGER::is_in_need_list(person(1), t.group)) << t.group;
    if (t.side) player(1)->*t.side = 15;
    // Stops before the last group, the staff, which goes by other data. Each case must match its
    // own playing group and no other.
    for (int g = 0; g < NEED_GROUPS - 1; ++g) EXPECT_EQ(SHORTLIST_MANAGER::is_in_need_list(person(1), g), g == t.group) << t.group << ' ' << g;
  }
  // Staff: non-playing data, no seat, and no playing job at a human's club.
  EXPECT_TRUE(SHORTLIST_MANAGER::is_in_need_list(person(1), 15));
  EXPECT_FALSE(SHORTLIST_MANAGER::is_in_need_list(person(kSeat), 15));
  person(2)->non_player_data = NO_LINK;
  EXPECT_FALSE(SHORTLIST_MANAGER::is_in_need_list(person(2), 15));
  person(2)->player_data = NO_LINK;
  EXPECT_FALSE(SHORTLIST_MANAGER::is_in_need_list(person(2), 14));
  person(3)->club = 2;
  person(3)->club_job = 15;
  // Job 15 alone does not keep him out. The next three lines make club 2 a human's, and only then
  // does the same person leave the staff group.
  EXPECT_TRUE(SHORTLIST_MANAGER::is_in_need_list(person(3), 15));
  person(kSeat)->seat_state = SEAT_ACTIVE;
  person(kSeat)->club = 2;
  club(2)->manager = kSeat;
  EXPECT_FALSE(SHORTLIST_MANAGER::is_in_need_list(person(3), 15));
  BoxRecorder boxes;
  // 16 is one past the last group: the answer is false and an error box is raised.
  EXPECT_FALSE(SHORTLIST_MANAGER::is_in_need_list(person(1), 16));
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(ShortlistClubsTest, NeedListsHoldTheirMembersKeyedAndSorted) {
  // Forwards 1..5: 1 without a contract, 2 in his renewal window, 3 content, 4 loan
  // listed, 5 listed by his club; a seat that plays forward stays out.
  for (const int p : {1, 2, 3, 4, 5, kSeat + 1}) player(p)->attacker = 18;
  for (int p = 1; p <= 5; ++p) person(p)->value = 1000 * p;
  club(1)->reputation = 6500;  // no running division, but of note
  for (int p = 2; p <= 5; ++p) {
    person(p)->club = 1;
    STAFF_CONTRACT* c = contract(p, 1);
    ASSERT_NE(c, nullptr);
    // 20 days from now lies inside the renewal window, 2000 days well outside it.
    c->end = current_date.add_days(p == 2 ? 20 : 2000);
    c->happiness = static_cast<int8_t>(10 * p);
    c->listing = p == 4 ? CONTRACT_LISTED_FOR_LOAN : p == 5 ? CONTRACT_LISTED_BY_CLUB : 0;
  }
  person(3)->nationality = NO_LINK;
  list.build_need_lists();
  const int32_t given = person(3)->nationality;
  ASSERT_GE(given, 0);
  ASSERT_LT(given, kNations);
  // The second build must not draw again: a nationality is only given where there is none.
  list.build_need_lists();
  EXPECT_EQ(+person(3)->nationality, given) << "a nation is given once";
  EXPECT_EQ(members(14, 0), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // Building fills both lists in the same order and does not yet sort by contentment. Person 1
  // stands first although his key of 100 is above the 30 of person 3.
  EXPECT_EQ(members(14, 1), members(14, 0));
  EXPECT_EQ(list.need_capacity(), kSeat);  // every non-seat has staff data
  EXPECT_EQ(key_of(14, 1, 1), 100);        // no contract: content
  EXPECT_EQ(key_of(14, 1, 3), 30);

  list.refresh_need_lists();
  struct Case {
    int person;
    int32_t price, contentment;
  };
  // Being without a contract or near its end makes the price 0. A loan listing gives the lowest
  // contentment, while no contract or a listing by the club gives 2000. Otherwise the keys are the
  // value and the contract's happiness, as with 3000 and 30 for person 3.
  for (const Case& t : {Case{1, 0, 2000}, Case{2, 0, 20}, Case{3, 3000, 30}, Case{4, 4000, -1000}, Case{5, 5000, 2000}}) {
    EXPECT_EQ(key_of(14, 0, t.person), t.price) << t.person;
    EXPECT_EQ(key_of(14, 1, t.person), t.contentment) << t.person;
  }
  EXPECT_EQ(members(14, 0), (std::vector<int32_t>{1, 2, 3, 4, 5}));
  // Ascending by key: -1000, 20, 30 and then 2000 twice, where person 1 stays ahead of person 5.
  EXPECT_EQ(members(14, 1), (std::vector<int32_t>{4, 2, 3, 1, 5}));
  EXPECT_EQ(key_of(15, 0, 5), 5000);

  // A human's listed player comes cheaper, to a third of his value at most; nobody of
  // note: all restless.
  person(kSeat)->seat_state = SEAT_ACTIVE;
  person(kSeat)->club = 1;
  club(1)->manager = kSeat;
  club(1)->reputation = 5000;
  person(5)->value = 1800000;
  list.refresh_need_lists();
  // 600000 is a third of 1800000, the lowest the price may fall. At a value of 3000000 the price
  // is 1500000, a half, so the reduction is no fixed share of the value.
  EXPECT_EQ(key_of(14, 0, 5), 600000);
  person(5)->value = 3000000;
  list.refresh_need_lists();
  EXPECT_EQ(key_of(14, 0, 5), 1500000);
  EXPECT_EQ(key_of(14, 1, 3), 2000);
  EXPECT_EQ(key_of(14, 1, 4), 2000);
}

TEST_F(ShortlistClubsTest, ForeignWagesAreHeldToTheNationsCaps) {
  struct Case {
    // A pointer, so the index is read when the case runs.
    const int32_t* nation;
    uint8_t status;
    int32_t wage, capped;
  };
  // Lends Brazil's index to Portugal, so that a nation of this small world goes through the
  // Portuguese rule. Setting it to -1 later sends the same nation through the general one.
  idx::PORTUGAL = idx::BRAZIL;
  const Case cases[] = {
      {&idx::GERMANY, CLUB_PROFESSIONAL, 30000, 22500},  {&idx::GERMANY, CLUB_PROFESSIONAL, 20000, 20000},
      {&idx::WALES, CLUB_PROFESSIONAL, 1200, 350},       {&idx::WALES, CLUB_AMATEUR, 1100, 250},
      {&idx::DENMARK, CLUB_PROFESSIONAL, 1350, 450},      {&idx::NORWAY, 2, 1250, 350},
      {&idx::ENGLAND, CLUB_PROFESSIONAL, 90000, 90000},  {&idx::SPAIN, CLUB_PROFESSIONAL, 90000, 90000},
      {&idx::ITALY, CLUB_PROFESSIONAL, 90000, 90000},    {&idx::PORTUGAL, CLUB_PROFESSIONAL, 1500, 700},
      {&idx::PORTUGAL, CLUB_PROFESSIONAL, 10, 569},      // raised to 5 x (6000 / 500 + 1)^2 first
      {&idx::PORTUGAL, 2, 10, 369},
  };
  // The reputation sets the lowest wage for Portugal: 6000 / 500 + 1 is 13, and 5 x 13 x 13 is
  // 845. A fifth of that is 169, which gives 569 for a professional club and 369 for status 2,
  // just as 1500 gives 300 + 400 = 700.
  club(1)->reputation = 6000;
  for (const Case& t : cases) {
    club(1)->nation = *t.nation;
    club(1)->status = t.status;
    EXPECT_EQ(SHORTLIST_MANAGER::cap_foreign_wage(club(1), t.wage), t.capped) << *t.nation << ' ' << t.wage;
  }
  idx::PORTUGAL = -1;
  club(1)->nation = idx::BRAZIL;  // any other nation
  EXPECT_EQ(SHORTLIST_MANAGER::cap_foreign_wage(club(1), 45000), 30000);

  // The new game: an unset wage is given, and a foreigner's is capped; the values follow.
  club(1)->nation = idx::GERMANY;
  club(1)->status = CLUB_PROFESSIONAL;
  for (const int p : {1, 2}) {
    person(p)->club = 1;
    person(p)->club_job = 11;
    person(p)->nationality = p == 1 ? idx::GERMANY : idx::WALES;
    ASSERT_NE(contract(p, 1), nullptr);
  }
  contract_manager->get_contract(person(1))->wage = -1;
  contract_manager->get_contract(person(2))->wage = 40000;
  // A negative value cannot be a result, so finding 0 or more afterwards shows that the values
  // were worked out again.
  person(1)->value = person(2)->value = -5;
  list.create_shortlists();
  EXPECT_GT(+contract_manager->get_contract(person(1))->wage, 0);
  // The German cap keeps 20000 and a quarter of the rest: 20000 + 20000 / 4 = 25000. The same sum
  // turns 30000 into 22500 in the table above.
  EXPECT_EQ(+contract_manager->get_contract(person(2))->wage, 25000);
  EXPECT_GE(+person(1)->value, 0);
  EXPECT_GE(+person(2)->value, 0);
}

TEST_F(ShortlistClubsTest, InterestLevelIsTheSlotsRoleElseTheContracts) {
  person(1)->club = 1;
  person(1)->club_job = 11;
  STAFF_CONTRACT* c = contract(1, 1);
  ASSERT_NE(c, nullptr);
  set_squad_status(*c, SQUAD_STATUS_ROTATION);
  int kind = -1;
  EXPECT_EQ(list.get_interest_level(person(1), nullptr), SQUAD_STATUS_NOT_NEEDED);
  // The third argument is optional and receives the kind of job the role is for, here the person's
  // own club job.
  EXPECT_EQ(list.get_interest_level(person(1), club(1), &kind), SQUAD_STATUS_ROTATION);
  EXPECT_EQ(kind, 11);
  EXPECT_EQ(list.get_interest_level(person(1), club(2)), SQUAD_STATUS_NOT_NEEDED);
  // A slot of club 2 has him in view, with role 2; a staff slot of club 3 with role 4 (he
  // has staff data too).
  SHORTLIST_ENTRY* e = pursue(2, 1);
  // The role sits in bits 1 to 4 of the flags, hence the mask 0x1E and the shift by one. The other
  // bits are kept.
  e->flags = static_cast<uint8_t>((e->flags & ~0x1E) | (2 << 1));
  EXPECT_EQ(list.get_interest_level(person(1), club(2), &kind), 2);
  EXPECT_EQ(kind, 11);
  SHORTLIST_ENTRY* s = pursue(3, 1, 30);
  s->kind = 8;
  s->flags = static_cast<uint8_t>((s->flags & ~0x1E) | (4 << 1));
  EXPECT_EQ(list.get_interest_level(person(1), club(3), &kind), 4);
  // For a staff slot the kind comes from the slot, not from his job 11.
  EXPECT_EQ(kind, 8);
  // A human's club judges a player itself.
  person(kSeat)->seat_state = SEAT_ACTIVE;
  person(kSeat)->club = 4;
  club(4)->manager = kSeat;
  // No slot is made for club 4, so the role can only come from the judgement itself.
  EXPECT_EQ(list.get_interest_level(person(1), club(4)), list.judge_squad_role(person(1), club(4)));
}

TEST_F(ShortlistClubsTest, RivalInterestMarksTheOtherPursuersAndStopsAtAClubWithoutHim) {
  SHORTLIST_ENTRY* a = pursue(1, 7);
  SHORTLIST_ENTRY* b = pursue(2, 7);
  SHORTLIST_ENTRY* staff = pursue(3, 7, 30);
  staff->kind = 9;
  list.mark_rival_interest(person(7), club(1), nullptr);
  EXPECT_EQ(a->flags & 0x20, 0) << "the buyer";
  EXPECT_NE(b->flags & 0x20, 0);
  EXPECT_NE(staff->flags & 0x20, 0) << "staff slots after the player slots";
  // Club 4 pursues him without a slot for him: the walk ends there, before club 5.
  b->flags = staff->flags = 0;
  list.add_pursuit(person(7), club(4));
  list.set_squad_urgency(club(4), 0);
  // The club is given a fresh table and money like the others, so the missing slot is what ends
  // the walk and not a stale or poor club.
  list.table(club(4))[0].budget = 1 << 30;
  SHORTLIST_ENTRY* e = pursue(5, 7);
  list.mark_rival_interest(person(7), club(1), nullptr);
  EXPECT_NE(b->flags & 0x20, 0);
  EXPECT_EQ(e->flags & 0x20, 0);
}

TEST_F(ShortlistClubsTest, ResetAndDepartedCandidatesFreeTheSlots) {
  // The low four bits of a person's runtime flags count the clubs pursuing him, so the checks
  // below need these records to exist.
  ASSERT_NE(staff_runtime_of(6), nullptr);
  SHORTLIST_ENTRY* gone = pursue(2, 5);
  SHORTLIST_ENTRY* bid = pursue(2, 6, 4);
  // The offer is what keeps person 6 in his slot. Person 5 is in the same position without one and
  // is dropped together with his pair.
  bid->offer = 9;
  SHORTLIST_ENTRY* own = pursue(2, 7, 5);
  person(7)->club = 2;
  SHORTLIST_ENTRY* stranger = pursue(2, 8, 6);
  // Replaces the candidate by an index past the last person. Such a slot must be emptied too.
  stranger->candidate = kPeople + 3;
  // A pair without a slot, so that reset_club is seen to remove pairs that no table entry points
  // to.
  list.add_pursuit(person(9), club(2));
  list.drop_departed_candidates(club(2));
  EXPECT_EQ(+gone->candidate, -1);
  EXPECT_FALSE(list.is_pursuing(person(5), club(2)));
  EXPECT_EQ(+bid->candidate, 6);
  EXPECT_EQ(+own->candidate, 7);
  EXPECT_EQ(+stranger->candidate, -1);
  EXPECT_EQ(staff_runtime_of(6)->flags & 0x0F, 1);

  list.add_pursuit(person(6), club(3));
  // Removes every pair of club 2 and lowers each person's count by one: person 6 goes from 2 to 1,
  // person 9 from 1 to 0.
  list.reset_club(club(2));
  std::vector<const STAFF*> left;
  EXPECT_EQ(list.get_club_pursuits(club(2), &left), 0);
  EXPECT_EQ(staff_runtime_of(6)->flags & 0x0F, 1) << "club 3 still pursues him";
  EXPECT_EQ(staff_runtime_of(9)->flags & 0x0F, 0);
  list.reset_club(national(0));  // a national team keeps its table
}
}  // namespace
