// Coach and physio reports: how long each needs to know a player, the opinion's words
// against the club level, the main paragraph the rules choose, and the physio's judgement
// and texts.
#include <gtest/gtest.h>

#include <string>

#include "contracts/contract_manager.h"
#include "database/attributes.h"
#include "database/database.h"
#include "database/staff_contract.h"
#include "news/news.h"
#include "news/news_item.h"
#include "people/coach.h"
#include "people/people_world.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "state/game_globals.h"

namespace {
constexpr int kCoach = 2, kPlayer = 5;

class CoachWorld : public PeopleWorld {
 protected:
  void SetUp() override {
    PeopleWorld::SetUp();
    saved_sink_ = message_box_sink();
    set_message_box_sink(MessageBoxSink::record);
    saved_date_ = current_date;
    current_date = DATE(1, 1, 2001, -1);
    person(kCoach)->club = 0;
    person(kCoach)->club_job = 5;
    person(kPlayer)->club = 0;
    person(kPlayer)->club_job = 11;
    db_non_players[kCoach].current_ability = 150;
    create_contract_manager();
  }
  void TearDown() override {
    current_date = saved_date_;
    recorded_message_boxes().clear();
    set_message_box_sink(saved_sink_);
    PeopleWorld::TearDown();
  }
  STAFF_CONTRACT* contract(uint8_t type) {
    STAFF_CONTRACT* c = contract_manager->add_contract(person(kPlayer), club(0), 1000);
    if (c) c->type = type;
    return c;
  }
  std::string text_of(const NEWS_ITEM& item, int part, int (*build)(const NEWS_ITEM*, int, COMP_TEXT*)) {
    COMP_TEXT text;
    EXPECT_EQ(build(&item, part, &text), 1);
    return text.text ? text.text : "";
  }
  DATE saved_date_;
  MessageBoxSink saved_sink_ = MessageBoxSink::log;
};
}  // namespace

TEST_F(CoachWorld, ACoachNeedsTimeToKnowAPlayer) {
  const int sum = kCoach + kPlayer;
  contract(CONTRACT_FIXED_TERM);
  EXPECT_EQ(coach_days_to_assess(person(kCoach), person(kPlayer)), sum % 35 + 35) << "a normal contract";
  contract_manager->get_contract(person(kPlayer))->type = CONTRACT_TRIAL;
  EXPECT_EQ(coach_days_to_assess(person(kCoach), person(kPlayer)), sum % 10) << "a type 5 contract";
  // Out on loan at club 1, whatever his own contract: a coach of 150 needs five days.
  STAFF_CONTRACT loan{};
  loan.person = kPlayer;
  loan.club = 1;
  loan.agreed_transfer = -1;
  ASSERT_NE(contract_manager->set_contract(person(kPlayer), loan, true), nullptr);
  EXPECT_EQ(coach_days_to_assess(person(kCoach), person(kPlayer)), 5) << "on loan";
  contract_manager->remove_loan_contract(person(kPlayer));
  player(kPlayer)->current_ability = 161;
  EXPECT_EQ(coach_days_to_assess(person(kCoach), person(kPlayer)), 0) << "a player of that class";
  EXPECT_EQ(coach_days_to_assess(nullptr, person(kPlayer)), 180);
  // No coach's need, whatever the two indexes, lies above 160 days... nor a physio's.
  for (int p = 0; p < 30; ++p) {
    player(p)->current_ability = 50;
    EXPECT_LE(coach_days_to_assess(person(kCoach), person(p)), 160);
    EXPECT_LE(physio_days_to_assess(person(kCoach), person(p)), 160);
  }
  struct Weight {
    int ambition;
    double weight;
  };
  for (const Weight w : {Weight{20, 0.75}, Weight{1, 0.275}}) {
    person(kCoach)->ambition = static_cast<uint8_t>(w.ambition);
    EXPECT_DOUBLE_EQ(coach_level_weight(person(kCoach)), w.weight);
  }
}

TEST_F(CoachWorld, TheOpinionsWordsFollowTheClubLevel) {
  const double level = 10000;
  struct Prospect {
    int32_t estimate, days, age;
    uint32_t word;
  };
  const Prospect prospects[] = {{8500, 300, 17, POTENTIAL_BORDERLINE}, {8500, 800, 17, POTENTIAL_FAIR},
                                {12500, 800, 17, POTENTIAL_EXCELLENT}, {7000, 1100, 19, POTENTIAL_POOR},
                                {7000, 700, 22, POTENTIAL_FAIR}};
  for (const Prospect& p : prospects)
    EXPECT_EQ(coach_potential_level(p.estimate, level, p.days, p.age), p.word) << p.estimate << " " << p.days;
  EXPECT_EQ(coach_ability_level(9500, level), ABILITY_CLOSE);
  EXPECT_EQ(coach_ability_level(7000, level), ABILITY_POOR);
  // Three senior appearances rated 0.6 above the average lift a poor opinion close.
  uint32_t a = ABILITY_POOR, p = POTENTIAL_POOR;
  coach_record_adjust(&a, &p, 3, 7.4f, 6.8f);
  EXPECT_EQ(a, ABILITY_CLOSE);
  EXPECT_EQ(p, POTENTIAL_BORDERLINE);
  a = ABILITY_POOR;
  coach_record_adjust(&a, &p, 2, 9.0f, 6.8f);
  EXPECT_EQ(a, ABILITY_POOR) << "two appearances prove nothing";
}

// A 25-year-old has no potential to speak of; on trial he is marked as on loan, and one who
// plays everywhere as versatile.
TEST_F(CoachWorld, AVeteranOnTrialWhoPlaysEverywhereHasNoPotential) {
  person(kPlayer)->age = 25;
  struct Case {
    uint8_t type;
    int rating;  // in each of six positions
    uint32_t potential;
  } cases[] = {{CONTRACT_FIXED_TERM, 10, POTENTIAL_NONE},
               {CONTRACT_TRIAL, 10, POTENTIAL_NONE | POTENTIAL_ON_LOAN},
               {CONTRACT_FIXED_TERM, 17, POTENTIAL_NONE | POTENTIAL_VERSATILE},
               {CONTRACT_TRIAL, 17, POTENTIAL_NONE | POTENTIAL_ON_LOAN | POTENTIAL_VERSATILE}};
  for (const Case& c : cases) {
    for (uint8_t* r : {&player(kPlayer)->goalkeeper, &player(kPlayer)->sweeper, &player(kPlayer)->defender,
                       &player(kPlayer)->midfielder, &player(kPlayer)->attacker, &player(kPlayer)->centre})
      *r = static_cast<uint8_t>(c.rating);
    contract(c.type);
    uint32_t a = 0, p = 0;
    coach_assess_player(person(kCoach), person(kPlayer), &a, &p);
    EXPECT_EQ(p, c.potential) << +c.type << " " << c.rating;
  }
}

TEST_F(CoachWorld, TheRulesChooseTheMainParagraph) {
  struct Case {
    uint32_t a, p;
    int stay, age_class, leaving, awol, text;
  };
  const Case cases[] = {
      {ABILITY_GOOD, POTENTIAL_GOOD, 1, 16, 0, 1, 1},   // absent without leave, whatever else
      {ABILITY_FAIR, POTENTIAL_NONE, 1, 16, 1, 0, 57},  // long-serving, established, fair, leaving
      {ABILITY_FAIR, POTENTIAL_NONE, 1, 16, 0, 0, 59},
      {ABILITY_POOR, POTENTIAL_POOR | POTENTIAL_ON_LOAN, 2, 2, 0, 0, 2},
      {ABILITY_UNKNOWN, POTENTIAL_UNKNOWN, 4, 4, 0, 0, 151},
  };
  for (const Case& c : cases)
    EXPECT_EQ(coach_text_number(c.a, c.p, c.stay, c.age_class, c.leaving, c.awol, kPlayer), c.text) << c.text;
  // Every number the rules can reach has its text.
  for (uint32_t a : {0x001u, 0x002u, 0x004u, 0x008u, 0x010u, 0x142u, 0x0A1u, 0x220u})
    for (uint32_t p : {0x001u, 0x002u, 0x004u, 0x008u, 0x010u, 0x020u, 0x100u, 0x094u, 0x18Au})
      for (int stay : {1, 2, 4})
        for (int g : {1, 2, 4, 8, 16})
          for (int leaving : {0, 1})
            for (int n : {0, 1, 2, 3})
              EXPECT_NE(coach_report_template(coach_text_number(a, p, stay, g, leaving, 0, n)), nullptr);
}

TEST_F(CoachWorld, ARatedPlayerWithoutTraitsGetsTheMainParagraphAlone) {
  NEWS_ITEM item(NEWS_COACH_REPORT, 0);
  item.set_param(0, kCoach);
  item.set_param(4, kPlayer);
  item.set_param(8, 1);
  item.set_param(9, 16);
  item.set_param(10, static_cast<int32_t>(ABILITY_GOOD));
  item.set_param(11, static_cast<int32_t>(POTENTIAL_NONE));
  item.set_param(19, 0);
  const std::string body = text_of(item, 1, coach_news_text);
  EXPECT_FALSE(body.empty());
  // C56 (long-serving, established, good) has one empty line of its own and gets no more.
  const std::string main = coach_report_template(56);
  auto breaks = [](const std::string& t) {
    int n = 0;
    for (std::size_t at = t.find("\n\n"); at != std::string::npos; at = t.find("\n\n", at + 2)) ++n;
    return n;
  };
  EXPECT_EQ(breaks(body), breaks(main)) << body;
  EXPECT_EQ(text_of(item, 0, coach_news_text).find(" files his report on "), 0u);
}

TEST_F(CoachWorld, APhysiosJudgementFollowsHisPhysiotherapy) {
  // Accuracy: the index sum's share less 60 and ten points a level of Physiotherapy.
  for (int p = 0; p < 30; ++p) {
    const int level = non_player_attribute_value(person(kCoach), &db_non_players[kCoach], 10);
    const int d = physio_accuracy(person(kCoach), person(p)) - 10 * level;
    EXPECT_EQ(d, (kCoach + p) % 120 - 60);
  }
  // Byte 45 of 10 is always average; of 2 rarely injured only with an accuracy above 96
  // or a world reputation above 4250.
  person(kPlayer)->club_job_date = current_date.subtract_days(400);
  const int accuracy = physio_accuracy(person(kCoach), person(kPlayer));
  struct Prone {
    int byte45, world;
    uint32_t word;
  };
  const Prone cases[] = {{10, 0, 0x04}, {10, 5000, 0x04}, {2, 0, accuracy > 96 ? 0x08u : 0x04u}, {2, 4300, 0x08}};
  for (const Prone c : cases) {
    player(kPlayer)->injury_proneness = static_cast<uint8_t>(c.byte45);
    player(kPlayer)->world_reputation = static_cast<int16_t>(c.world);
    uint32_t f = 0;
    int32_t injury = 0;
    physio_assess_player(person(kCoach), person(kPlayer), &f, &injury);
    EXPECT_EQ(f & 0x0E, c.word) << c.byte45 << " " << c.world;
    EXPECT_EQ(injury, -1);
  }
  player(kPlayer)->world_reputation = 0;
  // A player known a day is judged with the halved accuracy, and still on his proneness.
  person(kPlayer)->club_job_date = current_date.subtract_days(1);
  uint32_t f = 0;
  physio_assess_player(person(kCoach), person(kPlayer), &f, nullptr);
  EXPECT_TRUE(f & 0x10);
  EXPECT_TRUE(f & 0x0E);
  // Someone else's player is judged from afar.
  person(kPlayer)->club = 1;
  physio_assess_player(person(kCoach), person(kPlayer), &f, nullptr);
  EXPECT_TRUE(f & 0x80);
}

// A sharp physio tells a rarely injured player of his own; one he has known a day only at
// half that sharpness, and so as average.
TEST_F(CoachWorld, APhysioNewToAPlayerJudgesAtHalfHisAccuracy) {
  db_non_players[kCoach].physiotherapy = 100;
  ASSERT_EQ(non_player_attribute_value(person(kCoach), &db_non_players[kCoach], 10), 20);
  const int accuracy = physio_accuracy(person(kCoach), person(kPlayer));
  ASSERT_GT(accuracy, 96);
  ASSERT_LE(accuracy / 2, 96);
  player(kPlayer)->injury_proneness = 2;
  player(kPlayer)->world_reputation = 0;
  struct Case {
    int days_known;
    uint32_t word;
  } cases[] = {{400, 0x08}, {1, 0x04 | 0x10}};
  for (const Case& c : cases) {
    person(kPlayer)->club_job_date = current_date.subtract_days(static_cast<int16_t>(c.days_known));
    uint32_t f = 0;
    physio_assess_player(person(kCoach), person(kPlayer), &f, nullptr);
    EXPECT_EQ(f & 0x1E, c.word) << c.days_known;
  }
}

TEST_F(CoachWorld, ThePhysiosTextsTellHisVerdict) {
  NEWS_ITEM item(NEWS_PHYSIO_REPORT, 0);
  item.set_param(0, kCoach);
  item.set_param(4, kPlayer);
  item.set_param(8, 0x04);
  item.set_param(9, -1);
  item.set_param(14, -1);
  EXPECT_NE(text_of(item, 1, physio_news_text).find("has indicated in his report that he has no concerns over"),
            std::string::npos);
  item.set_param(14, 3);
  item.set_param(15, 10);
  const std::string injured = text_of(item, 1, physio_news_text);
  EXPECT_NE(injured.find("has no long term concerns over"), std::string::npos) << injured;
  EXPECT_NE(injured.find("\n\n"), std::string::npos) << "the injury sentence follows";
  const char* const titles[] = {"Physio ", " medical report", " gives "};
  for (int k = 0; k < 3; ++k) {
    item.set_param(0, k);
    item.set_param(4, 3);
    const std::string title = text_of(item, 0, physio_news_text);
    EXPECT_NE(title.find(titles[(k + 3) % 3]), std::string::npos) << title;
  }
}
