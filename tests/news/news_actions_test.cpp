// News actions and the answers given for a manager on holiday, over a hand-made world:
// each row's label, opener and result, the marks a look writes, and the holiday answers.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/contract_offers.h"
#include "comp/comp_records.h"
#include "comp/cup.h"
#include "comp/squad_manager.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "news/news.h"
#include "people/human_manager.h"
#include "people/manager_manager.h"
#include "people/national_teams.h"
#include "state/game_globals.h"
#include "state/game_hooks.h"
#include "support/boxes.h"
#include "transfer/transfer_manager.h"

namespace {

// Two nations. Club 0 (reputation 50) is the seat's, club 1 (80) and club 2 (10) are run by
// the computer; clubs 3..6 are the national teams, and the seat runs nation 0's (club 3).
// Person 0 plays for club 0, person 1 for club 1.
class NewsActions : public ::testing::Test {
 protected:
  static constexpr int kPeople = 20;
  static constexpr int32_t kSerial = 77;

  void SetUp() override {
    current_date.set(100, 2001);
    allocate_table(db_nations, 2);
    db_nation_count = 2;
    for (int i = 0; i < 2; ++i) db_nations[i].id = i;
    db_club_count = 3 + 4;
    allocate_table(db_clubs, db_club_count);
    const int16_t reputations[] = {50, 80, 10};
    for (int i = 0; i < db_club_count; ++i) {
      std::memset(&db_clubs[i], 0xFF, sizeof db_clubs[i]);
      db_clubs[i].id = i;
      db_clubs[i].nation = i < 3 ? 0 : (i - 3) % 2;
      db_clubs[i].reputation = i < 3 ? reputations[i] : 100;
      db_clubs[i].linked_club_flag = 0;
    }
    allocate_table(db_staff, kPeople);
    db_staff_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      std::memset(static_cast<void*>(&db_staff[i]), 0, sizeof db_staff[i]);
      db_staff[i].id = i;
      db_staff[i].club = db_staff[i].national_team = db_staff[i].nationality = db_staff[i].player_data = -1;
      db_staff[i].non_player_data = -1;
    }
    // The seat is staff: his non-playing record carries his reputations.
    allocate_table(db_non_players, 1);
    db_non_player_count = 1;
    std::memset(static_cast<void*>(&db_non_players[0]), 0, sizeof db_non_players[0]);
    manager()->non_player_data = 0;
    manager()->seat_state = SEAT_ACTIVE;
    manager()->club = 0;
    manager()->national_team = first_national_team_index(0);
    db_clubs[0].manager = manager()->id;
    db_clubs[first_national_team_index(0)].manager = manager()->id;
    db_staff[0].club = 0;
    db_staff[1].club = 1;
    create_news();
    create_transfer_manager();
    create_contract_manager();
    create_national_teams();
    ASSERT_TRUE(create_human_manager());
    create_manager_manager();
    contract(0, 0);
    contract(1, 1);
  }
  void TearDown() override {
    destroy_manager_manager();
    destroy_human_manager();
    destroy_national_teams();
    destroy_contract_manager();
    destroy_transfer_manager();
    destroy_news();
    free_world_database();
    current_date = DATE();
  }

 public:
  STAFF* manager() { return &db_staff[kPeople - HUMAN_SEATS]; }
  STAFF_CONTRACT* contract(int32_t person, int32_t club) {
    STAFF_CONTRACT c{};
    c.person = person;
    c.club = club;
    return contract_manager->set_contract(&db_staff[person], c);
  }
  // An offer in the next slot of the offer book, bought by the club.
  TRANSFER_OFFER& offer(int32_t buyer, int32_t person, int8_t state) {
    TRANSFER_OFFER o{};
    o.id = transfer_manager->offer_table_size();
    o.serial = kSerial;
    o.buying_club = buyer;
    o.person = person;
    o.state = state;
    return *transfer_manager->put_offer(o);
  }
  // The item delivered to the seat, with its parameters.
  int32_t deliver(int32_t type, const std::vector<std::pair<int, int32_t>>& params) {
    NEWS_ITEM item(type, 0);
    for (const auto& [i, v] : params) item.set_param(static_cast<int8_t>(i), v);
    EXPECT_EQ(news->add_for_manager(&item, manager()), 1);
    return item.key;
  }
  NEWS_ITEM stored(int32_t key) {
    NEWS_ITEM copy{};
    EXPECT_EQ(news->find_item(manager(), key, &copy), 1);
    return copy;
  }
  int action(int32_t key, std::string* label = nullptr, NEWS::Opener* opener = nullptr) {
    const NEWS_ITEM item = stored(key);
    char text[64];
    NEWS::Opener op = nullptr;
    const int result = news->get_action(&item, manager(), text, sizeof text, &op);
    if (label) *label = text;
    if (opener) *opener = op;
    return result;
  }
  void answer(int32_t key, const CLUB* side) {
    const NEWS_ITEM item = stored(key);
    news->auto_handle(&item, manager(), side);
  }
};

template <GameOp op>
constexpr NEWS::Opener screen = news_screen_opener<op>;

struct ROW {
  int32_t type;
  std::vector<std::pair<int, int32_t>> params;
  std::function<void(NewsActions&)> world;  // the owners' side of the case, or none
  const char* label;
  NEWS::Opener opener;
  int result;
};

TEST_F(NewsActions, EveryRowsLabelOpenerAndResult) {
  const auto loan_offer = [](NewsActions& t) { t.offer(1, 0, TRANSFER_STATE_UNANSWERED); };
  const auto negotiating = [](NewsActions& t) {
    t.offer(1, 0, TRANSFER_STATE_NEGOTIATING).negotiation = 0;
    TRANSFER_OFFER n{};
    n.serial = 55;
    transfer_manager->put_negotiation(transfer_manager->negotiation_table_size(), n);
  };
  const auto waiting_terms = [](NewsActions&) {
    contract_manager->open_offers().push_back(offer_record(1, 0, CONTRACT_OFFER_AWAITS_MANAGER));
  };
  const ROW rows[] = {
      {6004, {{1, 0}}, nullptr, "Respond", screen<GameOp::open_accept_job_dialog>, 2},
      {6004, {{1, 2}}, nullptr, "", nullptr, 0},
      {24, {{0, 0}, {1, 0}}, nullptr, "Respond", screen<GameOp::open_squad_numbers_news_screen>, 2},
      {24, {{0, 1}, {1, 0}}, nullptr, "", nullptr, 0},
      {25, {{0, 0}, {3, 0}}, nullptr, "Respond", screen<GameOp::open_european_squad_screen>, 2},
      {30, {{2, 0}}, nullptr, "Respond", screen<GameOp::open_confirm_squad_dialog>, 2},
      {30, {{2, 1}}, nullptr, "", nullptr, 0},
      {34, {{4, 0}, {5, 0}}, [](NewsActions&) { national_teams->set_withdrawals_pending(0, 0, true); }, "Respond",
       screen<GameOp::open_confirm_replacement_dialog>, 2},
      {34, {{4, 0}, {5, 0}}, nullptr, "", nullptr, 0},
      {40, {{0, 1}}, nullptr, "", nullptr, 0},  // no cup asks the question
      {6, {{0, 0}, {1, 1}, {2, 1}}, nullptr, "", nullptr, 0},  // no friendly store: nothing to answer
      {9, {{1, 0}}, nullptr, "", nullptr, 0},
      {22, {{1, 0}}, nullptr, "", nullptr, 0},  // no European seeding
      {28, {{0, 0}, {1, 0}}, nullptr, "", nullptr, 0},  // no award has a shortlist yet
      {3007, {{0, 0}, {7, 0}}, nullptr, "Respond", screen<GameOp::open_transfer_request_dialog>, 2},
      {3007, {{0, 1}, {7, 0}}, nullptr, "", nullptr, 0},
      {3009, {{0, 0}, {6, 0}}, nullptr, "Respond", screen<GameOp::staff_transfer_status_news_action>, 2},
      {3010, {{0, 0}, {7, 0}}, nullptr, "Offer Contract", screen<GameOp::open_offer_contract_from_news>, 1},
      {3000, {{0, 1}, {4, 0}, {8, -1}}, waiting_terms, "Negotiate", screen<GameOp::contract_role_news_action>, 2},
      {3000, {{0, 1}, {4, 0}, {8, -1}, {10, 5}}, waiting_terms, "", nullptr, 0},
      {3000, {{0, 1}, {4, 0}, {8, -1}}, nullptr, "", nullptr, 0},
      {3024, {{4, 0}, {10, 0}}, nullptr, "Respond", open_media_response_screen, 2},
      {3024, {{4, 1}, {10, 0}}, nullptr, "", nullptr, 0},
      {3033, {{4, 0}, {8, 1}}, nullptr, "", nullptr, 0},
      {3037, {{4, 0}, {13, 0}}, nullptr, "Respond", open_media_response_screen, 2},
      {3039, {{4, 0}, {9, 30}}, nullptr, "Respond", open_media_response_screen, 2},
      {3039, {{4, 0}, {9, 80}}, nullptr, "", nullptr, 0},
      {3039, {{4, 0}, {9, 62}}, nullptr, "", nullptr, 0},  // neither these stories that take no answer
      {3039, {{4, 0}, {9, 81}}, nullptr, "", nullptr, 0},
      {3039, {{4, 0}, {9, 94}}, nullptr, "", nullptr, 0},
      {4028, {{4, 0}, {7, 0}}, nullptr, "Respond", open_media_response_screen, 2},
      {4000, {{5, 0}, {6, 0}, {7, kSerial}}, loan_offer, "Respond", screen<GameOp::open_bid_news_screen>, 2},
      {4000, {{5, 0}, {6, 0}, {7, kSerial + 1}}, loan_offer, "", nullptr, 0},  // the slot holds another deal
      {4000, {{5, 0}, {6, 0}, {7, kSerial}, {9, 5}}, loan_offer, "", nullptr, 0},
      {4002, {{6, 0}, {7, kSerial}, {9, 55}}, negotiating, "Respond", screen<GameOp::counter_offer_news_action>, 2},
      {4032, {{6, 0}, {7, kSerial}, {9, 55}}, negotiating, "Respond", screen<GameOp::loan_counter_offer_news_action>,
       2},
      {4032, {{6, 0}, {7, kSerial}, {9, 56}}, negotiating, "", nullptr, 0},
      {4012, {{0, 1}, {7, 0}, {8, kSerial}}, [](NewsActions& t) { t.offer(0, 1, 7); }, "Offer Contract",
       screen<GameOp::offer_contract_news_action>, 2},
      {4012, {{0, 1}, {7, 0}, {8, kSerial}}, [](NewsActions& t) { t.offer(0, 1, 3); }, "", nullptr, 0},  // ended
      {4004, {{0, 1}, {5, 0}, {6, 3}, {7, 0}, {8, kSerial}},
       [waiting_terms](NewsActions& t) {
         t.offer(0, 1, 7);
         waiting_terms(t);
       },
       "Negotiate", screen<GameOp::contract_role_news_action>, 2},
      {4004, {{5, 0}, {6, 4}, {7, 0}, {8, kSerial}},
       [](NewsActions& t) {
         TRANSFER_OFFER& o = t.offer(0, 1, TRANSFER_STATE_AGREED_LOAN);
         o.loan = 1;
         o.talk_count = 2;
       },
       "Negotiate", screen<GameOp::contract_role_news_action>, 1},
      {4005, {{6, 0}, {7, kSerial}}, [](NewsActions& t) { t.offer(0, 1, 11); }, "Confirm",
       screen<GameOp::open_confirm_transfer_screen>, 2},
      {4005, {{6, 0}, {7, kSerial}}, [](NewsActions& t) { t.offer(1, 0, 13); }, "Confirm",
       screen<GameOp::open_confirm_transfer_screen>, 2},  // the selling side
      {4005, {{6, 0}, {7, kSerial}}, [](NewsActions& t) { t.offer(1, 0, 12); }, "", nullptr, 0},
      {4005, {{6, 0}, {7, kSerial}, {9, 3}}, [](NewsActions& t) { t.offer(0, 1, 11); }, "", nullptr, 0},
      {4011, {{1, 0}, {7, 0}}, nullptr, "Respond", screen<GameOp::open_transfer_delay_dialog>, 2},
      {4020, {{0, 1}, {5, 1}, {10, 1}, {11, 0}, {12, kSerial}},
       [](NewsActions& t) { t.offer(0, 1, TRANSFER_STATE_NEGOTIATING); }, "Re-Negotiate",
       screen<GameOp::renegotiate_news_action>, 2},
      {4020, {{0, 1}, {5, 1}, {10, 1}, {11, 0}, {12, kSerial}},
       [](NewsActions& t) { t.offer(0, 1, TRANSFER_STATE_NEGOTIATING).approach = 1; }, "", nullptr, 0},  // an approach
      {4020, {{0, 1}, {5, 1}, {10, 0}, {11, 0}, {12, kSerial}},
       [](NewsActions& t) { t.offer(0, 1, TRANSFER_STATE_NEGOTIATING); }, "", nullptr, 0},  // gone, as read before
      {4021, {{5, 0}, {6, 0}, {7, kSerial}}, loan_offer, "Respond", screen<GameOp::loan_offer_news_action>, 2},
      {5000, {}, nullptr, "Reply", screen<GameOp::open_reply_message_screen>, 1},
      {4008, {}, nullptr, "", nullptr, 0},
      {4022, {{4, 0}}, nullptr, "", nullptr, 0},
      {26, {}, nullptr, "", nullptr, 0},
  };
  for (const ROW& row : rows) {
    SCOPED_TRACE(row.type);
    transfer_manager->clear_offers();
    contract_manager->open_offers().clear();
    national_teams->set_withdrawals_pending(0, 0, false);
    if (row.world) row.world(*this);
    std::string label;
    NEWS::Opener opener = nullptr;
    EXPECT_EQ(action(deliver(row.type, row.params), &label, &opener), row.result);
    EXPECT_EQ(label, row.label);
    EXPECT_EQ(opener, row.opener);
  }
}

TEST_F(NewsActions, ALookThatFindsTheQuestionGoneMarksTheItem) {
  // 34 of an earlier day: parameter 7 becomes 1 in the store.
  national_teams->set_withdrawals_pending(0, 0, true);
  const int32_t old = deliver(34, {{4, 0}, {5, 0}});
  current_date.set(101, 2001);
  EXPECT_EQ(action(old), 0);
  EXPECT_EQ(+stored(old).params[7], 1);

  // 4004 whose negotiation is over: parameter 7 becomes -1.
  const int32_t terms = deliver(4004, {{5, 0}, {6, 3}, {7, 0}, {8, kSerial}});
  EXPECT_EQ(action(terms), 0);
  EXPECT_EQ(+stored(terms).params[7], -1);

  // 39: a cup of one round of one tie, club 1 against club 2; the draw is offered while
  // the tie is open, and the item is marked once it is decided.
  std::vector<COMP*> registry(3, nullptr);
  running_competitions = registry.data();
  running_competition_count = 3;
  auto* cup = new CUP();
  registry[2] = cup;
  cup->stage_code = 9;
  cup->round_count = 1;
  cup->team_count = 2;
  cup->rounds = new CUP_ROUND[1]();
  cup->rounds[0].tie_count = 1;
  cup->cup_teams = new CUP_TEAM[2]{{1, 0, CUP_TEAM_IN}, {2, 1, CUP_TEAM_IN}};
  ASSERT_TRUE(cup->allocate_tie_table());
  cup->tie_at(0, 0)->team_a = 0;
  cup->tie_at(0, 0)->team_b = 1;
  const int32_t draw = deliver(39, {{0, 2}, {1, 9}, {4, -1}, {5, 0}});
  std::string label;
  NEWS::Opener opener = nullptr;
  EXPECT_EQ(action(draw, &label, &opener), 1);
  EXPECT_EQ(label, "View Draw");
  EXPECT_EQ(opener, screen<GameOp::open_draw_from_news>);
  EXPECT_EQ(+stored(draw).params[6], 0);
  EXPECT_EQ(action(deliver(39, {{0, 2}, {1, 8}, {4, -1}, {5, 0}})), 0);  // another stage's code
  EXPECT_EQ(action(deliver(39, {{0, 2}, {1, 9}, {4, 0}, {5, 0}})), 0);   // a stage the cup does not have
  cup->cup_teams[1].status = CUP_TEAM_OUT;
  EXPECT_EQ(action(draw), 0);
  EXPECT_EQ(+stored(draw).params[6], 1);
  cup->free_edition();
  delete cup;
  running_competitions = nullptr;
  running_competition_count = 0;
}

TEST_F(NewsActions, AFiftyByteLabelIsRefused) {
  const int32_t key = deliver(5000, {});
  const NEWS_ITEM item = stored(key);
  char label[51];
  NEWS::Opener opener = nullptr;
  BoxRecorder boxes;
  EXPECT_EQ(news->get_action(&item, manager(), label, 50, &opener), 0);
  EXPECT_EQ(news->get_action(&item, nullptr, label, 51, &opener), 0);
  EXPECT_EQ(news->get_action(&item, manager(), label, 51, nullptr), 0);
  ASSERT_EQ(boxes.count(), 3u);
  EXPECT_NE(boxes.texts()[0].find("news.cpp 4332"), std::string::npos);
  EXPECT_NE(boxes.texts()[1].find("news.cpp 4324"), std::string::npos);
  EXPECT_NE(boxes.texts()[2].find("news.cpp 4343"), std::string::npos);
  EXPECT_EQ(news->get_action(&item, manager(), label, 51, &opener), 1);
}

TEST_F(NewsActions, AnOpenerAsksTheGameForItsScreen) {
  NEWS::Opener opener = screen<GameOp::open_accept_job_dialog>;
  EXPECT_EQ(opener(manager(), 42), 0);  // no screen has registered it
  GAME_HOOKS hooks;
  hooks.op = [](GameOp op, const GAME_ARGS& args) {
    return op == GameOp::open_accept_job_dialog ? args.value * 1000 + args.flag : -1;
  };
  set_game_hooks(hooks);
  EXPECT_EQ(opener(manager(), 42), manager()->id * 1000 + 42);
  set_game_hooks(GAME_HOOKS{});
}

TEST_F(NewsActions, AJobOfferOnHoliday) {
  human_manager->set_on_holiday(1, manager());
  human_manager->set_holiday_setting(1, 1, manager());
  struct CASE {
    int32_t offering;
    bool has_club;
    bool applies;
    int32_t answer;
  } cases[] = {
      {1, true, true, 1},    // a bigger club: accepted and appointed
      {2, true, true, 2},    // his own club stands higher: declined
      {2, false, false, 1},  // no club: accepted whatever his setting
      {1, true, false, 2},   // he does not apply for jobs while away
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(c.offering);
    manager()->club = c.has_club ? 0 : -1;
    human_manager->set_holiday_setting(1, c.applies ? 1 : 0, manager());
    const int32_t key = deliver(6004, {{0, c.offering}});
    answer(key, club_at(0));
    EXPECT_EQ(+stored(key).params[1], c.answer);
    EXPECT_EQ(db_clubs[c.offering].manager == manager()->id, c.answer == 1);
    EXPECT_EQ(action(key), 0);  // answered: nothing owed for either side
    if (c.answer == 1) db_clubs[c.offering].manager = -1;
  }
  human_manager->set_on_holiday(0, manager());
  const int32_t key = deliver(6004, {{0, 1}});
  answer(key, club_at(0));
  EXPECT_EQ(+stored(key).params[1], 2);  // a manager at his desk is not answered for
}

TEST_F(NewsActions, ATransferRequestIsGrantedAboveTheConsideration) {
  const struct {
    int64_t consideration, value;
    bool granted;
  } cases[] = {{149, 100, true}, {150, 100, false}, {0, 0, false}, {1, 1, true}};
  for (const auto& c : cases) EXPECT_EQ(transfer_request_granted(c.consideration, c.value), c.granted);

  // A player on a rolling contract is not for sale (no asking price): while he has a value
  // the request is granted; a person of no value is refused.
  allocate_table(db_players, 1);
  db_player_count = 1;
  std::memset(static_cast<void*>(&db_players[0]), 0, sizeof db_players[0]);
  db_staff[0].player_data = 0;
  STAFF_CONTRACT* rolling = contract_manager->get_contract(&db_staff[0]);
  rolling->type = CONTRACT_ROLLING;
  rolling->end = current_date.add_days(1000);
  ASSERT_GT(contract_manager->compute_staff_value(&db_staff[0], club_at(0), 0, -1), 0);
  const int32_t granted = deliver(3007, {{0, 0}, {2, 0}});
  answer(granted, club_at(0));
  EXPECT_EQ(+stored(granted).params[8], 1);
  EXPECT_EQ(+stored(granted).params[7], 1);
  EXPECT_EQ(contract_manager->get_contract(&db_staff[0])->listing & 0x0A, CONTRACT_LISTED_BY_REQUEST);
  EXPECT_EQ(contract_manager->transfer_requests_posted(), 1);
  EXPECT_EQ(action(granted), 0);

  db_staff[0].player_data = -1;
  db_staff[0].loyalty = 15;
  contract_manager->get_contract(&db_staff[0])->happiness = 20;
  const int32_t refused = deliver(3007, {{0, 0}, {2, 0}});
  answer(refused, club_at(0));
  EXPECT_EQ(+stored(refused).params[8], 0);
  EXPECT_EQ(+stored(refused).params[7], 1);
  EXPECT_EQ(+contract_manager->get_contract(&db_staff[0])->happiness, -100);
  EXPECT_EQ(contract_manager->transfer_requests_posted(), 1);
}

TEST_F(NewsActions, ARefusedRequestNeverRaisesHappiness) {
  // The loyalty term read as a signed byte is +61..+126 below loyalty 15; a refusal takes
  // its size off: a fall of 61..126, and of 125..100 from loyalty 15 on.
  const int cases[][2] = {{1, -61}, {14, -126}, {15, -125}, {20, -100}};
  for (const auto& c : cases) EXPECT_EQ(refused_request_happiness_change(c[0]), c[1]) << c[0];
  db_staff[0].loyalty = 14;
  contract_manager->get_contract(&db_staff[0])->happiness = 90;
  const int32_t key = deliver(3007, {{0, 0}, {2, 0}});
  answer(key, club_at(0));
  EXPECT_EQ(+contract_manager->get_contract(&db_staff[0])->happiness, -36);
}

TEST_F(NewsActions, TheClubAndNationalAnswersOnHoliday) {
  const CLUB* club = club_at(0);
  const CLUB* team = club_at(first_national_team_index(0));
  // 30 for a national team without a fixture that day: reported, nothing answered.
  {
    const int32_t key = deliver(30, {{0, +team->id}, {6, 120}, {7, 2001}});
    answer(key, club);  // a club answer is not given for it
    BoxRecorder boxes;
    answer(key, team);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_NE(boxes.texts()[0].find("news.cpp 5983"), std::string::npos);
    EXPECT_EQ(+stored(key).params[2], 0);
  }
  // 34: the withdrawn player is replaced for the national side only.
  national_teams->set_withdrawals_pending(0, 0, true);
  const int32_t withdrawn = deliver(34, {{0, 1}, {4, 0}, {5, 0}, {9, 3}, {10, 0}, {11, 0}});
  answer(withdrawn, club);
  EXPECT_EQ(+stored(withdrawn).params[7], 0);
  answer(withdrawn, team);
  EXPECT_EQ(+stored(withdrawn).params[7], 1);
  EXPECT_EQ(national_teams->replacements_made(), 1);

  // The club's own marks, with the squad numbers and registrations asked of the squads.
  create_squad_manager(nullptr);
  const struct {
    int32_t type;
    std::vector<std::pair<int, int32_t>> params;
    std::vector<std::pair<int, int32_t>> marks;
  } marks[] = {
      {24, {{0, 0}}, {{1, 1}}},
      {25, {{0, 0}, {2, 1}}, {{3, 1}, {6, -1}}},
      {3009, {{0, 0}, {2, 0}}, {{6, 1}, {9, -1}}},
      {4011, {{0, 0}, {9, 0}}, {{7, 1}, {8, 0}}},
  };
  for (const auto& m : marks) {
    SCOPED_TRACE(m.type);
    const int32_t key = deliver(m.type, m.params);
    const NEWS_ITEM before = stored(key);
    answer(key, team);  // none of them is a national answer
    EXPECT_EQ(std::memcmp(before.params, stored(key).params, sizeof before.params), 0);
    answer(key, club);
    for (const auto& [i, v] : m.marks) EXPECT_EQ(+stored(key).params[i], v) << i;
    EXPECT_EQ(action(key), 0);
  }
  EXPECT_EQ(contract_manager->get_contract(&db_staff[0])->status >> 4, SQUAD_STATUS_ROTATION);
  destroy_squad_manager();
}

TEST_F(NewsActions, TheMarketsAnswersOnHoliday) {
  using M = TRANSFER_MANAGER;
  const CLUB* club = club_at(0);
  // The offer in slot 0: its buyer and player, state and loan flag.
  const struct {
    int32_t type;
    std::vector<std::pair<int, int32_t>> params;
    int32_t buyer, person;
    int8_t state;
    bool loan;
    M::MarketOp op;
  } cases[] = {
      {4000, {{5, 0}, {6, 0}, {7, kSerial}}, 1, 0, TRANSFER_STATE_UNANSWERED, true, M::MARKET_ACCEPT_LOAN},
      {4000, {{5, 0}, {6, 0}, {7, kSerial}}, 1, 0, TRANSFER_STATE_UNANSWERED, false, M::MARKET_ANSWER_BID},
      {4021, {{5, 0}, {6, 0}, {7, kSerial}}, 1, 0, TRANSFER_STATE_UNANSWERED, true, M::MARKET_ACCEPT_LOAN},
      {4005, {{6, 0}, {7, kSerial}, {16, 0}}, 1, 0, 13, false, M::MARKET_CONFIRM},
      {4011, {{0, 0}, {1, 1}, {2, 0}, {6, TRANSFER_STATE_DELAY_ASKED}, {9, 0}}, 1, 0, TRANSFER_STATE_DELAY_ASKED, false,
       M::MARKET_WITHDRAW},
      {4011, {{0, 0}, {1, 1}, {2, 0}, {6, TRANSFER_STATE_BUYER_DELAY}, {9, 0}}, 1, 0, TRANSFER_STATE_BUYER_DELAY, false,
       M::MARKET_REJECT},
      {4020, {{0, 1}, {5, 1}, {10, 1}, {11, 0}, {12, kSerial}}, 0, 1, TRANSFER_STATE_NEGOTIATING, false,
       M::MARKET_WITHDRAW},
      {4012, {{0, 1}, {5, 0}, {7, 0}, {8, kSerial}}, 0, 1, 7, false, M::MARKET_SETTLE_TERMS},
      {3000, {{0, 1}, {4, 0}, {8, 0}, {9, kSerial}}, 0, 1, 7, false, M::MARKET_SETTLE_TERMS},
      {4002, {{6, 0}, {7, kSerial}, {9, kSerial}}, 1, 0, TRANSFER_STATE_NEGOTIATING, false, M::MARKET_RESUBMIT},
      {4032, {{6, 0}, {7, kSerial}, {9, kSerial}}, 1, 0, TRANSFER_STATE_NEGOTIATING, true,
       M::MARKET_ANSWER_RENEWED_LOAN},
  };
  // The loans' player is under a fixed term at the seat's club, whose manager lends him.
  contract_manager->get_contract(&db_staff[0])->type = CONTRACT_FIXED_TERM;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    // Each case finds the person's terms waiting: a rejection before withdraws them.
    contract_manager->open_offers().assign(1, offer_record(1, 0, CONTRACT_OFFER_AWAITS_MANAGER));
    transfer_manager->clear_offers();
    TRANSFER_OFFER terms{};
    terms.serial = kSerial;
    transfer_manager->put_negotiation(0, terms);
    TRANSFER_OFFER& o = offer(c.buyer, c.person, c.state);
    o.loan = c.loan;
    o.negotiation = 0;
    const std::size_t before = transfer_manager->market_calls().size();
    // A renewed loan without its proposed contract is reported and closed by the market.
    BoxRecorder boxes;
    answer(deliver(c.type, c.params), club);
    EXPECT_EQ(boxes.count(), c.op == M::MARKET_ANSWER_RENEWED_LOAN ? 1u : 0u);
    ASSERT_EQ(transfer_manager->market_calls().size(), before + 1);
    EXPECT_EQ(transfer_manager->market_calls().back().op, c.op);
  }
  // 3000 without an offer: the person answers the contract offer himself (the deals'
  // terms above were worked out by the contract manager too).
  const int evaluated = contract_manager->offers_evaluated();
  answer(deliver(3000, {{0, 1}, {4, 0}, {8, -1}}), club);
  EXPECT_EQ(contract_manager->offers_evaluated(), evaluated + 1);
  // 4004: the talks end.
  transfer_manager->clear_offers();
  offer(0, 1, 7);
  answer(deliver(4004, {{0, 1}, {5, 0}, {6, 3}, {7, 0}, {8, kSerial}}), club);
  EXPECT_EQ(+transfer_manager->get_offer(0)->talk_count, TRANSFER_TALKS_ENDED);
}

TEST_F(NewsActions, ADelayRequestOnHolidayEndsOnlyTheDealItAskedAbout) {
  // The item keeps the slot alone: a slot that holds another deal by now, or the deal past
  // its delay, is left as it is; the answer is still marked.
  const struct {
    int32_t buyer, person;
    int8_t state;
  } cases[] = {{1, 0, TRANSFER_STATE_UNANSWERED}, {2, 0, TRANSFER_STATE_DELAY_ASKED}, {1, 1, TRANSFER_STATE_DELAY_ASKED}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.buyer * 100 + c.person * 10 + c.state);
    transfer_manager->clear_offers();
    offer(c.buyer, c.person, c.state);
    const std::size_t before = transfer_manager->market_calls().size();
    const int32_t key = deliver(4011, {{0, 0}, {1, 1}, {2, 0}, {6, TRANSFER_STATE_DELAY_ASKED}, {9, 0}});
    answer(key, club_at(0));
    EXPECT_EQ(transfer_manager->market_calls().size(), before);
    EXPECT_EQ(+transfer_manager->get_offer(0)->state, c.state);
    EXPECT_EQ(+stored(key).params[7], 1);
    EXPECT_EQ(+stored(key).params[8], 0);
  }
}

TEST_F(NewsActions, FreeSquadNumbersOfTypesThatOfferNothing) {
  // 4008 and 4022 never offer an action; their answer runs on delivery while parameter 7 is 0.
  for (const int32_t type : {4008, 4022}) {
    SCOPED_TRACE(type);
    const int32_t key = deliver(type, {{4, 0}});
    EXPECT_EQ(action(key), 0);
    const NEWS_ITEM item = stored(key);
    news->auto_handle_unoffered(&item, manager(), club_at(first_national_team_index(0)));  // a club answer only
    EXPECT_EQ(+stored(key).params[7], 0);
    news->auto_handle_unoffered(&item, manager(), club_at(0));
    EXPECT_EQ(+stored(key).params[7], 1);
  }
}

}  // namespace
