// What a played match does to its players, their manager, his staff and the clubs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "comp/comp.h"
#include "comp/comp_stats.h"
#include "comp/fixture.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/non_player.h"
#include "database/player.h"
#include "database/staff.h"
#include "database/world_fixture.h"
#include "database/favourites.h"
#include "match/discipline.h"
#include "match/engine/match_engine.h"
#include "match/match_day.h"
#include "match/match_effects.h"
#include "match/match_record.h"
#include "news/media.h"
#include "people/manager_manager.h"
#include "people/player_setup.h"
#include "people/player_stats.h"
#include "platform/llist.h"
#include "platform/textutil.h"
#include "state/game_globals.h"

namespace {

// Two clubs of the keys world and a record of their match: the home side's
// first two squad players and its manager on the sheet.
class MatchEffects : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/keys"), 1) << database_load_error();
    for (int32_t c = 0; c < db_club_count && clubs.size() < 2; ++c)
      if (db_clubs[c].division >= 0 && db_clubs[c].squad[1] >= 0 && db_clubs[c].manager >= 0) clubs.push_back(c);
    ASSERT_EQ(clubs.size(), 2u);
    fixture = new_fixture();
    fixture.comp_id = db_clubs[clubs[0]].division;
    fixture.home_id = clubs[0];
    fixture.away_id = clubs[1];
    init_match_record(record);
    for (int side = 0; side < 2; ++side) {
      const CLUB& club = db_clubs[clubs[static_cast<std::size_t>(side)]];
      TEAM_SHEET& sheet = record.sheets[side];
      sheet.manager = -1;
      sheet.manager_reputations[0] = sheet.manager_reputations[1] = sheet.manager_reputations[2] = -1;
      sheet.club_reputation = club.reputation;
    }
  }
  void TearDown() override {
    set_random_script(nullptr);
    destroy_contract_manager();
    destroy_player_stats();
    WorldTest::TearDown();
  }
  CLUB& home() { return db_clubs[clubs[0]]; }
  CLUB& away() { return db_clubs[clubs[1]]; }
  // The home squad's player k on the sheet with his values after the match.
  TEAM_SHEET_ENTRY& put(int k, int16_t current, int16_t home_rep, int16_t world, uint8_t form) {
    TEAM_SHEET_ENTRY& e = record.sheets[0].entries[k];
    e.person = home().squad[k];
    e.rating = 6;
    e.form = form;
    e.reputation_values[0] = current;
    e.reputation_values[1] = home_rep;
    e.reputation_values[2] = world;
    return e;
  }
  std::vector<int32_t> clubs;
  FIXTURE fixture;
  MATCH_RECORD record;
};

TEST_F(MatchEffects, TheSheetsValuesReachThePlayersTheManagerHisStaffAndTheClub) {
  put(0, 4100, 4200, 4300, 14);
  put(1, 100, 200, 300, 3);
  STAFF* manager = staff_at(home().manager);
  NON_PLAYER* np = non_player_data_of(manager);
  ASSERT_NE(np, nullptr);
  np->current_reputation = 5000;
  np->home_reputation = 5000;
  np->world_reputation = 5000;
  TEAM_SHEET& sheet = record.sheets[0];
  sheet.manager = manager->id;
  sheet.manager_reputations[0] = 5400;  // current: +400, a tenth for the staff
  sheet.manager_reputations[1] = 4600;  // home: -400
  sheet.manager_reputations[2] = 5002;  // world: +2, a quarter of it truncated to 0
  sheet.club_reputation = 6123;
  record.sheets[1].club_reputation = 4321;
  // Staff near the limits: one at the top, one at the bottom, the chairman in the middle;
  // the assistant's post holds the manager himself, who is skipped.
  const int32_t people[3] = {home().squad[5], home().squad[6], home().squad[7]};
  int16_t starts[3] = {9950, 60, 3000};
  // Each gets a non-playing record of his own (the world's records past the manager's).
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(staff_at(people[i]), nullptr);
    staff_at(people[i])->non_player_data = (manager->non_player_data + 1 + i) % db_non_player_count;
  }
  for (int i = 0; i < 3; ++i) {
    NON_PLAYER* o = non_player_data_of(staff_at(people[i]));
    o->current_reputation = starts[i];
    o->home_reputation = starts[i];
    o->world_reputation = starts[i];
  }
  home().directors[0] = people[0];
  home().directors[1] = people[1];
  home().chairman = people[2];
  home().directors[2] = -1;
  home().assistant_manager = manager->id;
  apply_player_match_effects(&fixture, &record);

  const PLAYER* first = player_data_of(staff_at(home().squad[0]));
  EXPECT_EQ(+first->current_reputation, 4100);
  EXPECT_EQ(+first->home_reputation, 4200);
  EXPECT_EQ(+first->world_reputation, 4300);
  EXPECT_EQ(+first->morale, 14);
  EXPECT_EQ(+player_data_of(staff_at(home().squad[1]))->morale, 3);
  EXPECT_EQ(+np->current_reputation, 5400);
  EXPECT_EQ(+np->home_reputation, 4600);
  EXPECT_EQ(+np->world_reputation, 5002);
  struct Expected {
    int16_t current, home, world;
  };
  const Expected expected[3] = {{10000, 9850, 9950}, {160, 1, 60}, {3100, 2900, 3000}};
  for (int i = 0; i < 3; ++i) {
    const NON_PLAYER* o = non_player_data_of(staff_at(people[i]));
    EXPECT_EQ(+o->current_reputation, expected[i].current) << i;
    EXPECT_EQ(+o->home_reputation, expected[i].home) << i;
    EXPECT_EQ(+o->world_reputation, expected[i].world) << i;
  }
  EXPECT_EQ(+home().reputation, 6123);
  // The away side has no manager on its sheet: its staff stay, its reputation is replaced.
  EXPECT_EQ(+away().reputation, 4321);
}

// The dismissal grievance: only between clubs of one nation, for a player from a nation of
// another region, with the temperament for it and a 1-in-10 draw.
TEST_F(MatchEffects, ASentOffStarFromAnotherRegionMayHoldItAgainstHisClubInADomesticMatchOnly) {
  create_contract_manager();
  create_player_stats();
  STAFF* person = staff_at(home().squad[0]);
  PLAYER* data = player_data_of(person);
  ASSERT_NE(data, nullptr);
  int32_t foreign = -1;
  for (int32_t n = 0; n < db_nation_count && foreign < 0; ++n)
    if (n != home().nation && n != idx::FRANCE) foreign = n;  // the French draw first
  ASSERT_GE(foreign, 0);
  person->nationality = foreign;
  db_nations[foreign].region = 3;
  db_nations[home().nation].region = 9;
  person->ambition = 15;
  person->loyalty = 5;
  person->sportsmanship = 5;
  STAFF_CONTRACT contract{};
  contract.person = person->id;
  contract.club = home().id;
  STAFF_CONTRACT* held = contract_manager->set_contract(person, contract, false);
  ASSERT_NE(held, nullptr);
  player_stats->get_or_create_scope(data, 6)->red_cards = 2;
  struct Case {
    bool same_nation;
    uint8_t red_cards;
    int draw;
    bool aggrieved;
  };
  for (const Case& c : {Case{true, 1, 0, true}, Case{true, 1, 1, false}, Case{false, 1, 0, false},
                        Case{true, 0, 0, false}}) {
    held->grievances = 0;
    const int32_t away_nation = away().nation;
    away().nation = c.same_nation ? home().nation : foreign;
    TEAM_SHEET_ENTRY& e = put(0, 6000, 6000, 6000, 10);
    e.red_cards = c.red_cards;
    RANDOM_SCRIPT script;
    script.answers = {c.draw};
    set_random_script(&script);
    apply_player_match_effects(&fixture, &record);
    set_random_script(nullptr);
    away().nation = away_nation;
    EXPECT_EQ((held->grievances & 0x2000000) != 0, c.aggrieved)
        << c.same_nation << " " << +c.red_cards << " " << c.draw;
  }
}

// The day's incidents of the fixture's two clubs, each by its kind; another club's wait for
// its own match, and each handled one leaves the list.
TEST_F(MatchEffects, EachIncidentOfTheTwoClubsTakesItsKindsCourseAndLeavesTheList) {
  create_contract_manager();
  create_manager_manager();
  STAFF* players[4] = {staff_at(home().squad[0]), staff_at(home().squad[1]), staff_at(away().squad[0]),
                       staff_at(home().squad[2])};
  STAFF_CONTRACT* contracts[4];
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(players[i], nullptr);
    STAFF_CONTRACT c{};
    c.person = players[i]->id;
    c.club = i == 2 ? away().id : home().id;
    ASSERT_NE(contract_manager->set_contract(players[i], c, false), nullptr);
  }
  int32_t other_club = -1;
  for (int32_t c = 0; c < db_club_count && other_club < 0; ++c)
    if (c != clubs[0] && c != clubs[1]) other_club = c;
  NON_PLAYER* np = non_player_data_of(manager_of(&home()));
  ASSERT_NE(np, nullptr);
  np->discipline = 18;  // a strict manager
  manager_manager->set_confidence(&home(), 500);
  manager_manager->set_confidence(&away(), 500);
  struct Row {
    STAFF* person;
    int32_t club;
    uint8_t code;
  };
  const Row rows[] = {{players[0], home().id, 11}, {players[1], home().id, 30}, {players[2], away().id, 30},
                      {players[3], home().id, 10}, {players[0], other_club, 5}};
  LLIST list;
  list.init();
  for (const Row& r : rows) {
    MATCH_INCIDENT incident{};
    incident.person = r.person->id;
    incident.club = r.club;
    incident.target = -1;
    incident.code = r.code;
    list.append(&incident, sizeof incident);
  }
  create_media();
  // Code 30 at home: no grievance (9 >= 0); away: grievance (0 < 9). Code 10: no story.
  RANDOM_SCRIPT script;
  script.answers = {9, 0, 0, 9, 0, 0};
  set_random_script(&script);
  process_incident_list(&fixture, &list);
  set_random_script(nullptr);

  // The contracts as they stand now (each new one may have moved the others).
  for (int i = 0; i < 4; ++i) contracts[i] = contract_manager->get_contract_with_club(players[i], i == 2 ? &away() : &home());
  ASSERT_EQ(list.count, 1);  // the other club's
  list.rewind();
  EXPECT_EQ(+static_cast<const MATCH_INCIDENT*>(list.next())->club, other_club);
  list.free_nodes();
  // The players who spoke out are below the press's notice (home reputation 3500); the
  // gesture needs the player's media flag.
  EXPECT_EQ(media->stories().size(), 0u);
  destroy_media();
  EXPECT_EQ(contracts[1]->grievances & 0x40000, 0u);
  EXPECT_NE(contracts[2]->grievances & 0x40000, 0u);
  EXPECT_NE(contracts[3]->grievances & 0x400000, 0u);
  // The strict manager dislikes his player, and the board's first value drops by 50; the
  // away board's two values drop by 75.
  EXPECT_TRUE(is_disliked_person(players[1], manager_of(&home())));
  EXPECT_EQ(manager_manager->confidence(&home(), 0), 450);
  EXPECT_EQ(manager_manager->confidence(&home(), 1), 500);
  if (non_player_data_of(manager_of(&away())) && non_player_data_of(manager_of(&away()))->discipline <= 15) {
    EXPECT_EQ(manager_manager->confidence(&away(), 0), 425);
    EXPECT_EQ(manager_manager->confidence(&away(), 1), 425);
  }
  create_media();
  // A player of note who speaks out is in the press.
  player_data_of(players[1])->home_reputation = 5000;
  MATCH_INCIDENT loud{};
  loud.person = players[1]->id;
  loud.club = home().id;
  loud.target = -1;
  loud.code = 30;
  list.init();
  list.append(&loud, sizeof loud);
  process_incident_list(&fixture, &list);
  list.free_nodes();
  EXPECT_TRUE(media->find_story(players[1], &home(), NEWS_PLAYER_SPEAKS_OUT, 30, nullptr));
  destroy_media();
  destroy_manager_manager();
}

class StatsComp : public COMP {
 public:
  bool has_team(const CLUB*) override { return false; }
  int team_standing(const CLUB*) override { return 0; }
};

// A tournament praises at most one outstanding display a match: a mark of 9 or more, his
// side not outscored, and figures in the tournament that bear it out.
TEST_F(MatchEffects, ATournamentPraisesOneOutstandingDisplayOfASideNotOutscored) {
  ASSERT_GE(idx::FIFA_WORLD_CUP, 0);
  fixture.comp_id = idx::FIFA_WORLD_CUP;
  StatsComp comp;
  comp.stats = new COMP_STATS(&comp);
  std::vector<COMP*> registry(static_cast<std::size_t>(db_comp_count), nullptr);
  registry[static_cast<std::size_t>(idx::FIFA_WORLD_CUP)] = &comp;
  running_competitions = registry.data();
  running_competition_count = db_comp_count;
  for (int k = 0; k < 2; ++k) {
    const STAFF* person = staff_at(home().squad[k]);
    COMP_STATS_PLAYER* entry = comp.stats->add_player(player_data_of(person), person->id);
    ASSERT_NE(entry, nullptr);
    entry->appearances = 8;
    entry->rating_sum = 8 * 9;  // 9.0 against the game's 6.8
  }
  // The press praises players of note who hold a contract with the side.
  create_contract_manager();
  for (int k = 0; k < 2; ++k) {
    STAFF* person = staff_at(home().squad[k]);
    player_data_of(person)->home_reputation = 5000;
    STAFF_CONTRACT c{};
    c.person = person->id;
    c.club = home().id;
    c.agreed_transfer = -1;
    contract_manager->set_contract(person, c);
  }
  struct Case {
    uint8_t rating;
    uint8_t own_goals, their_goals;
    int stories;
  };
  for (const Case& c : {Case{9, 1, 1, 1}, Case{10, 2, 0, 1}, Case{8, 1, 0, 0}, Case{9, 0, 1, 0}}) {
    put(0, 5000, 5000, 5000, 10).rating = c.rating;
    put(1, 5000, 5000, 5000, 10).rating = c.rating;
    record.sheets[0].goals = c.own_goals;
    record.sheets[1].goals = c.their_goals;
    create_media();
    apply_player_match_effects(&fixture, &record);
    int praised = 0;
    for (const MEDIA_STORY& story : media->stories())
      praised += story.news_type == NEWS_PLAYER_PRAISE && story.story_kind == 52;
    destroy_media();
    EXPECT_EQ(praised, c.stories) << +c.rating << " " << +c.own_goals << "-" << +c.their_goals;
  }
  running_competitions = nullptr;
  running_competition_count = 0;
  delete comp.stats;
  comp.stats = nullptr;
}

// A rude gesture to the crowd (incident kind 11) by a player with the media flag: a one-match
// ban and the opposing club's dislike; without the flag nothing. A player below 3,500 at
// home makes no story.
TEST_F(MatchEffects, AGestureToTheCrowdEarnsABanAndTheOpponentsDislike) {
  StatsComp comp;
  comp.ruling_body = RB_INDEX_INTERNATIONAL;  // a body every game has
  std::vector<COMP*> registry(static_cast<std::size_t>(db_comp_count), nullptr);
  registry[static_cast<std::size_t>(fixture.comp_id)] = &comp;
  running_competitions = registry.data();
  running_competition_count = db_comp_count;
  const bool own_runtime = staff_runtime == nullptr;
  if (own_runtime) ASSERT_TRUE(allocate_staff_runtime(db_staff_count));
  create_discipline(nullptr);
  discipline->new_game();
  create_media();
  STAFF* player = staff_at(home().squad[0]);
  ASSERT_NE(player, nullptr);
  ASSERT_NE(player_data_of(player), nullptr);
  player_data_of(player)->home_reputation = 3499;
  create_contract_manager();
  STAFF_CONTRACT contract{};
  contract.person = player->id;
  contract.club = home().id;
  ASSERT_NE(contract_manager->set_contract(player, contract, false), nullptr);
  for (const bool flagged : {false, true}) {
    for (int k = 0; k < 3; ++k) away().disliked_staff[k] = -1;
    STAFF_RUNTIME* runtime = staff_runtime_of(player->id);
    ASSERT_NE(runtime, nullptr);
    runtime->flags = static_cast<uint8_t>(flagged ? runtime->flags | PERSON_ARSE_FLAG : runtime->flags & ~PERSON_ARSE_FLAG);
    LLIST list;
    list.init();
    MATCH_INCIDENT incident{};
    incident.person = player->id;
    incident.club = home().id;
    incident.target = -1;
    incident.code = 11;
    list.append(&incident, sizeof incident);
    process_incident_list(&fixture, &list);
    list.free_nodes();
    EXPECT_EQ(discipline->is_player_suspended(player, fixture.comp_id), flagged);
    EXPECT_EQ(is_club_disliked_staff(player, &away()) != 0, flagged);
  }
  NEWS_ITEM item;
  EXPECT_FALSE(MEDIA::gesture_story_item(player, &home(), &fixture, &item));
  destroy_media();
  destroy_discipline();
  if (own_runtime) free_staff_runtime();
  running_competitions = nullptr;
  running_competition_count = 0;
}

}  // namespace
