// The contract news as the managers read them: the answers' older and present forms, the
// worth and years of a contract, the actions of 3009 and 3010, the loan ended early, and
// every conduct type read whole in English and in the test language.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "contracts/conduct_news.h"
#include "contracts/conduct_world.h"
#include "platform/comp_text.h"
#include "platform/language.h"
#include "text/format.h"
#include "text/language_db.h"

namespace {

class ContractNews : public ConductWorld {
 protected:
  // An accepted answer from club 1 to its player, from day 180 of 2001 to day 179 of 2004.
  static PARAMS answer(int32_t state, std::initializer_list<std::pair<int, int32_t>> more) {
    PARAMS p = {{4, kSeller}, {5, state}, {6, 179}, {7, 2004}, {8, -1}, {10, CONTRACT_FIXED_TERM}, {11, 1},
                {13, -1}, {14, -1}, {15, -1}, {16, -1}, {18, 270569}, {24, 180}, {25, 2001}};
    p.insert(p.end(), more.begin(), more.end());
    return p;
  }
};

TEST_F(ContractNews, AContractsWorthAndYearsAreThePresss) {
  EXPECT_EQ(conduct_news::length_days(180, 2001, 179, 2004), 1094);
  // A damaged item's years give the longest length either way, not an overflow.
  EXPECT_EQ(conduct_news::length_days(0, 2001, 0, -1073742591), INT32_MIN);
  EXPECT_EQ(conduct_news::length_days(0, -1073742591, 0, 2001), INT32_MAX);
  EXPECT_EQ(conduct_news::years_of(1094), 3);
  const struct {
    int32_t fee;
    int64_t worth;
  } cases[] = {{2750000, 2500000}, {3400000, 3000000}, {999999, 999999}, {1000000, 1000000}, {3000000, 3000000}};
  for (const auto& c : cases) EXPECT_EQ(conduct_news::contract_value(c.fee, 0, 1094), c.worth) << c.fee;
  EXPECT_EQ(conduct_news::contract_value(0, 1000, 1094), 156 * 1000);  // whole weeks only
}

TEST_F(ContractNews, AnAnswerOfTheOlderFormReadsPlainly) {
  const NEWS_ITEM accepted = item_of(3000, join(answer(2, {{19, 1}, {20, 1}, {22, 20000}}), {{18, 0}}));
  EXPECT_EQ(read(accepted, 0, kBuyer), "Bell1 accepts contract offer");
  const std::string body = read(accepted, 1, kBuyer);
  EXPECT_EQ(body.rfind(name(kPlayer) + " has signed a new contract with Sellers.\n\nThe deal will keep him at the club until ", 0),
            0u)
      << body;
  const NEWS_ITEM rejected = item_of(3000, join(answer(1, {}), {{18, 0}}));
  EXPECT_EQ(read(rejected, 0, kBuyer), "Bell1 rejects contract offer");
  // Of today's form another club's manager reads the club named, its own manager not.
  EXPECT_EQ(read(item_of(3000, answer(1, {})), 0, kBuyer), "Bell1 rejects Sellers offer");
  EXPECT_EQ(read(item_of(3000, answer(1, {})), 0, kSeller), "Bell1 rejects contract offer");
  // A three-year renewal of 1,094 days reads three years; a big one its worth.
  EXPECT_EQ(read(item_of(3000, answer(2, {{19, 1}, {20, 1}})), 0, kBuyer), "Bell1 signs new 3 year Sellers deal");
  const NEWS_ITEM big = item_of(3000, answer(2, {{19, 0}, {20, 1}, {23, 2750000}}));
  EXPECT_NE(read(big, 1, kBuyer).find("lucrative 3 year deal worth \xA3" "2,500,000."), std::string::npos)
      << read(big, 1, kBuyer);
  // An answer other than the three has no headline.
  BoxRecorder boxes;
  EXPECT_EQ(read(item_of(3000, answer(0, {})), 0, kBuyer), "");
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(ContractNews, SeekingAssurancesOffersRespondUntilAnswered) {
  contract_manager->post_seeks_assurances_news(contract_manager->get_contract(person(kPlayer)));
  std::vector<NEWS_ITEM> items = held(kSeller, 3009);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(read(items[0], 0, kSeller), "Bell1 seeks assurances");
  EXPECT_EQ(read(items[0], 1, kSeller), name(kPlayer) + " is seeking immediate assurances regarding his future.");
  EXPECT_EQ(action(kSeller, items[0].key), "Respond");
  EXPECT_EQ(action(kBuyer, items[0].key), "<gone>");
  // Answered: told he is first team, and put on the transfer list.
  for (const auto& [i, v] : PARAMS{{6, 1}, {7, SQUAD_STATUS_FIRST_TEAM}, {9, CONTRACT_LISTED_BY_CLUB}})
    news->set_item_param(seat(kSeller), items[0].key, static_cast<int8_t>(i), v, nullptr);
  items = held(kSeller, 3009);
  EXPECT_EQ(read(items[0], 1, kSeller),
            name(kPlayer) + " is seeking immediate assurances regarding his future.\n\nHe has been told he is considered "
                            "part of the first team but put on the transfer list.");
  EXPECT_EQ(action(kSeller, items[0].key), "");
}

TEST_F(ContractNews, AWishForANewContractLosesItsButtonOnceHeHasSigned) {
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kPlayer));
  set_squad_status(*k, SQUAD_STATUS_KEY);
  contract_manager->post_wants_new_contract_news(k);
  std::vector<NEWS_ITEM> items = held(kSeller, 3010);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(read(items[0], 0, kSeller), "Bell1 wants new contract");
  EXPECT_EQ(read(items[0], 1, kSeller).rfind("As a key member of the first team, " + name(kPlayer), 0), 0u);
  EXPECT_EQ(action(kSeller, items[0].key), "Offer Contract");
  // He signs a new contract: the first reading of the body takes the button away.
  k->wage = 5000;
  EXPECT_EQ(action(kSeller, items[0].key), "Offer Contract");
  read(held(kSeller, 3010)[0], 1, kSeller);
  EXPECT_EQ(action(kSeller, items[0].key), "");
  // A club's player whose club has an offer to him open hears nothing.
  BoxRecorder boxes;
  contract_manager->post_wants_new_contract_news(nullptr);
  EXPECT_EQ(boxes.count(), 1u);
}

TEST_F(ContractNews, ALoanEndedEarlyGoesToTheClubThatDidNotEndIt) {
  STAFF_CONTRACT loan{};
  loan.person = kPlayer;
  loan.club = kBuyer;
  loan.type = CONTRACT_LOAN;
  loan.end = current_date.add_days(60);
  contract_manager->set_contract(person(kPlayer), loan, true);
  person(kPlayer)->club = kBuyer;
  contract_manager->recall_loan(person(kPlayer), club(kSeller));
  ASSERT_EQ(held(kBuyer, 4024).size(), 1u);
  EXPECT_TRUE(held(kSeller, 4024).empty());
  EXPECT_EQ(read(held(kBuyer, 4024)[0], 0, kBuyer), name(kPlayer) + " recalled from loan");
  EXPECT_EQ(read(held(kBuyer, 4024)[0], 1, kBuyer),
            "Sellers have decided to recall " + name(kPlayer) + " from his loan at Buyers.\n\nHe will re-join Sellers "
                                                                "tomorrow.");
  contract_manager->post_loan_ended_news(person(kPlayer), club(kBuyer));
  ASSERT_EQ(held(kSeller, 4024).size(), 1u);
  EXPECT_EQ(read(held(kSeller, 4024)[0], 0, kSeller), name(kPlayer) + " loan terminated");
}

// Every conduct type reads whole from its numbers, in English and in the test language.
TEST_F(ContractNews, EveryConductTypeReadsInEnglishAndInTheTestLanguage) {
  const struct {
    int32_t type;
    PARAMS params;
    int key_at;
  } types[] = {
      {3000, answer(2, {{19, 2}, {20, 1}}), 0},
      {3000, answer(1, {{12, 0x104}, {13, 3}, {14, 3}, {15, 3}}), 0},
      {3000, answer(3, {}), 0},
      {3001, {{0, kSeller}, {6, 2}, {7, -1}}, 2},
      {3004, {{4, kSeller}}, 0},
      {3005, {{0, kSeller}, {6, 1}, {7, 1}, {8, 1}}, 2},
      {3006, {{0, kSeller}, {6, kBuyer}}, 2},
      {3007, {{0, kSeller}, {6, 0x1 | 0x10 | 0x20}, {10, 0}}, 2},
      {3008, {{0, kSeller}, {6, 0x4}, {7, 1}}, 2},
      {3009, {{0, kSeller}}, 2},
      {3010, {{0, kSeller}, {6, 2}, {7, 1}}, 2},
      {3012, {{4, kSeller}}, 0},
      {3013, {{4, kBuyer}, {5, kSeller}, {6, AWOL_DENIED_MOVE}}, 0},
      {3014, {{4, FINE_DISMISSAL}, {5, FINE_ACCEPTED}}, 0},
      {3017, {{4, kSeller}, {5, 1}, {7, -1}, {8, -1}, {9, -1}, {10, -1}}, 0},
      {3041, join(join({{0, kSeller}, {9, 0x1}, {10, 2}, {12, 0}, {13, 2000000}, {14, 1}, {15, kBuyer}, {16, 1}}, key(1, kPlayer)),
                  key(5, 3)),
       -1},
      {4024, {{4, kBuyer}, {5, kSeller}, {6, kSeller}}, 0},
      {5007, {{1, kSeller}, {2, 1}, {3, kPlayer}, {4, kPlayer}, {5, -1}, {6, -1}, {7, -1}, {8, -1}, {9, -1}}, -1},
      {5011, join(key(0, 3), {{8, 2}}), 4},
      {6020, {{0, 1}, {1, kSeller}}, -1},
  };
  for (const auto& t : types) {
    const NEWS_ITEM item = item_of(t.type, t.params, t.key_at);
    const std::string headline = read(item, 0, kSeller), body = read(item, 1, kSeller);
    EXPECT_FALSE(headline.empty()) << t.type;
    EXPECT_FALSE(body.empty()) << t.type;
    if (t.type != 6020) EXPECT_NE(body.find("Bell1"), std::string::npos) << t.type << " " << body;
  }
  setenv("LC_ALL", "C", 1);
  struct SHUTDOWN {
    ~SHUTDOWN() { shutdown_language(); }
  } shutdown;
  ASSERT_EQ(setup_language(KV_SHIPPED_LDB, LANGUAGE_MEMORY_MODE), 1);
  ASSERT_EQ(load_language(LANGUAGE_TEST, 0), 1);
  for (const auto& t : types) {
    const NEWS_ITEM item = item_of(t.type, t.params, t.key_at);
    EXPECT_FALSE(read(item, 0, kSeller).empty()) << t.type;
    EXPECT_FALSE(read(item, 1, kSeller).empty()) << t.type;
  }
}

// The posters store numbers: no text is formatted while they post.
TEST_F(ContractNews, ThePostersPostNumbersOnly) {
  const std::size_t before = formatted_text_count();
  STAFF_CONTRACT* k = contract_manager->get_contract(person(kPlayer));
  contract_manager->post_leaves_club_news(k, 2, 0);
  contract_manager->post_expiry_warning_news(k, 1, 1, 1);
  contract_manager->post_bosman_decision_news(k);
  contract_manager->post_trial_cancelled_news(k);
  contract_manager->post_offer_cancelled_news(k, 11);
  contract_manager->request_transfer(k);
  contract_manager->post_request_withdrawn_news(k, 0x1);
  awol_manager->go_awol(person(kPlayer), nullptr, 0);
  awol_manager->miss_training(person(kPlayer));
  awol_manager->add_fitness_worry(person(kPlayer), club(kSeller));
  fine_manager->discipline_player(person(kPlayer), FINE_WARNING, FINE_NO_REASON);
  EXPECT_EQ(formatted_text_count(), before);
  for (const int32_t type : {3001, 3004, 3005, 3006, 3007, 3008, 3012, 3013, 3014, 3017, 5007})
    EXPECT_FALSE(held(kSeller, type).empty()) << type;
}

}  // namespace
