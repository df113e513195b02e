// The press's judgements and what the manager's answers to its stories do: form ratings,
// the computer manager's answer, whom the press quotes, a club turning on a player, the
// confidences and targets an answer moves and the reaction news it makes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/league.h"
#include "contracts/contract_manager.h"
#include "database/database.h"
#include "database/favourites.h"
#include "database/index_globals.h"
#include "news/media.h"
#include "news/media_response.h"
#include "news_fixture.h"
#include "people/manager_manager.h"
#include "platform/comp_text.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// The news store's world with three players (people 0..2) in the squad of club 0 (its
// human manager is person 4, with a chairman, person 3), their contracts, the club's row
// in the table of its division (competition 10) and the job records.
class PressAnswers : public NewsStore {
 protected:
  void SetUp() override {
    NewsStore::SetUp();
    allocate_table(db_players, 3);
    db_player_count = 3;
    allocate_table(db_non_players, 2);
    db_non_player_count = 2;
    allocate_table(db_staff_preferences, kPeople);
    db_staff_preference_count = kPeople;
    for (int i = 0; i < kPeople; ++i) {
      STAFF& s = db_staff[i];
      s.age = 25;
      s.adaptability = s.ambition = s.determination = s.loyalty = s.pressure = s.professionalism = s.sportsmanship =
          s.temperament = 10;
      s.preferences = i;
      db_staff_preferences[i].id = i;
      for (int k = 0; k < 3; ++k)
        db_staff_preferences[i].favourite_people[k] = db_staff_preferences[i].disliked_people[k] =
            db_staff_preferences[i].favourite_clubs[k] = db_staff_preferences[i].disliked_clubs[k] = -1;
      s.player_data = s.non_player_data = -1;
      s.first_name = s.second_name = s.common_name = -1;
    }
    for (int i = 0; i < 3; ++i) {
      db_staff[i].player_data = i;
      db_staff[i].club = 0;
      db_players[i].id = i;
      db_players[i].morale = 10;
      db_players[i].influence = 10;
      db_players[i].work_rate = 10;
      db_players[i].home_reputation = 3000;
      db_clubs[0].squad[i] = i;
    }
    for (int i = 0; i < 2; ++i) {
      db_non_players[i].id = i;
      db_non_players[i].man_management = db_non_players[i].motivating = 10;
      db_non_players[i].patience = db_non_players[i].discipline = db_non_players[i].pressing = 10;
    }
    seat(0)->non_player_data = 0;
    db_staff[3].non_player_data = 1;
    db_staff[3].club = 0;
    db_clubs[0].chairman = 3;
    db_clubs[0].reputation = 5000;
    for (int k = 0; k < 3; ++k) db_clubs[0].favoured_staff[k] = db_clubs[0].disliked_staff[k] = db_clubs[0].rivals[k] = -1;
    create_contract_manager();
    for (int i = 0; i < 3; ++i) {
      STAFF_CONTRACT c{};
      c.person = i;
      c.club = 0;
      c.agreed_transfer = -1;
      c.satisfaction = 50;
      contract_manager->set_contract(&db_staff[i], c);
    }
    create_manager_manager();
    manager_manager->set_confidence(club(), 5000);
    create_media();
    league_ = std::make_unique<LEAGUE>();
    stats_ = std::make_unique<COMP_STATS>(league_.get());
    league_->stats = stats_.get();
    registry_.assign(static_cast<std::size_t>(db_comp_count), nullptr);
    registry_[10] = league_.get();
    running_competitions = registry_.data();
    running_competition_count = db_comp_count;
    set_games(10, 0);
  }
  void TearDown() override {
    set_random_script(nullptr);
    running_competitions = nullptr;
    running_competition_count = 0;
    league_->stats = nullptr;
    stats_.reset();
    league_.reset();
    destroy_media();
    destroy_manager_manager();
    destroy_contract_manager();
    NewsStore::TearDown();
  }
  CLUB* club() { return &db_clubs[0]; }
  STAFF* player(int i = 0) { return &db_staff[i]; }
  STAFF_CONTRACT* contract(int i = 0) { return contract_manager->get_contract_with_club(player(i), club()); }
  // The club's games in its division and the sum of its recent results.
  void set_games(int games, int recent) {
    stats_->teams.clear();
    COMP_STATS_TEAM row{};
    row.club = 0;
    row.games = static_cast<uint8_t>(games);
    row.form[0] = static_cast<int8_t>(recent);
    stats_->teams.push_back(row);
  }
  int confidence(int which) { return manager_manager->confidence(club(), which); }
  uint16_t targets() { return manager_manager->job(club())->expectation; }
  void set_targets(uint16_t bits) { manager_manager->job(club())->expectation = bits; }
  std::vector<NEWS_ITEM> reactions() {
    std::vector<NEWS_ITEM> out;
    for (const NEWS_ITEM& item : news->copy_category(seat(0), 0))
      if (item.type == 3040) out.push_back(item);
    return out;
  }
  // Every draw answers with the queued values, in order.
  void script(std::initializer_list<int32_t> answers) {
    script_.answers.assign(answers.begin(), answers.end());
    script_.log.clear();
    set_random_script(&script_);
  }
  RANDOM_SCRIPT script_;
  std::unique_ptr<LEAGUE> league_;
  std::unique_ptr<COMP_STATS> stats_;
  std::vector<COMP*> registry_;
};

// Without statistics every figure reads 6.5 and the recent form 6.6 against a league
// average of 6.8: F = -0.5 x 6.5 / 12 before the reputations and the kind.
constexpr float kNoStatsForm = -0.5f * 6.5f / 12.0f;

TEST_F(PressAnswers, TheFormRatingFollowsTheKindTheStatusAndTheReputations) {
  struct Case {
    int kind, status, mode;
    int16_t home, club_reputation;
    float expected;
  };
  const float scaled = kNoStatsForm * 2000.0f / 7500.0f;
  const Case cases[] = {
      {35, SQUAD_STATUS_NOT_NEEDED, 3, 3000, 3000, 0.0f},
      {35, SQUAD_STATUS_NOT_NEEDED, 1, 3000, 3000, kNoStatsForm - 3.0f},
      {35, SQUAD_STATUS_UNDEFINED, 3, 3000, 3000, kNoStatsForm - 1.0f},
      {0, SQUAD_STATUS_KEY, 3, 3000, 3000, kNoStatsForm - 0.5f},
      {0, SQUAD_STATUS_BACKUP, 3, 3000, 3000, kNoStatsForm + 0.25f},
      {5, SQUAD_STATUS_KEY, 3, 1000, 9000, scaled},
      {3, SQUAD_STATUS_KEY, 3, 3000, 3000, kNoStatsForm - 0.3f + 2.0f},
      {82, SQUAD_STATUS_KEY, 3, 3000, 3000, kNoStatsForm * 0.75f + 1.0f - 0.4f},
  };
  for (const Case& c : cases) {
    db_players[0].home_reputation = c.home;
    club()->reputation = c.club_reputation;
    set_squad_status(*contract(), c.status);
    EXPECT_NEAR(press_form_rating(player(), club(), nullptr, c.kind, static_cast<uint8_t>(c.mode), 0.0f), c.expected,
                1e-4)
        << c.kind << " " << c.status;
  }
  set_squad_status(*contract(), SQUAD_STATUS_NOT_NEEDED);
  EXPECT_EQ(press_standing(player(), club(), 35), 0);
  // No contract at the club: nothing to rate.
  EXPECT_EQ(press_form_rating(player(), &db_clubs[1], nullptr, 0, 3, 0.0f), 0.0f);
}

TEST_F(PressAnswers, TheComputerManagerKeepsQuietWithoutAContractAndConfirmsAListedPlayersMove) {
  EXPECT_EQ(media->predict_manager_answer(seat(0), &db_staff[5], 0), ANSWER_NO_COMMENT);  // no contract
  EXPECT_EQ(media->predict_manager_answer(seat(0), seat(0), 0), ANSWER_NO_COMMENT);
  contract()->listing = CONTRACT_LISTED_BY_CLUB;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(media->predict_manager_answer(seat(0), player(), 31), ANSWER_NEGATIVE);
}

TEST_F(PressAnswers, TheFormerInternationalIsNeverARegisteredPlayer) {
  for (int i : {5, 6}) {
    db_staff[i].age = 40;
    db_staff[i].international_caps = 80;
    db_staff[i].nationality = 0;
    db_staff[i].non_player_data = 1;
  }
  db_nations[0].reputation = 6000;
  db_staff[5].player_data = 2;  // still a player at club 1
  db_staff[5].club = 1;
  for (int run = 0; run < 5; ++run) {
    const STAFF* found = media->find_famous_former_international(club(), nullptr);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 6);
  }
  EXPECT_EQ(media->find_famous_former_international(nullptr, nullptr), nullptr);
}

TEST_F(PressAnswers, AClubWithoutRivalsOrKeyMatchesHasNoRivalManager) {
  EXPECT_EQ(media->find_rival_manager(club()), -1);
  club()->manager = -1;
  EXPECT_EQ(media->find_rival_manager(club()), -1);
}

TEST_F(PressAnswers, TheSupportersAngerStartsByTheirViewOfThePlayer) {
  struct Case {
    int standing;  // 1 favoured, -1 disliked
    int anger;
  };
  for (const Case c : {Case{1, 5}, Case{0, 10}, Case{-1, 15}}) {
    club()->favoured_staff[0] = c.standing == 1 ? 0 : -1;
    club()->disliked_staff[0] = c.standing == -1 ? 0 : -1;
    script({0, 5});
    media->turn_club_against_player(30, player(), club(), nullptr, 0);
    set_random_script(nullptr);
    ASSERT_FALSE(script_.log.empty());
    EXPECT_EQ(script_.log[0].range, c.anger) << c.standing;
  }
}

TEST_F(PressAnswers, AYoungLesserTeamMateIgnoresAnOlderPlayersOutburst) {
  struct Case {
    int mate_age, player_age;
    int16_t mate_reputation;
    bool turns;
  };
  const Case cases[] = {{22, 25, 3000, false}, {23, 25, 3000, true}, {22, 20, 3000, true}, {22, 25, 4250, true}};
  club()->squad[2] = -1;
  for (const Case& c : cases) {
    db_staff_preferences[1].disliked_people[0] = -1;
    db_staff[1].age = static_cast<int16_t>(c.mate_age);
    db_staff[0].age = static_cast<int16_t>(c.player_age);
    db_players[1].home_reputation = c.mate_reputation;
    // The club keeps calm; the team-mate, when he is asked, turns; then no grievance.
    script({0, 5, 90, 0, 9, 0});
    media->turn_club_against_player(30, player(), club(), nullptr, 0);
    set_random_script(nullptr);
    EXPECT_EQ(is_disliked_person(player(), &db_staff[1]) != 0, c.turns) << c.mate_age << " " << c.player_age;
  }
}

TEST_F(PressAnswers, NoAnswerChangesNothingButInARumour) {
  script({});
  media->answer_person_story(player(), club(), 0, ANSWER_NONE);
  EXPECT_TRUE(script_.log.empty());
  media->answer_person_story(player(), club(), 31, ANSWER_NONE);
  EXPECT_FALSE(script_.log.empty());  // the player's and his team-mates' moods move
}

TEST_F(PressAnswers, ALeaversRumourConfirmedLiftsHimAndDeniedLowersHim) {
  db_staff[0].loyalty = db_staff[0].pressure = db_staff[0].professionalism = 5;
  db_staff[0].determination = 12;
  db_players[0].influence = 12;
  contract()->grievances = 1u << 17;
  ASSERT_TRUE(contract()->wants_to_leave());
  struct Case {
    uint8_t answer;
    uint8_t morale;
    int first_range;  // a rise beyond 10 draws 21; a fall below it draws from his character
  };
  for (const Case c : {Case{ANSWER_NEGATIVE, 5, 21}, Case{ANSWER_POSITIVE, 15, (12 + 5 + 12) / 3}}) {
    db_players[0].morale = c.morale;
    script({});
    media->answer_person_story(player(), club(), 31, c.answer);
    set_random_script(nullptr);
    ASSERT_FALSE(script_.log.empty());
    EXPECT_EQ(script_.log[0].range, c.first_range) << +c.answer;
  }
}

TEST_F(PressAnswers, APlayerOutsideTheSquadGetsOnlyTheReactions) {
  club()->squad[0] = -1;
  const uint8_t morale = db_players[0].morale;
  media->answer_person_story(player(), club(), 0, ANSWER_POSITIVE);
  EXPECT_EQ(+db_players[0].morale, +morale);
  EXPECT_NE(confidence(1), 5000);  // the supporters reacted to the backing
}

TEST_F(PressAnswers, ATargetIsRaisedOnlyEarlyInTheSeason) {
  struct Case {
    int kind, games;
    uint16_t before, after;
    bool top;  // a division without one above it
  };
  const Case cases[] = {
      {63, 24, 0x20, 0x10, true}, {63, 25, 0x20, 0x20, true}, {64, 10, 0x40, 0x01, true},
      {65, 10, 0x40, 0x40, false}, {64, 10, 0x40, 0x08, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    set_games(c.games, 0);
    set_targets(c.before);
    league_->league_flags = c.top ? LEAGUE_CHAMPIONS : LEAGUE_PROMOTION;
    league_->top_playoff_places = n++ == 4 ? 4 : 0;
    script({0});  // the first target draw succeeds
    media->answer_club_story(club(), c.kind, ANSWER_POSITIVE, nullptr);
    set_random_script(nullptr);
    EXPECT_EQ(targets(), c.after) << c.kind << " " << c.games;
  }
}

TEST_F(PressAnswers, AClubStoryAnsweredWithNoCommentLeavesThePersonNamedInItAlone) {
  // Criticism would reach him at once: low pressure, unhappy, set against his manager,
  // and too unprofessional not to answer back.
  db_staff[0].club_job = 11;
  db_staff[0].pressure = 1;
  db_staff[0].professionalism = 1;
  contract()->happiness = -100;
  contract()->satisfaction = 100;
  db_staff_preferences[0].disliked_people[0] = seat(0)->id;
  for (int run = 0; run < 10; ++run) media->answer_club_story(club(), 82, ANSWER_NO_COMMENT, player());
  EXPECT_EQ(contract()->grievances & 0x8u, 0u);
  for (int run = 0; run < 10; ++run) media->answer_club_story(club(), 82, ANSWER_NEGATIVE, player());
  EXPECT_NE(contract()->grievances & 0x8u, 0u);  // a criticism does reach him
}

TEST_F(PressAnswers, ANationalTeamReadsNoRecentResults) {
  CLUB* team = &db_clubs[first_national_team_index(0)];
  team->chairman = -1;
  manager_manager->set_confidence(team, 5000);
  db_staff[5].non_player_data = 0;
  media->answer_club_story(team, 66, ANSWER_NEGATIVE, nullptr);
  // -500 at confidence 5000: three quarters of it.
  EXPECT_EQ(manager_manager->supporter_confidence(team), 5000 - 375);
}

TEST_F(PressAnswers, AStrongReactionIsNewsForTheClubsHumanManager) {
  struct Case {
    int16_t amount;
    std::size_t items;
    int level;
  };
  for (const Case c : {Case{1000, 1, 3}, Case{1100, 1, 2}, Case{600, 0, 0}}) {
    destroy_news();
    create_news();
    manager_manager->set_confidence(club(), 5000);
    media->supporters_react(club(), nullptr, 63, c.amount, ANSWER_POSITIVE);
    const std::vector<NEWS_ITEM> items = reactions();
    ASSERT_EQ(items.size(), c.items) << c.amount;
    if (items.empty()) continue;
    EXPECT_EQ(items[0].get_param(5), c.level);
    EXPECT_EQ(items[0].get_param(10), -1);  // no person
    EXPECT_EQ(items[0].get_param(11), -1);  // the supporters quote no chairman
  }
}

TEST_F(PressAnswers, TheReactionTextsFollowAudienceKindLevelAndAnswer) {
  struct Case {
    int audience, kind, answer, confidence;
    const STAFF* person;
    uint16_t targets;
    const char* headline;
    const char* body_start;
    const char* tail;  // "" for none
  };
  db_nations[0].continent = 1;  // club 0 outside Europe
  const Case cases[] = {
      {1, 45, 3, 8000, player(), 0, "Board pleased that you aren't pandering to the media",
       "The Board have indicated that they are pleased that you have decided not to pander to the media.", ""},
      {0, 63, 3, 6000, nullptr, 0, "Manager optimism pleases fans", "", ""},
      {1, 1, 1, 8000, player(), 0x004, "Board confident of", "", ""},
      {1, 66, 1, 7999, nullptr, 0x001, "", "", ""},
      {1, 66, 1, 7999, nullptr, 0x005, "", "",
       "\n\nAs a result of your optimism the board feel that promotion is now a realistic possibility this season."},
      {0, 66, 1, 9501, nullptr, 0, "Manager optimism delights supporters", "",
       "managerial performance has impressed the club's supporters who have the utmost confidence in his ability."},
  };
  for (const Case& c : cases) {
    destroy_news();
    create_news();
    set_targets(c.targets);
    const int level = c.audience == 0 ? (c.confidence >= 9501 ? 2 : 3) : (c.confidence > 6250 ? 2 : 3);
    post_press_reaction(c.audience, club(), c.person, c.kind, static_cast<uint8_t>(c.answer), level, c.confidence,
                        c.targets != 0);
    const std::vector<NEWS_ITEM> items = reactions();
    ASSERT_EQ(items.size(), 1u) << c.kind;
    COMP_TEXT text;
    ASSERT_EQ(news->build_text(&items[0], seat(0), &text, 0, 0), 1);
    const std::string headline = text.get_text() ? text.get_text() : "";
    ASSERT_EQ(news->build_text(&items[0], seat(0), &text, 1, 0), 1);
    const std::string body = text.get_text() ? text.get_text() : "";
    EXPECT_EQ(headline.rfind(c.headline, 0), 0u) << headline;
    EXPECT_EQ(body.rfind(c.body_start, 0), 0u) << body;
    const std::string tail = c.tail;
    if (tail.empty())
      for (const char* added : {"gives the board hope", "As a result of your optimism", "raise their expectations",
                                "managerial performance"})
        EXPECT_EQ(body.find(added), std::string::npos) << body;
    else EXPECT_EQ(body.size() >= tail.size() ? body.substr(body.size() - tail.size()) : body, tail) << body;
  }
}


// The later rules of the computer manager's answer, each a chain of draws that stops at its
// first failed test; the draws are scripted in the order they are made.
TEST_F(PressAnswers, TheComputerManagersAnswerFollowsTheKindsChainOfDraws) {
  struct Case {
    const char* what;
    int kind;
    int standing;  // 1 the player is the manager's favourite, -1 disliked
    int16_t home;
    std::vector<int32_t> draws;
    uint8_t answer;
    std::size_t drawn;  // how many draws were made
  };
  const Case cases[] = {
      {"disliked, his professionalism allows it", 0, -1, 3000, {0, 0, 5}, ANSWER_NEGATIVE, 3},
      {"disliked, no", 0, -1, 3000, {1}, ANSWER_NO_COMMENT, 1},
      {"favourite, backed", 0, 1, 3000, {0, 5, 0, 5}, ANSWER_POSITIVE, 4},
      {"favourite, not", 0, 1, 3000, {5, 0}, ANSWER_NO_COMMENT, 2},
      {"team criticised", 60, 0, 3000, {5, 1, 0, 5}, ANSWER_NEGATIVE, 4},
      {"team: the first test fails, pressure backs", 61, 0, 3000, {0, 5, 0}, ANSWER_POSITIVE, 3},
      {"team: nothing holds", 60, 0, 3000, {0, 5, 1, 0, 5, 0, 5}, ANSWER_NO_COMMENT, 7},
      {"form criticised", 0, 0, 3000, {0, 5, 0, 5, 0, 5, 0, 5, -9, -1}, ANSWER_NEGATIVE, 10},
      {"form defended", 0, 0, 3000, {9, 0, 30, 0, 5, -1}, ANSWER_POSITIVE, 6},
      {"out of favour, disliked by a strict manager", 3, 0, 3000, {60, 0, 0, -9, -1}, ANSWER_NEGATIVE, 5},
      {"an outburst at once", 30, 0, 3000, {0, 5, 0, 5}, ANSWER_NEGATIVE, 4},
      {"an outburst of a lesser player", 32, 0, 3000, {5, 0, 200, 0}, ANSWER_NEGATIVE, 4},
      {"an outburst of a bigger player", 32, 0, 6000, {5, 0, 200, 0, 0, 1}, ANSWER_POSITIVE, 6},
      {"praise of a professional", 45, 0, 3000, {25, 0, 5, 0}, ANSWER_POSITIVE, 4},
      {"a club story with a steady manager", 63, 0, 3000, {1, 20, 0}, ANSWER_NEGATIVE, 3},
      {"kind 97 leans to backing", 97, 0, 3000, {1, 0, 5, 20, 0}, ANSWER_POSITIVE, 5},
      {"any other kind", 7, 0, 3000, {}, ANSWER_NO_COMMENT, 0},
  };
  // A key player: his standing is never 0, whose draw would take no scripted value.
  set_squad_status(*contract(), SQUAD_STATUS_KEY);
  for (const Case& c : cases) {
    db_staff_preferences[seat(0)->id].favourite_people[0] = c.standing == 1 ? 0 : -1;
    db_staff_preferences[seat(0)->id].disliked_people[0] = c.standing == -1 ? 0 : -1;
    db_players[0].home_reputation = c.home;
    script_.answers.assign(c.draws.begin(), c.draws.end());
    script_.log.clear();
    set_random_script(&script_);
    const uint8_t answer = media->predict_manager_answer(seat(0), player(), c.kind);
    set_random_script(nullptr);
    EXPECT_EQ(answer, c.answer) << c.what;
    EXPECT_EQ(script_.log.size(), c.drawn) << c.what;
  }
  // Kind 97's base of 10 sets the ranges of its two tests.
  script({1, 0, 5, 20, 0});
  media->predict_manager_answer(seat(0), player(), 97);
  set_random_script(nullptr);
  ASSERT_EQ(script_.log.size(), 5u);
  EXPECT_EQ(script_.log[2].range, 5);
  EXPECT_EQ(script_.log[4].range, 25);
  // A strict manager who criticises a player out of favour turns against him.
  db_staff_preferences[seat(0)->id].disliked_people[0] = -1;
  script({60, 0, 0, -9, -1});
  EXPECT_EQ(media->predict_manager_answer(seat(0), player(), 4), ANSWER_NEGATIVE);
  set_random_script(nullptr);
  EXPECT_NE(is_disliked_person(player(), seat(0)), 0);
}

// A no comment with the reactions is taken as criticism when the player's rating stands
// well above what he expects: his happiness then takes the blow of an unfair word.
TEST_F(PressAnswers, ANoCommentWellAboveHisExpectationActsAsCriticism) {
  struct Case {
    int age;  // kind 4 rates (35 - age) / 3 above his form
    bool criticised;
  };
  club()->squad[1] = club()->squad[2] = -1;
  for (const Case c : {Case{28, true}, Case{32, false}}) {
    db_staff[0].age = static_cast<int16_t>(c.age);
    contract()->happiness = 0;
    contract()->grievances = 0;
    for (int k = 0; k < 3; ++k)  // an earlier case may have set him against his manager
      db_staff_preferences[0].disliked_people[k] = db_staff_preferences[0].favourite_people[k] = -1;
    const float fr = press_form_rating(player(), club(), nullptr, 4, ANSWER_NO_COMMENT, 0.0f);
    EXPECT_EQ(fr > 1.0f, c.criticised) << fr;  // e is 0: pressure 10, happiness 0
    for (int run = 0; run < 30; ++run)
      media->apply_answer_consequences(club(), 4, 0x404, 0.0f, ANSWER_NO_COMMENT, 0, player());
    EXPECT_EQ(contract()->happiness < 0, c.criticised) << c.age;
  }
}

// The club stories about results and ambitions: the supporters', board's and press's
// confidence (5000 each before) and the targets after the answer.
TEST_F(PressAnswers, ClubStoryAnswersMoveTheConfidencesAndTargetsByTheKind) {
  struct Case {
    int kind, answer, recent;
    uint16_t before;
    std::vector<int32_t> draws;
    int fans, board, press;
    uint16_t after;
  };
  // Recent results 3: u = 201; the chairman's ambition 10 gives q = 1.
  const Case cases[] = {
      {60, 1, 3, 0x000, {}, 5150, 5113, 4699, 0x000},
      {60, 1, 3, 0x001, {}, 5225, 5188, 4699, 0x001},
      {61, 2, 3, 0x000, {-100}, 4850, 4888, 5301, 0x000},
      {60, 3, -3, 0x002, {}, 4903, 4865, 5000, 0x002},
      {60, 3, 3, 0x000, {15, 5}, 5022, 5000, 5000, 0x000},
      {91, 1, 3, 0x040, {0}, 5150, 5488, 5050, 0x002},
      {97, 1, 3, 0x040, {50}, 5150, 5113, 5050, 0x040},
      {99, 2, 3, 0x000, {}, 4850, 4812, 4950, 0x000},
      {91, 3, 3, 0x000, {-1}, 5150, 5113, 5000, 0x000},
      {91, 3, 3, 0x000, {-50}, 5000, 5000, 5000, 0x000},
      {93, 1, 3, 0x040, {0}, 5150, 5263, 5050, 0x002},
      {98, 1, 3, 0x002, {0}, 5263, 5375, 5050, 0x002},
      {95, 1, 3, 0x048, {0}, 5165, 5503, 5050, 0x004},
      {92, 1, 3, 0x000, {0}, 5150, 5488, 5050, 0x400},
      {96, 1, 3, 0x020, {0}, 5301, 5451, 4598, 0x010},
      {94, 1, 3, 0x000, {}, 5000, 5000, 5000, 0x000},
  };
  for (const Case& c : cases) {
    manager_manager->set_confidence(club(), 5000);
    set_games(10, c.recent);
    set_targets(c.before);
    script_.answers.assign(c.draws.begin(), c.draws.end());
    script_.log.clear();
    set_random_script(&script_);
    media->answer_club_story(club(), c.kind, static_cast<uint8_t>(c.answer), nullptr);
    set_random_script(nullptr);
    EXPECT_EQ(confidence(1), c.fans) << c.kind << " " << c.answer;
    EXPECT_EQ(confidence(0), c.board) << c.kind << " " << c.answer;
    EXPECT_EQ(confidence(2), c.press) << c.kind << " " << c.answer;
    EXPECT_EQ(targets(), c.after) << c.kind << " " << c.answer;
  }
}

// The manager answers a story of his club's disappointing results on the response screen:
// the confidences move once, however often the answer is sent again.
TEST_F(PressAnswers, AClubStoryAnsweredTwiceMovesTheConfidencesOnce) {
  set_games(10, 3);
  set_targets(0);
  NEWS_ITEM item(NEWS_CLUB_STORY, 0);
  for (int i = 0; i < NEWS_PARAM_COUNT; ++i) item.set_param(static_cast<int8_t>(i), -1);
  item.set_param(3, club()->nation);
  item.set_param(4, 0);
  item.set_param(9, 60);
  item.set_param(10, ANSWER_NONE);
  news->add_for_club(&item, club());
  media->add_story(nullptr, club(), NEWS_CLUB_STORY, 60, ANSWER_NONE);
  int32_t key = 0;
  for (const NEWS_ITEM& i : news->copy_category(seat(0), 0))
    if (i.type == NEWS_CLUB_STORY) key = i.key;
  ASSERT_NE(key, 0);
  script({});
  for (int time = 0; time < 2; ++time) {
    EXPECT_EQ(record_media_response(seat(0), key, ANSWER_POSITIVE), time == 0 ? 1 : 0) << time;
    EXPECT_EQ(confidence(1), 5150) << time;
    EXPECT_EQ(confidence(0), 5113) << time;
    EXPECT_EQ(confidence(2), 4699) << time;
  }
  set_random_script(nullptr);
  ASSERT_EQ(media->stories().size(), 1u);
  EXPECT_EQ(+media->stories()[0].answer, ANSWER_POSITIVE);
}

// The bodies no fixed text covers: the mood of the level, the person's deeds, who speaks
// for the supporters, and the board to its manager or about him, its chairman quoted.
TEST_F(PressAnswers, TheOpenReactionBodiesFollowSubjectLevelAnswerAndReader) {
  struct Case {
    int audience, kind;
    bool person;
    int level, answer, random, confidence;
    int reader;  // the seat reading it
    std::vector<const char*> parts;
    int standing = 0;  // 1 the supporters' favourite, -1 their hate figure
    uint8_t loyalty = 10;
    int16_t days_at_club = 100;
  };
  const Case cases[] = {
      {0, 66, false, 4, 2, 0, 5000, 0, {"fans are disappointed by manager", "gloomy view"}},
      {0, 63, false, 5, 3, 1, 5000, 0, {"fans are angered by manager", "slides towards relegation"}},
      {0, 8, true, 2, 1, 0, 5000, 0, {"fans are delighted that you have stood by", "recent actions"}},
      {0, 0, true, 4, 2, 1, 5000, 0, {"A spokeswoman for the", "leapt to the defence of"}},
      {0, 0, true, 4, 2, 1, 5000, 0, {"fans are disappointed that you have criticised", "most popular players"}, 1},
      {0, 0, true, 3, 2, 0, 5000, 0, {"fans are pleased that you have at last spoken out", "recent performances"}, -1},
      {1, 66, false, 9, 1, 0, 7001, 0, {"The board are surprised by your upbeat comments"}},
      {1, 66, false, 2, 1, 0, 7501, 0, {"The board are delighted by your confidence", "they have come to share"}},
      {1, 0, true, 3, 1, 0, 7001, 1, {"board are pleased by manager", "whose loyalty to the club"}, 0, 15},
      {1, 0, true, 4, 2, 0, 7000, 1,
       {"chairman", "has said that the board are disappointed by manager", "public criticism",
        "recent performances"}},
      {1, 0, true, 4, 2, 0, 7001, 0, {"The board are disappointed by your public criticism of",
                                      "served the club for many years"}, 0, 10, 1501},
  };
  for (const Case& c : cases) {
    club()->favoured_staff[0] = c.standing == 1 ? 0 : -1;
    club()->disliked_staff[0] = c.standing == -1 ? 0 : -1;
    db_staff[0].loyalty = c.loyalty;
    db_staff[0].club_job_date = current_date.add_days(static_cast<int16_t>(-c.days_at_club));
    destroy_news();
    create_news();
    script({c.random});
    post_press_reaction(c.audience, club(), c.person ? player() : nullptr, c.kind, static_cast<uint8_t>(c.answer),
                        c.level, c.confidence, false);
    set_random_script(nullptr);
    const std::vector<NEWS_ITEM> items = reactions();
    ASSERT_EQ(items.size(), 1u) << c.kind;
    COMP_TEXT text;
    ASSERT_EQ(news->build_text(&items[0], seat(c.reader), &text, 1, 0), 1);
    const std::string body = text.get_text() ? text.get_text() : "";
    for (const char* part : c.parts) EXPECT_NE(body.find(part), std::string::npos) << part << " in " << body;
  }
}

// A second side's players are joined by its parent club's when the club turns on a player.
TEST_F(PressAnswers, ASecondSidesParentClubsPlayersMayTurnOnThePlayer) {
  struct KEYS {
    int32_t nation = idx::SPAIN, first = idx::REAL_MADRID_C_F_, side = idx::REAL_MADRID_C_F__B;
    ~KEYS() { idx::SPAIN = nation, idx::REAL_MADRID_C_F_ = first, idx::REAL_MADRID_C_F__B = side; }
  } keys;
  club()->squad[1] = club()->squad[2] = -1;
  db_clubs[1].squad[0] = 5;
  for (const bool linked : {false, true}) {
    idx::SPAIN = linked ? club()->nation : -1;
    idx::REAL_MADRID_C_F_ = linked ? 1 : -1;
    idx::REAL_MADRID_C_F__B = linked ? 0 : -1;
    club()->linked_club_flag = linked ? 1 : 0;
    db_staff_preferences[5].disliked_people[0] = db_staff_preferences[3].disliked_people[0] = -1;
    // The club keeps calm; the first person asked turns. The draws after the script come
    // from a generator seeded here, whatever ran before.
    seed_random(1);
    script({0, 5, 90, 0});
    media->turn_club_against_player(30, player(), club(), nullptr, 0);
    set_random_script(nullptr);
    EXPECT_EQ(is_disliked_person(player(), &db_staff[5]) != 0, linked);
    EXPECT_EQ(is_disliked_person(player(), &db_staff[3]) != 0, !linked);  // else the chairman is first
  }
}

}  // namespace
