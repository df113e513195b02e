// The match managers on the match world: the computer's line-up with its substitutes,
// the human line-up from a team sheet, the captaincy, a formation's record score and the
// judgement of the match situation.
#include <gtest/gtest.h>

#include "platform/textutil.h"

#include "support/nobody_hurt.h"
#include "support/match_fixture.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "comp/comp_stats.h"
#include "comp/fix_man.h"
#include "comp/key_nation.h"
#include "comp/fixture.h"
#include "contracts/awol.h"
#include "contracts/contract_manager.h"
#include "database/club.h"
#include "database/club_names.h"
#include "database/clubs_jobs.h"
#include "database/database.h"
#include "database/index_globals.h"
#include "database/nation.h"
#include "database/nationality.h"
#include "database/world_fixture.h"
#include "game/comp_creators.h"
#include "game/game_flow.h"
#include "match//engine/match_engine.h"
#include "match/engine/scripted_player.h"
#include "match/injury_manager.h"
#include "match/match_man.h"
#include "match/player_rating.h"
#include "match/team_selection.h"
#include "people/human_manager.h"
#include "people/national_teams.h"
#include "state/game_globals.h"
#include "tactics/tactics_manager.h"
#include "support/boxes.h"
#include "support/scoped_env.h"
#include "transfer/transfer_manager.h"

namespace {

class MatchManager : public WorldTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1) << database_load_error();
    reset_scripted_players();
    seed_random(1);  // the picks draw: the same draws whatever ran before
    int32_t division = -1;
    for (int32_t c = 0; c < db_comp_count; ++c)
      if (std::strcmp(db_comps[c].name, "English Premier Division") == 0) division = c;
    ASSERT_GE(division, 0);
    for (int32_t c = 0; c < db_club_count; ++c)
      if (db_clubs[c].division == division) clubs.push_back(c);
    ASSERT_GE(clubs.size(), 2u);
    fixture = test_league_fixture(division, clubs[0], clubs[1]);
    scripted_players().take_turn = [](MATCH_PLAYER& p) {
      if (p.engine->ball_holder == &p && p.engine->restart_kind != RESTART_NONE) p.engine->restart_kind = RESTART_NONE;
    };
  }
  void TearDown() override {
    engine.reset();
    destroy_transfer_manager();
    destroy_tactics_manager();
    destroy_injury_manager();
    reset_scripted_players();
    WorldTest::TearDown();
  }
  KV3_MATCH_ENGINE& start() {
    engine = std::make_unique<KV3_MATCH_ENGINE>();
    EXPECT_EQ(engine->start_match(&fixture, false, nullptr, false), 1);
    return *engine;
  }
  // The first human seat, active, with the tactics and the people healthy.
  STAFF* seat_human() {
    create_tactics_manager();
    make_nobody_hurt();
    if (!create_human_manager()) return nullptr;
    STAFF* seat = staff_at(db_staff_count - 16);
    if (seat) seat->seat_state = SEAT_ACTIVE;
    return seat;
  }
  // Leaves the club only its first n players.
  void trim_squad(int32_t club, int n) {
    int kept = 0;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
      const LINK link = db_clubs[club].squad[k];
      if (link < 0) continue;
      if (kept < n && player_data_of(staff_at(link)))
        ++kept;
      else
        db_clubs[club].squad[k] = NO_LINK;
    }
  }
  // A fixed-term contract with the club (the contract manager's), from 100 days ago to 400
  // days ahead.
  static void sign(STAFF* s, const CLUB* club) {
    STAFF_CONTRACT k{};
    k.person = s->id;
    k.club = club->id;
    k.type = CONTRACT_FIXED_TERM;
    k.wage = 1000;
    k.agreed_transfer = -1;
    k.start = current_date.subtract_days(100);
    k.end = current_date.add_days(400);
    contract_manager->set_contract(s, k);
  }
  std::vector<int32_t> clubs;
  FIXTURE fixture;
  std::unique_ptr<KV3_MATCH_ENGINE> engine;
};

// The world the line-up rotates in: two squads deep enough for its first two rotation
// states (more than 40 and 35 players), managers' tactical preferences over every value
// 1..20, and capped English players.
TEST_F(MatchManager, TheMatchWorldHoldsDeepSquadsSpreadManagersAndInternationals) {
  int deep = 0;
  bool seen[21] = {};
  for (const int32_t c : clubs) {
    int players = 0;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (db_clubs[c].squad[k] >= 0 && player_data_of(staff_at(db_clubs[c].squad[k]))) ++players;
    deep += players > 40;
    const NON_PLAYER* n = db_clubs[c].manager >= 0 ? non_player_data_of(staff_at(db_clubs[c].manager)) : nullptr;
    ASSERT_NE(n, nullptr) << c;
    for (const int v : {+n->attacking, +n->directness, +n->free_role, +n->man_marking, +n->offside_trap, +n->pressing})
      if (v >= 1 && v <= 20) seen[v] = true;
  }
  EXPECT_GE(deep, 2);
  for (int v = 1; v <= 20; ++v) EXPECT_TRUE(seen[v]) << v;
  int capped = 0;
  for (const int32_t c : clubs)
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (db_clubs[c].squad[k] >= 0 && staff_at(db_clubs[c].squad[k])->international_caps > 0) ++capped;
  EXPECT_GE(capped, 11);
}

TEST_F(MatchManager, TheSubstitutesLeftFollowThePlayersPlaced) {
  struct Case {
    int squad;
    int subs_left;
  };
  for (const Case c : {Case{14, 3}, Case{13, 2}, Case{11, 0}}) {
    trim_squad(clubs[0], c.squad);
    KV3_MATCH_ENGINE& e = start();
    EXPECT_EQ(+e.match_managers[0].subs_left, c.subs_left) << c.squad;
    EXPECT_EQ(+e.match_managers[1].subs_left, 3);
  }
}

TEST_F(MatchManager, TheComputerNamesAKeeperAsTheSecondSubstitute) {
  KV3_MATCH_ENGINE& e = start();   // a squad of 16
  for (int side = 0; side < SIDES; ++side) {
    EXPECT_EQ(e.count_players_on_pitch(uint8_t(side)), 11);
    const MATCH_PLAYER& second = e.players[side][12];
    ASSERT_NE(second.player_data, nullptr) << side;
    EXPECT_EQ(+second.player_data->goalkeeper, 20) << side;
    // Everybody once.
    for (int a = 0; a < 16; ++a)
      for (int b = a + 1; b < 16; ++b) EXPECT_NE(e.players[side][a].person, e.players[side][b].person);
  }
}

TEST_F(MatchManager, TheComputerWritesItsPickIntoTheTeamSheet) {
  create_tactics_manager();
  KV3_MATCH_ENGINE& e = start();
  const CLUB* home = club_at(clubs[0]);
  for (int s = 0; s < 16; ++s) EXPECT_EQ(tactics_manager->get_team_sheet_player(home, s), e.players[0][s].person) << s;
  EXPECT_NE(e.match_managers[0].captain, nullptr);
}

// The assistant's pick keeps the sheet's available players in their slots and fills only
// the place of the injured one.
TEST_F(MatchManager, TheAssistantKeepsTheSheetsAvailablePlayers) {
  create_tactics_manager();
  create_injury_manager();
  KV3_MATCH_ENGINE& e = start();
  const CLUB* home = club_at(clubs[0]);
  STAFF* sheet[16];
  for (int s = 0; s < 16; ++s) sheet[s] = tactics_manager->get_team_sheet_player(home, s);
  ASSERT_NE(sheet[5], nullptr);
  injury_manager->injure_player(1, 0, sheet[5], nullptr, 0, 20, 0, 0);
  for (MATCH_PLAYER& p : e.players[0]) p = MATCH_PLAYER{};
  MATCH_MANAGER& m = e.match_managers[0];
  EXPECT_EQ(m.pick_computer_team(m.opponent, 1), 16);
  for (int s = 0; s < 16; ++s) {
    if (s != 5) {
      EXPECT_EQ(e.players[0][s].person, sheet[s]) << s;
    }
  }
  STAFF* replacement = e.players[0][5].person;
  ASSERT_NE(replacement, nullptr);
  EXPECT_EQ(std::count(sheet, sheet + 16, replacement), 0);
  EXPECT_EQ(tactics_manager->get_team_sheet_player(home, 5), replacement);
}

// A national side's computer pick leaves an injured member out, as a club's does: the man it
// picked first sits out once he is hurt, and another takes his place.
TEST_F(MatchManager, ANationalSideLeavesItsInjuredOut) {
  create_injury_manager();
  make_nobody_hurt();
  int32_t country = -1;
  for (int32_t c = 0; c < db_club_count && country < 0; ++c)
    if (is_national_team(&db_clubs[c]) && !is_second_national_team(&db_clubs[c])) country = c;
  ASSERT_GE(country, 0);
  CLUB& team = db_clubs[country];
  const CLUB& own = db_clubs[clubs[0]];
  int placed = 0;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) {
    STAFF* s = staff_at(own.squad[k]);
    team.squad[k] = placed < 22 && player_data_of(s) ? own.squad[k] : NO_LINK;
    if (team.squad[k] == NO_LINK) continue;
    s->national_team = country;
    s->squad_flags = uint8_t(s->squad_flags | SQUAD_NATIONAL);
    ++placed;
  }
  ASSERT_EQ(placed, 22);
  fixture.home_id = country;
  KV3_MATCH_ENGINE& first = start();
  STAFF* picked = first.players[0][PITCH_PLACES - 1].person;
  ASSERT_NE(picked, nullptr);
  injury_manager->injure_player(1, 0, picked, nullptr, 0, 20, 0, 0);
  ASSERT_EQ(injury_manager->get_injury_state(picked), INJURY_STATE_OUT);
  KV3_MATCH_ENGINE& again = start();
  EXPECT_EQ(again.count_players_on_pitch(0), 11);
  for (const MATCH_PLAYER& p : again.players[0]) EXPECT_NE(p.person, picked);
}

// A computer club's reserve side rests the first team's best fourteen: from a squad of 30
// sixteen are left, and the first team's ten outfield players are not among them. (The rest
// list ranks its one keeper with its own flags, so the first team's keeper may be another.)
TEST_F(MatchManager, AReserveSideNeverFieldsTheFirstTeamsBest) {
  KV3_MATCH_ENGINE& first = start();
  std::vector<STAFF*> eleven;
  for (int s = 1; s < PITCH_PLACES; ++s) eleven.push_back(first.players[0][s].person);
  fixture.home_first_team = 0;
  KV3_MATCH_ENGINE& reserves = start();
  const MATCH_MANAGER& m = reserves.match_managers[0];
  EXPECT_EQ(+m.reserve_side, 1);
  EXPECT_EQ(+m.rotation, +ROTATION_REST_FOURTEEN);
  int placed = 0, overlap = 0;
  for (const MATCH_PLAYER& p : reserves.players[0]) {
    if (!p.person) continue;
    ++placed;
    overlap += int(std::count(eleven.begin(), eleven.end(), p.person));
  }
  EXPECT_EQ(placed, 16);
  EXPECT_EQ(overlap, 0);
}

// A sheet whose slot 3 holds an injured player leaves squad place 3 empty; nobody moves up.
TEST_F(MatchManager, TheHumanLineUpLeavesAnUnavailablePlayersPlaceEmpty) {
  create_tactics_manager();
  // Nobody hurt but the man this test injures: a fresh manager draws the world's injuries.
  make_nobody_hurt();
  const CLUB* home = club_at(clubs[0]);
  std::vector<STAFF*> squad;
  for (int k = 0; k < CLUB_SQUAD_SIZE && squad.size() < 16; ++k)
    if (STAFF* s = staff_at(home->squad[k]); player_data_of(s)) squad.push_back(s);
  ASSERT_EQ(squad.size(), 16u);
  KV3_MATCH_ENGINE& e = start();
  for (MATCH_PLAYER& p : e.players[0]) p = MATCH_PLAYER{};
  for (int s = 0; s < 16; ++s) tactics_manager->set_team_sheet_player(home, s, squad[s]);
  injury_manager->injure_player(1, 0, squad[3], nullptr, 0, 20, 0, 0);
  MATCH_MANAGER& m = e.match_managers[0];
  EXPECT_EQ(m.fill_from_team_sheet(), 15);
  EXPECT_EQ(e.players[0][3].person, nullptr);
  EXPECT_EQ(e.players[0][4].person, squad[4]);
  EXPECT_EQ(e.players[0][15].person, squad[15]);
}

// A human line-up short of eleven (a place of the eleven open, whatever the bench) is
// completed by his assistant around the players he picked who can play; his own sheet keeps
// what he picked, and he stays the side's manager.
TEST_F(MatchManager, TheAssistantCompletesAHumanLineUpAndHisSheetKeepsWhatHePicked) {
  STAFF* seat = seat_human();
  ASSERT_NE(seat, nullptr);
  human_manager->init_manager(seat);
  make_nobody_hurt();
  CLUB* home = club_at(clubs[0]);
  home->manager = seat->id;
  seat->club = home->id;
  std::vector<STAFF*> squad;
  for (int k = 0; k < CLUB_SQUAD_SIZE && squad.size() < 16; ++k)
    if (STAFF* s = staff_at(home->squad[k]); player_data_of(s)) squad.push_back(s);
  ASSERT_EQ(squad.size(), 16u);
  struct Case {
    const char* name;
    std::vector<int> picked;  // sheet slots given the squad's player of that index
    int injured;              // a picked slot whose player is hurt, -1 none
  };
  for (const Case& c : {Case{"nobody picked", {}, -1}, Case{"no goalkeeper", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -1},
                        Case{"a picked player hurt", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4},
                        // His substitutes do not fill the starter's place: the assistant does.
                        Case{"a starter hurt among sixteen", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 4}}) {
    SCOPED_TRACE(c.name);
    tactics_manager->clear_team_sheet(home, 1);
    for (const int s : c.picked) tactics_manager->set_team_sheet_player(home, s, squad[s], 1);
    if (c.injured >= 0) injury_manager->injure_player(1, 0, squad[c.injured], nullptr, 0, 20, 0, 0);
    KV3_MATCH_ENGINE& e = start();
    EXPECT_EQ(e.count_players_on_pitch(0), 11);
    EXPECT_NE(e.get_goalkeeper(0), nullptr);
    EXPECT_EQ(e.match_managers[0].manager, seat);
    for (const int s : c.picked)
      if (s != c.injured) EXPECT_EQ(e.players[0][s].person, squad[s]) << s;
    for (int s = 0; s < 16; ++s) {
      const bool was_picked = std::count(c.picked.begin(), c.picked.end(), s) > 0;
      EXPECT_EQ(tactics_manager->get_team_sheet_player(home, s, 1), was_picked ? squad[s] : nullptr) << s;
    }
    EXPECT_FALSE(e.quick_result);
    EXPECT_EQ(e.step(-1), STEP_PLAYED);
    engine.reset();
    if (c.injured >= 0) make_nobody_hurt();
  }
  destroy_human_manager();
}

// A side that cannot field seven loses 0-3 without a tick played; when neither can, the
// quick result decides with what there is.
TEST_F(MatchManager, ASideThatCannotFieldSevenForfeits) {
  struct Case {
    int home_squad, away_squad;
    bool forfeit;
    int home_goals, away_goals;
  };
  for (const Case c : {Case{6, 30, true, 0, 3}, Case{30, 0, true, 3, 0}, Case{4, 3, false, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.home_squad << " v " << c.away_squad);
    engine.reset();
    ASSERT_EQ(load(std::string(KV_BUILT_WORLDS) + "/match"), 1);
    trim_squad(clubs[0], c.home_squad);
    trim_squad(clubs[1], c.away_squad);
    const BoxRecorder boxes;  // the short side's line-up is reported, as ever
    KV3_MATCH_ENGINE& e = start();
    EXPECT_EQ(boxes.count(), size_t(c.home_squad < 11) + size_t(c.away_squad < 11));
    EXPECT_TRUE(e.quick_result);
    EXPECT_EQ(e.step(-1), STEP_OVER);
    if (!c.forfeit) continue;
    EXPECT_EQ(+e.fixture->home_goals, c.home_goals);
    EXPECT_EQ(+e.fixture->away_goals, c.away_goals);
  }
}

// Aged 17, Influence 20, no contract, 2000 days at the club (m = 1.125), reputation equal
// to the club's: trunc(22.5 - 0.5 + 1.5 + 0 + 0.5) = 24, halved by his age.
TEST_F(MatchManager, TheCaptaincyRating) {
  CLUB* home = club_at(clubs[0]);
  STAFF* person = staff_at(home->squad[0]);
  PLAYER* p = player_data_of(person);
  ASSERT_NE(p, nullptr);
  person->age = 17;
  person->loyalty = person->professionalism = 10;
  p->influence = 20;
  p->world_reputation = home->reputation;
  person->club_job_date = current_date.subtract_days(2000);
  EXPECT_EQ(rate_player_for_captaincy(person, nullptr, home), 12);
  EXPECT_EQ(rate_player_for_captaincy(nullptr, nullptr, home), -10000);
  MATCH_MANAGER nobody_on;
  EXPECT_EQ(nobody_on.best_captain_on_pitch(), 255);
  MATCH_PLAYER bench[20];
  nobody_on.players = bench;
  EXPECT_EQ(nobody_on.best_captain_on_pitch(), 255);
}

TEST_F(MatchManager, AFormationNobodyPlayedScoresSeventyFive) {
  FORMATION_RESULTS unused{};
  for (const int style : {1, 2, 3, 4, 5}) {
    EXPECT_DOUBLE_EQ(formation_record_score(nullptr, style), 75.0);
    EXPECT_DOUBLE_EQ(formation_record_score(&unused, style), 75.0);
  }
  FORMATION_RESULTS played{};
  played.games = 3000;
  played.rating1 = 2.0;
  played.rating3 = 5.0;
  EXPECT_DOUBLE_EQ(formation_record_score(&played, 1), 30.0);
  EXPECT_DOUBLE_EQ(formation_record_score(&played, 4), 45.0);   // capped at 3
}

TEST_F(MatchManager, TheMatchSituation) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_MANAGER& m = e.match_managers[0];
  // One goal behind in the 85th minute of the second half: all out.
  e.period_end = SECOND_HALF_END;
  e.tick = 85 * TICKS_PER_MINUTE;
  e.side_stats[1].goals = 1;
  EXPECT_EQ(m.assess_match_situation(), 1);
  EXPECT_FLOAT_EQ(e.attack_need[0], 10.0f);
  // Never in the first half.
  e.period_end = FIRST_HALF_END;
  e.tick = 44 * TICKS_PER_MINUTE;
  e.attack_need[0] = -1000.0f;
  m.assess_match_situation();
  EXPECT_NE(e.attack_need[0], 10.0f);
  // Four up: hold the lead.
  e.side_stats[0].goals = 5;
  e.attack_need[0] = -1000.0f;
  EXPECT_EQ(m.assess_match_situation(), 5);
  EXPECT_FLOAT_EQ(e.attack_need[0], -1.0f);
  // Within 0.5 of the stored need the stored style stands and the need is not written.
  e.side_stats[0].goals = 1;
  e.attack_need[0] = -1000.0f;
  m.assess_match_situation();
  const float need = e.attack_need[0];
  e.playing_style[0] = 4;
  e.attack_need[0] = need + 0.25f;
  EXPECT_EQ(m.assess_match_situation(), 4);
  EXPECT_FLOAT_EQ(e.attack_need[0], need + 0.25f);
}

// Without a manager record the reserve side's easy tackling is all that changes.
TEST_F(MatchManager, WithoutAManagerOnlyTheTacklingRuleApplies) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_MANAGER& m = e.match_managers[0];
  m.manager_np = nullptr;
  m.reserve_side = 1;
  const uint32_t before = m.formation->get_team_instructions();
  m.set_computer_instructions();
  const uint32_t after = m.formation->get_team_instructions();
  EXPECT_EQ(after & 0x70, 0x20u);
  EXPECT_EQ(after & ~0x70u, before & ~0x70u);
}

// The manager's preference bytes set the team's passing and pressing.
TEST_F(MatchManager, TheManagersPreferencesSetTheTeamInstructions) {
  KV3_MATCH_ENGINE& e = start();
  MATCH_MANAGER& m = e.match_managers[0];
  ASSERT_NE(m.manager_np, nullptr);
  m.reserve_side = 0;
  struct Case {
    int8_t directness, pressing;
    uint32_t passing, press;
  };
  for (const Case c : {Case{5, 20, 0x2, 0x100}, Case{12, 10, 0x1, 0}, Case{16, 3, 0x4, 0x80}, Case{20, 3, 0x8, 0x80}}) {
    m.manager_np->directness = c.directness;
    m.manager_np->pressing = c.pressing;
    m.set_computer_instructions();
    const uint32_t t = m.formation->get_team_instructions();
    EXPECT_EQ(t & 0xF, c.passing) << +c.directness;
    if (c.press) {
      EXPECT_EQ(t & 0x180, c.press) << +c.pressing;
    }
  }
}


// The summer cup counts at the level of the European cup it leads into; without that cup
// it keeps its own.
TEST_F(MatchManager, TheSummerCupCountsAsTheEuropeanCup) {
  const int32_t summer = fixture.comp_id, european = (fixture.comp_id + 1) % db_comp_count;
  const int32_t saved_summer = idx::INTER_TOTO_CUP, saved_european = idx::UEFA_CUP;
  db_comps[summer].reputation = 3;
  db_comps[european].reputation = 12;
  const CLUB* opponent = club_at(clubs[1]);
  const int third = opponent->reputation / 3;
  EXPECT_EQ(match_importance(&fixture, opponent), 333 * 3 + third);
  idx::INTER_TOTO_CUP = summer;
  idx::UEFA_CUP = european;
  EXPECT_EQ(match_importance(&fixture, opponent), 333 * 12 + third);
  idx::UEFA_CUP = -1;
  EXPECT_EQ(match_importance(&fixture, opponent), 333 * 3 + third);
  idx::INTER_TOTO_CUP = saved_summer;
  idx::UEFA_CUP = saved_european;
}

// After a league match the next group game weighs by the club's place in its group: no
// place halves it, a place below sixth scales it by 6 / place.
TEST_F(MatchManager, TheNextMatchWeighsByTheGroupStanding) {
  EXPECT_EQ(weigh_by_group_standing(1000, nullptr), 500);
  const struct {
    uint8_t position;
    int weight;
  } cases[] = {{0, 500}, {1, 1000}, {6, 1000}, {7, 857}, {12, 500}};
  for (const auto& c : cases) {
    COMP_STATS_TEAM entry{};
    entry.position = c.position;
    EXPECT_EQ(weigh_by_group_standing(1000, &entry), c.weight) << +c.position;
  }
}

// A player absent without leave is refused for a club's fixture: from a squad of 16 the
// computer places the other 15. Away with a national squad needs a match of his squad; a
// national side asking never loses its own players so.
TEST_F(MatchManager, PlayersRefusedForTheFixtureStayOut) {
  create_tactics_manager();
  create_injury_manager();
  create_awol_manager();
  create_transfer_manager();
  trim_squad(clubs[0], 16);
  CLUB* home = club_at(clubs[0]);
  std::vector<STAFF*> squad;
  for (int k = 0; k < CLUB_SQUAD_SIZE && squad.size() < 16; ++k)
    if (STAFF* s = staff_at(home->squad[k]); player_data_of(s)) squad.push_back(s);
  ASSERT_EQ(squad.size(), 16u);
  awol_manager->go_awol(squad[5], home, 0);
  EXPECT_EQ(+transfer_manager->check_player_eligible(squad[5], &fixture), 9);
  EXPECT_EQ(+transfer_manager->check_player_eligible(squad[4], &fixture), 0);

  KV3_MATCH_ENGINE& e = start();
  int placed = 0;
  for (const MATCH_PLAYER& p : e.players[0]) {
    EXPECT_NE(p.person, squad[5]);
    placed += p.person != nullptr;
  }
  EXPECT_EQ(placed, 15);

  int32_t country = -1;
  for (int32_t c = 0; c < db_club_count && country < 0; ++c)
    if (is_national_team(&db_clubs[c])) country = c;
  ASSERT_GE(country, 0);
  squad[3]->national_team = country;
  squad[3]->squad_flags = uint8_t(squad[3]->squad_flags | 4);
  EXPECT_EQ(player_international_status(squad[3], current_date, club_at(country)), nullptr);
  EXPECT_EQ(player_international_status(squad[3], current_date, home), nullptr);  // no match of his squad

  destroy_transfer_manager();
  destroy_awol_manager();
}

// At a club that needs work permits the computer fields a player from outside the EU who
// holds a permit and leaves out one who holds none.
TEST_F(MatchManager, APermitHolderPlaysAndAPlayerWithoutOneStaysOut) {
  create_tactics_manager();
  create_injury_manager();
  make_nobody_hurt();
  create_contract_manager();
  create_transfer_manager();
  trim_squad(clubs[0], 16);
  CLUB* home = club_at(clubs[0]);
  db_nations[home->nation].region = WORK_PERMIT_REGION;
  // The match world holds the British and Irish nations only: players of no nation stand
  // outside the EU.
  const int32_t abroad = NO_LINK;
  std::vector<STAFF*> squad;
  for (int k = 0; k < CLUB_SQUAD_SIZE && squad.size() < 16; ++k)
    if (STAFF* s = staff_at(home->squad[k]); player_data_of(s)) squad.push_back(s);
  ASSERT_EQ(squad.size(), 16u);
  for (STAFF* s : {squad[2], squad[3]}) {
    s->nationality = abroad;
    s->second_nationality = NO_LINK;
    sign(s, home);
  }
  transfer_manager->add_work_permit(squad[2], home->nation, 2000, 1);
  ASSERT_FALSE(transfer_manager->lacks_work_permit(squad[2], home, 0));
  ASSERT_TRUE(transfer_manager->lacks_work_permit(squad[3], home, 0));

  KV3_MATCH_ENGINE& e = start();
  int placed = 0;
  bool holder_plays = false;
  for (const MATCH_PLAYER& p : e.players[0]) {
    EXPECT_NE(p.person, squad[3]);
    holder_plays = holder_plays || p.person == squad[2];
    placed += p.person != nullptr;
  }
  EXPECT_TRUE(holder_plays);
  EXPECT_EQ(placed, 15);
  destroy_transfer_manager();
  destroy_contract_manager();
}

// The line-up with the competitions' transfer rules, which the key nations tie to their
// nations.
class RuledMatch : public MatchManager {
 protected:
  void SetUp() override {
    MatchManager::SetUp();
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
  }
  void TearDown() override {
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    active_group_count = 0;
    MatchManager::TearDown();
  }
};

// The Premier Division's rules allow three players without EU standing in a squad: the
// computer's pick of a side whose best six have none gives way to the rule.
TEST_F(RuledMatch, TheComputersPickKeepsTheCompetitionsNonEuLimit) {
  create_tactics_manager();
  create_injury_manager();
  make_nobody_hurt();
  trim_squad(clubs[0], 24);
  CLUB* home = club_at(clubs[0]);
  const NATION* england = nation_of(home);
  ASSERT_NE(england, nullptr);
  // The match world holds the British and Irish nations only: players of no nation stand
  // outside the EU.
  const int32_t outside = NO_LINK;
  std::vector<STAFF*> squad;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (STAFF* s = staff_at(home->squad[k]); player_data_of(s)) squad.push_back(s);
  ASSERT_EQ(squad.size(), 24u);
  for (std::size_t i = 0; i < squad.size(); ++i) {
    squad[i]->nationality = i < 6 ? outside : england->id;
    squad[i]->second_nationality = NO_LINK;
  }
  auto non_eu_placed = [&] {
    int n = 0;
    for (const MATCH_PLAYER& p : start().players[0])
      n += p.person && is_foreign_in_nation(p.person, england, 1) && !counts_as_eu_player_in(p.person, england);
    return n;
  };
  for (std::size_t i = 0; i < 6; ++i) player_data_of(squad[i])->current_ability = 200;
  const int unruled = non_eu_placed();
  ASSERT_GT(unruled, 3) << "the six are the side's best";
  // The six are under contract and hold their work permits.
  create_contract_manager();
  for (std::size_t i = 0; i < 6; ++i) sign(squad[i], home);
  create_transfer_manager();
  // The market's need lists give a person of no nation one, and a new game's permits may
  // make a long-serving one a national: the six are made so again.
  for (std::size_t i = 0; i < 6; ++i) {
    squad[i]->nationality = outside;
    squad[i]->second_nationality = NO_LINK;
    if (!transfer_manager->find_work_permit(squad[i])) transfer_manager->add_work_permit(squad[i], england->id, 2000, 1);
    ASSERT_FALSE(transfer_manager->lacks_work_permit(squad[i], home, 0)) << i;
  }
  SQUAD_RULE rule;
  transfer_manager->get_squad_limit_rule(&fixture, &rule);
  EXPECT_EQ(+rule.kind, SQUAD_RULE_NON_EU);
  EXPECT_EQ(+rule.allowed, 3);
  EXPECT_EQ(non_eu_placed(), 3);
  destroy_transfer_manager();
  destroy_contract_manager();
}

// A nation's other sides are the human's only when he runs all the national sides; a
// club's reserves only when he runs his reserves.
TEST_F(MatchManager, TheHumanPicksTheOtherSidesOnlyWhenHeRunsThem) {
  ASSERT_TRUE(create_human_manager());
  STAFF* seat = staff_at(db_staff_count - 16);
  ASSERT_NE(seat, nullptr);
  seat->seat_state = SEAT_ACTIVE;
  int32_t country = -1;
  for (int32_t c = 0; c < db_club_count && country < 0; ++c)
    if (is_national_team(&db_clubs[c]) && !is_second_national_team(&db_clubs[c])) country = c;
  ASSERT_GE(country, 0);
  CLUB* national = club_at(country);
  CLUB* home = club_at(clubs[0]);
  national->manager = seat->id;
  home->manager = seat->id;
  EXPECT_FALSE(human_runs_second_sides(national));
  EXPECT_FALSE(human_runs_second_sides(home));
  human_manager->set_controls_all_national_teams(1, seat);
  EXPECT_TRUE(human_runs_second_sides(national));
  EXPECT_FALSE(human_runs_second_sides(home));
  human_manager->set_controls_reserve_team(1, seat);
  EXPECT_TRUE(human_runs_second_sides(home));
  destroy_human_manager();
}

// A nation's senior side leaves its 'B' members out: from a squad of 17 with one of them
// the computer places the other 16.
TEST_F(MatchManager, TheSeniorSideLeavesTheBSquadOut) {
  int32_t country = -1;
  for (int32_t c = 0; c < db_club_count && country < 0; ++c)
    if (is_national_team(&db_clubs[c]) && !is_second_national_team(&db_clubs[c])) country = c;
  ASSERT_GE(country, 0);
  std::vector<STAFF*> players;
  for (int k = 0; k < CLUB_SQUAD_SIZE && players.size() < 17; ++k)
    if (STAFF* s = staff_at(db_clubs[clubs[0]].squad[k]); player_data_of(s)) players.push_back(s);
  ASSERT_EQ(players.size(), 17u);
  CLUB* national = club_at(country);
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) national->squad[k] = k < 17 ? players[k]->id : NO_LINK;
  STAFF* b_member = players[2];
  b_member->squad_flags = uint8_t(b_member->squad_flags | SQUAD_NATIONAL_B);
  fixture.home_id = country;
  KV3_MATCH_ENGINE& e = start();
  int placed = 0;
  for (const MATCH_PLAYER& p : e.players[0]) {
    EXPECT_NE(p.person, b_member);
    placed += p.person != nullptr;
  }
  EXPECT_EQ(placed, 16);
}

}  // namespace

namespace {

// A human who runs all his nation's sides picks its second side from his own sheet for it:
// the sheet's players in their slots, and his sheet is what the side writes back.
TEST_F(MatchManager, AHumanPicksHisSecondNationalSideFromItsOwnSheet) {
  STAFF* seat = seat_human();
  ASSERT_NE(seat, nullptr);
  int32_t country = -1;
  for (int32_t c = 0; c < db_club_count && country < 0; ++c)
    if (is_national_team(&db_clubs[c]) && !is_second_national_team(&db_clubs[c])) country = c;
  ASSERT_GE(country, 0);
  CLUB* national = club_at(country);
  CLUB* second = nation_second_team(nation_at(national->nation));
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(is_second_national_team(second));
  national->manager = second->manager = seat->id;
  human_manager->set_controls_all_national_teams(1, seat);
  std::vector<STAFF*> players;
  for (int k = 0; k < CLUB_SQUAD_SIZE && players.size() < 16; ++k)
    if (STAFF* s = staff_at(db_clubs[clubs[0]].squad[k]); player_data_of(s)) players.push_back(s);
  ASSERT_EQ(players.size(), 16u);
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k) second->squad[k] = k < 16 ? players[size_t(k)]->id : NO_LINK;
  // His sheet, the reverse of the squad order; the second side's own sheet stays empty.
  for (int s = 0; s < 16; ++s) ASSERT_EQ(tactics_manager->set_team_sheet_player(second, s, players[size_t(15 - s)], 1), 1);
  fixture.home_id = second->id;
  {
    KV3_MATCH_ENGINE& e = start();
    const MATCH_MANAGER& m = e.match_managers[0];
    EXPECT_EQ(m.manager, seat);
    for (int s = 0; s < 16; ++s) EXPECT_EQ(e.players[0][s].person, players[size_t(15 - s)]) << s;
    // The senior side's human sheet is another.
    EXPECT_EQ(tactics_manager->get_team_sheet_player(national, 0, 1), nullptr);
    tactics_manager->clear_team_sheet_slot(second, 0, 1);
    engine.reset();   // the side writes back the sheet it took
  }
  EXPECT_EQ(tactics_manager->get_team_sheet_player(second, 0, 1), players[15]);
  EXPECT_EQ(tactics_manager->get_team_sheet_player(second, 0, 0), nullptr);
  destroy_human_manager();
}

}  // namespace

namespace {

// The line-up against the fixture store: the club's next match within the week is read
// from the store the match day files ahead into.
class Rotation : public MatchManager {
 protected:
  void SetUp() override {
    MatchManager::SetUp();
    temp_env = std::make_unique<ScopedEnv>("KV3_TEMP", dir.path());
    current_date.set(250, 2000);
    register_comp_hooks();
    ASSERT_EQ(create_key_nation_table(), 1);
    ASSERT_EQ(number_active_groups(), 1);
    make_nobody_hurt();
    // The club of 45 players.
    for (const int32_t c : clubs)
      if (count_squad_players(club_at(c), 0, 1) == 45) villa = c;
    ASSERT_GE(villa, 0);
    for (const int32_t c : clubs)
      if (c != villa && (opponent < 0 || db_clubs[c].reputation < db_clubs[opponent].reputation)) opponent = c;
    CLUB& v = db_clubs[villa];
    v.reputation = 8000;
    for (int r = 0; r < 3; ++r) v.rivals[r] = NO_LINK;
    db_clubs[opponent].reputation = 3000;
    fixture.home_id = villa;
    fixture.away_id = opponent;
    fixture.stadium_id = v.stadium;
    // The cup of the next match: another record, out of this world's one division.
    cup = (fixture.comp_id + 1) % db_comp_count;
    ASSERT_NE(cup, fixture.comp_id);
    store = new FIXTURE_MANAGER(2000, nullptr, 1);
  }
  void TearDown() override {
    delete store;
    store = nullptr;
    for (KEY_NATION& k : key_nations) k = KEY_NATION();
    active_group_count = 0;
    current_date = DATE();
    temp_env.reset();
    MatchManager::TearDown();
  }
  // This match weighs 333 x the division's weight + 1000 (a crowd of none).
  void weigh(int division_weight, int cup_weight) {
    db_comps[fixture.comp_id].reputation = int16_t(division_weight);
    db_comps[cup].reputation = int16_t(cup_weight);
  }
  // A home cup semi-final against the opponent, days ahead.
  void file_semi_final(int days) {
    FIXTURE semi = fixture;
    semi.comp_id = cup;
    semi.kind = 8;
    semi.round_code = 130;
    const DATE on = current_date.add_days(days);
    semi.day = int16_t(on.get_day_of_year());
    semi.year = int16_t(on.get_year());
    ASSERT_TRUE(store->append_fixture(&semi));
  }
  // The squad the computer would rest in this state, picked as the line-up picks it: its
  // captain candidate, the state's positions, the first team's resting flags.
  std::vector<STAFF*> expected_rest(MATCH_MANAGER& m, const int16_t* positions, int n) {
    std::vector<STAFF*> candidates;
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* s = staff_at(db_clubs[villa].squad[k]); player_data_of(s)) candidates.push_back(s);
    m.captain = m.choose_captain(candidates.data(), int8_t(candidates.size()));
    STAFF* out[20] = {};
    pick_best_team(candidates.data(), int8_t(candidates.size()), positions, int8_t(n), 0, out, 0xa520c2u, m.club, &m,
                   m.manager);
    return std::vector<STAFF*>(out, out + n);
  }
  // The line-up picked afresh, with nobody placed and no crowd.
  MATCH_MANAGER& pick_again(KV3_MATCH_ENGINE& e) {
    for (MATCH_PLAYER& p : e.players[0]) p = MATCH_PLAYER{};
    e.home_crowd_support = 0;
    MATCH_MANAGER& m = e.match_managers[0];
    m.rotation = ROTATION_NONE;
    return m;
  }

  std::unique_ptr<ScopedEnv> temp_env;
  FIXTURE_MANAGER* store = nullptr;
  int32_t villa = -1, opponent = -1, cup = -1;
};

// Reputation 8000, 45 players, a semi-final of twice this match's weight two days later:
// the fourteen best for the rest positions sit this one out while this match weighs under
// 7000; at 7000 and more only seven rest; a week later than the window nobody rests.
TEST_F(Rotation, ASemiFinalInTwoDaysRestsTheBestFourteen) {
  static const int16_t kFourteen[] = {1, 2052, 132, 516, 516, 516, 2064, 144, 528, 528, 528, 64, 64, 64};
  ASSERT_EQ(count_squad_players(club_at(villa), 0, 1), 45);
  file_semi_final(2);
  struct Case {
    int division, cup;  // weights: P = 333 x division + 1000
    uint8_t rotation;
  };
  for (const Case c : {Case{15, 30, ROTATION_REST_FOURTEEN}, Case{19, 36, ROTATION_REST_SEVEN},
                       Case{15, 10, ROTATION_NONE}}) {
    SCOPED_TRACE(c.division);
    weigh(c.division, c.cup);
    KV3_MATCH_ENGINE& e = start();
    MATCH_MANAGER& m = pick_again(e);
    const std::vector<STAFF*> rest =
        c.rotation == ROTATION_REST_FOURTEEN ? expected_rest(m, kFourteen, 14) : std::vector<STAFF*>{};
    EXPECT_EQ(m.pick_computer_team(m.opponent, 2), 16);
    EXPECT_EQ(+m.rotation, +c.rotation);
    EXPECT_EQ(+m.important_match, 0);
    for (STAFF* rested : rest) {
      ASSERT_NE(rested, nullptr);
      for (const MATCH_PLAYER& p : e.players[0]) EXPECT_NE(p.person, rested) << rested->id;
    }
  }
  // Eight days ahead is past the week: no rotation.
  delete store;
  std::filesystem::remove(dir.file("fixtures_2000.tmp"));
  store = new FIXTURE_MANAGER(2000, nullptr, 1);
  file_semi_final(8);
  weigh(15, 30);
  KV3_MATCH_ENGINE& e = start();
  MATCH_MANAGER& m = pick_again(e);
  m.pick_computer_team(m.opponent, 2);
  EXPECT_EQ(+m.rotation, +ROTATION_NONE);
}

// Nobody who cannot play the next match is rested for it: the keeper the computer would
// rest, away with his national squad on the semi-final's day, plays this one instead.
TEST_F(Rotation, APlayerAwayForTheNextMatchIsNotRestedForIt) {
  static const int16_t kFourteen[] = {1, 2052, 132, 516, 516, 516, 2064, 144, 528, 528, 528, 64, 64, 64};
  file_semi_final(2);
  weigh(15, 30);
  KV3_MATCH_ENGINE& e = start();
  MATCH_MANAGER& m = pick_again(e);
  const std::vector<STAFF*> rest = expected_rest(m, kFourteen, 14);
  // The rested keeper. Of the other keepers the rest list now takes one and this side's
  // two keeper places the other two, so he plays.
  STAFF* away = rest[0];
  ASSERT_NE(away, nullptr);
  int keepers = 0;
  for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
    if (const PLAYER* p = player_data_of(staff_at(db_clubs[villa].squad[k])); p && p->goalkeeper == 20) ++keepers;
  ASSERT_EQ(keepers, 3);
  int32_t country = -1;
  for (int32_t c = 0; c < db_club_count && country < 0; ++c)
    if (is_national_team(&db_clubs[c]) && !is_second_national_team(&db_clubs[c])) country = c;
  ASSERT_GE(country, 0);
  int32_t other = -1;  // the one nation of this world plays a club
  for (const int32_t c : clubs)
    if (c != villa && c != opponent) other = c;
  away->national_team = country;
  away->squad_flags = uint8_t(away->squad_flags | SQUAD_NATIONAL);
  FIXTURE duty = new_fixture();
  duty.comp_id = cup;
  duty.home_id = country;
  duty.away_id = other;
  duty.stadium_id = db_clubs[villa].stadium;
  const DATE on = current_date.add_days(2);
  duty.day = int16_t(on.get_day_of_year());
  duty.year = int16_t(on.get_year());
  // Filed with the internationals (this world has no international competition).
  LLIST* internationals = store->day_list(duty.year, duty.day, duty.time_slot, GROUP_OTHER_INTERNATIONALS);
  ASSERT_NE(internationals, nullptr);
  ASSERT_TRUE(internationals->append(&duty, sizeof duty));
  ASSERT_NE(player_international_status(away, on, club_at(villa)), nullptr);
  ASSERT_EQ(player_international_status(away, current_date, club_at(villa)), nullptr);

  EXPECT_EQ(m.pick_computer_team(m.opponent, 2), 16);
  EXPECT_EQ(+m.rotation, +ROTATION_REST_FOURTEEN);
  bool plays = false;
  for (const MATCH_PLAYER& p : e.players[0]) plays = plays || p.person == away;
  EXPECT_TRUE(plays);
}

}  // namespace

namespace {

// The match world with the contracts a new game makes (every one First Team), and then
// every squad status, Undefined to the trial's 8, handed round each squad in squad order
// as the clubs' managers would give them, so that the status terms of the selection are
// all reached.
class SquadStatuses : public MatchManager {
 protected:
  void SetUp() override {
    MatchManager::SetUp();
    current_date.set(250, 2000);
    game_start_date = current_date;
    make_nobody_hurt();
    create_contract_manager();
    made = contract_manager->initialise_all_staff_contracts();
    for (const int32_t c : clubs)
      for (int k = 0, n = 0; k < CLUB_SQUAD_SIZE; ++k)
        if (STAFF* s = staff_at(db_clubs[c].squad[k]); player_data_of(s))
          if (STAFF_CONTRACT* contract = contract_manager->get_contract_with_club(s, &db_clubs[c])) {
            first_team_at_start = first_team_at_start && squad_status(*contract) == SQUAD_STATUS_FIRST_TEAM;
            set_squad_status(*contract, n++ % 9);
          }
  }
  void TearDown() override {
    destroy_contract_manager();
    current_date = DATE();
    game_start_date = DATE();
    MatchManager::TearDown();
  }
  // The first squad player of the club with the status.
  STAFF* with_status(int32_t club, int status) {
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* s = staff_at(db_clubs[club].squad[k]); player_data_of(s))
        if (const STAFF_CONTRACT* c = contract_manager->get_contract_with_club(s, &db_clubs[club]);
            c && squad_status(*c) == status)
          return s;
    return nullptr;
  }
  int made = 0;
  bool first_team_at_start = true;
};

TEST_F(SquadStatuses, EverySquadPlayerHasAContractAndEveryStatusIsHeld) {
  EXPECT_GT(made, 0);
  EXPECT_TRUE(first_team_at_start);
  for (const int32_t c : clubs) {
    for (int k = 0; k < CLUB_SQUAD_SIZE; ++k)
      if (STAFF* s = staff_at(db_clubs[c].squad[k]); player_data_of(s)) {
        const STAFF_CONTRACT* contract = contract_manager->get_contract(s);
        ASSERT_NE(contract, nullptr) << s->id;
        EXPECT_EQ(+contract->club, c);
      }
    for (int status = 0; status <= 8; ++status) EXPECT_NE(with_status(c, status), nullptr) << c << " " << status;
    // The manager has none.
    EXPECT_EQ(contract_manager->get_contract(staff_at(db_clubs[c].manager)), nullptr);
  }
  // The line-up picks from squads of every status.
  KV3_MATCH_ENGINE& e = start();
  for (int side = 0; side < SIDES; ++side) EXPECT_EQ(e.count_players_on_pitch(uint8_t(side)), 11);
}

// The contract term of a rating, keeping the squad (0x10000) and for a buyer (0x20000),
// each times the position value:
// Key +25, First Team +15, Rotation by his run of matches missed and played and his
// fitness, Not Needed -20; a buyer wants the Backup, Prospect and trial players and not
// the regulars.
TEST_F(SquadStatuses, TheContractTermFollowsTheSquadStatus) {
  const int32_t c = clubs[0];
  CLUB* club = club_at(c);
  const int16_t positions[] = {1, 4 | 512, 16 | 512, 64 | 512, 4 | 128, 4 | 2048, 16 | 128, 16 | 2048, 32 | 512};
  for (int status = 0; status <= 8; ++status) {
    SCOPED_TRACE(status);
    STAFF* s = with_status(c, status);
    ASSERT_NE(s, nullptr);
    STAFF_CONTRACT* contract = contract_manager->get_contract(s);
    contract->missed_run = 4;
    contract->played_run = 1;
    player_data_of(s)->current_reputation = 5000;  // a quality of 100 before the term
    // Rated from outside his own club, so that the own-club step leaves q as it is.
    const LINK own = s->club;
    s->club = NO_LINK;
    auto rate = [&](int16_t position, uint32_t flags) {
      return rate_player_for_selection(s, player_data_of(s), nullptr, position, flags, club, nullptr, nullptr, -1,
                                       nullptr, 0, 0, 0, nullptr);
    };
    // A position he suits, so that the term shows times its value.
    int16_t position = 0;
    for (const int16_t p : positions)
      if (!position && rate(p, RATE_POSITION_ONLY) > 0) position = p;
    ASSERT_NE(position, 0);
    const int32_t L = rate(position, RATE_POSITION_ONLY);
    const uint32_t base = RATE_NO_CONDITION | RATE_CURRENT_REPUTATION;
    const int32_t none = rate(position, base), keep = rate(position, base | RATE_CONTRACT),
                  buyer = rate(position, base | RATE_BUYER);
    s->club = own;
    const int fitp = injury_manager->get_fitness(s, 0) / 100;
    const int keep_t[9] = {0, 25, 15, (4 - 1) * 5 + int(fitp * 2.5 - 225), 0, 0, 0, -20, 0};
    const int buyer_t[9] = {0, -25, -25, -25, 25, 25, 0, 0, 25};
    EXPECT_EQ(none, 100 * L);
    EXPECT_EQ(keep - none, keep_t[status] * L);
    EXPECT_EQ(buyer - none, buyer_t[status] * L);
  }
}

// The captaincy weighs the status: Key and First Team players lead, a Youngster, a
// player not needed and a triallist rarely.
TEST_F(SquadStatuses, TheCaptaincyWeighsTheSquadStatus) {
  const int32_t c = clubs[0];
  STAFF* s = with_status(c, SQUAD_STATUS_KEY);
  ASSERT_NE(s, nullptr);
  STAFF_CONTRACT* contract = contract_manager->get_contract(s);
  const double adjustment[9] = {-10, 2.5, 2, 0, -3, -10, -15, -20, -50};
  int rating[9];
  for (int status = 0; status <= 8; ++status) {
    set_squad_status(*contract, status);
    rating[status] = rate_player_for_captaincy(s, nullptr, club_at(c));
  }
  for (int a = 0; a <= 8; ++a)
    for (int b = 0; b <= 8; ++b) {
      if (adjustment[a] >= adjustment[b] + 3) {
        EXPECT_GT(rating[a], rating[b]) << a << " " << b;
      }
      if (adjustment[a] == adjustment[b]) {
        EXPECT_EQ(rating[a], rating[b]) << a << " " << b;
      }
    }
}

}  // namespace
