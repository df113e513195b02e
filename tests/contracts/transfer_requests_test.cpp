// Transfer requests: a computer club's answer, a human manager's refusal, the press's
// estimate of a listed player's fee and the clubs it names, and the request's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "club/finance.h"
#include "contracts/conduct_world.h"
#include "people/scout_manager.h"

namespace {

class TransferRequests : public ConductWorld {};

TEST_F(TransferRequests, ThePressRoundsItsEstimateDown) {
  const struct {
    int64_t estimate;
    int32_t reported;
  } cases[] = {{1234567, 1000000}, {187654, 180000}, {9999, 0},         {10000, 0},         {10001, 10000},
               {250000, 200000},   {999999, 900000}, {4999999, 4750000}, {7654321, 7000000}, {-5, 0}};
  for (const auto& c : cases) EXPECT_EQ(CONTRACT_MANAGER::round_estimated_fee(c.estimate), c.reported) << c.estimate;
}

TEST_F(TransferRequests, AListingBelowHalfAMillionIsNotReported) {
  // His club's manager listed him at his own price: the press takes it as it is.
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kPlayer));
  k->listing = CONTRACT_LISTED_BY_CLUB;
  for (const int32_t price : {9999, 499999, 500000}) {
    person(kPlayer)->value = price;
    contract_manager->post_transfer_request(person(kPlayer), club(kSeller));
  }
  const std::vector<NEWS_ITEM> listed = held(kSeller, 3041);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(+listed[0].params[13], 500000);
  EXPECT_EQ(+listed[0].params[14], 0);         // no club named
  EXPECT_EQ(+listed[0].params[15], 0);         // listed by his club
  EXPECT_EQ(contract_manager->transfer_requests_posted(), 3);
  EXPECT_FALSE(read(listed[0], 0, kSeller).empty());
  EXPECT_NE(read(listed[0], 1, kSeller).find("\xA3" "500,000"), std::string::npos) << read(listed[0], 1, kSeller);
}

TEST_F(TransferRequests, AHumanRunClubWithoutTheFundsIsNotNamed) {
  create_scout_manager();
  create_finance();
  struct FREE {
    ~FREE() {
      destroy_finance();
      destroy_scout_manager();
    }
  } free_them;
  ASSERT_EQ(scout_manager->add_to_shortlist(person(kPlayer), seat(kBuyer)), 1);
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kPlayer));
  k->listing = CONTRACT_LISTED_BY_CLUB;
  person(kPlayer)->value = 1000000;
  CLUB_FINANCE* buyers = finance->get_club_finance(club(kBuyer));
  ASSERT_NE(buyers, nullptr);
  for (const int64_t balance : {int64_t{1099999}, int64_t{5000000}}) {
    buyers->balance = balance;
    contract_manager->post_transfer_request(person(kPlayer), club(kSeller));
  }
  const std::vector<NEWS_ITEM> listed = held(kSeller, 3041);
  ASSERT_EQ(listed.size(), 2u);  // newest first
  EXPECT_EQ(+listed[1].params[14], 0);
  ASSERT_EQ(+listed[0].params[14], 1);
  EXPECT_EQ(+listed[0].params[15], kBuyer);
}

TEST_F(TransferRequests, ARefusalCostsHappinessByLoyalty) {
  const struct {
    int loyalty, before, after;
  } cases[] = {{20, 100, 0}, {20, 50, -50}, {1, 100, -95}, {1, 50, -100}};
  for (const auto& c : cases) {
    STAFF_CONTRACT* k = contract_manager->get_contract(person(kPlayer));
    person(kPlayer)->loyalty = static_cast<uint8_t>(c.loyalty);
    k->happiness = static_cast<int8_t>(c.before);
    contract_manager->turn_down_transfer_request(person(kPlayer), k);
    EXPECT_EQ(+k->happiness, c.after) << c.loyalty << " " << c.before;
  }
  // The grievance he may take asks nothing anew while the refusal is given.
  EXPECT_TRUE(held(kSeller, 3007).empty());
}

TEST_F(TransferRequests, AComputerRunClubGrantsOrRefusesAtOnce) {
  // Club 2 runs its players itself: a settled key man of 25 it lets go; a youngster who has
  // just joined it asks far more for than he is worth to it, and keeps.
  sign(3, 2);
  player(3)->current_reputation = player(3)->home_reputation = 6000;
  player(3)->current_ability = player(3)->potential_ability = 120;
  const struct {
    int age;
    int32_t joined_days_ago;
    int happiness;
    bool granted;
  } cases[] = {{25, 2000, 0, true}, {19, 20, 100, false}, {19, 20, 0, false}};
  for (const auto& c : cases) {
    STAFF_CONTRACT* k = contract_manager->get_contract(person(3));
    person(3)->age = static_cast<int16_t>(c.age);
    person(3)->club_job_date = current_date.subtract_days(static_cast<int16_t>(c.joined_days_ago));
    set_squad_status(*k, SQUAD_STATUS_KEY);
    k->listing = 0;
    k->grievances = 0;
    k->happiness = static_cast<int8_t>(c.happiness);
    const int64_t asking = contract_manager->get_asking_price(club(2), nullptr, person(3), nullptr, 1, 1);
    const int64_t value = contract_manager->compute_staff_value(person(3), club(2), 0, -1);
    ASSERT_EQ(transfer_request_granted(asking, value), c.granted) << c.age << ": " << asking << " against " << value;
    contract_manager->request_transfer(k);
    EXPECT_EQ((k->listing & CONTRACT_LISTED_BY_REQUEST) != 0, c.granted) << c.age;
    // A refusal costs 200 less five times his loyalty of 10, held at -100.
    if (!c.granted) EXPECT_EQ(+k->happiness, std::max(c.happiness - 150, -100)) << c.age;
  }
  EXPECT_EQ(contract_manager->requests_made(), 3);
  EXPECT_EQ(contract_manager->requests_granted(), 1);
  EXPECT_TRUE(held(kSeller, 3007).empty());
}

TEST_F(TransferRequests, AHumanRunClubHearsTheRequestAndItsAnswer) {
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kPlayer));
  k->grievances = 0x1 | 0x4 | 0x100 | 0x8;
  contract_manager->request_transfer(k);
  std::vector<NEWS_ITEM> asked = held(kSeller, 3007);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(action(kSeller, asked[0].key), "Respond");
  EXPECT_EQ(read(asked[0], 0, kSeller), "Bell1 requests move");
  // Granted: the answer is told and the button goes.
  news->set_item_param(seat(kSeller), asked[0].key, 7, 1, nullptr);
  news->set_item_param(seat(kSeller), asked[0].key, 8, 1, nullptr);
  asked = held(kSeller, 3007);
  const std::string body = read(asked[0], 1, kSeller);
  EXPECT_EQ(body.substr(body.size() - std::string("\n\nThe request has been granted.").size()),
            "\n\nThe request has been granted.");
  EXPECT_EQ(action(kSeller, asked[0].key), "");
}

TEST_F(TransferRequests, FourReasonsQuoteTwoOfThemByThePlayersIndex) {
  const PARAMS four = {{0, kSeller}, {6, 0x1 | 0x4 | 0x100 | 0x8}, {9, 0}, {10, -1}, {11, 0}};
  // Player 2, of an even index: the first and third; player 1 the second and fourth.
  const std::string even = read(item_of(3007, join(four, key(2, 2)), -1), 1, kSeller);
  EXPECT_NE(even.find("said that amongst other things, he wants to move to a bigger club and feels he needs a new "
                      "challenge in his career"),
            std::string::npos)
      << even;
  const std::string odd = read(item_of(3007, join(four, key(2, 1)), -1), 1, kSeller);
  EXPECT_NE(odd.find("said that amongst other things, he feels he has been unfairly left out of the team and wants to "
                     "work for a different manager"),
            std::string::npos)
      << odd;
  // Without a grievance he is simply unhappy; the withdrawal reads his former reasons.
  EXPECT_EQ(read(item_of(3007, join({{0, kSeller}, {6, 0}}, key(2, 1)), -1), 1, kSeller),
            name(kPlayer) + " is unhappy at Sellers Town and has requested a transfer.");
  EXPECT_NE(read(item_of(3008, join({{0, kSeller}, {6, 0x1}}, key(2, 1)), -1), 1, kSeller)
                .find("He no longer wants to move to a bigger club"),
            std::string::npos);
}

}  // namespace
