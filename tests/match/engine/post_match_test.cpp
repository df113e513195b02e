// After the match: the man of the match, the team ratings and the reputation formula.
#include <gtest/gtest.h>

#include "database/non_player.h"
#include "database/player.h"
#include "match/match_day.h"
#include "match/match_record.h"
#include "platform/llist.h"
#include "match/engine/engine_world.h"

namespace {

class PostMatch : public EngineWorld {};

TEST_F(PostMatch, TheDeltaCountsBelowTheMeanQuadratically) {
  KV3_MATCH_ENGINE& e = start();
  STAFF* person = e.players[0][3].person;
  PLAYER* data = e.players[0][3].player_data;
  ASSERT_TRUE(person && data);
  fixture.comp_id = -2;  // match weight 5: the limits stay clear of the change
  auto current_after = [&](double rating) {
    data->current_ability = 100;  // A50 5000
    data->current_reputation = 5000;
    data->home_reputation = 5000;
    data->world_reputation = 5000;
    update_player_reputations(nullptr, person, e.match_managers[0].club, e.match_managers[1].club, e, rating, false,
                              false);
    return int(data->current_reputation);
  };
  EXPECT_EQ(current_after(6.8), 5000);  // the mean of no ratings yet
  const int one_below = 5000 - current_after(5.8);
  const int two_below = 5000 - current_after(4.8);
  EXPECT_GT(one_below, 0);
  EXPECT_NEAR(two_below, 4 * one_below, 4);
  EXPECT_GT(current_after(8.0), 5000);
}

TEST_F(PostMatch, TheFixtureFormWeighsTheMatchAsTheEngineDoes) {
  // A squad member left out of the match is rated through the fixture alone; the engine's
  // form with the same fixture moves him the same way.
  KV3_MATCH_ENGINE& e = start();
  STAFF* person = e.players[0][4].person;
  PLAYER* data = e.players[0][4].player_data;
  ASSERT_TRUE(person && data);
  const CLUB* own = e.match_managers[0].club;
  const CLUB* other = e.match_managers[1].club;
  for (int32_t comp : {-2, fixture.comp_id}) {
    fixture.comp_id = comp;
    EXPECT_EQ(fixture_match_weight(&fixture, other), e.match_weight(other));
    int16_t after[2][3];
    for (int form = 0; form < 2; ++form) {
      data->current_reputation = data->home_reputation = data->world_reputation = 4000;
      seed_random(11);
      if (form == 0)
        update_player_reputations(nullptr, person, own, other, e, 5.5, false, true);
      else
        update_player_reputations(nullptr, person, own, other, &fixture, 5.5, false, true);
      after[form][0] = data->current_reputation;
      after[form][1] = data->home_reputation;
      after[form][2] = data->world_reputation;
    }
    EXPECT_NE(after[1][0], 4000);  // it moves him
    for (int k = 0; k < 3; ++k) EXPECT_EQ(after[0][k], after[1][k]) << comp << " " << k;
  }
}

TEST_F(PostMatch, CurrentReputationStaysWithinTheAbilityBand) {
  KV3_MATCH_ENGINE& e = start();
  STAFF* person = e.players[0][3].person;
  PLAYER* data = e.players[0][3].player_data;
  struct Case {
    double rating;
    int16_t start;
  } cases[] = {{10.0, 6400}, {10.0, 6500}, {1.0, 300}, {1.0, 250}};
  for (const Case& c : cases) {
    data->current_ability = 80;  // A50 4000: 250 .. 6500
    data->current_reputation = c.start;
    update_player_reputations(nullptr, person, nullptr, nullptr, e, c.rating, true, true);
    const int r = data->current_reputation;
    EXPECT_GE(r, 250) << c.rating << " " << c.start;
    EXPECT_LE(r, 6500) << c.rating << " " << c.start;
  }
}

TEST_F(PostMatch, QuickStartersCountNinetyMinutesAndTheVenueMovesTheTeamRating) {
  KV3_MATCH_ENGINE& e = start(true);
  for (int s = 0; s < SIDES; ++s)
    for (MATCH_PLAYER& p : e.players[s]) p.rating_mark = 7;
  e.after_match();
  EXPECT_NEAR(e.team_rating[0], 6.9, 1e-9);  // at its own ground
  EXPECT_NEAR(e.team_rating[1], 7.2, 1e-9);
}

TEST_F(PostMatch, TheManOfTheMatchIsTheBestValueStillInTheGameOrSubstituted) {
  KV3_MATCH_ENGINE& e = start();
  for (int s = 0; s < SIDES; ++s)
    for (MATCH_PLAYER& p : e.players[s]) p.match_rating = 6000;
  e.players[1][4].match_rating = 9000;
  e.players[1][4].position_slot = SLOT_SENT_OFF;  // never a player sent off
  e.players[0][6].match_rating = 8000;
  e.players[0][6].position_slot = SLOT_SUBSTITUTED_OFF;
  e.players[1][19].match_rating = 8500;  // beyond the places a side may name
  e.choose_man_of_the_match();
  EXPECT_EQ(e.man_of_the_match, +e.players[0][6].person->id);
}

// The match player keeps the new reputations as the record does, current first: after the
// record and the post-match effects each player has what the formula gives him without one,
// and the clubs and the managers their new values.
TEST_F(PostMatch, TheNewReputationsReachThePlayersManagersAndClubsThroughTheRecord) {
  KV3_MATCH_ENGINE& e = start(true);
  MATCH_PLAYER& p = e.players[0][3];
  PLAYER* data = p.player_data;
  ASSERT_TRUE(p.person && data);
  data->current_ability = 120;
  data->current_reputation = 5000;
  data->home_reputation = 3000;
  data->world_reputation = 2000;
  seed_random(11);
  update_player_reputations(nullptr, p.person, e.match_managers[0].club, e.match_managers[1].club, e, 9.0, true, true);
  const int16_t by_name[3] = {data->current_reputation, data->home_reputation, data->world_reputation};
  data->current_reputation = 5000;
  data->home_reputation = 3000;
  data->world_reputation = 2000;
  seed_random(11);
  update_player_reputations(&p, p.person, e.match_managers[0].club, e.match_managers[1].club, e, 9.0, true, true);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(p.reputation_values[i], by_name[i]) << i;
  EXPECT_NE(by_name[0], by_name[1]);

  for (int s = 0; s < SIDES; ++s)
    for (MATCH_PLAYER& q : e.players[s]) q.rating_mark = 9;
  e.after_match();
  MATCH_RECORD record;
  MATCH_STATS_STORE store{4};
  ASSERT_EQ(store.build_record(&e, &record, 0), 1);
  const int16_t player_after[3] = {p.reputation_values[0], p.reputation_values[1], p.reputation_values[2]};
  const MATCH_MANAGER& manager = e.match_managers[0];
  const int16_t club_after = e.new_club_reputation[0];
  ASSERT_GT(club_after, 0);
  apply_player_match_effects(&fixture, &record);
  EXPECT_EQ(+data->current_reputation, player_after[0]);
  EXPECT_EQ(+data->home_reputation, player_after[1]);
  EXPECT_EQ(+data->world_reputation, player_after[2]);
  EXPECT_EQ(+db_clubs[fixture.home_id].reputation, club_after);
  if (const NON_PLAYER* np = non_player_data_of(manager.manager)) {
    EXPECT_EQ(+np->current_reputation, manager.np_value_a);
    EXPECT_EQ(+np->home_reputation, manager.np_value_b);
    EXPECT_EQ(+np->world_reputation, manager.np_value_c);
  }
}

// The kick-off incidents the match bears out go on to the match day's list: a code 6 only
// after two bookings, the others only after a poor match of a player still on; an away
// side's confrontation after its win is dropped. A player's grudge may add a code 11.
TEST_F(PostMatch, TheMatchConfirmsOrDropsItsKickOffIncidentsForTheDaysList) {
  fixture.home_first_team = 1;
  KV3_MATCH_ENGINE& e = start(true);
  e.incidents->free_nodes();
  e.incidents->init();
  LLIST day;
  day.init();
  e.day_incidents = &day;
  e.side_stats[0].goals = 0;
  e.side_stats[1].goals = 2;
  struct Row {
    int side, slot;
    uint8_t code;
    bool kept;
  };
  const Row rows[] = {{0, 3, 6, true}, {0, 4, 4, false}, {1, 5, 4, true}, {1, 6, 30, false}, {0, 15, 5, false}};
  e.players[0][3].bookings = 2;
  e.players[0][4].rating_mark = 7;
  e.players[1][5].rating_mark = 5;
  e.players[1][5].player_data->morale = 1;  // his draw of 1 is always 0
  for (const Row& r : rows) {
    const MATCH_PLAYER& p = e.players[r.side][r.slot];
    ASSERT_NE(p.person, nullptr);
    MATCH_INCIDENT incident{};
    incident.person = p.person->id;
    incident.club = e.match_managers[r.side].club->id;
    incident.side = uint8_t(r.side);
    incident.resolved = 1;
    incident.target = 5;
    incident.code = r.code;
    e.incidents->append(&incident, sizeof incident);
  }
  e.confirm_incidents();
  std::vector<int32_t> kept;
  day.rewind();
  while (const auto* incident = static_cast<const MATCH_INCIDENT*>(day.next())) {
    const int32_t person = incident->person;
    kept.push_back(person);
    EXPECT_EQ(+incident->resolved, 0);
    EXPECT_EQ(+incident->target, -1);
  }
  std::vector<int32_t> expected;
  for (const Row& r : rows)
    if (r.kept) {
      const int32_t id = e.players[r.side][r.slot].person->id;
      expected.push_back(id);
    }
  EXPECT_EQ(kept, expected);

  day.free_nodes();
  day.init();
  MATCH_PLAYER& hothead = e.players[0][7];
  hothead.person->professionalism = 1;
  hothead.person->temperament = 1;
  hothead.person->pressure = 1;
  RANDOM_SCRIPT script;
  script.answers = {0, 5};
  set_random_script(&script);
  e.queue_player_incidents(hothead, 0);
  set_random_script(nullptr);
  ASSERT_EQ(day.count, 1);
  day.rewind();
  const auto* incident = static_cast<const MATCH_INCIDENT*>(day.next());
  EXPECT_EQ(+incident->code, 11);
  EXPECT_EQ(+incident->person, +hothead.person->id);
  day.free_nodes();
  e.day_incidents = nullptr;
}

}  // namespace
