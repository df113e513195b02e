// The player press stories: when they run, what they change, who hears of them, and how
// their texts read for the club's manager and for others.
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/staff_contract.h"
#include "database/database.h"
#include "match/engine/match_engine.h"
#include "match/injury_manager.h"
#include "news/media.h"
#include "news/pundit.h"
#include "news/record_entries.h"
#include "people/player_stats.h"
#include "news_fixture.h"
#include "platform/comp_text.h"
#include "platform/failure.h"
#include "platform/language.h"
#include "platform/textutil.h"
#include "support/boxes.h"
#include "support/temp_dir.h"
#include "state/game_globals.h"
#include "tactics/formation.h"
#include "tactics/tactics_manager.h"
#include "transfer/transfer_manager.h"

namespace {

// The news store's world with grounds and a player (person 3) of club 0, whose manager is
// the human of seat 0; person 4 is a second player of club 0 and person 5 a player of club
// 2, whose manager (person 2) is the computer.
class PlayerPressWorld : public NewsStore {
 protected:
  void SetUp() override {
    // The generator is left as found: other tests' unscripted draws follow on from it.
    saved_index_ = random_state::index;
    saved_end_ = random_state::end;
    saved_offset_ = random_state::offset;
    NewsStore::SetUp();
    add_grounds_and_player();
    allocate_table(db_players, 3);
    db_player_count = 3;
    allocate_table(db_non_players, 3);
    db_non_player_count = 3;
    for (int i = 0; i < kPeople; ++i) {
      STAFF& s = db_staff[i];
      s.age = 25;
      s.ambition = s.loyalty = s.pressure = s.professionalism = s.temperament = 15;
      s.first_name = s.second_name = s.common_name = -1;
      s.player_data = s.non_player_data = s.preferences = -1;
      s.club_job_date = current_date.subtract_days(400);
    }
    for (int i = 0; i < 3; ++i) {
      STAFF& s = db_staff[3 + i];
      s.player_data = i;
      s.nationality = 0;
      s.club = i == 2 ? 2 : 0;
      db_players[i].id = i;
      db_players[i].home_reputation = db_players[i].current_reputation = db_players[i].world_reputation = 5000;
      db_players[i].work_rate = 10;
    }
    for (int i = 0; i < 3; ++i) {
      db_clubs[i].reputation = 4000;
      db_clubs[i].chairman = db_clubs[i].assistant_manager = -1;
      db_non_players[i].id = i;
    }
    seat(0)->non_player_data = 0;
    db_staff[2].non_player_data = 2;
    db_staff[2].club = 2;
    db_clubs[2].manager = 2;
    seat(2)->club = -1;
    create_contract_manager();
    for (int i = 0; i < 3; ++i) {
      STAFF_CONTRACT c{};
      c.person = 3 + i;
      c.club = db_staff[3 + i].club;
      c.agreed_transfer = -1;
      c.satisfaction = 50;
      c.wage = 1000;
      contract_manager->set_contract(&db_staff[3 + i], c);
    }
    create_transfer_manager();
    create_media();
  }
  void TearDown() override {
    set_random_script(nullptr);
    destroy_media();
    destroy_transfer_manager();
    destroy_contract_manager();
    recorded_message_boxes().clear();
    NewsStore::TearDown();
    random_state::index = saved_index_;
    random_state::end = saved_end_;
    random_state::offset = saved_offset_;
  }
  int32_t saved_index_ = 0, saved_end_ = 0, saved_offset_ = 0;
  STAFF* player(int i = 0) { return &db_staff[3 + i]; }
  PLAYER* data(int i = 0) { return &db_players[i]; }
  STAFF_CONTRACT* contract(int i = 0) {
    return contract_manager->get_contract_with_club(player(i), club_at(player(i)->club));
  }
  std::vector<NEWS_ITEM> held(int s = 0) { return news->copy_category(seat(s), 0); }
  int stories() const { return static_cast<int>(media->stories().size()); }
  std::string read(const NEWS_ITEM& item, int part, int s = 0) {
    COMP_TEXT text;
    news->build_text(&item, seat(s), &text, part, 0);
    return text.get_text() ? text.get_text() : "-";
  }
  // A kind-43 praise request of player 0, its draws answered from the list first.
  void scripted_praise(std::initializer_list<int32_t> answers) {
    RANDOM_SCRIPT script;
    script.answers = answers;
    set_random_script(&script);
    media->player_praise_story(player(), &db_clubs[0], '+', nullptr);
    set_random_script(nullptr);
  }
  void fresh() {
    destroy_media();
    create_media();
    destroy_news();
    create_news();
  }
};

TEST_F(PlayerPressWorld, UnhappinessNeedsReputationAndIsNotRepeated) {
  struct Case {
    int16_t reputation;
    int stories;
  };
  for (const Case c : {Case{3499, 0}, Case{3500, 1}}) {
    fresh();
    data()->home_reputation = c.reputation;
    media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
    EXPECT_EQ(stories(), c.stories) << c.reputation;
    EXPECT_EQ(held().size(), static_cast<std::size_t>(c.stories));
  }
  // The same kind again: refused, and his happiness stays.
  const int8_t happiness = contract()->happiness;
  media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
  EXPECT_EQ(stories(), 1);
  EXPECT_EQ(+contract()->happiness, +happiness);
  // Without a contract at the club nothing runs.
  media->player_unhappy_story(player(), &db_clubs[1], 17, nullptr);
  EXPECT_EQ(stories(), 1);
}

// A manager on holiday still runs his club: stories about his players reach him, and the
// game gives their answers for him.
TEST_F(PlayerPressWorld, StoriesReachAManagerOnHoliday) {
  set_human_seat_flags_lookup([](int) {
    HUMAN_SEAT_FLAGS flags;
    flags.away = true;
    return flags;
  });
  media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
  set_human_seat_flags_lookup(nullptr);
  ASSERT_EQ(held().size(), 1u);
  EXPECT_EQ(held()[0].type, NEWS_PLAYER_UNHAPPY);
  EXPECT_NE(held()[0].get_param(10), ANSWER_NONE);
  // At his desk he answers himself.
  fresh();
  media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
  ASSERT_EQ(held().size(), 1u);
  EXPECT_EQ(held()[0].get_param(10), ANSWER_NONE);
}

TEST_F(PlayerPressWorld, AGoalkeepersPoorFormIsToldAsAnErraticKeeper) {
  data()->goalkeeper = 20;
  for (const int kind : {0, 2, 13}) {
    fresh();
    media->player_unhappy_story(player(), &db_clubs[0], kind, nullptr);
    ASSERT_EQ(stories(), 1) << kind;
    EXPECT_EQ(+media->stories()[0].story_kind, 14) << kind;
  }
  // Past 34 his poor form may be put down to his age (a third of the time): that story is
  // kept, and the rest are still an erratic keeper's.
  player()->age = 35;
  seed_random(1);
  std::set<int> kinds;
  for (int run = 0; run < 30; ++run) {
    fresh();
    media->player_unhappy_story(player(), &db_clubs[0], 0, nullptr);
    ASSERT_EQ(stories(), 1);
    kinds.insert(+media->stories()[0].story_kind);
  }
  EXPECT_EQ(kinds, (std::set<int>{4, 14}));
}

// A player in a bad way may go to the press himself (news 3033, code 30) in place of the
// story about him; one content at his club (happiness 0 or above) never does.
TEST_F(PlayerPressWorld, AnOutburstNeedsAnUnhappyPlayer) {
  player()->professionalism = player()->loyalty = player()->temperament = 1;
  struct Case {
    int8_t happiness;
    bool outburst;
  } cases[] = {{-100, true}, {0, false}};
  for (const Case& c : cases) {
    seed_random(1);
    int outbursts = 0;
    for (int run = 0; run < 40; ++run) {
      fresh();
      contract()->happiness = c.happiness;
      media->player_unhappy_story(player(), &db_clubs[0], 0, nullptr);
      for (const NEWS_ITEM& i : held())
        if (i.type == NEWS_PLAYER_SPEAKS_OUT) {
          ++outbursts;
          EXPECT_EQ(i.get_param(6), 30);
        }
    }
    EXPECT_EQ(outbursts > 0, c.outburst) << +c.happiness;
  }
}

// A running division with nothing else to it, for the club's statistics.
class PlainDivision : public COMP {
 public:
  bool has_team(const CLUB*) override { return true; }
  int team_standing(const CLUB*) override { return 0; }
};

// A forward who shoots little but on target while his club's division runs: the story about
// him hands over to his own outburst (news 3033, code 82) when he is not loyal, or, when his
// club's form is poor and it scores little and he starts up front, to the club story 82; no
// story about him runs when either does.
TEST_F(PlayerPressWorld, AStarvedForwardSpeaksOutOrTheClubIsToldOff) {
  PlainDivision division;
  division.record_id = 10;
  std::vector<COMP*> registry(static_cast<std::size_t>(db_comp_count), nullptr);
  registry[10] = &division;
  running_competitions = registry.data();
  running_competition_count = db_comp_count;
  COMP_STATS stats(&division);
  division.stats = &stats;
  create_player_stats();
  create_tactics_manager();
  // Whatever ends the test, the registry, the statistics and the sheets go with it.
  struct Cleanup {
    PlainDivision* division;
    ~Cleanup() {
      destroy_tactics_manager();
      destroy_player_stats();
      division->stats = nullptr;
      running_competitions = nullptr;
      running_competition_count = 0;
    }
  } cleanup{&division};
  PLAYER_STAT_BLOCK* season = player_stats->get_or_create_scope(data(), 2);
  ASSERT_NE(season, nullptr);
  season->appearances = 10;
  season->minutes = 900;
  data()->attacker = 20;
  data()->current_ability = 150;
  data()->finishing = 40;  // finishing 20
  FORMATION* formation = tactics_manager->get_club_formation(&db_clubs[0]);
  ASSERT_NE(formation, nullptr);
  int up_front = -1;
  for (int slot = 0; slot <= 10 && up_front < 0; ++slot)
    if (formation->get_position(slot) & 0x40) up_front = slot;
  ASSERT_GE(up_front, 0);
  struct Case {
    const char* what;
    uint8_t loyalty;
    int16_t shots;  // of them 11 on target, in 900 minutes
    bool starts, short_of_goals;
    bool outburst, club_story;
  };
  const Case cases[] = {
      {"not loyal", 1, 20, false, false, true, false},
      {"loyal, starting in a side short of goals", 15, 20, true, true, false, true},
      {"loyal, on the bench", 15, 20, false, true, false, false},
      {"loyal, in a side that scores", 15, 20, true, false, false, false},
      {"not loyal, shooting three times a match", 1, 30, true, true, false, false},
  };
  for (const Case& c : cases) {
    season->shots = c.shots;
    season->shots_on_target = 11;
    player()->loyalty = c.loyalty;
    player()->professionalism = 1;
    tactics_manager->clear_team_sheet(&db_clubs[0]);
    if (c.starts) ASSERT_EQ(tactics_manager->set_team_sheet_player(&db_clubs[0], up_front, player()), 1) << c.what;
    stats.teams.clear();
    COMP_STATS_TEAM* entry = stats.add_team(&db_clubs[0]);
    ASSERT_NE(entry, nullptr);
    entry->games = 10;
    entry->goals = c.short_of_goals ? 5 : 30;
    seed_random(3);
    int outbursts = 0, club_stories = 0;
    for (int run = 0; run < 40; ++run) {
      fresh();
      contract()->happiness = 0;
      media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
      int items = 0;
      for (const MEDIA_STORY& story : media->stories()) {
        ++items;
        if (story.news_type == NEWS_PLAYER_SPEAKS_OUT) {
          ++outbursts;
          EXPECT_EQ(+story.story_kind, 82) << c.what;
        } else if (story.news_type == NEWS_CLUB_STORY) {
          ++club_stories;
          EXPECT_EQ(+story.story_kind, 82) << c.what;
          EXPECT_EQ(+story.person, +player()->id) << c.what;
        }
      }
      EXPECT_EQ(items, 1) << c.what << ": one story, about him or by him or about his club";
    }
    EXPECT_EQ(outbursts > 0, c.outburst) << c.what;
    EXPECT_EQ(club_stories > 0, c.club_story) << c.what;
  }
}

TEST_F(PlayerPressWorld, HappinessFallsByAtMostThePressureAllows) {
  struct Case {
    uint8_t pressure;
    int most;
  };
  for (const Case c : {Case{1, 28}, Case{20, 9}}) {
    player()->pressure = c.pressure;
    int largest = 0;
    for (int run = 0; run < 40; ++run) {
      fresh();
      contract()->happiness = -90;
      media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
      largest = std::max(largest, -90 - contract()->happiness);
      EXPECT_GE(+contract()->happiness, -100);
    }
    EXPECT_LE(largest, c.most);
    EXPECT_GT(largest, 0);
  }
}

TEST_F(PlayerPressWorld, AMatchStoryHoldsTheOutletInParameter31) {
  FIXTURE f = new_fixture();
  f.comp_id = 10;
  f.home_id = 0;
  f.away_id = 1;
  f.home_goals = 2;
  f.away_goals = 2;
  f.home_penalties = 4;
  f.away_penalties = 3;
  media->player_unhappy_story(player(), &db_clubs[0], 17, &f);
  const std::vector<NEWS_ITEM> items = held();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(28), 1);
  EXPECT_EQ(items[0].get_param(31), -1);  // no outlets are loaded; never the competition
  EXPECT_EQ(items[0].get_param(40), 1);
  EXPECT_EQ(items[0].get_param(10), ANSWER_NONE);
  const std::string body = read(items[0], 1);
  EXPECT_NE(body.find("penalty shootout"), std::string::npos) << body;
  EXPECT_EQ(body.find("You have"), std::string::npos);  // unanswered
}

TEST_F(PlayerPressWorld, TheAnswerSpeaksToTheClubsManagerOnly) {
  media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
  std::vector<NEWS_ITEM> items = held();
  ASSERT_EQ(items.size(), 1u);
  NEWS_ITEM item = items[0];
  item.set_param(10, ANSWER_NO_COMMENT);
  EXPECT_NE(read(item, 1, 0).find("You have decided to ignore this news report."), std::string::npos);
  EXPECT_EQ(read(item, 1, 1).find("ignore"), std::string::npos);
  item.set_param(10, ANSWER_POSITIVE);
  EXPECT_NE(read(item, 1, 0).find("You have told the press"), std::string::npos);
  EXPECT_NE(read(item, 1, 1).find("Boss"), std::string::npos);
}

TEST_F(PlayerPressWorld, EveryKindHasAHeadlineAndABody) {
  struct Case {
    int32_t type;
    int kind;  // the parameter that holds it
    int at;
  };
  const Case cases[] = {
      {NEWS_PLAYER_UNHAPPY, 0, 9},  {NEWS_PLAYER_UNHAPPY, 1, 9},  {NEWS_PLAYER_UNHAPPY, 3, 9},
      {NEWS_PLAYER_UNHAPPY, 9, 9},  {NEWS_PLAYER_UNHAPPY, 14, 9}, {NEWS_PLAYER_UNHAPPY, 35, 9},
      {NEWS_PLAYER_APOLOGY, 17, 5}, {NEWS_PLAYER_THANKS, 30, 5},  {NEWS_PLAYER_DEFIANCE, 3, 8},
      {NEWS_SUPPORT_REQUEST, 3, 8}, {NEWS_PLAYER_PRAISE, 43, 5},  {NEWS_PLAYER_PRAISE, 47, 5},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item(c.type, 0);
    for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(0, player()->id);
    item.set_param(4, 0);
    item.set_param(static_cast<int8_t>(c.at), c.kind);
    const int manager_at = c.type == NEWS_PLAYER_UNHAPPY ? 23 : c.type == NEWS_PLAYER_PRAISE ? 9
                           : c.type == NEWS_PLAYER_THANKS ? 8 : 9;
    item.set_param(static_cast<int8_t>(manager_at), seat(0)->id);
    if (c.type == NEWS_PLAYER_UNHAPPY) {
      item.set_param(5, 0);
      item.set_param(10, 0);
      item.set_param(28, 0);
    }
    if (c.type == NEWS_PLAYER_PRAISE) {
      item.set_param(7, 0);
      item.set_param(8, 1);
      item.set_param(13, 0);
      item.set_param(17, 0);
    }
    if (c.type == NEWS_PLAYER_APOLOGY || c.type == NEWS_PLAYER_THANKS) item.set_param(7, 0);
    if (c.type == NEWS_PLAYER_DEFIANCE) item.set_param(5, 0);
    if (c.type == NEWS_SUPPORT_REQUEST) item.set_param(5, 1);
    const std::string headline = read(item, 0), body = read(item, 1);
    EXPECT_NE(headline, "-") << c.type << " " << c.kind;
    EXPECT_FALSE(headline.empty()) << c.type << " " << c.kind;
    EXPECT_GT(body.size(), 20u) << c.type << " " << c.kind << " " << body;
    EXPECT_TRUE(recorded_message_boxes().empty()) << c.type << " " << c.kind;
  }
  // An item whose player is no person of the world gives no text, and says so.
  BoxRecorder boxes;
  for (const int32_t type : {3023, 3024, 3033, 3034, 3035, 3036, 3037, 4028}) {
    NEWS_ITEM bad(type, 0);
    bad.set_param(0, 999);
    boxes.clear();
    COMP_TEXT text;
    news->build_text(&bad, seat(0), &text, 1, 0);
    EXPECT_EQ(boxes.count(), 1u) << type;
  }
}

TEST_F(PlayerPressWorld, SpeakingOutNeedsReputationAndAReportItsAssistant) {
  struct Case {
    const char* what;
    int16_t reputation;
    uint8_t reported;
    int32_t assistant;
    std::size_t items;
    int stories;
  };
  const Case cases[] = {
      {"below 3500 nothing", 3499, 0, -1, 0, 0},
      {"3500 runs and is remembered", 3500, 0, -1, 1, 1},
      {"a report needs its assistant", 5000, 1, -1, 0, 0},
      {"a report reaches the manager alone and is not remembered", 5000, 1, 7, 1, 0},
  };
  for (const Case& c : cases) {
    fresh();
    data()->home_reputation = c.reputation;
    PRESS_EVENT event{};
    event.person = player()->id;
    event.club = 0;
    event.captain = 1;
    event.resolved = c.reported;
    event.target = c.assistant;
    event.code = 30;
    media->player_speaks_out_story(&event, nullptr);
    EXPECT_EQ(held().size(), c.items) << c.what;
    EXPECT_EQ(stories(), c.stories) << c.what;
  }
  NEWS_ITEM item = held()[0];
  EXPECT_NE(read(item, 0).find("Feedback from Assistant Manager"), std::string::npos);
  item.set_param(10, ANSWER_NEGATIVE);
  EXPECT_NE(read(item, 1, 0).find("You have indicated"), std::string::npos);
  EXPECT_NE(read(item, 1, 1).find("His manager indicated"), std::string::npos);
}

TEST_F(PlayerPressWorld, ReactionsFollowTheirCreatorsRules) {
  // An apology of kind 17 has one body; its headline follows the variant's parity.
  RANDOM_SCRIPT script;
  script.answers = {0, 1};
  set_random_script(&script);
  media->player_apology_story(player(), &db_clubs[0], 17);
  media->player_apology_story(player(), &db_clubs[0], 17);
  set_random_script(nullptr);
  std::vector<NEWS_ITEM> items = held();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(read(items[0], 1), read(items[1], 1));
  for (const NEWS_ITEM& it : items)
    EXPECT_NE(read(it, 0).find(it.get_param(7) % 2 == 0 ? "admits his mistake" : "apologises"), std::string::npos);
  EXPECT_NE(items[0].get_param(7), items[1].get_param(7));

  // A request for support only at a club a human runs.
  fresh();
  media->support_request_story(player(2), &db_clubs[2], 1, 3);
  media->support_request_story(player(), &db_clubs[0], 1, 3);
  EXPECT_EQ(held().size(), 1u);

  // Defiance reaches the clubs interested in him: his own club, a human's.
  fresh();
  media->player_defiance_story(player(), &db_clubs[0], 3, ANSWER_NEGATIVE);
  EXPECT_EQ(held().size(), 1u);
}

TEST_F(PlayerPressWorld, PraiseRulesAndItsLift) {
  // A player who joined 29 days ago is a new signing when the two-in-three draw says so.
  player()->club_job_date = current_date.subtract_days(29);
  scripted_praise({0, 1, 0, 2});  // default variant, the 2/3 draw, days, variant
  ASSERT_EQ(stories(), 1);
  EXPECT_EQ(+media->stories()[0].story_kind, PRAISE_NEW_SIGNING);
  // The same kind is refused while held.
  scripted_praise({0, 1, 0, 2});
  EXPECT_EQ(stories(), 1);
  // 180 days at the club: never a new signing; reputations stop at 10,000.
  player()->club_job_date = current_date.subtract_days(180);
  data()->home_reputation = 9900;
  for (int run = 0; run < 20; ++run) {
    fresh();
    media->player_praise_story(player(), &db_clubs[0], '+', nullptr);
    ASSERT_EQ(stories(), 1);
    EXPECT_NE(+media->stories()[0].story_kind, PRAISE_NEW_SIGNING);
    EXPECT_EQ(+data()->home_reputation, 10000);
    data()->home_reputation = 9900;
  }
  data()->home_reputation = 3499;
  fresh();
  media->player_praise_story(player(), &db_clubs[0], '+', nullptr);
  EXPECT_EQ(stories(), 0);
}

TEST_F(PlayerPressWorld, RumoursNameFiveClubsAndAgeOut) {
  // Six clubs after the player of club 0; the first record tells.
  for (int c = 3; c < 9; ++c) media->add_transfer_interest(player(), &db_clubs[c], 100000, 2.0);
  const std::vector<TRANSFER_INTEREST> before = media->interests();
  // The draws after the script come from a generator seeded here, whatever ran before:
  // the sixth record's own chance of telling must not come up.
  seed_random(1);
  RANDOM_SCRIPT script;
  script.answers = {0, 1};  // the first record tells (random 25), variant 1
  set_random_script(&script);
  media->transfer_rumour_stories();
  set_random_script(nullptr);
  int told = 0;
  for (const TRANSFER_INTEREST& r : media->interests()) told += r.rumour_state == 1;
  EXPECT_EQ(told, 5);
  const std::vector<NEWS_ITEM> items = held();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].get_param(15), 5);
  EXPECT_EQ(stories(), 0);
  NEWS_ITEM item = items[0];
  item.set_param(7, ANSWER_NEGATIVE);
  EXPECT_NE(read(item, 1, 0).find("You have confirmed that you would allow"), std::string::npos);

  // 31 days old stays, 32 goes.
  fresh();
  media->add_transfer_interest(player(), &db_clubs[3], 0, 1.0);
  media->add_transfer_interest(player(1), &db_clubs[3], 0, 1.0);
  const DATE today = current_date;
  current_date = today.add_days(31);
  media->transfer_rumour_stories();
  EXPECT_EQ(media->interests().size(), 2u);
  current_date = today.add_days(32);
  media->transfer_rumour_stories();
  EXPECT_EQ(media->interests().size(), 0u);
  current_date = today;
}

// A club that may not approach the player now (his club is releasing him) has its record
// kept new, and no rumour runs; the same record with the approach open is told.
TEST_F(PlayerPressWorld, NoApproachNoRumour) {
  for (const bool released : {true, false}) {
    SCOPED_TRACE(released ? "released" : "under contract");
    fresh();
    destroy_transfer_manager();
    create_transfer_manager();
    if (released) transfer_manager->add_free_transfer_staff(player(), 1, 0);
    ASSERT_EQ(transfer_manager->can_approach(player(), &db_clubs[3]), !released);
    media->add_transfer_interest(player(), &db_clubs[3], 100000, 2.0);
    RANDOM_SCRIPT script;
    script.answers = {0, 1};  // the record tells (random 25), variant 1
    set_random_script(&script);
    media->transfer_rumour_stories();
    set_random_script(nullptr);
    ASSERT_EQ(media->interests().size(), 1u) << "kept either way";
    EXPECT_EQ(+media->interests()[0].rumour_state, released ? 0 : 1);
    EXPECT_EQ(held().size(), released ? 0u : 1u);
  }
}

// A rumour of the player told already stops the next club's: no second item, and the new
// record is taken all the same.
TEST_F(PlayerPressWorld, AToldRumourStopsTheNextClubs) {
  media->add_transfer_interest(player(), &db_clubs[3], 100000, 2.0);
  seed_random(1);
  RANDOM_SCRIPT script;
  script.answers = {0, 1};  // the record tells (random 25), variant 1
  set_random_script(&script);
  media->transfer_rumour_stories();
  set_random_script(nullptr);
  ASSERT_EQ(held().size(), 1u);
  media->add_transfer_interest(player(), &db_clubs[4], 100000, 2.0);
  RANDOM_SCRIPT again;
  again.answers = {0};  // the new record would tell
  set_random_script(&again);
  media->transfer_rumour_stories();
  set_random_script(nullptr);
  EXPECT_EQ(held().size(), 1u) << "no second rumour";
  ASSERT_EQ(media->interests().size(), 2u);
  for (const TRANSFER_INTEREST& r : media->interests()) EXPECT_EQ(+r.rumour_state, 1) << +r.club;
}

TEST_F(PlayerPressWorld, RumourTextsFollowTheClubsAndTheFee) {
  struct Case {
    const char* what;
    int32_t current;
    int32_t fee;
    int n;
    const char* headline;
    const char* body;
  };
  // Person 5 plays for club 2: his id picks the third headline form.
  const Case cases[] = {
      {"one club", 2, 0, 1, "linked with", "has been linked with a move to"},
      {"two clubs", 2, 0, 2, "lead chase for", "may also be in the frame"},
      {"no club of his own", -1, 0, 1, "linked with", "advisors are rumoured"},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item(NEWS_TRANSFER_RUMOUR, 0);
    for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(0, 5);
    item.set_param(4, c.current);
    item.set_param(5, RUMOUR_LINKED);
    item.set_param(6, c.fee);
    item.set_param(7, 0);
    item.set_param(10, c.current < 0 ? -1 : 2);
    item.set_param(14, 0);
    item.set_param(15, c.n);
    item.set_param(16, 1);
    item.set_param(17, 0);
    EXPECT_NE(read(item, 0).find(c.headline), std::string::npos) << c.what << ": " << read(item, 0);
    EXPECT_NE(read(item, 1).find(c.body), std::string::npos) << c.what << ": " << read(item, 1);
  }
}

TEST_F(PlayerPressWorld, AForwardsComplaintReadsTheSameEachTime) {
  data()->home_reputation = 5000;
  db_nations[0].reputation = 9000;
  PRESS_EVENT event{};
  event.person = player()->id;
  event.club = 0;
  event.target = -1;
  event.code = 82;
  media->player_speaks_out_story(&event, nullptr);
  const std::vector<NEWS_ITEM> items = held();
  ASSERT_EQ(items.size(), 1u);
  const std::string first = read(items[0], 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(read(items[0], 1), first);
  EXPECT_NE(read(items[0], 0).find("blasts lack of service"), std::string::npos);
}

TEST_F(PlayerPressWorld, APurchaseWithoutARivalDrawsTheMediasVariants) {
  // Kind 9 comes from kind 2 for a well-paid regular whose consistency loses its draw.
  contract()->wage = 8000;
  set_squad_status(*contract(), SQUAD_STATUS_KEY);
  player()->club_job_date = current_date.subtract_days(10);
  for (int run = 0; run < 30; ++run) {
    fresh();
    media->player_unhappy_story(player(), &db_clubs[0], 2, nullptr);
    const std::vector<NEWS_ITEM> items = held();
    ASSERT_EQ(items.size(), 1u);
    if (items[0].get_param(9) != 9) continue;
    EXPECT_GE(items[0].get_param(5), 2);
    EXPECT_LE(items[0].get_param(5), 5);
    EXPECT_EQ(items[0].get_param(11), -1);
  }
}

TEST_F(PlayerPressWorld, PraiseAnswersAndThePlayerManager) {
  NEWS_ITEM item(NEWS_PLAYER_PRAISE, 0);
  for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
  item.set_param(0, seat(0)->id);  // the club's manager himself
  item.set_param(4, 0);
  item.set_param(5, PRAISE_IN_FORM);
  item.set_param(7, 0);
  item.set_param(8, 1);
  item.set_param(9, seat(0)->id);
  item.set_param(13, ANSWER_NO_COMMENT);
  item.set_param(17, 0);
  item.set_param(19, 0);
  const std::string own = read(item, 1, 0), other = read(item, 1, 1);
  EXPECT_NE(own.find("You have chosen not to reply to this press statement."), std::string::npos) << own;
  EXPECT_EQ(other.find("chosen not to reply"), std::string::npos);
  EXPECT_NE(own.find("player-manager"), std::string::npos) << own;
}

// A tournament tip names where the competition is played: at home, in one host nation or
// in two; without a host entry the competition is told alone, and so is a star's tip when
// the world holds no former international to give it; an unknown host gives no text.
TEST_F(PlayerPressWorld, ATournamentTipNamesItsHosts) {
  for (int i = 0; i < 3; ++i) std::snprintf(db_nations[i].name, sizeof db_nations[i].name, "Land%d", i);
  struct Case {
    int32_t variant, host, cohost, former;
    const char* words;  // nullptr: no text
  };
  const Case cases[] = {
      {0, -1, -1, -1, "tipping him to make a big impact at the forthcoming"},
      {0, 0, -1, -1, " on home soil."},
      {0, 1, -1, -1, " in Land1."},
      {3, 1, 2, -1, " in Land1 and Land2."},
      {1, 2, 0, -1, "when his country hosts the forthcoming"},
      {2, 2, -1, 4, ", hosted by Land2."},
      {2, 2, -1, -1, "to star in the forthcoming"},
      {0, 9999, -1, -1, nullptr},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item(NEWS_PLAYER_PRAISE, 0);
    for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(0, player()->id);
    item.set_param(4, 0);
    item.set_param(5, PRAISE_TOURNAMENT_TIP);
    item.set_param(7, 0);
    item.set_param(8, c.variant);
    item.set_param(9, seat(0)->id);
    item.set_param(13, ANSWER_NONE);
    item.set_param(17, 0);
    item.set_param(19, 0);
    item.set_param(23, c.former);
    item.set_param(27, c.host);
    item.set_param(28, c.cohost);
    const FailureLog reports("praise");
    const std::string body = read(item, 1, 0);
    if (!c.words) {
      EXPECT_EQ(body, "-");
      continue;
    }
    EXPECT_NE(body.find(c.words), std::string::npos) << c.words << "\n" << body;
    if (c.host == -1 || (c.variant == 2 && c.former == -1)) EXPECT_EQ(body.find(" Land"), std::string::npos) << body;
  }
}


// The former international quoted by a praise story: by his team and job while he holds one
// (a team that is no club leaves him without), else as a former player or a former star of
// his nation, or, where the ids' draw leaves him out, the kind's unnamed expert. Person 3's
// story of club 0 quotes person 4 (ids adding to 7) or person 5, of another nation.
TEST_F(PlayerPressWorld, AFormerInternationalIsQuotedByTeamAndJob) {
  std::snprintf(db_nations[0].nationality, sizeof db_nations[0].nationality, "Landish");
  db_staff[5].nationality = 1;
  struct Case {
    int kind, variant;
    int32_t former, job, side, host;
    const char* words;
  };
  const Case cases[] = {
      {PRAISE_RISING_STAR, 0, 4, JOB_MANAGER, 1, -1, "Club1 manager "},
      {PRAISE_RISING_STAR, 0, 4, JOB_MANAGER, 9999, -1, "Former Landish star "},
      {PRAISE_RISING_STAR, 0, -1, -1, -1, -1, "A former world cup winning manager"},
      {PRAISE_RISING_STAR, 1, 4, JOB_MANAGER, 1, -1, "on the world stage, according to Club1 manager "},
      {PRAISE_RISING_STAR, 1, 4, -1, -1, -1, "according to a former manager."},
      {PRAISE_WORLD_CLASS, 0, 4, -1, -1, -1, "A former world cup winning manager"},
      {PRAISE_WORLD_CLASS, 1, 4, JOB_MANAGER, 1, -1, "greatest players in the world, according to Club1 manager "},
      {PRAISE_FIRST_CAP, 2, 4, JOB_MANAGER, 1, -1, "Club1 manager "},
      {PRAISE_FIRST_CAP, 2, 4, -1, -1, -1, "Former player "},
      {PRAISE_FIRST_CAP, 2, 5, -1, -1, -1, "is being hotly tipped"},
      {PRAISE_TOURNAMENT_TIP, 1, 4, JOB_MANAGER, 1, -1, "Club1 manager "},
      {PRAISE_TOURNAMENT_TIP, 1, 4, JOB_MANAGER, 1, 1, " in Land1."},
      {PRAISE_TOURNAMENT_TIP, 1, -1, -1, -1, -1, "Former international star "},
  };
  std::snprintf(db_nations[1].name, sizeof db_nations[1].name, "Land1");
  for (const Case& c : cases) {
    NEWS_ITEM item(NEWS_PLAYER_PRAISE, 0);
    for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(0, player()->id);
    item.set_param(4, 0);
    item.set_param(5, c.kind);
    item.set_param(7, 0);
    item.set_param(8, c.variant);
    item.set_param(9, seat(0)->id);
    item.set_param(13, ANSWER_NONE);
    item.set_param(17, 0);
    item.set_param(23, c.former);
    item.set_param(27, c.host);
    item.set_param(30, c.job);
    item.set_param(31, c.side);
    const FailureLog reports("praise");
    const std::string body = read(item, 1, 0);
    EXPECT_NE(body.find(c.words), std::string::npos) << c.kind << " " << c.variant << " " << c.words << "\n" << body;
    EXPECT_EQ(reports.count(), 0) << c.kind << " " << c.variant;
  }
}

// A tournament star's story (kind 52, after a match) by variant and what is known of his next
// club: none, his club, an agreed move, other clubs' interest; the win and the draw forms.
TEST_F(PlayerPressWorld, ATournamentStarsStoryTellsWhereHePlays) {
  std::snprintf(db_nations[1].name, sizeof db_nations[1].name, "Land1");
  db_clubs[1].nation = 1;
  struct Case {
    int variant;
    int32_t next;
    bool agreed;
    int interest, goals_for, goals_against;
    const char* words;
    const char* never;
  };
  const Case cases[] = {
      {0, -1, false, 0, 2, 0, " has been hailed as one of the stars of this year's tournament.", "The Club1 player"},
      {0, 1, false, 0, 2, 0, "\n\nThe Club1 player has been hailed as one of the stars of this year's tournament.", "interested"},
      {0, 1, true, 0, 2, 0, "tournament, and is due to join Club1.", "The Club1 player"},
      {0, 1, false, 2, 2, 0, "other clubs are said to be interested in him.", "in doubt"},
      {0, 1, false, 2, 1, 1, "but his future at the club is in doubt.", "interested"},
      {1, 1, true, 0, 2, 0, "win over Club 2 Athletic, Club1's future star ", "attention of other clubs"},
      {1, 1, false, 0, 1, 1, "draw with Club 2 Athletic, Club1 star ", "future star"},
      {1, -1, false, 2, 2, 0, "\n\nHis performances have attracted the attention of other clubs.", "Club1"},
      {2, -1, false, 0, 2, 0, "has received worldwide praise", "Club1"},
      {2, 1, false, 0, 2, 0, "Club1's ", "plaudits"},
      {2, 1, true, 0, 2, 0, " is shortly due to sign for Club1.", "worldwide praise"},
      {3, -1, false, 0, 2, 0, "one of the stars of the tournament.", "Club1"},
      {3, 1, true, 0, 2, 0, " is due to sign for Club1 on Friday 20th July.", "plays his club football"},
      {3, 1, false, 0, 2, 0, " plays his club football in Land1 for Club1.", "displays"},
      {3, 1, false, 2, 1, 1, "for Club1, where his displays have caught the eye of potential buyers.", "attracting"},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item(NEWS_PLAYER_PRAISE, 0);
    for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(0, player(1)->id);  // a multiple of 4: no reader is kept from his club
    item.set_param(4, 0);
    item.set_param(5, PRAISE_TOURNAMENT_STAR);
    item.set_param(7, 0);
    item.set_param(8, c.variant);
    item.set_param(9, seat(0)->id);
    item.set_param(13, ANSWER_NONE);
    item.set_param(17, 1);
    RECORD_MATCH m{};
    m.competition = -1;
    m.club = 0;
    m.opponent = 2;
    m.goals_for = static_cast<int8_t>(c.goals_for);
    m.goals_against = static_cast<int8_t>(c.goals_against);
    m.stored_match = -1;
    int at = 18;
    ASSERT_EQ(pack_match_record(&m, &item, &at), 1);
    ASSERT_EQ(at, 29);
    item.set_param(29, c.next);
    item.set_param(30, c.agreed ? 1 : 0);
    item.set_param(31, c.agreed ? 200 : -1);
    item.set_param(32, c.agreed ? 2001 : -1);
    item.set_param(33, c.interest);
    const FailureLog reports("praise");
    const std::string body = read(item, 1, 0);
    EXPECT_NE(body.find(c.words), std::string::npos) << c.variant << " " << c.words << "\n" << body;
    EXPECT_EQ(body.find(c.never), std::string::npos) << c.variant << " " << c.never << "\n" << body;
    EXPECT_EQ(reports.count(), 0) << c.variant;
  }
}


// A tournament star's match is worded by its stage and round where it has them.
TEST_F(PlayerPressWorld, ATournamentStarsMatchIsWordedByItsRound) {
  std::snprintf(db_comps[10].name, sizeof db_comps[10].name, "Land Trophy");
  struct Case {
    int variant;
    int32_t next;
    bool agreed;
    int goals_for, goals_against;
    const char* words;
  };
  const Case cases[] = {
      {0, -1, false, 3, 1, " shone in the 3-1 Land Trophy Semi Final win over Club 2 Athletic."},
      {0, -1, false, 1, 1, " in the 1-1 Land Trophy Semi Final draw with Club 2 Athletic."},
      {1, 1, false, 3, 1, "After starring in the 3-1 Land Trophy Semi Final win over Club 2 Athletic, Club1 star "},
      {1, 1, true, 1, 1, "After starring in the 1-1 Land Trophy Semi Final draw with Club 2 Athletic, Club1's future star "},
      {2, -1, false, 3, 1, " to a 3-1 Land Trophy Semi Final win over Club 2 Athletic."},
      {2, 1, true, 1, 1, " to a 1-1 Land Trophy Semi Final draw with Club 2 Athletic.\n\n"},
      {3, -1, false, 3, 1, " saw off Club 2 Athletic 3-1 in the Land Trophy Semi Final, "},
      {3, -1, false, 1, 1, " played out a 1-1 Land Trophy Semi Final draw with Club 2 Athletic, "},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item(NEWS_PLAYER_PRAISE, 0);
    for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
    item.set_param(0, player(1)->id);
    item.set_param(4, 0);
    item.set_param(5, PRAISE_TOURNAMENT_STAR);
    item.set_param(7, 0);
    item.set_param(8, c.variant);
    item.set_param(9, seat(0)->id);
    item.set_param(13, ANSWER_NONE);
    item.set_param(17, 1);
    RECORD_MATCH m{};
    m.competition = 10;
    m.round_code = 130;
    m.club = 0;
    m.opponent = 2;
    m.goals_for = static_cast<int8_t>(c.goals_for);
    m.goals_against = static_cast<int8_t>(c.goals_against);
    m.stored_match = -1;
    int at = 18;
    ASSERT_EQ(pack_match_record(&m, &item, &at), 1);
    item.set_param(29, c.next);
    item.set_param(30, c.agreed ? 1 : 0);
    item.set_param(31, c.agreed ? 200 : -1);
    item.set_param(32, c.agreed ? 2001 : -1);
    item.set_param(33, 0);
    const FailureLog reports("praise");
    const std::string body = read(item, 1, 0);
    EXPECT_NE(body.find(c.words), std::string::npos) << c.variant << " " << c.words << "\n" << body;
    EXPECT_EQ(reports.count(), 0) << c.variant;
  }
}

// A tournament tip links its host nations to their national teams and the competition's
// names to the competition.
TEST_F(PlayerPressWorld, ATournamentTipLinksItsHostsAndItsCompetition) {
  std::snprintf(db_nations[1].name, sizeof db_nations[1].name, "Land1");
  std::snprintf(db_comps[10].name, sizeof db_comps[10].name, "Land Trophy");
  NEWS_ITEM item(NEWS_PLAYER_PRAISE, 0);
  for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
  item.set_param(0, player()->id);
  item.set_param(4, 0);
  item.set_param(5, PRAISE_TOURNAMENT_TIP);
  item.set_param(7, 0);
  item.set_param(8, 0);
  item.set_param(9, seat(0)->id);
  item.set_param(13, ANSWER_NONE);
  item.set_param(16, 10);
  item.set_param(17, 0);
  item.set_param(27, 1);
  COMP_TEXT text;
  news->build_text(&item, seat(0), &text, 1, 0);
  ASSERT_NE(std::string(text.get_text()).find("Land Trophy in Land1."), std::string::npos) << text.get_text();
  bool host = false, comp = false;
  for (const LLIST_NODE* n = text.links ? text.links->first : nullptr; n; n = n->next) {
    const auto* link = static_cast<const COMP_TEXT_LINK*>(n->data);
    host |= std::string(link->key) == "Land1" && link->link_kind == LINK_CLUB &&
            link->link_target == first_national_team_index(1);
    comp |= std::string(link->key) == "Land Trophy" && link->link_kind == LINK_COMPETITION && link->link_target == 10;
  }
  EXPECT_TRUE(host);
  EXPECT_TRUE(comp);
}

}  // namespace

// A young uncapped player is a big fish (kind 46) only when his home reputation is above
// 1.3 times his club's, not at it; a second kind of praise runs while the first is held.
TEST_F(PlayerPressWorld, ABigFishOutgrowsHisClubByMoreThanOnePointThree) {
  player()->age = 21;
  struct Case {
    int16_t reputation;
    int kind;
  };
  for (const Case c : {Case{5200, PRAISE_YOUNG_PROSPECT}, Case{5201, PRAISE_BIG_FISH}}) {
    fresh();
    data()->home_reputation = c.reputation;
    scripted_praise({0, 0, 14, 0, 0});  // default variant, no new signing, ambition above 20's draw, variant
    ASSERT_EQ(stories(), 1) << c.reputation;
    EXPECT_EQ(+media->stories()[0].story_kind, c.kind) << c.reputation;
  }
  // Held as kind 46, the player is praised again as a new signing.
  player()->club_job_date = current_date.subtract_days(29);
  scripted_praise({0, 1, 0, 2});  // default variant, the 2/3 draw, days, variant
  ASSERT_EQ(stories(), 2);
  EXPECT_EQ(+media->stories()[1].story_kind, PRAISE_NEW_SIGNING);
}

namespace {
NEWS_ITEM praise_item(int32_t player, int32_t manager, int kind, int variant) {
  NEWS_ITEM item(NEWS_PLAYER_PRAISE, 0);
  for (int i = 0; i < 50; ++i) item.set_param(static_cast<int8_t>(i), -1);
  item.set_param(0, player);
  item.set_param(4, 0);
  item.set_param(5, kind);
  item.set_param(7, 0);
  item.set_param(8, variant);
  item.set_param(9, manager);
  item.set_param(13, ANSWER_NONE);
  item.set_param(14, 0);
  item.set_param(17, 0);
  item.set_param(19, 0);
  item.set_param(22, 0);
  return item;
}
}  // namespace

// Kind 43's variants 5-7 try the striker texts by the style traits; variant 4 never does:
// trait bit 24 gives the interested clubs' text, else the variant becomes club id mod 4.
TEST_F(PlayerPressWorld, AnInFormStrikerIsToldByHisTraits) {
  constexpr uint32_t kLethal = (1u << 6) | (1u << 18) | (1u << 19) | (1u << 21), kWanted = 1u << 24;
  struct Case {
    int variant;
    uint32_t style;
    const char* words;  // nullptr: as variant 0 (club 0) with the same traits
  };
  const Case cases[] = {
      {4, kLethal, nullptr},
      {4, kLethal | kWanted, "rival clubs are said to be interested"},
      {5, kLethal, "lethal striker"},
      {7, kLethal | kWanted, "lethal striker"},
      {5, kWanted, "rival clubs are said to be interested"},
      {6, 0, nullptr},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item = praise_item(player()->id, seat(0)->id, PRAISE_IN_FORM, c.variant);
    item.set_param(14, static_cast<int32_t>(c.style));
    NEWS_ITEM plain = item;
    plain.set_param(8, 0);
    const std::string body = read(item, 1);
    if (c.words) EXPECT_NE(body.find(c.words), std::string::npos) << c.variant << "\n" << body;
    else EXPECT_EQ(body, read(plain, 1)) << c.variant;
    if (c.variant == 4) EXPECT_EQ(body.find("striker"), std::string::npos) << body;
  }
}

// The headline praises the club's player by his position when the variant mod 8 meets the
// player's id mod 7 (person 3: variant 3), else by the kind.
TEST_F(PlayerPressWorld, ThePraiseHeadlineFollowsTheVariantAndTheKind) {
  struct Case {
    int kind, variant;
    const char* words;
  };
  const Case cases[] = {
      {PRAISE_IN_FORM, 3, "Praise for Club0 "},   {PRAISE_RISING_STAR, 3, "Praise for Club0 "},
      {PRAISE_IN_FORM, 0, " praised"},           {PRAISE_RISING_STAR, 0, " world class talent"},
      {PRAISE_WORLD_CLASS, 1, " world class talent"}, {PRAISE_IMPROVING, 2, " on the rise"},
  };
  for (const Case& c : cases) {
    const std::string headline = read(praise_item(player()->id, seat(0)->id, c.kind, c.variant), 0);
    EXPECT_NE(headline.find(c.words), std::string::npos) << c.kind << " " << c.variant << ": " << headline;
    if (c.variant != 3) EXPECT_EQ(headline.find("Praise for"), std::string::npos) << headline;
  }
}

// A tournament tip's next-club paragraph: an agreed move names the club and the date; else the
// player's form at his next club, unless the quoted former international's id is a multiple of 3.
TEST_F(PlayerPressWorld, ATournamentTipTellsOfHisNextClub) {
  db_clubs[1].nation = 1;
  struct Case {
    int32_t next;
    bool agreed;
    int32_t former;
    const char* words;  // nullptr: no paragraph
  };
  const Case cases[] = {
      {1, true, -1, "is due to sign for Club1 on "},
      {1, true, 6, "is due to sign for Club1 on "},
      {1, false, -1, "has been showing good form for Club1."},
      {1, false, 4, "has been showing good form for Club1."},
      {1, false, 6, nullptr},
      {-1, false, -1, nullptr},
  };
  for (const Case& c : cases) {
    NEWS_ITEM item = praise_item(player()->id, seat(0)->id, PRAISE_TOURNAMENT_TIP, 3);
    item.set_param(18, c.next);
    item.set_param(19, c.agreed ? 1 : 0);
    item.set_param(20, c.agreed ? 200 : -1);
    item.set_param(21, c.agreed ? 2002 : -1);
    item.set_param(23, c.former);
    const std::string body = read(item, 1);
    if (c.words) {
      EXPECT_NE(body.find(c.words), std::string::npos) << c.former << "\n" << body;
    } else {
      EXPECT_EQ(body.find("due to sign"), std::string::npos) << body;
      EXPECT_EQ(body.find("good form for"), std::string::npos) << body;
    }
  }
}

// Kind 0's variants 8-11 are told by the player's weaknesses, the first row that fits; with
// none that fits, as variant player index mod 8 (person 3: variant 3).
TEST_F(PlayerPressWorld, PoorFormIsToldByTheWeaknessesOrByThePlayer) {
  media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
  ASSERT_EQ(held().size(), 1u);
  NEWS_ITEM base = held()[0];
  base.set_param(9, 0);
  base.set_param(28, 0);
  struct Case {
    int variant;
    uint32_t flags;
    const char* words;  // nullptr: as variant 3
  };
  const Case cases[] = {
      {8, 0x400200 | 0x100200, "poor movement"},
      {9, 0x102200, "first touch lets him down"},
      {10, 0x100200, "has cost Club0 points."},
      {11, 0x480 | 0x500, "cannot control the game"},
      {8, 0x2, "'petulance'"},
      {9, 0x104, "lasting the full ninety minutes and that Club0 should give him a rest"},
      {10, 0x40000, "not willing to run at opponents"},
      {11, 0x40000 | 0x10, nullptr},
      {8, 0, nullptr},
  };
  NEWS_ITEM plain = base;
  plain.set_param(5, player()->id % 8);
  plain.set_param(18, 0);
  const std::string as_player = read(plain, 1);
  for (const Case& c : cases) {
    NEWS_ITEM item = base;
    item.set_param(5, c.variant);
    item.set_param(18, static_cast<int32_t>(c.flags));
    const std::string body = read(item, 1);
    if (c.words) EXPECT_NE(body.find(c.words), std::string::npos) << std::hex << c.flags << "\n" << body;
    else EXPECT_EQ(body, as_player) << std::hex << c.flags;
  }
}

// The shoot-out sentence follows a draw only, naming the club's outcome.
TEST_F(PlayerPressWorld, ThePenaltySentenceFollowsADrawOnly) {
  struct Case {
    int home, away, home_penalties, away_penalties;
    const char* words;  // nullptr: no sentence
  };
  const Case cases[] = {
      {2, 2, 4, 3, "Club0 eventually won the game after a penalty shootout."},
      {2, 2, 3, 4, "Club0 eventually lost the match on penalties."},
      {3, 2, 4, 3, nullptr},
      {1, 2, 4, 3, nullptr},
      {2, 2, FIXTURE_NO_RESULT, FIXTURE_NO_RESULT, nullptr},
  };
  for (const Case& c : cases) {
    fresh();
    FIXTURE f = new_fixture();
    f.comp_id = 10;
    f.home_id = 0;
    f.away_id = 1;
    f.home_goals = static_cast<uint8_t>(c.home);
    f.away_goals = static_cast<uint8_t>(c.away);
    f.home_penalties = static_cast<uint8_t>(c.home_penalties);
    f.away_penalties = static_cast<uint8_t>(c.away_penalties);
    media->player_unhappy_story(player(), &db_clubs[0], 17, &f);
    ASSERT_EQ(held().size(), 1u);
    const std::string body = read(held()[0], 1);
    if (c.words) EXPECT_NE(body.find(c.words), std::string::npos) << c.home << "-" << c.away << "\n" << body;
    else EXPECT_EQ(body.find("penalt"), std::string::npos) << c.home << "-" << c.away << "\n" << body;
  }
}

// An injured player's thanks are told as kind 12, whatever the kind he thanks for.
TEST_F(PlayerPressWorld, AnInjuredPlayersThanksAreToldAsKindTwelve) {
  for (const bool injured : {false, true}) {
    fresh();
    RANDOM_SCRIPT healthy;  // the new manager's own draws of 1 hurt nobody
    healthy.answers.assign(20, 1);
    set_random_script(&healthy);
    create_injury_manager();
    set_random_script(nullptr);
    seed_random(1);
    if (injured) ASSERT_GE(injury_manager->injure_player(1, 0, player(), nullptr, 0, -1, 0, 0), 0);
    media->player_thanks_story(player(), &db_clubs[0], 30, 0);
    std::vector<NEWS_ITEM> thanks;
    for (const NEWS_ITEM& i : held())
      if (i.type == NEWS_PLAYER_THANKS) thanks.push_back(i);
    destroy_injury_manager();
    ASSERT_EQ(thanks.size(), 1u) << injured;
    EXPECT_EQ(thanks[0].get_param(5), injured ? 12 : 30);
    EXPECT_GT(read(thanks[0], 1).size(), 20u);
  }
}

// A home reader reads a named outlet by its name; a reader of another nation reads it by its
// kind in the club's nationality form, named or not.
TEST_F(PlayerPressWorld, AForeignReaderReadsTheOutletByItsNationality) {
  std::snprintf(db_nations[0].name, sizeof db_nations[0].name, "Land0");
  std::snprintf(db_nations[0].nationality, sizeof db_nations[0].nationality, "Landish");
  TempDir dir;
  const std::string path = dir.file(PUNDIT_FILE);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("\"Land Herald\" \"NATIONAL_DAILY\" \"Land0\"\n", f);
  std::fclose(f);
  MEDIA_PUNDITS outlets(path.c_str());
  ASSERT_EQ(outlets.national_outlets().size(), 1u);
  MEDIA_PUNDITS* saved = media_pundits;
  media_pundits = &outlets;
  const int saved_language = current_language;
  current_language = 0;  // the outlets' own names are those of the first language
  media->player_unhappy_story(player(), &db_clubs[0], 17, nullptr);
  ASSERT_EQ(held().size(), 1u);
  NEWS_ITEM item = held()[0];
  item.set_param(9, 0);
  item.set_param(5, 1);  // the outlet's text
  item.set_param(6, OUTLET_NATIONAL_DAILY);
  struct Case {
    int32_t outlet;
    int reader;
    const char* words;
  };
  const Case cases[] = {
      {0, 0, "Land Herald has claimed"},
      {-1, 0, "national newspaper has claimed"},
      {0, 1, "Landish national newspaper has claimed"},
      {-1, 1, "Landish national newspaper has claimed"},
  };
  for (const Case& c : cases) {
    item.set_param(31, c.outlet);
    const std::string body = read(item, 1, c.reader);
    EXPECT_NE(body.find(c.words), std::string::npos) << c.outlet << " " << c.reader << "\n" << body;
    if (c.reader == 1) EXPECT_EQ(body.find("Herald"), std::string::npos) << body;
  }
  media_pundits = saved;
  current_language = saved_language;
}
